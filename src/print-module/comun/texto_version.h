// The version line that the print module's forms carry: "V", the program's
// version, the origin digit ("1" when the run comes from the ZEV switch of
// the parameter file, "2" otherwise) and "-" with the year when there is one.
#pragma once

#include <cstdint>
#include <string>

namespace gmi {
class clsGestorParametros;
}

namespace ZEG_FOR {

// For the running program's version; the origin from the parameter
// manager's BooZev.
std::string strTextoVersion(const gmi::clsGestorParametros& p_objParametros, const std::string& p_strEjercicio);
// For a given version ("V1.0.12 1-2010"; without revision "V1.0 2").
std::string strTextoVersion(bool p_booZev, const std::string& p_strEjercicio, std::int32_t p_lngMajor,
                            std::int32_t p_lngMinor, std::int32_t p_lngRevision);

} // namespace ZEG_FOR

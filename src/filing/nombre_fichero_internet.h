// The name of the internet filing file: year, periodicity, period, one
// taxpayer's tax number or a running counter, and the model as extension.
// Other parts of the system (the print module, the online office) rely on
// this rule, so it is kept exactly and in one place.
//
//   one return:      2009T01i12345678.303   (first 8 characters of the NIF)
//   several returns: 2010A00cE000001.390    (lowest counter 1..4999 whose
//                                            file does not exist yet)
//
// A tax number or model that holds a path separator or a control character
// cannot become part of a file name: the operation tells so and answers the
// empty name, which the caller refuses; so the result always stays inside
// the folder it was given.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace gpre {

// The current calendar year, asked when the year given is out of range;
// tests fix it.
using RelojAnual = std::function<int()>;

std::string strNombreFicheroInternet(std::int16_t p_intEjercicio, const std::string& p_strPeriodicidad,
                                     std::int16_t p_intNumeroPeriodo, std::int32_t p_lngNumDeclaraciones,
                                     const std::string& p_strNif, const std::string& p_strModelo,
                                     const std::string& p_strRuta, const RelojAnual& p_reloj = {});

} // namespace gpre

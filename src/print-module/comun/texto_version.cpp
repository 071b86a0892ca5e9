// The version line of the forms (see texto_version.h). A failure on the way
// leaves its part empty and the rest is still written.
#include "print-module/comun/texto_version.h"

#include "platform/text.h"
#include "print-module/core/principal.h"
#include "print-support/gmi/gestor_parametros.h"

namespace ZEG_FOR {

std::string strTextoVersion(bool p_booZev, const std::string& p_strEjercicio, std::int32_t p_lngMajor,
                            std::int32_t p_lngMinor, std::int32_t p_lngRevision)
{
    const std::string sufijo = kovel::text::trim(p_strEjercicio).empty() ? "" : "-" + p_strEjercicio;
    const std::string origen = p_booZev ? "1" : "2";
    std::string texto = "V" + std::to_string(p_lngMajor) + "." + std::to_string(p_lngMinor);
    if (p_lngRevision > 0)
        texto += "." + std::to_string(p_lngRevision);
    return texto + " " + origen + sufijo;
}

std::string strTextoVersion(const gmi::clsGestorParametros& p_objParametros, const std::string& p_strEjercicio)
{
    bool zev = false;
    try {
        zev = p_objParametros.BooZev();
    } catch (...) {
        zev = false;
    }
    // The program's version has one home, the core (the run's title reads it too).
    return strTextoVersion(zev, p_strEjercicio, tormik::kVersionMayor, tormik::kVersionMenor,
                           tormik::kVersionRevision);
}

} // namespace ZEG_FOR

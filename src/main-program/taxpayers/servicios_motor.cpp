// The engine's services of the taxpayer windows (see servicios_motor.h):
// calls into the program's VAT manager.
#include "main-program/taxpayers/servicios_motor.h"

#include "main-program/startup/kovel_main.h"

#include "platform/runtime_error.h"
#include "vat/gestor_iva.h"
#include "vat/servicios_epigrafes.h"

namespace servicios_motor {

namespace {
clsGestorIVA& motor()
{
    if (!KOVEL_MAIN::objGestorIVA) throw kovel::RuntimeError(91, "Object variable or With block variable not set");
    return *KOVEL_MAIN::objGestorIVA;
}
} // namespace

bool booListaEpigrafes(const std::string& p_strSeccion, kovel::CollectionPtr& p_colDatos, bool p_booSinSeccion,
                       bool p_booSoloSimp)
{
    return motor().booListaEpigrafes(p_strSeccion, p_colDatos, p_booSinSeccion, p_booSoloSimp);
}

bool booValEpigrafe(const std::string& p_strSeccion, const std::string& p_strCodigo, std::string& p_strDes,
                    const std::string& p_strIdioma)
{
    motor().PonerIdioma(p_strIdioma);
    return motor().booValEpigrafe(p_strSeccion, p_strCodigo, p_strDes);
}

bool booActPrincipalSimpl(const kovel::CollectionPtr& p_colDatos) { return motor().booActPrincipalSimpl(p_colDatos); }

std::string strPorcentajeProrrataCalculado(kovel::Currency p_curImpTot, kovel::Currency p_curImpDed)
{
    // The engine's own rule; it needs nothing of the engine's state.
    if (KOVEL_MAIN::objGestorIVA) return KOVEL_MAIN::objGestorIVA->strPorcentajeProrrataCalculado(p_curImpTot, p_curImpDed);
    return CalculosIVA::strPorcentajeProrrata(p_curImpTot, p_curImpDed);
}

} // namespace servicios_motor

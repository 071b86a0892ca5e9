/*
 * Adapts the shared declaration class to the 303: which validation steps it has, which boxes they
 * look at, which rules tie its amounts together, and where its result is found. The constructor
 * gives the base a fixed description with the steps in order, and the overrides supply the parts
 * that differ by model. The rules read their amounts first, then compare them and add findings to
 * the error collection, going on after each one. The flag for new percentages changes both the
 * boxes read and the messages used. Payment form and result are worked out by the base from a list
 * of box names.
 */
#include "print-module/modelos/cls_declaracion303.h"

#include "print-module/core/principal.h"

#include "platform/error_trap.h"

namespace modelos {

using kovel::CollectionPtr;
using kovel::Currency;
namespace m = mensajes;

namespace {

// The list of steps is ordered, with the bank data first and the PDF result last. INT_DEM and
// RECARGO, named here as the surcharge boxes, are also read by the rules below, but only without
// the new percentages.
DescripcionValidar descripcion303()
{
    DescripcionValidar d;
    d.strObjetoModelo = "DEC_303";
    d.puerta = PuertaPapel::SoloRDM;
    d.msgPuerta = m::k188;
    d.recargo = RecargoInternet::SoloFormulariosAntiguos;
    d.strRecargo1 = "INT_DEM";
    d.strRecargo2 = "RECARGO";
    d.pasos = {PasoCompleto::DatosBanco,       PasoCompleto::Marcas,       PasoCompleto::IVADevengado,
               PasoCompleto::IVADeducible,     PasoCompleto::EjercicioPeriodo, PasoCompleto::SinActividad,
               PasoCompleto::ReglasModelo,     PasoCompleto::ResultadoPDF};
    return d;
}

} // namespace

// The description comes from a free function because it is built before the base class exists,
// when no member of the object may be used yet.
clsDeclaracion303::clsDeclaracion303() : clsDeclaracionBase(descripcion303()) {}

// The flag for new percentages is left unnamed because the same six boxes are looked at in both
// cases.
bool clsDeclaracion303::booValidarSinActividad(CollectionPtr& p_colValores, CollectionPtr& p_colErrores, bool)
{
    return booSinActividadCajas(p_colValores, p_colErrores,
                                {{"DECLARACION", "TOT_CT"},
                                 {"DECLARACION", "ID_TOT"},
                                 {"DECLARACION", "EXPOR"},
                                 {"DECLARACION", "ENT_INT"},
                                 {"DECLARACION", "OPER_SUJ"},
                                 {"DECLARACION", "OPER_NO_SUJ"}});
}

bool clsDeclaracion303::booValidarReglasModelo(CollectionPtr& p_colValores, CollectionPtr& p_colErrores,
                                               bool p_booNuevosPorcentajes)
{
    return booValidaciones303(p_colValores, p_colErrores, p_booNuevosPorcentajes);
}

// Returns true when no step failed and no finding counted as a failure. A broken rule does not end
// the run, so one call can report several findings.
bool clsDeclaracion303::booValidaciones303(CollectionPtr& p_colDeclaracion, CollectionPtr& p_colErrores,
                                           bool p_booNuevosPorcentajes)
{
    const bool booNuevos = p_booNuevosPorcentajes;
    bool booFallo = false;
    kovel::ErrorTrap trap;
    auto paso = [&](auto&& p_f) {
        if (!trap.step("booValidaciones303", p_f)) booFallo = true;
    };
    // The condition is worked out before this lambda is entered, outside its own step. That is why
    // rules that calculate something in their condition are wrapped in a further paso. A finding
    // fails the validation only if booHallazgo returns true for it.
    auto regla = [&](bool p_booCondicion, const m::Mensaje& p_msg) {
        paso([&] {
            if (p_booCondicion && booHallazgo(p_msg, p_colDeclaracion, p_colErrores)) booFallo = true;
        });
    };

    // Every value once, before any rule; a value a form does not read is 0.
    const Currency cero;
    Currency curIdDif, curPorNrv, curCuotaNrv, curCuotaComp, curRsdoRegul, curAcResIng, curIntDem, curRecargo;
    Currency curResultado, curIngresar, curTotal, curCompensar, curDevolver, curAcIngAnt, curAcDevAnt;
    bool booRDM = false, booSinAct = false, booAutComp = false;
    double dblCuenta = 0;
    paso([&] { curIdDif = curValor(p_colDeclaracion, "DECLARACION", "ID_DIF"); });
    paso([&] { curPorNrv = curValor(p_colDeclaracion, "DECLARACION", "POR_NRV"); });
    paso([&] { curCuotaNrv = curValor(p_colDeclaracion, "DECLARACION", "CUOTA_NRV"); });
    paso([&] { curCuotaComp = curValor(p_colDeclaracion, "DECLARACION", "CUOTA_COMP"); });
    paso([&] { booRDM = booValor(p_colDeclaracion, "DECLARACION", "RDM"); });
    // Each form reads only its own boxes, and the others stay at zero. A rule that needs one of
    // them must therefore test booNuevos, or it would take the zero for a declared amount.
    if (booNuevos) {
        paso([&] { curRsdoRegul = curValor(p_colDeclaracion, "DEC_303", "RSDO_REGUL"); });
    } else {
        paso([&] { curAcResIng = curValor(p_colDeclaracion, "DEC_303", "AC_RES_ING"); });
        paso([&] { curIntDem = curValor(p_colDeclaracion, "DEC_303", "INT_DEM"); });
        paso([&] { curRecargo = curValor(p_colDeclaracion, "DEC_303", "RECARGO"); });
    }
    paso([&] { curResultado = curValor(p_colDeclaracion, "DEC_303", "RESULTADO"); });
    paso([&] { curIngresar = curValor(p_colDeclaracion, "DEC_303", "INGRESAR"); });
    paso([&] { curTotal = curValor(p_colDeclaracion, "DEC_303", "TOTAL"); });
    paso([&] { curCompensar = curValor(p_colDeclaracion, "DEC_303", "COMPENSAR"); });
    paso([&] { curDevolver = curValor(p_colDeclaracion, "DEC_303", "DEVOLVER"); });
    paso([&] { booSinAct = booValor(p_colDeclaracion, "DEC_303", "SIN_ACT"); });
    paso([&] { curAcIngAnt = curValor(p_colDeclaracion, "DEC_303", "AC_ING_ANT"); });
    paso([&] { curAcDevAnt = curValor(p_colDeclaracion, "DEC_303", "AC_DEV_ANT"); });
    paso([&] { booAutComp = booValor(p_colDeclaracion, "DEC_303", "AUT_COMP"); });
    paso([&] { dblCuenta = dblSumaCuentaBancaria(p_colDeclaracion); });

    // Which uses of the result the return makes.
    const bool booC = curCompensar != cero;
    // A refund counts as a use of its own only when TOTAL is zero. With DEVOLVER 100 and TOTAL 50,
    // booD is false and booP is true, so the pair counts once and does not raise k157.
    const bool booD = curDevolver != cero && curTotal == cero;
    bool booP = curIngresar != cero || curTotal != cero || curAcIngAnt != cero || curAcDevAnt != cero;
    if (!booNuevos) booP = booP || curIntDem != cero || curRecargo != cero || curAcResIng != cero;

    // Adds the three flags as 0 or 1, so two different uses are enough: COMPENSAR 100 with
    // INGRESAR 50 gives 2 and raises k157.
    regla(int(booC) + int(booD) + int(booP) >= 2, m::k157);
    regla(curDevolver != cero && !booRDM, booNuevos ? m::k463 : m::k450);
    // A sum of zero is taken as no account given. The account is asked for only when the refund
    // stands without a TOTAL.
    regla(curDevolver != cero && curTotal == cero && dblCuenta == 0, m::k412);
    regla(curIdDif != cero && curPorNrv != cero && curCuotaNrv == cero, m::k151);
    // Both ends are accepted: zero and kCien itself raise nothing.
    paso([&] { regla(curPorNrv < cero || curPorNrv > kCien, m::k152); });
    // Compared without sign so that negative amounts follow the same rule: -60 against an ID_DIF
    // of -50 raises the finding, -50 against -50 does not.
    paso([&] { regla(curAbs(curCuotaNrv) > curAbs(curIdDif), booNuevos ? m::k237 : m::k231); });
    paso([&] {
        // The expected result is CUOTA_NRV less CUOTA_COMP, plus RSDO_REGUL with the new
        // percentages: 100, 30 and 5 give 75. Without them RSDO_REGUL was not read and is left
        // out, giving 70.
        Currency curCalculado = curRestar(curCuotaNrv, curCuotaComp);
        if (booNuevos) curCalculado = curSumar(curCalculado, curRsdoRegul);
        regla(!tormik::Principal::booAmbosCeroONoCero(curCalculado, curResultado), m::k153);
    });
    // A positive result needs both INGRESAR and TOTAL, unless SIN_ACT is set: with RESULTADO 80,
    // INGRESAR 80 and TOTAL 0 the finding is raised.
    regla(curResultado > cero && (curIngresar == cero || curTotal == cero) && !booSinAct, m::k154);
    // For a negative result one positive amount of the two is enough to raise the finding, unless
    // AUT_COMP is set.
    regla(curResultado < cero && (curIngresar > cero || curTotal > cero) && !booAutComp, m::k155);
    regla((curAcIngAnt != cero || curAcDevAnt != cero) && !booAutComp, booNuevos ? m::k451 : m::k406);
    // The two forms need separate rules because AC_RES_ING is not read with the new percentages:
    // its zero would make the second rule fire for every positive INGRESAR. The first asks instead
    // for a positive TOTAL when AUT_COMP is set.
    if (booNuevos)
        regla(curIngresar > cero && booAutComp && curTotal <= cero, m::k465);
    else
        regla(curIngresar > cero && (curAcResIng == cero || curTotal == cero), m::k407);
    // An equal amount is accepted; only an AC_ING_ANT above INGRESAR is a finding.
    regla(curAcIngAnt > curIngresar, booNuevos ? m::k460 : m::k426);
    // The additional information is checked last and adds to the same error collection. Its false
    // counts like a broken rule, whatever the rules before it gave.
    paso([&] {
        bool booNuevosPorcentajes = booNuevos;
        bool booHayProrratas = false;
        if (!objComun.booValidarInformacionAdicional(p_colDeclaracion, p_colErrores, m_lngNumeroDeclaracionProceso,
                                                     booNuevosPorcentajes, booHayProrratas))
            booFallo = true;
    });
    return !booFallo;
}

// Only the box names are specific to the 303. The outputs are passed straight on to the base,
// whose return value is also this method's.
bool clsDeclaracion303::booFormaPagoResultadoXML(CollectionPtr& p_colValores, bool p_booDatosDomiciliacion,
                                                 std::int32_t& p_lngFormaPago, std::string& p_strMensaje,
                                                 std::int32_t& p_lngResultado, std::string& p_strTipoResultado,
                                                 std::string& p_strImporteResultado, std::string& p_strImporte)
{
    // Built on the first call and shared by later ones, which works because it is constant and the
    // same for every declaration. The names are matched by position, so their order must follow
    // that of PropiedadesResultado.
    static const PropiedadesResultado propiedades{"DEC_303", "COMPENSAR", "DEVOLVER", "TOTAL", "SIN_ACT",
                                                  "RESULTADO"};
    return booFormaPagoGeneral(propiedades, "Forma de Pago y Resultado XML", p_colValores,
                               p_booDatosDomiciliacion, p_lngFormaPago, p_strMensaje, p_lngResultado,
                               p_strTipoResultado, p_strImporteResultado, p_strImporte);
}

} // namespace modelos

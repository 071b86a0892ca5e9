/*
 * Validates the monthly return of a group entity and fills its fixed payment data. The base class
 * receives the description and calls for the model's parts through the overrides. The rules work
 * in two stages: all values are read first, each in its own trapped step, and then each rule is
 * tested on those locals, so one run can report several findings. The payment method decides
 * nothing from the result and takes just the amount from the return.
 */
#include "print-module/modelos/cls_declaracion322.h"

#include "print-module/core/principal.h"

#include "platform/error_trap.h"

namespace modelos {

using kovel::CollectionPtr;
using kovel::Currency;
namespace m = mensajes;

namespace {

DescripcionValidar descripcion322()
{
    DescripcionValidar d;
    d.strObjetoModelo = "DEC_322";
    // The gate on paper applies in all cases, with k425 as its message; 353 uses the same pair.
    d.puerta = PuertaPapel::Siempre;
    d.msgPuerta = m::k425;
    d.pasos = {PasoCompleto::IVADevengado,  PasoCompleto::IVADeducible, PasoCompleto::EjercicioPeriodo,
               PasoCompleto::SinActividad,  PasoCompleto::ReglasModelo, PasoCompleto::ResultadoPDF};
    return d;
}

} // namespace

clsDeclaracion322::clsDeclaracion322() : clsDeclaracionBase(descripcion322()) {}

bool clsDeclaracion322::booValidarSinActividad(CollectionPtr& p_colValores, CollectionPtr& p_colErrores, bool)
{
    // December's activity boxes are the return's own; other months' are the
    // declaration's.
    const std::string strPeriodo = strValor(p_colValores, "DECLARACION", "PERIODO");
    // The two totals come from DECLARACION in any month; the period moves just the four activity
    // boxes. With period "D" EXPOR is read from DEC_322, with any other value from DECLARACION.
    const std::string strX = strPeriodo == "D" ? "DEC_322" : "DECLARACION";
    return booSinActividadCajas(p_colValores, p_colErrores,
                                {{"DECLARACION", "TOT_CT"},
                                 {"DECLARACION", "ID_TOT"},
                                 {strX, "EXPOR"},
                                 {strX, "ENT_INT"},
                                 {strX, "OPER_SUJ"},
                                 {strX, "OPER_NO_SUJ"}});
}

bool clsDeclaracion322::booValidarReglasModelo(CollectionPtr& p_colValores, CollectionPtr& p_colErrores,
                                               bool p_booNuevosPorcentajes)
{
    return booValidaciones322(p_colValores, p_colErrores, p_booNuevosPorcentajes);
}

bool clsDeclaracion322::booValidaciones322(CollectionPtr& p_colDeclaracion, CollectionPtr& p_colErrores,
                                           bool p_booNuevosPorcentajes)
{
    bool booFallo = false;
    kovel::ErrorTrap trap;
    auto paso = [&](auto&& p_f) {
        // A failed step marks the return as failed but does not stop the next one. A value that
        // could not be read stays at its default, and the rules below still run on it.
        if (!trap.step("booValidaciones322", p_f)) booFallo = true;
    };
    auto regla = [&](bool p_booCondicion, const m::Mensaje& p_msg) {
        // The finding is raised only when the condition holds, and it fails the return only if
        // booHallazgo answers true.
        if (p_booCondicion && booHallazgo(p_msg, p_colDeclaracion, p_colErrores)) booFallo = true;
    };
    auto dec = [&](const char* p_strPropiedad) { return curValor(p_colDeclaracion, "DECLARACION", p_strPropiedad); };
    auto d322 = [&](const char* p_strPropiedad) { return curValor(p_colDeclaracion, "DEC_322", p_strPropiedad); };
    const Currency cero;
    std::string strPeriodo;
    Currency curIdDif, curPorNrv, curCuotaNrv, curCuotaComp, curRdoInicial, curRdosAnt, curIdOgrp, curResRegAn;
    Currency curBi4, curCt4, curBiA, curCtA, curBiB, curCtB;
    bool booRegEspecial = false;
    paso([&] { strPeriodo = strValor(p_colDeclaracion, "DECLARACION", "PERIODO"); });
    paso([&] { curIdDif = dec("ID_DIF"); });
    paso([&] { curPorNrv = dec("POR_NRV"); });
    paso([&] { curCuotaNrv = dec("CUOTA_NRV"); });
    paso([&] { curCuotaComp = dec("CUOTA_COMP"); });
    paso([&] { curRdoInicial = d322("RDO_INICIAL"); });
    paso([&] { curRdosAnt = d322("RDOS_ANT"); });
    paso([&] { curBi4 = d322("OI_BI4"); });
    paso([&] { curCt4 = d322("OI_CT4"); });
    // Only the two rates of the return's forms.
    paso([&] { curBiA = d322(p_booNuevosPorcentajes ? "OI_BI8" : "OI_BI7"); });
    paso([&] { curCtA = d322(p_booNuevosPorcentajes ? "OI_CT8" : "OI_CT7"); });
    paso([&] { curBiB = d322(p_booNuevosPorcentajes ? "OI_BI18" : "OI_BI16"); });
    paso([&] { curCtB = d322(p_booNuevosPorcentajes ? "OI_CT18" : "OI_CT16"); });
    paso([&] { curIdOgrp = d322("ID_OGRP"); });
    paso([&] { curResRegAn = d322("RES_REG_AN"); });
    paso([&] { booRegEspecial = booValor(p_colDeclaracion, "DECLARANTE", "REG_ESPECIAL"); });

    // Each of the six amounts is tested by itself rather than summed, so a base of 100 and another
    // of -100 still count as intragroup operations.
    bool booIntragrupo = false;
    for (Currency cur : {curBi4, curCt4, curBiA, curCtA, curBiB, curCtB}) booIntragrupo = booIntragrupo || cur != cero;

    // These three rules tie the intragroup amounts to REG_ESPECIAL. Amounts without the mark give
    // k420, the mark without amounts or ID_OGRP gives k423, and ID_OGRP without the mark gives
    // k421. An ID_OGRP other than zero is therefore enough to satisfy a marked declarant.
    paso([&] { regla(booIntragrupo && !booRegEspecial, m::k420); });
    paso([&] { regla(!booIntragrupo && curIdOgrp == cero && booRegEspecial, m::k423); });
    paso([&] { regla(curIdOgrp != cero && !booRegEspecial, m::k421); });
    paso([&] { regla(curIdDif != cero && curPorNrv != cero && curCuotaNrv == cero, m::k151); });
    // Both ends of the range pass: zero and kCien are accepted.
    paso([&] { regla(curPorNrv > kCien || curPorNrv < cero, m::k152); });
    // Absolute values let the limit work for negative differences too: a quota of -80 against a
    // difference of -100 passes, -120 does not.
    paso([&] { regla(curAbs(curCuotaNrv) > curAbs(curIdDif), m::k414); });
    // The annual regularisation is accepted in period "D" alone.
    paso([&] { regla(strPeriodo != "D" && curResRegAn != cero, m::k447); });
    // The comparison is about being zero or not, not about equal amounts. With quota 80,
    // compensation 100 and regularisation 20 the calculation gives 0, so RDO_INICIAL has to be
    // zero as well.
    paso([&] {
        const Currency curCalculado = curSumar(curRestar(curCuotaNrv, curCuotaComp), curResRegAn);
        regla(!tormik::Principal::booAmbosCeroONoCero(curCalculado, curRdoInicial), m::k153);
    });
    paso([&] { regla(curRdosAnt != cero, m::k413); });
    paso([&] {
        // The call gets a local copy, so whatever it does with the flag stays inside this step.
        // booHayProrratas is not used afterwards.
        bool booNuevosPorcentajes = p_booNuevosPorcentajes;
        bool booHayProrratas = false;
        if (!objComun.booValidarInformacionAdicional(p_colDeclaracion, p_colErrores, m_lngNumeroDeclaracionProceso,
                                                     booNuevosPorcentajes, booHayProrratas))
            booFallo = true;
    });
    return !booFallo;
}

bool clsDeclaracion322::booFormaPagoResultadoXML(CollectionPtr& p_colValores, bool, std::int32_t& p_lngFormaPago,
                                                 std::string& p_strMensaje, std::int32_t& p_lngResultado,
                                                 std::string& p_strTipoResultado, std::string& p_strImporteResultado,
                                                 std::string& p_strImporte)
{
    kovel::ErrorTrap trap;
    auto paso = [&](auto&& p_f) {
        // Unlike the validation above, this stops at the first failed step.
        if (trap.ok()) trap.step("Forma de Pago y Resultado XML", p_f);
    };
    paso([&] {
        p_lngResultado = 5;
        p_strTipoResultado.clear();
    });
    paso([&] {
        FormatearImporte(curValor(p_colValores, "DEC_322", "RDO_AUTOLIQ"), p_strImporteResultado, p_strImporte);
    });
    paso([&] {
        p_lngFormaPago = 3;
        p_strMensaje.clear();
    });
    return trap.ok();
}

} // namespace modelos

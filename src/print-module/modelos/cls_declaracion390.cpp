/*
 * Validates the annual return, adjusts its barcode map and supplies its payment data. The rules
 * start from booValidaciones390, which reads the group and refund register data, then calls the
 * checks on specific operations, invoice books, additional information, shares and result in that
 * order. Each check has its own error trap and returns false on failure, and the caller gathers
 * the answers in one flag. Except for the received invoice book, the later checks run even after
 * an earlier one has failed, so the user can see findings of several kinds at once.
 */
#include "print-module/modelos/cls_declaracion390.h"

#include "print-module/core/principal.h"
#include "print-module/modelos/interruptor_desarrollo.h"

#include "objects/gestor_objetos.h"
#include "objects/objetos_comun.h"
#include "platform/error_trap.h"
#include "platform/text.h"
#include "validation/tax_number_validator.h"

#include <array>
#include <cstdio>

namespace modelos {

using kovel::CollectionPtr;
using kovel::Currency;
namespace m = mensajes;

namespace {

DescripcionValidar descripcion390()
{
    DescripcionValidar d;
    d.strObjetoModelo = "DEC_390";
    // This model asks for the older VAT forms alone, which matches the false that is passed as
    // booNuevosPorcentajes further down.
    d.booSoloIVAAntiguo = true;
    d.pasos = {PasoCompleto::DatosBanco,       PasoCompleto::Marcas,       PasoCompleto::IVADevengado,
               PasoCompleto::IVADeducible,     PasoCompleto::EjercicioPeriodo, PasoCompleto::SinActividad,
               PasoCompleto::ReglasModelo,     PasoCompleto::ResultadoPDF};
    return d;
}

// Both limits are inclusive, as the checks use "greater than": number 999999999 and a series of
// eight characters pass.
constexpr std::int32_t kNumeroFacturaMaximo = 999999999;
constexpr long kLongitudSerieMaxima = 8;

// The leading zero is part of the property names: row 3 gives "03", as in EMI_SERIE_03. The buffer
// has room for the two digits and the terminator.
std::string strFila(int p_intFila)
{
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02d", p_intFila);
    return buf;
}

} // namespace

clsDeclaracion390::clsDeclaracion390() : clsDeclaracionBase(descripcion390()) {}

bool clsDeclaracion390::booObtenerMAC_FIC(CollectionPtr& p_colValores, CollectionPtr& p_MAC_FIC)
{
    bool booResultado = false;
    kovel::ErrorTrap trap;
    // The common map must come first, since the two entries below are replaced inside the
    // collection it fills. Its answer alone is returned: a later error does not alter
    // booResultado.
    trap.step("Obtener MAC FIC", [&] { booResultado = objComun.booObtenerMAC_FIC(p_colValores, p_MAC_FIC); });
    // Whatever the common map gave: the number of boxes, and the mark of a
    // return with more boxes than the form holds (99 or more).
    std::int32_t lngPartidas = 0;
    // If the table cannot be read the count stays 0 and the mark is empty, and both are still
    // written.
    trap.step("Obtener MAC FIC", [&] { lngPartidas = p_MAC_FIC->collection("TABLA_PARTIDAS")->count(); });
    // 98 boxes leave the mark empty, 99 set it to "X".
    const std::string strMarca = lngPartidas > 98 ? "X" : "";
    auto sustituir = [&](const char* p_strPropiedad, kovel::Value p_valor) {
        std::string strClave;
        trap.step("Obtener MAC FIC", [&] {
            // The map is keyed by the property's counter, not by its name, so the key has to be
            // asked for before anything is replaced.
            strClave = objetos_detalle::clave(objGestorObjetos->lngContador("DEC_390", p_strPropiedad));
        });
        // The old entry is taken out before the new one goes in under the same key. The two are
        // trapped apart, so a failed removal does not prevent the attempt to add.
        trap.step("Obtener MAC FIC", [&] { p_MAC_FIC->remove(strClave); });
        trap.step("Obtener MAC FIC", [&] { p_MAC_FIC->add(std::move(p_valor), strClave); });
    };
    sustituir("NUM_PART_INF", kovel::Value(lngPartidas));
    sustituir("MR_EXC_PART", kovel::Value(strMarca));
    return booResultado;
}

bool clsDeclaracion390::booValidarSinActividad(CollectionPtr& p_colValores, CollectionPtr& p_colErrores, bool)
{
    // All the boxes belong to DEC_390, whatever the period, unlike the 322, which chooses the
    // object by month.
    return booSinActividadCajas(p_colValores, p_colErrores,
                                {{"DEC_390", "TOT_CT"},
                                 {"DEC_390", "ID_TOT"},
                                 {"DEC_390", "OE_TOT"},
                                 {"DEC_390", "OE_RE_AGR"},
                                 {"DEC_390", "OE_RE_EQ"},
                                 {"DEC_390", "OE_SB_EX"},
                                 {"DEC_390", "OE_SB_PER"}});
}

bool clsDeclaracion390::booValidarReglasModelo(CollectionPtr& p_colValores, CollectionPtr& p_colErrores, bool)
{
    return booValidaciones390(p_colValores, p_colErrores);
}

bool clsDeclaracion390::booValidaciones390(CollectionPtr& p_colDeclaracion, CollectionPtr& p_colErrores)
{
    bool booFallo = false;
    kovel::ErrorTrap trap;
    auto paso = [&](auto&& p_f) {
        // An error in a step fails the return, yet the following steps are still tried.
        if (!trap.step("booValidaciones390", p_f)) booFallo = true;
    };
    std::string strNumGrp;
    bool booRDM = false;
    Currency curRes;
    paso([&] { strNumGrp = strValor(p_colDeclaracion, "DECLARANTE", "NUM_GRP"); });
    paso([&] { booRDM = booValor(p_colDeclaracion, "DECLARACION", "RDM"); });
    paso([&] { curRes = curValor(p_colDeclaracion, "DEC_390", "RES"); });
    // Any text in NUM_GRP marks the declarant as a member of a group; it is not trimmed here.
    const bool booGrupo = strNumGrp != "";

    paso([&] {
        // A group member's return is refused outside the internet unless the development switch is
        // on. The switch is asked only after the other conditions hold, and booHallazgo comes last
        // so that no finding is raised without cause.
        if (!objComun.booInternet() && booGrupo && !booInterruptorDesarrollo() &&
            booHallazgo(m::k454, p_colDeclaracion, p_colErrores))
            booFallo = true;
    });
    paso([&] {
        // The refund register mark is also refused outside the internet, but here the development
        // switch makes no difference.
        if (!objComun.booInternet() && booRDM && booHallazgo(m::k458, p_colDeclaracion, p_colErrores))
            booFallo = true;
    });
    paso([&] {
        // A group member's own result has to be zero, positive and negative amounts alike giving
        // k455.
        if (booGrupo && curRes != Currency() && booHallazgo(m::k455, p_colDeclaracion, p_colErrores))
            booFallo = true;
    });
    paso([&] {
        if (!booValidarOperacionesEspecificas(p_colDeclaracion, p_colErrores)) booFallo = true;
    });
    paso([&] {
        if (!booValidarFacturas("EMI", p_colDeclaracion, p_colErrores)) booFallo = true;
    });
    // The received book only while nothing earlier failed.
    if (!booFallo) {
        paso([&] {
            if (!booValidarFacturas("REC", p_colDeclaracion, p_colErrores)) booFallo = true;
        });
    }
    paso([&] {
        // This model has no newer forms.
        bool booNuevosPorcentajes = false;
        bool booHayProrratas = false;
        if (!objComun.booValidarInformacionAdicional(p_colDeclaracion, p_colErrores, m_lngNumeroDeclaracionProceso,
                                                     booNuevosPorcentajes, booHayProrratas))
            booFallo = true;
    });
    paso([&] {
        if (!booValidarAjustes(p_colDeclaracion, p_colErrores)) booFallo = true;
    });
    paso([&] {
        // Runs last and independently of the share checks, although both look at POR_NORV.
        if (!booValidarResultado(p_colDeclaracion, p_colErrores)) booFallo = true;
    });
    return !booFallo;
}

bool clsDeclaracion390::booValidarOperacionesEspecificas(CollectionPtr& p_colDeclaracion,
                                                         CollectionPtr& p_colErrores)
{
    bool booFallo = false;
    kovel::ErrorTrap trap;
    auto paso = [&](auto&& p_f) {
        if (!trap.step("Validar Operaciones específicas", p_f)) booFallo = true;
    };
    paso([&] {
        clsValNIF objNIF;
        objNIF.strValor(strValor(p_colDeclaracion, "DECLARANTE", "NIF"));
        // This return leaves just the step, not the method. With OE_RE_AGR at zero the kind of
        // declarant does not matter.
        if (curValor(p_colDeclaracion, "DEC_390", "OE_RE_AGR") == Currency()) return;
        // The number must be correct in every case. After that booPF is enough by itself, while
        // booPJ also needs one of the three kinds listed; any other declarant with an amount in
        // OE_RE_AGR gets k175.
        const bool booAdmitido =
            objNIF.booVal_Correcto() &&
            (objNIF.booPF() || (objNIF.booPJ() && (objNIF.booPJComunidadDeBienes() || objNIF.booPJAsociacion() ||
                                                   objNIF.booPJCorporacionLocal())));
        if (!booAdmitido && booHallazgo(m::k175, p_colDeclaracion, p_colErrores)) booFallo = true;
    });
    return !booFallo;
}

// Checks the twelve rows of one invoice book. The book's code is the prefix of the property names,
// so "REC" and row 1 read REC_SERIE_01, REC_INICIO_01 and REC_FIN_01.
bool clsDeclaracion390::booValidarFacturas(const std::string& p_strTipoLibro, CollectionPtr& p_colDeclaracion,
                                           CollectionPtr& p_colErrores)
{
    constexpr int kFilas = 12;
    bool booFallo = false;
    // A run-time error here is shown but does not fail the book.
    kovel::ErrorTrap trap;
    trap.step("Validar Facturas", [&] {
        // One element more than the rows lets the index be the row number; element 0 is not used.
        std::array<std::string, kFilas + 1> strSerie;
        std::array<std::int32_t, kFilas + 1> lngInicio{}, lngFin{};
        // All rows are loaded before any is checked, because the search for repeated series needs
        // them together. The whole book is one trapped step, so a failed read ends its checks.
        for (int i = 1; i <= kFilas; ++i) {
            const std::string strN = strFila(i);
            strSerie[i] = strValor(p_colDeclaracion, "FACTURAS", p_strTipoLibro + "_SERIE_" + strN);
            lngInicio[i] = lngValor(p_colDeclaracion, "FACTURAS", p_strTipoLibro + "_INICIO_" + strN);
            lngFin[i] = lngValor(p_colDeclaracion, "FACTURAS", p_strTipoLibro + "_FIN_" + strN);
        }
        // A series repeated exactly (same characters, case and blanks).
        bool booRepetida = false;
        for (int i = 1; i <= kFilas && !booRepetida; ++i) {
            // Empty series are passed over, otherwise two unused rows would count as a repetition.
            // The flag in both loop conditions ends the search at the first pair.
            if (strSerie[i] == "") continue;
            for (int j = i + 1; j <= kFilas && !booRepetida; ++j)
                booRepetida = strSerie[i] == strSerie[j];
        }
        if (booRepetida) {
            if (booHallazgo(m::k165, p_colDeclaracion, p_colErrores)) booFallo = true;
            // A repetition is reported once and the rows are then not checked one by one.
            return;
        }
        for (int i = 1; i <= kFilas; ++i) {
            const bool booSinSerie = kovel::text::trim(strSerie[i]).empty();
            // A row with nothing in it is skipped, so gaps between used rows are allowed.
            if (booSinSerie && lngInicio[i] == 0 && lngFin[i] == 0) continue;
            bool booFila = false;
            auto hallazgo = [&](const m::Mensaje& p_msg) {
                if (booHallazgo(p_msg, p_colDeclaracion, p_colErrores)) booFallo = true;
                // The row is marked even when booHallazgo answers false: the mark says that
                // something was found, booFallo that it fails the book.
                booFila = true;
            };
            // One row can give several findings. With series "A", start 20 and end 0, the end
            // gives k168 and then 20 > 0 gives k170. A start equal to the end passes, which is a
            // book of one invoice.
            if (booSinSerie) hallazgo(m::k166);
            else if (kovel::text::len(strSerie[i]) > kLongitudSerieMaxima) hallazgo(m::k167);
            if (lngInicio[i] == 0) hallazgo(m::k168);
            else if (lngInicio[i] > kNumeroFacturaMaximo) hallazgo(m::k169);
            if (lngFin[i] == 0) hallazgo(m::k168);
            else if (lngFin[i] > kNumeroFacturaMaximo) hallazgo(m::k169);
            if (lngInicio[i] > lngFin[i]) hallazgo(m::k170);
            // Stops after the first row with findings, so the same mistake is not repeated for up
            // to twelve rows.
            if (booFila) break;
        }
    });
    return !booFallo;
}

bool clsDeclaracion390::booValidarAjustes(CollectionPtr& p_colDeclaracion, CollectionPtr& p_colErrores)
{
    bool booFallo = false;
    kovel::ErrorTrap trap;
    auto paso = [&](auto&& p_f) {
        if (!trap.step("Validar Ajustes", p_f)) booFallo = true;
    };
    auto valor = [&](const char* p_strPropiedad) { return curValor(p_colDeclaracion, "DEC_390", p_strPropiedad); };
    auto regla = [&](bool p_booCondicion, const m::Mensaje& p_msg) {
        if (p_booCondicion && booHallazgo(p_msg, p_colDeclaracion, p_colErrores)) booFallo = true;
    };
    const Currency cero;
    const Currency cien = kCien;
    Currency curPorNorv, curPorZelt, curPorKrd, curPorRes, curPorOsm, curPorTot;
    Currency curVolNv, curVolZe, curVolKa, curVolOs, curVolTc;
    // The values are read in one step: if a read fails, those after it stay at zero and the rules
    // below work with them.
    paso([&] {
        curPorNorv = valor("POR_NORV");
        curPorZelt = valor("POR_ZELT");
        curPorKrd = valor("POR_KRD");
        curPorRes = valor("POR_RES");
        curPorOsm = valor("POR_OSM");
        curPorTot = valor("POR_TOT");
        curVolNv = valor("VOL_OPER_NV");
        curVolZe = valor("VOL_OPER_ZE");
        curVolKa = valor("VOL_OPER_KA");
        curVolOs = valor("VOL_OPER_OS");
        curVolTc = valor("VOL_OPER_TC");
    });
    paso([&] {
        bool booFuera = false;
        // One percentage outside 0 to kCien is enough, and k152 is raised once however many are
        // outside.
        for (Currency cur : {curPorNorv, curPorZelt, curPorKrd, curPorRes, curPorOsm, curPorTot})
            booFuera = booFuera || cur > cien || cur < cero;
        regla(booFuera, m::k152);
    });
    paso([&] {
        using tormik::Principal::booAmbosCeroONoCero;
        // Each volume is paired with its percentage: both zero or both filled in. A volume of 5000
        // with 0 per cent breaks the pair, and so does 20 per cent without a volume. VOL_OPER_TC
        // goes with POR_RES, despite the different endings.
        const bool booPares = booAmbosCeroONoCero(curVolZe, curPorZelt) && booAmbosCeroONoCero(curVolTc, curPorRes) &&
                              booAmbosCeroONoCero(curVolKa, curPorKrd) && booAmbosCeroONoCero(curVolOs, curPorOsm);
        regla(!booPares, m::k400);
    });
    paso([&] {
        // The whole share in the served territory needs no volume.
        const bool booPar =
            tormik::Principal::booAmbosCeroONoCero(curVolNv, curPorNorv) || curPorNorv == cien;
        regla(!booPar, m::k400);
    });
    paso([&] {
        const Currency curSuma =
            curSumar(curSumar(curSumar(curSumar(curPorZelt, curPorKrd), curPorNorv), curPorRes), curPorOsm);
        // The sum must match exactly, with no tolerance for rounding: 33.33 three times gives
        // 99.99 and k158. POR_TOT is tested apart from the sum, so a correct total does not hide
        // wrong parts. Shares all left at zero are reported too.
        regla(curSuma != cien || curPorTot != cien, m::k158);
    });
    return !booFallo;
}

bool clsDeclaracion390::booValidarResultado(CollectionPtr& p_colDeclaracion, CollectionPtr& p_colErrores)
{
    bool booFallo = false;
    kovel::ErrorTrap trap;
    auto paso = [&](auto&& p_f) {
        if (!trap.step("Validar Resultado", p_f)) booFallo = true;
    };
    auto regla = [&](bool p_booCondicion, const m::Mensaje& p_msg) {
        if (p_booCondicion && booHallazgo(p_msg, p_colDeclaracion, p_colErrores)) booFallo = true;
    };
    auto valor = [&](const char* p_strPropiedad) { return curValor(p_colDeclaracion, "DEC_390", p_strPropiedad); };
    const Currency cero;
    Currency curRes, curAComp, curADev, curAIng, curTotDt, curAcIngAnt, curAcDevAnt, curAcResIng;
    Currency curIdDif, curCtaNorv, curCtaComp, curCtaDif, curPorNorv;
    bool booAutComp = false, booSinAct = false;
    double dblCuenta = 0;
    // Each value has its own step, so one failed read leaves the others intact. The failure is
    // still recorded in booFallo.
    paso([&] { curRes = valor("RES"); });
    paso([&] { curAComp = valor("A_COMP"); });
    paso([&] { curADev = valor("A_DEV"); });
    paso([&] { curAIng = valor("A_ING"); });
    paso([&] { curTotDt = valor("TOT_DT"); });
    paso([&] { booAutComp = booValor(p_colDeclaracion, "DEC_390", "AUT_COMP"); });
    paso([&] { curAcIngAnt = valor("AC_ING_ANT"); });
    paso([&] { curAcDevAnt = valor("AC_DEV_ANT"); });
    paso([&] { curAcResIng = valor("AC_RES_ING"); });
    paso([&] { booSinAct = booValor(p_colDeclaracion, "DEC_390", "SIN_ACT"); });
    paso([&] { curIdDif = valor("ID_DIF"); });
    paso([&] { curCtaNorv = valor("CTA_NORV"); });
    paso([&] { curCtaComp = valor("CTA_COMP"); });
    paso([&] { curCtaDif = valor("CTA_DIF"); });
    paso([&] { curPorNorv = valor("POR_NORV"); });
    paso([&] { dblCuenta = dblSumaCuentaBancaria(p_colDeclaracion); });

    paso([&] {
        // The result may go one way only: compensation, refund or payment. A_DEV counts as a
        // refund only while TOT_DT is zero. With A_DEV 50 and TOT_DT 50 just the payment counts
        // and the rule passes; with A_COMP 30, A_DEV 50 and no payment amounts there are two ways
        // and k157 is raised.
        const bool booC = curAComp != cero;
        const bool booD = curADev != cero && curTotDt == cero;
        const bool booP = curAIng != cero || curTotDt != cero || curAcIngAnt != cero || curAcDevAnt != cero ||
                          curAcResIng != cero;
        regla(int(booC) + int(booD) + int(booP) >= 2, m::k157);
    });
    paso([&] { regla(curIdDif != cero && curPorNorv != cero && curCtaNorv == cero, m::k151); });
    // Signs are left out of the comparison: CTA_NORV may equal ID_DIF in size but not exceed it.
    paso([&] { regla(curAbs(curCtaNorv) > curAbs(curIdDif), m::k233); });
    paso([&] {
        // Checks whether the two are zero together, not whether they are equal: 100 less 100
        // against a CTA_DIF of 5 gives k153, while 100 less 40 against 5 passes.
        regla(!tormik::Principal::booAmbosCeroONoCero(curRestar(curCtaNorv, curCtaComp), curCtaDif), m::k153);
    });
    // A positive result needs both A_ING and TOT_DT, unless the no-activity mark is set. RES 100
    // with A_ING 100 and TOT_DT 0 is reported here and again by k404 below.
    paso([&] { regla(curRes > cero && !(curAIng != cero && curTotDt != cero) && !booSinAct, m::k154); });
    // A negative result with an amount to pay is accepted only with AUT_COMP, which the amounts of
    // an earlier return need as well in the next rule.
    paso([&] { regla(curRes < cero && (curAIng > cero || curTotDt > cero) && !booAutComp, m::k155); });
    paso([&] { regla((curAcDevAnt != cero || curAcIngAnt != cero) && !booAutComp, m::k403); });
    // What was paid before cannot exceed A_ING; equal amounts pass.
    paso([&] { regla(curAcIngAnt > curAIng, m::k427); });
    paso([&] { regla(curAIng > cero && (curAcResIng == cero || curTotDt == cero), m::k404); });
    // A refund needs bank account data. If the account could not be read, dblCuenta is still 0 and
    // a refund raises this finding as well.
    paso([&] { regla(dblCuenta == 0 && curADev != cero && curTotDt == cero, m::k412); });
    return !booFallo;
}

bool clsDeclaracion390::booFormaPagoResultadoXML(CollectionPtr& p_colValores, bool p_booDatosDomiciliacion,
                                                 std::int32_t& p_lngFormaPago, std::string& p_strMensaje,
                                                 std::int32_t& p_lngResultado, std::string& p_strTipoResultado,
                                                 std::string& p_strImporteResultado, std::string& p_strImporte)
{
    // The order of the names is what gives each its role. The debt is taken from TOT_DT, not from
    // A_ING.
    static const PropiedadesResultado propiedades{"DEC_390", "A_COMP", "A_DEV", "TOT_DT", "SIN_ACT", "RES"};
    return booFormaPagoGeneral(propiedades, "Forma de Pago XML", p_colValores, p_booDatosDomiciliacion,
                               p_lngFormaPago, p_strMensaje, p_lngResultado, p_strTipoResultado,
                               p_strImporteResultado, p_strImporte);
}

} // namespace modelos

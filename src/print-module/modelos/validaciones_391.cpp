// Model 391's own rules (the annual summary of the simplified regime): the
// size of every amount, the activity headings with their seven modules, the
// agricultural activities and the result; and its no-activity boxes.
//
// The heading procedures write the normalised headings back into the return
// and fill the seasonal marks of OTROS; these stay even when the return
// fails. The newer-forms flag is handed down and changes nothing here.
#include "print-module/modelos/cls_declaracion391.h"

#include "print-module/core/principal.h"

#include "common/zeg_for.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/text.h"
#include "platform/value.h"
#include "print-support/gmi/gestor_mensajes.h"
#include "vat/headings/control_epigrafes.h"

namespace modelos {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::Value;
namespace m = mensajes;
namespace text = kovel::text;

namespace {

// Meant for fixed limits written in the code: a literal that does not parse would be dereferenced
// all the same.
Currency cur391(const char* p_str) { return *Currency::parse(p_str); }

// Turns a null list from the catalogue into an empty one, so the heading check receives a real
// collection either way.
CollectionPtr colNoNula391(CollectionPtr p_col) { return p_col ? p_col : Collection::create(); }

} // namespace

bool clsDeclaracion391::booValidarSinActividad(CollectionPtr& p_colValores, CollectionPtr& p_colErrores, bool)
{
    // Amount boxes and text boxes go in separate lists because the common check takes them as
    // separate arguments. A box in neither list is not named to that check.
    CollectionPtr colImportes = Collection::create();
    CollectionPtr colTextos = Collection::create();
    for (const char* caja : {"MODULO_1_1", "VOL_INGR_ACT_1", "CUOTA_IVA_DEVENGADO", "IVA_DED_OPER_INT", "IVA_DED_IMPORT",
                             "IVA_DED_ADQ_INTR", "REGUL_BIENES_INV", "ENTREGAS_INTRACOM"})
        tormik::Principal::AgregarColeccionSinActividad(colImportes, "DEC_391", caja);
    for (const char* caja : {"EPIGRAFE_2", "EPIGRAFE_3", "EPIGRAFE_4", "EPIGRAFE_5", "EPI_ACT_2", "EPI_ACT_3"})
        tormik::Principal::AgregarColeccionSinActividad(colTextos, "DEC_391", caja);
    return objComun.booValidarSinActividad(p_colValores, p_colErrores, m_lngNumeroDeclaracionProceso, "DEC_391",
                                           colImportes, colTextos, "") == true;
}

bool clsDeclaracion391::booValidarReglasModelo(CollectionPtr& p_colValores, CollectionPtr& p_colErrores,
                                               bool p_booNuevosPorcentajes)
{
    return booValidaciones391(p_colValores, p_colErrores, p_booNuevosPorcentajes);
}

bool clsDeclaracion391::booValidaciones391(CollectionPtr& p_colDeclaracion, CollectionPtr& p_colErrores,
                                           bool p_booNuevosPorcentajes)
{
    bool booCorrecto = true;
    kovel::ErrorTrap trap;
    // Unlike the paso of the procedures below, this one takes a result: a step fails when it
    // raises an error or when it answers false.
    auto paso = [&](auto&& p_f) {
        bool boo = false;
        if (!trap.step("booValidaciones391", [&] { boo = p_f(); }) || !boo) booCorrecto = false;
    };
    // All four groups run whatever the earlier ones answered, so the user gets the findings of the
    // whole return at once, in this order.
    paso([&] { return booValidarTamanioImportes(p_colDeclaracion, p_colErrores); });
    paso([&] { return booValidarActividadesRegimenSimplificado(p_colDeclaracion, p_colErrores, p_booNuevosPorcentajes); });
    paso([&] { return booValidarActividadesAgricolas(p_colDeclaracion, p_colErrores); });
    paso([&] { return booValidarResultadoCompensarIngresar(p_colDeclaracion, p_colErrores); });
    return booCorrecto;
}

bool clsDeclaracion391::booValidarTamanioImportes(CollectionPtr& p_colDeclaracion, CollectionPtr& p_colErrores)
{
    const char* titulo = "booValidarTamanioImportes";
    bool booFallo = false;
    kovel::ErrorTrap trap;
    auto paso = [&](auto&& p_f) {
        if (!trap.step(titulo, p_f)) booFallo = true;
    };
    const Currency curLimite = cur391("999999999.99");
    CollectionPtr colPropiedades = Collection::create();
    // The list comes from the definition of DEC_391, so a new property of type IMPORTE falls under
    // the limit without a change here.
    paso([&] { objGestorObjetos->ObtenerListaPropiedades("DEC_391", colPropiedades); });
    // The collection counts from 1, so the last index is count() itself.
    for (int i = 1; i <= colPropiedades->count(); ++i) {
        paso([&] {
            const std::string strPropiedad = colPropiedades->item(i).toText();
            // This return leaves only the lambda, and the loop goes on with the next property.
            if (objGestorObjetos->strTipoDato("DEC_391", strPropiedad) != "IMPORTE") return;
            // The absolute value makes the limit work both ways: 999999999.99 and -999999999.99
            // pass, -1000000000.00 does not.
            if (curAbs(curValor(p_colDeclaracion, "DEC_391", strPropiedad)) > curLimite) {
                // The box number (PARTIDA less 5000). A property whose definition
                // carries no box number is named by its description instead of
                // a meaningless "-5000".
                const std::int32_t lngPartida = objGestorObjetos->lngPartida("DEC_391", strPropiedad);
                // A PARTIDA of 5012 is shown as box "12"; a PARTIDA of 0 takes the description.
                const std::string strCasilla =
                    lngPartida > 0 ? std::to_string(lngPartida - 5000)
                                   : objGestorObjetos->strDescripcion("DEC_391", strPropiedad, tormik::Principal::strIdioma);
                Almacenar(m::k182, p_colDeclaracion, p_colErrores, strCasilla);
                booFallo = true;
            }
        });
    }
    paso([&] {
        // Both ends are allowed: 0 and 100 pass, while 100.01 and -0.01 give k152.
        const Currency curTipo = curValor(p_colDeclaracion, "DEC_391", "TIPO_IVA_DEVENGADO");
        if (curTipo > cur391("100") || curTipo < Currency()) {
            Almacenar(m::k152, p_colDeclaracion, p_colErrores);
            booFallo = true;
        }
    });
    return !booFallo;
}

bool clsDeclaracion391::booValidarActividadesRegimenSimplificado(CollectionPtr& p_colDeclaracion,
                                                                 CollectionPtr& p_colErrores, bool)
{
    const char* titulo = "Validar Actividades en Régimen Simplificado";
    // One flag for the whole procedure, not one per row. Besides the final result it steers the
    // row checks below, so a failure in one row shortens the checks of the rows after it.
    bool booFallo = false;
    kovel::ErrorTrap trap;
    auto paso = [&](auto&& p_f) {
        if (!trap.step(titulo, p_f)) booFallo = true;
    };
    // The message is stored whatever its type, but only kGRV sets booFallo. Changing the type of a
    // message therefore also changes which later checks run.
    auto hallazgo = [&](const m::Mensaje& p_msg, const std::string& p_strTexto) {
        paso([&] {
            Almacenar(p_msg, p_colDeclaracion, p_colErrores, p_strTexto);
            if (p_msg.tipo == m::kGRV) booFallo = true;
        });
    };
    const Currency cero;
    std::int32_t lngEjercicio = 0;
    std::string strPeriodo;
    paso([&] { lngEjercicio = lngValor(p_colDeclaracion, "DECLARACION", "EJERCICIO"); });
    paso([&] { strPeriodo = strValor(p_colDeclaracion, "DECLARACION", "PERIODO"); });
    const auto& catalogo = tormik::Principal::objControlEpigrafes;
    // These two lists hold the headings accepted so far and their indices, matched by position.
    // Each new row is checked against them, so the order of the rows matters.
    CollectionPtr colEpigrafes = Collection::create();
    CollectionPtr colIndices = Collection::create();
    CollectionPtr colEspeciales = Collection::create(), colTemporada = Collection::create();
    paso([&] { colEspeciales = colNoNula391(catalogo->colListaEP_SimpEspecialesSubepigrafes()); });
    paso([&] { colTemporada = colNoNula391(catalogo->colEpigrafesTemporada391()); });
    bool booTemporada = false;

    // Each box is read in a step of its own. One bad reading leaves that box at zero or empty and
    // does not lose the rest of the row.
    for (int n = 1; n <= 5; ++n) {
        const std::string s = std::to_string(n);
        std::string strCodigo;
        Currency curModulo[7], curIndice, curDevengada, curSoportada;
        paso([&] { strCodigo = text::trim(strValor(p_colDeclaracion, "DEC_391", "EPIGRAFE_" + s)); });
        for (int k = 0; k < 7; ++k)
            paso([&] {
                curModulo[k] = curValor(p_colDeclaracion, "DEC_391", "MODULO_" + std::to_string(k + 1) + "_" + s);
            });
        paso([&] { curIndice = curValor(p_colDeclaracion, "DEC_391", "IND_CORR_" + s); });
        paso([&] { curDevengada = curValor(p_colDeclaracion, "DEC_391", "CUOTA_DEVENG_RS_" + s); });
        paso([&] { curSoportada = curValor(p_colDeclaracion, "DEC_391", "CUOTA_SOPORT_RS_" + s); });

        // The lambda is called on the spot so that a return ends the checks of this row only. The
        // seasonal marking after it still runs for the row, whichever way the checks ended.
        [&] {
            // An unused row is fine if its seven modules and its index are zero. Otherwise k095
            // names the missing heading by its description, as there is no code to show.
            if (strCodigo.empty()) {
                bool booImportes = curIndice != cero;
                for (const Currency& c : curModulo) booImportes = booImportes || c != cero;
                if (booImportes)
                    hallazgo(m::k095,
                             objGestorObjetos->strDescripcion("DEC_391", "EPIGRAFE_" + s, tormik::Principal::strIdioma));
                return;
            }
            // booEpigrafeNumerico works on a copy, because it can rewrite its argument. The
            // message for a rejected code then still shows what was typed.
            std::string strCodigo6 = strCodigo;
            if (!tormik::Principal::booEpigrafeNumerico(strCodigo6, true)) {
                hallazgo(m::k029, strCodigo);
                return;
            }
            // Written before the stop below, so the heading is normalised even in rows that get no
            // further checks.
            paso([&] { objGestorObjetos->AsignarValor("DEC_391", "EPIGRAFE_" + s, Value(strCodigo6),
                                                      p_colDeclaracion->collection("DEC_391")); });
            // The short form drops the first character: "167225" becomes "67225". The catalogue
            // calls take the long code; booEpigrafeCorrecto and the stored headings use the short
            // one, so the two must not be mixed.
            const std::string strCodigo5 = strCodigo6.substr(1);
            // booFallo may come from an earlier row. After a kGRV finding in row 1, row 2 is
            // normalised and then stops here.
            if (booFallo) return;
            if (strCodigo6.size() > 6) hallazgo(m::k127, strCodigo5);
            // The catalogue is asked in two stages, first whether the heading belongs to the
            // regime at all, then whether it is defined for this year and period. Each stage is
            // skipped once something has failed, so one wrong code does not pile up messages. An
            // error in the call leaves the answer false and is reported as k029 too.
            if (!booFallo) {
                bool booSimplificado = false;
                paso([&] { booSimplificado = catalogo->booSimplificadoNoAgricola(strCodigo6); });
                if (!booSimplificado) hallazgo(m::k029, strCodigo5);
            }
            if (!booFallo) {
                bool booDefinido = false;
                paso([&] { booDefinido = catalogo->booValidacionMI_EpiSimNoAgricola("391", lngEjercicio, strCodigo6,
                                                                                    strPeriodo); });
                if (!booDefinido) hallazgo(m::k029, strCodigo6);
            }
            // Only the first row may leave its first module at zero. For that row the block below
            // is skipped, so its index and quotas are not demanded either.
            if (curModulo[0] == cero && n != 1) hallazgo(m::k054, strCodigo5);
            // A filled first module requires the index and both quotas. Each gap has its own
            // message, so a row with none of the three gets k055, k161 and k162, plus k058 if
            // booIndiceValido rejects zero.
            if (curModulo[0] != cero) {
                if (curIndice == cero) hallazgo(m::k055, strCodigo5);
                if (curDevengada == cero) hallazgo(m::k161, strCodigo5);
                if (curSoportada == cero) hallazgo(m::k162, strCodigo5);
                if (!booIndiceValido(curIndice)) hallazgo(m::k058, strCodigo5);
            }
            if (!tormik::Principal::booEpigrafeCorrecto(strCodigo5, curIndice, colEpigrafes, colIndices, colEspeciales,
                                                        colTemporada)) {
                hallazgo(m::k057, strCodigo5);
            } else {
                // Only an accepted row joins the lists; a rejected one is not compared with later
                // rows. Heading and index are added together to keep the positions matched. The
                // heading goes in as a one-item collection, the index as a plain value.
                paso([&] {
                    CollectionPtr colEntrada = Collection::create();
                    colEntrada->add(Value(strCodigo5));
                    colEpigrafes->add(colEntrada);
                    colIndices->add(Value(curIndice));
                });
            }
        }();

        // booTemporada is carried from row to row, so one seasonal heading among the five is
        // enough to have the text assigned after the loop.
        paso([&] { MarcarTemporada(p_colDeclaracion, s, booTemporada); });
    }
    if (booTemporada) paso([&] { AsignarTextoTemporada(p_colDeclaracion); });
    return !booFallo;
}

bool clsDeclaracion391::booValidarActividadesAgricolas(CollectionPtr& p_colDeclaracion, CollectionPtr& p_colErrores)
{
    const char* titulo = "Validar Actividades agrícolas, ganaderas y forestales";
    bool booFallo = false;
    kovel::ErrorTrap trap;
    auto paso = [&](auto&& p_f) {
        if (!trap.step(titulo, p_f)) booFallo = true;
    };
    // Unlike hallazgo in the headings procedure, this sets booFallo without looking at the message
    // type: every finding here fails the return.
    auto grave = [&](const m::Mensaje& p_msg, const std::string& p_strTexto) {
        paso([&] {
            Almacenar(p_msg, p_colDeclaracion, p_colErrores, p_strTexto);
            booFallo = true;
        });
    };
    const Currency cero;
    for (int i = 1; i <= 3; ++i) {
        const std::string s = std::to_string(i);
        std::string strNombre, strEpigrafe;
        Currency curVolumen, curIndice, curDevengada, curSoportada, curDerivada;
        // The activity name is held in DECLARACION, while the amounts and the heading of the same
        // row are in DEC_391.
        paso([&] { strNombre = text::trim(strValor(p_colDeclaracion, "DECLARACION", "ACTIVIDAD_" + s)); });
        paso([&] { curVolumen = curValor(p_colDeclaracion, "DEC_391", "VOL_INGR_ACT_" + s); });
        paso([&] { curIndice = curValor(p_colDeclaracion, "DEC_391", "IND_CUOTA_" + s); });
        paso([&] { curDevengada = curValor(p_colDeclaracion, "DEC_391", "CUOTA_DEVENG_AG_" + s); });
        paso([&] { curSoportada = curValor(p_colDeclaracion, "DEC_391", "CUOTA_SOPORT_AG_" + s); });
        paso([&] { curDerivada = curValor(p_colDeclaracion, "DEC_391", "CUOTA_AGF_REG_SIMPL_" + s); });
        paso([&] { strEpigrafe = strValor(p_colDeclaracion, "DEC_391", "EPI_ACT_" + s); });

        // The heading is optional. A valid one is written back in normalised form; an invalid one
        // gives k030 and stays as typed. Either way the amounts below are still checked.
        if (!text::trim(strEpigrafe).empty()) {
            std::string strNormal = strEpigrafe;
            if (!tormik::Principal::booEpigrafeNumerico(strNormal, false))
                grave(m::k030, strEpigrafe);
            else
                paso([&] { objGestorObjetos->AsignarValor("DEC_391", "EPI_ACT_" + s, Value(strNormal),
                                                          p_colDeclaracion->collection("DEC_391")); });
        }
        // The derived quota is left out of both tests because the cases below treat it separately:
        // it must be zero in an unnamed row and filled in a "VARIAS" row.
        const bool booCuatroCero =
            curVolumen == cero && curIndice == cero && curDevengada == cero && curSoportada == cero;
        const bool booAlgunCero =
            curVolumen == cero || curIndice == cero || curDevengada == cero || curSoportada == cero;
        // A row without a name must be wholly empty. A derived quota of 10 is enough for k062 even
        // when the other four amounts are zero.
        if (strNombre.empty()) {
            if (!booCuatroCero || curDerivada != cero) grave(m::k062, "");
        } else if (text::ucase(strNombre) == "VARIAS") {
            // Several activities: only on the third row, with only the derived quota.
            if (i != 3) grave(m::k710, "");
            else if (!(booCuatroCero && curDerivada != cero)) grave(m::k709, "");
        } else if (i > 1 && booAlgunCero) {
            grave(m::k061, strNombre);
        }
    }
    return !booFallo;
}

bool clsDeclaracion391::booValidarResultadoCompensarIngresar(CollectionPtr& p_colDeclaracion,
                                                             CollectionPtr& p_colErrores)
{
    bool booFallo = false;
    kovel::ErrorTrap trap;
    auto paso = [&](auto&& p_f) {
        if (!trap.step("Validar Resultado a Compensar o Ingresar", p_f)) booFallo = true;
    };
    // The return fails only if the condition holds and booHallazgo also answers true, or if
    // storing the finding raises an error.
    auto regla = [&](bool p_booCondicion, const m::Mensaje& p_msg) {
        paso([&] {
            if (p_booCondicion && booHallazgo(p_msg, p_colDeclaracion, p_colErrores)) booFallo = true;
        });
    };
    // An amount that cannot be read stays zero and marks the return as failed; the rules below
    // then go on with that zero.
    auto leer = [&](const std::string& p_strPropiedad) {
        Currency c;
        paso([&] { c = curValor(p_colDeclaracion, "DEC_391", p_strPropiedad); });
        return c;
    };
    const Currency cero;
    const Currency curResultado = leer("RESULTADO");
    const Currency curCompensar = leer("A_COMPENSAR");
    const Currency curDevolver = leer("A_DEVOLVER");
    const Currency curIngresar = leer("A_INGRESAR");
    const Currency curDeuda = leer("TOTAL_DEUDA_TRIBUTARIA");
    const Currency curIntereses1 = leer("INTERESES_DEMORA_1");
    const Currency curIntereses2 = leer("INTERESES_DEMORA_2");
    const Currency curIngresadoAntes = leer("AC_ING_ANT");
    const Currency curDevueltoAntes = leer("AC_DEV_ANT");
    const Currency curResultadoIngresar = leer("AC_RES_ING");
    bool booComplementaria = false;
    // If the mark cannot be read it stays false, and the rules that excuse an AUT_COMP return
    // apply in full.
    paso([&] { booComplementaria = booValor(p_colDeclaracion, "DEC_391", "AUT_COMP"); });
    double dblCuenta = 0;
    paso([&] { dblCuenta = dblSumaCuentaBancaria(p_colDeclaracion); });

    regla(curResultado < cero && (curIngresar > cero || curDeuda > cero) && !booComplementaria, m::k155);
    // Either earlier amount is enough, and one message covers both, so filling in the two boxes
    // does not report twice.
    regla((curIngresadoAntes != cero || curDevueltoAntes != cero) && !booComplementaria, m::k410);
    regla(curIngresadoAntes > curIngresar, m::k429);
    // An amount to pay must come with both AC_RES_ING and the total debt: A_INGRESAR 100 with a
    // debt of 100 and AC_RES_ING 0 still gives k411.
    regla(curIngresar > cero && (curResultadoIngresar == cero || curDeuda == cero), m::k411);
    // A refund that no debt absorbs needs a bank account; a zero account sum is taken as none
    // given.
    regla(dblCuenta == 0 && curDevolver != cero && curDeuda == cero, m::k412);
    const bool booCompensar = curCompensar != cero;
    // With a debt present the refund box no longer counts as a way of its own, because the debt
    // already marks the return as paying in the loop below.
    const bool booDevolver = curDevolver != cero && curDeuda == cero;
    bool booIngresar = false;
    // Any one of these boxes marks the return as paying, interest included. A_COMPENSAR 30 with
    // INTERESES_DEMORA_1 5 therefore makes two ways and raises k157.
    for (const Currency& c : {curIngresar, curIntereses1, curIntereses2, curDeuda, curIngresadoAntes, curDevueltoAntes,
                              curResultadoIngresar})
        booIngresar = booIngresar || c != cero;
    regla(int(booCompensar) + int(booDevolver) + int(booIngresar) >= 2, m::k157);
    return !booFallo;
}

} // namespace modelos

// Model 353's own rules: the dominant and the dependent entities of the group
// (tax number, liquidation number or other administration, participation,
// result of the entity's 322) and the group's result; and the list of the
// other tax administrations an entity may file with.
#include "print-module/modelos/cls_declaracion353.h"

#include "print-module/core/principal.h"

#include "common/fcc.h"
#include "common/zeg_bas.h"
#include "common/zeg_for.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/text.h"
#include "platform/value.h"
#include "validation/tax_number_validator.h"

#include <cctype>

namespace modelos {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::Value;
namespace m = mensajes;
namespace text = kovel::text;

namespace {

// The parse result is dereferenced with no check, so pass nothing but literals in a form that
// parses, such as the "50", "100" and "999999999.99" used below.
Currency cur353(const char* p_str) { return *Currency::parse(p_str); }

// "W" (either case) and eight digits: a liquidation number of the served territory.
bool booNumeroLiquidacionPropio(const std::string& p_strNumero)
{
    // The length is tested first so that the loop can index 1 to 8. The first character is not
    // looked at here: the caller must already have asked booEmpiezaPorW. "W12345678" passes,
    // "W1234567" fails on length and "W1234567A" on its last character.
    if (p_strNumero.size() != 9) return false;
    // Without the cast, a character with a negative code would be undefined behaviour in
    // std::isdigit.
    for (std::size_t i = 1; i < 9; ++i)
        if (!std::isdigit(static_cast<unsigned char>(p_strNumero[i]))) return false;
    return true;
}

bool booEmpiezaPorW(const std::string& p_strNumero)
{
    // The empty test has to come first, since it guards the reading of character 0.
    return !p_strNumero.empty() && (p_strNumero[0] == 'W' || p_strNumero[0] == 'w');
}

} // namespace

std::string clsDeclaracion353::strClaveAdministracion(const std::string& p_strNombre)
{
    // Loading and lookup both build the key here, so case and outer blanks do not matter: " abc "
    // and "ABC" both give "ADM_ABC". Change the form of the key in this one place or lookups stop
    // matching.
    return "ADM_" + text::ucaseTrim(p_strNombre);
}

bool clsDeclaracion353::booExisteAdministracion(const std::string& p_strNombre) const
{
    // A failed lookup is not reported. It answers false, the same as an unknown name or a list
    // that was never created.
    auto trap = kovel::ErrorTrap::silent();
    bool booExiste = false;
    trap.step("booExisteAdministracion",
              [&] { booExiste = colAdministraciones && colAdministraciones->contains(strClaveAdministracion(p_strNombre)); });
    return trap.ok() && booExiste;
}

void clsDeclaracion353::CargarAdministraciones()
{
    const char* titulo = "Cargar administraciones";
    kovel::ErrorTrap trap;
    CollectionPtr filas;
    trap.step(titulo, [&] {
        // With no reading database filas stays null, and the function returns below leaving the
        // list as it was.
        if (!tormik::Principal::dtbLectura) return;
        filas = ZEG_BAS::colConsultaDAO(tormik::Principal::dtbLectura,
                                        "SELECT ADMINISTRACION FROM LISTA_ADMINISTRACIONES ORDER BY ADMINISTRACION", 0,
                                        "", true, false, false);
    });
    if (!filas) return;
    for (const auto& entrada : *filas) {
        // A row in error is skipped: a repeated name keeps its first occurrence.
        trap.step(titulo, [&] {
            CollectionPtr fila = entrada.value.objectAs<Collection>();
            const Value* nombre = fila ? fila->find("ADMINISTRACION") : nullptr;
            const std::string strNombre = nombre ? nombre->toText() : std::string();
            // The original text is kept as the value and the normalised form is the key. The
            // collection is added to, not created or emptied here.
            colAdministraciones->add(Value(strNombre), strClaveAdministracion(strNombre));
        });
    }
}

bool clsDeclaracion353::booValidarReglasModelo(CollectionPtr& p_colValores, CollectionPtr& p_colErrores,
                                               bool p_booNuevosPorcentajes)
{
    return booValidaciones353(p_colValores, p_colErrores, p_booNuevosPorcentajes);
}

bool clsDeclaracion353::booValidarEntidad(const std::string& p_strNIF, const std::string& p_strNumLiq,
                                          Currency p_curParticip, Currency p_curRdo322,
                                          const std::string& p_strReferencia, CollectionPtr& p_colErrores,
                                          bool p_booDominante, const std::string& p_strNIFDeclarante)
{
    // Starts true and can only fall to false. No check returns early, so one entity can collect
    // several messages in a single pass.
    bool booCorrecto = true;
    kovel::ErrorTrap trap;
    auto paso = [&](auto&& p_f) {
        if (!trap.step("Validar Entidad", p_f)) booCorrecto = false;
    };
    // Every message is stored, but only one of type kGRV makes the entity fail; the others leave
    // the result alone. A failure while storing also counts, through paso.
    auto almacenar = [&](const m::Mensaje& p_msg, const std::string& p_strTexto) {
        paso([&] {
            tormik::Principal::AlmacenarError(objGestorErrores, objGestorMensajes, std::string(p_msg.codigo),
                                              std::string(p_msg.tipo), m_lngNumeroDeclaracionProceso, p_strReferencia,
                                              p_colErrores, p_strTexto);
            if (p_msg.tipo == m::kGRV) booCorrecto = false;
        });
    };
    // Messages from several entities end up in the same error list, so this suffix, in the user's
    // language, tells which one is meant.
    const std::string strSufijo =
        (tormik::Principal::strIdioma == "E" ? ". (Erakundea: " : ". (Entidad: ") + p_strNIF + ")";

    // Tax number.
    if (text::trim(p_strNIF).empty()) {
        almacenar(m::k435, "");
    } else {
        // Stays false if the validator raises an error, so a number that could not be checked is
        // reported as k433 as well as failing the step.
        bool booValido = false;
        paso([&] {
            clsValNIF objNIF;
            objNIF.strValor(p_strNIF);
            booValido = objNIF.booVal_Correcto();
        });
        // The declarant's number is compared only for the dominant entity and after the number has
        // proved valid, ignoring case and outer blanks. Dependent entities are passed an empty
        // declarant, which this order never looks at.
        if (!booValido) almacenar(m::k433, p_strNIF);
        else if (p_booDominante && text::ucaseTrim(p_strNIF) != text::ucaseTrim(p_strNIFDeclarante))
            almacenar(m::k443, p_strNIF + "-" + p_strNIFDeclarante);
    }

    // Liquidation number, or the administration the entity files with.
    if (text::trim(p_strNumLiq).empty()) {
        almacenar(m::k436, strSufijo);
    } else {
        bool booErroneo = false;
        // A leading W commits the text to the numeric form: "W12" is reported as k439 and is not
        // tried as an administration name. Any other text must be in the loaded list, so
        // CargarAdministraciones has to run before this.
        if (booEmpiezaPorW(p_strNumLiq)) {
            booErroneo = !booNumeroLiquidacionPropio(p_strNumLiq);
        } else if (booExisteAdministracion(p_strNumLiq)) {
            // An entity that files with another administration must bring a zero 322 result here;
            // Currency() is zero.
            if (p_curRdo322 != Currency()) almacenar(m::k441, strSufijo);
        } else {
            booErroneo = true;
        }
        if (booErroneo) almacenar(m::k439, p_strNumLiq + strSufijo);
    }

    // Participation: the dominant entity holds the whole, the others at least half.
    const std::string strParticip = p_curParticip.toString();
    // The dominant entity needs exactly 100. For the others both ends are allowed: 50 and 100
    // pass, 49.999 and 100.001 give k437.
    if (p_booDominante) {
        if (p_curParticip != cur353("100")) almacenar(m::k442, strParticip + strSufijo);
    } else if (p_curParticip < cur353("50") || p_curParticip > cur353("100")) {
        almacenar(m::k437, strParticip + strSufijo);
    }

    // The limit itself passes; the first value reported is 1000000000.00. Negative results are not
    // tested.
    if (p_curRdo322 > cur353("999999999.99")) almacenar(m::k176, ZEG_FOR::strCurrencyVAL_PAN(p_curRdo322, "E") + strSufijo);
    return booCorrecto;
}

bool clsDeclaracion353::booValidaciones353(CollectionPtr& p_colDeclaracion, CollectionPtr& p_colErrores,
                                           bool p_booNuevosPorcentajes)
{
    bool booCorrecto = true;
    kovel::ErrorTrap trap;
    auto paso = [&](auto&& p_f) {
        if (!trap.step("booValidaciones353", p_f)) booCorrecto = false;
    };
    // The condition is worked out before the call, outside the trap; only booHallazgo runs inside
    // it. A condition that holds does not fail the return by itself: booHallazgo must also answer
    // true.
    auto regla = [&](bool p_booCondicion, const m::Mensaje& p_msg) {
        paso([&] {
            if (p_booCondicion && booHallazgo(p_msg, p_colDeclaracion, p_colErrores)) booCorrecto = false;
        });
    };
    // If the reading fails the amount stays zero and the return is already marked as failed, so
    // the later rules still run, on that zero. The text and mark readers below do the same with an
    // empty string and false.
    auto leer = [&](const std::string& p_strPropiedad) {
        Currency c;
        paso([&] { c = curValor(p_colDeclaracion, "DEC_353", p_strPropiedad); });
        return c;
    };
    auto texto = [&](const std::string& p_strObjeto, const std::string& p_strPropiedad) {
        std::string s;
        paso([&] { s = strValor(p_colDeclaracion, p_strObjeto, p_strPropiedad); });
        return s;
    };
    auto marca = [&](const std::string& p_strObjeto, const std::string& p_strPropiedad) {
        bool b = false;
        paso([&] { b = booValor(p_colDeclaracion, p_strObjeto, p_strPropiedad); });
        return b;
    };
    const bool booNuevos = p_booNuevosPorcentajes;
    const Currency cero;
    const Currency curCompensar = leer("COMPENSAR");
    const Currency curDevolver = leer("DEVOLVER");
    const Currency curIngresar = leer("INGRESAR");
    const Currency curDeuda = leer("TOTAL_DEUDA");
    const Currency curResultado = leer("RESULTADO");
    const Currency curIngresadoAntes = leer("INGRESADO_ANTERIOR");
    const Currency curDevueltoAntes = leer("DEVUELTO_ANTERIOR");
    const Currency curParticipDom = leer("PARTICIP_DOM");
    const Currency curRdoDom = leer("RDO_322_DOM");
    // With the newer percentages these three boxes are not read. Held at zero, they cannot count
    // as a payment in the k157 rule.
    const Currency curIntereses = booNuevos ? cero : leer("INTERESES");
    const Currency curRecargo = booNuevos ? cero : leer("RECARGO");
    const Currency curRdoIngresar = booNuevos ? cero : leer("RDO_INGRESAR");
    const bool booSinActividad = marca("DEC_353", "SIN_ACT");
    const bool booComplementaria = marca("DEC_353", "AUT_COMP");
    const bool booRDM = marca("DECLARACION", "RDM");
    const std::string strNIFDom = texto("DEC_353", "NIF_DOM");
    const std::string strNumLiqDom = texto("DEC_353", "NUM_LIQ_DOM");
    const std::string strNIFDeclarante = texto("DECLARANTE", "NIF");
    const std::string strPeriodo = texto("DECLARACION", "PERIODO");
    std::string strReferencia;
    paso([&] { strReferencia = objComun.strReferencia(p_colDeclaracion); });
    double dblCuenta = 0;
    paso([&] { dblCuenta = dblSumaCuentaBancaria(p_colDeclaracion); });

    // The dominant entity, then every dependent one.
    if (text::trim(strNIFDom).empty()) {
        regla(true, m::k432);
    } else if (!booValidarEntidad(strNIFDom, strNumLiqDom, curParticipDom, curRdoDom, strReferencia, p_colErrores, true,
                                  strNIFDeclarante)) {
        booCorrecto = false;
    }
    if (colEntidades.empty()) regla(true, m::k434);
    for (const auto& entidad : colEntidades) {
        std::string strNIF, strNumLiq;
        Currency curParticip, curRdo;
        // All four readings share one step. If PARTICIP fails to convert, it and RDO_322 stay zero
        // and the entity is still checked, which adds k437 for a participation of 0.
        paso([&] {
            strNIF = entidad->strValor("NIF");
            strNumLiq = entidad->strValor("NUM_LIQ");
            curParticip = FCC::curPAN_MEM(entidad->strValor("PARTICIP"), 3);
            curRdo = FCC::curPAN_MEM(entidad->strValor("RDO_322"), 2);
        });
        if (!booValidarEntidad(strNIF, strNumLiq, curParticip, curRdo, strReferencia, p_colErrores, false, ""))
            booCorrecto = false;
    }

    // The result may go one way only: compensate, refund or pay. A refund counts only while there
    // is no total debt. DEVOLVER 100 with TOTAL_DEUDA 20 counts as paying alone, so k157 stays
    // quiet; add COMPENSAR 50 and two ways are marked, which raises it.
    const bool booCompensa = curCompensar != cero;
    const bool booDevuelve = curDevolver != cero && curDeuda == cero;
    bool booIngresa = false;
    for (const Currency& c : {curIngresar, curIntereses, curRecargo, curDeuda, curIngresadoAntes, curDevueltoAntes,
                              curRdoIngresar})
        booIngresa = booIngresa || c != cero;
    regla(int(booCompensa) + int(booDevuelve) + int(booIngresa) >= 2, m::k157);
    // A positive result needs both INGRESAR and TOTAL_DEUDA filled in, unless the return is marked
    // as without activity.
    regla(curResultado > cero && !(curIngresar != cero && curDeuda != cero) && !booSinActividad, m::k154);
    regla(curResultado < cero && (curIngresar > cero || curDeuda > cero) && !booComplementaria, m::k155);
    // The older forms also require RDO_INGRESAR. That box is forced to zero for the newer ones, so
    // using the second rule there would report every payment.
    if (booNuevos) regla(curIngresar > cero && curDeuda == cero, m::k466);
    else regla(curIngresar > cero && (curRdoIngresar == cero || curDeuda == cero), m::k438);
    regla(curIngresadoAntes > curIngresar, m::k444);
    // Amounts paid or refunded earlier make sense only in a return marked AUT_COMP, so each of the
    // two has its own message when the mark is missing.
    regla(curIngresadoAntes != cero && !booComplementaria, m::k430);
    regla(curDevueltoAntes != cero && !booComplementaria, m::k448);
    // A refund is accepted in any period when the RDM mark is set, and otherwise only in period
    // "D", compared without case or outer blanks.
    regla(curDevolver != cero && !booRDM && text::ucaseTrim(strPeriodo) != "D", m::k449);
    // A zero account sum is taken as no bank account given. It matters only when there is a refund
    // and no debt.
    regla(curDevolver != cero && curDeuda == cero && dblCuenta == 0, m::k412);
    return booCorrecto;
}

} // namespace modelos

// Model 310's own rules: the activity headings of the simplified regime with
// their modules and corrector indexes, the agricultural activities, the
// total payment on account, the leasing activity of the general regime and
// the result; and its no-activity boxes.
//
// Besides checking, the heading procedure writes the normalised heading
// codes back into the return and fills the seasonal marks of OTROS; these
// stay in the return even when it fails.
#include "print-module/modelos/cls_declaracion310.h"

#include "print-module/core/principal.h"

#include "common/fcc.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/text.h"
#include "platform/value.h"
#include "vat/headings/control_epigrafes.h"
#include "print-support/gmi/gestor_mensajes.h"

#include <cmath>

namespace modelos {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::Value;
namespace m = mensajes;
namespace text = kovel::text;

namespace {

Currency cur(const char* p_str) { return *Currency::parse(p_str); }

// The numeric value a code text begins with (blanks ignored), rounded to a
// whole number: 0 means the row has no heading.
bool booSinEpigrafe(const std::string& p_strCodigo)
{
    std::string sinBlancos;
    for (char c : p_strCodigo)
        if (c != ' ' && c != '\t') sinBlancos += c;
    // "150 100" counts as 150100, while "000000" rounds to zero and leaves the row without a
    // heading.
    return std::nearbyint(kovel::leadingNumber(sinBlancos)) == 0;
}

// True for 999900 and any other code with this beginning; the search looks at position 0 only.
bool booEmpiezaPor9999(const std::string& p_strCodigo) { return p_strCodigo.rfind("9999", 0) == 0; }

CollectionPtr colNoNula(CollectionPtr p_col) { return p_col ? p_col : Collection::create(); }

} // namespace

// Gathers the boxes that matter for a return without activity, amounts in one list and activity
// names in the other, and leaves the check to the rule shared by the models. CUOTA_COMPENSAR is
// passed by itself and not in the list.
bool clsDeclaracion310::booValidarSinActividad(CollectionPtr& p_colValores, CollectionPtr& p_colErrores, bool)
{
    CollectionPtr colImportes = Collection::create();
    CollectionPtr colTextos = Collection::create();
    for (int n = 1; n <= 6; ++n)
        tormik::Principal::AgregarColeccionSinActividad(colImportes, "DEC_310", "INGR_EPI_" + std::to_string(n));
    for (int i = 1; i <= 3; ++i)
        tormik::Principal::AgregarColeccionSinActividad(colImportes, "DEC_310", "INGR_ACT_" + std::to_string(i));
    for (const char* caja : {"TOT_INGR_CTA", "ADQ_INTR_BIENES", "TRANS_ACT_FIJOS", "IVA_DEV_SUJ_PAS", "TOT_IVA_DEV_SIMP",
                             "IVA_DEDUCIBLE", "RES_REG_SIMPL", "CUOTA_IVA_DEV", "CUOTA_IVA_DEDU", "CUOTA_RES_REG_GEN",
                             "RES_INGRESAR", "ENTREGAS_INTRA"})
        tormik::Principal::AgregarColeccionSinActividad(colImportes, "DEC_310", caja);
    for (int i = 1; i <= 3; ++i)
        tormik::Principal::AgregarColeccionSinActividad(colTextos, "DECLARACION", "ACTIVIDAD_" + std::to_string(i));
    return objComun.booValidarSinActividad(p_colValores, p_colErrores, m_lngNumeroDeclaracionProceso, "DEC_310",
                                           colImportes, colTextos, "CUOTA_COMPENSAR") == true;
}

bool clsDeclaracion310::booValidarReglasModelo(CollectionPtr& p_colValores, CollectionPtr& p_colErrores,
                                               bool p_booNuevosPorcentajes)
{
    bool booCorrecto = true;
    // &= evaluates its right side even when the result is already false, so each procedure runs
    // and one pass reports the findings of all five. With && the first failure would hide the
    // rest.
    booCorrecto &= booValidarActividadesRegimenSimplificado(p_colValores, p_colErrores, p_booNuevosPorcentajes);
    booCorrecto &= booValidarActividadesAgricolas(p_colValores, p_colErrores);
    booCorrecto &= booValidarTotalIngresoCuenta(p_colValores, p_colErrores);
    booCorrecto &= booValidarIVADevengadoArrendamiento(p_colValores, p_colErrores, p_booNuevosPorcentajes);
    booCorrecto &= booValidarResultadoCompensarIngresar(p_colValores, p_colErrores, p_booNuevosPorcentajes);
    return booCorrecto;
}

// Checks rows 1 to 5, which have modules, and then row 6, which has none. Accepted headings are
// collected on the way, because the place of "9999" and the repeated headings are judged against
// the rows before. The failure flag belongs to the whole procedure: once set, later rows get only
// their first checks.
bool clsDeclaracion310::booValidarActividadesRegimenSimplificado(CollectionPtr& p_colDeclaracion,
                                                                 CollectionPtr& p_colErrores, bool)
{
    const char* titulo = "Validar Actividades en Régimen Simplificado";
    bool booFallo = false;
    kovel::ErrorTrap trap;
    // Runs one step under the trap. A step that fails marks the procedure as failed but does not
    // stop it, and the variable it was to fill keeps its initial value.
    auto paso = [&](auto&& p_f) {
        if (!trap.step(titulo, p_f)) booFallo = true;
    };
    // A rule that fires stores its finding; a serious one sets the flag.
    auto hallazgo = [&](const m::Mensaje& p_msg, const std::string& p_strTexto) {
        // Findings of other kinds are stored without setting the flag, so the checks that depend
        // on it go on after a warning.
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
    CollectionPtr colEpigrafes = Collection::create();
    CollectionPtr colIndices = Collection::create();
    CollectionPtr colEspeciales, colTemporada;
    paso([&] { colEspeciales = colNoNula(catalogo->colListaEP_SimpEspecialesSubepigrafes()); });
    paso([&] { colTemporada = colNoNula(catalogo->colEpigrafesTemporada310()); });
    // colNoNula covers a catalogue that returns null; this covers a step that failed before
    // assigning anything.
    if (!colEspeciales) colEspeciales = Collection::create();
    if (!colTemporada) colTemporada = Collection::create();
    auto descripcion = [&](const std::string& p_strPropiedad) {
        return objGestorObjetos->strDescripcion("DEC_310", p_strPropiedad, tormik::Principal::strIdioma);
    };
    // Shared by the five rows, so that the seasonal text is written once, after the loop.
    bool booTemporada = false;

    for (int n = 1; n <= 5; ++n) {
        const std::string s = std::to_string(n);
        std::string strCodigo;
        Currency curModulo[6], curIndice, curPorcentaje, curIngresos;
        paso([&] { strCodigo = text::trim(strValor(p_colDeclaracion, "DEC_310", "EPIGRAFE_" + s)); });
        for (int k = 0; k < 6; ++k)
            paso([&] {
                curModulo[k] = curValor(p_colDeclaracion, "DEC_310", "MODULO_" + std::to_string(k + 1) + "_" + s);
            });
        paso([&] { curIndice = curValor(p_colDeclaracion, "DEC_310", "IND_CORR_" + s); });
        paso([&] { curPorcentaje = curValor(p_colDeclaracion, "DEC_310", "PORCEN_EPI_" + s); });
        paso([&] { curIngresos = curValor(p_colDeclaracion, "DEC_310", "INGR_EPI_" + s); });

        // The row's checks are in a lambda so that return leaves only them. The seasonal mark
        // after it is then set for empty and rejected rows too.
        [&] {
            if (booSinEpigrafe(strCodigo)) {
                // A row without a heading must be blank: one module, index, percentage or income
                // other than zero is enough for k095, which names the box by its description.
                bool booImportes = curIndice != cero || curPorcentaje != cero || curIngresos != cero;
                for (const Currency& c : curModulo) booImportes = booImportes || c != cero;
                if (booImportes) hallazgo(m::k095, descripcion("EPIGRAFE_" + s));
                return;
            }
            // The check works on a copy, so a rejected code appears in the message as it was
            // declared.
            std::string strNormal = strCodigo;
            if (!tormik::Principal::booEpigrafeNumerico(strNormal, true)) {
                hallazgo(m::k029, strCodigo);
            } else {
                strCodigo = strNormal;
                // The normalised code goes back into the return, so the steps that read the return
                // after this see the same code as the checks here.
                paso([&] { objGestorObjetos->AsignarValor("DEC_310", "EPIGRAFE_" + s, Value(strCodigo),
                                                          p_colDeclaracion->collection("DEC_310")); });
            }
            // The flag may come from an earlier row. After a serious finding in row 1, rows 2 to 5
            // are still tested for stray amounts and for a numeric code, but not against the
            // catalogue or each other.
            if (booFallo) return;
            // The code without its first digit, the form used to compare headings with one
            // another: 150100 becomes 50100.
            const std::string strSubcodigo = strCodigo.substr(1);
            const bool boo9999 = booEmpiezaPor9999(strCodigo);
            // "9999" (the rest of the activities) only as the fifth accepted heading.
            if (boo9999 && colEpigrafes->count() != 4) {
                // What counts is the number of accepted headings, not the row. With 999900 in row
                // 3 after two accepted headings the count is 2, so k707 is stored and the row is
                // not checked further.
                hallazgo(m::k707, strCodigo);
                return;
            }
            // A subheading code such as 1506001 has seven characters and falls here; these rows
            // take the six-character heading.
            if (strCodigo.size() > 6) hallazgo(m::k127, strCodigo);
            if (!booFallo) {
                bool booDefinido = false;
                // The definition depends on year and period as well as on the code, so a heading
                // can be valid in one quarter and give k029 in another.
                paso([&] { booDefinido = catalogo->booValidacionMI_EpiSimNoAgricola("310", lngEjercicio, strCodigo,
                                                                                    strPeriodo); });
                if (!booDefinido) hallazgo(m::k029, strCodigo);
            }
            // Row 1 may leave its first module at zero; the rows after it may not.
            if (curModulo[0] == cero && n != 1) hallazgo(m::k054, "");
            if (!tormik::Principal::booImporteEnRango(curModulo[0], cero, cur("15"))) hallazgo(m::k056, strCodigo);
            // A module in use requires an income. Index and percentage are required too, except
            // for "9999": it gets this far only as the fifth accepted heading, and that row has
            // neither.
            if (curModulo[0] != cero) {
                if (curIngresos == cero) hallazgo(m::k102, strCodigo);
                if (!(boo9999 && colEpigrafes->count() == 4)) {
                    if (curIndice == cero || curPorcentaje == cero) hallazgo(m::k055, strCodigo);
                    if (!booIndiceValido(curIndice)) hallazgo(m::k058, strCodigo);
                }
            }
            // Compares the heading and its index with those accepted so far. It has to run before
            // the row is added, or the heading would be found as a repetition of itself.
            if (!tormik::Principal::booEpigrafeCorrecto(strSubcodigo, curIndice, colEpigrafes, colIndices,
                                                        colEspeciales, colTemporada)) {
                hallazgo(m::k057, strCodigo);
            } else {
                // Both lists must grow together: position i of one holds the index of the heading
                // at position i of the other. Each heading is wrapped in a collection of its own,
                // with the code as its single element.
                paso([&] {
                    CollectionPtr colEntrada = Collection::create();
                    colEntrada->add(Value(strSubcodigo));
                    colEpigrafes->add(colEntrada);
                    colIndices->add(Value(curIndice));
                });
            }
        }();

        // Seasonal mark, whatever the row gave.
        paso([&] { MarcarTemporada(p_colDeclaracion, s, booTemporada); });
    }
    // Written after the loop because the text is needed once, when at least one row was seasonal.
    if (booTemporada) paso([&] { AsignarTextoTemporada(p_colDeclaracion); });

    // Row 6: the rest of the activities or one more heading, without modules.
    std::string strCodigo;
    Currency curTrimestre, curPorcentaje, curIngresos;
    paso([&] { strCodigo = text::trim(strValor(p_colDeclaracion, "DEC_310", "EPIGRAFE_6")); });
    paso([&] { curTrimestre = curValor(p_colDeclaracion, "DEC_310", "IMP_TRIM_COM"); });
    paso([&] { curPorcentaje = curValor(p_colDeclaracion, "DEC_310", "PORCEN_EPI_6"); });
    paso([&] { curIngresos = curValor(p_colDeclaracion, "DEC_310", "INGR_EPI_6"); });
    if (booSinEpigrafe(strCodigo)) {
        // Row 6 is optional. An empty one ends the procedure here with the verdict of the rows
        // before, after the same stray-amount check.
        if (curTrimestre != cero || curPorcentaje != cero || curIngresos != cero)
            hallazgo(m::k095, descripcion("EPIGRAFE_6"));
        return !booFallo;
    }
    std::string strNormal = strCodigo;
    if (!tormik::Principal::booEpigrafeNumerico(strNormal, true)) {
        hallazgo(m::k029, strCodigo);
    } else {
        strCodigo = strNormal;
        paso([&] { objGestorObjetos->AsignarValor("DEC_310", "EPIGRAFE_6", Value(strCodigo),
                                                  p_colDeclaracion->collection("DEC_310")); });
    }
    // As in the loop, a serious finding so far, here or in rows 1 to 5, skips the catalogue.
    if (!booFallo) {
        bool booDefinido = false;
        paso([&] { booDefinido = catalogo->booValidacionMI_EpiSimNoAgricola("310", lngEjercicio, strCodigo, strPeriodo); });
        if (!booDefinido) hallazgo(m::k029, strCodigo);
    }
    if (!booFallo) {
        if (booEmpiezaPor9999(strCodigo)) {
            // For "9999" this row takes an income and nothing else: an income of 500 passes, but
            // 500 with a percentage of 10 gives k708. Any other heading needs at least one of the
            // three amounts, or k060 is stored.
            if (!(curTrimestre == cero && curPorcentaje == cero && curIngresos != cero)) hallazgo(m::k708, "");
        } else if (curTrimestre == cero && curPorcentaje == cero && curIngresos == cero) {
            hallazgo(m::k060, strCodigo);
        }
    }
    return !booFallo;
}

// Checks the three agricultural rows, which are identified by a name and not by a heading code.
// Findings here are serious whatever their kind says, so grave sets the flag without looking at
// it.
bool clsDeclaracion310::booValidarActividadesAgricolas(CollectionPtr& p_colDeclaracion, CollectionPtr& p_colErrores)
{
    const char* titulo = "Validar Actividades agrícolas, ganaderas y forestales";
    bool booFallo = false;
    kovel::ErrorTrap trap;
    auto paso = [&](auto&& p_f) {
        if (!trap.step(titulo, p_f)) booFallo = true;
    };
    auto grave = [&](const m::Mensaje& p_msg) {
        paso([&] {
            Almacenar(p_msg, p_colDeclaracion, p_colErrores);
            booFallo = true;
        });
    };
    const Currency cero;
    int intAceptadas = 0;
    for (int i = 1; i <= 3; ++i) {
        const std::string s = std::to_string(i);
        std::string strNombre;
        Currency curTrimestre, curIndice, curPorcentaje, curIngresos;
        paso([&] { strNombre = text::trim(strValor(p_colDeclaracion, "DECLARACION", "ACTIVIDAD_" + s)); });
        paso([&] { curTrimestre = curValor(p_colDeclaracion, "DEC_310", "INGR_TRIM_" + s); });
        paso([&] { curIndice = curValor(p_colDeclaracion, "DEC_310", "IND_CUOTA_" + s); });
        paso([&] { curPorcentaje = curValor(p_colDeclaracion, "DEC_310", "PORCEN_ACT_" + s); });
        paso([&] { curIngresos = curValor(p_colDeclaracion, "DEC_310", "INGR_ACT_" + s); });
        if (strNombre.empty()) {
            if (curTrimestre != cero || curIndice != cero || curPorcentaje != cero || curIngresos != cero)
                grave(m::k062);
        } else if (text::ucase(strNombre) == "VARIAS") {
            // Several activities: only after two accepted rows, with only an income.
            if (intAceptadas != 2) grave(m::k710);
            else if (!(curTrimestre == cero && curIndice == cero && curPorcentaje == cero && curIngresos != cero))
                grave(m::k709);
        }
        // Goes up once per row while nothing has failed, so it can be 2 only on reaching row 3.
        // "VARIAS" is therefore accepted in the third row alone.
        if (!booFallo) ++intAceptadas;
    }
    return !booFallo;
}

// Compares the total paid on account and the total VAT due with the boxes they are made of. It
// looks at zeros and signs only and adds nothing up, so a wrong sum is not detected here.
bool clsDeclaracion310::booValidarTotalIngresoCuenta(CollectionPtr& p_colDeclaracion, CollectionPtr& p_colErrores)
{
    bool booFallo = false;
    kovel::ErrorTrap trap;
    auto paso = [&](auto&& p_f) {
        if (!trap.step("Validar Total Ingreso a Cuenta", p_f)) booFallo = true;
    };
    // booHallazgo stores the finding and its result decides whether the procedure fails.
    auto regla = [&](bool p_booCondicion, const m::Mensaje& p_msg) {
        paso([&] {
            if (p_booCondicion && booHallazgo(p_msg, p_colDeclaracion, p_colErrores)) booFallo = true;
        });
    };
    // A failed read gives zero and fails the procedure, while the rules below still run.
    auto leer = [&](const std::string& p_strPropiedad) {
        Currency c;
        paso([&] { c = curValor(p_colDeclaracion, "DEC_310", p_strPropiedad); });
        return c;
    };
    const Currency cero;
    const Currency curTotalCuenta = leer("TOT_INGR_CTA");
    bool booIngresos = false;
    // The read stands to the left of || on purpose: with booIngresos first, the boxes after the
    // first income would not be read and a failure in them would go unnoticed.
    for (int n = 1; n <= 6; ++n) booIngresos = leer("INGR_EPI_" + std::to_string(n)) != cero || booIngresos;
    for (int i = 1; i <= 3; ++i) booIngresos = leer("INGR_ACT_" + std::to_string(i)) != cero || booIngresos;
    const Currency curTotalIVA = leer("TOT_IVA_DEV_SIMP");
    const Currency componentes[4] = {curTotalCuenta, leer("ADQ_INTR_BIENES"), leer("TRANS_ACT_FIJOS"),
                                     leer("IVA_DEV_SUJ_PAS")};
    const Currency curDeuda = leer("TOTAL_DEUDA");
    const Currency curCompensar = leer("RES_COMPENSAR");
    const Currency curIngresar = leer("RES_INGRESAR");
    // A component at zero makes both "all negative" and "all positive" false. A total of 40 with
    // components -40, 0, 0 and 0 therefore does not raise k066; it takes four negative ones.
    bool booAlgunComponente = false, booTodosNegativos = true, booTodosPositivos = true;
    for (const Currency& c : componentes) {
        booAlgunComponente = booAlgunComponente || c != cero;
        booTodosNegativos = booTodosNegativos && c < cero;
        booTodosPositivos = booTodosPositivos && c > cero;
    }
    // With an income of 1000 in a row and nothing in the total, k063 fires; with the total filled,
    // it does not.
    regla(curTotalCuenta == cero && booIngresos, m::k063);
    regla(curTotalIVA == cero && booAlgunComponente, m::k064);
    regla(curTotalIVA != cero && !booAlgunComponente, m::k065);
    regla(curTotalIVA > cero && booTodosNegativos, m::k066);
    regla(curTotalIVA < cero && booTodosPositivos, m::k066);
    // An amount to pay needs a debt, and an amount to offset must not have one.
    regla(curIngresar != cero && curDeuda == cero, m::k079);
    regla(curCompensar != cero && curDeuda != cero, m::k100);
    return !booFallo;
}

// The rate implied by base and amount due, rounded to two decimals, must lie from 3.9 to 18.1,
// both included. Base 1000 with 180 gives 18.00 and passes; with 182 it gives 18.20 and fails. The
// base must not be zero, which the caller makes sure of.
bool clsDeclaracion310::booTipoDentroMargen(Currency p_curBase, Currency p_curCuota)
{
    // Signs are dropped because opposite signs have a rule of their own.
    const double dblBase = std::fabs(p_curBase.toDouble());
    const double dblCuota = std::fabs(p_curCuota.toDouble());
    const auto tipo = Currency::fromDouble(dblCuota / dblBase * 100);
    // A quotient that does not fit a Currency counts as outside the margin.
    if (!tipo) return false;
    const Currency curTipo = FCC::curRedondear(*tipo, 2);
    return curTipo >= cur("3.9") && curTipo <= cur("18.1");
}

bool clsDeclaracion310::booValidarIVADevengadoArrendamiento(CollectionPtr& p_colDeclaracion,
                                                            CollectionPtr& p_colErrores, bool p_booNuevosPorcentajes)
{
    bool booFallo = false;
    kovel::ErrorTrap trap;
    auto paso = [&](auto&& p_f) {
        if (!trap.step("Validar IVA Devengado Arrendamiento Bienes Inmuebles", p_f)) booFallo = true;
    };
    auto regla = [&](bool p_booCondicion, const m::Mensaje& p_msg) {
        paso([&] {
            if (p_booCondicion && booHallazgo(p_msg, p_colDeclaracion, p_colErrores)) booFallo = true;
        });
    };
    auto leer = [&](const std::string& p_strPropiedad) {
        Currency c;
        paso([&] { c = curValor(p_colDeclaracion, "DEC_310", p_strPropiedad); });
        return c;
    };
    const bool booNuevos = p_booNuevosPorcentajes;
    const Currency cero;
    const Currency curBase = leer("BASE_IMP");
    // The newer form has no rate box, so it is not read there and the margin check below takes its
    // place.
    const Currency curTipo = booNuevos ? cero : leer("TIPO");
    const Currency curDevengado = leer("CUOTA_IVA_DEV");
    const Currency curDeducible = leer("CUOTA_IVA_DEDU");
    const Currency curResultado = leer("CUOTA_RES_REG_GEN");
    const bool booSignosOpuestos = (curBase > cero && curDevengado < cero) || (curBase < cero && curDevengado > cero);
    // Fires when exactly one of the two is zero: a base without an amount due, or the reverse.
    regla((curBase == cero) != (curDevengado == cero), m::k220);
    // Both forms have the rule, each with its own message. Base 1000 with -180 gives k070 on the
    // older form and k069 on the newer.
    regla(booSignosOpuestos, booNuevos ? m::k069 : m::k070);
    if (!booNuevos) regla(curTipo == cero && (curBase != cero || curDevengado != cero), m::k071);
    // The two k073 rules exclude each other, one needing a result and the other none, so the
    // finding is stored at most once.
    regla(curResultado != cero && curDeducible == cero && curDevengado == cero, m::k073);
    regla(curResultado == cero && (curDeducible != cero || curDevengado != cero), m::k073);
    // The effective rate of the newer forms, which carry no rate box. Its
    // finding is serious, so it fails the procedure like every other one.
    if (booNuevos && curBase != cero && curDevengado != cero) {
        // Starts as true so that a failure inside the calculation is reported as such and does not
        // add k459 as well.
        bool booDentro = true;
        paso([&] { booDentro = booTipoDentroMargen(curBase, curDevengado); });
        regla(!booDentro, m::k459);
    }
    return !booFallo;
}

// Checks that the final result agrees with the partial results, that it goes either to offset or
// to pay, and that an amount to pay comes with the boxes the form version requires.
bool clsDeclaracion310::booValidarResultadoCompensarIngresar(CollectionPtr& p_colDeclaracion,
                                                             CollectionPtr& p_colErrores, bool p_booNuevosPorcentajes)
{
    bool booFallo = false;
    kovel::ErrorTrap trap;
    auto paso = [&](auto&& p_f) {
        if (!trap.step("Validar Resultado a Compensar o Ingresar", p_f)) booFallo = true;
    };
    auto regla = [&](bool p_booCondicion, const m::Mensaje& p_msg) {
        paso([&] {
            if (p_booCondicion && booHallazgo(p_msg, p_colDeclaracion, p_colErrores)) booFallo = true;
        });
    };
    auto leer = [&](const std::string& p_strPropiedad) {
        Currency c;
        paso([&] { c = curValor(p_colDeclaracion, "DEC_310", p_strPropiedad); });
        return c;
    };
    const bool booNuevos = p_booNuevosPorcentajes;
    const Currency cero;
    const Currency curTotalIVA = leer("TOT_IVA_DEV_SIMP");
    const Currency curDeuda = leer("TOTAL_DEUDA");
    const Currency curCompensar = leer("RES_COMPENSAR");
    const Currency curIngresar = leer("RES_INGRESAR");
    const Currency curResultadoGeneral = leer("CUOTA_RES_REG_GEN");
    const Currency curResultado = leer("RESULTADO");
    const Currency curSimplificado = leer("RES_REG_SIMPL");
    const Currency curCuotaCompensar = leer("CUOTA_COMPENSAR");
    const Currency curDeducible = leer("IVA_DEDUCIBLE");
    const Currency curIngresadoAntes = leer("AC_ING_ANT");
    // Read only on the older form, the one whose last rule needs it.
    const Currency curResultadoIngresar = booNuevos ? cero : leer("AC_RES_ING");
    bool booSinActividad = false, booComplementaria = false;
    paso([&] { booSinActividad = booValor(p_colDeclaracion, "DEC_310", "SIN_ACT"); });
    paso([&] { booComplementaria = booValor(p_colDeclaracion, "DEC_310", "AUT_COMP"); });

    const bool booAmbosCero = curCompensar == cero && curIngresar == cero;
    // These two rules mirror each other: a simplified result needs a total due or a deductible
    // amount behind it, and either of those needs a result.
    regla(curSimplificado == cero && (curTotalIVA != cero || curDeducible != cero), m::k068);
    regla(curSimplificado != cero && curTotalIVA == cero && curDeducible == cero, m::k067);
    regla(curCompensar != cero && curIngresar != cero, m::k157);
    regla(booAmbosCero && (curSimplificado != cero || curResultadoGeneral != cero || curCuotaCompensar != cero),
          m::k075);
    // Narrower than k075: it covers the return whose only amount is the one to offset from before,
    // without the no-activity mark. Such a return gets both findings.
    regla(booAmbosCero && !booSinActividad && curSimplificado == cero && curResultadoGeneral == cero &&
              curCuotaCompensar != cero,
          m::k076);
    regla(curResultado < cero && (curIngresar > cero || curDeuda > cero), m::k155);
    // An amount paid earlier makes sense only on a complementary return.
    regla(curIngresadoAntes != cero && !booComplementaria, booNuevos ? m::k461 : m::k408);
    // Equal amounts pass: 40 paid before against 40 to pay is accepted, 50 against 40 is not.
    regla(curIngresadoAntes > curIngresar, booNuevos ? m::k462 : m::k428);
    // The older form requires both the result to pay and the debt next to an amount to pay, the
    // newer one only the debt.
    if (booNuevos) regla(curIngresar > cero && curDeuda == cero, m::k405);
    else regla(curIngresar > cero && (curResultadoIngresar == cero || curDeuda == cero), m::k409);
    return !booFallo;
}

} // namespace modelos

// The validations of the general-regime screens inside the whole-return
// chain: a 390 with a finding on every screen collects them in the chain's
// order; and on returns filled at random every screen keeps the invariant
// (False exactly when a serious error was recorded) without a box.
#include "pantallas_prueba.h"

#include "vat/validaciones_libros.h"
#include "vat/validaciones_regimen_general.h"

#include <random>

using namespace pantallas_prueba;
using namespace ValidacionesIVA;

namespace {

// Exercises the validators from two sides: through the engine's whole-return run, and by calling
// each screen's validator directly. The first test writes a 390 with chosen boxes, lets the engine
// fill `lista`, and reads the findings back through `errores()` to compare their order. The second
// builds random 303, 322 and 390 returns and passes each to the screens that apply to its model,
// with a new list before every call, so that a screen's return value is compared with its own
// findings alone. Both tests also require that no message box was shown.
class CadenaValidaciones : public Pantalla {};

// The boxes are picked so that each step has something to report. For instance, the two
// percentages written, 50 and 40, add up to 90, and the finding expected of that step is on
// `POR_TOT`; the volumes 500 and 400 do agree with their total of 900.
TEST_F(CadenaValidaciones, A390CollectsTheFindingsOfEveryStepInTheChainsOrder)
{
    auto datos = declaracion("390");
    motor_prueba::poner(datos, {dc("EJERCICIO", "2010"), dc("PERIODO", "1"),        // period
                                d390("AI_BI", "1000"),                              // deductible, accrued
                                d390("POR_RES", "50"), d390("POR_NORV", "40"),      // other data
                                d390("VOL_OPER_TC", "500"), d390("VOL_OPER_NV", "400"), d390("VOL_OPER_TT", "900"),
                                dc("ST_GRUPO", "S"), d390("RG_BI16", "1000"),       // result
                                d390("PR_GNAL", "S"), d390("POR_PRORR", "50"),      // additional information
                                d390("OE_RE_AGR", "5000"), dt("NIF", "A58818501")}); // special operations
    motor->ActualizarCalculos_MEM(datos, lista, "", Collection::create(), false);
    const auto e = errores();
    // Each entry joins the message number and the place it points at. The number is needed as well
    // as the place: `DEC_390.$GENERAL` occurs twice, and only 99 and 56 tell the two steps apart.
    const std::vector<std::string> pasos{"17 DECLARACION.PERIODO", "22 DEC_390.$AVISO", "176 DEC_390.AI_BI/AI_CT",
                                         "20 DEC_390.POR_TOT",     "161 DEC_390.RES",   "99 DEC_390.$GENERAL",
                                         "52 DEC_390.OE_RE_AGR",   "56 DEC_390.$GENERAL"};
    // Index of the first finding not yet passed; it only moves forward, which is what turns the
    // search into an order check.
    std::size_t desde = 0;
    for (const auto& paso : pasos) {
        // Other findings may stand between two expected ones, but a step recorded before its
        // predecessor is not found, because the search starts after the last match.
        auto it = std::find(e.begin() + static_cast<std::ptrdiff_t>(desde), e.end(), paso);
        // Must stop the test: going on with `it` at the end would set `desde` one past the size,
        // and the next search would start beyond the vector.
        ASSERT_NE(it, e.end()) << paso << " missing or out of order in " << ::testing::PrintToString(e);
        // A match at index 3 makes the next search start at 4, so one finding cannot serve two
        // steps.
        desde = static_cast<std::size_t>(it - e.begin()) + 1;
    }
    EXPECT_EQ(tomarCajas(), std::vector<std::string>{});
}

// Fills every amount at random (sparse or dense, either sign), and every
// mark from the values that tell the rules apart.
void rellenarAlAzarCadenaValidaciones(const CollectionPtr& datos, std::mt19937& azar)
{
    std::uniform_int_distribution<int> dado(0, 9);
    // Drawn in cents, from -2,000.00 to 20,000.00, so about one amount in eleven is negative.
    std::uniform_int_distribution<std::int64_t> centimos(-200000, 2000000);
    // One density for the whole return: a Currency box is overwritten with probability 10, 40 or
    // 80 %. Of the ten faces, four (0, 3, 6, 9) pick the first and three each of the others.
    const int densidad = std::array<int, 3>{1, 4, 8}[dado(azar) % 3];
    for (const auto& objeto : *datos) {
        auto inst = objeto.value.objectAs<Collection>();
        for (const auto& p : *inst) {
            // The type test comes first, so text and numeric marks neither change nor use up a
            // draw.
            if (p.value.asCurrency() && dado(azar) < densidad)
                inst->item(p.key) = kovel::Value(kovel::Currency::fromRaw(centimos(azar) * 100));
        }
    }
    auto elegir = [&](std::initializer_list<const char*> valores) {
        auto it = valores.begin();
        // The distribution includes both ends, hence `size() - 1`; the list of values must not be
        // empty.
        std::advance(it, std::uniform_int_distribution<std::size_t>(0, valores.size() - 1)(azar));
        return std::string(*it);
    };
    const std::string o = "DEC_" + motor_prueba::leer(datos, "DECLARACION", "MODELO");
    // Braced lists are evaluated from left to right, so the draws fall in the written order;
    // moving or adding an entry changes all returns generated after it.
    motor_prueba::poner(datos, {{"DECLARANTE", "REG_ESPECIAL", elegir({"S", "N"})},
                                {"DECLARANTE", "NIF", elegir({"12345678Z", "A58818501", ""})},
                                {"DECLARANTE", "CODENT", elegir({"", "2095"})},
                                {"DECLARACION", "RDM", elegir({"S", "N"})},
                                {"DECLARACION", "ST_GRUPO", elegir({"S", "N"})},
                                {o, "PR_GNAL", elegir({"S", "N"})},
                                {o, "PR_ESP", elegir({"S", "N"})},
                                {o, "SIN_ACT", elegir({"X", ""})}});
    if (o != "DEC_322")
        motor_prueba::poner(datos, {{o, "AUT_COMP", elegir({"S", "N"})}, {o, "TIPO_RES", elegir({"", "C", "D"})}});
}

TEST_F(CadenaValidaciones, EveryScreenKeepsTheInvariantOnRandomReturns)
{
    // The fixed seed repeats the same sequence on each run, so a failing round can be run again.
    // The generator is shared by all returns and is not reseeded between them.
    std::mt19937 azar(20101);
    using Validar = std::function<bool(const CollectionPtr&, const std::string&)>;
    // The lambdas give validators with different parameters one signature. They read `lista` when
    // called, not when the table is built, so they see the list that `nuevaLista()` has just put
    // in place.
    const std::vector<std::pair<const char*, Validar>> pantallas{
        {"F_DEVEN", [&](const CollectionPtr& d, const std::string&) { return Validar_F_DEVEN(d, lista); }},
        {"F_DEVENGADO", [&](const CollectionPtr& d, const std::string&) { return Validar_F_DEVENGADO(d, lista); }},
        {"F_DEDU", [&](const CollectionPtr& d, const std::string&) { return Validar_F_DEDU(d, lista, true); }},
        {"F303_OTROS_DATOS",
         [&](const CollectionPtr& d, const std::string&) { return booValidar_F303_OTROS_DATOS(d, lista); }},
        {"F_INFA",
         [&](const CollectionPtr& d, const std::string& m) {
             return booValidar_F_INFA(d, lista, "DEC_" + m, Collection::create());
         }},
        {"F_INF_ADIC",
         [&](const CollectionPtr& d, const std::string& m) {
             return booValidar_F_INF_ADIC(d, lista, "DEC_" + m, Collection::create());
         }},
    };
    for (int vuelta = 0; vuelta < 40; ++vuelta) {
        for (const char* modelo : {"303", "322", "390"}) {
            auto datos = declaracion(modelo);
            rellenarAlAzarCadenaValidaciones(datos, azar);
            // A copy for each return, so that the screens added for one model do not pile up or
            // reach another: 303 runs seven screens, 322 six and 390 ten.
            std::vector<std::pair<const char*, Validar>> todas = pantallas;
            if (std::string(modelo) == "303")
                todas.push_back({"F303_RESUL", [&](const CollectionPtr& d, const std::string&) {
                                     // Even rounds pass true and odd rounds false, twenty of each.
                                     return Validar_F303_RESUL(d, lista, vuelta % 2 == 0);
                                 }});
            if (std::string(modelo) == "390") {
                todas.push_back({"F390_RESUL",
                                 [&](const CollectionPtr& d, const std::string&) { return Validar_F390_RESUL(d, lista); }});
                todas.push_back({"F390_OTROS_DATOS", [&](const CollectionPtr& d, const std::string&) {
                                     return booValidar_F390_OTROS_DATOS(d, lista);
                                 }});
                todas.push_back({"F390_OPER_ESP", [&](const CollectionPtr& d, const std::string&) {
                                     return Validar_F390_OPER_ESP(d, lista);
                                 }});
                todas.push_back({"F_LIBFAC",
                                 [&](const CollectionPtr& d, const std::string&) { return Validar_F_LIBFAC(d, lista); }});
            }
            for (const auto& [nombre, validar] : todas) {
                // Model, screen and round identify the failing return, given the fixed seed.
                SCOPED_TRACE(std::string(modelo) + " " + nombre + " round " + std::to_string(vuelta));
                // Without a new list, an error recorded by the previous screen would still be
                // there when this one returns True, and the invariant would seem broken.
                nuevaLista();
                comprobarInvariante(validar(datos, modelo));
                ASSERT_EQ(tomarCajas(), std::vector<std::string>{});
            }
        }
    }
}

} // namespace

// The main-activity checks over a fixture catalogue (datos_actividad.sql):
// which main activities are simplified headings, the first activity row of
// models 310 and 391 against the main activity, the only-activity question
// and the module-row lookup.
#include "validacion_prueba.h"

#include "vat/actividad_principal.h"

using namespace validacion_prueba;
using namespace ValidacionesIVA;

namespace {

// The main activity is a section plus a heading. Module rows are matched against both joined, so
// "1" and "50110" pair with EPIGRAFE_1 "150110", while agricultural rows hold the heading alone,
// as in EPI_ACT_1 "06910".
Casillas principal(const char* seccion, const char* epigrafe)
{
    return {{"DECLARANTE", "ACT_CL", seccion}, {"DECLARANTE", "ACT_EPI", epigrafe}};
}

// The first list is a copy, so one base such as the agricultural main activity can be extended
// differently in many cases.
Casillas mas(Casillas a, const Casillas& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One call of a first-activity check: the boxes to fill, the two row flags in the order the check
// takes them (non-agricultural first), and the expected answer, errors and message box titles.
struct CasoPrimera {
    const char* nombre;
    Casillas entrada;
    bool filaNoAgricola;
    bool filaAgricola;
    bool resultado;
    std::vector<std::string> errores;
    // Empty by default, so a case that names no title also asserts that no message box was shown.
    std::vector<std::string> titulosCajas = {};
};

class ActividadPrincipal : public Validacion {
protected:
    ActividadPrincipal() : Validacion(baseActividad) {}

    // Runs each case on a fresh return and a fresh error list, so neither boxes nor errors carry
    // over. Any model other than "310" is sent to the 391 check.
    void probar(const std::string& modelo, const std::vector<CasoPrimera>& casos)
    {
        for (const auto& c : casos) {
            SCOPED_TRACE(modelo + ": " + c.nombre);
            nuevaLista();
            auto datos = nueva(modelo);
            motor_prueba::poner(datos, c.entrada);
            const bool resultado = modelo == "310"
                                       ? booValidarPrimeraActSimp310(datos, lista, c.filaNoAgricola, c.filaAgricola)
                                       : booValidarPrimeraActSimp391(datos, lista, c.filaNoAgricola, c.filaAgricola);
            EXPECT_EQ(resultado, c.resultado);
            EXPECT_EQ(errores(), c.errores);
            EXPECT_EQ(cajas.titles(), c.titulosCajas);
            comprobarInvariante(resultado);
            // The box record belongs to the fixture and outlives a case; without clearing it, a
            // title shown by one case would be counted against the next.
            cajas.clear();
        }
    }
};

TEST_F(ActividadPrincipal, MainActivityKinds)
{
    // Here the agricultural flag comes before the non-agricultural one, the reverse of
    // CasoPrimera, following the argument order of the function under test. The rows cover a
    // padded heading, a heading of both kinds (50140), and one that is simplified yet of neither
    // kind (00000).
    struct Fila {
        const char* seccion;
        const char* epigrafe;
        bool simplificado;
        bool agricola;
        bool noAgricola;
    };
    for (const Fila& f : std::vector<Fila>{{"1", "50110", true, false, true},
                                           {"1", " 50110 ", true, false, true},
                                           {"0", "06910", true, true, false},
                                           {"1", "50140", true, true, true},
                                           {"0", "00000", true, false, false},
                                           {"1", "50150", false, false, false},
                                           {"1", "99999", false, false, false}}) {
        SCOPED_TRACE(std::string(f.seccion) + f.epigrafe);
        auto datos = nueva("310");
        motor_prueba::poner(datos, principal(f.seccion, f.epigrafe));
        // Both flags start at true, so an expected false proves that the call wrote it, also when
        // the main activity is not simplified.
        bool agricola = true;
        bool noAgricola = true;
        EXPECT_EQ(booValidarActPrincipalSimp(datos, agricola, noAgricola), f.simplificado);
        EXPECT_EQ(agricola, f.agricola);
        EXPECT_EQ(noAgricola, f.noAgricola);
    }
}

// Error 64 stands for a main activity that is not simplified, 63 for a first row with another
// heading, 73 for an agricultural row without income and 72 for a module row without amount.
// NO_ACT_PPAL at "S" lifts the 64. An agricultural main activity asked from the module rows passes
// with those rows empty, and 50140, being of both kinds, passes the same way.
TEST_F(ActividadPrincipal, FirstActivityOf391)
{
    const auto agricola = principal("0", "06910");
    const auto modulos = principal("1", "50110");
    auto d = [](const char* p, const char* v) { return Casilla{"DEC_391", p, v}; };
    probar("391", {
        {"no main activity declared", mas(principal("1", "50150"), {d("NO_ACT_PPAL", "S")}), true, false, true, {}},
        {"main activity not simplified", principal("1", "50150"), true, false, false, {"64 DEC_391.$GENERAL"}},
        {"68320 whatever the rows hold", principal("1", "68320"), true, true, true, {}},
        {"agricultural row without income", mas(agricola, {d("EPI_ACT_1", "06910")}), false, true, false,
         {"73 DEC_391.$GENERAL"}},
        {"agricultural row of another heading", mas(agricola, {d("EPI_ACT_1", "06920")}), false, true, false,
         {"63 DEC_391.$GENERAL"}},
        {"agricultural row with income", mas(agricola, {d("EPI_ACT_1", "06910"), d("VOL_INGR_ACT_1", "100")}),
         false, true, true, {}},
        {"agricultural main activity asked from the module rows", agricola, true, false, true, {}},
        {"module row without amount", mas(modulos, {d("EPIGRAFE_1", "150110")}), true, false, false,
         {"72 DEC_391.$GENERAL"}},
        {"module row of another heading", mas(modulos, {d("EPIGRAFE_1", "150120"), d("MODULO_1_1", "5")}), true,
         false, false, {"63 DEC_391.$GENERAL"}},
        {"only six characters compared", mas(modulos, {d("EPIGRAFE_1", "1501109"), d("MODULO_1_1", "5")}), true,
         false, true, {}},
        {"a heading of both kinds is agricultural", principal("1", "50140"), true, false, true, {}},
    });
}

// Model 310 is more lenient than 391 on missing agricultural income: it passes when the activity
// is the only one or SIN_INGRESO is "S", and gives 73 only when EPIGRAFE_2 is filled and the mark
// is missing. A module row may also match through EPI_COD_1. The heading is judged before the
// amount, so EPIGRAFE_1 "150120" with no amount gives 63 alone, not 63 and 72.
TEST_F(ActividadPrincipal, FirstActivityOf310)
{
    const auto agricola = principal("0", "06910");
    const auto modulos = principal("1", "50110");      // no commission mark
    // The mark moves the expected first row from EPIGRAFE_1 with MODULO_1_1 to EPIGRAFE_6 with
    // IMP_TRIM_COM. The same heading typed in EPIGRAFE_1 therefore gives 63 even with an amount
    // beside it.
    const auto comision = principal("1", "50120");     // commission mark 1
    auto d = [](const char* p, const char* v) { return Casilla{"DEC_310", p, v}; };
    probar("310", {
        {"no main activity declared", mas(principal("1", "50150"), {d("NO_ACT_PPAL", "S")}), true, true, true, {}},
        {"main activity not simplified", principal("1", "50150"), true, false, false, {"64 DEC_310.$GENERAL"}},
        {"68320 whatever the rows hold", principal("1", "68320"), true, true, true, {}},
        {"agricultural only activity without income", mas(agricola, {d("EPI_ACT_1", "06910")}), false, true, true,
         {}},
        {"agricultural without income beside another activity",
         mas(agricola, {d("EPI_ACT_1", "06910"), d("EPIGRAFE_2", "150110")}), false, true, false,
         {"73 DEC_310.$GENERAL"}},
        {"agricultural marked without income",
         mas(agricola, {d("EPI_ACT_1", "06910"), d("EPIGRAFE_2", "150110"), d("SIN_INGRESO", "S")}), false, true,
         true, {}},
        {"agricultural row of another heading", mas(agricola, {d("EPI_ACT_1", "06920")}), false, true, false,
         {"63 DEC_310.$GENERAL"}},
        {"module code matches while the row's heading does not",
         mas(modulos, {d("EPI_COD_1", "50110"), d("EPIGRAFE_1", "199999"), d("MODULO_1_1", "1")}), true, false,
         true, {}},
        {"module row without amount", mas(modulos, {d("EPIGRAFE_1", "150110")}), true, false, false,
         {"72 DEC_310.$GENERAL"}},
        {"module row of another heading: one error only", mas(modulos, {d("EPIGRAFE_1", "150120")}), true, false,
         false, {"63 DEC_310.$GENERAL"}},
        {"commission row with more characters", mas(comision, {d("EPIGRAFE_6", "150120ABC"), d("IMP_TRIM_COM", "10")}),
         true, false, true, {}},
        {"commission heading in the module row", mas(comision, {d("EPIGRAFE_1", "150120"), d("MODULO_1_1", "10")}),
         true, false, false, {"63 DEC_310.$GENERAL"}},
        // The commission row itself is a later row to the only-activity
        // question, so it never is the only activity.
        {"commission row alone without amount", mas(comision, {d("EPIGRAFE_6", "150120")}), true, false, false,
         {"72 DEC_310.$GENERAL"}},
        {"commission row without amount beside another activity",
         mas(comision, {d("EPIGRAFE_6", "150120"), d("EPIGRAFE_2", "150110")}), true, false, false,
         {"72 DEC_310.$GENERAL"}},
        {"a commission mark that is no number counts as one", principal("1", "50160"), true, false, false,
         {"63 DEC_310.$GENERAL"}, {"booValidarPrimeraActSimp310"}},
        {"a quote in the heading reaches its commission mark",
         mas(principal("1", "4'300"), {d("EPIGRAFE_6", "14'300"), d("IMP_TRIM_COM", "5")}), true, false, true, {}},
        {"a quote in the heading: the module row is not its first row",
         mas(principal("1", "4'300"), {d("EPIGRAFE_1", "14'300"), d("MODULO_1_1", "5")}), true, false, false,
         {"63 DEC_310.$GENERAL"}},
    });
}

// A filled first row counts as another activity only when the main activity is found in the other
// first row; if it is in neither, both are ignored. Later module rows and the commission row count
// by their heading alone, but a later agricultural row needs income too: EPI_ACT_3 leaves the
// answer true until INGR_TRIM_3 is filled.
TEST_F(ActividadPrincipal, OnlyActivity)
{
    auto d = [](const char* p, const char* v) { return Casilla{"DEC_310", p, v}; };
    // EPI_COD_1 equal to the main heading is what places the main activity in the first module
    // row, so an EPI_ACT_1 added to this base makes a second activity.
    const auto base = mas(principal("1", "50110"), {d("EPI_COD_1", "50110")});
    struct Fila {
        const char* nombre;
        Casillas entrada;
        bool unica;
    };
    for (const auto& f : std::vector<Fila>{
             {"the main activity alone", base, true},
             {"an agricultural first row beside it", mas(base, {d("EPI_ACT_1", "06910")}), false},
             {"main activity in the agricultural row beside a module row",
              mas(principal("1", "50110"), {d("EPI_ACT_1", "50110"), d("EPIGRAFE_1", "150120")}), false},
             {"main activity in neither first row: they are not looked at",
              mas(principal("1", "50110"), {d("EPI_ACT_1", "06910"), d("EPIGRAFE_1", "150120")}), true},
             {"a later module row", mas(base, {d("EPIGRAFE_4", "150120")}), false},
             {"a commission row", mas(base, {d("EPIGRAFE_6", "150120")}), false},
             {"a later agricultural row without income", mas(base, {d("EPI_ACT_3", "06920")}), true},
             {"a later agricultural row with income", mas(base, {d("EPI_ACT_3", "06920"), d("INGR_TRIM_3", "1")}),
              false},
         }) {
        SCOPED_TRACE(f.nombre);
        auto datos = nueva("310");
        motor_prueba::poner(datos, f.entrada);
        EXPECT_EQ(booUnicaAct(datos, "DEC_310"), f.unica);
    }
}

// The lookup searches the EPIGRAFE rows but hands back the name of the matching EPI_COD box.
TEST_F(ActividadPrincipal, ModuleRowOfAHeading)
{
    auto datos = nueva("310");
    // Row 1 holds a different heading, so the expected 3 shows that the row number comes from the
    // match. The stored value ends in a blank and the searched one begins with one, so blanks on
    // either side must not matter.
    motor_prueba::poner(datos, {{"DEC_310", "EPIGRAFE_1", "150120"}, {"DEC_310", "EPIGRAFE_3", "150110 "}});
    std::string campo = "previo";
    EXPECT_TRUE(booExisteEpiSimp(" 150110", datos, campo));
    EXPECT_EQ(campo, "EPI_COD_3");
    // Set again because the successful call above overwrote it; the last check then shows that a
    // failed lookup leaves the caller's name untouched.
    campo = "previo";
    EXPECT_FALSE(booExisteEpiSimp("150140", datos, campo));
    EXPECT_EQ(campo, "previo");
}

} // namespace

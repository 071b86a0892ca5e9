// The engine as a component: set-up and its failures, the language, the two
// per-screen dispatchers (names compared trimmed and upper-cased for the
// calculations, exactly for the validations), the whole-return chain with
// and without an error list, and calls made before set-up.
#include "vat/estado_iva.h"
#include "vat/headings/control_epigrafes.h"
#include "vat/validaciones_pantalla.h"

#include "motor_prueba.h"

#include "database/interfaz_almac_dao36.h"
#include "errors/lista_errores.h"

namespace {

using namespace motor_prueba;

// Puts a recording validation under each procedure name for the life of the
// object, and puts the previous entries back afterwards.
class ValidacionesEspia {
public:
    // Every listed validation gives the same result, resultado, so one object can stand for
    // validations that all pass or all fail. The entry in force is saved before it is overwritten,
    // since validacionIVA gives access to the entry itself.
    explicit ValidacionesEspia(std::vector<std::string> nombres, bool resultado = true)
    {
        for (const auto& n : nombres) {
            m_anteriores.emplace_back(n, validacionIVA(n));
            // The function keeps a pointer to this object, so the object has to stay where it is,
            // and alive, for as long as the entries are in the table.
            validacionIVA(n) = [this, n, resultado](const ArgumentosValidacion& a) {
                std::string llamada = n;
                // The rows are noted only next to a model object. A validation called without one
                // is recorded by its bare name, so a test that cares about the rows there has to
                // look at ultimos.
                if (!a.strObjetoModelo.empty())
                    llamada += "(" + a.strObjetoModelo + (a.colProrrata ? ", prorrata" : "") + ")";
                llamadas.push_back(llamada);
                ultimos = a;
                return resultado;
            };
        }
    }
    // With a name listed twice, the second saved entry is the first recording function. Restoring
    // that one last would leave the table with a function pointing to an object that no longer
    // exists.
    ~ValidacionesEspia()
    {
        // Backwards, so that a name listed twice gets its first entry back.
        for (auto it = m_anteriores.rbegin(); it != m_anteriores.rend(); ++it)
            validacionIVA(it->first) = it->second;
    }

    std::vector<std::string> llamadas;
    // Holds the arguments of the latest call only; each call overwrites them.
    ArgumentosValidacion ultimos;

private:
    std::vector<std::pair<std::string, ValidacionIVA>> m_anteriores;
};

// Wider than the lists the chain test expects: Validar_F_DECLARANTE and booValidar_F353_ENTIDAD
// appear in none of them, so a chain that began to call either would be recorded and fail the
// comparison.
const std::vector<std::string> kTodas{
    "Validar_F_DECLARANTE", "Validar_F_PERIODO", "Validar_F_DEDU", "Validar_F_DEVEN", "Validar_F_DEVENGADO",
    "booValidar_F_INFA", "booValidar_F_INF_ADIC", "Validar_F_LIBFAC", "booValidar_F303_OTROS_DATOS",
    "Validar_F303_RESUL", "Validar_F322_RESUL", "booValidar_F390_OTROS_DATOS", "Validar_F390_RESUL",
    "Validar_F390_OPER_ESP", "booValidacionConjunto_Modelo322", "booValidar_F353_ENTIDAD"};

// Adds nothing to Motor. The engine's state is reached by reference through estadoIVA() and the
// names in it outlive the engine object, so a test that changes them puts them back.
class GestorIVA : public Motor {};

TEST_F(GestorIVA, CalculationNamesAreTrimmedAndUpperCasedValidationNamesExact)
{
    ValidacionesEspia espia({"Validar_F303_RESUL", "Validar_F_LIBFAC"});
    auto datos = nuevaDeclaracion("303");
    poner(datos, {{"DECLARACION", "CUOTA_NRV", "100"}});
    const auto lista = std::make_shared<clsListaErrores>();

    // The blank and the lower case are removed before the lookup, so this runs the F303_RESUL
    // calculation and the 100 of CUOTA_NRV becomes the result. The same text given to the
    // validations below matches nothing, and a screen without a match passes.
    motor->Calculos(datos, " f303_resul");
    EXPECT_EQ(leer(datos, "DEC_303", "RESULTADO"), "100");
    EXPECT_TRUE(motor->booValidarPantalla(datos, lista, " f303_resul", false));
    EXPECT_TRUE(espia.llamadas.empty());

    // Both result screens of the 303 share one validation. The call also shows that the flag and
    // the very same error list reach the procedure.
    EXPECT_TRUE(motor->booValidarPantalla(datos, lista, "F303_RESULTADO", true));
    EXPECT_EQ(espia.llamadas, std::vector<std::string>{"Validar_F303_RESUL"});
    EXPECT_TRUE(espia.ultimos.boo2Semestre2010);
    EXPECT_EQ(espia.ultimos.objListaErrores, lista);

    // The invoice books validate on their screen but calculate only in the
    // chain; a name in neither table does nothing and passes.
    auto antes = copia(datos);
    // F_PRORRATA and F_LIBFAC do have validations, so the two tables cannot be assumed to hold the
    // same screens.
    for (const char* nombre : {"F_LIBFAC", "F_PRORRATA", "F999"})
        motor->Calculos(datos, nombre);
    EXPECT_EQ(cambios(antes, datos), std::vector<std::string>{});
    EXPECT_TRUE(motor->booValidarPantalla(datos, lista, "F_LIBFAC", false));
    EXPECT_TRUE(motor->booValidarPantalla(datos, lista, "F999", false));
    EXPECT_EQ(espia.llamadas, (std::vector<std::string>{"Validar_F303_RESUL", "Validar_F_LIBFAC"}));
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

// Every screen of the calculation table runs its own calculation, seen
// through a box that only that calculation writes.
TEST_F(GestorIVA, EachScreenRunsItsCalculation)
{
    // The flag is the last argument of Calculos. It decides, for instance, whether the prorrata
    // regularisation joins the deductible total: 1 + 2 = 3 with it and 1 without.
    struct CasoPantalla {
        const char* pantalla;
        bool flag;
        Caso caso;
    };
    // The bases of 16 % and 18 % are both filled with 100, so the total tells which set ran: 16
    // for the older one, 18 for the newer one and 34 if both were added.
    const Casillas base390{{"DECLARACION", "DEVEN_MANUAL", "N"}, {"DEC_390", "RG_BI16", "100"},
                           {"DEC_390", "RG_BI18", "100"}, {"DEC_390", "ID_OI", "1"},
                           {"DEC_390", "ID_REGUL_PRO", "2"}, {"DEC_390", "IA_BC_BI16", "100"},
                           {"DEC_390", "IA_BC_BI18", "100"}};
    // Neighbouring names can lead to different calculations. With the same boxes filled,
    // F303_RESUL gives 1 because it leaves RSDO_REGUL out, and F303_RESULTADO gives 5 + 1 = 6. The
    // case names are left empty here because the loop fills them in.
    const CasoPantalla casos[] = {
        {"F_PERIODO", false, {"", "390", {{"DECLARACION", "PERIODO", "0"}}, {{"DECLARACION", "PER_DES", "Anual"}}}},
        {"F_DECLARANTE", false,
         {"", "390", {{"DECLARANTE", "NIF", "X1"}, {"DECLARANTE", "MR_DOMINANTE", "S"}},
          {{"DECLARANTE", "NIF_DOM", "X1"}}}},
        {"F_DEDU", true, {"", "303", {{"DECLARACION", "ID_OI", "1"}, {"DECLARACION", "ID_REGUL_PRO", "2"}},
                          {{"DECLARACION", "ID_TOT", "3"}}}},
        {"F_DEDU_390", false, {"", "390", base390, {{"DEC_390", "ID_TOT", "1"}}}},
        {"F390_DEDU", true, {"", "390", base390, {{"DEC_390", "ID_TOT", "3"}}}},
        {"F322_DEDU", false, {"", "322", {{"DEC_322", "ID_REG_PROR", "4"}}, {{"DECLARACION", "ID_TOT", "4"}}}},
        {"F_DEVEN_390", false, {"", "390", base390, {{"DEC_390", "TOT_CT", "16"}}}},
        {"F390_DEVEN", false, {"", "390", base390, {{"DEC_390", "TOT_CT", "16"}}}},
        {"F322_DEVEN", false,
         {"", "322", {{"DECLARACION", "DEVEN_MANUAL", "N"}, {"DECLARACION", "RG_BI16", "100"}},
          {{"DECLARACION", "TOT_CT", "16"}}}},
        {"F322_DEVENGADO", false,
         {"", "322", {{"DECLARACION", "DEVEN_MANUAL", "N"}, {"DECLARACION", "RG_BI18", "100"}},
          {{"DECLARACION", "TOT_CT", "18"}}}},
        {"F390_INFA", false, {"", "390", base390, {{"DEC_390", "IA_TOT_CS", "16"}}}},
        {"F322_INF_ADIC", false,
         {"", "322", {{"DEC_322", "IA_BC_BI18", "100"}}, {{"DECLARACION", "IA_TCT_PAN", "18"}}}},
        {"F322_OTROS_DATOS", false,
         {"", "322", {{"DECLARACION", "ID_DIF", "10"}}, {{"DEC_322", "RDO_INICIAL", "10"}}}},
        {"F303_RESUL", false,
         {"", "303", {{"DEC_303", "RSDO_REGUL", "5"}, {"DECLARACION", "CUOTA_NRV", "1"}},
          {{"DEC_303", "RESULTADO", "1"}}}},
        {"F303_RESULTADO", false,
         {"", "303", {{"DEC_303", "RSDO_REGUL", "5"}, {"DECLARACION", "CUOTA_NRV", "1"}},
          {{"DEC_303", "RESULTADO", "6"}}}},
        {"F322_RESUL", false, {"", "322", {{"DEC_322", "RDO_INICIAL", "7"}}, {{"DEC_322", "RDO_AUTOLIQ", "7"}}}},
        {"F390_OTROS_DATOS", false, {"", "390", {}, {{"DEC_390", "POR_TOT", "100"}}}},
        {"F390_OPER_ESP", false, {"", "390", {{"DEC_390", "OE_AR_EX", "8"}}, {{"DEC_390", "OE_TOT", "8"}}}},
        {"F390_RESUL", false, {"", "390", {{"DEC_390", "CTA_DIF", "9"}}, {{"DEC_390", "RES", "9"}}}},
    };
    for (const auto& c : casos) {
        // Works on a copy because the table is constant; the screen name becomes the case name, so
        // that a failure says which screen it came from.
        auto caso = c.caso;
        caso.nombre = c.pantalla;
        probar({caso}, [&](const CollectionPtr& d) { motor->Calculos(d, c.pantalla, c.flag); });
    }
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

// Every screen of the validation table reaches its own procedure.
TEST_F(GestorIVA, EachScreenReachesItsValidation)
{
    // Several screens share a procedure, and the model in a screen's name does not settle which:
    // F322_OTROS_DATOS uses the 303 procedure, and F303_DEVEN goes to Validar_F_DEVENGADO while
    // F322_DEVEN goes to Validar_F_DEVEN.
    const std::pair<const char*, const char*> pantallas[] = {
        {"F_DECLARANTE", "Validar_F_DECLARANTE"},     {"F_PERIODO", "Validar_F_PERIODO"},
        {"F_DEDU", "Validar_F_DEDU"},                 {"F_DEDU_390", "Validar_F_DEDU"},
        {"F322_DEDU", "Validar_F_DEDU"},              {"F390_DEDU", "Validar_F_DEDU"},
        {"F_DEVEN", "Validar_F_DEVEN"},               {"F_DEVEN_390", "Validar_F_DEVEN"},
        {"F322_DEVEN", "Validar_F_DEVEN"},            {"F390_DEVEN", "Validar_F_DEVEN"},
        {"F303_INFA", "booValidar_F_INFA"},           {"F322_INFA", "booValidar_F_INFA"},
        {"F390_INFA", "booValidar_F_INFA"},           {"F303_INF_ADIC", "booValidar_F_INF_ADIC"},
        {"F322_INF_ADIC", "booValidar_F_INF_ADIC"},   {"F_LIBFAC", "Validar_F_LIBFAC"},
        {"F303_OTROS_DATOS", "booValidar_F303_OTROS_DATOS"}, {"F322_OTROS_DATOS", "booValidar_F303_OTROS_DATOS"},
        {"F303_RESUL", "Validar_F303_RESUL"},         {"F303_RESULTADO", "Validar_F303_RESUL"},
        {"F303_DEVEN", "Validar_F_DEVENGADO"},        {"F322_DEVENGADO", "Validar_F_DEVENGADO"},
        {"F310_ACT_RS", "Validar_F310_ACT_RS"},       {"F310_ACT_AG", "Validar_F310_ACT_AG"},
        {"F310_ACT_RG", "booValidar_F310_ACT_RG"},    {"F310_ACT_RGENERAL", "booValidar_F310_ACT_RG"},
        {"F310_OTROS_DATOS", "booValidar_F310_OTROS_DATOS"}, {"F310_OTROS_DATOS_NUEVOS", "booValidar_F310_OTROS_DATOS"},
        {"F310_RESUL", "Validar_F310_RESUL"},         {"F310_RESULTADO", "Validar_F310_RESUL"},
        {"F322_RESUL", "Validar_F322_RESUL"},         {"F_ENTIDAD_GRUPO", "booValidar_F353_ENTIDAD"},
        {"F353_RESUL", "booValidar_F353_RESUL"},      {"F353_RESULTADO", "booValidar_F353_RESUL"},
        {"F390_OTROS_DATOS", "booValidar_F390_OTROS_DATOS"}, {"F390_RESUL", "Validar_F390_RESUL"},
        {"F390_OPER_ESP", "Validar_F390_OPER_ESP"},   {"F_PRORRATA", "Validar_F_PRORRATA"},
        {"F391_ACT_RS", "booValidar_F391_ACT_RS"},    {"F391_ACT_AG", "Validar_F391_ACT_AG"},
        {"F391_RES_RS", "Validar_F391_RES_RS"},       {"F391_OTROS_DATOS", "Validar_F391_OTROS_DATOS"},
        {"F391_ACT_RG", "booValidar_F391_ACT_RG"},    {"F391_RESUL", "Validar_F391_RESUL"},
    };
    std::vector<std::string> nombres;
    for (const auto& [pantalla, validacion] : pantallas)
        nombres.push_back(validacion);
    // The list repeats names, Validar_F_DEDU four times for example. Each repeat replaces the
    // function put there before, so one call is still recorded once.
    ValidacionesEspia espia(nombres);
    // One 390 return serves for the screens of every model in the table, since the procedure is
    // picked by the screen name.
    auto datos = nuevaDeclaracion("390");
    for (const auto& [pantalla, validacion] : pantallas) {
        espia.llamadas.clear();
        EXPECT_TRUE(motor->booValidarPantalla(datos, std::make_shared<clsListaErrores>(), pantalla, false));
        // Stops before the recorded call is indexed. Exactly one call also means that no screen
        // sets off a second validation.
        ASSERT_EQ(espia.llamadas.size(), 1u) << pantalla;
        // Cuts off the model object that some records carry in brackets; without a bracket the
        // whole text is compared.
        EXPECT_EQ(espia.llamadas[0].substr(0, espia.llamadas[0].find('(')), validacion) << pantalla;
    }
}

TEST_F(GestorIVA, AValidationThatFailsFailsTheScreenOneNotBuiltPassesIt)
{
    // The second argument makes the recorded validation fail, and the screen has to pass that
    // result on.
    ValidacionesEspia espia({"Validar_F390_RESUL"}, false);
    auto datos = nuevaDeclaracion("390");
    const auto lista = std::make_shared<clsListaErrores>();
    EXPECT_FALSE(motor->booValidarPantalla(datos, lista, "F390_RESUL", false));
    // No procedure registered under the screen's validation yet.
    EXPECT_TRUE(motor->booValidarPantalla(datos, lista, "F390_OPER_ESP", false));
}

TEST_F(GestorIVA, AdditionalInformationValidationsGetTheModelObjectAndTheProrrataRows)
{
    ValidacionesEspia espia({"booValidar_F_INFA", "Validar_F_PERIODO"});
    auto datos = nuevaDeclaracion("303");
    const auto lista = std::make_shared<clsListaErrores>();
    EXPECT_TRUE(motor->booValidarPantalla(datos, lista, "F303_INFA", false));
    // An empty collection is enough to count as rows given: what is recorded is whether a
    // collection arrived, not whether it holds anything.
    EXPECT_TRUE(motor->booValidarPantalla(datos, lista, "F303_INFA", false, Collection::create()));
    // F_PERIODO is given rows as well, but they are not handed on to its validation; the model
    // name is.
    EXPECT_TRUE(motor->booValidarPantalla(datos, lista, "F_PERIODO", false, Collection::create(), "303"));
    EXPECT_EQ(espia.llamadas, (std::vector<std::string>{"booValidar_F_INFA(DEC_303)",
                                                         "booValidar_F_INFA(DEC_303, prorrata)",
                                                         "Validar_F_PERIODO"}));
    EXPECT_EQ(espia.ultimos.strModelo, "303");
    EXPECT_FALSE(espia.ultimos.colProrrata);
}

// The validations the chain runs after its calculations, in order.
TEST_F(GestorIVA, TheChainValidatesEachScreenInOrderOnlyWithAList)
{
    struct CasoCadena {
        std::string modelo;
        bool flag;
        std::vector<std::string> validaciones;
    };
    // For a 303 the flag swaps two steps: Validar_F_DEVEN becomes Validar_F_DEVENGADO, and
    // booValidar_F_INFA becomes booValidar_F_INF_ADIC. The 390 keeps the first of each pair even
    // with the flag set. It is also the only case here whose validation receives the prorrata
    // rows, although the chain is given a collection for each model.
    const CasoCadena casos[] = {
        {"303", false,
         {"Validar_F_PERIODO", "Validar_F_DEDU", "Validar_F_DEVEN", "booValidar_F303_OTROS_DATOS",
          "Validar_F303_RESUL", "booValidar_F_INFA(DEC_303)"}},
        {"303", true,
         {"Validar_F_PERIODO", "Validar_F_DEDU", "Validar_F_DEVENGADO", "booValidar_F303_OTROS_DATOS",
          "Validar_F303_RESUL", "booValidar_F_INF_ADIC(DEC_303)"}},
        {"322", true,
         {"Validar_F_PERIODO", "Validar_F_DEDU", "Validar_F_DEVENGADO", "booValidar_F303_OTROS_DATOS",
          "Validar_F322_RESUL", "booValidar_F_INF_ADIC(DEC_322)", "booValidacionConjunto_Modelo322"}},
        {"390", true,
         {"Validar_F_PERIODO", "Validar_F_DEDU", "Validar_F_DEVEN", "booValidar_F390_OTROS_DATOS",
          "Validar_F390_RESUL", "booValidar_F_INFA(DEC_390, prorrata)", "Validar_F390_OPER_ESP",
          "Validar_F_LIBFAC"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo + (c.flag ? " second half" : " first half"));
        // Validations that fail do not stop the chain.
        ValidacionesEspia espia(kTodas, false);
        auto datos = nuevaDeclaracion(c.modelo);
        motor->ActualizarCalculos_MEM(datos, std::make_shared<clsListaErrores>(), "P", Collection::create(), c.flag);
        EXPECT_EQ(espia.llamadas, c.validaciones);
        EXPECT_EQ(espia.ultimos.strTipoPresentacion, "P");
        EXPECT_EQ(espia.ultimos.boo2Semestre2010, c.flag);
        // Forgets the calls of the first run, so that the empty list expected next belongs to the
        // run without an error list.
        espia.llamadas.clear();
        motor->ActualizarCalculos_MEM(datos, nullptr, "", Collection::create(), c.flag);
        EXPECT_EQ(espia.llamadas, std::vector<std::string>{});
    }
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

TEST_F(GestorIVA, TheChainPicksTheRateSetByTheFlagExceptFor390)
{
    for (const bool flag : {false, true}) {
        for (const char* modelo : {"303", "390"}) {
            auto datos = nuevaDeclaracion(modelo);
            const std::string o = std::string(modelo) == "390" ? "DEC_390" : "DECLARACION";
            // Both bases are filled on purpose: 16 or 18 shows which rate set ran, and 34 would
            // mean that both had been added.
            poner(datos, {{"DECLARACION", "DEVEN_MANUAL", "N"}, {o, "RG_BI16", "100"}, {o, "RG_BI18", "100"}});
            motor->ActualizarCalculos_MEM(datos, nullptr, "", nullptr, flag);
            // Only a 303 with the flag set moves to the newer rates in this test; the 390 gives 16
            // either way.
            const bool segundo = flag && std::string(modelo) == "303";
            EXPECT_EQ(leer(datos, o, "TOT_CT"), segundo ? "18" : "16") << modelo << " " << flag;
        }
    }
}

TEST_F(GestorIVA, AModelOutsideTheChainsGetsTheDerivationsAndTheMessage)
{
    for (const char* modelo : {"", "304"}) {
        // Each model must show its own single message, so the box of the previous round is removed
        // first.
        cajas.clear();
        // The return is built as a 303 and only its model text is changed, so its objects exist
        // and the sole cause of the message is the unknown model.
        auto datos = nuevaDeclaracion("303");
        poner(datos, {{"DECLARACION", "MODELO", modelo}, {"DECLARACION", "PERIODO", "1"},
                      {"DECLARACION", "DEVEN_MANUAL", "N"}, {"DECLARACION", "RG_BI16", "100"},
                      {"DECLARANTE", "SIT_TRIB_SIMP", "S"}});
        motor->ActualizarCalculos_MEM(datos, nullptr, "", nullptr, false);
        EXPECT_EQ(leer(datos, "DECLARACION", "PER_DES"), "Primer trimestre");
        EXPECT_EQ(leer(datos, "DECLARANTE", "SIT_TRIB_CAS"), "RÉGIMEN SIMPLIFICADO");
        // The base of 100 and the switch N would give 16 if the accrued calculation ran. The 0
        // shows that the chain stops after the period description and the taxpayer's regime text.
        EXPECT_EQ(leer(datos, "DECLARACION", "RG_CT16"), "0");
        EXPECT_EQ(cajasMostradas(), std::vector<std::string>{"Actualizar calculos en memoria: Modelo no tratado"});
    }
}

TEST_F(GestorIVA, SetUpNamesAndLanguage)
{
    EXPECT_EQ(motor->strObjetoComun(), "DECLARACION");
    auto& e = estadoIVA();
    EXPECT_TRUE(e.colEpigSimpAgr && e.colEpigSimpNoAgr391 && e.colEpigSimpNoAgr310 && e.colEpigSimpNoAgr310Com);
    EXPECT_TRUE(e.objControlEpigrafes);
    // Compares pointers: the engine works with the collection it was handed, not with a copy.
    EXPECT_EQ(e.colPeriodos, gestores().periodos);

    // A second set-up replaces every name.
    EXPECT_TRUE(motor->booInicializar("T", "D", "COMUN", "A", "B", "C", "E", "F", "G", "H", "I", "J", "K", true, 2009));
    EXPECT_EQ(motor->strObjetoComun(), "COMUN");
    EXPECT_EQ(e.strCab, "K");
    EXPECT_EQ(e.lngEjercicioVigente, 2009);
    // Puts the usual names back, because the shared state keeps the replaced ones beyond this
    // test.
    inicializarNombres(*motor);

    motor->PonerIdioma("x");
    // The code is stored as typed, without upper-casing. That matters because only an exact C
    // selects Spanish.
    EXPECT_EQ(e.strIdioma, "x");
}

TEST_F(GestorIVA, ACatalogueThatCannotLoadFailsTheSetUpAfterEveryStep)
{
    const auto& g = gestores();
    // An interface with no database opened, which leaves the catalogue nothing to load from.
    auto sinBase = std::make_shared<clsInterfazAlmacDAO36>();
    // Gives a new collection on each call, so the arguments filled with it do not share one
    // object.
    auto vacia = [] { return Collection::create(); };
    EXPECT_FALSE(motor->booPasarObjetos(g.objetos, sinBase, g.mensajes, vacia(), vacia(), vacia(), vacia(), vacia(),
                                        g.periodos, vacia(), vacia()));
    auto& e = estadoIVA();
    // A false result does not mean that the state is empty: the object manager and the epigraph
    // collections are still in place.
    EXPECT_EQ(e.GObj, g.objetos);
    EXPECT_TRUE(e.colEpigSimpAgr && e.colEpigSimpNoAgr310Com);
}

TEST_F(GestorIVA, ACatalogueHandedOverIsTakenInsteadOfLoadingAnother)
{
    const auto& g = gestores();
    auto vacia = [] { return Collection::create(); };
    auto& e = estadoIVA();
    auto catalogo = std::make_shared<clsControlEpigrafes>();
    // The catalogue has to be handed over before booPasarObjetos, which is the call that either
    // takes it or loads one.
    motor->CatalogoCargado(catalogo);
    EXPECT_TRUE(motor->booPasarObjetos(g.objetos, g.lectura, g.mensajes, vacia(), vacia(), vacia(), vacia(), vacia(),
                                       g.periodos, vacia(), vacia()));
    EXPECT_EQ(e.objControlEpigrafes, catalogo);
    // None handed: the engine loads its own again.
    motor->CatalogoCargado(nullptr);
    EXPECT_TRUE(motor->booPasarObjetos(g.objetos, g.lectura, g.mensajes, vacia(), vacia(), vacia(), vacia(), vacia(),
                                       g.periodos, vacia(), vacia()));
    EXPECT_TRUE(e.objControlEpigrafes);
    // The local pointer keeps the first catalogue alive, so its address cannot be reused and a
    // different pointer really means a different object.
    EXPECT_NE(e.objControlEpigrafes, catalogo);
}

TEST_F(GestorIVA, AfterTheEngineEndsNamesStayAndCallsShowBoxesInsteadOfFailing)
{
    // Moves the language away from C, so that finding C afterwards shows that it was set again and
    // not just left alone.
    motor->PonerIdioma("E");
    // The old engine is destroyed before the new one is built. Assigning the new one directly
    // would build it first, and the end of the old one would then act on the state the new one had
    // just started with.
    motor.reset();
    motor = std::make_unique<clsGestorIVA>();
    auto& e = estadoIVA();
    EXPECT_EQ(e.strIdioma, "C");
    EXPECT_EQ(motor->strObjetoComun(), "DECLARACION");
    EXPECT_FALSE(e.GObj);
    EXPECT_FALSE(e.colPeriodos);

    auto datos = nuevaDeclaracion("390");
    poner(datos, {{"DEC_390", "CTA_DIF", "5"}});
    // The copy is taken after the 5 is typed, so the comparison covers only what the two calls
    // write. Neither may change a box when the managers are absent.
    auto antes = copia(datos);
    motor->ActualizarCalculos_MEM(datos, nullptr, "", nullptr, false);
    motor->Calculos(datos, "F390_RESUL");
    EXPECT_EQ(cambios(antes, datos), std::vector<std::string>{});
    // Stops the test on an empty list, since the next line reads its first element.
    ASSERT_FALSE(cajas.boxes().empty());
    EXPECT_EQ(cajas.boxes().front().title, "strValor");
    // Without the period collection the description is empty text, and the call still returns
    // normally.
    EXPECT_EQ(motor->strDesPeriodo("1"), "");
}

} // namespace

// The model table and period catalogue of clsControlPeriodo: which models a
// taxpayer may file, for which years, situations and period types, and which
// period codes each model accepts.
#include "periodos_fixture.h"

#include "periods/exercise.h"

#include "platform/testing/recording_message_boxes.h"

#include <gtest/gtest.h>

namespace kovel::periods {
namespace {

using prueba::claves;
using prueba::inicializar;
using prueba::textos;

// Values come back in entry order, so comparing with a literal vector checks the order too. The
// result of asLong is dereferenced without a test, so this is only for collections whose values
// are all whole numbers.
std::vector<std::int32_t> anyos(const CollectionPtr& c)
{
    std::vector<std::int32_t> a;
    for (const Collection::Entry& e : *c) a.push_back(*e.value.asLong());
    return a;
}

// The first group of checks must run before inicializar: it pins what a bare object answers,
// exercise 0 and a null catalogue, while the regime and period-type codes are there without any
// initialisation.
TEST(ModelTable, CodesAndTheCurrentExercise)
{
    testing::RecordingMessageBoxes boxes;
    clsControlPeriodo c;
    EXPECT_EQ(c.lngEjercicioVigente(), 0);
    EXPECT_EQ(c.colDefinicionPeriodos(), nullptr);
    EXPECT_EQ(c.strRegimenGeneral(), "GEN");
    EXPECT_EQ(c.strRegimenSimplificado(), "SIM");
    EXPECT_EQ(c.strGranEmpresa(), "GRA");
    EXPECT_EQ(c.strPeriodoAnual(), "A");
    EXPECT_EQ(c.strPeriodoTrimestral(), "T");
    EXPECT_EQ(c.strPeriodoMensual(), "M");

    inicializar(c, "", true, kEjercicioVigente);
    EXPECT_EQ(c.lngEjercicioVigente(), 2010);
    EXPECT_TRUE(c.booModelo310Vigente());
    ASSERT_NE(c.colDefinicionPeriodos(), nullptr);
    // One annual code, twelve months and four quarters: 1 + 12 + 4 = 17.
    EXPECT_EQ(c.colDefinicionPeriodos()->count(), 17);
    EXPECT_TRUE(boxes.boxes().empty());
}

// A model's years form one inclusive range. With the exercise at 2010 the annual models end a year
// earlier, so 390, which starts in 2009, accepts 2009 alone. Model 999 is not in the table and is
// refused like a wrong year.
TEST(ModelTable, YearsEachModelAccepts)
{
    clsControlPeriodo c;
    inicializar(c);
    struct Caso { std::int32_t modelo, ejercicio; bool valido; };
    const Caso casos[] = {
        {390, 2010, false}, {390, 2009, true}, {390, 2008, false},
        {391, 2006, true},  {391, 2009, true}, {391, 2010, false}, {391, 2005, false},
        {310, 2007, true},  {310, 2010, true}, {310, 2006, false}, {310, 2011, false},
        {303, 2008, false}, {303, 2009, true}, {303, 2010, true},
        {322, 2009, true},  {322, 2010, true}, {322, 2008, false},
        {353, 2009, true},  {353, 2010, true}, {353, 2011, false},
        {999, 2010, false},
    };
    for (const Caso& k : casos) {
        EXPECT_EQ(c.booValidarModeloEjercicio(k.modelo, k.ejercicio), k.valido) << k.modelo << " " << k.ejercicio;
        // Both methods are asked the same question and must agree on every row.
        EXPECT_EQ(c.booEjercicioCorrecto(k.modelo, k.ejercicio), k.valido) << k.modelo << " " << k.ejercicio;
    }
    // The range is expanded with both ends included: 391 runs from 2006 to 2010 - 1 = 2009, which
    // gives four years.
    EXPECT_EQ(anyos(c.colEjerciciosModelo(391)), (std::vector<std::int32_t>{2006, 2007, 2008, 2009}));
    EXPECT_EQ(anyos(c.colEjerciciosModelo(310)), (std::vector<std::int32_t>{2007, 2008, 2009, 2010}));
    // An unknown model yields an empty collection, not a null pointer, so callers can loop over
    // the result directly.
    EXPECT_TRUE(c.colEjerciciosModelo(999)->empty());
    EXPECT_EQ(c.strTipoPeriodoModelo(999), "");
}

// Last years are derived from the current exercise: 303 ends in it, the annual models one year
// before. With 2011, 390 gains 2010 and 303 gains 2011, but 391 stops at 2010 and so refuses 2011.
TEST(ModelTable, AnotherCurrentExerciseMovesEveryLastYear)
{
    clsControlPeriodo c;
    inicializar(c, "", true, 2011);
    EXPECT_TRUE(c.booValidarModeloEjercicio(390, 2010));
    EXPECT_TRUE(c.booValidarModeloEjercicio(303, 2011));
    EXPECT_FALSE(c.booValidarModeloEjercicio(391, 2011));
}

// The mark decides first: exactly "S" makes 303 monthly and opens it to GEN and GRA, whatever the
// regime flag. With any other mark the flag decides: true gives a quarterly 303 for GEN only,
// false a monthly 303 for GRA only. So "s" with the flag set counts as no mark and gives "T".
TEST(ModelTable, Model303FollowsTheMonthlyRefundMarkAndTheGeneralRegime)
{
    struct Caso { const char* rdm; bool rg; const char* periodo; bool gen; bool gra; };
    const Caso casos[] = {
        {"S", true, "M", true, true},
        {"S", false, "M", true, true},
        {"s", true, "T", true, false},    // the mark is compared exactly
        {"", true, "T", true, false},
        {" S", true, "T", true, false},
        {"N", false, "M", false, true},
        {"", false, "M", false, true},
    };
    for (const Caso& k : casos) {
        clsControlPeriodo c;
        inicializar(c, k.rdm, k.rg);
        EXPECT_EQ(c.strTipoPeriodoModelo(303), k.periodo) << k.rdm << k.rg;
        // The year is fixed at 2010, which 303 covers in each case, and the type filter is empty,
        // so the situation alone decides whether K_303 appears.
        EXPECT_EQ(c.colModelosDisponibles("GEN", 2010, "")->contains("K_303"), k.gen) << k.rdm << k.rg;
        EXPECT_EQ(c.colModelosDisponibles("GRA", 2010, "")->contains("K_303"), k.gra) << k.rdm << k.rg;
    }
}

// Every record of the model table, whole, for each combination of the
// monthly-refund mark and the general-regime flag and for two exercises.
TEST(ModelTable, EveryRecordOfTheTable)
{
    // sit is compared as a vector, so the order of the tax situations counts as well as their
    // presence.
    struct Registro { std::int32_t mod; std::vector<std::string> sit; const char* periodo; std::int32_t ini, fin; };
    struct Caso { const char* rdm; bool rg; std::int32_t vigente; std::vector<Registro> registros; };
    // Only 303 depends on the mark and the flag, so its type and situations are parameters; the
    // other five records change with the exercise alone. For v = 2011, 303 ends in 2011 and 390 in
    // 2010.
    auto tabla = [](std::int32_t v, const char* periodo303, std::vector<std::string> sit303) {
        return std::vector<Registro>{{303, sit303, periodo303, 2009, v},
                                     {310, {"SIM"}, "T", 2007, v},
                                     {322, {"GRP"}, "M", 2009, v},
                                     {353, {"GRP"}, "M", 2009, v},
                                     {390, {"GEN", "GRA", "GRP"}, "A", 2009, v - 1},
                                     {391, {"SIM"}, "A", 2006, v - 1}};
    };
    const Caso casos[] = {
        {"S", true, 2010, tabla(2010, "M", {"GEN", "GRA"})},
        {"S", false, 2010, tabla(2010, "M", {"GEN", "GRA"})},
        {"", true, 2010, tabla(2010, "T", {"GEN"})},
        {"N", false, 2010, tabla(2010, "M", {"GRA"})},
        {"s", false, 2010, tabla(2010, "M", {"GRA"})},
        {"S", true, 2011, tabla(2011, "M", {"GEN", "GRA"})},
        {"", false, 2011, tabla(2011, "M", {"GRA"})},
    };
    for (const Caso& k : casos) {
        testing::RecordingMessageBoxes boxes;
        clsControlPeriodo c;
        inicializar(c, k.rdm, k.rg, k.vigente);
        EXPECT_TRUE(boxes.boxes().empty());
        // An empty situation, year 0 and an empty type each switch their filter off, so this call
        // returns the whole table in the order its models were added.
        const CollectionPtr modelos = c.colModelosDisponibles("", 0, "");
        // This has to be an ASSERT: the loop below uses the position to index k.registros, and a
        // longer collection would read past the end of the vector.
        ASSERT_EQ(modelos->count(), static_cast<int>(k.registros.size()));
        for (int i = 1; i <= modelos->count(); ++i) {
            // Collection positions start at 1 and vector indexes at 0, hence the i - 1.
            const Registro& r = k.registros[static_cast<std::size_t>(i - 1)];
            const std::string quien = std::string("'") + k.rdm + "' " + (k.rg ? "RG " : "") +
                                      std::to_string(k.vigente) + " " + std::to_string(r.mod);
            EXPECT_EQ(modelos->keyAt(i), "K_" + std::to_string(r.mod)) << quien;
            const CollectionPtr registro = modelos->collection(i);
            EXPECT_EQ(*registro->item("MOD").asLong(), r.mod) << quien;
            EXPECT_EQ(textos(registro->collection("SIT_TRIBUTARIA")), r.sit) << quien;
            // Each situation is stored under its own code, so the keys and the texts of the list
            // are the same.
            EXPECT_EQ(claves(registro->collection("SIT_TRIBUTARIA")), r.sit) << quien;
            EXPECT_EQ(registro->item("PERIODO").toText(), r.periodo) << quien;
            EXPECT_EQ(*registro->item("EJ_INICIAL").asLong(), r.ini) << quien;
            EXPECT_EQ(*registro->item("EJ_FINAL").asLong(), r.fin) << quien;
            EXPECT_EQ(c.strTipoPeriodoModelo(r.mod), r.periodo) << quien;
            // The span reaches beyond every range in the table, whose earliest start is 2006 and
            // latest end 2011, so the years just before and just after each range are tested too.
            for (std::int32_t anyo = 2004; anyo <= 2013; ++anyo)
                EXPECT_EQ(c.booValidarModeloEjercicio(r.mod, anyo), r.ini <= anyo && anyo <= r.fin)
                    << quien << " " << anyo;
        }
    }
}

// What the period dialog can offer each situation: the years of its list
// and, for each year, the periods of its period list (annual entry first).
TEST(ModelTable, YearsAndPeriodsOfferedToEachSituation)
{
    // The count in each pair is the number of lines in the filled list, not the number of period
    // types.
    struct Caso {
        const char* rdm;
        bool rg;
        const char* sit;
        std::vector<std::pair<std::int32_t, int>> anyosYPeriodos;   // year, number of periods offered
    };
    // The counts add up the types open in that year: 1 for annual, 4 for quarters, 12 for months.
    // GEN without the mark gets 4 + 1 = 5 in 2009 and 4 in 2010, because 390 ends in 2009. The
    // list goes by type and not by model: SIM is offered 4 periods in 2010, although
    // booPeriodoCorrecto refuses the fourth quarter to 310.
    const Caso casos[] = {
        {"", true, "GEN", {{2009, 5}, {2010, 4}}},
        {"S", true, "GEN", {{2009, 13}, {2010, 12}}},
        {"S", false, "GRA", {{2009, 13}, {2010, 12}}},
        {"", false, "GRA", {{2009, 13}, {2010, 12}}},
        {"", true, "GRA", {{2009, 1}}},               // 303 is then the general regime's only
        {"", true, "SIM", {{2006, 1}, {2007, 5}, {2008, 5}, {2009, 5}, {2010, 4}}},
        {"", true, "GRP", {{2009, 13}, {2010, 12}}},
    };
    for (const Caso& k : casos) {
        clsControlPeriodo c;
        inicializar(c, k.rdm, k.rg);
        // The three queries are chained: the situation gives the years, each year gives its period
        // types, and those types select what CargarComboPeriodos puts in the list.
        const CollectionPtr ejercicios = c.colEjerciciosDisponibles(k.sit, "");
        std::vector<std::pair<std::int32_t, int>> ofrecidos;
        for (const Collection::Entry& e : *ejercicios) {
            const std::int32_t anyo = *e.value.asLong();
            const CollectionPtr tipos = c.colTiposPeriodosDisponibles(k.sit, anyo, "");
            prueba::ListaEnMemoria lista;
            // A new collection for each year; CargarComboPeriodos fills it with the entries it
            // loaded, so its first key shows what heads the list.
            const CollectionPtr cargados = Collection::create();
            c.CargarComboPeriodos(lista, "TXTCAS", tipos, cargados, "");
            ofrecidos.emplace_back(anyo, lista.listCount());
            // The type query can name "A" last, as for GEN in 2009 with "T" then "A", yet the
            // annual code must still head the list. The loading therefore does not follow the
            // order of tipos.
            if (tipos->contains("A")) {
                EXPECT_EQ(cargados->keyAt(1), "0") << k.sit << " " << anyo;
            }
        }
        EXPECT_EQ(ofrecidos, k.anyosYPeriodos) << "'" << k.rdm << "' " << k.rg << " " << k.sit;
    }
}

// Queries wrap the table's records in a new selection but do not copy them. Treat a returned
// record as read-only: a change made to it would show in later queries.
TEST(ModelTable, ModelRecordsAreTheTablesOwn)
{
    clsControlPeriodo c;
    inicializar(c);
    const CollectionPtr modelos = c.colModelosDisponibles("", 0, "");
    EXPECT_EQ(claves(modelos), (std::vector<std::string>{"K_303", "K_310", "K_322", "K_353", "K_390", "K_391"}));
    const CollectionPtr r390 = modelos->collection("K_390");
    EXPECT_EQ(claves(r390), (std::vector<std::string>{"MOD", "SIT_TRIBUTARIA", "PERIODO", "EJ_INICIAL", "EJ_FINAL"}));
    EXPECT_EQ(textos(r390->collection("SIT_TRIBUTARIA")), (std::vector<std::string>{"GEN", "GRA", "GRP"}));
    EXPECT_EQ(*r390->item("EJ_FINAL").asLong(), 2009);
    // A second query hands back the very same record.
    EXPECT_EQ(c.colModelosDisponibles("GRP", 2009, "A")->collection("K_390"), r390);
}

// Situation and type are trimmed and compared without regard to case, so " gen " and " m " match.
// Years 0 and -1 both mean no year filter. In 2008 only 310 (from 2007) and 391 (from 2006) are
// open, as the other models start in 2009. An unknown situation matches nothing and raises no
// error.
TEST(ModelTable, AvailableModelsFilterBySituationYearAndType)
{
    clsControlPeriodo c;
    inicializar(c);
    struct Caso { const char* sit; std::int32_t anyo; const char* tipo; std::vector<std::string> modelos; };
    const Caso casos[] = {
        {"GEN", 0, "", {"K_303", "K_390"}},
        {" gen ", 0, "", {"K_303", "K_390"}},
        {"GEN", 2010, "", {"K_303"}},
        {"GEN", 2009, "a", {"K_390"}},
        {"SIM", 2010, "", {"K_310"}},
        {"SIM", 2006, "", {"K_391"}},
        {"GRP", 2009, "", {"K_322", "K_353", "K_390"}},
        {"GRP", 2009, " m ", {"K_322", "K_353"}},
        {"", 2008, "", {"K_310", "K_391"}},
        {"", -1, "T", {"K_303", "K_310"}},
        {"XXX", 0, "", {}},
    };
    for (const Caso& k : casos)
        EXPECT_EQ(claves(c.colModelosDisponibles(k.sit, k.anyo, k.tipo)), k.modelos)
            << "'" << k.sit << "' " << k.anyo << " '" << k.tipo << "'";
}

// The result is the sorted union of the matching models' ranges. For SIM, 310 gives 2007 to 2010
// and 391 gives 2006 to 2009; the three shared years appear once, and 2006 comes first although
// 391 stands after 310 in the table. GEN with "M" is empty because 303 is quarterly under this
// initialisation.
TEST(ModelTable, AvailableYearsAscendWithoutRepeats)
{
    clsControlPeriodo c;
    inicializar(c);
    struct Caso { const char* sit; const char* tipo; std::vector<std::int32_t> anyos; };
    const Caso casos[] = {
        {"SIM", "", {2006, 2007, 2008, 2009, 2010}},
        {"SIM", "A", {2006, 2007, 2008, 2009}},
        {"SIM", "T", {2007, 2008, 2009, 2010}},
        {"GRP", "M", {2009, 2010}},
        {"GEN", "", {2009, 2010}},
        {"GEN", "M", {}},
        {"", "", {2006, 2007, 2008, 2009, 2010}},
    };
    for (const Caso& k : casos) {
        const CollectionPtr r = c.colEjerciciosDisponibles(k.sit, k.tipo);
        EXPECT_EQ(anyos(r), k.anyos) << k.sit << " " << k.tipo;
        // Years are keyed like models, with a "K_" prefix, so a bare year number is not the key to
        // look up.
        for (std::int32_t a : k.anyos) EXPECT_TRUE(r->contains("K_" + std::to_string(a)));
    }
}

// Types follow the table order of the models that bring them, so GEN in 2009 gives "T" from 303
// before "A" from 390. Here an empty situation or year 0 yields nothing, whereas the model query
// takes them as no filter.
TEST(ModelTable, AvailablePeriodTypes)
{
    clsControlPeriodo c;
    inicializar(c);
    struct Caso { const char* sit; std::int32_t anyo; const char* tipo; std::vector<std::string> tipos; };
    const Caso casos[] = {
        {"GEN", 2010, "", {"T"}},          // 390 ends in 2009
        {"GEN", 2009, "", {"T", "A"}},
        {"GEN", 2009, "a", {"A"}},
        {"GRP", 2009, "", {"M", "A"}},
        {"SIM", 2009, "", {"T", "A"}},
        {"SIM", 2006, "", {"A"}},
        {"", 2009, "", {}},
        {"GEN", 0, "", {}},
    };
    for (const Caso& k : casos) {
        const CollectionPtr r = c.colTiposPeriodosDisponibles(k.sit, k.anyo, k.tipo);
        EXPECT_EQ(textos(r), k.tipos) << k.sit << " " << k.anyo << " " << k.tipo;
        EXPECT_EQ(claves(r), k.tipos);
    }
}

TEST(ModelTable, PeriodCodesEachModelAccepts)
{
    clsControlPeriodo c;
    inicializar(c);   // 303 quarterly
    clsControlPeriodo m;
    // This "S" is the monthly-refund mark passed to the initialisation; the "S" in the list of
    // months below is a period code.
    inicializar(m, "S");   // 303 monthly

    const std::vector<std::string> trimestres = {"1", "2", "3", "4"};
    const std::vector<std::string> meses = {"E", "F", "M", "B", "Y", "J", "U", "G", "S", "O", "N", "D"};
    // aceptados is a set written as a string and searched with find, which works because each code
    // tried against it has one character. An empty code would be found in any string, so "" is
    // checked apart, further down.
    struct Caso { const clsControlPeriodo* control; std::int32_t modelo; std::string aceptados; };
    // The accepted codes of each model among "0", the quarters and the months.
    const Caso casos[] = {
        {&c, 303, "1234"},
        {&m, 303, "EFMBYJUGSOND"},
        {&c, 310, "123"},                 // the fourth quarter is 303's only
        {&c, 322, "EFMBYJUGSOND"},
        {&c, 353, "EFMBYJUGSOND"},
        {&c, 390, "0"},
        {&c, 391, "0"},
        {&c, 999, ""},
    };
    std::vector<std::string> todos = {"0"};
    todos.insert(todos.end(), trimestres.begin(), trimestres.end());
    todos.insert(todos.end(), meses.begin(), meses.end());
    // The year plays no part in which codes are accepted: the answer is the same for 2006, when
    // 303 did not exist, and for 0. Whether the model is open in that year is the business of
    // booValidarModeloEjercicio.
    for (const Caso& k : casos)
        for (const std::string& p : todos)
            for (std::int32_t anyo : {2006, 2009, 2010, 0})
                EXPECT_EQ(k.control->booPeriodoCorrecto(k.modelo, anyo, p), k.aceptados.find(p) != std::string::npos)
                    << k.modelo << " " << p << " " << anyo;

    // Codes are compared exactly.
    for (const char* p : {"d", "e", " 1", "1 ", "", "00", "5", "X"}) {
        // The three objects and models cover a quarterly, a monthly and an annual code list, so
        // each stray code is tried against every period type.
        EXPECT_FALSE(c.booPeriodoCorrecto(303, 2010, p)) << p;
        EXPECT_FALSE(m.booPeriodoCorrecto(303, 2010, p)) << p;
        EXPECT_FALSE(c.booPeriodoCorrecto(390, 2009, p)) << p;
    }
}

// Unlike booPeriodoCorrecto, this lookup trims the code and ignores its case, so " u " counts as
// month "U".
TEST(ModelTable, PeriodTypeOfACode)
{
    testing::RecordingMessageBoxes boxes;
    clsControlPeriodo c;
    inicializar(c);
    EXPECT_EQ(c.strCalcularTipoPeriodo(" u "), "M");
    EXPECT_EQ(c.strCalcularTipoPeriodo("0"), "A");
    EXPECT_EQ(c.strCalcularTipoPeriodo("3"), "T");
    EXPECT_EQ(c.strCalcularTipoPeriodo("m"), "M");
    EXPECT_TRUE(boxes.boxes().empty());

    // An unknown code is reported in a box as well as answered with "", so a caller that merely
    // probes a code will show a message.
    EXPECT_EQ(c.strCalcularTipoPeriodo("X"), "");
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "strCalcularTipoPeriodo");
    EXPECT_EQ(boxes.boxes()[0].icon, MsgIcon::Information);

    clsControlPeriodo sinCatalogo;
    // The type is looked up in the catalogue, so without one even the valid code "U" gives "" and
    // a second box.
    EXPECT_EQ(sinCatalogo.strCalcularTipoPeriodo("U"), "");
    EXPECT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[1].title, "strCalcularTipoPeriodo");
}

// Without a table these queries answer false, "" or an empty collection, never null, and show no
// box, so they can be called before the initialisation.
TEST(ModelTable, QueriesOnAnObjectWithoutTableAnswerEmpty)
{
    testing::RecordingMessageBoxes boxes;
    clsControlPeriodo c;
    EXPECT_FALSE(c.booValidarModeloEjercicio(303, 2010));
    EXPECT_FALSE(c.booModelo310Vigente());
    EXPECT_FALSE(c.booPeriodoCorrecto(303, 2010, "1"));
    EXPECT_TRUE(c.colEjerciciosModelo(303)->empty());
    EXPECT_TRUE(c.colModelosDisponibles("", 0, "")->empty());
    EXPECT_TRUE(c.colEjerciciosDisponibles("", "")->empty());
    EXPECT_TRUE(c.colTiposPeriodosDisponibles("GEN", 2010, "")->empty());
    EXPECT_EQ(c.strTipoPeriodoModelo(303), "");
    EXPECT_TRUE(boxes.boxes().empty());
}

// Inicializar adds to the table without clearing it. The exercise is replaced by 2012 while the
// records keep the mark and last years of the first call, so 303 stays quarterly and still ends in
// 2010. A different exercise or mark therefore takes a new object, as in the loops of the other
// tests.
TEST(ModelTable, ASecondInitialisationReportsEveryModelRepeatedAndKeepsTheFirst)
{
    testing::RecordingMessageBoxes boxes;
    clsControlPeriodo c;
    inicializar(c, "", true, 2010);
    // The boxes must be empty here, or the six messages below could not be put down to the second
    // call.
    ASSERT_TRUE(boxes.boxes().empty());
    inicializar(c, "S", true, 2012);
    std::vector<std::string> textosCajas;
    for (const MessageRequest& b : boxes.boxes()) {
        textosCajas.push_back(b.text);
        EXPECT_EQ(b.title, "");   // the program's default caption
        EXPECT_EQ(b.icon, MsgIcon::Information);
    }
    EXPECT_EQ(textosCajas, (std::vector<std::string>{"Modelo repetido: 303", "Modelo repetido: 310",
                                                     "Modelo repetido: 322", "Modelo repetido: 353",
                                                     "Modelo repetido: 390", "Modelo repetido: 391"}));
    EXPECT_EQ(c.lngEjercicioVigente(), 2012);
    EXPECT_EQ(c.strTipoPeriodoModelo(303), "T");          // the first record stays
    EXPECT_FALSE(c.booValidarModeloEjercicio(303, 2011));
}

// Models are added straight to an object that was never initialised, so the table holds only what
// this test puts in. The type is compared exactly, so "t" is refused even though the queries
// accept a lower-case type; situations are trimmed and upper-cased, and keep their order.
TEST(ModelTable, APeriodTypeOtherThanATOrMIsRefused)
{
    testing::RecordingMessageBoxes boxes;
    clsControlPeriodo c;
    ControlPeriodoPrueba::AgregarModelo(c, 500, "t", 2009, 2010, {"GEN"});
    ControlPeriodoPrueba::AgregarModelo(c, 501, "X", 2009, 2011, {"GEN"});
    ControlPeriodoPrueba::AgregarModelo(c, 502, "T", 2009, 2010, {" sim ", "gen"});
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[0].text, "Tipo de periodo incorrecto 't' en el modelo '500' del ejercicio '2010'.");
    // The year in the message is the model's last one: 501 runs from 2009 to 2011 and the text
    // says 2011.
    EXPECT_EQ(boxes.boxes()[1].text, "Tipo de periodo incorrecto 'X' en el modelo '501' del ejercicio '2011'.");
    EXPECT_EQ(c.strTipoPeriodoModelo(500), "");
    EXPECT_EQ(c.strTipoPeriodoModelo(502), "T");
    EXPECT_EQ(textos(c.colModelosDisponibles("", 0, "")->collection("K_502")->collection("SIT_TRIBUTARIA")),
              (std::vector<std::string>{"SIM", "GEN"}));
}

// The model table is built from the arguments alone and the catalogue from the database, so a
// failed query costs only the catalogue. Callers must be ready for colDefinicionPeriodos to be
// null after Inicializar.
TEST(ModelTable, AFailedCatalogueQueryLeavesTheCatalogueAbsent)
{
    testing::RecordingMessageBoxes boxes;
    prueba::BasePrueba vacia;   // holds no LISTA_PERIODOS
    clsControlPeriodo c;
    c.Inicializar(2010, true, vacia.Dtb(), "", true);
    EXPECT_EQ(c.colDefinicionPeriodos(), nullptr);
    EXPECT_TRUE(c.booValidarModeloEjercicio(303, 2010));   // the model table is built all the same
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Consulta Base Datos");

    // Without a database at all: the same box, no catalogue.
    boxes.clear();
    clsControlPeriodo sinBase;
    sinBase.Inicializar(2010, true, nullptr, "", true);
    EXPECT_EQ(sinBase.colDefinicionPeriodos(), nullptr);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Consulta Base Datos");
}

// The rows go in shuffled and must come out by type, A then M then T, and by ORDEN within each
// type: "0", then "E" (1) and "F" (2), then "1" (1) and "2" (2).
TEST(ModelTable, CatalogueIsInTypeThenOrderWhateverTheRowOrder)
{
    testing::RecordingMessageBoxes boxes;
    prueba::BasePrueba bd;
    // The values must follow the column order of the table definition below; the last one, TXTCAS,
    // is left Null to test how it is read.
    auto fila = [](const char* tipo, int orden, const char* valor) {
        return std::vector<Value>{Value(tipo), Value(orden), Value(valor), Value::null()};
    };
    bd.tabla("LISTA_PERIODOS", "TIPO_PERIODO TEXT, ORDEN INTEGER, VALOR TEXT, TXTCAS TEXT",
             {fila("T", 2, "2"), fila("M", 2, "F"), fila("A", 1, "0"), fila("T", 1, "1"), fila("M", 1, " e ")});
    clsControlPeriodo c;
    c.Inicializar(2010, true, bd.Dtb(), "", true);
    ASSERT_NE(c.colDefinicionPeriodos(), nullptr);
    // Keys are the codes trimmed and upper-cased; a Null column is "".
    EXPECT_EQ(claves(c.colDefinicionPeriodos()), (std::vector<std::string>{"0", "E", "F", "1", "2"}));
    // Only the key is normalised; the record keeps VALOR as the database gave it, spaces and lower
    // case included.
    EXPECT_EQ(c.colDefinicionPeriodos()->collection("E")->item("VALOR").toText(), " e ");
    EXPECT_EQ(c.colDefinicionPeriodos()->collection("E")->item("TXTCAS").toText(), "");
    EXPECT_TRUE(boxes.boxes().empty());
}

// Months come before quarters because the types sort as A, M, T. Anything that picks entries by
// position relies on this order.
TEST(ModelTable, CatalogueEntriesAreKeyedByTheirCode)
{
    clsControlPeriodo c;
    inicializar(c);
    const CollectionPtr cat = c.colDefinicionPeriodos();
    EXPECT_EQ(claves(cat), (std::vector<std::string>{"0", "E", "F", "M", "B", "Y", "J", "U", "G", "S", "O", "N", "D",
                                                     "1", "2", "3", "4"}));
    const CollectionPtr feb = cat->collection("F");
    // The entry is not tied to a year, so February has 28 days here even for a leap year.
    EXPECT_EQ(feb->item("DIAS").toText(), "28");
    EXPECT_EQ(feb->item("MESINI").toText(), "2");
    EXPECT_EQ(feb->item("TXTEUS").toText(), "Otsaila");
}

} // namespace
} // namespace kovel::periods

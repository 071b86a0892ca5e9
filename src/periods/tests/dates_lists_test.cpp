// Period dates, descriptions, the year and period lists of the period and
// copy dialogs, the monthly-filing test of a taxpayer and the tax situation
// of a stored return.
#include "periodos_fixture.h"

#include "platform/date.h"
#include "platform/testing/recording_message_boxes.h"

#include <gtest/gtest.h>

namespace kovel::periods {
namespace {

using prueba::claves;
using prueba::inicializar;
using prueba::ListaEnMemoria;

// The catalogue row for "F" stores 28 days, so the 29th can only come from the year rule in
// ObtenerFechaIniFin. The rest of the end date is read from the entry: "2" begins in month 4 and
// ends in month 6 with 30 days, giving 1/4/2009 and 30/6/2009.
TEST(PeriodDates, LeapDayOnlyForFebruaryInLeapYears)
{
    clsControlPeriodo c;
    inicializar(c);
    struct Caso { const char* periodo; std::int32_t anyo; const char* ini; const char* fin; };
    // The century years pin the whole leap rule: 2000 and 2400 divide by 400 and have a 29th,
    // while 1900 and 2100 divide only by 100 and do not. Expected dates carry no leading zeros in
    // day or month.
    const Caso casos[] = {
        {"F", 2008, "1/2/2008", "29/2/2008"},
        {"F", 2010, "1/2/2010", "28/2/2010"},
        {"F", 2000, "1/2/2000", "29/2/2000"},
        {"F", 1900, "1/2/1900", "28/2/1900"},
        {"F", 2100, "1/2/2100", "28/2/2100"},
        {"F", 2400, "1/2/2400", "29/2/2400"},
        {"F", 0, "1/2/0", "28/2/0"},          // year 0 is no leap year
        {"f", 2008, "1/2/2008", "28/2/2008"}, // found, but the leap day is for "F" only
        {"1", 2008, "1/1/2008", "31/3/2008"}, // the quarter ends in March
        {"0", 2010, "1/1/2010", "31/12/2010"},
        {"2", 2009, "1/4/2009", "30/6/2009"},
        {"3", 2010, "1/7/2010", "30/9/2010"},
        {"4", 2010, "1/10/2010", "31/12/2010"},
        {"M", 2010, "1/3/2010", "31/3/2010"},
        {"u", 2010, "1/7/2010", "31/7/2010"},
        {"D", 2009, "1/12/2009", "31/12/2009"},
    };
    for (const Caso& k : casos) {
        // Fresh strings for each case, so a date left over from the previous one cannot pass as a
        // result.
        std::string ini, fin;
        c.ObtenerFechaIniFin(k.periodo, k.anyo, ini, fin);
        EXPECT_EQ(ini, k.ini) << k.periodo << " " << k.anyo;
        EXPECT_EQ(fin, k.fin) << k.periodo << " " << k.anyo;
    }
}

// Checks the catalogue's day counts against the platform calendar instead of a second hand-written
// table, so a wrong DIAS in a row or a wrong leap year shows up here.
TEST(PeriodDates, EveryPeriodEndsOnTheLastDayOfItsMonth)
{
    clsControlPeriodo c;
    inicializar(c);
    // The range takes in six century years: 1900, 2100, 2200 and 2300 without a leap day, 2000 and
    // 2400 with one, plus ordinary leap years on both sides.
    for (std::int32_t anyo = 1896; anyo <= 2404; ++anyo) {
        // Walking the loaded catalogue covers the annual and quarterly entries as well as the
        // months.
        for (const Collection::Entry& e : *c.colDefinicionPeriodos()) {
            std::string ini, fin;
            c.ObtenerFechaIniFin(e.key, anyo, ini, fin);
            // The conversion is dereferenced unchecked, so the loop relies on each entry having a
            // MESFIN that reads as a number.
            const int mesFin = *e.value.objectAs<Collection>()->item("MESFIN").toLong();
            // For "F" in 2008 this builds 29, 2 and 2008 into "29/2/2008", the same unpadded form
            // the method writes.
            EXPECT_EQ(fin, std::to_string(Date::daysInMonth(anyo, mesFin)) + "/" + std::to_string(mesFin) + "/" +
                               std::to_string(anyo))
                << e.key << " " << anyo;
        }
    }
}

// An unknown code is reported in a box and leaves both output strings untouched, so a caller keeps
// whatever dates it passed in.
TEST(PeriodDates, ACodeOutsideTheCatalogueLeavesTheDates)
{
    testing::RecordingMessageBoxes boxes;
    clsControlPeriodo c;
    inicializar(c);
    std::string ini = "antes", fin = "antes";
    // " F" is refused because the code is not trimmed here, whereas strDescripcionPeriodo accepts
    // " 3 " with blanks around it.
    for (const char* p : {"X", " F", ""}) {
        c.ObtenerFechaIniFin(p, 2010, ini, fin);
        EXPECT_EQ(ini, "antes");
        EXPECT_EQ(fin, "antes");
    }
    // One box for each of the three codes; the strings are shared by the loop, so they also have
    // to survive repeated failures.
    ASSERT_EQ(boxes.boxes().size(), 3u);
    for (const MessageRequest& b : boxes.boxes()) {
        EXPECT_EQ(b.title, "ObtenerFechaIniFin");
        EXPECT_EQ(b.icon, MsgIcon::Information);
    }

    // An object that was never initialised has no catalogue to search. It answers like an unknown
    // code, and the count goes from 3 to 4 because the boxes are not cleared in between.
    clsControlPeriodo sinCatalogo;
    sinCatalogo.ObtenerFechaIniFin("F", 2010, ini, fin);
    EXPECT_EQ(ini, "antes");
    EXPECT_EQ(boxes.boxes().size(), 4u);
}

// The code is trimmed and compared without regard to case. The language is Basque only when it
// comes down to "E" after trimming and ignoring case; "C", an empty text and the unknown "X" all
// give Spanish.
TEST(PeriodDescriptions, LanguageAndCode)
{
    testing::RecordingMessageBoxes boxes;
    clsControlPeriodo c;
    inicializar(c);
    struct Caso { const char* codigo; const char* idioma; const char* texto; };
    const Caso casos[] = {
        {"U", "E", "Uztaila"},
        {"U", " e ", "Uztaila"},
        {"U", "C", "Julio"},
        {"U", "", "Julio"},
        {"U", "X", "Julio"},
        {"u", "C", "Julio"},
        {" 3 ", "E", "Hirugarren hiruhilekoa"},
        {"0", "C", "Anual"},
        {"M", "E", "Martxoa"},
        {"Z", "C", ""},
        {"", "C", ""},
    };
    for (const Caso& k : casos)
        EXPECT_EQ(c.strDescripcionPeriodo(k.codigo, k.idioma), k.texto) << k.codigo << " " << k.idioma;

    clsControlPeriodo sinCatalogo;
    EXPECT_EQ(sinCatalogo.strDescripcionPeriodo("U", "C"), "");
    // Unknown codes and a missing catalogue give an empty text silently, unlike
    // ObtenerFechaIniFin, which shows a box for the same situations.
    EXPECT_TRUE(boxes.boxes().empty());
}

// Builds the set of period types that CargarComboPeriodos takes. Each letter is both value and
// key, so the letters given in one call must differ.
CollectionPtr tipos(std::initializer_list<const char*> t)
{
    CollectionPtr c = Collection::create();
    for (const char* s : t) c->add(Value(s), s);
    return c;
}

TEST(PeriodList, FilledWithTheEntriesOfTheGivenTypes)
{
    testing::RecordingMessageBoxes boxes;
    clsControlPeriodo c;
    inicializar(c);
    // One call and its outcome: the types asked for, the catalogue column shown, the code to
    // select, then the texts expected and the selected position, where -1 means nothing is
    // selected.
    struct Caso {
        std::vector<const char*> tipos;
        const char* columna;
        const char* seleccion;
        std::vector<std::string> items;
        int indice;
    };
    // Types match without regard to case, but the code to select must match exactly. With {"T",
    // "A"} and "0" the annual entry comes first, so index 0 is selected; "4" with the same types
    // lands on 4, after the annual entry and three quarters.
    const Caso casos[] = {
        {{"T"}, "TXTCAS", "", {"Primer trimestre", "Segundo trimestre", "Tercer trimestre", "Cuarto trimestre"}, -1},
        {{"T"}, "TXTCAS", "3", {"Primer trimestre", "Segundo trimestre", "Tercer trimestre", "Cuarto trimestre"}, 2},
        {{"A"}, "TXTEUS", "", {"Urtekoa"}, 0},            // a single entry is selected
        {{"A"}, "TXTCAS", "X", {"Anual"}, 0},
        {{"M"}, "TXTCAS", "u", {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto",
                                "Septiembre", "Octubre", "Noviembre", "Diciembre"}, -1},  // exact comparison
        {{"T", "A"}, "TXTCAS", "0", {"Anual", "Primer trimestre", "Segundo trimestre", "Tercer trimestre",
                                     "Cuarto trimestre"}, 0},
        {{"t", "a"}, "TXTCAS", "4", {"Anual", "Primer trimestre", "Segundo trimestre", "Tercer trimestre",
                                     "Cuarto trimestre"}, 4},
        {{}, "TXTCAS", "1", {}, -1},
    };
    for (const Caso& k : casos) {
        CollectionPtr t = Collection::create();
        for (const char* s : k.tipos) t->add(Value(s), s);
        ListaEnMemoria lista;
        // The list starts with an old, selected item, so a filling that did not clear it first
        // would show up in both the texts and the index.
        lista.elegir("de antes");
        CollectionPtr cargados = Collection::create();
        c.CargarComboPeriodos(lista, k.columna, t, cargados, k.seleccion);
        EXPECT_EQ(lista.textos(), k.items) << k.seleccion;
        EXPECT_EQ(lista.indice, k.indice) << k.seleccion;
        // The list is enabled exactly when it received items; the case without types must leave it
        // disabled.
        EXPECT_EQ(lista.habilitada, !k.items.empty());
        ASSERT_EQ(cargados->count(), static_cast<int>(k.items.size()));
        // The loaded collection must hold the catalogue's own entry under the same key. The
        // comparison is between pointers, so an equal copy would not do.
        for (const Collection::Entry& e : *cargados)
            EXPECT_EQ(e.value.objectAs<Collection>(), c.colDefinicionPeriodos()->collection(e.key));
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

// The types are passed as T, M, A on purpose: the result follows the order of the catalogue, not
// that of the request.
TEST(PeriodList, TwoTypesListAnnualThenMonthsThenQuarters)
{
    clsControlPeriodo c;
    inicializar(c);
    ListaEnMemoria lista;
    CollectionPtr cargados = Collection::create();
    c.CargarComboPeriodos(lista, "TXTCAS", tipos({"T", "M", "A"}), cargados, "");
    EXPECT_EQ(claves(cargados), (std::vector<std::string>{"0", "E", "F", "M", "B", "Y", "J", "U", "G", "S", "O", "N",
                                                          "D", "1", "2", "3", "4"}));
    // One annual entry, twelve months and four quarters make 17 items, so the first quarter sits
    // at index 1 + 12 = 13.
    EXPECT_EQ(lista.listCount(), 17);
    EXPECT_EQ(lista.items[0].texto, "Anual");
    EXPECT_EQ(lista.items[13].texto, "Primer trimestre");
}

// An error while one entry is being added is caught for that entry alone, so the remaining ones
// still reach the list.
TEST(PeriodList, AFailingEntryDoesNotStopTheFilling)
{
    testing::RecordingMessageBoxes boxes;
    clsControlPeriodo c;
    inicializar(c);
    ListaEnMemoria lista;
    CollectionPtr cargados = Collection::create();
    cargados->add(Value("ya estaba"), "2");   // the second quarter cannot be added again
    c.CargarComboPeriodos(lista, "TXTCAS", tipos({"T"}), cargados, "");
    // The list shows all four quarters, including the one whose key was taken. The collection also
    // counts four: the earlier "ya estaba" under "2" and the newly added "1", "3" and "4".
    EXPECT_EQ(lista.listCount(), 4);
    EXPECT_EQ(cargados->count(), 4);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "CargarComboPeriodos");

    // A column the catalogue lacks: each entry's box, no item.
    boxes.clear();
    // This call reuses the list filled just above, so the count of 0 also proves that the old
    // items were cleared.
    c.CargarComboPeriodos(lista, "NO_HAY", tipos({"T"}), Collection::create(), "");
    EXPECT_EQ(lista.listCount(), 0);
    EXPECT_FALSE(lista.habilitada);
    EXPECT_EQ(boxes.boxes().size(), 4u);

    // Without a catalogue the list is cleared and disabled.
    boxes.clear();
    clsControlPeriodo sinCatalogo;
    // An old item and an enabled list are the opposite of the expected end state, so the call has
    // to change both.
    lista.elegir("de antes");
    lista.setEnabled(true);
    sinCatalogo.CargarComboPeriodos(lista, "TXTCAS", tipos({"T"}), Collection::create(), "");
    EXPECT_EQ(lista.listCount(), 0);
    EXPECT_FALSE(lista.habilitada);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "CargarComboPeriodos");
}

// The years offered depend on the tax situation and the period type, and end at the current year,
// which the fixture sets to 2010 by default. A situation or type without any years gives an empty,
// disabled list and no box.
TEST(YearList, AvailableYearsAndTheSelection)
{
    testing::RecordingMessageBoxes boxes;
    clsControlPeriodo c;
    inicializar(c);
    struct Caso { const char* sit; const char* tipo; std::int32_t seleccion; std::vector<std::string> items; int indice; };
    // The selection is a year, the expected index its position: 2008 is third from 2006, hence 2.
    // A year that is not offered falls back to the last item, so 2005 gives 4, and 0 among the
    // four annual years gives 3.
    const Caso casos[] = {
        {"SIM", "", 2008, {"2006", "2007", "2008", "2009", "2010"}, 2},
        {"SIM", "", 2005, {"2006", "2007", "2008", "2009", "2010"}, 4},   // the most recent
        {"SIM", "A", 0, {"2006", "2007", "2008", "2009"}, 3},
        {"GEN", "", 2009, {"2009", "2010"}, 0},
        {"GEN", "M", 2009, {}, -1},
        {"XXX", "", 2009, {}, -1},
    };
    for (const Caso& k : casos) {
        ListaEnMemoria lista;
        // The old item carries data 7, so the later check that all item data is 0 would notice it
        // if it survived.
        lista.elegir("de antes", 7);
        c.CargarComboEjercicios(lista, k.sit, k.tipo, k.seleccion);
        EXPECT_EQ(lista.textos(), k.items) << k.sit << k.tipo << k.seleccion;
        EXPECT_EQ(lista.indice, k.indice) << k.sit << k.tipo << k.seleccion;
        EXPECT_EQ(lista.habilitada, !k.items.empty());
        for (const ListaEnMemoria::Item& i : lista.items) EXPECT_EQ(i.dato, 0);
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

// Wraps the marks as the filing test expects them: a collection whose "DECLARANTE" entry is itself
// a collection of texts keyed by property name. The pairs read name then value, while add takes
// the value first.
CollectionPtr datosDeclarante(std::initializer_list<std::pair<const char*, const char*>> marcas)
{
    CollectionPtr declarante = Collection::create();
    for (const auto& [p, v] : marcas) declarante->add(Value(v), p);
    CollectionPtr datos = Collection::create();
    datos->add(declarante, "DECLARANTE");
    return datos;
}

// Filing is monthly when RDM and SIT_TRIB_RES are both "S", or when either SIT_TRIB_GE or
// SIT_TRIB_GRUPO is "S". RDM alone does not suffice, and neither does SIT_TRIB_RES alone.
TEST(MonthlyFiling, FromTheTaxpayersMarks)
{
    // The taxpayer's marks are texts in the read database's definitions.
    const auto gestor = prueba::gestorDe(prueba::baseLectura(), "OBJETOS");
    testing::RecordingMessageBoxes boxes;
    struct Caso { const char* rdm; const char* ge; const char* res; const char* grupo; bool mensual; };
    // Marks are compared exactly, without trimming or case folding. In the last case RDM is a
    // proper "S", but "S " and " S" do not count, so neither path to monthly filing is complete.
    const Caso casos[] = {
        {"N", "N", "S", "N", false},   // general regime without the monthly-refund mark
        {"S", "N", "S", "N", true},
        {"S", "N", "N", "N", false},
        {"N", "S", "N", "N", true},    // large company
        {"N", "s", "N", "N", false},   // compared exactly
        {"N", "N", "N", "S", true},    // group of entities
        {"s", "N", "S", "N", false},
        {"", "", "", "", false},
        {"S", " S", "S ", "", false},
    };
    // One object serves all cases: the answer depends only on the manager and the data passed in.
    clsControlPeriodo c;   // needs no initialisation
    for (const Caso& k : casos) {
        const CollectionPtr datos = datosDeclarante(
            {{"RDM", k.rdm}, {"SIT_TRIB_GE", k.ge}, {"SIT_TRIB_RES", k.res}, {"SIT_TRIB_GRUPO", k.grupo}});
        EXPECT_EQ(c.booPeriodoMensual(*gestor, datos), k.mensual) << k.rdm << k.ge << k.res << k.grupo;
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST(MonthlyFiling, AValueThatCannotBeReadCountsAsNotMarked)
{
    const auto gestor = prueba::gestorDe(prueba::baseLectura(), "OBJETOS");
    testing::RecordingMessageBoxes boxes;
    clsControlPeriodo c;

    // Without the taxpayer object: one box per value, and not monthly.
    EXPECT_FALSE(c.booPeriodoMensual(*gestor, Collection::create()));
    // Each of the four marks is looked up separately and fails separately, so one missing object
    // gives four boxes rather than one.
    ASSERT_EQ(boxes.boxes().size(), 4u);
    for (const MessageRequest& b : boxes.boxes()) EXPECT_EQ(b.title, "Periodo mensual");

    // A property the instance lacks is reported by the manager; the group
    // mark still counts.
    boxes.clear();
    EXPECT_TRUE(c.booPeriodoMensual(*gestor, datosDeclarante({{"SIT_TRIB_GRUPO", "S"}})));
    // RDM, SIT_TRIB_GE and SIT_TRIB_RES are missing and give one box each; the different title
    // tells that the manager spoke, not booPeriodoMensual.
    ASSERT_EQ(boxes.boxes().size(), 3u);
    for (const MessageRequest& b : boxes.boxes()) EXPECT_EQ(b.title, "Recuperar Valor");
}

TEST(MonthlyFiling, AMarkOfAnotherTypeIsNotRead)
{
    // Definitions where the group mark is a Boolean: the text variable is
    // left as it was, the manager says why, and the mark does not count.
    prueba::BasePrueba bd;
    // Only the fourth property is Boolean. The other three read normally as text, so the single
    // box expected below can come from the group mark alone.
    prueba::tablaObjetos(bd, "OBJETOS",
                         {prueba::propiedad("DECLARANTE", 1, "RDM", "STR", "TEXTO"),
                          prueba::propiedad("DECLARANTE", 2, "SIT_TRIB_GE", "STR", "TEXTO"),
                          prueba::propiedad("DECLARANTE", 3, "SIT_TRIB_RES", "STR", "TEXTO"),
                          prueba::propiedad("DECLARANTE", 4, "SIT_TRIB_GRUPO", "BOO", "LOGICO")});
    const auto gestor = prueba::gestorDe(bd.Dtb(), "OBJETOS");
    testing::RecordingMessageBoxes boxes;
    clsControlPeriodo c;
    CollectionPtr datos = datosDeclarante({{"RDM", "N"}, {"SIT_TRIB_GE", "N"}, {"SIT_TRIB_RES", "S"}});
    // The stored value is a text "S", which would make the filing monthly if it were read. RDM is
    // "N", so no other mark can do so, and a false answer proves that this one was ignored.
    datos->collection("DECLARANTE")->add(Value("S"), "SIT_TRIB_GRUPO");
    EXPECT_FALSE(c.booPeriodoMensual(*gestor, datos));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Intenta recuperar la propiedad 'SIT_TRIB_GRUPO' del objeto 'DECLARANTE' una "
                                     "variable que no es del tipo 'BOO'");
}

// A work database holding only what the query reads, with the rows given:
// MODELO, EJERCICIO, PERIODO, SECUENCIA and the four marks.
// Every row belongs to the taxpayer kNif.
constexpr const char* kNif = "11111111H";
// The rows are positional and must follow the column list below, without the leading DEC_NIF,
// which is inserted here. They are taken by value, so the insertion does not alter the caller's
// vectors. Tests call this repeatedly on one database and count on only the latest rows being
// there.
void declaraciones(prueba::BasePrueba& bd, std::vector<std::vector<Value>> filas)
{
    for (auto& f : filas) f.insert(f.begin(), Value(kNif));
    bd.tabla("DECLARACIONES",
             "DEC_NIF TEXT COLLATE NOCASE, MODELO TEXT COLLATE NOCASE, EJERCICIO TEXT COLLATE NOCASE, PERIODO TEXT COLLATE NOCASE, "
             "SECUENCIA INTEGER, ST_GE TEXT, ST_RES TEXT, ST_SIMP TEXT, ST_GRUPO TEXT",
             filas);
}

// Two taxpayers with the same model, year, period and sequence: each gets
// the situation of their own return.
TEST(StoredSituation, OnlyTheTaxpayersOwnReturn)
{
    testing::RecordingMessageBoxes boxes;
    clsControlPeriodo c;
    prueba::BasePrueba bd;
    // Fixes model, year, period and sequence, so that the taxpayer is the only key value in which
    // the two rows differ.
    const auto fila = [](const char* nif, const char* ge, const char* res) {
        return std::vector<Value>{Value(nif), Value("303"), Value("2010"), Value("3"), Value(std::int32_t{1}),
                                  Value(ge), Value(res), Value(""), Value("")};
    };
    // The other taxpayer's row goes in first: a query that ignored DEC_NIF and took the first row
    // would answer "GRA" for kNif instead of "GEN".
    bd.tabla("DECLARACIONES",
             "DEC_NIF TEXT COLLATE NOCASE, MODELO TEXT COLLATE NOCASE, EJERCICIO TEXT COLLATE NOCASE, "
             "PERIODO TEXT COLLATE NOCASE, SECUENCIA INTEGER, ST_GE TEXT, ST_RES TEXT, ST_SIMP TEXT, ST_GRUPO TEXT",
             {fila("22222222J", "S", ""), fila(kNif, "", "S")});
    EXPECT_EQ(c.strObtenerSituacionTributaria("303", "2010", "3", 1, bd.Dtb(), kNif), "GEN");
    EXPECT_EQ(c.strObtenerSituacionTributaria("303", "2010", "3", 1, bd.Dtb(), "22222222J"), "GRA");
    // A taxpayer without a return gives an empty situation and no box, since finding nothing is
    // not an error.
    EXPECT_EQ(c.strObtenerSituacionTributaria("303", "2010", "3", 1, bd.Dtb(), "33333333P"), "");
    EXPECT_TRUE(boxes.boxes().empty());
}

// ST_GE gives "GRA", ST_SIMP "SIM", ST_GRUPO "GRP" and ST_RES "GEN". ST_RES yields to each of the
// other three, so a return marked in ST_RES and ST_GRUPO is "GRP".
TEST(StoredSituation, FromTheFirstMarkedColumnInOrder)
{
    testing::RecordingMessageBoxes boxes;
    clsControlPeriodo c;
    struct Caso { const char* ge; const char* res; const char* simp; const char* grupo; const char* sit; };
    // These marks are trimmed and read without regard to case, so " s " counts, but the whole text
    // must be the letter: "SI" gives nothing. This is looser than the exact comparison in
    // booPeriodoMensual.
    const Caso casos[] = {
        {"S", "S", "", "", "GRA"},
        {"", "", " s ", "", "SIM"},
        {"", "S", "S", "", "SIM"},
        {"", "S", "", "S", "GRP"},
        {"", "S", "", "", "GEN"},
        {"N", "N", "N", "N", ""},
        {"", "", "", "", ""},
        {"SI", "", "", "", ""},
    };
    prueba::BasePrueba bd;
    for (const Caso& k : casos) {
        // Beside the return asked for, returns that differ in one key
        // column each, all marked otherwise: only the one asked for counts.
        declaraciones(bd, {{Value("303"), Value("2010"), Value("3"), Value(std::int32_t{2}), Value("S"), Value("S"),
                            Value("S"), Value("S")},
                           {Value("303"), Value("2010"), Value("4"), Value(std::int32_t{1}), Value("S"), Value("S"),
                            Value("S"), Value("S")},
                           {Value("303"), Value("2010"), Value("3"), Value(std::int32_t{1}), Value(k.ge), Value(k.res),
                            Value(k.simp), Value(k.grupo)},
                           {Value("303"), Value("2009"), Value("3"), Value(std::int32_t{1}), Value("S"), Value("S"),
                            Value("S"), Value("S")},
                           {Value("310"), Value("2010"), Value("3"), Value(std::int32_t{1}), Value("S"), Value("S"),
                            Value("S"), Value("S")}});
        // A row picked by mistake carries "S" in all four marks and would answer "GRA", which
        // differs from the expected value in every case but the first.
        EXPECT_EQ(c.strObtenerSituacionTributaria("303", "2010", "3", 1, bd.Dtb(), kNif), k.sit)
            << k.ge << "|" << k.res << "|" << k.simp << "|" << k.grupo;
    }
    EXPECT_TRUE(boxes.boxes().empty());

    // Null marks count as empty ones.
    declaraciones(bd, {{Value("303"), Value("2010"), Value("3"), Value(std::int32_t{1}), Value::null(), Value("S"),
                        Value::null(), Value::null()}});
    // Only ST_RES is marked here; a null in one of the columns tested earlier must neither count
    // as a mark nor stop the reading.
    EXPECT_EQ(c.strObtenerSituacionTributaria("303", "2010", "3", 1, bd.Dtb(), kNif), "GEN");

    // With the table empty, the answer must be empty too and still without a box.
    declaraciones(bd, {});
    EXPECT_EQ(c.strObtenerSituacionTributaria("303", "2010", "3", 1, bd.Dtb(), kNif), "");
    EXPECT_TRUE(boxes.boxes().empty());
}

// Three ways for the query to fail: no table, a table lacking columns, and no database at all.
// Each gives an empty situation and exactly one box under the query service's title.
TEST(StoredSituation, AFailedQueryIsReportedAndGivesNothing)
{
    testing::RecordingMessageBoxes boxes;
    clsControlPeriodo c;

    prueba::BasePrueba sinTabla;
    EXPECT_EQ(c.strObtenerSituacionTributaria("303", "2010", "3", 1, sinTabla.Dtb(), kNif), "");
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Consulta Base Datos");

    // A table without the situation columns.
    boxes.clear();
    // The row matches model, year, period and sequence, so the empty answer comes from the failing
    // statement and not from a lack of rows.
    prueba::BasePrueba otraTabla;
    otraTabla.tabla("DECLARACIONES", "MODELO TEXT, EJERCICIO TEXT, PERIODO TEXT, SECUENCIA INTEGER, OTRA TEXT",
                    {{Value("303"), Value("2010"), Value("3"), Value(std::int32_t{1}), Value("S")}});
    EXPECT_EQ(c.strObtenerSituacionTributaria("303", "2010", "3", 1, otraTabla.Dtb(), kNif), "");
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Consulta Base Datos");

    // Clearing before each attempt makes the count of 1 belong to that call only.
    boxes.clear();
    EXPECT_EQ(c.strObtenerSituacionTributaria("303", "2010", "3", 1, nullptr, kNif), "");
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Consulta Base Datos");
}

// A value that cannot be represented in the statement text is turned away before any query runs,
// and the refusal is shown to the user.
TEST(StoredSituation, AValueThatCannotBeWrittenIntoTheQueryRefusesIt)
{
    testing::RecordingMessageBoxes boxes;
    prueba::BasePrueba bd;
    // The stored return would give "GRA" for the plain year "2010", so a value cut short at the
    // NUL would be noticed.
    declaraciones(bd, {{Value("303"), Value("2010"), Value("3"), Value(std::int32_t{1}), Value("S"), Value(""),
                        Value(""), Value("")}});
    clsControlPeriodo c;
    // A NUL character would end the statement text where it stands.
    EXPECT_EQ(c.strObtenerSituacionTributaria("303", std::string("2010") + '\0' + "' OR '1'='1", "3", 1, bd.Dtb(), kNif), "");
    // The title is that of the method itself, not "Consulta Base Datos", which shows that the
    // statement never reached the database.
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "strObtenerSituacionTributaria");
}

} // namespace
} // namespace kovel::periods

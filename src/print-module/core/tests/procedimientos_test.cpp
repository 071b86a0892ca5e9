// The shared procedures of the checks: results of a return by model, the
// amount comparisons on exact ten-thousandths, headings and texts.
#include "print-module/core/principal.h"

#include "objects/gestor_objetos.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

namespace tormik {
namespace {

namespace P = Principal;
using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;

// The parse result is dereferenced without a check, so a literal passed here must be a valid
// amount.
Currency C(const char* texto) { return *Currency::parse(texto); }

// An object store with the result properties of the six models.
class Resultados : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so every one starts with its own folder, database and
    // object store.
    void SetUp() override
    {
        // One row declares one property of an object. Columns the INSERT leaves out are null, or 0
        // where the table gives a default.
        auto bd = kovel::testing::makeDatabase(carpeta / "OBJ.MDB", R"SQL(
CREATE TABLE MI_OBJETOS (OBJETO TEXT, ORDEN INTEGER, CAMPO TEXT, TIPO TEXT, TIPO_DATO TEXT, VAL_DEF TEXT,
    OBLIGATORIO TEXT, ADMITE_NEG TEXT, SUBPARTIDA TEXT, NUM INTEGER DEFAULT 0, DECIMALES INTEGER,
    LON_EXT INTEGER DEFAULT 0, TIPO_EXT TEXT, LON_SAL INTEGER DEFAULT 0, TIPO_SAL TEXT, CONTADOR INTEGER DEFAULT 0,
    CONTADOR_ALTERNATIVO INTEGER DEFAULT 0, PARTIDA INTEGER, MODALIDAD TEXT, TAG TEXT, DES_CAS TEXT, DES_EUS TEXT,
    VAR_XML TEXT);
INSERT INTO MI_OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, NUM, DECIMALES) VALUES
    ('DEC_303', 1, 'COMPENSAR', 'CUR', 'IMPORTE', 17, 2), ('DEC_303', 2, 'TOTAL', 'CUR', 'IMPORTE', 17, 2),
    ('DEC_303', 3, 'DEVOLVER', 'CUR', 'IMPORTE', 17, 2),
    ('DEC_310', 1, 'RES_COMPENSAR', 'CUR', 'IMPORTE', 17, 2), ('DEC_310', 2, 'TOTAL_DEUDA', 'CUR', 'IMPORTE', 17, 2),
    ('DEC_322', 1, 'RDO_AUTOLIQ', 'CUR', 'IMPORTE', 17, 2),
    ('DEC_390', 1, 'A_COMP', 'CUR', 'IMPORTE', 17, 2), ('DEC_390', 2, 'TOT_DT', 'CUR', 'IMPORTE', 17, 2),
    ('DEC_390', 3, 'A_DEV', 'CUR', 'IMPORTE', 17, 2);
)SQL");
        // A fatal failure here keeps the test body from running against a store that did not load.
        ASSERT_TRUE(objetos.booCargarGestorObjetos(bd, "MI_OBJETOS"));
    }

    // Builds the data curResultado reads: the store creates the object, the listed amounts are
    // assigned to it, and the instance goes into a collection under the object's name. Properties
    // not listed keep what booCrearObjeto gave them.
    CollectionPtr Datos(const char* objeto, std::initializer_list<std::pair<const char*, const char*>> valores)
    {
        auto instancia = Collection::create();
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(objetos.booCrearObjeto(objeto, instancia));
        for (auto [propiedad, valor] : valores)
            objetos.AsignarValor(objeto, propiedad, kovel::Value(C(valor)), instancia);
        auto datos = Collection::create();
        datos->add(instancia, objeto);
        return datos;
    }

    // Declared before the store so that it is destroyed after it: members go in reverse order, and
    // the store was loaded from a database in this folder.
    kovel::testing::ScratchFolder carpeta;
    clsgestorObjetos objetos;
};

TEST_F(Resultados, ResultByModelAndTheAmountCarriedForward)
{
    struct Caso {
        const char* modelo;
        const char* objeto;
        // The list only refers to an array that lives as long as the casos table, so a Caso must
        // not be kept beyond it.
        std::initializer_list<std::pair<const char*, const char*>> valores;
        const char* resultado;
        const char* compensar;
    };
    // For 303 an amount in COMPENSAR forces the result to 0, as in 20/150/80. Otherwise a positive
    // TOTAL is the result, and failing that a positive DEVOLVER with its sign turned, so 80 gives
    // -80; negative amounts in both give 0. 390 follows the same pattern with its own property
    // names, while 310 and 322 return a signed amount directly. Even 0.0001 to carry forward is
    // enough to zero the result of 310. A model outside these gives 0 for both questions.
    const Caso casos[] = {
        {"303", "DEC_303", {{"COMPENSAR", "0"}, {"TOTAL", "150"}, {"DEVOLVER", "0"}}, "150", "0"},
        {"303", "DEC_303", {{"TOTAL", "0"}, {"DEVOLVER", "80"}}, "-80", "0"},
        {"303", "DEC_303", {{"COMPENSAR", "20"}, {"TOTAL", "150"}, {"DEVOLVER", "80"}}, "0", "20"},
        {"303", "DEC_303", {{"TOTAL", "-5"}, {"DEVOLVER", "-3"}}, "0", "0"},
        {"310", "DEC_310", {{"RES_COMPENSAR", "0"}, {"TOTAL_DEUDA", "-30"}}, "-30", "0"},
        {"310", "DEC_310", {{"RES_COMPENSAR", "0.0001"}, {"TOTAL_DEUDA", "30"}}, "0", "0.0001"},
        {"322", "DEC_322", {{"RDO_AUTOLIQ", "-12.5"}}, "-12.5", "0"},
        {"390", "DEC_390", {{"A_COMP", "0"}, {"TOT_DT", "0"}, {"A_DEV", "7.25"}}, "-7.25", "0"},
        {"304", "DEC_303", {{"TOTAL", "150"}}, "0", "0"},
        {"", "DEC_303", {{"TOTAL", "150"}}, "0", "0"},
    };
    for (const auto& c : casos) {
        auto datos = Datos(c.objeto, c.valores);
        // The last argument picks the answer: false asks for the result, true for the amount
        // carried forward. Both calls share the same data, so the first must leave it unchanged.
        EXPECT_EQ(P::curResultado(objetos, c.modelo, datos, false), C(c.resultado)) << c.modelo << " " << c.resultado;
        EXPECT_EQ(P::curResultado(objetos, c.modelo, datos, true), C(c.compensar)) << c.modelo << " " << c.resultado;
    }
}

TEST_F(Resultados, AMissingObjectCountsAsZeroAfterABox)
{
    // The recorder has to exist before the call so that the box is captured instead of shown.
    kovel::testing::RecordingMessageBoxes cajas;
    auto datos = Collection::create();
    EXPECT_EQ(P::curResultado(objetos, "303", datos, false), Currency());
    EXPECT_EQ(cajas.titles(), (std::vector<std::string>{"curResultado"}));
}

TEST(Importes, TheFiveComparisons)
{
    struct Caso { const char* a; const char* b; bool mismoSigno, iguales, igualesTolerancia, ambos, noSuperior; };
    // Zero agrees in sign with everything. The tolerance includes 0.01 itself: 10.01 against 10
    // passes and 10.0101 does not. booAmbosCeroONoCero ignores signs. booImporteNoSuperior
    // compares magnitudes, so -5 against 5 holds and -5 against 0 does not, and a zero second
    // amount gives false even for 0 against 0.
    const Caso casos[] = {
        {"-1", "2", false, false, false, true, true},
        {"3", "-0.0001", false, false, false, true, false},
        {"0", "-5", true, false, false, false, true},
        {"-5", "0", true, false, false, false, false},
        {"-1", "-2", true, false, false, true, true},
        {"10.01", "10", true, false, true, true, false},
        {"9.99", "10", true, false, true, true, true},
        {"10.0101", "10", true, false, false, true, false},
        {"10.0001", "10", true, false, true, true, false},
        {"0", "0", true, true, true, true, false},
        {"0", "0.0001", true, false, true, false, true},
        {"-5", "5", false, false, false, true, true},
        {"5.0001", "-5", false, false, false, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b);
        EXPECT_EQ(P::booMismoSignoOCero(C(c.a), C(c.b)), c.mismoSigno);
        EXPECT_EQ(P::booImportesIguales(C(c.a), C(c.b), false), c.iguales);
        EXPECT_EQ(P::booImportesIguales(C(c.a), C(c.b), true), c.igualesTolerancia);
        EXPECT_EQ(P::booAmbosCeroONoCero(C(c.a), C(c.b)), c.ambos);
        EXPECT_EQ(P::booImporteNoSuperior(C(c.a), C(c.b)), c.noSuperior);
    }
    // The lowest amount has a greater magnitude than the highest, so it does not fit once its sign
    // is turned. The comparison must cope with that: it equals itself but exceeds the maximum.
    EXPECT_TRUE(P::booImporteNoSuperior(Currency::min(), Currency::min()));
    EXPECT_FALSE(P::booImporteNoSuperior(Currency::min(), Currency::max()));
}

TEST(Importes, ARangeLetsZeroThroughAndHoldsBothBounds)
{
    struct Caso { const char* valor; bool dentro; };
    const Caso casos[] = {{"0", true}, {"15", true}, {"15.0001", false}, {"-1", false}, {"0.0001", true}};
    for (const auto& c : casos) EXPECT_EQ(P::booImporteEnRango(C(c.valor), C("0"), C("15")), c.dentro) << c.valor;
    // The zero row above also sits on the lower bound; here 0 lies outside 1 to 15 and still
    // passes.
    EXPECT_TRUE(P::booImporteEnRango(C("0"), C("1"), C("15")));
}

// Wraps each heading in a one-item collection of its own, the shape the heading checks expect, and
// adds it without a key.
CollectionPtr Lista(std::initializer_list<const char*> epigrafes)
{
    auto lista = Collection::create();
    for (const char* e : epigrafes) {
        auto item = Collection::create();
        item->add(kovel::Value(e));
        lista->add(item);
    }
    return lista;
}

TEST(Epigrafes, ListsAndRepeatedHeadings)
{
    EXPECT_TRUE(P::booEpigrafeEnLista("6911", Lista({"1", "6911"})));
    EXPECT_FALSE(P::booEpigrafeEnLista("6911", Lista({})));
    // The comparison is exact: a trailing blank makes a different heading.
    EXPECT_FALSE(P::booEpigrafeEnLista("6911 ", Lista({"6911"})));

    // vistos and valores run in parallel by position: 6911 was seen with 10 and 7000 with 20.
    auto vistos = Lista({"6911", "7000"});
    auto valores = Collection::create();
    valores->add(kovel::Value(C("10")));
    valores->add(kovel::Value(C("20")));
    const auto especiales = Lista({"9999"});
    const auto temporada = Lista({"7000"});
    // A heading not seen before is accepted whatever its amount. A repeated one in neither list is
    // refused, even with a new amount such as 99.
    EXPECT_TRUE(P::booEpigrafeCorrecto("1234", C("10"), vistos, valores, especiales, temporada));
    EXPECT_FALSE(P::booEpigrafeCorrecto("6911", C("99"), vistos, valores, especiales, temporada));
    // A heading in temporada may be repeated only with another amount: 21 passes, while 20 is
    // already held for 7000.
    EXPECT_TRUE(P::booEpigrafeCorrecto("7000", C("21"), vistos, valores, especiales, temporada));
    EXPECT_FALSE(P::booEpigrafeCorrecto("7000", C("20"), vistos, valores, especiales, temporada));
    // Heading and amount are added together to keep the two lists aligned. collection(1) takes the
    // inner item, as positions start at 1.
    vistos->add(Lista({"9999"})->collection(1));
    valores->add(kovel::Value(C("5")));
    // A heading in especiales may be repeated even with the same amount.
    EXPECT_TRUE(P::booEpigrafeCorrecto("9999", C("5"), vistos, valores, especiales, temporada));
}

TEST(Epigrafes, NumericHeadings)
{
    struct Caso { const char* entrada; bool seis; bool ok; const char* salida; };
    // Blanks at the ends and dots are dropped, then zeros are added on the right up to six digits,
    // or five when seis is false: 1.659.4 becomes 16594 and then 165940. A longer number is not
    // cut, and a refused text stays as it was.
    const Caso casos[] = {{"1.659.4", true, true, "165940"}, {"1.659.4", false, true, "16594"},
                          {"6911", false, true, "69110"},    {"6911", true, true, "691100"},
                          {"1234567", true, true, "1234567"}, {" 12345 ", false, true, "12345"},
                          {"ABC", true, false, "ABC"},        {"", true, false, ""}};
    for (const auto& c : casos) {
        std::string e = c.entrada;
        EXPECT_EQ(P::booEpigrafeNumerico(e, c.seis), c.ok) << c.entrada;
        EXPECT_EQ(e, c.salida) << c.entrada;
    }
}

TEST(Textos, AlignmentWordsAndGroupNumbers)
{
    EXPECT_EQ(P::strAlinearIzquierda("AB", 4), "AB  ");
    EXPECT_EQ(P::strAlinearIzquierda("ABCDEF", 4), "ABCD");
    // The width counts characters, not bytes: ÑA is two characters but three bytes in UTF-8.
    EXPECT_EQ(P::strAlinearIzquierda("ÑAÑO", 2), "ÑA");
    EXPECT_EQ(P::strAlinearIzquierda("", 0), "");

    struct Palabras { const char* texto; int n; };
    // Blanks and commas both separate words, and a run of them counts as one separator, so a text
    // made only of separators has no words.
    const Palabras palabras[] = {{"JUAN, PEREZ", 2}, {" , ,  ", 0}, {"", 0}, {"A,B C", 3}, {"  UNA  ", 1}};
    for (const auto& p : palabras) EXPECT_EQ(P::intNumeroPalabras(p.texto), p.n) << p.texto;

    struct Grupo { const char* texto; bool ok; };
    // Length is judged after trimming the ends: five characters are too few, six and ten pass,
    // eleven are too many. Ñ counts as one character, slash and hyphen are allowed, and an inner
    // blank or a lower-case letter is refused.
    const Grupo grupos[] = {{"0123/2010", true}, {"0123/2010a", false}, {"12345", false}, {"12345678901", false},
                            {"ÑAÑ-01", true},     {" 123456 ", true},     {"123 456", false}, {"1234567890", true}};
    for (const auto& g : grupos) EXPECT_EQ(P::booNumGrupoCorrecto(g.texto), g.ok) << g.texto;
}

TEST(Textos, NoActivityItems)
{
    auto lista = Collection::create();
    P::AgregarColeccionSinActividad(lista, "DEC_303", "TOTAL");
    // Fatal, because the lines below read item 1.
    ASSERT_EQ(lista->count(), 1);
    EXPECT_EQ(lista->collection(1)->item("OBJETO").toText(), "DEC_303");
    EXPECT_EQ(lista->collection(1)->item("CAMPO").toText(), "TOTAL");
    // The new item has no key of its own, so entries for the same object and field cannot collide
    // on one.
    EXPECT_EQ(lista->keyAt(1), "");
}

} // namespace
} // namespace tormik

// Reading records: the four shapes of one record of a format with a table,
// recognition against a named format, the mandatory rule of the split by
// position, key clashes, single fields and their typed readings, lengths,
// counters and rows, and delimited records.
#include "registros_fixture.h"

#include "platform/runtime_error.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/values.h"

#include <gtest/gtest.h>

namespace kovel::registros {
namespace {

using prueba::ProcesadorG01;
using testing::keys;
using testing::money;
using testing::RecordingMessageBoxes;
using testing::texts;

// A G01 record of 30 characters: type (1 to 3), NUMERO (4 to 7), NOMBRE (8 to 13), IMPORTE (14 to
// 19), two rows of CODIGO and CANT (20 to 29) and MARCA (30).
const std::string kRegistro = "G010007Ana   -01250ab005cd006X";

TEST(Lectura, ByPositionGivesFieldTextsAndOneCollectionPerTableRow)
{
    ProcesadorG01 g;
    RecordingMessageBoxes cajas;
    // The collection starts with an old item, which must be gone after the split.
    auto datos = testing::listOf({"de antes"});
    ASSERT_TRUE(g.p.booFTO_COL(kRegistro, datos));
    // Four fields, one item for each of the two rows, and MARCA: 4 + 2 + 1 = 7. The rows push
    // MARCA to item 7.
    ASSERT_EQ(datos->count(), 7);
    EXPECT_EQ(datos->item(1).toText(), "G01");
    EXPECT_EQ(datos->item(3).toText(), "Ana   ");
    EXPECT_EQ(texts(datos->collection(5)), (std::vector<std::string>{"ab", "005"}));
    EXPECT_EQ(texts(datos->collection(6)), (std::vector<std::string>{"cd", "006"}));
    EXPECT_EQ(datos->item(7).toText(), "X");
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(Lectura, ByCounterTakesFieldsWithACounterOnly)
{
    ProcesadorG01 g;
    auto datos = Collection::create();
    std::string formato;
    // formato goes in empty, so the record is recognised by its own text and the name of the
    // format found comes back in it.
    ASSERT_TRUE(g.p.booFTO_MAC(kRegistro, datos, formato));
    EXPECT_EQ(formato, "G01");
    // The table and MARCA have no counter, so nothing of positions 20 to 30 appears.
    EXPECT_EQ(keys(datos), (std::vector<std::string>{"K_1", "K_2", "K_3", "K_4"}));
    EXPECT_EQ(texts(datos), (std::vector<std::string>{"G01", "0007", "Ana   ", "-01250"}));
}

TEST(Lectura, TriplesTakeFieldsWithObjectAndPropertyAndLeaveTablesOut)
{
    ProcesadorG01 g;
    auto datos = Collection::create();
    // MARCA gives no triple either, and the values keep their blanks and zeros.
    ASSERT_TRUE(g.p.booFTO_MAP(kRegistro, datos));
    std::vector<std::string> ternas;
    for (const auto& e : *datos) {
        const auto t = e.value.objectAs<Collection>();
        ternas.push_back(t->item("OBJETO").toText() + "." + t->item("PROPIEDAD").toText() + "=" +
                         t->item("VALOR").toText());
    }
    EXPECT_EQ(ternas, (std::vector<std::string>{"DOC.TIPO=G01", "DOC.NUMERO=0007", "PERSONA.NOMBRE=Ana   ",
                                                 "DOC.IMPORTE=-01250"}));
}

TEST(Lectura, EachTripleIsTheCallersOwnAndKeepsItsKeys)
{
    ProcesadorG01 g;
    auto datos = Collection::create();
    ASSERT_TRUE(g.p.booFTO_MAP(kRegistro, datos));
    const auto primera = datos->collection(1);
    // Two triples of one split must be separate objects, or a change to one would show in the
    // other.
    ASSERT_NE(primera, datos->collection(2));
    // The keys are the collection's own: found in any case, refused twice.
    EXPECT_EQ(primera->item("valor").toText(), "G01");
    // Keys are compared without regard to case, so "Valor" clashes with the existing VALOR.
    EXPECT_THROW(primera->add(Value("x"), "Valor"), RuntimeError);
    EXPECT_EQ(keys(primera), (std::vector<std::string>{"OBJETO", "PROPIEDAD", "VALOR"}));
    // What the caller does to a triple reaches no later split.
    primera->item("VALOR") = Value("cambiado");
    primera->item("OBJETO") = Value("OTRO");
    primera->remove("PROPIEDAD");
    primera->add(Value("y"), "EXTRA");
    auto otra = Collection::create();
    // Another record, so that a value kept from the first split would be noticed: NUMERO is now
    // 0008 and the name Eva.
    ASSERT_TRUE(g.p.booFTO_MAP("G010008Eva   -01250ab005cd006X", otra));
    ASSERT_EQ(otra->count(), 4);
    const auto t = otra->collection(1);
    // The earlier triple lost PROPIEDAD and gained EXTRA. Neither change may reach the keys of
    // this one.
    EXPECT_EQ(keys(t), (std::vector<std::string>{"OBJETO", "PROPIEDAD", "VALOR"}));
    EXPECT_EQ(texts(t), (std::vector<std::string>{"DOC", "TIPO", "G01"}));
    EXPECT_EQ(texts(otra->collection(2)), (std::vector<std::string>{"DOC", "NUMERO", "0008"}));
    EXPECT_EQ(texts(otra->collection(3)), (std::vector<std::string>{"PERSONA", "NOMBRE", "Eva   "}));
    EXPECT_EQ(primera->item("VALOR").toText(), "cambiado") << "the earlier triple stays the caller's";
}

TEST(Lectura, ByObjectGroupsPropertiesAndGivesTableRowsByObject)
{
    ProcesadorG01 g;
    auto datos = Collection::create();
    std::string formato = "   ";
    ASSERT_TRUE(g.p.booFTO_MAO(kRegistro, datos, formato));
    EXPECT_EQ(formato, "G01") << "a blank name recognises the record";
    // The two rows come last and without a key, so they are reached by place, as items 3 and 4.
    EXPECT_EQ(keys(datos), (std::vector<std::string>{"DOC", "PERSONA", "", ""}));
    EXPECT_EQ(keys(datos->collection("DOC")), (std::vector<std::string>{"TIPO", "NUMERO", "IMPORTE"}));
    // Each row is wrapped in a collection keyed by the object of its cells, LIN, and not by the
    // table's name, LINEAS.
    EXPECT_EQ(texts(datos->collection(3)->collection("LIN")), (std::vector<std::string>{"ab", "005"}));
    EXPECT_EQ(texts(datos->collection(4)->collection("LIN")), (std::vector<std::string>{"cd", "006"}));
}

TEST(Lectura, AnUnrecognisedRecordEmptiesTheCollectionSilently)
{
    ProcesadorG01 g;
    RecordingMessageBoxes cajas;
    auto datos = testing::listOf({"x"});
    std::string formato;
    EXPECT_FALSE(g.p.booFTO_COL("ZZZ" + kRegistro.substr(3), datos));
    EXPECT_TRUE(datos->empty());
    // The failed split above emptied the collection, so it needs an item again for the next
    // emptying to be seen.
    datos->add(Value("x"));
    EXPECT_FALSE(g.p.booFTO_MAP("ZZZ", datos));
    EXPECT_TRUE(datos->empty());
    EXPECT_FALSE(g.p.booFTO_MAC("ZZZ", datos, formato));
    EXPECT_FALSE(g.p.booFTO_MAO("ZZZ", datos, formato));
    EXPECT_EQ(formato, "");
    // The single readings answer with the empty value of their type: "", 0 and False. A caller
    // cannot tell these from a field that really holds such a value.
    EXPECT_EQ(g.p.strFTO_ExtraerCampo("ZZZ", "NUMERO", "", 0), "");
    EXPECT_EQ(g.p.lngFTO_ExtraerCampo("ZZZ", "NUMERO", "", 0), 0);
    EXPECT_FALSE(g.p.booFTO_ExtraerCampo("ZZZ", "MARCA", "", 0));
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(Lectura, ANamedFormatCutsAnyRecordAndAnUnknownNameFails)
{
    ProcesadorG01 g;
    RecordingMessageBoxes cajas;
    auto datos = Collection::create();
    std::string formato = "H01";
    // The name given decides, whatever the record starts with. H01 has PRIMERO in positions 4 and
    // 5, and in "G010007" these hold "00".
    EXPECT_EQ(g.p.strFTO_ExtraerCampo(kRegistro, "PRIMERO", "", 0, "H01"), "00");
    formato = "   ";
    // The split by object takes a blank name as a request to recognise the record. Here it is
    // looked up as a name, and the split fails with a box.
    EXPECT_FALSE(g.p.booFTO_MAC(kRegistro, datos, formato)) << "blanks name a format for MAC";
    EXPECT_TRUE(datos->empty());
    EXPECT_EQ(cajas.titles().back(), "FTO_MAC");
}

TEST(Lectura, KeyClashesEndTheSplitKeepingWhatCameBefore)
{
    ProcesadorG01 g;
    RecordingMessageBoxes cajas;
    auto datos = Collection::create();
    std::string formato;
    // In H01 the fields holding "aa" and "bb" share one counter. The second cannot be added under
    // the same key, so the split stops there and answers False, with "H01" and "aa" already in the
    // collection.
    EXPECT_FALSE(g.p.booFTO_MAC("H01aabb+001.500", datos, formato));
    EXPECT_EQ(texts(datos), (std::vector<std::string>{"H01", "aa"}));
    EXPECT_FALSE(g.p.booFTO_MAO("H01aabb+001.500", datos, formato));
    // The same two fields also share object and property, so DOC keeps TIPO and the first DATO.
    EXPECT_EQ(keys(datos->collection("DOC")), (std::vector<std::string>{"TIPO", "DATO"}));
    EXPECT_EQ(cajas.titles(), (std::vector<std::string>{"Carga Maestro", "Carga Maestro"}));
    // Triples take both: no keys there.
    EXPECT_TRUE(g.p.booFTO_MAP("H01aabb+001.500", datos));
    // "H01", "aa" and "bb" each give a triple, while TASA gives none.
    EXPECT_EQ(datos->count(), 3);
}

TEST(Lectura, ByPositionAShortRecordReportsItsMandatoryFieldOnce)
{
    ProcesadorG01 g;
    RecordingMessageBoxes cajas;
    auto datos = Collection::create();
    // Three characters are enough to recognise the format, but the record ends before the
    // mandatory NUMERO.
    EXPECT_FALSE(g.p.booFTO_COL("G01", datos));
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].text, "El campo NUMEROes obligatorio. No tiene valor");
    // The other fields and the rows beyond the end still come, as empty texts.
    ASSERT_EQ(datos->count(), 6);
    EXPECT_EQ(texts(datos->collection(4)), (std::vector<std::string>{"", ""}));
}

TEST(Lectura, AFieldIsReadOnlyWhenTheRecordHoldsAllOfIt)
{
    ProcesadorG01 g;
    // NOMBRE ends at position 13. With 12 characters the reading is empty rather than the part
    // that is there, and with 13 it is complete.
    EXPECT_EQ(g.p.strFTO_ExtraerCampo(kRegistro.substr(0, 12), "NOMBRE", "", 0), "");
    EXPECT_EQ(g.p.strFTO_ExtraerCampo(kRegistro.substr(0, 13), "nombre", "", 0), "Ana   ");
    EXPECT_EQ(g.p.strFTO_ExtraerCampo(kRegistro, "CANT", "LINEAS", 2), "006");
    RecordingMessageBoxes cajas;
    // A table's name without a cell gives a box and an empty text. Its cells are read by their own
    // name together with the table and a row.
    EXPECT_EQ(g.p.strFTO_ExtraerCampo(kRegistro, "LINEAS", "", 0), "") << "a table is no plain field";
    EXPECT_EQ(g.p.strFTO_ExtraerCampo(kRegistro, "", "", 0), "");
    EXPECT_EQ(cajas.titles(), (std::vector<std::string>{"Identificar Campo", "Extraer Campo"}));
}

TEST(Lectura, TypedReadingsReadTheTextAsStated)
{
    ProcesadorG01 g;
    EXPECT_EQ(g.p.lngFTO_ExtraerCampo(kRegistro, "NUMERO", "", 0), 7);
    // "X" reads as True, and the "ab" of CODIGO in row 1 as False.
    EXPECT_TRUE(g.p.booFTO_ExtraerCampo(kRegistro, "MARCA", "", 0));
    EXPECT_FALSE(g.p.booFTO_ExtraerCampo(kRegistro, "CODIGO", "LINEAS", 1));
    // The last argument sets how the digits are read: with 1, "-01250" counts hundredths and gives
    // -12.5; with 0 it is taken as the whole number -1250.
    EXPECT_EQ(g.p.curFTO_ExtraerCampo(kRegistro, "IMPORTE", "", 0, money("1")), money("-12.5"));
    EXPECT_EQ(g.p.curFTO_ExtraerCampo(kRegistro, "IMPORTE", "", 0, money("0")), money("-1250"));
    // TASA takes 8 characters and "+1.2345" has 7, so the field is not complete and reads as 0
    // instead of 1.2345.
    EXPECT_EQ(g.p.curFTO_ExtraerCampoDecimal("H01aabb+1.2345", "TASA", "", 0), money("0")) << "cut short";
    EXPECT_EQ(g.p.curFTO_ExtraerCampoDecimal("H01aabb+001.234", "TASA", "", 0), money("1.234"));
    EXPECT_EQ(g.p.curFTO_ExtraerCampoDecimal("H01aabb-000.500", "TASA", "", 0), money("-0.5"));
    // Blanks around the number are ignored and the sign may be absent. A field of blanks alone
    // reads as 0.
    EXPECT_EQ(g.p.curFTO_ExtraerCampoDecimal("H01aabb     12 ", "TASA", "", 0), money("12"));
    EXPECT_EQ(g.p.curFTO_ExtraerCampoDecimal("H01aabb        ", "TASA", "", 0), money("0"));
    RecordingMessageBoxes cajas;
    // A text that is no number gives 0 and a box, unlike a record that is not recognised, which
    // gives 0 in silence.
    EXPECT_EQ(g.p.lngFTO_ExtraerCampo(kRegistro, "NOMBRE", "", 0), 0);
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"FTO_ExtraerCampo"});
}

TEST(Lectura, LengthsCountersAndRowsByName)
{
    ProcesadorG01 g;
    RecordingMessageBoxes cajas;
    // The table's name is empty for a plain field. The next call needs LINEAS to find CANT among
    // the cells.
    EXPECT_EQ(g.p.lngLongitudCampo("G01", "", "NOMBRE"), 6);
    EXPECT_EQ(g.p.lngLongitudCampo("G01", "LINEAS", "CANT"), 3);
    EXPECT_EQ(g.p.lngContadorCampo("G01", "IMPORTE"), 4);
    EXPECT_EQ(g.p.lngNumFilasTabla("G01", "LINEAS"), 2);
    EXPECT_TRUE(cajas.boxes().empty());
    // An empty table name, an empty format name and an unknown format each answer 0 with one box,
    // so 0 stands for "not found" here.
    EXPECT_EQ(g.p.lngNumFilasTabla("G01", ""), 0);
    EXPECT_EQ(g.p.lngNumFilasTabla("", "LINEAS"), 0);
    EXPECT_EQ(g.p.lngLongitudCampo("NOHAY", "", "NOMBRE"), 0);
    EXPECT_EQ(cajas.titles(), (std::vector<std::string>{"Número de Filas Tabla", "Número Filas Tabla",
                                                         "Longitud Campo"}));
    EXPECT_EQ(cajas.boxes()[0].text, "Nombre de Tabla vácio");
}

// A delimited record, its separator, the number of parts asked for and the parts expected.
struct CasoFSP {
    const char* registro;
    const char* separador;
    // A minimum and not a limit: with 4, "a,b" gains two empty parts, and with 2, "a,b,c" still
    // gives three. 0 asks for nothing.
    int campos;
    std::vector<std::string> partes;
};

class Delimitado : public ::testing::TestWithParam<CasoFSP> {};

TEST_P(Delimitado, SplitsAtTheOneCharacterSeparator)
{
    const CasoFSP& c = GetParam();
    // A processor with no formats loaded is enough, since this split uses only the separator.
    clsProcesadorFicheros p;
    auto datos = testing::listOf({"de antes"});
    EXPECT_TRUE(p.booFSP_COL(c.registro, datos, c.separador, static_cast<std::int16_t>(c.campos)));
    EXPECT_EQ(texts(datos), c.partes);
}

// Parts are trimmed. A separator at the very end opens no further part, so "a, b,,c," gives four,
// but a blank after it does: "a,b, " ends with an empty one. Tabs are dropped, so "a\tb" reads
// "ab", and quotes do not protect a separator inside them. A separator of two characters never
// splits: the record comes back whole and trimmed.
INSTANTIATE_TEST_SUITE_P(
    Casos, Delimitado,
    ::testing::Values(CasoFSP{"a, b,,c,", ",", 0, {"a", "b", "", "c"}}, CasoFSP{"a,b, ", ",", 0, {"a", "b", ""}},
                      CasoFSP{"a,b", ",", 4, {"a", "b", "", ""}}, CasoFSP{"a,b,c", ",", 2, {"a", "b", "c"}},
                      CasoFSP{"a\tb,c", ",", 0, {"ab", "c"}}, CasoFSP{"", ",", 0, {}},
                      CasoFSP{"\"a,b\"", ",", 0, {"\"a", "b\""}}, CasoFSP{"ñ;€;ü", ";", 0, {"ñ", "€", "ü"}},
                      CasoFSP{" a,,b ", ",,", 0, {"a,,b"}}, CasoFSP{"", ",,", 0, {}}));

TEST(Delimitado, ARecordBeyond32767CharactersFailsOnce)
{
    clsProcesadorFicheros p;
    RecordingMessageBoxes cajas;
    auto datos = Collection::create();
    // One character above the limit of 32767, the largest value of a 16-bit signed integer. The
    // record is refused whole, with nothing in the collection.
    EXPECT_FALSE(p.booFSP_COL(std::string(32768, 'a'), datos, ",", 0));
    EXPECT_TRUE(datos->empty());
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"FSP_COL"});
    // Exactly 32767 characters are still accepted, here through the other name of the split.
    EXPECT_TRUE(p.booDescomponerRegistro(std::string(32767, 'a'), datos, ",", 0));
}

} // namespace
} // namespace kovel::registros

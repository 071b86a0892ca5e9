// Loading a definitions table into a format set: codes in ascending order,
// rows by ORDEN, repeated groups, positions and lengths, and every way a
// row or a table can be wrong.
#include "registros_fixture.h"

#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/values.h"

#include <gtest/gtest.h>

namespace kovel::registros {
namespace {

using prueba::BaseFormatos;
using prueba::campoDe;
using prueba::campoFila;
using prueba::Fila;
using prueba::formatoDe;
using prueba::tablaFila;
using testing::RecordingMessageBoxes;

// The texts keep the order in which the boxes appeared, so comparing the whole list also proves
// that no other box was shown.
std::vector<std::string> textos(const RecordingMessageBoxes& cajas)
{
    std::vector<std::string> r;
    for (const auto& b : cajas.boxes())
        r.push_back(b.text);
    return r;
}

// A: TXT 2; table T of 3 rows (B NUM 4, C NE+ 5); D TXT 10.
std::vector<Fila> ejemplo(const std::string& codigo = "X")
{
    // In the table row the 3 is the number of rows and the 2 the number of fields, so the next two
    // definitions, B and C, belong to T and D is again a field of the format.
    return {campoFila(codigo, 1, "A", "TXT", 2), tablaFila(codigo, 2, "T", 3, 2), campoFila(codigo, 3, "B", "NUM", 4),
            campoFila(codigo, 4, "C", "NE+", 5), campoFila(codigo, 5, "D", "TXT", 10)};
}

TEST(CargaFormatos, TheWorkedExampleGetsItsPositionsAndLengths)
{
    BaseFormatos base;
    base.agregar("DEF", ejemplo());
    RecordingMessageBoxes cajas;
    clsProcesadorFicheros p;
    ASSERT_TRUE(p.booFormatos_Cargar(base.db(), "DEF"));
    EXPECT_TRUE(cajas.boxes().empty());

    const auto f = formatoDe(p, "X");
    const auto t = comoTabla(f->colCampos()->item("T"));
    const auto b = comoCampo(t->colCampos()->item("B"));
    const auto c = comoCampo(t->colCampos()->item("C"));
    EXPECT_EQ(campoDe(*f, "A")->lngPosicionInicial(0), 1);
    // The final position is the first place behind the field: A starts at 1, is 2 wide and ends at
    // 3.
    EXPECT_EQ(campoDe(*f, "A")->lngPosicionFinal(0), 3);
    // B takes 4 places and C takes 9, though C is declared with 5, which makes a row of 13 and a
    // table of 39.
    EXPECT_EQ(t->lngLongitudFila(), 13);
    EXPECT_EQ(t->lngLongRealTabla(), 39);
    EXPECT_EQ(b->lngPosicionInicial(1), 3);
    EXPECT_EQ(c->lngPosicionInicial(1), 7);
    // Row 3 lies two row widths after row 1: 3 + 2 * 13 = 29 for B and 7 + 26 = 33 for C.
    EXPECT_EQ(b->lngPosicionInicial(3), 29);
    EXPECT_EQ(c->lngPosicionInicial(3), 33);
    EXPECT_EQ(c->lngPosicionFinal(3), 42);
    // D follows the whole table: 1 + 2 + 39 = 42. With its 10 places the record is 51 long.
    EXPECT_EQ(campoDe(*f, "D")->lngPosicionInicial(0), 42);
    EXPECT_EQ(f->lnglongitud(), 51);
    EXPECT_TRUE(f->booTieneTabla());
    EXPECT_EQ(t->lngLongitudCampo("C"), 5);   // the declared length, not the field text's
    // A row beyond the table's rows is computed all the same.
    EXPECT_EQ(b->lngPosicionInicial(4), 42);
}

TEST(CargaFormatos, CodesComeInAscendingOrderAndRowsByOrden)
{
    BaseFormatos base;
    // The rows are put in out of order, and one code has blanks and small letters, so neither the
    // insertion order nor the stored spelling can give the expected result by chance.
    base.agregar("DEF", {campoFila("R02", 2, "SEGUNDO", "TXT", 3), campoFila(" r01 ", 1, "X", "TXT", 1),
                         campoFila("R02", 1, "PRIMERO", "NUM", 2)});
    clsProcesadorFicheros p;
    ASSERT_TRUE(p.booFormatos_Cargar(base.db(), "DEF"));
    EXPECT_EQ(p.strNombreFormato(1).toText(), "R01");
    EXPECT_EQ(p.strNombreFormato(2).toText(), "R02");
    // Formats are counted from 1; a number on either side of the range gives an empty value and
    // not an error.
    EXPECT_TRUE(p.strNombreFormato(0).isEmpty());
    EXPECT_TRUE(p.strNombreFormato(3).isEmpty());
    EXPECT_EQ(testing::keys(formatoDe(p, "R02")->colCampos()), (std::vector<std::string>{"PRIMERO", "SEGUNDO"}));
    // PRIMERO has 2 places from position 1, so SEGUNDO starts at 3 only if ORDEN was followed.
    EXPECT_EQ(campoDe(*formatoDe(p, "R02"), "SEGUNDO")->lngPosicionInicial(0), 3);
}

TEST(CargaFormatos, ATableRowIsKnownWhateverTheCaseAndBlanksOfItsCounter)
{
    BaseFormatos base;
    Fila tab = tablaFila("X", 1, "t", 2, 1);
    // The counter is compared without its blanks and in any case; otherwise this row would become
    // a plain field called T.
    tab.CONTADOR = "  tAb ";
    base.agregar("DEF", {tab, campoFila("X", 2, "B", "NUM", 3), campoFila("X", 3, "D", "TXT", 1)});
    RecordingMessageBoxes cajas;
    clsProcesadorFicheros p;
    ASSERT_TRUE(p.booFormatos_Cargar(base.db(), "DEF"));
    EXPECT_TRUE(cajas.boxes().empty());
    const auto f = formatoDe(p, "X");
    EXPECT_EQ(testing::keys(f->colCampos()), (std::vector<std::string>{"T", "D"}));
    EXPECT_EQ(comoTabla(f->colCampos()->item("T"))->lngFilas(), 2);
    // Two rows of 3 places and the single place of D: 2 * 3 + 1 = 7.
    EXPECT_EQ(f->lnglongitud(), 7);
}

TEST(CargaFormatos, ATableLeftShortFailsTheLoadAndTheNextFormatStartsAfresh)
{
    BaseFormatos base;
    // T expects three fields and gets two before the code changes. If the open table were carried
    // over into A2, E would be taken as its third field.
    base.agregar("DEF", {tablaFila("A1", 1, "T", 2, 3), campoFila("A1", 2, "B", "NUM", 3),
                         campoFila("A1", 3, "C", "NUM", 3), campoFila("A2", 1, "E", "TXT", 4)});
    RecordingMessageBoxes cajas;
    clsProcesadorFicheros p;
    EXPECT_FALSE(p.booFormatos_Cargar(base.db(), "DEF"));
    EXPECT_EQ(textos(cajas), std::vector<std::string>{"No se cargó correctamente la tabla 'T' del formato 'A1'."});
    EXPECT_EQ(cajas.boxes()[0].icon, MsgIcon::Information);
    // Both formats are there; the second one's row is a plain field.
    ASSERT_EQ(p.colFormatos()->count(), 2);
    EXPECT_TRUE(formatoDe(p, "A2")->colCampos()->contains("E"));
    // No position step ran: the field still starts at 0.
    EXPECT_EQ(campoDe(*formatoDe(p, "A2"), "E")->lngPosicionInicial(0), 0);
}

TEST(CargaFormatos, LengthsAndCountersAreReadAsNumbers)
{
    struct Caso {
        const char* longitud;
        std::int16_t esperada;
    };
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Text that is no number
    // gives 0, and 32767 is the largest value that the 16-bit length can hold.
    const Caso casos[] = {{" 12 ", 12}, {"", 0}, {"abc", 0}, {"2.5", 2}, {"3.5", 4}, {"-3", -3}, {"32767", 32767}};
    int orden = 1;
    std::vector<Fila> filas;
    for (const Caso& c : casos) {
        Fila f = campoFila("X", orden, "C" + std::to_string(orden), "TXT", 0);
        f.LONGITUD = c.longitud;
        // The same text goes into both columns, so one table of cases checks that they are read by
        // the same rules.
        f.CONTADOR = c.longitud;
        filas.push_back(f);
        ++orden;
    }
    BaseFormatos base;
    base.agregar("DEF", filas);
    clsProcesadorFicheros p;
    ASSERT_TRUE(p.booFormatos_Cargar(base.db(), "DEF"));
    // Started again because the fields are looked up by the names C1, C2 and so on that the first
    // loop gave them.
    orden = 1;
    for (const Caso& c : casos) {
        const auto campo = campoDe(*formatoDe(p, "X"), "C" + std::to_string(orden++));
        EXPECT_EQ(campo->intLongCampo(), c.esperada) << c.longitud;
        EXPECT_EQ(campo->lngContador(), c.esperada) << c.longitud;
    }
}

TEST(CargaFormatos, ARowThatCannotBeAFieldIsLeftOutWithItsMessageAndTheLoadGoesOn)
{
    Fila larga = campoFila("X", 2, "LARGO", "TXT", 0);
    // 40000 does not fit the 16-bit length, so the row fails while its properties are being read,
    // before it is offered to the format.
    larga.LONGITUD = "40000";
    Fila sinNombre = campoFila("X", 4, "", "TXT", 2);
    BaseFormatos base;
    // The third row repeats the first, since "a" and "A" become the same name.
    base.agregar("DEF", {campoFila("X", 1, "A", "TXT", 2), larga, campoFila("X", 3, "a", "NUM", 3), sinNombre,
                         campoFila("X", 5, "B", "TXT", 1)});
    RecordingMessageBoxes cajas;
    clsProcesadorFicheros p;
    EXPECT_TRUE(p.booFormatos_Cargar(base.db(), "DEF"));
    // One box for each refused row, in ORDEN order: the length that does not fit, the repeated
    // name and the missing name.
    EXPECT_EQ(cajas.titles(), (std::vector<std::string>{"Asignar Propiedades", "Agregar Campo", "Agregar Campo"}));
    EXPECT_EQ(cajas.boxes()[2].text, "Falta el nombre de un campo del formato 'X' de la tabla 'DEF'.");
    EXPECT_EQ(testing::keys(formatoDe(p, "X")->colCampos()), (std::vector<std::string>{"A", "B"}));
    // Only A lies before B, so B starts at 1 + 2 = 3; the refused rows leave no gap.
    EXPECT_EQ(campoDe(*formatoDe(p, "X"), "B")->lngPosicionInicial(0), 3);
}

TEST(CargaFormatos, ARepeatedCodeIsPassedOverWhileTheLoadReturnsTrue)
{
    BaseFormatos base;
    // The two spellings are different texts in the table but the same code once in capitals, so
    // the second meets a format that is already there.
    base.agregar("DEF", {campoFila("R01", 1, "A", "TXT", 2), campoFila("r01", 1, "B", "TXT", 3)});
    RecordingMessageBoxes cajas;
    clsProcesadorFicheros p;
    EXPECT_TRUE(p.booFormatos_Cargar(base.db(), "DEF"));
    EXPECT_EQ(textos(cajas), std::vector<std::string>{"Ya hay un formato con el mismo código"});
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Error del Formato"});
    ASSERT_EQ(p.colFormatos()->count(), 1);
    // The fields of the repeated code are not mixed into the first format: B is absent.
    EXPECT_EQ(testing::keys(formatoDe(p, "R01")->colCampos()), std::vector<std::string>{"A"});
}

TEST(CargaFormatos, EmptyAndBlankCodesArePassedOverSilently)
{
    Fila nulo = campoFila("", 1, "N", "TXT", 1);
    // A null code, an empty one and one of blanks are separate cases in the database; this row
    // supplies the null.
    nulo.TIPO_REG.reset();
    BaseFormatos base;
    base.agregar("DEF", {nulo, campoFila("", 2, "V", "TXT", 1), campoFila("   ", 3, "B", "TXT", 1),
                         campoFila("X", 1, "A", "TXT", 1)});
    RecordingMessageBoxes cajas;
    clsProcesadorFicheros p;
    EXPECT_TRUE(p.booFormatos_Cargar(base.db(), "DEF"));
    EXPECT_TRUE(cajas.boxes().empty());
    EXPECT_EQ(testing::keys(p.colFormatos()), std::vector<std::string>{"X"});
}

TEST(CargaFormatos, AnEmptyTableGivesAnEmptySet)
{
    BaseFormatos base;
    base.crearTabla("DEF");
    clsProcesadorFicheros p;
    // A table without rows is a successful load of nothing, unlike a missing table, which fails.
    EXPECT_TRUE(p.booFormatos_Cargar(base.db(), "DEF"));
    EXPECT_EQ(p.colFormatos()->count(), 0);
}

TEST(CargaFormatos, AMissingTableFailsAfterTheQueryMessage)
{
    BaseFormatos base;
    base.agregar("DEF", ejemplo());
    clsProcesadorFicheros p;
    // A good load comes first so that the count of 0 at the end proves that a failed load does not
    // leave the earlier formats in place.
    ASSERT_TRUE(p.booFormatos_Cargar(base.db(), "DEF"));
    // Recording starts only now, so the boxes counted below belong to the failing load.
    RecordingMessageBoxes cajas;
    EXPECT_FALSE(p.booFormatos_Cargar(base.db(), "NO_HAY"));
    // The query reports its own failure first, and the loader then adds a second box, without a
    // title, that names the table and the statement.
    ASSERT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(cajas.boxes()[0].title, "Consulta Base Datos");
    EXPECT_EQ(cajas.boxes()[1].text, "Error al recuperar los formatos de la tabla 'NO_HAY'.\r\n"
                                     "SELECT DISTINCT [TIPO_REG] FROM [NO_HAY] ORDER BY [TIPO_REG]");
    EXPECT_EQ(cajas.boxes()[1].title, "");
    EXPECT_EQ(p.colFormatos()->count(), 0);
}

TEST(CargaFormatos, ATableNameThatCannotBeBracketedRunsNoQuery)
{
    BaseFormatos base;
    base.agregar("DEF", ejemplo());
    RecordingMessageBoxes cajas;
    clsProcesadorFicheros p;
    // A "]" would end the bracketed name inside the statement, so such a name is refused before a
    // query is made.
    EXPECT_FALSE(p.booFormatos_Cargar(base.db(), "DEF] UNION SELECT [NOMBRE"));
    // A single box shows that no query ran; the missing table above gives two, the first of them
    // from the query.
    ASSERT_EQ(cajas.boxes().size(), 1u);
    // Looking for the text at place 0 and finding it there means that the message begins with it.
    EXPECT_EQ(cajas.boxes()[0].text.rfind("Error al recuperar los formatos de la tabla 'DEF] UNION", 0), 0u);
    EXPECT_EQ(p.colFormatos()->count(), 0);
}

TEST(CargaFormatos, ACodeHoldingAQuoteLoadsItsOwnRowsOnly)
{
    BaseFormatos base;
    // The quote is part of the code and must neither break the selection of rows nor widen it: R'1
    // gets A and B, 2 + 3 = 5 places, and the 9 places of Z stay with R.
    base.agregar("DEF", {campoFila("R'1", 1, "A", "TXT", 2), campoFila("R'1", 2, "B", "NUM", 3),
                         campoFila("R", 1, "Z", "TXT", 9)});
    RecordingMessageBoxes cajas;
    clsProcesadorFicheros p;
    EXPECT_TRUE(p.booFormatos_Cargar(base.db(), "DEF"));
    EXPECT_TRUE(cajas.boxes().empty());
    EXPECT_EQ(testing::keys(formatoDe(p, "R'1")->colCampos()), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(formatoDe(p, "R'1")->lnglongitud(), 5);
}

TEST(CargaFormatos, ASecondLoadReplacesTheSetAndAnOldHolderKeepsTheOldOne)
{
    BaseFormatos base;
    base.agregar("UNO", ejemplo("X"));
    base.agregar("DOS", {campoFila("Y", 1, "A", "TXT", 4)});
    clsProcesadorFicheros p;
    ASSERT_TRUE(p.booFormatos_Cargar(base.db(), "UNO"));
    // A second holder of the first set. It can still show X at the end only if the new load makes
    // another collection and does not empty this one.
    const CollectionPtr anterior = p.colFormatos();
    ASSERT_TRUE(p.booFormatos_Cargar(base.db(), "DOS"));
    EXPECT_EQ(testing::keys(p.colFormatos()), std::vector<std::string>{"Y"});
    EXPECT_EQ(testing::keys(anterior), std::vector<std::string>{"X"});
}

TEST(CargaFormatos, ATableWithoutFieldsTakesNoRoom)
{
    // The row after a table of 0 fields is refused, the table stays empty
    // and the rows after it are plain fields.
    BaseFormatos base;
    base.agregar("DEF", {campoFila("X", 1, "A", "TXT", 2), tablaFila("X", 2, "T", 3, 0),
                         campoFila("X", 3, "PERDIDO", "NUM", 4), campoFila("X", 4, "D", "TXT", 1)});
    RecordingMessageBoxes cajas;
    clsProcesadorFicheros p;
    EXPECT_TRUE(p.booFormatos_Cargar(base.db(), "DEF"));
    // The first box comes from the refusal of PERDIDO, the second from the position step, which
    // finds T without fields. Neither makes the load fail.
    EXPECT_EQ(cajas.titles(), (std::vector<std::string>{"Gestor Ficheros", "Longitud Inicial Campo"}));
    EXPECT_EQ(cajas.boxes()[0].text, "La tabla 'T' ya tiene los campos que necesita.");
    const auto f = formatoDe(p, "X");
    EXPECT_EQ(testing::keys(f->colCampos()), (std::vector<std::string>{"A", "T", "D"}));
    // A ends at 3 and the empty table does not move the position, so D starts there and the record
    // is 3 long.
    EXPECT_EQ(campoDe(*f, "D")->lngPosicionInicial(0), 3);
    EXPECT_EQ(f->lnglongitud(), 3);
}

TEST(CargaFormatos, ATableWithoutANameIsNotAddedAndItsRowsArePlainFields)
{
    BaseFormatos base;
    // Without a name the table has no key to be stored under. It is passed over without a box, and
    // B must not be held back for it.
    base.agregar("DEF", {tablaFila("X", 1, "", 3, 1), campoFila("X", 2, "B", "NUM", 4)});
    RecordingMessageBoxes cajas;
    clsProcesadorFicheros p;
    EXPECT_TRUE(p.booFormatos_Cargar(base.db(), "DEF"));
    EXPECT_TRUE(cajas.boxes().empty());
    EXPECT_EQ(testing::keys(formatoDe(p, "X")->colCampos()), std::vector<std::string>{"B"});
}

TEST(CargaFormatos, ARepeatedFieldOfATableIsLeftOutButStillCounts)
{
    BaseFormatos base;
    base.agregar("DEF", {tablaFila("X", 1, "T", 2, 2), campoFila("X", 2, "B", "NUM", 4),
                         campoFila("X", 3, "B", "NUM", 5), campoFila("X", 4, "D", "TXT", 1)});
    RecordingMessageBoxes cajas;
    clsProcesadorFicheros p;
    EXPECT_TRUE(p.booFormatos_Cargar(base.db(), "DEF"));
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Agregar Campo"});
    const auto f = formatoDe(p, "X");
    EXPECT_EQ(comoTabla(f->colCampos()->item("T"))->lngCampos(), 1);
    // T keeps one field of 4 places in 2 rows, so D starts at 1 + 8 = 9. Had the repeated B not
    // been counted, T would have taken D as its second field.
    EXPECT_EQ(campoDe(*f, "D")->lngPosicionInicial(0), 9);
}

TEST(CargaFormatos, AMissingColumnIsToldAndTheFieldTakesItsEmptyValue)
{
    BaseFormatos base;
    // The columns are the usual ones except DEFINE_REG, so exactly one property cannot be read.
    testing::run(*base.db(), "CREATE TABLE CORTA (TIPO_REG TEXT, ORDEN INTEGER, NOMBRE TEXT, TIPO_DATO TEXT,"
                             " VAL_DEF TEXT, DESCRIPCION TEXT, OBJETO TEXT, PROPIEDAD TEXT, TIPO_VISOR TEXT,"
                             " CONTADOR TEXT, LONGITUD TEXT, OBLIGATORIO TEXT)");
    testing::run(*base.db(), "INSERT INTO CORTA VALUES ('X', 1, 'A', 'TXT', 'X', '', '', '', '', '0', '1', 'S')");
    RecordingMessageBoxes cajas;
    clsProcesadorFicheros p;
    EXPECT_TRUE(p.booFormatos_Cargar(base.db(), "CORTA"));
    EXPECT_EQ(textos(cajas),
              std::vector<std::string>{"No se pudo recuperar la propiedad 'DEFINE_REG' del formato 'X' de la tabla 'CORTA'."});
    const auto a = campoDe(*formatoDe(p, "X"), "A");
    EXPECT_FALSE(a->booDefineTipo());
    // The other columns are still read after the missing one: the "S" in the last column arrives.
    EXPECT_TRUE(a->booObligatorio());
}

TEST(CargaFormatos, NegativeAndHugeValuesAreStoredAndNothingOutsideARecordIsTouched)
{
    Fila negativo = campoFila("X", 2, "NEG", "TXT", 0);
    // Set as text because a negative length is a number like any other to the loader; it is stored
    // as it stands and pulls the next field back.
    negativo.LONGITUD = "-3";
    BaseFormatos base;
    base.agregar("DEF", {campoFila("X", 1, "A", "TXT", 2), negativo, campoFila("X", 3, "B", "NUM", 2)});
    RecordingMessageBoxes cajas;
    clsProcesadorFicheros p;
    ASSERT_TRUE(p.booFormatos_Cargar(base.db(), "DEF"));
    const auto f = formatoDe(p, "X");
    const auto neg = campoDe(*f, "NEG");
    EXPECT_EQ(neg->intLongCampo(), -3);
    EXPECT_EQ(campoDe(*f, "B")->lngPosicionInicial(0), 0);   // 1 + 2 - 3
    // The lengths are added with their signs: 2 - 3 + 2 = 1.
    EXPECT_EQ(f->lnglongitud(), 1);

    std::string mensaje;
    // A width below zero has no room for text, so both formatting and extracting give an empty
    // text.
    EXPECT_EQ(neg->strFormatearValorFichero("ABC", false, mensaje), "");
    EXPECT_EQ(neg->strExtraerValor("ABCDEF", 0), "");
    // A field that would start before the record is refused, never written.
    std::string registro = "ABCDEF";
    EXPECT_FALSE(campoDe(*f, "B")->BooAsignarValor(registro, "7", 0, false, mensaje));
    EXPECT_EQ(registro, "ABCDEF");
    // Reading before the start of the record gives an empty text, just as writing there is
    // refused.
    EXPECT_EQ(campoDe(*f, "B")->strExtraerValor("ABCDEF", 0), "");

    // A table whose rows cannot be placed fails the load rather than wrapping.
    BaseFormatos enorme;
    // Two thousand million rows of 5 places need 10,000,000,000, which does not fit 32 bits.
    enorme.agregar("DEF", {tablaFila("Y", 1, "T", 2000000000, 1), campoFila("Y", 2, "B", "NUM", 5)});
    clsProcesadorFicheros q;
    // The recorder is shared with the first load, so it is emptied to leave only the boxes of this
    // one.
    cajas.clear();
    EXPECT_FALSE(q.booFormatos_Cargar(enorme.db(), "DEF"));
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Longitud Inicial Campo"});
}

TEST(CargaFormatos, AddingAFormatByHand)
{
    RecordingMessageBoxes cajas;
    clsProcesadorFicheros p;
    EXPECT_EQ(p.strSeparador(), "|");
    EXPECT_TRUE(p.booAgregarFormato("r01"));
    EXPECT_TRUE(p.booAgregarFormato("R02"));
    // An empty or blank code is refused without a box, while a repeated code, tried further down,
    // is refused with one.
    EXPECT_FALSE(p.booAgregarFormato(""));
    EXPECT_FALSE(p.booAgregarFormato("   "));
    EXPECT_TRUE(cajas.boxes().empty());
    // With its blanks removed this is the code that "r01" was stored under.
    EXPECT_FALSE(p.booAgregarFormato(" R01 "));
    EXPECT_EQ(textos(cajas), std::vector<std::string>{"Ya hay un formato con el mismo código"});
    EXPECT_EQ(testing::keys(p.colFormatos()), (std::vector<std::string>{"R01", "R02"}));
    EXPECT_EQ(formatoDe(p, "R02")->lnglongitud(), 0);
    EXPECT_FALSE(formatoDe(p, "R02")->booTieneTabla());
    auto lista = Collection::create();
    // A format without a table answers false and leaves the caller's list as it was.
    EXPECT_FALSE(formatoDe(p, "R02")->booExiste_Si_No_Tabla(lista));
    EXPECT_EQ(lista->count(), 0);
}

TEST(CargaFormatos, APositionInATableNeedsARow)
{
    BaseFormatos base;
    base.agregar("DEF", ejemplo());
    clsProcesadorFicheros p;
    ASSERT_TRUE(p.booFormatos_Cargar(base.db(), "DEF"));
    const auto b = comoCampo(comoTabla(formatoDe(p, "X")->colCampos()->item("T"))->colCampos()->item("B"));
    RecordingMessageBoxes cajas;
    // A field of a table has one position for each row, so row 0 names none of them: the answer is
    // 0 and a box asks for the row.
    EXPECT_EQ(b->lngPosicionInicial(0), 0);
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Posición Inicial"});
    EXPECT_EQ(cajas.boxes()[0].text, "Debe especificar el número de la fila del campo que desea recuperar.");
    cajas.clear();
    // For a field outside a table, 0 is the right row, and no box appears.
    EXPECT_EQ(campoDe(*formatoDe(p, "X"), "A")->lngPosicionInicial(0), 1);
    EXPECT_TRUE(cajas.boxes().empty());

    auto lista = Collection::create();
    EXPECT_TRUE(formatoDe(p, "X")->booExiste_Si_No_Tabla(lista));
    // The entry is keyed by the format's code and holds that code and the mark "TAB".
    EXPECT_EQ(testing::texts(lista->collection("X")), (std::vector<std::string>{"X", "TAB"}));
}

TEST(CargaFormatos, DisplayAttributesDecideWhetherAFieldIsImportable)
{
    struct Caso {
        const char* visor;
        bool importable;
    };
    // An attribute counts only when a comma closes it: "FILLER" alone changes nothing, while
    // "FILLER," makes the field not importable. Case is ignored, and empty places between commas
    // do no harm.
    const Caso casos[] = {{"FILLER", true},          {"FILLER,", false},     {"oculto,", false},
                          {",,IMPORTACION_OCULTO,", false}, {"MAYUS,X", true}, {"", true}};
    for (const Caso& c : casos) {
        prueba::Fila f = campoFila("X", 1, "A", "TXT", 1);
        f.TIPO_VISOR = c.visor;
        ClsCampo campo;
        ASSERT_TRUE(campo.booAsignarPropiedades(prueba::coleccionDe(f), "X", "T"));
        EXPECT_EQ(campo.booImportable(), c.importable) << c.visor;
    }
    prueba::Fila f = campoFila("X", 1, "A", "TXT", 1);
    // Both attributes read FILLER once in capitals, so the second one repeats the first.
    f.TIPO_VISOR = "FILLER,filler,";
    ClsCampo campo;
    campo.booAsignarPropiedades(prueba::coleccionDe(f), "X", "T");
    RecordingMessageBoxes cajas;
    auto atributos = Collection::create();
    campo.ObtenerAtributosTipoVisor(atributos);
    // The repeated attribute is reported, but the one already in the list stays.
    EXPECT_EQ(testing::texts(atributos), std::vector<std::string>{"FILLER"});
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Obtener Atributos Tipo Visor"});
    // The message names the field, its attributes in capitals and, after the bar, the one that
    // failed.
    EXPECT_NE(cajas.boxes()[0].text.find("\r\nA(FILLER,FILLER,|FILLER)"), std::string::npos);
}

TEST(CargaFormatos, FlagsAreTrueOnlyForAnS)
{
    // The whole text has to be an S once blanks and case are set aside, so "SI" is false although
    // it begins with one.
    const std::pair<const char*, bool> casos[] = {{"S", true}, {" s ", true}, {"SI", false}, {"N", false}, {"", false}};
    for (const auto& [texto, esperado] : casos) {
        prueba::Fila f = campoFila("X", 1, "A", "TXT", 1);
        f.DEFINE_REG = texto;
        f.OBLIGATORIO = texto;
        ClsCampo campo;
        ASSERT_TRUE(campo.booAsignarPropiedades(prueba::coleccionDe(f), "X", "T"));
        EXPECT_EQ(campo.booDefineTipo(), esperado) << texto;
        EXPECT_EQ(campo.booObligatorio(), esperado) << texto;
    }
}

} // namespace
} // namespace kovel::registros

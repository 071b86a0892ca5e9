// Tests of clsSGBD against private copies of the generated read and work
// databases: statement building, row reading, action SQL with its error
// number, opening with the Retry box, the design check and stored queries.
#include "database/sgbd.h"

#include "storage_fixture.h"

#include "platform/testing/recording_message_boxes.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace storage_test;
using kovel::Collection;
using kovel::CollectionPtr;
using kovel::MsgAnswer;
using kovel::MsgButtons;
using kovel::MsgIcon;
using kovel::Value;
namespace db = kovel::db;

// Calls clsSGBD directly, passing the database to the operations that need one and reading the
// outcome from the return value, the filled collections, lngError and strError, and the recorded
// boxes. SgbdTest adds its own tables, view and stored query through a writable connection, closes
// it and reopens the file read-only. EjecutarTest keeps the work database writable for the tests
// that insert rows. The builder tests need no database, since they compare the text of the
// statement. This helper reads a row by position, counting from 1.
std::string text(const CollectionPtr& c, int i) { return c->item(i).toText(); }

// The shared dtb is read-only, so these tests can read, check the design and see writes refused,
// but cannot alter the data. A test that needs the file to itself must close dtb first.
class SgbdTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        lectura = copyOfReadDatabase(folder);
        auto base = openOrFail(lectura);
        // Stops the setup if the copy did not open, before base is used.
        ASSERT_TRUE(base);
        run(*base, "CREATE TABLE PRUEBA (CODIGO TEXT COLLATE NOCASE PRIMARY KEY, NOMBRE TEXT COLLATE NOCASE, "
                   "NUM INTEGER)");
        // Row A has blanks on both sides of its name and row B has a NULL, for the tests of
        // trimming and of empty values.
        run(*base, "INSERT INTO PRUEBA VALUES ('A', '  con blancos  ', 1), ('B', NULL, 2)");
        // The view leaves out TXT_EUS, a column that its table does have, so the design check has
        // a field to miss.
        run(*base, "CREATE VIEW V_SIGLAS AS SELECT CODIGO, TXT_CAS FROM LISTA_SIGLAS");
        // The quotes are doubled because the statement is itself stored as a text. Once stored it
        // puts two blanks before TXT_CAS, which lets a test see whether they are kept.
        run(*base, "INSERT INTO KOVEL_CONSULTAS (NOMBRE, SQL) VALUES ('SIGLAS_DE_CODIGO', "
                   "'SELECT CODIGO, ''  '' || TXT_CAS AS TXT_CAS, TXT_EUS FROM LISTA_SIGLAS WHERE CODIGO = :CODIGO')");
        // The writing connection must be gone before the file is reopened with the flags for
        // shared and read-only access.
        base->close();
        dtb = openOrFail(lectura, false, true);
    }

    ScratchFolder folder;
    std::string lectura;
    std::shared_ptr<db::Database> dtb;
    kovel::testing::RecordingMessageBoxes boxes;
    clsSGBD sgbd;
};

// --- strConstruirSELECT ---------------------------------------------------

struct SelectCase {
    // criterio is the condition without the word WHERE; conOrden selects whether an ordering
    // column is passed.
    std::string criterio;
    bool conOrden;
    std::string esperado;
};

// Derives from TestWithParam and not from SgbdTest, so no database is copied for tests that only
// build text.
class ConstruirSelectTest : public ::testing::TestWithParam<SelectCase> {};

TEST_P(ConstruirSelectTest, KeepsTheBlankOfEachEmptyPart)
{
    kovel::testing::RecordingMessageBoxes boxes;
    clsSGBD sgbd;
    const auto& c = GetParam();
    // An empty collection stands for no ordering, and the ORDER BY part is then left out.
    auto orden = c.conOrden ? listOf({"CODIGO"}) : Collection::create();
    EXPECT_EQ(sgbd.strConstruirSELECT(listOf({"CODIGO", "TXT_CAS"}), listOf({"LISTA_SIGLAS"}), c.criterio, orden),
              c.esperado);
    EXPECT_TRUE(boxes.boxes().empty());
}

// The first case has two blanks before ORDER BY, because the empty condition still leaves its own
// separator. A condition of blanks alone counts as empty. In the last case the leading blank of
// the condition is kept, which gives two after WHERE.
INSTANTIATE_TEST_SUITE_P(
    Casos, ConstruirSelectTest,
    ::testing::Values(
        SelectCase{"", true, "SELECT DISTINCT [CODIGO],[TXT_CAS] FROM [LISTA_SIGLAS]  ORDER BY [CODIGO]"},
        SelectCase{"", false, "SELECT DISTINCT [CODIGO],[TXT_CAS] FROM [LISTA_SIGLAS]"},
        SelectCase{"   ", false, "SELECT DISTINCT [CODIGO],[TXT_CAS] FROM [LISTA_SIGLAS]"},
        SelectCase{"[CODIGO]='CL'", false, "SELECT DISTINCT [CODIGO],[TXT_CAS] FROM [LISTA_SIGLAS] WHERE [CODIGO]='CL'"},
        SelectCase{" [CODIGO]='CL'", true,
                   "SELECT DISTINCT [CODIGO],[TXT_CAS] FROM [LISTA_SIGLAS] WHERE  [CODIGO]='CL' ORDER BY [CODIGO]"}));

TEST(ConstruirSelect, ANameThatCouldEndItsBracketsIsRefusedAndNoStatementIsBuilt)
{
    kovel::testing::RecordingMessageBoxes boxes;
    clsSGBD sgbd;
    // The second field contains a closing bracket, which would end the quoted name early and turn
    // the rest into SQL. The empty text returned is the sign of refusal, so a caller must test for
    // it before running the statement.
    EXPECT_EQ(sgbd.strConstruirSELECT(listOf({"CODIGO", "TXT_CAS] FROM [LISTA_SIGLAS]; --"}), listOf({"LISTA_SIGLAS"}),
                                      "", Collection::create()),
              "");
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Lista Campos");
    EXPECT_EQ(boxes.boxes()[0].icon, MsgIcon::Information);
    // The box quotes the offending name, so the user can tell which entry of the list was refused.
    EXPECT_NE(boxes.boxes()[0].text.find("TXT_CAS]"), std::string::npos);
}

// --- booRecuperarDatos_Extendida ------------------------------------------

TEST_F(SgbdTest, AnEmptyColumnListIsFilledAndEveryColumnIsRead)
{
    // Kept in a variable because the call writes the column names into it; the table has three
    // columns, so three names are expected.
    auto campos = Collection::create();
    auto datos = Collection::create();
    // The statement passed near the end is used as it stands, so the table, condition and order
    // parts may be empty.
    ASSERT_TRUE(sgbd.booRecuperarDatos_Extendida(dtb, campos, Collection::create(), "", Collection::create(), datos,
                                                 "SELECT * FROM PRUEBA ORDER BY CODIGO", false));
    ASSERT_EQ(campos->count(), 3);
    EXPECT_EQ(text(campos, 1), "CODIGO");
    EXPECT_EQ(text(campos, 3), "NUM");
    ASSERT_EQ(datos->count(), 2);
    auto a = datos->collection(1);
    EXPECT_EQ(text(a, 1), "A");
    EXPECT_EQ(text(a, 2), "con blancos");   // trimmed
    EXPECT_EQ(text(a, 3), "1");
    // A NULL becomes an empty text, so a reader of the row cannot tell the two apart.
    EXPECT_EQ(text(datos->collection(2), 2), "");   // NULL
    EXPECT_FALSE(a->contains("CODIGO"));             // not indexed
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(SgbdTest, IndexedRowsAreReadByNameInAnyCase)
{
    auto datos = Collection::create();
    // The column list is a temporary here: the call still fills it, but the names serve just for
    // indexing the row.
    ASSERT_TRUE(sgbd.booRecuperarDatos_Extendida(dtb, Collection::create(), Collection::create(), "",
                                                 Collection::create(), datos, "SELECT * FROM PRUEBA WHERE CODIGO='A'",
                                                 true));
    ASSERT_EQ(datos->count(), 1);
    // The column was created as NOMBRE, so the lookup by name ignores case.
    EXPECT_EQ(datos->collection(1)->item("nombre").toText(), "con blancos");
}

TEST_F(SgbdTest, BuiltSelectReadsTheListedColumnsInOrder)
{
    auto datos = Collection::create();
    // An empty statement as the last argument makes the method build the SELECT from the lists.
    // The columns are asked for in an order of their own, and the row follows that order: Kalea
    // first, then CL.
    ASSERT_TRUE(sgbd.booRecuperarDatos(dtb, listOf({"TXT_EUS", "CODIGO"}), listOf({"LISTA_SIGLAS"}), "[CODIGO]='CL'",
                                       Collection::create(), datos, ""));
    ASSERT_EQ(datos->count(), 1);
    EXPECT_EQ(text(datos->collection(1), 1), "Kalea");
    EXPECT_EQ(text(datos->collection(1), 2), "CL");
}

TEST_F(SgbdTest, AQueryWithoutRecordsEmptiesTheRowSetAndSucceeds)
{
    auto datos = Collection::create();
    // A stale value, so that a count of 0 shows the row set being emptied and not just left alone.
    datos->add(Value("viejo"));
    EXPECT_TRUE(sgbd.booRecuperarDatos_Extendida(dtb, Collection::create(), Collection::create(), "",
                                                 Collection::create(), datos,
                                                 "SELECT * FROM LISTA_SIGLAS WHERE CODIGO = 'NO'", false));
    EXPECT_EQ(datos->count(), 0);
}

TEST_F(SgbdTest, AColumnNamedTwiceWhenIndexingFailsTheFirstRow)
{
    auto datos = Collection::create();
    // With indexing on, the second CODIGO needs a key that the row already has, so the first row
    // fails. Without indexing the values would go in by position and need no key.
    EXPECT_FALSE(sgbd.booRecuperarDatos_Extendida(dtb, listOf({"CODIGO", "CODIGO"}), listOf({"LISTA_SIGLAS"}), "",
                                                  Collection::create(), datos, "", true));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "booObtenerValores 'CODIGO'");
    // The half-read row is not added to the result.
    EXPECT_EQ(datos->count(), 0);
}

TEST_F(SgbdTest, AMissingTableIsShownUnderConsultaSqlAndFails)
{
    auto datos = Collection::create();
    EXPECT_FALSE(sgbd.booRecuperarDatos_Extendida(dtb, Collection::create(), Collection::create(), "",
                                                  Collection::create(), datos, "SELECT * FROM NO_EXISTE", false));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Consulta SQL");
    EXPECT_EQ(boxes.boxes()[0].icon, MsgIcon::Information);
    EXPECT_FALSE(boxes.boxes()[0].text.empty());
}

TEST_F(SgbdTest, AMissingFieldIsShownWithItsNameInTheTitle)
{
    auto fila = Collection::create();
    std::unique_ptr<db::Recordset> rs;
    // booConsulta hands the open recordset to the caller through rs, and booObtenerValores then
    // reads the current row from it.
    ASSERT_TRUE(sgbd.booConsulta(dtb, "SELECT CODIGO, NOMBRE FROM PRUEBA", rs));
    // The missing field stands between two good ones, to show what happens to the fields on either
    // side of it.
    EXPECT_FALSE(sgbd.booObtenerValores(*rs, listOf({"CODIGO", "NO_HAY", "NOMBRE"}), fila, false));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "booObtenerValores 'NO_HAY'");
    // The fields after the failed one still go in, as empty texts.
    ASSERT_EQ(fila->count(), 3);
    EXPECT_EQ(text(fila, 1), "A");
    // Row A has a value in NOMBRE, so the empty text shows that reading stopped at the failure.
    // The row keeps its three positions all the same: A, empty, empty.
    EXPECT_EQ(text(fila, 3), "");
}

// --- booEjecutarSQL --------------------------------------------------------

class EjecutarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        trabajo = copyOfWorkDatabase(folder);
        dtb = openOrFail(trabajo);
        // A return belongs to a stored taxpayer.
        run(*dtb, "INSERT INTO PERSONAS (NIF) VALUES ('12345678Z'), ('87654321X'), ('11111111H')");
    }
    // Builds an INSERT in which everything but the NIF is fixed, so two calls with the same NIF
    // give the same key and two with different ones do not clash.
    std::string alta(const std::string& nif)
    {
        return "INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES ('" + nif +
               "', '303', '2010', '1', 1)";
    }

    ScratchFolder folder;
    std::string trabajo;
    std::shared_ptr<db::Database> dtb;
    kovel::testing::RecordingMessageBoxes boxes;
    clsSGBD sgbd;
};

TEST_F(EjecutarTest, DuplicateKeyIsToldApartAndShownOnlyWhenAsked)
{
    // After the statement come two flags: the first allows error boxes, the second extends them to
    // duplicate keys.
    ASSERT_TRUE(sgbd.booEjecutarSQL(alta("12345678Z"), true, false, dtb));
    EXPECT_EQ(sgbd.lngError, 0);
    EXPECT_FALSE(sgbd.booClaveDuplicada());

    EXPECT_FALSE(sgbd.booEjecutarSQL(alta("12345678Z"), true, false, dtb));
    // lngError and strError describe the last statement run, so they have to be read before the
    // next call replaces them.
    EXPECT_TRUE(sgbd.booClaveDuplicada());
    EXPECT_EQ(sgbd.lngError, 3022);
    EXPECT_EQ(sgbd.strError, db::standardErrorText(3022));
    EXPECT_TRUE(boxes.boxes().empty());

    // The same failure with the second flag set: now the duplicate is shown as well.
    EXPECT_FALSE(sgbd.booEjecutarSQL(alta("12345678Z"), true, true, dtb));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Error de grabación en Base de Datos ");
    EXPECT_EQ(boxes.boxes()[0].icon, MsgIcon::Information);
    EXPECT_EQ(boxes.boxes()[0].buttons, MsgButtons::OK);
    // The box holds the standard text of the error, an empty line and then the statement that
    // failed.
    EXPECT_EQ(boxes.boxes()[0].text, db::standardErrorText(3022) + "\r\n\r\n" + alta("12345678Z"));

    // With the first flag False the second has no effect, so the number of boxes stays at one.
    EXPECT_FALSE(sgbd.booEjecutarSQL(alta("12345678Z"), false, true, dtb));
    EXPECT_EQ(boxes.boxes().size(), 1u);

    // The next successful statement clears the error.
    ASSERT_TRUE(sgbd.booEjecutarSQL(alta("87654321X"), true, false, dtb));
    EXPECT_FALSE(sgbd.booClaveDuplicada());
    EXPECT_EQ(sgbd.strError, "");
    // Five statements were run and two accepted, one for each NIF; the three repeats left no row.
    EXPECT_EQ(countRows(*dtb, "DECLARACIONES"), 2);
}

TEST_F(EjecutarTest, AMissingTableIsAFailureWithItsNumber)
{
    const std::string sql = "DELETE FROM NO_EXISTE";
    // The flag for duplicates is False, yet the box appears, because this error is of another
    // kind.
    EXPECT_FALSE(sgbd.booEjecutarSQL(sql, true, false, dtb));
    EXPECT_EQ(sgbd.lngError, 3078);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, db::standardErrorText(3078) + "\r\n\r\n" + sql);
}

TEST_F(EjecutarTest, AStatementThatFailsPartWayLeavesNothingAndIsNotASuccess)
{
    // Two statements in one text: the first would succeed by itself and the second repeats its
    // key. Finding no rows afterwards means that the first insertion was undone too.
    const std::string sql = alta("11111111H") + "; " + alta("11111111H");
    EXPECT_FALSE(sgbd.booEjecutarSQL(sql, false, false, dtb));
    EXPECT_TRUE(sgbd.booClaveDuplicada());
    EXPECT_EQ(countRows(*dtb, "DECLARACIONES"), 0);
}

TEST_F(EjecutarTest, WithoutADatabaseTheStatementFails)
{
    // A null database is reported like any other failed statement: False, an error number and one
    // box. The test asks just for a number other than zero and does not fix which.
    EXPECT_FALSE(sgbd.booEjecutarSQL(alta("1"), true, false, nullptr));
    EXPECT_NE(sgbd.lngError, 0);
    EXPECT_EQ(boxes.boxes().size(), 1u);
}

TEST_F(SgbdTest, AReadOnlyDatabaseRefusesEveryWrite)
{
    const long antes = countRows(*dtb, "LISTA_SIGLAS");
    // Covers inserting, deleting and updating. The boxes are cleared on each pass so that the
    // count of one refers to a single statement.
    for (const std::string sql : {"INSERT INTO LISTA_SIGLAS (CODIGO, TXT_CAS, TXT_EUS) VALUES ('ZZ', 'z', 'z')",
                                  "DELETE FROM LISTA_SIGLAS", "UPDATE LISTA_SIGLAS SET TXT_CAS = 'x'"}) {
        boxes.clear();
        EXPECT_FALSE(sgbd.booEjecutarSQL(sql, true, false, dtb)) << sql;
        // The refusal has its own number, so a caller can tell a read-only database from a missing
        // table or a repeated key.
        EXPECT_EQ(sgbd.lngError, 3027) << sql;
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, db::standardErrorText(3027) + "\r\n\r\n" + sql);
    }
    EXPECT_EQ(countRows(*dtb, "LISTA_SIGLAS"), antes);
}

// --- booAbrirBaseDatos -----------------------------------------------------

TEST_F(SgbdTest, OpeningAMissingFileSilentlyFailsWithoutABox)
{
    std::shared_ptr<db::Database> abierta;
    // The last argument asks for silence. The result is False and abierta stays null, so it must
    // be checked before use.
    EXPECT_EQ(sgbd.booAbrirBaseDatos(abierta, folder / "NO_HAY.MDB", false, false, true), Value(false));
    EXPECT_FALSE(abierta);
    EXPECT_TRUE(boxes.boxes().empty());
}

// A failure to open is told in one box and gives False: with Retry and
// Cancel where asking again may help (Cancel answered), with OK alone for
// a file that is not there (its disk gone), where a Retry answered by the
// box's default button would only come back without end.
TEST_F(SgbdTest, OpeningFailureShowsOneBoxAndGivesFalse)
{
    // Makes a folder with the name of a database: the path exists but cannot be opened as a file,
    // which gives a failure other than a missing file.
    std::filesystem::create_directories(folder / "CARPETA.MDB");
    const struct {
        const char* caso;
        std::string ruta;
        MsgButtons botones;
    } casos[] = {
        {"a file that is not there", folder / "NO_HAY.MDB", MsgButtons::OK},
        {"a folder at its name", folder / "CARPETA.MDB", MsgButtons::RetryCancel},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A new recorder for each case, so its boxes are counted from zero and no answer is left
        // over from the case before.
        kovel::testing::RecordingMessageBoxes cajas;
        // Retry where it is offered: the box is shown again, and Cancel then
        // ends it.
        if (c.botones == MsgButtons::RetryCancel) {
            // Answers are used in the order queued: Retry brings the second attempt, which fails
            // again, and Cancel answers its box.
            cajas.answer(MsgAnswer::Retry);
            cajas.answer(MsgAnswer::Cancel);
        }
        std::shared_ptr<db::Database> abierta;
        EXPECT_EQ(sgbd.booAbrirBaseDatos(abierta, c.ruta, false, false, false), Value(false));
        // One box for the missing file, and two for the folder: the first attempt and the one
        // after Retry.
        ASSERT_EQ(cajas.boxes().size(), c.botones == MsgButtons::OK ? 1u : 2u);
        for (const auto& b : cajas.boxes()) {
            EXPECT_EQ(b.title, "Base de Datos");
            EXPECT_EQ(b.icon, MsgIcon::Exclamation);
            EXPECT_EQ(b.buttons, c.botones);
            // Compares just the file name, so the test does not depend on how the folder part of
            // the path is written in the message.
            EXPECT_NE(b.text.find(std::filesystem::path(c.ruta).filename().string()), std::string::npos) << b.text;
        }
        EXPECT_FALSE(abierta);
    }
}

TEST_F(SgbdTest, RetryAfterTheOtherUserLetsGoOpensTheDatabase)
{
    // The fixture's own connection has to go first, since an exclusive open by the other process
    // fails while anyone else has the file.
    dtb->close();
    OtherProcess otro(lectura, true, false);
    ASSERT_TRUE(otro.opened());
    // Releases the lock while the box is on show, so that the first attempt fails and the one
    // after Retry succeeds.
    auto alAparecer = OnBox::install([&] { otro.release(); });
    boxes.answer(MsgAnswer::Retry);
    std::shared_ptr<db::Database> abierta;
    // The flags ask for shared, read-only access, with boxes allowed.
    const Value r = sgbd.booAbrirBaseDatos(abierta, lectura, false, true, false);
    alAparecer->uninstall();
    EXPECT_EQ(r, Value(true));
    ASSERT_TRUE(abierta);
    EXPECT_TRUE(abierta->isOpen());
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, db::standardErrorText(3356));
}

// --- booValidarDiseñoBaseDatos ---------------------------------------------

CollectionPtr entrada(const char* tabla, std::initializer_list<Value> campos)
{
    // Builds one design entry: the name of a table or query under TABLA and the list of its
    // expected fields under CAMPOS.
    auto e = Collection::create();
    e->add(Value(tabla), "TABLA");
    e->add(listOf(campos), "CAMPOS");
    return e;
}

TEST_F(SgbdTest, DesignCheckStopsAtTheMissingFieldAndLeavesTheRest)
{
    auto diseño = Collection::create();
    // Passes although the names mix brackets and lower case, so the check strips the brackets and
    // ignores case when it compares.
    diseño->add(entrada("[LISTA_SIGLAS]", {"[CODIGO]", "txt_cas", "TXT_EUS"}));
    diseño->add(entrada("LISTA_PERIODOS", {"VALOR", "NO_HAY", "MESINI"}));
    // Kept in a variable to recognise it afterwards: it should be the one entry not reached.
    auto tercera = entrada("PRUEBA", {"CODIGO"});
    diseño->add(tercera);

    EXPECT_FALSE(sgbd.booValidarDiseñoBaseDatos(dtb, diseño));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Comprobación del diseño de la Base de Datos");
    EXPECT_EQ(boxes.boxes()[0].icon, MsgIcon::Information);
    EXPECT_EQ(boxes.boxes()[0].text, "No existe el campo 'NO_HAY' en la Tabla 'LISTA_PERIODOS' de la base de datos.");
    // Three entries went in. The first passed and was removed, the second failed and was removed
    // too, and the third was left untouched. A caller can therefore not find the failing entry in
    // the list and has to rely on the box.
    ASSERT_EQ(diseño->count(), 1);
    EXPECT_EQ(diseño->collection(1), tercera);
}

TEST_F(SgbdTest, DesignCheckNamesAMissingTable)
{
    auto diseño = Collection::create();
    diseño->add(entrada("NO_EXISTE", {"CODIGO"}));
    EXPECT_FALSE(sgbd.booValidarDiseñoBaseDatos(dtb, diseño));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    // The sentence mentions both tables and queries, because the name was looked up as each before
    // the check gave up.
    EXPECT_EQ(boxes.boxes()[0].text, "No existe la tabla ni la consulta 'NO_EXISTE' en la base de datos.");
    EXPECT_EQ(diseño->count(), 0);
}

TEST_F(SgbdTest, DesignCheckLooksUpStoredQueriesAndCallsThemConsulta)
{
    auto diseño = Collection::create();
    diseño->add(entrada("V_SIGLAS", {"CODIGO", "TXT_CAS"}));
    // The stored query takes a parameter, yet its columns are checked without giving it a value.
    diseño->add(entrada("SIGLAS_DE_CODIGO", {"TXT_EUS"}));
    // This entry fails, since the view offers CODIGO and TXT_CAS. The message repeats the name as
    // it was given, brackets included, and says consulta where a table would have been called
    // Tabla.
    diseño->add(entrada("[V_SIGLAS]", {"TXT_EUS"}));
    EXPECT_FALSE(sgbd.booValidarDiseñoBaseDatos(dtb, diseño));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "No existe el campo 'TXT_EUS' en la consulta '[V_SIGLAS]' de la base de datos.");
}

TEST_F(SgbdTest, AnEmptyDesignListPasses)
{
    // With no entries there is nothing to miss, so the result is True and no box appears.
    EXPECT_TRUE(sgbd.booValidarDiseñoBaseDatos(dtb, Collection::create()));
    EXPECT_TRUE(boxes.boxes().empty());
}

// --- booObtenerDatosQuery --------------------------------------------------

CollectionPtr parametro(const char* nombre, Value valor)
{
    // The parameter is named without the colon that marks it in the stored SQL: CODIGO here,
    // :CODIGO there.
    return record({{"PARAMETRO", Value(nombre)}, {"VALOR", std::move(valor)}});
}

TEST_F(SgbdTest, StoredQueryRunsWithItsParameterBoundAndKeepsBlanks)
{
    auto parametros = Collection::create();
    // The value is in lower case and the row found is CL, so the comparison in the query ignores
    // case.
    parametros->add(parametro("CODIGO", Value("cl")));
    auto filas = Collection::create();
    filas->add(Value("viejo"));
    EXPECT_EQ(sgbd.booObtenerDatosQuery(dtb, "SIGLAS_DE_CODIGO", parametros, filas), Value(true));
    ASSERT_EQ(filas->count(), 1);
    auto fila = filas->collection(1);
    EXPECT_EQ(fila->item("CODIGO").toText(), "CL");
    // The two leading blanks survive here, while booRecuperarDatos_Extendida trims its values.
    // Code that moves from one to the other will see this difference.
    EXPECT_EQ(fila->item("txt_cas").toText(), "  Calle");
    // The rows can be read by position as well as by column name.
    EXPECT_EQ(fila->item(3).toText(), "Kalea");
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(SgbdTest, AParameterValueCannotChangeTheStoredQuery)
{
    auto parametros = Collection::create();
    // The value is bound as a whole, so the quotes in it are ordinary characters. No code equals
    // this text, and the query succeeds with no rows; if it were pasted into the SQL, the OR would
    // match the entire table.
    parametros->add(parametro("CODIGO", Value("CL' OR '1'='1")));
    auto filas = Collection::create();
    EXPECT_EQ(sgbd.booObtenerDatosQuery(dtb, "SIGLAS_DE_CODIGO", parametros, filas), Value(true));
    EXPECT_EQ(filas->count(), 0);
}

TEST_F(SgbdTest, StoredQueryFailuresAreShownUnderItsName)
{
    struct Caso {
        const char* consulta;
        bool conParametro;
    };
    // The first case runs an existing query without giving its parameter a value; the second
    // passes a parameter to a query that is not stored. Both must end in the same way.
    for (const Caso c : {Caso{"SIGLAS_DE_CODIGO", false}, Caso{"NO_EXISTE", true}}) {
        boxes.clear();
        auto parametros = Collection::create();
        if (c.conParametro) parametros->add(parametro("CODIGO", Value("CL")));
        auto filas = Collection::create();
        filas->add(Value("viejo"));
        EXPECT_EQ(sgbd.booObtenerDatosQuery(dtb, c.consulta, parametros, filas), Value(false)) << c.consulta;
        ASSERT_EQ(boxes.boxes().size(), 1u) << c.consulta;
        EXPECT_EQ(boxes.boxes()[0].title, "booObtenerDatosQuery");
        // The stale value is gone although the call failed, so a caller cannot mistake old rows
        // for a result.
        EXPECT_EQ(filas->count(), 0);
    }
}

} // namespace

// Tests of ZEG_BAS against real database files: a copy of the generated read
// database and a small database made through the database layer. They cover
// both forms of the query (with and without the caller's recordset), row
// keys, limits, Null values, failures and their boxes, one action statement,
// the table test and the two dialogs.
#include "common/zeg_bas.h"

#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

namespace {

namespace db = kovel::db;
using kovel::Collection;
using kovel::CollectionPtr;
using kovel::MsgAnswer;
using kovel::MsgButtons;
using kovel::MsgIcon;
using kovel::Value;

// The framework builds a new fixture for each test, so rows changed in one test are not seen by
// the next. Members go in the reverse of their order here: the two database handles are released
// before the folder that holds their files.
class ZegBasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db::DbError err;
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // databases without testing the pointers again.
        base = db::Database::create(carpeta / "PRUEBA.MDB", err);
        ASSERT_TRUE(base) << err.description;
        // The rows carry the cases of the tests: ' a ' has blanks around it, 'b' has Nulls, and
        // 'x' stands in two rows, so parte alone is no unique key while CODIGO with parte is. One
        // column name is in lower case on purpose of the key tests.
        for (const char* sql :
             {"CREATE TABLE FILAS (CODIGO TEXT COLLATE NOCASE, parte TEXT COLLATE NOCASE, NUM INTEGER, "
              "IMPORTE CURRENCY_TEXT, UNIQUE (CODIGO, parte))",
              "INSERT INTO FILAS VALUES (' a ', 'x', 1, '12.50'), ('b', 'y', NULL, NULL), ('c', 'x', 3, '-0.05')",
              "CREATE VIEW V_FILAS AS SELECT CODIGO FROM FILAS"})
            ASSERT_TRUE(base->execute(sql, err)) << err.description << "\n" << sql;

        // The refused DELETE in the test of booBAS_Ejecutar depends on this database being open
        // for reading only.
        bdl = db::Database::open(kovel::testing::copyOfReadDatabase(carpeta), false, true, err);
        ASSERT_TRUE(bdl) << err.description;
    }

    // Gives null when the query fails, so callers assert the pointer before they use it. With the
    // defaults there is no limit and the rows have no key. The three flags stay fixed here;
    // NameValueRows calls the procedure itself to set the last two.
    CollectionPtr consulta(const std::string& sql, std::int32_t maximo = 0, const std::string& claves = "")
    {
        return ZEG_BAS::colConsultaDAO(base, sql, maximo, claves, true, false, false);
    }

    kovel::testing::ScratchFolder carpeta;
    std::shared_ptr<db::Database> base;
    std::shared_ptr<db::Database> bdl;
    // Keeps the boxes raised by the code under test, so that a test can count them and read their
    // title, icon and text.
    kovel::testing::RecordingMessageBoxes boxes;
};

TEST_F(ZegBasTest, RowsOfTheReadDatabaseKeyedByAField)
{
    auto periodos = ZEG_BAS::colConsultaDAO(bdl, "SELECT * FROM LISTA_PERIODOS ORDER BY TIPO_PERIODO, ORDEN", 0,
                                            "VALOR", true, false, false);
    ASSERT_TRUE(periodos);
    // The count belongs to the data of the generated database: a row added to LISTA_PERIODOS
    // changes it.
    EXPECT_EQ(periodos->count(), 17);
    // VALOR is the key field, so "F" finds its row directly, while the lookup by position below
    // checks that the order of the query is kept.
    auto febrero = periodos->collection("F");
    EXPECT_EQ(febrero->item("DIAS").toText(), "28");
    EXPECT_EQ(febrero->item("txtcas").toText(), "Febrero");
    EXPECT_EQ(periodos->collection(1)->item("VALOR").toText(), "0");
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(ZegBasTest, ValuesAreUntrimmedTextsAndNullIsEmpty)
{
    auto filas = consulta("SELECT CODIGO, parte, NUM, IMPORTE FROM FILAS ORDER BY NUM");
    ASSERT_TRUE(filas);
    ASSERT_EQ(filas->count(), 3);
    auto b = filas->collection(1);   // NULL sorts first
    EXPECT_EQ(b->item("NUM").toText(), "");
    EXPECT_EQ(b->item("IMPORTE").toText(), "");
    // Ordered by NUM the rows are Null, 1 and 3, so ' a ' is the second and 'c' the third.
    auto a = filas->collection(2);
    EXPECT_EQ(a->item("CODIGO").toText(), " a ");
    EXPECT_EQ(a->keyAt(2), "PARTE");   // lower-case field name keyed in upper case
    EXPECT_EQ(a->item("Parte").toText(), "x");
    EXPECT_EQ(a->item("NUM").toText(), "1");
    // The stored text '12.50' comes back without its last zero: an amount gets its text from its
    // value, not from the characters stored.
    EXPECT_EQ(a->item("IMPORTE").toText(), "12.5");
    EXPECT_EQ(filas->collection(3)->item("IMPORTE").toText(), "-0.05");
}

// One limit and the number of rows it must give out of the three in FILAS.
struct Maximo {
    std::int32_t maximo;
    int filas;
};
class MaximoTest : public ZegBasTest, public ::testing::WithParamInterface<Maximo> {};
TEST_P(MaximoTest, ReadsAtMostTheMaximum)
{
    auto filas = consulta("SELECT * FROM FILAS", GetParam().maximo);
    ASSERT_TRUE(filas);
    EXPECT_EQ(filas->count(), GetParam().filas);
}
// Limits 1 and 2 cut the reading short, 5 is more than there is and gives all 3 rows, and both 0
// and a negative number mean no limit.
INSTANTIATE_TEST_SUITE_P(Casos, MaximoTest,
                         ::testing::Values(Maximo{1, 1}, Maximo{2, 2}, Maximo{5, 3}, Maximo{0, 3}, Maximo{-1, 3}));

// A list of key fields as a caller may write it, and the row key it must produce.
struct Claves {
    std::string lista;
    std::string primera;   // key of the row of 'b'
};
class ClavesTest : public ZegBasTest, public ::testing::WithParamInterface<Claves> {};
TEST_P(ClavesTest, RowKeysFromTheKeyFields)
{
    // The condition leaves one row, so no two keys can clash and the first key is the one under
    // test.
    auto filas = consulta("SELECT CODIGO, PARTE FROM FILAS WHERE CODIGO = 'b'", 0, GetParam().lista);
    ASSERT_TRUE(filas);
    ASSERT_EQ(filas->count(), 1);
    EXPECT_EQ(filas->keyAt(1), GetParam().primera);
}
// Names are trimmed and found in either case, and empty entries are skipped: " , ," names no field
// and gives no key. Values are joined with an underscore in the order of the list, so
// "PARTE,,CODIGO" turns 'y' and 'b' into "Y_B".
INSTANTIATE_TEST_SUITE_P(Casos, ClavesTest,
                         ::testing::Values(Claves{"", ""}, Claves{" , ,", ""}, Claves{"codigo", "B"},
                                           Claves{" CODIGO , PARTE ", "B_Y"}, Claves{"PARTE,,CODIGO", "Y_B"}));

TEST_F(ZegBasTest, KeyValuesAreTrimmedAndUpperCase)
{
    // The row ' a ', 'x' gets the key "A_X". Only the key is trimmed: the value in the row keeps
    // its blanks, as the test of untrimmed texts shows.
    auto filas = consulta("SELECT CODIGO, PARTE FROM FILAS", 0, "CODIGO,PARTE");
    ASSERT_TRUE(filas);
    EXPECT_TRUE(filas->contains("A_X"));
}

TEST_F(ZegBasTest, NoRowsGivesAnEmptyCollectionNotNone)
{
    // Callers tell the two cases apart by the pointer: null is a failure, an empty collection is a
    // query that found nothing.
    auto filas = consulta("SELECT * FROM FILAS WHERE NUM = 99");
    ASSERT_TRUE(filas);
    EXPECT_EQ(filas->count(), 0);

    auto col = Collection::create();
    // An old entry shows that the collection is emptied even when no row comes to replace it.
    col->add(Value("viejo"));
    EXPECT_TRUE(ZEG_BAS::booConsultaBaseDatos(base, col, "SELECT * FROM FILAS WHERE NUM = 99", 0, "", false, false));
    EXPECT_EQ(col->count(), 0);
}

TEST_F(ZegBasTest, TwoRowsWithOneKeyFailAndKeepTheFirst)
{
    auto col = Collection::create();
    // By CODIGO the keys come as X, Y and X. The third row repeats the first key, so the reading
    // stops there with two rows held, and "X" still leads to ' a '.
    EXPECT_FALSE(ZEG_BAS::booConsultaBaseDatos(base, col, "SELECT * FROM FILAS ORDER BY CODIGO", 0, "PARTE", false,
                                               false));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Consulta Base Datos");
    EXPECT_EQ(boxes.boxes()[0].icon, MsgIcon::Information);
    ASSERT_EQ(col->count(), 2);
    EXPECT_EQ(col->collection("X")->item("CODIGO").toText(), " a ");

    boxes.clear();
    // The form that returns a collection gives none after the same failure, so its caller never
    // sees the two rows read before it.
    EXPECT_FALSE(consulta("SELECT * FROM FILAS ORDER BY CODIGO", 0, "PARTE"));
    EXPECT_EQ(boxes.boxes().size(), 1u);
}

TEST_F(ZegBasTest, FailuresShowTheDatabaseDescriptionAndGiveNoCollection)
{
    // The cases fail for different reasons: a table that is not there, a statement that cannot be
    // parsed, and a key field that the query does not return.
    struct Caso {
        std::string sql;
        std::string claves;
    };
    for (const Caso& c : {Caso{"SELECT * FROM FILAZ", ""}, Caso{"SELEC * FROM FILAS", ""},
                          Caso{"SELECT CODIGO FROM FILAS", "NO_HAY"}}) {
        // Without this the boxes of the earlier cases would add up and the count of one would fail
        // from the second case on.
        boxes.clear();
        EXPECT_FALSE(consulta(c.sql, 0, c.claves)) << c.sql;
        ASSERT_EQ(boxes.boxes().size(), 1u) << c.sql;
        EXPECT_EQ(boxes.boxes()[0].title, "Consulta Base Datos");
        // The wording depends on the database layer, so only its presence is checked.
        EXPECT_FALSE(boxes.boxes()[0].text.empty());
    }
}

TEST_F(ZegBasTest, WithoutADatabaseTheQueryFails)
{
    // A null database is a failure like the others: no collection, and one box with the same
    // title.
    EXPECT_FALSE(ZEG_BAS::colConsultaDAO(nullptr, "SELECT 1", 0, "", true, false, false));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Consulta Base Datos");
}

TEST_F(ZegBasTest, NameValueRows)
{
    // With the last two flags set, each field of the row is itself a collection under the field's
    // name, with the entries NOMBRE and VALOR, instead of a plain value.
    auto filas = ZEG_BAS::colConsultaDAO(base, "SELECT CODIGO, NUM FROM FILAS WHERE CODIGO = 'c'", 0, "", true, true,
                                         true);
    ASSERT_TRUE(filas);
    auto num = filas->collection(1)->collection("NUM");
    EXPECT_EQ(num->item("NOMBRE").toText(), "NUM");
    EXPECT_EQ(num->item("VALOR").toText(), "3");
}

TEST_F(ZegBasTest, TheCallersRecordsetIsReadFromItsCurrentRecordAndLeftOpen)
{
    db::DbError err;
    auto rs = base->openRecordset("SELECT CODIGO FROM FILAS ORDER BY CODIGO", db::RecordsetType::Snapshot, err);
    ASSERT_TRUE(rs);
    rs->moveNext();   // on 'b'
    auto col = Collection::create();
    // With a recordset given the text is not run; this one is no statement and would fail. Reading
    // starts on 'b', and the limit of 1 ends it there.
    EXPECT_TRUE(ZEG_BAS::booConsultaBaseDatos(base, col, "no se usa", 1, "", false, false, rs.get()));
    ASSERT_EQ(col->count(), 1);
    EXPECT_EQ(col->collection(1)->item("CODIGO").toText(), "b");
    EXPECT_TRUE(rs->isOpen());
    EXPECT_EQ(rs->field("CODIGO").toText(), "b");   // stopped where the reading stopped

    // Since the first call left the recordset on 'b', this one reads 'b' again and then 'c'. The
    // count of 2 also shows that the row of the first call was replaced, not added to.
    EXPECT_TRUE(ZEG_BAS::booConsultaBaseDatos(base, col, "no se usa", 0, "", false, false, rs.get()));
    EXPECT_EQ(col->count(), 2);
    EXPECT_TRUE(rs->eof());
}

TEST_F(ZegBasTest, EjecutarRunsOneStatementOrShowsWhyNot)
{
    EXPECT_TRUE(ZEG_BAS::booBAS_Ejecutar(base, "UPDATE FILAS SET NUM = 4 WHERE CODIGO = 'c'"));
    EXPECT_TRUE(boxes.boxes().empty());

    // The first row is valid and the second repeats the pair 'b', 'y', so the statement fails
    // after work that must be undone as a whole.
    const std::string sql = "INSERT INTO FILAS (CODIGO, PARTE) VALUES ('d', 'z'), ('b', 'y')";
    EXPECT_FALSE(ZEG_BAS::booBAS_Ejecutar(base, sql));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "booBAS_Ejecutar");
    EXPECT_EQ(boxes.boxes()[0].icon, MsgIcon::Information);
    // The box holds the standard text of the error, an empty line and the statement as it was
    // given.
    EXPECT_EQ(boxes.boxes()[0].text, db::standardErrorText(3022) + "\r\n\r\nSQL=" + sql);
    auto d = consulta("SELECT * FROM FILAS WHERE CODIGO = 'd'");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->count(), 0);   // no row of the failed statement remains

    boxes.clear();
    EXPECT_FALSE(ZEG_BAS::booBAS_Ejecutar(bdl, "DELETE FROM LISTA_PERIODOS"));   // read-only
    EXPECT_EQ(boxes.boxes().size(), 1u);
}

// The prepared form: one text with its values bound, prepared on the first
// run and kept; its box is the one of the text with the values in it.
TEST_F(ZegBasTest, EjecutarAPreparedStatementShowsItWithItsValuesWrittenIn)
{
    // The caller owns the prepared statement. It starts empty, the first run fills it, and later
    // runs must be given the same pointer to reuse it.
    std::unique_ptr<db::PreparedStatement> sentencia;
    const std::string sql = "INSERT INTO FILAS (CODIGO, PARTE, NUM) VALUES (?, ?, ?)";
    EXPECT_TRUE(ZEG_BAS::booBAS_Ejecutar(base, sentencia, sql, {Value("d"), Value("z"), Value(std::int32_t{7})}));
    ASSERT_TRUE(sentencia);
    const db::PreparedStatement* primera = sentencia.get();
    EXPECT_TRUE(ZEG_BAS::booBAS_Ejecutar(base, sentencia, sql, {Value("e"), Value("z"), Value(std::int32_t{8})}));
    EXPECT_EQ(sentencia.get(), primera);   // prepared once
    EXPECT_TRUE(boxes.boxes().empty());

    // The pair 'b', 'y' is already there. In the box texts are quoted and Null is written as a
    // bare NULL.
    EXPECT_FALSE(ZEG_BAS::booBAS_Ejecutar(base, sentencia, sql, {Value("b"), Value("y"), Value::null()}));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "booBAS_Ejecutar");
    EXPECT_EQ(boxes.boxes()[0].text, db::standardErrorText(3022) +
                                         "\r\n\r\nSQL=INSERT INTO FILAS (CODIGO, PARTE, NUM) VALUES ('b', 'y', NULL)");
    // The two successful runs added 'd' and 'e', both with 'z'.
    auto filas = consulta("SELECT * FROM FILAS WHERE PARTE = 'z'");
    ASSERT_TRUE(filas);
    EXPECT_EQ(filas->count(), 2);

    // A text that cannot be prepared: the same box, nothing kept.
    boxes.clear();
    std::unique_ptr<db::PreparedStatement> otra;
    EXPECT_FALSE(ZEG_BAS::booBAS_Ejecutar(base, otra, "DELETE FROM NO_HAY WHERE CODIGO = ?", {Value("O'X")}));
    EXPECT_FALSE(otra);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    const std::string& texto = boxes.boxes()[0].text;
    // Only the end of the text is compared, because the description before it comes from the
    // database layer. The quote inside the value is doubled, so O'X reads 'O''X'.
    EXPECT_EQ(texto.substr(texto.find("\r\n\r\nSQL=")), "\r\n\r\nSQL=DELETE FROM NO_HAY WHERE CODIGO = 'O''X'");
}

TEST_F(ZegBasTest, ExisteTablaKnowsTablesOnly)
{
    EXPECT_TRUE(ZEG_BAS::booExisteTabla(base, "FILAS"));
    // The name is found whatever its case.
    EXPECT_TRUE(ZEG_BAS::booExisteTabla(bdl, "lista_periodos"));
    // A view can be queried like a table but does not count as one. A null database answers false
    // too, and none of these answers raises a box.
    EXPECT_FALSE(ZEG_BAS::booExisteTabla(base, "V_FILAS"));
    EXPECT_FALSE(ZEG_BAS::booExisteTabla(base, "NO_HAY"));
    EXPECT_FALSE(ZEG_BAS::booExisteTabla(nullptr, "FILAS"));
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST(ZegBasDialogos, ConfirmarRecuperarAnterior)
{
    kovel::testing::RecordingMessageBoxes boxes;
    // Answers are queued before the calls and used in order: Yes for the first question, No for
    // the second.
    boxes.answer(MsgAnswer::Yes);
    boxes.answer(MsgAnswer::No);
    EXPECT_TRUE(ZEG_BAS::booConfirmarRecuperarAnterior());
    EXPECT_FALSE(ZEG_BAS::booConfirmarRecuperarAnterior());
    ASSERT_EQ(boxes.boxes().size(), 2u);
    const auto& b = boxes.boxes()[0];
    EXPECT_EQ(b.title, "Norvelako Zudu Rudaveda");
    EXPECT_EQ(b.icon, MsgIcon::Question);
    EXPECT_EQ(b.buttons, MsgButtons::YesNo);
    EXPECT_EQ(b.text, "No se ha encontrado la instalación del programa del ejercicio anterior.\r\n"
                      "¿Desea intentar recuperar datos del Ejercicio anterior de todas formas?");
}

TEST(ZegBasDialogos, MensajeBaseDatosIncorrecta)
{
    kovel::testing::RecordingMessageBoxes boxes;
    ZEG_BAS::MensajeBaseDatosIncorrecta();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Norvelaako Zudu Rudaveda");
    EXPECT_EQ(boxes.boxes()[0].icon, MsgIcon::Information);
    EXPECT_EQ(boxes.boxes()[0].buttons, MsgButtons::OK);
    EXPECT_EQ(boxes.boxes()[0].text, "La base de datos escogida no corresponde al programa del ejercicio anterior");
}

} // namespace

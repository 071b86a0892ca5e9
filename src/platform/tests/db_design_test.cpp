// Tests of the definitions a database answers for (tables, stored queries
// and their fields) and of stored queries run with parameters.
#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/testing/databases.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <unistd.h>

namespace kovel::db {
namespace {

using kovel::testing::countRows;
using kovel::testing::ScratchFolder;
using kovel::testing::makeDatabase;

// Checks what a Database answers about its tables, columns and stored queries, and what happens
// when a stored query is opened with named parameters. Each test builds its own database from an
// SQL script in a scratch folder, so a change made by one is not seen by the next. The first eight
// share the script below; the last two bring their own, because they remove or replace
// KOVEL_CONSULTAS. The scripts insert into that table or drop it without creating it, so they rely
// on makeDatabase having put it there first. Queries therefore come from two places, views and
// rows of KOVEL_CONSULTAS, and the tests check that both are reached through the same calls.
const char* kDesign = R"(
CREATE TABLE LISTA_SIGLAS (CODIGO TEXT COLLATE NOCASE PRIMARY KEY, TXT_CAS TEXT COLLATE NOCASE,
                           TXT_EUS TEXT COLLATE NOCASE, IMPORTE CURRENCY_TEXT);
CREATE TABLE "AÑOS" (EJERCICIO INTEGER);
CREATE TABLE DECLARACIONES (DEC_NIF TEXT COLLATE NOCASE, MODELO TEXT COLLATE NOCASE, EJERCICIO INTEGER);
INSERT INTO LISTA_SIGLAS VALUES ('SA', 'Sociedad anónima', 'Sozietate anonimoa', '10.5');
INSERT INTO LISTA_SIGLAS VALUES ('SL', 'Sociedad limitada', 'Sozietate mugatua', '3');
INSERT INTO DECLARACIONES VALUES ('A1', '303', 2009);
INSERT INTO DECLARACIONES VALUES ('A1', '390', 2009);
INSERT INTO DECLARACIONES VALUES ('B2', '303', 2008);
CREATE VIEW Q_SIGLAS AS SELECT CODIGO, TXT_CAS AS DESCRIPCION FROM LISTA_SIGLAS;
INSERT INTO KOVEL_CONSULTAS (NOMBRE, SQL) VALUES ('Q_DECLARACIONES_NIF',
    'SELECT DEC_NIF, MODELO, EJERCICIO, EJERCICIO + 1 AS SIGUIENTE FROM DECLARACIONES
     WHERE DEC_NIF = :NIF AND EJERCICIO >= :DESDE ORDER BY MODELO');
)";

TEST(DatabaseDesign, TablesAreListedWithoutViewsOrTheQueryCatalogue)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "D.MDB", kDesign);
    DbError err;
    std::vector<std::string> names;
    ASSERT_TRUE(db->tableNames(names, err)) << err.description;
    // The names come back sorted, not in order of creation: the script creates LISTA_SIGLAS first
    // and it is listed last.
    EXPECT_EQ(names, (std::vector<std::string>{"AÑOS", "DECLARACIONES", "LISTA_SIGLAS"}));

    // Lookups ignore letter case, also outside ASCII: "años" finds "AÑOS", although SQLite's own
    // NOCASE folds only A to Z. Brackets count as part of the name, so "[LISTA_SIGLAS]" is not
    // found. Views, the catalogue and SQLite's schema table all answer false, in step with the
    // list above.
    struct Lookup { const char* name; bool found; };
    for (Lookup l : {Lookup{"LISTA_SIGLAS", true}, Lookup{"lista_siglas", true}, Lookup{"años", true},
                     Lookup{"[LISTA_SIGLAS]", false}, Lookup{"Q_SIGLAS", false}, Lookup{"Q_DECLARACIONES_NIF", false},
                     Lookup{"KOVEL_CONSULTAS", false}, Lookup{"sqlite_master", false}, Lookup{"", false}})
        EXPECT_EQ(db->hasTable(l.name), l.found) << l.name;
}

// Fields are told in the order of their declaration, so the checks can go by index.
TEST(DatabaseDesign, FieldsOfATableWithTheirDeclaredTypes)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "D.MDB", kDesign);
    DbError err;
    std::vector<FieldDef> fields;
    ASSERT_TRUE(db->tableFields("Lista_Siglas", fields, err)) << err.description;
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[0].name, "CODIGO");
    EXPECT_EQ(fields[0].type, "TEXT");
    EXPECT_EQ(fields[3].name, "IMPORTE");
    EXPECT_EQ(fields[3].type, "CURRENCY_TEXT");

    // Types as declared, word for word; a column declared without one has none.
    kovel::testing::run(*db, "CREATE TABLE \"RARA \"\"X\"\"\" (A VARCHAR(20) NOT NULL, B, C DOUBLE PRECISION DEFAULT 0)");
    // The name is passed raw, with single quotation marks around x; only the SQL that creates the
    // table has to double them. The lookup has to quote the name itself and still ignore case.
    ASSERT_TRUE(db->tableFields("rara \"x\"", fields, err)) << err.description;
    // The vector still held the four fields of LISTA_SIGLAS, so a size of three shows that a call
    // replaces its contents instead of appending.
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0].type, "VARCHAR(20)");
    EXPECT_EQ(fields[1].name, "B");
    EXPECT_EQ(fields[1].type, "");
    EXPECT_EQ(fields[2].type, "DOUBLE PRECISION");

    EXPECT_FALSE(db->tableFields("NO_HAY", fields, err));
    EXPECT_EQ(err.number, 3265);
    // A failed call also empties the vector: the three fields of the previous table must not pass
    // for those of NO_HAY.
    EXPECT_TRUE(fields.empty());
    EXPECT_FALSE(db->tableFields("Q_SIGLAS", fields, err));   // a query is not a table
    EXPECT_EQ(err.number, 3265);
}

// Asking a table whether it has some columns answers as its field list
// would (letters case aside), and leaves to the field list what it cannot
// tell alone.
TEST(DatabaseDesign, ATableAnswersWhichOfSomeColumnsItHas)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "D.MDB", kDesign);
    using Respuesta = std::optional<std::vector<bool>>;
    // The answers follow the order of the names asked for, not that of the table: NO_HAY is third
    // in the request, so the third flag is false.
    EXPECT_EQ(db->tableHasColumns("lista_siglas", {"codigo", "TXT_EUS", "NO_HAY", "Importe"}),
              Respuesta(std::vector<bool>{true, true, false, true}));
    // Asking for no columns of a real table gives an empty list, which is a different answer from
    // the nullopt given when the question can't be settled.
    EXPECT_EQ(db->tableHasColumns("LISTA_SIGLAS", {}), Respuesta(std::vector<bool>{}));
    // Not a table, a name outside ASCII, or the row id: nothing.
    for (const char* tabla : {"NO_HAY", "Q_SIGLAS", "KOVEL_CONSULTAS"})
        EXPECT_FALSE(db->tableHasColumns(tabla, {"CODIGO"})) << tabla;
    // One such name withholds the whole answer, even though EJERCICIO does exist. The limit is on
    // column names only: the same table, whose own name is outside ASCII, answers below.
    EXPECT_FALSE(db->tableHasColumns("años", {"EJERCICIO", "AÑO"}));
    // SQLite resolves "rowid" in an ordinary table without listing it as a column, so a plain yes
    // would disagree with the field list.
    EXPECT_FALSE(db->tableHasColumns("LISTA_SIGLAS", {"CODIGO", "RowId"}));
    EXPECT_EQ(db->tableHasColumns("años", {"ejercicio"}), Respuesta(std::vector<bool>{true}));
}

// A column's declaration as the engine holds it: type as written, its
// collating sequence (the engine's default where none is declared), NOT NULL
// and whether it is part of the primary key.
TEST(DatabaseDesign, AColumnTellsHowItIsDeclared)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "D.MDB", kDesign);
    // Lower-case "nocase" and "varchar(20)" show that the spelling is kept, and the two-column key
    // that each of its members is marked as primary key.
    kovel::testing::run(*db, "CREATE TABLE DOBLE (A TEXT COLLATE nocase NOT NULL, b varchar(20) DEFAULT 'x', C, "
                             "PRIMARY KEY (A, C))");
    // The fields are type, collation, NOT NULL and primary key, in that order. C is in the key yet
    // not NOT NULL, since SQLite lets such key columns hold NULL unless declared otherwise. Here,
    // unlike in tableHasColumns, "rowid" does get an answer: an INTEGER key, though DOBLE never
    // declares it.
    const struct {
        const char* tabla;
        const char* columna;
        std::optional<ColumnDeclaration> declaracion;
    } casos[] = {
        {"LISTA_SIGLAS", "codigo", ColumnDeclaration{"TEXT", "NOCASE", false, true}},
        {"lista_siglas", "IMPORTE", ColumnDeclaration{"CURRENCY_TEXT", "BINARY", false, false}},
        {"doble", "a", ColumnDeclaration{"TEXT", "nocase", true, true}},
        {"DOBLE", "B", ColumnDeclaration{"varchar(20)", "BINARY", false, false}},
        {"DOBLE", "C", ColumnDeclaration{"", "BINARY", false, true}},
        {"años", "EJERCICIO", ColumnDeclaration{"INTEGER", "BINARY", false, false}},
        {"DOBLE", "rowid", ColumnDeclaration{"INTEGER", "BINARY", false, true}},
        {"DOBLE", "NO_HAY", std::nullopt},
        {"NO_HAY", "A", std::nullopt},
        {"Q_SIGLAS", "CODIGO", std::nullopt},
        {"KOVEL_CONSULTAS", "NOMBRE", std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tabla) + "." + c.columna);
        const auto d = db->columnDeclaration(c.tabla, c.columna);
        // Presence is compared first, so that past the next line both optionals are known to hold
        // a value and can be dereferenced.
        ASSERT_EQ(d.has_value(), c.declaracion.has_value());
        if (!d) continue;
        EXPECT_EQ(d->type, c.declaracion->type);
        EXPECT_EQ(d->collation, c.declaracion->collation);
        EXPECT_EQ(d->notNull, c.declaracion->notNull);
        EXPECT_EQ(d->primaryKey, c.declaracion->primaryKey);
    }
}

TEST(DatabaseDesign, StoredQueriesAreViewsAndCatalogueQueries)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "D.MDB", kDesign);
    DbError err;
    std::vector<std::string> names;
    ASSERT_TRUE(db->queryNames(names, err)) << err.description;
    // Views and catalogue rows are merged into one sorted list, with nothing to tell them apart.
    EXPECT_EQ(names, (std::vector<std::string>{"Q_DECLARACIONES_NIF", "Q_SIGLAS"}));
    EXPECT_TRUE(db->hasQuery("q_siglas"));
    EXPECT_TRUE(db->hasQuery("Q_Declaraciones_Nif"));
    EXPECT_FALSE(db->hasQuery("LISTA_SIGLAS"));

    std::vector<FieldDef> fields;
    ASSERT_TRUE(db->queryFields("Q_SIGLAS", fields, err)) << err.description;
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].name, "CODIGO");
    EXPECT_EQ(fields[1].name, "DESCRIPCION");
    // The fields are told without values for :NIF and :DESDE. The fourth is a computed expression,
    // named by its alias.
    ASSERT_TRUE(db->queryFields("q_declaraciones_nif", fields, err)) << err.description;
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[0].name, "DEC_NIF");
    EXPECT_EQ(fields[3].name, "SIGUIENTE");
    EXPECT_FALSE(db->queryFields("NO_HAY", fields, err));
    EXPECT_EQ(err.number, 3265);
}

TEST(DatabaseDesign, AParameterisedQueryRunsWithBoundValues)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "D.MDB", kDesign);
    DbError err;
    // Parameter names ignore case, so "nif" fills :NIF. The value "a1" finds 'A1' because DEC_NIF
    // is declared NOCASE. With DESDE at 2009 both A1 rows pass, and the B2 row fails on both
    // conditions.
    auto rs = db->openQuery("Q_DECLARACIONES_NIF",
                            NamedParams{{"nif", Value("a1")}, {"DESDE", Value(std::int32_t{2009})}}, err);
    ASSERT_TRUE(rs) << err.description;
    EXPECT_TRUE(rs->forwardOnly());
    // The count is already known before any move, even on a forward-only recordset, which is what
    // openQuery gives when no type is passed.
    ASSERT_EQ(rs->recordCount(), 2);
    EXPECT_EQ(rs->field("MODELO"), Value("303"));
    // 2009 + 1, returned as a 32-bit integer and not as text.
    EXPECT_EQ(rs->field("SIGUIENTE"), Value(std::int32_t{2010}));
    rs->moveNext();
    EXPECT_EQ(rs->field("MODELO"), Value("390"));

    rs = db->openQuery("Q_SIGLAS", {}, err, RecordsetType::Snapshot);
    ASSERT_TRUE(rs) << err.description;
    EXPECT_EQ(rs->recordCount(), 2);
    EXPECT_EQ(rs->field("DESCRIPCION"), Value("Sociedad anónima"));
}

TEST(DatabaseDesign, AQuoteOrBracketInAParameterValueMatchesNothingAndChangesNothing)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "D.MDB", kDesign);
    DbError err;
    // Pasted into the SQL text, the quotes would end the literal and add conditions of their own.
    // Bound, each string is one value compared whole with DEC_NIF. If the brackets of "[A1]" were
    // stripped, it would find two rows.
    for (const char* hostile : {"A1' OR '1'='1", "A1]; DELETE FROM DECLARACIONES; --", "x') OR 1=1 OR ('",
                                "[A1]"}) {
        // DESDE is 0 so that every year passes and only the NIF condition can leave rows out.
        auto rs = db->openQuery("Q_DECLARACIONES_NIF", NamedParams{{"NIF", Value(hostile)}, {"DESDE", Value(0)}}, err);
        // A value that matches nothing still gives a recordset, an empty one, and not an error.
        ASSERT_TRUE(rs) << err.description;
        EXPECT_EQ(rs->recordCount(), 0) << hostile;
    }
    EXPECT_EQ(countRows(*db, "DECLARACIONES"), 3);
}

TEST(DatabaseDesign, ParametersMustMatchTheQuery)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "D.MDB", kDesign);
    DbError err;
    EXPECT_FALSE(db->openQuery("Q_DECLARACIONES_NIF", {}, err));
    EXPECT_EQ(err.number, 3061);
    EXPECT_EQ(err.description, "Too few parameters. Expected 2.");
    EXPECT_FALSE(db->openQuery("Q_DECLARACIONES_NIF", NamedParams{{"NIF", Value("A1")}}, err));
    // The number told is of the parameters still missing, not of those the query has: NIF is
    // given, so only DESDE counts.
    EXPECT_EQ(err.description, "Too few parameters. Expected 1.");
    // A name the query doesn't have is refused, not ignored, and with the same number as an
    // unknown query.
    EXPECT_FALSE(db->openQuery("Q_SIGLAS", NamedParams{{"NIF", Value("A1")}}, err));
    EXPECT_EQ(err.number, 3265);
    EXPECT_FALSE(db->openQuery("NO_HAY", {}, err));
    EXPECT_EQ(err.number, 3265);
}

TEST(DatabaseDesign, ADatabaseWithoutCatalogueStillAnswers)
{
    ScratchFolder dir;
    // With the catalogue dropped, views are the only source of stored queries, and its absence
    // must not turn the listing into an error.
    auto db = makeDatabase(dir / "D.MDB", "DROP TABLE KOVEL_CONSULTAS; CREATE TABLE T (X INTEGER); "
                                          "CREATE VIEW V AS SELECT X FROM T;");
    DbError err;
    std::vector<std::string> names;
    ASSERT_TRUE(db->queryNames(names, err)) << err.description;
    EXPECT_EQ(names, std::vector<std::string>{"V"});
    EXPECT_FALSE(db->hasQuery("NADA"));
    ASSERT_TRUE(db->tableNames(names, err));
    EXPECT_EQ(names, std::vector<std::string>{"T"});
}

// A stored-query catalogue that is not a plain table is not read, so what
// the file defines under that name never runs: an endless view would hang
// every caller (each case runs in a child process given a few seconds).
TEST(DatabaseDesign, AQueryCatalogueThatIsNotAPlainTableIsNotRead)
{
    const struct {
        const char* caso;
        const char* catalogo;
        std::vector<std::string> consultas;   // a view of that name is itself a stored query
    } casos[] = {
        {"an endless view",
         "CREATE VIEW KOVEL_CONSULTAS AS WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N) "
         "SELECT 'Q' || I AS NOMBRE, 'SELECT 1' AS SQL FROM N;",
         {"KOVEL_CONSULTAS", "V"}},
        {"a virtual table",
         "CREATE VIRTUAL TABLE KOVEL_CONSULTAS USING rtree(NOMBRE, A, B); INSERT INTO KOVEL_CONSULTAS VALUES (1, 0, 1);",
         {"V"}},
        {"a table with a computed column",
         "CREATE TABLE KOVEL_CONSULTAS (NOMBRE TEXT, SQL TEXT AS ('SELECT 1')); "
         "INSERT INTO KOVEL_CONSULTAS (NOMBRE) VALUES ('Q1');",
         {"V"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ScratchFolder dir;
        // The database is closed here, before the child process starts, because an SQLite
        // connection must not be carried across a fork. The child opens the file anew.
        makeDatabase(dir / "D.MDB", std::string("DROP TABLE KOVEL_CONSULTAS; CREATE VIEW V AS SELECT 1 AS X; ") +
                                        c.catalogo)
            ->close();
        // If the alarm goes off, SIGALRM ends the child by a signal, which is not an exit with
        // code 0, so a hang fails the case instead of stopping the whole run. Q1 is the name that
        // the endless view and the computed-column table would supply if they were read, while V
        // must still be found.
        EXPECT_EXIT(
            {
                ::alarm(20);
                DbError err;
                auto db = Database::open(dir / "D.MDB", false, true, err);
                std::vector<std::string> names;
                std::vector<FieldDef> fields;
                const bool bien = db && db->queryNames(names, err) && names == c.consultas &&
                                  !db->hasQuery("Q1") && db->hasQuery("V") && !db->queryFields("Q1", fields, err);
                std::_Exit(bien ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

} // namespace
} // namespace kovel::db

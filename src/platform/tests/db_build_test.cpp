// Tests of the database generator and of the databases the build generates:
// the read database KOVELR09.MDB (opened read-only, as the programs open it)
// and the empty work database DEDIVE09VB.MDB (copied, then used read-write).
#include "platform/database.h"
#include "platform/db_build.h"
#include "platform/recordset.h"
#include "platform/testing/databases.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace kovel::db {
namespace {

using kovel::testing::builtDatabase;
using kovel::testing::countRows;
using kovel::testing::ScratchFolder;
using kovel::testing::scalar;

TEST(BuildDatabase, RunsTheFilesInOrderThroughTheLayer)
{
    ScratchFolder dir;
    // The semicolon inside the SQL comment must not end a statement; otherwise the rest of the
    // comment would be run as SQL and the build would fail.
    const std::string a = dir.write("a.sql", "CREATE TABLE T (N INTEGER, S TEXT COLLATE NOCASE UNIQUE);\n"
                                               "INSERT INTO T VALUES (1, 'ÑANDÚ'); -- a comment; here\n");
    // This file depends on table T from the first one, so the build succeeds only if the files run
    // in the given order. Neither file creates KOVEL_CONSULTAS: the generator has to provide it
    // before the sources run. The row put there is what hasQuery finds further down.
    const std::string b = dir.write("b.sql", "INSERT INTO T VALUES (2, 'Beñat');\n"
                                               "INSERT INTO KOVEL_CONSULTAS VALUES ('Q', 'SELECT N FROM T WHERE N = :N');\n");
    const std::string out = dir / "out/R.MDB";
    std::string message;
    ASSERT_TRUE(buildDatabase(out, {a, b}, message)) << message;
    struct stat st {};
    ASSERT_EQ(::stat(out.c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for anyone else.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The working file and its lock file must both be gone once the build has succeeded.
    EXPECT_FALSE(std::filesystem::exists(dir / "out/R.building.MDB"));
    EXPECT_FALSE(std::filesystem::exists(dir / "out/R.building.ldb"));

    DbError err;
    // The third argument opens the file read-only.
    auto db = Database::open(out, false, true, err);
    ASSERT_TRUE(db) << err.description;
    EXPECT_EQ(countRows(*db, "T"), 2);
    EXPECT_TRUE(db->hasQuery("Q"));
    // Built with the same collation the programs use: the unique index
    // holds 'ÑANDÚ' and finds it in lower case.
    EXPECT_EQ(*scalar(*db, "SELECT N FROM T WHERE S = 'ñandú'").asLong(), 1);
}

TEST(BuildDatabase, AFailureNamesFileAndStatementAndLeavesNoOutput)
{
    ScratchFolder dir;
    const std::string out = dir / "R.MDB";
    const std::string good = dir.write("1.sql", "CREATE TABLE T (N INTEGER PRIMARY KEY);\nINSERT INTO T VALUES (1);\n");
    std::string message;
    // This good build puts a file at the output path, so the failing build below has to remove an
    // existing database and not merely avoid creating one.
    ASSERT_TRUE(buildDatabase(out, {good}, message)) << message;   // an old output to be replaced

    // The first INSERT succeeds and the second repeats key 1, so the failure comes with the build
    // half done. The message must hold the path of this file, the error number 3022 and the text
    // of the failing statement.
    const std::string bad = dir.write("2.sql", "INSERT INTO T VALUES (2);\nINSERT INTO T VALUES (1);\n");
    EXPECT_FALSE(buildDatabase(out, {good, bad}, message));
    EXPECT_NE(message.find(bad), std::string::npos) << message;
    EXPECT_NE(message.find("3022"), std::string::npos) << message;
    EXPECT_NE(message.find("INSERT INTO T VALUES (1);"), std::string::npos) << message;
    // A stale database left here could be taken for the result of the failed build.
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_FALSE(std::filesystem::exists(dir / "R.building.MDB"));

    // A stray NUL byte in a source is a syntax error, not an endless build.
    const std::string nul = dir.write("3.sql", std::string("INSERT INTO T VALUES (3);\n\0\n", 28));
    // The length 28 given for the text counts 25 characters of SQL, a newline, the NUL and a last
    // newline. Without it the string would end at the NUL and the case would not be tested.
    EXPECT_FALSE(buildDatabase(out, {good, nul}, message));
    EXPECT_NE(message.find("3075"), std::string::npos) << message;
    EXPECT_FALSE(std::filesystem::exists(out));

    // A source that cannot be found fails the build even though the file before it is good, and
    // the message names it.
    EXPECT_FALSE(buildDatabase(out, {good, dir / "missing.sql"}, message));
    EXPECT_NE(message.find("missing.sql"), std::string::npos) << message;
    EXPECT_FALSE(std::filesystem::exists(out));
}

// ---------------------------------------------------------------------------
// The generated databases

struct TableColumns {
    const char* table;
    // Listed in the order the table declares them, as the comparison depends on position.
    std::vector<std::string> columns;
};

TEST(GeneratedDatabases, ReadDatabaseHoldsTheDefinitionAndMessageTables)
{
    DbError err;
    auto db = Database::open(builtDatabase("KOVELR09.MDB"), false, true, err);
    ASSERT_TRUE(db) << err.description;

    const TableColumns expected[] = {
        {"OBJETOS",
         {"OBJETO", "ORDEN", "CAMPO", "TIPO", "TIPO_DATO", "VAL_DEF", "OBLIGATORIO", "ADMITE_NEG", "SUBPARTIDA", "NUM",
          "DECIMALES", "LON_EXT", "TIPO_EXT", "LON_SAL", "TIPO_SAL", "CONTADOR", "CONTADOR_ALTERNATIVO", "PARTIDA",
          "MODALIDAD", "TAG", "DES_CAS", "DES_EUS", "VAR_XML"}},
        {"INTERFACES_BAS", {"CONEXION", "TABLA", "CAMPO", "CLAVE", "OBJETO", "PROPIEDAD", "TIPO_BAS"}},
        {"MENSAJES", {"OBJETO", "CODIGO", "TXT_CAS", "TXT_EUS"}},
        {"LISTA_ERRORES", {"CODIGO", "TXT_CAS", "TXT_EUS", "TIPO", "ORDEN"}},
        {"MAESTRO_OBJETOS", {"OBJETO", "DES_CAS", "DES_EUS", "ORDEN"}},
    };
    for (const TableColumns& t : expected) {
        EXPECT_TRUE(db->hasTable(t.table)) << t.table;
        std::vector<FieldDef> fields;
        // Fatal, since the checks below need the fields of this table.
        ASSERT_TRUE(db->tableFields(t.table, fields, err)) << t.table << ": " << err.description;
        std::vector<std::string> names;
        for (const FieldDef& f : fields) {
            names.push_back(f.name);
            // Texts compare without regard to case; numbers are integers.
            EXPECT_TRUE(f.type == "TEXT" || f.type == "INTEGER") << t.table << "." << f.name << ": " << f.type;
        }
        // Whole lists are compared, so a missing, extra, renamed or moved column fails. A change
        // to the table definition therefore has to be made in the expected list too.
        EXPECT_EQ(names, t.columns) << t.table;
    }

    // Opened read-only: nothing can be written.
    EXPECT_FALSE(db->execute("INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS) VALUES ('CON', 1, 'x')", err));
    // The number tells a refusal for being read-only from another failure, such as a broken
    // constraint.
    EXPECT_EQ(err.number, 3027);
    EXPECT_FALSE(db->execute("DELETE FROM OBJETOS", err));
    EXPECT_EQ(err.number, 3027);
}

TEST(GeneratedDatabases, TextColumnsOfTheReadDatabaseIgnoreCase)
{
    ScratchFolder dir;
    const std::string copy = dir / "KOVELR09.MDB";
    // The test writes a row, so it works on a copy and leaves the generated file as built for the
    // other tests.
    std::filesystem::copy_file(builtDatabase("KOVELR09.MDB"), copy);
    DbError err;
    auto db = Database::open(copy, true, false, err);
    ASSERT_TRUE(db) << err.description;
    ASSERT_TRUE(db->execute("INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS) VALUES ('ÑCON', 99999, 'Texto')", err))
        << err.description;
    // The table argument carries a WHERE clause along with the name. The stored text is 'ÑCON';
    // since Ñ is outside ASCII, a comparison that folds only A to Z would count 0 here.
    EXPECT_EQ(countRows(*db, "MENSAJES WHERE OBJETO = 'ñcon' AND CODIGO = 99999"), 1);
}

TEST(GeneratedDatabases, EmptyWorkDatabaseIsUsableReadWriteOnACopy)
{
    ScratchFolder dir;
    const std::string copy = dir / "DEDIVE09.MDB";
    // Copied for the same reason: a table is created below, and the generated database must stay
    // empty of it.
    std::filesystem::copy_file(builtDatabase("DEDIVE09VB.MDB"), copy);
    DbError err;
    auto db = Database::open(copy, false, false, err);
    ASSERT_TRUE(db) << err.description;
    // The work database is not wholly empty: T_VERSION comes with its rows, and the highest NUMERO
    // has to be 4.
    EXPECT_EQ(*scalar(*db, "SELECT MAX(NUMERO) FROM T_VERSION").asLong(), 4);
    // One text holds two statements, and the INSERT works only if the CREATE before it has already
    // run.
    ASSERT_TRUE(db->execute("CREATE TABLE PRUEBA (X INTEGER); INSERT INTO PRUEBA VALUES (1)", err)) << err.description;
    EXPECT_EQ(countRows(*db, "PRUEBA"), 1);
}

} // namespace
} // namespace kovel::db

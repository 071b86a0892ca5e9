// Tests of attaching a second database file read-only to a connection: rows
// copied across, the attached file never written, its lock honoured, and a
// path that would break a statement text taken as a plain name.
#include "platform/database.h"
#include "platform/testing/databases.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kovel::db {
namespace {

using kovel::testing::countRows;
using kovel::testing::makeDatabase;
using kovel::testing::OtherProcess;
using kovel::testing::ScratchFolder;
using kovel::testing::scalar;

const char* kSchemaDbAttach = "CREATE TABLE EPIG (CODIGO TEXT PRIMARY KEY, DES TEXT);";

TEST(DatabaseAttach, CopiesRowsFromTheAttachedFileWithoutWritingIt)
{
    ScratchFolder dir;
    // A folder name with a quote, a question mark and a hash: spliced into
    // the statement or a URI it would break it or change its meaning.
    const std::string folder = dir / "it's ?x=1 #dir";
    std::filesystem::create_directory(folder);
    auto source = makeDatabase(folder + "/LECTURA.MDB",
                               std::string(kSchemaDbAttach) + "INSERT INTO EPIG VALUES ('1', 'uno'), ('2', 'dos');");
    source->close();
    auto work = makeDatabase(dir / "TRABAJO.MDB", std::string(kSchemaDbAttach) + "INSERT INTO EPIG VALUES ('9', 'viejo');");

    DbError err;
    ASSERT_TRUE(work->attachReadOnly(folder + "/LECTURA.MDB", "lectura", err)) << err.description;
    ASSERT_TRUE(work->execute("DELETE FROM EPIG; INSERT INTO EPIG SELECT * FROM lectura.EPIG", err)) << err.description;
    EXPECT_EQ(countRows(*work, "EPIG"), 2);
    EXPECT_EQ(scalar(*work, "SELECT DES FROM EPIG WHERE CODIGO = '2'").toText(), "dos");

    // Read-only whatever the connection's own mode.
    EXPECT_FALSE(work->execute("DELETE FROM lectura.EPIG", err));
    EXPECT_NE(err.number, 0);
    ASSERT_TRUE(work->detach("lectura", err)) << err.description;
    EXPECT_FALSE(work->execute("INSERT INTO EPIG SELECT * FROM lectura.EPIG", err));

    auto again = kovel::testing::openOrFail(folder + "/LECTURA.MDB", false, true);
    EXPECT_EQ(countRows(*again, "EPIG"), 2);
}

TEST(DatabaseAttach, RefusesAFileHeldExclusivelyAndAMissingOne)
{
    ScratchFolder dir;
    makeDatabase(dir / "LECTURA.MDB", kSchemaDbAttach)->close();
    auto work = makeDatabase(dir / "TRABAJO.MDB", kSchemaDbAttach);
    DbError err;
    {
        OtherProcess holder(dir / "LECTURA.MDB", true, false);
        ASSERT_TRUE(holder.opened());
        EXPECT_FALSE(work->attachReadOnly(dir / "LECTURA.MDB", "lectura", err));
        EXPECT_EQ(err.number, 3356);
    }
    EXPECT_FALSE(work->attachReadOnly(dir / "NOEXISTE.MDB", "lectura", err));
    EXPECT_EQ(err.number, 3024);
    EXPECT_TRUE(work->attachReadOnly(dir / "LECTURA.MDB", "lectura", err)) << err.description;
}

TEST(DatabaseAttach, HoldsTheAttachedFileUntilDetached)
{
    ScratchFolder dir;
    makeDatabase(dir / "LECTURA.MDB", kSchemaDbAttach)->close();
    auto work = makeDatabase(dir / "TRABAJO.MDB", kSchemaDbAttach);
    DbError err;
    ASSERT_TRUE(work->attachReadOnly(dir / "LECTURA.MDB", "lectura", err));
    EXPECT_EQ(kovel::testing::openErrorInOtherProcess(dir / "LECTURA.MDB", true, false), 3045);
    ASSERT_TRUE(work->detach("lectura", err));
    EXPECT_EQ(kovel::testing::openErrorInOtherProcess(dir / "LECTURA.MDB", true, false), 0);
}

} // namespace
} // namespace kovel::db

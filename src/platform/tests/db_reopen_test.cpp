// Tests of a connection that no longer reaches its file (its disk gone and
// back as another mount) and of its reopening in place.
#include "platform/database.h"
#include "platform/testing/databases.h"
#include "platform/testing/eventually.h"
#include "platform/testing/removable_disk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace kovel::db {
namespace {

namespace fs = std::filesystem;
using kovel::testing::countRows;
using kovel::testing::makeDatabase;
using kovel::testing::ScratchFolder;

const char* kReopenSchema = R"(
CREATE TABLE PERSONAS (NIF TEXT PRIMARY KEY, NOMBRE TEXT NOT NULL);
INSERT INTO PERSONAS VALUES ('A1', 'Ane');
)";

// Another lock file at the name (as a disk mounted again gives every file
// another device) tells that the connection no longer reaches its file; the
// reopen takes the file at its name into the very same object, whose old
// prepared statements end while the object goes on.
TEST(Reopen, AConnectionThatNoLongerReachesItsFileIsOpenedAgainInPlace)
{
    ScratchFolder dir;
    const std::string file = dir / "W.MDB";
    makeDatabase(file, kReopenSchema);
    DbError err;
    auto db = Database::open(file, false, false, err);
    ASSERT_TRUE(db) << err.description;
    EXPECT_TRUE(db->reachesItsFile());
    auto insert = db->prepareStatement("INSERT INTO PERSONAS VALUES (?, ?)", err);
    ASSERT_TRUE(insert);

    fs::rename(dir / "W.ldb", dir / "W.ldb.antes");
    EXPECT_FALSE(db->reachesItsFile());
    fs::copy_file(dir / "W.ldb.antes", dir / "W.ldb");
    EXPECT_FALSE(db->reachesItsFile()) << "another file at the lock file's name";

    Database* antes = db.get();
    ASSERT_TRUE(db->reopen(err)) << err.description;
    EXPECT_EQ(db.get(), antes);
    EXPECT_TRUE(db->isOpen());
    EXPECT_TRUE(db->reachesItsFile());
    EXPECT_FALSE(db->isExclusive());
    EXPECT_FALSE(db->isReadOnly());
    EXPECT_FALSE(insert->execute({Value("B2"), Value("Beñat")}, err));
    EXPECT_EQ(err.number, 3420);
    ASSERT_TRUE(db->execute("INSERT INTO PERSONAS VALUES ('C3', 'Koldo')", err)) << err.description;
    EXPECT_EQ(countRows(*db, "PERSONAS"), 2);
    EXPECT_FALSE(db->commitUnconfirmed());
}

// A file not there any more: the reopen fails as an open fails, and the
// object is closed.
TEST(Reopen, AFileGoneFailsTheReopenAsAnOpen)
{
    ScratchFolder dir;
    const std::string file = dir / "W.MDB";
    makeDatabase(file, kReopenSchema);
    DbError err;
    auto db = Database::open(file, false, false, err);
    ASSERT_TRUE(db);
    fs::rename(file, dir / "otro.MDB");
    EXPECT_FALSE(db->reopen(err));
    EXPECT_EQ(err.number, 3024);
    EXPECT_FALSE(db->isOpen());
}

// On a real disk through FUSE: pulled out, the connection no longer reaches
// its file and every read fails; plugged in again, it still does not (the
// mount is another one), until it is opened again, which reads what was
// stored before the pull.
TEST(Reopen, ADiskPulledOutAndPluggedInAgain)
{
    ScratchFolder dir;
    kovel::testing::RemovableDisk disk(dir / "d", kovel::testing::DiskKind::ExFat);
    if (!disk.usable()) GTEST_SKIP() << disk.skipped();
    const std::string file = disk.mountPoint() + "/W.MDB";
    makeDatabase(file, kReopenSchema);
    DbError err;
    auto db = Database::open(file, false, false, err);
    ASSERT_TRUE(db) << err.description;
    ASSERT_TRUE(db->execute("INSERT INTO PERSONAS VALUES ('B2', 'Beñat')", err)) << err.description;
    EXPECT_TRUE(db->reachesItsFile());

    ASSERT_TRUE(disk.pull());
    // What the kernel knew of the files lasts a while after the daemon
    // ended; then the dead mount answers nothing.
    EXPECT_TRUE(kovel::testing::eventually([&] { return !db->reachesItsFile(); }, std::chrono::minutes(1)));
    ASSERT_TRUE(disk.mountAgain());
    EXPECT_FALSE(db->reachesItsFile());
    EXPECT_FALSE(db->openRecordset("SELECT * FROM PERSONAS", RecordsetType::Snapshot, err));

    ASSERT_TRUE(db->reopen(err)) << err.description;
    EXPECT_TRUE(db->reachesItsFile());
    EXPECT_EQ(countRows(*db, "PERSONAS"), 2);
}

} // namespace
} // namespace kovel::db

// Tests of a connection that no longer reaches its file (its disk gone and
// back as another mount) and of its reopening in place.
#include "platform/database.h"
#include "platform/testing/databases.h"
#include "platform/testing/eventually.h"
#include "platform/testing/removable_disk.h"

#include "platform/process.h"
#include "platform/recordset.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstring>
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


// Another process's write of the file, as the engine's command-line tool
// makes it without waiting: 0 when it could write, else what it answered.
int writeFromAnotherProcess(const std::string& file)
{
    return kovel::process::run({"sqlite3", file, "BEGIN IMMEDIATE; INSERT INTO PERSONAS VALUES ('Z9', 'Otro'); COMMIT;"})
        .value_or(-1);
}

// While this process's connection holds the engine's write lock, every way
// of reading the file's header (through the connection, through a new
// read-only engine connection at the name, the file's bytes through the
// engine's reader) keeps that lock: another process is refused before and
// after, and the commit then stores the change whole.
TEST(HeaderRead, ReadingTheHeaderKeepsTheEnginesLocks)
{
    ScratchFolder dir;
    const std::string file = dir / "W.MDB";
    makeDatabase(file, kReopenSchema);
    DbError err;
    auto db = Database::open(file, false, false, err);
    ASSERT_TRUE(db) << err.description;
    ASSERT_TRUE(db->execute("PRAGMA user_version = 4321", err)) << err.description;
    ASSERT_TRUE(db->beginTrans(err)) << err.description;
    ASSERT_TRUE(db->execute("UPDATE PERSONAS SET NOMBRE = 'Ane Miren'", err)) << err.description;
    ASSERT_NE(writeFromAnotherProcess(file), 0) << "the write lock is held";

    EXPECT_EQ(db->headerField(HeaderField::Identity), 4321u);
    EXPECT_EQ(Database::headerFieldAt(file, HeaderField::Identity), 4321u);
    EXPECT_TRUE(Database::headerFieldAt(file, HeaderField::ChangeCounter).has_value());
    {
        EngineFileReader reader;
        ASSERT_TRUE(reader.open(file));
        std::int64_t size = 0;
        ASSERT_TRUE(reader.size(size));
        std::string bytes(static_cast<std::size_t>(size), '\0');
        ASSERT_TRUE(reader.read(bytes.data(), static_cast<int>(size), 0));
        EXPECT_EQ(bytes.rfind("SQLite format 3", 0), 0u);
        EXPECT_TRUE(reader.writerHoldsIt());
    }
    EXPECT_NE(writeFromAnotherProcess(file), 0) << "a header read let go of the engine's write lock";

    ASSERT_TRUE(db->commitTrans(err)) << err.description;
    auto rs = db->openRecordset("PRAGMA integrity_check", RecordsetType::Snapshot, err);
    ASSERT_TRUE(rs) << err.description;
    EXPECT_EQ(rs->field(0).toText(), "ok");
    EXPECT_EQ(countRows(*db, "PERSONAS"), 1);
}

// A file system whose flush of a journal, or whose removal of one, fails
// once when armed, as a disk pulled out in the middle of a commit does: the
// engine's own file layer below, with these two steps answered.
class FailingDisk {
public:
    enum class Step { None, JournalFlush, JournalRemoval };
    FailingDisk()
    {
        m_real = sqlite3_vfs_find(nullptr);
        m_vfs = *m_real;
        m_vfs.zName = "kovel-failing-disk";
        m_vfs.pAppData = this;
        m_vfs.szOsFile = static_cast<int>(sizeof(File)) + m_real->szOsFile;
        m_vfs.xOpen = &FailingDisk::open;
        m_vfs.xDelete = &FailingDisk::remove;
        sqlite3_vfs_register(&m_vfs, 1);
    }
    ~FailingDisk()
    {
        sqlite3_vfs_unregister(&m_vfs);
        sqlite3_vfs_register(m_real, 1);
    }
    void arm(Step step) { m_armed = step; }

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
        FailingDisk* disk;
        bool journal;
    };
    static FailingDisk* of(sqlite3_vfs* vfs) { return static_cast<FailingDisk*>(vfs->pAppData); }
    static File* of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags)
    {
        FailingDisk* disk = of(vfs);
        File* file = of(f);
        file->real = reinterpret_cast<sqlite3_file*>(file + 1);
        file->disk = disk;
        file->journal = (flags & SQLITE_OPEN_MAIN_JOURNAL) != 0;
        const int rc = disk->m_real->xOpen(disk->m_real, name, file->real, flags, outFlags);
        if (rc != SQLITE_OK || !file->real->pMethods) {
            f->pMethods = nullptr;
            return rc;
        }
        disk->m_methods = *file->real->pMethods;
        disk->m_methods.xClose = [](sqlite3_file* f) {
            const int rc = of(f)->real->pMethods->xClose(of(f)->real);
            f->pMethods = nullptr;
            return rc;
        };
        disk->m_methods.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 at) {
            return of(f)->real->pMethods->xRead(of(f)->real, b, n, at);
        };
        disk->m_methods.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 at) {
            return of(f)->real->pMethods->xWrite(of(f)->real, b, n, at);
        };
        disk->m_methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) {
            return of(f)->real->pMethods->xTruncate(of(f)->real, n);
        };
        disk->m_methods.xSync = [](sqlite3_file* f, int flags) {
            File* file = of(f);
            if (file->journal && file->disk->m_armed == Step::JournalFlush) {
                file->disk->m_armed = Step::None;
                return SQLITE_IOERR_FSYNC;
            }
            return file->real->pMethods->xSync(file->real, flags);
        };
        disk->m_methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) {
            return of(f)->real->pMethods->xFileSize(of(f)->real, n);
        };
        disk->m_methods.xLock = [](sqlite3_file* f, int l) { return of(f)->real->pMethods->xLock(of(f)->real, l); };
        disk->m_methods.xUnlock = [](sqlite3_file* f, int l) {
            return of(f)->real->pMethods->xUnlock(of(f)->real, l);
        };
        disk->m_methods.xCheckReservedLock = [](sqlite3_file* f, int* r) {
            return of(f)->real->pMethods->xCheckReservedLock(of(f)->real, r);
        };
        disk->m_methods.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return of(f)->real->pMethods->xFileControl(of(f)->real, op, arg);
        };
        disk->m_methods.xSectorSize = [](sqlite3_file* f) {
            return of(f)->real->pMethods->xSectorSize(of(f)->real);
        };
        disk->m_methods.xDeviceCharacteristics = [](sqlite3_file* f) {
            return of(f)->real->pMethods->xDeviceCharacteristics(of(f)->real);
        };
        // No shared memory and no memory map: this layer never uses either.
        disk->m_methods.iVersion = 1;
        f->pMethods = &disk->m_methods;
        return SQLITE_OK;
    }
    // The removal reaches the disk; its answer does not.
    static int remove(sqlite3_vfs* vfs, const char* name, int syncDir)
    {
        FailingDisk* disk = of(vfs);
        const int rc = disk->m_real->xDelete(disk->m_real, name, syncDir);
        const std::string_view n(name);
        if (rc == SQLITE_OK && disk->m_armed == Step::JournalRemoval && n.ends_with("-journal")) {
            disk->m_armed = Step::None;
            return SQLITE_IOERR_DELETE;
        }
        return rc;
    }

    sqlite3_vfs* m_real = nullptr;
    sqlite3_vfs m_vfs{};
    sqlite3_io_methods m_methods{};
    Step m_armed = Step::None;
};

// A save whose commit the disk answered with an error is looked up in the
// file: stored only when that very commit is found there; not stored only
// when nothing was committed since; otherwise not known, since a higher
// change counter may be another workstation's save.
TEST(UnconfirmedCommit, IsToldStoredOnlyWhenThatCommitIsFound)
{
    using Step = FailingDisk::Step;
    using Found = Database::CommitFound;
    const struct {
        const char* name;
        Step step;
        bool anotherSaves;
        int rows;   // the save's rows in the file
        Found found;
    } cases[] = {
        {"flush failed, nothing since", Step::JournalFlush, false, 0, Found::NotStored},
        {"flush failed, another workstation saved", Step::JournalFlush, true, 0, Found::Unknown},
        {"stored, its answer lost", Step::JournalRemoval, false, 1, Found::Stored},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder dir;
        const std::string file = dir / "W.MDB";
        makeDatabase(file, kReopenSchema);
        FailingDisk disk;
        DbError err;
        auto db = Database::open(file, false, false, err);
        ASSERT_TRUE(db) << err.description;
        auto other = Database::open(file, false, false, err);
        ASSERT_TRUE(other) << err.description;
        disk.arm(c.step);
        EXPECT_FALSE(db->execute("INSERT INTO PERSONAS VALUES ('B2', 'Beñat')", err));
        EXPECT_EQ(err.number, 3043) << err.description;
        ASSERT_TRUE(db->commitUnconfirmed());
        if (c.anotherSaves)
            ASSERT_TRUE(other->execute("INSERT INTO PERSONAS VALUES ('C3', 'Koldo')", err)) << err.description;
        EXPECT_EQ(db->lookUpUnconfirmedCommit(), c.found);
        auto rs = db->openRecordset("SELECT COUNT(*) FROM PERSONAS WHERE NIF = 'B2'", RecordsetType::Snapshot, err);
        ASSERT_TRUE(rs) << err.description;
        EXPECT_EQ(rs->field(0).toText(), std::to_string(c.rows));
    }
}

// The file at the connection's name looked at from another thread, with
// nothing of the connection: the same lock file reaches it, another one at
// the name does not.
TEST(Reopen, TheLookAtTheFileNeedsNothingOfTheConnection)
{
    ScratchFolder dir;
    const std::string file = dir / "W.MDB";
    makeDatabase(file, kReopenSchema);
    DbError err;
    auto db = Database::open(file, false, false, err);
    ASSERT_TRUE(db) << err.description;
    const Database::FileLook look = db->fileLook();
    bool reaches = false;
    std::thread([&] { reaches = Database::stillReaches(look); }).join();
    EXPECT_TRUE(reaches);
    fs::rename(dir / "W.ldb", dir / "W.ldb.antes");
    fs::copy_file(dir / "W.ldb.antes", dir / "W.ldb");
    std::thread([&] { reaches = Database::stillReaches(look); }).join();
    EXPECT_FALSE(reaches);
    EXPECT_EQ(reaches, db->reachesItsFile());
}

// The change counter the connection met: at its open, and raised by each
// commit it confirmed.
TEST(Reopen, TheConnectionKnowsTheChangeCounterOfItsLastCommit)
{
    ScratchFolder dir;
    const std::string file = dir / "W.MDB";
    makeDatabase(file, kReopenSchema);
    DbError err;
    auto db = Database::open(file, false, false, err);
    ASSERT_TRUE(db) << err.description;
    const auto atOpen = db->changeCounterSeen();
    ASSERT_TRUE(atOpen);
    EXPECT_EQ(atOpen, db->headerField(HeaderField::ChangeCounter));
    ASSERT_TRUE(db->execute("INSERT INTO PERSONAS VALUES ('B2', 'Beñat')", err)) << err.description;
    ASSERT_TRUE(db->changeCounterSeen());
    EXPECT_GT(*db->changeCounterSeen(), *atOpen);
    EXPECT_EQ(db->changeCounterSeen(), Database::headerFieldAt(file, HeaderField::ChangeCounter));
}

} // namespace
} // namespace kovel::db

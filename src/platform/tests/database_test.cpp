// Tests of the database layer's opening, locking between processes, action
// SQL, error numbers and transactions, against real database files.
#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/testing/databases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sqlite3.h>
#include <thread>
#include <vector>
#include <unistd.h>

namespace kovel::db {
namespace {

using kovel::testing::countRows;
using kovel::testing::ScratchFolder;
using kovel::testing::makeDatabase;
using kovel::testing::OtherProcess;
using kovel::testing::scalar;

// Exercises the database layer on real SQLite files, built in scratch folders that the tests make
// for themselves. A typical test builds a file from this schema, often closes it and opens it
// again in the mode under study, then checks the number left in DbError as well as the rows that
// remain. The starting state is what the counts rest on: two rows in PERSONAS with ages 30 and 40,
// and none in NOTAS. Locks are tried against a second process, and transactions both through the
// Transaction guard and through the plain begin, commit and rollback calls.
const char* kSchema = R"(
CREATE TABLE PERSONAS (NIF TEXT COLLATE NOCASE PRIMARY KEY, NOMBRE TEXT COLLATE NOCASE NOT NULL,
                       EDAD INTEGER CHECK (EDAD >= 0));
CREATE TABLE NOTAS (ID INTEGER PRIMARY KEY, NIF TEXT COLLATE NOCASE, TEXTO TEXT);
CREATE UNIQUE INDEX NOTAS_TEXTO ON NOTAS (TEXTO);
INSERT INTO PERSONAS VALUES ('A1', 'Ane', 30);
INSERT INTO PERSONAS VALUES ('B2', 'Beñat', 40);
)";

// ---------------------------------------------------------------------------
// Opening

TEST(DatabaseOpen, MissingFileFailsWithoutCreatingOne)
{
    ScratchFolder dir;
    const std::string path = dir / "NOEXISTE.MDB";
    // All four modes have to give the same error, since SQLite can create a missing file on open
    // when its flags allow it.
    for (bool exclusive : {false, true})
        for (bool readOnly : {false, true}) {
            DbError err;
            EXPECT_FALSE(Database::open(path, exclusive, readOnly, err));
            EXPECT_EQ(err.number, 3024);
            EXPECT_EQ(err.description, "Could not find file '" + path + "'.");
        }
    // Looked at after the four attempts, so a file left behind by one of them would show.
    EXPECT_FALSE(std::filesystem::exists(path));
}

// A connection kept by work done ahead is what the next read-only, shared
// open of its file gets, once; any other open, or a file replaced since,
// opens anew, and an exclusive open is not refused because of it.
TEST(DatabaseOpen, AKeptConnectionIsTakenOnceByTheNextReadOnlyOpenOfItsFile)
{
    ScratchFolder dir;
    const std::string path = dir / "GUARDADA.MDB";
    makeDatabase(path, kSchema)->close();
    DbError err;
    auto abrir = [&](bool exclusive, bool readOnly) { return Database::open(path, exclusive, readOnly, err); };

    auto guardada = abrir(false, true);
    ASSERT_TRUE(guardada);
    // Kept only to compare addresses; the connection itself is handed over on the next line.
    Database* const cual = guardada.get();
    Database::keepForNextOpen(std::move(guardada));
    // The kept connection is read-only, so a writer cannot be given it, and it stays kept for the
    // matching open further down.
    auto escritura = abrir(false, false);   // read-write: a connection of its own
    ASSERT_TRUE(escritura);
    EXPECT_NE(escritura.get(), cual);
    escritura->close();
    // Reached through another spelling of the path, and named as asked.
    const std::string otra = dir.path() + "/./GUARDADA.MDB";
    auto tomada = Database::open(otra, false, true, err);
    ASSERT_TRUE(tomada);
    EXPECT_EQ(tomada.get(), cual);
    EXPECT_EQ(tomada->path(), otra);
    EXPECT_EQ(countRows(*tomada, "PERSONAS"), 2);
    // tomada is still alive here, so the old address cannot have been reused and a different
    // pointer really means a different connection.
    auto nueva = abrir(false, true);
    EXPECT_NE(nueva.get(), cual);   // taken once
    nueva.reset();
    tomada.reset();

    // Kept, then the file replaced: the open reads the new file.
    auto vieja = abrir(false, true);
    Database::keepForNextOpen(std::move(vieja));
    const std::string otroFichero = dir / "OTRO.MDB";
    makeDatabase(otroFichero, "CREATE TABLE PERSONAS (NIF TEXT);")->close();
    // The rename puts another file under the same name, while the kept connection still has the
    // old one open. The row count tells them apart: two persons in the old file, none in the new.
    std::filesystem::rename(otroFichero, path);
    auto reemplazada = abrir(false, true);
    ASSERT_TRUE(reemplazada);
    EXPECT_EQ(countRows(*reemplazada, "PERSONAS"), 0);
    reemplazada.reset();

    // Kept, then opened exclusively: the kept connection gives way.
    Database::keepForNextOpen(abrir(false, true));
    // A kept connection is a shared user of the file and would otherwise make an exclusive open
    // fail as already in use.
    EXPECT_TRUE(abrir(true, false)) << err.description;
    // Leaves no kept connection behind for the tests that run after this one in the same process.
    Database::dropKept();
}

// Connections of one file read on several threads at once, each on its
// own (as the definitions loaded ahead at start-up are), and SQLite keeps
// no shared memory statistics that would make them queue on one lock.
TEST(DatabaseOpen, ConnectionsOfOneFileReadOnSeveralThreadsAtOnce)
{
    ScratchFolder dir;
    const std::string path = dir / "HILOS.MDB";
    makeDatabase(path, kSchema)->close();
    // Open all along: with statistics kept, its memory would be counted.
    DbError abiertaErr;
    auto abierta = Database::open(path, false, true, abiertaErr);
    ASSERT_TRUE(abierta);
    // Reading makes SQLite load the schema and pages, so this connection certainly holds memory
    // when the statistics are looked at.
    ASSERT_TRUE(abierta->openRecordset("SELECT * FROM PERSONAS", RecordsetType::Snapshot, abiertaErr));
    // Sized before the threads start and not resized while they run: each thread writes only its
    // own element, so no lock is needed.
    std::vector<std::string> leidos(4);
    std::vector<std::thread> hilos;
    for (std::size_t h = 0; h < leidos.size(); ++h)
        hilos.emplace_back([&, h] {
            DbError err;
            auto base = Database::open(path, false, true, err);
            // A thread that cannot open leaves its text empty, and the comparison after the joins
            // reports it.
            if (!base) return;
            // Repeated so that the threads overlap for a while; the text of the last turn is the
            // one compared.
            for (int vuelta = 0; vuelta < 50; ++vuelta) {
                auto rs = base->openRecordset("SELECT NOMBRE FROM PERSONAS ORDER BY NIF", RecordsetType::Snapshot, err);
                std::string nombres;
                for (; rs && !rs->eof(); rs->moveNext()) nombres += rs->field(0).toText() + ";";
                leidos[h] = nombres;
            }
        });
    // The joins come before the texts are read, as until then a thread may still be writing its
    // own.
    for (auto& h : hilos) h.join();
    for (const std::string& l : leidos) EXPECT_EQ(l, "Ane;Beñat;");
    // SQLite reports zero in use when its memory statistics are off. With them on, the connection
    // still open above would make this positive.
    EXPECT_EQ(sqlite3_memory_used(), 0);
}

TEST(DatabaseOpen, CreateMakesAPrivateFileAndRefusesAnExistingOne)
{
    ScratchFolder dir;
    const std::string path = dir / "NUEVA.MDB";
    DbError err;
    auto db = Database::create(path, err);
    ASSERT_TRUE(db) << err.description;
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // Only the permission bits are compared: read and write for the owner, nothing for the group
    // or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    db->close();

    // Refused with its own number, 3204, instead of emptying or reusing the file that is there.
    EXPECT_FALSE(Database::create(path, err));
    EXPECT_EQ(err.number, 3204);
    EXPECT_TRUE(Database::open(path, false, false, err)) << err.description;   // the old file is intact
}

TEST(DatabaseOpen, AFileThatIsNotADatabaseIsRefused)
{
    ScratchFolder dir;
    const std::string path = dir / "TEXTO.MDB";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the open below reads it.
    std::ofstream(path) << "This is not a database, only some text that is long enough to have a header.\n";
    DbError err;
    EXPECT_FALSE(Database::open(path, false, true, err));
    EXPECT_EQ(err.number, 3343);
    EXPECT_NE(err.description.find(path), std::string::npos);
}

TEST(DatabaseOpen, ReadOnlyRefusesEveryWrite)
{
    ScratchFolder dir;
    const std::string path = dir / "LECTURA.MDB";
    makeDatabase(path, kSchema)->close();

    DbError err;
    auto db = Database::open(path, false, true, err);
    ASSERT_TRUE(db) << err.description;
    EXPECT_TRUE(db->isReadOnly());
    // Both changes of rows and changes of the schema are tried; each has to fail with the same
    // number and text.
    const char* writes[] = {
        "INSERT INTO PERSONAS VALUES ('C3', 'Carmen', 50)",
        "UPDATE PERSONAS SET EDAD = 31 WHERE NIF = 'A1'",
        "DELETE FROM PERSONAS",
        "CREATE TABLE OTRA (X INTEGER)",
        "DROP TABLE NOTAS",
        "CREATE VIEW V AS SELECT * FROM PERSONAS",
    };
    for (const char* sql : writes) {
        EXPECT_FALSE(db->execute(sql, err)) << sql;
        EXPECT_EQ(err.number, 3027) << sql;
        EXPECT_EQ(err.description, "Cannot update. Database or object is read-only.");
    }
    EXPECT_EQ(countRows(*db, "PERSONAS"), 2);
    EXPECT_EQ(*scalar(*db, "SELECT EDAD FROM PERSONAS WHERE NIF = 'A1'").asLong(), 30);

    // An editable recordset on a read-only database reads but refuses edits.
    auto rs = db->openTable("PERSONAS", "", "", err);
    // Opening the table succeeds on a read-only database; the refusal comes with each attempt to
    // edit, add or delete.
    ASSERT_TRUE(rs) << err.description;
    EXPECT_FALSE(rs->edit(err));
    EXPECT_EQ(err.number, 3027);
    EXPECT_FALSE(rs->addNew(err));
    EXPECT_EQ(err.number, 3027);
    EXPECT_FALSE(rs->deleteRecord(err));
    EXPECT_EQ(err.number, 3027);
    EXPECT_EQ(countRows(*db, "PERSONAS"), 2);
}

TEST(DatabaseOpen, WriteProtectedFileIsNotOpenedForWriting)
{
    // For the superuser the mode set below would not stop the open, and the test would fail for a
    // reason that is not the layer's.
    if (::geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the superuser";
    ScratchFolder dir;
    const std::string path = dir / "PROTEGIDA.MDB";
    makeDatabase(path, kSchema)->close();
    ::chmod(path.c_str(), 0400);
    DbError err;
    EXPECT_FALSE(Database::open(path, false, false, err));
    // Here the open itself fails because of the file's permissions, with 3051. A database opened
    // read-only on purpose gives 3027, and only when something is written.
    EXPECT_EQ(err.number, 3051);
    EXPECT_TRUE(Database::open(path, false, true, err)) << err.description;
}

// ---------------------------------------------------------------------------
// Locking between processes

TEST(DatabaseLock, ExclusiveHolderInAnotherProcessShutsEveryOpenerOut)
{
    ScratchFolder dir;
    const std::string path = dir / "DEDIVE09.MDB";
    makeDatabase(path, kSchema)->close();

    OtherProcess holder(path, /*exclusive=*/true, /*readOnly=*/false);
    // Confirms that the other process has the file before the attempts start; without that, a
    // successful open would prove nothing.
    ASSERT_TRUE(holder.opened());

    struct Attempt { bool exclusive, readOnly; };
    // Reading only does not help: any opener is shut out while an exclusive one holds the file.
    for (Attempt a : {Attempt{false, false}, Attempt{false, true}, Attempt{true, false}, Attempt{true, true}}) {
        DbError err;
        EXPECT_FALSE(Database::open(path, a.exclusive, a.readOnly, err))
            << "exclusive=" << a.exclusive << " readOnly=" << a.readOnly;
        EXPECT_EQ(err.number, 3356);
        EXPECT_EQ(err.description, "You attempted to open a database that is already opened exclusively by "
                                   "another user. Try again when the database is available.");
    }

    // The open below may succeed only once the other process has let go.
    holder.release();
    DbError err;
    auto db = Database::open(path, false, false, err);
    EXPECT_TRUE(db) << err.description;
}

TEST(DatabaseLock, SharedHolderInAnotherProcessRefusesOnlyExclusiveOpens)
{
    ScratchFolder dir;
    const std::string path = dir / "DEDIVE09.MDB";
    makeDatabase(path, kSchema)->close();

    OtherProcess holder(path, /*exclusive=*/false, /*readOnly=*/false);
    ASSERT_TRUE(holder.opened());

    DbError err;
    for (bool readOnly : {false, true}) {
        EXPECT_FALSE(Database::open(path, true, readOnly, err));
        // The number tells who asked for exclusivity: 3045 when this open wants it and others are
        // in, 3356 when someone else already has it.
        EXPECT_EQ(err.number, 3045);
        EXPECT_EQ(err.description, "Could not use '" + path + "'; file already in use.");
    }
    {
        // Both connections live only in this block. Left open, they would be users of the file
        // themselves and the exclusive open further down would fail.
        auto shared = Database::open(path, false, false, err);
        EXPECT_TRUE(shared) << err.description;
        auto reader = Database::open(path, false, true, err);
        EXPECT_TRUE(reader) << err.description;
    }

    holder.release();
    auto db = Database::open(path, true, false, err);
    ASSERT_TRUE(db) << err.description;
    EXPECT_TRUE(db->isExclusive());
}

TEST(DatabaseLock, ReadOnlyHolderAlsoCountsAsAUser)
{
    ScratchFolder dir;
    const std::string path = dir / "KOVELN09.MDB";
    makeDatabase(path)->close();
    OtherProcess reader(path, false, true);
    ASSERT_TRUE(reader.opened());
    DbError err;
    // An exclusive open is refused even when neither side means to write, so a reader has to
    // register as a user too.
    EXPECT_FALSE(Database::open(path, true, true, err));
    EXPECT_EQ(err.number, 3045);
}

TEST(DatabaseLock, ExclusiveOpenInThisProcessAlsoExcludesAndCloseReleases)
{
    ScratchFolder dir;
    const std::string path = dir / "DEDIVE09.MDB";
    makeDatabase(path)->close();
    DbError err;
    auto first = Database::open(path, true, false, err);
    ASSERT_TRUE(first) << err.description;
    // The second opener is in the same process. POSIX record locks do not conflict within one
    // process, so the tests with another process do not cover this case.
    EXPECT_FALSE(Database::open(path, false, true, err));
    EXPECT_EQ(err.number, 3356);

    OtherProcess other(path, false, true);
    // The other process is refused as well, so the lock is visible outside this process.
    EXPECT_FALSE(other.opened());
    other.release();

    first->close();
    // close() has to give up the lock by itself, as first still points to the object here.
    EXPECT_TRUE(Database::open(path, false, true, err)) << err.description;
    // The lock file stays beside the database: removing it could let two
    // openers lock two different files.
    EXPECT_TRUE(std::filesystem::exists(dir / "DEDIVE09.ldb"));
}

TEST(DatabaseLock, ReleasingTheLastPointerReleasesTheLock)
{
    ScratchFolder dir;
    const std::string path = dir / "DEDIVE09.MDB";
    makeDatabase(path)->close();
    DbError err;
    {
        // No close() is called: the destructor has to release the lock at the end of the block.
        auto db = Database::open(path, true, false, err);
        ASSERT_TRUE(db);
    }
    // Exclusive again, because this mode fails if any trace of the earlier lock is left.
    EXPECT_TRUE(Database::open(path, true, false, err)) << err.description;
}

// ---------------------------------------------------------------------------
// Action SQL and its failures

struct FailureCase {
    // Becomes part of the test's name through the generator at the end of the list, so it has to
    // be unique and made of letters, digits or underscores.
    const char* name;
    const char* sql;
    // The number the layer should report, not SQLite's own result code.
    long number;
    const char* inDescription;   // a part the description must hold
};

// GoogleTest finds this function through the namespace of the type; without it a failing case is
// shown as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class ExecuteFailure : public ::testing::TestWithParam<FailureCase> {};

// Each case runs on a fresh database. Several scripts begin with statements that work and fail
// later, so the checks on the rows also prove that a failed call undoes its own earlier
// statements.
TEST_P(ExecuteFailure, IsReportedWithItsNumberAndChangesNothing)
{
    const FailureCase& c = GetParam();
    ScratchFolder dir;
    auto db = makeDatabase(dir / "W.MDB", kSchema);
    ASSERT_TRUE(db);
    DbError err;
    // Gives the unique index on TEXTO a value to collide with, and NOTAS a row whose loss would be
    // noticed.
    ASSERT_TRUE(db->execute("INSERT INTO NOTAS (NIF, TEXTO) VALUES ('A1', 'primera')", err));

    EXPECT_FALSE(db->execute(c.sql, err));
    EXPECT_EQ(err.number, c.number) << err.description;
    EXPECT_NE(err.description.find(c.inDescription), std::string::npos) << err.description;
    EXPECT_EQ(countRows(*db, "PERSONAS"), 2);
    EXPECT_EQ(countRows(*db, "NOTAS"), 1);
    // Some cases rename everyone to x before they fail; the old name shows that the rename was
    // taken back.
    EXPECT_EQ(*scalar(*db, "SELECT NOMBRE FROM PERSONAS WHERE NIF = 'A1'").asString(), "Ane");
}

// In SecondStatementMissingTable the notes are deleted and the names changed before NADA turns out
// not to exist, yet one note and the name Ane have to remain. DuplicateIgnoringCase collides
// because NIF is declared NOCASE, so a1 equals A1. BEGIN and COMMIT inside the text are refused,
// which keeps transactions under the layer's own calls.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExecuteFailure,
    ::testing::Values(
        FailureCase{"DuplicatePrimaryKey", "INSERT INTO PERSONAS VALUES ('A1', 'Otra', 1)", 3022,
                    "would create duplicate values in the index, primary key, or relationship"},
        FailureCase{"DuplicateIgnoringCase", "INSERT INTO PERSONAS VALUES ('a1', 'Otra', 1)", 3022, "duplicate"},
        FailureCase{"DuplicateInUniqueIndex", "INSERT INTO NOTAS (NIF, TEXTO) VALUES ('B2', 'primera')", 3022,
                    "duplicate"},
        FailureCase{"MissingTable", "INSERT INTO PERSONA VALUES ('C3', 'Carmen', 1)", 3078,
                    "cannot find the input table or query 'PERSONA'. Make sure it exists"},
        FailureCase{"MissingColumn", "UPDATE PERSONAS SET APELLIDO = 'x'", 3061, "APELLIDO"},
        FailureCase{"SyntaxError", "UPDATE PERSONAS SETT NOMBRE = 'x'", 3075, "Syntax error"},
        FailureCase{"IncompleteStatement", "DELETE FROM", 3075, "Syntax error"},
        FailureCase{"RequiredValue", "INSERT INTO PERSONAS (NIF) VALUES ('C3')", 3314, "PERSONAS.NOMBRE"},
        FailureCase{"ValidationRule", "UPDATE PERSONAS SET EDAD = -1", 3317, "validation rule"},
        FailureCase{"NoStatementAtAll", "  -- only a comment\n", 3219, "no statement"},
        FailureCase{"SelectIsNotAnAction", "SELECT * FROM PERSONAS", 3065, "Cannot execute a select query."},
        FailureCase{"TransactionInText", "BEGIN; DELETE FROM PERSONAS; COMMIT", 3219, "transaction"},
        FailureCase{"BadDateLiteral", "UPDATE PERSONAS SET NOMBRE = #2009-02-30#", 3075, "#2009-02-30#"},
        FailureCase{"SecondStatementDuplicate",
                    "INSERT INTO PERSONAS VALUES ('C3', 'Carmen', 50); INSERT INTO PERSONAS VALUES ('A1', 'x', 1)",
                    3022, "duplicate"},
        FailureCase{"SecondStatementMissingTable",
                    "DELETE FROM NOTAS; UPDATE PERSONAS SET NOMBRE = 'x'; INSERT INTO NADA VALUES (1)", 3078, "NADA"},
        FailureCase{"ThirdStatementSyntax",
                    "UPDATE PERSONAS SET NOMBRE = 'x'; DELETE FROM NOTAS; DELETE PERSONAS WHERE", 3075, "Syntax"},
        FailureCase{"ConstraintHalfWayThroughRows", "UPDATE PERSONAS SET NIF = 'B2' WHERE NIF IN ('A1', 'B2')", 3022,
                    "duplicate"}),
    [](const ::testing::TestParamInfo<FailureCase>& i) { return std::string(i.param.name); });

// A stray NUL byte after a complete statement once made the statement loop
// spin for ever; it runs in another process here so that a hang fails the
// test instead of stopping the run.
TEST(DatabaseExecute, ANulByteAfterAStatementIsRefusedAndNothingRuns)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "W.MDB", kSchema);
    // Appending the character keeps the NUL inside the string's length; written within a literal
    // turned into a string it would end the text instead.
    const std::string sql = std::string("INSERT INTO NOTAS (TEXTO) VALUES ('x');") + '\0';
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        DbError err;
        // The child can only tell its result through its exit status, since a test assertion made
        // there would not reach the parent.
        const bool refused = !db->execute(sql, err) && err.number == 3075;
        ::_exit(refused ? 0 : 1);
    }
    int status = 0;
    bool ended = false;
    // Polls every 10 ms for at most about ten seconds: a thousand turns with a sleep of 10000
    // microseconds each.
    for (int waited = 0; waited < 10000 && !ended; waited += 10) {
        // With WNOHANG the call returns 0 while the child still runs, and its pid once it has
        // ended.
        ended = ::waitpid(pid, &status, WNOHANG) == pid;
        if (!ended) ::usleep(10000);
    }
    // A child that hangs is killed and then waited for, so that neither a spinning process nor a
    // zombie stays behind.
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    ASSERT_TRUE(ended) << "execute did not return";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the text was not refused with 3075";
    // The INSERT before the NUL is complete and valid, so zero rows shows that the text was
    // refused as a whole.
    EXPECT_EQ(countRows(*db, "NOTAS"), 0);
}

// The time of a long script grows with its length, not with its square:
// sixteen times the statements may take about sixteen times as long, far
// from the hundreds of times of a loop that copies the rest of the text for
// each statement. The best of three runs evens out a busy machine.
TEST(DatabaseExecute, ALongScriptTakesTimeInProportionToItsLength)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "W.MDB", "CREATE TABLE X (A INTEGER)");
    auto script = [](int statements) {
        std::string sql;
        for (int i = 0; i < statements; ++i) sql += "INSERT INTO X VALUES (" + std::to_string(i) + ");\n";
        return sql;
    };
    // The time this thread worked, not the time that went by: a loaded
    // machine that runs other work meanwhile does not count. Each length
    // taken at its best of five, the two lengths run in turns.
    const auto cpu = [] {
        timespec t {};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
    };
    // The clock is read again before the DELETE, so emptying the table is not timed, and every run
    // starts with the same empty table.
    const auto run = [&](const std::string& sql) {
        DbError err;
        const double start = cpu();
        EXPECT_TRUE(db->execute(sql, err)) << err.description;
        const double took = cpu() - start;
        EXPECT_TRUE(db->execute("DELETE FROM X", err));
        return took;
    };
    // Built once beforehand, so that the cost of putting the texts together stays out of the
    // times.
    const std::string smallScript = script(2500), largeScript = script(40000);
    // Starts far above any real time, so the first run replaces it.
    double small = 1e9, large = 1e9;
    for (int turn = 0; turn < 5; ++turn) {
        small = std::min(small, run(smallScript));
        large = std::min(large, run(largeScript));
    }
    // Sixteen times the statements should take about 16 times as long, and a quadratic loop about
    // 256 times. The limit of 40 lies between the two, with room for noise.
    EXPECT_LT(large, small * 40) << small << " s for 2500 statements, " << large << " s for 40000";
}

TEST(DatabaseExecute, DeclaredRelationshipsAreEnforced)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "W.MDB", kSchema);
    DbError err;
    // SQLite enforces REFERENCES only on connections where foreign keys are switched on, so the
    // refusals below show that the layer does so.
    ASSERT_TRUE(db->execute("CREATE TABLE HIJOS (NIF TEXT REFERENCES PERSONAS (NIF), N INTEGER)", err));
    ASSERT_TRUE(db->execute("INSERT INTO HIJOS VALUES ('A1', 1)", err)) << err.description;
    EXPECT_FALSE(db->execute("INSERT INTO HIJOS VALUES ('Z9', 2)", err));
    EXPECT_EQ(err.number, 3201);
    // The other direction: a person still referred to cannot be deleted, and the error number is
    // the same as for a child without its parent.
    EXPECT_FALSE(db->execute("DELETE FROM PERSONAS WHERE NIF = 'A1'", err));
    EXPECT_EQ(err.number, 3201);
    EXPECT_EQ(countRows(*db, "PERSONAS"), 2);
    EXPECT_EQ(countRows(*db, "HIJOS"), 1);
}

TEST(DatabaseExecute, RunsEveryStatementAndCountsTheRecordsAffected)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "W.MDB", kSchema);
    DbError err;
    ASSERT_TRUE(db->execute("UPDATE PERSONAS SET EDAD = EDAD + 1", err)) << err.description;
    EXPECT_EQ(db->recordsAffected(), 2);
    ASSERT_TRUE(db->execute("CREATE TABLE X (A INTEGER); INSERT INTO X VALUES (1); INSERT INTO X VALUES (2); "
                            "DELETE FROM X WHERE A = 1",
                            err))
        << err.description;
    // The count adds up the whole script: two rows inserted and one deleted make 3, and CREATE
    // TABLE adds nothing.
    EXPECT_EQ(db->recordsAffected(), 3);
    EXPECT_EQ(countRows(*db, "X"), 1);
    ASSERT_TRUE(db->execute("DELETE FROM X WHERE A = 99", err));
    // A statement that matches nothing sets the count to zero; the 3 of the previous call must not
    // linger.
    EXPECT_EQ(db->recordsAffected(), 0);
}

TEST(DatabaseExecute, BindsPositionalAndNamedParameters)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "W.MDB", kSchema);
    DbError err;
    ASSERT_TRUE(db->execute("INSERT INTO PERSONAS VALUES (?, ?, ?)", err,
                            std::vector<Value>{Value("C3"), Value("Carmen"), Value(std::int32_t{50})}))
        << err.description;
    // Names are given without the colon and matched ignoring case: EDAD fills :edad and nif fills
    // :NIF.
    ASSERT_TRUE(db->execute("UPDATE PERSONAS SET EDAD = :edad WHERE NIF = :NIF", err,
                            NamedParams{{"EDAD", Value(std::int32_t{51})}, {"nif", Value("C3")}}))
        << err.description;
    EXPECT_EQ(*scalar(*db, "SELECT EDAD FROM PERSONAS WHERE NIF = 'C3'").asLong(), 51);
}

TEST(DatabaseExecute, ParameterMismatchesFailBeforeAnythingChanges)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "W.MDB", kSchema);
    DbError err;
    EXPECT_FALSE(db->execute("DELETE FROM PERSONAS WHERE NIF = :NIF OR NOMBRE = :NOMBRE", err, NamedParams{}));
    EXPECT_EQ(err.number, 3061);
    // The number expected counts all the parameters left without a value, not just the first.
    EXPECT_EQ(err.description, "Too few parameters. Expected 2.");
    EXPECT_FALSE(db->execute("DELETE FROM PERSONAS WHERE NIF = ?", err));
    EXPECT_EQ(err.number, 3061);
    EXPECT_EQ(err.description, "Too few parameters. Expected 1.");
    EXPECT_FALSE(db->execute("DELETE FROM PERSONAS WHERE NIF = :NIF", err,
                             NamedParams{{"NIF", Value("A1")}, {"OTRO", Value("B2")}}));
    // A name that the statement does not use is an error of its own, 3265, even though :NIF did
    // get its value.
    EXPECT_EQ(err.number, 3265);
    EXPECT_FALSE(db->execute("DELETE FROM PERSONAS WHERE NIF = ?", err, std::vector<Value>{Value("A1"), Value("B2")}));
    // One value too many in a positional list is refused too, with 3001. Too few gives 3061, as
    // with names.
    EXPECT_EQ(err.number, 3001);
    // Two of the refused statements had a value that would have deleted A1, so the count shows
    // that they did not run.
    EXPECT_EQ(countRows(*db, "PERSONAS"), 2);
}

TEST(DatabaseExecute, ABoundValueIsOnlyEverAValue)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "W.MDB", kSchema);
    DbError err;
    // Holds a quote, a bracket and a second statement. Pasted into the SQL text it could change
    // what runs; bound, it is compared as one long string.
    const Value hostile("A1' OR '1'='1]; DELETE FROM PERSONAS; --");
    ASSERT_TRUE(db->execute("DELETE FROM PERSONAS WHERE NIF = :NIF", err, NamedParams{{"NIF", hostile}}));
    EXPECT_EQ(db->recordsAffected(), 0);
    ASSERT_TRUE(db->execute("UPDATE PERSONAS SET EDAD = 0 WHERE NOMBRE = ?", err, std::vector<Value>{hostile}));
    EXPECT_EQ(db->recordsAffected(), 0);
    EXPECT_EQ(countRows(*db, "PERSONAS"), 2);
    // The ages still add up to 30 + 40, so the UPDATE to zero touched nobody.
    EXPECT_EQ(*scalar(*db, "SELECT SUM(EDAD) FROM PERSONAS").asLong(), 70);
    // And stored as given.
    ASSERT_TRUE(db->execute("INSERT INTO NOTAS (TEXTO) VALUES (?)", err, std::vector<Value>{hostile}));
    EXPECT_EQ(*scalar(*db, "SELECT TEXTO FROM NOTAS").asString(), *hostile.asString());
}

TEST(DatabaseExecute, AClosedDatabaseFails)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "W.MDB", kSchema);
    db->close();
    DbError err;
    // The object outlives its connection: calls on it after close() have to return error 3420, for
    // action SQL and for recordsets alike.
    EXPECT_FALSE(db->execute("DELETE FROM PERSONAS", err));
    EXPECT_EQ(err.number, 3420);
    EXPECT_FALSE(db->openRecordset("SELECT 1", RecordsetType::Snapshot, err));
    EXPECT_EQ(err.number, 3420);
}

TEST(DatabaseErrors, StandardTextsOfNumbers)
{
    EXPECT_EQ(standardErrorText(3022),
              "The changes you requested to the table were not successful because they would create duplicate "
              "values in the index, primary key, or relationship. Change the data in the field or fields that "
              "contain duplicate data, remove the index, or redefine the index to permit duplicate entries and try "
              "again.");
    EXPECT_EQ(standardErrorText(3356), "You attempted to open a database that is already opened exclusively by "
                                       "another user. Try again when the database is available.");
    EXPECT_EQ(standardErrorText(3027), "Cannot update. Database or object is read-only.");
    EXPECT_EQ(standardErrorText(3167), "Record is deleted.");
    EXPECT_EQ(standardErrorText(3265), "Item not found in this collection.");
    // A number without a text of its own gets a general sentence with the number filled in, so the
    // description is not left empty.
    EXPECT_EQ(standardErrorText(3999), "Reserved error (3999); there is no message for this error.");
}

// ---------------------------------------------------------------------------
// Transactions

TEST(DatabaseTransaction, AGuardNotCommittedUndoesEverything)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "W.MDB", kSchema);
    DbError err;
    {
        Transaction t(db, err);
        // The guard's constructor begins the transaction and can fail, so this is checked before
        // any work is done under it.
        ASSERT_TRUE(t.active()) << err.description;
        ASSERT_TRUE(db->execute("INSERT INTO PERSONAS VALUES ('C3', 'Carmen', 50)", err));
        ASSERT_TRUE(db->execute("INSERT INTO NOTAS (NIF, TEXTO) VALUES ('C3', 'nota')", err));
        // A failure part-way: the save across both tables must go as a whole.
        EXPECT_FALSE(db->execute("INSERT INTO NOTAS (NIF, TEXTO) VALUES ('C3', 'nota')", err));
        EXPECT_EQ(err.number, 3022);
        // The failed INSERT undoes only itself. The transaction stays open, and it is the guard
        // that decides about the rest.
        EXPECT_EQ(db->transactionDepth(), 1);
    }
    // The guard went out of scope without a commit and its destructor rolled back, so the person
    // and the first note, both inserted without error, are gone as well.
    EXPECT_EQ(db->transactionDepth(), 0);
    EXPECT_EQ(countRows(*db, "PERSONAS"), 2);
    EXPECT_EQ(countRows(*db, "NOTAS"), 0);
}

TEST(DatabaseTransaction, ACommittedGuardKeepsItsWorkAndRollsNothingBack)
{
    ScratchFolder dir;
    const std::string path = dir / "W.MDB";
    auto db = makeDatabase(path, kSchema);
    DbError err;
    {
        Transaction t(db, err);
        ASSERT_TRUE(db->execute("INSERT INTO PERSONAS VALUES ('C3', 'Carmen', 50)", err));
        ASSERT_TRUE(t.commit(err)) << err.description;
        // A commit ends the guard's part: its destructor then has nothing to roll back, and a
        // second commit fails with 3034.
        EXPECT_FALSE(t.active());
        EXPECT_FALSE(t.commit(err));
        EXPECT_EQ(err.number, 3034);
    }
    // Closing and opening again reads the rows from the file, so they were really saved and not
    // just visible to the connection that wrote them.
    db->close();
    db = Database::open(path, false, true, err);
    ASSERT_TRUE(db);
    EXPECT_EQ(countRows(*db, "PERSONAS"), 3);
}

TEST(DatabaseTransaction, AnInnerLevelIsUndoneAlone)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "W.MDB", kSchema);
    DbError err;
    Transaction outer(db, err);
    ASSERT_TRUE(db->execute("INSERT INTO PERSONAS VALUES ('C3', 'Carmen', 50)", err));
    {
        Transaction inner(db, err);
        ASSERT_TRUE(inner.active());
        // A transaction begun inside another adds a level instead of failing.
        EXPECT_EQ(db->transactionDepth(), 2);
        ASSERT_TRUE(db->execute("DELETE FROM PERSONAS", err));
        // The refused commit must leave both levels as they were, as the checks below still rely
        // on them.
        EXPECT_FALSE(outer.commit(err));   // not while the inner one is open
    }
    // Leaving the block undid the DELETE alone. Carmen, added at the outer level and not yet
    // committed, is still there: 2 + 1 = 3.
    EXPECT_EQ(countRows(*db, "PERSONAS"), 3);
    ASSERT_TRUE(outer.commit(err)) << err.description;
    EXPECT_EQ(countRows(*db, "PERSONAS"), 3);
}

TEST(DatabaseTransaction, CommitOrRollbackWithoutBeginFails)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "W.MDB", kSchema);
    DbError err;
    // With no transaction open, both calls report 3034 instead of passing silently, so unbalanced
    // calls are noticed.
    EXPECT_FALSE(db->commitTrans(err));
    EXPECT_EQ(err.number, 3034);
    EXPECT_FALSE(db->rollback(err));
    EXPECT_EQ(err.number, 3034);
}

TEST(DatabaseTransaction, ClosingWithAnOpenTransactionRollsItBack)
{
    ScratchFolder dir;
    const std::string path = dir / "W.MDB";
    auto db = makeDatabase(path, kSchema);
    DbError err;
    // Begun without a guard, so nothing but close() can undo the DELETE here.
    ASSERT_TRUE(db->beginTrans(err));
    ASSERT_TRUE(db->execute("DELETE FROM PERSONAS", err));
    db->close();
    db = Database::open(path, false, false, err);
    ASSERT_TRUE(db);
    // Counted on a new connection: both persons are back, so closing did not commit the pending
    // DELETE.
    EXPECT_EQ(countRows(*db, "PERSONAS"), 2);
}

} // namespace
} // namespace kovel::db

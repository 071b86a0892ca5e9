// Tests of a database whose last write was cut short (a crash, a power cut,
// a kill in the middle of a write transaction), which leaves the engine's
// journal beside it: every way of opening or attaching the file undoes the
// change first and finds the rows as they were before it; where the file's
// folder cannot be written the failure names the folder and the reason; a
// folder on a read-only file system is told as such when the file was to be
// written; another account's crash on a shared folder is undone by a
// read-only open of this one.
#include "platform/database.h"
#include "platform/run_time_texts.h"
#include "platform/testing/databases.h"
#include "platform/testing/full_disk.h"
#include "platform/testing/other_accounts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kovel::db {
namespace {

namespace fs = std::filesystem;
namespace t = kovel::testing;
using t::ScratchFolder;

// Fifty rows as they stand before the change.
const char* kAntes = "CREATE TABLE T (N INTEGER PRIMARY KEY, TXT TEXT);"
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
                     "INSERT INTO T SELECT i, 'fila ' || i FROM n;";
// A change that rewrites every page: far more than a page cache of one holds.
const char* kCambio = "DELETE FROM T; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                      "INSERT INTO T SELECT i, hex(randomblob(200)) FROM n;";

// The rows are the fifty of before, each as it was, and the file is whole.
void comoAntes(Database& base)
{
    EXPECT_EQ(t::countRows(base, "T"), 50);
    EXPECT_EQ(t::scalar(base, "SELECT COUNT(*) FROM T WHERE TXT = 'fila ' || N").toText(), "50");
    EXPECT_EQ(t::scalar(base, "PRAGMA integrity_check").toText(), "ok");
}

std::string cortada(const ScratchFolder& dir, const std::string& nombre = "DEDIVE09.MDB")
{
    const std::string ruta = dir / nombre;
    t::makeDatabase(ruta, kAntes)->close();
    EXPECT_TRUE(t::leaveCutShortChange(ruta, kCambio)) << "no journal was left beside " << ruta;
    return ruta;
}

TEST(DatabaseCutShort, EveryOpenAndAttachUndoesTheChangeFirstAndFindsTheRowsAsBefore)
{
    const struct Caso {
        const char* nombre;
        bool exclusiva;
        bool soloLectura;
        bool adjunta;
    } casos[] = {
        {"shared read-only", false, true, false},  {"shared, written", false, false, false},
        {"exclusive read-only", true, true, false}, {"exclusive, written", true, false, false},
        {"attached read-only", false, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ScratchFolder dir;
        const std::string ruta = cortada(dir);
        ASSERT_TRUE(t::hasHotJournal(ruta));
        DbError err;
        std::shared_ptr<Database> base;
        if (c.adjunta) {
            base = t::makeDatabase(dir / "OTRA.MDB");
            ASSERT_TRUE(base->attachReadOnly(ruta, "ANTERIOR", err)) << err.description;
            EXPECT_EQ(t::scalar(*base, "SELECT COUNT(*) FROM ANTERIOR.T WHERE TXT = 'fila ' || N").toText(), "50");
            ASSERT_TRUE(base->detach("ANTERIOR", err)) << err.description;
            base = t::openOrFail(ruta, false, true);
        } else {
            base = Database::open(ruta, c.exclusiva, c.soloLectura, err);
            ASSERT_TRUE(base) << err.number << " " << err.description;
        }
        EXPECT_EQ(base->isReadOnly(), c.soloLectura || c.adjunta);
        comoAntes(*base);
        EXPECT_FALSE(t::hasHotJournal(ruta));
        base->close();
    }
}

TEST(DatabaseCutShort, AFolderOnAReadOnlyFileSystemIsNamedWithItsReason)
{
    ScratchFolder dir;
    t::FullDisk disco(dir / "datos", 4 << 20);
    if (!disco.usable()) GTEST_SKIP() << t::kFullDiskSkipped;
    const std::string carpeta = disco.folder();
    const std::string ruta = carpeta + "/DEDIVE09.MDB";
    t::makeDatabase(ruta, kAntes)->close();
    ASSERT_TRUE(t::leaveCutShortChange(ruta, kCambio));
    ASSERT_TRUE(disco.makeReadOnly());

    const struct Caso {
        const char* nombre;
        bool exclusiva;
        bool soloLectura;
        bool adjunta;
        const char* ingles;   // the start of what the failure says
    } casos[] = {
        {"shared read-only", false, true, false, "Cannot open the database '"},
        {"exclusive read-only", true, true, false, "Cannot open the database '"},
        {"attached read-only", false, false, true, "Cannot open the database '"},
        {"written", false, false, false, "Cannot write to the database '"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        DbError err;
        bool abierta = false;
        if (c.adjunta) {
            auto otra = t::makeDatabase(dir / "OTRA.MDB");
            abierta = otra->attachReadOnly(ruta, "ANTERIOR", err);
            otra->close();
            fs::remove(dir / "OTRA.MDB");
            fs::remove(dir / "OTRA.ldb");
        } else {
            abierta = Database::open(ruta, c.exclusiva, c.soloLectura, err) != nullptr;
        }
        ASSERT_FALSE(abierta);
        EXPECT_EQ(err.number, 3051);
        EXPECT_EQ(err.description.rfind(c.ingles + ruta + "'", 0), 0u) << err.description;
        EXPECT_NE(err.description.find("its folder '" + carpeta + "' cannot be written (Read-only file system)."),
                  std::string::npos)
            << err.description;
        EXPECT_EQ(err.description.find("read-only."), std::string::npos) << err.description;
        // Worded for the user in both languages, the folder kept.
        const std::string es = runTimeTextForUser(err.description, false);
        const std::string eu = runTimeTextForUser(err.description, true);
        EXPECT_NE(es.find("su carpeta '" + carpeta + "'"), std::string::npos) << es;
        EXPECT_NE(es.find("(Sistema de archivos de solo lectura)"), std::string::npos) << es;
        EXPECT_NE(eu.find("'" + carpeta + "' karpetan"), std::string::npos) << eu;
        EXPECT_NE(eu.find("(Irakurtzeko soilik den fitxategi-sistema)"), std::string::npos) << eu;
        // Nothing was undone by hand: the journal is still there to be played.
        EXPECT_TRUE(t::hasHotJournal(ruta));
    }
}

TEST(DatabaseCutShort, AnotherAccountsCrashOnASharedFolderIsUndoneOnceTheFileIsFree)
{
    if (!t::canSwitchAccounts()) GTEST_SKIP() << "switching to other accounts needs the superuser";
    ScratchFolder dir;
    ::chmod(dir.path().c_str(), 0711);
    const std::string carpeta = dir / "red";
    fs::create_directory(carpeta);
    ASSERT_EQ(::chown(carpeta.c_str(), t::kFirstAccount.uid, t::kOfficeGroup), 0);
    ASSERT_EQ(::chmod(carpeta.c_str(), 02770), 0);
    const std::string ruta = carpeta + "/DEDIVE09.MDB";
    ASSERT_TRUE(t::runAsAccount(t::kFirstAccount, [&] {
        ::umask(007);
        t::makeDatabase(ruta, kAntes)->close();
        return ::chmod(ruta.c_str(), 0660) == 0;   // shared with the office, as the program shares it
    }));
    // The second account is running with the file open when the first one's
    // program dies in the middle of a write. While it has the file open its
    // next read-only open cannot hold the file alone, so the change is left
    // as it is (its writer could be one whose lock is held there) and the
    // open says why; once it lets the file go, its next open undoes the
    // change and reads the rows as before.
    int listo[2], sigue[2];
    ASSERT_EQ(::pipe(listo), 0);
    ASSERT_EQ(::pipe(sigue), 0);
    const pid_t segunda = ::fork();
    if (segunda == 0) {
        char c = 0;
        if (!t::switchToAccount(t::kSecondAccount)) ::_exit(2);
        DbError err;
        auto primera = Database::open(ruta, false, true, err);
        if (!primera || t::countRows(*primera, "T") != 50) ::_exit(3);
        if (::write(listo[1], "x", 1) != 1 || ::read(sigue[0], &c, 1) != 1) ::_exit(4);
        if (Database::open(ruta, false, true, err) || err.number != 3045 ||
            err.description.find("another user has it open") == std::string::npos || !t::hasHotJournal(ruta))
            ::_exit(5);
        primera.reset();
        auto otra = Database::open(ruta, false, true, err);
        if (!otra) ::_exit(6);
        const bool bien = t::countRows(*otra, "T") == 50 && !t::hasHotJournal(ruta) &&
                          t::scalar(*otra, "PRAGMA integrity_check").toText() == "ok";
        ::_exit(bien ? 0 : 7);
    }
    ASSERT_GT(segunda, 0);
    char c = 0;
    ASSERT_EQ(::read(listo[0], &c, 1), 1);
    EXPECT_TRUE(t::leaveCutShortChange(ruta, kCambio, &t::kFirstAccount));
    EXPECT_EQ(::write(sigue[1], "x", 1), 1);
    int estado = 0;
    ASSERT_EQ(::waitpid(segunda, &estado, 0), segunda);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "the second account's run ended with " << estado;
    for (int fd : {listo[0], listo[1], sigue[0], sigue[1]}) ::close(fd);
    comoAntes(*t::openOrFail(ruta, false, true));
}

} // namespace
} // namespace kovel::db

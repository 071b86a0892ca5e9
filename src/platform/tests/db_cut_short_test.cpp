// Tests of a database whose last write was cut short (a crash, a power cut,
// a kill in the middle of a write transaction), which leaves the engine's
// journal beside it: every way of opening or attaching the file undoes the
// change first and finds the rows as they were before it; where the file's
// folder cannot be written the failure names the folder and the reason; a
// folder on a read-only file system is told as such when the file was to be
// written; another account's crash on a shared folder is undone by a
// read-only open of this one.
#include "platform/database.h"
#include "platform/db_internal.h"
#include "platform/run_time_texts.h"
#include "platform/testing/databases.h"
#include "platform/testing/full_disk.h"
#include "platform/testing/other_accounts.h"

#include <gtest/gtest.h>

#include <csignal>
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

// Nothing of an undo is left beside the file once it is over.
const char* const kRestos[] = {".ANTES_DE_DESHACER", "-journal.ANTES_DE_DESHACER", ".ANTES_DE_DESHACER.tmp",
                               "-journal.ANTES_DE_DESHACER.tmp"};

void sinRestos(const std::string& ruta)
{
    for (const char* r : kRestos) EXPECT_FALSE(fs::exists(ruta + r)) << ruta + r;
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
        EXPECT_FALSE(fs::exists(ruta + "-journal.NO_CORRESPONDE"));
        sinRestos(ruta);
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


// The work database as a crash leaves it: two thousand rows, a change to
// every fiftieth of them cut short. And an older copy of it of another
// shape, which a user puts in its place by hand (the damaged one set
// aside): the journal beside it is the other file's.
const char* kGrande = "CREATE TABLE T (N INTEGER PRIMARY KEY, TXT TEXT);"
                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                      "INSERT INTO T SELECT i, hex(randomblob(100)) FROM n;";
const char* kCambioSuelto = "UPDATE T SET TXT = hex(randomblob(100)) WHERE N % 50 = 0;";
const char* kCopiaAntigua = "CREATE TABLE T (N INTEGER PRIMARY KEY, TXT TEXT);"
                            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                            "INSERT INTO T SELECT i, 'antigua ' || i || ' ' || hex(randomblob(300)) FROM n;";

struct Cambiada {
    std::string ruta;
    std::string copia;    // the older copy's bytes, as the user put it there
    std::string diario;   // the other file's journal
};

Cambiada copiaConDiarioAjeno(const ScratchFolder& dir)
{
    Cambiada c;
    c.ruta = dir / "DEDIVE09.MDB";
    t::makeDatabase(c.ruta, kGrande)->close();
    EXPECT_TRUE(t::leaveCutShortChange(c.ruta, kCambioSuelto));
    fs::rename(c.ruta, dir / "DEDIVE09.MDB.DAÑADA");
    t::makeDatabase(dir / "ANTIGUA.MDB", kCopiaAntigua)->close();
    fs::copy_file(dir / "ANTIGUA.MDB", c.ruta);
    c.copia = t::readFile(c.ruta);
    c.diario = t::readFile(c.ruta + "-journal");
    return c;
}

// Opens as the case says; false with the failure in `err`.
bool abrir(const ScratchFolder& dir, const std::string& ruta, bool exclusiva, bool soloLectura, bool adjunta,
           DbError& err)
{
    if (!adjunta) return Database::open(ruta, exclusiva, soloLectura, err) != nullptr;
    auto otra = t::makeDatabase(dir / "OTRA.MDB");
    const bool bien = otra->attachReadOnly(ruta, "ANTERIOR", err);
    otra->close();
    fs::remove(dir / "OTRA.MDB");
    return bien;
}

const struct Modo {
    const char* nombre;
    bool exclusiva;
    bool soloLectura;
    bool adjunta;
} kModos[] = {
    {"shared read-only", false, true, false},   {"shared, written", false, false, false},
    {"exclusive read-only", true, true, false}, {"exclusive, written", true, false, false},
    {"attached read-only", false, false, true},
};

TEST(DatabaseCutShort, AnotherFilesJournalIsSetAsideOnceAndTheOlderCopyLeftAsItWas)
{
    for (const Modo& m : kModos) {
        SCOPED_TRACE(m.nombre);
        ScratchFolder dir;
        const Cambiada c = copiaConDiarioAjeno(dir);
        ASSERT_TRUE(t::hasHotJournal(c.ruta));
        DbError err;
        EXPECT_FALSE(abrir(dir, c.ruta, m.exclusiva, m.soloLectura, m.adjunta, err));
        EXPECT_EQ(err.number, 3049);
        const std::string aparte = c.ruta + "-journal.NO_CORRESPONDE";
        EXPECT_EQ(err.description, "A change cut short in the database '" + c.ruta +
                                       "' did not fit it and was set aside as '" + aparte +
                                       "'; the database was left as it was. If work is missing from it, restore a "
                                       "backup.");
        EXPECT_EQ(t::readFile(c.ruta), c.copia) << "the older copy was changed";
        EXPECT_FALSE(fs::exists(c.ruta + "-journal"));
        EXPECT_EQ(t::readFile(aparte), c.diario);
        sinRestos(c.ruta);
        // Told once: the next open finds the copy as the user put it.
        ASSERT_TRUE(abrir(dir, c.ruta, m.exclusiva, m.soloLectura, m.adjunta, err)) << err.description;
        auto base = t::openOrFail(c.ruta, false, true);
        EXPECT_EQ(t::countRows(*base, "T"), 300);
        EXPECT_EQ(t::scalar(*base, "PRAGMA integrity_check").toText(), "ok");
        base->close();
        EXPECT_EQ(t::readFile(c.ruta), c.copia);
    }
    // A second journal that does not fit keeps the first one set aside.
    ScratchFolder dir;
    Cambiada c = copiaConDiarioAjeno(dir);
    DbError err;
    EXPECT_FALSE(Database::open(c.ruta, false, true, err));
    t::writeFile(c.ruta + "-journal", c.diario);
    EXPECT_FALSE(Database::open(c.ruta, false, true, err));
    EXPECT_NE(err.description.find("'" + c.ruta + "-journal.NO_CORRESPONDE-2'"), std::string::npos) << err.description;
    EXPECT_EQ(t::readFile(c.ruta + "-journal.NO_CORRESPONDE"), c.diario);
    EXPECT_EQ(t::readFile(c.ruta), c.copia);
    // Worded for the user in both languages, the names kept.
    const std::string es = runTimeTextForUser(err.description, false);
    const std::string eu = runTimeTextForUser(err.description, true);
    EXPECT_EQ(es.rfind("Un cambio que quedó a medias en la base de datos '" + c.ruta + "' no correspondía a ella", 0),
              0u) << es;
    EXPECT_NE(es.find("recupere una copia de seguridad"), std::string::npos) << es;
    EXPECT_EQ(eu.rfind("'" + c.ruta + "' datu-basean erdizka geratu zen aldaketa bat ez zegokion hari", 0), 0u) << eu;
}

// Where a test stops the undo: the process killed there, as a crash.
const char* g_pararEn = nullptr;
void pararSiToca(const char* paso)
{
    if (g_pararEn && std::string(paso) == g_pararEn) ::raise(SIGKILL);
}

TEST(DatabaseCutShort, AKillAtAnyStepOfTheUndoLeavesWhatTheNextOpenFinishes)
{
    const char* pasos[] = {"journal copied", "copied",           "played back",      "checked",
                           "copy of the file removed", "journal removed", "journal set aside"};
    for (bool ajeno : {false, true}) {
        for (const char* paso : pasos) {
            SCOPED_TRACE(std::string(ajeno ? "another file's journal, " : "the file's own journal, ") + paso);
            ScratchFolder dir;
            Cambiada c;
            if (ajeno) {
                c = copiaConDiarioAjeno(dir);
            } else {
                c.ruta = cortada(dir);
                c.diario = t::readFile(c.ruta + "-journal");
            }
            const pid_t hijo = ::fork();
            if (hijo == 0) {
                g_pararEn = paso;
                detail::cutShortStepReached = pararSiToca;
                DbError err;
                Database::open(c.ruta, false, true, err);
                ::_exit(0);   // the step is not on this road
            }
            int estado = 0;
            ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
            const bool parado = WIFSIGNALED(estado);
            // Each road passes its own steps; the other file's journal may
            // or may not play back before its check refuses it.
            const std::string p = paso;
            const bool enCamino = ajeno ? p != "checked" && p != "copy of the file removed" && p != "played back"
                                        : p != "journal removed" && p != "journal set aside";
            if (enCamino) EXPECT_TRUE(parado) << "the undo never reached that step";
            if (!ajeno && !enCamino) EXPECT_FALSE(parado);
            DbError err;
            const bool abierta = Database::open(c.ruta, false, true, err) != nullptr;
            if (ajeno) {
                // Told at the next open unless the killed one had finished.
                if (parado) {
                    EXPECT_FALSE(abierta);
                    EXPECT_EQ(err.number, 3049) << err.description;
                }
                EXPECT_EQ(t::readFile(c.ruta), c.copia);
                EXPECT_EQ(t::readFile(c.ruta + "-journal.NO_CORRESPONDE"), c.diario);
                EXPECT_FALSE(fs::exists(c.ruta + "-journal.NO_CORRESPONDE-2"));
                ASSERT_TRUE(Database::open(c.ruta, false, true, err)) << err.description;
            } else {
                ASSERT_TRUE(abierta) << err.description;
                comoAntes(*t::openOrFail(c.ruta, false, true));
                EXPECT_FALSE(fs::exists(c.ruta + "-journal.NO_CORRESPONDE"));
            }
            EXPECT_FALSE(fs::exists(c.ruta + "-journal"));
            sinRestos(c.ruta);
        }
    }
}

} // namespace
} // namespace kovel::db

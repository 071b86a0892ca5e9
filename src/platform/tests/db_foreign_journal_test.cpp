// Tests of what the undo of a change cut short finds beside a database that
// is not the file's own: a journal naming another file, another database's
// "-wal", a link under the journal's name, set-aside names all taken; and of
// the journals this program's writers leave, which always hold page 1; and
// of the room the undo's trial needs. Each shape is made on a copy and the
// database compared after the open with what it was.
#include "platform/database.h"
#include "cut_short_rows.h"
#include "platform/db_internal.h"
#include "platform/files.h"
#include "platform/run_time_texts.h"
#include "platform/testing/databases.h"
#include "platform/testing/full_disk.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kovel::db {
// Named: the tests may be compiled as one source.
namespace foreign_journal {

namespace fs = std::filesystem;
namespace t = kovel::testing;
using t::ScratchFolder;

using namespace cut_short_rows;

// Three thousand rows of a fixed text, about 800 KB.
const char* kTresMil = "CREATE TABLE T (N INTEGER PRIMARY KEY, TXT TEXT);"
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                       "INSERT INTO T SELECT i, printf('%0200d', i) FROM n;";


// The boxes told through the guard while it is installed.
struct Cajas {
    std::vector<DbError> dichas;
    Cajas()
    {
        Database::CutShortGuard guarda;
        guarda.tell = [this](const DbError& err) {
            dichas.push_back(err);
            return true;
        };
        Database::setCutShortGuard(guarda);
    }
    ~Cajas() { Database::setCutShortGuard({}); }
};

// Worded in Spanish and in Basque, the names kept.
void enSuLengua(const std::string& texto, const std::string& es, const std::string& eu,
                const std::vector<std::string>& nombres)
{
    const std::string c = runTimeTextForUser(texto, false), e = runTimeTextForUser(texto, true);
    EXPECT_NE(c.find(es), std::string::npos) << c;
    EXPECT_NE(e.find(eu), std::string::npos) << e;
    for (const auto& n : nombres) {
        EXPECT_NE(c.find("'" + n + "'"), std::string::npos) << c;
        EXPECT_NE(e.find("'" + n + "'"), std::string::npos) << e;
    }
}

void put4(std::string& s, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8) s.push_back(char((v >> shift) & 0xff));
}

// A super-journal's record as the engine closes a journal with it.
std::string conSuperDiario(std::string diario, const std::string& nombrado)
{
    // The page size is the journal header's.
    const auto b = [&](std::size_t i) { return std::uint32_t(static_cast<unsigned char>(diario[i])); };
    const std::uint32_t tamPagina = (b(24) << 24) | (b(25) << 16) | (b(26) << 8) | b(27);
    std::uint32_t suma = 0;
    for (char ch : nombrado) suma += std::uint32_t(static_cast<unsigned char>(ch));
    put4(diario, 0x40000000u / tamPagina + 1);
    diario += nombrado;
    put4(diario, std::uint32_t(nombrado.size()));
    put4(diario, suma);
    diario += std::string("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    return diario;
}

// A journal naming a super-journal (an attached transaction's, which the
// program never writes) is set aside unplayed: the file it names is never
// touched, whether it is a user's file or missing, and the database is left
// as it is, with one box naming the journal's new name.
TEST(DatabaseForeignJournal, AJournalNamingASuperJournalIsSetAsideAndTheFileItNamesNeverTouched)
{
    for (bool existe : {true, false}) {
        SCOPED_TRACE(existe ? "names a user's file" : "names a missing file");
        ScratchFolder dir;
        const std::string ruta = dir / "DEDIVE09.MDB";
        t::makeDatabase(ruta, kAntes)->close();
        ASSERT_TRUE(t::leaveCutShortChange(ruta, kCambio));
        const std::string notas = dir / "notas-del-usuario.txt";
        if (existe) t::writeFile(notas, "mis notas");
        const std::string diario = conSuperDiario(t::readFile(ruta + "-journal"), notas);
        t::writeFile(ruta + "-journal", diario);
        const std::string fichero = t::readFile(ruta);
        Cajas cajas;
        DbError err;
        auto base = Database::open(ruta, false, false, err);
        ASSERT_TRUE(base) << err.description;
        base->close();
        ASSERT_EQ(cajas.dichas.size(), 1u);
        const std::string aparte = ruta + "-journal.NO_CORRESPONDE";
        EXPECT_EQ(cajas.dichas[0].description,
                  "A change cut short in the database '" + ruta +
                      "' names another file that the program never writes, so it was not played back: its journal "
                      "was set aside as '" + aparte +
                      "' and the file it names was not touched. The database was left as it is; the file may be "
                      "damaged. If work is missing from it, restore a backup.");
        EXPECT_EQ(existe, fs::exists(notas));
        if (existe) {
            EXPECT_EQ(t::readFile(notas), "mis notas");
        }
        EXPECT_TRUE(t::readFile(aparte) == diario);
        EXPECT_FALSE(fs::exists(ruta + "-journal"));
        EXPECT_TRUE(t::readFile(ruta) == fichero) << "the database was written";
        enSuLengua(cajas.dichas[0].description, "puede que el archivo esté dañado",
                   "baliteke fitxategia hondatuta egotea", {ruta, aparte});
    }
}

// Another database's committed pages in a "-wal" beside a file in rollback
// mode: set aside unread before any open, and the rows stay as they were.
// A file another tool put in WAL mode keeps its "-wal" and is told.
TEST(DatabaseForeignJournal, AnotherDatabasesWalIsSetAsideBeforeAnyOpenAndAWalModeFileKeepsItsOwn)
{
    ScratchFolder dir;
    const std::string ruta = dir / "DEDIVE09.MDB";
    t::makeDatabase(ruta, kAntes)->close();
    const std::string ajena = dir / "OTRA.MDB";
    t::makeDatabase(ajena, kAntes)->close();
    // The other database in WAL mode, its committed rows only in its -wal.
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(ajena.c_str(), &db);
        const int rc = sqlite3_exec(db,
                                    "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                                    "INSERT INTO T SELECT N + 1000, 'ajena' FROM T;",
                                    nullptr, nullptr, nullptr);
        ::_exit(rc == SQLITE_OK ? 0 : 1);   // no checkpoint: the rows stay in the -wal
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    ASSERT_TRUE(fs::exists(ajena + "-wal"));
    const std::string wal = t::readFile(ajena + "-wal");
    t::writeFile(ruta + "-wal", wal);
    if (fs::exists(ajena + "-shm")) t::writeFile(ruta + "-shm", t::readFile(ajena + "-shm"));
    const std::string fichero = t::readFile(ruta);
    {
        Cajas cajas;
        DbError err;
        auto base = Database::open(ruta, false, false, err);
        ASSERT_TRUE(base) << err.description;
        comoAntes(*base);
        base->close();
        ASSERT_EQ(cajas.dichas.size(), 1u);
        const std::string aparte = ruta + "-wal.NO_CORRESPONDE";
        EXPECT_EQ(cajas.dichas[0].description,
                  "The database '" + ruta + "' had beside it '" + ruta +
                      "-wal', a journal of a kind the program never writes, which another database may have left: "
                      "it was set aside as '" + aparte + "' without being read, and the database was left as it was.");
        EXPECT_TRUE(t::readFile(aparte) == wal);
        EXPECT_FALSE(fs::exists(ruta + "-wal"));
        EXPECT_FALSE(fs::exists(ruta + "-shm"));
        EXPECT_TRUE(t::readFile(ruta) == fichero);
        enSuLengua(cajas.dichas[0].description, "un diario de una clase que el programa nunca escribe",
                   "programak inoiz idazten ez duen motako egunkari bat", {ruta, aparte});
    }
    // The WAL-mode file: its own -wal holds its committed rows.
    {
        Cajas cajas;
        DbError err;
        auto base = Database::open(ajena, false, false, err);
        ASSERT_TRUE(base) << err.description;
        EXPECT_EQ(t::countRows(*base, "T"), 100);
        base->close();
        ASSERT_EQ(cajas.dichas.size(), 1u);
        EXPECT_NE(cajas.dichas[0].description.find("journal mode the program does not use"), std::string::npos);
        EXPECT_FALSE(fs::exists(ajena + "-wal.NO_CORRESPONDE"));
        enSuLengua(cajas.dichas[0].description, "en un modo de diario que el programa no usa",
                   "programak erabiltzen ez duen egunkari-modu batean", {ajena, ajena + "-wal"});
    }
}

// A link under the journal's name, dangling or not: set aside as it is,
// never followed or removed, with one box; the open goes on.
TEST(DatabaseForeignJournal, ALinkUnderTheJournalsNameIsSetAsideUnfollowedAndTheOpenGoesOn)
{
    for (bool colgando : {true, false}) {
        SCOPED_TRACE(colgando ? "dangling" : "to a user's file");
        ScratchFolder dir;
        const std::string ruta = dir / "DEDIVE09.MDB";
        t::makeDatabase(ruta, kAntes)->close();
        const std::string destino = dir / "documento.txt";
        if (!colgando) t::writeFile(destino, "del usuario");
        fs::create_symlink(destino, ruta + "-journal");
        Cajas cajas;
        DbError err;
        auto base = Database::open(ruta, false, false, err);
        ASSERT_TRUE(base) << err.description;
        comoAntes(*base);
        ASSERT_TRUE(base->execute("UPDATE T SET TXT = TXT WHERE N = 1", err)) << err.description;
        base->close();
        ASSERT_EQ(cajas.dichas.size(), 1u);
        const std::string aparte = ruta + "-journal.NO_CORRESPONDE";
        EXPECT_EQ(cajas.dichas[0].description, "'" + ruta + "-journal' beside the database '" + ruta +
                                                   "' was a link, not a journal of the database's own: it was set "
                                                   "aside as '" + aparte +
                                                   "' without being followed, and the database was left as it was.");
        EXPECT_TRUE(fs::is_symlink(aparte));
        EXPECT_EQ(fs::read_symlink(aparte), destino);
        EXPECT_EQ(!colgando, fs::exists(destino));
        if (!colgando) {
            EXPECT_EQ(t::readFile(destino), "del usuario");
        }
        enSuLengua(cajas.dichas[0].description, "era un enlace y no un diario propio de ella",
                   "esteka bat zen", {ruta, aparte});
    }
}

// With the set-aside name and every numbered one taken, a longer one is
// found: the start is never refused for want of a name.
TEST(DatabaseForeignJournal, WithEveryNumberedSetAsideNameTakenALongerOneIsFound)
{
    ScratchFolder dir;
    const std::string ruta = dir / "DEDIVE09.MDB";
    t::makeDatabase(ruta, kAntes)->close();
    const std::string base0 = ruta + "-journal.NO_CORRESPONDE";
    t::writeFile(base0, "x");
    for (int n = 1; n < 10000; ++n) t::writeFile(base0 + "-" + std::to_string(n), "x");
    fs::create_symlink(dir / "nada", ruta + "-journal");
    Cajas cajas;
    DbError err;
    auto base = Database::open(ruta, false, false, err);
    ASSERT_TRUE(base) << err.description;
    comoAntes(*base);
    base->close();
    ASSERT_EQ(cajas.dichas.size(), 1u);
    EXPECT_FALSE(fs::is_symlink(ruta + "-journal"));
    int enlaces = 0;
    for (const auto& e : fs::directory_iterator(dir.path()))
        if (fs::is_symlink(e.symlink_status()) && e.path().string().rfind(base0 + "-", 0) == 0) {
            ++enlaces;
            EXPECT_NE(cajas.dichas[0].description.find("'" + e.path().string() + "'"), std::string::npos);
        }
    EXPECT_EQ(enlaces, 1);
}

// A transaction of this program that changes pages only in place, its
// pages more than its cache holds, cut short: no journal the undo could
// only judge by size is left (none is left at all before the commit), and
// the rows are as they were.
TEST(DatabaseForeignJournal, AChangeInPlaceCutShortLeavesNoJournalWithoutTheFirstPage)
{
    ScratchFolder dir;
    const std::string ruta = dir / "DEDIVE09.MDB";
    t::makeDatabase(ruta, kTresMil)->close();
    const std::string antes = t::readFile(ruta);
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        DbError err;
        auto base = Database::open(ruta, false, false, err);
        const bool hecho = base && base->execute("PRAGMA cache_size = 1", err) && base->beginTrans(err) &&
                           base->execute("UPDATE T SET TXT = printf('%0200d', N + 1)", err);
        if (!hecho) ::_exit(1);
        ::raise(SIGKILL);
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFSIGNALED(estado)) << "the change could not be made";
    EXPECT_FALSE(t::hasHotJournal(ruta));
    EXPECT_TRUE(t::readFile(ruta) == antes) << "a page reached the file before the commit";
}

// No room for the trial in the working folder: its pages go beside the
// database and the undo is done; with no room there either, the box names
// both folders and the room needed, and nothing is changed.
TEST(DatabaseForeignJournal, NoRoomInTheWorkingFolderTheTrialTakesItBesideTheDatabase)
{
    if (const char* ruta = std::getenv("KOVEL_PRUEBA_BD"); ruta && std::getenv("KOVEL_PRUEBA_DE_ESPACIO")) {
        const std::string fichero = t::readFile(ruta), diario = t::readFile(std::string(ruta) + "-journal");
        DbError err;
        auto base = Database::open(ruta, false, false, err);
        if (std::getenv("KOVEL_PRUEBA_SIN_NADA")) {
            EXPECT_FALSE(base);
            EXPECT_NE(err.description.find("MB of free room in '"), std::string::npos) << err.description;
            EXPECT_NE(err.description.find("' or in '" + fs::path(ruta).parent_path().string() + "'"),
                      std::string::npos)
                << err.description;
            enSuLengua(err.description, "MB libres en", "MB libre behar baitira", {ruta});
            EXPECT_TRUE(t::readFile(ruta) == fichero);
            EXPECT_EQ(t::readFile(std::string(ruta) + "-journal"), diario);
        } else {
            ASSERT_TRUE(base) << err.description;
            EXPECT_EQ(t::scalar(*base, "SELECT COUNT(*) FROM T WHERE TXT = printf('%0200d', N)").toText(), "3000");
            EXPECT_EQ(t::scalar(*base, "PRAGMA integrity_check").toText(), "ok");
            base->close();
            for (const auto& e : fs::directory_iterator(fs::path(ruta).parent_path()))
                EXPECT_FALSE(files::isNewFileTemporary(e.path().filename().string())) << e.path();
        }
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    for (bool sinNada : {false, true}) {
        SCOPED_TRACE(sinNada ? "no room anywhere" : "room beside the database");
        ScratchFolder dir;
        t::FullDisk temporal(dir / "temporal", 4 << 20);
        t::FullDisk datos(dir / "datos", 16 << 20);
        if (!temporal.usable() || !datos.usable()) GTEST_SKIP() << t::kFullDiskSkipped;
        const std::string ruta = datos.folder() + "/DEDIVE09.MDB";
        t::makeDatabase(ruta, kTresMil)->close();
        // A change to every page: the trial needs room for all of them.
        ASSERT_TRUE(t::leaveCutShortChange(ruta, "UPDATE T SET TXT = hex(randomblob(100))"));
        temporal.fill(8 << 10);
        if (sinNada) datos.fill(8 << 10);
        const pid_t hijo = ::fork();
        if (hijo == 0) {
            ::setenv("KOVEL_PRUEBA_DE_ESPACIO", "1", 1);
            ::setenv("KOVEL_PRUEBA_BD", ruta.c_str(), 1);
            ::setenv("TMPDIR", temporal.folder().c_str(), 1);
            if (sinNada) ::setenv("KOVEL_PRUEBA_SIN_NADA", "1", 1);
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            const std::string filtro =
                std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
            ::execl("/proc/self/exe", "platform_tests", filtro.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int estado = 0;
        ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "the open in a new process ended with " << estado;
        if (sinNada) {
            EXPECT_TRUE(t::hasHotJournal(ruta));
            datos.release();
            temporal.release();
            auto base = t::openOrFail(ruta, false, true);
            EXPECT_EQ(t::scalar(*base, "SELECT COUNT(*) FROM T WHERE TXT = printf('%0200d', N)").toText(), "3000");
        }
    }
}

// Killed at the step that sets a link or another database's "-wal" aside:
// the next open ends with the database as it was, nothing under the names
// the engine reads, and at most one box in all.
const char* g_pararEn = nullptr;
void pararSiToca(const char* paso)
{
    if (g_pararEn && std::string(paso) == g_pararEn) ::raise(SIGKILL);
}

TEST(DatabaseForeignJournal, KilledWhileSettingALinkOrAWalAsideTheNextOpenEndsAsBefore)
{
    for (const char* paso : {"link set aside", "wal set aside"}) {
        SCOPED_TRACE(paso);
        ScratchFolder dir;
        const std::string ruta = dir / "DEDIVE09.MDB";
        t::makeDatabase(ruta, kAntes)->close();
        const bool wal = std::string(paso) == "wal set aside";
        if (wal) {
            t::writeFile(ruta + "-wal", std::string(4096, 'w'));
            t::writeFile(ruta + "-shm", std::string(4096, 's'));
        } else {
            fs::create_symlink(dir / "nada", ruta + "-journal");
        }
        const pid_t hijo = ::fork();
        if (hijo == 0) {
            g_pararEn = paso;
            detail::cutShortStepReached = pararSiToca;
            DbError err;
            Database::open(ruta, false, false, err);
            ::_exit(3);
        }
        int estado = 0;
        ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
        EXPECT_TRUE(WIFSIGNALED(estado)) << "the open never reached that step";
        Cajas cajas;
        DbError err;
        auto base = Database::open(ruta, false, false, err);
        ASSERT_TRUE(base) << err.description;
        comoAntes(*base);
        base->close();
        EXPECT_LE(cajas.dichas.size(), 1u);
        EXPECT_FALSE(fs::exists(ruta + "-wal"));
        EXPECT_FALSE(fs::is_symlink(ruta + "-journal"));
        EXPECT_TRUE(fs::exists(wal ? ruta + "-wal.NO_CORRESPONDE" : ruta + "-journal.NO_CORRESPONDE") ||
                    fs::is_symlink(ruta + "-journal.NO_CORRESPONDE"));
    }
}

} // namespace foreign_journal
} // namespace kovel::db

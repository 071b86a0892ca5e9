// Tests of a database whose last write was cut short (a crash, a power cut,
// a kill in the middle of a write transaction), which leaves the engine's
// journal beside it: every way of opening or attaching the file undoes the
// change first and finds the rows as they were before it; where the file's
// folder cannot be written the failure names the folder and the reason; a
// folder on a read-only file system is told as such when the file was to be
// written; another account's crash on a shared folder is undone by a
// read-only open of this one.
#include "platform/database.h"
#include "cut_short_rows.h"
#include "platform/db_internal.h"
#include "platform/run_time_texts.h"
#include "platform/testing/databases.h"
#include "platform/testing/full_disk.h"
#include "platform/testing/other_accounts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <cstring>
#include <sqlite3.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kovel::db {
namespace {

namespace fs = std::filesystem;
namespace t = kovel::testing;
using t::ScratchFolder;

using namespace cut_short_rows;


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

// The header's fields as the undo judges a journal by them: the page size
// (1 standing for 65536), the format versions, the 32-bit fields; bytes that
// are fewer than a header or no database header give nothing.
TEST(DatabaseCutShort, TheHeadersFieldsAreReadAsTheEngineWritesThem)
{
    std::string header(100, '\0');
    header.replace(0, 16, std::string("SQLite format 3\0", 16));
    header[16] = 0x10;   // 4096
    header[18] = 1;
    header[19] = 1;
    header[24] = 0x01;   // change counter 0x01020304
    header[25] = 0x02;
    header[26] = 0x03;
    header[27] = 0x04;
    header[59] = 1;   // UTF-8
    header[71] = 7;   // commit mark
    EXPECT_EQ(detail::headerFieldIn(header, HeaderField::PageSize), 4096u);
    EXPECT_EQ(detail::headerFieldIn(header, HeaderField::FormatVersions), 0x0101u);
    EXPECT_EQ(detail::headerFieldIn(header, HeaderField::ChangeCounter), 0x01020304u);
    EXPECT_EQ(detail::headerFieldIn(header, HeaderField::TextEncoding), 1u);
    EXPECT_EQ(detail::headerFieldIn(header, HeaderField::CommitMark), 7u);
    EXPECT_EQ(detail::headerFieldIn(header, HeaderField::PageCount), 0u);
    std::string grande = header;
    grande[16] = 0;
    grande[17] = 1;
    EXPECT_EQ(detail::headerFieldIn(grande, HeaderField::PageSize), 65536u);
    EXPECT_FALSE(detail::headerFieldIn(header.substr(0, 99), HeaderField::PageSize));
    std::string otra = header;
    otra[0] = 'X';
    EXPECT_FALSE(detail::headerFieldIn(otra, HeaderField::ChangeCounter));

    // A file the program made: its header as the engine wrote it.
    ScratchFolder dir;
    const std::string ruta = dir / "DEDIVE09.MDB";
    auto base = t::makeDatabase(ruta, kAntes);
    const std::string tamano = t::scalar(*base, "PRAGMA page_size").toText();
    base->close();
    EngineFileReader lector;
    ASSERT_TRUE(lector.open(ruta, false));
    std::string leida(100, '\0');
    ASSERT_TRUE(lector.read(leida.data(), 100, 0));
    EXPECT_EQ(detail::headerFieldIn(leida, HeaderField::PageSize), std::stoul(tamano));
    EXPECT_EQ(detail::headerFieldIn(leida, HeaderField::FormatVersions), 0x0101u);
    EXPECT_EQ(detail::headerFieldIn(leida, HeaderField::ChangeCounter), lector.headerField(HeaderField::ChangeCounter));
}

// Every commit that changes rows writes a new mark of its own into page 1:
// a commit cut short after the file's page 1 took its new mark (as a kill
// between the commit's writes and the journal's removal leaves it) is still
// the file's own, played back in place and not set aside.
TEST(DatabaseCutShort, AChangeCutShortAfterTheFileTookANewCommitMarkIsUndoneInPlace)
{
    ScratchFolder dir;
    const std::string ruta = dir / "DEDIVE09.MDB";
    t::makeDatabase(ruta, kAntes)->close();
    const auto marcaAntes = Database::headerFieldAt(ruta, HeaderField::CommitMark);
    ASSERT_TRUE(marcaAntes);
    constexpr std::uint32_t kOtraMarca = 424242;
    ASSERT_NE(*marcaAntes, kOtraMarca);
    ASSERT_TRUE(t::leaveCutShortChange(ruta, kCambio));
    {
        const unsigned char marca[4] = {0, kOtraMarca >> 16 & 0xff, kOtraMarca >> 8 & 0xff, kOtraMarca & 0xff};
        const int fd = ::open(ruta.c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::pwrite(fd, marca, 4, static_cast<off_t>(HeaderField::CommitMark)), 4);
        ::close(fd);
    }
    ASSERT_EQ(Database::headerFieldAt(ruta, HeaderField::CommitMark), kOtraMarca)
        << "the cut came before page 1 reached the file";
    DbError err;
    auto base = Database::open(ruta, false, false, err);
    ASSERT_TRUE(base) << err.number << " " << err.description;
    comoAntes(*base);
    EXPECT_EQ(base->headerField(HeaderField::CommitMark), marcaAntes);
    EXPECT_FALSE(fs::exists(ruta + "-journal.NO_CORRESPONDE"));
    EXPECT_FALSE(t::hasHotJournal(ruta));
    base->close();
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

// True in a process started afresh for the running test; false in the one
// that started it and waited for it, whose outcome is then checked.
bool enProcesoNuevo(const std::vector<std::pair<std::string, std::string>>& entorno = {})
{
    if (std::getenv("KOVEL_PRUEBA_EN_PROCESO_NUEVO")) return true;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filtro = std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        ::setenv("KOVEL_PRUEBA_EN_PROCESO_NUEVO", "1", 1);
        for (const auto& [nombre, valor] : entorno) ::setenv(nombre.c_str(), valor.c_str(), 1);
        ::execl("/proc/self/exe", "platform_tests", filtro.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int estado = 0;
    EXPECT_EQ(::waitpid(hijo, &estado, 0), hijo);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "the test in a new process ended with " << estado;
    return false;
}

TEST(DatabaseCutShort, AnotherAccountsCrashOnASharedFolderIsUndoneAtOnceBesideAnIdleReader)
{
    if (!t::canSwitchAccounts()) GTEST_SKIP() << "switching to other accounts needs the superuser";
    // The second account's program has a working folder of its own, where
    // the undo tries the journal: the test runs in a process that has made
    // none yet, as a program just started.
    if (!enProcesoNuevo()) return;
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
    // The second account is running with the file open, idle, when the
    // first one's program dies in the middle of a write. The engine's own
    // test says the writer is gone (an idle reader holds none of its locks),
    // so its next read-only open undoes the change at once, and the idle
    // connection reads the rows as before too.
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
        auto otra = Database::open(ruta, false, true, err);
        if (!otra) ::_exit(5);
        const bool bien = t::countRows(*otra, "T") == 50 && !t::hasHotJournal(ruta) &&
                          t::scalar(*otra, "PRAGMA integrity_check").toText() == "ok" &&
                          t::scalar(*primera, "SELECT COUNT(*) FROM T WHERE TXT = 'fila ' || N").toText() == "50";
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

// How an open in a process of its own ended.
enum class Fin { Parado, Abierta, Apartado, OtroFallo };

Fin abrirParandoEn(const std::string& ruta, const char* paso)
{
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        g_pararEn = paso;
        detail::cutShortStepReached = pararSiToca;
        DbError err;
        const bool abierta = Database::open(ruta, false, true, err) != nullptr;
        ::_exit(abierta ? 0 : err.number == 3049 ? 1 : 2);
    }
    int estado = 0;
    if (::waitpid(hijo, &estado, 0) != hijo) return Fin::OtroFallo;
    if (WIFSIGNALED(estado)) return Fin::Parado;
    const int codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : 2;
    return codigo == 0 ? Fin::Abierta : codigo == 1 ? Fin::Apartado : Fin::OtroFallo;
}

// The file and its journal as a crash left them, copied into a new folder.
std::string copiaDeCaso(const ScratchFolder& dir, const std::string& origen, int n)
{
    const std::string carpeta = dir / ("caso" + std::to_string(n));
    fs::create_directory(carpeta);
    const std::string ruta = carpeta + "/DEDIVE09.MDB";
    fs::copy_file(origen, ruta);
    fs::copy_file(origen + "-journal", ruta + "-journal");
    return ruta;
}

// Every sequence of one, two and three steps drawn from `pasos`.
std::vector<std::vector<const char*>> seguidas(const std::vector<const char*>& pasos)
{
    std::vector<std::vector<const char*>> todas;
    for (const char* a : pasos) {
        todas.push_back({a});
        for (const char* b : pasos) {
            todas.push_back({a, b});
            for (const char* c : pasos) todas.push_back({a, b, c});
        }
    }
    return todas;
}

std::string nombres(const std::vector<const char*>& pasos)
{
    std::string s;
    for (const char* p : pasos) s += std::string(s.empty() ? "" : ", then ") + p;
    return s;
}

TEST(DatabaseCutShort, KilledAtAnyStepOfTheUndoTwoAndThreeTimesInARowTheFileEndsAsBefore)
{
    ScratchFolder dir;
    const std::string origen = cortada(dir, "ORIGEN.MDB");
    const std::vector<const char*> pasos = {"copied",  "tried",           "judged",         "locked",
                                            "page played back", "played back", "journal removed"};
    int n = 0;
    for (const auto& seguida : seguidas(pasos)) {
        SCOPED_TRACE(nombres(seguida));
        const std::string ruta = copiaDeCaso(dir, origen, ++n);
        // The first kill always meets its step; a later one may find the
        // undo already over.
        int cajas = 0;
        for (std::size_t i = 0; i < seguida.size(); ++i) {
            const Fin fin = abrirParandoEn(ruta, seguida[i]);
            if (i == 0) EXPECT_EQ(fin, Fin::Parado) << "the undo never reached that step";
            EXPECT_NE(fin, Fin::OtroFallo);
            if (fin == Fin::Apartado) ++cajas;
        }
        DbError err;
        auto base = Database::open(ruta, false, true, err);
        ASSERT_TRUE(base) << err.description;
        comoAntes(*base);
        base->close();
        EXPECT_EQ(cajas, 0);
        EXPECT_FALSE(fs::exists(ruta + "-journal"));
        EXPECT_FALSE(fs::exists(ruta + "-journal.NO_CORRESPONDE"));
        fs::remove_all(fs::path(ruta).parent_path());
    }
}

TEST(DatabaseCutShort, KilledAtAnyStepOfSettingAsideAnotherFilesJournalItIsNeverPlayedAndToldOnceAtMost)
{
    ScratchFolder dir;
    const Cambiada c = copiaConDiarioAjeno(dir);
    const std::string origen = dir / "ORIGEN.MDB";
    fs::rename(c.ruta, origen);
    fs::rename(c.ruta + "-journal", origen + "-journal");
    const std::vector<const char*> pasos = {"copied", "judged", "locked", "journal set aside"};
    int n = 0;
    for (const auto& seguida : seguidas(pasos)) {
        SCOPED_TRACE(nombres(seguida));
        const std::string ruta = copiaDeCaso(dir, origen, ++n);
        int cajas = 0;
        for (std::size_t i = 0; i < seguida.size(); ++i) {
            const Fin fin = abrirParandoEn(ruta, seguida[i]);
            if (i == 0) EXPECT_EQ(fin, Fin::Parado) << "the undo never reached that step";
            EXPECT_NE(fin, Fin::OtroFallo);
            if (fin == Fin::Apartado) ++cajas;
        }
        DbError err;
        if (!Database::open(ruta, false, true, err)) {
            EXPECT_EQ(err.number, 3049) << err.description;
            EXPECT_NE(err.description.find("'" + ruta + "-journal.NO_CORRESPONDE'"), std::string::npos)
                << err.description;
            ++cajas;
        }
        EXPECT_LE(cajas, 1);
        ASSERT_TRUE(Database::open(ruta, false, true, err)) << err.description;
        EXPECT_EQ(t::readFile(ruta), c.copia) << "the older copy was changed";
        EXPECT_EQ(t::readFile(ruta + "-journal.NO_CORRESPONDE"), c.diario);
        EXPECT_FALSE(fs::exists(ruta + "-journal.NO_CORRESPONDE-2"));
        EXPECT_FALSE(fs::exists(ruta + "-journal"));
        fs::remove_all(fs::path(ruta).parent_path());
    }
}

// Files a person, another account or an earlier build left beside the
// database under the names an earlier undo used: never read, renamed over
// the database, followed or opened, whether a change cut short is there to
// undo or not.
TEST(DatabaseCutShort, AFileUnderAnEarlierUndosNamesIsLeftAsItIs)
{
    enum Forma { CopiaAntigua, CopiaPrivada, ConDiarioBasura, Enlace, Carpeta };
    const struct {
        const char* nombre;
        Forma forma;
    } formas[] = {{"an older copy", CopiaAntigua},
                  {"an older copy at 0600", CopiaPrivada},
                  {"an older copy with a garbage journal copy", ConDiarioBasura},
                  {"a link to the user's private database", Enlace},
                  {"a folder", Carpeta}};
    for (bool conDiario : {false, true}) {
        for (const auto& f : formas) {
            SCOPED_TRACE(std::string(f.nombre) + (conDiario ? ", a change cut short" : ", nothing to undo"));
            ScratchFolder dir;
            const std::string ruta = dir / "DEDIVE09.MDB";
            if (conDiario) {
                cortada(dir);
            } else {
                t::makeDatabase(ruta, kAntes)->close();
            }
            const std::string extraña = ruta + ".ANTES_DE_DESHACER";
            t::makeDatabase(dir / "VIEJA.MDB", kCopiaAntigua)->close();
            const std::string vieja = t::readFile(dir / "VIEJA.MDB");
            fs::create_directory(dir / "privada");
            const std::string privada = dir / "privada/DEDIVE09.MDB";
            switch (f.forma) {
            case CopiaAntigua:
            case CopiaPrivada:
            case ConDiarioBasura:
                t::writeFile(extraña, vieja);
                ::chmod(extraña.c_str(), f.forma == CopiaPrivada ? 0600 : 0644);
                if (f.forma == ConDiarioBasura) t::writeFile(ruta + "-journal.ANTES_DE_DESHACER", "basura basura");
                break;
            case Enlace:
                fs::copy_file(dir / "VIEJA.MDB", privada);
                fs::create_symlink(privada, extraña);
                break;
            case Carpeta:
                fs::create_directory(extraña);
                t::writeFile(extraña + "/dentro.txt", "de otro");
                break;
            }
            DbError err;
            auto base = Database::open(ruta, false, false, err);
            ASSERT_TRUE(base) << err.description;
            comoAntes(*base);
            base->close();
            EXPECT_FALSE(fs::is_symlink(ruta));
            EXPECT_FALSE(fs::exists(ruta + "-journal"));
            EXPECT_FALSE(fs::exists(ruta + "-journal.NO_CORRESPONDE"));
            switch (f.forma) {
            case CopiaAntigua:
            case CopiaPrivada:
            case ConDiarioBasura: {
                EXPECT_EQ(t::readFile(extraña), vieja);
                struct stat st {};
                ASSERT_EQ(::lstat(extraña.c_str(), &st), 0);
                EXPECT_EQ(st.st_mode & 0777, f.forma == CopiaPrivada ? 0600u : 0644u);
                if (f.forma == ConDiarioBasura)
                    EXPECT_EQ(t::readFile(ruta + "-journal.ANTES_DE_DESHACER"), "basura basura");
                break;
            }
            case Enlace:
                EXPECT_TRUE(fs::is_symlink(extraña));
                EXPECT_EQ(fs::read_symlink(extraña), privada);
                EXPECT_EQ(t::readFile(privada), vieja);
                break;
            case Carpeta:
                EXPECT_TRUE(fs::is_directory(extraña));
                EXPECT_EQ(t::readFile(extraña + "/dentro.txt"), "de otro");
                break;
            }
        }
    }
}

// A journal's name that holds a folder: nothing is opened, and the failure
// names it, in both languages. (A link there is set aside: see
// db_foreign_journal_test.cpp.)
TEST(DatabaseCutShort, AJournalsNameThatHoldsNoFileIsNamedAndLeftAsItIs)
{
    for (bool enlace : {false}) {
        SCOPED_TRACE("a folder");
        ScratchFolder dir;
        const std::string ruta = dir / "DEDIVE09.MDB";
        t::makeDatabase(ruta, kAntes)->close();
        const std::string privada = dir / "PRIVADA.MDB";
        t::makeDatabase(privada, kCopiaAntigua)->close();
        const std::string antes = t::readFile(privada);
        const std::string diario = ruta + "-journal";
        if (enlace)
            fs::create_symlink(privada, diario);
        else
            fs::create_directory(diario);
        DbError err;
        EXPECT_FALSE(Database::open(ruta, false, false, err));
        EXPECT_EQ(err.description, "Cannot open the database '" + ruta + "': '" + diario +
                                       "' beside it is not a file, so the change cut short in it cannot be undone; "
                                       "both were left as they are.");
        EXPECT_EQ(enlace, fs::is_symlink(diario));
        EXPECT_EQ(!enlace, fs::is_directory(diario));
        EXPECT_EQ(t::readFile(privada), antes);
        const std::string es = runTimeTextForUser(err.description, false);
        const std::string eu = runTimeTextForUser(err.description, true);
        EXPECT_NE(es.find("'" + diario + "', a su lado, no es un archivo"), std::string::npos) << es;
        EXPECT_NE(eu.find("haren ondoko '" + diario + "' ez da fitxategi bat"), std::string::npos) << eu;
    }
}

// The engine's removal of the journal refused once (as an SMB server
// answers while another client holds the file): said with its cause, and
// the journal, still whole, is played back again at the next open; work
// saved afterwards stays.
int (*g_unlinkDelSistema)(const char*) = nullptr;
std::string g_rehusar;
int unlinkQueRehusa(const char* ruta)
{
    if (!g_rehusar.empty() && g_rehusar == ruta) {
        errno = EBUSY;
        return -1;
    }
    return g_unlinkDelSistema(ruta);
}

TEST(DatabaseCutShort, ARefusedRemovalOfThePlayedJournalIsToldAndWorkSavedAfterItStays)
{
    ScratchFolder dir;
    const std::string ruta = cortada(dir);
    sqlite3_vfs* unix = sqlite3_vfs_find("unix");
    ASSERT_TRUE(unix);
    g_unlinkDelSistema = reinterpret_cast<int (*)(const char*)>(unix->xGetSystemCall(unix, "unlink"));
    ASSERT_EQ(unix->xSetSystemCall(unix, "unlink", reinterpret_cast<sqlite3_syscall_ptr>(unlinkQueRehusa)),
              SQLITE_OK);
    g_rehusar = ruta + "-journal";
    DbError err;
    const bool abierta = Database::open(ruta, false, false, err) != nullptr;
    g_rehusar.clear();
    unix->xSetSystemCall(unix, "unlink", nullptr);
    EXPECT_FALSE(abierta);
    EXPECT_EQ(err.description, "The change cut short in the database '" + ruta + "' was undone, but its journal '" +
                                   ruta + "-journal' cannot be removed (" + std::strerror(EBUSY) +
                                   "); it is undone again at the next open.");
    EXPECT_NE(runTimeTextForUser(err.description, false).find("se volverá a deshacer"), std::string::npos);
    EXPECT_NE(runTimeTextForUser(err.description, true).find("berriro desegingo da"), std::string::npos);
    {
        auto base = t::openOrFail(ruta);
        comoAntes(*base);
        t::run(*base, "WITH RECURSIVE n(i) AS (SELECT 51 UNION ALL SELECT i + 1 FROM n WHERE i < 150) "
                      "INSERT INTO T SELECT i, 'fila ' || i FROM n;");
    }
    auto base = t::openOrFail(ruta, false, true);
    EXPECT_EQ(t::countRows(*base, "T"), 150);
    EXPECT_EQ(t::scalar(*base, "SELECT COUNT(*) FROM T WHERE TXT = 'fila ' || N").toText(), "150");
    EXPECT_FALSE(fs::exists(ruta + "-journal"));
}

// Another copy of the program has the file open and does nothing: where its
// locks are seen, the engine's own test already says the writer is gone,
// and the undo goes ahead at once; the idle copy then reads the rows as
// before too. A reader in the middle of a read holds it back, and is told.
TEST(DatabaseCutShort, AnIdleCopyBesideItDoesNotHoldTheUndoBack)
{
    ScratchFolder dir;
    const std::string ruta = dir / "DEDIVE09.MDB";
    t::makeDatabase(ruta, kAntes)->close();
    auto otra = t::openOrFail(ruta);
    ASSERT_TRUE(t::leaveCutShortChange(ruta, kCambio));
    const auto antes = std::chrono::steady_clock::now();
    DbError err;
    auto base = Database::open(ruta, false, true, err);
    ASSERT_TRUE(base) << err.description;
    EXPECT_LT(std::chrono::steady_clock::now() - antes, std::chrono::seconds(2));
    comoAntes(*base);
    comoAntes(*otra);
    EXPECT_FALSE(fs::exists(ruta + "-journal"));
}

// A user copies an older copy of his work database by hand over the one a
// crash left, its journal still beside it: the journal is the crashed
// file's, whatever the change was, and is set aside; the copy stays as he
// put it, told once.
TEST(DatabaseCutShort, AnOlderCopyOfTheSameDatabasePutOverACrashedOneByHandIsLeftAsItIs)
{
    const char* diseño = "CREATE TABLE PERSONAS (NIF TEXT PRIMARY KEY, NOMBRE TEXT, DATOS TEXT);"
                         "CREATE TABLE T_VERSION (NUMERO INTEGER);"
                         "INSERT INTO T_VERSION VALUES (9);";
    const struct {
        const char* nombre;
        const char* cambio;
    } cambios[] = {
        {"a large update", "UPDATE PERSONAS SET DATOS = hex(randomblob(400))"},
        {"a new taxpayer and an update", "INSERT INTO PERSONAS VALUES ('99999999R', 'Nuevo', hex(randomblob(3000)));"
                                          "UPDATE PERSONAS SET NOMBRE = NOMBRE || ' cambiado'"},
        {"a schema change", "ALTER TABLE PERSONAS ADD COLUMN OTRA TEXT DEFAULT 'x';"
                            "UPDATE PERSONAS SET DATOS = hex(randomblob(400))"},
    };
    for (const auto& c : cambios) {
        SCOPED_TRACE(c.nombre);
        ScratchFolder dir;
        const std::string plantilla = dir / "VACIA.MDB";
        t::makeDatabase(plantilla, diseño)->close();
        const std::string ruta = dir / "DEDIVE09.MDB";
        fs::copy_file(plantilla, ruta);
        t::run(*t::openOrFail(ruta), "INSERT INTO PERSONAS VALUES ('11111111H', 'Primero', hex(randomblob(200)))");
        fs::copy_file(ruta, dir / "COPIA.MDB");
        for (int i = 0; i < 40; ++i)
            t::run(*t::openOrFail(ruta), "INSERT INTO PERSONAS VALUES ('" + std::to_string(20000000 + i) +
                                             "T', 'Otro', hex(randomblob(200)))");
        ASSERT_TRUE(t::leaveCutShortChange(ruta, c.cambio));
        const std::string diario = t::readFile(ruta + "-journal");
        fs::copy_file(dir / "COPIA.MDB", ruta, fs::copy_options::overwrite_existing);
        const std::string copia = t::readFile(ruta);
        DbError err;
        EXPECT_FALSE(Database::open(ruta, false, false, err));
        EXPECT_EQ(err.number, 3049) << err.description;
        EXPECT_EQ(t::readFile(ruta), copia);
        EXPECT_EQ(t::readFile(ruta + "-journal.NO_CORRESPONDE"), diario);
        auto base = t::openOrFail(ruta, false, true);
        EXPECT_EQ(t::countRows(*base, "PERSONAS"), 1);
        EXPECT_EQ(t::scalar(*base, "PRAGMA integrity_check").toText(), "ok");
    }
}

// Killed in the middle of the undo, and then an older copy put in place by
// hand: the undo never puts anything of its own over it.
TEST(DatabaseCutShort, AnOlderCopyPutInPlaceByHandAfterAKilledUndoIsLeftAsItIs)
{
    for (const char* paso : {"copied", "judged", "locked", "page played back"}) {
        SCOPED_TRACE(paso);
        ScratchFolder dir;
        const std::string ruta = dir / "DEDIVE09.MDB";
        t::makeDatabase(ruta, kAntes)->close();
        fs::copy_file(ruta, dir / "COPIA.MDB");
        for (int i = 0; i < 3; ++i)
            t::run(*t::openOrFail(ruta), "INSERT INTO T SELECT N + 1000 * " + std::to_string(i + 1) +
                                             ", 'nueva' FROM T WHERE N <= 50");
        ASSERT_TRUE(t::leaveCutShortChange(ruta, kCambio));
        EXPECT_EQ(abrirParandoEn(ruta, paso), Fin::Parado);
        fs::copy_file(dir / "COPIA.MDB", ruta, fs::copy_options::overwrite_existing);
        const std::string copia = t::readFile(ruta);
        DbError err;
        if (!Database::open(ruta, false, true, err)) EXPECT_EQ(err.number, 3049) << err.description;
        EXPECT_EQ(t::readFile(ruta), copia);
        comoAntes(*t::openOrFail(ruta, false, true));
        for (const char* r : kRestos) EXPECT_FALSE(fs::exists(ruta + r)) << ruta + r;
    }
}

// An upgrade's schema change cut short (the schema cookie changed, and page
// 1 with it): the journal is the file's own, played back, and the file is
// as before, its schema too.
TEST(DatabaseCutShort, AnUpgradesSchemaChangeCutShortIsUndoneWhole)
{
    ScratchFolder dir;
    const std::string ruta = dir / "DEDIVE09.MDB";
    t::makeDatabase(ruta, kAntes)->close();
    const std::string esquema = t::scalar(*t::openOrFail(ruta, false, true),
                                          "SELECT group_concat(type || name || sql, '|') FROM sqlite_master")
                                    .toText();
    ASSERT_TRUE(t::leaveCutShortChange(ruta, std::string("ALTER TABLE T ADD COLUMN NUEVA TEXT DEFAULT 'x';"
                                                         "CREATE TABLE T_NUEVA (A INTEGER, B TEXT);"
                                                         "CREATE INDEX I_TXT ON T (TXT);"
                                                         "DELETE FROM T; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                                         "SELECT i + 1 FROM n WHERE i < 2000) INSERT INTO T (N, TXT) "
                                                         "SELECT i, hex(randomblob(200)) FROM n;")));
    DbError err;
    auto base = Database::open(ruta, false, false, err);
    ASSERT_TRUE(base) << err.description;
    comoAntes(*base);
    EXPECT_EQ(t::scalar(*base, "SELECT group_concat(type || name || sql, '|') FROM sqlite_master").toText(), esquema);
    EXPECT_FALSE(fs::exists(ruta + "-journal.NO_CORRESPONDE"));
}
// An empty file with another file's journal beside it (a database the user
// emptied by hand, or one whose making was cut short): the engine would
// remove such a journal; it is set aside, told, and the empty file stays.
TEST(DatabaseCutShort, AJournalBesideAnEmptyFileIsSetAsideAndTold)
{
    ScratchFolder dir;
    const Cambiada c = copiaConDiarioAjeno(dir);
    t::writeFile(c.ruta, "");
    DbError err;
    EXPECT_FALSE(Database::open(c.ruta, false, true, err));
    EXPECT_EQ(err.number, 3049) << err.description;
    EXPECT_NE(err.description.find("'" + c.ruta + "-journal.NO_CORRESPONDE'"), std::string::npos) << err.description;
    EXPECT_EQ(t::readFile(c.ruta + "-journal.NO_CORRESPONDE"), c.diario);
    EXPECT_EQ(fs::file_size(c.ruta), 0u);
    EXPECT_FALSE(fs::exists(c.ruta + "-journal"));
}

// A reader in the middle of a read holds the engine's shared lock: the
// undo waits for it a while, then says the file is in use, and nothing is
// played or set aside.
TEST(DatabaseCutShort, AReaderInTheMiddleOfAReadHoldsTheUndoBackAndIsTold)
{
    ScratchFolder dir;
    const std::string ruta = dir / "DEDIVE09.MDB";
    t::makeDatabase(ruta, kAntes)->close();
    ASSERT_TRUE(t::leaveCutShortChange(ruta, kCambio));
    const std::string diario = t::readFile(ruta + "-journal");
    int listo[2];
    ASSERT_EQ(::pipe(listo), 0);
    const pid_t lector = ::fork();
    if (lector == 0) {
        // The engine's shared lock as a reader holds it while its statement
        // runs (a range of the file's lock bytes), taken on the file itself.
        const int fd = ::open(ruta.c_str(), O_RDONLY);
        struct flock l {};
        l.l_type = F_RDLCK;
        l.l_whence = SEEK_SET;
        l.l_start = 0x40000000 + 2;   // the engine's shared range
        l.l_len = 510;
        if (fd < 0 || ::fcntl(fd, F_SETLK, &l) != 0) ::_exit(4);
        if (::write(listo[1], "x", 1) != 1) ::_exit(5);
        ::pause();
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(listo[0], &c, 1), 1);
    DbError err;
    const auto antes = std::chrono::steady_clock::now();
    EXPECT_FALSE(Database::open(ruta, false, true, err));
    EXPECT_GE(std::chrono::steady_clock::now() - antes, std::chrono::seconds(4));
    ::kill(lector, SIGKILL);
    ::waitpid(lector, nullptr, 0);
    ::close(listo[0]);
    ::close(listo[1]);
    EXPECT_EQ(err.number, 3045);
    EXPECT_EQ(err.description, "Cannot open the database '" + ruta +
                                   "' now: a change cut short in it must be undone first, and another user has it "
                                   "open. Try again when it is free.");
    EXPECT_EQ(t::readFile(ruta + "-journal"), diario);
    EXPECT_FALSE(fs::exists(ruta + "-journal.NO_CORRESPONDE"));
    comoAntes(*t::openOrFail(ruta, false, true));
}

} // namespace
} // namespace kovel::db

// Another workstation in the middle of a change of the work database, on a
// share whose locks this machine does not see: played here by a writer on
// the engine's lock-less file access ("unix-none"), which holds no lock of
// any kind, beside the presence file a running copy of the program holds.
// While it writes, no open of this one (any mode, or the real start) plays
// its journal back, and it commits every row; once it is killed and its
// presence file left, one box names that file and nothing is played; with
// no presence file and the lock file free, the change is undone as ever.
// And a journal that is not the work database's own is set aside.
#include "build_paths.h"
#include "main-program/startup/gestor_red.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/programa.h"

#include "common/zeg_fini.h"

#include "platform/database.h"
#include "platform/run_time_texts.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/window_picture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
namespace t = kovel::testing;
namespace db = kovel::db;

constexpr int kFilas = 3000;

// How the other copy runs: as which machine (nullptr: this one); with its
// presence file's flock let go once registered, as a workstation whose
// locks this machine does not see; with its presence file's byte-range
// lock kept, as a workstation whose engine locks this machine sees (its
// change is then never made: it stays registered and idle, for
// empezar() to end); and whether it waits for empezar() before its change.
// Its change is written with no lock at all, so by default its byte-range
// lock is let go too, as a share that passes none of them on.
struct ComoCorre {
    const char* equipo = "otro-puesto";
    bool cerrojoNoVisto = false;
    bool rangosVistos = false;
    bool esperaParaEmpezar = false;
};

// A lock this process holds on `ruta` let go (its flock, or its
// byte-range lock), its file kept open.
void soltarCerrojoDe(const std::string& ruta, bool rangos = false)
{
    std::error_code ec;
    for (const auto& e : fs::directory_iterator("/proc/self/fd", ec)) {
        std::error_code ec2;
        if (fs::read_symlink(e.path(), ec2) != fs::path(ruta)) continue;
        const int fd = std::atoi(e.path().filename().c_str());
        if (!rangos) {
            ::flock(fd, LOCK_UN);
            continue;
        }
        struct flock fl {};
        fl.l_type = F_UNLCK;
        fl.l_whence = SEEK_SET;
        ::fcntl(fd, F_OFD_SETLK, &fl);
    }
}

// The other workstation: registers as the program does (its presence file
// held), then changes every row of CAMBIOS in one transaction spilled into
// the file, says so, and waits: 'c' commits and checks every row changed
// (exit 0), anything else ends it there.
class OtroPuesto {
public:
    OtroPuesto(const std::string& carpeta, const std::string& bd, ComoCorre como = {})
    {
        int listo[2], orden[2];
        if (::pipe(listo) != 0 || ::pipe(orden) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(listo[0]);
            ::close(orden[1]);
            if (como.equipo) ::setenv("KOVEL_MACHINE_ID", como.equipo, 1);
            clsGestorRed red(carpeta);
            std::string usuarios = carpeta + "/_Usuarios";
            if (!red.booInicializar(usuarios)) ::_exit(2);
            const std::string nombre = red.strUsuario();
            if (como.cerrojoNoVisto) soltarCerrojoDe(usuarios + "/" + nombre);
            if (!como.rangosVistos) soltarCerrojoDe(usuarios + "/" + nombre, true);
            char c = 0;
            if (como.rangosVistos) {
                if (::write(listo[1], nombre.c_str(), nombre.size()) != static_cast<ssize_t>(nombre.size())) ::_exit(5);
                ::read(orden[0], &c, 1);
                ::_exit(0);
            }
            if (como.esperaParaEmpezar) {
                if (::write(listo[1], nombre.c_str(), nombre.size()) != static_cast<ssize_t>(nombre.size())) ::_exit(5);
                if (::read(orden[0], &c, 1) != 1 || c != 'e') ::_exit(6);
            }
            sqlite3* base = nullptr;
            if (sqlite3_open_v2(bd.c_str(), &base, SQLITE_OPEN_READWRITE, "unix-none") != SQLITE_OK) ::_exit(3);
            if (sqlite3_exec(base, "PRAGMA cache_size = 1; BEGIN; UPDATE CAMBIOS SET TXT = 'cambiado ' || N;", nullptr,
                             nullptr, nullptr) != SQLITE_OK)
                ::_exit(4);
            if (::write(listo[1], nombre.c_str(), nombre.size()) != static_cast<ssize_t>(nombre.size())) ::_exit(5);
            ::close(listo[1]);
            if (::read(orden[0], &c, 1) != 1 || c != 'c') ::_exit(6);
            if (sqlite3_exec(base, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) ::_exit(7);
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(base, "SELECT COUNT(*) FROM CAMBIOS WHERE TXT = 'cambiado ' || N", -1, &st, nullptr);
            const bool todas = st && sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int(st, 0) == kFilas;
            sqlite3_finalize(st);
            sqlite3_close(base);
            ::_exit(todas ? 0 : 8);
        }
        ::close(listo[1]);
        ::close(orden[0]);
        m_orden = orden[1];
        m_listo = listo[0];
        const std::string nombre = leerNombre();
        if (!nombre.empty()) m_presencia = carpeta + "/_Usuarios/" + nombre;
    }
    ~OtroPuesto() { matar(); }

    // The presence file it holds; empty when it never got to its change
    // (or, waiting to begin it, never registered).
    const std::string& presencia() const { return m_presencia; }
    // Begins its change (when it waits for this): true once it is made.
    bool empezar() { return ::write(m_orden, "e", 1) == 1 && !leerNombre().empty(); }
    // Commits; its exit status (0: every row committed).
    int confirmar()
    {
        if (::write(m_orden, "c", 1) != 1) return -1;
        return esperar();
    }
    // Killed in the middle of its transaction, as a crash.
    void matar()
    {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGKILL);
        esperar();
    }

private:
    std::string leerNombre()
    {
        char buf[64] = {};
        const ssize_t n = m_pid > 0 ? ::read(m_listo, buf, sizeof buf - 1) : -1;
        return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
    }
    int esperar()
    {
        int estado = 0;
        ::waitpid(m_pid, &estado, 0);
        m_pid = -1;
        ::close(m_orden);
        ::close(m_listo);
        return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    }

    pid_t m_pid = -1;
    int m_orden = -1;
    int m_listo = -1;
    std::string m_presencia;
};

class CambioDeOtroPuesto : public ::testing::Test {
protected:
    CambioDeOtroPuesto()
        : m_datos("KOVEL_DATA_DIR", m_carpeta.path()), m_programa("KOVEL_INSTALL_DIR", std::string(KOVEL_BUILD_DATA_DIR)),
          m_registro("KOVEL_RUNS_DIR", m_equipo / "registro")
    {
    }
    ~CambioDeOtroPuesto() override
    {
        KOVEL_MAIN::FinalizarAplicacion();
        KOVEL_MAIN::InstalarVentanaPrincipal(nullptr);
    }

    // A first start makes the work folder (and installs what the database
    // layer asks), which then becomes a network installation's shared
    // folder; then the table the other workstation changes.
    void Preparar(const char* idioma, bool red = true)
    {
        m_carpeta.write("KOVEL09.INI", std::string("[Opciones]\r\nIdioma=") + idioma + "\r\n");
        ASSERT_TRUE(KOVEL_MAIN::Main("")) << (m_cajas.boxes().empty() ? "" : m_cajas.boxes().front().text);
        KOVEL_MAIN::FinalizarAplicacion();
        const std::string ini = m_carpeta / "KOVEL09.INI";
        std::string error;
        if (red) {
            ASSERT_TRUE(ZEG_FINI::booEscribirINI(ini, "Instalacion", "TipoInstalacion", "RED", error)) << error;
            ASSERT_TRUE(ZEG_FINI::booEscribirINI(ini, "Instalacion", "CarpetaRed", m_carpeta.path(), error)) << error;
        }
        m_bd = m_carpeta / "DEDIVE09.MDB";
        t::run(*t::openOrFail(m_bd), "CREATE TABLE CAMBIOS (N INTEGER PRIMARY KEY, TXT TEXT);"
                                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                                     "INSERT INTO CAMBIOS SELECT i, printf('%0200d', i) FROM n;");
        m_cajas.clear();
    }

    long sinCambiar()
    {
        auto base = t::openOrFail(m_bd, false, true);
        return t::scalar(*base, "SELECT COUNT(*) FROM CAMBIOS WHERE TXT = printf('%0200d', N)").toLong().value_or(-1);
    }

    // Every open mode and the real start meet the journal and leave it:
    // each refusal names the presence file, the real start's in one box.
    void NadieLoDeshace(const std::string& presencia, bool vasco, const std::string& foto = {},
                        kovel::MsgButtons botones = kovel::MsgButtons::YesNo)
    {
        const std::string texto = "Another workstation may be in the middle of a change of '" + m_bd +
                                  "': it is left as it is while the presence file '" + presencia + "' is there.";
        const struct {
            const char* nombre;
            bool exclusiva, soloLectura, adjunta;
        } modos[] = {{"shared read-only", false, true, false},
                     {"shared, written", false, false, false},
                     {"exclusive", true, false, false},
                     {"attached", false, true, true}};
        for (const auto& m : modos) {
            SCOPED_TRACE(m.nombre);
            db::DbError err;
            bool abierta = false;
            if (m.adjunta) {
                auto otra = t::makeDatabase(m_carpeta / "OTRA.MDB");
                abierta = otra->attachReadOnly(m_bd, "ANTERIOR", err);
                otra->close();
                fs::remove(m_carpeta / "OTRA.MDB");
            } else {
                abierta = db::Database::open(m_bd, m.exclusiva, m.soloLectura, err) != nullptr;
            }
            EXPECT_FALSE(abierta);
            EXPECT_EQ(err.number, 3045);
            EXPECT_EQ(err.description.rfind(texto, 0), 0u) << err.description;
            EXPECT_TRUE(t::hasHotJournal(m_bd));
        }
        m_cajas.clear();
        EXPECT_FALSE(KOVEL_MAIN::Main(""));
        KOVEL_MAIN::FinalizarAplicacion();
        int conNombre = 0;
        for (const auto& caja : m_cajas.boxes()) {
            const std::string visto = kovel::runTimeTextForUser(caja.text, vasco);
            if (visto.find(presencia) == std::string::npos) continue;
            ++conNombre;
            if (!foto.empty()) EXPECT_TRUE(t::saveMessageBoxPicture(caja, vasco ? "E" : "C", foto));
            EXPECT_NE(visto.find(vasco ? "presentzia-fitxategia" : "archivo de presencia"), std::string::npos) << visto;
            EXPECT_EQ(caja.buttons, botones) << visto;
        }
        EXPECT_EQ(conNombre, 1) << "one box names the presence file";
        EXPECT_TRUE(t::hasHotJournal(m_bd));
    }

    // The boxes that name `presencia`, in the user's words.
    int cajasQueNombran(const std::string& presencia, bool vasco)
    {
        int n = 0;
        for (const auto& caja : m_cajas.boxes())
            if (kovel::runTimeTextForUser(caja.text, vasco).find(presencia) != std::string::npos) ++n;
        return n;
    }
    void Vaciar()
    {
        fs::remove_all(m_carpeta.path());
        fs::create_directories(m_carpeta.path());
    }

    t::ScratchFolder m_carpeta;
    t::ScratchFolder m_equipo;   // this machine's own disk
    t::ScopedEnv m_datos;
    t::ScopedEnv m_programa;
    t::ScopedEnv m_registro;
    t::RecordingMessageBoxes m_cajas;
    std::string m_bd;
};

TEST_F(CambioDeOtroPuesto, ItsJournalIsLeftToItWhileItWritesAndToTheUserOnceItIsGone)
{
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        const bool vasco = std::string(idioma) == "E";
        Preparar(idioma);
        {
            OtroPuesto otro(m_carpeta.path(), m_bd);
            ASSERT_FALSE(otro.presencia().empty()) << "the other workstation never got to its change";
            ASSERT_TRUE(t::hasHotJournal(m_bd));
            // Seen running (its flock held): nothing offered to remove.
            NadieLoDeshace(otro.presencia(), vasco, std::string("puesto_en_marcha_") + (vasco ? "E" : "C"),
                           kovel::MsgButtons::OK);
            EXPECT_EQ(otro.confirmar(), 0) << "the other workstation's change was not committed whole";
        }
        EXPECT_EQ(sinCambiar(), 0);
        t::run(*t::openOrFail(m_bd), "UPDATE CAMBIOS SET TXT = printf('%0200d', N)");

        // Killed in the middle: its presence file stays, and so does its
        // change, for the user to judge.
        std::string presencia;
        {
            OtroPuesto otro(m_carpeta.path(), m_bd);
            presencia = otro.presencia();
            ASSERT_FALSE(presencia.empty());
            otro.matar();
        }
        ASSERT_TRUE(fs::exists(presencia));
        NadieLoDeshace(presencia, vasco, std::string("cambio_de_otro_puesto_") + idioma);

        // The user confirms in that box that no other workstation runs the
        // program: the file goes, the change is undone and the start goes
        // on, with that one box.
        m_cajas.clear();
        m_cajas.answer(kovel::MsgAnswer::Yes);
        EXPECT_TRUE(KOVEL_MAIN::Main("")) << (m_cajas.boxes().empty() ? "" : m_cajas.boxes().back().text);
        KOVEL_MAIN::FinalizarAplicacion();
        EXPECT_EQ(m_cajas.boxes().size(), 1u);
        EXPECT_EQ(cajasQueNombran(presencia, vasco), 1);
        ASSERT_FALSE(m_cajas.boxes().empty());
        EXPECT_EQ(m_cajas.boxes().front().buttons, kovel::MsgButtons::YesNo);
        EXPECT_EQ(m_cajas.boxes().front().defaultButton, kovel::MsgDefault::Second);
        EXPECT_FALSE(fs::exists(presencia));
        EXPECT_FALSE(t::hasHotJournal(m_bd));
        EXPECT_EQ(sinCambiar(), kFilas);

        // Killed again; the leftover removed by hand and the lock file
        // free: undone as ever.
        {
            OtroPuesto otro(m_carpeta.path(), m_bd);
            ASSERT_EQ(otro.presencia(), presencia);
            otro.matar();
        }
        fs::remove(presencia);
        m_cajas.clear();
        EXPECT_TRUE(KOVEL_MAIN::Main("")) << (m_cajas.boxes().empty() ? "" : m_cajas.boxes().front().text);
        KOVEL_MAIN::FinalizarAplicacion();
        EXPECT_FALSE(t::hasHotJournal(m_bd));
        EXPECT_EQ(sinCambiar(), kFilas);
        fs::remove_all(m_carpeta.path());
        fs::create_directories(m_carpeta.path());
    }
}

// This machine dies (here: the copy is killed) while the program runs with
// a save cut short, in a network installation: its presence file stays on
// the share. Its next start knows the file for its own, undoes the change
// with one box at most, goes on, and takes that presence file back.
TEST_F(CambioDeOtroPuesto, ThisMachinesOwnCrashIsUndoneAtItsNextStartWhichGoesOn)
{
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        Preparar(idioma);
        std::string presencia;
        {
            ComoCorre esta;
            esta.equipo = nullptr;
            OtroPuesto propio(m_carpeta.path(), m_bd, esta);
            presencia = propio.presencia();
            ASSERT_FALSE(presencia.empty());
            propio.matar();
        }
        ASSERT_TRUE(fs::exists(presencia));
        ASSERT_TRUE(t::hasHotJournal(m_bd));
        m_cajas.clear();
        EXPECT_TRUE(KOVEL_MAIN::Main("")) << (m_cajas.boxes().empty() ? "" : m_cajas.boxes().front().text);
        EXPECT_LE(m_cajas.boxes().size(), 1u) << m_cajas.boxes().front().text;
        EXPECT_FALSE(t::hasHotJournal(m_bd));
        EXPECT_EQ(sinCambiar(), kFilas);
        ASSERT_TRUE(KOVEL_MAIN::objGestorRed);
        EXPECT_EQ(KOVEL_MAIN::objGestorRed->strUsuario(), fs::path(presencia).filename().string());
        KOVEL_MAIN::FinalizarAplicacion();
        EXPECT_FALSE(fs::exists(presencia)) << "its own file stays after it ended";
        Vaciar();
    }
}

// Two machines on one folder whose locks neither sees (the other's
// presence-file lock let go, its change written with no lock at all), in a
// network installation and in a local one whose data folder the other
// machine reaches: this one's start registers beside the other's name,
// never under it, and leaves it when it ends; its next start, while the
// other is in the middle of its change, plays nothing back and is refused
// in one box; the other's commit is whole.
TEST_F(CambioDeOtroPuesto, AnotherMachineWhoseLocksAreNotSeenKeepsItsNameAndItsChange)
{
    for (const bool red : {true, false}) {
        SCOPED_TRACE(red ? "network installation" : "local installation");
        Preparar("C", red);
        t::ScopedEnv estaMaquina("KOVEL_MACHINE_ID", "puesto-b");
        ComoCorre como;
        como.equipo = "puesto-a";
        como.cerrojoNoVisto = true;
        como.esperaParaEmpezar = true;
        OtroPuesto a(m_carpeta.path(), m_bd, como);
        ASSERT_FALSE(a.presencia().empty());

        EXPECT_TRUE(KOVEL_MAIN::Main("")) << (m_cajas.boxes().empty() ? "" : m_cajas.boxes().front().text);
        ASSERT_TRUE(KOVEL_MAIN::objGestorRed);
        EXPECT_NE(KOVEL_MAIN::objGestorRed->strUsuario(), fs::path(a.presencia()).filename().string())
            << "registered under the name the other machine holds";
        KOVEL_MAIN::FinalizarAplicacion();
        EXPECT_TRUE(fs::exists(a.presencia())) << "the other machine's presence file was removed";

        ASSERT_TRUE(a.empezar());
        ASSERT_TRUE(t::hasHotJournal(m_bd));
        m_cajas.clear();
        EXPECT_FALSE(KOVEL_MAIN::Main(""));
        KOVEL_MAIN::FinalizarAplicacion();
        EXPECT_EQ(cajasQueNombran(a.presencia(), false), 1);
        EXPECT_TRUE(t::hasHotJournal(m_bd)) << "the other machine's live change was played back";
        EXPECT_EQ(a.confirmar(), 0) << "the other machine's change was not committed whole";
        EXPECT_EQ(sinCambiar(), 0);
        Vaciar();
    }
}


// A change cut short whose journal is not the work database's own: the
// user set the damaged file aside by hand and put an older copy of it in
// its place. The start leaves the copy as it was, sets the journal aside
// unplayed under a name that says so, says so in its one box and goes on;
// the next start goes on with the copy and no box.
TEST_F(CambioDeOtroPuesto, AnOlderCopyWithAnotherFilesJournalIsLeftWholeAndToldOnce)
{
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        const bool vasco = std::string(idioma) == "E";
        m_carpeta.write("KOVEL09.INI", std::string("[Opciones]\r\nIdioma=") + idioma + "\r\n");
        ASSERT_TRUE(KOVEL_MAIN::Main(""));
        KOVEL_MAIN::FinalizarAplicacion();
        m_bd = m_carpeta / "DEDIVE09.MDB";
        const std::string antigua = m_carpeta / "ANTIGUA.MDB";
        fs::copy_file(m_bd, antigua);
        t::run(*t::openOrFail(m_bd), "CREATE TABLE CAMBIOS (N INTEGER PRIMARY KEY, TXT TEXT);"
                                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                                     "INSERT INTO CAMBIOS SELECT i, printf('%0200d', i) FROM n;");
        ASSERT_TRUE(t::leaveCutShortChange(m_bd, "UPDATE CAMBIOS SET TXT = 'cambiado' WHERE N % 50 = 0"));
        fs::rename(m_bd, m_carpeta / "DEDIVE09.MDB.DAÑADA");
        fs::copy_file(antigua, m_bd);
        const std::string copia = t::readFile(m_bd);
        const std::string diario = t::readFile(m_bd + "-journal");
        m_cajas.clear();

        EXPECT_TRUE(KOVEL_MAIN::Main(""));
        KOVEL_MAIN::FinalizarAplicacion();
        EXPECT_EQ(m_cajas.boxes().size(), 1u) << "the set-aside journal's box is the start's only one";
        EXPECT_EQ(t::readFile(m_bd), copia) << "the older copy was changed";
        EXPECT_FALSE(fs::exists(m_bd + "-journal"));
        EXPECT_EQ(t::readFile(m_bd + "-journal.NO_CORRESPONDE"), diario);
        int conNombre = 0;
        for (const auto& caja : m_cajas.boxes()) {
            const std::string visto = kovel::runTimeTextForUser(caja.text, vasco);
            if (visto.find(m_bd + "-journal.NO_CORRESPONDE") == std::string::npos) continue;
            ++conNombre;
            EXPECT_NE(visto.find(vasco ? "segurtasun kopia" : "copia de seguridad"), std::string::npos) << visto;
            EXPECT_TRUE(t::saveMessageBoxPicture(caja, idioma, std::string("cambio_que_no_corresponde_") + idioma));
        }
        EXPECT_EQ(conNombre, 1) << "one box names the journal set aside";

        m_cajas.clear();
        EXPECT_TRUE(KOVEL_MAIN::Main("")) << (m_cajas.boxes().empty() ? "" : m_cajas.boxes().front().text);
        KOVEL_MAIN::FinalizarAplicacion();
        EXPECT_TRUE(m_cajas.boxes().empty()) << m_cajas.boxes().front().text;
        fs::remove_all(m_carpeta.path());
        fs::create_directories(m_carpeta.path());
    }
}

// What a person, another account or an earlier build left in the office's
// shared folder under the name an earlier undo used for its copy of the
// work database: an older copy (at 0644 or 0600, with or without a garbage
// copy of a journal), a link to a user's private copy, a folder. A start,
// with a change cut short to undo or without, never puts it over the work
// database, never follows or opens it, shows no box, and leaves it as it
// was; the work database is whole and the user's.
TEST_F(CambioDeOtroPuesto, AFileBesideTheWorkDatabaseUnderAnEarlierUndosNameIsNeverPutOverIt)
{
    enum Forma { Copia, CopiaPrivada, ConDiarioBasura, Enlace, Carpeta };
    const struct {
        const char* nombre;
        Forma forma;
    } formas[] = {{"an older copy", Copia},
                  {"an older copy at 0600", CopiaPrivada},
                  {"an older copy with a garbage journal copy", ConDiarioBasura},
                  {"a link to a private copy", Enlace},
                  {"a folder", Carpeta}};
    for (bool cortado : {false, true}) {
        for (const auto& f : formas) {
            SCOPED_TRACE(std::string(f.nombre) + (cortado ? ", a change cut short" : ""));
            m_carpeta.write("KOVEL09.INI", "[Opciones]\r\nIdioma=C\r\n");
            ASSERT_TRUE(KOVEL_MAIN::Main(""));
            KOVEL_MAIN::FinalizarAplicacion();
            const std::string vieja = t::readFile(m_carpeta / "DEDIVE09.MDB");
            Preparar("C");
            if (cortado) ASSERT_TRUE(t::leaveCutShortChange(m_bd, "UPDATE CAMBIOS SET TXT = 'cambiado ' || N"));
            const std::string extraña = m_bd + ".ANTES_DE_DESHACER";
            const std::string privada = m_carpeta / "privada/DEDIVE09.MDB";
            switch (f.forma) {
            case Copia:
            case CopiaPrivada:
            case ConDiarioBasura:
                t::writeFile(extraña, vieja);
                ::chmod(extraña.c_str(), f.forma == CopiaPrivada ? 0600 : 0644);
                if (f.forma == ConDiarioBasura) t::writeFile(m_bd + "-journal.ANTES_DE_DESHACER", "basura");
                break;
            case Enlace:
                fs::create_directories(m_carpeta / "privada");
                t::writeFile(privada, vieja);
                fs::create_symlink(privada, extraña);
                break;
            case Carpeta:
                fs::create_directory(extraña);
                break;
            }
            m_cajas.clear();
            EXPECT_TRUE(KOVEL_MAIN::Main("")) << (m_cajas.boxes().empty() ? "" : m_cajas.boxes().front().text);
            KOVEL_MAIN::FinalizarAplicacion();
            EXPECT_TRUE(m_cajas.boxes().empty()) << m_cajas.boxes().front().text;
            EXPECT_EQ(sinCambiar(), kFilas);
            EXPECT_FALSE(fs::is_symlink(m_bd));
            EXPECT_FALSE(t::hasHotJournal(m_bd));
            switch (f.forma) {
            case Copia:
            case CopiaPrivada:
            case ConDiarioBasura:
                EXPECT_EQ(t::readFile(extraña), vieja);
                if (f.forma == ConDiarioBasura) EXPECT_EQ(t::readFile(m_bd + "-journal.ANTES_DE_DESHACER"), "basura");
                break;
            case Enlace:
                EXPECT_EQ(fs::read_symlink(extraña), privada);
                EXPECT_EQ(t::readFile(privada), vieja);
                break;
            case Carpeta:
                EXPECT_TRUE(fs::is_directory(extraña));
                break;
            }
            fs::remove_all(m_carpeta.path());
            fs::create_directories(m_carpeta.path());
        }
    }
}

// Two copies of the program on one data folder of a local installation: one
// is killed in the middle of a save while the other stays open and idle (its
// presence file held, the work database open). The killed one's next start
// goes ahead at once, with no box, the change undone; the idle copy reads
// the rows as before too.
TEST_F(CambioDeOtroPuesto, AnIdleSecondCopyDoesNotHoldTheUndoOfALocalInstallationBack)
{
    m_carpeta.write("KOVEL09.INI", "[Opciones]\r\nIdioma=C\r\n");
    ASSERT_TRUE(KOVEL_MAIN::Main(""));
    KOVEL_MAIN::FinalizarAplicacion();
    m_bd = m_carpeta / "DEDIVE09.MDB";
    t::run(*t::openOrFail(m_bd), "CREATE TABLE CAMBIOS (N INTEGER PRIMARY KEY, TXT TEXT);"
                                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                                 "INSERT INTO CAMBIOS SELECT i, printf('%0200d', i) FROM n;");
    int listo[2], fin[2];
    ASSERT_EQ(::pipe(listo), 0);
    ASSERT_EQ(::pipe(fin), 0);
    const pid_t otra = ::fork();
    if (otra == 0) {
        clsGestorRed red(m_carpeta.path());
        std::string usuarios = m_carpeta / "_Usuarios";
        if (!red.booInicializar(usuarios)) ::_exit(2);
        db::DbError err;
        auto base = db::Database::open(m_bd, false, false, err);
        if (!base) ::_exit(3);
        char c = 0;
        if (::write(listo[1], "x", 1) != 1 || ::read(fin[0], &c, 1) != 1) ::_exit(4);
        ::_exit(t::scalar(*base, "SELECT COUNT(*) FROM CAMBIOS WHERE TXT = printf('%0200d', N)").toText() == "3000"
                    ? 0
                    : 5);
    }
    // Whatever the test meets, the idle copy does not outlive it.
    struct Fin {
        pid_t pid;
        ~Fin()
        {
            if (pid <= 0) return;
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    } alFinal{otra};
    char c = 0;
    ASSERT_EQ(::read(listo[0], &c, 1), 1);
    ASSERT_TRUE(t::leaveCutShortChange(m_bd, "UPDATE CAMBIOS SET TXT = 'cambiado ' || N"));
    m_cajas.clear();
    const auto antes = std::chrono::steady_clock::now();
    EXPECT_TRUE(KOVEL_MAIN::Main("")) << (m_cajas.boxes().empty() ? "" : m_cajas.boxes().front().text);
    EXPECT_LT(std::chrono::steady_clock::now() - antes, std::chrono::seconds(4));
    KOVEL_MAIN::FinalizarAplicacion();
    EXPECT_TRUE(m_cajas.boxes().empty()) << m_cajas.boxes().front().text;
    EXPECT_FALSE(t::hasHotJournal(m_bd));
    EXPECT_EQ(sinCambiar(), kFilas);
    EXPECT_EQ(::write(fin[1], "x", 1), 1);
    int estado = 0;
    ASSERT_EQ(::waitpid(otra, &estado, 0), otra);
    alFinal.pid = -1;
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "the idle copy ended with " << estado;
    for (int fd : {listo[0], listo[1], fin[0], fin[1]}) ::close(fd);
}

// A copy of the program that registers as `equipo` (nullptr: this machine)
// and dies at once, leaving its presence file and its machine's record of
// it: the path of that file.
std::string RegistradoYMuerto(const std::string& carpeta, const char* equipo)
{
    int tubo[2];
    if (::pipe(tubo) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(tubo[0]);
        if (equipo) ::setenv("KOVEL_MACHINE_ID", equipo, 1);
        auto* red = new clsGestorRed(carpeta);   // never released: the crash
        std::string usuarios = carpeta + "/_Usuarios";
        if (!red->booInicializar(usuarios)) ::_exit(2);
        const std::string ruta = usuarios + "/" + red->strUsuario();
        if (::write(tubo[1], ruta.c_str(), ruta.size()) != static_cast<ssize_t>(ruta.size())) ::_exit(3);
        ::_exit(0);
    }
    ::close(tubo[1]);
    char buf[4096] = {};
    const ssize_t n = ::read(tubo[0], buf, sizeof buf - 1);
    ::close(tubo[0]);
    ::waitpid(pid, nullptr, 0);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

// What a box handler does at the removal question: the presence file taken
// by its workstation while the box stood, then Yes.
class TomadoMientrasPregunta : public kovel::MessageBoxHandler {
public:
    explicit TomadoMientrasPregunta(std::string ruta) : m_ruta(std::move(ruta)) {}
    ~TomadoMientrasPregunta() override
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    kovel::MsgAnswer show(const kovel::MessageRequest& caja) override
    {
        cajas.push_back(caja);
        if (caja.buttons != kovel::MsgButtons::YesNo) return kovel::MsgAnswer::OK;
        m_fd = ::open(m_ruta.c_str(), O_RDWR | O_CLOEXEC);
        if (m_fd >= 0) tomado = ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
        return kovel::MsgAnswer::Yes;
    }
    std::vector<kovel::MessageRequest> cajas;
    bool tomado = false;

private:
    std::string m_ruta;
    int m_fd = -1;
};

constexpr const char* kEnMarcha = "Another workstation is running the program and may be in the middle of a change of '";

// Workstation b runs on this machine (registered under a record that is
// not this run's, idle) while this copy's own save was cut short. With b's
// byte-range lock seen, the engine sees b's locks too: the change is
// undone with no box, b's file is neither offered nor touched, and this
// copy registers under another name. With only b's flock seen, the one box
// says a workstation runs and offers nothing to remove; nothing is played
// back or removed.
TEST_F(CambioDeOtroPuesto, ALiveWorkstationIsNeverOfferedForRemoval)
{
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        const bool vasco = std::string(idioma) == "E";
        for (const bool rangos : {true, false}) {
            SCOPED_TRACE(rangos ? "its byte-range lock seen" : "only its flock seen");
            Preparar(idioma);
            ComoCorre como;
            como.rangosVistos = rangos;
            como.esperaParaEmpezar = true;
            OtroPuesto b(m_carpeta.path(), m_bd, como);
            ASSERT_FALSE(b.presencia().empty());
            ASSERT_TRUE(t::leaveCutShortChange(m_bd, "UPDATE CAMBIOS SET TXT = 'cambiado ' || N"));
            m_cajas.clear();
            m_cajas.answer(kovel::MsgAnswer::Yes);   // what a Yes would do, were one offered
            const bool empezo = KOVEL_MAIN::Main("");
            if (rangos) {
                EXPECT_TRUE(empezo) << (m_cajas.boxes().empty() ? "" : m_cajas.boxes().front().text);
                EXPECT_TRUE(m_cajas.boxes().empty()) << m_cajas.boxes().front().text;
                ASSERT_TRUE(KOVEL_MAIN::objGestorRed);
                EXPECT_NE(KOVEL_MAIN::objGestorRed->strUsuario(), fs::path(b.presencia()).filename().string());
                KOVEL_MAIN::FinalizarAplicacion();
                EXPECT_FALSE(t::hasHotJournal(m_bd));
                EXPECT_EQ(sinCambiar(), kFilas);
            } else {
                EXPECT_FALSE(empezo);
                KOVEL_MAIN::FinalizarAplicacion();
                EXPECT_EQ(cajasQueNombran(b.presencia(), vasco), 1);
                for (const auto& caja : m_cajas.boxes()) {
                    if (caja.text.find(b.presencia()) == std::string::npos) continue;
                    EXPECT_EQ(caja.buttons, kovel::MsgButtons::OK);
                    EXPECT_EQ(caja.text.rfind(kEnMarcha, 0), 0u) << caja.text;
                    const std::string visto = kovel::runTimeTextForUser(caja.text, vasco);
                    EXPECT_NE(visto.find(vasco ? "programa erabiltzen ari da" : "está usando el programa"),
                              std::string::npos)
                        << visto;
                }
                EXPECT_TRUE(t::hasHotJournal(m_bd));
            }
            EXPECT_TRUE(fs::exists(b.presencia())) << "the live workstation's presence file was removed";
            b.matar();
            Vaciar();
        }
    }
}

// The removal is offered for a file no lock holds; when its workstation
// takes it while the box stands, Yes removes nothing and plays nothing
// back, and the box that follows says a workstation runs.
TEST_F(CambioDeOtroPuesto, YesRemovesThePresenceFileOnlyWhileItIsStillUnheld)
{
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        Preparar(idioma);
        std::string presencia;
        {
            OtroPuesto otro(m_carpeta.path(), m_bd);
            presencia = otro.presencia();
            ASSERT_FALSE(presencia.empty());
            otro.matar();
        }
        auto manejador = std::make_shared<TomadoMientrasPregunta>(presencia);
        auto anterior = kovel::installMessageBoxHandler(manejador);
        const bool empezo = KOVEL_MAIN::Main("");
        KOVEL_MAIN::FinalizarAplicacion();
        kovel::installMessageBoxHandler(anterior);
        EXPECT_FALSE(empezo);
        ASSERT_TRUE(manejador->tomado);
        ASSERT_GE(manejador->cajas.size(), 2u);
        EXPECT_EQ(manejador->cajas[0].buttons, kovel::MsgButtons::YesNo);
        EXPECT_EQ(manejador->cajas[1].buttons, kovel::MsgButtons::OK);
        EXPECT_EQ(manejador->cajas[1].text.rfind(kEnMarcha, 0), 0u) << manejador->cajas[1].text;
        EXPECT_NE(manejador->cajas[1].text.find(presencia), std::string::npos);
        EXPECT_TRUE(fs::exists(presencia)) << "a presence file held was removed";
        EXPECT_TRUE(t::hasHotJournal(m_bd)) << "the change was played back";
        Vaciar();
    }
}

// A change of the locks database cut short: this machine's own run left it
// (its presence file named by this machine's record), so it is undone and
// the start goes on with no box; another workstation's file beside it
// brings the question that names that file, never the locked-out box: No
// ends the start with the change kept, Yes removes the file, undoes the
// change and the start goes on.
TEST_F(CambioDeOtroPuesto, ALocksDatabaseChangeCutShortIsUndoneWhenOursAndAskedAboutOtherwise)
{
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        const bool vasco = std::string(idioma) == "E";
        for (const char* equipo : {static_cast<const char*>(nullptr), "otro-puesto"}) {
            SCOPED_TRACE(equipo ? "another workstation's presence file" : "this machine's own crash");
            Preparar(idioma);
            const std::string red = m_carpeta / "KOVELN09.MDB";
            ASSERT_TRUE(fs::exists(red));
            t::run(*t::openOrFail(red), "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                                        "INSERT INTO BLOQUEOS (OBJETO, VALOR, USUARIO) "
                                        "SELECT 'PRUEBA', printf('%0200d', i), 'Usuario_0099.TXT' FROM n;");
            const auto sinCambiarRed = [&]() -> long {
                auto base = t::openOrFail(red, false, true);
                if (!base) return -1;
                return t::scalar(*base, "SELECT COUNT(*) FROM BLOQUEOS WHERE USUARIO = 'Usuario_0099.TXT'")
                    .toLong()
                    .value_or(-1);
            };
            const std::string presencia = RegistradoYMuerto(m_carpeta.path(), equipo);
            ASSERT_FALSE(presencia.empty());
            ASSERT_TRUE(t::leaveCutShortChange(red, "UPDATE BLOQUEOS SET USUARIO = 'X'"));
            m_cajas.clear();
            const bool empezo = KOVEL_MAIN::Main("");
            KOVEL_MAIN::FinalizarAplicacion();
            for (const auto& caja : m_cajas.boxes())
                EXPECT_EQ(caja.text.find("bloqueado por otro usuario"), std::string::npos) << caja.text;
            if (!equipo) {
                EXPECT_TRUE(empezo) << (m_cajas.boxes().empty() ? "" : m_cajas.boxes().front().text);
                EXPECT_TRUE(m_cajas.boxes().empty()) << m_cajas.boxes().front().text;
                EXPECT_FALSE(t::hasHotJournal(red));
                EXPECT_EQ(sinCambiarRed(), 3000);
                Vaciar();
                continue;
            }
            EXPECT_FALSE(empezo);
            EXPECT_EQ(cajasQueNombran(presencia, vasco), 1);
            bool pregunta = false;
            for (const auto& caja : m_cajas.boxes())
                if (caja.text.find(presencia) != std::string::npos) {
                    pregunta = caja.buttons == kovel::MsgButtons::YesNo && caja.text.find(red) != std::string::npos;
                    const std::string visto = kovel::runTimeTextForUser(caja.text, vasco);
                    EXPECT_NE(visto.find(vasco ? "Ezabatu nahi duzu?" : "¿Desea borrarlo?"), std::string::npos) << visto;
                }
            EXPECT_TRUE(pregunta) << "the question names the locks database and offers the removal";
            EXPECT_TRUE(t::hasHotJournal(red));
            EXPECT_TRUE(fs::exists(presencia));

            m_cajas.clear();
            m_cajas.answer(kovel::MsgAnswer::Yes);
            EXPECT_TRUE(KOVEL_MAIN::Main("")) << (m_cajas.boxes().empty() ? "" : m_cajas.boxes().back().text);
            KOVEL_MAIN::FinalizarAplicacion();
            EXPECT_EQ(m_cajas.boxes().size(), 1u);
            EXPECT_FALSE(fs::exists(presencia));
            EXPECT_FALSE(t::hasHotJournal(red));
            EXPECT_EQ(sinCambiarRed(), 3000);
            Vaciar();
        }
    }
}

} // namespace

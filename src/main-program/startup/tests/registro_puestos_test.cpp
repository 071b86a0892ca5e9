// This machine's record of its runs: which presence file is its own once
// the share is mounted again on a file system that numbers its inodes anew
// at each mount; an entry that a full or read-only disk does not take, told
// once; and cloned machines with one machine id and one record, told apart
// by their host names. The file-system cases run in a child process with a
// mount namespace of its own (bindfs over a scratch folder, as a share
// seen through FUSE), the clones in children with a host name of their own
// (a UTS namespace): both need the superuser, and skip otherwise.
#include "main-program/startup/gestor_red.h"
#include "main-program/startup/registro_puestos.h"

#include "platform/machine.h"
#include "platform/run_time_texts.h"
#include "platform/testing/full_disk.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <linux/magic.h>
#include <sched.h>
#include <sstream>
#include <sys/mount.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
namespace t = kovel::testing;
using registro_puestos::Identidad;

// Runs `tarea` in a child process; what it returned (empty: all went
// well), or why the child did not say.
std::string enHijo(const std::function<std::string()>& tarea)
{
    int tubo[2];
    if (::pipe(tubo) != 0) return "no pipe";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(tubo[0]);
        const std::string r = tarea();
        const std::string dicho = "=" + r;
        [[maybe_unused]] const ssize_t n = ::write(tubo[1], dicho.data(), dicho.size());
        ::_exit(0);
    }
    ::close(tubo[1]);
    std::string dicho;
    char buf[4096];
    for (ssize_t n; (n = ::read(tubo[0], buf, sizeof buf)) > 0;) dicho.append(buf, static_cast<std::size_t>(n));
    ::close(tubo[0]);
    ::waitpid(pid, nullptr, 0);
    return dicho.empty() ? "the child ended without an answer" : dicho.substr(1);
}

bool hayBindfs()
{
    return ::access("/usr/bin/bindfs", X_OK) == 0;
}

// In a child already in its own mount namespace: `origen` seen on
// `destino` through bindfs, run in the foreground as a child of this one;
// its pid, or -1. With `cerrojos` the mount passes every lock on to the
// folder underneath (so that two such mounts see each other's), else none.
pid_t montarBindfs(const std::string& origen, const std::string& destino, bool cerrojos = true)
{
    fs::create_directories(destino);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (cerrojos)
            ::execl("/usr/bin/bindfs", "bindfs", "-f", "--multithreaded", "--enable-lock-forwarding", origen.c_str(),
                    destino.c_str(), static_cast<char*>(nullptr));
        else
            ::execl("/usr/bin/bindfs", "bindfs", "-f", origen.c_str(), destino.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Until the mount is there, or the daemon ended.
    for (;;) {
        struct statfs sf {};
        if (::statfs(destino.c_str(), &sf) == 0 && sf.f_type == FUSE_SUPER_MAGIC) return pid;
        if (::waitpid(pid, nullptr, WNOHANG) == pid) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void desmontar(const std::string& destino, pid_t daemon)
{
    ::umount2(destino.c_str(), MNT_DETACH);
    if (daemon > 0) {
        ::kill(daemon, SIGTERM);
        ::waitpid(daemon, nullptr, 0);
    }
}

// The one entry file of the record folder `registro`.
std::string entradaDe(const std::string& registro)
{
    for (const auto& e : fs::directory_iterator(registro)) return e.path().string();
    return {};
}

// A run that registers on `usuarios` and dies there: its presence file and
// its entry stay.
std::string registrarYMorir(const std::string& ini, const std::string& usuarios)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        auto* red = new clsGestorRed(ini);   // never released: the crash
        std::string carpeta = usuarios;
        ::_exit(red->booInicializar(carpeta) && red->strUsuario() == "Usuario_0001.TXT" ? 0 : 1);
    }
    int estado = 0;
    ::waitpid(pid, &estado, 0);
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0 ? "" : "the crashed run did not register as Usuario_0001";
}

TEST(RegistroPuestos, AFileIsTheOneRecordedByItsTimeAndWhereInodesHoldByItsInode)
{
    const Identidad anotada{10, 15, 1700000000, 123456789, true};
    // An entry an earlier build wrote recorded no device.
    const Identidad sinDispositivo{0, 15, 1700000000, 123456789, true};
    const struct {
        const char* caso;
        Identidad anotada;
        Identidad presente;
        bool misma;
    } casos[] = {
        {"the very file", anotada, {10, 15, 1700000000, 123456789, true}, true},
        {"another file of the same mount", anotada, {10, 16, 1700000000, 123456789, true}, false},
        {"another time", anotada, {10, 15, 1700000001, 123456789, true}, false},
        {"the disk mounted anew on another device", anotada, {11, 99, 1700000000, 123456789, true}, true},
        {"a mount that renumbers its inodes, same device", anotada, {10, 3, 1700000000, 123456789, false}, true},
        {"a mount that renumbers its inodes, another time", anotada, {10, 3, 1700000000, 0, false}, false},
        {"no device recorded, the same inode", sinDispositivo, {12, 15, 1700000000, 123456789, true}, true},
        {"no device recorded, another inode", sinDispositivo, {12, 16, 1700000000, 123456789, true}, false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(registro_puestos::booMismaIdentidad(c.anotada, c.presente), c.misma) << c.caso;
}

// The share seen through FUSE, mounted again with its files numbered anew
// (played by the entry's inode changed under it, the device kept): the
// next start knows its own presence file, takes it back and removes it when
// it ends. On a disk whose inodes hold, the same entry names another file.
TEST(RegistroPuestos, AWorkstationKnowsItsOwnFileAfterTheShareIsMountedAgain)
{
    if (::geteuid() != 0 || !hayBindfs()) GTEST_SKIP() << "bindfs mounts are made by the superuser with bindfs";
    for (const bool fuse : {true, false}) {
        SCOPED_TRACE(fuse ? "on FUSE" : "on a local disk");
        t::ScratchFolder dir;
        const std::string r = enHijo([&]() -> std::string {
            if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                return "no mount namespace";
            fs::create_directories(dir / "real");
            fs::create_directories(dir / "ini");
            const std::string registro = dir / "registro";
            ::setenv("KOVEL_RUNS_DIR", registro.c_str(), 1);
            const pid_t daemon = fuse ? montarBindfs(dir / "real", dir / "red") : 0;
            if (daemon < 0) return "bindfs did not mount";
            const std::string carpeta = fuse ? dir / "red" : dir / "real";
            const std::string usuarios = carpeta + "/_Usuarios";
            std::string fallo = registrarYMorir(dir / "ini", usuarios);
            Identidad id;
            if (fallo.empty() && !registro_puestos::booIdentidadDe(usuarios + "/Usuario_0001.TXT", id))
                fallo = "no identity";
            if (fallo.empty() && id.inodoEstable == fuse) fallo = "the inodes' hold misjudged";
            // The mount's new numbers.
            const std::string entrada = entradaDe(registro);
            std::ifstream in(entrada);
            std::stringstream texto;
            texto << in.rdbuf();
            const std::string antes = "identidad=" + std::to_string(id.inodo) + " ";
            std::string nuevo = texto.str();
            if (fallo.empty() && nuevo.find(antes) == std::string::npos) fallo = "no identity in the entry";
            if (fallo.empty()) {
                nuevo.replace(nuevo.find(antes), antes.size(), "identidad=" + std::to_string(id.inodo + 7) + " ");
                std::ofstream(entrada, std::ios::trunc) << nuevo;
                const auto dueno = registro_puestos::QuienLoTiene(usuarios, "Usuario_0001.TXT");
                const auto esperado = fuse ? registro_puestos::Dueno::Terminado : registro_puestos::Dueno::Ajeno;
                if (dueno != esperado) fallo = "whose the file is, misjudged";
            }
            if (fallo.empty()) {
                {
                    clsGestorRed red(dir / "ini");
                    std::string u = usuarios;
                    if (!red.booInicializar(u)) fallo = "not registered";
                    const std::string esperado = fuse ? "Usuario_0001.TXT" : "Usuario_0002.TXT";
                    if (fallo.empty() && red.strUsuario() != esperado) fallo = "registered as " + red.strUsuario();
                }
                if (fallo.empty() && fs::exists(usuarios + "/Usuario_0001.TXT") == fuse)
                    fallo = fuse ? "its own file stays after it ended" : "the other file was removed";
            }
            if (fuse) desmontar(dir / "red", daemon);
            return fallo;
        });
        EXPECT_EQ(r, "");
    }
}

// A full or a read-only disk under the record folder: the workstation
// registers all the same, and one box says the record cannot be written,
// naming the folder and the system's reason in the user's language.
TEST(RegistroPuestos, ARecordThatCannotBeWrittenIsToldOnce)
{
    for (const bool soloLectura : {false, true}) {
        for (const bool vasco : {false, true}) {
            SCOPED_TRACE(std::string(soloLectura ? "read-only" : "full") + (vasco ? ", E" : ", C"));
            t::ScratchFolder dir;
            t::FullDisk disco(dir / "disco", 1 << 20);
            if (!disco.usable()) GTEST_SKIP() << t::kFullDiskSkipped;
            const std::string registro = dir / "disco/registro";
            ASSERT_EQ(::mkdir(registro.c_str(), 0700), 0);
            t::ScopedEnv env("KOVEL_RUNS_DIR", registro);
            if (soloLectura)
                ASSERT_TRUE(disco.makeReadOnly());
            else
                disco.fill(0);
            fs::create_directories(dir / "ini");
            t::RecordingMessageBoxes cajas;
            {
                clsGestorRed red(dir / "ini");
                std::string usuarios = dir / "_Usuarios";
                ASSERT_TRUE(red.booInicializar(usuarios));
                EXPECT_EQ(red.strUsuario(), "Usuario_0001.TXT");
            }
            ASSERT_EQ(cajas.boxes().size(), 1u);
            const std::string& texto = cajas.boxes()[0].text;
            EXPECT_EQ(texto.rfind("The program cannot write this machine's record of its runs in '" + registro + "' (", 0),
                      0u)
                << texto;
            const std::string visto = kovel::runTimeTextForUser(texto, vasco);
            EXPECT_NE(visto.find(vasco ? "exekuzioen erregistroa" : "registro de sus ejecuciones"), std::string::npos)
                << visto;
            EXPECT_NE(visto.find(registro), std::string::npos) << visto;
            EXPECT_NE(visto.find(vasco ? "presentzia-fitxategia" : "archivo de presencia"), std::string::npos) << visto;
            EXPECT_EQ(visto.find(soloLectura ? "Read-only" : "No space"), std::string::npos) << visto;
        }
    }
}

// Two machines cloned with one machine id and one record, told apart by
// their host names: the clone never takes the presence file the first
// machine's record names, and has a tag of its own; the first machine still
// knows its own file.
TEST(RegistroPuestos, ClonedMachinesAreToldApartByTheirHostNames)
{
    if (::geteuid() != 0) GTEST_SKIP() << "a host name of its own is given to a child by the superuser";
    t::ScratchFolder dir;
    fs::create_directories(dir / "ini");
    const std::string usuarios = dir / "_Usuarios";
    const auto comoMaquina = [&](const char* host, const std::string& registro,
                                 const std::function<std::string()>& tarea) {
        return enHijo([&]() -> std::string {
            if (::unshare(CLONE_NEWUTS) != 0 || ::sethostname(host, std::strlen(host)) != 0) return "no host name";
            ::setenv("KOVEL_MACHINE_ID", "0123456789abcdef0123456789abcdef", 1);
            ::setenv("KOVEL_RUNS_DIR", registro.c_str(), 1);
            return tarea();
        });
    };
    const std::string registroA = dir / "registro-a", registroB = dir / "registro-b";
    std::string tagA, tagB;
    ASSERT_EQ(comoMaquina("puesto-a", registroA, [&] { return registrarYMorir(dir / "ini", usuarios); }), "");
    // The clone: the first machine's disk copied whole, its record too.
    fs::copy(registroA, registroB, fs::copy_options::recursive);
    ASSERT_EQ(::chmod(registroB.c_str(), 0700), 0);
    const auto registrado = [&] {
        clsGestorRed red(dir / "ini");
        std::string u = usuarios;
        if (!red.booInicializar(u)) return std::string("not registered");
        return red.strUsuario() + " " + kovel::machine::tag();
    };
    const auto partes = [](const std::string& r) {
        const std::size_t e = r.find(' ');
        return std::make_pair(r.substr(0, e), e == std::string::npos ? std::string() : r.substr(e + 1));
    };
    const auto [nombreB, etiquetaB] = partes(comoMaquina("puesto-b", registroB, registrado));
    EXPECT_EQ(nombreB, "Usuario_0002.TXT") << "the clone took the name the first machine's record names";
    EXPECT_TRUE(fs::exists(usuarios + "/Usuario_0001.TXT"));
    const auto [nombreA, etiquetaA] = partes(comoMaquina("puesto-a", registroA, registrado));
    EXPECT_EQ(nombreA, "Usuario_0001.TXT") << "the first machine no longer knows its own file";
    EXPECT_NE(etiquetaA, etiquetaB);
    EXPECT_EQ(etiquetaA.size(), 4u);
}

// Two machines on one share, each through its own mount (bindfs in a mount
// namespace of its own). Machine b runs, in the middle of a change of the
// work database. Where the mounts pass byte-range locks on, machine a sees
// b's presence file held by one and so names no presence file for the
// undo (the engine sees b's locks: a's read is refused busy, nothing played
// back); where they pass no lock at all, b's file is named, as free, for
// the user to judge. b's change is committed whole either way.
TEST(RegistroPuestos, AnotherMachineWhoseByteRangeLocksReachThisOneHoldsNoUndoBack)
{
    if (::geteuid() != 0 || !hayBindfs()) GTEST_SKIP() << "bindfs mounts are made by the superuser with bindfs";
    for (const bool pasan : {true, false}) {
        SCOPED_TRACE(pasan ? "byte-range locks passed on" : "no lock passed on");
        t::ScratchFolder dir;
        fs::create_directories(dir / "real/_Usuarios");
        fs::create_directories(dir / "ini");
        {
            sqlite3* base = nullptr;
            ASSERT_EQ(sqlite3_open((dir / "real/DEDIVE09.MDB").c_str(), &base), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(base,
                                   "CREATE TABLE CAMBIOS (N INTEGER PRIMARY KEY, TXT TEXT);"
                                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                                   "INSERT INTO CAMBIOS SELECT i, printf('%0200d', i) FROM n;",
                                   nullptr, nullptr, nullptr),
                      SQLITE_OK);
            sqlite3_close(base);
        }
        // Machine b, driven over pipes: it says its presence file once in
        // its change, and commits when told.
        int listo[2], orden[2];
        ASSERT_EQ(::pipe(listo), 0);
        ASSERT_EQ(::pipe(orden), 0);
        const pid_t b = ::fork();
        if (b == 0) {
            ::close(listo[0]);
            ::close(orden[1]);
            if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                ::_exit(2);
            ::setenv("KOVEL_MACHINE_ID", "maquina-b", 1);
            ::setenv("KOVEL_RUNS_DIR", (dir / "registro-b").c_str(), 1);
            const pid_t daemon = montarBindfs(dir / "real", dir / "b", pasan);
            if (daemon < 0) ::_exit(3);
            int r = 0;
            {
                clsGestorRed red(dir / "ini");
                std::string usuarios = dir / "b/_Usuarios";
                sqlite3* base = nullptr;
                if (!red.booInicializar(usuarios)) r = 4;
                if (!r && sqlite3_open((dir / "b/DEDIVE09.MDB").c_str(), &base) != SQLITE_OK) r = 5;
                if (!r && sqlite3_exec(base, "PRAGMA cache_size = 1; BEGIN; UPDATE CAMBIOS SET TXT = 'cambiado ' || N;",
                                       nullptr, nullptr, nullptr) != SQLITE_OK)
                    r = 6;
                const std::string nombre = r ? std::string("-") : red.strUsuario();
                char c = 0;
                if (::write(listo[1], nombre.c_str(), nombre.size()) < 0 || ::read(orden[0], &c, 1) != 1) r = r ? r : 7;
                if (!r && sqlite3_exec(base, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) r = 8;
                sqlite3_close(base);
            }
            desmontar(dir / "b", daemon);
            ::_exit(r);
        }
        ::close(listo[1]);
        ::close(orden[0]);
        char buf[64] = {};
        const ssize_t n = ::read(listo[0], buf, sizeof buf - 1);
        const std::string nombreB = n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
        std::string visto;
        if (nombreB.size() > 1) {
            visto = enHijo([&]() -> std::string {
                if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                    return "no mount namespace";
                ::setenv("KOVEL_MACHINE_ID", "maquina-a", 1);
                ::setenv("KOVEL_RUNS_DIR", (dir / "registro-a").c_str(), 1);
                const pid_t daemon = montarBindfs(dir / "real", dir / "a", pasan);
                if (daemon < 0) return "bindfs did not mount";
                bool sostenido = true;
                const std::string otro = clsGestorRed::strOtroPuesto(dir / "a/_Usuarios", "", false, &sostenido);
                std::string r = fs::path(otro).filename().string() + (sostenido ? " held" : " free");
                if (pasan) {
                    sqlite3* base = nullptr;
                    sqlite3_open_v2((dir / "a/DEDIVE09.MDB").c_str(), &base, SQLITE_OPEN_READONLY, nullptr);
                    const int leido = sqlite3_exec(base, "SELECT COUNT(*) FROM CAMBIOS", nullptr, nullptr, nullptr);
                    sqlite3_close(base);
                    if (leido != SQLITE_BUSY) r += " read " + std::to_string(leido);
                }
                desmontar(dir / "a", daemon);
                return r;
            });
        }
        EXPECT_EQ(::write(orden[1], "c", 1), 1);
        int estado = 0;
        ::waitpid(b, &estado, 0);
        ::close(listo[0]);
        ::close(orden[1]);
        ASSERT_GT(nombreB.size(), 1u) << "machine b did not begin its change";
        EXPECT_EQ(visto, pasan ? std::string(" free") : nombreB + " free");
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "machine b ended with " << estado;
        sqlite3* base = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "real/DEDIVE09.MDB").c_str(), &base), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(base, "SELECT COUNT(*) FROM CAMBIOS WHERE TXT = 'cambiado ' || N", -1, &st, nullptr);
        EXPECT_TRUE(st && sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int(st, 0) == 3000)
            << "machine b's change was not committed whole";
        sqlite3_finalize(st);
        sqlite3_close(base);
    }
}

} // namespace

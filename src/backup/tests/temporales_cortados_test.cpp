// What cut writes of the databases leave in their folder (the marked
// temporaries of replacements and copies, ".DEDIVE09.MDB.kovel-<tag>-XXXXXX",
// a restore's expansion folders "_TMPCS" and "<ACCOUNT>_TMPCS") is removed by
// the next start, and the one another workstation holds while it writes is
// kept; a replacement leaves nothing of its own beside the database; no
// unmarked name, whatever it looks like, is ever removed.
#include "backup/reemplazo_bd.h"
#include "copia_prueba.h"

#include "platform/files.h"
#include "platform/testing/databases.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace copia_prueba;
namespace t = kovel::testing;

// A process that holds `ruta` (a file, or a folder) by its lock, as a writer
// does, until it is killed.
pid_t retener(const std::string& ruta)
{
    int listo[2];
    if (::pipe(listo) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
        char c = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
        (void)!::write(listo[1], &c, 1);
        for (;;) ::pause();
    }
    char c = 0;
    (void)!::read(listo[0], &c, 1);
    ::close(listo[0]);
    ::close(listo[1]);
    return c == 'y' ? pid : -1;
}

void terminar(pid_t pid)
{
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

TEST(TemporalesCortados, TheNextStartRemovesWhatACutLeftAndKeepsWhatAnotherWorkstationWrites)
{
    t::ScratchFolder carpeta;
    const struct {
        const char* nombre;
        bool carpeta;
        bool barrido;   // removed once nobody holds it
    } casos[] = {
        {"_TMPCS", true, true},
        {"ANE_TMPCS", true, true},
        // Not the program's temporaries: left alone, an earlier build's cut
        // swap ("DEDIVE09.MDB.NUEVO") and copy of that shape too.
        {"DEDIVE09.MDB.NUEVO", false, false},
        {"DEDIVE09.MDB.Ab12Cd", false, false},
        {"DEDIVE09VB.MDB.x9Y8z7", false, false},
        {"DEDIVE09.MDB.BAK", false, false},
        {"DEDIVE09.MDB.Ab12C", false, false},
        {"notas.txt.Ab12Cd", false, false},
        {"TMPCS", true, false},
    };
    // The program's own, by its mark.
    std::vector<std::string> marcados;
    for (const char* final : {"DEDIVE09.MDB", "DEDIVE09VB.MDB", "KOVELN09.MDB"})
        marcados.push_back(kovel::files::newFileTemporaryName(final));
    for (const auto& m : marcados) t::writeFile(carpeta / m, "cortado");
    for (const auto& c : casos) {
        const std::string ruta = carpeta / c.nombre;
        if (c.carpeta) {
            fs::create_directories(ruta);
            t::writeFile(ruta + "/DEDIVE09.MDB", "expandido");
        } else {
            t::writeFile(ruta, "cortado");
        }
    }
    t::writeFile(carpeta / "DEDIVE09.MDB", "la base");
    // Held while written by another workstation: kept by a start meanwhile.
    std::vector<pid_t> retenidos;
    for (const auto& c : casos) retenidos.push_back(retener(carpeta / c.nombre));
    for (const auto& m : marcados) retenidos.push_back(retener(carpeta / m));
    for (const pid_t p : retenidos) ASSERT_GT(p, 0);
    kovel::backup::BarrerTemporalesBD(carpeta.path());
    kovel::backup::BarrerCarpetasExpansion(carpeta.path());
    for (const auto& c : casos) EXPECT_TRUE(fs::exists(carpeta / c.nombre)) << c.nombre << " was held";
    for (const auto& m : marcados) EXPECT_TRUE(fs::exists(carpeta / m)) << m << " was held";
    // Their writers gone: the next start removes the program's own.
    for (const pid_t p : retenidos) terminar(p);
    kovel::files::testing::forgetSweptFolders();   // the next start is another process
    kovel::backup::BarrerTemporalesBD(carpeta.path());
    kovel::backup::BarrerCarpetasExpansion(carpeta.path());
    for (const auto& c : casos) EXPECT_EQ(fs::exists(carpeta / c.nombre), !c.barrido) << c.nombre;
    for (const auto& m : marcados) EXPECT_FALSE(fs::exists(carpeta / m)) << m;
    EXPECT_EQ(t::readFile(carpeta / "DEDIVE09.MDB"), "la base");
}

TEST(TemporalesCortados, AReplacementLeavesNothingOfItsOwnAndTheNextStartSweepsWhatACutOneLeft)
{
    CarpetaTrabajo carpeta;
    const std::string nueva = carpeta.dir / "NUEVA.MDB";
    fs::copy_file(carpeta.bd, nueva);
    t::run(*t::openOrFail(nueva), "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('00000001R', 'Nuevo')");
    // A cut replacement's whole-size temporary, nobody holding it, and an
    // earlier build's unmarked one, which stays.
    const std::string cortada = carpeta.trabajo + "/" + kovel::files::newFileTemporaryName("DEDIVE09.MDB");
    fs::copy_file(carpeta.bd, cortada);
    fs::copy_file(carpeta.bd, carpeta.bd + ".NUEVO");
    // A user's files beside the database: kept byte for byte.
    const char* const usuario[] = {"DEDIVE09.MDB.backup", "DEDIVE09.MDB.BACKUP", "DEDIVE09.MDB.copia1",
                                   "DEDIVE09.MDB.2025ok", "DEDIVE09.MDB.201231", "ANTIGUO.mdb.viejo1",
                                   "KOVELN09.MDB.ENERO1", "CLIENTES.MDB.BACKUP", "Copia.MDB.NUEVO",
                                   ".DEDIVE09.MDB.x7Yz9Q", "datos.sqlite", "notas.backup"};
    for (const char* n : usuario) t::writeFile(carpeta.trabajo + "/" + n, std::string("del usuario: ") + n);
    std::string error;
    ASSERT_TRUE(kovel::backup::booReemplazarBD(nueva, carpeta.bd, error)) << error;
    // This process swept the folder at its first file made there; the
    // next start's sweep takes what a cut left since.
    kovel::files::testing::forgetSweptFolders();
    kovel::backup::BarrerTemporalesBD(carpeta.trabajo);
    EXPECT_FALSE(fs::exists(cortada));
    EXPECT_TRUE(fs::exists(carpeta.bd + ".NUEVO"));
    for (const char* n : usuario) EXPECT_EQ(t::readFile(carpeta.trabajo + "/" + n), std::string("del usuario: ") + n) << n;
    for (const auto& e : fs::directory_iterator(carpeta.trabajo))
        EXPECT_FALSE(kovel::files::isNewFileTemporary(e.path().filename().string())) << e.path();
    EXPECT_EQ(t::scalar(*t::openOrFail(carpeta.bd, false, true), "SELECT count(*) FROM PERSONAS WHERE NIF = '00000001R'")
                  .toText(),
              "1");
}

} // namespace

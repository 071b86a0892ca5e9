// The built print module run by hand, as an account other than root, on
// parameter, data and error files in folders of others: a folder of root's
// that no one else can write (or a sticky one) is as good as the user's
// own; a folder another account can change is refused for each of the
// three files, before anything is read from it or made in it, and the box
// says why in the run's language (both, for the parameter file, whose
// language is not known yet).
#include "print-module/core/principal.h"
#include "print-module/core/tests/entorno_ejecucion.h"

#include "platform/testing/lost_working_folder.h"
#include "platform/testing/other_accounts.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/window_picture.h"
#include "platform/working_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <chrono>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves the declaration of this variable to the program. EjecutarComo reads it because
// execve takes the child's whole environment as an argument and adds nothing from the parent.
extern char** environ;

namespace tormik::entregados {
namespace {

namespace fs = std::filesystem;
namespace t = kovel::testing;
using kovel::paths::HandedRefusal;

// The account that runs the module and owns its files; kOtro below is the one that can change the
// shared folders or has taken a name in them.
const t::Account& kUsuario = t::kFirstAccount;
const t::Account& kOtro = t::kSecondAccount;

// The program started as `p_cuenta` with `p_entorno` set on top of this
// process's environment; its exit code (-1 when it could not be started)
// and what its boxes said (headless, on its standard error). The account
// keeps its own record of installed data folders, as in its own home.
int EjecutarComo(const t::Account& p_cuenta, const std::vector<std::string>& p_argumentos,
                 const std::vector<std::string>& p_entorno, const std::string& p_strCajas)
{
    // Lives until the function returns, which is after the child has been waited for, so the
    // folder exists during the whole run. It is made by this process, hence the change of owner.
    const t::ScratchFolder estadoPropio;
    if (::chown(estadoPropio.path().c_str(), p_cuenta.uid, p_cuenta.gid) != 0) return -1;
    std::vector<std::string> entorno = p_entorno;
    entorno.push_back("XDG_STATE_HOME=" + estadoPropio.path());
    // Fixed before the loop appends to entorno, so each inherited entry is compared with the
    // overriding entries alone and not with those already inherited.
    const std::vector<std::string> propias = entorno;
    for (char** e = environ; *e; ++e) {
        const std::string entrada(*e);
        bool tapada = false;
        // Names are compared up to and including the equals sign. For "TMPDIR=/a" that is 7
        // characters: an inherited "TMPDIR=/tmp" is covered, while "TMPDIR2=/b" differs at the
        // seventh and is kept.
        for (const std::string& propia : propias)
            tapada = tapada || entrada.compare(0, propia.find('=') + 1, propia, 0, propia.find('=') + 1) == 0;
        // A covered entry is left out instead of being added second: with a name present twice,
        // which value counts would depend on how the child looks it up.
        if (!tapada) entorno.push_back(entrada);
    }
    // Both arrays hold pointers into the strings of entorno and argumentos, so neither vector may
    // change from here to the execve. They are filled before the fork, which leaves the child
    // little to do.
    std::vector<char*> envp, argv;
    for (auto& e : entorno) envp.push_back(e.data());
    envp.push_back(nullptr);
    // Copied because execve wants pointers to non-const characters and the parameter is const.
    std::vector<std::string> argumentos = p_argumentos;
    for (auto& a : argumentos) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    // The child leaves through _exit on every failure, so it neither runs the test process's exit
    // handlers nor flushes its buffered output a second time.
    if (pid == 0) {
        // Opened before the account is switched: the callers place this file in a folder where
        // that account may not create anything. The descriptor dup2 puts at 2 stays open across
        // execve, while the original closes there.
        const int cajas = ::open(p_strCajas.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        // A failure here reaches the caller as exit code 126 and a failed execve as 127; the value
        // -1 stands for failures in the parent.
        if (cajas < 0 || ::dup2(cajas, 2) < 0 || !t::switchToAccount(p_cuenta)) ::_exit(126);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    int estado = 0;
    // A signal handled in this process can interrupt the wait, which is then repeated; any other
    // error gives up.
    while (::waitpid(pid, &estado, 0) < 0)
        if (errno != EINTR) return -1;
    // A child ended by a signal gives 128 plus its number, as shells do: SIGKILL, 9, comes back as
    // 137, which keeps it apart from the module's own low exit codes.
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
}

// Makes a folder with exactly the given owner and mode. The mode is set by chmod because the one
// given at creation is cut by the umask, and 01777 or 0775 would lose bits. A failed ASSERT
// returns from this helper only: the failure is recorded, but the calling test goes on.
void Preparar(const std::string& p_strRuta, const t::Account& p_cuenta, unsigned p_modo)
{
    fs::create_directories(p_strRuta);
    ASSERT_EQ(::chown(p_strRuta.c_str(), p_cuenta.uid, p_cuenta.gid), 0);
    ASSERT_EQ(::chmod(p_strRuta.c_str(), p_modo), 0);
}

// Each case builds its own folder tree, moves at most one of the three files into a folder another
// account can write to, runs the module as kUsuario and checks the exit code, the box texts and
// what was left on disk.
TEST(FicherosEntregados, RunByHandTheModuleTakesFilesInFoldersNoOtherAccountCanChangeAndRefusesTheRestSayingWhy)
{
    // Without the superuser neither the changes of owner nor the start under another account would
    // work.
    if (!t::canSwitchAccounts()) GTEST_SKIP() << "needs the superuser to run as another account";
    enum class Donde { Ninguno, Parametros, Datos, Errores };
    // A refused data file ends with the same exit code as the accepted runs, whose empty data file
    // also fails. The code alone cannot tell them apart, so the box texts are checked as well.
    const struct {
        const char* caso;
        Donde enGrupo;   // the file put in a folder another account can change
        const char* idioma;
        int salida;
    } casos[] = {
        {"parameter and data files in a folder of root's, the error file in a sticky one", Donde::Ninguno, "C",
         SalidaFallida},
        {"the same in Basque", Donde::Ninguno, "E", SalidaFallida},
        {"the parameter file in a folder another account can change", Donde::Parametros, "E", SalidaNoInicializada},
        {"the data file there", Donde::Datos, "C", SalidaFallida},
        {"the data file there, in Basque", Donde::Datos, "E", SalidaFallida},
        {"the error file there", Donde::Errores, "C", SalidaNoInicializada},
        {"the error file there, in Basque", Donde::Errores, "E", SalidaNoInicializada},
    };
    const std::string plantilla = pruebas::PlantillaBDLectura();
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        t::ScratchFolder base;
        // Mode 0711: other accounts can pass through to the subfolders they are given, but cannot
        // list this folder or create anything in it.
        fs::permissions(base.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        Preparar(base / "instalacion", {0, 0, 0}, 0755);
        fs::copy_file(plantilla, base / "instalacion/KOVELR09.MDB");
        fs::permissions(base / "instalacion/KOVELR09.MDB", fs::perms::owner_read | fs::perms::group_read |
                                                               fs::perms::others_read);
        for (const char* propia : {"datos", "tmp", "config"}) Preparar(base / propia, kUsuario, 0700);
        Preparar(base / "raiz", {0, 0, 0}, 0755);
        // Sticky: any account may create files here, but only a file's owner, the folder's owner
        // or the superuser can rename or delete them.
        Preparar(base / "comun", {0, 0, 0}, 01777);
        const std::string grupo = base / "grupo";
        // Writable by its owner, kOtro, and by the office group, so names in it can be exchanged
        // by someone other than kUsuario.
        Preparar(grupo, {kOtro.uid, t::kOfficeGroup, t::kOfficeGroup}, 0775);

        // With Donde::Datos, for instance, the paths are raiz/P.INI, grupo/DATOS.TXT and
        // comun/ERR.TXT: one file at a time is out of place, so a refusal can be put down to it.
        const std::string parametros = (c.enGrupo == Donde::Parametros ? grupo : base / "raiz") + "/P.INI";
        const std::string datos = (c.enGrupo == Donde::Datos ? grupo : base / "raiz") + "/DATOS.TXT";
        // Its usual place is comun and not raiz because the module creates this file itself, as
        // kUsuario, who cannot write in root's 0755 folder.
        const std::string errores = (c.enGrupo == Donde::Errores ? grupo : base / "comun") + "/ERR.TXT";
        t::writeFile(datos, "");
        t::writeFile(parametros, "[Parametros]\r\nFICHERODATOS=" + datos + "\r\nFICHEROERRORES=" + errores +
                                     "\r\nFICHEROINTERNET=\r\nCOPIASINTERESADO=1\r\nCOPIASADMINISTRACION=1\r\n"
                                     "IMPRESORA=PDF\r\nZEV=S\r\nIDIOMA=" + c.idioma +
                                     "\r\nTIPO_ORIGEN=I\r\nPREVISUALIZAR=\r\n");
        // The files become the user's own and closed to others, which leaves the folder as the
        // only ground for a refusal.
        for (const std::string& f : {datos, parametros}) {
            ASSERT_EQ(::chown(f.c_str(), kUsuario.uid, kUsuario.gid), 0);
            ASSERT_EQ(::chmod(f.c_str(), 0600), 0);
        }
        const std::string cajas = base / ("cajas" + std::to_string(++n) + ".txt");
        const int salida = EjecutarComo(kUsuario, {TORMIK09_RUTA, parametros},
                                        {"KOVEL_INSTALL_DIR=" + base / "instalacion", "KOVEL_DATA_DIR=" + base / "datos",
                                         "TMPDIR=" + base / "tmp", "XDG_CONFIG_HOME=" + base / "config",
                                         "QT_QPA_PLATFORM=offscreen"},
                                        cajas);
        const std::string dicho = t::readFile(cajas);
        EXPECT_EQ(salida, c.salida) << dicho;
        const bool vasco = std::string(c.idioma) == "E";
        switch (c.enGrupo) {
        case Donde::Ninguno: {
            // The system's own wording, English or Spanish, would mean that an accepted folder had
            // still failed on access.
            EXPECT_EQ(dicho.find("Permission denied"), std::string::npos) << dicho;
            EXPECT_EQ(dicho.find("Permiso denegado"), std::string::npos) << dicho;
            // Read, run and written: the empty data file's serious error closes it.
            const std::string escrito = t::readFile(errores);
            EXPECT_NE(escrito.find(" 050 "), std::string::npos) << escrito;
            struct stat st {};
            ASSERT_EQ(::stat(errores.c_str(), &st), 0);
            EXPECT_EQ(st.st_uid, kUsuario.uid);
            // The mask drops the file type bits and keeps the permissions with the set-id and
            // sticky bits, so the error file must be closed to others even in a folder open to
            // all.
            EXPECT_EQ(st.st_mode & 07777, 0600u);
            break;
        }
        case Donde::Parametros:
            // Before its language is known: in both.
            for (const bool idioma : {false, true})
                EXPECT_NE(dicho.find(kovel::paths::handedFileRefusal(HandedRefusal::FolderChangeable, parametros,
                                                                     grupo, idioma)),
                          std::string::npos)
                    << dicho;
            // The error file's name is read from the parameter file, so a refused parameter file
            // must leave none behind.
            EXPECT_FALSE(fs::exists(errores));
            break;
        case Donde::Datos:
            // The step's name and the refusal are searched for as one string, so the refusal has
            // to appear under the step that reads the data file.
            EXPECT_NE(dicho.find("Leer Fichero de Datos: " +
                                 kovel::paths::handedFileRefusal(HandedRefusal::FolderChangeable, datos, grupo, vasco)),
                      std::string::npos)
                << dicho;
            // The same refusal in the other language must be absent: the parameter file has been
            // read by now and the language is known.
            EXPECT_EQ(dicho.find(kovel::paths::handedFileRefusal(HandedRefusal::FolderChangeable, datos, grupo, !vasco)),
                      std::string::npos)
                << dicho;
            break;
        case Donde::Errores:
            EXPECT_NE(dicho.find("Cargando el gestor de Errores ...\r\n" +
                                 kovel::paths::handedFileRefusal(HandedRefusal::FolderChangeable, errores, grupo, vasco)),
                      std::string::npos)
                << dicho;
            EXPECT_EQ(dicho.find(kovel::paths::handedFileRefusal(HandedRefusal::FolderChangeable, errores, grupo,
                                                                 !vasco)),
                      std::string::npos)
                << dicho;
            // Only the error file was meant for this folder in this case, so an empty folder shows
            // that the refusal came before its creation.
            EXPECT_EQ(t::folderContents(grupo), std::vector<std::string>{}) << "nothing made there";
            break;
        }
    }
}

// In a shared sticky folder another account took the error file's name
// before the run: the run is refused where the earlier file would be
// deleted, saying whose the name is, in the run's language, and the other
// account's file stays as it was; nothing of the run is printed.
TEST(FicherosEntregados, AnErrorFileNameTakenByAnotherAccountIsRefusedAtTheStartSayingWhy)
{
    if (!t::canSwitchAccounts()) GTEST_SKIP() << "needs the superuser to run as another account";
    const std::string plantilla = pruebas::PlantillaBDLectura();
    int n = 0;
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        t::ScratchFolder base;
        fs::permissions(base.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        Preparar(base / "instalacion", {0, 0, 0}, 0755);
        fs::copy_file(plantilla, base / "instalacion/KOVELR09.MDB");
        fs::permissions(base / "instalacion/KOVELR09.MDB",
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        // The parameter and data files go into propia, closed to everyone else, so that only the
        // error file's name is in dispute.
        for (const char* propia : {"datos", "tmp", "config", "propia"}) Preparar(base / propia, kUsuario, 0700);
        const std::string comun = base / "comun";
        Preparar(comun, {0, 0, 0}, 01777);
        const std::string errores = comun + "/ERR.TXT";
        // Created as kOtro so that the file really belongs to that account. O_EXCL makes the step
        // fail if the name already existed, and each result counts towards the assertion.
        ASSERT_TRUE(t::runAsAccount(kOtro, [&] {
            const int fd = ::open(errores.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            return fd >= 0 && ::write(fd, "suyo\r\n", 6) == 6 && ::close(fd) == 0;
        }));
        const std::string parametros = base / "propia/P.INI", datos = base / "propia/DATOS.TXT";
        t::writeFile(datos, "");
        t::writeFile(parametros, "[Parametros]\r\nFICHERODATOS=" + datos + "\r\nFICHEROERRORES=" + errores +
                                     "\r\nFICHEROINTERNET=\r\nCOPIASINTERESADO=1\r\nCOPIASADMINISTRACION=1\r\n"
                                     "IMPRESORA=PDF\r\nZEV=S\r\nIDIOMA=" + idioma +
                                     "\r\nTIPO_ORIGEN=I\r\nPREVISUALIZAR=\r\n");
        for (const std::string& f : {datos, parametros}) {
            ASSERT_EQ(::chown(f.c_str(), kUsuario.uid, kUsuario.gid), 0);
            ASSERT_EQ(::chmod(f.c_str(), 0600), 0);
        }
        const std::string cajas = base / ("cajas" + std::to_string(++n) + ".txt");
        const int salida = EjecutarComo(kUsuario, {TORMIK09_RUTA, parametros},
                                        {"KOVEL_INSTALL_DIR=" + base / "instalacion", "KOVEL_DATA_DIR=" + base / "datos",
                                         "TMPDIR=" + base / "tmp", "XDG_CONFIG_HOME=" + base / "config",
                                         "QT_QPA_PLATFORM=offscreen"},
                                        cajas);
        const std::string dicho = t::readFile(cajas);
        EXPECT_EQ(salida, SalidaNoInicializada) << dicho;
        const bool vasco = std::string(idioma) == "E";
        const std::string caja =
            "Cargando el gestor de Errores ...\r\n" +
            kovel::paths::handedFileRefusal(HandedRefusal::NotOwnFile, errores, comun, vasco);
        EXPECT_NE(dicho.find(caja), std::string::npos) << dicho;
        // The system's text for a name already taken must not take the place of the module's
        // explanation.
        EXPECT_EQ(dicho.find("File exists"), std::string::npos) << dicho;
        // Draws a box with the text just checked and saves it under a name that carries the
        // language, so the two passes do not overwrite each other.
        EXPECT_TRUE(t::saveMessageBoxPicture(
            {kovel::MsgIcon::Information, kovel::MsgButtons::OK, "Inicializando Aplicación", caja}, idioma,
            std::string("TORMIK09_nombre_errores_ajeno_") + idioma));
        EXPECT_EQ(t::readFile(errores), "suyo\r\n");
        // The taken file is still the only entry: the run added nothing beside it under another
        // name.
        EXPECT_EQ(t::folderContents(comun), std::vector<std::string>{"ERR.TXT"});
    }
}

// In an office folder open to the group, another account of the group
// exchanges the names of two of the user's own closed folders while the
// module runs on the files of one of them: the run is refused at its start,
// naming the office folder, and nothing of either folder is read as the
// other's or written over (the user's other error file stays as it was).
// In the office's sticky folder, where no one else can rename the user's
// folders, the same run goes through.
TEST(FicherosEntregados, TwoOfTheUsersFoldersExchangedByAnotherAccountDuringARunAreNeverMixed)
{
    if (!t::canSwitchAccounts()) GTEST_SKIP() << "needs the superuser to run as another account";
    const std::string plantilla = pruebas::PlantillaBDLectura();
    // The open folder is tried four times because the exchanges fall at different moments of each
    // run; in the sticky folder nothing is exchanged and one run is enough.
    const struct {
        const char* caso;
        unsigned modo;
        int vueltas;
    } casos[] = {{"an office folder open to the group", 0770, 4}, {"the office's sticky folder", 01770, 1}};
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // 01000 is the sticky bit: 0770 & 01000 gives 0, so names can be exchanged, while 01770
        // keeps the bit and the case runs undisturbed.
        const bool compartida = (c.modo & 01000) == 0;
        t::ScratchFolder base;
        fs::permissions(base.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        Preparar(base / "instalacion", {0, 0, 0}, 0755);
        fs::copy_file(plantilla, base / "instalacion/KOVELR09.MDB");
        fs::permissions(base / "instalacion/KOVELR09.MDB",
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        for (const char* propia : {"datos", "tmp", "config"}) Preparar(base / propia, kUsuario, 0700);
        const std::string oficina = base / "oficina";
        Preparar(oficina, {0, t::kOfficeGroup, t::kOfficeGroup}, c.modo);
        const std::string una = oficina + "/una", otra = oficina + "/otra";
        // Mode 0700 keeps kOtro out of both folders, yet renaming them takes write permission on
        // oficina, not on the folders themselves.
        for (const std::string& f : {una, otra}) Preparar(f, kUsuario, 0700);
        const std::string parametros = una + "/P.INI";
        t::writeFile(una + "/DATOS.TXT", "");
        // The contents differ from those in una, so a read or write that landed in the wrong
        // folder would show.
        t::writeFile(otra + "/DATOS.TXT", "otros datos\r\n");
        t::writeFile(otra + "/ERR.TXT", "el otro fichero de errores del usuario\r\n");
        t::writeFile(parametros, "[Parametros]\r\nFICHERODATOS=" + una + "/DATOS.TXT\r\nFICHEROERRORES=" + una +
                                     "/ERR.TXT\r\nFICHEROINTERNET=\r\nCOPIASINTERESADO=1\r\n"
                                     "COPIASADMINISTRACION=1\r\nIMPRESORA=PDF\r\nZEV=S\r\nIDIOMA=E\r\n"
                                     "TIPO_ORIGEN=I\r\nPREVISUALIZAR=\r\n");
        // With a P.INI in both folders the parameter path opens whichever one holds the name una
        // at that moment, so an exchange does not end as a mere missing file.
        t::writeFile(otra + "/P.INI", "[Parametros]\r\nFICHERODATOS=" + una + "/DATOS.TXT\r\n");
        for (const std::string& f : {parametros, una + "/DATOS.TXT", otra + "/DATOS.TXT", otra + "/ERR.TXT",
                                     otra + "/P.INI"}) {
            ASSERT_EQ(::chown(f.c_str(), kUsuario.uid, kUsuario.gid), 0);
            ASSERT_EQ(::chmod(f.c_str(), 0600), 0);
        }
        for (int vuelta = 0; vuelta < c.vueltas; ++vuelta) {
            // Empty in the sticky case; otherwise it exchanges the two names while the module
            // runs.
            std::optional<t::FlippingAccount> volteo;
            if (compartida)
                volteo.emplace(kOtro, una, otra, std::chrono::microseconds(300), t::FlippingAccount::ExchangeFolders{});
            const std::string cajas = base / ("cajas" + std::to_string(++n) + ".txt");
            const int salida = EjecutarComo(kUsuario, {TORMIK09_RUTA, parametros},
                                            {"KOVEL_INSTALL_DIR=" + base / "instalacion",
                                             "KOVEL_DATA_DIR=" + base / "datos", "TMPDIR=" + base / "tmp",
                                             "XDG_CONFIG_HOME=" + base / "config", "QT_QPA_PLATFORM=offscreen"},
                                            cajas);
            // Read before the reset, which destroys the object that keeps the count.
            const int volteos = volteo ? volteo->flips() : 0;
            // Ended before any file is looked at: the checks below go by path and count on una and
            // otra each naming its own folder again.
            volteo.reset();
            const std::string dicho = t::readFile(cajas);
            if (compartida) {
                // Without a single exchange the refusal would have been tested against a quiet
                // folder.
                EXPECT_GT(volteos, 0);
                EXPECT_EQ(salida, SalidaNoInicializada) << dicho;
                // Refused before its language is known: in both.
                for (const bool vasco : {false, true})
                    EXPECT_NE(dicho.find(kovel::paths::handedFileRefusal(HandedRefusal::FolderChangeable, parametros,
                                                                         oficina, vasco)),
                              std::string::npos)
                        << dicho;
                EXPECT_FALSE(fs::exists(una + "/ERR.TXT"));
            } else {
                // The ordinary end of a run on an empty data file, which shows that the sticky
                // folder itself was accepted.
                EXPECT_EQ(salida, SalidaFallida) << dicho;
                EXPECT_NE(t::readFile(una + "/ERR.TXT").find(" 050 "), std::string::npos) << dicho;
            }
            EXPECT_EQ(t::readFile(otra + "/ERR.TXT"), "el otro fichero de errores del usuario\r\n");
            EXPECT_EQ(t::readFile(otra + "/DATOS.TXT"), "otros datos\r\n");
            // Checked after each round in both cases: the folder holds just the three files placed
            // there, so nothing of the run strayed into it.
            EXPECT_EQ(t::folderContents(otra), (std::vector<std::string>{"DATOS.TXT", "ERR.TXT", "P.INI"}));
        }
    }
}

} // namespace
} // namespace tormik::entregados

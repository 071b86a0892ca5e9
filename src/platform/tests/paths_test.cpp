// The folders of the system: where each comes from, that the private ones
// are created closed to other users, and the conversion and containment of
// Windows-style paths.
#include "platform/paths.h"

#include "platform/files.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/temp_places.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace kovel {
namespace {

using testing::ScopedEnv;
using testing::fileMode;
using testing::ScratchFolder;

// Every variable the folders read, cleared, with HOME in a scratch folder.
struct CleanEnvironment {
    ScratchFolder home;
    ScopedEnv h{"HOME", home.path()};
    ScopedEnv i{"KOVEL_INSTALL_DIR", std::nullopt};
    ScopedEnv d{"KOVEL_DATA_DIR", std::nullopt};
    ScopedEnv w{"KOVEL_WINDOWS_DIR", std::nullopt};
    ScopedEnv s{"KOVEL_SYSTEM_DIR", std::nullopt};
    ScopedEnv xd{"XDG_DATA_HOME", std::nullopt};
    ScopedEnv xc{"XDG_CONFIG_HOME", std::nullopt};
    ScopedEnv xs{"XDG_STATE_HOME", std::nullopt};
    ScopedEnv t{"TMPDIR", home.path()};
};

TEST(Paths, InstallFolderIsTheParentOfTheExecutablesFolderUnlessConfigured)
{
    CleanEnvironment env;
    std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
    EXPECT_EQ(paths::installFolder(), std::filesystem::path(exe).parent_path().parent_path().string());
    ScopedEnv configured("KOVEL_INSTALL_DIR", "/opt/kovel/");
    EXPECT_EQ(paths::installFolder(), "/opt/kovel");
}

TEST(Paths, DataFolderDefaultsToTheXdgDataFolderOfHomeAndIsCreatedPrivateAtTheStart)
{
    CleanEnvironment env;
    std::string expected = env.home / ".local/share/kovel";
    EXPECT_EQ(paths::dataFolder(), expected);
    EXPECT_FALSE(std::filesystem::exists(env.home / ".local")) << "named, not made";
    testing::RecordingMessageBoxes cajas;
    EXPECT_TRUE(paths::prepareDataFolder());
    EXPECT_TRUE(cajas.boxes().empty());
    EXPECT_TRUE(std::filesystem::is_directory(expected));
    EXPECT_EQ(fileMode(expected), 0700u);
    EXPECT_EQ(fileMode(env.home / ".local"), 0700u);
}

// The data folder is made once, at the start: the default one with its
// parents, one the user gave only where its parent is there. A parent
// missing (a disk not connected) makes nothing and is told in one box, in
// both languages, naming the data folder and the folder that is missing.
TEST(Paths, TheDataFolderIsMadeAtTheStartOnlyWhereItsParentIsThere)
{
    struct Caso {
        const char* caso;
        const char* dada;      // KOVEL_DATA_DIR under the home folder, or "" for the default
        const char* antes;     // a folder made first, under the home folder ("" none)
        const char* fichero;   // a file put at the data folder's place ("" none)
        bool hecha;
        const char* falta;     // the folder the box names as missing, "" for no box of that kind
    };
    const Caso casos[] = {
        {"the default folder, no parent there", "", "", "", true, ""},
        {"a given folder whose parent is there", "disco/KOVEL", "disco", "", true, ""},
        {"a given folder already there", "disco/KOVEL", "disco/KOVEL", "", true, ""},
        {"the disk not connected: its mount point missing", "media/usb/KOVEL", "media", "", false, "media/usb"},
        {"two levels missing", "media/usb/datos/KOVEL", "", "", false, "media"},
        {"a file where the folder should be", "disco/KOVEL", "disco", "disco/KOVEL", false, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        CleanEnvironment env;
        std::optional<ScopedEnv> dada;
        if (*c.dada) dada.emplace("KOVEL_DATA_DIR", env.home / c.dada);
        if (*c.antes) std::filesystem::create_directories(env.home / c.antes);
        if (*c.fichero) testing::writeFile(env.home / c.fichero, "x");
        const auto antes = testing::folderContents(env.home.path());
        testing::RecordingMessageBoxes cajas;
        EXPECT_EQ(paths::prepareDataFolder(), c.hecha);
        EXPECT_EQ(std::filesystem::is_directory(paths::dataFolder()), c.hecha);
        if (c.hecha) {
            EXPECT_TRUE(cajas.boxes().empty());
            if (!*c.antes || std::string(c.antes) != c.dada) EXPECT_EQ(fileMode(paths::dataFolder()), 0700u);
            continue;
        }
        ASSERT_EQ(cajas.boxes().size(), 1u);
        const std::string texto = cajas.boxes().front().text;
        EXPECT_EQ(cajas.boxes().front().icon, MsgIcon::Critical);
        EXPECT_NE(texto.find("'" + paths::dataFolder() + "'"), std::string::npos) << texto;
        EXPECT_NE(texto.find("El programa no se iniciará."), std::string::npos) << texto;
        EXPECT_NE(texto.find("Programa ez da abiaraziko."), std::string::npos) << texto;
        if (*c.falta) {
            const std::string falta = "'" + (env.home / c.falta) + "'";
            EXPECT_NE(texto.find("falta la carpeta " + falta), std::string::npos) << texto;
            EXPECT_NE(texto.find("ez dago " + falta + " karpeta"), std::string::npos) << texto;
            EXPECT_NE(texto.find("No se ha creado ninguna carpeta."), std::string::npos) << texto;
        } else {
            EXPECT_NE(texto.find("No se puede crear la carpeta de datos"), std::string::npos) << texto;
            EXPECT_NE(texto.find("Ezin da datuen karpeta"), std::string::npos) << texto;
        }
        EXPECT_EQ(testing::folderContents(env.home.path()), antes) << "something was made";
    }
}

// A data folder found at a start is kept in this machine's record of
// installed data folders (outside every data folder, one line each, the
// record written whole); one the record holds that is missing while its
// parent is there (a disk at a fixed mount point, not connected: the mount
// point is there, empty) is not made anew: one box, in both languages, says
// the disk may not be connected and asks whether to start anew there, No the
// default, and only Yes makes it. A folder never recorded is made as before.
TEST(Paths, AnInstalledDataFolderMissingIsMadeAnewOnlyWhenTheUserAsks)
{
    enum class Respuesta { Ninguna, Si, No };
    struct Caso {
        const char* caso;
        const char* dada;        // KOVEL_DATA_DIR under the home folder, "" the default
        bool anotada;            // found at an earlier start, then gone
        Respuesta respuesta;     // to the question, Ninguna: no question
        bool hecha;
    };
    const Caso casos[] = {
        {"never recorded: made as before", "montaje/KOVEL", false, Respuesta::Ninguna, true},
        {"recorded, the mount point empty: the default No", "montaje/KOVEL", true, Respuesta::Ninguna, false},
        {"recorded, answered No", "montaje/KOVEL", true, Respuesta::No, false},
        {"recorded, answered Yes: made anew", "montaje/KOVEL", true, Respuesta::Si, true},
        {"the default folder recorded, gone", "", true, Respuesta::Ninguna, false},
        {"a name with a line end", "mon\nta/KOVEL", true, Respuesta::Ninguna, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        CleanEnvironment env;
        std::optional<ScopedEnv> dada;
        if (*c.dada) dada.emplace("KOVEL_DATA_DIR", env.home / c.dada);
        const std::string carpeta = paths::dataFolder();
        const std::string montaje = std::filesystem::path(carpeta).parent_path().string();
        std::filesystem::create_directories(montaje);
        const std::string registro = paths::installedDataFoldersRecord();
        EXPECT_EQ(registro, env.home / ".local/state/kovel/carpetas_datos.txt");
        // Another folder in the record beside it: the record is kept whole.
        {
            ScopedEnv otra("KOVEL_DATA_DIR", env.home / "otra");
            ASSERT_TRUE(paths::recordDataFolder());
        }
        testing::RecordingMessageBoxes cajas;
        if (c.anotada) {
            std::filesystem::create_directories(carpeta);
            ASSERT_TRUE(paths::prepareDataFolder());
            std::filesystem::remove(carpeta);
        }
        ASSERT_TRUE(cajas.boxes().empty()) << cajas.boxes().front().text;
        const std::string anotado = testing::readFile(registro);
        if (c.respuesta == Respuesta::Si) cajas.answer(MsgAnswer::Yes);
        if (c.respuesta == Respuesta::No) cajas.answer(MsgAnswer::No);
        const auto antes = testing::folderContents(env.home.path());
        EXPECT_EQ(paths::prepareDataFolder(), c.hecha);
        EXPECT_EQ(std::filesystem::is_directory(carpeta), c.hecha);
        EXPECT_EQ(testing::readFile(registro), anotado) << "the record stays as it was";
        EXPECT_EQ(fileMode(registro), 0600u);
        if (!c.anotada) {
            EXPECT_TRUE(cajas.boxes().empty());
            // Made now, it is not installed yet; once it is, it is recorded.
            EXPECT_EQ(testing::readFile(registro).find(carpeta), std::string::npos);
            ASSERT_TRUE(paths::recordDataFolder());
            EXPECT_NE(testing::readFile(registro).find(carpeta), std::string::npos);
            EXPECT_NE(testing::readFile(registro).find(env.home / "otra"), std::string::npos);
            continue;
        }
        ASSERT_EQ(cajas.boxes().size(), 1u);
        const MessageRequest& caja = cajas.boxes().front();
        EXPECT_EQ(caja.buttons, MsgButtons::YesNo);
        EXPECT_EQ(caja.defaultButton, MsgDefault::Second) << "No the default";
        const std::string nombre = "'" + carpeta + "'";
        EXPECT_NE(caja.text.find("No se encuentra la carpeta de datos " + nombre + " (¿está conectado el disco?)."),
                  std::string::npos)
            << caja.text;
        EXPECT_NE(caja.text.find("¿Desea empezar de nuevo con una instalación vacía en " + nombre + "?"),
                  std::string::npos)
            << caja.text;
        EXPECT_NE(caja.text.find("Ez da aurkitu datuen karpeta (" + nombre + ") (diskoa konektatuta al dago?)."),
                  std::string::npos)
            << caja.text;
        if (!c.hecha) EXPECT_EQ(testing::folderContents(env.home.path()), antes) << "something was made";
        // Another folder whose name is the first line of this one's, were
        // the record written without care: never recorded, made as before.
        if (std::string(c.dada).find('\n') != std::string::npos) {
            const std::string corta = env.home / "mon";
            ScopedEnv otra("KOVEL_DATA_DIR", corta);
            cajas.clear();
            EXPECT_TRUE(paths::prepareDataFolder());
            EXPECT_TRUE(cajas.boxes().empty());
            EXPECT_TRUE(std::filesystem::is_directory(corta));
        }
    }
}

// The record is never waited on, and what cannot be read or kept is told
// once, as it is: a record that is not a regular file (a FIFO nobody
// writes, a folder, a link to nothing) is neither read nor replaced, and a
// start that meets a problem of the record twice (the folder found, then
// installed) tells it in one box naming the record, the step and the
// system's reason, in both languages. A data folder missing where the record
// cannot be read gets the question, telling that, not an installation.
TEST(Paths, TheRecordIsNeverWaitedOnAndItsProblemIsToldOnceAsItIs)
{
    struct Caso {
        const char* caso;
        // What stands at the record's place, or the state folder a file,
        // or the home folder missing.
        enum { Fifo, Carpeta, EnlaceRoto, EstadoFichero, SinCasa } donde;
        std::vector<std::string> espanol, vasco;   // what the box says
    };
    const Caso casos[] = {
        {"a FIFO", Caso::Fifo, {"no se puede leer: no es un archivo"}, {"ezin da irakurri: ez da fitxategi bat"}},
        {"a folder", Caso::Carpeta, {"no se puede leer: no es un archivo"}, {"ezin da irakurri: ez da fitxategi bat"}},
        {"a link to nothing", Caso::EnlaceRoto, {"no se puede leer: es un enlace a '@/nada', que no existe"},
         {"ezin da irakurri: '@/nada' fitxategirako esteka bat da, eta hura ez dago"}},
        {"the state folder a file", Caso::EstadoFichero,
         {"no se puede crear su carpeta '@/estado/kovel': No es una carpeta"},
         {"ezin da haren '@/estado/kovel' karpeta sortu: Ez da karpeta bat"}},
        {"no home folder", Caso::SinCasa,
         {"no se puede crear su carpeta '@/nohay/.local/state/kovel': no existe la carpeta personal del usuario "
          "'@/nohay'"},
         {"ezin da haren '@/nohay/.local/state/kovel' karpeta sortu: ez dago erabiltzailearen '@/nohay' karpeta "
          "pertsonala"}},
    };
    const auto con = [](std::string texto, const std::string& carpeta) {
        for (std::size_t p; (p = texto.find('@')) != std::string::npos;) texto.replace(p, 1, carpeta);
        return texto;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        CleanEnvironment env;
        const std::string h = env.home.path();
        ScopedEnv dada("KOVEL_DATA_DIR", h + "/montaje/KOVEL");
        std::optional<ScopedEnv> estado, casa;
        if (c.donde == Caso::SinCasa) {
            casa.emplace("HOME", h + "/nohay");
        } else {
            estado.emplace("XDG_STATE_HOME", h + "/estado");
        }
        const std::string registro = paths::installedDataFoldersRecord();
        if (c.donde != Caso::SinCasa && c.donde != Caso::EstadoFichero)
            std::filesystem::create_directories(h + "/estado/kovel");
        if (c.donde == Caso::Fifo) ASSERT_EQ(::mkfifo(registro.c_str(), 0600), 0);
        if (c.donde == Caso::Carpeta) std::filesystem::create_directory(registro);
        if (c.donde == Caso::EnlaceRoto) std::filesystem::create_symlink(h + "/nada", registro);
        if (c.donde == Caso::EstadoFichero) testing::writeFile(h + "/estado", "");
        std::filesystem::create_directories(h + "/montaje/KOVEL");
        paths::resetRecordToldForTests();
        testing::RecordingMessageBoxes cajas;
        // The start: the folder found, then installed.
        EXPECT_TRUE(paths::prepareDataFolder());
        EXPECT_FALSE(paths::recordDataFolder());
        ASSERT_EQ(cajas.boxes().size(), 1u) << "one box a start";
        const std::string& texto = cajas.boxes().front().text;
        const std::string carpeta = h + "/montaje/KOVEL";
        EXPECT_EQ(texto, "No se ha podido anotar en '" + registro + "' que la carpeta de datos '" + carpeta +
                             "' está instalada: " + con(c.espanol.front(), h) +
                             ". Mientras no se pueda anotar, el programa no podrá advertir que esa carpeta está en "
                             "un disco que no está conectado.\n\nEzin izan da '" + registro +
                             "' fitxategian idatzi datuen karpeta ('" + carpeta + "') instalatuta dagoela: " +
                             con(c.vasco.front(), h) +
                             ". Idatzi ezin den bitartean, programak ezin izango du abisatu karpeta hori konektatuta "
                             "ez dagoen disko batean dagoela.");
        // Nothing of the record's replaced, no home folder made.
        if (c.donde == Caso::Fifo) {
            struct stat st {};
            ASSERT_EQ(::lstat(registro.c_str(), &st), 0);
            EXPECT_TRUE(S_ISFIFO(st.st_mode));
        }
        if (c.donde == Caso::Carpeta) EXPECT_TRUE(std::filesystem::is_directory(registro));
        if (c.donde == Caso::EnlaceRoto) EXPECT_TRUE(std::filesystem::is_symlink(registro));
        EXPECT_FALSE(std::filesystem::exists(h + "/nohay"));

        // The data folder gone (where the record cannot be read): asked,
        // told that the record could not be read, never that an
        // installation was there; nothing made.
        if (c.donde != Caso::Fifo && c.donde != Caso::Carpeta && c.donde != Caso::EnlaceRoto) continue;
        std::filesystem::remove(carpeta);
        paths::resetRecordToldForTests();
        cajas.clear();
        EXPECT_FALSE(paths::prepareDataFolder());
        ASSERT_EQ(cajas.boxes().size(), 1u);
        const MessageRequest& pregunta = cajas.boxes().front();
        EXPECT_EQ(pregunta.buttons, MsgButtons::YesNo);
        EXPECT_EQ(pregunta.defaultButton, MsgDefault::Second);
        const std::string motivo = con(c.espanol.front().substr(std::string("no se puede leer: ").size()), h);
        const std::string zergatik = con(c.vasco.front().substr(std::string("ezin da irakurri: ").size()), h);
        EXPECT_EQ(pregunta.text,
                  "No se encuentra la carpeta de datos '" + carpeta + "'. No se ha podido leer '" + registro +
                      "', donde se anota en qué carpetas se ha instalado el programa en este equipo: " + motivo +
                      ". No se ha creado ninguna carpeta. Si la carpeta está en un disco que no está conectado, "
                      "responda No, conecte el disco y vuelva a iniciar el programa. ¿Desea crear una instalación "
                      "vacía en '" + carpeta + "'?\n\nEz da aurkitu datuen karpeta ('" + carpeta +
                      "'). Ezin izan da '" + registro +
                      "' irakurri (bertan idazten da ekipo honetan zein karpetatan instalatu den programa): " +
                      zergatik +
                      ". Ez da karpetarik sortu. Karpeta konektatuta ez dagoen disko batean badago, erantzun Ez, "
                      "konektatu diskoa eta abiarazi berriro programa. Instalazio huts bat sortu nahi duzu '" +
                      carpeta + "' karpetan?");
        EXPECT_FALSE(std::filesystem::exists(carpeta));
        // Yes: made, and the record's problem not told again this start.
        cajas.clear();
        cajas.answer(MsgAnswer::Yes);
        EXPECT_TRUE(paths::prepareDataFolder());
        EXPECT_FALSE(paths::recordDataFolder());
        EXPECT_EQ(cajas.boxes().size(), 1u);
    }
}

// Names are compared as the system resolves them: a folder recorded under a
// name with ".." is found missing under its plain name and the other way
// round, and a record edited by hand with Windows line ends still holds its
// folders.
TEST(Paths, AMissingDataFolderIsFoundInTheRecordAsTheSystemResolvesItsName)
{
    struct Caso {
        const char* caso;
        const char* anotada;    // the data folder when it was recorded
        const char* buscada;    // the data folder at the start, missing
        bool crlf;              // the record rewritten with CR LF line ends
    };
    const Caso casos[] = {
        {"recorded with '..', started plain", "mnt/sub/../data", "mnt/data", false},
        {"recorded plain, started with '..'", "mnt/data", "mnt/sub/../data", false},
        {"through a link to the mount point", "enlace/data", "mnt/data", false},
        {"CR LF line ends", "mnt/data", "mnt/data", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        CleanEnvironment env;
        const std::string h = env.home.path();
        std::filesystem::create_directories(h + "/mnt/sub");
        std::filesystem::create_directory_symlink(h + "/mnt", h + "/enlace");
        std::filesystem::create_directories(h + "/mnt/data");
        paths::resetRecordToldForTests();
        testing::RecordingMessageBoxes cajas;
        {
            ScopedEnv dada("KOVEL_DATA_DIR", h + "/" + c.anotada);
            ASSERT_TRUE(paths::prepareDataFolder());
            ASSERT_TRUE(paths::recordDataFolder());
        }
        ASSERT_TRUE(cajas.boxes().empty());
        const std::string registro = paths::installedDataFoldersRecord();
        if (c.crlf) {
            std::string texto = testing::readFile(registro), con;
            for (char ch : texto) con += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
            testing::writeFile(registro, con);
        }
        std::filesystem::remove(h + "/mnt/data");
        ScopedEnv dada("KOVEL_DATA_DIR", h + "/" + c.buscada);
        EXPECT_FALSE(paths::prepareDataFolder());
        ASSERT_EQ(cajas.boxes().size(), 1u);
        EXPECT_NE(cajas.boxes().front().text.find("En este equipo el programa ya se instaló en esa carpeta"),
                  std::string::npos)
            << cajas.boxes().front().text;
        EXPECT_FALSE(std::filesystem::exists(h + "/mnt/data"));
    }
}

// A missing data folder whose parent is missing too gets the box it always
// got, recorded or not: nothing can be made there.
TEST(Paths, ARecordedDataFolderWhoseDiskFolderIsMissingGetsTheMissingFolderBox)
{
    CleanEnvironment env;
    ScopedEnv dada("KOVEL_DATA_DIR", env.home / "media/usb/KOVEL");
    std::filesystem::create_directories(paths::dataFolder());
    testing::RecordingMessageBoxes cajas;
    ASSERT_TRUE(paths::prepareDataFolder());
    std::filesystem::remove_all(env.home / "media/usb");
    EXPECT_FALSE(paths::prepareDataFolder());
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes().front().buttons, MsgButtons::OK);
    EXPECT_NE(cajas.boxes().front().text.find("falta la carpeta '" + (env.home / "media/usb") + "'"), std::string::npos)
        << cajas.boxes().front().text;
    EXPECT_FALSE(std::filesystem::exists(env.home / "media/usb"));
}

// Once the start made it, nothing makes the data folder again: a data
// folder gone while the program runs (its disk pulled out) is not made
// anew on the bare mount point by whatever asks where it is.
TEST(Paths, ADataFolderGoneWhileTheProgramRunsIsNeverMadeAgain)
{
    CleanEnvironment env;
    std::filesystem::create_directories(env.home / "disco");
    ScopedEnv dada("KOVEL_DATA_DIR", env.home / "disco/KOVEL");
    testing::RecordingMessageBoxes cajas;
    ASSERT_TRUE(paths::prepareDataFolder());
    std::filesystem::remove(env.home / "disco/KOVEL");
    EXPECT_EQ(paths::dataFolder(), env.home / "disco/KOVEL");
    EXPECT_EQ(paths::windowsFolder(), env.home / "disco/KOVEL");
    EXPECT_EQ(paths::systemFolder(), env.home / "disco/KOVEL");
    paths::configFolder();
    EXPECT_EQ(testing::folderContents(env.home / "disco"), std::vector<std::string>{});
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(Paths, DataFolderFollowsXdgDataHomeAndThenKovelDataDir)
{
    CleanEnvironment env;
    ScopedEnv xdg("XDG_DATA_HOME", env.home / "xdg");
    EXPECT_EQ(paths::dataFolder(), env.home / "xdg/kovel");
    {
        ScopedEnv relative("XDG_DATA_HOME", "relative/xdg");   // not absolute: ignored
        EXPECT_EQ(paths::dataFolder(), env.home / ".local/share/kovel");
    }
    ScopedEnv own("KOVEL_DATA_DIR", env.home / "office/datos/");
    EXPECT_EQ(paths::dataFolder(), env.home / "office/datos");
    std::filesystem::create_directories(env.home / "office");
    EXPECT_TRUE(paths::prepareDataFolder());
    EXPECT_EQ(fileMode(env.home / "office/datos"), 0700u);
}

TEST(Paths, AnExistingDataFolderKeepsItsPermissions)
{
    CleanEnvironment env;
    std::string shared = env.home / "shared";
    ASSERT_EQ(::mkdir(shared.c_str(), 0770), 0);
    ::chmod(shared.c_str(), 0770);
    ScopedEnv own("KOVEL_DATA_DIR", shared);
    EXPECT_EQ(paths::dataFolder(), shared);
    EXPECT_EQ(fileMode(shared), 0770u);
}

// Folders named relative in the environment are relative to the current
// folder and come back absolute; relative XDG folders stay ignored.
TEST(Paths, RelativeFoldersOfTheEnvironmentAreTakenFromTheCurrentFolder)
{
    CleanEnvironment env;
    ScratchFolder actual;
    const std::filesystem::path antes = std::filesystem::current_path();
    std::filesystem::current_path(actual.path());
    ScopedEnv i("KOVEL_INSTALL_DIR", "inst/");
    ScopedEnv d("KOVEL_DATA_DIR", "./datos");
    ScopedEnv w("KOVEL_WINDOWS_DIR", "datos/../win");
    ScopedEnv s("KOVEL_SYSTEM_DIR", "sis");
    ScopedEnv xc("XDG_CONFIG_HOME", "config");
    EXPECT_EQ(paths::installFolder(), actual / "inst");
    EXPECT_EQ(paths::dataFolder(), actual / "datos");
    EXPECT_TRUE(paths::prepareDataFolder());
    EXPECT_TRUE(std::filesystem::is_directory(actual / "datos"));
    EXPECT_EQ(paths::windowsFolder(), actual / "datos/../win");
    EXPECT_EQ(paths::systemFolder(), actual / "sis");
    EXPECT_EQ(paths::configFolder(), env.home / ".config/kovel");
    std::filesystem::current_path(antes);
}

TEST(Paths, AbsolutePathTakesARelativeNameFromTheCurrentFolder)
{
    const std::string actual = std::filesystem::current_path().string();
    const struct {
        const char* dado;
        std::string esperado;
    } casos[] = {{"", ""},
                 {"A.TXT", actual + "/A.TXT"},
                 {"./a/../B.TXT", actual + "/a/../B.TXT"},
                 {"a//b/./C.TXT", actual + "/a/b/C.TXT"},
                 {"/x/../y", "/x/../y"},
                 {"sub\\C.TXT", actual + "/sub/C.TXT"},
                 {"/x/./y/", "/x/y"},
                 {"/", "/"}};
    for (const auto& c : casos) EXPECT_EQ(paths::absolutePath(c.dado), c.esperado) << c.dado;
}

// A link followed by "..": the name leads where the system takes it, to the
// parent of the link's target, not back beside the link.
TEST(Paths, AbsolutePathLeavesALinkFollowedByTwoDotsToTheSystem)
{
    testing::ScratchFolder dir;
    namespace fs = std::filesystem;
    fs::create_directories(dir / "cwd");
    fs::create_directories(dir / "lejos/destino");
    fs::create_directories(dir / "lejos/datos");
    testing::writeFile(dir / "lejos/datos/X.TXT", "el del sistema");
    fs::create_directory_symlink(dir / "lejos/destino", dir / "cwd/lk");
    const fs::path antes = fs::current_path();
    fs::current_path(dir / "cwd");
    for (const char* dado : {"lk/../datos/X.TXT", "./lk//../datos/./X.TXT", "lk\\..\\datos\\X.TXT"}) {
        const std::string absoluta = paths::absolutePath(dado);
        EXPECT_EQ(absoluta, dir / "cwd/lk/../datos/X.TXT") << dado;
        EXPECT_EQ(testing::readFile(absoluta), "el del sistema") << dado;
        EXPECT_TRUE(paths::isInside(dir / "cwd/lk/../datos", absoluta)) << dado;
        EXPECT_FALSE(paths::isInside(dir / "cwd/datos", absoluta)) << dado;
    }
    fs::current_path(antes);
}

TEST(Paths, WindowsAndSystemFoldersFallBackInTurn)
{
    CleanEnvironment env;
    ScopedEnv own("KOVEL_DATA_DIR", env.home / "data");
    EXPECT_EQ(paths::windowsFolder(), env.home / "data");
    EXPECT_EQ(paths::systemFolder(), env.home / "data");
    ScopedEnv win("KOVEL_WINDOWS_DIR", env.home / "win");
    EXPECT_EQ(paths::windowsFolder(), env.home / "win");
    EXPECT_EQ(paths::systemFolder(), env.home / "win");
    ScopedEnv sys("KOVEL_SYSTEM_DIR", env.home / "sys");
    EXPECT_EQ(paths::windowsFolder(), env.home / "win");
    EXPECT_EQ(paths::systemFolder(), env.home / "sys");
}

TEST(Paths, TempFolderIsAPrivateFolderOfTheUserUnderTmpdir)
{
    CleanEnvironment env;
    std::string expected = env.home / ("kovel-" + std::to_string(::getuid()));
    EXPECT_EQ(paths::userTempFolder(), expected);
    EXPECT_EQ(fileMode(expected), 0700u);
    EXPECT_EQ(paths::userTempFolder(), expected);   // a second call takes the same folder
    // This process works in a folder of its own inside it.
    EXPECT_EQ(std::filesystem::path(paths::tempFolder()).parent_path(), std::filesystem::path(expected));
}

// Every layout of the two places of the user's temporary folder
// (temp_places.h): a trap is left as it was and never worked in, a trap at
// the first place sends the program to the data folder's, and a trap at
// both leaves it no temporary folder at all: its start says so in one box
// naming both places, and nothing else stands in.
TEST(Paths, TempFolderIsNeverATrapLaidAtEitherPlace)
{
    for (const testing::TempPlacesCase& c : testing::everyTempPlacesCase()) {
        SCOPED_TRACE(testing::describe(c));
        CleanEnvironment env;
        ScopedEnv own("KOVEL_DATA_DIR", env.home / "data");
        const testing::LaidTempPlaces lugares(c, env.home / ("kovel-" + std::to_string(::getuid())),
                                              env.home / "data/tmp");
        testing::RecordingMessageBoxes cajas;
        EXPECT_EQ(paths::prepareTempFolder(), !lugares.refused());
        EXPECT_EQ(paths::userTempFolder(), lugares.workPlace());
        if (lugares.refused()) {
            EXPECT_EQ(paths::tempFolder(), "");
            EXPECT_FALSE(files::uniqueTempName("", "ZEV"));
            EXPECT_EQ(cajas.boxes().size(), 1u);
        } else {
            EXPECT_EQ(fileMode(lugares.workPlace()), 0700u);
            EXPECT_EQ(std::filesystem::path(paths::tempFolder()).parent_path(),
                      std::filesystem::path(lugares.workPlace()));
            EXPECT_TRUE(cajas.boxes().empty());
        }
        lugares.expectAfterStart(cajas.boxes().empty() ? std::string() : cajas.boxes()[0].text);
    }
}

TEST(Paths, ConfigFolderIsUnderTheXdgConfigFolder)
{
    CleanEnvironment env;
    EXPECT_EQ(paths::configFolder(), env.home / ".config/kovel");
    // Only read: asking where it is makes nothing.
    EXPECT_FALSE(std::filesystem::exists(env.home / ".config"));
    ScopedEnv xdg("XDG_CONFIG_HOME", env.home / "cfg");
    EXPECT_EQ(paths::configFolder(), env.home / "cfg/kovel");
}

struct NativeCase {
    const char* in;
    const char* out;
};

TEST(Paths, NativePathTurnsBackslashesIntoSlashesAndNothingElse)
{
    const NativeCase cases[] = {
        {"", ""},
        {"ZEV.INI", "ZEV.INI"},
        {"DATOS\\Kovel\\DEDIVE09.MDB", "DATOS/Kovel/DEDIVE09.MDB"},
        {"C:\\KOVEL\\", "C:/KOVEL/"},
        {"\\\\servidor\\compartido\\x", "//servidor/compartido/x"},
        {"/ya/es/nativa", "/ya/es/nativa"},
        {"mezcla/de\\ambas", "mezcla/de/ambas"},
        {"Año 2009\\Declaración.txt", "Año 2009/Declaración.txt"},
    };
    for (const auto& c : cases) EXPECT_EQ(paths::nativePath(c.in), c.out) << c.in;
}

struct InsideCase {
    const char* folder;
    const char* path;
    bool inside;
};

TEST(Paths, IsInsideRefusesPathsThatClimbOut)
{
    const InsideCase cases[] = {
        {"/data/out", "file.txt", true},
        {"/data/out", "sub/dir/file.txt", true},
        {"/data/out", "sub/../file.txt", true},
        {"/data/out", "./file.txt", true},
        {"/data/out", "", true},
        {"/data/out/", "file.txt", true},
        {"/data/out", "/data/out/file.txt", true},
        // Where "out/.." leads only the system knows (out may be a link).
        {"/data/out", "/data/out/../out/x", false},
        {"/data/lk/../out", "/data/lk/../out/x", true},
        {"/data/lk/../out", "/data/out/x", false},
        {"/data/out", "../file.txt", false},
        {"/data/out", "sub/../../file.txt", false},
        {"/data/out", "..", false},
        {"/data/out", "/etc/passwd", false},
        {"/data/out", "/data/outside/x", false},
        {"/data/out", "/data", false},
        {"/data/out", "..\\..\\etc\\passwd", false},
        {"/data/out", "sub\\..\\..\\x", false},
        {"/data/out", "sub\\file.txt", true},
        {"/data/./out/../out", "x", true},
        {"/", "/etc/passwd", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(paths::isInside(c.folder, c.path), c.inside) << c.folder << " | " << c.path;
}

TEST(Paths, IsInsideResolvesARelativeFolderAgainstTheCurrentFolder)
{
    EXPECT_TRUE(paths::isInside("out", "a/b"));
    EXPECT_FALSE(paths::isInside("out", "../a"));
    EXPECT_TRUE(paths::isInside("out", std::filesystem::current_path().string() + "/out/a"));
}

// A link inside a folder can lead a write out of it: the lexical check
// cannot see it, the resolved one does.
TEST(Paths, AWriteThroughALinkMustStayInsideOnDisk)
{
    testing::ScratchFolder dir;
    const std::filesystem::path box = dir / "box";
    std::filesystem::create_directories(box / "sub");
    std::filesystem::create_directory(dir / "elsewhere");
    std::filesystem::create_directory_symlink(dir / "elsewhere", box / "sub/link-out");
    std::filesystem::create_directory_symlink("..", box / "sub/link-up");              // back to box: inside
    std::filesystem::create_symlink(dir / "elsewhere/secret", box / "file-out");      // a file not made yet
    std::filesystem::create_symlink("sub/real.txt", box / "file-in");

    struct Case {
        const char* path;
        bool lexically;
        bool onDisk;
    };
    for (const Case& c : {Case{"sub/link-out/secret", true, false}, Case{"file-out", true, false},
                          Case{"sub/link-up/x.txt", true, true}, Case{"file-in", true, true},
                          Case{"sub/new/x.txt", true, true}, Case{"../x", false, false}}) {
        EXPECT_EQ(paths::isInside(box.string(), c.path), c.lexically) << c.path;
        EXPECT_EQ(paths::writeStaysInside(box.string(), c.path), c.onDisk) << c.path;
    }
    // A folder reached through a link is itself resolved.
    std::filesystem::create_directory_symlink(box, dir / "box-link");
    EXPECT_TRUE(paths::writeStaysInside(dir / "box-link", "sub/a"));
    EXPECT_FALSE(paths::writeStaysInside(dir / "box-link", "sub/link-out/a"));
}

} // namespace
} // namespace kovel

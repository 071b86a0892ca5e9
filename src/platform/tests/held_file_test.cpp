// Held files and folders: the name handed to a library opens the very file
// held, the user is shown the file's own path (also for names below a held
// folder), and without /proc no holder hands a name that does not open the
// file: it says so, or does what works without it.
#include "platform/held_file.h"

#include "platform/database.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/shared_folder.h"
#include "platform/testing/databases.h"
#include "platform/testing/hidden_proc.h"
#include "platform/testing/scratch_folder.h"
#include "platform/working_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
namespace t = kovel::testing;
namespace files = kovel::files;
namespace paths = kovel::paths;

TEST(HeldFile, ItsLibraryNameOpensTheFileHeldWhereverItsPathLeadsAndTheUserSeesItsPath)
{
    t::ScratchFolder carpeta;
    const std::string ruta = carpeta.write("P.INI", "uno");
    // Declared outside the block so that both names outlive the holders. The checks after it need
    // names whose descriptors are closed.
    std::string nombre, debajo;
    {
        files::HeldFile fichero(::open(ruta.c_str(), O_RDONLY | O_CLOEXEC), ruta);
        ASSERT_TRUE(fichero.isOpen());
        nombre = fichero.libraryName();
        ASSERT_FALSE(nombre.empty());
        // The held file moves away and a new one takes its path. Reading ruta would now give
        // "dos", so "uno" read through nombre proves that the name follows the descriptor and not
        // the path.
        fs::rename(ruta, carpeta / "OTRO.INI");
        t::writeFile(ruta, "dos");
        EXPECT_EQ(t::readFile(nombre), "uno");
        EXPECT_EQ(fichero.shownPath(), ruta);
        EXPECT_EQ(files::shownPathOf(nombre), ruta);
        files::HeldFile otra(::open(carpeta.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), carpeta.path());
        // Only the folder is held, and sub/A.TXT does not exist. The translation swaps the
        // folder's part of the name for its path and keeps the rest.
        debajo = otra.libraryName() + "/sub/A.TXT";
        EXPECT_EQ(files::shownPathOf(debajo), carpeta / "sub/A.TXT");
        // Moved on, the name goes with it.
        files::HeldFile movida(std::move(otra));
        EXPECT_FALSE(otra.isOpen());
        EXPECT_EQ(files::shownPathOf(debajo), carpeta / "sub/A.TXT");
    }
    // Nothing held any longer: names are shown as they are.
    EXPECT_EQ(files::shownPathOf(nombre), nombre);
    EXPECT_EQ(files::shownPathOf(debajo), debajo);
    // Near misses of a library name: "x" is no descriptor number, the second has none at all, and
    // ruta is an ordinary path. Each must come back unchanged.
    for (const std::string& otro : {std::string("/proc/self/fd/x"), std::string("/proc/self/fd/"), ruta})
        EXPECT_EQ(files::shownPathOf(otro), otro);
}

TEST(HeldFile, RandomNamesAreDrawnFromTheirAlphabet)
{
    std::set<std::string> vistos;
    for (int i = 0; i < 200; ++i) {
        const std::string hex = files::randomCharacters(8, files::kHexDigits);
        ASSERT_EQ(hex.size(), 8u);
        EXPECT_EQ(hex.find_first_not_of(files::kHexDigits), std::string::npos) << hex;
        const std::string letras = files::randomCharacters(6);
        EXPECT_EQ(letras.find_first_not_of(files::kNameCharacters), std::string::npos) << letras;
        vistos.insert(letras);
        // Both ends are included: 1, 2 and 3 are all valid results.
        const unsigned n = files::randomNumber(1, 3);
        EXPECT_TRUE(n >= 1 && n <= 3) << n;
    }
    // Random draws may repeat, so 200 distinct names are not demanded. More than 190 allows a few
    // repeats and still fails a generator that gives the same names again and again.
    EXPECT_GT(vistos.size(), 190u);
}

TEST(HeldFile, APrivateFolderIsARealFolderOfTheUsersOwnClosedToOthers)
{
    t::ScratchFolder carpeta;
    // The mode is set with chmod after the folder is made, since the umask would filter one given
    // at creation. 0701 lets others only pass through the folder, and that already makes it not
    // private.
    const struct {
        const char* caso;
        mode_t modo;
        bool enlace;
        bool privada;
    } casos[] = {{"closed", 0700, false, true},
                 {"readable by the group", 0750, false, false},
                 {"open to others", 0701, false, false},
                 {"a link to a closed folder", 0700, true, false}};
    for (const auto& c : casos) {
        const std::string ruta = carpeta / c.caso;
        fs::create_directory(ruta);
        ::chmod(ruta.c_str(), c.modo);
        std::string nombrada = ruta;
        // The assignment inside the call points nombrada at the link, while ruta still names the
        // folder itself.
        if (c.enlace) fs::create_directory_symlink(ruta, nombrada = ruta + ".enlace");
        EXPECT_EQ(files::isOwnPrivateFolder(nombrada), c.privada) << c.caso;
        files::HeldFile abierta(::open(ruta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), ruta);
        // A descriptor has no link left to judge, so only the mode counts: the link row is false
        // by name above and true here.
        EXPECT_EQ(files::isOwnPrivateFolder(abierta.fd()), c.modo == 0700) << c.caso;
    }
}

// Without /proc: a checked file says so and hands no name, a working
// database is still told from a swapped one, a file's access is still
// changed without following a link, and the program's folder is still
// known.
TEST(HeldFile, WithoutProcNoHolderHandsANameThatDoesNotOpenItsFile)
{
    if (!t::canHideProc()) GTEST_SKIP() << t::kProcHiddenSkipped;
    t::ScratchFolder tmp;
    // Set before tempFolder() is asked, so that the working folder falls inside tmp. tmp is
    // declared first and so is destroyed after entorno.
    t::ScopedEnv entorno("TMPDIR", tmp.path());
    const std::string trabajo = paths::tempFolder();
    ASSERT_FALSE(trabajo.empty());
    t::ScratchFolder carpeta;
    ::chmod(carpeta.path().c_str(), 0700);
    const std::string parametros = carpeta.write("P.INI", "[Parametros]\r\n");
    ::chmod(parametros.c_str(), 0600);
    const std::string compartido = carpeta.write("C.TXT", "x");
    ::chmod(compartido.c_str(), 0600);
    const std::string origen = carpeta / "ORIGEN.MDB";
    t::makeDatabase(origen, "CREATE TABLE T (N INTEGER); INSERT INTO T VALUES (1);")->close();
    const auto copia = files::uniqueTempName("", "ZEV", ".TMP");
    ASSERT_TRUE(copia.has_value());
    ASSERT_TRUE(files::copyFile(origen, *copia, true));
    // Taken while /proc can still be read, as the reference for the answer given without it.
    const std::string programa = paths::programFolder();

    for (const char* idioma : {"C", "E"}) {
        kovel::setMessageLanguage(idioma);
        // Faults are gathered as text, so one run reports them all. An empty string means that
        // every check passed, while no value means that the run itself gave no result.
        const auto fallos = t::runWithProcHidden([&]() -> std::string {
            std::string r;
            // Checked first because with /proc still visible the checks below would prove nothing.
            if (::access("/proc/self/fd", F_OK) == 0) r += "/proc is still there; ";
            const paths::CheckedFile fichero(parametros);
            if (!fichero.path().empty()) r += "a checked file handed '" + fichero.path() + "'; ";
            // The error must name both the file and /proc, in each of the two message languages.
            if (fichero.error().find(parametros) == std::string::npos ||
                fichero.error().find("/proc") == std::string::npos)
                r += "its error does not say why: '" + fichero.error() + "'; ";
            if (fichero.shownPath() != parametros) r += "shown as '" + fichero.shownPath() + "'; ";
            kovel::db::DbError err;
            auto base = kovel::db::Database::open(*copia, false, false, err);
            if (!base) r += "the working database is refused: " + err.description + "; ";
            if (!files::shareFile(compartido, 0640)) r += "no access given; ";
            if (paths::programFolder() != programa) r += "program folder '" + paths::programFolder() + "'; ";
            return r;
        });
        ASSERT_TRUE(fallos.has_value()) << idioma;
        EXPECT_EQ(*fallos, "") << idioma;
        // shareFile must have turned 0600 into 0640. The mode then goes back to 0600, or the
        // second language would pass even if shareFile did nothing.
        EXPECT_EQ(t::fileMode(compartido), 0640u);
        ::chmod(compartido.c_str(), 0600);
    }
    // The loop ends with "E" set, which would otherwise carry over to later tests in this process.
    kovel::setMessageLanguage("C");
}

} // namespace

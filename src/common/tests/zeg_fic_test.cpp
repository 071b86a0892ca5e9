// Tests of ZEG_FIC: the pure path procedures (backslash logic, native paths
// too), and the file, folder and listing procedures on temporary folders,
// with the emptying of a folder that must never reach outside it.
#include "common/zeg_fic.h"

#include "common/regional_settings.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using kovel::testing::readFile;
using kovel::testing::ScopedEnv;
using kovel::testing::ScratchFolder;
using kovel::testing::writeFile;

// Gives the values in their order, with "?" for one that is not a text, so a wrong entry shows up
// in the comparison instead of being read through a null result.
std::vector<std::string> textos(const kovel::CollectionPtr& col)
{
    std::vector<std::string> r;
    for (const auto& e : *col)
        r.push_back(e.value.asString() ? *e.value.asString() : "?");
    return r;
}

// ---------------------------------------------------------------------------
// Paths

struct CasoRuta {
    // Folder, name and the path they must give. Only the two inputs are printed with a case.
    std::string a, b;
    std::string resultado;
    friend void PrintTo(const CasoRuta& c, std::ostream* os)
    {
        *os << ::testing::PrintToString(c.a) << " | " << ::testing::PrintToString(c.b);
    }
};

class ComponerRutaTest : public ::testing::TestWithParam<CasoRuta> {};

TEST_P(ComponerRutaTest, JoinsFolderAndName)
{
    EXPECT_EQ(ZEG_FIC::strComponerRuta(GetParam().a, GetParam().b), GetParam().resultado);
}

// Both parts are trimmed and exactly one separator is left between them; a folder that ends in "/"
// keeps it and gets no backslash. An empty folder gives the name alone, and an empty name gives
// the folder with its separator. A name that starts with a separator loses it, so "/etc/passwd"
// stays below "/tmp/x".
INSTANTIATE_TEST_SUITE_P(Casos, ComponerRutaTest,
                         ::testing::Values(CasoRuta{"C:\\A", "B.TXT", "C:\\A\\B.TXT"},
                                           CasoRuta{"C:\\A\\", "\\B.TXT", "C:\\A\\B.TXT"},
                                           CasoRuta{"", "  B.TXT  ", "B.TXT"}, CasoRuta{"C:\\A", "", "C:\\A\\"},
                                           CasoRuta{" C:\\A ", " \\ B.TXT", "C:\\A\\B.TXT"},
                                           CasoRuta{"/home/u/kovel", "B.TXT", "/home/u/kovel\\B.TXT"},
                                           CasoRuta{"/tmp/", "B.TXT", "/tmp/B.TXT"},
                                           CasoRuta{"/tmp/x", "/etc/passwd", "/tmp/x\\etc/passwd"}));

TEST(RutaPartes, SplitAtTheLastSeparator)
{
    // The second argument decides about the separators at the ends: false keeps the last one, true
    // takes it off.
    EXPECT_EQ(ZEG_FIC::strExtraerRuta("C:\\A\\B.TXT", false), "C:\\A\\");
    EXPECT_EQ(ZEG_FIC::strExtraerRuta("C:\\A\\B.TXT", true), "C:\\A");
    EXPECT_EQ(ZEG_FIC::strExtraerRuta("B.TXT", false), "");
    // Taking off the separators works at both ends, so the backslash in front goes as well.
    EXPECT_EQ(ZEG_FIC::strExtraerRuta("\\A\\B.TXT", true), "A");
    EXPECT_EQ(ZEG_FIC::strExtraerRuta("/home/u\\B.TXT", false), "/home/u\\");
    // A leading "/" is the root of a native path and is kept, unlike a leading backslash.
    EXPECT_EQ(ZEG_FIC::strExtraerRuta("/home/u/B.TXT", true), "/home/u");
    EXPECT_EQ(ZEG_FIC::strExtraerNombreFichero("C:\\A\\B.TXT"), "B.TXT");
    EXPECT_EQ(ZEG_FIC::strExtraerNombreFichero("C:\\A\\"), "");
    EXPECT_EQ(ZEG_FIC::strExtraerNombreFichero(" B.TXT "), "B.TXT");
    EXPECT_EQ(ZEG_FIC::strExtraerNombreFichero("/home/u/Año.txt"), "Año.txt");
    // Only what follows the last dot is the extension, so "B.C.TXT" gives "B.C" and ".INI" leaves
    // nothing.
    EXPECT_EQ(ZEG_FIC::strExtraerNombreSinExtension("C:\\A\\B.C.TXT"), "B.C");
    EXPECT_EQ(ZEG_FIC::strExtraerNombreSinExtension("C:\\A\\.INI"), "");
    // The dot belongs to the folder. The name has to be split off before the extension is looked
    // for.
    EXPECT_EQ(ZEG_FIC::strExtraerNombreSinExtension("C:\\A.B\\C"), "C");
    EXPECT_EQ(ZEG_FIC::strCambiarExtension("C:\\A\\B.TXT", "BAK"), "C:\\A\\B.BAK");
    // An empty extension still leaves the dot.
    EXPECT_EQ(ZEG_FIC::strCambiarExtension("B.TXT", ""), "B.");
    EXPECT_EQ(ZEG_FIC::strQuitarBarrasExtremos("\\A\\B\\"), "A\\B");
    // The backslash is looked for before the blanks are trimmed: here a blank comes first, so the
    // backslash is not at the end of the text and stays.
    EXPECT_EQ(ZEG_FIC::strQuitarBarrasExtremos(" \\A"), "\\A");
    // At most one backslash goes from each end, so doubled ones leave one behind.
    EXPECT_EQ(ZEG_FIC::strQuitarBarrasExtremos("\\\\A\\\\"), "\\A\\");
    EXPECT_EQ(ZEG_FIC::strQuitarBarrasExtremos("/tmp/x/"), "/tmp/x");
    EXPECT_EQ(ZEG_FIC::strQuitarBarrasExtremos(""), "");
}

// ---------------------------------------------------------------------------
// Tests, attributes and files

TEST(Ficheros, ExistenceAndFolderTestsTakeWindowsPaths)
{
    ScratchFolder tmp;
    writeFile(tmp / "A.TXT", "x");
    // A backslash is taken as a separator although the file system here would read it as part of a
    // name.
    EXPECT_TRUE(ZEG_FIC::booExisteFichero(tmp.path() + "\\A.TXT"));
    EXPECT_TRUE(ZEG_FIC::booExisteFichero(" " + tmp.path() + "/A.TXT "));
    EXPECT_FALSE(ZEG_FIC::booExisteFichero(tmp.path() + "\\a.txt"));   // the case on disk counts
    // A folder is there but is no file, and an empty name is none either.
    EXPECT_FALSE(ZEG_FIC::booExisteFichero(tmp.path()));
    EXPECT_FALSE(ZEG_FIC::booExisteFichero(""));
    EXPECT_TRUE(ZEG_FIC::booEsCarpeta(tmp.path()));
    EXPECT_FALSE(ZEG_FIC::booEsCarpeta(tmp.path() + "\\A.TXT"));
    EXPECT_FALSE(ZEG_FIC::booEsCarpeta(tmp.path() + "\\NADA"));
}

TEST(Ficheros, BorrarFicheroDeletesAReadOnlyFile)
{
    ScratchFolder tmp;
    writeFile(tmp / "R.TXT", "x");
    ::chmod((tmp / "R.TXT").c_str(), 0444);
    // The file has no write permission for anyone, and must be deleted all the same.
    EXPECT_TRUE(ZEG_FIC::booBorrarFichero(tmp.path() + "\\R.TXT"));
    EXPECT_FALSE(fs::exists(tmp / "R.TXT"));
    // A blank name counts as done, with nothing to delete, while a named file that is missing is a
    // failure.
    EXPECT_TRUE(ZEG_FIC::booBorrarFichero("  "));
    EXPECT_FALSE(ZEG_FIC::booBorrarFichero(tmp.path() + "\\R.TXT"));
}

TEST(Ficheros, QuitarAtributosMakesTheFileWritableAgain)
{
    ScratchFolder tmp;
    writeFile(tmp / "R.TXT", "x");
    ::chmod((tmp / "R.TXT").c_str(), 0400);
    EXPECT_TRUE(ZEG_FIC::booQuitarAtributos(tmp / "R.TXT"));
    // The file started as 0400, so the owner's write bit can only come from the call.
    EXPECT_TRUE((fs::status(tmp / "R.TXT").permissions() & fs::perms::owner_write) != fs::perms::none);
    EXPECT_FALSE(ZEG_FIC::booQuitarAtributos(tmp / "NADA.TXT"));
    // A link is taken as it is: what it names keeps its access.
    writeFile(tmp / "OTRO.TXT", "y");
    ::chmod((tmp / "OTRO.TXT").c_str(), 0400);
    // Changing permissions through a link normally reaches the file it names, so the link has to
    // be recognised first.
    fs::create_symlink(tmp / "OTRO.TXT", tmp / "ENLACE.TXT");
    EXPECT_TRUE(ZEG_FIC::booQuitarAtributos(tmp / "ENLACE.TXT"));
    EXPECT_EQ(fs::status(tmp / "OTRO.TXT").permissions(), fs::perms::owner_read);
    // Deleting takes away the link and leaves the file it names.
    EXPECT_TRUE(ZEG_FIC::booBorrarFichero(tmp / "ENLACE.TXT"));
    EXPECT_TRUE(fs::exists(tmp / "OTRO.TXT"));
    // A file with a second name keeps its access, and removing a writable
    // one is a success: there was no read-only mark to take off.
    writeFile(tmp / "DOBLE.TXT", "z");
    // Hard links are names of one file with one set of permissions: what is changed through one
    // name shows through the other.
    fs::create_hard_link(tmp / "DOBLE.TXT", tmp / "DOBLE2.TXT");
    EXPECT_TRUE(ZEG_FIC::booBorrarFichero(tmp / "DOBLE.TXT"));
    EXPECT_FALSE(fs::exists(tmp / "DOBLE.TXT"));
    ::chmod((tmp / "DOBLE2.TXT").c_str(), 0400);
    fs::create_hard_link(tmp / "DOBLE2.TXT", tmp / "DOBLE3.TXT");
    // Making this name writable would make DOBLE3.TXT writable too, so the call refuses and the
    // mode stays 0400.
    EXPECT_FALSE(ZEG_FIC::booQuitarAtributos(tmp / "DOBLE2.TXT"));
    EXPECT_EQ(fs::status(tmp / "DOBLE3.TXT").permissions(), fs::perms::owner_read);
}

TEST(Ficheros, CopiarFicheroOverwritesAndReportsAFailure)
{
    kovel::testing::RecordingMessageBoxes boxes;
    ScratchFolder tmp;
    writeFile(tmp / "A.TXT", "nuevo");
    // The old content is longer than the new one, so a copy that did not cut the target would
    // leave its tail behind.
    writeFile(tmp / "B.TXT", "viejo contenido");
    EXPECT_TRUE(ZEG_FIC::booCopiarFichero(tmp.path() + "\\A.TXT", tmp.path() + "\\B.TXT"));
    EXPECT_EQ(readFile(tmp / "B.TXT"), "nuevo");
    EXPECT_TRUE(boxes.boxes().empty());

    const std::string origen = tmp.path() + "\\NADA.TXT";
    const std::string destino = tmp.path() + "\\C.TXT";
    EXPECT_FALSE(ZEG_FIC::booCopiarFichero(origen, destino));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Funciones generales de ficheros:booCopiarFichero");
    // A search that may only match at position 0 tests the beginning of the text. What follows
    // "Error: " is the system's wording and is not compared.
    EXPECT_EQ(boxes.boxes()[0].text.rfind("Origen: " + origen + "\r\nDestino: " + destino + "\r\nError: ", 0), 0u);
}

TEST(Ficheros, ExtraerFicheroCopiesTheStretchInBlocks)
{
    ScratchFolder tmp;
    // The pattern repeats every 251 bytes, which does not fit evenly into blocks of the usual
    // sizes, so a block that was skipped, repeated or moved would change the result.
    std::string datos(20000, '\0');
    for (std::size_t i = 0; i < datos.size(); ++i)
        datos[i] = static_cast<char>(i * 7 % 251);
    writeFile(tmp / "F.BIN", datos);
    auto mensajes = kovel::Collection::create();
    // The start counts from 1: position 1 is the first byte of the file.
    EXPECT_TRUE(ZEG_FIC::booExtraerFichero(tmp / "F.BIN", tmp / "T.BIN", 1, 12000, mensajes));
    EXPECT_EQ(readFile(tmp / "T.BIN"), datos.substr(0, 12000));
    EXPECT_EQ(mensajes->count(), 0);
    // Position 5001 is offset 5000, so bytes 5000 to 14999 are expected.
    EXPECT_TRUE(ZEG_FIC::booExtraerFichero(tmp / "F.BIN", tmp / "U.BIN", 5001, 10000, mensajes));
    EXPECT_EQ(readFile(tmp / "U.BIN"), datos.substr(5000, 10000));
    // The extracted file can be read and written by its owner only.
    EXPECT_EQ(fs::status(tmp / "U.BIN").permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Ficheros, ExtraerFicheroBeyondTheEndWritesNothing)
{
    ScratchFolder tmp;
    writeFile(tmp / "F.BIN", std::string(20000, 'a'));
    auto mensajes = kovel::Collection::create();
    // From position 10000, 12000 bytes end at 10000 + 12000 - 1 = 21999, beyond the 20000 there
    // are. The size is tested before the target is created, so no file is left.
    EXPECT_FALSE(ZEG_FIC::booExtraerFichero(tmp / "F.BIN", tmp / "T.BIN", 10000, 12000, mensajes));
    EXPECT_EQ(textos(mensajes),
              std::vector<std::string>{"El tamaño del fichero 20.000 es inferior al esperado: 21.999"});
    EXPECT_FALSE(fs::exists(tmp / "T.BIN"));

    // Without a collection of the caller's, the first message is shown.
    kovel::testing::RecordingMessageBoxes boxes;
    // With no collection to take the messages, the failure goes to a box.
    EXPECT_FALSE(ZEG_FIC::booExtraerFichero(tmp / "NADA.BIN", tmp / "T.BIN", 1, 10, nullptr));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "booExtraerFichero");
    EXPECT_EQ(boxes.boxes()[0].text, "No se encuentra '" + (tmp / "NADA.BIN") + "'.");
}

TEST(Ficheros, ExtraerFicheroIntoALongerTargetReportsAndDeletesIt)
{
    ScratchFolder tmp;
    writeFile(tmp / "F.BIN", std::string(100, 'a'));
    // The target already has 300 bytes. Writing 50 over its start does not shorten it, so the size
    // found afterwards is still 300; that is reported and the target is deleted.
    writeFile(tmp / "T.BIN", std::string(300, 'b'));
    auto mensajes = kovel::Collection::create();
    EXPECT_FALSE(ZEG_FIC::booExtraerFichero(tmp / "F.BIN", tmp / "T.BIN", 1, 50, mensajes));
    EXPECT_EQ(textos(mensajes), std::vector<std::string>{"El tamaño del fichero obtenido: 300 no es el esperado: 50"});
    EXPECT_FALSE(fs::exists(tmp / "T.BIN"));
}

TEST(Ficheros, ExtraerFicheroUsesTheRegionalThousandsSeparator)
{
    ScratchFolder tmp;
    writeFile(tmp / "F.BIN", std::string(1000, 'a'));
    // The settings hold for the whole process, so they are put back right after the call and
    // before the check. The second one is the thousands separator that the message shows.
    kovel::setRegionalSettings({".", ","});
    auto mensajes = kovel::Collection::create();
    ZEG_FIC::booExtraerFichero(tmp / "F.BIN", tmp / "T.BIN", 1, 1234567, mensajes);
    kovel::setRegionalSettings(kovel::RegionalSettings{});
    EXPECT_EQ(textos(mensajes),
              std::vector<std::string>{"El tamaño del fichero 1,000 es inferior al esperado: 1,234,567"});
}

TEST(Ficheros, CompararFicheros)
{
    ScratchFolder tmp;
    const std::string datos(10000, 'z');
    writeFile(tmp / "A", datos);
    writeFile(tmp / "B", datos);
    // Only the last byte differs, so the comparison has to read through to the end to find it.
    writeFile(tmp / "C", datos.substr(0, 9999) + "y");
    writeFile(tmp / "D", datos + "z");
    // The result and its detail are written by each call; the same two variables serve all of
    // them, so a text left over from the call before would show.
    std::string r, d;
    EXPECT_TRUE(ZEG_FIC::booCompararFicheros(tmp / "A", tmp / "B", r, d));
    EXPECT_EQ(r, "Iguales");
    EXPECT_EQ(d, "");
    EXPECT_FALSE(ZEG_FIC::booCompararFicheros(tmp / "A", tmp / "C", r, d));
    EXPECT_EQ(r, "Diferentes");
    EXPECT_EQ(d, "Contenido diferente");
    EXPECT_FALSE(ZEG_FIC::booCompararFicheros(tmp / "A", tmp / "D", r, d));
    EXPECT_EQ(r, "Diferentes");
    EXPECT_EQ(d, "Tamaño diferente");
    // A missing file is told apart from a difference: both return false, but the result says
    // "Error" and the detail names the file.
    EXPECT_FALSE(ZEG_FIC::booCompararFicheros(tmp / "A", tmp / "NADA", r, d));
    EXPECT_EQ(r, "Error");
    EXPECT_EQ(d, "No se encuentra " + (tmp / "NADA"));
}

// ---------------------------------------------------------------------------
// Platform folders and names

class CarpetasDelSistema : public ::testing::Test {
protected:
    // The folders stand before the environment settings because those use their paths when they
    // are built; on the way out the settings go first and the folders last.
    ScratchFolder m_windows;
    ScratchFolder m_temp;
    ScopedEnv m_carpetaWindows{"KOVEL_WINDOWS_DIR", m_windows.path()};
    // This folder is only named, never created here: its path is returned without a test that it
    // exists.
    ScopedEnv m_carpetaSistema{"KOVEL_SYSTEM_DIR", m_windows / "System32"};
    ScopedEnv m_carpetaTemporal{"TMPDIR", m_temp.path()};
};

TEST_F(CarpetasDelSistema, AreReturnedAsTheyAreWithoutUpperCasing)
{
    EXPECT_EQ(ZEG_FIC::strDirectorioWindows(), m_windows.path());
    EXPECT_EQ(ZEG_FIC::strDirectorioSystem(), m_windows / "System32");
    const std::string temporal = ZEG_FIC::strDirectorioTemporal();
    // The separator at the end is part of the result, so a file name can be put straight after it.
    // Only the beginning is compared with TMPDIR, since the result may lie below it.
    EXPECT_EQ(temporal.back(), '/');
    EXPECT_EQ(temporal.rfind(m_temp.path(), 0), 0u);
    EXPECT_TRUE(fs::is_directory(temporal));
}

TEST_F(CarpetasDelSistema, NombreFicheroTemporalReservesANewFile)
{
    // The name comes with an empty file already made under it, which keeps a later call from
    // getting the same name. The prefix is put in upper case.
    const std::string nombre = ZEG_FIC::strNombreFicheroTemporal("rr");
    ASSERT_FALSE(nombre.empty());
    EXPECT_TRUE(fs::is_regular_file(nombre));
    EXPECT_EQ(fs::file_size(nombre), 0u);
    EXPECT_EQ(ZEG_FIC::strExtraerNombreFichero(nombre).rfind("RR", 0), 0u);
    EXPECT_EQ(ZEG_FIC::strExtraerRuta(nombre, false), ZEG_FIC::strDirectorioTemporal());
    // Without a prefix the name starts with "_$$".
    const std::string otro = ZEG_FIC::strNombreFicheroTemporal("");
    EXPECT_EQ(ZEG_FIC::strExtraerNombreFichero(otro).rfind("_$$", 0), 0u);
    EXPECT_NE(nombre, otro);
    // A long prefix is cut to three letters, so the name has 3 + 4 + 4 = 11 characters with
    // ".TMP".
    const std::string largo = ZEG_FIC::strNombreFicheroTemporal("abcdef");
    EXPECT_EQ(ZEG_FIC::strExtraerNombreFichero(largo).rfind("ABC", 0), 0u);
    EXPECT_EQ(ZEG_FIC::strExtraerNombreFichero(largo).size(), 11u);   // three letters, four digits, ".TMP"
}

TEST(RutaCorta, IsThePathItselfWhenItExists)
{
    ScratchFolder tmp;
    writeFile(tmp / "Largo Nombre.txt", "x");
    // The blanks around the path are dropped and the long name stays as it is; a path that does
    // not exist gives an empty text.
    EXPECT_EQ(ZEG_FIC::strRutaCorta(" " + (tmp / "Largo Nombre.txt") + " "), tmp / "Largo Nombre.txt");
    EXPECT_EQ(ZEG_FIC::strRutaCorta(tmp / "nada.txt"), "");
}

// ---------------------------------------------------------------------------
// Folders

TEST(Carpetas, CreateAndRemove)
{
    ScratchFolder tmp;
    EXPECT_TRUE(ZEG_FIC::booCrearCarpeta(tmp.path() + "\\N"));
    // A folder that is already there is a failure here, while booCrearRuta accepts one.
    EXPECT_FALSE(ZEG_FIC::booCrearCarpeta(tmp.path() + "\\N"));
    ZEG_FIC::CrearCarpeta(tmp.path() + "\\N");   // a failure is ignored
    EXPECT_TRUE(fs::is_directory(tmp / "N"));
    writeFile(tmp / "N/F", "x");
    EXPECT_FALSE(ZEG_FIC::booBorrarCarpeta(tmp.path() + "\\N"));   // not empty
    fs::remove(tmp / "N/F");
    EXPECT_TRUE(ZEG_FIC::booBorrarCarpeta(tmp.path() + "\\N"));
    EXPECT_FALSE(fs::exists(tmp / "N"));
}

TEST(Carpetas, CrearRutaCreatesEveryMissingFolder)
{
    ScratchFolder tmp;
    fs::create_directory(tmp / "A");
    // A is there already and is passed over; B and C are made below it. A separator at the end, as
    // in the next path, adds no level.
    EXPECT_TRUE(ZEG_FIC::booCrearRuta(tmp.path() + "\\A\\B\\C"));
    EXPECT_TRUE(fs::is_directory(tmp / "A/B/C"));
    EXPECT_TRUE(ZEG_FIC::booCrearRuta(tmp.path() + "/X/Y/"));
    EXPECT_TRUE(fs::is_directory(tmp / "X/Y"));
    EXPECT_TRUE(ZEG_FIC::booCrearRuta(""));
    writeFile(tmp / "F", "x");
    // F is a file, so no folder can be made below it.
    EXPECT_FALSE(ZEG_FIC::booCrearRuta(tmp.path() + "\\F\\G"));

    // Processes that print make their shared temporary folders at the same
    // moment: a folder another one made meanwhile is no failure.
    for (int vuelta = 0; vuelta < 40; ++vuelta) {
        // Each round needs a path of its own, because once the folders exist there is nothing left
        // to compete for.
        const std::string ruta = tmp.path() + "/C" + std::to_string(vuelta) + "/D/E/F";
        // Six threads write both counters at once, so they have to be atomic.
        std::atomic<int> listos{0};
        std::atomic<int> fallos{0};
        std::vector<std::thread> hilos;
        for (int h = 0; h < 6; ++h)
            hilos.emplace_back([&] {
                ++listos;
                // Each thread waits until all six are running, so that they ask for the same
                // folders at nearly the same moment.
                while (listos < 6) {
                }
                if (!ZEG_FIC::booCrearRuta(ruta))
                    ++fallos;
            });
        // The threads use the variables of this round by reference and must end before it does.
        // The assertions come after this because leaving with a thread not joined would end the
        // program.
        for (auto& h : hilos)
            h.join();
        ASSERT_EQ(fallos, 0) << ruta;
        ASSERT_TRUE(fs::is_directory(ruta));
    }
}

TEST(Carpetas, CrearRutaLeavesADrivePrefixAlone)
{
    ScratchFolder tmp;
    // On this file system "C:" would be a plain relative name, so a folder wrongly made would
    // appear in the current one. That is set to the empty scratch folder for the call and put back
    // before the checks, as it holds for the whole process.
    const auto previa = fs::current_path();
    fs::current_path(tmp.path());
    const bool r = ZEG_FIC::booCrearRuta("C:\\A");
    fs::current_path(previa);
    EXPECT_FALSE(r);
    EXPECT_TRUE(fs::is_empty(tmp.path()));   // no folder "C:" was made
}

TEST(Carpetas, CarpetaVacia)
{
    ScratchFolder tmp;
    fs::create_directory(tmp / "SoloCarpeta");
    fs::create_directory(tmp / "SoloCarpeta/S");
    fs::create_directory(tmp / "SoloFichero");
    writeFile(tmp / "SoloFichero/F.TXT", "x");
    fs::create_directory(tmp / "Vacia");
    // A sub-folder counts as content just as a file does.
    EXPECT_FALSE(ZEG_FIC::booCarpetaVacia(tmp.path() + "\\SoloCarpeta"));
    EXPECT_FALSE(ZEG_FIC::booCarpetaVacia(tmp.path() + "\\SoloFichero"));
    EXPECT_TRUE(ZEG_FIC::booCarpetaVacia(tmp.path() + "\\Vacia"));
}

// ---------------------------------------------------------------------------
// Listings

TEST(Listados, FilesWithoutSubFoldersAndPatterns)
{
    ScratchFolder tmp;
    writeFile(tmp / "A.TXT", "x");
    writeFile(tmp / "B.DAT", "x");
    writeFile(tmp / ".oculto", "x");
    fs::create_directory(tmp / "C");
    auto col = kovel::Collection::create();
    col->add(kovel::Value("previo"));
    // An empty pattern takes every file. The hidden file and the sub-folder are left out, and the
    // last argument empties the collection first, so "previo" is gone.
    EXPECT_TRUE(ZEG_FIC::booObtenerListaArchivos(tmp.path(), "", col, false, 0, true));
    EXPECT_EQ(textos(col), (std::vector<std::string>{"A.TXT", "B.DAT"}));
    // The pattern ignores case: "*.txt" finds A.TXT.
    EXPECT_TRUE(ZEG_FIC::booObtenerListaArchivos(tmp.path(), "*.txt", col, false, 0, true));
    EXPECT_EQ(textos(col), (std::vector<std::string>{"A.TXT"}));
    // The limit of 1 stops the listing after one file; 0 means no limit.
    EXPECT_TRUE(ZEG_FIC::booObtenerListaArchivos(tmp.path(), "*.*", col, false, 1, true));
    EXPECT_EQ(col->count(), 1);
    // With the last argument false the two files are added to the one already there: 1 + 2 = 3.
    EXPECT_TRUE(ZEG_FIC::booObtenerListaArchivos(tmp.path(), "*.*", col, false, 0, false));
    EXPECT_EQ(col->count(), 3);   // appended
}

TEST(Listados, WithSubFoldersDeepestFirstAfterWhatWasThere)
{
    ScratchFolder tmp;
    const std::string x = tmp / "X";
    fs::create_directories(x + "/S");
    writeFile(x + "/A.TXT", "x");
    writeFile(x + "/S/S1.TXT", "x");
    auto col = kovel::Collection::create();
    col->add(kovel::Value("previo"));
    // With sub-folders the collection is not emptied, even though the last argument is true, and
    // the entries are whole paths instead of names.
    EXPECT_TRUE(ZEG_FIC::booObtenerListaArchivos(x, "*.*", col, true, 0, true));
    EXPECT_EQ(textos(col), (std::vector<std::string>{"previo", x + "\\S\\S1.TXT", x + "\\A.TXT"}));
    // Starts at 2 to pass over "previo". The paths mix both separators, and the file tests must
    // accept them as they were listed.
    for (int i = 2; i <= col->count(); ++i)
        EXPECT_TRUE(ZEG_FIC::booExisteFichero(*col->item(i).asString()));
}

TEST(Listados, WithSubFoldersALinkOutOfTheFolderIsNotWalked)
{
    ScratchFolder tmp;
    const std::string x = tmp / "X";
    fs::create_directories(x);
    writeFile(tmp / "FUERA.TXT", "x");
    writeFile(x + "/A.TXT", "x");
    // The link leads back to the folder above X. Following it would list FUERA.TXT and then come
    // round to X again without end.
    fs::create_directory_symlink(tmp.path(), x + "/ARRIBA");
    auto col = kovel::Collection::create();
    EXPECT_TRUE(ZEG_FIC::booObtenerListaArchivos(x, "*.*", col, true, 0, true));
    EXPECT_EQ(textos(col), (std::vector<std::string>{x + "\\A.TXT"}));
}

TEST(Listados, Folders)
{
    ScratchFolder tmp;
    fs::create_directory(tmp / "UNO");
    fs::create_directory(tmp / "dos");
    fs::create_directory(tmp / ".oculta");
    writeFile(tmp / "F.TXT", "x");
    auto col = kovel::Collection::create();
    col->add(kovel::Value("previo"));
    EXPECT_TRUE(ZEG_FIC::booObtenerListaCarpetas(tmp.path(), col));
    // The order ignores case; by character code "UNO" would come before "dos". The hidden folder
    // and the file are left out, and "previo" was emptied away.
    EXPECT_EQ(textos(col), (std::vector<std::string>{"dos", "UNO"}));
    EXPECT_TRUE(ZEG_FIC::booObtenerListaCarpetas(tmp.path(), col, 1));
    EXPECT_EQ(col->count(), 1);
}

TEST(Listados, AFolderThatCannotBeReadIsAFailureInItsBox)
{
    kovel::testing::RecordingMessageBoxes boxes;
    ScratchFolder tmp;
    // The link names itself, so opening it fails whatever permissions the tests run with.
    fs::create_symlink(tmp / "BUCLE", tmp / "BUCLE");   // opening it loops
    auto col = kovel::Collection::create();
    EXPECT_FALSE(ZEG_FIC::booObtenerListaArchivos(tmp / "BUCLE", "*.*", col, false, 0, true));
    EXPECT_FALSE(ZEG_FIC::booObtenerListaCarpetas(tmp / "BUCLE", col, 0));
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[0].title, "Funciones generales de ficheros:Obtener lista archivos");
    EXPECT_EQ(boxes.boxes()[1].title, "Funciones generales de ficheros:Obtener lista carpetas");
}

// ---------------------------------------------------------------------------
// Emptying a folder

TEST(VaciarCarpeta, DeletesTheFilesButNotTheSubFolders)
{
    ScratchFolder tmp;
    const std::string x = tmp / "X";
    fs::create_directories(x + "/S");
    writeFile(x + "/A.TXT", "x");
    writeFile(x + "/B", "x");
    writeFile(x + "/S/S1.TXT", "x");
    // Only files directly in the folder go; what lies in a sub-folder is untouched.
    EXPECT_TRUE(ZEG_FIC::booVaciarCarpeta(x, true));
    EXPECT_FALSE(fs::exists(x + "/A.TXT"));
    EXPECT_FALSE(fs::exists(x + "/B"));
    EXPECT_TRUE(fs::exists(x + "/S/S1.TXT"));

    writeFile(x + "/C.TXT", "x");
    ZEG_FIC::booVaciarCarpeta(tmp.path() + "\\X");   // the form without a result
    EXPECT_FALSE(fs::exists(x + "/C.TXT"));
}

TEST(VaciarCarpeta, AReadOnlyFileStopsTheEmptyingAndStaysWithTheFilesAfterIt)
{
    kovel::testing::RecordingMessageBoxes boxes;
    ScratchFolder tmp;
    const std::string x = tmp / "X";
    fs::create_directories(x);
    for (const char* f : {"A.TXT", "B.TXT", "C.TXT"})
        writeFile(x + "/" + f, "x");
    ::chmod((x + "/B.TXT").c_str(), 0444);
    // The files are taken in the order of the listing: A.TXT is deleted, B.TXT is refused for
    // being read-only, and C.TXT is never reached. The false keeps this failure from raising a
    // box.
    EXPECT_FALSE(ZEG_FIC::booVaciarCarpeta(x, false));
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_FALSE(fs::exists(x + "/A.TXT"));
    EXPECT_TRUE(fs::exists(x + "/B.TXT"));
    EXPECT_TRUE(fs::exists(x + "/C.TXT"));

    ZEG_FIC::booVaciarCarpeta(tmp.path() + "\\X");   // the form that always shows its failure
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Vaciar Carpeta");
    EXPECT_EQ(boxes.boxes()[0].icon, kovel::MsgIcon::Information);
    EXPECT_TRUE(fs::exists(x + "/C.TXT"));

    // Once its attributes are reset it goes like any other file.
    EXPECT_TRUE(ZEG_FIC::booQuitarAtributos(x + "/B.TXT"));
    EXPECT_TRUE(ZEG_FIC::booVaciarCarpeta(x, true));
    EXPECT_TRUE(fs::is_empty(x));
}

TEST(VaciarCarpeta, AnEmptyFolderNameDeletesNothingInTheCurrentFolder)
{
    kovel::testing::RecordingMessageBoxes boxes;
    ScratchFolder tmp;
    writeFile(tmp / "QUEDA.TXT", "x");
    const auto previa = fs::current_path();
    // An empty name put in front of a file pattern would mean the current folder, so that folder
    // is the one at risk and holds the file that must stay.
    fs::current_path(tmp.path());
    const bool r = ZEG_FIC::booVaciarCarpeta("  ", false);
    ZEG_FIC::booVaciarCarpeta("");
    // Put back before the checks, so that a failed one does not leave the process in a folder
    // about to be removed.
    fs::current_path(previa);
    EXPECT_FALSE(r);
    EXPECT_TRUE(fs::exists(tmp / "QUEDA.TXT"));
    ASSERT_EQ(boxes.boxes().size(), 1u);   // only the form that shows its failures
    EXPECT_EQ(boxes.boxes()[0].title, "Vaciar Carpeta");
}

TEST(VaciarCarpeta, AFailedListingIsAFailure)
{
    kovel::testing::RecordingMessageBoxes boxes;
    ScratchFolder tmp;
    fs::create_symlink(tmp / "BUCLE", tmp / "BUCLE");
    // The false silences only the box of the emptying itself. The listing it starts with still
    // shows its own, so one box with the listing's title is expected.
    EXPECT_FALSE(ZEG_FIC::booVaciarCarpeta(tmp / "BUCLE", false));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Funciones generales de ficheros:Obtener lista archivos");
}

TEST(VaciarCarpeta, ANameWithBackslashesNeverReachesOutsideTheFolder)
{
    ScratchFolder tmp;
    const std::string x = tmp / "X";
    fs::create_directories(x);
    writeFile(tmp / "VICTIMA.TXT", "fuera");
    // Here a backslash is an ordinary character in a file name, so this file lies inside X. Read
    // as a separator, its name would lead to X/../VICTIMA.TXT, the other file outside.
    writeFile(x + "/..\\VICTIMA.TXT", "dentro");
    writeFile(x + "/A.TXT", "x");
    auto col = kovel::Collection::create();
    EXPECT_TRUE(ZEG_FIC::booObtenerListaArchivos(x, "*.*", col, false, 0, true));
    // The listing leaves such a name out, and so the emptying never gets a path that leads out of
    // the folder.
    EXPECT_EQ(textos(col), (std::vector<std::string>{"A.TXT"}));
    EXPECT_TRUE(ZEG_FIC::booVaciarCarpeta(x, true));
    EXPECT_EQ(readFile(tmp / "VICTIMA.TXT"), "fuera");
    EXPECT_FALSE(fs::exists(x + "/A.TXT"));
}

} // namespace

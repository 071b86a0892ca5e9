// The multi-file container: the example byte for byte, block-sized files,
// extraction of one item under a new name and of all, and crafted
// containers that must end in a failure, quickly, with nothing written
// outside the folder.
#include "records/cls_fichero_multiple.h"

#include "platform/files.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

namespace kovel::registros {
namespace {

using testing::fileMode;
using testing::readFile;
using testing::RecordingMessageBoxes;
using testing::ScratchFolder;
using testing::writeFile;

// Seven times the position gives a pattern that repeats after 256 bytes; adding i / 251 shifts it,
// so byte 0 is 0 but byte 256 is 1. A block that is lost, repeated or out of place then shows in
// the comparison.
std::string bytes(std::size_t n)
{
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return s;
}

// Names of files and folders directly in carpeta. directory_iterator gives no fixed order, so they
// are sorted for comparison with a literal list.
std::vector<std::string> entradas(const std::string& carpeta)
{
    std::vector<std::string> nombres;
    for (const auto& e : std::filesystem::directory_iterator(carpeta)) nombres.push_back(e.path().filename());
    std::sort(nombres.begin(), nombres.end());
    return nombres;
}

TEST(FicheroMultiple, OneSmallFileMakesTheExampleByteForByte)
{
    ScratchFolder dir;
    RecordingMessageBoxes boxes;
    const std::string a = dir.write("a.txt", "hola!");
    clsFicheroMultiple c;
    ASSERT_TRUE(c.booCrear(dir / "c.mul"));
    EXPECT_EQ(c.lngItemNumero(), 0);
    EXPECT_EQ(fileMode(dir / "c.mul"), 0600u);
    ASSERT_TRUE(c.booAgregarFichero("  " + a + " ", " prueba "));
    // The number counts what follows its blank up to and including CR LF: 20 characters of braces,
    // commas and values plus 2 give 22.
    EXPECT_EQ(readFile(dir / "c.mul"), "000000022 {5},{a.txt},{prueba}\r\nhola!");
    ASSERT_EQ(c.lngItemNumero(), 1);
    EXPECT_EQ(c.strItemNombre(1), "a.txt");
    EXPECT_EQ(c.strItemDescripcion(1), "prueba");
    // Positions count from 1: 10 bytes of length field and blank and 22 of header put the content
    // at 33.
    EXPECT_EQ(c.lngItemPosicion(1), 33);
    EXPECT_EQ(c.lngItemTamaño(1), 5);
    // Items run from 1 to lngItemNumero(). Outside that range the getters give empty or zero and
    // show no box.
    for (const std::int32_t fuera : {0, 2, -1}) {
        EXPECT_EQ(c.strItemNombre(fuera), "");
        EXPECT_EQ(c.lngItemTamaño(fuera), 0);
        EXPECT_EQ(c.lngItemPosicion(fuera), 0);
        EXPECT_EQ(c.strItemDescripcion(fuera), "");
    }
    // A description with a closing brace reads back cut at it.
    const std::string vacio = dir.write("vacio.dat", "");
    ASSERT_TRUE(c.booAgregarFichero(vacio, "a}b"));
    EXPECT_EQ(c.lngItemNumero(), 2);
    EXPECT_EQ(c.strItemDescripcion(2), "a");
    EXPECT_EQ(c.lngItemTamaño(2), 0);
    // The first item ends at byte 37, so the second starts at 38. Its header length of 23 counts
    // the description a}b whole, although reading it back stops at the first closing brace.
    EXPECT_EQ(c.lngItemPosicion(2), 38 + 10 + 23);
    EXPECT_TRUE(boxes.boxes().empty());

    // Opening again gives the same index; creating over it empties it.
    clsFicheroMultiple otro;
    ASSERT_TRUE(otro.booAbrir(dir / "c.mul"));
    EXPECT_EQ(otro.lngItemNumero(), 2);
    EXPECT_EQ(otro.strItemNombre(2), "vacio.dat");
    ASSERT_TRUE(otro.booCrear(dir / "c.mul"));
    EXPECT_EQ(otro.lngItemNumero(), 0);
    EXPECT_EQ(readFile(dir / "c.mul"), "");
}

TEST(FicheroMultiple, FilesOfEveryBlockShapeComeBackWhole)
{
    ScratchFolder dir;
    RecordingMessageBoxes boxes;
    std::filesystem::create_directory(dir / "sal");
    // The empty file follows one of 12000 bytes, so bytes left over from one copy would turn up in
    // the next. 12000 and 25000 are not multiples of 10000, and 10000 is.
    const std::vector<std::pair<std::string, std::size_t>> ficheros = {
        {"doce.bin", 12000}, {"cero.bin", 0}, {"diez.bin", 10000}, {"grande.bin", 25000}, {"ñandú.txt", 3}};
    clsFicheroMultiple c;
    ASSERT_TRUE(c.booCrear(dir / "c.mul"));
    for (const auto& [nombre, n] : ficheros) ASSERT_TRUE(c.booAgregarFichero(dir.write(nombre, bytes(n)), "d"));
    ASSERT_EQ(c.lngItemNumero(), 5);
    // The header is Windows-1252: "ñandú.txt" takes nine bytes.
    EXPECT_NE(readFile(dir / "c.mul").find("000000021 {3},{\xF1" "and\xFA.txt},{d}\r\n"), std::string::npos);

    // Item number 0 stands for all items; the new name is then ignored and the stored names are
    // used.
    std::int32_t todos = 0;
    std::string carpeta = dir / "sal";
    std::string nuevo = "ignorado.txt";
    ASSERT_TRUE(c.booExtraerFichero(todos, carpeta, nuevo));
    for (const auto& [nombre, n] : ficheros) {
        EXPECT_EQ(readFile(dir / ("sal/" + nombre)), bytes(n)) << nombre;
        EXPECT_EQ(fileMode(dir / ("sal/" + nombre)), 0600u) << nombre;
    }
    EXPECT_EQ(entradas(dir / "sal").size(), ficheros.size());

    // One item under a new name, beside the container when no folder is given.
    std::int32_t uno = 4;
    std::string blanco = "   ";
    std::string renombre = "b.txt";
    ASSERT_TRUE(c.booExtraerFichero(uno, blanco, renombre));
    // The folder argument is written back: blanks become the container's folder with a closing
    // slash, so callers must pass a variable they can spare.
    EXPECT_EQ(blanco, dir.path() + "/");
    EXPECT_EQ(readFile(dir / "b.txt"), bytes(25000));
    EXPECT_TRUE(boxes.boxes().empty());
}

// Both entries are called a.txt because folders are not stored. Items are extracted in index order
// and an existing plain file is overwritten, so the second content remains.
TEST(FicheroMultiple, TwoItemsOfOneNameAreBothKeptAndTheLaterOneWinsOnExtraction)
{
    ScratchFolder dir;
    RecordingMessageBoxes boxes;
    std::filesystem::create_directories(dir / "x");
    std::filesystem::create_directories(dir / "sal");
    clsFicheroMultiple c;
    ASSERT_TRUE(c.booCrear(dir / "c.mul"));
    ASSERT_TRUE(c.booAgregarFichero(dir.write("a.txt", "primero"), "1"));
    ASSERT_TRUE(c.booAgregarFichero(dir.write("x/a.txt", "segundo"), "2"));
    EXPECT_EQ(c.lngItemNumero(), 2);
    std::int32_t todos = 0;
    std::string carpeta = dir / "sal";
    std::string nada;
    ASSERT_TRUE(c.booExtraerFichero(todos, carpeta, nada));
    EXPECT_EQ(readFile(dir / "sal/a.txt"), "segundo");
}

// The append must find out that it cannot succeed before it touches the container; the bytes and
// the item count are compared with those from before the failures.
TEST(FicheroMultiple, FailuresBeforeWritingLeaveTheContainerAsItWas)
{
    ScratchFolder dir;
    RecordingMessageBoxes boxes;
    const std::string a = dir.write("a.txt", "hola!");
    clsFicheroMultiple c;
    // No container open.
    EXPECT_FALSE(c.booAgregarFichero(a, "x"));
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Agregar Archivo: '" + a + "'."});
    ASSERT_TRUE(c.booCrear(dir / "c.mul"));
    ASSERT_TRUE(c.booAgregarFichero(a, "x"));
    const std::string antes = readFile(dir / "c.mul");
    boxes.clear();
    // A file that does not exist, and a description Windows-1252 cannot hold.
    EXPECT_FALSE(c.booAgregarFichero(dir / "no.txt", "x"));
    EXPECT_FALSE(c.booAgregarFichero(a, "\xE2\x82\xAC y \xE2\x9C\x93"));
    EXPECT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(readFile(dir / "c.mul"), antes);
    EXPECT_EQ(c.lngItemNumero(), 1);

    // Extraction of an item that does not exist, and into a missing folder.
    boxes.clear();
    std::int32_t tres = 3;
    std::string carpeta = dir.path();
    std::string nada;
    EXPECT_FALSE(c.booExtraerFichero(tres, carpeta, nada));
    std::int32_t todos = 0;
    std::string falta = dir / "falta";
    EXPECT_FALSE(c.booExtraerFichero(todos, falta, nada));
    EXPECT_EQ(boxes.titles(), (std::vector<std::string>{"", ""}));
}

TEST(FicheroMultiple, OpeningTellsContainersFromOtherFiles)
{
    ScratchFolder dir;
    RecordingMessageBoxes boxes;
    clsFicheroMultiple c;
    // A file of no bytes is a container without items, which is also what booCrear leaves.
    writeFile(dir / "vacio", "");
    EXPECT_TRUE(c.booAbrir(dir / "vacio"));
    EXPECT_EQ(c.strNombre(), dir / "vacio");
    writeFile(dir / "corto", "000000002 \r");
    // Two bytes are announced and one follows. This refusal shows no box, and it clears the name
    // left by the container opened before.
    EXPECT_FALSE(c.booAbrir(dir / "corto"));
    EXPECT_EQ(c.strNombre(), "");
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_FALSE(c.booAbrir(dir / "no existe"));
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Cargar"});
}

struct Manipulado {
    const char* caso;
    std::string contenido;
    std::int32_t leidos;   // entries indexed before the failure
};

TEST(FicheroMultiple, CraftedContainersFailInBoundedTime)
{
    const std::string h = "000000022 {5},{a.txt},{prueba}\r\nhola!";
    // Length and size come from the file itself and can hold anything. 999999999 is announced in a
    // file of 37 bytes, 99999999999 is more than 32 bits hold, and the cut header has 7 bytes
    // where the length field and its blank take 10.
    const Manipulado casos[] = {
        // A size of -(10 + L) would bring the next item back to this one.
        {"tamaño negativo", "000000023 {-33},{a.txt},{prueba}\r\nhola!", 0},
        {"bucle tras uno", h + "000000023 {-33},{b.txt},{prueba}\r\nhola!", 1},
        {"longitud enorme", "999999999 {5},{a.txt},{prueba}\r\nhola!", 0},
        {"longitud negativa", "-00000022 {5},{a.txt},{prueba}\r\nhola!", 0},
        {"longitud no numérica", "abcdefghi {5},{a.txt},{prueba}\r\nhola!", 0},
        {"cabecera cortada", h + "0000000", 1},
        {"dos campos", "000000015 {5},{a.txt}\r\nhola!", 0},
        {"tamaño desbordado", "000000032 {99999999999},{a.txt},{prueba}\r\nhola!", 0},
    };
    for (const auto& c : casos) {
        ScratchFolder dir;
        RecordingMessageBoxes boxes;
        writeFile(dir / "c.mul", c.contenido);
        clsFicheroMultiple m;
        EXPECT_FALSE(m.booAbrir(dir / "c.mul")) << c.caso;
        // Items read before the faulty one stay in the index although booAbrir returns false, so
        // the count alone does not tell that the container opened.
        EXPECT_EQ(m.lngItemNumero(), c.leidos) << c.caso;
        EXPECT_EQ(m.strNombre(), "") << c.caso;
        EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Cargar"}) << c.caso;
    }
}

// Opening does not compare a size with the bytes that are left: 9 is indexed where 5 remain.
// Extraction notices and leaves no partial file behind.
TEST(FicheroMultiple, ASizePastTheEndIsIndexedButNotExtracted)
{
    ScratchFolder dir;
    RecordingMessageBoxes boxes;
    std::filesystem::create_directory(dir / "sal");
    writeFile(dir / "c.mul", "000000022 {9},{a.txt},{prueba}\r\nhola!");
    clsFicheroMultiple m;
    ASSERT_TRUE(m.booAbrir(dir / "c.mul"));
    EXPECT_EQ(m.lngItemTamaño(1), 9);
    std::int32_t uno = 1;
    std::string carpeta = dir / "sal";
    std::string nada;
    EXPECT_FALSE(m.booExtraerFichero(uno, carpeta, nada));
    EXPECT_TRUE(entradas(dir / "sal").empty());
}

TEST(FicheroMultiple, ExtractionWritesOnlyInsideItsFolder)
{
    const char* nombres[] = {"..\\x", "/x", "../x", "..", ".", "a/b", "a\\b"};
    for (const char* nombre : nombres) {
        ScratchFolder dir;
        RecordingMessageBoxes boxes;
        std::filesystem::create_directories(dir / "in/sal");
        const std::string cabecera = std::string("{1},{") + nombre + "},{d}";
        char l[16];
        // The 2 is for CR LF. For the name ../x the braces, commas and values take 14 characters,
        // so the length written is 000000016.
        std::snprintf(l, sizeof l, "%09zu ", cabecera.size() + 2);
        writeFile(dir / "in/c.mul", l + cabecera + "\r\nZ");
        clsFicheroMultiple m;
        // Opening accepts these names; they are refused when a file would be written.
        ASSERT_TRUE(m.booAbrir(dir / "in/c.mul")) << nombre;
        std::int32_t todos = 0;
        std::string carpeta = dir / "in/sal";
        std::string nada;
        EXPECT_FALSE(m.booExtraerFichero(todos, carpeta, nada)) << nombre;
        EXPECT_TRUE(entradas(dir / "in/sal").empty()) << nombre;
        EXPECT_EQ(entradas(dir.path()), std::vector<std::string>{"in"}) << nombre;
        EXPECT_EQ(entradas(dir / "in"), (std::vector<std::string>{"c.mul", "sal"})) << nombre;
        // A new name is held to the same rule.
        m.booCrear(dir / "in/d.mul");
        // The same object now holds the new container, so item 1 is ok.txt, and the refusal below
        // comes from the new name.
        ASSERT_TRUE(m.booAgregarFichero(dir.write("in/ok.txt", "ok"), ""));
        std::int32_t uno = 1;
        std::string nuevo = nombre;
        EXPECT_FALSE(m.booExtraerFichero(uno, carpeta, nuevo)) << nombre;
        EXPECT_TRUE(entradas(dir / "in/sal").empty()) << nombre;
    }
}

// Opening sal/a.txt for writing in the usual way would follow the link and overwrite fuera.txt.
// Extraction fails instead, whereas a plain file of that name is replaced.
TEST(FicheroMultiple, ALinkInTheFolderDoesNotCarryTheWriteOutside)
{
    ScratchFolder dir;
    RecordingMessageBoxes boxes;
    std::filesystem::create_directories(dir / "sal");
    writeFile(dir / "fuera.txt", "intacto");
    std::filesystem::create_symlink(dir / "fuera.txt", dir / "sal/a.txt");
    clsFicheroMultiple m;
    ASSERT_TRUE(m.booCrear(dir / "c.mul"));
    ASSERT_TRUE(m.booAgregarFichero(dir.write("a.txt", "nuevo"), ""));
    std::int32_t todos = 0;
    std::string carpeta = dir / "sal";
    std::string nada;
    EXPECT_FALSE(m.booExtraerFichero(todos, carpeta, nada));
    EXPECT_EQ(readFile(dir / "fuera.txt"), "intacto");
}

} // namespace
} // namespace kovel::registros

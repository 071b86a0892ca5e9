// The file viewer's lines: line ends, the last line end, Windows-1252 bytes,
// and the files it does not read.
#include "filing/lineas_fichero.h"

#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using Lineas = std::vector<std::string>;

// A CR ends a line, alone or followed by LF, while an LF on its own stays inside the text. A
// closing line end opens no further line, so "\r\n" gives one empty line and an empty input gives
// none. Byte 0x80 becomes the euro sign; 0x81, which Windows-1252 leaves undefined, becomes
// U+0081.
TEST(LineasFicheroVisor, LineEndsAndBytes)
{
    struct Fila {
        std::string bytes;
        Lineas lineas;
    };
    const Fila filas[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"\r\n", {""}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\nb", {"a\nb"}},
        {"Peque\xf1o \x80 \x81", {"Pequeño € \xc2\x81"}},
    };
    for (const Fila& f : filas)
        EXPECT_EQ(gpre::LineasTexto(f.bytes), f.lineas) << f.bytes;
}

TEST(LineasFicheroVisor, OnlyRegularFilesAreRead)
{
    kovel::testing::ScratchFolder carpeta;
    const std::string ruta = carpeta / "ZEVERR.TXT";
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before the read.
    std::ofstream(ruta, std::ios::binary) << "uno\r\ndos\r\n";
    EXPECT_EQ(gpre::LeerLineasFichero(ruta), (Lineas{"uno", "dos"}));
    EXPECT_TRUE(gpre::LeerLineasFichero(carpeta / "NO_EXISTE.TXT").empty());
    EXPECT_TRUE(gpre::LeerLineasFichero(carpeta.path()).empty());
    EXPECT_TRUE(gpre::LeerLineasFichero("").empty());
    EXPECT_TRUE(gpre::LeerLineasFichero("/dev/zero").empty());
}

} // namespace

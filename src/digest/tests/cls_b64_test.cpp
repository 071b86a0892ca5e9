#include "digest/cls_b64.h"

#include "platform/files.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

using namespace kovel::testing;

namespace {

std::string bytesDePrueba(std::size_t n)
{
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
    return s;
}

// coreutils base64 -w 76, with CR LF for LF and no final line end.
std::string base64Coreutils(const ScratchFolder& dir, const std::string& bytes)
{
    const std::string f = dir.write("entrada.bin", bytes);
    std::string salida;
    std::FILE* p = ::popen(("base64 -w 76 '" + f + "'").c_str(), "r");
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        salida.append(buf, n);
    ::pclose(p);
    if (!salida.empty() && salida.back() == '\n')
        salida.pop_back();
    std::string crlf;
    for (char c : salida) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    return crlf;
}

std::string primero(const clsB64& b) { return b.colErrores->empty() ? "" : *b.colErrores->item(1).asString(); }

} // namespace

TEST(clsB64, OwnAlphabetIsAPermutationOfTheStandardOne)
{
    const std::string propio = clsB64::kAlfabetoPropio, estandar = clsB64::kAlfabetoEstandar;
    ASSERT_EQ(propio.size(), 64u);
    EXPECT_EQ(std::set<char>(propio.begin(), propio.end()), std::set<char>(estandar.begin(), estandar.end()));
    EXPECT_NE(propio, estandar);
}

TEST(clsB64, LineBreakEdgeRows)
{
    clsB64 b;
    b.booInicializarModoStandard();
    struct Caso { std::size_t n; std::size_t longitud; int saltos; std::string final; };
    for (const Caso& c : {Caso{57, 76, 0, ""}, Caso{58, 82, 1, "=="}, Caso{114, 154, 1, ""}}) {
        std::string salida;
        ASSERT_TRUE(b.booCodificarBytes(bytesDePrueba(c.n), salida, true, "prueba"));
        EXPECT_EQ(salida.size(), c.longitud) << c.n;
        std::size_t crlf = 0;
        for (std::size_t p = salida.find("\r\n"); p != std::string::npos; p = salida.find("\r\n", p + 1))
            ++crlf;
        EXPECT_EQ(static_cast<int>(crlf), c.saltos) << c.n;
        if (!c.final.empty())
            EXPECT_EQ(salida.substr(salida.size() - c.final.size()), c.final);
    }
}

TEST(clsB64, StandardModeEqualsCoreutilsAndRoundTrips)
{
    ScratchFolder dir;
    clsB64 b;
    b.booInicializarModoStandard();
    for (std::size_t n : {1u, 2u, 3u, 56u, 57u, 58u, 100u, 114u, 3000u, 3001u, 10000u}) {
        const std::string bytes = bytesDePrueba(n);
        std::string con, sin, vuelta;
        ASSERT_TRUE(b.booCodificarBytes(bytes, con, true, "prueba"));
        EXPECT_EQ(con, base64Coreutils(dir, bytes)) << n;
        ASSERT_TRUE(b.booCodificarBytes(bytes, sin, false, "prueba"));
        EXPECT_EQ(sin.find('\r'), std::string::npos);
        ASSERT_TRUE(b.booDecodificarBytes(con, vuelta, "prueba"));
        EXPECT_EQ(vuelta, bytes) << n;
    }
}

TEST(clsB64, TextsGoThroughTheCodePage)
{
    clsB64 b;
    b.booInicializarModoStandard();
    std::string cod, dec;
    ASSERT_TRUE(b.booCodificarCadena("año", cod, false));
    EXPECT_EQ(cod, "YfFv");  // "a", 0xF1, "o"
    ASSERT_TRUE(b.booDecodificarCadena(cod, dec));
    EXPECT_EQ(dec, "año");
}

TEST(clsB64, DecodingDropsPaddingAndCrLfPairsAndReadsStrayCharactersAsZero)
{
    clsB64 b;
    b.booInicializarModoStandard();
    std::string r;
    ASSERT_TRUE(b.booDecodificarBytes("QU=JD\r\nRA==", r, "p"));
    EXPECT_EQ(r, "ABCD");
    // A blank counts as a position with value 0 and shifts the grouping.
    ASSERT_TRUE(b.booDecodificarBytes(" QUJD", r, "p"));
    EXPECT_EQ(r, std::string("\x01\x05\x09", 3));
    // A lone LF too.
    ASSERT_TRUE(b.booDecodificarBytes("QU\nJD", r, "p"));
    EXPECT_EQ(r.size(), 3u);
    // 4k + 1 characters: the last one is ignored.
    ASSERT_TRUE(b.booDecodificarBytes("QUJDR", r, "p"));
    EXPECT_EQ(r, "ABC");
}

TEST(clsB64, EmptyInputsAndBadTablesAreRefusedWithTheirEntries)
{
    clsB64 b;
    std::string salida = "x", dec = "previo";
    EXPECT_FALSE(b.booCodificarCadena("", salida, true));
    EXPECT_EQ(salida, "");
    EXPECT_FALSE(b.booDecodificarCadena("==\r\n", dec));
    EXPECT_EQ(dec, "previo");
    ASSERT_EQ(b.colErrores->count(), 2);
    EXPECT_EQ(b.colErrores->item(1).asString()->rfind("booCodificarCadena: ", 0), 0u);
    EXPECT_EQ(b.colErrores->item(2).asString()->rfind("booDecodificarCadena: ", 0), 0u);

    for (const std::string& t : {std::string(63, 'A'), std::string(65, 'A'), "  " + std::string(clsB64::kAlfabetoEstandar).substr(2) + "  "}) {
        clsB64 c;
        EXPECT_FALSE(c.booInicializarModoPersonalizado(t));
        EXPECT_EQ(primero(c), "booInicializarModoPersonalizado: La tabla debe tener 64 posiciones.");
        // The alphabet stays the library's own.
        std::string s;
        ASSERT_TRUE(c.booCodificarBytes("\xFF\xFF\xFF", s, false, "p"));
        EXPECT_EQ(s, std::string(4, clsB64::kAlfabetoPropio[63]));
    }
    // A repeated character decodes to its later position.
    std::string tabla = clsB64::kAlfabetoEstandar;
    tabla[1] = 'C';  // "C" at 1 and at 2
    clsB64 d;
    ASSERT_TRUE(d.booInicializarModoPersonalizado(tabla));
    std::string r;
    ASSERT_TRUE(d.booDecodificarBytes("CAAA", r, "p"));
    EXPECT_EQ(static_cast<unsigned char>(r[0]), 2u << 2);
}

TEST(clsB64, FilesEqualTextsAndAllByteValuesRoundTrip)
{
    ScratchFolder dir;
    std::string todos;
    for (int i = 0; i < 256; ++i)
        todos += static_cast<char>(i);
    for (const std::string& contenido : {std::string(), todos, bytesDePrueba(3000), bytesDePrueba(9001), bytesDePrueba(12345)}) {
        for (bool saltos : {true, false}) {
            clsB64 b;
            const std::string f = dir.write("in.bin", contenido);
            ASSERT_TRUE(b.booCodificarFichero(f, dir / "out.b64", saltos)) << primero(b);
            std::string texto;
            if (!contenido.empty())
                b.booCodificarBytes(contenido, texto, saltos, "p");
            EXPECT_EQ(readFile(dir / "out.b64"), texto) << contenido.size();
            EXPECT_EQ(fileMode(dir / "out.b64"), 0600u);
            ASSERT_TRUE(b.booDecodificarFichero(dir / "out.b64", dir / "back.bin")) << primero(b);
            EXPECT_EQ(readFile(dir / "back.bin"), contenido) << contenido.size() << saltos;
        }
    }
}

TEST(clsB64, MissingInputAndUndeletableResultAreReported)
{
    ScratchFolder dir;
    clsB64 b;
    EXPECT_FALSE(b.booCodificarFichero(dir / "no-existe", dir / "out", true));
    EXPECT_EQ(primero(b), "booCodificarFichero: No se encuentra: " + (dir / "no-existe"));
    EXPECT_FALSE(kovel::files::exists(dir / "out"));

    // A read-only result is replaced.
    const std::string f = dir.write("in", "hola");
    const std::string ro = dir.write("ro.b64", "viejo");
    ::chmod(ro.c_str(), 0400);
    clsB64 c;
    ASSERT_TRUE(c.booCodificarFichero(f, ro, false));
    EXPECT_NE(readFile(ro), "viejo");

}

// Host character conversion: every Windows-1252 code with each option on
// and off, the number of characters kept, and the CP850 bytes of the
// barcode data.
#include "print-module/core/funciones_basicas.h"

#include "platform/codepage.h"

#include <gtest/gtest.h>

namespace tormik {
namespace {

namespace FB = FuncionesBasicas;
using kovel::codepage::CodePage;

// The character of a Windows-1252 code, in UTF-8.
std::string caracter(int codigo)
{
    // The cast keeps the low eight bits, so codes 128 to 255 reach the converter as the single
    // byte they name, even where char is signed.
    return kovel::codepage::toUtf8Lossy(std::string(1, static_cast<char>(codigo)), CodePage::Windows1252);
}

// What a code becomes with the given options (written from the rules).
std::string esperado(int c, bool asterisco, bool angulos, bool almohadilla, bool mayusculas)
{
    // Both ends of a range count: {192, 198} matches 192 and 198 alike.
    auto en = [c](std::initializer_list<std::pair<int, int>> rangos) {
        for (auto [a, b] : rangos)
            if (c >= a && c <= b) return true;
        return false;
    };
    // These blanks must be decided before the c < 128 test further down, which would otherwise
    // hand control codes, quotes and brackets back unchanged.
    if (c < 32 || c == 34 || c == 39 || c == 91 || c == 93 || c == 94 || c == 96 || en({{123, 127}})) return " ";
    if (c == 42) return asterisco ? " " : "*";
    if (c == 60) return angulos ? "(" : "<";
    if (c == 62) return angulos ? ")" : ">";
    if (c == 35) return almohadilla ? " " : "#";
    // Only the plain letters depend on mayusculas (97 becomes 65). The accented ones below come
    // out in capitals with the option off too, so 241 is Ñ in all sixteen combinations.
    if (en({{97, 122}})) return mayusculas ? std::string(1, static_cast<char>(c - 32)) : caracter(c);
    if (c < 128) return caracter(c);
    if (c == 128) return "E";
    // 165 is the yen sign in Windows-1252 but the byte of Ñ in CP850, as the barcode test below
    // shows.
    if (c == 165 || c == 208 || c == 209 || c == 241) return "Ñ";
    if (en({{192, 198}, {224, 230}})) return "A";
    if (en({{200, 203}, {232, 235}})) return "E";
    if (en({{204, 207}, {236, 239}})) return "I";
    if (en({{210, 214}, {242, 246}})) return "O";
    if (en({{217, 220}, {249, 252}})) return "U";
    if (c == 162 || c == 169 || c == 199 || c == 231) return "C";
    if (c == 163) return "L";
    if (c == 221 || c == 253 || c == 255) return "Y";
    if (c == 174) return "R";
    if (c == 215) return "X";
    if (c == 216 || c == 248) return "0";
    if (c == 222 || c == 254) return "P";
    if (c == 223) return "B";
    if (c == 240) return "O";
    if (c == 247) return "/";
    return " ";
}

TEST(Host, EveryWindows1252CodeWithEachOptionOnAndOff)
{
    // Each bit of the counter is one option: 5 turns on asterisco and almohadilla and leaves the
    // other two off.
    for (int opciones = 0; opciones < 16; ++opciones) {
        const bool ast = opciones & 1, ang = opciones & 2, alm = opciones & 4, may = opciones & 8;
        for (int c = 0; c < 256; ++c) {
            // The letters on both sides show that one code yields exactly one character and that a
            // resulting blank is not trimmed away.
            std::string texto = "a" + caracter(c) + "z";
            ASSERT_TRUE(FB::booConvertir_Cadena_HOST(texto, ast, ang, alm, may));
            const std::string extremo1 = may ? "A" : "a", extremo2 = may ? "Z" : "z";
            EXPECT_EQ(texto, extremo1 + esperado(c, ast, ang, alm, may) + extremo2)
                << "code " << c << " options " << opciones;
        }
    }
}

TEST(Host, TheExamplesOfTheRules)
{
    struct Caso { const char* entrada; bool todo; const char* salida; };
    const Caso casos[] = {
        {"Caña, Año <Norte>*#", true, "CAÑA, AÑO (NORTE)  "},
        {"€100", true, "E100"},
        {"Ø ß", true, "0 B"},
        {"a\tb\nc", true, "A B C"},
        {"\\@'\"", true, "\\@  "},
        {"", true, ""},
        {"Caña, Año <Norte>*#", false, "CAÑA, AÑO <NORTE>*#"},
        {"señal ™ “x”", false, "SEÑAL    X "},
        {"no\u00A0break", false, "NO BREAK"},
    };
    for (const auto& c : casos) {
        std::string texto = c.entrada;
        // Both functions rewrite the string they are given, so each case works on its own copy.
        EXPECT_TRUE(c.todo ? FB::booConvertirHostTodo(texto) : FB::booNecesitaConversionHost(texto));
        EXPECT_EQ(texto, c.salida) << c.entrada;
    }
    std::string sinOpciones = "caña";
    FB::booConvertir_Cadena_HOST(sinOpciones, false, false, false, false);
    EXPECT_EQ(sinOpciones, "caÑa");
}

TEST(Host, CharactersOutsideTheCodePageAndBrokenBytesBecomeOneBlankEach)
{
    // The literal is split after \xFF because a following C would be read as another hexadecimal
    // digit of the escape.
    std::string texto = "A\u4E2DB\xFF" "C";
    EXPECT_TRUE(FB::booConvertirHostTodo(texto));
    EXPECT_EQ(texto, "A B C");
}

TEST(Host, TheBarcodeTextComesInCP850AndChangesTheCallersText)
{
    std::string texto = "Niño <1>";
    const std::string oem = FB::strConvertirSiHost(texto);
    // The caller's text stays in UTF-8, where Ñ takes two bytes; only the returned string holds
    // the single CP850 byte.
    EXPECT_EQ(texto, "NIÑO <1>");
    EXPECT_EQ(oem, std::string("NI\xA5O <1>"));
    std::string vacio;
    EXPECT_EQ(FB::strConvertirSiHost(vacio), "");
    EXPECT_EQ(FB::strOemToAnsi("\xA5"), "Ñ");
    EXPECT_EQ(FB::strAnsiToOem("Ñ"), "\xA5");
}

} // namespace
} // namespace tormik

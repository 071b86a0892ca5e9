// Tests of the text functions: tables of cases over Spanish and Basque text,
// proving that lengths and positions count characters rather than bytes, that
// the edge cases hold (positions from 1,
// Mid beyond the end, Left longer than the text) and that invalid arguments
// raise error 5.
#include "platform/text.h"

#include "platform/runtime_error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace kovel::text {
namespace {

TEST(Text, LenCountsCharacters)
{
    const struct { const char* s; long chars; } rows[] = {
        {"", 0},
        {"abc", 3},
        {"año", 3},
        {"ÑANDÚ", 5},
        {"Sección", 7},
        {"€", 1},
        {"Gipuzkoa ñ ü ç", 14},
        {"a\xFF" "b", 3},   // a stray byte counts as one character
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.s);
        EXPECT_EQ(len(r.s), r.chars);
    }
}

// Long texts step over plain runs a word at a time: texts built from known
// characters (ASCII runs of every length, accented letters, three- and
// four-byte characters and stray bytes, at every alignment) count, cut and
// take apart exactly as their pieces say.
TEST(Text, LongMixedTextsCountAndCutByCharacter)
{
    const char* const piezas[] = {"a", "Z", " ", "ñ", "Á", "€", "\xF0\x9F\x98\x80", "\xFF", "0"};
    std::mt19937 azar(2024);
    for (int vuelta = 0; vuelta < 400; ++vuelta) {
        std::vector<std::string> caracteres;
        const int n = static_cast<int>(azar() % 60);
        for (int i = 0; i < n; ++i) {
            // Mostly ASCII, in runs, as real values are.
            const unsigned k = azar() % 16;
            caracteres.push_back(piezas[k < 9 ? k : k % 3]);
        }
        std::string texto;
        for (const auto& c : caracteres) texto += c;
        SCOPED_TRACE(texto);
        ASSERT_EQ(len(texto), n);
        const long corte = static_cast<long>(azar() % static_cast<unsigned>(n + 3));
        std::string esperado;
        for (long i = 0; i < std::min<long>(corte, n); ++i) esperado += caracteres[static_cast<std::size_t>(i)];
        ASSERT_EQ(left(texto, corte), esperado);
        const long desde = 1 + static_cast<long>(azar() % static_cast<unsigned>(n + 2));
        esperado.clear();
        for (long i = desde - 1; i < std::min<long>(desde - 1 + corte, n); ++i)
            esperado += caracteres[static_cast<std::size_t>(i)];
        ASSERT_EQ(mid(texto, desde, corte), esperado);
    }
}

TEST(Text, LeftMidRight)
{
    using Fn = std::function<std::string()>;
    const struct { const char* name; Fn fn; const char* expected; } rows[] = {
        {"Left 2 of año", [] { return left("año", 2); }, "añ"},
        {"Left longer than the text", [] { return left("año", 10); }, "año"},
        {"Left 0", [] { return left("año", 0); }, ""},
        {"Right 2 of año", [] { return right("año", 2); }, "ño"},
        {"Right longer than the text", [] { return right("ñu", 5); }, "ñu"},
        {"Right 0", [] { return right("ñu", 0); }, ""},
        {"Mid from 2", [] { return mid("Sección", 5); }, "ión"},
        {"Mid from 2 length 1", [] { return mid("año", 2, 1); }, "ñ"},
        {"Mid length past the end", [] { return mid("año", 2, 10); }, "ño"},
        {"Mid start at the end", [] { return mid("año", 3); }, "o"},
        {"Mid start beyond the end", [] { return mid("año", 4); }, ""},
        {"Mid start far beyond the end", [] { return mid("año", 40, 2); }, ""},
        {"Mid length 0", [] { return mid("año", 1, 0); }, ""},
        {"Mid keeps a stray byte", [] { return mid("a\xFF" "é", 2, 1); }, "\xFF"},
        {"Mid of a four-byte character", [] { return mid("x\xF0\x9F\x98\x80y", 2, 1); }, "\xF0\x9F\x98\x80"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.fn(), r.expected);
    }
}

TEST(Text, InvalidArgumentsRaiseError5)
{
    const std::function<void()> calls[] = {
        [] { left("abc", -1); },
        [] { right("abc", -1); },
        [] { mid("abc", 0); },
        [] { mid("abc", 1, -1); },
        [] { instr(0, "abc", "a"); },
        [] { space(-1); },
        [] { string(3, ""); },
        [] { split("a,b", ",", -2); },
    };
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        SCOPED_TRACE(i);
        try {
            calls[i]();
            ADD_FAILURE() << "no error raised";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), err::InvalidArgument);
        }
    }
}

TEST(Text, Trims)
{
    const struct { const char* s; const char* trim; const char* ltrim; const char* rtrim; const char* blanks; } rows[] = {
        {"  año  ", "año", "año  ", "  año", "año"},
        {"", "", "", "", ""},
        {"   ", "", "", "", ""},
        {"\t ñ \r\n", "\t ñ \r\n", "\t ñ \r\n", "\t ñ \r\n", "ñ"},   // only spaces go in the plain trims
        {" a b ", "a b", "a b ", " a b", "a b"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.s);
        EXPECT_EQ(trim(r.s), r.trim);
        EXPECT_EQ(ltrim(r.s), r.ltrim);
        EXPECT_EQ(rtrim(r.s), r.rtrim);
        EXPECT_EQ(trimBlanks(r.s), r.blanks);
    }
}

TEST(Text, CaseOfSpanishAndBasqueLetters)
{
    const struct { const char* lower; const char* upper; } rows[] = {
        {"ñandú", "ÑANDÚ"},
        {"sección", "SECCIÓN"},
        {"pingüino", "PINGÜINO"},
        {"á é í ó ú à è ç", "Á É Í Ó Ú À È Ç"},
        {"gipuzkoa 1-2", "GIPUZKOA 1-2"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lower);
        EXPECT_EQ(ucase(r.lower), r.upper);
        EXPECT_EQ(lcase(r.upper), r.lower);
    }
    // One character at a time: ß keeps its length, a stray byte its value.
    EXPECT_EQ(ucase("straße"), "STRAßE");
    EXPECT_EQ(ucase("a\xFF" "ñ"), "A\xFF" "Ñ");
}

TEST(Text, UcaseTrimGivesTheKeyForm)
{
    EXPECT_EQ(ucaseTrim("  lista_errores "), "LISTA_ERRORES");
    EXPECT_EQ(ucaseTrim(" año nuevo  "), "AÑO NUEVO");
    EXPECT_EQ(ucaseTrim("\tcon\t"), "\tCON\t");   // only spaces are trimmed
    EXPECT_EQ(ucaseTrim("   "), "");
}

// The lookup key of names compared without regard to case: only ASCII
// capitals change, and a byte outside ASCII anywhere (also past the first
// eight, which are looked at a word at a time) makes a text non-ASCII.
TEST(Text, AsciiNamesAndTheirLowerCaseForm)
{
    EXPECT_TRUE(isAscii(""));
    EXPECT_TRUE(isAscii("CONTADOR_ALTERNATIVO"));
    EXPECT_FALSE(isAscii("AÑO"));
    EXPECT_FALSE(isAscii("CONTADOR_ALTERNATIVO_Ñ"));
    EXPECT_EQ(lowerAscii("Contador_ALTERNATIVO 2"), "contador_alternativo 2");
    EXPECT_EQ(lowerAscii("AÑO"), "aÑo");
}

// A name as a box shows it: its characters outside ASCII told by their code
// points, the first few of them; a long one cut, with its length in the
// box's language.
TEST(Text, ANameWithItsCodePointsStaysShort)
{
    std::string largo;
    for (int i = 0; i < 1000; ++i) largo += "AÑ";
    std::string mostrado;
    for (int i = 0; i < 24; ++i) mostrado += "AÑ";
    const std::string limite(kShownNameLength, 'X');
    const struct {
        std::string nombre;
        bool basque;
        const char* con;
        const char* citado;
    } casos[] = {
        {"PERSONAS", false, "PERSONAS", "'PERSONAS'"},
        {"PERS\u041ENAS", false, "PERS\u041ENAS (U+041E)", "'PERS\u041ENAS' (U+041E)"},
        {"ÁÉÍÓ", false, "ÁÉÍÓ (U+00C1, U+00C9, U+00CD, U+00D3)", "'ÁÉÍÓ' (U+00C1, U+00C9, U+00CD, U+00D3)"},
        {"ÁÉÍÓÚ", true, "ÁÉÍÓÚ (U+00C1, U+00C9, U+00CD, U+00D3, …)", "'ÁÉÍÓÚ' (U+00C1, U+00C9, U+00CD, U+00D3, …)"},
        {"A\xff", false, "A\xff (0xFF)", "'A\xff' (0xFF)"},
        {limite, false, limite.c_str(), nullptr},
        {limite + "Y", false, nullptr, nullptr},
        {largo, false, nullptr, nullptr},
        {largo, true, nullptr, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre.substr(0, 60));
        if (c.con) {
            EXPECT_EQ(withCodePoints(c.nombre, c.basque), c.con);
            if (c.citado) EXPECT_EQ(quotedWithCodePoints(c.nombre, c.basque), c.citado);
        }
        EXPECT_LE(len(withCodePoints(c.nombre, c.basque)), kShownNameLength + 60);
    }
    EXPECT_EQ(withCodePoints(limite + "Y"), limite + "… (49 caracteres)");
    EXPECT_EQ(quotedWithCodePoints(limite + "Y", true), "'" + limite + "…' (49 karaktere)");
    EXPECT_EQ(quotedWithCodePoints(largo), "'" + mostrado + "…' (2.000 caracteres; U+00D1, U+00D1, U+00D1, U+00D1, …)");
    EXPECT_EQ(withCodePoints(largo, true), mostrado + "… (2.000 karaktere; U+00D1, U+00D1, U+00D1, U+00D1, …)");
    EXPECT_EQ(withThousands(0), "0");
    EXPECT_EQ(withThousands(999), "999");
    EXPECT_EQ(withThousands(1000), "1.000");
    EXPECT_EQ(withThousands(1073741824), "1.073.741.824");
}

TEST(Text, Instr)
{
    const struct { long start; const char* s; const char* find; Compare cmp; long expected; } rows[] = {
        {1, "año nuevo", "nuevo", Compare::Binary, 5},
        {1, "año nuevo", "o", Compare::Binary, 3},
        {4, "año nuevo", "o", Compare::Binary, 9},
        {1, "año nuevo", "x", Compare::Binary, 0},
        {1, "SECCIÓN", "ción", Compare::Binary, 0},
        {1, "SECCIÓN", "ción", Compare::Text, 4},
        {1, "Pingüino", "ÜI", Compare::Text, 5},
        {1, "cañon", "CAN", Compare::Text, 0},   // accents are not ignored
        {2, "abc", "", Compare::Binary, 2},
        {4, "abc", "", Compare::Binary, 0},
        {1, "", "", Compare::Binary, 0},
        {9, "abc", "a", Compare::Binary, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.s) + " / " + r.find);
        EXPECT_EQ(instr(r.start, r.s, r.find, r.cmp), r.expected);
    }
    EXPECT_EQ(instr("año nuevo", "nuevo"), 5);
}

TEST(Text, Replace)
{
    const struct { const char* s; const char* find; const char* with; Compare cmp; const char* expected; } rows[] = {
        {"a-b-c", "-", "ñ", Compare::Binary, "añbñc"},
        {"año año", "ñ", "nn", Compare::Binary, "anno anno"},
        {"aaa", "aa", "b", Compare::Binary, "ba"},
        {"Sección SECCIÓN", "sección", "X", Compare::Text, "X X"},
        {"Sección SECCIÓN", "sección", "X", Compare::Binary, "Sección SECCIÓN"},
        {"abc", "", "x", Compare::Binary, "abc"},
        {"", "a", "x", Compare::Binary, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.s);
        EXPECT_EQ(replace(r.s, r.find, r.with, r.cmp), r.expected);
    }
}

TEST(Text, CompareNoCase)
{
    const struct { const char* a; const char* b; int sign; } rows[] = {
        {"Sección", "SECCIÓN", 0},
        {"ñandú", "ÑANDÚ", 0},
        {"pingüino", "PINGÜINO", 0},
        {"a", "á", -1},            // accents stay apart
        {"abc", "ABD", -1},
        {"abd", "ABC", 1},
        {"ab", "AB ", -1},
        {"", "", 0},
        {"GOIKOETXEA-Ñ", "goikoetxea-ñ", 0},
        {"\xC3", "\xC3\x83", 1},    // a stray byte is not the letter it starts
        {"K", "\xE2\x84\xAA", 0},   // the Kelvin sign folds to k
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.a) + " / " + r.b);
        EXPECT_EQ(compareNoCase(r.a, r.b), r.sign);
        EXPECT_EQ(equalsNoCase(r.a, r.b), r.sign == 0);
        // The fold keys a hash of texts: equal exactly when the texts are.
        EXPECT_EQ(foldCase(r.a) == foldCase(r.b), r.sign == 0);
    }
    EXPECT_EQ(foldCase("ÑANDÚ Pingüino"), "ñandú pingüino");
}

TEST(Text, SpaceAndString)
{
    EXPECT_EQ(space(0), "");
    EXPECT_EQ(space(3), "   ");
    EXPECT_EQ(string(3, "ñx"), "ñññ");
    EXPECT_EQ(string(2, "-"), "--");
    EXPECT_EQ(len(string(4, "€")), 4);
}

TEST(Text, SplitAndJoin)
{
    using V = std::vector<std::string>;
    const struct { const char* s; const char* delim; long limit; V expected; } rows[] = {
        {"a;ñ;;b", ";", -1, V{"a", "ñ", "", "b"}},
        {"a;b;", ";", -1, V{"a", "b", ""}},
        {"", ";", -1, V{}},
        {"abc", "", -1, V{"abc"}},
        {"a;b;c", ";", 2, V{"a", "b;c"}},
        {"a;b;c", ";", 1, V{"a;b;c"}},
        {"a;b;c", ";", 0, V{}},
        {"uno ñ dos ñ tres", " ñ ", -1, V{"uno", "dos", "tres"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.s);
        EXPECT_EQ(split(r.s, r.delim, r.limit), r.expected);
    }
    EXPECT_EQ(split("aXbxc", "x", -1, Compare::Text), (V{"a", "b", "c"}));
    EXPECT_EQ(join(V{"a", "ñ", ""}, "|"), "a|ñ|");
    EXPECT_EQ(join(V{}, "|"), "");
    EXPECT_EQ(join(split("año;nuevo", ";"), ";"), "año;nuevo");
}

} // namespace
} // namespace kovel::text

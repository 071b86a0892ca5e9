// The rules the printing of a document rests on: the host form of a text,
// every Windows-1252 code under every option; the cutting of a long text
// into lines; the number of annex sheets.
#include "attachments/funciones_basicas.h"
#include "attachments/impresion.h"

#include "platform/codepage.h"
#include "platform/collection.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/value.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace adjuntos::pruebas {
namespace {

bool hostEntreCodigos(int c, int a, int b) { return c >= a && c <= b; }

// The host character of a Windows-1252 code, as the conversion's table
// states it, written here independently of the program's table.
std::string hostEsperado(int c, bool asterisco, bool angulos, bool almohadilla)
{
    if (c < 32) return " ";
    for (int blanco : {34, 39, 91, 93, 94, 96})
        if (c == blanco) return " ";
    if (hostEntreCodigos(c, 123, 127)) return " ";
    if (c == 35) return almohadilla ? " " : "#";
    if (c == 42) return asterisco ? " " : "*";
    if (c == 60) return angulos ? "(" : "<";
    if (c == 62) return angulos ? ")" : ">";
    if (hostEntreCodigos(c, 97, 122)) return std::string(1, static_cast<char>(c - 32));
    if (c < 128) return std::string(1, static_cast<char>(c));
    if (c == 128) return "E";
    if (hostEntreCodigos(c, 192, 198) || hostEntreCodigos(c, 224, 230)) return "A";
    if (hostEntreCodigos(c, 200, 203) || hostEntreCodigos(c, 232, 235)) return "E";
    if (hostEntreCodigos(c, 204, 207) || hostEntreCodigos(c, 236, 239)) return "I";
    if (hostEntreCodigos(c, 210, 214) || hostEntreCodigos(c, 242, 246)) return "O";
    if (hostEntreCodigos(c, 217, 220) || hostEntreCodigos(c, 249, 252)) return "U";
    if (c == 165 || c == 208 || c == 209 || c == 241) return "Ñ";
    if (c == 162 || c == 169 || c == 199 || c == 231) return "C";
    if (c == 163) return "L";
    if (c == 174) return "R";
    if (c == 215) return "X";
    if (c == 216 || c == 248) return "0";
    if (c == 221 || c == 253 || c == 255) return "Y";
    if (c == 222 || c == 254) return "P";
    if (c == 223) return "B";
    if (c == 240) return "O";
    if (c == 247) return "/";
    return " ";
}

TEST(TextoHost, EveryCodeUnderEveryOptionGivesItsOneCharacter)
{
    for (int opciones = 0; opciones < 8; ++opciones) {
        const bool ast = opciones & 1, ang = opciones & 2, alm = opciones & 4;
        for (int c = 0; c < 256; ++c) {
            std::string texto;
            ASSERT_TRUE(kovel::codepage::toUtf8(std::string(1, static_cast<char>(c)),
                                                kovel::codepage::CodePage::Windows1252, texto));
            // Between two letters, so that a blank or a lost character shows.
            std::string enMedio = "a" + texto + "b";
            EXPECT_TRUE(FuncionesBasicas::booConvertir_Cadena_HOST(enMedio, ast, ang, alm)) << c;
            EXPECT_EQ(enMedio, "A" + hostEsperado(c, ast, ang, alm) + "B") << "code " << c << " options " << opciones;
        }
    }
}

TEST(TextoHost, TextsKeepTheirLength)
{
    struct CasoHost {
        const char* entrada;
        const char* todo;
    };
    const CasoHost casos[] = {
        {"", ""},
        {"año, acción: ½ € Ł", "AÑO, ACCION:   E  "},
        {"<a*b#c>", "(A B C)"},
        {"\"dijo\" 'x' [y] {z} ^|~`", " DIJO   X   Y   Z      "},
        {"línea\r\notra", "LINEA  OTRA"},
        {"Ølund ßüç ð", "0LUND BUC O"},
    };
    for (const auto& c : casos) {
        std::string t = c.entrada;
        EXPECT_TRUE(FuncionesBasicas::booConvertirHostTodo(t)) << c.entrada;
        EXPECT_EQ(t, c.todo) << c.entrada;
    }
    std::string sinOpciones = "<a*b#c>";
    EXPECT_TRUE(FuncionesBasicas::booConvertir_Cadena_HOST(sinOpciones, false, false, false));
    EXPECT_EQ(sinOpciones, "<A*B#C>");
}

std::vector<std::string> lineasDe(const kovel::CollectionPtr& c)
{
    std::vector<std::string> r;
    for (int i = 1; i <= c->count(); ++i) r.push_back(c->item(i).toText());
    return r;
}

TEST(TextoAColeccion, CutsAtLineEndsThenAfterTheLastBlankThenHard)
{
    struct CasoLineas {
        const char* texto;
        int ancho;
        std::vector<std::string> lineas;
    };
    const CasoLineas casos[] = {
        {"A\r\n\r\nB", 10, {"A", "", "B"}},
        {"A\r\n", 10, {"A", ""}},
        {"A", 10, {"A"}},
        // The text window's own line ends.
        {"A\n\nB", 10, {"A", "", "B"}},
        // A word longer than the width is cut hard; the blank stays at the
        // end of its line.
        {"ABCDEFGHIJ KL", 4, {"ABCD", "EFGH", "IJ ", "KL"}},
        {"uno dos tres", 8, {"UNO DOS ", "TRES"}},
        // The line end added to every text makes a line of a blank text.
        {"  ", 10, {"  "}},
        {"", 10, {""}},
        {"café 'ñandú'\r\n<fin>", 40, {"CAFE  ÑANDU ", "(FIN)"}},
        {"A", 1, {"A", ""}},
    };
    for (const auto& c : casos) {
        auto col = kovel::Collection::create();
        clsImpresion::TextoAColeccion(col, c.texto, c.ancho);
        EXPECT_EQ(lineasDe(col), c.lineas) << c.texto << " / " << c.ancho;
    }
}

TEST(TextoAColeccion, AWidthBelowOneGivesNoLinesAndSaysWhy)
{
    for (int ancho : {0, -3}) {
        kovel::testing::RecordingMessageBoxes cajas;
        auto col = kovel::Collection::create();
        clsImpresion::TextoAColeccion(col, "Un texto", ancho);
        EXPECT_EQ(col->count(), 0);
        ASSERT_EQ(cajas.boxes().size(), 1u);
        EXPECT_EQ(cajas.boxes()[0].title, "Texto a colección");
    }
}

TEST(CalcularNumeroHojas, TheFewestSheetsThatHoldTheLines)
{
    struct CasoHojas {
        std::int16_t lineas, porHoja, hojas;
        std::size_t cajas;
    };
    const CasoHojas casos[] = {
        {45, 20, 3, 0}, {40, 20, 2, 0}, {41, 20, 3, 0}, {1, 20, 1, 0}, {0, 20, 0, 0}, {-1, 20, 0, 0},
        // No lines a sheet: both divisions fail, each with its box.
        {5, 0, 0, 2}, {0, 0, 0, 0},
    };
    for (const auto& c : casos) {
        kovel::testing::RecordingMessageBoxes cajas;
        std::int16_t hojas = 99;
        EXPECT_EQ(clsImpresion::CalcularNumeroHojas(c.lineas, c.porHoja, hojas), c.hojas) << c.lineas;
        EXPECT_EQ(hojas, c.hojas);
        ASSERT_EQ(cajas.boxes().size(), c.cajas) << c.lineas << "/" << c.porHoja;
        for (const auto& b : cajas.boxes()) EXPECT_EQ(b.title, "Calcular nº Hojas");
    }
}

} // namespace
} // namespace adjuntos::pruebas

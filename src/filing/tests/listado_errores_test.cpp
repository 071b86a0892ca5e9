// The error listing's layout: the error line forms, the cuts at blanks with
// their continuation column, the blank line before a node that climbs back,
// the truncation after 5000 nodes, the page header in both languages, and
// the pages as a recording line printer receives them.
#include "filing/listado_errores.h"

#include "common/regional_settings.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using gpre::NodoListado;

// Each node is a level and a text; the level indents by two blanks. The named parameter lets the
// tests write the tree as a braced list.
std::vector<std::string> lineasDe(std::vector<NodoListado> nodos)
{
    return gpre::LineasListadoErrores(nodos);
}

// A text of words "palabra" up to at least n characters.
std::string palabras(std::size_t n, const std::string& palabra = "palabra")
{
    // Whole words are added until n is reached, so the result may run over: with the default word
    // the length is 7 + 8k.
    std::string s;
    while (s.size() < n) s += (s.empty() ? "" : " ") + palabra;
    return s;
}

TEST(ListadoErroresTexto, ErrorLineFormsLeaveOutEmptyParts)
{
    struct Fila {
        const char* mensaje;
        const char* campo;
        const char* valor;
        const char* linea;
    };
    const Fila filas[] = {
        {"M", "F", "V", "F: M 'V'"},
        {"", "F", "", "F:"},
        {"M", "", "", "M"},
        {"", "", "V", "'V'"},
        {"", "F", "V", "F: 'V'"},
        {"M", "", "V", "M 'V'"},
        {"", "", "", ""},
        {" ", "", "", ""},
        {"Importe negativo", "Casilla 27", "-5,00", "Casilla 27: Importe negativo '-5,00'"},
    };
    // The colon goes with the field and stays even when nothing follows it; the quotes go with the
    // value and vanish with it. A message of one blank counts as empty.
    for (const Fila& f : filas)
        EXPECT_EQ(gpre::strTextoError(f.mensaje, f.campo, f.valor), f.linea) << f.linea;
}

TEST(ListadoErroresCorte, CutLooksBackForTheLastBlank)
{
    // The position counts from 1 and the blank itself may be the cut: the first 9 characters are
    // "abc def g", whose last blank is the 8th. Without a blank the width is the answer.
    EXPECT_EQ(gpre::lngCalcularPosicionCorte("abc def ghi", 9), 8);
    EXPECT_EQ(gpre::lngCalcularPosicionCorte("abc def ghi", 8), 8);
    EXPECT_EQ(gpre::lngCalcularPosicionCorte("abcdefghij", 5), 5);
    // Counted in characters, not bytes: the blank is the 4th character but the 7th byte of the
    // UTF-8 text.
    EXPECT_EQ(gpre::lngCalcularPosicionCorte("ñññ ñññ", 6), 4);

    std::vector<std::string> trozos;
    gpre::SepararEnTrozos("abc def ghi", 20, trozos);
    EXPECT_EQ(trozos, std::vector<std::string>{"abc def ghi"});
    trozos.clear();
    // The blank at the cut stays at the end of its piece. The rest, "ghi jkl", is 7 characters
    // long, under the width, and is not cut again.
    gpre::SepararEnTrozos("abc def ghi jkl", 8, trozos);
    EXPECT_EQ(trozos, (std::vector<std::string>{"abc def ", "ghi jkl"}));
    // Exactly the width: cut too, its last piece empty when the cut falls
    // on its last character.
    trozos.clear();
    gpre::SepararEnTrozos("abcdefg ", 8, trozos);
    EXPECT_EQ(trozos, (std::vector<std::string>{"abcdefg ", ""}));
    trozos.clear();
    // A width of 0 must still move forward or the loop would not end. Nine pieces for eight
    // characters fit one character a cut and an empty last piece, as at the exact width.
    gpre::SepararEnTrozos("abcdefgh", 0, trozos);
    EXPECT_EQ(trozos.size(), 9u);
}

TEST(ListadoErroresLineas, LinesOf110StayWholeAnd111AreCut)
{
    // palabras(110) stops at 111 characters (7 + 13 * 8), so it is trimmed to the exact limit
    // here.
    const std::string l110 = palabras(110).substr(0, 110);
    ASSERT_EQ(l110.size(), 110u);
    EXPECT_EQ(lineasDe({{0, l110}}), std::vector<std::string>{l110});

    // 103 + 1 + 7 = 111 characters. The only blank is the 104th, so the first line keeps 104
    // characters and the seven y go to the next.
    const std::string l111 = std::string(103, 'x') + " yyyyyyy";
    ASSERT_EQ(l111.size(), 111u);
    // No colon: the continuation lines hang at the indentation (0).
    EXPECT_EQ(lineasDe({{0, l111}}), (std::vector<std::string>{std::string(103, 'x') + " ", "yyyyyyy"}));
}

TEST(ListadoErroresLineas, ContinuationHangsUnderTheTextAfterTheColon)
{
    // Level 2, a three-letter field: the colon in column 8, nine blanks.
    const std::string texto = "ABC: " + palabras(300);
    // The nodes of level 0 and 1 take one line each, so the long text starts at lineas[2].
    const auto lineas = lineasDe({{0, "R"}, {1, "G"}, {2, texto}});
    ASSERT_GE(lineas.size(), 5u);
    const std::string primera = "    " + texto;
    // The cut is measured on the indented text: the four blanks of level 2 count towards the 110
    // columns.
    const auto corte = gpre::lngCalcularPosicionCorte(primera, 110);
    EXPECT_EQ(lineas[2], primera.substr(0, corte));
    EXPECT_EQ(lineas[2].back(), ' ');
    for (std::size_t i = 3; i < lineas.size(); ++i) {
        EXPECT_EQ(lineas[i].substr(0, 9), std::string(9, ' ')) << i;
        // Together with the check above, this fixes the hanging at exactly nine blanks, not at
        // least nine.
        EXPECT_NE(lineas[i][9], ' ') << i;
        EXPECT_LE(kovel::text::len(lineas[i]), 110) << i;
    }
    // Every word comes back, in order.
    std::string junto;
    // Trimming takes off both the hanging blanks and the blank kept at each cut; one blank is put
    // back between lines, so the joined text must equal the original.
    for (std::size_t i = 2; i < lineas.size(); ++i) junto += kovel::text::trim(lineas[i]) + " ";
    EXPECT_EQ(kovel::text::trim(junto), texto);
}

TEST(ListadoErroresLineas, LinesWithoutABlankOrWithAFarColon)
{
    // No blank in the first 110 columns: exactly 110 characters first.
    const std::string sinBlanco = std::string(150, 'z');
    auto l = lineasDe({{0, sinBlanco}});
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0], std::string(110, 'z'));
    EXPECT_EQ(l[1], std::string(40, 'z'));

    // Level 1 without a blank beyond the indentation: the indentation alone.
    l = lineasDe({{0, "R"}, {1, std::string(120, 'q')}});
    // The last blank within the first 110 columns belongs to the indentation, so the cut falls at
    // column 2 and leaves a line of two blanks. The 120 characters then go out as 108 and 12, each
    // behind two blanks: with "R", four lines.
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[1], "  ");
    EXPECT_EQ(l[2], "  " + std::string(108, 'q'));
    EXPECT_EQ(l[3], "  " + std::string(12, 'q'));

    // A colon at column 105 or beyond counts as none.
    const std::string lejos = std::string(104, 'w') + ":" + " " + palabras(30);
    // Level 1 adds two blanks, which puts this colon in column 107. The continuation therefore
    // hangs at the indentation of 2, not under the text after the colon.
    l = lineasDe({{1, lejos}});
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l[1].substr(0, 2), "  ");
    EXPECT_NE(l[1][2], ' ');
}

TEST(ListadoErroresLineas, ABlankLineComesBeforeANodeThatClimbsBack)
{
    // Only the step from level 2 to level 0 gets the separating line; staying at a level or going
    // deeper does not. That line holds one blank and is not an empty string.
    const auto l = lineasDe({{0, "a"}, {1, "b"}, {2, "c"}, {2, "d"}, {0, "e"}, {1, "f"}});
    EXPECT_EQ(l, (std::vector<std::string>{"a", "  b", "    c", "    d", " ", "e", "  f"}));
}

TEST(ListadoErroresLineas, After5000NodesTheListingIsTruncated)
{
    std::vector<NodoListado> nodos(5001, NodoListado{0, "n"});
    const auto l = gpre::LineasListadoErrores(nodos);
    // 5000 node lines plus the notice, which stands in for the node left out. At 78 lines a page,
    // 64 pages hold 4992, so the remaining 9 need a 65th.
    ASSERT_EQ(l.size(), 5001u);
    EXPECT_EQ(l.back(), gpre::kLineaTruncado);
    EXPECT_EQ(gpre::lngNumeroPaginas(l.size()), 65);
    nodos.resize(5000);
    // The limit is inclusive: exactly 5000 nodes are listed whole, without the notice.
    EXPECT_EQ(gpre::LineasListadoErrores(nodos).back(), "n");
}

TEST(ListadoErroresCabecera, HeaderLinesAndLabelsByLanguage)
{
    struct Fila {
        const char* idioma;
        const char* fecha;
        const char* hora;
        const char* pagina;
        const char* modelo;
    };
    // The language is compared without its outer blanks and regardless of case. An empty one gives
    // the same labels as "E".
    const Fila filas[] = {{"C", " Fecha", "  Hora", "Página", "Modelo"},
                          {" c ", " Fecha", "  Hora", "Página", "Modelo"},
                          {"E", "  Data", " Ordua", " Orria", "Eredua"},
                          {"", "  Data", " Ordua", " Orria", "Eredua"}};
    for (const Fila& f : filas) {
        const auto c = gpre::LineasCabecera(f.idioma, "01/02/2010", "13:04:05", "Lista de errores", 2, 7, " 303 ");
        ASSERT_EQ(c.size(), 8u);
        EXPECT_EQ(c[0], std::string(125, '_'));
        EXPECT_EQ(c[1], std::string(125, ' '));
        EXPECT_EQ(c[6], c[0]);
        EXPECT_EQ(c[7], c[1]);
        EXPECT_EQ(c[2], std::string(90, ' ') + f.fecha + " 01/02/2010") << f.idioma;
        // The title fills a field of 70 characters (16 + 54) behind a margin of 5; 15 more blanks
        // bring the time label to column 91, in line with the other three lines.
        EXPECT_EQ(c[3], std::string(5, ' ') + "Lista de errores" + std::string(54, ' ') + std::string(15, ' ') + f.hora +
                            " 13:04:05");
        EXPECT_EQ(c[4], std::string(90, ' ') + f.pagina + " 2/7");
        EXPECT_EQ(c[5], std::string(90, ' ') + f.modelo + " 303");
    }
    // A long title is cut to its first 70 characters.
    const auto c = gpre::LineasCabecera("C", "", "", std::string(80, 't'), 1, 1, "");
    EXPECT_EQ(c[3].substr(5, 71), std::string(70, 't') + " ");
}

TEST(ListadoErroresCabecera, DateAndTimeUseTheRegionalSeparators)
{
    const kovel::RegionalSettings antes = kovel::regionalSettings();
    kovel::RegionalSettings otros = antes;
    otros.dateSeparator = "-";
    otros.timeSeparator = ".";
    kovel::setRegionalSettings(otros);
    const std::string fecha = gpre::strFechaListado();
    const std::string hora = gpre::strHoraListado();
    // Put back before the checks: a failing ASSERT leaves the test at once, and the changed
    // separators would then reach the tests that run after it.
    kovel::setRegionalSettings(antes);
    ASSERT_EQ(fecha.size(), 10u);
    EXPECT_EQ(fecha[2], '-');
    EXPECT_EQ(fecha[5], '-');
    ASSERT_EQ(hora.size(), 8u);
    EXPECT_EQ(hora[2], '.');
    EXPECT_EQ(hora[5], '.');
}

TEST(ListadoErroresImpresion, SeventyEightLinesAPageUnderTheirHeader)
{
    // An empty listing, one exactly full page and the first line of a second page.
    for (const std::size_t n : {0u, 78u, 79u}) {
        std::vector<std::string> lineas;
        for (std::size_t i = 0; i < n; ++i) lineas.push_back("linea " + std::to_string(i + 1));
        kovel::RecordingLinePrinter imp;
        gpre::ImprimirListadoErrores(imp, lineas, "C", "Lista de errores", "303", 8);
        EXPECT_EQ(imp.orientation, kovel::kOrientacionVertical);
        // Division rounded up: 0 gives 0 pages, 78 gives 155 / 78 = 1 and 79 gives 156 / 78 = 2.
        // Each page adds 8 header lines, so an empty listing prints no header either.
        const std::size_t paginas = (n + 77) / 78;
        ASSERT_EQ(imp.lines.size(), n + 8 * paginas) << n;
        if (n == 0) continue;
        EXPECT_TRUE(imp.ended) << n;
        EXPECT_EQ(imp.fontSize, 8);
        EXPECT_EQ(kovel::text::lcase(imp.fontName), "courier new");
        EXPECT_EQ(imp.lines.back().page, static_cast<int>(paginas));
        const std::string cuenta = std::string(90, ' ') + "Página 1/" + std::to_string(paginas);
        EXPECT_EQ(imp.lines[4].text, cuenta);
        // The second page starts at index 86, after 8 header lines and 78 listing lines; its page
        // count is again the fifth header line.
        if (paginas == 2) {
            // The second page: its header, then the one line left.
            EXPECT_EQ(imp.lines[86].page, 2);
            EXPECT_EQ(imp.lines[86 + 4].text, std::string(90, ' ') + "Página 2/2");
            EXPECT_EQ(imp.lines.back().text, "linea 79");
        }
    }
}

} // namespace

// The printed list's lines: rules as long as the heading, the five-blank
// margins, the count line.
#include "filing/listado_seleccion.h"


#include <gtest/gtest.h>

namespace {

using Lineas = std::vector<std::string>;

// The rules are ten characters longer than the heading, five for each margin: a heading of 14
// gives 24, an empty one 10. Rows get the left margin only.
TEST(ListadoSeleccion, LinesOfTheListing)
{
    const struct {
        const char* caso;
        std::string cabecera;
        // Each row adds one line to ten fixed ones. The blank lines before and after the rows both
        // stay in an empty list, which is why two stand together there.
        Lineas filas;
        Lineas esperadas;
    } casos[] = {
        {"two rows",
         " NIF       MOD",
         {" B48123459 303", " X1234567  390"},
         {std::string(24, '-'), "     LISTADO", std::string(24, '-'), "      NIF       MOD     ", std::string(24, '-'),
          "", "      B48123459 303", "      X1234567  390", "", std::string(24, '-'), "     Número: 2",
          std::string(24, '-')}},
        {"an empty list",
         " NIF",
         {},
         {std::string(14, '-'), "     LISTADO", std::string(14, '-'), "      NIF     ", std::string(14, '-'), "", "",
          std::string(14, '-'), "     Número: 0", std::string(14, '-')}},
        {"no visible column",
         "",
         {"", ""},
         {std::string(10, '-'), "     LISTADO", std::string(10, '-'), std::string(10, ' '), std::string(10, '-'), "",
          "     ", "     ", "", std::string(10, '-'), "     Número: 2", std::string(10, '-')}},
        {"accented heading counts characters",
         " Año",
         {" 2009"},
         {std::string(14, '-'), "     LISTADO", std::string(14, '-'), "      Año     ", std::string(14, '-'), "",
          "      2009", "", std::string(14, '-'), "     Número: 1", std::string(14, '-')}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Lengths are counted in characters: " Año" is 4 characters but 5 bytes, and its rules are
        // 14 long.
        EXPECT_EQ(gpre::LineasListado("LISTADO", "Número", c.cabecera, c.filas), c.esperadas);
    }
}

} // namespace

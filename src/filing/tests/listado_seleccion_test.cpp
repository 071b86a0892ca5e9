// The printed list's lines: rules as long as the heading, the five-blank
// margins, the count line; the column part of a line with hidden columns,
// a zero-width column and a column that fails.
#include "filing/listado_seleccion.h"

#include "platform/runtime_error.h"
#include "platform/testing/recording_message_boxes.h"

#include <gtest/gtest.h>

namespace {

using Lineas = std::vector<std::string>;

TEST(ListadoSeleccion, LinesOfTheListing)
{
    const struct {
        const char* caso;
        std::string cabecera;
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
        EXPECT_EQ(gpre::LineasListado("LISTADO", "Número", c.cabecera, c.filas), c.esperadas);
    }
}

TEST(ListadoSeleccion, ColumnsPartOfALine)
{
    kovel::testing::RecordingMessageBoxes cajas;
    const std::vector<bool> visibles{true, false, true, true};
    const std::vector<std::string> textos{"NIF      ", "OCULTA", "", "303"};
    const auto visible = [&](int i) { return bool(visibles[i - 1]); };
    const auto texto = [&](int i) { return textos[i - 1]; };
    // A zero-width column still adds its blank.
    EXPECT_EQ(gpre::strLineaColumnas(4, visible, texto), " NIF        303");
    EXPECT_EQ(gpre::strLineaColumnas(0, visible, texto), "");
    EXPECT_TRUE(cajas.boxes().empty());

    // A column that fails: its box, with an empty title, and no partial line.
    const auto falla = [&](int i) -> std::string {
        if (i == 3)
            throw kovel::RuntimeError(5, "Invalid procedure call or argument");
        return textos[i - 1];
    };
    EXPECT_EQ(gpre::strLineaColumnas(4, visible, falla), "");
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "");
    EXPECT_EQ(cajas.boxes()[0].icon, kovel::MsgIcon::Information);
}

} // namespace

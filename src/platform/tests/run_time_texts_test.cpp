// A box never shows the platform's English run-time descriptions: they reach
// the user in Spanish or Basque, details kept; other texts pass unchanged.
#include "platform/run_time_texts.h"

#include <gtest/gtest.h>

namespace kovel {
namespace {

TEST(RunTimeTexts, StandardDescriptionsReachTheUserInTheirLanguage)
{
    struct TextoCaso {
        const char* raised;
        const char* spanish;
        const char* basque;
    };
    const TextoCaso casos[] = {
        {"Overflow", "Desbordamiento: el valor es demasiado grande", "Gainezkatzea: balioa handiegia da"},
        {"Type mismatch", "No coinciden los tipos", "Motak ez datoz bat"},
        // raised in Spanish already: Spanish kept, Basque given
        {"No coinciden los tipos", "No coinciden los tipos", "Motak ez datoz bat"},
        {"Se requiere un objeto", "Se requiere un objeto", "Objektu bat behar da"},
        // details after ": " kept
        {"Path/File access error: /tmp/x.txt", "Error de acceso a la ruta o al archivo: /tmp/x.txt",
         "Errorea bidea edo fitxategia atzitzean: /tmp/x.txt"},
        // the longer description is not taken for the shorter one it begins with
        {"Object variable or With block variable not set", "Variable de objeto o bloque With no establecida",
         "Objektu-aldagaia edo With blokea ezarri gabe dago"},
        // not a description: unchanged
        {"Overflowing", "Overflowing", "Overflowing"},
        {"El importe no es válido.", "El importe no es válido.", "El importe no es válido."},
        {"", "", ""},
    };
    for (const TextoCaso& c : casos) {
        EXPECT_EQ(runTimeTextForUser(c.raised, false), c.spanish) << c.raised;
        EXPECT_EQ(runTimeTextForUser(c.raised, true), c.basque) << c.raised;
    }
}

} // namespace
} // namespace kovel

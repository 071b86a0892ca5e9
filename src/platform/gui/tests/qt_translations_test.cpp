// Qt's own dialogs speak the user's language: with the translations of
// either language installed, Qt's texts (the print dialog's, a box's
// buttons) come in Spanish, also after switching back and forth.
#include "platform/gui/qt_translations.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace kovel {
namespace {

TEST(QtTranslations, QtsOwnTextsComeInSpanishForBothLanguages)
{
    struct Texto {
        const char* contexto;
        const char* ingles;
        const char* espanol;
    };
    const Texto textos[] = {
        {"QPlatformTheme", "Cancel", "Cancelar"},
        {"QPrintDialog", "Print", "Imprimir"},
    };
    for (const Texto& t : textos)
        EXPECT_EQ(QCoreApplication::translate(t.contexto, t.ingles).toStdString(), t.ingles) << "before";
    for (const char* idioma : {"C", "E", "C", "E"}) {
        ASSERT_TRUE(installQtTranslations(idioma)) << idioma;
        for (const Texto& t : textos)
            EXPECT_EQ(QCoreApplication::translate(t.contexto, t.ingles).toStdString(), t.espanol) << idioma;
    }
}

} // namespace
} // namespace kovel

// Qt's own dialogs speak the user's language: with the translations of
// either language installed, Qt's texts (the print dialog's, a box's
// buttons) come in Spanish, also after switching back and forth; the file
// dialog names a folder's type and writes its dates in that language too.
#include "platform/gui/qt_translations.h"

#include "platform/testing/scratch_folder.h"
#include "platform/testing/window_picture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLocale>
#include <QTreeView>

#include <gtest/gtest.h>

#include <filesystem>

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

TEST(QtTranslations, TheFileDialogNamesTypesAndDatesInTheLanguage)
{
    kovel::testing::ScratchFolder carpeta;
    std::filesystem::create_directories(carpeta / "Declaraciones");
    carpeta.write("ZEVDAT.TXT", "datos");
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        ASSERT_TRUE(installQtTranslations(idioma));
        EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms").toStdString(),
                  "Carpeta");
        EXPECT_EQ(QLocale().monthName(12, QLocale::ShortFormat).toStdString(), "dic");
        QFileDialog dialogo(nullptr, "Abrir", QString::fromStdString(carpeta.path()));
        dialogo.setOption(QFileDialog::DontUseNativeDialog, true);
        dialogo.setViewMode(QFileDialog::Detail);
        dialogo.show();
        auto* vista = dialogo.findChild<QTreeView*>("treeView");
        ASSERT_NE(vista, nullptr);
        QElapsedTimer reloj;
        reloj.start();
        while (vista->model()->rowCount(vista->rootIndex()) < 2 && reloj.elapsed() < 3000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_EQ(vista->model()->rowCount(vista->rootIndex()), 2);
        const QModelIndex primera = vista->model()->index(0, 2, vista->rootIndex());
        EXPECT_EQ(vista->model()->index(0, 0, vista->rootIndex()).data().toString().toStdString(), "Declaraciones");
        EXPECT_EQ(primera.data().toString().toStdString(), "Carpeta");
        EXPECT_TRUE(kovel::testing::saveWindowPicture(&dialogo, std::string("QFileDialog_") + idioma));
    }
}

} // namespace
} // namespace kovel

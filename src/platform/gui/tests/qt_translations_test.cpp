// Qt's own dialogs speak the user's language: with the translations of
// either language installed, Qt's texts come in Spanish for Spanish users
// and, for Basque users, the file windows' and the standard buttons' in
// Basque and the rest (the print dialog's) in Spanish, also after switching
// back and forth; the file dialog names a folder's type and writes its
// dates in that language too, the year in four digits.
#include "platform/gui/qt_translations.h"

#include "platform/testing/scratch_folder.h"
#include "platform/testing/window_picture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace kovel {
namespace {

// Checks the installed translations at two levels: single texts asked of
// QCoreApplication::translate, then a real QFileDialog whose model, delegate, captions and column
// widths are read back. Both tests loop over the language codes "C" (Spanish) and "E" (Basque) and
// install the translations again in each round. That state belongs to the whole process, and the
// first test begins by expecting plain English, so it has to run before anything else installs a
// translation.
TEST(QtTranslations, QtsOwnTextsComeInTheLanguageOrInSpanish)
{
    struct Texto {
        const char* contexto;
        const char* ingles;
        // Null where no Spanish wording is expected; the row is then skipped in the "C" rounds.
        const char* espanol;
        // Must not be null: the "E" rounds build a std::string straight from it.
        const char* euskera;
    };
    const Texto textos[] = {
        {"QPlatformTheme", "Cancel", "Cancelar", "Utzi"},
        {"QPlatformTheme", "Save", "Guardar", "Gorde"},
        {"QFileDialog", "Look in:", "Ver en:", "Begiratu hemen:"},
        {"QFileDialog", "%1 already exists.\nDo you want to replace it?",
         "El fichero %1 ya existe.\n¿Desea reemplazarlo?", "%1 badago lehendik.\nOrdeztu nahi duzu?"},
        {"QFileSystemModel", "Date Modified", nullptr, "Aldatze-data"},
        // No Basque text of the print dialog: Spanish rather than English.
        {"QPrintDialog", "Print", "Imprimir", "Imprimir"},
    };
    // With no translator installed, translate() hands back its source text, which also shows that
    // the later matches come from the installation.
    for (const Texto& t : textos)
        EXPECT_EQ(QCoreApplication::translate(t.contexto, t.ingles).toStdString(), t.ingles) << "before";
    // The second "C" round comes after an "E" one, so Basque texts left behind by the switch would
    // show there.
    for (const char* idioma : {"C", "E", "C", "E"}) {
        ASSERT_TRUE(installQtTranslations(idioma)) << idioma;
        for (const Texto& t : textos) {
            // For "Date Modified" this gives "Aldatze-data" under "E" and an empty string under
            // "C", which the next line skips.
            const std::string esperado = *idioma == 'E' ? t.euskera : t.espanol ? t.espanol : "";
            if (esperado.empty()) continue;
            EXPECT_EQ(QCoreApplication::translate(t.contexto, t.ingles).toStdString(), esperado)
                << idioma << " " << t.ingles;
        }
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
        const bool euskera = *idioma == 'E';
        EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms").toStdString(),
                  euskera ? "Karpeta" : "Carpeta");
        // QLocale() is the application's default locale, which translators do not touch: both
        // rounds pass only if the installation switches it too.
        EXPECT_EQ(QLocale().monthName(12, QLocale::ShortFormat).toStdString(), euskera ? "abe." : "dic");
        QFileDialog dialogo(nullptr, "Abrir", QString::fromStdString(carpeta.path()));
        // A native dialog would have no Qt child widgets for the searches below to find.
        dialogo.setOption(QFileDialog::DontUseNativeDialog, true);
        dialogo.setViewMode(QFileDialog::Detail);
        dialogo.show();
        auto* vista = dialogo.findChild<QTreeView*>("treeView");
        ASSERT_NE(vista, nullptr);
        QElapsedTimer reloj;
        reloj.start();
        // The file system model fills from another thread and delivers its rows through the event
        // loop, so events must run while waiting. The wait also ends after three seconds, hence
        // the row count asserted afterwards.
        while (vista->model()->rowCount(vista->rootIndex()) < 2 && reloj.elapsed() < 3000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_EQ(vista->model()->rowCount(vista->rootIndex()), 2);
        // Folders sort before files, so row 0 is "Declaraciones" and row 1 the file; columns 0, 2
        // and 3 hold name, type and date.
        const QModelIndex primera = vista->model()->index(0, 2, vista->rootIndex());
        EXPECT_EQ(vista->model()->index(0, 0, vista->rootIndex()).data().toString().toStdString(), "Declaraciones");
        EXPECT_EQ(primera.data().toString().toStdString(), euskera ? "Karpeta" : "Carpeta");
        // The file's date as the list draws it: the year in four digits, first
        // in Basque ("2026/12/19 14:31"), last in Spanish ("19/12/2026 14:31").
        {
            const QModelIndex fecha = vista->model()->index(1, 3, vista->rootIndex());
            QStyleOptionViewItem opcion;
            opcion.initFrom(vista);
            const auto* delegado = qobject_cast<QStyledItemDelegate*>(vista->itemDelegateForIndex(fecha));
            ASSERT_NE(delegado, nullptr);
            // The delegate's own preparation of the cell (a protected member).
            struct Texto : QStyledItemDelegate {
                // Naming the protected member through the derived struct makes its address
                // accessible, while the pointer's type remains that of the base class, so it can
                // be called on the view's own delegate. The call is still virtual and reaches any
                // override. The option is taken by value, leaving the caller's unfilled.
                static QString de(const QStyledItemDelegate* d, QStyleOptionViewItem o, const QModelIndex& i)
                {
                    (d->*(&Texto::initStyleOption))(&o, i);
                    return o.text;
                }
            };
            const QString dibujada = Texto::de(delegado, opcion, fecha);
            // Read from the file and not from the clock, so a run across midnight still agrees.
            const QDate hoy = QFileInfo(QString::fromStdString(carpeta / "ZEVDAT.TXT")).lastModified().date();
            const QString ano = QString::number(hoy.year()), mes = QString::number(hoy.month()),
                          dia = QString::number(hoy.day());
            // Day and month may carry a leading zero: 9 March 2026 matches "2026/03/09 " in Basque
            // and "9/3/2026 " in Spanish. The closing space ends the date; the time after it is
            // not checked.
            const QRegularExpression forma(euskera ? "^" + ano + "/0?" + mes + "/0?" + dia + " "
                                                   : "^0?" + dia + "/0?" + mes + "/" + ano + " ");
            EXPECT_TRUE(forma.match(dibujada).hasMatch()) << dibujada.toStdString();
            EXPECT_GE(vista->columnWidth(3), vista->fontMetrics().horizontalAdvance(dibujada) + 8) << "the date whole";
            EXPECT_LE(vista->header()->sectionPosition(3) + vista->columnWidth(3), vista->viewport()->width())
                << "in the view";
        }
        if (euskera) {
            // Every caption of the window in Basque: none left in Spanish or
            // English.
            std::vector<std::string> vistos;
            for (const QLabel* l : dialogo.findChildren<QLabel*>())
                if (l->isVisible() && !l->text().isEmpty()) vistos.push_back(l->text().toStdString());
            // Text and tooltip are joined so that buttons showing only an icon are searched too. A
            // button looked up by its exact text below must therefore have no tooltip.
            for (const QAbstractButton* b : dialogo.findChildren<QAbstractButton*>())
                if (b->isVisible()) vistos.push_back((b->text() + b->toolTip()).toStdString());
            auto* cabecera = vista->header();
            for (int c = 0; c < cabecera->count(); ++c)
                vistos.push_back(vista->model()->headerData(c, Qt::Horizontal).toString().toStdString());
            // Searched as case-sensitive fragments, so "Date" also catches "Date Modified".
            for (const char* ajeno : {"Ver en", "Nombre", "Tamaño", "Tipo", "Última", "Guardar", "Abrir", "Cancelar",
                                      "Crear", "Look in", "File name", "Files of type", "Name", "Size", "Type",
                                      "Date", "Open", "Cancel", "Create", "Back", "Forward", "Parent"})
                for (const std::string& v : vistos)
                    EXPECT_EQ(v.find(ajeno), std::string::npos) << v;
            // These must equal a whole caption, including the "&" that marks the shortcut letter.
            for (const char* propio : {"Begiratu hemen:", "Fitxategiaren &izena:", "Fitxategi mota:", "Izena",
                                       "Tamaina", "Mota", "Aldatze-data", "&Ireki", "Utzi"})
                EXPECT_NE(std::find(vistos.begin(), vistos.end(), std::string(propio)), vistos.end()) << propio;
        }
        // The headings show whole.
        for (int c = 0; c < vista->header()->count(); ++c)
            EXPECT_GE(vista->header()->sectionSize(c), vista->header()->sectionSizeHint(c)) << c;
        // The places show their names whole.
        QApplication::processEvents();
        const auto* lugares = dialogo.findChild<QListView*>("sidebar");
        ASSERT_NE(lugares, nullptr);
        EXPECT_GE(lugares->viewport()->width(), lugares->sizeHintForColumn(0));
        EXPECT_TRUE(kovel::testing::saveWindowPicture(&dialogo, std::string("QFileDialog_") + idioma));
    }
}

} // namespace
} // namespace kovel

// The windows' look, as the window tests get it from their main: the font
// the layouts are drawn for, found installed, and dialogs as wide as their
// titles, whatever decides their size.
#include "platform/gui/window_look.h"
#include "platform/testing/captions_fit.h"
#include "platform/testing/window_picture.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kovel {
namespace {

TEST(WindowLook, WindowsAreDrawnInTheInstalledDejaVuSansOfTwelvePixels)
{
    QLabel label(QStringLiteral("Situación tributaria"));
    const QFontInfo shown(label.font());
    EXPECT_EQ(shown.family().toStdString(), kWindowFontFamily);
    EXPECT_EQ(shown.pixelSize(), kWindowFontPixels);
    EXPECT_FALSE(label.font().bold());
}

struct TitledWindow {
    const char* name;
    const char* title;
    std::function<std::unique_ptr<QWidget>()> make;
};

std::unique_ptr<QWidget> messageBox(const char* text)
{
    return std::make_unique<QMessageBox>(QMessageBox::Information, QString(), QString::fromUtf8(text), QMessageBox::Ok);
}

TEST(WindowLook, EveryKindOfDialogShowsAsWideAsItsTitle)
{
    const TitledWindow windows[] = {
        {"fixed_size_dialog", "Obtener fichero para presentar por Internet",
         [&] {
             auto d = std::make_unique<QDialog>();
             d->setFixedSize(200, 80);
             new QLabel(QStringLiteral("Fecha:"), d.get());
             return std::unique_ptr<QWidget>(std::move(d));
         }},
        {"laid_out_dialog", "Vavide ZID - Recuperación de datos de la versión anterior.",
         [&] {
             auto d = std::make_unique<QDialog>();
             auto* layout = new QVBoxLayout(d.get());
             layout->addWidget(new QLabel(QStringLiteral("Fecha:")));
             return std::unique_ptr<QWidget>(std::move(d));
         }},
        {"message_box", "Opciones de Impresión", [] { return messageBox("Fecha incorrecta"); }},
        {"message_box_procedure", "GenerarBorrador", [] { return messageBox("Error de impresora"); }},
    };
    for (const TitledWindow& w : windows) {
        SCOPED_TRACE(w.name);
        const QString title = QString::fromUtf8(w.title);
        std::unique_ptr<QWidget> window = w.make();
        window->setWindowTitle(title);
        window->show();
        QApplication::processEvents();
        if (!qobject_cast<QMessageBox*>(window.get())) window->adjustSize();   // as a window fitting its contents does
        EXPECT_GE(window->width(), titleWidth(title));
        EXPECT_EQ(testing::captionsCut(window.get()), std::vector<std::string>{});
        EXPECT_TRUE(testing::saveWindowPicture(window.get(), std::string("window_look_") + w.name));
        // A longer title given to the shown window widens it again.
        window->setWindowTitle(title + QStringLiteral(" - KOVEL09"));
        QApplication::processEvents();
        if (!qobject_cast<QMessageBox*>(window.get())) {
            EXPECT_GE(window->width(), titleWidth(window->windowTitle()));
        }
    }
}

// A dialog laid out at fixed positions, made wider for its title: its band
// and list widen with it, the rest stands centred; no empty strip.
TEST(WindowLook, AFixedPositionDialogWidenedForItsTitleSpreadsItsContents)
{
    QDialog d;
    d.setFixedSize(300, 160);
    auto* band = new QFrame(&d);
    band->setGeometry(0, 0, 300, 40);
    auto* heading = new QLabel(QStringLiteral("Resultados"), band);
    heading->setGeometry(10, 10, 120, 20);
    auto* list = new QFrame(&d);
    list->setFrameShape(QFrame::Box);
    list->setGeometry(3, 44, 295, 70);
    auto* button = new QLabel(QStringLiteral("Salir"), &d);
    button->setGeometry(200, 124, 90, 24);
    const QString title = QStringLiteral("Importación/actualización de resultados del modelo 322 de las entidades");
    d.setWindowTitle(title);
    d.show();
    QApplication::processEvents();
    const int added = d.width() - 300;
    ASSERT_GT(added, 0);
    EXPECT_EQ(band->width(), d.width());
    EXPECT_EQ(list->geometry().left(), 3);
    EXPECT_EQ(list->width(), 295 + added);
    EXPECT_EQ(heading->x(), 10 + added / 2) << "centred within its widened band";
    EXPECT_EQ(button->x(), 200 + added / 2);
    EXPECT_LE(testing::emptyStripOnTheRight(&d), 2);
    EXPECT_TRUE(testing::saveWindowPicture(&d, "window_look_fixed_positions_widened"));
    // A longer title again: spread by what it adds, nothing twice.
    const int before = d.width();
    d.setWindowTitle(title + QStringLiteral(" del grupo - KOVEL09"));
    QApplication::processEvents();
    EXPECT_EQ(band->width(), d.width());
    EXPECT_EQ(button->x(), 200 + added / 2 + (d.width() - before) / 2);
}

TEST(WindowLook, TheCaptionCheckNamesATitleItsWindowCuts)
{
    QDialog d;
    d.setWindowTitle(QStringLiteral("Seleccionar la descripción de la actividad"));
    d.show();
    QApplication::processEvents();
    d.setFixedWidth(120);
    const std::vector<std::string> cut = testing::captionsCut(&d);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_NE(cut[0].find("title Seleccionar la descripción de la actividad (needs"), std::string::npos) << cut[0];
}

TEST(WindowLook, TheCaptionCheckNamesANoteWhoseLastLineItsFrameClips)
{
    QWidget window;
    window.resize(300, 200);
    auto* frame = new QFrame(&window);
    frame->setGeometry(0, 0, 300, 60);
    auto* note = new QLabel(QStringLiteral("De no indicar este Nº de Liquidación, la presentación extemporánea de la "
                                           "autoliquidación individual supone la aplicación de los intereses"),
                            frame);
    note->setWordWrap(true);
    note->setGeometry(10, 30, 280, 60);
    window.show();
    QApplication::processEvents();
    const std::vector<std::string> cut = testing::captionsCut(&window);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_NE(cut[0].find("px high, has 30 px)"), std::string::npos) << cut[0];
    frame->resize(300, 100);   // the whole note inside its frame
    EXPECT_EQ(testing::captionsCut(&window), std::vector<std::string>{});
}

// A header's value that runs under the next caption is named, though
// each label is wide enough for its own text.
TEST(WindowLook, TheCaptionCheckNamesALabelWhoseTextRunsIntoTheNext)
{
    QWidget window;
    window.resize(400, 40);
    auto* valor = new QLabel(QStringLiteral("Hirugarren hiruhilekoa"), &window);
    valor->setGeometry(10, 10, 200, 16);
    auto* rotulo = new QLabel(QStringLiteral("Hasiera-data:"), &window);
    rotulo->setGeometry(100, 10, 100, 16);
    window.show();
    QApplication::processEvents();
    const std::vector<std::string> cut = testing::captionsCut(&window);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0], "QLabel: Hirugarren hiruhilekoa (runs into QLabel: Hasiera-data:)");
    rotulo->move(valor->x() + valor->fontMetrics().horizontalAdvance(valor->text()) + 8, 10);
    EXPECT_EQ(testing::captionsCut(&window), std::vector<std::string>{});
}

// A list row shows the accent of a capital: a row drawn with the accented
// letter differs from one drawn with the plain letter ("GOÑI" never reads
// "GONI"), in every kind of list control, the program's own font or a
// larger one.
TEST(WindowLook, ListRowsShowTheAccentsOfCapitals)
{
    const std::pair<const char*, const char*> pares[] = {{"GONI", "GOÑI"}, {"ALVAREZ", "ÁLVAREZ"}, {"ECIJA", "ÉCIJA"}};
    const auto filaTreeWidget = [](QFont fuente, const QString& a, const QString& b) {
        auto* t = new QTreeWidget;
        t->setFont(fuente);
        t->setUniformRowHeights(true);
        t->setRootIsDecorated(false);
        t->setHeaderHidden(true);
        t->addTopLevelItem(new QTreeWidgetItem(QStringList{a}));
        t->addTopLevelItem(new QTreeWidgetItem(QStringList{b}));
        return static_cast<QAbstractItemView*>(t);
    };
    const auto filaListWidget = [](QFont fuente, const QString& a, const QString& b) {
        auto* l = new QListWidget;
        l->setFont(fuente);
        l->addItems({a, b});
        return static_cast<QAbstractItemView*>(l);
    };
    for (const int puntos : {0, 3}) {
        QFont fuente = QApplication::font();
        fuente.setPointSizeF(fuente.pointSizeF() + puntos);
        for (const auto& hacer : {std::function<QAbstractItemView*(QFont, const QString&, const QString&)>(filaTreeWidget),
                                  std::function<QAbstractItemView*(QFont, const QString&, const QString&)>(filaListWidget)}) {
            for (const auto& [llana, acentuada] : pares) {
                std::unique_ptr<QAbstractItemView> vista(hacer(fuente, QString::fromUtf8(llana), QString::fromUtf8(acentuada)));
                vista->resize(300, 120);
                vista->show();
                QApplication::processEvents();
                const QModelIndex primera = vista->model()->index(0, 0), segunda = vista->model()->index(1, 0);
                const QRect a = vista->visualRect(primera), b = vista->visualRect(segunda);
                ASSERT_EQ(a.size(), b.size());
                const QImage imagen = vista->viewport()->grab().toImage();
                // Drawn, and whole: no ink on the row's first line of pixels,
                // where a cut accent would end.
                EXPECT_NE(imagen.copy(a), imagen.copy(b)) << vista->metaObject()->className() << " " << acentuada;
                int tinta = 0;
                for (int x = b.left(); x <= b.right(); ++x) tinta += qGray(imagen.pixel(x, b.top())) < 160;
                EXPECT_EQ(tinta, 0) << vista->metaObject()->className() << " " << acentuada << " " << puntos
                                    << ": row of " << b.height() << " px";
            }
        }
    }
}

} // namespace
} // namespace kovel

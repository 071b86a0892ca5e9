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
#include <QMessageBox>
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

} // namespace
} // namespace kovel

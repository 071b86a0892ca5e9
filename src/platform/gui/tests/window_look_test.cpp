// The windows' look, as the window tests get it from their main: the font
// the layouts are drawn for, found installed, and dialogs as wide as their
// titles, whatever decides their size.
#include "platform/gui/window_look.h"
#include "platform/testing/captions_fit.h"
#include "platform/testing/window_picture.h"

#include <QApplication>
#include <QDialog>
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
    std::function<std::unique_ptr<QWidget>()> make;
};

TEST(WindowLook, EveryKindOfDialogShowsAsWideAsItsTitle)
{
    const QString title = QStringLiteral("Obtener fichero para presentar por Internet");
    const TitledWindow windows[] = {
        {"fixed_size_dialog",
         [&] {
             auto d = std::make_unique<QDialog>();
             d->setFixedSize(200, 80);
             new QLabel(QStringLiteral("Fecha:"), d.get());
             return std::unique_ptr<QWidget>(std::move(d));
         }},
        {"laid_out_dialog",
         [&] {
             auto d = std::make_unique<QDialog>();
             auto* layout = new QVBoxLayout(d.get());
             layout->addWidget(new QLabel(QStringLiteral("Fecha:")));
             return std::unique_ptr<QWidget>(std::move(d));
         }},
        {"message_box",
         [&] {
             auto b = std::make_unique<QMessageBox>(QMessageBox::Warning, QString(), QStringLiteral("Fecha incorrecta"),
                                                    QMessageBox::Ok);
             return std::unique_ptr<QWidget>(std::move(b));
         }},
    };
    for (const TitledWindow& w : windows) {
        SCOPED_TRACE(w.name);
        std::unique_ptr<QWidget> window = w.make();
        window->setWindowTitle(title);
        window->show();
        QApplication::processEvents();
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

} // namespace
} // namespace kovel

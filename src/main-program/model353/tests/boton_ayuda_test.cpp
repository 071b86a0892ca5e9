// The help button of the three return windows (general regime, simplified
// regime, model 353) is one picture button with the program's one help
// picture: no caption, no picture of the desktop's style.
#include "main-program/declarations/window/f_declaracion.h"
#include "main-program/model353/f_dec_353.h"
#include "main-program/simplified/f_dec_simp.h"

#include "common/widgets/controls.h"
#include "platform/gui/help_picture.h"
#include "platform/testing/window_picture.h"

#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QImage imagen(const QIcon& icono) { return icono.pixmap(16, 16).toImage(); }

} // namespace

TEST(BotonAyuda, TheThreeReturnWindowsShowTheOneHelpPicture)
{
    const std::pair<const char*, std::function<std::unique_ptr<QWidget>()>> ventanas[] = {
        {"F_DECLARACION", [] { return std::make_unique<F_DECLARACION>(); }},
        {"F_DEC_SIMP", [] { return std::make_unique<F_DEC_SIMP>(); }},
        {"F_DEC_353", [] { return std::make_unique<F_DEC_353>(); }},
    };
    const QImage ayuda = imagen(kovel::helpPicture());
    ASSERT_FALSE(ayuda.isNull());
    for (const auto& [nombre, crear] : ventanas) {
        SCOPED_TRACE(nombre);
        const auto ventana = crear();
        auto* boton = qobject_cast<QPushButton*>(kovel::controls::tryFind(ventana.get(), "cmd", 10));
        ASSERT_NE(boton, nullptr);
        EXPECT_EQ(boton->text(), QString());
        EXPECT_EQ(imagen(boton->icon()), ayuda);
        EXPECT_TRUE(kovel::testing::saveWindowPicture(boton, std::string("boton_ayuda_") + nombre));
    }
}

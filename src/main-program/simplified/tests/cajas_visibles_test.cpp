// The simplified-regime activity and sums screens show their boxes and what
// is being typed, as the general-regime screen does: read from the window's
// picture, a box stands out from its frame, and while the user types it is
// blue with the typed figures in white on it, in both languages.
#include "entorno_simplificado.h"

#include "main-program/controls/ctl_text_box.h"
#include "platform/testing/captions_fit.h"
#include "platform/testing/window_picture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <functional>

namespace pruebas_simplificado {
namespace {

struct PantallaConCajas {
    const char* formulario;
    const char* modelo;
    std::int32_t ejercicio;
    const char* periodo;
};

// The enabled, shown boxes of the screen, in the order of its layout.
std::vector<ctlTextBox*> cajasActivas(QWidget* f)
{
    std::vector<ctlTextBox*> r;
    for (ctlTextBox* c : f->findChildren<ctlTextBox*>())
        if (c->isVisibleTo(f) && c->Enabled()) r.push_back(c);
    return r;
}

QRect enVentana(QWidget* f, QWidget* c) { return {c->mapTo(f, QPoint(0, 0)), c->size()}; }

// The share of the pixels of the rectangle that pass the test.
double parte(const QImage& img, const QRect& r, const std::function<bool(QColor)>& cumple)
{
    int si = 0;
    int todos = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x, ++todos)
            if (cumple(img.pixelColor(x, y))) ++si;
    return todos ? double(si) / todos : 0;
}

bool azul(QColor c) { return c.red() < 60 && c.green() < 60 && c.blue() > 200; }
bool blanco(QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; }

class CajasVisibles : public EntornoSimplificado {};

TEST_F(CajasVisibles, TheActivityAndSumsScreensShowTheirBoxesAndWhatIsTyped)
{
    const PantallaConCajas pantallas[] = {
        {"F310_ACT_RS", "310", 2010, "2"},      {"F310_ACT_AG", "310", 2010, "2"},
        {"F391_ACT_RS", "391", 2009, "0"},      {"F391_ACT_AG", "391", 2009, "0"},
        {"F391_RES_RS", "391", 2009, "0"},      {"F310_ACT_RGENERAL", "310", 2010, "3"},
    };
    for (const PantallaConCajas& p : pantallas)
        for (const char* idioma : {"C", "E"}) {
            SCOPED_TRACE(std::string(p.formulario) + " " + idioma);
            auto f = abrir(p.formulario, nueva(p.modelo, p.ejercicio, p.periodo), true, idioma);
            ASSERT_TRUE(f);
            const std::vector<ctlTextBox*> cajas = cajasActivas(f.get());
            ASSERT_GE(cajas.size(), 2u);
            ctlTextBox* tecleada = cajas.front();
            ctlTextBox* quieta = cajas.back();

            // A box that is not being edited stands out from what is around
            // it: the row of pixels just above it is not the box's colour.
            const QImage antes = f->grab().toImage();
            const QRect r = enVentana(f.get(), quieta);
            const QColor fondo = antes.pixelColor(r.center());
            EXPECT_LT(parte(antes, QRect(r.left(), r.top() - 1, r.width(), 1), [&](QColor c) { return c == fondo; }),
                      0.5);

            QLineEdit* cuadro = tecleada->cuadro();
            QFocusEvent entra(QEvent::FocusIn, Qt::MouseFocusReason);
            QApplication::sendEvent(cuadro, &entra);
            for (const char* tecla : {"1", "0"}) {
                QKeyEvent pulsa(QEvent::KeyPress, tecla[0], Qt::NoModifier, QString::fromLatin1(tecla));
                QApplication::sendEvent(cuadro, &pulsa);
            }
            QApplication::processEvents();
            EXPECT_EQ(cuadro->text().toStdString(), "10");
            const QImage tecleando = f->grab().toImage();
            const QRect t = enVentana(f.get(), tecleada);
            EXPECT_GT(parte(tecleando, t, azul), 0.5);
            EXPECT_GT(parte(tecleando, t, blanco) * t.width() * t.height(), 20);   // the figures typed
            kovel::testing::saveWindowPicture(f.get(), std::string(p.formulario) + "_tecleando_" + idioma);
            EXPECT_EQ(kovel::testing::captionsCut(f.get()), std::vector<std::string>{});
            QFocusEvent sale(QEvent::FocusOut, Qt::OtherFocusReason);
            QSignalBlocker sinAvisos(tecleada);   // the half-typed code is not looked up
            QApplication::sendEvent(cuadro, &sale);
        }
}

} // namespace
} // namespace pruebas_simplificado

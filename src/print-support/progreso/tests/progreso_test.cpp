// The progress window driven through its manager, offscreen.
#include "print-support/progreso/frm_progreso.h"
#include "print-support/progreso/gestor_progreso.h"

#include "common/fcc.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/window_picture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace kovel;
using namespace kovel::testing;

namespace {

// Dereferences the optional that fromDouble returns, so it suits only amounts that Currency can
// hold.
Currency cur(double v) { return *Currency::fromDouble(v); }

TEST(Progreso, BarAndPercentageGeometry)
{
    RecordingMessageBoxes cajas;
    gpro::clsGestorProgreso gestor;
    gestor.strIdioma("C");
    // This first value builds the window, so the language has to be set by now; Mostrar then shows
    // the window already built.
    gestor.curProgreso(cur(0));
    gestor.strTituloProceso("Kovel - impresión 2009");
    gestor.Mostrar();
    auto* frm = gestor.ventana();
    auto* porcentaje = frm->findChild<QLabel*>("lblPorcentajeProgreso");
    const std::string coma = FCC::strSeparadorDecimal();
    struct Caso { double v; float ancho; const char* texto; int lectura; int centro; };   // centro: 0 left edge, 1 filled part, 2 full bar
    // The width is 4995 twips times the percentage: 5.5 gives 274.725 and 45 gives 2247.75. Values
    // above 100 are held at 100, and zero or less gives no bar and no text. The value read back is
    // whole: 5.5 is shown as 5.5% but read as 6.
    const Caso casos[] = {
        {5.5, 274.725f, "5#5%", 6, 0},
        {6, 299.7f, "6%", 6, 1},
        {45, 2247.75f, "45%", 45, 1},
        {100, 4995.f, "100%", 100, 2},
        {135, 4995.f, "100%", 100, 2},
        {0, 0.f, "", 0, 0},
        {-4, 0.f, "", 0, 0},
    };
    for (const Caso& c : casos) {
        gestor.curProgreso(cur(c.v));
        EXPECT_FLOAT_EQ(frm->anchoBarraTwips(), c.ancho) << c.v;
        std::string esperado = c.texto;
        // The # stands where the decimal separator goes, which is asked for at run time so that
        // the case holds under any regional setting.
        if (auto p = esperado.find('#'); p != std::string::npos)
            esperado.replace(p, 1, coma);
        EXPECT_EQ(frm->textoPorcentaje().toStdString(), esperado) << c.v;
        EXPECT_EQ(gestor.curProgreso(), cur(c.lectura)) << c.v;
        EXPECT_EQ(frm->barraVisible(), c.v > 0) << c.v;
        const double anchoTexto = porcentaje->width() * 15.0;
        // Centring takes half the label's width off the middle of the bar, after the 60 twips of
        // the left edge. At 45 the middle is 60 + 1123.875 = 1183.875. At 5.5 the text starts at
        // the left edge instead, while at 6 it is already centred.
        const double izquierda = c.centro == 0 ? 60.0
                                 : c.centro == 1 ? 60.0 + c.ancho / 2.0 - anchoTexto / 2.0
                                                 : 60.0 + 4995 / 2.0 - anchoTexto / 2.0;
        EXPECT_NEAR(frm->izquierdaTextoTwips(), izquierda, 0.01) << c.v;
        if (c.v == 45) {
            gestor.strProcesoGeneral("Procesando la declaración 3");
            gestor.strProcesoEnCurso("Imprimiendo el ejemplar para el interesado");
            saveWindowPicture(frm, "progreso_45_cas");
        }
    }
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(Progreso, ButtonLanguageIsFixedWhenBuilt)
{
    struct Caso { const char* idioma; const char* boton; };
    // Case and outer spaces do not count in the language. Anything but C, the empty text included,
    // gives the Basque button.
    for (Caso c : {Caso{"c", "&Cancelar"}, Caso{" C ", "&Cancelar"}, Caso{"E", "&Ezeztatu"}, Caso{"X", "&Ezeztatu"},
                   Caso{"", "&Ezeztatu"}}) {
        gpro::clsGestorProgreso gestor;
        gestor.strIdioma(c.idioma);
        gestor.curProgreso(cur(0));
        EXPECT_EQ(gestor.ventana()->botonCancelar()->text().toStdString(), c.boton) << c.idioma;
        // Asks for the other language once the window is built; the next value must not build it
        // again, so the button keeps its text.
        gestor.strIdioma(std::string(c.boton) == "&Cancelar" ? "E" : "C");
        gestor.curProgreso(cur(10));
        EXPECT_EQ(gestor.ventana()->botonCancelar()->text().toStdString(), c.boton) << c.idioma;
    }
}

TEST(Progreso, CancelAsksAndYesIsForGood)
{
    for (const char* idioma : {"C", "E"}) {
        RecordingMessageBoxes cajas;
        gpro::clsGestorProgreso gestor;
        gestor.strIdioma(idioma);
        if (std::string(idioma) == "E")
            gestor.strMensajeCancelacion("Ziur zaude prozesua ezeztatu nahi duzula?");
        gestor.curProgreso(cur(0));
        gestor.strTituloProceso("Kovel 2009");
        gestor.Mostrar();
        gestor.strProcesoGeneral(std::string(idioma) == "C" ? "Procesando la declaración 1" : "1. aitorpena prozesatzen");
        gestor.curProgreso(cur(30));
        EXPECT_TRUE(QApplication::overrideCursor());
        saveWindowPicture(gestor.ventana(), std::string("progreso_") + idioma);

        // The answer has to be set before the click, because the question is asked and answered
        // inside click().
        cajas.answer(MsgAnswer::No);
        gestor.ventana()->botonCancelar()->click();
        EXPECT_FALSE(gestor.booCancelado());
        cajas.answer(MsgAnswer::Yes);
        gestor.ventana()->botonCancelar()->click();
        EXPECT_TRUE(gestor.booCancelado());
        // A confirmed cancel on the button only sets the flag; the window stays until the caller
        // releases it, unlike a confirmed close.
        EXPECT_TRUE(gestor.ventana()->isVisible());
        ASSERT_EQ(cajas.boxes().size(), 2u);
        EXPECT_EQ(cajas.boxes()[0].title, "Kovel 2009");
        EXPECT_EQ(cajas.boxes()[0].icon, MsgIcon::Question);
        EXPECT_EQ(cajas.boxes()[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(cajas.boxes()[0].text, std::string(idioma) == "C"
                                             ? "¿Está Vd. seguro que desea cancelar el proceso?"
                                             : "Ziur zaude prozesua ezeztatu nahi duzula?");
    }
    // Both managers are destroyed by now, and each has taken its wait cursor off the stack.
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST(Progreso, TheUsersCloseAsksAndAReleaseDoesNot)
{
    RecordingMessageBoxes cajas;
    {
        gpro::clsGestorProgreso gestor;
        gestor.strIdioma("C");
        gestor.Mostrar();
        // A refused close must leave the window visible and the flag unset, as if nothing had been
        // asked.
        cajas.answer(MsgAnswer::No);
        gestor.ventana()->close();
        EXPECT_TRUE(gestor.ventana()->isVisible());
        EXPECT_FALSE(gestor.booCancelado());
        cajas.answer(MsgAnswer::Yes);
        gestor.ventana()->close();
        EXPECT_FALSE(gestor.ventana()->isVisible());
        EXPECT_TRUE(gestor.booCancelado());
        // Later operations rebuild the window without showing it.
        gestor.curProgreso(cur(20));
        EXPECT_FALSE(gestor.ventana()->isVisible());
        EXPECT_EQ(gestor.curProgreso(), cur(20));
        // Building the window again must not clear the flag, or a caller that polls late would
        // miss the cancel.
        EXPECT_TRUE(gestor.booCancelado());
    }
    // The two boxes are those of the user's two closes; the manager's destructor added none. The
    // block below releases a window that is still visible, and the count must stay at two.
    EXPECT_EQ(cajas.boxes().size(), 2u);
    {
        gpro::clsGestorProgreso gestor;
        gestor.Mostrar();
    }
    EXPECT_EQ(cajas.boxes().size(), 2u);
}

} // namespace

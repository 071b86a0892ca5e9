// The two progress windows: the bar window's steps (clamping, wrap-around,
// a step below the minimum, the timer, the fast finish that always ends, a
// bar without range shown full) and the filing-run window's widths; the
// reserved message, steps on an unloaded window, Cancel only recorded, one
// yield per update, placement one window height above the centre; pictures.
#include "filing/windows/f_avance.h"
#include "filing/windows/frm_progreso.h"
#include "filing/windows/ventana_comun.h"

#include "platform/testing/captions_fit.h"
#include "platform/testing/window_picture.h"
#include "print-support/progreso/frm_progreso.h"
#include "print-support/progreso/gestor_progreso.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

namespace t = kovel::testing;
using componentes::kMensajeSinCambio;

// The reserved message, as a new string for each use. A step given this text moves the bar and
// leaves the shown message as it is.
std::string sinCambio() { return kMensajeSinCambio; }

TEST(VentanaAvance, StepsClampWrapAndStayAboveTheMinimum)
{
    // With 1..5 and a step of 3 the bar goes 1, 4 and then 7, held at 5. With 1..3 and the reverse
    // on, 3 is followed by 2 and then 3 again: it starts over from the low end, as running
    // backward would give 1. With 10..20 and -4, the 6 is below the minimum and the bar stays at
    // 10.
    struct Caso {
        int minimo, maximo, incremento;
        bool reverse;
        std::vector<float> valores;   // after each step
    };
    const Caso casos[] = {
        {1, 5, 1, false, {2, 3, 4, 5, 5, 5}},
        {1, 5, 3, false, {4, 5, 5}},
        {1, 3, 1, true, {2, 3, 2, 3, 2}},
        {10, 20, -4, false, {10, 10}},
        {1, 100, 0, false, {1, 1}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.minimo) + ".." + std::to_string(c.maximo) + " +" + std::to_string(c.incremento));
        gpre::F_AVANCE f;
        f.lngMinimo(c.minimo);
        f.lngMaximo(c.maximo);
        f.lngIncremento(c.incremento);
        f.booAutoReverse(c.reverse);
        f.Mostrar();
        // Showing the window puts the bar at its minimum, which is where the expected values of
        // each case start from.
        EXPECT_EQ(f.valor(), float(c.minimo));
        for (float esperado : c.valores) {
            std::string m = sinCambio();
            f.Avanzar(m);
            EXPECT_EQ(f.valor(), esperado);
        }
        f.hide();
    }
}

TEST(VentanaAvance, MessagesUnloadedStepsCancelAndYields)
{
    gpre::F_AVANCE f;
    std::string m = "antes de cargar";
    // Mostrar() has not run yet, so the step must be ignored, its message included.
    f.Avanzar(m);
    EXPECT_EQ(f.textoMensaje(), "") << "a window not loaded changes nothing";
    // Unlike that step, settings made before the window is loaded are kept: the title is there
    // after Mostrar().
    f.strTitulo("Transmisión");
    f.strCancelar("Cancelar");
    // Needed for the click further down, as Qt ignores click() on a disabled button.
    f.booHabilitarCancelar(true);
    f.Mostrar();
    EXPECT_EQ(f.textoTitulo(), "Transmisión");
    EXPECT_EQ(f.windowTitle(), "Norvelako Zudu Rudaveda");
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);

    // The yield counter runs for the whole process and has no reset, so the test works with
    // differences from this point.
    const long antes = gpre::cesionesHechas();
    m = "Paso 1";
    f.Avanzar(m);
    EXPECT_EQ(f.textoMensaje(), "Paso 1");
    EXPECT_EQ(gpre::cesionesHechas() - antes, 2) << "one for the message, one for the step";
    m = sinCambio();
    f.Avanzar(m);
    EXPECT_EQ(f.textoMensaje(), "Paso 1");
    // The total is now 3: two yields for the step with a message and one for this step, which had
    // no text to show.
    EXPECT_EQ(gpre::cesionesHechas() - antes, 3);
    m = "";
    f.Avanzar(m);
    EXPECT_EQ(f.textoMensaje(), "") << "the empty text replaces the message";

    f.botonCancelar()->click();
    EXPECT_TRUE(f.booCancelarPulsado());
    EXPECT_TRUE(f.isVisible()) << "Cancel only records the click";

    // Placed one window height above the vertical centre.
    const QRect pantalla = f.screen()->geometry();
    const int alto = f.frameGeometry().height();
    EXPECT_EQ(f.frameGeometry().top(), pantalla.y() + (pantalla.height() - alto) / 2 - alto);

    // Brings the window back to its state before loading: the recorded click is forgotten, the
    // maximum is 100, and the next step is ignored like the first one in this test.
    f.Clear();
    EXPECT_FALSE(f.booCargado());
    EXPECT_FALSE(f.booCancelarPulsado());
    EXPECT_EQ(f.lngMaximo(), 100);
    m = "después de Clear";
    f.Avanzar(m);
    EXPECT_EQ(f.textoMensaje(), "");
    f.hide();
}

TEST(VentanaAvance, FastFinishRunsToTheEndAndAlwaysEnds)
{
    const struct {
        int incremento;
        // The value at which the finish must leave a bar that stands at 40. A step of 7 goes 47,
        // 54 and so on to 96, then 103, held at 100. A step of 0 or -3 can never reach the
        // maximum, so the finish must not loop on it and the bar stays at 40.
        float tras;
    } casos[] = {{1, 100}, {7, 100}, {0, 40}, {-3, 40}};
    for (const auto& c : casos) {
        gpre::F_AVANCE f;
        f.lngMinimo(1);
        f.lngMaximo(100);
        f.lngIncremento(c.incremento);
        f.booAutoIncremento(true);
        // With the reverse on, a normal step at the maximum starts over. The fast finish must stop
        // at 100 all the same, or it would go round for ever.
        f.booAutoReverse(true);
        f.Mostrar();
        EXPECT_TRUE(f.temporizadorActivo());
        std::string m = sinCambio();
        // Moves by a given amount and not by the set step: 1 + 39 = 40 in each case, even with a
        // step of 0 or -3.
        f.Incrementar(39, m);
        ASSERT_EQ(f.valor(), 40);
        bool rapido = true;
        f.Descargar(rapido);
        EXPECT_EQ(f.valor(), c.tras) << c.incremento;
        EXPECT_FALSE(f.booCargado());
        EXPECT_FALSE(f.isVisible());
        // Unloading also switches the self-advance off and stops its timer, so no tick can reach a
        // closed window.
        EXPECT_FALSE(f.booAutoIncremento());
        EXPECT_FALSE(f.temporizadorActivo());
    }
    gpre::F_AVANCE f;
    f.Mostrar();
    bool lento = false;
    f.Descargar(lento);
    EXPECT_EQ(f.valor(), 1) << "without the fast finish it closes at once";
}

TEST(VentanaAvance, TimerAdvancesByItselfAndABarWithoutRangeShowsFull)
{
    gpre::F_AVANCE f;
    f.booAutoIncremento(true);
    // A tick every 20 ms, short enough for the bar to move within a few turns of the loop below.
    f.dblSegundos(0.02);
    f.Mostrar();
    QElapsedTimer reloj;
    reloj.start();
    // The ticks arrive only while events are processed, so the loop has to pump them. The limit of
    // 5 seconds ends the test with a failure, not a hang, if the timer never fires.
    while (f.valor() < 4 && reloj.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_GE(f.valor(), 4);
    f.booAutoIncremento(false);
    const float parado = f.valor();
    QElapsedTimer espera;
    espera.start();
    // Waits 100 ms, about five ticks at the interval set above, so that a bar still moving would
    // show it.
    while (espera.elapsed() < 100)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(f.valor(), parado) << "a tick with the self-advance off does nothing";
    f.hide();

    // The ranges 1..1 and 1..0 have a length of 0 and -1, from which no fraction can be worked
    // out. Such a bar counts as full.
    for (const auto& [minimo, maximo] : {std::pair{1, 1}, std::pair{1, 0}}) {
        gpre::F_AVANCE g;
        g.lngMinimo(minimo);
        g.lngMaximo(maximo);
        g.Mostrar();
        EXPECT_EQ(g.fraccionLlena(), 1.0);
        g.hide();
    }
}

TEST(VentanaProgreso, BarWidths)
{
    const struct {
        double pista;
        int total;
        // The full count fills the track less 100 and each step its equal share: (5000 - 100) / 4
        // = 1225. A count past the total is held at the track less 50: the fifth step would give
        // 6125 and stays at 4950. A total of 0 or less gives no width, which also avoids the
        // division.
        std::vector<float> anchos;   // after counts 1, 2, ...
    } casos[] = {
        {5000, 4, {1225, 2450, 3675, 4900, 4950}},
        {5000, 0, {0, 0}},
        {5000, -2, {0}},
        {4995, 2, {2447.5f, 4895, 4945}},
    };
    for (const auto& c : casos)
        for (std::size_t i = 0; i < c.anchos.size(); ++i)
            EXPECT_EQ(gpre::AnchoBarraProgreso(c.pista, c.total, static_cast<std::int32_t>(i + 1)), c.anchos[i])
                << c.pista << " " << c.total << " " << i + 1;
}

TEST(VentanaProgreso, TotalLoadsStepsCountAndTextsFollowTheLoad)
{
    gpre::frmProgreso f;
    // Written before the window is loaded, to show further down that this text, unlike a title set
    // on the loaded window, does not appear.
    f.strProceso("perdido");
    std::string m = "antes";
    f.Incrementar(1, m);
    EXPECT_FALSE(f.booCargado());
    EXPECT_EQ(f.lngCuenta(), 0) << "a window not loaded changes nothing";

    f.lngIncremento(1);
    // Loads the window without showing it, so the texts set from here on are kept.
    f.lngTotal(4);
    EXPECT_TRUE(f.booCargado()) << "the total needs the bar: the window loads";
    EXPECT_FALSE(f.isVisible());
    f.strTitulo("Transmisión");
    f.strCancelar("Cancelar");
    f.Mostrar();
    EXPECT_EQ(f.textoProceso(), "") << "the general-process text written before the load is lost";
    EXPECT_EQ(f.windowTitle(), "Transmisión");
    // The bar stays hidden until the first step gives it something to show.
    EXPECT_FALSE(f.barraVisible());
    EXPECT_FALSE(f.botonCancelar()->isEnabled());
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);

    const long antes = gpre::cesionesHechas();
    m = "Declaración 1";
    f.Avanzar(m);
    EXPECT_TRUE(f.barraVisible());
    EXPECT_EQ(f.textoMensaje(), "Declaración 1");
    EXPECT_EQ(f.anchoBarraTwips(), gpre::AnchoBarraProgreso(gpre::frmProgreso::kAnchoPista, 4, 1));
    EXPECT_EQ(gpre::cesionesHechas() - antes, 2);
    m = sinCambio();
    f.Incrementar(-5, m);
    EXPECT_EQ(f.lngCuenta(), 1) << "a negative value only yields";
    EXPECT_EQ(f.textoMensaje(), "Declaración 1");
    // The count is 1, and adding the largest 32-bit value would overflow. The sum must be refused
    // and not wrap to a negative count.
    f.Incrementar(2147483647, m);
    EXPECT_EQ(f.lngCuenta(), 1) << "an overflowing count stays as it was";

    f.strProceso("General");
    EXPECT_EQ(f.textoProceso(), "General");

    // The filing run's own use: step 0 shows each text, the bar stays empty.
    f.lngIncremento(0);
    // A new total starts the bar from nothing. Had the earlier count of 1 remained, a third of the
    // bar would be filled after the next step, not 0.
    f.lngTotal(3);
    m = "Declaración 2";
    f.Avanzar(m);
    EXPECT_EQ(f.anchoBarraTwips(), 0);
    EXPECT_EQ(f.textoMensaje(), "Declaración 2");

    // The setting outlives Descargar() and is in force when Mostrar() loads the window again.
    // Clear(), further down, does reset it.
    f.booHabilitarCancelar(true);
    f.Descargar();
    EXPECT_FALSE(f.booCargado());
    EXPECT_FALSE(f.isVisible());
    f.Mostrar();
    EXPECT_TRUE(f.botonCancelar()->isEnabled()) << "applied at the next load";
    f.botonCancelar()->click();
    EXPECT_TRUE(f.booCancelarPulsado());
    EXPECT_TRUE(f.isVisible());
    const QRect pantalla = f.screen()->geometry();
    const int alto = f.frameGeometry().height();
    EXPECT_EQ(f.frameGeometry().top(), pantalla.y() + (pantalla.height() - alto) / 2 - alto);

    f.Clear();
    EXPECT_FALSE(f.booCargado());
    EXPECT_FALSE(f.booHabilitarCancelar());
    EXPECT_FALSE(f.booCancelarPulsado());
    EXPECT_EQ(f.lngTotal(), 3) << "the total survives Clear";
    f.hide();
}

TEST(VentanasProgreso, Pictures)
{
    gpre::F_AVANCE avance;
    avance.strTitulo("Transmisión de declaraciones");
    avance.strCancelar("&Cancelar");
    avance.Mostrar();
    std::string m = "Generando el fichero de datos";
    avance.Incrementar(40, m);
    EXPECT_TRUE(t::saveWindowPicture(&avance, "F_AVANCE"));
    avance.hide();

    gpre::frmProgreso progreso;
    progreso.lngIncremento(1);
    progreso.lngTotal(4);
    progreso.strTitulo("Transmisión de declaraciones");
    progreso.strCancelar("&Cancelar");
    progreso.Mostrar();
    progreso.strProceso("Presentación por Internet");
    m = "B48123459 - 303 2010 3T";
    // Two steps out of 4, so the picture shows the bar about half full.
    progreso.Avanzar(m);
    progreso.Avanzar(m);
    EXPECT_TRUE(t::saveWindowPicture(&progreso, "frmProgreso"));
    progreso.hide();
}

// A title longer than the windows are designed for widens them; their
// contents widen or stand centred with them, and the bar still fills its
// track.
TEST(VentanasProgreso, WidenedForALongTitleTheContentsFollow)
{
    const std::string titulo = "Obtener fichero para presentar por Internet";
    gpre::frmProgreso progreso;
    progreso.lngIncremento(1);
    progreso.lngTotal(2);
    progreso.strTitulo(titulo);
    progreso.strCancelar("&Cancelar");
    progreso.Mostrar();
    // Lets the pending layout work run, so that the width measured next is the final one.
    QApplication::processEvents();
    // 5235 twips at 15 a pixel are 349 pixels, the design width. Without a wider window the checks
    // below would prove nothing, so the test stops here.
    ASSERT_GT(progreso.width(), gpre::px(5235)) << "the title widens the window";
    std::string m = "B48123459 - 390 2009 0A";
    progreso.Avanzar(m);
    // The second step of 2 fills the bar, so an end that did not follow the wider track would show
    // on the right.
    progreso.Avanzar(m);
    EXPECT_LE(t::emptyStripOnTheRight(&progreso), 2);
    EXPECT_EQ(t::captionsCut(&progreso), std::vector<std::string>{});
    EXPECT_TRUE(t::saveWindowPicture(&progreso, "frmProgreso_titulo_largo"));
    progreso.hide();

    gpro::frmProgreso modulo;
    // The language is set before Construir(), which builds the window's contents.
    modulo.strIdioma = "C";
    modulo.Construir();
    modulo.show();
    modulo.Titulo(titulo);
    modulo.Proceso("Impresión de declaraciones");
    modulo.Progreso(*kovel::Currency::fromUnits(100));
    QApplication::processEvents();
    ASSERT_GT(modulo.width(), 349) << "the title widens the window";
    EXPECT_LE(t::emptyStripOnTheRight(&modulo), 2);
    EXPECT_TRUE(t::saveWindowPicture(&modulo, "frmProgreso_modulo_titulo_largo"));
    modulo.Liberar();
}

// The print module's window comes up while the main program waits for it,
// and the filing-run window, or its picture, may still be on the screen:
// the two never overlap, and both stay across the screen's middle.
TEST(VentanaProgreso, ThePrintModulesWindowDoesNotOverlapTheFilingRunsWindow)
{
    gpre::frmProgreso progreso;
    progreso.strTitulo("Procesando las declaraciones...");
    progreso.strCancelar("&Cancelar");
    progreso.lngTotal(1);
    progreso.Mostrar();
    std::string m = "GARCIA LOPEZ ANA";
    progreso.Avanzar(m);

    gpro::clsGestorProgreso modulo;
    modulo.strIdioma("C");
    modulo.strTituloProceso("Impresión de declaraciones");
    modulo.Mostrar();
    QWidget* impresion = modulo.ventana();
    ASSERT_NE(impresion, nullptr);
    // Both windows must have taken their final place and size before their frames are compared.
    QApplication::processEvents();

    // The frame rectangles include the title bar and borders, where those exist, so two windows
    // that touch only there would also be caught.
    const QRect arriba = progreso.frameGeometry();
    const QRect abajo = impresion->frameGeometry();
    EXPECT_FALSE(arriba.intersects(abajo)) << arriba.y() << "+" << arriba.height() << " / " << abajo.y();
    const QRect pantalla = progreso.screen()->geometry();
    // The upper window ends half its own height above the middle: its top is (screen - height) / 2
    // - height, so its bottom is at (screen - height) / 2. The other must begin at the middle or
    // below it.
    EXPECT_LE(arriba.bottom(), pantalla.center().y());
    EXPECT_GE(abajo.top(), pantalla.center().y());
    // Two pixels of tolerance, because halving an odd width rounds.
    EXPECT_NEAR(arriba.center().x(), pantalla.center().x(), 2);
    EXPECT_NEAR(abajo.center().x(), pantalla.center().x(), 2);

    // Both on one picture of the screen, as the user sees them.
    QPixmap imagen(pantalla.size());
    imagen.fill(Qt::darkCyan);
    {
        QPainter pintor(&imagen);
        // The frames are in desktop coordinates. Taking away the screen's corner makes them
        // positions in the picture, which matters when the screen does not start at 0, 0.
        pintor.drawPixmap(arriba.topLeft() - pantalla.topLeft(), progreso.grab());
        pintor.drawPixmap(abajo.topLeft() - pantalla.topLeft(), impresion->grab());
    }
    QLabel vista;
    vista.setPixmap(imagen);
    vista.resize(imagen.size());
    EXPECT_TRUE(t::saveWindowPicture(&vista, "progreso_principal_y_modulo"));
    progreso.Descargar();
}

} // namespace

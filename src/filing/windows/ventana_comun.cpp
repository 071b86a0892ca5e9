/*
 * Gives the small windows their common font, grey panel and screen position, and the yield that
 * lets them repaint during long work. The placing functions use the frame size at the time of the
 * call, so a window resized later has to be placed again.
 */
#include "filing/windows/ventana_comun.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <atomic>

namespace gpre {

namespace {
std::atomic<long> g_cesiones{0};
}

void Ceder()
{
    // Atomic, and never reset: callers compare two readings.
    ++g_cesiones;
    // Handlers of clicks and timers can run inside this call, so a window's state may have changed
    // when it returns.
    QCoreApplication::processEvents();
}

long cesionesHechas() { return g_cesiones.load(); }

void PonerLetraDiseno(QWidget* p_Ventana)
{
    QFont letra(QStringLiteral("Liberation Sans"));
    letra.setPointSizeF(8);
    p_Ventana->setFont(letra);
}

QFrame* PanelGris(QWidget* p_Padre, const QRect& p_Sitio)
{
    auto* panel = new QFrame(p_Padre);
    panel->setObjectName("Fra");
    panel->setFrameShape(QFrame::NoFrame);
    // Without this the frame would not paint its own background, and the grey set below would not
    // show.
    panel->setAutoFillBackground(true);
    QPalette gris = panel->palette();
    gris.setColor(QPalette::Window, QColor(224, 224, 224));
    panel->setPalette(gris);
    panel->setGeometry(p_Sitio);
    return panel;
}

void Centrar(QWidget* p_Ventana)
{
    QScreen* pantalla = p_Ventana->screen() ? p_Ventana->screen() : QGuiApplication::primaryScreen();
    if (!pantalla)
        return;
    const QRect zona = pantalla->geometry();
    p_Ventana->move(zona.x() + (zona.width() - p_Ventana->frameGeometry().width()) / 2,
                    zona.y() + (zona.height() - p_Ventana->frameGeometry().height()) / 2);
}

void ColocarSobreCentro(QWidget* p_Ventana)
{
    QScreen* pantalla = p_Ventana->screen() ? p_Ventana->screen() : QGuiApplication::primaryScreen();
    if (!pantalla)
        return;
    const QRect zona = pantalla->geometry();
    const int alto = p_Ventana->frameGeometry().height();
    // With a screen 1080 high and a window of 100, the top is 490 - 100 = 390. A window taller
    // than a third of the screen would start above its edge.
    p_Ventana->move(zona.x() + (zona.width() - p_Ventana->frameGeometry().width()) / 2,
                    zona.y() + (zona.height() - alto) / 2 - alto);
}

} // namespace gpre

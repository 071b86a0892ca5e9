// Windows kept above the disabled main window (see ventanas_encima.h).
#include "main-program/shell/ventanas_encima.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

namespace shell {

// The watch covers the whole application from here on. With no main window or no application
// object nothing is installed, and the object stays inert.
VentanasEncima::VentanasEncima(QWidget* p_principal) : m_principal(p_principal)
{
    if (!m_principal || !qApp) return;
    // Windows already on screen send no new Show event for the filter to catch, so they are taken
    // by hand first.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) Tomar(w);
    qApp->installEventFilter(this);
}

VentanasEncima::~VentanasEncima()
{
    if (qApp) qApp->removeEventFilter(this);
}

void VentanasEncima::Tomar(QWidget* p_ventana)
{
    if (!m_principal || p_ventana == m_principal || !p_ventana->isWindow() || p_ventana->parentWidget()) return;
    const Qt::WindowType tipo = p_ventana->windowType();
    if (tipo != Qt::Window && tipo != Qt::Dialog) return;
    // A transient link joins native windows, so both handles must exist; without them the window
    // is passed over until its next Show.
    QWindow* propia = p_ventana->windowHandle();
    QWindow* principal = m_principal->windowHandle();
    if (!propia || !principal) return;
    propia->setTransientParent(principal);
    // A window shown again has its link renewed above but keeps its first place in the list.
    for (const auto& w : m_encima)
        if (w == p_ventana) return;
    m_encima.emplace_back(p_ventana);
}

void VentanasEncima::Devolver()
{
    // Searched from the newest entry back. If A and then B were taken and B is now hidden or
    // destroyed (a null QPointer), A gets the activation.
    for (auto it = m_encima.rbegin(); it != m_encima.rend(); ++it) {
        QWidget* w = *it;
        if (!w || !w->isVisible()) continue;
        w->raise();
        w->activateWindow();
        return;
    }
}

bool VentanasEncima::eventFilter(QObject* p_objeto, QEvent* p_evento)
{
    if (p_objeto->isWidgetType()) {
        auto* w = static_cast<QWidget*>(p_objeto);
        if (p_evento->type() == QEvent::Show && w->isWindow()) {
            Tomar(w);
        } else if (p_evento->type() == QEvent::WindowActivate && w == m_principal && !w->isEnabled()) {
            // After the activation has run its course: taken back at once,
            // the window system would give it to the main window again.
            QTimer::singleShot(0, this, [this] { Devolver(); });
        }
    }
    return QObject::eventFilter(p_objeto, p_evento);
}

} // namespace shell

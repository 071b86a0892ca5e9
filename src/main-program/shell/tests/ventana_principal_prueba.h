// Steps shared by the tests that start the real program offscreen with its
// main window and drive its windows from a watching timer.
#pragma once

#include "main-program/commands/componentes.h"
#include "main-program/shell/comandos_mdi.h"
#include "main-program/shell/mdi.h"
#include "main-program/startup/kovel_main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <functional>
#include <string>

namespace ventana_principal_prueba {

// Processes events until `hecho` holds or `milisegundos` have gone by.
inline bool esperarHasta(const std::function<bool()>& hecho, int milisegundos)
{
    QElapsedTimer reloj;
    reloj.start();
    while (!hecho() && reloj.elapsed() < milisegundos) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return hecho();
}

// The start-up notice is closed with Enter; false when `w` is another window.
inline bool cerrarEscudo(QWidget* w)
{
    if (std::string(w->metaObject()->className()) != "F_ESCUDO") return false;
    QKeyEvent intro(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &intro);
    return true;
}

// Ends the program a test started: the watch stopped, the main window's
// children dropped and the window closed, the program finished and its
// commands emptied.
inline void cerrarVentanaPrincipal(QTimer& vigia)
{
    vigia.stop();
    if (Mdi* mdi = Mdi::principal()) {
        for (auto* hijo : mdi->mdiArea()->subWindowList()) delete hijo;
        mdi->close();
    }
    QApplication::processEvents();
    KOVEL_MAIN::FinalizarAplicacion();
    comandos_mdi::Vaciar();
}

// The same, with the program's registered components emptied as well.
inline void cerrarPrograma(QTimer& vigia)
{
    cerrarVentanaPrincipal(vigia);
    componentes::Vaciar();
}

} // namespace ventana_principal_prueba

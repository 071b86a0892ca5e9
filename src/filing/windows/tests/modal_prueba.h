// Driving modal windows in tests: the steps run once the next modal window
// of the given class is up, from the event loop of its own exec().
#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

namespace prueba_modal {

template <class Ventana>
void enModal(std::function<void(Ventana&)> p_Pasos)
{
    auto* reloj = new QTimer;
    reloj->setInterval(5);
    QObject::connect(reloj, &QTimer::timeout, [reloj, p_Pasos] {
        auto* v = dynamic_cast<Ventana*>(QApplication::activeModalWidget());
        if (!v || !v->isVisible())
            return;
        reloj->stop();
        reloj->deleteLater();
        v->activateWindow();
        QApplication::setActiveWindow(v);
        p_Pasos(*v);
    });
    reloj->start();
}

} // namespace prueba_modal

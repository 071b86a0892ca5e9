// Driving a modal window from a test: the steps run on the window of class
// T once it is the active modal window and shown, from the event loop of
// its own exec(), so the test can start the command that opens it next.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace kovel::testing {

template <class T>
void onModalWindow(std::function<void(T*)> p_fnPasos)
{
    auto* reloj = new QTimer;
    reloj->setInterval(5);
    QObject::connect(reloj, &QTimer::timeout, [reloj, p_fnPasos] {
        auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible()) return;
        reloj->stop();
        reloj->deleteLater();
        p_fnPasos(w);
    });
    reloj->start();
}

} // namespace kovel::testing

// Support of the print engine's window tests: finding a control by name and
// index, answering a modal window as soon as it opens, and sending keys and
// mouse events to a control, and the message codes a window asks for
// checked against the read database.
#pragma once

#include "common/widgets/controls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace apoyo_ventanas {

template <class T>
T* control(QWidget* ventana, const char* nombre, long indice = -1)
{
    return qobject_cast<T*>(kovel::controls::find(ventana, nombre, indice));
}

// Runs `accion` on the modal window of class T as soon as it is open.
template <class T>
void alAbrir(std::function<void(T*)> accion)
{
    auto intento = std::make_shared<std::function<void()>>();
    *intento = [accion, intento] {
        if (auto* v = qobject_cast<T*>(QApplication::activeModalWidget()))
            accion(v);
        else
            QTimer::singleShot(10, *intento);
    };
    QTimer::singleShot(0, *intento);
}

inline void tecla(QWidget* destino, int codigo, Qt::KeyboardModifiers modificadores = Qt::NoModifier)
{
    QKeyEvent e(QEvent::KeyPress, codigo, modificadores);
    QApplication::sendEvent(destino, &e);
}

// A mouse event with the buttons held; a press or release is of `boton`.
inline void raton(QWidget* destino, QEvent::Type tipo, QPoint punto, Qt::MouseButtons botones,
                  Qt::MouseButton boton = Qt::LeftButton)
{
    QMouseEvent e(tipo, QPointF(punto), destino->mapToGlobal(QPointF(punto)),
                  tipo == QEvent::MouseMove ? Qt::NoButton : boton, botones, Qt::NoModifier);
    QApplication::sendEvent(destino, &e);
}

// Adds to `claves` the message codes a window carries: "MSG:" tags and
// "TTT:" tool tips.
void clavesDeVentana(const QWidget* p_ventana, std::set<std::string>& p_claves);
// The codes (with the column) that have no Spanish or no Basque text in
// MI_MENSAJES_PROIMP of the read database.
std::vector<std::string> clavesSinTexto(const std::set<std::string>& p_claves);

} // namespace apoyo_ventanas

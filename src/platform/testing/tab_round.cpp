// The Tab stops of a window as the keyboard reaches them (see tab_round.h).
#include "platform/testing/tab_round.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace kovel::testing {

// Walks the focus round by sending Tab keys to the focused widget and noting where each one lands,
// with controls named by object name and "Index" so that stops compare as plain text.
std::string controlName(const QWidget* control)
{
    if (!control) return "-";
    std::string nombre = control->objectName().toStdString();
    const QVariant indice = control->property("Index");
    if (indice.isValid()) {
        // With Index 3, "Campo_3" becomes "Campo 3"; a name without that ending only gains the
        // number.
        const std::string sufijo = "_" + std::to_string(indice.toLongLong());
        if (nombre.size() > sufijo.size() && nombre.compare(nombre.size() - sufijo.size(), sufijo.size(), sufijo) == 0)
            nombre.resize(nombre.size() - sufijo.size());
        nombre += " " + std::to_string(indice.toLongLong());
    }
    return nombre;
}

TabRound tabRound(bool backwards, int limit)
{
    TabRound r;
    QWidget* inicio = QApplication::focusWidget();
    QWidget* antes = inicio;
    for (int i = 0; i < limit; ++i) {
        QWidget* w = QApplication::focusWidget();
        if (!w) break;
        QKeyEvent tecla(QEvent::KeyPress, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QApplication::sendEvent(w, &tecla);
        QWidget* ahora = QApplication::focusWidget();
        r.stops.push_back(controlName(ahora));
        // Tested before the trap check, so a lone control that Tab brings back to itself is a
        // complete round of one stop.
        if (ahora == inicio) return r;
        if (!ahora || ahora == antes) {
            r.trapped = true;
            return r;
        }
        antes = ahora;
    }
    // Reached with no focus at the start, or when the limit runs out in a loop that misses the
    // first control (A, B, C, B, C...).
    r.trapped = true;
    return r;
}

} // namespace kovel::testing

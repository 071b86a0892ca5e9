// The hourglass cursor.
#include "filing/cursor_espera.h"

#include <QCursor>
#include <QGuiApplication>

namespace gpre {

// Pushes a wait cursor on Qt's override stack for the object's lifetime, one push matched by one
// pop, so nested instances unwind correctly.
CursorEspera::CursorEspera()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        m_booPuesto = true;
    }
}

CursorEspera::~CursorEspera()
{
    // Without the flag, an instance that pushed nothing would pop another's cursor.
    if (m_booPuesto && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::restoreOverrideCursor();
}

} // namespace gpre

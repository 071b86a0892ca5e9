// The application's display name for a while (see nombre_aplicacion.h).
#include "common/widgets/nombre_aplicacion.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace kovel {

NombreAplicacionTemporal::NombreAplicacionTemporal(const QString& p_strNombre)
{
    if (p_strNombre.trimmed().isEmpty()) return;
    const QString actual = QGuiApplication::applicationDisplayName();
    // Qt answers the application name when no display name was set.
    m_strAnterior = actual == QCoreApplication::applicationName() ? QString() : actual;
    QGuiApplication::setApplicationDisplayName(p_strNombre);
    m_booCambiado = true;
}

NombreAplicacionTemporal::~NombreAplicacionTemporal()
{
    if (m_booCambiado) QGuiApplication::setApplicationDisplayName(m_strAnterior);
}

QString strNombreVisibleAplicacion()
{
    const QString nombre = QGuiApplication::applicationDisplayName();
    return nombre.isEmpty() ? QCoreApplication::applicationName() : nombre;
}

} // namespace kovel

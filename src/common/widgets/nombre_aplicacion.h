// The application's display name for a while: while a list prints, the
// running program shows the name of what it prints, as the task bar did.
// Qt appends a display name that was set to every window title ("… —
// KOVEL09"), and answers the application name when none was set; so the
// name is put back as it was, and a name that was never set is put back as
// none (empty), never as the application name.
#pragma once

#include <QString>

namespace kovel {

class NombreAplicacionTemporal {
public:
    // Shows `p_strNombre` as the display name (nothing changes when it is
    // blank).
    explicit NombreAplicacionTemporal(const QString& p_strNombre);
    ~NombreAplicacionTemporal();
    NombreAplicacionTemporal(const NombreAplicacionTemporal&) = delete;
    NombreAplicacionTemporal& operator=(const NombreAplicacionTemporal&) = delete;

private:
    QString m_strAnterior;
    bool m_booCambiado = false;
};

// The name a print job takes when it is given none: the display name, or
// the application name when there is none.
QString strNombreVisibleAplicacion();

} // namespace kovel

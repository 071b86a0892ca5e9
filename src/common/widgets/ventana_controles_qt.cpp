// The Qt side of the object store's screen transfer (see ventana_controles_qt.h).
#include "common/widgets/ventana_controles_qt.h"

#include "common/widgets/controls.h"

#include <QWidget>

VentanaControlesQt::VentanaControlesQt(QWidget* p_frmVentana)
{
    for (QWidget* w : kovel::controls::controlsOf(p_frmVentana))
        m_controles.emplace_back(w);
}

int VentanaControlesQt::lngNumeroControles() const
{
    return static_cast<int>(m_controles.size());
}

QWidget* VentanaControlesQt::control(int p_lngControl) const
{
    if (p_lngControl < 1 || p_lngControl > lngNumeroControles())
        return nullptr;
    return m_controles[static_cast<std::size_t>(p_lngControl - 1)].data();
}

std::string VentanaControlesQt::strTag(int p_lngControl) const
{
    const QWidget* c = control(p_lngControl);
    return c ? kovel::controls::tagOf(c) : std::string();
}

bool VentanaControlesQt::booLeerTexto(int p_lngControl, std::string& p_strTexto) const
{
    const QWidget* c = control(p_lngControl);
    if (!c || !kovel::controls::hasText(c))
        return false;
    p_strTexto = kovel::controls::text(c);
    return true;
}

bool VentanaControlesQt::booEscribirTexto(int p_lngControl, const std::string& p_strTexto)
{
    QWidget* c = control(p_lngControl);
    if (!c || !kovel::controls::hasText(c))
        return false;
    kovel::controls::setText(c, p_strTexto);
    return true;
}

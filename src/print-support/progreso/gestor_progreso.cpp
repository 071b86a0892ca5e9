/*
 * Passes the caller's texts and values on to one progress window, created with the manager and
 * owned by it. Calls that need the built window go through construida(), which also builds it
 * again after the user has closed it. The language therefore has to be set before the first such
 * call, because building fixes the button's text.
 */
#include "print-support/progreso/gestor_progreso.h"

#include "print-support/progreso/frm_progreso.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

namespace gpro {

using namespace kovel;

clsGestorProgreso::clsGestorProgreso() : m_frm(std::make_unique<frmProgreso>()) {}

clsGestorProgreso::~clsGestorProgreso()
{
    // Qt keeps override cursors on a stack, so this pops just the one that Mostrar pushed.
    if (m_booCursor)
        QApplication::restoreOverrideCursor();
    m_frm->Liberar();
}

frmProgreso& clsGestorProgreso::construida()
{
    if (!m_frm->booConstruida())
        m_frm->Construir();
    return *m_frm;
}

void clsGestorProgreso::strIdioma(const std::string& p_strIdioma) { m_frm->strIdioma = p_strIdioma; }

void clsGestorProgreso::Mostrar()
{
    construida().show();
    // A second call must not push another wait cursor, since the destructor pops only one.
    if (!m_booCursor) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_booCursor = true;
    }
}

void clsGestorProgreso::strProcesoEnCurso(const std::string& p_strProceso) { construida().Proceso(p_strProceso); }

void clsGestorProgreso::strIconoAplicacion(const std::string& p_strIcono)
{
    auto& frm = construida();
    QPixmap imagen(QString::fromStdString(p_strIcono));
    // A picture that cannot be read leaves the present icon in place.
    if (!imagen.isNull())
        frm.setWindowIcon(QIcon(imagen));
    frm.repaint();
}

void clsGestorProgreso::curProgreso(Currency p_curProgreso) { construida().Progreso(p_curProgreso); }

Currency clsGestorProgreso::curProgreso() { return construida().Progreso(); }

void clsGestorProgreso::strTituloProceso(const std::string& p_strTituloProceso)
{
    construida().Titulo(p_strTituloProceso);
}

void clsGestorProgreso::strProcesoGeneral(const std::string& p_strProcesoGeneral)
{
    construida().ProcesoGeneral(p_strProcesoGeneral);
}

void clsGestorProgreso::strMensajeCancelacion(const std::string& p_strMensaje)
{
    m_frm->strMensajeCancelacion = p_strMensaje;
}

bool clsGestorProgreso::booCancelado() const { return m_frm->booCancelado; }

} // namespace gpro

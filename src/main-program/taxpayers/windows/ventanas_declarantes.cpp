// Registration of the taxpayer list with the main window (see
// ventanas_declarantes.h).
#include "main-program/taxpayers/windows/ventanas_declarantes.h"

#include "main-program/taxpayers/reapertura_bd.h"
#include "main-program/taxpayers/red_declarantes.h"
#include "main-program/taxpayers/windows/f_declarante_lista.h"

#include "main-program/shell/comandos_mdi.h"
#include "main-program/shell/mdi.h"
#include "main-program/startup/kovel_main.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace ventanas_declarantes {

void Registrar()
{
    comandos_mdi::RegistrarListaDeclarantes([](Mdi& mdi, bool p_booNuevo, const std::string& p_strNif,
                                               const kovel::CollectionPtr& p_colAcotacion) {
        // Without its work database the list cannot load a row: one box
        // (the reconnection's) and no window, never a box for each list.
        if (!KOVEL_MAIN::booBDEscrituraAbierta()) return;
        if (!reapertura_bd::booAntesDeAccion() && !reapertura_bd::booAvisarConexionPerdida()) return;
        red_declarantes::Desbloquear("DECLARANTE", "");
        auto* lista = new F_DECLARANTE_LISTA;
        lista->setAttribute(Qt::WA_DeleteOnClose);
        lista->strIdioma = mdi.strIdioma();
        lista->booNuevo = p_booNuevo;
        lista->strNifSeleccionado = p_strNif;
        if (p_colAcotacion) lista->colAcotacion = p_colAcotacion;
        QMdiSubWindow* ventana = mdi.mdiArea()->addSubWindow(lista, Qt::SubWindow | Qt::CustomizeWindowHint |
                                                                        Qt::WindowTitleHint);
        ventana->setAttribute(Qt::WA_DeleteOnClose);
        ventana->showMaximized();
        mdi.mdiArea()->setActiveSubWindow(ventana);
        // The new taxpayer's window opens over the list in its place: opened
        // while the list loads, it waited over a frame not yet maximised, a
        // small tab where the menu bar was.
        if (lista->booNuevo) lista->cmd_Click(0);
    });
}

} // namespace ventanas_declarantes

// The window factories of the filing manager.
#include "filing/windows/ventanas.h"

#include "filing/windows/f_arbol_errores.h"
#include "filing/windows/f_avance.h"
#include "filing/windows/f_avisoformapago.h"
#include "filing/windows/f_cambiarfp.h"
#include "filing/windows/f_impresora.h"
#include "filing/windows/f_mostrar.h"
#include "filing/windows/f_seleccion.h"
#include "filing/windows/f_zerbinet.h"
#include "filing/windows/frm_progreso.h"
#include "platform/error_trap.h"

namespace gpre {

// Fills the shared factory table, which must happen before the manager needs a window. Calling it
// again simply sets the same entries anew, including one that was emptied in between.
void InstalarVentanas()
{
    FabricasVentanas& v = Ventanas();
    // The only factory here that hands over sole ownership and needs the manager. The return type
    // is written out because the lambda would otherwise return a pointer to F_SELECCION and not to
    // its base.
    v.seleccion = [](clsGesPresentacion& p_gestor) -> std::unique_ptr<VentanaSeleccion> {
        return std::make_unique<F_SELECCION>(&p_gestor);
    };
    v.impresora = [] { return std::make_shared<F_IMPRESORA>(); };
    v.avance = [] { return std::make_shared<F_AVANCE>(); };
    v.progreso = [] { return std::make_shared<frmProgreso>(); };
    v.avisoCartaPago = [] { return std::make_shared<F_AVISOFORMAPAGO>(); };
    v.cambiarFP = [] { return std::make_shared<F_CAMBIARFP>(); };
    // The tree window and the viewer are made for one showing each.
    v.arbolErrores = [](clsGesMSG* p_objGestorMensajes, const kovel::CollectionPtr& p_colErrores,
                        const std::string& p_strModelo) {
        // A local window: it is destroyed when the lambda ends. The message manager, the errors
        // and the model are therefore set before Mostrar(), which is the last use of it.
        F_ARBOL_ERRORES ventana;
        ventana.objGestorMensajes = p_objGestorMensajes;
        ventana.colErrores = p_colErrores;
        ventana.strModelo(p_strModelo);
        ventana.Mostrar();
    };
    v.mostrarFichero = [](const std::string& p_strFichero) {
        // Each step runs through the trap under the same name. The order counts: the file name and
        // the text style must be set by the time the viewer is shown.
        kovel::ErrorTrap trap;
        F_MOSTRAR visor;
        trap.step("Mostrar Fichero", [&] { visor.strFichero = p_strFichero; });
        trap.step("Mostrar Fichero", [&] { visor.EstiloTexto(); });
        trap.step("Mostrar Fichero", [&] { visor.Mostrar(); });
    };
    // A new offer for each question, released after it.
    v.conectarZerbinet = [](const std::string& p_strIdioma, const std::string& p_strMensajePregunta,
                            const std::string& p_strMensajeCheck, const std::string& p_strMensajeAviso,
                            const std::string& p_strFicheroConfiguracion) {
        F_ZERBINET oferta;
        // The answer is returned as a plain bool, so nothing of the local window is needed
        // afterwards.
        return oferta.booConectarZerbinet(p_strIdioma, p_strMensajePregunta, p_strMensajeCheck, p_strMensajeAviso,
                                          p_strFicheroConfiguracion);
    };
}

} // namespace gpre

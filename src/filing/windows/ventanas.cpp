// The window factories of the filing manager.
#include "filing/windows/ventanas.h"

#include "filing/windows/f_avance.h"
#include "filing/windows/f_impresora.h"
#include "filing/windows/f_seleccion.h"
#include "filing/windows/f_zerbinet.h"
#include "filing/windows/frm_progreso.h"

namespace gpre {

void InstalarVentanas()
{
    FabricasVentanas& v = Ventanas();
    v.seleccion = [](clsGesPresentacion& p_gestor) -> std::unique_ptr<VentanaSeleccion> {
        return std::make_unique<F_SELECCION>(&p_gestor);
    };
    v.impresora = [] { return std::make_shared<F_IMPRESORA>(); };
    v.avance = [] { return std::make_shared<F_AVANCE>(); };
    v.progreso = [] { return std::make_shared<frmProgreso>(); };
    // A new offer for each question, released after it.
    v.conectarZerbinet = [](const std::string& p_strIdioma, const std::string& p_strMensajePregunta,
                            const std::string& p_strMensajeCheck, const std::string& p_strMensajeAviso,
                            const std::string& p_strFicheroConfiguracion) {
        F_ZERBINET oferta;
        return oferta.booConectarZerbinet(p_strIdioma, p_strMensajePregunta, p_strMensajeCheck, p_strMensajeAviso,
                                          p_strFicheroConfiguracion);
    };
}

} // namespace gpre

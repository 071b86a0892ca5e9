// The window side of clsGesActualiz.
#include "external/windows/ventanas_actualizacion.h"

#include "external/cls_ges_actualiz.h"
#include "external/windows/f_zev_ftp.h"
#include "external/windows/frm_aviso.h"

namespace kovel::externo {

// Gives clsGesActualiz two callbacks, each of which builds a window on the stack and runs it
// modally, so a call returns once the user has closed it and the choice is read before the window
// goes.
void InstalarVentanasActualizacion()
{
    clsGesActualiz::Ventanas v;
    v.mostrarAviso = [](std::shared_ptr<clsGesMsgDll> mensajes) -> std::int16_t {
        frmAviso aviso;
        aviso.objGesMsg = std::move(mensajes);
        aviso.exec();
        return aviso.intOpcion();
    };
    v.mostrarVentanaFTP = [](ProcesoZevFtp& proceso) {
        F_ZEV_FTP ventana(proceso);
        ventana.exec();
    };
    clsGesActualiz::InstalarVentanas(std::move(v));
}

} // namespace kovel::externo

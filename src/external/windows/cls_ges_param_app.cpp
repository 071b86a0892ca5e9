// Opening the settings dialog.
#include "external/windows/cls_ges_param_app.h"

#include "external/textos_externos.h"
#include "external/windows/f_app_param.h"
#include "platform/error_trap.h"

#include <memory>

// Shows the settings dialog modally and returns when it closes. A message table in the caller's
// language is built first and shared with the dialog, then the caller's paths, version numbers and
// flag are copied into the dialog's fields, and exec() comes last because the dialog reads those
// fields when it is first shown. The outcome of exec() is not passed back to the caller.
void clsGesParamApp::Gestionar(const std::string& p_strIdioma, const std::string& p_strINI,
                               const std::string& p_strBdW, const std::string& p_strBdN, const std::string& p_strEXE,
                               std::int32_t p_lngAppMajor, std::int32_t p_lngAppMinor, std::int32_t p_lngAppRevision,
                               bool& p_booHabiliarCSA)
{
    kovel::ErrorTrap trap;
    auto mensajes = std::make_shared<clsGesMsgDll>();
    trap.step("Gestionar", [&] {
        mensajes->strIdioma = p_strIdioma;
        kovel::externo::CargarMensajesPARSAPP(*mensajes);
    });
    std::unique_ptr<F_APP_PARAM> ventana;
    trap.step("Gestionar", [&] {
        ventana = std::make_unique<F_APP_PARAM>();
        ventana->objGesMsg = mensajes;
        ventana->booHabilitarCSA = p_booHabiliarCSA;
        ventana->strBaseDatosEscritura = p_strBdW;
        ventana->strBaseDatosRed = p_strBdN;
        ventana->strIni = p_strINI;
        ventana->strArchivoExe = p_strEXE;
        ventana->lngAppMajor = p_lngAppMajor;
        ventana->lngAppMinor = p_lngAppMinor;
        ventana->lngAppRevision = p_lngAppRevision;
    });
    trap.step("Gestionar", [&] {
        // The pointer is still null if creating the dialog failed in the step before.
        if (ventana)
            ventana->exec();
    });
}

// The main window handed to the start-up.
#include "main-program/shell/ventanas.h"
#include "main-program/shell/comandos_principal.h"
#include "main-program/shell/mdi.h"

#include "main-program/startup/kovel_main.h"

namespace shell {

void InstalarVentanas()
{
    // Registering the type with Qt lets it travel in queued signals, so it comes before any window
    // exists.
    qRegisterMetaType<kovel::CollectionPtr>();
    RegistrarComandosPrincipal();
    KOVEL_MAIN::InstalarVentanaPrincipal(
        [](const std::string& strIdioma, const std::string& strMensajeActualizacion, bool booNuevaActualizacion) {
            // Nobody keeps this pointer: WA_DeleteOnClose frees the window when it closes, so it
            // must live on the heap. Its values are set before it is shown.
            auto* ventana = new Mdi;
            ventana->setAttribute(Qt::WA_DeleteOnClose);
            ventana->strIdioma(strIdioma);
            ventana->strMensajeActualizacion(strMensajeActualizacion);
            ventana->booNuevaActualizacion(booNuevaActualizacion);
            ventana->showMaximized();
        });
}

} // namespace shell

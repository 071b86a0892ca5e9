// Registration of the filing manager, of the presentation object behind
// "Impresión/Internet" and of the containers' print and internet-file
// buttons.
#include "main-program/servicios/servicios_presentacion.h"

#include "filing/gestor_presentacion.h"
#include "filing/windows/ventanas.h"
#include "main-program/commands/gestor_presentacion.h"
#include "main-program/declarations/window/acciones_declaracion.h"
#include "main-program/filing/presentacion.h"
#include "main-program/filing/presentar_declaracion.h"

namespace servicios_presentacion {

void Registrar()
{
    gpre::InstalarVentanas();
    componentes::RegistrarGesPresentacion([] { return std::make_unique<gpre::clsGesPresentacion>(); });
    componentes::RegistrarPresentacion([] { return std::make_unique<ClsPresentacion>(); });
    acciones_declaracion::RegistrarPresentar(KOVEL_MAIN::PresentarDeclaracion);
}

} // namespace servicios_presentacion

// Registration of the filing manager.
#include "main-program/servicios/servicios_presentacion.h"

#include "filing/gestor_presentacion.h"
#include "filing/windows/ventanas.h"
#include "main-program/commands/gestor_presentacion.h"

namespace servicios_presentacion {

void Registrar()
{
    gpre::InstalarVentanas();
    componentes::RegistrarGesPresentacion([] { return std::make_unique<gpre::clsGesPresentacion>(); });
}

} // namespace servicios_presentacion

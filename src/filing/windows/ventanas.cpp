// The window factories of the filing manager.
#include "filing/windows/ventanas.h"

#include "filing/windows/f_seleccion.h"

namespace gpre {

void InstalarVentanas()
{
    Ventanas().seleccion = [](clsGesPresentacion& p_gestor) -> std::unique_ptr<VentanaSeleccion> {
        return std::make_unique<F_SELECCION>(&p_gestor);
    };
}

} // namespace gpre

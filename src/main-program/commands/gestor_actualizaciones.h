// The update manager (clsGesActualiz) as the update search of the help menu
// drives it.
#pragma once

#include "main-program/commands/componentes.h"

#include <cstdint>
#include <string>

namespace componentes {

class GesActualiz {
public:
    virtual ~GesActualiz() = default;
    // Sets p_booTerminarAplicacion False, shows the update wizard modally
    // with the given values and, when it closes, answers whether the program
    // must end (so that an installer can run) and whether a backup copy must
    // be made first. Reports its own errors; the command goes on after it.
    virtual void GestionarActualizaciones(bool p_booPruebas, const std::string& p_strIdioma,
                                          const std::string& p_strArchivoINI, std::int32_t p_lngAppMajor,
                                          std::int32_t p_lngAppMinor, std::int32_t p_lngAppRevision,
                                          const std::string& p_strCarpetaTrabajo, bool& p_booTerminarAplicacion,
                                          bool& p_booLanzarCopiaSeguridad) = 0;
    // The work folder is the network folder the office's accounts share.
    virtual void booCarpetaCompartida(bool) {}
};

void RegistrarGesActualiz(Fabrica<GesActualiz> p_fabrica);
// A new update manager; nullptr while none is registered.
std::unique_ptr<GesActualiz> CrearGesActualiz();

} // namespace componentes

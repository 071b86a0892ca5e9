// The settings manager (clsGesParamApp) as the settings command of the help
// menu drives it.
#pragma once

#include "main-program/commands/componentes.h"

#include <cstdint>
#include <string>

namespace componentes {

class GesParamApp {
public:
    virtual ~GesParamApp() = default;
    // Shows the settings dialog modally in the language, over the program's
    // INI file, the work and network databases (of which the dialog uses the
    // file names, to recognise a network installation in a folder chosen in
    // it), the program file and version; p_booHabiliarCSA enables its
    // automatic-backup option. Reports its own errors.
    virtual void Gestionar(const std::string& p_strIdioma, const std::string& p_strINI, const std::string& p_strBdW,
                           const std::string& p_strBdN, const std::string& p_strEXE, std::int32_t p_lngAppMajor,
                           std::int32_t p_lngAppMinor, std::int32_t p_lngAppRevision, bool& p_booHabiliarCSA) = 0;
};

void RegistrarGesParamApp(Fabrica<GesParamApp> p_fabrica);
// A new settings manager; nullptr while none is registered.
std::unique_ptr<GesParamApp> CrearGesParamApp();

} // namespace componentes

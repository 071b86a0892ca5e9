// The backup library's manager put behind the main window's backup and
// restore commands, with its windows. Called once by the program before the
// start-up.
#pragma once

namespace servicios_copia_seguridad {
void Registrar();
} // namespace servicios_copia_seguridad

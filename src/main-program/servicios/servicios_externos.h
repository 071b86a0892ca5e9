// The external-services library's update manager and settings manager put
// behind the main window's update and settings commands, and the update
// windows behind the start-up check. Called once by the program before the
// start-up.
#pragma once

namespace servicios_externos {
void Registrar();
} // namespace servicios_externos

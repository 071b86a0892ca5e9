// Plugs the record checks and the loading of a declaration into the core's
// chain of steps. The program calls it once at start.
#pragma once

namespace tormik {

void RegistrarPasosComun();

} // namespace tormik

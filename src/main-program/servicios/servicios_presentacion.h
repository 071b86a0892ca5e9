// The filing manager put behind the main window's "Impresión/Internet"
// command, with its windows. Called once by the program before the
// start-up. The command stays disabled until the presentation object is
// registered as well.
#pragma once

namespace servicios_presentacion {
void Registrar();
} // namespace servicios_presentacion

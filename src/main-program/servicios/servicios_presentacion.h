// The filing manager put behind the main window's "Impresión/Internet"
// command, with its windows and the presentation object it calls back, and
// the containers' print and internet-file buttons (PresentarDeclaracion).
// Called once by the program before the start-up.
#pragma once

namespace servicios_presentacion {
void Registrar();
} // namespace servicios_presentacion

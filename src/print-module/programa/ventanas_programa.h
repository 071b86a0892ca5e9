// The window side of TORMIK09: the progress window behind the core's
// Progreso, Qt's event processing, message boxes and the parameter window.
// On a display the program shows them; headless (the offscreen platform or
// no display) boxes go to standard error with their default answer and
// nothing waits for a user.
#pragma once

namespace tormik::programa {

// Whether a display is at hand (not the offscreen or minimal platform).
bool booHayPantalla();
// Installs the progress window, the event processing and, with a display,
// Qt message boxes and the parameter window.
void InstalarVentanas(bool p_booPantalla);

} // namespace tormik::programa

namespace tormik::programa {
// Plugs in the model classes and steps of the print-module libraries built.
void RegistrarBibliotecas();
} // namespace tormik::programa

// The window-side procedures of B_Utilidades_Comun: the focus move that the
// Enter key makes on every data-entry window, and the program's version in a
// window's caption. They need Qt Widgets, so they live apart from the core
// helpers, which link Qt Core only.
#pragma once

#include <cstdint>

class QWidget;

namespace B_Utilidades_Comun {

// Moves the focus to the next control of the focused window, as the Tab key
// would, inside Qt (no key stroke reaches the system), and sets the caller's
// key code to 0 so that the key pressed is discarded. Called from a key-press
// handler when the key is Enter (13).
void EnviarTecla_Tab(std::int16_t& p_intCodigoTecla);

// Appends " (vM.m)" to the caption, or " (Test vM.m.r)" when the revision is
// not 0, from the application's version "M.m.r". Appends each time it is
// called.
void PonerTituloConVersion(QWidget* p_frmVentana);

} // namespace B_Utilidades_Comun

// The main window's taxpayer commands: "Declarante > Nuevo / Abrir" and the
// hand-back of the declaration list open the taxpayer list through
// comandos_mdi. The program calls Registrar before the main window exists.
#pragma once

namespace ventanas_declarantes {

void Registrar();

} // namespace ventanas_declarantes

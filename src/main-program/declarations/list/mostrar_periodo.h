// KOVEL_MAIN::MostrarPeriodo: moves the return open in a container to
// another year or period. It asks with the period dialog in change mode,
// refuses a move across the mid-2010 boundary (message PAN 120), moves the
// stored return with booCopiarDeclaracion (saved under the new key, the
// source deleted) and has the container show its return again.
//
// The dialog sets the program-wide mid-2010 flag while it checks; on every
// way out this procedure sets it again from the return the container now
// holds, so the container never opens or saves the other half's screens.
#pragma once

#include <memory>
#include <string>

class QWidget;
class clsDeclaracion;

namespace KOVEL_MAIN {

void MostrarPeriodo(QWidget* frmContenedor, const std::shared_ptr<clsDeclaracion>& objDeclaracion,
                    const std::string& strIdioma);

} // namespace KOVEL_MAIN

namespace ventanas_declaraciones {

// Registers the declaration list with the taxpayer list's "Declaraciones"
// button and the change of period with the containers; the program calls
// it at start-up.
void Registrar();

} // namespace ventanas_declaraciones

// Plugs the output steps (computed values, barcode data file, printing and
// the release of the print processor) into the print module's declaration
// chain. The program calls it once at start.
#pragma once

#include "print-module/salidas/contexto_salidas.h"

namespace tormik {
class clsQORIKA;
void RegistrarPasosSalidas();
} // namespace tormik

namespace salidas {

// Operations of libraries beside this one (the internet values) that their
// own registration hands in; the chain's steps read them at every call.
Servicios& ServiciosExternos();

// The digital stamp of the declaration being processed (the internet values
// read it); "" before the print values were computed.
std::string strSelloDigital(const tormik::clsQORIKA& p_objQORIKA);

} // namespace salidas

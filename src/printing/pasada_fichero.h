// A finishing pass over a text file: the pass reads the file line by line
// and writes what it makes of it to a new temporary file (named from a
// prefix, in the private temporary folder); the temporary is copied over the
// file only when nothing failed, and removed whatever happened. So a pass
// that fails leaves the file exactly as it was, and leaves nothing behind.
#pragma once

#include "platform/error_trap.h"
#include "printing/fichero_texto.h"

#include <functional>
#include <string>

namespace impresion {

// Runs p_pasada(entrada, salida, trap) in a step of its own; failures are
// shown titled p_strTitulo (the copy shows its own message). The pass may
// record a failure of its own on the trap. True when nothing failed.
bool booPasadaFichero(const char* p_strTitulo, const std::string& p_strFichero, const std::string& p_strPrefijo,
                      const std::function<void(FicheroTexto& p_entrada, FicheroTexto& p_salida,
                                               kovel::ErrorTrap& p_trap)>& p_pasada);

} // namespace impresion

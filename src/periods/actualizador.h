// Actualizador: whether a read database holds the model-310 heading data of
// the current fiscal year, which decides whether model 310 is offered. The
// main program and the print module both ask here.
#pragma once

#include <string>

namespace Actualizador {

// Opens the file itself (shared, read-only) and counts the rows of EPIG_310
// for the current year; true when there is at least one. A file that cannot
// be opened or read gives false after an information box titled
// "booComprobarModelo310".
bool booComprobarModelo310(const std::string& strRutaBD);

} // namespace Actualizador

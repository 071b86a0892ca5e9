// For the program the whole-run tests of models 310, 391 and 353 run: the
// development switch turned on when the test names a folder in
// KOVEL_PRUEBA_DESARROLLO (the folder holds the TORMIK09.INI that asks for
// it), so that a group return prints on paper.
#include "print-module/modelos/interruptor_desarrollo.h"

#include <cstdlib>

namespace {

const bool registrado = [] {
    if (const char* carpeta = std::getenv("KOVEL_PRUEBA_DESARROLLO"); carpeta && *carpeta)
        modelos::fijarConfiguracionDesarrollo({carpeta, carpeta});
    return true;
}();

} // namespace

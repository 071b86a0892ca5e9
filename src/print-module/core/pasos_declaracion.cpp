// The process's table of plugged steps.
#include "print-module/core/pasos_declaracion.h"

namespace tormik {

PasosDeclaracion& Pasos()
{
    static PasosDeclaracion pasos;
    return pasos;
}

void OlvidarPasos() { Pasos() = PasosDeclaracion{}; }

} // namespace tormik

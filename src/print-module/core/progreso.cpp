// The progress window's factory and the event processing the program installs.
#include "print-module/core/progreso.h"

namespace tormik {

namespace {
FabricaProgreso g_fabrica = nullptr;
ProcesarEventos g_procesar = nullptr;
} // namespace

void InstalarFabricaProgreso(FabricaProgreso p_fabrica) { g_fabrica = p_fabrica; }

std::shared_ptr<Progreso> CrearProgreso()
{
    if (g_fabrica) return g_fabrica();
    return std::make_shared<ProgresoSinVentana>();
}

void InstalarProcesarEventos(ProcesarEventos p_procesar) { g_procesar = p_procesar; }

void DoEvents()
{
    if (g_procesar) g_procesar();
}

} // namespace tormik

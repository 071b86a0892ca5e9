// InstalarVentanas: gives the filing manager its windows (the selection
// window F_SELECCION). The program calls it once at start, before any
// manager is created.
#pragma once

namespace gpre {
void InstalarVentanas();
} // namespace gpre

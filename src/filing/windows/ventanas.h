// InstalarVentanas: gives the filing manager its windows (the selection
// window F_SELECCION, the print and file options, the progress windows, the
// online-office offer, the two payment-method windows, the error tree window
// and the file viewer). The program calls it once at start, before any
// manager is created.
#pragma once

namespace gpre {
void InstalarVentanas();
} // namespace gpre

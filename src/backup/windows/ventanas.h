// Gives the backup library its windows (F_GUARDAR, F_ELEGIR, F_INFORME_CS)
// and the hourglass; called once by the program before the start-up.
#pragma once

namespace kovel::backup::ventanas {
void InstalarVentanas();
} // namespace kovel::backup::ventanas

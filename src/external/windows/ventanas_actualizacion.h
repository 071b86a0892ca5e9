// Puts the update windows (the notice frmAviso and the wizard F_ZEV_FTP)
// behind clsGesActualiz. A window program calls it once at start-up.
#pragma once

namespace kovel::externo {
void InstalarVentanasActualizacion();
} // namespace kovel::externo

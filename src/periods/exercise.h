// The fiscal years the period rules are built around, named once. The current
// exercise is what every program hands to clsControlPeriodo::Inicializar and
// moves with each edition; the rate-change year is the year whose second half
// uses the newer forms and never moves.
#pragma once

#include <cstdint>

namespace kovel::periods {

// The exercise this edition treats as current: the last year of the
// quarterly and monthly models, the year after the last of the annual ones.
inline constexpr std::int32_t kEjercicioVigente = 2010;

// The year in the middle of which the VAT rates changed; its second half is
// filed on the newer forms.
inline constexpr std::int32_t kEjercicioCambioTipos = 2010;

} // namespace kovel::periods

// The calculations of the quarterly simplified-regime return 310: the module
// headings and the commission row, the agricultural rows, the general-regime
// activity in its two layouts (one base and rate before the mid-2010 change,
// one base per rate after it), the other data and the result. All write the
// 310 object of the engine state (and the agricultural descriptions into the
// common declaration object).
//
// Each rule keeps its own double order: the general-regime quota is
// Round2(rate × (base ÷ 100)), a module's percentage share Round2((units ×
// percentage) ÷ 100), the agricultural payment Round2(percentage ×
// (Round2(income × index) ÷ 100)); products of two amounts are taken to four
// decimals (ties to even) first. Sums and differences are exact.
#pragma once

#include "platform/collection.h"

namespace CalculosIVA {

void Calculos_F310_ACT_RS(const kovel::CollectionPtr& p_colDatos);
void Calculos_F310_ACT_AG(const kovel::CollectionPtr& p_colDatos);
void Calculos_F310_ACT_RG(const kovel::CollectionPtr& p_colDatos);
void Calculos_F310_ACT_RGENERAL(const kovel::CollectionPtr& p_colDatos);
void Calculos_F310_OTROS_DATOS(const kovel::CollectionPtr& p_colDatos);
// The flag chooses the layout: False keeps interest, surcharge and the
// supplementary result AC_RES_ING; True subtracts the earlier payment
// straight from the amount to pay.
void Calculos_F310_RESUL(const kovel::CollectionPtr& p_colDatos, bool p_boo2Semestre2010);

} // namespace CalculosIVA

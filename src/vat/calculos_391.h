// The calculations of the annual simplified-regime summary 391: the five
// module activities (accrued, supported, minimum, calculated and derived
// quotas, correction and season indices), the three agricultural activities,
// the general-regime activity, the simplified-regime result, the other data
// and the result. All write the 391 object of the engine state (and the
// agricultural descriptions into the common declaration object).
//
// Each rule keeps its own double order: the general-regime quota is
// Round2(base × (rate ÷ 100)) (not the 310 order), a module's minimum share
// Round2((quota × percentage) ÷ 100), the supported part Round2(accrued ×
// 0.01) in double; products of two amounts are taken to four decimals (ties
// to even) first; the seasonal derived quota stays at four decimals. Sums
// and differences are exact.
//
// A return stored with a supported (or minimum) quota but no calculated part
// keeps its total the first time: the taxpayer's part is derived from it
// once, and later passes add the calculated part to it.
#pragma once

#include "platform/collection.h"

namespace CalculosIVA {

void Calculos_F391_ACT_RS(const kovel::CollectionPtr& p_colDatos);
void Calculos_F391_ACT_AG(const kovel::CollectionPtr& p_colDatos);
void Calculos_F391_ACT_RG(const kovel::CollectionPtr& p_colDatos);
void Calculos_F391_RES_RS(const kovel::CollectionPtr& p_colDatos);
void Calculos_F391_OTROS_DATOS(const kovel::CollectionPtr& p_colDatos);
void Calculos_F391_RESUL(const kovel::CollectionPtr& p_colDatos);

} // namespace CalculosIVA

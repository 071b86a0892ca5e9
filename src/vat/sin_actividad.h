// The no-activity checks of the general-regime returns, as the result
// calculations and result types ask them: True when every box that shows
// activity is empty for the object manager (a zero amount, a blank text).
// This copy stands in until the validation module's own checks are merged.
#pragma once

#include "platform/collection.h"

namespace ValidacionesIVA {

bool booSinActividad303(const kovel::CollectionPtr& p_colDatos);
bool booSinActividad322(const kovel::CollectionPtr& p_colDatos);
bool booSinActividad390(const kovel::CollectionPtr& p_colDatos);

} // namespace ValidacionesIVA

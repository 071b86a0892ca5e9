// The activity headings of the simplified-regime returns (310 and 391) as
// the forms and the barcode want them: the first heading and the activity
// rows without an amount blanked, every heading code split into its section
// character, its code and the whole number the barcode carries.
#pragma once

#include "print-module/salidas/contexto_salidas.h"

namespace salidas {

bool booObtenerEpigrafes391(Contexto& p_ctx, const kovel::CollectionPtr& p_colValores);
bool booObtenerEpigrafes310(Contexto& p_ctx, const kovel::CollectionPtr& p_colValores);

} // namespace salidas

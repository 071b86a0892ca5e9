// The print values of a declaration: the signature line, the address line,
// the period description, the declaration-type text, the complementary
// mark, the phone to print, the program's version line, the digital stamp
// and, for paper annual summaries without a refund, the emptying of the
// bank data. The per-model print maps carry them to the forms; the barcode
// data and the internet file read some of them.
#pragma once

#include "print-module/salidas/contexto_salidas.h"

#include <string>

namespace salidas {

// Every rule runs, also after an earlier one failed; false when any failed.
bool booObtenerValoresImpresion(Contexto& p_ctx, const kovel::CollectionPtr& p_colValores, bool p_booInternet,
                                const std::string& p_strModelo);

} // namespace salidas

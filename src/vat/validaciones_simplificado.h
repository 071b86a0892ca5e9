// The row checks of the simplified-regime returns 310 and 391: the grid of
// non-agricultural activities (rows 1 to 5: heading, module quantities,
// correction index and amounts), the grid of agricultural activities (rows
// 1 to 3) and, in 310, the commission row (row 6). The activity validations
// of each model call them in their own order; each reports its own errors
// on the model object it is given ("DEC_310" or "DEC_391") and returns
// whether it added none. None writes to the return.
//
// Reference lookups (first-module code of a 391 heading, repetition marks,
// the 310 commission mark) treat a failed query as no rows: no exemption
// from the module bound, no permission to repeat, no commission heading.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <memory>
#include <string>

class clsListaErrores;

namespace ValidacionesIVA {

// MODULO_1_r above 0 (35), except row 1 of a single-activity return, and at
// most 15 (51), except a 391 heading whose first-module code is 75.
bool booValidarModuloSimplificada(const kovel::CollectionPtr& p_colDatos,
                                  const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                                  const std::string& p_strObjeto, std::int32_t p_intFila);

// IND_CORR_1 to 5 each 0, 1, 1.25, 1.35 or 1.5; the first other value is
// reported (36) and ends the check.
bool booValidarIndicesSimplificada(const kovel::CollectionPtr& p_colDatos,
                                   const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                                   const std::string& p_strObjeto);

// Whether the heading (exactly as given) carries the repetition mark of the
// return's kind: MARCA_REP_AN for DEC_391, MARCA_REP_TRIM otherwise.
bool booEpigrafeRepetidoValido(const std::string& p_strEpigrafe, const std::string& p_strObjeto);

// Whether the row holds any value besides its heading.
bool booExisteValorEnLinea(const std::string& p_strObjeto, const std::string& p_strFila,
                           const kovel::CollectionPtr& p_colDatos);

// Every row 1 to 5 empty or complete: values without a heading (38), a
// heading without its module, index, income or input tax (37). Stops at the
// first row that fails.
bool booValidarSimplificada(const std::string& p_strObjeto, const kovel::CollectionPtr& p_colDatos,
                            const std::shared_ptr<clsListaErrores>& p_objListaErrores);

// No filled row after an empty one (50); a heading repeats only when its
// mark allows it (33), and then with a different correction index (34).
bool booValidarEpigrafesRepetidos(const kovel::CollectionPtr& p_colDatos,
                                  const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                                  const std::string& p_strObjeto);

// The same for the agricultural rows 1 to 3 (code followed by its
// extension); the repetition mark is that of "1" + code.
bool booValidarActividadesRepetidas(const kovel::CollectionPtr& p_colDatos,
                                    const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                                    const std::string& p_strObjeto);

// The commission row of DEC_310: complete or empty (40), a heading with a
// commission mark (68); mark 1 never beside the same heading in rows 1-5
// (69), a higher mark only beside it (70).
bool booValidarUltimaFilaSimplificada(const kovel::CollectionPtr& p_colDatos,
                                      const std::shared_ptr<clsListaErrores>& p_objListaErrores);

} // namespace ValidacionesIVA

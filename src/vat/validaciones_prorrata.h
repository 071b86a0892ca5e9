// Validation of one row of the prorrata register of a 390 return, held by
// its screen's collection as the instance PRORRATA.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <memory>
#include <string>

class clsListaErrores;

namespace ValidacionesIVA {

// The mandatory fields, the exempt mark against the deductible amount and
// percentage, the amount limit, the typed percentage against the one the
// amounts give and the deductible amount within the total.
bool Validar_F_PRORRATA(const kovel::CollectionPtr& p_colDatos,
                        const std::shared_ptr<clsListaErrores>& p_objListaErrores);

// The whole-number percentage typed in the property lies within one point
// of the computed one; otherwise code 18 on that field.
bool booValidarPorcentajeProrrata(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                  std::int32_t& p_lngPorcentaje, const kovel::CollectionPtr& p_colDatos,
                                  const std::shared_ptr<clsListaErrores>& p_objListaErrores);

} // namespace ValidacionesIVA

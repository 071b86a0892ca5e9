// Validations of the group-of-entities returns: the result screen of the
// group return 353, one entity of its entity list, and the joint checks of a
// whole 322 or 353 return against the group data of the taxpayer record.
// They follow the conventions of validaciones_comun.h.
//
// Warnings and notices that leave the result True: 145, 111, 156, 158 and
// 153; in the joint check of 322, 138, 139 and 140.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <memory>
#include <string>

class clsListaErrores;

namespace ValidacionesIVA {

// The result screen of 353. `p_strTipoPresentacion` is empty on the screen
// and the filing's mode ("P", "I") in a filing; the flag picks the form of
// the surcharge, interest and supplementary checks.
bool booValidar_F353_RESUL(const kovel::CollectionPtr& p_colDatos,
                           const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                           const std::string& p_strTipoPresentacion, bool p_boo2Semestre2010);

// One entity, held by `p_colEntidad` under ENTIDAD_353. `p_lngEntidad` is
// its position in the entity list (from 1), or 0 on the entity's own
// screen: its entries carry it as object index and, from 1 on, the text
// "(" + tax number + ")".
bool booValidar_F353_ENTIDAD(const kovel::CollectionPtr& p_colEntidad, std::int32_t p_lngEntidad,
                             const std::shared_ptr<clsListaErrores>& p_objListaErrores);

// The group data a whole 322 return relies on: membership (fails), the
// contact by presentation type and an intra-group amount under the special
// regime (warnings).
bool booValidacionConjunto_Modelo322(const kovel::CollectionPtr& p_colDatos,
                                     const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                                     const std::string& p_strTipoPresentacion, bool p_boo2Semestre2010);
// Membership, the dominant entity and at least two entities; the
// presentation type is not used.
bool booValidacionConjunto_Modelo353(const kovel::CollectionPtr& p_colDatos,
                                     const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                                     const std::string& p_strTipoPresentacion);

} // namespace ValidacionesIVA

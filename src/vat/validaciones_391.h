// Validations of the screens of the simplified-regime annual summary, model
// 391 (object DEC_391): non-agricultural and agricultural activities, the
// general-regime activity, the simplified-regime result, other data and the
// result. They follow validaciones_comun.h: the data collection and the
// error list first, True when no failing rule fired.
#pragma once

#include "platform/collection.h"

#include <memory>

class clsListaErrores;

namespace ValidacionesIVA {

// Amount checks, main activity, each heading (39 on EPIGRAFE_r) and its
// module, indices, rows; the result is that of the repetition check.
bool booValidar_F391_ACT_RS(const kovel::CollectionPtr& p_colDatos,
                            const std::shared_ptr<clsListaErrores>& p_objListaErrores);
// Amount checks, main activity, codes defined for the year and period (125,
// all three rows), repetitions, figures without activity (38 on
// DECLARACION.ACTIVIDAD_r) and the income volume of every activity but row
// 1 of a single-activity return (37).
bool Validar_F391_ACT_AG(const kovel::CollectionPtr& p_colDatos,
                         const std::shared_ptr<clsListaErrores>& p_objListaErrores);
// The quota within 0.1 point of TIPO_IVA_DEVENGADO.
bool booValidar_F391_ACT_RG(const kovel::CollectionPtr& p_colDatos,
                            const std::shared_ptr<clsListaErrores>& p_objListaErrores);
// Amount limit and negative amounts of DEC_391, both always.
bool Validar_F391_RES_RS(const kovel::CollectionPtr& p_colDatos,
                         const std::shared_ptr<clsListaErrores>& p_objListaErrores);
bool Validar_F391_OTROS_DATOS(const kovel::CollectionPtr& p_colDatos,
                              const std::shared_ptr<clsListaErrores>& p_objListaErrores);
// Amount limit of the result boxes (83), a credit to compensate (158, a
// notice), a refund without bank entity (67) and a supplementary return
// against the earlier one (120; 111, a notice).
bool Validar_F391_RESUL(const kovel::CollectionPtr& p_colDatos,
                        const std::shared_ptr<clsListaErrores>& p_objListaErrores);

} // namespace ValidacionesIVA

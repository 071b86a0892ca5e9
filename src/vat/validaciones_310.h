// Validations of the screens of the quarterly simplified-regime return,
// model 310 (object DEC_310): non-agricultural activities with the
// commission row, agricultural activities, the general-regime activity in
// its older single-rate form and its newer form of five fixed-rate lines,
// other data and the result. They follow validaciones_comun.h: the data
// collection and the error list first, True when no failing rule fired.
#pragma once

#include "platform/collection.h"

#include <memory>

class clsListaErrores;

namespace ValidacionesIVA {

// Amount checks, main activity, each heading (39: not a simplified
// non-agricultural heading; 71: a commission-only heading on an ordinary
// row; its module), indices, rows, repetitions, seasonal amounts (113) and
// the commission row, in that order; the first that fails ends it.
bool Validar_F310_ACT_RS(const kovel::CollectionPtr& p_colDatos,
                         const std::shared_ptr<clsListaErrores>& p_objListaErrores);
// Amount checks, main activity, codes defined for the year and period (126,
// all three rows), repetitions, figures without activity (41) and income
// when the return is not without income (42, or 87 on row 1 of a
// single-activity return).
bool Validar_F310_ACT_AG(const kovel::CollectionPtr& p_colDatos,
                         const std::shared_ptr<clsListaErrores>& p_objListaErrores);
// The flag, not the screen key, picks the form: the quota within 0.1 point
// of TIPO, or each of the five lines within 0.1 point of its rate.
bool booValidar_F310_ACT_RG(const kovel::CollectionPtr& p_colDatos,
                            const std::shared_ptr<clsListaErrores>& p_objListaErrores, bool p_boo2Semestre2010);
// Amount limit and negative amounts, both always.
bool booValidar_F310_OTROS_DATOS(const kovel::CollectionPtr& p_colDatos,
                                 const std::shared_ptr<clsListaErrores>& p_objListaErrores);
// The supplementary return against the earlier one in the form of the
// flag's half of 2010 (119; 178, 181) and the amount limit of the total debt
// and of the result to compensate (83).
bool Validar_F310_RESUL(const kovel::CollectionPtr& p_colDatos,
                        const std::shared_ptr<clsListaErrores>& p_objListaErrores, bool p_boo2Semestre2010);

} // namespace ValidacionesIVA

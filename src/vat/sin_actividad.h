// The no-activity checks: a return in which the taxpayer declares no
// operations at all is a return without activity. Each check looks at a
// fixed set of boxes of its model and answers true (without activity) when
// the object manager finds every one of them empty (a zero amount or
// number, a blank text). They report no errors and never write; the result
// calculations set SIN_ACT and the result type "S" from the answer.
//
// A run-time failure (a return that lacks one of the objects) is shown under
// the check's title and ends it: the three general-regime checks answer what
// they had found so far (false once a filled box was met, else true), the
// simplified-regime check answers true.
#pragma once

#include "platform/collection.h"

namespace ValidacionesIVA {

// DECLARACION TOT_CT, ID_TOT; DEC_303 EXPOR, ENT_INT, OTR_OPER, OPER_INV.
bool booSinActividad303(const kovel::CollectionPtr& p_colDatos);
// DECLARACION TOT_CT, ID_TOT; DEC_322 EXPOR, ENT_INT, OPER_SUJ, OPER_NO_SUJ.
bool booSinActividad322(const kovel::CollectionPtr& p_colDatos);
// DEC_390 TOT_CT, ID_TOT, OE_TOT, OE_RE_AGR, OE_RE_EQ, OE_SB_EX, OE_SB_PER.
bool booSinActividad390(const kovel::CollectionPtr& p_colDatos);
// By MODELO of DECLARACION: the twelve result boxes of DEC_310 and its three
// activity rows, or the fourteen boxes of DEC_391 (the first activity row's
// heading is not among them); true for any other model.
bool booSinActividadSimplificada(const kovel::CollectionPtr& p_colDatos);

} // namespace ValidacionesIVA

// Checks that relate two values of one object of a return, or hold one
// value between fixed limits: a base and its quota, the quota of a base at
// its VAT rate, a volume of operations and its territory share, and a
// percentage. Each reads its own values (FuncionesIVA::curValor, an
// unreadable value counting as 0), adds at most one entry to the error list
// and returns True when its rule holds. The caller decides what False means
// for its own screen.
#pragma once

#include "platform/collection.h"
#include "platform/currency.h"

#include <memory>
#include <string>

class clsListaErrores;

namespace ValidacionesIVA {

// Base and quota both present or both absent, and of one sign. In this
// order: base 0 with a quota (12), a base without quota (13), signs that
// differ (15); a box that mixes rates (p_booEspecial) reports 175, 176 and
// 174 instead. Field the base, extra field the quota.
bool booValidarBaseCuota(const std::string& p_strObjeto, const std::string& p_strBase, const std::string& p_strCuota,
                         const kovel::CollectionPtr& p_colDatos,
                         const std::shared_ptr<clsListaErrores>& p_objListaErrores, bool p_booEspecial);

// The quota's rate on its base, |100 × quota ÷ base|, lies within the window
// (both ends included). With a nominal rate above 0 the window is first
// widened to admit the quota that rate gives (the product base × rate in
// currency, divided by 100 in double precision, to four decimals and then to
// cents half away from zero), so a small base rounded to the cent is never
// refused. A base of 0 passes. Outside the window: 77 with p_booTipoMixto,
// else 14, on the quota (field and extra field); with p_booTextoVentana the
// entry carries the window "(3,9 - 20,1)" written with the regional decimal
// separator.
bool booValidarTipoImpositivo(const std::string& p_strObjeto, const std::string& p_strBase,
                              const std::string& p_strCuota, kovel::Currency p_curInferior,
                              kovel::Currency p_curSuperior, kovel::Currency p_curTipo,
                              const kovel::CollectionPtr& p_colDatos,
                              const std::shared_ptr<clsListaErrores>& p_objListaErrores, bool p_booTextoVentana,
                              bool p_booTipoMixto);

// A volume of operations exactly where there is a share: a share without
// volume reports 91 on the volume, a volume without share 91 on the share
// (the share as extra field in both). With p_booTotal a share of exactly 100
// needs no volume.
bool booValidarTributacion(const std::string& p_strObjeto, const std::string& p_strVolumen,
                           const std::string& p_strPorcentaje, const kovel::CollectionPtr& p_colDatos,
                           const std::shared_ptr<clsListaErrores>& p_objListaErrores, bool p_booTotal);

// 0 ≤ percentage ≤ 100, else 25 on the property.
bool booValidarPorcentaje(const std::string& p_strObjeto, const std::string& p_strPorcentaje,
                          const kovel::CollectionPtr& p_colDatos,
                          const std::shared_ptr<clsListaErrores>& p_objListaErrores);

// The window text of a rate check: "(" lower " - " upper ")", each bound
// with only the decimals it needs and the regional decimal separator.
std::string strVentana(kovel::Currency p_curInferior, kovel::Currency p_curSuperior);

} // namespace ValidacionesIVA

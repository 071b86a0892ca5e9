// Validations of the screens of the general-regime returns 303, 322 and 390:
// accrued VAT, deductible VAT, other data (the Norvela share, the territory
// shares of 390), the special operations of 390, the additional information
// with its prorrata marks, and the results of 303 and 390. They follow the
// conventions of validaciones_comun.h: the data collection and the error
// list first, entries through Reglas, True when no failing rule fired.
//
// The accrued and deductible validations pick their objects from MODELO of
// DECLARACION: the amounts live in DEC_390 for a 390 and in DECLARACION
// otherwise, the intra-group boxes in DEC_322 or DEC_390. Warnings (22, 26,
// 77, 95-98, 104, 106, 111, 158, 167) are reported without failing.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <memory>
#include <string>

class clsListaErrores;

namespace ValidacionesIVA {

// Accrued VAT with the rates 4, 7 and 16 % (every 390, and the 303 and 322
// before the mid-2010 change) and with 4, 8 and 18 % (after it).
bool Validar_F_DEVEN(const kovel::CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores);
bool Validar_F_DEVENGADO(const kovel::CollectionPtr& p_colDatos,
                         const std::shared_ptr<clsListaErrores>& p_objListaErrores);

// Deductible VAT; the flag changes nothing.
bool Validar_F_DEDU(const kovel::CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                    bool p_boo2Semestre2010);

// The Norvela percentage of 303 and 322 (0 to 100), and the territory
// shares of 390 (adding up to 100, a volume exactly where there is a share,
// the total volume unless Norvela takes 100 alone, the zero-share mark).
bool booValidar_F303_OTROS_DATOS(const kovel::CollectionPtr& p_colDatos,
                                 const std::shared_ptr<clsListaErrores>& p_objListaErrores);
bool booValidar_F390_OTROS_DATOS(const kovel::CollectionPtr& p_colDatos,
                                 const std::shared_ptr<clsListaErrores>& p_objListaErrores);

// Special operations of 390: operations of the special regime of
// agriculture only for natural persons and entities of kinds E, G and P.
bool Validar_F390_OPER_ESP(const kovel::CollectionPtr& p_colDatos,
                           const std::shared_ptr<clsListaErrores>& p_objListaErrores);

// Additional information of the model object (DEC_303, DEC_322 or DEC_390)
// with the rates 4, 7 and 16 % and with 4, 8 and 18 %; the prorrata rows
// are read for 390 only (give a collection, possibly empty). A trapped
// failure alone does not fail the screen.
bool booValidar_F_INFA(const kovel::CollectionPtr& p_colDatos,
                       const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                       const std::string& p_strObjetoModelo, const kovel::CollectionPtr& p_colProrrata);
bool booValidar_F_INF_ADIC(const kovel::CollectionPtr& p_colDatos,
                           const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                           const std::string& p_strObjetoModelo, const kovel::CollectionPtr& p_colProrrata);

// Whether the first amount exceeds the second: a positive first amount above
// the second (code 160), or a negative first amount beside a negative second
// amount of smaller size (code 164). A first amount of 0 never does and
// leaves the code as it was.
bool booValidarMayor(const std::string& p_strPropiedad1, const std::string& p_strPropiedad2,
                     const kovel::CollectionPtr& p_colDatos, std::int32_t& p_lngCodigo,
                     const std::string& p_strObjeto);

// The result screens of 303 (the flag picks the form of the supplementary
// checks) and of 390.
bool Validar_F303_RESUL(const kovel::CollectionPtr& p_colDatos,
                        const std::shared_ptr<clsListaErrores>& p_objListaErrores, bool p_boo2Semestre2010);
bool Validar_F390_RESUL(const kovel::CollectionPtr& p_colDatos,
                        const std::shared_ptr<clsListaErrores>& p_objListaErrores);

} // namespace ValidacionesIVA

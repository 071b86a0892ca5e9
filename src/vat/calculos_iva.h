// CalculosIVA: the calculation of every model screen, run by the engine's
// screen dispatch (clsGestorIVA::Calculos) and by the whole-return chain
// (clsGestorIVA::ActualizarCalculos_MEM). Each procedure reads the return's
// boxes through FuncionesIVA, writes every result through the object
// manager's AsignarValor into the caller's instances and keeps nothing of the
// return. Objects are found under the names of the engine state.
//
// Amounts: sums and differences are exact Currency arithmetic. A rate or a
// percentage applied to an amount is worked as the amount in double
// precision, divided by 100, multiplied by the rate, brought back to four
// decimals (ties to even) and then rounded to two decimals half away from
// zero by FCC::curRedondear: the cents of every quota depend on that order.
//
// Failures: every statement runs under the procedure's trap; a run-time
// failure is shown in an information box titled after the procedure and the
// next statement runs, a value being computed keeping what it held before.
#pragma once

#include "platform/collection.h"

#include <string>

namespace CalculosIVA {

// ---- Marks ----
// True when the text property, trimmed and upper-cased, is "S", "X", "YES"
// or "SI"; False for anything else, an unreadable value included. Silent.
bool booValorMarcado(const kovel::CollectionPtr& p_colDatos, const std::string& p_strObjeto,
                     const std::string& p_strPropiedad);
// REG_ESPECIAL of the declarant is marked: the group's special regime.
bool booRegimenEspecial(const kovel::CollectionPtr& p_colDatos);

// ---- Derivations of every return ----
void Calculos_F_PERIODO(const kovel::CollectionPtr& p_colDatos);
void Calculos_F_DECLARANTE(const kovel::CollectionPtr& p_colDatos);

// ---- Result types (TIPO_RES) ----
void TipoResultado_303(const kovel::CollectionPtr& p_colDatos);
void TipoResultado_390(const kovel::CollectionPtr& p_colDatos);
void TipoResultado_353(const kovel::CollectionPtr& p_colDatos);
void TipoResultado_391(const kovel::CollectionPtr& p_colDatos);

// ---- Accrued VAT: rates 4, 7, 16 % and 4, 8, 18 % ----
void Calculos_F_DEVEN(const kovel::CollectionPtr& p_colDatos);
void Calculos_F_DEVENGADO(const kovel::CollectionPtr& p_colDatos);

// ---- Deductible VAT; the flag brings in the prorrata regularisation ----
void Calculos_F_DEDU(const kovel::CollectionPtr& p_colDatos, bool p_boo2Semestre2010);

// ---- Additional information by rate, on the named model object ----
void Calculos_F_INFA(const kovel::CollectionPtr& p_colDatos, const std::string& p_strObjetoModelo);
void Calculos_F_INF_ADIC(const kovel::CollectionPtr& p_colDatos, const std::string& p_strObjetoModelo);

// ---- Territory shares ----
void Calculos_F390_OTROS_DATOS(const kovel::CollectionPtr& p_colDatos);
void Calculos_F303_OTROS_DATOS(const kovel::CollectionPtr& p_colDatos);

// ---- Results ----
void Calculos_F390_RESUL(const kovel::CollectionPtr& p_colDatos);
void Calculos_F303_RESUL(const kovel::CollectionPtr& p_colDatos);
void Calculos_F303_RESULTADO(const kovel::CollectionPtr& p_colDatos);
void Calculos_F322_RESUL(const kovel::CollectionPtr& p_colDatos);

// ---- The group return 353 ----
// The entity list pass of the whole-return chain: the dominant entities
// ("X") get the declarant's NIF and PARTICIP 100, every entity its
// SIGNO_RDO322 ("-" or one blank).
void Calculos_M353_LISTA_ENTIDADES(const kovel::CollectionPtr& p_colDatos);
// The result in the layout before the mid-2010 change (interest, surcharge,
// RDO_INGRESAR) and in the one after it.
void Calculos_F353_RESUL(const kovel::CollectionPtr& p_colDatos);
void Calculos_F353_RESULTADO(const kovel::CollectionPtr& p_colDatos);

// ---- 390 special operations and the invoice books of 390 and 391 ----
void Calculos_F390_OPER_ESP(const kovel::CollectionPtr& p_colDatos);
void Calculos_F_FACTURAS(const kovel::CollectionPtr& p_colDatos);

// ---- Copy of one declarant text into one declaration text ----
void TraspasarDeclaranteDeclaracion(const std::string& p_strCampoDte, const std::string& p_strCampoDcion,
                                    const kovel::CollectionPtr& p_colDatos);

} // namespace CalculosIVA

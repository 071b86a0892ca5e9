// The keys under which the heading catalogue files its records, and the
// reading of the simplified-regime marks of a heading record.
#pragma once

#include "platform/collection.h"

#include <string>

namespace kovel::epigrafes {

// "EPI" + the code, trimmed and in upper case.
std::string strClaveEpigrafe(const std::string& p_strCodigo);
// "EP5_" + the five-character code, trimmed and in upper case.
std::string strClaveEP5(const std::string& p_strEP5);
// "EJER_" + the year read as a number with at least four digits ("0000" when
// it does not read as one) + "_" + the period in upper case, not trimmed.
std::string strClaveEjercicioPeriodo(const std::string& p_strEjercicio, const std::string& p_strPeriodo);

// A field of a row as text (a missing field throws RuntimeError 5).
std::string strCampo(const CollectionPtr& p_colFila, const std::string& p_strCampo);

// The mark's value, trimmed and in upper case. A record without that mark
// shows "No existe la marca '...' en el epígrafe." and gives "".
std::string strValorMarca(const CollectionPtr& p_colEpigrafe, const std::string& p_strMarca);

// The five classifications of a heading record. A mark is set when it reads
// "X"; MARCA_SIMP_ESP also knows "Y", which leaves a heading normal as well
// as special.
bool booEsSimplificado(const CollectionPtr& p_colEpigrafe);   // MARCA_SIMP or MARCA_SIMP_AGR
bool booEsAgricola(const CollectionPtr& p_colEpigrafe);       // MARCA_SIMP_AGR
bool booEsNoAgricola(const CollectionPtr& p_colEpigrafe);     // MARCA_SIMP
bool booEsEspecial(const CollectionPtr& p_colEpigrafe);       // MARCA_SIMP_ESP "X" or "Y"
bool booEsNormal(const CollectionPtr& p_colEpigrafe);         // MARCA_SIMP, MARCA_SIMP_ESP "" or "Y"

} // namespace kovel::epigrafes

// The declaration procedures of the start-up module KOVEL_MAIN that every
// container window and model screen shares: the header texts and lookups of
// a return (tax situation, monthly-refund register, group role, province,
// entity keys, prorrata rows, the month after a monthly period, the header
// refreshed from the stored return), the copy and move of a return to
// another year and period, and the checks of the carry-over chain after a
// screen closes.
//
// They read the globals of KOVEL_MAIN (object, SQL and VAT managers, the
// work and read databases, the code lists) and keep nothing between calls.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <string>

class clsDeclaracion;

namespace KOVEL_MAIN {

// ---- Header texts and lookups ----

// DECLARACION.SIT_TRIB_CAS for language exactly "C", else SIT_TRIB_EUS.
std::string strSituacionTributaria(const kovel::CollectionPtr& colDatos, const std::string& strIdioma);
// "Si"/"Bai" when DECLARACION.RDM is exactly "S", else "No"/"Ez".
std::string strSINO_RDM(const kovel::CollectionPtr& colDatos, const std::string& strIdioma);
// Message PAN 118 (dominant) or PAN 119 (dependent) by the taxpayer's
// marks "S" or "X", exactly; "" when neither is set.
std::string strSituacionGrupo(const kovel::CollectionPtr& colDatos, const std::string& strIdioma);
// The taxpayer's NUM_GRP is not blank.
bool booPerteneceGrupo(const kovel::CollectionPtr& colDatos);
// RDM of the named object is exactly "S".
bool booRDM(const kovel::CollectionPtr& colDatos, const std::string& strObjeto);
// The DECLARANTE instance's province is the served territory.
bool booDomicilioFiscalNorvela(const kovel::CollectionPtr& objDeclarante);
// The text, upper-cased and trimmed, is "NORVELA" or "NORVELIA".
bool booProvinciaNorvela(const std::string& strProvincia);
// "ENTIDAD_" + the entity's NIF, the whole upper-cased then trimmed
// (leading blanks of the NIF stay); "" when the instance has no NIF.
std::string strClaveEntidad(const kovel::CollectionPtr& objEntidad);
// ENTIDAD_353.DOMINANTE, upper-cased and trimmed, is "X".
bool booEntidadDominante(const kovel::CollectionPtr& objEntidad);
// The TIPO of the return's prorrata rows, one unkeyed row each.
kovel::CollectionPtr colCargarProrrata(const kovel::CollectionPtr& colDatos);
void CargarProrrata(const kovel::CollectionPtr& colDatos, const kovel::CollectionPtr& colProrratas);
// The month code after a month code ("M" gives "B", "D" gives "").
std::string strMesPosterior(const std::string& strPeriodo);
// Refreshes the container's CABECERA from the stored return whose key its
// DECLARANTE and DECLARACION hold (a group's entity rows are not read);
// left as it was when the load fails.
void ActualizarCabecera(const kovel::CollectionPtr& colDatosContenedor, clsDeclaracion& objDeclaracion);

// ---- Copy and move ----

// Saves the return in colDatos as a new return of the same taxpayer and
// model in the target year and period (next sequence number), with its
// invoice books, group entities and prorrata rows; a move (booCambioPeriodo)
// then deletes the stored source. True when no step failed (the deletion of
// the source does not count).
bool booCopiarDeclaracion(clsDeclaracion& objDeclaracion, const kovel::CollectionPtr& colDatos,
                          std::int32_t lngEjercicio, const std::string& strPeriodo, const std::string& strRDM,
                          bool booEliminarMarcaComplementaria, bool booCambioPeriodo, const std::string& strIdioma);
// Zeroes the thirteen user-entered quotas of DEC_391.
void VaciarCuotasUsuario(const kovel::CollectionPtr& colDatos);
// Copies the prorrata rows of a 390 to another year and sequence,
// renumbered 1, 2, 3... in ascending order; any other model does nothing.
bool booCopiarProrratas(const std::string& strNif, const std::string& strModelo, std::int32_t lngEjercicioOrigen,
                        std::int32_t lngSecuenciaOrigen, std::int32_t lngEjercicioDestino,
                        std::int32_t lngSecuenciaDestino);

// ---- The carry-over chain ----

// True when the return no longer has an amount to compensate.
bool booYaNoCompensar(clsDeclaracion& objDeclaracion, const kovel::CollectionPtr& colDatos);
// True when the return that follows in the chain is stored and holds a
// carried amount other than zero.
bool booExistePosterior(clsDeclaracion& objDeclaracion);

} // namespace KOVEL_MAIN

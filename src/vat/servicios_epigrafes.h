// Simplified-regime heading lookups and the heading, season and prorrata
// procedures behind the engine's services (the facade methods live on
// clsGestorIVA). They read the read database of the engine state: the module
// definitions of EPIG_310 / EPIG_391, the special subheadings, the season
// tables and the four stored heading lists.
//
// Safety: a heading, year, period or code never becomes statement text. The
// module, commission, commission-mark and special-description lookups run
// stored queries with parameters (KOVEL_CONSULTAS, bound by
// booObtenerDatosQuery); the season lookups write only a 32-bit number. A
// table name comes only from the fixed pairs EPIG_310/EPIG_391 and
// LISTA_TEMPORADA_310/LISTA_TEMPORADA_391: any other name gives the empty
// answer without a query.
//
// Failures: a failed or empty query gives the empty answer silently (the
// database interface shows its own box); a run-time failure is shown under
// the procedure's title and the procedure goes on with its next step.
//
// Answers kept: on a read-only connection each lookup's answer is read once
// and kept while the engine reads that connection (see RespuestasLectura in
// the source); a writable connection is asked every time.
#pragma once

#include "platform/collection.h"
#include "platform/currency.h"

#include <cstdint>
#include <string>
#include <vector>

namespace CalculosIVA {

// Drops every answer kept of the read database; the next lookups ask it
// again. The engine calls it whenever it is given its read connection.
void OlvidarRespuestasLectura();

// The module n (1 to 7) of a heading for a year and period; the period's row
// wins over the "-" row of that year. Module 1 keeps three decimals, the
// others two; the percentage two; the correction mark is True only for
// exactly "X". The outs are written only when a row was found.
bool booRecuperarModulo(const std::string& p_strEpigrafe, std::int16_t p_intModulo, kovel::Currency& p_curModulo,
                        kovel::Currency& p_curPorcentaje, bool& p_booMarcaCorr, const std::string& p_strTabla,
                        const std::string& p_strEjercicio, const std::string& p_strPeriodo,
                        std::string& p_strCodigo);

// The two halves of booRecuperarModulo, for a caller that reads several
// modules of one heading: the heading's row (the period's, else the "-"
// row; nullptr when neither) and module n of that row.
kovel::CollectionPtr colFilaModulos(const std::string& p_strEpigrafe, const std::string& p_strTabla,
                                    const std::string& p_strEjercicio, const std::string& p_strPeriodo);
bool booLeerModulo(const kovel::CollectionPtr& p_colFila, std::int16_t p_intModulo, kovel::Currency& p_curModulo,
                   kovel::Currency& p_curPorcentaje, bool& p_booMarcaCorr, std::string& p_strCodigo);
// The modules (1 to p_intModulos) of a heading's row that the activity
// screens keep closed: the first one worth zero and every later one. The
// heading defines none of them, so a value stored in one counts for
// nothing. Empty without a row.
std::vector<std::int16_t> ModulosCerrados(const kovel::CollectionPtr& p_colFila, std::int16_t p_intModulos);

// The commission module of a 310 heading for a period (any year): the value
// of the module MARCA_COMIS names (two decimals); the flags are only ever
// set, module 1 or another. False when the mark is empty, 0 or negative.
bool booRecuperarEpiComisiones(const std::string& p_strEpigrafe, kovel::Currency& p_curComision,
                               bool& p_booModulo1, bool& p_booOtroModulo, const std::string& p_strPeriodo);

// Appends the rows of a stored heading list (code, Spanish and Basque
// description) to the list under "K_" + code; a repeated code shows one box
// and keeps the first entry.
void CargarEPIG_SIMP(const std::string& p_strQuery, const kovel::CollectionPtr& p_colLista);

// The description of the special subheading code + extension ("E" gives
// DESCRIE, any other language DESCRIC); "" when there is none.
std::string ObtenerDescripcionActEspecial(const std::string& p_strCodigo, const std::string& p_strExtension,
                                          const std::string& p_strIdioma);
// IND_CORR of the 391 season (a text with "."), two decimals; 0 when none.
void ObtenerIndiceTemporada(std::int32_t p_lngCodigo, kovel::Currency& p_curIndice);
// MARCA_PDF of the season in the season table; 0 when none.
void ObtenerMarcaPDFTemporada(std::int32_t p_lngCodigo, std::int32_t& p_lngMarca, const std::string& p_strTabla);
// The prorrata percentage deductible ÷ total × 100, raised to the next whole
// number when its first two decimals are not zero, at least 1 for a positive
// deductible amount; "" for a zero total, a percentage outside 0-100 or 0.
std::string strPorcentajeProrrata(kovel::Currency p_curImpTot, kovel::Currency p_curImpDed);

// The whole number a season code text stands for (its leading number,
// nearest whole, a half to the even neighbour); 0 for an empty text.
std::int32_t lngCodigoTemporada(const std::string& p_strTexto);

} // namespace CalculosIVA

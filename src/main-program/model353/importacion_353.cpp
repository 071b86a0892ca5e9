/*
 * Compares a member's result with the one held by the group's entity, and writes the text of the
 * two queries. EstadoFila gives the state of a row, and MensajeEstado turns that state into a
 * message number. No function here runs a statement or changes a collection: the values come in as
 * arguments, and reading and writing are left to the caller.
 */
#include "main-program/model353/importacion_353.h"

#include "common/zeg_for.h"
#include "database/sql_literal.h"
#include "platform/text.h"

namespace importacion353 {

int EstadoFila(const kovel::CollectionPtr& p_colEntidades, const std::string& p_strClave,
               const std::string& p_strResultado)
{
    // A missing collection, an empty key and an unknown key all count as no entity, and so does an
    // entity without RDO_322.
    if (!p_colEntidades || p_strClave.empty() || !p_colEntidades->contains(p_strClave)) return 1;
    const auto entidad = p_colEntidades->collection(p_strClave);
    if (!entidad || !entidad->contains("RDO_322")) return 1;
    // An RDO_322 that yields no amount reads as zero, so a member result of zero then gives state
    // 0.
    const kovel::Currency actual = entidad->item("RDO_322").toCurrency().value_or(kovel::Currency{});
    return actual == ZEG_FOR::curBAS_VAL(p_strResultado, "E") ? 0 : 2;
}

std::int32_t MensajeEstado(int p_intEstado) { return p_intEstado == 0 ? 109 : p_intEstado == 2 ? 108 : 107; }

bool booResultadoImportable(const std::string& p_strResultado)
{
    const std::string t = kovel::text::trim(p_strResultado);
    return t.empty() || kovel::sqltext::isPlainNumber(t);
}

std::optional<std::string> SentenciaMiembros(const std::string& p_strGrupo, std::int32_t p_lngEjercicio,
                                             const std::string& p_strPeriodo)
{
    const auto grupo = kovel::sqltext::textLiteral(p_strGrupo);
    const auto periodo = kovel::sqltext::textLiteral(p_strPeriodo);
    const auto ejercicio = kovel::sqltext::textLiteral(std::to_string(p_lngEjercicio));
    // One value that cannot become a literal drops the whole statement, so no partial query is
    // returned.
    if (!grupo || !periodo || !ejercicio) return std::nullopt;
    // The join on all five fields ties each 322 result to its own declaration. The sequence is not
    // selected, so only the row order tells which of a member's results is the latest.
    return "SELECT DEC_322.DEC_NIF AS NIF, DEC_322.RDO_AUTOLIQ AS RDO"
           " FROM (PERSONAS INNER JOIN DECLARACIONES ON PERSONAS.NIF = DECLARACIONES.DEC_NIF)"
           " INNER JOIN DEC_322 ON DECLARACIONES.DEC_NIF = DEC_322.DEC_NIF"
           " AND DECLARACIONES.EJERCICIO = DEC_322.EJERCICIO AND DECLARACIONES.MODELO = DEC_322.MODELO"
           " AND DECLARACIONES.PERIODO = DEC_322.PERIODO AND DECLARACIONES.SECUENCIA = DEC_322.SECUENCIA"
           " WHERE PERSONAS.NUM_GRP = " + *grupo + " AND DECLARACIONES.PERIODO = " + *periodo +
           " AND DECLARACIONES.EJERCICIO = " + *ejercicio + " ORDER BY DEC_322.DEC_NIF, DEC_322.SECUENCIA";
}

std::optional<std::string> SentenciaEntidades(const std::string& p_strNif, std::int32_t p_lngEjercicio,
                                              const std::string& p_strPeriodo, std::int32_t p_lngSecuencia)
{
    const auto nif = kovel::sqltext::textLiteral(p_strNif);
    const auto periodo = kovel::sqltext::textLiteral(p_strPeriodo);
    const auto ejercicio = kovel::sqltext::textLiteral(std::to_string(p_lngEjercicio));
    if (!nif || !periodo || !ejercicio) return std::nullopt;
    return "SELECT NIF FROM DEC_353_ENTIDADES WHERE DEC_NIF = " + *nif + " AND EJERCICIO = " + *ejercicio +
           " AND PERIODO = " + *periodo + " AND SECUENCIA = " + std::to_string(p_lngSecuencia) + " ORDER BY NIF";
}

} // namespace importacion353

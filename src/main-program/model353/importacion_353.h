// The import of the members' 322 results into a group return, apart from
// its window: the state of a member's row against the group's entities, the
// check of the members' results before anything is written, and the member
// query's statement with its values written as safe literals.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <optional>
#include <string>

namespace importacion353 {

// 1: no entity under the member's key (message PAN 107); 2: its result
// differs (PAN 108); 0: equal (PAN 109). Ticked at load unless 0.
int EstadoFila(const kovel::CollectionPtr& p_colEntidades, const std::string& p_strClave,
               const std::string& p_strResultado);
std::int32_t MensajeEstado(int p_intEstado);
// A member's stored result is an amount, or empty (which reads as 0).
bool booResultadoImportable(const std::string& p_strResultado);

// The 322 returns of the group's members for a year and period, the
// highest sequence of each member read last; nothing when a value cannot be
// written as a literal.
std::optional<std::string> SentenciaMiembros(const std::string& p_strGrupo, std::int32_t p_lngEjercicio,
                                             const std::string& p_strPeriodo);
// The tax numbers of the entities stored for the return.
std::optional<std::string> SentenciaEntidades(const std::string& p_strNif, std::int32_t p_lngEjercicio,
                                              const std::string& p_strPeriodo, std::int32_t p_lngSecuencia);

} // namespace importacion353

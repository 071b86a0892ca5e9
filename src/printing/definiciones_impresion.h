// Reading the print definition rows and writing their queries. Every row of
// the definition tables arrives as a keyed collection of texts (a Null as
// ""); codes are read trimmed and in upper case, descriptions trimmed, and
// numbers as the leading number of the text brought to a 32-bit whole
// number, halves to the even neighbour. Names and values go into the query
// texts only through the safe literals, so a document or page code taken
// from a data file can only ever be a value.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace impresion_detalle {

// The column of a row; each throws 5 when the row lacks it.
std::string codigo(const kovel::CollectionPtr& p_fila, std::string_view p_strColumna);
std::string descripcion(const kovel::CollectionPtr& p_fila, std::string_view p_strColumna);
std::int32_t numero(const kovel::CollectionPtr& p_fila, std::string_view p_strColumna);
// The same reading of a text: the leading number, rounded halves to even;
// throws 6 beyond 32 bits.
std::int32_t numeroDeTexto(std::string_view p_strTexto);
// "S" or "X" after trimming and upper-casing.
bool marca(std::string_view p_strTexto);

// True when the text, trimmed and in upper case, holds the null mark "NULL:".
bool booValorNulo(std::string_view p_strTexto);

// A table name between brackets, a quoted text value and a plain number for
// a query; each throws 5 (with the offending input) when it cannot be
// written safely, so the query is never run.
std::string tabla(std::string_view p_strNombre);
std::string texto(std::string_view p_strValor);
std::string numeroSQL(std::string_view p_strValor);
// A name that may stand unbracketed in a query (letters, digits and "_").
bool booNombreSimple(std::string_view p_strNombre);

// The decimal text of a number, without blanks.
std::string decimal(std::int64_t p_lngValor);

// The engine's fixed box-master table.
inline constexpr const char* kTablaPartidasMaestro = "PARTIDAS MAESTRO";

} // namespace impresion_detalle

// Small helpers shared by the object-definition classes: the run-time
// failures they raise (so that each procedure's ErrorTrap shows them with
// the platform's description), the reading of a definition cell with the
// variant conversions CLng, CInt, CCur and CBool, and the "K_" keys of
// maps, box tables and the box index.
#pragma once

#include "platform/collection.h"
#include "platform/runtime_error.h"
#include "platform/value.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace objetos_detalle {

// Number of the failure "Object variable or With block variable not set":
// an instance, map or collection that the caller did not give.
inline constexpr long kObjetoNoAsignado = 91;

[[noreturn]] void faltaObjeto();
[[noreturn]] void tipoIncompatible();

// The collection given, or the failure of a missing one.
const kovel::CollectionPtr& exigir(const kovel::CollectionPtr& p_col);

// CLng of a text or value: rounded to the nearest long, halves to even;
// throws 13 when it is not a number (the empty text included) and 6 when it
// does not fit.
std::int32_t clng(const kovel::Value& p_valor);
// CInt of a number: 16-bit, halves to even; throws 6 when it does not fit.
std::int16_t cint(double p_dbl);
// CCur of a value; throws 13 / 6 as clng.
kovel::Currency ccur(const kovel::Value& p_valor);
// CBool of a value; throws 13 when it has no Boolean reading.
bool cbool(const kovel::Value& p_valor);

// The data kinds (TIPO_DATO) the output forms know, and their class; any
// other text is Otro.
enum TipoDato : std::int32_t {
    Otro, Importe, EnteroEdit, Fecha, Real, Porcentaje, Texto, Epigrafe, Marca, Logico, Codigo, Entero
};
TipoDato claseTipoDato(std::string_view p_strTipo);

// "K_" followed by the number in decimal digits ("K_-3" for -3).
std::string clave(std::int64_t p_numero);

// The text of a cell of a definition row; throws 5 when the row has no such
// column and 13 when the item is not a row at all.
std::string celda(const kovel::CollectionPtr& p_colFila, std::string_view p_strColumna);

// Whole number zero-filled to at least `digitos` digits, the sign in front,
// as the format "000" writes it.
std::string rellenarCeros(std::int64_t p_numero, int p_digitos);

} // namespace objetos_detalle

// What the declaration procedures share among themselves: typed reads of
// an object's property through the object manager, the quoted literal of a
// value for a statement text, the rows of a query on the work database, the
// whole-number test of a period code, and the statement list run in one
// transaction of the work database.
#pragma once

#include "platform/collection.h"
#include "platform/currency.h"

#include <cstdint>
#include <string>

namespace declaraciones_detalle {

// The property of the object held in colDatos under its own name; a read
// that does not match the type is reported by the object manager and
// leaves the default.
std::string texto(const kovel::CollectionPtr& colDatos, const std::string& objeto, const std::string& propiedad);
std::int32_t entero(const kovel::CollectionPtr& colDatos, const std::string& objeto, const std::string& propiedad);
kovel::Currency importe(const kovel::CollectionPtr& colDatos, const std::string& objeto,
                        const std::string& propiedad);
void asignar(const kovel::CollectionPtr& colDatos, const std::string& objeto, const std::string& propiedad,
             const kovel::Value& valor);

// The quoted text literal; throws RuntimeError 5 when the text cannot be
// written safely, so no statement is built from it.
std::string literal(const std::string& valor);

// The rows of a SELECT on the work database (unkeyed, columns by position);
// false when the query failed.
bool booFilas(const std::string& sql, const kovel::CollectionPtr& filas);

// A period code made of digits only (a quarter or the year).
bool booNumerico(const std::string& periodo);

// An amount as the database returns it: empty or null is 0.
kovel::Currency importeBAS(const kovel::Value& valor);

} // namespace declaraciones_detalle

// The box record of one box of a return: its kind chosen by the box's data
// type and decimals, and the values that follow the record type and the box
// number, as the print module reads them back.
//
//   IMPORTE            P00IM  sign, amount in cents (two decimals, rounded)
//   TEXTO              P00TX  the text as stored
//   MARCA              P00MR  the mark as stored
//   EPIGRAFE           P00EP  the code trimmed, a 7-character one cut to 6
//   PORCENTAJE, 2 dec. P00P2  integer part, ".", decimals
//   PORCENTAJE, other  P00P3  integer part, ".", three decimals
//   REAL, 2 decimals   P00D2  sign, integer part, ".", decimals (absolute)
//   REAL, 3 decimals   P00P3  integer part, ".", decimals (absolute, unsigned)
//   ENTERO             P00N0  sign, digits of the absolute value
// Zero amounts and numbers, blank texts and any other type or decimals give
// no record. P00P3 carries three decimals: a percentage held with four goes
// when its fourth decimal is 0 and is refused otherwise, never cut.
#pragma once

#include "platform/value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace valores_partida {

enum class Resultado {
    Ninguno,     // no record is due
    Registro,    // p_strTipo and p_valores hold the record's kind and values
    Rechazado,   // the value cannot travel in its kind (a fourth decimal)
};

// p_valor as the return holds it (currency, text or long by type).
// Throws RuntimeError 13 when the value is not of the type's kind.
Resultado Valores(const std::string& p_strTipoDato, std::int32_t p_intDecimales, const kovel::Value& p_valor,
                  std::string& p_strTipo, std::vector<std::string>& p_valores);

} // namespace valores_partida

// Fixed-width pieces of the format listings: a text left-aligned in a
// width (cut when asked) and a number right-aligned in one, zero as blanks.
#pragma once

#include "platform/value.h"

#include <cstdint>
#include <string>

namespace kovel::registros {

// The text blank-padded to the width; a longer one is cut to it only with
// p_booCortar. A failure shows its box and gives the empty text.
std::string strAjustarAncho(std::int16_t p_intAncho, const std::string& p_strTexto, bool p_booCortar);
// The number in decimal, blanks in front up to the width; its first width
// characters when longer; 0 gives blanks only.
std::string strNumeroAncho(std::int32_t p_lngValor, const Value& p_varAncho);

} // namespace kovel::registros

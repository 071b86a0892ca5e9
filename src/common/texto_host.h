// Reduction of texts to the characters the administration's host systems
// accept (upper-case letters without accents, "Ñ", digits and a fixed set of
// punctuation), character by character by each character's Windows-1252
// code, never changing the number of characters. Texts are UTF-8 inside the
// program; a character with no Windows-1252 code, like a code above 127
// without a rule of its own, becomes a blank. The print module and the
// attached documents both convert through this one table.
#pragma once

#include <string>

namespace texto_host {

// Options: "*" to a blank, "<" ">" to "(" ")", "#" to a blank, lower-case
// "a" to "z" to upper case. Always true: every character has its result.
bool booConvertir(std::string& p_strTexto, bool p_booAsterisco, bool p_booAngulos, bool p_booAlmohadilla,
                  bool p_booMayusculas);

} // namespace texto_host

// Reduction of texts to the characters the administration's host systems
// accept (upper-case letters without accents, "Ñ", digits and a fixed set of
// punctuation), character by character by each character's Windows-1252
// code, never changing the number of characters. Texts are UTF-8 inside the
// program; a character with no Windows-1252 code counts as one without a
// rule of its own above 127 and becomes a blank.
#pragma once

#include <string>

namespace tormik::FuncionesBasicas {

bool booConvertir_Cadena_HOST(std::string& p_strTexto, bool p_booAsterisco, bool p_booAngulos, bool p_booAlmohadilla,
                              bool p_booMayusculas);
// All four options on: every data-file line.
bool booConvertirHostTodo(std::string& p_strTexto);
// Only the upper-case option.
bool booNecesitaConversionHost(std::string& p_strTexto);
// The converted text as CP850 bytes, or "" when the conversion failed.
std::string strConvertirSiHost(std::string& p_strTexto);

// Code-page conversions of whole texts (UTF-8 inside the program).
std::string strOemToAnsi(const std::string& p_strBytes);   // CP850 bytes to UTF-8
std::string strAnsiToOem(const std::string& p_strTexto);   // UTF-8 to CP850 bytes

} // namespace tormik::FuncionesBasicas

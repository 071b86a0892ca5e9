// The host form of a text, in place: upper-case letters without accents,
// "Ñ", the digits, a fixed set of signs and the blank; every other character
// becomes its nearest host character or a blank, one for one by its
// Windows-1252 code (texts are UTF-8 inside the program), so the number of
// characters never changes. The lines of a document's long texts are
// printed in this form.
#pragma once

#include <string>

namespace adjuntos::FuncionesBasicas {

// Options: "*" to a blank, "<" and ">" to "(" and ")", "#" to a blank.
// True when the text was converted and kept its length.
bool booConvertir_Cadena_HOST(std::string& p_strTexto, bool p_booAsterisco, bool p_booAngulos,
                              bool p_booAlmohadilla);
// Every option on.
bool booConvertirHostTodo(std::string& p_strTexto);

} // namespace adjuntos::FuncionesBasicas

// What a click on a value label of the contacts window opens. The e-mail
// labels (3 and 7) open "mailto:" and the address: when the text holds an
// "@" followed somewhere by a blank, only the text before that first blank
// (a remark may follow the address); nothing when the text is empty after
// trimming; a text without "@" is used whole. The web labels (10 and 12)
// open "http://" and the text, even when it is empty. Other labels open
// nothing.
#pragma once

#include <optional>
#include <string>

namespace comandos {

std::optional<std::string> strDireccionContacto(int p_intIndice, const std::string& p_strTexto);

} // namespace comandos

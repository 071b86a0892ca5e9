// Texts between the tags of the XML files the print engine writes: &, < and
// > escaped. The box file and the common transmission file both go through
// it, so a value is spelt the same way wherever it stands in one file.
#pragma once

#include <string>
#include <string_view>

namespace impresion {

std::string strEscaparXML(std::string_view p_strTexto);

} // namespace impresion

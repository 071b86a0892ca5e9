// Escaping of texts between XML tags (see texto_xml.h).
#include "printing/texto_xml.h"

namespace impresion {

std::string strEscaparXML(std::string_view p_strTexto)
{
    std::string r;
    r.reserve(p_strTexto.size());
    for (char c : p_strTexto) {
        switch (c) {
        case '&': r += "&amp;"; break;
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        default: r += c;
        }
    }
    return r;
}

} // namespace impresion

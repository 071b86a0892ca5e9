// The addresses of the contacts window's labels (see contactos.h).
#include "main-program/commands/contactos.h"

#include "platform/text.h"

namespace comandos {

std::optional<std::string> strDireccionContacto(int p_intIndice, const std::string& p_strTexto)
{
    if (p_intIndice == 3 || p_intIndice == 7) {
        std::string direccion = p_strTexto;
        if (const auto arroba = direccion.find('@'); arroba != std::string::npos)
            if (const auto blanco = direccion.find(' ', arroba + 1); blanco != std::string::npos)
                direccion.erase(blanco);
        if (kovel::text::trim(direccion).empty()) return std::nullopt;
        return "mailto:" + direccion;
    }
    if (p_intIndice == 10 || p_intIndice == 12) return "http://" + p_strTexto;
    return std::nullopt;
}

} // namespace comandos

// The print module's messages: the whole message table read once into a
// cache, then texts by code and type in Spanish ("C") or Basque ("E").
// Separate from the main program's message manager of the same name.
#pragma once

#include "platform/database.h"
#include "print-support/gmi/tabla_mensajes.h"

#include <memory>
#include <string>

namespace gmi {

class clsGestorMensajes {
public:
    // Replaces the cache with every row of the table; false when the query
    // failed or a row repeated a type and code ("Agregar Mensaje").
    bool booCargarMensajes(const std::shared_ptr<kovel::db::Database>& p_Dtb, const std::string& p_strTabla);
    // The text, trimmed; "E" (any case, blanks) is Basque, anything else
    // Spanish. An unknown message gives a warning box "Mensaje" and "".
    std::string strMensaje(const std::string& p_strCodigo, const std::string& p_strTipo,
                           const std::string& p_strIdioma) const;

private:
    clsTablaMensajes objTablaMensajes;
};

} // namespace gmi

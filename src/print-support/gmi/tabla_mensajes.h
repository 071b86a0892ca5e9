// The print module's message cache: message rows keyed by type and code.
#pragma once

#include "platform/collection.h"

#include <string>

namespace gmi {

class clsTablaMensajes {
public:
    clsTablaMensajes() : m_colMensajes(kovel::Collection::create()) {}

    std::string strCampoCas = "DES_CAS";
    std::string strCampoEus = "DES_EUS";

    // "K_" + type + "_" + code, each trimmed and upper-cased.
    static std::string strClaveMensaje(const std::string& p_strTipo, const std::string& p_strCodigo);

    void Clear() { m_colMensajes = kovel::Collection::create(); }
    void Inicializar() { m_colMensajes->clear(); }
    // False (after a box titled "Agregar Mensaje") when the key is taken;
    // the row already there stays.
    bool booAgregarMensaje(const std::string& p_strTipoMensaje, const std::string& p_strCodigoMensaje,
                           const kovel::CollectionPtr& p_Mensaje);
    // Type and code already trimmed and upper-cased; language "C" or "E".
    // Empty for any other language. Throws 5 for an unknown message.
    std::string strMensaje(const std::string& p_strTipo, const std::string& p_strCodigo,
                           const std::string& p_strIdioma) const;
    bool booExiste(const std::string& p_strTipo, const std::string& p_strCodigo) const;

private:
    kovel::CollectionPtr m_colMensajes;
};

} // namespace gmi

/*
 * Stores message rows in one collection and gives back their text in one of two languages. Adding,
 * testing and reading all build the key with strClaveMensaje, so they agree on blanks and case.
 */
#include "print-support/gmi/tabla_mensajes.h"

#include "platform/error_trap.h"
#include "platform/text.h"

namespace gmi {

using namespace kovel;

std::string clsTablaMensajes::strClaveMensaje(const std::string& p_strTipo, const std::string& p_strCodigo)
{
    // Type " grv" with code "999 " gives "K_GRV_999".
    return "K_" + text::ucaseTrim(p_strTipo) + "_" + text::ucaseTrim(p_strCodigo);
}

bool clsTablaMensajes::booAgregarMensaje(const std::string& p_strTipoMensaje, const std::string& p_strCodigoMensaje,
                                         const CollectionPtr& p_Mensaje)
{
    ErrorTrap trap;
    // A key already taken raises an error inside the step, which the trap turns into False.
    trap.step("Agregar Mensaje",
              [&] { m_colMensajes->add(p_Mensaje, strClaveMensaje(p_strTipoMensaje, p_strCodigoMensaje)); });
    return trap.ok();
}

bool clsTablaMensajes::booExiste(const std::string& p_strTipo, const std::string& p_strCodigo) const
{
    return m_colMensajes->contains(strClaveMensaje(p_strTipo, p_strCodigo));
}

std::string clsTablaMensajes::strMensaje(const std::string& p_strTipo, const std::string& p_strCodigo,
                                         const std::string& p_strIdioma) const
{
    const std::string* campo = p_strIdioma == "C" ? &strCampoCas : p_strIdioma == "E" ? &strCampoEus : nullptr;
    // Looked up before the language is checked, so an unknown message throws whatever the
    // language.
    CollectionPtr fila = m_colMensajes->collection(strClaveMensaje(p_strTipo, p_strCodigo));
    if (!campo || !fila)
        return {};
    const Value* valor = fila->find(*campo);
    return valor ? valor->toText() : std::string();
}

} // namespace gmi

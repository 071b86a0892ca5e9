/*
 * Keeps the makers of the screens in one map keyed by upper-cased form name and runs the maker
 * found to give the caller a new instance.
 */
#include "main-program/declarations/window/registro_pantallas.h"

#include "main-program/declarations/window/pantalla_modelo.h"
#include "platform/text.h"

#include <map>

namespace pantallas_modelo {
namespace {

std::map<std::string, Fabrica>& registro()
{
    // Built on the first call, so a registration made during static initialisation finds it ready.
    static std::map<std::string, Fabrica> r;
    return r;
}

std::string clave(const std::string& p_str) { return kovel::text::ucase(p_str); }

} // namespace

void Registrar(const std::string& p_strFormulario, Fabrica p_fn) { registro()[clave(p_strFormulario)] = std::move(p_fn); }

bool booRegistrada(const std::string& p_strFormulario) { return registro().count(clave(p_strFormulario)) > 0; }

std::unique_ptr<FrmPantallaModelo> Crear(const std::string& p_strFormulario)
{
    auto it = registro().find(clave(p_strFormulario));
    // Calling an empty std::function would throw.
    if (it == registro().end() || !it->second)
        return nullptr;
    return it->second();
}

void Vaciar() { registro().clear(); }

} // namespace pantallas_modelo

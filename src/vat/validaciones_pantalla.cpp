// The registry of screen validations. Each validation procedure is wired
// here once, under its own name, with the arguments it takes; the engine's
// dispatch and chain name the procedures and never call them directly.
#include "vat/validaciones_pantalla.h"

#include "vat/validaciones_declarante.h"

#include <map>

namespace {

using Registro = std::map<std::string, ValidacionIVA, std::less<>>;

Registro crearRegistro()
{
    // One line per validation procedure, as it is built:
    //   r.emplace("Validar_F_DEDU", [](const ArgumentosValidacion& a) {
    //       return ValidacionesIVA::Validar_F_DEDU(a.colDatos, a.objListaErrores); });
    using namespace ValidacionesIVA;
    Registro r;
    r.emplace("Validar_F_DECLARANTE",
              [](const ArgumentosValidacion& a) { return Validar_F_DECLARANTE(a.colDatos, a.objListaErrores); });
    r.emplace("Validar_F_PERIODO", [](const ArgumentosValidacion& a) {
        return Validar_F_PERIODO(a.colDatos, a.objListaErrores, a.strModelo); });
    return r;
}

Registro& registro()
{
    static Registro r = crearRegistro();
    return r;
}

} // namespace

ValidacionIVA& validacionIVA(std::string_view p_strNombre)
{
    auto& r = registro();
    auto it = r.find(p_strNombre);
    if (it != r.end())
        return it->second;
    // A name that is no procedure's: an entry of its own that stays empty
    // unless a test fills it.
    return r.emplace(std::string(p_strNombre), ValidacionIVA()).first->second;
}

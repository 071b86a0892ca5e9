// The base of the model classes (the group-only operations) and the
// registry that makes a model object from its code.
#include "print-module/core/cls_declaracion_modelo.h"

#include "platform/runtime_error.h"

#include <map>

namespace tormik {

namespace {

[[noreturn]] void sinOperacion()
{
    throw kovel::RuntimeError(438, "El objeto no admite esta propiedad o método");
}

std::map<std::string, FabricaDeclaracion>& registro()
{
    static std::map<std::string, FabricaDeclaracion> fabricas;
    return fabricas;
}

} // namespace

std::int32_t clsDeclaracionModelo::lngTotEntidades() { sinOperacion(); }
bool clsDeclaracionModelo::booObtenerMAC_FIC_Ent(std::int32_t, kovel::CollectionPtr&, kovel::CollectionPtr&)
{
    sinOperacion();
}
bool clsDeclaracionModelo::booObtenerMAC_IMP_Ent(std::int32_t, kovel::CollectionPtr&, kovel::CollectionPtr&)
{
    sinOperacion();
}
bool clsDeclaracionModelo::booCargar_Listado_Entidades(kovel::CollectionPtr&, const std::string&) { sinOperacion(); }
bool clsDeclaracionModelo::booAddEntidad(std::shared_ptr<clsEntidad>&) { sinOperacion(); }

void RegistrarModelo(const std::string& p_strModelo, FabricaDeclaracion p_fabrica)
{
    registro()[p_strModelo] = std::move(p_fabrica);
}

void OlvidarModelos() { registro().clear(); }

bool booModeloRegistrado(const std::string& p_strModelo) { return registro().count(p_strModelo) != 0; }

std::shared_ptr<clsDeclaracionModelo> CrearDeclaracion(const std::string& p_strModelo)
{
    auto it = registro().find(p_strModelo);
    std::shared_ptr<clsDeclaracionModelo> objeto;
    if (it != registro().end() && it->second) objeto = it->second();
    if (!objeto)
        throw kovel::RuntimeError(429, "No se puede crear el objeto de la declaración del modelo " + p_strModelo);
    return objeto;
}

} // namespace tormik

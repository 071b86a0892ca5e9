// The installed network operations (see red_declarantes.h).
#include "main-program/taxpayers/red_declarantes.h"

namespace red_declarantes {

namespace {
std::shared_ptr<Red>& instalada()
{
    static std::shared_ptr<Red> red;
    return red;
}
} // namespace

void Instalar(std::shared_ptr<Red> p_objRed) { instalada() = std::move(p_objRed); }

bool booBloquear(const std::string& p_strObjeto, const std::string& p_strValor)
{
    return !instalada() || instalada()->booBloquear(p_strObjeto, p_strValor);
}

void Desbloquear(const std::string& p_strObjeto, const std::string& p_strValor)
{
    if (instalada()) instalada()->Desbloquear(p_strObjeto, p_strValor);
}

bool booConectarAccesoExclusivo() { return !instalada() || instalada()->booConectarAccesoExclusivo(); }
bool booConectarAccesoCompartido() { return !instalada() || instalada()->booConectarAccesoCompartido(); }

} // namespace red_declarantes

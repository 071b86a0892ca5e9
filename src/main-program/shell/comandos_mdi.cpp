// The registry of the main window's commands.
#include "main-program/shell/comandos_mdi.h"

#include "platform/text.h"

#include <map>
#include <utility>

namespace comandos_mdi {

namespace {

// Keeps the commands in one process-wide map keyed by upper-cased menu name and index, so
// Registrar, Buscar and booDisponible agree whatever case a caller writes. The taxpayer list and
// the information window have a single slot each. Buscar, ListaDeclarantes and Informacion return
// pointers into this storage, so a pointer from Buscar must not be used after Vaciar.
struct Registro {
    Comando comando;
    Disponible disponible;
};

std::map<std::pair<std::string, long>, Registro>& comandos()
{
    static std::map<std::pair<std::string, long>, Registro> m;
    return m;
}
AbrirListaDeclarantes g_lista;
MostrarInformacion g_informacion;

} // namespace

void Registrar(const std::string& p_strMenu, long p_lngIndice, Comando p_fn, Disponible p_fnDisponible)
{
    // Registering the same entry again replaces both its command and its condition, even with an
    // empty condition.
    comandos()[{kovel::text::ucase(p_strMenu), p_lngIndice}] = {std::move(p_fn), std::move(p_fnDisponible)};
}

const Comando* Buscar(const std::string& p_strMenu, long p_lngIndice)
{
    auto it = comandos().find({kovel::text::ucase(p_strMenu), p_lngIndice});
    return it == comandos().end() ? nullptr : &it->second.comando;
}

bool booDisponible(const std::string& p_strMenu, long p_lngIndice)
{
    auto it = comandos().find({kovel::text::ucase(p_strMenu), p_lngIndice});
    // An entry without a condition counts as available.
    return it != comandos().end() && (!it->second.disponible || it->second.disponible());
}

void RegistrarListaDeclarantes(AbrirListaDeclarantes p_fn) { g_lista = std::move(p_fn); }
const AbrirListaDeclarantes* ListaDeclarantes() { return g_lista ? &g_lista : nullptr; }
void RegistrarInformacion(MostrarInformacion p_fn) { g_informacion = std::move(p_fn); }
const MostrarInformacion* Informacion() { return g_informacion ? &g_informacion : nullptr; }

void Vaciar()
{
    comandos().clear();
    g_lista = nullptr;
    g_informacion = nullptr;
}

} // namespace comandos_mdi

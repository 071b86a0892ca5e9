// The trace switch and the trace procedures, whose sink writes nothing.
#include "main-program/startup/b_degub.h"

#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"

namespace B_Degub {

namespace {
// Starts off and is reachable only through the two functions below. It is a plain bool with no
// lock, so setting it while another thread reads it would be a data race.
bool g_booDepuracion = false;
}

void ActivarDepuracion(bool p_booActivar)
{
    g_booDepuracion = p_booActivar;
}

bool booDepuracion()
{
    return g_booDepuracion;
}

kovel::Value DepurarTexto(const std::string& p_strCategoria, const std::string& p_strTitulo,
                          const kovel::Value& p_varTexto, const std::string& p_strIdioma)
{
    DepurarSalida(p_strCategoria, p_strTitulo, p_varTexto, p_strIdioma, 1);
    return {};
}

// The switch is not consulted here, so the property list is built on each call that brings a
// manager. With a null manager the list stays empty and is still handed on.
kovel::Value DepurarObjeto(const std::string& p_strTitulo, const std::string& p_strObjeto,
                           const kovel::CollectionPtr& p_colValores, const std::string& p_strIdioma,
                           const std::shared_ptr<clsgestorObjetos>& p_objGestorObjetos)
{
    auto trap = kovel::ErrorTrap::silent();
    trap.step("DepurarObjeto", [&] {
        auto lista = kovel::Collection::create();
        if (p_objGestorObjetos) p_objGestorObjetos->ListaValores(p_strObjeto, p_colValores, lista, p_strIdioma);
        DepurarSalida(p_strObjeto, p_strTitulo, kovel::Value::object(lista), p_strIdioma, 2);
    });
    return {};
}

// Both trace procedures end here, so code added to this body would receive SQL texts as type 1 and
// property lists as type 2.
void DepurarSalida(const std::string&, const std::string&, const kovel::Value&, const std::string&, int)
{
}

} // namespace B_Degub

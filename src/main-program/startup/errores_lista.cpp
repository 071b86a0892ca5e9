// Error-list procedures shared by the data-entry windows and the filing side.
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/pantallas.h"

#include "errors/gestor_errores.h"
#include "errors/lista_errores.h"
#include "errors/reg_error.h"
#include "platform/error_trap.h"

namespace KOVEL_MAIN {

// The check's only answer is whether it raises an error: a normal return gives true, and the
// silent trap turns a failure into false.
bool booExisteControlInterfaz(std::string& strObjeto, std::string& strPropiedad, std::string& strInterfaz)
{
    auto trap = kovel::ErrorTrap::silent();
    trap.step("booExisteControlInterfaz",
              [&] { pantallas::ComprobarControlInterfaz(strObjeto, strPropiedad, strInterfaz); });
    return trap.ok();
}

// Empties the list of its grave errors, one record per round into `colResultado`. On a false
// return, records already added stay there and their errors stay removed from the list.
bool booObtenerColeccion(const std::shared_ptr<clsListaErrores>& objListaErrores, std::string& strIdioma,
                         const kovel::CollectionPtr& colResultado)
{
    const char* titulo = "booObtenerColeccion";
    kovel::ErrorTrap trap;
    // Only the exact code "E" picks strDesEus; "e" or an empty code gets strDesCas.
    const bool euskera = strIdioma == "E";
    auto gravesPendientes = [&] {
        // If the count fails, n stays 0, so the loop ends and the trap decides the result.
        std::int32_t n = 0;
        trap.step(titulo, [&] { n = objListaErrores->lngNumErroresGraves(objGestorErrores); });
        return n > 0;
    };
    while (gravesPendientes()) {
        std::shared_ptr<clsRegError> entrada;
        trap.step(titulo, [&] { entrada = objListaErrores->objPrimerError(); });
        if (!entrada) return false;

        std::string nombre;
        trap.step(titulo, [&] {
            nombre = entrada->objCampo()->strNombre();
            // A field name starting with '$' is blanked here, so no field description is looked up
            // for it.
            if (!nombre.empty() && nombre.front() == '$') nombre.clear();
        });
        std::string texto;
        trap.step(titulo, [&] {
            auto def = objGestorErrores->objDefError(entrada->lngCodigo());
            if (!def) throw kovel::RuntimeError(91, "Object variable or With block variable not set");
            texto = euskera ? def->strDesEus() : def->strDesCas();
        });
        std::string descripcion;
        if (!nombre.empty()) {
            trap.step(titulo, [&] {
                std::string objeto = entrada->strObjeto();
                std::string campo = nombre;
                auto def = objGestorErrores->objDefCampo(objeto, campo);
                if (!def) throw kovel::RuntimeError(91, "Object variable or With block variable not set");
                descripcion = euskera ? def->strDesEus() : def->strDesCas();
            });
        }
        std::string valor;
        trap.step(titulo, [&] { valor = entrada->objCampo()->strValor(); });

        auto registro = kovel::Collection::create();
        // Empty parts are left out, so positions shift: text "T", no description and value "5"
        // give two items, with "5" second, not third.
        for (const std::string* parte : {&texto, &descripcion, &valor})
            if (!parte->empty()) registro->add(*parte);
        colResultado->add(registro);

        int posicion = -1;
        trap.step(titulo, [&] {
            // The name is read again because the search needs it whole, with any '$' blanked
            // above.
            std::string objeto = entrada->strObjeto();
            std::string campo = entrada->objCampo()->strNombre();
            std::int32_t codigo = entrada->lngCodigo();
            posicion = intClaveError(objListaErrores, objeto, campo, codigo);
        });
        // An entry that can't be found or removed must end the loop, or the same error would be
        // counted and added again without end.
        if (posicion < 1) return false;
        if (!trap.step(titulo, [&] { objListaErrores->colErrores()->remove(posicion); })) return false;
    }
    return trap.ok();
}

// Returns the 1-based position of the first entry matching object, field name and code, or -1 when
// none does or the search fails. With duplicates at 2 and 5, it gives 2.
int intClaveError(const std::shared_ptr<clsListaErrores>& objListaErrores, std::string& strObjeto,
                  std::string& strNombre, std::int32_t& lngCodigo)
{
    int posicion = -1;
    kovel::ErrorTrap trap;
    trap.step("Clave Error", [&] {
        const auto& errores = objListaErrores->colErrores();
        for (int i = 1; i <= errores->count(); ++i) {
            auto entrada = errores->item(i).objectAs<clsRegError>();
            // An entry of another type stops the search, even if a match lies further on.
            if (!entrada) throw kovel::RuntimeError(13, "Type mismatch");
            if (entrada->lngCodigo() == lngCodigo && entrada->objCampo()->strNombre() == strNombre &&
                entrada->strObjeto() == strObjeto) {
                posicion = i;
                return;
            }
        }
    });
    return trap.ok() ? posicion : -1;
}

} // namespace KOVEL_MAIN

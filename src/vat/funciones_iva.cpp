// FuncionesIVA: typed accessors of one property of a return, the fiscal
// year and period getters, the digits test and the message texts.
#include "vat/funciones_iva.h"

#include "vat/estado_iva.h"

#include "messages/gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "objects/objetos_comun.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"

#include <string>

using kovel::CollectionPtr;
using kovel::Currency;

namespace {

// The instance of an object of the return; throws 91 without a data
// collection, 5 when the object is missing and 13 when it is not an instance.
CollectionPtr instancia(const CollectionPtr& p_colDatos, const std::string& p_strObjeto)
{
    return objetos_detalle::exigir(p_colDatos)->collection(p_strObjeto);
}

// The value is declared outside the trapped step, so a failure inside still leaves something to
// return: whatever the variable held when the step stopped. The title names the public accessor,
// not this template, so that a reported failure points at the call the maintainer can find.
template <class T>
T leer(const char* p_strTitulo, const std::string& p_strObjeto, const CollectionPtr& p_colDatos,
       const std::string& p_strPropiedad)
{
    // The braces matter: without them a 32-bit number would start indeterminate, and a failed read
    // would return garbage instead of 0.
    T valor{};
    kovel::ErrorTrap trap;
    trap.step(p_strTitulo, [&] {
        // The instance is looked up before the manager is asked for, so when both are missing the
        // failure shown is the one about the data.
        auto inst = instancia(p_colDatos, p_strObjeto);
        gestorObjetosIVA().RecuperarValor(p_strObjeto, p_strPropiedad, valor, inst);
    });
    return valor;
}

} // namespace

namespace FuncionesIVA {

std::string strValor(const std::string& p_strObjeto, const CollectionPtr& p_colDatos,
                     const std::string& p_strPropiedad)
{
    return leer<std::string>("strValor", p_strObjeto, p_colDatos, p_strPropiedad);
}

Currency curValor(const std::string& p_strObjeto, const CollectionPtr& p_colDatos, const std::string& p_strPropiedad)
{
    return leer<Currency>("curValor", p_strObjeto, p_colDatos, p_strPropiedad);
}

std::string lngValor(const std::string& p_strObjeto, const CollectionPtr& p_colDatos,
                     const std::string& p_strPropiedad)
{
    // Reads a 32-bit number and only then makes text of it, so the result has no padding or
    // separators: 2010 gives "2010" and 1 gives "1", never "01".
    return std::to_string(leer<std::int32_t>("lngValor", p_strObjeto, p_colDatos, p_strPropiedad));
}

std::int32_t lngEjercicio(const CollectionPtr& p_colDatos)
{
    std::int32_t ejercicio = 0;
    kovel::ErrorTrap trap;
    trap.step("lngEjercicio", [&] {
        // A failed read was already trapped inside lngValor and arrives here as "0", which
        // converts cleanly, so it is not reported a second time under this title.
        ejercicio = objetos_detalle::clng(kovel::Value(lngValor(estadoIVA().strComun, p_colDatos, "EJERCICIO")));
    });
    return ejercicio;
}

std::int32_t strPeriodo(const CollectionPtr& p_colDatos)
{
    std::int32_t periodo = 0;
    kovel::ErrorTrap trap;
    trap.step("strPeriodo", [&] {
        // PERIODO is read as text, unlike EJERCICIO, so a failed read arrives as "" and the
        // conversion fails in turn: the box of strValor is then followed by the one of this
        // procedure.
        periodo = objetos_detalle::clng(kovel::Value(strValor(estadoIVA().strComun, p_colDatos, "PERIODO")));
    });
    return periodo;
}

bool booSoloNumeros(const std::string& p_strTexto)
{
    bool resultado = false;
    kovel::ErrorTrap trap;
    trap.step("Sólo números", [&] {
        // The return leaves only the lambda, with the result still False. "12a4" stops at the "a";
        // a sign, a blank or a decimal separator fails in the same way.
        for (char c : p_strTexto)
            if (c < '0' || c > '9')
                return;
        resultado = true;
    });
    return resultado;
}

void ObtenerMensajeCas(std::string& p_strTexto, const std::string& p_strObjeto, std::int32_t p_lngCodigo)
{
    // The text is assigned only once strMensaje has returned, so an exception leaves the caller's
    // text untouched. Callers that must notice a missing message should put a known text in the
    // variable first.
    try {
        if (auto& g = estadoIVA().GMen)
            p_strTexto = g->strMensaje(p_strObjeto, p_lngCodigo, "C");
    } catch (...) {
    }
}

void ObtenerMensajeEus(std::string& p_strTexto, const std::string& p_strObjeto, std::int32_t p_lngCodigo)
{
    try {
        if (auto& g = estadoIVA().GMen)
            p_strTexto = g->strMensaje(p_strObjeto, p_lngCodigo, "E");
    } catch (...) {
    }
}

void ObtenerMensaje(std::string& p_strTexto, const std::string& p_strObjeto, std::int32_t p_lngCodigo,
                    const std::string& p_strIdioma)
{
    // The language comes from the argument alone; the engine's current strIdioma is not consulted
    // here.
    if (p_strIdioma == "C")
        ObtenerMensajeCas(p_strTexto, p_strObjeto, p_lngCodigo);
    else
        ObtenerMensajeEus(p_strTexto, p_strObjeto, p_lngCodigo);
}

} // namespace FuncionesIVA

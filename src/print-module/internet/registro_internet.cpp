// The internet filing's steps in the declaration chain (see
// registro_internet.h).
#include "print-module/internet/registro_internet.h"

#include "print-module/core/cls_qorika.h"
#include "print-module/core/pasos_declaracion.h"
#include "print-module/internet/operaciones_internet.h"
#include "print-support/gmi/gestor_parametros.h"
#include "print-module/salidas/registro_salidas.h"
#include "platform/runtime_error.h"

using kovel::CollectionPtr;

namespace tormik {

namespace {

// The declaration processor whose computed values are being made: the
// outputs' step calls the internet values without it.
thread_local clsQORIKA* g_objQORIKA = nullptr;

// Gives the services below the current processor. Called outside the wrapped step it throws error
// 91, since the services' own parameters do not say which processor is meant.
clsQORIKA& procesador()
{
    if (!g_objQORIKA)
        throw kovel::RuntimeError(91, "No hay declaración en proceso.");
    return *g_objQORIKA;
}

} // namespace

// Fills the chain's table with adapters whose signatures fit the chain, and each forwards to the
// operation of the same name. The outputs must be registered before this, because one of their
// steps is wrapped here.
void RegistrarPasosInternet()
{
    auto& p = Pasos();
    p.booConvertirPeriodo = [](clsQORIKA& q, CollectionPtr& v, bool& trimestral) {
        return QORIKA::booConvertirPeriodo(q, v, trimestral);
    };
    p.booValidarImpMaxIngresar = [](clsQORIKA& q, CollectionPtr& v) { return QORIKA::booValidarImpMaxIngresar(q, v); };
    p.booAcumularDeclaracionInternet = [](clsQORIKA& q, CollectionPtr& v, CollectionPtr& bloques,
                                          std::string& fichero, const std::string& modelo) {
        // The model object is fetched at each call, not at registration, so the operation gets the
        // one the processor holds at that moment.
        return QORIKA::booAcumularDeclaracionInternet(q, q.objDeclaracion().get(), v, bloques, fichero, modelo);
    };
    p.booValidarModeloEjercicioPeriodoXML = [](clsQORIKA& q, CollectionPtr& datos, CollectionPtr& errores,
                                               CollectionPtr& xml) {
        return QORIKA::booValidarModeloEjercicioPeriodoXML(q, datos, errores, xml);
    };
    p.booGenerarFicheroInternet = [](clsQORIKA& q, CollectionPtr& datos, CollectionPtr& errores, CollectionPtr& xml) {
        // Without a parameter manager the path passed on is empty.
        const std::string ruta = q.objGestorParametros ? q.objGestorParametros->strParametro("F_INTERNET") : "";
        return QORIKA::booGenerarFicheroInternet(q, ruta, datos, errores, xml);
    };
    p.booImprimirHojaInternet = [](clsQORIKA& q, CollectionPtr& datos, std::string& referencia,
                                   CollectionPtr& ficheros, const std::string& modelo) {
        return QORIKA::booImprimirHojaInternet(q, q.objDeclaracion().get(), datos, referencia, ficheros, modelo);
    };

    // The outputs' computed values reach the internet values through their
    // services; the step is wrapped so that they know the processor.
    auto calculados = p.booObtenerValoresCalculados;
    // The wrapper holds a copy of the earlier step, so replacing the table's entry does not make
    // it call itself. If no step is registered yet, none is wrapped and the services would find no
    // processor.
    if (calculados)
        p.booObtenerValoresCalculados = [calculados](clsQORIKA& q, CollectionPtr& v, bool internet, bool zev,
                                                     const std::string& modelo) {
            // The previous processor is saved and put back rather than cleared, so a nested call
            // returns to the outer one. The variable is per thread, so runs on different threads
            // do not see each other's.
            clsQORIKA* anterior = g_objQORIKA;
            g_objQORIKA = &q;
            const bool r = calculados(q, v, internet, zev, modelo);
            g_objQORIKA = anterior;
            return r;
        };
    auto& servicios = salidas::ServiciosExternos();
    servicios.booObtenerCalculadosXML = [](const CollectionPtr& v, const std::string& modelo) {
        clsQORIKA& q = procesador();
        // The operation wants a modifiable pointer, while the service receives a const one. Only
        // the pointer is copied: what the operation writes into INTERNET lands in the caller's
        // collection.
        CollectionPtr valores = v;
        return QORIKA::booObtenerCalculadosXML(q, q.objDeclaracion().get(), valores, modelo);
    };
    servicios.booObtenerFormaPagoXML = [](const CollectionPtr& v, const std::string& modelo) {
        clsQORIKA& q = procesador();
        CollectionPtr valores = v;
        return QORIKA::booObtenerFormaPagoXML(q, q.objDeclaracion().get(), valores, modelo);
    };
}

} // namespace tormik

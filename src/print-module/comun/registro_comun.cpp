// The record checks, the reference field and the loading as the core's
// chain steps, each working with the declaration processor's managers.
#include "print-module/comun/registro_comun.h"

#include "print-module/comun/carga_declaracion.h"
#include "print-module/core/pasos_declaracion.h"

namespace tormik {

using kovel::CollectionPtr;

// Assigns four entries of the core's step table, each a small adapter from the processor to the
// function of the same name in QORIKA. The assignments must be made before the core runs those
// steps. Calling it again just assigns the same adapters.
void RegistrarPasosComun()
{
    // Bound by reference, since assignments to a copy would not reach the table.
    auto& pasos = Pasos();
    pasos.booComprobarFormatoRegistros = [](clsQORIKA& q, CollectionPtr& registros, CollectionPtr& errores,
                                            std::string& referencia) {
        // Built anew on each call from the processor received, so the adapter captures nothing and
        // holds no state between declarations.
        auto s = ServiciosCarga::de(q);
        return QORIKA::booComprobarFormatoRegistros(s, registros, errores, referencia);
    };
    pasos.booComprobarCondicionesRegistros = [](clsQORIKA& q, CollectionPtr& registros, CollectionPtr& errores,
                                                std::string& referencia) {
        auto s = ServiciosCarga::de(q);
        return QORIKA::booComprobarCondicionesRegistros(s, registros, errores, referencia);
    };
    pasos.strExtraerValorCampo = [](clsQORIKA& q, CollectionPtr& registros, const std::string& tipo,
                                    const std::string& campo) {
        auto s = ServiciosCarga::de(q);
        return QORIKA::strExtraerValorCampo(s, registros, tipo, campo);
    };
    pasos.booCargarDeclaracion = [](clsQORIKA& q, CollectionPtr& registros, CollectionPtr& valores,
                                    std::string& referencia, CollectionPtr& errores, const std::string& modelo) {
        // The boolean tells only the outcome; values, reference and errors come back through the
        // reference parameters.
        auto s = ServiciosCarga::de(q);
        return QORIKA::booCargarDeclaracion(s, registros, valores, referencia, errores, modelo);
    };
}

} // namespace tormik

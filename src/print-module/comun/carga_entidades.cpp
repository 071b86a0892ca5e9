// The entity records (E01) of a group return: the dominant entity's fields go
// into the declaration's own properties with the suffix "_DOM" (its result a
// second time, in screen form, under RDO_322_DOM_XML); every other entity
// becomes a clsEntidad handed to the model-353 declaration object. The sign
// field must come before the result field in the record: the sign starts
// empty for every record and only a later RDO_322 field takes it.
#include "print-module/comun/carga_declaracion.h"

#include "common/fcc.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/text.h"
#include "print-module/comun/carga_comun.h"
#include "print-module/comun/cls_entidad.h"
#include "print-module/core/cls_declaracion_modelo.h"
#include "records/procesador_ficheros.h"

namespace tormik::QORIKA {

using kovel::Collection;
using kovel::CollectionPtr;
using namespace carga;

bool booCargarRegistroEntidad(ServiciosCarga& s, const std::string& p_strRegistro, CollectionPtr& p_colValores,
                              bool& p_booDominante)
{
    const char* titulo = "booCargarRegistroEntidad";
    bool correcto = false;
    kovel::ErrorTrap trap;
    trap.step(titulo, [&] {
        auto campos = Collection::create();
        if (!exigir(s.objProcesadorFicheros).booFTO_MAP(p_strRegistro, campos))
            return;
        std::shared_ptr<clsEntidad> entidad;
        if (!p_booDominante)
            entidad = std::make_shared<clsEntidad>();

        std::string signo;
        for (int i = 1; i <= campos->count(); ++i) {
            const CollectionPtr campo = campos->collection(i);
            const std::string objeto = campo->item("OBJETO").toText();
            const std::string propiedad = campo->item("PROPIEDAD").toText();
            std::string valor = campo->item("VALOR").toText();
            if (booMismoNombre(propiedad, "SIGNO_RDO_322"))
                signo = valor == "-" ? "-" : "";
            if (booMismoNombre(propiedad, "RDO_322"))
                valor.insert(0, signo);

            if (p_booDominante) {
                const std::string nombre = propiedad + "_DOM";
                if (!booAsignarFIC_DEC(s, objeto, nombre, valor, p_colValores))
                    return;
                if (booMismoNombre(nombre, "RDO_322_DOM")) {
                    const kovel::Currency importe = FCC::curBAS_MEM(strConvertirValorFIC("IM", valor), 2);
                    if (!booAsignarFIC_DEC(s, objeto, "RDO_322_DOM_XML", FCC::strMEM_PAN(importe, true, 2, true),
                                           p_colValores))
                        return;
                }
            } else if (!entidad->booAddCampo(exigir(s.objGestorObjetos), valor, objeto, propiedad)) {
                return;
            }
        }
        // A declaration object without entities (any model but 353) answers
        // with a run-time error, which fails the record.
        if (entidad && !exigir(s.objDeclaracion).booAddEntidad(entidad))
            return;
        correcto = true;
    });
    return correcto && trap.ok();
}

} // namespace tormik::QORIKA

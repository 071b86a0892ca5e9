// The no-activity check: a return that shows no activity and is not marked
// so gets a warning; a return marked without activity that shows amounts is
// refused. Each model hands its own lists of the amount boxes and the text
// boxes that show activity; the lists are emptied as they are read.
//
// The additional amount a caller may name (the 310's amount to carry
// forward) takes no part in the warning, so a return gets at most one
// warning; whether it is named still decides, as for the 391's activity
// texts, whether a marked return with amounts and no texts is refused.
#include "print-module/comun/cls_comun.h"
#include "print-module/comun/lectura_comprobaciones.h"

#include "platform/text.h"

using kovel::CollectionPtr;
using kovel::Currency;
using kovel::ErrorTrap;
using tormik::comprobaciones::Anotar;
using tormik::comprobaciones::Lector;

namespace tormik {

bool clsComun::booValidarSinActividad(CollectionPtr& p_colDeclaracion, CollectionPtr& p_colErrores,
                                      std::int32_t p_lngNumeroDeclaracion, const std::string& p_strObjeto,
                                      CollectionPtr& p_colImportes, CollectionPtr& p_colTextos,
                                      const std::string& p_strImporteAdicional)
{
    constexpr const char* titulo = "booValidarSinActividad";
    ErrorTrap trap;
    Lector leer(*objGestorObjetos, p_colDeclaracion, trap, titulo);
    const bool sinActividad = leer.boo(p_strObjeto, "SIN_ACT");

    // Takes the items off the front of a list, one by one, reading each box.
    auto recorrer = [&](CollectionPtr& lista, auto&& anotarValor) {
        while (lista && lista->count() > 0) {
            trap.step(titulo, [&] {
                CollectionPtr item = lista->collection(1);
                anotarValor(item->item("OBJETO").toText(), item->item("CAMPO").toText());
            });
            trap.step(titulo, [&] { lista->remove(1); });
        }
    };

    bool importes = false;
    recorrer(p_colImportes, [&](const std::string& objeto, const std::string& campo) {
        if (leer.cur(objeto, campo) != Currency())
            importes = true;
    });
    const bool conTextos = static_cast<bool>(p_colTextos);
    bool textos = false;
    recorrer(p_colTextos, [&](const std::string& objeto, const std::string& campo) {
        if (!kovel::text::trim(leer.str(objeto, campo)).empty())
            textos = true;
    });

    if (!importes && !sinActividad && !(conTextos && textos))
        trap.step(titulo, [&] { Anotar(*this, p_colDeclaracion, p_colErrores, p_lngNumeroDeclaracion, "076", "AVI"); });

    bool grave = false;
    const bool excepcion = p_strImporteAdicional.empty() && conTextos && !textos;
    if (sinActividad && importes && !excepcion) {
        grave = true;
        trap.step(titulo, [&] { Anotar(*this, p_colDeclaracion, p_colErrores, p_lngNumeroDeclaracion, "078", "GRV"); });
    }
    return trap.ok() && !grave;
}

} // namespace tormik

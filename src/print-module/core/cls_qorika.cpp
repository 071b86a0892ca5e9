// The declaration chain.
#include "print-module/core/cls_qorika.h"

#include "print-module/core/cls_declaracion_modelo.h"

namespace tormik {

clsQORIKA::clsQORIKA() = default;
clsQORIKA::~clsQORIKA() = default;

void clsQORIKA::lngNumeroDeclaracionProceso(std::int32_t p_lngNumero) { m_lngNumeroDeclaracionProceso = p_lngNumero; }

bool clsQORIKA::booProcesarDeclaracion(kovel::CollectionPtr&, kovel::CollectionPtr&, kovel::CollectionPtr&,
                                       const std::string&, std::string&, const std::string&, const std::string&,
                                       const std::string&)
{
    return false;
}

std::string clsQORIKA::strReferenciaDeclaracion(kovel::CollectionPtr&, const std::string&, const std::string&)
{
    return {};
}

bool clsQORIKA::booValidarModeloEjercicioPeriodoXML(kovel::CollectionPtr&, kovel::CollectionPtr&) { return false; }
bool clsQORIKA::booGenerarFicheroInternet(kovel::CollectionPtr&, kovel::CollectionPtr&, kovel::CollectionPtr&)
{
    return false;
}
bool clsQORIKA::booImprimirHojaInternet(kovel::CollectionPtr&, std::string&, kovel::CollectionPtr&,
                                        const std::string&)
{
    return false;
}

} // namespace tormik

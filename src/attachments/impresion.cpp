// Printing an attached document (see impresion.h).
#include "attachments/impresion.h"

#include "attachments/documento.h"

#include "platform/message_box.h"

namespace adjuntos {

void clsImpresion::ImprimirPaginaAnexo(ClsProcesadorImpresion&, clsPaginaImpresion&, const kovel::CollectionPtr&,
                                       const kovel::CollectionPtr&)
{
}

void clsImpresion::ImprimirPaginaNormal(ClsProcesadorImpresion&, clsPaginaImpresion&, const kovel::CollectionPtr&,
                                        const std::string&, const kovel::CollectionPtr&)
{
}

bool clsImpresion::booRecuperarDatosImpresion(const std::string&, std::string&, std::string&, std::string&,
                                              std::int16_t&)
{
    return false;
}

void clsImpresion::TextoAColeccion(const kovel::CollectionPtr&, const std::string&, std::int32_t) {}

std::int16_t clsImpresion::CalcularNumeroHojas(std::int16_t, std::int16_t, std::int16_t& p_intHojas)
{
    p_intHojas = 0;
    return p_intHojas;
}

void ImprimirDocumento(QWidget*, clsDocumento&, clsImpresion&, const std::string&) {}

} // namespace adjuntos

#include "filing/impresoras.h"

#include "platform/gui/printer_list.h"

namespace gpre {

namespace {
FuenteImpresoras& fuente()
{
    static FuenteImpresoras f;
    return f;
}
} // namespace

FuenteImpresoras InstalarFuenteImpresoras(FuenteImpresoras p_fuente)
{
    FuenteImpresoras anterior = std::move(fuente());
    fuente() = std::move(p_fuente);
    return anterior;
}

ListaImpresoras ImpresorasInstaladas()
{
    if (fuente())
        return fuente()();
    return {kovel::printers::names(), kovel::printers::defaultName()};
}

} // namespace gpre

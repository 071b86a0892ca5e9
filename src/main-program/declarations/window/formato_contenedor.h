// The container windows' own number patterns, written with the machine's
// grouping and decimal separators (kovel::regionalSettings()): an amount as
// "###,###,###,##0.00", a count as "###,###,##0" and a share as "##0.000".
#pragma once

#include "platform/currency.h"

#include <cstdint>
#include <string>

namespace formato_contenedor {

std::string strImporteAgrupado(kovel::Currency p_curImporte);
std::string strNumeroAgrupado(std::int64_t p_lngNumero);
std::string strPorcentaje(kovel::Currency p_curPorcentaje);

} // namespace formato_contenedor

// ZEG_IMP: one line of a text listing on the line printer, in the
// fixed-pitch font the listings are laid out for. The grid and list
// listings call it once per line, empty lines included, so that each line
// carries its own weight and size.
#pragma once

#include "common/widgets/line_printer.h"

#include <cstdint>
#include <string>

namespace ZEG_IMP {

// Sets the font "Courier new" at p_lngTamanoFuente points and the weight,
// each setting skipped when the printer refuses it (a size of 0 keeps the
// size in force), then prints the line; the printer feeds a new page by
// itself. Nothing is ever shown: a failing line is lost silently, as the
// printer's own failures are not the listing's to report.
void ImprimirCadena(kovel::LinePrinter& p_Impresora, bool p_booNegrita, const std::string& p_strCadena,
                    std::int32_t& p_lngTamanoFuente);

} // namespace ZEG_IMP

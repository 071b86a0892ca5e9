// ZEG_IMP (see zeg_imp.h).
#include "common/widgets/zeg_imp.h"

#include "platform/error_trap.h"

namespace ZEG_IMP {

void ImprimirCadena(kovel::LinePrinter& p_Impresora, bool p_booNegrita, const std::string& p_strCadena,
                    std::int32_t& p_lngTamanoFuente)
{
    auto trap = kovel::ErrorTrap::silent();
    trap.step("", [&] { p_Impresora.setFont("Courier new", p_lngTamanoFuente); });
    trap.step("", [&] { p_Impresora.setBold(p_booNegrita); });
    trap.step("", [&] { p_Impresora.printLine(p_strCadena); });
}

} // namespace ZEG_IMP

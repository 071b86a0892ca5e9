// The program's start (Principal::Main): read database, box rules, headings,
// then the run.
#include "print-module/core/principal.h"

#include "print-module/core/cls_main.h"

namespace tormik::Principal {

int Main(const std::vector<std::string>& p_colArgumentos)
{
    (void)p_colArgumentos;
    return SalidaSinArranque;
}

} // namespace tormik::Principal

// The process-wide window factories of the filing manager.
#include "filing/ventanas_gestor.h"

namespace gpre {

FabricasVentanas& Ventanas()
{
    static FabricasVentanas fabricas;
    return fabricas;
}

} // namespace gpre

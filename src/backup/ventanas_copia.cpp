// The installed windows of the backup library (see ventanas_copia.h).
#include "backup/ventanas_copia.h"

namespace kovel::backup {

VentanasCopia& Ventanas()
{
    static VentanasCopia ventanas;
    return ventanas;
}

RelojArena::RelojArena()
{
    if (Ventanas().relojArena) Ventanas().relojArena(true);
}

RelojArena::~RelojArena()
{
    if (Ventanas().relojArena) Ventanas().relojArena(false);
}

} // namespace kovel::backup

// The program-wide mid-2010 flag set from one return: every container sets
// it from its own return when it loads, at each of its buttons and at each
// redisplay, so that a container of the other half opened meanwhile never
// decides its screens, its recalculation or its saves.
#pragma once

#include "platform/collection.h"

namespace kovel::periods { class clsControlPeriodo; }

namespace KOVEL_MAIN {

// Sets boo2Semestre2010 from DECLARACION's MODELO, EJERCICIO and PERIODO in
// the collection; True when they cannot be read.
void FijarSemestre(const kovel::CollectionPtr& p_colDatos, kovel::periods::clsControlPeriodo& p_objPeriodos);

} // namespace KOVEL_MAIN

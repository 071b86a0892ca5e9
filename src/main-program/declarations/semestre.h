// The mid-2010 flag of one return: whether it lies after the mid-2010 rate
// change and so takes the newer screens, rules and box table. Every
// container sets the program-wide flag from its own return when it loads,
// at each of its buttons and at each redisplay, so that a container of the
// other half opened meanwhile never decides its screens, its recalculation
// or its saves. A filing run asks each return it presents for its own flag,
// since one paper run may hold returns of both halves of 2010.
#pragma once

#include "platform/collection.h"

namespace kovel::periods { class clsControlPeriodo; }

namespace KOVEL_MAIN {

// The flag of the return in the collection, from DECLARACION's MODELO,
// EJERCICIO and PERIODO; True when they cannot be read.
bool booSegundoSemestre(const kovel::CollectionPtr& p_colDatos, const kovel::periods::clsControlPeriodo& p_objPeriodos);
// The same, with period rules made for the return's own taxpayer (its
// monthly-refund mark and tax situation).
bool booSegundoSemestre(const kovel::CollectionPtr& p_colDatos);

// Sets boo2Semestre2010 from the return in the collection (above).
void FijarSemestre(const kovel::CollectionPtr& p_colDatos, kovel::periods::clsControlPeriodo& p_objPeriodos);

} // namespace KOVEL_MAIN

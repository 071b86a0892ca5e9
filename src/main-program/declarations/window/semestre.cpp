/*
 * Works out the flag for one return inside a silent trap and then stores it in the program's
 * global, whatever happened in the trap.
 */
#include "main-program/declarations/window/semestre.h"

#include "main-program/startup/kovel_main.h"
#include "periods/control_periodo.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"

namespace KOVEL_MAIN {

void FijarSemestre(const kovel::CollectionPtr& p_colDatos, kovel::periods::clsControlPeriodo& p_objPeriodos)
{
    auto trap = kovel::ErrorTrap::silent();
    // A throw in the step leaves this value standing, so a missing collection or an empty or zero
    // year ends in true.
    bool flag = true;
    trap.step("Semestre", [&] {
        if (!p_colDatos) throw kovel::RuntimeError(91, "Object variable not set");
        auto declaracion = p_colDatos->collection("DECLARACION");
        const std::string modelo = declaracion->item("MODELO").toText();
        const auto ejercicio = declaracion->item("EJERCICIO").toLong();
        const std::string periodo = declaracion->item("PERIODO").toText();
        if (!ejercicio) throw kovel::RuntimeError(13, "Type mismatch");
        flag = p_objPeriodos.boo2Semestre2010(modelo, *ejercicio, periodo);
    });
    // Outside the step, so a failed read also replaces the previous return's value.
    boo2Semestre2010 = flag;
}

} // namespace KOVEL_MAIN

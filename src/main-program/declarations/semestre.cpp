/*
 * Asks the period rules for a return's mid-2010 flag, from the model, year and period in its
 * DECLARACION object, and answers True when a read fails. The overload without rules first sets up
 * its own from the taxpayer's data and then calls the other one. FijarSemestre writes the answer
 * to the program-wide boo2Semestre2010, where it stays until another write, so a caller has to set
 * it again for its own return before relying on it.
 */
#include "main-program/declarations/semestre.h"

#include "database/interfaz_almac_dao36.h"
#include "main-program/declarations/declaraciones_interno.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/programa.h"
#include "periods/control_periodo.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"

namespace KOVEL_MAIN {

namespace {

// An object of the return; a run-time error when there is no return.
kovel::CollectionPtr objetoSemestre(const kovel::CollectionPtr& p_colDatos, const char* p_strObjeto)
{
    if (!p_colDatos) throw kovel::RuntimeError(91, "Object variable not set");
    return p_colDatos->collection(p_strObjeto);
}

} // namespace

bool booSegundoSemestre(const kovel::CollectionPtr& p_colDatos, const kovel::periods::clsControlPeriodo& p_objPeriodos)
{
    auto trap = kovel::ErrorTrap::silent();
    bool flag = true;
    trap.step("Semestre", [&] {
        auto declaracion = objetoSemestre(p_colDatos, "DECLARACION");
        const std::string modelo = declaracion->item("MODELO").toText();
        const auto ejercicio = declaracion->item("EJERCICIO").toLong();
        const std::string periodo = declaracion->item("PERIODO").toText();
        // A year that cannot be read has to throw before the dereference below; flag then keeps
        // its starting True.
        if (!ejercicio) throw kovel::RuntimeError(13, "Type mismatch");
        flag = p_objPeriodos.boo2Semestre2010(modelo, *ejercicio, periodo);
    });
    return flag;
}

bool booSegundoSemestre(const kovel::CollectionPtr& p_colDatos)
{
    auto trap = kovel::ErrorTrap::silent();
    kovel::periods::clsControlPeriodo periodos;
    const bool hecho = trap.step("Semestre", [&] {
        if (!objBDLectura) throw kovel::RuntimeError(91, "Object variable not set");
        const std::string rdm = declaraciones_detalle::texto(p_colDatos, "DECLARANTE", "RDM");
        const std::string situacion = declaraciones_detalle::texto(p_colDatos, "DECLARANTE", "SIT_TRIB_RES");
        periodos.Inicializar(programa::kEjercicioVigente, booModelo310Disponible, objBDLectura->Dtb, rdm,
                             situacion == "S");
    });
    // After a failed set-up periodos is not ready, so the short circuit answers True without
    // consulting it.
    return !hecho || booSegundoSemestre(p_colDatos, periodos);
}

void FijarSemestre(const kovel::CollectionPtr& p_colDatos, kovel::periods::clsControlPeriodo& p_objPeriodos)
{
    boo2Semestre2010 = booSegundoSemestre(p_colDatos, p_objPeriodos);
}

} // namespace KOVEL_MAIN

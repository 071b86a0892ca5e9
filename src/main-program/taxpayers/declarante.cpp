// The taxpayer record (see declarante.h).
#include "main-program/taxpayers/declarante.h"

#include "main-program/startup/b_degub.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/programa.h"

#include "database/interfaz_almac_dao36.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/text.h"

#include <functional>
#include "sql/gestor_conex_sql.h"

using namespace KOVEL_MAIN;
using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;

namespace {

// Reading, inserting, updating and deleting all name this one connection.
constexpr const char* kConexion = "DEC_DATOS_PERSONA";

// Generates the one statement of the connection and runs it; false when the
// generator fails, gives another number of statements, or the statement
// fails (the database interface has shown its box unless it is a duplicate).
bool booEjecutarUnaSentencia(kovel::ErrorTrap& trap, const char* titulo, const char* traza,
                             const std::function<bool(const CollectionPtr&)>& generar)
{
    auto sentencias = Collection::create();
    bool bien = false;
    trap.step(titulo, [&] { bien = generar(sentencias); });
    // A generator that returns false raises nothing, so the trap has to be marked by hand. The
    // count check also guarantees that item 1 exists and that no further statement is silently
    // left unrun.
    if (!bien || sentencias->count() != 1) {
        trap.markFailed();
        return false;
    }
    trap.step(titulo, [&] { B_Degub::DepurarTexto("SQL", traza, sentencias->item(1), "C"); });
    bool ejecutada = false;
    trap.step(titulo, [&] {
        ejecutada = objBDEscritura->booEjecutarSQL(sentencias->item(1).toText(), true, false);
    });
    if (!ejecutada) trap.markFailed();
    return ejecutada;
}

} // namespace

// The caller's collection is emptied and refilled in place, so whatever it held is lost.
bool clsDeclarante::booNuevo(const CollectionPtr& p_colDatos)
{
    kovel::ErrorTrap trap;
    trap.step("NUEVO Declarante", [&] {
        p_colDatos->clear();
        objGestorObjetos->booCrearObjeto("DECLARANTE", p_colDatos);
    });
    return trap.ok();
}

// With a blank number the result is just a new record and nothing is read. Otherwise the number is
// trimmed and put in capitals, " 12a " becoming "12A", before it is used as the key.
bool clsDeclarante::booBAS_MEM(const CollectionPtr& p_colDatos, std::string p_strNif)
{
    kovel::ErrorTrap trap;
    const char* titulo = "(declarante) BAS->MEM";
    p_strNif = kovel::text::ucaseTrim(p_strNif);
    auto datos = Collection::create();
    booNuevo(p_colDatos);
    // The connection is given the record under the key DECLARANTE, as in booELIMINAR; booMEM_BAS
    // passes its collection on as it came.
    trap.step(titulo, [&] { datos->add(p_colDatos, "DECLARANTE"); });
    if (!p_strNif.empty() && trap.ok()) {
        // The read below takes no number as an argument, so the number must already be in the
        // record by then.
        trap.step(titulo, [&] { objGestorObjetos->AsignarValor("DECLARANTE", "NIF", Value(p_strNif), p_colDatos); });
        bool leido = false;
        if (trap.ok()) trap.step(titulo, [&] { leido = booRecuperarDatosConexion(kConexion, datos); });
        // Covers both a read that returned false and one skipped because the number could not be
        // assigned.
        if (!leido) trap.markFailed();
    }
    return trap.ok();
}

bool clsDeclarante::booMEM_BAS(const CollectionPtr& p_colDatos, bool p_booAlta, const std::string& p_strIdioma)
{
    kovel::ErrorTrap trap;
    const char* titulo = "(Declarante) MEM->BAS";
    const bool hecho = booEjecutarUnaSentencia(trap, titulo, "SQL para grabar el Declarante", [&](const CollectionPtr& s) {
        return p_booAlta ? objGestorConexSQL->booGenerarINSERT(kConexion, p_colDatos, *objGestorObjetos, s)
                         : objGestorConexSQL->booGenerarUPDATE(kConexion, p_colDatos, *objGestorObjetos, s);
    });
    // The helper leaves a duplicate key without a box, so it is told here in the user's language.
    // The box does not alter the result: the trap is already marked and the function returns
    // false.
    if (!hecho) {
        trap.step(titulo, [&] {
            if (objBDEscritura && objBDEscritura->booClaveDuplicada())
                kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, programa::kTituloPrograma,
                                   strObtenerMensaje("CLS", 4, p_strIdioma));
        });
    }
    return trap.ok();
}

bool clsDeclarante::booELIMINAR(const CollectionPtr& p_colDatos, const std::string&)
{
    kovel::ErrorTrap trap;
    const char* titulo = "(Declarante) ELIMINAR";
    auto datos = Collection::create();
    // Leaves before any statement is generated when the record could not be wrapped, so nothing is
    // deleted.
    if (!trap.step(titulo, [&] { datos->add(p_colDatos, "DECLARANTE"); })) return false;
    // The returned value can be dropped because the helper marks the trap on each path that
    // returns false, and trap.ok() below reports it.
    booEjecutarUnaSentencia(trap, titulo, "SQL para borrar el Declarante", [&](const CollectionPtr& s) {
        return objGestorConexSQL->booGenerarDELETE(kConexion, datos, *objGestorObjetos, s);
    });
    return trap.ok();
}

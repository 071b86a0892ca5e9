// The tax-number change (see cambio_nif.h). Numbers are bound values.
#include "main-program/taxpayers/cambio_nif.h"

#include "main-program/startup/kovel_main.h"

#include "database/interfaz_almac_dao36.h"
#include "platform/database.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/recordset.h"

#include <vector>

using kovel::Value;
namespace db = kovel::db;

namespace cambio_nif {

bool booNifOcupado(const std::string& p_strNifAnterior, const std::string& p_strNifNuevo, bool& p_booOcupado)
{
    // Set before anything can fail: when the step ends early the assignment below is skipped and
    // the answer stays "taken".
    p_booOcupado = true;
    kovel::ErrorTrap trap;
    trap.step("Existe Nif", [&] {
        auto base = KOVEL_MAIN::objBDEscritura->Dtb;
        // Two counts are added, so either one alone makes the number taken: no taxpayer but one
        // listed entity gives 0 + 1 = 1. The NULL test is needed because NULL <> 'X' is not true
        // in SQL and would drop such rows from the count.
        const char* sql =
            "SELECT (SELECT COUNT(*) FROM PERSONAS WHERE NIF = ?1)"
            " + (SELECT COUNT(*) FROM DEC_353_ENTIDADES WHERE DEC_NIF = ?2 AND NIF = ?1"
            " AND (DOMINANTE IS NULL OR DOMINANTE <> 'X'))";
        db::DbError err;
        auto filas = base->openRecordset(sql, db::RecordsetType::ForwardOnly, err,
                                         std::vector<Value>{Value(p_strNifNuevo), Value(p_strNifAnterior)});
        if (!filas) db::raise(err);
        // No row, or a value that does not read as a number, also counts as taken.
        p_booOcupado = filas->eof() || filas->field(0).toLong().value_or(1) != 0;
    });
    return trap.ok();
}

bool booCambiarNif(const std::string& p_strNifAnterior, const std::string& p_strNifNuevo)
{
    kovel::ErrorTrap trap;
    const char* titulo = "Update NIf";
    trap.step(titulo, [&] {
        auto base = KOVEL_MAIN::objBDEscritura->Dtb;
        db::DbError err;
        db::Transaction transaccion(base, err);
        if (!transaccion.active()) db::raise(err);
        // The order matters. The last statement copies DEC_NIF, so it must follow the first, which
        // moves DEC_NIF on. A dominant row with A in both columns becomes DEC_NIF B with NIF A,
        // then B in both. It has no bound values and goes over every dominant row, not just this
        // taxpayer's.
        const std::vector<std::pair<const char*, std::vector<Value>>> sentencias{
            {"UPDATE PERSONAS SET NIF = ?1 WHERE NIF = ?2", {Value(p_strNifNuevo), Value(p_strNifAnterior)}},
            {"UPDATE PERSONAS SET NIF_DOM = ?1 WHERE NIF_DOM = ?2", {Value(p_strNifNuevo), Value(p_strNifAnterior)}},
            {"UPDATE DEC_353_ENTIDADES SET NIF=DEC_NIF WHERE DOMINANTE='X'", {}}};
        for (const auto& [sql, valores] : sentencias) {
            if (!base->execute(sql, err, valores)) {
                // The database interface's own box for a failed statement.
                kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK,
                                   "Error de grabación en Base de Datos ", err.description + "\n\n" + sql);
                // Showing a box does not fail the trap by itself; without this mark the function
                // would return true after a rollback.
                trap.markFailed();
                return;   // the guard rolls everything back
            }
        }
        if (!transaccion.commit(err)) db::raise(err);
    });
    return trap.ok();
}

} // namespace cambio_nif

// The model-310 heading data check, one copy for the main program and the
// print module.
#include "periods/actualizador.h"

#include "common/zeg_bas.h"
#include "periods/exercise.h"
#include "platform/database.h"
#include "platform/error_trap.h"

namespace Actualizador {

// The open and the query run as separate steps of one trap: a failed open leaves base empty and
// skips the query, and the result stays false until a positive count is read.
bool booComprobarModelo310(const std::string& strRutaBD)
{
    kovel::ErrorTrap trap;
    const char* titulo = "booComprobarModelo310";
    bool respuesta = false;
    std::shared_ptr<kovel::db::Database> base;
    trap.step(titulo, [&] {
        kovel::db::DbError err;
        base = kovel::db::Database::open(strRutaBD, false, true, err);
        if (!base) kovel::db::raise(err);
    });
    if (base) {
        trap.step(titulo, [&] {
            auto filas = ZEG_BAS::colConsultaDAO(base,
                                                 "SELECT COUNT(*) FROM EPIG_310 WHERE EJERCICIO = '" +
                                                     std::to_string(kovel::periods::kEjercicioVigente) + "'",
                                                 0, "", true, false, false);
            if (filas && filas->count() > 0) {
                // COUNT(*) yields one row with one column, both read from position 1; a field of
                // "3" gives true and "0" gives false.
                auto fila = filas->collection(1);
                if (fila->count() > 0) respuesta = kovel::leadingNumber(fila->item(1).toText()) > 0;
            }
        });
        // Stands outside the query's step, so the file is closed even when the query failed.
        base->close();
    }
    return respuesta;
}

} // namespace Actualizador

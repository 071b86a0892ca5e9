// The code lists of the read database and the copy of the heading tables
// into the work database.
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/listas.h"

#include "database/interfaz_almac_dao36.h"
#include "platform/error_trap.h"
#include "platform/recordset.h"

namespace KOVEL_MAIN {

namespace {

// The alias under which the work connection sees the read database.
constexpr const char* kAliasLectura = "BDL";

// Whether the work database's table holds the same rows as the read
// database's (both ways, as sets, and as many); false when that cannot be
// told.
bool booTablasIguales(const std::string& tabla)
{
    const std::string propia = tabla, ajena = std::string(kAliasLectura) + "." + tabla;
    const std::string sql = "SELECT (SELECT COUNT(*) FROM " + propia + ") = (SELECT COUNT(*) FROM " + ajena +
                            ") AND NOT EXISTS (SELECT * FROM " + propia + " EXCEPT SELECT * FROM " + ajena +
                            ") AND NOT EXISTS (SELECT * FROM " + ajena + " EXCEPT SELECT * FROM " + propia + ")";
    bool iguales = false;
    auto trap = kovel::ErrorTrap::silent();
    trap.step("booTablasIguales", [&] {
        kovel::db::DbError err;
        auto filas = objBDEscritura->Dtb->openRecordset(sql, kovel::db::RecordsetType::ForwardOnly, err);
        iguales = filas && !filas->eof() && filas->field(0).toLong().value_or(0) != 0;
    });
    return iguales;
}

} // namespace

bool booCargarListas(clsInterfazAlmacDAO36& p_BDL, const kovel::CollectionPtr& p_colListas)
{
    for (const auto& l : kListas) {
        bool respuesta = true;
        // A run-time error of one list is let pass (that list may then be
        // missing or partial); a list that answers False stops the loading.
        auto trap = kovel::ErrorTrap::silent();
        trap.step("booCargarListas", [&] {
            respuesta = p_BDL
                            .booAgregarLista(l.nombre, l.codigo, l.codigoNumerico, l.desCas, l.desEus, l.orden,
                                             l.tabla, p_colListas, false)
                            .toBool()
                            .value_or(false);
        });
        if (trap.ok() && !respuesta) return false;
    }
    return true;
}

bool booCargarListas()
{
    return booCargarListas(*objBDLectura, colListas);
}

void ActualizarTablasBDL_BDE()
{
    const char* titulo = "Actualizar Tablas BDL a BDE";
    kovel::ErrorTrap trap;
    // The read database is attached to the work connection read-only, by its
    // path as a bound value, so no path ever becomes part of a statement.
    bool adjunta = trap.step(titulo, [&] {
        kovel::db::DbError err;
        if (!objBDEscritura->Dtb->attachReadOnly(objBDLectura->Dtb->path(), kAliasLectura, err))
            kovel::db::raise(err);
    });
    for (const char* tabla : {"EPIG_391", "EPIG_310"}) {
        // A table that already holds exactly the read database's rows is
        // left alone: the usual start then writes nothing.
        if (adjunta && booTablasIguales(tabla)) continue;
        trap.step(titulo, [&] { objBDEscritura->booEjecutarSQL(std::string("DELETE FROM ") + tabla, true, false); });
        trap.step(titulo, [&] {
            objBDEscritura->booEjecutarSQL(std::string("INSERT INTO ") + tabla + " SELECT * FROM " + kAliasLectura +
                                               "." + tabla,
                                           true, false);
        });
    }
    if (adjunta) {
        trap.step(titulo, [&] {
            kovel::db::DbError err;
            if (!objBDEscritura->Dtb->detach(kAliasLectura, err)) kovel::db::raise(err);
        });
    }
}

} // namespace KOVEL_MAIN

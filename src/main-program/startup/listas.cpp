// The code lists of the read database and the copy of the heading tables
// into the work database.
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/listas.h"

#include "database/interfaz_almac_dao36.h"
#include "platform/error_trap.h"
#include "platform/recordset.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace KOVEL_MAIN {

namespace {

// The alias under which the work connection sees the read database.
constexpr const char* kAliasLectura = "BDL";

// A table's rows as read through one connection, sorted, with its columns'
// names and declared types (which decide how each value is read); nothing
// when it cannot be read.
struct Contenido {
    std::vector<std::pair<std::string, std::string>> columnas;
    std::vector<std::vector<kovel::Value>> filas;
};

std::optional<Contenido> contenido(kovel::db::Database& base, const std::string& tabla)
{
    kovel::db::DbError err;
    auto rs = base.openRecordset("SELECT * FROM " + tabla, kovel::db::RecordsetType::ForwardOnly, err);
    if (!rs) return std::nullopt;
    Contenido c;
    for (int i = 0; i < rs->fieldCount(); ++i) c.columnas.emplace_back(rs->fieldName(i), rs->fieldType(i));
    for (; !rs->eof(); rs->moveNext()) {
        auto& fila = c.filas.emplace_back();
        for (int i = 0; i < rs->fieldCount(); ++i) {
            kovel::Value v;
            if (!rs->tryField(i, v, err)) return std::nullopt;
            fila.push_back(std::move(v));
        }
    }
    // Values of one column have one kind, so the order of their texts is
    // an order of the rows; equal rows sort next to each other.
    std::sort(c.filas.begin(), c.filas.end(), [](const auto& a, const auto& b) {
        for (std::size_t i = 0; i < a.size(); ++i) {
            const int orden = a[i].toText().compare(b[i].toText());
            if (orden != 0) return orden < 0;
            if (a[i].type() != b[i].type()) return a[i].type() < b[i].type();
        }
        return false;
    });
    return c;
}

// Whether the work database's table holds exactly the read database's rows
// (the same columns, and the same rows as many times each), read through
// the two open connections; false when that cannot be told. Only a table
// that differs needs the read database attached to copy it.
bool booTablasIguales(const std::string& tabla)
{
    bool iguales = false;
    auto trap = kovel::ErrorTrap::silent();
    trap.step("booTablasIguales", [&] {
        const auto propia = contenido(*objBDEscritura->Dtb, tabla);
        const auto ajena = contenido(*objBDLectura->Dtb, tabla);
        iguales = propia && ajena && propia->columnas == ajena->columnas && propia->filas == ajena->filas;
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
                                             l.tabla, p_colListas, l.ordenada)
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
    // A table that already holds exactly the read database's rows is left
    // alone: the usual start then writes nothing, and attaches nothing.
    std::vector<const char*> distintas;
    for (const char* tabla : {"EPIG_391", "EPIG_310"})
        if (!booTablasIguales(tabla)) distintas.push_back(tabla);
    if (distintas.empty()) return;
    kovel::ErrorTrap trap;
    // The read database is attached to the work connection read-only, by its
    // path as a bound value, so no path ever becomes part of a statement.
    bool adjunta = trap.step(titulo, [&] {
        kovel::db::DbError err;
        if (!objBDEscritura->Dtb->attachReadOnly(objBDLectura->Dtb->path(), kAliasLectura, err))
            kovel::db::raise(err);
    });
    for (const char* tabla : distintas) {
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

// The code lists of the read database and the copy of the heading tables
// into the work database.
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/listas.h"
#include "main-program/startup/programa.h"

#include "database/interfaz_almac_dao36.h"
#include "database/sql_literal.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/recordset.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include <sys/stat.h>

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

// The columns of the work database's table, in its order, as a list for a
// statement ("[A],[B]"): what the copy and the comparison name, so that a
// table whose columns stand in another order is still copied column by
// column. Throws when they cannot be read or written.
std::string columnasDe(const std::string& tabla)
{
    kovel::db::DbError err;
    std::vector<kovel::db::FieldDef> campos;
    if (!objBDEscritura->Dtb->tableFields(tabla, campos, err)) kovel::db::raise(err);
    std::string lista;
    for (const auto& c : campos) {
        const auto nombre = kovel::sqltext::bracketedName(c.name);
        if (!nombre)
            throw kovel::RuntimeError(kovel::err::InvalidArgument, "Nombre de campo no válido: '" + c.name + "'");
        lista += (lista.empty() ? "" : ",") + *nombre;
    }
    return lista;
}

std::optional<Contenido> contenido(kovel::db::Database& base, const std::string& tabla, const std::string& columnas)
{
    kovel::db::DbError err;
    auto rs = base.openRecordset("SELECT " + columnas + " FROM " + tabla, kovel::db::RecordsetType::ForwardOnly, err);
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
// (the same rows as many times each in the work table's columns, each read
// by its name), read through the two open connections; false when that
// cannot be told. Only a table that differs needs the read database
// attached to copy it.
bool booTablasIguales(const std::string& tabla)
{
    bool iguales = false;
    auto trap = kovel::ErrorTrap::silent();
    trap.step("booTablasIguales", [&] {
        const std::string columnas = columnasDe(tabla);
        const auto propia = contenido(*objBDEscritura->Dtb, tabla, columnas);
        const auto ajena = contenido(*objBDLectura->Dtb, tabla, columnas);
        iguales = propia && ajena && propia->columnas == ajena->columnas && propia->filas == ajena->filas;
    });
    return iguales;
}

// The first column of the work database's table that the read database's
// table lacks (names matched as the engine matches them); empty when it
// has them all, or when either cannot be read (the copy then says why).
std::string columnaSinOrigen(const std::string& tabla)
{
    kovel::db::DbError err;
    std::vector<kovel::db::FieldDef> propias, leidas;
    if (!objBDEscritura->Dtb->tableFields(tabla, propias, err) || !objBDLectura->Dtb->tableFields(tabla, leidas, err))
        return {};
    std::set<std::string> nombres;
    for (const auto& c : leidas) nombres.insert(kovel::text::lowerAscii(c.name));
    for (const auto& c : propias)
        if (!nombres.count(kovel::text::lowerAscii(c.name))) return c.name;
    return {};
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

bool booBDEscrituraAbierta()
{
    if (!objBDEscritura) return false;
    if (objBDEscritura->Dtb && objBDEscritura->Dtb->isOpen()) return true;
    return objBDEscritura->booConectar(programa::strRuta(strCarpetaTrabajo, programa::kBDEscritura), false, false);
}

bool booBDEscrituraEnSuSitio()
{
    struct stat st {};
    return ::stat(programa::strRuta(strCarpetaTrabajo, programa::kBDEscritura).c_str(), &st) == 0;
}

void ActualizarTablasBDL_BDE()
{
    const char* titulo = "Actualizar Tablas BDL a BDE";
    // Without a work database open (its reconnection after a backup or a
    // restore failed, and its own box said so) there is nothing to update.
    if (!objBDEscritura || !objBDEscritura->Dtb || !objBDEscritura->Dtb->isOpen()) return;
    // A table that already holds exactly the read database's rows is left
    // alone: the usual start then writes nothing, and attaches nothing.
    std::vector<const char*> distintas;
    for (const char* tabla : {"EPIG_391", "EPIG_310"})
        if (!booTablasIguales(tabla)) distintas.push_back(tabla);
    kovel::ErrorTrap trap;
    // A work table with a column the read table lacks (left by an earlier
    // program or by hand) cannot be filled from it: it is left as it was,
    // and the user told which column, without a statement being run.
    for (auto it = distintas.begin(); it != distintas.end();) {
        const std::string columna = columnaSinOrigen(*it);
        if (columna.empty()) {
            ++it;
            continue;
        }
        kovel::showInformation(titulo, "La tabla '" + std::string(*it) + "' de la base de datos de trabajo tiene la "
                                       "columna " + kovel::text::quotedWithCodePoints(columna) +
                                           ", que no tiene la base de datos de lectura: se deja como estaba.");
        it = distintas.erase(it);
    }
    if (distintas.empty()) return;
    // The read database is attached to the work connection read-only, by its
    // path as a bound value, so no path ever becomes part of a statement.
    bool adjunta = trap.step(titulo, [&] {
        kovel::db::DbError err;
        if (!objBDEscritura->Dtb->attachReadOnly(objBDLectura->Dtb->path(), kAliasLectura, err))
            kovel::db::raise(err);
    });
    // Each table in one text, which runs whole or not at all: the copy
    // names the work table's columns, each filled from the read table's
    // column of that name; a copy that fails (a work table of another
    // design) leaves the table as it was, told in one box. Both copies
    // last in one commit (one set of flushes), each text still whole or
    // not at all within it.
    const bool enUna = adjunta && trap.step(titulo, [&] {
        kovel::db::DbError err;
        if (!objBDEscritura->Dtb->beginTrans(err)) kovel::db::raise(err);
    });
    for (const char* tabla : distintas) {
        trap.step(titulo, [&] {
            const std::string columnas = columnasDe(tabla);
            objBDEscritura->booEjecutarSQL(std::string("DELETE FROM ") + tabla + ";\r\nINSERT INTO " + tabla + " (" +
                                               columnas + ") SELECT " + columnas + " FROM " + kAliasLectura + "." +
                                               tabla,
                                           true, false);
        });
    }
    if (enUna) {
        trap.step(titulo, [&] {
            kovel::db::DbError err;
            if (objBDEscritura->Dtb->commitTrans(err)) return;
            kovel::db::DbError sinUso;
            objBDEscritura->Dtb->rollback(sinUso);
            kovel::db::raise(err);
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

// Table copy between an attached database and the main one (see copia_tablas.h).
#include "backup/copia_tablas.h"

#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <set>
#include <vector>

namespace kovel::backup {

namespace {

std::string corchetes(const std::string& nombre)
{
    if (nombre.find_first_of("[]") != std::string::npos) throw RuntimeError(3075, "Nombre no válido: " + nombre);
    return "[" + nombre + "]";
}

} // namespace

void CopiarTablaPorNombre(db::Database& p_base, const std::string& p_strAlias, const std::string& p_strTabla,
                          const std::string& p_strFiltro)
{
    db::DbError err;
    std::vector<db::FieldDef> destino;
    if (!p_base.tableFields(p_strTabla, destino, err)) db::raise(err);
    // Names matched as the engine matches them, so that every name let
    // through is one the engine finds in the table.
    std::set<std::string> nombresDestino;
    for (const auto& f : destino) nombresDestino.insert(text::lowerAscii(f.name));

    // The origin's columns, read from an empty result of its table.
    auto rst = p_base.openRecordset("SELECT * FROM " + corchetes(p_strAlias) + "." + corchetes(p_strTabla) +
                                        " WHERE 0", db::RecordsetType::ForwardOnly, err);
    if (!rst) db::raise(err);
    std::string columnas;
    for (int i = 0; i < rst->fieldCount(); ++i) {
        const std::string nombre = rst->fieldName(i);
        if (!nombresDestino.count(text::lowerAscii(nombre)))
            throw RuntimeError(3127, "La instrucción INSERT INTO contiene el siguiente nombre de campo desconocido: " +
                                         text::quotedWithCodePoints(nombre) + ".");
        if (!columnas.empty()) columnas += ", ";
        columnas += corchetes(nombre);
    }
    rst.reset();
    if (columnas.empty()) return;
    std::string sql = "INSERT INTO " + corchetes(p_strTabla) + " (" + columnas + ") SELECT " + columnas + " FROM " +
                      corchetes(p_strAlias) + "." + corchetes(p_strTabla);
    if (!p_strFiltro.empty()) sql += " WHERE " + p_strFiltro;
    if (!p_base.execute(sql, err)) db::raise(err);
}

} // namespace kovel::backup

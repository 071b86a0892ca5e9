// What the restore reads from a backup's database (see lectura_copia.h).
#include "backup/lectura_copia.h"

#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <set>
#include <utility>

namespace kovel::backup {

namespace {

// A text column cut to the report's bound; a shorter value (or one of
// another kind) is given as it is stored.
std::string acotado(const std::string& columna)
{
    const std::string n = std::to_string(kMaxTextoResumen);
    return "CASE WHEN length(" + columna + ") > " + n + " THEN substr(" + columna + ", 1, " + n + ") ELSE " +
           columna + " END";
}

std::shared_ptr<db::Database> abrir(const std::string& ruta)
{
    db::DbError err;
    auto base = db::Database::open(ruta, false, true, err);
    if (!base) db::raise(err);
    return base;
}

std::set<std::pair<std::string, std::string>> vistasYDesencadenadores(db::Database& base)
{
    db::DbError err;
    auto rst = base.openRecordset("SELECT name, sql FROM sqlite_master WHERE type IN ('view', 'trigger')",
                                  db::RecordsetType::ForwardOnly, err);
    if (!rst) db::raise(err);
    std::set<std::pair<std::string, std::string>> r;
    for (; !rst->eof(); rst->moveNext()) r.emplace(rst->field(0).toText(), rst->field(1).toText());
    return r;
}

// The names of the tables or views of a database, in the order they were
// made (the engine's own tables and the stored-query catalogue aside).
std::vector<std::string> objetos(db::Database& base, const char* tipo)
{
    db::DbError err;
    auto rst = base.openRecordset(std::string("SELECT name FROM sqlite_master WHERE type = '") + tipo +
                                      "' AND substr(name, 1, 7) <> 'sqlite_' AND name <> 'KOVEL_CONSULTAS' "
                                      "COLLATE NOCASE ORDER BY rowid",
                                  db::RecordsetType::ForwardOnly, err);
    if (!rst) db::raise(err);
    std::vector<std::string> r;
    for (; !rst->eof(); rst->moveNext()) r.push_back(rst->field(0).toText());
    return r;
}

std::set<std::string> mayusculas(const std::vector<std::string>& nombres)
{
    std::set<std::string> r;
    for (const auto& n : nombres) r.insert(text::ucase(n));
    return r;
}

std::vector<std::string> columnas(db::Database& base, const std::string& tabla)
{
    db::DbError err;
    std::vector<db::FieldDef> campos;
    if (!base.tableFields(tabla, campos, err)) db::raise(err);
    std::vector<std::string> r;
    for (const auto& c : campos) r.push_back(c.name);
    return r;
}

} // namespace

std::string strConsultaResumen(const std::string& p_strNombre)
{
    if (text::ucaseTrim(p_strNombre) != "RESUMEN_DECLARANTES") return {};
    // The returns are counted once per tax number and joined, rather than
    // counted again for every taxpayer, so the time stays bounded whatever
    // indexes the backup's tables have.
    return "SELECT " + acotado("P.NIF") + " AS NIF, " + acotado("P.NOMBRE") +
           " AS NOMBRE, COALESCE(C.N, 0) AS DECLARACIONES FROM PERSONAS P LEFT JOIN "
           "(SELECT DEC_NIF, COUNT(*) AS N FROM DECLARACIONES GROUP BY DEC_NIF) C ON C.DEC_NIF = P.NIF "
           "ORDER BY P.NIF LIMIT " +
           std::to_string(kMaxFilasResumen);
}

std::string strConsultaTotalDeclarantes() { return "SELECT COUNT(*) FROM PERSONAS"; }

bool booSoloObjetosPropios(const std::string& p_strBD, const std::string& p_strPropia, std::string& p_strAjeno)
{
    p_strAjeno.clear();
    std::set<std::pair<std::string, std::string>> propios;
    {
        auto propia = abrir(p_strPropia);
        propios = vistasYDesencadenadores(*propia);
        propia->close();
    }
    auto base = abrir(p_strBD);
    const auto suyos = vistasYDesencadenadores(*base);
    base->close();
    for (const auto& o : suyos)
        if (!propios.count(o)) {
            p_strAjeno = o.first;
            return false;
        }
    return true;
}

FaltaEstructura FaltaEstructuraPropia(const std::string& p_strBD, const std::string& p_strPropia)
{
    using Clase = FaltaEstructura::Clase;
    auto propia = abrir(p_strPropia);
    auto base = abrir(p_strBD);
    const auto suyas = mayusculas(objetos(*base, "table"));
    FaltaEstructura falta;
    for (const std::string& tabla : objetos(*propia, "table")) {
        if (!suyas.count(text::ucase(tabla))) {
            falta = {Clase::Tabla, tabla, {}};
            break;
        }
        const auto suyasColumnas = mayusculas(columnas(*base, tabla));
        for (const std::string& columna : columnas(*propia, tabla))
            if (!suyasColumnas.count(text::ucase(columna))) {
                falta = {Clase::Columna, tabla, columna};
                break;
            }
        if (falta.clase != Clase::Ninguna) break;
    }
    if (falta.clase == Clase::Ninguna) {
        const auto suyasVistas = mayusculas(objetos(*base, "view"));
        for (const std::string& vista : objetos(*propia, "view"))
            if (!suyasVistas.count(text::ucase(vista))) {
                falta = {Clase::Vista, vista, {}};
                break;
            }
    }
    base->close();
    propia->close();
    return falta;
}

long lngVersionSinAviso(const std::string& p_strBD)
{
    try {
        db::DbError err;
        auto base = db::Database::open(p_strBD, false, true, err);
        if (!base) return 0;
        auto rst = base->openRecordset("SELECT MAX(NUMERO) FROM T_VERSION", db::RecordsetType::ForwardOnly, err);
        if (!rst || rst->eof()) return 0;
        const auto n = rst->field(0).toLong();
        return n ? *n : 0;
    } catch (...) {
        return 0;
    }
}

} // namespace kovel::backup

// What the restore reads from a backup's database (see lectura_copia.h).
#include "backup/lectura_copia.h"

#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "platform/value.h"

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

// The table of the database `base` (whose tables are `suyas`, in upper
// case) missing, or the first of these columns it lacks.
FaltaEstructura faltaEnTabla(db::Database& base, const std::set<std::string>& suyas, const std::string& tabla,
                             const std::vector<std::string>& necesarias)
{
    using Clase = FaltaEstructura::Clase;
    if (!suyas.count(text::ucase(tabla))) return {Clase::Tabla, tabla, {}};
    const auto suyasColumnas = mayusculas(columnas(base, tabla));
    for (const std::string& columna : necesarias)
        if (!suyasColumnas.count(text::ucase(columna))) return {Clase::Columna, tabla, columna};
    return {};
}

// One key of a table: a primary key or a unique index, and its columns as
// the table spells them.
struct Clave {
    bool principal = false;
    bool parcial = false;
    std::vector<std::string> columnas;

    // What makes two keys the same: their columns, case and order aside.
    std::string firma() const
    {
        std::set<std::string> nombres;
        for (const auto& c : columnas) nombres.insert(text::ucase(c));
        std::string r = parcial ? "P:" : "T:";
        for (const auto& n : nombres) r += n + ",";
        return r;
    }
};

std::vector<Clave> claves(db::Database& base, const std::string& tabla)
{
    db::DbError err;
    std::vector<Clave> r;
    Clave principal{true, false, {}};
    auto rst = base.openRecordset("SELECT name FROM pragma_table_info(?) WHERE pk > 0 ORDER BY pk",
                                  db::RecordsetType::ForwardOnly, err, {Value(tabla)});
    if (!rst) db::raise(err);
    for (; !rst->eof(); rst->moveNext()) principal.columnas.push_back(rst->field(0).toText());
    if (!principal.columnas.empty()) r.push_back(principal);
    // The primary key's own index (origin 'pk') is that same key again.
    rst = base.openRecordset("SELECT I.name, I.partial, C.name FROM pragma_index_list(?) I "
                             "JOIN pragma_index_info(I.name) C WHERE I.\"unique\" = 1 AND I.origin <> 'pk' "
                             "ORDER BY I.seq, C.seqno",
                             db::RecordsetType::ForwardOnly, err, {Value(tabla)});
    if (!rst) db::raise(err);
    std::string indice;
    for (; !rst->eof(); rst->moveNext()) {
        if (rst->field(0).toText() != indice) {
            indice = rst->field(0).toText();
            r.push_back({false, rst->field(1).toLong().value_or(0) != 0, {}});
        }
        r.back().columnas.push_back(rst->field(2).toText());
    }
    return r;
}

std::string unidas(const std::vector<std::string>& nombres)
{
    std::string r;
    for (const auto& n : nombres) r += (r.empty() ? "" : ", ") + n;
    return r;
}

// The tables and columns the contents report's statements read.
const std::vector<std::pair<std::string, std::vector<std::string>>>& columnasResumen()
{
    static const std::vector<std::pair<std::string, std::vector<std::string>>> r = {
        {"PERSONAS", {"NIF", "NOMBRE"}},
        {"DECLARACIONES", {"DEC_NIF"}},
    };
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
        falta = faltaEnTabla(*base, suyas, tabla, columnas(*propia, tabla));
        if (falta.clase != Clase::Ninguna) break;
        std::set<std::string> suyasClaves;
        for (const Clave& c : claves(*base, tabla)) suyasClaves.insert(c.firma());
        for (const Clave& c : claves(*propia, tabla))
            if (!suyasClaves.count(c.firma())) {
                falta = {c.principal ? Clase::Clave : Clase::Indice, tabla, c.principal ? "" : unidas(c.columnas)};
                break;
            }
        if (falta.clase != Clase::Ninguna) break;
    }
    for (const auto& [tipo, clase] : {std::pair{"view", Clase::Vista}, std::pair{"trigger", Clase::Desencadenador}}) {
        if (falta.clase != Clase::Ninguna) break;
        const auto suyos = mayusculas(objetos(*base, tipo));
        for (const std::string& objeto : objetos(*propia, tipo))
            if (!suyos.count(text::ucase(objeto))) {
                falta = {clase, objeto, {}};
                break;
            }
    }
    base->close();
    propia->close();
    return falta;
}

FaltaEstructura FaltaParaResumen(const std::string& p_strBD)
{
    auto base = abrir(p_strBD);
    const auto suyas = mayusculas(objetos(*base, "table"));
    FaltaEstructura falta;
    for (const auto& [tabla, necesarias] : columnasResumen()) {
        falta = faltaEnTabla(*base, suyas, tabla, necesarias);
        if (falta.clase != FaltaEstructura::Clase::Ninguna) break;
    }
    base->close();
    return falta;
}

std::optional<long> lngVersionLegible(const std::string& p_strBD)
{
    auto base = abrir(p_strBD);
    db::DbError err;
    auto rst = base->openRecordset("SELECT MAX(NUMERO) FROM T_VERSION", db::RecordsetType::ForwardOnly, err);
    if (!rst || rst->eof()) return std::nullopt;
    const Value v = rst->field(0);
    const auto n = v.toLong();
    // "4", never "4.5", " 4", "4x" or nothing.
    if (v.isNull() || v.isEmpty() || !n || v.toText() != std::to_string(*n)) return std::nullopt;
    return *n;
}

} // namespace kovel::backup

// What the restore reads from a backup's database (see lectura_copia.h).
#include "backup/lectura_copia.h"

#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "platform/value.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace kovel::backup {

namespace {

// A name or keyword as the engine compares it: ASCII letters case aside,
// every other character as it is.
std::string plegado(std::string_view n) { return text::lowerAscii(n); }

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

std::unique_ptr<db::Recordset> leer(db::Database& base, const std::string& sql, const std::vector<Value>& valores = {})
{
    db::DbError err;
    auto rst = base.openRecordset(sql, db::RecordsetType::ForwardOnly, err, valores);
    if (!rst) db::raise(err);
    return rst;
}

} // namespace

// What a description holds of a table (the parts of DescripcionBD::Datos).
namespace catalogo {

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
        for (const auto& c : columnas) nombres.insert(plegado(c));
        std::string r = parcial ? "P:" : "T:";
        for (const auto& n : nombres) r += n + ",";
        return r;
    }
};

// One foreign key: its columns, the table it refers to and the columns
// there (empty where it refers to that table's primary key), and what the
// engine does on a change or a deletion there.
struct ClaveAjena {
    std::vector<std::string> columnas;
    std::string tabla;
    std::vector<std::string> referidas;
    std::string alActualizar, alBorrar, coincidencia;

    // What makes two foreign keys the same: all of it, names case aside.
    std::string firma() const
    {
        std::string r = plegado(tabla) + "(";
        for (std::size_t i = 0; i < columnas.size(); ++i) r += plegado(columnas[i]) + ">" + plegado(referidas[i]) + ",";
        return r + ")" + plegado(alActualizar) + "/" + plegado(alBorrar) + "/" + plegado(coincidencia);
    }
};

struct Columna {
    std::string nombre;
    db::ColumnDeclaration declaracion;
    std::optional<std::string> defecto;   // the default's text as written; nothing without one

    bool igual(const Columna& o) const
    {
        return plegado(declaracion.type) == plegado(o.declaracion.type) &&
               plegado(declaracion.collation) == plegado(o.declaracion.collation) &&
               declaracion.notNull == o.declaracion.notNull && declaracion.primaryKey == o.declaracion.primaryKey &&
               defecto == o.defecto;
    }
};

// One row of the catalogue: its kind ("table", "index", "view",
// "trigger"), its name, the table it belongs to and its text cut into the
// tokens that make its meaning (see piezasSql).
struct Objeto {
    std::string tipo, nombre, tabla;
    std::vector<std::string> piezas;
    bool tablaPropia = false;   // a table of the engine's own kind ("CREATE TABLE"), not a virtual one
};

struct Tabla {
    std::string nombre;
    std::vector<Columna> columnas;
    std::map<std::string, std::size_t> porNombre;   // the columns by their names' folds
    std::vector<Clave> claves;
    std::vector<ClaveAjena> clavesAjenas;
    std::optional<db::DbError> error;   // its columns could not be read

    const Columna* columna(const std::string& nombreColumna) const
    {
        const auto it = porNombre.find(plegado(nombreColumna));
        return it == porNombre.end() ? nullptr : &columnas[it->second];
    }
    // What a check reads of it: thrown when it could not be read.
    const Tabla& legible() const
    {
        if (error) db::raise(*error);
        return *this;
    }
};

} // namespace catalogo

namespace {

using namespace catalogo;

std::vector<Clave> clavesDe(db::Database& base, const std::string& tabla)
{
    std::vector<Clave> r;
    Clave principal{true, false, {}};
    // The primary key's columns in the key's order.
    auto rst = leer(base, "SELECT name FROM pragma_table_info(?) WHERE pk > 0 ORDER BY pk", {Value(tabla)});
    for (; !rst->eof(); rst->moveNext()) principal.columnas.push_back(rst->field(0).toText());
    if (!principal.columnas.empty()) r.push_back(principal);
    // The primary key's own index (origin 'pk') is that same key again.
    rst = leer(base,
               "SELECT I.name, I.partial, C.name FROM pragma_index_list(?) I "
               "JOIN pragma_index_info(I.name) C WHERE I.\"unique\" = 1 AND I.origin <> 'pk' "
               "ORDER BY I.seq, C.seqno",
               {Value(tabla)});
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

std::vector<ClaveAjena> clavesAjenasDe(db::Database& base, const std::string& tabla)
{
    std::vector<ClaveAjena> r;
    auto rst = leer(base,
                    "SELECT id, \"table\", \"from\", \"to\", on_update, on_delete, \"match\" "
                    "FROM pragma_foreign_key_list(?) ORDER BY id, seq",
                    {Value(tabla)});
    long id = -1;
    for (; !rst->eof(); rst->moveNext()) {
        const long esta = rst->field(0).toLong().value_or(0);
        if (r.empty() || esta != id) {
            id = esta;
            r.push_back({{}, rst->field(1).toText(), {}, rst->field(4).toText(), rst->field(5).toText(),
                         rst->field(6).toText()});
        }
        r.back().columnas.push_back(rst->field(2).toText());
        r.back().referidas.push_back(rst->field(3).isNull() ? "" : rst->field(3).toText());
    }
    return r;
}

Tabla tablaDe(db::Database& base, const std::string& nombre)
{
    Tabla t{nombre, {}, {}, {}, {}, {}};
    try {
        auto rst = leer(base, "SELECT name, dflt_value FROM pragma_table_info(?) ORDER BY cid", {Value(nombre)});
        for (; !rst->eof(); rst->moveNext()) {
            Columna c;
            c.nombre = rst->field(0).toText();
            if (!rst->field(1).isNull()) c.defecto = rst->field(1).toText();
            const auto declaracion = base.columnDeclaration(nombre, c.nombre);
            if (!declaracion) db::raise({3265, db::standardErrorText(3265)});
            c.declaracion = *declaracion;
            t.porNombre.emplace(plegado(c.nombre), t.columnas.size());
            t.columnas.push_back(std::move(c));
        }
        // A table of which the engine tells no columns is one it cannot
        // read: its field list says why.
        if (t.columnas.empty()) {
            db::DbError err;
            std::vector<db::FieldDef> campos;
            if (!base.tableFields(nombre, campos, err)) db::raise(err);
        }
        t.claves = clavesDe(base, nombre);
        t.clavesAjenas = clavesAjenasDe(base, nombre);
    } catch (const RuntimeError& e) {
        t.columnas.clear();
        t.porNombre.clear();
        t.claves.clear();
        t.clavesAjenas.clear();
        t.error = db::DbError{e.number(), e.what()};
    }
    return t;
}

bool palabra(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || static_cast<unsigned char>(c) >= 0x80;
}

// The tokens of a statement's text that make its meaning, so that the same
// design written otherwise compares equal: blanks and comments go; words
// and names (bare, or in brackets, double quotes or back quotes) are taken
// case aside, as the engine takes them; a literal in single quotes is kept
// as written, its case included (a default '-' is not a default 'I'); every
// other sign is a token of its own.
std::vector<std::string> piezasSql(const std::string& sql)
{
    std::vector<std::string> r;
    const std::size_t n = sql.size();
    std::size_t i = 0;
    // From `i`, past the closing `fin` (a doubled one stands for itself).
    const auto citado = [&](char fin) {
        std::string dentro;
        for (++i; i < n; ++i) {
            if (sql[i] == fin) {
                if (fin != ']' && i + 1 < n && sql[i + 1] == fin) {
                    dentro += fin;
                    ++i;
                    continue;
                }
                ++i;
                break;
            }
            dentro += sql[i];
        }
        return dentro;
    };
    while (i < n) {
        const char c = sql[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            while (i < n && sql[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            const auto fin = sql.find("*/", i + 2);
            i = fin == std::string::npos ? n : fin + 2;
        } else if (c == '\'') {
            r.push_back("'" + citado('\'') + "'");
        } else if (c == '"' || c == '`' || c == '[') {
            // A quoted name that could be written bare means what the bare
            // word means; any other keeps its quotes, so that "a b" is not
            // the two words a b, nor "'x'" the literal 'x'.
            const std::string dentro = plegado(citado(c == '[' ? ']' : c));
            const bool desnudo = !dentro.empty() && !std::isdigit(static_cast<unsigned char>(dentro[0])) &&
                                 std::all_of(dentro.begin(), dentro.end(), palabra);
            r.push_back(desnudo ? dentro : "\"" + text::replace(dentro, "\"", "\"\"") + "\"");
        } else if (palabra(c)) {
            const std::size_t desde = i;
            while (i < n && palabra(sql[i])) ++i;
            r.push_back(plegado(sql.substr(desde, i - desde)));
        } else {
            r.emplace_back(1, c);
            ++i;
        }
    }
    return r;
}

// The engine's own tables, under the names and with the very texts the
// engine gives them: their rows are its statistics and counters, and no
// statement of the program reads them.
bool tablaDelMotor(const std::string& nombreTabla, const std::string& sql)
{
    static const std::map<std::string, std::string> propias = {
        {"sqlite_sequence", "CREATE TABLE sqlite_sequence(name,seq)"},
        {"sqlite_stat1", "CREATE TABLE sqlite_stat1(tbl,idx,stat)"},
        {"sqlite_stat2", "CREATE TABLE sqlite_stat2(tbl,idx,sampleno,sample)"},
        {"sqlite_stat3", "CREATE TABLE sqlite_stat3(tbl,idx,neq,nlt,ndlt,sample)"},
        {"sqlite_stat4", "CREATE TABLE sqlite_stat4(tbl,idx,neq,nlt,ndlt,sample)"},
    };
    const auto it = propias.find(nombreTabla);
    return it != propias.end() && it->second == sql;
}

// An index the engine made itself for a UNIQUE or PRIMARY KEY constraint of
// its table's own definition: it carries no text and the engine's name for
// it, and the engine tells it as made for that constraint.
bool indiceDelMotor(db::Database& base, const std::string& nombreIndice, const std::string& tabla)
{
    const std::string prefijo = "sqlite_autoindex_" + tabla + "_";
    if (nombreIndice.size() <= prefijo.size() || nombreIndice.compare(0, prefijo.size(), prefijo) != 0 ||
        !std::all_of(nombreIndice.begin() + static_cast<long>(prefijo.size()), nombreIndice.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return false;
    auto rst = leer(base, "SELECT origin FROM pragma_index_list(?) WHERE name = ?", {Value(tabla), Value(nombreIndice)});
    return !rst->eof() && (rst->field(0).toText() == "u" || rst->field(0).toText() == "pk");
}

// Every row of the catalogue in the order it was made, the engine's own
// objects aside: those alone are known by what they are, never by a name
// that looks like theirs, and every other row is judged as any object is.
std::vector<Objeto> catalogoDe(db::Database& base)
{
    auto rst = leer(base, "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid");
    std::vector<Objeto> r;
    for (; !rst->eof(); rst->moveNext()) {
        const std::string tipo = rst->field(0).toText(), nombreObjeto = rst->field(1).toText();
        const std::string tabla = rst->field(2).toText();
        const bool sinTexto = rst->field(3).isNull();
        const std::string sql = sinTexto ? "" : rst->field(3).toText();
        if (tipo == "table" && !sinTexto && tablaDelMotor(nombreObjeto, sql)) continue;
        if (tipo == "index" && sinTexto && indiceDelMotor(base, nombreObjeto, tabla)) continue;
        Objeto o{tipo, nombreObjeto, tabla, piezasSql(sql)};
        o.tablaPropia = o.tipo == "table" && o.piezas.size() > 1 && o.piezas[0] == "create" && o.piezas[1] == "table";
        r.push_back(std::move(o));
    }
    return r;
}

// The names of the stored queries of the stored-query catalogue, in the
// order they were stored; none when it cannot be read.
std::vector<std::string> consultasGuardadasDe(db::Database& base)
{
    std::vector<std::string> r;
    db::DbError err;
    auto rst = base.openRecordset("SELECT NOMBRE FROM KOVEL_CONSULTAS ORDER BY rowid", db::RecordsetType::ForwardOnly,
                                  err);
    for (; rst && !rst->eof(); rst->moveNext()) r.push_back(rst->field(0).toText());
    return r;
}

std::optional<long> versionDe(db::Database& base)
{
    db::DbError err;
    auto rst = base.openRecordset("SELECT MAX(NUMERO) FROM T_VERSION", db::RecordsetType::ForwardOnly, err);
    if (!rst || rst->eof()) return std::nullopt;
    const Value v = rst->field(0);
    const auto n = v.toLong();
    // "4", never "4.5", " 4", "4x" or nothing; and no design was ever
    // numbered below 1.
    if (v.isNull() || v.isEmpty() || !n || v.toText() != std::to_string(*n) || *n < 1) return std::nullopt;
    return *n;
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

struct DescripcionBD::Datos {
    std::vector<catalogo::Tabla> tablas;   // in the order they were made
    std::map<std::string, std::size_t> porNombre;   // the tables by their names' folds
    std::vector<catalogo::Objeto> catalogo;   // every row of the catalogue, the engine's own aside
    std::optional<long> version;
    std::vector<std::string> consultasGuardadas;   // the stored queries' names

    const catalogo::Objeto* objeto(const std::string& n) const
    {
        for (const auto& o : catalogo)
            if (plegado(o.nombre) == plegado(n)) return &o;
        return nullptr;
    }

    const catalogo::Tabla* tabla(const std::string& n) const
    {
        const auto it = porNombre.find(plegado(n));
        return it == porNombre.end() ? nullptr : &tablas[it->second];
    }
};

DescripcionBD DescripcionBD::leer(const std::string& p_strBD)
{
    auto base = abrir(p_strBD);
    auto datos = std::make_shared<Datos>();
    datos->catalogo = catalogoDe(*base);
    for (const Objeto& o : datos->catalogo) {
        if (o.tipo != "table" || plegado(o.nombre) == plegado("KOVEL_CONSULTAS")) continue;
        datos->porNombre.emplace(plegado(o.nombre), datos->tablas.size());
        // Any table not of the engine's own kind (a virtual table, whose
        // module would run to tell its columns) is described without
        // columns: the program has none of that kind, and no statement
        // touches it.
        datos->tablas.push_back(o.tablaPropia ? tablaDe(*base, o.nombre) : Tabla{o.nombre, {}, {}, {}, {}, {}});
    }
    // Read only from plain tables: a view or a virtual table of that name
    // would run what the file defines.
    if (base->isPlainTable("T_VERSION")) datos->version = versionDe(*base);
    if (base->isPlainTable("KOVEL_CONSULTAS")) datos->consultasGuardadas = consultasGuardadasDe(*base);
    base->close();
    DescripcionBD r;
    r.m_datos = std::move(datos);
    return r;
}

bool booTieneConsulta(const DescripcionBD& p_objBD, const std::string& p_strNombre)
{
    const auto& d = p_objBD.datos();
    const Objeto* o = d.objeto(p_strNombre);
    if (o && o->tipo == "view") return true;
    return std::any_of(d.consultasGuardadas.begin(), d.consultasGuardadas.end(),
                       [&](const std::string& c) { return plegado(c) == plegado(p_strNombre); });
}

namespace {

// The same object, read as the engine reads it: the same kind, the same
// table and the same text.
bool mismoObjeto(const Objeto& una, const Objeto& otra)
{
    return una.tipo == otra.tipo && plegado(una.tabla) == plegado(otra.tabla) && una.piezas == otra.piezas;
}

// What names an object of ours by its kind.
FaltaEstructura nombrado(const Objeto& o)
{
    using Clase = FaltaEstructura::Clase;
    if (o.tipo == "index") return {Clase::IndiceNombrado, o.tabla, o.nombre};
    if (o.tipo == "view") return {Clase::Vista, o.nombre, {}};
    if (o.tipo == "trigger") return {Clase::Desencadenador, o.nombre, {}};
    return {Clase::Tabla, o.nombre, {}};
}

// Ours, defined otherwise in the backup.
FaltaEstructura distinta(const Objeto& nuestro)
{
    FaltaEstructura f = nombrado(nuestro);
    f.distinta = f.clase;
    f.clase = FaltaEstructura::Clase::Distinta;
    return f;
}

// How the backup's object `suyo` differs from the program's design: not
// at all, defined otherwise than ours of its name, or of a name ours lacks.
FaltaEstructura comparado(const Objeto& suyo, const DescripcionBD::Datos& propia)
{
    const Objeto* nuestro = propia.objeto(suyo.nombre);
    if (!nuestro) return {FaltaEstructura::Clase::Ajena, suyo.nombre, {}};
    if (!mismoObjeto(*nuestro, suyo)) return distinta(*nuestro);
    return {};
}

} // namespace

FaltaEstructura EjecutableAjeno(const DescripcionBD& p_objBD, const DescripcionBD& p_objPropia)
{
    for (const Objeto& o : p_objBD.datos().catalogo)
        if (o.tipo == "view" || o.tipo == "trigger" || (o.tipo == "table" && !o.tablaPropia))
            if (const FaltaEstructura f = comparado(o, p_objPropia.datos()); f.clase != FaltaEstructura::Clase::Ninguna)
                return f;
    return {};
}

FaltaEstructura EjecutableAjeno(const std::string& p_strBD, const std::string& p_strPropia)
{
    const auto propia = DescripcionBD::leer(p_strPropia);
    return EjecutableAjeno(DescripcionBD::leer(p_strBD), propia);
}

namespace {

// The table of the backup missing, or the first of these columns it lacks.
FaltaEstructura faltaEnTabla(const DescripcionBD::Datos& suya, const std::string& tabla,
                             const std::vector<std::string>& necesarias)
{
    using Clase = FaltaEstructura::Clase;
    const Tabla* t = suya.tabla(tabla);
    if (!t) return {Clase::Tabla, tabla, {}};
    for (const std::string& columna : necesarias)
        if (!t->legible().columna(columna)) return {Clase::Columna, tabla, columna};
    return {};
}

// What the backup's table `suya` lacks or declares otherwise of ours.
FaltaEstructura faltaEnTabla(const Tabla& propia, const Tabla& suya)
{
    using Clase = FaltaEstructura::Clase;
    std::set<std::string> suyasClaves;
    for (const Clave& c : suya.claves) suyasClaves.insert(c.firma());
    for (const Clave& c : propia.claves)
        if (!suyasClaves.count(c.firma()))
            return {c.principal ? Clase::Clave : Clase::Indice, propia.nombre, c.principal ? "" : unidas(c.columnas)};
    for (const Columna& c : propia.columnas)
        if (!c.igual(*suya.columna(c.nombre))) return {Clase::Definicion, propia.nombre, c.nombre};
    // The same foreign keys, no more: one of the backup's own would refuse
    // or cascade where the program does not expect it.
    const auto primeraDistinta = [](const Tabla& una, const Tabla& otra) -> const ClaveAjena* {
        std::set<std::string> firmas;
        for (const ClaveAjena& c : otra.clavesAjenas) firmas.insert(c.firma());
        for (const ClaveAjena& c : una.clavesAjenas)
            if (!firmas.count(c.firma())) return &c;
        return nullptr;
    };
    const ClaveAjena* distinta = primeraDistinta(propia, suya);
    if (!distinta) distinta = primeraDistinta(suya, propia);
    if (distinta) {
        const Columna* nuestra = propia.columna(distinta->columnas.front());
        return {Clase::Definicion, propia.nombre, nuestra ? nuestra->nombre : distinta->columnas.front()};
    }
    return {};
}

} // namespace

FaltaEstructura FaltaEstructuraPropia(const DescripcionBD& p_objBD, const DescripcionBD& p_objPropia)
{
    using Clase = FaltaEstructura::Clase;
    const auto& suya = p_objBD.datos();
    const auto& propia = p_objPropia.datos();
    for (const Tabla& tabla : propia.tablas) {
        const Tabla& nuestra = tabla.legible();
        std::vector<std::string> necesarias;
        for (const auto& c : nuestra.columnas) necesarias.push_back(c.nombre);
        FaltaEstructura falta = faltaEnTabla(suya, nuestra.nombre, necesarias);
        if (falta.clase == Clase::Ninguna) falta = faltaEnTabla(nuestra, suya.tabla(nuestra.nombre)->legible());
        if (falta.clase != Clase::Ninguna) return falta;
        // Then the whole of it: the order of its columns, its constraints
        // and its computed columns.
        const Objeto* nuestro = propia.objeto(nuestra.nombre);
        const Objeto* suyo = suya.objeto(nuestra.nombre);
        if (nuestro && suyo && !mismoObjeto(*nuestro, *suyo)) return distinta(*nuestro);
    }
    // Every other object of ours (indexes, views, triggers and the stored-
    // query catalogue), as we write it.
    for (const Objeto& nuestro : propia.catalogo) {
        if (nuestro.tipo == "table" && propia.tabla(nuestro.nombre)) continue;
        const Objeto* suyo = suya.objeto(nuestro.nombre);
        if (!suyo) return nombrado(nuestro);
        if (!mismoObjeto(nuestro, *suyo)) return distinta(nuestro);
    }
    // Nothing more: each object of its own would refuse, hold or change
    // rows where the program does not expect it.
    for (const Objeto& suyo : suya.catalogo)
        if (!propia.objeto(suyo.nombre)) return {Clase::Ajena, suyo.nombre, {}};
    // The stored queries are run by name: the program's own are none.
    for (const std::string& c : suya.consultasGuardadas)
        if (std::none_of(propia.consultasGuardadas.begin(), propia.consultasGuardadas.end(),
                         [&](const std::string& n) { return plegado(n) == plegado(c); }))
            return {Clase::Ajena, c, {}};
    return {};
}

FaltaEstructura FaltaEstructuraPropia(const std::string& p_strBD, const std::string& p_strPropia)
{
    const auto propia = DescripcionBD::leer(p_strPropia);
    return FaltaEstructuraPropia(DescripcionBD::leer(p_strBD), propia);
}

FaltaEstructura FaltaParaResumen(const DescripcionBD& p_objBD)
{
    for (const auto& [tabla, necesarias] : columnasResumen()) {
        const FaltaEstructura falta = faltaEnTabla(p_objBD.datos(), tabla, necesarias);
        if (falta.clase != FaltaEstructura::Clase::Ninguna) return falta;
    }
    return {};
}

FaltaEstructura FaltaParaResumen(const std::string& p_strBD) { return FaltaParaResumen(DescripcionBD::leer(p_strBD)); }

std::optional<long> lngVersionLegible(const DescripcionBD& p_objBD) { return p_objBD.datos().version; }

std::optional<long> lngVersionLegible(const std::string& p_strBD)
{
    return lngVersionLegible(DescripcionBD::leer(p_strBD));
}

} // namespace kovel::backup

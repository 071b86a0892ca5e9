// What the restore reads from a backup's database (see lectura_copia.h).
#include "backup/lectura_copia.h"

#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "platform/value.h"

#include <cctype>
#include <map>
#include <set>
#include <tuple>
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
        for (const auto& c : columnas) nombres.insert(text::ucase(c));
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
        std::string r = text::ucase(tabla) + "(";
        for (std::size_t i = 0; i < columnas.size(); ++i)
            r += text::ucase(columnas[i]) + ">" + text::ucase(referidas[i]) + ",";
        return r + ")" + text::ucase(alActualizar) + "/" + text::ucase(alBorrar) + "/" + text::ucase(coincidencia);
    }
};

struct Columna {
    std::string nombre;
    db::ColumnDeclaration declaracion;
    std::optional<std::string> defecto;   // the default's text as written; nothing without one

    bool igual(const Columna& o) const
    {
        return text::ucase(declaracion.type) == text::ucase(o.declaracion.type) &&
               text::ucase(declaracion.collation) == text::ucase(o.declaracion.collation) &&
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
    std::map<std::string, std::size_t> porNombre;   // the columns by name in upper case
    std::vector<Clave> claves;
    std::vector<ClaveAjena> clavesAjenas;
    std::optional<db::DbError> error;   // its columns could not be read

    const Columna* columna(const std::string& nombreColumna) const
    {
        const auto it = porNombre.find(text::ucase(nombreColumna));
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
            t.porNombre.emplace(text::ucase(c.nombre), t.columnas.size());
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

// The names and texts of the tables, views or triggers of a database, in
// the order they were made; of its tables, the engine's own and the
// stored-query catalogue aside. Every view and trigger, whatever its name.
std::vector<std::pair<std::string, std::string>> objetos(db::Database& base, const std::string& tipo)
{
    auto rst = leer(base, "SELECT name, sql FROM sqlite_master WHERE type = '" + tipo + "'" +
                              (tipo == "table" ? " AND substr(name, 1, 7) <> 'sqlite_' AND name <> "
                                                 "'KOVEL_CONSULTAS' COLLATE NOCASE"
                                               : "") +
                              " ORDER BY rowid");
    std::vector<std::pair<std::string, std::string>> r;
    for (; !rst->eof(); rst->moveNext()) r.emplace_back(rst->field(0).toText(), rst->field(1).toText());
    return r;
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
            r.push_back(text::ucase(citado(c == '[' ? ']' : c)));
        } else if (palabra(c)) {
            const std::size_t desde = i;
            while (i < n && palabra(sql[i])) ++i;
            r.push_back(text::ucase(sql.substr(desde, i - desde)));
        } else {
            r.emplace_back(1, c);
            ++i;
        }
    }
    return r;
}

// Every row of the catalogue in the order it was made, the engine's own
// objects aside.
std::vector<Objeto> catalogoDe(db::Database& base)
{
    auto rst = leer(base, "SELECT type, name, tbl_name, sql FROM sqlite_master "
                          "WHERE upper(substr(name, 1, 7)) <> 'SQLITE_' ORDER BY rowid");
    std::vector<Objeto> r;
    for (; !rst->eof(); rst->moveNext()) {
        Objeto o{rst->field(0).toText(), rst->field(1).toText(), rst->field(2).toText(),
                 piezasSql(rst->field(3).isNull() ? "" : rst->field(3).toText())};
        o.tablaPropia = o.tipo == "table" && o.piezas.size() > 1 && o.piezas[0] == "CREATE" && o.piezas[1] == "TABLE";
        r.push_back(std::move(o));
    }
    return r;
}

// A table of the engine's own kind none of whose columns is computed: what
// is read of it runs nothing that its file defines.
bool tablaLlana(db::Database& base, const std::vector<Objeto>& catalogo, const std::string& nombre)
{
    for (const Objeto& o : catalogo)
        if (text::ucase(o.nombre) == text::ucase(nombre))
            return o.tablaPropia &&
                   leer(base, "SELECT COUNT(*) FROM pragma_table_xinfo(?) WHERE hidden <> 0", {Value(o.nombre)})
                           ->field(0)
                           .toLong()
                           .value_or(1) == 0;
    return false;
}

// The first stored query of the stored-query catalogue; nothing when it
// holds none or cannot be read.
std::optional<std::string> consultaGuardadaDe(db::Database& base)
{
    db::DbError err;
    auto rst = base.openRecordset("SELECT NOMBRE FROM KOVEL_CONSULTAS ORDER BY rowid LIMIT 1",
                                  db::RecordsetType::ForwardOnly, err);
    if (!rst || rst->eof()) return std::nullopt;
    return rst->field(0).toText();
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
    std::map<std::string, std::size_t> porNombre;   // the tables by name in upper case
    std::vector<std::pair<std::string, std::string>> vistas, desencadenadores;   // name and text
    std::vector<catalogo::Objeto> catalogo;   // every row of the catalogue, the engine's own aside
    std::optional<long> version;
    std::optional<std::string> consultaGuardada;   // the first stored query, when there is one

    const catalogo::Objeto* objeto(const std::string& nombre) const
    {
        for (const auto& o : catalogo)
            if (text::ucase(o.nombre) == text::ucase(nombre)) return &o;
        return nullptr;
    }

    const catalogo::Tabla* tabla(const std::string& nombre) const
    {
        const auto it = porNombre.find(text::ucase(nombre));
        return it == porNombre.end() ? nullptr : &tablas[it->second];
    }
};

DescripcionBD DescripcionBD::leer(const std::string& p_strBD)
{
    auto base = abrir(p_strBD);
    auto datos = std::make_shared<Datos>();
    for (const auto& [nombre, sql] : objetos(*base, "table")) {
        datos->porNombre.emplace(text::ucase(nombre), datos->tablas.size());
        // The engine writes every table of its own kind as "CREATE TABLE
        // ...". Any other (a virtual table, whose module would run to tell
        // its columns) is described without columns: the program has none
        // of that kind, and no statement touches it.
        datos->tablas.push_back(text::ucase(sql).rfind("CREATE TABLE ", 0) == 0 ? tablaDe(*base, nombre)
                                                                                 : Tabla{nombre, {}, {}, {}, {}, {}});
    }
    datos->vistas = objetos(*base, "view");
    datos->desencadenadores = objetos(*base, "trigger");
    datos->catalogo = catalogoDe(*base);
    // Read only from plain tables: a view or a virtual table of that name
    // would run what the file defines.
    if (tablaLlana(*base, datos->catalogo, "T_VERSION")) datos->version = versionDe(*base);
    if (tablaLlana(*base, datos->catalogo, "KOVEL_CONSULTAS")) datos->consultaGuardada = consultaGuardadaDe(*base);
    base->close();
    DescripcionBD r;
    r.m_datos = std::move(datos);
    return r;
}

bool booSoloObjetosPropios(const DescripcionBD& p_objBD, const DescripcionBD& p_objPropia, std::string& p_strAjeno)
{
    p_strAjeno.clear();
    std::set<std::pair<std::string, std::string>> propios;
    for (const auto* lista : {&p_objPropia.datos().vistas, &p_objPropia.datos().desencadenadores})
        propios.insert(lista->begin(), lista->end());
    // A table of another kind than the engine's own (a virtual table, whose
    // module would run when it is read) is judged as a view is.
    const auto virtuales = [](const DescripcionBD::Datos& d) {
        std::set<std::pair<std::string, std::string>> r;
        for (const auto& o : d.catalogo)
            if (o.tipo == "table" && !o.tablaPropia) {
                std::string piezas;
                for (const auto& p : o.piezas) piezas += p + " ";
                r.emplace(o.nombre, piezas);
            }
        return r;
    };
    const auto virtualesPropias = virtuales(p_objPropia.datos());
    propios.insert(virtualesPropias.begin(), virtualesPropias.end());
    // In the engine's order of names, as the catalogue was read before.
    std::set<std::pair<std::string, std::string>> suyos = virtuales(p_objBD.datos());
    for (const auto* lista : {&p_objBD.datos().vistas, &p_objBD.datos().desencadenadores})
        suyos.insert(lista->begin(), lista->end());
    for (const auto& o : suyos)
        if (!propios.count(o)) {
            p_strAjeno = o.first;
            return false;
        }
    return true;
}

bool booSoloObjetosPropios(const std::string& p_strBD, const std::string& p_strPropia, std::string& p_strAjeno)
{
    const auto propia = DescripcionBD::leer(p_strPropia);
    return booSoloObjetosPropios(DescripcionBD::leer(p_strBD), propia, p_strAjeno);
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
    // What names an object of ours by its kind.
    const auto nombrado = [](const Objeto& o) -> FaltaEstructura {
        if (o.tipo == "index") return {Clase::IndiceNombrado, o.tabla, o.nombre};
        if (o.tipo == "view") return {Clase::Vista, o.nombre, {}};
        if (o.tipo == "trigger") return {Clase::Desencadenador, o.nombre, {}};
        return {Clase::Tabla, o.nombre, {}};
    };
    // The same text, read as the engine reads it, and the same kind and
    // table.
    const auto igual = [](const Objeto& una, const Objeto& otra) {
        return una.tipo == otra.tipo && text::ucase(una.tabla) == text::ucase(otra.tabla) && una.piezas == otra.piezas;
    };
    const auto distinta = [&](const Objeto& o) {
        FaltaEstructura f = nombrado(o);
        f.distinta = f.clase;
        f.clase = Clase::Distinta;
        return f;
    };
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
        if (nuestro && suyo && !igual(*nuestro, *suyo)) return distinta(*nuestro);
    }
    // Every other object of ours (indexes, views, triggers and the stored-
    // query catalogue), as we write it.
    for (const Objeto& nuestro : propia.catalogo) {
        if (nuestro.tipo == "table" && propia.tabla(nuestro.nombre)) continue;
        const Objeto* suyo = suya.objeto(nuestro.nombre);
        if (!suyo) return nombrado(nuestro);
        if (!igual(nuestro, *suyo)) return distinta(nuestro);
    }
    // Nothing more: each object of its own would refuse, hold or change
    // rows where the program does not expect it.
    for (const Objeto& suyo : suya.catalogo)
        if (!propia.objeto(suyo.nombre)) return {Clase::Ajena, suyo.nombre, {}};
    // The stored queries are run by name: the program's own are none.
    if (suya.consultaGuardada && suya.consultaGuardada != propia.consultaGuardada)
        return {Clase::Ajena, *suya.consultaGuardada, {}};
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

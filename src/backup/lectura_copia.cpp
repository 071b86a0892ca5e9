// What the restore reads from a backup's database (see lectura_copia.h).
#include "backup/lectura_copia.h"

#include "platform/database.h"
#include "platform/end_request.h"
#include "platform/recordset.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "platform/value.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <set>
#include <tuple>
#include <unistd.h>
#include <utility>

namespace kovel::backup {

JuicioInterrumpido::JuicioInterrumpido() : RuntimeError(18, "Se ha pedido terminar el programa.") {}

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

// The judgement stops where it is once the program has been asked to end.
void atenderFin()
{
    if (ending::endRequested() != 0) throw JuicioInterrumpido();
}

// The number of rows of the engine's catalogue in the database file at
// `ruta`, counted from the file's pages without the engine (which reads the
// whole catalogue, in a time that grows faster than its size, before it
// runs anything): the catalogue is the table whose tree starts at page 1,
// and its rows are the cells of its leaf pages. Each page is read at most
// once. Nothing when the file is no database of the engine or its
// catalogue's tree is not sound.
std::optional<long long> filasDelCatalogo(const std::string& ruta)
{
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct Cerrar {
        int fd;
        ~Cerrar() { ::close(fd); }
    } cerrar{fd};
    unsigned char cabecera[100];
    if (::pread(fd, cabecera, sizeof cabecera, 0) != static_cast<ssize_t>(sizeof cabecera) ||
        std::string(reinterpret_cast<const char*>(cabecera), 16) != std::string("SQLite format 3\0", 16))
        return std::nullopt;
    const auto dos = [](const unsigned char* b) { return static_cast<unsigned>(b[0]) << 8 | b[1]; };
    const auto cuatro = [&](const unsigned char* b) { return static_cast<std::uint32_t>(dos(b)) << 16 | dos(b + 2); };
    const unsigned tamano = dos(cabecera + 16) == 1 ? 65536u : dos(cabecera + 16);
    if (tamano < 512 || (tamano & (tamano - 1)) != 0) return std::nullopt;
    const off_t bytes = ::lseek(fd, 0, SEEK_END);
    if (bytes < static_cast<off_t>(tamano)) return std::nullopt;
    const std::uint32_t paginas = static_cast<std::uint32_t>(bytes / tamano);
    std::vector<bool> vista(static_cast<std::size_t>(paginas) + 1, false);
    std::vector<std::uint32_t> pendientes{1};
    std::vector<unsigned char> pagina(tamano);
    long long filas = 0;
    for (long leidas = 0; !pendientes.empty(); ++leidas) {
        if (leidas % 1024 == 0) atenderFin();
        const std::uint32_t n = pendientes.back();
        pendientes.pop_back();
        if (n < 1 || n > paginas || vista[n]) return std::nullopt;
        vista[n] = true;
        if (::pread(fd, pagina.data(), tamano, static_cast<off_t>(n - 1) * tamano) != static_cast<ssize_t>(tamano))
            return std::nullopt;
        const unsigned h = n == 1 ? 100 : 0;
        const unsigned celdas = dos(&pagina[h + 3]);
        if (pagina[h] == 0x0D) {
            filas += celdas;
            continue;
        }
        if (pagina[h] != 0x05 || h + 12 + 2 * celdas > tamano) return std::nullopt;
        pendientes.push_back(cuatro(&pagina[h + 8]));
        for (unsigned i = 0; i < celdas; ++i) {
            const unsigned celda = dos(&pagina[h + 12 + 2 * i]);
            if (celda + 4 > tamano) return std::nullopt;
            pendientes.push_back(cuatro(&pagina[celda]));
        }
    }
    return filas;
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
    std::string nombre;   // a computed column is none of them (see Tabla::calculada)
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
    // Its definition computes something of its own when a row is read,
    // written or checked: a table with a computed column, a CHECK rule or a
    // default that is not a constant; an index on an expression or of only
    // some rows. `columnaCalculada`: the first column of a table that
    // computes its value (empty when only a rule does).
    bool calcula = false;
    std::string columnaCalculada;
};

struct Tabla {
    std::string nombre;
    std::vector<Columna> columnas;
    std::map<std::string, std::size_t> porNombre;   // the columns by their names' folds
    std::vector<Clave> claves;
    std::vector<ClaveAjena> clavesAjenas;
    // The first of its columns that computes its value (a computed column,
    // or a default that is not a constant), none when none does.
    std::optional<std::string> calculada;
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

// Whether a column's default, as the engine gives its text, is a constant
// written plainly: NULL, TRUE or FALSE, a number (its sign included), a
// text or a blob, in brackets or not. Anything else is an expression the
// engine computes for every row that lacks the column.
bool defectoConstante(std::string_view d)
{
    const auto recortar = [](std::string_view t) {
        while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
        while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
        return t;
    };
    d = recortar(d);
    while (d.size() >= 2 && d.front() == '(' && d.back() == ')') d = recortar(d.substr(1, d.size() - 2));
    if (d.empty()) return false;
    const std::string p = plegado(d);
    if (p == "null" || p == "true" || p == "false") return true;
    // Between quotes, a doubled quote standing for itself and no other.
    const auto citada = [](std::string_view t, char q) {
        if (t.size() < 2 || t.front() != q || t.back() != q) return false;
        for (std::size_t i = 1; i + 1 < t.size(); ++i)
            if (t[i] == q && t[++i] != q) return false;
        return true;
    };
    if (citada(d, '\'') || citada(d, '"')) return true;
    if ((d[0] == 'x' || d[0] == 'X') && citada(d.substr(1), '\''))
        return d.size() % 2 == 1 &&
               std::all_of(d.begin() + 2, d.end() - 1, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    std::size_t i = d[0] == '+' || d[0] == '-' ? 1 : 0;
    const auto cifras = [&](auto es) {
        const std::size_t desde = i;
        while (i < d.size() && es(static_cast<unsigned char>(d[i]))) ++i;
        return i > desde;
    };
    const auto decimal = [](unsigned char c) { return std::isdigit(c) != 0; };
    if (d.size() > i + 2 && d[i] == '0' && (d[i + 1] == 'x' || d[i + 1] == 'X')) {
        i += 2;
        return cifras([](unsigned char c) { return std::isxdigit(c) != 0; }) && i == d.size();
    }
    bool alguna = cifras(decimal);
    if (i < d.size() && d[i] == '.') {
        ++i;
        alguna = cifras(decimal) || alguna;
    }
    if (!alguna) return false;
    if (i < d.size() && (d[i] == 'e' || d[i] == 'E')) {
        ++i;
        if (i < d.size() && (d[i] == '+' || d[i] == '-')) ++i;
        if (!cifras(decimal)) return false;
    }
    return i == d.size();
}

Tabla tablaDe(db::Database& base, const std::string& nombre)
{
    Tabla t{nombre, {}, {}, {}, {}, {}, {}};
    try {
        auto rst = leer(base, "SELECT name, dflt_value, hidden FROM pragma_table_xinfo(?) ORDER BY cid", {Value(nombre)});
        for (; !rst->eof(); rst->moveNext()) {
            Columna c;
            c.nombre = rst->field(0).toText();
            if (!rst->field(1).isNull()) c.defecto = rst->field(1).toText();
            // A computed column (hidden 2 or 3) is no column of a row: the
            // engine computes it whenever it is read.
            if (rst->field(2).toLong().value_or(0) != 0) {
                if (!t.calculada) t.calculada = c.nombre;
                continue;
            }
            if (c.defecto && !defectoConstante(*c.defecto) && !t.calculada) t.calculada = c.nombre;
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
        t.calculada.reset();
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
// `regla` (when given) is set when a bare word CHECK is in it (a quoted
// one is a name): a rule the engine runs on every row it writes or checks.
std::vector<std::string> piezasSql(const std::string& sql, bool* regla = nullptr)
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
            if (regla && r.back() == "check") *regla = true;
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

// What the engine tells of a table's indexes, by their names (as the engine
// compares them: it names its own after the table as the table's text
// spells it, which the catalogue may spell otherwise): how each was
// made ("c" by a statement, "u" and "pk" by the engine for a UNIQUE or
// PRIMARY KEY constraint of the table's own definition) and whether it
// covers only some rows. Read once per table.
struct IndicesDeTabla {
    struct Indice {
        std::string origen;
        bool parcial = false;
    };
    std::map<std::string, Indice> porNombre;
};

class IndicesLeidos {
public:
    explicit IndicesLeidos(db::Database& base) : m_base(base) {}
    const IndicesDeTabla::Indice* indice(const std::string& tabla, const std::string& nombre)
    {
        auto it = m_tablas.find(plegado(tabla));
        if (it == m_tablas.end()) {
            IndicesDeTabla leidos;
            auto rst = leer(m_base, "SELECT name, origin, partial FROM pragma_index_list(?)", {Value(tabla)});
            for (; !rst->eof(); rst->moveNext())
                leidos.porNombre.emplace(plegado(rst->field(0).toText()),
                                         IndicesDeTabla::Indice{rst->field(1).toText(),
                                                                rst->field(2).toLong().value_or(0) != 0});
            it = m_tablas.emplace(plegado(tabla), std::move(leidos)).first;
        }
        const auto i = it->second.porNombre.find(plegado(nombre));
        return i == it->second.porNombre.end() ? nullptr : &i->second;
    }

private:
    db::Database& m_base;
    std::map<std::string, IndicesDeTabla> m_tablas;
};

// An index the engine made itself for a UNIQUE or PRIMARY KEY constraint of
// its table's own definition: it carries no text and the engine's name for
// it (its prefix and the table's name compared as the engine compares
// names), and the engine tells it as made for that constraint.
bool indiceDelMotor(IndicesLeidos& indices, const std::string& nombreIndice, const std::string& tabla)
{
    const std::string prefijo = plegado("sqlite_autoindex_" + tabla + "_");
    if (nombreIndice.size() <= prefijo.size() || plegado(nombreIndice.substr(0, prefijo.size())) != prefijo ||
        !std::all_of(nombreIndice.begin() + static_cast<long>(prefijo.size()), nombreIndice.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return false;
    const auto* i = indices.indice(tabla, nombreIndice);
    return i && (i->origen == "u" || i->origen == "pk");
}

// Whether an index computes something of its own for each row: it covers
// only some rows, or one of its keys is an expression.
bool indiceCalcula(db::Database& base, IndicesLeidos& indices, const std::string& nombreIndice,
                   const std::string& tabla)
{
    const auto* i = indices.indice(tabla, nombreIndice);
    if (i && i->parcial) return true;
    auto rst = leer(base, "SELECT count(*) FROM pragma_index_xinfo(?) WHERE key = 1 AND cid = -2",
                    {Value(nombreIndice)});
    return !rst->eof() && rst->field(0).toLong().value_or(0) > 0;
}

// Every row of the catalogue in the order it was made, the engine's own
// objects aside: those alone are known by what they are, never by a name
// that looks like theirs, and every other row is judged as any object is.
std::vector<Objeto> catalogoDe(db::Database& base)
{
    auto rst = leer(base, "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid");
    IndicesLeidos indices(base);
    std::vector<Objeto> r;
    for (long fila = 0; !rst->eof(); rst->moveNext(), ++fila) {
        if (fila % 256 == 0) atenderFin();
        const std::string tipo = rst->field(0).toText(), nombreObjeto = rst->field(1).toText();
        const std::string tabla = rst->field(2).toText();
        const bool sinTexto = rst->field(3).isNull();
        const std::string sql = sinTexto ? "" : rst->field(3).toText();
        if (tipo == "table" && !sinTexto && tablaDelMotor(nombreObjeto, sql)) continue;
        if (tipo == "index" && sinTexto && indiceDelMotor(indices, nombreObjeto, tabla)) continue;
        bool regla = false;
        Objeto o{tipo, nombreObjeto, tabla, piezasSql(sql, &regla)};
        o.tablaPropia = o.tipo == "table" && o.piezas.size() > 1 && o.piezas[0] == "create" && o.piezas[1] == "table";
        o.calcula = (o.tablaPropia && regla) || (o.tipo == "index" && indiceCalcula(base, indices, nombreObjeto, tabla));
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
    long long objetos = 0;   // the rows of its catalogue, counted from the file
    bool desmesurada = false;   // more than kMaxObjetosCopia: nothing more was read
    std::vector<catalogo::Tabla> tablas;   // in the order they were made
    std::map<std::string, std::size_t> porNombre;   // the tables by their names' folds
    std::vector<catalogo::Objeto> catalogo;   // every row of the catalogue, the engine's own aside
    // The first object of each name in its kind's own names: triggers have
    // theirs, tables, views and indexes share one (the engine's rule).
    std::map<std::pair<bool, std::string>, std::size_t> porEspacio;
    std::optional<long> version;
    std::vector<std::string> consultasGuardadas;   // the stored queries' names

    static std::pair<bool, std::string> clave(const std::string& tipo, const std::string& n)
    {
        return {tipo == "trigger", plegado(n)};
    }
    // The object of that name among those of the kind `tipo` shares its
    // names with.
    const catalogo::Objeto* objeto(const std::string& tipo, const std::string& n) const
    {
        const auto it = porEspacio.find(clave(tipo, n));
        return it == porEspacio.end() ? nullptr : &catalogo[it->second];
    }
    // The object named as `como` is, among the names of its kind.
    const catalogo::Objeto* objeto(const catalogo::Objeto& como) const { return objeto(como.tipo, como.nombre); }

    const catalogo::Tabla* tabla(const std::string& n) const
    {
        const auto it = porNombre.find(plegado(n));
        return it == porNombre.end() ? nullptr : &tablas[it->second];
    }
};

DescripcionBD DescripcionBD::leer(const std::string& p_strBD)
{
    auto datos = std::make_shared<Datos>();
    DescripcionBD r;
    // Counted before the engine reads any of it: a catalogue far larger
    // than the program's design is refused by its size alone.
    const auto filas = filasDelCatalogo(p_strBD);
    if (!filas) {
        struct stat st {};
        const long numero = ::stat(p_strBD.c_str(), &st) != 0 ? 3024 : 3343;
        db::raise({numero, db::standardErrorText(numero)});
    }
    datos->objetos = *filas;
    if (*filas > kMaxObjetosCopia) {
        datos->desmesurada = true;
        r.m_datos = std::move(datos);
        return r;
    }
    auto base = abrir(p_strBD);
    datos->catalogo = catalogoDe(*base);
    for (std::size_t i = 0; i < datos->catalogo.size(); ++i) {
        Objeto& o = datos->catalogo[i];
        datos->porEspacio.emplace(Datos::clave(o.tipo, o.nombre), i);
        if (o.tipo != "table" || plegado(o.nombre) == plegado("KOVEL_CONSULTAS")) continue;
        if (i % 64 == 0) atenderFin();
        datos->porNombre.emplace(plegado(o.nombre), datos->tablas.size());
        // Any table not of the engine's own kind (a virtual table, whose
        // module would run to tell its columns) is described without
        // columns: the program has none of that kind, and no statement
        // touches it.
        datos->tablas.push_back(o.tablaPropia ? tablaDe(*base, o.nombre) : Tabla{o.nombre, {}, {}, {}, {}, {}, {}});
        if (const auto& calculada = datos->tablas.back().calculada) {
            o.calcula = true;
            o.columnaCalculada = *calculada;
        }
    }
    // Read only from plain tables that compute nothing: a view or a virtual
    // table of that name, or a default of its own, would run what the file
    // defines.
    const auto legible = [&](const char* tabla) {
        const Objeto* o = datos->objeto("table", tabla);
        return (!o || !o->calcula) && base->isPlainTable(tabla);
    };
    if (legible("T_VERSION")) datos->version = versionDe(*base);
    if (legible("KOVEL_CONSULTAS")) datos->consultasGuardadas = consultasGuardadasDe(*base);
    base->close();
    r.m_datos = std::move(datos);
    return r;
}

bool booTieneConsulta(const DescripcionBD& p_objBD, const std::string& p_strNombre)
{
    const auto& d = p_objBD.datos();
    const Objeto* o = d.objeto("view", p_strNombre);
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
    const Objeto* nuestro = propia.objeto(suyo);
    if (!nuestro) return {FaltaEstructura::Clase::Ajena, suyo.nombre, {}};
    if (!mismoObjeto(*nuestro, suyo)) return distinta(*nuestro);
    return {};
}

// How a backup's table or index that computes something of its own differs
// from ours: as comparado() tells it, a column of ours that computes its
// value named as that column.
FaltaEstructura calculoAjeno(const Objeto& suyo, const DescripcionBD::Datos& propia)
{
    FaltaEstructura f = comparado(suyo, propia);
    const Objeto* nuestro = propia.objeto(suyo);
    if (f.clase != FaltaEstructura::Clase::Distinta || nuestro->tipo != "table" || suyo.columnaCalculada.empty())
        return f;
    const Tabla* tabla = propia.tabla(nuestro->nombre);
    const Columna* columna = tabla && !tabla->error ? tabla->columna(suyo.columnaCalculada) : nullptr;
    return columna ? FaltaEstructura{FaltaEstructura::Clase::Definicion, tabla->nombre, columna->nombre} : f;
}

} // namespace

FaltaEstructura Desmesurada(const DescripcionBD& p_objBD)
{
    const auto& d = p_objBD.datos();
    if (!d.desmesurada) return {};
    FaltaEstructura f{FaltaEstructura::Clase::Demasiados, {}, {}};
    f.objetos = d.objetos;
    return f;
}

FaltaEstructura EjecutableAjeno(const DescripcionBD& p_objBD, const DescripcionBD& p_objPropia)
{
    if (FaltaEstructura f = Desmesurada(p_objBD); f.clase != FaltaEstructura::Clase::Ninguna) return f;
    for (const Objeto& o : p_objBD.datos().catalogo) {
        FaltaEstructura f;
        if (o.tipo == "view" || o.tipo == "trigger" || (o.tipo == "table" && !o.tablaPropia))
            f = comparado(o, p_objPropia.datos());
        else if (o.calcula)
            f = calculoAjeno(o, p_objPropia.datos());
        if (f.clase != FaltaEstructura::Clase::Ninguna) return f;
    }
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
    if (FaltaEstructura f = Desmesurada(p_objBD); f.clase != Clase::Ninguna) return f;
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
        const Objeto* nuestro = propia.objeto("table", nuestra.nombre);
        const Objeto* suyo = suya.objeto("table", nuestra.nombre);
        if (nuestro && suyo && !mismoObjeto(*nuestro, *suyo)) return distinta(*nuestro);
    }
    // Every other object of ours (indexes, views, triggers and the stored-
    // query catalogue), as we write it.
    for (const Objeto& nuestro : propia.catalogo) {
        if (nuestro.tipo == "table" && propia.tabla(nuestro.nombre)) continue;
        const Objeto* suyo = suya.objeto(nuestro);
        if (!suyo) return nombrado(nuestro);
        if (!mismoObjeto(nuestro, *suyo)) return distinta(nuestro);
    }
    // Nothing more: each object of its own would refuse, hold or change
    // rows where the program does not expect it; so would a second one
    // under a name of its kind, which the engine would never make.
    for (const Objeto& suyo : suya.catalogo)
        if (!propia.objeto(suyo) || suya.objeto(suyo) != &suyo) return {Clase::Ajena, suyo.nombre, {}};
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

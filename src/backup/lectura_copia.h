// What the restore reads from the database inside a backup file. That file
// comes from outside, so nothing it defines is ever run: the contents report
// reads the backup's tables with our own statement (the same columns and
// rows as the summary view the work database carries), bounded in rows and
// in the length of each text; and a database that carries a view, a
// trigger or a virtual table the program's design does not carry, defined
// as the program defines it, is refused from its catalogue before anything
// of it is read, shown or restored. A backup of the work database's own
// design version goes in whole, so its design must be the program's own (that of the empty work
// database the program ships, not the work database's, which may hold what
// an earlier restore put in): the same objects, each defined the same way,
// and nothing more, or the program could not open it, or keep its rules,
// afterwards.
#pragma once

#include "platform/runtime_error.h"

#include <memory>
#include <optional>
#include <string>

namespace kovel::backup {

// The most taxpayer rows the contents report reads, and the most characters
// it keeps of each text: a real work database stays far below both.
inline constexpr int kMaxFilasResumen = 100000;
inline constexpr int kMaxTextoResumen = 200;

// The most rows a backup's catalogue may hold (its tables, indexes, views
// and triggers, the engine's own among them): the program's design has a
// few dozen, and a catalogue far larger is refused by its size alone,
// before the engine reads it (which takes a time that grows faster than the
// catalogue).
inline constexpr long long kMaxObjetosCopia = 5000;

// Thrown by the reading and the checks below once the program has been
// asked to end (kovel::ending::endRequested): the judgement stops there,
// and nothing of the backup is restored.
class JuicioInterrumpido : public RuntimeError {
public:
    JuicioInterrumpido();
};

// Our own statement for the summary the report asks for by the name of its
// stored query (any case); empty when there is none for that name. For
// "RESUMEN_DECLARANTES": one row per taxpayer with its tax number, name and
// the number of returns stored for it, ordered by tax number, as the view
// of that name.
std::string strConsultaResumen(const std::string& p_strNombre);

// The statement that counts the taxpayers the summary lists (all of them,
// whatever the bound on the rows read).
std::string strConsultaTotalDeclarantes();

// What the checks below read of a database, read once: first the number of
// rows of its catalogue, counted from the file's pages without the engine,
// and nothing more when they are more than kMaxObjetosCopia; then its tables in the
// order they were made, each with its columns (how each is declared and its
// default), its primary key, its unique indexes and its foreign keys; every
// row of its catalogue, its texts cut into the tokens that make their
// meaning, the engine's own objects aside (its counter and statistics
// tables under their own names and with the engine's own texts, and the
// indexes it made for a table's own UNIQUE and PRIMARY KEY constraints:
// known by what they are, never by a name like theirs); its design version;
// and the names of its stored queries. Nothing of it is run: only its
// catalogue is read, and its version table and stored-query catalogue only
// when they are plain tables (db::Database::isPlainTable). Names are
// compared as the engine compares them: ASCII letters case aside, every
// other character as it is (text::lowerAscii). A table whose columns
// cannot be read is kept with the engine's failure, thrown when a check
// needs that table. Objects are matched by their kind and their name, as
// the engine keeps them: triggers have names of their own, tables, views
// and indexes share theirs. Its version table and stored-query catalogue
// are read only when they compute nothing of their own either (see
// EjecutableAjeno). Reading takes a time linear in the catalogue, and
// throws JuicioInterrumpido on a request to end the program.
class DescripcionBD {
public:
    // Throws RuntimeError when the database cannot be opened or its
    // catalogue read.
    static DescripcionBD leer(const std::string& p_strBD);

    struct Datos;
    const Datos& datos() const { return *m_datos; }

private:
    std::shared_ptr<const Datos> m_datos;
};

// Whether the database holds a stored query of that name, answered from
// its description: a view, or a row of its stored-query catalogue when
// that is a plain table. Nothing of the database runs.
bool booTieneConsulta(const DescripcionBD& p_objBD, const std::string& p_strNombre);

// The first difference between the design of the database `p_strBD` and
// that of `p_strPropia` (the program's own). First, its tables in the order
// they were made: one the backup lacks; then, of each, a column it lacks
// (in order), its primary key and unique indexes (a key is the set of its
// columns: the backup's table must have a primary key or unique index on
// the same columns, a partial one only where ours is partial), how each
// column is declared (type and collating sequence case aside, NOT NULL,
// part of the primary key or not, and the default word for word), its
// foreign keys (the same ones, no more: columns and referred table case
// aside, and the same actions), and then the whole of its definition (the
// order of its columns, its constraints, its computed columns: Distinta).
// Then each other object of ours in the order it was made (indexes, views,
// triggers, the stored-query catalogue): missing, or defined otherwise
// (Distinta). Then the first object of the backup that ours lacks, and the
// first stored query it holds where ours holds none (Ajena). Definitions
// are compared as the engine reads them: blanks, comments and the case of
// words and names aside (ASCII letters only, as the engine folds them), a
// quoted name that could not be written bare kept apart from bare words,
// literals as written. The engine's own objects are left aside (see
// DescripcionBD). Names as `p_strPropia` spells them (those of the backup's
// own objects as it spells them), compared as the engine compares them; a
// foreign key is named by its first column.
struct FaltaEstructura {
    enum class Clase {
        Ninguna, Tabla, Columna, Clave, Indice, Vista, Desencadenador, Definicion, IndiceNombrado, Distinta, Ajena,
        Demasiados
    };
    Clase clase = Clase::Ninguna;
    std::string objeto;  // the table, view, trigger or (Ajena) the backup's own object
    // The column (Clase::Columna, Clase::Definicion); the columns of the
    // index, ", " between them (Clase::Indice); the index's name
    // (Clase::IndiceNombrado, `objeto` its table)
    std::string columna;
    // Of Clase::Distinta: the kind of the object defined otherwise (Tabla,
    // IndiceNombrado, Vista or Desencadenador), named as that kind is.
    Clase distinta = Clase::Ninguna;
    // Of Clase::Demasiados: the rows of the backup's catalogue.
    long long objetos = 0;
};

// Clase::Demasiados when the database's catalogue holds more than
// kMaxObjetosCopia rows (nothing else of it was read), Clase::Ninguna
// otherwise. Every check below tells it first.
FaltaEstructura Desmesurada(const DescripcionBD& p_objBD);
FaltaEstructura FaltaEstructuraPropia(const DescripcionBD& p_objBD, const DescripcionBD& p_objPropia);
FaltaEstructura FaltaEstructuraPropia(const std::string& p_strBD, const std::string& p_strPropia);

// The first view, trigger or virtual table of the database `p_strBD` (in
// the order they were made) that would run something the program's design
// `p_strPropia` does not define: one whose name ours has, defined otherwise
// (compared as FaltaEstructuraPropia compares objects: Distinta, named as
// ours is), or one of a name ours lacks (Ajena); Clase::Ninguna when there
// is none. So is a table or an index that computes something of its own
// whenever a row is read, written or checked (the engine's integrity check
// among them): a computed column, a CHECK rule or a default that is not a
// constant; an index on an expression or of only some rows. A column of
// ours that computes its value is named as that column (Definicion). No
// design of the program has any of them. Judged before anything else, for
// a backup of any version, after Desmesurada. The
// forms that take paths read each database's description and throw
// RuntimeError when either cannot be read; so do those below.
FaltaEstructura EjecutableAjeno(const DescripcionBD& p_objBD, const DescripcionBD& p_objPropia);
FaltaEstructura EjecutableAjeno(const std::string& p_strBD, const std::string& p_strPropia);

// The first table or column that the contents report's statements
// (strConsultaResumen, strConsultaTotalDeclarantes) read and the database
// `p_strBD` lacks; Clase::Ninguna when they can be run on it.
FaltaEstructura FaltaParaResumen(const DescripcionBD& p_objBD);
FaltaEstructura FaltaParaResumen(const std::string& p_strBD);

// The design version of a database: the largest NUMERO of T_VERSION, as
// the table transfer reads it to choose between copying the file whole and
// carrying its rows, but without a box. Nothing when it cannot be read: no
// T_VERSION (or no NUMERO in it), one that is not a plain table (a view, a
// virtual table, a table with computed columns: read only from a plain
// table, so that reading it runs nothing), no row, a value that is not a whole
// number written plainly, or a number below 1, which no design of the
// program has had.
std::optional<long> lngVersionLegible(const DescripcionBD& p_objBD);
std::optional<long> lngVersionLegible(const std::string& p_strBD);

} // namespace kovel::backup

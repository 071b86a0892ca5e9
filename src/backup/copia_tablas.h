// Carrying the rows of one table from a database attached to a connection
// into the table of the same name of the connection's own database.
//
// Columns are matched by name, as "INSERT INTO t SELECT * FROM t" of the
// original engine matched them: the origin's columns in any order; an origin
// column that the destination lacks fails (3127), and destination columns
// that the origin lacks keep their defaults. No path or value becomes
// statement text: the origin is an attached alias, names are bracketed.
#pragma once

#include <string>

namespace kovel::db {
class Database;
}

namespace kovel::backup {

// Appends every row of `alias`.`p_strTabla` (optionally filtered by
// `p_strFiltro`, an SQL condition without WHERE written by the program)
// to `p_strTabla` of `p_base`. Throws RuntimeError on any failure.
void CopiarTablaPorNombre(kovel::db::Database& p_base, const std::string& p_strAlias, const std::string& p_strTabla,
                          const std::string& p_strFiltro = std::string());

} // namespace kovel::backup

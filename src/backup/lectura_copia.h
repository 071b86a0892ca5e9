// What the restore reads from the database inside a backup file. That file
// comes from outside, so nothing it defines is ever run: the contents report
// reads the backup's tables with our own statement (the same columns and
// rows as the summary view the work database carries), bounded in rows and
// in the length of each text; and a database that carries a view or a
// trigger the work database does not carry word for word is refused before
// anything of it is shown or restored.
#pragma once

#include <string>

namespace kovel::backup {

// The most taxpayer rows the contents report reads, and the most characters
// it keeps of each text: a real work database stays far below both.
inline constexpr int kMaxFilasResumen = 100000;
inline constexpr int kMaxTextoResumen = 200;

// Our own statement for the summary the report asks for by the name of its
// stored query (any case); empty when there is none for that name. For
// "RESUMEN_DECLARANTES": one row per taxpayer with its tax number, name and
// the number of returns stored for it, ordered by tax number, as the view
// of that name.
std::string strConsultaResumen(const std::string& p_strNombre);

// The statement that counts the taxpayers the summary lists (all of them,
// whatever the bound on the rows read).
std::string strConsultaTotalDeclarantes();

// False, with `p_strAjeno` naming it, when the database `p_strBD` carries a
// view or a trigger that the database `p_strPropia` does not carry with the
// same name and the very same text; true otherwise. Throws RuntimeError when
// either cannot be read.
bool booSoloObjetosPropios(const std::string& p_strBD, const std::string& p_strPropia, std::string& p_strAjeno);

} // namespace kovel::backup

// ZEG_BAS: helpers over a database that the caller has opened: a query whose
// rows come back as a keyed collection of rows, one action statement run
// with its failure shown, a test whether a table exists, and the two fixed
// dialogs of the search for the previous year's installation. The database
// always belongs to the caller; nothing here opens or closes one or keeps
// any state.
//
// A query row collection holds one row per record, in the order the
// recordset delivers them. A row is a keyed collection with one entry per
// field, in field order, keyed by the field name trimmed and in upper case:
// either the value as text (plain rows: the empty text for Null, otherwise
// the platform's standard text of the value, untrimmed) or a collection of
// the field name under "NOMBRE" and that text under "VALOR" (name-value
// rows). With key fields named (names separated by ","), each row is added
// under their values, trimmed, in upper case and joined by "_".
//
// The query pair comes in two forms: the one the component libraries use
// reads only from a recordset it opens itself; the main program's form may
// also be handed an open recordset to read from.
#pragma once

#include "platform/collection.h"
#include "platform/database.h"
#include "platform/recordset.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZEG_BAS {

// The rows of a query in a new collection, or nullptr when anything failed
// (a box titled "Consulta Base Datos" has then told why; a failure of its own
// steps is shown under "colConsultaDAO"). A query without rows gives an
// empty collection. p_lngMaximo <= 0 reads every row. p_booSinEfecto is
// accepted and ignored (callers pass true). p_booSnapshotCompleto opens a
// movable snapshot instead of a forward-only one.
kovel::CollectionPtr colConsultaDAO(const std::shared_ptr<kovel::db::Database>& p_Dtb,
                                    const std::string& p_strSQL, std::int32_t p_lngMaximo,
                                    const std::string& p_strCamposClave, bool p_booSinEfecto,
                                    bool p_booNombreValor, bool p_booSnapshotCompleto);

// Empties p_col and fills it with the rows of the query; true when the whole
// query was read. On a failure a box titled "Consulta Base Datos" shows its
// description, the reading stops, and the rows added before stay in p_col.
bool booConsultaBaseDatos(const std::shared_ptr<kovel::db::Database>& p_Dtb, const kovel::CollectionPtr& p_col,
                          const std::string& p_strSQL, std::int32_t p_lngMaximo,
                          const std::string& p_strCamposClave, bool p_booNombreValor,
                          bool p_booSnapshotCompleto);
// The main program's form: when p_Rst is given, the rows are read from it,
// starting at its current record, and it stays open at the record where the
// reading stopped; otherwise as above.
bool booConsultaBaseDatos(const std::shared_ptr<kovel::db::Database>& p_Dtb, const kovel::CollectionPtr& p_col,
                          const std::string& p_strSQL, std::int32_t p_lngMaximo,
                          const std::string& p_strCamposClave, bool p_booNombreValor,
                          bool p_booSnapshotCompleto, kovel::db::Recordset* p_Rst);

// Runs one action statement; the engine undoes a statement that fails part
// way. A failure is shown in a box titled "booBAS_Ejecutar" with the failure's
// description, an empty line, and "SQL=" followed by the statement.
bool booBAS_Ejecutar(const std::shared_ptr<kovel::db::Database>& p_Dtb, const std::string& p_strSQL);
// The same for one statement run many times with other values: p_strSQL
// with a ? for each of p_valores, prepared into p_sql on its first run and
// kept there for the next ones. The box is the one above, its statement with
// the values written in, as the text of that one statement reads.
bool booBAS_Ejecutar(const std::shared_ptr<kovel::db::Database>& p_Dtb,
                     std::unique_ptr<kovel::db::PreparedStatement>& p_sql, const std::string& p_strSQL,
                     const std::vector<kovel::Value>& p_valores);

// True when the database holds a table of that name (a stored query is not
// a table). Silent: any failure gives false.
bool booExisteTabla(const std::shared_ptr<kovel::db::Database>& p_Dtb, const std::string& p_strTabla);

// Asks whether to look for the previous year's data although its
// installation was not found; true for Yes.
bool booConfirmarRecuperarAnterior();
// Tells that the chosen database is not the previous year's.
void MensajeBaseDatosIncorrecta();

} // namespace ZEG_BAS

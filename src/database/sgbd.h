// clsSGBD: the engine-access class of the database interface. It owns no
// database: every operation is handed the open database (or an open
// recordset) by its caller, the storage interface clsInterfazAlmacDAO36,
// which keeps one clsSGBD for its own life. It opens database files with an
// exclusive and a read-only flag, builds "SELECT DISTINCT" texts from lists
// of names, reads records into row sets, runs action SQL keeping the
// engine's error number for the duplicate-key test, runs stored queries with
// bound parameters, and checks that the tables, stored queries and fields a
// component needs exist. Every operation traps its own failures, shows them
// in a box unless told to keep silent, and answers through its result.
//
// A row set is a collection without keys holding one row per record in the
// order the engine delivers them; a row is a collection of texts, one per
// column (the empty text for NULL), keyed by column name when indexing is
// asked for. A design list is a collection without keys of entries, each
// with "TABLA" (a table or stored-query name) and "CAMPOS" (a collection of
// field names); names may be written in square brackets. A parameter entry
// holds "PARAMETRO" (a parameter name of the stored query) and "VALOR" (its
// typed value, bound with its type).
//
// Names written into statements go through kovel::sqltext: one that could
// end its brackets is refused and the statement is not built.
#pragma once

#include "platform/collection.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/value.h"

#include <memory>
#include <string>

class clsSGBD {
public:
    // Engine error number and its standard text of the last failed
    // booEjecutarSQL; 0 and empty after a successful one.
    long lngError = 0;
    std::string strError;

    // The last booEjecutarSQL failed on a duplicate key (3022).
    bool booClaveDuplicada() const;

    // Empties p_colDatos and reads into it the rows of p_strSQL, or, when that
    // is empty, of the SELECT built from the lists. An empty column list is
    // filled with the recordset's field names. Values are trimmed.
    bool booRecuperarDatos_Extendida(const std::shared_ptr<kovel::db::Database>& p_Dtb,
                                     const kovel::CollectionPtr& p_colCampos, const kovel::CollectionPtr& p_colTablas,
                                     const std::string& p_strCriterio, const kovel::CollectionPtr& p_colOrden,
                                     const kovel::CollectionPtr& p_colDatos, const std::string& p_strSQL,
                                     bool p_booIndexar);
    bool booRecuperarDatos(const std::shared_ptr<kovel::db::Database>& p_Dtb, const kovel::CollectionPtr& p_colCampos,
                           const kovel::CollectionPtr& p_colTablas, const std::string& p_strCriterio,
                           const kovel::CollectionPtr& p_colOrden, const kovel::CollectionPtr& p_colDatos,
                           const std::string& p_strSQL);

    // "SELECT DISTINCT [a],[b] FROM [t] WHERE <criteria> ORDER BY [a]", each
    // empty part keeping its blank, trimmed; empty when a step failed or a
    // name was refused.
    std::string strConstruirSELECT(const kovel::CollectionPtr& p_colCampos, const kovel::CollectionPtr& p_colTablas,
                                   const std::string& p_strCriterio, const kovel::CollectionPtr& p_colOrden);

    // Empties p_colFila and fills it with the current record's fields named
    // by the column list, trimmed.
    bool booObtenerValores_Extendida(const kovel::db::Recordset& p_Rst, const kovel::CollectionPtr& p_colCampos,
                                     const kovel::CollectionPtr& p_colFila, bool p_booIndexar);
    bool booObtenerValores(const kovel::db::Recordset& p_Rst, const kovel::CollectionPtr& p_colCampos,
                           const kovel::CollectionPtr& p_colFila, bool p_booIndexar);

    // Opens a forward-only, read-only recordset of the SQL text.
    bool booConsulta(const std::shared_ptr<kovel::db::Database>& p_Dtb, const std::string& p_strSQL,
                     std::unique_ptr<kovel::db::Recordset>& p_Rst);

    // Opens the file into p_Dtb; a Boolean Value. Unless silent, a failure
    // shows the Retry/Cancel box titled "Base de Datos" until an open
    // succeeds or the user cancels.
    kovel::Value booAbrirBaseDatos(std::shared_ptr<kovel::db::Database>& p_Dtb, const std::string& p_strRutaBD,
                                   bool p_booExclusivo, bool p_booSoloLectura, bool p_booSilencioso);

    // Checks the entries in order, removing each from the list as its check
    // starts; stops at the first that fails, leaving those behind it.
    bool booValidarDiseñoBaseDatos(const std::shared_ptr<kovel::db::Database>& p_Dtb,
                                   const kovel::CollectionPtr& p_colDiseño);

    // Runs action SQL with fail-on-error. A failure sets lngError/strError
    // and, when p_booMensaje is set and either p_booMensajeSiDuplicado is set
    // or the failure is not a duplicate key, shows strError and the SQL; a
    // commit the engine reported failed (its change perhaps stored, see
    // Database::commitUnconfirmed) is told instead as not confirmed, once.
    bool booEjecutarSQL(const std::string& p_strSQL, bool p_booMensaje, bool p_booMensajeSiDuplicado,
                        const std::shared_ptr<kovel::db::Database>& p_Dtb);
    // The box of a commit not confirmed, in the user's language.
    static void AvisarSinConfirmar(const kovel::db::Database& p_Dtb, const kovel::db::DbError& p_Error);

    // Runs a stored query with its parameters bound; a Boolean Value. Rows
    // keep their blanks and are always keyed by column name.
    kovel::Value booObtenerDatosQuery(const std::shared_ptr<kovel::db::Database>& p_Dtb,
                                      const std::string& p_strNombreQuery,
                                      const kovel::CollectionPtr& p_colParametros,
                                      const kovel::CollectionPtr& p_colResultado);

private:
    // "[a],[b]"; p_booCompleta turns false when an item could not be written.
    std::string strListaCampos(const kovel::CollectionPtr& p_colLista, bool& p_booCompleta);
    bool booComprobarTabla(const std::shared_ptr<kovel::db::Database>& p_Dtb, const kovel::CollectionPtr& p_colEntrada);
};

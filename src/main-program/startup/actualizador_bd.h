// clsActualizadorBD: brings the work database to the design this program is
// built for (version 4). An older database is carried, after the user
// agrees, into a fresh copy of the template "VersionesBD/<name>_V04.MDB" by
// the per-table rules of the template's CAMBIO_VERSION; the old file is kept
// as "<name>_<yyyymmddhhmmss>.MDB" and the upgraded copy takes its place.
// A newer database stops the start.
//
// The rows are carried on the upgraded copy's own connection, with the old
// database attached read-only by its path; the statements run in one
// transaction, so a failed upgrade leaves nothing half-carried (the copy is
// discarded anyway). The swap holds the work database exclusively (another
// running copy makes the deletion fail, and nothing is replaced), and the
// upgraded file is written beside the target and renamed into place. Its
// order and outcomes are deliberate: after a failed final copy the work
// database is gone and the time-stamped backup holds the old data; nothing
// restores it automatically.
#pragma once

#include "platform/collection.h"

#include <memory>
#include <string>

namespace kovel::db {
class Database;
}

class clsActualizadorBD {
public:
    static constexpr long kVersionActual = 4;

    // True when the database is at version 4 afterwards.
    bool booComprobarVersionBD(const std::string& p_strBD);

    // The validated rows of CAMBIO_VERSION of the last load, keyed by table.
    const kovel::CollectionPtr& colInfoConfiguracion() const { return m_colInfoConfiguracion; }

    // Exposed for the tests of the rules table.
    bool booCargarInfoConfiguracion(const std::shared_ptr<kovel::db::Database>& p_Dtb, long p_lngVersion);
    static std::string strRutaPlantilla(const std::string& p_strBD, long p_lngVersion);

private:
    static std::string strCarpetaVersiones();
    static std::string strCampoVersion(long p_lngVersion);
    static std::string strCampoSQLVersion(long p_lngVersion);
    bool booObtenerVersionBD(const std::shared_ptr<kovel::db::Database>& p_Dtb, long& p_lngVersion);
    bool booTranspasarDatos(const std::shared_ptr<kovel::db::Database>& p_Dtb, const std::string& p_strCopia);
    static void ObtenerListaTablas(const std::shared_ptr<kovel::db::Database>& p_Dtb,
                                   const kovel::CollectionPtr& p_col);

    kovel::CollectionPtr m_colInfoConfiguracion;
};

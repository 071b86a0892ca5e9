// A backup's and a restore's copies whose origin is the work database that
// a connection of this program holds, in the middle of a write transaction:
// the copy reads the file through the database engine, so the engine's
// write lock stays held (another process is refused before and after) and
// the transaction then commits whole.
#include "backup/copia_numerada.h"
#include "backup/ficheros_copia.h"

#include "platform/database.h"
#include "platform/process.h"
#include "platform/recordset.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace origen_bd_abierta {

namespace fs = std::filesystem;
namespace db = kovel::db;
using kovel::testing::ScratchFolder;

// Another process's write, as the engine's command-line tool makes it
// without waiting: 0 when it could write.
int escribirDesdeOtroProceso(const std::string& p_strBD)
{
    return kovel::process::run({"sqlite3", p_strBD, "BEGIN IMMEDIATE; INSERT INTO T VALUES (99); COMMIT;"})
        .value_or(-1);
}

TEST(OrigenBDAbierta, CopiarLaBaseDeDatosAbiertaNoSueltaSusBloqueos)
{
    const struct {
        const char* nombre;
        std::function<bool(const std::string& bd, const std::string& carpeta, std::string& error)> copiar;
    } casos[] = {
        {"bytes añadidos",
         [](const std::string& bd, const std::string& carpeta, std::string& error) {
             return kovel::backup::booAnexarBytes(bd, 0, -1, carpeta + "/copia", error) &&
                    fs::file_size(carpeta + "/copia") == fs::file_size(bd);
         }},
        {"tramo añadido",
         [](const std::string& bd, const std::string& carpeta, std::string& error) {
             return kovel::backup::booAnexarBytes(bd, 100, 1000, carpeta + "/tramo", error) &&
                    fs::file_size(carpeta + "/tramo") == 1000u;
         }},
        {"copia numerada",
         [](const std::string& bd, const std::string& carpeta, std::string& error) {
             kovel::backup::TemporalNumerada copia;
             return copia.booCrear(carpeta, "DEDIVE09", error) && copia.booCopiar(bd, 0, error) &&
                    copia.lngBytes() == static_cast<long long>(fs::file_size(bd));
         }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ScratchFolder dir;
        const std::string bd = dir / "DEDIVE09.MDB";
        kovel::testing::makeDatabase(bd, "CREATE TABLE T (N INTEGER); INSERT INTO T VALUES (1);");
        fs::create_directories(dir / "copias");
        db::DbError err;
        auto conexion = db::Database::open(bd, false, false, err);
        ASSERT_TRUE(conexion) << err.description;
        ASSERT_TRUE(conexion->beginTrans(err)) << err.description;
        ASSERT_TRUE(conexion->execute("UPDATE T SET N = 2", err)) << err.description;
        ASSERT_NE(escribirDesdeOtroProceso(bd), 0);

        std::string error;
        EXPECT_TRUE(caso.copiar(bd, dir / "copias", error)) << error;
        EXPECT_NE(escribirDesdeOtroProceso(bd), 0) << "the copy let go of the engine's write lock";

        ASSERT_TRUE(conexion->commitTrans(err)) << err.description;
        auto rs = conexion->openRecordset("PRAGMA integrity_check", db::RecordsetType::Snapshot, err);
        ASSERT_TRUE(rs) << err.description;
        EXPECT_EQ(rs->field(0).toText(), "ok");
        EXPECT_EQ(kovel::testing::countRows(*conexion, "T"), 1);
    }
}

} // namespace origen_bd_abierta

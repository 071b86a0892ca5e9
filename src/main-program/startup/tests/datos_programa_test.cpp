// The shipped databases hold what the main program reads at start-up:
// every code-list table and column, every table and column that an SQL
// connection uses in the empty work database, the heading tables with one
// design in both databases, and the lock table of the network database.
#include "main-program/startup/listas.h"

#include "database/interfaz_almac_dao36.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "sql/gestor_conex_sql.h"

#include <gtest/gtest.h>

namespace {

using kovel::testing::openBuilt;

// Answers false both when the column is absent and when the table's columns can't be read; the
// error itself is dropped. Names are compared exactly, case included.
bool tieneCampo(kovel::db::Database& db, const char* tabla, const char* campo)
{
    std::vector<kovel::db::FieldDef> campos;
    kovel::db::DbError err;
    if (!db.tableFields(tabla, campos, err)) return false;
    for (const auto& f : campos)
        if (f.name == campo) return true;
    return false;
}

TEST(DatosPrograma, EveryCodeListTableAndColumnExists)
{
    auto lectura = openBuilt("KOVELR09.MDB");
    for (const auto& l : KOVEL_MAIN::kListas) {
        SCOPED_TRACE(l.nombre);
        // A missing table ends the test at once, since its columns could not be looked up, while
        // missing columns are each reported and the loop goes on.
        ASSERT_TRUE(lectura->hasTable(l.tabla)) << l.tabla;
        for (const char* campo : {l.codigo, l.desCas, l.desEus, l.orden}) EXPECT_TRUE(tieneCampo(*lectura, l.tabla, campo)) << campo;
    }
}

TEST(DatosPrograma, EveryConnectionTableAndColumnIsInTheEmptyWorkDatabase)
{
    kovel::testing::RecordingMessageBoxes cajas;
    auto lectura = std::make_shared<clsInterfazAlmacDAO36>();
    ASSERT_TRUE(lectura->booConectar(kovel::testing::builtDatabase("KOVELR09.MDB"), false, true));
    clsGestorConexSQL conexiones;
    ASSERT_TRUE(conexiones.booCargarConexiones(lectura));
    auto diseño = kovel::Collection::create();
    conexiones.DiseñoBaseDatos(diseño);
    // An empty design would leave the validation below with nothing to check, so it must hold
    // something first.
    EXPECT_GT(diseño->count(), 0);
    clsInterfazAlmacDAO36 trabajo;
    ASSERT_TRUE(trabajo.booConectar(kovel::testing::builtDatabase("DEDIVE09VB.MDB"), false, true));
    // An answer that can't be read as a boolean counts as a failure. On failure the first box's
    // text, if there is one, explains it.
    EXPECT_TRUE(trabajo.booValidarDiseñoBaseDatos(diseño).toBool().value_or(false))
        << (cajas.boxes().empty() ? "" : cajas.boxes().front().text);
}

TEST(DatosPrograma, HeadingTablesHaveOneDesignInBothDatabases)
{
    auto lectura = openBuilt("KOVELR09.MDB");
    auto trabajo = openBuilt("DEDIVE09VB.MDB");
    for (const char* tabla : {"EPIG_310", "EPIG_391"}) {
        std::vector<kovel::db::FieldDef> l, t;
        kovel::db::DbError err;
        ASSERT_TRUE(lectura->tableFields(tabla, l, err)) << err.description;
        ASSERT_TRUE(trabajo->tableFields(tabla, t, err)) << err.description;
        // Equal sizes are required before the loop because it indexes both lists with one counter.
        // Comparing by position also makes column order part of the design.
        ASSERT_EQ(l.size(), t.size()) << tabla;
        for (std::size_t i = 0; i < l.size(); ++i) {
            EXPECT_EQ(l[i].name, t[i].name) << tabla;
            EXPECT_EQ(l[i].type, t[i].type) << tabla << "." << l[i].name;
        }
    }
}

TEST(DatosPrograma, TheNetworkDatabaseHoldsOneLockPerObjectValue)
{
    // The test writes rows, so it works on a copy in a scratch folder and the built database stays
    // as it was.
    kovel::testing::ScratchFolder carpeta;
    auto red = kovel::testing::openOrFail(kovel::testing::copyOfBuilt(carpeta, "KOVELN09.MDB"));
    kovel::db::DbError err;
    ASSERT_TRUE(red->execute("INSERT INTO BLOQUEOS (OBJETO, VALOR, USUARIO) VALUES ('DECLARANTE', '11111111H', 'ane')", err))
        << err.description;
    // Only the case of the object name and the user differ from the first row. The refusal with
    // 3022, the engine's duplicate-key error, shows that the key ignores case and that the user is
    // no part of it.
    EXPECT_FALSE(red->execute("INSERT INTO BLOQUEOS (OBJETO, VALOR, USUARIO) VALUES ('declarante', '11111111H', 'jon')", err));
    EXPECT_EQ(err.number, 3022);
}

} // namespace

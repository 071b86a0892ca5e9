// The work-database upgrade over real files: old designs of versions 1, 2
// and 3 (the current design less the tables each version lacked) carried into
// the version-4 template; the question, the newer database, the rules table's
// checks, and a failure forced at each step of the swap.
#include "main-program/startup/actualizador_bd.h"
#include "main-program/startup/arranque_prueba.h"

#include "platform/recordset.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace kovel::testing;
namespace fs = std::filesystem;

const char* kTablasUsuario[] = {"PERSONAS", "DECLARACIONES", "DEC_303", "DEC_310", "DEC_390", "DEC_391", "DEC_322",
                                "DEC_353", "DEC_353_ENTIDADES", "LIBROS_FACTURAS", "PRORRATA", "T_IMPORTACION"};

// Every row of a table as one text, in key order.
std::string contenido(kovel::db::Database& base, const std::string& tabla)
{
    kovel::db::DbError err;
    auto rst = base.openRecordset("SELECT * FROM [" + tabla + "] ORDER BY 1, 2", kovel::db::RecordsetType::Snapshot, err);
    if (!rst) return "<" + err.description + ">";
    std::string t;
    for (; !rst->eof(); rst->moveNext()) {
        for (int i = 0; i < rst->fieldCount(); ++i) t += rst->fieldName(i) + "=" + rst->field(i).toText() + ";";
        t += "\n";
    }
    return t;
}

class Actualizacion : public ::testing::Test {
protected:
    ScratchFolder programa;
    ScratchFolder trabajo;
    ScopedEnv instalacion{"KOVEL_INSTALL_DIR", programa.path()};
    RecordingMessageBoxes boxes;
    std::string bd = trabajo / "DEDIVE09.MDB";

    void SetUp() override
    {
        fs::create_directories(programa / "VersionesBD");
        fs::copy_file(builtDatabase("DEDIVE09VB.MDB"), programa / "VersionesBD/DEDIVE09_V04.MDB");
    }
    void TearDown() override { KOVEL_MAIN::prueba::pasoIntercambioQueFalla = 0; }

    // A work database of design `version` with rows in every table it has.
    void crearAntigua(long version)
    {
        fs::copy_file(builtDatabase("DEDIVE09VB.MDB"), bd);
        auto base = openOrFail(bd);
        std::vector<std::string> sobran;
        if (version < 2) sobran = {"DEC_353_ENTIDADES", "PRORRATA"};
        if (version < 3) sobran.push_back("T_IMPORTACION");
        run(*base, "DROP TABLE CAMBIO_VERSION");
        for (auto& t : sobran) run(*base, "DROP TABLE " + t);
        run(*base, "UPDATE T_VERSION SET NUMERO = " + std::to_string(version));
        run(*base, "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'Ana Núñez'), ('22222222J', 'Bea')");
        // One row in every user table the design has, keyed so that every
        // relationship holds.
        for (const char* t : kTablasUsuario) {
            const std::string tabla = t;
            // The identity table already holds its one row.
            if (tabla == "PERSONAS" || tabla == "T_IMPORTACION" ||
                std::find(sobran.begin(), sobran.end(), tabla) != sobran.end())
                continue;
            const std::vector<std::string> modelos =
                tabla == "DECLARACIONES" ? std::vector<std::string>{"303", "310", "390", "391", "322", "353"}
                : tabla.rfind("DEC_", 0) == 0 ? std::vector<std::string>{tabla.substr(4, 3)}
                                              : std::vector<std::string>{"391"};
            for (const std::string& modelo : modelos) {
                const std::map<std::string, std::string> valores = {
                    {"DEC_NIF", "'11111111H'"}, {"MODELO", "'" + modelo + "'"}, {"EJERCICIO", "'2008'"},
                    {"PERIODO", "'0A'"},        {"SECUENCIA", "1"},               {"ORDEN", "1"},
                    {"NIF", "'33333333P'"},     {"NOMBRE", "'Entidad Ñ'"}};
                kovel::db::DbError err;
                std::vector<kovel::db::FieldDef> campos;
                base->tableFields(tabla, campos, err);
                std::string cols, vals;
                for (auto& c : campos) {
                    auto v = valores.find(c.name);
                    if (v == valores.end()) continue;
                    if (!cols.empty()) cols += ", ", vals += ", ";
                    cols += "[" + c.name + "]";
                    vals += v->second;
                }
                run(*base, "INSERT INTO [" + tabla + "] (" + cols + ") VALUES (" + vals + ")");
            }
        }
    }
    std::vector<std::string> respaldos()
    {
        std::vector<std::string> r;
        for (auto& e : fs::directory_iterator(trabajo.path()))
            if (e.path().filename().string().rfind("DEDIVE09_", 0) == 0) r.push_back(e.path().string());
        return r;
    }
};

TEST_F(Actualizacion, OldDesignsKeepEveryRow)
{
    for (long version : {1L, 2L, 3L}) {
        SCOPED_TRACE("version " + std::to_string(version));
        fs::remove_all(trabajo.path());
        fs::create_directories(trabajo.path());
        crearAntigua(version);
        fs::permissions(bd, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::group_write);
        std::map<std::string, std::string> antes;
        {
            auto vieja = openOrFail(bd, false, true);
            for (const char* t : kTablasUsuario)
                if (vieja->hasTable(t)) antes[t] = contenido(*vieja, t);
        }
        boxes.clear();
        boxes.answer(kovel::MsgAnswer::Yes);
        ASSERT_TRUE(clsActualizadorBD().booComprobarVersionBD(bd));
        EXPECT_EQ(boxes.boxes().back().text, "Actualización realizada correctamente.");
        auto nueva = openOrFail(bd, false, true);
        EXPECT_EQ(scalar(*nueva, "SELECT MAX(NUMERO) FROM T_VERSION").toText(), "4");
        for (const auto& [t, filas] : antes) EXPECT_EQ(contenido(*nueva, t), filas) << t;
        EXPECT_EQ(countRows(*nueva, "PERSONAS"), 2);
        // Whatever the design upgraded, the database names itself once.
        EXPECT_EQ(countRows(*nueva, "T_IMPORTACION"), 1);
        EXPECT_EQ(scalar(*nueva, "SELECT NOMBRE_BD FROM T_IMPORTACION").toText(), "DEDIVE09");
        EXPECT_EQ(fileMode(bd), 0660u);
        ASSERT_EQ(respaldos().size(), 1u);
        EXPECT_EQ(scalar(*openOrFail(respaldos()[0], false, true), "SELECT NUMERO FROM T_VERSION").toText(),
                  std::to_string(version));
    }
}

TEST_F(Actualizacion, CurrentNewerAndRefusedUpgrade)
{
    fs::copy_file(builtDatabase("DEDIVE09VB.MDB"), bd);
    EXPECT_TRUE(clsActualizadorBD().booComprobarVersionBD(bd));
    EXPECT_TRUE(boxes.boxes().empty());

    run(*openOrFail(bd), "INSERT INTO T_VERSION VALUES (5)");
    EXPECT_FALSE(clsActualizadorBD().booComprobarVersionBD(bd));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Esta aplicación 'KOVEL09' está diseñada para trabajar con la versión '4' de la "
                                     "base de datos 'DEDIVE09.MDB', pero la versión de su base de datos es superior '5'.");

    fs::remove(bd);
    crearAntigua(2);
    const std::string antes = readFile(bd);
    boxes.clear();
    boxes.answer(kovel::MsgAnswer::No);
    EXPECT_FALSE(clsActualizadorBD().booComprobarVersionBD(bd));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Proceso de Actualización");
    EXPECT_EQ(readFile(bd), antes);
    EXPECT_TRUE(respaldos().empty());

    fs::remove(programa / "VersionesBD/DEDIVE09_V04.MDB");
    boxes.clear();
    boxes.answer(kovel::MsgAnswer::Yes);
    EXPECT_FALSE(clsActualizadorBD().booComprobarVersionBD(bd));
    EXPECT_NE(boxes.boxes().back().text.find("VersionesBD/DEDIVE09_V04.MDB'."), std::string::npos);
    EXPECT_EQ(readFile(bd), antes);
}

TEST_F(Actualizacion, SwapFailuresLeaveTheNamedFiles)
{
    struct Caso {
        int paso;
        bool quedaTrabajo;
        size_t respaldos;
    };
    const Caso casos[] = {{1, true, 0}, {2, true, 1}, {3, false, 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE("swap step " + std::to_string(c.paso));
        fs::remove_all(trabajo.path());
        fs::create_directories(trabajo.path());
        crearAntigua(3);
        const std::string antes = readFile(bd);
        KOVEL_MAIN::prueba::pasoIntercambioQueFalla = c.paso;
        boxes.clear();
        boxes.answer(kovel::MsgAnswer::Yes);
        EXPECT_FALSE(clsActualizadorBD().booComprobarVersionBD(bd));
        EXPECT_EQ(boxes.boxes().back().text, "No se pudo completar el proceso de actualización.");
        EXPECT_EQ(fs::exists(bd), c.quedaTrabajo);
        if (c.quedaTrabajo) EXPECT_EQ(readFile(bd), antes);
        ASSERT_EQ(respaldos().size(), c.respaldos);
        if (c.respaldos) EXPECT_EQ(readFile(respaldos()[0]), antes);
    }
}

TEST_F(Actualizacion, AnotherCopysOpenFileIsNotReplaced)
{
    crearAntigua(1);
    const std::string antes = readFile(bd);
    OtherProcess otro(bd, false, false);
    ASSERT_TRUE(otro.opened());
    boxes.answer(kovel::MsgAnswer::Yes);
    EXPECT_FALSE(clsActualizadorBD().booComprobarVersionBD(bd));
    EXPECT_EQ(readFile(bd), antes);
    EXPECT_EQ(respaldos().size(), 1u);
}

TEST_F(Actualizacion, RulesTableChecks)
{
    struct Caso {
        const char* nombre;
        const char* sql;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"wrong value", "UPDATE CAMBIO_VERSION SET V02 = 'X' WHERE TABLA = 'PERSONAS'",
         "Valor incorrecto 'X' en Tabla: PERSONAS, Campo=V02"},
        {"lower case", "UPDATE CAMBIO_VERSION SET V01 = 's' WHERE TABLA = 'ABECEDARIO'",
         "Valor incorrecto 's' en Tabla: ABECEDARIO, Campo=V01"},
        {"empty first", "UPDATE CAMBIO_VERSION SET V01 = NULL WHERE TABLA = 'MOD_SS'",
         "La primera versión no puede contener valores nulos: Tabla: MOD_SS, Campo=V01"},
        {"copy without statement", "UPDATE CAMBIO_VERSION SET V03 = 'S' WHERE TABLA = 'TIPO_RES'",
         "No ha definido la clausula SQL para Tabla: TIPO_RES, Campo=V03"},
        {"version 3", "DELETE FROM T_VERSION; INSERT INTO T_VERSION VALUES (3)", "La versión de la BD 3 no es la esperada 4'."},
        {"a table not described", "CREATE TABLE OTRA (X INTEGER)",
         "Debe definir las 22  tablas de la BD la tabla 'CAMBIO_VERSION'."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string plantilla = trabajo / "P.MDB";
        fs::remove(plantilla);
        fs::copy_file(builtDatabase("DEDIVE09VB.MDB"), plantilla);
        run(*openOrFail(plantilla), c.sql);
        boxes.clear();
        clsActualizadorBD act;
        EXPECT_FALSE(act.booCargarInfoConfiguracion(openOrFail(plantilla), 4));
        ASSERT_FALSE(boxes.boxes().empty());
        EXPECT_EQ(boxes.boxes().back().text, c.mensaje);
    }
    // The shipped rules load, empty cells completed from the version before.
    clsActualizadorBD act;
    ASSERT_TRUE(act.booCargarInfoConfiguracion(openOrFail(builtDatabase("DEDIVE09VB.MDB"), false, true), 4));
    EXPECT_EQ(act.colInfoConfiguracion()->count(), 21);
    auto personas = act.colInfoConfiguracion()->item(1).objectAs<kovel::Collection>();
    EXPECT_EQ(personas->item("TABLA").toText(), "PERSONAS");
    EXPECT_EQ(personas->item("V03").toText(), "S");
    EXPECT_EQ(personas->item("SQL_V03").toText(), "INSERT INTO {TABLA} SELECT * FROM {TABLA}");
    auto importacion = act.colInfoConfiguracion()->item("T_IMPORTACION").objectAs<kovel::Collection>();
    EXPECT_EQ(importacion->item("V02").toText(), "-");
    EXPECT_EQ(importacion->item("V03").toText(), "S");
}

} // namespace

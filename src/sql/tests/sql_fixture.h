// Helpers of the SQL connection tests: connection definition rows written
// into a real database file beside the object definitions, a storage
// interface over it, and managers loaded from it.
#pragma once

#include "database/interfaz_almac_dao36.h"
#include "objects/tests/objetos_fixture.h"
#include "sql/gestor_conex_sql.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sql_test {

using objetos_test::Prop;
using objetos_test::ScratchFolder;
using objetos_test::texts;

// One row of a connection definitions table.
struct Def {
    std::string conexion;
    std::string tabla;
    std::string campo;
    std::string clave;
    std::string objeto;
    std::string propiedad;
    std::string tipoBas;
};

inline void escribirConexiones(kovel::db::Database& db, const std::string& tabla, const std::vector<Def>& filas)
{
    kovel::db::DbError err;
    EXPECT_TRUE(db.execute("CREATE TABLE [" + tabla +
                               "] (CONEXION TEXT COLLATE NOCASE, TABLA TEXT COLLATE NOCASE, CAMPO TEXT COLLATE "
                               "NOCASE, CLAVE TEXT, OBJETO TEXT, PROPIEDAD TEXT, TIPO_BAS TEXT)",
                           err))
        << err.description;
    // One transaction for all rows keeps the file writes, and the tests, fast.
    EXPECT_TRUE(db.beginTrans(err)) << err.description;
    for (const Def& d : filas)
        EXPECT_TRUE(db.execute("INSERT INTO [" + tabla + "] VALUES (?,?,?,?,?,?,?)", err,
                               std::vector<kovel::Value>{d.conexion, d.tabla, d.campo, d.clave, d.objeto, d.propiedad,
                                                         d.tipoBas}))
            << err.description;
    EXPECT_TRUE(db.commitTrans(err)) << err.description;
}

// A definitions database with the objects and the connections, an object
// manager and a storage interface over it.
struct Definiciones {
    std::shared_ptr<kovel::db::Database> db;
    std::shared_ptr<clsgestorObjetos> objetos;
    std::shared_ptr<clsInterfazAlmacDAO36> interfaz;
};

inline Definiciones definiciones(const ScratchFolder& carpeta, const std::vector<Prop>& propiedades,
                                 const std::vector<Def>& conexiones, const std::string& tablaConexiones = "INTERFACES_BAS")
{
    Definiciones d;
    d.db = objetos_test::crearDefiniciones(carpeta / "lectura.db", "OBJETOS", propiedades);
    if (!d.db)
        return d;
    escribirConexiones(*d.db, tablaConexiones, conexiones);
    d.objetos = std::make_shared<clsgestorObjetos>();
    EXPECT_TRUE(d.objetos->booCargarGestorObjetos(d.db, "OBJETOS"));
    d.interfaz = std::make_shared<clsInterfazAlmacDAO36>();
    d.interfaz->Dtb = d.db;
    return d;
}

} // namespace sql_test

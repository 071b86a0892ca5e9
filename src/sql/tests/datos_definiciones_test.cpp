// Every row of the objects and connection definitions of the generated read
// database, held to what the loaders read from them: lengths and counters
// always numbers, memory types and column forms exactly as spelt, key flags
// exactly "S" (or a plain non-key), every bound property defined with a
// type its column can carry. A later row that breaks this fails here rather
// than at run time.
#include "objects/gestor_objetos.h"
#include "sql/gestor_conex_sql.h"
#include "sql/tests/sql_fixture.h"

#include "platform/recordset.h"

#include <gtest/gtest.h>

#include <set>

using namespace sql_test;
using kovel::Collection;
using kovel::testing::RecordingMessageBoxes;

namespace {

std::shared_ptr<kovel::db::Database> abrir(const ScratchFolder& carpeta)
{
    return kovel::testing::openOrFail(kovel::testing::copyOfReadDatabase(carpeta), false, true);
}

// Each row of the query as texts (typeof() columns give the storage class).
std::vector<std::vector<std::string>> filas(kovel::db::Database& db, const std::string& consulta)
{
    kovel::db::DbError err;
    auto rs = db.openRecordset(consulta, kovel::db::RecordsetType::ForwardOnly, err);
    EXPECT_TRUE(rs) << err.description;
    std::vector<std::vector<std::string>> r;
    for (; rs && !rs->eof(); rs->moveNext()) {
        std::vector<std::string> f;
        for (int i = 0; i < rs->fieldCount(); ++i)
            f.push_back(rs->field(i).isNull() ? std::string("<NULL>") : rs->field(i).toText());
        r.push_back(f);
    }
    return r;
}

// The main program's objects table and the print module's, which the same
// manager loads.
TEST(DatosDefiniciones, CadaFilaDeLasTablasDeObjetosTieneNumerosYTipoDeMemoria)
{
    ScratchFolder carpeta;
    auto db = abrir(carpeta);
    ASSERT_TRUE(db);
    const std::set<std::string> tipos = {"LNG", "CUR", "BOO", "STR"};
    for (const std::string tabla : {"OBJETOS", "MI_OBJETOS1"}) {
        const auto todas = filas(*db, "SELECT OBJETO, CAMPO, TIPO, typeof(NUM), typeof(LON_EXT), typeof(LON_SAL), "
                                      "typeof(CONTADOR), typeof(CONTADOR_ALTERNATIVO) FROM " + tabla);
        ASSERT_FALSE(todas.empty()) << tabla;
        for (const auto& f : todas) {
            const std::string quien = tabla + " " + f[0] + "." + f[1];
            EXPECT_TRUE(tipos.count(f[2])) << quien << " TIPO '" << f[2] << "'";
            for (int i = 3; i <= 7; ++i)
                EXPECT_EQ(f[i], "integer") << quien << " column " << i;
        }
    }
}

TEST(DatosDefiniciones, CadaFilaDeINTERFACES_BASTieneFormaYClaveExactas)
{
    ScratchFolder carpeta;
    auto db = abrir(carpeta);
    ASSERT_TRUE(db);
    const auto todas = filas(*db, "SELECT CONEXION, TABLA, CAMPO, CLAVE, TIPO_BAS, OBJETO, PROPIEDAD FROM INTERFACES_BAS");
    ASSERT_FALSE(todas.empty());
    for (const auto& f : todas) {
        const std::string quien = f[0] + "." + f[1] + "." + f[2];
        EXPECT_TRUE(f[4] == "TXT" || f[4] == "NUM" || f[4] == "FEC") << quien << " TIPO_BAS '" << f[4] << "'";
        EXPECT_TRUE(f[3] == "S" || f[3] == "N" || f[3] == "" || f[3] == "<NULL>") << quien << " CLAVE '" << f[3] << "'";
        EXPECT_NE(f[5], "<NULL>") << quien;
        EXPECT_NE(f[6], "<NULL>") << quien;
    }
}

TEST(DatosDefiniciones, CadaColumnaEstaLigadaAUnaPropiedadQuePuedeLlevar)
{
    ScratchFolder carpeta;
    auto db = abrir(carpeta);
    ASSERT_TRUE(db);
    RecordingMessageBoxes cajas;
    clsgestorObjetos objetos;
    ASSERT_TRUE(objetos.booCargarGestorObjetos(db, "OBJETOS"));
    for (const auto& f : filas(*db, "SELECT CONEXION, CAMPO, OBJETO, PROPIEDAD, TIPO_BAS FROM INTERFACES_BAS")) {
        const std::string quien = f[0] + "." + f[1];
        const std::string tipo = objetos.strTipoMemoria(f[2], f[3]);
        ASSERT_FALSE(tipo.empty()) << quien << " is bound to " << f[2] << "." << f[3] << ", which has no definition";
        // A number column takes numbers and texts checked to be numbers; a
        // Boolean would be written "S"/"N". A date column takes a text.
        if (f[4] == "NUM") {
            EXPECT_NE(tipo, "BOO") << quien;
        }
        if (f[4] == "FEC") {
            EXPECT_EQ(tipo, "STR") << quien;
        }
    }
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(DatosDefiniciones, LosCargadoresLeenTodoSinAvisos)
{
    ScratchFolder carpeta;
    RecordingMessageBoxes cajas;
    auto lectura = std::make_shared<clsInterfazAlmacDAO36>();
    ASSERT_TRUE(lectura->booConectar(kovel::testing::copyOfReadDatabase(carpeta), false, true));
    clsgestorObjetos objetos;
    EXPECT_TRUE(objetos.booCargarGestorObjetos(lectura->Dtb, "OBJETOS"));
    clsgestorObjetos impresion;
    EXPECT_TRUE(impresion.booCargarGestorObjetos(lectura->Dtb, "MI_OBJETOS1"));
    clsGestorConexSQL sql;
    EXPECT_TRUE(sql.booCargarConexiones(lectura));

    // Every connection's tables and columns exist in the empty work database.
    auto escritura = std::make_shared<clsInterfazAlmacDAO36>();
    ASSERT_TRUE(escritura->booConectar(kovel::testing::copyOfWorkDatabase(carpeta), false, true));
    auto diseno = Collection::create();
    sql.DiseñoBaseDatos(diseno);
    EXPECT_GT(diseno->count(), 0);
    EXPECT_EQ(escritura->booValidarDiseñoBaseDatos(diseno), kovel::Value(true));
    EXPECT_TRUE(cajas.boxes().empty());
}

} // namespace

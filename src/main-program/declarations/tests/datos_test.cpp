// The rows the declaration record relies on, held to the generated read and
// work databases: every property of a return's objects stored by exactly
// one column (or listed as held in memory only), every column of the
// connections present in its work table, the taxpayer's returns tied to the
// taxpayer, the work database's period catalogue equal to the read
// database's, and the record's messages in both languages.
#include "declaraciones_prueba.h"

#include "platform/recordset.h"
#include "platform/testing/databases.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

using namespace pruebas_declaraciones;
using ::testing::IsEmpty;

namespace {

// Reads a whole result as text, one list for each row. A query that cannot be opened marks the
// test as failed and gives an empty list, so the callers can go on without checking.
std::vector<std::vector<std::string>> consulta(kovel::db::Database& db, const std::string& sql)
{
    std::vector<std::vector<std::string>> r;
    kovel::db::DbError error;
    auto rs = db.openRecordset(sql, kovel::db::RecordsetType::ForwardOnly, error);
    EXPECT_TRUE(rs) << sql << ": " << error.description;
    if (!rs)
        return r;
    for (; !rs->eof(); rs->moveNext()) {
        std::vector<std::string> fila;
        for (int i = 0; i < rs->fieldCount(); ++i)
            fila.push_back(rs->field(i).toText());
        r.push_back(fila);
    }
    return r;
}

// The connections by which a return is written.
const std::set<std::string> kConexionesGuardan{"DEC_COMUN", "DEC_303", "DEC_310", "DEC_322", "DEC_353",
                                               "DEC_390",   "DEC_390_C", "DEC_391", "DEC_391_C",
                                               "LIBROS_FACTURAS", "DATOS_ENTIDAD_353", "DATOS_PRORRATA"};
// The objects whose properties are checked. One that is not listed here escapes the test, so a new
// object of a return has to be added.
const char* kObjetos[] = {"DECLARACION", "DEC_303", "DEC_310", "DEC_322", "DEC_353", "DEC_390",
                          "DEC_391",     "FACTURAS", "ENTIDAD_353", "PRORRATA"};

TEST(DatosDeclaraciones, EveryPropertyIsStoredByExactlyOneColumnOrHeldInMemoryOnly)
{
    auto lectura = kovel::testing::openBuilt("KOVELR09.MDB");
    std::map<std::string, int> columnas;  // OBJ.PROP -> non-key columns that store it
    // Counts writing connections only, since others may read the same property again. Key columns
    // are left out, which is why a key property is expected to have a count of 0 below.
    for (const auto& f : consulta(*lectura, "SELECT CONEXION, OBJETO, PROPIEDAD, CLAVE FROM INTERFACES_BAS"))
        if (kConexionesGuardan.count(f[0]) && f[3] != "S")
            ++columnas[f[1] + "." + f[2]];
    // Faults are collected and compared once at the end, so one run names all of them.
    std::vector<std::string> malas;
    for (const char* objeto : kObjetos) {
        for (const auto& f : consulta(*lectura, std::string("SELECT CAMPO FROM OBJETOS WHERE OBJETO = '") + objeto + "'")) {
            const std::string nombre = std::string(objeto) + "." + f[0];
            // These identify the row instead of being part of its contents. The same name can be a
            // key in one object and plain data in another, so each is tested together with its
            // object.
            const bool clave = (std::string(objeto) == "DECLARACION" &&
                                (f[0] == "MODELO" || f[0] == "EJERCICIO" || f[0] == "PERIODO" || f[0] == "SECUENCIA")) ||
                               (std::string(objeto) == "PRORRATA" &&
                                (f[0] == "NIF" || f[0] == "EJERCICIO" || f[0] == "SECUENCIA" || f[0] == "PR_ORDEN")) ||
                               (std::string(objeto) == "ENTIDAD_353" && f[0] == "NIF");
            // A property no column mentions is created here with 0 and is then reported as stored
            // by 0 columns.
            const int n = columnas[nombre];
            if (SoloMemoria(objeto, f[0]) || clave) {
                if (n != 0)
                    malas.push_back(nombre + " is stored although it is a key or held in memory");
            } else if (n != 1) {
                // 0 means the value would be lost on saving, 2 or more that several columns hold
                // the same value.
                malas.push_back(nombre + " stored by " + std::to_string(n) + " columns");
            }
        }
    }
    EXPECT_THAT(malas, IsEmpty());
}

TEST(DatosDeclaraciones, EveryColumnOfTheConnectionsIsInItsWorkTableOnce)
{
    auto lectura = kovel::testing::openBuilt("KOVELR09.MDB");
    auto trabajo = kovel::testing::openBuilt("DEDIVE09VB.MDB");
    std::vector<std::string> malas;
    std::map<std::string, std::set<std::string>> escritaPor;  // TABLA.CAMPO -> connections
    for (const auto& f : consulta(*lectura, "SELECT CONEXION, TABLA, CAMPO, CLAVE FROM INTERFACES_BAS")) {
        // Two connections that do not write are let through as well: their columns must exist too,
        // but they take no part in the check for double writing.
        if (!kConexionesGuardan.count(f[0]) && f[0] != "ENTIDAD_353" && f[0] != "LISTA_DECLARACIONES")
            continue;
        // The second field of table_info is the column name. For a table that does not exist
        // SQLite gives no rows, so all its columns are reported as missing.
        std::set<std::string> reales;
        for (const auto& c : consulta(*trabajo, "PRAGMA table_info(" + f[1] + ")"))
            reales.insert(c[1]);
        if (!reales.count(f[2]))
            malas.push_back(f[0] + ": " + f[1] + "." + f[2] + " missing");
        // Two writing connections never write the same column.
        if (kConexionesGuardan.count(f[0]) && f[3] != "S")
            escritaPor[f[1] + "." + f[2]].insert(f[0]);
    }
    // A column written by two connections would keep the value of whichever was saved last.
    for (const auto& [columna, conexiones] : escritaPor)
        if (conexiones.size() != 1)
            malas.push_back(columna + " written by " + std::to_string(conexiones.size()) + " connections");
    EXPECT_THAT(malas, IsEmpty());
}

TEST(DatosDeclaraciones, EveryTableOfATaxpayerGoesWithTheTaxpayer)
{
    auto trabajo = kovel::testing::openBuilt("DEDIVE09VB.MDB");
    std::vector<std::string> malas;
    // Goes through the tables the database really has, so a new table with a DEC_NIF column is
    // covered without any change here.
    for (const auto& t : consulta(*trabajo, "SELECT name FROM sqlite_master WHERE type = 'table'")) {
        bool conNif = false;
        for (const auto& c : consulta(*trabajo, "PRAGMA table_info(" + t[0] + ")"))
            conNif = conNif || c[1] == "DEC_NIF";
        if (!conNif)
            continue;
        // One matching foreign key is enough. Both actions must cascade: a changed NIF then
        // carries over to the taxpayer's rows, and deleting the taxpayer removes them.
        bool referencia = false;
        // id, seq, table, from, to, on_update, on_delete, match
        for (const auto& fk : consulta(*trabajo, "PRAGMA foreign_key_list(" + t[0] + ")"))
            referencia = referencia || (fk[2] == "PERSONAS" && fk[3] == "DEC_NIF" && fk[4] == "NIF" &&
                                        fk[5] == "CASCADE" && fk[6] == "CASCADE");
        if (!referencia)
            malas.push_back(t[0]);
    }
    EXPECT_THAT(malas, IsEmpty());
}

TEST(DatosDeclaraciones, TheWorkPeriodCatalogueIsTheReadDatabases)
{
    // The fixed order lets the two lists be compared row by row, whatever order the rows were
    // stored in.
    const char* sql = "SELECT TIPO_PERIODO, ORDEN, VALOR, MESINI, MESFIN, DIAS, TXTCAS, TXTEUS FROM LISTA_PERIODOS "
                      "ORDER BY VALOR";
    auto lectura = kovel::testing::openBuilt("KOVELR09.MDB");
    auto trabajo = kovel::testing::openBuilt("DEDIVE09VB.MDB");
    const auto filas = consulta(*lectura, sql);
    // Without the count, two empty catalogues would pass as equal.
    EXPECT_EQ(filas.size(), 17u);
    EXPECT_EQ(consulta(*trabajo, sql), filas);
}

TEST(DatosDeclaraciones, TheRecordsMessagesAreInBothLanguages)
{
    auto lectura = kovel::testing::openBuilt("KOVELR09.MDB");
    // Includes 44, 45 and 48, which the copy shows when a refund becomes an amount to compensate.
    for (auto [objeto, codigo] : {std::pair{"CLS", 2}, {"CLS", 3}, {"PAN", 44}, {"PAN", 45}, {"PAN", 48},
                                  {"PAN", 118}, {"PAN", 119}}) {
        const auto filas = consulta(*lectura, std::string("SELECT TXT_CAS, TXT_EUS FROM MENSAJES WHERE OBJETO = '") +
                                                  objeto + "' AND CODIGO = " + std::to_string(codigo));
        // Has to stop the test, because the next lines read the first row. It also rejects a code
        // that is stored twice.
        ASSERT_EQ(filas.size(), 1u) << objeto << " " << codigo;
        EXPECT_FALSE(filas[0][0].empty());
        EXPECT_FALSE(filas[0][1].empty());
        // The same text in both columns would mean that one language was filled with the other's.
        EXPECT_NE(filas[0][0], filas[0][1]);
    }
}

} // namespace

// The print module's tables in the read database: what the loaders refuse
// must never be shipped, and the error record must be what the error file
// is written and read with.
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"
#include "platform/text.h"
#include "platform/recordset.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace kovel;
using namespace kovel::testing;

namespace {

// Runs a query and returns its rows as text. A query that cannot be opened fails the test, naming
// its SQL, and gives no rows, so the caller goes on.
std::vector<std::vector<std::string>> filas(db::Database& base, const std::string& sql)
{
    std::vector<std::vector<std::string>> resultado;
    db::DbError err;
    auto rs = base.openRecordset(sql, db::RecordsetType::ForwardOnly, err);
    EXPECT_TRUE(rs) << sql;
    while (rs && !rs->eof()) {
        std::vector<std::string> fila;
        for (int i = 0; i < rs->fieldCount(); ++i)
            fila.push_back(rs->field(i).toText());
        resultado.push_back(fila);
        rs->moveNext();
    }
    return resultado;
}

// The problems of the tables, one text each.
std::vector<std::string> problemas(db::Database& base)
{
    std::vector<std::string> p;
    std::set<std::string> claves;
    // Type and code are compared trimmed and upper-cased, as the message cache builds its keys; a
    // pair differing only in blanks or case would be refused there.
    for (const auto& f : filas(base, "SELECT TIPO, CODIGO FROM MI_MENSAJES"))
        if (!claves.insert(text::ucaseTrim(f[0]) + "_" + text::ucaseTrim(f[1])).second)
            p.push_back("message repeated: " + f[0] + " " + f[1]);
    std::set<std::string> nombres;
    for (const auto& f : filas(base, "SELECT NOMBRE FROM MI_PARAMETROS")) {
        // ZEV is looked for with the blanks trimmed, while repeated names are compared by case
        // only. A row named ZEV gives its own problem and does not enter the set of names.
        if (text::ucaseTrim(f[0]) == "ZEV")
            p.push_back("parameter named ZEV");
        else if (!nombres.insert(text::ucase(f[0])).second)
            p.push_back("parameter repeated: " + f[0]);
    }
    auto error = filas(base, "SELECT NOMBRE, TIPO_DATO FROM MI_FORMATO_LOG WHERE TIPO_REG = 'ERROR' ORDER BY ORDEN");
    // The positions below are read only when there are nine rows; with fewer, indexes 6 and 8
    // might not exist.
    if (error.size() != 9)
        p.push_back("ERROR record without nine fields");
    else {
        // Rows come in ORDEN order and count from zero, so index 6 is the seventh field and index
        // 8 the ninth.
        if (error[6][0] != "TIPO_ERROR")
            p.push_back("seventh ERROR field is not TIPO_ERROR");
        if (error[8][0] != "DESCRIPCION_ERROR" || text::ucaseTrim(error[8][1]) != "TXT")
            p.push_back("ninth ERROR field is not the text DESCRIPCION_ERROR");
    }
    return p;
}

TEST(DatosModuloImpresion, TheReadDatabaseHasNoProblem)
{
    auto base = openBuilt("KOVELR09.MDB");
    ASSERT_TRUE(base);
    EXPECT_EQ(problemas(*base), std::vector<std::string>{});
}

TEST(DatosModuloImpresion, EachProblemIsFound)
{
    struct Caso { const char* sql; const char* problema; };
    // Each statement must bring out one problem and no other. In the first, the code comes before
    // the type in the row: type "grv " and code " 999", joined by a blank, give the three blanks
    // of the expected text.
    const Caso casos[] = {
        {"INSERT INTO MI_MENSAJES VALUES ('999', 'GRV', 'a', 'b'), (' 999', 'grv ', 'c', 'd')", "message repeated: grv   999"},
        {"INSERT INTO MI_PARAMETROS (NOMBRE) VALUES (' zev ')", "parameter named ZEV"},
        {"INSERT INTO MI_PARAMETROS (NOMBRE) VALUES ('PRUEBA'), ('prueba')", "parameter repeated: prueba"},
        {"DELETE FROM MI_FORMATO_LOG WHERE TIPO_REG = 'ERROR' AND ORDEN = 8", "ERROR record without nine fields"},
        {"UPDATE MI_FORMATO_LOG SET TIPO_DATO = 'NUM' WHERE TIPO_REG = 'ERROR' AND ORDEN = 9",
         "ninth ERROR field is not the text DESCRIPCION_ERROR"},
        {"UPDATE MI_FORMATO_LOG SET NOMBRE = 'TIPO' WHERE TIPO_REG = 'ERROR' AND ORDEN = 7",
         "seventh ERROR field is not TIPO_ERROR"},
    };
    ScratchFolder carpeta;
    for (const Caso& c : casos) {
        // A fresh copy for each case keeps one case's damage out of the next.
        auto base = openOrFail(copyOfReadDatabase(carpeta));
        ASSERT_TRUE(base);
        run(*base, c.sql);
        // The whole list is compared, so a second, unexpected problem fails the case too.
        EXPECT_EQ(problemas(*base), std::vector<std::string>{c.problema}) << c.sql;
        base->close();
    }
}

} // namespace

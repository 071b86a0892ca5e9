// Stored returns made up for the end-to-end test and the benchmark: written
// straight into a work database (taxpayers, the common rows and the 303 and
// 390 result rows) so that the view LST03 lists them. Return i (from 1)
// belongs to taxpayer ((i - 1) mod taxpayers) + 1, is a 390 of period 0 when
// i is a multiple of 5 and a 303 of quarter (i mod 4) + 1 otherwise, of year
// 2009 + (i mod 2), sequence i; its result type is I, D or C by i mod 3.
// Even taxpayers have a bank account. Names are not in tax-number order.
#pragma once

#include "platform/database.h"

#include <string>

namespace prueba_gestor {

// The engine's description of a failure, empty when all was written.
inline std::string generarDeclaraciones(kovel::db::Database& p_db, int p_intDeclaraciones, int p_intDeclarantes)
{
    const std::string n = std::to_string(p_intDeclaraciones);
    const std::string p = std::to_string(p_intDeclarantes);
    const std::string sql =
        "INSERT INTO PERSONAS (NIF, NOMBRE, CODENT, CODSUC, DIGCON, NUMCTA) "
        "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < " + p + ") "
        "SELECT printf('%08dX', i), printf('Declarante %04d', (i * 37) % " + p + "), "
        "CASE WHEN i % 2 = 0 THEN '2095' END, CASE WHEN i % 2 = 0 THEN '0001' END, "
        "CASE WHEN i % 2 = 0 THEN '12' END, CASE WHEN i % 2 = 0 THEN printf('%010d', i) END FROM k;"
        "INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, RDM, ST_RES) "
        "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < " + n + ") "
        "SELECT printf('%08dX', ((i - 1) % " + p + ") + 1), CASE WHEN i % 5 = 0 THEN '390' ELSE '303' END, "
        "CAST(2009 + i % 2 AS TEXT), CASE WHEN i % 5 = 0 THEN '0' ELSE CAST(i % 4 + 1 AS TEXT) END, i, 'N', 'S' FROM k;"
        "INSERT INTO DEC_303 (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, TIPO_RES, RESULTADO) "
        "SELECT DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, substr('IDC', SECUENCIA % 3 + 1, 1), "
        "printf('%d.%02d', SECUENCIA * 13 % 5000, SECUENCIA % 100) FROM DECLARACIONES WHERE MODELO = '303';"
        "INSERT INTO DEC_390 (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, TIPO_RES, RES) "
        "SELECT DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, substr('IDC', SECUENCIA % 3 + 1, 1), "
        "printf('%d.%02d', SECUENCIA * 17 % 9000, SECUENCIA % 100) FROM DECLARACIONES WHERE MODELO = '390';";
    kovel::db::DbError e;
    return p_db.execute(sql, e) ? std::string() : e.description + " ";
}

} // namespace prueba_gestor

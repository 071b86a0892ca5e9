// What the record tests of the taxpayer register share: the generated read
// database and a copy of the empty work database opened into the program's
// globals with the managers the records use, and a few rows written
// straight into the work database.
#pragma once

#include "main-program/startup/tests/startup_test_support.h"

#include "platform/database.h"
#include "platform/recordset.h"

#include <string>

namespace pruebas_declarantes {

class ConRegistros : public pruebas_arranque::ConGlobales {
protected:
    void SetUp() override
    {
        Preparar();
        CargarGestores();
        KOVEL_MAIN::objGestorMensajes = std::make_shared<clsGestorMensajes>();
        ASSERT_TRUE(KOVEL_MAIN::objGestorMensajes->booInicializar(m_lectura, "CON", "CON").toBool().value_or(false));
    }
    void ejecutar(const std::string& sql)
    {
        kovel::db::DbError err;
        ASSERT_TRUE(KOVEL_MAIN::objBDEscritura->Dtb->execute(sql, err)) << err.description << "\n" << sql;
    }
    // The first column of the first row, as text; "<none>" without rows.
    std::string valor(const std::string& sql)
    {
        kovel::db::DbError err;
        auto filas = KOVEL_MAIN::objBDEscritura->Dtb->openRecordset(sql, kovel::db::RecordsetType::ForwardOnly, err);
        if (!filas) return "<error " + err.description + ">";
        return filas->eof() ? "<none>" : filas->field(0).toText();
    }
    long cuenta(const std::string& tabla, const std::string& donde = "1=1")
    {
        return std::stol(valor("SELECT COUNT(*) FROM " + tabla + " WHERE " + donde));
    }
};

} // namespace pruebas_declarantes

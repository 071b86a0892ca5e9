// Shared set-up of the start-up module's tests: a scratch folder holding a
// read database built from the reference sources (plus a test's own rows)
// and a copy of the empty work database, opened into the application
// globals with the managers the procedures use; everything released at the
// end of the test.
#pragma once

#include "main-program/startup/kovel_main.h"

#include "database/interfaz_almac_dao36.h"
#include "errors/gestor_errores.h"
#include "messages/gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "sql/gestor_conex_sql.h"

#include <gtest/gtest.h>

namespace pruebas_arranque {

// Tables that other window groups fill; created empty when a build has
// none yet, so that every code list can be read.
inline const char* kTablasAjenas = R"(
CREATE TABLE IF NOT EXISTS LISTA_SECCIONES (CODIGO INTEGER PRIMARY KEY, DESCRIC TEXT, DESCRIE TEXT);
CREATE TABLE IF NOT EXISTS LISTA_EPIGRAFES (CODIGO TEXT PRIMARY KEY, DESCRIC TEXT, DESCRIE TEXT);
CREATE TABLE IF NOT EXISTS LISTA_SECCIONES_SIMPLIFICADOS (CODIGO INTEGER PRIMARY KEY, DESCRIC TEXT, DESCRIE TEXT);
CREATE TABLE IF NOT EXISTS LISTA_EPIGRAFES_SIMPLIFICADOS (CODIGO TEXT PRIMARY KEY, DESCRIC TEXT, DESCRIE TEXT);
CREATE TABLE IF NOT EXISTS EPIG_310 (EJERCICIO TEXT, PERIODO TEXT, EPIGRAFE TEXT);
CREATE TABLE IF NOT EXISTS EPIG_391 (EJERCICIO TEXT, PERIODO TEXT, EPIGRAFE TEXT);
)";

class ConGlobales : public ::testing::Test {
protected:
    // Builds the read database with `sqlExtra` run after the reference
    // sources, copies the work database, and opens both.
    void Preparar(const std::string& sqlExtra = {})
    {
        m_lectura = kovel::testing::buildReadDatabase(m_carpeta / "KOVELR09.MDB", {},
                                                      std::string(kTablasAjenas) + sqlExtra);
        m_trabajo = kovel::testing::copyOfWorkDatabase(m_carpeta);
        {
            auto trabajo = kovel::testing::openOrFail(m_trabajo);
            kovel::testing::run(*trabajo, "CREATE TABLE IF NOT EXISTS EPIG_310 (EJERCICIO TEXT, PERIODO TEXT, EPIGRAFE TEXT);"
                                          "CREATE TABLE IF NOT EXISTS EPIG_391 (EJERCICIO TEXT, PERIODO TEXT, EPIGRAFE TEXT);");
        }
        KOVEL_MAIN::objBDLectura = std::make_shared<clsInterfazAlmacDAO36>();
        ASSERT_TRUE(KOVEL_MAIN::objBDLectura->booConectar(m_lectura, false, true));
        KOVEL_MAIN::objBDEscritura = std::make_shared<clsInterfazAlmacDAO36>();
        ASSERT_TRUE(KOVEL_MAIN::objBDEscritura->booConectar(m_trabajo, false, false));
    }
    void CargarGestores()
    {
        KOVEL_MAIN::objGestorObjetos = std::make_shared<clsgestorObjetos>();
        ASSERT_TRUE(KOVEL_MAIN::objGestorObjetos->booCargarGestorObjetos(KOVEL_MAIN::objBDLectura->Dtb, "OBJETOS"));
        KOVEL_MAIN::objGestorConexSQL = std::make_shared<clsGestorConexSQL>();
        ASSERT_TRUE(KOVEL_MAIN::objGestorConexSQL->booCargarConexiones(KOVEL_MAIN::objBDLectura));
        KOVEL_MAIN::objGestorErrores = std::make_shared<clsGestorErrores>();
        KOVEL_MAIN::objGestorErrores->strTablaErrores("LISTA_ERRORES");
        KOVEL_MAIN::objGestorErrores->strTablaMaestroObjetos("MAESTRO_OBJETOS");
        KOVEL_MAIN::objGestorErrores->strTablaObjetos("OBJETOS");
        KOVEL_MAIN::objGestorErrores->strBDL(m_lectura);
        ASSERT_TRUE(KOVEL_MAIN::objGestorErrores->booInicializar());
        KOVEL_MAIN::colListas = kovel::Collection::create();
        ASSERT_TRUE(KOVEL_MAIN::booCargarListas());
    }
    ~ConGlobales() override { KOVEL_MAIN::FinalizarAplicacion(); }

    kovel::testing::ScratchFolder m_carpeta;
    kovel::testing::RecordingMessageBoxes m_cajas;
    std::string m_lectura;
    std::string m_trabajo;
};

} // namespace pruebas_arranque

// Helpers of the error-library tests: a read database built in a scratch
// folder the way the build makes KOVELR09.MDB, from the SQL sources of
// data/reference, followed by the tests' own definition rows (datos_prueba.sql
// beside this file) and any further statements a test needs. The database
// file gets a lower-case name, so that opening it proves the path is used as
// given. Tests that only read the definitions share one manager loaded from
// such a database once per test suite (ConGestorCargado), since building the
// database is the slow part.
#pragma once

#include "build_paths.h"
#include "errors/gestor_errores.h"

#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace errores_prueba {

using kovel::testing::ScratchFolder;

// Builds <carpeta>/kovelr09.mdb from data/reference, the tests' rows and
// `extra` (statements run afterwards, may be empty). Returns its path.
inline std::string construirBase(const ScratchFolder& carpeta, const std::string& extra = "",
                                 bool conDatosPrueba = true)
{
    std::vector<std::string> propias;
    if (conDatosPrueba)
        propias.push_back(std::string(KOVEL_SOURCE_DIR) + "/src/errors/tests/datos_prueba.sql");
    return kovel::testing::buildReadDatabase(carpeta / "kovelr09.mdb", propias, extra);
}

class ConGestorCargado : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_carpeta = std::make_unique<ScratchFolder>();
        s_gestor = std::make_shared<clsGestorErrores>();
        s_gestor->strTablaErrores("LISTA_ERRORES");
        s_gestor->strTablaMaestroObjetos("MAESTRO_OBJETOS");
        s_gestor->strTablaObjetos("OBJETOS");
        s_gestor->strBDL(construirBase(*s_carpeta));
        ASSERT_TRUE(s_gestor->booInicializar());
    }
    static void TearDownTestSuite()
    {
        s_gestor.reset();
        s_carpeta.reset();
    }

    static inline std::unique_ptr<ScratchFolder> s_carpeta;
    static inline std::shared_ptr<clsGestorErrores> s_gestor;
};

} // namespace errores_prueba

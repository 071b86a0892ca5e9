// The environment of the screen tests that need real tables: a read database
// built once per test run in a scratch folder from data/reference and the
// sample screen beside this file, opened through the storage interface, with
// the object-definition manager and the screen manager loaded from it.
#pragma once

#include "build_paths.h"
#include "database/interfaz_almac_dao36.h"
#include "objects/gestor_objetos.h"
#include "screens/cls_gestor_pantallas.h"

#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace pantallas_prueba {

struct Entorno {
    kovel::testing::ScratchFolder carpeta;
    std::string ruta;
    clsInterfazAlmacDAO36 bdl;
    clsgestorObjetos objetos;
    clsGestorPantallas pantallas;
    bool cargado = false;

    Entorno()
    {
        kovel::testing::RecordingMessageBoxes cajas;
        ruta = kovel::testing::buildReadDatabase(
            carpeta / "KOVELR09.MDB", {std::string(KOVEL_SOURCE_DIR) + "/src/screens/tests/pantalla_prueba.sql"});
        cargado = bdl.booConectar(ruta, false, true) && objetos.booCargarGestorObjetos(bdl.Dtb, "OBJETOS")
                  && pantallas.booCargarGestorPantallas(bdl) && cajas.boxes().empty();
    }
};

// The one environment of the test run, built on first use.
inline Entorno& entorno()
{
    static Entorno e;
    EXPECT_TRUE(e.cargado) << "the sample read database did not load";
    return e;
}

} // namespace pantallas_prueba

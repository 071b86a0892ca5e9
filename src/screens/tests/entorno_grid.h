// The environment of the grid tests: a read database built once per test run
// from data/reference and the grid rows beside this file (object, connection
// and row interface LST_GRID_PRUEBA), with the object, connection and screen
// managers loaded from it, and a work database whose table GRID_PRUEBA holds
// 20 rows, written in reverse order so that only the query's order puts
// them right. Row n (1..20) holds:
//   NIF "NIFnn", EJERCICIO 2006 + (n - 1) % 5, NUMERO n, NOMBRE "PERSONA nn",
//   IMPORTE n x 1000.5, CUOTA n x 2100.1, OCULTO "X".
// A host window holds the grid (grdLista) and three dependent buttons: the
// array cmdAccion(0), cmdAccion(1) and the plain cmdImprimir.
#pragma once

#include "build_paths.h"
#include "common/widgets/flex_grid.h"
#include "database/interfaz_almac_dao36.h"
#include "objects/gestor_objetos.h"
#include "screens/cls_controlador_grid.h"
#include "screens/cls_gestor_pantallas.h"
#include "sql/gestor_conex_sql.h"

#include "common/widgets/controls.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace grid_prueba {

inline constexpr const char* kObjeto = "LST_GRID_PRUEBA";
inline constexpr const char* kConexion = "LIST_GRID_PRUEBA";
inline constexpr int kFilas = 20;

inline std::string dosCifras(int n)
{
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

struct EntornoGrid {
    kovel::testing::ScratchFolder carpeta;
    std::string rutaLectura;
    std::string rutaTrabajo;
    std::shared_ptr<clsInterfazAlmacDAO36> bdl = std::make_shared<clsInterfazAlmacDAO36>();
    clsInterfazAlmacDAO36 bdw;
    clsgestorObjetos objetos;
    clsGestorConexSQL conexiones;
    clsGestorPantallas pantallas;
    bool cargado = false;

    EntornoGrid()
    {
        kovel::testing::RecordingMessageBoxes cajas;
        rutaLectura = kovel::testing::buildReadDatabase(
            carpeta / "KOVELR09.MDB", {std::string(KOVEL_SOURCE_DIR) + "/src/screens/tests/grid_prueba.sql"});
        rutaTrabajo = carpeta / "DEDIVE09.MDB";
        std::string sql = "CREATE TABLE GRID_PRUEBA (NIF TEXT, EJERCICIO INTEGER, NUMERO INTEGER, NOMBRE TEXT,"
                          " IMPORTE TEXT, CUOTA TEXT, OCULTO TEXT);\n";
        for (int n = kFilas; n >= 1; --n)
            sql += "INSERT INTO GRID_PRUEBA VALUES ('NIF" + dosCifras(n) + "', " + std::to_string(2006 + (n - 1) % 5)
                   + ", " + std::to_string(n) + ", 'PERSONA " + dosCifras(n) + "', '" + std::to_string(n * 10005 / 10)
                   + "." + std::to_string(n * 10005 % 10) + "', '" + std::to_string(n * 21001 / 10) + "."
                   + std::to_string(n * 21001 % 10) + "', 'X');\n";
        kovel::testing::makeDatabase(rutaTrabajo, sql);
        cargado = bdl->booConectar(rutaLectura, false, true) && objetos.booCargarGestorObjetos(bdl->Dtb, "OBJETOS")
                  && pantallas.booCargarGestorPantallas(*bdl) && conexiones.booCargarConexiones(bdl)
                  && bdw.booConectar(rutaTrabajo, false, false) && cajas.boxes().empty();
    }
};

// The one environment of the test run, built on first use.
inline EntornoGrid& entornoGrid()
{
    static EntornoGrid e;
    EXPECT_TRUE(e.cargado) << "the grid databases did not load";
    return e;
}

// The list window of the tests: a small grid, so that only a few rows show,
// and the buttons that depend on the list having rows.
class VentanaLista : public QWidget {
public:
    VentanaLista()
    {
        setObjectName("F_LISTA_PRUEBA");
        auto* raiz = new QVBoxLayout(this);
        grdLista = new FlexGrid(this);
        grdLista->setObjectName("grdLista");
        grdLista->Cols(7);
        raiz->addWidget(grdLista);
        for (int i = 0; i < 2; ++i) {
            cmdAccion[i] = new QPushButton(i == 0 ? "Abrir" : "Borrar", this);
            cmdAccion[i]->setObjectName("cmdAccion");
            kovel::controls::setIndex(cmdAccion[i], i);
            raiz->addWidget(cmdAccion[i]);
        }
        cmdImprimir = new QPushButton("Imprimir", this);
        cmdImprimir->setObjectName("cmdImprimir");
        raiz->addWidget(cmdImprimir);
        resize(620, 300);
    }

    FlexGrid* grdLista = nullptr;
    QPushButton* cmdAccion[2] = {};
    QPushButton* cmdImprimir = nullptr;
};

// The columns the tests lay out: widths in twips, the grid's alignment
// codes; OCULTO is hidden.
inline void columnas(clsControladorGrid& c)
{
    c.AddColumna(1, 1200, 1);
    c.AddColumna(2, 1000, 4);
    c.AddColumna(3, 800, 7);
    c.AddColumna(4, 1800, 1);
    c.AddColumna(5, 1500, 7);
    c.AddColumna(6, 1500, 7);
    c.AddColumna(7, 0, 1);
}

// The order of every load: by NIF.
inline kovel::CollectionPtr porNif()
{
    auto orden = kovel::Collection::create();
    orden->add(kovel::Value("NIF"));
    return orden;
}

} // namespace grid_prueba

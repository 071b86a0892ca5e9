// The grid controller driving a real list window offscreen over a work
// database of 20 rows: the query with the host's conditions and order, one
// formatted line per row, headings in either language, the row named by its
// values selected again (and scrolled to the top when asked), the empty
// list with its blank line and disabled buttons, reloads, filters changed
// between loads, and the failures the controller reports. A picture of the
// filled grid is saved.
#include "screens/cls_controlador_grid.h"
#include "screens/tests/entorno_grid.h"

#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/window_picture.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

using kovel::Value;
using kovel::testing::RecordingMessageBoxes;
using namespace grid_prueba;

class ControladorGrid : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(entornoGrid().cargado); }

    // Registers the columns, the dependent buttons and the given selection
    // positions, then initialises the controller on the window.
    void preparar(std::vector<std::int16_t> posiciones = {})
    {
        columnas(c);
        c.AddControlDependiente("cmdAccion", 0);
        c.AddControlDependiente("cmdAccion", 1);
        c.AddControlDependiente("cmdImprimir", -1);
        for (std::int16_t p : posiciones)
            c.AddCampoSeleccion(p);
        inicializar();
    }

    void inicializar()
    {
        EntornoGrid& e = entornoGrid();
        c.Inicializar(e.pantallas, e.conexiones, e.bdw, e.objetos, &v, kConexion, kObjeto, "C", v.grdLista);
    }

    void cargar(std::vector<Value> seleccion = {}, bool arriba = false)
    {
        c.ValoresSeleccion_RESET();
        for (const Value& valor : seleccion)
            c.ValoresSeleccion_ADD(valor);
        c.CargarGrid(porNif(), arriba);
    }

    // The texts of a grid row.
    std::vector<std::string> fila(std::int32_t r)
    {
        std::vector<std::string> t;
        for (int col = 0; col < v.grdLista->Cols(); ++col)
            t.push_back(v.grdLista->TextMatrix(r, col));
        return t;
    }

    bool dependientesHabilitados()
    {
        return v.cmdAccion[0]->isEnabled() && v.cmdAccion[1]->isEnabled() && v.cmdImprimir->isEnabled();
    }
    bool dependientesDeshabilitados()
    {
        return !v.cmdAccion[0]->isEnabled() && !v.cmdAccion[1]->isEnabled() && !v.cmdImprimir->isEnabled();
    }

    VentanaLista v;
    clsControladorGrid c;
};

TEST_F(ControladorGrid, LoadsEveryRowInTheQueryOrderFormattedByTheRowInterface)
{
    RecordingMessageBoxes cajas;
    preparar();
    v.show();
    cargar();
    EXPECT_TRUE(cajas.boxes().empty());

    ASSERT_EQ(c.lngFilas(), kFilas);
    EXPECT_EQ(v.grdLista->Rows(), kFilas + 1);
    EXPECT_EQ(fila(0), (std::vector<std::string>{"NIF", "Ejercicio", "Número", "Nombre", "Importe", "Cuota", "Oculto"}));
    EXPECT_EQ(fila(1), (std::vector<std::string>{"NIF01", "2006", "1", "PERSONA 01", "1.000,50", "2.100,10", "X"}));
    EXPECT_EQ(fila(20),
              (std::vector<std::string>{"NIF20", "2010", "20", "PERSONA 20", "20.010,00", "42.002,00", "X"}));
    // The rows are the item's instances, typed.
    const auto quinta = c.Datos()->collection(5);
    EXPECT_EQ(quinta->item("NIF"), Value("NIF05"));
    EXPECT_EQ(quinta->item("NUMERO"), Value(std::int32_t{5}));
    // Row 1 is selected across every column; the buttons work.
    EXPECT_EQ(c.lngFilaSeleccionada(), 1);
    EXPECT_EQ(v.grdLista->Col(), 0);
    EXPECT_EQ(v.grdLista->ColSel(), 6);
    EXPECT_TRUE(dependientesHabilitados());
    // The column layout: widths in twips at 15 a pixel, alignments, and the
    // hidden column.
    EXPECT_EQ(v.grdLista->columnWidth(0), 80);
    EXPECT_EQ(v.grdLista->ColAlignment(2), 7);
    EXPECT_TRUE(v.grdLista->isColumnHidden(6));
    EXPECT_EQ(v.grdLista->ColWidth(6), 0);
    EXPECT_TRUE(kovel::testing::saveWindowPicture(&v, "grid_controlador_lleno"));
}

TEST_F(ControladorGrid, OrderRecordsSortDescending)
{
    preparar();
    auto orden = kovel::Collection::create();
    auto campo = kovel::Collection::create();
    campo->add(Value("NUMERO"), "CAMPO");
    campo->add(Value("DESC"), "TIPO_ORDEN");
    orden->add(campo);
    c.CargarGrid(orden);
    ASSERT_EQ(c.lngFilas(), kFilas);
    EXPECT_EQ(v.grdLista->TextMatrix(1, 0), "NIF20");
    EXPECT_EQ(v.grdLista->TextMatrix(20, 0), "NIF01");
}

// The row selected again after a load, by the values of the registered
// property positions (1 NIF, 2 EJERCICIO, 3 NUMERO).
struct CasoSeleccion {
    const char* nombre;
    std::vector<std::int16_t> posiciones;
    std::vector<Value> valores;
    std::int32_t fila;
};

class SeleccionTrasCarga : public ControladorGrid, public ::testing::WithParamInterface<CasoSeleccion> {};

TEST_P(SeleccionTrasCarga, SelectsTheFirstRowWhoseValuesAreEqualOfTheirKind)
{
    const CasoSeleccion& caso = GetParam();
    RecordingMessageBoxes cajas;
    preparar(caso.posiciones);
    cargar(caso.valores);
    EXPECT_EQ(c.lngFilaSeleccionada(), caso.fila);
    EXPECT_EQ(v.grdLista->Row(), caso.fila);
    EXPECT_EQ(v.grdLista->ColSel(), v.grdLista->Cols() - 1);
    EXPECT_TRUE(cajas.boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SeleccionTrasCarga,
    ::testing::Values(
        CasoSeleccion{"TextAndLong", {1, 2}, {Value("NIF05"), Value(std::int32_t{2010})}, 5},
        CasoSeleccion{"NumbersOfOtherWidths", {3, 2}, {Value::integer(5), Value(2010.0)}, 5},
        CasoSeleccion{"AmountAgainstWholeNumber", {3}, {Value(kovel::Currency::fromRaw(50000))}, 5},
        CasoSeleccion{"FirstOfSeveralMatches", {2}, {Value(std::int32_t{2009})}, 4},
        CasoSeleccion{"LetterCaseCounts", {1}, {Value("nif05")}, 1},
        CasoSeleccion{"NumberNeverEqualsText", {1, 3}, {Value("NIF05"), Value("5")}, 1},
        CasoSeleccion{"TextNeverEqualsNumber", {2}, {Value("2010")}, 1},
        CasoSeleccion{"FewerValuesThanPositions", {1, 2}, {Value("NIF05")}, 1},
        CasoSeleccion{"MoreValuesThanPositions", {1}, {Value("NIF05"), Value(std::int32_t{2010})}, 1},
        CasoSeleccion{"NoPositions", {}, {}, 1},
        CasoSeleccion{"NoRowMatches", {1}, {Value("NIF99")}, 1},
        CasoSeleccion{"PositionOutsideTheObject", {9}, {Value("NIF05")}, 1}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(ControladorGrid, ScrollsTheReselectedRowToTheTopOnlyWhenAsked)
{
    preparar({1});
    v.grdLista->setFixedHeight(70);
    v.show();
    QApplication::processEvents();
    cargar({Value("NIF05")}, false);
    ASSERT_EQ(c.lngFilaSeleccionada(), 5);
    ASSERT_FALSE(v.grdLista->RowIsVisible(5)) << "the window must be too small to show row 5";
    EXPECT_EQ(v.grdLista->TopRow(), 1);

    cargar({Value("NIF05")}, true);
    EXPECT_EQ(c.lngFilaSeleccionada(), 5);
    EXPECT_EQ(v.grdLista->TopRow(), 5);
    EXPECT_TRUE(v.grdLista->RowIsVisible(5));
}

TEST_F(ControladorGrid, NoRowsLeaveTheHeadingsAndOneBlankSelectedLineWithTheButtonsDisabled)
{
    RecordingMessageBoxes cajas;
    c.AddCondicionConsulta("EJERCICIO", "=", Value(std::int32_t{1999}));
    preparar({1});
    c.strIdioma("E");
    v.show();
    cargar({Value("NIF05")});
    EXPECT_TRUE(cajas.boxes().empty());

    EXPECT_EQ(c.lngFilas(), 0);
    EXPECT_EQ(c.lngFilaSeleccionada(), 1);
    EXPECT_EQ(v.grdLista->Rows(), 2);
    EXPECT_EQ(fila(0),
              (std::vector<std::string>{"IFZ", "Ekitaldia", "Zenbakia", "Izena", "Zenbatekoa", "Kuota", "Ezkutukoa"}));
    EXPECT_EQ(fila(1), std::vector<std::string>(7, ""));
    EXPECT_TRUE(dependientesDeshabilitados());
    EXPECT_TRUE(kovel::testing::saveWindowPicture(&v, "grid_controlador_vacio_euskera"));
}

TEST_F(ControladorGrid, ReloadingFewerRowsLeavesExactlyThemAndTheButtonsFollow)
{
    RecordingMessageBoxes cajas;
    c.AddCondicionConsulta("NUMERO", "<=", Value(std::int32_t{10}));
    preparar();
    cargar();
    ASSERT_EQ(c.lngFilas(), 10);
    EXPECT_EQ(v.grdLista->Rows(), 11);

    // The host changes the filter: the old condition out, the new one in
    // with its field name given.
    c.RemoveCondicionConsulta("NUMERO");
    c.AddCondicionConsulta("NUMERO", "<=", Value(std::int32_t{3}), "NUMERO");
    cargar();
    EXPECT_EQ(c.lngFilas(), 3);
    EXPECT_EQ(v.grdLista->Rows(), 4);
    EXPECT_EQ(v.grdLista->TextMatrix(3, 0), "NIF03");
    EXPECT_TRUE(dependientesHabilitados());

    // Down to nothing and back: the buttons follow the rows.
    c.RemoveCondicionConsulta("NUMERO");
    c.AddCondicionConsulta("NUMERO", "=", Value(std::int32_t{99}), "NUMERO");
    cargar();
    EXPECT_EQ(v.grdLista->Rows(), 2);
    EXPECT_TRUE(dependientesDeshabilitados());
    c.RemoveCondicionConsulta("NUMERO");
    cargar();
    EXPECT_EQ(c.lngFilas(), kFilas);
    EXPECT_TRUE(dependientesHabilitados());
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(ControladorGrid, ConditionsApplyInTheOrderAddedAndRemovalTakesOnlyTheFirst)
{
    RecordingMessageBoxes cajas;
    c.AddCondicionConsulta("NUMERO", ">", Value(std::int32_t{15}));
    c.AddCondicionConsulta("NUMERO", "<", Value(std::int32_t{2}));
    preparar();
    cargar();
    // Both on one property: the criteria instance keeps the last value, so
    // the query asks NUMERO > 2 AND NUMERO < 2.
    EXPECT_EQ(c.lngFilas(), 0);
    c.RemoveCondicionConsulta("NUMERO");
    cargar();
    EXPECT_EQ(c.lngFilas(), 1);
    EXPECT_EQ(v.grdLista->TextMatrix(1, 0), "NIF01");
    // Names compare exactly: "numero" removes nothing.
    c.RemoveCondicionConsulta("numero");
    cargar();
    EXPECT_EQ(c.lngFilas(), 1);
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(ControladorGrid, AConditionAddedAfterInitialisingWithoutItsFieldFailsTheLoad)
{
    preparar({1});
    cargar({Value("NIF05")});
    ASSERT_EQ(c.lngFilas(), kFilas);

    RecordingMessageBoxes cajas;
    c.AddCondicionConsulta("NUMERO", "=", Value(std::int32_t{4}));
    cargar({Value("NIF05")});
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Generar CONSULTA"});
    EXPECT_EQ(c.lngFilas(), 0);
    EXPECT_EQ(v.grdLista->Rows(), 2);
    EXPECT_EQ(v.grdLista->TextMatrix(1, 0), "");
    EXPECT_EQ(c.lngFilaSeleccionada(), 1);
    EXPECT_TRUE(dependientesDeshabilitados());
}

TEST_F(ControladorGrid, AFieldNameGivenBeforeInitialisingStaysAndTheClashIsShown)
{
    c.AddCondicionConsulta("NUMERO", "=", Value(std::int32_t{7}), "NUMERO");
    RecordingMessageBoxes cajas;
    preparar();
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Inicialización del Grid ..."});
    cajas.clear();
    cargar();
    EXPECT_EQ(c.lngFilas(), 1);
    EXPECT_EQ(v.grdLista->TextMatrix(1, 0), "NIF07");
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(ControladorGrid, ColumnsAddedAfterInitialisingAreNeverApplied)
{
    preparar();
    const std::int32_t antes = v.grdLista->ColWidth(3);
    c.AddColumna(4, 0, 1);
    cargar();
    EXPECT_EQ(v.grdLista->ColWidth(3), antes);
    EXPECT_GT(antes, 0);
}

TEST_F(ControladorGrid, AMissingRowInterfaceIsShownOnceAndTheRowsStayLoaded)
{
    RecordingMessageBoxes cajas;
    columnas(c);
    EntornoGrid& e = entornoGrid();
    clsGestorPantallas sinInterfaces;
    c.Inicializar(sinInterfaces, e.conexiones, e.bdw, e.objetos, &v, kConexion, kObjeto, "C", v.grdLista);
    c.CargarGrid(porNif());
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Cargar Grid"});
    EXPECT_EQ(c.lngFilas(), kFilas);
    EXPECT_EQ(v.grdLista->Rows(), 2);
    EXPECT_EQ(v.grdLista->TextMatrix(0, 0), "NIF");
}

TEST_F(ControladorGrid, AnotherLoadStartedWhileOneYieldsDoesNotBreakTheGrid)
{
    RecordingMessageBoxes cajas;
    preparar();
    v.show();
    // A second load runs from the window system while the first one yields.
    bool anidada = false;
    QTimer::singleShot(0, &v, [&] {
        anidada = true;
        cargar();
    });
    cargar();
    EXPECT_TRUE(anidada);
    QApplication::processEvents();
    EXPECT_GE(v.grdLista->Rows(), 2);
    EXPECT_GE(c.lngFilas(), 1);
    // A load on its own puts everything right again.
    cargar();
    EXPECT_EQ(c.lngFilas(), kFilas);
    EXPECT_EQ(v.grdLista->Rows(), kFilas + 1);
    EXPECT_EQ(v.grdLista->TextMatrix(kFilas, 0), "NIF20");
}

TEST_F(ControladorGrid, AGridDestroyedWhileTheLoadYieldsEndsTheLoadQuietly)
{
    RecordingMessageBoxes cajas;
    preparar();
    v.show();
    // The window closes (its grid destroyed) while the load yields after a row.
    QTimer::singleShot(0, &v, [&] { delete v.grdLista; });
    cargar();
    EXPECT_TRUE(cajas.boxes().empty()) << cajas.boxes().front().text;
    // The rows were read; none is shown anywhere, and nothing else broke.
    EXPECT_EQ(c.lngFilas(), kFilas);
}

TEST_F(ControladorGrid, ClickingALineSelectsItWholeThroughTheHost)
{
    preparar();
    v.show();
    cargar();
    // The host's click handler: the whole line of the row clicked.
    QObject::connect(v.grdLista, &FlexGrid::SelChange, &v,
                     [&] { c.SeleccionarFilaGrid(v.grdLista, v.grdLista->RowSel()); });
    v.grdLista->setCurrentCell(6, 3);   // as a click on data row 7, column 4
    EXPECT_EQ(c.lngFilaSeleccionada(), 7);
    EXPECT_EQ(v.grdLista->Col(), 0);
    EXPECT_EQ(v.grdLista->ColSel(), 6);
    EXPECT_EQ(c.Datos()->collection(c.lngFilaSeleccionada())->item("NIF"), Value("NIF07"));
}

// A window may be asked to reload before its own load has set its
// controller up (the main window reloads every open list): such a load has
// nothing to read with. It waits without a box, and the last one asked runs
// once the set-up ends, with the selection and order it was asked with.
TEST_F(ControladorGrid, ALoadAskedBeforeTheSetUpWaitsForItWithoutABox)
{
    RecordingMessageBoxes cajas;
    columnas(c);
    c.AddControlDependiente("cmdAccion", 0);
    c.AddControlDependiente("cmdAccion", 1);
    c.AddControlDependiente("cmdImprimir", -1);
    c.AddCampoSeleccion(1);
    v.show();
    cargar();
    auto descendente = kovel::Collection::create();
    auto campo = kovel::Collection::create();
    campo->add(Value("NUMERO"), "CAMPO");
    campo->add(Value("DESC"), "TIPO_ORDEN");
    descendente->add(campo);
    c.ValoresSeleccion_RESET();
    c.ValoresSeleccion_ADD(Value("NIF05"));
    c.CargarGrid(descendente, false);
    EXPECT_TRUE(cajas.boxes().empty()) << cajas.boxes().front().title << ": " << cajas.boxes().front().text;
    EXPECT_EQ(c.lngFilas(), 0);
    EXPECT_EQ(v.grdLista->Rows(), 2) << "the grid is left as it was";

    inicializar();
    EXPECT_TRUE(cajas.boxes().empty()) << cajas.boxes().front().title << ": " << cajas.boxes().front().text;
    ASSERT_EQ(c.lngFilas(), kFilas);
    EXPECT_EQ(v.grdLista->Rows(), kFilas + 1);
    EXPECT_EQ(v.grdLista->TextMatrix(1, 0), "NIF20") << "the last load asked, in its own order";
    EXPECT_EQ(c.lngFilaSeleccionada(), 16) << "NIF05, selected again";
    EXPECT_TRUE(dependientesHabilitados());

    // Once set up, a load runs at once, as ever.
    cargar();
    EXPECT_EQ(v.grdLista->TextMatrix(1, 0), "NIF01");
    EXPECT_TRUE(cajas.boxes().empty());
}

} // namespace

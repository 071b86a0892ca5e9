// Speed of the read-only grids: CargarGrid of 1,000 rows of a generated
// 15-property object (amounts, whole numbers and texts in turn) from a work
// database into a shown list window, within 300 ms; and the code pick list
// opened (loaded and shown) with 1,000 entries, within 200 ms. The
// baselines fill a bare table widget with the same texts, for the ratio of
// each to the bare cost of the grid.
#include "common/widgets/flex_grid.h"
#include "database/interfaz_almac_dao36.h"
#include "objects/gestor_objetos.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"
#include "screens/cls_controlador_grid.h"
#include "screens/cls_gestor_pantallas.h"
#include "screens/f_lista.h"
#include "sql/gestor_conex_sql.h"

#include <QApplication>
#include <QDialog>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// Compares filling and showing the program's grids with filling a bare QTableWidget with a similar
// load. Entorno generates a read database with the definitions of BENCH_GRID and a work database
// with its rows, loads the managers from them and keeps one window with both widgets open. The
// timed loops process pending events, so laying out and painting count as well as loading. The
// property number modulo 3 decides type, format and stored value throughout, so the definitions
// and the data agree. main() creates the QApplication before any of this and drops the environment
// before the application ends.
constexpr int kPropiedades = 15;
constexpr int kFilas = 1000;
constexpr int kEntradas = 1000;

// The kinds take turns by number: 1 is a whole number, 2 a text, 3 an amount, and so on.
// formatoDe(), sqlDefiniciones() and sqlTrabajo() use the same rule, and a change in one has to be
// made in all.
const char* tipoDe(int i) { return i % 3 == 0 ? "CUR" : i % 3 == 1 ? "LNG" : "STR"; }
const char* formatoDe(int i) { return i % 3 == 0 ? "IMPORTE" : i % 3 == 1 ? "NUMERO" : "TEXTO"; }

// Pads to two digits so that property names have equal length: 7 gives P07 and 15 gives P15. It is
// meant for 0 to 99.
std::string dosCifras(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Describes each property three times, under the same name: as a field of the object, as a column
// of the work table and as a control of the screen. The managers loaded in Entorno read these
// tables, so all three have to name BENCH_GRID alike.
std::string sqlDefiniciones()
{
    std::string sql;
    for (int i = 1; i <= kPropiedades; ++i) {
        const std::string p = "P" + dosCifras(i);
        sql += "INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, VAL_DEF, NUM, DECIMALES, DES_CAS, DES_EUS)"
               " VALUES ('BENCH_GRID', " + std::to_string(i) + ", '" + p + "', '" + tipoDe(i) + "', 'X', '', 12, "
               + (i % 3 == 0 ? "2" : "0") + ", 'Campo " + p + "', '" + p + " eremua');\n";
        // Only P01 is marked as key; its values are the row numbers, so they are unique.
        sql += "INSERT INTO INTERFACES_BAS (CONEXION, TABLA, CAMPO, CLAVE, OBJETO, PROPIEDAD, TIPO_BAS) VALUES"
               " ('BENCH_GRID', 'BENCH_GRID', '" + p + "', '" + (i == 1 ? "S" : "N") + "', 'BENCH_GRID', '" + p
               + "', '" + (i % 3 == 2 ? "TXT" : "NUM") + "');\n";
        sql += "INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO,"
               " ALINEACION) VALUES ('BENCH_GRID', 'BENCH_GRID', '" + p + "', 'COL" + dosCifras(i)
               + "', -1, 'TEXTBOX', '" + formatoDe(i) + "', '');\n";
    }
    return sql;
}

// Writes the script for the work table. The recursive query counts from 1 to kFilas and one INSERT
// turns each number into a row, which avoids a thousand separate statements.
std::string sqlTrabajo()
{
    std::string sql = "CREATE TABLE BENCH_GRID (";
    for (int i = 1; i <= kPropiedades; ++i)
        sql += std::string(i > 1 ? ", " : "") + "P" + dosCifras(i) + " TEXT";
    sql += ");\nWITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < " + std::to_string(kFilas)
           + ") INSERT INTO BENCH_GRID SELECT ";
    for (int i = 1; i <= kPropiedades; ++i) {
        sql += i > 1 ? ", " : "";
        // In row 5, P01 is 5, P02 is 'TEXTO 5 DE 2' and P03 is 5 * 1234 + 3 with 5 hundredths,
        // that is 6173.05. The columns are declared TEXT, so the numbers are stored as text.
        if (i % 3 == 0)
            sql += "printf('%d.%02d', n * 1234 + " + std::to_string(i) + ", n % 100)";
        else if (i % 3 == 1)
            sql += "n * " + std::to_string(i);
        else
            sql += "'TEXTO ' || n || ' DE " + std::to_string(i) + "'";
    }
    return sql + " FROM c;\n";
}

// Members are destroyed in reverse order, so the folder, declared first, goes last, after the
// connections to the databases inside it. grid and tabla are plain pointers because ventana is
// their Qt parent and deletes them.
struct Entorno {
    kovel::testing::ScratchFolder carpeta;
    std::shared_ptr<clsInterfazAlmacDAO36> bdl = std::make_shared<clsInterfazAlmacDAO36>();
    clsInterfazAlmacDAO36 bdw;
    clsgestorObjetos objetos;
    clsGestorConexSQL conexiones;
    clsGestorPantallas pantallas;
    QWidget ventana;
    FlexGrid* grid = nullptr;
    QTableWidget* tabla = nullptr;
    kovel::CollectionPtr entradas = kovel::Collection::create();

    Entorno()
    {
        const std::string lectura = kovel::testing::buildReadDatabase(carpeta / "KOVELR09.MDB", {}, sqlDefiniciones());
        const std::string trabajo = carpeta / "DEDIVE09.MDB";
        kovel::testing::makeDatabase(trabajo, sqlTrabajo());
        // The chain stops at the first failure, and its order matters: bdl has to be connected
        // before the objects, screens and connections are loaded from it.
        if (!bdl->booConectar(lectura, false, true) || !objetos.booCargarGestorObjetos(bdl->Dtb, "OBJETOS")
            || !pantallas.booCargarGestorPantallas(*bdl) || !conexiones.booCargarConexiones(bdl)
            || !bdw.booConectar(trabajo, false, false))
            std::fprintf(stderr, "the generated databases did not load\n");
        auto* raiz = new QVBoxLayout(&ventana);
        grid = new FlexGrid(&ventana);
        grid->setObjectName("grdLista");
        grid->Cols(kPropiedades);
        raiz->addWidget(grid);
        tabla = new QTableWidget(&ventana);
        raiz->addWidget(tabla);
        ventana.resize(900, 600);
        // Shown and processed here, so that the first display of the window is not charged to the
        // first benchmark.
        ventana.show();
        QApplication::processEvents();
        for (int i = 1; i <= kEntradas; ++i) {
            auto e = kovel::Collection::create();
            // As 7 and 1000 share no factor, the 1000 codes are all different but not in order: 7,
            // 14 and so on, with entry 143 giving 1 and entry 1000 giving 0.
            e->add(kovel::Value(std::to_string(i * 7 % 1000)), "CODIGO");
            e->add(kovel::Value("Epígrafe de actividad número " + std::to_string(i)), "DES_CAS");
            e->add(kovel::Value(std::to_string(i) + ". jarduera-epigrafea"), "DES_EUS");
            entradas->add(e);
        }
    }
};

// Made on first use and dropped before the application ends, since it
// holds windows.
std::unique_ptr<Entorno> g_entorno;

Entorno& entorno()
{
    // Built on demand rather than as a static object, because its widgets may only be created once
    // main() has made the QApplication.
    if (!g_entorno)
        g_entorno = std::make_unique<Entorno>();
    return *g_entorno;
}

// The bare cost: the same number of lines and columns written straight into
// a table widget.
void BM_Base_TablaDirecta1000x15(benchmark::State& state)
{
    Entorno& e = entorno();
    for (auto _ : state) {
        e.tabla->clear();
        e.tabla->setColumnCount(kPropiedades);
        e.tabla->setRowCount(kFilas);
        // The table takes ownership of each item and deletes it on the next clear(), so that cost
        // falls within the timed pass too.
        for (int r = 0; r < kFilas; ++r)
            for (int c = 0; c < kPropiedades; ++c)
                e.tabla->setItem(r, c, new QTableWidgetItem(QString("1.234.%1,%2").arg(r).arg(c)));
        QApplication::processEvents();
    }
}

void BM_CargarGrid1000x15(benchmark::State& state)
{
    Entorno& e = entorno();
    clsControladorGrid c;
    c.AddCampoSeleccion(1);
    c.Inicializar(e.pantallas, e.conexiones, e.bdw, e.objetos, &e.ventana, "BENCH_GRID", "BENCH_GRID", "C", e.grid);
    auto orden = kovel::Collection::create();
    orden->add(kovel::Value("P01"));
    for (auto _ : state) {
        // The selection is emptied and set again for each pass, so values do not pile up. P01
        // equals the row number, so 500 occurs there in one row only.
        c.ValoresSeleccion_RESET();
        c.ValoresSeleccion_ADD(kovel::Value(std::int32_t{500}));
        c.CargarGrid(orden, true);
        QApplication::processEvents();
    }
    state.counters["filas"] = c.lngFilas();
    state.counters["seleccionada"] = c.lngFilaSeleccionada();
    state.counters["presupuesto_ms"] = 300;
}

// The grid filled from rows already read: the share of CargarGrid that is
// formatting and showing.
void BM_CargarFlexGrid1000x15(benchmark::State& state)
{
    Entorno& e = entorno();
    clsControladorGrid c;
    c.Inicializar(e.pantallas, e.conexiones, e.bdw, e.objetos, &e.ventana, "BENCH_GRID", "BENCH_GRID", "C", e.grid);
    auto orden = kovel::Collection::create();
    // Reads the rows once, outside the loop; the timed part then reuses them and leaves the
    // database out.
    c.CargarGrid(orden);
    const kovel::CollectionPtr datos = c.Datos();
    for (auto _ : state) {
        c.CargarFlexGrid(e.grid, datos, e.objetos, "BENCH_GRID", "C");
        QApplication::processEvents();
    }
    state.counters["filas"] = e.grid->Rows() - 1;
}

// The bare counterpart of BM_AbrirF_LISTA1000: each pass creates, fills, shows and destroys a
// dialog, the table going with its parent.
void BM_Base_DialogoConTabla1000(benchmark::State& state)
{
    for (auto _ : state) {
        QDialog d;
        auto* t = new QTableWidget(kEntradas, 2, &d);
        for (int r = 0; r < kEntradas; ++r) {
            t->setItem(r, 0, new QTableWidgetItem(QString::number(r)));
            t->setItem(r, 1, new QTableWidgetItem(QString("Epígrafe de actividad número %1").arg(r)));
        }
        d.show();
        QApplication::processEvents();
    }
}

void BM_AbrirF_LISTA1000(benchmark::State& state)
{
    Entorno& e = entorno();
    for (auto _ : state) {
        // A new window for each pass, so construction and destruction are timed. The title and the
        // list are set before show(), and the entries come ready-made from Entorno.
        F_LISTA f;
        f.strTitulo = "Epígrafes";
        f.Lista = e.entradas;
        f.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(f.grdLista->Rows());
    }
    state.counters["presupuesto_ms"] = 200;
}

} // namespace

// Registration order is running order, so each baseline is reported just before the grid it is
// compared with.
BENCHMARK(BM_Base_TablaDirecta1000x15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CargarGrid1000x15)->Unit(benchmark::kMillisecond);   // budget 300 ms
BENCHMARK(BM_CargarFlexGrid1000x15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Base_DialogoConTabla1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirF_LISTA1000)->Unit(benchmark::kMillisecond);    // budget 200 ms

int main(int argc, char** argv)
{
    // Has to come first, since Qt allows no widget without an application object.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::printf("Budgets: CargarGrid of %d rows of %d properties <= 300 ms; F_LISTA opened with %d entries"
                " <= 200 ms. The Base_ lines are the bare table widget for the ratios.\n",
                kFilas, kPropiedades, kEntradas);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The application object is destroyed when main() returns, but g_entorno, being global, would
    // live on past it; its widgets have to go now.
    g_entorno.reset();
    return 0;
}

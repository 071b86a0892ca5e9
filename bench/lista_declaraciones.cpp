// The declaration list of a taxpayer with 1,000 stored returns, opened in
// the real program (its load: the grid controller's query over the header
// view, 1,000 rows formatted into the grid, the filter lists), and the
// period dialog opened in new mode (its load: the period rules, screen
// bindings, year and period lists). Baseline of the list: the same 1,000
// rows read with a plain query. Budgets: list 200 ms, dialog 100 ms
// (medians), offscreen.
#include "main-program/declarations/declaracion.h"
#include "main-program/declarations/list/f_declaracion_lista.h"
#include "main-program/declarations/list/f_periodo.h"
#include "main-program/declarations/list/mostrar_periodo.h"
#include "main-program/shell/f_escudo.h"
#include "main-program/shell/ventanas.h"
#include "main-program/startup/kovel_main.h"

#include "common/zeg_bas.h"
#include "database/interfaz_almac_dao36.h"
#include "objects/gestor_objetos.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "screens/cls_controlador_grid.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;

// Starts the real program on a scratch folder, seeds it from main, then times three registered
// jobs. All three work for the one taxpayer main inserts, so this NIF has to match the literals in
// main and in the baseline query. Lista and Periodo get the taxpayer from declarante() as a fresh
// collection and hand it to the window before showing it. They rely on the program's global
// objects, so they are run only after KOVEL_MAIN::Main has succeeded.
constexpr const char* kNif = "12345678Z";

CollectionPtr declarante()
{
    auto& o = *KOVEL_MAIN::objGestorObjetos;
    auto d = Collection::create();
    o.booCrearObjeto("DECLARANTE", d);
    o.AsignarValor("DECLARANTE", "NIF", Value(kNif), d);
    o.AsignarValor("DECLARANTE", "NOMBRE", Value("Kovel, S.A."), d);
    o.AsignarValor("DECLARANTE", "SIT_TRIB_RES", Value("S"), d);
    o.AsignarValor("DECLARANTE", "RDM", Value("N"), d);
    return d;
}

void Lista(benchmark::State& state)
{
    // Building and destroying the window fall inside the timed body, so each iteration pays for a
    // complete opening. The rows are counted right after show() with no event processing in
    // between, so the load has to be finished when show() returns.
    for (auto _ : state) {
        F_DECLARACION_LISTA lista;
        lista.colDatos->add(declarante(), "DECLARANTE");
        lista.show();
        if (lista.controlador().lngFilas() != 1000) state.SkipWithError("the list does not hold the 1,000 returns");
    }
}

void ConsultaBase(benchmark::State& state)
{
    for (auto _ : state) {
        // The NIF is written out in the SQL instead of coming from kNif; change both together, or
        // the ratio to Lista compares different rows.
        auto filas = ZEG_BAS::colConsultaDAO(KOVEL_MAIN::objBDEscritura->Dtb,
                                             "SELECT * FROM LISTA_DECLARACIONES WHERE DEC_NIF = '12345678Z' "
                                             "ORDER BY EJERCICIO, PER_ORDEN_DESDE, SECUENCIA",
                                             0, "", true, false, false);
        benchmark::DoNotOptimize(filas);
    }
}

void Periodo(benchmark::State& state)
{
    for (auto _ : state) {
        F_PERIODO dialogo;
        auto datos = Collection::create();
        datos->add(declarante(), "DECLARANTE");
        clsDeclaracion d;
        // booNUEVA works on the collection that already holds the taxpayer, and the dialog then
        // receives that same collection.
        d.booNUEVA(datos);
        dialogo.colDatos = datos;
        dialogo.booALTA = true;
        dialogo.show();
        if (dialogo.cboEjercicio()->count() == 0) state.SkipWithError("the dialog has no years");
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    kovel::testing::ScratchFolder carpeta;
    // The final 1 overwrites an inherited value, so the scratch folder wins over one set in the
    // caller's environment.
    setenv("KOVEL_DATA_DIR", carpeta.path().c_str(), 1);
    setenv("KOVEL_INSTALL_DIR", KOVEL_CARPETA_PROGRAMA, 1);
    kovel::testing::RecordingMessageBoxes cajas;
    shell::InstalarVentanas();
    ventanas_declaraciones::Registrar();
    // Accepts F_ESCUDO whenever it is the active modal window, so nobody has to close it by hand;
    // for another window, or none, the cast gives null and the tick does nothing. It must be
    // running before Main is called.
    QTimer escudo;
    QObject::connect(&escudo, &QTimer::timeout, [] {
        if (auto* e = qobject_cast<F_ESCUDO*>(QApplication::activeModalWidget())) e->accept();
    });
    escudo.start(10);
    if (!KOVEL_MAIN::Main("")) {
        std::fprintf(stderr, "set-up failed: start-up\n");
        return 1;
    }
    auto& bd = *KOVEL_MAIN::objBDEscritura;
    bd.booEjecutarSQL("INSERT INTO PERSONAS (NIF, NOMBRE, SIT_TRIB_RES) VALUES ('12345678Z', 'Kovel, S.A.', 'S')", true, true);
    const char* meses = "EFMBYJUGSOND";
    int n = 0;
    // A year gives 12 * 17 = 204 returns, so 2006 to 2009 give 816 and the n < 1000 tests stop the
    // last year at 184: ten full months and 14 returns of the eleventh. Lista expects exactly
    // 1000.
    for (int ejercicio = 2006; ejercicio <= 2010 && n < 1000; ++ejercicio)
        for (int m = 0; m < 12 && n < 1000; ++m)
            for (int secuencia = 1; secuencia <= 17 && n < 1000; ++secuencia, ++n) {
                // Both inserts share this key, so each header row has its DEC_303 row; the first
                // is '12345678Z', '303', '2006', 'E', 1.
                const std::string clave = "'12345678Z', '303', '" + std::to_string(ejercicio) + "', '" +
                                          std::string(1, meses[m]) + "', " + std::to_string(secuencia);
                bd.booEjecutarSQL("INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES (" + clave + ")", true, true);
                bd.booEjecutarSQL("INSERT INTO DEC_303 (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, RESULTADO, TIPO_RES) VALUES (" +
                                  clave + ", '1234.56', 'I')", true, true);
            }
    benchmark::RegisterBenchmark("lista_1000_declaraciones (presupuesto 200 ms)", Lista)
        ->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("lista_base_consulta", ConsultaBase)
        ->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("dialogo_periodo (presupuesto 100 ms)", Periodo)
        ->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Runs while the application object and the scratch folder still exist; both are destroyed
    // only when main returns.
    KOVEL_MAIN::FinalizarAplicacion();
    return 0;
}

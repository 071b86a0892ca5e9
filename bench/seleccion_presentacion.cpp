// The filing selection over 10,000 stored returns: the manager's loading of
// the list (the query over the view LST03 and the amounts in their screen
// form) and the selection window's reload that shows them (the same loading,
// then 10,000 rows into the list). Budget: window reload, median 200 ms,
// offscreen. Baseline: the same query read with a plain query.
#include "filing/gestor_presentacion.h"
#include "filing/tests/declaraciones_generadas.h"
#include "filing/windows/f_seleccion.h"

#include "common/zeg_bas.h"
#include "platform/database.h"
#include "platform/memory.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <QApplication>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

gpre::clsGesPresentacion* g_gestor = nullptr;
gpre::F_SELECCION* g_ventana = nullptr;

void CargarDeclaraciones(benchmark::State& state)
{
    for (auto _ : state)
        if (!g_gestor->booCargarDeclaraciones() || g_gestor->colDeclaraciones()->count() != 10000)
            state.SkipWithError("the manager did not load the 10,000 returns");
}

void CargarLista(benchmark::State& state)
{
    for (auto _ : state) {
        g_ventana->CargarLista();
        if (g_ventana->lstPresentacion()->topLevelItemCount() != 10000)
            state.SkipWithError("the list does not show the 10,000 returns");
    }
}

void ConsultaBase(benchmark::State& state)
{
    const std::string sql = g_gestor->strSQL_SELECT();
    for (auto _ : state) {
        auto filas = ZEG_BAS::colConsultaDAO(g_gestor->dtbW(), sql, 0, "", true, false, false);
        benchmark::DoNotOptimize(filas);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // As the program does first thing: freed memory is kept for reuse.
    kovel::memory::keepFreedMemory();
    QApplication app(argc, argv);
    kovel::testing::ScratchFolder carpeta;
    kovel::testing::RecordingMessageBoxes cajas;
    const std::string trabajo = kovel::testing::copyOfWorkDatabase(carpeta);
    {
        kovel::db::DbError e;
        auto bd = kovel::db::Database::open(trabajo, false, false, e);
        const std::string error = bd ? prueba_gestor::generarDeclaraciones(*bd, 10000, 2000) : e.description;
        if (!error.empty()) {
            std::fprintf(stderr, "set-up failed: %s\n", error.c_str());
            return 1;
        }
        bd->close();
    }
    gpre::clsGesPresentacion gestor;
    gestor.strBD(trabajo);
    gestor.strConsulta("LST03");
    gestor.strFicConfiguracion(carpeta / "KOVEL09.INI");
    if (!gestor.booCargarConfiguracion(kovel::testing::builtDatabase("KOVELR09.MDB"))) {
        std::fprintf(stderr, "set-up failed: configuration\n");
        return 1;
    }
    gpre::F_SELECCION ventana(&gestor);
    ventana.Mostrar();
    g_gestor = &gestor;
    g_ventana = &ventana;
    benchmark::RegisterBenchmark("seleccion_cargar_declaraciones_10000", CargarDeclaraciones)
        ->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("seleccion_cargar_lista_10000 (presupuesto 200 ms)", CargarLista)
        ->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("seleccion_base_consulta", ConsultaBase)
        ->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ventana.close();
    gestor.Cerrar();
    if (!cajas.boxes().empty()) {
        std::fprintf(stderr, "unexpected box: %s\n", cajas.boxes().front().text.c_str());
        return 1;
    }
    return 0;
}

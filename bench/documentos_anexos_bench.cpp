// Speed of the attached documents: a show call until its main window is on
// screen (start-up of the library's managers and the period service
// included), within 80 ms; the header window opened and filled, within
// 30 ms; the stored-documents list opened on 10,000 documents, within
// 200 ms. The baseline is a bare dialog shown, for the ratios.
#include "attachments/documento.h"
#include "attachments/principal.h"
#include "attachments/windows/f_cab_req.h"
#include "attachments/windows/f_lista_documentos.h"
#include "attachments/windows/f_requer.h"

#include "common/widgets/flex_grid.h"
#include "platform/database.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

constexpr int kDocumentos = 10000;

// Built once and shared by the benchmarks that need the library; the bare dialog does without it.
// The folders are members so that they outlast every window opened on them.
struct EntornoBenchAdjuntos {
    kovel::testing::ScratchFolder instalacion;
    kovel::testing::ScratchFolder datos;
    EntornoBenchAdjuntos()
    {
        // The last argument makes these values replace any inherited from the shell. They are set
        // before the first call into the library, so that it runs with the scratch folders already
        // in place.
        setenv("KOVEL_INSTALL_DIR", instalacion.path().c_str(), 1);
        setenv("KOVEL_DATA_DIR", datos.path().c_str(), 1);
        std::filesystem::create_directories(instalacion / "_DA/_WMF");
        std::filesystem::copy_file(kovel::testing::builtDatabase("_DA/ZE09.MDB"), instalacion / "_DA/ZE09.MDB");
        adjuntos::booPrepararBDUsuario();
        auto bd = kovel::testing::openOrFail(adjuntos::strRutaBDUsuario());
        // One statement makes all the rows: the recursive part counts from 1 and stops once n
        // reaches kDocumentos. Row 7, for instance, gets NIF 00000007Z, name CONTRIBUYENTE 7 and
        // request number R-7.
        kovel::testing::run(*bd, "WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < " +
                                     std::to_string(kDocumentos) +
                                     ") INSERT INTO REQUERIMIENTO (SECUENCIA, CON_NIF, CON_NOM, CONC_IMP, EJERCICIO, "
                                     "PERIODO, NUM_REQ) SELECT n, printf('%08dZ', n), 'CONTRIBUYENTE ' || n, "
                                     "'IVA - Modelo 303', 2009, '2', 'R-' || n FROM c");
    }
};

// Held by pointer, not as a static object, so that main can destroy it at a chosen moment, while
// the QApplication still exists.
std::unique_ptr<EntornoBenchAdjuntos> g_entornoAdjuntos;

EntornoBenchAdjuntos& entornoAdjuntos()
{
    if (!g_entornoAdjuntos) g_entornoAdjuntos = std::make_unique<EntornoBenchAdjuntos>();
    return *g_entornoAdjuntos;
}

void BM_Base_DialogoVacio(benchmark::State& state)
{
    for (auto _ : state) {
        QDialog d;
        d.resize(330, 210);
        d.show();
        QApplication::processEvents();
    }
}

// From the show call to the main window visible; the window is closed as
// soon as it shows, and the release is not counted.
void BM_MostrarRequerimiento(benchmark::State& state)
{
    entornoAdjuntos();
    for (auto _ : state) {
        adjuntos::clsRequerimiento doc;
        doc.booVariosModelos = true;
        doc.strBDProgramaAyuda = kovel::testing::builtDatabase("KOVELR09.MDB");
        QElapsedTimer reloj;
        double segundos = 0;
        QTimer vigia;
        // MostrarRequerimiento does not return until its window is closed, so the window has to be
        // caught from inside its event loop. A timer of interval 0 fires on each turn of that
        // loop, and must be started before the call.
        vigia.setInterval(0);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            // The timer can fire before the window is up, or while another modal widget is active;
            // the cast then gives null and the check is left for the next turn.
            auto* w = qobject_cast<adjuntos::F_REQUER*>(QApplication::activeModalWidget());
            if (!w || !w->isVisible()) return;
            // The clock is read before the close, so that closing the window is not part of the
            // figure. The timer is stopped first so that it does not fire again during the close.
            segundos = reloj.nsecsElapsed() / 1e9;
            vigia.stop();
            w->close();
        });
        vigia.start();
        reloj.start();
        doc.MostrarRequerimiento("C", "303", false);
        state.SetIterationTime(segundos);
    }
    state.counters["presupuesto_ms"] = 80;
}

void BM_VentanaCabecera(benchmark::State& state)
{
    entornoAdjuntos();
    adjuntos::clsRequerimiento doc;
    doc.booVariosModelos = true;
    doc.strBDProgramaAyuda = kovel::testing::builtDatabase("KOVELR09.MDB");
    // Start-up is done once, outside the loop, and is matched by Finalizar after it; only the
    // header window is measured here, unlike in BM_MostrarRequerimiento.
    if (!adjuntos::booInicializar(false, "REQ", "C", doc)) state.SkipWithError("start-up failed");
    // One of the sequence numbers inserted by the environment, which run from 1 to kDocumentos.
    doc.lngSecuencia = 1;
    for (auto _ : state) {
        adjuntos::F_CAB_REQ cab;
        cab.Inicializar(&doc, "C", "303", false);
        cab.show();
        QApplication::processEvents();
    }
    adjuntos::Finalizar();
    state.counters["presupuesto_ms"] = 30;
}

void BM_Lista10000(benchmark::State& state)
{
    entornoAdjuntos();
    adjuntos::clsRequerimiento doc;
    doc.strBDProgramaAyuda = kovel::testing::builtDatabase("KOVELR09.MDB");
    if (!adjuntos::booInicializar(false, "REQ", "C", doc)) state.SkipWithError("start-up failed");
    int filas = 0;
    for (auto _ : state) {
        adjuntos::F_LISTA lista;
        lista.Inicializar(false, true, false, "", "Contestación a Requerimiento", "C");
        lista.show();
        QApplication::processEvents();
        // The heading row is taken off, so a full list reports 10000. The number is published as a
        // counter: a smaller one tells that the time belongs to a shorter list.
        filas = lista.grid()->Rows() - 1;
    }
    adjuntos::Finalizar();
    state.counters["filas"] = filas;
    state.counters["presupuesto_ms"] = 200;
}

} // namespace

BENCHMARK(BM_Base_DialogoVacio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MostrarRequerimiento)->UseManualTime()->Repetitions(5)->Unit(benchmark::kMillisecond);  // budget 80 ms
BENCHMARK(BM_VentanaCabecera)->Repetitions(5)->Unit(benchmark::kMillisecond);                       // budget 30 ms
BENCHMARK(BM_Lista10000)->Repetitions(3)->Unit(benchmark::kMillisecond);                            // budget 200 ms

int main(int argc, char** argv)
{
    // Created before the benchmarks because widgets need it, and before benchmark::Initialize, so
    // that Qt takes its own options out of argc and argv first.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::printf("Budgets: show call to window <= 80 ms; header window <= 30 ms; list of %d documents <= 200 ms."
                " Base_ is a bare dialog shown, for the ratios.\n",
                kDocumentos);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_entornoAdjuntos.reset();
    return 0;
}

// Speed of the appeal's identification window: created, loaded from a
// stored appeal (screen bindings, the concept, year and period lists of the
// period service, the office) and shown, within 30 ms. The baseline is a
// bare dialog of the same size shown, for the ratio.
#include "attachments/documento.h"
#include "attachments/principal.h"
#include "attachments/windows/f_identificacion.h"

#include "platform/database.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"

#include <QApplication>
#include <QDialog>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

// Sets up a private installation with one stored appeal and times the identification window opened
// on it. The fixture's constructor works in a fixed order: folders and environment, database
// files, the appeal's row, then the start-up call whose result goes to listo. The destructor shuts
// the module down while the scratch folders still exist, as members are destroyed after its body.
struct EntornoBenchRecurso {
    kovel::testing::ScratchFolder instalacion;
    kovel::testing::ScratchFolder datos;
    adjuntos::clsRecurso doc;
    bool listo = false;
    EntornoBenchRecurso()
    {
        // Both variables replace any inherited value (the final 1) before the first call into
        // adjuntos, so the run is pointed at the scratch folders.
        setenv("KOVEL_INSTALL_DIR", instalacion.path().c_str(), 1);
        setenv("KOVEL_DATA_DIR", datos.path().c_str(), 1);
        std::filesystem::create_directories(instalacion / "_DA/_WMF");
        // The folder has to exist first: copy_file does not create it, and this overload throws on
        // failure.
        std::filesystem::copy_file(kovel::testing::builtDatabase("_DA/ZE09.MDB"), instalacion / "_DA/ZE09.MDB");
        adjuntos::booPrepararBDUsuario();
        kovel::testing::run(*kovel::testing::openOrFail(adjuntos::strRutaBDUsuario()),
                            "INSERT INTO RECURSO (SECUENCIA, CON_NIF, ORGANO, NUM_LIQ, CONC_IMP, EJERCICIO, PERIODO, "
                            "LIQ_ING_DEV, SANCION, IMPORTE) VALUES (1, '', '', 'L-1', "
                            "'IVA - Autoliquidación mensual o trimestral - Modelo 303', 2009, '2', 'N', 'S', 123456)");
        doc.booVariosModelos = true;
        doc.strBDProgramaAyuda = kovel::testing::builtDatabase("KOVELR09.MDB");
        listo = adjuntos::booInicializar(false, "REP", "C", doc);
        // Selects the row inserted above with SECUENCIA 1.
        doc.lngSecuencia = 1;
    }
    ~EntornoBenchRecurso() { adjuntos::Finalizar(); }
};

void BM_Base_DialogoVacioRecurso(benchmark::State& state)
{
    for (auto _ : state) {
        QDialog d;
        d.resize(616, 350);
        d.show();
        // Handles the events that show() leaves queued, so their cost is counted here as it is for
        // the real window.
        QApplication::processEvents();
    }
}

void BM_VentanaIdentificacion(benchmark::State& state)
{
    // A local, so the whole set-up repeats on each call of this function, but outside the timed
    // loop.
    EntornoBenchRecurso entorno;
    if (!entorno.listo) state.SkipWithError("start-up failed");
    for (auto _ : state) {
        // Created inside the loop: construction, loading, showing and destruction all count
        // towards the time.
        adjuntos::F_IDENTIFICACION ventana;
        ventana.Inicializar(&entorno.doc, "C", "303", false);
        ventana.show();
        QApplication::processEvents();
    }
    state.counters["presupuesto_ms"] = 30;
}

} // namespace

BENCHMARK(BM_Base_DialogoVacioRecurso)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VentanaIdentificacion)->Repetitions(5)->Unit(benchmark::kMillisecond);  // budget 30 ms

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::printf("Budget: identification window shown <= 30 ms. Base_ is a bare dialog of its size shown.\n");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

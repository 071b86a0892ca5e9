// The filing manager's dialogs at speed.
//
// BM_OpcionesImpresionMostrada: the print and file options dialog rebuilt,
// loaded (ZEV.INI in a scratch Windows folder, the printer list) and put on
// screen offscreen, as each filing run shows it. Budget: a median of 50 ms
// at most.
//
// BM_ModuloImpresion: the built TORMIK09 started and waited for directly,
// and through the manager's call (its command line split into arguments,
// the same start and wait), in turns; the program is given no parameter
// file, so it ends at once. Budget: the call adds 10 ms at most (median of
// the differences).
#include "build_paths.h"
#include "common/b_utilidades_comun.h"
#include "filing/operaciones_presentacion.h"
#include "filing/windows/f_impresora.h"
#include "platform/process.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

namespace t = kovel::testing;
using Reloj = std::chrono::steady_clock;

const std::string kTormik = std::string(KOVEL_INSTALL_FOLDER) + "/MODIMP/TORMIK09";

double mediana(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::vector<double> g_dialogo, g_directo, g_llamado, g_diferencia;

template <class F>
void medir(benchmark::State& state, std::vector<double>& tiempos, F&& f)
{
    for (auto _ : state) {
        const auto inicio = Reloj::now();
        f();
        const double ms = std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count();
        tiempos.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
}

void BM_OpcionesImpresionMostrada(benchmark::State& state)
{
    t::ScratchFolder carpeta;
    t::ScopedEnv windows("KOVEL_WINDOWS_DIR", carpeta.path());
    t::ScopedEnv datos("KOVEL_DATA_DIR", carpeta.path());
    t::RecordingMessageBoxes cajas;
    gpre::F_IMPRESORA f;
    f.booHabilDeudaAplaza(true);
    medir(state, g_dialogo, [&] {
        f.Cargar();
        f.show();
        QApplication::processEvents();
        f.hide();
    });
}
BENCHMARK(BM_OpcionesImpresionMostrada)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(41);

// Both starts in each iteration, their order alternating, so that the
// machine's drift falls on both alike.
void BM_ModuloImpresion(benchmark::State& state)
{
    t::ScratchFolder carpeta;
    t::ScopedEnv datos("KOVEL_DATA_DIR", carpeta.path());
    t::RecordingMessageBoxes cajas;
    bool llamadoPrimero = false;
    const auto cronometrar = [](auto&& f) {
        const auto inicio = Reloj::now();
        f();
        return std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count();
    };
    for (auto _ : state) {
        const auto directo = [&] { return cronometrar([&] { kovel::process::run({kTormik}); }); };
        const auto llamado = [&] {
            return cronometrar([&] { gpre::booLlamarModuloImpresion("\"" + kTormik + "\""); });
        };
        double d, l;
        if (llamadoPrimero) {
            l = llamado();
            d = directo();
        } else {
            d = directo();
            l = llamado();
        }
        llamadoPrimero = !llamadoPrimero;
        g_directo.push_back(d);
        g_llamado.push_back(l);
        g_diferencia.push_back(l - d);
        state.SetIterationTime((d + l) / 1000.0);
    }
}
BENCHMARK(BM_ModuloImpresion)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(31);

// What the call does beyond the start itself: the command line split into
// arguments (the paths with blanks in quotes, as the main program writes them).
void BM_LineaComandos(benchmark::State& state)
{
    const std::string linea = "\"" + kTormik + "\" \"/home/asesoria/datos de Kovel/ZEVPAR.TXT\"";
    for (auto _ : state)
        benchmark::DoNotOptimize(B_Utilidades_Comun::argumentosLineaComandos(linea));
}
BENCHMARK(BM_LineaComandos)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double dialogo = mediana(g_dialogo);
    const double directo = mediana(g_directo), llamado = mediana(g_llamado);
    std::printf("F_IMPRESORA shown: median %.2f ms (budget 50 ms)\n", dialogo);
    const double diferencia = mediana(g_diferencia);
    std::printf("TORMIK09 started and waited for: directly %.2f ms, through the call %.2f ms (medians); "
                "median overhead of the call %.2f ms (budget 10 ms)\n",
                directo, llamado, diferencia);
    return dialogo <= 50 && diferencia <= 10 ? 0 : 1;
}

// The filing manager's dialogs at speed.
//
// BM_OpcionesImpresionMostrada: the print and file options dialog rebuilt,
// loaded (ZEV.INI in a scratch Windows folder, the printer list) and put on
// screen offscreen, as each filing run shows it. Budget: a median of 50 ms
// at most.
//
// BM_ModuloImpresionDirecto against BM_ModuloImpresionLlamado: the built
// TORMIK09 started and waited for directly, and through the manager's call
// (its command line split into arguments, the same start and wait); the
// program is given no parameter file, so it ends at once. Budget: the call
// adds 10 ms at most to the median.
#include "build_paths.h"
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

std::vector<double> g_dialogo, g_directo, g_llamado;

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

void BM_ModuloImpresionDirecto(benchmark::State& state)
{
    t::ScratchFolder carpeta;
    t::ScopedEnv datos("KOVEL_DATA_DIR", carpeta.path());
    medir(state, g_directo, [&] { kovel::process::run({kTormik}); });
}
BENCHMARK(BM_ModuloImpresionDirecto)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(21);

void BM_ModuloImpresionLlamado(benchmark::State& state)
{
    t::ScratchFolder carpeta;
    t::ScopedEnv datos("KOVEL_DATA_DIR", carpeta.path());
    t::RecordingMessageBoxes cajas;
    medir(state, g_llamado, [&] { gpre::booLlamarModuloImpresion("\"" + kTormik + "\""); });
}
BENCHMARK(BM_ModuloImpresionLlamado)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(21);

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
    std::printf("TORMIK09 started and waited for: directly %.2f ms, through the call %.2f ms, overhead %.2f ms "
                "(budget 10 ms)\n",
                directo, llamado, llamado - directo);
    return dialogo <= 50 && llamado - directo <= 10 ? 0 : 1;
}

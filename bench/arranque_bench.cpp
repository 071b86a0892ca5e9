// Start-up of the main program: from starting KOVEL09 to its main window
// shown (KOVEL_SALIR_AL_MOSTRAR ends it there), on the offscreen platform,
// against a bare Qt program that shows an empty main window, both run as
// processes on the same machine. The data folder has been through a first
// start, so each run is an ordinary start. Budget: the median start takes at
// most 1.5 times the bare window's median.
#include "platform/process.h"
#include "platform/testing/scratch_folder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::vector<double> g_vacia;
std::vector<double> g_kovel;

double mediana(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void medir(benchmark::State& state, const std::string& programa, std::vector<double>& tiempos)
{
    for (auto _ : state) {
        const auto inicio = std::chrono::steady_clock::now();
        auto salida = kovel::process::run({programa});
        const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - inicio;
        if (!salida || *salida != 0) {
            state.SkipWithError(("the program failed: " + programa).c_str());
            return;
        }
        tiempos.push_back(ms.count());
        state.SetIterationTime(ms.count() / 1000.0);
    }
}

void BM_VentanaVacia(benchmark::State& state) { medir(state, KOVEL_VENTANA_VACIA, g_vacia); }
void BM_ArranqueKOVEL09(benchmark::State& state) { medir(state, KOVEL_PROGRAMA, g_kovel); }

BENCHMARK(BM_VentanaVacia)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_ArranqueKOVEL09)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace

int main(int argc, char** argv)
{
    kovel::testing::ScratchFolder datos;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("KOVEL_DATA_DIR", datos.path().c_str(), 1);
    setenv("KOVEL_INSTALL_DIR", KOVEL_CARPETA_PROGRAMA, 1);
    setenv("KOVEL_SALIR_AL_MOSTRAR", "1", 1);
    // The first start (answered: a local installation) copies the
    // databases; the measured ones are ordinary.
    setenv("KOVEL_RESPUESTA_INSTALACION", "LOCAL", 1);
    if (auto r = kovel::process::run({KOVEL_PROGRAMA}); !r || *r != 0) {
        std::fprintf(stderr, "KOVEL09 does not start in %s\n", datos.path().c_str());
        return 1;
    }
    unsetenv("KOVEL_RESPUESTA_INSTALACION");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double vacia = mediana(g_vacia), kovel = mediana(g_kovel);
    const double razon = vacia > 0 ? kovel / vacia : 0;
    std::printf("start to main window shown: median %.1f ms; bare Qt window: median %.1f ms; ratio %.2f "
                "(budget 1.50) %s\n",
                kovel, vacia, razon, razon <= 1.5 ? "within budget" : "OVER BUDGET");
    return 0;
}

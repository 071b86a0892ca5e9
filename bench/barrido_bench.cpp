// What the sweeps of the program's temporaries cost beside many files:
//   - a start of KOVEL09 (to its main window shown, KOVEL_SALIR_AL_MOSTRAR)
//     with 5 and with 50,000 other files in its data folder (the PDFs and
//     the user's copies live there): budget, the median start beside 50,000
//     within 1.2 times the median beside 5;
//   - an INI write with no file beside it and with 20,000: budget, the
//     median write beside 20,000 within 1.5 times the one beside none.
// The sweeps read names only, and ask the file system about a name only
// when it carries the program's mark; a process sweeps a folder once.
#include "platform/ini_file.h"
#include "platform/process.h"
#include "platform/testing/scratch_folder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

double mediana(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// `count` files beside the program's, named as a user's PDFs and copies.
void llenar(const std::string& carpeta, int count)
{
    for (int i = 0; i < count; ++i) {
        const std::string nombre = carpeta + "/" +
                                   (i % 3 == 0   ? "modelo303_" + std::to_string(i) + ".pdf"
                                    : i % 3 == 1 ? "DEDIVE09.MDB.copia" + std::to_string(i)
                                                 : "informe" + std::to_string(i) + ".pdf.Ab12Cd");
        const int fd = ::open(nombre.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0) ::close(fd);
    }
}

struct Carpeta {
    kovel::testing::ScratchFolder datos;
    std::vector<double> tiempos;
};

Carpeta* g_pocos = nullptr;
Carpeta* g_muchos = nullptr;

void arrancar(benchmark::State& state, Carpeta& c)
{
    for (auto _ : state) {
        setenv("KOVEL_DATA_DIR", c.datos.path().c_str(), 1);
        const auto inicio = std::chrono::steady_clock::now();
        auto salida = kovel::process::run({KOVEL_PROGRAMA});
        const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - inicio;
        if (!salida || *salida != 0) {
            state.SkipWithError("KOVEL09 did not start");
            return;
        }
        c.tiempos.push_back(ms.count());
        state.SetIterationTime(ms.count() / 1000.0);
    }
}

void BM_ArranqueJuntoA5(benchmark::State& state) { arrancar(state, *g_pocos); }
void BM_ArranqueJuntoA50000(benchmark::State& state) { arrancar(state, *g_muchos); }

// Interleaved, so that the machine's state is the same for both.
BENCHMARK(BM_ArranqueJuntoA5)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(BM_ArranqueJuntoA50000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

std::vector<double> g_iniVacia, g_iniLlena;

void escribirIni(benchmark::State& state, int otros, std::vector<double>& tiempos)
{
    kovel::testing::ScratchFolder carpeta;
    llenar(carpeta.path(), otros);
    const fs::path ini = carpeta.path() + "/KOVEL09.INI";
    int n = 0;
    for (auto _ : state) {
        const auto inicio = std::chrono::steady_clock::now();
        if (!kovel::ini::write(ini, "KOVEL", "Valor", std::to_string(++n))) {
            state.SkipWithError("the INI write failed");
            return;
        }
        const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - inicio;
        tiempos.push_back(ms.count());
        state.SetIterationTime(ms.count() / 1000.0);
    }
}

void BM_IniJuntoANinguno(benchmark::State& state) { escribirIni(state, 0, g_iniVacia); }
void BM_IniJuntoA20000(benchmark::State& state) { escribirIni(state, 20000, g_iniLlena); }

BENCHMARK(BM_IniJuntoANinguno)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_IniJuntoA20000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

bool primerArranque(Carpeta& c)
{
    setenv("KOVEL_DATA_DIR", c.datos.path().c_str(), 1);
    setenv("KOVEL_RESPUESTA_INSTALACION", "LOCAL", 1);
    auto r = kovel::process::run({KOVEL_PROGRAMA});
    unsetenv("KOVEL_RESPUESTA_INSTALACION");
    return r && *r == 0;
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("KOVEL_INSTALL_DIR", KOVEL_CARPETA_PROGRAMA, 1);
    setenv("KOVEL_SALIR_AL_MOSTRAR", "1", 1);
    Carpeta pocos, muchos;
    g_pocos = &pocos;
    g_muchos = &muchos;
    // The first start (answered: a local installation) copies the
    // databases; the measured ones are ordinary.
    if (!primerArranque(pocos) || !primerArranque(muchos)) {
        std::fprintf(stderr, "KOVEL09 does not start\n");
        return 1;
    }
    llenar(pocos.datos.path(), 5);
    llenar(muchos.datos.path(), 50000);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double a5 = mediana(pocos.tiempos), a50000 = mediana(muchos.tiempos);
    const double razon = a5 > 0 ? a50000 / a5 : 0;
    std::printf("start beside 50,000 files: median %.1f ms; beside 5: median %.1f ms; ratio %.2f (budget 1.20) %s\n",
                a50000, a5, razon, razon <= 1.2 ? "within budget" : "OVER BUDGET");
    const double i0 = mediana(g_iniVacia), i20000 = mediana(g_iniLlena);
    const double razonIni = i0 > 0 ? i20000 / i0 : 0;
    std::printf("INI write beside 20,000 files: median %.3f ms; beside none: median %.3f ms; ratio %.2f "
                "(budget 1.50) %s\n",
                i20000, i0, razonIni, razonIni <= 1.5 ? "within budget" : "OVER BUDGET");
    return 0;
}

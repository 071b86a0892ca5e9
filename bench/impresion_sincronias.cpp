// What flushing costs a paper run, on a slow disk modelled by adding 15 ms
// to every fsync and fdatasync (a library preloaded into the program,
// demora_sincronia.cpp).
//
// BM_PapelConDemora/<build>/<ms>: the built TORMIK09 (build 0) runs a data
// file of 100 clean 303 returns to the "PDF" printer, one copy of each, on
// one core (taskset -c 0 when there is one), with every flush taking <ms>
// more. Build 1 is another build named by KOVEL_BENCH_TORMIK09_ANTES (the
// landed build before this change, say); without it, that row is skipped.
// Each row reports the median wall time of its runs and the flushes the
// program made (counted by the library).
//
// The build before the durable writer made 7 flushes for such a run; its
// time is modelled as the run at 0 ms (the same work, no flush cost) plus 7
// flushes of 15 ms. Budget: the run at 15 ms within 1.5 times that, and
// about N + 8 flushes for N returns. The figures go in the counters
// "ratio_to_before" and "flushes"; "before_model_s" is the modelled time.
#include "datos_declaraciones.h"

#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"
#include "records/procesador_ficheros.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

namespace t = kovel::testing;
using kovel::Value;

constexpr int kDeclaraciones = 100;
constexpr int kSincroniasAntes = 7;

using kovel::bench::datosDeclaraciones;

// Wall seconds of one run of the program, and its exit code.
double ejecutar(const std::vector<std::string>& orden, int& p_codigo)
{
    std::vector<char*> argv;
    for (const auto& a : orden)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto inicio = std::chrono::steady_clock::now();
    pid_t pid = 0;
    p_codigo = -1;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return 0;
    int estado = 0;
    if (::waitpid(pid, &estado, 0) != pid)
        return 0;
    p_codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

std::map<std::pair<int, int>, double> g_medianas;   // by (build, ms)

void BM_PapelConDemora(benchmark::State& state)
{
    const int construccion = static_cast<int>(state.range(0));
    const int ms = static_cast<int>(state.range(1));
    const char* antes = std::getenv("KOVEL_BENCH_TORMIK09_ANTES");
    if (construccion == 1 && !(antes && *antes)) {
        state.SkipWithError("KOVEL_BENCH_TORMIK09_ANTES names no build");
        return;
    }
    t::ScratchFolder carpeta;
    for (const char* c : {"instalacion", "datos", "pdf", "tmp"})
        std::filesystem::create_directories(carpeta / c);
    std::filesystem::copy_file(t::builtDatabase("KOVELR09.MDB"), carpeta / "instalacion/KOVELR09.MDB");
    t::writeFile(carpeta / "DATOS.TXT", datosDeclaraciones(kDeclaraciones));
    t::writeFile(carpeta / "PAR.INI", "[Parametros]\r\nFICHERODATOS=" + (carpeta / "DATOS.TXT") +
                                          "\r\nFICHEROERRORES=" + (carpeta / "ERR.TXT") +
                                          "\r\nFICHEROINTERNET=\r\nCOPIASINTERESADO=1\r\nCOPIASADMINISTRACION=0\r\n"
                                          "IMPRESORA=PDF\r\nZEV=N\r\nIDIOMA=C\r\nTIPO_ORIGEN=I\r\nPREVISUALIZAR=\r\n");
    const std::string cuenta = carpeta / "cuenta.txt";
    t::ScopedEnv instalacion("KOVEL_INSTALL_DIR", carpeta / "instalacion");
    t::ScopedEnv datos("KOVEL_DATA_DIR", carpeta / "datos");
    t::ScopedEnv pdf("KOVEL_PDF_DIR", carpeta / "pdf");
    t::ScopedEnv tmp("TMPDIR", carpeta / "tmp");
    t::ScopedEnv plataforma("QT_QPA_PLATFORM", "offscreen");
    t::ScopedEnv precarga("LD_PRELOAD", KOVEL_DEMORA_SINCRONIA);
    t::ScopedEnv demora("KOVEL_DEMORA_MS", std::to_string(ms));
    t::ScopedEnv contada("KOVEL_DEMORA_CUENTA", cuenta);
    std::vector<std::string> orden;
    if (std::filesystem::exists("/usr/bin/taskset"))
        orden = {"/usr/bin/taskset", "-c", "0"};
    orden.push_back(construccion == 1 ? antes : TORMIK09_RUTA);
    orden.push_back(carpeta / "PAR.INI");
    std::vector<double> tiempos;
    long sincronias = 0;
    for (auto _ : state) {
        int codigo = -1;
        const double s = ejecutar(orden, codigo);
        if (codigo != 0) {
            state.SkipWithError(("the run ended with " + std::to_string(codigo)).c_str());
            return;
        }
        state.SetIterationTime(s);
        tiempos.push_back(s);
        sincronias = std::atol(t::readFile(cuenta).c_str());
        for (const auto& e : std::filesystem::directory_iterator(carpeta / "pdf"))
            std::filesystem::remove(e.path());
    }
    std::sort(tiempos.begin(), tiempos.end());
    const double mediana = tiempos[tiempos.size() / 2];
    g_medianas[{construccion, ms}] = mediana;
    state.counters["median_s"] = mediana;
    state.counters["flushes"] = static_cast<double>(sincronias);
    state.counters["flushes_budget"] = kDeclaraciones + 8;
    const auto trabajo = g_medianas.find({0, 0});
    if (ms > 0 && trabajo != g_medianas.end()) {
        const double modelo = trabajo->second + kSincroniasAntes * ms / 1000.0;
        state.counters["before_model_s"] = modelo;
        state.counters["ratio_to_before"] = mediana / modelo;
        state.counters["ratio_budget"] = 1.5;
    }
}
// The work without flush cost first: the rows after it are weighed against it.
BENCHMARK(BM_PapelConDemora)->Args({0, 0})->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_PapelConDemora)->Args({0, 15})->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_PapelConDemora)->Args({1, 0})->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_PapelConDemora)->Args({1, 15})->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();

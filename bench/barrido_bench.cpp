// What the sweeps of the program's temporaries cost beside many files:
//   - a start of KOVEL09 (to its main window shown, KOVEL_SALIR_AL_MOSTRAR)
//     with 5 and with 200,000 other files in its data folder (the PDFs and
//     the user's copies live there), and one bare listing of the folder of
//     200,000 (what "ls -f" does), the three interleaved five times: budget,
//     the median start beside 200,000 within the median start beside 5 plus
//     1.25 times the median listing;
//   - the start's listings of its data folder: the getdents64 calls on it
//     (traced by strace) at most those of one "ls -f" of it plus 2;
//   - an INI write with no file beside it and with 20,000: budget, the
//     median write beside 20,000 within 1.5 times the one beside none.
// The sweeps read names only, and ask the file system about a name only
// when it carries the program's mark; a process sweeps a folder once, and
// the network manager takes its INI names from the start's sweep.
#include "platform/ini_file.h"
#include "platform/process.h"
#include "platform/testing/scratch_folder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kMuchos = 200000;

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

// Milliseconds of one start in the folder; negative when it failed.
double arrancar(Carpeta& c)
{
    setenv("KOVEL_DATA_DIR", c.datos.path().c_str(), 1);
    const auto inicio = std::chrono::steady_clock::now();
    auto salida = kovel::process::run({KOVEL_PROGRAMA});
    const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - inicio;
    return salida && *salida == 0 ? ms.count() : -1;
}

// Milliseconds of one bare listing of the folder, names only.
double listar(const std::string& carpeta)
{
    const auto inicio = std::chrono::steady_clock::now();
    long n = 0;
    if (DIR* d = ::opendir(carpeta.c_str())) {
        while (::readdir(d)) ++n;
        ::closedir(d);
    }
    const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - inicio;
    return n > 0 ? ms.count() : -1;
}

// The getdents64 calls on `carpeta` of the command, traced; -1 when it
// could not be traced.
long listados(const std::vector<std::string>& orden, const std::string& carpeta, const std::string& traza)
{
    std::vector<std::string> o = {"strace", "-f", "-qq", "-y", "-e", "trace=getdents64", "-o", traza};
    o.insert(o.end(), orden.begin(), orden.end());
    auto salida = kovel::process::run(o);
    if (!salida || *salida != 0) return -1;
    std::FILE* f = std::fopen(traza.c_str(), "r");
    if (!f) return -1;
    // strace names a descriptor's file as the kernel resolves it.
    std::error_code ec;
    const std::string marca = "<" + fs::canonical(carpeta, ec).string() + ">";
    long n = 0;
    char linea[8192];
    while (std::fgets(linea, sizeof linea, f))
        if (std::strstr(linea, "getdents64(") && std::strstr(linea, marca.c_str())) ++n;
    std::fclose(f);
    return n;
}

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
    // The first start (answered: a local installation) copies the
    // databases; the measured ones are ordinary.
    if (!primerArranque(pocos) || !primerArranque(muchos)) {
        std::fprintf(stderr, "KOVEL09 does not start\n");
        return 1;
    }
    llenar(pocos.datos.path(), 5);
    llenar(muchos.datos.path(), kMuchos);
    // The starts and the bare listing interleaved, so that the machine's
    // state is the same for all three.
    std::vector<double> lista;
    for (int i = 0; i < 5; ++i) {
        const double a = arrancar(pocos), b = arrancar(muchos), l = listar(muchos.datos.path());
        if (a < 0 || b < 0 || l < 0) {
            std::fprintf(stderr, "KOVEL09 did not start, or the folder could not be listed\n");
            return 1;
        }
        pocos.tiempos.push_back(a);
        muchos.tiempos.push_back(b);
        lista.push_back(l);
    }
    const double a5 = mediana(pocos.tiempos), aMuchos = mediana(muchos.tiempos), bare = mediana(lista);
    const double tope = a5 + 1.25 * bare;
    std::printf("start beside 200,000 files: median %.1f ms; beside 5: median %.1f ms; one bare listing: median "
                "%.1f ms; budget %.1f ms (beside 5 + 1.25 listings) %s\n",
                aMuchos, a5, bare, tope, aMuchos <= tope ? "within budget" : "OVER BUDGET");
    // The listings themselves.
    setenv("KOVEL_DATA_DIR", muchos.datos.path().c_str(), 1);
    kovel::testing::ScratchFolder aparte;
    const std::string traza = aparte.path() + "/traza.txt";
    const long deArranque = listados({KOVEL_PROGRAMA}, muchos.datos.path(), traza);
    // Its 200,000 names kept off the bench's own output.
    const long deLs =
        listados({"sh", "-c", "exec ls -f \"$0\" >/dev/null", muchos.datos.path()}, muchos.datos.path(), traza);
    if (deArranque < 0 || deLs < 0)
        std::printf("data-folder listings of the start: not traced (strace missing?)\n");
    else
        std::printf("data-folder listings of the start: %ld getdents64 calls; one ls -f: %ld; budget %ld %s\n",
                    deArranque, deLs, deLs + 2, deArranque <= deLs + 2 ? "within budget" : "OVER BUDGET");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double i0 = mediana(g_iniVacia), i20000 = mediana(g_iniLlena);
    const double razonIni = i0 > 0 ? i20000 / i0 : 0;
    std::printf("INI write beside 20,000 files: median %.3f ms; beside none: median %.3f ms; ratio %.2f "
                "(budget 1.50) %s\n",
                i20000, i0, razonIni, razonIni <= 1.5 ? "within budget" : "OVER BUDGET");
    return 0;
}

// Taxpayer locks of a shared installation with two other running copies
// connected to the same network database, each holding locks: a lock taken
// (then released) and a lock refused because a running copy holds it,
// which also tries that copy's presence file. Budget: 50 ms for either.
#include "build_paths.h"
#include "main-program/startup/gestor_red.h"

#include <benchmark/benchmark.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Holds a running child process and the parent's ends of its two pipes. It has no destructor and
// plain assignment copies the raw handles, so whoever keeps the value must end the process, as
// ~Instalacion does.
struct Copia {
    pid_t pid = -1;
    FILE* entrada = nullptr;
    FILE* salida = nullptr;
    // Sends one command line and blocks for exactly one reply line, so commands and replies stay
    // in step. A stream on a pipe is fully buffered: without the flush both processes would wait
    // on each other. The reply keeps its newline, while "CERRADO", returned at end of stream, has
    // none.
    std::string orden(const std::string& o)
    {
        std::fprintf(entrada, "%s\n", o.c_str());
        std::fflush(entrada);
        char linea[256] = {};
        if (!std::fgets(linea, sizeof linea, salida)) return "CERRADO";
        return linea;
    }
};

Copia lanzar()
{
    int a[2], b[2];
    if (::pipe(a) != 0 || ::pipe(b) != 0) std::exit(1);
    Copia c;
    c.pid = ::fork();
    // The child ends with _exit if execl fails, so it runs none of the parent's exit handlers and
    // flushes none of its buffers.
    if (c.pid == 0) {
        ::dup2(a[0], 0);
        ::dup2(b[1], 1);
        ::close(a[1]);
        ::close(b[0]);
        ::execl(KOVEL_AYUDANTE_RED, KOVEL_AYUDANTE_RED, nullptr);
        ::_exit(127);
    }
    ::close(a[0]);
    ::close(b[1]);
    c.entrada = ::fdopen(a[1], "w");
    c.salida = ::fdopen(b[0], "r");
    return c;
}

struct Instalacion {
    std::string carpeta;
    Copia otras[2];
    std::unique_ptr<clsGestorRed> red;

    Instalacion()
    {
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char plantilla[] = "/tmp/kovel-bench-XXXXXX";
        carpeta = ::mkdtemp(plantilla);
        fs::create_directories(carpeta + "/ini");
        fs::copy_file(std::string(KOVEL_BUILD_DATA_DIR) + "/KOVELN09.MDB", carpeta + "/KOVELN09.MDB");
        const std::string iniciar = "INICIAR " + carpeta + "/ini " + carpeta + "/_Usuarios " + carpeta + "/KOVELN09.MDB";
        for (int i = 0; i < 2; ++i) {
            otras[i] = lanzar();
            otras[i].orden(iniciar);
            otras[i].orden("COMPARTIDO");
            // Copy 0 is asked for 0_0 to 0_49 and copy 1 for 1_0 to 1_49, 100 locks in all.
            // BM_BloqueoDenegado relies on 1_7 being among them.
            for (int n = 0; n < 50; ++n) otras[i].orden("BLOQUEAR DECLARANTE " + std::to_string(i) + "_" + std::to_string(n));
        }
        red = std::make_unique<clsGestorRed>(carpeta + "/ini");
        std::string usuarios = carpeta + "/_Usuarios";
        red->booInicializar(usuarios);
        red->strBD_RED(carpeta + "/KOVELN09.MDB");
        red->booConectarAccesoCompartido();
    }
    ~Instalacion()
    {
        // The manager goes first, while its folder still exists. Each child is then killed and
        // waited for, so none is still using the files when the folder is removed.
        red.reset();
        for (auto& c : otras) {
            ::kill(c.pid, SIGKILL);
            ::waitpid(c.pid, nullptr, 0);
        }
        fs::remove_all(carpeta);
    }
};

Instalacion& instalacion()
{
    static Instalacion i;
    return i;
}

void BM_BloqueoConcedido(benchmark::State& state)
{
    auto& i = instalacion();
    long n = 0;
    for (auto _ : state) {
        // A new value per iteration, NUEVO0, NUEVO1 and so on, none of which matches the i_n
        // pattern held by the other copies.
        const std::string valor = "NUEVO" + std::to_string(n++);
        if (!i.red->booBloquear("DECLARANTE", valor)) state.SkipWithError("lock refused");
        state.PauseTiming();
        i.red->Desbloquear("DECLARANTE", valor);
        state.ResumeTiming();
    }
    state.counters["presupuesto_ms"] = 50;
}

void BM_BloqueoDenegado(benchmark::State& state)
{
    auto& i = instalacion();
    for (auto _ : state) {
        // Here true is the failure: the value must stay held by the second copy for the whole run.
        if (i.red->booBloquear("DECLARANTE", "1_7")) state.SkipWithError("lock granted");
    }
    state.counters["presupuesto_ms"] = 50;
}

BENCHMARK(BM_BloqueoConcedido)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_BloqueoDenegado)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

BENCHMARK_MAIN();

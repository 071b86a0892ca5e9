// A library preloaded into a program to model a slow disk: every fsync and
// fdatasync waits KOVEL_DEMORA_MS milliseconds (none when unset) before it
// is done, and the number of them goes to the file KOVEL_DEMORA_CUENTA (when
// set) as the program ends. For the benchmarks that weigh what a run's
// flushes cost.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <time.h>

namespace {

std::atomic<long> g_llamadas{0};

void esperar()
{
    ++g_llamadas;
    static const long ms = [] {
        const char* v = std::getenv("KOVEL_DEMORA_MS");
        return v ? std::atol(v) : 0L;
    }();
    if (ms <= 0) return;
    timespec t{ms / 1000, (ms % 1000) * 1000000L};
    while (::nanosleep(&t, &t) != 0) {
    }
}

struct Cuenta {
    ~Cuenta()
    {
        const char* f = std::getenv("KOVEL_DEMORA_CUENTA");
        if (!f || !*f) return;
        if (std::FILE* o = std::fopen(f, "w")) {
            std::fprintf(o, "%ld\n", g_llamadas.load());
            std::fclose(o);
        }
    }
} g_cuenta;

template <class F>
F real(const char* nombre)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, nombre));
}

} // namespace

extern "C" int fsync(int fd)
{
    using F = int (*)(int);
    static F f = real<F>("fsync");
    esperar();
    return f(fd);
}

extern "C" int fdatasync(int fd)
{
    using F = int (*)(int);
    static F f = real<F>("fdatasync");
    esperar();
    return f(fd);
}

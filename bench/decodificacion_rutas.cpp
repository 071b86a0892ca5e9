// The update path check's decoding of percent escapes that nest (a "%25"
// layer around another, to the end of the path): 2 KB, 200 KB and 1 MB.
// Budget: time proportional to the path, so the time per byte at 1 MB
// within 2 times the time per byte at 2 KB ("por_byte_frente_a_2KB"). The
// baseline decodes the same text again and again until nothing changes,
// as the check once did, whose time grows with the square of the path
// (1 MB is left out of it: several minutes).
#include "external/cls_zev_ftp.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

// "%2525…252e": one "." once every layer is decoded, `largo` bytes.
std::string anidado(std::size_t largo)
{
    std::string r = "%";
    while (r.size() + 4 <= largo)
        r += "25";
    return r + "2e";
}

int hex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string unaPasada(const std::string& t)
{
    std::string r;
    r.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '%' && i + 2 < t.size() && hex(t[i + 1]) >= 0 && hex(t[i + 2]) >= 0) {
            r += static_cast<char>(hex(t[i + 1]) * 16 + hex(t[i + 2]));
            i += 2;
        } else {
            r += t[i];
        }
    }
    return r;
}

std::string hastaQueNadaCambie(std::string t)
{
    for (std::string s = unaPasada(t); s != t; s = unaPasada(t))
        t = s;
    return t;
}

double segundosPorByte2KB()
{
    static const double s = [] {
        const std::string t = anidado(2048);
        const auto inicio = std::chrono::steady_clock::now();
        constexpr int kVeces = 2000;
        for (int i = 0; i < kVeces; ++i)
            benchmark::DoNotOptimize(kovel::externo::strDecodificadoCompleto(t));
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count() / kVeces / t.size();
    }();
    return s;
}

void BM_Decodificado(benchmark::State& state)
{
    const std::string t = anidado(static_cast<std::size_t>(state.range(0)));
    double total = 0;
    for (auto _ : state) {
        const auto inicio = std::chrono::steady_clock::now();
        const std::string r = kovel::externo::strDecodificadoCompleto(t);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        if (r != ".")
            state.SkipWithError("decoded wrongly");
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * t.size()));
    state.counters["por_byte_frente_a_2KB"] = total / state.iterations() / t.size() / segundosPorByte2KB();
    state.counters["presupuesto"] = 2.0;
}
BENCHMARK(BM_Decodificado)
    ->Arg(2 * 1024)
    ->Arg(200 * 1024)
    ->Arg(1024 * 1024)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Baseline: decoded again and again until nothing changes.
void BM_LineaBase_HastaQueNadaCambie(benchmark::State& state)
{
    const std::string t = anidado(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const std::string r = hastaQueNadaCambie(t);
        if (r != ".")
            state.SkipWithError("decoded wrongly");
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * t.size()));
}
BENCHMARK(BM_LineaBase_HastaQueNadaCambie)->Arg(2 * 1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LineaBase_HastaQueNadaCambie)->Arg(200 * 1024)->Unit(benchmark::kMillisecond)->Iterations(1);

// The whole check of a 1 MB path: refused for its length, nothing decoded.
void BM_RutaInsegura1MB(benchmark::State& state)
{
    const std::string direccion = "http://127.0.0.1:8000/kovel/" + anidado(1024 * 1024) + "/SETUP.BIN";
    for (auto _ : state) {
        std::string nombrada;
        std::size_t largo = 0;
        if (!kovel::externo::booRutaInsegura(direccion, &nombrada, &largo) || largo == 0)
            state.SkipWithError("not refused for its length");
        benchmark::DoNotOptimize(nombrada);
    }
}
BENCHMARK(BM_RutaInsegura1MB)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

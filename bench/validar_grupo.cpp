// Cost of recalculating and validating a group return 353 of 50 entities
// with an error list, as the filing check does: the entity list pass, each
// entity validated alone, the result and its validation, the joint check.
// The entities carry tax numbers without a valid control character and no
// settlement number, so every entity reports. The baseline copies the same
// return value by value. Budget: 2 ms (median).
#include "motor_iva.h"

#include "errors/gestor_errores.h"
#include "errors/lista_errores.h"
#include "platform/currency.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::Value;

using bench_iva::motor;

void BM_CopiaDeLaDeclaracion353(benchmark::State& estado)
{
    auto datos = bench_iva::declaracion353();
    for (auto _ : estado)
        benchmark::DoNotOptimize(bench_iva::copia(datos));
}
BENCHMARK(BM_CopiaDeLaDeclaracion353)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_CalcularYValidar353(benchmark::State& estado)
{
    const bool segundoSemestre = estado.range(0) != 0;
    auto datos = bench_iva::declaracion353();
    std::size_t hallazgos = 0;
    for (auto _ : estado) {
        auto lista = bench_iva::gestorErrores()->objCrearListaErrores();
        motor().motor.ActualizarCalculos_MEM(datos, lista, "I", nullptr, segundoSemestre);
        hallazgos = static_cast<std::size_t>(lista->colErrores()->count());
    }
    estado.counters["findings"] = static_cast<double>(hallazgos);
    estado.counters["budget_ms"] = 2;
}
BENCHMARK(BM_CalcularYValidar353)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();

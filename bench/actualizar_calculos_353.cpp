// Cost of recalculating a group return 353 of 50 entities: the declaration
// class, the containers and the filing run ActualizarCalculos_MEM on every
// save, refresh and check, and the group's chain passes over every entity
// twice (the entity list pass and the group total). The return is
// recalculated without an error list, in both layouts, by the engine set up
// on the generated read database. The baseline copies the same return value
// by value, entities included. Budget: 1 ms (median).
#include "motor_iva.h"

#include "platform/currency.h"

#include <benchmark/benchmark.h>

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

void BM_ActualizarCalculos353(benchmark::State& estado)
{
    const bool segundoSemestre = estado.range(0) != 0;
    auto datos = bench_iva::declaracion353();
    for (auto _ : estado)
        motor().motor.ActualizarCalculos_MEM(datos, nullptr, "", nullptr, segundoSemestre);
    estado.counters["budget_ms"] = 1;
}
BENCHMARK(BM_ActualizarCalculos353)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();

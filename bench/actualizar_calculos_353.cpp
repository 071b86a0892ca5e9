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

// A 353 return of 50 entities, the first one dominant, with results of both
// signs and a supplementary mark.
CollectionPtr declaracion353()
{
    auto datos = Collection::create();
    for (const char* o : {"DECLARANTE", "DECLARACION", "CABECERA", "DEC_353"})
        datos->add(motor().instancia(o), o);
    auto poner = [&](const char* o, const char* p, Value v) { datos->collection(o)->item(p) = std::move(v); };
    poner("DECLARACION", "MODELO", Value("353"));
    poner("DECLARACION", "PERIODO", Value("E"));
    poner("DECLARACION", "EJERCICIO", Value(std::int32_t(2010)));
    poner("DECLARANTE", "NIF", Value("B12345678"));
    poner("DECLARANTE", "SIT_TRIB_GRUPO", Value("S"));
    poner("DEC_353", "COMP_ANTERIOR", Value(*Currency::parse("1500.25")));
    poner("DEC_353", "AUT_COMP", Value("S"));
    poner("DEC_353", "INGRESADO_ANTERIOR", Value(*Currency::parse("800")));
    auto lista = Collection::create();
    for (int i = 0; i < 50; ++i) {
        auto entidad = motor().instancia("ENTIDAD_353");
        const std::string nif = "A" + std::to_string(10000000 + i);
        entidad->item("NIF") = Value(nif);
        entidad->item("DOMINANTE") = Value(std::string(i == 0 ? "X" : ""));
        const std::string rdo = (i % 3 == 0 ? "-" : "") + std::to_string(1000 + 37 * i) + ".45";
        entidad->item("RDO_322") = Value(*Currency::parse(rdo));
        lista->add(entidad, "ENTIDAD_" + nif);
    }
    datos->add(lista, "LISTA_ENTIDADES");
    return datos;
}

void BM_CopiaDeLaDeclaracion353(benchmark::State& estado)
{
    auto datos = declaracion353();
    for (auto _ : estado)
        benchmark::DoNotOptimize(bench_iva::copia(datos));
}
BENCHMARK(BM_CopiaDeLaDeclaracion353)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_ActualizarCalculos353(benchmark::State& estado)
{
    const bool segundoSemestre = estado.range(0) != 0;
    auto datos = declaracion353();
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

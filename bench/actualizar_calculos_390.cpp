// Cost of recalculating a whole return: the declaration class, the
// containers and the filing run ActualizarCalculos_MEM on every save,
// refresh and check, so a filled annual summary 390 is recalculated without
// an error list by the engine set up on the generated read database, as the
// main program sets it up. The baseline copies the same return value by
// value, which shows what the recalculation costs beyond touching every box
// once. Budget: 1 ms (median).
#include "motor_iva.h"

#include "platform/currency.h"

#include <benchmark/benchmark.h>

namespace {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::Value;

using bench_iva::motor;

// A 390 return with its accrued and deductible VAT, territory shares,
// additional information, special operations and invoice books filled.
CollectionPtr declaracion390()
{
    auto datos = Collection::create();
    for (const char* o : {"DECLARANTE", "DECLARACION", "CABECERA", "DEC_390", "FACTURAS"})
        datos->add(motor().instancia(o), o);
    auto poner = [&](const char* o, const char* p, Value v) { datos->collection(o)->item(p) = std::move(v); };
    auto importe = [](const char* t) { return Value(*Currency::parse(t)); };
    poner("DECLARACION", "MODELO", Value("390"));
    poner("DECLARACION", "PERIODO", Value("0"));
    poner("DECLARACION", "EJERCICIO", Value(std::int32_t(2010)));
    poner("DECLARANTE", "SIT_TRIB_RES", Value("S"));
    for (const char* p : {"RG_BI4", "RG_BI7", "RG_BI16", "RE_BI05", "RE_BI1", "RE_BI4", "RE_BI175", "IA_BC_BI4",
                          "IA_BC_BI7", "IA_BC_BI16", "IA_GS_BI7", "IA_GS_BI16", "IA_BI_BI16", "OE_EN_INT",
                          "OE_EX_DEF", "OE_RE_EQ", "VOL_OPER_NV", "VOL_OPER_TC"})
        poner("DEC_390", p, importe("12345.67"));
    for (const char* p : {"AI_CT", "ISP_CT", "ID_OI", "ID_IM", "ID_AI", "ID_RI", "CTA_COMP", "ING_ZRV",
                          "OE_SB_EX"})
        poner("DEC_390", p, importe("321.09"));
    poner("DEC_390", "POR_NORV", importe("75.5"));
    poner("DEC_390", "POR_RES", importe("24.5"));
    poner("FACTURAS", "EMI_FIN_01", Value(std::int32_t(250)));
    return datos;
}

void BM_CopiaDeLaDeclaracion(benchmark::State& estado)
{
    auto datos = declaracion390();
    for (auto _ : estado)
        benchmark::DoNotOptimize(bench_iva::copia(datos));
}
BENCHMARK(BM_CopiaDeLaDeclaracion)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_ActualizarCalculos390(benchmark::State& estado)
{
    auto datos = declaracion390();
    for (auto _ : estado)
        motor().motor.ActualizarCalculos_MEM(datos, nullptr, "", nullptr, false);
    estado.counters["budget_ms"] = 1;
}
BENCHMARK(BM_ActualizarCalculos390)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();

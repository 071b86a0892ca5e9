// Cost of checking a whole annual summary before a filing: a 390 with every
// screen filled (accrued and deductible VAT, territory shares, additional
// information with nine prorrata rows, special operations, both invoice
// books with twelve rows each) recalculated and validated by
// ActualizarCalculos_MEM into a new error list, as the main program does
// for each return it validates. Beside it the same recalculation without an
// error list and the baseline copy of the return. Budget: 1 ms (median).
#include "motor_iva.h"

#include "errors/gestor_errores.h"
#include "errors/lista_errores.h"
#include "platform/currency.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::Value;

using bench_iva::motor;

// Puts an instance of each named object into datos under its own name, then writes the figures by
// object and property. The three benchmarks call it ahead of their loops, so the filling is not
// timed.
CollectionPtr declaracion390()
{
    motor();
    auto datos = Collection::create();
    for (const char* o : {"DECLARANTE", "DECLARACION", "CABECERA", "DEC_390", "FACTURAS"})
        datos->add(motor().instancia(o), o);
    auto poner = [&](const char* o, const std::string& p, Value v) { datos->collection(o)->item(p) = std::move(v); };
    // The parse result is dereferenced without a test, so a literal given here has to be a valid
    // amount.
    auto importe = [](const char* t) { return Value(*Currency::parse(t)); };
    poner("DECLARACION", "MODELO", Value("390"));
    poner("DECLARACION", "PERIODO", Value("0"));
    poner("DECLARACION", "EJERCICIO", Value(std::int32_t(2010)));
    poner("DECLARANTE", "NIF", Value("12345678Z"));
    poner("DECLARANTE", "NOMBRE", Value("GARCIA LOPEZ ANA"));
    poner("DECLARANTE", "CODENT", Value("2095"));
    for (const char* p : {"RG_BI4", "RG_BI7", "RG_BI16", "RE_BI05", "RE_BI1", "RE_BI4", "RE_BI175", "AI_BI", "ISP_BI",
                          "MBC_BI", "OE_EN_INT", "OE_EX_DEF", "OE_RE_EQ", "OE_RE_AGR"})
        poner("DEC_390", p, importe("12345.67"));
    for (const char* p : {"AI_CT", "ISP_CT", "MBC_CT"})
        poner("DEC_390", p, importe("1234.57"));
    // Builds nine names, from IA_BC_BI16 to IA_BI_CD16. The 160 is 16 % of the base of 1000, and
    // the 150 stays below it.
    for (const char* g : {"BC", "GS", "BI"}) {
        const std::string f = std::string("IA_") + g + "_";
        poner("DEC_390", f + "BI16", importe("1000"));
        poner("DEC_390", f + "CS16", importe("160"));
        poner("DEC_390", f + "CD16", importe("150"));
    }
    for (const char* p : {"ID_OI", "ID_IM", "ID_AI"})
        poner("DEC_390", p, importe("150"));
    // Shares and volumes agree: 75.5 + 24.5 = 100, and 75500 of 100000 is 75.5 %. If one changes,
    // the others have to follow.
    poner("DEC_390", "POR_NORV", importe("75.5"));
    poner("DEC_390", "POR_RES", importe("24.5"));
    poner("DEC_390", "VOL_OPER_NV", importe("75500"));
    poner("DEC_390", "VOL_OPER_TC", importe("24500"));
    poner("DEC_390", "VOL_OPER_TT", importe("100000"));
    poner("DEC_390", "PR_GNAL", Value("S"));
    poner("DEC_390", "POR_PRORR", importe("80"));
    poner("DEC_390", "IA_EXIS_INI", importe("500"));
    for (const char* libro : {"EMI", "REC"})
        for (int n = 1; n <= 12; ++n) {
            // Two digits, the closing null and one byte to spare. The padding gives EMI_SERIE_01,
            // not EMI_SERIE_1.
            char f[4];
            std::snprintf(f, sizeof f, "%02d", n);
            poner("FACTURAS", std::string(libro) + "_SERIE_" + f, Value(std::string("S") + f));
            poner("FACTURAS", std::string(libro) + "_INICIO_" + f, Value(std::int32_t(1)));
            // Series S03 thus runs from 1 to 300 and S12 from 1 to 1200.
            poner("FACTURAS", std::string(libro) + "_FIN_" + f, Value(std::int32_t(100 * n)));
        }
    return datos;
}

// Nine rows added without a key, so their position tells them apart: rows 0, 3 and 6 get type E,
// the other six G.
CollectionPtr prorratas()
{
    auto col = Collection::create();
    for (int i = 0; i < 9; ++i) {
        auto fila = Collection::create();
        fila->add(Value(i % 3 == 0 ? "E" : "G"), "TIPO");
        col->add(fila);
    }
    return col;
}

void BM_CopiaDeLaDeclaracion(benchmark::State& estado)
{
    auto datos = declaracion390();
    for (auto _ : estado)
        benchmark::DoNotOptimize(bench_iva::copia(datos));
}
BENCHMARK(BM_CopiaDeLaDeclaracion)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_Calcular390SinValidar(benchmark::State& estado)
{
    auto datos = declaracion390();
    auto filas = prorratas();
    // The same datos goes in every round, so from the second round on the return has already been
    // through this calculation.
    for (auto _ : estado)
        motor().motor.ActualizarCalculos_MEM(datos, nullptr, "", filas, false);
}
BENCHMARK(BM_Calcular390SinValidar)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_CalcularYValidar390(benchmark::State& estado)
{
    auto datos = declaracion390();
    auto filas = prorratas();
    std::size_t hallazgos = 0;
    for (auto _ : estado) {
        // A new list per round keeps one round's findings out of the next, and its creation is
        // part of the measured time. hallazgos is overwritten, so the counter shows the last
        // round's number, not a sum.
        auto lista = bench_iva::gestorErrores()->objCrearListaErrores();
        motor().motor.ActualizarCalculos_MEM(datos, lista, "", filas, false);
        hallazgos = static_cast<std::size_t>(lista->colErrores()->count());
    }
    estado.counters["findings"] = static_cast<double>(hallazgos);
    // In milliseconds, while the times are reported in microseconds: 1 here is 1000 in the time
    // column.
    estado.counters["budget_ms"] = 1;
}
BENCHMARK(BM_CalcularYValidar390)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();

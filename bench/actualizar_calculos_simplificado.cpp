// Cost of recalculating a whole simplified-regime return, 310 (in both
// layouts) and 391: every activity row looks up its modules, its season and
// its special description, answered by the read database the first time
// and from what was kept of it afterwards. The returns fill every activity
// row with the shipped headings and sample module values, seasons and
// agricultural rows, and are recalculated without an error list by the
// engine set up on the generated read database. The baseline copies the
// same return value by value. Budget: 0.5 ms (median) per recalculation,
// as fast as a 390.
#include "motor_iva.h"

#include "errors/lista_errores.h"
#include "platform/currency.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::Value;

using bench_iva::motor;

CollectionPtr declaracion(const std::string& modelo)
{
    const std::string o = "DEC_" + modelo;
    auto datos = Collection::create();
    for (const char* n : {"DECLARANTE", "DECLARACION", "CABECERA", o.c_str(), "FACTURAS"})
        datos->add(motor().instancia(n), n);
    auto poner = [&](const std::string& objeto, const std::string& p, Value v) {
        datos->collection(objeto)->item(p) = std::move(v);
    };
    auto importe = [](const char* t) { return Value(*Currency::parse(t)); };
    poner("DECLARACION", "MODELO", Value(modelo));
    poner("DECLARACION", "PERIODO", Value(std::string(modelo == "310" ? "3" : "0")));
    poner("DECLARACION", "EJERCICIO", Value(std::int32_t(2010)));
    poner("DECLARANTE", "NIF", Value("B12345678"));
    const char* epigrafes[] = {"145300", "145300", "1683200", "169190", "172200", "172200"};
    for (int i = 1; i <= 5; ++i) {
        const std::string n = std::to_string(i);
        poner(o, "EPIGRAFE_" + n, Value(std::string(epigrafes[i - 1])));
        poner(o, "ACT_TEMP_" + n, Value(std::string(i % 2 ? "1" : "2")));
        poner(o, "IND_CORR_" + n, importe("0.9"));
        for (int m = 1; m <= 6; ++m)
            poner(o, "MODULO_" + std::to_string(m) + "_" + n, importe("12.5"));
    }
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        poner(o, "EPI_ACT_" + n, Value(std::string(i == 3 ? "68320" : "06910")));
        poner(o, (modelo == "310" ? "ACT_EXT_" : "EPI_EXT_") + n, Value(std::string(i == 3 ? "1" : "")));
        poner(o, modelo == "310" ? "INGR_TRIM_" + n : "VOL_INGR_ACT_" + n, importe("25000"));
    }
    if (modelo == "310") {
        poner(o, "EPIGRAFE_6", Value(std::string("172200")));
        poner(o, "IMP_TRIM_COM", importe("4000"));
        poner(o, "CUOTA_COMPENSAR", importe("120"));
        poner(o, "AUT_COMP", Value(std::string("S")));
        poner(o, "AC_ING_ANT", importe("50"));
    } else {
        poner(o, "CUOTA_COMP_EJ_AN_ANT", importe("300"));
        poner(o, "INGRESOS_EN_ZEV", importe("1200"));
    }
    return datos;
}

void BM_CopiaDeLaDeclaracion(benchmark::State& estado)
{
    auto datos = declaracion(estado.range(0) == 391 ? "391" : "310");
    for (auto _ : estado)
        benchmark::DoNotOptimize(bench_iva::copia(datos));
}
BENCHMARK(BM_CopiaDeLaDeclaracion)->Arg(310)->Arg(391)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Arguments: the model, and for 310 the mid-2010 flag.
void BM_ActualizarCalculosSimplificado(benchmark::State& estado)
{
    const std::string modelo = std::to_string(estado.range(0));
    const bool segundoSemestre = estado.range(1) != 0;
    auto datos = declaracion(modelo);
    for (auto _ : estado)
        motor().motor.ActualizarCalculos_MEM(datos, nullptr, "", nullptr, segundoSemestre);
    estado.counters["budget_ms"] = 0.5;
}
BENCHMARK(BM_ActualizarCalculosSimplificado)
    ->Args({310, 0})
    ->Args({310, 1})
    ->Args({391, 0})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The same recalculation with an error list, so every screen validation of
// the chain runs (its row checks query the read database); the figure to
// compare with the validated 390 of validar_regimen_general. Budget: 2 ms
// for the validations (the difference with the recalculation above).
void BM_CalcularYValidarSimplificado(benchmark::State& estado)
{
    const std::string modelo = std::to_string(estado.range(0));
    const bool segundoSemestre = estado.range(1) != 0;
    auto datos = declaracion(modelo);
    std::size_t hallazgos = 0;
    for (auto _ : estado) {
        auto lista = bench_iva::gestorErrores()->objCrearListaErrores();
        motor().motor.ActualizarCalculos_MEM(datos, lista, "", nullptr, segundoSemestre);
        hallazgos = static_cast<std::size_t>(lista->colErrores()->count());
    }
    estado.counters["findings"] = static_cast<double>(hallazgos);
    estado.counters["budget_ms"] = 2;
}
BENCHMARK(BM_CalcularYValidarSimplificado)
    ->Args({310, 0})
    ->Args({310, 1})
    ->Args({391, 0})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();

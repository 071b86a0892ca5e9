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

std::shared_ptr<clsGestorErrores> gestorErrores()
{
    static std::shared_ptr<clsGestorErrores> g = [] {
        auto e = std::make_shared<clsGestorErrores>();
        e->strTablaErrores("LISTA_ERRORES");
        e->strTablaMaestroObjetos("MAESTRO_OBJETOS");
        e->strTablaObjetos("OBJETOS");
        e->strBDL(std::string(KOVEL_BUILD_DATA_DIR) + "/KOVELR09.MDB");
        if (!e->booInicializar()) {
            std::fprintf(stderr, "the error manager did not set up\n");
            std::exit(1);
        }
        return e;
    }();
    return g;
}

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
        entidad->item("PARTICIP") = Value(*Currency::parse("75"));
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

void BM_CalcularYValidar353(benchmark::State& estado)
{
    const bool segundoSemestre = estado.range(0) != 0;
    auto datos = declaracion353();
    std::size_t hallazgos = 0;
    for (auto _ : estado) {
        auto lista = gestorErrores()->objCrearListaErrores();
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

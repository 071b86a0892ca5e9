// Container header lines with the shipped FORMATO_ZEV layout. Budget:
// 500,000 or more lines a second built, identified and split.
#include "platform/testing/databases.h"
#include "printing/fic_imp.h"
#include "printing/zeg_for_fic.h"

#include <benchmark/benchmark.h>

// Times a header line's round trip: built from two values, identified, then split again. The class
// below hands the loaded layout out of clsFicIMP, so that the benchmark can call the ZEG_FOR_FIC
// functions directly.
class PruebasFicIMP {
public:
    static kovel::CollectionPtr formato(const clsFicIMP& f) { return f.colFormato; }
};

namespace {

void BM_LineasCabecera(benchmark::State& state)
{
    clsFicIMP fic;
    kovel::CollectionPtr informe;
    if (!fic.booCargarFormato(kovel::testing::openBuilt("KOVELR09.MDB"), informe, "FORMATO_ZEV")) {
        state.SkipWithError("no layout");
        return;
    }
    const auto formato = PruebasFicIMP::formato(fic);
    // Looked up once, as the type to write is fixed. The lookup for reading stays in the loop,
    // because its type is known only once the line is identified.
    const auto caw = ZEG_FOR_FIC::colRecuperarRegistro(formato, "CAW");
    auto valores = kovel::Collection::create();
    valores->add(kovel::Value("PAG_303_2010_01"), "COD_WMF");
    valores->add(kovel::Value(std::int32_t(123456)), "LON_WMF");
    for (auto _ : state) {
        const std::string linea = ZEG_FOR_FIC::strGenerarRegistro(caw, valores);
        std::string registro;
        ZEG_FOR_FIC::booIdentificarRegistro(formato, linea, registro);
        auto leidos = ZEG_FOR_FIC::colValoresRegistro(linea, ZEG_FOR_FIC::colRecuperarRegistro(formato, registro));
        benchmark::DoNotOptimize(leidos);
    }
    // One iteration is one line, so the reported items per second compare directly with the budget
    // counter.
    state.SetItemsProcessed(state.iterations());
    state.counters["budget_lines_per_s"] = 500000;
}
BENCHMARK(BM_LineasCabecera)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();

// The XRP field-list reader. Budget: 50 MB/s or more, over a form of 300
// boxes (the size of a three-page return) and over a 20 MB form.
#include "platform/testing/scratch_folder.h"
#include "printing/parser_xrp.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_LeerXRP(benchmark::State& state)
{
    kovel::testing::ScratchFolder carpeta;
    std::string xrp = "<?xml version=\"1.0\"?>\r\n<FORM>\r\n<FIELDS>\r\n";
    const auto tamano = static_cast<std::size_t>(state.range(0));
    for (int i = 0; xrp.size() < tamano; ++i)
        xrp += "\t<FIELD NAME=\"C" + std::to_string(i) + "\" TYPE=\"T\">\r\n\t\t<VALUE>Valor del campo " +
               std::to_string(i) + " con algo de texto</VALUE>\r\n\t</FIELD>\r\n";
    xrp += "</FIELDS>\r\n</FORM>\r\n";
    const std::string ruta = carpeta.write("form.xrp", xrp);
    for (auto _ : state) {
        kovel::CollectionPtr errores;
        auto col = clsParserXML().colObtenerDatosXRP(ruta, errores);
        if (!col || col->empty())
            state.SkipWithError("nothing read");
        benchmark::DoNotOptimize(col);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(xrp.size()));
    state.counters["budget_MBps"] = 50;
}
BENCHMARK(BM_LeerXRP)->Arg(30 * 1024)->Arg(20 * 1024 * 1024)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();

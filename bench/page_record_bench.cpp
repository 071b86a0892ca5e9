// Page-record files: pages of 100 values written by the file-mode page
// generator (budget: at least 2,000 pages a second), and a file of such pages
// on an SVG background printed to the "PDF" printer (budget: at least 200
// pages a second). One thread; the background is parsed once. The figures
// are pages a second ("pages_per_s") beside their budget.
#include "build_paths.h"
#include "platform/paths.h"
#include "printing/b_impresion.h"
#include "printing/gui/impresora_qt.h"
#include "printing/procesador_doc.h"
#include "printing/procesador_impresion.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr int kValores = 100;

// Created on the first call and remembered after that; the process id in the name keeps two runs
// at the same time apart.
std::filesystem::path carpeta()
{
    static const std::filesystem::path c = [] {
        auto p = std::filesystem::temp_directory_path() / ("kovel-bench-registro-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return c;
}

void escribirPagina(impresion::F_PROCESADOR_DOC& g, const std::string& fondo)
{
    g.NuevaPagina();
    g.booCargarPreimpreso(fondo, "1", "Hoja 1", "V", "", "PRU1", "1");
    // Four columns by 25 rows: v = 99 lands at x = 500 + 3 * 2500 = 8000 and y = 500 + 24 * 300 =
    // 7700, with the text 1099.
    for (int v = 0; v < kValores; ++v)
        g.booImprimirValor(500 + (v % 4) * 2500, 500 + (v / 4) * 300, "1.234.567,89", "IMP",
                           std::to_string(1000 + v), 0, false, v, "IM", "", "", "", "", true);
}

void BM_EscribirPaginas(benchmark::State& state)
{
    const std::string fondo = std::string(KOVEL_SOURCE_DIR) + "/src/printing/tests/fondos/pru1_c.svg";
    std::int64_t paginas = 0;
    for (auto _ : state) {
        // A new generator per iteration, so the cost of starting and finishing a document is
        // spread over 100 pages in the rate.
        impresion::F_PROCESADOR_DOC g;
        g.booIniciarDOC(carpeta().string(), "A", "REF", 2, nullptr, "", nullptr);
        for (int p = 0; p < 100; ++p)
            escribirPagina(g, fondo);
        g.FinDocumento();
        paginas += 100;
    }
    // The library divides the total by the CPU time of the run, not by wall time, as UseRealTime
    // is not set.
    state.counters["pages_per_s"] = benchmark::Counter(static_cast<double>(paginas), benchmark::Counter::kIsRate);
    state.counters["budget_pages_per_s"] = 2000;
}
BENCHMARK(BM_EscribirPaginas)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ImprimirFicheroPdf(benchmark::State& state)
{
    const std::string fondo = std::string(KOVEL_SOURCE_DIR) + "/src/printing/tests/fondos/pru1_c.svg";
    const std::string fichero = (carpeta() / "IMPRIMIR.TXT").string();
    {
        impresion::F_PROCESADOR_DOC g;
        g.booIniciarDOC(carpeta().string(), "A", "REF", 2, nullptr, "", nullptr);
        for (int p = 0; p < 50; ++p)
            escribirPagina(g, fondo);
        g.FinDocumento();
        // The document is finished before it is moved to the fixed name the loop prints. The
        // function body runs again for each repetition, and the rename then replaces the file of
        // the previous one.
        std::filesystem::rename(kovel::paths::nativePath(g.strFicheroDOC()), fichero);
    }
    ::setenv("KOVEL_PDF_DIR", (carpeta() / "PDF").string().c_str(), 1);
    auto salida = impresion::instalarImpresoraQt();
    ClsProcesadorImpresion pi;
    std::int64_t paginas = 0;
    for (auto _ : state) {
        if (!B_Impresion::booImprimirDocumentoFichero(pi, fichero, "PDF", true))
            state.SkipWithError("print");
        // Has to match the number of pages written to the file above.
        paginas += 50;
        // Output is removed off the clock, so each print starts without the PDF of the one before.
        state.PauseTiming();
        std::filesystem::remove_all(carpeta() / "PDF");
        state.ResumeTiming();
    }
    state.counters["pages_per_s"] = benchmark::Counter(static_cast<double>(paginas), benchmark::Counter::kIsRate);
    state.counters["budget_pages_per_s"] = 200;
}
BENCHMARK(BM_ImprimirFicheroPdf)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

// Written out in place of BENCHMARK_MAIN because the Qt application object has to exist before
// anything is printed and outlive the benchmarks. The folder is deleted last, since both
// benchmarks share the path that carpeta remembers.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(carpeta());
    return 0;
}

// The preview of a page-record file of 50 pages of 100 values on an SVG
// background: opening it until page 1 is drawn (budget: 300 ms) and moving
// to the next page (budget: 150 ms). The figures are milliseconds beside
// their budgets.
#include "build_paths.h"
#include "platform/paths.h"
#include "printing/procesador_doc.h"
#include "printing/windows/f_preview.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// The process number in the name keeps simultaneous runs apart. The folder is created on the first
// call and removed at the end of main.
std::filesystem::path carpeta()
{
    static const std::filesystem::path c = [] {
        auto p = std::filesystem::temp_directory_path() / ("kovel-bench-preview-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return c;
}

// Generates the 50-page file on the first call and returns the same path afterwards, so both
// benchmarks open the same document.
const std::string& fichero()
{
    static const std::string f = [] {
        const std::string fondo = std::string(KOVEL_SOURCE_DIR) + "/src/printing/tests/fondos/pru1_c.svg";
        impresion::F_PROCESADOR_DOC g;
        g.booIniciarDOC(carpeta().string(), "A", "REF", 2, nullptr, "", nullptr);
        for (int p = 0; p < 50; ++p) {
            g.NuevaPagina();
            g.booCargarPreimpreso(fondo, std::to_string(p + 1), "Hoja", "V", "", "PRU1", "1");
            // The values form a grid of 4 columns and 25 rows: v = 5 goes to (3000, 800) and v =
            // 99 to (8000, 7700).
            for (int v = 0; v < 100; ++v)
                g.booImprimirValor(500 + (v % 4) * 2500, 500 + (v / 4) * 300, "1.234.567,89", "IMP",
                                   std::to_string(1000 + v), 0, false, v, "IM", "", "", "", "", true);
        }
        g.FinDocumento();
        const std::string destino = (carpeta() / "PREVIEW.TXT").string();
        // The document is finished before its file is moved to a fixed name.
        std::filesystem::rename(kovel::paths::nativePath(g.strFicheroDOC()), destino);
        return destino;
    }();
    return f;
}

void BM_AbrirPreview(benchmark::State& state)
{
    // Taking the path before the loop keeps the generation of the file out of the timing.
    const std::string f = fichero();
    for (auto _ : state) {
        impresion::F_PREVIEW v;
        v.strFichero = f;
        v.resize(1000, 700);
        v.show();
        // The check follows show() directly, with no event processing between, so page 1 has to be
        // loaded by the time show() returns.
        if (!v.booPaginaCargada())
            state.SkipWithError("page 1 not shown");
        // Closing the window is not timed, but its destruction is, since v goes out of scope after
        // the clock resumes.
        state.PauseTiming();
        v.close();
        state.ResumeTiming();
    }
    state.counters["budget_ms"] = 300;
}
BENCHMARK(BM_AbrirPreview)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CambiarPagina(benchmark::State& state)
{
    impresion::F_PREVIEW v;
    v.strFichero = fichero();
    v.resize(1000, 700);
    v.show();
    for (auto _ : state) {
        // On the last page there is no next one, so the argument changes from 2 to 0 and the loop
        // can run for more iterations than the file has pages.
        v.cmdPaginacion_Click(v.lngPaginaActual() == v.lngNumeroPaginas() ? 0 : 2);
        if (!v.booPaginaCargada())
            state.SkipWithError("page not shown");
    }
    state.counters["budget_ms"] = 150;
    v.close();
}
BENCHMARK(BM_CambiarPagina)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::printf("Budgets: preview of a 50-page file open <= 300 ms; page change <= 150 ms.\n");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Runs after the benchmarks, when their windows are gone and the file is no longer needed.
    std::filesystem::remove_all(carpeta());
    return 0;
}

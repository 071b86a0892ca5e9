// The document viewer over a container file of a 50-page document, each
// page of 100 values on the test background (SVG): opening the file and
// showing its page 1 as the container manager does (load silently, show),
// and changing the page shown (next, cycling through the document).
// Budgets: page 1 of the loaded document in 300 ms or less; a page change in
// 150 ms or less.
#include "build_paths.h"
#include "platform/testing/scratch_folder.h"
#include "printing/cls_doc_zev.h"
#include "printing/cls_ges_doc_zev.h"
#include "printing/fun_imagen.h"
#include "printing/tests/gestor_zev_prueba.h"
#include "printing/tests/linea_registro_prueba.h"
#include "printing/windows/f_doc_zev.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace fs = std::filesystem;
namespace fi = B_FUN_IMAGEN;

namespace {

constexpr int kPaginasVisor = 50;

// Writes the 50-page container file that both benchmarks open. carpeta is declared first and so
// destroyed last, after the manager that works in it.
struct EntornoVisor {
    kovel::testing::ScratchFolder carpeta;
    clsGesDocZEV gestor;
    std::string zev;
    bool preparado = false;

    EntornoVisor()
    {
        contenedor_prueba::gestorDeMedida(gestor, carpeta.path());   // the background is in the library
        // The target path has to match the records below: AB and R2 are the application code and
        // version of the DOC record, PRU1_C.SVG the background named by the PAG records. This form
        // of copy_file throws if the copy fails.
        fs::copy_file(std::string(KOVEL_SOURCE_DIR) + "/src/printing/tests/fondos/pru1_c.svg",
                      gestor.strBiblioteca + "/AB/R2/PRU1_C.SVG");
        // Record order gives the structure: one DOC, then each PAG followed by its own 100 CAM
        // records, 1 + 50 × 101 = 5051 in total.
        clsDocZEV documento;
        documento.booAgregarRegistroImpresion(contenedor_prueba::lineaRegistro(
            "DOC", fi::colDefinicionRegistroDOC(), {{"CODIGO_APLICACION", "AB"}, {"VERSION_APLICACION", "R2"}}));
        for (int i = 1; i <= kPaginasVisor; ++i) {
            documento.booAgregarRegistroImpresion(
                contenedor_prueba::lineaRegistro("PAG", fi::colDefinicionRegistroPAG(),
                           {{"COD_PAGINA", "PRU1"}, {"PREIMPRESO_WMF", "PRU1_C.SVG"}, {"NUM_HOJA", std::to_string(i)},
                            {"DESCRIPCION", "Hoja " + std::to_string(i)}}));
            // Lays the values out in 4 columns and 25 rows. Value 5 is in column 1, row 1, at
            // 3000, 800; the last one, 99, is at 8000, 7700.
            for (int c = 0; c < 100; ++c)
                documento.booAgregarRegistroImpresion(
                    contenedor_prueba::lineaRegistro("CAM", fi::colDefinicionRegistroCAM(),
                               {{"PX", std::to_string(500 + (c % 4) * 2500)},
                                {"PY", std::to_string(500 + (c / 4) * 300)},
                                {"VALOR", "1.234.567,89"},
                                {"TIPO", "TXT"}}));
        }
        zev = carpeta / "cincuenta.zev";
        preparado = documento.booGuardar(zev, gestor);
    }
};

// The first benchmark to call this pays for writing the file, ahead of its timed loop; the other
// reuses it.
EntornoVisor& entornoVisor()
{
    static EntornoVisor e;
    return e;
}

void BM_PrimeraPaginaDocumentoCargado(benchmark::State& state)
{
    auto& e = entornoVisor();
    if (!e.preparado) {
        state.SkipWithError("the container could not be written");
        return;
    }
    for (auto _ : state) {
        impresion::F_DOC_ZEV visor;
        // The viewer gets a pointer to the shared manager, set before the document is opened.
        visor.objGesDoc = &e.gestor;
        if (!visor.booAbrirDocumento(e.zev, false)) {
            state.SkipWithError("load failed");
            break;
        }
        visor.show();   // the first activation draws page 1
        // Stops with an error rather than report a time for a document that shows another page or
        // lacks some.
        if (visor.lngPaginaMostrada() != 1 || visor.lngNumPaginas() != kPaginasVisor) {
            state.SkipWithError("page 1 not shown");
            break;
        }
        // Closing is not part of opening, so the clock stands still for it.
        state.PauseTiming();
        visor.close();
        state.ResumeTiming();
    }
    state.counters["budget_ms"] = 300;
}
BENCHMARK(BM_PrimeraPaginaDocumentoCargado)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CambioPagina(benchmark::State& state)
{
    auto& e = entornoVisor();
    if (!e.preparado) {
        state.SkipWithError("the container could not be written");
        return;
    }
    // One viewer serves the whole loop, so opening the document is not timed here.
    impresion::F_DOC_ZEV visor;
    visor.objGesDoc = &e.gestor;
    if (!visor.booAbrirDocumento(e.zev, false)) {
        state.SkipWithError("load failed");
        return;
    }
    visor.show();
    for (auto _ : state) {
        // Starting at page 1, 49 rounds step forward to page 50 and the next one jumps back, so
        // one change in 50 is a jump.
        if (visor.lngPaginaMostrada() == kPaginasVisor)
            visor.cmdPaginacion_Click(0);   // first
        else
            visor.cmdPaginacion_Click(2);   // next
        // Inside the timed part, so that repainting the new page counts as part of the change.
        QApplication::processEvents();
    }
    visor.close();
    state.counters["budget_ms"] = 150;
}
BENCHMARK(BM_CambioPagina)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

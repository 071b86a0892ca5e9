// Document container files: a 10-page document with 10 backgrounds of
// 100 KB each saved as a .zev, and loaded into an empty library (every
// background copied out of the file).
// Budgets: saved in 200 ms or less; loaded in 200 ms or less.
#include "platform/testing/scratch_folder.h"
#include "printing/cls_doc_zev.h"
#include "printing/cls_ges_doc_zev.h"
#include "printing/fun_imagen.h"
#include "printing/tests/gestor_zev_prueba.h"
#include "printing/tests/linea_registro_prueba.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace fs = std::filesystem;
namespace fi = B_FUN_IMAGEN;

namespace {

constexpr int kPaginasZEV = 10;

// Both benchmarks work on one instance, so the library folder, the document and the path of the
// .zev are shared between them. Everything is built in the constructor, which keeps the making of
// the backgrounds out of the timed loops.
struct EntornoDocumentoZEV {
    kovel::testing::ScratchFolder carpeta;
    clsGesDocZEV gestor;
    clsDocZEV documento;
    std::string zev;

    EntornoDocumentoZEV()
    {
        contenedor_prueba::gestorDeMedida(gestor, carpeta.path());   // every background travels in the file
        documento.booAgregarRegistroImpresion(
            contenedor_prueba::lineaRegistro("DOC", fi::colDefinicionRegistroDOC(), {{"CODIGO_APLICACION", "AB"}, {"VERSION_APLICACION", "R2"}}));
        // The fixed seed gives the same bytes on every run, so times and file sizes can be
        // compared between runs. The unsigned 32-bit product wraps, which the generator relies on.
        std::uint32_t x = 11;
        for (int i = 1; i <= kPaginasZEV; ++i) {
            const std::string nombre = "P" + std::to_string(i) + ".WMF";
            std::string bytes(100 * 1024, '\0');
            for (auto& b : bytes) {
                x = x * 1103515245u + 12345u;
                // The first step gives x = 3548745448, whose top byte is 211; the mask leaves 19.
                // Values stay within 0 to 63, so two bits of each byte are constant.
                b = static_cast<char>((x >> 24) & 0x3F);   // a metafile's bytes compress somewhat
            }
            // The folder repeats the application code and version of the DOC record above, and the
            // name is the one the PAG record below gives as PREIMPRESO_WMF. Change them together.
            kovel::testing::writeFile(gestor.strBiblioteca + "/AB/R2/" + nombre, bytes);
            documento.booAgregarRegistroImpresion(contenedor_prueba::lineaRegistro(
                "PAG", fi::colDefinicionRegistroPAG(),
                {{"COD_PAGINA", "P" + std::to_string(i)}, {"PREIMPRESO_WMF", nombre}, {"NUM_HOJA", std::to_string(i)}}));
            for (int c = 1; c <= 30; ++c)
                documento.booAgregarRegistroImpresion(
                    contenedor_prueba::lineaRegistro("CAM", fi::colDefinicionRegistroCAM(),
                             {{"PX", std::to_string(100 * c)}, {"PY", "200"}, {"VALOR", "1.234,56"}, {"TIPO", "IMP"}}));
        }
        zev = carpeta / "documento.zev";
    }
};

EntornoDocumentoZEV& entornoZEV()
{
    static EntornoDocumentoZEV e;
    return e;
}

void BM_GuardarDocumentoZEV(benchmark::State& state)
{
    auto& e = entornoZEV();
    for (auto _ : state)
        if (!e.documento.booGuardar(e.zev, e.gestor))
            state.SkipWithError("save failed");
    state.counters["file_MB"] = static_cast<double>(fs::file_size(e.zev)) / 1e6;
    state.counters["budget_ms"] = 200;
}
BENCHMARK(BM_GuardarDocumentoZEV)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CargarDocumentoZEV(benchmark::State& state)
{
    auto& e = entornoZEV();
    // The saving benchmark may have been filtered out, so the file is made here when it is
    // missing, before the timed loop.
    if (!fs::exists(e.zev) && !e.documento.booGuardar(e.zev, e.gestor)) {
        state.SkipWithError("save failed");
        return;
    }
    clsGesDocZEV destino;
    destino.objInterfaz = e.gestor.objInterfaz;
    destino.objDTB = e.gestor.objDTB;
    destino.objFTP = e.gestor.objFTP;
    destino.strBiblioteca = e.carpeta / "vacia";
    for (auto _ : state) {
        state.PauseTiming();
        // The library is emptied with the clock stopped. Without this, later iterations would find
        // the backgrounds of the previous load already there, and would no longer measure a load
        // into an empty library.
        fs::remove_all(destino.strBiblioteca);
        fs::create_directories(destino.strBiblioteca);
        state.ResumeTiming();
        std::vector<std::shared_ptr<clsDocZEV>> docs;
        if (!destino.booCargar(e.zev, docs) || docs.size() != 1 || docs[0]->colPaginas.size() != kPaginasZEV)
            state.SkipWithError("load failed");
    }
    state.counters["budget_ms"] = 200;
}
BENCHMARK(BM_CargarDocumentoZEV)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();

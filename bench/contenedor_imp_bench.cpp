// The IMP container of a 10-page document with 10 page backgrounds of
// 100 KB: written (header, metafiles, RIM block, keyed mark) and loaded back
// (mark check, header, metafile copies, RIM records). These are the inner
// layers of saving and loading a document container, whose budget is
// 200 ms each.
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"
#include "printing/cls_ges_doc_zev.h"
#include "printing/fic_imp.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// Builds one document on disk and times clsFicIMP over it in both directions. The fixture writes
// the RIM text and ten metafiles to a scratch folder and counts the records as it goes. escribir()
// hands them to a fresh clsFicIMP, which needs its format loaded first. The load benchmark writes
// the container once before its timed loop, then compares the record count it reads back with the
// fixture's.
struct DocumentoBenchIMP {
    kovel::testing::ScratchFolder carpeta;
    kovel::testing::ScopedEnv tmp{"TMPDIR", carpeta / "tmp"};
    kovel::testing::ScopedEnv clave{"KOVEL_ZEV_KEY", std::string("CLAVEDEMEDIDAKOVEL0043")};
    std::shared_ptr<kovel::db::Database> db = kovel::testing::openBuilt("KOVELR09.MDB");
    std::string rim;
    kovel::CollectionPtr metafiles = kovel::Collection::create();
    std::int32_t registros = 0;

    // The count must match the lines written, because it is both passed to the writer and checked
    // after loading: 1 DOC line plus 10 pages of 1 PAG and 60 CAM lines gives 611.
    DocumentoBenchIMP()
    {
        std::filesystem::create_directories(carpeta / "tmp");
        std::string lineas = "DOC NOMBRE='M303' IDIOMA='C'\r\n";
        registros = 1;
        for (int p = 1; p <= 10; ++p) {
            lineas += "PAG NUM='" + std::to_string(p) + "' PREIMPRESO_WMF='P" + std::to_string(p) + ".WMF'\r\n";
            ++registros;
            for (int c = 1; c <= 60; ++c, ++registros)
                lineas += "CAM X='" + std::to_string(c * 10) + "' Y='20' TEXTO='Valor " + std::to_string(c) + "'\r\n";
            auto entrada = kovel::Collection::create();
            // CODIGO repeats the name given in the page's PREIMPRESO_WMF, while FICHERO holds the
            // path of the real file. Each file is filled with its own letter, 'b' for page 1 up to
            // 'k' for page 10.
            entrada->add(kovel::Value("P" + std::to_string(p) + ".WMF"), "CODIGO");
            entrada->add(kovel::Value(carpeta.write("p" + std::to_string(p) + ".wmf",
                                                     std::string(100 * 1024, static_cast<char>('a' + p)))),
                         "FICHERO");
            metafiles->add(entrada);
        }
        rim = carpeta.write("doc.rim", lineas);
    }

    bool escribir(const std::string& destino)
    {
        clsFicIMP fic;
        kovel::CollectionPtr informe;
        // The argument is const, so the call gets a local copy, and any change made to it is
        // dropped here.
        std::string fichero = destino;
        return fic.booCargarFormato(db, informe, "FORMATO_ZEV") &&
               fic.booGenerarFichero(rim, registros, metafiles, nullptr, fichero, informe);
    }
};

void BM_EscribirContenedorIMP(benchmark::State& state)
{
    DocumentoBenchIMP d;
    for (auto _ : state)
        if (!d.escribir(d.carpeta / "doc.imp"))
            state.SkipWithError("the container was not written");
    state.counters["budget_ms"] = 200;
}
BENCHMARK(BM_EscribirContenedorIMP)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_CargarContenedorIMP(benchmark::State& state)
{
    DocumentoBenchIMP d;
    const std::string fichero = d.carpeta / "doc.imp";
    if (!d.escribir(fichero)) {
        state.SkipWithError("the container was not written");
        return;
    }
    clsGesDocZEV gestor;
    for (auto _ : state) {
        // A new object each round means the count compared below comes from this load alone;
        // gestor is shared by the rounds.
        clsFicIMP fic;
        kovel::CollectionPtr informe;
        bool guardar = false;
        if (!fic.booCargarFormato(d.db, informe, "FORMATO_ZEV") || !fic.booCargar(fichero, gestor, guardar, informe) ||
            fic.colRegsRIM->count() != d.registros)
            state.SkipWithError("the container did not load");
    }
    state.counters["budget_ms"] = 200;
}
BENCHMARK(BM_CargarContenedorIMP)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();

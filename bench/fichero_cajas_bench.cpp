// Finishing an XML box file: booCerrar on a document of 50 pages of 100
// boxes (an ordinary list of 100 boxes, a TFI list of 60, every page with
// reinvestment triggers, page 25 printed five times), which runs the list
// expansion, the TFI clean-up with its reinvestment boxes and the wrapping
// into the common transmission format. The print engine pays it once per
// document printed to a box file. Budget: 100 ms. Baseline: one plain copy
// of a file of the same size through the same copy helper (each pass copies
// its result over the box file once).
#include "common/zeg_fic.h"
#include "platform/collection.h"
#include "platform/message_box.h"
#include "printing/fic_fc_xml.h"
#include "printing/generador_fto_comun.h"
#include "printing/tests/cabecera_fto_comun_prueba.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct CarpetaCajas {
    std::filesystem::path carpeta;
    CarpetaCajas()
    {
        carpeta = std::filesystem::temp_directory_path() / ("kovel-bench-cajas-" + std::to_string(::getpid()));
        std::filesystem::remove_all(carpeta);
        std::filesystem::create_directories(carpeta);
        ::setenv("TMPDIR", carpeta.c_str(), 1);
    }
    ~CarpetaCajas() { std::filesystem::remove_all(carpeta); }
};

CarpetaCajas& carpetaCajas()
{
    static CarpetaCajas c;
    return c;
}

std::vector<std::string> lineasCaja(int codigo, int secuencia, const std::string& valor)
{
    return {"   <PARTIDA>",
            "      <CODIGO>" + std::to_string(codigo) + "</CODIGO>",
            "      <SECUENCIA>" + std::to_string(secuencia) + "</SECUENCIA>",
            "      <VALOR>" + valor + "</VALOR>",
            "      <TIPO>IMP</TIPO>",
            "      <PX>1000</PX>",
            "      <PY>2000</PY>",
            "   </PARTIDA>"};
}

impresion::BloquePartidaXML bloqueCaja(int codigo, int secuencia, const std::string& valor)
{
    const auto l = lineasCaja(codigo, secuencia, valor);
    return {{{"", l[0]}, {"CODIGO", l[1]}, {"SECUENCIA", l[2]}, {"VALOR", l[3]}, {"TIPO", l[4]}, {"PX", l[5]},
             {"PY", l[6]}, {"", l[7]}}};
}

// The 50 pages, 100 boxes each: page 3 holds the ordinary list's bookmark,
// the first page 25 the TFI list's; pages 25 to 29 are all page 25.
std::vector<std::string> paginasCajas()
{
    std::vector<std::string> r;
    for (int p = 1; p <= 50; ++p) {
        const int id = p >= 25 && p <= 29 ? 25 : p;
        r.push_back("   <PAGINA NUM='" + std::to_string(id) + "'>");
        if (p == 3)
            r.push_back(">>>LIST-BOOKMARK<<<LO");
        if (p == 25)
            r.push_back(">>>LIST-BOOKMARK<<<TFI");
        for (int c = 0; c < 100; ++c) {
            // Every tenth box a reinvestment trigger of a row of its own.
            const int codigo = c % 10 == 0 ? 1815 + 6 * (c / 10) : 100 + c;
            for (auto& l : lineasCaja(codigo, 0, std::to_string(p * 1000 + c)))
                r.push_back(std::move(l));
        }
        r.push_back("   </PAGINA>");
    }
    return r;
}

kovel::CollectionPtr valoresCajas()
{
    auto cabecera = kovel::Collection::create();
    for (const char* p : impresion_prueba::kPropiedadesCabeceraFtoComun)
        cabecera->add(kovel::Value(std::string("valor ") + p), p);
    auto xml = kovel::Collection::create();
    for (const char* p : {"RDO", "IMPORTETOTAL", "FP"})
        xml->add(kovel::Value(std::string("1")), p);
    auto r = kovel::Collection::create();
    r->add(cabecera, "CABECERA");
    r->add(xml, "XML");
    return r;
}

void BM_CerrarFicheroCajas(benchmark::State& state)
{
    const std::string ruta = (carpetaCajas().carpeta / "CAJAS.XML").string();
    const auto paginas = paginasCajas();
    const auto valores = valoresCajas();
    std::uintmax_t tamano = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto escritor = std::make_unique<impresion::EscritorFicFC_XML>();
        bool bien = escritor->booCrear(ruta, valores) && escritor->booEscribirColeccion(paginas);
        for (int i = 0; i < 100; ++i)
            bien = bien && escritor->objInfoListasXML().booAgregarDatosLista("LO", bloqueCaja(5000 + i % 5, i / 5, "l"));
        for (int i = 0; i < 60; ++i)
            bien = bien && escritor->objInfoListasXML().booAgregarDatosLista(
                               "TFI", bloqueCaja(i % 6 == 5 ? 4174 : 4170 + i % 6, 0, std::to_string(i / 6 % 4)));
        if (!bien)
            state.SkipWithError("the box file could not be written");
        state.ResumeTiming();
        if (!escritor->booCerrar())
            state.SkipWithError("booCerrar failed");
        state.PauseTiming();
        tamano = std::filesystem::file_size(ruta);
        escritor.reset();
        state.ResumeTiming();
    }
    state.counters["budget_ms"] = 100;
    state.counters["file_kb"] = static_cast<double>(tamano) / 1024.0;
}
BENCHMARK(BM_CerrarFicheroCajas)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_LineaBase_CopiaFicheroCajas(benchmark::State& state)
{
    const std::string origen = (carpetaCajas().carpeta / "ORIGEN.XML").string();
    const std::string destino = (carpetaCajas().carpeta / "DESTINO.XML").string();
    {
        std::FILE* f = std::fopen(origen.c_str(), "wb");
        for (const auto& l : paginasCajas())
            std::fprintf(f, "%s\r\n", l.c_str());
        std::fclose(f);
    }
    for (auto _ : state)
        if (!ZEG_FIC::booCopiarFichero(origen, destino))
            state.SkipWithError("copy failed");
}
BENCHMARK(BM_LineaBase_CopiaFicheroCajas)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();

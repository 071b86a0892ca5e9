// Barcode images and compression of a return's data file.
// Budgets: booGenerar on a model 390 data file (40 rows, up to 2 blocks)
// within 1.3 times zint's own encoding (encode and raster) of the same
// blocks; compression at 15 MB/s or more, expansion at 50 MB/s or more.
#include "external/cls_compresor_pkware.h"
#include "external/cls_pdf.h"
#include "external/pdf417_simbolos.h"

#include <benchmark/benchmark.h>
#include <zint.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Times clsPDF against bare zint calls on the same generated records, and clsCompresorPkware
// packing and unpacking an 8 MiB file. Each benchmark writes its input through escribir() into the
// folder that carpeta() makes on first use, so this set-up stays outside the timed loops. Informe
// picks up the medians on their way to the console, and main() divides the two barcode medians
// after the run and then deletes the folder. The budgets are only printed beside the results;
// nothing fails when one is exceeded.
fs::path carpeta()
{
    // The initialiser runs once, on the first call. The path is worked out before TMPDIR is
    // changed, so the folder lies in the original temporary directory, and the process id keeps
    // concurrent runs apart.
    static const fs::path c = [] {
        fs::path p = fs::temp_directory_path() / ("kovel-bench-external-" + std::to_string(::getpid()));
        fs::create_directories(p);
        setenv("TMPDIR", p.c_str(), 1);
        setenv("KOVEL_WINDOWS_DIR", p.c_str(), 1);
        setenv("KOVEL_DATA_DIR", p.c_str(), 1);
        return p;
    }();
    return c;
}

// A model 390 data file as the print module writes it: fixed-width records
// of box numbers and amounts, about 5 KB, that need both of the model's two
// blocks once compressed.
std::string datos390()
{
    std::string s;
    char linea[256];
    unsigned x = 12345;
    for (int i = 0; i < 60; ++i) {
        // The fixed seed and unsigned wrap-around give the same digits in every run, which keeps
        // timings comparable. Each record is 81 bytes, since a 32-bit number never outgrows its 17
        // places, so 60 records make 4860 bytes.
        x = x * 1103515245u + 12345u;
        const unsigned y = x * 2654435761u;
        std::snprintf(linea, sizeof linea, "390 2009 0A12345678Z %03d %-20s%017u%017u\r\n", i, "CONTRIBUYENTE SL", x,
                      y);
        s += linea;
    }
    return s;
}

std::string escribir(const std::string& nombre, const std::string& bytes)
{
    const fs::path p = carpeta() / nombre;
    // The unnamed stream is closed at the end of this statement, so the bytes are written out
    // before the path is handed back.
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
}

void BM_booGenerar390(benchmark::State& state)
{
    const std::string src = escribir("d390.txt", datos390());
    for (auto _ : state) {
        clsPDF pdf;
        pdf.intNum_Maximo_Bloques(2);
        pdf.intFormato(40);
        pdf.strNF_Origen(src);
        bool rc;
        if (!pdf.booGenerar(rc))
            state.SkipWithError("booGenerar");
        // Borrar() sits inside the timed loop, so its cost is part of the median too.
        pdf.Borrar();
    }
    state.counters["budget_ratio"] = 1.3;
}
BENCHMARK(BM_booGenerar390)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Baseline: zint alone encoding and rastering the same blocks.
void BM_LineaBase_Zint390(benchmark::State& state)
{
    const std::string src = escribir("d390b.txt", datos390());
    const std::string registro = clsPDF().strRegistroControl("A1", src);
    std::string comprimido;
    // Compression and splitting happen once, before the loop, so the baseline holds nothing but
    // zint's work.
    kovel::pkware::comprimir(registro + datos390(), comprimido);
    kovel::pdf417::Simbolos simbolos;
    if (kovel::pdf417::dividir(comprimido, 40, 2, simbolos) != kovel::pdf417::Division::Hecha)
        state.SkipWithError("dividir");
    // Rounds up so that n pieces cover all the bytes: 2401 bytes in 2 blocks give pieces of 1201
    // and 1200.
    const std::size_t n = simbolos.size(), pieza = (comprimido.size() + n - 1) / n;
    for (auto _ : state) {
        for (std::size_t i = 0; i < n; ++i) {
            zint_symbol* s = ZBarcode_Create();
            s->symbology = BARCODE_PDF417;
            s->option_1 = kovel::pdf417::nivelCorreccion(pieza);
            s->option_3 = 40;
            if (n > 1) {
                s->structapp.count = static_cast<int>(n);
                s->structapp.index = static_cast<int>(i + 1);
                std::strcpy(s->structapp.id, "123456789");
            }
            // The last piece takes just what is left, which keeps the read inside comprimido. The
            // length is passed on explicitly because compressed data may contain zero bytes.
            const std::size_t desde = i * pieza, largo = std::min(pieza, comprimido.size() - desde);
            ZBarcode_Encode_and_Buffer(s, reinterpret_cast<const unsigned char*>(comprimido.data()) + desde,
                                       static_cast<int>(largo), 0);
            ZBarcode_Delete(s);
        }
    }
    state.counters["blocks"] = static_cast<double>(n);
}
BENCHMARK(BM_LineaBase_Zint390)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

std::string texto(std::size_t n)
{
    std::string s;
    while (s.size() < n)
        s += datos390();
    // Whole copies are joined until n is reached and the excess is cut: 8 MiB takes 1727 copies of
    // 4860 bytes, the last cut after 248.
    s.resize(n);
    return s;
}

void BM_Comprimir(benchmark::State& state)
{
    const std::string src = escribir("big.txt", texto(8 << 20));
    const std::string dst = (carpeta() / "big.z").string();
    for (auto _ : state)
        if (!clsCompresorPkware().bPKWCompress(src, dst))
            state.SkipWithError("bPKWCompress");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * (8 << 20));
    state.counters["budget_MBps"] = 15;
}
BENCHMARK(BM_Comprimir)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Expandir(benchmark::State& state)
{
    const std::string src = escribir("big2.txt", texto(8 << 20));
    const std::string z = (carpeta() / "big2.z").string();
    clsCompresorPkware().bPKWCompress(src, z);
    const std::string dst = (carpeta() / "big2.out").string();
    for (auto _ : state)
        if (!clsCompresorPkware().bPKWExtract(z, dst))
            state.SkipWithError("bPKWExtract");
    // The rate counts expanded bytes, not the smaller compressed input.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * (8 << 20));
    state.counters["budget_MBps"] = 50;
}
BENCHMARK(BM_Expandir)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Prints the ratio of the two barcode medians after the usual report.
class Informe : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& r : runs)
                if (r.aggregate_name == "median") {
                // The key is the bare function name, without the repetition suffix, which is what
                // main() looks up.
                medianas[r.run_name.function_name] = r.GetAdjustedRealTime();
                cpu[r.run_name.function_name] = r.GetAdjustedCPUTime();
            }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medianas, cpu;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Informe informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    // Either entry is absent when a command-line filter leaves its benchmark out, and then no
    // ratio is printed.
    const auto a = informe.medianas.find("BM_booGenerar390"), b = informe.medianas.find("BM_LineaBase_Zint390");
    if (a != informe.medianas.end() && b != informe.medianas.end() && b->second > 0)
        std::printf("booGenerar / zint encoding (medians): %.2f wall, %.2f CPU (budget 1.30)\n",
                    a->second / b->second, informe.cpu["BM_booGenerar390"] / informe.cpu["BM_LineaBase_Zint390"]);
    std::error_code ec;
    fs::remove_all(carpeta(), ec);
    return 0;
}

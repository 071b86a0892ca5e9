// Page backgrounds fetched into the local pre-print library, without the
// transfer window, against the loopback FTP server.
// Budgets: a 2 MB library of 20 backgrounds fetched and unpacked in 500 ms
// or less; a 20-file job whose files are all present in 5 ms or less.
#include "servidor_ftp_prueba.h"

#include "digest/cls_b64.h"
#include "external/cls_compresor_zip.h"
#include "platform/testing/scratch_folder.h"
#include "printing/cls_ftp.h"
#include "printing/cls_ges_doc_zev.h"
#include "printing/fun_imagen.h"
#include "printing/servicio_zip.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

// Reaches the manager's private background location, as its loaders do.
class PruebasGesDocZEV {
public:
    // The manager's method is private, so the call has to go through this class; its name and its
    // place outside the unnamed namespace are part of that access. The trace collection is handed
    // back to the caller.
    static bool localizar(clsGesDocZEV& g, const B_FUN_IMAGEN::ListaPropiedades& doc,
                          const std::vector<B_FUN_IMAGEN::PaginaRegistroPtr>& paginas, kovel::CollectionPtr& traza)
    {
        return g.booLocalizarPreimpresos(doc, paginas, nullptr, traza);
    }
};

namespace {

constexpr int kFondos = 20;

// The set-up shared by both benchmarks: a scratch folder holding the server's root, the archive it
// serves and the path of the local library. carpeta is declared first and so destroyed last, after
// the server that works inside it.
struct EntornoPreimpresos {
    kovel::testing::ScratchFolder carpeta;
    std::unique_ptr<ServidorFTPPrueba> servidor;
    std::string biblioteca;

    EntornoPreimpresos()
    {
        // These variables are set before the server and the printing objects are created, and
        // replace values inherited from the shell, so that the run points at the scratch folder.
        setenv("TMPDIR", carpeta.path().c_str(), 1);
        setenv("KOVEL_DATA_DIR", carpeta.path().c_str(), 1);
        setenv("KOVEL_WINDOWS_DIR", carpeta.path().c_str(), 1);
        servidor = std::make_unique<ServidorFTPPrueba>(carpeta / "servidor");
        // Only the path is fixed here; the fetch benchmark creates the folder itself before each
        // iteration.
        biblioteca = carpeta / "biblioteca";
        // 20 backgrounds of 100 KB each, encoded as the library expects.
        const std::string miembros = carpeta / "miembros";
        fs::create_directories(miembros);
        clsB64 b64;
        b64.booInicializarModoKorvan();
        clsCompresorZip zip;
        // A fixed seed gives the same bytes on every run, so the archive size and the timings can
        // be compared between runs.
        std::uint32_t x = 7;
        for (int i = 1; i <= kFondos; ++i) {
            std::string bytes(100 * 1024, '\0');
            for (auto& b : bytes) {
                x = x * 1103515245u + 12345u;
                // Only six bits of the top byte are kept, giving values from 0 to 63. From the
                // seed 7 the first x is 3429651764, its top byte is 204 and the byte stored is 12.
                b = static_cast<char>((x >> 24) & 0x3F);   // a metafile's bytes compress somewhat
            }
            std::string texto;
            b64.booCodificarBytes(bytes, texto, true, "bench");
            // The names P1.WMF to P20.WMF must match the PREIMPRESO_WMF values that the fetch
            // benchmark puts in its pages.
            const std::string ruta = miembros + "/P" + std::to_string(i) + ".WMF";
            kovel::testing::writeFile(ruta, texto);
            zip.AddFile(ruta);
        }
        fs::create_directories(servidor->raiz() + "/AB");
        // The folder and file name are made of the application code AB and the version R2, the
        // same two values the benchmark sets in its document record.
        zip.booComprimir(servidor->raiz() + "/AB/AB_R2.ZEL");
    }
};

// Built on the first call and kept until the process ends, so that repetitions and both benchmarks
// share one server and one archive.
EntornoPreimpresos& entorno()
{
    static EntornoPreimpresos e;
    return e;
}

// Asks the manager to locate 20 page backgrounds while the local library is empty, which makes it
// fetch the archive and unpack it.
void BM_BibliotecaPorFTP(benchmark::State& state)
{
    auto& e = entorno();
    if (!e.servidor->enMarcha()) {
        state.SkipWithError("no FTP server");
        return;
    }
    auto doc = B_FUN_IMAGEN::colDefinicionRegistroDOC();
    B_FUN_IMAGEN::strPropiedadObjeto(doc.get(), "CODIGO_APLICACION", "AB");
    B_FUN_IMAGEN::strPropiedadObjeto(doc.get(), "VERSION_APLICACION", "R2");
    std::vector<B_FUN_IMAGEN::PaginaRegistroPtr> paginas;
    for (int i = 1; i <= kFondos; ++i) {
        auto p = B_FUN_IMAGEN::colNuevaPagina();
        B_FUN_IMAGEN::strPropiedadPagina(p.get(), "PREIMPRESO_WMF", "P" + std::to_string(i) + ".WMF");
        paginas.push_back(p);
    }
    clsGesDocZEV gestor;
    gestor.objInterfaz = std::make_shared<clsServicioZip>();
    gestor.strBiblioteca = e.biblioteca;
    auto ftp = std::make_shared<clsFTP>();
    ftp->strURL = e.servidor->direccion();
    ftp->strUsuario = ServidorFTPPrueba::kUsuario;
    ftp->strPassword = ServidorFTPPrueba::kClave;
    gestor.objFTP = ftp;
    for (auto _ : state) {
        // The library is emptied with the clock stopped. Without this, every iteration after the
        // first would find the files already there and measure no transfer.
        state.PauseTiming();
        fs::remove_all(e.biblioteca);
        fs::create_directories(e.biblioteca);
        state.ResumeTiming();
        kovel::CollectionPtr traza;
        if (!PruebasGesDocZEV::localizar(gestor, *doc, paginas, traza))
            state.SkipWithError("fetch failed");
    }
    state.counters["archive_MB"] = static_cast<double>(fs::file_size(e.servidor->raiz() + "/AB/AB_R2.ZEL")) / 1e6;
    state.counters["budget_ms"] = 500;
}
BENCHMARK(BM_BibliotecaPorFTP)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Measures the cost of finding out that there is nothing to fetch. The job is queued once and run
// again in each iteration, with the local files left in place.
void BM_TrabajoTodoPresente(benchmark::State& state)
{
    auto& e = entorno();
    const std::string local = e.carpeta / "presentes";
    fs::create_directories(local);
    clsFTP trabajo;
    trabajo.strURL = e.servidor->direccion();
    for (int i = 1; i <= kFondos; ++i) {
        const std::string nombre = "F" + std::to_string(i) + ".WMF";
        kovel::testing::writeFile(local + "/" + nombre, "presente");
        trabajo.AgregarArchivo(nombre, "AB\\R2", local, false);
    }
    // The archive itself is not written to the local folder, and it is the one entry queued with
    // true as last argument; the job must still finish with nothing fetched.
    trabajo.AgregarArchivo("AB_R2.ZEL", "AB", local, true);
    for (auto _ : state) {
        bool realizado = false;
        kovel::CollectionPtr traza;
        // The run counts as good only if the call succeeds and realizado stays false; a true value
        // means that a transfer took place.
        if (!trabajo.booRecuperarArchivos(false, realizado, "", traza) || realizado)
            state.SkipWithError("something was fetched");
    }
    state.counters["budget_ms"] = 5;
}
BENCHMARK(BM_TrabajoTodoPresente)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();

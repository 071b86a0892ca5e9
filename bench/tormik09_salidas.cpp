// The print module's outputs at speed.
//
// BM_DeclaracionesAPdf/N: the built TORMIK09 (the real model classes check
// each return) runs a data file of N clean 303 returns, one copy of each
// kind, to the "PDF" printer, on one core (taskset -c 0 when there is one).
// Each run reports its wall time, the CPU time of the process (user and
// system; on a shared machine the wall time also holds other programs'
// turns) and its peak memory (the largest resident set). Budgets: one return
// from process start to exit within 150 ms (median of five); 1,000 returns
// at most 24 ms of CPU a return (2,500 a minute on one core of its own);
// 10,000 returns at 2,500 or more a minute with a peak of at most 250 MiB.
//
// BM_GeneracionCodigo against BM_ZintSolo: the barcode generation of one 303
// return's barcode data file (control record, compression, encoding, the
// image file) against zint's own encoding of the same compressed bytes into
// the same symbol, printed by zint into a BMP file. Budget: within 1.3 times
// zint's time. BM_PasoCodigoBarras times the whole barcode data file step
// (file map of the twelve objects, records, data file, ZEVPDF.TXT and the
// generation) for the record.
#include "datos_declaraciones.h"

#include "external/cls_compresor_pkware.h"
#include "external/cls_pdf.h"
#include "objects/gestor_objetos.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "print-module/comun/cls_comun.h"
#include "print-module/salidas/fichero_pdf.h"
#include "print-support/gmi/gestor_mensajes.h"
#include "print-support/gmi/gestor_parametros.h"
#include "records/procesador_ficheros.h"

#include <benchmark/benchmark.h>
#include <zint.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

namespace t = kovel::testing;
using kovel::CollectionPtr;
using kovel::Value;

double g_paso = 0, g_generacion = 0, g_zint = 0;

// What one run of the program cost.
struct Medida {
    double pared = 0;      // seconds, start to exit
    double cpu = 0;        // seconds of user and system time
    double picoMiB = 0;    // largest resident set
};
std::map<int, Medida> g_medidas;   // by number of returns (the median run)

using kovel::bench::datosDeclaraciones;

// Runs the program and waits for it, with what its process cost.
std::optional<Medida> ejecutar(const std::vector<std::string>& orden, int& p_codigo)
{
    std::vector<char*> argv;
    for (const auto& a : orden)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto inicio = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return std::nullopt;
    int estado = 0;
    rusage uso {};
    if (wait4(pid, &estado, 0, &uso) != pid)
        return std::nullopt;
    const std::chrono::duration<double> s = std::chrono::steady_clock::now() - inicio;
    p_codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    Medida m;
    m.pared = s.count();
    m.cpu = static_cast<double>(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) +
            static_cast<double>(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e6;
    m.picoMiB = static_cast<double>(uso.ru_maxrss) / 1024.0;   // KiB on Linux
    return m;
}

void BM_DeclaracionesAPdf(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    t::ScratchFolder carpeta;
    for (const char* c : {"instalacion", "datos", "pdf", "tmp"})
        std::filesystem::create_directories(carpeta / c);
    std::filesystem::copy_file(t::builtDatabase("KOVELR09.MDB"), carpeta / "instalacion/KOVELR09.MDB");
    t::writeFile(carpeta / "DATOS.TXT", datosDeclaraciones(n));
    t::writeFile(carpeta / "PAR.INI", "[Parametros]\r\nFICHERODATOS=" + (carpeta / "DATOS.TXT") +
                                          "\r\nFICHEROERRORES=" + (carpeta / "ERR.TXT") +
                                          "\r\nFICHEROINTERNET=\r\nCOPIASINTERESADO=1\r\nCOPIASADMINISTRACION=1\r\n"
                                          "IMPRESORA=PDF\r\nZEV=N\r\nIDIOMA=C\r\nTIPO_ORIGEN=I\r\nPREVISUALIZAR=\r\n");
    t::ScopedEnv instalacion("KOVEL_INSTALL_DIR", carpeta / "instalacion");
    t::ScopedEnv datos("KOVEL_DATA_DIR", carpeta / "datos");
    t::ScopedEnv pdf("KOVEL_PDF_DIR", carpeta / "pdf");
    t::ScopedEnv tmp("TMPDIR", carpeta / "tmp");
    t::ScopedEnv plataforma("QT_QPA_PLATFORM", "offscreen");
    std::vector<std::string> orden;
    if (std::filesystem::exists("/usr/bin/taskset"))
        orden = {"/usr/bin/taskset", "-c", "0"};
    // KOVEL_BENCH_TORMIK09 names another build of the program (an earlier
    // one, for figures before and after a change).
    const char* otro = std::getenv("KOVEL_BENCH_TORMIK09");
    orden.push_back(otro && *otro ? otro : TORMIK09_RUTA);
    orden.push_back(carpeta / "PAR.INI");
    std::vector<Medida> medidas;
    for (auto _ : state) {
        int codigo = -1;
        const auto m = ejecutar(orden, codigo);
        if (!m || codigo != 0) {
            state.SkipWithError(("the run ended with " + std::to_string(codigo)).c_str());
            return;
        }
        state.SetIterationTime(m->pared);
        medidas.push_back(*m);
        for (const auto& e : std::filesystem::directory_iterator(carpeta / "pdf"))
            std::filesystem::remove(e.path());
    }
    std::sort(medidas.begin(), medidas.end(), [](const Medida& a, const Medida& b) { return a.pared < b.pared; });
    const Medida& mediana = medidas[medidas.size() / 2];
    g_medidas[n] = mediana;
    state.counters["cpu_s"] = mediana.cpu;
    state.counters["peak_MiB"] = mediana.picoMiB;
    state.counters["returns_per_minute"] = n * 60.0 / mediana.pared;
}
BENCHMARK(BM_DeclaracionesAPdf)->Arg(1)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeclaracionesAPdf)->Arg(1000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_DeclaracionesAPdf)->Arg(10000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// One 303 return's objects with the values of a full paper return.
struct Declaracion {
    Declaracion()
    {
        db = t::openBuilt("KOVELR09.MDB");
        objetos = std::make_shared<clsgestorObjetos>();
        objetos->booCargarGestorObjetos(db, "MI_OBJETOS");
        comun.objGestorObjetos = objetos;
        colValores = kovel::Collection::create();
        comun.booNuevo(colValores, "303");
        const auto poner = [&](const char* o, const char* p, const Value& v) {
            objetos->AsignarValor(o, p, v, colValores->collection(o));
        };
        poner("DECLARACION", "MODELO", Value("303"));
        poner("DECLARANTE", "NIF", Value("B48123459"));
        poner("DECLARANTE", "NOMBRE", Value("CONSTRUCCIONES ARRATIA SL"));
        for (const char* p : {"RG_BI16", "RG_CT16", "RG_BI7", "RG_CT7", "RG_BI4", "RG_CT4", "TOT_CT", "ID_OI",
                              "ID_TOT", "ID_DIF"})
            poner("DECLARACION", p, Value(*kovel::Currency::parse("123456.78")));
        ctx.objGestorObjetos = objetos.get();
        ctx.dtbLectura = db;
        ctx.strCarpetaDatos = carpeta.path();
        ctx.objDeclaracion = &modelo;
        modelo.comun = &comun;
        ctx.servicios.strConvertirSiHost = [](std::string& s) { return s; };
        ctx.servicios.booActualizarNumPartidasMAC = [](const CollectionPtr&) { return true; };
    }
    struct Modelo : salidas::ModeloSalidas {
        tormik::clsComun* comun = nullptr;
        bool booObtenerMAC_FIC(const CollectionPtr& v, const CollectionPtr& m) override
        {
            CollectionPtr a = v, b = m;
            return comun->booObtenerMAC_FIC(a, b);
        }
        bool booObtenerMAC_IMP(const CollectionPtr&, const CollectionPtr&) override { return true; }
    };
    t::ScratchFolder carpeta;
    std::shared_ptr<kovel::db::Database> db;
    std::shared_ptr<clsgestorObjetos> objetos;
    tormik::clsComun comun;
    Modelo modelo;
    CollectionPtr colValores;
    salidas::Contexto ctx;
};

void BM_PasoCodigoBarras(benchmark::State& state)
{
    t::RecordingMessageBoxes cajas;
    Declaracion d;
    for (auto _ : state) {
        clsPDF pdf;
        auto registros = kovel::Collection::create();
        if (!salidas::booObtenerFicheroPDF(d.ctx, d.colValores, false, pdf, registros, "303") ||
            pdf.intNum_Bloques() != 1) {
            state.SkipWithError("the barcode step failed");
            return;
        }
    }
}
BENCHMARK(BM_PasoCodigoBarras)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The barcode data file of the return, written once by the step.
std::string ficheroDatos(Declaracion& d)
{
    clsPDF pdf;
    auto registros = kovel::Collection::create();
    salidas::booObtenerFicheroPDF(d.ctx, d.colValores, false, pdf, registros, "303");
    return d.carpeta / "ZEVPDF.TXT";
}

void BM_GeneracionCodigo(benchmark::State& state)
{
    t::RecordingMessageBoxes cajas;
    Declaracion d;
    const std::string fichero = ficheroDatos(d);
    for (auto _ : state) {
        clsPDF pdf;
        pdf.intNum_Maximo_Bloques(1);
        pdf.intFormato(32);
        pdf.strNF_Origen(fichero);
        bool rc = true;
        if (!pdf.booGenerar(rc)) {
            state.SkipWithError("the generation failed");
            return;
        }
    }
}
BENCHMARK(BM_GeneracionCodigo)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ZintSolo(benchmark::State& state)
{
    t::RecordingMessageBoxes cajas;
    Declaracion d;
    const std::string zevpdf = ficheroDatos(d);
    std::ifstream f(zevpdf, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    std::string comprimido;
    kovel::pkware::comprimir(clsPDF().strRegistroControl("A1", zevpdf) + s.str(), comprimido);
    const std::string bmp = d.carpeta / "zint.bmp";
    for (auto _ : state) {
        zint_symbol* z = ZBarcode_Create();
        z->symbology = BARCODE_PDF417;
        z->option_1 = clsPDF::intNivelCorreccion(comprimido.size());
        z->option_3 = 32;
        z->input_mode = DATA_MODE;
        std::snprintf(z->outfile, sizeof z->outfile, "%s", bmp.c_str());
        const int rc = ZBarcode_Encode_and_Print(z, reinterpret_cast<const unsigned char*>(comprimido.data()),
                                                 static_cast<int>(comprimido.size()), 0);
        ZBarcode_Delete(z);
        if (rc >= ZINT_ERROR) {
            state.SkipWithError("zint refused the data");
            return;
        }
    }
}
BENCHMARK(BM_ZintSolo)->Unit(benchmark::kMillisecond)->MinTime(2.0);

class Informe : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs) {
            if (r.run_type != Run::RT_Iteration && r.aggregate_name != "median")
                continue;
            const std::string n = r.benchmark_name();
            if (n.find("BM_PasoCodigoBarras") == 0)
                g_paso = r.GetAdjustedRealTime();
            if (n.find("BM_GeneracionCodigo") == 0)
                g_generacion = r.GetAdjustedRealTime();
            if (n.find("BM_ZintSolo") == 0)
                g_zint = r.GetAdjustedRealTime();
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Informe informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    for (const auto& [n, m] : g_medidas)
        std::printf("%d return(s) to PDF on one core: wall %.3f s, CPU %.3f s, peak %.1f MiB, %.0f returns a minute\n",
                    n, m.pared, m.cpu, m.picoMiB, n * 60.0 / m.pared);
    if (auto una = g_medidas.find(1); una != g_medidas.end())
        std::printf("one return, process start to exit: %.0f ms (budget: at most 150 ms)\n", una->second.pared * 1000);
    if (auto mil = g_medidas.find(1000); mil != g_medidas.end())
        std::printf("1,000 returns: %.1f ms of CPU a return (budget: at most 24 ms)\n", mil->second.cpu * 1000 / 1000);
    if (auto diez = g_medidas.find(10000); diez != g_medidas.end())
        std::printf("10,000 returns: %.0f a minute (budget: at least 2,500), peak %.1f MiB (budget: at most 250 MiB)\n",
                    10000 * 60.0 / diez->second.pared, diez->second.picoMiB);
    if (g_zint > 0)
        std::printf("barcode generation %.3f ms, zint's own encoding into a BMP %.3f ms: %.2f times (budget: at most "
                    "1.3); the whole barcode data file step %.3f ms\n",
                    g_generacion, g_zint, g_generacion / g_zint, g_paso);
    benchmark::Shutdown();
    return 0;
}

// The print module's internet filing at its largest: a data file of 100
// returns of model 303 (the most a filing file takes) run by the built
// program, headless and pinned to one core, from the data file to the
// finished, sealed and zipped filing file and its sheet and listing printed
// to PDF. Each iteration is one whole run of the program. Budget: the
// median at most 6 s.
#include "platform/codepage.h"
#include "platform/collection.h"
#include "platform/process.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"
#include "platform/value.h"
#include "records/procesador_ficheros.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace t = kovel::testing;
using Reloj = std::chrono::steady_clock;
// Wall times in milliseconds, one for each run that passed its checks. main sorts them for the
// median, and an empty vector there means nothing was measured.
std::vector<double> g_tiempos;

constexpr int kDeclaraciones = 100;
constexpr double kPresupuestoMs = 6000;

// Turns field values into the text of input records, using the formats read from
// MI_FORMATO_ENTRADA. Check ok() before asking for records, since the constructor reports a failed
// load only through it.
class Datos {
public:
    explicit Datos(const std::shared_ptr<kovel::db::Database>& db) { m_ok = m_formatos.booFormatos_Cargar(db, "MI_FORMATO_ENTRADA"); }
    bool ok() const { return m_ok; }
    // The values are positional: the list holds the record type first and then each field in
    // order, so an empty string keeps the place of a field with no value. The avisos collection is
    // dropped on return.
    std::string registro(const std::string& tipo, std::initializer_list<std::string> valores)
    {
        auto lista = kovel::Collection::create();
        lista->add(kovel::Value(tipo));
        for (const auto& v : valores)
            lista->add(kovel::Value(v));
        auto avisos = kovel::Collection::create();
        return m_formatos.strCOL_FTO(tipo, lista, avisos);
    }
    std::string importe(const char* partida, long long centimos)
    {
        // Pads the cents with zeros to 15 digits, so 16000 (160,00) becomes 000000000016000. The
        // 32 bytes hold even the longest long long with its sign and terminator.
        char cifras[32];
        std::snprintf(cifras, sizeof cifras, "%015lld", centimos);
        return registro("P00IM", {partida, " ", cifras});
    }
    // A 303 of the first quarter of 2010 to pay 160,00, of its own declarant.
    void declaracion(int n, std::string& texto)
    {
        const long numero = 10000000 + n;
        // The letter is picked by the number modulo 23. For n = 1, 10000001 % 23 is 15, which
        // gives 10000001S. Each n yields a different number, so no two returns share a declarant.
        const std::string nif = std::to_string(numero) + "TRWAGMYFPDXBNJZSQVHLCKE"[numero % 23];
        // The amounts agree with each other: a base of 1000,00 at 16 % gives 160,00, and that
        // figure is repeated down to the result. Changing one amount means changing those that
        // follow from it. The array keeps the records in the order they go into the file.
        const std::string lineas[] = {
            registro("R01", {"303", "2010", "1T", "1"}),
            registro("R02", {nif, "GARCIA LOPEZ ANA " + std::to_string(n), "KALE NAGUSIA", "3", "", "2", "A", "001",
                             "GASTEIZ", "01001", "NORVELA", "", "945000000", ""}),
            registro("R04", {"REF" + std::to_string(n), ""}),
            registro("R05", {"", "", "", "X", "", "", "01-01-2010", "31-03-2010", "", "", ""}),
            registro("R06", {"1165910", "COMERCIO", "", "", "", "", "", "", ""}),
            importe("00007", 100000), importe("00008", 16000), importe("00023", 16000), importe("00030", 16000),
            registro("P00P3", {"00031", "100", ".", "000"}), importe("00032", 16000), importe("00034", 16000),
            importe("00038", 16000), importe("00041", 16000), importe("00044", 16000)};
        // Appends rather than assigns, so successive calls build up one data file with every
        // record closed by CR LF.
        for (const auto& l : lineas)
            texto += l + "\r\n";
    }

private:
    kovel::registros::clsProcesadorFicheros m_formatos;
    bool m_ok = false;
};

void BM_Internet100Declaraciones(benchmark::State& state)
{
    t::ScratchFolder carpeta;
    for (const char* sub : {"instalacion", "datos", "tmp", "pdf"})
        std::filesystem::create_directories(carpeta / sub);
    // The program gets a copy of the read database in its own install folder, while the formats
    // used to write the data are read from the built one.
    std::filesystem::copy_file(t::builtDatabase("KOVELR09.MDB"), carpeta / "instalacion/KOVELR09.MDB");
    Datos datos(t::openBuilt("KOVELR09.MDB"));
    if (!datos.ok()) {
        state.SkipWithError("the record formats did not load");
        return;
    }
    std::string texto;
    for (int n = 1; n <= kDeclaraciones; ++n)
        datos.declaracion(n, texto);
    t::writeFile(carpeta / "ZEVDATOS.TXT", texto);
    const std::string internet = carpeta / "ENVIO.303";
    // FICHEROINTERNET carries the same path that the loop deletes before each run and looks for
    // afterwards, so the two must stay in step.
    t::writeFile(carpeta / "ZEV0001.TMP",
                 "[Parametros]\r\nFICHERODATOS=" + (carpeta / "ZEVDATOS.TXT") + "\r\nFICHEROERRORES="
                     + (carpeta / "ZEVERRORES.TXT") + "\r\nFICHEROINTERNET=" + internet
                     + "\r\nCOPIASINTERESADO=1\r\nCOPIASADMINISTRACION=1\r\nIMPRESORA=PDF\r\nZEV=N\r\nIDIOMA=C\r\n"
                       "TIPO_ORIGEN=I\r\nPREVISUALIZAR=\r\n");
    // These settings are named objects so that they last until the function returns and hold for
    // every run in the loop.
    t::ScopedEnv instalacion("KOVEL_INSTALL_DIR", carpeta / "instalacion");
    t::ScopedEnv carpetaDatos("KOVEL_DATA_DIR", carpeta / "datos");
    t::ScopedEnv temporal("TMPDIR", carpeta / "tmp");
    t::ScopedEnv pdf("KOVEL_PDF_DIR", carpeta / "pdf");
    t::ScopedEnv clave("KOVEL_ZEV_KEY", std::string("CLAVEDEPRUEBAKOVEL0048"));
    t::ScopedEnv plataforma("QT_QPA_PLATFORM", std::string("offscreen"));
    for (auto _ : state) {
        // Clears the output of the previous run, so the checks below can only be met by files this
        // run made. On the first pass there is no filing file, and remove then just returns false.
        // The pdf folder is made again because is_empty throws on a missing folder.
        std::filesystem::remove(internet);
        std::filesystem::remove_all(carpeta / "pdf");
        std::filesystem::create_directories(carpeta / "pdf");
        // The clock starts after the cleaning and is read again before the checks, so the time
        // covers just the launch, the run and the exit of the program.
        const auto inicio = Reloj::now();
        const auto codigo = kovel::process::run({"taskset", "-c", "0", TORMIK09_RUTA, carpeta / "ZEV0001.TMP"});
        const std::chrono::duration<double, std::milli> ms = Reloj::now() - inicio;
        // An absent exit code counts as -1 and so as a failure. Exit code 0 alone is not enough:
        // the filing file must exist and the pdf folder must hold something.
        if (codigo.value_or(-1) != 0 || !std::filesystem::exists(internet)
            || std::filesystem::is_empty(carpeta / "pdf")) {
            state.SkipWithError(("the run did not end with its file and sheet; exit code "
                                 + std::to_string(codigo.value_or(-1)))
                                    .c_str());
            return;
        }
        g_tiempos.push_back(ms.count());
        // The library expects seconds here, so 4500 ms is passed as 4.5.
        state.SetIterationTime(ms.count() / 1000.0);
    }
}

// Manual time keeps the folder cleaning out of the reported figure. Five iterations give an odd
// number of samples, so the median is a real run.
BENCHMARK(BM_Internet100Declaraciones)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Without this the median below would read from an empty vector, for instance when a filter on
    // the command line selects no benchmark.
    if (g_tiempos.empty())
        return 1;
    std::sort(g_tiempos.begin(), g_tiempos.end());
    // With five samples the index is 2, the third smallest.
    const double mediana = g_tiempos[g_tiempos.size() / 2];
    std::printf("100 declarations to the filing file and sheet, one core: median %.0f ms (budget %.0f ms, ratio %.2f) %s\n",
                mediana, kPresupuestoMs, mediana / kPresupuestoMs, mediana <= kPresupuestoMs ? "OK" : "OVER BUDGET");
    // The exit status carries the verdict, so a script can act on it. A median of exactly 6000 ms
    // still passes.
    return mediana <= kPresupuestoMs ? 0 : 1;
}

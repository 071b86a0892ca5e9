// The update search. Budgets: the silent start-up check against a loopback
// server (a newer version published) within 0.3 s; the digest check of a
// 50 MB installer through the update window within 4 s, shown beside the
// bare digest of the same file as its baseline.
#include "external/cls_ges_actualiz.h"
#include "external/proceso_zev_ftp.h"
#include "external/textos_externos.h"
#include "external/windows/f_zev_ftp.h"

#include "../src/external/tests/servidor_actualizaciones.h"

#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/testing/scratch_folder.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Shared set-up of the three benchmarks: a scratch tree, the loopback server and the installer
// files. The folder name carries the process id, so two runs at once do not write over each other.
struct Entorno {
    fs::path carpeta = fs::temp_directory_path() / ("kovel-bench-act-" + std::to_string(::getpid()));
    std::unique_ptr<ServidorActualizaciones> servidor;
    std::string ini, trabajo, instalador;

    Entorno()
    {
        fs::create_directories(carpeta / "datos");
        fs::create_directories(carpeta / "trabajo");
        // The path of the scratch folder was worked out before this change of TMPDIR, so it lies
        // in the original temporary folder, and temporaries made from here on land inside it and
        // go with it in the destructor.
        setenv("TMPDIR", carpeta.c_str(), 1);
        setenv("KOVEL_WINDOWS_DIR", (carpeta / "datos").c_str(), 1);
        setenv("KOVEL_DATA_DIR", (carpeta / "datos").c_str(), 1);
        kovel::ini::write((carpeta / "datos" / "ZEV.INI").string(), "ACTUALIZACIONES", "Marca", kMarcaPruebas);
        servidor = std::make_unique<ServidorActualizaciones>((carpeta / "srv").string());
        ini = (carpeta / "datos" / "KOVEL09.INI").string();
        trabajo = (carpeta / "trabajo").string();
        const std::string pequeno = instaladorDePrueba((carpeta / "marca").string(), 300);
        servidor->publicar("SETUP.BIN", pequeno);
        // Size and digest must describe the very bytes published as SETUP.BIN, hence the same 300
        // and the same path as above.
        servidor->publicar("ACT.IAV", descriptorDe(9, 0, 0, servidor->url("SETUP.BIN"), 300, digestDe(pequeno)));
        // 50 MB and one byte: a length the digest covers whole.
        instalador = (carpeta / "GRANDE.BIN").string();
        std::ofstream f(instalador, std::ios::binary);
        std::string bloque(1 << 20, '\0');
        // Fills the block with a fixed pattern, the same on each run: i = 1 gives 2654435761 >> 13
        // = 324027, whose low byte is 187.
        for (std::size_t i = 0; i < bloque.size(); ++i)
            bloque[i] = static_cast<char>(i * 2654435761u >> 13);
        // 50 blocks of 1,048,576 bytes and the final one make 52,428,801. The stream closes as the
        // constructor ends, so the file is complete before a benchmark reads its size.
        for (int i = 0; i < 50; ++i)
            f.write(bloque.data(), static_cast<std::streamsize>(bloque.size()));
        f.put('x');
    }
    ~Entorno() { fs::remove_all(carpeta); }
};

Entorno& entorno()
{
    // Built on the first call, which each benchmark makes ahead of its timed loop, and destroyed
    // after main returns.
    static Entorno e;
    return e;
}

// Answers each message box with its default button, so that no box waits for a user and stalls the
// run.
class SinCajas : public kovel::MessageBoxHandler {
public:
    kovel::MsgAnswer show(const kovel::MessageRequest& r) override
    {
        return kovel::defaultAnswer(r.buttons, r.defaultButton);
    }
};

void BM_ComprobacionSilenciosa(benchmark::State& state)
{
    auto& e = entorno();
    if (!e.servidor->enMarcha()) {
        state.SkipWithError("no loopback server");
        return;
    }
    kovel::ini::write(e.ini, "GesAct", "Archivo", e.servidor->url("ACT.IAV"));
    for (auto _ : state) {
        // Both settings are put back before each search so that the iterations start alike; the
        // two INI writes count in the measured time.
        kovel::ini::write(e.ini, "Actualizacion", "Automatica", "S");
        kovel::ini::write(e.ini, "Actualizacion", "Periodo", "0");
        bool hay = false;
        std::string mensaje;
        // Asks as version 1.0.0 while the descriptor publishes 9.0.0, so a run that leaves hay
        // false has measured something else and is reported as an error.
        clsGesActualiz().ComprobarActualizaciones(false, "C", e.ini, 1, 0, 0, e.trabajo, hay, mensaje);
        if (!hay)
            state.SkipWithError("the newer version was not found");
    }
    state.counters["presupuesto_s"] = 0.3;
}
BENCHMARK(BM_ComprobacionSilenciosa)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly();

void BM_DigestoBase50MB(benchmark::State& state)
{
    auto& e = entorno();
    for (auto _ : state) {
        clsMD5 md5;
        benchmark::DoNotOptimize(md5.DigestFileToHexStr(e.instalador, 0));
    }
}
BENCHMARK(BM_DigestoBase50MB)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly();

void BM_DigestoVentana50MB(benchmark::State& state)
{
    auto& e = entorno();
    const std::int64_t tamano = static_cast<std::int64_t>(fs::file_size(e.instalador));
    clsMD5 md5;
    const std::string control = md5.DigestFileToHexStr(e.instalador, 0);
    // Only the descriptor is published here, not GRANDE.BIN itself: the step under test relies on
    // the local copy placed below.
    e.servidor->publicar("GRANDE.IAV", descriptorDe(9, 0, 0, e.servidor->url("GRANDE.BIN"), tamano, control));
    for (auto _ : state) {
        state.PauseTiming();
        ProcesoZevFtp p;
        p.strArchivoINI = e.ini;
        p.strCarpetaTrabajo = e.trabajo;
        p.strArchivoActualizaciones = e.servidor->url("GRANDE.IAV");
        p.lngAppMajor = 1;
        auto m = std::make_shared<clsGesMsgDll>();
        kovel::externo::CargarMensajesGESACTS(*m);
        p.objGesMsg = m;
        F_ZEV_FTP w(p);
        w.show();
        // The search has to come before the copy: copy_file creates no folders, and the set-up
        // above makes the work folder without Descargas. Overwriting lets the later repetitions
        // replace the copy left by the first.
        p.Siguiente();   // search: step 2
        // The saved installer is there, so the step checks it without a
        // download: the digest through the window is what is timed.
        fs::copy_file(e.instalador, e.trabajo + "/Descargas/GRANDE.BIN", fs::copy_options::overwrite_existing);
        state.ResumeTiming();
        p.Siguiente();
        state.PauseTiming();
        if (p.lngPaso() != 3)
            state.SkipWithError("the installer did not pass");
        // The timer must be running when the iteration ends, since the loop's end and the next
        // PauseTiming both stop it. The window and then the process object are therefore destroyed
        // on the clock.
        state.ResumeTiming();
    }
    state.counters["presupuesto_s"] = 4.0;
}
BENCHMARK(BM_DigestoVentana50MB)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly();

} // namespace

int main(int argc, char** argv)
{
    // A platform chosen by the user is kept, so the window can also be watched on a real screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kovel::installMessageBoxHandler(std::make_shared<SinCajas>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

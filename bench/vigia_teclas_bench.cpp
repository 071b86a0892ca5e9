// The system calls of 100 keys typed into a box while the work database
// lies on a disk served through FUSE (an exFAT image, as a removable disk
// is), with the watcher that opens the database again after its disk came
// back installed on the application, against the same keys without it (the
// program before the watcher looked at keys). Budget: equal (a ratio of 1;
// the process's idle threads add a little noise either way). The calls are
// counted by the system's tracer attached to this process for each run.
// Needs the superuser (the disk's mount) and strace; says so otherwise.
#include "database/interfaz_almac_dao36.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/taxpayers/reapertura_bd.h"
#include "platform/process.h"
#include "platform/testing/databases.h"
#include "platform/testing/eventually.h"
#include "platform/testing/removable_disk.h"
#include "platform/testing/scratch_folder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace t = kovel::testing;

// Whether every thread of this process is traced.
bool todosTrazados()
{
    for (const auto& hilo : fs::directory_iterator("/proc/self/task")) {
        std::ifstream f(hilo.path() / "status");
        bool trazado = false;
        for (std::string linea; std::getline(f, linea);)
            if (linea.rfind("TracerPid:", 0) == 0) trazado = std::stol(linea.substr(10)) != 0;
        if (!trazado) return false;
    }
    return true;
}

// The system calls `p_fnHacer` makes in this process (all its threads);
// -1 when the tracer could not count them.
long llamadas(const std::string& p_strInforme, const std::function<void()>& p_fnHacer)
{
    fs::remove(p_strInforme);
    const auto traza = kovel::process::start(
        {"strace", "-f", "-c", "-qq", "-o", p_strInforme, "-p", std::to_string(::getpid())});
    if (!traza || !t::eventually(todosTrazados, std::chrono::seconds(30))) return -1;
    p_fnHacer();
    ::kill(*traza, SIGINT);
    kovel::process::waitFor(*traza);
    std::ifstream f(p_strInforme);
    for (std::string linea; std::getline(f, linea);) {
        std::istringstream campos(linea);
        std::vector<std::string> c;
        for (std::string s; campos >> s;) c.push_back(s);
        if (!c.empty() && c.back() == "total" && c.size() >= 4) return std::stol(c[3]);
    }
    return -1;
}

void BM_TeclasConLaBaseEnUnDiscoFuse(benchmark::State& state)
{
    t::ScratchFolder carpeta;
    t::RemovableDisk disco(carpeta / "disco", t::DiskKind::ExFat);
    if (!disco.usable()) {
        state.SkipWithError(("the disk: " + disco.skipped()).c_str());
        return;
    }
    const std::string bd = disco.mountPoint() + "/DEDIVE09.MDB";
    fs::copy_file(t::builtDatabase("DEDIVE09VB.MDB"), bd);
    KOVEL_MAIN::objBDEscritura = std::make_shared<clsInterfazAlmacDAO36>();
    if (!KOVEL_MAIN::objBDEscritura->booConectar(bd, false, false)) {
        state.SkipWithError("the work database cannot be opened");
        return;
    }
    QLineEdit caja;
    caja.show();
    QApplication::processEvents();
    const auto teclear = [&] {
        for (int i = 0; i < 100; ++i) {
            QKeyEvent pulsada(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
            QApplication::sendEvent(&caja, &pulsada);
            QKeyEvent soltada(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
            QApplication::sendEvent(&caja, &soltada);
        }
    };
    const std::string informe = carpeta / "llamadas.txt";
    // The median of three runs each: first without the watcher, then with it.
    const auto mediana = [&] {
        std::vector<long> n;
        for (int i = 0; i < 3; ++i) n.push_back(llamadas(informe, teclear));
        std::sort(n.begin(), n.end());
        return n.front() < 0 ? -1 : n[1];
    };
    for (auto _ : state) {
        const long sin = mediana();
        reapertura_bd::Vigilar(*qApp);
        const long con = mediana();
        if (sin <= 0 || con < 0) {
            state.SkipWithError("strace could not count the calls");
            break;
        }
        state.counters["sin_vigia"] = static_cast<double>(sin);
        state.counters["con_vigia"] = static_cast<double>(con);
        state.counters["razon"] = static_cast<double>(con) / static_cast<double>(sin);
        std::printf("100 keys: %ld system calls with the watcher, %ld without: ratio %.2f (budget 1, equal)\n", con,
                    sin, static_cast<double>(con) / static_cast<double>(sin));
    }
    KOVEL_MAIN::objBDEscritura.reset();
}
BENCHMARK(BM_TeclasConLaBaseEnUnDiscoFuse)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The print module's progress window and messages.
// Budgets (medians, offscreen): one progress update with its repaint
// <= 0.5 ms; one message lookup <= 2 us. The Base_ lines are a bare label
// repaint and a bare keyed lookup, for the ratios.
#include "platform/collection.h"
#include "platform/database.h"
#include "print-support/gmi/gestor_mensajes.h"
#include "print-support/progreso/gestor_progreso.h"

#include <QApplication>
#include <QLabel>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

using namespace kovel;

// Times a progress update and a message lookup, each beside a cheaper counterpart that does only
// the widget or collection part of the work. Every benchmark prepares its own objects before its
// timed loop; the message database alone is kept between calls. The widgets need the application
// object that main creates before it runs the benchmarks.
void BM_Base_RepintarEtiqueta(benchmark::State& state)
{
    QLabel etiqueta;
    etiqueta.resize(300, 20);
    etiqueta.show();
    int i = 0;
    for (auto _ : state) {
        // The number changes on every pass, so the label has new text to draw. repaint() draws at
        // once, inside the timed loop; update() would only queue a paint event, and no event loop
        // runs here to deliver it.
        etiqueta.setText(QString::number(++i % 100) + "%");
        etiqueta.repaint();
    }
}

void BM_ActualizarProgreso(benchmark::State& state)
{
    gpro::clsGestorProgreso gestor;
    gestor.strIdioma("C");
    gestor.curProgreso(Currency());
    gestor.Mostrar();
    int i = 0;
    for (auto _ : state) {
        // 101 is prime, so steps of 7 visit every value from 0 to 100 before repeating (0, 7, ...
        // 98, 4, ...) and no two updates in a row carry the same figure.
        i = (i + 7) % 101;
        gestor.curProgreso(*Currency::fromDouble(i + 0.5));
    }
    state.counters["presupuesto_us"] = 500;
}

std::shared_ptr<db::Database> baseMensajes()
{
    // The process id in the name keeps two runs at the same time from sharing one file.
    auto ruta = std::filesystem::temp_directory_path() / ("kovel-bench-mensajes-" + std::to_string(::getpid()) + ".mdb");
    db::DbError err;
    auto base = db::Database::create(ruta.string(), err);
    std::string sql = "CREATE TABLE MI_MENSAJES (CODIGO TEXT, TIPO TEXT, DES_CAS TEXT, DES_EUS TEXT);";
    for (int i = 0; i < 900; ++i) {
        char codigo[8];
        std::snprintf(codigo, sizeof codigo, "%03d", i);
        // The type follows i % 3: 000 is GRV, 001 AVI, 002 MEN, 003 GRV again, 300 messages of
        // each.
        sql += std::string("INSERT INTO MI_MENSAJES VALUES ('") + codigo + "', '" + (i % 3 == 0 ? "GRV" : i % 3 == 1 ? "AVI" : "MEN") +
               "', 'Texto del mensaje " + codigo + "', 'Mezuaren testua " + codigo + "');";
    }
    base->execute(sql, err);
    return base;
}

void BM_Base_BusquedaClave(benchmark::State& state)
{
    auto col = Collection::create();
    for (int i = 0; i < 900; ++i)
        col->add(Value("Texto " + std::to_string(i)), "K_GRV_" + std::to_string(i));
    int i = 0;
    for (auto _ : state) {
        i = (i + 3) % 900;
        benchmark::DoNotOptimize(col->item("K_GRV_" + std::to_string(i)).toText());
    }
}

void BM_BuscarMensaje(benchmark::State& state)
{
    // The library may call this function several times, for calibration and for repetitions. The
    // static keeps the 900 inserts to one run, while the manager below loads the messages anew on
    // each call, outside the timing.
    static auto base = baseMensajes();
    gmi::clsGestorMensajes gestor;
    if (!gestor.booCargarMensajes(base, "MI_MENSAJES")) {
        state.SkipWithError("no se cargaron los mensajes");
        return;
    }
    int i = 0;
    char codigo[8];
    for (auto _ : state) {
        // Stepping by 3 from 0 stays on multiples of 3, the codes stored as GRV, which is the type
        // asked for below. The parity of i flips each time, so the two languages alternate.
        i = (i + 3) % 900;
        std::snprintf(codigo, sizeof codigo, "%03d", i);
        benchmark::DoNotOptimize(gestor.strMensaje(codigo, "grv", i % 2 ? "E" : "C"));
    }
    state.counters["presupuesto_us"] = 2;
}

} // namespace

BENCHMARK(BM_Base_RepintarEtiqueta)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ActualizarProgreso)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Base_BusquedaClave)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BuscarMensaje)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    // Set before QApplication, which picks its platform on construction. The final 0 leaves a
    // value already in the environment alone.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::printf("Budgets (medians): a progress update with repaint <= 500 us; a message lookup <= 2 us.\n");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

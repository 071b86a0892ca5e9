// Opening a group return (model 353) stored with 3,000, 30,000 and 75,000
// entities, by the road the program takes: the return loaded from the work
// database (clsDeclaracion::booBAS_MEM, whose entity rows become the keyed
// entity list), then its container shown until its entity list is full (the
// container's MEM_PAN reloads the stored return for its header); closing
// the container and dropping the return afterwards is timed apart
// ("cerrar_ms"). Beside it the load alone, without a window, and a
// collection of 75,000 items, keyed and not, emptied from its first item on.
// Budget: 75,000 entities in under 3 s on one core (taskset -c 0), and ten
// times the entities in at most twelve times the time (the "x3k" counter of
// the 30,000 and 75,000 rows gives the time over that of 3,000 entities).
#include "entorno_programa.h"

#include "main-program/model353/f_dec_353.h"
#include "main-program/model353/pantallas_353.h"
#include "platform/database.h"
#include "platform/memory.h"
#include "platform/testing/recording_message_boxes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeWidget>

#include <cstdio>
#include <memory>
#include <map>

namespace {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;

constexpr int kTamanos[] = {3000, 30000, 75000};

kovel::testing::RecordingMessageBoxes& cajas()
{
    static kovel::testing::RecordingMessageBoxes c;
    return c;
}

// The group return of 12345678Z for January 2010, stored once; its
// entities made again for each size (the dominant one and n - 1 others).
bench_programa::Abierta& guardada()
{
    static bench_programa::Abierta a = [] {
        KOVEL_MAIN::objBDEscritura->booEjecutarSQL("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'Kovel')",
                                                   true, true);
        auto r = bench_programa::nueva("353", 2010, "E");
        KOVEL_MAIN::objGestorObjetos->AsignarValor("DECLARANTE", "NUM_GRP", Value("G0001"),
                                                   r.datos->collection("DECLARANTE"));
        r.decl->CalcularSecuencia(r.datos);
        bool copia = false;
        if (!r.decl->booMEM_BAS(r.datos, true, "C", copia)) std::fprintf(stderr, "the group return was not stored\n");
        return r;
    }();
    return a;
}

bool llenar(int n)
{
    static int lleno = 0;
    if (lleno == n) return true;
    const auto& a = guardada();
    const std::string secuencia =
        std::to_string(a.datos->collection("DECLARACION")->item("SECUENCIA").toLong().value_or(0));
    kovel::db::DbError e;
    if (!KOVEL_MAIN::objBDEscritura->Dtb->execute(
            "DELETE FROM DEC_353_ENTIDADES WHERE DOMINANTE IS NOT 'X';"
            "INSERT INTO DEC_353_ENTIDADES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, NIF, DOMINANTE, "
            "PARTICIP, RDO_322, SIGNO_RDO322, NUM_LIQ) "
            "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < " + std::to_string(n - 1) + ") "
            "SELECT '12345678Z', '353', '2010', 'E', " + secuencia + ", printf('E%08d', i), '', '60', "
            "printf('%d', 100 * i), '', printf('W%08d', i) FROM k;",
            e)) {
        std::fprintf(stderr, "set-up failed: %s\n", e.description.c_str());
        return false;
    }
    lleno = n;
    return true;
}

// The stored return loaded as the returns list loads it: from a key
// instance of DECLARACION and the taxpayer's DECLARANTE.
CollectionPtr cargar(bool& bien)
{
    const auto& a = guardada();
    auto clave = Collection::create();
    KOVEL_MAIN::objGestorObjetos->booCrearObjeto("DECLARACION", clave);
    for (const char* p : {"MODELO", "EJERCICIO", "PERIODO", "SECUENCIA"})
        clave->item(p) = a.datos->collection("DECLARACION")->item(p);
    auto datos = Collection::create();
    clsDeclaracion decl;
    bien = decl.booBAS_MEM(datos, a.datos->collection("DECLARANTE"), clave);
    return datos;
}

std::map<std::string, double>& base3k()
{
    static std::map<std::string, double> m;
    return m;
}

// What an opening leaves open: the container and the return's data, closed
// and dropped after the time is taken (their end is timed apart, as
// "cerrar_ms").
std::unique_ptr<F_DEC_353> g_ventana;
CollectionPtr g_datos;

// One opening per iteration; `abrir` answers the entities it ended with.
void medir(benchmark::State& state, const char* nombre, const std::function<int()>& abrir)
{
    const int n = static_cast<int>(state.range(0));
    if (!bench_programa::preparar([] { model353::RegistrarPantallas(); }) || !llenar(n)) {
        state.SkipWithError("set-up failed");
        return;
    }
    KOVEL_MAIN::boo2Semestre2010 = false;
    cajas().clear();
    int filas = 0;
    QElapsedTimer reloj;
    double ms = 0, cierre = 0;
    for (auto _ : state) {
        reloj.start();
        filas = abrir();
        ms = static_cast<double>(reloj.nsecsElapsed()) / 1e6;
        state.PauseTiming();
        reloj.start();
        if (g_ventana) g_ventana->close();
        g_ventana.reset();
        g_datos.reset();
        cierre = static_cast<double>(reloj.nsecsElapsed()) / 1e6;
        state.ResumeTiming();
    }
    state.counters["cerrar_ms"] = cierre;
    if (filas != n) state.SkipWithError(("ended with " + std::to_string(filas) + " entities").c_str());
    if (!cajas().boxes().empty()) {
        std::fprintf(stderr, "box: %s | %s\n", cajas().boxes().front().title.c_str(),
                     cajas().boxes().front().text.c_str());
        state.SkipWithError("a box was shown");
    }
    if (n == kTamanos[0]) base3k()[nombre] = ms;
    else if (base3k().count(nombre)) state.counters["x3k"] = ms / base3k()[nombre];
}

void BM_Abrir(benchmark::State& state)
{
    medir(state, "abrir", [] {
        bool bien = false;
        g_datos = cargar(bien);
        if (!bien) return 0;
        g_ventana = std::make_unique<F_DEC_353>();
        g_ventana->colDatos(g_datos);
        g_ventana->show();
        QApplication::processEvents();
        return g_ventana->lvEntidades()->topLevelItemCount();
    });
}

void BM_Cargar(benchmark::State& state)
{
    medir(state, "cargar", [] {
        bool bien = false;
        g_datos = cargar(bien);
        return bien ? g_datos->collection("LISTA_ENTIDADES")->count() : 0;
    });
}

// 75,000 items, each a small collection as the entities are, emptied with
// remove(1) until none is left (the filling is not timed).
void BM_Vaciar(benchmark::State& state, bool p_booClaves)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto c = Collection::create();
        for (int i = 0; i < n; ++i) {
            auto e = Collection::create();
            e->add(Value(i), "NIF");
            c->add(e, p_booClaves ? "ENTIDAD_E" + std::to_string(10000000 + i) : std::string());
        }
        state.ResumeTiming();
        while (!c->empty()) c->remove(1);
        benchmark::DoNotOptimize(c->count());
    }
}

} // namespace

int main(int argc, char** argv)
{
    kovel::memory::keepFreedMemory();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    cajas();
    const std::pair<const char*, void (*)(benchmark::State&)> medidas[] = {{"abrir_353", BM_Abrir},
                                                                          {"cargar_353", BM_Cargar}};
    for (const int n : kTamanos)
        for (const auto& [nombre, funcion] : medidas)
            benchmark::RegisterBenchmark(nombre, funcion)
                ->Arg(n)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1)
                ->UseRealTime();
    benchmark::RegisterBenchmark("vaciar_con_claves", [](benchmark::State& s) { BM_Vaciar(s, true); })
        ->Arg(75000)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("vaciar_sin_claves", [](benchmark::State& s) { BM_Vaciar(s, false); })
        ->Arg(75000)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    std::printf("Budget: 75,000 entities opened in under 3 s on one core; ten times the entities in at most"
                " twelve times the time (x3k: the time over that of 3,000 entities).\n");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

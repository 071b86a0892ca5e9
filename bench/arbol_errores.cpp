// The error tree of a filing run at speed.
//
// BM_ArbolPodadoYCargado: 1,000 groups of five errors each, with 200 empty
// groups among them, pruned (EliminarNodosVacios, with its bar window) and
// loaded into the error tree window offscreen (nodes, pictures, error
// lines, the bar window). Budget: a median of 500 ms at most.
//
// BM_ListadoErrores: the listing of 5,000 nodes laid out (indentation,
// cuts of the long lines, continuation lines). Budget: a median of 50 ms at
// most.
#include "common/widgets/cls_ges_msg.h"
#include "filing/arbol_errores.h"
#include "filing/listado_errores.h"
#include "filing/windows/f_arbol_errores.h"
#include "filing/windows/ventanas.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/value.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Reloj = std::chrono::steady_clock;
using kovel::Collection;
using kovel::Value;

// Sorts its own copy, leaving the caller's times in order of arrival. Nine values give the fifth;
// an even count gives the upper of the two middle ones, so 1, 2, 3, 4 gives 3. An empty list gives
// 0, which main counts as within budget when a filter leaves a benchmark out.
double mediana(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Times in milliseconds, one per iteration, kept outside the library because main judges the
// budgets on their median after the run.
std::vector<double> g_arbol, g_listado;

// Each message gets its own key as its text, under both C and E, so the windows find their
// captions without a message database.
void llenarMensajes(clsGesMSG& m)
{
    m.colMensajes = Collection::create();
    for (const char* c : {"M_LISTA_ERRORES", "M_SALIR", "M_CARGA_ERRORES", "M_CANCELAR", "M_ESPERE",
                          "M_GENERANDO_INFORME"}) {
        auto t = Collection::create();
        t->add(Value(std::string(c)), "C");
        t->add(Value(std::string(c)), "E");
        m.colMensajes->add(t, c);
    }
}

void llenarArbol(gpre::clsArbolErrores& arbol)
{
    arbol.Inicializar();
    // Well above the 5,000 errors added below, so the limit plays no part in the measurement.
    arbol.lngNumeroMaximoErrores(100000);
    // Every sixth group stays empty: of 1,200, G6, G12 and so on make 200 to prune, and 1,000 keep
    // five errors each. The group is added before the skip, or there would be nothing to prune.
    for (int g = 1; g <= 1200; ++g) {
        const std::string clave = "G" + std::to_string(g);
        arbol.AgregarGrupo("Declaración " + std::to_string(g), clave, "", true, "INFORMATIVO");
        if (g % 6 == 0)
            continue;   // no findings: pruned
        for (int e = 1; e <= 5; ++e)
            arbol.booAgregarError(clave, "Importe negativo en la casilla", "Casilla " + std::to_string(e), "-5,00");
    }
}

void BM_ArbolPodadoYCargado(benchmark::State& state)
{
    kovel::testing::RecordingMessageBoxes cajas;
    clsGesMSG mensajes;
    llenarMensajes(mensajes);
    for (auto _ : state) {
        // The reported time is the one set by hand below; the pause keeps the filling out of the
        // CPU time as well.
        state.PauseTiming();
        gpre::clsArbolErrores arbol;
        llenarArbol(arbol);
        state.ResumeTiming();
        const auto inicio = Reloj::now();
        arbol.EliminarNodosVacios(mensajes);
        gpre::F_ARBOL_ERRORES ventana;
        // The window holds a plain pointer, so the messages are declared outside the loop and
        // outlive each window.
        ventana.objGestorMensajes = &mensajes;
        ventana.colErrores = arbol.colErrores();
        ventana.Cargar();
        // Read before the window and the tree are destroyed, so their teardown stays out of the
        // figure.
        const double ms = std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count();
        g_arbol.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
        // 1,000 groups plus 5,000 errors make 6,000 nodes; with the empty groups still there it
        // would be 6,200.
        if (ventana.NodosListado().size() != 6000u)
            state.SkipWithError("the tree did not hold 1,000 groups of five errors");
    }
}
BENCHMARK(BM_ArbolPodadoYCargado)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

void BM_ListadoErrores(benchmark::State& state)
{
    std::vector<gpre::NodoListado> nodos;
    // Indexes 0, 6, 12 and so on give 834 headings at level 0; the other 4,166 are long lines
    // alternating between levels 2 (odd i) and 1 (even i), so that different indentations and cuts
    // are exercised.
    for (int i = 0; i < 5000; ++i) {
        if (i % 6 == 0)
            nodos.push_back({0, "Declaración 303 del ejercicio 2010, periodo 1T, del declarante B12345678"});
        else
            nodos.push_back({1 + i % 2, "Casilla " + std::to_string(i) +
                                           ": El importe de la casilla no coincide con la suma de las bases "
                                           "imponibles declaradas en los apartados de IVA devengado y de IVA "
                                           "deducible del periodo '-5,00'"});
    }
    for (auto _ : state) {
        const auto inicio = Reloj::now();
        auto lineas = gpre::LineasListadoErrores(nodos);
        // Keeps the compiler from dropping a result nobody reads.
        benchmark::DoNotOptimize(lineas);
        const double ms = std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count();
        g_listado.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
}
BENCHMARK(BM_ListadoErrores)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(21);

} // namespace

int main(int argc, char** argv)
{
    // Has to be set before QApplication is built, which is when Qt picks its platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    gpre::InstalarVentanas();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double arbol = mediana(g_arbol), listado = mediana(g_listado);
    std::printf("1,000 groups of five errors pruned and loaded into the window: median %.2f ms (budget 500 ms)\n",
                arbol);
    std::printf("listing of 5,000 nodes laid out: median %.2f ms (budget 50 ms)\n", listado);
    // The exit code carries the verdict: 500 ms and 50 ms exactly still pass, and one median above
    // its limit is enough to return 1.
    return arbol <= 500 && listado <= 50 ? 0 : 1;
}

// The group return's windows (model 353) with the program's managers loaded
// from the generated read database as the start-up loads them, on a new 353
// of January 2010 whose group holds 50 entities:
//  - the group window F_DEC_353 opened: set-up, the whole return
//    recalculated and checked, the list of 50 entities filled; <= 50 ms;
//  - the import window F353_IMPORTAR opened on 50 members' 322 returns
//    stored in the work database (the member query and the list);
//    <= 50 ms;
//  - the entity screen of one of the entities, and each result screen
//    (F353_RESUL, F353_RESULTADO); <= 50 ms each.
// The baseline creates, shows and closes a bare window of the same size.
#include "entorno_programa.h"

#include "common/widgets/controls.h"
#include "main-program/model353/f_dec_353.h"
#include "main-program/model353/pantallas_353.h"

#include <QApplication>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kEntidades = 50;

using bench_programa::nifEntidad353;

bool preparar353()
{
    return bench_programa::preparar([] {
        model353::RegistrarPantallas();
        // The members of group G0001 with a 322 of January 2010 each.
        auto& bd = *KOVEL_MAIN::objBDEscritura;
        for (int i = 0; i < kEntidades; ++i) {
            const std::string nif = nifEntidad353(i);
            bd.booEjecutarSQL("INSERT INTO PERSONAS (NIF, NOMBRE, PROVINCIA, NUM_GRP) VALUES ('" + nif +
                                  "', 'Miembro', 'Norvela', 'G0001')",
                              true, false);
            const std::string clave = "'" + nif + "', '322', '2010', 'E', 1";
            bd.booEjecutarSQL("INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES (" +
                                  clave + ")",
                              true, false);
            bd.booEjecutarSQL("INSERT INTO DEC_322 (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, RDO_AUTOLIQ) "
                              "VALUES (" + clave + ", '" + std::to_string(100 * i) + "')",
                              true, false);
        }
    });
}

// A new 353 of the period whose group holds 50 entities.
bench_programa::Abierta grupo353(const char* periodo) { return bench_programa::grupo353(periodo, kEntidades); }

void BM_Base_VentanaVacia(benchmark::State& state) { bench_programa::ventanaVacia(state); }

void BM_AbrirVentanaGrupo(benchmark::State& state)
{
    if (!preparar353()) state.SkipWithError("the managers did not load");
    KOVEL_MAIN::boo2Semestre2010 = false;
    const auto a = grupo353("E");
    for (auto _ : state) {
        F_DEC_353 ventana;
        ventana.colDatos(a.datos);
        ventana.show();
        QCoreApplication::processEvents();
        if (ventana.lvEntidades()->topLevelItemCount() != kEntidades) state.SkipWithError("the list is not full");
        ventana.close();
    }
    state.counters["presupuesto_ms"] = 50;
}

void BM_AbrirImportacion(benchmark::State& state)
{
    if (!preparar353()) state.SkipWithError("the managers did not load");
    const auto a = grupo353("E");
    for (auto _ : state) {
        F353_IMPORTAR ventana;
        ventana.colDatos = a.datos;
        ventana.show();
        QCoreApplication::processEvents();
        auto* lista = qobject_cast<QTreeWidget*>(kovel::controls::find(&ventana, "lvLista"));
        if (!lista || lista->topLevelItemCount() != kEntidades) state.SkipWithError("the members are not listed");
        ventana.close();
    }
    state.counters["presupuesto_ms"] = 50;
}

void BM_AbrirEntidad(benchmark::State& state)
{
    if (!preparar353()) state.SkipWithError("the managers did not load");
    const auto a = grupo353("E");
    F_DEC_353 grupo;
    grupo.colDatos(a.datos);
    grupo.show();
    QCoreApplication::processEvents();
    const auto entidad = grupo.colEntidadPorKey("ENTIDAD_" + nifEntidad353(25));
    for (auto _ : state) {
        F353_ENTIDAD pantalla(&grupo, entidad, "C");
        pantalla.show();
        QCoreApplication::processEvents();
        pantalla.hide();
    }
    grupo.close();
    state.counters["presupuesto_ms"] = 50;
}

void BM_AbrirResultado(benchmark::State& state)
{
    if (!preparar353()) state.SkipWithError("the managers did not load");
    const bool nuevo = state.range(0) == 1;
    KOVEL_MAIN::boo2Semestre2010 = nuevo;
    bench_programa::abrirPantalla(state, nuevo ? "F353_RESULTADO" : "F353_RESUL", grupo353(nuevo ? "U" : "E"));
    state.counters["presupuesto_ms"] = 50;
}

} // namespace

BENCHMARK(BM_Base_VentanaVacia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirVentanaGrupo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirImportacion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirEntidad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirResultado)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::printf("Budgets: the group window and the import window opened on 50 entities <= 50 ms each; the"
                " entity screen and each result screen opened <= 50 ms.\n");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The model 303 screens with the program's managers loaded from the
// generated read database as the start-up loads them, on a new 303 return:
//  - opening a screen: created through the register of model screens,
//    prepared by the screen manager (bindings, captions, formats), shown and
//    closed; budget 100 ms each;
//  - the leave of a changed box: the screen's values into the return, the
//    screen's recalculation and the display of the result; budget 5 ms.
// The baseline creates, shows and closes a bare window of the same size.
#include "entorno_programa.h"

#include "database/interfaz_almac_dao36.h"
#include "errors/gestor_errores.h"
#include "main-program/controls/ctl_text_box.h"
#include "main-program/declarations/declaracion.h"
#include "main-program/declarations/window/pantalla_modelo.h"
#include "main-program/declarations/window/registro_pantallas.h"
#include "main-program/model303/pantallas_303.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/motor.h"
#include "main-program/startup/pantallas.h"
#include "messages/gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "platform/message_box.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"
#include "screens/cls_gestor_pantallas.h"
#include "sql/gestor_conex_sql.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;

bool preparar() { return bench_programa::preparar([] { model303::RegistrarPantallas(); }); }

struct Pantalla {
    const char* formulario;
    bool flag;
    const char* objeto;
    const char* propiedad;   // the box typed for the recalculation
};
const Pantalla kPantallas[] = {
    {"F_DEVEN", false, "DECLARACION", "RG_BI16"},          {"F303_DEVEN", true, "DECLARACION", "RG_BI18"},
    {"F_DEDU", true, "DECLARACION", "ID_OI"},              {"F303_OTROS_DATOS", false, "DECLARACION", "POR_NRV"},
    {"F303_RESUL", false, "DEC_303", "RECARGO"},           {"F303_RESULTADO", true, "DEC_303", "AC_ING_ANT"},
    {"F303_INFA", false, "DEC_303", "IA_BC_BI16"},         {"F303_INF_ADIC", true, "DEC_303", "IA_BC_BI18"},
};

void BM_Base_VentanaVacia(benchmark::State& state) { bench_programa::ventanaVacia(state); }

void BM_AbrirPantalla(benchmark::State& state)
{
    const Pantalla& p = kPantallas[state.range(0)];
    if (!preparar()) state.SkipWithError("the managers did not load");
    KOVEL_MAIN::boo2Semestre2010 = p.flag;
    bench_programa::abrirPantalla(state, p.formulario, bench_programa::nueva("303", 2010, p.flag ? "4" : "2"));
}

void BM_RecalcularAlSalirDeCasilla(benchmark::State& state)
{
    const Pantalla& p = kPantallas[state.range(0)];
    if (!preparar()) state.SkipWithError("the managers did not load");
    KOVEL_MAIN::boo2Semestre2010 = p.flag;
    bench_programa::salirDeCasilla(state, p.formulario, p.objeto, p.propiedad, bench_programa::nueva("303", 2010, p.flag ? "4" : "2"));
}

} // namespace

BENCHMARK(BM_Base_VentanaVacia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirPantalla)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalcularAlSalirDeCasilla)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::printf("Budgets: a model 303 screen opened <= 100 ms; the leave of a changed box (values taken, screen"
                " recalculated, result shown) <= 5 ms.\n");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The screens of a model 390 return with the program's managers loaded from
// the generated read database as the start-up loads them, on a new 390
// return of 2009:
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
#include "main-program/model390/pantallas_390.h"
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

bool preparar()
{
    return bench_programa::preparar([] {
        model303::RegistrarPantallas();
        model390::RegistrarPantallas();
    });
}

struct Pantalla {
    const char* formulario;
    const char* objeto;
    const char* propiedad;   // the box typed for the recalculation
};
const Pantalla kPantallas[] = {
    {"F_DEVEN", "DEC_390", "RG_BI16"},         {"F_DEDU", "DEC_390", "ID_OI"},
    {"F390_OTROS_DATOS", "DEC_390", "POR_NORV"}, {"F390_RESUL", "DEC_390", "AC_ING_ANT"},
    {"F390_OPER_ESP", "DEC_390", "OE_AR_EX"},  {"F_LIBFAC", "FACTURAS", "EMI_FIN_01"},
    {"F390_INFA", "DEC_390", "IA_BC_BI16"},
};

void BM_Base_VentanaVacia(benchmark::State& state) { bench_programa::ventanaVacia(state); }

void BM_AbrirPantalla(benchmark::State& state)
{
    const Pantalla& p = kPantallas[state.range(0)];
    if (!preparar()) state.SkipWithError("the managers did not load");
    KOVEL_MAIN::boo2Semestre2010 = false;
    bench_programa::abrirPantalla(state, p.formulario, bench_programa::nueva("390", 2009, "0"));
}

void BM_RecalcularAlSalirDeCasilla(benchmark::State& state)
{
    const Pantalla& p = kPantallas[state.range(0)];
    if (!preparar()) state.SkipWithError("the managers did not load");
    KOVEL_MAIN::boo2Semestre2010 = false;
    bench_programa::salirDeCasilla(state, p.formulario, p.objeto, p.propiedad, bench_programa::nueva("390", 2009, "0"));
}

} // namespace

BENCHMARK(BM_Base_VentanaVacia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirPantalla)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalcularAlSalirDeCasilla)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::printf("Budgets: a model 390 screen opened <= 100 ms; the leave of a changed box (values taken, screen"
                " recalculated, result shown) <= 5 ms.\n");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The screens of a group member's return (model 322) with the program's
// managers loaded from the generated read database as the start-up loads
// them, on a new 322 of December 2010 of a member under the group's special
// regime (and the pages a member's 390 and a 303 borrow from them):
//  - opening a screen: created through the register of model screens,
//    prepared by the screen manager (bindings, captions, formats), shown and
//    closed; budget 50 ms each;
//  - the leave of a changed box: the screen's values into the return, the
//    screen's recalculation and the display of the result; budget 5 ms.
// The baseline creates, shows and closes a bare window of the same size.
#include "entorno_programa.h"

#include "main-program/declarations/window/pantalla_modelo.h"
#include "main-program/model303/pantallas_303.h"
#include "main-program/model322/pantallas_322.h"
#include "main-program/startup/kovel_main.h"
#include "objects/gestor_objetos.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

bool preparar()
{
    return bench_programa::preparar([] {
        model303::RegistrarPantallas();
        model322::RegistrarPantallas();
    });
}

struct Pantalla {
    const char* formulario;
    const char* modelo;
    bool flag;
    const char* objeto;
    const char* propiedad;   // the box typed for the recalculation
};
const Pantalla kPantallas[] = {
    {"F322_DEVEN", "322", false, "DEC_322", "OI_BI16"},
    {"F322_DEVENGADO", "322", true, "DECLARACION", "RG_BI18"},
    {"F322_DEDU", "322", true, "DEC_322", "ID_OGRP"},
    {"F322_OTROS_DATOS", "322", true, "DECLARACION", "POR_NRV"},
    {"F322_RESUL", "322", true, "DEC_322", "RES_REG_AN"},
    {"F322_INFA", "322", false, "DEC_322", "IA_BC_BI16"},
    {"F322_INF_ADIC", "322", true, "DEC_322", "IA_BC_BI18"},
    {"F322_OPERESP", "322", true, "DEC_322", "EXPOR"},
    {"F322_DEVEN", "390", false, "DEC_390", "RG_BI16"},
    {"F322_OPERESP", "303", true, "DEC_303", "SERV_INTRA"},
};

bench_programa::Abierta nueva(const Pantalla& p)
{
    auto a = bench_programa::nueva(p.modelo, p.modelo == std::string("390") ? 2009 : 2010,
                                   p.modelo == std::string("390") ? "0" : "D");
    auto dte = a.datos->collection("DECLARANTE");
    for (const auto& [propiedad, valor] :
         {std::pair<const char*, const char*>{"NUM_GRP", "G0001"}, {"MR_DEPENDIENTE", "S"}, {"REG_ESPECIAL", "S"}})
        KOVEL_MAIN::objGestorObjetos->AsignarValor("DECLARANTE", propiedad, kovel::Value(valor), dte);
    return a;
}

void BM_Base_VentanaVacia(benchmark::State& state) { bench_programa::ventanaVacia(state); }

void BM_AbrirPantalla(benchmark::State& state)
{
    const Pantalla& p = kPantallas[state.range(0)];
    if (!preparar()) state.SkipWithError("the managers did not load");
    KOVEL_MAIN::boo2Semestre2010 = p.flag;
    bench_programa::abrirPantalla(state, p.formulario, nueva(p));
    state.SetLabel(std::string(p.formulario) + " " + p.modelo);
    state.counters["presupuesto_ms"] = 50;
}

void BM_RecalcularAlSalirDeCasilla(benchmark::State& state)
{
    const Pantalla& p = kPantallas[state.range(0)];
    if (!preparar()) state.SkipWithError("the managers did not load");
    KOVEL_MAIN::boo2Semestre2010 = p.flag;
    bench_programa::salirDeCasilla(state, p.formulario, p.objeto, p.propiedad, nueva(p));
    state.SetLabel(std::string(p.formulario) + " " + p.modelo);
}

} // namespace

BENCHMARK(BM_Base_VentanaVacia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirPantalla)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalcularAlSalirDeCasilla)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::printf("Budgets: a model 322 screen opened <= 50 ms; the leave of a changed box (values taken, screen"
                " recalculated, result shown) <= 5 ms.\n");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

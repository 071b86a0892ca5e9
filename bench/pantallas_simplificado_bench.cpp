// The screens and windows of the simplified-regime returns with the
// program's managers loaded from the generated read database as the
// start-up loads them, on new returns (310 of 2010 quarter 2, or quarter 3
// for the screens of the second half, 391 of 2009) whose first heading is
// 45300 with extension 1:
//  - opening a screen: created through the register of model screens,
//    prepared by the screen manager, shown and closed; budget 50 ms each;
//  - opening a module window on the first heading; budget 50 ms;
//  - opening the container window (whole-return recalculation and check
//    included); budget 150 ms;
//  - the leave of a changed box: the screen's values into the return, the
//    screen's recalculation and the later screens' ones, and the display of
//    the result; budget 5 ms.
// The baseline creates, shows and closes a bare window of the same size.
#include "entorno_programa.h"

#include "main-program/controls/ctl_text_box.h"
#include "main-program/declarations/declaracion.h"
#include "main-program/declarations/window/pantalla_modelo.h"
#include "main-program/declarations/window/registro_pantallas.h"
#include "main-program/simplified/f_dec_simp.h"
#include "main-program/simplified/pantallas_simplificado.h"
#include "main-program/startup/kovel_main.h"
#include "objects/gestor_objetos.h"
#include "platform/testing/databases.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using kovel::Value;

bool preparar()
{
    static const bool bien = bench_programa::preparar([] { simplificado::RegistrarPantallas(); }) && [] {
        // The program copies the module tables into the work database at start.
        auto& bd = *KOVEL_MAIN::objBDEscritura->Dtb;
        kovel::testing::run(bd, "ATTACH DATABASE '" + kovel::testing::builtDatabase("KOVELR09.MDB") + "' AS L");
        kovel::testing::run(bd, "INSERT INTO EPIG_310 SELECT * FROM L.EPIG_310");
        kovel::testing::run(bd, "INSERT INTO EPIG_391 SELECT * FROM L.EPIG_391");
        kovel::testing::run(bd, "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'Kovel')");
        kovel::testing::run(bd, "DETACH DATABASE L");
        return true;
    }();
    return bien;
}

bench_programa::Abierta conEpigrafe(const std::string& modelo, bool segundoSemestre = false)
{
    auto a = modelo == "310" ? bench_programa::nueva("310", 2010, segundoSemestre ? "3" : "2")
                             : bench_programa::nueva("391", 2009, "0");
    auto& o = *KOVEL_MAIN::objGestorObjetos;
    auto m = a.datos->collection("DEC_" + modelo);
    o.AsignarValor("DEC_" + modelo, "EPIGRAFE_1", Value(std::string("1453001")), m);
    o.AsignarValor("DEC_" + modelo, "EPI_COD_1", Value(std::string("45300")), m);
    o.AsignarValor("DEC_" + modelo, "EPIG_EXT_1", Value(std::string("1")), m);
    o.AsignarValor("DEC_" + modelo, "EPI_SEC_1", Value(std::string("1")), m);
    return a;
}

struct Pantalla {
    const char* formulario;
    const char* modelo;
    const char* propiedad;   // the box typed for the recalculation
    bool segundoSemestre = false;
};
const Pantalla kPantallas[] = {
    {"F310_ACT_RS", "310", "MODULO_1_1"},      {"F391_ACT_RS", "391", "MODULO_1_1"},
    {"F310_ACT_AG", "310", "INGR_TRIM_1"},     {"F391_ACT_AG", "391", "VOL_INGR_ACT_1"},
    {"F391_RES_RS", "391", "ADQ_INTRAC_BIENES"},
    {"F391_ACT_RG", "391", "BASE_IVA_DEVENGADO"}, {"F310_ACT_RG", "310", "BASE_IMP"},
    {"F310_ACT_RGENERAL", "310", "BASE_IMP_02", true},
    {"F310_OTROS_DATOS", "310", "IVA_DEDUCIBLE"}, {"F310_OTROS_DATOS_NUEVOS", "310", "IVA_DEDUCIBLE", true},
    {"F391_OTROS_DATOS", "391", "CUOTA_COMP_EJ_AN_ANT"}, {"F391_RESUL", "391", "AC_ING_ANT"},
    {"F310_RESUL", "310", "AC_ING_ANT"},        {"F310_RESULTADO", "310", "AC_ING_ANT", true},
};
constexpr int kUltimaPantalla = static_cast<int>(sizeof(kPantallas) / sizeof(kPantallas[0])) - 1;

void BM_Base_VentanaVacia(benchmark::State& state) { bench_programa::ventanaVacia(state); }

void BM_AbrirPantalla(benchmark::State& state)
{
    const Pantalla& p = kPantallas[state.range(0)];
    if (!preparar()) state.SkipWithError("the managers did not load");
    KOVEL_MAIN::boo2Semestre2010 = p.segundoSemestre;
    bench_programa::abrirPantalla(state, p.formulario, conEpigrafe(p.modelo, p.segundoSemestre));
    state.counters["presupuesto_ms"] = 50;
}

void BM_RecalcularAlSalirDeCasilla(benchmark::State& state)
{
    const Pantalla& p = kPantallas[state.range(0)];
    if (!preparar()) state.SkipWithError("the managers did not load");
    KOVEL_MAIN::boo2Semestre2010 = p.segundoSemestre;
    bench_programa::salirDeCasilla(state, p.formulario, (std::string("DEC_") + p.modelo).c_str(), p.propiedad,
                                   conEpigrafe(p.modelo, p.segundoSemestre));
}

void BM_AbrirVentanaModulos(benchmark::State& state)
{
    const char* modelo = state.range(0) == 0 ? "310" : "391";
    if (!preparar()) state.SkipWithError("the managers did not load");
    auto a = conEpigrafe(modelo);
    state.SetLabel(std::string("F_MOD_") + modelo);
    for (auto _ : state) {
        FrmModulos v(modelo);
        v.colDatos = a.datos;
        v.intEpigrafe = 1;
        v.show();
        QCoreApplication::processEvents();
        v.close();
    }
    state.counters["presupuesto_ms"] = 50;
}

void BM_AbrirContenedor(benchmark::State& state)
{
    const char* modelo = state.range(0) == 0 ? "310" : "391";
    if (!preparar()) state.SkipWithError("the managers did not load");
    auto a = conEpigrafe(modelo);
    state.SetLabel(std::string("F_DEC_SIMP ") + modelo);
    for (auto _ : state) {
        F_DEC_SIMP w;
        w.colDatos(a.datos);
        w.show();
        QCoreApplication::processEvents();
        w.close();
    }
    state.counters["presupuesto_ms"] = 150;
}

} // namespace

BENCHMARK(BM_Base_VentanaVacia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirPantalla)->DenseRange(0, kUltimaPantalla)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirVentanaModulos)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirContenedor)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalcularAlSalirDeCasilla)->DenseRange(0, kUltimaPantalla)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::printf("Budgets: a simplified-regime screen or module window opened <= 50 ms; the container window"
                " <= 150 ms; the leave of a changed box (values taken, screens recalculated, result shown)"
                " <= 5 ms.\n");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

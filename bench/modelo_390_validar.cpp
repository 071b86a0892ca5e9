// Cost of what the print module asks of a model-390 class for every annual
// summary it prints: booValidar (the common checks and the model's rules,
// invoice books and territory shares included) and both value maps, on a
// full return that passes every check. The managers are loaded from the
// generated read database as the run loads them. The baseline walks the
// same return's values once through the object store.
// Budget: 1 ms (median) for booValidar and both maps.
#include "build_paths.h"
#include "print-module/core/cls_declaracion_modelo.h"
#include "print-module/core/principal.h"
#include "print-module/modelos/registro_modelos.h"

#include "objects/gestor_objetos.h"
#include "periods/control_periodo.h"
#include "platform/database.h"
#include "print-support/gmi/gestor_errores.h"
#include "print-support/gmi/gestor_mensajes.h"
#include "print-support/gmi/gestor_parametros.h"
#include "vat/headings/control_epigrafes.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::Value;

// One set of loaded managers, the 390 class that works on them and the builder of its input. The
// class is handed these same instances in Inicializar, so both sides share them. declaracion needs
// a finished constructor, as it calls clase and objetos.
struct Entorno {
    std::shared_ptr<gmi::ClsGestorErrores> errores = std::make_shared<gmi::ClsGestorErrores>();
    std::shared_ptr<gmi::clsGestorMensajes> mensajes = std::make_shared<gmi::clsGestorMensajes>();
    std::shared_ptr<gmi::clsGestorParametros> parametros = std::make_shared<gmi::clsGestorParametros>();
    std::shared_ptr<clsgestorObjetos> objetos = std::make_shared<clsgestorObjetos>();
    std::shared_ptr<tormik::clsDeclaracionModelo> clase;

    Entorno()
    {
        const std::string ruta = std::string(KOVEL_BUILD_DATA_DIR) + "/KOVELR09.MDB";
        kovel::db::DbError error;
        auto base = kovel::db::Database::open(ruta, false, true, error);
        // Evaluated left to right: without a base neither manager is asked to load. A failure ends
        // the process, so half-loaded managers are not timed.
        if (!base || !objetos->booCargarGestorObjetos(base, "MI_OBJETOS") ||
            !mensajes->booCargarMensajes(base, "MI_MENSAJES")) {
            std::fprintf(stderr, "%s cannot be read\n", ruta.c_str());
            std::exit(1);
        }
        errores->lngNumMaximoErrores = 0;
        errores->lngNumMaximoAvisos = 0;
        // Principal's members are static, so these settings hold for the whole process; they are
        // in place before the class is created. The controls are loaded for 2010 although the
        // return below is of 2009.
        tormik::Principal::strIdioma = "C";
        tormik::Principal::objControlEpigrafes = std::make_shared<clsControlEpigrafes>();
        tormik::Principal::objControlEpigrafes->booCargar(base, 2010);
        tormik::Principal::objControlPeriodo = std::make_shared<kovel::periods::clsControlPeriodo>();
        tormik::Principal::objControlPeriodo->Inicializar(2010, true, base, "N", true);
        parametros->strParametro("F_INTERNET", "/tmp/ZEVNET.390");
        tormik::RegistrarModelos();
        clase = tormik::CrearDeclaracion("390");
        clase->Inicializar(errores, mensajes, parametros, objetos);
        clase->lngNumeroDeclaracionProceso(1);
    }

    // A full 2009 summary: general-regime activity, both invoice books with
    // twelve rows each, the shares of two territories and a result to pay.
    CollectionPtr declaracion()
    {
        auto datos = Collection::create();
        // Has to run before the first poner, which fetches each object's collection out of datos
        // and writes into it.
        clase->booNuevo(datos);
        auto poner = [&](const char* o, const std::string& p, Value v) {
            objetos->AsignarValor(o, p, v, datos->collection(o));
        };
        auto importe = [](const char* texto) { return Value(*Currency::parse(texto)); };
        poner("DECLARACION", "MODELO", "390");
        poner("DECLARACION", "EJERCICIO", std::int32_t(2009));
        poner("DECLARACION", "PERIODO", "0");
        poner("DECLARACION", "REF_DECL", "REF0000001");
        poner("DECLARANTE", "NIF", "12345678Z");
        poner("DECLARANTE", "NOMBRE", "GARCIA LOPEZ ANA");
        poner("DECLARANTE", "PROVINCIA", "NORVELA");
        poner("DECLARANTE", "ACT_EPI", "165910");
        // The figures depend on each other: 10000 at 16 % gives 1600 and 2500 at 4 % gives 100,
        // together the 1700 of TOT_CT, which ID_DIF repeats because no deduction is entered. A
        // changed base has to be carried through to AC_RES_ING.
        poner("DEC_390", "RG_BI16", importe("10000"));
        poner("DEC_390", "RG_CT16", importe("1600"));
        poner("DEC_390", "RG_BI4", importe("2500"));
        poner("DEC_390", "RG_CT4", importe("100"));
        poner("DEC_390", "TOT_CT", importe("1700"));
        poner("DEC_390", "ID_DIF", importe("1700"));
        // Shares follow from volumes: 7500 + 5000 = 12500, the sum of the two bases, so 7500 /
        // 12500 is 60 % and 5000 / 12500 is 40 %. The first share of the 1700 difference is the
        // 1020 that runs through to the result to pay.
        poner("DEC_390", "POR_NORV", importe("60"));
        poner("DEC_390", "VOL_OPER_NV", importe("7500"));
        poner("DEC_390", "POR_ZELT", importe("40"));
        poner("DEC_390", "VOL_OPER_ZE", importe("5000"));
        poner("DEC_390", "POR_TOT", importe("100"));
        poner("DEC_390", "CTA_NORV", importe("1020"));
        poner("DEC_390", "CTA_DIF", importe("1020"));
        poner("DEC_390", "RES", importe("1020"));
        poner("DEC_390", "A_ING", importe("1020"));
        poner("DEC_390", "TOT_DT", importe("1020"));
        poner("DEC_390", "AC_RES_ING", importe("1020"));
        for (int n = 1; n <= 12; ++n) {
            // Two digits and the terminator, enough while n stays below 100. Row 3 of the first
            // book becomes EMI_SERIE_03 = EMI03, EMI_INICIO_03 = 3000 and EMI_FIN_03 = 3999, so
            // the number ranges of neighbouring rows do not overlap.
            char fila[3];
            std::snprintf(fila, sizeof fila, "%02d", n);
            for (const char* libro : {"EMI", "REC"}) {
                poner("FACTURAS", std::string(libro) + "_SERIE_" + fila, std::string(libro) + fila);
                poner("FACTURAS", std::string(libro) + "_INICIO_" + fila, std::int32_t(n * 1000));
                poner("FACTURAS", std::string(libro) + "_FIN_" + fila, std::int32_t(n * 1000 + 999));
            }
        }
        return datos;
    }
};

// Built on the first call and shared from then on, so the database is read once per process. Each
// benchmark makes its first call before its loop or with the clock paused, which keeps the loading
// out of the figures.
Entorno& entorno()
{
    static Entorno e;
    return e;
}

void BM_RecorrerDeclaracion390(benchmark::State& estado)
{
    auto datos = entorno().declaracion();
    for (auto _ : estado) {
        std::size_t n = 0;
        for (const char* o : {"DECLARACION", "DEC_390", "DECLARANTE", "FACTURAS"}) {
            auto lista = Collection::create();
            entorno().objetos->ObtenerListaPropiedades(o, lista);
            // The list holds property names as values, each used as a key into the return. Summing
            // text lengths forces the conversion of each value, and DoNotOptimize below keeps the
            // sum from being discarded.
            for (const auto& e : *lista) n += datos->collection(o)->item(e.value.toText()).toText().size();
        }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_RecorrerDeclaracion390)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_Validar390YMapas(benchmark::State& estado)
{
    bool correcto = true;
    std::size_t entradas = 0;
    for (auto _ : estado) {
        // A new return and empty lists for each iteration, made off the clock, so nothing one pass
        // writes reaches the next.
        estado.PauseTiming();
        auto datos = entorno().declaracion();
        auto errores = Collection::create();
        auto fic = Collection::create();
        auto imp = Collection::create();
        bool nuevos = false;
        estado.ResumeTiming();
        // The call stands left of && so that it runs even after an earlier failure; with correcto
        // first, a single false would skip the remaining calls and shorten the time measured.
        correcto = entorno().clase->booValidar(datos, errores, nuevos) && correcto;
        correcto = entorno().clase->booObtenerMAC_FIC(datos, fic) && correcto;
        correcto = entorno().clase->booObtenerMAC_IMP(datos, imp) && correcto;
        entradas += static_cast<std::size_t>(errores->count());
    }
    if (!correcto || entradas)
        estado.SkipWithError("the full return did not pass every check");
    // In milliseconds, while the times are reported in microseconds: the figure to compare with is
    // 1000.
    estado.counters["budget_ms"] = 1;
}
BENCHMARK(BM_Validar390YMapas)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The three steps apart (0 booValidar, 1 file map, 2 print map), to see
// where the time goes.
void BM_Parte(benchmark::State& estado)
{
    for (auto _ : estado) {
        estado.PauseTiming();
        auto datos = entorno().declaracion();
        auto errores = Collection::create();
        auto mapa = Collection::create();
        bool nuevos = false;
        estado.ResumeTiming();
        // Results are dropped here; the combined benchmark checks them. Cases 1 and 2 map a return
        // that has not been through booValidar, so the three times need not add up to the combined
        // one.
        switch (estado.range(0)) {
        case 0: entorno().clase->booValidar(datos, errores, nuevos); break;
        case 1: entorno().clase->booObtenerMAC_FIC(datos, mapa); break;
        default: entorno().clase->booObtenerMAC_IMP(datos, mapa); break;
        }
    }
}
BENCHMARK(BM_Parte)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();

// Cost of what the print module asks of a model-353 class for a group of 50
// dependent entities: booValidar (the common checks, the group's rules and
// every entity's checks) and the value maps of every entity (one barcode
// record per entity of the group, the 53 internet slots, the two printed
// entity lists). The baseline is the same return validated with a single
// dependent entity and its maps.
// Budget: 2 ms (median) for the 50-entity group.
#include "build_paths.h"
#include "print-module/comun/cls_entidad.h"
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

// Builds model-353 group returns in memory and times their validation and value maps. One Entorno,
// reached through entorno(), holds the managers and fills the static members of Principal once;
// its grupo() then makes a fresh return for each iteration while the clock is paused.
// ValidarYMapas runs the whole sequence for 1 or 50 dependent entities and fails the benchmark if
// a check does not pass. BM_Parte times the same steps one by one on the larger group.
struct Entorno {
    std::shared_ptr<gmi::ClsGestorErrores> errores = std::make_shared<gmi::ClsGestorErrores>();
    std::shared_ptr<gmi::clsGestorMensajes> mensajes = std::make_shared<gmi::clsGestorMensajes>();
    std::shared_ptr<gmi::clsGestorParametros> parametros = std::make_shared<gmi::clsGestorParametros>();
    std::shared_ptr<clsgestorObjetos> objetos = std::make_shared<clsgestorObjetos>();

    Entorno()
    {
        const std::string ruta = std::string(KOVEL_BUILD_DATA_DIR) + "/KOVELR09.MDB";
        kovel::db::DbError error;
        auto base = kovel::db::Database::open(ruta, false, true, error);
        if (!base || !objetos->booCargarGestorObjetos(base, "MI_OBJETOS") ||
            !mensajes->booCargarMensajes(base, "MI_MENSAJES")) {
            std::fprintf(stderr, "%s cannot be read\n", ruta.c_str());
            // Every benchmark here needs these tables, so the process ends instead of reporting
            // times for a half-loaded set-up.
            std::exit(1);
        }
        errores->lngNumMaximoErrores = 0;
        errores->lngNumMaximoAvisos = 0;
        tormik::Principal::strIdioma = "C";
        // These members are static, so the values hold for the whole process and for every return
        // grupo() makes later.
        tormik::Principal::dtbLectura = base;
        tormik::Principal::objControlEpigrafes = std::make_shared<clsControlEpigrafes>();
        // The year 2010 appears here, in the period control below and in EJERCICIO in grupo();
        // change the three together.
        tormik::Principal::objControlEpigrafes->booCargar(base, 2010);
        tormik::Principal::objControlPeriodo = std::make_shared<kovel::periods::clsControlPeriodo>();
        tormik::Principal::objControlPeriodo->Inicializar(2010, true, base, "N", false);
        parametros->strParametro("F_INTERNET", "/tmp/ZEVNET.353");
        // Has to come before grupo(), which asks CrearDeclaracion for model "353".
        tormik::RegistrarModelos();
    }

    // Gives a distinct eight-digit number with its check letter, taken from the remainder by 23.
    // For n = 1 the number is 10001013, the remainder 15 and the result "10001013S". As 1013
    // leaves remainder 1, the letter moves on one place with each n.
    static std::string nif(int n)
    {
        static const char* kLetras = "TRWAGMYFPDXBNJZSQVHLCKE";
        const int numero = 10000000 + n * 1013;
        return std::to_string(numero) + kLetras[numero % 23];
    }

    // The group return as the loading leaves it: the dominant entity in
    // DEC_353, each dependent one a clsEntidad added in record order.
    std::shared_ptr<tormik::clsDeclaracionModelo> grupo(int p_intDependientes, CollectionPtr& p_datos)
    {
        // p_datos is an output: it is replaced by a new collection, which booNuevo fills. That has
        // to happen before poner is used, because poner looks up each object's collection in it by
        // name.
        auto clase = tormik::CrearDeclaracion("353");
        clase->Inicializar(errores, mensajes, parametros, objetos);
        clase->lngNumeroDeclaracionProceso(1);
        p_datos = Collection::create();
        clase->booNuevo(p_datos);
        auto poner = [&](const char* o, const std::string& p, Value v) {
            objetos->AsignarValor(o, p, v, p_datos->collection(o));
        };
        // The parse result is dereferenced without a test, so pass only text that is a valid
        // amount.
        auto importe = [](const char* texto) { return Value(*Currency::parse(texto)); };
        poner("DECLARACION", "MODELO", "353");
        poner("DECLARACION", "EJERCICIO", std::int32_t(2010));
        poner("DECLARACION", "PERIODO", "E");
        poner("DECLARACION", "REF_DECL", "REF0000001");
        poner("DECLARANTE", "NIF", "12345678Z");
        poner("DECLARANTE", "NOMBRE", "GARCIA LOPEZ ANA");
        poner("DECLARANTE", "PROVINCIA", "NORVELA");
        poner("DECLARANTE", "ACT_EPI", "165910");
        poner("DECLARANTE", "NUM_GRP", "0123/2010");
        poner("DECLARANTE", "MR_DOMINANTE", true);
        poner("DECLARANTE", "PER_CONT", "ANA GARCIA");
        poner("DECLARANTE", "TEL_CONT", "945000000");
        poner("DEC_353", "TIPO_ENT_DOM", "X");
        poner("DEC_353", "NIF_DOM", "12345678Z");
        poner("DEC_353", "NUM_LIQ_DOM", "W12345678");
        poner("DEC_353", "PARTICIP_DOM", importe("100"));
        poner("DEC_353", "RDO_322_DOM", importe("100"));
        for (const char* p : {"RESULTADO", "INGRESAR", "TOTAL_DEUDA", "RDO_INGRESAR"}) poner("DEC_353", p, importe("100"));
        for (int i = 1; i <= p_intDependientes; ++i) {
            auto e = std::make_shared<tormik::clsEntidad>();
            e->booAddCampo(*objetos, "D", "DEC_353", "TIPO_ENT");
            e->booAddCampo(*objetos, nif(i), "DEC_353", "NIF");
            e->booAddCampo(*objetos, "075000", "DEC_353", "PARTICIP");
            e->booAddCampo(*objetos, "", "DEC_353", "SIGNO_RDO_322");
            // Every fifth files with another administration (and so has no 322 result).
            const bool otra = i % 5 == 0;
            // The test for otra comes first, so i = 15 gets zeros although it is also a multiple
            // of 3. Entities 1 and 2 get the positive amount, 3 the negative one and 5 the zeros.
            // All three texts are 15 characters wide, the minus sign included.
            e->booAddCampo(*objetos, otra ? "000000000000000" : i % 3 ? "000000000010000" : "-00000000012345",
                           "DEC_353", "RDO_322");
            e->booAddCampo(*objetos, otra ? std::string("ZELTA") : "W" + std::to_string(10000000 + i), "DEC_353",
                           "NUM_LIQ");
            clase->booAddEntidad(e);
        }
        return clase;
    }
};

Entorno& entorno()
{
    // Built on the first call. Both callers make that call with the clock paused, so reading the
    // database is not counted in any time.
    static Entorno e;
    return e;
}

void ValidarYMapas(benchmark::State& estado, int p_intDependientes)
{
    bool correcto = true;
    std::size_t entradas = 0;
    for (auto _ : estado) {
        // A new return is built each time, so no iteration validates one that an earlier iteration
        // has already worked on. The objects declared in the loop body are released at its end,
        // after timing has resumed.
        estado.PauseTiming();
        CollectionPtr datos;
        auto clase = entorno().grupo(p_intDependientes, datos);
        auto errores = Collection::create();
        bool nuevos = false;
        estado.ResumeTiming();
        // The call stands to the left of && here and in the steps below. With the operands
        // swapped, one failure would skip the remaining calls and the time would cover less work.
        correcto = clase->booValidar(datos, errores, nuevos) && correcto;
        auto mapa = Collection::create();
        // Entities are numbered from 1 and the total includes the dominant one, so 50 dependents
        // give 51 calls.
        for (std::int32_t n = 1; n <= clase->lngTotEntidades(); ++n)
            correcto = clase->booObtenerMAC_FIC_Ent(n, datos, mapa) && correcto;
        // The 53 slots are requested whatever the size of the group, so the single-dependent
        // baseline carries this fixed cost too.
        for (std::int32_t n = 1; n <= 53; ++n) correcto = clase->booObtenerMAC_IMP_Ent(n, datos, mapa) && correcto;
        for (const char* pagina : {"M353_ENT", "M353_ANX"}) {
            auto listas = Collection::create();
            correcto = clase->booCargar_Listado_Entidades(listas, pagina) && correcto;
        }
        entradas += static_cast<std::size_t>(errores->count());
    }
    // Errors are summed over all iterations, and a single one, or a single false result, marks the
    // run as failed, so a time is accepted only for a return that passes.
    if (!correcto || entradas) estado.SkipWithError("the group return did not pass every check");
    // In milliseconds, while the times are reported in microseconds: 2 here compares with 2000
    // there.
    estado.counters["budget_ms"] = 2;
}

void BM_Grupo1Dependiente(benchmark::State& estado) { ValidarYMapas(estado, 1); }
BENCHMARK(BM_Grupo1Dependiente)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_Grupo50Dependientes(benchmark::State& estado) { ValidarYMapas(estado, 50); }
BENCHMARK(BM_Grupo50Dependientes)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The steps apart on the 50-entity group (0 booValidar, 1 the 51 barcode
// maps, 2 the 53 internet slots, 3 the two printed lists), to see where the
// time goes.
void BM_Parte(benchmark::State& estado)
{
    for (auto _ : estado) {
        estado.PauseTiming();
        CollectionPtr datos;
        auto clase = entorno().grupo(50, datos);
        auto errores = Collection::create();
        auto mapa = Collection::create();
        bool nuevos = false;
        estado.ResumeTiming();
        // Results are ignored because ValidarYMapas already checks them on the same group. Steps 1
        // to 3 work on a return that booValidar has not been run on, unlike in the full sequence.
        switch (estado.range(0)) {
        case 0: clase->booValidar(datos, errores, nuevos); break;
        case 1:
            for (std::int32_t n = 1; n <= clase->lngTotEntidades(); ++n) clase->booObtenerMAC_FIC_Ent(n, datos, mapa);
            break;
        case 2:
            for (std::int32_t n = 1; n <= 53; ++n) clase->booObtenerMAC_IMP_Ent(n, datos, mapa);
            break;
        default:
            for (const char* pagina : {"M353_ENT", "M353_ANX"}) {
                auto listas = Collection::create();
                clase->booCargar_Listado_Entidades(listas, pagina);
            }
        }
    }
}
// Each argument selects one case of the switch; 3 falls to the default.
BENCHMARK(BM_Parte)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();

// Cost of the common checks the print module runs on every 303 return
// before printing it: mandatory data, negative amounts of DECLARACION and
// DEC_303, bank data, marks, accrued and deductible VAT, additional
// information, result limit, declarant, year and period, interest on an
// internet filing and no activity, on a full return that passes them all.
// The managers are loaded from the generated read database as the run loads
// them. The baseline reads the same return's property lists once through the
// object store, which shows what the rules cost beyond walking the return.
// Budget: 2 ms (median) for all the checks of one return.
#include "build_paths.h"
#include "print-module/comun/cls_comun.h"
#include "print-module/core/principal.h"

#include "objects/gestor_objetos.h"
#include "periods/control_periodo.h"
#include "platform/database.h"
#include "platform/message_box.h"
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
using tormik::Principal::AgregarColeccionSinActividad;

// Prepares what the checks read from two places: the managers held by comun and the statics of
// Principal. Both must be filled before declaracion or validar is called.
struct Entorno {
    tormik::clsComun comun;

    Entorno()
    {
        const std::string ruta = std::string(KOVEL_BUILD_DATA_DIR) + "/KOVELR09.MDB";
        kovel::db::DbError error;
        auto base = kovel::db::Database::open(ruta, false, true, error);
        auto objetos = std::make_shared<clsgestorObjetos>();
        auto mensajes = std::make_shared<gmi::clsGestorMensajes>();
        // The order of the conditions matters: a database that did not open ends the test at once,
        // before either manager is asked to read from it.
        if (!base || !objetos->booCargarGestorObjetos(base, "MI_OBJETOS") ||
            !mensajes->booCargarMensajes(base, "MI_MENSAJES")) {
            std::fprintf(stderr, "%s cannot be read\n", ruta.c_str());
            std::exit(1);
        }
        tormik::Principal::strIdioma = "C";
        tormik::Principal::objControlEpigrafes = std::make_shared<clsControlEpigrafes>();
        tormik::Principal::objControlEpigrafes->booCargar(base, 2010);
        tormik::Principal::objControlPeriodo = std::make_shared<kovel::periods::clsControlPeriodo>();
        tormik::Principal::objControlPeriodo->Inicializar(2010, true, base, "N", true);
        comun.objGestorErrores = std::make_shared<gmi::ClsGestorErrores>();
        comun.objGestorMensajes = mensajes;
        comun.objGestorParametros = std::make_shared<gmi::clsGestorParametros>();
        comun.objGestorParametros->strParametro("F_INTERNET", "/tmp/ZEVNET.303");
        comun.objGestorObjetos = objetos;
    }

    // A full 303 return of the third quarter of 2010 that passes every check.
    CollectionPtr declaracion()
    {
        // booNuevo has to run first because poner looks up each object's collection inside datos
        // and assigns into it.
        auto datos = Collection::create();
        comun.booNuevo(datos, "");
        // Goes through the object manager instead of writing into the collection directly, so
        // values are assigned by the same object definitions the checks use.
        auto poner = [&](const char* o, const char* p, Value v) {
            comun.objGestorObjetos->AsignarValor(o, p, v, datos->collection(o));
        };
        // The parse result is dereferenced without a test, so the text must be a valid amount; the
        // callers pass only literals such as "312.5".
        auto importe = [](const char* texto) { return Value(*Currency::parse(texto)); };
        poner("DECLARACION", "MODELO", "303");
        poner("DECLARACION", "EJERCICIO", std::int32_t(2010));
        poner("DECLARACION", "PERIODO", "3");
        poner("DECLARACION", "REF_DECL", "REF0000001");
        poner("DECLARANTE", "NIF", "A58818501");
        poner("DECLARANTE", "NOMBRE", "TALLERES DEL NORTE SA");
        poner("DECLARANTE", "PROVINCIA", "NORVELA");
        poner("DECLARANTE", "ACT_EPI", "1453");
        poner("DECLARANTE", "CODENT", "2085");
        poner("DECLARANTE", "CODSUC", "0103");
        poner("DECLARANTE", "DIGCON", "92");
        poner("DECLARANTE", "NUMCTA", "0300731702");
        // The amounts must agree with each other or the checks will report them. 16% of 1000 is
        // 160 and 4% of 250 is 10, which add up to the 170 in TOT_CT.
        poner("DECLARACION", "RG_BI16", importe("1000"));
        poner("DECLARACION", "RG_CT16", importe("160"));
        poner("DECLARACION", "RG_BI4", importe("250"));
        poner("DECLARACION", "RG_CT4", importe("10"));
        poner("DECLARACION", "TOT_CT", importe("170"));
        // The deductible side: 50 in ID_OI is the whole of ID_TOT, and 170 less 50 leaves the 120
        // in ID_DIF.
        poner("DECLARACION", "ID_OI", importe("50"));
        poner("DECLARACION", "ID_TOT", importe("50"));
        poner("DECLARACION", "ID_DIF", importe("120"));
        // The detail behind that 50: 16% of 312.5 is 50, repeated in both totals of DEC_303.
        // Changing one of these amounts means changing the ID_ amounts above as well.
        poner("DEC_303", "IA_BC_BI16", importe("312.5"));
        poner("DEC_303", "IA_BC_CS16", importe("50"));
        poner("DEC_303", "IA_BC_CD_TOT", importe("50"));
        poner("DEC_303", "IA_TOT_CD", importe("50"));
        // Equal to ID_DIF, since nothing else is added to or taken from the result in this return.
        poner("DEC_303", "TOTAL", importe("120"));
        return datos;
    }

    // Runs the checks one after another and returns true only if all of them pass. Messages gather
    // in errores, which the caller supplies and can count afterwards.
    bool validar(CollectionPtr& datos, CollectionPtr& errores)
    {
        bool ok = true;
        std::string referencia = comun.strReferencia(datos);
        auto dec303 = datos->collection("DEC_303");
        auto declaracion = datos->collection("DECLARACION");
        // The call stands to the left of && ok throughout, so each check runs even after an
        // earlier one has failed. With the operands swapped, the first failure would skip the rest
        // and the measured time would no longer cover the full set.
        ok = comun.booValidarDatosObligatorios(dec303, errores, "DEC_303", referencia, 1) && ok;
        ok = comun.booValidarCantidadesNoNegativas(declaracion, errores, "DECLARACION", referencia, 1) && ok;
        ok = comun.booValidarCantidadesNoNegativas(dec303, errores, "DEC_303", referencia, 1) && ok;
        ok = comun.booValidarDatosBanco(datos, errores, 1) && ok;
        ok = comun.booValidarMarcas(datos, errores, 1) && ok;
        ok = comun.booValidarIVADevengado(datos, errores, 1) && ok;
        ok = comun.booValidarIVADeducible(datos, errores, 1) && ok;
        // The call needs these two variables, but their values are not read afterwards and do not
        // affect the result.
        bool nuevos = false, prorratas = false;
        ok = comun.booValidarInformacionAdicional(datos, errores, 1, nuevos, prorratas) && ok;
        ok = comun.booValidarResultadoPDF(datos, errores, 1) && ok;
        ok = comun.booValidarDeclarante(datos, errores, 1, false) && ok;
        ok = comun.booValidarEjercicioPeriodo(datos, errores, 1) && ok;
        ok = comun.booValidarIntRecInternet(datos, errores, 1, "DEC_303", "INT_DEM", "RECARGO") && ok;
        auto importes = Collection::create();
        // Six properties, all of DECLARACION, are gathered for the no-activity check. The two
        // strings are made anew on each turn, so nothing done to them in one call carries over to
        // the next. Building this list is part of the measured time.
        for (const char* p : {"TOT_CT", "ID_TOT", "EXPOR", "ENT_INT", "OPER_SUJ", "OPER_NO_SUJ"}) {
            std::string o = "DECLARACION", c = p;
            AgregarColeccionSinActividad(importes, o, c);
        }
        // Left as a null pointer: this return passes no list of texts to the check.
        CollectionPtr textos;
        ok = comun.booValidarSinActividad(datos, errores, 1, "DEC_303", importes, textos, "") && ok;
        return ok;
    }
};

Entorno& entorno()
{
    // Loaded on first use and then shared by both benchmarks, so the database is read once per
    // process.
    static Entorno e;
    return e;
}

void BM_RecorrerDeclaracion(benchmark::State& estado)
{
    // One return serves every iteration here, because the walk is meant only to read it. Building
    // it before the loop keeps it out of the time.
    auto datos = entorno().declaracion();
    auto& objetos = *entorno().comun.objGestorObjetos;
    for (auto _ : estado) {
        // The sum of the text lengths gives the loop a result that depends on every property read;
        // handing it to DoNotOptimize keeps the compiler from removing the reads.
        std::size_t n = 0;
        for (const char* o : {"DECLARACION", "DEC_303", "DECLARANTE"}) {
            auto lista = Collection::create();
            // The property list is fetched again for each object in each iteration, so the
            // baseline includes the object store's own cost as well as the lookups in the return.
            objetos.ObtenerListaPropiedades(o, lista);
            for (const auto& e : *lista) {
                Value v;
                n += datos->collection(o)->item(e.value.toText()).toText().size();
                benchmark::DoNotOptimize(v);
            }
        }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_RecorrerDeclaracion)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_ComprobacionesComunes303(benchmark::State& estado)
{
    bool correcto = true;
    std::size_t entradas = 0;
    for (auto _ : estado) {
        // Each iteration gets a new return and an empty error list, so nothing a check leaves
        // behind reaches the next one. Building them is far from free and is not part of checking,
        // hence the pause.
        estado.PauseTiming();
        auto datos = entorno().declaracion();
        auto errores = Collection::create();
        estado.ResumeTiming();
        correcto = entorno().validar(datos, errores) && correcto;
        // Entries are counted apart from the result, so a check that returns true but still leaves
        // a message is noticed too.
        entradas += static_cast<std::size_t>(errores->count());
    }
    // Tested once after the loop: a single failed check or a single entry in any iteration marks
    // the whole run as an error, because the time is only wanted for a return that passes.
    if (!correcto || entradas)
        estado.SkipWithError("the full return did not pass every check");
    // The budget is in milliseconds while the times are shown in microseconds, so the median to
    // compare with it is 2000.
    estado.counters["budget_ms"] = 2;
}
BENCHMARK(BM_ComprobacionesComunes303)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();

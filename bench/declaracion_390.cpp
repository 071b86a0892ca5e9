// Loading and saving a whole annual summary 390 through the declaration
// record, on a private copy of the generated work database with the
// program's managers loaded from the generated read database: booBAS_MEM
// (six connections and the header view) and booMEM_BAS (whole recalculation
// with the return's nine prorrata rows, then the update of the common row,
// the model row, its continuation and the invoice books in one
// transaction). The baseline reads the same three rows with plain queries.
// Budgets: loading 20 ms, saving 50 ms (medians).
#include "main-program/declarations/declaracion.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/motor.h"

#include "database/interfaz_almac_dao36.h"
#include "messages/gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"
#include "sql/gestor_conex_sql.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;

// Sets up the program's global managers and one stored 390 return, then times reading, loading and
// saving it. Entorno fills the KOVEL_MAIN globals in order of dependence, and any step it checks
// ends the process through falla(), since no timing would mean anything after it. The benchmarks
// share that single Entorno: the plain queries and the load read the return it stored, and the
// save writes its collection again through the same declaration object.
void falla(const char* que)
{
    std::fprintf(stderr, "set-up failed: %s\n", que);
    std::exit(1);
}

// `datos` is the return in memory, with the sections DECLARANTE, DECLARACION and DEC_390. The
// scratch folder with the work database is declared first, so it outlives the other members.
struct Entorno {
    kovel::testing::ScratchFolder carpeta;
    CollectionPtr datos;
    clsDeclaracion decl;

    Entorno()
    {
        using namespace KOVEL_MAIN;
        const std::string lectura = kovel::testing::builtDatabase("KOVELR09.MDB");
        objBDLectura = std::make_shared<clsInterfazAlmacDAO36>();
        if (!objBDLectura->booConectar(lectura, false, true)) falla("read database");
        // The object, connection and message managers are loaded from the read database, so it has
        // to be connected before them.
        objGestorObjetos = std::make_shared<clsgestorObjetos>();
        if (!objGestorObjetos->booCargarGestorObjetos(objBDLectura->Dtb, "OBJETOS")) falla("objects");
        objGestorConexSQL = std::make_shared<clsGestorConexSQL>();
        if (!objGestorConexSQL->booCargarConexiones(objBDLectura)) falla("connections");
        objGestorMensajes = std::make_shared<clsGestorMensajes>();
        objGestorMensajes->booInicializar(lectura, "CON", "CON");
        // The collection is created before booCargarListas runs, as the global has to point to
        // something by then.
        colListas = Collection::create();
        if (!booCargarListas()) falla("code lists");
        // The short-circuit keeps the order: the objects are passed on only once the engine has
        // been initialised.
        if (!motor::booInicializarIVA() || !motor::booPasarObjetosIVA()) falla("VAT engine");
        objBDEscritura = std::make_shared<clsInterfazAlmacDAO36>();
        if (!objBDEscritura->booConectar(kovel::testing::copyOfWorkDatabase(carpeta), false, false))
            falla("work database");
        // The taxpayer's row carries the same NIF as the return built below.
        objBDEscritura->booEjecutarSQL("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'Kovel')", true, true);

        // A 390 with its boxes filled, stored, and nine prorrata rows.
        datos = Collection::create();
        auto dte = Collection::create();
        objGestorObjetos->booCrearObjeto("DECLARANTE", dte);
        dte->item("NIF") = Value("12345678Z");
        dte->item("SIT_TRIB_RES") = Value("S");
        datos->add(dte, "DECLARANTE");
        decl.strModelo("390");
        decl.lngEjercicio(2009);
        decl.strPeriodo("0");
        decl.strNif("12345678Z");
        // Model, year, period and NIF are set on the declaration first, and booNUEVA then prepares
        // the sections that are fetched from `datos` afterwards.
        decl.booNUEVA(datos);
        auto dcion = datos->collection("DECLARACION");
        dcion->item("MODELO") = Value("390");
        dcion->item("EJERCICIO") = Value(std::int32_t{2009});
        dcion->item("PERIODO") = Value("0");
        // The key fields are filled in before the sequence is worked out. The prorrata rows and
        // the baseline query name SECUENCIA 1 literally, so they depend on this being the first
        // return stored for its key.
        decl.CalcularSecuencia(datos);
        auto modelo = datos->collection("DEC_390");
        int i = 0;
        // Each value that converts to currency gets its own amount: 1001.25 for the first, 1002.25
        // for the second. The two percentages are skipped, and POR_NORV is set to 100 below.
        // Assigning to keys that already exist does not add elements during the walk.
        for (const auto& e : *modelo)
            if (e.value.toCurrency() && e.key != "POR_NORV" && e.key != "POR_RES")
                modelo->item(e.key) = Value(*kovel::Currency::parse(std::to_string(1000 + ++i) + ".25"));
        modelo->item("POR_NORV") = Value(*kovel::Currency::parse("100"));
        bool copia = false;
        // The first save passes true as its second argument, while the timed saves in
        // BM_Guardar390 pass false for a return already stored.
        if (!decl.booMEM_BAS(datos, true, "C", copia)) falla("first save");
        // These nine rows go in by SQL once the return is stored, with ORDEN 1 to 9 under its NIF,
        // year and sequence.
        for (int orden = 1; orden <= 9; ++orden)
            objBDEscritura->booEjecutarSQL("INSERT INTO PRORRATA (DEC_NIF, EJERCICIO, SECUENCIA, ORDEN, TIPO, PORC) "
                                           "VALUES ('12345678Z', '2009', 1, " + std::to_string(orden) + ", 'G', 80)",
                                           true, true);
    }
};

Entorno& entorno()
{
    static Entorno e;
    return e;
}

void BM_LeerFilas390(benchmark::State& estado)
{
    auto& e = entorno();
    for (auto _ : estado) {
        // The three tables are read with the same full key, which leaves the bare database cost to
        // compare with BM_Cargar390.
        for (const char* t : {"DECLARACIONES", "DEC_390", "LIBROS_FACTURAS"}) {
            auto filas = Collection::create();
            KOVEL_MAIN::objBDEscritura->booRecuperarDatosSQL(
                std::string("SELECT * FROM ") + t + " WHERE DEC_NIF = '12345678Z' AND MODELO = '390' AND "
                "EJERCICIO = '2009' AND PERIODO = '0' AND SECUENCIA = 1", filas, false);
            benchmark::DoNotOptimize(filas);
        }
    }
    (void)e;
}
BENCHMARK(BM_LeerFilas390)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_Cargar390(benchmark::State& estado)
{
    auto& e = entorno();
    for (auto _ : estado) {
        // A new declaration and an empty collection each round keep the load from reusing anything
        // read earlier. The stored sections are passed to say which return to load.
        clsDeclaracion otra;
        auto cargados = Collection::create();
        if (!otra.booBAS_MEM(cargados, e.datos->collection("DECLARANTE"), e.datos->collection("DECLARACION")))
            estado.SkipWithError("load failed");
    }
    estado.counters["budget_ms"] = 20;
}
BENCHMARK(BM_Cargar390)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_Guardar390(benchmark::State& estado)
{
    auto& e = entorno();
    for (auto _ : estado) {
        bool copia = false;
        // The same object and collection are saved in each round, so whatever a save changes in
        // them carries over to the next.
        if (!e.decl.booMEM_BAS(e.datos, false, "C", copia))
            estado.SkipWithError("save failed");
    }
    estado.counters["budget_ms"] = 50;
}
BENCHMARK(BM_Guardar390)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();

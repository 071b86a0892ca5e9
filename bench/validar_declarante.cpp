// Cost of validating the taxpayer record: the taxpayer window validates on
// every acceptance, and each return's period validation asks part of the
// same rules. A full record (tax number, name, contact person, bank
// account, main activity under the simplified regime, dominant entity of a
// group) is validated into a new error list by the engine set up on the
// generated read database with the code lists as the main program loads
// them. The baseline makes the same error list and reads the same eighteen
// properties through the engine's accessor, which shows what the rules cost
// beyond reading the record once. Budget: 1 ms (median).
#include "build_paths.h"
#include "vat/funciones_iva.h"
#include "vat/gestor_iva.h"
#include "vat/validaciones_declarante.h"

#include "database/interfaz_almac_dao36.h"
#include "errors/gestor_errores.h"
#include "errors/lista_errores.h"
#include "messages/gestor_mensajes.h"
#include "objects/gestor_objetos.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;

// The properties the baseline reads. MR_DEPENDIENTE and NIF_DOM are not filled by declarante(), so
// they are read as the new object holds them. A property added to the record should be added here
// too, or the baseline reads less than the full record.
const char* const kPropiedades[] = {"NIF", "NOMBRE", "SIT_TRIB_SIMP", "PROVINCIA", "CODENT", "CODSUC",
                                    "DIGCON", "NUMCTA", "ACT_CL", "ACT_EPI", "SIT_TRIB_GRUPO", "MR_DOMINANTE",
                                    "MR_DEPENDIENTE", "NIF_DOM", "NUM_GRP", "RDM", "CON_NOMBRE", "CON_TELEFONO"};

// The engine and the managers it works with, set up once and used by both benchmarks. A failed
// connection, object load or final set-up ends the process with exit code 1, as no timing would
// mean anything.
struct Motor {
    std::shared_ptr<clsgestorObjetos> objetos = std::make_shared<clsgestorObjetos>();
    std::shared_ptr<clsInterfazAlmacDAO36> lectura = std::make_shared<clsInterfazAlmacDAO36>();
    std::shared_ptr<clsGestorMensajes> mensajes = std::make_shared<clsGestorMensajes>();
    std::shared_ptr<clsGestorErrores> errores = std::make_shared<clsGestorErrores>();
    clsGestorIVA motor;

    Motor()
    {
        const std::string ruta = std::string(KOVEL_BUILD_DATA_DIR) + "/KOVELR09.MDB";
        // The order matters: the objects are loaded through the connection's Dtb, and the || skips
        // that load when connecting fails.
        if (!lectura->booConectar(ruta, false, true) || !objetos->booCargarGestorObjetos(lectura->Dtb, "OBJETOS")) {
            std::fprintf(stderr, "%s cannot be read\n", ruta.c_str());
            std::exit(1);
        }
        mensajes->booInicializar(ruta, "CON", "CON");
        // The table names and the database path are given to the error manager before its
        // booInicializar runs further down.
        errores->strTablaErrores("LISTA_ERRORES");
        errores->strTablaMaestroObjetos("MAESTRO_OBJETOS");
        errores->strTablaObjetos("OBJETOS");
        errores->strBDL(ruta);
        // All the code lists go into this one collection and are fetched from it below by table
        // name, such as EPIGRAFES, not by the LISTA_ name.
        auto listas = Collection::create();
        lectura->booAgregarLista("EPIGRAFES", "CODIGO", false, "DESCRIC", "DESCRIE", "CODIGO", "LISTA_EPIGRAFES",
                                 listas);
        lectura->booAgregarLista("EPIGRAFES_SIMP", "CODIGO", false, "DESCRIC", "DESCRIE", "CODIGO",
                                 "LISTA_EPIGRAFES_SIMPLIFICADOS", listas);
        lectura->booAgregarLista("SECCIONES", "CODIGO", true, "DESCRIC", "DESCRIE", "CODIGO", "LISTA_SECCIONES",
                                 listas);
        lectura->booAgregarLista("SIGLAS", "CODIGO", false, "TXT_CAS", "TXT_EUS", "CODIGO", "LISTA_SIGLAS", listas);
        lectura->booAgregarLista("PERIODOS", "VALOR", false, "TXTCAS", "TXTEUS", "ORDEN", "LISTA_PERIODOS", listas);
        motor.booInicializar("Titulo", "DECLARANTE", "DECLARACION", "DEC_303", "DEC_310", "DEC_390", "DEC_391",
                             "DEC_322", "DEC_353", "ENTIDAD_353", "LISTA_ENTIDADES", "FACTURAS", "CABECERA", false,
                             2010);
        // Makes a new empty collection at each call, so the three arguments filled this way do not
        // share one object.
        auto vacia = [] { return Collection::create(); };
        // The error manager is initialised first, and the engine is handed its objects only if
        // that succeeded.
        if (!errores->booInicializar() ||
            !motor.booPasarObjetos(objetos, lectura, mensajes, listas->collection("EPIGRAFES"),
                                   listas->collection("EPIGRAFES_SIMP"), listas->collection("SECCIONES"),
                                   listas->collection("SIGLAS"), vacia(), listas->collection("PERIODOS"), vacia(),
                                   vacia())) {
            std::fprintf(stderr, "the engine did not set up\n");
            std::exit(1);
        }
    }

    // Builds a new return at each call, so the benchmarks never work on each other's data. Both
    // objects are created and stored under their names, but only DECLARANTE is given values;
    // DECLARACION stays as created.
    CollectionPtr declarante()
    {
        auto datos = Collection::create();
        for (const char* o : {"DECLARANTE", "DECLARACION"}) {
            auto inst = Collection::create();
            objetos->booCrearObjeto(o, inst);
            datos->add(inst, o);
        }
        auto poner = [&](const char* p, const char* v) { datos->collection("DECLARANTE")->item(p) = Value(v); };
        // The tax number has to carry a matching control digit: for 1234567 the sum is 12 + 14 =
        // 26, and 4 brings it up to 30.
        poner("NIF", "A12345674");
        poner("NOMBRE", "TALLERES DEL NORTE SA");
        poner("SIT_TRIB_SIMP", "N");
        poner("PROVINCIA", "NORVELA");
        poner("CODENT", "2085");
        poner("CODSUC", "0001");
        // The control digits belong to the bank, branch and account around them. The weighted sums
        // are 104 and 280, both leave 5 when divided by 11, and 11 - 5 gives 6 twice. Changing any
        // of the four values means working them out again.
        poner("DIGCON", "66");
        poner("NUMCTA", "1234567890");
        poner("ACT_CL", "1");
        poner("ACT_EPI", "45300");
        poner("SIT_TRIB_GRUPO", "S");
        poner("MR_DOMINANTE", "S");
        poner("NUM_GRP", "GR-2009/01");
        poner("RDM", "S");
        poner("CON_NOMBRE", "ANA GARCIA LOPEZ");
        poner("CON_TELEFONO", "944123456");
        return datos;
    }
};

Motor& motor()
{
    // Built on the first call and kept until the process ends. Both benchmarks call this before
    // their loops, so loading the database is not timed.
    static Motor m;
    return m;
}

void BM_LeerDeclarante(benchmark::State& estado)
{
    auto datos = motor().declarante();
    for (auto _ : estado) {
        // The validation benchmark creates the same list in each pass, so its cost cancels out
        // when the two are compared.
        auto lista = motor().errores->objCrearListaErrores();
        std::size_t n = 0;
        for (const char* p : kPropiedades)
            n += FuncionesIVA::strValor("DECLARANTE", datos, p).size();
        // Keeps the compiler from dropping the reads, whose sum is not used otherwise.
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(lista);
    }
}
// Nine repetitions are run and only their aggregates are printed, the median among them.
BENCHMARK(BM_LeerDeclarante)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_ValidarDeclarante(benchmark::State& estado)
{
    auto datos = motor().declarante();
    bool correcto = true;
    for (auto _ : estado) {
        auto lista = motor().errores->objCrearListaErrores();
        // The validation stands to the left of && so that it runs in every pass. The other way
        // round, one failure would skip it from then on and the loop would time almost nothing.
        correcto = ValidacionesIVA::Validar_F_DECLARANTE(datos, lista) && correcto;
    }
    // Checked after the loop to stay out of the timing. A single failed pass is enough to reject
    // the result, since a record with errors is not the case being measured.
    if (!correcto)
        estado.SkipWithError("the full record did not pass");
    // Only shown beside the result: nothing here compares it with the time. The times are printed
    // in microseconds, so the budget reads as 1000 there.
    estado.counters["budget_ms"] = 1;
}
BENCHMARK(BM_ValidarDeclarante)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();

// The data file of one return, as a filing run appends it for the print
// module (ClsPresentacion::booCrearFichero): a full annual summary 390 (every
// box, both invoice books, nine prorrata rows) and a group return 353 of 50
// entities, each written into a fresh file, on the program's managers
// loaded from the generated read database and a private work database.
// Budget: 20 ms each (median).
#include "main-program/declarations/declaracion.h"
#include "main-program/declarations/declaraciones.h"
#include "main-program/filing/presentacion.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/motor.h"

#include "database/interfaz_almac_dao36.h"
#include "messages/gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"
#include "records/procesador_ficheros.h"
#include "sql/gestor_conex_sql.h"
#include "vat/gestor_iva.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::Value;

// Times ClsPresentacion::booCrearFichero on two returns that are built once and then written again
// and again. The first call to entorno() loads the KOVEL_MAIN managers, opens a private work
// database and fills the 390 and the 353, and any failure that is checked there ends the process
// through falla(). Both benchmarks share that environment and hand their return to escribir(),
// which times only the writing of the file. The managers are globals, so they have to be in place
// before a return can be created or written.
void falla(const char* que)
{
    std::fprintf(stderr, "set-up failed: %s\n", que);
    std::exit(1);
}

// The using-declarations make these two base members public here, so that escribir() can call them
// from outside the class.
class Presentacion : public ClsPresentacion {
public:
    using ClsPresentacion::booCrearFichero;
    using ClsPresentacion::strModeloEjecucion;
};

// Holds what both benchmarks share. The folder is declared first, so it is created before the
// constructor body copies the work database into it.
struct Entorno {
    kovel::testing::ScratchFolder carpeta;
    CollectionPtr d390;
    CollectionPtr d353;

    // Builds an empty return for one model: the declarant goes in first, booNUEVA completes the
    // collection, and the identifying fields are then written over its DECLARACION part. It relies
    // on the managers that the constructor loads, so it can be called only after them.
    CollectionPtr nueva(const std::string& modelo)
    {
        using namespace KOVEL_MAIN;
        auto datos = Collection::create();
        auto dte = Collection::create();
        objGestorObjetos->booCrearObjeto("DECLARANTE", dte);
        dte->item("NIF") = Value("12345678Z");
        dte->item("NOMBRE") = Value("Kovel, S.A.");
        dte->item("CODENT") = Value("2095");
        dte->item("CODSUC") = Value("0001");
        dte->item("DIGCON") = Value("12");
        dte->item("NUMCTA") = Value("0000123456");
        datos->add(dte, "DECLARANTE");
        clsDeclaracion decl;
        decl.strModelo(modelo);
        decl.lngEjercicio(2009);
        decl.strPeriodo("0");
        decl.strNif("12345678Z");
        if (!decl.booNUEVA(datos)) falla("new return");
        auto dcion = datos->collection("DECLARACION");
        dcion->item("MODELO") = Value(modelo);
        dcion->item("EJERCICIO") = Value(std::int32_t{2009});
        dcion->item("PERIODO") = Value("0");
        // Together with the NIF and the year, sequence 1 matches the PRORRATA rows inserted for
        // the 390.
        dcion->item("SECUENCIA") = Value(std::int32_t{1});
        return datos;
    }

    // The order matters: the read database is connected first because the object, connection, list
    // and format loading that follows starts from it, and the returns are built last, when all the
    // managers are ready.
    Entorno()
    {
        using namespace KOVEL_MAIN;
        const std::string lectura = kovel::testing::builtDatabase("KOVELR09.MDB");
        objBDLectura = std::make_shared<clsInterfazAlmacDAO36>();
        if (!objBDLectura->booConectar(lectura, false, true)) falla("read database");
        objGestorObjetos = std::make_shared<clsgestorObjetos>();
        if (!objGestorObjetos->booCargarGestorObjetos(objBDLectura->Dtb, "OBJETOS")) falla("objects");
        objGestorConexSQL = std::make_shared<clsGestorConexSQL>();
        if (!objGestorConexSQL->booCargarConexiones(objBDLectura)) falla("connections");
        objGestorMensajes = std::make_shared<clsGestorMensajes>();
        objGestorMensajes->booInicializar(lectura, "CON", "CON");
        colListas = Collection::create();
        if (!booCargarListas()) falla("code lists");
        if (!motor::booInicializarIVA() || !motor::booPasarObjetosIVA()) falla("VAT engine");
        objProcesadorFicheros = std::make_shared<kovel::registros::clsProcesadorFicheros>();
        if (!objProcesadorFicheros->booFormatos_Cargar(objBDLectura->Dtb, "MI_FORMATO_ENTRADA")) falla("formats");
        // The work database is a copy inside the scratch folder, so the inserts below leave the
        // source database untouched.
        objBDEscritura = std::make_shared<clsInterfazAlmacDAO36>();
        if (!objBDEscritura->booConectar(kovel::testing::copyOfWorkDatabase(carpeta), false, false))
            falla("work database");
        objBDEscritura->booEjecutarSQL("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'Kovel')", true, true);

        // Every amount of the 390 filled, both books, nine prorrata rows.
        d390 = nueva("390");
        // The counter runs on across both collections, so each amount filled is different:
        // 1001.25, 1002.25 and so on. Fields that hold no currency value or whose declared type is
        // not IMPORTE keep what they had.
        int i = 0;
        for (const char* objeto : {"DECLARACION", "DEC_390"}) {
            auto o = d390->collection(objeto);
            for (const auto& e : *o)
                if (e.value.asCurrency() && objGestorObjetos->strTipoDato(objeto, e.key) == "IMPORTE")
                    o->item(e.key) = Value(*Currency::parse(std::to_string(1000 + ++i) + ".25"));
        }
        auto facturas = d390->collection("FACTURAS");
        for (int fila = 1; fila <= 12; ++fila)
            for (const char* libro : {"EMI_", "REC_"}) {
                // Two digits and the terminator fit, as the row number stops at 12. Row 3 of the
                // issued book gives EMI_SERIE_03 = S3, EMI_INICIO_03 = 1 and EMI_FIN_03 = 300.
                char n[4];
                std::snprintf(n, sizeof n, "%02d", fila);
                facturas->item(std::string(libro) + "SERIE_" + n) = Value("S" + std::to_string(fila));
                facturas->item(std::string(libro) + "INICIO_" + n) = Value(std::int32_t{1});
                facturas->item(std::string(libro) + "FIN_" + n) = Value(std::int32_t{100 * fila});
            }
        for (int orden = 1; orden <= 9; ++orden)
            objBDEscritura->booEjecutarSQL("INSERT INTO PRORRATA (DEC_NIF, EJERCICIO, SECUENCIA, ORDEN, CNAE, IMP_TOT, "
                                           "IMP_DED, TIPO, PORC, OBS) VALUES ('12345678Z', '2009', 1, " +
                                               std::to_string(orden) + ", '0111', '1500.50', '750.25', 'G', 50, 'x')",
                                           true, true);
        // The calculation comes after the amounts, the books and the prorrata rows are in place,
        // since colCargarProrrata is called for this return at this point and rows inserted later
        // would be missed.
        objGestorIVA->ActualizarCalculos_MEM(d390, nullptr, "P", colCargarProrrata(d390), false);

        // A group of 50 entities.
        d353 = nueva("353");
        for (int n = 1; n <= 50; ++n) {
            auto e = Collection::create();
            objGestorObjetos->booCrearObjeto("ENTIDAD_353", e);
            char nif[16];
            // Multiplying by n gives 50 different numbers, from B00007919 to B00395950, so the
            // ENTIDAD_ keys built from them below do not collide.
            std::snprintf(nif, sizeof nif, "B%08d", (n * 7919) % 100000000);
            e->item("NIF") = Value(std::string(nif));
            // Just one entity, the 17th, is marked as dominant.
            e->item("DOMINANTE") = Value(n == 17 ? "X" : "");
            e->item("PARTICIP") = Value(*Currency::parse("51.5"));
            e->item("RDO_322") = Value(*Currency::parse(std::to_string(n * 1234) + ".56"));
            d353->collection("LISTA_ENTIDADES")->add(e, std::string("ENTIDAD_") + nif);
        }
        // Recalculated once the list is complete; this model is given no prorrata collection.
        objGestorIVA->ActualizarCalculos_MEM(d353, nullptr, "P", nullptr, false);
    }
};

Entorno& entorno()
{
    // Built on the first call, which the benchmarks make while evaluating the argument for
    // escribir(), so loading the databases is never timed.
    static Entorno e;
    return e;
}

void escribir(benchmark::State& estado, const CollectionPtr& datos, const std::string& modelo)
{
    auto& e = entorno();
    Presentacion p;
    p.strModeloEjecucion(modelo);
    // One file per model, so the two benchmarks do not write over each other.
    const std::string fichero = e.carpeta.path() + "/ZEVDAT_" + modelo + ".TXT";
    for (auto _ : estado) {
        estado.PauseTiming();
        // The return is appended to the file, so without this removal each pass would write to a
        // longer one. The clock is stopped meanwhile, and on the first pass there may be nothing
        // to remove, which does no harm.
        std::remove(fichero.c_str());
        estado.ResumeTiming();
        if (!p.booCrearFichero(datos, fichero, "P"))
            estado.SkipWithError("the return was not written");
    }
    estado.counters["budget_ms"] = 20;
}

void BM_CrearFichero390(benchmark::State& estado) { escribir(estado, entorno().d390, "390"); }
BENCHMARK(BM_CrearFichero390)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_CrearFichero353De50Entidades(benchmark::State& estado) { escribir(estado, entorno().d353, "353"); }
BENCHMARK(BM_CrearFichero353De50Entidades)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();

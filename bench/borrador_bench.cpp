// The draft listing of a full annual summary 390 (every amount filled) to
// the "PDF" printer, as the declaration list's "Borrador" makes it, on the
// program's managers loaded from the generated read database.
// Budget: 250 ms (median).
#include "main-program/declarations/declaracion.h"
#include "main-program/draft/listado_borrador.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/motor.h"

#include "database/interfaz_almac_dao36.h"
#include "messages/gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "platform/currency.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"
#include "sql/gestor_conex_sql.h"
#include "vat/gestor_iva.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;

// Ends the whole process, so no figure is ever reported for a half-loaded program.
[[noreturn]] void fallaBorrador(const char* que)
{
    std::fprintf(stderr, "set-up failed: %s\n", que);
    std::exit(1);
}

struct EntornoBorrador {
    kovel::testing::ScratchFolder carpeta;
    CollectionPtr d390;

    EntornoBorrador()
    {
        using namespace KOVEL_MAIN;
        const std::string lectura = kovel::testing::builtDatabase("KOVELR09.MDB");
        // The read database comes first because the object and connection managers are loaded from
        // it. The managers are stored in the program's own globals, not in this struct, so they
        // outlive it.
        objBDLectura = std::make_shared<clsInterfazAlmacDAO36>();
        if (!objBDLectura->booConectar(lectura, false, true)) fallaBorrador("read database");
        objGestorObjetos = std::make_shared<clsgestorObjetos>();
        if (!objGestorObjetos->booCargarGestorObjetos(objBDLectura->Dtb, "OBJETOS")) fallaBorrador("objects");
        objGestorConexSQL = std::make_shared<clsGestorConexSQL>();
        if (!objGestorConexSQL->booCargarConexiones(objBDLectura)) fallaBorrador("connections");
        objGestorMensajes = std::make_shared<clsGestorMensajes>();
        objGestorMensajes->booInicializar(lectura, "CON", "CON");
        colListas = Collection::create();
        if (!booCargarListas()) fallaBorrador("code lists");
        if (!motor::booInicializarIVA() || !motor::booPasarObjetosIVA()) fallaBorrador("VAT engine");

        d390 = Collection::create();
        // The declarant must already be in the group under its key when booNUEVA receives it
        // below.
        auto dte = Collection::create();
        objGestorObjetos->booCrearObjeto("DECLARANTE", dte);
        dte->item("NIF") = Value("12345678Z");
        dte->item("NOMBRE") = Value("Kovel, S.A.");
        d390->add(dte, "DECLARANTE");
        clsDeclaracion decl;
        decl.strModelo("390");
        decl.lngEjercicio(2009);
        decl.strPeriodo("0");
        decl.strNif("12345678Z");
        if (!decl.booNUEVA(d390)) fallaBorrador("new return");
        auto dcion = d390->collection("DECLARACION");
        dcion->item("MODELO") = Value("390");
        dcion->item("EJERCICIO") = Value(std::int32_t{2009});
        dcion->item("PERIODO") = Value("0");
        // The counter runs on across both objects, so no two amounts are equal: the first is
        // 100001.25, the second 100002.25.
        int i = 0;
        for (const char* objeto : {"DECLARACION", "DEC_390"}) {
            auto o = d390->collection(objeto);
            // A property is filled only if its present value reads as currency and its defined
            // type is IMPORTE, which leaves other numeric properties as they were. Keys come from
            // the collection being walked, so the assignment replaces values and adds no entries.
            for (const auto& e : *o)
                if (e.value.asCurrency() && objGestorObjetos->strTipoDato(objeto, e.key) == "IMPORTE")
                    o->item(e.key) = Value(*kovel::Currency::parse(std::to_string(100000 + ++i) + ".25"));
        }
        // The last argument replaces any value inherited from the shell, so the PDF files go to
        // the scratch folder.
        setenv("KOVEL_PDF_DIR", carpeta.path().c_str(), 1);
    }
};

void BM_Borrador390APdf(benchmark::State& estado)
{
    // Built on the first call and kept for all repetitions. That call comes from main after the
    // QApplication exists, and the set-up stays outside the timed loop.
    static EntornoBorrador e;
    for (auto _ : estado) {
        // A new listing per iteration, so its construction and destruction are part of the
        // measured time.
        clsListadoBorrador listado;
        listado.strImpresora = "PDF";
        listado.GenerarBorrador(e.d390, "C", "IMPRESORA");
        if (listado.strFicheroPdf().empty())
            estado.SkipWithError("nothing printed");
        // Deleting the file is not part of making a draft, so it is left out of the time. It also
        // stops the folder from growing over the run.
        estado.PauseTiming();
        std::filesystem::remove(listado.strFicheroPdf());
        estado.ResumeTiming();
    }
    estado.counters["budget_ms"] = 250;
}
// Nine repetitions reported only as aggregates; the median among them is the figure to hold
// against the budget.
BENCHMARK(BM_Borrador390APdf)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    // The final 0 keeps a platform already chosen in the environment. It must come before the
    // QApplication, which picks its platform plugin while it is constructed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt removes the options it knows from argc and argv, and the benchmark library then parses
    // what is left.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Record checks and loading of a 303 declaration of 60 records in the print
// module, with the shipped record formats, object definitions, box rules and
// messages: every record checked against its format, the two conditions,
// the twelve objects of the declaration and the loading of its six
// declaration records and 54 box records. The baseline copies the group of
// records. Budget: 5 ms (median).
#include "build_paths.h"
#include "objects/gestor_objetos.h"
#include "periods/control_partidas.h"
#include "platform/collection.h"
#include "platform/database.h"
#include "platform/message_box.h"
#include "print-module/comun/carga_declaracion.h"
#include "print-module/comun/cls_comun.h"
#include "print-module/core/principal.h"
#include "print-support/gmi/gestor_errores.h"
#include "print-support/gmi/gestor_mensajes.h"
#include "records/procesador_ficheros.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using namespace kovel;

// The loaded managers are shared three ways: through s for the record functions, through comun for
// creating an empty declaration, and through the statics of Principal. They are the same objects,
// so a change to one is seen by every holder.
struct Carga {
    tormik::ServiciosCarga s;
    tormik::clsComun comun;
    CollectionPtr registros = Collection::create();

    Carga()
    {
        installMessageBoxHandler(nullptr);
        db::DbError e;
        auto base = db::Database::open(std::string(KOVEL_BUILD_DATA_DIR) + "/KOVELR09.MDB", false, true, e);
        s.objProcesadorFicheros = std::make_shared<registros::clsProcesadorFicheros>();
        s.objProcesadorFicheros->booFormatos_Cargar(base, "MI_FORMATO_ENTRADA");
        s.objGestorObjetos = std::make_shared<clsgestorObjetos>();
        s.objGestorObjetos->booCargarGestorObjetos(base, "MI_OBJETOS");
        s.objGestorMensajes = std::make_shared<gmi::clsGestorMensajes>();
        s.objGestorMensajes->booCargarMensajes(base, "MI_MENSAJES");
        s.objGestorErrores = std::make_shared<gmi::ClsGestorErrores>();
        s.objControlPartidas = std::make_shared<periods::clsControlPartidas>();
        s.objControlPartidas->booCargar(base, "MI_OBJETOS1", "MI_OBJETO", "MI_PROPIEDAD", "MODELO_PARTIDAS");
        // Set before any record is built or loaded, and pointing at the same rules as s, so both
        // routes give the same answers.
        tormik::Principal::objControlPartidas = s.objControlPartidas;
        tormik::Principal::strIdioma = "C";
        comun.objGestorErrores = s.objGestorErrores;
        comun.objGestorMensajes = s.objGestorMensajes;
        comun.objGestorObjetos = s.objGestorObjetos;

        // Builds one record: the list starts with the record type, followed by its values in field
        // order, and strCOL_FTO turns it into the formatted text that is stored. The order of the
        // values therefore matters, and empty strings hold the place of unfilled fields.
        auto agregar = [&](const std::string& tipo, std::initializer_list<std::string> valores) {
            auto lista = Collection::create();
            lista->add(Value(tipo));
            for (const auto& v : valores)
                lista->add(Value(v));
            registros->add(Value(s.objProcesadorFicheros->strCOL_FTO(tipo, lista)));
        };
        agregar("R01", {"303", "2010", "1T", "1"});
        agregar("R02", {"12345678Z", "Muñoz Ibáñez, Begoña", "Kale Nagusia", "3", "", "2", "A", "001", "Bilbo",
                        "48001", "NORVELA", "", "944000000", ""});
        agregar("R03", {"2095", "0001", "12", "0123456789"});
        agregar("R04", {"REF-303", "Pie"});
        agregar("R05", {"S", "", "", "X", "", "", "01-01-2010", "31-03-2010", "Primer trimestre", "", ""});
        agregar("R06", {"1123456", "Comercio", "", "", "", "", "", "Ane", "944111222"});
        // 54 boxes of the 303 form, amounts of both signs.
        auto cajas = Collection::create();
        // Supplies rows of OBJETO, PROPIEDAD and PARTIDA, so the box numbers come from the shipped
        // rules and are not written here.
        s.objControlPartidas->booObtenerListaGeneracionPA("303", cajas);
        int n = 0;
        for (const auto& c : *cajas) {
            const auto fila = c.value.objectAs<Collection>();
            const std::string objeto = fila->item("OBJETO").toText();
            const std::string propiedad = fila->item("PROPIEDAD").toText();
            // Skipped boxes do not advance n, so the count covers only boxes that really produce a
            // P00IM record.
            if (s.objGestorObjetos->strTipoExterno(objeto, propiedad) != "P00IM")
                continue;
            // Every third record is negative, starting with the first: n = 0 gives - and 1234567,
            // n = 1 gives + and 1234568, and n = 53 gives + and 1234620. That makes 18 negative
            // and 36 positive amounts.
            agregar("P00IM", {fila->item("PARTIDA").toText(), n % 3 ? "+" : "-", std::to_string(1234567 + n)});
            // 54 box records plus the six added above make the 60 checked below.
            if (++n == 54)
                break;
        }
        // A wrong count is only reported and the run goes on; its times then belong to a different
        // amount of work than the budget assumes.
        if (registros->count() != 60)
            std::fprintf(stderr, "the declaration has %d records, not 60\n", registros->count());
    }

    // Returns a new collection with the same record values in the same order, so entries added to
    // or removed from one group leave the master list as it was.
    CollectionPtr copia() const
    {
        auto g = Collection::create();
        for (const auto& r : *registros)
            g->add(r.value);
        return g;
    }
};

Carga& carga()
{
    static Carga c;
    return c;
}

void BM_CopiaDelGrupo(benchmark::State& estado)
{
    Carga& c = carga();
    // Without DoNotOptimize the compiler could drop work whose result is never read.
    for (auto _ : estado)
        benchmark::DoNotOptimize(c.copia());
}
BENCHMARK(BM_CopiaDelGrupo)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_ComprobarYCargar303(benchmark::State& estado)
{
    Carga& c = carga();
    // Starts true and stays false after one failed iteration, since each new result is combined
    // with the previous one.
    bool bien = true;
    for (auto _ : estado) {
        // The copy is made inside the timed part, so its cost is included here; BM_CopiaDelGrupo
        // measures that share by itself.
        auto grupo = c.copia();
        auto errores = Collection::create();
        auto valores = Collection::create();
        std::string referencia = "REF0000001";
        // The steps run in order and stop at the first failure: format, conditions, creation of
        // the empty objects in valores, then loading into them. A failed step makes the iteration
        // cheaper, so the time means something only when "loaded" is 1. The old value of bien
        // comes last so that an earlier failure does not skip the work.
        bien = tormik::QORIKA::booComprobarFormatoRegistros(c.s, grupo, errores, referencia) &&
               tormik::QORIKA::booComprobarCondicionesRegistros(c.s, grupo, errores, referencia) &&
               c.comun.booNuevo(valores, "") &&
               tormik::QORIKA::booCargarDeclaracion(c.s, grupo, valores, referencia, errores, "303") && bien;
    }
    estado.counters["loaded"] = bien ? 1 : 0;
    estado.counters["budget_ms"] = 5;
}
BENCHMARK(BM_ComprobarYCargar303)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();

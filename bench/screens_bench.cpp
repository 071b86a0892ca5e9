// Speed of the screen manager on a generated 150-field screen (a third each
// of amounts, whole numbers and texts, all formatted text boxes):
// preparing it (InicializarInterfaz), showing an instance (booMEM_PAN) and
// taking it back (booPAN_MEM), each within 30 ms; and loading 10,000
// binding rows from a read database within 300 ms. The baseline writes the
// 150 texts straight into the boxes, for the ratio of the transfer to the
// bare cost of the controls.
#include "database/interfaz_almac_dao36.h"
#include "main-program/controls/ctl_text_box.h"
#include "objects/gestor_objetos.h"
#include "platform/message_box.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"
#include "screens/cls_gestor_pantallas.h"
#include "screens/cls_interfaz_pantalla.h"

#include <QApplication>
#include <QGridLayout>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// Generates the screen's definition as SQL, loads it into the object and screen managers, and
// times the transfers between a form of real text boxes and an object in memory. Names hold the
// parts together: property P7 is bound to control txtP7 in the table, in the form and in the
// object. All benchmarks share one Entorno, including its form and values, so what one writes the
// next one finds.
constexpr int kCampos = 150;
constexpr int kFilasCarga = 10000;

// A property of the generated object: CUR, LNG and STR in turn.
const char* tipoDe(int i) { return i % 3 == 0 ? "CUR" : i % 3 == 1 ? "LNG" : "STR"; }
// Must stay in step with tipoDe: the same i % 3 picks the type and its screen format, so that a
// CUR property is shown as IMPORTE.
const char* formatoDe(int i) { return i % 3 == 0 ? "IMPORTE" : i % 3 == 1 ? "NUMERO" : "TEXTO_NOMBRE"; }

// Writes two rows per field, the property in OBJETOS and its binding in INTERFACES_PAN, both with
// the same property name. Only the CUR fields get 2 decimals.
std::string sqlPantalla()
{
    std::string sql;
    for (int i = 0; i < kCampos; ++i) {
        const std::string p = "P" + std::to_string(i);
        sql += "INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, VAL_DEF, NUM, DECIMALES, DES_CAS, DES_EUS)"
               " VALUES ('BENCH', " + std::to_string(i + 1) + ", '" + p + "', '" + tipoDe(i) + "', 'X', '', 13, "
               + (i % 3 == 0 ? "2" : "0") + ", 'Campo " + p + "', '" + p + " eremua');\n";
        sql += "INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO,"
               " ALINEACION) VALUES ('F_BENCH', 'BENCH', '" + p + "', 'txt" + p + "', -1, 'CUSTOM_TEXTBOX', '"
               + formatoDe(i) + "', 'DER');\n";
    }
    return sql;
}

// Lets the database generate the rows: n runs from 0 to 9999, and the whole division n / 100 puts
// 100 bindings on each of 100 screens. Row 1234 belongs to F_12 and binds P1234 to txtP1234.
std::string sqlCarga()
{
    return "WITH RECURSIVE c(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM c WHERE n < " + std::to_string(kFilasCarga - 1)
           + ") INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO,"
             " ALINEACION) SELECT 'F_' || (n / 100), 'BENCH', 'P' || n, 'txtP' || n, -1, 'CUSTOM_TEXTBOX',"
             " 'IMPORTE', 'DER' FROM c;\n";
}

// Members are destroyed in reverse order, so the scratch folder, declared first, goes last, after
// the connections to the databases inside it.
struct Entorno {
    kovel::testing::ScratchFolder carpeta;
    clsInterfazAlmacDAO36 bdl;
    clsInterfazAlmacDAO36 bdlCarga;
    clsgestorObjetos objetos;
    clsGestorPantallas pantallas;
    QWidget form;
    // Plain pointers that own nothing: each box is a child of form, which deletes it.
    std::vector<ctlTextBox*> cajas;
    kovel::CollectionPtr valores = kovel::Collection::create();
    std::shared_ptr<clsInterfazPantalla> interfaz;

    Entorno()
    {
        const std::string ruta = kovel::testing::buildReadDatabase(carpeta / "KOVELR09.MDB", {}, sqlPantalla());
        const std::string rutaCarga = kovel::testing::buildReadDatabase(carpeta / "CARGA.MDB", {}, sqlCarga());
        // The order matters and the short circuit keeps it: the connection comes before the two
        // managers that load from it.
        if (!bdl.booConectar(ruta, false, true) || !objetos.booCargarGestorObjetos(bdl.Dtb, "OBJETOS")
            || !pantallas.booCargarGestorPantallas(bdl) || !bdlCarga.booConectar(rutaCarga, false, true))
            std::fprintf(stderr, "the generated databases did not load\n");
        auto* rejilla = new QGridLayout(&form);
        for (int i = 0; i < kCampos; ++i) {
            auto* c = new ctlTextBox(&form);
            // Has to equal the CONTROL column written by sqlPantalla, txtP0 to txtP149.
            c->setObjectName(QString("txtP%1").arg(i));
            // Five boxes a row: box 7 goes to row 1, column 2, and the last one, 149, to row 29,
            // column 4.
            rejilla->addWidget(c, i / 5, i % 5);
            cajas.push_back(c);
        }
        auto instancia = kovel::Collection::create();
        objetos.booCrearObjeto("BENCH", instancia);
        for (int i = 0; i < kCampos; ++i) {
            // A reference, so the assignments below change the object itself and not a copy.
            kovel::Value& v = instancia->item("P" + std::to_string(i));
            // The value's type follows tipoDe. The largest whole number is 148 * 1000 = 148000,
            // well within 32 bits.
            if (i % 3 == 0)
                v = kovel::Value(*kovel::Currency::parse("1234567.89"));
            else if (i % 3 == 1)
                v = kovel::Value(std::int32_t{i * 1000});
            else
                v = kovel::Value("NOMBRE DEL CAMPO " + std::to_string(i));
        }
        // The key is the object name that the bindings carry in their OBJETO column.
        valores->add(instancia, "BENCH");
        interfaz = pantallas.Interfaces()->item("F_BENCH").objectAs<clsInterfazPantalla>();
        // Prepared once here, after the boxes have their names, so the transfer benchmarks have a
        // ready screen even when a filter leaves BM_InicializarInterfaz150 out.
        pantallas.InicializarInterfaz(&form, objetos, "F_BENCH", "C");
    }
};

Entorno& entorno()
{
    // Built on the first call and not at program start, because form is a widget and needs the
    // QApplication that main creates.
    static Entorno e;
    return e;
}

void BM_Base_EscribirTextos150(benchmark::State& state)
{
    Entorno& e = entorno();
    int vuelta = 0;
    for (auto _ : state) {
        ++vuelta;   // a new text each time, as a transfer writes
        for (int i = 0; i < kCampos; ++i)
            e.cajas[static_cast<std::size_t>(i)]->setProperty("Text", QString("1.234.%1,%2").arg(vuelta).arg(i));
    }
}

void BM_InicializarInterfaz150(benchmark::State& state)
{
    Entorno& e = entorno();
    for (auto _ : state)
        e.pantallas.InicializarInterfaz(&e.form, e.objetos, "F_BENCH", "C");
    state.counters["presupuesto_ms"] = 30;
}

void BM_MEM_PAN150(benchmark::State& state)
{
    Entorno& e = entorno();
    for (auto _ : state)
        benchmark::DoNotOptimize(e.interfaz->booMEM_PAN(&e.form, e.valores, e.objetos, "C"));
    state.counters["presupuesto_ms"] = 30;
}

void BM_PAN_MEM150(benchmark::State& state)
{
    Entorno& e = entorno();
    // Fills the boxes from the object before timing. The baseline benchmark may have left its own
    // texts in them, and in a filtered run they might not have been filled at all.
    e.interfaz->booMEM_PAN(&e.form, e.valores, e.objetos, "C");
    for (auto _ : state)
        benchmark::DoNotOptimize(e.interfaz->booPAN_MEM(&e.form, e.valores, e.objetos, "C"));
    state.counters["presupuesto_ms"] = 30;
}

void BM_CargarGestor10000(benchmark::State& state)
{
    Entorno& e = entorno();
    // Declared outside the loop: each pass loads again into the same manager, and its construction
    // is not timed.
    clsGestorPantallas g;
    for (auto _ : state)
        benchmark::DoNotOptimize(g.booCargarGestorPantallas(e.bdlCarga));
    // The generated rows name 100 screens, so the report shows whether the load was complete.
    state.counters["pantallas"] = g.Interfaces()->count();
    state.counters["presupuesto_ms"] = 300;
}

} // namespace

BENCHMARK(BM_Base_EscribirTextos150)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InicializarInterfaz150)->Unit(benchmark::kMillisecond);   // budget 30 ms
BENCHMARK(BM_MEM_PAN150)->Unit(benchmark::kMillisecond);               // budget 30 ms
BENCHMARK(BM_PAN_MEM150)->Unit(benchmark::kMillisecond);               // budget 30 ms
BENCHMARK(BM_CargarGestor10000)->Unit(benchmark::kMillisecond);        // budget 300 ms

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::printf("Budgets: InicializarInterfaz, booMEM_PAN, booPAN_MEM <= 30 ms each on 150 fields;"
                " load of %d binding rows <= 300 ms.\n", kFilasCarga);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

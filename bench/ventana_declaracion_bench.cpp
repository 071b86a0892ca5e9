// Opening a return in the general-regime container and a model screen over
// it, with the program's managers loaded from the generated read database as
// the start-up loads them and a 390 stored in a copy of the empty work
// database:
//  - the container: the stored return loaded into a new collection, the
//    window created and shown (full recalculation and check of the whole
//    return, header refreshed from the stored return, display); budget
//    150 ms;
//  - a screen through the opener: the working copy, the screen prepared by
//    the screen manager and shown modally, closed at once; budget 100 ms.
// The baseline creates, shows and closes a bare window of the same size,
// for the ratio to what any window costs.
#include "database/interfaz_almac_dao36.h"
#include "errors/gestor_errores.h"
#include "main-program/controls/ctl_text_box.h"
#include "main-program/declarations/declaracion.h"
#include "main-program/declarations/window/f_declaracion.h"
#include "main-program/declarations/window/mostrar_formulario.h"
#include "main-program/declarations/window/pantalla_modelo.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/motor.h"
#include "main-program/startup/opciones_desarrollo.h"
#include "main-program/startup/pantallas.h"
#include "messages/gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "platform/database.h"
#include "platform/message_box.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"
#include "sql/gestor_conex_sql.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;

// One folder for the whole run, made on the first call. That call comes while entorno() is still
// building its own static, so the folder is finished first and, statics being destroyed in reverse
// order, outlives the Entorno.
kovel::testing::ScratchFolder& carpeta()
{
    static kovel::testing::ScratchFolder c;
    return c;
}

// A screen on the frame laid out as the test screens are: three boxes of
// the deductible VAT of a 390, header labels and the five buttons.
class Pantalla : public FrmPantallaModelo {
public:
    Pantalla() : FrmPantallaModelo("F_DEDU")
    {
        auto* r = new QGridLayout(this);
        // Several controls share an object name and differ by their Index property, so the pair
        // identifies a control and both have to be set. The screen is the parent of the widgets
        // and deletes them with itself.
        auto poner = [&](QWidget* w, const char* nombre, int indice, int fila, int columna) {
            w->setObjectName(nombre);
            w->setProperty("Index", indice);
            r->addWidget(w, fila, columna);
        };
        for (int i : {1, 3, 7}) poner(new QLabel(this), "lblCab", i, i, 0);
        for (int i : {1, 2, 3, 7}) poner(new QLabel(this), "lblDat", i, i, 1);
        for (int i = 1; i <= 3; ++i) {
            poner(new QLabel(this), "lbl", i, 10 + i, 0);
            poner(new ctlTextBox(this), "txt", i, 10 + i, 1);
        }
        for (int i = 0; i <= 4; ++i) poner(new QPushButton(this), "cmd", i, 20, i);
        // Queued here, but run only when an event loop turns, which the modal display provides.
        // Without it the modal screen would wait for a user and the benchmark would not go on.
        // With this as context, the call is dropped if the screen is destroyed first.
        QTimer::singleShot(0, this, [this] { cmd_Click(1); });
    }

protected:
    // The screen serves 303 and 390: a 390 takes its own key and object.
    void ClavePorModelo(const std::string& p_strModelo, std::string& p_strPantalla,
                        std::string& p_strObjetoCasillas) override
    {
        // The suffix is appended to what comes in: F_DEDU leaves as F_DEDU_390. A second pass over
        // the same string would append it again. For other models both strings stay as they were.
        if (p_strModelo == "390") {
            p_strPantalla += "_390";
            p_strObjetoCasillas = "DEC_390";
        }
    }
};

// What the benchmarks need from the set-up: the two collections cargar() passes to name the return
// to load, and whether that return was stored.
struct Entorno {
    CollectionPtr declarante, declaracion;
    bool bien = false;
};

// Built once, on the first call, and shared by the benchmarks after that. The order matters: the
// read database is connected before the managers that load from it, and the managers exist before
// the return is made through objGestorObjetos. The KOVEL_MAIN pointers set here stay in place for
// the rest of the run.
Entorno& entorno()
{
    static Entorno e = [] {
        using namespace KOVEL_MAIN;
        Entorno r;
        std::ifstream f(KOVEL_PANTALLAS_PRUEBA);
        std::stringstream sql;
        sql << f.rdbuf();
        const std::string lectura = kovel::testing::buildReadDatabase(carpeta() / "KOVELR09.MDB", {}, sql.str());
        objBDLectura = std::make_shared<clsInterfazAlmacDAO36>();
        objBDLectura->booConectar(lectura, false, true);
        objBDEscritura = std::make_shared<clsInterfazAlmacDAO36>();
        objBDEscritura->booConectar(kovel::testing::copyOfWorkDatabase(carpeta()), false, false);
        objBDEscritura->booEjecutarSQL("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'KOVEL')", true, true);
        objGestorObjetos = std::make_shared<clsgestorObjetos>();
        objGestorObjetos->booCargarGestorObjetos(objBDLectura->Dtb, "OBJETOS");
        objGestorConexSQL = std::make_shared<clsGestorConexSQL>();
        objGestorConexSQL->booCargarConexiones(objBDLectura);
        objGestorMensajes = std::make_shared<clsGestorMensajes>();
        objGestorMensajes->booInicializar(lectura, "CON", "CON");
        objGestorErrores = std::make_shared<clsGestorErrores>();
        // booInicializar takes no arguments, so the table names and the database path are set as
        // properties before it.
        objGestorErrores->strTablaErrores("LISTA_ERRORES");
        objGestorErrores->strTablaMaestroObjetos("MAESTRO_OBJETOS");
        objGestorErrores->strTablaObjetos("OBJETOS");
        objGestorErrores->strBDL(lectura);
        objGestorErrores->booInicializar();
        pantallas::CrearGestorPantallas();
        pantallas::booCargarGestorPantallas();
        colListas = Collection::create();
        booCargarListas();
        motor::booInicializarIVA();
        motor::booPasarObjetosIVA();
        objOpcionesDesarrollo = std::make_shared<clsOpcionesDesarrollo>(carpeta() / "KOVEL09_DESA.INI");

        auto& o = *objGestorObjetos;
        auto datos = Collection::create();
        r.declarante = Collection::create();
        o.booCrearObjeto("DECLARANTE", r.declarante);
        o.AsignarValor("DECLARANTE", "NIF", Value("12345678Z"), r.declarante);
        o.AsignarValor("DECLARANTE", "SIT_TRIB_RES", Value("S"), r.declarante);
        // booNUEVA receives datos, so the declarant has to be in it by then. DECLARACION and
        // DEC_390 are not added here but fetched from datos after that call.
        datos->add(r.declarante, "DECLARANTE");
        clsDeclaracion decl;
        decl.strModelo("390");
        decl.lngEjercicio(2010);
        decl.strPeriodo("0");
        decl.strNif("12345678Z");
        decl.booNUEVA(datos);
        // This is the collection inside datos, not a copy: the values assigned below are therefore
        // also in what booMEM_BAS stores. They repeat the model, year and period given to decl and
        // have to match them.
        r.declaracion = datos->collection("DECLARACION");
        o.AsignarValor("DECLARACION", "MODELO", Value("390"), r.declaracion);
        o.AsignarValor("DECLARACION", "EJERCICIO", Value(std::int32_t(2010)), r.declaracion);
        o.AsignarValor("DECLARACION", "PERIODO", Value("0"), r.declaracion);
        o.AsignarValor("DECLARACION", "ST_RES", Value("S"), r.declaracion);
        decl.CalcularSecuencia(datos);
        auto dec390 = datos->collection("DEC_390");
        for (const char* p : {"RG_BI4", "RG_BI7", "RG_BI16", "RE_BI05", "IA_BC_BI16", "IA_GS_BI16", "OE_EN_INT",
                              "VOL_OPER_NV", "ID_OI", "ID_IM", "CTA_COMP"})
            o.AsignarValor("DEC_390", p, Value(*kovel::Currency::parse("12345.67")), dec390);
        bool copia = false;
        // The result is kept in bien, so that a benchmark can stop with an error instead of timing
        // a return that was not stored.
        r.bien = decl.booMEM_BAS(datos, true, "C", copia);
        return r;
    }();
    return e;
}

// Reads the stored return into a new collection on each call, so a window does not get the
// collection an earlier one worked on.
CollectionPtr cargar()
{
    auto datos = Collection::create();
    clsDeclaracion decl;
    decl.booBAS_MEM(datos, entorno().declarante, entorno().declaracion);
    return datos;
}

void BM_Base_VentanaVacia(benchmark::State& state)
{
    for (auto _ : state) {
        QWidget w;
        w.resize(603, 444);
        w.show();
        // Handles the events queued by show(), painting among them, before the window is closed.
        // BM_AbrirVentana390 does the same, which keeps the two times comparable.
        QCoreApplication::processEvents();
        w.close();
    }
}

void BM_AbrirVentana390(benchmark::State& state)
{
    // Calling entorno() ahead of the loop keeps the set-up out of the measure. After SkipWithError
    // the loop body does not run.
    if (!entorno().bien) state.SkipWithError("the 390 was not stored");
    for (auto _ : state) {
        F_DECLARACION v;
        // The load is inside the loop because it counts towards the budget. The data goes in
        // before show(), which recalculates and checks it.
        v.colDatos(cargar());
        v.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(v.objListaErrores());
        v.close();
    }
    state.counters["presupuesto_ms"] = 150;
}

// The least a container can be: it holds the data, answers with language C and a bare widget of
// its own, and ignores MEM_PAN and PasarPantalla. The time measured is then that of the opener and
// the screen, not of a real container.
class Contenedor : public ContenedorDeclaracion {
public:
    explicit Contenedor(CollectionPtr d) : m_datos(std::move(d)) {}
    CollectionPtr colDatos() const override { return m_datos; }
    void colDatos(CollectionPtr c) override { m_datos = std::move(c); }
    std::string strIdioma() const override { return "C"; }
    void MEM_PAN() override {}
    void PasarPantalla(std::int16_t) override {}
    QWidget* ventana() override { return &m_ventana; }

private:
    CollectionPtr m_datos;
    QWidget m_ventana;
};

void BM_AbrirPantallaPorElAbridor(benchmark::State& state)
{
    if (!entorno().bien) state.SkipWithError("the 390 was not stored");
    // Loaded once, outside the loop: unlike BM_AbrirVentana390, this benchmark leaves out reading
    // the return from the database.
    Contenedor c(cargar());
    auto decl = std::make_shared<clsDeclaracion>();
    decl->strModelo("390");
    decl->lngEjercicio(2010);
    decl->strPeriodo("0");
    decl->strNif("12345678Z");
    bool compensar = false;
    for (auto _ : state) {
        // A new screen is needed per round, since the timer that closes it is armed in the
        // constructor and fires once. The opener takes p without a move, so by reference, and the
        // screen p holds at the end of the round is destroyed there.
        std::unique_ptr<FrmPantallaModelo> p = std::make_unique<Pantalla>();
        KOVEL_MAIN::MostrarFormulario(p, c, 4, -1, decl, compensar, false);
    }
    state.counters["presupuesto_ms"] = 100;
}

} // namespace

BENCHMARK(BM_Base_VentanaVacia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirVentana390)->Unit(benchmark::kMillisecond);            // budget 150 ms
BENCHMARK(BM_AbrirPantallaPorElAbridor)->Unit(benchmark::kMillisecond);  // budget 100 ms

int main(int argc, char** argv)
{
    // Qt needs the application object before the first widget. It also takes its own options out
    // of argv before the benchmark library reads the rest.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The budgets are printed for the reader; no code here compares the times with them, and the
    // exit code does not depend on them.
    std::printf("Budgets: the container of a 390 opened (load, full recalculation and check, display) <= 150 ms;"
                " a screen opened through the opener <= 100 ms.\n");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// One 303 presented from the main program to the "PDF" printer, as its
// container's print button runs it: the presentation object and the filing
// manager registered as at start-up, the options dialog answered by a
// script, the built print module TORMIK09 from the install folder, and the
// stamp. Budget: 1 s (median).
#include "main-program/declarations/declaracion.h"
#include "main-program/declarations/declaraciones.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/motor.h"
#include "main-program/servicios/servicios_presentacion.h"
#include "main-program/commands/gestor_presentacion.h"

#include "build_paths.h"
#include "common/widgets/controls.h"
#include "database/interfaz_almac_dao36.h"
#include "errors/gestor_errores.h"
#include "filing/windows/f_impresora.h"
#include "messages/gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "platform/currency.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"
#include "records/procesador_ficheros.h"
#include "sql/gestor_conex_sql.h"
#include "vat/gestor_iva.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;

// Ends the process, because the environment is built in a constructor that has no benchmark state
// through which to report an error. Being noreturn, it lets the set-up go on without checking
// again.
[[noreturn]] void fallaPresentacion(const char* que)
{
    std::fprintf(stderr, "set-up failed: %s\n", que);
    std::exit(1);
}

// Repeats the program's start-up and then creates, calculates and saves one 303, leaving in datos
// the return that the benchmark presents. The order matters: the read database, the managers
// loaded from it, the work database, the services and last the return.
struct EntornoPresentacion {
    kovel::testing::ScratchFolder carpeta;
    CollectionPtr datos;

    EntornoPresentacion()
    {
        using namespace KOVEL_MAIN;
        // The folders must exist before the variables below point to them and before the work
        // database is copied into trabajo.
        for (const char* sub : {"datos", "pdf", "tmp", "trabajo"})
            std::filesystem::create_directories(carpeta / sub);
        setenv("KOVEL_INSTALL_DIR", KOVEL_INSTALL_FOLDER, 1);
        setenv("KOVEL_DATA_DIR", (carpeta / "datos").c_str(), 1);
        setenv("KOVEL_PDF_DIR", (carpeta / "pdf").c_str(), 1);
        setenv("TMPDIR", (carpeta / "tmp").c_str(), 1);
        setenv("KOVEL_ZEV_KEY", "CLAVEDEPRUEBAKOVEL0048", 1);
        const std::string lectura = kovel::testing::builtDatabase("KOVELR09.MDB");
        // This connection comes first because the object, connection, error and format managers
        // all load their tables through it.
        objBDLectura = std::make_shared<clsInterfazAlmacDAO36>();
        if (!objBDLectura->booConectar(lectura, false, true)) fallaPresentacion("read database");
        objGestorObjetos = std::make_shared<clsgestorObjetos>();
        if (!objGestorObjetos->booCargarGestorObjetos(objBDLectura->Dtb, "OBJETOS")) fallaPresentacion("objects");
        objGestorConexSQL = std::make_shared<clsGestorConexSQL>();
        if (!objGestorConexSQL->booCargarConexiones(objBDLectura)) fallaPresentacion("connections");
        objGestorMensajes = std::make_shared<clsGestorMensajes>();
        objGestorMensajes->booInicializar(lectura, "CON", "CON");
        colListas = Collection::create();
        if (!booCargarListas()) fallaPresentacion("code lists");
        if (!motor::booInicializarIVA() || !motor::booPasarObjetosIVA() || !motor::booCargarEpigrafes())
            fallaPresentacion("VAT engine");
        // The table names and the database path are given to the error manager before
        // booInicializar, which then loads from the open read database.
        auto errores = std::make_shared<clsGestorErrores>();
        errores->strTablaErrores("LISTA_ERRORES");
        errores->strTablaMaestroObjetos("MAESTRO_OBJETOS");
        errores->strTablaObjetos("OBJETOS");
        errores->strBDL(lectura);
        objGestorErrores = errores;
        if (!errores->booInicializar(objBDLectura->Dtb)) fallaPresentacion("errors");
        objProcesadorFicheros = std::make_shared<kovel::registros::clsProcesadorFicheros>();
        if (!objProcesadorFicheros->booFormatos_Cargar(objBDLectura->Dtb, "MI_FORMATO_ENTRADA"))
            fallaPresentacion("formats");
        const std::string trabajo = carpeta / "trabajo/DEDIVE09.MDB";
        // The return is saved into a copy, so the built database stays as it was for other runs.
        // The copy needs a destination that does not exist yet, which the new scratch folder
        // provides.
        std::filesystem::copy_file(kovel::testing::builtDatabase("DEDIVE09VB.MDB"), trabajo);
        strCarpetaTrabajo = carpeta / "trabajo";
        objBDEscritura = std::make_shared<clsInterfazAlmacDAO36>();
        if (!objBDEscritura->booConectar(trabajo, false, false)) fallaPresentacion("work database");
        // The person has the same NIF as the declarant and the return created below.
        objBDEscritura->booEjecutarSQL("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'Kovel')", true, true);
        servicios_presentacion::Registrar();

        datos = Collection::create();
        // The declarant is filled in and added to datos before booNUEVA, which receives the whole
        // collection to create the return in it.
        auto dte = Collection::create();
        objGestorObjetos->booCrearObjeto("DECLARANTE", dte);
        const std::pair<const char*, const char*> declarante[] = {
            {"NIF", "12345678Z"}, {"SIT_TRIB_RES", "S"}, {"NOMBRE", "GARCIA LOPEZ ANA"}, {"VIA", "KALE NAGUSIA"},
            {"MUN_COD", "001"}, {"MUN_DES", "GASTEIZ"}, {"COD_POS", "01001"}, {"PROVINCIA", "NORVELA"},
            {"ACT_CL", "0"}, {"ACT_EPI", "000000"}};
        for (const auto& [p, v] : declarante)
            objGestorObjetos->AsignarValor("DECLARANTE", p, Value(v), dte);
        datos->add(dte, "DECLARANTE");
        clsDeclaracion decl;
        decl.strModelo("303");
        decl.lngEjercicio(2010);
        decl.strPeriodo("1");
        decl.strNif("12345678Z");
        if (!decl.booNUEVA(datos)) fallaPresentacion("new return");
        // DECLARACION is taken from datos only after booNUEVA has succeeded, and the values are
        // then written straight into that collection.
        auto dcion = datos->collection("DECLARACION");
        // The amounts agree with each other: a base of 1000 at 16 % gives the 160 of RG_CT16. The
        // dates cover the first quarter of 2010, matching the period 1 and the year set on decl.
        const std::pair<const char*, Value> valores[] = {
            {"MODELO", Value("303")}, {"EJERCICIO", Value(std::int32_t{2010})}, {"PERIODO", Value("1")},
            {"ST_RES", Value("S")}, {"FEC_INI", Value("01-01-2010")}, {"FEC_FIN", Value("31-03-2010")},
            {"RG_BI16", Value(*kovel::Currency::parse("1000"))}, {"RG_CT16", Value(*kovel::Currency::parse("160"))},
            {"POR_NRV", Value(*kovel::Currency::parse("100"))}};
        for (const auto& [p, v] : valores)
            objGestorObjetos->AsignarValor("DECLARACION", p, v, dcion);
        // The sequence and the calculations run after the values are in place and before the save,
        // so that the saved return holds the calculated results.
        decl.CalcularSecuencia(datos);
        objGestorIVA->ActualizarCalculos_MEM(datos, nullptr, "P", colCargarProrrata(datos), false);
        bool copia = false;
        if (!decl.booMEM_BAS(datos, true, "C", copia)) fallaPresentacion("save");
    }
};

// The user's answer to the options dialog, once it is up.
void responderOpciones()
{
    // The dialog is modal and holds up the benchmark's own code while it is open, so the answer
    // has to come from a timer that fires inside the dialog's event loop. It is therefore started
    // before the presentation.
    auto* reloj = new QTimer;
    reloj->setInterval(1);
    QObject::connect(reloj, &QTimer::timeout, [reloj] {
        auto* v = dynamic_cast<gpre::F_IMPRESORA*>(QApplication::activeModalWidget());
        // Ticks that arrive before the dialog is visible do nothing, and the timer tries again a
        // millisecond later.
        if (!v || !v->isVisible())
            return;
        // The timer stops before the click, so no later tick can answer a second time. It is
        // released with deleteLater because this code is running from its own signal.
        reloj->stop();
        reloj->deleteLater();
        const std::pair<int, const char*> textos[] = {{0, "GASTEIZ"}, {1, "1"}, {2, "1"}, {3, "05/03/2010"}};
        for (const auto& [i, s] : textos)
            qobject_cast<QLineEdit*>(kovel::controls::find(v, "Txt", i))->setText(s);
        auto* impresoras = v->findChild<QComboBox*>("cboImpresoras");
        impresoras->setCurrentIndex(impresoras->findText("PDF"));
        // The click comes last, when the four texts and the printer are already set, since it
        // sends the dialog's answer.
        qobject_cast<QPushButton*>(kovel::controls::find(v, "cmd", 0))->click();
    });
    reloj->start();
}

// The environment is static and built before the loop, so its cost is left out of the timing and
// all repetitions present the same return.
void BM_Presentar303APdf(benchmark::State& estado)
{
    static EntornoPresentacion e;
    for (auto _ : estado) {
        // Each iteration needs a new timer, because the previous one deletes itself after
        // answering one dialog. Without it the dialog would wait for a user.
        responderOpciones();
        auto presentacion = componentes::CrearPresentacion();
        presentacion->strIdioma("C");
        bool refrescar = false;
        // Both the result and refrescar are checked: a call that succeeds but leaves refrescar
        // false is also reported as not presented.
        if (!presentacion->booRealizarPresentacion(e.datos, "P", refrescar, nullptr) || !refrescar)
            estado.SkipWithError("the return was not presented");
    }
    estado.counters["budget_ms"] = 1000;
}
// Each repetition times a single presentation, and the report gives only the aggregates of the
// five, the median among them.
BENCHMARK(BM_Presentar303APdf)->Unit(benchmark::kMillisecond)->Repetitions(5)->Iterations(1)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    // The final 0 keeps a platform already chosen in the environment; offscreen is only the
    // default. Qt reads the variable when QApplication is created, so it must be set before.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

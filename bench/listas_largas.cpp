// The windows that list what a work database holds, over generated work
// databases of 3,000, 30,000 and 75,000 returns (one taxpayer per ten
// returns), each shown offscreen until its list is full:
//  - the export window (the returns read and listed) and the import window
//    (an exchange file of those returns checked, read and listed), each
//    beside what it reads before it lists, without a window;
//  - the filing selection (the manager's query and the list);
//  - the backup contents report over that database (one row per taxpayer);
//  - the message list with one message per return;
//  - the group return's entity list with one entity per return, and its
//    import window over one member's 322 return per return.
// Budget: 75,000 returns listed in under 3 s on one core (taskset -c 0), and
// ten times the rows in at most twelve times the time (the "x3k" counter of
// the 30,000 and 75,000 rows gives the time over that of 3,000 rows).
#include "entorno_programa.h"

#include "backup/windows/f_informe_cs.h"
#include "common/widgets/controls.h"
#include "errors/lista_errores.h"
#include "filing/gestor_presentacion.h"
#include "filing/tests/declaraciones_generadas.h"
#include "filing/windows/f_seleccion.h"
#include "main-program/declarations/window/f_lista_errores.h"
#include "main-program/exchange/imp_declaraciones.h"
#include "main-program/exchange/window/f_proc_dec.h"
#include "main-program/model353/f_dec_353.h"
#include "main-program/model353/pantallas_353.h"
#include "platform/database.h"
#include "platform/memory.h"
#include "platform/testing/recording_message_boxes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeWidget>

#include <cstdio>
#include <filesystem>
#include <map>

namespace {

using kovel::Value;
namespace fs = std::filesystem;

constexpr int kTamanos[] = {3000, 30000, 75000};

kovel::testing::RecordingMessageBoxes& cajas()
{
    static kovel::testing::RecordingMessageBoxes c;
    return c;
}

class Mudo : public intercambio::ControlIntercambio {
public:
    void MensajeProgreso(const std::string&) override {}
    std::string strMensaje(std::int32_t) override { return {}; }
};

std::shared_ptr<kovel::db::Database> trabajo() { return KOVEL_MAIN::objBDEscritura->Dtb; }

// The work database holds n returns of n / 10 taxpayers; beside it, a copy
// for the backup report, the exchange file of the n returns, and an empty
// work database for the import. Made once per size.
std::string g_fichero, g_copia, g_vacia;
bool llenar(int n)
{
    static int lleno = 0;
    if (lleno == n) return true;
    lleno = 0;
    auto bd = trabajo();
    kovel::db::DbError e;
    if (!bd->execute("DELETE FROM DEC_322; DELETE FROM DEC_303; DELETE FROM DEC_390; DELETE FROM DECLARACIONES; "
                     "DELETE FROM PERSONAS;",
                     e)) {
        std::fprintf(stderr, "set-up failed: %s\n", e.description.c_str());
        return false;
    }
    if (const std::string error = prueba_gestor::generarDeclaraciones(*bd, n, n / 10); !error.empty()) {
        std::fprintf(stderr, "set-up failed: %s\n", error.c_str());
        return false;
    }
    const std::string filas = std::to_string(n);
    const auto& carpeta = bench_programa::carpeta();
    g_fichero = carpeta / ("LISTAS_" + filas + ".QMX");
    g_copia = carpeta / ("COPIA_" + filas + ".MDB");
    g_vacia = carpeta / "IMPORTAR.MDB";
    fs::copy_file(bd->path(), g_copia, fs::copy_options::overwrite_existing);
    Mudo m;
    clsImpDeclaraciones imp;
    if (!imp.booCargarDatosExportacion(bd, &m) || !imp.booExportarDeclaraciones(bd, g_fichero, &m)) {
        std::fprintf(stderr, "set-up failed: the exchange file of %d returns\n", n);
        return false;
    }
    lleno = n;
    return true;
}

// The n taxpayers of group G0001 beside them, each with a 322 of January
// 2010, for the group's import window.
bool miembros(int n)
{
    static int hechos = 0;
    if (hechos == n) return true;
    kovel::db::DbError e;
    const std::string filas = std::to_string(n);
    if (!trabajo()->execute(
            "INSERT INTO PERSONAS (NIF, NOMBRE, PROVINCIA, NUM_GRP) "
            "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < " + filas + ") "
            "SELECT printf('E%08d', i), 'Miembro', 'Norvela', 'G0001' FROM k;"
            "INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) "
            "SELECT NIF, '322', '2010', 'E', 1 FROM PERSONAS WHERE NUM_GRP = 'G0001';"
            "INSERT INTO DEC_322 (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, RDO_AUTOLIQ) "
            "SELECT DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, '100' FROM DECLARACIONES WHERE MODELO = '322';",
            e)) {
        std::fprintf(stderr, "set-up failed: %s\n", e.description.c_str());
        return false;
    }
    hechos = n;
    return true;
}

// The time of each benchmark at 3,000 rows, for the growth ratio.
std::map<std::string, double>& base3k()
{
    static std::map<std::string, double> m;
    return m;
}

// Runs one listing per iteration: `mostrar` shows the window and answers the
// rows it lists once full (0 when it never fills within ten minutes).
void medir(benchmark::State& state, const char* nombre, int filasEsperadas,
           const std::function<int()>& mostrar, bool p_booMiembros = false)
{
    const int n = static_cast<int>(state.range(0));
    const bool bien = bench_programa::preparar([] { model353::RegistrarPantallas(); }) && llenar(n) &&
                      (!p_booMiembros || miembros(n));
    if (!bien) {
        state.SkipWithError("set-up failed");
        return;
    }
    QElapsedTimer reloj;
    double total = 0;
    int vueltas = 0;
    for (auto _ : state) {
        reloj.start();
        const int filas = mostrar();
        total += static_cast<double>(reloj.nsecsElapsed()) / 1e9;
        ++vueltas;
        if (filas != filasEsperadas) {
            const std::string error = "listed " + std::to_string(filas) + " rows of " + std::to_string(filasEsperadas);
            state.SkipWithError(error.c_str());
            return;
        }
    }
    const double segundos = total / vueltas;
    state.counters["filas"] = filasEsperadas;
    state.counters["presupuesto_s"] = 3;
    if (n == kTamanos[0]) base3k()[nombre] = segundos;
    else if (base3k().count(nombre)) state.counters["x3k"] = segundos / base3k()[nombre];
    if (!cajas().boxes().empty()) {
        std::fprintf(stderr, "box: %s | %s\n", cajas().boxes().front().title.c_str(),
                     cajas().boxes().front().text.c_str());
        cajas().clear();
    }
}

// Events run until the list holds `filas` rows, ten minutes at most.
int esperarFilas(QTreeWidget* lista, int filas)
{
    QElapsedTimer limite;
    limite.start();
    while (lista->topLevelItemCount() < filas && limite.elapsed() < 600000) QApplication::processEvents();
    return lista->topLevelItemCount();
}

void BM_Exportacion(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    medir(state, "exportacion", n, [n] {
        F_PROC_DEC ventana;
        ventana.IniciarModoExportacion("C", nullptr, trabajo());
        ventana.show();
        return esperarFilas(ventana.lvDeclaraciones(), n);
    });
}

void BM_Importacion(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    medir(state, "importacion", n, [n] {
        F_PROC_DEC ventana;
        fs::copy_file(kovel::testing::builtDatabase("DEDIVE09VB.MDB"), g_vacia, fs::copy_options::overwrite_existing);
        ventana.IniciarModoImportacion("C", nullptr, g_vacia);
        ventana.show();
        QApplication::processEvents();
        ventana.CargarFichero(g_fichero);
        return esperarFilas(ventana.lvDeclaraciones(), n);
    });
}

// What the two windows read before they list, without a window: the
// returns of the work database, and the exchange file checked and read.
void BM_CargaExportacion(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    medir(state, "carga_exportacion", n, [] {
        Mudo m;
        clsImpDeclaraciones imp;
        return imp.booCargarDatosExportacion(trabajo(), &m) ? imp.colDeclaraciones()->count() : 0;
    });
}

void BM_CargaImportacion(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    medir(state, "carga_importacion", n, [] {
        fs::copy_file(kovel::testing::builtDatabase("DEDIVE09VB.MDB"), g_vacia, fs::copy_options::overwrite_existing);
        Mudo m;
        clsImpDeclaraciones imp;
        return imp.booCargarDatosImportacion(g_fichero, g_vacia, &m) ? imp.colDeclaraciones()->count() : 0;
    });
}

void BM_SeleccionPresentacion(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    medir(state, "seleccion", n, [] {
        gpre::clsGesPresentacion gestor;
        gestor.strBD(trabajo()->path());
        gestor.strConsulta("LST03");
        gestor.strFicConfiguracion(bench_programa::carpeta() / "KOVEL09.INI");
        if (!gestor.booCargarConfiguracion(kovel::testing::builtDatabase("KOVELR09.MDB"))) return 0;
        gpre::F_SELECCION ventana(&gestor);
        ventana.Mostrar();
        const int filas = ventana.lstPresentacion()->topLevelItemCount();
        ventana.close();
        gestor.Cerrar();
        return filas;
    });
}

void BM_InformeCopia(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    medir(state, "informe", n / 10, [] {
        F_INFORME_CS informe;
        informe.strBDE = g_copia;
        informe.strBDL = kovel::testing::builtDatabase("KOVELR09.MDB");
        informe.strConfiguracion = bench_programa::carpeta() / "KOVEL09.INI";
        informe.strRutaCs = bench_programa::carpeta() / "copia.ZEV";
        informe.strIdioma("C");
        informe.colConsultas = kovel::Collection::create();
        informe.colConsultas->add(Value(std::string("RESUMEN_DECLARANTES")), "RESUMEN_DECLARANTES");
        informe.show();
        QApplication::processEvents();
        return informe.LtCS->topLevelItemCount();
    });
}

void BM_ListaErrores(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    medir(state, "errores", n, [n] {
        auto lista = KOVEL_MAIN::objGestorErrores->objCrearListaErrores();
        for (int i = 0; i < n; ++i) {
            std::string objeto = "DECLARACION", campo = "ID_OI";
            lista->booAgregarError(i % 2 ? 90 : 12, objeto, i, campo);
        }
        F_LISTA_ERRORES ventana;
        ventana.objListaErrores = lista;
        ventana.show();
        QApplication::processEvents();
        return ventana.findChild<QTreeWidget*>("lvLista")->topLevelItemCount();
    });
}

void BM_Entidades353(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    KOVEL_MAIN::boo2Semestre2010 = false;
    medir(state, "entidades353", n, [n] {
        const auto a = bench_programa::grupo353("E", n);
        F_DEC_353 ventana;
        ventana.colDatos(a.datos);
        ventana.show();
        QApplication::processEvents();
        const int filas = ventana.lvEntidades()->topLevelItemCount();
        ventana.close();
        return filas;
    });
}

void BM_Importacion353(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    medir(state, "importacion353", n, [] {
        const auto a = bench_programa::grupo353("E", 1);
        F353_IMPORTAR ventana;
        ventana.colDatos = a.datos;
        ventana.show();
        QApplication::processEvents();
        auto* lista = qobject_cast<QTreeWidget*>(kovel::controls::find(&ventana, "lvLista"));
        const int filas = lista ? lista->topLevelItemCount() : 0;
        ventana.close();
        return filas;
    }, true);
}

} // namespace

int main(int argc, char** argv)
{
    // As the program does first thing: freed memory is kept for reuse.
    kovel::memory::keepFreedMemory();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    cajas();
    // Every window at one size, then the next size: the databases are made
    // once per size, and the smallest gives the times the others compare to.
    const std::pair<const char*, void (*)(benchmark::State&)> ventanas[] = {
        {"exportacion", BM_Exportacion},     {"exportacion_carga", BM_CargaExportacion},
        {"importacion", BM_Importacion},     {"importacion_carga", BM_CargaImportacion},
        {"seleccion", BM_SeleccionPresentacion}, {"informe_copia", BM_InformeCopia},
        {"lista_errores", BM_ListaErrores},  {"entidades_353", BM_Entidades353},
        {"importacion_353", BM_Importacion353},
    };
    for (const int n : kTamanos)
        for (const auto& [nombre, funcion] : ventanas)
            benchmark::RegisterBenchmark(nombre, funcion)
                ->Arg(n)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1)
                ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    std::printf("Budget: 75,000 returns listed in under 3 s on one core; ten times the rows in at most twelve"
                " times the time (x3k: the time over that of 3,000 returns).\n");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

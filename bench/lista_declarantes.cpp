// The taxpayer list over 10,000 taxpayers, after a real start-up of the
// program in a scratch data folder:
//  - opening the list from the main window (window, screen captions, list
//    definition, the query loaded and its first page shown, the three
//    combos filled); budget 500 ms;
//  - a filter reload: a letter chosen in "Nombre (desde)" and the list
//    loaded again under the new condition; budget 300 ms.
// The baseline reads the list's query over the same view in full, for the
// ratio to the rows' own cost. Last, over work databases of 3,000, 30,000
// and 75,000 returns (one taxpayer per ten): the taxpayer list opened, and
// one taxpayer's declaration list; the long-list budget, 75,000 returns in
// under 3 s and ten times the rows in at most twelve times the time.
#include "build_paths.h"
#include "main-program/controls/ctrl_lista.h"
#include "main-program/declarations/list/f_declaracion_lista.h"
#include "filing/tests/declaraciones_generadas.h"
#include "objects/gestor_objetos.h"
#include "screens/cls_controlador_grid.h"
#include "main-program/shell/comandos_mdi.h"
#include "main-program/shell/f_escudo.h"
#include "main-program/shell/mdi.h"
#include "main-program/shell/ventanas.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/taxpayers/windows/f_declarante_lista.h"
#include "main-program/taxpayers/windows/ventanas_declarantes.h"

#include "database/interfaz_almac_dao36.h"
#include "platform/database.h"
#include "platform/message_box.h"
#include "platform/recordset.h"
#include "platform/testing/scratch_folder.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kDeclarantes = 10000;

kovel::testing::ScratchFolder& carpeta()
{
    static kovel::testing::ScratchFolder c;
    return c;
}

// Boxes are written to standard error and answered with OK.
class Cajas : public kovel::MessageBoxHandler {
public:
    kovel::MsgAnswer show(const kovel::MessageRequest& r) override
    {
        std::fprintf(stderr, "box: %s | %s\n", r.title.c_str(), r.text.c_str());
        return kovel::MsgAnswer::OK;
    }
};

bool arrancar()
{
    static bool hecho = false;
    if (hecho) return true;
    setenv("KOVEL_DATA_DIR", carpeta().path().c_str(), 1);
    setenv("KOVEL_INSTALL_DIR", KOVEL_INSTALL_FOLDER, 1);
    kovel::installMessageBoxHandler(std::make_shared<Cajas>());
    shell::InstalarVentanas();
    ventanas_declarantes::Registrar();
    auto* vigia = new QTimer;
    QObject::connect(vigia, &QTimer::timeout, [] {
        if (auto* escudo = qobject_cast<F_ESCUDO*>(QApplication::activeModalWidget())) {
            QKeyEvent intro(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(escudo, &intro);
        }
    });
    vigia->start(10);
    if (!KOVEL_MAIN::Main("")) {
        std::fprintf(stderr, "start-up failed\n");
        return false;
    }
    for (int i = 0; i < 100; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
    const char* situaciones[] = {"Régimen general", "Gran empresa", "RÉGIMEN SIMPLIFICADO", "Grupo de entidades"};
    kovel::db::DbError err;
    auto base = KOVEL_MAIN::objBDEscritura->Dtb;
    kovel::db::Transaction transaccion(base, err);
    for (int i = 1; i <= kDeclarantes; ++i) {
        char nif[16], nombre[32];
        std::snprintf(nif, sizeof nif, "%08dA", i);
        std::snprintf(nombre, sizeof nombre, "%c%c PERSONA %05d", 'A' + (i * 7) % 26, 'A' + i % 26, i);
        if (!base->execute("INSERT INTO PERSONAS (NIF, NOMBRE, SIT_TRIB_CAS, SIT_TRIB_EUS) VALUES (?1, ?2, ?3, 'x')",
                           err, std::vector<kovel::Value>{kovel::Value(nif), kovel::Value(nombre),
                                                          kovel::Value(situaciones[i % 4])})) {
            std::fprintf(stderr, "%s\n", err.description.c_str());
            return false;
        }
    }
    if (!transaccion.commit(err)) return false;
    hecho = true;
    return true;
}

F_DECLARANTE_LISTA* abierta()
{
    for (auto* sub : Mdi::principal()->mdiArea()->subWindowList())
        if (auto* l = qobject_cast<F_DECLARANTE_LISTA*>(sub->widget())) return l;
    return nullptr;
}

void cerrar()
{
    for (auto* sub : Mdi::principal()->mdiArea()->subWindowList()) delete sub;
    QApplication::processEvents();
}

void AbrirLista(benchmark::State& state)
{
    if (!arrancar()) {
        state.SkipWithError("start-up failed");
        return;
    }
    for (auto _ : state) {
        Mdi::principal()->ListaDeclarantes(false, QString());
        if (!abierta() || abierta()->lista()->lngNumRegistros() != kDeclarantes) state.SkipWithError("not loaded");
        state.PauseTiming();
        cerrar();
        state.ResumeTiming();
    }
}

void RecargarFiltro(benchmark::State& state)
{
    if (!arrancar()) {
        state.SkipWithError("start-up failed");
        return;
    }
    Mdi::principal()->ListaDeclarantes(false, QString());
    F_DECLARANTE_LISTA* l = abierta();
    QComboBox* desde = l->combo(0);
    int letra = 1;
    for (auto _ : state) {
        letra = letra % 25 + 1;   // B..Z, a new condition each time
        desde->setCurrentIndex(letra);
        emit desde->activated(letra);
    }
    cerrar();
}

void Base_ConsultaLista(benchmark::State& state)
{
    if (!arrancar()) {
        state.SkipWithError("start-up failed");
        return;
    }
    for (auto _ : state) {
        kovel::db::DbError err;
        auto rs = KOVEL_MAIN::objBDEscritura->Dtb->openRecordset(
            "SELECT NIF, NOMBRE, SIT_TRIB_CAS, RDM, SIT_TRIB_EUS FROM LST01 ORDER BY NOMBRE",
            kovel::db::RecordsetType::Snapshot, err);
        long n = 0;
        for (; rs && !rs->eof(); rs->moveNext()) ++n;
        benchmark::DoNotOptimize(n);
    }
}

// The work database holds n generated returns of n / 10 taxpayers instead.
bool conDeclaraciones(int n)
{
    static int hechas = 0;
    if (hechas == n) return true;
    kovel::db::DbError err;
    auto base = KOVEL_MAIN::objBDEscritura->Dtb;
    if (!base->execute("DELETE FROM DEC_303; DELETE FROM DEC_390; DELETE FROM DECLARACIONES; DELETE FROM PERSONAS;",
                       err))
        return false;
    if (!prueba_gestor::generarDeclaraciones(*base, n, n / 10).empty()) return false;
    hechas = n;
    return true;
}

void ListaDeclarantesLarga(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    if (!arrancar() || !conDeclaraciones(n)) {
        state.SkipWithError("set-up failed");
        return;
    }
    for (auto _ : state) {
        Mdi::principal()->ListaDeclarantes(false, QString());
        if (!abierta() || abierta()->lista()->lngNumRegistros() != n / 10) state.SkipWithError("not loaded");
        state.PauseTiming();
        cerrar();
        state.ResumeTiming();
    }
    state.counters["presupuesto_s"] = 3;
}

void ListaDeclaracionesLarga(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    if (!arrancar() || !conDeclaraciones(n)) {
        state.SkipWithError("set-up failed");
        return;
    }
    for (auto _ : state) {
        auto& o = *KOVEL_MAIN::objGestorObjetos;
        auto d = kovel::Collection::create();
        o.booCrearObjeto("DECLARANTE", d);
        o.AsignarValor("DECLARANTE", "NIF", kovel::Value("00000001X"), d);
        F_DECLARACION_LISTA lista;
        lista.colDatos->add(d, "DECLARANTE");
        lista.show();
        // Taxpayer 1 holds every tenth return.
        if (lista.controlador().lngFilas() != 10) state.SkipWithError("the taxpayer's returns are not listed");
    }
    state.counters["presupuesto_s"] = 3;
}

} // namespace

BENCHMARK(Base_ConsultaLista)->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(AbrirLista)->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(RecargarFiltro)->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(ListaDeclarantesLarga)->Arg(3000)->Arg(30000)->Arg(75000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ListaDeclaracionesLarga)->Arg(3000)->Arg(30000)->Arg(75000)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion("9.0.0");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    KOVEL_MAIN::FinalizarAplicacion();
    return 0;
}

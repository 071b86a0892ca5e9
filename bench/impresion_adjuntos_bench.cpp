// Speed of printing an attached document: an answer to a requirement whose
// allegations take three annex sheets, printed from its main window to
// "PDF" (load, check, options window accepted at once, page-record file,
// one PDF job), within 1 s.
#include "attachments/documento.h"
#include "attachments/gestor_periodos.h"
#include "attachments/principal.h"
#include "attachments/windows/f_impresora.h"
#include "attachments/windows/f_requer.h"

#include "common/widgets/controls.h"
#include "platform/collection.h"
#include "platform/database.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Points the program at two scratch folders. The members are built before the constructor body
// runs, so both folders exist when their paths go into the environment. An instance must therefore
// come before booInicializar.
struct EntornoBenchImpresion {
    kovel::testing::ScratchFolder instalacion;
    kovel::testing::ScratchFolder datos;
    EntornoBenchImpresion()
    {
        setenv("KOVEL_INSTALL_DIR", instalacion.path().c_str(), 1);
        setenv("KOVEL_DATA_DIR", datos.path().c_str(), 1);
        setenv("KOVEL_PDF_DIR", (datos / "PDF").c_str(), 1);
        // Creates _DA as well, which the copies below need: copy_file does not make parent
        // folders.
        fs::create_directories(instalacion / "_DA/_WMF");
        fs::copy_file(kovel::testing::builtDatabase("_DA/ZE09.MDB"), instalacion / "_DA/ZE09.MDB");
        for (const auto& f : fs::directory_iterator(fs::path(kovel::testing::builtDatabase("_DA/_WMF"))))
            fs::copy_file(f.path(), instalacion / "_DA/_WMF" / f.path().filename());
    }
};

// 180 lines: 14 on the page, 166 on three annex sheets of 70.
std::string alegacionesBench()
{
    std::string t;
    // The 166 lines past the page fill sheets of 70, 70 and 26. With 154 lines or fewer (14 + 140)
    // two sheets would be enough.
    for (int i = 1; i <= 180; ++i)
        t += "Línea " + std::to_string(i) + ": la factura 'F-12' del año 2009, según el acuerdo nº 7.\n";
    return t;
}

void BM_ImprimirTresHojasAnexas(benchmark::State& state)
{
    EntornoBenchImpresion entorno;
    adjuntos::clsRequerimiento doc;
    doc.strBDProgramaAyuda = kovel::testing::builtDatabase("KOVELR09.MDB");
    if (!adjuntos::booInicializar(false, "REQ", "C", doc)) {
        state.SkipWithError("start-up failed");
        return;
    }
    {
        // The inner block drops this handle to the user database before the window is built.
        auto bd = kovel::testing::openOrFail(adjuntos::strRutaBDUsuario());
        kovel::db::DbError err;
        // The allegations are bound as a parameter because their text holds single quotes
        // ('F-12'), which would end an SQL literal.
        bd->execute("INSERT INTO REQUERIMIENTO (SECUENCIA, NUM_REQ, CONC_IMP, EJERCICIO, PERIODO, CON_NIF, CON_NOM, "
                    "ALEGACION, DOCUMENTACION) VALUES (1, 'R-1', ?, 2009, '2', '12345678Z', 'GARAI URRUTIA, ANE', ?, "
                    "'Copia de la factura.')",
                    err,
                    std::vector<kovel::Value>{doc.objPeriodo->colConceptos()->collection(1)->item("CAS"),
                                              kovel::Value(alegacionesBench())});
        bd->execute("INSERT INTO PERSONAS (NIF, NOMBRE, VIA, COD_POSTAL, MUNICIPIO, PROVINCIA) VALUES ('12345678Z', "
                    "'GARAI URRUTIA, ANE', 'Kale Nagusia', '48001', 'Bilbao', 'Bizkaia')",
                    err);
    }
    // Matches the SECUENCIA of the row inserted above.
    doc.lngSecuencia = 1;
    adjuntos::F_REQUER principal;
    principal.Inicializar(&doc, kovel::Collection::create(), kovel::Collection::create(), "C", "303");
    principal.show();
    // The click in the timed loop is held up by the modal options window, so a timer fills in and
    // accepts that window from within the event loop. Interval 0 fires whenever the loop has
    // nothing else pending.
    QTimer vigia;
    vigia.setInterval(0);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* w = qobject_cast<adjuntos::F_IMPRESORA*>(QApplication::activeModalWidget());
        // Ticks that find no options window, or another modal one, do nothing; a later tick tries
        // again.
        if (!w || !w->isVisible()) return;
        qobject_cast<QLineEdit*>(kovel::controls::find(w, "txt", 0))->setText("BILBAO");
        auto* impresoras = w->findChild<QComboBox*>("cboImpresoras");
        impresoras->setCurrentIndex(impresoras->findText("PDF"));
        w->cmd_Click(0);
    });
    vigia.start();
    // Times the whole click, including the timer's handling of the options window. The set-up
    // above stays outside the measurement.
    for (auto _ : state) principal.cmd_Click(4);
    vigia.stop();
    std::size_t pdfs = 0;
    // Each comparison adds 1 for a .pdf file and 0 for anything else.
    for (const auto& f : fs::directory_iterator(entorno.datos / "PDF")) pdfs += f.path().extension() == ".pdf";
    state.counters["pdf"] = static_cast<double>(pdfs);
    state.counters["presupuesto_ms"] = 1000;
    principal.close();
    adjuntos::Finalizar();
}

} // namespace

// Each repetition calls the function afresh with new folders: 5 x 3 = 15 timed prints.
BENCHMARK(BM_ImprimirTresHojasAnexas)->Repetitions(5)->Iterations(3)->Unit(benchmark::kMillisecond);  // budget 1 s

int main(int argc, char** argv)
{
    // Must exist before any widget, and takes Qt's own arguments out of argv before the benchmark
    // library reads the rest.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::printf("Budget: an answer to a requirement with three annex sheets printed to PDF <= 1000 ms.\n");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

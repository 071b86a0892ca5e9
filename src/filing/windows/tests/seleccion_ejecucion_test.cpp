// The selection window's runs with the filing dialogs hooked in: every
// control disabled while the main program runs and given back afterwards,
// the online-office offer after a successful internet run (answered Yes
// with "do not ask again" ticked: the page of the settings opened, "Mostrar"
// written "N" in the program's INI file) and only then; the list printed to
// the "PDF" printer from its button, its lines read back with pdftotext.
#include "filing/tests/gestor_prueba.h"
#include "filing/tests/presentacion_grabadora.h"

#include "common/widgets/controls.h"
#include "common/widgets/qt_line_printer.h"
#include "common/zeg_fini.h"
#include "filing/listado_seleccion.h"
#include "filing/windows/f_seleccion.h"
#include "filing/windows/f_zerbinet.h"
#include "filing/windows/ventanas.h"
#include "platform/files.h"
#include "platform/gui/printer_list.h"
#include "platform/process.h"

#include <QApplication>
#include <QCheckBox>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <filesystem>

namespace {

using namespace prueba_gestor;
namespace ctl = kovel::controls;

class EjecucionSeleccion : public GestorPrueba {
protected:
    void SetUp() override
    {
        GestorPrueba::SetUp();
        anteriores = gpre::Ventanas();
        gpre::InstalarVentanas();
        anteriorAbrir = kovel::process::installShellOpenHandler([this](const std::string& d) {
            abiertas.push_back(d);
            return true;
        });
        ZEG_FINI::booEscribirINI(ini, "Zerbinet", "WWWCas", "https://oficina.example/acceso");
        ZEG_FINI::booEscribirINI(ini, "Zerbinet", "Mostrar", "S");
    }
    void TearDown() override
    {
        kovel::process::installShellOpenHandler(anteriorAbrir);
        gpre::Ventanas() = anteriores;
        GestorPrueba::TearDown();
    }

    // Every control's own enabled state, in the window's order.
    static std::vector<bool> estados(const QWidget& w)
    {
        std::vector<bool> v;
        for (QWidget* c : ctl::controlsOf(&w))
            v.push_back(ctl::enabled(c));
        return v;
    }

    // Answers the offer once it is on screen: ticks the box, presses Yes.
    void responderOferta()
    {
        auto* sondeo = new QTimer(qApp);
        QObject::connect(sondeo, &QTimer::timeout, sondeo, [this, sondeo] {
            for (QWidget* v : QApplication::topLevelWidgets()) {
                auto* oferta = v->objectName() == "F_ZERBINET" ? static_cast<gpre::F_ZERBINET*>(v) : nullptr;
                if (!oferta || !oferta->isVisible())
                    continue;
                ofertaVista = true;
                oferta->casilla()->click();
                oferta->boton(0)->click();
                sondeo->deleteLater();
                return;
            }
        });
        sondeo->start(20);
    }

    gpre::FabricasVentanas anteriores;
    kovel::process::ShellOpenHandler anteriorAbrir;
    std::vector<std::string> abiertas;
    bool ofertaVista = false;
    std::shared_ptr<PresentacionGrabadora> presentacion = std::make_shared<PresentacionGrabadora>();
};

TEST_F(EjecucionSeleccion, InternetRunDisablesEveryControlThenOffersTheOnlineOffice)
{
    auto g = gestor(lecturaNormal());
    g->strCaption("Presentación de declaraciones");
    g->objPresentacion(presentacion);
    gpre::F_SELECCION w(g.get());
    w.Mostrar();
    w.lstPresentacion()->topLevelItem(0)->setSelected(true);
    const std::vector<bool> antes = estados(w);
    ASSERT_FALSE(antes.empty());

    std::vector<bool> durante;
    bool procesando = false;
    presentacion->alPresentar = [&] {
        durante = estados(w);
        procesando = w.booProcesando();
    };
    responderOferta();
    w.cmd_Click(2);

    EXPECT_TRUE(procesando);
    EXPECT_EQ(durante, std::vector<bool>(antes.size(), false)) << "every control disabled inside the callback";
    EXPECT_EQ(estados(w), antes) << "every control as it was afterwards";
    EXPECT_FALSE(w.booProcesando());
    ASSERT_EQ(presentacion->llamadas.size(), 2u);
    EXPECT_EQ(presentacion->llamadas[1].tipo, "I");
    EXPECT_TRUE(ofertaVista);
    EXPECT_EQ(abiertas, std::vector<std::string>{"https://oficina.example/acceso"});
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "Zerbinet", "Mostrar", "?"), "N");
}

TEST_F(EjecucionSeleccion, NoOfferAfterAPrintRunOrAFailedInternetRun)
{
    auto g = gestor(lecturaNormal());
    g->objPresentacion(presentacion);
    gpre::F_SELECCION w(g.get());
    w.Mostrar();
    w.lstPresentacion()->topLevelItem(1)->setSelected(true);
    const std::vector<bool> antes = estados(w);
    responderOferta();

    w.cmd_Click(1);
    presentacion->presentacionHecha = false;
    w.cmd_Click(2);
    QTimer::singleShot(150, qApp, [] {});
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 20);

    EXPECT_EQ(presentacion->llamadas.size(), 4u);
    EXPECT_FALSE(ofertaVista);
    EXPECT_TRUE(abiertas.empty());
    EXPECT_EQ(estados(w), antes);
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "Zerbinet", "Mostrar", "?"), "S");
}

TEST_F(EjecucionSeleccion, ThePrintListButtonPrintsEveryLoadedReturnToPdf)
{
    kovel::testing::ScopedEnv pdf("KOVEL_PDF_DIR", carpeta / "pdf");
    std::string ruta;
    gpre::InstalarImpresoraListado([&]() -> std::unique_ptr<kovel::LinePrinter> {
        return std::make_unique<kovel::QtLinePrinter>(kovel::printers::make(kovel::printers::kPdf, &ruta));
    });
    auto g = gestor(lecturaNormal());
    g->objPresentacion(presentacion);
    gpre::F_SELECCION w(g.get());
    w.Mostrar();
    w.lstPresentacion()->topLevelItem(0)->setSelected(true);   // the list prints all rows all the same
    qobject_cast<QPushButton*>(ctl::find(&w, "cmdImprimirLista"))->click();
    gpre::InstalarImpresoraListado({});

    ASSERT_FALSE(ruta.empty());
    // Drawn under a temporary name, the list took its own name once whole:
    // the one PDF of the folder.
    EXPECT_FALSE(kovel::files::exists(ruta)) << ruta;
    const auto pdfs = kovel::files::listFolder(carpeta / "pdf", "*.pdf");
    ASSERT_TRUE(pdfs && pdfs->size() == 1u);
    ruta = carpeta / ("pdf/" + pdfs->front());
    // The user is told which file the list went to.
    EXPECT_EQ(cajasVistas(), std::vector<std::string>{"Imprimir Lista"});
    const std::string texto = carpeta / "lista.txt";
    ASSERT_EQ(kovel::process::run({"pdftotext", "-layout", ruta, texto}).value_or(-1), 0);
    const std::string leido = kovel::testing::readFile(texto);
    for (const char* esperado : {"C:M_IMPRESO_TITULO", "C:M_IMPRESO_NUMERO: 4", "B1", "Zubiri", "O'Donnell",
                                 "1.234,50", "Arana", "------------------------------"})
        EXPECT_NE(leido.find(esperado), std::string::npos) << esperado << "\n" << leido;
    // The sequence column is hidden: its heading is not printed.
    EXPECT_EQ(leido.find("Sec."), std::string::npos);
    const auto pos = [&](const char* t) { return leido.find(t); };
    EXPECT_LT(pos("B1"), pos("A2"));
    EXPECT_LT(pos("A2"), pos("Arana"));
}

} // namespace

// The import and export window driven through the real main window's
// "Utilidades" menu, on the real start-up and a private data folder.
#include "entorno_intercambio.h"
#include "lista_prueba.h"

#include "common/widgets/controls.h"
#include "main-program/declarations/list/f_declaracion_lista.h"
#include "main-program/exchange/window/f_proc_dec.h"
#include "main-program/shell/mdi.h"
#include "main-program/startup/kovel_main.h"
#include "database/interfaz_almac_dao36.h"
#include "screens/cls_controlador_grid.h"
#include "platform/ini_file.h"
#include "platform/process.h"
#include "platform/testing/accelerator_keys.h"
#include "platform/testing/databases.h"
#include "platform/testing/fuse_mount.h"
#include "platform/testing/modal_window.h"
#include "platform/testing/window_picture.h"

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <chrono>
#include <filesystem>

namespace fs = std::filesystem;
using namespace pruebas_lista;

namespace {

class VentanaIntercambio : public ConPrograma {
protected:
    VentanaIntercambio() { intercambio::Registrar(); }

    QAction* entrada(const char* nombre) { return kovel::controls::findAction(Mdi::principal(), nombre, 0); }
    // An exchange file holding a 303 and a 390 of the test's taxpayer, made
    // by another installation.
    std::string FicheroDeOtraInstalacion()
    {
        const std::string bd = m_carpeta / "OTRA.MDB";
        fs::copy_file(kovel::testing::builtDatabase("DEDIVE09VB.MDB"), bd);
        {
            auto base = kovel::testing::openOrFail(bd);
            pruebas_intercambio::AnadirDeclarante(*base, kNif, "ARRATE GOIKOETXEA");
            // The third quarter: its Basque name is the longest period text.
            pruebas_intercambio::AnadirDeclaracion(*base, kNif, "303", "2010", "3", 1);
            pruebas_intercambio::AnadirDeclaracion(*base, kNif, "390", "2009", "0A", 1);
        }
        const std::string fichero = m_carpeta / "DE OTRA.QMX";
        pruebas_intercambio::ControlPrueba control;
        auto base = kovel::testing::openOrFail(bd);
        clsImpDeclaraciones imp;
        EXPECT_TRUE(imp.booCargarDatosExportacion(base, &control));
        EXPECT_TRUE(imp.booExportarDeclaraciones(base, fichero, &control));
        return fichero;
    }
    static int filas(QWidget* w) { return static_cast<F_PROC_DEC*>(w)->lvDeclaraciones()->topLevelItemCount(); }
    // The NIF column shows each tax number whole beside its tick box, and
    // the period column each period's text: each column is as wide as its
    // rows' own measure, and no text is elided.
    static void nifEntero(QTreeWidget* lista)
    {
        ASSERT_GT(lista->topLevelItemCount(), 0);
        const QFontMetrics medida(lista->font());
        for (const int columna : {0, 4}) {
            const int ancho = lista->columnWidth(columna);
            lista->resizeColumnToContents(columna);   // the width its rows need
            EXPECT_GE(ancho, lista->columnWidth(columna)) << columna;
            lista->setColumnWidth(columna, ancho);
            for (int r = 0; r < lista->topLevelItemCount(); ++r) {
                const QRect celda = lista->visualRect(lista->indexFromItem(lista->topLevelItem(r), columna));
                EXPECT_GT(celda.width(), medida.horizontalAdvance(lista->topLevelItem(r)->text(columna)))
                    << lista->topLevelItem(r)->text(columna).toStdString();
            }
        }
        // And the columns still fit the list: the last heading is not cut.
        int total = 0;
        for (int c = 0; c < lista->columnCount(); ++c) total += lista->columnWidth(c);
        EXPECT_LE(total, lista->viewport()->width());
    }
};

TEST_F(VentanaIntercambio, ExportWritesTheTickedReturnsToTheChosenFile)
{
    ASSERT_TRUE(arrancar());
    declarante(kNif, "ARRATE GOIKOETXEA");
    pruebas_intercambio::AnadirDeclaracion(*KOVEL_MAIN::objBDEscritura->Dtb, kNif, "303", "2010", "1", 1);
    pruebas_intercambio::AnadirDeclaracion(*KOVEL_MAIN::objBDEscritura->Dtb, kNif, "390", "2009", "0A", 1);
    ASSERT_TRUE(entrada("mnuExportar")->isEnabled());
    ASSERT_TRUE(entrada("mnuImportar")->isEnabled());
    const std::string destino = m_carpeta / "INTERCAMBIO";
    bool visto = false;
    paso("export window", modal<F_PROC_DEC>(), [&](QWidget* w) {
        auto* v = static_cast<F_PROC_DEC*>(w);
        esperar([&] { return filas(w) == 2 && !v->lblProgreso()->isVisible(); });
        EXPECT_EQ(v->intModo(), 0);
        EXPECT_EQ(v->lvDeclaraciones()->headerItem()->text(0), "NIF +");
        nifEntero(v->lvDeclaraciones());
        EXPECT_EQ(v->cmd(10)->text(), "&Exportar");
        // Each button its own letter.
        EXPECT_EQ(kovel::testing::buttonPressedByAlt(w, Qt::Key_E), v->cmd(10));
        EXPECT_EQ(kovel::testing::buttonPressedByAlt(w, Qt::Key_S), v->cmd(11));
        // Nothing ticked: the action says so and does nothing.
        v->cmd_Click(10);
        kovel::testing::saveWindowPicture(w, "F_PROC_DEC_exportar");
        v->fnGuardarFichero = [&](const std::string&, const std::string&) { return destino; };
        v->cmd_Click(1);
        m_cajas.answer(kovel::MsgAnswer::Yes);
        v->cmd_Click(10);
        visto = true;
        v->cmd_Click(11);
    });
    entrada("mnuExportar")->trigger();
    ASSERT_TRUE(visto);
    const auto c = cajas();
    ASSERT_GE(c.size(), 3u);
    EXPECT_NE(c[0].find("No ha marcado ninguna declaración."), std::string::npos) << c[0];
    EXPECT_NE(c[1].find("¿Desea exportar las declaraciones marcadas (2) a la base de datos?"), std::string::npos) << c[1];
    EXPECT_NE(c[2].find(destino + ".QMX"), std::string::npos) << c[2];
    EXPECT_EQ(kovel::process::run({"unzip", "-tq", destino + ".QMX"}).value_or(-1), 0);
    EXPECT_EQ(kovel::ini::readString(m_carpeta / "IE.INI", "Opciones", "SaveAs", ""), destino + ".QMX");
}

// The import's and the export's file windows beside a mounted volume that
// does not answer (a FUSE daemon stopped, its mount point in the folder
// shown): each opens, its file is chosen in it, and it goes within the
// bound.
TEST_F(VentanaIntercambio, TheFileWindowsBesideAVolumeThatDoesNotAnswerOpenAndGo)
{
    const std::string fichero = FicheroDeOtraInstalacion();
    ASSERT_TRUE(arrancar());
    kovel::testing::FuseMount montaje(m_carpeta / "red");
    if (!montaje.usable()) GTEST_SKIP() << kovel::testing::kFuseMountSkipped;
    montaje.stop();
    const std::string carpeta = fs::canonical(fs::path(fichero).parent_path()).string();
    auto responder = [](const char* p_strNombre, const char* p_strFoto) {
        kovel::testing::onModalWindow<QFileDialog>([=](QFileDialog* d) {
            kovel::testing::saveWindowPicture(d, p_strFoto);
            if (auto* nombre = d->findChild<QLineEdit*>("fileNameEdit")) nombre->setText(p_strNombre);
            QTimer::singleShot(0, d, &QDialog::accept);
        });
    };
    bool visto = false;
    paso("import window", modal<F_PROC_DEC>(), [&](QWidget* w) {
        auto* v = static_cast<F_PROC_DEC*>(w);
        responder("DE OTRA.QMX", "F_PROC_DEC_fichero_sin_respuesta");
        auto inicio = std::chrono::steady_clock::now();
        EXPECT_EQ(v->fnElegirFichero(carpeta), carpeta + "/DE OTRA.QMX");
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(4)) << "the import's";
        responder("NUEVO.QMX", "F_PROC_DEC_guardar_sin_respuesta");
        inicio = std::chrono::steady_clock::now();
        EXPECT_EQ(v->fnGuardarFichero(carpeta, "NUEVO"), carpeta + "/NUEVO.QMX");
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(4)) << "the export's";
        visto = true;
        v->cmd_Click(11);
    });
    entrada("mnuImportar")->trigger();
    EXPECT_TRUE(visto) << ::testing::PrintToString(cajas());
}

// The list is sorted by the tax number from its first opening, before any
// layout is kept: its header says so in either language, as it does once
// the layout is kept.
TEST_F(VentanaIntercambio, TheExportListShowsItsSortFromTheFirstOpening)
{
    ASSERT_TRUE(arrancar());
    declarante(kNif, "ARRATE GOIKOETXEA");
    pruebas_intercambio::AnadirDeclaracion(*KOVEL_MAIN::objBDEscritura->Dtb, kNif, "303", "2010", "3", 1);
    for (const char* idioma : {"E", "C"}) {
        SCOPED_TRACE(idioma);
        const bool euskera = std::string(idioma) == "E";
        EXPECT_EQ(fs::exists(m_carpeta / "IE.INI"), !euskera) << "the first opening keeps its layout on closing";
        Mdi::principal()->strIdioma(idioma);
        bool visto = false;
        paso("export window", modal<F_PROC_DEC>(), [&](QWidget* w) {
            auto* v = static_cast<F_PROC_DEC*>(w);
            esperar([&] { return filas(w) == 1 && !v->lblProgreso()->isVisible(); });
            EXPECT_EQ(v->lvDeclaraciones()->headerItem()->text(0), euskera ? "IFZ +" : "NIF +");
            EXPECT_EQ(v->lvDeclaraciones()->headerItem()->text(1), euskera ? "Izena" : "Nombre");
            nifEntero(v->lvDeclaraciones());
            kovel::testing::saveWindowPicture(w, std::string("F_PROC_DEC_exportar_primera_") + idioma);
            visto = true;
            v->cmd_Click(11);
        });
        entrada("mnuExportar")->trigger();
        EXPECT_TRUE(visto);
    }
}

TEST_F(VentanaIntercambio, ImportInBasqueBringsTheReturnsIntoTheList)
{
    const std::string fichero = FicheroDeOtraInstalacion();
    kovel::ini::write(m_carpeta / "IE.INI", "Opciones", "Fichero", fichero);
    ASSERT_TRUE(arrancar());
    Mdi::principal()->strIdioma("E");
    bool visto = false;
    paso("import window", modal<F_PROC_DEC>(), [&](QWidget* w) {
        auto* v = static_cast<F_PROC_DEC*>(w);
        // The remembered file is loaded at once.
        esperar([&] { return filas(w) == 2 && !v->lblProgreso()->isVisible(); });
        EXPECT_EQ(v->intModo(), 1);
        EXPECT_EQ(v->cmd(10)->text(), "&Inportatu");
        // Each button its own letter: Alt+I imports, Alt+R leaves (two
        // buttons on "I" would only take the focus from one to the other).
        EXPECT_EQ(v->cmd(11)->text().toStdString(), "I&rten");
        EXPECT_EQ(kovel::testing::buttonPressedByAlt(w, Qt::Key_I), v->cmd(10));
        EXPECT_EQ(kovel::testing::buttonPressedByAlt(w, Qt::Key_R), v->cmd(11));
        EXPECT_EQ(v->lvDeclaraciones()->headerItem()->text(0), "IFZ +");
        EXPECT_EQ(v->lvDeclaraciones()->headerItem()->text(1), "Izena");
        nifEntero(v->lvDeclaraciones());
        // Every row stands unticked with the notice on its year; none is
        // marked as already held, the work database being empty.
        for (int r = 0; r < v->lvDeclaraciones()->topLevelItemCount(); ++r) {
            const QTreeWidgetItem* fila = v->lvDeclaraciones()->topLevelItem(r);
            EXPECT_EQ(fila->checkState(0), Qt::Unchecked);
            EXPECT_EQ(fila->toolTip(2).toStdString(), v->strMensaje(25));
            EXPECT_FALSE(v->strMensaje(25).empty());
            EXPECT_TRUE(fila->icon(2).isNull());
        }
        kovel::testing::saveWindowPicture(w, "F_PROC_DEC_inportatu");
        v->cmd_Click(1);
        m_cajas.answer(kovel::MsgAnswer::Yes);
        v->cmd_Click(10);
        // Imported: the list stays, the action is spent.
        EXPECT_EQ(filas(w), 2);
        EXPECT_FALSE(v->cmd(10)->isEnabled());
        visto = true;
        v->cmd_Click(11);
    });
    entrada("mnuImportar")->trigger();
    ASSERT_TRUE(visto);
    const auto c = cajas();
    ASSERT_FALSE(c.empty());
    EXPECT_NE(c.back().find("Aitorpenak ondo inportatu dira."), std::string::npos) << c.back();
    // The work database is open again and holds both returns and their taxpayer.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM DECLARACIONES WHERE DEC_NIF = '" + std::string(kNif) + "'"), "2");
    EXPECT_EQ(valor("SELECT NOMBRE FROM PERSONAS"), "ARRATE GOIKOETXEA");
    EXPECT_FALSE(fs::is_empty(m_carpeta / "_BAK"));
    // The same file again: both returns are held now, and each row says so.
    bool otraVez = false;
    paso("import window again", modal<F_PROC_DEC>(), [&](QWidget* w) {
        auto* v = static_cast<F_PROC_DEC*>(w);
        esperar([&] { return filas(w) == 2 && !v->lblProgreso()->isVisible(); });
        for (int r = 0; r < filas(w); ++r) {
            EXPECT_EQ(v->lvDeclaraciones()->topLevelItem(r)->checkState(0), Qt::Unchecked);
            EXPECT_FALSE(v->lvDeclaraciones()->topLevelItem(r)->icon(2).isNull());
        }
        otraVez = true;
        v->cmd_Click(11);
    });
    entrada("mnuImportar")->trigger();
    EXPECT_TRUE(otraVez);
    F_DECLARACION_LISTA* lista = abrirLista(kNif, "E");
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->controlador().lngFilas(), 2);
}

// The remembered exchange file named through a link followed by "..",
// relative to the current folder or absolute, is the file the system finds
// beside the link's target: the window loads its returns, in either
// language.
TEST_F(VentanaIntercambio, ARememberedFileThroughALinkFollowedByTwoDotsIsTheOneTheSystemFinds)
{
    const std::string otra = FicheroDeOtraInstalacion();
    fs::create_directories(m_carpeta / "lejos/destino");
    fs::create_directories(m_carpeta / "cwd");
    fs::create_directory_symlink(m_carpeta / "lejos/destino", m_carpeta / "cwd/lk");
    fs::rename(otra, m_carpeta / "lejos/G.QMX");
    ASSERT_TRUE(arrancar());
    const fs::path antes = fs::current_path();
    fs::current_path(m_carpeta / "cwd");
    for (const bool relativo : {true, false})
        for (const char* idioma : {"C", "E"}) {
            SCOPED_TRACE(std::string(relativo ? "relative " : "absolute ") + idioma);
            const std::string nombre = relativo ? std::string("lk/../G.QMX") : m_carpeta / "cwd/lk/../G.QMX";
            kovel::ini::write(m_carpeta / "IE.INI", "Opciones", "Fichero", nombre);
            Mdi::principal()->strIdioma(idioma);
            bool visto = false;
            paso("import window", modal<F_PROC_DEC>(), [&](QWidget* w) {
                auto* v = static_cast<F_PROC_DEC*>(w);
                esperar([&] { return filas(w) == 2 && !v->lblProgreso()->isVisible(); });
                EXPECT_EQ(filas(w), 2);
                EXPECT_TRUE(v->cmd(10)->isEnabled());
                visto = true;
                v->cmd_Click(11);
            });
            entrada("mnuImportar")->trigger();
            EXPECT_TRUE(visto);
        }
    fs::current_path(antes);
}

// Another program holding the work database: the import is refused before
// the window opens, with the box that says why, and nothing changes.
TEST_F(VentanaIntercambio, AWorkDatabaseHeldByAnotherProgramIsRefused)
{
    ASSERT_TRUE(arrancar());
    const std::string bd = KOVEL_MAIN::objBDEscritura->Dtb->path();
    kovel::testing::OtherProcess otro(bd, false, true);
    ASSERT_TRUE(otro.opened());
    bool abierta = false;
    paso("import window", modal<F_PROC_DEC>(), [&](QWidget* w) {
        abierta = true;
        static_cast<F_PROC_DEC*>(w)->cmd_Click(11);
    });
    entrada("mnuImportar")->trigger();
    EXPECT_FALSE(abierta);
    const auto c = cajas();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_NE(c[0].find("Esta operación necesita que nadie más lo tenga abierto."), std::string::npos) << c[0];
    EXPECT_EQ(valor("SELECT COUNT(*) FROM DECLARACIONES"), "0");
}

} // namespace

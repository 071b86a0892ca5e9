// End to end, in the real program offscreen: the main window's
// "Impresión/Internet" opens the filing selection over 500 generated
// returns, with the filing manager registered as the program registers it
// and a recording presentation object in place of the program's own. The
// user filters by model, sorts by name, prints three returns (whose run
// asks for a refresh), tries a payment change on two, closes; the next
// opening, in Basque, comes back with the sort and the filter kept in
// KOVEL09.INI.
#include "build_paths.h"
#include "main-program/shell/tests/ventana_principal_prueba.h"
#include "main-program/servicios/servicios_presentacion.h"
#include "main-program/shell/comandos_mdi.h"
#include "main-program/shell/mdi.h"
#include "main-program/shell/ventanas.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/commands/componentes.h"

#include "filing/tests/declaraciones_generadas.h"
#include "filing/tests/presentacion_grabadora.h"
#include "filing/windows/f_orden.h"
#include "filing/windows/f_seleccion.h"

#include "common/widgets/controls.h"
#include "common/zeg_fini.h"
#include "database/interfaz_almac_dao36.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/window_picture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWindow>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using kovel::testing::ScopedEnv;
using kovel::testing::ScratchFolder;
using prueba_gestor::PresentacionGrabadora;
namespace ctl = kovel::controls;
using Strings = std::vector<std::string>;

// The program creates its presentation object per command; each one hands
// the calls to the test's recorder.
class Reenvio : public componentes::Presentacion {
public:
    explicit Reenvio(std::shared_ptr<PresentacionGrabadora> p) : m(std::move(p)) {}
    void strIdioma(const std::string& s) override { m->strIdioma(s); }
    bool booValidarSeleccion(const kovel::CollectionPtr& d, const std::string& t, const kovel::CollectionPtr& e,
                             bool i) override
    {
        return m->booValidarSeleccion(d, t, e, i);
    }
    bool booRealizarPresentacion(const kovel::CollectionPtr& d, const std::string& t, bool& r,
                                 componentes::GesPresentacion* g) override
    {
        return m->booRealizarPresentacion(d, t, r, g);
    }
    bool booModificarFormaPago(componentes::GesPresentacion* g, kovel::CollectionPtr& d) override
    {
        return m->booModificarFormaPago(g, d);
    }

private:
    std::shared_ptr<PresentacionGrabadora> m;
};

const char* kClaves[] = {"NIF",    "NOMBRE",   "EJERCICIO", "PERIODO", "MODELO",         "SECUENCIA",
                         "SIT_TRIB_RES", "RDM", "TIPO_RDO",  "ENTIDAD", "SUCURSAL",       "DC",
                         "CUENTA", "FORMA_PAGO_CAS", "FORMA_PAGO_EUS", "DES_CAS", "DES_EUS"};

class SeleccionPresentacion : public ::testing::Test {
protected:
    SeleccionPresentacion()
        : m_datos("KOVEL_DATA_DIR", m_carpeta.path()), m_programa("KOVEL_INSTALL_DIR", std::string(KOVEL_INSTALL_FOLDER))
    {
        comandos_mdi::Vaciar();
        shell::InstalarVentanas();
        servicios_presentacion::Registrar();
        componentes::RegistrarPresentacion([this] { return std::make_unique<Reenvio>(grabadora); });
        // The start-up notice is closed with Enter; other modal windows go
        // to the test's current action; a selection window shown for the
        // first time goes to the current step, and is closed after it.
        m_vigia.setInterval(10);
        QObject::connect(&m_vigia, &QTimer::timeout, [this] {
            if (QWidget* w = QApplication::activeModalWidget(); w && !w->property("visto").isValid()) {
                w->setProperty("visto", true);
                if (ventana_principal_prueba::cerrarEscudo(w)) {
                    m_escudo = true;
                } else if (!qobject_cast<gpre::F_ORDEN*>(w)) {
                    ADD_FAILURE() << "unexpected window " << w->metaObject()->className();
                    w->close();
                }
                return;
            }
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* seleccion = qobject_cast<gpre::F_SELECCION*>(w);
                if (!seleccion || !seleccion->isVisible() || seleccion->property("visto").isValid()) continue;
                seleccion->setProperty("visto", true);
                ++m_aperturas;
                if (m_paso) m_paso(*seleccion);
                seleccion->close();
            }
        });
        m_vigia.start();
    }
    ~SeleccionPresentacion() override
    {
        ventana_principal_prueba::cerrarPrograma(m_vigia);
        gpre::Ventanas() = {};
        KOVEL_MAIN::InstalarVentanaPrincipal({});
    }
    std::string ini() const { return m_carpeta / "KOVEL09.INI"; }
    static Strings columna(const gpre::F_SELECCION& w, int c, int filas)
    {
        Strings v;
        for (int i = 0; i < filas && i < w.lstPresentacion()->topLevelItemCount(); ++i)
            v.push_back(w.lstPresentacion()->topLevelItem(i)->text(c).trimmed().toStdString());
        return v;
    }
    // Runs the sort dialog from the window: every key out, then the one
    // described as p_strDescripcion in; its picture is kept.
    void ordenarPor(gpre::F_SELECCION& w, const std::string& p_strDescripcion, const std::string& p_strFoto)
    {
        // The dialog is modal: it is driven from a timer of its own, which
        // fires inside its loop.
        QTimer::singleShot(20, [&] {
            auto* orden = qobject_cast<gpre::F_ORDEN*>(QApplication::activeModalWidget());
            ASSERT_TRUE(orden);
            kovel::testing::saveWindowPicture(orden, p_strFoto);
            orden->cmd_Click(3);
            const auto encontrados = orden->lst(0)->findItems(QString::fromStdString(p_strDescripcion), Qt::MatchExactly);
            if (encontrados.size() == 1) {
                orden->lst(0)->setCurrentItem(encontrados.front());
                orden->cmd_Click(0);
            }
            EXPECT_EQ(encontrados.size(), 1);
            orden->accept();
        });
        w.cmd_Click(0);
    }

    ScratchFolder m_carpeta;
    ScopedEnv m_datos;
    ScopedEnv m_programa;
    kovel::testing::RecordingMessageBoxes m_cajas;
    QTimer m_vigia;
    bool m_escudo = false;
    std::function<void(gpre::F_SELECCION&)> m_paso;
    int m_aperturas = 0;
    std::shared_ptr<PresentacionGrabadora> grabadora = std::make_shared<PresentacionGrabadora>();
};

TEST_F(SeleccionPresentacion, FilterSortPrintAndComeBackWithTheSameList)
{
    ZEG_FINI::booEscribirINI(ini(), "Instalacion", "Mostrar", "N");
    ASSERT_TRUE(KOVEL_MAIN::Main("")) << (m_cajas.boxes().empty() ? "" : m_cajas.boxes().front().text);
    Mdi* mdi = Mdi::principal();
    ASSERT_NE(mdi, nullptr);
    // The start-up notice of the first activation, out of the way.
    mdi->activateWindow();
    ASSERT_TRUE(ventana_principal_prueba::esperarHasta([this] { return m_escudo; }, 5000));
    m_cajas.clear();
    ASSERT_EQ(prueba_gestor::generarDeclaraciones(*KOVEL_MAIN::objBDEscritura->Dtb, 500, 120), "");
    QAction* menu = ctl::findAction(mdi, "mnuInternet", 0);
    ASSERT_TRUE(menu->isEnabled());

    Strings elegidas;
    m_paso = [&](gpre::F_SELECCION& w) {
        EXPECT_FALSE(mdi->isEnabled()) << "the main window waits, disabled";
        EXPECT_EQ(w.lstPresentacion()->topLevelItemCount(), 500);
        // Filter by model.
        QComboBox* modelo = w.cboSeleccion(0);
        ASSERT_EQ(modelo->itemText(0).toStdString(), "(TODOS)");
        modelo->setCurrentIndex(modelo->findText("303"));
        w.cboSeleccion_Click(0);
        EXPECT_EQ(w.lstPresentacion()->topLevelItemCount(), 400);
        // Sort by name.
        ordenarPor(w, "Nombre", "F_ORDEN_C");
        const Strings nombres = columna(w, 1, 400);
        EXPECT_TRUE(std::is_sorted(nombres.begin(), nombres.end()));
        EXPECT_EQ(ctl::caption(ctl::find(&w, "Lbl", 0)), "Nombre");
        // Three returns printed; the run stamps them and asks for a refresh.
        for (int fila : {0, 1, 4}) {
            w.lstPresentacion()->topLevelItem(fila)->setSelected(true);
            elegidas.push_back(w.lstPresentacion()->topLevelItem(fila)->text(0).toStdString() + " " +
                               w.lstPresentacion()->topLevelItem(fila)->text(1).toStdString());
        }
        grabadora->pedirRefresco = true;
        grabadora->alPresentar = [&] {
            for (const auto& f : grabadora->llamadas.back().filas) {
                kovel::db::DbError e;
                ASSERT_TRUE(KOVEL_MAIN::objBDEscritura->Dtb->execute(
                    "UPDATE DECLARACIONES SET DESTINO = 'P', FECHA = '17/12/2026' WHERE SECUENCIA = " +
                        f->item("SECUENCIA").toText(),
                    e))
                    << e.description;
            }
        };
        w.cmd_Click(1);
        kovel::testing::saveWindowPicture(&w, "F_SELECCION_C");
        int estampadas = 0;
        for (int i = 0; i < w.lstPresentacion()->topLevelItemCount(); ++i)
            if (w.lstPresentacion()->topLevelItem(i)->text(8).trimmed() == "P") ++estampadas;
        EXPECT_EQ(estampadas, 3) << "the list was reloaded after the run";
        EXPECT_NE(w.cboSeleccion(3)->findText("P"), -1) << "and so were the filters";
        // Two rows for a payment change.
        w.lstPresentacion()->topLevelItem(2)->setSelected(true);
        w.lstPresentacion()->topLevelItem(3)->setSelected(true);
        w.cmd_Click(3);
        ASSERT_EQ(m_cajas.boxes().size(), 1u);
        EXPECT_EQ(m_cajas.boxes()[0].title, "Cambiar Forma de Pago");
        EXPECT_EQ(m_cajas.boxes()[0].text, "Seleccione una sola declaración para cambiar su forma de pago.");
        m_cajas.clear();
    };
    menu->trigger();
    EXPECT_EQ(m_aperturas, 1);
    EXPECT_TRUE(mdi->isEnabled());

    // What the presentation object got: the three rows, every key, in list
    // order, with the manager.
    ASSERT_EQ(grabadora->llamadas.size(), 2u);
    for (const auto& llamada : grabadora->llamadas) {
        EXPECT_EQ(llamada.tipo, "P");
        ASSERT_EQ(llamada.filas.size(), 3u);
        for (std::size_t k = 0; k < 3; ++k) {
            const auto& fila = llamada.filas[k];
            for (const char* clave : kClaves) EXPECT_TRUE(fila->contains(clave)) << clave;
            EXPECT_EQ(fila->item("NIF").toText() + " " + fila->item("NOMBRE").toText(), elegidas[k]);
            EXPECT_EQ(fila->item("MODELO").toText(), "303");
            const bool conCuenta = !fila->item("ENTIDAD").toText().empty();
            const std::string tipo = fila->item("TIPO_RDO").toText();
            EXPECT_EQ(fila->item("FORMA_PAGO_CAS").toText(), tipo == "I"   ? (conCuenta ? "Domiciliación" : "Carta de pago")
                                                             : tipo == "D" && conCuenta ? "Transferencia"
                                                                                         : "");
        }
    }
    EXPECT_TRUE(grabadora->llamadas[1].conGestor);
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini(), "Gestion de Presentaciones - PRESENTACION", "Campo Ordenacion 1", ""), "NOMBRE");

    // Again, in Basque: the sort and the filter come back.
    ctl::findAction(mdi, "mnuIdEus", 0)->trigger();
    grabadora->llamadas.clear();
    m_paso = [&](gpre::F_SELECCION& w) {
        EXPECT_EQ(w.lstPresentacion()->topLevelItemCount(), 400);
        EXPECT_EQ(w.cboSeleccion(0)->currentText().toStdString(), "303");
        EXPECT_EQ(ctl::caption(ctl::find(&w, "Lbl", 0)), "Izena");
        const Strings nombres = columna(w, 1, 400);
        EXPECT_TRUE(std::is_sorted(nombres.begin(), nombres.end()));
        EXPECT_EQ(w.cboSeleccion(0)->itemText(0).toStdString(), "(GUZTIAK)");
        kovel::testing::saveWindowPicture(&w, "F_SELECCION_E");
        // A click on the main window's menu bar, which a window manager
        // answers by activating the main window: the selection stays above
        // it and takes the activation back.
        ASSERT_NE(w.windowHandle(), nullptr);
        EXPECT_EQ(w.windowHandle()->transientParent(), mdi->windowHandle());
        QWidget* barra = mdi->menuBar();
        for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent clic(tipo, QPointF(20, 5), barra->mapToGlobal(QPointF(20, 5)), Qt::LeftButton,
                             tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(barra, &clic);
        }
        mdi->activateWindow();
        EXPECT_TRUE(ventana_principal_prueba::esperarHasta([&] { return QApplication::activeWindow() == &w; }, 2000))
            << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none");
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(mdi->isEnabled());
        ordenarPor(w, "Izena", "F_ORDEN_E");
    };
    menu->trigger();
    EXPECT_EQ(m_aperturas, 2);
    EXPECT_TRUE(grabadora->llamadas.empty());
    EXPECT_TRUE(m_cajas.boxes().empty()) << m_cajas.boxes().front().title << ": " << m_cajas.boxes().front().text;
}

} // namespace

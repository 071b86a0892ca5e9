// End to end, in the real program offscreen: the start-up's automatic update
// search finds a newer version on a loopback server, the main window asks on
// its first activation, a Yes opens the update wizard through the
// "Buscar actualizaciones" item; the settings dialog opens through
// "Configuracion" and writes the INI file on Accept.
#include "build_paths.h"
#include "main-program/shell/tests/ventana_principal_prueba.h"
#include "main-program/servicios/servicios_externos.h"
#include "main-program/shell/comandos_mdi.h"
#include "main-program/shell/mdi.h"
#include "main-program/shell/ventanas.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/commands/componentes.h"

#include "servidor_actualizaciones.h"

#include "common/widgets/controls.h"
#include "common/zeg_fini.h"
#include "external/cls_ges_actualiz.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/window_picture.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using kovel::testing::ScopedEnv;
using kovel::testing::ScratchFolder;

// Every wait of this test goes through here with one limit, 5000. Callers wrap it in ASSERT_TRUE,
// so a condition that does not come true stops the test at that step.
bool esperar(const std::function<bool()>& hecho)
{
    return ventana_principal_prueba::esperarHasta(hecho, 5000);
}

// A modal window runs its own event loop, so the code that opened it does not go on until it
// closes. The m_vigia timer still ticks inside that loop; each tick looks for a new modal window,
// notes its class in m_vistas and lets m_accion work it and close it.
class MenuServicios : public ::testing::Test {
protected:
    // The two environment variables are set in the initialiser list, before the body calls any of
    // the program's code.
    MenuServicios()
        : m_datos("KOVEL_DATA_DIR", m_carpeta.path()), m_programa("KOVEL_INSTALL_DIR", std::string(KOVEL_INSTALL_FOLDER))
    {
        comandos_mdi::Vaciar();
        shell::InstalarVentanas();
        servicios_externos::Registrar();
        // The start-up notice is closed with Enter; every other modal window
        // is handed to the test's current action.
        m_vigia.setInterval(10);
        QObject::connect(&m_vigia, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w->property("visto").isValid()) return;
            // Marked before anything is done with it: the window may still be open at the next
            // tick, 10 ms later, and would otherwise be noted and handled twice.
            w->setProperty("visto", true);
            // Leaves before m_vistas is touched, so the start-up notice does not appear in the
            // lists the test compares.
            if (ventana_principal_prueba::cerrarEscudo(w)) return;
            m_vistas.push_back(w->metaObject()->className());
            if (m_accion) m_accion(w);
        });
        m_vigia.start();
    }
    // The program is closed first, while the scratch folder and the variables still exist, as
    // members are destroyed only after this body. Then the two installed window hooks are emptied.
    ~MenuServicios() override
    {
        ventana_principal_prueba::cerrarPrograma(m_vigia);
        clsGesActualiz::InstalarVentanas({});
        KOVEL_MAIN::InstalarVentanaPrincipal({});
    }
    // In the same folder as KOVEL_DATA_DIR names, so the test and the program share one file.
    std::string ini() const { return m_carpeta / "KOVEL09.INI"; }
    // The cast is not checked, so the name must be that of a push button. An index picks one
    // control of a group, as "cmd", 0 does; -1 goes with a name that stands alone, such as
    // "cmdSalir".
    static void pulsar(QWidget* w, const char* nombre, long indice = -1)
    {
        static_cast<QPushButton*>(kovel::controls::find(w, nombre, indice))->click();
    }

    // Must stay declared before m_datos, whose initialiser takes this folder's path: members are
    // built in the order of declaration.
    ScratchFolder m_carpeta;
    ScopedEnv m_datos;
    ScopedEnv m_programa;
    kovel::testing::RecordingMessageBoxes m_cajas;
    QTimer m_vigia;
    std::vector<std::string> m_vistas;
    std::function<void(QWidget*)> m_accion;
};

TEST_F(MenuServicios, StartUpFindsTheUpdateAndBothItemsOpenTheirWindows)
{
    ServidorActualizaciones servidor(m_carpeta / "srv");
    ASSERT_TRUE(servidor.enMarcha());
    const std::string instalador = instaladorDePrueba(m_carpeta / "instalado", 400);
    servidor.publicar("SETUP.BIN", instalador);
    // The descriptor has to agree with the installer published above: the same 400 bytes and the
    // digest of the same content. Its 99, 0 comes back as "99.0" in the question.
    servidor.publicar("ACT.IAV", descriptorDe(99, 0, 0, servidor.url("SETUP.BIN"), 400, digestDe(instalador)));
    ZEG_FINI::booEscribirINI(m_carpeta / "ZEV.INI", "ACTUALIZACIONES", "Marca", kMarcaPruebas);
    // The settings go in before Main runs, as the start-up search depends on them. This "S" is
    // also what the settings dialog must turn into "N" at the end.
    ZEG_FINI::booEscribirINI(ini(), "Actualizacion", "Automatica", "S");
    ZEG_FINI::booEscribirINI(ini(), "Actualizacion", "Periodo", "0");
    ZEG_FINI::booEscribirINI(ini(), "GesAct", "Archivo", servidor.url("ACT.IAV"));
    ZEG_FINI::booEscribirINI(ini(), "Instalacion", "Mostrar", "N");

    // The wizard opened by the Yes: pictured, then left with its exit button.
    std::string tituloAsistente, paso;
    m_accion = [&](QWidget* w) {
        tituloAsistente = w->windowTitle().toStdString();
        paso = kovel::controls::caption(kovel::controls::find(w, "lblPaso"));
        kovel::testing::saveWindowPicture(w, "F_ZEV_FTP_desde_menu");
        pulsar(w, "cmdSalir");
    };
    // Set before Main, so that the answer is ready whenever the question comes.
    m_cajas.answer(kovel::MsgAnswer::Yes);
    ASSERT_TRUE(KOVEL_MAIN::Main("")) << (m_cajas.boxes().empty() ? "" : m_cajas.boxes().front().text);
    Mdi* mdi = Mdi::principal();
    ASSERT_NE(mdi, nullptr);
    mdi->activateWindow();
    // The first half says that the wizard was opened, the second that it has closed again, so the
    // captured title and step are complete when they are compared.
    ASSERT_TRUE(esperar([&] { return !m_vistas.empty() && !QApplication::activeModalWidget(); }));
    ASSERT_FALSE(m_cajas.boxes().empty());
    EXPECT_EQ(m_cajas.boxes()[0].text, "Tiene disponible una nueva versión de la aplicación\r\n\r\nVersión: 99.0\r\n\r\n"
                                       "Fecha de publicación: 15/12/2026\r\n\r\n"
                                       "¿Desea acceder al módulo de búsqueda y descarga de actualizaciones?");
    // Comparing the whole list also shows that no other modal window came up.
    EXPECT_EQ(m_vistas, std::vector<std::string>{"F_ZEV_FTP"});
    EXPECT_EQ(tituloAsistente, "Gestión de actualizaciones");
    EXPECT_EQ(paso, "1/3");
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini(), "Actualizacion", "CheckAuto", "?"), "S");
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini(), "Actualizacion", "FechaUltimaComprobacion", "?"), kovel::externo::strHoy());

    // Both items are enabled; in Basque the wizard speaks Basque.
    auto* buscar = kovel::controls::findAction(mdi, "mnuBuscarAct", 0);
    auto* configuracion = kovel::controls::findAction(mdi, "mnuConfiguracion", 0);
    EXPECT_TRUE(buscar->isEnabled());
    EXPECT_TRUE(configuracion->isEnabled());
    kovel::controls::findAction(mdi, "mnuIdEus", 0)->trigger();
    // The list still holds the first "F_ZEV_FTP"; left there, the wait below could be met before
    // the wizard opens again.
    m_vistas.clear();
    // The same m_accion serves this second wizard and overwrites tituloAsistente with the Basque
    // title.
    buscar->trigger();
    ASSERT_TRUE(esperar([&] { return !m_vistas.empty() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(tituloAsistente, "Egunerapenen kudeaketa");

    // The settings dialog: every update search switched off, accepted.
    kovel::controls::findAction(mdi, "mnuIdCas", 0)->trigger();
    std::string tituloDialogo;
    // Replaced before the item is triggered, since the wizard's action would look for controls of
    // another window.
    m_accion = [&](QWidget* w) {
        tituloDialogo = w->windowTitle().toStdString();
        kovel::testing::saveWindowPicture(w, "F_APP_PARAM_desde_menu");
        static_cast<QRadioButton*>(kovel::controls::find(w, "optComprobar", 2))->setChecked(true);
        pulsar(w, "cmd", 0);
    };
    m_vistas.clear();
    // Drops the update question, so that the count of one below is of the dialog's own box.
    m_cajas.clear();
    configuracion->trigger();
    ASSERT_TRUE(esperar([&] { return !m_vistas.empty() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(m_vistas, std::vector<std::string>{"F_APP_PARAM"});
    EXPECT_EQ(tituloDialogo, "Configuración de la aplicación");
    ASSERT_EQ(m_cajas.boxes().size(), 1u);
    EXPECT_EQ(m_cajas.boxes()[0].text, "Para que tengan efecto los cambios, debe reiniciar la aplicación");
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini(), "Actualizacion", "Automatica", "?"), "N");
}

} // namespace

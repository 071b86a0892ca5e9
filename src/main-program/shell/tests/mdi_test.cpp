// The real main window after a real start-up, offscreen, in a scratch data
// folder: the start-up notice once per run, captions and title in both
// languages, the language switch, the close refused while a child window is
// open, the unload that releases everything, the update question and the
// operations other windows call by name. Pictures go to test-artifacts.
#include "build_paths.h"
#include "ventana_principal_prueba.h"
#include "main-program/shell/comandos_mdi.h"
#include "main-program/shell/f_attcon.h"
#include "main-program/shell/f_escudo.h"
#include "main-program/shell/f_infor.h"
#include "main-program/shell/mdi.h"
#include "main-program/shell/ventanas.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/commands/gestor_actualizaciones.h"

#include "common/widgets/controls.h"
#include "common/zeg_fini.h"
#include "database/interfaz_almac_dao36.h"
#include "help/gestor_ayuda.h"
#include "platform/process.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/window_picture.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>

namespace {

using kovel::testing::RecordingMessageBoxes;
using kovel::testing::saveWindowPicture;
using kovel::testing::ScopedEnv;
using kovel::testing::ScratchFolder;

// The event is delivered straight to the widget and handled before sendEvent returns, whatever
// window has the focus. Callers can therefore read the widget's state on the next line without
// running the event loop.
void pulsar(QWidget* w, int tecla)
{
    QKeyEvent pulsada(QEvent::KeyPress, tecla, Qt::NoModifier);
    QApplication::sendEvent(w, &pulsada);
}

// Lets the event loop run until `hecho` holds or two seconds pass.
bool esperar(const std::function<bool()>& hecho)
{
    QElapsedTimer reloj;
    reloj.start();
    while (!hecho() && reloj.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    // The condition is asked once more, so the answer is right both when it came true during the
    // last pass and when time ran out. It may be called many times and must change nothing itself.
    return hecho();
}

class VentanaPrincipal : public ::testing::Test {
protected:
    // The environment must name the scratch folder before any start-up runs, so both variables are
    // set in the initialiser list and every test begins its own start-up later, through
    // arrancar().
    VentanaPrincipal()
        : m_datos("KOVEL_DATA_DIR", m_carpeta.path()), m_programa("KOVEL_INSTALL_DIR", std::string(KOVEL_INSTALL_FOLDER))
    {
        // The version is global to the process and ends up in the title: 9.0.0 is shown as
        // "(v9.0)" and 9.0.3 as "(Test v9.0.3)". One test changes it, so it is set again for each.
        QCoreApplication::setApplicationVersion("9.0.0");
        // Commands are registered with free functions and not with a window, so the tests start
        // from an empty register: one expects the first mnuDec entry disabled, others register a
        // handler for it. Emptying comes before InstalarVentanas, so as not to undo what that sets
        // up.
        comandos_mdi::Vaciar();
        shell::InstalarVentanas();
        // Every start-up notice shown is counted, pictured, offered Esc
        // (which must not close it) and closed with Enter.
        m_vigia.setInterval(10);
        // The timer also fires inside the nested event loop of a modal window, which is what lets
        // it answer a notice while the code that opened it is still waiting.
        QObject::connect(&m_vigia, &QTimer::timeout, [this] {
            auto* escudo = qobject_cast<F_ESCUDO*>(QApplication::activeModalWidget());
            // The cast gives null both when no modal window is open and when it is of another
            // class, so other windows are left alone. The property marks a notice already handled,
            // since the timer may fire again while it is still up.
            if (!escudo || escudo->property("visto").isValid()) return;
            escudo->setProperty("visto", true);
            ++m_escudos;
            saveWindowPicture(escudo, "F_ESCUDO");
            pulsar(escudo, Qt::Key_Escape);
            // Noted here and checked by the test afterwards. It has to be read between the two
            // keys, because Enter closes the notice.
            m_escudoSeguiaTrasEsc = escudo->isVisible();
            pulsar(escudo, Qt::Key_Return);
        });
        m_vigia.start();
    }
    ~VentanaPrincipal() override
    {
        // The destructor's body runs before the members go, so the program is closed while its
        // data folder, the environment and the timer that answers notices still exist.
        ventana_principal_prueba::cerrarPrograma(m_vigia);
        // Later start-ups of other suites show no main window.
        KOVEL_MAIN::InstalarVentanaPrincipal({});
    }

    // Runs the start-up and waits until the first activation has been handled.
    Mdi* arrancar()
    {
        // Waiting for a count above the earlier one, and not for one notice, lets a test start the
        // program several times: with 2 shown before, the wait ends at 3.
        const int antes = m_escudos;
        // An ASSERT cannot be used in a function that returns a value, so a failed start is
        // recorded here and the first message box is printed as the reason.
        EXPECT_TRUE(KOVEL_MAIN::Main("")) << (m_cajas.boxes().empty() ? "" : m_cajas.boxes().front().text);
        Mdi* mdi = Mdi::principal();
        // Without a main window the caller gets null, and each test stops there with its own
        // ASSERT_NE.
        if (!mdi) return nullptr;
        mdi->activateWindow();
        // Both conditions are needed: the count goes up as soon as the notice is seen, while it is
        // still open and blocking the main window.
        EXPECT_TRUE(esperar([&] { return m_escudos > antes && !QApplication::activeModalWidget(); }));
        return mdi;
    }
    std::string texto(Mdi* mdi, const char* nombre, long indice = 0)
    {
        return kovel::controls::findAction(mdi, nombre, indice)->text().toStdString();
    }
    // The "?" comes back for a key that is not there, which tells a setting never written from one
    // written empty.
    std::string ini(const char* seccion, const char* clave)
    {
        return ZEG_FINI::strLeerINI(m_carpeta / "KOVEL09.INI", seccion, clave, "?");
    }

    // Declaration order matters: m_datos is built from this folder's path, so the folder must come
    // first. Members are destroyed in reverse, so the timer goes first and the folder last.
    ScratchFolder m_carpeta;
    ScopedEnv m_datos;
    ScopedEnv m_programa;
    RecordingMessageBoxes m_cajas;
    QTimer m_vigia;
    int m_escudos = 0;
    bool m_escudoSeguiaTrasEsc = false;
};

// Follows one run from start to end. The order is part of the test: the refused closes come after
// the switch, so their message is expected in Basque, and the accepted close comes last because it
// releases the databases.
TEST_F(VentanaPrincipal, StartsInSpanishSwitchesToBasqueRefusesToCloseWithAChildAndUnloads)
{
    Mdi* mdi = arrancar();
    ASSERT_NE(mdi, nullptr);
    EXPECT_EQ(m_escudos, 1);
    EXPECT_TRUE(m_escudoSeguiaTrasEsc);
    EXPECT_TRUE(mdi->isMaximized());
    EXPECT_EQ(mdi->windowTitle().toStdString(), "I.V.A. - Ejercicio 2006 - 2010 (v9.0)");
    EXPECT_EQ(texto(mdi, "MnuDeclarante"), "Declarante");
    // Entries that share a name are told apart by their index: mnuDec 0 is the list of declarants
    // and mnuDec 3 the exit.
    EXPECT_EQ(texto(mdi, "mnuDec", 3), "&Salir");
    EXPECT_TRUE(kovel::controls::findAction(mdi, "mnuIdCas", 0)->isChecked());
    EXPECT_FALSE(kovel::controls::findAction(mdi, "mnuIdEus", 0)->isChecked());
    // Commands not built yet are shown disabled; the window's own work.
    EXPECT_FALSE(kovel::controls::findAction(mdi, "mnuHacerCop", 0)->isEnabled());
    EXPECT_FALSE(kovel::controls::findAction(mdi, "mnuDec", 0)->isEnabled());
    EXPECT_TRUE(kovel::controls::findAction(mdi, "mnuDec", 3)->isEnabled());
    // The scratch folder began without a settings file, so this value was written during the run.
    EXPECT_EQ(ini("Instalacion", "PrimeraVez"), "N");
    saveWindowPicture(mdi, "Mdi_castellano");
    QMenu* utilidades = kovel::controls::findAction(mdi, "mnuUtil", 0)->menu();
    // popup() returns at once, unlike exec(), so the menu has to be waited for before its picture
    // is taken.
    utilidades->popup(mdi->mapToGlobal(QPoint(40, 30)));
    esperar([&] { return utilidades->isVisible(); });
    saveWindowPicture(utilidades, "Mdi_menu_utilidades_castellano");
    utilidades->hide();

    // trigger() runs the connected code before it returns, so the new language can be checked
    // directly. On a disabled entry it would do nothing.
    kovel::controls::findAction(mdi, "mnuIdEus", 0)->trigger();
    EXPECT_EQ(mdi->strIdioma(), "E");
    EXPECT_EQ(mdi->windowTitle().toStdString(), "B.E.Z. - 2006 - 2010 Ekitaldia (v9.0)");
    EXPECT_EQ(texto(mdi, "MnuDeclarante"), "Aitortzailea");
    EXPECT_EQ(texto(mdi, "mnuDec", 3), "&Irten");
    EXPECT_FALSE(kovel::controls::findAction(mdi, "mnuIdCas", 0)->isChecked());
    EXPECT_TRUE(kovel::controls::findAction(mdi, "mnuIdEus", 0)->isChecked());
    EXPECT_EQ(ini("Opciones", "Idioma"), "E");
    saveWindowPicture(mdi, "Mdi_euskera");
    QMenu* declarante = kovel::controls::findAction(mdi, "MnuDeclarante", 0)->menu();
    declarante->popup(mdi->mapToGlobal(QPoint(10, 30)));
    esperar([&] { return declarante->isVisible(); });
    saveWindowPicture(declarante, "Mdi_menu_aitortzailea_euskera");
    declarante->hide();

    // With a child window open, neither the close box nor the exit entry
    // ends the program.
    auto* hijo = mdi->mdiArea()->addSubWindow(new QLabel("hijo"));
    hijo->show();
    // Cleared so that the count below covers the two refusals and nothing from the start-up.
    m_cajas.clear();
    EXPECT_FALSE(mdi->close());
    kovel::controls::findAction(mdi, "mnuDec", 3)->trigger();
    EXPECT_TRUE(mdi->isVisible());
    // One box comes from close() and one from the exit entry, so both ways out give the same
    // message.
    ASSERT_EQ(m_cajas.boxes().size(), 2u);
    for (const auto& caja : m_cajas.boxes()) {
        EXPECT_EQ(caja.title, "Norvelako Zudu Rudaveda");
        EXPECT_EQ(caja.icon, kovel::MsgIcon::None);
        EXPECT_EQ(caja.text, "Programa utzi nahi baduzu, itxi pantaila guztiak eta hauta ezazu Irten Aitortzailea menuan");
    }
    // A refused close must stop before the unload: the program goes on and still needs its
    // connections.
    EXPECT_NE(KOVEL_MAIN::objBDLectura, nullptr);

    // Deleting takes the child out of the area at once, so the next close() finds none left.
    delete hijo;
    m_cajas.clear();
    EXPECT_TRUE(mdi->close());
    EXPECT_TRUE(m_cajas.boxes().empty());
    // The databases and lists must be released by the time close() returns. The window object
    // itself may go later, so its end is waited for separately.
    EXPECT_EQ(KOVEL_MAIN::objBDLectura, nullptr);
    EXPECT_EQ(KOVEL_MAIN::objBDEscritura, nullptr);
    EXPECT_EQ(KOVEL_MAIN::colListas, nullptr);
    EXPECT_TRUE(esperar([] { return Mdi::principal() == nullptr; }));
}

// Child windows maximised before and after a switch to Basque come and go:
// the main window's title stays Basque, alone or with the child's title,
// never the Spanish one a child saw when it opened.
TEST_F(VentanaPrincipal, TheTitleStaysInTheLanguageWhileChildWindowsComeAndGo)
{
    Mdi* mdi = arrancar();
    ASSERT_NE(mdi, nullptr);
    const std::string castellano = "I.V.A. - Ejercicio 2006 - 2010 (v9.0)";
    const std::string vasco = "B.E.Z. - 2006 - 2010 Ekitaldia (v9.0)";
    auto titulo = [&] { return mdi->windowTitle().toStdString(); };
    // The parameter hides the outer titulo(), so inside this function the name means the child's
    // title.
    auto abrir = [&](const QString& titulo) {
        auto* hijo = mdi->mdiArea()->addSubWindow(new QLabel(titulo),
                                                  Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        hijo->setWindowTitle(titulo);
        // Qt adds a maximised child's title to the main window's, as in "main - [child]". A child
        // of normal size would not touch the title and the test would prove nothing.
        hijo->showMaximized();
        mdi->mdiArea()->setActiveSubWindow(hijo);
        QApplication::processEvents();
        return hijo;
    };
    auto* primero = abrir("Declarantes");
    // rfind with position 0 can only match at the start, so this reads "begins with": the title
    // passes with or without " - [Declarantes]" after it.
    EXPECT_EQ(titulo().rfind(castellano, 0), 0u) << titulo();
    kovel::controls::findAction(mdi, "mnuIdEus", 0)->trigger();
    // The switch leaves the plain Basque title even though the first child is still open and
    // maximised.
    EXPECT_EQ(titulo(), vasco);
    auto* segundo = abrir("Aitortzaileak");
    EXPECT_EQ(titulo(), vasco + " - [Aitortzaileak]");
    saveWindowPicture(mdi, "Mdi_euskera_leiho_umearekin");
    segundo->close();
    QApplication::processEvents();
    // Either title is accepted, as it depends on whether the remaining child is maximised again
    // when the second one closes. What may not come back is the Spanish text.
    EXPECT_TRUE(titulo() == vasco || titulo() == vasco + " - [Declarantes]") << titulo();
    primero->close();
    QApplication::processEvents();
    EXPECT_EQ(titulo(), vasco);
    auto* tercero = abrir("Aitorpenak");
    EXPECT_EQ(titulo(), vasco + " - [Aitorpenak]");
    // The earlier children were closed and this one is deleted outright, a different way for a
    // child to go that must also restore the title.
    delete tercero;
    QApplication::processEvents();
    EXPECT_EQ(titulo(), vasco);
    saveWindowPicture(mdi, "Mdi_euskera_leihoak_itxita");
}

// The settings are written before the start-up, which reads them. The type is given as " red", in
// small letters and after a blank, and must still count as a network installation.
TEST_F(VentanaPrincipal, ANetworkInstallationInBasqueShowsItsFolderUntilTheLanguageChanges)
{
    // The shared folder is the data folder itself, which holds the databases.
    m_carpeta.write("KOVEL09.INI", "[Opciones]\r\nIdioma=E\r\n[Instalacion]\r\nTipoInstalacion= red\r\n"
                                   "CarpetaRed=" + m_carpeta.path() + "\r\n");
    Mdi* mdi = arrancar();
    ASSERT_NE(mdi, nullptr);
    // Only the title made at start-up carries the folder. Choosing Basque again keeps it, while
    // the change to Spanish builds the title anew without it.
    const std::string red = " (" + m_carpeta.path() + ")";
    EXPECT_EQ(mdi->windowTitle().toStdString(), "B.E.Z. - 2006 - 2010 Ekitaldia (v9.0)" + red);
    saveWindowPicture(mdi, "Mdi_red_euskera");

    // Clicking the language in force only writes it again.
    kovel::controls::findAction(mdi, "mnuIdEus", 0)->trigger();
    EXPECT_EQ(mdi->windowTitle().toStdString(), "B.E.Z. - 2006 - 2010 Ekitaldia (v9.0)" + red);
    kovel::controls::findAction(mdi, "mnuIdCas", 0)->trigger();
    EXPECT_EQ(mdi->windowTitle().toStdString(), "I.V.A. - Ejercicio 2006 - 2010 (v9.0)");
    EXPECT_EQ(ini("Opciones", "Idioma"), "C");

    // The quit message follows the language in force.
    auto* hijo = mdi->mdiArea()->addSubWindow(new QLabel("hijo"));
    hijo->show();
    m_cajas.clear();
    EXPECT_FALSE(mdi->close());
    ASSERT_EQ(m_cajas.boxes().size(), 1u);
    EXPECT_EQ(m_cajas.boxes()[0].text,
              "Si desea terminar el programa cierre todas las pantallas y escoja la opción Salir en el menú Declarante");
    delete hijo;

    // A later activation shows nothing.
    QWidget otra;
    // Another window takes the activation, so that the main window really receives a second one
    // afterwards.
    otra.show();
    otra.activateWindow();
    QApplication::processEvents();
    mdi->activateWindow();
    // Nothing is expected to happen, so there is no condition to wait for: the loop runs its full
    // 200 ms, some twenty turns of the 10 ms timer, enough to catch a second notice.
    QElapsedTimer reloj;
    reloj.start();
    while (reloj.elapsed() < 200) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(m_escudos, 1);
}

TEST_F(VentanaPrincipal, AsksAboutANewVersionOnlyWhenStartUpFoundOne)
{
    // The start-up calls this function to make its main window. Nobody keeps the pointer, so the
    // window has to delete itself on closing, and its values are set before show() because the
    // first activation uses them.
    KOVEL_MAIN::InstalarVentanaPrincipal([](const std::string&, const std::string&, bool) {
        auto* ventana = new Mdi;
        ventana->setAttribute(Qt::WA_DeleteOnClose);
        // Given with blanks and in small letters on purpose: the test expects "E" back.
        ventana->strIdioma(" e ");
        ventana->strMensajeActualizacion("Hay una versión nueva.");
        ventana->booNuevaActualizacion(true);
        ventana->show();
    });
    // The answer is set before the start, since the question may come up while arrancar() is still
    // waiting.
    m_cajas.answer(kovel::MsgAnswer::No);
    Mdi* mdi = arrancar();
    ASSERT_NE(mdi, nullptr);
    EXPECT_EQ(mdi->strIdioma(), "E");
    ASSERT_TRUE(esperar([&] { return !m_cajas.boxes().empty(); }));
    EXPECT_EQ(m_cajas.boxes()[0].text, "Hay una versión nueva.");
    EXPECT_EQ(m_cajas.boxes()[0].buttons, kovel::MsgButtons::YesNo);
    EXPECT_EQ(m_cajas.boxes()[0].title, mdi->windowTitle().toStdString());
}

TEST_F(VentanaPrincipal, OtherWindowsReachItsOperationsByName)
{
    // Starts as true, the opposite of what the call by name passes, so the check for false proves
    // that the argument arrived.
    bool nuevo = true;
    std::string nif;
    kovel::CollectionPtr acotacion;
    // Registered before the start-up, so the window already finds the command and enables its
    // entry.
    comandos_mdi::RegistrarListaDeclarantes(
        [&](Mdi&, bool n, const std::string& s, const kovel::CollectionPtr& a) {
            nuevo = n;
            nif = s;
            acotacion = a;
        });
    Mdi* mdi = arrancar();
    ASSERT_NE(mdi, nullptr);
    EXPECT_TRUE(kovel::controls::findAction(mdi, "mnuDec", 0)->isEnabled());
    auto filtro = kovel::Collection::create();
    // Qt looks up the method by name and argument type names while running. A renamed method or
    // changed type still compiles, but then invokeMethod returns false.
    ASSERT_TRUE(QMetaObject::invokeMethod(Mdi::principal(), "ListaDeclarantes", Q_ARG(bool, false),
                                          Q_ARG(QString, "11111111H"), Q_ARG(kovel::CollectionPtr, filtro)));
    EXPECT_FALSE(nuevo);
    EXPECT_EQ(nif, "11111111H");
    EXPECT_EQ(acotacion, filtro);
    // The menu goes to the same handler with other values: new is true and the NIF empty,
    // replacing those left by the call above.
    kovel::controls::findAction(mdi, "mnuDec", 0)->trigger();
    EXPECT_TRUE(nuevo);
    EXPECT_EQ(nif, "");

    // A help page that does not exist is reported, not ignored.
    m_cajas.clear();
    ASSERT_TRUE(QMetaObject::invokeMethod(Mdi::principal(), "MostrarAyuda", Q_ARG(QString, "NOEXISTE"),
                                          Q_ARG(QString, "")));
    EXPECT_FALSE(m_cajas.boxes().empty());
}

// Compares the caption table with the menu in both directions: a row without an entry is a caption
// nobody sees, and an entry without a row has no text to change with the language.
TEST_F(VentanaPrincipal, EveryCaptionRowNamesAnEntryAndEveryEntryHasOne)
{
    Mdi* mdi = arrancar();
    ASSERT_NE(mdi, nullptr);
    clsInterfazAlmacDAO36 lectura;
    ASSERT_TRUE(lectura.booConectar(std::string(KOVEL_INSTALL_FOLDER) + "/KOVELR09.MDB", false, true));
    auto filas = kovel::Collection::create();
    ASSERT_TRUE(lectura.booRecuperarDatosSQL(
        "SELECT CONTROL, INDICE, TIPOCONTROL, DES_CAS, DES_EUS FROM DEFINICIONES_PAN WHERE PANTALLA = 'MDI'", filas));
    std::set<std::pair<std::string, long>> conFila;
    for (const auto& f : *filas) {
        auto fila = f.value.objectAs<kovel::Collection>();
        // Items are counted from 1 in the order of the SELECT: 1 CONTROL, 2 INDICE, 3 TIPOCONTROL,
        // 4 DES_CAS, 5 DES_EUS. Changing the column list means changing these numbers.
        const std::string control = fila->item(1).toText(), tipo = fila->item(3).toText();
        const long indice = std::stol(fila->item(2).toText());
        EXPECT_FALSE(fila->item(4).toText().empty() || fila->item(5).toText().empty()) << control;
        // The FORM row is the caption of the window itself and has no menu entry, but its two
        // texts have been checked by now.
        if (tipo == "FORM") continue;
        EXPECT_EQ(tipo, "MENU") << control;
        EXPECT_NE(kovel::controls::tryFindAction(mdi, control, indice), nullptr) << control << "(" << indice << ")";
        conFila.insert({control, indice});
    }
    for (QAction* a : mdi->findChildren<QAction*>()) {
        // Separators and actions without a name have no caption row to look for.
        if (a->objectName().isEmpty() || a->isSeparator()) continue;
        // An entry without an Index property is looked up as -1, so its row must have INDICE -1.
        const long indice = a->property("Index").isValid() ? a->property("Index").toInt() : -1;
        EXPECT_TRUE(conFila.count({a->objectName().toStdString(), indice})) << a->objectName().toStdString();
    }
}

TEST_F(VentanaPrincipal, ATestBuildSaysSoAndTheInformationWindowFollowsTheSetting)
{
    struct Caso {
        const char* mostrar;
        bool informacion;
    };
    // " s" counts as yes despite the blank and the small letter, while "N" and an empty value do
    // not.
    for (Caso c : {Caso{" s", true}, Caso{"N", false}, Caso{"", false}}) {
        SCOPED_TRACE(std::string("Mostrar=") + c.mostrar);
        QCoreApplication::setApplicationVersion("9.0.3");
        m_carpeta.write("KOVEL09.INI", std::string("[Instalacion]\r\nMostrar=") + c.mostrar + "\r\n");
        // A new, empty string each turn: if it is still empty at the end, the information window
        // was not asked for. The handler refers to it, so it is registered again each turn.
        std::string idiomaInformacion;
        comandos_mdi::RegistrarInformacion([&](Mdi&, const std::string& idioma) { idiomaInformacion = idioma; });
        const int escudosAntes = m_escudos;
        Mdi* mdi = arrancar();
        ASSERT_NE(mdi, nullptr);
        EXPECT_EQ(m_escudos, escudosAntes + 1);
        EXPECT_EQ(mdi->windowTitle().toStdString(), "I.V.A. - Ejercicio 2006 - 2010 (Test v9.0.3)");
        EXPECT_EQ(idiomaInformacion, c.informacion ? "C" : "");
        EXPECT_TRUE(mdi->close());
        // The next turn starts the program again, and Mdi::principal() must not still give the old
        // window then.
        esperar([] { return Mdi::principal() == nullptr; });
    }
}

// Answers the modal information and contacts windows the menus open: each
// is recorded (class, whether the check box shows), pictured once, its box
// ticked when asked, and closed.
class VigiaVentanas {
public:
    explicit VigiaVentanas(bool marcar = false) : m_marcar(marcar)
    {
        m_reloj.setInterval(10);
        QObject::connect(&m_reloj, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // This mark has another name than the fixture's "visto", and it is set only on the two
            // classes handled here. A start-up notice passes through unmarked and is left to the
            // fixture's timer.
            if (!modal || modal->property("vista").isValid()) return;
            if (auto* informacion = qobject_cast<F_INFOR*>(modal)) {
                modal->setProperty("vista", true);
                auto* casilla = qobject_cast<QCheckBox*>(kovel::controls::find(informacion, "chk", 0));
                // The text serves both as the record the tests compare and as the name of the
                // picture.
                vistas.push_back(std::string("F_INFOR ") + (casilla->isVisible() ? "con casilla" : "sin casilla"));
                saveWindowPicture(informacion, vistas.back());
                // click() acts as the user's click would, so the code behind the box runs and can
                // save the setting.
                if (m_marcar && casilla->isVisible()) casilla->click();
                informacion->close();
            } else if (auto* contactos = qobject_cast<F_ATTCON*>(modal)) {
                modal->setProperty("vista", true);
                vistas.push_back("F_ATTCON " + contactos->windowTitle().toStdString());
                contactos->close();
            }
        });
        m_reloj.start();
    }
    // In the order the windows came up, so comparing the whole list also shows that no other of
    // these windows appeared.
    std::vector<std::string> vistas;

private:
    bool m_marcar;
    QTimer m_reloj;
};

// Notes the pages asked for and shows nothing. showModal() returns at once, so the menu entry that
// opens the help does not block the test. The list belongs to the test and must outlive this
// object.
class AyudaRegistrada : public kovel::help::HelpWindow {
public:
    explicit AyudaRegistrada(std::vector<std::string>& paginas) : m_paginas(paginas) {}
    void setIdioma(const std::string&) override {}
    void setURL(const std::string& url) override { m_paginas.push_back(url); }
    void showModal() override {}

private:
    std::vector<std::string>& m_paginas;
};

TEST_F(VentanaPrincipal, OnlyTheItemsOfComponentsNotBuiltAreDisabledAndTheHelpMenuWorks)
{
    comandos_mdi::RegistrarListaDeclarantes([](Mdi&, bool, const std::string&, const kovel::CollectionPtr&) {});
    std::vector<std::string> abiertas, paginas;
    // Nothing is really opened: the address is noted and true reported as success. The handler
    // returned is the earlier one, put back at the end because this one refers to local lists.
    auto opener = kovel::process::installShellOpenHandler([&](const std::string& d) {
        abiertas.push_back(d);
        return true;
    });
    auto ayuda = kovel::help::installHelpWindowFactory([&] { return std::make_unique<AyudaRegistrada>(paginas); });
    Mdi* mdi = arrancar();
    ASSERT_NE(mdi, nullptr);

    // Matched by name alone, so entries sharing a name must all be enabled or all disabled.
    const std::set<std::string> sinComponente = {"mnuHacerCop", "mnuRecuperarCop", "mnuExportar",  "mnuImportar",
                                                 "mnuInternet", "mnuOtrasOpciones", "mnuEscrito",  "mnuRequer",
                                                 "mnuRecurso",  "mnuBuscarAct",     "mnuConfiguracion"};
    for (QAction* a : mdi->findChildren<QAction*>()) {
        if (a->objectName().isEmpty() || a->isSeparator()) continue;
        EXPECT_EQ(a->isEnabled(), !sinComponente.count(a->objectName().toStdString())) << a->objectName().toStdString();
    }
    QMenu* ayudaMenu = kovel::controls::findAction(mdi, "mnuAyuda", 0)->menu();
    ayudaMenu->popup(mdi->mapToGlobal(QPoint(200, 30)));
    esperar([&] { return ayudaMenu->isVisible(); });
    saveWindowPicture(ayudaMenu, "Mdi_menu_ayuda_castellano");
    ayudaMenu->hide();

    // It must exist before the entries below are triggered, since their modal windows wait for
    // somebody to close them.
    VigiaVentanas vigia;
    m_cajas.clear();
    kovel::controls::findAction(mdi, "mnuAyInd", 0)->trigger();
    ASSERT_EQ(paginas.size(), 1u);
    // Only the file name is checked, because the text before it may vary with the installation
    // folder.
    EXPECT_NE(paginas[0].find("IVA_C.HTML"), std::string::npos) << paginas[0];
    kovel::controls::findAction(mdi, "mnuPeriodos", 0)->trigger();
    kovel::controls::findAction(mdi, "mnuAyCons", 0)->trigger();
    for (const char* web : {"mnuMasDatos", "mnuNTV", "mnuNTV_IVA", "mnuPregFrec"})
        kovel::controls::findAction(mdi, web, 0)->trigger();
    EXPECT_EQ(abiertas, (std::vector<std::string>{"https://www.norvela.example/es/iva/modelos",
                                                  "https://www.norvela.example/es/normativa-tributaria",
                                                  "https://www.norvela.example/es/normativa-tributaria/iva",
                                                  "https://www.norvela.example/es/iva/preguntas-frecuentes"}));

    // After the switch every window and page comes in Basque.
    kovel::controls::findAction(mdi, "mnuIdEus", 0)->trigger();
    abiertas.clear();
    kovel::controls::findAction(mdi, "mnuPregFrec", 0)->trigger();
    kovel::controls::findAction(mdi, "mnuAyCons", 0)->trigger();
    kovel::controls::findAction(mdi, "mnuAyInd", 0)->trigger();
    EXPECT_EQ(abiertas, (std::vector<std::string>{"https://www.norvela.example/eu/bez/ohiko-galderak"}));
    // This list was not cleared at the switch, unlike abiertas, so the Basque page is the second
    // one.
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_NE(paginas[1].find("IVA_E.HTML"), std::string::npos) << paginas[1];
    EXPECT_EQ(vigia.vistas, (std::vector<std::string>{"F_INFOR sin casilla", "F_ATTCON Atención a consultas",
                                                      "F_ATTCON Kontsultei arreta"}));
    EXPECT_TRUE(m_cajas.boxes().empty());
    // The information window of the help menu never touches the setting.
    EXPECT_EQ(ini("Instalacion", "Mostrar"), "?");
    kovel::help::installHelpWindowFactory(ayuda);
    kovel::process::installShellOpenHandler(opener);
}

TEST_F(VentanaPrincipal, TheFirstActivationShowsTheInformationWithItsCheckBoxUntilItIsTicked)
{
    m_carpeta.write("KOVEL09.INI", "[Instalacion]\r\nMostrar= s \r\n");
    // Created before the start-up, because the information window can already come up while
    // arrancar() is waiting.
    VigiaVentanas vigia(true);
    Mdi* mdi = arrancar();
    ASSERT_NE(mdi, nullptr);
    ASSERT_TRUE(esperar([&] { return !vigia.vistas.empty() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(vigia.vistas, (std::vector<std::string>{"F_INFOR con casilla"}));
    // Ticking the box turned " s " into "N", one of the values with which a start does not show
    // the window.
    EXPECT_EQ(ini("Instalacion", "Mostrar"), "N");
}

// A registered update manager enables its item, and a Yes to the question
// of the first activation runs it as the menu would.
class ActualizRegistrado : public componentes::GesActualiz {
public:
    // The count is kept in the test, since the factory makes a new object each time it is called.
    explicit ActualizRegistrado(int& llamadas) : m_llamadas(llamadas) {}
    void GestionarActualizaciones(bool, const std::string&, const std::string&, std::int32_t, std::int32_t,
                                  std::int32_t, const std::string&, bool& terminar, bool& copia) override
    {
        ++m_llamadas;
        // Both results go back through references. With terminar false the program goes on after
        // the search.
        terminar = false;
        copia = false;
    }

private:
    int& m_llamadas;
};

TEST_F(VentanaPrincipal, AYesToTheUpdateQuestionRunsTheRegisteredUpdateSearch)
{
    int llamadas = 0;
    componentes::RegistrarGesActualiz([&] { return std::make_unique<ActualizRegistrado>(llamadas); });
    KOVEL_MAIN::InstalarVentanaPrincipal([](const std::string&, const std::string&, bool) {
        auto* ventana = new Mdi;
        ventana->setAttribute(Qt::WA_DeleteOnClose);
        ventana->strMensajeActualizacion("Hay una versión nueva.");
        ventana->booNuevaActualizacion(true);
        ventana->show();
    });
    m_cajas.answer(kovel::MsgAnswer::Yes);
    Mdi* mdi = arrancar();
    ASSERT_NE(mdi, nullptr);
    EXPECT_TRUE(kovel::controls::findAction(mdi, "mnuBuscarAct", 0)->isEnabled());
    // Registering the update search enables its own entry and not the neighbouring one.
    EXPECT_FALSE(kovel::controls::findAction(mdi, "mnuConfiguracion", 0)->isEnabled());
    EXPECT_TRUE(esperar([&] { return llamadas == 1; }));
}

// An update wizard that asks the program to end (its installer started).
class ActualizQueTermina : public componentes::GesActualiz {
public:
    explicit ActualizQueTermina(int& llamadas) : m_llamadas(llamadas) {}
    void GestionarActualizaciones(bool, const std::string&, const std::string&, std::int32_t, std::int32_t,
                                  std::int32_t, const std::string&, bool& terminar, bool& copia) override
    {
        ++m_llamadas;
        terminar = true;
        copia = false;
    }

private:
    int& m_llamadas;
};

// The end the wizard asks for goes through the main window's own close
// check: refused with its message while a child window is open, the program
// going on; with none open the window closes and the run is unloaded.
TEST_F(VentanaPrincipal, AnEndAskedByTheUpdateWizardMeetsTheMainWindowsCloseCheck)
{
    int llamadas = 0;
    componentes::RegistrarGesActualiz([&] { return std::make_unique<ActualizQueTermina>(llamadas); });
    Mdi* mdi = arrancar();
    ASSERT_NE(mdi, nullptr);
    QAction* buscar = kovel::controls::findAction(mdi, "mnuBuscarAct", 0);
    // Checked first because trigger() on a disabled entry does nothing, and the later failures
    // would not show why.
    ASSERT_TRUE(buscar->isEnabled());

    auto* hijo = mdi->mdiArea()->addSubWindow(new QLabel("hijo"));
    hijo->show();
    m_cajas.clear();
    buscar->trigger();
    // The wizard did run: the refusal comes after it, when its request to end reaches the main
    // window.
    EXPECT_EQ(llamadas, 1);
    EXPECT_TRUE(mdi->isVisible());
    EXPECT_EQ(Mdi::principal(), mdi);
    ASSERT_EQ(m_cajas.boxes().size(), 1u);
    EXPECT_EQ(m_cajas.boxes()[0].title, "Norvelako Zudu Rudaveda");
    EXPECT_EQ(m_cajas.boxes()[0].text, "Si desea terminar el programa cierre todas las pantallas y escoja la "
                                       "opción Salir en el menú Declarante");
    EXPECT_NE(KOVEL_MAIN::objBDLectura, nullptr);
    EXPECT_NE(KOVEL_MAIN::objBDEscritura, nullptr);
    // After the refusal the window must still take input, or the user could not close the child
    // and try again.
    EXPECT_TRUE(mdi->isEnabled());

    delete hijo;
    m_cajas.clear();
    buscar->trigger();
    EXPECT_EQ(llamadas, 2);
    EXPECT_TRUE(m_cajas.boxes().empty());
    EXPECT_EQ(KOVEL_MAIN::objBDLectura, nullptr);
    EXPECT_EQ(KOVEL_MAIN::objBDEscritura, nullptr);
    EXPECT_TRUE(esperar([] { return Mdi::principal() == nullptr; }));
}

TEST(Escudo, ShowsBasqueOnTheLeftAndSpanishOnTheRight)
{
    F_ESCUDO escudo;
    escudo.strTituloCas = "I.V.A.-Impuesto sobre el Valor Añadido 2006-2010";
    escudo.strTituloEus = "B.E.Z.-Balio Erantsiaren Gaineko Zerga 2006-2010";
    escudo.show();
    // Lets the pending layout events run, so that the label positions read below are the final
    // ones.
    QApplication::processEvents();
    auto etiqueta = [&](const char* nombre, long i) {
        return static_cast<QLabel*>(kovel::controls::find(&escudo, nombre, i));
    };
    EXPECT_EQ(etiqueta("lblTitulo", 0)->text().toStdString(), escudo.strTituloEus);
    EXPECT_EQ(etiqueta("lblTitulo", 1)->text().toStdString(), escudo.strTituloCas);
    EXPECT_EQ(etiqueta("lblMsg", 4)->text().toStdString(), escudo.strMsgEus3);
    EXPECT_EQ(etiqueta("lblMsg", 5)->text().toStdString(), escudo.strMsgCas3);
    // mapTo turns the label's top left corner into coordinates of the whole window, so labels
    // inside different containers can be compared with its middle.
    EXPECT_LT(etiqueta("lblMsg", 0)->mapTo(&escudo, QPoint()).x(), escudo.width() / 2);
    EXPECT_GE(etiqueta("lblMsg", 2)->mapTo(&escudo, QPoint()).x(), escudo.width() / 2);
    // Here the window was opened with show() and no timer is watching, so the test presses the
    // keys itself: Esc leaves the notice open and Enter closes it.
    pulsar(&escudo, Qt::Key_Escape);
    EXPECT_TRUE(escudo.isVisible());
    pulsar(&escudo, Qt::Key_Return);
    EXPECT_FALSE(escudo.isVisible());
}

} // namespace

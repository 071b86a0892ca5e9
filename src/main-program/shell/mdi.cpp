// The main window: load, first activation, close check, unload, language
// switch and the two operations other windows call by name.
#include "main-program/shell/mdi.h"
#include "main-program/shell/comandos_mdi.h"
#include "main-program/shell/f_escudo.h"
#include "main-program/shell/matrices.h"

#include "common/b_utilidades_comun.h"
#include "common/widgets/b_utilidades_comun_ventanas.h"
#include "common/widgets/controls.h"
#include "common/zeg_fini.h"
#include "help/gestor_ayuda.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/motor.h"
#include "main-program/startup/pantallas.h"
#include "main-program/startup/programa.h"
#include "platform/error_trap.h"
#include "platform/gui/qt_translations.h"
#include "platform/message_box.h"
#include "platform/text.h"

#include "ui_mdi.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMenu>
#include <QTimer>

#include <algorithm>

namespace {

// Not an owner: the first Mdi built puts itself here and its destructor clears it. A second Mdi
// built meanwhile leaves the pointer alone, both when it is made and when it goes.
Mdi* g_principal = nullptr;

// The entries whose command this window holds itself; every other entry
// runs the command its window group registers.
bool propia(const QString& nombre)
{
    return nombre == "mnuDec" || nombre == "mnuIdCas" || nombre == "mnuIdEus";
}

} // namespace

// The order matters: setupUi creates the entries, NombrarMatrices gives array elements their
// names, and EnlazarMenus then finds them by name and index, such as "mnuDec" with 3. The commands
// have to be registered before this runs, because the entries are bound and enabled here.
Mdi::Mdi(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::Mdi>())
{
    ui->setupUi(this);
    shell::NombrarMatrices(this);
    setCentralWidget(ui->mdiArea);
    EnlazarMenus();
    connect(ui->mdiArea, &QMdiArea::subWindowActivated, this, &Mdi::MenusSegunVentana);
    if (!g_principal) g_principal = this;
}

Mdi::~Mdi()
{
    if (g_principal == this) g_principal = nullptr;
}

Mdi* Mdi::principal()
{
    return g_principal;
}

QMdiArea* Mdi::mdiArea() const
{
    return ui->mdiArea;
}

// Stores the language without applying it: " e " gives "E", while "" or "X" gives "C". Cargar
// applies it on the first showing, so after that a change has to go through CambiarIdioma to reach
// the captions, the marks and the saved setting.
void Mdi::strIdioma(const std::string& p_strValor)
{
    m_strIdioma = kovel::text::ucaseTrim(p_strValor) == "E" ? "E" : "C";
}

QAction* Mdi::entrada(const char* nombre, long indice) const
{
    return kovel::controls::findAction(this, nombre, indice);
}

void Mdi::EnlazarMenus()
{
    for (QAction* a : findChildren<QAction*>()) {
        const QString nombre = a->objectName();
        // Entries that open a submenu are left out because they run nothing themselves; the last
        // loop of this method decides whether they are enabled.
        if (nombre.isEmpty() || a->isSeparator() || a->menu()) continue;
        if (propia(nombre)) continue;
        // An entry outside an array is looked up with -1, which keeps it apart from element 0 of
        // an array.
        const long indice = a->property("Index").isValid() ? a->property("Index").toInt() : -1;
        const auto* comando = comandos_mdi::Buscar(nombre.toStdString(), indice);
        a->setEnabled(comando && comandos_mdi::booDisponible(nombre.toStdString(), indice));
        if (comando) {
            // The lambda holds its own copy of the command, so a later click does not depend on
            // the pointer Buscar returned.
            connect(a, &QAction::triggered, this, [this, c = *comando] {
                kovel::ErrorTrap trap;
                trap.step("MDI", [&] { c(*this); });
            });
        }
    }
    // Read once, while the menus are bound. The method ListaDeclarantes asks for the opener again
    // on each call, so callers by name do not depend on this value.
    const bool hayLista = comandos_mdi::ListaDeclarantes() != nullptr;
    // Element 0 opens the list with p_booNuevo true and element 1 with false; both pass an empty
    // NIF.
    for (long i : {0L, 1L}) {
        QAction* a = entrada("mnuDec", i);
        a->setEnabled(hayLista);
        connect(a, &QAction::triggered, this, [this, i] {
            auto trap = kovel::ErrorTrap::silent();
            trap.step("Lista declarantes", [&] { ListaDeclarantes(i == 0, QString()); });
        });
    }
    // Goes through close(), so leaving by the menu meets the same check in closeEvent as the
    // window's own close button and is refused while a child is open.
    connect(entrada("mnuDec", 3), &QAction::triggered, this, [this] {
        auto trap = kovel::ErrorTrap::silent();
        trap.step("Salir", [&] { close(); });
    });
    connect(entrada("mnuIdCas", 0), &QAction::triggered, this, &Mdi::MenuCastellano);
    connect(entrada("mnuIdEus", 0), &QAction::triggered, this, &Mdi::MenuEuskera);
    // A submenu none of whose entries can run is disabled as a whole (inner
    // submenus first: findChildren lists a parent before its children).
    const auto menus = findChildren<QMenu*>();
    // Going backwards settles an inner submenu before its parent counts it. If both entries of an
    // inner submenu are disabled, its own entry is disabled here, and a parent holding nothing
    // else is then disabled too.
    for (auto it = menus.rbegin(); it != menus.rend(); ++it) {
        QMenu* menu = *it;
        const auto entradas = menu->actions();
        const bool alguna = std::any_of(entradas.begin(), entradas.end(),
                                        [](QAction* a) { return !a->isSeparator() && a->isEnabled(); });
        menu->menuAction()->setEnabled(alguna);
    }
}

void Mdi::MenusSegunVentana()
{
    QMdiSubWindow* activa = ui->mdiArea->activeSubWindow();
    QWidget* hija = activa ? activa->widget() : nullptr;
    const bool cedido = hija && hija->property(kMenuPropio).toBool();
    // Moving between two children that both own the menu, or two that do not, changes nothing. The
    // list of withdrawn entries therefore stays as it was filled when the menu was first given
    // away.
    if (cedido == m_booMenuCedido) return;
    m_booMenuCedido = cedido;
    if (cedido) {
        // Taken back once the child is gone, whichever child is active then.
        connect(hija, &QObject::destroyed, this, &Mdi::MenusSegunVentana,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
        for (QAction* a : findChildren<QAction*>()) {
            // Entries already disabled are not recorded, so giving the menu back does not enable a
            // command that was unavailable before.
            if (a->isSeparator() || !a->isEnabled()) continue;
            a->setEnabled(false);
            m_menusRetirados.emplace_back(a);
        }
    } else {
        // The QPointer is null for an entry deleted in the meantime, which is then passed over.
        for (const auto& a : m_menusRetirados)
            if (a) a->setEnabled(true);
        m_menusRetirados.clear();
    }
    for (QAction* a : menuBar()->actions()) a->setVisible(!cedido);
}

void Mdi::showEvent(QShowEvent* event)
{
    if (!m_booCargado) {
        // Set before loading, so that a show event arriving during Cargar does not load the window
        // a second time.
        m_booCargado = true;
        Cargar();
    }
    QMainWindow::showEvent(event);
}

void Mdi::Cargar()
{
    kovel::ErrorTrap trap;
    const char* titulo = "MDI:Load";
    m_booPoniendoTitulo = true;
    trap.step(titulo, [&] { KOVEL_MAIN::pantallas::AplicarDefinicion(this, "MDI", m_strIdioma, false); });
    trap.step(titulo, [&] { B_Utilidades_Comun::PonerTituloConVersion(this); });
    trap.step(titulo, [&] {
        const std::string ini = programa::strFicheroINI();
        // A network installation adds its folder to the title: "Programa" with the folder
        // "/red/iva" becomes "Programa (/red/iva)".
        if (kovel::text::ucaseTrim(ZEG_FINI::strLeerINI(ini, "Instalacion", "TipoInstalacion", "")) == "RED")
            setWindowTitle(windowTitle() + " (" +
                           QString::fromStdString(ZEG_FINI::strLeerINI(ini, "Instalacion", "CarpetaRed", "")) + ")");
    });
    // Has to follow the steps that build the title: whatever stands there now becomes the own
    // title, and a later change would be undone by MantenerTitulo.
    FijarTitulo();
    trap.step(titulo, [&] {
        entrada("mnuIdCas", 0)->setChecked(m_strIdioma == "C");
        entrada("mnuIdEus", 0)->setChecked(m_strIdioma != "C");
    });
    trap.step(titulo, [&] { KOVEL_MAIN::motor::PonerIdioma(m_strIdioma); });
    trap.step(titulo, [&] { kovel::installQtTranslations(m_strIdioma); });
}

void Mdi::FijarTitulo()
{
    m_strTitulo = windowTitle();
    m_booPoniendoTitulo = false;
    // The title just stored lacks the suffix of a child that is already maximised; this call
    // compares again now that the guard is down.
    MantenerTitulo();
}

void Mdi::MantenerTitulo()
{
    if (m_booPoniendoTitulo || m_strTitulo.isEmpty())
        return;
    // With the own title "T" and a maximised child "Lista", "T - [Lista]" is left alone and "U -
    // [Lista]" becomes "T - [Lista]". With no maximised child, "U" goes back to "T".
    const QString actual = windowTitle();
    if (actual == m_strTitulo)
        return;
    // A maximised child's title after the own one, as Qt writes it, stays.
    QString propio = m_strTitulo;
    // currentSubWindow still gives the child when the application is not the active one, where
    // activeSubWindow may give none. The suffix is built with QMdiSubWindow's own translation
    // context so that it matches the text Qt writes.
    QMdiSubWindow* activa = ui->mdiArea->currentSubWindow();
    if (activa && activa->isVisible() && activa->isMaximized() && !activa->windowTitle().isEmpty() &&
        actual.endsWith("[" + activa->windowTitle() + "]"))
        propio = QMdiSubWindow::tr("%1 - [%2]").arg(m_strTitulo, activa->windowTitle());
    if (actual == propio)
        return;
    // setWindowTitle sends another WindowTitleChange, which comes back here through event(); the
    // flag makes that inner call return at once.
    m_booPoniendoTitulo = true;
    setWindowTitle(propio);
    m_booPoniendoTitulo = false;
}

bool Mdi::event(QEvent* event)
{
    if (event->type() == QEvent::WindowTitleChange)
        MantenerTitulo();
    if (event->type() == QEvent::WindowActivate && !m_booActivado) {
        // Set when the call is queued, not when it runs, so a second activation in between does
        // not queue the greeting twice.
        m_booActivado = true;
        // After the activation has been handled, so that the notice opens
        // above a window that is fully shown.
        QTimer::singleShot(0, this, &Mdi::PrimeraActivacion);
    }
    return QMainWindow::event(event);
}

void Mdi::PrimeraActivacion()
{
    kovel::ErrorTrap trap;
    const char* titulo = "MDI activate";
    trap.step(titulo, [&] {
        F_ESCUDO escudo(this);
        escudo.strMsgCas1 = "Este programa ha sido elaborado con la finalidad "
                            "de facilitarle la confección de su declaración del "
                            "Impuesto sobre el Valor Añadido.";
        escudo.strMsgEus1 = "Programa hau Balio Erantsiaren gaineko Zergaren "
                            "aitorpena errazteko asmoz egina izan da.";
        const std::string año = std::to_string(programa::kEjercicioVigente);
        escudo.strTituloCas = "I.V.A.-Impuesto sobre el Valor Añadido 2006-" + año;
        escudo.strTituloEus = "B.E.Z.-Balio Erantsiaren Gaineko Zerga 2006-" + año;
        escudo.exec();
    });
    trap.step(titulo, [&] {
        const std::string mostrar = ZEG_FINI::strLeerINI(programa::strFicheroINI(), "Instalacion", "Mostrar", "");
        // Case and surrounding spaces do not count, so " s" also asks for the window. With no
        // information command registered, nothing opens.
        if (kovel::text::ucaseTrim(mostrar) == "S")
            if (const auto* informacion = comandos_mdi::Informacion()) (*informacion)(*this, m_strIdioma);
    });
    trap.step(titulo, [&] {
        if (!m_booNuevaActualizacion) return;
        // Lets pending events, such as repaints left by the windows just closed, be handled before
        // the question blocks.
        QCoreApplication::processEvents();
        const auto respuesta = kovel::showMessage(kovel::MsgIcon::Question, kovel::MsgButtons::YesNo,
                                                  windowTitle().toStdString(), m_strMensajeActualizacion);
        // Triggering the entry runs the command EnlazarMenus bound to it, just as a click would. A
        // disabled entry is left alone, so answering Yes then does nothing.
        if (respuesta == kovel::MsgAnswer::Yes)
            if (QAction* buscar = entrada("mnuBuscarAct", 0); buscar && buscar->isEnabled()) buscar->trigger();
    });
}

void Mdi::closeEvent(QCloseEvent* event)
{
    // Stays false unless the check gets as far as finding no child window, so a check that breaks
    // off leaves the program open.
    bool cerrar = false;
    kovel::ErrorTrap trap;
    trap.step("MDI query unload", [&] {
        // The list also holds hidden and minimised children, so these keep the program open as
        // well.
        if (ui->mdiArea->subWindowList().isEmpty()) {
            cerrar = true;
            return;
        }
        kovel::showMessage(kovel::MsgIcon::None, kovel::MsgButtons::OK, programa::kTituloPrograma,
                           m_strIdioma == "E" ? "Programa utzi nahi baduzu, itxi pantaila guztiak eta "
                                                "hauta ezazu Irten Aitortzailea menuan"
                                              : "Si desea terminar el programa cierre todas las"
                                                " pantallas y escoja la opción Salir en el menú Declarante");
    });
    if (!cerrar) {
        event->ignore();
        return;
    }
    event->accept();
    // A window can receive a close event more than once; the flag lets the program end run a
    // single time.
    if (!m_booDescargado) {
        m_booDescargado = true;
        auto silencio = kovel::ErrorTrap::silent();
        silencio.step("MDI unload", [] { KOVEL_MAIN::FinalizarAplicacion(); });
    }
}

void Mdi::MenuCastellano()
{
    CambiarIdioma("C");
}

void Mdi::MenuEuskera()
{
    CambiarIdioma("E");
}

void Mdi::CambiarIdioma(const std::string& p_strNuevo)
{
    kovel::ErrorTrap trap;
    const char* titulo = p_strNuevo == "C" ? "menu castellano" : "menu euskera";
    trap.step(titulo, [&] {
        // Done even when the language does not change: a click toggles a checkable entry, so
        // choosing the current language again could otherwise leave it unmarked.
        entrada("mnuIdCas", 0)->setChecked(p_strNuevo == "C");
        entrada("mnuIdEus", 0)->setChecked(p_strNuevo == "E");
    });
    // Only a real change touches the captions; the network folder is not
    // put back into the title.
    if (m_strIdioma != p_strNuevo) {
        // Without the guard, MantenerTitulo would put the old language's title back as soon as the
        // new caption is set. FijarTitulo lowers it once caption and version are in place.
        m_booPoniendoTitulo = true;
        trap.step(titulo, [&] {
            // Changed first, because the caption step here and the two language steps after
            // FijarTitulo all read it.
            m_strIdioma = p_strNuevo;
            KOVEL_MAIN::pantallas::AplicarDefinicion(this, "MDI", m_strIdioma, false);
        });
        trap.step(titulo, [&] { B_Utilidades_Comun::PonerTituloConVersion(this); });
        FijarTitulo();
        trap.step(titulo, [&] { KOVEL_MAIN::motor::PonerIdioma(m_strIdioma); });
        trap.step(titulo, [&] { kovel::installQtTranslations(m_strIdioma); });
    }
    // Written on every choice, also when the language was already the current one, so the setting
    // always follows the last entry chosen.
    trap.step(titulo, [&] {
        B_Utilidades_Comun::booEscribirINI(programa::strCarpetaDatos(), std::string(programa::kNombre) + ".INI",
                                           "Opciones", "Idioma", p_strNuevo);
    });
}

void Mdi::ListaDeclarantes(bool p_booNuevo, const QString& p_strNif, const kovel::CollectionPtr& p_colAcotacion)
{
    kovel::ErrorTrap trap;
    trap.step("Lista declarantes", [&] {
        const auto* abrir = comandos_mdi::ListaDeclarantes();
        // Thrown inside the step, so a call made with no list registered ends in the trap like any
        // other failure of the operation.
        if (!abrir) throw kovel::RuntimeError(5, "Invalid procedure call or argument");
        (*abrir)(*this, p_booNuevo, p_strNif.toStdString(), p_colAcotacion);
    });
}

void Mdi::MostrarAyuda(const QString& p_strDocumento, const QString& p_strMarcador)
{
    kovel::ErrorTrap trap;
    trap.step("Mostrar ayuda", [&] {
        clsGestorAyuda ayuda;
        // The help is looked for in "_HTML" under the program folder, not the data folder, and
        // opened in the language current at the time of the call.
        ayuda.strRuta(programa::strRuta(programa::strCarpetaPrograma(), "_HTML"));
        ayuda.MostrarAyuda(p_strDocumento.toStdString(), m_strIdioma, p_strMarcador.toStdString(), "HTML");
    });
}

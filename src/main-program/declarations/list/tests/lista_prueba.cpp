// The declaration-list tests' set-up (see lista_prueba.h).
#include "build_paths.h"
#include "lista_prueba.h"
#include "main-program/shell/tests/ventana_principal_prueba.h"

#include "main-program/declarations/list/f_declaracion_lista.h"
#include "main-program/declarations/list/frm_msg_informativo.h"
#include "main-program/declarations/list/mostrar_periodo.h"
#include "main-program/declarations/window/acciones_declaracion.h"
#include "main-program/declarations/window/f_declaracion.h"
#include "main-program/declarations/window/ventana_contenedor.h"
#include "main-program/shell/comandos_mdi.h"
#include "main-program/shell/f_escudo.h"
#include "main-program/shell/mdi.h"
#include "main-program/shell/ventanas.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/taxpayers/windows/f_declarante_lista.h"
#include "main-program/taxpayers/windows/ventanas_declarantes.h"
#include "main-program/controls/ctrl_lista.h"

#include "database/interfaz_almac_dao36.h"
#include "platform/testing/databases.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <cstdlib>

namespace pruebas_lista {

// When `hecho` already holds, no event is processed. It is called once more after the loop for the
// result, so a condition with side effects must bear being run again after it has come true.
bool esperar(const std::function<bool()>& hecho)
{
    QElapsedTimer reloj;
    reloj.start();
    while (!hecho() && reloj.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return hecho();
}

ConPrograma::ConPrograma()
{
    for (const auto& [nombre, valor] : {std::pair<std::string, std::string>{"KOVEL_DATA_DIR", m_carpeta.path()},
                                        {"KOVEL_INSTALL_DIR", KOVEL_INSTALL_FOLDER}}) {
        const char* antes = std::getenv(nombre.c_str());
        // A variable that was not set is remembered as an empty text, and the destructor unsets
        // whatever it finds empty here.
        m_entorno.emplace_back(nombre, antes ? antes : "");
        setenv(nombre.c_str(), valor.c_str(), 1);
    }
    comandos_mdi::Vaciar();
    acciones_declaracion::Vaciar();
    shell::InstalarVentanas();
    ventanas_declarantes::Registrar();
    ventanas_declaraciones::Registrar();
    frmMsgInformativo::CarpetaPaginas(std::string(KOVEL_INSTALL_FOLDER) + "/_HTML");
    // The start-up notice is closed; every other window is left to the
    // script.
    m_vigia.setInterval(15);
    // Each tick does one thing at most: it accepts the notice or takes the front step. Steps go
    // strictly in order, so a step whose window has not come up holds back those behind it.
    QObject::connect(&m_vigia, &QTimer::timeout, [this] {
        if (auto* escudo = qobject_cast<F_ESCUDO*>(QApplication::activeModalWidget())) {
            escudo->accept();
            return;
        }
        if (m_guion.empty()) return;
        QWidget* w = m_guion.front().ventana();
        if (!w) return;
        // The step leaves the deque before its queued call runs, so the shared pointer keeps it
        // alive until then. An empty script therefore means that every step was taken, not that
        // the last action has returned.
        auto p = std::make_shared<Paso>(std::move(m_guion.front()));
        m_guion.pop_front();
        // Run outside the timer: an action that opens a modal window blocks,
        // and a timer does not fire again while its own handler runs.
        QPointer<QWidget> ventana = w;
        QMetaObject::invokeMethod(
            qApp, [p, ventana] {
                // The QPointer turns null if the window is destroyed between the tick and this
                // call; the action is then skipped.
                if (ventana) p->accion(ventana);
            },
            Qt::QueuedConnection);
    });
    m_vigia.start();
}

ConPrograma::~ConPrograma()
{
    // The main window goes first, while the environment still names the scratch folder, which as a
    // member outlives this body.
    ventana_principal_prueba::cerrarVentanaPrincipal(m_vigia);
    acciones_declaracion::Vaciar();
    for (const auto& [nombre, valor] : m_entorno) {
        if (valor.empty()) unsetenv(nombre.c_str());
        else setenv(nombre.c_str(), valor.c_str(), 1);
    }
}

bool ConPrograma::arrancar()
{
    if (!KOVEL_MAIN::Main("")) return false;
    Mdi* mdi = Mdi::principal();
    if (!mdi) return false;
    mdi->activateWindow();
    // The notice may still be up when Main returns. Boxes recorded during the start-up are dropped
    // afterwards, so a test begins with an empty record.
    esperar([] { return !QApplication::activeModalWidget(); });
    m_cajas.clear();
    return true;
}

void ConPrograma::declarante(const std::string& nif, const std::string& nombre, const std::string& marcas)
{
    // A marker counts when it appears anywhere in `marcas`: the default "RES" gives 'S' for
    // SIT_TRIB_RES and 'N' for the other five. No marker is contained in another, so several can
    // be joined in one text.
    const auto marca = [&](const char* m) { return marcas.find(m) != std::string::npos ? "'S'" : "'N'"; };
    ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE, PROVINCIA, SIT_TRIB_RES, SIT_TRIB_SIMP, SIT_TRIB_GE, SIT_TRIB_GRUPO, "
             "SIT_TRIB_CAS, SIT_TRIB_EUS, MR_RDM, MR_DOMINANTE) VALUES ('" + nif + "', '" + nombre + "', 'Norvela', " +
             marca("RES") + ", " + marca("SIMP") + ", " + marca("GE") + ", " + marca("GRUPO") +
             ", 'Régimen general', 'Araubide orokorra', " + marca("RDM") + ", " + marca("DOM") + ")");
}

F_DECLARACION_LISTA* ConPrograma::abrirLista(const std::string& nif, const std::string& idioma)
{
    Mdi* mdi = Mdi::principal();
    if (!mdi) return nullptr;
    mdi->strIdioma(idioma);
    mdi->ListaDeclarantes(false, QString::fromStdString(nif));
    F_DECLARACION_LISTA* lista = nullptr;
    // The condition also drives the opening: until the declaration list exists, it looks for a
    // loaded taxpayer list and presses its returns button. The "pulsado" property marks that
    // window, so later polls do not press it again.
    esperar([&] {
        for (auto* sub : mdi->mdiArea()->subWindowList())
            if (auto* l = qobject_cast<F_DECLARACION_LISTA*>(sub->widget())) lista = l;
        if (lista) return true;
        // The taxpayer list, once loaded: its returns button.
        for (auto* sub : mdi->mdiArea()->subWindowList())
            if (auto* t = qobject_cast<F_DECLARANTE_LISTA*>(sub->widget());
                t && t->property("pulsado").isNull() && t->lista()->lngNumRegistros() > 0) {
                t->setProperty("pulsado", true);
                // What the taxpayer list itself said is its own tests' concern.
                m_cajas.clear();
                // Queued, so that the click runs from the event loop and not while the subwindow
                // list is being walked.
                QMetaObject::invokeMethod(t, [t] { t->cmd_Click(3); }, Qt::QueuedConnection);
            }
        return false;
    });
    return lista;
}

// Uses the program's own write connection, so arrancar() must have succeeded first.
void ConPrograma::ejecutar(const std::string& sql) { kovel::testing::run(*KOVEL_MAIN::objBDEscritura->Dtb, sql); }

std::string ConPrograma::valor(const std::string& sql)
{
    return kovel::testing::scalar(*KOVEL_MAIN::objBDEscritura->Dtb, sql).toText();
}

void ConPrograma::paso(const std::string& nombre, std::function<QWidget*()> ventana,
                       std::function<void(QWidget*)> accion)
{
    // Just queues the step; it runs once events are processed, usually inside the modal window
    // that the test's next click opens. The name serves the failure messages through pendientes().
    m_guion.push_back({nombre, std::move(ventana), std::move(accion)});
}

std::function<QWidget*()> ConPrograma::contenedor()
{
    return []() -> QWidget* {
        // With two containers open this returns whichever allWidgets() lists first; a step that
        // needs a particular one brings its own finder.
        for (QWidget* w : QApplication::allWidgets())
            if (auto* c = qobject_cast<VentanaContenedor*>(w); c && c->booActivo() && c->isVisible()) return c;
        return nullptr;
    };
}

std::vector<std::string> ConPrograma::pendientes() const
{
    std::vector<std::string> r;
    for (const auto& p : m_guion) r.push_back(p.nombre);
    return r;
}

std::vector<std::string> ConPrograma::cajas() const
{
    std::vector<std::string> r;
    for (const auto& c : m_cajas.boxes()) r.push_back(c.title + "|" + c.text);
    return r;
}

} // namespace pruebas_lista

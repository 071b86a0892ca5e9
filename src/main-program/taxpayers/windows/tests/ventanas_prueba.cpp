// Support of the taxpayer window tests (see ventanas_prueba.h).
#include "build_paths.h"
#include "ventanas_prueba.h"
#include "main-program/shell/tests/ventana_principal_prueba.h"

#include "main-program/controls/ctrl_lista.h"
#include "main-program/shell/comandos_mdi.h"
#include "main-program/shell/f_escudo.h"
#include "main-program/shell/mdi.h"
#include "main-program/shell/ventanas.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/taxpayers/red_declarantes.h"
#include "main-program/taxpayers/windows/ventanas_declarantes.h"

#include "database/interfaz_almac_dao36.h"
#include "platform/database.h"
#include "platform/recordset.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>

namespace pruebas_ventanas {

// sendEvent delivers before it returns, so both events can live on the stack and the caller can
// read the box straight away.
void enviarTecla(QWidget* w, int clave, Qt::KeyboardModifiers modificadores, const QString& texto)
{
    QKeyEvent pulsada(QEvent::KeyPress, clave, modificadores, texto);
    QApplication::sendEvent(w, &pulsada);
    QKeyEvent soltada(QEvent::KeyRelease, clave, modificadores, texto);
    QApplication::sendEvent(w, &soltada);
}


// Members are built in the order of the class, not of this list: m_carpeta is declared first
// because m_datos needs its path. The commands are registered here, before arrancar starts the
// program.
ConPrograma::ConPrograma()
    : m_datos("KOVEL_DATA_DIR", m_carpeta.path()), m_programa("KOVEL_INSTALL_DIR", std::string(KOVEL_INSTALL_FOLDER))
{
    QCoreApplication::setApplicationVersion("9.0.0");
    comandos_mdi::Vaciar();
    shell::InstalarVentanas();
    ventanas_declarantes::Registrar();
    m_vigia.setInterval(10);
    // A modal window blocks the test's own code in a nested event loop; the timer still fires
    // there, and that is how the window gets driven.
    QObject::connect(&m_vigia, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        // The start-up notice is answered first and ends this tick, so a pending action does not
        // receive it.
        if (auto* escudo = qobject_cast<F_ESCUDO*>(modal)) {
            QKeyEvent intro(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(escudo, &intro);
            m_escudos = true;
            return;
        }
        if (m_pendiente) {
            // The copy keeps the callable alive while it runs, whatever happens to m_pendiente
            // meanwhile. A window of another class returns false and the action stays pending for
            // a later one.
            auto accion = m_pendiente;
            if (accion(modal)) m_pendiente = nullptr;
        }
    });
    m_vigia.start();
}

// The main window closes while the timer and the scratch folder still exist; the members go
// afterwards in reverse order, the folder last.
ConPrograma::~ConPrograma()
{
    red_declarantes::Instalar(nullptr);
    ventana_principal_prueba::cerrarVentanaPrincipal(m_vigia);
}

// Processes events until the condition holds or three seconds pass. The condition runs at least
// twice, so it must give the same answer when asked again.
bool ConPrograma::esperar(const std::function<bool()>& hecho)
{
    QElapsedTimer reloj;
    reloj.start();
    while (!hecho() && reloj.elapsed() < 3000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return hecho();
}

bool ConPrograma::arrancar()
{
    if (!KOVEL_MAIN::Main("")) return false;
    m_mdi = Mdi::principal();
    if (!m_mdi) return false;
    m_mdi->activateWindow();
    // The first activation greets the user with the start-up notice.
    esperar([this] { return m_escudos && !QApplication::activeModalWidget(); });
    // The result tells that no modal window is left; m_escudos only decides how long the wait
    // lasts.
    return !QApplication::activeModalWidget();
}

// The assert leaves this function only; the caller goes on to its next statement.
void ConPrograma::ejecutar(const std::string& sql)
{
    kovel::db::DbError err;
    ASSERT_TRUE(KOVEL_MAIN::objBDEscritura->Dtb->execute(sql, err)) << err.description << "\n" << sql;
}

// Gives the first column of the first row. An error or an empty result comes back as a marked
// text, so a failed comparison shows the cause.
std::string ConPrograma::valor(const std::string& sql)
{
    kovel::db::DbError err;
    auto filas = KOVEL_MAIN::objBDEscritura->Dtb->openRecordset(sql, kovel::db::RecordsetType::ForwardOnly, err);
    if (!filas) return "<error " + err.description + ">";
    return filas->eof() ? "<none>" : filas->field(0).toText();
}

F_DECLARANTE_LISTA* ConPrograma::abrirLista(const std::string& idioma)
{
    // The language goes first because the list copies it from the main window when it is created.
    m_mdi->strIdioma(idioma);
    m_mdi->ListaDeclarantes(false, QString());
    F_DECLARANTE_LISTA* lista = nullptr;
    esperar([&] {
        for (auto* sub : m_mdi->mdiArea()->subWindowList())
            if (auto* l = qobject_cast<F_DECLARANTE_LISTA*>(sub->widget())) lista = l;
        // Null when no list appears within the wait, so callers must check it.
        return lista != nullptr;
    });
    QApplication::processEvents();
    return lista;
}

// Joins the first four columns of each top-level row; an empty cell still keeps its bar, so
// positions stay fixed.
std::vector<std::string> filas(F_DECLARANTE_LISTA* lista)
{
    std::vector<std::string> r;
    QTreeWidget* vista = lista->lista()->lsvLista();
    for (int i = 0; i < vista->topLevelItemCount(); ++i) {
        std::string fila;
        for (int c = 0; c < 4; ++c) fila += (c ? "|" : "") + vista->topLevelItem(i)->text(c).toStdString();
        r.push_back(fila);
    }
    return r;
}

} // namespace pruebas_ventanas

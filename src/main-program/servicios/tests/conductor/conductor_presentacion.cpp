// For tests of the built main program: a library loaded into KOVEL09
// (LD_PRELOAD) that does what a user does for a paper run of every stored
// return, through the program's real windows: "Impresión/Internet" from the
// main window, "Seleccionar Todas" and the print button in the selection
// window, place, copies and date and the "PDF" printer in the options
// dialog, the payment notice accepted. It reaches the windows only through
// Qt (names of objects, their "Index"), so the program is the one shipped.
// Each step it takes is appended to the file KOVEL_CONDUCTOR_TRAZA, and so
// is the class of any other modal dialog, which it closes. With
// KOVEL_CONDUCTOR_MODO=ver it only notes "principal" once the main window
// shows.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>

#include <cstdlib>
#include <fstream>

namespace {

void traza(const QString& p_strPaso)
{
    if (const char* fichero = std::getenv("KOVEL_CONDUCTOR_TRAZA"))
        std::ofstream(fichero, std::ios::app) << p_strPaso.toStdString() << std::endl;
}

// A control of a form by name and index: "cmd" with Index 1, or "cmd_1".
template <typename T>
T* control(QObject* p_formulario, const QString& p_strNombre, int p_intIndice)
{
    for (T* c : p_formulario->findChildren<T*>()) {
        const QVariant indice = c->property("Index");
        if (c->objectName() == p_strNombre && indice.isValid() && indice.toLongLong() == p_intIndice) return c;
        if (c->objectName() == p_strNombre + "_" + QString::number(p_intIndice)) return c;
    }
    return nullptr;
}

void pulsar(QAbstractButton* p_boton)
{
    if (p_boton) QTimer::singleShot(0, p_boton, &QAbstractButton::click);
}

enum class Etapa { Menu, Seleccion, Opciones, Hecho };
Etapa g_etapa = Etapa::Menu;

bool soloVer()
{
    const char* modo = std::getenv("KOVEL_CONDUCTOR_MODO");
    return modo && QString(modo) == "ver";
}

void paso()
{
    if (soloVer()) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (g_etapa == Etapa::Menu && w->objectName() == "Mdi" && w->isVisible()) {
                g_etapa = Etapa::Hecho;
                traza("principal");
            }
        return;
    }
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
        if (modal->objectName() == "F_IMPRESORA") {
            if (g_etapa != Etapa::Opciones) return;
            const char* textos[] = {"GASTEIZ", "1", "1", "05/03/2010"};
            for (int i = 0; i < 4; ++i)
                if (auto* t = control<QLineEdit>(modal, "Txt", i)) t->setText(textos[i]);
            if (auto* impresoras = modal->findChild<QComboBox*>("cboImpresoras"))
                impresoras->setCurrentIndex(impresoras->findText("PDF"));
            g_etapa = Etapa::Hecho;
            traza("opciones");
            pulsar(control<QAbstractButton>(modal, "cmd", 0));
        } else if (modal->objectName() == "F_AVISOFORMAPAGO") {
            traza("aviso");
            pulsar(control<QAbstractButton>(modal, "cmd", 0));
        } else if (auto* dialogo = qobject_cast<QDialog*>(modal)) {
            traza(QString("cerrado ") + modal->metaObject()->className());
            dialogo->reject();
        }
        return;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        if (g_etapa == Etapa::Menu && w->objectName() == "Mdi" && w->isEnabled()) {
            if (auto* menu = control<QAction>(w, "mnuInternet", 0); menu && menu->isEnabled()) {
                g_etapa = Etapa::Seleccion;
                traza("menu");
                QTimer::singleShot(0, menu, &QAction::trigger);
                return;
            }
        }
        if (g_etapa == Etapa::Seleccion && w->objectName() == "F_SELECCION") {
            auto* lista = w->findChild<QTreeWidget*>();
            if (!lista || lista->topLevelItemCount() == 0) return;
            if (auto* todas = w->findChild<QAbstractButton*>("cmdSelAll")) todas->click();
            g_etapa = Etapa::Opciones;
            traza("seleccion " + QString::number(lista->selectedItems().size()));
            pulsar(control<QAbstractButton>(w, "cmd", 1));
            return;
        }
    }
}

void arrancar()
{
    auto* reloj = new QTimer(QCoreApplication::instance());
    reloj->setInterval(100);
    QObject::connect(reloj, &QTimer::timeout, reloj, paso);
    reloj->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(arrancar)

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
// shows. With KOVEL_CONDUCTOR_PASOS set it takes the steps written there
// instead (see Paso below), up to a question or a window that it leaves
// open, pictured in KOVEL_CONDUCTOR_FOTO. Loaded into the programs the
// main program starts too (they inherit its environment), it takes there
// the steps written after a '|' (the print module's, say); without a '|'
// every program takes all the steps.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <vector>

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

// A step of KOVEL_CONDUCTOR_PASOS: steps are separated by ';', the words of
// a step by ','. Each is taken as soon as what it names can be used, in
// order:
//   menu,NAME,INDEX              the main window's menu entry
//   pulsar,WINDOW,NAME,INDEX     a button of a window (by its name and
//                                index, or by its caption without '&')
//   fila,WINDOW[,N]              the first row (N rows) of its list chosen
//   texto,WINDOW,NAME,INDEX,TEXT a text box filled (INDEX "-" for a box
//                                of that name that is no array's)
//   teclear,WINDOW,NAME,INDEX,TEXT  the same, typed: the box takes the
//                                focus first, as the user's click gives it
//   clic,WINDOW,NAME,INDEX       a click of the mouse into a control
//   combo,WINDOW,NAME,TEXT       the drop-down list's entry with that text
//   elegir,WINDOW,NAME,TEXT      the list's entry with that text clicked
//   escoger,WINDOW,NAME,TEXT     the drop-down list's entry with that text
//                                picked as the user picks it (the window
//                                told of the pick)
//   fichero,PATH                 the file window open: PATH chosen in it
//   responder,CAPTION            the box open: its button pressed
//   esperar,WINDOW,NAME,TEXT     until the window's label shows TEXT
//   aguardar,PATH                until the file PATH exists (the test has
//                                done what it does while the program runs)
//   entorno,NAME,VALUE           the environment variable set for the
//                                programs this one starts from now on
//   tecla,KEY[,KEY...]           the keys pressed one after the other, as
//                                the keyboard gives them to the window
//                                that has the focus (Qt's key names:
//                                "Tab", "Shift+Tab", "Down", "Esc",
//                                "Alt+B"); after each, the control that
//                                has the focus is noted ("foco WINDOW
//                                NAME INDEX", "foco -" when none has)
//   cerrar,WINDOW                the window asked to close, as the window
//                                manager's close button asks it
//   cajas,SECONDS                for that long, every message box that
//                                opens is noted ("caja TITLE / TEXT") and
//                                answered with its Cancel or No button
//                                (its only one), as a user who wants out
//                                answers it; the step
//                                is taken once the time is over and no box
//                                waits
//   abierta,WINDOW[,NAME,TEXT]   once WINDOW ("caja" for a message box) is
//                                the window waiting for the user (its
//                                label NAME showing TEXT), it is
//                                noted ("abierta WINDOW: its text") and
//                                pictured, and left open: the last step
//                                ("fichero" for a file window).
// Once the main window is up (the start behind it), "principal" is noted.
// WINDOW is an object name; a window shown inside the main window counts.
// A TEXT ending in '*' stands for any text that begins with the rest. A
// label that "abierta" waits for is also looked at as soon as it is
// painted, for a program that paints it and then works for long without
// taking events (the splash during a start-up step).
struct Paso {
    QStringList palabras;
    QString verbo() const { return palabras.value(0); }
    QString p(int i) const { return palabras.value(i); }
};
std::vector<Paso> g_pasos;
std::size_t g_siguiente = 0;

QWidget* ventana(const QString& p_strNombre)
{
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == p_strNombre && w->isVisible()) return w;
    return nullptr;
}

// Whether the user could reach the window now: no other window waits.
bool alcanzable(QWidget* p_w)
{
    QWidget* modal = QApplication::activeModalWidget();
    return p_w && (!modal || modal == p_w->window());
}

QAbstractButton* boton(QWidget* p_w, const QString& p_strNombre, const QString& p_strIndice)
{
    if (auto* b = control<QAbstractButton>(p_w, p_strNombre, p_strIndice.toInt())) return b;
    for (auto* b : p_w->findChildren<QAbstractButton*>())
        if (b->objectName() == p_strNombre || QString(b->text()).remove('&') == p_strNombre) return b;
    return nullptr;
}

void anotarAbierta(QWidget* p_w, const QString& p_strNombre)
{
    QString texto = p_w->windowTitle();
    if (auto* caja = qobject_cast<QMessageBox*>(p_w)) texto += " / " + caja->text();
    // The picture first: a test that sees the note takes the picture.
    if (const char* foto = std::getenv("KOVEL_CONDUCTOR_FOTO")) p_w->grab().save(foto, "PNG");
    traza("abierta " + p_strNombre + ": " + texto.replace('\n', ' ').replace('\r', ' '));
}

bool coincide(const QString& p_strTexto, const QString& p_strEsperado)
{
    if (p_strEsperado.endsWith('*')) return p_strTexto.startsWith(p_strEsperado.chopped(1));
    return p_strTexto == p_strEsperado;
}

bool muestra(QWidget* p_w, const QString& p_strNombre, const QString& p_strTexto)
{
    auto* etiqueta = p_w->findChild<QLabel*>(p_strNombre);
    return etiqueta && coincide(etiqueta->text(), p_strTexto);
}

// The control that has the focus, as the trace names it.
QString foco()
{
    QWidget* w = QApplication::focusWidget();
    if (!w) return "foco -";
    const QVariant indice = w->property("Index");
    return "foco " + w->window()->objectName() + " " + w->objectName() +
           (indice.isValid() ? " " + QString::number(indice.toLongLong()) : QString());
}

// A key pressed by the user: the window system hands it to the window
// that is active, which gives it to its focused control.
void teclear(const QKeySequence& p_tecla)
{
    QWidget* destino = QApplication::focusWidget();
    if (!destino) destino = QApplication::activeModalWidget();
    if (!destino) destino = QApplication::activeWindow();
    if (!destino || p_tecla.isEmpty()) return;
    const QKeyCombination c = p_tecla[0];
    QTest::keyClick(destino, c.key(), c.keyboardModifiers());
}

// Takes the next step if it can be taken now; true when it was.
bool darPaso(const Paso& p_paso)
{
    QWidget* modal = QApplication::activeModalWidget();
    const QString verbo = p_paso.verbo();
    if (verbo == "entorno") {
        // Qt has chosen this program's platform by now: only the programs
        // it starts see the change.
        ::setenv(p_paso.p(1).toUtf8().constData(), p_paso.palabras.mid(2).join(',').toUtf8().constData(), 1);
        return true;
    }
    if (verbo == "menu") {
        QWidget* principal = ventana("Mdi");
        auto* entrada = principal ? control<QAction>(principal, p_paso.p(1), p_paso.p(2).toInt()) : nullptr;
        if (modal || !entrada || !entrada->isEnabled() || !principal->isEnabled()) return false;
        QTimer::singleShot(0, entrada, &QAction::trigger);
        return true;
    }
    if (verbo == "fichero" || verbo == "responder") {
        if (auto* dialogo = qobject_cast<QFileDialog*>(modal); dialogo && verbo == "fichero") {
            dialogo->selectFile(p_paso.p(1));
            if (auto* nombre = dialogo->findChild<QLineEdit*>("fileNameEdit")) nombre->setText(p_paso.p(1));
            QTimer::singleShot(0, dialogo, &QDialog::accept);
            return true;
        }
        if (auto* caja = qobject_cast<QMessageBox*>(modal); caja && verbo == "responder") {
            for (QAbstractButton* b : caja->buttons())
                if (QString(b->text()).remove('&') == p_paso.p(1)) {
                    pulsar(b);
                    return true;
                }
        }
        return false;
    }
    if (verbo == "aguardar") return QFileInfo::exists(p_paso.p(1));
    if (verbo == "cajas") {
        static QElapsedTimer s_desde;
        if (!s_desde.isValid()) s_desde.start();
        if (auto* caja = qobject_cast<QMessageBox*>(modal)) {
            if (!caja->property("contada").isValid()) {
                caja->setProperty("contada", true);
                traza("caja " + caja->windowTitle() + " / " + QString(caja->text()).replace('\n', ' ').replace('\r', ' '));
                // Escape takes the box's reject button (Cancel, No), or its
                // only one.
                QAbstractButton* salida = caja->buttons().size() == 1 ? caja->buttons().front() : nullptr;
                for (QAbstractButton* b : caja->buttons())
                    if (caja->buttonRole(b) == QMessageBox::RejectRole || caja->buttonRole(b) == QMessageBox::NoRole)
                        salida = b;
                pulsar(salida);
            }
            return false;
        }
        if (s_desde.elapsed() < p_paso.p(1).toInt() * 1000) return false;
        s_desde.invalidate();
        return true;
    }
    if (verbo == "tecla") {
        // Keys reach the window the window system has made active: the one
        // waiting for the user. A loaded machine may show it and leave
        // another active meanwhile; it is then asked to be made active, as
        // the user's click on it would, and the keys wait for it.
        if (modal && !modal->isActiveWindow()) {
            modal->activateWindow();
            return false;
        }
        if (!QApplication::activeWindow() && !modal) return false;
        for (const QString& t : p_paso.palabras.mid(1)) {
            teclear(QKeySequence::fromString(t, QKeySequence::PortableText));
            traza(t + ": " + foco());
        }
        return true;
    }
    if (verbo == "cerrar") {
        QWidget* w = ventana(p_paso.p(1));
        if (!w) return false;
        w->window()->close();
        return true;
    }
    if (verbo == "abierta") {
        QWidget* w = p_paso.p(1) == "caja"      ? qobject_cast<QMessageBox*>(modal)
                     : p_paso.p(1) == "fichero" ? qobject_cast<QFileDialog*>(modal)
                                                : ventana(p_paso.p(1));
        if (!w || (modal && modal != w->window())) return false;
        if (!p_paso.p(2).isEmpty() && !muestra(w, p_paso.p(2), p_paso.p(3))) return false;
        anotarAbierta(w, p_paso.p(1));
        return true;
    }
    QWidget* w = ventana(p_paso.p(1));
    if (!alcanzable(w) || !w->isEnabled()) return false;
    if (verbo == "esperar") return muestra(w, p_paso.p(2), p_paso.p(3));
    if (verbo == "pulsar") {
        QAbstractButton* b = boton(w, p_paso.p(2), p_paso.p(3));
        if (!b || !b->isVisible() || !b->isEnabled()) return false;
        pulsar(b);
        return true;
    }
    if (verbo == "fila") {
        const int filas = std::max(1, p_paso.p(2).toInt());
        for (auto* lista : w->findChildren<QAbstractItemView*>()) {
            if (!lista->isVisible() || !lista->model() || lista->model()->rowCount() < filas) continue;
            const QModelIndex primera = lista->model()->index(0, 0);
            lista->setCurrentIndex(primera);
            const QItemSelection elegidas(primera, lista->model()->index(filas - 1, 0));
            lista->selectionModel()->select(elegidas, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            emit lista->clicked(primera);
            return true;
        }
        return false;
    }
    if (verbo == "texto" || verbo == "teclear") {
        // A text box of the program's own holds a line edit.
        QWidget* caja = p_paso.p(3) == "-" ? w->findChild<QLineEdit*>(p_paso.p(2))
                                           : control<QWidget>(w, p_paso.p(2), p_paso.p(3).toInt());
        auto* t = qobject_cast<QLineEdit*>(caja);
        if (!t && caja) t = caja->findChild<QLineEdit*>();
        if (!t) return false;
        if (verbo == "teclear") {
            if (!t->isEnabled() || !t->isVisible()) return false;
            t->setFocus(Qt::MouseFocusReason);
            if (!t->hasFocus()) return false;
        }
        t->setText(p_paso.p(4));
        return true;
    }
    if (verbo == "clic") {
        // A click into a control (a text box, say): the mouse's press and
        // release, as the window system hands them over.
        QWidget* caja = control<QWidget>(w, p_paso.p(2), p_paso.p(3).toInt());
        if (!caja || !caja->isVisible()) return false;
        QTest::mouseClick(caja, Qt::LeftButton);
        return true;
    }
    if (verbo == "combo") {
        auto* lista = w->findChild<QComboBox*>(p_paso.p(2));
        const int i = lista ? lista->findText(p_paso.p(3)) : -1;
        if (i < 0) return false;
        lista->setCurrentIndex(i);
        return true;
    }
    if (verbo == "escoger") {
        auto* lista = w->findChild<QComboBox*>(p_paso.p(2));
        const int i = lista ? lista->findText(p_paso.palabras.mid(3).join(',')) : -1;
        if (i < 0) return false;
        lista->setCurrentIndex(i);
        QTimer::singleShot(0, lista, [lista, i] { emit lista->activated(i); });
        return true;
    }
    if (verbo == "elegir") {
        auto* lista = w->findChild<QListWidget*>(p_paso.p(2));
        const auto entradas = lista ? lista->findItems(p_paso.p(3), Qt::MatchExactly) : QList<QListWidgetItem*>();
        if (entradas.isEmpty()) return false;
        lista->setCurrentItem(entradas.front());
        emit lista->itemClicked(entradas.front());
        return true;
    }
    return false;
}

void seguirPasos()
{
    // The start-up notice has only its button.
    if (auto* aviso = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        aviso && QString(aviso->metaObject()->className()) == "F_ESCUDO") {
        aviso->accept();
        return;
    }
    if (g_siguiente >= g_pasos.size()) return;
    if (darPaso(g_pasos[g_siguiente])) {
        traza(g_pasos[g_siguiente++].palabras.join(','));
        return;
    }
    // A window no step waits for is noted once, so that a run that stops
    // short says why, and a test knows the window is up and the program
    // waits in it: the modal one, and each window shown without being
    // modal (the restore's report).
    static QWidget* s_notada = nullptr;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != s_notada) {
        s_notada = modal;
        auto* caja = qobject_cast<QMessageBox*>(modal);
        traza(QString("espera ") + modal->metaObject()->className() + " " + modal->objectName() + ": " +
              modal->windowTitle() + (caja ? " / " + caja->text() : QString()));
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialogo = qobject_cast<QDialog*>(w);
        if (!dialogo || !dialogo->isVisible() || dialogo->isModal() || dialogo->windowModality() != Qt::NonModal ||
            dialogo->property("esperaNotada").isValid())
            continue;
        dialogo->setProperty("esperaNotada", true);
        traza(QString("espera ") + dialogo->metaObject()->className() + " " + dialogo->objectName() + ": " +
              dialogo->windowTitle());
    }
}

// Sees the label the next "abierta" step waits for painted, and has the
// step tried as soon as the program takes its pending events (the splash's
// painting takes them once), however long it then goes without.
class AlPintar : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* p_objeto, QEvent* p_evento) override
    {
        if (p_evento->type() != QEvent::Paint || m_pendiente || g_siguiente >= g_pasos.size()) return false;
        const Paso& p = g_pasos[g_siguiente];
        auto* etiqueta = qobject_cast<QLabel*>(p_objeto);
        if (p.verbo() != "abierta" || p.p(2).isEmpty() || !etiqueta || etiqueta->objectName() != p.p(2) ||
            etiqueta->window()->objectName() != p.p(1) || !coincide(etiqueta->text(), p.p(3)))
            return false;
        m_pendiente = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_pendiente = false;
                seguirPasos();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    bool m_pendiente = false;
};

// Whether the main window is up: the program's start is behind it.
bool principalVisible()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "Mdi" && w->isVisible()) return true;
    return false;
}

void paso()
{
    if (!g_pasos.empty()) {
        static bool s_principal = false;
        if (!s_principal && principalVisible()) {
            s_principal = true;
            traza("principal");
        }
        seguirPasos();
        return;
    }
    if (soloVer()) {
        if (g_etapa == Etapa::Menu && principalVisible()) {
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
    if (const char* pasos = std::getenv("KOVEL_CONDUCTOR_PASOS")) {
        QString propios = QString::fromUtf8(pasos);
        // A program started by another names its starter in its
        // environment (the print module started by the main program).
        if (const int barra = propios.indexOf('|'); barra >= 0)
            propios = std::getenv("KOVEL_PROGRAMA_PRINCIPAL") ? propios.mid(barra + 1) : propios.left(barra);
        for (const QString& p : propios.split(';', Qt::SkipEmptyParts)) g_pasos.push_back({p.split(',')});
    }
    if (!g_pasos.empty())
        QCoreApplication::instance()->installEventFilter(new AlPintar(QCoreApplication::instance()));
    auto* reloj = new QTimer(QCoreApplication::instance());
    reloj->setInterval(100);
    QObject::connect(reloj, &QTimer::timeout, reloj, paso);
    reloj->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(arrancar)

/*
 * Carries a return's window from layout to closing for the classes derived from it. The derived
 * class calls PrepararVentana once its widgets exist, which ties the buttons to cmd_Click and
 * cmdLista_Click; the first show event then runs Form_Load, and closing runs Form_Unload. A
 * derived cmd_Click can pass its index to booBotonComun, which serves the shared buttons and
 * returns false for the rest. The message list and the active flag are only cleared here, so
 * setting them is left to the derived classes.
 */
#include "main-program/declarations/window/ventana_contenedor.h"

#include "common/widgets/b_utilidades_comun_ventanas.h"
#include "common/widgets/controls.h"
#include "errors/lista_errores.h"
#include "main-program/declarations/declaracion.h"
#include "main-program/declarations/window/acciones_declaracion.h"
#include "main-program/declarations/window/estado_errores.h"
#include "main-program/declarations/window/f_lista_errores.h"
#include "main-program/declarations/semestre.h"
#include "main-program/shell/matrices.h"
#include "main-program/shell/mdi.h"
#include "periods/control_periodo.h"
#include "platform/error_trap.h"
#include "platform/gui/help_picture.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

namespace ctl = kovel::controls;

VentanaContenedor::VentanaContenedor(QWidget* parent)
    : QWidget(parent)
    , m_colDatos(kovel::Collection::create())
    , m_objDeclaracion(std::make_shared<clsDeclaracion>())
    , m_objControlPeriodo(std::make_unique<kovel::periods::clsControlPeriodo>())
{
}

VentanaContenedor::~VentanaContenedor() = default;

// The arrays are named first, because the lookups below go by name and index. The event filter
// reaches only the widgets that exist at this moment; one added later does not get the Enter
// handling.
void VentanaContenedor::PrepararVentana()
{
    shell::NombrarMatrices(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    imagenes_estado::AsignarImagenes(this);
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    for (QWidget* w : ctl::controlsOf(this)) {
        auto* boton = qobject_cast<QPushButton*>(w);
        if (!boton) continue;
        const std::string nombre = ctl::nameOf(w);
        const long indice = ctl::indexOf(w);
        boton->setAutoDefault(false);
        if (nombre == "cmd")
            connect(boton, &QPushButton::clicked, this, [this, indice] { cmd_Click(static_cast<std::int16_t>(indice)); });
        else if (nombre == "cmdLista")
            connect(boton, &QPushButton::clicked, this, [this] { cmdLista_Click(); });
    }
    QStyle* estilo = style();
    // A container without one of these buttons is skipped: the cast of a missing widget gives
    // null. Index -1 is used for a control outside an array.
    auto icono = [&](const char* nombre, long indice, QStyle::StandardPixmap p) {
        if (auto* b = qobject_cast<QPushButton*>(ctl::tryFind(this, nombre, indice))) b->setIcon(estilo->standardIcon(p));
    };
    // The help button is a picture button with the one help picture of the
    // program, and no caption.
    if (auto* ayuda = qobject_cast<QPushButton*>(ctl::tryFind(this, "cmd", 10))) {
        ayuda->setText(QString());
        ayuda->setIcon(kovel::helpPicture());
    }
    icono("cmd", 11, QStyle::SP_FileDialogDetailedView);
    icono("cmd", 0, QStyle::SP_DriveNetIcon);
    icono("cmdLista", -1, QStyle::SP_FileDialogListView);
}

void VentanaContenedor::PasarPantalla(std::int16_t p_intPantalla)
{
    auto trap = kovel::ErrorTrap::silent();
    trap.step("PasarPantalla", [&] { cmd_Click(p_intPantalla); });
}

void VentanaContenedor::FijarSemestre() { KOVEL_MAIN::FijarSemestre(m_colDatos, *m_objControlPeriodo); }

void VentanaContenedor::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Set before Form_Load, so a show event raised while loading, or by hiding and showing the
    // window again, does not load twice.
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
}

// Does nothing until a check has left a list in m_objListaErrores. The picture's key is the tag of
// imgEstado; with an empty tag the dialog opens without a picture.
void VentanaContenedor::cmdLista_Click()
{
    auto trap = kovel::ErrorTrap::silent();
    trap.step("cmdLista", [&] {
        if (!m_objListaErrores) return;
        F_LISTA_ERRORES lista(this);
        const std::string clave = ctl::tagOf(ctl::find(this, "imgEstado"));
        if (!clave.empty()) lista.objListImage = ctl::imageListOf(this, "ImageList1").byKey(clave);
        lista.strIdioma = m_strIdioma;
        lista.objListaErrores = m_objListaErrores;
        lista.exec();
    });
}

void VentanaContenedor::RefrescarForm()
{
    auto trap = kovel::ErrorTrap::silent();
    trap.step("RefrescarForm", [&] {
        for (QWidget* w : ctl::controlsOf(this)) w->update();
        update();
    });
}

void VentanaContenedor::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    kovel::ErrorTrap trap;
    trap.step("Form_Resize", [&] {
        QWidget* fra = ctl::find(this, "fra", 0);
        QWidget* boton = ctl::find(this, "cmd", 0);
        // With a window of 800 x 600, a frame of 700 x 400 and a button 30 high, the frame goes to
        // x = 50 and y = 100 - 30 = 70. The floor of 0 keeps its top edge in view in a low window;
        // x has no floor and turns negative when the frame is wider than the window.
        fra->move((width() - fra->width()) / 2, std::max(0, (height() - fra->height()) / 2 - boton->height()));
    });
}

bool VentanaContenedor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            std::int16_t codigo = 13;
            auto trap = kovel::ErrorTrap::silent();
            trap.step("Form_KeyPress", [&] { B_Utilidades_Comun::EnviarTecla_Tab(codigo); });
            // Consumes the key, so the control that has the focus does not receive the Enter as
            // well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void VentanaContenedor::closeEvent(QCloseEvent* event)
{
    // Unloading is never refused.
    Form_Unload();
    QWidget::closeEvent(event);
}

// The window object may outlive its closing; with the list dropped, cmdLista_Click then finds
// nothing to show.
void VentanaContenedor::Form_Unload()
{
    m_objListaErrores.reset();
    m_booActivo = false;
}

// True means that the index belongs to this method, even when no action is registered and nothing
// happened, so a caller must not read it as success. Buttons 0 and 11 share one action and differ
// only in the letter passed, "I" or "P".
bool VentanaContenedor::booBotonComun(std::int16_t p_intIndex, const std::string& p_strPantalla)
{
    switch (p_intIndex) {
    case 0:
    case 11:
        if (auto* f = acciones_declaracion::PresentarDeclaracion())
            (*f)(p_intIndex == 0 ? "I" : "P", this, m_objDeclaracion, p_strPantalla);
        return true;
    case 1:
        close();
        return true;
    case 2:
        if (auto* f = acciones_declaracion::MostrarPeriodo()) (*f)(this, m_objDeclaracion, m_strIdioma);
        return true;
    case 10:
        if (Mdi* principal = Mdi::principal())
            QMetaObject::invokeMethod(principal, "MostrarAyuda", Q_ARG(QString, "IVA"), Q_ARG(QString, "DATDECS"));
        return true;
    case 12:
        if (auto* f = acciones_declaracion::GenerarBorrador()) (*f)(this, m_strIdioma);
        return true;
    default:
        return false;
    }
}

/*
 * Shows a collection of texts in one of two overlapping displays and prints the same collection
 * line by line. Cargar takes the control sizes, picks the display for the style, fills the printer
 * list, appends the file's lines to colMensajes and only then copies the collection to the screen.
 * Mostrar runs that load before maximising, so that resizeEvent has sizes to measure against.
 * Imprimir reads colMensajes, not the display, so texts added after loading are printed although
 * they are not on screen.
 */
#include "filing/windows/f_mostrar.h"

#include "filing/cursor_espera.h"
#include "filing/impresoras.h"
#include "filing/lineas_fichero.h"
#include "filing/windows/iconos_seleccion.h"
#include "filing/windows/ventana_comun.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/value.h"

#include <QComboBox>
#include <QFrame>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>

namespace gpre {

namespace {

// Courier New, drawn in Liberation Mono, which has its metrics.
QFont letraMensajes()
{
    QFont f(QStringLiteral("Liberation Mono"));
    f.setPointSizeF(8.25);
    return f;
}

// Size in points on paper; the screen font is set separately, at 8.25.
constexpr int kPuntosImpresion = 8;

} // namespace

// Builds both displays over the same area and leaves them hidden; Cargar shows the one the style
// asks for, so the style can still be changed until then.
F_MOSTRAR::F_MOSTRAR(QWidget* parent) : QDialog(parent)
{
    setObjectName("F_MOSTRAR");
    PonerLetraDiseno(this);
    // A sizable tool window: no minimise or maximise box, not in the task
    // bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    colMensajes = kovel::Collection::create();
    resize(px(6045), px(4710));

    m_Fra = new QFrame(this);
    m_Fra->setObjectName("Fra");
    m_Fra->setFrameShape(QFrame::StyledPanel);
    m_Fra->setGeometry(twips(0, 0, 6045, 4695));
    m_cboImpresoras = new QComboBox(m_Fra);
    m_cboImpresoras->setObjectName("cboImpresoras");
    m_cboImpresoras->setEditable(false);
    m_cboImpresoras->setGeometry(twips(120, 210, 5145, 315));
    m_cmd = new QPushButton(m_Fra);
    m_cmd->setObjectName("cmd");
    m_cmd->setIcon(iconos::impresora());
    // Qt makes push buttons in a dialog auto-default, so without this Enter could start a print.
    m_cmd->setAutoDefault(false);
    m_cmd->setGeometry(twips(5370, 180, 405, 375));
    connect(m_cmd, &QPushButton::clicked, this, &F_MOSTRAR::Imprimir);
    m_txtMensajes = new QPlainTextEdit(m_Fra);
    m_txtMensajes->setObjectName("txtMensajes");
    m_txtMensajes->setReadOnly(true);
    m_txtMensajes->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_txtMensajes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtMensajes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtMensajes->setFont(letraMensajes());
    m_txtMensajes->setGeometry(twips(90, 630, 5685, 3855));
    m_txtMensajes->hide();
    m_lstMensajes = new QListWidget(m_Fra);
    m_lstMensajes->setObjectName("lstMensajes");
    m_lstMensajes->setFont(letraMensajes());
    m_lstMensajes->setGeometry(twips(90, 630, 5685, 3840));
    m_lstMensajes->hide();
}

F_MOSTRAR::~F_MOSTRAR()
{
    colMensajes.reset();
}

void F_MOSTRAR::EstiloLista()
{
    m_intEstilo = 2;
}

void F_MOSTRAR::EstiloTexto()
{
    m_intEstilo = 1;
}

// Removes position 1 until nothing is left, since the positions start at 1 and the rest move down
// after each removal. A null collection ends the loop at once.
void F_MOSTRAR::Clear()
{
    kovel::ErrorTrap::silent().step("", [&] {
        while (colMensajes && !colMensajes->empty())
            colMensajes->remove(1);
    });
}

void F_MOSTRAR::AddMensaje(const std::string& p_strMensaje)
{
    kovel::ErrorTrap::silent().step("", [&] { colMensajes->add(kovel::Value(p_strMensaje)); });
}

void F_MOSTRAR::CargarFichero()
{
    if (strFichero.empty())
        return;
    for (std::string& linea : LeerLineasFichero(strFichero))
        AddMensaje(linea);
}

void F_MOSTRAR::Cargar()
{
    kovel::ErrorTrap trap;
    // The sizes must be taken before the window is maximised: resizeEvent computes each new size
    // from this set and does nothing until tomado is true.
    trap.step("Form Load", [&] {
        m_Diseno.ventana = size();
        m_Diseno.lista = m_lstMensajes->size();
        m_Diseno.anchoImpresoras = m_cboImpresoras->width();
        m_Diseno.izquierdaBoton = m_cmd->x();
        m_Diseno.marco = m_Fra->size();
        m_Diseno.tomado = true;
    });
    // Any style other than 1 gives the list. The chosen display is emptied first because the
    // window may be loaded more than once.
    trap.step("Form Load", [&] {
        if (m_intEstilo == 1) {
            m_txtMensajes->clear();
            m_txtMensajes->setVisible(true);
            m_lstMensajes->setVisible(false);
        } else {
            m_lstMensajes->setVisible(true);
            m_lstMensajes->clear();
            m_txtMensajes->setVisible(false);
        }
    });
    trap.step("Form Load", [&] { setWindowTitle(QString::fromStdString(strTitulo)); });
    trap.step("Form Load", [&] {
        m_cboImpresoras->clear();
        m_cboImpresoras->setCurrentIndex(-1);
        const std::string actual = ImpresoraActual();
        // Qt selects the first item added to an empty combo box, so the wanted row is kept here
        // and applied after the loop. With printers A, B and C and B current, seleccion ends as 1;
        // it stays -1 when there is no match.
        int seleccion = -1;
        for (const std::string& nombre : ImpresorasInstaladas().nombres) {
            m_cboImpresoras->addItem(QString::fromStdString(nombre));
            if (nombre == actual)
                seleccion = m_cboImpresoras->count() - 1;
        }
        // None selected unless the current printer is listed.
        m_cboImpresoras->setCurrentIndex(seleccion);
    });
    // Without installed printers there is nothing to choose, so the list and the print button are
    // both disabled.
    trap.step("Form Load", [&] {
        const bool hay = m_cboImpresoras->count() > 0;
        m_cboImpresoras->setEnabled(hay);
        m_cmd->setEnabled(hay);
    });
    // Has to run before the next step, which fills the display from colMensajes; the file's lines
    // therefore follow the texts the caller added.
    trap.step("Form Load", [&] { CargarFichero(); });
    // The text style gathers everything into one string and sets it once, while the list style
    // adds one row per text.
    trap.step("Form Load", [&] {
        QString texto;
        for (const auto& [clave, valor] : *colMensajes) {
            if (m_intEstilo == 1)
                texto += QString::fromStdString(valor.toText()) + QStringLiteral("\r\n");
            else
                m_lstMensajes->addItem(QString::fromStdString(valor.toText()));
        }
        if (m_intEstilo == 1)
            m_txtMensajes->setPlainText(texto);
    });
}

void F_MOSTRAR::Mostrar()
{
    Cargar();
    Centrar(this);
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

// Prints every text, one a line, on the printer chosen in the list, which
// from then on is the library's current printer.
void F_MOSTRAR::Imprimir()
{
    CursorEspera espera;
    if (!colMensajes || colMensajes->empty())
        return;
    auto silencioso = kovel::ErrorTrap::silent();
    // The choice must be stored before ImpresoraActual() is read below. With no row selected, the
    // printer that was already current is used.
    silencioso.step("", [&] {
        if (m_cboImpresoras->currentIndex() >= 0)
            ImpresoraActual(m_cboImpresoras->currentText().toStdString());
    });
    std::unique_ptr<kovel::LinePrinter> impresora;
    // A failure here or a null printer ends the job before any line is sent.
    if (!silencioso.step("", [&] { impresora = ImpresoraDeLineas(ImpresoraActual()); }) || !impresora)
        return;
    // The results of the font and job name steps are ignored, so the text is still printed if
    // either fails.
    silencioso.step("", [&] { impresora->setFont("Courier New", kPuntosImpresion); });
    silencioso.step("", [&] { impresora->setJobName(strTitulo); });
    // Each text has its own step, so one that fails does not keep the following ones from being
    // printed.
    for (const auto& [clave, valor] : *colMensajes)
        silencioso.step("", [&] { impresora->printLine(valor.toText()); });
    // The notice depends on end() succeeding; lines that failed earlier do not suppress it.
    if (silencioso.step("", [&] { impresora->end(); }))
        AvisarFicheroImpreso(*impresora, kovel::messageLanguageIsBasque() ? "E" : "C", strTitulo);
}

void F_MOSTRAR::resizeEvent(QResizeEvent* p_Evento)
{
    QDialog::resizeEvent(p_Evento);
    if (!m_Diseno.tomado)
        return;
    const QSize ahora = size();
    // Differences are design minus current, so they are negative when the window grows. From a
    // design width of 400 to 1000, dW is -600 and a control 380 wide becomes 380 + 600 = 980.
    // Working from the design sizes each time keeps errors from building up over successive
    // resizes.
    const int dW = m_Diseno.ventana.width() - ahora.width();
    const int dH = m_Diseno.ventana.height() - ahora.height();
    auto silencioso = kovel::ErrorTrap::silent();
    // A size the controls refuse (negative) is skipped.
    auto ajustar = [&](QWidget* w, int ancho, int alto) {
        silencioso.step("", [&] {
            if (ancho >= 0 && alto >= 0)
                w->resize(ancho, alto);
        });
    };
    ajustar(m_Fra, m_Diseno.marco.width() - dW, m_Diseno.marco.height() - dH);
    ajustar(m_lstMensajes, m_Diseno.lista.width() - dW, m_Diseno.lista.height() - dH);
    // The text box takes the list's measured size, as both fill the same area.
    ajustar(m_txtMensajes, m_Diseno.lista.width() - dW, m_Diseno.lista.height() - dH);
    ajustar(m_cboImpresoras, m_Diseno.anchoImpresoras - dW, m_cboImpresoras->height());
    // The button is moved, not stretched, which keeps its distance to the right edge.
    silencioso.step("", [&] { m_cmd->move(m_Diseno.izquierdaBoton - dW, m_cmd->y()); });
}

} // namespace gpre

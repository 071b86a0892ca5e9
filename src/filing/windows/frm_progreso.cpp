/*
 * Shows the progress of a running job in a small window that the job itself updates between its
 * steps. Setters store their texts, and a loaded flag decides whether these reach the widgets at
 * once or wait until Cargar applies them. Writing the total or calling Mostrar loads the window;
 * Incrementar then adds to the count, turns it into a width with AnchoBarraProgreso and has
 * dibujarBarra repaint the bar. Updates finish in Ceder, and a click on Cancel just raises a flag
 * that the caller has to poll.
 */
#include "filing/windows/frm_progreso.h"

#include "filing/windows/ventana_comun.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <limits>

namespace gpre {

namespace {
constexpr double kIzquierdaBarra = 10;   // twips from the track's left edge
constexpr double kAltoPista = 540;
}

float AnchoBarraProgreso(double p_dblAnchoPista, std::int32_t p_lngTotal, std::int32_t p_lngCuenta)
{
    float ancho = 0;
    // A total below 1 leaves the width at 0 and avoids a division by zero. On a 4995 track with a
    // total of 200, a count of 50 gives 4895 / 200 x 50 = 1223.75 twips.
    if (p_lngTotal >= 1)
        ancho = static_cast<float>((p_dblAnchoPista - 100) / p_lngTotal * p_lngCuenta);
    // The cut depends on the track, not on the total: with a total of 200, a count of 204 still
    // gives 4992.9, while 205 would give 5017.4 and becomes 4945.
    if (ancho > p_dblAnchoPista)
        ancho = static_cast<float>(p_dblAnchoPista - 50);
    return ancho;
}

frmProgreso::frmProgreso(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmProgreso");
    PonerLetraDiseno(this);
    // CustomizeWindowHint drops the default title bar buttons, so the window has a title but no
    // close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(false);
    setFixedSize(px(5235), px(1860));

    QPalette gris = palette();
    gris.setColor(QPalette::Window, QColor(224, 224, 224));

    m_Frame1 = new QFrame(this);
    m_Frame1->setObjectName("Frame1");
    m_Frame1->setGeometry(twips(0, 0, 5235, 1335));
    m_Frame1->setAutoFillBackground(true);
    m_Frame1->setPalette(gris);

    m_lblProceso = new QLabel(m_Frame1);
    m_lblProceso->setObjectName("lblProceso");
    m_lblProceso->setGeometry(twips(120, 105, 4995, 510));
    m_lblProceso->setAlignment(Qt::AlignCenter);
    m_lblProceso->setWordWrap(true);

    m_fraEtiqueta = new QFrame(m_Frame1);
    m_fraEtiqueta->setObjectName("fraEtiqueta");
    m_fraEtiqueta->setGeometry(twips(120, 690, kAnchoPista, kAltoPista));
    m_fraEtiqueta->setFrameShape(QFrame::Box);
    m_fraEtiqueta->setAutoFillBackground(true);
    m_fraEtiqueta->setPalette(gris);

    m_lblProgreso = new QLabel(m_fraEtiqueta);
    m_lblProgreso->setObjectName("lblProgreso");
    m_lblProgreso->setAutoFillBackground(true);
    QPalette azul = m_lblProgreso->palette();
    azul.setColor(QPalette::Window, QColor(0, 0, 192));
    m_lblProgreso->setPalette(azul);
    m_lblProgreso->setGeometry(twips(kIzquierdaBarra, 120, 0, 300));
    m_lblProgreso->hide();

    m_lblProcesoGeneral = new QLabel(this);
    m_lblProcesoGeneral->setObjectName("lblProcesoGeneral");
    m_lblProcesoGeneral->setGeometry(twips(120, 1440, 3420, 315));

    m_cmdCancelar = new QPushButton(this);
    m_cmdCancelar->setObjectName("cmdCancelar");
    m_cmdCancelar->setGeometry(twips(3720, 1410, 1395, 375));
    // Qt makes the push buttons of a dialog auto-default; this is switched off so that Enter does
    // not count as a cancel.
    m_cmdCancelar->setAutoDefault(false);
    connect(m_cmdCancelar, &QPushButton::clicked, this, [this] { m_booCancelarPulsado = true; });
}

frmProgreso::~frmProgreso() = default;

void frmProgreso::lngTotal(std::int32_t p_lng)
{
    // The bar belongs to the window: writing the total loads it, unseen.
    if (!m_booCargado)
        Cargar();
    // A new total starts a new count. The Cancel flag and the bar's shown or hidden state are left
    // alone.
    m_lngCuenta = 0;
    m_lngTotal = p_lng;
    m_sngAncho = 0;
    dibujarBarra();
}

void frmProgreso::strTitulo(const std::string& p_str)
{
    m_strTitulo = p_str;
    if (m_booCargado) {
        setWindowTitle(QString::fromStdString(p_str));
        Ceder();
    }
}

void frmProgreso::strProceso(const std::string& p_str)
{
    if (!m_booCargado)
        return;
    m_lblProcesoGeneral->setText(QString::fromStdString(p_str));
    // Painted at once, because a busy caller may not return to the event loop soon.
    m_lblProcesoGeneral->repaint();
    Ceder();
}

void frmProgreso::strCancelar(const std::string& p_str)
{
    m_strCancelar = p_str;
    if (m_booCargado) {
        m_cmdCancelar->setText(QString::fromStdString(p_str));
        Ceder();
    }
}

void frmProgreso::strMensaje(const std::string& p_str)
{
    m_strMensaje = p_str;
    if (m_booCargado) {
        m_lblProceso->setText(QString::fromStdString(p_str));
        Ceder();
    }
}

void frmProgreso::Mostrar()
{
    if (!m_booCargado)
        Cargar();
    show();
    ColocarSobreCentro(this);
}

void frmProgreso::Cargar()
{
    // Raised before Ceder, so that a setter reached from an event handled there already writes to
    // the widgets. Count, total and width are not reset by a load.
    m_booCargado = true;
    m_lblProceso->setText(QString::fromStdString(m_strMensaje));
    setWindowTitle(QString::fromStdString(m_strTitulo));
    m_cmdCancelar->setText(QString::fromStdString(m_strCancelar));
    m_lblProcesoGeneral->clear();
    // The flag reaches the button here, so booHabilitarCancelar has to be set before the window
    // loads.
    m_cmdCancelar->setEnabled(m_booHabilitarCancelar);
    update();
    Ceder();
    ColocarSobreCentro(this);
    m_lblProgreso->move(px(kIzquierdaBarra), m_lblProgreso->y());
    m_lblProgreso->hide();
}

void frmProgreso::dibujarBarra()
{
    m_lblProgreso->resize(px(m_sngAncho), m_lblProgreso->height());
    m_lblProgreso->repaint();
}

// isHidden asks for the bar's own state; isVisible would also be false while the window itself is
// not shown.
bool frmProgreso::barraVisible() const { return !m_lblProgreso->isHidden(); }

void frmProgreso::Avanzar(std::string& p_strMensaje) { Incrementar(m_lngIncremento, p_strMensaje); }

void frmProgreso::Incrementar(std::int32_t p_lngValor, std::string& p_strMensaje)
{
    if (!m_booCargado)
        return;
    if (m_lblProgreso->isHidden())
        m_lblProgreso->show();
    if (p_strMensaje != componentes::kMensajeSinCambio)
        strMensaje(p_strMensaje);
    // A negative step changes neither count nor bar, though its message is still shown; a step of
    // 0 redraws at the current count.
    if (p_lngValor >= 0) {
        // A count that would pass the 32-bit range stays as it was.
        if (m_lngCuenta <= std::numeric_limits<std::int32_t>::max() - p_lngValor)
            m_lngCuenta += p_lngValor;
        m_sngAncho = AnchoBarraProgreso(kAnchoPista, m_lngTotal, m_lngCuenta);
        dibujarBarra();
    }
    Ceder();
}

void frmProgreso::Descargar() { Descargar(true); }

void frmProgreso::Descargar(bool p_booCeder)
{
    // Lowered before yielding, so that events handled in Ceder find the window unloaded.
    m_booCargado = false;
    hide();
    if (p_booCeder)
        Ceder();
}

void frmProgreso::Clear()
{
    m_booCargado = false;
    m_strTitulo.clear();
    m_strCancelar.clear();
    m_strMensaje.clear();
    m_lngCuenta = 0;
    m_booHabilitarCancelar = false;
    m_booCancelarPulsado = false;
}

std::string frmProgreso::textoMensaje() const { return m_lblProceso->text().toStdString(); }
std::string frmProgreso::textoProceso() const { return m_lblProcesoGeneral->text().toStdString(); }

void frmProgreso::closeEvent(QCloseEvent* e)
{
    // No yield here: it would start handling further events in the middle of this close event.
    Descargar(false);
    e->accept();
}

void frmProgreso::reject()
{
    // Esc does not close a progress window; only the caller does.
}

} // namespace gpre

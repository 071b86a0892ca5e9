/*
 * Runs a progress window that its caller steps by hand or a timer steps by itself. The setters
 * store values; Mostrar calls Cargar, which copies them to the labels, the button, the bar's range
 * and the timer. Avanzar and Tick both end in Incrementar, which moves the value through
 * ponerValor and yields with Ceder. m_booCargado guards this path: it is set on loading and
 * cleared by Descargar. The range is copied on loading only, so a new minimum or maximum takes
 * effect at the next load.
 */
#include "filing/windows/f_avance.h"

#include "filing/windows/ventana_comun.h"

#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <cfenv>
#include <cmath>

namespace gpre {

namespace {
// The bar control counts in whole steps; the single-precision values are
// mapped onto this many.
constexpr int kPasosBarra = 10000;
}

F_AVANCE::F_AVANCE(QWidget* parent) : QDialog(parent)
{
    setObjectName("F_AVANCE");
    PonerLetraDiseno(this);
    // No close button is asked for; a close request from the window system still arrives in
    // closeEvent.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(false);
    setWindowTitle(QStringLiteral("Norvelako Zudu Rudaveda"));
    setFixedSize(px(4740), px(1545));

    m_lblTitulo = new QLabel(this);
    m_lblTitulo->setObjectName("lblTitulo");
    m_lblTitulo->setGeometry(twips(120, 105, 4500, 315));
    QFont negrita = m_lblTitulo->font();
    negrita.setBold(true);
    m_lblTitulo->setFont(negrita);
    m_lblTitulo->setAlignment(Qt::AlignCenter);

    m_lblMensaje = new QLabel(this);
    m_lblMensaje->setObjectName("lblMensaje");
    m_lblMensaje->setGeometry(twips(120, 540, 3180, 525));
    m_lblMensaje->setWordWrap(true);

    m_cmdCancelar = new QPushButton(this);
    m_cmdCancelar->setObjectName("cmdCancelar");
    m_cmdCancelar->setGeometry(twips(3420, 585, 1200, 390));
    m_cmdCancelar->setAutoDefault(false);
    connect(m_cmdCancelar, &QPushButton::clicked, this, [this] { m_booCancelarPulsado = true; });

    m_Pgb = new QProgressBar(this);
    m_Pgb->setObjectName("Pgb");
    m_Pgb->setGeometry(twips(0, 1170, 4740, 375));
    m_Pgb->setTextVisible(false);
    m_Pgb->setRange(0, kPasosBarra);

    m_Timer = new QTimer(this);
    m_Timer->setObjectName("Timer");
    connect(m_Timer, &QTimer::timeout, this, &F_AVANCE::Tick);
}

F_AVANCE::~F_AVANCE() = default;

// Before loading, the text is only stored and Cargar shows it; on a loaded window it shows at
// once, with a yield to repaint it. strCancelar and strMensaje work alike.
void F_AVANCE::strTitulo(const std::string& p_str)
{
    m_strTitulo = p_str;
    if (m_booCargado) {
        m_lblTitulo->setText(QString::fromStdString(p_str));
        Ceder();
    }
}

void F_AVANCE::strCancelar(const std::string& p_str)
{
    m_strCancelar = p_str;
    if (m_booCargado) {
        m_cmdCancelar->setText(QString::fromStdString(p_str));
        Ceder();
    }
}

void F_AVANCE::strMensaje(const std::string& p_str)
{
    m_strMensaje = p_str;
    if (m_booCargado) {
        m_lblMensaje->setText(QString::fromStdString(p_str));
        Ceder();
    }
}

void F_AVANCE::Mostrar()
{
    // Showing a window that is still loaded keeps the bar where it is.
    if (!m_booCargado)
        Cargar();
    show();
    ColocarSobreCentro(this);
}

void F_AVANCE::Cargar()
{
    // Set before the yield below, so that a timer tick handled there already counts as a step.
    m_booCargado = true;
    m_lblMensaje->setText(QString::fromStdString(m_strMensaje));
    m_lblTitulo->setText(QString::fromStdString(m_strTitulo));
    m_cmdCancelar->setText(QString::fromStdString(m_strCancelar));
    m_cmdCancelar->setEnabled(m_booHabilitarCancelar);
    m_sngMin = static_cast<float>(m_lngMinimo);
    m_sngMax = static_cast<float>(m_lngMaximo);
    ponerValor(m_sngMin);
    if (m_booAutoIncremento) {
        // Seconds to whole milliseconds: 0.3 gives 300, while 0.0005 gives 0 and so no timer.
        const double ms = std::floor(m_dblSegundos * 1000.0);
        // An interval the timer cannot take leaves it stopped.
        if (ms >= 1 && ms <= 2147483647.0) {
            m_Timer->setInterval(static_cast<int>(ms));
            m_Timer->start();
        }
    }
    update();
    Ceder();
    ColocarSobreCentro(this);
}

void F_AVANCE::ponerValor(float p_sngValor)
{
    m_sngValor = p_sngValor;
    // Example: value 26 in a range from 1 to 101 is a share of 0.25, which sets the bar to 2500 of
    // its 10000 steps.
    m_Pgb->setValue(static_cast<int>(std::lround(fraccionLlena() * kPasosBarra)));
}

double F_AVANCE::fraccionLlena() const
{
    // A bar without a range to run through shows full.
    if (!(m_sngMax > m_sngMin))
        return 1.0;
    const double f = (static_cast<double>(m_sngValor) - m_sngMin) / (static_cast<double>(m_sngMax) - m_sngMin);
    return f < 0 ? 0 : f > 1 ? 1 : f;
}

void F_AVANCE::Avanzar(std::string& p_strMensaje) { Incrementar(m_lngIncremento, p_strMensaje); }

// Moves the bar by the given amount, which may be negative, and stops it at the maximum.
void F_AVANCE::Incrementar(std::int32_t p_lngValor, std::string& p_strMensaje)
{
    if (!m_booCargado)
        return;
    if (p_strMensaje != componentes::kMensajeSinCambio)
        strMensaje(p_strMensaje);
    // The wrap and the next step happen in the same call: in a range from 1 to 100 with step 1, a
    // full bar goes back to 1 and on to 2.
    if (m_sngValor >= m_sngMax && m_booAutoReverse)
        ponerValor(m_sngMin);
    if (m_sngValor < m_sngMax) {
        // Whole steps, halves to even, as the bar's own rounding.
        const int redondeo = std::fegetround();
        std::fesetround(FE_TONEAREST);
        float nuevo = static_cast<float>(std::nearbyint(static_cast<double>(m_sngValor) + p_lngValor));
        std::fesetround(redondeo);
        if (nuevo >= m_sngMax)
            nuevo = m_sngMax;
        // The bar refuses a value below its minimum: it stays where it was.
        if (nuevo >= m_sngMin)
            ponerValor(nuevo);
    }
    Ceder();
}

void F_AVANCE::Tick()
{
    // Switching booAutoIncremento off does not stop a running timer; its ticks are ignored here
    // instead.
    if (!m_booAutoIncremento)
        return;
    std::string sinCambio = componentes::kMensajeSinCambio;
    Avanzar(sinCambio);
}

void F_AVANCE::Descargar(bool& p_booAvanceRapido)
{
    if (p_booAvanceRapido) {
        // Incrementar yields, so ticks may arrive during the finish; with both settings off they
        // can neither move the bar nor wrap it. The settings stay off for the next showing unless
        // set again.
        m_cmdCancelar->setEnabled(false);
        m_booAutoReverse = false;
        m_booAutoIncremento = false;
        // Every step must raise the bar, or the finish would never end: a
        // step of 0 or less, or a window unloaded meanwhile, stops it.
        std::string sinCambio = componentes::kMensajeSinCambio;
        while (m_booCargado && m_lngIncremento > 0 && m_sngValor < m_sngMax) {
            // Single precision holds whole numbers without gaps only up to 16777216; there a step
            // of 1 rounds back to the same value, which this comparison detects.
            const float antes = m_sngValor;
            Avanzar(sinCambio);
            if (!(m_sngValor > antes))
                break;
        }
    }
    Descargar();
}

void F_AVANCE::Descargar()
{
    // Hides the window without destroying it. With the flag cleared, further steps do nothing and
    // the next Mostrar loads the stored values again.
    m_Timer->stop();
    m_booCargado = false;
    hide();
}

// Puts the settings back to their creation values. Labels and bar keep their contents, and a
// visible window stays visible; the next Mostrar loads everything anew.
void F_AVANCE::Clear()
{
    m_Timer->stop();
    m_lngMinimo = 1;
    m_lngMaximo = 100;
    m_lngIncremento = 1;
    m_booHabilitarCancelar = false;
    m_booAutoReverse = false;
    m_booAutoIncremento = false;
    m_dblSegundos = 0.3;
    m_booCancelarPulsado = false;
    m_strTitulo.clear();
    m_strCancelar.clear();
    m_strMensaje.clear();
    m_booCargado = false;
}

std::string F_AVANCE::textoMensaje() const { return m_lblMensaje->text().toStdString(); }
std::string F_AVANCE::textoTitulo() const { return m_lblTitulo->text().toStdString(); }
bool F_AVANCE::temporizadorActivo() const { return m_Timer->isActive(); }

void F_AVANCE::closeEvent(QCloseEvent* e)
{
    // Closing counts as unloading, so a caller still stepping the bar does no harm and a fast
    // finish ends its loop.
    Descargar();
    e->accept();
}

// QDialog's own reject would hide the window while m_booCargado stayed True and the timer went on.
void F_AVANCE::reject()
{
    // Esc does not close a progress window; only the caller does.
}

} // namespace gpre

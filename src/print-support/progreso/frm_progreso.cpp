/*
 * Shows the progress of a long task in a small non-modal window and lets the user ask to stop it.
 * The constructor builds the widgets; Construir() then sets language, position and an empty bar,
 * after which the caller feeds texts and percentages. The bar's width in twips is the only record
 * of the progress, and the reading Progreso() works back from it. Each update repaints at once, so
 * it shows even if the caller runs no event loop. Cancelling only raises booCancelado after a
 * question, while Liberar() closes without asking.
 */
#include "print-support/progreso/frm_progreso.h"

#include "common/fcc.h"
#include "platform/message_box.h"
#include "platform/text.h"

#include <QCloseEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <cmath>

namespace gpro {

using namespace kovel;

namespace {

constexpr double kTwipsPorPixel = 15.0;

int px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPorPixel)); }

// Position and size are rounded separately, each to its nearest pixel.
QRect enTwips(double l, double t, double w, double h) { return QRect(px(l), px(t), px(w), px(h)); }

} // namespace

frmProgreso::frmProgreso()
{
    // The customised hints leave a title bar without a close button; a close from the keyboard
    // still reaches closeEvent().
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(false);
    setFixedSize(px(5235), px(2190));

    m_marco = new QFrame(this);
    // Slightly wider than the window, 351 pixels against 349, so the grey reaches the right edge.
    m_marco->setGeometry(enTwips(0, 0, 5265, 1575));
    m_marco->setAutoFillBackground(true);
    QPalette gris = m_marco->palette();
    gris.setColor(QPalette::Window, QColor(224, 224, 224));
    m_marco->setPalette(gris);

    m_lblProceso = new QLabel(m_marco);
    m_lblProceso->setObjectName("lblProceso");
    m_lblProceso->setGeometry(enTwips(210, 270, 4875, 555));
    m_lblProceso->setAlignment(Qt::AlignCenter);
    m_lblProceso->setWordWrap(true);

    m_fraEtiqueta = new QFrame(m_marco);
    m_fraEtiqueta->setObjectName("fraEtiqueta");
    m_fraEtiqueta->setGeometry(enTwips(150, 930, 4995, 540));
    m_fraEtiqueta->setFrameShape(QFrame::Box);
    m_fraEtiqueta->setAutoFillBackground(true);
    m_fraEtiqueta->setPalette(gris);

    m_lblProgreso = new QLabel(m_fraEtiqueta);
    m_lblProgreso->setObjectName("lblProgreso");
    m_lblProgreso->setAutoFillBackground(true);
    QPalette azul = m_lblProgreso->palette();
    azul.setColor(QPalette::Window, QColor(0, 0, 255));
    m_lblProgreso->setPalette(azul);
    m_lblProgreso->setGeometry(enTwips(kIzquierdaBarra, 160, 0, 315));
    m_lblProgreso->hide();

    m_lblPorcentaje = new QLabel(m_fraEtiqueta);
    m_lblPorcentaje->setObjectName("lblPorcentajeProgreso");
    QFont letra = m_lblPorcentaje->font();   // the system sans in place of MS Sans Serif
    letra.setPointSizeF(8.25);
    letra.setBold(true);
    m_lblPorcentaje->setFont(letra);
    QPalette blanco = m_lblPorcentaje->palette();
    blanco.setColor(QPalette::WindowText, Qt::white);
    m_lblPorcentaje->setPalette(blanco);
    m_lblPorcentaje->setAlignment(Qt::AlignCenter);
    m_lblPorcentaje->hide();

    m_cmdCancelar = new QPushButton(this);
    m_cmdCancelar->setObjectName("cmdCancelar");
    m_cmdCancelar->setGeometry(enTwips(3660, 1680, 1485, 435));
    // Keeps Enter from pressing Cancel, as a dialog's automatic default button would.
    m_cmdCancelar->setAutoDefault(false);
    connect(m_cmdCancelar, &QPushButton::clicked, this, [this] {
        if (confirmarCancelacion())
            booCancelado = true;
    });

    m_lblProcesoGeneral = new QLabel(this);
    m_lblProcesoGeneral->setObjectName("lblProcesoGeneral");
    m_lblProcesoGeneral->setGeometry(enTwips(180, 1800, 3315, 255));
}

// Reads strIdioma, so the language has to be set before this call. Anything other than "C", after
// trimming and upper-casing, gives the Basque caption.
void frmProgreso::Construir()
{
    m_cmdCancelar->setText(text::ucaseTrim(strIdioma) == "C" ? "&Cancelar" : "&Ezeztatu");
    // Centred across the screen, from its middle down: the main program's
    // filing window sits above the middle (and its picture may stay there
    // while the main program waits for this one), so the two never overlap.
    if (QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect zona = pantalla->geometry();
        // On a screen 1080 pixels high the window's top is at 540.
        move(zona.x() + (zona.width() - width()) / 2, zona.y() + zona.height() / 2);
    }
    setWindowTitle(QString());
    m_lblProceso->clear();
    Progreso(Currency());
    m_construida = true;
}

// isHidden() looks at the label's own state; isVisible() would also be false while the window
// itself is not shown.
bool frmProgreso::barraVisible() const { return !m_lblProgreso->isHidden(); }

QString frmProgreso::textoPorcentaje() const { return m_lblPorcentaje->isHidden() ? QString() : m_lblPorcentaje->text(); }

void frmProgreso::colocarPorcentaje()
{
    m_lblPorcentaje->adjustSize();
    // The width follows the text, but the height is fixed at 13 pixels.
    m_lblPorcentaje->resize(m_lblPorcentaje->width(), px(195));
    m_lblPorcentaje->move(px(m_izquierdaTexto), px(210));
}

void frmProgreso::Progreso(Currency p_curProgreso)
{
    const double v = p_curProgreso.toDouble();
    if (p_curProgreso.raw() <= 0) {   // a value below 0 shows as 0
        m_lblProgreso->hide();
        m_lblPorcentaje->hide();
        m_izquierdaTexto = kIzquierdaBarra;
        m_anchoBarra = 0;
    } else {
        QString texto;
        if (v >= 100) {
            m_anchoBarra = kAnchoBarra;
            texto = "100%";
        } else {
            // v × W in fixed point, then / 100 in floating point, kept in single precision.
            const Currency producto = p_curProgreso.times(std::int64_t{kAnchoBarra}).value_or(Currency());
            m_anchoBarra = static_cast<float>(producto.toDouble() / 100.0);
            std::string numero = p_curProgreso.toString();
            numero = text::replace(numero, ".", FCC::strSeparadorDecimal());
            texto = QString::fromStdString(numero + "%");
        }
        // The text is set and measured first, because its position depends on its width.
        m_lblPorcentaje->setText(texto);
        m_lblPorcentaje->adjustSize();
        const double anchoTexto = m_lblPorcentaje->width() * kTwipsPorPixel;
        // At 100 the text is centred on the whole bar, and from 6 up on the filled part: at 50 its
        // middle is a quarter of the way along. Below 6 it starts at the left edge.
        if (v >= 100)
            m_izquierdaTexto = kIzquierdaBarra + kAnchoBarra / 2.0 - anchoTexto / 2.0;
        else if (v >= 6)
            m_izquierdaTexto = kIzquierdaBarra + m_anchoBarra / 2.0 - anchoTexto / 2.0;
        else
            m_izquierdaTexto = kIzquierdaBarra;
        m_lblProgreso->show();
        m_lblPorcentaje->show();
        // The bar and the text are siblings that overlap, so the text has to be on top.
        m_lblPorcentaje->raise();
    }
    m_lblProgreso->setGeometry(px(kIzquierdaBarra), px(160), px(m_anchoBarra), px(315));
    colocarPorcentaje();
    m_lblProgreso->repaint();
    m_lblPorcentaje->repaint();
}

// Gives whole percentages, since it rounds what the width tells: 12.5 reads back as 12, and 150,
// drawn as a full bar, as 100.
Currency frmProgreso::Progreso() const
{
    const double valor = std::nearbyint(static_cast<double>(m_anchoBarra) * 100.0 / kAnchoBarra);   // ties to even
    return Currency::fromRaw(static_cast<std::int64_t>(valor) * 10000);
}

void frmProgreso::Proceso(const std::string& p_str)
{
    m_lblProceso->setText(QString::fromStdString(p_str));
    m_lblProceso->repaint();
}

void frmProgreso::ProcesoGeneral(const std::string& p_str)
{
    m_lblProcesoGeneral->setText(QString::fromStdString(p_str));
    m_lblProcesoGeneral->repaint();
}

void frmProgreso::Titulo(const std::string& p_str)
{
    setWindowTitle(QString::fromStdString(p_str));
    repaint();
}

// Uses the current window title, so Titulo() also names the question. Any answer but Yes means
// going on.
bool frmProgreso::confirmarCancelacion()
{
    MessageRequest pregunta;
    pregunta.icon = MsgIcon::Question;
    pregunta.buttons = MsgButtons::YesNo;
    pregunta.title = windowTitle().toStdString();
    pregunta.text = strMensajeCancelacion;
    pregunta.asksToStop = true;
    return showMessage(pregunta) == MsgAnswer::Yes;
}

// QDialog's own reject(), which Escape calls, would hide the window without a close event and so
// without the question.
void frmProgreso::reject()
{
    close();   // the keyboard's close command asks like any user close
}

// Does not call QDialog's version, which calls reject() on a visible dialog and would lead back to
// close().
void frmProgreso::closeEvent(QCloseEvent* e)
{
    if (m_liberando) {
        m_construida = false;
        e->accept();
        return;
    }
    if (confirmarCancelacion()) {
        booCancelado = true;
        m_construida = false;
        e->accept();
    } else {
        e->ignore();
    }
}

void frmProgreso::Liberar()
{
    // close() delivers the event before returning, so the flag covers just this close and a later
    // one by the user asks again.
    m_liberando = true;
    close();
    m_liberando = false;
}

} // namespace gpro

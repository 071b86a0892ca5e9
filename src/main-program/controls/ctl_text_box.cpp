// The formatted text box (see ctl_text_box.h).
#include "main-program/controls/ctl_text_box.h"

#include <algorithm>

#include "common/zeg_for.h"
#include "platform/gui/focus_handlers.h"
#include "platform/gui/pasted_text.h"
#include "platform/value.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QTimer>

#include <cmath>
#include <string>

namespace {

constexpr int kAzul = 0xFF0000;   // 0x00BBGGRR
constexpr int kNegro = 0x000000;

QColor color(int bbggrr)
{
    return QColor(bbggrr & 0xFF, (bbggrr >> 8) & 0xFF, (bbggrr >> 16) & 0xFF);
}

// Trimmed of spaces only, as the field's text is.
QString sinEspacios(const QString& s)
{
    qsizetype a = 0;
    qsizetype b = s.size();
    while (a < b && s[a] == QLatin1Char(' '))
        ++a;
    while (b > a && s[b - 1] == QLatin1Char(' '))
        --b;
    return s.mid(a, b - a);
}

bool esFormatoNumerico(const QString& f)
{
    return f == QLatin1String("NUMERO") || f == QLatin1String("IMPORTE");
}

} // namespace

ctlTextBox::ctlTextBox(QWidget* parent) : QWidget(parent), m_edit(new QLineEdit(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_edit);
    m_edit->setFrame(false);
    m_edit->setMaxLength(32767);
    m_edit->installEventFilter(this);
    setFocusProxy(m_edit);
    setFocusPolicy(Qt::StrongFocus);
    // Design size 2760 x 345 twips.
    resize(184, 23);
    aplicarColores(kBlanco, kNegro);
    connect(m_edit, &QLineEdit::textChanged, this, &ctlTextBox::Change);
    connect(m_edit, &QLineEdit::textChanged, this, &ctlTextBox::AjustarFuente);
    // A paste is typed: each of its characters goes through the keystroke
    // filter, so a pasted text ends as the same text typed would.
    kovel::routePastes(m_edit, [this](const QString& p_strPegado) { Teclear(kovel::pastedText(p_strPegado)); });
}

namespace {

// The room the inner box gives its text: the box's width less the text
// margins and the two pixels a frameless line edit keeps on each side.
int sitioTexto(const QWidget* caja, const QLineEdit* edit)
{
    const QMargins m = edit->textMargins();
    return caja->contentsRect().width() - m.left() - m.right() - 4;
}

} // namespace

void ctlTextBox::AjustarFuente()
{
    // A value wider than the box would lose its first digits from sight (a
    // right-aligned box shows its end): the font narrows until the whole
    // value shows, and the box's own font comes back once it fits again.
    const QString texto = m_edit->text();
    const int sitio = sitioTexto(this, m_edit);
    QFont fuente = font();
    if (texto.isEmpty() || sitio <= 0 || fuente.pointSizeF() <= 0 ||
        QFontMetrics(fuente).horizontalAdvance(texto) <= sitio) {
        if (m_edit->testAttribute(Qt::WA_SetFont)) m_edit->setFont(QFont());
        return;
    }
    const qreal minimo = 5.0;
    while (QFontMetrics(fuente).horizontalAdvance(texto) > sitio && fuente.pointSizeF() > minimo)
        fuente.setPointSizeF(std::max(minimo, fuente.pointSizeF() - 0.5));
    m_edit->setFont(fuente);
}

bool ctlTextBox::booTextoCabe() const
{
    return QFontMetrics(m_edit->font()).horizontalAdvance(m_edit->text()) <= sitioTexto(this, m_edit);
}

void ctlTextBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    AjustarFuente();
}

bool ctlTextBox::booTabStop() const
{
    return (m_edit->focusPolicy() & Qt::TabFocus) != 0;
}

void ctlTextBox::setBooTabStop(bool on)
{
    const Qt::FocusPolicy p = on ? Qt::StrongFocus : Qt::ClickFocus;
    m_edit->setFocusPolicy(p);
    setFocusPolicy(p);
}

QString ctlTextBox::strCaracteresAceptados() const
{
    if (esFormatoNumerico(m_strFormato))
        return QStringLiteral("0123456789,.") + (m_booSigno ? QStringLiteral("-") : QString());
    if (m_strFormato == QLatin1String("CODIGO"))
        return QStringLiteral("0123456789");
    if (m_strFormato != QLatin1String("TEXTO") || m_booCualquierCaracter)
        return QString();
    QString s;
    if (m_booDigitos)
        s += QStringLiteral("0123456789");
    if (m_booAlfabeticos)
        s += QStringLiteral("ABCDEFGHIJKLMNÑOPQRSTUVWXYZabcdefghijklmnñopqrstuvwxyz");
    if (m_booEspacios)
        s += QLatin1Char(' ');
    return s + m_strOtrosCaracteres;
}

void ctlTextBox::Enfocar()
{
    m_edit->setFocus(Qt::OtherFocusReason);
    alRecibirFoco();
    QCoreApplication::processEvents();
}

void ctlTextBox::setStrCodigo(const QString& v)
{
    m_strCodigo = sinEspacios(v).toUpper();
}

int ctlTextBox::lngCodigo() const
{
    try {
        const double n = std::nearbyint(kovel::leadingNumber(m_strCodigo.toStdString()));
        if (n < INT32_MIN || n > INT32_MAX)
            return 0;
        return static_cast<int>(n);
    } catch (...) {
        return 0;   // a number too large for any reading
    }
}

QString ctlTextBox::Text() const
{
    return sinEspacios(m_edit->text());
}

void ctlTextBox::setText(const QString& v)
{
    m_edit->setText(sinEspacios(v));
}

void ctlTextBox::setLngMaxLength(int v)
{
    // The line edit's own limit stays open, because it would cut a text
    // written into it (an amount shown with its separators could lose
    // digits); the keystroke filter holds typed text to the field's length.
    m_lngMaxLength = v;
}

QString ctlTextBox::strToolTipText() const
{
    return m_edit->toolTip();
}

void ctlTextBox::setStrToolTipText(const QString& v)
{
    m_edit->setToolTip(v);
}

void ctlTextBox::setIntAlineacion(int v)
{
    m_intAlineacion = v;
    const Qt::Alignment h = v == 1 ? Qt::AlignRight : v == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    m_edit->setAlignment(h | Qt::AlignVCenter);
}

bool ctlTextBox::Enabled() const
{
    return m_edit->isEnabled();
}

void ctlTextBox::setEnabledBox(bool on)
{
    // The box itself closes with its inner box: the box is the inner one's
    // focus proxy, so an open box around a closed inner one would hand it
    // the focus on a click, and the keystroke filter would type into it.
    QWidget::setEnabled(on);
    m_edit->setEnabled(on);
    setLngBackColor(kBlanco);
}

void ctlTextBox::setLngBackColor(int colour)
{
    aplicarColores(colour, m_lngForeColor);
}

void ctlTextBox::setStrFormato(const QString& v)
{
    const QString f = v.trimmed().toUpper();
    static const QStringList formatos = {QStringLiteral("FECHA"),  QStringLiteral("HORA"),
                                         QStringLiteral("TEXTO"),  QStringLiteral("NUMERO"),
                                         QStringLiteral("IMPORTE"), QStringLiteral("CODIGO")};
    m_strFormato = formatos.contains(f) ? f : QStringLiteral("TEXTO");
}

void ctlTextBox::aplicarColores(int fondo, int texto)
{
    m_lngBackColor = fondo;
    m_lngForeColor = texto;
    QPalette p = m_edit->palette();
    for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(grupo, QPalette::Base, color(fondo));
        p.setColor(grupo, QPalette::Text, color(texto));
    }
    m_edit->setPalette(p);
}

QChar ctlTextBox::filtrar(QChar c) const
{
    const char16_t u = c.unicode();
    if (u < 127) {
        switch (u) {
        case '<': case '>': case '[': case ']': case '\'': case '"': case '|': case '*': case '#':
        case 10: case 13:
            return QChar();
        default:
            break;
        }
    } else if (c != QChar(0x00F1) && c != QChar(0x00D1)) {
        return QChar();   // accented letters and every other character above 126
    }
    if (m_edit->text().size() >= m_lngMaxLength && !m_edit->hasSelectedText())
        return QChar();
    if (m_strFormato == QLatin1String("TEXTO") && m_booMayusculas)
        c = c.toUpper();
    const QString aceptados = strCaracteresAceptados();
    if (!aceptados.isEmpty() && !aceptados.contains(c))
        return QChar();
    if (!m_strProhibidos.isEmpty() && m_strProhibidos.contains(c))
        return QChar();
    return c;
}

void ctlTextBox::Teclear(const QString& p_strTexto)
{
    for (const QChar c : p_strTexto) {
        // A control character typed inserts nothing (the inner box takes
        // only printable text from a key).
        if (c.unicode() < 32 || c.unicode() == 127)
            continue;
        const QChar aceptado = filtrar(c);
        if (!aceptado.isNull())
            m_edit->insert(QString(aceptado));
    }
}

bool ctlTextBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_edit)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        // A closed box takes no keystroke, however it came to have one.
        if (!m_edit->isEnabled())
            return true;
        auto* k = static_cast<QKeyEvent*>(event);
        // Enter never inserts a line break; the box lets the window have it.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            return false;
        const QString t = k->text();
        if (t.isEmpty())
            return false;
        // Backspace, Tab and the editing shortcuts (copy, paste...) are the
        // box's own.
        for (QChar c : t)
            if (c.unicode() < 32 || c.unicode() == 127)
                return false;
        Teclear(t);
        return true;
    }
    case QEvent::FocusIn: {
        alRecibirFoco();
        // A click places the cursor after the focus arrives; select again then.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
            QTimer::singleShot(0, m_edit, [e = m_edit] { e->selectAll(); });
        break;
    }
    case QEvent::FocusOut:
        // A window that goes (hidden, closed, destroyed) or a program asked
        // to end takes the focus from its box too: the box only shows it has
        // lost it; the text is not cut and the host is not told, since its
        // handlers read and write a screen that is going away.
        m_edit->deselect();
        aplicarColores(kBlanco, kNegro);
        if (!kovel::focusHandlersMayRun(this))
            break;
        alPerderFoco();
        emit LostFocus();
        break;
    default:
        break;
    }
    return false;
}

void ctlTextBox::alRecibirFoco()
{
    m_strValorGotFocus = m_edit->text();
    m_edit->selectAll();
    aplicarColores(kAzul, kBlanco);
    if (kovel::focusHandlersMayRun(this))
        emit GotFocus();
}

void ctlTextBox::alPerderFoco()
{
    const QString s = sinEspacios(m_edit->text());
    if (s.isEmpty() || !esFormatoNumerico(m_strFormato))
        return;
    std::string signo, entero, decimal;
    ZEG_FOR::booTrocearNumero(s.toStdString(), signo, entero, decimal);
    const long permitidos = static_cast<long>(m_lngNumeroMaximoDigitos) - m_lngDecimales;
    if (permitidos < 1)
        return;
    const auto maxDecimales = static_cast<std::size_t>(m_lngDecimales < 0 ? 0 : m_lngDecimales);
    if (entero.size() <= static_cast<std::size_t>(permitidos) && decimal.size() <= maxDecimales)
        return;
    if (entero.size() > static_cast<std::size_t>(permitidos))
        entero = entero.substr(entero.size() - static_cast<std::size_t>(permitidos));
    if (decimal.size() > maxDecimales)
        decimal.resize(maxDecimales);
    std::string nuevo = signo + (entero.empty() ? "0" : entero);
    if (!decimal.empty())
        nuevo += "," + decimal;
    m_edit->setText(QString::fromStdString(nuevo));
}

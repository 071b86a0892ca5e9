// The start-up splash window (see f_inicio.h). Sizes are the designed twips
// at 15 twips to the pixel.
#include "screens/f_inicio.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

QLabel* etiqueta(QWidget* padre, const char* nombre, const QString& texto, int x, int y, int ancho, int alto,
                 Qt::Alignment alineacion)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QLatin1String(nombre));
    l->setGeometry(x / 15, y / 15, ancho / 15, alto / 15);
    l->setAlignment(alineacion | Qt::AlignVCenter);
    l->setWordWrap(true);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

} // namespace

F_INICIO::F_INICIO(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("F_INICIO"));
    setFixedSize(4320 / 15, 5565 / 15);
    setAutoFillBackground(true);
    lblCaption = etiqueta(this, "lblCaption", QStringLiteral("Norvelako Zudu Rudaveda"), 90, 0, 4035, 345,
                          Qt::AlignHCenter);
    lblAplicacion = etiqueta(this, "lblAplicacion", QStringLiteral("APLICACION"), 105, 480, 4035, 1830,
                             Qt::AlignHCenter);
    lblEjercicio = etiqueta(this, "lblEjercicio", QStringLiteral("Ejercicio"), 90, 2310, 4035, 330,
                            Qt::AlignHCenter);
    lblMensaje = etiqueta(this, "lblMensaje", QStringLiteral("Mensaje ..."), 15, 5265, 4245, 195, Qt::AlignLeft);
    lblMensaje->setWordWrap(false);
    lblCaption->setWordWrap(false);
    // The designed title font, regular weight: the same face as the message
    // line's, so the window loads one face fewer while the program starts.
    QFont titulo(QStringLiteral("Sans Serif"));
    titulo.setPointSizeF(18);
    lblCaption->setFont(titulo);
    QFont grande(QStringLiteral("Arial"));
    grande.setPointSizeF(14.25);
    lblAplicacion->setFont(grande);
    lblEjercicio->setFont(grande);
}

void F_INICIO::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_booCargado)
        return;
    m_booCargado = true;
    if (QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect r = pantalla->geometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
    lblCaption->setText(strCaption);
    // The designed font was narrower than ours: the title shrinks to its
    // line, in half points, to the largest size that fits (8 at least).
    // Each size measured loads a font of its own, so the search starts
    // where the width at full size says the line will fit (the text's width
    // grows with the size) and steps from there.
    QFont f = lblCaption->font();
    const int ancho = lblCaption->width();
    const auto cabe = [&](double puntos) {
        QFont g = f;
        g.setPointSizeF(puntos);
        return QFontMetrics(g).horizontalAdvance(strCaption) <= ancho;
    };
    const double inicial = f.pointSizeF();
    if (inicial > 8) {
        const int anchoInicial = QFontMetrics(f).horizontalAdvance(strCaption);
        if (anchoInicial > ancho) {
            // Sizes are inicial - 0.5 k; the loop it replaces stopped at
            // the first that fits or at the first at or below 8.
            const auto tamaño = [&](int k) { return inicial - 0.5 * k; };
            int ultimo = 1;
            while (tamaño(ultimo) > 8) ++ultimo;   // the size at or below 8
            int k = static_cast<int>(std::ceil((inicial - inicial * ancho / anchoInicial) / 0.5));
            k = std::clamp(k, 1, ultimo);
            // Down while the size does not fit, up while the one above does.
            while (k < ultimo && !cabe(tamaño(k))) ++k;
            while (k > 1 && cabe(tamaño(k - 1))) --k;
            f.setPointSizeF(tamaño(k));
            lblCaption->setFont(f);
        }
    }
    lblAplicacion->setText(strAplicacion);
    lblEjercicio->setText(strEjercicio);
    strMensaje(QStringLiteral("Iniciando Aplicación"));
}

void F_INICIO::strMensaje(const QString& p_strMensaje)
{
    lblMensaje->setText(p_strMensaje + QStringLiteral(" ..."));
    // Redrawn now, while the caller goes on with its long step.
    lblMensaje->repaint();
    QCoreApplication::processEvents();
}

void F_INICIO::Descargar()
{
    close();
}

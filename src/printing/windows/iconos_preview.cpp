// The preview's pictures (see iconos_preview.h).
#include "printing/windows/iconos_preview.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace impresion::iconos {

namespace {

// Paints the icons, arrows and drag pointer with QPainter on every call, so no image file is
// loaded and no picture is kept between calls. Each one starts as a transparent square from lienzo
// and is built up in layers, a later shape covering an earlier one. The four page-bar icons go
// through one routine that picks the shapes by number, and the pad arrows share one outline that
// is turned.
constexpr int kLado = 24;

QPixmap lienzo(int p_lado = kLado)
{
    QPixmap p(p_lado, p_lado);
    // A new QPixmap holds undefined pixels, so it must be cleared before a painter draws on part
    // of it.
    p.fill(Qt::transparent);
    return p;
}

// A triangle pointing left (-1) or right (+1) with its tip at x.
void triangulo(QPainter& p, double x, int sentido, const QColor& color)
{
    QPolygonF t;
    // The base lies 8 pixels behind the tip, against the direction: tip 8 with -1 puts it at x =
    // 16, tip 16 with +1 at x = 8.
    t << QPointF(x, 12) << QPointF(x - sentido * 8, 5) << QPointF(x - sentido * 8, 19);
    p.setBrush(color);
    p.setPen(Qt::NoPen);
    p.drawPolygon(t);
}

// Forms 0 and 3 are 1 and 2 with a bar touching the tip. Another number matches no case and gives
// a fully transparent icon.
QIcon barra(int p_intForma)
{
    QPixmap px = lienzo();
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor azul(30, 70, 150);
    switch (p_intForma) {
    case 0:   // first: bar and triangle to the left
        p.fillRect(5, 5, 3, 14, azul);
        triangulo(p, 8, -1, azul);
        break;
    case 1:
        triangulo(p, 8, -1, azul);
        break;
    case 2:
        triangulo(p, 16, 1, azul);
        break;
    case 3:
        triangulo(p, 16, 1, azul);
        p.fillRect(16, 5, 3, 14, azul);
        break;
    }
    return QIcon(px);
}

} // namespace

QIcon primera() { return barra(0); }
QIcon anterior() { return barra(1); }
QIcon siguiente() { return barra(2); }
QIcon ultima() { return barra(3); }

QIcon imprimir()
{
    QPixmap px = lienzo();
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.setBrush(Qt::white);
    // The order matters: the body hides the sheet's lower edge, and the paper coming out is laid
    // over the body.
    p.drawRect(QRectF(7, 3, 10, 7));           // sheet
    p.setBrush(QColor(150, 150, 160));
    p.drawRoundedRect(QRectF(3, 9, 18, 9), 2, 2);   // body
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 15, 10, 6));          // paper out
    return QIcon(px);
}

QIcon lista()
{
    QPixmap px = lienzo();
    QPainter p(&px);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRect(4, 3, 16, 18);
    // Runs for y = 7, 11 and 15, giving three rows; the line sits at y + 1, beside its 2-pixel
    // marker.
    for (int y = 7; y <= 17; y += 4) {
        p.fillRect(6, y, 2, 2, QColor(30, 70, 150));
        p.drawLine(10, y + 1, 17, y + 1);
    }
    return QIcon(px);
}

QPixmap flecha(int p_intIndex, bool p_booResaltada)
{
    QPixmap px = lienzo(18);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor color = p_booResaltada ? QColor(0, 90, 220) : QColor(70, 70, 70);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // The centre is a disc and returns before the outline below, which would otherwise be turned a
    // full circle and look like index 0.
    if (p_intIndex == 4) {
        p.drawEllipse(QRectF(4, 4, 10, 10));
        return px;
    }
    QPolygonF t;
    t << QPointF(2, 9) << QPointF(11, 2) << QPointF(11, 6) << QPointF(16, 6) << QPointF(16, 12) << QPointF(11, 12)
      << QPointF(11, 16);
    p.translate(9, 9);
    // The outline points left and positive angles turn clockwise on screen, so index 1 points up.
    // The two translations make it turn about the centre (9, 9).
    p.rotate(90 * p_intIndex);
    p.translate(-9, -9);
    p.drawPolygon(t);
    return px;
}

QCursor arrastre()
{
    QPixmap px = lienzo(32);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    for (int i = 0; i < 4; ++i) {
        QPolygonF t;
        t << QPointF(16, 2) << QPointF(11, 8) << QPointF(21, 8);
        // Saving and restoring keeps the turns from adding up; each head is turned from the
        // upright position.
        p.save();
        p.translate(16, 16);
        p.rotate(90 * i);
        p.translate(-16, -16);
        p.drawPolygon(t);
        p.restore();
    }
    p.drawRect(14, 8, 4, 16);
    p.drawRect(8, 14, 16, 4);
    // The hot spot is the centre of the 32-pixel square, where the two bars cross.
    return QCursor(px, 16, 16);
}

QIcon abrir()
{
    QPixmap px = lienzo();
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 90, 20), 1.2));
    p.setBrush(QColor(240, 200, 90));
    p.drawRect(QRectF(3, 7, 16, 12));          // folder
    p.setBrush(QColor(250, 225, 130));
    QPolygonF tapa;
    tapa << QPointF(6, 11) << QPointF(22, 11) << QPointF(19, 19) << QPointF(3, 19);
    p.drawPolygon(tapa);                       // open flap
    return QIcon(px);
}

QIcon guardar()
{
    QPixmap px = lienzo();
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 40, 80), 1.2));
    p.setBrush(QColor(60, 90, 170));
    p.drawRect(QRectF(4, 4, 16, 16));          // disk
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 4, 10, 6));           // label
    p.setBrush(QColor(200, 200, 210));
    p.drawRect(QRectF(8, 14, 8, 6));           // shutter
    return QIcon(px);
}

QIcon salir()
{
    QPixmap px = lienzo();
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 60, 30), 1.2));
    p.setBrush(QColor(170, 110, 60));
    p.drawRect(QRectF(6, 3, 11, 18));          // door
    // drawPoint uses the pen and not the brush, so the knob's colour and size are set here.
    p.setPen(QPen(Qt::yellow, 2));
    p.drawPoint(QPointF(14, 12));              // knob
    return QIcon(px);
}

} // namespace impresion::iconos

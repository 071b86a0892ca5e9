// Button pictures of the selection window.
#include "filing/windows/iconos_seleccion.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace gpre::iconos {

namespace {

QPixmap lienzo()
{
    QPixmap px(16, 16);
    px.fill(Qt::transparent);
    return px;
}

} // namespace

QIcon impresora()
{
    QPixmap px = lienzo();
    QPainter p(&px);
    p.setPen(QColor(40, 40, 40));
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 7, 5);                      // sheet waiting
    p.setBrush(QColor(120, 120, 130));
    p.drawRect(1, 6, 13, 6);                     // body
    p.fillRect(11, 8, 2, 1, QColor(0, 170, 0));  // light
    p.setBrush(Qt::white);
    p.drawRect(4, 10, 7, 5);                     // printed sheet
    p.drawLine(5, 12, 9, 12);
    return QIcon(px);
}

QIcon internet()
{
    QPixmap px = lienzo();
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 60, 140), 1));
    p.setBrush(QColor(120, 170, 230));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(5, 1.5, 6, 13));        // meridian
    p.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
    p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
    p.drawLine(QPointF(3, 4.5), QPointF(13, 4.5));
    p.drawLine(QPointF(3, 11.5), QPointF(13, 11.5));
    return QIcon(px);
}

QIcon formaPago()
{
    QPixmap px = lienzo();
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::white);
    QPainterPath izquierda;                       // open book, left page
    izquierda.moveTo(8, 4);
    izquierda.cubicTo(6, 2.5, 3, 2.5, 1, 3.5);
    izquierda.lineTo(1, 13);
    izquierda.cubicTo(3, 12, 6, 12, 8, 13.5);
    izquierda.closeSubpath();
    QPainterPath derecha;                         // right page
    derecha.moveTo(8, 4);
    derecha.cubicTo(10, 2.5, 13, 2.5, 15, 3.5);
    derecha.lineTo(15, 13);
    derecha.cubicTo(13, 12, 10, 12, 8, 13.5);
    derecha.closeSubpath();
    p.drawPath(izquierda);
    p.drawPath(derecha);
    p.setPen(QColor(120, 120, 120));
    for (int y = 6; y <= 10; y += 2) {
        p.drawLine(QPointF(3, y), QPointF(6.5, y));
        p.drawLine(QPointF(9.5, y), QPointF(13, y));
    }
    return QIcon(px);
}

} // namespace gpre::iconos

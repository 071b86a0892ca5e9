// Pictures of the filing manager's windows.
#include "filing/windows/iconos_seleccion.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace gpre::iconos {

namespace {

QPixmap lienzo()
{
    QPixmap px(16, 16);
    // A new QPixmap holds undefined pixels until it is filled; the transparent fill lets the
    // button's own colour show around the drawing.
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
    // Painted from back to front. With a one-pixel pen drawRect covers one pixel more than its
    // size, so this sheet spans rows 1 to 6 and the body, which starts at row 6, covers its lower
    // edge.
    p.drawRect(4, 1, 7, 5);                      // sheet waiting
    p.setBrush(QColor(120, 120, 130));
    p.drawRect(1, 6, 13, 6);                     // body
    p.fillRect(11, 8, 2, 1, QColor(0, 170, 0));  // light
    p.setBrush(Qt::white);
    // Drawn over the body; its outline ends at row 10 + 5 = 15, the last one of the canvas.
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
    // Spans 1.5 to 14.5 on both axes, centred on 8, which keeps the pen inside the 16 pixels.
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
    return libroAbierto(Qt::white);
}

QIcon libroAbierto(const QColor& p_Papel)
{
    QPixmap px = lienzo();
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(p_Papel);
    QPainterPath izquierda;                       // open book, left page
    izquierda.moveTo(8, 4);
    izquierda.cubicTo(6, 2.5, 3, 2.5, 1, 3.5);
    izquierda.lineTo(1, 13);
    izquierda.cubicTo(3, 12, 6, 12, 8, 13.5);
    izquierda.closeSubpath();
    QPainterPath derecha;                         // right page
    // Mirror of the left page about x = 8: an x becomes 16 - x, so 6 turns into 10 and 1 into 15.
    // A point moved on one page needs its twin moved too.
    derecha.moveTo(8, 4);
    derecha.cubicTo(10, 2.5, 13, 2.5, 15, 3.5);
    derecha.lineTo(15, 13);
    derecha.cubicTo(13, 12, 10, 12, 8, 13.5);
    derecha.closeSubpath();
    p.drawPath(izquierda);
    p.drawPath(derecha);
    p.setPen(QColor(120, 120, 120));
    // Text lines at heights 6, 8 and 10, on both pages alike.
    for (int y = 6; y <= 10; y += 2) {
        p.drawLine(QPointF(3, y), QPointF(6.5, y));
        p.drawLine(QPointF(9.5, y), QPointF(13, y));
    }
    return QIcon(px);
}

namespace {

// A disc of the colour with a white mark drawn over it.
template <class Marca>
QIcon disco(const QColor& p_Color, Marca&& p_Marca)
{
    QPixmap px = lienzo();
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(p_Color.darker(140), 1));
    p.setBrush(p_Color);
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    // Set before the mark is called, so a mark has just to draw. The round cap gives a single
    // point the pen's full width, which informativo uses for the dot of its "i".
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    p_Marca(p);
    return QIcon(px);
}

} // namespace

QIcon error()
{
    return disco(QColor(210, 30, 30), [](QPainter& p) {
        p.drawLine(QPointF(5, 5), QPointF(11, 11));
        p.drawLine(QPointF(11, 5), QPointF(5, 11));
    });
}

QIcon informativo()
{
    return disco(QColor(20, 40, 140), [](QPainter& p) {
        p.drawPoint(QPointF(8, 4.5));
        p.drawLine(QPointF(8, 7.5), QPointF(8, 12));
    });
}

QIcon libroCerrado()
{
    QPixmap px = lienzo();
    QPainter p(&px);
    p.setPen(QColor(90, 0, 0));
    p.setBrush(QColor(200, 20, 20));
    p.drawRect(3, 1, 10, 14);                     // cover
    // Fills columns 4 to 12 and rows 13 and 14, so the cover's outline stays whole around the
    // pages.
    p.fillRect(4, 13, 9, 2, Qt::white);           // pages at the foot
    // Ends at row 12, just above the pages.
    p.drawLine(5, 1, 5, 12);                      // spine fold
    p.fillRect(7, 4, 4, 2, QColor(250, 220, 120)); // label
    return QIcon(px);
}

} // namespace gpre::iconos

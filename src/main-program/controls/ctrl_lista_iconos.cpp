// The pictures of the paged list and its dialogs, drawn once with QPainter
// so that they need no image files.
#include "main-program/controls/ctrl_lista_interno.h"

#include "platform/message_box.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <map>

namespace kovel::lista::interno {

void cajaError(const std::string& p_strDonde, const std::string& p_strDescripcion)
{
    kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, "Error",
                       p_strDescripcion + "\r\nen " + p_strDonde + ".\r\n");
}

namespace {

// Measures the widget's text in font f without setting that font, so encajarTexto can try sizes
// before it applies one. Kinds of widget not handled here count as fitting, and so keep their
// size.
bool cabe(QWidget* w, const QFont& f)
{
    const QFontMetrics m(f);
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const int flags = Qt::AlignCenter | (l->wordWrap() ? Qt::TextWordWrap : 0);
        // The rectangle is given a height of 10000 so that wrapped text can run to as many lines
        // as it needs; the real height is compared afterwards. For a wrapped label only the height
        // decides, while an unwrapped one must also fit the width less 6 pixels.
        const QRect r = m.boundingRect(QRect(0, 0, l->width() - 6, 10000), flags, l->text());
        return r.height() <= l->height() && (l->wordWrap() || r.width() <= l->width() - 6);
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        QString t = b->text();
        // The ampersand that marks a button's shortcut key is not drawn as a character, so it must
        // not count towards the width.
        t.remove(QLatin1Char('&'));
        return m.horizontalAdvance(t) + 12 <= b->width();
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        // Room for the drop-down arrow, estimated from the style's scroll bar width. The items are
        // all tested, not just the current one, since another may be selected later.
        const int flecha = c->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 12;
        for (int i = 0; i < c->count(); ++i)
            if (m.horizontalAdvance(c->itemText(i)) + flecha > c->width())
                return false;
        return true;
    }
    return true;
}

// The triangle fills the box whose top left corner is (x, y); its tip lies at half the height, on
// the right or on the left side.
QPolygonF triangulo(bool derecha, double x, double y, double w, double h)
{
    if (derecha)
        return QPolygonF({QPointF(x, y), QPointF(x + w, y + h / 2), QPointF(x, y + h)});
    return QPolygonF({QPointF(x + w, y), QPointF(x, y + h / 2), QPointF(x + w, y + h)});
}

QPolygonF flecha(bool arriba, double x, double y, double w, double h)
{
    if (arriba)
        return QPolygonF({QPointF(x + w / 2, y), QPointF(x + w, y + h), QPointF(x, y + h)});
    return QPolygonF({QPointF(x, y), QPointF(x + w, y), QPointF(x + w / 2, y + h)});
}

// Draws on a transparent 16 by 16 pixmap, with coordinates in pixels from the top left. A name
// that no branch knows does not fail: it reaches the last one and gives a single chevron pointing
// left.
QPixmap dibujar(const std::string& nombre)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor tinta(40, 40, 40);
    g.setPen(QPen(tinta, 1.4));
    g.setBrush(tinta);
    if (nombre == "BUSCAR") {
        g.setBrush(Qt::NoBrush);
        g.drawEllipse(QRectF(2, 2, 8, 8));
        g.setPen(QPen(tinta, 2.4));
        g.drawLine(QPointF(9, 9), QPointF(14, 14));
    } else if (nombre == "ORDENAR") {
        g.drawPolygon(flecha(true, 1, 2, 6, 5));
        g.drawLine(QPointF(4, 7), QPointF(4, 14));
        g.drawPolygon(flecha(false, 9, 9, 6, 5));
        g.drawLine(QPointF(12, 2), QPointF(12, 9));
    } else if (nombre == "IMPRIMIR") {
        g.setBrush(Qt::NoBrush);
        g.drawRect(QRectF(4, 1.5, 8, 5));
        g.setBrush(QColor(120, 120, 120));
        g.drawRect(QRectF(1.5, 6.5, 13, 6));
        g.setBrush(Qt::white);
        g.drawRect(QRectF(4, 10.5, 8, 4));
    } else if (nombre == "PRIMERO" || nombre == "ULTIMO") {
        const bool derecha = nombre == "ULTIMO";
        // The two pictures mirror each other: for "ULTIMO" the triangle covers x 3 to 10 with the
        // bar at 11, for "PRIMERO" the bar stands at 3 and the triangle covers 6 to 13.
        g.drawPolygon(triangulo(derecha, derecha ? 3 : 6, 3, 7, 10));
        g.drawRect(QRectF(derecha ? 11 : 3, 3, 1.5, 10));
    } else if (nombre == "ANTERIOR" || nombre == "SIGUIENTE") {
        g.drawPolygon(triangulo(nombre == "SIGUIENTE", 4.5, 3, 7, 10));
    } else if (nombre == "MARCA_NIF") {
        g.setPen(QPen(QColor(0, 0, 160), 2));
        // Three strokes through the centre, 60 degrees apart, make a star of six points. Saving
        // and restoring the painter keeps the shift and the rotation of one turn from adding to
        // the next.
        for (int a = 0; a < 3; ++a) {
            g.save();
            g.translate(8, 8);
            g.rotate(a * 60.0);
            g.drawLine(QPointF(0, -6), QPointF(0, 6));
            g.restore();
        }
    } else if (nombre == "MARCA_ERR") {
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(200, 0, 0));
        g.drawEllipse(QRectF(1, 1, 14, 14));
        g.setBrush(Qt::white);
        g.drawRect(QRectF(7, 3.5, 2, 6.5));
        g.drawRect(QRectF(7, 11, 2, 2));
    } else if (nombre == "ASC" || nombre == "DESC") {
        g.setBrush(Qt::NoBrush);
        g.drawRect(QRectF(1.5, 1.5, 13, 13));
        g.setBrush(tinta);
        g.drawPolygon(flecha(nombre == "ASC", 4, 4, 8, 8));
    } else if (nombre == "CABECERA_ASC" || nombre == "CABECERA_DESC") {
        g.drawPolygon(flecha(nombre == "CABECERA_ASC", 4, 5, 8, 6));
    } else {
        // The arrow buttons of the sort dialog: one or two chevrons.
        const bool derecha = nombre == "TODOS_DERECHA" || nombre == "UNO_DERECHA";
        const bool dos = nombre == "TODOS_DERECHA" || nombre == "TODOS_IZQUIERDA";
        g.setBrush(Qt::NoBrush);
        g.setPen(QPen(tinta, 2));
        auto chevron = [&](double x) {
            if (derecha)
                g.drawPolyline(QPolygonF({QPointF(x, 3), QPointF(x + 5, 8), QPointF(x, 13)}));
            else
                g.drawPolyline(QPolygonF({QPointF(x + 5, 3), QPointF(x, 8), QPointF(x + 5, 13)}));
        };
        // A chevron is 5 wide, so the pair covers 2.5 to 7.5 and 8.5 to 13.5, and the single one
        // 5.5 to 10.5; both are centred on x = 8.
        if (dos) {
            chevron(2.5);
            chevron(8.5);
        } else {
            chevron(5.5);
        }
    }
    return p;
}

} // namespace

void encajarTexto(QWidget* p_Control)
{
    if (!p_Control)
        return;
    QFont f = p_Control->font();
    double puntos = f.pointSizeF();
    // Goes down half a point at a time until the text fits or the size is 6 or less, so at the
    // lower limit the text may still be too long. A font sized in pixels reports -1 points, skips
    // the loop and is set back unchanged. The search starts from the widget's current font, so a
    // later call never enlarges it again.
    while (puntos > 6 && !cabe(p_Control, f)) {
        puntos -= 0.5;
        f.setPointSizeF(puntos);
    }
    p_Control->setFont(f);
}

QIcon icono(const std::string& p_strNombre)
{
    // Keeps each picture after its first use, so later requests for a name do not draw again. The
    // icons hold QPixmaps, which belong to the GUI thread, and the map has no lock: call this from
    // that thread.
    static std::map<std::string, QIcon> hechos;
    auto it = hechos.find(p_strNombre);
    if (it == hechos.end())
        it = hechos.emplace(p_strNombre, QIcon(dibujar(p_strNombre))).first;
    return it->second;
}

} // namespace kovel::lista::interno

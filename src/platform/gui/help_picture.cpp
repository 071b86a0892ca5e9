// The help buttons' picture; see help_picture.h.
#include "platform/gui/help_picture.h"

#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace kovel {

namespace {

QPixmap drawn(int side)
{
    QPixmap p(side, side);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);
    // The pen is a sixteenth of the side, so 2 pixels at side 32. A stroke is centred on its path,
    // so the ellipse is inset by half of it, 1 pixel, to keep the rim inside the pixmap.
    const qreal edge = side / 16.0;
    g.setPen(QPen(QColor(16, 64, 144), edge));
    g.setBrush(QColor(40, 110, 210));
    g.drawEllipse(QRectF(edge / 2, edge / 2, side - edge, side - edge));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(side * 3 / 4);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, QStringLiteral("?"));
    return p;
}

} // namespace

QIcon helpPicture()
{
    // Built on the first call, because a QPixmap needs the application object to exist.
    static const QIcon picture = [] {
        QIcon i;
        for (int side : {16, 24, 32, 48}) i.addPixmap(drawn(side));
        return i;
    }();
    return picture;
}

} // namespace kovel

// The windows' font and the dialogs' room for their titles (see window_look.h).
#include "platform/gui/window_look.h"

#include "platform/gui/alt_keys.h"
#include "platform/gui/focus_rules.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

namespace kovel {

namespace {

// The window's icon and its minimise, maximise and close buttons, with the
// bar's margins.
constexpr int kTitleBarRoom = 104;

bool hasTitleBar(const QWidget* w)
{
    if (!w->isWindow() || w->windowTitle().isEmpty() || w->windowFlags().testFlag(Qt::FramelessWindowHint))
        return false;
    const Qt::WindowType type = w->windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

// A message box sets its own fixed size from its layout's minimum width as
// it shows, so the room goes into the layout: an empty strip as wide as the
// title needs, along the bottom. The box rebuilds its layout when its
// contents change, so the strip is put back when it has fallen out.
void widenMessageBox(QMessageBox* box, int need)
{
    auto* grid = qobject_cast<QGridLayout*>(box->layout());
    if (!grid) return;
    auto* room = box->findChild<QWidget*>(QStringLiteral("titleRoom"), Qt::FindDirectChildrenOnly);
    if (!room) {
        room = new QWidget(box);
        room->setObjectName(QStringLiteral("titleRoom"));
    }
    room->setFixedSize(need, 0);
    room->show();   // made while the box shows: a hidden strip would take no room
    if (grid->indexOf(room) < 0) grid->addWidget(room, grid->rowCount(), 0, 1, grid->columnCount());
}

// How near its parent's edges a child of a dialog laid out at fixed
// positions lies and still counts as spanning it (a band, a list).
constexpr int kSpanMargin = 4;

void widenToTitle(QWidget* w)
{
    const int need = titleWidth(w->windowTitle());
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
        widenMessageBox(box, need);
        return;
    }
    // A main window is only widened as it shows: the user may narrow it.
    if (!qobject_cast<QDialog*>(w)) {
        if (w->width() < need && w->maximumWidth() >= need) w->resize(need, w->height());
        return;
    }
    // A dialog gets it as a minimum, so that one fitting itself to its
    // contents later (adjustSize) keeps the room too.
    if (w->minimumWidth() >= need) return;
    if (w->maximumWidth() < need) w->setMaximumWidth(need);
    const int before = w->width();
    w->setMinimumWidth(need);
    if (w->width() < need) w->resize(need, w->height());
    // A layout spreads its own contents; fixed positions are spread here.
    if (!w->layout() && w->width() > before) spreadContents(w, before, w->width() - before);
}

class TitleRoom : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::WindowTitleChange) && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (hasTitleBar(w) && (type == QEvent::Show || w->isVisible())) widenToTitle(w);
        }
        return QObject::eventFilter(watched, event);
    }
};

// The application's style, with list rows no lower than listRowHeight().
class RowRoomStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (type == CT_ItemViewItem && option)
            size.setHeight(std::max(size.height(), listRowHeight(option->fontMetrics)));
        return size;
    }
};

} // namespace

void spreadContents(QWidget* parent, int widthBefore, int added)
{
    for (QObject* o : parent->children()) {
        auto* child = qobject_cast<QWidget*>(o);
        if (!child || child->isWindow() || child->objectName().startsWith(QLatin1String("qt_"))) continue;
        const QRect g = child->geometry();
        if (g.x() <= kSpanMargin && widthBefore - (g.x() + g.width()) <= kSpanMargin) {
            child->resize(g.width() + added, g.height());
            if (!child->layout()) spreadContents(child, g.width(), added);
        } else {
            child->move(g.x() + added / 2, g.y());
        }
    }
}

int listRowHeight(const QFontMetrics& metrics)
{
    // The tallest capitals of Spanish and Basque names.
    static const QString kAccentedCapitals = QStringLiteral("ÁÉÍÓÚÀÈÌÒÙÑÜÇ");
    // One clear line of pixels above the accents, so that they never touch
    // the row above.
    const int aboveAscent = -metrics.tightBoundingRect(kAccentedCapitals).top() - metrics.ascent() + 1;
    return metrics.height() + 2 * std::max(0, aboveAscent);
}

int titleWidth(const QString& title)
{
    QFont bold = QApplication::font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(title) + kTitleBarRoom;
}

void applyWindowLook()
{
    // Given in the points that make kWindowFontPixels on this screen: window
    // code derives sizes from the point size (a heading a fifth larger, a box
    // whose font narrows by half points), which a font sized in pixels lacks.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen && screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() : 96.0;
    QFont font(QString::fromLatin1(kWindowFontFamily));
    font.setPointSizeF(kWindowFontPixels * 72.0 / dpi);
    QApplication::setFont(font);

    if (!dynamic_cast<RowRoomStyle*>(QApplication::style()))
        QApplication::setStyle(new RowRoomStyle(QStyleFactory::create(QApplication::style()->name())));

    installFocusRules();
    installAltKeyRule();

    static QPointer<TitleRoom> room;
    if (!room) {
        room = new TitleRoom(qApp);
        qApp->installEventFilter(room);
    }
}

} // namespace kovel

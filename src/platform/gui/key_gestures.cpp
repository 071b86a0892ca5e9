// openRowOnReturn and pressableByKeys (see key_gestures.h). Each is an event
// filter owned by the control it serves, so it goes with the control.
#include "platform/gui/key_gestures.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <utility>

namespace kovel {

namespace {

bool isReturn(const QKeyEvent* k)
{
    // Keypad Enter arrives with KeypadModifier set, so that bit is ignored, and Shift is let
    // through. Ctrl+Return or Alt+Return leaves a bit over after the mask and is not taken.
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
           !(k->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier));
}

bool isMenuKey(const QKeyEvent* k)
{
    return (k->key() == Qt::Key_Menu && !(k->modifiers() & ~Qt::KeypadModifier)) ||
           (k->key() == Qt::Key_F10 && k->modifiers() == Qt::ShiftModifier);
}

class ReturnOnRow : public QObject {
public:
    ReturnOnRow(QAbstractItemView* list, std::function<void(const QModelIndex&)> open, bool menuKey)
        : QObject(list), m_list(list), m_open(std::move(open)), m_menuKey(menuKey)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
        if (watched != m_list || !key) return QObject::eventFilter(watched, event);
        auto* k = static_cast<QKeyEvent*>(event);
        // The menu keys count only when asked for; otherwise they go on and the list's context
        // menu still works.
        if (!(isReturn(k) || (m_menuKey && isMenuKey(k)))) return QObject::eventFilter(watched, event);
        const QModelIndex row = m_list->currentIndex();
        if (!row.isValid()) return QObject::eventFilter(watched, event);
        // The override asks whether the list wants the key before any
        // shortcut of the window sees it: it does.
        k->accept();
        // Both event types are swallowed but only the key press opens the row, or one stroke would
        // open it twice. A held key repeats its presses, and those are swallowed without opening
        // again.
        if (event->type() == QEvent::KeyPress && !k->isAutoRepeat()) m_open(row);
        return true;
    }

private:
    QAbstractItemView* m_list;
    std::function<void(const QModelIndex&)> m_open;
    bool m_menuKey;
};

class PressByKeys : public QObject {
public:
    PressByKeys(QWidget* control, std::function<void()> press)
        : QObject(control), m_control(control), m_press(std::move(press))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_control) return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
            auto* k = static_cast<QKeyEvent*>(event);
            // Space must come with no modifier at all, unlike Return, which isReturn() also
            // accepts with Shift.
            const bool space = k->key() == Qt::Key_Space && k->modifiers() == Qt::NoModifier;
            if (!(space || isReturn(k))) return QObject::eventFilter(watched, event);
            k->accept();
            if (event->type() == QEvent::KeyPress && !k->isAutoRepeat() && m_control->isEnabled()) m_press();
            return true;
        }
        if (event->type() == QEvent::Paint && m_control->hasFocus()) {
            // The control paints itself first; the focus frame goes over it.
            static_cast<QObject*>(m_control)->event(event);
            QPainter painter(m_control);
            QStyleOptionFocusRect frame;
            frame.initFrom(m_control);
            // One pixel in on each side: a control of 100 by 20 gets a frame of 98 by 18 at (1,
            // 1).
            frame.rect = m_control->rect().adjusted(1, 1, -1, -1);
            m_control->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, m_control);
            // The control has already painted above; passing the event on would paint it again,
            // over the frame.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_control;
    std::function<void()> m_press;
};

} // namespace

void openRowOnReturn(QAbstractItemView* list, std::function<void(const QModelIndex&)> open, bool menuKey)
{
    // An empty std::function throws when called, so nothing is installed without one.
    if (!list || !open) return;
    list->installEventFilter(new ReturnOnRow(list, std::move(open), menuKey));
}

void pressableByKeys(QWidget* control, std::function<void()> press)
{
    if (!control || !press) return;
    // StrongFocus takes the focus by Tab and by click; a label has no focus policy by default and
    // would get no key events.
    control->setFocusPolicy(Qt::StrongFocus);
    control->installEventFilter(new PressByKeys(control, std::move(press)));
}

} // namespace kovel

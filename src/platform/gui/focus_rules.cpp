// The keyboard focus rules of every window (see focus_rules.h).
//
// The focus lost to a disabling is kept per window: a control that had the
// focus and lost it with no other control taking it (Qt clears the focus of
// a control disabled inside a disabled frame) is noted as its window's lost
// focus while the window stays shown; so is the control a window that is
// not the active one last focused, when a disabling leaves that window
// without a focused control. Any control of that window taking the
// focus forgets it. The control, or the frame holding it, enabled again
// gives it back: to the control when it is enabled and shown, else to the
// frame's first Tab stop (the window's when the frame has none), and only
// while the window has no focused control. What is kept about a window goes
// when the window is destroyed.
#include "platform/gui/focus_rules.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

namespace kovel {

namespace {

bool takesTab(const QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible() && !w->focusProxy();
}

class FocusRules : public QObject {
public:
    explicit FocusRules(QObject* parent) : QObject(parent)
    {
        connect(qApp, &QApplication::focusChanged, this, &FocusRules::focusChanged);
    }

    qsizetype windowsKept() const { return m_watched.size() + m_last.size() + m_lost.size(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            if (auto* lista = qobject_cast<QAbstractItemView*>(watched);
                lista && lista->editTriggers() == QAbstractItemView::NoEditTriggers)
                lista->setTabKeyNavigation(false);
            break;
        case QEvent::EnabledChange:
            if (watched->isWidgetType()) {
                auto* w = static_cast<QWidget*>(watched);
                if (w->isEnabled()) enabled(w);
                else disabled(w);
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void focusChanged(QWidget* old, QWidget* now)
    {
        if (now) {
            watch(now->window());
            m_last.insert(now->window(), now);
            m_lost.remove(now->window());
            return;
        }
        if (old && !old->isEnabled() && old->window()->isVisible()) {
            watch(old->window());
            m_lost.insert(old->window(), old);
        }
    }

    // A window's entries go with it: a window made later at the same
    // address starts with none, and the hashes do not grow with every
    // window the program ever opened.
    void watch(QWidget* window)
    {
        if (m_watched.contains(window)) return;
        m_watched.insert(window);
        connect(window, &QObject::destroyed, this, [this, window] {
            m_watched.remove(window);
            m_last.remove(window);
            m_lost.remove(window);
        });
    }

    // A window that is not the active one loses its focused control without
    // a focus change of the application: what it last focused is what the
    // disabling took from it.
    void disabled(QWidget* w)
    {
        QWidget* window = w->window();
        if (window->focusWidget() || !window->isVisible()) return;
        QWidget* last = m_last.value(window);
        if (last && last->window() == window && (last == w || w->isAncestorOf(last))) {
            watch(window);
            m_lost.insert(window, last);
        }
    }

    void enabled(QWidget* w)
    {
        QWidget* window = w->window();
        const auto it = m_lost.constFind(window);
        if (it == m_lost.constEnd()) return;
        QWidget* lost = it.value();
        if (!lost || lost->window() != window) {
            m_lost.remove(window);
            return;
        }
        if (lost != w && !w->isAncestorOf(lost)) return;
        if (window->focusWidget()) {
            m_lost.remove(window);
            return;
        }
        // The control enabled again takes it; a frame enabled around a
        // control that stays disabled gives it to the first control.
        QWidget* to = lost->isEnabled() && lost->isVisible() ? lost : nullptr;
        if (!to && lost != w) to = firstTabStop(w);
        if (!to && lost != w) to = firstTabStop(window);
        if (!to) return;
        m_lost.remove(window);
        to->setFocus(Qt::OtherFocusReason);
    }

    QHash<QWidget*, QPointer<QWidget>> m_last;   // per window, the control it last focused
    QHash<QWidget*, QPointer<QWidget>> m_lost;   // per window, the control a disabling took the focus from
    QSet<QWidget*> m_watched;                     // the windows whose destruction drops their entries
};

QPointer<FocusRules>& theRules()
{
    static QPointer<FocusRules> rules;
    return rules;
}

} // namespace

QWidget* firstTabStop(QWidget* window)
{
    if (!window) return nullptr;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (w->window() == window->window() && window->isAncestorOf(w) && takesTab(w)) return w;
    return nullptr;
}

void giveFocusBack(QWidget* window, QWidget* control)
{
    if (!window) return;
    window->window()->activateWindow();
    const auto usable = [window](QWidget* w) {
        return w && w != window && window->isAncestorOf(w) && w->isEnabled() && w->isVisible();
    };
    QWidget* to = usable(control) ? control : usable(window->focusWidget()) ? window->focusWidget() : nullptr;
    if (!to) to = firstTabStop(window);
    if (to) to->setFocus(Qt::OtherFocusReason);
}

void installFocusRules()
{
    QPointer<FocusRules>& rules = theRules();
    if (rules) return;
    rules = new FocusRules(qApp);
    qApp->installEventFilter(rules);
}

qsizetype focusRulesEntries()
{
    return theRules() ? theRules()->windowsKept() : 0;
}

} // namespace kovel

// ReturnsReaching: counts the Return and Enter key presses that reach a
// window itself, past the control that had the focus, for the window tests
// that hold a key to the control that takes it (a list opening its row
// must not let the window's default button see the key too).
#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QObject>

namespace kovel::testing {

class ReturnsReaching : public QObject {
public:
    explicit ReturnsReaching(QObject* window) : m_window(window) { window->installEventFilter(this); }
    ~ReturnsReaching() override
    {
        if (m_window) m_window->removeEventFilter(this);
    }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) ++m_count;
        }
        return false;
    }

private:
    QObject* m_window;
    int m_count = 0;
};

} // namespace kovel::testing

// Accelerator keys pressed on a real window; see accelerator_keys.h.
#include "platform/testing/accelerator_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <vector>

namespace kovel::testing {

QAbstractButton* buttonPressedByAlt(QWidget* window, Qt::Key key)
{
    QWidget* top = window->window();
    top->activateWindow();
    if (!QTest::qWaitForWindowActive(top, 2000)) return nullptr;
    const auto buttons = window->findChildren<QAbstractButton*>();
    std::vector<bool> held;
    for (QAbstractButton* b : buttons) held.push_back(b->blockSignals(true));
    // As the system hands keys in: to the window, which tries its shortcuts.
    QTest::keyClick(top, key, Qt::AltModifier);
    QAbstractButton* pressed = nullptr;
    for (QAbstractButton* b : buttons)
        if (b->isDown()) pressed = b;
    // A button pressed by its key looks pressed a moment, then clicks.
    for (int i = 0; i < 50 && pressed && pressed->isDown(); ++i) QTest::qWait(10);
    for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->blockSignals(held[i]);
    return pressed;
}

} // namespace kovel::testing

// buttonPressedByAlt(): which button of a window Alt and a letter presses,
// found by pressing the keys on the real window as a user would. Every
// button's signals are held back while the keys go in and the button's
// pressed look runs out, so the press runs none of the window's actions.
#pragma once

#include <Qt>

class QAbstractButton;
class QWidget;

namespace kovel::testing {

// The button that Alt+`key` pressed on the active `window` (it is activated
// first); null when the keys pressed none: no button carries the letter, or
// two do and the keys only moved the focus between them.
QAbstractButton* buttonPressedByAlt(QWidget* window, Qt::Key key);

} // namespace kovel::testing

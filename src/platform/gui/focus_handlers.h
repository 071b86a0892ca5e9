// Whether a control's focus handlers may run now. A control loses the focus
// also when its window goes: hidden, closed, or destroyed (a dialog's base
// destructor hides it after the window class's own members are gone, so a
// handler that reads or writes the window's screen then works on a
// half-destroyed object). It loses it too while the program unwinds after a
// request to end it, when no screen is read or written any more. In both
// cases the handlers the window connected to its controls' focus stay
// silent; a focus change inside a window that stays, or towards a box or
// dialog it opens, runs them as always.
#pragma once

class QWidget;

namespace kovel {

// False once the program has been asked to end, and while the window that
// holds `control` is hidden by hide(), a close or its destruction (a window
// that was never shown is not).
bool focusHandlersMayRun(const QWidget* control);

} // namespace kovel

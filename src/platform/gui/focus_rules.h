// How the keyboard focus moves in every window of both programs, so that a
// user who never touches the mouse can always go on with Tab:
//
// - A list of rows the user does not type into (an item view without edit
//   triggers: the grids, the lists of taxpayers, messages, returns to
//   export or import) is one Tab stop. Arrows move between its rows; Tab
//   and Shift+Tab leave it. A table otherwise walks its cells with Tab, and
//   the focus never reaches a button again.
// - A control that loses the focus because it, or the frame holding it, is
//   disabled for a while (a list disabled while it reloads, a window
//   disabled while a run works) gets it back once it can take it again; when
//   it stays disabled, the first control of what was enabled again takes
//   it. The focus is never left nowhere in a window that stays.
//
// installFocusRules() puts them in place for the whole application; both
// programs and the window tests call it right after making their
// QApplication (applyWindowLook does).
#pragma once

#include <QtGlobal>

class QWidget;

namespace kovel {

void installFocusRules();

// Gives the focus back to a window when a run it started has ended: the
// window is activated and `control` (the control that started the run,
// what had the focus when it began) takes the focus when it still can, or
// else the window's first control that takes Tab. Never the window itself,
// which is no control: Tab would start again from the first one.
void giveFocusBack(QWidget* window, QWidget* control);

// The window's first control that Tab reaches (enabled, shown), or none.
QWidget* firstTabStop(QWidget* window);

// How many entries the rules keep about windows (what each last focused,
// what a disabling took from it, the windows watched): a window's go when it
// is destroyed. For the tests.
qsizetype focusRulesEntries();

} // namespace kovel

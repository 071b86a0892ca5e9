// tabRound(): the Tab stops of a window as the keyboard reaches them, for
// window tests that hold a window's focus order: Tab is pressed from the
// focused control until the focus comes back to it, each control reached
// noted by name (and "Index"). A window that traps the focus (a control
// that keeps it on Tab, a round that never comes back) is told by
// `trapped`, with what was reached.
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace kovel::testing {

struct TabRound {
    std::vector<std::string> stops;   // from the control after the first, the first last
    bool trapped = false;
};

// "name" or "name index" of a control ("-" for none).
std::string controlName(const QWidget* control);

// Presses Tab (Shift+Tab when `backwards`) at most `limit` times from the
// control that has the focus.
TabRound tabRound(bool backwards = false, int limit = 60);

} // namespace kovel::testing

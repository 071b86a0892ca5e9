// What is pasted into a typed text box goes through the box's own typing
// rule, as if each of its characters had been typed one after the other. A
// line edit takes a pasted text by several roads that never reach its key
// handler: the paste keys (Ctrl+V, Shift+Insert), the Paste entry of its
// context menu, a text dropped on it and, where the window system has one,
// the middle button's selection. routePastes() turns each of them into one
// call of the box's own typing routine, which refuses or changes each
// character as its keystroke would be.
//
// Before the characters are typed, pastedText() makes each tab and each
// non-breaking space a blank: words pasted from another program stay apart
// where the box accepts blanks.
#pragma once

#include <QString>

#include <functional>

class QLineEdit;

namespace kovel {

// The text a paste types: tabs and non-breaking spaces as blanks.
QString pastedText(const QString& text);

// Sends every paste into `edit` to `type`, with the text as the clipboard
// (or the drag) holds it; `type` inserts at the cursor what its rule lets
// through, replacing the selection as a typed character would. A text
// dragged within the box itself is moved by the box as usual (it came from
// the box). The routing lives as long as the box.
void routePastes(QLineEdit* edit, std::function<void(const QString&)> type);

} // namespace kovel

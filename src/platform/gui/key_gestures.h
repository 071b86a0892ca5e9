// Keys beside the mouse for the controls a click or a double click works,
// so that a user who never touches the mouse reaches what they do:
//
// - openRowOnReturn(): Return (and Enter) on the current row of a list does
//   what the list's double click (or click) on that row does, and the list
//   takes the key: it never reaches the window's default button, which
//   would act on something else (accept a window while a folder was only
//   highlighted). Optionally the menu key and Shift+F10 do the same. With
//   no current row the keys go on as before.
// - pressableByKeys(): a control that only a click worked (a link label, a
//   settings option's label) becomes a Tab stop that shows a focus frame
//   while it has the focus, and Space, Return or Enter on it does what the
//   click does, taken there. A disabled control stays out of the Tab round.
#pragma once

#include <functional>

class QAbstractItemView;
class QModelIndex;
class QWidget;

namespace kovel {

void openRowOnReturn(QAbstractItemView* list, std::function<void(const QModelIndex&)> open, bool menuKey = false);

void pressableByKeys(QWidget* control, std::function<void()> press);

} // namespace kovel

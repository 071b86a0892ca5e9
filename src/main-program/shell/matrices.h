// Control arrays in windows laid out with Qt Designer. A .ui file cannot give
// two objects one name, so an element of an array is written there as
// "<name>_<index>" with a dynamic property "Index"; NombrarMatrices gives
// such objects their real name, as the screen definitions and the control
// finder know them. A submenu's name and index move to its menu entry (the
// QAction that shows it), because menus are reached as entries.
#pragma once

class QWidget;

namespace shell {

void NombrarMatrices(QWidget* p_frmVentana);

} // namespace shell

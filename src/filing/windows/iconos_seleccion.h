// The pictures of the filing manager's windows, drawn by the program, 16
// pixels square: the printer of the print buttons, the globe of the internet
// button, the open book of the payment-method button and of a group of
// findings, the findings' marks (a white cross on a red disc, a white "i" on
// a dark blue disc) and the red closed book of the error tree window.
#pragma once

#include <QIcon>

namespace gpre::iconos {

QIcon impresora();
QIcon internet();
QIcon formaPago();
QIcon libroAbierto(const QColor& p_Papel);
QIcon error();
QIcon informativo();
QIcon libroCerrado();

} // namespace gpre::iconos

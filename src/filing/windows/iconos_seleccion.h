// The pictures of the selection window's buttons, drawn by the program: the
// printer of the print button, the globe of the internet button and the
// open book of the payment-method button, 16 pixels square.
#pragma once

#include <QIcon>

namespace gpre::iconos {

QIcon impresora();
QIcon internet();
QIcon formaPago();

} // namespace gpre::iconos

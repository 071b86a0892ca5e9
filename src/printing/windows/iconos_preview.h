// The pictures of the preview's and the document viewer's buttons, move pad and drag pointer, drawn
// by the program itself.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace impresion::iconos {

// The page bar: first, previous, next, last, draft print, page list.
QIcon primera();
QIcon anterior();
QIcon siguiente();
QIcon ultima();
QIcon imprimir();
QIcon lista();
// The document viewer's toolbar beside print and list: open, save, exit.
QIcon abrir();
QIcon guardar();
QIcon salir();
// A move-pad arrow (0 left, 1 up, 2 right, 3 down, 4 centre), 18 pixels
// square; the highlighted twin in blue.
QPixmap flecha(int p_intIndex, bool p_booResaltada);
// The pointer while dragging the page.
QCursor arrastre();

} // namespace impresion::iconos

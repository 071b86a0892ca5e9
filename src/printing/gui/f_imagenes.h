// F_IMAGENES: the two watermark pictures a print processor hands out, drawn
// by the program itself: "picBorrador" (a copy not valid for filing:
// "EJEMPLAR NO VÁLIDO") and "picDesarrollo" (a development build:
// "VERSIÓN EN DESARROLLO"). Each is 209 x 137 pixels, 16 colours, recorded
// at 96 dpi, so it covers 3135 x 2055 twips; mostly white, which prints as
// transparent.
#pragma once

#include <QImage>

#include <string>

namespace F_IMAGENES {

QImage picEjemplarNoValido();
QImage picEjemplarNoValidoDesarrollo();
// The picture of a watermark name ("picBorrador", "picDesarrollo"); a null
// image for any other.
QImage imagen(const std::string& p_strNombre);
// Drops the pictures drawn so far.
void Cerrar();

} // namespace F_IMAGENES

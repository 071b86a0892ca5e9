// What the printer output and the page pictures draw alike, in twips on a
// painter whose unit is one twip: pictures and SVG backgrounds at their own
// size (each file parsed once), and the fonts that stand for the forms'
// fonts: Courier New in Liberation Mono (same metrics), Impact in Liberation
// Sans Narrow Bold.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QImage>

#include <memory>
#include <string>
#include <vector>

class QPainter;
class QSvgRenderer;

namespace impresion {

// A text of an SVG drawn by the painter itself (see imagenCargada).
struct TextoSvg {
    QPointF posicion;      // baseline start, in viewBox units
    double dblTamano = 0;  // font size, in viewBox units
    QString strFamilia;
    QColor color;
    QString strTexto;
};

// A loaded picture or background: an SVG or a raster image.
struct ImagenCargada {
    std::shared_ptr<QSvgRenderer> svg;
    std::vector<TextoSvg> textos;
    QRectF viewBox;
    QImage raster;
    double lngAnchoTwips = 0;
    double lngAltoTwips = 0;
};

// The picture of a path already checked by B_FUN_IMAGEN::strFicheroImagen,
// from a cache of parsed files; throws RuntimeError 481 ("Invalid picture")
// when the file is no picture. The plain texts of an SVG (children of its
// root, without transforms) are taken out of it and drawn as text by the
// painter: Qt SVG lays every text out again at every drawing, which made a
// background ten times slower to print than its page's values.
std::shared_ptr<const ImagenCargada> imagenCargada(const std::string& p_strRuta);
// Draws it with its top-left corner at (x, y), at its own size.
void dibujarImagen(QPainter& p_painter, const ImagenCargada& p_imagen, double p_x, double p_y);
// A raster picture at its own size (96 dpi when it records none), in twips.
double anchoTwips(const QImage& p_imagen);
double altoTwips(const QImage& p_imagen);

// The font drawn for a font name of the definitions at a size in points,
// sized in twips (pixel size = points x 20).
QFont fuenteTwips(const std::string& p_strNombre, double p_dblPuntos, bool p_booNegrita = false);
// True when the family drawn for a requested name is on this machine.
bool booFuenteDisponible(const std::string& p_strNombre);

} // namespace impresion

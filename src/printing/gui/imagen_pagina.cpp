// Recorded pages drawn into a picture (see imagen_pagina.h).
#include "printing/gui/imagen_pagina.h"

#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "printing/gui/dibujo_impresion.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace text = kovel::text;
using kovel::ErrorTrap;

namespace B_FUN_IMAGEN {

namespace {

// A painter on the picture whose unit is one twip.
void prepararEnTwips(QPainter& p_painter)
{
    // Coordinates are given in twips and land on pixels divided by 15: x = 300 falls on pixel 20.
    // Font sizes shrink alike, so 8 points, set as 160 units, come out about 10.7 pixels high.
    p_painter.scale(1.0 / kTwipsPorPixel, 1.0 / kTwipsPorPixel);
    p_painter.setRenderHint(QPainter::TextAntialiasing, true);
    p_painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

} // namespace

// True only when the background was found and drawn. p_picBox is replaced late, so a failure
// before that leaves the caller's picture as it was. The fields run under CargarCamposPic's own
// trap, which returns nothing to this result.
bool booCargarImpresoEnPictureBox(QImage& p_picBox, const ListaPropiedades* p_colDOC,
                                  const std::string& p_strFicheroImagen, const PaginaRegistro* p_colPagina,
                                  const std::string& p_strCarpetaWMF, const std::string& p_strImagenSustituta,
                                  bool p_booSoloCarpetaWMF)
{
    const char* titulo = "booCargarImpresoEnPictureBox";
    ErrorTrap trap;
    bool cargado = false;
    trap.step(titulo, [&] {
        const std::string fichero = p_booSoloCarpetaWMF ? std::string() : p_strFicheroImagen;
        std::string fondo;
        bool sustituido = false;
        // A file name given by the caller wins over the page's own background; sustituido then
        // stays false and no notice is written over the fields.
        if (!fichero.empty() || !p_colPagina) {
            fondo = fichero;
        } else if (!booEstablecerPreimpreso(p_colDOC, p_colPagina, p_strCarpetaWMF, p_strImagenSustituta, fondo,
                                            sustituido, p_booSoloCarpetaWMF)) {
            // This leaves only the step, with cargado still false; that is why the result needs
            // more than trap.ok().
            return;
        }
        const auto ruta = strFicheroImagen(fondo);
        if (!ruta) {
            kovel::showInformation("", "No se encuentra la imagen a cargar: '" + fichero + "'.");
            return;
        }
        const auto imagen = impresion::imagenCargada(*ruta);
        // Twips to whole pixels: 3135 / 15 = 209. The minimum of 1 avoids a null image, on which
        // no painter can begin.
        QImage caja(std::max(1, static_cast<int>(std::lround(imagen->lngAnchoTwips / kTwipsPorPixel))),
                    std::max(1, static_cast<int>(std::lround(imagen->lngAltoTwips / kTwipsPorPixel))),
                    QImage::Format_RGB32);
        caja.setDotsPerMeterX(3780);
        caja.setDotsPerMeterY(3780);
        // A new QImage holds uninitialised pixels, and a background may leave parts undrawn.
        caja.fill(Qt::white);
        {
            QPainter p(&caja);
            prepararEnTwips(p);
            impresion::dibujarImagen(p, *imagen, 0, 0);
        }
        p_picBox = std::move(caja);
        if (p_colPagina)
            CargarCamposPic(p_picBox, p_colDOC, p_colPagina, sustituido);
        cargado = true;
    });
    return trap.ok() && cargado;
}

void CargarCamposPic(QImage& p_picBox, const ListaPropiedades* p_colDOC, const PaginaRegistro* p_colPagina,
                     bool p_booSustituido)
{
    const char* titulo = "CargarCamposPic";
    ErrorTrap trap;
    if (p_colPagina) {
        for (const auto& campo : p_colPagina->CAMPOS) {
            // One step per field: a return inside it skips that field alone and the loop goes on.
            trap.step(titulo, [&] {
                const std::int32_t x = lngCoordenada(strPropiedadObjeto(campo.get(), "PX"));
                const std::int32_t y = lngCoordenada(strPropiedadObjeto(campo.get(), "PY"));
                const std::string valor = strPropiedadObjeto(campo.get(), "VALOR");
                const std::string tipo = strPropiedadObjeto(campo.get(), "TIPO");
                if (tipo == "BMP") {
                    const auto ruta = strFicheroImagen(valor);
                    if (!ruta)
                        return;
                    const auto imagen = impresion::imagenCargada(*ruta);
                    // This painter ends with its block. A QImage takes one active painter at a
                    // time, and EscribirValorEnPicBox opens its own on the same picture.
                    QPainter p(&p_picBox);
                    prepararEnTwips(p);
                    impresion::dibujarImagen(p, *imagen, x, y);
                } else {
                    EscribirValorEnPicBox(p_picBox, x, y, valor, tipo);
                }
            });
        }
    }
    // Done last, so the notice lies on top of the fields; it does not depend on the page having
    // any.
    if (p_booSustituido)
        trap.step(titulo, [&] {
            EscribirValorEnPicBox(p_picBox, 10, 10,
                                  "Preimpreso no localizado: " + strSubRutaFicheroImagen(p_colDOC, p_colPagina) + ".",
                                  "TXT");
        });
}

void EscribirValorEnPicBox(QImage& p_picBox, std::int32_t p_lngX, std::int32_t p_lngY, const std::string& p_strTexto,
                           const std::string& p_strTipo)
{
    ErrorTrap trap;
    trap.step("EscribirValorEnPicBox", [&] {
        QPainter p(&p_picBox);
        prepararEnTwips(p);
        // A recorded y of 1000 puts the top of the text at 960; drawText wants the baseline, hence
        // the ascent added below.
        const double top = static_cast<double>(p_lngY) - 40;
        if (text::ucase(text::trim(p_strTipo)) == "MBO") {
            const QFont f = impresion::fuenteTwips("IMPACT", 14);
            p.setFont(f);
            p.setPen(QColor(128, 128, 128));
            p.drawText(QPointF(p_lngX, top + QFontMetricsF(f).ascent()), QString::fromStdString(p_strTexto));
            return;
        }
        const QFont f = impresion::fuenteTwips("COURIER NEW", 8);
        p.setFont(f);
        p.setPen(Qt::black);
        const double base = top + QFontMetricsF(f).ascent();
        const QString texto = QString::fromStdString(p_strTexto);
        int i = 0;
        // Each character is placed from its index, not from the font's advance, so columns stay
        // aligned with the background: character 10 starts 960 twips, or 64 pixels, right of
        // p_lngX. "#" is swapped one for one, which keeps the later positions.
        for (const QChar c : texto) {
            const QChar dibujado = c == QLatin1Char('#') ? QLatin1Char('\'') : c;
            p.drawText(QPointF(p_lngX + i * 96.0, base), QString(dibujado));
            ++i;
        }
    });
}

} // namespace B_FUN_IMAGEN

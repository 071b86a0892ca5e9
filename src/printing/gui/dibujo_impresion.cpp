// Pictures and fonts of the printed pages (see dibujo_impresion.h).
#include "printing/gui/dibujo_impresion.h"

#include "platform/runtime_error.h"
#include "platform/text.h"

#include <QFontDatabase>
#include <QPainter>
#include <QSvgRenderer>

#include <sys/stat.h>

#include <cmath>
#include <map>
#include <mutex>

namespace text = kovel::text;

namespace impresion {

namespace {

constexpr double kTwipsPorPulgada = 1440.0;
// Qt reads SVG lengths at 90 pixels an inch.
constexpr double kTwipsPorPixelSvg = kTwipsPorPulgada / 90.0;

double dpi(int p_dpm)
{
    return p_dpm > 0 ? p_dpm * 0.0254 : 96.0;
}

QString familia(const std::string& p_strNombre)
{
    const std::string n = text::ucase(text::trim(p_strNombre));
    if (n.empty() || n == "COURIER NEW" || n == "COURIER")
        return QStringLiteral("Liberation Mono");
    if (n == "IMPACT")
        return QStringLiteral("Liberation Sans Narrow");
    return QString::fromStdString(text::trim(p_strNombre));
}

} // namespace

double anchoTwips(const QImage& p_imagen)
{
    return p_imagen.width() * kTwipsPorPulgada / dpi(p_imagen.dotsPerMeterX());
}

double altoTwips(const QImage& p_imagen)
{
    return p_imagen.height() * kTwipsPorPulgada / dpi(p_imagen.dotsPerMeterY());
}

std::shared_ptr<const ImagenCargada> imagenCargada(const std::string& p_strRuta)
{
    static std::mutex m;
    static std::map<std::string, std::shared_ptr<const ImagenCargada>> cache;
    std::lock_guard<std::mutex> lock(m);
    // A file of the same name may be another picture by now (temporary
    // folders are reused): the key holds its time and size too.
    struct stat st {};
    if (::stat(p_strRuta.c_str(), &st) != 0)
        throw kovel::RuntimeError(53, "File not found");
    const std::string clave = p_strRuta + '\n' + std::to_string(st.st_mtim.tv_sec) + '.' +
                              std::to_string(st.st_mtim.tv_nsec) + '\n' + std::to_string(st.st_size);
    if (auto it = cache.find(clave); it != cache.end())
        return it->second;
    auto imagen = std::make_shared<ImagenCargada>();
    const QString ruta = QString::fromStdString(p_strRuta);
    if (ruta.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        auto svg = std::make_shared<QSvgRenderer>(ruta);
        if (!svg->isValid())
            throw kovel::RuntimeError(481, "Invalid picture");
        imagen->svg = svg;
        imagen->lngAnchoTwips = svg->defaultSize().width() * kTwipsPorPixelSvg;
        imagen->lngAltoTwips = svg->defaultSize().height() * kTwipsPorPixelSvg;
    } else {
        QImage raster(ruta);
        if (raster.isNull())
            throw kovel::RuntimeError(481, "Invalid picture");
        imagen->lngAnchoTwips = anchoTwips(raster);
        imagen->lngAltoTwips = altoTwips(raster);
        imagen->raster = std::move(raster);
    }
    // A long run prints few distinct pictures; a bound keeps odd files from
    // piling up.
    if (cache.size() > 256)
        cache.clear();
    cache.emplace(clave, imagen);
    return imagen;
}

void dibujarImagen(QPainter& p_painter, const ImagenCargada& p_imagen, double p_x, double p_y)
{
    const QRectF destino(p_x, p_y, p_imagen.lngAnchoTwips, p_imagen.lngAltoTwips);
    if (p_imagen.svg)
        p_imagen.svg->render(&p_painter, destino);
    else
        p_painter.drawImage(destino, p_imagen.raster);
}

QFont fuenteTwips(const std::string& p_strNombre, double p_dblPuntos, bool p_booNegrita)
{
    QFont f(familia(p_strNombre));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(p_dblPuntos * 20))));
    f.setBold(p_booNegrita || text::ucase(text::trim(p_strNombre)) == "IMPACT");
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

bool booFuenteDisponible(const std::string& p_strNombre)
{
    return QFontDatabase::hasFamily(familia(p_strNombre));
}

} // namespace impresion

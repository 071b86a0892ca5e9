// Pictures and fonts of the printed pages (see dibujo_impresion.h).
#include "printing/gui/dibujo_impresion.h"

#include "platform/runtime_error.h"
#include "platform/text.h"

#include <QFile>
#include <QFontDatabase>
#include <QXmlStreamReader>
#include <QPainter>
#include <QSvgRenderer>

#include <sys/stat.h>

#include <cmath>
#include <map>
#include <mutex>

namespace text = kovel::text;

namespace impresion {

namespace {

// A twip is a twentieth of a point and an inch has 72 points, hence 1440. An SVG pixel comes to
// 1440 / 90 = 16 twips.
constexpr double kTwipsPorPulgada = 1440.0;
// Qt reads SVG lengths at 90 pixels an inch.
constexpr double kTwipsPorPixelSvg = kTwipsPorPulgada / 90.0;

// Dots per metre to dots per inch: 11811 gives about 300. An image without a resolution counts as
// 96, which also keeps the callers from dividing by zero.
double dpi(int p_dpm)
{
    return p_dpm > 0 ? p_dpm * 0.0254 : 96.0;
}

// Maps a requested font to the family used in its place, ignoring case and outer blanks; an empty
// name gives the monospaced one. Other names pass through trimmed.
QString familia(const std::string& p_strNombre)
{
    const std::string n = text::ucase(text::trim(p_strNombre));
    if (n.empty() || n == "COURIER NEW" || n == "COURIER")
        return QStringLiteral("Liberation Mono");
    if (n == "IMPACT")
        return QStringLiteral("Liberation Sans Narrow");
    return QString::fromStdString(text::trim(p_strNombre));
}

// Takes the plain texts out of an SVG: the remaining document, and the texts.
QByteArray sinTextos(const QByteArray& p_svg, std::vector<TextoSvg>& p_textos)
{
    // Decoded first because the reader's offsets count characters, not bytes; an accented letter
    // would otherwise shift each later cut.
    const QString fuente = QString::fromUtf8(p_svg);
    QXmlStreamReader xml(fuente);
    QString resto;
    qint64 copiado = 0;
    int profundidad = 0;
    while (!xml.atEnd()) {
        const qint64 antes = xml.characterOffset();
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --profundidad;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++profundidad;
        // Depth 2 is a direct child of the root. Texts inside a group stay in the document, since
        // the group's own attributes may affect them.
        if (profundidad != 2 || xml.name() != QStringLiteral("text"))
            continue;
        // dibujarImagen applies only position, size, family and colour, so a text that needs more
        // is left to the SVG renderer.
        const auto a = xml.attributes();
        if (a.hasAttribute(QStringLiteral("transform")) || a.hasAttribute(QStringLiteral("style")) ||
            a.hasAttribute(QStringLiteral("text-anchor")))
            continue;
        TextoSvg t;
        t.posicion = QPointF(a.value(QStringLiteral("x")).toDouble(), a.value(QStringLiteral("y")).toDouble());
        t.dblTamano = a.value(QStringLiteral("font-size")).toDouble();
        t.strFamilia = a.value(QStringLiteral("font-family")).toString();
        t.color = QColor(a.value(QStringLiteral("fill")).toString());
        if (!t.color.isValid())
            t.color = Qt::black;
        // This reads past the element's end tag, so the EndElement branch above does not see it
        // and the depth is lowered here.
        const QString contenido = xml.readElementText(QXmlStreamReader::SkipChildElements);
        --profundidad;
        // Taking texts out is all or nothing: the list is emptied and the original document
        // returned, so no text is lost or drawn twice.
        if (xml.hasError() || t.dblTamano <= 0) {
            p_textos.clear();
            return p_svg;
        }
        t.strTexto = contenido.simplified();
        // The reader has read past the "<" of the element by now.
        const qint64 inicio = fuente.lastIndexOf(QLatin1Char('<'), antes);
        if (inicio < copiado) {
            p_textos.clear();
            return p_svg;
        }
        // Keeps what lies between the previous text and this one. For a text spanning characters
        // 40 to 74, resto receives 0 to 39 and copiado becomes 75.
        resto += fuente.mid(copiado, inicio - copiado);
        copiado = xml.characterOffset();
        p_textos.push_back(std::move(t));
    }
    if (xml.hasError()) {
        p_textos.clear();
        return p_svg;
    }
    resto += fuente.mid(copiado);
    return resto.toUtf8();
}

} // namespace

// 192 pixels without a resolution give 192 * 1440 / 96 = 2880 twips, two inches.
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
    // Held while loading too, so two threads asking for one picture do not both read it.
    std::lock_guard<std::mutex> lock(m);
    // A file of the same name may be another picture by now (temporary
    // folders are reused): the key holds its time and size too.
    struct stat st {};
    // Checked before the cache, so a picture whose file has gone raises the error even if it was
    // loaded earlier.
    if (::stat(p_strRuta.c_str(), &st) != 0)
        throw kovel::RuntimeError(53, "File not found");
    const std::string clave = p_strRuta + '\n' + std::to_string(st.st_mtim.tv_sec) + '.' +
                              std::to_string(st.st_mtim.tv_nsec) + '\n' + std::to_string(st.st_size);
    if (auto it = cache.find(clave); it != cache.end())
        return it->second;
    auto imagen = std::make_shared<ImagenCargada>();
    const QString ruta = QString::fromStdString(p_strRuta);
    if (ruta.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QFile fichero(ruta);
        if (!fichero.open(QIODevice::ReadOnly))
            throw kovel::RuntimeError(481, "Invalid picture");
        const QByteArray resto = sinTextos(fichero.readAll(), imagen->textos);
        auto svg = std::make_shared<QSvgRenderer>(resto);
        if (!svg->isValid())
            throw kovel::RuntimeError(481, "Invalid picture");
        imagen->svg = svg;
        imagen->viewBox = svg->viewBoxF();
        imagen->lngAnchoTwips = svg->defaultSize().width() * kTwipsPorPixelSvg;
        imagen->lngAltoTwips = svg->defaultSize().height() * kTwipsPorPixelSvg;
    } else {
        QImage raster(ruta);
        if (raster.isNull())
            throw kovel::RuntimeError(481, "Invalid picture");
        imagen->lngAnchoTwips = anchoTwips(raster);
        imagen->lngAltoTwips = altoTwips(raster);
        // Moved last, because the sizes above are read from raster.
        imagen->raster = std::move(raster);
    }
    // A long run prints few distinct pictures; a bound keeps odd files from
    // piling up.
    if (cache.size() > 256)
        cache.clear();
    // Reached only after a successful load, so a failed picture is tried again next time. Pictures
    // already handed out survive a clearing through their shared pointers.
    cache.emplace(clave, imagen);
    return imagen;
}

void dibujarImagen(QPainter& p_painter, const ImagenCargada& p_imagen, double p_x, double p_y)
{
    // The sizes are in twips and are used unscaled, so the painter's logical unit must be the
    // twip.
    const QRectF destino(p_x, p_y, p_imagen.lngAnchoTwips, p_imagen.lngAltoTwips);
    if (p_imagen.svg) {
        p_imagen.svg->render(&p_painter, destino);
        if (p_imagen.textos.empty() || p_imagen.viewBox.isEmpty())
            return;
        // From viewBox units to twips: a box 100 wide drawn 1600 wide gives 16, so a text 25 from
        // its left edge lands at 400. The empty viewBox refused above would divide by zero.
        const double sx = destino.width() / p_imagen.viewBox.width();
        const double sy = destino.height() / p_imagen.viewBox.height();
        p_painter.save();
        for (const auto& t : p_imagen.textos) {
            QFont f(t.strFamilia.isEmpty() ? QStringLiteral("Liberation Sans") : t.strFamilia);
            // Qt rejects a pixel size of zero or less, hence the minimum of 1.
            f.setPixelSize(std::max(1, static_cast<int>(std::lround(t.dblTamano * sy))));
            p_painter.setFont(f);
            p_painter.setPen(t.color);
            p_painter.drawText(QPointF(destino.left() + (t.posicion.x() - p_imagen.viewBox.left()) * sx,
                                       destino.top() + (t.posicion.y() - p_imagen.viewBox.top()) * sy),
                               t.strTexto);
        }
        p_painter.restore();
    } else
        p_painter.drawImage(destino, p_imagen.raster);
}

QFont fuenteTwips(const std::string& p_strNombre, double p_dblPuntos, bool p_booNegrita)
{
    QFont f(familia(p_strNombre));
    // Twenty twips a point: 10 points become a pixel size of 200 in the twip units of the page.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(p_dblPuntos * 20))));
    // Impact is replaced by a narrow family, and bold is forced for it whatever the caller asks.
    f.setBold(p_booNegrita || text::ucase(text::trim(p_strNombre)) == "IMPACT");
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

bool booFuenteDisponible(const std::string& p_strNombre)
{
    // Asks for the family that would really be used: for "Courier" that is Liberation Mono.
    return QFontDatabase::hasFamily(familia(p_strNombre));
}

} // namespace impresion

// The watermark pictures (see f_imagenes.h).
#include "printing/gui/f_imagenes.h"

#include <QFont>
#include <QPainter>

#include <map>
#include <mutex>

namespace F_IMAGENES {

namespace {

constexpr int kAncho = 209;
constexpr int kAlto = 137;
// 3780 dots per metre x 0.0254 gives 96.01 dots an inch, the nearest whole number of dots per
// metre to 96 dpi.
constexpr int kPuntosPorMetro96 = 3780;   // 96 dpi

QImage dibujar(const QString& p_linea1, const QString& p_linea2)
{
    QImage img(kAncho, kAlto, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        // The inner block ends the painter before img is converted below.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor(64, 64, 64), 3));
        p.drawRect(4, 4, kAncho - 9, kAlto - 9);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setBold(true);
        f.setPixelSize(21);
        p.setFont(f);
        p.setPen(QColor(64, 64, 64));
        p.drawText(QRect(6, 20, kAncho - 12, 45), Qt::AlignCenter, p_linea1);
        p.drawText(QRect(6, 70, kAncho - 12, 45), Qt::AlignCenter, p_linea2);
    }
    // Sixteen even greys from 0 to 255 (15 x 17), so the white ground stays exactly white; the
    // drawn grey 64 lands on 68 (4 x 17).
    QVector<QRgb> paleta;
    for (int i = 0; i < 16; ++i) {
        const int g = i * 17;
        paleta.push_back(qRgb(g, g, g));
    }
    QImage indexada = img.convertToFormat(QImage::Format_Indexed8, paleta, Qt::ThresholdDither);
    indexada.setDotsPerMeterX(kPuntosPorMetro96);
    indexada.setDotsPerMeterY(kPuntosPorMetro96);
    return indexada;
}

std::mutex& cerrojo()
{
    static std::mutex m;
    return m;
}

std::map<std::string, QImage>& hechas()
{
    static std::map<std::string, QImage> m;
    return m;
}

// The lock is held while drawing too, so two threads asking for the same name draw it once. An
// unknown name returns before emplace and leaves nothing in the map.
QImage buscar(const std::string& p_strNombre)
{
    std::lock_guard<std::mutex> lock(cerrojo());
    auto& m = hechas();
    if (auto it = m.find(p_strNombre); it != m.end())
        return it->second;
    QImage img;
    if (p_strNombre == "picBorrador")
        img = dibujar(QStringLiteral("EJEMPLAR"), QStringLiteral("NO VÁLIDO"));
    else if (p_strNombre == "picDesarrollo")
        img = dibujar(QStringLiteral("VERSIÓN EN"), QStringLiteral("DESARROLLO"));
    else
        return QImage();
    m.emplace(p_strNombre, img);
    return img;
}

} // namespace

QImage picEjemplarNoValido()
{
    return buscar("picBorrador");
}

QImage picEjemplarNoValidoDesarrollo()
{
    return buscar("picDesarrollo");
}

QImage imagen(const std::string& p_strNombre)
{
    return buscar(p_strNombre);
}

void Cerrar()
{
    // QImage shares its pixels by reference count, so copies already handed out stay valid after
    // this; the next request draws the picture again.
    std::lock_guard<std::mutex> lock(cerrojo());
    hechas().clear();
}

} // namespace F_IMAGENES

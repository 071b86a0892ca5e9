// The printer output on Qt PrintSupport (see impresora_qt.h).
#include "printing/gui/impresora_qt.h"

#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/gui/printer_list.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/working_folder.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "printing/fun_imagen.h"
#include "printing/gui/dibujo_impresion.h"
#include "printing/gui/f_imagenes.h"
#include "printing/procesador_impresion.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>

#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <sys/statvfs.h>
#include <unistd.h>
#include <map>
#include <utility>

namespace text = kovel::text;
using kovel::ErrorTrap;

namespace impresion {

namespace {

QPageLayout::Orientation orientacionQt(std::int32_t p_lngCodigo)
{
    return p_lngCodigo == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The watermark with its white (and near-white) made transparent.
QImage sinBlanco(const QImage& p_imagen)
{
    QImage r = p_imagen.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < r.height(); ++y) {
        auto* fila = reinterpret_cast<QRgb*>(r.scanLine(y));
        for (int x = 0; x < r.width(); ++x)
            if (qGray(fila[x]) >= 240)
                fila[x] = qRgba(0, 0, 0, 0);
    }
    r.setDotsPerMeterX(p_imagen.dotsPerMeterX());
    r.setDotsPerMeterY(p_imagen.dotsPerMeterY());
    return r;
}

// A font of values with its measures, made once per name and size: a value
// page sets its font a hundred times.
struct FuenteMedida {
    QFont fuente;
    double alto = 0;
    double ascenso = 0;
};

const FuenteMedida& fuenteMedida(const std::string& p_strNombre, double p_dblPuntos)
{
    static std::map<std::pair<std::string, double>, FuenteMedida> hechas;
    const auto clave = std::make_pair(p_strNombre, p_dblPuntos);
    if (auto it = hechas.find(clave); it != hechas.end())
        return it->second;
    FuenteMedida f;
    f.fuente = fuenteTwips(booFuenteDisponible(p_strNombre) ? p_strNombre : std::string("COURIER"), p_dblPuntos);
    const QFontMetricsF medidas(f.fuente);
    f.alto = medidas.height();
    f.ascenso = medidas.ascent();
    return hechas.emplace(clave, f).first->second;
}

// A PDF file is whole when it ends with its end-of-file mark (a write cut
// short by a full disk leaves it without).
bool booPdfCompleto(const std::string& p_strRuta)
{
    const int fd = ::open(p_strRuta.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char cola[64] = {};
    const off_t fin = ::lseek(fd, 0, SEEK_END);
    ssize_t leidos = -1;
    if (fin > 0) {
        const off_t desde = fin > static_cast<off_t>(sizeof cola) ? fin - static_cast<off_t>(sizeof cola) : 0;
        leidos = ::pread(fd, cola, sizeof cola, desde);
    }
    ::close(fd);
    return leidos > 0 && std::string_view(cola, static_cast<std::size_t>(leidos)).find("%%EOF") != std::string_view::npos;
}

// True when the file system that holds the file has next to no room left:
// less than one of the writer's buffers (a write cut short by a full disk
// leaves at most that).
bool booSinSitio(const std::string& p_strRuta)
{
    // A file that could not even be made is asked about by its folder.
    struct statvfs st {};
    if (::statvfs(p_strRuta.c_str(), &st) != 0 &&
        ::statvfs(std::filesystem::path(p_strRuta).parent_path().c_str(), &st) != 0)
        return false;
    constexpr unsigned long long kBufferEscritor = 64 * 1024;
    return static_cast<unsigned long long>(st.f_bavail) * st.f_frsize < kBufferEscritor;
}

// Qt does not say why a write of its device failed: for a PDF on a file
// system left without room that is the reason, and for one whose path is
// longer than the system takes (a folder too deep) its writer could never
// open it; anything else is told as the device's failure, with no reason.
int motivoEscritura(const std::string& p_strPdf)
{
    if (p_strPdf.empty()) return 0;
    if (kovel::files::longerThanTheSystemAllows(p_strPdf)) return ENAMETOOLONG;
    return booSinSitio(p_strPdf) ? ENOSPC : 0;
}

std::weak_ptr<SalidaImpresoraQt>& instalada()
{
    static std::weak_ptr<SalidaImpresoraQt> s;
    return s;
}

} // namespace

void finalizarImpresoraAlSalir()
{
    if (auto s = instalada().lock())
        s->Impresora_FinDocumento();
}

SalidaImpresoraQt::SalidaImpresoraQt() = default;

SalidaImpresoraQt::~SalidaImpresoraQt()
{
    if (m_painter.isActive())
        m_painter.end();
}

const std::string& SalidaImpresoraQt::strImpresoraActual()
{
    if (m_strActual.empty())
        m_strActual = m_sistema.defaultName();
    return m_strActual;
}

bool SalidaImpresoraQt::booSeleccionarImpresora(const std::string& p_strImpresora)
{
    ErrorTrap trap;
    trap.step("Error Impresora", [&] {
        const std::string buscado = text::ucase(text::trim(p_strImpresora));
        // "PDF" is always there: choosing it asks the print system nothing.
        if (kovel::printers::isPdf(buscado)) {
            m_strActual = kovel::printers::kPdf;
            return;
        }
        if (buscado.empty() || text::ucase(text::trim(strImpresoraActual())) == buscado)
            return;
        for (const auto& n : m_sistema.names())
            if (text::ucase(text::trim(n)) == buscado) {
                m_strActual = n;
                return;
            }
        // A name no printer has keeps the current printer, without a word.
    });
    return trap.ok();
}

bool SalidaImpresoraQt::booInicializarImpresora(const std::string& p_strImpresora, std::int32_t p_lngOrientacion)
{
    if (!booSeleccionarImpresora(p_strImpresora))
        return false;
    EstablecerOrientacion(p_lngOrientacion);
    return true;
}

void SalidaImpresoraQt::EstablecerOrientacion(std::int32_t p_lngOrientacion)
{
    if (p_lngOrientacion != 1 && p_lngOrientacion != 2)
        return;
    m_lngOrientacion = p_lngOrientacion;
    // An open document takes it at its next sheet (asegurarPagina).
}

bool SalidaImpresoraQt::booDocumentoFallido()
{
    if (m_booFalloTerminado) {
        m_fallo.reset();
        m_booFalloTerminado = false;
    }
    return m_fallo.has_value();
}

void SalidaImpresoraQt::fallar(const std::string& p_strDestino, int p_lngErrno)
{
    m_fallo = FalloDocumento{p_strDestino, p_lngErrno};
    throw kovel::RuntimeError(482, kovel::printers::errorText(p_strDestino, p_lngErrno));
}

void SalidaImpresoraQt::asegurarPagina()
{
    if (!m_painter.isActive()) {
        kovel::printers::Job trabajo = m_sistema.start(strImpresoraActual(), m_strNombreDocumento);
        m_strPdf = trabajo.pdfPath;
        m_strPdfPedido = trabajo.pdfPath.empty() ? std::string() : trabajo.target;
        m_booSaltoPendiente = false;
        if (!trabajo.device)
            fallar(trabajo.target, trabajo.error);
        m_dispositivo = std::move(trabajo.device);
        m_lngResolucion = trabajo.resolution;
        m_dispositivo->setPageOrientation(orientacionQt(m_lngOrientacion));
        if (!m_painter.begin(m_dispositivo.get())) {
            m_dispositivo.reset();
            fallar(trabajo.target, motivoEscritura(m_strPdf));
        }
    } else if (m_booSaltoPendiente) {
        m_dispositivo->setPageOrientation(orientacionQt(m_lngOrientacion));
        if (!m_dispositivo->newPage())
            fallar(m_strPdf.empty() ? m_strActual : m_strPdfPedido, motivoEscritura(m_strPdf));
        m_booSaltoPendiente = false;
    } else {
        return;
    }
    const double escala = m_lngResolucion / 1440.0;
    m_painter.resetTransform();
    m_painter.scale(escala, escala);
    m_painter.setBackgroundMode(Qt::TransparentMode);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void SalidaImpresoraQt::Impresora_ImprimirPreimpreso(const std::string& p_strRuta)
{
    if (booDocumentoFallido())
        return;
    const auto ruta = B_FUN_IMAGEN::strFicheroImagen(p_strRuta);
    if (!ruta) {
        kovel::showInformation("", "Imprimir Preimpreso: No se encuentra: '" + p_strRuta + "'.");
        return;
    }
    ErrorTrap trap;
    trap.step("Impresora_ImprimirPreimpreso", [&] {
        const auto imagen = imagenCargada(*ruta);
        asegurarPagina();
        dibujarImagen(m_painter, *imagen, 0, 0);
    });
}

void SalidaImpresoraQt::Impresora_ImprimirImagen(const std::string& p_strRuta, std::int32_t p_lngX,
                                                 std::int32_t p_lngY)
{
    if (booDocumentoFallido())
        return;
    const auto ruta = B_FUN_IMAGEN::strFicheroImagen(p_strRuta);
    if (!ruta && kovel::paths::inWorkingFolder(kovel::paths::nativePath(p_strRuta))) {
        // An image of this run's, made in its working folder: where the
        // held folder has it and its name did not find it, the name did not
        // lead to the folder then, even if it does again by now.
        const int fd = kovel::paths::openInWorkingFolder(kovel::paths::nativePath(p_strRuta), O_RDONLY);
        if (fd >= 0) {
            ::close(fd);
            kovel::paths::workingFolderSeenLost();
        }
    }
    if (!ruta && kovel::paths::workingFolderLost()) {
        // The image was made in the working folder, which no longer holds:
        // the document cannot be whole, and fails with the folder's box.
        ErrorTrap().step("Impresora_ImprimirImagen", [&] { fallar(p_strRuta, ENOENT); });
        return;
    }
    if (!ruta) {
        kovel::showInformation("", "Imprimir Imagen: '" + p_strRuta + "'.");
        return;
    }
    ErrorTrap trap;
    trap.step("Impresora_ImprimirImagen", [&] {
        const auto imagen = imagenCargada(*ruta);
        asegurarPagina();
        dibujarImagen(m_painter, *imagen, p_lngX, p_lngY);
    });
}

void SalidaImpresoraQt::Impresora_ImprimirPictureConTransparencia(const Imagen& p_pic, std::int32_t p_lngX,
                                                                  std::int32_t p_lngY)
{
    if (booDocumentoFallido())
        return;
    ErrorTrap trap;
    trap.step("Impresora_ImprimirPictureConTransparencia", [&] {
        static std::map<std::string, QImage> transparentes;
        auto it = transparentes.find(p_pic.strNombre);
        if (it == transparentes.end()) {
            const QImage original = F_IMAGENES::imagen(p_pic.strNombre);
            if (original.isNull())
                throw kovel::RuntimeError(481, "Invalid picture");
            it = transparentes.emplace(p_pic.strNombre, sinBlanco(original)).first;
        }
        asegurarPagina();
        m_painter.drawImage(QRectF(p_lngX, p_lngY, anchoTwips(it->second), altoTwips(it->second)), it->second);
    });
}

double SalidaImpresoraQt::dblFondoCelda(ClsProcesadorImpresion& p_objPi)
{
    const double alto = fuenteMedida(p_objPi.strTipoLetra(), p_objPi.dblTamañoLetra()).alto;
    return 10 + (161 - std::nearbyint(alto)) + alto;
}

void SalidaImpresoraQt::Impresora_ImprimirValor(ClsProcesadorImpresion& p_objPi, std::int32_t p_lngX,
                                                std::int32_t p_lngY, const std::string& p_strTipo,
                                                const std::string& p_strValor)
{
    if (booDocumentoFallido())
        return;
    const char* titulo = "Impresora_ImprimirValor";
    ErrorTrap trap;
    const std::string tipo = text::ucase(text::trim(p_strTipo));
    const FuenteMedida* fuente = nullptr;
    QColor color = Qt::black;
    double y = p_lngY;
    trap.step(titulo, [&] {
        // A font the machine lacks prints in Courier at the same size.
        fuente = &fuenteMedida(p_objPi.strTipoLetra(), p_objPi.dblTamañoLetra());
        // The height of "[" is the height of a line of the font.
        y = p_lngY + 10 + (161 - std::nearbyint(fuente->alto));
    });
    if (tipo == "MBO")
        trap.step(titulo, [&] {
            color = QColor(128, 128, 128);
            fuente = &fuenteMedida("IMPACT", 14);
        });
    trap.step(titulo, [&] {
        if (tipo == "BMP") {
            const std::string ruta = text::trim(p_strValor);
            if (!ruta.empty())
                Impresora_ImprimirImagen(ruta, p_lngX, static_cast<std::int32_t>(std::nearbyint(y)));
            return;
        }
        if (!fuente)
            throw kovel::RuntimeError(482, "Printer error");
        std::string valor = p_strValor;
        for (char& c : valor)
            if (c == '#')
                c = '\'';
        asegurarPagina();
        m_painter.setFont(fuente->fuente);
        m_painter.setPen(color);
        m_painter.drawText(QPointF(p_lngX, y + fuente->ascenso), QString::fromStdString(valor));
    });
}

void SalidaImpresoraQt::Impresora_NuevaPagina()
{
    // The sheet is only taken when something is drawn on it.
    if (m_painter.isActive())
        m_booSaltoPendiente = true;
}

void SalidaImpresoraQt::Impresora_FinDocumento()
{
    ErrorTrap trap;
    trap.step("Impresora_FinDocumento", [&] {
        m_booSaltoPendiente = false;
        const std::string pdf = std::exchange(m_strPdf, std::string());
        const bool abierto = m_painter.isActive();
        bool terminado = true;
        if (abierto) {
            terminado = m_painter.end();
            m_dispositivo.reset();
        }
        if (m_fallo || !terminado || (abierto && !pdf.empty() && !booPdfCompleto(pdf))) {
            // Qt does not say why its writes failed: a file system left
            // without room is told as such (before the cut file gives its
            // room back), anything else as the device's failure.
            const int motivo = motivoEscritura(pdf) != 0 ? ENOSPC : terminado ? EIO : 0;
            // Nothing of a failed document is left to be taken for a good one.
            if (!pdf.empty())
                kovel::printers::discardPdf(pdf);
            if (m_fallo) {
                m_booFalloTerminado = true;
                return;
            }
            m_booFalloTerminado = true;
            fallar(pdf.empty() ? m_strActual : pdf, motivo);
        }
        if (!pdf.empty()) {
            // Whole on the disk, then named: a PDF is never cut under its name.
            int motivo = 0;
            const std::string hecho = kovel::printers::finishPdf(pdf, &motivo);
            if (hecho.empty()) {
                m_booFalloTerminado = true;
                fallar(kovel::printers::pdfFolder(), motivo);
            }
            m_colPdf.push_back(hecho);
        }
    });
}

std::shared_ptr<SalidaImpresoraQt> instalarImpresoraQt()
{
    auto salida = std::make_shared<SalidaImpresoraQt>();
    installSalidaImpresora(salida);
    instalada() = salida;
    static bool registrada = false;
    if (!registrada && QCoreApplication::instance()) {
        qAddPostRoutine(&finalizarImpresoraAlSalir);
        registrada = true;
    }
    return salida;
}

} // namespace impresion

// Support of the printer tests (see apoyo_pdf.h).
#include "build_paths.h"
#include "apoyo_pdf.h"

#include "printing/procesador_doc.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <filesystem>

namespace impresion_pdf {

// Puts the process's printing on the real page-record file and Qt printer for one test, and reads
// the resulting PDFs back through the poppler tools. The setup keeps the services, page factory
// and output it replaces, and the teardown puts them back. The text, page count, orientation and
// picture helpers all run their tool through one function that returns its standard output.
void ImpresionPdf::SetUp()
{
    Impresion::SetUp();
    m_servicios = impresion::serviciosFicheroImpresion();
    m_fabrica = impresion::installFabricaGeneradorPaginas({});
    m_salidaAnterior = impresion::installSalidaImpresora(nullptr);
    impresion::instalarImpresionFichero();
    salida = impresion::instalarImpresoraQt();
    copiarFondos(carpeta / "WMF");
}

void ImpresionPdf::TearDown()
{
    // The open document is ended first, while the test's folders still stand, so its PDF is
    // complete before the earlier output returns.
    salida->Impresora_FinDocumento();
    impresion::installSalidaImpresora(m_salidaAnterior);
    impresion::installServiciosFicheroImpresion(m_servicios);
    impresion::installFabricaGeneradorPaginas(m_fabrica);
    Impresion::TearDown();
}

std::string carpetaFondos()
{
    return std::string(KOVEL_SOURCE_DIR) + "/src/printing/tests/fondos";
}

void copiarFondos(const std::string& p_strCarpeta)
{
    std::filesystem::create_directories(p_strCarpeta);
    // Overwriting lets a test copy the backgrounds into the same folder twice; copy_file would
    // otherwise throw on the first name already there.
    for (const auto& e : std::filesystem::directory_iterator(carpetaFondos()))
        std::filesystem::copy_file(e.path(), std::filesystem::path(p_strCarpeta) / e.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
}

std::string ejecutar(const std::string& p_strPrograma, const std::vector<std::string>& p_colArgumentos)
{
    QStringList args;
    for (const auto& a : p_colArgumentos)
        args << QString::fromStdString(a);
    QProcess p;
    p.start(QString::fromStdString(p_strPrograma), args);
    // A program that cannot start, or still runs after 60 seconds, gives an empty string, which
    // paginasPdf turns into -1 and orientacionPagina into "?".
    if (!p.waitForFinished(60000))
        return std::string();
    return p.readAllStandardOutput().toStdString();
}

std::string textoPdf(const std::string& p_strPdf)
{
    return ejecutar("pdftotext", {"-raw", p_strPdf, "-"});
}

int paginasPdf(const std::string& p_strPdf)
{
    const QString info = QString::fromStdString(ejecutar("pdfinfo", {p_strPdf}));
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

std::string orientacionPagina(const std::string& p_strPdf, int p_intPagina)
{
    const std::string n = std::to_string(p_intPagina);
    // Only with a page range does pdfinfo print a numbered size line, which the pattern needs:
    // "Page 2 size: 841.89 x 595.28" is landscape. Equal sides count as portrait.
    const QString info = QString::fromStdString(ejecutar("pdfinfo", {"-f", n, "-l", n, p_strPdf}));
    const auto m =
        QRegularExpression(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
    if (!m.hasMatch())
        return "?";
    return m.captured(1).toDouble() > m.captured(2).toDouble() ? "landscape" : "portrait";
}

std::string carpetaRevision()
{
    QString carpeta = qEnvironmentVariable("KOVEL_TEST_ARTIFACTS");
    if (carpeta.isEmpty())
        carpeta = QStringLiteral(KOVEL_SOURCE_DIR "/build/test-artifacts");
    QDir().mkpath(carpeta);
    return carpeta.toStdString();
}

std::vector<std::string> guardarPng(const std::string& p_strPdf, const std::string& p_strNombre, int p_intPrimera,
                                    int p_intUltima)
{
    const std::string base = carpetaRevision() + "/" + p_strNombre;
    QDir revision(QString::fromStdString(carpetaRevision()));
    // Pictures of an earlier run go first, since the result is read from the folder and would
    // otherwise include them.
    for (const QString& viejo : revision.entryList({QString::fromStdString(p_strNombre) + "-*.png"}, QDir::Files))
        revision.remove(viejo);
    ejecutar("pdftoppm", {"-png", "-r", "60", "-f", std::to_string(p_intPrimera), "-l", std::to_string(p_intUltima),
                          p_strPdf, base});
    std::vector<std::string> r;
    // pdftoppm pads page numbers to one width, so name order is page order.
    for (const QFileInfo& f : QDir(QString::fromStdString(carpetaRevision()))
                                  .entryInfoList({QString::fromStdString(p_strNombre) + "-*.png"}, QDir::Files,
                                                 QDir::Name))
        r.push_back(f.absoluteFilePath().toStdString());
    return r;
}

std::vector<std::string> trabajosPdf(const std::string& p_strCarpeta)
{
    std::vector<std::pair<std::pair<std::string, int>, std::string>> r;
    // A folder not created yet means no jobs, where directory_iterator would throw.
    if (!std::filesystem::exists(p_strCarpeta))
        return {};
    for (const auto& e : std::filesystem::directory_iterator(p_strCarpeta)) {
        const std::string nombre = e.path().stem().string();   // kovel-<stamp>-<n>
        const auto guion = nombre.rfind('-');
        // The job number is compared as a number: with one stamp, job 2 sorts before job 10, which
        // plain name order would reverse.
        r.push_back({{nombre.substr(0, guion), std::stoi(nombre.substr(guion + 1))}, e.path().string()});
    }
    std::sort(r.begin(), r.end());
    std::vector<std::string> rutas;
    for (const auto& p : r)
        rutas.push_back(p.second);
    return rutas;
}

} // namespace impresion_pdf

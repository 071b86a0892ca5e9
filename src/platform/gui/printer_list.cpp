// The printers a program can print on (see printer_list.h).
#include "platform/gui/printer_list.h"

#include "platform/paths.h"
#include "platform/text.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace kovel::printers {

namespace {

bool sameName(const std::string& a, const std::string& b)
{
    return text::equalsNoCase(text::trim(a), text::trim(b));
}

} // namespace

std::vector<std::string> names()
{
    std::vector<std::string> r;
    for (const QString& n : QPrinterInfo::availablePrinterNames())
        r.push_back(n.toStdString());
    r.emplace_back(kPdf);
    return r;
}

std::string defaultName()
{
    const QString d = QPrinterInfo::defaultPrinterName();
    if (!d.isEmpty())
        return d.toStdString();
    const QStringList all = QPrinterInfo::availablePrinterNames();
    return all.isEmpty() ? std::string(kPdf) : all.front().toStdString();
}

bool isPdf(const std::string& name)
{
    return sameName(name, kPdf);
}

std::string pdfFolder()
{
    const char* env = std::getenv("KOVEL_PDF_DIR");
    const std::string folder = env && *env ? std::string(env) : paths::dataFolder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder;
}

std::string newPdfPath()
{
    const std::string folder = pdfFolder();
    const std::time_t now = std::time(nullptr);
    std::tm t {};
    ::localtime_r(&now, &t);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &t);
    for (int n = 1; n < 10000; ++n) {
        const std::string path = folder + "/kovel-" + stamp + "-" + std::to_string(n) + ".pdf";
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        if (errno != EEXIST)
            return std::string();
    }
    return std::string();
}

std::unique_ptr<QPrinter> make(const std::string& name, std::string* pdfPath)
{
    if (isPdf(name)) {
        const std::string path = newPdfPath();
        if (path.empty())
            return nullptr;
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(QString::fromStdString(path));
        p->setPageSize(QPageSize(QPageSize::A4));
        // A PDF sheet has no unprintable margin: positions count from its corner.
        p->setFullPage(true);
        if (pdfPath)
            *pdfPath = path;
        return p;
    }
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        if (sameName(info.printerName().toStdString(), name))
            return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    return nullptr;
}

} // namespace kovel::printers

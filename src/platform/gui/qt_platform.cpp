// The Qt handlers of the platform layer, installed together.
#include "platform/gui/qt_platform.h"

#include "platform/gui/qt_message_box.h"
#include "platform/process.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImageReader>
#include <QThread>
#include <QUrl>

#include <memory>
#include <optional>

namespace kovel {

namespace {

// How long a web page's opener is watched for a failure (no browser, no
// program for the address): it fails within moments, while the browser it
// starts may keep it running for the browser's life.
constexpr int kEsperaAbrirPaginaMs = 2000;

// A web page goes to xdg-open, watched for that moment while the windows
// keep painting, so that a page no program could open is told, not lost
// (the desktop services start xdg-open detached and answer that it
// started). Without xdg-open: nothing says, the desktop services answer.
std::optional<bool> openWebPage(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return std::nullopt;
    const std::optional<pid_t> pid = process::start({"xdg-open", url.toString().toStdString()});
    if (!pid)
        return std::nullopt;
    QElapsedTimer reloj;
    reloj.start();
    while (process::isRunning(*pid) && reloj.elapsed() < kEsperaAbrirPaginaMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        QThread::msleep(20);
    }
    if (process::isRunning(*pid))
        return true;
    return process::waitFor(*pid).value_or(-1) == 0;
}

// A web address has a scheme of two or more letters ("https:", "mailto:");
// anything else, a drive-letter path included, is a file.
bool openWithDesktop(const std::string& target)
{
    const QString text = QString::fromStdString(target);
    QUrl url(text);
    if (!url.isValid() || url.scheme().size() < 2)
        url = QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
    else if (const std::optional<bool> abierta = openWebPage(url))
        return *abierta;
    return QDesktopServices::openUrl(url);
}

} // namespace

void installQtPlatform()
{
    installMessageBoxHandler(std::make_shared<QtMessageBoxHandler>());
    process::installShellOpenHandler(openWithDesktop);
}

std::future<void> readFontsAndImageFormatsAhead()
{
    return std::async(std::launch::async, [] {
        QFontDatabase::families();
        QBuffer vacio;
        QImageReader(&vacio, "png").canRead();
    });
}

} // namespace kovel

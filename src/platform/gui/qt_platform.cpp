// The Qt handlers of the platform layer, installed together.
#include "platform/gui/qt_platform.h"

#include "platform/gui/qt_message_box.h"
#include "platform/process.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImageReader>
#include <QUrl>

#include <memory>

namespace kovel {

namespace {

// A web address has a scheme of two or more letters ("https:", "mailto:");
// anything else, a drive-letter path included, is a file.
bool openWithDesktop(const std::string& target)
{
    const QString text = QString::fromStdString(target);
    QUrl url(text);
    if (!url.isValid() || url.scheme().size() < 2)
        url = QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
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

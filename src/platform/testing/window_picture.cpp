// Window pictures of the window tests, saved as PNG files.
#include "platform/testing/window_picture.h"
#include "platform/gui/qt_message_box.h"
#include "platform/testing/captions_fit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <QtGlobal>

namespace kovel::testing {

bool saveWindowPicture(QWidget* widget, const std::string& name, std::string* savedPath)
{
    if (!widget || name.empty()) return false;
    QString folder = qEnvironmentVariable("KOVEL_TEST_ARTIFACTS");
    if (folder.isEmpty()) folder = QStringLiteral(KOVEL_TEST_ARTIFACTS_FALLBACK);
    if (!QDir().mkpath(folder)) return false;

    QString file = QString::fromStdString(name);
    for (QChar& c : file) {
        bool plain = (c.unicode() < 128 && c.isLetterOrNumber()) || c == u'-' || c == u'_' || c == u'.';
        if (!plain) c = u'_';
    }
    if (!file.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) file += QStringLiteral(".png");
    const QString path = QDir(folder).filePath(file);

    const QPixmap picture = widget->grab();
    if (picture.isNull() || !picture.save(path, "PNG")) return false;
    if (savedPath) *savedPath = path.toStdString();

    // Beside a picture whose captions do not fit, the list of them, so that a
    // review of the pictures finds every cut caption without measuring.
    const QString cutList = path.left(path.size() - 4) + QStringLiteral(".cut.txt");
    QFile::remove(cutList);
    if (widget->isVisible()) {
        const std::vector<std::string> cut = captionsCut(widget);
        if (!cut.empty()) {
            QFile out(cutList);
            if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                for (const std::string& line : cut) out.write((line + "\n").c_str());
        }
    }
    return true;
}

bool saveMessageBoxPicture(const MessageRequest& box, const std::string& language, const std::string& name,
                           std::string* savedPath)
{
    setMessageLanguage(language);
    QTimer clock;
    int tries = 0;
    bool saved = false;
    QObject::connect(&clock, &QTimer::timeout, [&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!shown) {
            // A box that never comes up fails, it is not waited for for ever.
            if (++tries > 500) clock.stop();
            return;
        }
        clock.stop();
        saved = saveWindowPicture(shown, name, savedPath);
        if (QAbstractButton* b = shown->defaultButton()) b->click();
        else shown->reject();
    });
    clock.start(10);
    QtMessageBoxHandler().show(box);
    setMessageLanguage("C");
    return saved;
}

} // namespace kovel::testing

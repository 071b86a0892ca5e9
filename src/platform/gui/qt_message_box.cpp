// The Qt message box behind showMessage() in the window programs.
#include "platform/gui/qt_message_box.h"

#include "platform/box_in_both_languages.h"
#include "platform/end_request.h"
#include "platform/run_time_texts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

namespace kovel {

namespace {

using ButtonSet = std::vector<std::pair<QMessageBox::StandardButton, MsgAnswer>>;

// The buttons of each set, left to right, the order MsgDefault counts in.
ButtonSet buttonsOf(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OK: return {{QMessageBox::Ok, MsgAnswer::OK}};
    case MsgButtons::OKCancel: return {{QMessageBox::Ok, MsgAnswer::OK}, {QMessageBox::Cancel, MsgAnswer::Cancel}};
    case MsgButtons::AbortRetryIgnore:
        return {{QMessageBox::Abort, MsgAnswer::Abort},
                {QMessageBox::Retry, MsgAnswer::Retry},
                {QMessageBox::Ignore, MsgAnswer::Ignore}};
    case MsgButtons::YesNoCancel:
        return {{QMessageBox::Yes, MsgAnswer::Yes},
                {QMessageBox::No, MsgAnswer::No},
                {QMessageBox::Cancel, MsgAnswer::Cancel}};
    case MsgButtons::YesNo: return {{QMessageBox::Yes, MsgAnswer::Yes}, {QMessageBox::No, MsgAnswer::No}};
    case MsgButtons::RetryCancel:
        return {{QMessageBox::Retry, MsgAnswer::Retry}, {QMessageBox::Cancel, MsgAnswer::Cancel}};
    }
    return {{QMessageBox::Ok, MsgAnswer::OK}};
}

// The buttons speak the program's language, as the rest of the box does.
QString labelOf(MsgAnswer answer, bool basque)
{
    switch (answer) {
    case MsgAnswer::OK: return basque ? QStringLiteral("Ados") : QStringLiteral("Aceptar");
    case MsgAnswer::Cancel: return basque ? QStringLiteral("Utzi") : QStringLiteral("Cancelar");
    case MsgAnswer::Abort: return basque ? QStringLiteral("Eten") : QStringLiteral("Anular");
    case MsgAnswer::Retry: return basque ? QStringLiteral("Berriro saiatu") : QStringLiteral("Reintentar");
    case MsgAnswer::Ignore: return basque ? QStringLiteral("Ez ikusi") : QStringLiteral("Omitir");
    case MsgAnswer::Yes: return basque ? QStringLiteral("Bai") : QStringLiteral("Sí");
    case MsgAnswer::No: return basque ? QStringLiteral("Ez") : QStringLiteral("No");
    }
    return {};
}

QMessageBox::Icon iconOf(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// A word longer than a box's line (a long path) gets places where the box
// may break it: after each "/" or "\\", and after every forty letters that
// have none, so that the box wraps it instead of growing past the screen. A
// word so long that even wrapped it would push the box's button off the
// screen is shown cut in its middle ("…"), its beginning and its end kept.
// Words of a usual length are left as they are.
QString breakableLongWords(const QString& text)
{
    constexpr int kLongWord = 100, kPiece = 40, kLongestShown = 480, kHead = 160, kTail = 300;
    const QChar breakHere(0x200B);
    auto isSlash = [](QChar c) { return c == u'/' || c == u'\\'; };
    QString out;
    out.reserve(text.size() + text.size() / kPiece);
    int start = 0;
    while (start < text.size()) {
        int end = start;
        while (end < text.size() && !text[end].isSpace()) ++end;
        QString word = text.mid(start, end - start);
        if (word.size() > kLongestShown) word = word.left(kHead) + QChar(0x2026) + word.right(kTail);
        if (word.size() <= kLongWord) {
            out += word;
        } else {
            int run = 0;
            for (int i = 0; i < word.size(); ++i) {
                out += word[i];
                ++run;
                const bool beforeSlash = i + 1 < word.size() && isSlash(word[i + 1]);
                if (isSlash(word[i]) || (run >= kPiece && !beforeSlash)) {
                    out += breakHere;
                    run = 0;
                }
            }
        }
        while (end < text.size() && text[end].isSpace()) out += text[end++];
        start = end;
    }
    return out;
}

// True while a window of the program that stays above all others (a
// progress window) is on screen.
bool ventanaEncimaVisible()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            return true;
    return false;
}

} // namespace

MsgAnswer QtMessageBoxHandler::show(const MessageRequest& request)
{
    const std::string& title = request.title.empty() ? defaultMessageTitle() : request.title;
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QString::fromStdString(title));
    box.setTextFormat(Qt::PlainText);
    // The platform's run-time descriptions reach the user in the user's language.
    box.setText(
        breakableLongWords(QString::fromStdString(runTimeTextForUser(request.text, messageLanguageIsBasque()))));
    box.setIcon(iconOf(request.icon));
    // A box asked for while such a window is up joins it above the others,
    // shown after it and so over it: the box is never covered.
    if (ventanaEncimaVisible())
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);

    const ButtonSet set = buttonsOf(request.buttons);
    const bool basque = messageLanguageIsBasque();
    for (const auto& b : set)
        box.addButton(b.first)->setText(boxInBothLanguages()
                                            ? labelOf(b.second, false) + QStringLiteral(" / ") + labelOf(b.second, true)
                                            : labelOf(b.second, basque));
    const MsgAnswer wanted = defaultAnswer(request.buttons, request.defaultButton);
    for (const auto& b : set)
        if (b.second == wanted) box.setDefaultButton(b.first);

    box.exec();

    // A request to end the program leaves the box's loop: whatever its
    // default, the box is answered so that the step that asked goes no
    // further.
    if (ending::endRequested() != 0) return safeAnswer(request);
    if (QAbstractButton* clicked = box.clickedButton()) {
        const QMessageBox::StandardButton which = box.standardButton(clicked);
        for (const auto& b : set)
            if (b.first == which) return b.second;
    }
    for (const auto& b : set)
        if (b.second == MsgAnswer::Cancel) return MsgAnswer::Cancel;
    return wanted;
}

} // namespace kovel

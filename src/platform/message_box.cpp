// Message boxes: the one installed handler that every box goes through, the
// default title, the answer a box gives when its default button is taken,
// and the count of the boxes that told (told_boxes.h). With no handler
// installed (command-line tools, early start-up) a box is written to
// standard error and answered with its default button, so nothing ever
// waits for a user who cannot see it. Once the program has been asked to
// end, every box is written there too and given the answer that changes
// nothing.
#include "platform/message_box.h"

#include "platform/box_in_both_languages.h"
#include "platform/end_request.h"
#include "platform/paths.h"
#include "platform/told_boxes.h"

#include <atomic>
#include <utility>
#include <iostream>
#include <mutex>
#include <vector>

namespace kovel {

namespace {

// The handler and the title are shared by the whole program; the mutex only
// guards swapping them, the handler itself runs outside the lock so that a
// box may show another box.
std::mutex& stateMutex()
{
    static std::mutex m;
    return m;
}

std::shared_ptr<MessageBoxHandler>& currentHandler()
{
    static std::shared_ptr<MessageBoxHandler> handler;
    return handler;
}

std::string& currentTitle()
{
    static std::string title;
    return title;
}

// The newest UnshownBoxes of this thread, if any.
thread_local UnshownBoxes* t_unshown = nullptr;

} // namespace

UnshownBoxes::UnshownBoxes() : m_outer(t_unshown) { t_unshown = this; }
UnshownBoxes::~UnshownBoxes() { t_unshown = m_outer; }

namespace {
// The boxes shown on this thread so far that tell rather than ask.
thread_local long long t_told = 0;

bool asks(MsgButtons buttons)
{
    return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel || buttons == MsgButtons::OKCancel;
}
} // namespace

long long toldBoxesOnThisThread() { return t_told; }

std::shared_ptr<MessageBoxHandler> installMessageBoxHandler(std::shared_ptr<MessageBoxHandler> handler)
{
    std::lock_guard lock(stateMutex());
    std::swap(currentHandler(), handler);
    return handler;
}

void setDefaultMessageTitle(std::string title)
{
    std::lock_guard lock(stateMutex());
    currentTitle() = std::move(title);
}

const std::string& defaultMessageTitle()
{
    return currentTitle();
}

namespace {
std::atomic<bool>& basqueButtons()
{
    static std::atomic<bool> basque{false};
    return basque;
}
} // namespace

void setMessageLanguage(const std::string& code) { basqueButtons() = code == "E"; }
bool messageLanguageIsBasque() { return basqueButtons(); }

namespace {
thread_local bool t_bothLanguages = false;
} // namespace

MsgAnswer showMessageInBothLanguages(const MessageRequest& request)
{
    struct Shown {
        bool before = std::exchange(t_bothLanguages, true);
        ~Shown() { t_bothLanguages = before; }
    } shown;
    return showMessage(request);
}

bool boxInBothLanguages() { return t_bothLanguages; }

namespace {
void writeToStandardError(const MessageRequest& request)
{
    const std::string& title = request.title.empty() ? defaultMessageTitle() : request.title;
    std::cerr << title << ": " << request.text << std::endl;
}
} // namespace

namespace {

// A notice that names a file of the working folder once that folder no
// longer holds (swapped or taken away while the program ran): what went
// wrong is the folder, and the notice says so in its stead.
std::atomic<bool> g_lostFolderOnce{false};
std::atomic<bool> g_lostFolderTold{false};

MessageRequest forTheWorkingFolder(const MessageRequest& request)
{
    if (asks(request.buttons)) return request;
    const std::string kept = paths::keptTempFolder();
    if (kept.empty() || request.text.find(kept) == std::string::npos || !paths::workingFolderLost()) return request;
    MessageRequest r = request;
    r.text = paths::lostTempFolderText();
    return r;
}

} // namespace

void tellLostWorkingFolderOnce()
{
    g_lostFolderOnce = true;
}

MsgAnswer showMessage(const MessageRequest& asked)
{
    const MessageRequest request = forTheWorkingFolder(asked);
    if (g_lostFolderOnce && !asks(request.buttons) && request.text == paths::lostTempFolderText() &&
        g_lostFolderTold.exchange(true))
        return defaultAnswer(request.buttons, request.defaultButton);
    if (t_unshown) {
        ++t_unshown->m_count;
        if (ending::endRequested() != 0) return safeAnswer(request);
        // Retrying would ask again for ever: a box that offers it gives up.
        if (request.buttons == MsgButtons::RetryCancel) return MsgAnswer::Cancel;
        if (request.buttons == MsgButtons::AbortRetryIgnore) return MsgAnswer::Abort;
        return defaultAnswer(request.buttons, request.defaultButton);
    }
    if (!asks(request.buttons)) ++t_told;
    // A box asked for while the program unwinds after a request to end is
    // not shown: nobody is there to answer it.
    if (ending::endRequested() != 0) {
        writeToStandardError(request);
        return safeAnswer(request);
    }
    std::shared_ptr<MessageBoxHandler> handler;
    {
        std::lock_guard lock(stateMutex());
        handler = currentHandler();
    }
    if (handler) return handler->show(request);

    writeToStandardError(request);
    return defaultAnswer(request.buttons, request.defaultButton);
}

MsgAnswer showMessage(MsgIcon icon, MsgButtons buttons, const std::string& title, const std::string& text)
{
    MessageRequest r;
    r.icon = icon;
    r.buttons = buttons;
    r.title = title;
    r.text = text;
    return showMessage(r);
}

void showInformation(const std::string& title, const std::string& text)
{
    showMessage(MsgIcon::Information, MsgButtons::OK, title, text);
}

void showPlain(const std::string& title, const std::string& text)
{
    showMessage(MsgIcon::None, MsgButtons::OK, title, text);
}

MsgAnswer defaultAnswer(MsgButtons buttons, MsgDefault which)
{
    // The buttons of each set, left to right. A default that names a button
    // the box does not have falls back to the first, so a box always has one.
    static const std::vector<MsgAnswer> kOK{MsgAnswer::OK};
    static const std::vector<MsgAnswer> kOKCancel{MsgAnswer::OK, MsgAnswer::Cancel};
    static const std::vector<MsgAnswer> kAbortRetryIgnore{MsgAnswer::Abort, MsgAnswer::Retry, MsgAnswer::Ignore};
    static const std::vector<MsgAnswer> kYesNoCancel{MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel};
    static const std::vector<MsgAnswer> kYesNo{MsgAnswer::Yes, MsgAnswer::No};
    static const std::vector<MsgAnswer> kRetryCancel{MsgAnswer::Retry, MsgAnswer::Cancel};

    const std::vector<MsgAnswer>* set = &kOK;
    switch (buttons) {
    case MsgButtons::OK: set = &kOK; break;
    case MsgButtons::OKCancel: set = &kOKCancel; break;
    case MsgButtons::AbortRetryIgnore: set = &kAbortRetryIgnore; break;
    case MsgButtons::YesNoCancel: set = &kYesNoCancel; break;
    case MsgButtons::YesNo: set = &kYesNo; break;
    case MsgButtons::RetryCancel: set = &kRetryCancel; break;
    }
    std::size_t index = 0;
    switch (which) {
    case MsgDefault::First: index = 0; break;
    case MsgDefault::Second: index = 1; break;
    case MsgDefault::Third: index = 2; break;
    }
    if (index >= set->size()) index = 0;
    return (*set)[index];
}

MsgAnswer safeAnswer(const MessageRequest& request)
{
    switch (request.buttons) {
    case MsgButtons::OK: return MsgAnswer::OK;
    case MsgButtons::OKCancel:
    case MsgButtons::YesNoCancel:
    case MsgButtons::RetryCancel: return MsgAnswer::Cancel;
    case MsgButtons::AbortRetryIgnore: return MsgAnswer::Abort;
    case MsgButtons::YesNo: return request.asksToStop ? MsgAnswer::Yes : MsgAnswer::No;
    }
    return MsgAnswer::Cancel;
}

} // namespace kovel

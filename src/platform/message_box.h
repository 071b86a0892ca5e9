// Message boxes. Every box of the system goes through showMessage(): the
// programs install a handler that shows a Qt message box, tests install a
// RecordingMessageBoxes (platform/testing) that records each box and gives a
// scripted answer. With no handler installed the box is written to standard
// error and answered with its default (first) button. Once the program has
// been asked to end (ending::endRequested()), no box is shown any more and
// none is answered with its default: each gets the answer that changes
// nothing (safeAnswer), the box open when the request came included.
// A notice (a box that only tells) naming a file of the working folder once
// that folder no longer holds tells of the folder instead
// (paths::lostTempFolderText()): that is what went wrong.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace kovel {

// Values as the MsgBox constants, so they can be combined into one number
// and stored.
enum class MsgButtons : int { OK = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5 };
enum class MsgIcon : int { None = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
enum class MsgAnswer : int { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
// Which button is the default (values of vbDefaultButton1..3).
enum class MsgDefault : int { First = 0, Second = 256, Third = 512 };

struct MessageRequest {
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::OK;
    std::string title;   // empty: the program's default title
    std::string text;
    MsgDefault defaultButton = MsgDefault::First;
    // The question asks whether to stop what is running ("¿Desea cancelar
    // la descarga?"): its Yes is the answer that changes nothing.
    bool asksToStop = false;
};

class MessageBoxHandler {
public:
    virtual ~MessageBoxHandler() = default;
    virtual MsgAnswer show(const MessageRequest& request) = 0;
};

// Installs the handler used by every later box; returns the previous one.
std::shared_ptr<MessageBoxHandler> installMessageBoxHandler(std::shared_ptr<MessageBoxHandler> handler);

// The default title of boxes that have none of their own (set once by each program).
void setDefaultMessageTitle(std::string title);
const std::string& defaultMessageTitle();

// The language of the buttons of later boxes: "E" Basque, anything else
// Spanish (the program's language, set at start-up and on every switch).
void setMessageLanguage(const std::string& code);
bool messageLanguageIsBasque();

// For a program whose whole run is one step for the user (the print
// module): once a box has told that the working folder no longer holds
// (paths::lostTempFolderText()), later boxes of that text are not shown
// again; the run can do nothing more, and the one box has said so.
void tellLostWorkingFolderOnce();

MsgAnswer showMessage(const MessageRequest& request);
MsgAnswer showMessage(MsgIcon icon, MsgButtons buttons, const std::string& title, const std::string& text);
// The information box (information icon, OK) and the plain box (OK only).
void showInformation(const std::string& title, const std::string& text);
void showPlain(const std::string& title, const std::string& text);

// The answer a box would give when its default button is taken.
MsgAnswer defaultAnswer(MsgButtons buttons, MsgDefault which = MsgDefault::First);

// The answer that changes nothing, whatever the default: Cancel where the
// box has it, Abort where it offers to abort, No to a question (Yes to one
// that asks whether to stop), OK to a box that only tells. A program asked
// to end gives it to every box, so the step that asked goes no further.
MsgAnswer safeAnswer(const MessageRequest& request);

// While one lives, the boxes asked for on its thread are not shown: they are
// counted and answered with their default button, but for a box that offers
// Retry, which gives up (Cancel, Abort) so that no retry loop runs for ever. Work done ahead of time on
// a worker thread runs under one, since no window may be shown from there;
// when anything asked for a box, the work is done again where the user sees
// its boxes. They nest: each counts the boxes asked for while it is the
// newest on its thread.
class UnshownBoxes {
public:
    UnshownBoxes();
    ~UnshownBoxes();
    UnshownBoxes(const UnshownBoxes&) = delete;
    UnshownBoxes& operator=(const UnshownBoxes&) = delete;

    int count() const { return m_count; }

private:
    friend MsgAnswer showMessage(const MessageRequest& request);
    UnshownBoxes* m_outer;
    int m_count = 0;
};

} // namespace kovel

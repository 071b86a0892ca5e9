// A request from outside to end the program (SIGTERM, SIGINT, SIGHUP), and
// the end of the program that started this one.
//
// The signal handler only notes the signal, passes it on to a program this
// one is waiting for (process::run), so that the wait ends soon, and wakes
// the event loop through a pipe. The program acts on it where it is safe:
// the event loop calls the program's own reaction (installEndRequest), and
// long runs read endRequested() where they already look at the user's
// cancel. Nothing is ever cut short in the handler, so a database being
// replaced or copied back is finished first.
#pragma once

#include <functional>
#include <sys/types.h>

namespace kovel::ending {

// Catches SIGTERM, SIGINT and SIGHUP for the rest of the process's life.
// `reaction` runs on the thread of the QCoreApplication (which must exist)
// the first time its event loop, or a processEvents(), finds the request;
// it gets the signal's number. Call once.
void installEndRequest(std::function<void(int signal)> reaction);

// The signal that asked the program to end, 0 while none has.
int endRequested();

// Waits, keeping the windows painted and answering the user, while a
// window shown without a loop of its own is `open`, and no longer once the
// program has been asked to end: the window is then left as its close
// button leaves it, with nothing chosen in it.
void waitWhileOpen(const std::function<bool()>& open);

// The exit code of a program that ended on request: 128 + the signal, as a
// shell reports a program the signal ended, so who sent it sees why.
int exitCodeFor(int signal);

// For process::run: the child waited for, 0 when none. A request that
// arrives while it runs is passed on to it; one already noted when the
// wait begins is passed on at once.
void setWaitedChild(pid_t child);

// The environment variable in which a program that starts another and
// waits for it (the main program, the print module) gives its own process
// number.
inline constexpr const char* kStarterVariable = "KOVEL_PROGRAMA_PRINCIPAL";

// The program named in kStarterVariable is watched when it is this
// process's parent (it set the variable for this start, not for one
// further up), or when it has already ended and this process was adopted.
// parentGone() is true from then on once that parent has ended, whatever
// ended it; without a watched parent it is always false. Called after
// installEndRequest, the parent's end is also an end request (SIGHUP, raised
// at once when the parent is already gone), so a box, a dialog or a window
// waited for ends as on any other request.
void watchParent();
bool parentGone();

} // namespace kovel::ending

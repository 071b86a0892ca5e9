// Starting other programs, opening files and web addresses in the program
// the desktop associates with them, and the computer's name.
//
// A program is always started from a list of arguments (posix_spawnp: the
// first one is the program, looked up in PATH when it has no "/"); no shell
// ever reads a command line, so a file name with blanks, quotes, ";" or
// "$(...)" arrives as one argument, unchanged.
//
// Children started without waiting are reaped by a small watcher thread each,
// so none is left as a zombie; isRunning() and waitFor() answer from what the
// watcher saw, which also keeps a reused process number from being taken for
// one of ours.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace kovel::process {

// The failure of a start asked for once this program has been asked to end
// (ending::endRequested): from then on run(), start() and every lookup that
// runs a helper program start nothing.
inline constexpr const char* kNotStartedWhileEnding = "Not started: the program is ending";

// Starts the program and waits, without a time limit, until it ends. Returns
// its exit code (128 + the signal number when a signal ended it), or nothing
// when it could not be started (missing program, not executable, empty list,
// this program asked to end). The child gets this program's environment with
// the "NAME=value" entries of `environment` set on top of it (this program's
// own is not changed). A request to end this program that comes while it
// waits is passed on to the child.
std::optional<int> run(const std::vector<std::string>& arguments, std::string* error = nullptr,
                       const std::vector<std::string>& environment = {});

// Starts the program without waiting and returns its process number, or
// nothing when it could not be started (as for run()). `environment` as for
// run().
std::optional<pid_t> start(const std::vector<std::string>& arguments, std::string* error = nullptr,
                           const std::vector<std::string>& environment = {});

// For a program started with start(): whether it is still running, and
// waiting (without a time limit) for its end, giving its exit code as run()
// does. A number that start() did not give is not running, and waitFor()
// gives nothing for it.
bool isRunning(pid_t pid);
std::optional<int> waitFor(pid_t pid);

// Opens a file or a web address in the program associated with it, without
// waiting for that program. A pair of double quotes around the whole target
// is dropped (quotes that keep a name with blanks whole for a shell; a list
// argument needs none). By default runs `xdg-open <target>`; the window
// programs install a handler that uses the desktop services of Qt. True when
// the opening was started; what the opened program then does is not
// followed.
using ShellOpenHandler = std::function<bool(const std::string& target)>;
ShellOpenHandler installShellOpenHandler(ShellOpenHandler handler);
bool shellOpen(const std::string& target);

// The program associated with a file or web address, as the desktop entry
// that would open it ("org.gnome.Evince.desktop"), found by asking
// `xdg-mime query default <type>` for the file's MIME type (from its name and
// content) or for "x-scheme-handler/<scheme>" of a web address. Best effort:
// without xdg-utils, or when the desktop keeps its associations elsewhere,
// nothing is found. Failures: "File not found" for a missing file, "No
// association for file extension" when no program is associated.
std::optional<std::string> associatedProgram(const std::string& target, std::string* error = nullptr);

// The computer's name (the host name); empty when it cannot be read. Letter
// case is kept as the system gives it.
std::string hostName();

} // namespace kovel::process

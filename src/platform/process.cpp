// Process start and wait over posix_spawnp, the watcher threads that reap
// children started without waiting, shell open and the associated-program
// lookup through xdg-utils.
#include "platform/process.h"

#include "platform/end_request.h"
#include "platform/files.h"

#include <QMimeDatabase>
#include <QString>
#include <QUrl>

#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace kovel::process {

namespace {

// What the watcher threads know about the children started without waiting.
// Kept on the heap and never destroyed: a watcher may still be waiting when
// the program ends and must not find the registry gone.
struct Child {
    bool done = false;
    int code = 0;
    bool watched = true;   // false when no watcher thread could be made
};
struct Registry {
    std::mutex mutex;
    std::condition_variable ended;
    std::map<pid_t, Child> children;
};
Registry& registry()
{
    static Registry* r = new Registry;
    return *r;
}

int exitCodeOf(int status)
{
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// Waits for the end of a child of ours, through interruptions by signals.
std::optional<int> reap(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return std::nullopt;
    }
    return exitCodeOf(status);
}

bool fail(std::string* error, std::string text)
{
    if (error) *error = std::move(text);
    return false;
}

// Starts the program of the list. The child starts with no signal blocked
// and the default action for the signals a parent may have changed, so it
// behaves as if started from a terminal.
std::optional<pid_t> spawn(const std::vector<std::string>& arguments, const posix_spawn_file_actions_t* actions,
                           std::string* error, const std::vector<std::string>& environment = {})
{
    if (arguments.empty() || arguments.front().empty()) {
        fail(error, "File not found");
        return std::nullopt;
    }
    // A program asked to end starts nothing more: whatever it would start
    // (the print module, the backup tool) would only be ended at once.
    if (ending::endRequested() != 0) {
        fail(error, kNotStartedWhileEnding);
        return std::nullopt;
    }
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGCHLD);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    // This program's environment, less the names the caller sets, then the
    // caller's entries.
    std::vector<char*> envp;
    if (!environment.empty()) {
        const auto nombre = [](const char* entrada) {
            const char* igual = std::strchr(entrada, '=');
            return igual ? std::string(entrada, static_cast<std::size_t>(igual - entrada)) : std::string(entrada);
        };
        for (char** e = environ; e && *e; ++e) {
            const std::string n = nombre(*e);
            bool cambiada = false;
            for (const std::string& c : environment)
                cambiada = cambiada || nombre(c.c_str()) == n;
            if (!cambiada) envp.push_back(*e);
        }
        for (const std::string& c : environment) envp.push_back(const_cast<char*>(c.c_str()));
        envp.push_back(nullptr);
    }

    pid_t pid = 0;
    int rc = ::posix_spawnp(&pid, argv[0], actions, &attr, argv.data(), environment.empty() ? environ : envp.data());
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        fail(error, rc == ENOENT ? std::string("File not found")
                    : rc == EACCES ? std::string("Permission denied") : std::string(std::strerror(rc)));
        return std::nullopt;
    }
    return pid;
}

// Runs the program and gives back what it wrote to its standard output
// (its error output goes nowhere), or nothing when it did not end with 0.
std::optional<std::string> capture(const std::vector<std::string>& arguments)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::optional<pid_t> pid = spawn(arguments, &actions, nullptr);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    std::string out;
    if (pid) {
        char buf[4096];
        for (;;) {
            ssize_t n = ::read(fds[0], buf, sizeof buf);
            if (n > 0) out.append(buf, static_cast<std::size_t>(n));
            else if (n == 0 || errno != EINTR) break;
        }
    }
    ::close(fds[0]);
    if (!pid) return std::nullopt;
    std::optional<int> code = reap(*pid);
    if (!code || *code != 0) return std::nullopt;
    return out;
}

std::mutex& shellMutex()
{
    static std::mutex m;
    return m;
}
ShellOpenHandler& shellHandler()
{
    static ShellOpenHandler h;
    return h;
}

std::string withoutEnclosingQuotes(const std::string& s)
{
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    return s;
}

// A web address starts with a scheme of two or more letters and ":"; one
// letter and ":" is a drive.
std::optional<std::string> schemeOf(const std::string& target)
{
    std::size_t colon = target.find(':');
    if (colon == std::string::npos || colon < 2) return std::nullopt;
    for (std::size_t i = 0; i < colon; ++i) {
        unsigned char c = static_cast<unsigned char>(target[i]);
        bool ok = std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
        if (!ok) return std::nullopt;
    }
    std::string scheme = target.substr(0, colon);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}

} // namespace

std::optional<int> run(const std::vector<std::string>& arguments, std::string* error,
                       const std::vector<std::string>& environment)
{
    std::optional<pid_t> pid = spawn(arguments, nullptr, error, environment);
    if (!pid) return std::nullopt;
    // A request to end this program reaches the program it waits for, so
    // that the wait ends as soon as that one can end.
    ending::setWaitedChild(*pid);
    std::optional<int> code = reap(*pid);
    const int reapErrno = errno;
    ending::setWaitedChild(0);
    if (!code) fail(error, std::strerror(reapErrno));
    return code;
}

std::optional<pid_t> start(const std::vector<std::string>& arguments, std::string* error,
                           const std::vector<std::string>& environment)
{
    std::optional<pid_t> pid = spawn(arguments, nullptr, error, environment);
    if (!pid) return std::nullopt;
    const pid_t child = *pid;
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // A number seen before belongs to a child that has been reaped: reuse it.
    r.children[child] = Child{};
    try {
        std::thread([child] {
            std::optional<int> code = reap(child);
            Registry& reg = registry();
            std::lock_guard guard(reg.mutex);
            reg.children[child] = Child{true, code.value_or(-1), true};
            reg.ended.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        // No thread to watch it: isRunning() and waitFor() reap it themselves.
        r.children[child].watched = false;
    }
    return pid;
}

bool isRunning(pid_t pid)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.children.find(pid);
    if (it == r.children.end() || it->second.done) return false;
    if (it->second.watched) return true;
    int status = 0;
    pid_t got = ::waitpid(pid, &status, WNOHANG);
    if (got == 0) return true;
    it->second.done = true;
    it->second.code = got == pid ? exitCodeOf(status) : -1;
    return false;
}

std::optional<int> waitFor(pid_t pid)
{
    Registry& r = registry();
    std::unique_lock lock(r.mutex);
    auto it = r.children.find(pid);
    if (it == r.children.end()) return std::nullopt;
    if (!it->second.watched && !it->second.done) {
        lock.unlock();
        std::optional<int> code = reap(pid);
        lock.lock();
        r.children[pid] = Child{true, code.value_or(-1), false};
    }
    r.ended.wait(lock, [&] { return r.children[pid].done; });
    return r.children[pid].code;
}

ShellOpenHandler installShellOpenHandler(ShellOpenHandler handler)
{
    std::lock_guard lock(shellMutex());
    std::swap(shellHandler(), handler);
    return handler;
}

bool shellOpen(const std::string& target)
{
    std::string t = withoutEnclosingQuotes(target);
    if (t.empty()) return false;
    ShellOpenHandler handler;
    {
        std::lock_guard lock(shellMutex());
        handler = shellHandler();
    }
    if (handler) return handler(t);
    // A name that starts with "-" would be read as an option.
    if (t.front() == '-') t = "./" + t;
    return start({"xdg-open", t}).has_value();
}

std::optional<std::string> associatedProgram(const std::string& target, std::string* error)
{
    std::string t = withoutEnclosingQuotes(target);
    std::string path = t;
    std::string mime;
    std::optional<std::string> scheme = schemeOf(t);
    if (scheme && *scheme != "file") {
        mime = "x-scheme-handler/" + *scheme;
    } else {
        if (scheme) path = QUrl(QString::fromStdString(t)).toLocalFile().toStdString();
        if (path.empty() || !files::exists(path)) {
            fail(error, "File not found");
            return std::nullopt;
        }
        mime = QMimeDatabase().mimeTypeForFile(QString::fromStdString(path)).name().toStdString();
    }
    std::optional<std::string> out = capture({"xdg-mime", "query", "default", mime});
    std::string program;
    if (out) program = out->substr(0, out->find('\n'));
    while (!program.empty() && std::isspace(static_cast<unsigned char>(program.back()))) program.pop_back();
    if (program.empty()) {
        fail(error, "No association for file extension");
        return std::nullopt;
    }
    return program;
}

std::string hostName()
{
    char buf[256] = {};
    if (::gethostname(buf, sizeof buf - 1) != 0) return {};
    return buf;
}

} // namespace kovel::process

// The end request: signal handler, the pipe that wakes the event loop and
// the watch on the starting program (see end_request.h).
#include "platform/end_request.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace kovel::ending {

namespace {

volatile std::sig_atomic_t g_senal = 0;
std::atomic<pid_t> g_hijo{0};
int g_tuberia[2] = {-1, -1};
pid_t g_padre = 0;

static_assert(std::atomic<pid_t>::is_always_lock_free, "the handler reads the child lock-free");

// Only async-signal-safe calls: note, pass on, wake.
void alRecibir(int senal)
{
    const int errnoAntes = errno;
    if (g_senal == 0) g_senal = senal;
    if (const pid_t hijo = g_hijo.load(); hijo > 0) ::kill(hijo, senal);
    if (g_tuberia[1] >= 0) {
        const char c = static_cast<char>(senal);
        [[maybe_unused]] const ssize_t n = ::write(g_tuberia[1], &c, 1);
    }
    errno = errnoAntes;
}

} // namespace

void installEndRequest(std::function<void(int signal)> reaction)
{
    if (::pipe2(g_tuberia, O_CLOEXEC | O_NONBLOCK) != 0) g_tuberia[0] = g_tuberia[1] = -1;
    if (g_tuberia[0] >= 0 && QCoreApplication::instance()) {
        auto* aviso = new QSocketNotifier(g_tuberia[0], QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(aviso, &QSocketNotifier::activated, aviso, [aviso, reaction = std::move(reaction)] {
            char c[16];
            while (::read(g_tuberia[0], c, sizeof c) > 0) {
            }
            // One reaction, however many signals came.
            aviso->setEnabled(false);
            if (reaction) reaction(endRequested());
        });
    }
    struct sigaction sa {};
    sa.sa_handler = alRecibir;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int senal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(senal, &sa, nullptr);
}

int endRequested()
{
    return g_senal;
}

void waitWhileOpen(const std::function<bool()>& open)
{
    while (open() && endRequested() == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        QCoreApplication::processEvents();
    }
}

int exitCodeFor(int signal)
{
    return 128 + signal;
}

void setWaitedChild(pid_t child)
{
    g_hijo.store(child);
    if (child > 0 && g_senal != 0) ::kill(child, g_senal);
}

void watchParent()
{
    const char* valor = std::getenv(kStarterVariable);
    if (!valor || !*valor) return;
    char* fin = nullptr;
    const long pid = std::strtol(valor, &fin, 10);
    if (*fin != '\0' || pid <= 1 || pid != static_cast<long>(::getppid())) return;
    g_padre = static_cast<pid_t>(pid);
}

bool parentGone()
{
    return g_padre != 0 && ::getppid() != g_padre;
}

} // namespace kovel::ending

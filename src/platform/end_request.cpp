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
#include <fstream>
#include <string>
#include <sys/prctl.h>
#include <thread>
#include <unistd.h>

namespace kovel::ending {

namespace {

volatile std::sig_atomic_t g_senal = 0;
std::atomic<pid_t> g_hijo{0};
int g_tuberia[2] = {-1, -1};
pid_t g_padre = 0;
bool g_instalado = false;

// The end request a watched parent's end raises: the hang-up a program
// gets when what it answers to is gone.
constexpr int kSenalPadre = SIGHUP;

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

// Whether a process has ended: gone, or a zombie its parent has not
// reaped yet.
bool haTerminado(pid_t pid)
{
    if (::kill(pid, 0) != 0) return errno == ESRCH;
    std::ifstream estado("/proc/" + std::to_string(pid) + "/stat");
    std::string linea;
    std::getline(estado, linea);
    const std::size_t cierre = linea.rfind(')');
    return cierre != std::string::npos && cierre + 2 < linea.size() &&
           (linea[cierre + 2] == 'Z' || linea[cierre + 2] == 'X');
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
    g_instalado = true;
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
    if (*fin != '\0' || pid <= 1) return;
    if (pid != static_cast<long>(::getppid())) {
        // Not the parent: either the variable was set further up, for
        // another start, and that program still runs; or the starter ended
        // before this look and this program was adopted. Only the second is
        // this program's starter gone.
        if (!haTerminado(static_cast<pid_t>(pid))) return;
        g_padre = static_cast<pid_t>(pid);
        if (g_instalado) ::raise(kSenalPadre);
        return;
    }
    g_padre = static_cast<pid_t>(pid);
    // With the request installed, the parent's end is a request to end:
    // the kernel raises it, so every wait, box and dialog ends at once
    // rather than at the run's next look at its cancel. The kernel sends it
    // when the thread that started this program ends; the main program
    // starts the print module from its main thread, which ends with it.
    if (!g_instalado) return;
    if (::prctl(PR_SET_PDEATHSIG, kSenalPadre) != 0) return;
    // A parent that ended between the look above and prctl sends nothing.
    if (::getppid() != g_padre) ::raise(kSenalPadre);
}

bool parentGone()
{
    return g_padre != 0 && ::getppid() != g_padre;
}

} // namespace kovel::ending

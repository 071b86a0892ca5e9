// A mount namespace without /proc for tests; see hidden_proc.h.
#include "platform/testing/hidden_proc.h"

#include "platform/process.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kovel::testing {

std::vector<std::string> withProcHidden(const std::vector<std::string>& arguments)
{
    // `sh -c` takes the word after its script as $0, so the closing "sh" fills that place and
    // arguments such as {"ls", "-l"} arrive whole as "$@". Private propagation keeps the tmpfs out
    // of the caller's namespace.
    std::vector<std::string> r{"unshare", "-m", "--propagation", "private", "/bin/sh", "-c",
                               "mount -t tmpfs kovel-sin-proc /proc && exec \"$@\"", "sh"};
    r.insert(r.end(), arguments.begin(), arguments.end());
    return r;
}

bool canHideProc()
{
    if (::geteuid() != 0) return false;
    // Probes through withProcHidden itself; a run that gives no exit status counts as no.
    const auto salida = process::run(withProcHidden({"/bin/sh", "-c", "test ! -e /proc/self/fd"}));
    return salida && *salida == 0;
}

std::optional<std::string> runWithProcHidden(const std::function<std::string()>& task)
{
    int tubo[2];
    if (::pipe(tubo) != 0) return std::nullopt;
    const pid_t hijo = ::fork();
    if (hijo < 0) return std::nullopt;
    if (hijo == 0) {
        ::close(tubo[0]);
        // Private comes before the tmpfs: on a shared "/" the mount would spread to the parent's
        // namespace and hide /proc there too.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("kovel-sin-proc", "/proc", "tmpfs", 0, nullptr) != 0)
            ::_exit(2);
        const std::string fallos = task();
        const bool escrito = ::write(tubo[1], fallos.data(), fallos.size()) == static_cast<ssize_t>(fallos.size());
        ::_exit(escrito ? 0 : 3);
    }
    ::close(tubo[1]);
    std::string leido;
    char bloque[512];
    // Read to the end before waitpid: an answer larger than the pipe holds would leave the child
    // blocked in write, never ending.
    for (ssize_t n; (n = ::read(tubo[0], bloque, sizeof bloque)) > 0;) leido.append(bloque, static_cast<std::size_t>(n));
    ::close(tubo[0]);
    int estado = 0;
    if (::waitpid(hijo, &estado, 0) != hijo || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0) return std::nullopt;
    return leido;
}

} // namespace kovel::testing

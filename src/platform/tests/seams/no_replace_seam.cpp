// For tests of the "never replace" naming: a library loaded into a test's
// child process (LD_PRELOAD) that plays a network file system's answers to
// the calls that name a file, for the one name KOVEL_SEAM_NAME (a final
// name, without folder), with a file dropped in at that name just before
// the step KOVEL_SEAM_DROP names, as another workstation would:
//   KOVEL_SEAM_NOREPLACE=EINVAL   renameat2(RENAME_NOREPLACE) answers EINVAL
//                                 (NFS and CIFS clients), for every name;
//   KOVEL_SEAM_LINK=EPERM         link()/linkat() answer EPERM (no links);
//   KOVEL_SEAM_LINK=EEXIST_AFTER  link()/linkat() make the link, then answer
//                                 EEXIST (a retransmitted NFS LINK);
//   KOVEL_SEAM_DROP=rename2|link|reserve|rename|all
//                                 the step before which a file holding
//                                 "dropped" is made at the name (once);
//   KOVEL_SEAM_LOG                a file a line is added to at each drop;
//   KOVEL_SEAM_KILL=rename        the process killed (SIGKILL) just before
//                                 the plain rename to the name, as a cut
//                                 between a reservation and its rename.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <stdarg.h>
#include <string>
#include <unistd.h>

namespace {

template <class F>
F real(const char* name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

std::string env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? v : "";
}

bool isTheName(const char* path)
{
    const std::string name = env("KOVEL_SEAM_NAME");
    if (name.empty() || !path) return false;
    const char* slash = std::strrchr(path, '/');
    return name == (slash ? slash + 1 : path);
}

// A file dropped at the name before `step`, when that is the step asked.
void dropBefore(const char* step, int folder, const char* path)
{
    const std::string asked = env("KOVEL_SEAM_DROP");
    if (!isTheName(path) || (asked != step && asked != "all")) return;
    using Openat = int (*)(int, const char*, int, ...);
    static Openat openReal = real<Openat>("openat");
    const int saved = errno;
    const int fd = openReal(folder, path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
        (void)!::write(fd, "dropped", 7);
        ::close(fd);
        const std::string log = env("KOVEL_SEAM_LOG");
        const int l = log.empty() ? -1 : openReal(AT_FDCWD, log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (l >= 0) {
            (void)!::write(l, step, std::strlen(step));
            (void)!::write(l, "\n", 1);
            ::close(l);
        }
    }
    errno = saved;
}

// The process killed before `step`, when that is the step asked.
void killBefore(const char* step, const char* path)
{
    if (isTheName(path) && env("KOVEL_SEAM_KILL") == step) ::raise(SIGKILL);
}

int linkAnswer(int result)
{
    const std::string how = env("KOVEL_SEAM_LINK");
    if (how == "EEXIST_AFTER" && result == 0) {
        errno = EEXIST;
        return -1;
    }
    return result;
}

} // namespace

extern "C" {

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags)
{
    using F = int (*)(int, const char*, int, const char*, unsigned int);
    static F f = real<F>("renameat2");
    if (flags & RENAME_NOREPLACE) {
        dropBefore("rename2", toFolder, to);
        if (env("KOVEL_SEAM_NOREPLACE") == "EINVAL") {
            errno = EINVAL;
            return -1;
        }
    } else {
        dropBefore("rename", toFolder, to);
        killBefore("rename", to);
    }
    return f(fromFolder, from, toFolder, to, flags);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    using F = int (*)(int, const char*, int, const char*);
    static F f = real<F>("renameat");
    dropBefore("rename", toFolder, to);
    killBefore("rename", to);
    return f(fromFolder, from, toFolder, to);
}

int rename(const char* from, const char* to)
{
    using F = int (*)(const char*, const char*);
    static F f = real<F>("rename");
    dropBefore("rename", AT_FDCWD, to);
    killBefore("rename", to);
    return f(from, to);
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags)
{
    using F = int (*)(int, const char*, int, const char*, int);
    static F f = real<F>("linkat");
    dropBefore("link", toFolder, to);
    if (env("KOVEL_SEAM_LINK") == "EPERM") {
        errno = EPERM;
        return -1;
    }
    return linkAnswer(f(fromFolder, from, toFolder, to, flags));
}

int link(const char* from, const char* to)
{
    using F = int (*)(const char*, const char*);
    static F f = real<F>("link");
    dropBefore("link", AT_FDCWD, to);
    if (env("KOVEL_SEAM_LINK") == "EPERM") {
        errno = EPERM;
        return -1;
    }
    return linkAnswer(f(from, to));
}

int openat(int folder, const char* path, int flags, ...)
{
    using F = int (*)(int, const char*, int, ...);
    static F f = real<F>("openat");
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = static_cast<mode_t>(va_arg(args, int));
        va_end(args);
    }
    if ((flags & O_CREAT) && (flags & O_EXCL)) dropBefore("reserve", folder, path);
    return f(folder, path, flags, mode);
}

} // extern "C"

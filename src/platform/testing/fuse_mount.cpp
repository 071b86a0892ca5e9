// A FUSE file system served by a child process (see fuse_mount.h).
#include "platform/testing/fuse_mount.h"

#include <linux/close_range.h>
#include <linux/fuse.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace kovel::testing {

namespace {

constexpr std::uint32_t kMaxWrite = 64 * 1024;

void reply(int fd, std::uint64_t unique, int error, const void* data = nullptr, std::size_t size = 0)
{
    fuse_out_header h{};
    h.len = static_cast<std::uint32_t>(sizeof h + size);
    h.error = error;
    h.unique = unique;
    iovec v[2] = {{&h, sizeof h}, {const_cast<void*>(data), size}};
    [[maybe_unused]] const ssize_t n = ::writev(fd, v, size ? 2 : 1);
}

// The root folder, empty and never cached: every look at it reaches the
// daemon, as a share's folder that must be asked each time.
fuse_attr_out rootAttributes()
{
    fuse_attr_out a{};
    a.attr.ino = FUSE_ROOT_ID;
    a.attr.mode = S_IFDIR | 0755;
    a.attr.nlink = 2;
    a.attr.blksize = 4096;
    return a;
}

// The daemon's loop, in the child: only system calls on the buffer made
// before the fork. Tells `ready` once the kernel's first question is
// answered.
[[noreturn]] void serve(int fd, int ready, std::vector<char>& buffer)
{
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0) {
            // An interrupted or withdrawn question; anything else is the end
            // of the mount.
            if (errno == EINTR || errno == ENOENT || errno == EAGAIN) continue;
            ::_exit(0);
        }
        if (static_cast<std::size_t>(n) < sizeof(fuse_in_header)) continue;
        const auto* in = reinterpret_cast<const fuse_in_header*>(buffer.data());
        const char* body = buffer.data() + sizeof(fuse_in_header);
        switch (in->opcode) {
        case FUSE_INIT: {
            const auto* init = reinterpret_cast<const fuse_init_in*>(body);
            fuse_init_out out{};
            out.major = FUSE_KERNEL_VERSION;
            out.minor = std::min<std::uint32_t>(init->minor, FUSE_KERNEL_MINOR_VERSION);
            out.max_readahead = init->max_readahead;
            out.max_write = kMaxWrite;
            out.max_background = 16;
            out.congestion_threshold = 12;
            out.time_gran = 1;
            reply(fd, in->unique, 0, &out, sizeof out);
            if (ready >= 0) {
                const char c = 1;
                [[maybe_unused]] const ssize_t w = ::write(ready, &c, 1);
                ::close(ready);
                ready = -1;
            }
            break;
        }
        case FUSE_GETATTR: {
            if (in->nodeid != FUSE_ROOT_ID) {
                reply(fd, in->unique, -ENOENT);
                break;
            }
            const fuse_attr_out a = rootAttributes();
            reply(fd, in->unique, 0, &a, sizeof a);
            break;
        }
        case FUSE_STATFS: {
            fuse_statfs_out s{};
            s.st.blocks = 262144;
            s.st.bfree = s.st.bavail = 131072;
            s.st.files = s.st.ffree = 1000;
            s.st.bsize = s.st.frsize = 4096;
            s.st.namelen = 255;
            reply(fd, in->unique, 0, &s, sizeof s);
            break;
        }
        case FUSE_OPENDIR: {
            fuse_open_out o{};
            o.fh = 1;
            reply(fd, in->unique, 0, &o, sizeof o);
            break;
        }
        case FUSE_READDIR:
        case FUSE_READDIRPLUS:
            reply(fd, in->unique, 0);   // no entries
            break;
        case FUSE_ACCESS:
        case FUSE_RELEASEDIR:
        case FUSE_RELEASE:
        case FUSE_FLUSH:
        case FUSE_FSYNCDIR:
            reply(fd, in->unique, 0);
            break;
        case FUSE_LOOKUP:
            reply(fd, in->unique, -ENOENT);
            break;
        case FUSE_MKDIR:
        case FUSE_MKNOD:
        case FUSE_CREATE:
        case FUSE_SETATTR:
            reply(fd, in->unique, -EROFS);
            break;
        case FUSE_FORGET:
        case FUSE_BATCH_FORGET:
        case FUSE_INTERRUPT:
            break;   // never answered
        case FUSE_DESTROY:
            reply(fd, in->unique, 0);
            ::_exit(0);
        default:
            reply(fd, in->unique, -ENOSYS);
            break;
        }
    }
}

// The calling thread's own mount namespace, made once, its mounts private:
// nothing mounted in it shows outside.
bool ownMountNamespace()
{
    thread_local bool made = false;
    if (made) return true;
    if (::unshare(CLONE_NEWNS) != 0) return false;
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    made = true;
    return true;
}

char processState(pid_t pid)
{
    std::ifstream estado("/proc/" + std::to_string(pid) + "/stat");
    std::string linea;
    std::getline(estado, linea);
    const std::size_t cierre = linea.rfind(')');
    return cierre != std::string::npos && cierre + 2 < linea.size() ? linea[cierre + 2] : '?';
}

} // namespace

FuseMount::FuseMount(const std::string& folder) : m_folder(folder)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (::geteuid() != 0 || !ownMountNamespace()) return;
    const int fd = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (fd < 0) return;
    const std::string options =
        "fd=" + std::to_string(fd) + ",rootmode=40000,user_id=0,group_id=0,allow_other";
    if (::mount("kovel-prueba", folder.c_str(), "fuse.kovel-prueba", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        ::close(fd);
        return;
    }
    m_mounted = true;
    int tubo[2];
    if (::pipe2(tubo, O_CLOEXEC) != 0) {
        ::close(fd);
        return;
    }
    std::vector<char> buffer(kMaxWrite + 64 * 1024);
    const pid_t padre = ::getpid();
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        // Ends with the thread that mounted: a test that dies leaves no
        // stopped daemon, and the mount then fails at once rather than
        // waiting.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != padre) ::_exit(0);
        // Nothing of the test's but the mount's own: a database the test
        // holds open is not seen as held by another program too.
        const unsigned a = static_cast<unsigned>(std::min(fd, tubo[1]));
        const unsigned b = static_cast<unsigned>(std::max(fd, tubo[1]));
        if (a > 3) ::close_range(3, a - 1, 0);
        if (b > a + 1) ::close_range(a + 1, b - 1, 0);
        ::close_range(b + 1, ~0U, 0);
        serve(fd, tubo[1], buffer);
    }
    ::close(fd);
    ::close(tubo[1]);
    if (hijo < 0) {
        ::close(tubo[0]);
        return;
    }
    m_daemon = hijo;
    pollfd p{tubo[0], POLLIN, 0};
    char c = 0;
    const bool listo = ::poll(&p, 1, 10000) == 1 && ::read(tubo[0], &c, 1) == 1;
    ::close(tubo[0]);
    // The kernel's first question (the protocol's) comes with the mount.
    if (!listo) {
        ::kill(m_daemon, SIGKILL);
        ::waitpid(m_daemon, nullptr, 0);
        m_daemon = 0;
    }
}

FuseMount::~FuseMount()
{
    if (m_daemon > 0) resume();
    if (m_mounted) ::umount2(m_folder.c_str(), MNT_DETACH);
    if (m_daemon > 0) {
        ::kill(m_daemon, SIGKILL);
        ::waitpid(m_daemon, nullptr, 0);
    }
}

void FuseMount::stop(std::chrono::seconds limit)
{
    if (m_daemon <= 0) return;
    endWatch();
    {
        std::lock_guard lock(m_m);
        m_vigilando = true;
    }
    m_vigia = std::thread([this, limit] {
        std::unique_lock lock(m_m);
        if (!m_cambio.wait_for(lock, limit, [this] { return !m_vigilando; })) ::kill(m_daemon, SIGCONT);
    });
    ::kill(m_daemon, SIGSTOP);
    const auto hasta = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (processState(m_daemon) != 'T' && std::chrono::steady_clock::now() < hasta)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

void FuseMount::resume()
{
    if (m_daemon > 0) ::kill(m_daemon, SIGCONT);
    endWatch();
}

void FuseMount::endWatch()
{
    {
        std::lock_guard lock(m_m);
        m_vigilando = false;
    }
    m_cambio.notify_all();
    if (m_vigia.joinable()) m_vigia.join();
}

} // namespace kovel::testing

// Files and folders of the working folder made relative to its held
// descriptor; see working_folder.h.
#include "platform/working_folder.h"

#include "platform/files.h"
#include "platform/paths.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace kovel::paths {

namespace detail {
int heldWorkingFolder();   // paths.cpp, where the folder is held
}

namespace {

// A descriptor closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    void reset(int fd = -1)
    {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

// A folder of the user's own, closed to others.
bool isOwnPrivateFolder(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

// A folder of the user's own that nobody else can change: no other account
// can put another file in the place of one of its names. (A folder of a
// user who runs the print module by hand, with the usual umask, is open to
// others for reading only.)
bool isOwnUnchangeableFolder(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 022) == 0;
}

// Why a step failed: the folder lost, or the file services' words.
bool fail(std::string* error, int errnum, bool lost, const std::string& path)
{
    if (error) *error = lost ? lostTempFolderText() : files::failureText(errnum, path);
    errno = errnum;
    return false;
}

// The folder that holds the last step of `path`, opened step by step from
// the held folder, and that last step's name. -1 on failure, the reason
// given as fail() gives it.
int folderOf(const std::string& path, std::string& name, std::string* error)
{
    const std::string kept = keptTempFolder();
    if (kept.empty() || !isInside(kept, path)) {
        fail(error, ENOENT, true, path);
        return -1;
    }
    Descriptor folder(detail::heldWorkingFolder());
    if (folder.get() < 0) {
        fail(error, ENOENT, true, path);
        return -1;
    }
    std::vector<std::string> steps;
    for (const fs::path& step : fs::path(nativePath(path)).lexically_normal().lexically_relative(kept))
        if (!step.empty() && step != ".") steps.push_back(step.string());
    if (steps.empty()) {
        fail(error, EEXIST, false, path);
        return -1;
    }
    name = steps.back();
    steps.pop_back();
    for (const std::string& step : steps) {
        Descriptor next(::openat(folder.get(), step.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (next.get() < 0) {
            fail(error, errno, false, path);
            return -1;
        }
        if (!isOwnPrivateFolder(next.get())) {
            fail(error, EACCES, false, path);
            return -1;
        }
        folder.reset(next.release());
    }
    return folder.release();
}

} // namespace

bool inWorkingFolder(const std::string& path)
{
    const std::string kept = keptTempFolder();
    return !kept.empty() && isInside(kept, path);
}

bool isOwnPrivateFile(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == ::getuid();
}

int openInWorkingFolder(const std::string& path, int flags, std::string* error)
{
    std::string name;
    const Descriptor folder(folderOf(path, name, error));
    if (folder.get() < 0) return -1;
    const bool create = (flags & O_CREAT) != 0;
    if (create) flags |= O_EXCL;
    int fd;
    do fd = ::openat(folder.get(), name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, 0600);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return fail(error, errno, false, path), -1;
    if (!create && !isOwnPrivateFile(fd)) {
        ::close(fd);
        return fail(error, EACCES, false, path), -1;
    }
    return fd;
}

bool makeFolderInWorkingFolder(const std::string& path, std::string* error)
{
    std::string name;
    const Descriptor folder(folderOf(path, name, error));
    if (folder.get() < 0) return false;
    if (::mkdirat(folder.get(), name.c_str(), 0700) != 0) return fail(error, errno, false, path);
    return true;
}

std::string makeUniqueFolderInWorkingFolder(const std::string& inside, std::string_view prefix, std::string* error)
{
    // The working folder is settled here when nothing asked for it yet.
    const std::string base = inside.empty() ? tempFolder() : inside;
    if (base.empty()) {
        fail(error, ENOENT, true, base);
        return {};
    }
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name(prefix);
        for (int i = 0; i < 6; ++i) name += kLetters[letter(random)];
        const std::string path = base + "/" + name;
        std::string why;
        if (makeFolderInWorkingFolder(path, &why)) return path;
        if (errno != EEXIST) {
            if (error) *error = why;
            return {};
        }
    }
    fail(error, EEXIST, false, base);
    return {};
}

bool renameInWorkingFolder(const std::string& from, const std::string& to, std::string* error)
{
    std::string fromName, toName;
    const Descriptor fromFolder(folderOf(from, fromName, error));
    if (fromFolder.get() < 0) return false;
    const Descriptor toFolder(folderOf(to, toName, error));
    if (toFolder.get() < 0) return false;
    if (::renameat(fromFolder.get(), fromName.c_str(), toFolder.get(), toName.c_str()) != 0)
        return fail(error, errno, false, to);
    return true;
}

int openHeldFolder(const std::string& path, bool unchangeable)
{
    if (inWorkingFolder(path)) {
        // The working folder, or a folder in it reached step by step from
        // the folder held since it was made, as its files are.
        const std::string kept = keptTempFolder();
        if (fs::path(nativePath(path)).lexically_normal() == fs::path(kept).lexically_normal()) {
            const int held = detail::heldWorkingFolder();
            if (held < 0) errno = ENOENT;
            return held;
        }
        std::string name;
        const Descriptor folder(folderOf(path, name, nullptr));
        if (folder.get() < 0) return -1;
        Descriptor inside(::openat(folder.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (inside.get() < 0) return -1;
        if (!isOwnPrivateFolder(inside.get())) {
            errno = EACCES;
            return -1;
        }
        return inside.release();
    }
    int fd;
    const char* name = path.empty() ? "." : path.c_str();
    do fd = ::open(name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // A link in the folder's place is told as such, not as a missing folder.
        struct stat st {};
        if (errno == ENOTDIR && ::lstat(name, &st) == 0 && S_ISLNK(st.st_mode)) errno = ELOOP;
        return -1;
    }
    if (unchangeable && !isOwnUnchangeableFolder(fd)) {
        ::close(fd);
        errno = EPERM;
        return -1;
    }
    return fd;
}

int openOwnPrivateFile(const std::string& path)
{
    const fs::path p(nativePath(path));
    const std::string name = p.filename().string();
    if (name.empty() || name == "." || name == "..") {
        errno = EISDIR;
        return -1;
    }
    const fs::path parent = p.has_parent_path() ? p.parent_path() : fs::path(".");
    const Descriptor folder(openHeldFolder(parent.string(), true));
    if (folder.get() < 0) return -1;
    int fd;
    do fd = ::openat(folder.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    if (!isOwnPrivateFile(fd)) {
        ::close(fd);
        errno = EPERM;
        return -1;
    }
    return fd;
}

CheckedFile::CheckedFile(const std::string& path) : m_fd(openOwnPrivateFile(path))
{
    if (m_fd >= 0) {
        m_path = "/proc/self/fd/" + std::to_string(m_fd);
        return;
    }
    const int e = errno;
    m_error = workingFolderLost() ? lostTempFolderText() : files::failureText(e, nativePath(path)) + ": '" + path + "'";
}

CheckedFile::~CheckedFile()
{
    if (m_fd >= 0) ::close(m_fd);
}

} // namespace kovel::paths

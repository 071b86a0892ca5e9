// Files and folders of the working folder made relative to its held
// descriptor; see working_folder.h.
#include "platform/working_folder.h"

#include "platform/files.h"
#include "platform/paths.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace kovel::paths {

namespace detail {
int heldWorkingFolder();   // paths.cpp, where the folder is held
}

namespace {

using files::HeldFile;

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
    if (!inWorkingFolder(path)) {
        fail(error, ENOENT, true, path);
        return -1;
    }
    HeldFile folder(detail::heldWorkingFolder(), kept);
    if (!folder.isOpen()) {
        fail(error, ENOENT, true, path);
        return -1;
    }
    std::vector<std::string> steps;
    for (const fs::path& step : fs::path(absolutePath(path)).lexically_relative(kept))
        if (!step.empty() && step != ".") steps.push_back(step.string());
    if (steps.empty()) {
        fail(error, EEXIST, false, path);
        return -1;
    }
    name = steps.back();
    steps.pop_back();
    for (const std::string& step : steps) {
        HeldFile next(::openat(folder.fd(), step.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC),
                      folder.shownPath() + "/" + step);
        if (!next.isOpen()) {
            fail(error, errno, false, path);
            return -1;
        }
        if (!files::isOwnPrivateFolder(next.fd())) {
            fail(error, EACCES, false, path);
            return -1;
        }
        folder = std::move(next);
    }
    return folder.release();
}

} // namespace

bool inWorkingFolder(const std::string& path)
{
    // A relative name is relative to the current folder, never to the
    // working folder.
    const std::string kept = keptTempFolder();
    const std::string absolute = absolutePath(path);
    return !kept.empty() && !absolute.empty() && absolute.front() == '/' && isInside(kept, absolute);
}

bool isOwnPrivateFile(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == ::getuid();
}

int openInWorkingFolder(const std::string& path, int flags, std::string* error)
{
    std::string name;
    const HeldFile folder(folderOf(path, name, error), path);
    if (!folder.isOpen()) return -1;
    const bool create = (flags & O_CREAT) != 0;
    if (create) flags |= O_EXCL;
    int fd;
    do fd = ::openat(folder.fd(), name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, 0600);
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
    const HeldFile folder(folderOf(path, name, error), path);
    if (!folder.isOpen()) return false;
    if (::mkdirat(folder.fd(), name.c_str(), 0700) != 0) return fail(error, errno, false, path);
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
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = std::string(prefix) + files::randomCharacters(6);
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
    const HeldFile fromFolder(folderOf(from, fromName, error), from);
    if (!fromFolder.isOpen()) return false;
    const HeldFile toFolder(folderOf(to, toName, error), to);
    if (!toFolder.isOpen()) return false;
    if (::renameat(fromFolder.fd(), fromName.c_str(), toFolder.fd(), toName.c_str()) != 0)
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
        const HeldFile folder(folderOf(path, name, nullptr), path);
        if (!folder.isOpen()) return -1;
        HeldFile inside(::openat(folder.fd(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC), path);
        if (!inside.isOpen()) return -1;
        if (!isOwnPrivateFolder(inside.fd())) {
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
    const HeldFile folder(openHeldFolder(parent.string(), true), parent.string());
    if (!folder.isOpen()) return -1;
    int fd;
    do fd = ::openat(folder.fd(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    if (!isOwnPrivateFile(fd)) {
        ::close(fd);
        errno = EPERM;
        return -1;
    }
    return fd;
}

CheckedFile::CheckedFile(const std::string& path)
{
    const int fd = openOwnPrivateFile(path);
    if (fd >= 0) {
        m_file.reset(fd, path);
        m_path = m_file.libraryName(&m_error);
        return;
    }
    const int e = errno;
    m_error = workingFolderLost() ? lostTempFolderText() : files::failureText(e, nativePath(path)) + ": '" + path + "'";
}

} // namespace kovel::paths

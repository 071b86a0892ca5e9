// Files and folders of the working folder made relative to its held
// descriptor; see working_folder.h.
#include "platform/working_folder.h"

#include "platform/files.h"
#include "platform/message_box.h"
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

// A folder no other account can change (see working_folder.h): of the
// user's own or of root's, and closed to group and others for writing, or
// sticky.
bool isSafeHandedFolder(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    const bool owner = st.st_uid == ::geteuid() || st.st_uid == 0;
    return owner && ((st.st_mode & 022) == 0 || (st.st_mode & S_ISVTX) != 0);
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
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == ::geteuid();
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
        if (!files::isOwnPrivateFolder(inside.fd())) {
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
    if (unchangeable && !isSafeHandedFolder(fd)) {
        ::close(fd);
        errno = EPERM;
        return -1;
    }
    return fd;
}

namespace {

// What refusing a handed file needs to tell: why, and the folder's path.
struct Refusal {
    HandedRefusal why = HandedRefusal::None;
    std::string folder;
};

// The folder of the handed file `path`, opened and checked, and the file's
// name in it. -1 with errno set, and in `refusal` what made it unsafe.
int openCheckedFolder(const std::string& path, std::string& name, Refusal& refusal)
{
    const fs::path p(nativePath(path));
    name = p.filename().string();
    if (name.empty() || name == "." || name == "..") {
        errno = EISDIR;
        return -1;
    }
    const fs::path parent = p.has_parent_path() ? p.parent_path() : fs::path(".");
    std::error_code ec;
    const fs::path shown = fs::absolute(parent, ec).lexically_normal();
    refusal.folder = ec ? parent.string() : shown.string();
    while (refusal.folder.size() > 1 && refusal.folder.back() == '/') refusal.folder.pop_back();
    // The working folder and the folders in it are reached from the held
    // folder; any other by its path, its last step never followed.
    HeldFile folder(openHeldFolder(parent.string(), false), parent.string());
    if (!folder.isOpen()) {
        const int e = errno;
        struct stat st {};
        if ((e == ELOOP || e == ENOTDIR) && ::lstat(parent.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
            refusal.why = HandedRefusal::FolderIsLink;
            errno = EPERM;
        } else {
            errno = e;
        }
        return -1;
    }
    if (!isSafeHandedFolder(folder.fd())) {
        refusal.why = HandedRefusal::FolderChangeable;
        errno = EPERM;
        return -1;
    }
    return folder.release();
}

// The handed file `path` opened for reading from its checked folder.
int openCheckedFile(const std::string& path, Refusal& refusal)
{
    std::string name;
    const HeldFile folder(openCheckedFolder(path, name, refusal), path);
    if (!folder.isOpen()) return -1;
    // Not held up by a fifo at the name: it is refused below.
    int fd;
    do fd = ::openat(folder.fd(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ELOOP) {
            refusal.why = HandedRefusal::NotRegularFile;
            errno = EPERM;
        }
        return -1;
    }
    HeldFile file(fd, path);
    struct stat st {};
    if (::fstat(fd, &st) != 0) return -1;
    if (!S_ISREG(st.st_mode))
        refusal.why = HandedRefusal::NotRegularFile;
    else if (st.st_uid != ::geteuid())
        refusal.why = HandedRefusal::NotOwnFile;
    else if (st.st_nlink != 1)
        refusal.why = HandedRefusal::SeveralNames;
    if (refusal.why != HandedRefusal::None) {
        errno = EPERM;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return file.release();
}

// The reason of a failed open of the handed file `path`, in the language of
// the program's boxes (errno as the open left it).
std::string refusalText(const Refusal& refusal, int errnum, const std::string& path)
{
    if (refusal.why != HandedRefusal::None)
        return handedFileRefusal(refusal.why, path, refusal.folder, messageLanguageIsBasque());
    return files::failureText(errnum, nativePath(path)) + ": '" + path + "'";
}

} // namespace

std::string handedFileRefusal(HandedRefusal why, const std::string& path, const std::string& folder, bool basque)
{
    const std::string carpeta = "'" + folder + "'";
    std::string porque;
    switch (why) {
    case HandedRefusal::None: return {};
    case HandedRefusal::FolderChangeable:
        porque = basque ? carpeta + " karpeta beste erabiltzaile-kontu batek alda dezake."
                        : "la carpeta " + carpeta + " la puede modificar otra cuenta de usuario.";
        break;
    case HandedRefusal::FolderIsLink:
        porque = basque ? carpeta + " karpeta esteka bat da; adierazi karpeta bera."
                        : "la carpeta " + carpeta + " es un enlace; indique la carpeta misma.";
        break;
    case HandedRefusal::NotOwnFile:
        porque = basque ? "beste erabiltzaile-kontu batena da." : "es de otra cuenta de usuario.";
        break;
    case HandedRefusal::SeveralNames:
        porque = basque ? "izen bat baino gehiago ditu (esteka gogorrak)."
                        : "tiene más de un nombre (enlaces duros).";
        break;
    case HandedRefusal::NotRegularFile:
        porque = basque ? "ez da fitxategi arrunta (esteka bat, karpeta bat edo beste zerbait da)."
                        : "no es un fichero corriente (es un enlace, una carpeta u otra cosa).";
        break;
    }
    return basque ? "Ezin da '" + path + "' fitxategia erabili: " + porque
                  : "No se puede usar el fichero '" + path + "': " + porque;
}

int openHandedFolder(const std::string& path, std::string& name, std::string* error)
{
    Refusal refusal;
    const int fd = openCheckedFolder(path, name, refusal);
    if (fd < 0 && error) {
        const int e = errno;
        *error = refusalText(refusal, e, path);
        errno = e;
    }
    return fd;
}

int openOwnPrivateFile(const std::string& path, std::string* error)
{
    Refusal refusal;
    const int fd = openCheckedFile(path, refusal);
    if (fd < 0 && error) {
        const int e = errno;
        *error = refusalText(refusal, e, path);
        errno = e;
    }
    return fd;
}

CheckedFile::CheckedFile(const std::string& path) : m_given(path)
{
    Refusal refusal;
    const int fd = openCheckedFile(path, refusal);
    if (fd >= 0) {
        m_file.reset(fd, path);
        m_path = m_file.libraryName(&m_error);
        return;
    }
    const int e = errno;
    if (workingFolderLost()) {
        m_error = lostTempFolderText();
        return;
    }
    m_refusal = refusal.why;
    m_folder = refusal.folder;
    m_error = refusalText(refusal, e, path);
}

std::string CheckedFile::error(bool basque) const
{
    if (m_refusal == HandedRefusal::None) return m_error;
    return handedFileRefusal(m_refusal, m_given, m_folder, basque);
}

} // namespace kovel::paths

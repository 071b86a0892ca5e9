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

// True when `path` (its last step not followed) is the working folder held,
// as the system tells places apart: by device and inode, whatever the names
// ("kept/sub/.." is the folder itself; "kept/link/.." need not be).
bool sameAsHeld(const std::string& path)
{
    struct stat a {}, b {};
    const int held = detail::heldWorkingFolder();
    return held >= 0 && ::fstat(held, &a) == 0 && ::lstat(nativePath(path).c_str(), &b) == 0 &&
           files::sameFile(a, b);
}

} // namespace

namespace {

// True when the place `absolute` names, as the system finds it, is the held
// working folder or lies somewhere below it: from the folder it names (or
// the one that holds its last step), up by "..", device and inode.
bool belowHeldFolder(const std::string& absolute)
{
    const HeldFile held(detail::heldWorkingFolder(), "");
    struct stat kept {};
    if (!held.isOpen() || ::fstat(held.fd(), &kept) != 0) return false;
    HeldFile here(::open(absolute.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC), "");
    if (!here.isOpen()) {
        const std::size_t slash = absolute.rfind('/');
        const std::string parent = slash == 0 ? std::string("/") : absolute.substr(0, slash);
        here.reset(::open(parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    }
    for (int depth = 0; here.isOpen() && depth < 4096; ++depth) {
        struct stat at {}, above {};
        if (::fstat(here.fd(), &at) != 0) return false;
        if (files::sameFile(at, kept)) return true;
        HeldFile up(::openat(here.fd(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC), "");
        if (!up.isOpen() || ::fstat(up.fd(), &above) != 0) return false;
        if (files::sameFile(above, at)) return false;   // "/"
        here = std::move(up);
    }
    return false;
}

} // namespace

bool inWorkingFolder(const std::string& path)
{
    // A relative name is relative to the current folder, never to the
    // working folder.
    const std::string kept = keptTempFolder();
    const std::string absolute = absolutePath(path);
    if (kept.empty() || absolute.empty() || absolute.front() != '/') return false;
    if (isInside(kept, absolute)) return true;
    // A ".." that climbs above the folder's name may lead back into it, or,
    // after a link, anywhere: the system tells.
    return absolute.find("/..") != std::string::npos && belowHeldFolder(absolute);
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
        if (absolutePath(path) == absolutePath(kept) || sameAsHeld(path)) {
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
HandedFolders* s_handedFolders = nullptr;
}

HandedFolders::HandedFolders() : m_outer(s_handedFolders) { s_handedFolders = this; }

HandedFolders::~HandedFolders()
{
    s_handedFolders = m_outer;
    for (const auto& [path, fd] : m_folders) ::close(fd);
}

HandedFolders* HandedFolders::current() { return s_handedFolders; }

int HandedFolders::held(const std::string& folder) const
{
    const auto it = m_folders.find(folder);
    return it == m_folders.end() ? -1 : it->second;
}

void HandedFolders::hold(const std::string& folder, int fd)
{
    if (m_folders.count(folder)) return;
    const int kept = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (kept >= 0) m_folders.emplace(folder, kept);
}

namespace {

// Climbs from the open folder `fd` to "/" by "..", the folders as the system
// finds them whatever names led to `fd`, and checks each as a handed file's
// folder is checked (isSafeHandedFolder()). 0 when every one is safe; EPERM
// with the first that is not in `unsafe` (its path as the system gives it);
// another errno when a step cannot be looked at.
int unsafeFolderAbove(int fd, std::string& unsafe)
{
    HeldFile here(::fcntl(fd, F_DUPFD_CLOEXEC, 0), "");
    for (int depth = 0; here.isOpen() && depth < 4096; ++depth) {
        struct stat at {}, above {};
        HeldFile up(::openat(here.fd(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC), "");
        if (!up.isOpen() || ::fstat(here.fd(), &at) != 0 || ::fstat(up.fd(), &above) != 0) return errno ? errno : EIO;
        if (files::sameFile(above, at)) return 0;   // "/"
        if (!isSafeHandedFolder(up.fd())) {
            char shown[4096];
            const std::string link = "/proc/self/fd/" + std::to_string(up.fd());
            const ssize_t n = ::readlink(link.c_str(), shown, sizeof shown);
            unsafe = n > 0 ? std::string(shown, static_cast<std::size_t>(n)) : std::string("..");
            return EPERM;
        }
        here = std::move(up);
    }
    return here.isOpen() ? ELOOP : errno;
}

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
    const std::string shown = absolutePath(parent.string());
    refusal.folder = shown.empty() ? parent.string() : shown;
    while (refusal.folder.size() > 1 && refusal.folder.back() == '/') refusal.folder.pop_back();
    // A folder of this run's handed files opened before is that very folder
    // again, whatever its path leads to by now.
    if (const HandedFolders* run = HandedFolders::current(); run && run->held(refusal.folder) >= 0)
        return ::fcntl(run->held(refusal.folder), F_DUPFD_CLOEXEC, 0);
    // The working folder and the folders in it are reached from the held
    // folder; any other by its path, its last step never followed.
    const bool working = inWorkingFolder(parent.string());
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
    // Every folder above it as well, or another account could exchange it
    // with another folder of the user's between two opens of the run.
    if (!working) {
        std::string unsafe;
        const int e = unsafeFolderAbove(folder.fd(), unsafe);
        if (e == EPERM) {
            refusal.why = HandedRefusal::FolderChangeable;
            refusal.folder = unsafe;
        }
        if (e != 0) {
            errno = e;
            return -1;
        }
    }
    if (HandedFolders* run = HandedFolders::current()) run->hold(refusal.folder, folder.fd());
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

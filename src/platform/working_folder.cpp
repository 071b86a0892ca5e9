// Files and folders of the working folder made relative to its held
// descriptor; see working_folder.h.
#include "platform/working_folder.h"

#include "platform/files.h"
#include "platform/message_box.h"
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

namespace {

// A folder no other account can change (see working_folder.h): of the
// user's own or of root's, and closed to group and others for writing, or
// sticky.
bool isSafeHandedFolder(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    const bool owner = st.st_uid == ::getuid() || st.st_uid == 0;
    return owner && ((st.st_mode & 022) == 0 || (st.st_mode & S_ISVTX) != 0);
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
    std::error_code ec;
    const fs::path shown = fs::absolute(parent, ec).lexically_normal();
    refusal.folder = ec ? parent.string() : shown.string();
    while (refusal.folder.size() > 1 && refusal.folder.back() == '/') refusal.folder.pop_back();
    Descriptor folder(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (folder.get() < 0) {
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
    if (!isSafeHandedFolder(folder.get())) {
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
    const Descriptor folder(openCheckedFolder(path, name, refusal));
    if (folder.get() < 0) return -1;
    // Not held up by a fifo at the name: it is refused below.
    int fd;
    do fd = ::openat(folder.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ELOOP) {
            refusal.why = HandedRefusal::NotRegularFile;
            errno = EPERM;
        }
        return -1;
    }
    Descriptor file(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0) return -1;
    if (!S_ISREG(st.st_mode))
        refusal.why = HandedRefusal::NotRegularFile;
    else if (st.st_uid != ::getuid())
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
    m_fd = openCheckedFile(path, refusal);
    if (m_fd >= 0) {
        m_path = "/proc/self/fd/" + std::to_string(m_fd);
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

CheckedFile::~CheckedFile()
{
    if (m_fd >= 0) ::close(m_fd);
}

} // namespace kovel::paths

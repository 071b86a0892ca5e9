// Files and folders over POSIX and std::filesystem, with the run time's
// failure texts (see files.h). Nothing here throws: every std::filesystem call uses
// its error_code form.
#include "platform/files.h"
#include "platform/unique_temp_file.h"

#include "platform/held_file.h"
#include "platform/machine.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/working_folder.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <mutex>
#include <tuple>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace kovel::files {

namespace {

const char* const kFileNotFound = "File not found";
const char* const kPathNotFound = "Path not found";
const char* const kPermissionDenied = "Permission denied";
const char* const kFileExists = "File already exists";
const char* const kAccessError = "Path/File access error";
const char* const kDiskFull = "Disk full";
const char* const kIoError = "Device I/O error";

std::string parentOf(const std::string& path)
{
    fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// The run time's words for a system error met while working on `path`. A
// missing file ("File not found") and a missing folder on the way to it
// ("Path not found") are told apart.
std::string describe(int errnum, const std::string& path)
{
    switch (errnum) {
    case ENOENT: {
        std::error_code ec;
        return fs::is_directory(parentOf(path), ec) ? kFileNotFound : kPathNotFound;
    }
    case ENOTDIR: return kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return kPermissionDenied;
    case EEXIST: return kFileExists;
    case ENOSPC:
    case EDQUOT: return kDiskFull;
    case EIO: return kIoError;
    case ENOTEMPTY:
    case EISDIR:
    case ELOOP:
    case EBUSY:
    case EXDEV:
    case ETXTBSY: return kAccessError;
    default: return std::strerror(errnum);
    }
}

bool failWith(std::string* error, std::string text)
{
    if (error) *error = std::move(text);
    return false;
}

bool failErrno(std::string* error, int errnum, const std::string& path)
{
    // A file of a working folder that no longer holds: that is the reason.
    if (error && paths::inLostTempFolder(path)) return failWith(error, paths::lostTempFolderText());
    return failWith(error, describe(errnum, path));
}

// failErrno, leaving `errnum` in errno for a caller that words the failure
// itself.
bool failKeepingErrno(std::string* error, int errnum, const std::string& path)
{
    failErrno(error, errnum, path);
    errno = errnum;
    return false;
}

// Case folding for names: the Unicode full folding that Qt offers, so that
// "Ñ" and "ñ", "É" and "é" match as on Windows.
std::u32string folded(std::string_view s)
{
    QString q = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toCaseFolded();
    QList<uint> ucs = q.toUcs4();
    return std::u32string(ucs.begin(), ucs.end());
}

// The usual wildcard walk: remember the last "*" and how much of the name it
// has taken, and give it one more character whenever the rest fails.
bool wildcardMatch(const std::u32string& name, const std::u32string& pattern)
{
    std::size_t n = 0, p = 0;
    std::size_t starP = std::u32string::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == U'*') {
            starP = p++;
            starN = n;
        } else if (starP != std::u32string::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == U'*') ++p;
    return p == pattern.size();
}

bool writeAll(int fd, std::string_view bytes)
{
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

int openFile(const std::string& path, int flags, mode_t mode, std::string* error)
{
    if (paths::inWorkingFolder(path)) {
        // Through the held folder: a new name made with O_EXCL, else the
        // file there opened again without creating it, emptied only once it
        // is known to be the user's own.
        const bool truncate = (flags & O_TRUNC) != 0;
        const int reopen = flags & ~(O_CREAT | O_EXCL | O_TRUNC);
        std::string why;
        int fd = -1;
        if (flags & O_CREAT) {
            fd = paths::openInWorkingFolder(path, flags & ~O_TRUNC, &why);
            if (fd >= 0) return fd;
            if (errno != EEXIST || (flags & O_EXCL)) {
                const int e = errno;
                failWith(error, why);
                errno = e;
                return -1;
            }
        }
        fd = paths::openInWorkingFolder(path, reopen, &why);
        if (fd < 0) {
            const int e = errno;
            failWith(error, why);
            errno = e;
            return -1;
        }
        if (truncate && ::ftruncate(fd, 0) != 0) {
            const int e = errno;
            ::close(fd);
            failErrno(error, e, path);
            errno = e;
            return -1;
        }
        return fd;
    }
    int fd;
    do fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int e = errno;
        failErrno(error, e, path);
        errno = e;
    }
    return fd;
}

std::FILE* openStream(const std::string& path, int flags, mode_t mode, std::string* error)
{
    const int fd = openFile(path, flags, mode, error);
    if (fd < 0) return nullptr;
    const int access = flags & O_ACCMODE;
    const char* how = access == O_RDONLY ? "rb" : (flags & O_APPEND) ? (access == O_RDWR ? "a+b" : "ab")
                                                                     : (access == O_RDWR ? "r+b" : "wb");
    std::FILE* f = ::fdopen(fd, how);
    if (!f) {
        const int e = errno;
        ::close(fd);
        failErrno(error, e, path);
        errno = e;
    }
    return f;
}

bool longerThanTheSystemAllows(const std::string& path)
{
    const std::string absolute = paths::absolutePath(paths::nativePath(path));
    if (absolute.size() >= PATH_MAX) return true;
    for (std::size_t i = 0; i < absolute.size();) {
        const std::size_t end = std::min(absolute.find('/', i), absolute.size());
        if (end - i > NAME_MAX) return true;
        i = end + 1;
    }
    return false;
}

std::string failureText(int errnum, const std::string& path)
{
    std::string text;
    failErrno(&text, errnum, path);
    return text;
}

namespace {

bool isAscii(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char asciiFolded(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The wildcard walk of wildcardMatch on ASCII text, letters folded as the
// Unicode folding folds them there: no allocation, as a listing of many
// names asks it of each.
bool asciiWildcardMatch(std::string_view name, std::string_view pattern)
{
    std::size_t n = 0, p = 0;
    std::size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || asciiFolded(pattern[p]) == asciiFolded(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

} // namespace

bool matchesPattern(std::string_view name, std::string_view pattern)
{
    if (isAscii(name) && isAscii(pattern)) {
        if (asciiWildcardMatch(name, pattern)) return true;
        return pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
               asciiWildcardMatch(name, pattern.substr(0, pattern.size() - 2));
    }
    std::u32string n = folded(name);
    std::u32string p = folded(pattern);
    if (wildcardMatch(n, p)) return true;
    // "NAME.*" also finds "NAME": the extension may be missing altogether.
    if (p.size() >= 2 && p.compare(p.size() - 2, 2, U".*") == 0)
        return wildcardMatch(n, p.substr(0, p.size() - 2));
    return false;
}

std::optional<std::vector<std::string>> listFolder(const std::string& folder, std::string_view pattern,
                                                   int attributes, std::string* error)
{
    std::vector<std::string> names;
    const std::string where = folder.empty() ? std::string(".") : folder;
    DIR* dir = ::opendir(where.c_str());
    if (!dir) {
        if (errno == ENOENT || errno == ENOTDIR) return names;
        failErrno(error, errno, folder);
        return std::nullopt;
    }
    const int fd = ::dirfd(dir);
    const bool withHidden = (attributes & AttrHidden) != 0;
    const bool withFolders = (attributes & AttrDirectory) != 0;
    for (;;) {
        errno = 0;
        const dirent* e = ::readdir(dir);
        if (!e) break;
        const std::string_view name(e->d_name);
        if (name.empty() || name == "." || name == ".." || (name.front() == '.' && !withHidden)) continue;
        // The name first: the file system is asked only about what matches
        // (a folder of many files, on FUSE above all, costs a listing).
        if (!matchesPattern(name, pattern)) continue;
        struct stat st {};
        if (::fstatat(fd, e->d_name, &st, 0) != 0) continue;   // follows links
        const bool wanted = S_ISDIR(st.st_mode) ? withFolders : S_ISREG(st.st_mode);
        if (wanted) names.emplace_back(name);
    }
    const int failure = errno;
    ::closedir(dir);
    if (failure != 0) {
        failErrno(error, failure, folder);
        return std::nullopt;
    }
    std::vector<std::pair<std::u32string, std::string>> keyed;
    keyed.reserve(names.size());
    for (auto& n : names) keyed.emplace_back(folded(n), std::move(n));
    std::sort(keyed.begin(), keyed.end());
    names.clear();
    for (auto& k : keyed) names.push_back(std::move(k.second));
    return names;
}

std::optional<std::int64_t> fileLength(const std::string& path, std::string* error)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        failErrno(error, errno, path);
        return std::nullopt;
    }
    if (S_ISDIR(st.st_mode)) {
        failWith(error, kAccessError);
        return std::nullopt;
    }
    return static_cast<std::int64_t>(st.st_size);
}

bool exists(const std::string& path)
{
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

bool isFolder(const std::string& path)
{
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool onReadOnlyFileSystem(const std::string& path)
{
    struct statvfs st {};
    return !path.empty() && ::statvfs(path.c_str(), &st) == 0 && (st.f_flag & ST_RDONLY) != 0;
}

bool copyFile(const std::string& from, const std::string& to, bool overwrite, std::string* error)
{
    // Our own loop of reads and writes rather than the library's copy, whose
    // kernel calls give up when a signal interrupts them: every call here
    // is tried again after an interruption.
    if (isFolder(from)) return failWith(error, kAccessError);
    auto openRetrying = [](const char* path, int flags, mode_t mode) {
        int fd;
        do fd = ::open(path, flags, mode);
        while (fd < 0 && errno == EINTR);
        return fd;
    };
    // A working file is read again through the held folder (openFile).
    const int in = paths::inWorkingFolder(from) ? openFile(from, O_RDONLY, 0, error)
                                                : openRetrying(from.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (in < 0) return paths::inWorkingFolder(from) ? false : failErrno(error, errno, from);
    struct stat source {};
    if (::fstat(in, &source) != 0) {
        const int e = errno;
        ::close(in);
        return failErrno(error, e, from);
    }
    struct stat target {};
    if (::stat(to.c_str(), &target) == 0) {
        // The same file, or an existing one without `overwrite`: nothing is
        // touched.
        const bool same = sameFile(target, source);
        if (same || !overwrite || S_ISDIR(target.st_mode)) {
            ::close(in);
            return S_ISDIR(target.st_mode) ? failWith(error, kAccessError) : failErrno(error, EEXIST, to);
        }
        // A file that may not be written is not replaced either.
        if (::access(to.c_str(), W_OK) != 0 && errno == EACCES) {
            ::close(in);
            return failErrno(error, EACCES, to);
        }
    }
    // Written whole beside the target, and only then named: a cut copy
    // never has the target's name, and the old target stays whole until
    // the new one replaces it. A link at the target is written through.
    std::string path = to;
    if (!paths::inWorkingFolder(to) && !writeTarget(to, path, error)) {
        ::close(in);
        return false;
    }
    const mode_t mode = source.st_mode & 07777;
    NewFile out;
    if (!out.begin(path, mode, error)) {
        ::close(in);
        return false;
    }
    int failure = 0;
    std::vector<char> buffer(1 << 16);
    while (failure == 0) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            failure = errno;
        } else if (n == 0) {
            break;
        } else if (!writeAll(out.fd(), std::string_view(buffer.data(), static_cast<std::size_t>(n)))) {
            failure = errno;
        } else if (testing::onNewFileStep) {
            testing::onNewFileStep(NewFileStep::Written, out.temporaryPath());
        }
    }
    ::close(in);
    if (failure != 0) return failErrno(error, failure, to);
    return out.finish(overwrite, error);
}

bool removeFile(const std::string& path, std::string* error)
{
    if (isFolder(path)) return failWith(error, kAccessError);
    if (::unlink(path.c_str()) != 0) return failErrno(error, errno, path);
    return true;
}

bool rename(const std::string& from, const std::string& to, std::string* error)
{
    // What is named, held by its own entry (a link is renamed, not
    // followed), for the ways that need it open.
    const int held = ::open(from.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (held < 0) {
        const int e = errno;
        failErrno(error, e, from);
        errno = e;   // the reason, whatever describing it asked of the system
        return false;
    }
    const bool named = nameWithoutReplacing(AT_FDCWD, from, AT_FDCWD, to, held);
    const int e = errno;
    ::close(held);
    if (named) return true;
    if (e == EEXIST) failWith(error, kFileExists);
    else failErrno(error, e, from);
    errno = e;   // for a caller that tries the next name
    return false;
}

bool createFolder(const std::string& path, bool withParents, std::string* error)
{
    if (paths::inWorkingFolder(path)) {
        // Each missing step made from the held folder, private as it is.
        std::string why;
        if (!withParents) {
            if (paths::makeFolderInWorkingFolder(path, &why)) return true;
            return failWith(error, errno == EEXIST ? std::string(kAccessError) : why);
        }
        const fs::path relative = fs::path(path).lexically_normal().lexically_relative(paths::keptTempFolder());
        fs::path step = paths::keptTempFolder();
        for (const fs::path& part : relative) {
            if (part.empty() || part == ".") continue;
            step /= part;
            if (!paths::makeFolderInWorkingFolder(step.string(), &why) && errno != EEXIST) return failWith(error, why);
        }
        if (!isFolder(path)) return failWith(error, kAccessError);
        return true;
    }
    if (withParents) {
        std::error_code ec;
        fs::create_directories(path, ec);
        if (ec) return failErrno(error, ec.value(), path);
        if (!isFolder(path)) return failWith(error, kAccessError);
        return true;
    }
    if (::mkdir(path.c_str(), 0777) != 0) {
        int e = errno;
        return failWith(error, e == EEXIST ? std::string(kAccessError)
                               : e == ENOENT ? std::string(kPathNotFound) : describe(e, path));
    }
    return true;
}

bool removeFolder(const std::string& path, bool recursive, std::string* error)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return failWith(error, kPathNotFound);
    if (recursive) {
        std::error_code ec;
        fs::remove_all(path, ec);
        if (ec) return failErrno(error, ec.value(), path);
        return true;
    }
    if (::rmdir(path.c_str()) != 0) return failErrno(error, errno, path);
    return true;
}

std::optional<std::string> currentFolder(std::string* error)
{
    std::error_code ec;
    fs::path p = fs::current_path(ec);
    if (ec) {
        failErrno(error, ec.value(), ".");
        return std::nullopt;
    }
    return p.string();
}

bool createPrivateFile(const std::string& path, std::string* error)
{
    int fd;
    if (paths::inWorkingFolder(path)) {
        fd = openFile(path, O_WRONLY | O_CREAT | O_TRUNC, 0600, error);
        if (fd < 0) return false;
    } else {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) return failErrno(error, errno, path);
    }
    // An existing file keeps its old permissions through open(): narrow them.
    bool ok = ::fchmod(fd, 0600) == 0;
    int e = errno;
    ::close(fd);
    if (!ok) return failErrno(error, e, path);
    return true;
}

std::optional<std::string> uniqueTempName(const std::string& folder, std::string_view prefix,
                                          std::string_view extension, std::string* error)
{
    int fd = -1;
    auto path = createUniqueTempFile(folder, prefix, extension, fd, error);
    if (fd >= 0)
        ::close(fd);
    return path;
}

std::optional<std::string> createUniqueTempFile(const std::string& folder, std::string_view prefix,
                                                std::string_view extension, int& fd, std::string* error)
{
    fd = -1;
    std::string dir = folder.empty() ? paths::tempFolder() : folder;
    // No working folder: nowhere else will do, and the reason names the
    // folder (as the working folder's own call gives it once it is lost).
    if (dir.empty()) {
        failWith(error, paths::lostTempFolderText());
        return std::nullopt;
    }
    const bool working = paths::inWorkingFolder(dir);
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    std::string ext(extension);
    if (!ext.empty() && ext.front() != '.') ext.insert(ext.begin(), '.');

    // Start from a random number so that several processes do not walk the
    // same names one after another; 0 is never used, as GetTempFileName never uses it.
    unsigned start = randomNumber(0, 0xFFFFu);
    for (unsigned i = 0; i < 0xFFFFu; ++i) {
        unsigned number = (start + i) % 0xFFFFu + 1;
        char digits[8];
        std::snprintf(digits, sizeof digits, "%04X", number);
        std::string path = dir + "/" + std::string(prefix) + digits + ext;
        std::string why;
        fd = working ? paths::openInWorkingFolder(path, O_WRONLY | O_CREAT, &why)
                     : ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0)
            return path;
        if (errno != EEXIST) {
            if (working)
                failWith(error, why);
            else
                failErrno(error, errno, path);
            return std::nullopt;
        }
    }
    failWith(error, kFileExists);
    return std::nullopt;
}

bool writeTarget(const std::string& path, std::string& target, std::string* error)
{
    // Followed one link at a time, since a link to a file not made yet
    // cannot be resolved as a whole; as many links as the kernel follows.
    fs::path current(path);
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(current, ec)) {
            target = current.string();
            return true;
        }
        fs::path next = fs::read_symlink(current, ec);
        if (ec) return failErrno(error, ec.value(), path);
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return failErrno(error, ELOOP, path);
}

namespace {

void stepDone(NewFileStep step, const std::string& path)
{
    if (testing::onNewFileStep) testing::onNewFileStep(step, path);
}

template <class Call>
int namingCall(testing::NamingCall which, Call&& call)
{
    if (testing::failNamingCall)
        if (const int e = testing::failNamingCall(which); e != 0) {
            errno = e;
            return -1;
        }
    int r;
    do r = call();
    while (r < 0 && errno == EINTR);
    return r;
}

void namingStep(testing::NamingStep step)
{
    if (testing::onNamingStep) testing::onNamingStep(step);
}

// The answers of a file system that lacks the call.
bool lacksExclusiveRename(int e)
{
    return e == EINVAL || e == ENOSYS || e == ENOTSUP || e == EOPNOTSUPP;
}
bool lacksLinks(int e)
{
    return e == EPERM || e == ENOTSUP || e == EOPNOTSUPP || e == ENOSYS || e == EMLINK;
}

std::string lastStep(const std::string& name)
{
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

constexpr std::string_view kMarkWord = ".kovel-";
constexpr std::size_t kTagLength = 4, kRandomLength = 6;
// What the mark adds after the final name: the word, the tag, "-", the random part.
constexpr std::size_t kMarkTail = 7 + kTagLength + 1 + kRandomLength;

// `text` cut to at most `bytes` bytes, never inside a UTF-8 character.
std::string_view cutOnCharacter(std::string_view text, std::size_t bytes)
{
    if (text.size() <= bytes) return text;
    std::size_t n = bytes;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return text.substr(0, n);
}

// The own machine's tag: the machine's id read once a process; the tests'
// KOVEL_MACHINE_ID asked each time, as a test's child plays another machine.
std::string ownTag()
{
    static const std::string tag = machine::tag();
    if (const char* forced = std::getenv("KOVEL_MACHINE_ID"); forced && *forced) return machine::tag();
    return tag;
}

bool isMarkCharacter(char c, bool tag)
{
    if (tag) return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
    return kNameCharacters.find(c) != std::string_view::npos;
}

// Opens the marked temporary `name` of `folder` and takes it under its
// lock where it is dead: unheld, and another machine's only once it has
// not changed for a day. The lock asked of a descriptor open for writing,
// as some network file systems (NFS) refuse an exclusive lock on one open
// for reading alone: a file this account can read but not write is passed
// over. The descriptor, or -1.
int takeIfDead(int folder, const std::string& name, const std::string& tag)
{
    const int fd = ::openat(folder, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    bool dead = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (dead && tag != ownTag()) {
        // Its writer's last write: a temporary is written from its making
        // to its naming.
        dead = std::time(nullptr) - st.st_mtime >= kOtherMachineDeadAfterSeconds;
    }
    if (dead && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillNames(fd, folder, name)) return fd;
    ::close(fd);
    return -1;
}

// Whether `name` may be a name a temporary made for `finalName` was given,
// or reserved: the final name's stem, then anything (a number), then its
// extension.
bool mayBeNamedFor(std::string_view name, std::string_view finalName)
{
    const std::size_t dot = finalName.rfind('.');
    const bool split = dot != std::string_view::npos && dot > 0;
    const std::string_view stem = split ? finalName.substr(0, dot) : finalName;
    const std::string_view extension = split ? finalName.substr(dot) : std::string_view{};
    return name.size() >= stem.size() + extension.size() && name.substr(0, stem.size()) == stem &&
           name.substr(name.size() - extension.size()) == extension;
}

// Removes the file `name` of `folder` where it is a reservation that holds
// exactly `mark` (a temporary's name) and no lock holds it.
void removeReservation(int folder, const std::string& name, const std::string& mark)
{
    const int fd = ::openat(folder, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    std::string held(mark.size() + 1, '\0');
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) == mark.size() &&
        ::pread(fd, held.data(), held.size(), 0) == static_cast<ssize_t>(mark.size()) &&
        held.compare(0, mark.size(), mark) == 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillNames(fd, folder, name))
        ::unlinkat(folder, name.c_str(), 0);
    ::close(fd);
}

// Removes the dead ones of the marked temporaries `marked` (name, tag) of
// `folder`, each with the reservation that names it, the reservation first:
// a kill between the two leaves the temporary, which the next sweep takes
// again. The folder is listed again only where a dead one was found.
void removeDead(int folder, const std::vector<std::pair<std::string, std::string>>& marked)
{
    std::vector<std::tuple<int, std::string, std::string>> dead;   // held, name, final name
    for (const auto& [name, tag] : marked) {
        std::string finalName;
        if (!isNewFileTemporary(name, &finalName)) continue;
        if (const int fd = takeIfDead(folder, name, tag); fd >= 0) dead.emplace_back(fd, name, std::move(finalName));
    }
    if (dead.empty()) return;
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (DIR* dir = listed >= 0 ? ::fdopendir(listed) : nullptr) {
        std::vector<std::pair<std::string, std::string>> reservations;   // name, mark
        while (const dirent* e = ::readdir(dir)) {
            if ((e->d_type != DT_REG && e->d_type != DT_UNKNOWN) || isNewFileTemporary(e->d_name)) continue;
            for (const auto& [fd, name, finalName] : dead)
                if (mayBeNamedFor(e->d_name, finalName)) reservations.emplace_back(e->d_name, name);
        }
        ::closedir(dir);
        for (const auto& [name, mark] : reservations) removeReservation(folder, name, mark);
    } else if (listed >= 0) {
        ::close(listed);
    }
    for (const auto& [fd, name, finalName] : dead) {
        if (stillNames(fd, folder, name)) ::unlinkat(folder, name.c_str(), 0);
        ::close(fd);
    }
}

// Sweeps the open folder `folder`: its names read, only the marked ones
// asked about; every other name told to `others`, when given.
void sweepAt(int folder, std::string_view pattern, const std::function<void(const std::string&)>& others = {})
{
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0) return;
    DIR* dir = ::fdopendir(listed);
    if (!dir) {
        ::close(listed);
        return;
    }
    std::vector<std::pair<std::string, std::string>> marked;
    while (const dirent* e = ::readdir(dir)) {
        std::string finalName, tag;
        if (e->d_name[0] != '.' || !isNewFileTemporary(e->d_name, &finalName, &tag)) {
            if (others && std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) others(e->d_name);
            continue;
        }
        if (pattern != "*" && !matchesPattern(finalName, pattern)) continue;
        marked.emplace_back(e->d_name, std::move(tag));
    }
    ::closedir(dir);
    removeDead(folder, marked);
}

// The folders this process has swept already, by device, inode and name
// (a folder removed and made again may have the inode of the old one).
std::mutex g_sweptGuard;
std::vector<std::tuple<dev_t, ino_t, std::string>> g_swept;

bool firstTimeIn(int folder, const std::string& name)
{
    struct stat st {};
    if (::fstat(folder, &st) != 0) return false;
    auto& swept = g_swept;
    const std::lock_guard<std::mutex> lock(g_sweptGuard);
    const std::tuple<dev_t, ino_t, std::string> key{st.st_dev, st.st_ino, paths::absolutePath(name)};
    if (std::find(swept.begin(), swept.end(), key) != swept.end()) return false;
    swept.push_back(key);
    return true;
}

int retryingUnlinkAt(int folder, const char* name)
{
    int r;
    do r = ::unlinkat(folder, name, 0);
    while (r != 0 && errno == EINTR);
    return r;
}

} // namespace

std::string newFileTemporaryName(std::string_view finalName)
{
    const std::string mark = std::string(kMarkWord) + ownTag() + "-" + randomCharacters(kRandomLength);
    constexpr std::size_t room = kMaxNameBytes - 1 - kMarkTail;
    if (finalName.size() <= room) return "." + std::string(finalName) + mark;
    // The short marked form: the stem shortened, the extension kept (an
    // extension itself too long for the room is shortened with the rest).
    const std::size_t dot = finalName.rfind('.');
    std::string shortened;
    if (dot != std::string_view::npos && dot > 0 && finalName.size() - dot <= room / 2) {
        const std::string_view extension = finalName.substr(dot);
        shortened = std::string(cutOnCharacter(finalName.substr(0, dot), room - extension.size())) +
                    std::string(extension);
    } else {
        shortened = std::string(cutOnCharacter(finalName, room));
    }
    return "." + shortened + mark;
}

bool isNewFileTemporary(std::string_view name, std::string* finalName, std::string* machineTag)
{
    if (name.size() <= 1 + kMarkTail || name.front() != '.') return false;
    const std::size_t at = name.size() - kMarkTail;
    if (name.substr(at, kMarkWord.size()) != kMarkWord) return false;
    const std::string_view tag = name.substr(at + kMarkWord.size(), kTagLength);
    const std::size_t dash = at + kMarkWord.size() + kTagLength;
    if (name[dash] != '-') return false;
    for (const char c : tag)
        if (!isMarkCharacter(c, true)) return false;
    for (std::size_t i = dash + 1; i < name.size(); ++i)
        if (!isMarkCharacter(name[i], false)) return false;
    if (finalName) *finalName = std::string(name.substr(1, at - 1));
    if (machineTag) *machineTag = std::string(tag);
    return true;
}

bool nameWithoutReplacing(int fromFolder, const std::string& from, int toFolder, const std::string& to, int fd,
                          mode_t mode)
{
    const char* const a = from.c_str();
    const char* const b = to.c_str();
    if (namingCall(testing::NamingCall::RenameNoReplace, [&] { return ::renameat2(fromFolder, a, toFolder, b, RENAME_NOREPLACE); }) == 0)
        return true;
    if (!lacksExclusiveRename(errno)) return false;
    struct stat own {};
    const bool folder = ::fstat(fd, &own) == 0 && S_ISDIR(own.st_mode);
    // A second name, atomic where links are (NFS): a name taken refuses it.
    // A folder has no second name.
    if (!folder) {
        if (namingCall(testing::NamingCall::Link, [&] { return ::linkat(fromFolder, a, toFolder, b, 0); }) == 0 ||
            (errno == EEXIST && [&] {
                // A retransmitted LINK answers EEXIST after it worked: then
                // the file has two names and the new one names it.
                struct stat st {};
                return ::fstat(fd, &st) == 0 && st.st_nlink >= 2 && stillNames(fd, toFolder, to);
            }())) {
            // The first name goes; one the system will not let go of stays
            // (a marked one for a sweep to remove: the file has its name).
            if (retryingUnlinkAt(fromFolder, a) != 0 && errno != ENOENT && stillNames(fd, fromFolder, from))
                retryingUnlinkAt(fromFolder, a);
            return true;
        }
        if (!lacksLinks(errno)) return false;
    }
    // No links either (FAT): the name reserved by an exclusive create (an
    // empty folder for a folder) and held by its lock, then the rename over
    // the reservation only. A kill before the rename would leave the
    // reservation under the final name: it holds the name of what was to
    // come, flushed, so that the sweep knows it for the program's and takes
    // it with its dead temporary, where an empty file could be a user's own.
    const int reservation =
        folder ? (namingCall(testing::NamingCall::Reserve, [&] { return ::mkdirat(toFolder, b, 0700); }) == 0
                      ? ::openat(toFolder, b, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
                      : -1)
               : namingCall(testing::NamingCall::Reserve, [&] {
                     return ::openat(toFolder, b, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
                 });
    if (reservation < 0) return false;
    namingStep(testing::NamingStep::Reserved);
    const auto fail = [&](int e) {
        if (stillNames(reservation, toFolder, to)) ::unlinkat(toFolder, b, folder ? AT_REMOVEDIR : 0);
        ::close(reservation);
        errno = e;
        return false;
    };
    if (::flock(reservation, LOCK_EX | LOCK_NB) != 0 || !stillNames(reservation, toFolder, to)) {
        ::close(reservation);
        errno = EEXIST;
        return false;
    }
    namingStep(testing::NamingStep::ReservationHeld);
    if (!folder) {
        if (!writeAll(reservation, lastStep(from)) || ::fsync(reservation) != 0) return fail(errno);
        namingStep(testing::NamingStep::ReservationWritten);
    }
    if (namingCall(testing::NamingCall::Rename, [&] { return ::renameat(fromFolder, a, toFolder, b); }) != 0) return fail(errno);
    ::close(reservation);
    return true;
}

bool copyInto(const std::string& from, NewFile& out, std::string* error)
{
    if (out.fd() < 0) return failErrno(error, EBADF, from);
    const int in = paths::inWorkingFolder(from) ? openFile(from, O_RDONLY, 0, error)
                                                : ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return paths::inWorkingFolder(from) ? false : failErrno(error, errno, from);
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int e = errno;
            ::close(in);
            return failErrno(error, e, from);
        }
        if (n == 0) break;
        if (!writeAll(out.fd(), std::string_view(buffer.data(), static_cast<std::size_t>(n)))) {
            const int e = errno;
            ::close(in);
            return failErrno(error, e, out.temporaryPath());
        }
        if (testing::onNewFileStep) testing::onNewFileStep(NewFileStep::Written, out.temporaryPath());
    }
    ::close(in);
    return true;
}

bool setMode(int fd, mode_t mode)
{
    return ::fchmod(fd, mode) == 0 || errno == ENOSYS;
}

namespace {

// The folders whose flushes a FolderSyncsDeferred holds back: each by its
// file, and whether a name given there is owed a flush.
struct Diferida {
    const FolderSyncsDeferred* de;
    struct stat carpeta;
    bool debida;
};
std::mutex g_diferidasMutex;
std::vector<Diferida>& diferidas()
{
    static std::vector<Diferida> d;
    return d;
}

// True when a live FolderSyncsDeferred holds back the flushes of the open
// folder `folder`: it is then owed one.
bool flushDeferred(int folder)
{
    struct stat st {};
    if (folder < 0 || ::fstat(folder, &st) != 0) return false;
    const std::lock_guard<std::mutex> lock(g_diferidasMutex);
    bool diferida = false;
    for (Diferida& d : diferidas())
        if (sameFile(d.carpeta, st)) d.debida = diferida = true;
    return diferida;
}

} // namespace

FolderSyncsDeferred::FolderSyncsDeferred(const std::string& folder) : m_shown(folder)
{
    m_folder = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat st {};
    if (m_folder < 0 || ::fstat(m_folder, &st) != 0) return;
    const std::lock_guard<std::mutex> lock(g_diferidasMutex);
    diferidas().push_back({this, st, false});
}

bool FolderSyncsDeferred::flush(std::string* error)
{
    if (m_folder < 0) return true;
    bool debida = false;
    {
        const std::lock_guard<std::mutex> lock(g_diferidasMutex);
        auto& d = diferidas();
        for (auto it = d.begin(); it != d.end();)
            if (it->de == this) {
                debida = debida || it->debida;
                it = d.erase(it);
            } else {
                ++it;
            }
    }
    const bool bien = !debida || syncFolder(m_folder, m_shown, error);
    if (debida) stepDone(NewFileStep::FolderSynced, m_shown);
    ::close(m_folder);
    m_folder = -1;
    return bien;
}

bool NewFile::begin(const std::string& path, mode_t mode, std::string* error, int folderFd)
{
    discard();
    m_path = path;
    m_synced = false;
    m_working = folderFd < 0 && paths::inWorkingFolder(path);
    const std::string name = fs::path(path).filename().string();
    if (name.empty()) return failWith(error, kAccessError);
    // A name the system refuses is refused before anything is written.
    if (name.size() > kMaxNameBytes) {
        errno = ENAMETOOLONG;
        return failErrno(error, ENAMETOOLONG, path);
    }
    if (m_working) {
        // Through the held folder, private to the user; nothing there need
        // outlive a crash.
        m_durable = false;
        std::string why;
        for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
            m_temp = (fs::path(parentOf(path)) / newFileTemporaryName(name)).string();
            m_fd = paths::openInWorkingFolder(m_temp, O_RDWR | O_CREAT, &why);
            if (m_fd < 0 && errno != EEXIST) return failWith(error, why);
        }
        if (m_fd < 0) return failWith(error, kFileExists);
        m_tempName = fs::path(m_temp).filename().string();
        ::fchmod(m_fd, mode);
        stepDone(NewFileStep::Made, m_temp);
        return true;
    }
    const std::string folder = parentOf(path);
    m_folder = folderFd >= 0 ? ::fcntl(folderFd, F_DUPFD_CLOEXEC, 0)
                             : ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0) return failErrno(error, errno, path);
    const std::string trabajo = paths::tempFolder();
    m_durable = trabajo.empty() || !paths::isInside(trabajo, paths::absolutePath(path));
    // What a kill left here in an earlier run goes first, once a process
    // and folder, held folder or not.
    if (firstTimeIn(m_folder, folder)) sweepAt(m_folder, "*");
    // A sweeper may take the new file between its making and its lock: the
    // lock must hold the file that the name still names.
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        m_tempName = newFileTemporaryName(name);
        int fd;
        do fd = ::openat(m_folder, m_tempName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        while (fd < 0 && errno == EINTR);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) {
            const int e = errno;
            ::close(m_folder);
            m_folder = -1;
            return failErrno(error, e, path);
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillNames(fd, m_folder, m_tempName)) {
            m_fd = fd;
            break;
        }
        ::close(fd);
    }
    if (m_fd < 0) {
        ::close(m_folder);
        m_folder = -1;
        return failErrno(error, EEXIST, path);
    }
    m_temp = (fs::path(folder) / m_tempName).string();
    // A file system that keeps no modes (FAT through FUSE) has no mode
    // change at all: there the file has what that file system gives every
    // file, as a file made by open() with the mode would.
    struct stat made {};
    const bool asAsked = ::fstat(m_fd, &made) == 0 && (made.st_mode & 07777) == (mode & 07777);
    if (!asAsked && !setMode(m_fd, mode)) {
        const int e = errno;
        discard();
        return failErrno(error, e, path);
    }
    stepDone(NewFileStep::Made, m_temp);
    return true;
}

bool NewFile::finish(bool replace, std::string* error)
{
    return finishAs(m_path, replace, error);
}

bool NewFile::finishAs(const std::string& target, bool replace, std::string* error)
{
    if (m_fd < 0) return failErrno(error, EBADF, target);
    if (!m_synced) {
        if (m_durable && ::fsync(m_fd) != 0) {
            const int e = errno;
            discard();
            errno = e;
            return failErrno(error, e, target);
        }
        m_synced = true;
        if (m_durable) stepDone(NewFileStep::Synced, m_temp);
    }
    if (m_working) {
        std::string why;
        struct stat st {};
        if (!replace && ::lstat(target.c_str(), &st) == 0) {
            errno = EEXIST;
            return failWith(error, kFileExists);
        }
        if (!paths::renameInWorkingFolder(m_temp, target, &why)) {
            const int e = errno;
            discard();
            errno = e;
            return failWith(error, why);
        }
    } else {
        const std::string name = fs::path(target).filename().string();
        const int r = replace ? ::renameat(m_folder, m_tempName.c_str(), m_folder, name.c_str())
                              : (nameWithoutReplacing(m_folder, m_tempName, name, m_fd) ? 0 : -1);
        if (r != 0) {
            const int e = errno;
            // A name taken is for the caller to try another; anything else
            // ends the file.
            if (e != EEXIST) discard();
            if (e == EEXIST) failWith(error, kFileExists);
            else failErrno(error, e, target);
            errno = e;
            return false;
        }
    }
    stepDone(NewFileStep::Named, target);
    m_temp.clear();
    if (m_durable && m_folderSync && !flushDeferred(m_folder)) {
        // The file has its name already: a folder that cannot be flushed
        // does not undo it.
        syncFolder(m_folder, parentOf(target));
        stepDone(NewFileStep::FolderSynced, target);
    }
    ::close(m_fd);
    m_fd = -1;
    if (m_folder >= 0) ::close(m_folder);
    m_folder = -1;
    return true;
}

void NewFile::discard()
{
    if (m_fd >= 0 && !m_temp.empty()) {
        if (m_working) ::unlink(m_temp.c_str());   // gone with the folder if the folder went
        else if (stillNames(m_fd, m_folder, m_tempName)) ::unlinkat(m_folder, m_tempName.c_str(), 0);
    }
    if (m_fd >= 0) ::close(m_fd);
    if (m_folder >= 0) ::close(m_folder);
    m_fd = m_folder = -1;
    m_temp.clear();
}

void sweepNewFiles(const std::string& folder, std::string_view pattern)
{
    const int held = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (held < 0) return;
    firstTimeIn(held, folder.empty() ? "." : folder);   // a NewFile here later need not sweep again
    sweepAt(held, pattern);
    ::close(held);
}

bool sweepNewFilesOnce(const std::string& folder, const std::function<void(const std::string&)>& others)
{
    const int held = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (held < 0) return false;
    const bool first = firstTimeIn(held, folder.empty() ? "." : folder);
    if (first) sweepAt(held, "*", others);
    ::close(held);
    return first;
}

void testing::forgetSweptFolders()
{
    const std::lock_guard<std::mutex> lock(g_sweptGuard);
    g_swept.clear();
}

bool writeFileAtomically(const std::string& file, std::string_view bytes, mode_t mode, std::string* error)
{
    std::string path = file;
    if (!paths::inWorkingFolder(file) && !writeTarget(file, path, error)) return false;
    NewFile out;
    if (!out.begin(path, mode, error)) return false;
    if (!writeAll(out.fd(), bytes)) {
        const int e = errno;
        return failErrno(error, e, path);
    }
    return out.finish(true, error);
}

bool syncFolder(const std::string& folder, std::string* error)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return failKeepingErrno(error, errno, folder);
    const bool ok = syncFolder(fd, folder, error);
    const int e = errno;
    ::close(fd);
    errno = e;
    return ok;
}

bool syncFolder(int folder, const std::string& shown, std::string* error)
{
    if (folder < 0) return failKeepingErrno(error, EBADF, shown);
    int r;
    do r = ::fsync(folder);
    while (r != 0 && errno == EINTR);
    return r == 0 || errno == EINVAL || failKeepingErrno(error, errno, shown);
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool stillNames(int fd, int folder, const std::string& name, bool followLink)
{
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 &&
           ::fstatat(folder, name.c_str(), &named, followLink ? 0 : AT_SYMLINK_NOFOLLOW) == 0 && sameFile(open, named);
}

void removeLeftover(const std::string& folder, const std::string& name, Leftover kind)
{
    const std::string path = folder + "/" + name;
    const bool ownFolder = kind == Leftover::OwnFolder;
    const int fd = ::open(path.c_str(), (ownFolder ? O_RDONLY | O_DIRECTORY : O_RDWR | O_NONBLOCK) | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    const bool asSaid = ::fstat(fd, &st) == 0 && (ownFolder ? S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
                                                            : S_ISREG(st.st_mode) && st.st_size == 0);
    if (asSaid && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillNames(fd, path)) {
        if (ownFolder) {
            std::error_code ec;
            fs::remove_all(path, ec);
        } else {
            ::unlink(path.c_str());
        }
    }
    ::close(fd);
}

} // namespace kovel::files

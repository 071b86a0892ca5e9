// The lock file beside a database, which makes an exclusive open really
// exclusive across processes (SQLite's own locks only guard single
// statements and transactions, not "nobody else may open this file").
//
// Beside DATA.MDB lies DATA.ldb (created on first use, never deleted:
// deleting it could let two openers lock two different files). Each open
// takes an flock() on it without waiting: shared and read-only opens take
// LOCK_SH, an exclusive open LOCK_EX. The lock lives with the descriptor, so
// it goes away when the database is closed or the process ends, however it
// ends. When an exclusive attempt fails, a second shared attempt tells the
// two cases apart: it fails too while another opener holds the file
// exclusively (3356), and succeeds while others only share it (3045).
#include "platform/db_internal.h"
#include "platform/files.h"
#include "platform/shared_folder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kovel::db::detail {

namespace fs = std::filesystem;

std::string sidecarPath(const std::string& databaseFile)
{
    fs::path p(databaseFile);
    p.replace_extension(".ldb");
    return p.string();
}

} // namespace kovel::db::detail

namespace kovel::db {

void removePrivateCopy(const std::string& path)
{
    std::error_code ec;
    for (const std::string& f : {path, path + "-wal", path + "-shm", path + "-journal", detail::sidecarPath(path)})
        std::filesystem::remove(f, ec);
}

} // namespace kovel::db

namespace kovel::db::detail {

namespace {

// The lock file opened for writing, made when missing with the access the
// umask gives and that of its database file besides (whoever may write the
// database may write its lock file: in an office's shared folder the other accounts of
// the group hold it exclusively through a descriptor of their own). A lock
// file that exists but is not ours to write (one made before under another
// umask) is opened for reading: a shared hold makes do with that, and so
// does an exclusive one where the system lets it (a local file system);
// where an exclusive lock needs a descriptor open for writing (Linux NFS
// makes it a byte-range write lock) the attempt fails with EBADF, and
// `readOnlyFile` tells the caller why.
int openLockFile(const std::string& path, const std::string& databaseFile, bool& readOnlyFile)
{
    readOnlyFile = false;
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            struct stat base {}, made {};
            if (::stat(databaseFile.c_str(), &base) == 0 && ::fstat(fd, &made) == 0)
                files::shareFile(fd, (made.st_mode | base.st_mode) & 0666);
        } else if (errno == EEXIST) {
            fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        }
    }
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        const int why = errno;
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        readOnlyFile = fd >= 0;
        errno = why;
    }
    return fd;
}

bool tryLock(int fd, int op, int& error)
{
    for (;;) {
        if (::flock(fd, op | LOCK_NB) == 0) return true;
        if (errno == EINTR) continue;
        error = errno;
        return false;
    }
}

} // namespace

bool SidecarLock::acquire(const std::string& databaseFile, const std::string& shownPath, bool exclusive,
                          bool readOnly, DbError& err)
{
    release();
    const std::string lockPath = sidecarPath(databaseFile);
    bool readOnlyFile = false;
    int fd = openLockFile(lockPath, databaseFile, readOnlyFile);
    if (fd < 0) {
        if (readOnly) return true;   // read-only install folder: nobody can write there anyway
        err = makeError(code::NoPermission, "Cannot open the file '" + shownPath + "': its lock file '" + lockPath +
                                                "' cannot be created (" + std::strerror(errno) + ").");
        return false;
    }

    int error = 0;
    if (tryLock(fd, exclusive ? LOCK_EX : LOCK_SH, error)) {
        m_fd = fd;
        // Kept, so that a look from another thread needs no descriptor.
        struct stat held {};
        if (::fstat(fd, &held) == 0) m_held = {held.st_dev, held.st_ino};
        return true;
    }

    if (error == EWOULDBLOCK) {
        bool heldExclusively = true;
        if (exclusive) {
            // Shared openers only, or one exclusive holder? A shared lock on
            // a second descriptor succeeds only in the first case.
            bool unused = false;
            int probe = openLockFile(lockPath, databaseFile, unused);
            int e2 = 0;
            if (probe >= 0) {
                heldExclusively = !tryLock(probe, LOCK_SH, e2);
                ::close(probe);
            }
        }
        ::close(fd);
        if (heldExclusively)
            err = makeError(code::OpenedExclusively);
        else
            err = makeError(code::FileInUse, "Could not use '" + shownPath + "'; file already in use.");
        return false;
    }

    ::close(fd);
    if (exclusive && readOnlyFile && error == EBADF) {
        // Passed over, and said so: held alone only through writing.
        err = makeError(code::NoPermission, "Cannot open the file '" + shownPath + "' exclusively: its lock file '" +
                                                lockPath + "' can be read but not written.");
        return false;
    }
    err = makeError(code::NoPermission, "Cannot open the file '" + shownPath + "': its lock file '" + lockPath +
                                            "' cannot be locked (" + std::strerror(error) + ").");
    return false;
}

void SidecarLock::release()
{
    if (m_fd >= 0) {
        ::close(m_fd);   // closing the descriptor releases the flock
        m_fd = -1;
    }
    m_held.reset();
}

std::optional<FileIdentity> SidecarLock::heldIdentity() const
{
    return m_fd < 0 ? std::nullopt : m_held;
}

bool SidecarLock::stillNames(const std::string& databaseFile) const
{
    if (m_fd < 0) return true;
    // A disk taken away and put back is another mount (another device),
    // whatever inode its files get; a dead mount answers no fstat at all.
    // The lock file is opened through a link, so compared through one.
    return files::stillNames(m_fd, sidecarPath(databaseFile), true);
}

} // namespace kovel::db::detail

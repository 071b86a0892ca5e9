// Access of what is made in a shared folder (see shared_folder.h).
#include "platform/shared_folder.h"

#include "platform/files.h"
#include "platform/held_file.h"


#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kovel::files {

mode_t sharedFileMode(const std::string& folder)
{
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) return 0600;
    return 0600 | (st.st_mode & 0060);
}

mode_t sharedFolderMode(const std::string& folder)
{
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) return 0700;
    return 0700 | (st.st_mode & 0070);
}

namespace {

// `mode` given to the file open as `fd` (a descriptor made only to name the
// file, which the system's own call refuses, goes through its name in the
// process's descriptor folder: that name is the very file, never a link's
// target) when it is a regular file of the user's own with one name.
// Without that folder (no /proc) a descriptor made only to name the file
// can change it only through `nombre`, opened again for reading.
bool giveMode(int fd, mode_t mode, bool add, const std::string& nombre = {})
{
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1 || st.st_uid != ::geteuid()) return false;
    const mode_t nuevo = (add ? st.st_mode | mode : mode) & 07777;
    if ((st.st_mode & 07777) == nuevo) return true;
    if (::fchmod(fd, nuevo) == 0) return true;
    if (errno != EBADF) return false;
    const std::string propia = descriptorName(fd, {});
    if (!propia.empty()) return ::chmod(propia.c_str(), nuevo) == 0;
    // Without /proc: the file opened again for reading, without following a
    // link, and changed only when it is that very file.
    const HeldFile abierto(::open(nombre.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC), nombre);
    struct stat otro {};
    return abierto.isOpen() && ::fstat(abierto.fd(), &otro) == 0 && files::sameFile(otro, st) &&
           ::fchmod(abierto.fd(), nuevo) == 0;
}

} // namespace

bool shareFile(int fd, mode_t mode)
{
    return fd >= 0 && giveMode(fd, mode, false);
}

bool shareFile(const std::string& path, mode_t mode, bool add)
{
    const int fd = ::open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    const bool bien = giveMode(fd, mode, add, path);
    ::close(fd);
    return bien;
}

bool shareFolder(int fd, mode_t mode)
{
    struct stat st {};
    const bool real = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
    const mode_t grupo = (mode & 0070) != 0 ? st.st_mode & S_ISGID : 0;
    if (real && st.st_uid == ::geteuid()) ::fchmod(fd, grupo | (mode & 0777));
    return real;
}

bool shareFolder(const std::string& path, mode_t mode)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    const bool real = shareFolder(fd, mode);
    ::close(fd);
    return real;
}

} // namespace kovel::files

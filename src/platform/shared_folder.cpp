// Access of what is made in a shared folder (see shared_folder.h).
#include "platform/shared_folder.h"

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

bool shareFolder(const std::string& path, mode_t mode)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    const bool real = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
    if (real && st.st_uid == ::geteuid()) ::fchmod(fd, (st.st_mode & S_ISGID) | (mode & 0777));
    ::close(fd);
    return real;
}

} // namespace kovel::files

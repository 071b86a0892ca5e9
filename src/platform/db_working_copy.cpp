// A database of the working folder (working_folder.h): the conversion's,
// the upgrade's and the previous year's copies are this process's own, made
// there through the held folder. SQLite opens files by their path text, so
// such a database is opened with nothing made beside it (no lock file, the
// journal in memory) and, once open, the file SQLite holds is checked to be
// the one made, whatever the path led to meanwhile.
#include "platform/db_internal.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace kovel::db::detail {

std::string workingDatabaseName(const std::string& path)
{
    // A URI: the characters it gives a meaning to are escaped.
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[static_cast<unsigned char>(c) >> 4];
            uri += kHex[static_cast<unsigned char>(c) & 0xF];
        } else {
            uri += c;
        }
    }
    return uri + "?nolock=1";
}

bool anotherDescriptorOf(int fd)
{
    struct stat own {};
    if (::fstat(fd, &own) != 0) return false;
    DIR* folder = ::opendir("/proc/self/fd");
    if (!folder) return false;
    bool found = false;
    while (const dirent* e = ::readdir(folder)) {
        char* end = nullptr;
        const long other = std::strtol(e->d_name, &end, 10);
        if (end == e->d_name || *end != '\0' || other == fd || other == ::dirfd(folder)) continue;
        struct stat st {};
        if (::fstat(static_cast<int>(other), &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == own.st_dev &&
            st.st_ino == own.st_ino) {
            found = true;
            break;
        }
    }
    ::closedir(folder);
    return found;
}

} // namespace kovel::db::detail

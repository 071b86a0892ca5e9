// A database of the working folder (working_folder.h): the conversion's,
// the upgrade's and the previous year's copies are this process's own, made
// there through the held folder. SQLite opens files by their path text, so
// such a database is opened with nothing made beside it (no lock file, the
// journal in memory) and, once open, the file SQLite holds is checked to be
// the one made, whatever the path led to meanwhile.
#include "platform/db_internal.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace kovel::db::detail {

std::string uriPath(const std::string& file)
{
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char ch : file) {
        if (std::isalnum(ch) || ch == '/' || ch == '-' || ch == '_' || ch == '.' || ch == '~') {
            out += static_cast<char>(ch);
        } else {
            out += '%';
            out += hex[ch >> 4];
            out += hex[ch & 15];
        }
    }
    return out;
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

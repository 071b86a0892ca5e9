// A database of the working folder (working_folder.h): the conversion's,
// the upgrade's and the previous year's copies are this process's own, made
// there through the held folder. SQLite opens files by their path text, so
// such a database is opened with nothing made beside it (no lock file, the
// journal in memory) and, once open, the file SQLite holds is checked to be
// the one made, whatever the path led to meanwhile.
#include "platform/db_internal.h"
#include "platform/files.h"
#include "platform/working_folder.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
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

bool WorkingCopy::reopen(const std::string& path, int flags, DbError& err)
{
    std::string why;
    m_file.reset(paths::openInWorkingFolder(path, flags, &why), path);
    if (!m_file.isOpen()) err = makeError(code::NoPermission, why);
    return m_file.isOpen();
}

namespace {

// Whether descriptor `other` of this process names the file `own` is.
bool sameFile(int other, const struct stat& own)
{
    struct stat st {};
    return ::fstat(other, &st) == 0 && S_ISREG(st.st_mode) && files::sameFile(st, own);
}

} // namespace

bool WorkingCopy::heldBySqlite() const
{
    const int fd = m_file.fd();
    struct stat own {};
    if (fd < 0 || ::fstat(fd, &own) != 0) return false;
    if (DIR* folder = ::opendir("/proc/self/fd")) {
        bool found = false;
        while (const dirent* e = ::readdir(folder)) {
            char* end = nullptr;
            const long other = std::strtol(e->d_name, &end, 10);
            if (end == e->d_name || *end != '\0' || other == fd || other == ::dirfd(folder)) continue;
            if (sameFile(static_cast<int>(other), own)) {
                found = true;
                break;
            }
        }
        ::closedir(folder);
        return found;
    }
    // Without /proc the descriptors are asked one by one, up to the
    // process's limit: SQLite's is among them when it holds the file.
    struct rlimit limit {};
    const rlim_t last = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                            ? std::min<rlim_t>(limit.rlim_cur, 1 << 20)
                            : 1 << 16;
    for (rlim_t other = 0; other < last; ++other)
        if (static_cast<int>(other) != fd && sameFile(static_cast<int>(other), own)) return true;
    return false;
}

} // namespace kovel::db::detail

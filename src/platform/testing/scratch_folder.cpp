// Test helpers for files and the environment (see scratch_folder.h).
#include "platform/testing/scratch_folder.h"

#include "platform/paths.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace kovel::testing {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder()
{
    std::string pattern = (fs::temp_directory_path() / "kovel-test-XXXXXX").string();
    if (const char* made = ::mkdtemp(pattern.data())) m_path = made;
}

ScratchFolder::~ScratchFolder()
{
    if (m_path.empty()) return;
    std::error_code ec;
    fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(m_path, ec);
}

std::string ScratchFolder::write(std::string_view name, std::string_view content) const
{
    std::string p = *this / name;
    writeFile(p, content);
    return p;
}

std::string readFile(const std::string& path)
{
    // Read by the system's own calls, which answer a failure instead of
    // throwing it: a file of a process that ends while it is read
    // (/proc/<pid>/cmdline gives ESRCH then) reads as a file that cannot be
    // read, empty, wherever a test reads it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            content.append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) content.clear();
        break;
    }
    ::close(fd);
    return content;
}

void writeFile(const std::string& path, std::string_view bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> folderContents(const std::string& folder)
{
    std::vector<std::string> r;
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        r.push_back(it->path().lexically_relative(folder).string());
    std::sort(r.begin(), r.end());
    return r;
}

unsigned fileMode(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

namespace {

// A program keeps its working folder for its whole run; a test that points
// the temporary folder elsewhere starts a new one.
void nuevaCarpetaSiCambia(const std::string& name)
{
    for (const char* decide : {"TMPDIR", "KOVEL_DATA_DIR", "XDG_DATA_HOME", "HOME"})
        if (name == decide) {
            paths::resetTempFolderForTests();
            return;
        }
}

} // namespace

ScopedEnv::ScopedEnv(const char* name, std::optional<std::string> value) : m_name(name)
{
    if (const char* old = std::getenv(name)) m_old = old;
    if (value) ::setenv(name, value->c_str(), 1);
    else ::unsetenv(name);
    nuevaCarpetaSiCambia(m_name);
}

ScopedEnv::~ScopedEnv()
{
    if (m_old) ::setenv(m_name.c_str(), m_old->c_str(), 1);
    else ::unsetenv(m_name.c_str());
    nuevaCarpetaSiCambia(m_name);
}

} // namespace kovel::testing

// Held files and folders, random names and the private-folder test; see
// held_file.h.
#include "platform/held_file.h"

#include "platform/files.h"
#include "platform/message_box.h"

#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace kovel::files {

namespace {

// descriptorName() builds names with this prefix and shownPathOf() recognises them by it, so both
// must use the same text, final slash included.
constexpr std::string_view kDescriptorFolder = "/proc/self/fd/";

// The shown path of every descriptor held now, for shownPathOf().
struct Shown {
    std::mutex mutex;
    std::map<int, std::string> paths;
};

// On the heap and never destroyed: holders may go after static objects.
Shown& shown()
{
    static Shown* s = new Shown;
    return *s;
}

// Called while the descriptor is still open: once it is closed, another thread may be given the
// same number, and this would erase that holder's entry.
void forget(int fd)
{
    if (fd < 0) return;
    Shown& s = shown();
    std::lock_guard lock(s.mutex);
    s.paths.erase(fd);
}

} // namespace

HeldFile& HeldFile::operator=(HeldFile&& other) noexcept
{
    if (this != &other) {
        // Copied first, since release() clears the other object's path.
        std::string path = other.m_shown;
        reset(other.release(), std::move(path));
    }
    return *this;
}

std::string HeldFile::libraryName(std::string* error) const
{
    return descriptorName(m_fd, m_shown, error);
}

// From here on the caller must close the descriptor, and shownPathOf() no longer translates its
// name.
int HeldFile::release()
{
    const int fd = m_fd;
    forget(fd);
    m_fd = -1;
    m_shown.clear();
    return fd;
}

void HeldFile::reset(int fd, std::string shownPath)
{
    if (m_fd >= 0) {
        forget(m_fd);
        // Given the descriptor already held, reset() only changes its shown path; closing it here
        // would leave the object holding a dead number.
        if (m_fd != fd) ::close(m_fd);
    }
    m_fd = fd;
    m_shown = std::move(shownPath);
    // A negative descriptor gets no entry in the map, though shownPath() still returns the path
    // given with it.
    if (m_fd < 0) return;
    Shown& s = shown();
    std::lock_guard lock(s.mutex);
    s.paths[m_fd] = m_shown;
}

std::string shownPathOf(const std::string& name)
{
    if (name.rfind(kDescriptorFolder, 0) != 0) return name;
    const std::size_t start = kDescriptorFolder.size();
    std::size_t end = start;
    while (end < name.size() && name[end] >= '0' && name[end] <= '9') ++end;
    // The number must end the name or be followed by a slash: ".../fd/7" and ".../fd/7/a.ini" go
    // on, while ".../fd/7x" and ".../fd/" come back unchanged.
    if (end == start || (end < name.size() && name[end] != '/')) return name;
    const int fd = std::atoi(name.substr(start, end - start).c_str());
    Shown& s = shown();
    std::lock_guard lock(s.mutex);
    const auto it = s.paths.find(fd);
    // With 7 held as "/home/datos", "/proc/self/fd/7/a.ini" becomes "/home/datos/a.ini".
    return it == s.paths.end() ? name : it->second + name.substr(end);
}

std::string descriptorName(int fd, const std::string& shownPath, std::string* error)
{
    if (fd < 0) {
        if (error) *error = noDescriptorFolderText(shownPath);
        return {};
    }
    // The name must lead to this very file: where /proc is missing, or
    // something else stands in its place, no name is handed at all.
    std::string name = std::string(kDescriptorFolder) + std::to_string(fd);
    if (files::stillNames(fd, name, true)) return name;
    if (error) *error = noDescriptorFolderText(shownPath);
    return {};
}

std::string noDescriptorFolderText(const std::string& shownPath)
{
    return messageLanguageIsBasque()
               ? "Ezin da '" + shownPath +
                     "' irakurri: sistemak ez du prozesuaren deskriptore-karpeta eskaintzen (/proc/self/fd; /proc "
                     "ez dago muntatuta)."
               : "No se puede leer '" + shownPath +
                     "': el sistema no ofrece la carpeta de descriptores del proceso (/proc/self/fd; /proc no está "
                     "montado).";
}

namespace {

std::mt19937& generator()
{
    // One generator per thread, so drawing needs no lock.
    thread_local std::mt19937 g{std::random_device{}()};
    return g;
}

} // namespace

std::string randomCharacters(std::size_t count, std::string_view alphabet)
{
    // Both bounds are inclusive, hence the - 1; `alphabet` must not be empty, or the subtraction
    // wraps round to the largest size_t.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) out += alphabet[pick(generator())];
    return out;
}

// `low` must not be greater than `high`.
unsigned randomNumber(unsigned low, unsigned high)
{
    return std::uniform_int_distribution<unsigned>(low, high)(generator());
}

bool isOwnPrivateFolder(int fd)
{
    struct stat st {};
    // 077 masks the group and other bits: mode 0700 leaves 0 and passes, 0750 leaves 050 and
    // fails.
    return fd >= 0 && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 077) == 0;
}

bool isOwnPrivateFolder(const std::string& path)
{
    // lstat() describes a link itself, which then fails S_ISDIR. The answer holds for the path at
    // this moment only, while the overload above tests the folder actually held open.
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 077) == 0;
}

} // namespace kovel::files

// A tmpfs mounted for a test and filled (see full_disk.h).
#include "platform/testing/full_disk.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace kovel::testing {

namespace {
// Shared by fill() and release(), so that the file removed is the one that was written.
std::string fillerOf(const std::string& folder)
{
    return folder + "/.relleno";
}
} // namespace

FullDisk::FullDisk(const std::string& folder, std::int64_t bytes) : m_folder(folder)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (::geteuid() != 0) return;
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    m_mounted = ::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

FullDisk::~FullDisk()
{
    // A plain unmount fails while something in it is still in use; the lazy one then detaches it
    // from the folder at once.
    if (m_mounted && ::umount2(m_folder.c_str(), 0) != 0) ::umount2(m_folder.c_str(), MNT_DETACH);
}

void FullDisk::fill(std::int64_t leave)
{
    // An earlier filler goes first, so that `leave` is measured against all the room there is.
    release();
    const int fd = ::open(fillerOf(m_folder).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return;
    std::vector<char> block(4096, 'x');
    // Counts what went in, partial writes included, to know where to cut: with 1048576 written and
    // `leave` 8192, the file is shortened to 1040384. A `leave` of at least the whole amount
    // empties it.
    std::int64_t written = 0;
    for (;;) {
        const ssize_t w = ::write(fd, block.data(), block.size());
        if (w < 0 && errno == EINTR) continue;
        // A full disk ends the loop here, as the expected way out.
        if (w <= 0) break;
        written += w;
    }
    // tmpfs gives back whole pages: what is left is rounded to them.
    if (leave > 0) ::ftruncate(fd, written > leave ? written - leave : 0);
    ::close(fd);
}

void FullDisk::release()
{
    ::unlink(fillerOf(m_folder).c_str());
}

bool FullDisk::makeReadOnly()
{
    // The remount is refused while a file in it is open for writing.
    return m_mounted && ::mount("tmpfs", m_folder.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

std::int64_t FullDisk::freeBytes() const
{
    struct statvfs st {};
    if (::statvfs(m_folder.c_str(), &st) != 0) return -1;
    // The free blocks are counted in units of f_frsize; both are widened before multiplying.
    return static_cast<std::int64_t>(st.f_bavail) * static_cast<std::int64_t>(st.f_frsize);
}

} // namespace kovel::testing

// A file system image mounted through FUSE, or a bind mount, for a test
// (see removable_disk.h).
#include "platform/testing/removable_disk.h"

#include "platform/process.h"
#include "platform/testing/eventually.h"
#include "platform/testing/scratch_folder.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace kovel::testing {

namespace fs = std::filesystem;

namespace {

// A tool's run with its chatter dropped; true when it answered 0.
bool quietly(const std::vector<std::string>& args)
{
    std::vector<std::string> sh = {"sh", "-c", "\"$@\" >/dev/null 2>&1", "sh"};
    sh.insert(sh.end(), args.begin(), args.end());
    return process::run(sh).value_or(-1) == 0;
}

bool hasTool(const char* tool)
{
    return process::run({"sh", "-c", std::string("command -v ") + tool + " >/dev/null 2>&1"}).value_or(-1) == 0;
}

// Whether `folder` is a mount point now (its line in /proc/self/mounts).
bool mountedOn(const std::string& folder)
{
    std::ifstream f("/proc/self/mounts");
    std::string line;
    while (std::getline(f, line)) {
        std::istringstream words(line);
        std::string device, where;
        if (words >> device >> where && where == folder) return true;
    }
    return false;
}

// The FUSE daemon serving `mountPoint`: the process whose arguments name it.
pid_t daemonOf(const std::string& mountPoint)
{
    std::error_code ec;
    for (fs::directory_iterator it("/proc", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos || std::stoi(name) == ::getpid()) continue;
        // A process that ends meanwhile reads as empty: gone.
        std::string args = readFile(it->path() / "cmdline");
        std::replace(args.begin(), args.end(), '\0', '\n');
        if (("\n" + args).find("\n" + mountPoint + "\n") != std::string::npos) return std::stoi(name);
    }
    return 0;
}

} // namespace

const char* diskKindName(DiskKind kind)
{
    switch (kind) {
    case DiskKind::ExFat: return "exFAT";
    case DiskKind::Ntfs: return "NTFS";
    case DiskKind::Fat: return "FAT";
    case DiskKind::Bind: return "bind mount";
    }
    return "";
}

RemovableDisk::RemovableDisk(const std::string& folder, DiskKind kind)
    : m_folder(folder), m_mountPoint(folder + "/disco"), m_kind(kind)
{
    std::error_code ec;
    fs::create_directories(m_mountPoint, ec);
    if (::geteuid() != 0) {
        m_skipped = "a disk is mounted only by the superuser";
        return;
    }
    const char* tools[][2] = {{"mkfs.exfat", "mount.exfat-fuse"}, {"mkntfs", "ntfs-3g"}, {"mkfs.vfat", "fusefat"},
                              {"mount", "umount"}};
    const auto& needed = tools[static_cast<int>(kind)];
    for (const char* tool : needed)
        if (!hasTool(tool)) {
            m_skipped = std::string(tool) + " is missing (scripts/setup installs it)";
            return;
        }
    if (kind == DiskKind::Bind) {
        m_image = folder + "/carpeta";
        fs::create_directories(m_image, ec);
    } else {
        m_image = folder + "/disco.img";
        std::ofstream(m_image).close();
        fs::resize_file(m_image, 64 << 20, ec);
        const bool made = kind == DiskKind::ExFat ? quietly({"mkfs.exfat", m_image})
                          : kind == DiskKind::Ntfs ? quietly({"mkntfs", "-F", "-Q", m_image})
                                                   : quietly({"mkfs.vfat", m_image});
        if (ec || !made) {
            m_skipped = std::string("the ") + diskKindName(kind) + " image could not be made";
            return;
        }
    }
    if (!mount()) m_skipped = std::string("the ") + diskKindName(kind) + " disk could not be mounted";
}

RemovableDisk::~RemovableDisk()
{
    // Whatever the test did, nothing stays mounted.
    for (int i = 0; i < 3 && mountedOn(m_mountPoint); ++i)
        if (::umount2(m_mountPoint.c_str(), 0) != 0) ::umount2(m_mountPoint.c_str(), MNT_DETACH);
    if (pid_t pid = daemonOf(m_mountPoint); pid > 0) ::kill(pid, SIGKILL);
    if (!m_loop.empty()) quietly({"losetup", "-d", m_loop});
}

bool RemovableDisk::mount(bool readOnly)
{
    bool done = false;
    const std::string modo = readOnly ? "ro" : "rw";
    switch (m_kind) {
    case DiskKind::ExFat:
        // Mounted by the superuser, exFAT's daemon wants a block device.
        if (m_loop.empty()) {
            std::string out = m_folder + "/loop.txt";
            if (process::run({"sh", "-c", "losetup --find --show \"$0\" >\"$1\" 2>/dev/null", m_image, out})
                    .value_or(-1) != 0)
                return false;
            std::ifstream(out) >> m_loop;
        }
        done = !m_loop.empty() && quietly({"mount.exfat-fuse", "-o", modo, m_loop, m_mountPoint});
        break;
    case DiskKind::Ntfs: done = quietly({"ntfs-3g", "-o", modo, m_image, m_mountPoint}); break;
    case DiskKind::Fat: done = quietly({"fusefat", "-o", readOnly ? "ro" : "rw+", m_image, m_mountPoint}); break;
    case DiskKind::Bind:
        done = ::mount(m_image.c_str(), m_mountPoint.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
               (!readOnly ||
                ::mount(nullptr, m_mountPoint.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0);
        break;
    }
    m_mounted = done && mountedOn(m_mountPoint);
    return m_mounted;
}

bool RemovableDisk::pull()
{
    if (m_kind == DiskKind::Bind) return ::umount2(m_mountPoint.c_str(), MNT_DETACH) == 0;
    const pid_t pid = daemonOf(m_mountPoint);
    if (pid <= 0 || ::kill(pid, SIGKILL) != 0) return false;
    // Pulled once its daemon is gone, however long a loaded machine takes
    // to end it; still there after a minute, it was not pulled.
    return eventually([&] { return processEnded(pid); }, std::chrono::minutes(1));
}

bool RemovableDisk::clearMountPoint()
{
    if (mountedOn(m_mountPoint)) ::umount2(m_mountPoint.c_str(), MNT_DETACH);
    return !mountedOn(m_mountPoint);
}

bool RemovableDisk::mountAgain(bool readOnly)
{
    clearMountPoint();
    // The block device of an exFAT disk whose daemon was ended stays held
    // by what is left of that mount: the image is attached anew, checked
    // and repaired as a user's system would before mounting it.
    if (m_kind == DiskKind::ExFat && !m_loop.empty()) {
        quietly({"losetup", "-d", m_loop});
        m_loop.clear();
    }
    if (m_kind == DiskKind::ExFat) quietly({"fsck.exfat", "-y", m_image});
    return mount(readOnly);
}

bool RemovableDisk::unmount()
{
    if (::umount2(m_mountPoint.c_str(), 0) != 0) return false;
    m_mounted = false;
    return !mountedOn(m_mountPoint);
}

} // namespace kovel::testing

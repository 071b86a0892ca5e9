// Traps laid where a program makes a private folder (see folder_traps.h).
#include "platform/testing/folder_traps.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace kovel::testing {

namespace {

namespace fs = std::filesystem;

// A dead run's folder, as a program that worked there would remove it.
constexpr const char* kCarpeta = "run-1-laid00";
constexpr const char* kFichero = "run-1-laid00/laid.txt";
constexpr const char* kContenido = "left here by someone else";

// Somebody who is not this process's user.
uid_t otherUser()
{
    // Gives 65534, or 65533 when this process itself runs as 65534, so the result is never its own
    // user.
    return ::getuid() == 65534 ? 65533 : 65534;
}

} // namespace

const char* describe(FolderTrap trap)
{
    switch (trap) {
    case FolderTrap::Link: return "a link to another folder";
    case FolderTrap::OtherOwner: return "a folder of another user";
    case FolderTrap::OpenToOthers: return "a folder everybody may write in";
    case FolderTrap::ReadableByOthers: return "a folder everybody may read";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

bool canLay(FolderTrap trap)
{
    // Asks for the effective user, since that is what decides whether chown may give a file away.
    return trap != FolderTrap::OtherOwner || ::geteuid() == 0;
}

LaidFolderTrap::LaidFolderTrap(FolderTrap trap, const std::string& path) : m_trap(trap), m_path(path)
{
    if (trap == FolderTrap::Link) {
        ::chmod(m_target.path().c_str(), 0700);
        fs::create_directory_symlink(m_target.path(), path);
    } else {
        fs::create_directory(path);
        // A new folder's mode is cut by the umask: with 022, 0777 would become 0755 and the trap
        // would be the readable one. So the mode is set by chmod afterwards and kept for
        // untouched() to compare.
        m_mode = trap == FolderTrap::OpenToOthers ? 0777 : trap == FolderTrap::ReadableByOthers ? 0755 : 0700;
        ::chmod(path.c_str(), m_mode);
        m_owner = ::getuid();
    }
    fs::create_directory(folder() + "/" + kCarpeta);
    writeFile(folder() + "/" + kFichero, kContenido);
    // Ownership changes last, once the contents are written, and goes from the file up to the
    // folder that holds them.
    if (trap == FolderTrap::OtherOwner) {
        m_owner = otherUser();
        for (const std::string& f : {folder() + "/" + kFichero, folder() + "/" + kCarpeta, path})
            if (::chown(f.c_str(), m_owner, m_owner) != 0) ADD_FAILURE() << "cannot give " << f << " to another user";
    }
}

LaidFolderTrap::~LaidFolderTrap()
{
    std::error_code ec;
    fs::remove_all(m_path, ec);   // a link goes, not what it names
}

std::string LaidFolderTrap::folder() const
{
    // What was laid lies behind the link for a Link trap and in the folder itself for the others.
    return m_trap == FolderTrap::Link ? m_target.path() : m_path;
}

::testing::AssertionResult LaidFolderTrap::untouched() const
{
    struct stat st {};
    // lstat looks at the link itself; stat would follow it and describe the target.
    if (::lstat(m_path.c_str(), &st) != 0) return ::testing::AssertionFailure() << m_path << " is gone";
    if (m_trap == FolderTrap::Link) {
        std::error_code ec;
        // A link that cannot be read gives an empty path, which differs from the target and so
        // counts as changed.
        if (!S_ISLNK(st.st_mode) || fs::read_symlink(m_path, ec) != fs::path(m_target.path()))
            return ::testing::AssertionFailure() << m_path << " no longer names " << m_target.path();
    } else if (!S_ISDIR(st.st_mode) || st.st_uid != m_owner || (st.st_mode & 07777) != m_mode) {
        // The mask 07777 takes in the set-id and sticky bits too, so a folder that went from 0777
        // to 01777 is reported.
        return ::testing::AssertionFailure() << m_path << " changed: owner " << st.st_uid << ", mode " << std::oct
                                             << (st.st_mode & 07777);
    }
    const std::vector<std::string> dentro = folderContents(folder());
    // The listing must match exactly: an entry added, one removed or a changed text each count as
    // work done there.
    if (dentro != std::vector<std::string>{kCarpeta, kFichero} || readFile(folder() + "/" + kFichero) != kContenido) {
        auto r = ::testing::AssertionFailure() << folder() << " was worked in, it holds:";
        for (const std::string& f : dentro) r << " " << f;
        return r;
    }
    return ::testing::AssertionSuccess();
}

} // namespace kovel::testing

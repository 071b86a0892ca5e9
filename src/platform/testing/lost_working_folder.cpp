// A working folder taken away while its program runs (see
// lost_working_folder.h).
#include "platform/testing/lost_working_folder.h"

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <stdio.h>
#include <csignal>
#include <new>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace kovel::testing {

namespace fs = std::filesystem;

namespace {

// The names in "/" at this moment, taken once before a run and again after it so that only new
// entries count. An error ends the listing with the names gathered so far.
std::set<std::string> rootEntries()
{
    std::set<std::string> r;
    std::error_code ec;
    for (fs::directory_iterator it("/", ec), fin; !ec && it != fin; it.increment(ec))
        r.insert(it->path().filename().string());
    return r;
}

} // namespace

const char* describe(LostFolder how)
{
    switch (how) {
    case LostFolder::FolderSwappedForLink: return "the folder swapped for a link to another user's folder";
    case LostFolder::UserFolderSwappedForLink:
        return "the user's folder swapped for a link to one holding a folder of that name";
    case LostFolder::ReachedThroughLink: return "the user's folder moved and reached through a link";
    case LostFolder::ReplacedByAnother: return "moved away, another folder of that name in its place";
    case LostFolder::OpenedToOthers: return "opened to everybody";
    case LostFolder::Removed: return "removed";
    }
    // Reached only by a value outside the enum.
    return "?";
}

LostWorkingFolder::LostWorkingFolder(LostFolder how, const std::string& folder)
    : m_folder(fs::path(folder).lexically_normal().string()), m_root(rootEntries())
{
    while (m_folder.size() > 1 && m_folder.back() == '/') m_folder.pop_back();
    const fs::path carpeta(m_folder);
    // The trailing slash had to go first: the parent of "/t/u/w/" is "/t/u/w", that of "/t/u/w" is
    // "/t/u".
    const fs::path usuario = carpeta.parent_path();
    std::error_code ec;
    switch (how) {
    case LostFolder::FolderSwappedForLink:
        fs::rename(carpeta, m_folder + ".movida", ec);
        if (!ec) fs::create_directory_symlink(m_other.path(), carpeta, ec);
        m_offered = m_other.path();
        break;
    case LostFolder::UserFolderSwappedForLink:
        // The folder of the same name is made before the link is laid, so the path leads somewhere
        // at once: with "/t/u" a link to m_other, "/t/u/w" is m_other's "w".
        fs::create_directory(m_other / carpeta.filename().string(), ec);
        if (!ec) fs::rename(usuario, usuario.string() + ".movida", ec);
        if (!ec) fs::create_directory_symlink(m_other.path(), usuario, ec);
        m_offered = m_other / carpeta.filename().string();
        break;
    case LostFolder::ReachedThroughLink:
        // m_offered stays empty here, since the path still ends in the same folder and writing
        // there is right.
        fs::rename(usuario, usuario.string() + ".movida", ec);
        if (!ec) fs::create_directory_symlink(usuario.string() + ".movida", usuario, ec);
        break;
    case LostFolder::ReplacedByAnother:
        fs::rename(carpeta, m_folder + ".movida", ec);
        if (!ec && ::mkdir(m_folder.c_str(), 0700) != 0) ec.assign(errno, std::generic_category());
        m_offered = m_folder;
        break;
    case LostFolder::OpenedToOthers:
        fs::permissions(carpeta, fs::perms::all, ec);
        break;
    case LostFolder::Removed:
        fs::remove_all(carpeta, ec);
        break;
    }
    // A step that failed skips those after it; the test is marked failed, but the object is still
    // built.
    if (ec) ADD_FAILURE() << describe(how) << ": " << ec.message();
}

// Puts nothing back: links, ".movida" folders and opened permissions stay as the constructor left
// them.
LostWorkingFolder::~LostWorkingFolder() = default;

::testing::AssertionResult LostWorkingFolder::nothingWrittenElsewhere() const
{
    // symlink_status does not follow links, so a link put in the offered folder's place counts as
    // gone too.
    if (!m_offered.empty() && !fs::is_directory(fs::symlink_status(m_offered)))
        return ::testing::AssertionFailure() << "the folder offered is gone: " << m_offered;
    for (const std::string& lugar : {m_offered, m_other.path()}) {
        if (lugar.empty()) continue;
        const auto dentro = folderContents(lugar);
        // The folder of that name offered inside the other user's is his.
        for (const std::string& f : dentro)
            if (lugar != m_other.path() || f != fs::path(m_offered).filename().string())
                return ::testing::AssertionFailure() << "written in " << lugar << ": " << f;
    }
    for (const std::string& e : rootEntries())
        if (!m_root.count(e)) return ::testing::AssertionFailure() << "written in /: " << e;
    return ::testing::AssertionSuccess();
}

FlippedWorkingFolder::FlippedWorkingFolder(const std::string& folder) : m_root(rootEntries())
{
    fs::path carpeta = fs::path(folder).lexically_normal();
    // A path ending in "/" has no filename; its parent is the same folder without the slash.
    if (!carpeta.has_filename()) carpeta = carpeta.parent_path();
    m_folder = carpeta.string();
    m_seen.insert(carpeta.filename().string());
    // When lstat fails the account stays 0, which turns off the check by owner in
    // nothingWrittenElsewhere().
    if (struct stat st {}; ::lstat(m_folder.c_str(), &st) == 0) m_runAccount = st.st_uid;
    m_user = carpeta.parent_path().string();
    // Beside the user's folder, hence in the same parent: an exchange of names cannot cross file
    // systems.
    m_link = m_user + ".enlace";
    m_offered = m_other / carpeta.filename().string();
    std::error_code ec;
    fs::create_directory(m_offered, ec);
    if (!ec) fs::create_directory_symlink(m_other.path(), m_link, ec);
    if (ec) {
        ADD_FAILURE() << "cannot lay the link: " << ec.message();
        return;
    }
    // Started last, once every path is set. From here until the join in stop(), m_swapped and
    // m_seen belong to the thread and have no lock.
    m_thread = std::thread([this] {
        using namespace std::chrono_literals;
        int vuelta = 0;
        while (!m_stop) {
            // Each exchange swaps the real folder and the link in one step.
            if (::renameat2(AT_FDCWD, m_user.c_str(), AT_FDCWD, m_link.c_str(), RENAME_EXCHANGE) != 0) break;
            // Changed only after an exchange that worked, so it still tells which name holds the
            // real folder if the loop breaks off.
            m_swapped = !m_swapped;
            if (m_swapped) ++m_flips;
            // The user's folder in place: what the run keeps in it now.
            if (!m_swapped)
                for (const std::string& f : folderContents(m_folder)) m_seen.insert(fs::path(f).filename().string());
            // The link stands for 2 ms; the real folder for 8, 11, 14, 17, 20, 23, then 5 ms, and
            // round again, so the flips keep no fixed beat with the program.
            std::this_thread::sleep_for(m_swapped ? 2ms : std::chrono::milliseconds(5 + (++vuelta % 7) * 3));
        }
    });
}

// May be called again: the second time there is no thread to join and nothing to swap back.
void FlippedWorkingFolder::stop()
{
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
    if (m_swapped && ::renameat2(AT_FDCWD, m_user.c_str(), AT_FDCWD, m_link.c_str(), RENAME_EXCHANGE) == 0)
        m_swapped = false;
    std::error_code ec;
    // While still swapped, m_link is the name of the user's real folder, so it is removed only
    // once the exchange back is done.
    if (!m_swapped) fs::remove(m_link, ec);
}

// Destroying a std::thread not yet joined would terminate the program.
FlippedWorkingFolder::~FlippedWorkingFolder() { stop(); }

::testing::AssertionResult FlippedWorkingFolder::nothingWrittenElsewhere(const std::vector<std::string>& runNames) const
{
    for (const std::string& lugar : {m_offered, m_other.path()})
        for (const std::string& f : folderContents(lugar))
            if (lugar != m_other.path() || f != fs::path(m_offered).filename().string())
                return ::testing::AssertionFailure() << "written in " << lugar << ": " << f;
    // Reads m_seen without a lock, so stop() must have been called before this check.
    std::set<std::string> nombres(m_seen);
    nombres.insert(runNames.begin(), runNames.end());
    // A name too short to tell (".", "tmp") would match what anybody makes.
    for (auto it = nombres.begin(); it != nombres.end();) it = it->size() < 4 ? nombres.erase(it) : std::next(it);
    for (const std::string& e : rootEntries()) {
        if (m_root.count(e)) continue;
        struct stat st {};
        const bool suya = m_runAccount != 0 && ::lstat(("/" + e).c_str(), &st) == 0 && st.st_uid == m_runAccount;
        // Looks for the name anywhere in the entry: with "data.csv" noted, "/data.csv.x1" counts
        // as the run's.
        const bool nombrada = std::any_of(nombres.begin(), nombres.end(),
                                          [&](const std::string& n) { return e.find(n) != std::string::npos; });
        if (suya || nombrada) return ::testing::AssertionFailure() << "written in /: " << e;
    }
    return ::testing::AssertionSuccess();
}

FlippingAccount::FlippingAccount(const Account& account, const std::string& folder, const std::string& offered,
                                 std::chrono::microseconds hold)
    : m_folder(fs::path(folder).lexically_normal().string())
{
    while (m_folder.size() > 1 && m_folder.back() == '/') m_folder.pop_back();
    m_link = m_folder + ".enlace";
    std::error_code ec;
    fs::create_directory_symlink(offered, m_link, ec);
    // lchown gives the account the link itself; chown would follow it and change the owner of
    // `offered`.
    if (ec || ::lchown(m_link.c_str(), account.uid, account.gid) != 0) {
        ADD_FAILURE() << "cannot lay the link: " << (ec ? ec.message() : std::string(strerror(errno)));
        return;
    }
    start(account, hold);
}

FlippingAccount::FlippingAccount(const Account& account, const std::string& folder, const std::string& other,
                                 std::chrono::microseconds hold, ExchangeFolders)
    : m_folder(fs::path(folder).lexically_normal().string()), m_link(fs::path(other).lexically_normal().string()),
      m_linkLaid(false)
{
    start(account, hold);
}

void FlippingAccount::start(const Account& account, std::chrono::microseconds hold)
{
    // Mapped shared before the fork: ordinary members would be copied, and the child would never
    // see `stop` nor the parent the flips.
    void* shared = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        ADD_FAILURE() << "no shared memory for the flipper";
        return;
    }
    m_shared = new (shared) Shared;
    m_pid = ::fork();
    if (m_pid == 0) {
        // Nothing of the test framework in the child: the flips alone.
        if (!switchToAccount(account)) ::_exit(1);
        // Microseconds to nanoseconds, 500 giving 500000. The seconds field stays 0, so `hold`
        // must be under one second or nanosleep refuses it.
        const struct timespec espera {0, static_cast<long>(hold.count()) * 1000};
        while (!m_shared->stop) {
            if (::renameat2(AT_FDCWD, m_folder.c_str(), AT_FDCWD, m_link.c_str(), RENAME_EXCHANGE) != 0) ::_exit(2);
            const bool swapped = !m_shared->swapped;
            m_shared->swapped = swapped;
            // Counts only the turns that put the link in place: five exchanges make three flips.
            if (swapped) ++m_shared->flips;
            ::nanosleep(&espera, nullptr);
        }
        ::_exit(0);
    }
    if (m_pid < 0) ADD_FAILURE() << "cannot start the flipper";
}

void FlippingAccount::stop()
{
    if (m_pid > 0) {
        m_shared->stop = true;
        int status = 0;
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
        // A child that could not switch account (1) or exchange the names (2) is reported only
        // here.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ADD_FAILURE() << "the flipper failed: " << status;
        // Keeps a second stop(), such as the destructor's, from waiting for a child already
        // reaped.
        m_pid = 0;
    }
    // The child is gone by now, so nobody else flips; this last exchange is done under the test's
    // own account.
    if (m_shared && m_shared->swapped &&
        ::renameat2(AT_FDCWD, m_folder.c_str(), AT_FDCWD, m_link.c_str(), RENAME_EXCHANGE) == 0)
        m_shared->swapped = false;
    std::error_code ec;
    if (m_linkLaid && (!m_shared || !m_shared->swapped)) fs::remove(m_link, ec);
}

int FlippingAccount::flips() const
{
    // No shared memory means start() was not reached or failed, hence no flips.
    return m_shared ? m_shared->flips.load() : 0;
}

FlippingAccount::~FlippingAccount()
{
    // The child must have ended and `swapped` been read before the memory goes.
    stop();
    if (m_shared) {
        // Built by placement new in mapped memory, so it is destroyed by hand and never deleted.
        m_shared->~Shared();
        ::munmap(m_shared, sizeof(Shared));
    }
}

} // namespace kovel::testing

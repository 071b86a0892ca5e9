// The undo of a change cut short: what a crash, a power cut or a kill in the
// middle of a write transaction leaves beside a database file is the
// engine's rollback journal, "<file>-journal", a "hot" journal that the
// engine plays back by itself at the first read of any connection that can
// write. This file decides, before any such connection is opened on the file
// in place, whether that journal is the file's own, and then lets the engine
// play it back in place, or sets it aside unplayed. Before a writable open,
// a "-wal" (and its "-shm") that a file in rollback mode cannot own is set
// aside too (setAsideForeignWal). No other file beside the database is ever
// read, renamed or removed here: a file of any other name
// (an older copy a person left, another account's file, a link, a folder) is
// nothing of the undo's.
//
// The states of one undo (Database::undoCutShortChange), each entered only
// from the one before it; a kill in any of them leaves nothing beside the
// database but its own journal (or, once set aside, the journal under its
// new name), so the next open simply starts again at NO_JOURNAL:
//
//   NO_JOURNAL   No "<file>-journal" (an lstat): nothing to do, the open goes
//                on. The only look taken before anything is held.
//   SEEN         A journal is there. The engine, through a connection that
//                cannot write, judges it: not hot (a writer alive whose lock
//                the engine sees) -> the open goes on; hot -> HELD. (Beside
//                an empty file, which the engine's probe would take as a
//                cue to remove the journal, READ asks for a writer's lock.)
//   HELD         The file and its folder must be writable (else 3051 naming
//                which); the lock file held shared (an exclusive holder, one
//                that may be replacing the file, refuses it as any open);
//                idle readers do not stop it. From here on every state is
//                read again: the journal gone -> done. Another workstation's
//                presence file (the guard) -> 3045 naming it, untouched.
//   READ         The journal and the file, only as regular files and not
//                through a link (a link under the journal's name is set
//                aside as it is, never followed, with its box; anything
//                else that is no file: a box naming it, untouched), both
//                read in place: the file through the engine's own handle
//                (see EngineFileReader) under the engine's shared lock, held
//                until the trial is over, the journal a record at a time;
//                each one's identity recorded (device, inode, size,
//                modification time) and checked again after the trial
//                (changed -> start again).
//   JUDGED       The journal's header and records read as the engine reads
//                them: it belongs to the file when, holding page 1, its saved
//                page 1 has the file's page size and text encoding and a
//                change counter equal to the file's or one less (never by
//                the mark of the last commit, which every commit writes
//                anew); or, holding
//                none, its page size and starting size are the file's. One
//                that names a super-journal never belongs (the program
//                writes none). Then TRIED: the engine plays the journal back
//                onto the file through the "kovel-prueba" layer, which keeps
//                the pages written aside (TrialPages) and never removes the
//                journal, and the result must pass the quick check, have the
//                length its header gives and read as the program's (the
//                guard's fits()).
//   PLAYING      Fits: a connection in place through the "kovel-deshacer"
//                file layer, whose first exclusive lock, the engine's own
//                before it plays a hot journal back (a reader in the middle
//                of a read blocks it; an idle one does not), compares both
//                identities with the recorded ones: changed -> the engine
//                plays nothing, and the undo starts again (a few times, then
//                3045). Same -> the engine plays back, syncs the file,
//                removes the journal (its answer checked: a failure names its
//                cause, and the journal, still whole, plays again next time).
//   SETTING_ASIDE Does not fit: under the engine's exclusive lock, taken by
//                the undo itself through a handle of the engine's, with the
//                same comparison, the journal is renamed, never over
//                anything, to the first free "<file>-journal.NO_CORRESPONDE
//                [-n]" (a longer name once those run out) and the folder
//                flushed. A refused rename names its cause. The box that says
//                so (3049) is told through the guard's tell() and the open
//                goes on, or, with no one to tell it, the open fails with it.
//   DONE         Nothing of the undo is left; the open goes on.
#include "platform/database.h"

#include "platform/db_internal.h"
#include "platform/files.h"
#include "platform/working_folder.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace kovel::db {

using namespace detail;

std::string detail::journalOf(const std::string& file) { return file + "-journal"; }

// Named, not anonymous: the library's sources may be compiled as one.
namespace undo {

// How long the undo waits for a reader in the middle of a read.
constexpr int kWaitForReadersMs = 5000;
// How often the undo starts again when the file or its journal changed
// between being read and being played (another copy undoing it meanwhile).
constexpr int kAttempts = 3;
constexpr const char* kNotFitting = "-journal.NO_CORRESPONDE";
constexpr const char* kLayerName = "kovel-deshacer";


std::string why(int error) { return std::strerror(error); }

// Which file a name holds (files::sameFile), and as what it stands: its
// size and modification time, which a write changes.
struct Identity {
    struct stat st {};
    off_t size() const { return st.st_size; }
    bool operator==(const Identity& o) const
    {
        return files::sameFile(st, o.st) && st.st_size == o.st.st_size && st.st_mtim.tv_sec == o.st.st_mtim.tv_sec &&
               st.st_mtim.tv_nsec == o.st.st_mtim.tv_nsec;
    }
};
Identity identityOf(const struct stat& st) { return Identity{st}; }
std::optional<Identity> identityAt(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return identityOf(st);
}

// ---------------------------------------------------------------------------
// The journal as the engine reads it back, read in place a record at a time:
// however long, it is never held whole.

std::uint32_t get4(const unsigned char* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
bool powerOfTwoBetween(std::uint32_t v, std::uint32_t low, std::uint32_t high)
{
    return v >= low && v <= high && (v & (v - 1)) == 0;
}

const unsigned char kJournalMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr std::uint32_t kPendingByte = 0x40000000;

struct JournalFacts {
    bool readable = false;   // a header the engine plays back from
    std::uint32_t pageSize = 0;
    std::uint32_t startPages = 0;   // the database's size when the change began
    bool holdsPage1 = false;
    std::string page1;   // the first 100 bytes of page 1 as the journal saved it
    bool namesSuperJournal = false;
    std::uint64_t records = 0;   // the pages it would play back
};

// Reads `n` bytes at `at` of the open file `fd`; false when fewer are there.
bool readAt(int fd, void* to, std::size_t n, off_t at)
{
    char* p = static_cast<char*>(to);
    while (n > 0) {
        const ssize_t r = ::pread(fd, p, n, at);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        p += r;
        n -= std::size_t(r);
        at += r;
    }
    return true;
}

bool magicAt(int fd, std::uint64_t size, std::uint64_t at)
{
    unsigned char m[8];
    return at + 8 <= size && readAt(fd, m, 8, off_t(at)) && std::memcmp(m, kJournalMagic, 8) == 0;
}

// The records the engine would play from the journal open as `fd`, `size`
// bytes long, segment by segment, up to where its playback stops (a short
// record, page 0, the super-journal's record, a record whose checksum
// fails, a segment without its header).
JournalFacts readJournal(int fd, std::uint64_t size)
{
    JournalFacts f;
    unsigned char h[28];
    if (size < 28 || !readAt(fd, h, 28, 0) || std::memcmp(h, kJournalMagic, 8) != 0) return f;
    const std::uint32_t sector = get4(h + 20);
    f.pageSize = get4(h + 24);
    f.startPages = get4(h + 16);
    if (!powerOfTwoBetween(sector, 32, 65536) || !powerOfTwoBetween(f.pageSize, 512, 65536)) return f;
    f.readable = true;
    const std::size_t record = 8 + std::size_t(f.pageSize);
    const std::uint32_t superPage = kPendingByte / f.pageSize + 1;
    // A super-journal's name closes the journal: its page number record,
    // the name, its length, its checksum and the magic.
    unsigned char tail[20];
    if (size >= 20 && readAt(fd, tail, 20, off_t(size - 20)) && std::memcmp(tail + 12, kJournalMagic, 8) == 0) {
        const std::uint32_t length = get4(tail + 4);
        unsigned char page[4];
        if (length > 0 && std::uint64_t(length) + 20 <= size &&
            readAt(fd, page, 4, off_t(size - 20 - length)) && get4(page) == superPage)
            f.namesSuperJournal = true;
    }
    std::vector<unsigned char> buf(record);
    std::uint64_t at = 0;
    while (at + 28 <= size && magicAt(fd, size, at)) {
        unsigned char seg[28];
        if (!readAt(fd, seg, 28, off_t(at))) return f;
        std::uint64_t count = get4(seg + 8);
        const std::uint32_t checksumStart = get4(seg + 12);
        const std::uint64_t first = at + sector;
        if (count == 0xffffffffu) count = first < size ? (size - first) / record : 0;
        std::uint64_t r = first;
        for (std::uint64_t n = 0; n < count; ++n, r += record) {
            if (r + record > size || !readAt(fd, buf.data(), record, off_t(r))) return f;
            const std::uint32_t page = get4(buf.data());
            if (page == 0 || page == superPage) return f;
            const unsigned char* data = buf.data() + 4;
            std::uint32_t sum = checksumStart;
            for (int i = int(f.pageSize) - 200; i > 0; i -= 200) sum += data[i];
            if (sum != get4(data + f.pageSize)) return f;
            ++f.records;
            if (page == 1 && !f.holdsPage1) {
                f.holdsPage1 = true;
                f.page1.assign(reinterpret_cast<const char*>(data), 100);
            }
        }
        at = ((r + sector - 1) / sector) * sector;
    }
    return f;
}

// Whether a journal belongs to the file whose first 100 bytes are `header`
// (a schema change such as an upgrade changes the schema cookie, so the
// cookie says nothing).
bool belongs(const JournalFacts& j, const std::string& header, off_t fileSize)
{
    using F = HeaderField;
    const auto field = [&header](F f) { return *headerFieldIn(header, f); };
    if (!j.readable || !headerFieldIn(header, F::PageSize)) return false;
    const std::uint32_t pageSize = field(F::PageSize);
    if (j.pageSize != pageSize) return false;
    const std::uint32_t counter = field(F::ChangeCounter);
    if (j.holdsPage1) {
        // The mark of the last commit is no part of the rule: every commit
        // that changes rows writes a new one, so the saved page 1 holds the
        // mark before the change and the file may hold either.
        const auto saved = headerFieldIn(j.page1, F::ChangeCounter);
        return saved && headerFieldIn(j.page1, F::PageSize) == pageSize &&
               headerFieldIn(j.page1, F::TextEncoding) == field(F::TextEncoding) &&
               (*saved == counter || *saved + 1 == counter);
    }
    // Page 1 untouched by the change: its size field is still the size the
    // change started from (when the engine keeps it valid).
    if (j.startPages == 0) return false;
    if (field(F::PageCountValidFor) == counter && field(F::PageCount) != 0) return field(F::PageCount) == j.startPages;
    return std::uint64_t(j.startPages) * pageSize <= std::uint64_t(fileSize);
}

// ---------------------------------------------------------------------------
// Reading the file and its journal in place.

// Opens `path` for reading as a regular file, not through a link, not
// waiting on a pipe; -1 with errno (ENOENT, or EINVAL for what is no file).
int openRegular(const std::string& path, struct stat& st)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP) errno = EINVAL;
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

// The database file's first bytes (up to its header's 100, fewer where it
// is shorter) and its length, read through the engine's own handle
// (EngineFileReader: never a descriptor of ours, whose closing would let go
// of this process's locks on the file); false with errno.
bool readStart(EngineFileReader& file, std::string& start, std::int64_t& size)
{
    if (!file.size(size)) return false;
    start.assign(std::size_t(std::min<std::int64_t>(100, size)), '\0');
    return start.empty() || file.read(start.data(), int(start.size()), 0);
}

// Where the trial keeps the pages it writes: a file of its own folder in
// the working folder, or, where that lacks the room, a marked temporary
// beside the database (which the program's one sweeper removes once no one
// holds it); removed whatever happens, a refused removal told.
class TrialPages {
public:
    ~TrialPages() { remove(); }
    // A file with `room` bytes set apart for it, in the working folder or
    // beside `file`; false with what lacks room (`noRoom`) or another cause.
    bool make(const std::string& file, std::uint64_t room, bool& noRoom, std::string& failure)
    {
        noRoom = false;
        std::string why;
        m_folder = paths::makeUniqueFolderInWorkingFolder("", "deshacer-", &why);
        if (!m_folder.empty()) {
            m_fd = paths::openInWorkingFolder(m_folder + "/paginas", O_RDWR | O_CREAT, &why);
            if (m_fd >= 0 && setApart(m_fd, room)) return true;
            if (m_fd >= 0 && errno != ENOSPC && errno != EDQUOT) {
                failure = std::strerror(errno);
                return false;
            }
            if (m_fd >= 0) ::close(m_fd);
            m_fd = -1;
        }
        if (!remove()) {
            failure = std::strerror(errno);
            return false;
        }
        std::string beside;
        if (m_beside.begin(file + ".deshacer", 0600, &beside)) {
            if (setApart(m_beside.fd(), room)) {
                m_fd = m_beside.fd();
                return true;
            }
            const int e = errno;
            m_beside.discard();
            if (e != ENOSPC && e != EDQUOT) {
                failure = std::strerror(e);
                return false;
            }
        } else if (errno != ENOSPC && errno != EDQUOT) {
            failure = beside;
            return false;
        }
        noRoom = true;
        return false;
    }
    int fd() const { return m_fd; }
    // False with errno when something of it cannot be removed.
    bool remove()
    {
        if (m_fd >= 0 && m_fd != m_beside.fd()) ::close(m_fd);
        m_fd = -1;
        m_beside.discard();
        if (m_folder.empty()) return true;
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
        if (ec) {
            errno = ec.value();
            return false;
        }
        m_folder.clear();
        return true;
    }

private:
    // The room set apart on the disk, so that the trial cannot run out of
    // it half-way; where the file system sets none apart, its free room.
    static bool setApart(int fd, std::uint64_t room)
    {
        if (room == 0) return true;
        const int rc = ::posix_fallocate(fd, 0, off_t(room));
        if (rc == 0) return true;
        if (rc != EOPNOTSUPP && rc != EINVAL) {
            errno = rc;
            return false;
        }
        struct statvfs vs {};
        if (::fstatvfs(fd, &vs) == 0 && std::uint64_t(vs.f_bavail) * vs.f_frsize < room) {
            errno = ENOSPC;
            return false;
        }
        return true;
    }

    std::string m_folder;
    int m_fd = -1;
    files::NewFile m_beside;
};

// ---------------------------------------------------------------------------
// The file layer of the in-place step: the system's own, with one check at
// the engine's first exclusive lock of the database file.

struct InPlace {
    std::string file, journal;
    Identity fileId, journalId;
    bool locked = false;   // the engine's exclusive lock was taken and checked
    bool changed = false;   // the file or its journal was not what was read
    bool writing = false;   // the engine has begun to put pages back
};
thread_local InPlace* t_inPlace = nullptr;

struct LayerFile {
    sqlite3_file base;
    sqlite3_file* real;
    bool mainDb;
};

sqlite3_vfs* g_system = nullptr;
sqlite3_vfs g_layer{};

sqlite3_file* realOf(sqlite3_file* f) { return reinterpret_cast<LayerFile*>(f)->real; }

// Renames `from` to the first free name of those `base` begins, never over
// one and never following a link: `base`, then `base`-2 ... -9999, then,
// should all of those be taken, `base` with a random part, so that a name is
// always found. The name taken is given in `taken`; false with errno.
bool renameAside(const std::string& from, const std::string& base, std::string& taken)
{
    std::random_device random;
    for (long n = 1; n <= 10000 + 1000; ++n) {   // a thousand random names all taken: no such folder
        std::string name = base;
        if (n >= 10000) {
            char part[24];
            std::snprintf(part, sizeof part, "-%08x%08x", unsigned(random()), unsigned(random()));
            name += part;
        } else if (n > 1) {
            name += "-" + std::to_string(n);
        }
        if (files::rename(from, name)) {
            taken = name;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    errno = EEXIST;
    return false;
}

int layerClose(sqlite3_file* f)
{
    sqlite3_file* r = realOf(f);
    const int rc = r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
    return rc;
}
int layerRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return realOf(f)->pMethods->xRead(realOf(f), b, n, o); }
int layerWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o)
{
    LayerFile* lf = reinterpret_cast<LayerFile*>(f);
    if (lf->mainDb && t_inPlace && t_inPlace->locked && !t_inPlace->writing) {
        t_inPlace->writing = true;
        reachCutShortStep("page played back");
    }
    return lf->real->pMethods->xWrite(lf->real, b, n, o);
}
int layerTruncate(sqlite3_file* f, sqlite3_int64 s) { return realOf(f)->pMethods->xTruncate(realOf(f), s); }
int layerSync(sqlite3_file* f, int flags)
{
    LayerFile* lf = reinterpret_cast<LayerFile*>(f);
    const int rc = lf->real->pMethods->xSync(lf->real, flags);
    if (rc == SQLITE_OK && lf->mainDb && t_inPlace && t_inPlace->writing) reachCutShortStep("played back");
    return rc;
}
int layerFileSize(sqlite3_file* f, sqlite3_int64* s) { return realOf(f)->pMethods->xFileSize(realOf(f), s); }
int layerUnlock(sqlite3_file* f, int l) { return realOf(f)->pMethods->xUnlock(realOf(f), l); }
int layerCheckReserved(sqlite3_file* f, int* r) { return realOf(f)->pMethods->xCheckReservedLock(realOf(f), r); }
int layerFileControl(sqlite3_file* f, int op, void* a) { return realOf(f)->pMethods->xFileControl(realOf(f), op, a); }
int layerSectorSize(sqlite3_file* f) { return realOf(f)->pMethods->xSectorSize(realOf(f)); }
int layerDeviceCharacteristics(sqlite3_file* f)
{
    return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f));
}
int layerShmMap(sqlite3_file* f, int i, int s, int e, void volatile** p)
{
    return realOf(f)->pMethods->xShmMap(realOf(f), i, s, e, p);
}
int layerShmLock(sqlite3_file* f, int o, int n, int fl) { return realOf(f)->pMethods->xShmLock(realOf(f), o, n, fl); }
void layerShmBarrier(sqlite3_file* f) { realOf(f)->pMethods->xShmBarrier(realOf(f)); }
int layerShmUnmap(sqlite3_file* f, int d) { return realOf(f)->pMethods->xShmUnmap(realOf(f), d); }
int layerFetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p)
{
    return realOf(f)->pMethods->xFetch(realOf(f), o, n, p);
}
int layerUnfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return realOf(f)->pMethods->xUnfetch(realOf(f), o, p); }

// The engine takes its exclusive lock on the database file before it plays
// a hot journal back; with it held, nobody else's engine reads or writes the
// file, and the journal is checked to be the one judged.
int layerLock(sqlite3_file* f, int level)
{
    LayerFile* lf = reinterpret_cast<LayerFile*>(f);
    int rc = lf->real->pMethods->xLock(lf->real, level);
    InPlace* p = t_inPlace;
    if (rc != SQLITE_OK || level != SQLITE_LOCK_EXCLUSIVE || !lf->mainDb || !p || p->locked) return rc;
    sqlite3_int64 size = -1;
    const auto file = identityAt(p->file);
    const auto journal = identityAt(p->journal);
    if (lf->real->pMethods->xFileSize(lf->real, &size) != SQLITE_OK || !file || *file != p->fileId || !journal ||
        *journal != p->journalId || size != p->fileId.size()) {
        p->changed = true;
        lf->real->pMethods->xUnlock(lf->real, SQLITE_LOCK_SHARED);
        return SQLITE_BUSY;
    }
    p->locked = true;
    reachCutShortStep("locked");
    return SQLITE_OK;
}

const sqlite3_io_methods kLayerMethods = {
    3,           layerClose,        layerRead,          layerWrite,      layerTruncate,
    layerSync,   layerFileSize,     layerLock,          layerUnlock,     layerCheckReserved,
    layerFileControl, layerSectorSize, layerDeviceCharacteristics, layerShmMap, layerShmLock,
    layerShmBarrier, layerShmUnmap, layerFetch,         layerUnfetch,
};

int layerOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags)
{
    LayerFile* lf = reinterpret_cast<LayerFile*>(f);
    lf->real = reinterpret_cast<sqlite3_file*>(lf + 1);
    lf->mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    f->pMethods = nullptr;
    const int rc = g_system->xOpen(g_system, name, lf->real, flags, outFlags);
    if (rc == SQLITE_OK && lf->real->pMethods) f->pMethods = &kLayerMethods;
    return rc;
}
int layerDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    const int rc = g_system->xDelete(g_system, name, syncDir);
    if (rc == SQLITE_OK && t_inPlace && t_inPlace->journal == name) reachCutShortStep("journal removed");
    return rc;
}
int layerAccess(sqlite3_vfs*, const char* n, int fl, int* r) { return g_system->xAccess(g_system, n, fl, r); }
int layerFullPathname(sqlite3_vfs*, const char* n, int o, char* out)
{
    return g_system->xFullPathname(g_system, n, o, out);
}
void* layerDlOpen(sqlite3_vfs*, const char* n) { return g_system->xDlOpen(g_system, n); }
void layerDlError(sqlite3_vfs*, int n, char* m) { g_system->xDlError(g_system, n, m); }
void (*layerDlSym(sqlite3_vfs*, void* h, const char* s))(void) { return g_system->xDlSym(g_system, h, s); }
void layerDlClose(sqlite3_vfs*, void* h) { g_system->xDlClose(g_system, h); }
int layerRandomness(sqlite3_vfs*, int n, char* o) { return g_system->xRandomness(g_system, n, o); }
int layerSleep(sqlite3_vfs*, int us) { return g_system->xSleep(g_system, us); }
int layerCurrentTime(sqlite3_vfs*, double* t) { return g_system->xCurrentTime(g_system, t); }
int layerGetLastError(sqlite3_vfs*, int n, char* m) { return g_system->xGetLastError(g_system, n, m); }
int layerCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* t) { return g_system->xCurrentTimeInt64(g_system, t); }

// The layer, registered once beside the system's (never the default).
bool registerLayer()
{
    static std::once_flag once;
    static bool registered = false;
    std::call_once(once, [] {
        sqlite3_initialize();
        g_system = sqlite3_vfs_find("unix");
        if (!g_system || g_system->iVersion < 2) return;
        g_layer.iVersion = 2;
        g_layer.szOsFile = int(sizeof(LayerFile)) + g_system->szOsFile;
        g_layer.mxPathname = g_system->mxPathname;
        g_layer.zName = kLayerName;
        g_layer.xOpen = layerOpen;
        g_layer.xDelete = layerDelete;
        g_layer.xAccess = layerAccess;
        g_layer.xFullPathname = layerFullPathname;
        g_layer.xDlOpen = layerDlOpen;
        g_layer.xDlError = layerDlError;
        g_layer.xDlSym = layerDlSym;
        g_layer.xDlClose = layerDlClose;
        g_layer.xRandomness = layerRandomness;
        g_layer.xSleep = layerSleep;
        g_layer.xCurrentTime = layerCurrentTime;
        g_layer.xGetLastError = layerGetLastError;
        g_layer.xCurrentTimeInt64 = layerCurrentTimeInt64;
        registered = sqlite3_vfs_register(&g_layer, 0) == SQLITE_OK;
    });
    return registered;
}

// ---------------------------------------------------------------------------
// The file layer of the trial: the engine plays the journal back onto the
// file in place, as it would for real, but every page it writes goes to the
// trial's pages (TrialPages) and is read back from there; the file itself is
// only read, under the shared lock the undo holds for the whole trial, and
// the journal only read and never removed. The room the trial needs is
// that of the pages the journal puts back, about the journal's size, and
// its memory that of their index.

constexpr const char* kTrialLayerName = "kovel-prueba";

struct Trial {
    std::string file, journal;
    int pages = -1;   // TrialPages::fd()
    bool journalGone = false;   // the engine took it as removed
    bool inPlaceWrite = false;   // a write the layer let through (never)
};
thread_local Trial* t_trial = nullptr;

struct TrialFile {
    sqlite3_file base;
    sqlite3_file* real;
    bool mainDb;
    int level;   // the lock the engine believes it holds
    std::uint32_t pageSize;   // the unit the pages are kept in
    sqlite3_int64 size;   // the file's length as the engine sees it
    sqlite3_int64 realUpTo;   // bytes of the file still its own (a truncation cuts it)
    std::unordered_map<std::uint64_t, off_t>* places;   // page -> its place among the trial's pages
    off_t next;
};

sqlite3_vfs g_trialLayer{};

TrialFile* trialOf(sqlite3_file* f) { return reinterpret_cast<TrialFile*>(f); }

bool pagesReadAt(void* to, std::size_t n, off_t at) { return readAt(t_trial->pages, to, n, at); }
bool pagesWriteAt(const void* from, std::size_t n, off_t at)
{
    const char* p = static_cast<const char*>(from);
    while (n > 0) {
        const ssize_t w = ::pwrite(t_trial->pages, p, n, at);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        n -= std::size_t(w);
        at += w;
    }
    return true;
}

// Bytes of the file itself at `at`, zeros past what is still its own.
int realBytes(TrialFile* t, char* to, int n, sqlite3_int64 at)
{
    const sqlite3_int64 own = std::max<sqlite3_int64>(0, std::min<sqlite3_int64>(n, t->realUpTo - at));
    if (own < n) std::memset(to + own, 0, std::size_t(n - own));
    if (own == 0) return SQLITE_OK;
    const int rc = t->real->pMethods->xRead(t->real, to, int(own), at);
    return rc == SQLITE_IOERR_SHORT_READ ? SQLITE_OK : rc;
}

int trialClose(sqlite3_file* f)
{
    TrialFile* t = trialOf(f);
    delete t->places;
    t->places = nullptr;
    return t->real->pMethods ? t->real->pMethods->xClose(t->real) : SQLITE_OK;
}

int trialRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o)
{
    TrialFile* t = trialOf(f);
    if (!t->mainDb) return t->real->pMethods->xRead(t->real, b, n, o);
    char* out = static_cast<char*>(b);
    const sqlite3_int64 end = std::min<sqlite3_int64>(o + n, t->size);
    for (sqlite3_int64 at = o; at < end;) {
        const std::uint64_t page = std::uint64_t(at) / t->pageSize;
        const sqlite3_int64 within = at % t->pageSize;
        const int len = int(std::min<sqlite3_int64>(t->pageSize - within, end - at));
        const auto slot = t->places->find(page);
        if (slot != t->places->end()) {
            if (!pagesReadAt(out + (at - o), std::size_t(len), slot->second + within)) return SQLITE_IOERR_READ;
        } else if (const int rc = realBytes(t, out + (at - o), len, at); rc != SQLITE_OK) {
            return rc;
        }
        at += len;
    }
    if (o + n > end) {
        const sqlite3_int64 from = std::max<sqlite3_int64>(0, end - o);
        std::memset(out + from, 0, std::size_t(n - from));
        return SQLITE_IOERR_SHORT_READ;
    }
    return SQLITE_OK;
}

int trialWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o)
{
    TrialFile* t = trialOf(f);
    if (!t->mainDb) return SQLITE_OK;   // the journal is never changed
    const char* in = static_cast<const char*>(b);
    std::vector<char> page;
    for (sqlite3_int64 at = o; at < o + n;) {
        const std::uint64_t number = std::uint64_t(at) / t->pageSize;
        const sqlite3_int64 within = at % t->pageSize;
        const int len = int(std::min<sqlite3_int64>(t->pageSize - within, o + n - at));
        auto slot = t->places->find(number);
        if (slot == t->places->end()) {
            // A page first written: what it held comes first, unless the
            // write covers it whole.
            page.assign(t->pageSize, '\0');
            if (len < int(t->pageSize)) {
                const int rc = realBytes(t, page.data(), int(t->pageSize), sqlite3_int64(number) * t->pageSize);
                if (rc != SQLITE_OK) return rc;
            }
            if (!pagesWriteAt(page.data(), page.size(), t->next)) return errno == ENOSPC ? SQLITE_FULL : SQLITE_IOERR_WRITE;
            slot = t->places->emplace(number, t->next).first;
            t->next += t->pageSize;
        }
        if (!pagesWriteAt(in + (at - o), std::size_t(len), slot->second + within))
            return errno == ENOSPC ? SQLITE_FULL : SQLITE_IOERR_WRITE;
        at += len;
    }
    t->size = std::max<sqlite3_int64>(t->size, o + n);
    return SQLITE_OK;
}

int trialTruncate(sqlite3_file* f, sqlite3_int64 s)
{
    TrialFile* t = trialOf(f);
    if (!t->mainDb) return SQLITE_OK;
    t->size = s;
    t->realUpTo = std::min(t->realUpTo, s);
    for (auto it = t->places->begin(); it != t->places->end();) {
        const sqlite3_int64 start = sqlite3_int64(it->first) * t->pageSize;
        if (start >= s) {
            it = t->places->erase(it);
            continue;
        }
        if (start + t->pageSize > s) {
            const std::vector<char> zeros(std::size_t(start + t->pageSize - s), '\0');
            if (!pagesWriteAt(zeros.data(), zeros.size(), it->second + (s - start))) return SQLITE_IOERR_TRUNCATE;
        }
        ++it;
    }
    return SQLITE_OK;
}
int trialSync(sqlite3_file*, int) { return SQLITE_OK; }
int trialFileSize(sqlite3_file* f, sqlite3_int64* s)
{
    TrialFile* t = trialOf(f);
    if (!t->mainDb) return t->real->pMethods->xFileSize(t->real, s);
    *s = t->size;
    return SQLITE_OK;
}
// The engine's shared lock is the file's own; the locks of a writer, which
// would keep every other reader out, are only believed taken.
int trialLock(sqlite3_file* f, int level)
{
    TrialFile* t = trialOf(f);
    if (t->mainDb && t->level == SQLITE_LOCK_NONE) {
        const int rc = t->real->pMethods->xLock(t->real, SQLITE_LOCK_SHARED);
        if (rc != SQLITE_OK) return rc;
    }
    t->level = std::max(t->level, level);
    return SQLITE_OK;
}
int trialUnlock(sqlite3_file* f, int level)
{
    TrialFile* t = trialOf(f);
    if (t->mainDb && level == SQLITE_LOCK_NONE && t->level != SQLITE_LOCK_NONE) {
        const int rc = t->real->pMethods->xUnlock(t->real, SQLITE_LOCK_NONE);
        if (rc != SQLITE_OK) return rc;
    }
    t->level = std::min(t->level, level);
    return SQLITE_OK;
}
int trialCheckReserved(sqlite3_file* f, int* r)
{
    TrialFile* t = trialOf(f);
    if (!t->mainDb) {
        *r = 0;
        return SQLITE_OK;
    }
    return t->real->pMethods->xCheckReservedLock(t->real, r);
}
// Nothing that would size, move or lock the file itself is passed on.
int trialFileControl(sqlite3_file* f, int op, void* a)
{
    TrialFile* t = trialOf(f);
    if (t->mainDb && (op == SQLITE_FCNTL_HAS_MOVED || op == SQLITE_FCNTL_LOCKSTATE))
        return t->real->pMethods->xFileControl(t->real, op, a);
    return SQLITE_NOTFOUND;
}
int trialSectorSize(sqlite3_file* f) { return trialOf(f)->real->pMethods->xSectorSize(trialOf(f)->real); }
int trialDeviceCharacteristics(sqlite3_file* f)
{
    return trialOf(f)->real->pMethods->xDeviceCharacteristics(trialOf(f)->real);
}

// Version 1: no shared memory and no mapping, which would read the file
// past the trial's pages.
const sqlite3_io_methods kTrialMethods = {
    1,          trialClose,      trialRead,          trialWrite,         trialTruncate,
    trialSync,  trialFileSize,   trialLock,          trialUnlock,        trialCheckReserved,
    trialFileControl, trialSectorSize, trialDeviceCharacteristics, nullptr, nullptr,
    nullptr,    nullptr,         nullptr,            nullptr,
};

int trialOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags)
{
    f->pMethods = nullptr;
    Trial* trial = t_trial;
    const bool mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    const bool journal = (flags & SQLITE_OPEN_MAIN_JOURNAL) != 0;
    if (!trial || (!mainDb && !journal)) {
        // The engine's own temporaries (a sort, a large check): the system's.
        return g_system->xOpen(g_system, name, f, flags, outFlags);
    }
    if (!name || (mainDb ? trial->file : trial->journal) != name || (journal && trial->journalGone))
        return SQLITE_CANTOPEN;
    TrialFile* t = reinterpret_cast<TrialFile*>(f);
    t->real = reinterpret_cast<sqlite3_file*>(t + 1);
    t->mainDb = mainDb;
    t->level = SQLITE_LOCK_NONE;
    t->places = nullptr;
    const int readOnly = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXCLUSIVE |
                                    SQLITE_OPEN_DELETEONCLOSE)) |
                         SQLITE_OPEN_READONLY;
    int realFlags = 0;
    const int rc = g_system->xOpen(g_system, name, t->real, readOnly, &realFlags);
    if (rc != SQLITE_OK || !t->real->pMethods) return rc == SQLITE_OK ? SQLITE_CANTOPEN : rc;
    if (mainDb) {
        t->places = new std::unordered_map<std::uint64_t, off_t>();
        t->next = 0;
        t->pageSize = 4096;
        if (t->real->pMethods->xFileSize(t->real, &t->size) != SQLITE_OK) t->size = 0;
        t->realUpTo = t->size;
        unsigned char h[18];
        if (t->size >= 18 && t->real->pMethods->xRead(t->real, h, 18, 0) == SQLITE_OK) {
            const std::uint32_t v = (std::uint32_t(h[16]) << 8) | h[17];
            const std::uint32_t ps = v == 1 ? 65536u : v;
            if (powerOfTwoBetween(ps, 512, 65536)) t->pageSize = ps;
        }
    }
    f->pMethods = &kTrialMethods;
    // As the engine asked: it plays a journal back only through a handle
    // it believes it may write.
    if (outFlags) *outFlags = flags;
    return SQLITE_OK;
}
int trialDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    if (t_trial && name && t_trial->journal == name) {
        t_trial->journalGone = true;
        return SQLITE_OK;
    }
    if (t_trial && name && t_trial->file == name) return SQLITE_IOERR_DELETE;
    return g_system->xDelete(g_system, name, syncDir);
}
int trialAccess(sqlite3_vfs*, const char* n, int fl, int* r)
{
    if (t_trial && n && t_trial->journal == n && t_trial->journalGone) {
        *r = 0;
        return SQLITE_OK;
    }
    return g_system->xAccess(g_system, n, fl, r);
}

// The trial's layer, registered once beside the system's (never the
// default); the rest of its calls are the in-place layer's.
bool registerTrialLayer()
{
    static std::once_flag once;
    static bool registered = false;
    std::call_once(once, [] {
        if (!registerLayer()) return;
        g_trialLayer = g_layer;
        g_trialLayer.szOsFile = int(sizeof(TrialFile)) + g_system->szOsFile;
        g_trialLayer.zName = kTrialLayerName;
        g_trialLayer.xOpen = trialOpen;
        g_trialLayer.xDelete = trialDelete;
        g_trialLayer.xAccess = trialAccess;
        g_trialLayer.pNext = nullptr;
        registered = sqlite3_vfs_register(&g_trialLayer, 0) == SQLITE_OK;
    });
    return registered;
}

// Waits for a reader in the middle of a read, not for a check that failed.
int waitForReaders(void* arg, int count)
{
    const InPlace* p = static_cast<const InPlace*>(arg);
    if (p->changed || count * 50 >= kWaitForReadersMs) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return 1;
}

// The engine's judgement of the journal, read through a connection that
// cannot write: hot (to be played back) or not (none, or a writer's whose
// lock the engine sees). Another failure is given back.
enum class Journal { NotHot, Hot, Failed };
Journal judgeJournal(const std::string& file, DbError& err)
{
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kWaitForReadersMs);
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    Journal j = Journal::NotHot;
    if (rc != SQLITE_OK) {
        j = metCutShortChange(db) ? Journal::Hot : Journal::Failed;
        if (j == Journal::Failed) err = errorFromSqlite(db, rc);
    }
    sqlite3_close_v2(db);
    return j;
}

DbError cannotUndo(const std::string& shown, const std::string& cause)
{
    return makeError(code::DiskError, "Cannot open the database '" + shown +
                                          "': a change cut short in it could not be undone (" + cause +
                                          "); the database and its journal were left as they were.");
}

DbError busy(const std::string& shown)
{
    return makeError(code::FileInUse, "Cannot open the database '" + shown +
                                          "' now: a change cut short in it must be undone first, and another user "
                                          "has it open. Try again when it is free.");
}

// What the engine's failure says: the system's reason where it gives one.
std::string causeOf(sqlite3* db, int rc)
{
    const int system = db ? sqlite3_system_errno(db) : 0;
    if (system != 0) return why(system);
    return sqlite3_errstr(rc);
}

enum class Outcome { Done, Failed, Changed };

DbError setAsideError(const std::string& shown, const std::string& setAside)
{
    return makeError(code::CannotOpen, "A change cut short in the database '" + shown +
                                           "' did not fit it and was set aside as '" + setAside +
                                           "'; the database was left as it was. If work is missing from it, "
                                           "restore a backup.");
}

DbError notSetAside(const std::string& shown, const std::string& journal, int error)
{
    return makeError(code::CannotOpen, "Cannot open the database '" + shown +
                                           "': a change cut short in it did not fit it, and its journal '" + journal +
                                           "' cannot be set aside (" + why(error) + ").");
}

// A journal set aside is told once: through the guard, the open then going
// on with the file as it was, or as the open's failure.
Outcome told(const Database::CutShortGuard& guard, DbError& err)
{
    if (guard.tell && guard.tell(err)) {
        err.clear();
        return Outcome::Done;
    }
    return Outcome::Failed;
}

DbError superJournalSetAside(const std::string& shown, const std::string& setAside)
{
    return makeError(code::CannotOpen, "A change cut short in the database '" + shown +
                                           "' names another file that the program never writes, so it was not "
                                           "played back: its journal was set aside as '" + setAside +
                                           "' and the file it names was not touched. The database was left as it "
                                           "is; the file may be damaged. If work is missing from it, restore a "
                                           "backup.");
}

DbError linkSetAside(const std::string& shown, const std::string& journal, const std::string& setAside)
{
    return makeError(code::CannotOpen, "'" + journal + "' beside the database '" + shown +
                                           "' was a link, not a journal of the database's own: it was set aside as '" +
                                           setAside + "' without being followed, and the database was left as it "
                                                      "was.");
}

DbError noRoomForTrial(const std::string& shown, const std::string& file, std::uint64_t room)
{
    const std::uint64_t mb = (room + (1 << 20) - 1) >> 20;
    std::string working;
    try {
        working = paths::workingFolder();
    } catch (...) {
        working = paths::tempFolder();
    }
    return makeError(code::DiskError, "Cannot open the database '" + shown +
                                          "': a change cut short in it could not be undone, because undoing it "
                                          "needs " + std::to_string(std::max<std::uint64_t>(mb, 1)) +
                                          " MB of free room in '" + working + "' or in '" + folderOf(file) +
                                          "' and neither has it; the database and its journal were left as they "
                                          "were. Free that room and open it again.");
}

// What the journal's trial found, with the file read in place under the
// engine's shared lock: whether the journal fits, or why it cannot be told.
enum class Tried { Fits, DoesNotFit, Failed };
Tried tryInPlace(const std::string& file, const std::string& shown, const std::string& journal,
                 const JournalFacts& facts, bool (*trial)(const std::string&, const char*, bool&, DbError&),
                 DbError& err)
{
    if (!registerTrialLayer()) {
        err = cannotUndo(shown, "the file layer of the trial cannot be set up");
        return Tried::Failed;
    }
    // Every page the journal puts back, once each at most.
    const std::uint64_t room = facts.records * facts.pageSize;
    TrialPages pages;
    bool noRoom = false;
    std::string failure;
    if (!pages.make(file, room, noRoom, failure)) {
        err = noRoom ? noRoomForTrial(shown, file, room) : cannotUndo(shown, failure);
        return Tried::Failed;
    }
    Trial t;
    t.file = file;
    t.journal = journal;
    t.pages = pages.fd();
    t_trial = &t;
    bool fits = true;
    DbError tried;
    const bool ok = trial(file, kTrialLayerName, fits, tried);
    t_trial = nullptr;
    if (!pages.remove()) {
        err = cannotUndo(shown, why(errno));
        return Tried::Failed;
    }
    if (!ok && fits) {
        err = cannotUndo(shown, tried.description);
        return Tried::Failed;
    }
    return fits ? Tried::Fits : Tried::DoesNotFit;
}

// The states of one pass (see the opening comment), as a value that holds
// what each state needs and checks it at every move: each is entered only
// from the one before it (SETTING_ASIDE also straight from HELD, for a
// link under the journal's name), and only with what it stands on. A move
// refused is a fault of this file, told as the undo's failure, never passed
// over.
enum class Step { NoJournal, Seen, Held, Read, Judged, Playing, SettingAside, Done };
struct Pass {
    Step step = Step::NoJournal;
    bool held = false;   // HELD on: the lock file held shared
    bool read = false;   // READ on: the journal and the file open, their identities recorded
    std::optional<bool> fits;   // JUDGED on: whether the journal is the file's own
    bool link = false;   // a link under the journal's name

    bool move(Step to)
    {
        bool ok = false;
        switch (to) {
        case Step::NoJournal: ok = false; break;
        case Step::Seen: ok = step == Step::NoJournal; break;
        case Step::Held: ok = step == Step::Seen && held; break;
        case Step::Read: ok = step == Step::Held && held && read && !link; break;
        case Step::Judged: ok = step == Step::Read && fits.has_value(); break;
        case Step::Playing: ok = step == Step::Judged && fits == true; break;
        case Step::SettingAside:
            ok = held && ((step == Step::Judged && fits == false) || (step == Step::Held && link));
            break;
        case Step::Done: ok = step == Step::Playing || step == Step::SettingAside; break;
        }
        if (ok) step = to;
        return ok;
    }
};

Outcome outOfOrder(const std::string& shown, DbError& err)
{
    err = cannotUndo(shown, "its steps were taken out of order");
    return Outcome::Failed;
}

// One pass through the states above (Changed: start again).
Outcome undoOnce(const std::string& file, const std::string& shown, bool forWriting, DbError& err,
                 bool (*trial)(const std::string&, const char*, bool&, DbError&))
{
    const std::string journal = journalOf(file);
    struct stat st {};
    if (::lstat(journal.c_str(), &st) != 0) return Outcome::Done;   // NO_JOURNAL
    Pass pass;
    pass.move(Step::Seen);
    struct stat fileNow {};
    const bool empty = ::stat(file.c_str(), &fileNow) == 0 && fileNow.st_size == 0;
    // SEEN: a writer's journal whose lock the engine sees is the writer's
    // own. (Beside an empty file the engine's probe would remove a journal
    // rather than judge it: READ asks for a writer's lock itself.)
    if (S_ISREG(st.st_mode) && !empty) {
        const Journal j = judgeJournal(file, err);
        if (j == Journal::Failed) return Outcome::Failed;
        if (j == Journal::NotHot) return Outcome::Done;
    }
    if (const auto what = whyNotWritable(file)) {
        if (forWriting) {   // told as any write to it would be
            err = notWritable(file, shown);
            return Outcome::Failed;
        }
        err = makeError(code::NoPermission, "Cannot open the database '" + shown +
                                                "': a change cut short in it must be undone first, and " +
                                                whatCannotBeWritten(*what, shown));
        return Outcome::Failed;
    }
    // HELD: nobody replaces the file meanwhile (an exclusive holder refuses).
    SidecarLock hold;
    if (!hold.acquire(file, shown, false, false, err)) return Outcome::Failed;
    pass.held = true;
    if (!pass.move(Step::Held)) return outOfOrder(shown, err);
    if (::lstat(journal.c_str(), &st) != 0) return Outcome::Done;
    const auto guard = currentCutShortGuard();
    if (S_ISLNK(st.st_mode)) {
        pass.link = true;
        if (!pass.move(Step::SettingAside)) return outOfOrder(shown, err);
        // A link under the journal's name is never the engine's (it opens
        // its journal without following one): set aside as it is, never
        // followed or removed.
        std::string aside;
        if (!renameAside(journal, file + kNotFitting, aside)) {
            err = notSetAside(shown, journal, errno);
            return Outcome::Failed;
        }
        reachCutShortStep("link set aside");
        files::syncFolder(folderOf(file));
        pass.move(Step::Done);
        err = linkSetAside(shown, journal, aside);
        return told(guard, err);
    }
    if (guard.otherWriter) {
        if (const std::string presence = guard.otherWriter(file); !presence.empty()) {
            err = makeError(code::FileInUse, "Another workstation may be in the middle of a change of '" + shown +
                                                 "': it is left as it is while the presence file '" + presence +
                                                 "' is there. If no other workstation is running the program, "
                                                 "remove that file and start again.");
            return Outcome::Failed;
        }
    }
    // READ
    struct stat fileSt {}, journalSt {};
    const int journalFd = openRegular(journal, journalSt);
    if (journalFd < 0) {
        if (errno == ENOENT) return Outcome::Done;
        if (errno == EINVAL) {
            err = makeError(code::CannotOpen, "Cannot open the database '" + shown + "': '" + journal +
                                                  "' beside it is not a file, so the change cut short in it cannot "
                                                  "be undone; both were left as they are.");
        } else {
            err = cannotUndo(shown, why(errno));
        }
        return Outcome::Failed;
    }
    struct JournalFd {
        int fd;
        ~JournalFd() { ::close(fd); }
    } journalHeld{journalFd};
    // The file itself: a regular file, not a link.
    const bool found = ::lstat(file.c_str(), &fileSt) == 0;
    if (!found || !S_ISREG(fileSt.st_mode)) {
        err = cannotUndo(shown, why(found ? EINVAL : errno));
        return Outcome::Failed;
    }
    EngineFileReader engineFile;
    if (!engineFile.open(file, false)) {
        err = cannotUndo(shown, why(errno));
        return Outcome::Failed;
    }
    // The engine removes a journal beside an empty file by itself, unless a
    // writer holds it: the undo asks the same of the file first.
    if (fileSt.st_size == 0 && engineFile.writerHoldsIt()) return Outcome::Done;
    // From here until it is judged nobody else's engine writes the file or
    // plays its journal back: both are read in place.
    if (!engineFile.holdShared()) return Outcome::Changed;
    std::string header;
    std::int64_t size = -1;
    if (!readStart(engineFile, header, size)) {
        err = cannotUndo(shown, why(errno));
        return Outcome::Failed;
    }
    const JournalFacts facts = readJournal(journalFd, std::uint64_t(journalSt.st_size));
    pass.read = true;
    if (!pass.move(Step::Read)) return outOfOrder(shown, err);
    reachCutShortStep("copied");
    // JUDGED, then TRIED
    bool fits = belongs(facts, header, fileSt.st_size) && !facts.namesSuperJournal;
    if (fits) {
        switch (tryInPlace(file, shown, journal, facts, trial, err)) {
        case Tried::Fits: break;
        case Tried::DoesNotFit: fits = false; break;
        case Tried::Failed: return Outcome::Failed;
        }
    }
    struct stat journalAfter {};
    const auto fileAfter = identityAt(file);
    const bool same = ::fstat(journalFd, &journalAfter) == 0 && identityOf(journalAfter) == identityOf(journalSt) &&
                      fileAfter && *fileAfter == identityOf(fileSt) && size == fileSt.st_size;
    engineFile.close();
    if (!same) return Outcome::Changed;
    pass.fits = fits;
    if (!pass.move(Step::Judged)) return outOfOrder(shown, err);
    reachCutShortStep("judged");
    if (!fits) {
        // SETTING_ASIDE, under the engine's exclusive lock (taken here, so
        // that the rename is made outside the engine's calls): no other
        // copy plays the journal meanwhile.
        if (!pass.move(Step::SettingAside)) return outOfOrder(shown, err);
        EngineFileReader owner;
        if (!owner.open(file, false, true)) {
            err = cannotUndo(shown, why(errno));
            return Outcome::Failed;
        }
        if (!owner.holdExclusive(kWaitForReadersMs)) {
            err = busy(shown);
            return Outcome::Failed;
        }
        reachCutShortStep("locked");
        const auto fileNow = identityAt(file);
        const auto journalNow = identityAt(journal);
        std::int64_t ownerSize = -1;
        if (!fileNow || *fileNow != identityOf(fileSt) || !journalNow || *journalNow != identityOf(journalSt) ||
            !owner.size(ownerSize) || ownerSize != fileSt.st_size)
            return Outcome::Changed;
        std::string aside;
        if (!renameAside(journal, file + kNotFitting, aside)) {
            err = notSetAside(shown, journal, errno);
            return Outcome::Failed;
        }
        reachCutShortStep("journal set aside");
        // Should the flush fail, a power cut may bring the journal back under
        // its name, where the next open judges it again and sets it aside.
        files::syncFolder(folderOf(file));
        owner.close();
        pass.move(Step::Done);
        err = facts.namesSuperJournal ? superJournalSetAside(shown, aside) : setAsideError(shown, aside);
        return told(guard, err);
    }
    // PLAYING, the check made at the engine's own exclusive lock, taken
    // before it plays the journal back.
    if (!pass.move(Step::Playing)) return outOfOrder(shown, err);
    if (!registerLayer()) {
        err = cannotUndo(shown, "the file layer of the undo cannot be set up");
        return Outcome::Failed;
    }
    InPlace in;
    in.file = file;
    in.journal = journal;
    in.fileId = identityOf(fileSt);
    in.journalId = identityOf(journalSt);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, kLayerName);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_handler(db, waitForReaders, &in);
        // The pragma reads the file already: the layer is armed before it.
        // The journal's removal is made to last, as a commit's is.
        t_inPlace = &in;
        rc = sqlite3_exec(db, "PRAGMA synchronous = EXTRA; SELECT count(*) FROM sqlite_master", nullptr, nullptr,
                          nullptr);
        t_inPlace = nullptr;
    }
    const std::string cause = causeOf(db, rc);
    sqlite3_close_v2(db);
    if (in.changed) return Outcome::Changed;
    if (rc == SQLITE_OK) {
        pass.move(Step::Done);
        return Outcome::Done;
    }
    if ((rc & 0xff) == SQLITE_BUSY) {
        err = busy(shown);
        return Outcome::Failed;
    }
    if (rc == SQLITE_IOERR_DELETE && in.locked) {
        // Played back whole, and the journal, still beside it, plays the
        // same pages back again at the next open.
        err = makeError(code::DiskError, "The change cut short in the database '" + shown +
                                             "' was undone, but its journal '" + journal + "' cannot be removed (" +
                                             cause + "); it is undone again at the next open.");
        return Outcome::Failed;
    }
    err = cannotUndo(shown, cause);
    return Outcome::Failed;
}

// A "-wal" beside a file in the rollback mode the program always uses
// (bytes 18 and 19 of its header both 1) is never the file's own: the
// engine would still read it in at the first open, another database's
// committed pages with it. It is set aside with its "-shm", under the lock
// file's hold and before the file is opened, and told once. A file another
// tool put in WAL mode keeps its "-wal", which holds its committed work:
// told once, nothing set aside.
constexpr const char* kNotFittingWal = "-wal.NO_CORRESPONDE";
constexpr const char* kNotFittingShm = "-shm.NO_CORRESPONDE";

std::mutex g_toldWalMutex;
std::vector<std::string> g_toldWal;

Outcome setAsideForeignWal(const std::string& file, const std::string& shown, DbError& err)
{
    const std::string wal = file + "-wal", shm = file + "-shm";
    struct stat st {};
    if (::lstat(wal.c_str(), &st) != 0) return Outcome::Done;
    SidecarLock hold;
    if (!hold.acquire(file, shown, false, false, err)) return Outcome::Failed;
    if (::lstat(wal.c_str(), &st) != 0) return Outcome::Done;
    EngineFileReader engineFile;
    std::string header;
    std::int64_t size = -1;
    if (!engineFile.open(file, false) || !readStart(engineFile, header, size)) {
        err = cannotUndo(shown, why(errno));
        return Outcome::Failed;
    }
    engineFile.close();
    const auto guard = currentCutShortGuard();
    const auto versions = headerFieldIn(header, HeaderField::FormatVersions);
    if (!versions) return Outcome::Done;   // no database yet: the open says what it is
    if (*versions != 0x0101) {
        {
            std::lock_guard lock(g_toldWalMutex);
            if (std::find(g_toldWal.begin(), g_toldWal.end(), file) != g_toldWal.end()) return Outcome::Done;
            g_toldWal.push_back(file);
        }
        err = makeError(code::CannotOpen, "The database '" + shown +
                                              "' was set by another tool to a journal mode the program does not "
                                              "use, and '" + wal +
                                              "' beside it holds part of its saved work: it was left as it is, "
                                              "and the database is used with it.");
        if (guard.tell) guard.tell(err);
        err.clear();
        return Outcome::Done;
    }
    std::string aside, shmAside;
    if (!renameAside(wal, file + kNotFittingWal, aside)) {
        err = notSetAside(shown, wal, errno);
        return Outcome::Failed;
    }
    reachCutShortStep("wal set aside");
    if (::lstat(shm.c_str(), &st) == 0 && !renameAside(shm, file + kNotFittingShm, shmAside)) {
        err = notSetAside(shown, shm, errno);
        return Outcome::Failed;
    }
    files::syncFolder(folderOf(file));
    err = makeError(code::CannotOpen, "The database '" + shown + "' had beside it '" + wal +
                                          "', a journal of a kind the program never writes, which another database "
                                          "may have left: it was set aside as '" + aside +
                                          "' without being read, and the database was left as it was.");
    return told(guard, err);
}

} // namespace undo

// Undoes a change cut short in a database file before it is used in any
// mode (see settle() in database.h): a file without a journal costs one
// lookup.
bool Database::undoCutShortChange(const std::string& file, const std::string& shown, bool forWriting, DbError& err)
{
    using namespace undo;
    if (forWriting) {
        if (setAsideForeignWal(file, shown, err) == Outcome::Failed) return false;
        err.clear();
    }
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        switch (undoOnce(file, shown, forWriting, err, &Database::playBackAndCheck)) {
        case Outcome::Done: return true;
        case Outcome::Failed: return false;
        case Outcome::Changed: break;
        }
    }
    err = busy(shown);
    return false;
}

// A journal left where no database is: the engine would play it back onto
// the next file made under that name. It is set aside, never removed (it
// may be the only record of a change to a file a person moved away), and
// told once through the guard.
bool Database::setAsideJournalWithoutFile(const std::string& path, DbError& err)
{
    err.clear();
    const std::string journal = journalOf(path);
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 || ::lstat(journal.c_str(), &st) != 0) return true;
    if (!S_ISREG(st.st_mode)) {
        err = makeError(code::CannotOpen, "Cannot open the database '" + path + "': '" + journal +
                                              "' beside it is not a file, so the change cut short in it cannot be "
                                              "undone; both were left as they are.");
        return false;
    }
    std::string aside;
    if (!undo::renameAside(journal, path + undo::kNotFitting, aside)) {
        err = undo::notSetAside(path, journal, errno);
        return false;
    }
    files::syncFolder(folderOf(path));
    const auto guard = currentCutShortGuard();
    const DbError told = makeError(code::CannotOpen, "A change cut short in the database '" + path +
                                                         "', which is no longer there, was set aside as '" +
                                                         aside +
                                                         "', so that it is not played back onto a new file of that "
                                                         "name.");
    if (guard.tell) guard.tell(told);
    return true;
}

} // namespace kovel::db

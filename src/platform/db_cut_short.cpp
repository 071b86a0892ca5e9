// The undo of a change cut short: what a crash, a power cut or a kill in the
// middle of a write transaction leaves beside a database file is the
// engine's rollback journal, "<file>-journal", a "hot" journal that the
// engine plays back by itself at the first read of any connection that can
// write. This file decides, before any such connection is opened on the file
// in place, whether that journal is the file's own, and then lets the engine
// play it back in place, or sets it aside unplayed. No other file beside the
// database is ever read, renamed or removed here: a file of any other name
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
//                through a link (else a box naming it, untouched), copied
//                into a new folder of the working folder as "<copy>" and
//                "<copy>-journal"; the file through the engine's own handle
//                (see EngineFile); each one's identity recorded (device,
//                inode, size, modification time) and checked again after
//                the copy (changed -> start again). Room or rights lacking ->
//                its cause, the file and its journal as they were.
//   JUDGED       The journal's header and records read as the engine reads
//                them: it belongs to the file when, holding page 1, its saved
//                page 1 has the file's page size and text encoding and a
//                change counter equal to the file's or one less; or, holding
//                none, its page size and starting size are the file's. Then,
//                unless it names a super-journal (whose trial could remove
//                that super-journal), TRIED: the engine plays the copy back
//                and the result must pass the quick check, have the length
//                its header gives and read as the program's (the guard's
//                fits()). The copies are removed (checked).
//   PLAYING      Fits: a connection in place through the "kovel-deshacer"
//                file layer, whose first exclusive lock, the engine's own
//                before it plays a hot journal back (a reader in the middle
//                of a read blocks it; an idle one does not), compares both
//                identities with the recorded ones: changed -> the engine
//                plays nothing, and the undo starts again (a few times, then
//                3045). Same -> the engine plays back, syncs the file,
//                removes the journal (its answer checked: a failure names its
//                cause, and the journal, still whole, plays again next time).
//   SETTING_ASIDE Does not fit: under the same exclusive lock, with the same
//                comparison, the journal is renamed, never over anything, to
//                the first free "<file>-journal.NO_CORRESPONDE[-n]" and the
//                folder flushed; the engine then finds no journal and plays
//                nothing. A refused rename names its cause. The box that says
//                so (3049) is told through the guard's tell() and the open
//                goes on, or, with no one to tell it, the open fails with it.
//   DONE         Nothing of the undo is left; the open goes on.
#include "platform/database.h"

#include "platform/db_internal.h"
#include "platform/working_folder.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace kovel::db {

using namespace detail;

// Named, not anonymous: the library's sources may be compiled as one.
namespace undo {

// How long the undo waits for a reader in the middle of a read.
constexpr int kWaitForReadersMs = 5000;
// How often the undo starts again when the file or its journal changed
// between being read and being played (another copy undoing it meanwhile).
constexpr int kAttempts = 3;
constexpr const char* kNotFitting = "-journal.NO_CORRESPONDE";
constexpr const char* kLayerName = "kovel-deshacer";

std::string journalOf(const std::string& file) { return file + "-journal"; }

// Flushes a folder's entries to the disk.
bool flushFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::string why(int error) { return std::strerror(error); }

// Which file a name holds, and as what it stands.
struct Identity {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    long long mtimeSec = 0;
    long mtimeNsec = 0;
    bool operator==(const Identity&) const = default;
};
Identity identityOf(const struct stat& st)
{
    return Identity{st.st_dev, st.st_ino, st.st_size, static_cast<long long>(st.st_mtim.tv_sec), st.st_mtim.tv_nsec};
}
std::optional<Identity> identityAt(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return identityOf(st);
}

// ---------------------------------------------------------------------------
// The journal as the engine reads it back.

std::uint32_t get4(const unsigned char* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
std::uint32_t get4(const std::string& s, std::size_t at)
{
    return get4(reinterpret_cast<const unsigned char*>(s.data()) + at);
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
};

bool magicAt(const std::string& j, std::size_t at)
{
    return at + 8 <= j.size() && std::memcmp(j.data() + at, kJournalMagic, 8) == 0;
}

// The records the engine would play, segment by segment, up to where its
// playback stops (a short record, page 0, the super-journal's record, a
// record whose checksum fails, a segment without its header).
JournalFacts readJournal(const std::string& j)
{
    JournalFacts f;
    if (j.size() < 28 || !magicAt(j, 0)) return f;
    const std::uint32_t sector = get4(j, 20);
    f.pageSize = get4(j, 24);
    f.startPages = get4(j, 16);
    if (!powerOfTwoBetween(sector, 32, 65536) || !powerOfTwoBetween(f.pageSize, 512, 65536)) return f;
    f.readable = true;
    const std::size_t record = 8 + std::size_t(f.pageSize);
    const std::uint32_t superPage = kPendingByte / f.pageSize + 1;
    // A super-journal's name closes the journal: its page number record,
    // the name, its length, its checksum and the magic.
    if (j.size() >= 16 + 4 && magicAt(j, j.size() - 8)) {
        const std::uint32_t length = get4(j, j.size() - 16);
        if (length > 0 && length + 20 <= j.size() && get4(j, j.size() - 20 - length) == superPage)
            f.namesSuperJournal = true;
    }
    std::size_t at = 0;
    while (at + 28 <= j.size() && magicAt(j, at)) {
        std::uint64_t count = get4(j, at + 8);
        const std::uint32_t checksumStart = get4(j, at + 12);
        const std::size_t first = at + sector;
        if (count == 0xffffffffu) count = first < j.size() ? (j.size() - first) / record : 0;
        std::size_t r = first;
        for (std::uint64_t n = 0; n < count; ++n, r += record) {
            if (r + record > j.size()) return f;
            const std::uint32_t page = get4(j, r);
            if (page == 0 || page == superPage) return f;
            const unsigned char* data = reinterpret_cast<const unsigned char*>(j.data()) + r + 4;
            std::uint32_t sum = checksumStart;
            for (int i = int(f.pageSize) - 200; i > 0; i -= 200) sum += data[i];
            if (sum != get4(data + f.pageSize)) return f;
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
    if (!j.readable || header.size() < 100 || header.compare(0, 16, std::string("SQLite format 3\0", 16)) != 0)
        return false;
    auto pageSizeOf = [](const std::string& h) {
        const std::uint32_t v = (std::uint32_t(static_cast<unsigned char>(h[16])) << 8) |
                                static_cast<unsigned char>(h[17]);
        return v == 1 ? 65536u : v;
    };
    const std::uint32_t pageSize = pageSizeOf(header);
    if (j.pageSize != pageSize) return false;
    const std::uint32_t counter = get4(header, 24);
    if (j.holdsPage1) {
        const std::uint32_t saved = get4(j.page1, 24);
        return pageSizeOf(j.page1) == pageSize && get4(j.page1, 56) == get4(header, 56) &&
               (saved == counter || saved + 1 == counter);
    }
    // Page 1 untouched by the change: its size field is still the size the
    // change started from (when the engine keeps it valid).
    if (j.startPages == 0) return false;
    if (get4(header, 92) == counter && get4(header, 28) != 0) return get4(header, 28) == j.startPages;
    return std::uint64_t(j.startPages) * pageSize <= std::uint64_t(fileSize);
}

// ---------------------------------------------------------------------------
// Reading the file and its journal once, into the working folder.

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

bool writeAll(int fd, const char* p, std::size_t n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            if (w == 0) errno = EIO;
            return false;
        }
        p += w;
        n -= std::size_t(w);
    }
    return true;
}

// Copies the open file `from` to the new file `to` of the working folder,
// keeping its first `keep` bytes in `kept`; false with errno.
bool copyOut(int from, const std::string& to, std::size_t keep, std::string& kept)
{
    std::string failure;
    const int out = paths::openInWorkingFolder(to, O_WRONLY | O_CREAT, &failure);
    if (out < 0) return false;
    char buf[1 << 16];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(from, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0) break;
        if (kept.size() < keep) kept.append(buf, std::min<std::size_t>(std::size_t(n), keep - kept.size()));
        if (!writeAll(out, buf, std::size_t(n))) {
            ok = false;
            break;
        }
    }
    const int saved = errno;
    if (::close(out) != 0 && ok) return false;
    errno = saved;
    return ok;
}

// The database file as the engine holds it, opened read-only without
// following a link and without reading it (so without meeting its journal).
// Its bytes are read through the engine's own handle, never through a
// descriptor of ours: closing one of those would let go of every lock this
// process's connections hold on the file (the system's rule for such locks),
// while the engine keeps its descriptor open until they are let go.
class EngineFile {
public:
    ~EngineFile() { sqlite3_close_v2(m_db); }
    bool open(const std::string& file)
    {
        if (sqlite3_open_v2(file.c_str(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK ||
            sqlite3_file_control(m_db, "main", SQLITE_FCNTL_FILE_POINTER, &m_file) != SQLITE_OK || !m_file ||
            !m_file->pMethods) {
            errno = m_db && sqlite3_system_errno(m_db) ? sqlite3_system_errno(m_db) : EIO;
            return false;
        }
        return true;
    }
    // Whether some connection, of any process whose locks are seen, holds the
    // engine's lock of a writer on the file.
    bool writerHoldsIt()
    {
        int reserved = 0;
        return m_file->pMethods->xCheckReservedLock(m_file, &reserved) != SQLITE_OK || reserved != 0;
    }
    // Copies the file to the new file `to` of the working folder, keeping its
    // first `keep` bytes in `kept` and its length in `size`; false with errno.
    bool copyTo(const std::string& to, std::size_t keep, std::string& kept, sqlite3_int64& size)
    {
        if (m_file->pMethods->xFileSize(m_file, &size) != SQLITE_OK) {
            errno = EIO;
            return false;
        }
        std::string failure;
        const int out = paths::openInWorkingFolder(to, O_WRONLY | O_CREAT, &failure);
        if (out < 0) return false;
        static constexpr int kChunk = 1 << 16;
        std::string buf(kChunk, '\0');
        bool ok = true;
        for (sqlite3_int64 at = 0; ok && at < size; at += kChunk) {
            const int n = int(std::min<sqlite3_int64>(kChunk, size - at));
            if (m_file->pMethods->xRead(m_file, buf.data(), n, at) != SQLITE_OK) {
                errno = sqlite3_system_errno(m_db) ? sqlite3_system_errno(m_db) : EIO;
                ok = false;
                break;
            }
            if (kept.size() < keep) kept.append(buf.data(), std::min<std::size_t>(std::size_t(n), keep - kept.size()));
            ok = writeAll(out, buf.data(), std::size_t(n));
        }
        const int saved = errno;
        if (::close(out) != 0 && ok) return false;
        errno = saved;
        return ok;
    }

private:
    sqlite3* m_db = nullptr;
    sqlite3_file* m_file = nullptr;
};

// The trial's copies, removed whatever happens; a removal refused is told.
class TrialFolder {
public:
    ~TrialFolder() { remove(); }
    bool make(std::string& failure)
    {
        m_folder = paths::makeUniqueFolderInWorkingFolder("", "deshacer-", &failure);
        return !m_folder.empty();
    }
    const std::string& folder() const { return m_folder; }
    // False with errno when something of it cannot be removed.
    bool remove()
    {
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
    std::string m_folder;
};

// ---------------------------------------------------------------------------
// The file layer of the in-place step: the system's own, with one check at
// the engine's first exclusive lock of the database file.

struct InPlace {
    std::string file, journal, folder;
    Identity fileId, journalId;
    bool setAside = false;   // else played back
    std::string setAsideName;   // the name it took
    bool locked = false;   // the engine's exclusive lock was taken and checked
    bool changed = false;   // the file or its journal was not what was read
    int failure = 0;   // errno of a refused rename
    bool writing = false;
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

// Renames the journal to the first free name of its kind, never over one.
bool renameAside(InPlace& p)
{
    for (int n = 1; n < 10000; ++n) {
        const std::string name = p.file + kNotFitting + (n > 1 ? "-" + std::to_string(n) : std::string());
        if (::renameat2(AT_FDCWD, p.journal.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
            p.setAsideName = name;
            return true;
        }
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) return false;
        // No such rename here (a network file system): a second name that
        // cannot be taken twice, then the first one removed.
        if (::link(p.journal.c_str(), name.c_str()) != 0) {
            if (errno == EEXIST) {
                struct stat a {}, b {};
                if (::lstat(p.journal.c_str(), &a) == 0 && ::lstat(name.c_str(), &b) == 0 && a.st_ino == b.st_ino &&
                    a.st_dev == b.st_dev) {
                    // A link that worked and answered otherwise.
                } else {
                    continue;
                }
            } else {
                return false;
            }
        }
        if (::unlink(p.journal.c_str()) != 0) {
            const int e = errno;
            ::unlink(name.c_str());
            errno = e;
            return false;
        }
        p.setAsideName = name;
        return true;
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
        *journal != p->journalId || size != p->fileId.size) {
        p->changed = true;
        lf->real->pMethods->xUnlock(lf->real, SQLITE_LOCK_SHARED);
        return SQLITE_BUSY;
    }
    p->locked = true;
    reachCutShortStep("locked");
    if (!p->setAside) return SQLITE_OK;
    if (!renameAside(*p)) {
        p->failure = errno;
        lf->real->pMethods->xUnlock(lf->real, SQLITE_LOCK_SHARED);
        return SQLITE_BUSY;
    }
    reachCutShortStep("journal set aside");
    // Should the flush fail, a power cut may bring the journal back under
    // its name, where the next open judges it again and sets it aside.
    flushFolder(p->folder);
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

// Waits for a reader in the middle of a read, not for a check that failed.
int waitForReaders(void* arg, int count)
{
    const InPlace* p = static_cast<const InPlace*>(arg);
    if (p->changed || p->failure != 0 || count * 50 >= kWaitForReadersMs) return 0;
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

// One pass through the states above (Changed: start again).
Outcome undoOnce(const std::string& file, const std::string& shown, bool forWriting, DbError& err,
                        bool (*trial)(const std::string&, bool&, DbError&))
{
    const std::string journal = journalOf(file);
    struct stat st {};
    if (::lstat(journal.c_str(), &st) != 0) return Outcome::Done;   // NO_JOURNAL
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
    if (::lstat(journal.c_str(), &st) != 0) return Outcome::Done;
    const auto guard = currentCutShortGuard();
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
    // The file itself: a regular file, not a link.
    const bool found = ::lstat(file.c_str(), &fileSt) == 0;
    if (!found || !S_ISREG(fileSt.st_mode)) {
        const int e = found ? EINVAL : errno;
        ::close(journalFd);
        err = cannotUndo(shown, why(e));
        return Outcome::Failed;
    }
    EngineFile engineFile;
    TrialFolder trialFolder;
    std::string failure;
    if (!engineFile.open(file) || !trialFolder.make(failure)) {
        const int e = errno;
        ::close(journalFd);
        err = cannotUndo(shown, failure.empty() ? why(e) : failure);
        return Outcome::Failed;
    }
    // The engine removes a journal beside an empty file by itself, unless a
    // writer holds it: the undo asks the same of the file first.
    if (fileSt.st_size == 0 && engineFile.writerHoldsIt()) {
        ::close(journalFd);
        return Outcome::Done;
    }
    const std::string copy = trialFolder.folder() + "/" + std::filesystem::path(file).filename().string();
    std::string journalBytes, header;
    sqlite3_int64 size = -1;
    const bool copied = copyOut(journalFd, journalOf(copy), SIZE_MAX, journalBytes) &&
                        engineFile.copyTo(copy, 100, header, size);
    const int copyError = errno;
    struct stat journalAfter {};
    const auto fileAfter = identityAt(file);
    const bool same = ::fstat(journalFd, &journalAfter) == 0 && identityOf(journalAfter) == identityOf(journalSt) &&
                      journalBytes.size() == std::size_t(journalSt.st_size) && fileAfter &&
                      *fileAfter == identityOf(fileSt) && size == fileSt.st_size;
    ::close(journalFd);
    if (!copied) {
        err = cannotUndo(shown, why(copyError));
        return Outcome::Failed;
    }
    if (!same) return Outcome::Changed;
    reachCutShortStep("copied");
    // JUDGED, then TRIED
    const JournalFacts facts = readJournal(journalBytes);
    bool fits = belongs(facts, header, fileSt.st_size);
    if (fits && !facts.namesSuperJournal) {
        DbError tried;
        if (!trial(copy, fits, tried) && fits) {
            err = cannotUndo(shown, tried.description);
            return Outcome::Failed;
        }
    }
    if (!trialFolder.remove()) {
        err = cannotUndo(shown, why(errno));
        return Outcome::Failed;
    }
    reachCutShortStep("judged");
    // PLAYING or SETTING_ASIDE, under the engine's exclusive lock.
    if (!registerLayer()) {
        err = cannotUndo(shown, "the file layer of the undo cannot be set up");
        return Outcome::Failed;
    }
    InPlace in;
    in.file = file;
    in.journal = journal;
    in.folder = folderOf(file);
    in.fileId = identityOf(fileSt);
    in.journalId = identityOf(journalSt);
    in.setAside = !fits;
    if (in.setAside && fileSt.st_size == 0) {
        // The engine removes a journal beside an empty file before it takes
        // any lock that would let the layer set it aside: it is set aside
        // here, under the lock file's hold, the file itself being nothing to
        // play onto.
        const auto journalNow = identityAt(journal);
        if (!journalNow || *journalNow != in.journalId) return Outcome::Changed;
        if (!renameAside(in)) {
            err = notSetAside(shown, journal, errno);
            return Outcome::Failed;
        }
        flushFolder(in.folder);   // as in the layer: judged again if it comes back
        err = setAsideError(shown, in.setAsideName);
        return told(guard, err);
    }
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
    if (in.setAside && in.setAsideName.empty() && in.failure != 0) {
        err = notSetAside(shown, journal, in.failure);
        return Outcome::Failed;
    }
    if (in.setAside && !in.setAsideName.empty()) {
        err = setAsideError(shown, in.setAsideName);
        return told(guard, err);
    }
    if (rc == SQLITE_OK) return Outcome::Done;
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

} // namespace undo

// Undoes a change cut short in a database file before it is used in any
// mode (see settle() in database.h): a file without a journal costs one
// lookup.
bool Database::undoCutShortChange(const std::string& file, const std::string& shown, bool forWriting, DbError& err)
{
    using namespace undo;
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
    const std::string journal = undo::journalOf(path);
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 || ::lstat(journal.c_str(), &st) != 0) return true;
    if (!S_ISREG(st.st_mode)) {
        err = makeError(code::CannotOpen, "Cannot open the database '" + path + "': '" + journal +
                                              "' beside it is not a file, so the change cut short in it cannot be "
                                              "undone; both were left as they are.");
        return false;
    }
    undo::InPlace aside;
    aside.file = path;
    aside.journal = journal;
    if (!undo::renameAside(aside)) {
        err = undo::notSetAside(path, journal, errno);
        return false;
    }
    undo::flushFolder(folderOf(path));
    const auto guard = currentCutShortGuard();
    const DbError told = makeError(code::CannotOpen, "A change cut short in the database '" + path +
                                                         "', which is no longer there, was set aside as '" +
                                                         aside.setAsideName +
                                                         "', so that it is not played back onto a new file of that "
                                                         "name.");
    if (guard.tell) guard.tell(told);
    return true;
}

} // namespace kovel::db

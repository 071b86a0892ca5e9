// Database: one open database file over one SQLite connection, with the
// lock file that makes exclusive opens exclusive, action SQL that fails
// loudly and completely, recordsets, definitions of tables and stored
// queries, and transactions. See database.h for the conventions.
#include "platform/database.h"

#include "platform/db_internal.h"
#include "platform/files.h"
#include "platform/recordset.h"
#include "platform/paths.h"
#include "platform/working_folder.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace kovel::db {

namespace fs = std::filesystem;
using namespace detail;

std::string notFoundTableOrQuery(std::string_view name)
{
    return "The database engine cannot find the input table or query '" + std::string(name) +
           "'. Make sure it exists and that its name is spelled correctly.";
}

namespace {

// How long a statement waits for another connection's write lock to go.
constexpr int kBusyTimeoutMs = 5000;

// Runs a fixed internal statement (no parameters, no rows wanted).
bool execInternal(sqlite3* db, const char* sql, DbError& err)
{
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        err = errorFromSqlite(db, rc);
        return false;
    }
    return true;
}

// Runs a fixed internal query with at most one bound text and collects the
// text of its columns.
bool queryTexts(sqlite3* db, const char* sql, std::string_view param,
                std::vector<std::vector<std::string>>& rows, DbError& err)
{
    rows.clear();
    StmtPtr stmt;
    if (!prepare(db, sql, stmt, err)) return false;
    if (sqlite3_bind_parameter_count(stmt.get()) > 0)
        sqlite3_bind_text(stmt.get(), 1, param.data(), static_cast<int>(param.size()), SQLITE_TRANSIENT);
    int n = sqlite3_column_count(stmt.get());
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int c = 0; c < n; ++c) {
            const unsigned char* t = sqlite3_column_text(stmt.get(), c);
            row.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
        }
        rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        err = errorFromSqlite(db, rc);
        return false;
    }
    return true;
}

// The first word of a statement, upper-cased, after blanks and comments.
std::string firstKeyword(const char* sql)
{
    const char* p = sql;
    for (;;) {
        while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
        if (p[0] == '-' && p[1] == '-') {
            while (*p && *p != '\n') ++p;
        } else if (p[0] == '/' && p[1] == '*') {
            const char* e = std::strstr(p + 2, "*/");
            p = e ? e + 2 : p + std::strlen(p);
        } else {
            break;
        }
    }
    std::string w;
    while (*p && std::isalpha(static_cast<unsigned char>(*p)))
        w += static_cast<char>(std::toupper(static_cast<unsigned char>(*p++)));
    return w;
}

bool isTransactionControl(const std::string& keyword)
{
    return keyword == "BEGIN" || keyword == "COMMIT" || keyword == "END" || keyword == "ROLLBACK" ||
           keyword == "SAVEPOINT" || keyword == "RELEASE";
}

bool blank(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

} // namespace

// ---------------------------------------------------------------------------
// Parameters

namespace {

// The real file a path reaches (the path itself when it cannot be
// resolved): lock files go beside it, and kept connections are found by it.
std::string resolvedPath(const std::string& path)
{
    std::error_code ec;
    fs::path resolved = fs::canonical(path, ec);
    return ec ? path : resolved.string();
}

// The file change counter of the main database (raised by every commit),
// read through the engine's own descriptor of the file.
std::optional<unsigned long> fileChangeCounter(sqlite3* db)
{
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK) return std::nullopt;
    return headerFieldOf(file, HeaderField::ChangeCounter);
}

// The mark of the commit about to be made on `db` (see HeaderField),
// written into the transaction when it changed rows of the main file
// (`changesBefore`: the engine's count of changed rows when it began); nothing when
// it does not, or when the mark could not be written (the commit then
// tells nothing of its own, and a doubt about it stays a doubt).
std::optional<std::uint32_t> writeCommitMark(sqlite3* db, sqlite3_int64 changesBefore)
{
    // A transaction that changed no row writes nothing, and neither does
    // its mark: the file stays as it was.
    if (sqlite3_txn_state(db, "main") != SQLITE_TXN_WRITE || sqlite3_total_changes64(db) == changesBefore)
        return std::nullopt;
    thread_local std::mt19937 random(files::randomNumber(1, 0x7fffffffu));
    const std::uint32_t mark = std::uniform_int_distribution<std::uint32_t>(1, 0x7fffffffu)(random);
    const std::string sql = "PRAGMA main.application_id = " + std::to_string(mark);
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return std::nullopt;
    return mark;
}

// The longest path a database file can have: what the system takes
// (PATH_MAX, its final zero included) or, when shorter, what the database
// engine's file layer takes.
std::size_t longestPath()
{
    std::size_t longest = PATH_MAX - 1;
    if (const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr); vfs && vfs->mxPathname > 0)
        longest = std::min(longest, static_cast<std::size_t>(vfs->mxPathname) - 1);
    return longest;
}

// True when `path` cannot be opened for its length alone.
bool pathTooLong(const std::string& path)
{
    return files::longerThanTheSystemAllows(path) || paths::absolutePath(path).size() > longestPath();
}

// SQLite keeps memory statistics by default, behind one mutex that every
// allocation of every connection takes: connections working on several
// threads at once (the definitions loaded ahead at start-up) then queue on
// it. Nothing here reads those statistics, so they are off, set once
// before SQLite starts (it can only be set then).
void configurarSqlite()
{
    static std::once_flag hecho;
    std::call_once(hecho, [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        sqlite3_initialize();
    });
}

} // namespace

namespace detail {

std::optional<std::uint32_t> headerFieldOf(sqlite3_file* file, HeaderField field)
{
    char header[100] = {};
    if (!file || !file->pMethods || file->pMethods->xRead(file, header, sizeof header, 0) != SQLITE_OK)
        return std::nullopt;
    return headerFieldIn(std::string_view(header, sizeof header), field);
}

std::optional<std::uint32_t> headerFieldIn(std::string_view header, HeaderField field)
{
    if (header.size() < 100 || header.substr(0, 16) != std::string_view("SQLite format 3\0", 16)) return std::nullopt;
    const auto* b = reinterpret_cast<const unsigned char*>(header.data()) + static_cast<unsigned>(field);
    if (field == HeaderField::PageSize || field == HeaderField::FormatVersions) {
        const std::uint32_t v = (static_cast<std::uint32_t>(b[0]) << 8) | b[1];
        return field == HeaderField::PageSize && v == 1 ? 65536u : v;
    }
    return (static_cast<std::uint32_t>(b[0]) << 24) | (static_cast<std::uint32_t>(b[1]) << 16) |
           (static_cast<std::uint32_t>(b[2]) << 8) | b[3];
}

} // namespace detail

EngineFileReader::~EngineFileReader()
{
    close();
}

void EngineFileReader::close()
{
    if (m_locked && m_file && m_file->pMethods) m_file->pMethods->xUnlock(m_file, SQLITE_LOCK_NONE);
    m_locked = false;
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_file = nullptr;
}

bool EngineFileReader::open(const std::string& path, bool followLink, bool forLocking)
{
    close();
    configurarSqlite();
    const int flags = (forLocking ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_NOMUTEX |
                      (followLink ? 0 : SQLITE_OPEN_NOFOLLOW);
    if (sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr) != SQLITE_OK ||
        sqlite3_file_control(m_db, "main", SQLITE_FCNTL_FILE_POINTER, &m_file) != SQLITE_OK || !m_file ||
        !m_file->pMethods) {
        errno = m_db && sqlite3_system_errno(m_db) ? sqlite3_system_errno(m_db) : EIO;
        m_file = nullptr;
        return false;
    }
    return true;
}

bool EngineFileReader::size(std::int64_t& bytes)
{
    sqlite3_int64 n = 0;
    if (!m_file || m_file->pMethods->xFileSize(m_file, &n) != SQLITE_OK) {
        errno = m_db && sqlite3_system_errno(m_db) ? sqlite3_system_errno(m_db) : EIO;
        return false;
    }
    bytes = n;
    return true;
}

bool EngineFileReader::read(void* into, int bytes, std::int64_t at)
{
    if (!m_file || m_file->pMethods->xRead(m_file, into, bytes, at) != SQLITE_OK) {
        errno = m_db && sqlite3_system_errno(m_db) ? sqlite3_system_errno(m_db) : EIO;
        return false;
    }
    return true;
}

std::optional<std::uint32_t> EngineFileReader::headerField(HeaderField field)
{
    return detail::headerFieldOf(m_file, field);
}

bool EngineFileReader::writerHoldsIt()
{
    int reserved = 0;
    return !m_file || m_file->pMethods->xCheckReservedLock(m_file, &reserved) != SQLITE_OK || reserved != 0;
}

bool EngineFileReader::holdShared()
{
    m_locked = m_file && m_file->pMethods->xLock(m_file, SQLITE_LOCK_SHARED) == SQLITE_OK;
    return m_locked;
}

bool EngineFileReader::holdExclusive(int waitMs)
{
    if (!m_file) return false;
    sqlite3_io_methods const* m = m_file->pMethods;
    for (int waited = 0;; waited += 50) {
        if (m->xLock(m_file, SQLITE_LOCK_SHARED) == SQLITE_OK) break;
        if (waited >= waitMs) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    m_locked = true;
    if (m->xLock(m_file, SQLITE_LOCK_RESERVED) != SQLITE_OK) return false;
    for (int waited = 0;; waited += 50) {
        if (m->xLock(m_file, SQLITE_LOCK_EXCLUSIVE) == SQLITE_OK) return true;
        if (waited >= waitMs) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

namespace detail {

bool prepare(sqlite3* db, std::string_view sql, StmtPtr& stmt, DbError& err, const char** tail)
{
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, tail);
    stmt.reset(raw);
    if (rc == SQLITE_OK) return true;
    err = errorFromSqlite(db, rc);
    return false;
}

bool bindValue(sqlite3_stmt* stmt, int index, const Value& v, DbError& err)
{
    int rc = SQLITE_OK;
    if (v.isEmpty() || v.isNull()) {
        rc = sqlite3_bind_null(stmt, index);
    } else if (const auto* i = v.asInteger()) {
        rc = sqlite3_bind_int(stmt, index, *i);
    } else if (const auto* l = v.asLong()) {
        rc = sqlite3_bind_int(stmt, index, *l);
    } else if (const auto* d = v.asDouble()) {
        rc = sqlite3_bind_double(stmt, index, *d);
    } else if (const auto* c = v.asCurrency()) {
        rc = sqlite3_bind_text(stmt, index, c->toString().c_str(), -1, SQLITE_TRANSIENT);
    } else if (const auto* dt = v.asDate()) {
        rc = sqlite3_bind_text(stmt, index, dt->toIso().c_str(), -1, SQLITE_TRANSIENT);
    } else if (const auto* s = v.asString()) {
        rc = sqlite3_bind_text(stmt, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    } else if (const auto* b = v.asBool()) {
        rc = sqlite3_bind_int(stmt, index, *b ? 1 : 0);
    } else {
        err = makeError(code::ConversionError);   // an object has no database form
        return false;
    }
    if (rc != SQLITE_OK) {
        err = errorFromSqlite(sqlite3_db_handle(stmt), rc);
        return false;
    }
    return true;
}

bool bindParameters(sqlite3_stmt* stmt, BindState& st, DbError& err)
{
    int count = sqlite3_bind_parameter_count(stmt);
    int missing = 0;
    for (int i = 1; i <= count; ++i) {
        const char* name = sqlite3_bind_parameter_name(stmt, i);
        const Value* value = nullptr;
        if (!name || name[0] == '?') {
            std::size_t idx;
            if (name && name[1]) {   // ?NNN names its position
                idx = static_cast<std::size_t>(std::strtol(name + 1, nullptr, 10) - 1);
                st.nextPositional = std::max(st.nextPositional, idx + 1);
            } else {
                idx = st.nextPositional++;
            }
            if (st.positional && idx < st.positional->size()) value = &(*st.positional)[idx];
        } else if (st.named) {
            std::string_view key(name + 1);
            std::size_t k = 0;
            for (const auto& [n, v] : *st.named) {
                if (sameName(n, key)) {
                    value = &v;
                    st.namedUsed[k] = true;
                    break;
                }
                ++k;
            }
        }
        if (!value) {
            ++missing;
            continue;
        }
        if (!bindValue(stmt, i, *value, err)) return false;
    }
    if (missing > 0) {
        err = makeError(code::TooFewParameters, "Too few parameters. Expected " + std::to_string(missing) + ".");
        return false;
    }
    return true;
}

bool checkAllParametersUsed(const BindState& st, DbError& err)
{
    if (st.named) {
        for (bool used : st.namedUsed)
            if (!used) {
                err = makeError(code::ItemNotFound);
                return false;
            }
    }
    if (st.positional && st.nextPositional < st.positional->size()) {
        err = makeError(code::InvalidArgument,
                        "Invalid argument: more parameter values were given than the statement has parameters.");
        return false;
    }
    return true;
}

} // namespace detail

// ---------------------------------------------------------------------------
// Opening and closing

struct Database::Private {
    sqlite3* db = nullptr;
    std::string path;
    bool readOnly = false;
    bool exclusive = false;
    SidecarLock lock;
    // The statement findTable() runs, once prepared.
    StmtPtr tableByName;
    // Files attached read-only, by alias, with the hold of each one's lock file.
    std::vector<std::pair<std::string, std::unique_ptr<SidecarLock>>> attached;
    long recordsAffected = 0;
    int depth = 0;   // transaction levels begun through this object
    // The prepared statements of the connection, ended before it closes.
    std::vector<PreparedStatement*> prepared;
    // See commitUnconfirmed().
    bool unconfirmed = false;
    std::optional<unsigned long> counterBefore;
    std::optional<std::uint32_t> markUnconfirmed;   // the mark the commit in doubt wrote
    // See changeCounterSeen().
    std::optional<std::uint32_t> counterSeen;
    // The engine's count of changed rows when the outermost transaction began.
    sqlite3_int64 changesAtBegin = 0;

    // A commit confirmed: no doubt left, and the counter it raised seen.
    void confirmed()
    {
        unconfirmed = false;
        counterBefore.reset();
        markUnconfirmed.reset();
        see(fileChangeCounter(db));
    }
    void see(std::optional<unsigned long> counter)
    {
        if (counter && (!counterSeen || *counter > *counterSeen)) counterSeen = static_cast<std::uint32_t>(*counter);
    }

    // The engine ends a transaction by itself after some failures (disk
    // full, I/O); forget the levels then.
    void syncDepth()
    {
        if (depth > 0 && db && sqlite3_get_autocommit(db)) depth = 0;
    }

    // The start of every operation on the connection: `err` cleared, and
    // false with "object invalid" when the database is closed.
    bool ready(DbError& err) const
    {
        err.clear();
        if (db) return true;
        err = makeError(code::ObjectInvalid);
        return false;
    }

    // The start of a transaction operation: ready(), the levels brought up
    // to date and, for a commit or rollback, a level that is open.
    bool readyForTransaction(DbError& err, bool needsOpenLevel)
    {
        if (!ready(err)) return false;
        syncDepth();
        if (!needsOpenLevel || depth > 0) return true;
        err = makeError(code::CommitWithoutBegin);
        return false;
    }
};

Database::Database(std::unique_ptr<Private> p) : d(std::move(p)) {}

Database::~Database()
{
    close();
}

std::shared_ptr<Database> Database::open(const std::string& path, bool exclusive, bool readOnly, DbError& err)
{
    return openFile(path, exclusive, readOnly, err);
}

namespace {

// Which file a resolved path names now: a file replaced since has another.
std::optional<std::pair<dev_t, ino_t>> fileIdentity(const std::string& file)
{
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return std::nullopt;
    return std::make_pair(st.st_dev, st.st_ino);
}

struct Kept {
    std::string file;
    std::pair<dev_t, ino_t> identity;
    std::shared_ptr<Database> db;
};

std::mutex& keptMutex()
{
    static std::mutex m;
    return m;
}

std::vector<Kept>& kept()
{
    static std::vector<Kept> k;
    return k;
}

} // namespace

namespace detail {

// The folder that holds a database file, as the user knows it.
std::string folderOf(const std::string& file)
{
    const fs::path folder = fs::path(file).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

// What of a database file cannot be written, and why (the system's own
// words: "Read-only file system", "Permission denied"): its folder (where
// the engine makes and removes its journal) or the file itself; nothing
// when both can. A read-only file system is told as the folder's even to
// the superuser, whom the modes of files and folders do not stop.
std::optional<NotWritable> whyNotWritable(const std::string& file)
{
    const std::string folder = folderOf(file);
    if (files::onReadOnlyFileSystem(folder)) return NotWritable{true, std::strerror(EROFS)};
    if (::access(folder.c_str(), W_OK) != 0) return NotWritable{true, std::strerror(errno)};
    if (::access(file.c_str(), W_OK) != 0) return NotWritable{false, std::strerror(errno)};
    return std::nullopt;
}

// "its folder '…' cannot be written (…)" or "the file cannot be written (…)".
std::string whatCannotBeWritten(const NotWritable& what, const std::string& shown)
{
    return (what.folder ? "its folder '" + folderOf(shown) + "'" : std::string("the file")) + " cannot be written (" +
           what.why + ").";
}

// The failure of a database that was to be written and cannot be, naming
// what cannot be written and the reason when the file system gives one.
DbError notWritable(const std::string& file, const std::string& shown)
{
    const auto what = whyNotWritable(file);
    if (!what) return makeError(code::NoPermission);
    return makeError(code::NoPermission, "Cannot write to the database '" + shown + "': " +
                                             whatCannotBeWritten(*what, shown));
}

// Whether a failed read met a change cut short in the file (a crash, a
// power cut or a kill in the middle of a write transaction leaves the
// engine's rollback journal beside it, a "hot" journal) that this
// read-only connection may not undo.
bool metCutShortChange(sqlite3* db)
{
    return db && sqlite3_extended_errcode(db) == SQLITE_READONLY_ROLLBACK;
}

} // namespace detail

namespace {

std::mutex& guardMutex()
{
    static std::mutex m;
    return m;
}

Database::CutShortGuard& cutShortGuard()
{
    static Database::CutShortGuard g;
    return g;
}

} // namespace

Database::CutShortGuard detail::currentCutShortGuard()
{
    std::lock_guard lock(guardMutex());
    return cutShortGuard();
}

namespace {

// A copy written whole under a temporary name first.
constexpr const char* kTmp = ".tmp";

bool present(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Opens `file` on a connection of its own (`flags` as sqlite3_open_v2
// takes them) and reads its catalogue: the first read is where the engine
// meets a journal beside the file.
int openAndReadCatalogue(const std::string& file, int flags, const char* vfs, sqlite3*& db)
{
    db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, vfs);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        rc = sqlite3_exec(db, "PRAGMA trusted_schema = OFF; SELECT count(*) FROM sqlite_master", nullptr, nullptr,
                          nullptr);
    }
    return rc;
}

// Failures that say the file and its journal do not belong together (the
// engine reads what the journal put back as damaged or as no database).
bool notFitting(int rc)
{
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

} // namespace

// Plays back the journal of `file` and checks the result (the engine's
// quick check, then the guard's read): true when it fits. The undo runs it
// on copies in the working folder only (db_cut_short.cpp); `err` is the
// engine's answer when it failed for another reason than not fitting.
bool Database::playBackAndCheck(const std::string& file, const char* vfs, bool& fits, DbError& err)
{
    fits = true;
    sqlite3* db = nullptr;
    int rc = openAndReadCatalogue(file, SQLITE_OPEN_READWRITE, vfs, db);
    if (rc != SQLITE_OK) {
        fits = !notFitting(rc);
        if (fits) err = errorFromSqlite(db, rc);
        sqlite3_close_v2(db);
        return false;
    }
    reachCutShortStep("tried");
    std::vector<std::vector<std::string>> rows;
    DbError e;
    if (!queryTexts(db, "PRAGMA quick_check", {}, rows, e)) {
        fits = !notFitting(sqlite3_extended_errcode(db));
        if (fits) err = e;
        sqlite3_close_v2(db);
        return false;
    }
    if (rows.size() != 1 || rows.front().empty() || rows.front().front() != "ok") {
        fits = false;
        sqlite3_close_v2(db);
        return false;
    }
    // Another file's journal without this file's first page puts its pages
    // where this file has none: the file is then longer than the database
    // its own header describes (which the engine reads as whole). Played
    // back onto its own file, a journal leaves them the same length.
    // The length is the one the connection's file layer gives.
    std::vector<std::vector<std::string>> pages, size;
    sqlite3_file* handle = nullptr;
    sqlite3_int64 length = -1;
    if (!queryTexts(db, "PRAGMA page_count", {}, pages, e) || !queryTexts(db, "PRAGMA page_size", {}, size, e) ||
        pages.empty() || size.empty() ||
        sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &handle) != SQLITE_OK || !handle ||
        !handle->pMethods || handle->pMethods->xFileSize(handle, &length) != SQLITE_OK ||
        std::atoll(pages[0][0].c_str()) * std::atoll(size[0][0].c_str()) != static_cast<long long>(length)) {
        fits = false;
        sqlite3_close_v2(db);
        return false;
    }
    std::function<bool(Database&)> check;
    {
        std::lock_guard lock(guardMutex());
        check = cutShortGuard().fits;
    }
    if (!check) {
        sqlite3_close_v2(db);
        return true;
    }
    // The guard reads through the layer, on this connection: the lock file
    // is held already, exclusively.
    auto p = std::make_unique<Private>();
    p->db = db;
    p->path = file;
    p->readOnly = true;
    registerTextFunctions(db);
    std::shared_ptr<Database> base(new Database(std::move(p)));
    fits = check(*base);
    base->close();
    return fits;
}

// The undo of a change cut short itself is in db_cut_short.cpp.

void Database::setCutShortGuard(CutShortGuard guard)
{
    std::lock_guard lock(guardMutex());
    cutShortGuard() = std::move(guard);
}

bool Database::mayHaveCutShortChange(const std::string& path)
{
    const std::string file = resolvedPath(path);
    return present(journalOf(file));
}

namespace {

} // namespace

void Database::keepForNextOpen(std::shared_ptr<Database> db)
{
    if (!db || !db->d->db || !db->d->readOnly || db->d->exclusive || !db->d->attached.empty()) return;
    const std::string file = resolvedPath(db->d->path);
    auto identity = fileIdentity(file);
    if (!identity) return;
    std::lock_guard lock(keptMutex());
    kept().push_back(Kept{file, *identity, std::move(db)});
}

void Database::dropKept()
{
    std::vector<Kept> dropped;
    {
        std::lock_guard lock(keptMutex());
        dropped.swap(kept());
    }
}

std::shared_ptr<Database> Database::openFile(const std::string& path, bool exclusive, bool readOnly, DbError& err)
{
    err.clear();
    if (path.empty()) {
        err = makeError(code::InvalidPath, "'' isn't a valid path.");
        return nullptr;
    }
    std::error_code ec;
    fs::file_status st = fs::status(path, ec);
    if (!fs::exists(st)) {
        err = makeError(code::FileNotFound, "Could not find file '" + path + "'.");
        return nullptr;
    }
    if (fs::is_directory(st)) {
        err = makeError(code::NoPermission, "Cannot open the file '" + path + "': it is a folder.");
        return nullptr;
    }
    // A database of the working folder is this process's own copy: opened
    // again through the held folder first, then by SQLite with nothing made
    // beside it, and checked to be that file (db_working_copy.cpp).
    const bool working = paths::inWorkingFolder(path);
    detail::WorkingCopy propio;
    if (working && !propio.reopen(path, readOnly ? O_RDONLY : O_RDWR, err)) return nullptr;
    // The lock file goes beside the real file, however the path reaches it.
    const std::string file = working ? path : resolvedPath(path);

    // A connection kept for this file is taken by a read-only, shared open;
    // an exclusive open closes those kept first, which would refuse it.
    std::vector<Kept> closed;
    std::shared_ptr<Database> taken;
    {
        std::lock_guard lock(keptMutex());
        auto& k = kept();
        for (auto it = k.begin(); it != k.end();) {
            if (it->file != file) {
                ++it;
            } else if (exclusive) {
                closed.push_back(std::move(*it));
                it = k.erase(it);
            } else {
                if (readOnly && !taken && it->db.use_count() == 1 && it->db->d->db &&
                    fileIdentity(file) == it->identity) {
                    taken = std::move(it->db);
                    k.erase(it);
                }
                break;
            }
        }
    }
    closed.clear();
    if (taken) {
        taken->d->path = path;
        return taken;
    }

    auto p = std::make_unique<Private>();
    p->path = path;
    p->readOnly = readOnly;
    p->exclusive = exclusive;
    if (!working && !undoCutShortChange(file, path, !readOnly, err)) return nullptr;
    if (!working && !p->lock.acquire(file, path, exclusive, readOnly, err)) return nullptr;

    configurarSqlite();
    // URI names are taken only in attachReadOnly(), which needs "mode=ro";
    // the file opened here is the resolved path, never a "file:" name.
    // A connection is only ever used by one thread at a time (the one that
    // opened it, or the one that took it kept, handed over under the kept
    // list's lock once its opener is done with it), so SQLite need not lock
    // it on every call.
    int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    const std::string nombre = working ? "file:" + detail::uriPath(file) + "?nolock=1" : file;
    auto fail = [&](DbError e) -> std::shared_ptr<Database> {
        if (e.number == code::UnrecognizedFormat)
            e.description = "Unrecognized database format '" + path + "'.";
        else if (e.number == code::CannotOpen)
            e.description = "Cannot open database '" + path + "'. The file may be damaged.";
        else if (e.number == code::NoPermission && e.description == standardErrorText(code::NoPermission))
            e.description = pathTooLong(path) ? "Cannot open the file '" + path +
                                                    "': its path is longer than the system allows (at most " +
                                                    std::to_string(longestPath()) + " bytes)."
                                              : "Cannot open the file '" + path +
                                                    "'. You may not have permission to use it or its folder.";
        err = std::move(e);
        sqlite3_close_v2(p->db);
        p->db = nullptr;
        return nullptr;
    };
    // A change cut short in the file is undone before it is used, whatever
    // the mode asked for (the second attempt); a working copy keeps its
    // journal in memory and never has one.
    for (bool undone = false;;) {
        int rc = sqlite3_open_v2(nombre.c_str(), &p->db, flags, nullptr);
        if (rc != SQLITE_OK) return fail(errorFromSqlite(p->db, rc));
        sqlite3_extended_result_codes(p->db, 1);
        sqlite3_busy_timeout(p->db, kBusyTimeoutMs);
        if (!readOnly && sqlite3_db_readonly(p->db, "main") == 1)
            return fail(notWritable(file, path));   // the file, its folder or its file system is write-protected
        if (!registerTextFunctions(p->db)) return fail(errorFromSqlite(p->db, sqlite3_errcode(p->db)));
        DbError e;
        // Related records are checked, as declared relationships were; and
        // the file is read now, so that a file that is not a database fails
        // here.
        if (!execInternal(p->db, "PRAGMA foreign_keys = ON", e)) return fail(e);
        // What a file defines (its views, triggers, defaults, computed
        // columns, indexes) may call only functions without side effects
        // and no virtual table: backups, exchange files and last year's
        // databases come from outside, and this connection may have one of
        // them attached.
        if (!execInternal(p->db, "PRAGMA trusted_schema = OFF", e)) return fail(e);
        // A commit ends with the journal's removal, which only a flush of its
        // folder makes last: without it a power cut after a save may bring
        // the journal back and undo what the user saw saved. A working copy
        // keeps its journal in memory and need not outlive a crash.
        if (!readOnly && !working && testing::commitSyncsFolder &&
            !execInternal(p->db, "PRAGMA synchronous = EXTRA", e))
            return fail(e);
        // No page of a change reaches the file before its commit, by which
        // time the engine has journaled page 1: every journal a writer of
        // this program leaves holds the file's first page, the page the undo
        // judges a journal by (without it, another copy's journal could be
        // taken for the file's own).
        if (!readOnly && !working && !testing::writersSpill && !execInternal(p->db, "PRAGMA cache_spill = OFF", e))
            return fail(e);
        if (execInternal(p->db, "SELECT count(*) FROM sqlite_master", e)) break;
        if (working || undone || !metCutShortChange(p->db)) return fail(e);
        sqlite3_close_v2(p->db);
        p->db = nullptr;
        p->lock.release();   // undone only under an exclusive hold of its own
        if (!undoCutShortChange(file, path, !readOnly, err) || !p->lock.acquire(file, path, exclusive, readOnly, err))
            return nullptr;
        undone = true;
    }
    DbError e;
    if (working) {
        if (!execInternal(p->db, "PRAGMA journal_mode = MEMORY", e)) return fail(e);
        if (!propio.heldBySqlite()) {
            // SQLite holds some other file: the folder was swapped between.
            fail(makeError(code::NoPermission));
            if (paths::workingFolderLost()) err.description = paths::lostTempFolderText();
            return nullptr;
        }
    }

    p->see(fileChangeCounter(p->db));
    return std::shared_ptr<Database>(new Database(std::move(p)));
}

bool Database::settle(const std::string& path, DbError& err)
{
    auto db = openFile(path, false, true, err);
    if (!db) return false;
    db->close();
    return true;
}

std::shared_ptr<Database> Database::create(const std::string& path, DbError& err)
{
    err.clear();
    if (path.empty()) {
        err = makeError(code::InvalidPath, "'' isn't a valid path.");
        return nullptr;
    }
    std::string why;
    int fd = paths::inWorkingFolder(path) ? paths::openInWorkingFolder(path, O_WRONLY | O_CREAT, &why)
                                          : ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (!why.empty() && paths::workingFolderLost())
            err = makeError(code::NoPermission, why);
        else if (errno == EEXIST)
            err = makeError(code::DatabaseExists, "Database already exists: '" + path + "'.");
        else if (errno == ENOENT || errno == ENOTDIR)
            err = makeError(code::InvalidPath, "'" + path + "' isn't a valid path.");
        else
            err = makeError(code::NoPermission, "Cannot create the file '" + path + "': " + std::strerror(errno) + ".");
        return nullptr;
    }
    ::fchmod(fd, 0600);   // whatever the umask: a database may hold taxpayer data
    ::close(fd);

    auto db = openFile(path, false, false, err);
    if (db) {
        std::string sql = std::string("CREATE TABLE ") + kQueryCatalogue +
                          " (NOMBRE TEXT PRIMARY KEY COLLATE NOCASE, SQL TEXT NOT NULL)";
        if (db->execute(sql, err)) return db;
        db->close();
    }
    std::error_code ec;
    fs::remove(path, ec);   // the file is ours: do not leave a half-made database
    return nullptr;
}

void Database::close()
{
    if (d->db) {
        if (d->depth > 0 && !sqlite3_get_autocommit(d->db))
            sqlite3_exec(d->db, "ROLLBACK", nullptr, nullptr, nullptr);
        d->tableByName.reset();
        for (PreparedStatement* p : d->prepared) p->end();
        d->prepared.clear();
        sqlite3_close_v2(d->db);
        d->db = nullptr;
    }
    d->depth = 0;
    d->attached.clear();
    d->lock.release();
}

bool Database::reachesItsFile() const
{
    return !d->db || d->lock.stillNames(resolvedPath(d->path));
}

Database::FileLook Database::fileLook() const
{
    FileLook look;
    look.path = d->path;
    if (!d->db) return look;
    look.held = d->lock.heldIdentity();
    return look;
}

bool Database::stillReaches(const FileLook& look)
{
    if (!look.held) return true;
    // A disk taken away and put back is another mount (another device),
    // whatever inode its files get; a dead mount answers no stat at all.
    struct stat named {};
    return ::stat(sidecarPath(resolvedPath(look.path)).c_str(), &named) == 0 &&
           FileIdentity{named.st_dev, named.st_ino} == *look.held;
}

unsigned long Database::diskErrorsReported()
{
    return diskErrorsSeen.load(std::memory_order_relaxed);
}

std::optional<std::uint32_t> Database::headerField(HeaderField field) const
{
    sqlite3_file* file = nullptr;
    if (!d->db || sqlite3_file_control(d->db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK)
        return std::nullopt;
    return headerFieldOf(file, field);
}

std::optional<std::uint32_t> Database::headerFieldAt(const std::string& path, HeaderField field)
{
    EngineFileReader file;
    if (!file.open(path)) return std::nullopt;
    return file.headerField(field);
}

std::optional<std::uint32_t> Database::changeCounterSeen() const
{
    return d->counterSeen;
}

bool Database::reopen(DbError& err)
{
    err.clear();
    const std::string path = d->path;
    const bool exclusive = d->exclusive;
    const bool readOnly = d->readOnly;
    const bool unconfirmed = d->unconfirmed;
    const std::optional<unsigned long> counterBefore = d->counterBefore;
    const std::optional<std::uint32_t> mark = d->markUnconfirmed;
    const std::optional<std::uint32_t> seen = d->counterSeen;
    close();
    std::shared_ptr<Database> fresh = openFile(path, exclusive, readOnly, err);
    if (!fresh) return false;
    // The new connection's state in this object; the old one's (closed)
    // goes with `fresh`.
    std::swap(d, fresh->d);
    d->unconfirmed = unconfirmed;
    d->counterBefore = counterBefore;
    d->markUnconfirmed = mark;
    if (seen) d->see(*seen);
    return true;
}

bool Database::commitUnconfirmed() const { return d->unconfirmed; }
std::optional<unsigned long> Database::changeCounterBeforeUnconfirmedCommit() const { return d->counterBefore; }
void Database::forgetUnconfirmedCommit()
{
    d->unconfirmed = false;
    d->counterBefore.reset();
    d->markUnconfirmed.reset();
}

Database::CommitFound Database::lookUpUnconfirmedCommit()
{
    if (!d->db || !d->unconfirmed) return CommitFound::Unknown;
    // Read through the connection: a journal the cut left is played back
    // first, so what is read is what the file holds.
    std::vector<std::vector<std::string>> rows;
    DbError e;
    if (!queryTexts(d->db, "PRAGMA main.application_id", {}, rows, e) || rows.size() != 1 || rows[0].empty())
        return CommitFound::Unknown;
    if (d->markUnconfirmed && std::strtoul(rows[0][0].c_str(), nullptr, 10) == *d->markUnconfirmed)
        return CommitFound::Stored;
    const std::optional<unsigned long> now = fileChangeCounter(d->db);
    if (d->counterBefore && now && *now == *d->counterBefore) return CommitFound::NotStored;
    return CommitFound::Unknown;
}

bool Database::attachReadOnly(const std::string& path, const std::string& alias, DbError& err)
{
    if (!d->ready(err)) return false;
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(path, ec)) {
        err = makeError(code::FileNotFound, "Could not find file '" + path + "'.");
        return false;
    }
    // A copy of the working folder (the previous year's): attached with no
    // lock file beside it and checked to be the file the held folder has,
    // as openFile() opens one.
    const bool working = paths::inWorkingFolder(path);
    detail::WorkingCopy propio;
    if (working && !propio.reopen(path, O_RDONLY, err)) return false;
    const std::string file = working ? path : resolvedPath(path);
    auto lock = std::make_unique<SidecarLock>();
    if (!working && !undoCutShortChange(file, path, false, err)) return false;
    if (!working && !lock->acquire(file, path, false, true, err)) return false;

    const std::string uri = "file:" + detail::uriPath(file) + (working ? "?mode=ro&nolock=1" : "?mode=ro");
    const std::string read = "SELECT count(*) FROM " + quoteIdentifier(alias) + ".sqlite_master";
    // Attached and read at once, so that a change cut short in the file is
    // met here and undone (the second attempt) before anything uses it.
    for (bool undone = false;;) {
        StmtPtr stmt;
        if (!prepare(d->db, "ATTACH DATABASE ? AS " + quoteIdentifier(alias), stmt, err)) return false;
        sqlite3_bind_text(stmt.get(), 1, uri.c_str(), static_cast<int>(uri.size()), SQLITE_TRANSIENT);
        int rc = sqlite3_step(stmt.get());
        stmt.reset();
        if (rc == SQLITE_DONE && execInternal(d->db, read.c_str(), err)) break;
        const bool cutShort = metCutShortChange(d->db);
        if (rc != SQLITE_DONE) {
            err = errorFromSqlite(d->db, rc);
        } else {
            DbError ignorado;
            execInternal(d->db, ("DETACH DATABASE " + quoteIdentifier(alias)).c_str(), ignorado);
        }
        if (working || undone || !cutShort) return false;
        lock->release();   // undone only under an exclusive hold of its own
        if (!undoCutShortChange(file, path, false, err) || !lock->acquire(file, path, false, true, err)) return false;
        undone = true;
    }
    err.clear();
    d->attached.emplace_back(alias, std::move(lock));
    if (working && !propio.heldBySqlite()) {
        // SQLite holds some other file: the folder was swapped between.
        DbError ignorado;
        detach(alias, ignorado);
        err = makeError(code::NoPermission, paths::workingFolderLost()
                                                ? paths::lostTempFolderText()
                                                : "Cannot open the file '" + path +
                                                      "'. You may not have permission to use it or its folder.");
        return false;
    }
    return true;
}

bool Database::detach(const std::string& alias, DbError& err)
{
    if (!d->ready(err)) return false;
    const std::string sql = "DETACH DATABASE " + quoteIdentifier(alias);
    if (!execInternal(d->db, sql.c_str(), err)) return false;
    auto& list = d->attached;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& a) { return sameName(a.first, alias); }),
               list.end());
    return true;
}

bool Database::isOpen() const { return d->db != nullptr; }
const std::string& Database::path() const { return d->path; }
bool Database::isReadOnly() const { return d->readOnly; }
bool Database::isExclusive() const { return d->exclusive; }
sqlite3* Database::handle() const { return d->db; }
void Database::keepStatement(PreparedStatement* statement) { d->prepared.push_back(statement); }
void Database::forgetStatement(PreparedStatement* statement)
{
    d->prepared.erase(std::remove(d->prepared.begin(), d->prepared.end(), statement), d->prepared.end());
}
long Database::recordsAffected() const { return d->recordsAffected; }

// ---------------------------------------------------------------------------
// Action SQL

bool Database::execute(const std::string& sql, DbError& err)
{
    return executeImpl(sql, err, {}, nullptr);
}

bool Database::execute(const std::string& sql, DbError& err, const std::vector<Value>& params)
{
    return executeImpl(sql, err, params, nullptr);
}

bool Database::execute(const std::string& sql, DbError& err, const NamedParams& params)
{
    return executeImpl(sql, err, {}, &params);
}

bool Database::executeImpl(const std::string& sql, DbError& err, const std::vector<Value>& positional,
                           const NamedParams* named)
{
    if (!d->ready(err)) return false;
    sqlite3* db = d->db;
    std::string text;
    if (!translateSqlDialect(sql, text, err)) return false;

    BindState st(&positional, named);

    // The whole text runs inside a savepoint: a failure in any statement
    // undoes the statements before it as well.
    const sqlite3_int64 changesAtStart = sqlite3_total_changes64(db);
    if (!execInternal(db, "SAVEPOINT kovel_execute", err)) return false;
    auto fail = [&](DbError e) {
        err = std::move(e);
        sqlite3_exec(db, "ROLLBACK TO kovel_execute", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "RELEASE kovel_execute", nullptr, nullptr, nullptr);
        return false;
    };

    long affected = 0;
    bool ranAny = false;
    const char* p = text.c_str();
    const char* end = p + text.size();
    while (p < end) {
        StmtPtr stmt;
        const char* tail = nullptr;
        DbError e;
        // The length counts the text's terminating NUL, so the engine reads
        // the text where it stands instead of copying the rest of it for
        // every statement (which made a long script take quadratic time).
        if (!prepare(db, std::string_view(p, static_cast<std::size_t>(end - p) + 1), stmt, e, &tail)) return fail(e);
        const char* start = p;
        if (!tail || tail <= p) tail = end;   // never the same place twice
        p = tail;
        if (!stmt) continue;   // blanks or comments only
        ranAny = true;
        if (isTransactionControl(firstKeyword(start)))
            return fail(makeError(code::InvalidOperation,
                                  "Invalid operation: transactions are begun and ended through the transaction "
                                  "operations, not in statement texts."));
        if (sqlite3_stmt_readonly(stmt.get()) && sqlite3_column_count(stmt.get()) > 0)
            return fail(makeError(code::SelectExecuted));
        if (!bindParameters(stmt.get(), st, e)) return fail(e);
        sqlite3_int64 before = sqlite3_total_changes64(db);
        int rc;
        while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE) return fail(errorFromSqlite(db, rc));
        if (sqlite3_total_changes64(db) != before) affected += static_cast<long>(sqlite3_changes64(db));
    }
    DbError e;
    if (!ranAny)
        return fail(makeError(code::InvalidOperation, "Invalid SQL statement: the text holds no statement."));
    if (!checkAllParametersUsed(st, e)) return fail(e);
    const bool commits = sqlite3_get_autocommit(db) == 0 && d->depth == 0;
    const std::optional<unsigned long> before = commits ? fileChangeCounter(db) : std::nullopt;
    const std::optional<std::uint32_t> mark = commits ? writeCommitMark(db, changesAtStart) : std::nullopt;
    int rc = sqlite3_exec(db, "RELEASE kovel_execute", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // Only a disk's or network's failure leaves the commit in doubt; a
        // full disk, say, is one the engine undid.
        if (commits && (sqlite3_extended_errcode(db) & 0xff) == SQLITE_IOERR) {
            d->unconfirmed = true;
            d->counterBefore = before;
            d->markUnconfirmed = mark;
        }
        return fail(errorFromSqlite(db, rc));
    }
    if (commits) d->confirmed();
    d->recordsAffected = affected;
    return true;
}

std::unique_ptr<PreparedStatement> Database::prepareStatement(const std::string& sql, DbError& err)
{
    if (!d->ready(err)) return nullptr;
    sqlite3* db = d->db;
    std::string text;
    if (!translateSqlDialect(sql, text, err)) return nullptr;
    auto statements = std::make_unique<PreparedStatement::Statements>();
    const char* start = text.c_str();
    const char* end = start + text.size();
    const char* tail = nullptr;
    // The length counts the terminating NUL, as execute() gives it.
    if (!prepare(db, std::string_view(start, text.size() + 1), statements->statement, err, &tail)) return nullptr;
    if (!statements->statement) {
        err = makeError(code::InvalidOperation, "Invalid SQL statement: the text holds no statement.");
        return nullptr;
    }
    // Whatever follows may be blanks and comments only.
    for (const char* p = tail ? tail : end; p && p < end;) {
        StmtPtr rest;
        const char* next = nullptr;
        if (!prepare(db, std::string_view(p, static_cast<std::size_t>(end - p) + 1), rest, err, &next))
            return nullptr;
        if (rest || !next || next <= p) {
            err = makeError(code::CharactersAfterEnd);
            return nullptr;
        }
        p = next;
    }
    if (isTransactionControl(firstKeyword(start))) {
        err = makeError(code::InvalidOperation,
                        "Invalid operation: transactions are begun and ended through the transaction operations, not "
                        "in statement texts.");
        return nullptr;
    }
    sqlite3_stmt* stmt = statements->statement.get();
    if (sqlite3_stmt_readonly(stmt) && sqlite3_column_count(stmt) > 0) {
        err = makeError(code::SelectExecuted);
        return nullptr;
    }
    if (!prepare(db, "SAVEPOINT kovel_prepared", statements->savepoint, err) ||
        !prepare(db, "RELEASE kovel_prepared", statements->release, err) ||
        !prepare(db, "ROLLBACK TO kovel_prepared", statements->rollbackTo, err))
        return nullptr;
    std::unique_ptr<PreparedStatement> prepared(
        new PreparedStatement(shared_from_this(), sql, std::move(statements)));
    keepStatement(prepared.get());
    return prepared;
}

bool Database::cacheWholeFile(DbError& err)
{
    if (!d->ready(err)) return false;
    std::vector<std::vector<std::string>> pages, size;
    if (!queryTexts(d->db, "PRAGMA main.page_count", {}, pages, err) ||
        !queryTexts(d->db, "PRAGMA main.page_size", {}, size, err))
        return false;
    const long long bytes = (pages.empty() ? 0 : std::atoll(pages[0][0].c_str())) *
                            (size.empty() ? 0 : std::atoll(size[0][0].c_str()));
    // In KiB, as a negative cache size counts; never below the engine's own
    // 2,000 KiB.
    const long long kib = std::max<long long>(2000, 2 * bytes / 1024);
    const std::string pragma = "PRAGMA main.cache_size = -" + std::to_string(kib);
    return execInternal(d->db, pragma.c_str(), err);
}

// ---------------------------------------------------------------------------
// Recordsets

std::unique_ptr<Recordset> Database::openRecordset(const std::string& sql, RecordsetType type, DbError& err)
{
    return openStatement(sql, type, err, {}, nullptr, {});
}

std::unique_ptr<Recordset> Database::openRecordset(const std::string& sql, RecordsetType type, DbError& err,
                                                   const std::vector<Value>& params)
{
    return openStatement(sql, type, err, params, nullptr, {});
}

std::unique_ptr<Recordset> Database::openRecordset(const std::string& sql, RecordsetType type, DbError& err,
                                                   const NamedParams& params)
{
    return openStatement(sql, type, err, {}, &params, {});
}

std::unique_ptr<Recordset> Database::openTable(const std::string& table, const std::string& where,
                                               const std::string& orderBy, DbError& err,
                                               const std::vector<Value>& params)
{
    return openTableImpl(table, where, orderBy, err, params, nullptr);
}

std::unique_ptr<Recordset> Database::openTable(const std::string& table, const std::string& where,
                                               const std::string& orderBy, DbError& err, const NamedParams& params)
{
    return openTableImpl(table, where, orderBy, err, {}, &params);
}

std::unique_ptr<Recordset> Database::openTableImpl(const std::string& table, const std::string& where,
                                                   const std::string& orderBy, DbError& err,
                                                   const std::vector<Value>& positional, const NamedParams* named)
{
    err.clear();
    std::string real;
    if (!findTable(table, real)) {
        err = d->db ? makeError(code::InputTableNotFound, notFoundTableOrQuery(table)) : makeError(code::ObjectInvalid);
        return nullptr;
    }
    // Each text of the caller stands on its own lines (the filter in
    // parentheses too), so that a comment at the end of one cannot swallow
    // what follows it.
    std::string sql = "SELECT rowid, * FROM " + quoteIdentifier(real);
    if (!blank(where)) sql += "\nWHERE (\n" + where + "\n)";
    if (!blank(orderBy)) sql += "\nORDER BY\n" + orderBy + "\n";
    return openStatement(sql, RecordsetType::Snapshot, err, positional, named, real);
}

std::unique_ptr<Recordset> Database::openQuery(const std::string& name, const NamedParams& params, DbError& err,
                                               RecordsetType type)
{
    err.clear();
    std::string sql, real;
    if (!findQuery(name, sql, real)) {
        err = d->db ? makeError(code::ItemNotFound) : makeError(code::ObjectInvalid);
        return nullptr;
    }
    return openStatement(sql, type, err, {}, &params, {});
}

std::unique_ptr<Recordset> Database::openStatement(const std::string& sql, RecordsetType type, DbError& err,
                                                   const std::vector<Value>& positional, const NamedParams* named,
                                                   const std::string& editableTable)
{
    if (!d->ready(err)) return nullptr;
    std::string text;
    if (!translateSqlDialect(sql, text, err)) return nullptr;

    StmtPtr stmt;
    const char* tail = nullptr;
    if (!prepare(d->db, text, stmt, err, &tail)) return nullptr;
    if (!stmt) {
        err = makeError(code::InvalidOperation, "Invalid SQL statement: the text holds no statement.");
        return nullptr;
    }
    if (tail && !splitStatements(tail).empty()) {
        err = makeError(code::CharactersAfterEnd);
        return nullptr;
    }
    // Only a statement that reads can be opened: opening must never change
    // the database.
    if (!sqlite3_stmt_readonly(stmt.get()) || sqlite3_column_count(stmt.get()) == 0) {
        err = makeError(code::InvalidOperation);
        return nullptr;
    }
    BindState st(&positional, named);
    if (!bindParameters(stmt.get(), st, err) || !checkAllParametersUsed(st, err)) return nullptr;

    std::unique_ptr<Recordset> rs(new Recordset(shared_from_this(), type, editableTable));
    if (!rs->fill(stmt.get(), err)) return nullptr;
    return rs;
}

// ---------------------------------------------------------------------------
// Definitions

bool Database::findTable(std::string_view name, std::string& realName)
{
    if (!d->db) return false;
    // Prepared once per connection: a design check looks up table after
    // table.
    if (!d->tableByName) {
        DbError e;
        const std::string sql =
            std::string("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE "
                        "AND substr(name, 1, 7) <> 'sqlite_' AND name <> '") +
            kQueryCatalogue + "' COLLATE NOCASE";
        if (!prepare(d->db, sql, d->tableByName, e) || !d->tableByName) return false;
    }
    sqlite3_stmt* stmt = d->tableByName.get();
    sqlite3_reset(stmt);
    sqlite3_bind_text(stmt, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    bool found = false;
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(stmt, 0);
        realName = t ? reinterpret_cast<const char*>(t) : "";
        found = true;
    }
    sqlite3_reset(stmt);
    return found;
}

bool Database::findQuery(std::string_view name, std::string& selectSql, std::string& realName)
{
    if (!d->db) return false;
    std::vector<std::vector<std::string>> rows;
    DbError e;
    if (queryTexts(d->db, "SELECT name FROM sqlite_master WHERE type = 'view' AND name = ?1 COLLATE NOCASE", name,
                   rows, e) &&
        !rows.empty()) {
        realName = rows.front().front();
        selectSql = "SELECT * FROM " + quoteIdentifier(realName);
        return true;
    }
    // The catalogue is read only when it is a plain table: a view or a
    // virtual table of that name would run what the file defines.
    std::string sql = std::string("SELECT NOMBRE, SQL FROM ") + kQueryCatalogue + " WHERE NOMBRE = ?1 COLLATE NOCASE";
    if (isPlainTable(kQueryCatalogue) && queryTexts(d->db, sql.c_str(), name, rows, e) && !rows.empty()) {
        realName = rows.front()[0];
        selectSql = rows.front()[1];
        return true;
    }
    return false;   // also when the database has no catalogue
}

bool Database::tableNames(std::vector<std::string>& names, DbError& err)
{
    names.clear();
    if (!d->ready(err)) return false;
    std::vector<std::vector<std::string>> rows;
    std::string sql = std::string("SELECT name FROM sqlite_master WHERE type = 'table' AND substr(name, 1, 7) <> "
                                  "'sqlite_' AND name <> '") +
                      kQueryCatalogue + "' COLLATE NOCASE ORDER BY name COLLATE NOCASE";
    if (!queryTexts(d->db, sql.c_str(), {}, rows, err)) return false;
    for (auto& r : rows) names.push_back(std::move(r.front()));
    return true;
}

bool Database::hasTable(std::string_view name)
{
    std::string real;
    return findTable(name, real);
}

bool Database::isPlainTable(std::string_view name)
{
    if (!d->db) return false;
    std::vector<std::vector<std::string>> rows;
    DbError e;
    // The engine's own verdict on what the name is, as it read the design.
    if (!queryTexts(d->db, "SELECT type FROM pragma_table_list(?1) WHERE schema = 'main'", name, rows, e) ||
        rows.size() != 1 || rows.front().front() != "table")
        return false;
    return queryTexts(d->db, "SELECT name FROM pragma_table_xinfo(?1) WHERE hidden <> 0", name, rows, e) &&
           rows.empty();
}

std::optional<std::vector<bool>> Database::tableHasColumns(std::string_view name,
                                                           const std::vector<std::string>& columns)
{
    std::string real;
    if (!findTable(name, real)) return std::nullopt;
    std::vector<bool> has;
    has.reserve(columns.size());
    for (const auto& column : columns) {
        if (!isAscii(column) || column.find('\0') != std::string::npos || compareNoCase(column, "rowid") == 0 ||
            compareNoCase(column, "oid") == 0 || compareNoCase(column, "_rowid_") == 0)
            return std::nullopt;
        has.push_back(sqlite3_table_column_metadata(d->db, "main", real.c_str(), column.c_str(), nullptr, nullptr,
                                                    nullptr, nullptr, nullptr) == SQLITE_OK);
    }
    return has;
}

std::optional<ColumnDeclaration> Database::columnDeclaration(std::string_view table, std::string_view column)
{
    if (!d->db || table.find('\0') != std::string_view::npos || column.find('\0') != std::string_view::npos)
        return std::nullopt;
    const std::string name(column);
    const char* type = nullptr;
    const char* collation = nullptr;
    int notNull = 0, primaryKey = 0;
    const auto declared = [&](const std::string& real) {
        return sqlite3_table_column_metadata(d->db, "main", real.c_str(), name.c_str(), &type, &collation, &notNull,
                                             &primaryKey, nullptr) == SQLITE_OK;
    };
    // A name the engine finds itself, by its hash of names, needs no walk of
    // the catalogue (a design check asks for every column of thousands of
    // tables); one of those findTable() leaves out (the engine's own, the
    // stored-query catalogue), a view, or one that only our comparison of
    // letters finds, is looked up by findTable().
    const bool direct = compareNoCase(table.substr(0, 7), "sqlite_") != 0 && compareNoCase(table, kQueryCatalogue) != 0;
    if (!direct || !declared(std::string(table))) {
        std::string real;
        if (!findTable(table, real) || !declared(real)) return std::nullopt;
    }
    return ColumnDeclaration{type ? type : "", collation ? collation : "BINARY", notNull != 0, primaryKey != 0};
}

bool Database::tableFields(std::string_view name, std::vector<FieldDef>& fields, DbError& err)
{
    err.clear();
    fields.clear();
    std::string real;
    if (!findTable(name, real)) {
        err = d->db ? makeError(code::ItemNotFound) : makeError(code::ObjectInvalid);
        return false;
    }
    // The columns in order with their declared types, as a statement over
    // the whole table has them: preparing it is enough, nothing is run
    // (far cheaper than walking the table_info pragma row by row).
    StmtPtr stmt;
    if (!prepare(d->db, "SELECT * FROM " + quoteIdentifier(real), stmt, err)) return false;
    if (!stmt) {
        err = makeError(code::InvalidOperation);
        return false;
    }
    const int n = sqlite3_column_count(stmt.get());
    for (int c = 0; c < n; ++c) {
        const char* type = sqlite3_column_decltype(stmt.get(), c);
        fields.push_back(FieldDef{sqlite3_column_name(stmt.get(), c), type ? type : ""});
    }
    return true;
}

bool Database::queryNames(std::vector<std::string>& names, DbError& err)
{
    names.clear();
    if (!d->ready(err)) return false;
    std::vector<std::vector<std::string>> rows;
    if (!queryTexts(d->db, "SELECT name FROM sqlite_master WHERE type = 'view'", {}, rows, err)) return false;
    for (auto& r : rows) names.push_back(std::move(r.front()));
    if (isPlainTable(kQueryCatalogue)) {
        std::string sql = std::string("SELECT NOMBRE FROM ") + kQueryCatalogue;
        if (!queryTexts(d->db, sql.c_str(), {}, rows, err)) return false;
        for (auto& r : rows) names.push_back(std::move(r.front()));
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return compareNoCase(a, b) < 0; });
    return true;
}

bool Database::hasQuery(std::string_view name)
{
    std::string sql, real;
    return findQuery(name, sql, real);
}

bool Database::queryFields(std::string_view name, std::vector<FieldDef>& fields, DbError& err)
{
    err.clear();
    fields.clear();
    std::string sql, real;
    if (!findQuery(name, sql, real)) {
        err = d->db ? makeError(code::ItemNotFound) : makeError(code::ObjectInvalid);
        return false;
    }
    std::string text;
    if (!translateSqlDialect(sql, text, err)) return false;
    StmtPtr stmt;
    if (!prepare(d->db, text, stmt, err)) return false;
    if (!stmt) {
        err = makeError(code::InvalidOperation);
        return false;
    }
    int n = sqlite3_column_count(stmt.get());
    for (int c = 0; c < n; ++c) {
        const char* type = sqlite3_column_decltype(stmt.get(), c);
        fields.push_back(FieldDef{sqlite3_column_name(stmt.get(), c), type ? type : ""});
    }
    return true;
}

// ---------------------------------------------------------------------------
// Transactions

bool Database::beginTrans(DbError& err)
{
    if (!d->readyForTransaction(err, false)) return false;
    std::string sql = d->depth == 0 ? (d->readOnly ? "BEGIN" : "BEGIN IMMEDIATE")
                                    : "SAVEPOINT kovel_level_" + std::to_string(d->depth + 1);
    if (d->depth == 0) d->changesAtBegin = sqlite3_total_changes64(d->db);
    if (!execInternal(d->db, sql.c_str(), err)) return false;
    ++d->depth;
    return true;
}

bool Database::commitTrans(DbError& err)
{
    if (!d->readyForTransaction(err, true)) return false;
    std::string sql = d->depth == 1 ? "COMMIT" : "RELEASE kovel_level_" + std::to_string(d->depth);
    const std::optional<unsigned long> before = d->depth == 1 ? fileChangeCounter(d->db) : std::nullopt;
    const std::optional<std::uint32_t> mark =
        d->depth == 1 ? writeCommitMark(d->db, d->changesAtBegin) : std::nullopt;
    if (!execInternal(d->db, sql.c_str(), err)) {
        if (d->depth == 1 && (sqlite3_extended_errcode(d->db) & 0xff) == SQLITE_IOERR) {
            d->unconfirmed = true;
            d->counterBefore = before;
            d->markUnconfirmed = mark;
        }
        return false;   // still open: the caller may roll back
    }
    if (d->depth == 1) d->confirmed();
    --d->depth;
    return true;
}

bool Database::rollback(DbError& err)
{
    if (!d->readyForTransaction(err, true)) return false;
    std::string level = "kovel_level_" + std::to_string(d->depth);
    std::string sql = d->depth == 1 ? "ROLLBACK" : "ROLLBACK TO " + level + "; RELEASE " + level;
    bool ok = execInternal(d->db, sql.c_str(), err);
    --d->depth;
    d->syncDepth();
    return ok;
}

int Database::transactionDepth() const
{
    d->syncDepth();
    return d->depth;
}

Transaction::Transaction(std::shared_ptr<Database> db, DbError& err) : m_db(std::move(db))
{
    err.clear();
    if (!m_db) {
        err = makeError(code::ObjectInvalid);
        return;
    }
    if (m_db->beginTrans(err)) {
        m_active = true;
        m_level = m_db->transactionDepth();
    }
}

Transaction::~Transaction()
{
    if (m_active) {
        DbError ignored;
        rollback(ignored);
    }
}

bool Transaction::commit(DbError& err)
{
    err.clear();
    if (!m_active) {
        err = makeError(code::CommitWithoutBegin);
        return false;
    }
    if (m_db->transactionDepth() != m_level) {
        // An inner level is still open, or the engine ended the transaction.
        err = makeError(code::InvalidOperation,
                        "Invalid operation: the transaction cannot be committed while an inner one is open or after "
                        "it was ended.");
        if (m_db->transactionDepth() < m_level) m_active = false;
        return false;
    }
    if (!m_db->commitTrans(err)) return false;
    m_active = false;
    return true;
}

bool Transaction::rollback(DbError& err)
{
    err.clear();
    if (!m_active) {
        err = makeError(code::CommitWithoutBegin);
        return false;
    }
    m_active = false;
    bool ok = true;
    while (m_db->isOpen() && m_db->transactionDepth() >= m_level)
        if (!m_db->rollback(err)) ok = false;
    return ok;
}

} // namespace kovel::db

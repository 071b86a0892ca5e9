// Private parts of the database layer shared by its own source files
// (database.cpp, db_cut_short.cpp, recordset.cpp, db_errors.cpp, db_lock.cpp, db_text.cpp,
// db_dialect.cpp). Nothing outside the layer includes this header: it is the
// only place besides those files that names SQLite.
#pragma once

#include "platform/database.h"
#include "platform/held_file.h"
#include "platform/text.h"

#include <sqlite3.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kovel::db::detail {

// Error numbers of the engine used by the layer.
namespace code {
inline constexpr long Generic = 3000;
inline constexpr long InvalidArgument = 3001;
inline constexpr long TableExists = 3010;
inline constexpr long ObjectExists = 3012;
inline constexpr long NoEditInProgress = 3020;
inline constexpr long NoCurrentRecord = 3021;
inline constexpr long DuplicateKey = 3022;
inline constexpr long FileNotFound = 3024;
inline constexpr long DiskFull = 3026;
inline constexpr long ReadOnly = 3027;
inline constexpr long CommitWithoutBegin = 3034;
inline constexpr long DiskError = 3043;
inline constexpr long InvalidPath = 3044;
inline constexpr long FileInUse = 3045;
inline constexpr long CannotOpen = 3049;
inline constexpr long NoPermission = 3051;
inline constexpr long TooFewParameters = 3061;
inline constexpr long SelectExecuted = 3065;
inline constexpr long SyntaxError = 3075;
inline constexpr long InputTableNotFound = 3078;
inline constexpr long AmbiguousField = 3079;
inline constexpr long UndefinedFunction = 3085;
inline constexpr long CharactersAfterEnd = 3142;
inline constexpr long RecordDeleted = 3167;
inline constexpr long WriteConflict = 3197;
inline constexpr long DatabaseExists = 3204;
inline constexpr long RelatedRecord = 3201;
inline constexpr long CurrentlyLocked = 3218;
inline constexpr long InvalidOperation = 3219;
inline constexpr long ItemNotFound = 3265;
inline constexpr long RequiredValue = 3314;
inline constexpr long ValidationRule = 3317;
inline constexpr long UnrecognizedFormat = 3343;
inline constexpr long OpenedExclusively = 3356;
inline constexpr long IndexExists = 3375;
inline constexpr long ObjectInvalid = 3420;
inline constexpr long ConversionError = 3421;
} // namespace code

// The name of the stored-query catalogue table.
inline constexpr const char* kQueryCatalogue = "KOVEL_CONSULTAS";

struct StmtDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtDeleter>;

} // namespace kovel::db::detail

namespace kovel::db {
// What a prepared statement runs: the statement itself and the savepoint
// that makes each run undone whole when it fails, all compiled once.
struct PreparedStatement::Statements {
    detail::StmtPtr statement, savepoint, release, rollbackTo;
};
} // namespace kovel::db

namespace kovel::db::detail {

// Prepares the first statement of `sql` into `stmt`; false with the engine's
// error when it cannot. A text of blanks and comments only gives true and no
// statement. `tail`, when given, receives where the rest of the text starts.
bool prepare(sqlite3* db, std::string_view sql, StmtPtr& stmt, DbError& err, const char** tail = nullptr);

// An error with its standard text, or with a description of its own.
DbError makeError(long number);
DbError makeError(long number, std::string description);
// The engine error that corresponds to a failed SQLite call on `db`.
DbError errorFromSqlite(sqlite3* db, int rc);
// How many disk or network errors the engine reported (errorFromSqlite
// counts them): see Database::diskErrorsReported().
inline std::atomic<unsigned long> diskErrorsSeen{0};
// The header field `field` of the file the engine holds as `file`, read
// through its own descriptor; nothing when it cannot be read or the file
// is no database. The one way the layer reads a database header.
std::optional<std::uint32_t> headerFieldOf(sqlite3_file* file, HeaderField field);
// The field `field` of `header`, a database header's bytes as read (the
// file's first 100 bytes, or a page 1 a journal saved); nothing when they
// are fewer or are no database header. The one way its fields are parsed.
std::optional<std::uint32_t> headerFieldIn(std::string_view header, HeaderField field);

// Registers the collation and text functions of the layer on a connection.
bool registerTextFunctions(sqlite3* db);
// Letter-case-insensitive comparison of UTF-8 names (accented letters too).
bool sameName(std::string_view a, std::string_view b);
int compareNoCase(std::string_view a, std::string_view b);
// Between ASCII names sameName is equality of their lowerAscii forms, so
// those can key a lookup table.
using kovel::text::isAscii;
using kovel::text::lowerAscii;
// "name" with any '"' doubled: an identifier that cannot break out.
std::string quoteIdentifier(std::string_view name);

// Parameter binding across the statements of one text: positional values
// are taken in order, named ones by name; `namedUsed` records which named
// values some statement took.
struct BindState {
    BindState(const std::vector<Value>* positionalValues, const NamedParams* namedValues)
        : positional(positionalValues), named(namedValues), namedUsed(namedValues ? namedValues->size() : 0, false)
    {
    }
    const std::vector<Value>* positional = nullptr;
    std::size_t nextPositional = 0;
    const NamedParams* named = nullptr;
    std::vector<bool> namedUsed;
};
bool bindParameters(sqlite3_stmt* stmt, BindState& state, DbError& err);
bool bindValue(sqlite3_stmt* stmt, int index, const Value& value, DbError& err);
// After the last statement: values that no parameter took are an error.
bool checkAllParametersUsed(const BindState& state, DbError& err);

// Where an undo of a change cut short has got to (the copies made, the
// journal played back, ...), told to a test that stops the process there;
// nothing is told when no test asks.
inline void (*cutShortStepReached)(const char* step) = nullptr;
inline void reachCutShortStep(const char* step)
{
    if (cutShortStepReached) cutShortStepReached(step);
}

// The engine's rollback journal of a database file: "<file>-journal".
std::string journalOf(const std::string& file);
// What the database file and its folder share with the undo of a change
// cut short (db_cut_short.cpp), defined in database.cpp.
std::string folderOf(const std::string& file);
// What of a database file cannot be written, and why (the system's words).
struct NotWritable {
    bool folder = false;   // else the file
    std::string why;
};
std::optional<NotWritable> whyNotWritable(const std::string& file);
// "its folder '…' cannot be written (…)" or "the file cannot be written (…)".
std::string whatCannotBeWritten(const NotWritable& what, const std::string& shown);
// The failure of a database that was to be written and cannot be.
DbError notWritable(const std::string& file, const std::string& shown);
// Whether a failed read met a hot journal a read-only connection may not undo.
bool metCutShortChange(sqlite3* db);
// The guard the program installed (Database::setCutShortGuard), as it is now.
Database::CutShortGuard currentCutShortGuard();

// Holds the lock file beside a database (see database.h).
class SidecarLock {
public:
    SidecarLock() = default;
    ~SidecarLock() { release(); }
    SidecarLock(const SidecarLock&) = delete;
    SidecarLock& operator=(const SidecarLock&) = delete;

    // `databaseFile` is the resolved database file, beside which the lock
    // file goes; `shownPath` is the path as the caller named it, for the
    // messages.
    bool acquire(const std::string& databaseFile, const std::string& shownPath, bool exclusive,
                 bool readOnly, DbError& err);
    void release();
    bool held() const { return m_fd >= 0; }
    // Whether the lock file held is still the one beside `databaseFile`
    // (true when none is held: nothing tells then).
    bool stillNames(const std::string& databaseFile) const;
    // The lock file held (its device and inode when it was taken); nothing
    // when none is held.
    std::optional<FileIdentity> heldIdentity() const;

private:
    int m_fd = -1;
    std::optional<FileIdentity> m_held;
};
// The lock file of a database file: same folder and name, extension ".ldb".
std::string sidecarPath(const std::string& databaseFile);

// A file name as a URI path: every byte but the unreserved ones and "/"
// written as %XX, so that no "?" or "#" in a folder name changes its meaning.
std::string uriPath(const std::string& file);
// A database of the working folder (db_working_copy.cpp), opened again
// through the held folder and kept open while SQLite opens it by its path.
class WorkingCopy {
public:
    // Opens `path` again through the held folder with `flags`; false with
    // `err` saying why (the lost folder's text when that is why).
    bool reopen(const std::string& path, int flags, DbError& err);
    // Whether a descriptor other than ours names the same file, as SQLite's
    // does once it holds the very file reopened.
    bool heldBySqlite() const;

private:
    files::HeldFile m_file;
};

} // namespace kovel::db::detail

// The database layer: what the system expects of its database engine (open a
// file read-only, shared or exclusively; run action SQL that fails loudly;
// read recordsets; look up table and stored-query definitions; transactions),
// built on SQLite. It is the only code of the project that talks to SQLite, so
// that another engine can later stand behind the same interface.
//
// Conventions of the whole layer:
// - Failures never throw across this interface: operations return bool (or
//   nullptr) and fill a DbError with the engine's error number and a
//   description. Numbers are those the system tests for and shows: 3022
//   duplicate key, 3024 file not found, 3027 read-only, 3045 file in use,
//   3061 too few parameters / unknown field, 3075 syntax error, 3078 unknown
//   table or query, 3167 record deleted, 3197 record changed by another
//   writer since it was read, 3218 locked, 3265 item not found,
//   3314 missing required value, 3356 opened exclusively by another user;
//   anything else is 3000 with the engine's own message.
// - Exclusive access is real across processes: beside each database file a
//   lock file (same name, extension ".ldb") is held with flock(), shared by
//   shared and read-only openers and exclusively by an exclusive opener. The
//   lock file is never deleted (deleting it would race with other openers).
//   A read-only open in a folder where the lock file cannot be created goes
//   on without it.
// - Text compares as the system expects: the NOCASE collation is replaced on
//   every connection by one that ignores letter case for every letter
//   (accented ones too), UPPER/LOWER (and UCASE/LCASE) handle every letter,
//   and LIKE ignores case for every letter. Patterns use % and _ (the
//   engine's own wildcards); * and ? are not translated.
// - What a file defines (views, triggers, defaults, computed columns,
//   indexes) may call only functions without side effects and no virtual
//   table: every connection runs with the engine's trusted_schema off, the
//   layer's own text functions being marked innocuous. A file whose own
//   definitions call another function cannot be opened (3049).
// - Statement texts go through translateSqlDialect() before they are prepared:
//   date literals #2009-12-31# and #12/31/2009# (optionally with a time
//   HH:MM[:SS]) become the text '2009-12-31' ('2009-12-31 HH:MM:SS'). Nothing
//   inside quoted strings, quoted identifiers or comments is touched; a '#'
//   that is not a valid date literal is a syntax error (3075) rather than
//   something the engine could read as a parameter. No other translation is
//   made: statements use || to join texts, % and _ in LIKE, and bound
//   parameters written :NAME or ?.
// - Values are stored as follows, so that every reader agrees: money as the
//   exact decimal text ("1234.56", declared type CURRENCY_TEXT; never REAL),
//   dates as ISO text "YYYY-MM-DD" (with " HH:MM:SS" when they carry a time),
//   Booleans as 1 (True) and 0 (False); reading takes any non-zero number as
//   True. Statements therefore test Boolean columns with True/False or <> 0,
//   never with -1.
// - Stored queries: a query without parameters is a VIEW; a query with
//   parameters is a row of the catalogue table KOVEL_CONSULTAS (NOMBRE, SQL),
//   whose SQL names its parameters :NAME. Both count as stored queries; the
//   catalogue is not listed among the tables. create() makes the catalogue
//   in every new database.
// - Declared relationships (FOREIGN KEY) are enforced on every connection;
//   a change that would break one fails with 3201.
// - Transaction control goes through beginTrans/commitTrans/rollback or the
//   Transaction guard, never through BEGIN/COMMIT statement texts.
#pragma once

#include "platform/value.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <cstdint>
#include <sys/types.h>

struct sqlite3;
struct sqlite3_file;

namespace kovel::db {

// The fields of a database file's header the program reads, each a
// big-endian number at its offset: the change counter, which every
// commit raises; the identity, a random number the program writes once
// (the engine's "user version"); and the mark of the last commit, a random
// number every commit that changed rows writes through execute() or
// commitTrans() (the engine's "application id"),
// which tells a commit in doubt from another writer's. The undo of a change
// cut short reads besides the page size (two bytes; 1 stands for 65536),
// the file format's write and read versions (two bytes, 0x0101 in the
// rollback mode), the size in pages, the change counter that size is valid
// for, and the text encoding; every other field is 32 bits.
enum class HeaderField : unsigned {
    PageSize = 16,
    FormatVersions = 18,
    ChangeCounter = 24,
    PageCount = 28,
    TextEncoding = 56,
    Identity = 60,
    CommitMark = 68,
    PageCountValidFor = 92,
};

// A file as the system numbers it (its device and inode).
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// A file's bytes read through the engine's own descriptor of it: a new
// read-only engine connection on the path, which reads nothing of the file
// by itself (so it never meets a journal beside it). The system lets go of
// every lock a process holds on a file when any descriptor of that file is
// closed, so a descriptor of our own opened and closed beside a connection
// of this process would drop the engine's locks under it; the engine keeps
// its descriptor open until its connections here let their locks go. Every
// read of a database file this process may hold goes through here (the
// file now at a name) or through the held connection (Database::headerField).
class EngineFileReader {
public:
    EngineFileReader() = default;
    ~EngineFileReader();
    EngineFileReader(const EngineFileReader&) = delete;
    EngineFileReader& operator=(const EngineFileReader&) = delete;

    // False with errno. `followLink` false refuses a link at the name.
    // `forLocking` opens it for writing, since only such a handle takes the
    // engine's exclusive lock (holdExclusive); nothing is written through it.
    bool open(const std::string& path, bool followLink = true, bool forLocking = false);
    // Lets go of the lock held (if any) and of the file.
    void close();
    // The file's length; false with errno.
    bool size(std::int64_t& bytes);
    // Exactly `bytes` bytes from `at`; false with errno (EIO for a file
    // shorter than that).
    bool read(void* into, int bytes, std::int64_t at);
    std::optional<std::uint32_t> headerField(HeaderField field);
    // Whether some connection, of any process whose locks are seen, holds
    // the engine's lock of a writer on the file.
    bool writerHoldsIt();
    // Takes the engine's shared lock, which keeps every other copy of the
    // engine from writing the file or playing its journal back until
    // close(); false when another holds the file to write it now.
    bool holdShared();
    // Takes the engine's exclusive lock (open `forLocking`), as the engine
    // takes it before it plays a journal back: nobody else's engine reads
    // or writes the file until close(). A reader in the middle of a read is
    // waited on for `waitMs`; false when the lock cannot be had.
    bool holdExclusive(int waitMs);

private:
    sqlite3* m_db = nullptr;
    sqlite3_file* m_file = nullptr;
    bool m_locked = false;
};

struct DbError {
    long number = 0;
    std::string description;
    void clear() { number = 0; description.clear(); }
};

// The standard message text of an engine error number (no details filled
// in), for callers that show the text of a number rather than the
// description of one failure. Unknown numbers give a generic text.
std::string standardErrorText(long number);
// The description of 3078 for a table or query of that name.
std::string notFoundTableOrQuery(std::string_view name);

// Throws the failure as a RuntimeError with its number and description: for
// code that runs inside the steps of an ErrorTrap (see error_trap.h), where
// a failure is thrown and the trap shows it.
[[noreturn]] void raise(const DbError& err);

// Deletes a private database file that nobody else opens (a caller's own
// temporary copy) with what lies beside it: its lock file and the engine's
// journal files ("-wal", "-shm", "-journal"), which a file in write-ahead
// mode leaves behind after a read-only open. Never for a shared database,
// whose lock file must stay (see above). Missing files are no failure.
void removePrivateCopy(const std::string& path);

// Named parameter values, keyed by the parameter's name without its ':'.
// Names are matched without regard to letter case.
using NamedParams = std::map<std::string, Value>;

// A column of a table or of a stored query: its name and declared type
// (empty for a computed column without one).
struct FieldDef {
    std::string name;
    std::string type;
};

// How a column of a table is declared, as the engine holds it.
struct ColumnDeclaration {
    std::string type;        // the declared type as written; empty for none
    std::string collation;   // the collating sequence; "BINARY" when none is declared
    bool notNull = false;
    bool primaryKey = false; // part of the table's primary key
};

// Snapshot: every row is copied at open; the recordset moves freely and
// recordCount() is exact. ForwardOnly: the same copy, but it only moves on.
enum class RecordsetType { Snapshot, ForwardOnly };

class Recordset;
class PreparedStatement;

class Database : public std::enable_shared_from_this<Database> {
    struct Private;
public:
    // Opens an existing database file. Never creates one: a missing file
    // fails with 3024. Exclusive fails with 3045 while anybody else has the
    // file open, and any open fails with 3356 while somebody holds it
    // exclusively. A read-only database refuses every write with 3027.
    static std::shared_ptr<Database> open(const std::string& path, bool exclusive, bool readOnly,
                                          DbError& err);
    // Creates a new, empty database file (mode 0600, private to the user)
    // with the stored-query catalogue, and opens it shared. Fails when the
    // file already exists.
    static std::shared_ptr<Database> create(const std::string& path, DbError& err);

    // Every open and attach first undoes a change cut short in the file (a
    // crash, a power cut or a kill in the middle of a write transaction
    // leaves the engine's journal beside it), whatever the mode asked for
    // (db_cut_short.cpp lists its states). Only the file's own journal is
    // ever played back, by the engine, in place: whether it belongs to the
    // file is settled first, from its header and by a trial playback on
    // copies in the working folder; one that does not is set aside as
    // "<file>-journal.NO_CORRESPONDE" (a number after it when that is taken),
    // never played, and told once (through the guard's tell(), the open then
    // going on; without it the open fails with 3049 saying so). Nothing else
    // beside the file is ever read, renamed or removed. A reader that is
    // idle does not hold the undo back; one in the middle of a read, or a
    // file or journal changed meanwhile, fails the open with 3045. Where the
    // guard below names another workstation's presence file, the journal is
    // left as it is and the open fails with 3045 naming that file. Where the
    // file or its folder cannot be written, the open fails with 3051 naming
    // which and the reason; any other failure names its cause and leaves the
    // file and its journal as they were. settle() does only that (a shared,
    // read-only open let go at once), for a caller about to copy the file's
    // bytes, which would otherwise keep the half-written pages without what
    // undoes them.
    static bool settle(const std::string& path, DbError& err);
    // Before a new file is put where no database is: a journal left there
    // (the engine would play it back onto the new file) is set aside as one
    // that does not fit, never removed, and told through the guard's tell().
    // False, saying why, when it cannot be.
    static bool setAsideJournalWithoutFile(const std::string& path, DbError& err);

    // What the program knows that this layer does not, asked before a change
    // cut short is undone (installed once, before the first open; either
    // part may be empty):
    // - otherWriter(file): the presence file of another workstation that may
    //   be in the middle of a change of `file` through a share whose locks
    //   this machine does not see; empty when there is none.
    // - fits(db): whether the file just played back reads as one of the
    //   program's (its own version read); false sets the journal aside.
    // - tell(err): tells the user what an undo did that he must know (a
    //   journal set aside); true when told, and the open then goes on.
    struct CutShortGuard {
        std::function<std::string(const std::string& file)> otherWriter;
        std::function<bool(Database& db)> fits;
        std::function<bool(const DbError& err)> tell;
    };
    static void setCutShortGuard(CutShortGuard guard);
    // Whether a change cut short may wait beside `path` (its journal): work
    // done ahead leaves such a file to the steps that tell the user what
    // they meet.
    static bool mayHaveCutShortChange(const std::string& path);

    // Work done ahead (the start-up's): a read-only, shared connection that
    // nobody else holds is kept for the next read-only, shared open of the
    // same file, which takes it instead of opening the file anew (its schema
    // already read). A file replaced since is opened anew; each kept
    // connection is taken once. dropKept() closes those nobody took.
    static void keepForNextOpen(std::shared_ptr<Database> db);
    static void dropKept();

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Closes the connection and lets go of the lock file. Later operations
    // fail with 3420; recordsets still open lose their editing.
    void close();
    bool isOpen() const;
    // Whether the connection still reaches the file at its path: false once
    // the disk that holds it went away (its mount dead) or came back as
    // another mount, when every operation on it can only fail; true where it
    // cannot tell (no lock file held: a working copy, a read-only folder).
    bool reachesItsFile() const;
    // What reachesItsFile() compares, taken on the connection's own thread
    // so that another thread can look at the file system in its place
    // (stillReaches), with no descriptor and nothing of this object: a look
    // that a dead mount holds up then holds up only that thread.
    struct FileLook {
        std::string path;                   // the database file, as opened
        std::optional<FileIdentity> held;   // the lock file held; nothing: none
    };
    FileLook fileLook() const;
    static bool stillReaches(const FileLook& look);
    // How many disk or network errors the engine has reported, on any
    // connection of this process: a connection that lost its file says so
    // first there.
    static unsigned long diskErrorsReported();
    // A header field of this connection's own file, read through the
    // connection's descriptor (never one of ours: see EngineFileReader).
    std::optional<std::uint32_t> headerField(HeaderField field) const;
    // The field as the file now at `path` holds it, read through a new
    // read-only engine connection.
    static std::optional<std::uint32_t> headerFieldAt(const std::string& path, HeaderField field);
    // The highest change counter this connection met in its file (when it
    // opened it and after each commit it confirmed): a file at its name
    // with a lower one is an older copy.
    std::optional<std::uint32_t> changeCounterSeen() const;
    // Closes the connection and opens the file at its path again, in the
    // same mode, in this very object, so that every holder of it goes on
    // with the new connection (prepared statements and recordsets of the
    // old one end as close() ends them). A change cut short in the file is
    // undone first, as at every open. False with `err` when the open fails;
    // the object is then closed.
    bool reopen(DbError& err);
    // Whether the last commit on this connection (an execute's own, or the
    // outermost commitTrans) is one the engine reported failed for a disk
    // or network error: its change may or may not be in the file. The
    // file change counter (header offset 24, which every commit raises)
    // read just before it, when it could be read, lets the file tell once
    // it can be read again: a higher counter. A commit that succeeds
    // empties both, and so does forgetUnconfirmedCommit; reopen keeps them.
    bool commitUnconfirmed() const;
    std::optional<unsigned long> changeCounterBeforeUnconfirmedCommit() const;
    void forgetUnconfirmedCommit();
    // Whether the commit in doubt is in the file, looked up through this
    // connection (whose first read plays back a journal the cut left):
    // Stored only when the mark that commit wrote is found; NotStored only
    // when the file's change counter is still what it was before it (no
    // commit at all since); Unknown otherwise: a raised counter says
    // nothing of whose commit raised it.
    enum class CommitFound { Stored, NotStored, Unknown };
    CommitFound lookUpUnconfirmedCommit();
    const std::string& path() const;
    bool isReadOnly() const;
    bool isExclusive() const;

    // Makes another database file readable on this connection as
    // `alias`.TABLE, read-only whatever this connection's mode, taking a
    // shared hold of its lock file as a read-only open does (so an exclusive
    // holder refuses it with 3356). The path is bound to the statement, never
    // written into it. detach() lets the file go, and so does close().
    bool attachReadOnly(const std::string& path, const std::string& alias, DbError& err);
    bool detach(const std::string& alias, DbError& err);

    // Runs action SQL with fail-on-error: every statement of the text runs
    // to its end or the whole text is undone and the failure reported. A
    // SELECT is refused (3065), and so is a text without any statement
    // (3219). Positional parameters (?) are taken in
    // order; named ones (:NAME) by name; a parameter without a value fails
    // with 3061, a named value that no parameter takes with 3265.
    bool execute(const std::string& sql, DbError& err);
    bool execute(const std::string& sql, DbError& err, const std::vector<Value>& params);
    bool execute(const std::string& sql, DbError& err, const NamedParams& params);
    // Rows inserted, changed or deleted by the last successful execute().
    long recordsAffected() const;

    // One action statement prepared to run many times with other values
    // (see PreparedStatement). Refused as execute() refuses its text: a
    // SELECT (3065), transaction control or no statement at all (3219), and
    // a text of more than one statement (3142).
    std::unique_ptr<PreparedStatement> prepareStatement(const std::string& sql, DbError& err);

    // Sizes this connection's page cache to hold the whole file as it is now
    // (twice over, for what a long transaction adds to it), for work that
    // reaches rows all over the file, such as renumbering every return:
    // each page is then read from the file once. Pages are taken only as
    // they are read, so a small file costs no more than before.
    bool cacheWholeFile(DbError& err);

    // Opens a read-only recordset of one SELECT statement.
    std::unique_ptr<Recordset> openRecordset(const std::string& sql, RecordsetType type, DbError& err);
    std::unique_ptr<Recordset> openRecordset(const std::string& sql, RecordsetType type, DbError& err,
                                             const std::vector<Value>& params);
    std::unique_ptr<Recordset> openRecordset(const std::string& sql, RecordsetType type, DbError& err,
                                             const NamedParams& params);

    // Opens an editable recordset on the rows of one table (AddNew, Edit,
    // Update, Delete), optionally filtered and sorted: `where` and `orderBy`
    // are SQL texts without their keywords, empty for none, and may use
    // bound parameters.
    std::unique_ptr<Recordset> openTable(const std::string& table, const std::string& where,
                                         const std::string& orderBy, DbError& err,
                                         const std::vector<Value>& params = {});
    std::unique_ptr<Recordset> openTable(const std::string& table, const std::string& where,
                                         const std::string& orderBy, DbError& err,
                                         const NamedParams& params);

    // Opens a stored query (view or catalogue query) with its parameters.
    // A parameter left without value fails with 3061 ("Too few parameters.
    // Expected N."); a value for a parameter the query does not have fails
    // with 3265.
    std::unique_ptr<Recordset> openQuery(const std::string& name, const NamedParams& params, DbError& err,
                                         RecordsetType type = RecordsetType::ForwardOnly);

    // Definitions, looked up by name without regard to letter case. Unknown
    // names fail with 3265 (item not found in this collection).
    bool tableNames(std::vector<std::string>& names, DbError& err);
    bool hasTable(std::string_view name);
    // Whether the name (found as the engine finds it) is a table of the
    // engine's own kind, not a view or a virtual one, none of whose columns
    // is computed: reading it runs nothing the file defines. The stored-
    // query catalogue is read only when it is one.
    bool isPlainTable(std::string_view name);
    bool tableFields(std::string_view name, std::vector<FieldDef>& fields, DbError& err);
    // Which of these columns a table has, each found as the engine finds a
    // column (letters compared case aside, ASCII only). Nothing when the
    // table is not found, or when a name is not plain ASCII or is one the
    // engine takes for the row id: the caller then reads tableFields().
    // Nothing is prepared, so it costs a fraction of tableFields() on a
    // wide table.
    std::optional<std::vector<bool>> tableHasColumns(std::string_view name, const std::vector<std::string>& columns);
    // How a column of a table (both found as the engine finds them) is
    // declared; nothing when either is not found. A name the engine takes
    // for the row id, where no column has it, is the row id's. Nothing is
    // prepared.
    std::optional<ColumnDeclaration> columnDeclaration(std::string_view table, std::string_view column);
    bool queryNames(std::vector<std::string>& names, DbError& err);
    bool hasQuery(std::string_view name);
    bool queryFields(std::string_view name, std::vector<FieldDef>& fields, DbError& err);

    // Transactions; they nest (an inner level can be undone alone). A
    // transaction left open is rolled back when the database is closed.
    bool beginTrans(DbError& err);
    bool commitTrans(DbError& err);
    bool rollback(DbError& err);
    int transactionDepth() const;

private:
    friend class Recordset;
    friend class Transaction;
    friend class PreparedStatement;
    explicit Database(std::unique_ptr<Private> d);
    static std::shared_ptr<Database> openFile(const std::string& path, bool exclusive, bool readOnly,
                                              DbError& err);
    static bool undoCutShortChange(const std::string& file, const std::string& shown, bool forWriting, DbError& err);
    static bool playBackAndCheck(const std::string& file, const char* vfs, bool& fits, DbError& err);
    std::unique_ptr<Recordset> openStatement(const std::string& sql, RecordsetType type, DbError& err,
                                             const std::vector<Value>& positional, const NamedParams* named,
                                             const std::string& editableTable);
    bool executeImpl(const std::string& sql, DbError& err, const std::vector<Value>& positional,
                     const NamedParams* named);
    std::unique_ptr<Recordset> openTableImpl(const std::string& table, const std::string& where,
                                             const std::string& orderBy, DbError& err,
                                             const std::vector<Value>& positional, const NamedParams* named);
    bool findTable(std::string_view name, std::string& realName);
    bool findQuery(std::string_view name, std::string& selectSql, std::string& realName);
    sqlite3* handle() const;
    // The prepared statements of this connection, which close() ends.
    void keepStatement(PreparedStatement* statement);
    void forgetStatement(PreparedStatement* statement);

    std::unique_ptr<Private> d;
};

// Transaction guard: begins at construction, commits only when told, and
// rolls back in its destructor when it was not committed, whatever path the
// code takes. Check active() after construction.
class Transaction {
public:
    Transaction(std::shared_ptr<Database> db, DbError& err);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool active() const { return m_active; }
    bool commit(DbError& err);
    bool rollback(DbError& err);

private:
    std::shared_ptr<Database> m_db;
    int m_level = 0;
    bool m_active = false;
};

// An action statement prepared once (Database::prepareStatement) and run
// again and again with other values, for work that runs the same statement
// over many rows: its text is translated and compiled once, and the
// savepoint around each run is compiled once too. Each run is what
// execute() does with the text and the values: fail-on-error, undone whole
// when it fails, with the same numbers, the values bound positionally (too
// few fail with 3061, too many with 3001). It keeps its database object
// alive; once the database is closed every run fails with 3420.
class PreparedStatement {
public:
    ~PreparedStatement();
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;

    bool execute(const std::vector<Value>& params, DbError& err);
    // Rows inserted, changed or deleted by the last successful execute().
    long recordsAffected() const { return m_affected; }
    // The text as it was given.
    const std::string& sql() const { return m_sql; }

private:
    friend class Database;
    struct Statements;
    PreparedStatement(std::shared_ptr<Database> db, std::string sql, std::unique_ptr<Statements> statements);
    void end();

    std::shared_ptr<Database> m_db;
    std::string m_sql;
    std::unique_ptr<Statements> m_statements;
    long m_affected = 0;
};

// A statement text with each positional parameter (? or ?NNN) written as
// the literal of its value, as a text of that statement with its values in
// it would read: for messages that show the statement that failed. Texts
// are quoted with any quote doubled; Null and Empty are NULL; amounts and
// dates are the texts they are stored as; Booleans 1 and 0. Parameters
// inside quotes or comments, named ones and those without a value stay as
// they are.
std::string sqlWithValues(std::string_view sql, const std::vector<Value>& values);

// The one place where statement texts are adapted before preparing (see
// the conventions above). False with 3075 for a malformed date literal.
bool translateSqlDialect(std::string_view sql, std::string& out, DbError& err);

// Splits a text of several statements at the ';' that end them (not those
// inside strings, comments or trigger bodies). Pieces holding nothing but
// blanks and comments are dropped; the terminating ';' is kept.
std::vector<std::string> splitStatements(std::string_view sql);

namespace testing {
// Whether a connection that writes (not a working copy) flushes the
// journal's folder at each commit (synchronous = EXTRA): true in the
// program; a speed measure turns it off for its baseline.
inline bool commitSyncsFolder = true;
// Whether a connection that writes lets the engine spill a change's pages
// to the file before its commit: false in the program (so that every
// journal it leaves holds page 1); a test that needs a journal left in the
// middle of a change, as an earlier build or another program leaves one,
// turns it on.
inline bool writersSpill = false;
} // namespace testing

} // namespace kovel::db

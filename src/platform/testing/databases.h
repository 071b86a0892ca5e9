// Test helpers for database files: the databases the build generates (by
// path, or as a private copy in a scratch folder so that a test never touches
// the build's own files), a read database built afresh from the reference SQL
// sources plus a test's own rows, opening and running with the failure shown
// in the test's output, single values and row counts, and another process
// that holds a database open the way a second user of the file would.
#pragma once

#include "platform/database.h"
#include "platform/testing/other_accounts.h"
#include "platform/testing/scratch_folder.h"
#include "platform/value.h"

#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

namespace kovel::testing {

// The generated database `name` (KOVELR09.MDB, DEDIVE09VB.MDB) of the build.
std::string builtDatabase(const std::string& name);
// The generated database `name` opened read-only, shared; a failure fails
// the test.
std::shared_ptr<db::Database> openBuilt(const std::string& name);
// A private copy of the generated database `name` in `folder`; its path.
std::string copyOfBuilt(const ScratchFolder& folder, const std::string& name);
inline std::string copyOfReadDatabase(const ScratchFolder& folder) { return copyOfBuilt(folder, "KOVELR09.MDB"); }
inline std::string copyOfWorkDatabase(const ScratchFolder& folder) { return copyOfBuilt(folder, "DEDIVE09VB.MDB"); }

// The SQL sources of the read database (data/reference/*.sql), in the order
// the build runs them.
std::vector<std::string> referenceSources();
// Builds the read database at `path` from the reference sources followed by
// `extraSources` (a test's own rows), then runs `extraSql` when it is not
// empty. Gives `path`.
std::string buildReadDatabase(const std::string& path, const std::vector<std::string>& extraSources = {},
                              const std::string& extraSql = {});

// Opens the database; a failure fails the test.
std::shared_ptr<db::Database> openOrFail(const std::string& path, bool exclusive = false, bool readOnly = false);
// A new database at `path` holding what `schema` creates.
std::shared_ptr<db::Database> makeDatabase(const std::string& path, const std::string& schema = {});
// Runs action SQL; a failure fails the test.
void run(db::Database& db, const std::string& sql);
// Runs SQL straight on the file with relationships not enforced, as another
// program could have (a table dropped while rows still hang on it); a
// failure fails the test.
void runWithoutForeignKeys(const std::string& path, const std::string& sql);
// The first field of the first row of a query (Empty when there is none).
Value scalar(db::Database& db, const std::string& sql);
// The rows of a table; -1 when they cannot be counted.
long countRows(db::Database& db, const std::string& table);

// Another process that opens a database and keeps it open until release().
class OtherProcess {
public:
    OtherProcess(const std::string& path, bool exclusive, bool readOnly);
    ~OtherProcess() { release(); }
    OtherProcess(const OtherProcess&) = delete;
    OtherProcess& operator=(const OtherProcess&) = delete;

    // Whether the open succeeded in the other process.
    bool opened() const { return m_opened; }
    // Closes the database in the other process and waits for it to end.
    void release();

private:
    pid_t m_pid = -1;
    int m_toChild = -1;
    bool m_opened = false;
};

// A change cut short in `path`, as a crash in the middle of a write leaves
// it: another process (switched to `account` when given) opens the file,
// begins a transaction, runs `sql` with so small a page cache that the
// engine must write changed pages into the file before the commit, and is
// killed outright. True when the engine's journal lies beside the file
// then, holding what undoes the change (a "hot" journal).
bool leaveCutShortChange(const std::string& path, const std::string& sql, const Account* account = nullptr);
// Whether a journal that undoes a change cut short lies beside `path`.
bool hasHotJournal(const std::string& path);

// The engine error number another process gets when it tries to open the
// file (0 when the open succeeds, -1 when the process could not tell).
long openErrorInOtherProcess(const std::string& path, bool exclusive, bool readOnly);

} // namespace kovel::testing

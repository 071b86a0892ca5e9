// Test helpers for database files (see databases.h).
#include "build_paths.h"
#include "platform/testing/databases.h"

#include "platform/db_build.h"
#include "platform/recordset.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/testing/other_accounts.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace kovel::testing {

namespace fs = std::filesystem;

std::string builtDatabase(const std::string& name)
{
    return std::string(KOVEL_BUILD_DATA_DIR) + "/" + name;
}

std::shared_ptr<db::Database> openBuilt(const std::string& name)
{
    return openOrFail(builtDatabase(name), false, true);
}

std::string copyOfBuilt(const ScratchFolder& folder, const std::string& name)
{
    const std::string from = builtDatabase(name);
    const std::string to = folder / name;
    std::error_code ec;
    // The error_code overload does not throw: a failed copy is recorded as a test failure and the
    // path is still returned, so the caller's test goes on.
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    EXPECT_FALSE(ec) << from << ": " << ec.message();
    return to;
}

std::vector<std::string> referenceSources()
{
    std::vector<std::string> sources;
    for (const auto& e : fs::directory_iterator(std::string(KOVEL_SOURCE_DIR) + "/data/reference"))
        if (e.path().extension() == ".sql") sources.push_back(e.path().string());
    // A directory iterator gives entries in no set order. Sorting by path fixes it, character by
    // character: "10.sql" would come before "2.sql".
    std::sort(sources.begin(), sources.end());
    return sources;
}

std::string buildReadDatabase(const std::string& path, const std::vector<std::string>& extraSources,
                              const std::string& extraSql)
{
    std::vector<std::string> sources = referenceSources();
    // The extra sources keep the caller's order and run after the sorted reference ones, so their
    // rows can rely on tables made there.
    sources.insert(sources.end(), extraSources.begin(), extraSources.end());
    std::string message;
    EXPECT_TRUE(db::buildDatabase(path, sources, message)) << message;
    if (!extraSql.empty()) {
        auto base = openOrFail(path);
        // openOrFail has already recorded a failed open, so a null here only skips the extra SQL.
        if (base) {
            run(*base, extraSql);
            base->close();
        }
    }
    return path;
}

std::shared_ptr<db::Database> openOrFail(const std::string& path, bool exclusive, bool readOnly)
{
    db::DbError err;
    auto base = db::Database::open(path, exclusive, readOnly, err);
    // EXPECT does not end the test: after a failure the null pointer goes back to the caller, who
    // must check it before use.
    EXPECT_TRUE(base) << path << ": " << err.number << " " << err.description;
    return base;
}

std::shared_ptr<db::Database> makeDatabase(const std::string& path, const std::string& schema)
{
    db::DbError err;
    auto base = db::Database::create(path, err);
    EXPECT_TRUE(base) << path << ": " << err.number << " " << err.description;
    if (base && !schema.empty()) {
        // The schema is run one statement at a time, so a failure is shown with the statement that
        // caused it, and the ones after it are still tried.
        for (const std::string& s : db::splitStatements(schema)) run(*base, s);
    }
    return base;
}

void run(db::Database& base, const std::string& sql)
{
    db::DbError err;
    EXPECT_TRUE(base.execute(sql, err)) << err.number << " " << err.description << "\n" << sql;
}

void runWithoutForeignKeys(const std::string& path, const std::string& sql)
{
    // This goes through a plain SQLite connection rather than db::Database. Foreign key
    // enforcement is a setting of the connection, so turning it off here leaves other connections
    // as they were.
    sqlite3* base = nullptr;
    char* error = nullptr;
    const bool abierta = sqlite3_open_v2(path.c_str(), &base, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    EXPECT_TRUE(abierta) << path;
    if (abierta)
        EXPECT_EQ(sqlite3_exec(base, ("PRAGMA foreign_keys = OFF; " + sql).c_str(), nullptr, nullptr, &error),
                  SQLITE_OK)
            << (error ? error : "") << "\n" << sql;
    // Both cleanup calls accept null, and a failed open may still leave a handle to close, so they
    // run on every path.
    sqlite3_free(error);
    sqlite3_close(base);
}

Value scalar(db::Database& base, const std::string& sql)
{
    db::DbError err;
    auto rs = base.openRecordset(sql, db::RecordsetType::ForwardOnly, err);
    EXPECT_TRUE(rs) << err.number << " " << err.description << "\n" << sql;
    // A failed query and one without rows both give an empty Value; only the failed one has been
    // recorded as a test failure.
    if (!rs || rs->eof()) return Value();
    return rs->field(0);
}

long countRows(db::Database& base, const std::string& table)
{
    const auto n = scalar(base, "SELECT COUNT(*) FROM " + table).toLong();
    // -1 keeps a count that could not be had apart from the 0 of an empty table.
    return n ? *n : -1;
}

// The child sends one byte up, 'Y' or 'N', once it has tried the open, then waits on the other
// pipe. The constructor blocks until that byte comes, so opened() is settled when it returns.
OtherProcess::OtherProcess(const std::string& path, bool exclusive, bool readOnly)
{
    int up[2], down[2];
    if (::pipe(up) != 0 || ::pipe(down) != 0) return;
    m_pid = ::fork();
    if (m_pid == 0) {
        ::close(up[0]);
        ::close(down[1]);
        db::DbError err;
        auto base = db::Database::open(path, exclusive, readOnly, err);
        char answer = base ? 'Y' : 'N';
        if (::write(up[1], &answer, 1) != 1) ::_exit(3);
        char go;
        // This holds the database open until release() writes its byte. A read of 0 also lets the
        // child go on, which happens when no write end is left open, as after the parent's death.
        if (::read(down[0], &go, 1) < 0) ::_exit(4);
        // _exit runs no destructors, so the child must drop the database itself.
        base.reset();
        ::_exit(0);
    }
    ::close(up[1]);
    ::close(down[0]);
    m_toChild = down[1];
    char answer = 'N';
    // When the fork fails or the child ends without answering, m_opened stays false.
    if (m_pid > 0 && ::read(up[0], &answer, 1) == 1) m_opened = answer == 'Y';
    ::close(up[0]);
}

// Returns only when the child has ended, so its hold on the file is over and no zombie stays
// behind. Setting m_pid to -1 makes a second call do nothing, which the destructor relies on after
// an explicit release.
void OtherProcess::release()
{
    if (m_pid <= 0) return;
    char go = 'x';
    if (::write(m_toChild, &go, 1) != 1) { /* the child is gone already */ }
    ::close(m_toChild);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_pid = -1;
}

long openErrorInOtherProcess(const std::string& path, bool exclusive, bool readOnly)
{
    int up[2];
    if (::pipe(up) != 0) return -1;
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(up[0]);
        db::DbError err;
        auto base = db::Database::open(path, exclusive, readOnly, err);
        // The number is taken before the database is closed, and the parent also waits for the
        // child's end, so the file is free again when the result is returned.
        long number = base ? 0 : err.number;
        base.reset();
        if (::write(up[1], &number, sizeof number) != sizeof number) ::_exit(3);
        ::_exit(0);
    }
    ::close(up[1]);
    long number = -1;
    // A child that died before writing the whole number counts as unable to tell.
    if (pid > 0 && ::read(up[0], &number, sizeof number) != sizeof number) number = -1;
    ::close(up[0]);
    int status = 0;
    if (pid > 0) ::waitpid(pid, &status, 0);
    return number;
}

bool hasHotJournal(const std::string& path)
{
    // A journal the engine will play back starts with its magic number; one
    // whose header was never synced (nothing written into the file yet)
    // starts with zeros and is passed over.
    static const unsigned char kMagic[] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    const std::string journal = readFile(path + "-journal");
    // Where char is signed, the byte 0xd9 reads as -39 and would not equal 217, hence the cast
    // before comparing. A journal of just the eight magic bytes does not count, as the size must
    // exceed them.
    return journal.size() > sizeof kMagic && std::equal(std::begin(kMagic), std::end(kMagic), journal.begin(),
                                                        [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); });
}

bool leaveCutShortChange(const std::string& path, const std::string& sql, const Account* account)
{
    int up[2];
    if (::pipe(up) != 0) return false;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(up[0]);
        // The account is changed before the open, so the file is reached with that account's
        // rights. Leaving here sends no answer, which the parent takes as 'N'.
        if (account && !switchToAccount(*account)) ::_exit(2);
        db::DbError err;
        // The program's own writers keep every page until the commit: the
        // spill is let through here, as an earlier build or another program
        // spilled, so that the cut leaves a journal to play back.
        db::testing::writersSpill = true;
        auto base = db::Database::open(path, false, false, err);
        // The cache is shrunk before the transaction begins, so that it already applies when the
        // SQL changes pages. The chain stops at the first step that fails.
        const bool written = base && base->execute("PRAGMA cache_size = 1", err) && base->beginTrans(err) &&
                             base->execute(sql, err);
        // The answer must go out before the kill, since the child can say nothing afterwards; the
        // transaction is still open at this point.
        char answer = written ? 'Y' : 'N';
        if (::write(up[1], &answer, 1) != 1) ::_exit(3);
        ::raise(SIGKILL);   // in the middle of the transaction, as a crash
        ::_exit(4);
    }
    ::close(up[1]);
    char answer = 'N';
    if (pid > 0 && ::read(up[0], &answer, 1) != 1) answer = 'N';
    ::close(up[0]);
    int status = 0;
    if (pid > 0) ::waitpid(pid, &status, 0);
    // An orderly end could have rolled the change back and removed the journal, so only a death by
    // SIGKILL counts.
    const bool killed = pid > 0 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (answer != 'Y' || !killed) ADD_FAILURE() << "the change to cut short could not be made in " << path;
    // SQL that changes too little to push pages out of the cache gives false here without
    // recording a test failure, so callers must look at the result.
    return answer == 'Y' && killed && hasHotJournal(path);
}

} // namespace kovel::testing

// Helpers of the database layer's tests: a scratch folder for database
// files, a database made from a schema text, a single-value query, and a
// second process that holds a database open so that locking between
// processes can be seen.
#pragma once

#include "platform/database.h"
#include "platform/recordset.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace kovel::db::testsupport {

class DbFolder {
public:
    DbFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kovel-db-test-XXXXXX").string();
        if (const char* made = ::mkdtemp(pattern.data())) m_path = made;
    }
    ~DbFolder()
    {
        std::error_code ec;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
    }
    DbFolder(const DbFolder&) = delete;
    DbFolder& operator=(const DbFolder&) = delete;

    std::string operator/(const std::string& name) const { return m_path + "/" + name; }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

// A new database at `path` holding what `schema` creates.
inline std::shared_ptr<Database> makeDatabase(const std::string& path, const std::string& schema = {})
{
    DbError err;
    auto db = Database::create(path, err);
    EXPECT_TRUE(db) << err.number << " " << err.description;
    if (db && !schema.empty()) {
        for (const std::string& s : splitStatements(schema))
            EXPECT_TRUE(db->execute(s, err)) << err.number << " " << err.description << "\n" << s;
    }
    return db;
}

// The first field of the first row of a query.
inline Value scalar(Database& db, const std::string& sql)
{
    DbError err;
    auto rs = db.openRecordset(sql, RecordsetType::ForwardOnly, err);
    EXPECT_TRUE(rs) << err.number << " " << err.description << "\n" << sql;
    if (!rs || rs->eof()) return Value();
    return rs->field(0);
}

inline long count(Database& db, const std::string& table)
{
    Value v = scalar(db, "SELECT COUNT(*) FROM " + table);
    return v.asLong() ? *v.asLong() : -1;
}

// Another process that opens a database and keeps it open until release():
// what a second user of a shared database file looks like.
class OtherProcess {
public:
    OtherProcess(const std::string& path, bool exclusive, bool readOnly)
    {
        int up[2], down[2];
        if (::pipe(up) != 0 || ::pipe(down) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(up[0]);
            ::close(down[1]);
            DbError err;
            auto db = Database::open(path, exclusive, readOnly, err);
            char answer = db ? 'Y' : 'N';
            if (::write(up[1], &answer, 1) != 1) ::_exit(3);
            char go;
            if (::read(down[0], &go, 1) < 0) ::_exit(4);
            db.reset();
            ::_exit(0);
        }
        ::close(up[1]);
        ::close(down[0]);
        m_toChild = down[1];
        char answer = 'N';
        if (m_pid > 0 && ::read(up[0], &answer, 1) == 1) m_opened = answer == 'Y';
        ::close(up[0]);
    }
    ~OtherProcess() { release(); }
    OtherProcess(const OtherProcess&) = delete;
    OtherProcess& operator=(const OtherProcess&) = delete;

    bool opened() const { return m_opened; }

    // Closes the database in the other process and waits for it to end.
    void release()
    {
        if (m_pid <= 0) return;
        char go = 'x';
        if (::write(m_toChild, &go, 1) != 1) { /* the child is gone already */ }
        ::close(m_toChild);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    int m_toChild = -1;
    bool m_opened = false;
};

} // namespace kovel::db::testsupport

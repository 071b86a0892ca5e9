// Helpers of the database interface tests: private copies of the generated
// read and work databases in a scratch folder (so that locking tests never
// touch the build's own files), lists of names, another process that opens
// a database the way a second user would, and a message-box handler that
// does something at the moment a box appears (to let go of a lock while a
// Retry box is up).
#pragma once

#include "platform/collection.h"
#include "platform/database.h"
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace storage_test {

class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kovel-storage-XXXXXX").string();
        if (const char* made = ::mkdtemp(pattern.data())) m_path = made;
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// A private copy of one of the generated database files.
inline std::string copyOfBuilt(const ScratchFolder& folder, const std::string& name)
{
    const std::string from = std::string(KOVEL_BUILD_DATA_DIR) + "/" + name;
    const std::string to = folder / name;
    std::error_code ec;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
    EXPECT_FALSE(ec) << from << ": " << ec.message();
    return to;
}
inline std::string copyOfReadDatabase(const ScratchFolder& f) { return copyOfBuilt(f, "KOVELR09.MDB"); }
inline std::string copyOfWorkDatabase(const ScratchFolder& f) { return copyOfBuilt(f, "DEDIVE09VB.MDB"); }

inline std::shared_ptr<kovel::db::Database> openOrFail(const std::string& path, bool exclusive = false,
                                                       bool readOnly = false)
{
    kovel::db::DbError err;
    auto db = kovel::db::Database::open(path, exclusive, readOnly, err);
    EXPECT_TRUE(db) << path << ": " << err.number << " " << err.description;
    return db;
}

inline void run(kovel::db::Database& db, const std::string& sql)
{
    kovel::db::DbError err;
    EXPECT_TRUE(db.execute(sql, err)) << err.number << " " << err.description << "\n" << sql;
}

inline long countRows(const std::shared_ptr<kovel::db::Database>& db, const std::string& table)
{
    kovel::db::DbError err;
    auto rs = db->openRecordset("SELECT COUNT(*) FROM " + table, kovel::db::RecordsetType::ForwardOnly, err);
    EXPECT_TRUE(rs) << err.description;
    if (!rs || rs->eof()) return -1;
    auto n = rs->field(0).toLong();
    return n ? *n : -1;
}

// A collection of texts without keys: a list of names.
inline kovel::CollectionPtr names(std::initializer_list<const char*> items)
{
    auto c = kovel::Collection::create();
    for (const char* s : items) c->add(kovel::Value(s));
    return c;
}

// A collection of named texts: {"CAMPO", "CODIGO"}, {"TIPO", "TEXTO"}, ...
inline kovel::CollectionPtr record(std::initializer_list<std::pair<const char*, kovel::Value>> items)
{
    auto c = kovel::Collection::create();
    for (const auto& [key, value] : items) c->add(value, key);
    return c;
}

// Another process that opens a database and keeps it open until release():
// what a second user of the same file looks like.
class OtherUser {
public:
    OtherUser(const std::string& path, bool exclusive, bool readOnly)
    {
        int up[2], down[2];
        if (::pipe(up) != 0 || ::pipe(down) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(up[0]);
            ::close(down[1]);
            kovel::db::DbError err;
            auto db = kovel::db::Database::open(path, exclusive, readOnly, err);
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
    ~OtherUser() { release(); }
    OtherUser(const OtherUser&) = delete;
    OtherUser& operator=(const OtherUser&) = delete;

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

// The engine error number another process gets when it tries to open the
// file (0 when the open succeeds).
inline long openErrorInOtherProcess(const std::string& path, bool exclusive, bool readOnly)
{
    int up[2];
    if (::pipe(up) != 0) return -1;
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(up[0]);
        kovel::db::DbError err;
        auto db = kovel::db::Database::open(path, exclusive, readOnly, err);
        long number = db ? 0 : err.number;
        db.reset();
        if (::write(up[1], &number, sizeof number) != sizeof number) ::_exit(3);
        ::_exit(0);
    }
    ::close(up[1]);
    long number = -1;
    if (pid > 0 && ::read(up[0], &number, sizeof number) != sizeof number) number = -1;
    ::close(up[0]);
    int status = 0;
    if (pid > 0) ::waitpid(pid, &status, 0);
    return number;
}

// Installed over the recording handler: runs `action` when a box appears,
// then lets the recording handler record and answer it.
class OnBox : public kovel::MessageBoxHandler {
public:
    static std::shared_ptr<OnBox> install(std::function<void()> action)
    {
        auto h = std::make_shared<OnBox>();
        h->m_action = std::move(action);
        h->m_next = kovel::installMessageBoxHandler(h);
        return h;
    }
    void uninstall() { kovel::installMessageBoxHandler(m_next); }
    kovel::MsgAnswer show(const kovel::MessageRequest& request) override
    {
        if (m_action) m_action();
        return m_next ? m_next->show(request) : kovel::defaultAnswer(request.buttons);
    }

private:
    std::function<void()> m_action;
    std::shared_ptr<kovel::MessageBoxHandler> m_next;
};

} // namespace storage_test

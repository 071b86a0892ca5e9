// Building a database file from SQL text files (see db_build.h).
#include "platform/db_build.h"

#include "platform/database.h"
#include "platform/db_internal.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace kovel::db {

namespace fs = std::filesystem;

namespace {

// Builds the database in a temporary file beside the output, running all the SQL in one
// transaction, and renames it into place at the end. Once the transaction is active, a failure
// does not return at once: it fills message, whose being non-empty stops the loops, prevents the
// commit and leads to discard after the database is closed.
bool readFile(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    // An empty file counts as read: it sets the fail bit on the string stream, not on the input.
    return !in.bad();
}

std::string describe(const DbError& err)
{
    return "error " + std::to_string(err.number) + ": " + err.description;
}

} // namespace

bool buildDatabase(const std::string& output, const std::vector<std::string>& sqlFiles, std::string& message)
{
    message.clear();
    // For out/a.db the working name is out/a.building.db, in the same folder, so the final rename
    // does not cross file systems.
    const fs::path out(output);
    // The file under construction has a name of its own; its lock file is
    // private to this build and is removed with it.
    const fs::path building = out.parent_path() / (out.stem().string() + ".building" + out.extension().string());
    const std::string buildingLock = detail::sidecarPath(building.string());

    std::error_code ec;
    // A missing file sets no error here, so a first build passes.
    fs::remove(out, ec);
    if (ec) {
        message = "cannot remove the old '" + output + "': " + ec.message();
        return false;
    }
    if (!out.parent_path().empty()) fs::create_directories(out.parent_path(), ec);
    // Clears what an interrupted build may have left under the working name.
    fs::remove(building, ec);

    // Uses its own error code and returns false, so a caller can report the failure and leave in
    // one statement.
    auto discard = [&] {
        std::error_code ignored;
        fs::remove(building, ignored);
        fs::remove(buildingLock, ignored);
        return false;
    };

    DbError err;
    std::shared_ptr<Database> db = Database::create(building.string(), err);
    if (!db) {
        message = "cannot create '" + building.string() + "': " + describe(err);
        return discard();
    }
    {
        Transaction t(db, err);
        if (!t.active()) {
            message = "cannot begin the transaction: " + describe(err);
            db->close();
            return discard();
        }
        for (const std::string& file : sqlFiles) {
            std::string text;
            if (!readFile(file, text)) {
                message = file + ": cannot read the file";
                break;
            }
            for (const std::string& statement : splitStatements(text)) {
                // The break leaves just the statement loop; the message test after it ends the
                // file loop.
                if (!db->execute(statement, err)) {
                    message = file + ": " + describe(err) + "\n  in statement: " + statement;
                    break;
                }
            }
            if (!message.empty()) break;
        }
        if (message.empty() && !t.commit(err)) message = "cannot commit: " + describe(err);
    }   // a transaction not committed is rolled back here
    // The inner scope has already ended the transaction, and the database is released before its
    // file is renamed or removed.
    db->close();
    db.reset();
    if (!message.empty()) return discard();

    fs::rename(building, out, ec);
    if (ec) {
        message = "cannot rename '" + building.string() + "' to '" + output + "': " + ec.message();
        return discard();
    }
    // The result is not checked: a lock file left over does not fail a finished build.
    fs::remove(buildingLock, ec);
    return true;
}

} // namespace kovel::db

// Engine error numbers and texts of the database layer, and the mapping of
// SQLite's failures onto them. Callers test some numbers (3022 duplicate key,
// 3356 opened exclusively) and show the texts of others, so every failure of
// SQLite ends up as one of the numbers below; what has no number of its own
// is 3000, "Database engine error: " and SQLite's message. No message names
// a database by the alias it is attached under.
#include "platform/db_internal.h"
#include "platform/runtime_error.h"

#include <cstring>
#include <string>

namespace kovel::db {

namespace {

// Pairs an error number with a pointer to its text. The pointers refer to string literals, so an
// entry owns nothing and the whole table can be a compile-time constant.
struct StandardText {
    long number;
    const char* text;
};

// The standard texts, without the details a particular failure fills in.
constexpr StandardText kTexts[] = {
    {3000, "The database engine could not carry out the operation."},
    {3001, "Invalid argument."},
    {3010, "The table already exists."},
    {3012, "The object already exists."},
    {3020, "Update or CancelUpdate without AddNew or Edit."},
    {3021, "No current record."},
    {3022, "The changes you requested to the table were not successful because they would create "
           "duplicate values in the index, primary key, or relationship. Change the data in the field "
           "or fields that contain duplicate data, remove the index, or redefine the index to permit "
           "duplicate entries and try again."},
    {3024, "Could not find file."},
    {3026, "Not enough space on disk."},
    {3027, "Cannot update. Database or object is read-only."},
    {3034, "You tried to commit or rollback a transaction without first beginning a transaction."},
    {3043, "Disk or network error."},
    {3044, "The path is not a valid path."},
    {3045, "Could not use the file; file already in use."},
    {3049, "Cannot open the database. The file may be damaged."},
    {3051, "Cannot open the file. You may not have permission to use it or its folder."},
    {3061, "Too few parameters: the statement names a field that its tables lack, or a parameter without a value."},
    {3065, "Cannot execute a select query."},
    {3075, "Syntax error in query expression."},
    {3078, "The database engine cannot find the input table or query. Make sure it exists and that "
           "its name is spelled correctly."},
    {3079, "The specified field could refer to more than one table listed in the FROM clause of the "
           "SQL statement."},
    {3085, "Undefined function in expression."},
    {3142, "Characters found after end of SQL statement."},
    {3167, "Record is deleted."},
    {3197, "The database engine stopped the process because you and another user are attempting to change "
           "the same data at the same time."},
    {3201, "You cannot add, change or delete a record because of a relationship with a record in "
           "another table."},
    {3204, "Database already exists."},
    {3218, "Could not update; currently locked."},
    {3219, "Invalid operation."},
    {3265, "Item not found in this collection."},
    {3314, "The field cannot contain a Null value. Enter a value in this field."},
    {3317, "One or more values are prohibited by the validation rule set for the table."},
    {3343, "Unrecognized database format."},
    {3356, "You attempted to open a database that is already opened exclusively by another user. "
           "Try again when the database is available."},
    {3375, "The table already has an index of that name."},
    {3420, "Object invalid or no longer set."},
    {3421, "Data type conversion error."},
};

// The text that follows `prefix` in `msg`, or nullptr when msg does not
// start with it.
const char* after(const char* msg, const char* prefix)
{
    // strncmp stops at the end of `msg`, so a message shorter than the prefix simply fails to
    // match. The result points into `msg` and is valid only while that buffer is; when nothing
    // follows the prefix it is an empty string, not nullptr.
    std::size_t n = std::strlen(prefix);
    return std::strncmp(msg, prefix, n) == 0 ? msg + n : nullptr;
}

// "main.T" -> "T": SQLite names the schema in some messages.
std::string withoutSchema(std::string name)
{
    // A search from position 0 backwards can match only at the very start: "main.T" becomes "T",
    // while "x.main.T" stays whole.
    if (name.rfind("main.", 0) == 0) name.erase(0, 5);
    return name;
}

// Bytes from 0x80 up count as part of a name, so a UTF-8 letter next to a schema name is not taken
// for a boundary. The cast is needed because plain char may be signed.
bool identifierChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// `msg` without the schema names of the connection ("ORIGEN.T" -> "T"): an
// attached database's alias is the layer's caller's own word for a file it
// opened alongside, never a name the user knows.
std::string withoutSchemas(sqlite3* db, std::string msg)
{
    if (!db) return msg;
    for (int i = 0;; ++i) {
        // Index 0 is the main database, 1 the temporary one and the attached ones follow; a null
        // name past the last of them ends the loop.
        const char* schema = sqlite3_db_name(db, i);
        if (!schema) break;
        const std::string prefix = std::string(schema) + ".";
        for (std::size_t p = 0; p + prefix.size() <= msg.size();) {
            // A schema name counts only where a name can begin: with the alias "data", the text
            // "mydata.T" is kept as it is. The comparison ignores ASCII case, as SQLite does for
            // schema names. After an erase `p` stays put, because the text that followed has moved
            // to that position.
            const bool starts = p == 0 || !identifierChar(msg[p - 1]);
            if (starts && sqlite3_strnicmp(msg.c_str() + p, prefix.c_str(), static_cast<int>(prefix.size())) == 0)
                msg.erase(p, prefix.size());
            else
                ++p;
        }
    }
    return msg;
}

// The texts this layer's own SQL functions raise (db_text.cpp): already
// worded for the user, they pass as they are.
bool ownFunctionText(const std::string& msg)
{
    return msg == "Desbordamiento";
}

// What the engine says and the layer has no number of its own for, in one
// sentence that keeps the engine's words.
DbError engineError(const std::string& msg)
{
    // Both outcomes carry the same generic number; only the wording differs. The match is on the
    // whole message, so one with anything added to it gets the prefix.
    if (ownFunctionText(msg)) return detail::makeError(detail::code::Generic, msg);
    return detail::makeError(detail::code::Generic, "Database engine error: " + msg);
}

} // namespace

std::string standardErrorText(long number)
{
    // A linear search, so the order of the table does not matter. A number without an entry still
    // gets a text: 9999 gives "Reserved error (9999); there is no message for this error."
    for (const auto& t : kTexts)
        if (t.number == number) return t.text;
    return "Reserved error (" + std::to_string(number) + "); there is no message for this error.";
}

// Turns the error value into an exception, so control never comes back to the caller.
void raise(const DbError& err)
{
    throw RuntimeError(err.number, err.description);
}

namespace detail {

// For failures with no details to add: the description is the standard text of the number.
DbError makeError(long number)
{
    return DbError{number, standardErrorText(number)};
}

DbError makeError(long number, std::string description)
{
    return DbError{number, std::move(description)};
}

// Tries the full result code first, then its primary code, and for SQLITE_ERROR the wording of the
// message. Call it right after the failure: a later call on the same connection can replace the
// message that sqlite3_errmsg returns.
DbError errorFromSqlite(sqlite3* db, int rc)
{
    // Without a connection only the general text of the code is available.
    const char* m = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    const std::string msg = withoutSchemas(db, m ? m : "");
    // The low byte is the primary code: SQLITE_CONSTRAINT_UNIQUE, 2067, gives 19,
    // SQLITE_CONSTRAINT.
    int primary = rc & 0xff;

    // Constraint kinds differ only in the extended code, so this switch needs the whole of `rc`. A
    // bare SQLITE_CONSTRAINT matches nothing here and ends as a generic engine error below.
    switch (rc) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_ROWID:
        return makeError(code::DuplicateKey);
    case SQLITE_CONSTRAINT_NOTNULL: {
        // "NOT NULL constraint failed: Clients.Name" yields the field 'Clients.Name'; if the
        // prefix is absent, the whole message stands in for the field.
        std::string field = msg;
        if (const char* f = after(msg.c_str(), "NOT NULL constraint failed: ")) field = f;
        return makeError(code::RequiredValue,
                         "The field '" + field + "' cannot contain a Null value. Enter a value in this field.");
    }
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return makeError(code::RelatedRecord);
    case SQLITE_CONSTRAINT_CHECK:
        return makeError(code::ValidationRule);
    default:
        break;
    }

    switch (primary) {
    case SQLITE_READONLY:
        return makeError(code::ReadOnly);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return makeError(code::CurrentlyLocked);
    case SQLITE_FULL:
        return makeError(code::DiskFull);
    case SQLITE_IOERR:
        // Counts each translation of an I/O failure, so translating the same one twice counts it
        // twice. Relaxed order loses no increments but synchronizes no other data.
        diskErrorsSeen.fetch_add(1, std::memory_order_relaxed);
        return makeError(code::DiskError, "Disk or network error: " + msg);
    case SQLITE_NOTADB:
        return makeError(code::UnrecognizedFormat);
    case SQLITE_CORRUPT:
        return makeError(code::CannotOpen);
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return makeError(code::NoPermission);
    case SQLITE_MISMATCH:
        return makeError(code::ConversionError);
    // Reached by the constraint kinds not listed above, such as a RAISE in a trigger, whose
    // message is kept.
    case SQLITE_CONSTRAINT:
        return engineError(msg);
    // SQLite reports most faults in a statement under this one code, so only its English wording
    // tells them apart. Wording that matches no test falls through to the generic error.
    case SQLITE_ERROR: {
        const char* c = msg.c_str();
        if (const char* t = after(c, "no such table: "))
            return makeError(code::InputTableNotFound,
                             "The database engine cannot find the input table or query '" + withoutSchema(t) +
                                 "'. Make sure it exists and that its name is spelled correctly.");
        if (const char* t = after(c, "no such view: "))
            return makeError(code::InputTableNotFound,
                             "The database engine cannot find the input table or query '" + withoutSchema(t) +
                                 "'. Make sure it exists and that its name is spelled correctly.");
        // The "Expected 1." is fixed text, not a count of the unknown names.
        if (const char* f = after(c, "no such column: "))
            return makeError(code::TooFewParameters,
                             "Unknown field '" + std::string(f) +
                                 "': it is not a field of the tables of the statement. Too few parameters. "
                                 "Expected 1.");
        if (const char* f = after(c, "ambiguous column name: "))
            return makeError(code::AmbiguousField,
                             "The specified field '" + std::string(f) +
                                 "' could refer to more than one table listed in the FROM clause of the SQL "
                                 "statement.");
        if (const char* f = after(c, "no such function: "))
            return makeError(code::UndefinedFunction, "Undefined function '" + std::string(f) + "' in expression.");
        if (const char* f = after(c, "wrong number of arguments to function "))
            return makeError(code::UndefinedFunction,
                             "Wrong number of arguments used with function '" + std::string(f) + "' in expression.");
        // "table Clients already exists" yields 'Clients'. Other messages with the same start,
        // such as "table Clients has no column named Age", go on to the later tests.
        if (const char* t = after(c, "table ")) {
            std::string rest = t;
            auto p = rest.find(" already exists");
            if (p != std::string::npos)
                return makeError(code::TableExists, "Table '" + withoutSchema(rest.substr(0, p)) + "' already exists.");
        }
        if (const char* t = after(c, "index ")) {
            std::string rest = t;
            auto p = rest.find(" already exists");
            if (p != std::string::npos)
                return makeError(code::IndexExists, "An index named '" + withoutSchema(rest.substr(0, p)) +
                                                        "' already exists.");
        }
        if (const char* t = after(c, "view ")) {
            std::string rest = t;
            auto p = rest.find(" already exists");
            if (p != std::string::npos)
                return makeError(code::ObjectExists, "Object '" + withoutSchema(rest.substr(0, p)) + "' already exists.");
        }
        // Comes after the tests for names, so that a missing table whose name contains "syntax
        // error" is still reported as missing.
        if (msg.find("syntax error") != std::string::npos || msg == "incomplete input" ||
            after(c, "unrecognized token") || msg.find("near \"") == 0)
            return makeError(code::SyntaxError, "Syntax error in query expression (" + msg + ").");
        return engineError(msg);
    }
    default:
        return engineError(msg.empty() ? std::string(sqlite3_errstr(rc)) : msg);
    }
}

} // namespace detail
} // namespace kovel::db

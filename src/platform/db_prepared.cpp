// Prepared statements: one action statement compiled once and run many times
// with other values, and the statement text with its values written in, for
// the messages that show a statement that failed. See database.h.
#include "platform/database.h"

#include "platform/db_internal.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace kovel::db {

using namespace detail;

PreparedStatement::PreparedStatement(std::shared_ptr<Database> db, std::string sql,
                                     std::unique_ptr<Statements> statements)
    : m_db(std::move(db)), m_sql(std::move(sql)), m_statements(std::move(statements))
{
}

PreparedStatement::~PreparedStatement()
{
    // Once end() has run there are no statements left, so the database is not told again.
    if (m_statements) m_db->forgetStatement(this);
    end();
}

// Finalizes all four statements through StmtDeleter; from then on execute() fails with
// ObjectInvalid.
void PreparedStatement::end() { m_statements.reset(); }

// Each run goes inside a savepoint: a failure rolls back to it, so the rows changed before the
// error are undone too, while a transaction around it stays open.
bool PreparedStatement::execute(const std::vector<Value>& params, DbError& err)
{
    err.clear();
    if (!m_statements || !m_db->isOpen()) {
        err = makeError(code::ObjectInvalid);
        return false;
    }
    sqlite3* db = m_db->handle();
    sqlite3_stmt* stmt = m_statements->statement.get();
    // SQLite refuses to bind to a statement that has been stepped and not reset. Binding comes
    // before the savepoint, so a wrong parameter returns with nothing to undo.
    sqlite3_reset(stmt);
    BindState st(&params, nullptr);
    if (!bindParameters(stmt, st, err) || !checkAllParametersUsed(st, err)) return false;
    // Runs a statement to its end and leaves it reset for the next run; the code returned is that
    // of the last step.
    auto step = [](sqlite3_stmt* s) {
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        }
        sqlite3_reset(s);
        return rc;
    };
    int rc = step(m_statements->savepoint.get());
    if (rc != SQLITE_DONE) {
        err = errorFromSqlite(db, rc);
        return false;
    }
    // sqlite3_changes64 keeps the count of the last INSERT, UPDATE or DELETE. After an update of 5
    // rows, a CREATE TABLE would still read 5; the unchanged total makes it 0.
    const sqlite3_int64 before = sqlite3_total_changes64(db);
    rc = sqlite3_step(stmt);
    while (rc == SQLITE_ROW) rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) {
        // Taken before the reset and the rollback, whose own calls replace the connection's error.
        err = errorFromSqlite(db, rc);
        sqlite3_reset(stmt);
        step(m_statements->rollbackTo.get());
        // Rolling back to a savepoint leaves it on the stack; the release takes it off.
        step(m_statements->release.get());
        return false;
    }
    m_affected = sqlite3_total_changes64(db) != before ? static_cast<long>(sqlite3_changes64(db)) : 0;
    sqlite3_reset(stmt);
    // With no transaction around it, this release is the commit and can fail by itself; the
    // savepoint is then still there to roll back.
    rc = step(m_statements->release.get());
    if (rc != SQLITE_DONE) {
        err = errorFromSqlite(db, rc);
        step(m_statements->rollbackTo.get());
        step(m_statements->release.get());
        return false;
    }
    return true;
}

namespace {

// A value as a literal of a statement text, in the form it is bound in.
std::string literalOf(const Value& v)
{
    auto quoted = [](std::string_view s) {
        std::string out = "'";
        for (char c : s) {
            if (c == '\'') out += '\'';
            out += c;
        }
        return out + "'";
    };
    if (v.isEmpty() || v.isNull()) return "NULL";
    if (const auto* i = v.asInteger()) return std::to_string(*i);
    if (const auto* l = v.asLong()) return std::to_string(*l);
    if (const auto* d = v.asDouble()) {
        char b[40];
        // Seventeen significant digits are enough to read the same double back: 0.1 gives
        // 0.10000000000000001.
        std::snprintf(b, sizeof b, "%.17g", *d);
        return b;
    }
    if (const auto* c = v.asCurrency()) return quoted(c->toString());
    if (const auto* dt = v.asDate()) return quoted(dt->toIso());
    if (const auto* s = v.asString()) return quoted(*s);
    if (const auto* b = v.asBool()) return *b ? "1" : "0";
    return "?";
}

} // namespace

// Walks the text once, copying quoted parts and comments whole so that a "?" inside them is not
// taken for a parameter. Named parameters stay as written.
std::string sqlWithValues(std::string_view sql, const std::vector<Value>& values)
{
    std::string out;
    out.reserve(sql.size() + 16 * values.size());
    std::size_t next = 0;   // the value of the next bare "?"
    std::size_t i = 0;
    const std::size_t n = sql.size();
    auto copyUntil = [&](std::size_t endExclusive) {
        out.append(sql.substr(i, endExclusive - i));
        i = endExclusive;
    };
    while (i < n) {
        const char c = sql[i];
        if (c == '\'' || c == '"' || c == '`' || c == '[') {
            const char close = c == '[' ? ']' : c;
            std::size_t j = i + 1;
            for (;;) {
                j = sql.find(close, j);
                // An unclosed quote takes the rest of the text.
                if (j == std::string_view::npos) { j = n; break; }
                // A doubled quote stays inside (not for brackets).
                if (close != ']' && j + 1 < n && sql[j + 1] == close) { j += 2; continue; }
                ++j;
                break;
            }
            copyUntil(j);
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            const std::size_t j = sql.find('\n', i);
            copyUntil(j == std::string_view::npos ? n : j);
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            const std::size_t j = sql.find("*/", i + 2);
            copyUntil(j == std::string_view::npos ? n : j + 2);
        } else if (c == '?') {
            std::size_t j = i + 1;
            while (j < n && sql[j] >= '0' && sql[j] <= '9') ++j;
            std::size_t index = next;
            if (j > i + 1) {   // ?NNN names its position
                index = static_cast<std::size_t>(std::strtol(std::string(sql.substr(i + 1, j - i - 1)).c_str(),
                                                             nullptr, 10)) - 1;
                // A bare "?" follows the highest position so far, as in SQLite: in "?5, ?2, ?" the
                // last one takes the sixth value.
                next = std::max(next, index + 1);
            } else {
                ++next;
            }
            // A parameter without a value keeps its placeholder.
            if (index < values.size()) {
                out += literalOf(values[index]);
                i = j;
            } else {
                copyUntil(j);
            }
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

} // namespace kovel::db

// Recordset: the copied rows of one statement, their navigation and typed
// fields, and the editing of rows of one table through their rowid and the
// values read (optimistic: a write states what it expects to find). See
// recordset.h for the typing rules.
//
// Position states: m_beforeFirst (moved back past the first row: BOF),
// m_pos on a row (which may be a row just deleted, until the next move), or
// m_pos == m_rows.size() (EOF). While editing (AddNew or Edit), fields are
// read from and written to the buffer; update() writes the buffer, a move
// or cancelUpdate() drops it.
#include "platform/recordset.h"

#include "platform/db_internal.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace kovel::db {

using namespace detail;

namespace {

// A plain substring test, so both sides must already be in upper case; kindOf() upper-cases the
// declared type before it asks.
bool contains(const std::string& upper, const char* word)
{
    return upper.find(word) != std::string::npos;
}

Value integerValue(sqlite3_int64 i)
{
    // Both limits are included: 2147483647 stays a 32-bit integer, while 2147483648 comes back as
    // the double 2147483648.0.
    if (i >= std::numeric_limits<std::int32_t>::min() && i <= std::numeric_limits<std::int32_t>::max())
        return Value(static_cast<std::int32_t>(i));
    return Value(static_cast<double>(i));
}

std::string columnText(sqlite3_stmt* stmt, int column)
{
    const unsigned char* t = sqlite3_column_text(stmt, column);
    // The length is asked after the text, because sqlite3_column_text may convert the value first
    // and the byte count must be that of the converted text. Passing the count also keeps zero
    // bytes inside the text.
    int n = sqlite3_column_bytes(stmt, column);
    return t ? std::string(reinterpret_cast<const char*>(t), static_cast<std::size_t>(n)) : std::string();
}

// The value by its storage class alone.
Value storedValue(sqlite3_stmt* stmt, int column)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL:
        return Value::null();
    case SQLITE_INTEGER:
        return integerValue(sqlite3_column_int64(stmt, column));
    case SQLITE_FLOAT:
        return Value(sqlite3_column_double(stmt, column));
    // Text and blobs both end here and are handed out as a string of their bytes.
    default:
        return Value(columnText(stmt, column));
    }
}

} // namespace

void Recordset::StoredDeleter::operator()(sqlite3_value* v) const
{
    // Copies made by sqlite3_value_dup belong to the caller and must go back through this SQLite
    // call, not through delete.
    sqlite3_value_free(v);
}

// `first` is the statement column where the fields begin: 1 when column 0 is the rowid, else 0.
// Shared by fill() and reloadRow(), so a row read again gets the same typing as at the open.
void Recordset::readRow(sqlite3_stmt* stmt, int first, Row& row) const
{
    const int n = sqlite3_column_count(stmt);
    row.values.clear();
    row.stored.clear();
    row.values.reserve(m_names.size());
    // Kinds are counted by field, not by statement column: with first = 1, column 1 takes
    // m_kinds[0]. m_kinds must therefore be filled before any row is read.
    for (int c = first; c < n; ++c) row.values.push_back(readColumn(stmt, c, m_kinds[static_cast<std::size_t>(c - first)]));
    if (m_table.empty()) return;
    row.stored.reserve(m_names.size());
    // What sqlite3_column_value returns lasts only until the statement steps on or is finalized,
    // so the row keeps its own copy. bindCurrentRow() later binds these copies to check that the
    // table row has not changed; read-only recordsets have no use for them and returned above.
    for (int c = first; c < n; ++c) row.stored.emplace_back(sqlite3_value_dup(sqlite3_column_value(stmt, c)));
}

Recordset::Recordset(std::shared_ptr<Database> db, RecordsetType type, std::string table)
    : m_db(std::move(db)), m_type(type), m_table(std::move(table))
{
}

Recordset::~Recordset() = default;

// Names, types and kinds stay, so fieldCount() and fieldName() still answer after a close; reading
// values fails through checkOpen() instead.
void Recordset::close()
{
    m_open = false;
    m_editMode = EditMode::None;
    m_rows.clear();
    m_buffer.clear();
    m_assigned.clear();
    // Gives up only this recordset's share of the database; it lives on while others hold it.
    m_db.reset();
}

// Classifies by words found anywhere in the type: VARCHAR(20) is text through CHAR, BIGINT is Long
// through INT. The first group that matches wins, so moving a group changes the typing of names
// that fit several.
Recordset::Kind Recordset::kindOf(std::string_view declaredType)
{
    std::string t;
    for (char c : declaredType) t += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (t.empty()) return Kind::Unknown;
    // Order matters: CURRENCY_TEXT is money, LONGTEXT is text, DATETIME a date.
    if (contains(t, "CURRENCY") || contains(t, "MONEY")) return Kind::Currency;
    // BIT and LOGICAL must be the whole type, unlike the words before them, which may be just a
    // part of it.
    if (contains(t, "BOOL") || contains(t, "YESNO") || t == "BIT" || t == "LOGICAL") return Kind::Boolean;
    if (contains(t, "DATE") || contains(t, "TIME")) return Kind::Date;
    if (contains(t, "CHAR") || contains(t, "TEXT") || contains(t, "MEMO") || contains(t, "CLOB") ||
        contains(t, "STRING"))
        return Kind::Text;
    if (contains(t, "INT") || contains(t, "LONG") || contains(t, "COUNTER") || contains(t, "BYTE") ||
        contains(t, "SHORT"))
        return Kind::Long;
    if (contains(t, "REAL") || contains(t, "DOUB") || contains(t, "FLOA") || contains(t, "SINGLE") ||
        contains(t, "NUMERIC") || contains(t, "DECIMAL"))
        return Kind::Double;
    // A declared type with none of these words, such as BLOB, is treated like no declaration: its
    // values are typed by what they hold.
    return Kind::Unknown;
}

// Each case returns only when the stored value fits the declared kind; a break, or a parse that
// fails, falls through to storedValue() at the end. The text "abc" in an INTEGER column thus comes
// out as the string "abc".
Value Recordset::readColumn(sqlite3_stmt* stmt, int column, Kind kind) const
{
    int storage = sqlite3_column_type(stmt, column);
    if (storage == SQLITE_NULL) return Value::null();
    switch (kind) {
    case Kind::Long:
        if (storage == SQLITE_INTEGER) return integerValue(sqlite3_column_int64(stmt, column));
        break;
    case Kind::Double:
        // Integers are accepted too, so a REAL column holding 5 gives the Double 5.0 and not a
        // Long.
        if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) return Value(sqlite3_column_double(stmt, column));
        break;
    case Kind::Currency:
        if (storage == SQLITE_TEXT) {
            if (auto c = Currency::parse(columnText(stmt, column))) return Value(*c);
        } else if (storage == SQLITE_INTEGER) {
            if (auto c = Currency::fromUnits(sqlite3_column_int64(stmt, column))) return Value(*c);
        } else if (storage == SQLITE_FLOAT) {
            if (auto c = Currency::fromDouble(sqlite3_column_double(stmt, column))) return Value(*c);
        }
        break;
    case Kind::Date:
        if (storage == SQLITE_TEXT) {
            if (auto dt = Date::parseIso(columnText(stmt, column))) return Value(*dt);
        }
        break;
    case Kind::Boolean:
        if (storage == SQLITE_INTEGER) return Value(sqlite3_column_int64(stmt, column) != 0);
        if (storage == SQLITE_FLOAT) return Value(sqlite3_column_double(stmt, column) != 0.0);
        break;
    case Kind::Text:
        return Value(columnText(stmt, column));
    case Kind::Unknown:
        break;
    }
    // Not what the column declares (or no declaration): hand out what it holds.
    return storedValue(stmt, column);
}

bool Recordset::fill(sqlite3_stmt* stmt, DbError& err)
{
    // An editable recordset's statement starts with the rowid, which is kept in the row and never
    // shown as a field.
    const int first = m_table.empty() ? 0 : 1;
    const int n = sqlite3_column_count(stmt);
    for (int c = first; c < n; ++c) {
        // SQLite gives no declared type for an expression, hence the null check below; the empty
        // string then makes kindOf() answer Unknown.
        const char* type = sqlite3_column_decltype(stmt, c);
        m_names.emplace_back(sqlite3_column_name(stmt, c));
        m_types.emplace_back(type ? type : "");
        m_kinds.push_back(kindOf(m_types.back()));
    }
    const auto ascii = [](const std::string& n) { return isAscii(n); };
    // With four names or fewer the map stays empty and fieldIndex() compares them one by one.
    if (m_names.size() > 4 && std::all_of(m_names.begin(), m_names.end(), ascii)) {
        for (std::size_t i = 0; i < m_names.size(); ++i)
            m_columnaDe.emplace(lowerAscii(m_names[i]), static_cast<int>(i));   // the first keeps its place
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        Row row;
        if (first) row.rowid = sqlite3_column_int64(stmt, 0);
        readRow(stmt, first, row);
        m_rows.push_back(std::move(row));
    }
    // The loop also ends on an error, and only SQLITE_DONE means that every row was read. The
    // error is taken from the statement's own connection.
    if (rc != SQLITE_DONE) {
        err = errorFromSqlite(sqlite3_db_handle(stmt), rc);
        return false;
    }
    // With no rows, position 0 equals m_rows.size(), so an empty recordset already stands at EOF.
    m_pos = 0;
    return true;
}

// ---------------------------------------------------------------------------
// Position

bool Recordset::anyLiveRow() const
{
    // Stops at the first live row: eof() is asked once per row read, so
    // counting them all would make reading a recordset quadratic.
    for (const Row& r : m_rows)
        if (!r.deleted) return true;
    return false;
}

long Recordset::liveRows() const
{
    // Right only as long as each row marked deleted is also counted in m_deletedRows, exactly
    // once.
    return static_cast<long>(m_rows.size()) - m_deletedRows;
}

long Recordset::absolutePosition() const
{
    if (!m_open || m_beforeFirst || m_pos >= m_rows.size()) return -1;
    // Without deleted rows the index is the position, which spares the count below. With five
    // rows, index 1 deleted and m_pos 3, the loop counts rows 0 and 2 and answers 2.
    if (m_deletedRows == 0) return static_cast<long>(m_pos);
    long n = 0;
    for (std::size_t i = 0; i < m_pos; ++i)
        if (!m_rows[i].deleted) ++n;
    return n;
}

bool Recordset::setAbsolutePosition(long position)
{
    // Checked before cancelUpdate(), so a refused move leaves an edit in progress as it was.
    if (!m_open || forwardOnly() || position < 0 || position >= liveRows()) return false;
    cancelUpdate();
    m_beforeFirst = false;
    if (m_deletedRows == 0) {
        m_pos = static_cast<std::size_t>(position);
        return true;
    }
    // n is the position of the last live row passed, hence the start at -1. With index 1 deleted,
    // position 2 is reached at index 3: rows 0, 2 and 3 count as 0, 1 and 2.
    long n = -1;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].deleted) continue;
        if (++n == position) {
            m_pos = i;
            return true;
        }
    }
    return false;
}

bool Recordset::eof() const
{
    // A recordset whose rows have all been deleted reports EOF and BOF together, like one opened
    // empty, wherever m_pos stands.
    if (!m_open || !anyLiveRow()) return true;
    return !m_beforeFirst && m_pos >= m_rows.size();
}

bool Recordset::bof() const
{
    if (!m_open || !anyLiveRow()) return true;
    return m_beforeFirst;
}

long Recordset::recordCount() const
{
    return m_open ? liveRows() : 0;
}

bool Recordset::moveNext()
{
    if (!m_open) return false;
    // Before the first row, m_pos is 0 without that row being current, so this move lands on the
    // first live row instead of stepping past it.
    if (m_beforeFirst) {
        cancelUpdate();
        m_beforeFirst = false;
        m_pos = 0;
        while (m_pos < m_rows.size() && m_rows[m_pos].deleted) ++m_pos;
        return true;
    }
    // Stepping from the last row to EOF still counts as a move and returns true; only a further
    // call, made at EOF, returns false and leaves any edit alone.
    if (m_pos >= m_rows.size()) return false;
    cancelUpdate();
    ++m_pos;
    while (m_pos < m_rows.size() && m_rows[m_pos].deleted) ++m_pos;
    return true;
}

bool Recordset::movePrevious()
{
    if (!m_open || forwardOnly() || m_beforeFirst) return false;
    cancelUpdate();
    // At EOF this is m_rows.size(), so the first decrement reaches the last row and moving back
    // from the end works without a special case.
    std::size_t p = m_pos;
    while (p > 0) {
        --p;
        if (!m_rows[p].deleted) {
            m_pos = p;
            return true;
        }
    }
    // No live row lies before the current one: the recordset now stands before the first row, a
    // state that m_pos alone cannot express.
    m_beforeFirst = true;
    m_pos = 0;
    return true;
}

bool Recordset::moveFirst()
{
    // The check for live rows is also what ends the loop below, which has no bound of its own;
    // moveLast() relies on the same check.
    if (!m_open || forwardOnly() || liveRows() == 0) return false;
    cancelUpdate();
    m_beforeFirst = false;
    m_pos = 0;
    while (m_rows[m_pos].deleted) ++m_pos;
    return true;
}

bool Recordset::moveLast()
{
    if (!m_open || forwardOnly() || liveRows() == 0) return false;
    cancelUpdate();
    m_beforeFirst = false;
    m_pos = m_rows.size() - 1;
    while (m_rows[m_pos].deleted) --m_pos;
    return true;
}

// ---------------------------------------------------------------------------
// Fields

std::string Recordset::fieldName(int index) const
{
    return index >= 0 && index < fieldCount() ? m_names[static_cast<std::size_t>(index)] : std::string();
}

std::string Recordset::fieldType(int index) const
{
    return index >= 0 && index < fieldCount() ? m_types[static_cast<std::size_t>(index)] : std::string();
}

std::optional<int> Recordset::fieldIndex(std::string_view name) const
{
    // Between ASCII names sameName is equality in lower case; a name with
    // other letters may still equal an ASCII one once case-folded, so it
    // walks the names.
    if (!m_columnaDe.empty() && isAscii(name)) {
        const auto it = m_columnaDe.find(lowerAscii(name));
        // A miss in the map is final, since the map holds every column name when it is not empty.
        if (it == m_columnaDe.end()) return std::nullopt;
        return it->second;
    }
    for (std::size_t i = 0; i < m_names.size(); ++i)
        if (sameName(m_names[i], name)) return static_cast<int>(i);
    return std::nullopt;
}

bool Recordset::checkOpen(DbError& err) const
{
    if (m_open) return true;
    err = makeError(code::ObjectInvalid);
    return false;
}

bool Recordset::checkField(int index, DbError& err) const
{
    if (!checkOpen(err)) return false;
    if (index >= 0 && index < fieldCount()) return true;
    err = makeError(code::ItemNotFound);
    return false;
}

bool Recordset::checkEditing(DbError& err) const
{
    if (!checkOpen(err)) return false;
    if (m_editMode != EditMode::None) return true;
    err = makeError(code::NoEditInProgress);
    return false;
}

bool Recordset::current(DbError& err) const
{
    if (!checkOpen(err)) return false;
    if (m_beforeFirst || m_pos >= m_rows.size()) {
        err = makeError(code::NoCurrentRecord);
        return false;
    }
    // After a delete m_pos still points at the removed row, so this case is told apart from having
    // no row at all.
    if (m_rows[m_pos].deleted) {
        err = makeError(code::RecordDeleted);
        return false;
    }
    return true;
}

bool Recordset::fieldAt(int index, Value& value, DbError& err) const
{
    err.clear();
    if (!checkField(index, err)) return false;
    // While editing, no current row is needed: after addNew() fields can be read back even on an
    // empty recordset. Fields not yet set read as null there, not as the column's default.
    if (m_editMode != EditMode::None) {
        value = m_buffer[static_cast<std::size_t>(index)];
        return true;
    }
    if (!current(err)) return false;
    value = m_rows[m_pos].values[static_cast<std::size_t>(index)];
    return true;
}

bool Recordset::tryField(int index, Value& value, DbError& err) const
{
    return fieldAt(index, value, err);
}

bool Recordset::tryField(std::string_view name, Value& value, DbError& err) const
{
    err.clear();
    // Column names outlive close(), so without this check an unknown name on a closed recordset
    // would be reported as a missing item instead of a closed object.
    if (!checkOpen(err)) return false;
    auto i = fieldIndex(name);
    if (!i) {
        err = makeError(code::ItemNotFound);
        return false;
    }
    return fieldAt(*i, value, err);
}

Value Recordset::field(int index) const
{
    Value v;
    DbError err;
    // The throwing form only wraps the other one: the failure found there is passed to raise().
    if (!fieldAt(index, v, err)) raise(err);
    return v;
}

Value Recordset::field(std::string_view name) const
{
    Value v;
    DbError err;
    if (!tryField(name, v, err)) raise(err);
    return v;
}

// ---------------------------------------------------------------------------
// Editing

bool Recordset::checkWritable(DbError& err) const
{
    // Only writing needs the database. Reading works on the copied rows, so it goes on even after
    // the database was closed.
    if (!m_open || !m_db || !m_db->isOpen()) {
        err = makeError(code::ObjectInvalid);
        return false;
    }
    if (m_table.empty() || m_db->isReadOnly()) {
        err = makeError(code::ReadOnly);
        return false;
    }
    return true;
}

// Needs no current row, unlike edit(). Called during another edit it starts over, and what was set
// so far is dropped.
bool Recordset::addNew(DbError& err)
{
    err.clear();
    if (!checkWritable(err)) return false;
    // Fields not set keep the column's default when the row is inserted.
    m_buffer.assign(m_names.size(), Value::null());
    m_assigned.assign(m_names.size(), false);
    m_editMode = EditMode::AddNew;
    return true;
}

bool Recordset::edit(DbError& err)
{
    err.clear();
    if (!checkWritable(err)) return false;
    if (!current(err)) return false;
    // A copy, so cancelUpdate() only has to drop the buffer and the row in m_rows keeps its
    // values.
    m_buffer = m_rows[m_pos].values;
    // Marks which fields were set; update() writes those alone, so columns the caller did not
    // touch are not part of the SET list.
    m_assigned.assign(m_names.size(), false);
    m_editMode = EditMode::Edit;
    return true;
}

bool Recordset::convertForColumn(int index, const Value& in, Value& out, DbError& err) const
{
    // Null and Empty are both stored as NULL, whatever the column's kind.
    if (in.isNull() || in.isEmpty()) {
        out = Value::null();
        return true;
    }
    if (in.isObject()) {
        err = makeError(code::ConversionError);
        return false;
    }
    bool ok = true;
    switch (m_kinds[static_cast<std::size_t>(index)]) {
    case Kind::Long:
        if (auto v = in.toLong()) out = Value(*v); else ok = false;
        break;
    case Kind::Double:
        if (auto v = in.toDouble()) out = Value(*v); else ok = false;
        break;
    case Kind::Currency:
        if (auto v = in.toCurrency()) out = Value(*v); else ok = false;
        break;
    case Kind::Boolean:
        if (auto v = in.toBool()) out = Value(*v); else ok = false;
        break;
    case Kind::Date:
        // A Date passes as it is and a string must parse as an ISO date; anything else, a number
        // included, is a conversion error.
        if (in.asDate())
            out = in;
        else if (const std::string* s = in.asString()) {
            if (auto dt = Date::parseIso(*s)) out = Value(*dt); else ok = false;
        } else
            ok = false;
        break;
    case Kind::Text:
        out = in.asString() ? in : Value(in.toText());
        break;
    // Nothing is known about the column, so the value goes in unconverted.
    case Kind::Unknown:
        out = in;
        break;
    }
    if (!ok) err = makeError(code::ConversionError);
    return ok;
}

bool Recordset::setField(int index, const Value& value, DbError& err)
{
    err.clear();
    if (!checkEditing(err) || !checkField(index, err)) return false;
    Value converted;
    // Converted into a local first: when this fails, the buffer and the field's mark keep their
    // earlier state and the edit can go on.
    if (!convertForColumn(index, value, converted, err)) return false;
    m_buffer[static_cast<std::size_t>(index)] = std::move(converted);
    m_assigned[static_cast<std::size_t>(index)] = true;
    return true;
}

bool Recordset::setField(std::string_view name, const Value& value, DbError& err)
{
    err.clear();
    auto i = fieldIndex(name);
    if (!i) {
        // A known name on a closed recordset passes this point and is refused by the call below,
        // with the same ObjectInvalid.
        err = makeError(m_open ? code::ItemNotFound : code::ObjectInvalid);
        return false;
    }
    return setField(*i, value, err);
}

bool Recordset::reloadRow(std::int64_t rowid, Row& row, DbError& err)
{
    sqlite3* db = m_db->handle();
    StmtPtr stmt;
    // The rowid comes first, as in the statement fill() reads, so readRow() can be used with first
    // = 1.
    if (!prepare(db, "SELECT rowid, * FROM " + quoteIdentifier(m_table) + " WHERE rowid = ?1", stmt, err)) return false;
    sqlite3_bind_int64(stmt.get(), 1, rowid);
    int rc = sqlite3_step(stmt.get());
    if (rc == SQLITE_DONE) {
        err = makeError(code::RecordDeleted);
        return false;
    }
    if (rc != SQLITE_ROW) {
        err = errorFromSqlite(db, rc);
        return false;
    }
    int n = sqlite3_column_count(stmt.get());
    // The rowid is not a field: three fields must give four columns. Values of a table with other
    // columns would no longer line up with m_names and m_kinds.
    if (n - 1 != fieldCount()) {   // the table changed its columns meanwhile
        err = makeError(code::ObjectInvalid);
        return false;
    }
    // The row is touched only from here on, so a reload that fails leaves the caller's row as it
    // was.
    row.rowid = rowid;
    row.deleted = false;
    readRow(stmt.get(), 1, row);
    return true;
}

// Builds the check that makes writes optimistic. For columns a and b with firstParam 2 it asks for
// rowid = ?2, a IS ?3 and b IS ?4. IS is needed because = with a NULL is never true, and a row
// holding a NULL could then never be written.
std::string Recordset::currentRowCondition(int firstParam) const
{
    // Compared byte for byte: a change of letter case is a change.
    std::string where = " WHERE rowid = ?" + std::to_string(firstParam);
    for (std::size_t i = 0; i < m_names.size(); ++i)
        where += " AND " + quoteIdentifier(m_names[i]) + " IS ?" + std::to_string(firstParam + 1 + static_cast<int>(i)) +
                 " COLLATE BINARY";
    return where;
}

// Must number its parameters exactly as currentRowCondition() does, and needs m_pos on a row; the
// callers see to that.
bool Recordset::bindCurrentRow(sqlite3_stmt* stmt, int firstParam, DbError& err) const
{
    const Row& row = m_rows[m_pos];
    int rc = sqlite3_bind_int64(stmt, firstParam, row.rowid);
    for (std::size_t i = 0; rc == SQLITE_OK && i < row.stored.size(); ++i)
        rc = sqlite3_bind_value(stmt, firstParam + 1 + static_cast<int>(i), row.stored[i].get());
    // One stored value is needed for each column in the condition. A parameter left unbound counts
    // as NULL in SQLite and would be compared as such.
    if (rc == SQLITE_OK && row.stored.size() == m_names.size()) return true;
    err = rc == SQLITE_OK ? makeError(code::ObjectInvalid) : errorFromSqlite(sqlite3_db_handle(stmt), rc);
    return false;
}

bool Recordset::currentRowConflict(DbError& err)
{
    // A reference, so the reload below replaces the recordset's own row.
    Row& row = m_rows[m_pos];
    DbError reload;
    // Still a failure although the reload worked: the caller's write did not happen. The row now
    // holds the new values, so a fresh edit() starts from them and the next write is checked
    // against them.
    if (reloadRow(row.rowid, row, reload)) {
        err = makeError(code::WriteConflict);
        return false;
    }
    // The check on the mark keeps a row from being counted twice in m_deletedRows.
    if (reload.number == code::RecordDeleted && !row.deleted) {
        row.deleted = true;
        ++m_deletedRows;
    }
    err = reload;
    return false;
}

bool Recordset::update(DbError& err)
{
    err.clear();
    if (!checkEditing(err) || !checkWritable(err)) return false;
    sqlite3* db = m_db->handle();

    // Indexes of the fields that were set, in column order; the k-th of them is bound to parameter
    // k + 1 in either statement.
    std::vector<std::size_t> cols;
    for (std::size_t i = 0; i < m_assigned.size(); ++i)
        if (m_assigned[i]) cols.push_back(i);

    std::string sql;
    const std::string table = quoteIdentifier(m_table);
    if (m_editMode == EditMode::AddNew) {
        // An INSERT with an empty column list is not valid SQL, so a new row with nothing set
        // needs this form.
        if (cols.empty()) {
            sql = "INSERT INTO " + table + " DEFAULT VALUES";
        } else {
            std::string names, marks;
            for (std::size_t k = 0; k < cols.size(); ++k) {
                if (k) { names += ", "; marks += ", "; }
                names += quoteIdentifier(m_names[cols[k]]);
                marks += "?" + std::to_string(k + 1);
            }
            sql = "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")";
        }
    } else {
        if (cols.empty()) {   // nothing changed: nothing to write
            m_editMode = EditMode::None;
            return true;
        }
        std::string sets;
        for (std::size_t k = 0; k < cols.size(); ++k) {
            if (k) sets += ", ";
            sets += quoteIdentifier(m_names[cols[k]]) + " = ?" + std::to_string(k + 1);
        }
        // The condition's parameters follow those of the SET list. With two of four fields set, ?1
        // and ?2 are the new values, ?3 is the rowid and ?4 to ?7 are the stored values.
        sql = "UPDATE " + table + " SET " + sets + currentRowCondition(static_cast<int>(cols.size() + 1));
    }

    StmtPtr stmt;
    if (!prepare(db, sql, stmt, err)) return false;
    for (std::size_t k = 0; k < cols.size(); ++k)
        if (!bindValue(stmt.get(), static_cast<int>(k + 1), m_buffer[cols[k]], err)) return false;
    if (m_editMode == EditMode::Edit && !bindCurrentRow(stmt.get(), static_cast<int>(cols.size() + 1), err))
        return false;
    int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_DONE) {
        err = errorFromSqlite(db, rc);   // the buffer stays, so the caller can correct it
        return false;
    }

    if (m_editMode == EditMode::AddNew) {
        Row row;
        // Read at once, before another insert on this connection can replace it.
        std::int64_t rowid = sqlite3_last_insert_rowid(db);
        // The row is in the table by now, so editing ends even if the reload fails; otherwise a
        // repeated update() would insert it a second time.
        m_editMode = EditMode::None;
        if (!reloadRow(rowid, row, err)) return false;
        // Taken before the append: at EOF m_pos equals the row count, and that same number would
        // point at the new row afterwards. With three rows, m_pos goes from 3 to 4 and stays at
        // EOF.
        bool atEnd = !m_beforeFirst && m_pos >= m_rows.size();
        m_rows.push_back(std::move(row));
        if (atEnd) m_pos = m_rows.size();
        return true;
    }
    // Zero changed rows means the condition matched nothing; SQLite reports that as a successful
    // step, so this count is the only sign of a conflict.
    const bool written = sqlite3_changes(db) != 0;
    // The edit ends on a conflict too, unlike after an SQL error above; the caller has to call
    // edit() again.
    cancelUpdate();
    if (!written) return currentRowConflict(err);   // somebody else changed or deleted it meanwhile
    // Reads the row back because the table may hold something other than what was bound, through
    // column affinity or a trigger. Stale stored values would make the next write look like a
    // conflict.
    return reloadRow(m_rows[m_pos].rowid, m_rows[m_pos], err);
}

void Recordset::cancelUpdate()
{
    m_editMode = EditMode::None;
    m_buffer.clear();
    m_assigned.clear();
}

bool Recordset::deleteRecord(DbError& err)
{
    err.clear();
    if (!checkWritable(err)) return false;
    // Any edit in progress is dropped here, even if the delete then fails.
    cancelUpdate();
    if (!current(err)) return false;
    sqlite3* db = m_db->handle();
    StmtPtr stmt;
    if (!prepare(db, "DELETE FROM " + quoteIdentifier(m_table) + currentRowCondition(1), stmt, err)) return false;
    if (!bindCurrentRow(stmt.get(), 1, err)) return false;
    int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_DONE) {
        err = errorFromSqlite(db, rc);
        return false;
    }
    if (sqlite3_changes(db) == 0) return currentRowConflict(err);
    // The row is marked, not erased, so m_pos and the indexes of the other rows stay valid; the
    // moves skip it from now on.
    m_rows[m_pos].deleted = true;
    ++m_deletedRows;
    return true;
}

} // namespace kovel::db

// Recordset: the rows of a query or of one table, as the system reads them
// (EOF, RecordCount, MoveNext, Fields by position and by name) and, for a
// recordset opened on a table, edits them (AddNew, Edit, Update, Delete).
//
// Every recordset copies its rows when it is opened, so recordCount() is
// exact and no statement stays open behind it. A forward-only recordset
// only moves on. An editable recordset keeps each row's rowid and the values
// as stored when it read them, and writes only where both still match, in
// the same statement that writes: a row that somebody else changed since
// (or deleted and replaced by a new row that took its rowid) is never
// written over; update() and deleteRecord() fail with 3197 and the recordset
// takes the row as it now stands, and a row that is gone fails with 3167.
// Rows added by others after the open are not seen.
//
// Field values are typed from the column's declared type: INTEGER / INT /
// LONG / COUNTER give Long (a number beyond 32 bits gives Double); REAL /
// DOUBLE / FLOAT give Double; a type containing CURRENCY gives Currency (read
// exactly from its decimal text); DATE / DATETIME give Date; BOOLEAN / YESNO
// / BIT give Boolean (any non-zero is True); TEXT / CHAR / VARCHAR / MEMO
// give String; NULL gives Value::null(). A column without declared type (an
// expression) is typed by what it holds: integer Long, real Double, text
// String. A stored value that does not fit its declared type (a text in a
// number column) is handed out as what it is, never silently changed.
//
// Positions count from 0 (like Fields(0)). Names are matched without regard
// to letter case.
#pragma once

#include "platform/database.h"
#include "platform/value.h"

#include <unordered_map>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3_stmt;
struct sqlite3_value;

namespace kovel::db {

class Recordset {
public:
    enum class EditMode { None, Edit, AddNew };

    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    void close();
    bool isOpen() const { return m_open; }
    bool forwardOnly() const { return m_type == RecordsetType::ForwardOnly; }
    bool updatable() const { return !m_table.empty(); }

    // Position. A new recordset stands on its first row (eof() and bof()
    // both true when it has none). Deleted rows are passed over.
    bool eof() const;
    bool bof() const;
    long recordCount() const;
    // False (and no move) when the move is not possible: at the end, on an
    // empty recordset, or backwards on a forward-only one.
    bool moveNext();
    bool movePrevious();
    bool moveFirst();
    bool moveLast();
    // The 0-based place of the current row among the rows not deleted; -1
    // before the first or after the last row. Moving to a place makes that
    // row current; false (and no move) outside 0..recordCount()-1.
    long absolutePosition() const;
    bool setAbsolutePosition(long position);

    // Fields.
    int fieldCount() const { return static_cast<int>(m_names.size()); }
    std::string fieldName(int index) const;      // "" out of range
    std::string fieldType(int index) const;      // declared type; "" for none
    std::optional<int> fieldIndex(std::string_view name) const;
    // The value of the current row (of the edit buffer while editing).
    // Throws RuntimeError: 3265 unknown name or position, 3021 no current
    // row, 3167 the row was deleted, 3420 the recordset is closed.
    Value field(int index) const;
    Value field(std::string_view name) const;
    Value field(const char* name) const { return field(std::string_view(name)); }
    // The same without throwing: false and the error instead.
    bool tryField(int index, Value& value, DbError& err) const;
    bool tryField(std::string_view name, Value& value, DbError& err) const;

    // Editing (recordsets opened with Database::openTable). Values are
    // converted to the column's type when they are set (3421 when they
    // cannot be) and written with bound parameters on update().
    EditMode editMode() const { return m_editMode; }
    bool addNew(DbError& err);
    bool edit(DbError& err);
    bool setField(int index, const Value& value, DbError& err);
    bool setField(std::string_view name, const Value& value, DbError& err);
    // Writes the buffer: an AddNew inserts a row (appended to the recordset;
    // the current row stays where it was), an Edit updates the current row.
    bool update(DbError& err);
    void cancelUpdate();
    // Deletes the current row; it stays current, and reading it raises 3167
    // until the recordset moves.
    bool deleteRecord(DbError& err);

private:
    friend class Database;
    enum class Kind { Unknown, Long, Double, Currency, Date, Boolean, Text };
    struct StoredDeleter {
        void operator()(sqlite3_value* v) const;
    };
    using Stored = std::unique_ptr<sqlite3_value, StoredDeleter>;
    struct Row {
        std::int64_t rowid = 0;
        std::vector<Value> values;
        std::vector<Stored> stored;   // editable: each column exactly as read
        bool deleted = false;
    };

    Recordset(std::shared_ptr<Database> db, RecordsetType type, std::string table);
    // Takes the columns and every row of a prepared statement (for an
    // editable recordset the first column is the rowid).
    bool fill(sqlite3_stmt* stmt, DbError& err);
    Value readColumn(sqlite3_stmt* stmt, int column, Kind kind) const;
    static Kind kindOf(std::string_view declaredType);
    // False with the failure in `err` when the recordset is closed; when the
    // field position is out of range (3265); when no edit is in progress.
    bool checkOpen(DbError& err) const;
    bool checkField(int index, DbError& err) const;
    bool checkEditing(DbError& err) const;
    bool current(DbError& err) const;
    bool fieldAt(int index, Value& value, DbError& err) const;
    bool convertForColumn(int index, const Value& in, Value& out, DbError& err) const;
    bool reloadRow(std::int64_t rowid, Row& row, DbError& err);
    void readRow(sqlite3_stmt* stmt, int first, Row& row) const;
    // " WHERE rowid = ?N AND each column IS its stored value ?N+1..." for a
    // write through the current row, and its binding from `firstParam`.
    std::string currentRowCondition(int firstParam) const;
    bool bindCurrentRow(sqlite3_stmt* stmt, int firstParam, DbError& err) const;
    // After a write through the current row changed nothing: 3197 and the
    // row as it now stands when it is still there, else 3167.
    bool currentRowConflict(DbError& err);
    bool checkWritable(DbError& err) const;
    long liveRows() const;
    bool anyLiveRow() const;

    std::shared_ptr<Database> m_db;
    RecordsetType m_type;
    std::string m_table;              // editable: the real table name; "" read-only
    std::vector<std::string> m_names;
    std::vector<std::string> m_types;
    std::vector<Kind> m_kinds;
    // Field names are looked up by the thousand while rows are read: when
    // every name is ASCII, each name in lower case with its first column.
    // Empty otherwise (lookups then walk the names).
    std::unordered_map<std::string, int> m_columnaDe;
    std::vector<Row> m_rows;
    std::size_t m_pos = 0;            // index into m_rows; m_rows.size() is EOF
    long m_deletedRows = 0;           // rows of m_rows marked deleted
    bool m_beforeFirst = false;       // moved back past the first row
    bool m_open = true;

    EditMode m_editMode = EditMode::None;
    std::vector<Value> m_buffer;
    std::vector<bool> m_assigned;
};

} // namespace kovel::db

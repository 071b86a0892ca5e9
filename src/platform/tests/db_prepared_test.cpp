// Tests of prepared statements (one action statement run many times with
// other values) and of the statement text with its values written in.
#include "platform/database.h"
#include "platform/testing/databases.h"

#include <gtest/gtest.h>

#include <chrono>

namespace kovel::db {
namespace {

using kovel::testing::countRows;
using kovel::testing::makeDatabase;
using kovel::testing::scalar;
using kovel::testing::ScratchFolder;

// Runs action statements, prepared once, against scratch databases built from this schema, and
// checks the counts, error numbers and rows they leave. Errors come back through a DbError passed
// to prepareStatement and execute, so a test reads its number right after the call that failed.
// The last group needs no database: it compares the text sqlWithValues builds with the expected
// text. The tests lean on details of the schema: NIF compares without regard to case, and the N
// values 10, 1, 2 in ID order make a shift by one collide at the second row.
const char* kSchema = R"(
CREATE TABLE PERSONAS (NIF TEXT COLLATE NOCASE PRIMARY KEY, NOMBRE TEXT NOT NULL, EDAD INTEGER);
CREATE TABLE UNICOS (ID INTEGER PRIMARY KEY, N INTEGER UNIQUE ON CONFLICT FAIL, G INTEGER);
INSERT INTO PERSONAS VALUES ('A1', 'Ane', 30);
INSERT INTO PERSONAS VALUES ('B2', 'Beñat', 40);
INSERT INTO UNICOS VALUES (1, 10, 1), (2, 1, 1), (3, 2, 1);
)";

TEST(PreparedStatement, RunsAgainAndAgainWithOtherValues)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "W.MDB", kSchema);
    DbError err;
    auto insert = db->prepareStatement("INSERT INTO PERSONAS VALUES (?, ?, ?)", err);
    ASSERT_TRUE(insert) << err.description;
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(insert->execute({Value("N" + std::to_string(i)), Value("x"), Value(std::int32_t{i})}, err))
            << err.description;
    // The count belongs to the last run alone, not to the hundred together.
    EXPECT_EQ(insert->recordsAffected(), 1);
    // Numbered marks take values by number, not by their place in the text: the first value passed
    // is the pattern, the second the new age.
    auto update = db->prepareStatement("UPDATE PERSONAS SET EDAD = ?2 WHERE NIF LIKE ?1", err);
    ASSERT_TRUE(update) << err.description;
    ASSERT_TRUE(update->execute({Value("N1%"), Value(std::int32_t{-1})}, err)) << err.description;
    // N1 and N10 to N19 match the pattern, which makes 11. The age -1 occurs nowhere else, so the
    // count by age further down finds just these rows.
    EXPECT_EQ(update->recordsAffected(), 11);
    // Matching no row is a success, and the count drops from 11 to 0 instead of keeping the
    // earlier result.
    ASSERT_TRUE(update->execute({Value("nada"), Value(std::int32_t{0})}, err));
    EXPECT_EQ(update->recordsAffected(), 0);
    EXPECT_EQ(countRows(*db, "PERSONAS"), 102);
    EXPECT_EQ(*scalar(*db, "SELECT COUNT(*) FROM PERSONAS WHERE EDAD = -1").asLong(), 11);
}

struct RefusedText {
    const char* name;
    const char* sql;
    long number;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type; without it a failing case would be shown as raw bytes.
void PrintTo(const RefusedText& c, std::ostream* os) { *os << c.name; }

class PreparedRefusal : public ::testing::TestWithParam<RefusedText> {};

// Refused when prepared, as execute() refuses the text, and nothing runs.
TEST_P(PreparedRefusal, IsRefusedWithItsNumber)
{
    const RefusedText& c = GetParam();
    ScratchFolder dir;
    auto db = makeDatabase(dir / "W.MDB", kSchema);
    DbError err;
    EXPECT_FALSE(db->prepareStatement(c.sql, err));
    EXPECT_EQ(err.number, c.number) << err.description;
    // Guards above all the two-statement case, whose first DELETE would empty this table if it ran
    // before the second was noticed.
    EXPECT_EQ(countRows(*db, "PERSONAS"), 2);
}

// The names become test name suffixes, so they must be unique and hold only letters, digits or
// underscores. The impossible date, 30 February, is refused at preparation with the same number as
// a syntax error.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreparedRefusal,
    ::testing::Values(RefusedText{"Select", "SELECT * FROM PERSONAS WHERE NIF = ?", 3065},
                      RefusedText{"TwoStatements", "DELETE FROM PERSONAS; DELETE FROM UNICOS", 3142},
                      RefusedText{"NoStatement", " -- nothing\n", 3219},
                      RefusedText{"Transaction", "COMMIT", 3219},
                      RefusedText{"MissingTable", "DELETE FROM NADIE WHERE NIF = ?", 3078},
                      RefusedText{"SyntaxError", "DELETE PERSONAS WHERE", 3075},
                      RefusedText{"BadDateLiteral", "UPDATE PERSONAS SET NOMBRE = #2009-02-30#", 3075}),
    [](const ::testing::TestParamInfo<RefusedText>& i) { return std::string(i.param.name); });

// A run that fails part-way is undone whole, even where the table's own
// rule would keep the rows changed before the failing one, and the next run
// goes on normally.
TEST(PreparedStatement, AFailedRunIsUndoneWholeAndReported)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "W.MDB", kSchema);
    DbError err;
    auto shift = db->prepareStatement("UPDATE UNICOS SET N = N + ? WHERE G = ?", err);
    ASSERT_TRUE(shift) << err.description;
    Transaction tr(db, err);
    ASSERT_TRUE(tr.active());
    // In row order 10 becomes 11, then 1 meets the 2 still there: the table
    // keeps the 11 by its own rule, the run does not.
    EXPECT_FALSE(shift->execute({Value(std::int32_t{1}), Value(std::int32_t{1})}, err));
    EXPECT_EQ(err.number, 3022) << err.description;
    // 10 + 1 + 2 = 13; had the first row kept its 11, the sum would be 14.
    EXPECT_EQ(*scalar(*db, "SELECT SUM(N) FROM UNICOS").asLong(), 13);
    // Runs in the same transaction, which the failed run left open. The values become 110, 101 and
    // 102, with no clash on the way, so the sum after the commit is 313.
    ASSERT_TRUE(shift->execute({Value(std::int32_t{100}), Value(std::int32_t{1})}, err)) << err.description;
    EXPECT_EQ(shift->recordsAffected(), 3);
    ASSERT_TRUE(tr.commit(err));
    EXPECT_EQ(*scalar(*db, "SELECT SUM(N) FROM UNICOS").asLong(), 313);
}

TEST(PreparedStatement, ParameterMismatchesAndAClosedDatabaseFail)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "W.MDB", kSchema);
    DbError err;
    auto del = db->prepareStatement("DELETE FROM PERSONAS WHERE NIF = ? OR NOMBRE = ?", err);
    ASSERT_TRUE(del) << err.description;
    // One value for two marks is refused, not run with the second as NULL: A1 exists, so a run
    // would have deleted it. A value too many has its own number.
    EXPECT_FALSE(del->execute({Value("A1")}, err));
    EXPECT_EQ(err.number, 3061);
    EXPECT_FALSE(del->execute({Value("A1"), Value("x"), Value("y")}, err));
    EXPECT_EQ(err.number, 3001);
    EXPECT_EQ(countRows(*db, "PERSONAS"), 2);
    db->close();
    // The values now fit the marks, so the closed database is the only reason left to fail.
    EXPECT_FALSE(del->execute({Value("A1"), Value("x")}, err));
    EXPECT_EQ(err.number, 3420);
}

// The database object stays alive while a statement of it does.
TEST(PreparedStatement, OutlivesTheCallersPointerToItsDatabase)
{
    ScratchFolder dir;
    // Declared outside the block so that it outlives db, but after dir, so that it is destroyed
    // before the folder.
    std::unique_ptr<PreparedStatement> del;
    {
        auto db = makeDatabase(dir / "W.MDB", kSchema);
        DbError err;
        del = db->prepareStatement("DELETE FROM PERSONAS WHERE NIF = ?", err);
        ASSERT_TRUE(del) << err.description;
    }
    DbError err;
    // Lower case finds the stored A1 because the column's collation ignores case.
    ASSERT_TRUE(del->execute({Value("a1")}, err)) << err.description;
    EXPECT_EQ(del->recordsAffected(), 1);
}

struct WrittenIn {
    const char* name;
    const char* sql;
    std::vector<Value> values;
    const char* text;
};

void PrintTo(const WrittenIn& c, std::ostream* os) { *os << c.name; }

class SqlWithValues : public ::testing::TestWithParam<WrittenIn> {};

TEST_P(SqlWithValues, WritesEachValueAsItsLiteral)
{
    EXPECT_EQ(sqlWithValues(GetParam().sql, GetParam().values), GetParam().text);
}

// A plain mark takes the number after the highest used so far: following ?2 and ?1 it is the
// third. Marks inside quotes, brackets or comments use up no value, and an empty Value is written
// as NULL.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqlWithValues,
    ::testing::Values(
        WrittenIn{"TextsAndNumbers", "UPDATE [T] SET S = ? WHERE A = ? AND B = ?",
                  {Value(std::int32_t{5000}), Value("O'Neill"), Value(std::int32_t{-1})},
                  "UPDATE [T] SET S = 5000 WHERE A = 'O''Neill' AND B = -1"},
        WrittenIn{"NullEmptyAndBoolean", "INSERT INTO T VALUES (?, ?, ?, ?)",
                  {Value::null(), Value(), Value(true), Value(false)}, "INSERT INTO T VALUES (NULL, NULL, 1, 0)"},
        WrittenIn{"AmountAndDate", "INSERT INTO T VALUES (?, ?)",
                  {Value(*Currency::parse("1234.5")), Value(*Date::fromYmd(2009, 12, 31))},
                  "INSERT INTO T VALUES ('1234.5', '2009-12-31')"},
        WrittenIn{"QuotedAndCommentedMarksStay", "UPDATE T SET A = '?', [?] = ? -- ?\nWHERE \"?\" = ? /* ? */",
                  {Value("x"), Value("y")}, "UPDATE T SET A = '?', [?] = 'x' -- ?\nWHERE \"?\" = 'y' /* ? */"},
        WrittenIn{"NumberedPositions", "UPDATE T SET A = ?2 WHERE B = ?1 AND C = ?",
                  {Value("uno"), Value("dos"), Value("tres")}, "UPDATE T SET A = 'dos' WHERE B = 'uno' AND C = 'tres'"},
        WrittenIn{"MarksWithoutValueStay", "DELETE FROM T WHERE A = ? AND B = ? AND C = :C", {Value("x")},
                  "DELETE FROM T WHERE A = 'x' AND B = ? AND C = :C"}),
    [](const ::testing::TestParamInfo<WrittenIn>& i) { return std::string(i.param.name); });

} // namespace
} // namespace kovel::db

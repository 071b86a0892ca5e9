// Tests of text comparison inside the database (every letter compared
// without regard to case, accented ones too), of UPPER/LOWER/UCASE/LCASE and
// LIKE, and of the statement dialect: date literals and statement splitting.
#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/testing/databases.h"

#include <gtest/gtest.h>

namespace kovel::db {
namespace {

using kovel::testing::countRows;
using kovel::testing::ScratchFolder;
using kovel::testing::makeDatabase;
using kovel::testing::scalar;

// Checks the text rules that the database layer adds to the engine, first through queries and then
// on statement text alone. The first half fills a scratch database, runs comparisons, functions
// and LIKE through it and looks at the values that come back. The second half mostly hands strings
// straight to translateSqlDialect and splitStatements, with two tests that send date literals
// through a real database. Tests that need a database make their own in a fresh folder, so they
// share nothing but this constant schema and can run in any order.
const char* kWords = R"(
CREATE TABLE PALABRAS (P TEXT COLLATE NOCASE PRIMARY KEY, B TEXT);
CREATE INDEX PALABRAS_B ON PALABRAS (B COLLATE NOCASE);
INSERT INTO PALABRAS VALUES ('ÑANDÚ', 'ÁRBOL');
INSERT INTO PALABRAS VALUES ('Zuhaitza', 'zuhaitza');
INSERT INTO PALABRAS VALUES ('año', 'Año');
)";

TEST(DatabaseText, NocaseColumnsMatchAccentedLettersInAnyCase)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "P.MDB", kWords);
    struct Case { const char* where; long rows; };
    // Case is folded but accents still count: 'Ñandú' finds 'ÑANDÚ', while 'nandu' finds nothing.
    // P carries NOCASE in its declaration; B does not, so a comparison on B folds case only when
    // it names the collation itself.
    for (Case c : {Case{"P = 'ñandú'", 1}, Case{"P = 'Ñandú'", 1}, Case{"P = 'nandu'", 0}, Case{"P = 'AÑO'", 1},
                   Case{"P = 'ano'", 0}, Case{"B = 'árbol'", 0} /* plain column: exact */,
                   Case{"B = 'árbol' COLLATE NOCASE", 1}, Case{"P IN ('ZUHAITZA', 'ÑANDÚ')", 2}})
        EXPECT_EQ(countRows(*db, std::string("PALABRAS WHERE ") + c.where), c.rows) << c.where;
}

TEST(DatabaseText, AUniqueNocaseIndexRefusesTheSameWordInOtherCase)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "P.MDB", kWords);
    DbError err;
    // 'ñandú' folds to the same key as the stored 'ÑANDÚ', so the primary key refuses it. 'ñandu'
    // below differs in its last letter, u against ú, and is a new word.
    EXPECT_FALSE(db->execute("INSERT INTO PALABRAS VALUES ('ñandú', 'x')", err));
    EXPECT_EQ(err.number, 3022);
    EXPECT_TRUE(db->execute("INSERT INTO PALABRAS VALUES ('ñandu', 'x')", err)) << err.description;
}

TEST(DatabaseText, TheIndexOnANocaseColumnIsUsedAndFinds)
{
    ScratchFolder dir;
    const std::string path = dir / "P.MDB";
    auto db = makeDatabase(path, kWords);
    DbError err;
    // Adds the pairs w1/v1 to w300/v300, so that the lookups below have to pick their row out of
    // 303.
    ASSERT_TRUE(db->execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                            "INSERT INTO PALABRAS SELECT 'w' || i, 'v' || i FROM n",
                            err))
        << err.description;
    db->close();
    db = Database::open(path, false, true, err);   // a later connection finds what the first one indexed
    ASSERT_TRUE(db);
    // The index is ordered by NOCASE while B compares exactly by default, so the engine can use
    // PALABRAS_B only if the comparison names NOCASE too.
    auto plan = db->openRecordset("EXPLAIN QUERY PLAN SELECT P FROM PALABRAS WHERE B = 'ÁRBOL' COLLATE NOCASE",
                                  RecordsetType::Snapshot, err);
    ASSERT_TRUE(plan) << err.description;
    std::string details;
    for (; !plan->eof(); plan->moveNext()) details += plan->field("detail").toText() + "\n";
    EXPECT_NE(details.find("PALABRAS_B"), std::string::npos) << details;
    EXPECT_EQ(*scalar(*db, "SELECT P FROM PALABRAS WHERE B = 'árbol' COLLATE NOCASE").asString(), "ÑANDÚ");
    // Goes through the primary key instead: 'W150' has to find the generated 'w150'.
    EXPECT_EQ(*scalar(*db, "SELECT B FROM PALABRAS WHERE P = 'W150'").asString(), "v150");
    // The check also walks the indexes in collation order. If this connection ordered words
    // differently from the one that wrote them, entries would be reported as misplaced instead of
    // the single row "ok".
    auto check = db->openRecordset("PRAGMA integrity_check", RecordsetType::Snapshot, err);
    ASSERT_TRUE(check) << err.description;
    EXPECT_EQ(check->field(0), Value("ok"));
}

TEST(DatabaseText, UpperAndLowerKnowEveryLetter)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "P.MDB");
    struct Case { const char* expr; const char* result; };
    // SQLite's built-in UPPER and LOWER change ASCII letters alone, and it has no UCASE or LCASE,
    // so these results depend on functions the layer registers. A number comes back as text: 12
    // gives "12".
    for (Case c : {Case{"UPPER('ñandú')", "ÑANDÚ"}, Case{"UCASE('ñandú')", "ÑANDÚ"}, Case{"LOWER('ÁRBOL Ñ')", "árbol ñ"},
                   Case{"LCASE('ÁRBOL')", "árbol"}, Case{"upper('abc')", "ABC"}, Case{"UPPER(12)", "12"}})
        EXPECT_EQ(scalar(*db, std::string("SELECT ") + c.expr), Value(c.result)) << c.expr;
    EXPECT_TRUE(scalar(*db, "SELECT UPPER(NULL)").isNull());
}

TEST(DatabaseText, LikeIgnoresCaseOfEveryLetterAndKeepsItsOwnWildcards)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "P.MDB");
    struct Case { const char* text; const char* pattern; bool match; };
    // An underscore stands for one character, not one byte: Ñ takes two bytes in UTF-8, yet
    // "_ANDÚ" matches. "%ab_" on "abcabd" needs a second try, since the first "ab" is followed by
    // "c" with text left over, and only the later "abd" reaches the end.
    for (Case c : {Case{"ÑANDÚ", "ñan%", true}, Case{"ÑANDÚ", "%DÚ", true}, Case{"ÑANDÚ", "%dú", true},
                   Case{"ÑANDÚ", "_ANDÚ", true}, Case{"ÑANDÚ", "__NDÚ", true}, Case{"ÑANDÚ", "nandu", false},
                   Case{"abc", "a*", false} /* * is not a wildcard here */, Case{"a*", "a*", true},
                   Case{"abc", "a?c", false}, Case{"abc", "%", true}, Case{"", "%", true}, Case{"", "_", false},
                   Case{"abcabd", "%ab_", true}, Case{"aXbXc", "a%b%c", true}, Case{"aXbXd", "a%b%c", false}}) {
        // Text and pattern are pasted between single quotes, so a case added here must double any
        // quote it contains.
        std::string sql = std::string("SELECT '") + c.text + "' LIKE '" + c.pattern + "'";
        EXPECT_EQ(scalar(*db, sql), Value(std::int32_t{c.match ? 1 : 0})) << sql;
    }
    // After the escape character the percent sign is an ordinary character, so '10%' matches and
    // '100' does not.
    EXPECT_EQ(scalar(*db, "SELECT '10%' LIKE '10!%' ESCAPE '!'"), Value(std::int32_t{1}));
    EXPECT_EQ(scalar(*db, "SELECT '100' LIKE '10!%' ESCAPE '!'"), Value(std::int32_t{0}));
    EXPECT_TRUE(scalar(*db, "SELECT NULL LIKE 'a'").isNull());
}

// ---------------------------------------------------------------------------
// Dialect

struct Translation {
    const char* in;
    const char* out;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Translation. It makes a failing case show its input text.
void PrintTo(const Translation& c, std::ostream* os)
{
    *os << c.in;
}

class DateLiterals : public ::testing::TestWithParam<Translation> {};

TEST_P(DateLiterals, BecomeIsoTextOutsideQuotesOnly)
{
    std::string out;
    DbError err;
    ASSERT_TRUE(translateSqlDialect(GetParam().in, out, err)) << err.description;
    EXPECT_EQ(out, GetParam().out);
}

// With slashes, the place of the year decides the order: 1/5/2009 and 2009/1/5 are both 5 January.
// Missing seconds become :00, and a time of midnight is dropped, so 12:00 AM leaves the bare date.
// Strings, quoted names and comments must come through unchanged; the doubled quote in 'It''s'
// does not end its string.
INSTANTIATE_TEST_SUITE_P(
    Cases, DateLiterals,
    ::testing::Values(
        Translation{"WHERE F = #2009-12-31#", "WHERE F = '2009-12-31'"},
        Translation{"WHERE F = #12/31/2009#", "WHERE F = '2009-12-31'"},
        Translation{"WHERE F = #1/5/2009#", "WHERE F = '2009-01-05'"},
        Translation{"WHERE F = #2009/1/5#", "WHERE F = '2009-01-05'"},
        Translation{"#2008-02-29#", "'2008-02-29'"},
        Translation{"# 2009-12-31 #", "'2009-12-31'"},
        Translation{"#2009-12-31 10:30#", "'2009-12-31 10:30:00'"},
        Translation{"#12/31/2009 1:05:09 PM#", "'2009-12-31 13:05:09'"},
        Translation{"#12/31/2009 12:00 AM#", "'2009-12-31'"},
        Translation{"#2009-12-31 00:00:00#", "'2009-12-31'"},
        Translation{"F BETWEEN #2009-01-01# AND #2009-03-31#", "F BETWEEN '2009-01-01' AND '2009-03-31'"},
        Translation{"WHERE T = '#2009-12-31#'", "WHERE T = '#2009-12-31#'"},
        Translation{"WHERE T = 'It''s #1# and #x' AND F = #2009-12-31#",
                    "WHERE T = 'It''s #1# and #x' AND F = '2009-12-31'"},
        Translation{"SELECT [A#B], \"C#D\", `E#F` FROM T", "SELECT [A#B], \"C#D\", `E#F` FROM T"},
        Translation{"SELECT 1 -- #no date#\n, 2", "SELECT 1 -- #no date#\n, 2"},
        Translation{"SELECT /* #x# */ 1", "SELECT /* #x# */ 1"},
        Translation{"SELECT 'Ñandú' || 'x'", "SELECT 'Ñandú' || 'x'"}));

TEST(DateLiterals, AMalformedLiteralIsASyntaxError)
{
    // Slashed dates with the year last are read month first without falling back to day first, so
    // 31/12/2009 fails on month 31. Two-digit years, dashes with the year last and a missing
    // closing # are refused as well.
    for (const char* sql : {"#2009-02-30#", "#13/01/2009#", "#31/12/2009#", "#2009-12-31", "#abc#", "#12/31/09#",
                            "#2009-12-31 25:00#", "#2009-12-31x#", "#12-31-2009#", "#1#", "SELECT #NIF",
                            // written against a string, it would merge into it
                            "SELECT 'x'#2009-12-31#", "SELECT #2009-12-31#'x'", "SELECT #2009-12-31##2010-01-01#"}) {
        std::string out;
        DbError err;
        EXPECT_FALSE(translateSqlDialect(sql, out, err)) << sql;
        EXPECT_EQ(err.number, 3075) << sql;
        EXPECT_NE(err.description.find("Syntax error in date"), std::string::npos);
    }
}

TEST(DateLiterals, WorkInStatementsAgainstStoredDates)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "F.MDB", "CREATE TABLE F (D DATE, T TEXT); "
                                          "INSERT INTO F VALUES (#2009-12-31#, '#2009-12-31#'); "
                                          "INSERT INTO F VALUES ('2010-01-15', 'b');");
    // The stored dates are ISO text, whose alphabetical order is also date order. The month-first
    // literal becomes the same text as the first row, and the strict comparison below leaves just
    // 2010-01-15.
    EXPECT_EQ(countRows(*db, "F WHERE D = #12/31/2009#"), 1);
    EXPECT_EQ(countRows(*db, "F WHERE D > #2009-12-31#"), 1);
    EXPECT_EQ(countRows(*db, "F WHERE T = '#2009-12-31#'"), 1);
}

TEST(DateLiterals, AgainstAStringTheStatementFailsInsteadOfReadingAnotherText)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "F.MDB", "CREATE TABLE F (T TEXT)");
    DbError err;
    // Plain replacement would give 'x''2009-12-31', where the doubled quote is an escaped one, and
    // the engine would read the single string x'2009-12-31. Both openRecordset and execute must
    // refuse it before anything is stored.
    EXPECT_FALSE(db->openRecordset("SELECT 'x'#2009-12-31#", RecordsetType::Snapshot, err));
    EXPECT_EQ(err.number, 3075);
    EXPECT_FALSE(db->execute("INSERT INTO F VALUES ('x'#2009-12-31#)", err));
    EXPECT_EQ(err.number, 3075);
    EXPECT_EQ(countRows(*db, "F"), 0);
    EXPECT_EQ(scalar(*db, "SELECT 'x' || #2009-12-31#"), Value("x2009-12-31"));
}

// A NUL byte would end the text for the engine where the layer does not
// see an end: anywhere in a statement text it is refused.
TEST(StatementText, ANulCharacterIsASyntaxError)
{
    // The explicit lengths keep the NUL in the string; without them the constructor would stop at
    // it. The three cases have it after the final semicolon, inside a quoted value and as the
    // whole text.
    const std::string withNul[] = {std::string("INSERT INTO F VALUES ('x');\0", 28),
                                   std::string("INSERT INTO F VALUES ('a\0b')", 28),
                                   std::string("\0", 1)};
    for (const std::string& sql : withNul) {
        std::string out;
        DbError err;
        EXPECT_FALSE(translateSqlDialect(sql, out, err));
        EXPECT_EQ(err.number, 3075);
    }
}

TEST(SplitStatements, EndsStatementsOnlyAtRealSemicolons)
{
    const char* text = R"(-- leading comment; with a semicolon
CREATE TABLE A (X TEXT);
INSERT INTO A VALUES ('a;b');  /* c;d */
CREATE TRIGGER TR AFTER INSERT ON A BEGIN
    INSERT INTO A VALUES ('x');
    DELETE FROM A WHERE X = ';';
END;
INSERT INTO [A;] VALUES (1)
-- trailing comment only;
)";
    std::vector<std::string> s = splitStatements(text);
    // A comment stays with the statement that follows it, so the one after the first INSERT opens
    // the trigger's text. Semicolons within the trigger body do not split it; the one after END
    // does. The last statement needs no semicolon and keeps its trailing comment.
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0], "-- leading comment; with a semicolon\nCREATE TABLE A (X TEXT);");
    EXPECT_EQ(s[1], "INSERT INTO A VALUES ('a;b');");
    EXPECT_EQ(s[2].rfind("/* c;d */\nCREATE TRIGGER TR", 0), 0u) << s[2];
    EXPECT_EQ(s[2].substr(s[2].size() - 4), "END;");
    EXPECT_EQ(s[3], "INSERT INTO [A;] VALUES (1)\n-- trailing comment only;");
    // Pieces holding nothing but blanks, semicolons or comments give no statement at all.
    EXPECT_TRUE(splitStatements("  ;; -- nothing\n").empty());
}

} // namespace
} // namespace kovel::db

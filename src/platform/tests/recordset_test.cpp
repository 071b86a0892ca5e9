// Tests of recordsets: typing of field values by declared type, exact money,
// navigation of snapshot and forward-only recordsets, fields by name, and
// the editing of table rows (AddNew, Edit, Update, Delete).
#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/testing/databases.h"
#include "platform/testing/values.h"
#include "platform/runtime_error.h"

#include <gtest/gtest.h>

namespace kovel::db {
namespace {

using kovel::testing::countRows;
using kovel::testing::ScratchFolder;
using kovel::testing::makeDatabase;
using kovel::testing::money;
using kovel::testing::scalar;
using kovel::testing::run;

// One column for each declared type under test. A case fills a single column and leaves the others
// NULL, so the cases don't disturb one another.
const char* kTypes = R"(
CREATE TABLE T (
    L INTEGER, LG LONG, CT COUNTER, R REAL, DB DOUBLE, M CURRENCY_TEXT, D DATE, DT DATETIME,
    B BOOLEAN, YN YESNO, S TEXT COLLATE NOCASE, V VARCHAR(20), MM MEMO, N ANY
);
)";

struct TypeCase {
    // Becomes the end of the test's name, so it must be unique and hold letters, digits or
    // underscores only, as GoogleTest requires.
    const char* name;
    const char* column;
    const char* stored;    // SQL literal written into the column
    Value expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TypeCase. Without it a failing case would be shown as a dump of its bytes.
void PrintTo(const TypeCase& c, std::ostream* os)
{
    *os << c.name;
}

class FieldTyping : public ::testing::TestWithParam<TypeCase> {};

TEST_P(FieldTyping, FollowsTheDeclaredType)
{
    const TypeCase& c = GetParam();
    ScratchFolder dir;
    auto db = makeDatabase(dir / "T.MDB", kTypes);
    DbError err;
    // The literal is spliced into the statement rather than bound as a parameter, so quotes, #
    // marks and bare numbers reach the database just as a query would write them.
    ASSERT_TRUE(db->execute(std::string("INSERT INTO T (") + c.column + ") VALUES (" + c.stored + ")", err))
        << err.description;
    auto rs = db->openRecordset(std::string("SELECT ") + c.column + " FROM T", RecordsetType::Snapshot, err);
    ASSERT_TRUE(rs) << err.description;
    Value v = rs->field(0);
    // The type is compared on its own, so that a number of the right size but the wrong type, such
    // as 3 for 3.0, fails here whatever == makes of the two.
    EXPECT_EQ(v.type(), c.expected.type()) << v.toText();
    EXPECT_EQ(v, c.expected) << v.toText();
}

// The result is dereferenced without a check, so pass only dates that exist in the calendar.
Date day(int y, int m, int d)
{
    return *Date::fromYmd(y, m, d);
}

// A value that doesn't fit its column's type is not an error: 'abc' as money, '31-12-2009' as a
// date and '2,5' as an integer come back as text. An integer one above the 32-bit maximum,
// 2147483648, becomes a double. The lowest one is written as -2147483647 - 1 because 2147483648 is
// itself no 32-bit int, even with a minus sign before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldTyping,
    ::testing::Values(
        TypeCase{"Integer", "L", "42", Value(std::int32_t{42})},
        TypeCase{"IntegerNegative", "L", "-2147483648", Value(std::int32_t{-2147483647 - 1})},
        TypeCase{"IntegerBeyond32Bits", "L", "2147483648", Value(2147483648.0)},
        TypeCase{"Long", "LG", "7", Value(std::int32_t{7})},
        TypeCase{"Counter", "CT", "9", Value(std::int32_t{9})},
        TypeCase{"Real", "R", "2.5", Value(2.5)},
        TypeCase{"DoubleFromInteger", "DB", "3", Value(3.0)},
        TypeCase{"Currency", "M", "'1234.56'", Value(money("1234.56"))},
        TypeCase{"CurrencyWhole", "M", "'100'", Value(money("100"))},
        TypeCase{"CurrencyFromInteger", "M", "12", Value(money("12"))},
        TypeCase{"CurrencySmallest", "M", "'0.0001'", Value(money("0.0001"))},
        TypeCase{"CurrencyNotANumber", "M", "'abc'", Value("abc")},
        TypeCase{"Date", "D", "'2009-12-31'", Value(day(2009, 12, 31))},
        TypeCase{"DateFromLiteral", "D", "#12/31/2009#", Value(day(2009, 12, 31))},
        TypeCase{"DateTime", "DT", "'2009-12-31 10:30:05'", Value(*Date::parseIso("2009-12-31 10:30:05"))},
        TypeCase{"DateNotADate", "D", "'31-12-2009'", Value("31-12-2009")},
        TypeCase{"BooleanTrue", "B", "1", Value(true)},
        TypeCase{"BooleanMinusOneIsTrue", "B", "-1", Value(true)},
        TypeCase{"BooleanFalse", "B", "0", Value(false)},
        TypeCase{"YesNo", "YN", "TRUE", Value(true)},
        TypeCase{"Text", "S", "'Ñandú'", Value("Ñandú")},
        TypeCase{"TextOfDigitsStaysText", "S", "'007'", Value("007")},
        TypeCase{"Varchar", "V", "'x'", Value("x")},
        TypeCase{"Memo", "MM", "'largo'", Value("largo")},
        TypeCase{"TextInIntegerColumn", "L", "'2,5'", Value("2,5")},
        TypeCase{"Null", "L", "NULL", Value::null()},
        TypeCase{"NullText", "S", "NULL", Value::null()},
        TypeCase{"NullMoney", "M", "NULL", Value::null()},
        TypeCase{"UnknownTypeByStorage", "N", "'t'", Value("t")}),
    [](const ::testing::TestParamInfo<TypeCase>& i) { return std::string(i.param.name); });

TEST(Recordset, ExpressionsAreTypedByWhatTheyHold)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "T.MDB");
    DbError err;
    // Expressions have no declared type, so the value itself decides: 5000000000 is too big for 32
    // bits and comes back as a double, while 1 stays a long. MAX with two arguments picks the
    // larger of them and is no aggregate over rows.
    auto rs = db->openRecordset("SELECT 1 AS A, 2.5 AS B, 'x' AS C, NULL AS D, 5000000000 AS E, MAX(1, 2) AS F",
                                RecordsetType::ForwardOnly, err);
    ASSERT_TRUE(rs) << err.description;
    EXPECT_EQ(rs->field("A"), Value(std::int32_t{1}));
    EXPECT_EQ(rs->field("B"), Value(2.5));
    EXPECT_EQ(rs->field("C"), Value("x"));
    EXPECT_TRUE(rs->field("D").isNull());
    EXPECT_EQ(rs->field("E"), Value(5000000000.0));
    EXPECT_EQ(rs->field("F"), Value(std::int32_t{2}));
}

TEST(Recordset, MoneyGoesInAndComesOutExactly)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "T.MDB", "CREATE TABLE IMPORTES (ID INTEGER PRIMARY KEY, IMPORTE CURRENCY_TEXT);");
    DbError err;
    // The two extremes are the limits of a 64-bit integer counting ten-thousandths. Doubles of
    // that size lie 0.125 apart, so the amounts ending in .5807 and .5808 would fall on the same
    // one; a detour through floating point would show here.
    const char* amounts[] = {"0.0001", "-922337203685477.5808", "-922337203685477.5807", "922337203685477.5807",
                             "1234.56", "0", "-0.5", "100000000000.0001"};
    for (const char* a : amounts)
        ASSERT_TRUE(db->execute("INSERT INTO IMPORTES (IMPORTE) VALUES (?)", err, std::vector<Value>{Value(money(a))}))
            << err.description;

    // Through an editable recordset as well.
    auto table = db->openTable("IMPORTES", "", "", err);
    ASSERT_TRUE(table);
    // ID is left unset, so the database numbers this row 9, after the eight inserted above, and
    // ORDER BY ID brings it back last.
    ASSERT_TRUE(table->addNew(err));
    ASSERT_TRUE(table->setField("IMPORTE", Value(money("-922337203685477.5807")), err)) << err.description;
    ASSERT_TRUE(table->update(err)) << err.description;

    auto rs = db->openRecordset("SELECT IMPORTE FROM IMPORTES ORDER BY ID", RecordsetType::ForwardOnly, err);
    ASSERT_TRUE(rs);
    std::size_t i = 0;
    for (; !rs->eof(); rs->moveNext(), ++i) {
        // Beyond the end of the array comes the row added through the editable recordset.
        const char* expected = i < std::size(amounts) ? amounts[i] : "-922337203685477.5807";
        const Value v = rs->field(0);
        const Currency* c = v.asCurrency();
        // asCurrency() gives a null pointer for a value of another type, so this must be asserted
        // before the pointer is used.
        ASSERT_NE(c, nullptr) << expected;
        EXPECT_EQ(*c, money(expected));
        EXPECT_EQ(c->toString(), money(expected).toString());
    }
    // Eight amounts plus the one from addNew(). Without the count, a recordset that ended early
    // would pass the loop.
    EXPECT_EQ(i, std::size(amounts) + 1);
    // Stored as the exact decimal text, never as a floating-point number.
    EXPECT_EQ(*scalar(*db, "SELECT typeof(IMPORTE) || ':' || IMPORTE FROM IMPORTES WHERE ID = 1").asString(),
              "text:0.0001");
}

TEST(Recordset, SnapshotMovesBothWaysAndCountsExactly)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "T.MDB", "CREATE TABLE N (X INTEGER); INSERT INTO N VALUES (1); "
                                          "INSERT INTO N VALUES (2); INSERT INTO N VALUES (3);");
    DbError err;
    auto rs = db->openRecordset("SELECT X FROM N ORDER BY X", RecordsetType::Snapshot, err);
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->recordCount(), 3);
    EXPECT_FALSE(rs->bof());
    EXPECT_EQ(rs->field(0), Value(std::int32_t{1}));
    EXPECT_TRUE(rs->moveLast());
    EXPECT_EQ(rs->field(0), Value(std::int32_t{3}));
    // The step off the last row succeeds and lands on a place past the end; only a further step
    // fails. The start works the same way, so from eof one movePrevious() is back on row 3, and
    // from bof one moveNext() is on row 1.
    EXPECT_TRUE(rs->moveNext());
    EXPECT_TRUE(rs->eof());
    EXPECT_FALSE(rs->moveNext());
    EXPECT_TRUE(rs->movePrevious());
    EXPECT_EQ(rs->field(0), Value(std::int32_t{3}));
    EXPECT_TRUE(rs->moveFirst());
    EXPECT_TRUE(rs->movePrevious());
    EXPECT_TRUE(rs->bof());
    EXPECT_FALSE(rs->movePrevious());
    EXPECT_TRUE(rs->moveNext());
    EXPECT_EQ(rs->field(0), Value(std::int32_t{1}));
}

TEST(Recordset, AbsolutePositionCountsLiveRowsAndMovesThere)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "T.MDB", "CREATE TABLE N (X INTEGER); INSERT INTO N VALUES (1); "
                                          "INSERT INTO N VALUES (2); INSERT INTO N VALUES (3);");
    DbError err;
    auto rs = db->openTable("N", "", "X", err);
    ASSERT_TRUE(rs) << err.description;
    // Positions count from 0, so three rows have positions 0 to 2.
    EXPECT_EQ(rs->absolutePosition(), 0);
    EXPECT_TRUE(rs->setAbsolutePosition(2));
    EXPECT_EQ(rs->field(0), Value(std::int32_t{3}));
    // A position outside the rows is refused and the current row stays as it was, which the check
    // for 2 below confirms.
    EXPECT_FALSE(rs->setAbsolutePosition(3));
    EXPECT_FALSE(rs->setAbsolutePosition(-1));
    EXPECT_EQ(rs->absolutePosition(), 2);
    rs->moveNext();
    EXPECT_EQ(rs->absolutePosition(), -1);   // past the last row

    // A deleted row no longer counts: the row after it takes its place.
    ASSERT_TRUE(rs->setAbsolutePosition(0));
    ASSERT_TRUE(rs->deleteRecord(err)) << err.description;
    EXPECT_EQ(rs->recordCount(), 2);
    // With the row holding 1 deleted, the rows holding 2 and 3 now stand at positions 0 and 1.
    ASSERT_TRUE(rs->setAbsolutePosition(0));
    EXPECT_EQ(rs->field(0), Value(std::int32_t{2}));
    ASSERT_TRUE(rs->setAbsolutePosition(1));
    EXPECT_EQ(rs->absolutePosition(), 1);
    EXPECT_EQ(rs->field(0), Value(std::int32_t{3}));
}

TEST(Recordset, ForwardOnlyOnlyMovesOn)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "T.MDB", "CREATE TABLE N (X INTEGER); INSERT INTO N VALUES (1); "
                                          "INSERT INTO N VALUES (2);");
    DbError err;
    auto rs = db->openRecordset("SELECT X FROM N ORDER BY X", RecordsetType::ForwardOnly, err);
    ASSERT_TRUE(rs);
    // The count is known before the recordset has moved, even though it can't go back.
    EXPECT_EQ(rs->recordCount(), 2);
    EXPECT_TRUE(rs->moveNext());
    // A refused move must leave the current row alone. moveLast() is refused too, though it goes
    // forward, and the second row can still be read afterwards.
    EXPECT_FALSE(rs->movePrevious());
    EXPECT_FALSE(rs->moveFirst());
    EXPECT_FALSE(rs->moveLast());
    EXPECT_EQ(rs->field(0), Value(std::int32_t{2}));
}

TEST(Recordset, EmptyResultIsAtBothEnds)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "T.MDB", "CREATE TABLE N (X INTEGER);");
    DbError err;
    auto rs = db->openRecordset("SELECT X FROM N", RecordsetType::Snapshot, err);
    ASSERT_TRUE(rs);
    // With no rows both flags are set at once, so a loop that tests either one doesn't run.
    EXPECT_TRUE(rs->eof());
    EXPECT_TRUE(rs->bof());
    EXPECT_EQ(rs->recordCount(), 0);
    // The columns come from the query and are known even when it returns no row.
    EXPECT_EQ(rs->fieldCount(), 1);
    EXPECT_FALSE(rs->moveFirst());
    Value v;
    // tryField() reports through its result and err where field() would throw; 3021 is the error
    // for having no current row.
    EXPECT_FALSE(rs->tryField(0, v, err));
    EXPECT_EQ(err.number, 3021);
}

TEST(Recordset, FieldsByNameIgnoreLetterCase)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "T.MDB", "CREATE TABLE P (NIF TEXT, \"AÑO\" INTEGER); "
                                          "INSERT INTO P VALUES ('A1', 2009);");
    DbError err;
    auto rs = db->openRecordset("SELECT * FROM P", RecordsetType::ForwardOnly, err);
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->fieldCount(), 2);
    EXPECT_EQ(rs->fieldName(0), "NIF");
    EXPECT_EQ(rs->fieldName(1), "AÑO");
    EXPECT_EQ(rs->fieldType(1), "INTEGER");
    // An index past the last column gives an empty name here, whereas field(2) below throws.
    EXPECT_EQ(rs->fieldName(2), "");
    EXPECT_EQ(rs->field("nif"), Value("A1"));
    // The folding of case reaches beyond ASCII: ñ has to match Ñ.
    EXPECT_EQ(rs->field("año"), Value(std::int32_t{2009}));
    EXPECT_EQ(rs->fieldIndex("Año"), 1);

    try {
        rs->field("APELLIDO");
        ADD_FAILURE() << "no error for an unknown field";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 3265);
        EXPECT_EQ(e.description(), "Item not found in this collection.");
    }
    EXPECT_THROW(rs->field(2), RuntimeError);
    Value v;
    // The same unknown name through the form that doesn't throw, with the same number, 3265. The
    // successful call after it shows that a failed lookup leaves the recordset usable.
    EXPECT_FALSE(rs->tryField("APELLIDO", v, err));
    EXPECT_EQ(err.number, 3265);
    EXPECT_TRUE(rs->tryField("NIF", v, err));
    EXPECT_EQ(v, Value("A1"));

    // The table has a single row, so this goes to the end. A known name then fails with 3021, no
    // current record, and not with 3265.
    rs->moveNext();
    try {
        rs->field("NIF");
        ADD_FAILURE() << "no error at the end";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 3021);
    }
    rs->close();
    EXPECT_FALSE(rs->isOpen());
    // After close() the error is 3420, different from the 3021 of a recordset that is open but has
    // no current row.
    EXPECT_FALSE(rs->tryField(0, v, err));
    EXPECT_EQ(err.number, 3420);
}

// Wide rows find their fields the same way: any letter case, the first of
// two names that differ only in case, a name that is no ASCII text, and an
// unknown name.
TEST(Recordset, FieldsByNameInAWideRow)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "T.MDB", "CREATE TABLE W (A TEXT, B TEXT, C TEXT, D TEXT, E TEXT, F TEXT); "
                                          "INSERT INTO W VALUES ('a', 'b', 'c', 'd', 'e', 'f');");
    DbError err;
    // Dup and DUP are columns 2 and 3 and differ only in case. The first one wins even when the
    // name asked for is spelled exactly like the second, so "DUP" gives 'c' and not 'd'.
    auto rs = db->openRecordset("SELECT A, B, C AS Dup, D AS DUP, E, F FROM W", RecordsetType::ForwardOnly, err);
    ASSERT_TRUE(rs) << err.description;
    EXPECT_EQ(rs->field("f"), Value("f"));
    EXPECT_EQ(rs->field("F"), Value("f"));
    EXPECT_EQ(rs->fieldIndex("dUP"), 2);
    EXPECT_EQ(rs->field("DUP"), Value("c"));
    EXPECT_EQ(rs->fieldIndex("G"), std::nullopt);
    // Names are not trimmed: a trailing space makes it another name.
    EXPECT_EQ(rs->fieldIndex("B "), std::nullopt);

    auto acentos = db->openRecordset("SELECT A, B, C, D, E AS \"AÑO\", F AS \"Ç\" FROM W", RecordsetType::ForwardOnly,
                                     err);
    ASSERT_TRUE(acentos) << err.description;
    EXPECT_EQ(acentos->field("año"), Value("e"));
    EXPECT_EQ(acentos->field("ç"), Value("f"));
    EXPECT_EQ(acentos->field("b"), Value("b"));
    // Only letter case is ignored, not accents: N and Ñ remain different letters.
    EXPECT_EQ(acentos->fieldIndex("ANO"), std::nullopt);
}

TEST(Recordset, OpeningNeverChangesTheDatabase)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "T.MDB", "CREATE TABLE N (X INTEGER); INSERT INTO N VALUES (1);");
    DbError err;
    EXPECT_FALSE(db->openRecordset("DELETE FROM N", RecordsetType::Snapshot, err));
    EXPECT_EQ(err.number, 3219);
    // RETURNING makes the DELETE produce rows like a query, yet it is refused with the same
    // number: what counts is that it would write.
    EXPECT_FALSE(db->openRecordset("DELETE FROM N RETURNING X", RecordsetType::Snapshot, err));
    EXPECT_EQ(err.number, 3219);
    // The first statement alone would be fine. The text as a whole is refused because a second one
    // follows.
    EXPECT_FALSE(db->openRecordset("SELECT X FROM N; DELETE FROM N", RecordsetType::Snapshot, err));
    EXPECT_EQ(err.number, 3142);
    EXPECT_FALSE(db->openRecordset("SELECT X FROM NADA", RecordsetType::Snapshot, err));
    EXPECT_EQ(err.number, 3078);
    // The one row is still there, so the refused statements were not run before being refused.
    EXPECT_EQ(countRows(*db, "N"), 1);
}

TEST(Recordset, ParametersOfAQuery)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "T.MDB", "CREATE TABLE P (NIF TEXT COLLATE NOCASE, EDAD INTEGER); "
                                          "INSERT INTO P VALUES ('A1', 30); INSERT INTO P VALUES ('B2', 40);");
    DbError err;
    // Only the age of 40 is above 35, so B2 is the single row.
    auto rs = db->openRecordset("SELECT NIF FROM P WHERE EDAD > ?", RecordsetType::Snapshot, err,
                                std::vector<Value>{Value(std::int32_t{35})});
    ASSERT_TRUE(rs) << err.description;
    EXPECT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->field(0), Value("B2"));
    // The parameter is passed as "NIF", without the colon and in another case than :nif. The value
    // a1 finds A1 because the column compares with NOCASE.
    rs = db->openRecordset("SELECT NIF FROM P WHERE NIF = :nif", RecordsetType::Snapshot, err,
                           NamedParams{{"NIF", Value("a1")}});
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->recordCount(), 1);
    // A parameter left without a value is an error, not a NULL, which would quietly match no row.
    EXPECT_FALSE(db->openRecordset("SELECT NIF FROM P WHERE NIF = :nif", RecordsetType::Snapshot, err));
    EXPECT_EQ(err.number, 3061);
}

// ---------------------------------------------------------------------------
// Editing

const char* kEditable = R"(
CREATE TABLE CONTRIBUYENTES (
    NIF TEXT COLLATE NOCASE PRIMARY KEY,
    NOMBRE TEXT COLLATE NOCASE NOT NULL,
    ALTA DATE,
    CUOTA CURRENCY_TEXT DEFAULT '0',
    ACTIVO BOOLEAN DEFAULT 1,
    ORDEN INTEGER
);
INSERT INTO CONTRIBUYENTES (NIF, NOMBRE, ORDEN) VALUES ('A1', 'Ane', 1);
INSERT INTO CONTRIBUYENTES (NIF, NOMBRE, ORDEN) VALUES ('B2', 'Beñat', 2);
INSERT INTO CONTRIBUYENTES (NIF, NOMBRE, ORDEN) VALUES ('C3', 'Carmen', 3);
)";

TEST(EditableRecordset, AddNewInsertsWithDefaultsForFieldsNotSet)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "E.MDB", kEditable);
    DbError err;
    // The table name is given in lower case although it was created in capitals.
    auto rs = db->openTable("contribuyentes", "", "ORDEN", err);
    ASSERT_TRUE(rs) << err.description;
    EXPECT_TRUE(rs->updatable());
    ASSERT_TRUE(rs->addNew(err));
    EXPECT_EQ(rs->editMode(), Recordset::EditMode::AddNew);
    ASSERT_TRUE(rs->setField("NIF", Value("D4"), err));
    ASSERT_TRUE(rs->setField("nombre", Value("Dorleta"), err));
    ASSERT_TRUE(rs->setField("ALTA", Value(day(2009, 3, 1)), err));
    ASSERT_TRUE(rs->update(err)) << err.description;
    EXPECT_EQ(rs->editMode(), Recordset::EditMode::None);
    EXPECT_EQ(rs->recordCount(), 4);
    EXPECT_EQ(rs->field("NIF"), Value("A1"));   // the current row stays where it was
    // The new row joins at the end of the rows already read and is not sorted in: its ORDEN was
    // left unset and is NULL, yet moveLast() finds it.
    ASSERT_TRUE(rs->moveLast());
    EXPECT_EQ(rs->field("NIF"), Value("D4"));
    // CUOTA and ACTIVO were not set, so the table's defaults apply, and update() must have read
    // them back for them to show here. Inserting NULL for fields not set would lose them.
    EXPECT_EQ(rs->field("CUOTA"), Value(money("0")));
    EXPECT_EQ(rs->field("ACTIVO"), Value(true));
    EXPECT_EQ(rs->field("ALTA"), Value(day(2009, 3, 1)));

    EXPECT_EQ(*scalar(*db, "SELECT ALTA FROM CONTRIBUYENTES WHERE NIF = 'D4'").asDate(), day(2009, 3, 1));
    // Joining typeof to the value shows the stored form: a date without a time is kept as ISO text
    // of ten characters.
    EXPECT_EQ(*scalar(*db, "SELECT typeof(ALTA) || ALTA FROM CONTRIBUYENTES WHERE NIF = 'D4'").asString(),
              "text2009-03-01");
}

TEST(EditableRecordset, EditUpdatesTheCurrentRowAndBooleansAreStoredAsOne)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "E.MDB", kEditable);
    DbError err;
    auto rs = db->openTable("CONTRIBUYENTES", "NIF = ?", "", err, std::vector<Value>{Value("B2")});
    ASSERT_TRUE(rs) << err.description;
    ASSERT_EQ(rs->recordCount(), 1);
    ASSERT_TRUE(rs->edit(err));
    // setField() converts to the column's declared type at once, so the buffer already holds money
    // before update() writes it.
    ASSERT_TRUE(rs->setField("CUOTA", Value("1500.25"), err)) << err.description;   // converted to money
    ASSERT_TRUE(rs->setField("ACTIVO", Value(false), err));
    EXPECT_EQ(rs->field("CUOTA"), Value(money("1500.25")));   // the buffer while editing
    ASSERT_TRUE(rs->update(err)) << err.description;
    EXPECT_EQ(rs->field("CUOTA"), Value(money("1500.25")));
    EXPECT_EQ(*scalar(*db, "SELECT CUOTA FROM CONTRIBUYENTES WHERE NIF = 'B2'").asCurrency(), money("1500.25"));
    // Adding 0 turns the column into an expression without a declared type, so the stored number
    // is seen and not a Boolean made from it.
    EXPECT_EQ(*scalar(*db, "SELECT ACTIVO + 0 FROM CONTRIBUYENTES WHERE NIF = 'B2'").asLong(), 0);

    ASSERT_TRUE(rs->edit(err));
    ASSERT_TRUE(rs->setField("ACTIVO", Value(true), err));
    ASSERT_TRUE(rs->update(err));
    EXPECT_EQ(*scalar(*db, "SELECT ACTIVO + 0 FROM CONTRIBUYENTES WHERE NIF = 'B2'").asLong(), 1);
    // The text goes in where a table name is expected, so it can carry its own WHERE. A1 and C3
    // are active by default and B2 was set to true; had true been stored as -1, the comparison
    // with TRUE would miss it and give 2.
    EXPECT_EQ(countRows(*db, "CONTRIBUYENTES WHERE ACTIVO = TRUE"), 3);
}

TEST(EditableRecordset, CancelUpdateAndMovingDropTheBuffer)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "E.MDB", kEditable);
    DbError err;
    auto rs = db->openTable("CONTRIBUYENTES", "", "ORDEN", err);
    ASSERT_TRUE(rs->edit(err));
    ASSERT_TRUE(rs->setField("NOMBRE", Value("Otro"), err));
    rs->cancelUpdate();
    EXPECT_EQ(rs->field("NOMBRE"), Value("Ane"));
    // With no edit under way there is nothing to write: update() and setField() both give 3020.
    EXPECT_FALSE(rs->update(err));
    EXPECT_EQ(err.number, 3020);
    EXPECT_FALSE(rs->setField("NOMBRE", Value("Otro"), err));
    EXPECT_EQ(err.number, 3020);
    ASSERT_TRUE(rs->edit(err));
    ASSERT_TRUE(rs->setField("NOMBRE", Value("Otro"), err));
    // Moving on without update() discards the change silently. The database is read below to show
    // that it was not saved on the way.
    rs->moveNext();
    EXPECT_EQ(rs->editMode(), Recordset::EditMode::None);
    EXPECT_EQ(*scalar(*db, "SELECT NOMBRE FROM CONTRIBUYENTES WHERE NIF = 'A1'").asString(), "Ane");
}

TEST(EditableRecordset, DeletedRowRaises3167UntilTheRecordsetMoves)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "E.MDB", kEditable);
    DbError err;
    auto rs = db->openTable("CONTRIBUYENTES", "", "ORDEN", err);
    ASSERT_TRUE(rs);
    ASSERT_TRUE(rs->moveNext());   // B2
    ASSERT_TRUE(rs->deleteRecord(err)) << err.description;
    EXPECT_EQ(countRows(*db, "CONTRIBUYENTES"), 2);
    EXPECT_EQ(rs->recordCount(), 2);
    // The recordset stays on the deleted row after deleteRecord(); reading, editing and deleting
    // it again give 3167 until a move is made.
    try {
        rs->field("NIF");
        ADD_FAILURE() << "a deleted row was read";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 3167);
        EXPECT_EQ(e.description(), "Record is deleted.");
    }
    EXPECT_FALSE(rs->edit(err));
    EXPECT_EQ(err.number, 3167);
    EXPECT_FALSE(rs->deleteRecord(err));
    EXPECT_EQ(err.number, 3167);
    // The move starts from the place of the deleted row, so it reaches C3 without skipping it.
    ASSERT_TRUE(rs->moveNext());
    EXPECT_EQ(rs->field("NIF"), Value("C3"));
    ASSERT_TRUE(rs->movePrevious());
    EXPECT_EQ(rs->field("NIF"), Value("A1"));   // the deleted row is passed over
}

TEST(EditableRecordset, ARowDeletedByAnotherConnectionIsReportedOnUpdate)
{
    ScratchFolder dir;
    const std::string path = dir / "E.MDB";
    auto db = makeDatabase(path, kEditable);
    DbError err;
    auto rs = db->openTable("CONTRIBUYENTES", "NIF = 'A1'", "", err);
    ASSERT_TRUE(rs);
    auto other = Database::open(path, false, false, err);
    ASSERT_TRUE(other) << err.description;
    ASSERT_TRUE(other->execute("DELETE FROM CONTRIBUYENTES WHERE NIF = 'A1'", err));
    // Editing still succeeds although the row is already gone from the table; the loss comes out
    // when update() tries to write.
    ASSERT_TRUE(rs->edit(err));
    ASSERT_TRUE(rs->setField("NOMBRE", Value("x"), err));
    EXPECT_FALSE(rs->update(err));
    EXPECT_EQ(err.number, 3167);
    EXPECT_EQ(countRows(*db, "CONTRIBUYENTES"), 2);
    // Having found the row gone, the recordset stops counting it. The failed delete below must not
    // count it off a second time, so the number stays 0.
    EXPECT_EQ(rs->recordCount(), 0);
    EXPECT_FALSE(rs->deleteRecord(err));
    EXPECT_EQ(err.number, 3167);
    EXPECT_EQ(rs->recordCount(), 0);
}

// A row that another connection replaced (deleted, then a new row that
// took the same rowid) or changed after the recordset read it is never
// written over: update and delete fail and leave the other writer's row.
TEST(EditableRecordset, ARowReplacedOrChangedByAnotherConnectionIsNeverOverwritten)
{
    ScratchFolder dir;
    const std::string path = dir / "E.MDB";
    auto db = makeDatabase(path, "CREATE TABLE T (A TEXT, N INTEGER); INSERT INTO T VALUES ('uno', 1);"
                                 "INSERT INTO T VALUES ('dos', 2);");
    DbError err;
    auto other = Database::open(path, false, false, err);
    ASSERT_TRUE(other) << err.description;

    // Two recordsets, each with its own earlier reading of the row. A failed write brings a
    // recordset up to date, so with one alone the delete would no longer be working from stale
    // values.
    auto toUpdate = db->openTable("T", "", "rowid", err);
    auto toDelete = db->openTable("T", "", "rowid", err);
    ASSERT_TRUE(toUpdate && toDelete) << err.description;
    ASSERT_TRUE(toUpdate->moveLast());
    ASSERT_TRUE(toDelete->moveLast());
    // The last row goes and a newcomer takes its rowid.
    ASSERT_TRUE(other->execute("DELETE FROM T WHERE A = 'dos'", err));
    ASSERT_TRUE(other->execute("INSERT INTO T (A, N) VALUES ('tres', 3)", err));
    // The table has no key of its own, so a new row gets the highest rowid plus one. With row 2
    // deleted that is 2 again, and a check by rowid alone would take the newcomer for the old row.
    ASSERT_EQ(scalar(*db, "SELECT rowid FROM T WHERE A = 'tres'"), Value(std::int32_t{2}));

    ASSERT_TRUE(toUpdate->edit(err)) << err.description;
    ASSERT_TRUE(toUpdate->setField("A", Value("stale"), err));
    EXPECT_FALSE(toUpdate->update(err));
    EXPECT_EQ(err.number, 3197);
    // This failure ends the edit, unlike a broken constraint, which keeps the buffer for another
    // try: what it was based on no longer holds.
    EXPECT_EQ(toUpdate->editMode(), Recordset::EditMode::None);
    EXPECT_FALSE(toDelete->deleteRecord(err));
    EXPECT_EQ(err.number, 3197);
    // The values are still the other connection's: neither the stale text nor the delete got
    // through.
    EXPECT_EQ(scalar(*db, "SELECT A || N FROM T WHERE rowid = 2"), Value("tres3"));
    EXPECT_EQ(countRows(*db, "T"), 2);

    // A change of letter case alone is a change too.
    auto first = db->openTable("T", "A = 'uno'", "", err);
    ASSERT_TRUE(first);
    ASSERT_TRUE(other->execute("UPDATE T SET A = 'UNO' WHERE A = 'uno'", err));
    // 'uno' and 'UNO' must count as different here, so the comparison can't ignore case.
    EXPECT_FALSE(first->deleteRecord(err));
    EXPECT_EQ(err.number, 3197);
    EXPECT_EQ(countRows(*db, "T"), 2);
    // The recordset now shows the row as it stands, and a fresh edit of it
    // goes through.
    EXPECT_EQ(first->field("A"), Value("UNO"));
    ASSERT_TRUE(first->edit(err));
    ASSERT_TRUE(first->setField("N", Value(10), err));
    ASSERT_TRUE(first->update(err)) << err.description;
    EXPECT_EQ(scalar(*db, "SELECT A || N FROM T WHERE rowid = 1"), Value("UNO10"));
    // Its own writes do not make it stale.
    ASSERT_TRUE(first->edit(err));
    ASSERT_TRUE(first->setField("N", Value(11), err));
    ASSERT_TRUE(first->update(err)) << err.description;
    ASSERT_TRUE(first->deleteRecord(err)) << err.description;
    EXPECT_EQ(countRows(*db, "T"), 1);
}

// Values of every storage kind are compared exactly as stored, so a row
// nobody touched is always writable, whatever it holds.
TEST(EditableRecordset, UntouchedRowsOfEveryKindStayWritable)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "E.MDB", kEditable);
    DbError err;
    // Stored forms that reading and writing back as typed values might alter: a date with a
    // midnight time, and 12.50 with its closing zero. NULL is here because = never finds it equal
    // to itself in SQL, so a plain comparison would report a change nobody made.
    run(*db, "UPDATE CONTRIBUYENTES SET ALTA = '2009-12-31 00:00:00', CUOTA = '12.50', ORDEN = NULL "
             "WHERE NIF = 'A1'");
    // Values that don't suit their columns: a bare number as money, text that is no date, and a
    // fraction in a Boolean. A comparison made with the converted value, such as true for 0.5,
    // would not match the row.
    run(*db, "UPDATE CONTRIBUYENTES SET CUOTA = 7, ALTA = 'no es fecha', ACTIVO = 0.5 WHERE NIF = 'B2'");
    auto rs = db->openTable("CONTRIBUYENTES", "", "NIF", err);
    ASSERT_TRUE(rs);
    for (; !rs->eof(); rs->moveNext()) {
        ASSERT_TRUE(rs->edit(err));
        ASSERT_TRUE(rs->setField("NOMBRE", Value("x"), err));
        EXPECT_TRUE(rs->update(err)) << rs->field("NIF").toText() << ": " << err.description;
    }
    // All three rows took the new name, so the loop didn't stop short or pass over one.
    EXPECT_EQ(scalar(*db, "SELECT count(*) FROM CONTRIBUYENTES WHERE NOMBRE = 'x'"), Value(std::int32_t{3}));
}

TEST(EditableRecordset, ACommentAtTheEndOfTheFilterKeepsTheOrder)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "E.MDB", kEditable);
    DbError err;
    // If ORDER BY followed the first filter on the same line, the comment would swallow it. The
    // third filter has an OR, which could bind wrongly with a condition added beside it. Each
    // filter lets all three rows through.
    for (const char* filtro : {"ORDEN > 0 -- los activos", "ORDEN > 0 /* los activos */", "ORDEN > 1 OR ORDEN = 1"}) {
        auto rs = db->openTable("CONTRIBUYENTES", filtro, "ORDEN DESC -- al revés", err);
        ASSERT_TRUE(rs) << filtro << ": " << err.description;
        std::string orden;
        for (; !rs->eof(); rs->moveNext()) orden += rs->field("NIF").toText();
        // ORDEN descending gives 3, 2, 1. The rows were inserted as A1, B2, C3, so an order that
        // got lost would show.
        EXPECT_EQ(orden, "C3B2A1") << filtro;
    }
}

TEST(EditableRecordset, FailedUpdatesReportAndKeepTheBuffer)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "E.MDB", kEditable);
    DbError err;
    auto rs = db->openTable("CONTRIBUYENTES", "", "ORDEN", err);
    ASSERT_TRUE(rs->addNew(err));
    // The key column is NOCASE, so a1 collides with the existing A1 and the update fails with
    // 3022, the duplicate key.
    ASSERT_TRUE(rs->setField("NIF", Value("a1"), err));
    ASSERT_TRUE(rs->setField("NOMBRE", Value("Duplicado"), err));
    EXPECT_FALSE(rs->update(err));
    EXPECT_EQ(err.number, 3022);
    EXPECT_EQ(rs->editMode(), Recordset::EditMode::AddNew);
    // Only the key is corrected. NOMBRE is required by the table, so the update that follows
    // succeeds only because the failed one kept it in the buffer.
    ASSERT_TRUE(rs->setField("NIF", Value("E5"), err));
    ASSERT_TRUE(rs->update(err)) << err.description;

    ASSERT_TRUE(rs->addNew(err));
    ASSERT_TRUE(rs->setField("NIF", Value("F6"), err));
    // NOMBRE was not set and has no default, so the NOT NULL rule stops the row with 3314.
    EXPECT_FALSE(rs->update(err));
    EXPECT_EQ(err.number, 3314);

    // A value that can't be converted is refused by setField() itself, with 3421, before any
    // update.
    EXPECT_FALSE(rs->setField("ORDEN", Value("no es un número"), err));
    EXPECT_EQ(err.number, 3421);
    EXPECT_FALSE(rs->setField("NADA", Value(1), err));
    EXPECT_EQ(err.number, 3265);
    rs->cancelUpdate();
    // Three rows at the start plus E5. F6 was still in the buffer when the edit was cancelled.
    EXPECT_EQ(countRows(*db, "CONTRIBUYENTES"), 4);
}

TEST(EditableRecordset, OnlyTablesCanBeEdited)
{
    ScratchFolder dir;
    auto db = makeDatabase(dir / "E.MDB", kEditable);
    DbError err;
    // The name lacks its final S, so no such table exists; it gives the same 3078 as a query on an
    // unknown table.
    EXPECT_FALSE(db->openTable("CONTRIBUYENTE", "", "", err));
    EXPECT_EQ(err.number, 3078);
    auto snapshot = db->openRecordset("SELECT * FROM CONTRIBUYENTES", RecordsetType::Snapshot, err);
    ASSERT_TRUE(snapshot);
    // The query reads a whole table with its key, yet it is still not editable: rows are written
    // only through openTable(), and both edit() and addNew() answer 3027 here.
    EXPECT_FALSE(snapshot->updatable());
    EXPECT_FALSE(snapshot->edit(err));
    EXPECT_EQ(err.number, 3027);
    EXPECT_FALSE(snapshot->addNew(err));
    EXPECT_EQ(err.number, 3027);
}

} // namespace
} // namespace kovel::db

// Tests of Value: type codes, the invariant text form, the CLng / CCur /
// CDbl / CBool conversions (ties to even, overflow and type mismatch
// reported as nullopt) and leadingNumber (Val).
#include "platform/value.h"
#include "platform/runtime_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace kovel {
namespace {

// Serves the conversion tables: a NaN has no nearest whole number or amount, so toLong and
// toCurrency must both answer nullopt for it.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The parse result is dereferenced without a check, so a row may only pass a text that parseIso
// accepts.
Value dateValue(const char* iso) { return Value(*Date::parseIso(iso)); }
// Built from decimal text rather than a double, so a row such as 2147483647.4999 holds exactly the
// four decimals written. The text must parse, as with dateValue.
Value currencyValue(const char* text) { return Value(*Currency::parse(text)); }
// Each call makes a new shared object, so two results of this helper are never the same object.
Value objectValue() { return Value::object(std::make_shared<int>(5)); }

// The code depends on how a value was made: Value::integer(3) gives 2 and Value(3) gives 3. The
// bare literal "x" has its own row because C++ prefers turning a pointer into bool over building a
// std::string; without a constructor for it, the literal would come out as 11.
TEST(ValueType, Codes)
{
    const std::pair<Value, int> cases[] = {
        {Value(), 0},
        {Value::null(), 1},
        {Value::integer(3), 2},
        {Value(3), 3},
        {Value(3.5), 5},
        {currencyValue("3.5"), 6},
        {dateValue("2024-01-05"), 7},
        {Value("x"), 8},
        {Value(std::string("x")), 8},
        {objectValue(), 9},
        {Value(true), 11},
    };
    for (const auto& [v, code] : cases)
        EXPECT_EQ(static_cast<int>(v.type()), code);
}

TEST(ValueType, States)
{
    // Empty, Null and the empty string are three separate states, although toText gives "" for all
    // of them. Code that must tell them apart has to ask the value and not its text.
    EXPECT_TRUE(Value().isEmpty());
    EXPECT_FALSE(Value().isNull());
    EXPECT_TRUE(Value::null().isNull());
    EXPECT_FALSE(Value::null().isEmpty());
    EXPECT_NE(Value(), Value::null());
    EXPECT_NE(Value(""), Value());
    EXPECT_TRUE(objectValue().isObject());

    // isNumeric goes by the type held, not by whether a conversion would succeed: the text "1" and
    // a date answer false although both convert to numbers, while a Boolean answers true.
    const std::pair<Value, bool> numeric[] = {
        {Value::integer(1), true}, {Value(1), true}, {Value(1.0), true},
        {currencyValue("1"), true}, {Value(true), true}, {Value("1"), false},
        {Value(), false}, {Value::null(), false}, {dateValue("2024-01-05"), false},
        {objectValue(), false},
    };
    for (const auto& [v, expected] : numeric)
        EXPECT_EQ(v.isNumeric(), expected) << static_cast<int>(v.type());
}

TEST(ValueType, Objects)
{
    auto p = std::make_shared<std::string>("shared");
    const Value v = Value::object(p);
    EXPECT_EQ(v.objectAs<std::string>(), p);
    // Asking for a type other than the one stored gives a null pointer, as does asking a value
    // that holds no object.
    EXPECT_EQ(v.objectAs<int>(), nullptr);
    EXPECT_EQ(Value(1).objectAs<std::string>(), nullptr);
    EXPECT_EQ(v, Value::object(p));
    EXPECT_NE(v, Value::object(std::make_shared<std::string>("shared")));   // by reference
}

TEST(ValueText, ToText)
{
    // Doubles are cut to fifteen significant digits, which hides binary noise: 0.1 + 0.2 is stored
    // as 0.30000000000000004 and shows as 0.3. The exponent form starts where plain digits no
    // longer do: 123456789012345 stays plain and 1e15 does not, 0.0001 stays plain and 0.00001
    // does not. Negative zero loses its sign.
    const std::pair<Value, const char*> cases[] = {
        {Value(), ""},
        {Value::null(), ""},
        {Value::integer(-7), "-7"},
        {Value(123), "123"},
        {Value(12.5), "12.5"},
        {Value(-2.5), "-2.5"},
        {Value(0.1 + 0.2), "0.3"},            // fifteen significant digits
        {Value(1.0 / 3), "0.333333333333333"},
        {Value(2.0 / 3), "0.666666666666667"},
        {Value(123456789012345.0), "123456789012345"},
        {Value(1e15), "1E+15"},
        {Value(0.0001), "0.0001"},
        {Value(0.00001), "1E-05"},
        {Value(-0.0), "0"},
        {Value(100.0), "100"},
        {currencyValue("12.5"), "12.5"},
        {currencyValue("-0.0001"), "-0.0001"},
        {dateValue("2024-01-05"), "2024-01-05"},
        {dateValue("2024-01-05 13:45:09"), "2024-01-05 13:45:09"},
        {Value(true), "True"},
        {Value(false), "False"},
        {Value("ñandú 1,5"), "ñandú 1,5"},
        {objectValue(), ""},
    };
    for (const auto& [v, text] : cases)
        EXPECT_EQ(v.toText(), text);
}

TEST(ValueConvert, ToLong)
{
    // The range is checked on the rounded number: 2147483647.5 goes to the even 2147483648 and no
    // longer fits, while -2147483648.5 goes to the even -2147483648 and does. The lowest value is
    // written -2147483647 - 1 because 2147483648 alone does not fit an int. Noon on 2024-01-05 is
    // 45296.5 and gives 45296; a day later 45297.5 gives 45298. An Empty value is 0, but an empty
    // text is no number.
    const std::pair<Value, std::optional<std::int32_t>> cases[] = {
        {Value(), 0},
        {Value::null(), std::nullopt},
        {Value::integer(-3), -3},
        {Value(70000), 70000},
        {Value(true), -1},
        {Value(false), 0},
        // Doubles: ties to even.
        {Value(2.5), 2},
        {Value(3.5), 4},
        {Value(-2.5), -2},
        {Value(-3.5), -4},
        {Value(2.4999), 2},
        {Value(2.5001), 3},
        {Value(0.5), 0},
        {Value(2147483647.0), 2147483647},
        {Value(2147483646.5), 2147483646},
        {Value(2147483647.5), std::nullopt},
        {Value(-2147483648.0), -2147483647 - 1},
        {Value(-2147483648.5), -2147483647 - 1},
        {Value(-2147483649.0), std::nullopt},
        {Value(1e300), std::nullopt},
        {Value(kNaN), std::nullopt},
        // Currency, exactly.
        {currencyValue("2.5"), 2},
        {currencyValue("3.5"), 4},
        {currencyValue("-2.5"), -2},
        {currencyValue("-3.5"), -4},
        {currencyValue("2.5001"), 3},
        {currencyValue("2147483647.4999"), 2147483647},
        {currencyValue("2147483647.5"), std::nullopt},
        {currencyValue("-2147483648.5"), -2147483647 - 1},
        {Value(Currency::max()), std::nullopt},
        // Dates: the day number, a half day rounding to even.
        {dateValue("2024-01-05"), 45296},
        {dateValue("2024-01-05 12:00:00"), 45296},
        {dateValue("2024-01-06 12:00:00"), 45298},
        {dateValue("2024-01-05 12:00:01"), 45297},
        // Strings in invariant form.
        {Value("12"), 12},
        {Value(" 12 "), 12},
        {Value("\t7\t"), 7},
        {Value("12.5"), 12},
        {Value("13.5"), 14},
        {Value("-0.5"), 0},
        {Value("+4"), 4},
        {Value("1e3"), 1000},
        {Value("1E-1"), 0},
        {Value("2147483648"), std::nullopt},
        {Value("abc"), std::nullopt},
        {Value(""), std::nullopt},
        {Value("  "), std::nullopt},
        {Value("1,5"), std::nullopt},
        {Value("12abc"), std::nullopt},
        {Value("1 2"), std::nullopt},
        {Value("1e"), std::nullopt},
        {Value("."), std::nullopt},
        {objectValue(), std::nullopt},
    };
    for (const auto& [v, expected] : cases)
        EXPECT_EQ(v.toLong(), expected) << "type " << static_cast<int>(v.type()) << " " << v.toText();
}

TEST(ValueConvert, ToCurrency)
{
    // Amounts are counted in ten-thousandths, and ties are settled there: 12.34565 is 123456.5
    // units, so 123456, shown as 12.3456; 0.00015 is 1.5 units, so 2. The text
    // 922337203685477.5808 is one unit above the largest 64-bit count. For 1899-12-29 06:00 the
    // day is -1 and the quarter day is added away from zero, giving -1.25 and not -0.75.
    const std::pair<Value, std::optional<const char*>> cases[] = {
        {Value(), "0"},
        {Value::null(), std::nullopt},
        {Value::integer(-2), "-2"},
        {Value(5), "5"},
        {Value(true), "-1"},
        {Value(false), "0"},
        {Value(12.5), "12.5"},
        {Value(0.12345), "0.1234"},           // the double scaled lands on the tie
        {Value(-0.00005), "0"},
        {Value(1e300), std::nullopt},
        {Value(kNaN), std::nullopt},
        {currencyValue("-7.0001"), "-7.0001"},
        {dateValue("1900-01-01 06:00:00"), "2.25"},
        {dateValue("1899-12-29 06:00:00"), "-1.25"},   // time counts away from day 0
        // Decimal text is read exactly, ties to even at the fifth decimal.
        {Value("12.34565"), "12.3456"},
        {Value(" 0.00015 "), "0.0002"},
        {Value("-0.5"), "-0.5"},
        {Value("1e3"), "1000"},
        {Value("922337203685477.5808"), std::nullopt},
        {Value("abc"), std::nullopt},
        {Value(""), std::nullopt},
        {Value("1,5"), std::nullopt},
        {objectValue(), std::nullopt},
    };
    for (const auto& [v, expected] : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << static_cast<int>(v.type()) << " " << v.toText());
        auto got = v.toCurrency();
        // This must stay an ASSERT: it leaves the test when only one side has a value, so the
        // dereference of expected below is reached only when both have one.
        ASSERT_EQ(got.has_value(), expected.has_value());
        if (got) {
            EXPECT_EQ(got->toString(), *expected);
        }
    }
}

TEST(ValueConvert, ToDouble)
{
    // The results are compared exactly, which works because each expected number, such as 2.25 or
    // -0.5, is a sum of powers of two. A new row with a value like 0.1 would need more care.
    const std::pair<Value, std::optional<double>> cases[] = {
        {Value(), 0.0},
        {Value::null(), std::nullopt},
        {Value::integer(-2), -2.0},
        {Value(5), 5.0},
        {Value(true), -1.0},
        {Value(2.25), 2.25},
        {currencyValue("12.5"), 12.5},
        {dateValue("1900-01-01 06:00:00"), 2.25},
        {dateValue("1899-12-29 06:00:00"), -1.25},
        {Value("12.5"), 12.5},
        {Value(" 1E2 "), 100.0},
        {Value("-.5"), -0.5},
        {Value("abc"), std::nullopt},
        {Value("12,5"), std::nullopt},
        {Value("1e999"), std::nullopt},
        {objectValue(), std::nullopt},
    };
    for (const auto& [v, expected] : cases)
        EXPECT_EQ(v.toDouble(), expected) << "type " << static_cast<int>(v.type()) << " " << v.toText();
}

TEST(ValueConvert, ToBool)
{
    // Numbers are tested against zero without rounding, so 0.5 is true although toLong makes it 0,
    // and 1899-12-30 is false because it is day 0. Text may be True or False in any case, or a
    // number; other words give nullopt.
    const std::pair<Value, std::optional<bool>> cases[] = {
        {Value(), false},
        {Value::null(), std::nullopt},
        {Value(true), true},
        {Value(false), false},
        {Value::integer(0), false},
        {Value(-1), true},
        {Value(2), true},
        {Value(0.0), false},
        {Value(0.5), true},
        {currencyValue("0"), false},
        {currencyValue("0.0001"), true},
        {dateValue("1899-12-30"), false},
        {dateValue("2024-01-05"), true},
        {Value("True"), true},
        {Value("tRuE"), true},
        {Value("FALSE"), false},
        {Value(" false "), false},
        {Value("1"), true},
        {Value("0"), false},
        {Value("0.0"), false},
        {Value("-2.5"), true},
        {Value("yes"), std::nullopt},
        {Value("Verdadero"), std::nullopt},
        {Value(""), std::nullopt},
        {objectValue(), std::nullopt},
    };
    for (const auto& [v, expected] : cases)
        EXPECT_EQ(v.toBool(), expected) << "type " << static_cast<int>(v.type()) << " " << v.toText();
}

TEST(LeadingNumber, Table)
{
    // Blanks, tabs and line feeds are skipped even inside the number, so "1 2" reads as 12 where
    // toLong refuses it. Reading stops at the first character that cannot continue the number, and
    // an exponent counts only if digits follow: "1E+" stays 1, and "1E2.5" stops at the point and
    // gives 100. A zero mantissa stays 0 whatever its exponent.
    const std::pair<const char*, double> cases[] = {
        {"", 0},
        {"abc", 0},
        {"42", 42},
        {"  42  ", 42},
        {"1 2", 12},
        {" - 3", -3},
        {"\t1\n2", 12},
        {"1 000 000", 1000000},
        {"12\r3", 12},          // a carriage return is not skipped
        {"1,5", 1},
        {"12abc", 12},
        {"3.14abc", 3.14},
        {"1.5.3", 1.5},
        {"-1.25", -1.25},
        {"+7", 7},
        {"--3", 0},
        {"+-3", 0},
        {"-", 0},
        {".", 0},
        {".5", 0.5},
        {"-.5", -0.5},
        {"5.", 5},
        {"5 . 2", 5.2},
        {"1E3", 1000},
        {"1e-2", 0.01},
        {"1D2", 1},              // only "E" starts an exponent
        {"1d+2", 1},
        {"2.5E+1x", 25},
        {"1 E 2", 100},
        {"1E", 1},
        {"1Ex", 1},
        {"1E+", 1},
        {"1E2.5", 100},
        {"E2", 0},
        {"1e-400", 0},
        {"0.0e999", 0},
        {"0x10", 0},
        {"\xC2\xA0" "5", 0},    // a no-break space is not a blank
        {"&H1F", 0},             // no hexadecimal or octal prefixes
        {"&O17", 0},
    };
    // Allows a few units in the last place, since values such as 3.14 and 0.01 have no exact
    // binary form.
    for (const auto& [text, expected] : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(text), expected) << '"' << text << '"';
}

TEST(LeadingNumber, OverflowIsRaised)
{
    for (const char* text : {"1E400", "-1E400", "0.1e400"}) {
        try {
            (void)leadingNumber(text);
            // Records the failure without leaving the loop, so the remaining texts are still
            // tried.
            ADD_FAILURE() << "no overflow for " << text;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), err::Overflow) << text;
        }
    }
}

} // namespace
} // namespace kovel

// Tests of Currency: exact parsing and formatting, checked arithmetic at the
// ends of the range, and the ties-to-even rounding of products, quotients
// and conversions from double, negatives included.
#include "platform/currency.h"
#include "platform/runtime_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace kovel {
namespace {

// Checks a fixed-point amount kept as a signed 64-bit count of ten-thousandths, so that raw 125000
// stands for 12.5. Tests run tables of inputs against expected raw counts or texts, and an empty
// optional in a table means that the operation has to refuse instead of wrapping. Table loops
// compare whether there is a result before they look at its value. The exception is rounding,
// which returns a plain amount and reports overflow by throwing RuntimeError.
constexpr std::int64_t kMax = INT64_MAX;
constexpr std::int64_t kMin = INT64_MIN;

// Builds an amount straight from its count, so the arithmetic and rounding tables do not depend on
// parsing or on conversion from units.
Currency raw(std::int64_t r) { return Currency::fromRaw(r); }

// --- parse -------------------------------------------------------------

struct ParseCase { const char* text; std::optional<std::int64_t> raw; };

// A text with more than four decimals is rounded on its digits, without passing through a double.
// 12.34565 is 123456.5 ten-thousandths, a tie that goes to the even 123456, while 12.34575 is
// 123457.5 and goes to 123458. One more digit after the tie, as in 12.345650001, breaks it and
// gives 123457. The rows with 28 digits show that leading zeros and far decimals are not taken for
// overflow.
TEST(CurrencyParse, Table)
{
    const ParseCase cases[] = {
        {"0", 0},
        {"12.5", 125000},
        {"-0.5", -5000},
        {"+3", 30000},
        {"  7.25  ", 72500},
        {"\t7\t", 70000},
        {".5", 5000},
        {"5.", 50000},
        {"-0", 0},
        {"0000000000000000000000000001", 10000},
        {"1.00000000000000000000000001", 10000},
        // Fifth decimal: ties to even, anything beyond the tie rounds up.
        {"12.34565", 123456},
        {"12.34575", 123458},
        {"12.345650001", 123457},
        {"12.34564999", 123456},
        {"-12.34565", -123456},
        {"-12.34575", -123458},
        {"-12.345650001", -123457},
        {"0.00005", 0},
        {"0.00015", 2},
        {"-0.00015", -2},
        {"0.000050", 0},
        // Range edges.
        {"922337203685477.5807", kMax},
        {"-922337203685477.5808", kMin},
        {"922337203685477.58074", kMax},
        {"922337203685477.5808", std::nullopt},
        {"922337203685477.58075", std::nullopt},   // tie rounds up past max
        {"-922337203685477.5809", std::nullopt},
        {"99999999999999999999999999999999999999", std::nullopt},
        // Not numbers.
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"-.", std::nullopt},
        {"abc", std::nullopt},
        {"1,5", std::nullopt},
        {"1.000,5", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e3", std::nullopt},
        {"12a", std::nullopt},
        {"- 3", std::nullopt},
        {"--3", std::nullopt},
        {"1 000", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message, as the assertions below do not show which text was
        // parsed.
        SCOPED_TRACE(c.text);
        auto got = Currency::parse(c.text);
        // Ends the test when only one side has a value, so the dereference of c.raw below is
        // reached only when it holds something.
        ASSERT_EQ(got.has_value(), c.raw.has_value());
        if (got) {
            EXPECT_EQ(got->raw(), *c.raw);
        }
    }
}

// --- formatting ----------------------------------------------------------

TEST(CurrencyFormat, ToString)
{
    // Trailing zeros go, but zeros inside the decimals stay: 10001 gives 1.0001. The magnitude of
    // kMin is one more than kMax, so its text cannot be made by negating the count in 64 bits.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {125000, "12.5"},
        {-5000, "-0.5"},
        {-1, "-0.0001"},
        {1000000, "100"},
        {10001, "1.0001"},
        {kMax, "922337203685477.5807"},
        {kMin, "-922337203685477.5808"},
    };
    for (const auto& [r, text] : cases) {
        EXPECT_EQ(raw(r).toString(), text) << r;
        // What we write we read back unchanged.
        EXPECT_EQ(Currency::parse(text)->raw(), r) << text;
    }
}

TEST(CurrencyFormat, ToFixed)
{
    struct Case { std::int64_t raw; int decimals; const char* text; };
    // Ties here go away from zero, unlike in parse: 5000 at no decimals is 0.5 and gives 1, where
    // ties to even would give 0. A negative amount that rounds to nothing loses its sign. kMax at
    // no decimals gives a text whose count, 9223372036854780000, would not fit in 64 bits, so the
    // rounding cannot be done on a stored amount.
    const Case cases[] = {
        {125000, 2, "12.50"},
        {123450, 3, "12.345"},
        {123455, 3, "12.346"},     // half away from zero
        {-123455, 3, "-12.346"},
        {-4, 2, "0.00"},           // no "-0.00"
        {-50, 2, "-0.01"},
        {5000, 0, "1"},
        {-5000, 0, "-1"},
        {4999, 0, "0"},
        {15000, 4, "1.5000"},
        {0, 0, "0"},
        {0, 2, "0.00"},
        {kMax, 0, "922337203685478"},    // rounds past the range without wrapping
        {kMin, 0, "-922337203685478"},
        {kMax, 4, "922337203685477.5807"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(raw(c.raw).toFixed(c.decimals), c.text) << c.raw << " " << c.decimals;
}

// --- construction ----------------------------------------------------------

TEST(CurrencyConstruct, FromUnits)
{
    EXPECT_EQ(Currency::fromUnits(12)->raw(), 120000);
    EXPECT_EQ(Currency::fromUnits(-12)->raw(), -120000);
    // The largest whole number of units that fits: times 10000 it is 9223372036854770000, just
    // under kMax. One unit more gives 9223372036854780000, which has to be refused.
    EXPECT_TRUE(Currency::fromUnits(922337203685477).has_value());
    EXPECT_TRUE(Currency::fromUnits(-922337203685477).has_value());
    EXPECT_FALSE(Currency::fromUnits(922337203685478).has_value());
    EXPECT_FALSE(Currency::fromUnits(-922337203685478).has_value());
    // Here the scaling itself would overflow 64 bits, so the limit has to be noticed before a
    // wrapped product is used.
    EXPECT_FALSE(Currency::fromUnits(INT64_MAX).has_value());
}

// Near 2^63 neighbouring doubles are 1024 apart, which is why the expected counts at the ends are
// not exact products: 922337203685477.375 times 10000 is 9223372036854773750, and the nearest
// double is 9223372036854773760. NaN and the infinities have no count at all and are refused like
// values out of range.
TEST(CurrencyConstruct, FromDouble)
{
    // The double is scaled by 10000 in double precision and the scaled value
    // rounded ties to even: a decimal tie that the
    // scaled double lands on exactly goes to even (0.12345 -> 0.1234), one
    // that lands beside it goes the way the double lies.
    const std::pair<double, std::optional<std::int64_t>> cases[] = {
        {1.5, 15000},
        {-1.5, -15000},
        {0.12345, 1234},
        {-0.12345, -1234},
        {1.23455, 12346},
        {-1.23455, -12346},
        {0.00005, 0},
        {-0.00005, 0},
        {0.00025, 2},
        {-0.00025, -2},
        {0.00015, 1},          // the double is just below the tie
        {123.45675, 1234568},
        {0.1 + 0.2, 3000},
        // The nearest doubles of the range's ends scale to 2^63: beyond it
        // on both sides, so both are refused alike.
        {-922337203685477.5808, std::nullopt},
        {922337203685477.5807, std::nullopt},
        {-922337203685477.375, -9223372036854773760},   // the last doubles inside
        {922337203685477.375, 9223372036854773760},
        {1e15, std::nullopt},
        {-1e15, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {-std::numeric_limits<double>::infinity(), std::nullopt},
    };
    for (const auto& [d, r] : cases) {
        SCOPED_TRACE(d);
        auto got = Currency::fromDouble(d);
        ASSERT_EQ(got.has_value(), r.has_value());
        if (got) {
            EXPECT_EQ(got->raw(), *r);
        }
    }
}

TEST(CurrencyConstruct, ToDouble)
{
    EXPECT_DOUBLE_EQ(raw(125000).toDouble(), 12.5);
    // -0.0001 has no exact double, hence a comparison that tolerates a few units in the last
    // place.
    EXPECT_DOUBLE_EQ(raw(-1).toDouble(), -0.0001);
}

// --- arithmetic -------------------------------------------------------------

struct BinaryCase { std::int64_t a; std::int64_t b; std::optional<std::int64_t> result; };

// Runs one operation, passed as a pointer to member, over a table of raw operands. A fatal
// assertion in here leaves only this helper: the rest of the table is skipped, but the calling
// test goes on to its next table.
void checkTable(const char* what, const std::vector<BinaryCase>& cases,
                std::optional<Currency> (Currency::*op)(Currency) const)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << what << " " << c.a << " " << c.b);
        auto got = (raw(c.a).*op)(raw(c.b));
        ASSERT_EQ(got.has_value(), c.result.has_value());
        if (got) {
            EXPECT_EQ(got->raw(), *c.result);
        }
    }
}

TEST(CurrencyArithmetic, PlusMinus)
{
    // kMax plus kMin is -1, so large operands alone are no reason to refuse; only a result out of
    // range is.
    checkTable("plus", {
        {125000, 5000, 130000},
        {-5000, 5000, 0},
        {kMax, 0, kMax},
        {kMax, 1, std::nullopt},
        {kMin, -1, std::nullopt},
        {kMax, kMin, -1},
        {kMin, kMin, std::nullopt},
    }, &Currency::plus);
    // Zero minus kMin would be 2^63, one past kMax, while -1 minus kMax is exactly kMin and has to
    // pass.
    checkTable("minus", {
        {125000, 5000, 120000},
        {0, kMax, -kMax},
        {0, kMin, std::nullopt},
        {kMin, 1, std::nullopt},
        {kMax, -1, std::nullopt},
        {-1, kMax, kMin},
    }, &Currency::minus);
}

TEST(CurrencyArithmetic, TimesRoundsTiesToEven)
{
    // The product of two counts carries the factor 10000 twice and is divided by it once: 25000 *
    // 25000 / 10000 = 62500. 3 * 5000 gives 1.5 and goes to 2, 5 * 5000 gives 2.5 and also goes to
    // 2. kMax times one unit needs more than 64 bits on the way although its result fits. The cast
    // at the end picks the overload that takes a Currency.
    checkTable("times", {
        {25000, 25000, 62500},             // 2.5 * 2.5 = 6.25
        {1002100, 2100, 210441},           // 100.21 * 0.21 = 21.0441
        {1, 5000, 0},                      // 0.00005 -> 0
        {3, 5000, 2},                      // 0.00015 -> 0.0002
        {5, 5000, 2},                      // 0.00025 -> 0.0002
        {7, 5000, 4},                      // 0.00035 -> 0.0004
        {-1, 5000, 0},
        {-3, 5000, -2},
        {3, -5000, -2},
        {-3, -5000, 2},
        {-5, 5000, -2},
        {12345, 5000, 6172},               // 1.2345 * 0.5 = 0.61725 -> 0.6172
        {12347, 5000, 6174},               // 0.61735 -> 0.6174
        {12345, 10001, 12346},             // 1.23462345 -> 1.2346
        {1, 4999, 0},
        {1, 5001, 1},
        {-1, 5001, -1},
        {kMax, 10000, kMax},
        {kMin, 10000, kMin},
        {kMax, -10000, -kMax},
        {kMax, 20000, std::nullopt},
        {kMin, -10000, std::nullopt},      // -min does not fit
        {kMin, kMin, std::nullopt},
        {1000000000000000000, 100000000, std::nullopt},
    }, static_cast<std::optional<Currency> (Currency::*)(Currency) const>(&Currency::times));
}

TEST(CurrencyArithmetic, TimesInteger)
{
    // The exact argument type selects the integer overload, which multiplies the count without
    // dividing by 10000 afterwards, so nothing is rounded.
    EXPECT_EQ(raw(125000).times(std::int64_t{3})->raw(), 375000);
    EXPECT_EQ(raw(125000).times(std::int64_t{-3})->raw(), -375000);
    EXPECT_EQ(raw(kMax).times(std::int64_t{1})->raw(), kMax);
    EXPECT_FALSE(raw(kMax).times(std::int64_t{2}).has_value());
    EXPECT_FALSE(raw(kMin).times(std::int64_t{-1}).has_value());
    EXPECT_FALSE(raw(2).times(INT64_MAX).has_value());
}

TEST(CurrencyArithmetic, DividedByRoundsTiesToEven)
{
    // The dividend is scaled before dividing: 10000 * 10000 / 30000 = 3333.3, kept as 3333, and 3
    // * 10000 / 20000 = 1.5 goes to 2. For kMax the scaled dividend exceeds 64 bits though the
    // quotient may fit. A zero divisor gives an empty result, also for zero by zero.
    checkTable("dividedBy", {
        {10000, 30000, 3333},              // 1/3
        {20000, 30000, 6667},              // 2/3
        {-20000, 30000, -6667},
        {100000, 40000, 25000},            // 10/4
        {1, 20000, 0},                     // 0.0001/2 = 0.00005 -> 0
        {3, 20000, 2},                     // 0.00015 -> 0.0002
        {5, 20000, 2},                     // 0.00025 -> 0.0002
        {-3, 20000, -2},
        {3, -20000, -2},
        {-3, -20000, 2},
        {10000, 0, std::nullopt},
        {0, 0, std::nullopt},
        {kMin, -10000, std::nullopt},
        {kMax, 5000, std::nullopt},        // max / 0.5
        {kMax, 10000, kMax},
        {kMin, 10000, kMin},
    }, &Currency::dividedBy);
}

TEST(CurrencyArithmetic, Negated)
{
    EXPECT_EQ(raw(125000).negated()->raw(), -125000);
    EXPECT_EQ(raw(0).negated()->raw(), 0);
    EXPECT_EQ(raw(kMax).negated()->raw(), -kMax);
    // The range has one more negative count than positive ones, so kMin has no opposite.
    EXPECT_FALSE(raw(kMin).negated().has_value());
}

TEST(CurrencyArithmetic, Ordering)
{
    EXPECT_LT(raw(-1), raw(0));
    // The difference of these two does not fit in 64 bits, so an ordering worked out by
    // subtraction would fail here.
    EXPECT_LT(raw(kMin), raw(kMax));
    EXPECT_EQ(raw(5), raw(5));
}

// --- rounding --------------------------------------------------------------

TEST(CurrencyRounding, Table)
{
    using R = Currency::Rounding;
    struct Case { std::int64_t raw; int decimals; R mode; std::int64_t result; };
    // Results are counts too, with the dropped places set to zero. The modes part at ties and by
    // sign: -1.245 becomes -1.24 with HalfUp, which goes towards the larger number, and -1.25 with
    // HalfAwayFromZero. Past the tie HalfUp goes to the nearest, so -2.5001 becomes -3. Cutting
    // kMax and kMin to whole units moves them inwards and stays in range.
    const Case cases[] = {
        {12345, 2, R::HalfEven, 12300},           // 1.2345 -> 1.23
        {12350, 2, R::HalfEven, 12400},           // 1.235 -> 1.24
        {12450, 2, R::HalfEven, 12400},           // 1.245 -> 1.24
        {12450, 2, R::HalfAwayFromZero, 12500},
        {12450, 2, R::HalfUp, 12500},
        {12450, 2, R::TowardZero, 12400},
        {-12450, 2, R::HalfEven, -12400},
        {-12450, 2, R::HalfAwayFromZero, -12500},
        {-12450, 2, R::HalfUp, -12400},
        {-12450, 2, R::TowardZero, -12400},
        {-12350, 2, R::HalfEven, -12400},
        {12351, 2, R::HalfEven, 12400},
        {12349, 2, R::HalfAwayFromZero, 12300},
        {12399, 2, R::TowardZero, 12300},
        {-12399, 2, R::TowardZero, -12300},
        {25000, 0, R::HalfEven, 20000},
        {35000, 0, R::HalfEven, 40000},
        {25000, 0, R::HalfAwayFromZero, 30000},
        {25000, 0, R::HalfUp, 30000},
        {-25000, 0, R::HalfEven, -20000},
        {-25000, 0, R::HalfAwayFromZero, -30000},
        {-25000, 0, R::HalfUp, -20000},
        {-25001, 0, R::HalfUp, -30000},
        {12345, 4, R::TowardZero, 12345},
        {12345, 3, R::HalfEven, 12340},
        {12355, 3, R::HalfEven, 12360},
        {kMax, 0, R::TowardZero, 9223372036854770000},
        {kMin, 0, R::TowardZero, -9223372036854770000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.raw << " " << c.decimals << " " << static_cast<int>(c.mode));
        EXPECT_EQ(raw(c.raw).rounded(c.decimals, c.mode).raw(), c.result);
    }
}

TEST(CurrencyRounding, BeyondRangeIsOverflowNotWrap)
{
    // kMax ends in .5807, so whole units round it up to a count beyond the range.
    try {
        (void)raw(kMax).rounded(0, Currency::Rounding::HalfAwayFromZero);
        // Reached only if nothing was thrown; it records the failure and returns from the test.
        FAIL() << "no overflow reported";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), err::Overflow);
    }
    // kMin ends in .5808 and would round outwards to -922337203685478 units, below the range.
    EXPECT_THROW((void)raw(kMin).rounded(0, Currency::Rounding::HalfEven), RuntimeError);
    // At two decimals the same amount rounds inwards, from .5808 to .58, so it has to succeed.
    EXPECT_EQ(raw(kMin).rounded(2, Currency::Rounding::HalfEven).raw(), -9223372036854775800);
}

} // namespace
} // namespace kovel

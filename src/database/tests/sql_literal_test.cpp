// Tests of the safe statement fragments: every value comes out as something
// that can only be a value, every name as a name, and whatever could break
// out of its quotes or brackets is refused.
#include "database/sql_literal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace kovel::sqltext;
using Opt = std::optional<std::string>;

struct Case {
    std::string in;
    Opt out;
};

void PrintTo(const Case& c, std::ostream* os) { *os << "\"" << c.in << "\""; }

class TextLiteralTest : public ::testing::TestWithParam<Case> {};
TEST_P(TextLiteralTest, QuotesAndDoublesQuotes) { EXPECT_EQ(textLiteral(GetParam().in), GetParam().out); }
INSTANTIATE_TEST_SUITE_P(Casos, TextLiteralTest,
                         ::testing::Values(Case{"CL", "'CL'"}, Case{"", "''"}, Case{"A'B", "'A''B'"},
                                           Case{"''", "''''''"}, Case{"CL' OR '1'='1", "'CL'' OR ''1''=''1'"},
                                           Case{"x]", "'x]'"}, Case{"año", "'año'"},
                                           Case{std::string("a\0b", 3), std::nullopt}));

class NumberLiteralTest : public ::testing::TestWithParam<Case> {};
TEST_P(NumberLiteralTest, OnlyPlainNumbers) { EXPECT_EQ(numberLiteral(GetParam().in), GetParam().out); }
INSTANTIATE_TEST_SUITE_P(Casos, NumberLiteralTest,
                         ::testing::Values(Case{"3", "3"}, Case{" -3.5 ", "-3.5"}, Case{"+2", "+2"},
                                           Case{".5", ".5"}, Case{"7.", "7."}, Case{"007", "007"},
                                           Case{"", std::nullopt}, Case{" ", std::nullopt},
                                           Case{"-", std::nullopt}, Case{".", std::nullopt},
                                           Case{"3 OR 1=1", std::nullopt}, Case{"1,5", std::nullopt},
                                           Case{"1.000,5", std::nullopt}, Case{"1e5", std::nullopt},
                                           Case{"1.2.3", std::nullopt}, Case{"3;", std::nullopt},
                                           Case{"3'", std::nullopt}, Case{"0x10", std::nullopt},
                                           Case{"- 3", std::nullopt}));

TEST(DateLiteral, OneFixedForm)
{
    EXPECT_EQ(dateLiteral(*kovel::Date::fromYmd(2009, 12, 31)), "'2009-12-31'");
    EXPECT_EQ(dateLiteral(kovel::Date::fromSerialDay(kovel::Date::fromYmd(2010, 7, 1)->serialDay(), 13 * 3600 + 5 * 60)),
              "'2010-07-01 13:05:00'");
}

class DateTextLiteralTest : public ::testing::TestWithParam<Case> {};
TEST_P(DateTextLiteralTest, OnlyValidDates) { EXPECT_EQ(dateLiteral(std::string_view(GetParam().in)), GetParam().out); }
INSTANTIATE_TEST_SUITE_P(Casos, DateTextLiteralTest,
                         ::testing::Values(Case{"2010-07-01", "'2010-07-01'"},
                                           Case{"2010-07-01 08:30:00", "'2010-07-01 08:30:00'"},
                                           Case{"2010-02-30", std::nullopt}, Case{"31/12/2009", std::nullopt},
                                           Case{"2009-12-31'; DELETE FROM T; --", std::nullopt},
                                           Case{"", std::nullopt}));

class BracketedNameTest : public ::testing::TestWithParam<Case> {};
TEST_P(BracketedNameTest, NamesThatCannotEndTheirBrackets)
{
    EXPECT_EQ(bracketedName(GetParam().in), GetParam().out);
}
INSTANTIATE_TEST_SUITE_P(Casos, BracketedNameTest,
                         ::testing::Values(Case{"CODIGO", "[CODIGO]"}, Case{"MI CAMPO", "[MI CAMPO]"},
                                           Case{"DISEÑO", "[DISEÑO]"}, Case{"", std::nullopt},
                                           Case{"A]", std::nullopt}, Case{"[A]", std::nullopt},
                                           Case{"CODIGO],[TXT_CAS", std::nullopt}, Case{"A\nB", std::nullopt},
                                           Case{std::string("A\0B", 3), std::nullopt}));

TEST(BareName, TakesOffOnePairOfBrackets)
{
    EXPECT_EQ(bareName("[CODIGO]"), "CODIGO");
    EXPECT_EQ(bareName("CODIGO"), "CODIGO");
    EXPECT_EQ(bareName("[CODIGO"), "[CODIGO");
    EXPECT_EQ(bareName("[]"), "");
}

class OperatorTest : public ::testing::TestWithParam<Case> {};
TEST_P(OperatorTest, OnlyTheFixedList) { EXPECT_EQ(comparisonOperator(GetParam().in), GetParam().out); }
INSTANTIATE_TEST_SUITE_P(Casos, OperatorTest,
                         ::testing::Values(Case{"=", "="}, Case{" >= ", ">="}, Case{"<>", "<>"}, Case{"<", "<"},
                                           Case{"<=", "<="}, Case{">", ">"}, Case{"like", "LIKE"},
                                           Case{"OR", std::nullopt}, Case{"= 1 OR", std::nullopt},
                                           Case{";", std::nullopt}, Case{"==", std::nullopt},
                                           Case{"", std::nullopt}, Case{"!=", std::nullopt}));

} // namespace

// Tests of clsValNumFijo: the control letter, the optional kind character and
// the zero-filling of short texts.
#include "validation/fixed_number_validator.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct Case {
    const char* text;
    bool autoFormat;
    const char* stored;
    bool fmt;
    bool val;
    int error;
    const char* kind;
    const char* letter;
};

// Names the case in test listings.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << "'" << c.text << "'";
}

class FixedNumberCases : public ::testing::TestWithParam<Case> {};

TEST_P(FixedNumberCases, Verdicts)
{
    const Case& c = GetParam();
    clsValNumFijo v;
    v.booAutoFormato(c.autoFormat);
    v.strValor(c.text);
    EXPECT_EQ(v.strValor(), c.stored);
    EXPECT_EQ(v.booFmtCorrecto(), c.fmt);
    EXPECT_EQ(v.booValCorrecto(), c.val);
    EXPECT_EQ(v.intError(), c.error);
    EXPECT_EQ(v.strTipo(), c.kind);
    EXPECT_EQ(v.strLetraControl(), c.letter);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, FixedNumberCases,
    ::testing::Values(Case{"3141592K", false, "3141592K", true, true, 0, "", "K"},
                      Case{"X3141592K", false, "X3141592K", true, true, 0, "X", "K"},
                      Case{"3141592L", false, "3141592L", true, false, 0, "", "K"},
                      Case{" x3141592k ", false, "X3141592K", true, true, 0, "X", "K"},
                      Case{"1234567E", false, "1234567E", true, true, 0, "", "E"},
                      Case{"0000000C", false, "0000000C", true, true, 0, "", "C"},
                      Case{"9999999S", false, "9999999S", true, true, 0, "", "S"},
                      Case{"3141592KK", false, "3141592KK", false, false, 1, "", ""},
                      Case{"314159K", false, "314159K", false, false, 2, "", ""},
                      Case{"X31A1592K", false, "X31A1592K", false, false, 5, "", ""},
                      Case{"XA141592K", false, "XA141592K", false, false, 5, "", ""},
                      Case{"123K", true, "0000123K", true, false, 0, "", "N"},
                      Case{"123N", true, "0000123N", true, true, 0, "", "N"},
                      Case{"X123N", true, "X0000123N", true, true, 0, "X", "N"},
                      Case{"123", true, "0000123", false, false, 2, "", ""},
                      Case{"", false, "", false, false, 0, "", ""}));

TEST(FixedNumber, ChangingAutoFormatDoesNotAnalyseAgain)
{
    clsValNumFijo v;
    v.strValor("123N");
    ASSERT_EQ(v.intError(), 2);
    v.booAutoFormato(true);
    EXPECT_TRUE(v.booAutoFormato());
    EXPECT_EQ(v.intError(), 2);
    EXPECT_FALSE(v.booFmtCorrecto());
    v.strValor("123N");
    EXPECT_TRUE(v.booValCorrecto());
}

TEST(FixedNumber, SameTextAgainKeepsTheVerdicts)
{
    clsValNumFijo v;
    v.strValor("3141592K");
    v.strValor(" 3141592k");
    EXPECT_TRUE(v.booValCorrecto());
    EXPECT_EQ(v.strLetraControl(), "K");
}

TEST(FixedNumber, EmptyTextClearsTheVerdicts)
{
    clsValNumFijo v;
    v.strValor("3141592K");
    v.strValor("   ");
    EXPECT_FALSE(v.booFmtCorrecto());
    EXPECT_FALSE(v.booValCorrecto());
    EXPECT_EQ(v.strLetraControl(), "");
    EXPECT_EQ(v.intError(), 0);
}

} // namespace

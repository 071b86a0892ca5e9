// Tests of clsValNumFijo: the control letter, the optional kind character and
// the zero-filling of short texts.
#include "validation/fixed_number_validator.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct CaseFixedNumberValidator {
    const char* text;
    bool autoFormat;
    // The text as kept: trimmed, in upper case and, with automatic format on, filled with zeros to
    // seven digits. The zeros go after the kind character, so "X123N" becomes "X0000123N".
    const char* stored;
    bool fmt;
    bool val;
    // Codes here concern the format only. A wrong control letter leaves 0, as "3141592L" shows, so
    // booValCorrecto has to be asked as well.
    int error;
    const char* kind;
    // The letter worked out from the digits, not the one typed: "3141592L" reports K. It is empty
    // when the format is wrong.
    const char* letter;
};

// Names the case in test listings.
void PrintTo(const CaseFixedNumberValidator& c, std::ostream* os)
{
    *os << "'" << c.text << "'";
}

class FixedNumberCases : public ::testing::TestWithParam<CaseFixedNumberValidator> {};

TEST_P(FixedNumberCases, Verdicts)
{
    const CaseFixedNumberValidator& c = GetParam();
    clsValNumFijo v;
    // Has to come before the text, since a later change of this setting does not analyse the held
    // text again.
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
    ::testing::Values(CaseFixedNumberValidator{"3141592K", false, "3141592K", true, true, 0, "", "K"},
                      CaseFixedNumberValidator{"X3141592K", false, "X3141592K", true, true, 0, "X", "K"},
                      CaseFixedNumberValidator{"3141592L", false, "3141592L", true, false, 0, "", "K"},
                      CaseFixedNumberValidator{" x3141592k ", false, "X3141592K", true, true, 0, "X", "K"},
                      CaseFixedNumberValidator{"1234567E", false, "1234567E", true, true, 0, "", "E"},
                      CaseFixedNumberValidator{"0000000C", false, "0000000C", true, true, 0, "", "C"},
                      CaseFixedNumberValidator{"9999999S", false, "9999999S", true, true, 0, "", "S"},
                      CaseFixedNumberValidator{"3141592KK", false, "3141592KK", false, false, 1, "", ""},
                      CaseFixedNumberValidator{"314159K", false, "314159K", false, false, 2, "", ""},
                      CaseFixedNumberValidator{"X31A1592K", false, "X31A1592K", false, false, 5, "", ""},
                      CaseFixedNumberValidator{"XA141592K", false, "XA141592K", false, false, 5, "", ""},
                      CaseFixedNumberValidator{"123K", true, "0000123K", true, false, 0, "", "N"},
                      CaseFixedNumberValidator{"123N", true, "0000123N", true, true, 0, "", "N"},
                      CaseFixedNumberValidator{"X123N", true, "X0000123N", true, true, 0, "X", "N"},
                      CaseFixedNumberValidator{"123", true, "0000123", false, false, 2, "", ""},
                      CaseFixedNumberValidator{"", false, "", false, false, 0, "", ""}));

TEST(FixedNumber, ChangingAutoFormatDoesNotAnalyseAgain)
{
    clsValNumFijo v;
    v.strValor("123N");
    ASSERT_EQ(v.intError(), 2);
    v.booAutoFormato(true);
    EXPECT_TRUE(v.booAutoFormato());
    EXPECT_EQ(v.intError(), 2);
    EXPECT_FALSE(v.booFmtCorrecto());
    // Assigning the text once more, now with the setting on, fills it to "0000123N", which has the
    // right length and letter.
    v.strValor("123N");
    EXPECT_TRUE(v.booValCorrecto());
}

// The second text differs only in a leading blank and in case, so it comes down to the text
// already held, and verdict and letter must survive the repeated assignment.
TEST(FixedNumber, SameTextAgainKeepsTheVerdicts)
{
    clsValNumFijo v;
    v.strValor("3141592K");
    v.strValor(" 3141592k");
    EXPECT_TRUE(v.booValCorrecto());
    EXPECT_EQ(v.strLetraControl(), "K");
}

// Blanks are trimmed to an empty text, which must wipe the results of the earlier valid number.
// The error is 0 here too, so it does not tell an empty text from a good one.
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

// Tests of clsValNumero: the components of number texts, the accepted
// separators and the thousands grouping.
#include "validation/number_validator.h"

#include "platform/testing/recording_message_boxes.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct CaseNumberValidator {
    const char* text;
    bool fmt;
    int error;
    const char* sign;        // strSigno
    bool negative;
    int leadingZeros;
    const char* whole;       // strValor_Entero
    int wholeDigits;
    bool decimal;
    const char* separator;   // strSeparador_Decimal
    const char* decimals;    // strValor_Decimal
    int decimalDigits;
    double value;
    bool zero;
};

// Names the case in test listings.
void PrintTo(const CaseNumberValidator& c, std::ostream* os)
{
    *os << "'" << c.text << "'";
}

class NumberCases : public ::testing::TestWithParam<CaseNumberValidator> {};

TEST_P(NumberCases, Components)
{
    const CaseNumberValidator& c = GetParam();
    clsValNumero v;
    v.strValor(c.text);
    EXPECT_EQ(v.booFmt_Correcto(), c.fmt);
    EXPECT_EQ(v.booVal_Correcto(), c.fmt);
    EXPECT_EQ(v.intError(), c.error);
    EXPECT_EQ(v.strSigno(), c.sign);
    EXPECT_EQ(v.booTiene_Signo(), std::string(c.sign) != "");
    EXPECT_EQ(v.booNegativo(), c.negative);
    EXPECT_EQ(v.booPositivo(), c.fmt && !c.negative);
    EXPECT_EQ(v.intNum_Ceros_Izquierda(), c.leadingZeros);
    EXPECT_EQ(v.strValor_Entero(), c.whole);
    EXPECT_EQ(v.intNum_Enteros(), c.wholeDigits);
    EXPECT_EQ(v.booEs_Decimal(), c.decimal);
    EXPECT_EQ(v.strSeparador_Decimal(), c.separator);
    EXPECT_EQ(v.strValor_Decimal(), c.decimals);
    EXPECT_EQ(v.intNum_Decimales(), c.decimalDigits);
    EXPECT_DOUBLE_EQ(v.dblValor_Numerico(), c.value);
    EXPECT_EQ(v.booEs_Cero(), c.zero);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, NumberCases,
    ::testing::Values(
        CaseNumberValidator{"-007,50", true, 0, "-", true, 2, "7", 1, true, ",", "50", 2, -7.5, false},
        CaseNumberValidator{"000", true, 0, "", false, 2, "0", 1, false, " ", "", 0, 0, true},
        CaseNumberValidator{",5", true, 0, "", false, 0, "", 0, true, ",", "5", 1, 0.5, false},
        CaseNumberValidator{"5,", true, 0, "", false, 0, "5", 1, true, ",", "", 0, 5, false},
        CaseNumberValidator{"+", true, 0, "+", false, 0, "", 0, false, " ", "", 0, 0, true},
        CaseNumberValidator{" 12", true, 0, " ", false, 0, "12", 2, false, " ", "", 0, 12, false},
        CaseNumberValidator{"15", true, 0, "", false, 0, "15", 2, false, " ", "", 0, 15, false},
        CaseNumberValidator{"-15", true, 0, "-", true, 0, "15", 2, false, " ", "", 0, -15, false},
        CaseNumberValidator{"1205.075", true, 0, "", false, 0, "1205", 4, true, ".", "075", 3, 1205.075, false},
        CaseNumberValidator{"-0.0", true, 0, "-", true, 0, "0", 1, true, ".", "0", 1, 0, true},
        // Refusals: a wrong first character, a separator that is not
        // accepted, a non-digit after the separator (thousands separators).
        CaseNumberValidator{"a12", false, 1, "", false, 0, "", 0, false, "", "", 0, 0, false},
        CaseNumberValidator{";5", false, 1, "", false, 0, "", 0, false, "", "", 0, 0, false},
        CaseNumberValidator{".25", true, 0, "", false, 0, "", 0, true, ".", "25", 2, 0.25, false},
        CaseNumberValidator{"12a", false, 2, "", false, 0, "", 0, false, "", "", 0, 0, false},
        CaseNumberValidator{"1.234,5", false, 3, "", false, 0, "", 0, false, "", "", 0, 0, false},
        CaseNumberValidator{"1;5", false, 2, "", false, 0, "", 0, false, "", "", 0, 0, false},
        CaseNumberValidator{"", false, 0, "", false, 0, "", 0, false, "", "", 0, 0, false}));

TEST(Number, NoSeparatorReadsAsABlankAndNoSignAsEmpty)
{
    clsValNumero v;
    v.strValor("42");
    EXPECT_EQ(v.strSeparador_Decimal(), " ");
    EXPECT_EQ(v.strSigno(), "");
}

TEST(Number, EmptySeparatorListAcceptsAnyNonDigit)
{
    clsValNumero v;
    v.strSeparadores_Decimales_Validos("");
    v.strValor("12a4");
    EXPECT_TRUE(v.booFmt_Correcto());
    EXPECT_EQ(v.strSeparador_Decimal(), "a");
    EXPECT_EQ(v.strValor_Decimal(), "4");
    EXPECT_DOUBLE_EQ(v.dblValor_Numerico(), 12.4);
}

// A separator of several bytes ("€") is one character: it is accepted whole,
// and a stray byte of the text never matches a piece of it.
TEST(Number, SeparatorsAreWholeCharacters)
{
    struct Row {
        const char* text;
        bool fmt;
        int error;
    };
    const Row rows[] = {{"1€5", true, 0}, {"€5", true, 0}, {"1\xAC" "5", false, 2}, {"\xAC" "5", false, 1},
                        {"1,5", false, 2}};
    for (const Row& r : rows) {
        clsValNumero v;
        v.strSeparadores_Decimales_Validos("€");
        v.strValor(r.text);
        EXPECT_EQ(v.booFmt_Correcto(), r.fmt) << r.text;
        EXPECT_EQ(v.intError(), r.error) << r.text;
    }
}

TEST(Number, ChangingTheSeparatorsAnalysesTheHeldTextAgain)
{
    clsValNumero v;
    v.strValor("1;5");
    ASSERT_EQ(v.intError(), 2);
    v.strSeparadores_Decimales_Validos(";");
    EXPECT_TRUE(v.booFmt_Correcto());
    EXPECT_EQ(v.strSeparador_Decimal(), ";");
    EXPECT_DOUBLE_EQ(v.dblValor_Numerico(), 1.5);
    EXPECT_EQ(v.strSeparadores_Decimales_Validos(), ";");
    v.strValor("1,5");
    EXPECT_EQ(v.intError(), 2);
}

TEST(Number, SameTextAgainKeepsTheResults)
{
    clsValNumero v;
    v.strValor("-3,25");
    v.strValor("-3,25");
    EXPECT_DOUBLE_EQ(v.dblValor_Numerico(), -3.25);
    EXPECT_EQ(v.strValor(), "-3,25");
}

TEST(Number, ThousandsGrouping)
{
    clsValNumero v;
    v.strValor("1234567,89");
    EXPECT_EQ(v.strEntero_con_miles(), "1.234.567");
    EXPECT_EQ(v.strEntero_con_miles(kovel::Value(",")), "1,234,567");
    EXPECT_EQ(v.strEntero_con_miles(kovel::Value("")), "1234567");
    EXPECT_EQ(v.strEntero_con_miles(kovel::Value(" x")), "1 234 567");
    v.strValor("-123456");
    EXPECT_EQ(v.strEntero_con_miles(), "123.456");
    v.strValor("123");
    EXPECT_EQ(v.strEntero_con_miles(), "123");
    v.strValor("1.2.3");
    EXPECT_EQ(v.strEntero_con_miles(), "");
}

TEST(Number, TooLongPartsAreTrappedAsError100)
{
    kovel::testing::RecordingMessageBoxes boxes;
    clsValNumero v;
    v.strValor(std::string(400, '9'));   // beyond the range of a double
    EXPECT_FALSE(v.booFmt_Correcto());
    EXPECT_EQ(v.intError(), 100);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Analizar");
    EXPECT_EQ(boxes.boxes()[0].text, "[6]:Overflow");

    boxes.clear();
    clsValNumero w;
    w.strValor("0," + std::string(32768, '0'));   // more decimals than a 16-bit count holds
    EXPECT_EQ(w.intError(), 100);
    EXPECT_EQ(boxes.boxes().size(), 1u);
}

} // namespace

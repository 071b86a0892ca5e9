// Tests of ZEG_FOR: the module's own rules (digits rounded half up with the
// sign apart, the separator chosen from the typed text, zero as an empty
// screen text, no sign in the file text), held to its table of cases, and
// their independence from the process locale and the regional settings.
#include "common/zeg_for.h"

#include "common/regional_settings.h"
#include "platform/testing/comma_locale.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/values.h"

#include <gtest/gtest.h>

namespace {

using kovel::Currency;
using kovel::testing::money;

// One row of the splitting table. An empty separador also picks the function under test, so a row
// cannot hand an empty separator to voidTrocearNumero.
struct CasoTrocear {
    std::string numero;
    std::string separador;   // "" for booTrocearNumero
    std::string signo, entero, decimal;
    // googletest finds this friend by argument-dependent lookup and uses it to show a failing row
    // as quoted fields instead of raw bytes. A field added to the struct has to be added here too,
    // or it will be missing from failure output.
    friend void PrintTo(const CasoTrocear& c, std::ostream* os) { *os << ::testing::PrintToString(c.numero) << " | " << ::testing::PrintToString(c.separador) << " | " << ::testing::PrintToString(c.signo) << " | " << ::testing::PrintToString(c.entero) << " | " << ::testing::PrintToString(c.decimal); }
};

class TrocearTest : public ::testing::TestWithParam<CasoTrocear> {};

TEST_P(TrocearTest, SplitsIntoSignIntegerAndDecimals)
{
    const auto& c = GetParam();
    // The outputs start as "x" so that a part the function leaves unwritten fails the comparison.
    // Starting from empty strings would hide that in the rows that expect "".
    std::string s = "x", e = "x", d = "x";
    if (c.separador.empty())
        ZEG_FOR::booTrocearNumero(c.numero, s, e, d);
    else
        ZEG_FOR::voidTrocearNumero(c.numero, s, e, d, c.separador);
    EXPECT_EQ(s, c.signo);
    EXPECT_EQ(e, c.entero);
    EXPECT_EQ(d, c.decimal);
}

// With a given separator the parts come back normalised: a missing sign becomes "+", an empty part
// "0", and outer zeros go, so "-1.234,50" gives "-", "1234", "5". Without one they stay raw, and
// "+007" keeps its zeros. There a single dot is the decimal mark ("1.234" gives "1" and "234"),
// while repeated dots are thousands. A comma takes precedence over a dot, and the first comma
// splits: "1,2,3" gives "1" and "23".
INSTANTIATE_TEST_SUITE_P(
    Casos, TrocearTest,
    ::testing::Values(CasoTrocear{"", ",", "+", "0", "0"}, CasoTrocear{"-1.234,50", ",", "-", "1234", "5"},
                      CasoTrocear{"1.2.3", ".", "+", "12", "3"}, CasoTrocear{"  12  ", ".", "+", "12", "0"},
                      CasoTrocear{"00,000", ",", "+", "0", "0"}, CasoTrocear{"5-", ",", "+", "5", "0"},
                      // booTrocearNumero: the separator comes from the text
                      CasoTrocear{"1.234", "", "", "1", "234"}, CasoTrocear{"1.234.567", "", "", "1234567", ""},
                      CasoTrocear{"1.234,5", "", "", "1234", "5"}, CasoTrocear{"1,234.5", "", "", "1", "2345"},
                      CasoTrocear{"-,50", "", "-", "", "50"}, CasoTrocear{"+007", "", "+", "007", ""},
                      CasoTrocear{"", "", "", "", ""}, CasoTrocear{"1,2,3", "", "", "1", "23"}));

TEST(Ceros, AreRemovedFromOneEnd)
{
    EXPECT_EQ(ZEG_FOR::strEliminarCerosIzquierda("007"), "7");
    EXPECT_EQ(ZEG_FOR::strEliminarCerosIzquierda("000"), "0");
    // Empty text stays empty, whereas "000" keeps one zero. Code that needs a digit for blank
    // input gets it from strCeroSiVacio, which also trims.
    EXPECT_EQ(ZEG_FOR::strEliminarCerosIzquierda(""), "");
    EXPECT_EQ(ZEG_FOR::strEliminarCerosDerecha("500"), "5");
    EXPECT_EQ(ZEG_FOR::strEliminarCerosDerecha("000"), "0");
    EXPECT_EQ(ZEG_FOR::strEliminarCaracteresNoNumericos("a1b2"), "12");
    EXPECT_EQ(ZEG_FOR::strEliminarCaracteresNoNumericos("abc"), "0");
    EXPECT_EQ(ZEG_FOR::strCeroSiVacio("  "), "0");
    EXPECT_EQ(ZEG_FOR::strCeroSiVacio(" 7 "), "7");
}

// digitos holds the digits after the decimal point, without the point, so "125" stands for 0.125.
// resultado is the rounded fraction, which can reach a whole unit.
struct CasoRedondeo {
    std::string digitos;
    std::int16_t decimales;
    double resultado;
    friend void PrintTo(const CasoRedondeo& c, std::ostream* os) { *os << ::testing::PrintToString(c.digitos) << " | " << ::testing::PrintToString(c.decimales) << " | " << ::testing::PrintToString(c.resultado); }
};

class RedondearDecimalesTest : public ::testing::TestWithParam<CasoRedondeo> {};

TEST_P(RedondearDecimalesTest, RoundsHalfUpOnTheDigits)
{
    const auto& c = GetParam();
    // 0.13 and its like have no exact binary form, so the comparison allows the few units in the
    // last place that EXPECT_DOUBLE_EQ tolerates.
    EXPECT_DOUBLE_EQ(ZEG_FOR::strRedondearDecimales(c.digitos, c.decimales), c.resultado);
}

// The first dropped digit decides: "125" to 2 places keeps 12, sees 5 and gives 0.13, while "1249"
// sees 4 and stays at 0.12 without the 9 carrying over. "995" carries up to 1.0, which then
// belongs to the integer part. The twenty-digit row would not fit a signed 64-bit integer, so the
// digits cannot simply be read as one. Text shorter than the places asked for is left alone: "5"
// to 2 places is 0.5.
INSTANTIATE_TEST_SUITE_P(Casos, RedondearDecimalesTest,
                         ::testing::Values(CasoRedondeo{"125", 2, 0.13}, CasoRedondeo{"135", 2, 0.14},
                                           CasoRedondeo{"1249", 2, 0.12}, CasoRedondeo{"12500000000000000001", 2, 0.13},
                                           CasoRedondeo{"995", 2, 1.0}, CasoRedondeo{"", 2, 0},
                                           CasoRedondeo{"5", 2, 0.5}, CasoRedondeo{"5", 0, 1},
                                           CasoRedondeo{"4", 0, 0}, CasoRedondeo{"25", 1, 0.3}));

TEST(RedondearDecimales, AnEmptyTextWithNoPlacesIsReportedAndGivesZero)
{
    kovel::testing::RecordingMessageBoxes boxes;
    EXPECT_EQ(ZEG_FOR::strRedondearDecimales("", 0), 0);
    // ASSERT stops the test here if nothing was reported, because the next line would otherwise
    // index an empty list.
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Funciones generales de conversión de formatos:strRedondearDecimales");
}

TEST(LngPotencia, Table)
{
    // A negative exponent gives 0, not the fraction 0.1.
    EXPECT_EQ(ZEG_FOR::lngPotencia(10, -1), 0);
    EXPECT_EQ(ZEG_FOR::lngPotencia(10, 0), 1);
    EXPECT_EQ(ZEG_FOR::lngPotencia(10, 3), 1000);
    EXPECT_EQ(ZEG_FOR::lngPotencia(2, 10), 1024);
}

TEST(LngPotencia, APowerBeyondTheRangeOfADoubleIsReportedAndGivesZero)
{
    kovel::testing::RecordingMessageBoxes boxes;
    // 10 to the 400th is past the largest double, about 1.8e308, so the result would be infinity
    // without the check. The caller sees a plain 0 and the user a box.
    EXPECT_EQ(ZEG_FOR::lngPotencia(10, 400), 0);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Funciones generales de conversión de formatos:lngPotencia");
    // Rounding to that many places cannot give an infinity either.
    boxes.clear();
    // The recorder was cleared first, so the box checked below comes from this call and not from
    // the lngPotencia call above.
    EXPECT_EQ(ZEG_FOR::strRedondearDecimales("5", 400), 0);
    // The number of boxes is left open. Only the last one has to carry the title of
    // strRedondearDecimales, so a box from a function it calls may come before it.
    ASSERT_FALSE(boxes.boxes().empty());
    EXPECT_EQ(boxes.boxes().back().title, "Funciones generales de conversión de formatos:strRedondearDecimales");
}

struct CasoCrear {
    std::string signo, entero, decimal, moneda;
    const char* resultado;
    friend void PrintTo(const CasoCrear& c, std::ostream* os) { *os << ::testing::PrintToString(c.signo) << " | " << ::testing::PrintToString(c.entero) << " | " << ::testing::PrintToString(c.decimal) << " | " << ::testing::PrintToString(c.moneda) << " | " << ::testing::PrintToString(c.resultado); }
};

class CrearCurrencyTest : public ::testing::TestWithParam<CasoCrear> {};

TEST_P(CrearCurrencyTest, BuildsTheRoundedAmount)
{
    const auto& c = GetParam();
    EXPECT_EQ(ZEG_FOR::curCrearCurrency(c.signo, c.entero, c.decimal, c.moneda), money(c.resultado));
}

INSTANTIATE_TEST_SUITE_P(Casos, CrearCurrencyTest,
                         ::testing::Values(CasoCrear{"-", "1", "995", "E", "-2"}, CasoCrear{"+", "", "5", "E", "0.5"},
                                           CasoCrear{"+", "3", "5", "X", "4"}, CasoCrear{"-", "3", "5", "X", "-4"},
                                           CasoCrear{"+", "2", "005", "E", "2.01"},
                                           CasoCrear{"-", "2", "005", "E", "-2.01"},
                                           CasoCrear{"+", "2", "0049", "E", "2"}));

TEST(CrearCurrency, AnIntegerPartBeyondTheRangeCountsAsZeroAfterTheBox)
{
    kovel::testing::RecordingMessageBoxes boxes;
    // 922337203685478 is one more than the whole part of the largest amount in the round-trip test
    // below. Only the integer part is replaced by zero; the decimals and the sign survive, hence
    // -0.5 and not 0.
    EXPECT_EQ(ZEG_FOR::curCrearCurrency("-", "922337203685478", "5", "E"), money("-0.5"));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Funciones generales de conversión de formatos:curCrearCurrency");
    EXPECT_EQ(boxes.boxes()[0].icon, kovel::MsgIcon::Information);
}

struct CasoTextoFor {
    std::string entrada;
    std::string resultado;
    friend void PrintTo(const CasoTextoFor& c, std::ostream* os) { *os << ::testing::PrintToString(c.entrada) << " | " << ::testing::PrintToString(c.resultado); }
};

class FormalizarTest : public ::testing::TestWithParam<CasoTextoFor> {};

TEST_P(FormalizarTest, GivesTheDatabaseText)
{
    EXPECT_EQ(ZEG_FOR::strFormalizarValorBaseDatos(GetParam().entrada), GetParam().resultado);
}

// Both "1.234,50" and "1,234.50" reach "1234.5", unlike booTrocearNumero, whose table splits
// "1,234.5" at the comma. A foreign character between digits acts as the decimal mark, so "7€50"
// gives "7.5", while in "12abc" no digits follow and the decimals vanish. A lone sign, a blank or
// a negative zero gives a plain "0" without a sign.
INSTANTIATE_TEST_SUITE_P(Casos, FormalizarTest,
                         ::testing::Values(CasoTextoFor{"1.234,50", "1234.5"}, CasoTextoFor{"1,234.50", "1234.5"},
                                           CasoTextoFor{"-0,00", "0"}, CasoTextoFor{"+007", "7"}, CasoTextoFor{"12abc", "12"},
                                           CasoTextoFor{"- 5", "-5"}, CasoTextoFor{"", "0"}, CasoTextoFor{" ", "0"},
                                           CasoTextoFor{"-", "0"}, CasoTextoFor{"+", "0"}, CasoTextoFor{"-3,10", "-3.1"},
                                           CasoTextoFor{"7€50", "7.5"}));

// The same amount in its three texts: bas for the database, pan for the screen, fic for the file.
// They share the rounding but differ in zeros: -0.0001 gives "0", "" and "0".
struct CasoImporte {
    const char* valor;
    std::string moneda;
    std::string bas;
    std::string pan;
    std::string fic;
    friend void PrintTo(const CasoImporte& c, std::ostream* os) { *os << ::testing::PrintToString(c.valor) << " | " << ::testing::PrintToString(c.moneda) << " | " << ::testing::PrintToString(c.bas) << " | " << ::testing::PrintToString(c.pan) << " | " << ::testing::PrintToString(c.fic); }
};

class ImporteTest : public ::testing::TestWithParam<CasoImporte> {};

// The currency code sets both rounding and layout. "E" has two places. "X" rounds to whole units
// yet still shows two, so 2.5 gives "3", "3,00" and "300". "P" rounds to whole units and shows
// none, so 1234.5 gives "1235", "1.235" and "1235". The file text is the digits without mark or
// sign, with at least one integer digit for a nonzero amount: -0.07 becomes "007".
TEST_P(ImporteTest, WritesTheThreeForms)
{
    const auto& c = GetParam();
    EXPECT_EQ(ZEG_FOR::strCurrencyVAL_BAS(money(c.valor), c.moneda), c.bas);
    EXPECT_EQ(ZEG_FOR::strCurrencyVAL_PAN(money(c.valor), c.moneda), c.pan);
    EXPECT_EQ(ZEG_FOR::strCurrencyVAL_FIC(money(c.valor), c.moneda), c.fic);
}

// Half up on the digits with the sign apart: 0.125 gives 0.13 and -0.125
// gives -0.13 (ties to even would give 0.12); the file text has no sign.
INSTANTIATE_TEST_SUITE_P(
    Casos, ImporteTest,
    ::testing::Values(CasoImporte{"1234.565", "E", "1234.57", "1.234,57", "123457"},
                      CasoImporte{"-1234.565", "E", "-1234.57", "-1.234,57", "123457"},
                      CasoImporte{"-0.0001", "E", "0", "", "0"}, CasoImporte{"0.125", "E", "0.13", "0,13", "013"},
                      CasoImporte{"-0.125", "E", "-0.13", "-0,13", "013"},
                      CasoImporte{"2.5", "X", "3", "3,00", "300"}, CasoImporte{"-2.5", "X", "-3", "-3,00", "300"},
                      CasoImporte{"1234567.8", "E", "1234567.8", "1.234.567,80", "123456780"},
                      CasoImporte{"-0.5", "E", "-0.5", "-0,50", "050"}, CasoImporte{"0", "E", "0", "", "0"},
                      CasoImporte{"0.004", "E", "0", "", "0"}, CasoImporte{"1234.5", "P", "1235", "1.235", "1235"},
                      CasoImporte{"1234.5", "E", "1234.5", "1.234,50", "123450"},
                      CasoImporte{"-0.07", "E", "-0.07", "-0,07", "007"}));

TEST(CurrencyBAS_PAN, ReadsTheDatabaseTextFirst)
{
    EXPECT_EQ(ZEG_FOR::strCurrencyBAS_PAN("1234.565", "E"), "1.234,57");
    // Empty text reads as zero, and zero is an empty text on the screen.
    EXPECT_EQ(ZEG_FOR::strCurrencyBAS_PAN("", "E"), "");
    // The reader also takes the screen layout, which the second check of the round trip below
    // relies on.
    EXPECT_EQ(ZEG_FOR::curBAS_VAL("1.234,50", "E"), money("1234.5"));
    EXPECT_EQ(ZEG_FOR::curBAS_VAL("abc", "E"), money("0"));
}

TEST(CurrencyRoundTrip, DatabaseTextReadsBackToTheSameAmount)
{
    // Each value has at most two decimals, so the rounding for "E" loses nothing and the amount
    // must come back exactly. The large negative one covers amounts near the limit, where a detour
    // through a double could lose the cents.
    for (const char* v : {"0.01", "-0.01", "1234567.89", "-922337203685477.58", "100", "0.1"}) {
        const std::string bas = ZEG_FOR::strCurrencyVAL_BAS(money(v), "E");
        EXPECT_EQ(ZEG_FOR::curBAS_VAL(bas, "E"), money(v)) << v;
        EXPECT_EQ(ZEG_FOR::curBAS_VAL(ZEG_FOR::strCurrencyVAL_PAN(money(v), "E"), "E"), money(v)) << v;
    }
}

struct CasoPantalla {
    std::string signo, entero, decimal;
    std::int16_t decimales;
    bool miles;
    std::string resultado;
    friend void PrintTo(const CasoPantalla& c, std::ostream* os) { *os << ::testing::PrintToString(c.signo) << " | " << ::testing::PrintToString(c.entero) << " | " << ::testing::PrintToString(c.decimal) << " | " << ::testing::PrintToString(c.decimales) << " | " << ::testing::PrintToString(c.miles) << " | " << ::testing::PrintToString(c.resultado); }
};

class ValorPantallaTest : public ::testing::TestWithParam<CasoPantalla> {};

TEST_P(ValorPantallaTest, BuildsTheScreenText)
{
    const auto& c = GetParam();
    EXPECT_EQ(ZEG_FOR::StrValorPantalla(c.signo, c.entero, c.decimal, c.decimales, c.miles), c.resultado);
}

// Decimals are fitted to the width, not rounded: "345" to 2 places is cut to "34", and "5" to 3
// places is filled to "500". Rounding therefore has to happen before this call. An empty integer
// part shows as "0", a sign other than "-" is not shown, and zero gives an empty text even with
// "-".
INSTANTIATE_TEST_SUITE_P(Casos, ValorPantallaTest,
                         ::testing::Values(CasoPantalla{"+", "12", "345", 2, false, "12,34"},
                                           CasoPantalla{"-", "0", "0", 2, true, ""},
                                           CasoPantalla{"+", "1234", "0", 0, true, "1.234"},
                                           CasoPantalla{"+", "0", "0", 0, true, ""},
                                           CasoPantalla{"-", "", "5", 2, true, "-0,50"},
                                           CasoPantalla{"x", "7", "", 2, true, "7,00"},
                                           CasoPantalla{"-", "1234567", "5", 3, false, "-1234567,500"}));

TEST(SeparadoresDeMiles, AreAddedAndRemoved)
{
    EXPECT_EQ(ZEG_FOR::strIncorporarSeparadoresDeMiles("1234567", "."), "1.234.567");
    EXPECT_EQ(ZEG_FOR::strIncorporarSeparadoresDeMiles("123", "."), "123");
    EXPECT_EQ(ZEG_FOR::strIncorporarSeparadoresDeMiles(" 1234 ", "."), "1.234");
    // Separators at the ends go as well as those between groups. The separator is whatever the
    // caller passes, so passing "-" strips a sign.
    EXPECT_EQ(ZEG_FOR::strEliminarSeparadoresDeMiles(".5.", "."), "5");
    EXPECT_EQ(ZEG_FOR::strEliminarSeparadoresDeMiles("1.234.567", "."), "1234567");
    EXPECT_EQ(ZEG_FOR::strEliminarSeparadoresDeMiles("-1", "-"), "1");
}

TEST(LongTexts, AreWrittenAndReadInTheRegionalFormat)
{
    EXPECT_EQ(ZEG_FOR::strLongVAL_BAS(-123), "-123");
    EXPECT_EQ(ZEG_FOR::strLongVAL_BAS(0), "0");
    // Text that is not one whole number counts as 0. Unlike strFormalizarValorBaseDatos, which
    // reads "12abc" as 12, this reader rejects "1a" altogether.
    for (const char* vacio : {"", "   ", "abc", "1a", "--1", ",", "1,2,3"})
        EXPECT_EQ(ZEG_FOR::lngBAS_VAL(vacio), 0) << vacio;
    // Spanish settings: "," decimals, "." thousands; halves to the even one.
    EXPECT_EQ(ZEG_FOR::lngBAS_VAL(" 1.234 "), 1234);
    // Ties go to the even neighbour, so 2,5 gives 2 and 3,5 gives 4, unlike the half-up rule for
    // amounts. 2,51 is past the tie and gives 3.
    EXPECT_EQ(ZEG_FOR::lngBAS_VAL("2,5"), 2);
    EXPECT_EQ(ZEG_FOR::lngBAS_VAL("3,5"), 4);
    EXPECT_EQ(ZEG_FOR::lngBAS_VAL("-2,5"), -2);
    EXPECT_EQ(ZEG_FOR::lngBAS_VAL("2,51"), 3);
    EXPECT_EQ(ZEG_FOR::lngBAS_VAL("- 7"), -7);
    // The lowest 32-bit value is still accepted, although its magnitude, 2147483648, does not fit
    // in a positive 32-bit integer.
    EXPECT_EQ(ZEG_FOR::lngBAS_VAL("-2147483648"), INT32_MIN);
}

TEST(LongTexts, AnOutOfRangeNumberIsReportedAndGivesZero)
{
    kovel::testing::RecordingMessageBoxes boxes;
    EXPECT_EQ(ZEG_FOR::lngBAS_VAL("99999999999"), 0);
    // The range applies to the rounded number: 2147483647,5 is a tie, goes to the even 2147483648
    // and so falls one above the maximum.
    EXPECT_EQ(ZEG_FOR::lngBAS_VAL("2147483647,5"), 0);
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[0].title, "Funciones generales de conversión de formatos:lngBAS_VAL");
}

// Restores the Spanish settings whatever the test does.
class ConOtrosAjustesRegionales : public ::testing::Test {
protected:
    // The settings outlive a test, and TearDown runs even after a failed assertion. Without it,
    // later tests that read "2,5" as Spanish text would depend on the order of execution.
    void TearDown() override { kovel::setRegionalSettings(kovel::RegionalSettings{}); }
};

TEST_F(ConOtrosAjustesRegionales, TheDatabaseAndScreenTextsDoNotFollowTheRegionalSettings)
{
    // The decimal mark comes first and the thousands separator second, the reverse of the Spanish
    // pair.
    kovel::setRegionalSettings({".", ","});
    EXPECT_EQ(ZEG_FOR::strCurrencyVAL_BAS(money("1234.565"), "E"), "1234.57");
    EXPECT_EQ(ZEG_FOR::strCurrencyVAL_PAN(money("1234.565"), "E"), "1.234,57");
    EXPECT_EQ(ZEG_FOR::strCurrencyVAL_FIC(money("-0.07"), "E"), "007");
    // The long reader does follow them: here "." is the decimal point.
    EXPECT_EQ(ZEG_FOR::lngBAS_VAL("2.5"), 2);
    EXPECT_EQ(ZEG_FOR::lngBAS_VAL("1,234"), 1234);
}

TEST(ProcessLocale, ACommaLocaleChangesNoZegForResult)
{
    kovel::testing::CommaLocale locale;
    // The comma locale may not be active on a given machine, and the checks below then run under
    // the usual one. The property records in the test report which case a pass stands for.
    RecordProperty("comma_locale", locale.active() ? "yes" : "no");
    EXPECT_EQ(ZEG_FOR::curBAS_VAL("1234.565", "E"), money("1234.57"));
    EXPECT_EQ(ZEG_FOR::strCurrencyVAL_BAS(money("0.125"), "E"), "0.13");
    EXPECT_EQ(ZEG_FOR::strCurrencyVAL_PAN(money("-1234567.8"), "E"), "-1.234.567,80");
    EXPECT_EQ(ZEG_FOR::lngBAS_VAL("1.234"), 1234);
    EXPECT_DOUBLE_EQ(ZEG_FOR::strRedondearDecimales("125", 2), 0.13);
}

} // namespace

// Tests of FCC, the value-form conversions: the table of cases of each
// conversion, rounding half away from zero, the long readers' halves to
// even, signs kept, round trips that give back the value, and results that
// do not depend on the process locale or the regional settings.
#include "common/fcc.h"

#include "common/regional_settings.h"
#include "platform/testing/comma_locale.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/values.h"

#include <gtest/gtest.h>

namespace {

using kovel::Currency;
using kovel::testing::money;

// ---------------------------------------------------------------------------
// Number parts

TEST(Separadores, AreFixed)
{
    EXPECT_EQ(FCC::strSeparadorDecimal(), ",");
    EXPECT_EQ(FCC::strSeparadorMiles(), ".");
}

struct CasoPartes {
    std::string numero;
    // Largest number of decimal digits kept; 0 means no limit, as the two rows with 12,34567 show.
    std::int16_t maximo;
    std::string signo, entero, decimal;
    // GoogleTest finds this friend through the type of its argument and uses it to name the row in
    // failure messages; without it the struct would be printed as raw bytes. Every field is
    // written, so a new field should be added here too.
    friend void PrintTo(const CasoPartes& c, std::ostream* os) { *os << ::testing::PrintToString(c.numero) << " | " << ::testing::PrintToString(c.maximo) << " | " << ::testing::PrintToString(c.signo) << " | " << ::testing::PrintToString(c.entero) << " | " << ::testing::PrintToString(c.decimal); }
};

class SepararTest : public ::testing::TestWithParam<CasoPartes> {};

TEST_P(SepararTest, SplitsAtTheFirstSeparator)
{
    const auto& c = GetParam();
    // The outputs start with a value no row expects, so a part that the function leaves unwritten,
    // such as an empty sign, fails the check.
    std::string s = "x", e = "x", d = "x";
    FCC::SepararNumeroEnPartes(c.numero, ",", s, e, d, c.maximo);
    EXPECT_EQ(s, c.signo);
    EXPECT_EQ(e, c.entero);
    EXPECT_EQ(d, c.decimal);
}

// Points in the integer part are dropped. Commas after the first are dropped too, but their digits
// stay, so 1,2,3 gives 1 and 23. Missing parts become 0, and a minus counts just in front of the
// digits: 5- has no sign. The limit cuts without rounding, so 12,34567 with 4 gives 3456.
INSTANTIATE_TEST_SUITE_P(Casos, SepararTest,
                         ::testing::Values(CasoPartes{"-1.234,56", 4, "-", "1234", "56"},
                                           CasoPartes{"1,2,3", 4, "", "1", "23"}, CasoPartes{"", 4, "", "0", "0"},
                                           CasoPartes{"+5", 4, "", "5", "0"}, CasoPartes{"12,34567", 4, "", "12", "3456"},
                                           CasoPartes{"12,34567", 0, "", "12", "34567"},
                                           CasoPartes{"5-", 4, "", "5", "0"}, CasoPartes{" - 7 ", 4, "-", "7", "0"}));

TEST(FormarCurrency, BuildsFromTheDigits)
{
    EXPECT_EQ(FCC::curFormarCurrency("-", "1234", "56"), money("-1234.56"));
    // The decimal digits count by position, so the leading zero matters: 05 is five hundredths,
    // while the 5 of the last case is five tenths.
    EXPECT_EQ(FCC::curFormarCurrency("", "0", "05"), money("0.05"));
    // Empty parts count as zero and raise no error.
    EXPECT_EQ(FCC::curFormarCurrency("", "", ""), money("0"));
    EXPECT_EQ(FCC::curFormarCurrency(" - ", " 3 ", " 5 "), money("-3.5"));
}

TEST(FormarCurrency, TooLargeAnIntegerPartShowsTheBoxAndKeepsTheDecimals)
{
    kovel::testing::RecordingMessageBoxes boxes;
    EXPECT_EQ(FCC::curFormarCurrency("", "1000000000000000", "0"), money("0"));
    // Only the integer part that does not fit is replaced by zero; the sign and the decimals
    // remain, which leaves -0.25.
    EXPECT_EQ(FCC::curFormarCurrency("-", "1000000000000000", "25"), money("-0.25"));
    // Each part fits alone, not together: the result is 0.
    EXPECT_EQ(FCC::curFormarCurrency("", "922337203685477", "9"), money("0"));
    // One box for each of the three calls. The count is asserted first because a loop over an
    // empty list would pass without checking anything.
    ASSERT_EQ(boxes.boxes().size(), 3u);
    for (const auto& b : boxes.boxes()) {
        EXPECT_EQ(b.text, "Importe demasiado grande");
        EXPECT_EQ(b.title, "");
        EXPECT_EQ(b.icon, kovel::MsgIcon::Information);
    }
}

// The amounts are held as texts and turned into Currency in the test body, so no binary
// floating-point value stands between the table and the function.
struct CasoRedondear {
    const char* valor;
    std::int16_t decimales;
    const char* resultado;
    friend void PrintTo(const CasoRedondear& c, std::ostream* os) { *os << ::testing::PrintToString(c.valor) << " | " << ::testing::PrintToString(c.decimales) << " | " << ::testing::PrintToString(c.resultado); }
};

class RedondearTest : public ::testing::TestWithParam<CasoRedondear> {};

TEST_P(RedondearTest, RoundsHalfAwayFromZero)
{
    const auto& c = GetParam();
    EXPECT_EQ(FCC::curRedondear(money(c.valor), c.decimales), money(c.resultado));
}

// Rounding is done in one step: 1.2345 to two decimals is 1.23, whereas going through 1.235 would
// give 1.24. More than four decimals leaves the amount as it is, and a negative count works like
// 0. A small negative amount that rounds away becomes plain zero.
INSTANTIATE_TEST_SUITE_P(
    Casos, RedondearTest,
    ::testing::Values(CasoRedondear{"1.2345", 2, "1.23"}, CasoRedondear{"1.235", 2, "1.24"},
                      CasoRedondear{"-1.235", 2, "-1.24"}, CasoRedondear{"0.995", 2, "1"},
                      CasoRedondear{"1.245", 2, "1.25"},   // ties to even would give 1.24
                      CasoRedondear{"2.5", 0, "3"}, CasoRedondear{"-2.5", 0, "-3"}, CasoRedondear{"0.5", 0, "1"},
                      CasoRedondear{"1.2345", 4, "1.2345"}, CasoRedondear{"1.2345", 9, "1.2345"},
                      CasoRedondear{"1.5", -1, "2"}, CasoRedondear{"0", 2, "0"}, CasoRedondear{"-0.004", 2, "0"},
                      CasoRedondear{"0.0005", 3, "0.001"}, CasoRedondear{"1.0005", 3, "1.001"}));

TEST(Redondear, PastTheLargestAmountShowsTheBoxAndGivesZero)
{
    kovel::testing::RecordingMessageBoxes boxes;
    // The largest amount ends in .5807, so two decimals round it down and it still fits. With no
    // decimals it would round up to 922337203685478, which is past the limit.
    EXPECT_EQ(FCC::curRedondear(Currency::max(), 2), money("922337203685477.58"));
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(FCC::curRedondear(Currency::max(), 0), money("0"));
    // The lowest amount gives zero even at two decimals, where the largest one still rounds, so
    // the two ends of the range do not behave alike.
    EXPECT_EQ(FCC::curRedondear(Currency::min(), 2), money("0"));
    // The number of boxes is left open; the check just makes sure that there is a last one to look
    // at.
    ASSERT_FALSE(boxes.boxes().empty());
    EXPECT_EQ(boxes.boxes().back().title, "Redondear");
}

// Shared by the thousands, date and time tables, all of which turn one text into another.
struct CasoTexto {
    std::string entrada;
    std::string resultado;
    friend void PrintTo(const CasoTexto& c, std::ostream* os) { *os << ::testing::PrintToString(c.entrada) << " | " << ::testing::PrintToString(c.resultado); }
};

class SeparadoresMilesTest : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(SeparadoresMilesTest, GroupsInThrees)
{
    EXPECT_EQ(FCC::strPonerSeparadoresMiles(GetParam().entrada), GetParam().resultado);
}

// Groups are counted from the right and a minus is set aside first, so neither 123456 nor -1234
// gets a point before its first digit. A plus is dropped, and a lone minus gives an empty text.
INSTANTIATE_TEST_SUITE_P(Casos, SeparadoresMilesTest,
                         ::testing::Values(CasoTexto{"1234567", "1.234.567"}, CasoTexto{"123", "123"},
                                           CasoTexto{"+1234", "1.234"}, CasoTexto{"-1234", "-1.234"},
                                           CasoTexto{"", ""}, CasoTexto{"-", ""}, CasoTexto{"123456", "123.456"}));

TEST(SoloDigitos, OnlyTheTenDigits)
{
    // An empty text passes, so a caller that needs at least one digit has to check for that
    // itself.
    EXPECT_TRUE(FCC::booSoloDigitos(""));
    EXPECT_TRUE(FCC::booSoloDigitos("0123"));
    // The last text is a digit of another script: only the characters 0 to 9 count.
    for (const char* no : {"12a", "1.5", " 1", "-1", "١"})
        EXPECT_FALSE(FCC::booSoloDigitos(no)) << no;
}

// ---------------------------------------------------------------------------
// Amounts between memory, screen, database and file

struct CasoMemPan {
    const char* valor;
    bool miles;
    std::int16_t decimales;
    // Says whether an amount of exactly zero is written out or left as an empty text.
    bool mostrarCero;
    std::string resultado;
    friend void PrintTo(const CasoMemPan& c, std::ostream* os) { *os << ::testing::PrintToString(c.valor) << " | " << ::testing::PrintToString(c.miles) << " | " << ::testing::PrintToString(c.decimales) << " | " << ::testing::PrintToString(c.mostrarCero) << " | " << ::testing::PrintToString(c.resultado); }
};

class MemPanTest : public ::testing::TestWithParam<CasoMemPan> {};

TEST_P(MemPanTest, WritesTheScreenText)
{
    const auto& c = GetParam();
    EXPECT_EQ(FCC::strMEM_PAN(money(c.valor), c.miles, c.decimales, c.mostrarCero), c.resultado);
}

// The zero test looks at the amount before rounding: -0.004 is not zero, so it is shown as 0,00
// even with the flag off. The minus follows the rounded amount and disappears. Decimals beyond
// four are not padded (6 asked, 1234,5678 given), and with no decimals there is no comma either.
INSTANTIATE_TEST_SUITE_P(
    Casos, MemPanTest,
    ::testing::Values(CasoMemPan{"1234.5", true, 2, false, "1.234,50"}, CasoMemPan{"-0.5", true, 2, false, "-0,50"},
                      CasoMemPan{"0", true, 2, false, ""}, CasoMemPan{"0", true, 2, true, "0,00"},
                      CasoMemPan{"-0.004", true, 2, false, "0,00"},
                      CasoMemPan{"1234567.891", true, 0, false, "1.234.568"},
                      CasoMemPan{"1234.5678", false, 6, false, "1234,5678"},
                      CasoMemPan{"-1234567.005", true, 2, false, "-1.234.567,01"},
                      CasoMemPan{"-1234", true, 0, false, "-1.234"}));

struct CasoPanMemFcc {
    std::string texto;
    std::int32_t decimales;
    const char* resultado;
    friend void PrintTo(const CasoPanMemFcc& c, std::ostream* os) { *os << ::testing::PrintToString(c.texto) << " | " << ::testing::PrintToString(c.decimales) << " | " << ::testing::PrintToString(c.resultado); }
};

// The fixture adds nothing of its own; it ties the row type to the tests so that the table can be
// instantiated for them.
class PanMemTest : public ::testing::TestWithParam<CasoPanMemFcc> {};

TEST_P(PanMemTest, ReadsTheScreenText)
{
    const auto& c = GetParam();
    EXPECT_EQ(FCC::curPAN_MEM(c.texto, c.decimales), money(c.resultado));
}

INSTANTIATE_TEST_SUITE_P(Casos, PanMemTest,
                         ::testing::Values(CasoPanMemFcc{"1.234,567", 2, "1234.57"}, CasoPanMemFcc{"-0,005", 2, "-0.01"},
                                           CasoPanMemFcc{"12.5", 2, "125"}, CasoPanMemFcc{"abc", 2, "0"},
                                           CasoPanMemFcc{"5-", 2, "5"}, CasoPanMemFcc{"", 2, "0"},
                                           CasoPanMemFcc{"  -1.234,5  ", 0, "-1235"},
                                           CasoPanMemFcc{"0,12345", 4, "0.1234"}));

// A point-decimal text through the screen reading: every point becomes the
// decimal comma, so only the first point separates and later ones are
// skipped like any other character.
TEST(TextoConComa, ReadsAPointAsTheDecimalSeparatorToTwoDecimals)
{
    // In 1.234.5 the first point separates and the second is skipped, which makes 1.2345 and, to
    // two decimals, 1.23. strCambiarSeparadorDecimal differs here: it leaves a text with several
    // points as it is.
    const std::pair<const char*, const char*> casos[] = {
        {"12.345", "12.35"}, {"1.25", "1.25"}, {"", "0"}, {"3", "3"}, {"-0.005", "-0.01"}, {"1.234.5", "1.23"}};
    for (const auto& [texto, resultado] : casos)
        EXPECT_EQ(FCC::curTextoConComa(texto), money(resultado)) << texto;
}

struct CasoBasMem {
    std::string texto;
    std::int32_t decimales;
    const char* resultado;
    friend void PrintTo(const CasoBasMem& c, std::ostream* os) { *os << ::testing::PrintToString(c.texto) << " | " << ::testing::PrintToString(c.decimales) << " | " << ::testing::PrintToString(c.resultado); }
};

class BasMemTest : public ::testing::TestWithParam<CasoBasMem> {};

TEST_P(BasMemTest, ReadsTheDatabaseText)
{
    const auto& c = GetParam();
    EXPECT_EQ(FCC::curBAS_MEM(c.texto, c.decimales), money(c.resultado));
}

// The database text has a point for its decimals. When there are several, the last one separates
// and the earlier ones are dropped: 1.234.56 is 1234.56. Halves go away from zero, so -0.5 without
// decimals is -1, and an empty text reads as zero.
INSTANTIATE_TEST_SUITE_P(Casos, BasMemTest,
                         ::testing::Values(CasoBasMem{"1234.565", 2, "1234.57"}, CasoBasMem{"1.234.56", 2, "1234.56"},
                                           CasoBasMem{"", 2, "0"}, CasoBasMem{"-1234.565", 2, "-1234.57"},
                                           CasoBasMem{"-0.5", 0, "-1"}, CasoBasMem{"12", 2, "12"}));

struct CasoMemBas {
    const char* valor;
    std::int32_t decimales;
    std::string resultado;
    friend void PrintTo(const CasoMemBas& c, std::ostream* os) { *os << ::testing::PrintToString(c.valor) << " | " << ::testing::PrintToString(c.decimales) << " | " << ::testing::PrintToString(c.resultado); }
};

class MemBasTest : public ::testing::TestWithParam<CasoMemBas> {};

// Both writers are held to the same row, so a change to one form alone fails here. The texts have
// a decimal point and no thousands separators, and zero is written as an empty text, which
// curBAS_MEM reads back as zero.
TEST_P(MemBasTest, WritesTheDatabaseAndFileTexts)
{
    const auto& c = GetParam();
    EXPECT_EQ(FCC::strMEM_BAS(money(c.valor), c.decimales), c.resultado);
    EXPECT_EQ(FCC::strMEM_FIC(money(c.valor), c.decimales), c.resultado);
}

// The file text keeps the "-" (ZEG_FOR's file text does not).
INSTANTIATE_TEST_SUITE_P(Casos, MemBasTest,
                         ::testing::Values(CasoMemBas{"1234.5", 2, "1234.50"}, CasoMemBas{"0.125", 2, "0.13"},
                                           CasoMemBas{"-3", 0, "-3"}, CasoMemBas{"0", 2, ""},
                                           CasoMemBas{"-1234567.5", 2, "-1234567.50"},
                                           CasoMemBas{"-0.125", 2, "-0.13"}));

TEST(QuitarPuntoDecimal, RemovesTheFirstPoint)
{
    EXPECT_EQ(FCC::strQuitarPuntoDecimal("1234.50"), "123450");
    EXPECT_EQ(FCC::strQuitarPuntoDecimal("1.2.3"), "12.3");
    // A text without a point gives an empty result and not the text itself. An amount written with
    // no decimals, such as -3, would therefore be lost; callers need a text that has a point.
    EXPECT_EQ(FCC::strQuitarPuntoDecimal("1234"), "");
    // The file text is -0.07 and only the point is taken out, so the minus stays in front and the
    // leading zero is kept.
    EXPECT_EQ(FCC::strQuitarPuntoDecimal(FCC::strMEM_FIC(money("-0.07"), 2)), "-007");
}

TEST(AmountRoundTrip, EveryFormReadsBackToTheSameValue)
{
    // The values have two decimals at most because the forms are written with two; a finer amount
    // would come back rounded. The long negative one lies close to the lower end of the range and
    // checks that neither direction overflows.
    for (const char* v : {"0.01", "-0.01", "1234567.89", "-922337203685477.58", "100", "0.1", "-5"}) {
        const Currency valor = money(v);
        EXPECT_EQ(FCC::curBAS_MEM(FCC::strMEM_BAS(valor, 2), 2), valor) << v;
        // With and without thousands separators the result must be the same, since the reader
        // skips the points.
        EXPECT_EQ(FCC::curPAN_MEM(FCC::strMEM_PAN(valor, true, 2, false), 2), valor) << v;
        EXPECT_EQ(FCC::curPAN_MEM(FCC::strMEM_PAN(valor, false, 2, false), 2), valor) << v;
    }
}

// ---------------------------------------------------------------------------
// Longs

struct CasoLngPan {
    std::int32_t valor;
    std::int32_t longitud;
    bool mostrarCero;
    bool miles;
    bool rellenar;
    std::string resultado;
    friend void PrintTo(const CasoLngPan& c, std::ostream* os) { *os << ::testing::PrintToString(c.valor) << " | " << ::testing::PrintToString(c.longitud) << " | " << ::testing::PrintToString(c.mostrarCero) << " | " << ::testing::PrintToString(c.miles) << " | " << ::testing::PrintToString(c.rellenar) << " | " << ::testing::PrintToString(c.resultado); }
};

class LngMemPanTest : public ::testing::TestWithParam<CasoLngPan> {};

TEST_P(LngMemPanTest, WritesTheScreenText)
{
    const auto& c = GetParam();
    // The flags for the side of the zeros are left to their defaults, which fill on the left: 7 in
    // three places is 007.
    EXPECT_EQ(FCC::strLngMEM_PAN(c.valor, c.longitud, c.mostrarCero, c.miles, c.rellenar), c.resultado);
}

// A zero that is not to be shown stays empty even in a filled field; when it is shown, it is
// filled to 00000. Filling drops the sign and keeps the first digits of a number that is too long
// (12345 in three places is 123). A negative length turns filling off, so -7 keeps its sign.
INSTANTIATE_TEST_SUITE_P(Casos, LngMemPanTest,
                         ::testing::Values(CasoLngPan{-1234, 0, false, true, false, "-1.234"},
                                           CasoLngPan{7, 3, false, false, true, "007"},
                                           CasoLngPan{-7, 3, false, false, true, "007"},
                                           CasoLngPan{12345, 3, false, false, true, "123"},
                                           CasoLngPan{0, 3, false, false, true, ""},
                                           CasoLngPan{0, 5, true, false, true, "00000"},
                                           CasoLngPan{-7, -3, false, false, true, "-7"},
                                           CasoLngPan{1234567, 0, false, false, false, "1234567"}));

struct CasoLngLeer {
    std::string texto;
    std::int32_t resultado;
    friend void PrintTo(const CasoLngLeer& c, std::ostream* os) { *os << ::testing::PrintToString(c.texto) << " | " << ::testing::PrintToString(c.resultado); }
};

class LngPanMemTest : public ::testing::TestWithParam<CasoLngLeer> {};

// Two readers share this table and must agree on every row.
TEST_P(LngPanMemTest, ReadsTheLeadingNumberHalvesToEven)
{
    EXPECT_EQ(FCC::lngPAN_MEM(GetParam().texto), GetParam().resultado);
    EXPECT_EQ(FCC::lngLeerPAN(GetParam().texto), GetParam().resultado);
}

// The point is decimal here, unlike in the amount reader, so 1.234 is 1, and reading stops at a
// comma. Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14, while 12.51 is past the
// half and gives 13. Blanks between digits are skipped. An exponent counts when it has digits, so
// 1e3 is 1000 and 7e is just 7.
INSTANTIATE_TEST_SUITE_P(Casos, LngPanMemTest,
                         ::testing::Values(CasoLngLeer{"1.234", 1}, CasoLngLeer{"12,7", 12}, CasoLngLeer{"12.5", 12},
                                           CasoLngLeer{"13.5", 14}, CasoLngLeer{"-2.5", -2}, CasoLngLeer{"-3.5", -4},
                                           CasoLngLeer{"1 2", 12}, CasoLngLeer{"12abc", 12}, CasoLngLeer{"1e3", 1000},
                                           CasoLngLeer{"", 0}, CasoLngLeer{"abc", 0}, CasoLngLeer{"12.51", 13},
                                           // decimal only: no hexadecimal, no "D" exponent
                                           CasoLngLeer{"&H10", 0}, CasoLngLeer{"1D3", 1}, CasoLngLeer{"1e+2", 100},
                                           CasoLngLeer{"-1.5e1", -15}, CasoLngLeer{"7e", 7},
                                           CasoLngLeer{" 2 . 5 ", 2}, CasoLngLeer{"\t-3\n", -3}));

TEST(LngPanMem, ElevenNinesShowTheOverflowBoxAndGiveZero)
{
    kovel::testing::RecordingMessageBoxes boxes;
    // The number is far beyond 2147483647, the largest 32-bit value; the result is zero and not
    // the nearest limit.
    EXPECT_EQ(FCC::lngPAN_MEM("99999999999"), 0);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "PAN->MEM (long)");
    // Length 0 means that the text is not cut, so the whole number reaches the range check. The
    // box title tells which of the two readers failed.
    EXPECT_EQ(FCC::lngBAS_MEM("99999999999", 0), 0);
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[1].title, "(long) BAS -> MEM");
}

TEST(LngBasMem, IsCutToTheLengthFirst)
{
    // The cut is made on the text before it is read, so three places of 12345 are 123 and the
    // remaining digits take no part in any rounding.
    EXPECT_EQ(FCC::lngBAS_MEM("12345", 3), 123);
    EXPECT_EQ(FCC::lngBAS_MEM("", 3), 0);
    EXPECT_EQ(FCC::lngBAS_MEM(" -42 ", 0), -42);
}

// ---------------------------------------------------------------------------
// Booleans and strings

TEST(Booleanos, SOrN)
{
    EXPECT_TRUE(FCC::booBAS_MEM("s"));
    EXPECT_TRUE(FCC::booBAS_MEM(" S "));
    // Anything other than a single S is false and no error is raised, so an unknown text cannot be
    // told from N.
    for (const char* no : {"SI", "N", "", "x"})
        EXPECT_FALSE(FCC::booBAS_MEM(no)) << no;
    EXPECT_EQ(FCC::strBooMEM_PAN(true), "S");
    EXPECT_EQ(FCC::strBooMEM_PAN(false), "N");
}

struct CasoTxt {
    std::string texto;
    std::int32_t longitud;
    std::string formato;
    // The flag for zeros on the right comes before the one for the left, as in strLngMEM_PAN.
    bool rellenar, derecha, izquierda;
    std::string resultado;
    friend void PrintTo(const CasoTxt& c, std::ostream* os) { *os << ::testing::PrintToString(c.texto) << " | " << ::testing::PrintToString(c.longitud) << " | " << ::testing::PrintToString(c.formato) << " | " << ::testing::PrintToString(c.rellenar) << " | " << ::testing::PrintToString(c.derecha) << " | " << ::testing::PrintToString(c.izquierda) << " | " << ::testing::PrintToString(c.resultado); }
};

class TxtMemPanTest : public ::testing::TestWithParam<CasoTxt> {};

TEST_P(TxtMemPanTest, WritesTheScreenText)
{
    const auto& c = GetParam();
    EXPECT_EQ(FCC::strTxtMEM_PAN(c.texto, c.longitud, c.formato, c.rellenar, c.derecha, c.izquierda), c.resultado);
}

// Each side asked for gets the full number of missing zeros: 123 in five places with both sides is
// 0012300, longer than the field, whereas strLngMEM_PAN lets the left side win. Texts that are not
// all digits are not filled. Blanks left at the end by the cut are trimmed, so ab cdef in three
// places is ab. The length counts characters and not bytes: in UTF-8, three bytes would end after
// the ñ.
INSTANTIATE_TEST_SUITE_P(Casos, TxtMemPanTest,
                         ::testing::Values(CasoTxt{"123", 5, "", true, false, true, "00123"},
                                           CasoTxt{"123", 5, "", true, true, false, "12300"},
                                           CasoTxt{"123", 5, "", true, true, true, "0012300"},
                                           CasoTxt{"12a", 5, "", true, true, true, "12a"},
                                           CasoTxt{"123456", 3, "", false, false, false, "123"},
                                           CasoTxt{" 15/6/2009 ", 0, "FECHA", false, false, false, "15/6/2009"},
                                           CasoTxt{"15/6/2009", 10, " fecha ", false, false, false, "15-06-2009"},
                                           CasoTxt{"9:5:7", 8, "HORA", false, false, false, "09:05:07"},
                                           CasoTxt{"ab cdef", 3, "", false, false, false, "ab"},
                                           CasoTxt{"añoñu", 3, "", false, false, false, "año"}));

TEST(VarMemBas, ConvertsByType)
{
    // A zero long is written as an empty text, in the same way as a zero amount.
    EXPECT_EQ(FCC::strVarMEM_BAS(kovel::Value(0), 0), "");
    EXPECT_EQ(FCC::strVarMEM_BAS(kovel::Value(-15), 0), "-15");
    EXPECT_EQ(FCC::strVarMEM_BAS(kovel::Value(true), 0), "S");
    // Trimming comes before the cut; the other way round, the first two characters would be blanks
    // and nothing would be left.
    EXPECT_EQ(FCC::strVarMEM_BAS(kovel::Value("  abc  "), 2), "ab");
    // For an amount the second argument is the number of decimals, while for a text it is the
    // length.
    EXPECT_EQ(FCC::strVarMEM_BAS(kovel::Value(money("-1.005")), 2), "-1.01");
}

// An empty value and a double have no database form. The result is an empty text, the same as for
// zero, so the message box is what tells the two apart.
TEST(VarMemBas, AValueOfAnotherTypeShowsItsTypeCode)
{
    kovel::testing::RecordingMessageBoxes boxes;
    EXPECT_EQ(FCC::strVarMEM_BAS(kovel::Value(), 0), "");
    EXPECT_EQ(FCC::strVarMEM_BAS(kovel::Value(1.5), 0), "");
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[0].text, "Variable de tipo no tratable '0'");
    EXPECT_EQ(boxes.boxes()[0].title, "");
    EXPECT_EQ(boxes.boxes()[1].text, "Variable de tipo no tratable '5'");
}

TEST(StrBasMem, TrimsCutsAndNormalisesDates)
{
    EXPECT_EQ(FCC::strBAS_MEM("  abcdef ", 3, "TXT"), "abc");
    // The cut leaves a blank at the end, which is trimmed as well.
    EXPECT_EQ(FCC::strBAS_MEM("ab cd", 3, "TXT"), "ab");
    EXPECT_EQ(FCC::strBAS_MEM(" abc ", 0, "TXT"), "abc");
    // The type FEC is accepted with blanks and in lower case, and it turns the year-first date of
    // the database into the day-first form. Length 0 leaves the result uncut.
    EXPECT_EQ(FCC::strBAS_MEM("2009-06-15", 0, " fec "), "15-06-2009");
}

// ---------------------------------------------------------------------------
// Dates and times

class FechaTest : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(FechaTest, NormalisesToDayMonthYear)
{
    EXPECT_EQ(FCC::strFormatearFecha(GetParam().entrada), GetParam().resultado);
}

// Two-digit years up to 50 belong to 2000 and later ones to 1900; 0050 is treated as 50. A missing
// year becomes 2000. Six or eight digits without separators are split by position. Days that the
// month does not have give an empty text, with leap years respected, and so does a year-first
// date, which needs strNormalizarFecha10.
INSTANTIATE_TEST_SUITE_P(Casos, FechaTest,
                         ::testing::Values(CasoTexto{"15/6/2009", "15-06-2009"}, CasoTexto{"15.06.09", "15-06-2009"},
                                           CasoTexto{"150609", "15-06-2009"}, CasoTexto{"15062009", "15-06-2009"},
                                           CasoTexto{"1/1/50", "01-01-2050"}, CasoTexto{"1/1/51", "01-01-1951"},
                                           CasoTexto{"15/06", "15-06-2000"}, CasoTexto{"29/02/2008", "29-02-2008"},
                                           CasoTexto{"1/1/0050", "01-01-2050"}, CasoTexto{"32/01/2009", ""},
                                           CasoTexto{"31/04/2009", ""}, CasoTexto{"29/02/2009", ""},
                                           CasoTexto{"2009-06-15", ""}, CasoTexto{"abc", ""}, CasoTexto{"", ""},
                                           CasoTexto{"31-12-9999", "31-12-9999"}));

TEST(Fechas, DatabaseAndBoxTableForms)
{
    EXPECT_EQ(FCC::strFechaConGuiones("15/06/2009"), "2009-06-15");
    EXPECT_EQ(FCC::strFechaConGuiones("31/04/2009"), "");
    // This reader accepts the year first with hyphens or slashes and ignores blanks around the
    // date.
    for (const char* f : {"2009-06-15", "2009/06/15", " 2009-06-15 "})
        EXPECT_EQ(FCC::strNormalizarFecha10(f), "15-06-2009") << f;
    // A day-first date, a date without separators or one followed by a time is refused, so a
    // timestamp has to be cut to its date before the call.
    for (const char* f : {"20090615", "15/06/2009", "2009-06-15 10:00:00"})
        EXPECT_EQ(FCC::strNormalizarFecha10(f), "") << f;
    // The eight digits go in as day, month, year and come out as year, month, day, still without
    // separators.
    EXPECT_EQ(FCC::strNormalizarFecha8("15062009"), "20090615");
    EXPECT_EQ(FCC::strNormalizarFecha8("1506200"), "");
    EXPECT_EQ(FCC::strFormatoFechaGuiones("5/6/2009"), "05-06-2009");
    EXPECT_EQ(FCC::strFormatoFechaGuiones("31/6/2009"), "");
}

TEST(Fechas, DatabaseDateRoundTrip)
{
    // The screen form lies between the two calls, so this checks that they agree on it. The dates
    // include a leap day and both ends of the range that two-digit years cover.
    for (const char* f : {"2009-06-15", "2008-02-29", "1951-01-01", "2050-12-31"})
        EXPECT_EQ(FCC::strFechaConGuiones(FCC::strBAS_MEM(f, 0, "FEC")), f) << f;
}

TEST(Fechas, DescomponerSplitsTheParts)
{
    // The outputs start at -1, which is no valid part, so one that is not written would be
    // noticed.
    std::int32_t d = -1, m = -1, a = -1;
    FCC::varDescomponerFecha("15", d, m, a);
    EXPECT_EQ(d, 15);
    // A missing month is left at 0, while a missing year becomes 2000. The split does not check
    // that the parts form a real date.
    EXPECT_EQ(m, 0);
    EXPECT_EQ(a, 2000);
    // The digits 3 and 4 join to 34, and the rule for two-digit years makes that 2034.
    FCC::varDescomponerFecha("1-2-3-4", d, m, a);
    EXPECT_EQ(a, 2034);   // after the year it stays on the year
}

class HoraTest : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(HoraTest, NormalisesToHoursMinutesSeconds)
{
    EXPECT_EQ(FCC::strFormatearHora(GetParam().entrada), GetParam().resultado);
}

// Missing minutes and seconds become 00, and the hour ends at 23. The colon is the sole separator
// accepted here: 12.30 and 1230 are refused, although dates may have points or no separators.
INSTANTIATE_TEST_SUITE_P(Casos, HoraTest,
                         ::testing::Values(CasoTexto{"9:5:7", "09:05:07"}, CasoTexto{"23:59:59", "23:59:59"},
                                           CasoTexto{"12", "12:00:00"}, CasoTexto{"24:00:00", ""},
                                           CasoTexto{"12:60:00", ""}, CasoTexto{"1230", ""}, CasoTexto{"12.30", ""},
                                           CasoTexto{"", ""}));

// ---------------------------------------------------------------------------
// Collections

TEST(ExisteClave, ProbesWithoutChangingTheCollection)
{
    auto col = kovel::Collection::create();
    col->add(kovel::Value(1), "ABC");
    col->add(kovel::Value(2), "DEF");
    // Keys are compared without regard to case.
    EXPECT_TRUE(FCC::booExisteClave(col, "abc"));
    EXPECT_FALSE(FCC::booExisteClave(col, "xyz"));
    EXPECT_FALSE(FCC::booExisteClave(col, ""));
    // The count and both keys are checked after the probes, because a probe that added or removed
    // an item to find out would show here. Positions start at 1.
    ASSERT_EQ(col->count(), 2);
    EXPECT_EQ(col->keyAt(1), "ABC");
    EXPECT_EQ(col->keyAt(2), "DEF");
    // A null collection answers true, so a true result does not prove that there is an item to
    // fetch.
    EXPECT_TRUE(FCC::booExisteClave(nullptr, "abc"));
}

// ---------------------------------------------------------------------------
// Independence from the machine

TEST(ProcessLocale, ACommaLocaleChangesNoFccResult)
{
    // The object must stay alive until the end of the test for the checks below to run under its
    // locale.
    kovel::testing::CommaLocale locale;
    // Goes into the test report. Where the locale is not active the checks still pass, but they
    // prove nothing about a decimal comma.
    RecordProperty("comma_locale", locale.active() ? "yes" : "no");
    EXPECT_EQ(FCC::strMEM_BAS(money("1234.5"), 2), "1234.50");
    EXPECT_EQ(FCC::strMEM_PAN(money("-1234.5"), true, 2, false), "-1.234,50");
    EXPECT_EQ(FCC::curBAS_MEM("1234.565", 2), money("1234.57"));
    EXPECT_EQ(FCC::curPAN_MEM("12.5", 2), money("125"));
    EXPECT_EQ(FCC::lngPAN_MEM("12.5"), 12);
    // This is the telling value: a reader that followed the locale would stop at the point and
    // give 13, while 12.5 gives 12 either way.
    EXPECT_EQ(FCC::lngPAN_MEM("13.5"), 14);
    EXPECT_EQ(FCC::lngBAS_MEM("1.234", 0), 1);
}

TEST(RegionalSettings, DoNotReachTheValueForms)
{
    // Decimal and thousands separators are swapped against the defaults; the date and time
    // separators keep their default values.
    kovel::setRegionalSettings({".", ","});
    EXPECT_EQ(FCC::strMEM_BAS(money("1234.5"), 2), "1234.50");
    EXPECT_EQ(FCC::strMEM_PAN(money("1234.5"), true, 2, false), "1.234,50");
    EXPECT_EQ(FCC::curPAN_MEM("1.234,5", 2), money("1234.5"));
    // The settings are one value for the whole process, so the defaults are put back for the tests
    // that run later. A failed EXPECT does not leave the test, so this line is still reached; an
    // ASSERT above it could skip it.
    kovel::setRegionalSettings(kovel::RegionalSettings{});
}

} // namespace

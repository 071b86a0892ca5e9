// Tests of clsValFecha: reading of the parts, the century rules of both
// builds with a fixed clock, the date checks and the rebuilt layouts.
#include "validation/date_validator.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Gives a clock that reports a fixed year, so the century results do not change with the calendar.
// The year is captured by value because the lambda outlives this call.
clsValFecha::YearClock year(int y)
{
    return [y] { return y; };
}

struct CaseDateValidator {
    const char* text;
    tipFormatoFecha order;
    bool fmt;
    bool val;
    // Codes 1 to 4 go with a wrong format, codes 10 to 16 with a correct format whose date is
    // refused. Zero alone does not mean a good date: an empty text also gives 0, with both
    // verdicts false.
    int error;
    // When the format is wrong, all the parts and the full year read as 0.
    int day, month, year;   // parts as read (when the format is correct)
    int fullYear;           // intAno_con_siglo
};

// Names the case in test listings.
void PrintTo(const CaseDateValidator& c, std::ostream* os)
{
    *os << "'" << c.text << "'";
}

class DateCases : public ::testing::TestWithParam<CaseDateValidator> {};

TEST_P(DateCases, Verdicts)
{
    const CaseDateValidator& c = GetParam();
    clsValFecha v(clsValFecha::CenturyPivot::Library, year(2026));
    v.Formato(c.order);
    v.strValor(c.text);
    EXPECT_EQ(v.booFmt_Correcto(), c.fmt);
    EXPECT_EQ(v.booVal_Correcto(), c.val);
    EXPECT_EQ(v.intError(), c.error);
    EXPECT_EQ(v.intDia(), c.day);
    EXPECT_EQ(v.intMes(), c.month);
    EXPECT_EQ(v.intAno(), c.year);
    EXPECT_EQ(v.intAno_con_siglo(), c.fullYear);
}

constexpr auto DMY = tipffDDMMAAAA;
// With the year first, "09/05/12" is 12 May 2009, the same date that "120509" gives with the day
// first.
constexpr auto YMD = tipffaaaammdd;

// The checks run in an order that shows in the codes. 31/02/2008 gives 14, the code of a 31st in a
// month without one, and only 30/02/2008 reaches 15. A 29 February outside a leap year gives 16;
// 2100 is no leap year, being divisible by 100 but not by 400, while 2000 is. Three-digit years
// split at 500: 499 becomes 2499 and 500 becomes 1500. With the clock at 2026, 27 becomes 2027 and
// 28 becomes 1928.
INSTANTIATE_TEST_SUITE_P(
    Examples, DateCases,
    ::testing::Values(
        CaseDateValidator{"1/5/9", DMY, true, true, 0, 1, 5, 9, 2009},
        CaseDateValidator{"120509", DMY, true, true, 0, 12, 5, 9, 2009},
        CaseDateValidator{"12/052009", DMY, true, true, 0, 12, 5, 2009, 2009},
        CaseDateValidator{"31/04/2009", DMY, true, false, 14, 31, 4, 2009, 2009},
        CaseDateValidator{"30/02/2008", DMY, true, false, 15, 30, 2, 2008, 2008},
        CaseDateValidator{"31/02/2008", DMY, true, false, 14, 31, 2, 2008, 2008},
        CaseDateValidator{"29/02/2009", DMY, true, false, 16, 29, 2, 2009, 2009},
        CaseDateValidator{"29/02/2008", DMY, true, true, 0, 29, 2, 2008, 2008},
        CaseDateValidator{"29/02/2000", DMY, true, true, 0, 29, 2, 2000, 2000},
        CaseDateValidator{"29/02/2100", DMY, true, false, 16, 29, 2, 2100, 2100},
        CaseDateValidator{"0/5/2009", DMY, true, false, 10, 0, 5, 2009, 2009},
        CaseDateValidator{"32/5/2009", DMY, true, false, 10, 32, 5, 2009, 2009},
        CaseDateValidator{"1/13/2009", DMY, true, false, 11, 1, 13, 2009, 2009},
        CaseDateValidator{"1/1/2501", DMY, true, false, 12, 1, 1, 2501, 2501},
        CaseDateValidator{"1/1/1499", DMY, true, false, 13, 1, 1, 1499, 1499},
        CaseDateValidator{"1/1/499", DMY, true, true, 0, 1, 1, 499, 2499},
        CaseDateValidator{"1/1/500", DMY, true, true, 0, 1, 1, 500, 1500},
        CaseDateValidator{"1.1.27", DMY, true, true, 0, 1, 1, 27, 2027},
        CaseDateValidator{"1-1-28", DMY, true, true, 0, 1, 1, 28, 1928},
        CaseDateValidator{"1/1/00", DMY, true, true, 0, 1, 1, 0, 2000},
        CaseDateValidator{"1/1/99", DMY, true, true, 0, 1, 1, 99, 1999},
        CaseDateValidator{"12-05/2009", DMY, false, false, 2, 0, 0, 0, 0},
        CaseDateValidator{"1205/2009", DMY, false, false, 2, 0, 0, 0, 0},
        CaseDateValidator{"12/05/2009/", DMY, false, false, 3, 0, 0, 0, 0},
        CaseDateValidator{"12/05/20091", DMY, false, false, 4, 0, 0, 0, 0},
        CaseDateValidator{" 12/05/2009", DMY, false, false, 1, 0, 0, 0, 0},
        CaseDateValidator{"123/05/2009", DMY, false, false, 2, 0, 0, 0, 0},
        CaseDateValidator{"12 05 2009", DMY, false, false, 1, 0, 0, 0, 0},
        CaseDateValidator{"12//2009", DMY, false, false, 2, 0, 0, 0, 0},
        CaseDateValidator{"12/05", DMY, false, false, 3, 0, 0, 0, 0},
        CaseDateValidator{"/05/2009", DMY, false, false, 1, 0, 0, 0, 0},
        CaseDateValidator{"2009/05/12", YMD, true, true, 0, 12, 5, 2009, 2009},
        CaseDateValidator{"09/05/12", YMD, true, true, 0, 12, 5, 9, 2009},
        CaseDateValidator{"20090512", YMD, true, true, 0, 12, 5, 2009, 2009},
        CaseDateValidator{"2009/05/123", YMD, false, false, 4, 0, 0, 0, 0},
        CaseDateValidator{"", DMY, false, false, 0, 0, 0, 0, 0}));

// Each typed part has a single digit, so every layout shows whether it fills with zeros. The
// two-digit year comes out as "09" and the four-digit one as "2009", although only "9" was typed.
TEST(Date, RebuiltLayouts)
{
    clsValFecha v(clsValFecha::CenturyPivot::Library, year(2026));
    v.strValor("1/5/9");
    EXPECT_EQ(v.intNum_Digitos_Dia(), 1);
    EXPECT_EQ(v.intNum_Digitos_Ano(), 1);
    EXPECT_EQ(v.strDia(), "1");
    EXPECT_EQ(v.strDia_dd(), "01");
    EXPECT_EQ(v.strMes_mm(), "05");
    EXPECT_EQ(v.strAno(), "9");
    EXPECT_EQ(v.strAno_con_Siglo(), "2009");
    EXPECT_EQ(v.strAno_aaaa(), "2009");
    EXPECT_EQ(v.strAno_aa(), "09");
    EXPECT_EQ(v.strFecha_ddmmaa(), "010509");
    EXPECT_EQ(v.strFecha_ddmmaaaa(), "01052009");
    EXPECT_EQ(v.strFecha_aaaammdd(), "20090501");
    // This layout returns a Value where the others return text, hence the different comparison.
    // With a wrong format it gives Empty instead of "".
    EXPECT_EQ(v.strFecha_aammdd(), kovel::Value("090501"));
    EXPECT_EQ(v.strFechaS_ddmmaaaa(), "01/05/2009");
    EXPECT_EQ(v.strFechaS_ddmmaa(), "01/05/09");
    EXPECT_EQ(v.strFechaS_aammdd(), "09/05/01");
    EXPECT_EQ(v.strFechaS_aaaammdd(), "2009/05/01");
    // strFecha and strFechaS follow the order set with Formato. None was set here, so they use
    // day, month, year.
    EXPECT_EQ(v.strFecha(), "01052009");
    EXPECT_EQ(v.strFechaS(), "01/05/2009");
    EXPECT_TRUE(v.booHay_Separador());
    EXPECT_EQ(v.strSeparador(), "/");
}

TEST(Date, SeparatorOfTheRebuiltDates)
{
    clsValFecha v(clsValFecha::CenturyPivot::Library, year(2026));
    v.strValor("120509");
    EXPECT_FALSE(v.booHay_Separador());
    // "0" stands for a date typed without separators. It is not used for rebuilding: the layouts
    // with separators fall back to "/".
    EXPECT_EQ(v.strSeparador(), "0");
    EXPECT_EQ(v.strFechaS_ddmmaaaa(), "12/05/2009");
    EXPECT_EQ(v.strFechaS_ddmmaaaa(kovel::Value("-")), "12-05-2009");
    EXPECT_EQ(v.strFechaS_ddmmaaaa(kovel::Value("")), "12/05/2009");    // empty counts as a space
    EXPECT_EQ(v.strFechaS_ddmmaaaa(kovel::Value(" -")), "12/05/2009");  // a space is not taken
    v.strValor("12.05.2009");
    // With no argument, the separator that was typed is used again; an argument takes precedence
    // over it, as the next check shows.
    EXPECT_EQ(v.strFechaS_ddmmaaaa(), "12.05.2009");
    EXPECT_EQ(v.strFechaS_aaaammdd(kovel::Value("-")), "2009-05-12");
}

// The year-first order turns the typed "09-5-12" into 20090512 in strFecha, and strFechaS keeps
// the typed hyphen.
TEST(Date, YearMonthDayOrderRebuildsInItsOrder)
{
    clsValFecha v(clsValFecha::CenturyPivot::Library, year(2026));
    v.Formato(tipffaaaammdd);
    v.strValor("09-5-12");
    EXPECT_EQ(v.strFecha(), "20090512");
    EXPECT_EQ(v.strFechaS(), "2009-05-12");
}

// Parts and layouts depend on the format verdict alone, so a day that does not exist is still
// returned as 31042009. A caller who needs a real date has to ask booVal_Correcto as well.
TEST(Date, InvalidPartsStillReadWithACorrectFormat)
{
    clsValFecha v(clsValFecha::CenturyPivot::Library, year(2026));
    v.strValor("31/04/2009");
    EXPECT_EQ(v.intDia(), 31);
    EXPECT_EQ(v.strFecha_ddmmaaaa(), "31042009");
}

// The five-digit year makes the format wrong, and then no part of the text can be read, not even
// the separator, although day and month were well formed.
TEST(Date, NothingReadsWithoutACorrectFormat)
{
    clsValFecha v(clsValFecha::CenturyPivot::Library, year(2026));
    v.strValor("12/05/20091");
    EXPECT_EQ(v.strFecha(), "");
    EXPECT_EQ(v.strFechaS_ddmmaa(), "");
    EXPECT_TRUE(v.strFecha_aammdd().isEmpty());
    EXPECT_EQ(v.strAno_aa(), "");
    EXPECT_EQ(v.strSeparador(), "");
}

struct CenturyCase {
    int clockYear;
    clsValFecha::CenturyPivot pivot;
    const char* text;
    int fullYear;
};

// Names the case in test listings.
void PrintTo(const CenturyCase& c, std::ostream* os)
{
    *os << "'" << c.text << " in " << c.clockYear << "'";
}

class DateCentury : public ::testing::TestWithParam<CenturyCase> {};

TEST_P(DateCentury, TwoDigitYears)
{
    const CenturyCase& c = GetParam();
    clsValFecha v(c.pivot, year(c.clockYear));
    v.strValor(c.text);
    EXPECT_EQ(v.intAno_con_siglo(), c.fullYear) << c.text << " in " << c.clockYear;
}

constexpr auto LIB = clsValFecha::CenturyPivot::Library;
// The two pivots differ by one year. Library places two-digit years up to the one after the clock
// in the 2000s, FilingManager only up to the clock year itself. With the clock at 2009, "10" is
// 2010 for the first and 1910 for the second.
constexpr auto GPRE = clsValFecha::CenturyPivot::FilingManager;

// Rows mostly come in pairs on either side of the limit, so a shift of one year in either rule
// fails a row. With a clock of 1999, taken as 2020, Library still accepts 21 and FilingManager in
// 2000 still accepts 20.
INSTANTIATE_TEST_SUITE_P(
    Pivots, DateCentury,
    ::testing::Values(CenturyCase{2026, LIB, "1/1/27", 2027}, CenturyCase{2026, LIB, "1/1/28", 1928},
                      CenturyCase{2026, GPRE, "1/1/26", 2026}, CenturyCase{2026, GPRE, "1/1/27", 1927},
                      CenturyCase{2009, LIB, "1/1/10", 2010}, CenturyCase{2009, LIB, "1/1/11", 1911},
                      CenturyCase{2009, GPRE, "1/1/10", 1910},
                      // A clock at or before 2000 counts as 2020.
                      CenturyCase{1999, LIB, "1/1/21", 2021}, CenturyCase{1999, LIB, "1/1/22", 1922},
                      CenturyCase{2000, GPRE, "1/1/20", 2020}, CenturyCase{2000, GPRE, "1/1/21", 1921},
                      // Other digit counts do not depend on the clock.
                      CenturyCase{1999, GPRE, "1/1/7", 2007}, CenturyCase{1999, GPRE, "1/1/499", 2499},
                      CenturyCase{1999, GPRE, "1/1/1850", 1850}));

// Four digits are typed so that the verdict does not depend on the year in which the test runs.
TEST(Date, DefaultClockIsTheSystemYear)
{
    clsValFecha v;
    v.strValor("1/1/2009");
    EXPECT_TRUE(v.booVal_Correcto());
}

TEST(Date, SeparatorsAreWholeCharacters)
{
    clsValFecha v(clsValFecha::CenturyPivot::Library, year(2026));
    v.strSeparadores_Validos("€");
    v.strValor("12€05€2009");
    EXPECT_TRUE(v.booVal_Correcto());
    EXPECT_EQ(v.strSeparador(), "€");
    // In UTF-8 the euro sign has three bytes, the last of them AC, so a search byte by byte would
    // accept this text. The literal is split because a hex escape would otherwise swallow the
    // digits that follow it.
    v.strValor("12\xAC" "05\xAC" "2009");   // a stray byte is not a piece of the separator
    EXPECT_FALSE(v.booFmt_Correcto());
    EXPECT_EQ(v.intError(), 1);
}

TEST(Date, SettingChangesAnalyseTheHeldTextAgain)
{
    clsValFecha v(clsValFecha::CenturyPivot::Library, year(2026));
    v.strValor("1/1/2009");
    ASSERT_TRUE(v.booVal_Correcto());
    // Formato analyses the held text again at once. Read with the year first, "1/1/2009" has 2009
    // in the place of the day, which is too long and gives error 4.
    v.Formato(tipffaaaammdd);
    EXPECT_FALSE(v.booFmt_Correcto());
    EXPECT_EQ(v.intError(), 4);
    v.Formato(tipffDDMMAAAA);
    EXPECT_TRUE(v.booVal_Correcto());

    v.strValor("12x05x2009");
    EXPECT_EQ(v.intError(), 1);
    // An empty list of separators lifts the restriction, so the "x" refused just before is now
    // accepted.
    v.strSeparadores_Validos("");
    EXPECT_TRUE(v.booVal_Correcto());
    EXPECT_EQ(v.strSeparador(), "x");

    v.intAno_Mayor_Valido(2008);
    EXPECT_EQ(v.intError(), 12);
    // The upper limit goes back up first, because a lower limit has to stay strictly below it:
    // with 2008 still in force, 2010 would be ignored.
    v.intAno_Mayor_Valido(2500);
    EXPECT_TRUE(v.booVal_Correcto());
    v.intAno_Menor_Valido(2010);
    EXPECT_EQ(v.intError(), 13);
}

// The setters drop a bad limit without an error, so a caller learns of it only by reading the
// limit back. The limits start at 1500 and 2500 and must keep lower strictly below upper; 1999
// passes at the end because the upper limit is then 2000.
TEST(Date, YearLimitsOutsideTheirRangeAreIgnored)
{
    clsValFecha v;
    v.intAno_Menor_Valido(2600);
    EXPECT_EQ(v.intAno_Menor_Valido(), 1500);
    v.intAno_Menor_Valido(2500);   // not strictly below the upper limit
    EXPECT_EQ(v.intAno_Menor_Valido(), 1500);
    v.intAno_Menor_Valido(1400);
    EXPECT_EQ(v.intAno_Menor_Valido(), 1500);
    v.intAno_Mayor_Valido(1500);   // not strictly above the lower limit
    EXPECT_EQ(v.intAno_Mayor_Valido(), 2500);
    v.intAno_Mayor_Valido(2000);
    EXPECT_EQ(v.intAno_Mayor_Valido(), 2000);
    v.intAno_Menor_Valido(1999);
    EXPECT_EQ(v.intAno_Menor_Valido(), 1999);
}

// Formato keeps the unknown value, but no text is analysed under it. The error stays 0, as for an
// empty text, so the format verdict is what tells the caller.
TEST(Date, UnknownOrderReadsNothing)
{
    clsValFecha v;
    v.Formato(static_cast<tipFormatoFecha>(7));
    EXPECT_EQ(v.Formato(), 7);
    v.strValor("1/1/2009");
    EXPECT_FALSE(v.booFmt_Correcto());
    EXPECT_EQ(v.intError(), 0);
    EXPECT_EQ(v.strFecha(), "");
}

} // namespace

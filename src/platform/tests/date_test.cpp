// Tests of Date: serial day numbers from 30 December 1899, calendar
// validity (leap years), DateSerial rollover, month addition with clipping,
// weekdays and the ISO text forms.
#include "platform/date.h"

#include <QDate>

#include <gtest/gtest.h>

namespace kovel {
namespace {

// Date::fromYmd returns an optional. An invalid day is reported as a non-fatal failure here and
// replaced by a default Date, so the calling test carries on without dereferencing an empty
// optional.
Date ymd(int y, int m, int d)
{
    auto date = Date::fromYmd(y, m, d);
    EXPECT_TRUE(date.has_value()) << y << "-" << m << "-" << d;
    return date.value_or(Date());
}

// Each row is checked in both directions, from calendar parts to serial and back, so an error in
// one conversion cannot hide behind the same error in the other. Day 0 is 30 December 1899, and
// earlier days are negative. Counting on from 1 January 1900 = 2 with 31 days of January and 28 of
// February gives 2 + 31 + 28 = 61 for 1 March.
TEST(DateSerial, KnownDayNumbers)
{
    struct Case { int y, m, d; std::int32_t serial; };
    const Case cases[] = {
        {1899, 12, 30, 0},
        {1899, 12, 31, 1},
        {1899, 12, 29, -1},
        {1900, 1, 1, 2},
        {1900, 3, 1, 61},      // 1900 had no 29 February
        {2000, 1, 1, 36526},
        {2008, 2, 29, 39507},
        {2024, 1, 5, 45296},
        {1800, 1, 1, -36522},
        {100, 1, 1, -657434},
        {9999, 12, 31, 2958465},
    };
    for (const auto& c : cases) {
        const Date d = ymd(c.y, c.m, c.d);
        EXPECT_EQ(d.serialDay(), c.serial) << c.y << "-" << c.m << "-" << c.d;
        const Date back = Date::fromSerialDay(c.serial);
        EXPECT_EQ(back.year(), c.y);
        EXPECT_EQ(back.month(), c.m);
        EXPECT_EQ(back.day(), c.d);
    }
}

TEST(DateSerial, EveryDayOfTheRangeAgreesWithQDate)
{
    // Serial 0 is tied to the Julian day of the same date, so epoch + s names the same day in both
    // calendars for any serial s.
    const qint64 epoch = QDate(1899, 12, 30).toJulianDay();
    const std::int32_t first = ymd(100, 1, 1).serialDay();
    const std::int32_t last = ymd(9999, 12, 31).serialDay();
    // Covers the whole range, -657434 to 2958465, which is 3,615,900 days. Both sides advance one
    // day at a time, so a skipped or repeated day shows up at the first serial it affects.
    for (std::int32_t s = first; s <= last; ++s) {
        const Date d = Date::fromSerialDay(s);
        const QDate q = QDate::fromJulianDay(epoch + s);
        // QDate numbers weekdays from Monday 1 to Sunday 7, Date from Sunday 1 to Saturday 7. The
        // % 7 + 1 converts: Sunday 7 becomes 1, Monday 1 becomes 2, Saturday 6 becomes 7.
        if (d.year() != q.year() || d.month() != q.month() || d.day() != q.day()
            || d.weekday() != q.dayOfWeek() % 7 + 1) {
            // FAIL leaves the test at the first mismatch; one wrong rule would otherwise print a
            // line for a large part of the range.
            FAIL() << "serial " << s << " gives " << d.toIsoDate() << " weekday " << d.weekday()
                   << ", expected " << q.toString(Qt::ISODate).toStdString();
        }
    }
}

TEST(DateValidity, Table)
{
    struct Case { int y, m, d; bool valid; };
    const Case cases[] = {
        {1900, 2, 29, false},
        {2000, 2, 29, true},
        {2008, 2, 29, true},
        {2007, 2, 29, false},
        {2100, 2, 29, false},
        {2400, 2, 29, true},
        {2024, 2, 30, false},
        {2024, 4, 30, true},
        {2024, 4, 31, false},
        {2024, 12, 31, true},
        {2024, 12, 32, false},
        {2024, 13, 1, false},
        {2024, 0, 1, false},
        {2024, 1, 0, false},
        {2024, -1, 1, false},
        {100, 1, 1, true},
        {99, 12, 31, false},     // outside the range of dates, never widened to 1999
        {24, 1, 1, false},
        {9999, 12, 31, true},
        {10000, 1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.y << "-" << c.m << "-" << c.d);
        // isValid and fromYmd are held to the same answer for each row, so a caller may use either
        // one as the check.
        EXPECT_EQ(Date::isValid(c.y, c.m, c.d), c.valid);
        EXPECT_EQ(Date::fromYmd(c.y, c.m, c.d).has_value(), c.valid);
    }
}

TEST(DateValidity, LeapYearsAndMonthLengths)
{
    EXPECT_FALSE(Date::isLeapYear(1900));
    EXPECT_TRUE(Date::isLeapYear(2000));
    EXPECT_TRUE(Date::isLeapYear(2008));
    EXPECT_FALSE(Date::isLeapYear(2023));
    EXPECT_EQ(Date::daysInMonth(2024, 2), 29);
    EXPECT_EQ(Date::daysInMonth(1900, 2), 28);
    EXPECT_EQ(Date::daysInMonth(2024, 4), 30);
    EXPECT_EQ(Date::daysInMonth(2024, 12), 31);
    // A month that does not exist has length 0, so no day from 1 upwards can fit into it.
    EXPECT_EQ(Date::daysInMonth(2024, 13), 0);
}

// Out-of-range months carry into the year first, and the day is then counted from the first of the
// resulting month. For 2024, -13, 15: month 0 is December 2023, -12 is December 2022, so -13 is
// November 2022 and the result is 2022-11-15. Day 0 is the last day of the month before, which
// makes 2024, 3, 0 the 29th of February.
TEST(DateSerialRollover, Table)
{
    struct Case { int y, m, d; const char* iso; };
    const Case cases[] = {
        {2024, 1, 31, "2024-01-31"},
        {2023, 13, 1, "2024-01-01"},
        {2024, 25, 1, "2026-01-01"},
        {2024, 3, 0, "2024-02-29"},
        {2023, 3, 0, "2023-02-28"},
        {2024, 1, 0, "2023-12-31"},
        {2024, 0, 1, "2023-12-01"},
        {2024, -1, 1, "2023-11-01"},
        {2024, -11, 1, "2023-01-01"},
        {2024, -12, 1, "2022-12-01"},
        {2024, -13, 15, "2022-11-15"},
        {2024, 1, -1, "2023-12-30"},
        {2024, 2, 30, "2024-03-01"},
        {2023, 2, 29, "2023-03-01"},
        {2024, 1, 366, "2024-12-31"},
        {2024, 1, 367, "2025-01-01"},
        {99, 13, 1, "0100-01-01"},     // the year is taken as written
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.y << "," << c.m << "," << c.d);
        auto d = Date::serial(c.y, c.m, c.d);
        // Must be the fatal form, because the next line dereferences d.
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->toIso(), c.iso);
    }
}

// The resulting day decides, not the arguments: year 99 with month 13 is accepted in the table
// above because it lands on 1 January 100, while 99, 12, 31 falls one day before the range.
TEST(DateSerialRollover, OutsideTheRangeOfDates)
{
    EXPECT_FALSE(Date::serial(9999, 12, 32).has_value());
    EXPECT_FALSE(Date::serial(10000, 1, 1).has_value());
    EXPECT_FALSE(Date::serial(100, 1, 0).has_value());
    EXPECT_FALSE(Date::serial(99, 12, 31).has_value());
    // The extreme int values must give an empty result, not wrap round to a date inside the range.
    EXPECT_FALSE(Date::serial(2024, 1, 2147483647).has_value());
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, so
    // negating that literal would have a wider type.
    EXPECT_FALSE(Date::serial(2024, -2147483647 - 1, 1).has_value());
}

// Unlike Date::serial, which rolls 30 February 2024 over to 1 March, addMonths stays in the target
// month and cuts the day to its length. 2024-08-31 plus 6 months is February 2025, so day 31
// becomes 28. The cut loses the old day, so adding months and taking them away again need not
// return to the start.
TEST(DateArithmetic, AddMonthsClipsTheDay)
{
    struct Case { const char* from; int months; const char* to; };
    const Case cases[] = {
        {"2024-01-31", 1, "2024-02-29"},
        {"2023-01-31", 1, "2023-02-28"},
        {"2024-03-31", -1, "2024-02-29"},
        {"2024-05-31", 1, "2024-06-30"},
        {"2024-01-15", 12, "2025-01-15"},
        {"2024-01-31", -13, "2022-12-31"},
        {"2024-02-29", 12, "2025-02-28"},
        {"2024-08-31", 6, "2025-02-28"},
        {"2024-12-15", 1, "2025-01-15"},
        {"2024-01-15", 0, "2024-01-15"},
        {"1899-12-30", -1, "1899-11-30"},
        {"2024-01-31 10:30:00", 1, "2024-02-29 10:30:00"},   // the time stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " + " << c.months);
        // The parse result is dereferenced directly, so the start text of a row has to be a valid
        // ISO form.
        EXPECT_EQ(Date::parseIso(c.from)->addMonths(c.months).toIso(), c.to);
    }
}

TEST(DateArithmetic, DaysAndDifferences)
{
    const Date d = ymd(2024, 2, 28);
    EXPECT_EQ(d.addDays(1).toIso(), "2024-02-29");
    EXPECT_EQ(d.addDays(2).toIso(), "2024-03-01");
    // 28 February is day 59 of the year, so going back 59 days lands on the last day of 2023.
    EXPECT_EQ(d.addDays(-59).toIso(), "2023-12-31");
    // The count runs from the object to the argument and is negative when the argument is earlier.
    // It spans 29 February 2024, hence 366.
    EXPECT_EQ(ymd(2024, 1, 1).daysUntil(ymd(2025, 1, 1)), 366);
    EXPECT_EQ(ymd(2025, 1, 1).daysUntil(ymd(2024, 1, 1)), -366);
    EXPECT_LT(ymd(2024, 1, 1), ymd(2024, 1, 2));
    // Ordering takes the time into account: one second past midnight is already later than the
    // bare date.
    EXPECT_LT(ymd(2024, 1, 1), *Date::parseIso("2024-01-01 00:00:01"));
}

// The rows before 30 December 1899 have negative serials. The C++ remainder keeps the sign of the
// dividend (-1 % 7 is -1), so a weekday taken from it without adjustment would leave the range 1
// to 7.
TEST(DateParts, Weekday)
{
    struct Case { int y, m, d; int weekday; };
    const Case cases[] = {
        {1899, 12, 30, 7},   // Saturday
        {1899, 12, 31, 1},   // Sunday
        {1899, 12, 29, 6},
        {1800, 1, 1, 4},
        {2000, 1, 1, 7},
        {2024, 1, 1, 2},     // Monday
        {2024, 1, 5, 6},     // Friday
    };
    for (const auto& c : cases)
        EXPECT_EQ(ymd(c.y, c.m, c.d).weekday(), c.weekday) << c.y << "-" << c.m << "-" << c.d;
}

TEST(DateParts, Time)
{
    const Date d = *Date::parseIso("2024-01-05 13:45:09");
    EXPECT_EQ(d.serialDay(), 45296);
    EXPECT_EQ(d.secondsOfDay(), 13 * 3600 + 45 * 60 + 9);
    EXPECT_EQ(d.hour(), 13);
    EXPECT_EQ(d.minute(), 45);
    EXPECT_EQ(d.second(), 9);
    EXPECT_TRUE(d.hasTime());
    EXPECT_FALSE(d.dateOnly().hasTime());
    EXPECT_EQ(d.dateOnly(), ymd(2024, 1, 5));
}

// Only the exact fixed-width forms pass: four, two and two digits, optionally one space and a full
// time. Midnight is accepted but comes back without a time, since toIso leaves out 00:00:00.
// 0024-01-05 has the right shape and still fails, because years start at 100.
TEST(DateText, ParseIso)
{
    struct Case { const char* text; std::optional<std::string> iso; };
    const Case cases[] = {
        {"2024-02-29", "2024-02-29"},
        {"2024-01-05 13:45:09", "2024-01-05 13:45:09"},
        {"2024-01-05 00:00:00", "2024-01-05"},
        {"2024-01-05 23:59:59", "2024-01-05 23:59:59"},
        {"0100-01-01", "0100-01-01"},
        {"2023-02-29", std::nullopt},
        {"2024-04-31", std::nullopt},
        {"2024-13-01", std::nullopt},
        {"2024-1-5", std::nullopt},
        {"24-01-05", std::nullopt},
        {"0024-01-05", std::nullopt},
        {"2024/01/05", std::nullopt},
        {" 2024-01-05", std::nullopt},
        {"2024-01-05 ", std::nullopt},
        {"2024-01-05T13:45:09", std::nullopt},
        {"2024-01-05 24:00:00", std::nullopt},
        {"2024-01-05 12:60:00", std::nullopt},
        {"2024-01-05 12:00:60", std::nullopt},
        {"2024-01-05 13:45", std::nullopt},
        {"05/01/2024", std::nullopt},
        {"", std::nullopt},
        {"2024-0a-05", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto d = Date::parseIso(c.text);
        // Fatal on a mismatch, so whenever d holds a value below, c.iso holds one too.
        ASSERT_EQ(d.has_value(), c.iso.has_value());
        if (d) {
            EXPECT_EQ(d->toIso(), *c.iso);
        }
    }
}

TEST(DateText, Formats)
{
    // Month, day and all time parts are single digits, so a missing leading zero shows in each
    // format.
    const Date d = *Date::parseIso("2024-03-07 08:05:03");
    EXPECT_EQ(d.toIso(), "2024-03-07 08:05:03");
    EXPECT_EQ(d.toIsoDate(), "2024-03-07");
    EXPECT_EQ(d.toDmy(), "07/03/2024");
    EXPECT_EQ(d.toDmy('-'), "07-03-2024");
    EXPECT_EQ(ymd(100, 1, 1).toDmy(), "01/01/0100");
    EXPECT_EQ(d.toHms(), "08:05:03");
    EXPECT_EQ(ymd(100, 1, 1).toHms(), "00:00:00");
}

TEST(DateNow, TodayIsTheLocalDateWithoutTime)
{
    const QDate q = QDate::currentDate();
    const Date t = Date::today();
    // The clock is read before and after Date::today(). If the day changed in between, t may
    // belong to either one and the comparison would prove nothing.
    if (QDate::currentDate() != q)
        GTEST_SKIP() << "midnight passed during the test";
    EXPECT_EQ(t.year(), q.year());
    EXPECT_EQ(t.month(), q.month());
    EXPECT_EQ(t.day(), q.day());
    EXPECT_FALSE(t.hasTime());
    EXPECT_EQ(Date::now().dateOnly().daysUntil(t), 0);
}

} // namespace
} // namespace kovel

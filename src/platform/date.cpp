// Date calendar arithmetic. Serial days are converted to and from the
// proleptic Gregorian calendar with exact integer formulas (days counted
// from 1 March of year 0, so that the leap day falls at the end of each
// counted year); day 0 is 30 December 1899 (see date.h).
#include "platform/date.h"

#include <QDateTime>

#include <cstdio>

namespace kovel {

namespace {

// Converts calendar fields to serial day numbers and back, and builds parsing, month arithmetic
// and text output on that pair. daysFromCivil and civilFromDays are inverses; serialOf and ymdOf
// shift them by kEpoch. A Date holds just a day count and a second count, so its year, month and
// day are worked out again at each call. The checked ways in are fromYmd, serial and parseIso,
// while fromSerialDay stores what it is given.
constexpr int kMinYear = 100;    // the range of dates (see date.h)
constexpr int kMaxYear = 9999;

// Days from 0000-03-01 (proleptic Gregorian) to the given date.
std::int64_t daysFromCivil(std::int64_t y, int m, int d)
{
    // January and February count with the year before, so 1900-02-10 is handled as a day of 1899.
    y -= m <= 2 ? 1 : 0;
    // Rounds down, where plain division rounds towards zero: year -1 must give era -1, or yoe
    // would be negative.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;                              // [0, 399]
    // Months are numbered from March = 0. Since March to July make 153 days, (153 * mp + 2) / 5
    // gives the days before a month: 31 for April, 61 for May.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1; // [0, 365]
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;      // [0, 146096]
    return era * 146097 + doe;
}

struct Ymd { std::int64_t y; int m; int d; };

Ymd civilFromDays(std::int64_t z)
{
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. On the last day of an era, 146096 - 100 + 4
    // - 1 = 145999 gives year 399; without the last term it would give 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Inverts the month formula of daysFromCivil: day 30 gives 152 / 153 = 0 (March), day 31 gives
    // 157 / 153 = 1 (April).
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const std::int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return {y, m, d};
}

const std::int64_t kEpoch = daysFromCivil(1899, 12, 30);

std::int64_t serialOf(std::int64_t y, int m, int d) { return daysFromCivil(y, m, d) - kEpoch; }

Ymd ymdOf(std::int32_t serial) { return civilFromDays(static_cast<std::int64_t>(serial) + kEpoch); }

// Takes 64 bits so that a serial is tested before it is narrowed to 32; both end dates are
// included.
bool inRange(std::int64_t serial)
{
    return serial >= serialOf(kMinYear, 1, 1) && serial <= serialOf(kMaxYear, 12, 31);
}

// Reads exactly `width` digits at `pos`.
bool readDigits(std::string_view text, std::size_t pos, int width, int& out)
{
    if (pos + static_cast<std::size_t>(width) > text.size())
        return false;
    int v = 0;
    for (int i = 0; i < width; ++i) {
        char c = text[pos + static_cast<std::size_t>(i)];
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    // Written only on success, so a failed read leaves the caller's value alone.
    out = v;
    return true;
}

} // namespace

bool Date::isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int Date::daysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Keeps the table index within 0 to 11.
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

bool Date::isValid(int year, int month, int day)
{
    return year >= kMinYear && year <= kMaxYear && month >= 1 && month <= 12 && day >= 1
        && day <= daysInMonth(year, month);
}

std::optional<Date> Date::fromYmd(int year, int month, int day)
{
    if (!isValid(year, month, day))
        return std::nullopt;
    return fromSerialDay(static_cast<std::int32_t>(serialOf(year, month, day)));
}

std::optional<Date> Date::serial(int year, int month, int day)
{
    // Months roll over into years first, then days count from the first
    // of the resulting month.
    std::int64_t m0 = static_cast<std::int64_t>(month) - 1;
    // Rounds down for months before January: month 0 gives -1 (December of the year before), month
    // -12 gives -2 (December two years before).
    std::int64_t y = year + (m0 >= 0 ? m0 / 12 : -((-m0 + 11) / 12));
    m0 -= (y - year) * 12;
    if (y < kMinYear || y > kMaxYear)
        return std::nullopt;
    // The day is an offset from the first of the month, so March 2024 with day 0 gives 29
    // February. The 64-bit sum cannot overflow for any int day.
    const std::int64_t s = serialOf(y, static_cast<int>(m0) + 1, 1) + static_cast<std::int64_t>(day) - 1;
    if (!inRange(s))
        return std::nullopt;
    return fromSerialDay(static_cast<std::int32_t>(s));
}

Date Date::fromSerialDay(std::int32_t day, std::int32_t secondsOfDay)
{
    Date d;
    d.m_day = day;
    d.m_seconds = secondsOfDay;
    return d;
}

std::optional<Date> Date::parseIso(std::string_view text)
{
    int y = 0, mo = 0, d = 0;
    // With just these two lengths let through, the fixed positions read below are inside the text.
    if (text.size() != 10 && text.size() != 19)
        return std::nullopt;
    if (!readDigits(text, 0, 4, y) || text[4] != '-' || !readDigits(text, 5, 2, mo) || text[7] != '-'
        || !readDigits(text, 8, 2, d))
        return std::nullopt;
    auto date = fromYmd(y, mo, d);
    if (!date || text.size() == 10)
        return date;
    int h = 0, mi = 0, s = 0;
    if (text[10] != ' ' || !readDigits(text, 11, 2, h) || text[13] != ':' || !readDigits(text, 14, 2, mi)
        || text[16] != ':' || !readDigits(text, 17, 2, s))
        return std::nullopt;
    // Upper bounds are enough, because readDigits accepts no sign. 24:00:00 and a second of 60 are
    // refused.
    if (h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    return fromSerialDay(date->m_day, h * 3600 + mi * 60 + s);
}

Date Date::today()
{
    return now().dateOnly();
}

Date Date::now()
{
    // The clock is read once, so the date and the time cannot fall on different sides of midnight.
    const QDateTime t = QDateTime::currentDateTime();
    const QDate d = t.date();
    const QTime tm = t.time();
    return fromSerialDay(static_cast<std::int32_t>(serialOf(d.year(), d.month(), d.day())),
                         tm.hour() * 3600 + tm.minute() * 60 + tm.second());
}

int Date::year() const { return static_cast<int>(ymdOf(m_day).y); }
int Date::month() const { return ymdOf(m_day).m; }
int Date::day() const { return ymdOf(m_day).d; }

int Date::weekday() const
{
    // Day 0 was a Saturday (7).
    int r = (m_day + 6) % 7;
    // The remainder of a negative number is negative or zero: day -7 gives -1, raised to 6, hence
    // 7, a Saturday like day 0.
    if (r < 0)
        r += 7;
    return r + 1;
}

Date Date::addDays(std::int32_t days) const
{
    return fromSerialDay(m_day + days, m_seconds);
}

Date Date::addMonths(int months) const
{
    const Ymd c = ymdOf(m_day);
    // Counts months from January of year 0, so that a carry over the year end is one division.
    const std::int64_t total = c.y * 12 + (c.m - 1) + months;
    std::int64_t y = total >= 0 ? total / 12 : -((-total + 11) / 12);
    const int m = static_cast<int>(total - y * 12) + 1;
    int d = c.d;
    const int last = daysInMonth(static_cast<int>(y), m);
    // Clipping loses the original day: 31 January 2024 plus one month is 29 February, and one more
    // gives 29 March, while adding two at once gives 31 March.
    if (d > last)
        d = last;
    return fromSerialDay(static_cast<std::int32_t>(serialOf(y, m, d)), m_seconds);
}

std::string Date::toIsoDate() const
{
    const Ymd c = ymdOf(m_day);
    char buf[32];
    // The year is padded to four digits, as parseIso requires: year 100 is written 0100.
    std::snprintf(buf, sizeof buf, "%04lld-%02d-%02d", static_cast<long long>(c.y), c.m, c.d);
    return buf;
}

std::string Date::toIso() const
{
    std::string s = toIsoDate();
    // Midnight is stored like a date without a time, so a parsed 00:00:00 is not written back.
    if (hasTime()) {
        char buf[32];
        std::snprintf(buf, sizeof buf, " %02d:%02d:%02d", hour(), minute(), second());
        s += buf;
    }
    return s;
}

std::string Date::toDmy(char sep) const
{
    const Ymd c = ymdOf(m_day);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d%c%02d%c%04lld", c.d, sep, c.m, sep, static_cast<long long>(c.y));
    return buf;
}

std::string Date::toHms() const
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", hour(), minute(), second());
    return buf;
}

} // namespace kovel

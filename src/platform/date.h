// Date: a calendar date with an optional time of day, counted in whole days
// since 30 December 1899 (day 0): that serial is the number a date becomes
// in a numeric conversion, and day arithmetic works on it. Times are whole
// seconds of the day.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kovel {

class Date {
public:
    Date() = default;

    // Dates run from 100-01-01 to 9999-12-31; a year
    // is taken as written (no two-digit year is widened to a century).
    // A valid calendar date, or nullopt (no normalising: 31-04 is refused).
    static std::optional<Date> fromYmd(int year, int month, int day);
    // DateSerial-style rollover: months and days outside their range roll
    // over into the neighbouring months and years (month 13 is January of
    // the next year, day 0 the last day of the previous month); nullopt
    // when the result is outside the range of dates.
    static std::optional<Date> serial(int year, int month, int day);
    static Date fromSerialDay(std::int32_t day, std::int32_t secondsOfDay = 0);
    // "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS"; nullopt when not a valid date.
    static std::optional<Date> parseIso(std::string_view text);
    static Date today();
    static Date now();

    static bool isValid(int year, int month, int day);
    static bool isLeapYear(int year);
    static int daysInMonth(int year, int month);

    std::int32_t serialDay() const { return m_day; }
    std::int32_t secondsOfDay() const { return m_seconds; }
    int year() const;
    int month() const;
    int day() const;
    int weekday() const;   // 1 = Sunday ... 7 = Saturday (Sunday first)
    int hour() const { return m_seconds / 3600; }
    int minute() const { return (m_seconds / 60) % 60; }
    int second() const { return m_seconds % 60; }
    bool hasTime() const { return m_seconds != 0; }

    Date addDays(std::int32_t days) const;
    // Adds months, as DateAdd("m") does: the day is clipped to the
    // length of the target month.
    Date addMonths(int months) const;
    Date dateOnly() const { return fromSerialDay(m_day); }
    std::int32_t daysUntil(Date other) const { return other.m_day - m_day; }

    std::string toIso() const;        // "YYYY-MM-DD" (with " HH:MM:SS" when it has a time)
    std::string toIsoDate() const;    // "YYYY-MM-DD"
    std::string toDmy(char sep = '/') const; // "DD/MM/YYYY"
    std::string toHms() const;        // "HH:MM:SS"

    friend constexpr auto operator<=>(const Date&, const Date&) = default;

private:
    std::int32_t m_day = 0;
    std::int32_t m_seconds = 0;
};

} // namespace kovel

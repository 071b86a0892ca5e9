// Currency arithmetic, parsing and formatting. Every operation works on the
// exact count of ten-thousandths, widened to 128 bits where a product or a
// scaled dividend can exceed 64 bits, and refuses a result that does not fit
// instead of wrapping it. Products, quotients and conversions round to four
// decimals to the nearest, ties to even, so amounts match those already
// stored and printed.
#include "platform/currency.h"

#include "platform/runtime_error.h"

#include <cmath>

namespace kovel {

namespace {

using i128 = __int128;
using u128 = unsigned __int128;

constexpr i128 kMinRaw = INT64_MIN;
constexpr i128 kMaxRaw = INT64_MAX;

std::optional<Currency> fromWide(i128 raw)
{
    if (raw < kMinRaw || raw > kMaxRaw)
        return std::nullopt;
    return Currency::fromRaw(static_cast<std::int64_t>(raw));
}

// n / d rounded to the nearest integer, ties to even. d != 0.
i128 divideHalfEven(i128 n, i128 d)
{
    i128 q = n / d;
    i128 r = n % d;           // same sign as n
    if (r == 0)
        return q;
    u128 twiceR = static_cast<u128>(r < 0 ? -r : r) * 2;
    u128 absD = static_cast<u128>(d < 0 ? -d : d);
    bool negative = (n < 0) != (d < 0);
    if (twiceR > absD || (twiceR == absD && (q % 2 != 0)))
        q += negative ? -1 : 1;
    return q;
}

constexpr std::int64_t kPow10[] = {1, 10, 100, 1000, 10000};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Decimal text of a magnitude below 2^127.
std::string digitsOf(u128 v)
{
    if (v == 0)
        return "0";
    std::string s;
    while (v != 0) {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    }
    return s;
}

} // namespace

std::optional<Currency> Currency::fromUnits(std::int64_t units)
{
    std::int64_t raw = 0;
    if (__builtin_mul_overflow(units, kScale, &raw))
        return std::nullopt;
    return fromRaw(raw);
}

std::optional<Currency> Currency::fromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // Two separate steps: scale in double precision, then round the scaled
    // value to an integer, ties to even. Rounding the double's exact value
    // instead would differ (0.12345 lies just above the tie and would give
    // 0.1235; its scaled double is exactly 1234.5 and gives 0.1234).
    const double scaled = value * static_cast<double>(kScale);
    const double whole = std::nearbyint(scaled);   // default mode: ties to even
    // 2^63 is exactly representable; anything at or above it does not fit.
    // The bottom edge is refused alike: -2^63 is where the nearest doubles
    // of amounts beyond the range land as well (-922337203685477.625), and
    // taking it would turn them into the minimum instead of an overflow.
    constexpr double kLimit = 9223372036854775808.0;
    if (!(whole > -kLimit && whole < kLimit))
        return std::nullopt;
    return fromRaw(static_cast<std::int64_t>(whole));
}

std::optional<Currency> Currency::parse(std::string_view text)
{
    std::size_t i = 0;
    std::size_t n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;
    while (n > i && isBlank(text[n - 1]))
        --n;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The magnitude is kept to four decimals; the first dropped decimal and
    // whether any later one is nonzero decide the rounding.
    constexpr u128 kCap = static_cast<u128>(1) << 100;   // far beyond any fitting amount
    u128 mag = 0;
    int digits = 0;
    int decimals = 0;
    int firstDropped = -1;
    bool restNonZero = false;
    bool seenPoint = false;
    for (; i < n; ++i) {
        char c = text[i];
        if (c == '.') {
            if (seenPoint)
                return std::nullopt;
            seenPoint = true;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        ++digits;
        int d = c - '0';
        if (!seenPoint) {
            mag = mag * 10 + static_cast<u128>(d);
            if (mag > kCap)
                return std::nullopt;
        } else if (decimals < 4) {
            mag = mag * 10 + static_cast<u128>(d);
            ++decimals;
        } else if (firstDropped < 0) {
            firstDropped = d;
        } else if (d != 0) {
            restNonZero = true;
        }
    }
    if (digits == 0)
        return std::nullopt;
    for (; decimals < 4; ++decimals)
        mag *= 10;
    if (firstDropped > 5 || (firstDropped == 5 && (restNonZero || mag % 2 != 0)))
        ++mag;
    i128 raw = static_cast<i128>(mag);
    return fromWide(negative ? -raw : raw);
}

double Currency::toDouble() const
{
    return static_cast<double>(m_raw) / static_cast<double>(kScale);
}

std::string Currency::toString() const
{
    const bool negative = m_raw < 0;
    const u128 mag = negative ? static_cast<u128>(-static_cast<i128>(m_raw)) : static_cast<u128>(m_raw);
    std::string s = negative ? "-" : "";
    s += digitsOf(mag / kScale);
    int frac = static_cast<int>(mag % kScale);
    if (frac != 0) {
        std::string f = digitsOf(static_cast<u128>(frac));
        f.insert(f.begin(), 4 - f.size(), '0');
        while (f.back() == '0')
            f.pop_back();
        s += '.';
        s += f;
    }
    return s;
}

std::string Currency::toFixed(int decimals) const
{
    if (decimals < 0)
        decimals = 0;
    if (decimals > 4)
        decimals = 4;
    const bool negative = m_raw < 0;
    u128 mag = negative ? static_cast<u128>(-static_cast<i128>(m_raw)) : static_cast<u128>(m_raw);
    // Half away from zero on the magnitude; widened so that max() rounds up
    // without wrapping.
    const u128 unit = static_cast<u128>(kPow10[4 - decimals]);
    mag = (mag + unit / 2) / unit * unit;
    const u128 whole = mag / kScale;
    const u128 frac = (mag % kScale) / unit;
    std::string s = (negative && mag != 0) ? "-" : "";
    s += digitsOf(whole);
    if (decimals > 0) {
        std::string f = digitsOf(frac);
        f.insert(f.begin(), static_cast<std::size_t>(decimals) - f.size(), '0');
        s += '.';
        s += f;
    }
    return s;
}

std::optional<Currency> Currency::plus(Currency other) const
{
    std::int64_t r = 0;
    if (__builtin_add_overflow(m_raw, other.m_raw, &r))
        return std::nullopt;
    return fromRaw(r);
}

std::optional<Currency> Currency::minus(Currency other) const
{
    std::int64_t r = 0;
    if (__builtin_sub_overflow(m_raw, other.m_raw, &r))
        return std::nullopt;
    return fromRaw(r);
}

std::optional<Currency> Currency::times(Currency other) const
{
    // Both operands below 2^63 in magnitude: the product fits in 127 bits.
    const i128 product = static_cast<i128>(m_raw) * static_cast<i128>(other.m_raw);
    return fromWide(divideHalfEven(product, kScale));
}

std::optional<Currency> Currency::times(std::int64_t factor) const
{
    std::int64_t r = 0;
    if (__builtin_mul_overflow(m_raw, factor, &r))
        return std::nullopt;
    return fromRaw(r);
}

std::optional<Currency> Currency::dividedBy(Currency other) const
{
    if (other.m_raw == 0)
        return std::nullopt;
    const i128 dividend = static_cast<i128>(m_raw) * kScale;
    return fromWide(divideHalfEven(dividend, other.m_raw));
}

std::optional<Currency> Currency::negated() const
{
    if (m_raw == INT64_MIN)
        return std::nullopt;
    return fromRaw(-m_raw);
}

Currency Currency::rounded(int decimals, Rounding mode) const
{
    if (decimals >= 4)
        return *this;
    if (decimals < 0)
        decimals = 0;
    const i128 unit = kPow10[4 - decimals];
    const i128 raw = m_raw;
    i128 q = raw / unit;           // toward zero
    const i128 r = raw % unit;
    if (r != 0) {
        const i128 twiceAbsR = (r < 0 ? -r : r) * 2;
        const int away = raw < 0 ? -1 : 1;
        switch (mode) {
        case Rounding::TowardZero:
            break;
        case Rounding::HalfAwayFromZero:
            if (twiceAbsR >= unit)
                q += away;
            break;
        case Rounding::HalfUp:
            // Ties go toward plus infinity: up for positives, toward zero
            // for negatives.
            if (twiceAbsR > unit || (twiceAbsR == unit && raw > 0))
                q += away;
            break;
        case Rounding::HalfEven:
            if (twiceAbsR > unit || (twiceAbsR == unit && q % 2 != 0))
                q += away;
            break;
        }
    }
    auto result = fromWide(q * unit);
    if (!result)
        throw RuntimeError(err::Overflow, "Overflow");
    return *result;
}

} // namespace kovel

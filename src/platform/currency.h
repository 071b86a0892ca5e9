// Currency: an exact amount of money held as a 64-bit count of
// ten-thousandths (four decimals). Amounts are held, stored
// and summed in this type, never in a double. Arithmetic is checked: an
// overflow is reported, never wrapped. Products and quotients are rounded to
// four decimals to the nearest, ties to even, so amounts match those
// already stored and printed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kovel {

class Currency {
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Currency() = default;

    // From a count of ten-thousandths (1.5 is fromRaw(15000)).
    static constexpr Currency fromRaw(std::int64_t raw) { Currency c; c.m_raw = raw; return c; }
    // Whole units; nullopt on overflow.
    static std::optional<Currency> fromUnits(std::int64_t units);
    // Explicit conversion from a double: the
    // double is scaled by 10000 in double precision and the scaled value
    // rounded to an integer, ties to even (0.12345 gives 0.1234, since the
    // scaled double is exactly 1234.5); nullopt when out of range or NaN.
    static std::optional<Currency> fromDouble(double value);
    // Parses an invariant text: optional blanks, optional sign, digits,
    // optional "." and up to any number of decimals (rounded to four, ties to
    // even). No thousands separators. nullopt when the text is not a number
    // or out of range.
    static std::optional<Currency> parse(std::string_view text);

    static constexpr Currency max() { return fromRaw(INT64_MAX); }
    static constexpr Currency min() { return fromRaw(INT64_MIN); }

    constexpr std::int64_t raw() const { return m_raw; }
    double toDouble() const;

    // Invariant text with "." and only the decimals needed ("12.5", "-0.0001",
    // "100"). The form used by our own storage of amounts.
    std::string toString() const;
    // Invariant text with exactly `decimals` decimals (0..4), rounded half
    // away from zero when decimals are dropped.
    std::string toFixed(int decimals) const;

    // Checked arithmetic: nullopt on overflow (or division by zero).
    std::optional<Currency> plus(Currency other) const;
    std::optional<Currency> minus(Currency other) const;
    std::optional<Currency> times(Currency other) const;    // rounded to 4 decimals, ties to even
    std::optional<Currency> times(std::int64_t factor) const;
    std::optional<Currency> dividedBy(Currency other) const; // rounded to 4 decimals, ties to even
    std::optional<Currency> negated() const;

    // Rounding of this amount to `decimals` decimals (0..4). HalfUp sends
    // ties toward plus infinity. Throws RuntimeError 6 (overflow) only when
    // the rounded amount is beyond max()/min() (a whole-unit rounding of an
    // amount within half a unit of the range's ends).
    enum class Rounding { HalfEven, HalfAwayFromZero, HalfUp, TowardZero };
    Currency rounded(int decimals, Rounding mode) const;

    friend constexpr auto operator<=>(Currency, Currency) = default;

private:
    std::int64_t m_raw = 0;
};

} // namespace kovel

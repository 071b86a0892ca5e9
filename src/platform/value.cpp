// Value conversions (CStr, CLng, CCur, CDbl, CBool and Val) in invariant
// form: numbers are read and written with "." whatever
// the user's locale, because these conversions feed stored data and
// calculations, not the screen.
#include "platform/value.h"

#include "platform/runtime_error.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace kovel {

namespace {

bool isValueBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimBlanks(std::string_view s)
{
    while (!s.empty() && isValueBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isValueBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// A whole numeric text in invariant form: blanks around, optional sign,
// digits with at most one ".", optional exponent (E followed by optional
// sign and digits). nullopt when the text is anything else or out of range.
std::optional<double> parseNumericText(std::string_view text)
{
    std::string_view s = trimBlanks(text);
    std::size_t i = 0;
    std::string buf;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-')
            buf += '-';
        ++i;
    }
    int digits = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            ++digits;
            buf += c;
        } else if (c == '.' && !point) {
            point = true;
            buf += c;
        } else {
            break;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        buf += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            buf += s[i++];
        int expDigits = 0;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++expDigits)
            buf += s[i];
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != s.size())
        return std::nullopt;
    double v = 0;
    auto [end, ec] = std::from_chars(buf.data(), buf.data() + buf.size(), v);
    if (ec != std::errc() || end != buf.data() + buf.size())
        return std::nullopt;
    return v;
}

// A date as a double: whole days, plus the time as a
// fraction of a day that counts away from day 0 for dates before it.
double dateAsDouble(const Date& d)
{
    const double frac = d.secondsOfDay() / 86400.0;
    return d.serialDay() < 0 ? d.serialDay() - frac : d.serialDay() + frac;
}

std::optional<std::int32_t> longFromDouble(double d)
{
    if (!std::isfinite(d))
        return std::nullopt;
    const double r = std::nearbyint(d);   // ties to even
    if (r < -2147483648.0 || r > 2147483647.0)
        return std::nullopt;
    return static_cast<std::int32_t>(r);
}

std::string doubleText(double d)
{
    if (d == 0)
        return "0";   // also for -0
    // Fifteen significant digits and exponent form outside 1E-5..1E15, the
    // standard text of a double.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 15);
    if (ec != std::errc())
        return {};
    std::string s(buf, end);
    for (char& c : s)
        if (c == 'e')
            c = 'E';
    return s;
}

} // namespace

VarType Value::type() const
{
    switch (m_v.index()) {
    case 0: return VarType::Empty;
    case 1: return VarType::Null;
    case 2: return VarType::Integer;
    case 3: return VarType::Long;
    case 4: return VarType::Double;
    case 5: return VarType::Currency;
    case 6: return VarType::Date;
    case 7: return VarType::String;
    case 8: return VarType::Object;
    default: return VarType::Boolean;
    }
}

bool Value::isNumeric() const
{
    switch (type()) {
    case VarType::Integer:
    case VarType::Long:
    case VarType::Double:
    case VarType::Currency:
    case VarType::Boolean:
        return true;
    default:
        return false;
    }
}

std::string Value::toText() const
{
    if (auto* i = asInteger())
        return std::to_string(*i);
    if (auto* l = asLong())
        return std::to_string(*l);
    if (auto* d = asDouble())
        return doubleText(*d);
    if (auto* c = asCurrency())
        return c->toString();
    if (auto* d = asDate())
        return d->toIso();
    if (auto* s = asString())
        return *s;
    if (auto* b = asBool())
        return *b ? "True" : "False";
    return {};   // Empty, Null, Object
}

std::optional<std::int32_t> Value::toLong() const
{
    if (isEmpty())
        return 0;
    if (auto* i = asInteger())
        return *i;
    if (auto* l = asLong())
        return *l;
    if (auto* d = asDouble())
        return longFromDouble(*d);
    if (auto* c = asCurrency()) {
        // Exact: the currency rounded to units, ties to even. Worked out
        // here rather than with rounded(), which refuses the ends of the
        // currency range, far outside a Long anyway.
        std::int64_t units = c->raw() / Currency::kScale;
        const std::int64_t rest = c->raw() % Currency::kScale;
        const std::int64_t twiceRest = (rest < 0 ? -rest : rest) * 2;
        if (twiceRest > Currency::kScale || (twiceRest == Currency::kScale && units % 2 != 0))
            units += rest < 0 ? -1 : 1;
        if (units < INT32_MIN || units > INT32_MAX)
            return std::nullopt;
        return static_cast<std::int32_t>(units);
    }
    if (auto* d = asDate())
        return longFromDouble(dateAsDouble(*d));
    if (auto* s = asString()) {
        if (auto d = parseNumericText(*s))
            return longFromDouble(*d);
        return std::nullopt;
    }
    if (auto* b = asBool())
        return *b ? -1 : 0;
    return std::nullopt;   // Null, Object
}

std::optional<Currency> Value::toCurrency() const
{
    if (isEmpty())
        return Currency();
    if (auto* i = asInteger())
        return Currency::fromUnits(*i);
    if (auto* l = asLong())
        return Currency::fromUnits(*l);
    if (auto* d = asDouble())
        return Currency::fromDouble(*d);
    if (auto* c = asCurrency())
        return *c;
    if (auto* d = asDate())
        return Currency::fromDouble(dateAsDouble(*d));
    if (auto* s = asString()) {
        // Plain decimal text is read exactly; only text with an exponent
        // goes through a double.
        if (auto c = Currency::parse(*s))
            return c;
        if (auto d = parseNumericText(*s))
            return Currency::fromDouble(*d);
        return std::nullopt;
    }
    if (auto* b = asBool())
        return Currency::fromUnits(*b ? -1 : 0);
    return std::nullopt;
}

std::optional<double> Value::toDouble() const
{
    if (isEmpty())
        return 0.0;
    if (auto* i = asInteger())
        return static_cast<double>(*i);
    if (auto* l = asLong())
        return static_cast<double>(*l);
    if (auto* d = asDouble())
        return *d;
    if (auto* c = asCurrency())
        return c->toDouble();
    if (auto* d = asDate())
        return dateAsDouble(*d);
    if (auto* s = asString())
        return parseNumericText(*s);
    if (auto* b = asBool())
        return *b ? -1.0 : 0.0;
    return std::nullopt;
}

std::optional<bool> Value::toBool() const
{
    if (auto* b = asBool())
        return *b;
    if (auto* s = asString()) {
        const std::string_view t = trimBlanks(*s);
        auto equalsNoCase = [&](std::string_view word) {
            if (t.size() != word.size())
                return false;
            for (std::size_t i = 0; i < t.size(); ++i) {
                char c = t[i];
                if (c >= 'A' && c <= 'Z')
                    c = static_cast<char>(c - 'A' + 'a');
                if (c != word[i])
                    return false;
            }
            return true;
        };
        if (equalsNoCase("true"))
            return true;
        if (equalsNoCase("false"))
            return false;
        if (auto d = parseNumericText(*s))
            return *d != 0;
        return std::nullopt;
    }
    if (isNull() || isObject())
        return std::nullopt;
    if (auto* c = asCurrency())
        return c->raw() != 0;
    auto d = toDouble();   // Empty, numbers, dates
    if (!d)
        return std::nullopt;
    return *d != 0;
}

double leadingNumber(std::string_view text)
{
    // Blanks, tabs and line feeds do not count anywhere in the text.
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n')
            s += c;

    std::size_t i = 0;
    std::string num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-')
            num += '-';
        ++i;
    }
    // Where the first significant digit stands (10^magnitude), to tell an
    // overflow from an underflow when the number does not fit a double.
    long long magnitude = 0;
    bool significant = false;
    int mantissaDigits = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            ++mantissaDigits;
            if (!point) {
                if (significant)
                    ++magnitude;
                else if (c != '0')
                    significant = true;
            } else if (!significant) {
                --magnitude;
                significant = c != '0';
            }
            num += c;
        } else if (c == '.' && !point) {
            point = true;
            num += c;
        } else {
            break;
        }
    }
    if (mantissaDigits == 0)
        return 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        bool negativeExp = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            negativeExp = s[j] == '-';
            exp += s[j++];
        }
        long long e = 0;
        const std::size_t firstDigit = j;
        for (; j < s.size() && s[j] >= '0' && s[j] <= '9'; ++j) {
            exp += s[j];
            if (e < 1000000)
                e = e * 10 + (s[j] - '0');
        }
        if (j > firstDigit) {
            num += exp;
            magnitude += negativeExp ? -e : e;
        }
    }
    double v = 0;
    auto [end, ec] = std::from_chars(num.data(), num.data() + num.size(), v);
    if (ec == std::errc::result_out_of_range) {
        // Too small reads as zero; too large is an overflow the caller traps.
        if (!significant || magnitude < 0)
            return 0;
        throw RuntimeError(err::Overflow, "Overflow");
    }
    if (ec != std::errc())
        return 0;
    return v;
}

} // namespace kovel

// Safe fragments of SQL statement texts (see sql_literal.h).
#include "database/sql_literal.h"

#include "platform/text.h"

#include <array>

namespace kovel::sqltext {

std::optional<std::string> textLiteral(std::string_view value)
{
    if (value.find('\0') != std::string_view::npos) return std::nullopt;
    std::string out;
    out.reserve(value.size() + 2);
    out += '\'';
    for (char c : value) {
        // The extra quote goes in ahead of the character itself, so a value of one single quote
        // comes out as four: the two delimiters and the doubled quote between them.
        if (c == '\'') out += '\'';
        out += c;
    }
    out += '\'';
    return out;
}

bool isPlainNumber(std::string_view value)
{
    std::size_t i = 0;
    const std::size_t n = value.size();
    if (i < n && (value[i] == '+' || value[i] == '-')) ++i;
    std::size_t intDigits = 0;
    while (i < n && value[i] >= '0' && value[i] <= '9') { ++i; ++intDigits; }
    std::size_t fracDigits = 0;
    if (i < n && value[i] == '.') {
        ++i;
        while (i < n && value[i] >= '0' && value[i] <= '9') { ++i; ++fracDigits; }
    }
    // The scan stops at the first character that does not fit, so "1.2.3" ends at index 3 of 5 and
    // is refused. The digit sum refuses "-." and the empty text, which reach the end without a
    // digit.
    return i == n && intDigits + fracDigits > 0;
}

std::optional<std::string> numberLiteral(std::string_view value)
{
    std::string trimmed = text::trimBlanks(value);
    if (!isPlainNumber(trimmed)) return std::nullopt;
    return trimmed;
}

std::optional<std::string> amountLiteral(std::string_view value)
{
    std::optional<std::string> number = numberLiteral(value);
    if (!number) return std::nullopt;
    // Needs no quote doubling, since numberLiteral lets through only a sign, digits and a point.
    return "'" + *number + "'";
}

std::string dateLiteral(const Date& value)
{
    return "'" + value.toIso() + "'";
}

std::optional<std::string> dateLiteral(std::string_view isoText)
{
    std::optional<Date> d = Date::parseIso(isoText);
    if (!d) return std::nullopt;
    // Written from the parsed date, so no part of the input text itself reaches the statement.
    return dateLiteral(*d);
}

std::optional<std::string> bracketedName(std::string_view name)
{
    if (name.empty()) return std::nullopt;
    // Read as unsigned: where char is signed, bytes from 0x80 up would be negative and fall under
    // the 0x20 test, refusing accented names.
    for (unsigned char c : name) {
        if (c == '[' || c == ']' || c < 0x20 || c == 0x7f) return std::nullopt;
    }
    return "[" + std::string(name) + "]";
}

std::string bareName(std::string_view name)
{
    // The size test keeps front() and back() off an empty text. "[]" gives an empty name, which
    // bracketedName refuses.
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']')
        return std::string(name.substr(1, name.size() - 2));
    return std::string(name);
}

std::optional<std::string> comparisonOperator(std::string_view op)
{
    static constexpr std::array<const char*, 7> kOperators{"=", "<>", "<", "<=", ">", ">=", "LIKE"};
    const std::string wanted = text::ucase(text::trimBlanks(op));
    for (const char* known : kOperators)
        if (wanted == known) return std::string(known);
    return std::nullopt;
}

} // namespace kovel::sqltext

// The statement dialect of the system adapted to SQLite, in one place: the
// date literals #2009-12-31# (ISO) and #12/31/2009# (always month
// first) become '2009-12-31'. Everything inside quoted
// strings, quoted identifiers ("x", [x], `x`) and comments is left alone.
// Also here: the splitting of a text of several statements, which needs the
// same knowledge of strings and comments.
#include "platform/date.h"
#include "platform/db_internal.h"

#include <cctype>
#include <cstdio>
#include <optional>

namespace kovel::db {

namespace {

// Index just past the quoted region that starts at `i` (a quote char), or
// sql.size() when it is not closed. A doubled closing char stays inside.
std::size_t skipQuoted(std::string_view sql, std::size_t i)
{
    char close = sql[i] == '[' ? ']' : sql[i];
    std::size_t j = i + 1;
    while (j < sql.size()) {
        if (sql[j] == close) {
            if (close != ']' && j + 1 < sql.size() && sql[j + 1] == close) {
                j += 2;
                continue;
            }
            return j + 1;
        }
        ++j;
    }
    return sql.size();
}

// Index just past the comment that starts at `i`, or i when none starts there.
std::size_t skipComment(std::string_view sql, std::size_t i)
{
    if (i + 1 >= sql.size()) return i;
    if (sql[i] == '-' && sql[i + 1] == '-') {
        std::size_t e = sql.find('\n', i + 2);
        return e == std::string_view::npos ? sql.size() : e + 1;
    }
    if (sql[i] == '/' && sql[i + 1] == '*') {
        std::size_t e = sql.find("*/", i + 2);
        return e == std::string_view::npos ? sql.size() : e + 2;
    }
    return i;
}

bool isQuote(char c)
{
    return c == '\'' || c == '"' || c == '[' || c == '`';
}

std::string_view trim(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Reads an unsigned number of 1..maxDigits digits at s[i], advancing i.
std::optional<int> readNumber(std::string_view s, std::size_t& i, std::size_t maxDigits)
{
    std::size_t start = i;
    int v = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && i - start < maxDigits) {
        v = v * 10 + (s[i] - '0');
        ++i;
    }
    if (i == start) return std::nullopt;
    if (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;   // too many digits
    return v;
}

// The ISO text of a date literal's content, or nullopt when it is not one.
std::optional<std::string> isoOfDateLiteral(std::string_view body)
{
    std::string_view s = trim(body);
    std::size_t i = 0;
    int year = 0, month = 0, day = 0;

    std::size_t firstStart = i;
    auto a = readNumber(s, i, 4);
    if (!a || i >= s.size() || (s[i] != '-' && s[i] != '/')) return std::nullopt;
    char sep = s[i++];
    bool yearFirst = (i - 1 - firstStart) == 4;
    auto b = readNumber(s, i, 2);
    if (!b || i >= s.size() || s[i] != sep) return std::nullopt;
    ++i;
    std::size_t thirdStart = i;
    auto c = readNumber(s, i, 4);
    if (!c) return std::nullopt;
    if (yearFirst) {
        year = *a; month = *b; day = *c;
        if (i - thirdStart > 2) return std::nullopt;
    } else {
        if (sep != '/' || i - thirdStart != 4) return std::nullopt;   // month/day/year, four-digit year
        month = *a; day = *b; year = *c;
    }
    if (year < 100 || !Date::isValid(year, month, day)) return std::nullopt;

    int hour = 0, minute = 0, second = 0;
    std::string_view rest = trim(s.substr(i));
    if (!rest.empty()) {
        if (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) return std::nullopt;
        std::size_t k = 0;
        auto h = readNumber(rest, k, 2);
        if (!h || k >= rest.size() || rest[k] != ':') return std::nullopt;
        ++k;
        std::size_t mStart = k;
        auto m = readNumber(rest, k, 2);
        if (!m || k - mStart != 2) return std::nullopt;
        std::optional<int> sec = 0;
        if (k < rest.size() && rest[k] == ':') {
            ++k;
            std::size_t sStart = k;
            sec = readNumber(rest, k, 2);
            if (!sec || k - sStart != 2) return std::nullopt;
        }
        std::string_view suffix = trim(rest.substr(k));
        hour = *h;
        if (!suffix.empty()) {
            std::string up;
            for (char ch : suffix) up += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            if ((up != "AM" && up != "PM") || hour < 1 || hour > 12) return std::nullopt;
            if (up == "AM" && hour == 12) hour = 0;
            if (up == "PM" && hour != 12) hour += 12;
        }
        minute = *m;
        second = *sec;
        if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    }

    char buf[64];
    if (hour == 0 && minute == 0 && second == 0)
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    else
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return std::string(buf);
}

// True when the piece holds something besides blanks, comments and ';'.
bool hasCode(std::string_view sql)
{
    std::size_t i = 0;
    while (i < sql.size()) {
        std::size_t e = skipComment(sql, i);
        if (e != i) {
            i = e;
            continue;
        }
        unsigned char c = static_cast<unsigned char>(sql[i]);
        if (!std::isspace(c) && c != ';') return true;
        ++i;
    }
    return false;
}

} // namespace

bool translateSqlDialect(std::string_view sql, std::string& out, DbError& err)
{
    out.clear();
    // The engine reads a text only up to a NUL byte: what follows would be
    // lost, or read as a statement of its own that never ends.
    if (sql.find('\0') != std::string_view::npos) {
        err = detail::makeError(detail::code::SyntaxError,
                                "Syntax error in query expression: the text holds a NUL character.");
        return false;
    }
    out.reserve(sql.size());
    std::size_t i = 0;
    while (i < sql.size()) {
        char c = sql[i];
        if (isQuote(c)) {
            std::size_t e = skipQuoted(sql, i);
            out.append(sql.substr(i, e - i));
            i = e;
            continue;
        }
        std::size_t e = skipComment(sql, i);
        if (e != i) {
            out.append(sql.substr(i, e - i));
            i = e;
            continue;
        }
        if (c == '#') {
            std::size_t close = sql.find('#', i + 1);
            std::string_view literal = sql.substr(i, close == std::string_view::npos ? sql.size() - i : close - i + 1);
            std::optional<std::string> iso;
            if (close != std::string_view::npos) iso = isoOfDateLiteral(sql.substr(i + 1, close - i - 1));
            // Written against a quote, its own quotes would merge it into
            // the text beside it ('x'#2009-12-31# read as one string).
            const bool againstQuote = (!out.empty() && out.back() == '\'') ||
                                      (close != std::string_view::npos && close + 1 < sql.size() &&
                                       (sql[close + 1] == '\'' || sql[close + 1] == '#'));
            if (!iso || againstQuote) {
                err = detail::makeError(detail::code::SyntaxError,
                                        "Syntax error in date in query expression '" + std::string(literal) + "'.");
                out.clear();
                return false;
            }
            out += '\'';
            out += *iso;
            out += '\'';
            i = close + 1;
            continue;
        }
        out += c;
        ++i;
    }
    return true;
}

std::vector<std::string> splitStatements(std::string_view sql)
{
    std::vector<std::string> out;
    auto push = [&](std::string_view piece) {
        if (hasCode(piece)) out.emplace_back(trim(piece));
    };
    std::size_t start = 0, i = 0;
    while (i < sql.size()) {
        char c = sql[i];
        if (isQuote(c)) {
            i = skipQuoted(sql, i);
            continue;
        }
        std::size_t e = skipComment(sql, i);
        if (e != i) {
            i = e;
            continue;
        }
        ++i;
        if (c == ';') {
            std::string piece(sql.substr(start, i - start));
            // A ';' inside a trigger body does not end the statement.
            if (sqlite3_complete(piece.c_str())) {
                push(piece);
                start = i;
            }
        }
    }
    if (start < sql.size()) push(sql.substr(start));
    return out;
}

} // namespace kovel::db

// Text functions over UTF-8 (see text.h). Every function works on the text's
// characters: a decoder splits the bytes into code points, keeping each stray
// byte of invalid UTF-8 as a character of its own (a value above the Unicode
// range, so it only ever equals the same byte) so that texts come back with
// exactly the bytes they went in with. Case mappings come from Qt's Unicode
// tables, one code point at a time.
#include "platform/text.h"

#include "platform/runtime_error.h"

#include <QChar>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>


namespace kovel::text {

namespace {

// A stray byte b decodes to kStrayBase + b: outside Unicode, so it never
// equals a real character and is never case-mapped.
constexpr char32_t kStrayBase = 0x110000;

[[noreturn]] void invalidArgument()
{
    throw RuntimeError(err::InvalidArgument, "Invalid procedure call or argument");
}

bool isCont(unsigned char c) { return (c & 0xC0) == 0x80; }

// Decodes the character at s[i]; `n` receives its length in bytes.
char32_t decodeAt(std::string_view s, std::size_t i, std::size_t& n)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const std::size_t left = s.size() - i;
    const unsigned char c = b(0);
    n = 1;
    if (c < 0x80) return c;
    if (c >= 0xC2 && c <= 0xDF && left >= 2 && isCont(b(1))) {
        n = 2;
        return (char32_t(c & 0x1F) << 6) | (b(1) & 0x3F);
    }
    if (c >= 0xE0 && c <= 0xEF && left >= 3 && isCont(b(1)) && isCont(b(2))) {
        const bool ok = (c == 0xE0) ? b(1) >= 0xA0 : (c == 0xED) ? b(1) <= 0x9F : true;
        if (ok) {
            n = 3;
            return (char32_t(c & 0x0F) << 12) | (char32_t(b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        }
    }
    if (c >= 0xF0 && c <= 0xF4 && left >= 4 && isCont(b(1)) && isCont(b(2)) && isCont(b(3))) {
        const bool ok = (c == 0xF0) ? b(1) >= 0x90 : (c == 0xF4) ? b(1) <= 0x8F : true;
        if (ok) {
            n = 4;
            return (char32_t(c & 0x07) << 18) | (char32_t(b(1) & 0x3F) << 12)
                 | (char32_t(b(2) & 0x3F) << 6) | (b(3) & 0x3F);
        }
    }
    return kStrayBase + c;
}

void encode(char32_t cp, std::string& out)
{
    if (cp >= kStrayBase) {
        out += static_cast<char>(cp - kStrayBase);
    } else if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char32_t fold(char32_t cp)
{
    return cp >= kStrayBase ? cp : QChar::toCaseFolded(cp);
}

// A text as characters, with the byte offset where each one starts
// (offsets[cps.size()] is the text's size).
struct Decoded {
    std::u32string cps;
    std::vector<std::size_t> offsets;
};

Decoded decode(std::string_view s, bool folded)
{
    Decoded d;
    d.cps.reserve(s.size());
    d.offsets.reserve(s.size() + 1);
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t n;
        const char32_t cp = decodeAt(s, i, n);
        d.cps += folded ? fold(cp) : cp;
        d.offsets.push_back(i);
        i += n;
    }
    d.offsets.push_back(s.size());
    return d;
}

// Byte offset of the character after the first n (the text's size when it
// has no more than n).
std::size_t offsetOf(std::string_view s, long n)
{
    std::size_t i = 0;
    long k = 0;
    while (k < n && i < s.size()) {
        const std::size_t run = asciiRun(s.substr(i), static_cast<std::size_t>(n - k));
        i += run;
        k += static_cast<long>(run);
        if (k >= n || i >= s.size())
            break;
        std::size_t len;
        decodeAt(s, i, len);
        i += len;
        ++k;
    }
    return i;
}

template <class Map>
std::string mapChars(std::string_view s, Map map)
{
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t n;
        const char32_t cp = decodeAt(s, i, n);
        if (cp < 0x80 || cp >= kStrayBase) {
            out.append(s.substr(i, n));
            if (cp < 0x80) out.back() = static_cast<char>(map(cp));
        } else {
            encode(map(cp), out);
        }
        i += n;
    }
    return out;
}

} // namespace

std::size_t asciiRun(std::string_view s, std::size_t most)
{
    const std::size_t end = std::min(most, s.size());
    std::size_t k = 0;
    for (; k + 8 <= end; k += 8) {
        std::uint64_t w;
        std::memcpy(&w, s.data() + k, 8);
        const std::uint64_t high = w & 0x8080808080808080ULL;
        if (high != 0) {
            // A word holding an accented letter still gives the ASCII bytes
            // before it in one step. The first byte in memory is the word's
            // lowest on a little-endian machine, its highest on a big-endian one.
            if constexpr (std::endian::native == std::endian::little)
                return k + static_cast<std::size_t>(std::countr_zero(high)) / 8;
            else
                return k + static_cast<std::size_t>(std::countl_zero(high)) / 8;
        }
    }
    while (k < end && static_cast<unsigned char>(s[k]) < 0x80)
        ++k;
    return k;
}

bool isAscii(std::string_view s)
{
    return asciiRun(s, s.size()) == s.size();
}

std::string lowerAscii(std::string_view s)
{
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

namespace {

// The shown part of a name and what follows it in brackets (empty when
// nothing does): its length when it is cut, and the code points of the
// first few characters that need them.
std::pair<std::string, std::string> shownName(std::string_view s, bool basque)
{
    const long length = len(s);
    const bool cut = length > kShownNameLength;
    std::string shown(cut ? left(s, kShownNameLength) + "…" : std::string(s));
    std::string after;
    if (cut) after = withThousands(length) + (basque ? " karaktere" : " caracteres");
    if (!isAscii(s)) {
        std::string points;
        int listed = 0;
        for (std::size_t i = 0; i < s.size();) {
            std::size_t n = 1;
            const char32_t cp = decodeAt(s, i, n);
            i += n;
            if (cp < 0x80) continue;
            if (listed == kShownCodePoints) {
                points += ", …";
                break;
            }
            char buf[16];
            if (cp >= kStrayBase) std::snprintf(buf, sizeof buf, "0x%02X", static_cast<unsigned>(cp - kStrayBase));
            else std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
            points += (points.empty() ? "" : ", ") + std::string(buf);
            ++listed;
        }
        after += (after.empty() ? "" : "; ") + points;
    }
    return {shown, after};
}

} // namespace

std::string withCodePoints(std::string_view s, bool basque)
{
    const auto [shown, after] = shownName(s, basque);
    return after.empty() ? shown : shown + " (" + after + ")";
}

std::string quotedWithCodePoints(std::string_view s, bool basque)
{
    const auto [shown, after] = shownName(s, basque);
    return "'" + shown + "'" + (after.empty() ? "" : " (" + after + ")");
}

std::string withThousands(long long n)
{
    std::string digits = std::to_string(n < 0 ? -n : n);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ".");
    return (n < 0 ? "-" : "") + digits;
}

long len(std::string_view s)
{
    long count = 0;
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t run = asciiRun(s.substr(i), s.size() - i);
        i += run;
        count += static_cast<long>(run);
        if (i >= s.size())
            break;
        // A two-byte letter (the accented Latin ones) without the full decode.
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0xC2 && c <= 0xDF && i + 1 < s.size() && isCont(static_cast<unsigned char>(s[i + 1]))) {
            i += 2;
        } else {
            std::size_t n;
            decodeAt(s, i, n);
            i += n;
        }
        ++count;
    }
    return count;
}

std::string left(std::string_view s, long n)
{
    if (n < 0) invalidArgument();
    return std::string(s.substr(0, offsetOf(s, n)));
}

std::string right(std::string_view s, long n)
{
    if (n < 0) invalidArgument();
    const long total = len(s);
    if (n >= total) return std::string(s);
    return std::string(s.substr(offsetOf(s, total - n)));
}

std::string mid(std::string_view s, long start)
{
    if (start < 1) invalidArgument();
    return std::string(s.substr(offsetOf(s, start - 1)));
}

std::string mid(std::string_view s, long start, long length)
{
    if (start < 1 || length < 0) invalidArgument();
    const std::string_view rest = s.substr(offsetOf(s, start - 1));
    return std::string(rest.substr(0, offsetOf(rest, length)));
}

std::string ltrim(std::string_view s)
{
    const auto p = s.find_first_not_of(' ');
    return p == std::string_view::npos ? std::string() : std::string(s.substr(p));
}

std::string rtrim(std::string_view s)
{
    const auto p = s.find_last_not_of(' ');
    return p == std::string_view::npos ? std::string() : std::string(s.substr(0, p + 1));
}

namespace {

// The view without the spaces around it (no copy made).
std::string_view trimmedView(std::string_view s)
{
    const auto b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

} // namespace

std::string trim(std::string_view s)
{
    return std::string(trimmedView(s));
}

std::string trimBlanks(std::string_view s)
{
    constexpr std::string_view blanks = " \t\r\n";
    const auto b = s.find_first_not_of(blanks);
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(blanks);
    return std::string(s.substr(b, e - b + 1));
}

std::string ucase(std::string_view s)
{
    // Plain ASCII (object, property and column names, codes) has only a-z
    // to change, which is all the Unicode mapping would do to it.
    bool ascii = true;
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) { ascii = false; break; }
    if (ascii) {
        std::string out(s);
        for (char& c : out)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return out;
    }
    return mapChars(s, [](char32_t c) { return QChar::toUpper(c); });
}

std::string lcase(std::string_view s)
{
    return mapChars(s, [](char32_t c) { return QChar::toLower(c); });
}

std::string ucaseTrim(std::string_view s)
{
    return ucase(trimmedView(s));
}

long instr(std::string_view s, std::string_view find, Compare compare)
{
    return instr(1, s, find, compare);
}

long instr(long start, std::string_view s, std::string_view find, Compare compare)
{
    if (start < 1) invalidArgument();
    const bool folded = compare == Compare::Text;
    const Decoded text = decode(s, folded);
    if (static_cast<std::size_t>(start) > text.cps.size()) return 0;
    if (find.empty()) return start;
    const std::size_t p = text.cps.find(decode(find, folded).cps, static_cast<std::size_t>(start - 1));
    return p == std::u32string::npos ? 0 : static_cast<long>(p + 1);
}

std::string replace(std::string_view s, std::string_view find, std::string_view with, Compare compare)
{
    if (find.empty()) return std::string(s);
    const bool folded = compare == Compare::Text;
    const Decoded text = decode(s, folded);
    const std::u32string what = decode(find, folded).cps;
    std::string out;
    std::size_t from = 0;   // in characters
    for (;;) {
        const std::size_t p = text.cps.find(what, from);
        if (p == std::u32string::npos) break;
        out.append(s.substr(text.offsets[from], text.offsets[p] - text.offsets[from]));
        out.append(with);
        from = p + what.size();
    }
    out.append(s.substr(text.offsets[from]));
    return out;
}

int compareNoCase(std::string_view a, std::string_view b)
{
    // Character by character, folded as they are met: no decoded copies
    // (names are compared by the thousand at start-up), and an ASCII
    // character folds by itself.
    const auto siguiente = [](std::string_view s, std::size_t& i) -> char32_t {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            return c >= 'A' && c <= 'Z' ? char32_t(c - 'A' + 'a') : char32_t(c);
        }
        std::size_t n;
        const char32_t cp = fold(decodeAt(s, i, n));
        i += n;
        return cp;
    };
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t x = siguiente(a, i);
        const char32_t y = siguiente(b, j);
        if (x != y) return x < y ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

bool equalsNoCase(std::string_view a, std::string_view b)
{
    return compareNoCase(a, b) == 0;
}

std::string foldCase(std::string_view s)
{
    return mapChars(s, fold);
}

std::string space(long n)
{
    if (n < 0) invalidArgument();
    return std::string(static_cast<std::size_t>(n), ' ');
}

std::string string(long n, std::string_view ch)
{
    if (n < 0 || ch.empty()) invalidArgument();
    std::size_t chLen;
    decodeAt(ch, 0, chLen);
    const std::string_view one = ch.substr(0, chLen);
    std::string out;
    out.reserve(one.size() * static_cast<std::size_t>(n));
    for (long k = 0; k < n; ++k) out.append(one);
    return out;
}

std::vector<std::string> split(std::string_view s, std::string_view delimiter, long limit, Compare compare)
{
    if (limit < -1) invalidArgument();
    std::vector<std::string> parts;
    if (s.empty() || limit == 0) return parts;
    if (delimiter.empty() || limit == 1) {
        parts.emplace_back(s);
        return parts;
    }
    const bool folded = compare == Compare::Text;
    const Decoded text = decode(s, folded);
    const std::u32string what = decode(delimiter, folded).cps;
    std::size_t from = 0;
    while (limit < 0 || static_cast<long>(parts.size()) < limit - 1) {
        const std::size_t p = text.cps.find(what, from);
        if (p == std::u32string::npos) break;
        parts.emplace_back(s.substr(text.offsets[from], text.offsets[p] - text.offsets[from]));
        from = p + what.size();
    }
    parts.emplace_back(s.substr(text.offsets[from]));
    return parts;
}

std::string join(const std::vector<std::string>& parts, std::string_view delimiter)
{
    std::string out;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (k) out.append(delimiter);
        out.append(parts[k]);
    }
    return out;
}

} // namespace kovel::text

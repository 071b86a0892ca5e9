// Text comparison inside the database as the system expects it: names and
// codes compare without regard to letter case for every letter, accented ones
// and Ñ included (SQLite's own NOCASE, UPPER, LOWER and LIKE only know A-Z).
// The replacements are registered on every connection the layer opens, the
// database generator's too, so that indexes on NOCASE columns are built and
// searched in the same order.
//
// The order of the collation: both texts case-folded, then compared by UTF-16
// code units (QString's case-insensitive comparison). Texts of plain ASCII
// take a shortcut that gives the same order.
#include "platform/db_internal.h"
#include "platform/value.h"

#include <QList>
#include <QString>

#include <string>
#include <vector>

namespace kovel::db::detail {

namespace {

unsigned char lowerAscii(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

QString toQString(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::string_view valueText(sqlite3_value* v)
{
    const unsigned char* t = sqlite3_value_text(v);
    int n = sqlite3_value_bytes(v);
    return t ? std::string_view(reinterpret_cast<const char*>(t), static_cast<std::size_t>(n)) : std::string_view();
}

int collateNoCase(void*, int n1, const void* s1, int n2, const void* s2)
{
    return compareNoCase(std::string_view(static_cast<const char*>(s1), static_cast<std::size_t>(n1)),
                         std::string_view(static_cast<const char*>(s2), static_cast<std::size_t>(n2)));
}

void resultUtf8(sqlite3_context* ctx, const QString& s)
{
    QByteArray b = s.toUtf8();
    sqlite3_result_text(ctx, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
}

void upperFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return;   // result stays NULL
    resultUtf8(ctx, toQString(valueText(argv[0])).toUpper());
}

void lowerFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return;
    resultUtf8(ctx, toQString(valueText(argv[0])).toLower());
}

// One element of a LIKE pattern.
struct PatternItem {
    enum Kind { Literal, One, Any } kind;
    char32_t ch;
};

bool likeMatch(const std::vector<PatternItem>& pat, const std::vector<char32_t>& s)
{
    // Greedy walk, going back to the last % on a mismatch.
    std::size_t pi = 0, si = 0, starP = std::string::npos, starS = 0;
    while (si < s.size()) {
        if (pi < pat.size() && (pat[pi].kind == PatternItem::One ||
                                (pat[pi].kind == PatternItem::Literal && pat[pi].ch == s[si]))) {
            ++pi;
            ++si;
        } else if (pi < pat.size() && pat[pi].kind == PatternItem::Any) {
            starP = pi++;
            starS = si;
        } else if (starP != std::string::npos) {
            pi = starP + 1;
            si = ++starS;
        } else {
            return false;
        }
    }
    while (pi < pat.size() && pat[pi].kind == PatternItem::Any) ++pi;
    return pi == pat.size();
}

std::vector<char32_t> foldedUcs4(sqlite3_value* v)
{
    QList<uint> u = toQString(valueText(v)).toCaseFolded().toUcs4();
    return std::vector<char32_t>(u.begin(), u.end());
}

// like(pattern, text [, escape]): X LIKE P calls like(P, X).
void likeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) return;
    char32_t escape = 0;
    bool hasEscape = false;
    if (argc == 3) {
        if (sqlite3_value_type(argv[2]) == SQLITE_NULL) return;
        std::vector<char32_t> e = foldedUcs4(argv[2]);
        if (e.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = e[0];
        hasEscape = true;
    }
    std::vector<char32_t> p = foldedUcs4(argv[0]);
    std::vector<PatternItem> items;
    items.reserve(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (hasEscape && p[i] == escape && i + 1 < p.size()) {
            items.push_back({PatternItem::Literal, p[++i]});
        } else if (p[i] == U'%') {
            if (items.empty() || items.back().kind != PatternItem::Any) items.push_back({PatternItem::Any, 0});
        } else if (p[i] == U'_') {
            items.push_back({PatternItem::One, 0});
        } else {
            items.push_back({PatternItem::Literal, p[i]});
        }
    }
    sqlite3_result_int(ctx, likeMatch(items, foldedUcs4(argv[1])) ? 1 : 0);
}

} // namespace

int compareNoCase(std::string_view a, std::string_view b)
{
    if (isAscii(a) && isAscii(b)) {
        std::size_t n = std::min(a.size(), b.size());
        for (std::size_t i = 0; i < n; ++i) {
            unsigned char x = lowerAscii(static_cast<unsigned char>(a[i]));
            unsigned char y = lowerAscii(static_cast<unsigned char>(b[i]));
            if (x != y) return x < y ? -1 : 1;
        }
        return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
    }
    int c = QString::compare(toQString(a), toQString(b), Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool sameName(std::string_view a, std::string_view b)
{
    // Field names are looked up by the thousand while rows are read: two
    // ASCII names of different lengths differ without a closer look.
    if (a.size() != b.size() && isAscii(a) && isAscii(b)) return false;
    return compareNoCase(a, b) == 0;
}

std::string quoteIdentifier(std::string_view name)
{
    std::string q = "\"";
    for (char c : name) {
        if (c == '"') q += '"';
        q += c;
    }
    q += '"';
    return q;
}

// VAL(text): the one leading-number reading of the program (value.h), so
// statements filter on the number a text column starts with ("2006 " reads
// 2006). Null stays Null; a number too large for a double is an error.
void valFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const unsigned char* t = sqlite3_value_text(argv[0]);
    try {
        sqlite3_result_double(ctx, kovel::leadingNumber(t ? reinterpret_cast<const char*>(t) : ""));
    } catch (...) {
        sqlite3_result_error(ctx, "Desbordamiento", -1);
    }
}

// ISNUMERIC(text): whether the text reads whole as a number, blanks around it
// allowed: an optional sign, digits with at most one decimal point, and an
// optional exponent (E or D, signed). Null and a blank text are not numbers.
bool textIsNumeric(std::string_view s)
{
    std::size_t i = 0, n = s.size();
    while (i < n && s[i] == ' ') ++i;
    while (n > i && s[n - 1] == ' ') --n;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    bool digitos = false, punto = false;
    for (; i < n; ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') digitos = true;
        else if (c == '.' && !punto) punto = true;
        else break;
    }
    if (!digitos) return false;
    if (i < n && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        bool exponente = false;
        while (i < n && s[i] >= '0' && s[i] <= '9') { ++i; exponente = true; }
        if (!exponente) return false;
    }
    return i == n;
}

void isNumericFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER || sqlite3_value_type(argv[0]) == SQLITE_FLOAT) {
        sqlite3_result_int(ctx, 1);
        return;
    }
    const unsigned char* t = sqlite3_value_text(argv[0]);
    sqlite3_result_int(ctx, textIsNumeric(t ? reinterpret_cast<const char*>(t) : "") ? 1 : 0);
}

bool registerTextFunctions(sqlite3* db)
{
    // Without side effects: a file's own definitions may call them.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    if (sqlite3_create_collation_v2(db, "NOCASE", SQLITE_UTF8, nullptr, collateNoCase, nullptr) != SQLITE_OK)
        return false;
    struct F {
        const char* name;
        int args;
        void (*fn)(sqlite3_context*, int, sqlite3_value**);
    };
    const F functions[] = {
        {"upper", 1, upperFunction}, {"ucase", 1, upperFunction}, {"lower", 1, lowerFunction},
        {"lcase", 1, lowerFunction}, {"like", 2, likeFunction},   {"like", 3, likeFunction},
        {"val", 1, valFunction},     {"isnumeric", 1, isNumericFunction},
    };
    for (const F& f : functions)
        if (sqlite3_create_function_v2(db, f.name, f.args, flags, nullptr, f.fn, nullptr, nullptr, nullptr) !=
            SQLITE_OK)
            return false;
    return true;
}

} // namespace kovel::db::detail

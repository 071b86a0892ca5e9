// Safe fragments of SQL statement texts. The components hand statements to
// each other as texts, so every value and name written into one goes through
// here: a value can then only ever be a value, and a name only a name, never
// a fragment of statement. The storage interface builds its criteria clauses
// with these, and the SQL connection manager builds its statements with them.
//
// Each function gives the fragment to write, or nothing when the input cannot
// be written safely; the caller then refuses to build the statement at all
// (a statement built without the refused fragment would silently ask something
// else). Values that need no text at all (stored-query parameters, the
// layer's bound parameters) are bound instead and never come here.
#pragma once

#include "platform/date.h"

#include <optional>
#include <string>
#include <string_view>

namespace kovel::sqltext {

// The literal of an empty value.
inline constexpr const char* kNull = "NULL";

// A text value between single quotes, each single quote inside it doubled:
// 'O''Donnell'. Refused when the text holds a NUL character (the engine
// would cut the statement there).
std::optional<std::string> textLiteral(std::string_view value);

// A plain decimal number, written unquoted as given without the blanks
// around it: an optional sign, digits, and at most one "." with digits
// ("12", "-3", "0.5", ".5", "7."). Everything else is refused: thousands
// separators, a decimal comma, exponents, words ("3 OR 1=1"), empty texts.
std::optional<std::string> numberLiteral(std::string_view value);
bool isPlainNumber(std::string_view value);
// An amount: the same plain decimal number, quoted ('1234.50'). A money
// column keeps the exact text; an unquoted number would pass through a
// double on its way in and lose the last of sixteen digits. A column of
// numbers still takes it as a number.
std::optional<std::string> amountLiteral(std::string_view value);

// A date in the one fixed form the database stores: '2009-12-31', with the
// time ('2009-12-31 13:05:00') only when it has one.
std::string dateLiteral(const Date& value);
// The same from a "YYYY-MM-DD" text (optionally " HH:MM:SS"); refused when
// it is not a valid date.
std::optional<std::string> dateLiteral(std::string_view isoText);

// A table, query or field name between square brackets: [LISTA_SIGLAS].
// Refused when empty, or holding "[", "]" or a control character, which
// no name of the system's databases holds and which could end the name.
std::optional<std::string> bracketedName(std::string_view name);
// A name without one pair of surrounding square brackets, as names are
// written in definition rows: "[CODIGO]" gives "CODIGO"; any other text is
// returned unchanged.
std::string bareName(std::string_view name);

// A comparison operator from the fixed list =, <>, <, <=, >, >=, LIKE
// (blanks around and letter case ignored), in its canonical spelling.
// Anything else ("OR", "=1 OR", ";") is refused.
std::optional<std::string> comparisonOperator(std::string_view op);

} // namespace kovel::sqltext

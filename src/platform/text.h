// The system's string functions (Len, Left, Mid, InStr, case, trimming) over
// UTF-8 texts. Lengths and positions count characters (code points), not
// bytes, and positions start at 1, so "año" has length 3 and Mid("año", 2, 1)
// is "ñ". A byte that is not part of a valid UTF-8 sequence counts as one
// character and is kept as it is, so no function here loses or invents bytes.
// An invalid argument (a start below 1, a negative length) throws
// RuntimeError 5 "Invalid procedure call or argument", which the calling
// procedure's ErrorTrap reports. Letter case is
// mapped one character at a time with the Unicode simple case mappings (ñ/Ñ,
// á/Á, ü/Ü, ç/Ç...; ß stays ß: it has no one-letter capital), and the
// case-insensitive comparisons treat a letter and its capital as equal but
// keep accents apart ("a" is not "á"), so texts that differ by an accent
// stay distinct.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kovel::text {

// How two texts are compared: exactly, or without regard to letter case
// (vbBinaryCompare and vbTextCompare).
enum class Compare { Binary = 0, Text = 1 };

// Number of characters.
long len(std::string_view s);

// How many bytes from the start are ASCII (each one character), looking at
// no more than `most` of them; a word at a time, for walks over texts that
// are mostly plain.
std::size_t asciiRun(std::string_view s, std::size_t most);
// Whether every byte is ASCII, and the text with ASCII capitals in lower
// case (other bytes as they are): between ASCII names, equality of these
// forms is equality without regard to letter case, so they can key a lookup.
// It is also how the database engine compares the names of tables, columns
// and other objects, and its keywords, whatever letters they hold: two
// names are one name to the engine exactly when these forms are equal
// ("PROVıNCIA" is not "PROVINCIA" there).
bool isAscii(std::string_view s);
std::string lowerAscii(std::string_view s);
// A name as a box shows it: itself when it is plain ASCII; otherwise
// followed by the code points of its other characters, so that a user can
// tell it from the name it looks like ("PERSОNAS (U+041E)"); a byte that is
// no part of a UTF-8 character is shown as "0xNN". Only the first
// kShownCodePoints of them are listed, ", …" after them when there are
// more. A name longer than kShownNameLength characters is shown cut to
// them, "…" after it, with its length in the box's language (Spanish, or
// Basque when `basque`): "AAAA… (2.000 caracteres; U+00D1, …)", so that a
// box naming it stays readable.
inline constexpr long kShownNameLength = 48;
inline constexpr int kShownCodePoints = 4;
std::string withCodePoints(std::string_view s, bool basque = false);
// The same with the name in single quotes, the rest after them
// ("'PERSОNAS' (U+041E)", "'AAAA…' (2.000 caracteres)"), as boxes quote
// names.
std::string quotedWithCodePoints(std::string_view s, bool basque = false);
// A whole number with its thousands grouped by a full stop, as Spanish
// and Basque write them ("100.000").
std::string withThousands(long long n);

// The first / last n characters; the whole text when n >= len. Throws 5 when
// n < 0.
std::string left(std::string_view s, long n);
std::string right(std::string_view s, long n);
// The characters from 1-based `start` to the end, or `length` of them. A start
// beyond the end gives "". Throws 5 when start < 1 or length < 0.
std::string mid(std::string_view s, long start);
std::string mid(std::string_view s, long start, long length);

// Removes spaces (only the space character, not tabs or line ends) from both
// ends, the start or the end.
std::string trim(std::string_view s);
std::string ltrim(std::string_view s);
std::string rtrim(std::string_view s);
// Removes blanks from both ends: spaces, tabs, carriage returns and line feeds.
std::string trimBlanks(std::string_view s);

std::string ucase(std::string_view s);
std::string lcase(std::string_view s);
// UCase(Trim(s)): the form in which names and keys are stored and compared.
std::string ucaseTrim(std::string_view s);

// 1-based character position of the first `find` in `s` at or after `start`;
// 0 when there is none, and 0 when start is beyond the end of `s` (so always
// 0 for an empty `s`). An empty `find` otherwise gives `start`. Throws 5 when
// start < 1.
long instr(std::string_view s, std::string_view find, Compare compare = Compare::Binary);
long instr(long start, std::string_view s, std::string_view find, Compare compare = Compare::Binary);

// Every `find` replaced by `with`, left to right, without overlaps; an empty
// `find` leaves the text unchanged.
std::string replace(std::string_view s, std::string_view find, std::string_view with,
                    Compare compare = Compare::Binary);

// Case-insensitive comparison: negative, 0 or positive. The order is that of
// the case-folded characters' code points (not a language's alphabetical
// order); equality is what callers rely on.
int compareNoCase(std::string_view a, std::string_view b);
bool equalsNoCase(std::string_view a, std::string_view b);
// The text with every character case-folded as compareNoCase folds it: two
// texts give the same fold exactly when equalsNoCase holds, so a fold can key
// a hash table of texts compared without regard to case ("ÑANDÚ", "ñandú").
std::string foldCase(std::string_view s);

// n spaces; n copies of the first character of `ch`. Throw 5 when n < 0 or
// `ch` is empty.
std::string space(long n);
std::string string(long n, std::string_view ch);

// Parts of `s` between the delimiters. An empty text gives no parts; an empty
// delimiter gives the whole text as the only part. `limit` > 0 gives at most
// that many parts, the last holding the rest of the text.
std::vector<std::string> split(std::string_view s, std::string_view delimiter, long limit = -1,
                               Compare compare = Compare::Binary);
std::string join(const std::vector<std::string>& parts, std::string_view delimiter);

} // namespace kovel::text

// Character-level helpers shared by the validators. The validators read their
// texts one character at a time and count lengths in characters, not
// bytes; inside the programs texts are UTF-8, so a text is
// first split into its characters (each a short UTF-8 string). A byte that is
// not part of valid UTF-8 counts as one character, as in platform/text.h.
// Also the conversion of a trapped failure into the number and description
// that the validators' error reports show.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace validation_detail {

std::vector<std::string> chars(std::string_view s);
std::string join(const std::vector<std::string>& cs, std::size_t from = 0,
                 std::size_t count = std::string::npos);

// Whether `c` is one of the characters of `list`: whole characters are
// compared, so a stray byte never matches a piece of a longer character.
bool containsChar(std::string_view list, const std::string& c);

inline bool isDigit(const std::string& c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; }
inline bool isCapitalAZ(const std::string& c) { return c.size() == 1 && c[0] >= 'A' && c[0] <= 'Z'; }
inline int digitValue(const std::string& c) { return isDigit(c) ? c[0] - '0' : 0; }

// Number and description of the failure being handled; call only inside a
// catch block. A RuntimeError keeps its own number; memory exhaustion is 7
// ("Out of memory"); any other failure is 5 with its own description.
struct TrappedError {
    long number = 0;
    std::string description;
};
TrappedError currentError();

// 16-bit signed counters: a step past the range is an
// overflow (RuntimeError 6).
short checked16(long value);

} // namespace validation_detail

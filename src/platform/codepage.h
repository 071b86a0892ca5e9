// Conversion between the UTF-8 texts used inside the programs and the two
// single-byte code pages of the files the system reads and writes:
// Windows-1252 ("ANSI") and CP850 ("OEM"), done by iconv at file boundaries.
// Strict conversions (`fromUtf8`, `toUtf8`) are all or nothing: when a
// character has no place in the target (e.g. "€" in CP850) or the input is
// not valid UTF-8, they return false and leave `out` untouched, so a caller
// that must keep the original text when a conversion fails simply keeps it.
// Lossy conversions (`fromUtf8Lossy`, `toUtf8Lossy`) are for files whose
// format fixes the code page and must be written anyway: each character the
// target lacks, and each invalid input byte, becomes one "?". Every byte is a
// character in both code pages: CP850 defines all 256, and the five bytes
// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the
// control characters U+0081 ... U+009D of the same number, as Windows maps
// them, so any Windows-1252 file converts to UTF-8 and back to the same bytes.
#pragma once

#include <string>
#include <string_view>

namespace kovel::codepage {

enum class CodePage {
    Windows1252,   // ANSI
    Cp850,         // OEM
};

// UTF-8 to the code page. False, with `out` untouched, when `utf8` is not
// valid UTF-8 or holds a character the code page lacks.
bool fromUtf8(std::string_view utf8, CodePage cp, std::string& out);
// The code page to UTF-8. False, with `out` untouched, only when the
// conversion itself cannot be set up (both code pages define every byte).
bool toUtf8(std::string_view bytes, CodePage cp, std::string& out);

// As above, with "?" for each character the target lacks and for each
// invalid input byte.
std::string fromUtf8Lossy(std::string_view utf8, CodePage cp);
std::string toUtf8Lossy(std::string_view bytes, CodePage cp);

} // namespace kovel::codepage

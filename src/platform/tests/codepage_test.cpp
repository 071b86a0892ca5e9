// Tests of the code-page conversions: the bytes of known characters in
// Windows-1252 and CP850, round trips of Spanish and Basque text, the
// all-or-nothing failure of a strict conversion (output untouched) and the
// "?" of a lossy one, and the five bytes Windows-1252 leaves undefined.
#include "platform/codepage.h"

#include "platform/text.h"

#include <gtest/gtest.h>

namespace kovel::codepage {
namespace {

// Takes the bytes as numbers, so an expected value such as {0xF1, '?'} needs no hex escape, which
// would swallow any hex digit that came after it.
std::string bytesOf(std::initializer_list<unsigned char> bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

TEST(Codepage, BytesOfKnownCharacters)
{
    // The same letter has a different byte in each page ("ñ" is F1 in 1252 and A4 in 850), so
    // mixing up the pages fails a row.
    const struct { const char* utf8; CodePage cp; std::string bytes; } rows[] = {
        {"ñ", CodePage::Windows1252, bytesOf({0xF1})},
        {"Ñ", CodePage::Windows1252, bytesOf({0xD1})},
        {"€", CodePage::Windows1252, bytesOf({0x80})},
        {"ü", CodePage::Windows1252, bytesOf({0xFC})},
        {"ç", CodePage::Windows1252, bytesOf({0xE7})},
        {"ñ", CodePage::Cp850, bytesOf({0xA4})},
        {"Ñ", CodePage::Cp850, bytesOf({0xA5})},
        {"ü", CodePage::Cp850, bytesOf({0x81})},
        {"á", CodePage::Cp850, bytesOf({0xA0})},
        {"ç", CodePage::Cp850, bytesOf({0x87})},
        {"A1 ", CodePage::Cp850, "A1 "},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.utf8) + (r.cp == CodePage::Cp850 ? " in 850" : " in 1252"));
        std::string out;
        ASSERT_TRUE(fromUtf8(r.utf8, r.cp, out));
        EXPECT_EQ(out, r.bytes);
        std::string back;
        ASSERT_TRUE(toUtf8(r.bytes, r.cp, back));
        EXPECT_EQ(back, r.utf8);
    }
}

TEST(Codepage, RoundTrips)
{
    // The euro stands only in a 1252 row because CP850 has no place for it. The empty text must
    // convert with success, to nothing.
    const struct { const char* text; CodePage cp; } rows[] = {
        {"ñ Ñ ü Ü á é í ó ú ç €", CodePage::Windows1252},
        {"ñ Ñ ü Ü á é í ó ú ç", CodePage::Cp850},
        {"Á É Í Ó Ú Ç à è ò · ª º ¿ ¡", CodePage::Windows1252},
        {"Á É Í Ó Ú Ç à è ò ª º ¿ ¡", CodePage::Cp850},
        {"", CodePage::Windows1252},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        std::string bytes;
        ASSERT_TRUE(fromUtf8(r.text, r.cp, bytes));
        // One byte per character.
        EXPECT_EQ(static_cast<long>(bytes.size()), text::len(r.text));
        std::string back;
        ASSERT_TRUE(toUtf8(bytes, r.cp, back));
        EXPECT_EQ(back, r.text);
    }
}

TEST(Codepage, StrictFailureLeavesOutputUntouched)
{
    const struct { const char* name; std::string utf8; CodePage cp; std::string lossy; } rows[] = {
        {"euro in 850", "a€b", CodePage::Cp850, "a?b"},
        {"Cyrillic in 1252", "ñЖ", CodePage::Windows1252, bytesOf({0xF1, '?'})},
        {"emoji in 1252", "x\xF0\x9F\x98\x80y", CodePage::Windows1252, "x?y"},
        {"invalid UTF-8 byte", "a\xFF" "b", CodePage::Windows1252, "a?b"},
        {"UTF-8 cut short at the end", "ab\xC3", CodePage::Windows1252, "ab?"},
        {"overlong UTF-8", "\xC0\xAF", CodePage::Cp850, "??"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Starts non-empty so that clearing it, or writing the "a" of "a€b" before the euro fails,
        // would show.
        std::string out = "unchanged";
        EXPECT_FALSE(fromUtf8(r.utf8, r.cp, out));
        EXPECT_EQ(out, "unchanged");
        EXPECT_EQ(fromUtf8Lossy(r.utf8, r.cp), r.lossy);
    }
}

TEST(Codepage, EveryByteConvertsAndComesBack)
{
    std::string all;
    // The counter is an int because an unsigned char could never reach 256 and the loop would not
    // end. Byte 0 is included, so text must be carried by length.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    for (CodePage cp : {CodePage::Windows1252, CodePage::Cp850}) {
        SCOPED_TRACE(cp == CodePage::Cp850 ? "850" : "1252");
        std::string utf8;
        ASSERT_TRUE(toUtf8(all, cp, utf8));
        // The strict conversion refuses no byte, so the lossy one has nothing to replace and must
        // agree.
        EXPECT_EQ(toUtf8Lossy(all, cp), utf8);
        std::string back;
        ASSERT_TRUE(fromUtf8(utf8, cp, back));
        // Equality here also proves that no two bytes of a page share a character.
        EXPECT_EQ(back, all);
    }
}

TEST(Codepage, Undefined1252BytesAreTheirControlCharacters)
{
    for (unsigned char b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        SCOPED_TRACE(static_cast<int>(b));
        std::string utf8;
        ASSERT_TRUE(toUtf8(bytesOf({'a', b, 'z'}), CodePage::Windows1252, utf8));
        // UTF-8 writes U+0080 to U+00BF as C2 and then the same value, so 0x81 becomes C2 81.
        EXPECT_EQ(utf8, bytesOf({'a', 0xC2, b, 'z'}));
    }
    // Other C1 controls have no place in 1252 (their bytes are letters there).
    std::string out;
    // C2 80 is U+0080, while byte 0x80 in 1252 is the euro, so letting it through would bring back
    // "€".
    EXPECT_FALSE(fromUtf8(bytesOf({0xC2, 0x80}), CodePage::Windows1252, out));
}

} // namespace
} // namespace kovel::codepage

// Texts and code pages: every byte of a Windows-1252 or CP850 file survives
// the way into UTF-8 and back; a UTF-8 text that converts strictly comes
// back the same; the character functions hold together on any input.
#include "fuzz_support.h"

#include "platform/codepage.h"
#include "platform/text.h"

using namespace kovel;
using codepage::CodePage;

namespace {

// Keeps only the direction of a comparison, as the size of its result may differ when the
// arguments are swapped.
int sign(int n)
{
    return (n > 0) - (n < 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string s = fuzz::input(data, size);

    for (CodePage cp : {CodePage::Windows1252, CodePage::Cp850}) {
        std::string utf8, back;
        // The input can hold any byte, so every one of the 256 values must convert in both pages.
        fuzz::check(codepage::toUtf8(s, cp, utf8), "a code page text does not convert");
        fuzz::check(codepage::fromUtf8(utf8, cp, back) && back == s, "a code page text does not come back");
        std::string strict;
        // Now the same bytes are read as UTF-8. A refusal is fine; an accepted text must return
        // unchanged: C3 A9 becomes E9 in Windows-1252, then C3 A9 again.
        if (codepage::fromUtf8(s, cp, strict)) {
            std::string again;
            fuzz::check(codepage::toUtf8(strict, cp, again) && again == s, "a UTF-8 text does not come back");
        }
        (void)codepage::fromUtf8Lossy(s, cp);
        (void)codepage::toUtf8Lossy(s, cp);
    }

    const long n = text::len(s);
    fuzz::check(n >= 0 && text::left(s, n) == s, "left of the whole length is not the text");
    // Positions count from 1; the empty text has no first character and is exempt.
    fuzz::check(text::mid(s, 1) == s || n == 0, "mid from the first character is not the text");
    // The half rounds down: 5 characters ask for 2.
    fuzz::check(text::len(text::left(s, n / 2)) == n / 2 || n < 0, "left does not count characters");
    (void)text::trim(s);
    (void)text::ucaseTrim(s);
    (void)text::lcase(s);

    // The cut counts bytes, so it may split a UTF-8 character between the halves.
    const std::string a = s.substr(0, s.size() / 2), b = s.substr(s.size() / 2);
    fuzz::check(text::equalsNoCase(a, a), "a text differs from itself");
    fuzz::check(sign(text::compareNoCase(a, b)) == -sign(text::compareNoCase(b, a)), "comparison is not symmetric",
                a + " | " + b);
    if (!b.empty()) {
        // A single byte, possibly a fragment of a character. For a one-byte input the first half
        // is empty, and must still come back empty.
        const std::string delimiter = b.substr(0, 1);
        fuzz::check(text::join(text::split(a, delimiter), delimiter) == a, "split and join do not give the text back");
        (void)text::replace(s, delimiter, "xy");
        (void)text::instr(a, delimiter, text::Compare::Text);
    }
    return 0;
}

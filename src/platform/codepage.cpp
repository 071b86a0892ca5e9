// Code-page conversions over iconv (see codepage.h). One conversion loop
// serves both directions: iconv converts as far as it can; where it stops on
// an input it cannot take, the loop first maps the five bytes that iconv does
// not define for Windows-1252 (as Windows does), and otherwise either gives up
// (strict) or writes "?" and skips the offending character (lossy).
#include "platform/codepage.h"

#include "platform/text.h"

#include <cerrno>
#include <iconv.h>
#include <memory>

namespace kovel::codepage {

namespace {

enum class Direction { FromUtf8, ToUtf8 };

// Windows-1252 bytes that iconv leaves undefined; Windows maps each to the
// control character of the same number.
bool isUndefined1252(unsigned char b)
{
    return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

class Converter {
public:
    Converter(CodePage cp, Direction dir)
    {
        const char* const names1252[] = {"WINDOWS-1252", "CP1252"};
        const char* const names850[] = {"CP850", "IBM850"};
        const auto& names = cp == CodePage::Windows1252 ? names1252 : names850;
        for (const char* name : names) {
            m_cd = dir == Direction::FromUtf8 ? iconv_open(name, "UTF-8") : iconv_open("UTF-8", name);
            if (ok()) break;
        }
    }
    ~Converter()
    {
        if (ok()) iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t handle() const { return m_cd; }

private:
    iconv_t m_cd = reinterpret_cast<iconv_t>(-1);
};

// Handles an input iconv refused when it is one of the undefined Windows-1252
// bytes (or its UTF-8 form); returns the number of input bytes taken, 0 when
// the input is not one of them.
std::size_t mapUndefined(std::string_view in, CodePage cp, Direction dir, std::string& out)
{
    if (cp != CodePage::Windows1252 || in.empty()) return 0;
    const auto b0 = static_cast<unsigned char>(in[0]);
    if (dir == Direction::ToUtf8) {
        if (!isUndefined1252(b0)) return 0;
        out += '\xC2';
        out += in[0];
        return 1;
    }
    if (b0 == 0xC2 && in.size() >= 2 && isUndefined1252(static_cast<unsigned char>(in[1]))) {
        out += in[1];
        return 2;
    }
    return 0;
}

// The converter of a code page and direction, in its initial state.
// Opening one loads the code page's module (a library the C library loads
// and lets go again with the last converter), so each thread keeps the ones
// it opened; one that cannot be opened is tried again next time.
Converter* keptConverter(CodePage cp, Direction dir)
{
    thread_local std::unique_ptr<Converter> kept[2][2];
    auto& conv = kept[cp == CodePage::Windows1252 ? 0 : 1][dir == Direction::FromUtf8 ? 0 : 1];
    if (!conv || !conv->ok()) conv = std::make_unique<Converter>(cp, dir);
    if (!conv->ok()) return nullptr;
    iconv(conv->handle(), nullptr, nullptr, nullptr, nullptr);
    return conv.get();
}

bool convert(std::string_view in, CodePage cp, Direction dir, bool lossy, std::string& out)
{
    Converter* kept = keptConverter(cp, dir);
    if (!kept) return false;
    Converter& conv = *kept;

    std::string result;
    result.reserve(in.size() + in.size() / 2);
    char* inp = const_cast<char*>(in.data());   // iconv's signature; it never writes there
    std::size_t inLeft = in.size();
    char buf[4096];
    while (inLeft > 0) {
        char* outp = buf;
        std::size_t outLeft = sizeof buf;
        const std::size_t r = iconv(conv.handle(), &inp, &inLeft, &outp, &outLeft);
        const int e = errno;
        result.append(buf, static_cast<std::size_t>(outp - buf));
        if (r != static_cast<std::size_t>(-1) || e == E2BIG) continue;

        // EILSEQ (invalid or unconvertible input) or EINVAL (a UTF-8
        // sequence cut short at the end): inp points at it.
        const std::string_view rest(inp, inLeft);
        std::size_t taken = mapUndefined(rest, cp, dir, result);
        if (taken == 0) {
            if (!lossy) return false;
            result += '?';
            // A whole character the target lacks, or one stray byte.
            taken = dir == Direction::FromUtf8 ? text::left(rest, 1).size() : 1;
        }
        inp += taken;
        inLeft -= taken;
        iconv(conv.handle(), nullptr, nullptr, nullptr, nullptr);
    }
    out = std::move(result);
    return true;
}

} // namespace

bool fromUtf8(std::string_view utf8, CodePage cp, std::string& out)
{
    return convert(utf8, cp, Direction::FromUtf8, false, out);
}

bool toUtf8(std::string_view bytes, CodePage cp, std::string& out)
{
    return convert(bytes, cp, Direction::ToUtf8, false, out);
}

std::string fromUtf8Lossy(std::string_view utf8, CodePage cp)
{
    std::string out;
    if (!convert(utf8, cp, Direction::FromUtf8, true, out)) out.assign(utf8.size(), '?');
    return out;
}

std::string toUtf8Lossy(std::string_view bytes, CodePage cp)
{
    std::string out;
    if (!convert(bytes, cp, Direction::ToUtf8, true, out)) out.assign(bytes.size(), '?');
    return out;
}

} // namespace kovel::codepage

// Character splitting and failure description for the validators (see
// text_chars.h).
#include "validation/text_chars.h"

#include "platform/runtime_error.h"

#include <exception>
#include <new>

namespace validation_detail {

namespace {
// The mask keeps the top two bits, which are 10 in a continuation byte: 0xA9 & 0xC0 gives 0x80.
bool isCont(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length in bytes of the character at s[i] (1 for a stray byte).
std::size_t charLength(std::string_view s, std::size_t i)
{
    // Each test below checks the bytes left before it calls b(k), so a character cut off at the
    // end is never read past the view. The caller must pass i below s.size().
    const std::size_t left = s.size() - i;
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char c = b(0);
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF && left >= 2 && isCont(b(1))) return 2;
    if (c >= 0xE0 && c <= 0xEF && left >= 3 && isCont(b(1)) && isCont(b(2))) {
        // After E0 a lower second byte would be an overlong form; after ED a higher one would be a
        // surrogate.
        const bool ok = (c == 0xE0) ? b(1) >= 0xA0 : (c == 0xED) ? b(1) <= 0x9F : true;
        if (ok) return 3;
    }
    if (c >= 0xF0 && c <= 0xF4 && left >= 4 && isCont(b(1)) && isCont(b(2)) && isCont(b(3))) {
        // The same idea for four bytes: F0 excludes overlong forms, F4 excludes values above
        // U+10FFFF.
        const bool ok = (c == 0xF0) ? b(1) >= 0x90 : (c == 0xF4) ? b(1) <= 0x8F : true;
        if (ok) return 4;
    }
    return 1;
}
} // namespace

std::vector<std::string> chars(std::string_view s)
{
    std::vector<std::string> out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = charLength(s, i);
        out.emplace_back(s.substr(i, n));
        i += n;
    }
    return out;
}

std::string join(const std::vector<std::string>& cs, std::size_t from, std::size_t count)
{
    std::string out;
    // npos is tested first because from + npos would wrap: with from 1 the limit would be 0 and
    // nothing would be joined.
    for (std::size_t i = from; i < cs.size() && (count == std::string::npos || i < from + count); ++i)
        out += cs[i];
    return out;
}

bool containsChar(std::string_view list, const std::string& c)
{
    for (const std::string& x : chars(list))
        if (x == c) return true;
    return false;
}

TrappedError currentError()
{
    try {
        auto e = std::current_exception();
        if (e) std::rethrow_exception(e);
    } catch (const kovel::RuntimeError& e) {
        return {e.number(), e.what()};
    } catch (const std::bad_alloc&) {
        // This handler must precede the one for std::exception, its base class, or the number 7
        // would never be given.
        return {7, "Out of memory"};
    } catch (const std::exception& e) {
        return {kovel::err::InvalidArgument, e.what()};
    } catch (...) {
        return {kovel::err::InvalidArgument, "Invalid procedure call or argument"};
    }
    return {};
}

short checked16(long value)
{
    // The range is checked before the cast, which would turn 32768 into -32768.
    if (value < -32768 || value > 32767) throw kovel::RuntimeError(kovel::err::Overflow, "Overflow");
    return static_cast<short>(value);
}

} // namespace validation_detail

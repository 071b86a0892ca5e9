// The readers of numbers in texts: the leading-number reading, exact
// amounts, values, ISO dates and FCC's screen and database readers. None
// may crash on any text; an amount read is written and read back the same.
#include "fuzz_support.h"

#include "common/fcc.h"
#include "platform/currency.h"
#include "platform/date.h"
#include "platform/runtime_error.h"
#include "platform/value.h"

using namespace kovel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::silenceBoxes();
    const std::string s = fuzz::input(data, size);

    try {
        const double d = leadingNumber(s);
        if (auto c = Currency::fromDouble(d)) (void)c->toString();
    } catch (const RuntimeError&) {
        // overflow: the readers run it inside a trap
    }

    if (const auto c = Currency::parse(s)) {
        const std::string written = c->toString();
        const auto again = Currency::parse(written);
        fuzz::check(again && *again == *c, "an amount's text does not read back", s + " -> " + written);
        // With all four decimals nothing is rounded (fewer may round the
        // range's ends beyond it: that text is no amount, by design).
        const auto fixed = Currency::parse(c->toFixed(4));
        fuzz::check(fixed && *fixed == *c, "the four-decimal text of an amount does not read back", c->toFixed(4));
        for (int decimals = 0; decimals < 4; ++decimals) (void)c->toFixed(decimals);
        // FCC's screen form read back through FCC's screen reader. FCC
        // works on the absolute value, which the very minimum has not: it
        // reports that in a box and goes on with zero, as it is meant to.
        if (*c == Currency::min()) return 0;
        const std::string screen = FCC::strMEM_PAN(*c, true, 4, true);
        fuzz::check(FCC::curPAN_MEM(screen, 4) == *c, "the screen text of an amount does not read back", screen);
        const std::string column = FCC::strMEM_BAS(*c, 4);
        fuzz::check(FCC::curBAS_MEM(column, 4) == *c, "the database text of an amount does not read back", column);
    }

    (void)FCC::curPAN_MEM(s, 2);
    (void)FCC::lngPAN_MEM(s);
    (void)FCC::lngLeerPAN(s);
    (void)FCC::curBAS_MEM(s, 2);
    (void)FCC::lngBAS_MEM(s, 10);
    (void)FCC::booBAS_MEM(s);
    (void)FCC::strBAS_MEM(s, 20, "TXT");
    (void)FCC::strFormatearFecha(s);
    (void)FCC::strNormalizarFecha8(s);

    const Value v(s);
    (void)v.toCurrency();
    (void)v.toLong();
    (void)v.toDouble();
    (void)v.toBool();

    if (const auto date = Date::parseIso(s)) {
        const auto again = Date::parseIso(date->toIso());
        fuzz::check(again && *again == *date, "an ISO date does not read back", s);
    }
    return 0;
}

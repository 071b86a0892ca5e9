// The one rule of a rate applied to an amount: amount ÷ 100 × rate in double
// precision, four decimals ties to even, then two decimals half away from
// zero. The rows below tell that rule from exact decimal arithmetic (0.99 at
// 0.5 % and 7.14 at 1.75 % would give 0.01 and 0.13 with exact decimals) and
// from rounding straight to two decimals (0.10 at 1.75 % passes 0.0018).
#include "vat/calculos_comun.h"

#include "platform/runtime_error.h"
#include "platform/testing/values.h"

#include <gtest/gtest.h>

namespace {

using kovel::testing::money;

struct CasoCuota {
    const char* importe;
    double tasa;
    const char* cuota;
};

TEST(ReglaDeCuota, RoundsTheDoubleProductToFourThenTwoDecimals)
{
    const CasoCuota casos[] = {
        {"1000", 16, "160"},     {"1000", 18, "180"},      {"12.50", 1, "0.13"},   {"-12.50", 1, "-0.13"},
        {"10.50", 7, "0.74"},    {"10.50", 8, "0.84"},     {"33.33", 7, "2.33"},   {"0.10", 1.75, "0"},
        {"12.50", 4, "0.50"},    {"12.50", 7, "0.88"},     {"12.50", 8, "1.00"},   {"-12.50", 7, "-0.88"},
        {"1000.25", 50, "500.13"}, {"-0.25", 50, "-0.13"}, {"1000", 33.3333, "333.33"},
        {"0.99", 0.5, "0"},      {"7.14", 1.75, "0.12"},   {"0", 16, "0"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(calculos_detalle::cuota(money(c.importe), c.tasa), money(c.cuota)) << c.importe << " at " << c.tasa;
}

TEST(ReglaDeCuota, AProductBeyondTheAmountRangeIsAnOverflow)
{
    try {
        calculos_detalle::cuota(kovel::Currency::max(), 1000);
        FAIL() << "no overflow";
    } catch (const kovel::RuntimeError& e) {
        EXPECT_EQ(e.number(), kovel::err::Overflow);
    }
}

} // namespace

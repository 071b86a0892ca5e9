// Territory shares, result types and the results of 390, 303 (both
// layouts) and 322, with the figures that tell their rules apart.
#include "vat/calculos_iva.h"

#include "motor_prueba.h"

namespace {

using namespace motor_prueba;

// Every test gets its own engine and box recorder from the fixture. The calculations are mostly
// plain functions that take just the return; the engine itself is needed only in ResultTypes,
// where TipoResultado is one of its methods.
class Resultados : public Motor {};

// The 390 works out its quota before it replaces a zero POR_NORV. With ID_DIF 1000 the first pass
// therefore leaves CTA_NORV at 0 and only afterwards sets the percentage to 100. Setting the
// default first would break the opening case; the 303 and 322 calculation tested next uses that
// other order.
TEST_F(Resultados, TerritorySharesOf390)
{
    // Half a cent rounds up here: 1000.25 at 50 percent is 500.125, which is held as 500.13, and
    // taking off CTA_COMP 100 leaves CTA_DIF 400.13. POR_TOT is the plain sum 50 + 30 + 10 = 90
    // and is not forced to 100. The percentage has to keep four decimals: 33.3333 percent of 1000
    // gives 333.33, while 33.33 percent would give 333.30.
    probar(
        {
            {"all percentages zero: quota with zero, then the default 100",
             "390",
             {{"DEC_390", "ID_DIF", "1000"}},
             {{"DEC_390", "CTA_NORV", "0"}, {"DEC_390", "CTA_DIF", "0"}, {"DEC_390", "POR_NORV", "100"},
              {"DEC_390", "POR_TOT", "100"}}},
            {"60 and 30: the total is 90, nothing corrected",
             "390",
             {{"DEC_390", "ID_DIF", "1000.25"}, {"DEC_390", "POR_NORV", "50"}, {"DEC_390", "POR_ZELT", "30"},
              {"DEC_390", "POR_KRD", "10"}, {"DEC_390", "CTA_COMP", "100"}},
             {{"DEC_390", "CTA_NORV", "500.13"}, {"DEC_390", "CTA_DIF", "400.13"}, {"DEC_390", "POR_NORV", "50"},
              {"DEC_390", "POR_TOT", "90"}}},
            {"a four-decimal percentage and a negative difference",
             "390",
             {{"DEC_390", "ID_DIF", "1000"}, {"DEC_390", "POR_NORV", "33.3333"}, {"DEC_390", "POR_RES", "66.6667"}},
             {{"DEC_390", "CTA_NORV", "333.33"}, {"DEC_390", "POR_TOT", "100"}}},
            {"the volumes add up",
             "390",
             {{"DEC_390", "VOL_OPER_ZE", "1"}, {"DEC_390", "VOL_OPER_KA", "2"}, {"DEC_390", "VOL_OPER_NV", "3"},
              {"DEC_390", "VOL_OPER_OS", "4"}, {"DEC_390", "VOL_OPER_TC", "5.5"}},
             {{"DEC_390", "VOL_OPER_TT", "15.5"}}},
        },
        CalculosIVA::Calculos_F390_OTROS_DATOS);

    // The second pass uses the default the first one set.
    auto datos = nuevaDeclaracion("390");
    // One return is kept for both calls. The table cannot show this, because each of its cases
    // starts from a new return and runs the calculation once.
    poner(datos, {{"DEC_390", "ID_DIF", "1000"}});
    CalculosIVA::Calculos_F390_OTROS_DATOS(datos);
    CalculosIVA::Calculos_F390_OTROS_DATOS(datos);
    // After the first call both amounts are 0 and POR_NORV is 100, so the second call yields 1000
    // at 100 percent. CTA_DIF equals the quota because no CTA_COMP was written.
    EXPECT_EQ(diferencias(datos, {{"DEC_390", "CTA_NORV", "1000"}, {"DEC_390", "CTA_DIF", "1000"}}),
              std::vector<std::string>{});
    // The recorder lives as long as the test, so this one check covers the table's cases as well
    // as the two direct calls.
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

// One calculation serves both models and works on the percentage and quota in DECLARACION. Here
// the default of 100 is set before the quota, so a single pass already gives CUOTA_NRV 1000.
TEST_F(Resultados, TerritorySharesOf303And322)
{
    // The negative case fixes the rounding direction: -0.25 at 50 percent is -0.125 and must
    // become -0.13, so halves go away from zero and not simply upwards. For the 322 the same pass
    // also fills RDO_INICIAL: 1000 at 50 percent is 500, less 120 of compensations, plus the
    // regularisation of -30, gives 350.
    probar(
        {
            {"303: percentage 0 becomes 100 and applies in the same pass",
             "303",
             {{"DECLARACION", "ID_DIF", "1000"}, {"DEC_303", "RESULTADO", "9"}},
             {{"DECLARACION", "POR_NRV", "100"}, {"DECLARACION", "CUOTA_NRV", "1000"}}},
            {"303: a negative difference at 50",
             "303",
             {{"DECLARACION", "ID_DIF", "-0.25"}, {"DECLARACION", "POR_NRV", "50"}},
             {{"DECLARACION", "POR_NRV", "50"}, {"DECLARACION", "CUOTA_NRV", "-0.13"}}},
            {"322: the initial result from quota, compensations and regularisation",
             "322",
             {{"DECLARACION", "ID_DIF", "1000"}, {"DECLARACION", "POR_NRV", "50"},
              {"DECLARACION", "CUOTA_COMP", "120"}, {"DEC_322", "RES_REG_AN", "-30"}},
             {{"DECLARACION", "CUOTA_NRV", "500"}, {"DEC_322", "RDO_INICIAL", "350"}}},
        },
        CalculosIVA::Calculos_F303_OTROS_DATOS);
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

TEST_F(Resultados, ResultTypes)
{
    // Result, total and refund by model; a recorded D or C of a negative
    // result stays, S only without activity.
    probar(
        {
            {"negative, no refund: C", "303", {{"DEC_303", "RESULTADO", "-10"}}, {{"DEC_303", "TIPO_RES", "C"}}},
            {"negative with a refund: D",
             "303",
             {{"DEC_303", "RESULTADO", "-10"}, {"DEC_303", "DEVOLVER", "10"}},
             {{"DEC_303", "TIPO_RES", "D"}}},
            {"negative, a recorded C stays even with a refund",
             "303",
             {{"DEC_303", "RESULTADO", "-10"}, {"DEC_303", "DEVOLVER", "10"}, {"DEC_303", "TIPO_RES", "C"}},
             {{"DEC_303", "TIPO_RES", "C"}}},
            {"negative, a recorded D stays without a refund",
             "303",
             {{"DEC_303", "RESULTADO", "-10"}, {"DEC_303", "TIPO_RES", "D"}},
             {{"DEC_303", "TIPO_RES", "D"}}},
            {"zero result and a total: I", "303", {{"DEC_303", "TOTAL", "5"}, {"DEC_303", "TIPO_RES", "C"}},
             {{"DEC_303", "TIPO_RES", "I"}}},
            {"nothing at all: S", "303", {{"DEC_303", "TIPO_RES", "I"}}, {{"DEC_303", "TIPO_RES", "S"}}},
            {"nothing but an export: empty",
             "303",
             {{"DEC_303", "EXPOR", "1"}, {"DEC_303", "TIPO_RES", "S"}},
             {{"DEC_303", "TIPO_RES", ""}}},
        },
        CalculosIVA::TipoResultado_303);
    // These cases go through the engine's method, which takes the object's name, so a lambda
    // supplies it. The subsidy case uses -3 to show that a negative amount counts as activity too:
    // the test is for a value other than zero, not for a positive one.
    probar(
        {
            {"390 positive: I", "390", {{"DEC_390", "RES", "1"}}, {{"DEC_390", "TIPO_RES", "I"}}},
            {"390 negative with a refund: D",
             "390",
             {{"DEC_390", "RES", "-1"}, {"DEC_390", "A_DEV", "1"}},
             {{"DEC_390", "TIPO_RES", "D"}}},
            {"390 total only: I", "390", {{"DEC_390", "TOT_DT", "1"}}, {{"DEC_390", "TIPO_RES", "I"}}},
            {"390 nothing: S", "390", {}, {{"DEC_390", "TIPO_RES", "S"}}},
            {"390 a subsidy only: empty", "390", {{"DEC_390", "OE_SB_PER", "-3"}}, {{"DEC_390", "TIPO_RES", ""}}},
        },
        [this](const CollectionPtr& d) { motor->TipoResultado(d, "DEC_390"); });

    // Another object's name changes nothing, the 303 one included.
    auto datos = nuevaDeclaracion("303");
    poner(datos, {{"DEC_303", "RESULTADO", "5"}});
    motor->TipoResultado(datos, "DEC_303");
    // The trailing space makes this a different name: it must match exactly, without trimming. The
    // return here is a 303, so it was not built with a DEC_390 object.
    motor->TipoResultado(datos, "DEC_390 ");
    EXPECT_EQ(leer(datos, "DEC_303", "TIPO_RES"), "");
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

// RES is CTA_DIF less ING_ZRV plus DEV_ZRV: 1200 - 900 = 300, 0 - 100 = -100, and 50 + 100 = 150.
// Its sign and the type recorded beforehand then choose which of A_ING, A_DEV and A_COMP receives
// the amount, as a positive figure. A negative result goes to A_COMP unless the user's D was
// already there.
TEST_F(Resultados, ResultOf390)
{
    const Casillas complementaria{{"DEC_390", "AUT_COMP", "S"}};
    // Takes the first list by value, so the mark shared by the complementary cases can be extended
    // for each one without being changed.
    auto con = [](Casillas a, const Casillas& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Only a complementary return uses the earlier amounts; otherwise they are cleared, as the 7
    // and 8 of the first case are. To pay, the debt is 300 - 100 + 50 = 250, and it may go below
    // zero: 100 - 300 = -200. For a refund AC_ING_ANT is cleared and the debt is the earlier
    // refund less the new one, 200 - 80 = 120; with no earlier refund it is 0, not -80. To
    // compensate, both earlier amounts and the debt become 0.
    probar(
        {
            {"to pay, not complementary",
             "390",
             {{"DEC_390", "CTA_DIF", "1200"}, {"DEC_390", "ING_ZRV", "900"}, {"DEC_390", "AC_ING_ANT", "7"},
              {"DEC_390", "AC_DEV_ANT", "8"}, {"DEC_390", "TOT_CT", "1500"}},
             {{"DEC_390", "RES", "300"}, {"DEC_390", "TIPO_RES", "I"}, {"DEC_390", "A_ING", "300"},
              {"DEC_390", "A_DEV", "0"}, {"DEC_390", "A_COMP", "0"}, {"DEC_390", "AC_RES_ING", "300"},
              {"DEC_390", "AC_ING_ANT", "0"}, {"DEC_390", "AC_DEV_ANT", "0"}, {"DEC_390", "TOT_DT", "300"},
              {"DEC_390", "SIN_ACT", ""}}},
            {"negative: compensate",
             "390",
             {{"DEC_390", "CTA_DIF", "-250"}},
             {{"DEC_390", "TIPO_RES", "C"}, {"DEC_390", "A_COMP", "250"}, {"DEC_390", "A_ING", "0"},
              {"DEC_390", "TOT_DT", "0"}}},
            {"negative with the user's D: refund",
             "390",
             {{"DEC_390", "CTA_DIF", "-250"}, {"DEC_390", "TIPO_RES", "D"}},
             {{"DEC_390", "A_DEV", "250"}, {"DEC_390", "A_COMP", "0"}, {"DEC_390", "TOT_DT", "0"}}},
            {"complementary to pay: earlier amounts stay",
             "390",
             con(complementaria, {{"DEC_390", "CTA_DIF", "300"}, {"DEC_390", "AC_ING_ANT", "100"},
                                  {"DEC_390", "AC_DEV_ANT", "50"}}),
             {{"DEC_390", "AC_RES_ING", "250"}, {"DEC_390", "TOT_DT", "250"}, {"DEC_390", "AC_ING_ANT", "100"},
              {"DEC_390", "AC_DEV_ANT", "50"}}},
            {"complementary paying less than before: negative debt",
             "390",
             con(complementaria, {{"DEC_390", "CTA_DIF", "100"}, {"DEC_390", "AC_ING_ANT", "300"}}),
             {{"DEC_390", "AC_RES_ING", "-200"}, {"DEC_390", "TOT_DT", "-200"}}},
            {"complementary refund after a larger earlier refund",
             "390",
             con(complementaria, {{"DEC_390", "CTA_DIF", "-80"}, {"DEC_390", "TIPO_RES", "D"},
                                  {"DEC_390", "AC_DEV_ANT", "200"}, {"DEC_390", "AC_ING_ANT", "40"}}),
             {{"DEC_390", "A_DEV", "80"}, {"DEC_390", "AC_ING_ANT", "0"}, {"DEC_390", "AC_DEV_ANT", "200"},
              {"DEC_390", "AC_RES_ING", "120"}, {"DEC_390", "TOT_DT", "120"}}},
            {"complementary refund without an earlier refund",
             "390",
             con(complementaria, {{"DEC_390", "CTA_DIF", "-80"}, {"DEC_390", "TIPO_RES", "D"}}),
             {{"DEC_390", "AC_RES_ING", "0"}, {"DEC_390", "TOT_DT", "0"}}},
            {"complementary to compensate: everything 0",
             "390",
             con(complementaria, {{"DEC_390", "CTA_DIF", "-80"}, {"DEC_390", "AC_DEV_ANT", "200"},
                                  {"DEC_390", "AC_ING_ANT", "40"}}),
             {{"DEC_390", "AC_ING_ANT", "0"}, {"DEC_390", "AC_DEV_ANT", "0"}, {"DEC_390", "AC_RES_ING", "0"},
              {"DEC_390", "TOT_DT", "0"}}},
            {"payments alone move the result",
             "390",
             {{"DEC_390", "ING_ZRV", "100"}},
             {{"DEC_390", "RES", "-100"}, {"DEC_390", "TIPO_RES", "C"}}},
            {"refunds received raise it",
             "390",
             {{"DEC_390", "DEV_ZRV", "100"}, {"DEC_390", "CTA_DIF", "50"}},
             {{"DEC_390", "RES", "150"}, {"DEC_390", "TOT_DT", "150"}}},
            {"no activity at all", "390", {}, {{"DEC_390", "TIPO_RES", "S"}, {"DEC_390", "SIN_ACT", "X"}}},
        },
        CalculosIVA::Calculos_F390_RESUL);
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

// In this layout interest and surcharge belong to the debt, but only when there is something to
// pay. A result to compensate or to refund sets both to 0 before they could reach TOTAL.
TEST_F(Resultados, ResultOf303FirstLayout)
{
    // The first case gives 1000 - 200 = 800, and TOTAL adds 10 and 40 to make 850. The
    // complementary one takes the earlier payment off first, 800 - 500 = 300, and then adds the
    // interest for 310. The lower-case mark is not accepted, so its 500 is cleared instead of
    // deducted. In the refund case a quota of -30 alone does not count as activity: SIN_ACT is
    // still marked.
    probar(
        {
            {"to pay with interest and surcharge",
             "303",
             {{"DECLARACION", "CUOTA_NRV", "1000"}, {"DECLARACION", "CUOTA_COMP", "200"},
              {"DEC_303", "INT_DEM", "10"}, {"DEC_303", "RECARGO", "40"}},
             {{"DEC_303", "RESULTADO", "800"}, {"DEC_303", "TIPO_RES", "I"}, {"DEC_303", "INGRESAR", "800"},
              {"DEC_303", "AC_RES_ING", "800"}, {"DEC_303", "TOTAL", "850"}, {"DEC_303", "INT_DEM", "10"}}},
            {"to compensate: interest and surcharge cleared",
             "303",
             {{"DECLARACION", "CUOTA_NRV", "-300"}, {"DEC_303", "INT_DEM", "10"}, {"DEC_303", "RECARGO", "40"}},
             {{"DEC_303", "COMPENSAR", "300"}, {"DEC_303", "INT_DEM", "0"}, {"DEC_303", "RECARGO", "0"},
              {"DEC_303", "TOTAL", "0"}}},
            {"complementary to pay",
             "303",
             {{"DECLARACION", "CUOTA_NRV", "800"}, {"DEC_303", "AUT_COMP", "S"}, {"DEC_303", "AC_ING_ANT", "500"},
              {"DEC_303", "INT_DEM", "10"}},
             {{"DEC_303", "AC_RES_ING", "300"}, {"DEC_303", "TOTAL", "310"}, {"DEC_303", "AC_ING_ANT", "500"}}},
            {"a mark other than exactly S is not complementary",
             "303",
             {{"DECLARACION", "CUOTA_NRV", "800"}, {"DEC_303", "AUT_COMP", "s"}, {"DEC_303", "AC_ING_ANT", "500"}},
             {{"DEC_303", "AC_RES_ING", "800"}, {"DEC_303", "TOTAL", "800"}, {"DEC_303", "AC_ING_ANT", "0"}}},
            {"to refund with the user's D",
             "303",
             {{"DECLARACION", "CUOTA_NRV", "-30"}, {"DEC_303", "TIPO_RES", "D"}, {"DEC_303", "RECARGO", "4"}},
             {{"DEC_303", "DEVOLVER", "30"}, {"DEC_303", "RECARGO", "0"}, {"DEC_303", "TOTAL", "0"},
              {"DEC_303", "SIN_ACT", "X"}}},
        },
        CalculosIVA::Calculos_F303_RESUL);
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

// This layout differs from the first in three ways: RSDO_REGUL enters the result, INT_DEM and
// RECARGO are left as they stand and stay out of TOTAL, and an empty AUT_COMP behaves differently
// from N when there is a refund.
TEST_F(Resultados, ResultOf303SecondLayout)
{
    // With the regularisation, 1000 - 200 - 100 = 700. The refund cases all start from -100 and
    // part on the mark: S with an earlier payment of 50 gives -150, S without earlier amounts
    // gives 0, N gives 0, and an empty mark keeps -100. Without a recorded D the result goes to
    // COMPENSAR, and there TOTAL is 0 even with an empty mark.
    probar(
        {
            {"with the annual regularisation",
             "303",
             {{"DECLARACION", "CUOTA_NRV", "1000"}, {"DECLARACION", "CUOTA_COMP", "200"},
              {"DEC_303", "RSDO_REGUL", "-100"}, {"DEC_303", "AUT_COMP", "N"}},
             {{"DEC_303", "RESULTADO", "700"}, {"DEC_303", "INGRESAR", "700"}, {"DEC_303", "TOTAL", "700"}}},
            {"complementary to pay",
             "303",
             {{"DECLARACION", "CUOTA_NRV", "700"}, {"DEC_303", "AUT_COMP", "S"}, {"DEC_303", "AC_ING_ANT", "500"}},
             {{"DEC_303", "TOTAL", "200"}, {"DEC_303", "AC_ING_ANT", "500"}}},
            {"complementary refund without earlier amounts",
             "303",
             {{"DECLARACION", "CUOTA_NRV", "-100"}, {"DEC_303", "AUT_COMP", "S"}, {"DEC_303", "TIPO_RES", "D"}},
             {{"DEC_303", "DEVOLVER", "100"}, {"DEC_303", "TOTAL", "0"}}},
            {"complementary refund after a payment",
             "303",
             {{"DECLARACION", "CUOTA_NRV", "-100"}, {"DEC_303", "AUT_COMP", "S"}, {"DEC_303", "TIPO_RES", "D"},
              {"DEC_303", "AC_ING_ANT", "50"}},
             {{"DEC_303", "TOTAL", "-150"}, {"DEC_303", "AC_ING_ANT", "50"}}},
            {"not complementary, to refund",
             "303",
             {{"DECLARACION", "CUOTA_NRV", "-100"}, {"DEC_303", "AUT_COMP", "N"}, {"DEC_303", "TIPO_RES", "D"}},
             {{"DEC_303", "TOTAL", "0"}}},
            {"an empty mark takes the result and no zero rule",
             "303",
             {{"DECLARACION", "CUOTA_NRV", "-100"}, {"DEC_303", "AUT_COMP", ""}, {"DEC_303", "TIPO_RES", "D"}},
             {{"DEC_303", "TOTAL", "-100"}}},
            {"to compensate: 0 whatever the mark",
             "303",
             {{"DECLARACION", "CUOTA_NRV", "-100"}, {"DEC_303", "AUT_COMP", ""}, {"DEC_303", "AC_ING_ANT", "5"}},
             {{"DEC_303", "COMPENSAR", "100"}, {"DEC_303", "TOTAL", "0"}}},
            {"interest and surcharge neither cleared nor added",
             "303",
             {{"DECLARACION", "CUOTA_NRV", "-100"}, {"DEC_303", "INT_DEM", "10"}, {"DEC_303", "RECARGO", "4"}},
             {{"DEC_303", "INT_DEM", "10"}, {"DEC_303", "RECARGO", "4"}, {"DEC_303", "TOTAL", "0"}}},
        },
        CalculosIVA::Calculos_F303_RESULTADO);
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

// RDO_INICIAL is written by hand here; in a real chain it comes from the shares calculation, whose
// 322 case above also arrives at 350.
TEST_F(Resultados, ResultOf322)
{
    // Unlike the 303, this model accepts " s" as S, so 350 - 100 = 250. The last three cases
    // separate activity from result: a result of -30 does not remove the SIN_ACT mark, but it does
    // keep AUT_COMP, which is emptied only when both are lacking. OPER_NO_SUJ of 1 is activity by
    // itself.
    probar(
        {
            {"complementary mark trimmed and folded",
             "322",
             {{"DEC_322", "RDO_INICIAL", "350"}, {"DEC_322", "RDOS_ANT", "100"}, {"DEC_322", "AUT_COMP", " s"}},
             {{"DEC_322", "RDO_AUTOLIQ", "250"}, {"DEC_322", "RDOS_ANT", "100"}}},
            {"not complementary: earlier results cleared",
             "322",
             {{"DEC_322", "RDO_INICIAL", "350"}, {"DEC_322", "RDOS_ANT", "100"}, {"DEC_322", "AUT_COMP", "N"}},
             {{"DEC_322", "RDO_AUTOLIQ", "350"}, {"DEC_322", "RDOS_ANT", "0"}, {"DEC_322", "SIN_ACT", "X"},
              {"DEC_322", "AUT_COMP", "N"}}},
            {"no activity and no result: the mark is emptied",
             "322",
             {{"DEC_322", "AUT_COMP", "X"}},
             {{"DEC_322", "SIN_ACT", "X"}, {"DEC_322", "AUT_COMP", ""}}},
            {"no activity but a result: the mark stays",
             "322",
             {{"DEC_322", "RDO_INICIAL", "-30"}, {"DEC_322", "AUT_COMP", "X"}},
             {{"DEC_322", "SIN_ACT", "X"}, {"DEC_322", "RDO_AUTOLIQ", "-30"}, {"DEC_322", "AUT_COMP", "X"}}},
            {"activity: no mark",
             "322",
             {{"DEC_322", "OPER_NO_SUJ", "1"}, {"DEC_322", "AUT_COMP", "S"}},
             {{"DEC_322", "SIN_ACT", ""}, {"DEC_322", "AUT_COMP", "S"}}},
        },
        CalculosIVA::Calculos_F322_RESUL);
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

} // namespace

// The 391 calculations: module activities, agricultural activities, the
// general-regime activity, the simplified-regime result, other data and the
// result, with the figures that tell their rules apart.
#include "vat/calculos_391.h"

#include "simplificado_prueba.h"

namespace {

using namespace simplificado_prueba;
using namespace CalculosIVA;

// Checks each 391 calculation on its own: boxes are filled in, one calculation rewrites the
// declaration in place, and the boxes listed as expected are compared. The amounts of later stages
// are typed in, not carried over, though some repeat an earlier outcome, such as the 1,460 that
// passes from the simplified result to the other data. The module and agricultural calculations
// also read boxes they wrote themselves, so running them again on the same declaration is part of
// what has to hold.
class Simplificado391 : public Simplificado {};

// The four deduction boxes are added with their signs and then subtracted: 10 + 20 + 30 - 5 is 55,
// and 160 - 55 is 105, which is how a negative regularisation raises the result. With the manual
// mark S the typed quota 3 stands, although 1000 at 16 % would be 160.
TEST_F(Simplificado391, GeneralRegimeActivity)
{
    // The exact product of the first row is 0.12495, which rounds to 0.12 in one step. The
    // expected 0.13 appears when an intermediate value is rounded first, for example to 0.1250, so
    // tidying up the arithmetic would change this figure.
    probarSimp(
        {
            {"the base times the rate over 100: 7.14 at 1.75 % is 0.13 here",
             "391",
             {{"DEC_391", "BASE_IVA_DEVENGADO", "7.14"}, {"DEC_391", "TIPO_IVA_DEVENGADO", "1.75"}},
             {{"DEC_391", "CUOTA_IVA_DEVENGADO", "0.13"}, {"DEC_391", "RESULTADO_REG_GEN", "0.13"}}},
            {"a negative regularisation raises the result",
             "391",
             {{"DEC_391", "BASE_IVA_DEVENGADO", "1000"}, {"DEC_391", "TIPO_IVA_DEVENGADO", "16"},
              {"DEC_391", "IVA_DED_OPER_INT", "10"}, {"DEC_391", "IVA_DED_IMPORT", "20"},
              {"DEC_391", "IVA_DED_ADQ_INTR", "30"}, {"DEC_391", "REGUL_BIENES_INV", "-5"}},
             {{"DEC_391", "CUOTA_IVA_DEVENGADO", "160"}, {"DEC_391", "RESULTADO_REG_GEN", "105"}}},
            {"manual: the typed quota counts",
             "391",
             {{"DEC_391", "ACT_RG_MANUAL", "S"}, {"DEC_391", "BASE_IVA_DEVENGADO", "1000"},
              {"DEC_391", "TIPO_IVA_DEVENGADO", "16"}, {"DEC_391", "CUOTA_IVA_DEVENGADO", "3"}},
             {{"DEC_391", "CUOTA_IVA_DEVENGADO", "3"}, {"DEC_391", "RESULTADO_REG_GEN", "3"}}},
        },
        Calculos_F391_ACT_RG);
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

// Each activity runs through a chain. The modules give the accrued quota, 350; one per cent of it
// is the calculated supported quota, 3.50; the result is 346.50; and the minimum is 20 % of the
// accrued quota, 70. The larger of result and minimum becomes CUOTA_CAL, here 346.50. With one
// unit, accrued 100 less 1 and a typed 150 gives -51, so the minimum of 20 is taken instead.
TEST_F(Simplificado391, ModuleActivities)
{
    // When the modules carry different minimum percentages, each counts with its own, 200 at 20 %
    // plus 150 at 10 % being 55, and the shared percentage box shows 0. A season multiplies the
    // calculated quota, 346.5 x 0.6 = 207.9, and forces the correction index to 1, so the two
    // adjustments never combine in these rows. The derived quota is not cut to cents: 0.99 x 1.25
    // stays 1.2375.
    probarSimp(
        {
            {"350 / 3.50 / 346.50 / minimum 70",
             "391",
             {{"DEC_391", "EPIGRAFE_1", "199001"}, {"DEC_391", "MODULO_1_1", "2"}, {"DEC_391", "MODULO_2_1", "3"},
              {"DEC_391", "IND_CORR_1", "0.7"}},
             {{"DEC_391", "EPI_COD_1", "99001"}, {"DEC_391", "EPI_SEC_1", "1"}, {"DEC_391", "EPIG_EXT_1", ""},
              {"DEC_391", "CUOTA_DEVENG_RS_1", "350"}, {"DEC_391", "CAL_CTA_SOP_RS_1", "3.5"},
              {"DEC_391", "CUOTA_SOPORT_RS_1", "3.5"}, {"DEC_391", "RESULTADO_1", "346.5"},
              {"DEC_391", "PORCENT_CUOTA_MIN_1", "20"}, {"DEC_391", "CAL_CTA_MIN_RS_1", "70"},
              {"DEC_391", "CUOTA_MINIMA_1", "70"}, {"DEC_391", "CUOTA_CAL_1", "346.5"},
              {"DEC_391", "IND_TEMP_1", "0"}, {"DEC_391", "IMP_TEMP_1", "0"},
              {"DEC_391", "CUOTA_DERIV_REG_SIMP_1", "346.5"}, {"DEC_391", "IND_CORR_1", "1"}}},
            {"modules 3 to 7 the heading's row leaves at nothing hold nothing: 350 as with modules 1 and 2 alone",
             "391",
             {{"DEC_391", "EPIGRAFE_1", "199001"}, {"DEC_391", "MODULO_1_1", "2"}, {"DEC_391", "MODULO_2_1", "3"},
              {"DEC_391", "MODULO_3_1", "4.5"}, {"DEC_391", "MODULO_7_1", "1"}},
             {{"DEC_391", "MODULO_1_1", "2"}, {"DEC_391", "MODULO_2_1", "3"}, {"DEC_391", "MODULO_3_1", "0"},
              {"DEC_391", "MODULO_7_1", "0"}, {"DEC_391", "CUOTA_DEVENG_RS_1", "350"}}},
            {"percentages 20 and 10: minimum 55, shared percentage 0",
             "391",
             {{"DEC_391", "EPIGRAFE_2", "199002"}, {"DEC_391", "MODULO_1_2", "2"}, {"DEC_391", "MODULO_2_2", "3"}},
             {{"DEC_391", "CAL_CTA_MIN_RS_2", "55"}, {"DEC_391", "PORCENT_CUOTA_MIN_2", "0"}}},
            {"correction mark, no season: accrued and minimum halved",
             "391",
             {{"DEC_391", "EPIGRAFE_3", "199003"}, {"DEC_391", "MODULO_1_3", "2"}, {"DEC_391", "MODULO_2_3", "3"},
              {"DEC_391", "IND_CORR_3", "0.5"}},
             {{"DEC_391", "CUOTA_DEVENG_RS_3", "175"}, {"DEC_391", "CAL_CTA_MIN_RS_3", "35"},
              {"DEC_391", "IND_CORR_3", "0.5"}, {"DEC_391", "CAL_CTA_SOP_RS_3", "1.75"}}},
            {"correction mark with a season: index 1, season 0.6 gives 207.90 at four decimals",
             "391",
             {{"DEC_391", "EPIGRAFE_4", "199003"}, {"DEC_391", "MODULO_1_4", "2"}, {"DEC_391", "MODULO_2_4", "3"},
              {"DEC_391", "IND_CORR_4", "0.5"}, {"DEC_391", "ACT_TEMP_4", "91"}},
             {{"DEC_391", "IND_CORR_4", "1"}, {"DEC_391", "CUOTA_CAL_4", "346.5"}, {"DEC_391", "IND_TEMP_4", "0.6"},
              {"DEC_391", "IMP_TEMP_4", "207.9"}, {"DEC_391", "CUOTA_DERIV_REG_SIMP_4", "207.9"},
              {"DEC_391", "TEMP_EP4", "7"}}},
            {"a derived quota keeps four decimals",
             "391",
             {{"DEC_391", "EPIGRAFE_5", "199001"}, {"DEC_391", "MODULO_1_5", "0.01"}, {"DEC_391", "ACT_TEMP_5", "92"},
              {"DEC_391", "USU_CTA_MIN_RS_5", "0.01"}},
             {{"DEC_391", "CUOTA_CAL_5", "0.99"}, {"DEC_391", "CUOTA_DERIV_REG_SIMP_5", "1.2375"}}},
            {"a minimum above the result is the calculated quota",
             "391",
             {{"DEC_391", "EPIGRAFE_1", "199001"}, {"DEC_391", "MODULO_1_1", "1"},
              {"DEC_391", "USU_CTA_SOP_RS_1", "150"}},
             {{"DEC_391", "RESULTADO_1", "-51"}, {"DEC_391", "CUOTA_MINIMA_1", "20"},
              {"DEC_391", "CUOTA_CAL_1", "20"}}},
            {"seven characters: the extension",
             "391",
             {{"DEC_391", "EPIGRAFE_1", "1990015"}},
             {{"DEC_391", "EPI_COD_1", "99001"}, {"DEC_391", "EPIG_EXT_1", "5"},
              {"DEC_391", "CUOTA_DEVENG_RS_1", "0"}}},
        },
        Calculos_F391_ACT_RS);
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

// Supported quota and minimum are each held as a total and two parts, the calculated one and the
// taxpayer's. When a total is stored without its parts, the taxpayer's part is derived from it, so
// a figure entered as a total is not lost to the calculation.
TEST_F(Simplificado391, AStoredSupportedQuotaIsKeptOnceThenRebuilt)
{
    auto datos = nueva("391");
    // The units give an accrued quota of 350, so the calculated parts are 3.50 and 70. The stored
    // totals of 10 and 100 therefore leave 6.50 and 30 to the taxpayer.
    poner(datos, {{"DEC_391", "EPIGRAFE_1", "199001"}, {"DEC_391", "MODULO_1_1", "2"},
                  {"DEC_391", "MODULO_2_1", "3"}, {"DEC_391", "CUOTA_SOPORT_RS_1", "10"},
                  {"DEC_391", "CUOTA_MINIMA_1", "100"}});
    Calculos_F391_ACT_RS(datos);
    EXPECT_EQ(diferencias(datos, {{"DEC_391", "USU_CTA_SOP_RS_1", "6.5"}, {"DEC_391", "CUOTA_SOPORT_RS_1", "10"},
                                  {"DEC_391", "USU_CTA_MIN_RS_1", "30"}, {"DEC_391", "CUOTA_MINIMA_1", "100"}}),
              std::vector<std::string>{});
    // On the second run the parts are already filled, and the totals come out of them again: 3.50
    // + 6.50 = 10 and 70 + 30 = 100. Totals that drifted here would grow or shrink with every
    // recalculation.
    Calculos_F391_ACT_RS(datos);
    EXPECT_EQ(diferencias(datos, {{"DEC_391", "CUOTA_SOPORT_RS_1", "10"}, {"DEC_391", "CUOTA_MINIMA_1", "100"}}),
              std::vector<std::string>{});

    // A calculated part above the stored quota: the taxpayer's part is 0.
    auto otra = nueva("391");
    // Twenty units accrue 2,000, so the calculated part is 20 against a stored 10. The difference
    // of -10 is not written as a negative part, and the stored total is left at 10 in this run.
    poner(otra, {{"DEC_391", "EPIGRAFE_1", "199001"}, {"DEC_391", "MODULO_1_1", "20"},
                 {"DEC_391", "CUOTA_SOPORT_RS_1", "10"}});
    Calculos_F391_ACT_RS(otra);
    EXPECT_EQ(diferencias(otra, {{"DEC_391", "CAL_CTA_SOP_RS_1", "20"}, {"DEC_391", "USU_CTA_SOP_RS_1", "0"},
                                 {"DEC_391", "CUOTA_SOPORT_RS_1", "10"}}),
              std::vector<std::string>{});
}

// No heading is filled in, so code, modules, quotas and season are cleared even though they held
// values. The index goes to 0, not to the 1 that a heading without the correction mark gets.
// TEMP_EP2 is left at 7, so that box alone does not show that an activity has a season.
TEST_F(Simplificado391, AClearedActivityIsZerosAndKeepsItsMark)
{
    auto datos = nueva("391");
    poner(datos, {{"DEC_391", "EPI_COD_2", "99001"}, {"DEC_391", "MODULO_7_2", "3"}, {"DEC_391", "IND_CORR_2", "1"},
                  {"DEC_391", "CUOTA_CAL_2", "5"}, {"DEC_391", "USU_CTA_MIN_RS_2", "5"},
                  {"DEC_391", "CUOTA_DERIV_REG_SIMP_2", "5"}, {"DEC_391", "ACT_TEMP_2", "91"},
                  {"DEC_391", "TEMP_EP2", "7"}});
    Calculos_F391_ACT_RS(datos);
    EXPECT_EQ(diferencias(datos, {{"DEC_391", "EPI_COD_2", ""}, {"DEC_391", "MODULO_7_2", "0"},
                                  {"DEC_391", "IND_CORR_2", "0"}, {"DEC_391", "CUOTA_CAL_2", "0"},
                                  {"DEC_391", "USU_CTA_MIN_RS_2", "0"}, {"DEC_391", "CUOTA_DERIV_REG_SIMP_2", "0"},
                                  {"DEC_391", "ACT_TEMP_2", ""}, {"DEC_391", "TEMP_EP2", "7"}}),
              std::vector<std::string>{});
}

// An agricultural row follows the same pattern as a module activity but has no minimum: 10,000 x
// 0.02 is 200, one per cent of it is 2, and 198 remains. A stored supported quota of 5 is split in
// the same way, 5 - 2 = 3 for the taxpayer, and the full 5 is deducted, leaving 195.
TEST_F(Simplificado391, AgriculturalActivities)
{
    // An unlisted code is removed, but the row is not: the stored index still gives 100 x 0.5 = 50
    // and the old description stays. The 310 accepts this same code, 06910, and finds a
    // description for it.
    probarSimp(
        {
            {"10,000 x 0.020: 200 / 2 / 198",
             "391",
             {{"DEC_391", "EPI_ACT_1", "99101"}, {"DEC_391", "VOL_INGR_ACT_1", "10000"}},
             {{"DEC_391", "IND_CUOTA_1", "0.02"}, {"DEC_391", "CUOTA_DEVENG_AG_1", "200"},
              {"DEC_391", "CAL_CTA_SOP_AG_1", "2"}, {"DEC_391", "CUOTA_SOPORT_AG_1", "2"},
              {"DEC_391", "CUOTA_AGF_REG_SIMPL_1", "198"}, {"DECLARACION", "ACTIVIDAD_1", "Cultivo de prueba"}}},
            {"an extension of one blank is none",
             "391",
             {{"DEC_391", "EPI_ACT_2", "99101"}, {"DEC_391", "EPI_EXT_2", " "}, {"DEC_391", "VOL_INGR_ACT_2", "100"}},
             {{"DEC_391", "IND_CUOTA_2", "0.02"}, {"DECLARACION", "ACTIVIDAD_2", "Cultivo de prueba"}}},
            {"a one-character extension: special description and key",
             "391",
             {{"DEC_391", "EPI_ACT_3", "99101"}, {"DEC_391", "EPI_EXT_3", "A"}, {"DEC_391", "VOL_INGR_ACT_3", "100"}},
             {{"DEC_391", "IND_CUOTA_3", "0.03"}, {"DEC_391", "CUOTA_DEVENG_AG_3", "3"},
              {"DECLARACION", "ACTIVIDAD_3", "Cultivo especial A"}}},
            {"a code not in the list is cleared, the rest from the stored boxes",
             "391",
             {{"DEC_391", "EPI_ACT_1", "06910"}, {"DEC_391", "VOL_INGR_ACT_1", "100"},
              {"DEC_391", "IND_CUOTA_1", "0.5"}, {"DECLARACION", "ACTIVIDAD_1", "antes"}},
             {{"DEC_391", "EPI_ACT_1", ""}, {"DEC_391", "CUOTA_DEVENG_AG_1", "50"},
              {"DECLARACION", "ACTIVIDAD_1", "antes"}}},
            {"a stored supported quota without calculated part",
             "391",
             {{"DEC_391", "EPI_ACT_1", "99101"}, {"DEC_391", "VOL_INGR_ACT_1", "10000"},
              {"DEC_391", "CUOTA_SOPORT_AG_1", "5"}},
             {{"DEC_391", "USU_CTA_SOP_AG_1", "3"}, {"DEC_391", "CUOTA_SOPORT_AG_1", "5"},
              {"DEC_391", "CUOTA_AGF_REG_SIMPL_1", "195"}}},
        },
        Calculos_F391_ACT_AG);
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

// The amounts are added and subtracted with their signs: 1,500 + 80 + 20 is 1,600, and 150 - 10 is
// deducted to leave 1,460. The negative regularisation thus adds 10 to the result.
TEST_F(Simplificado391, SimplifiedResultAndOtherData)
{
    probarSimp({{"sums 1,500 / 80, 1,600 / 1,460",
                 "391",
                 {{"DEC_391", "CUOTA_DERIV_REG_SIMP_1", "1200"}, {"DEC_391", "CUOTA_DERIV_REG_SIMP_5", "300"},
                  {"DEC_391", "CUOTA_AGF_REG_SIMPL_2", "80"}, {"DEC_391", "ADQ_INTRAC_BIENES", "20"},
                  {"DEC_391", "ADQ_IMP_ACT_FIJOS", "150"}, {"DEC_391", "REG_BIENES_INV", "-10"}},
                 {{"DEC_391", "SUM_REG_SIMPL_NO_AGR", "1500"}, {"DEC_391", "SUM_REG_SIMPL_AGRIC", "80"},
                  {"DEC_391", "TOTAL_CUOTA_DEVENGADA", "1600"}, {"DEC_391", "RESULTADO_REG_SIMPL", "1460"}}}},
               Calculos_F391_RES_RS);
    // The previous year's balance is taken off only after both regimes have been added, 1,460 + 40
    // = 1,500, so TOTAL still shows the amount before compensation.
    probarSimp({{"1,500 less 100: 1,400",
                 "391",
                 {{"DEC_391", "RESULTADO_REG_SIMPL", "1460"}, {"DEC_391", "RESULTADO_REG_GEN", "40"},
                  {"DEC_391", "CUOTA_COMP_EJ_AN_ANT", "100"}},
                 {{"DEC_391", "TOTAL", "1500"}, {"DEC_391", "DIFERENCIA", "1400"}}}},
               Calculos_F391_OTROS_DATOS);
}

// A negative result can be refunded or carried forward, and its sign alone does not tell which. An
// amount already in A_DEVOLVER or the type D leads to a refund; with neither, the type becomes C
// and the amount goes to A_COMPENSAR. A_DEVOLVER and A_COMPENSAR hold positive amounts, so -200 is
// written as 200. On a refund the interest boxes are cleared, while on a result to pay they add to
// the debt: 500 + 7 + 3 = 510.
TEST_F(Simplificado391, Result)
{
    // A supplementary return takes off what was paid before and adds back what was refunded: 500 -
    // 300 + 40 = 240. For a refund, -200 + 500 means 300 has to be returned, and the stray earlier
    // payment of 9 is cleared. When the refund grew, -200 + 150 leaves a debt of -50, which is
    // kept negative here, whereas the 310 stops its debt at 0.
    probarSimp(
        {
            {"1,400 less 1,600 paid: -200 to refund",
             "391",
             {{"DEC_391", "DIFERENCIA", "1400"}, {"DEC_391", "INGRESOS_EN_ZEV", "1600"}, {"DEC_391", "A_DEVOLVER", "1"},
              {"DEC_391", "INTERESES_DEMORA_1", "3"}, {"DEC_391", "AC_ING_ANT", "4"}, {"DEC_391", "AC_DEV_ANT", "5"}},
             {{"DEC_391", "RESULTADO", "-200"}, {"DEC_391", "TIPO_RES", "D"}, {"DEC_391", "A_DEVOLVER", "200"},
              {"DEC_391", "A_COMPENSAR", "0"}, {"DEC_391", "A_INGRESAR", "0"}, {"DEC_391", "INTERESES_DEMORA_1", "0"},
              {"DEC_391", "AC_ING_ANT", "0"}, {"DEC_391", "AC_DEV_ANT", "0"}, {"DEC_391", "AC_RES_ING", "0"},
              {"DEC_391", "TOTAL_DEUDA_TRIBUTARIA", "0"}}},
            {"to pay with interest and surcharge: 510",
             "391",
             {{"DEC_391", "DIFERENCIA", "500"}, {"DEC_391", "INTERESES_DEMORA_1", "7"},
              {"DEC_391", "INTERESES_DEMORA_2", "3"}},
             {{"DEC_391", "TIPO_RES", "I"}, {"DEC_391", "A_INGRESAR", "500"}, {"DEC_391", "AC_RES_ING", "500"},
              {"DEC_391", "TOTAL_DEUDA_TRIBUTARIA", "510"}}},
            {"supplementary to pay: 240",
             "391",
             {{"DEC_391", "DIFERENCIA", "500"}, {"DEC_391", "AUT_COMP", "S"}, {"DEC_391", "AC_ING_ANT", "300"},
              {"DEC_391", "AC_DEV_ANT", "40"}},
             {{"DEC_391", "AC_RES_ING", "240"}, {"DEC_391", "TOTAL_DEUDA_TRIBUTARIA", "240"},
              {"DEC_391", "AC_ING_ANT", "300"}, {"DEC_391", "AC_DEV_ANT", "40"}}},
            {"supplementary refund that fell: 300",
             "391",
             {{"DEC_391", "DIFERENCIA", "-200"}, {"DEC_391", "TIPO_RES", "D"}, {"DEC_391", "AUT_COMP", "S"},
              {"DEC_391", "AC_DEV_ANT", "500"}, {"DEC_391", "AC_ING_ANT", "9"}},
             {{"DEC_391", "AC_RES_ING", "300"}, {"DEC_391", "TOTAL_DEUDA_TRIBUTARIA", "300"},
              {"DEC_391", "AC_ING_ANT", "0"}, {"DEC_391", "AC_DEV_ANT", "500"}}},
            {"supplementary refund that grew: the debt is negative",
             "391",
             {{"DEC_391", "DIFERENCIA", "-200"}, {"DEC_391", "TIPO_RES", "D"}, {"DEC_391", "AUT_COMP", "S"},
              {"DEC_391", "AC_DEV_ANT", "150"}},
             {{"DEC_391", "AC_RES_ING", "-50"}, {"DEC_391", "TOTAL_DEUDA_TRIBUTARIA", "-50"}}},
            {"carried forward with a supplementary mark: 0 and both cleared",
             "391",
             {{"DEC_391", "DIFERENCIA", "-200"}, {"DEC_391", "AUT_COMP", "S"}, {"DEC_391", "AC_DEV_ANT", "150"},
              {"DEC_391", "AC_ING_ANT", "150"}},
             {{"DEC_391", "TIPO_RES", "C"}, {"DEC_391", "A_COMPENSAR", "200"}, {"DEC_391", "AC_RES_ING", "0"},
              {"DEC_391", "AC_ING_ANT", "0"}, {"DEC_391", "AC_DEV_ANT", "0"},
              {"DEC_391", "TOTAL_DEUDA_TRIBUTARIA", "0"}}},
            {"nothing at all: no activity",
             "391",
             {},
             {{"DEC_391", "TIPO_RES", "S"}, {"DEC_391", "SIN_ACT", "X"}, {"DEC_391", "TOTAL_DEUDA_TRIBUTARIA", "0"}}},
        },
        Calculos_F391_RESUL);
    // Covers the empty declaration as well, which must get type S and the X mark without showing
    // any message.
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

} // namespace

// The 310 calculations: module headings, commission row, agricultural rows,
// the general-regime activity in both layouts, other data and result, with
// the figures that tell their rules apart.
#include "vat/calculos_310.h"

#include "simplificado_prueba.h"

namespace {

using namespace simplificado_prueba;
using namespace CalculosIVA;

// Runs the 310 calculations one at a time on declarations whose boxes are given as record, box and
// text value, and compares the boxes named in each expected list after the calculation has
// rewritten the declaration in place. The steps are not chained: a figure that one calculation
// would hand to the next is typed in as input, so a failure points at a single step. Cases that
// need a second argument, a second run or an expected message box build their declaration with
// nueva and poner instead of going through probarSimp.
class Simplificado310 : public Simplificado {};

// The quota is rounded to the cent before the deductible part comes off: 234.56 x 16 / 100 is
// 37.5296, written as 37.53, and 37.53 - 40 gives -2.47, with no floor at zero. A lower-case n
// already counts as manual, so the typed 5 survives although 100 at 16 % would be 16, and the
// result is 5 - 1 = 4.
TEST_F(Simplificado310, GeneralRegimeActivityBeforeTheChange)
{
    // 7.14 x 1.75 / 100 is 0.12495, just under the half cent, so a single rounding at the end
    // gives 0.12. The 391 expects 0.13 from the same two figures, so one shared helper for both
    // forms would break one of them.
    probarSimp(
        {
            {"234.56 at 16 %: 37.53, result -2.47",
             "310",
             {{"DEC_310", "BASE_IMP", "234.56"}, {"DEC_310", "TIPO", "16"}, {"DEC_310", "CUOTA_IVA_DEDU", "40"}},
             {{"DEC_310", "CUOTA_IVA_DEV", "37.53"}, {"DEC_310", "CUOTA_RES_REG_GEN", "-2.47"}}},
            {"the rate times the base over 100: 7.14 at 1.75 % is 0.12 here",
             "310",
             {{"DEC_310", "BASE_IMP", "7.14"}, {"DEC_310", "TIPO", "1.75"}},
             {{"DEC_310", "CUOTA_IVA_DEV", "0.12"}}},
            {"typed quota kept unless exactly N",
             "310",
             {{"DEC_310", "ACT_RG_MANUAL", "n"}, {"DEC_310", "BASE_IMP", "100"}, {"DEC_310", "TIPO", "16"},
              {"DEC_310", "CUOTA_IVA_DEV", "5"}, {"DEC_310", "CUOTA_IVA_DEDU", "1"}},
             {{"DEC_310", "CUOTA_IVA_DEV", "5"}, {"DEC_310", "CUOTA_RES_REG_GEN", "4"}}},
        },
        Calculos_F310_ACT_RG);
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

TEST_F(Simplificado310, GeneralRegimeActivityAfterTheChange)
{
    // The second row is chosen so that the order of rounding shows. Unrounded, 9.01 at 7 % is
    // 0.6307 and 396.90 at 18 % is 71.442, together 72.0727; the fraction of a cent from the 0.02
    // row lifts that past 72.075. Rounded first, that fraction is lost and the sum is 72.07.
    probarSimp(
        {
            {"100.05 at 18 %: the row rounded to 18.01, the sum 18.01 and an effective rate of 18.00",
             "310",
             {{"DEC_310", "BASE_IMP_05", "100.05"}, {"DEC_310", "CUOTA_IVA_DEDU", "1"}},
             {{"DEC_310", "CUOTA_IVA_DEV_05", "18.01"}, {"DEC_310", "BASE_IMP", "100.05"},
              {"DEC_310", "CUOTA_IVA_DEV", "18.01"}, {"DEC_310", "TIPO", "18"},
              {"DEC_310", "CUOTA_RES_REG_GEN", "17.01"}}},
            {"each row to the cent before the sum: 0.63 + 0 + 71.44 is 72.07, not 72.08 of the unrounded rows",
             "310",
             {{"DEC_310", "BASE_IMP_02", "9.01"}, {"DEC_310", "BASE_IMP_04", "0.02"},
              {"DEC_310", "BASE_IMP_05", "396.90"}},
             {{"DEC_310", "CUOTA_IVA_DEV_02", "0.63"}, {"DEC_310", "CUOTA_IVA_DEV_04", "0"},
              {"DEC_310", "CUOTA_IVA_DEV_05", "71.44"}, {"DEC_310", "BASE_IMP", "405.93"},
              {"DEC_310", "CUOTA_IVA_DEV", "72.07"}, {"DEC_310", "TIPO", "17.75"},
              {"DEC_310", "CUOTA_RES_REG_GEN", "72.07"}}},
            {"every row and the effective rate of the mix",
             "310",
             {{"DEC_310", "BASE_IMP_01", "100"}, {"DEC_310", "BASE_IMP_02", "100"}, {"DEC_310", "BASE_IMP_03", "100"},
              {"DEC_310", "BASE_IMP_04", "100"}, {"DEC_310", "BASE_IMP_05", "100"}},
             {{"DEC_310", "CUOTA_IVA_DEV", "53"}, {"DEC_310", "BASE_IMP", "500"}, {"DEC_310", "TIPO", "10.6"}}},
            {"all zero: rate 0", "310", {}, {{"DEC_310", "TIPO", "0"}, {"DEC_310", "CUOTA_IVA_DEV", "0"}}},
        },
        Calculos_F310_ACT_RGENERAL);
    // The all-zero row has a zero base too, yet it must stay silent: a zero quota over a zero base
    // gives rate 0 without the division message of the next test.
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

// The message does not stop the calculation. After the box is shown, the old rate 7 is replaced by
// 0 and the result is still worked out as 10 - 4 = 6.
TEST_F(Simplificado310, AQuotaWithoutBaseShowsTheDivisionAndWritesRateZero)
{
    auto datos = nueva("310");
    // The manual mark S is what makes this case possible: it keeps the typed quota 10 in a row
    // without a base, where a calculated quota would be 0 and nothing would be left to divide.
    poner(datos, {{"DEC_310", "ACT_RG_MANUAL", "S"}, {"DEC_310", "CUOTA_IVA_DEV_01", "10"},
                  {"DEC_310", "TIPO", "7"}, {"DEC_310", "CUOTA_IVA_DEDU", "4"}});
    Calculos_F310_ACT_RGENERAL(datos);
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{"Calculos_F310_ACT_RGENERAL: Division by zero"});
    EXPECT_EQ(diferencias(datos, {{"DEC_310", "TIPO", "0"}, {"DEC_310", "CUOTA_IVA_DEV", "10"},
                                  {"DEC_310", "CUOTA_RES_REG_GEN", "6"}}),
              std::vector<std::string>{});
}

// The heading is cut by position: the first character is the section, the next five the code and a
// seventh, if present, the extension, so 1777777 gives 1, 77777 and 7. The correction index typed
// by the user counts only when the heading carries the mark and no season is given; otherwise 1 is
// written over it. That is why 250.00 becomes 200 with 0.8 but stays 250 once ACT_TEMP_3 is
// filled.
TEST_F(Simplificado310, ModuleHeadings)
{
    // A heading found without modules and a heading not found at all behave differently. 199008
    // wipes its typed modules to 0, while 1777777 leaves module 1 at 4 and the index at 0.5 and
    // only brings the income and percentage to 0. Row 6 has rules of its own: its percentage box
    // holds a factor, 0.05 x 800 = 40, and a heading without a commission module leaves the typed
    // 3 and 9 alone instead of clearing them.
    probarSimp(
        {
            {"2 units of 1.234: 2.47, index written 1, percentage 100",
             "310",
             {{"DEC_310", "EPIGRAFE_1", "199001"}, {"DEC_310", "MODULO_1_1", "2"}, {"DEC_310", "IND_CORR_1", "3"}},
             {{"DEC_310", "EPI_SEC_1", "1"}, {"DEC_310", "EPI_COD_1", "99001"}, {"DEC_310", "EPIG_EXT_1", ""},
              {"DEC_310", "INGR_CAL_1", "2.47"}, {"DEC_310", "IND_CORR_1", "1"}, {"DEC_310", "INGR_EPI_1", "2.47"},
              {"DEC_310", "PORCEN_EPI_1", "100"}, {"DEC_310", "TEMP_EP1", "0"}}},
            {"module 6 at 50 %: the shared percentage is 0, each module counts with its own",
             "310",
             {{"DEC_310", "EPIGRAFE_2", "199002"}, {"DEC_310", "MODULO_1_2", "2"}, {"DEC_310", "MODULO_6_2", "3"}},
             {{"DEC_310", "INGR_CAL_2", "3.97"}, {"DEC_310", "PORCEN_EPI_2", "0"}}},
            {"correction mark: the typed index applies, 250.00 x 0.80",
             "310",
             {{"DEC_310", "EPIGRAFE_3", "199003"}, {"DEC_310", "MODULO_1_3", "2"}, {"DEC_310", "IND_CORR_3", "0.8"}},
             {{"DEC_310", "INGR_CAL_3", "200"}, {"DEC_310", "IND_CORR_3", "0.8"}, {"DEC_310", "INGR_EPI_3", "200"}}},
            {"correction mark with a season: the index is overwritten with 1",
             "310",
             {{"DEC_310", "EPIGRAFE_3", "199003"}, {"DEC_310", "MODULO_1_3", "2"}, {"DEC_310", "IND_CORR_3", "0.8"},
              {"DEC_310", "ACT_TEMP_3", "91"}},
             {{"DEC_310", "INGR_CAL_3", "250"}, {"DEC_310", "IND_CORR_3", "1"}, {"DEC_310", "INGR_EPI_3", "250"},
              {"DEC_310", "TEMP_EP3", "5"}}},
            {"a typed seasonal payment replaces the computed one",
             "310",
             {{"DEC_310", "EPIGRAFE_1", "199003"}, {"DEC_310", "MODULO_1_1", "2"}, {"DEC_310", "ACT_TEMP_1", "91"},
              {"DEC_310", "IMP_TEMP_1", "150"}},
             {{"DEC_310", "INGR_CAL_1", "250"}, {"DEC_310", "INGR_EPI_1", "150"}, {"DEC_310", "IMP_TEMP_1", "150"}}},
            {"not seasonal: the typed seasonal payment is cleared",
             "310",
             {{"DEC_310", "EPIGRAFE_1", "199003"}, {"DEC_310", "MODULO_1_1", "2"}, {"DEC_310", "IMP_TEMP_1", "150"},
              {"DEC_310", "TEMP_EP1", "4"}, {"DEC_310", "IND_CORR_1", "1"}},
             {{"DEC_310", "INGR_EPI_1", "250"}, {"DEC_310", "IMP_TEMP_1", "0"}, {"DEC_310", "TEMP_EP1", "0"}}},
            {"a season without a row gives mark 0; a lower-case mark is no mark",
             "310",
             {{"DEC_310", "EPIGRAFE_1", "199006"}, {"DEC_310", "MODULO_1_1", "4"}, {"DEC_310", "IND_CORR_1", "0.5"},
              {"DEC_310", "ACT_TEMP_1", "55"}},
             {{"DEC_310", "INGR_CAL_1", "4"}, {"DEC_310", "IND_CORR_1", "1"}, {"DEC_310", "TEMP_EP1", "0"}}},
            {"module 1 alone defined: the later modules hold nothing, 2 units of 125.00 stay 250.00",
             "310",
             {{"DEC_310", "EPIGRAFE_2", "199003"}, {"DEC_310", "MODULO_1_2", "2"}, {"DEC_310", "MODULO_2_2", "3"},
              {"DEC_310", "MODULO_6_2", "4.5"}, {"DEC_310", "IND_CORR_2", "1"}},
             {{"DEC_310", "MODULO_1_2", "2"}, {"DEC_310", "MODULO_2_2", "0"}, {"DEC_310", "MODULO_6_2", "0"},
              {"DEC_310", "INGR_CAL_2", "250"}}},
            {"a heading whose row defines no module: its modules hold nothing",
             "310",
             {{"DEC_310", "EPIGRAFE_5", "199008"}, {"DEC_310", "MODULO_1_5", "3"}, {"DEC_310", "MODULO_3_5", "4.5"}},
             {{"DEC_310", "MODULO_1_5", "0"}, {"DEC_310", "MODULO_3_5", "0"}, {"DEC_310", "INGR_CAL_5", "0"}}},
            {"an undefined heading: nothing found, the index stays",
             "310",
             {{"DEC_310", "EPIGRAFE_4", "1777777"}, {"DEC_310", "MODULO_1_4", "4"}, {"DEC_310", "IND_CORR_4", "0.5"},
              {"DEC_310", "PORCEN_EPI_4", "30"}},
             {{"DEC_310", "EPIG_EXT_4", "7"}, {"DEC_310", "EPI_COD_4", "77777"}, {"DEC_310", "INGR_CAL_4", "0"},
              {"DEC_310", "MODULO_1_4", "4"},
              {"DEC_310", "IND_CORR_4", "0.5"}, {"DEC_310", "PORCEN_EPI_4", "0"}}},
            {"commission row, module 3: 0.05 x 800.00 = 40.00",
             "310",
             {{"DEC_310", "EPIGRAFE_6", "199004"}, {"DEC_310", "IMP_TRIM_COM", "800"}},
             {{"DEC_310", "PORCEN_EPI_6", "0.05"}, {"DEC_310", "INGR_EPI_6", "40"}, {"DEC_310", "EPI_SEC_6", "1"}}},
            {"a commission heading without module leaves the row as it was",
             "310",
             {{"DEC_310", "EPIGRAFE_6", "199001"}, {"DEC_310", "IMP_TRIM_COM", "800"},
              {"DEC_310", "PORCEN_EPI_6", "3"}, {"DEC_310", "INGR_EPI_6", "9"}},
             {{"DEC_310", "PORCEN_EPI_6", "3"}, {"DEC_310", "INGR_EPI_6", "9"}}},
        },
        Calculos_F310_ACT_RS);
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

// An empty heading sets the index to 0, not to the 1 written for a heading without the correction
// mark. PORCEN_EPI_2 and TEMP_EP2 keep their old values, so a stale 100 and 5 next to a cleared
// row are expected here. Row 6 differs: its percentage does go to 0, along with IMP_TRIM_COM.
TEST_F(Simplificado310, AnEmptiedHeadingClearsItsRowButNotItsPercentageNorMark)
{
    auto datos = nueva("310");
    poner(datos, {{"DEC_310", "EPI_COD_2", "99001"}, {"DEC_310", "EPI_SEC_2", "1"}, {"DEC_310", "EPIG_EXT_2", "X"},
                  {"DEC_310", "MODULO_1_2", "3"}, {"DEC_310", "MODULO_6_2", "3"}, {"DEC_310", "IND_CORR_2", "1"},
                  {"DEC_310", "INGR_CAL_2", "5"}, {"DEC_310", "IMP_TEMP_2", "5"}, {"DEC_310", "INGR_EPI_2", "5"},
                  {"DEC_310", "ACT_TEMP_2", "91"}, {"DEC_310", "PORCEN_EPI_2", "100"}, {"DEC_310", "TEMP_EP2", "5"},
                  {"DEC_310", "PORCEN_EPI_6", "2"}, {"DEC_310", "IMP_TRIM_COM", "2"}});
    Calculos_F310_ACT_RS(datos);
    EXPECT_EQ(diferencias(datos, {{"DEC_310", "EPI_COD_2", ""}, {"DEC_310", "EPI_SEC_2", ""},
                                  {"DEC_310", "EPIG_EXT_2", ""}, {"DEC_310", "MODULO_1_2", "0"},
                                  {"DEC_310", "MODULO_6_2", "0"}, {"DEC_310", "IND_CORR_2", "0"},
                                  {"DEC_310", "INGR_CAL_2", "0"}, {"DEC_310", "IMP_TEMP_2", "0"},
                                  {"DEC_310", "INGR_EPI_2", "0"}, {"DEC_310", "ACT_TEMP_2", ""},
                                  {"DEC_310", "PORCEN_EPI_2", "100"}, {"DEC_310", "TEMP_EP2", "5"},
                                  {"DEC_310", "PORCEN_EPI_6", "0"}, {"DEC_310", "IMP_TRIM_COM", "0"}}),
              std::vector<std::string>{});
}

// The income of a row is volume x index x percentage / 100: 900 x 0.125 is 112.50, and half of
// that 56.25. The extension is part of the lookup, so 99101 with A takes index 0.25 and percentage
// 10 instead of 0.125 and 50. The description goes to the DECLARACION record, not to DEC_310.
TEST_F(Simplificado310, AgriculturalRows)
{
    // With the year set to 2005 no definition is found and the stored figures are used: 100 x 0.2
    // at 50 % is 10. An empty code, in contrast, discards the stored figures and even the typed
    // volume.
    probarSimp(
        {
            {"900.00 x 0.125 at 50 %: 56.25",
             "310",
             {{"DEC_310", "EPI_ACT_1", "99101"}, {"DEC_310", "INGR_TRIM_1", "900"}},
             {{"DEC_310", "IND_CUOTA_1", "0.125"}, {"DEC_310", "PORCEN_ACT_1", "50"},
              {"DEC_310", "INGR_ACT_1", "56.25"}, {"DECLARACION", "ACTIVIDAD_1", "Cultivo de prueba"}}},
            {"an extension: the special description and the key with it",
             "310",
             {{"DEC_310", "EPI_ACT_2", "99101"}, {"DEC_310", "ACT_EXT_2", "A"}, {"DEC_310", "INGR_TRIM_2", "1000"}},
             {{"DEC_310", "IND_CUOTA_2", "0.25"}, {"DEC_310", "PORCEN_ACT_2", "10"}, {"DEC_310", "INGR_ACT_2", "25"},
              {"DECLARACION", "ACTIVIDAD_2", "Cultivo especial A"}}},
            {"the catalogue's key of a heading of section 0",
             "310",
             {{"DEC_310", "EPI_ACT_3", "06910"}, {"DEC_310", "INGR_TRIM_3", "100"}},
             {{"DEC_310", "IND_CUOTA_3", "0.5"}, {"DEC_310", "PORCEN_ACT_3", "10"}, {"DEC_310", "INGR_ACT_3", "5"},
              {"DECLARACION", "ACTIVIDAD_3", "Agrícola 06910"}}},
            {"a year without definitions: 0 and the code, the stored index stays",
             "310",
             {{"DECLARACION", "EJERCICIO", "2005"}, {"DEC_310", "EPI_ACT_1", "06910"},
              {"DEC_310", "INGR_TRIM_1", "100"}, {"DEC_310", "IND_CUOTA_1", "0.2"}, {"DEC_310", "PORCEN_ACT_1", "50"}},
             {{"DEC_310", "IND_CUOTA_1", "0.2"}, {"DEC_310", "INGR_ACT_1", "10"},
              {"DECLARACION", "ACTIVIDAD_1", "Agrícola 06910"}}},
            {"an emptied row is zeros and no description",
             "310",
             {{"DEC_310", "INGR_TRIM_1", "100"}, {"DEC_310", "IND_CUOTA_1", "0.2"}, {"DEC_310", "PORCEN_ACT_1", "50"},
              {"DECLARACION", "ACTIVIDAD_1", "antes"}},
             {{"DEC_310", "INGR_TRIM_1", "0"}, {"DEC_310", "IND_CUOTA_1", "0"}, {"DEC_310", "PORCEN_ACT_1", "0"},
              {"DEC_310", "INGR_ACT_1", "0"}, {"DECLARACION", "ACTIVIDAD_1", ""}}},
        },
        Calculos_F310_ACT_AG);
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

// These sums are not rounded to the cent. 100.5 + 20 is 120.5, adding 5 and 0.0049 gives 125.5049,
// and taking off 30 leaves 95.5049; a rounding at any step would lose the 0.0049 that the last two
// boxes must still hold.
TEST_F(Simplificado310, OtherDataAreExactSums)
{
    probarSimp({{"120.5 / 125.5 / 95.5, and 0.0049 stays",
                 "310",
                 {{"DEC_310", "INGR_EPI_1", "100.5"}, {"DEC_310", "INGR_ACT_3", "20"},
                  {"DEC_310", "ADQ_INTR_BIENES", "5"}, {"DEC_310", "IVA_DEDUCIBLE", "30"},
                  {"DEC_310", "IVA_DEV_SUJ_PAS", "0.0049"}},
                 {{"DEC_310", "TOT_INGR_CTA", "120.5"}, {"DEC_310", "TOT_IVA_DEV_SIMP", "125.5049"},
                  {"DEC_310", "RES_REG_SIMPL", "95.5049"}}}},
               Calculos_F310_OTROS_DATOS);
}

// The flag picks the layout, false for before the change and true for after, and decides which
// boxes the calculation may overwrite. Before, a negative result wipes interest and surcharge;
// after, the typed 4 and 6 stay although the debt is 0.
TEST_F(Simplificado310, ResultInBothLayouts)
{
    struct Fila {
        const char* nombre;
        bool flag;
        Casillas entrada;
        Casillas esperado;
    };
    // Before the change, zero is not treated like a negative result: interest and surcharge
    // survive and make a debt of 0 + 4 + 6 = 10. A supplementary return subtracts the earlier
    // payment, 300 - 120 = 180, and the debt adds 10 to make 190; below zero, AC_RES_ING keeps -50
    // but the debt stops at 0. After the change the debt is 100 - 40 = 60, the interest of 4 is
    // not added, and AC_RES_ING keeps its old 7.
    const std::vector<Fila> filas{
        {"negative, before: interest and surcharge cleared",
         false,
         {{"DEC_310", "RES_REG_SIMPL", "100"}, {"DEC_310", "CUOTA_RES_REG_GEN", "50"},
          {"DEC_310", "CUOTA_COMPENSAR", "200"}, {"DEC_310", "INT_DEMORA_1", "4"}, {"DEC_310", "RECARGO", "6"}},
         {{"DEC_310", "RESULTADO", "-50"}, {"DEC_310", "RES_COMPENSAR", "50"}, {"DEC_310", "RES_INGRESAR", "0"},
          {"DEC_310", "TOTAL_DEUDA", "0"}, {"DEC_310", "INT_DEMORA_1", "0"}, {"DEC_310", "RECARGO", "0"}}},
        {"negative, after: interest and surcharge kept",
         true,
         {{"DEC_310", "RES_REG_SIMPL", "100"}, {"DEC_310", "CUOTA_COMPENSAR", "150"},
          {"DEC_310", "INT_DEMORA_1", "4"}, {"DEC_310", "RECARGO", "6"}},
         {{"DEC_310", "TOTAL_DEUDA", "0"}, {"DEC_310", "INT_DEMORA_1", "4"}, {"DEC_310", "RECARGO", "6"}}},
        {"zero result, before: debt is interest plus surcharge",
         false,
         {{"DEC_310", "INT_DEMORA_1", "4"}, {"DEC_310", "RECARGO", "6"}},
         {{"DEC_310", "RES_INGRESAR", "0"}, {"DEC_310", "RES_COMPENSAR", "0"}, {"DEC_310", "TOTAL_DEUDA", "10"}}},
        {"supplementary, before: 180 and debt 190",
         false,
         {{"DEC_310", "RES_REG_SIMPL", "300"}, {"DEC_310", "AUT_COMP", "S"}, {"DEC_310", "AC_ING_ANT", "120"},
          {"DEC_310", "INT_DEMORA_1", "4"}, {"DEC_310", "RECARGO", "6"}},
         {{"DEC_310", "AC_RES_ING", "180"}, {"DEC_310", "TOTAL_DEUDA", "190"}, {"DEC_310", "AC_ING_ANT", "120"}}},
        {"supplementary, before, more paid earlier: -50 and debt 0",
         false,
         {{"DEC_310", "RES_REG_SIMPL", "100"}, {"DEC_310", "AUT_COMP", "S"}, {"DEC_310", "AC_ING_ANT", "150"}},
         {{"DEC_310", "AC_RES_ING", "-50"}, {"DEC_310", "TOTAL_DEUDA", "0"}}},
        {"supplementary with nothing to pay: earlier amount cleared",
         false,
         {{"DEC_310", "CUOTA_COMPENSAR", "10"}, {"DEC_310", "AUT_COMP", "S"}, {"DEC_310", "AC_ING_ANT", "150"}},
         {{"DEC_310", "AC_RES_ING", "0"}, {"DEC_310", "AC_ING_ANT", "0"}}},
        {"a lower-case mark is not supplementary",
         false,
         {{"DEC_310", "RES_REG_SIMPL", "100"}, {"DEC_310", "AUT_COMP", "s"}, {"DEC_310", "AC_ING_ANT", "30"}},
         {{"DEC_310", "AC_RES_ING", "100"}, {"DEC_310", "AC_ING_ANT", "0"}, {"DEC_310", "TOTAL_DEUDA", "100"}}},
        {"supplementary, after: 100 - 40 and the earlier boxes kept",
         true,
         {{"DEC_310", "RES_REG_SIMPL", "100"}, {"DEC_310", "AUT_COMP", "S"}, {"DEC_310", "AC_ING_ANT", "40"},
          {"DEC_310", "AC_RES_ING", "7"}, {"DEC_310", "INT_DEMORA_1", "4"}},
         {{"DEC_310", "TOTAL_DEUDA", "60"}, {"DEC_310", "AC_ING_ANT", "40"}, {"DEC_310", "AC_RES_ING", "7"}}},
    };
    for (const auto& f : filas) {
        // Names the row in a failure message, since all rows share the same assertion.
        SCOPED_TRACE(f.nombre);
        auto datos = nueva("310");
        poner(datos, f.entrada);
        Calculos_F310_RESUL(datos, f.flag);
        EXPECT_EQ(diferencias(datos, f.esperado), std::vector<std::string>{});
    }
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

TEST_F(Simplificado310, NoActivityMarkFollowsTheCheck)
{
    auto datos = nueva("310");
    poner(datos, {{"DEC_310", "SIN_ACT", ""}});
    Calculos_F310_RESUL(datos, false);
    EXPECT_EQ(leer(datos, "DEC_310", "SIN_ACT"), "X");
    // The same declaration is used again on purpose: it already carries the X from the first run,
    // so this shows that the mark is also taken away once an amount appears, not just set when
    // there is none.
    poner(datos, {{"DEC_310", "RES_REG_SIMPL", "1"}});
    Calculos_F310_RESUL(datos, false);
    EXPECT_EQ(leer(datos, "DEC_310", "SIN_ACT"), "");
}

} // namespace

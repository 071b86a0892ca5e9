// Accrued and deductible VAT: the quotas of each rate set from their bases,
// the manual switch, the intragroup section of 322 and of a 390 group
// member, the total and the difference; the deductible total with the
// prorrata regularisation of the second half and the group boxes.
#include "vat/calculos_iva.h"

#include "motor_prueba.h"

namespace {

using namespace motor_prueba;

// Feeds tables of cases to the accrued and deductible calculations and compares the boxes each one
// leaves in the return. A case gives a description, a model, the boxes to fill and the boxes to
// find afterwards; probar takes the table together with the calculation to run. The model decides
// where the figures live: a 303 works in DECLARACION, a 322 adds its group boxes from DEC_322, and
// a 390 works in DEC_390 while DECLARACION holds only its switches. The deductible tests type the
// accrued total by hand, so they do not depend on the accrued calculation.
class Devengado : public Motor {};

TEST_F(Devengado, QuotasOfTheRatesBeforeTheChange)
{
    // The total adds quotas that are already rounded. In the rounding case 10.50 at 7 % is 0.735
    // and becomes 0.74, 33.33 at 16 % is 5.3328 and becomes 5.33, and -12.50 at 1 % is -0.125 and
    // becomes -0.13, so a half moves away from zero. 0.99 at 0.5 % is 0.00495 and gives 0. The
    // rounded quotas sum to 6.94, where the unrounded products would come to 6.95. Rounding only
    // at the end would therefore fail this case.
    probar(
        {
            {"303 calculated: the general rate, the total and the difference",
             "303",
             {{"DECLARACION", "DEVEN_MANUAL", "N"}, {"DECLARACION", "RG_BI16", "1000"},
              {"DECLARACION", "ID_TOT", "50"}},
             {{"DECLARACION", "RG_CT16", "160"}, {"DECLARACION", "TOT_CT", "160"}, {"DECLARACION", "ID_DIF", "110"}}},
            {"every rate of the set, rounded at the third decimal",
             "303",
             {{"DECLARACION", "DEVEN_MANUAL", "N"}, {"DECLARACION", "RG_BI4", "12.50"},
              {"DECLARACION", "RG_BI7", "10.50"}, {"DECLARACION", "RG_BI16", "33.33"},
              {"DECLARACION", "RE_BI05", "0.99"}, {"DECLARACION", "RE_BI1", "-12.50"},
              {"DECLARACION", "RE_BI4", "12.50"}, {"DECLARACION", "RE_BI175", "0.10"}},
             {{"DECLARACION", "RG_CT4", "0.50"}, {"DECLARACION", "RG_CT7", "0.74"},
              {"DECLARACION", "RG_CT16", "5.33"}, {"DECLARACION", "RE_CT05", "0"},
              {"DECLARACION", "RE_CT1", "-0.13"}, {"DECLARACION", "RE_CT4", "0.50"},
              {"DECLARACION", "RE_CT175", "0"}, {"DECLARACION", "TOT_CT", "6.94"},
              {"DECLARACION", "ID_DIF", "6.94"}}},
            {"typed quotas join the total as they stand; typed rate quotas are overwritten",
             "303",
             {{"DECLARACION", "DEVEN_MANUAL", "N"}, {"DECLARACION", "RG_CT16", "99"}, {"DECLARACION", "AI_CT", "1"},
              {"DECLARACION", "ISP_CT", "2"}, {"DECLARACION", "MBC_CT", "-4"}},
             {{"DECLARACION", "RG_CT16", "0"}, {"DECLARACION", "TOT_CT", "-1"}, {"DECLARACION", "AI_CT", "1"}}},
            {"manual switch S: typed quotas kept and summed",
             "303",
             {{"DECLARACION", "DEVEN_MANUAL", "S"}, {"DECLARACION", "RG_BI16", "1000"},
              {"DECLARACION", "RG_CT16", "77"}, {"DECLARACION", "AI_CT", "5"}, {"DECLARACION", "ID_TOT", "100"}},
             {{"DECLARACION", "RG_CT16", "77"}, {"DECLARACION", "TOT_CT", "82"}, {"DECLARACION", "ID_DIF", "-18"}}},
            {"an empty switch is manual",
             "303",
             {{"DECLARACION", "DEVEN_MANUAL", ""}, {"DECLARACION", "RG_BI16", "1000"}},
             {{"DECLARACION", "RG_CT16", "0"}, {"DECLARACION", "TOT_CT", "0"}}},
            {"a lower-case n is manual",
             "303",
             {{"DECLARACION", "DEVEN_MANUAL", "n"}, {"DECLARACION", "RG_BI16", "1000"},
              {"DECLARACION", "RG_CT16", "3"}},
             {{"DECLARACION", "RG_CT16", "3"}, {"DECLARACION", "TOT_CT", "3"}}},
            {"322 calculated without the special regime: intragroup quotas 0 and left out",
             "322",
             {{"DECLARACION", "DEVEN_MANUAL", "N"}, {"DEC_322", "OI_BI16", "1000"}, {"DEC_322", "OI_CT16", "7"},
              {"DECLARACION", "RG_BI4", "100"}},
             {{"DEC_322", "OI_CT16", "0"}, {"DEC_322", "OI_CT4", "0"}, {"DECLARACION", "TOT_CT", "4"}}},
            {"322 calculated with the special regime: intragroup quotas computed and added",
             "322",
             {{"DECLARACION", "DEVEN_MANUAL", "N"}, {"DECLARANTE", "REG_ESPECIAL", " si "},
              {"DEC_322", "OI_BI16", "1000"}, {"DEC_322", "OI_BI7", "100"}, {"DECLARACION", "RG_BI4", "100"}},
             {{"DEC_322", "OI_CT16", "160"}, {"DEC_322", "OI_CT7", "7"}, {"DECLARACION", "TOT_CT", "171"}}},
            {"322 manual: typed intragroup quotas added as they stand",
             "322",
             {{"DECLARACION", "DEVEN_MANUAL", "S"}, {"DEC_322", "OI_BI16", "1000"}, {"DEC_322", "OI_CT16", "9"}},
             {{"DEC_322", "OI_CT16", "9"}, {"DECLARACION", "TOT_CT", "9"}}},
            {"390 group member: intragroup quotas of DEC_390 without the special regime",
             "390",
             {{"DECLARACION", "DEVEN_MANUAL", "N"}, {"DECLARACION", "ST_GRUPO", "S"}, {"DEC_390", "OI_BI16", "100"},
              {"DEC_390", "RG_BI16", "1000"}, {"DEC_390", "ID_TOT", "60"}},
             {{"DEC_390", "OI_CT16", "16"}, {"DEC_390", "RG_CT16", "160"}, {"DEC_390", "TOT_CT", "176"},
              {"DEC_390", "ID_DIF", "116"}, {"DECLARACION", "TOT_CT", "0"}}},
            {"390 with a lower-case group mark: intragroup boxes untouched and left out",
             "390",
             {{"DECLARACION", "DEVEN_MANUAL", "N"}, {"DECLARACION", "ST_GRUPO", "s"}, {"DEC_390", "OI_BI16", "100"},
              {"DEC_390", "OI_CT16", "5"}, {"DECLARANTE", "REG_ESPECIAL", "S"}},
             {{"DEC_390", "OI_CT16", "5"}, {"DEC_390", "TOT_CT", "0"}}},
        },
        CalculosIVA::Calculos_F_DEVEN);
    // The tables compare values only. A calculation can show a message box and still leave the
    // expected figures, so the list of boxes is checked separately.
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

// Same switch and special-regime rules as the earlier rate set, but run through
// Calculos_F_DEVENGADO, which leaves the 16 % quota out of its work altogether.
TEST_F(Devengado, QuotasOfTheRatesAfterTheChange)
{
    // The 16 % base of 1000 and its typed quota of 3 are there to be ignored: 180 + 0.84 gives
    // 180.84, while adding the typed quota would give 183.84. In the 322 case the mark X is enough
    // to bring in the intragroup quotas, 18 + 8 = 26.
    probar(
        {
            {"303: 8 and 18 %, the older boxes untouched",
             "303",
             {{"DECLARACION", "DEVEN_MANUAL", "N"}, {"DECLARACION", "RG_BI18", "1000"},
              {"DECLARACION", "RG_BI8", "10.50"}, {"DECLARACION", "RG_BI16", "1000"},
              {"DECLARACION", "RG_CT16", "3"}},
             {{"DECLARACION", "RG_CT18", "180"}, {"DECLARACION", "RG_CT8", "0.84"}, {"DECLARACION", "RG_CT16", "3"},
              {"DECLARACION", "TOT_CT", "180.84"}}},
            {"322 with the special regime: intragroup 8 and 18 %",
             "322",
             {{"DECLARACION", "DEVEN_MANUAL", "N"}, {"DECLARANTE", "REG_ESPECIAL", "X"},
              {"DEC_322", "OI_BI18", "100"}, {"DEC_322", "OI_BI8", "100"}},
             {{"DEC_322", "OI_CT18", "18"}, {"DEC_322", "OI_CT8", "8"}, {"DECLARACION", "TOT_CT", "26"}}},
        },
        CalculosIVA::Calculos_F_DEVENGADO);
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

TEST_F(Devengado, TheDeductibleTotalAndTheDifference)
{
    // The first five quotas sum to 95 (10 + 20 + 30 + 40 - 5), and the 7 of ID_REGUL_PRO makes 102
    // when the flag lets it in. TOT_CT is typed as 50 so that the difference has an accrued side:
    // 50 - 95 = -45 and 50 - 102 = -52.
    const Casillas cuotas303{{"DECLARACION", "ID_OI", "10"},  {"DECLARACION", "ID_IM", "20"},
                             {"DECLARACION", "ID_AI", "30"},  {"DECLARACION", "ID_RE", "40"},
                             {"DECLARACION", "ID_RI", "-5"},  {"DECLARACION", "ID_REGUL_PRO", "7"},
                             {"DECLARACION", "TOT_CT", "50"}};
    // The base list is taken by value, so each case extends its own copy and cuotas303 stays the
    // same for the cases after it.
    auto con = [](Casillas base, Casillas mas) {
        base.insert(base.end(), mas.begin(), mas.end());
        return base;
    };
    // The false flag is the only thing that separates this case from the first one of the next
    // table: the boxes filled are the same, and ID_REGUL_PRO must not reach the total.
    probar({{"303 first half: the prorrata regularisation stays out", "303", cuotas303,
             {{"DECLARACION", "ID_TOT", "95"}, {"DECLARACION", "ID_DIF", "-45"}}}},
           [](const CollectionPtr& d) { CalculosIVA::Calculos_F_DEDU(d, false); });
    // On a 322 the 7 of DECLARACION and the 1000 of DEC_322 both join, 95 + 7 + 1000 = 1102, and
    // the special regime adds the 100 of ID_OGRP to make 1202. On a 390 the group mark plays that
    // part: 10 + 5 = 15 for a member, 10 otherwise. The 999 typed in DECLARACION proves that the
    // 390 reads its quotas from its own object.
    probar({{"303 second half: the prorrata regularisation joins", "303", cuotas303,
             {{"DECLARACION", "ID_TOT", "102"}, {"DECLARACION", "ID_DIF", "-52"}}},
            {"303: the group boxes are never read", "303", con(cuotas303, {{"DECLARACION", "ST_GRUPO", "S"}}),
             {{"DECLARACION", "ID_TOT", "102"}}},
            {"322 without the special regime: prorrata of 322 only",
             "322",
             con(cuotas303, {{"DEC_322", "ID_OGRP", "100"}, {"DEC_322", "ID_REG_PROR", "1000"}}),
             {{"DECLARACION", "ID_TOT", "1102"}}},
            {"322 with the special regime: both group boxes",
             "322",
             con(cuotas303, {{"DECLARANTE", "REG_ESPECIAL", "yes"}, {"DEC_322", "ID_OGRP", "100"},
                             {"DEC_322", "ID_REG_PROR", "1000"}}),
             {{"DECLARACION", "ID_TOT", "1202"}, {"DECLARACION", "ID_DIF", "-1152"}}},
            {"390 group member: its ID_OGRP joins, on the 390 object",
             "390",
             {{"DECLARACION", "ST_GRUPO", "S"}, {"DEC_390", "ID_OI", "10"}, {"DEC_390", "ID_OGRP", "5"},
              {"DEC_390", "TOT_CT", "100"}, {"DECLARACION", "ID_OI", "999"}},
             {{"DEC_390", "ID_TOT", "15"}, {"DEC_390", "ID_DIF", "85"}, {"DECLARACION", "ID_TOT", "0"}}},
            {"390 not a group member: ID_OGRP stays out", "390",
             {{"DECLARACION", "ST_GRUPO", "N"}, {"DEC_390", "ID_OI", "10"}, {"DEC_390", "ID_OGRP", "5"}},
             {{"DEC_390", "ID_TOT", "10"}, {"DEC_390", "ID_DIF", "-10"}}}},
           [](const CollectionPtr& d) { CalculosIVA::Calculos_F_DEDU(d, true); });
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

} // namespace

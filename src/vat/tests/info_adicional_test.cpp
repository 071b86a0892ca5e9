// Additional information by rate: borne quotas from their bases and
// deductible quotas equal to them in calculated mode ("N" or empty), typed
// values kept in manual mode, and the totals and the two grand totals of
// the common declaration object in both modes.
#include "vat/calculos_iva.h"

#include "motor_prueba.h"

namespace {

using namespace motor_prueba;

// Checks the additional-information calculations on newly built declarations by reading back the
// boxes they write. The table-driven tests give probar the typed boxes, the expected boxes and the
// calculation to run; a box that is not listed as expected goes unchecked. The fixture prepares an
// engine before each test and clears the recorded message boxes, so a test can also tell which
// boxes its own calculation raised.
class InfoAdicional : public Motor {};

TEST_F(InfoAdicional, RatesBeforeTheChange)
{
    // Quotas are expected rounded half away from zero: 7 % of 12.50 is 0.875 and gives 0.88, and
    // -12.50 gives -0.88. The 1 typed in IA_BC_CD16 must give way to 160, and IA_TOT_CD is 160 -
    // 0.38 + 0.88 = 160.50.
    probar(
        {
            {"calculated: the base-derived quotas and their deductible copies",
             "303",
             {{"DEC_303", "INFA_MANUAL", "N"}, {"DEC_303", "IA_BC_BI16", "1000"}, {"DEC_303", "IA_GS_BI4", "12.50"},
              {"DEC_303", "IA_BI_BI7", "12.50"}, {"DEC_303", "IA_GS_BI7", "-12.50"},
              {"DEC_303", "IA_BC_CD16", "1"}},
             {{"DEC_303", "IA_BC_CS16", "160"}, {"DEC_303", "IA_BC_CD16", "160"}, {"DEC_303", "IA_GS_CS4", "0.50"},
              {"DEC_303", "IA_BI_CS7", "0.88"}, {"DEC_303", "IA_BI_CD7", "0.88"}, {"DEC_303", "IA_GS_CS7", "-0.88"},
              {"DEC_303", "IA_BC_BI_TOT", "1000"}, {"DEC_303", "IA_GS_CS_TOT", "-0.38"},
              {"DEC_303", "IA_TOT_BI", "1012.50"}, {"DEC_303", "IA_TOT_CD", "160.50"},
              {"DECLARACION", "IA_TBI_PAN", "1012.50"}, {"DECLARACION", "IA_TCT_PAN", "160.50"}}},
            {"calculated with an empty switch, as with N; typed 45 and unrated rows pass on",
             "322",
             {{"DEC_322", "INFA_MANUAL", ""}, {"DEC_322", "IA_BC_CS45", "12.34"}, {"DEC_322", "IA_BC_BI45", "500"},
              {"DEC_322", "IA_GS_CS", "3"}, {"DEC_322", "IA_BI_BI16", "100"}},
             {{"DEC_322", "IA_BC_CS45", "12.34"}, {"DEC_322", "IA_BC_CD45", "12.34"}, {"DEC_322", "IA_GS_CD", "3"},
              {"DEC_322", "IA_BI_CD16", "16"}, {"DEC_322", "IA_BC_BI_TOT", "500"}, {"DEC_322", "IA_TOT_CS", "31.34"},
              {"DECLARACION", "IA_TBI_PAN", "600"}, {"DECLARACION", "IA_TCT_PAN", "31.34"}}},
            {"manual: nothing written but the totals, which carry the deductible quotas",
             "390",
             {{"DEC_390", "INFA_MANUAL", "S"}, {"DEC_390", "IA_BC_BI16", "1000"}, {"DEC_390", "IA_BC_CS16", "160"},
              {"DEC_390", "IA_BC_CD16", "100"}},
             {{"DEC_390", "IA_BC_CS16", "160"}, {"DEC_390", "IA_BC_CD16", "100"}, {"DEC_390", "IA_TOT_CS", "160"},
              {"DEC_390", "IA_TOT_CD", "100"}, {"DECLARACION", "IA_TCT_PAN", "100"}}},
            {"a lower-case n is manual",
             "390",
             {{"DEC_390", "INFA_MANUAL", "n"}, {"DEC_390", "IA_BC_BI16", "1000"}},
             {{"DEC_390", "IA_BC_CS16", "0"}, {"DEC_390", "IA_TOT_BI", "1000"}}},
            {"the rows of the other rate set are neither written nor summed",
             "303",
             {{"DEC_303", "INFA_MANUAL", "N"}, {"DEC_303", "IA_BC_BI18", "1000"}, {"DEC_303", "IA_BC_CS18", "2"}},
             {{"DEC_303", "IA_BC_CS18", "2"}, {"DEC_303", "IA_BC_CD18", "0"}, {"DEC_303", "IA_TOT_BI", "0"}}},
        },
        [](const CollectionPtr& d) {
            // The object name comes from the MODELO that nuevaDeclaracion stored, so one lambda
            // serves the 303, 322 and 390 cases.
            CalculosIVA::Calculos_F_INFA(d, "DEC_" + leer(d, "DECLARACION", "MODELO"));
        });
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

TEST_F(InfoAdicional, RatesAfterTheChange)
{
    // Only the 8 and 18 rows count here: 1000 at 18 % is 180 and 12.50 at 8 % is 1.00, hence 181.
    // The 1000 typed at 16 stays out, or IA_TOT_BI would be 2012.50.
    probar({{"8 and 18 %",
             "303",
             {{"DEC_303", "INFA_MANUAL", "N"}, {"DEC_303", "IA_BC_BI18", "1000"}, {"DEC_303", "IA_GS_BI8", "12.50"},
              {"DEC_303", "IA_BC_BI16", "1000"}},
             {{"DEC_303", "IA_BC_CS18", "180"}, {"DEC_303", "IA_BC_CD18", "180"}, {"DEC_303", "IA_GS_CS8", "1.00"},
              {"DEC_303", "IA_BC_CS16", "0"}, {"DEC_303", "IA_TOT_BI", "1012.50"},
              {"DECLARACION", "IA_TCT_PAN", "181"}}}},
           [](const CollectionPtr& d) { CalculosIVA::Calculos_F_INF_ADIC(d, "DEC_303"); });
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

TEST_F(InfoAdicional, AModelObjectMissingFromTheReturnWritesZeroTotals)
{
    auto datos = nuevaDeclaracion("303");
    // An untouched amount already reads 0, so a 5 is typed first; the 0 read back then proves that
    // the total was written.
    poner(datos, {{"DECLARACION", "IA_TBI_PAN", "5"}});
    CalculosIVA::Calculos_F_INFA(datos, "");
    EXPECT_EQ(leer(datos, "DECLARACION", "IA_TBI_PAN"), "0");
    // This has to be an ASSERT, since front() on an empty list is undefined.
    ASSERT_FALSE(cajas.boxes().empty());
    EXPECT_EQ(cajas.boxes().front().title, "Calculos_F_INFA");
}

} // namespace

// The additional-information screens of 303, 322 and 390: the breakdown's
// rates, deductible against supported quotas, the prorrata marks with the
// percentage and, for 390, with the prorrata rows, the inventories, and the
// breakdown's total against the deductible-VAT screen.
#include "pantallas_prueba.h"

#include "vat/validaciones_regimen_general.h"

using namespace pantallas_prueba;
using namespace ValidacionesIVA;

namespace {

// Prorrata rows as the main program hands them: the type first.
CollectionPtr prorratas(const std::vector<std::string>& tipos)
{
    auto col = Collection::create();
    for (const auto& t : tipos) {
        // Each type gets a collection of its own under the key TIPO, so two types make two rows.
        // The text goes in as given, blanks and case included, which leaves any normalising to the
        // screen.
        auto fila = Collection::create();
        fila->add(kovel::Value(t), "TIPO");
        col->add(fila);
    }
    return col;
}

// Both helpers build the object name from the model, so "303" makes the screen work on DEC_303,
// and both leave the findings in lista. They differ in the screen called and in the prorrata rows:
// infa can be given some, infAdic always hands over an empty collection.
class ValidarInfoAdicional : public Pantalla {
protected:
    void infa(const std::string& modelo, const std::vector<CasoValidacion>& casos, const CollectionPtr& filas = nullptr)
    {
        probar(modelo, casos, [&](const CollectionPtr& d) {
            // A null filas becomes an empty collection, so the screen is never handed a null
            // pointer here. Rows that were given are the same object for all cases of the table,
            // so a change made to them in one case would be seen by the next.
            return booValidar_F_INFA(d, lista, "DEC_" + modelo, filas ? filas : prorratas({}));
        });
    }
    void infAdic(const std::string& modelo, const std::vector<CasoValidacion>& casos)
    {
        probar(modelo, casos, [&](const CollectionPtr& d) {
            return booValidar_F_INF_ADIC(d, lista, "DEC_" + modelo, prorratas({}));
        });
    }
};

TEST_F(ValidarInfoAdicional, AnEmptyScreenPassesForEveryModel)
{
    for (const char* m : {"303", "322", "390"}) {
        SCOPED_TRACE(m);
        infa(m, {{"empty", {}, true, {}}});
        // Only booValidar_F_INFA is run for 390 in these tests.
        if (std::string(m) != "390")
            infAdic(m, {{"empty", {}, true, {}}});
    }
}

TEST_F(ValidarInfoAdicional, RatesOfTheBreakdownRows)
{
    // In this screen the upper end for row 45 lies between 9.10 % and 9.20 %, and going past it
    // only warns. A fixed row without quota gives 14 before 13, the reverse of the accrued VAT
    // screen, so the order in the list matters.
    infa("303", {
        {"row 45 at 9.10 %", {d303("IA_BC_BI45", "100"), d303("IA_BC_CS45", "9.10")}, true, {}},
        {"row 45 at 9.20 % only warns", {d303("IA_BC_BI45", "100"), d303("IA_BC_CS45", "9.20")}, true,
         {"77 DEC_303.IA_BC_CS45/IA_BC_CS45"}},
        {"a fixed row out of its rate", {d303("IA_GS_BI7", "100"), d303("IA_GS_CS7", "8")}, false,
         {"14 DEC_303.IA_GS_CS7/IA_GS_CS7"}},
        {"a fixed row without quota", {d303("IA_BI_BI16", "100")}, false,
         {"14 DEC_303.IA_BI_CS16/IA_BI_CS16", "13 DEC_303.IA_BI_BI16/IA_BI_CS16"}},
        {"a mixed row without base", {d303("IA_GS_CS", "5")}, false, {"175 DEC_303.IA_GS_BI/IA_GS_CS"}},
    });
    // The same row 45 may go higher here: 10.10 % passes and 10.20 % warns.
    infAdic("303", {
        {"row 45 at 10.10 %", {d303("IA_BC_BI45", "100"), d303("IA_BC_CS45", "10.10")}, true, {}},
        {"row 45 at 10.20 %", {d303("IA_BC_BI45", "100"), d303("IA_BC_CS45", "10.20")}, true,
         {"77 DEC_303.IA_BC_CS45/IA_BC_CS45"}},
        {"the 8 % rows", {d303("IA_BC_BI8", "100"), d303("IA_BC_CS8", "7")}, false,
         {"14 DEC_303.IA_BC_CS8/IA_BC_CS8"}},
    });
}

TEST_F(ValidarInfoAdicional, DeductibleAgainstSupportedQuota)
{
    // booValidarMayor: (deductible, supported) -> reported, code.
    struct Par {
        const char* deducible;
        const char* soportada;
        bool mayor;
        std::int32_t codigo;
    };
    // A positive deductible gets 160 and is reported when it is above the supported quota, even
    // one that is zero or negative. A negative one gets 164 and is reported only when it lies
    // further below zero than a negative supported quota: -10 against -5 is, -5 against -10 or 3
    // is not. The code is set for unreported pairs too, as with 10 against 10, so only the return
    // value tells whether there is a finding.
    for (const Par& p : std::vector<Par>{{"10", "10", false, 160},
                                         {"10.01", "10", true, 160},
                                         {"5", "-5", true, 160},
                                         {"5", "0", true, 160},
                                         {"-10", "-5", true, 164},
                                         {"-5", "-10", false, 164},
                                         {"-5", "3", false, 164},
                                         {"0", "-5", false, 7}}) {
        SCOPED_TRACE(std::string(p.deducible) + " / " + p.soportada);
        auto datos = declaracion("303");
        motor_prueba::poner(datos, {d303("IA_GS_CD", p.deducible), d303("IA_GS_CS", p.soportada)});
        // Any value other than 160 and 164 would do; the last pair expects it back, which proves
        // that a deductible of 0 leaves the code untouched.
        std::int32_t codigo = 7;
        EXPECT_EQ(booValidarMayor("IA_GS_CD", "IA_GS_CS", datos, codigo, "DEC_303"), p.mayor);
        EXPECT_EQ(codigo, p.codigo);
    }
    // IA_TOT_CD and ID_OI repeat the deductible amount so that the comparison of totals agrees and
    // adds no 106 to the expected finding.
    infa("303", {
        {"above its supported quota",
         {d303("IA_BC_BI4", "100"), d303("IA_BC_CS4", "4"), d303("IA_BC_CD4", "4.01"), d303("IA_TOT_CD", "4.01"),
          dc("ID_OI", "4.01")},
         false, {"160 DEC_303.IA_BC_CD4"}},
        {"a negative deductible beyond a negative supported quota",
         {d303("IA_BI_BI", "-100"), d303("IA_BI_CS", "-5"), d303("IA_BI_CD", "-10"), d303("IA_TOT_CD", "-10"),
          dc("ID_OI", "-10")},
         false, {"164 DEC_303.IA_BI_CD"}},
    });
}

TEST_F(ValidarInfoAdicional, ProrrataMarksAndPercentage)
{
    infa("322", {{"a mark without percentage", {d322("PR_GNAL", "S")}, false, {"102 DEC_322.POR_PRORR"}}});
    // The limit is tested before the mark, so 100.01 without a mark gives 25 and then 163. Without
    // activity each mark gets its own 109, and the percentage of 40 brings no further finding.
    infa("303", {
        {"a percentage without a mark", {d303("POR_PRORR", "50")}, false, {"163 DEC_303.POR_PRORR"}},
        {"above 100 with a mark", {d303("PR_ESP", "S"), d303("POR_PRORR", "100.01")}, false,
         {"25 DEC_303.POR_PRORR"}},
        {"above 100 without a mark", {d303("POR_PRORR", "100.01")}, false,
         {"25 DEC_303.POR_PRORR", "163 DEC_303.POR_PRORR"}},
        {"marks of a return without activity",
         {d303("SIN_ACT", "X"), d303("PR_GNAL", "S"), d303("PR_ESP", "S"), d303("POR_PRORR", "40")}, false,
         {"109 DEC_303.PR_GNAL", "109 DEC_303.PR_ESP"}},
        {"a lower-case s is no mark", {d303("PR_GNAL", "s")}, true, {}},
    });
}

TEST_F(ValidarInfoAdicional, TheProrrataRowsOf390AgainstItsMarks)
{
    // With no rows at all the result is false and 99 is the only finding; the mismatches in the
    // tables below are warnings and leave it true.
    infa("390", {{"a mark without rows", {d390("PR_ESP", "S"), d390("POR_PRORR", "40")}, false,
                  {"99 DEC_390.$GENERAL"}}});
    // Neither row has the type E. Adding PR_GNAL in the second case removes 95 but not 98, so 98
    // belongs to the special mark that has no special row.
    infa("390",
         {{"general rows, only the special mark",
           {d390("PR_ESP", "S"), d390("POR_PRORR", "40")}, true, {"95 DEC_390.$AVISO", "98 DEC_390.$AVISO"}},
          {"both kinds of rows, both marks", {d390("PR_ESP", "S"), d390("PR_GNAL", "S"), d390("POR_PRORR", "40")},
           true, {"98 DEC_390.$AVISO"}}},
         prorratas({"G", " g "}));
    infa("390",
         {{"special rows, the general mark", {d390("PR_GNAL", "S"), d390("POR_PRORR", "40")}, true,
           {"97 DEC_390.$AVISO", "96 DEC_390.$AVISO"}}},
         prorratas({"E"}));
}

TEST_F(ValidarInfoAdicional, DeductibleVatWithoutItsBreakdownAndTotals)
{
    // In the first case IA_TOT_CD is missing and counts as 0 against an ID_OI of 10, so the 106
    // warning follows the 58 that fails the screen. There is no tolerance in the totals: 10.01
    // against 10 already warns.
    infa("303", {
        {"deductible VAT without a breakdown", {dc("ID_TOT", "10"), dc("ID_OI", "10")}, false,
         {"58 DEC_303.$GENERAL", "106 DEC_303.$AVISO"}},
        {"the total 0.01 away only warns", {d303("IA_TOT_CD", "10.01"), dc("ID_OI", "10")}, true,
         {"106 DEC_303.$AVISO"}},
        {"the total matches", {d303("IA_TOT_CD", "10"), dc("ID_OI", "10")}, true, {}},
    });
    // The deductions add up to 10 + 4 = 14, against a breakdown total of 15. Had ID_OGRP been left
    // out the warning would come as well, so the case fixes the code 104 for this model, not the
    // sum.
    infa("322", {{"322 adds the intra-group deduction", {d322("IA_TOT_CD", "15"), dc("ID_OI", "10"),
                                                         d322("ID_OGRP", "4")},
                  true, {"104 DEC_322.$AVISO"}}});
    // The first two cases differ only in MARCA_EXIST, which is what lifts the 62. The last one
    // leaves ID_TOT empty and is not asked for inventories; its 10 against 9 gives 167, the code
    // for a differing total in 390.
    infa("390", {
        {"deductible VAT of 390 without inventories",
         {d390("ID_TOT", "10"), d390("ID_OI", "10"), d390("IA_TOT_CD", "10")}, false, {"62 DEC_390.$GENERAL"}},
        {"stated as none", {d390("ID_TOT", "10"), d390("ID_OI", "10"), d390("IA_TOT_CD", "10"),
                            d390("MARCA_EXIST", "S")},
         true, {}},
        {"390 sums its own boxes", {d390("IA_TOT_CD", "10"), d390("ID_OI", "9")}, true, {"167 DEC_390.$AVISO"}},
    });
    // Inventories are a first-half rule only.
    infAdic("322", {{"no inventories asked", {dc("ID_TOT", "0")}, true, {}}});
}

} // namespace

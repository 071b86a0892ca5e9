// The accrued and deductible VAT screens of 303, 322 and 390 with both rate
// sets: which boxes each model's screen tests, on which object, and which
// findings fail the screen.
#include "pantallas_prueba.h"

#include "vat/validaciones_regimen_general.h"

using namespace pantallas_prueba;
using namespace ValidacionesIVA;

namespace {

// Runs the accrued and deductible VAT screens over tables of cases, each giving a name, the boxes
// filled in, the result the screen must return and the findings it must leave. The wrappers differ
// in the screen they call; probar takes each table and the screen writes its findings to lista.
// Result and findings are separate expectations: codes 77, 22 and 26 alone leave the result true,
// while 12 to 14, 21, 136 and 174 to 176 come with false. The object in front of the dot in a
// finding shows where the screen looked for the box.
class ValidarDevengado : public Pantalla {
protected:
    void deven(const std::string& modelo, const std::vector<CasoValidacion>& casos)
    {
        // lista is looked up when probar calls the lambda, not when the lambda is built, so a list
        // replaced between cases is the one that gets the findings.
        probar(modelo, casos, [&](const CollectionPtr& d) { return Validar_F_DEVEN(d, lista); });
    }
    void devengado(const std::string& modelo, const std::vector<CasoValidacion>& casos)
    {
        probar(modelo, casos, [&](const CollectionPtr& d) { return Validar_F_DEVENGADO(d, lista); });
    }
    void dedu(const std::string& modelo, const std::vector<CasoValidacion>& casos, bool flag)
    {
        // flag is captured by reference and ends with this call, so the lambda must not be kept
        // beyond it.
        probar(modelo, casos, [&](const CollectionPtr& d) { return Validar_F_DEDU(d, lista, flag); });
    }
};

TEST_F(ValidarDevengado, RatesBeforeTheMid2010Change)
{
    // A base without quota gives two findings, 13 for the missing quota and 14 because 0 of 1000
    // is 0 %. The pair at the amount limit has the right 4 %, 400,000,000,000 of
    // 10,000,000,000,000, so that 21 stands alone.
    deven("303", {
        {"nothing entered", {}, true, {}},
        {"16 % right", {dc("RG_BI16", "1000"), dc("RG_CT16", "160")}, true, {}},
        {"16.2 %", {dc("RG_BI16", "1000"), dc("RG_CT16", "162")}, false, {"14 DECLARACION.RG_CT16/RG_CT16"}},
        {"a base without quota", {dc("RG_BI16", "1000")}, false,
         {"13 DECLARACION.RG_BI16/RG_CT16", "14 DECLARACION.RG_CT16/RG_CT16"}},
        {"the 18 % boxes are not this screen's", {dc("RG_BI18", "1000"), dc("RG_CT18", "100")}, true, {}},
        {"7 %: 0.33 rounds to 0.02", {dc("RG_BI7", "0.33"), dc("RG_CT7", "0.02")}, true, {}},
        {"the narrow 1 % surcharge", {dc("RE_BI1", "1000"), dc("RE_CT1", "10.10")}, false,
         {"14 DECLARACION.RE_CT1/RE_CT1"}},
        {"1 % surcharge inside", {dc("RE_BI1", "1000"), dc("RE_CT1", "10.05")}, true, {}},
        {"0.5 % surcharge quota without base", {dc("RE_CT05", "3")}, false, {"12 DECLARACION.RE_BI05/RE_CT05"}},
        {"mixed box at 25 % only warns", {dc("AI_BI", "1000"), dc("AI_CT", "250")}, true,
         {"77 DECLARACION.AI_CT/AI_CT"}},
        {"mixed box without quota", {dc("AI_BI", "1000")}, false,
         {"176 DECLARACION.AI_BI/AI_CT", "77 DECLARACION.AI_CT/AI_CT"}},
        {"reverse charge and modification: special codes in their order",
         {dc("ISP_CT", "5"), dc("MBC_BI", "100"), dc("MBC_CT", "-10")}, false,
         {"175 DECLARACION.ISP_BI/ISP_CT", "174 DECLARACION.MBC_BI/MBC_CT"}},
        {"a credit note: negative base and quota", {dc("RG_BI16", "-1000"), dc("RG_CT16", "-160")}, true, {}},
        {"above the amount limit", {dc("RG_BI4", "10000000000000"), dc("RG_CT4", "400000000000")}, false,
         {"21 DECLARACION.RG_BI4/RG_BI4"}},
    });
}

TEST_F(ValidarDevengado, RatesAfterTheMid2010Change)
{
    // The same 162 on 1000 that fails in deven passes here, which shows that the 16 % boxes are
    // left out. For the 8 % boxes, 70 on 1000 is 7 %.
    devengado("303", {
        {"18 % right", {dc("RG_BI18", "1000"), dc("RG_CT18", "180")}, true, {}},
        {"16 % is no longer tested", {dc("RG_BI16", "1000"), dc("RG_CT16", "162")}, true, {}},
        {"8 % out", {dc("RG_BI8", "1000"), dc("RG_CT8", "70")}, false, {"14 DECLARACION.RG_CT8/RG_CT8"}},
    });
}

TEST_F(ValidarDevengado, IntraGroupBoxesNeedTheGroupSpecialRegime)
{
    // The quota of 4 on 100 is a correct 4 %, so the two 136 findings come from the missing
    // REG_ESPECIAL alone, one for each filled box. Once the mark is set, the usual pair checks
    // with 13 and 14 apply.
    deven("322", {
        {"without the special regime", {d322("OI_BI4", "100"), d322("OI_CT4", "4")}, false,
         {"136 DEC_322.OI_BI4", "136 DEC_322.OI_CT4"}},
        {"with it", {dt("REG_ESPECIAL", "S"), d322("OI_BI4", "100"), d322("OI_CT4", "4")}, true, {}},
        {"with it, a base without quota", {dt("REG_ESPECIAL", "S"), d322("OI_BI4", "100")}, false,
         {"13 DEC_322.OI_BI4/OI_CT4", "14 DEC_322.OI_CT4/OI_CT4"}},
        {"the amounts of a 322 live in DECLARACION", {dc("RG_BI7", "100"), dc("RG_CT7", "8")}, false,
         {"14 DECLARACION.RG_CT7/RG_CT7"}},
    });
    devengado("322", {
        {"after the change, the 18 % intra-group boxes", {d322("OI_BI18", "100"), d322("OI_CT18", "18")}, false,
         {"136 DEC_322.OI_BI18", "136 DEC_322.OI_CT18"}},
    });
}

TEST_F(ValidarDevengado, Every390BoxIsInItsOwnObject)
{
    // A base without quota would bring 13 and 14 if it were read, so the clean pass of the last
    // case proves that DECLARACION is ignored for 390.
    deven("390", {
        {"16 %", {d390("RG_BI16", "1000"), d390("RG_CT16", "170")}, false, {"14 DEC_390.RG_CT16/RG_CT16"}},
        {"intra-group", {d390("OI_BI16", "100"), d390("OI_CT16", "16")}, false,
         {"136 DEC_390.OI_BI16", "136 DEC_390.OI_CT16"}},
        {"DECLARACION is not read", {dc("RG_BI16", "1000")}, true, {}},
    });
}

TEST_F(ValidarDevengado, DeductibleVat)
{
    // Both values of flag must give the same findings for these cases, and the trace tells which
    // pass failed.
    for (bool flag : {false, true}) {
        SCOPED_TRACE(flag ? "second half of 2010" : "first half");
        dedu("303", {
            {"nothing entered", {}, true, {}},
            {"acquisitions without their deductible VAT", {dc("AI_BI", "1000")}, true, {"22 DECLARACION.$AVISO"}},
            {"deductible VAT without acquisitions", {dc("ID_AI", "160")}, true, {"26 DECLARACION.$AVISO"}},
            {"both", {dc("AI_BI", "1000"), dc("ID_AI", "160")}, true, {}},
        }, flag);
        dedu("322", {
            {"intra-group deduction without the special regime", {d322("ID_OGRP", "50")}, false,
             {"136 DEC_322.ID_OGRP"}},
            {"with it", {dt("REG_ESPECIAL", "si"), d322("ID_OGRP", "50")}, true, {}},
        }, flag);
        // The 136 makes the result false; the 22 beside it shows that the screen goes on to the
        // acquisitions after that failure.
        dedu("390", {
            {"390 reads its own boxes", {d390("ID_OGRP", "50"), d390("AI_BI", "10")}, false,
             {"136 DEC_390.ID_OGRP", "22 DEC_390.$AVISO"}},
        }, flag);
    }
}

} // namespace

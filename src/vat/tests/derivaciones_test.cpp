// The derivations of every return (period description, tax-situation texts,
// the dominant entity's tax number), the 390 special operations and the
// invoice books, with the texts of the shipped message table in both
// languages.
#include "vat/calculos_iva.h"

#include "motor_prueba.h"

namespace {

using namespace motor_prueba;

// Adds nothing to Motor; it names the suite and gives its tests the engine that they switch
// between languages.
class Derivaciones : public Motor {};

TEST_F(Derivaciones, PeriodDescriptionAndTaxSituationOfTheReturn)
{
    // Each case gives a title, the return, the properties set beforehand and the values expected
    // after the calculation. Presetting "x" shows that a blank result is really written: period 9
    // must clear PER_DES, not leave it alone. The cases with two marks fix the precedence:
    // simplified wins over group, large company over general, and general over group. Both
    // language texts are filled whatever the current language is.
    probar(
        {
            {"a quarter in Spanish",
             "303",
             {{"DECLARACION", "PERIODO", "3"}, {"DECLARACION", "PER_DES", "x"}},
             {{"DECLARACION", "PER_DES", "Tercer trimestre"}, {"DECLARACION", "SIT_TRIB_CAS", ""},
              {"DECLARACION", "SIT_TRIB_EUS", ""}}},
            {"a code outside the list: empty description",
             "303",
             {{"DECLARACION", "PERIODO", "9"}, {"DECLARACION", "PER_DES", "x"}},
             {{"DECLARACION", "PER_DES", ""}}},
            {"simplified and group: the simplified texts",
             "303",
             {{"DECLARACION", "ST_SIMP", "S"}, {"DECLARACION", "ST_GRUPO", "S"}},
             {{"DECLARACION", "SIT_TRIB_CAS", "RÉGIMEN SIMPLIFICADO"},
              {"DECLARACION", "SIT_TRIB_EUS", "Araubide erraztua"}}},
            {"general regime before the group",
             "303",
             {{"DECLARACION", "ST_RES", "S"}, {"DECLARACION", "ST_GRUPO", "S"}},
             {{"DECLARACION", "SIT_TRIB_CAS", "Régimen general"}}},
            {"large company before the general regime",
             "303",
             {{"DECLARACION", "ST_RES", "S"}, {"DECLARACION", "ST_GRANEMP", "S"}},
             {{"DECLARACION", "SIT_TRIB_CAS", "Gran empresa"}, {"DECLARACION", "SIT_TRIB_EUS", "Enpresa handia"}}},
            {"a lower-case mark is not set",
             "303",
             {{"DECLARACION", "ST_SIMP", "s"}, {"DECLARACION", "SIT_TRIB_CAS", "x"}},
             {{"DECLARACION", "SIT_TRIB_CAS", ""}}},
        },
        CalculosIVA::Calculos_F_PERIODO);

    // The language changes after the Spanish cases, because the period description follows the
    // current one. The "E" here selects Basque, while the "E" in the case below is the period code
    // for January.
    motor->PonerIdioma("E");
    probar({{"a month in Basque", "303", {{"DECLARACION", "PERIODO", "E"}}, {{"DECLARACION", "PER_DES", "Urtarrila"}}}},
           CalculosIVA::Calculos_F_PERIODO);
    // The period outside the list must give a blank description without any message box.
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

TEST_F(Derivaciones, TaxSituationAndDominantEntityOfTheTaxpayer)
{
    // Here the group wins over both the general regime and the large company, whereas in the
    // return's own calculation the general regime comes before the group. The dominant mark is
    // also read more loosely than the return's marks: " x " counts, while a lower-case "s" there
    // does not. When the mark is not set, NIF_DOM keeps its earlier value and is neither
    // overwritten nor cleared.
    probar(
        {
            {"group before the general regime",
             "303",
             {{"DECLARANTE", "SIT_TRIB_RES", "S"}, {"DECLARANTE", "SIT_TRIB_GRUPO", "S"}},
             {{"DECLARANTE", "SIT_TRIB_CAS", "Grupo de entidades"}, {"DECLARANTE", "SIT_TRIB_EUS", "Erakunde-taldea"}}},
            {"group before the large company",
             "303",
             {{"DECLARANTE", "SIT_TRIB_GE", "S"}, {"DECLARANTE", "SIT_TRIB_GRUPO", "S"}},
             {{"DECLARANTE", "SIT_TRIB_CAS", "Grupo de entidades"}}},
            {"dominant mark trimmed and folded copies the tax number",
             "303",
             {{"DECLARANTE", "NIF", "B12345678"}, {"DECLARANTE", "MR_DOMINANTE", " x "}},
             {{"DECLARANTE", "NIF_DOM", "B12345678"}}},
            {"not dominant: the dominant entity's number is left alone",
             "303",
             {{"DECLARANTE", "NIF", "B12345678"}, {"DECLARANTE", "MR_DOMINANTE", "N"},
              {"DECLARANTE", "NIF_DOM", "A87654321"}},
             {{"DECLARANTE", "NIF_DOM", "A87654321"}, {"DECLARANTE", "SIT_TRIB_CAS", ""}}},
        },
        CalculosIVA::Calculos_F_DECLARANTE);
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

TEST_F(Derivaciones, SpecialOperationsOf390)
{
    // The total is 1000 + 1 + 2 = 1003; OE_RE_AGR and OE_RE_EQ stay out of it and enter the
    // volume, 1003 + 200 + 50 = 1253. The subsidy notice depends on the sum and not on the
    // entries: 100 and -100 give 0 and no notice, while 5 alone gives one. With nothing declared,
    // the totals are 0 and an old notice is cleared.
    probar(
        {
            {"nothing declared", "390", {{"DECLARACION", "EX_SUB_PAN", "x"}},
             {{"DEC_390", "OE_TOT", "0"}, {"DECLARACION", "VOL_OPER_PAN", "0"}, {"DEC_390", "OE_TOT_SUB", "0"},
              {"DECLARACION", "EX_SUB_PAN", ""}}},
            {"the total and the volume",
             "390",
             {{"DEC_390", "OE_EN_INT", "1000"}, {"DEC_390", "OE_RE_AGR", "200"}, {"DEC_390", "OE_RE_EQ", "50"},
              {"DEC_390", "OE_INV_SP", "1"}, {"DEC_390", "OE_SIN_DER_DED", "2"}},
             {{"DEC_390", "OE_TOT", "1003"}, {"DECLARACION", "VOL_OPER_PAN", "1253"}}},
            {"subsidies that cancel out: no notice",
             "390",
             {{"DEC_390", "OE_SB_EX", "100"}, {"DEC_390", "OE_SB_PER", "-100"}},
             {{"DEC_390", "OE_TOT_SUB", "0"}, {"DECLARACION", "EX_SUB_PAN", ""}}},
            {"a capital subsidy: the notice",
             "390",
             {{"DEC_390", "OE_SB_PER", "5"}},
             {{"DEC_390", "OE_TOT_SUB", "5"}, {"DECLARACION", "EX_SUB_PAN", "Se han declarado subvenciones."}}},
        },
        CalculosIVA::Calculos_F390_OPER_ESP);
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

TEST_F(Derivaciones, InvoiceBooks)
{
    // The marks are worked out again from the amounts, so an "X" left in EX_EM disappears when
    // there are none. An amount of 250 or 1 marks its book, but -3 does not. FACT_PAN joins two
    // sentences, issued invoices first, and states a missing book as well as an existing one.
    probar(
        {
            {"both books empty",
             "390",
             {{"FACTURAS", "EX_EM", "X"}},
             {{"FACTURAS", "EX_EM", ""}, {"FACTURAS", "EX_REC", ""},
              {"DECLARACION", "FACT_PAN", "No hay libro de facturas emitidas. No hay libro de facturas recibidas."}}},
            {"issued only",
             "390",
             {{"FACTURAS", "EMI_FIN_01", "250"}},
             {{"FACTURAS", "EX_EM", "X"}, {"FACTURAS", "EX_REC", ""},
              {"DECLARACION", "FACT_PAN", "Hay libro de facturas emitidas. No hay libro de facturas recibidas."}}},
            {"received only",
             "390",
             {{"FACTURAS", "REC_FIN_01", "1"}, {"FACTURAS", "EMI_FIN_01", "-3"}},
             {{"FACTURAS", "EX_EM", ""}, {"FACTURAS", "EX_REC", "X"}}},
        },
        CalculosIVA::Calculos_F_FACTURAS);

    // The notice is composed in the current language, so the switch must come before the
    // calculation runs.
    motor->PonerIdioma("E");
    // With both books present, the two affirmative sentences are checked together, in the same
    // order as in Spanish.
    probar({{"the notices in Basque",
             "390",
             {{"FACTURAS", "EMI_FIN_01", "1"}, {"FACTURAS", "REC_FIN_01", "1"}},
             {{"DECLARACION", "FACT_PAN", "Jaulkitako fakturen liburua dago. Jasotako fakturen liburua dago."}}}},
           CalculosIVA::Calculos_F_FACTURAS);
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

} // namespace

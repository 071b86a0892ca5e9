// The other-data screens (the Norvela percentage of 303 and 322, the
// territory shares of 390) and the special operations of 390.
#include "pantallas_prueba.h"

#include "vat/validaciones_regimen_general.h"

using namespace pantallas_prueba;
using namespace ValidacionesIVA;

namespace {

// Runs tables of cases against three validation functions, where a case sets a few boxes on a
// return and states the expected result and error entries. The fixture's probar takes the model,
// the table and a lambda that hands the return and the shared lista to the function under test. An
// expected entry reads as a rule number followed by OBJECT.PROPERTY, so a correct refusal reported
// on the wrong box still fails.
class ValidarOtrosDatos : public Pantalla {};

TEST_F(ValidarOtrosDatos, TheNorvelaPercentageOf303And322)
{
    for (const char* modelo : {"303", "322"}) {
        SCOPED_TRACE(modelo);
        // Both ends of the range 0 to 100 are accepted: 100 passes, while 100.01 and -1 draw rule
        // 25. The case named 0 sets no box, so it covers a percentage that was left unset.
        probar(modelo,
               {{"100", {dc("POR_NRV", "100")}, true, {}},
                {"0", {}, true, {}},
                {"100.01", {dc("POR_NRV", "100.01")}, false, {"25 DECLARACION.POR_NRV"}},
                {"-1", {dc("POR_NRV", "-1")}, false, {"25 DECLARACION.POR_NRV"}}},
               [&](const CollectionPtr& d) { return booValidar_F303_OTROS_DATOS(d, lista); });
    }
}

TEST_F(ValidarOtrosDatos, TheTerritorySharesOf390)
{
    // The shares must add up to exactly 100: 60 + 40 passes, 59.99 + 40 = 99.99 draws rule 20.
    // Rule 91 pairs a share with its volume in both directions, and an empty return draws 20 and
    // 101 together, so the sum check does not end the screen. Rule 115 on a zero POR_NORV appears
    // once the other shares reach 100; at 90 the sum error stands alone. The mark is accepted as "
    // x", with a blank and in lower case.
    probar("390",
           {
               {"Norvela alone needs no volume", {d390("POR_NORV", "100")}, true, {}},
               {"no share at all: the sum and the total volume", {}, false,
                {"20 DEC_390.POR_TOT", "101 DEC_390.VOL_OPER_TT"}},
               {"common territory and Norvela with their volumes",
                {d390("POR_RES", "60"), d390("POR_NORV", "40"), d390("VOL_OPER_TC", "600"), d390("VOL_OPER_NV", "400"),
                 d390("VOL_OPER_TT", "1000")},
                true, {}},
               {"Norvela's share without its volume",
                {d390("POR_RES", "60"), d390("POR_NORV", "40"), d390("VOL_OPER_TC", "600"), d390("VOL_OPER_TT", "1000")},
                false, {"91 DEC_390.VOL_OPER_NV/POR_NORV"}},
               {"a volume without its share",
                {d390("POR_NORV", "100"), d390("VOL_OPER_ZE", "5"), d390("VOL_OPER_TT", "5")}, false,
                {"91 DEC_390.POR_ZELT/POR_ZELT"}},
               {"Norvela's share zero without the mark",
                {d390("POR_RES", "100"), d390("VOL_OPER_TC", "1000"), d390("VOL_OPER_TT", "1000")}, false,
                {"115 DEC_390.POR_NORV"}},
               {"with the mark in lower case",
                {d390("POR_RES", "100"), d390("VOL_OPER_TC", "1000"), d390("VOL_OPER_TT", "1000"),
                 d390("MARCA_TR0_NORVELA", " x")},
                true, {}},
               {"shares adding up to 99.99",
                {d390("POR_RES", "59.99"), d390("POR_NORV", "40"), d390("VOL_OPER_TC", "600"),
                 d390("VOL_OPER_NV", "400"), d390("VOL_OPER_TT", "1000")},
                false, {"20 DEC_390.POR_TOT"}},
               {"the zero-share rule waits for the others",
                {d390("POR_RES", "90"), d390("VOL_OPER_TC", "1000"), d390("VOL_OPER_TT", "1000")}, false,
                {"20 DEC_390.POR_TOT"}},
           },
           [&](const CollectionPtr& d) { return booValidar_F390_OTROS_DATOS(d, lista); });
}

TEST_F(ValidarOtrosDatos, AgricultureOperationsOnlyForPersonsAndEntitiesOfKindsEGP)
{
    // The NIF matters once OE_RE_AGR holds an amount: A58818501 passes without one and is refused
    // with 5000.
    probar("390",
           {
               {"no such operations", {dt("NIF", "A58818501")}, true, {}},
               {"a natural person", {d390("OE_RE_AGR", "5000"), dt("NIF", "12345678Z")}, true, {}},
               {"a community of goods", {d390("OE_RE_AGR", "5000"), dt("NIF", "E48123457")}, true, {}},
               {"a public limited company", {d390("OE_RE_AGR", "5000"), dt("NIF", "A58818501")}, false,
                {"52 DEC_390.OE_RE_AGR"}},
               {"a malformed number is of no kind", {d390("OE_RE_AGR", "5000"), dt("NIF", "X")}, false,
                {"52 DEC_390.OE_RE_AGR"}},
           },
           [&](const CollectionPtr& d) { return Validar_F390_OPER_ESP(d, lista); });
}

} // namespace

// The checks every screen validation shares, on the real object definitions:
// the amount limit, negative amounts by ADMITE_NEG, the first empty
// mandatory property, and the forbidden and any-amount questions.
#include "validacion_prueba.h"

#include "vat/validaciones_comun.h"

using namespace validacion_prueba;
using namespace ValidacionesIVA;

namespace {

// Takes the default base, so the mandatory and ADMITE_NEG marks these tests rely on are those of
// the generated database.
class ChequeosComunes : public Validacion {};

TEST_F(ChequeosComunes, AmountLimitIsTheLastCentBelowTenTrillion)
{
    struct Fila {
        const char* importe;
        bool pasa;
    };
    // The third and fourth rows pin the edge to a ten-thousandth: .9902 passes and .9903 does not.
    // A limit of exactly .99 would fail the third row.
    const std::vector<Fila> filas{
        {"9999999999999.99", true},
        {"10000000000000.00", false},
        {"9999999999999.9902", true},
        {"9999999999999.9903", false},
        {"-99999999999999.99", true},   // no lower limit
        {"0", true},
    };
    for (const auto& f : filas) {
        SCOPED_TRACE(f.importe);
        // A new list and a new return per row; otherwise the error of the second row would still
        // be there in the third.
        nuevaLista();
        auto datos = nueva("303");
        motor_prueba::poner(datos, {{"DEC_303", "EXPOR", f.importe}});
        EXPECT_EQ(booLimiteImportes("DEC_303", datos, lista), f.pasa);
        // The check names the property again as the extra field, hence EXPOR on both sides of the
        // slash.
        EXPECT_EQ(errores(), f.pasa ? std::vector<std::string>{} : std::vector<std::string>{"21 DEC_303.EXPOR/EXPOR"});
    }
}

TEST_F(ChequeosComunes, EveryAmountOverTheLimitIsReportedAndOtherDataTypesAreIgnored)
{
    auto datos = nueva("390");
    // The value is far over the limit, so the true answers below can only come from POR_NORV not
    // being of the amount type.
    motor_prueba::poner(datos, {{"DEC_390", "POR_NORV", "99999999999999.0000"}});
    EXPECT_TRUE(booLimiteImportes("DEC_390", datos, lista));
    EXPECT_TRUE(booNegativoImportes("DEC_390", datos, lista));
    EXPECT_EQ(errores(), std::vector<std::string>{});

    auto d303 = nueva("303");
    // Two amounts over the limit tell a check that goes through the whole object from one that
    // stops at the first.
    motor_prueba::poner(d303, {{"DEC_303", "EXPOR", "10000000000000"}, {"DEC_303", "TOTAL", "20000000000000"}});
    EXPECT_FALSE(booLimiteImportes("DEC_303", d303, lista));
    EXPECT_EQ(errores(), (std::vector<std::string>{"21 DEC_303.EXPOR/EXPOR", "21 DEC_303.TOTAL/TOTAL"}));
}

TEST_F(ChequeosComunes, NegativeAmountsAreReportedOnlyWhereTheDefinitionRefusesThem)
{
    auto datos = nueva("303");
    motor_prueba::poner(datos, {{"DEC_303", "EXPOR", "-0.01"},       // ADMITE_NEG N
                                {"DEC_303", "RESULTADO", "-500"},    // ADMITE_NEG S
                                {"DEC_303", "INGRESAR", "-1"}});     // ADMITE_NEG N
    EXPECT_FALSE(booNegativoImportes("DEC_303", datos, lista));
    // RESULTADO is missing although it has the largest negative amount: the definition decides,
    // not the size.
    EXPECT_EQ(errores(), (std::vector<std::string>{"43 DEC_303.EXPOR/EXPOR", "43 DEC_303.INGRESAR/INGRESAR"}));

    nuevaLista();
    auto limpia = nueva("303");
    motor_prueba::poner(limpia, {{"DEC_303", "RESULTADO", "-500"}});
    EXPECT_TRUE(booNegativoImportes("DEC_303", limpia, lista));
    EXPECT_EQ(errores(), std::vector<std::string>{});
}

TEST_F(ChequeosComunes, OnlyTheFirstEmptyMandatoryPropertyIsReported)
{
    auto datos = nueva("303");
    // NIF and NOMBRE are both mandatory and empty: one error on NIF.
    EXPECT_FALSE(booValidarObligatorios("DECLARANTE", datos->collection("DECLARANTE"), lista));
    EXPECT_EQ(errores(), std::vector<std::string>{"1 DECLARANTE.NIF/NIF"});

    nuevaLista();
    // With NIF filled, the search moves on to NOMBRE, whose three blanks count as empty.
    motor_prueba::poner(datos, {{"DECLARANTE", "NIF", "12345678Z"}, {"DECLARANTE", "NOMBRE", "   "}});
    EXPECT_FALSE(booValidarObligatorios("DECLARANTE", datos->collection("DECLARANTE"), lista));
    EXPECT_EQ(errores(), std::vector<std::string>{"1 DECLARANTE.NOMBRE/NOMBRE"});

    nuevaLista();
    // NIF is still filled from the step before, so both properties now have a value.
    motor_prueba::poner(datos, {{"DECLARANTE", "NOMBRE", "GARCIA LOPEZ ANA"}});
    EXPECT_TRUE(booValidarObligatorios("DECLARANTE", datos->collection("DECLARANTE"), lista));
    EXPECT_EQ(errores(), std::vector<std::string>{});
}

TEST_F(ChequeosComunes, ForbiddenAmountsReportEachFilledPropertyWithTheCallersCode)
{
    auto datos = nueva("303");
    motor_prueba::poner(datos, {{"DEC_303", "EXPOR", "1"}, {"DEC_303", "OTR_OPER", "-2"}});
    auto inst = datos->collection("DEC_303");
    // True means that something forbidden was found, the opposite sense to the limit and negative
    // checks. Names match without regard to case or outer blanks, a negative amount counts as
    // filled, and NADA, which is not a property, is passed over.
    EXPECT_TRUE(booExistenImportesProhibidos("DEC_303", inst, lista, 21, {" expor ", "ENT_INT", "otr_oper", "NADA"}));
    EXPECT_EQ(errores(), (std::vector<std::string>{"21 DEC_303.EXPOR", "21 DEC_303.OTR_OPER"}));

    nuevaLista();
    // With no names to look for, the answer is false even though EXPOR and OTR_OPER are still
    // filled.
    EXPECT_FALSE(booExistenImportesProhibidos("DEC_303", inst, lista, 21, {}));
    EXPECT_FALSE(booExistenImportesProhibidos("DEC_303", inst, lista, 21, {"ENT_INT", "NADA"}));
    EXPECT_EQ(errores(), std::vector<std::string>{});
}

TEST_F(ChequeosComunes, AnyAmountTreatsMissingPropertiesAsZero)
{
    auto datos = nueva("303");
    auto inst = datos->collection("DEC_303");
    // NADA comes first on purpose: an unknown name must not end the search before the real one is
    // read.
    EXPECT_FALSE(booHayAlgunImporte("", inst, {"NADA", "EXPOR"}));
    motor_prueba::poner(datos, {{"DEC_303", "TOTAL", "0.01"}});
    EXPECT_TRUE(booHayAlgunImporte("", inst, {"NADA", "total"}));
    EXPECT_FALSE(booHayAlgunImporte("", inst, {}));
    // This function only answers the question; it never adds to the list, not even when an amount
    // is found.
    EXPECT_EQ(errores(), std::vector<std::string>{});
}

TEST_F(ChequeosComunes, AReportWithACodeTheTableLacksLeavesTheListUnchanged)
{
    auto datos = nueva("303");
    motor_prueba::poner(datos, {{"DEC_303", "EXPOR", "1"}});
    // The answer is not looked at; what matters is that code 999999 adds no entry.
    booExistenImportesProhibidos("DEC_303", datos->collection("DEC_303"), lista, 999999, {"EXPOR"});
    EXPECT_EQ(errores(), std::vector<std::string>{});
    // The error list says why in its own box.
    EXPECT_EQ(tomarCajas().size(), 1u);
}

TEST_F(ChequeosComunes, AFailureWhileAConditionIsEvaluatedRunsTheGuardedReport)
{
    Reglas r("Prueba", lista);
    // si traps the error, shows it under the title given to Reglas and answers true, so the
    // guarded report still runs and code 2 is recorded.
    if (r.si([]() -> bool { throw kovel::RuntimeError(13, "Type mismatch"); }))
        r.informar<2>("DECLARANTE", "NIF");
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(errores(), std::vector<std::string>{"2 DECLARANTE.NIF"});
    EXPECT_EQ(tomarCajas(), std::vector<std::string>{"Prueba: Type mismatch"});

    // A warning leaves the result alone; a trapped failure fails it only
    // where the run says so.
    Reglas aviso("Prueba", lista, false);
    // The last argument makes this a warning: it goes into the list without making ok() false.
    aviso.informar<8>("DECLARACION", "PERIODO", "", false);
    // The third constructor argument is false, so this trapped error shows its box but ok() stays
    // true.
    aviso.paso([] { throw kovel::RuntimeError(5, "Invalid procedure call or argument"); });
    EXPECT_TRUE(aviso.ok());
    EXPECT_EQ(tomarCajas().size(), 1u);
}

TEST_F(ChequeosComunes, ChecksOnAReturnWithoutTheObjectShowTheFailureAndGoOn)
{
    auto datos = Collection::create();
    // The limit check answers true after its failure, whereas the mandatory check below answers
    // false, so a caller cannot read both results alike.
    EXPECT_TRUE(booLimiteImportes("DEC_303", datos, lista));
    // tomarCajas also empties the recorder, so the last expectation sees only the boxes of the
    // second check.
    EXPECT_FALSE(tomarCajas().empty());
    EXPECT_FALSE(booValidarObligatorios("DECLARANTE", nullptr, lista));
    EXPECT_FALSE(tomarCajas().empty());
}

} // namespace

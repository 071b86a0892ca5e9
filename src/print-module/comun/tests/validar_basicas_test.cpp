// The basic checks of a return, each over a table of returns built in
// memory: mandatory data, negative amounts, bank data, marks, main activity,
// result limit, interest and surcharge on an internet filing.
#include "comprobaciones_prueba.h"

#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"
#include "print-module/core/principal.h"

#include <algorithm>
#include <limits>

using kovel::CollectionPtr;
using kovel::Currency;
using kovel::Value;

namespace tormik::pruebas {
namespace {

using FilasBasicas = std::vector<std::vector<std::string>>;

// Most tests here run a table of rows through one check of m_comun. A row builds a return with
// nueva() and poner(), calls the check, and compares the entries left in m_errores and the
// returned flag with what the row expects. Entries are compared as whole vectors, so a missing
// entry, an extra one or a changed order fails the row.
class ValidarBasicas : public ComprobacionesPrueba {};

// Takes the expected text from the same definitions store that the check is given, so a row can
// hold a property name instead of a literal. This proves which property was reported, not how its
// description is worded. The store is a static of the fixture, which lets this free function reach
// it without an instance.
std::string descripcion(const std::string& objeto, const std::string& propiedad, const std::string& idioma)
{
    return ComprobacionesPrueba::s_objetos->strDescripcion(objeto, propiedad, idioma);
}

// The reference "PASADA" differs from the kReferencia used elsewhere, so an entry carrying a fixed
// reference instead of the argument would fail.
TEST_F(ValidarBasicas, MandatoryDataNamesEveryEmptyPropertyInDefinitionOrder)
{
    // Filled: no entry. NIF and a name of blanks only: one entry each, in
    // definition order, with the reference the caller hands in.
    poner({{"DECLARANTE", "NIF", "12345678Z"}, {"DECLARANTE", "NOMBRE", "GARCIA LOPEZ ANA"}});
    auto declarante = m_declaracion->collection("DECLARANTE");
    EXPECT_TRUE(m_comun.booValidarDatosObligatorios(declarante, m_errores, "DECLARANTE", "PASADA", kNumero));
    EXPECT_TRUE(entradas().empty());

    // No nueva() in between: the second poner() overwrites the same return, and the collection
    // fetched above must show the new values. m_errores is still empty here because the first call
    // added nothing, so the two entries expected below both come from the second call.
    poner({{"DECLARANTE", "NIF", ""}, {"DECLARANTE", "NOMBRE", "   "}});
    EXPECT_FALSE(m_comun.booValidarDatosObligatorios(declarante, m_errores, "DECLARANTE", "PASADA", kNumero));
    const std::vector<Entrada> esperado = {
        {"095", "GRV", descripcion("DECLARANTE", "NIF", "C"), "PASADA"},
        {"095", "GRV", descripcion("DECLARANTE", "NOMBRE", "C"), "PASADA"},
    };
    EXPECT_EQ(entradas(), esperado);
}

// Whether a property is empty goes by its memory type: a text of blanks is
// empty, a Boolean never is (False is a value). The definitions are the
// generated read database's with ST_SIMP (a Boolean) and PER_DES (a text)
// of DECLARACION made mandatory, beside MODELO, EJERCICIO and PERIODO.
TEST_F(ValidarBasicas, MandatoryBooleansAreNeverEmptyTextsAreWhenBlank)
{
    // Declared before the database so that it is destroyed after it; locals go in reverse order,
    // and the folder must still exist while the copy is open. Working on a copy keeps the change
    // of definitions out of the database other tests read.
    kovel::testing::ScratchFolder carpeta;
    auto escritura = kovel::testing::openOrFail(kovel::testing::copyOfReadDatabase(carpeta));
    // Must run before the store is loaded below, because the load is what brings the changed
    // OBLIGATORIO marks into objetos.
    kovel::testing::run(*escritura, "UPDATE MI_OBJETOS SET OBLIGATORIO = 'S' WHERE OBJETO = 'DECLARACION' AND "
                                    "CAMPO IN ('ST_SIMP', 'PER_DES')");
    auto objetos = std::make_shared<clsgestorObjetos>();
    ASSERT_TRUE(objetos->booCargarGestorObjetos(escritura, "MI_OBJETOS"));
    // The rows rest on one property being a Boolean and the other a text. If the definitions
    // changed type, the test stops here instead of passing or failing for an unrelated reason.
    ASSERT_EQ(objetos->strTipoMemoria("DECLARACION", "ST_SIMP"), "BOO");
    ASSERT_EQ(objetos->strTipoMemoria("DECLARACION", "PER_DES"), "STR");

    struct Caso { const char* nombre; bool simplificado; const char* periodo; bool falta; };
    // The third row shows the difference: ST_SIMP is False and PER_DES holds three blanks, and the
    // one entry expected is for PER_DES. Rows one and two fill the text and expect nothing
    // whichever value the Boolean has.
    const std::vector<Caso> casos = {
        {"Boolean False, text filled", false, "Segundo trimestre", false},
        {"Boolean True, text filled", true, "Segundo trimestre", false},
        {"Boolean False, text of blanks", false, "   ", true},
        {"Boolean True, text empty", true, "", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        nueva();
        // The check must see the same definitions that the values below are assigned with. With
        // the shared store PER_DES would not have been made mandatory by this test, and the two
        // rows that expect an entry would lose their ground.
        m_comun.objGestorObjetos = objetos;
        auto declaracion = m_declaracion->collection("DECLARACION");
        // MODELO, EJERCICIO and PERIODO are filled in each row because they are mandatory too;
        // left empty, they would add entries of their own and hide what the row is about.
        objetos->AsignarValor("DECLARACION", "MODELO", Value(std::string("303")), declaracion);
        objetos->AsignarValor("DECLARACION", "EJERCICIO", Value(std::int32_t(2010)), declaracion);
        objetos->AsignarValor("DECLARACION", "PERIODO", Value(std::string("2T")), declaracion);
        objetos->AsignarValor("DECLARACION", "ST_SIMP", Value(c.simplificado), declaracion);
        objetos->AsignarValor("DECLARACION", "PER_DES", Value(std::string(c.periodo)), declaracion);
        EXPECT_EQ(m_comun.booValidarDatosObligatorios(declaracion, m_errores, "DECLARACION", kReferencia, kNumero),
                  !c.falta);
        std::vector<Entrada> esperado;
        // The description comes from objetos, the store the check is using in this test, not from
        // the descripcion() helper, which reads the shared one.
        if (c.falta)
            esperado.push_back({"095", "GRV", objetos->strDescripcion("DECLARACION", "PER_DES", "C"), kReferencia});
        EXPECT_EQ(entradas(), esperado);
    }
    // Gives m_comun the shared store back, so that it no longer holds the one loaded from the
    // scratch database when the test ends.
    m_comun.objGestorObjetos = s_objetos;
}

TEST_F(ValidarBasicas, MandatoryDataDescribesInTheRunsLanguage)
{
    // The language is a static of Principal, not an argument of the check, so it has to be set
    // before the call.
    Principal::strIdioma = "E";
    poner({{"DECLARANTE", "NIF", ""}, {"DECLARANTE", "NOMBRE", "GARCIA LOPEZ ANA"}});
    auto declarante = m_declaracion->collection("DECLARANTE");
    EXPECT_FALSE(m_comun.booValidarDatosObligatorios(declarante, m_errores, "DECLARANTE", kReferencia, kNumero));
    ASSERT_EQ(m_errores->count(), 1);
    const std::string texto = m_errores->collection(1)->item("DESCRIPCION").toText();
    // The whole stored text is the message, one space and the description of the property, both
    // parts in the language set above.
    EXPECT_EQ(texto, s_mensajes->strMensaje("095", "GRV", "E") + " " + descripcion("DECLARANTE", "NIF", "E"));
    // Guards the comparison above: with an empty description in this language it would also hold
    // for a text that names no property.
    EXPECT_NE(descripcion("DECLARANTE", "NIF", "E"), "");
}

TEST_F(ValidarBasicas, NegativeAmountsOnlyWhereTheDefinitionsAllowNone)
{
    // DEC_303: INT_DEM admits no negative value, IA_BC_BI4 does.
    struct Caso { const char* nombre; std::vector<Dato> datos; FilasBasicas esperado; };
    // The value -0.0001 must be reported, so the check may not round to cents before it looks at
    // the sign. The last row fills RECARGO before INT_DEM and still expects INT_DEM first: the
    // order of the entries follows the definitions, not the order of filling.
    const std::vector<Caso> casos = {
        {"zero passes", {{"DEC_303", "INT_DEM", Currency()}}, {}},
        {"one ten-thousandth below zero", {{"DEC_303", "INT_DEM", cur("-0.0001")}}, {{"136", "GRV", "INT_DEM"}}},
        {"negatives allowed", {{"DEC_303", "IA_BC_BI4", cur("-100")}}, {}},
        {"two in definition order",
         {{"DEC_303", "RECARGO", cur("-1")}, {"DEC_303", "INT_DEM", cur("-2")}},
         {{"136", "GRV", "INT_DEM"}, {"136", "GRV", "RECARGO"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        nueva();
        poner(c.datos);
        auto objeto = m_declaracion->collection("DEC_303");
        const bool resultado =
            m_comun.booValidarCantidadesNoNegativas(objeto, m_errores, "DEC_303", kReferencia, kNumero);
        std::vector<Entrada> esperado;
        // The third cell of an expected row is a property name, turned here into the description
        // that the entry carries.
        for (const auto& f : c.esperado)
            esperado.push_back(esperada(f[0], f[1], descripcion("DEC_303", f[2], "C")));
        EXPECT_EQ(entradas(), esperado);
        // The flag and the entries must agree: true exactly when the row expects no entry.
        EXPECT_EQ(resultado, esperado.empty());
    }
}

TEST_F(ValidarBasicas, TextsAndBooleansAreNeverNegative)
{
    // DECLARACION admits no negative value in any of these: a text that reads
    // as a negative number and a True Boolean pass, a negative whole number
    // does not.
    struct Caso { const char* nombre; std::vector<Dato> datos; FilasBasicas esperado; };
    const std::vector<Caso> casos = {
        {"text reading as a negative number", {{"DECLARACION", "PER_DES", std::string("-5")}}, {}},
        {"text of a minus sign", {{"DECLARACION", "MODELO", std::string("-")}}, {}},
        {"Boolean True", {{"DECLARACION", "ST_SIMP", true}}, {}},
        {"whole number below zero", {{"DECLARACION", "EJERCICIO", std::int32_t(-1)}}, {{"136", "GRV", "EJERCICIO"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        nueva();
        poner(c.datos);
        // Without this, a passing row would prove nothing, since a property that admits negatives
        // passes whatever its type. Looking at the first datum is enough because each row has just
        // one.
        ASSERT_FALSE(s_objetos->booAdmiteNegativo("DECLARACION", c.datos.front().propiedad));
        auto objeto = m_declaracion->collection("DECLARACION");
        const bool resultado =
            m_comun.booValidarCantidadesNoNegativas(objeto, m_errores, "DECLARACION", kReferencia, kNumero);
        std::vector<Entrada> esperado;
        for (const auto& f : c.esperado)
            esperado.push_back(esperada(f[0], f[1], descripcion("DECLARACION", f[2], "C")));
        EXPECT_EQ(entradas(), esperado);
        EXPECT_EQ(resultado, esperado.empty());
    }
}

// The check also changes the return: four parts that are all empty or zeros are written back as
// empty texts, and any other content is left as it was, even when it is reported.
TEST_F(ValidarBasicas, BankDataValidatedUnlessAllZero)
{
    struct Caso { const char* nombre; std::vector<std::string> partes; FilasBasicas esperado; bool vaciado; };
    // The valid account can be worked by hand with the weights 1, 2, 4, 8, 5, 10, 9, 7, 3, 6. Bank
    // and branch as 0020850103 sum to 123, remainder 2 by 11, and 11 - 2 = 9; the number
    // 0300731702 sums to 141, remainder 9, and 11 - 9 = 2. That gives 92, so 93 is refused. A
    // branch alone is refused too: one part that is not zero is enough to have the account
    // validated.
    const std::vector<Caso> casos = {
        {"all empty", {"", "", "", ""}, {}, true},
        {"zeros only", {"0000", "0000", "00", "0000000000"}, {}, true},
        {"valid account", {"2085", "0103", "92", "0300731702"}, {}, false},
        {"one control digit changed", {"2085", "0103", "93", "0300731702"}, {{"025", "GRV"}}, false},
        {"a branch alone", {"", "0103", "", ""}, {{"025", "GRV"}}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        nueva();
        const char* nombres[] = {"CODENT", "CODSUC", "DIGCON", "NUMCTA"};
        for (int i = 0; i < 4; ++i)
            poner("DECLARANTE", nombres[i], c.partes[i]);
        EXPECT_EQ(m_comun.booValidarDatosBanco(m_declaracion, m_errores, kNumero), c.esperado.empty());
        EXPECT_EQ(entradas(), esperadas(c.esperado));
        // Reads the four parts back after the check. "0000" must have become an empty text in the
        // zeros row, while the row with 93 must keep 93 although it failed.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(valor("DECLARANTE", nombres[i]).toText(), c.vaciado ? "" : c.partes[i]);
    }
}

TEST_F(ValidarBasicas, MarksByFilingKind)
{
    struct Caso { bool aplazamiento, reconocimiento, internet; FilasBasicas esperado; };
    // Code 219 answers both marks together on either kind of filing; 379 and 373 answer the first
    // and the second mark on an internet filing. The last row expects all three in this order, so
    // the check has to go on after its first finding.
    const std::vector<Caso> casos = {
        {false, false, true, {}},
        {true, false, false, {}},
        {true, false, true, {{"379", "GRV"}}},
        {false, true, true, {{"373", "GRV"}}},
        {true, true, false, {{"219", "GRV"}}},
        {true, true, true, {{"219", "GRV"}, {"379", "GRV"}, {"373", "GRV"}}},
    };
    for (const Caso& c : casos) {
        // The three flags print as digits in the order of the struct, so 101 is the row with the
        // first mark on an internet filing.
        SCOPED_TRACE(::testing::Message() << c.aplazamiento << c.reconocimiento << c.internet);
        nueva();
        poner({{"DECLARACION", "SOL_APLAZ", c.aplazamiento}, {"DECLARACION", "REC_DEUDA", c.reconocimiento}});
        internet(c.internet);
        EXPECT_EQ(m_comun.booValidarMarcas(m_declaracion, m_errores, kNumero), c.esperado.empty());
        EXPECT_EQ(entradas(), esperadas(c.esperado));
    }
}

TEST_F(ValidarBasicas, MainActivityNormalisedWrittenBackAndCheckedForTheSimplifiedRegime)
{
    struct Caso {
        const char* epigrafe; const char* descripcion; bool simplificado;
        const char* escrito; FilasBasicas esperado;
    };
    // Blanks and dots are dropped and the number is filled with zeros on the right to six digits:
    // " 1.659.4 " becomes 16594 and then 165940, and "6594" becomes 659400, refused with its first
    // digit 6. A text that is no number stays as it is. An empty number with a description is
    // written as five zeros, and with neither it stays empty and passes. The simplified regime
    // adds 027 for numbers it does not take, while 145300 and 000000 pass.
    const std::vector<Caso> casos = {
        {" 1.659.4 ", "", false, "165940", {}},
        {"6594", "", false, "659400", {{"132", "GRV", "6"}}},
        {"ABC", "", false, "ABC", {{"028", "GRV", "ABC"}}},
        {"ABC", "", true, "ABC", {{"028", "GRV", "ABC"}, {"027", "GRV", "ABC"}}},
        {"", "Comercio", false, "00000", {}},
        {"", "Comercio", true, "00000", {{"027", "GRV", ""}}},
        {"", "", false, "", {}},
        {"145300", "", true, "145300", {}},
        {"1453", "", true, "145300", {}},
        {"000000", "", true, "000000", {}},
        {"165940", "", true, "165940", {{"027", "GRV", "165940"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "'" << c.epigrafe << "' simplified " << c.simplificado);
        nueva();
        poner({{"DECLARANTE", "ACT_EPI", c.epigrafe}, {"DECLARANTE", "ACT_DES", c.descripcion}});
        EXPECT_EQ(m_comun.booValidarActividadPrincipal(m_declaracion, m_errores, kNumero, c.simplificado),
                  c.esperado.empty());
        EXPECT_EQ(entradas(), esperadas(c.esperado));
        // The written value is checked in failing rows as well: "6594" is reported and is still
        // stored as 659400.
        EXPECT_EQ(valor("DECLARANTE", "ACT_EPI").toText(), c.escrito);
    }
}

TEST_F(ValidarBasicas, ResultLimitOfTheBarcode)
{
    struct Caso { const char* modelo; std::vector<Dato> datos; bool excesivo; };
    // The limit itself, 999999999.99, passes, and 999999999.9901 does not, so the amount is not
    // rounded to cents first. In the 390 row the two amounts would add up to 1000000004.99, yet it
    // passes: they are compared one by one. The result of a 322 counts by its size, so -1000000000
    // is too large and -999999999.99 is not.
    const std::vector<Caso> casos = {
        {"303", {{"DEC_303", "TOTAL", cur("999999999.99")}}, false},
        {"303", {{"DEC_303", "TOTAL", cur("999999999.9901")}}, true},
        {"303", {{"DEC_303", "TOTAL", cur("1000000000")}}, true},
        {"303", {{"DEC_303", "DEVOLVER", cur("1000000000")}}, true},
        {"303", {{"DEC_303", "COMPENSAR", cur("1000000000")}}, true},
        // The amount carried forward is compared with its sign: a negative one
        // beyond the limit passes.
        {"303", {{"DEC_303", "COMPENSAR", cur("-1000000000")}}, false},
        {"303", {{"DEC_303", "COMPENSAR", cur("-5000000000000")}}, false},
        {"390", {{"DEC_390", "A_COMP", cur("999999999.99")}, {"DEC_390", "A_DEV", cur("5")}}, false},
        {"322", {{"DEC_322", "RDO_AUTOLIQ", cur("-1000000000")}}, true},
        {"322", {{"DEC_322", "RDO_AUTOLIQ", cur("-999999999.99")}}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modelo);
        nueva();
        modelo(c.modelo);
        poner(c.datos);
        EXPECT_EQ(m_comun.booValidarResultadoPDF(m_declaracion, m_errores, kNumero), !c.excesivo);
        EXPECT_EQ(entradas(), c.excesivo ? esperadas({{"176", "GRV"}}) : std::vector<Entrada>());
    }
}

TEST_F(ValidarBasicas, ResultLimitWithoutModelShowsTheLookupTwiceAndPasses)
{
    // This amount is above the limit, but modelo() has not been called, so no model tells the
    // check which amounts to read. The expected outcome is a pass without an entry.
    poner("DEC_303", "TOTAL", cur("2000000000"));
    EXPECT_TRUE(m_comun.booValidarResultadoPDF(m_declaracion, m_errores, kNumero));
    EXPECT_TRUE(entradas().empty());
    // Asserting the number of boxes first keeps the loop below from passing over an empty list.
    ASSERT_EQ(m_cajas->boxes().size(), 2u);
    for (const auto& caja : m_cajas->boxes())
        EXPECT_EQ(caja.text, "Modelo sin asignar");
    olvidarCajas();
}

TEST_F(ValidarBasicas, InterestAndSurchargeOnAnInternetFiling)
{
    struct Caso { const char* objeto; const char* campo1; const char* campo2; const char* v1; const char* v2; bool falla; };
    // Only an amount above zero fails: -5 passes and 0.0001 does not. One of the two amounts is
    // enough, in either position. The object and both property names are arguments because they
    // differ by model; 391, for instance, has two interest amounts here and no surcharge.
    const std::vector<Caso> casos = {
        {"DEC_303", "INT_DEM", "RECARGO", "0", "-5", false},
        {"DEC_303", "INT_DEM", "RECARGO", "0.0001", "0", true},
        {"DEC_310", "INT_DEMORA_1", "RECARGO", "0", "3", true},
        {"DEC_353", "INTERESES", "RECARGO", "0", "0", false},
        {"DEC_391", "INTERESES_DEMORA_1", "INTERESES_DEMORA_2", "0", "0.01", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.objeto);
        nueva();
        internet(true);
        poner({{c.objeto, c.campo1, cur(c.v1)}, {c.objeto, c.campo2, cur(c.v2)}});
        EXPECT_EQ(m_comun.booValidarIntRecInternet(m_declaracion, m_errores, kNumero, c.objeto, c.campo1, c.campo2),
                  !c.falla);
        EXPECT_EQ(entradas(), c.falla ? esperadas({{"174", "GRV"}}) : std::vector<Entrada>());
    }
}

// A return that lacks the object a check reads is a run-time failure: the
// check's own box and a failed result.
TEST_F(ValidarBasicas, RunTimeFailureGivesFalseAndTheChecksTitle)
{
    // Both objects go because the checks below do not all read the same one.
    m_declaracion->remove("DECLARANTE");
    m_declaracion->remove("DECLARACION");
    struct Caso { const char* titulo; std::function<bool()> comprobar; };
    const std::vector<Caso> casos = {
        {"Validar Datos Domiciliación Bancaria", [&] { return m_comun.booValidarDatosBanco(m_declaracion, m_errores, kNumero); }},
        {"booValidarMarcas", [&] { return m_comun.booValidarMarcas(m_declaracion, m_errores, kNumero); }},
        {"Validar Actividad Principal",
         [&] { return m_comun.booValidarActividadPrincipal(m_declaracion, m_errores, kNumero, false); }},
        {"Validar Intereses y Recargo Internet",
         [&] { return m_comun.booValidarIntRecInternet(m_declaracion, m_errores, kNumero, "DECLARANTE", "A", "B"); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        // Only the boxes are cleared between rows. The return is not renewed, since the rows need
        // it to stay without the two removed objects.
        olvidarCajas();
        EXPECT_FALSE(c.comprobar());
        ASSERT_FALSE(cajas().empty());
        // The first box must bear the title of the check; others may follow it and are not looked
        // at.
        EXPECT_EQ(cajas().front(), c.titulo);
    }
    olvidarCajas();
}

// The checks handed one object of the return: an instance missing (the
// caller found no such object) or an object the definitions do not know is a
// run-time failure of the check, never a pass.
TEST_F(ValidarBasicas, RunTimeFailureOfTheObjectChecks)
{
    // The collection is taken by non-const reference, so the rows pass a named variable, also for
    // the missing instance, and not a temporary.
    struct Caso {
        const char* titulo;
        std::function<bool(CollectionPtr&, const std::string&)> comprobar;
    };
    const std::vector<Caso> casos = {
        {"Validar Datos Obligatorios",
         [&](CollectionPtr& o, const std::string& nombre) {
             return m_comun.booValidarDatosObligatorios(o, m_errores, nombre, kReferencia, kNumero);
         }},
        {"Validar Cantidades No Negativas",
         [&](CollectionPtr& o, const std::string& nombre) {
             return m_comun.booValidarCantidadesNoNegativas(o, m_errores, nombre, kReferencia, kNumero);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        // No instance: the check's own box, no entry, a failed result.
        olvidarCajas();
        nueva();
        CollectionPtr ninguna;
        EXPECT_FALSE(c.comprobar(ninguna, "DEC_303"));
        // Exactly one box: without an instance the check fails before anything else shows a
        // message.
        EXPECT_EQ(cajas(), std::vector<std::string>{c.titulo});
        EXPECT_TRUE(entradas().empty());

        // An object the definitions do not know: the store says so, then the check.
        olvidarCajas();
        nueva();
        // A real instance is passed under an unknown name, so the failure can only come from
        // looking up the name in the definitions.
        CollectionPtr instancia = m_declaracion->collection("DEC_303");
        EXPECT_FALSE(c.comprobar(instancia, "DEC_999"));
        ASSERT_FALSE(cajas().empty());
        // The last box is compared here, not the first, because the message of the store comes
        // before that of the check.
        EXPECT_EQ(cajas().back(), c.titulo);
        EXPECT_TRUE(entradas().empty());
    }
    olvidarCajas();
}

// The one amount without an absolute value: the comparison fails at run
// time, the check shows its box and counts the amount as too large.
TEST_F(ValidarBasicas, RunTimeFailureOfTheResultLimitCountsAsTooLarge)
{
    modelo("322");
    // The lowest 64-bit integer is -9223372036854775808 and the highest is 9223372036854775807, so
    // its absolute value does not fit. Model 322 is used because its result is compared by size.
    poner("DEC_322", "RDO_AUTOLIQ", Currency::fromRaw(std::numeric_limits<std::int64_t>::min()));
    EXPECT_FALSE(m_comun.booValidarResultadoPDF(m_declaracion, m_errores, kNumero));
    EXPECT_EQ(cajas(), std::vector<std::string>{"booValidarResultadoPDF"});
    // Unlike the other run-time failures tested here, this one leaves an entry as well as the box,
    // the same 176 as an amount over the limit.
    EXPECT_EQ(entradas(), esperadas({{"176", "GRV"}}));
    olvidarCajas();
}

} // namespace
} // namespace tormik::pruebas

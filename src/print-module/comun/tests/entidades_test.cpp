// Entity records of a group return: repeated tax numbers, two dominant
// entities in a row, the dominant entity's "_DOM" properties and the screen
// form of its result, the sign field, the other entities handed to the
// model object in record order, and a model without entities.
#include "entorno.h"

#include "platform/testing/values.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace tormik::pruebas {
namespace {

using kovel::Value;
using kovel::testing::money;

// Loads model 353 declarations made of one header record and several entity records, and checks
// where each entity ends up. An entity of type "X" is the dominant one and goes into the DEC_353
// properties, while the others are handed to the model object, which the test double keeps in a
// list. Records are built from values in field order with the sign before the result, and the
// loading depends on that order. Failures are told apart by their trace: an error entry for bad
// data, a message box for a model that can't take entities.
std::string e01(const Entorno& e, const std::string& tipo, const std::string& nif, const std::string& signo = "",
                const std::string& resultado = "0", const std::string& particip = "45500",
                const std::string& liquidacion = "")
{
    return e.registro("E01", {tipo, nif, particip, signo, resultado, liquidacion});
}

// Puts the R01 header first and the entities after it in the order given, which matters because
// the loading compares neighbouring records. Returns what the loading returns.
bool cargarEntidades(Entorno& e, std::initializer_list<std::string> entidades)
{
    auto g = e.grupo({e.registro("R01", {"353", "2010", "1T", "1"})});
    for (const auto& r : entidades)
        g->add(Value(r));
    return e.cargar(g, "353");
}

TEST(Entidades, ARepeatedTaxNumberFailsWithItTrimmedInCapitals)
{
    Entorno e;
    // The two numbers match only once capitals and trailing blanks are evened out, and one belongs
    // to a dominant entity and the other doesn't. A repeated number is therefore caught across
    // both kinds.
    EXPECT_FALSE(cargarEntidades(e, {e01(e, "X", "b1234567x"), e01(e, "", "B1234567X "), e01(e, "", "C1111111C")}));
    ASSERT_EQ(e.codigos(), std::vector<std::string>{"440"});
    EXPECT_EQ(e.descripciones().front(), e.s.objGestorMensajes->strMensaje("440", "GRV", "C") + " B1234567X");
    // The failed load has handed no entity to the model object.
    EXPECT_TRUE(e.declaracion->entidades.empty());
}

TEST(Entidades, TwoDominantsInARow)
{
    Entorno e;
    EXPECT_FALSE(cargarEntidades(e, {e01(e, "X", "A1111111A"), e01(e, "X", "B2222222B")}));
    EXPECT_EQ(e.codigos(), std::vector<std::string>{"431"});
    // The message is followed by a blank and no tax number, unlike code 440.
    EXPECT_EQ(e.descripciones().front(), e.s.objGestorMensajes->strMensaje("431", "GRV", "C") + " ");

    Entorno mismo;
    // Both rules are broken here, two dominants in a row and a repeated number, and only the
    // repeated number is reported.
    EXPECT_FALSE(cargarEntidades(mismo, {e01(mismo, "X", "A1111111A"), e01(mismo, "X", "A1111111A")}));
    EXPECT_EQ(mismo.codigos(), std::vector<std::string>{"440"});

    // Dominant, other, dominant: accepted; the second overwrites the first.
    Entorno alterno;
    EXPECT_TRUE(cargarEntidades(alterno, {e01(alterno, "X", "A1111111A", "", "100"), e01(alterno, "", "B2222222B"),
                                          e01(alterno, "X", "C3333333C", "", "200")}));
    EXPECT_EQ(alterno.errores->count(), 0);
    EXPECT_EQ(alterno.valor("DEC_353", "NIF_DOM").toText(), "C3333333C");
    EXPECT_EQ(alterno.valor("DEC_353", "RDO_322_DOM"), Value(money("2.00")));
    // Neither dominant entity is in the list; the single entry is B2222222B.
    EXPECT_EQ(alterno.declaracion->entidades.size(), 1u);
}

TEST(Entidades, TheDominantEntityFillsTheDeclarationsOwnProperties)
{
    Entorno e;
    // The digits carry implied decimals: two in the result, so 12345 with "-" is -123.45, and
    // three in the share, so 100000 is 100.
    EXPECT_TRUE(cargarEntidades(e, {e01(e, "X", "A1111111A", "-", "12345", "100000", "W12345678")}));
    EXPECT_EQ(e.valor("DEC_353", "TIPO_ENT_DOM").toText(), "X");
    EXPECT_EQ(e.valor("DEC_353", "NIF_DOM").toText(), "A1111111A");
    EXPECT_EQ(e.valor("DEC_353", "RDO_322_DOM"), Value(money("-123.45")));
    // The screen form is a text with a decimal comma, kept beside the numeric value.
    EXPECT_EQ(e.valor("DEC_353", "RDO_322_DOM_XML").toText(), "-123,45");
    EXPECT_EQ(e.valor("DEC_353", "PARTICIP_DOM"), Value(money("100")));
    EXPECT_EQ(e.valor("DEC_353", "NUM_LIQ_DOM").toText(), "W12345678");
    EXPECT_TRUE(e.declaracion->entidades.empty());
    EXPECT_TRUE(e.cajas.boxes().empty());
}

TEST(Entidades, OnlyAMinusBeforeTheResultIsASign)
{
    for (const char* signo : {"+", " ", ""}) {
        Entorno e;
        EXPECT_TRUE(cargarEntidades(e, {e01(e, "X", "A1111111A", signo, "12345")}));
        EXPECT_EQ(e.valor("DEC_353", "RDO_322_DOM"), Value(money("123.45"))) << "[" << signo << "]";
    }
    // A format with the sign after the result loses the sign.
    Entorno despues("UPDATE MI_FORMATO_ENTRADA SET ORDEN = 50 WHERE TIPO_REG = 'E01' AND ORDEN = 5;"
                    "UPDATE MI_FORMATO_ENTRADA SET ORDEN = 5 WHERE TIPO_REG = 'E01' AND ORDEN = 6;"
                    "UPDATE MI_FORMATO_ENTRADA SET ORDEN = 6 WHERE TIPO_REG = 'E01' AND ORDEN = 50;");
    // The statements above swap fields 5 and 6, using 50 as a parking place so that the two never
    // share an order. The values are therefore given with the result before the sign.
    EXPECT_TRUE(cargarEntidades(despues, {despues.registro("E01", {"X", "A1111111A", "45500", "12345", "-", ""})}));
    EXPECT_EQ(despues.valor("DEC_353", "RDO_322_DOM"), Value(money("123.45")));
}

TEST(Entidades, TheOtherEntitiesReachTheModelObjectInRecordOrder)
{
    Entorno e;
    EXPECT_TRUE(cargarEntidades(e, {e01(e, "X", "A1111111A"), e01(e, "", "D4444444D", "-", "123456", "12500"),
                                    e01(e, "", "B2222222B", "", "0"), e01(e, "", "C3333333C", "", "99")}));
    // Four records but three entities, as the dominant one isn't handed over.
    ASSERT_EQ(e.declaracion->entidades.size(), 3u);
    const auto& primera = *e.declaracion->entidades[0];
    EXPECT_EQ(primera.strValor("NIF"), "D4444444D");
    // The sign is already applied to the formatted result, and the sign field still keeps its own
    // "-" as well.
    EXPECT_EQ(primera.strValor("RDO_322"), "-1.234,56");
    EXPECT_EQ(primera.strValor("PARTICIP"), "12,500");
    EXPECT_EQ(primera.strValor("SIGNO_RDO_322"), "-");
    EXPECT_EQ(primera.colPropiedades()->item("K_1").toText(), "TIPO_ENT");
    // One property for each of the six values that e01 writes.
    EXPECT_EQ(primera.lngNumCampos(), 6);
    // Zero shows as an empty text.
    EXPECT_EQ(e.declaracion->entidades[1]->strValor("RDO_322"), "");
    EXPECT_EQ(e.declaracion->entidades[2]->strValor("NIF"), "C3333333C");
    EXPECT_EQ(e.declaracion->entidades[2]->strValor("RDO_322"), "0,99");
}

TEST(Entidades, AModelWithoutEntitiesFailsTheRecord)
{
    Entorno e;
    // Replaces the model object that the loading uses; this one passes the call on to the base
    // class instead of keeping the entity.
    e.s.objDeclaracion = std::make_shared<DeclaracionDoble>(false);
    EXPECT_FALSE(cargarEntidades(e, {e01(e, "", "B2222222B")}));
    EXPECT_EQ(e.cajas.titles(), std::vector<std::string>{"booCargarRegistroEntidad"});
    // The failure shows only as a message box, not as an entry about the declaration's data.
    EXPECT_EQ(e.errores->count(), 0);
}

} // namespace
} // namespace tormik::pruebas

// The basic checks of a return, each over a table of returns built in
// memory: mandatory data, negative amounts, bank data, marks, main activity,
// result limit, interest and surcharge on an internet filing.
#include "comprobaciones_prueba.h"

#include "print-module/core/principal.h"

using kovel::Currency;
using kovel::Value;

namespace tormik::pruebas {
namespace {

using Filas = std::vector<std::vector<std::string>>;

class ValidarBasicas : public ComprobacionesPrueba {};

std::string descripcion(const std::string& objeto, const std::string& propiedad, const std::string& idioma)
{
    return ComprobacionesPrueba::s_objetos->strDescripcion(objeto, propiedad, idioma);
}

TEST_F(ValidarBasicas, MandatoryDataNamesEveryEmptyPropertyInDefinitionOrder)
{
    // Filled: no entry. NIF and a name of blanks only: one entry each, in
    // definition order, with the reference the caller hands in.
    poner({{"DECLARANTE", "NIF", "12345678Z"}, {"DECLARANTE", "NOMBRE", "GARCIA LOPEZ ANA"}});
    auto declarante = m_declaracion->collection("DECLARANTE");
    EXPECT_TRUE(m_comun.booValidarDatosObligatorios(declarante, m_errores, "DECLARANTE", "PASADA", kNumero));
    EXPECT_TRUE(entradas().empty());

    poner({{"DECLARANTE", "NIF", ""}, {"DECLARANTE", "NOMBRE", "   "}});
    EXPECT_FALSE(m_comun.booValidarDatosObligatorios(declarante, m_errores, "DECLARANTE", "PASADA", kNumero));
    const std::vector<Entrada> esperado = {
        {"095", "GRV", descripcion("DECLARANTE", "NIF", "C"), "PASADA"},
        {"095", "GRV", descripcion("DECLARANTE", "NOMBRE", "C"), "PASADA"},
    };
    EXPECT_EQ(entradas(), esperado);
}

TEST_F(ValidarBasicas, MandatoryDataDescribesInTheRunsLanguage)
{
    Principal::strIdioma = "E";
    poner({{"DECLARANTE", "NIF", ""}, {"DECLARANTE", "NOMBRE", "GARCIA LOPEZ ANA"}});
    auto declarante = m_declaracion->collection("DECLARANTE");
    EXPECT_FALSE(m_comun.booValidarDatosObligatorios(declarante, m_errores, "DECLARANTE", kReferencia, kNumero));
    ASSERT_EQ(m_errores->count(), 1);
    const std::string texto = m_errores->collection(1)->item("DESCRIPCION").toText();
    EXPECT_EQ(texto, s_mensajes->strMensaje("095", "GRV", "E") + " " + descripcion("DECLARANTE", "NIF", "E"));
    EXPECT_NE(descripcion("DECLARANTE", "NIF", "E"), "");
}

TEST_F(ValidarBasicas, NegativeAmountsOnlyWhereTheDefinitionsAllowNone)
{
    // DEC_303: INT_DEM admits no negative value, IA_BC_BI4 does.
    struct Caso { const char* nombre; std::vector<Dato> datos; Filas esperado; };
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
        for (const auto& f : c.esperado)
            esperado.push_back(esperada(f[0], f[1], descripcion("DEC_303", f[2], "C")));
        EXPECT_EQ(entradas(), esperado);
        EXPECT_EQ(resultado, esperado.empty());
    }
}

TEST_F(ValidarBasicas, BankDataValidatedUnlessAllZero)
{
    struct Caso { const char* nombre; std::vector<std::string> partes; Filas esperado; bool vaciado; };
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
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(valor("DECLARANTE", nombres[i]).toText(), c.vaciado ? "" : c.partes[i]);
    }
}

TEST_F(ValidarBasicas, MarksByFilingKind)
{
    struct Caso { bool aplazamiento, reconocimiento, internet; Filas esperado; };
    const std::vector<Caso> casos = {
        {false, false, true, {}},
        {true, false, false, {}},
        {true, false, true, {{"379", "GRV"}}},
        {false, true, true, {{"373", "GRV"}}},
        {true, true, false, {{"219", "GRV"}}},
        {true, true, true, {{"219", "GRV"}, {"379", "GRV"}, {"373", "GRV"}}},
    };
    for (const Caso& c : casos) {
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
        const char* escrito; Filas esperado;
    };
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
        EXPECT_EQ(valor("DECLARANTE", "ACT_EPI").toText(), c.escrito);
    }
}

TEST_F(ValidarBasicas, ResultLimitOfTheBarcode)
{
    struct Caso { const char* modelo; std::vector<Dato> datos; bool excesivo; };
    const std::vector<Caso> casos = {
        {"303", {{"DEC_303", "TOTAL", cur("999999999.99")}}, false},
        {"303", {{"DEC_303", "TOTAL", cur("999999999.9901")}}, true},
        {"303", {{"DEC_303", "TOTAL", cur("1000000000")}}, true},
        {"303", {{"DEC_303", "DEVOLVER", cur("1000000000")}}, true},
        {"303", {{"DEC_303", "COMPENSAR", cur("1000000000")}}, true},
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
    poner("DEC_303", "TOTAL", cur("2000000000"));
    EXPECT_TRUE(m_comun.booValidarResultadoPDF(m_declaracion, m_errores, kNumero));
    EXPECT_TRUE(entradas().empty());
    ASSERT_EQ(m_cajas->boxes().size(), 2u);
    for (const auto& caja : m_cajas->boxes())
        EXPECT_EQ(caja.text, "Modelo sin asignar");
    olvidarCajas();
}

TEST_F(ValidarBasicas, InterestAndSurchargeOnAnInternetFiling)
{
    struct Caso { const char* objeto; const char* campo1; const char* campo2; const char* v1; const char* v2; bool falla; };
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
        olvidarCajas();
        EXPECT_FALSE(c.comprobar());
        ASSERT_FALSE(cajas().empty());
        EXPECT_EQ(cajas().front(), c.titulo);
    }
    olvidarCajas();
}

} // namespace
} // namespace tormik::pruebas

// Box records: value lengths by kind (serious and warning kinds), the implied
// point of amounts, the box lookup (the model's box table when the box rules
// know the model, else the definitions, never both), the kinds a property
// accepts, and the renumbering of a file map's box table for the barcode.
#include "entorno.h"

#include "platform/testing/values.h"

#include <gtest/gtest.h>

namespace tormik::pruebas {
namespace {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
using kovel::testing::money;

// A text box 900 of model 303 (PER_DES) and a definitions box 777 (FEC_INI).
const char* kCasillasExtra = R"SQL(
INSERT INTO MODELO_PARTIDAS (MODELO, ORDEN, PARTIDA, TIPO, OBJETO, PROPIEDAD, MI_OBJETO, MI_PROPIEDAD)
VALUES ('303', 999, '900', 'TEXTO', 'DECLARACION', 'PER_DES', NULL, NULL);
INSERT INTO MI_OBJETOS1 (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, NUM) VALUES ('DECLARACION', 999, 'PER_DES', 'STR', 'TEXTO', 40);
UPDATE MI_OBJETOS SET TIPO_EXT = 'P00TX' WHERE OBJETO = 'DECLARACION' AND CAMPO = 'PER_DES';
UPDATE MI_OBJETOS SET TIPO_EXT = 'P00TX', PARTIDA = 777 WHERE OBJETO = 'DECLARACION' AND CAMPO = 'FEC_INI';
)SQL";

bool cargarPartida(Entorno& e, const std::string& registro, const std::string& modelo = "303")
{
    return QORIKA::booCargarRegistroPartida(e.s, registro, e.valores, e.referencia, e.errores, modelo);
}

TEST(RegistroPartida, AnAmountBoxGetsItsPointAndItsSign)
{
    Entorno e;
    EXPECT_TRUE(cargarPartida(e, "P00IM00003+000000001234567"));
    EXPECT_EQ(e.valor("DECLARACION", "RG_BI4"), Value(money("12345.67")));
    EXPECT_TRUE(cargarPartida(e, e.registro("P00IM", {"4", "-", "1250"})));
    EXPECT_EQ(e.valor("DECLARACION", "RG_CT4"), Value(money("-12.50")));
    EXPECT_EQ(e.errores->count(), 0);
    EXPECT_TRUE(e.cajas.boxes().empty());
}

TEST(RegistroPartida, AShortAmountIsASeriousError)
{
    Entorno e;
    EXPECT_FALSE(cargarPartida(e, "P00IM00012+00000000123456"));
    ASSERT_EQ(e.codigos(), std::vector<std::string>{"186"});
    const auto entrada = e.errores->collection(1);
    EXPECT_EQ(entrada->item("TIPO").toText(), "GRV");
    EXPECT_EQ(entrada->item("DESCRIPCION").toText(),
              e.s.objGestorMensajes->strMensaje("186", "GRV", "C") + " 00012 (P00IM-16)");
    EXPECT_EQ(e.valor("DECLARACION", "RE_CT1"), Value(money("0")));
}

TEST(RegistroPartida, AShortTextIsOnlyAWarningAndIsStored)
{
    Entorno e(kCasillasExtra);
    EXPECT_TRUE(cargarPartida(e, "P00TX00900  Primer trimestre" + std::string(21, ' ')));
    ASSERT_EQ(e.codigos(), std::vector<std::string>{"187"});
    EXPECT_EQ(e.errores->collection(1)->item("TIPO").toText(), "AVI");
    EXPECT_EQ(e.errores->collection(1)->item("DESCRIPCION").toText(),
              e.s.objGestorMensajes->strMensaje("187", "AVI", "C") + " 00900 (P00TX-40)");
    EXPECT_EQ(e.valor("DECLARACION", "PER_DES").toText(), "Primer trimestre");
}

TEST(RegistroPartida, AMarkBoxSetsABoolean)
{
    Entorno e;
    EXPECT_TRUE(cargarPartida(e, e.registro("P00MR", {"101", "X"})));
    EXPECT_EQ(e.valor("DEC_303", "PR_GNAL"), Value(true));
}

TEST(RegistroPartida, TheBoxIsSoughtOnlyInTheModelsTable)
{
    Entorno e(kCasillasExtra);
    // Model 303 has a box table: box 777 of the definitions is not sought.
    EXPECT_FALSE(cargarPartida(e, e.registro("P00TX", {"777", "31-03-2010"})));
    ASSERT_EQ(e.codigos(), std::vector<std::string>{"159"});
    EXPECT_EQ(e.errores->collection(1)->item("DESCRIPCION").toText(),
              e.s.objGestorMensajes->strMensaje("159", "GRV", "C") + " 00777");
    // Model 322 has none: the definitions give the box.
    Entorno sinTabla(kCasillasExtra);
    EXPECT_TRUE(cargarPartida(sinTabla, sinTabla.registro("P00TX", {"777", "31-03-2010"}), "322"));
    EXPECT_EQ(sinTabla.valor("DECLARACION", "FEC_INI").toText(), "31-03-2010");
}

TEST(RegistroPartida, AKindThePropertyDoesNotAcceptIsRefused)
{
    Entorno e;
    EXPECT_FALSE(cargarPartida(e, e.registro("P00N0", {"3", "+", "12"})));
    ASSERT_EQ(e.codigos(), std::vector<std::string>{"183"});
    EXPECT_EQ(e.errores->collection(1)->item("DESCRIPCION").toText(),
              e.s.objGestorMensajes->strMensaje("183", "GRV", "C") + " 00003 -> P00IM");

    Entorno varios("UPDATE MI_OBJETOS SET TIPO_EXT = ' p00im , P00n0 ' WHERE OBJETO = 'DECLARACION' AND CAMPO = 'RG_BI4';");
    EXPECT_TRUE(cargarPartida(varios, varios.registro("P00N0", {"3", "+", "12"})));
    EXPECT_EQ(varios.valor("DECLARACION", "RG_BI4"), Value(money("12")));
    EXPECT_TRUE(cargarPartida(varios, varios.registro("P00IM", {"3", "+", "12"})));
    EXPECT_EQ(varios.valor("DECLARACION", "RG_BI4"), Value(money("0.12")));
}

TEST(RegistroPartida, PercentagesAndWholeNumbersKeepTheirWrittenForm)
{
    Entorno e;
    // Box 31 of 303: the territory's share, four decimals, written with three.
    EXPECT_TRUE(cargarPartida(e, e.registro("P00P3", {"31", "45", ".", "500"})));
    EXPECT_EQ(e.valor("DECLARACION", "POR_NRV"), Value(money("45.5")));
    // Box 103: the prorrata percentage, a whole number.
    EXPECT_TRUE(cargarPartida(e, e.registro("P00N0", {"103", "+", "87"})));
    EXPECT_EQ(e.valor("DEC_303", "POR_PRORR_ENT"), Value(std::int32_t(87)));
    // Box 76 of 310: a rate with two decimals.
    EXPECT_TRUE(cargarPartida(e, e.registro("P00P2", {"76", "16", ".", "00"}), "310"));
    EXPECT_EQ(e.valor("DEC_310", "TIPO"), Value(money("16")));
    EXPECT_EQ(e.errores->count(), 0);
}

// A P kind the length table does not know: "P00ZZ", a 12-wide text, taken by
// box 900 (PER_DES) of model 303.
const char* kClaseFueraDeTabla = R"SQL(
INSERT INTO MI_FORMATO_ENTRADA (TIPO_REG, ORDEN, NOMBRE, TIPO_DATO, VAL_DEF, DESCRIPCION, OBJETO, PROPIEDAD, TIPO_VISOR, CONTADOR, LONGITUD, DEFINE_REG, OBLIGATORIO)
VALUES ('P00ZZ', 1, 'TIPO_REG', 'TXT', 'P00ZZ', 'Tipo de registro', '', '', '', '0', 5, 'S', 'S'),
       ('P00ZZ', 2, 'PARTIDA', 'NUM', '', 'Número de casilla', '', '', '', '0', 5, 'N', 'N'),
       ('P00ZZ', 3, 'TEXTO', 'TXT', '', 'Texto', '', '', '', '0', 12, 'N', 'N');
INSERT INTO MODELO_PARTIDAS (MODELO, ORDEN, PARTIDA, TIPO, OBJETO, PROPIEDAD, MI_OBJETO, MI_PROPIEDAD)
VALUES ('303', 999, '900', 'TEXTO', 'DECLARACION', 'PER_DES', NULL, NULL);
INSERT INTO MI_OBJETOS1 (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, NUM) VALUES ('DECLARACION', 999, 'PER_DES', 'STR', 'TEXTO', 40);
UPDATE MI_OBJETOS SET TIPO_EXT = 'P00TX,P00ZZ' WHERE OBJETO = 'DECLARACION' AND CAMPO = 'PER_DES';
)SQL";

TEST(RegistroPartida, AKindOutsideTheLengthTableHasNoLengthCheck)
{
    Entorno e(kClaseFueraDeTabla);
    // Its 12-wide value is no length of the table (P00TX wants 40): no "186"
    // or "187", TIPO_EXT takes the kind and the value is stored.
    EXPECT_TRUE(cargarPartida(e, e.registro("P00ZZ", {"900", "Primer tri"})));
    EXPECT_EQ(e.errores->count(), 0) << (e.codigos().empty() ? "" : e.codigos().front());
    EXPECT_EQ(e.valor("DECLARACION", "PER_DES").toText(), "Primer tri");

    // The length check alone: any length passes for the unknown kind, while a
    // known kind still has its own.
    std::string referencia = e.referencia;
    EXPECT_TRUE(QORIKA::booValidarLongitudPartidas(e.s, "x", "P00ZZ", "00900", referencia, e.errores));
    EXPECT_TRUE(QORIKA::booValidarLongitudPartidas(e.s, std::string(60, 'x'), "P00ZZ", "00900", referencia,
                                                   e.errores));
    EXPECT_EQ(e.errores->count(), 0);
    EXPECT_FALSE(QORIKA::booValidarLongitudPartidas(e.s, "x", "P00IM", "00003", referencia, e.errores));
    EXPECT_EQ(e.codigos(), std::vector<std::string>{"186"});

    // TIPO_EXT still decides: a property that does not list the kind refuses it.
    Entorno soloTexto(std::string(kClaseFueraDeTabla) +
                      "UPDATE MI_OBJETOS SET TIPO_EXT = 'P00TX' WHERE OBJETO = 'DECLARACION' AND CAMPO = 'PER_DES';");
    EXPECT_FALSE(cargarPartida(soloTexto, soloTexto.registro("P00ZZ", {"900", "Primer tri"})));
    ASSERT_EQ(soloTexto.codigos(), std::vector<std::string>{"183"});
    EXPECT_EQ(soloTexto.errores->collection(1)->item("DESCRIPCION").toText(),
              soloTexto.s.objGestorMensajes->strMensaje("183", "GRV", "C") + " 00900 -> P00TX");
    EXPECT_EQ(soloTexto.valor("DECLARACION", "PER_DES").toText(), "");
}

// ---------------------------------------------------------------------------
// Renumbering for the barcode

CollectionPtr entradaTabla(std::int32_t partida, const std::string& valor)
{
    auto e = Collection::create();
    e->add(Value(std::to_string(partida)), "PARTIDA");
    e->add(Value(valor), "VALOR");
    return e;
}

CollectionPtr mapaConTabla(std::initializer_list<std::int32_t> partidas)
{
    auto mapa = Collection::create();
    mapa->add(Value("A"), "K_1");
    auto tabla = Collection::create();
    for (auto p : partidas)
        tabla->add(entradaTabla(p, "V" + std::to_string(p)), "K_" + std::to_string(p));
    mapa->add(tabla, "TABLA_PARTIDAS");
    mapa->add(Value("B"), "K_2");
    return mapa;
}

TEST(NumerosPartidasMAC, RenumbersAndDropsAndStandsLast)
{
    kovel::testing::RecordingMessageBoxes cajas;
    auto mapa = mapaConTabla({6005, 7000, 7001, 8500, 9000, 10000, 10001, 6000, 8001});
    const CollectionPtr antigua = mapa->collection("TABLA_PARTIDAS");
    EXPECT_TRUE(QORIKA::booActualizarNumPartidasMAC(mapa));
    EXPECT_TRUE(antigua->empty());
    EXPECT_EQ(mapa->keyAt(mapa->count()), "TABLA_PARTIDAS");
    const CollectionPtr nueva = mapa->collection("TABLA_PARTIDAS");
    EXPECT_EQ(kovel::testing::keys(nueva),
              (std::vector<std::string>{"K_5", "K_1000", "K_1", "K_8500", "K_10001", "K_0", "K_8001"}));
    EXPECT_EQ(nueva->collection("K_1000")->item("VALOR").toText(), "V7000");
    EXPECT_EQ(nueva->collection("K_1")->item("PARTIDA").toText(), "1");
    EXPECT_EQ(nueva->collection("K_1")->item("VALOR").toText(), "V7001");
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(NumerosPartidasMAC, AClashFailsButMovesTheOthers)
{
    kovel::testing::RecordingMessageBoxes cajas;
    auto mapa = mapaConTabla({6005, 7005, 12, 7000, 8000});
    EXPECT_FALSE(QORIKA::booActualizarNumPartidasMAC(mapa));
    const CollectionPtr nueva = mapa->collection("TABLA_PARTIDAS");
    EXPECT_EQ(kovel::testing::keys(nueva), (std::vector<std::string>{"K_5", "K_12", "K_1000"}));
    EXPECT_EQ(cajas.titles(), (std::vector<std::string>{"booActualizarNumPartidasMAC", "booActualizarNumPartidasMAC"}));
}

} // namespace
} // namespace tormik::pruebas

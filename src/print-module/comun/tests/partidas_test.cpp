// Box records: value lengths by kind (serious and warning kinds), the implied
// point of amounts, the box lookup (the model's box table when the box rules
// know the model, else the definitions, never both), the kinds a property
// accepts, and the renumbering of a file map's box table for the barcode.
#include "entorno.h"

#include "platform/testing/values.h"
#include "platform/text.h"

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
    // A model without a box table (every model the programs file has one):
    // the definitions give the box.
    Entorno sinTabla(kCasillasExtra);
    EXPECT_TRUE(cargarPartida(sinTabla, sinTabla.registro("P00TX", {"777", "31-03-2010"}), "304"));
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
// The box tables of 322 and 391: a declaration's box records land in its own
// model's properties, never in another model's through the shared numbers.

std::string r01Partidas(const Entorno& e, const std::string& modelo, const std::string& periodo)
{
    return e.registro("R01", {modelo, "2010", periodo, "1"});
}
std::string r05Partidas(const Entorno& e)
{
    return e.registro("R05", {"S", "", "", "X", "", "", "01-01-2010", "31-03-2010", "Primer trimestre", "", ""});
}

TEST(CasillasDelModelo, A322DeclarationLoadsItsAmountsIntoThe322Return)
{
    Entorno e;
    auto g = e.grupo({r01Partidas(e, "322", "B"), r05Partidas(e),
                      e.registro("P00IM", {"7", "+", "100000"}),       // intragroup base at 4 %
                      e.registro("P00IM", {"13", "+", "250000"}),      // general regime base at 4 %
                      e.registro("P00IM", {"33", "+", "14000"}),       // total accrued quota
                      e.registro("P00P3", {"42", "45", ".", "500"}),   // Norvela share
                      e.registro("P00IM", {"52", "-", "1250"}),        // result of the return
                      e.registro("P00MR", {"50", "X"}),                // complementary return
                      e.registro("P00IM", {"118", "+", "99"}),         // additional information total base
                      e.registro("P00P3", {"123", "87", ".", "000"})});   // applied prorrata
    EXPECT_TRUE(e.cargar(g, "322"));
    EXPECT_EQ(e.codigos(), std::vector<std::string>{});
    EXPECT_TRUE(g->empty());
    EXPECT_EQ(e.valor("DEC_322", "OI_BI4"), Value(money("1000.00")));
    EXPECT_EQ(e.valor("DECLARACION", "RG_BI4"), Value(money("2500.00")));
    EXPECT_EQ(e.valor("DECLARACION", "TOT_CT"), Value(money("140.00")));
    EXPECT_EQ(e.valor("DECLARACION", "POR_NRV"), Value(money("45.5")));
    EXPECT_EQ(e.valor("DEC_322", "RDO_AUTOLIQ"), Value(money("-12.50")));
    EXPECT_EQ(e.valor("DEC_322", "AUT_COMP"), Value(true));
    EXPECT_EQ(e.valor("DEC_322", "IA_TOT_BI"), Value(money("0.99")));
    EXPECT_EQ(e.valor("DEC_322", "POR_PRORR"), Value(money("87")));
    // Nothing reached the 391 amounts that share numbers with the 322 boxes.
    EXPECT_EQ(e.valor("DEC_391", "MODULO_6_1"), Value(money("0")));
    EXPECT_TRUE(e.cajas.boxes().empty());
}

TEST(CasillasDelModelo, A390DeclarationLoadsItsAccruedDeductibleAndAdditionalInformationBoxes)
{
    Entorno e;
    auto g = e.grupo({r01Partidas(e, "390", "0A"), r05Partidas(e),
                      e.registro("P00IM", {"7", "+", "1000000"}),      // general regime base at 16 %
                      e.registro("P00IM", {"23", "+", "160000"}),      // total accrued quota
                      e.registro("P00IM", {"24", "+", "50000"}),       // deductible VAT, interior operations
                      e.registro("P00IM", {"29", "+", "50000"}),       // total to deduct
                      e.registro("P00IM", {"34", "+", "1200"}),        // intragroup deductible VAT
                      e.registro("P00IM", {"75", "+", "500000"}),      // inventories at 1 January
                      e.registro("P00IM", {"127", "+", "50000"}),      // additional information deductible total
                      e.registro("P00MR", {"128", "X"}),               // general prorrata
                      e.registro("P00P3", {"130", "87", ".", "000"}),  // applied prorrata
                      e.registro("P00IM", {"144", "+", "30000"})});    // intragroup base at 4 %
    EXPECT_TRUE(e.cargar(g, "390"));
    EXPECT_EQ(e.codigos(), std::vector<std::string>{});
    EXPECT_EQ(e.valor("DEC_390", "RG_BI16"), Value(money("10000.00")));
    EXPECT_EQ(e.valor("DEC_390", "TOT_CT"), Value(money("1600.00")));
    EXPECT_EQ(e.valor("DEC_390", "ID_OI"), Value(money("500.00")));
    EXPECT_EQ(e.valor("DEC_390", "ID_TOT"), Value(money("500.00")));
    EXPECT_EQ(e.valor("DEC_390", "ID_OGRP"), Value(money("12.00")));
    EXPECT_EQ(e.valor("DEC_390", "IA_EXIS_INI"), Value(money("5000.00")));
    EXPECT_EQ(e.valor("DEC_390", "IA_TOT_CD"), Value(money("500.00")));
    EXPECT_EQ(e.valor("DEC_390", "PR_GNAL"), Value(true));
    EXPECT_EQ(e.valor("DEC_390", "POR_PRORR"), Value(money("87")));
    EXPECT_EQ(e.valor("DEC_390", "OI_BI4"), Value(money("300.00")));
    // Nothing reached the common declaration's boxes of the same names.
    EXPECT_EQ(e.valor("DECLARACION", "RG_BI16"), Value(money("0")));
    EXPECT_TRUE(e.cajas.boxes().empty());
}

TEST(CasillasDelModelo, A322BoxOfAnotherModelsNumberIsRefusedNotLoadedElsewhere)
{
    Entorno e;
    // 5118 is the number the definitions give box 118 of the 391.
    EXPECT_FALSE(cargarPartida(e, e.registro("P00IM", {"5118", "+", "123456"}), "322"));
    ASSERT_EQ(e.codigos(), std::vector<std::string>{"159"});
    EXPECT_EQ(e.errores->collection(1)->item("DESCRIPCION").toText(),
              e.s.objGestorMensajes->strMensaje("159", "GRV", "C") + " 05118");
    EXPECT_EQ(e.valor("DEC_391", "CUOTA_COMP_EJ_AN_ANT"), Value(money("0")));
    // A box the 322 form does not number (its exports carry none) is refused too.
    Entorno sinNumero;
    EXPECT_FALSE(cargarPartida(sinNumero, sinNumero.registro("P00IM", {"45", "+", "1"}), "322"));
    EXPECT_EQ(sinNumero.codigos(), std::vector<std::string>{"159"});
}

TEST(CasillasDelModelo, TheSecondHalfOf2010Loads322BoxesIntoThe8And18PercentProperties)
{
    Entorno e;
    ASSERT_TRUE(e.s.objControlPartidas->booCargar2Semestre(e.base));
    EXPECT_TRUE(cargarPartida(e, e.registro("P00IM", {"9", "+", "300000"}), "322"));
    EXPECT_TRUE(cargarPartida(e, e.registro("P00IM", {"74", "+", "5400"}), "322"));
    EXPECT_EQ(e.valor("DEC_322", "OI_BI8"), Value(money("3000.00")));
    EXPECT_EQ(e.valor("DEC_322", "OI_BI7"), Value(money("0")));
    EXPECT_EQ(e.valor("DEC_322", "IA_BC_CS8"), Value(money("54.00")));
    // The first half's table puts the same box in the 7 % property.
    Entorno primera;
    EXPECT_TRUE(cargarPartida(primera, primera.registro("P00IM", {"9", "+", "300000"}), "322"));
    EXPECT_EQ(primera.valor("DEC_322", "OI_BI7"), Value(money("3000.00")));
    EXPECT_EQ(primera.valor("DEC_322", "OI_BI8"), Value(money("0")));
    EXPECT_EQ(e.errores->count() + primera.errores->count(), 0);
}

TEST(CasillasDelModelo, A391DeclarationLoadsEveryNumberedBoxNotOnlyTheGeneralRegime)
{
    Entorno e;
    auto g = e.grupo({r01Partidas(e, "391", "0A"), r05Partidas(e),
                      e.registro("P00IM", {"2", "+", "1500"}),          // module 1 of heading 1
                      e.registro("P00D2", {"9", "+", "1", ".", "25"}),  // corrector index of heading 1
                      e.registro("P00IM", {"42", "+", "77700"}),        // accrued quota of heading 3
                      e.registro("P00P3", {"83", "0", ".", "045"}),     // quota index of agricultural row 1
                      e.registro("P00IM", {"99", "+", "123400"}),       // sum of the simplified regime
                      e.registro("P00IM", {"110", "+", "5000"}),        // general regime quota
                      e.registro("P00IM", {"118", "+", "2500"}),        // quotas to compensate
                      e.registro("P00IM", {"125", "-", "300"}),         // result
                      e.registro("P00IM", {"135", "+", "900"})});       // total debt
    EXPECT_TRUE(e.cargar(g, "391"));
    EXPECT_EQ(e.codigos(), std::vector<std::string>{});
    EXPECT_EQ(e.valor("DEC_391", "MODULO_1_1"), Value(money("15.00")));
    EXPECT_EQ(e.valor("DEC_391", "IND_CORR_1"), Value(money("1.25")));
    EXPECT_EQ(e.valor("DEC_391", "CUOTA_DEVENG_RS_3"), Value(money("777.00")));
    EXPECT_EQ(e.valor("DEC_391", "IND_CUOTA_1"), Value(money("0.045")));
    EXPECT_EQ(e.valor("DEC_391", "SUM_REG_SIMPL_NO_AGR"), Value(money("1234.00")));
    EXPECT_EQ(e.valor("DEC_391", "CUOTA_IVA_DEVENGADO"), Value(money("50.00")));
    EXPECT_EQ(e.valor("DEC_391", "CUOTA_COMP_EJ_AN_ANT"), Value(money("25.00")));
    EXPECT_EQ(e.valor("DEC_391", "RESULTADO"), Value(money("-3.00")));
    EXPECT_EQ(e.valor("DEC_391", "TOTAL_DEUDA_TRIBUTARIA"), Value(money("9.00")));
    // The 322 meaning of box 7 is not the 391's: module 6 of heading 1.
    EXPECT_TRUE(cargarPartida(e, e.registro("P00IM", {"7", "+", "100"}), "391"));
    EXPECT_EQ(e.valor("DEC_391", "MODULO_6_1"), Value(money("1.00")));
    EXPECT_EQ(e.valor("DEC_322", "OI_BI4"), Value(money("0")));
}

TEST(CasillasDelModelo, A310DeclarationLoadsItsActivityOtherDataAndResultBoxes)
{
    Entorno e;
    auto g = e.grupo({r01Partidas(e, "310", "1T"), r05Partidas(e),
                      e.registro("P00IM", {"3", "+", "1200"}),           // module 1 of heading 1
                      e.registro("P00D2", {"19", "+", "0", ".", "90"}),  // corrector index of heading 2
                      e.registro("P00IM", {"11", "+", "4550"}),          // payment on account of heading 1
                      e.registro("P00P3", {"57", "0", ".", "045"}),      // quota index of agricultural row 1
                      e.registro("P00IM", {"68", "+", "9900"}),          // total payments on account
                      e.registro("P00IM", {"81", "+", "2500"}),          // quotas to compensate
                      e.registro("P00IM", {"82", "-", "300"}),           // result
                      e.registro("P00MR", {"83", "X"}),                  // no activity
                      e.registro("P00IM", {"88", "+", "150"}),           // surcharge
                      e.registro("P00IM", {"90", "+", "7000"})});        // total debt
    EXPECT_TRUE(e.cargar(g, "310"));
    EXPECT_EQ(e.codigos(), std::vector<std::string>{});
    EXPECT_TRUE(g->empty());
    EXPECT_EQ(e.valor("DEC_310", "MODULO_1_1"), Value(money("12.00")));
    EXPECT_EQ(e.valor("DEC_310", "IND_CORR_2"), Value(money("0.90")));
    EXPECT_EQ(e.valor("DEC_310", "INGR_EPI_1"), Value(money("45.50")));
    EXPECT_EQ(e.valor("DEC_310", "IND_CUOTA_1"), Value(money("0.045")));
    EXPECT_EQ(e.valor("DEC_310", "TOT_INGR_CTA"), Value(money("99.00")));
    EXPECT_EQ(e.valor("DEC_310", "CUOTA_COMPENSAR"), Value(money("25.00")));
    EXPECT_EQ(e.valor("DEC_310", "RESULTADO"), Value(money("-3.00")));
    EXPECT_EQ(e.valor("DEC_310", "SIN_ACT"), Value(true));
    EXPECT_EQ(e.valor("DEC_310", "RECARGO"), Value(money("1.50")));
    EXPECT_EQ(e.valor("DEC_310", "TOTAL_DEUDA"), Value(money("70.00")));
    // The seasonal amount shares the frame of box 11 and has no number of
    // its own; the 391 meaning of box 3 (module 2 of heading 1) is not loaded.
    EXPECT_EQ(e.valor("DEC_310", "IMP_TEMP_1"), Value(money("0")));
    EXPECT_EQ(e.valor("DEC_391", "MODULO_2_1"), Value(money("0")));
    // A heading's box takes a heading record only.
    EXPECT_FALSE(cargarPartida(e, e.registro("P00IM", {"2", "+", "1"}), "310"));
    EXPECT_EQ(e.codigos(), std::vector<std::string>{"183"});

    // The newer form numbers the general regime, other data and result one or
    // more lower: box 80 is the quotas to compensate, 86 the total debt, and
    // it has no box 90.
    Entorno nueva;
    ASSERT_TRUE(nueva.s.objControlPartidas->booCargar2Semestre(nueva.base));
    EXPECT_TRUE(cargarPartida(nueva, nueva.registro("P00IM", {"80", "+", "2500"}), "310"));
    EXPECT_TRUE(cargarPartida(nueva, nueva.registro("P00IM", {"86", "+", "7000"}), "310"));
    EXPECT_TRUE(cargarPartida(nueva, nueva.registro("P00IM", {"3", "+", "1200"}), "310"));
    EXPECT_EQ(nueva.valor("DEC_310", "CUOTA_COMPENSAR"), Value(money("25.00")));
    EXPECT_EQ(nueva.valor("DEC_310", "TOTAL_DEUDA"), Value(money("70.00")));
    EXPECT_EQ(nueva.valor("DEC_310", "ENTREGAS_INTRA"), Value(money("0")));
    EXPECT_EQ(nueva.valor("DEC_310", "MODULO_1_1"), Value(money("12.00")));
    EXPECT_FALSE(cargarPartida(nueva, nueva.registro("P00IM", {"90", "+", "7000"}), "310"));
    EXPECT_EQ(nueva.codigos(), std::vector<std::string>{"159"});
}

// The heading boxes of the simplified-regime forms carry the whole heading
// key (section, code and extension cut to six characters) into the heading
// the print module checks and prints, on both 310 forms.
TEST(CasillasDelModelo, HeadingBoxesLoadTheWholeHeadingKey)
{
    const struct {
        const char* modelo;
        bool segunda;
        const char* casilla;
        const char* valor;
        const char* propiedad;
    } casos[] = {
        {"310", false, "2", "168320", "EPIGRAFE_1"},  {"310", false, "42", "145300", "EPIGRAFE_5"},
        {"310", false, "52", "169190", "EPIGRAFE_6"}, {"310", true, "2", "168320", "EPIGRAFE_1"},
        {"310", true, "52", "172200", "EPIGRAFE_6"},  {"391", false, "1", "145300", "EPIGRAFE_1"},
        {"391", false, "65", "168320", "EPIGRAFE_5"}, {"391", false, "81", "06950", "EPI_ACT_1"},
        {"391", false, "93", "06910", "EPI_ACT_3"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.modelo) + "/" + c.casilla + (c.segunda ? " newer form" : ""));
        Entorno e;
        if (c.segunda) {
            ASSERT_TRUE(e.s.objControlPartidas->booCargar2Semestre(e.base));
        }
        EXPECT_TRUE(cargarPartida(e, e.registro("P00EP", {c.casilla, c.valor}), c.modelo));
        EXPECT_EQ(e.codigos(), std::vector<std::string>{});
        EXPECT_EQ(kovel::text::trim(e.valor(std::string("DEC_") + c.modelo, c.propiedad).toText()), c.valor);
        // The code the screen shows stays the print module's to derive.
        EXPECT_EQ(e.valor(std::string("DEC_") + c.modelo, "EPI_COD_1").toText(), "");
    }
}

TEST(CasillasDelModelo, A353DeclarationLoadsItsResultBoxes)
{
    Entorno e;
    EXPECT_TRUE(cargarPartida(e, e.registro("P00IM", {"3", "+", "150000"}), "353"));
    EXPECT_TRUE(cargarPartida(e, e.registro("P00IM", {"13", "+", "4200"}), "353"));
    EXPECT_EQ(e.valor("DEC_353", "TOTAL_ENTIDADES"), Value(money("1500.00")));
    EXPECT_EQ(e.valor("DEC_353", "TOTAL_DEUDA"), Value(money("42.00")));
    // The newer form carries the total debt in box 21 and has no box 13.
    Entorno nueva;
    ASSERT_TRUE(nueva.s.objControlPartidas->booCargar2Semestre(nueva.base));
    EXPECT_TRUE(cargarPartida(nueva, nueva.registro("P00IM", {"21", "+", "4200"}), "353"));
    EXPECT_EQ(nueva.valor("DEC_353", "TOTAL_DEUDA"), Value(money("42.00")));
    EXPECT_FALSE(cargarPartida(nueva, nueva.registro("P00IM", {"13", "+", "4200"}), "353"));
    EXPECT_EQ(nueva.codigos(), std::vector<std::string>{"159"});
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

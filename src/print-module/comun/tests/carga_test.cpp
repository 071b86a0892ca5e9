// Record checks and loading of a declaration against the shipped record
// formats and object definitions: the two conditions, format faults, the
// loading by record letter (declaration data, invoice series, prorrata rows,
// skipped records, the group consumed), the conversion of file values by
// memory type, and the field of the first record of a type.
#include "entorno.h"

#include "platform/testing/values.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace tormik::pruebas {
namespace {

using kovel::Collection;
using kovel::Value;
using kovel::testing::money;

// Feeds small groups of records to the checking and loading functions and compares the properties,
// error entries and message boxes that result. Three helpers supply well-formed records, which the
// tests combine with special or broken ones. An Entorno carries the services together with the
// collected values, errors and boxes, so cases that must not influence each other use separate
// instances.
std::string r01(const Entorno& e, const std::string& modelo = "303")
{
    return e.registro("R01", {modelo, "2010", "1T", "1"});
}
// The marks are chosen to differ: "S" and "X" both read as True and a blank as False, which the
// loading test sees in RDM, ST_RES and ST_SIMP.
std::string r05(const Entorno& e)
{
    return e.registro("R05", {"S", "", "", "X", "", "", "01-01-2010", "31-03-2010", "Primer trimestre", "", ""});
}
// The name carries accents, an ñ and a comma, so the loading test also shows that such characters
// survive the trip through the record and back.
std::string r02(const Entorno& e)
{
    return e.registro("R02", {"12345678Z", "Muñoz Ibáñez, Begoña", "Kale Nagusia", "3", "", "2", "A", "001",
                             "Urdaibai", "48000", "NORVELA", "", "944000000", ""});
}

// ---------------------------------------------------------------------------
// Conditions and formats

struct CasoCondiciones {
    // Printed with a failed expectation, since the cases share the same assertions.
    const char* nombre;
    std::vector<std::string> tipos;        // records of the group, in order
    std::vector<std::string> mensajes;     // message code whose text follows "050"
};

// The two conditions are tested one at a time and then together. The last case shows that a wrong
// first record does not stop the count of R05 records, and that 051 is reported before 124.
TEST(CondicionesRegistros, R01FirstAndExactlyOneR05)
{
    const CasoCondiciones casos[] = {
        {"good", {"R01", "R02", "R05"}, {}},
        {"R02 first", {"R02", "R01", "R05"}, {"051"}},
        {"no R05", {"R01", "R02"}, {"124"}},
        {"two R05", {"R01", "R05", "R05"}, {"124"}},
        {"both", {"R02", "R05", "R05"}, {"051", "124"}},
    };
    for (const auto& c : casos) {
        // A new environment for each case, as errors left by an earlier one would spoil the count
        // below.
        Entorno e;
        auto g = Collection::create();
        // Any type other than R01 and R02 becomes an R05 here, so a new kind of record in the
        // table needs its own branch.
        for (const auto& t : c.tipos)
            g->add(Value(t == "R01" ? r01(e) : t == "R02" ? r02(e) : r05(e)));
        const bool bien = QORIKA::booComprobarCondicionesRegistros(e.s, g, e.errores, e.referencia);
        EXPECT_EQ(bien, c.mensajes.empty()) << c.nombre;
        // An assertion that ends the test, because the loop below reads entries by position and
        // needs them to exist.
        ASSERT_EQ(e.errores->count(), static_cast<int>(c.mensajes.size())) << c.nombre;
        const std::string texto050 = e.s.objGestorMensajes->strMensaje("050", "GRV", "C");
        for (std::size_t i = 0; i < c.mensajes.size(); ++i) {
            // The collection counts from 1 and the vector from 0, hence the added one.
            const auto entrada = e.errores->collection(static_cast<int>(i) + 1);
            EXPECT_EQ(entrada->item("CODIGO").toText(), "050") << c.nombre;
            EXPECT_EQ(entrada->item("TIPO").toText(), "GRV") << c.nombre;
            EXPECT_EQ(entrada->item("REFERENCIA").toText(), "REF0000001") << c.nombre;
            // Both conditions share code 050, so only the description tells them apart: the
            // general text, a blank and the text of the specific message.
            EXPECT_EQ(entrada->item("DESCRIPCION").toText(),
                      texto050 + " " + e.s.objGestorMensajes->strMensaje(c.mensajes[i], "GRV", "C"))
                << c.nombre;
        }
        // Faults in the records are reported as entries only; a box would mean a run-time failure.
        EXPECT_TRUE(e.cajas.boxes().empty()) << c.nombre;
    }
}

TEST(FormatoRegistros, EveryFaultOfEveryRecordIsOneEntry)
{
    Entorno e;
    // Three broken records stand among two good ones, the last of them at the end, so a check that
    // stopped at the first fault would not reach it.
    auto g = e.grupo({r01(e), "R01XXXX", "ZZZ nothing like a record", r05(e), "R01303ABCD1T 001"});
    EXPECT_FALSE(QORIKA::booComprobarFormatoRegistros(e.s, g, e.errores, "ABC"));
    const auto codigos = e.codigos();
    // A lower bound, because one record may break several field rules and give more than one
    // entry.
    EXPECT_GE(codigos.size(), 3u);
    for (const auto& c : codigos)
        EXPECT_EQ(c, "050");
    for (const auto& d : e.descripciones())
        EXPECT_FALSE(d.empty());
    EXPECT_EQ(e.errores->collection(1)->item("REFERENCIA").toText(), "ABC");
    // The records that pass are not reported.
    Entorno limpio;
    // A separate environment starts with no errors, so the zero below speaks for these three
    // records alone.
    auto bueno = limpio.grupo({r01(limpio), r02(limpio), r05(limpio)});
    EXPECT_TRUE(QORIKA::booComprobarFormatoRegistros(limpio.s, bueno, limpio.errores, "ABC"));
    EXPECT_EQ(limpio.errores->count(), 0);
}

TEST(ValorCampo, FirstRecordOfTheType)
{
    Entorno e;
    // Two R04 records with different texts show which one is used: the first wins.
    auto g = e.grupo({r01(e), e.registro("R04", {"PRIMERA", ""}), e.registro("R04", {"SEGUNDA", ""}), r05(e)});
    EXPECT_EQ(kovel::text::trim(QORIKA::strExtraerValorCampo(e.s, g, "R04", "REFERENCIA")), "PRIMERA");
    auto sinR04 = e.grupo({r01(e), r05(e)});
    // Without a record of the type the answer is the empty text itself, so no trimming is applied
    // here.
    EXPECT_EQ(QORIKA::strExtraerValorCampo(e.s, sinR04, "R04", "REFERENCIA"), "");
}

// ---------------------------------------------------------------------------
// Loading

TEST(CargarDeclaracion, DeclarationRecordsLandInTheirProperties)
{
    // One record of each type from R01 to R06, with a distinct text in the fields checked, so a
    // value landing in the wrong property is noticed.
    Entorno e;
    auto g = e.grupo({r01(e), r02(e), e.registro("R03", {"2095", "0001", "12", "0123456789"}),
                      e.registro("R04", {"MI REFERENCIA", "Pie"}), r05(e),
                      e.registro("R06", {"1123456", "Comercio", "", "", "", "", "", "Ane Etxeberria", "944111222"})});
    EXPECT_TRUE(e.cargar(g));
    // Loading takes the records out of the caller's group, so a caller that needs them afterwards
    // must keep its own copy.
    EXPECT_TRUE(g->empty());
    EXPECT_EQ(e.valor("DECLARACION", "MODELO").toText(), "303");
    EXPECT_EQ(e.valor("DECLARACION", "EJERCICIO"), Value(std::int32_t(2010)));
    EXPECT_EQ(e.valor("DECLARACION", "PERIODO").toText(), "1T");
    EXPECT_EQ(e.valor("DECLARACION", "REF_DECL").toText(), "MI REFERENCIA");
    EXPECT_EQ(e.valor("DECLARACION", "RDM"), Value(true));
    EXPECT_EQ(e.valor("DECLARACION", "ST_SIMP"), Value(false));
    EXPECT_EQ(e.valor("DECLARACION", "ST_RES"), Value(true));
    EXPECT_EQ(e.valor("DECLARANTE", "NOMBRE").toText(), "Muñoz Ibáñez, Begoña");
    EXPECT_EQ(e.valor("DECLARANTE", "PROVINCIA").toText(), "NORVELA");
    EXPECT_EQ(e.valor("DECLARANTE", "TFNO").toText(), "944000000");
    EXPECT_EQ(e.valor("DECLARANTE", "NUMCTA").toText(), "0123456789");
    EXPECT_EQ(e.valor("DECLARANTE", "ACT_EPI").toText(), "1123456");
    EXPECT_EQ(e.valor("DECLARANTE", "PER_CONT").toText(), "Ane Etxeberria");
    EXPECT_EQ(e.valor("DECLARANTE", "TEL_CONT").toText(), "944111222");
    // The reference taken from the R04 record is the one strReferencia now gives for the loaded
    // values.
    EXPECT_EQ(e.comun.strReferencia(e.valores), "MI REFERENCIA");
    EXPECT_EQ(e.errores->count(), 0);
    EXPECT_TRUE(e.cajas.boxes().empty());
}

TEST(CargarDeclaracion, NineProrrataRowsAreKeptTheTenthIsDroppedSilently)
{
    Entorno e;
    auto g = e.grupo({r01(e, "390"), r05(e)});
    // The figures depend on the row so that a shifted one shows: row 4 writes 4050, read as 40.50,
    // and row 9 writes 90 as its percentage.
    for (int i = 1; i <= 10; ++i)
        g->add(Value(e.registro("T01", {"C" + std::to_string(i), std::to_string(1000 * i + 50), "1000", "G",
                                        std::to_string(10 * i), "Obs " + std::to_string(i)})));
    EXPECT_TRUE(e.cargar(g, "390"));
    EXPECT_EQ(e.errores->count(), 0);
    EXPECT_EQ(e.valor("PRORRATA", "PR_CNAE_01").toText(), "C1");
    EXPECT_EQ(e.valor("PRORRATA", "PR_CNAE_09").toText(), "C9");
    // Amounts in cents, percentages as whole numbers.
    EXPECT_EQ(e.valor("PRORRATA", "PR_IM_OP_04"), Value(money("40.50")));
    EXPECT_EQ(e.valor("PRORRATA", "PR_IM_DED_09"), Value(money("10.00")));
    EXPECT_EQ(e.valor("PRORRATA", "PR_POR_09"), Value(std::int32_t(90)));
    EXPECT_EQ(e.valor("PRORRATA", "PR_OBS_02").toText(), "Obs 2");
    // The surplus row must not create a property either; the collection ends at the ninth.
    EXPECT_FALSE(e.valores->collection("PRORRATA")->contains("PR_CNAE_10"));
}

TEST(CargarDeclaracion, TwelveSeriesOfAKindTheThirteenthDropped)
{
    Entorno e;
    auto g = e.grupo({r01(e, "391"), r05(e)});
    // The numbers identify the series: the twelfth runs from 1200 to 1299, and the thirteenth has
    // no place left.
    for (int i = 1; i <= 13; ++i)
        g->add(Value(e.registro("F01", {"E", "S" + std::to_string(i), std::to_string(i * 100), std::to_string(i * 100 + 99)})));
    // Added after the "E" series have overflowed: each kind has its own count, so these two still
    // take places 01 and 02 of the other kind.
    g->add(Value(e.registro("F01", {"R", "RA", "1", "7"})));
    g->add(Value(e.registro("F01", {"R", "RB", "8", "9"})));
    EXPECT_TRUE(e.cargar(g, "391"));
    EXPECT_EQ(e.errores->count(), 0);
    EXPECT_EQ(kovel::text::trim(e.valor("FACTURAS", "EMI_SERIE_01").toText()), "S1");
    EXPECT_EQ(kovel::text::trim(e.valor("FACTURAS", "EMI_SERIE_12").toText()), "S12");
    EXPECT_EQ(e.valor("FACTURAS", "EMI_INICIO_12"), Value(std::int32_t(1200)));
    EXPECT_EQ(e.valor("FACTURAS", "EMI_FIN_12"), Value(std::int32_t(1299)));
    EXPECT_EQ(kovel::text::trim(e.valor("FACTURAS", "REC_SERIE_02").toText()), "RB");
    EXPECT_EQ(e.valor("FACTURAS", "REC_FIN_02"), Value(std::int32_t(9)));
}

TEST(CargarDeclaracion, AnUnknownBookFailsTheLoadAndKeepsTheRest)
{
    Entorno e;
    // Kept in a variable so that the record left in the group can be compared character by
    // character.
    const std::string despues = e.registro("F01", {"E", "X", "1", "2"});
    // The book letter is matched with its case: "e" is not taken for "E", and the load stops at
    // this record.
    auto g = e.grupo({r01(e, "391"), e.registro("F01", {"e", "A", "1", "2"}), despues});
    EXPECT_FALSE(e.cargar(g, "391"));
    EXPECT_EQ(e.codigos(), std::vector<std::string>{"185"});
    EXPECT_EQ(e.errores->collection(1)->item("TIPO").toText(), "GRV");
    // The failing record has left the group; the ones after it stay.
    ASSERT_EQ(g->count(), 1);
    EXPECT_EQ(g->item(1).toText(), despues);
    // Neither the refused record nor the valid one after it has written a series.
    EXPECT_EQ(kovel::text::trim(e.valor("FACTURAS", "EMI_SERIE_01").toText()), "");
}

TEST(CargarDeclaracion, RecordsOfOtherLettersAreSkipped)
{
    Entorno e;
    // A format whose type begins with another letter.
    Entorno conOtro("INSERT INTO MI_FORMATO_ENTRADA (TIPO_REG, ORDEN, NOMBRE, TIPO_DATO, VAL_DEF, DESCRIPCION, OBJETO,"
                    " PROPIEDAD, TIPO_VISOR, CONTADOR, LONGITUD, DEFINE_REG, OBLIGATORIO) VALUES"
                    " ('X01', 1, 'TIPO_REG', 'TXT', 'X01', '', '', '', '', '0', 3, 'S', 'S'),"
                    " ('X01', 2, 'NIF', 'TXT', '', '', 'DECLARANTE', 'NIF', '', '0', 9, 'N', 'N');");
    // The X01 format maps its field to the declarant's NIF, so the value would show up there if
    // the record were loaded instead of skipped.
    auto g = conOtro.grupo({r01(conOtro), conOtro.registro("X01", {"99999999R"}), r05(conOtro)});
    // Skipping is no failure: the load succeeds and the skipped record leaves the group like the
    // others.
    EXPECT_TRUE(conOtro.cargar(g));
    EXPECT_TRUE(g->empty());
    EXPECT_EQ(conOtro.valor("DECLARANTE", "NIF").toText(), "");
}

// ---------------------------------------------------------------------------
// File values into properties

struct CasoValor {
    const char* objeto;
    const char* propiedad;
    const char* texto;
    Value esperado;
};

TEST(AsignarFIC_DEC, ConvertsByMemoryType)
{
    // The digits alone do not fix the amount: "045000" is 45.000 for PARTICIP, with three
    // decimals, while "0012345" is 123.45 for RDO_322, with two. A single "5" is too short to be
    // split and stays 5.
    const CasoValor casos[] = {
        {"DECLARACION", "RG_BI4", "1234.56", Value(money("1234.56"))},
        {"DECLARACION", "RG_BI4", "-0.5", Value(money("-0.5"))},
        // Implied decimals for the group's entities and the prorrata rows.
        {"DEC_353", "PARTICIP", "045000", Value(money("45.000"))},
        {"DEC_353", "RDO_322", "0012345", Value(money("123.45"))},
        {"DEC_353", "RDO_322", "-12345", Value(money("-123.45"))},
        {"PRORRATA", "PR_IM_OP_01", "5", Value(money("5"))},
        // A box amount keeps the point it was given.
        {"DEC_353", "RDO_322", "+0000000001234.56", Value(money("1234.56"))},
        {"DECLARACION", "RDM", " x ", Value(true)},
        {"DECLARACION", "RDM", "S", Value(true)},
        {"DECLARACION", "RDM", "N", Value(false)},
        {"DECLARACION", "RDM", "", Value(false)},
        {"DECLARACION", "EJERCICIO", "00042", Value(std::int32_t(42))},
        {"DECLARACION", "EJERCICIO", "", Value(std::int32_t(0))},
        {"DECLARANTE", "NOMBRE", "  Ane  ", Value("Ane")},
    };
    for (const auto& c : casos) {
        // Each conversion starts from fresh values, so a result cannot be left over from the
        // previous case.
        Entorno e;
        EXPECT_TRUE(QORIKA::booAsignarFIC_DEC(e.s, c.objeto, c.propiedad, c.texto, e.valores))
            << c.objeto << "." << c.propiedad << " " << c.texto;
        EXPECT_EQ(e.valor(c.objeto, c.propiedad), c.esperado) << c.objeto << "." << c.propiedad << " " << c.texto;
        EXPECT_TRUE(e.cajas.boxes().empty()) << c.propiedad;
    }
}

TEST(AsignarFIC_DEC, AnUnknownMemoryTypeIsRefusedWithItsBox)
{
    // A mapped property the definitions do not hold has no memory type.
    Entorno e;
    EXPECT_FALSE(QORIKA::booAsignarFIC_DEC(e.s, "DECLARACION", "NO_EXISTE", "1", e.valores));
    // Ends the test when no box was shown, since back() on an empty list is undefined.
    ASSERT_FALSE(e.cajas.boxes().empty());
    EXPECT_EQ(e.cajas.boxes().back().title, "Asignar FIC_DEC");
    EXPECT_EQ(e.cajas.boxes().back().text,
              "La propiedad 'NO_EXISTE' del objeto 'DECLARACION' tiene un tipo desconocido ''.");
    // The refusal comes before any assignment, so the name is not added to the object.
    EXPECT_FALSE(e.valores->collection("DECLARACION")->contains("NO_EXISTE"));
}

TEST(ConvertirValorFIC, ImpliedDecimalsByType)
{
    // The type is recognised inside a longer code, in small letters and between blanks. A sign
    // stays in front, leading zeros are kept, and "P00N0" leaves the text alone. Two digits of
    // "IM" are all decimals, giving ".45", but one digit gets no point.
    const std::tuple<const char*, const char*, const char*> casos[] = {
        {"P00IM", "0012345", "00123.45"}, {" im ", "-12345", "-123.45"}, {"PORC", "12345", "12.345"},
        {"PORC", "045000", "045.000"},    {"P00N0", "0012345", "0012345"}, {"IM", "5", "5"},
        {"IM", "45", ".45"},
    };
    for (const auto& [tipo, valor, esperado] : casos)
        EXPECT_EQ(QORIKA::strConvertirValorFIC(tipo, valor), esperado) << tipo << " " << valor;
}

TEST(AgregarValorUnico, TrimmedCapitalsOnce)
{
    auto col = Collection::create();
    // Stored as "B1234567X", which is why the next call, with the text already in that form, is
    // refused as a duplicate.
    EXPECT_TRUE(QORIKA::booAgregarValorUnico(" b1234567x ", col));
    EXPECT_FALSE(QORIKA::booAgregarValorUnico("B1234567X", col));
    EXPECT_TRUE(QORIKA::booAgregarValorUnico("B7654321X", col));
    // The normalised text serves as the key, and the refused call has left the collection
    // unchanged.
    EXPECT_EQ(kovel::testing::keys(col), (std::vector<std::string>{"B1234567X", "B7654321X"}));
}

} // namespace
} // namespace tormik::pruebas

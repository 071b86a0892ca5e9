// The INTERNET values of a declaration: origins, placeholders and the later
// values over them, bank data present and absent, the 322 filing marks, the
// largest amount to pay, and the period codes.
#include "entorno_internet.h"

#include "objects/gestor_objetos.h"
#include "print-module/internet/operaciones_internet.h"

#include <gtest/gtest.h>

using kovel::CollectionPtr;
using kovel::Value;
using internet_prueba::Entorno;
namespace Q = tormik::QORIKA;

namespace {

// Starting point of most tests here: identification, version and seal only. It sets no bank data,
// contact, address or group, so a test that needs those adds them and the others run with them
// absent.
CollectionPtr declaracionValoresInternet(Entorno& e)
{
    CollectionPtr v = e.nueva();
    e.poner(v, "DECLARACION", "EJERCICIO", Value(std::int32_t{2010}));
    e.poner(v, "DECLARACION", "PERIODO", Value("1"));
    e.poner(v, "DECLARACION", "PER_DES", Value("1er Trimestre"));
    e.poner(v, "DECLARANTE", "NIF", Value("12345678Z"));
    e.poner(v, "DECLARANTE", "NOMBRE", Value("GARCIA LOPEZ ANA"));
    e.poner(v, "OTROS", "VERSION_ORIGEN", Value("V1.6 I-2010"));
    e.poner(v, "OTROS", "SELLODIGITAL", Value("ABCDEF0123456789"));
    return v;
}

TEST(ValoresInternet, OrigenPorModelo)
{
    // The two digits after the model depend on the model and not on EJERCICIO, which is 2010 in
    // every case: 303 gives TMK + 303 + 10, while 390 and 391 end in 09.
    const std::pair<const char*, const char*> casos[] = {{"303", "TMK30310"}, {"310", "TMK31010"},
                                                         {"322", "TMK32210"}, {"353", "TMK35310"},
                                                         {"390", "TMK39009"}, {"391", "TMK39109"}};
    for (const auto& [modelo, origen] : casos) {
        // A new environment for each model, so that neither values nor message boxes of one case
        // can satisfy the checks of the next.
        Entorno e;
        CollectionPtr v = declaracionValoresInternet(e);
        EXPECT_TRUE(Q::booObtenerCalculadosXML(e.q, e.modelo.get(), v, modelo)) << modelo;
        EXPECT_EQ(e.texto(v, "INTERNET", "XML_ORIGEN"), origen);
        EXPECT_EQ(e.texto(v, "INTERNET", "XML_MODELO"), modelo);
        EXPECT_TRUE(e.cajas.titles().empty()) << modelo;
    }
}

TEST(ValoresInternet, IdentificacionMarcadoresYValoresPosteriores)
{
    Entorno e;
    CollectionPtr v = declaracionValoresInternet(e);
    // The declaration's number becomes part of the placeholders, padded to four digits: 7 appears
    // as 0007 in the two expected texts at the end of the test.
    e.q.lngNumeroDeclaracionProceso(7);
    e.poner(v, "DECLARANTE", "LETRA", Value("3"));
    e.poner(v, "DECLARANTE", "PISO", Value("2"));
    // An empty part keeps its separator, so 3, 2 and nothing are joined as "3 2 " with a space at
    // the end.
    e.poner(v, "DECLARANTE", "MANO", Value(""));
    e.poner(v, "DECLARANTE", "PER_CONT", Value("ANA GARCIA"));
    e.poner(v, "DECLARANTE", "TEL_CONT", Value("945000000"));
    ASSERT_TRUE(Q::booObtenerCalculadosXML(e.q, e.modelo.get(), v, "303"));
    EXPECT_EQ(e.valor(v, "INTERNET", "XML_EJERCICIO").toLong(), 2010);
    // The two period values have different sources: XML_PERIODO is the description in PER_DES, and
    // XML_COD_PERIODO is the code in PERIODO.
    EXPECT_EQ(e.texto(v, "INTERNET", "XML_PERIODO"), "1er Trimestre");
    EXPECT_EQ(e.texto(v, "INTERNET", "XML_COD_PERIODO"), "1");
    EXPECT_EQ(e.texto(v, "INTERNET", "XML_NIF"), "12345678Z");
    EXPECT_EQ(e.texto(v, "INTERNET", "XML_NOMBRE"), "GARCIA LOPEZ ANA");
    EXPECT_EQ(e.texto(v, "INTERNET", "XML_VERSION"), "V1.6 I-2010");
    EXPECT_EQ(e.texto(v, "INTERNET", "XML_SELLO"), "ABCDEF0123456789");
    // Written after the placeholders: the later value stays.
    EXPECT_EQ(e.texto(v, "INTERNET", "XML_ELEM"), "3 2 ");
    EXPECT_EQ(e.texto(v, "INTERNET", "NOMPC"), "ANA GARCIA");
    EXPECT_EQ(e.texto(v, "INTERNET", "TELEFONO"), "945000000");
    // Nothing writes these: the declaration's number and the name stand in.
    EXPECT_EQ(e.texto(v, "INTERNET", "XML_NIF_PRES"), "($0007$NIFPRES$)");
    EXPECT_EQ(e.texto(v, "INTERNET", "XML_FEC_PRES"), "($0007$FECPRES$)");
    EXPECT_TRUE(e.cajas.titles().empty());
}

TEST(ValoresInternet, DatosBancariosRellenadosYTextoDelModelo)
{
    Entorno e;
    CollectionPtr v = declaracionValoresInternet(e);
    // Each part is shorter than its field on purpose. Padding to 4, 4, 2 and 10 digits turns 21,
    // 95, 1 and 12345 into 0021, 0095, 01 and 0000012345.
    e.poner(v, "DECLARANTE", "CODENT", Value("21"));
    e.poner(v, "DECLARANTE", "CODSUC", Value("95"));
    e.poner(v, "DECLARANTE", "DIGCON", Value("1"));
    e.poner(v, "DECLARANTE", "NUMCTA", Value("12345"));
    ASSERT_TRUE(Q::booObtenerCalculadosXML(e.q, e.modelo.get(), v, "303"));
    EXPECT_EQ(e.texto(v, "INTERNET", "FORMA_PAGO"), "0021-0095-01-0000012345");
    // The order of the two calls matters: the model reads FORMA_PAGO as the first call left it,
    // and this call then replaces it with the payment text.
    ASSERT_TRUE(Q::booObtenerFormaPagoXML(e.q, e.modelo.get(), v, "303"));
    // The model read the joined account back as the payment of a direct debit.
    EXPECT_EQ(e.modelo->domiciliaciones, std::vector<bool>{true});
    EXPECT_EQ(e.modelo->textosLeidos, std::vector<std::string>{"0021-0095-01-0000012345"});
    EXPECT_EQ(e.texto(v, "INTERNET", "FORMA_PAGO"), "Domiciliación: 0021-0095-01-0000012345");
    // The two codes are stored as the numbers the model handed back, while the amounts below are
    // stored as the text it formatted.
    EXPECT_EQ(e.valor(v, "INTERNET", "XML_FP_XML").toLong(), 2);
    EXPECT_EQ(e.valor(v, "INTERNET", "XML_RDO_XML").toLong(), 1);
    EXPECT_EQ(e.texto(v, "INTERNET", "TIPO_RESULTADO"), "I");
    EXPECT_EQ(e.texto(v, "INTERNET", "RESULTADO"), "160,00");
    EXPECT_EQ(e.texto(v, "INTERNET", "XML_IMP_TOT"), "160,00");
}

TEST(ValoresInternet, SinDatosBancariosLaFormaDePagoEsLaDelModelo)
{
    for (const char* cuenta : {"", "0000000000"}) {
        Entorno e;
        CollectionPtr v = declaracionValoresInternet(e);
        e.poner(v, "DECLARANTE", "NUMCTA", Value(cuenta));
        ASSERT_TRUE(Q::booObtenerCalculadosXML(e.q, e.modelo.get(), v, "303"));
        EXPECT_EQ(e.texto(v, "INTERNET", "FORMA_PAGO"), "") << cuenta;
        // Without bank data the account is emptied in DECLARANTE itself, not just left out of
        // FORMA_PAGO, so the payment step that follows sees no direct debit either.
        EXPECT_EQ(e.texto(v, "DECLARANTE", "NUMCTA"), "") << cuenta;
        ASSERT_TRUE(Q::booObtenerFormaPagoXML(e.q, e.modelo.get(), v, "303"));
        EXPECT_EQ(e.modelo->domiciliaciones, std::vector<bool>{false});
        EXPECT_EQ(e.texto(v, "INTERNET", "FORMA_PAGO"), "Ingreso");
    }
}

// The payment values are all or nothing: when the model answers false, none of the six is written.
// The refusal travels in the return value, and the test expects no entry for it.
TEST(ValoresInternet, UnaFormaDePagoFallidaNoGuardaNada)
{
    Entorno e;
    CollectionPtr v = declaracionValoresInternet(e);
    e.modelo->formaPagoCorrecta = false;
    EXPECT_FALSE(Q::booObtenerFormaPagoXML(e.q, e.modelo.get(), v, "303"));
    EXPECT_EQ(e.texto(v, "INTERNET", "TIPO_RESULTADO"), "");
    EXPECT_EQ(e.texto(v, "INTERNET", "RESULTADO"), "");
    EXPECT_TRUE(e.entradas().empty());
}

TEST(ValoresInternet, Marcas322PorNumeroDeDeclaraciones)
{
    // Both settings of booColectiva run through the same expectations: true must set PRES_DEC and
    // false must set PRES_IND.
    for (bool colectiva : {false, true}) {
        Entorno e;
        CollectionPtr v = declaracionValoresInternet(e);
        e.poner(v, "DECLARANTE", "NUM_GRP", Value("0123/2010"));
        e.q.booColectiva = colectiva;
        ASSERT_TRUE(Q::booObtenerCalculadosXML(e.q, e.modelo.get(), v, "322"));
        EXPECT_EQ(e.texto(v, "INTERNET", "NUM_GRUPO"), "0123/2010");
        // The 322 step writes true to one mark and leaves the other alone, so the expected false
        // is what the other mark holds without that write. Both sides are turned into text to
        // compare them as the value class prints them.
        EXPECT_EQ(e.valor(v, "INTERNET", "PRES_DEC").toText(), Value(colectiva).toText());
        EXPECT_EQ(e.valor(v, "INTERNET", "PRES_IND").toText(), Value(!colectiva).toText());
        // NUM_ENTIDADES is a group's of 353 only.
        EXPECT_EQ(e.texto(v, "INTERNET", "NUM_ENTIDADES"), "0");
    }
}

TEST(ValoresInternet, Grupo353ConSuNumeroDeEntidades)
{
    Entorno e;
    CollectionPtr v = declaracionValoresInternet(e);
    e.poner(v, "DECLARANTE", "NUM_GRP", Value("0777/2010"));
    // The count comes from the model object and not from the declaration's values, so a 353 needs
    // a model here; 4 is stored as the text "4".
    e.modelo->totalEntidades = 4;
    ASSERT_TRUE(Q::booObtenerCalculadosXML(e.q, e.modelo.get(), v, "353"));
    EXPECT_EQ(e.texto(v, "INTERNET", "NUM_GRUPO"), "0777/2010");
    EXPECT_EQ(e.texto(v, "INTERNET", "NUM_ENTIDADES"), "4");
    // A 353 writes neither filing mark.
    EXPECT_EQ(e.valor(v, "INTERNET", "PRES_IND").toText(), Value(false).toText());
}

// Calls the check alone, with the result type and amount placed directly in INTERNET. In normal
// use booObtenerFormaPagoXML writes those two values, so it has to run before the check.
TEST(ValoresInternet, ImporteMaximoAIngresar)
{
    struct Caso {
        const char* tipo;
        const char* resultado;
        bool cuenta;
        bool admitido;
    };
    // The first two rows fix the limit to the cent: 99.999.999,99 passes and 100.000.000,00 does
    // not. The others show that the type is trimmed and read in either case, that bank data lifts
    // the limit, that types C and D are not limited, and that an empty amount or one without
    // thousands points passes.
    const Caso casos[] = {
        {"I", "99.999.999,99", false, true},  {"I", "100.000.000,00", false, false},
        {" i ", "100.000.000,00", false, false}, {"I", "100.000.000,00", true, true},
        {"C", "100.000.000,00", false, true}, {"D", "999.999.999,99", false, true},
        {"I", "", false, true},               {"I", "99999999,99", false, true},
    };
    for (const auto& c : casos) {
        Entorno e;
        CollectionPtr v = declaracionValoresInternet(e);
        if (c.cuenta) {
            e.poner(v, "DECLARANTE", "CODENT", Value("2095"));
            e.poner(v, "DECLARANTE", "CODSUC", Value("0001"));
            e.poner(v, "DECLARANTE", "DIGCON", Value("12"));
            e.poner(v, "DECLARANTE", "NUMCTA", Value("1234567890"));
        }
        e.poner(v, "INTERNET", "TIPO_RESULTADO", Value(c.tipo));
        e.poner(v, "INTERNET", "RESULTADO", Value(c.resultado));
        EXPECT_EQ(Q::booValidarImpMaxIngresar(e.q, v), c.admitido) << c.tipo << " " << c.resultado << " " << c.cuenta;
        // A refused amount shows no message box; the caller learns of it from the returned false
        // alone.
        EXPECT_TRUE(e.cajas.titles().empty());
    }
}

TEST(ValoresInternet, CodigosDePeriodo)
{
    // The code as read, the code expected back in PERIODO, and the expected quarterly flag.
    struct Caso {
        const char* leido;
        const char* escrito;
        bool trimestral;
    };
    // Quarters lose their letter and leading zero (01T becomes 1), months become one letter (1M
    // becomes E, 10m becomes O), and 0A becomes 0. An unknown code comes back exactly as read,
    // even with its leading space, as " x9" shows. Only a number other than 0 counts as quarterly.
    const Caso casos[] = {
        {"4T", "4", true},   {" 4t", "4", true}, {"01T", "1", true}, {"0A", "0", false}, {"0a ", "0", false},
        {"1M", "E", false},  {"01M", "E", false}, {"07M", "U", false}, {"10m", "O", false}, {"12M", "D", false},
        {"X5", "X5", false}, {" x9", " x9", false}, {"7", "7", true},   {"0", "0", false}, {"", "", false},
    };
    for (const auto& c : casos) {
        Entorno e;
        CollectionPtr v = e.nueva();
        e.poner(v, "DECLARACION", "PERIODO", Value(c.leido));
        // Starts as the opposite of the expected value, so a conversion that left the flag
        // untouched would fail the test.
        bool trimestral = !c.trimestral;
        // Unknown and empty codes are not errors: the call still returns true.
        EXPECT_TRUE(Q::booConvertirPeriodo(e.q, v, trimestral));
        EXPECT_EQ(e.texto(v, "DECLARACION", "PERIODO"), c.escrito) << "'" << c.leido << "'";
        EXPECT_EQ(trimestral, c.trimestral) << "'" << c.leido << "'";
    }
}

} // namespace

// The barcode values of a declaration.
#include "entorno_salidas.h"
#include "print-module/salidas/valores_pdf.h"

#include <gtest/gtest.h>

using kovel::Currency;
using kovel::Value;
using salidas_prueba::Entorno;
using salidas_prueba::importe;

namespace {

TEST(ValoresPDF, DigitTextsOfAmounts)
{
    // The decimal point is dropped after filling up the decimals, so 1234.5 gives "123450". At
    // least one whole digit stays, hence 0.5 gives "050" and -0.07 gives "-007". 0.005 is rounded
    // up to "001". A zero amount gives an empty text, not "000", and so does a request for 0
    // decimals.
    const struct {
        const char* importe;
        int decimales;
        const char* texto;
    } casos[] = {{"1234.5", 2, "123450"}, {"12", 2, "1200"}, {"0.5", 2, "050"}, {"-0.07", 2, "-007"},
                 {"-15.30", 2, "-1530"},  {"0", 2, ""},      {"12", 0, ""},    {"0.005", 2, "001"}};
    for (const auto& c : casos)
        EXPECT_EQ(salidas::strTextoDigitos(importe(c.importe), c.decimales), c.texto) << c.importe;
}

TEST(ValoresPDF, EditionYearsByModelAndHalf)
{
    // The flag moves models 303 and 310 to 2010, while 390 stays at 2009 and 391 at 2006 even with
    // the flag set. The two-digit text must be the end of the four-digit one.
    const struct {
        const char* modelo;
        bool nuevo;
        const char* dos;
        const char* cuatro;
    } casos[] = {{"303", false, "08", "2008"}, {"303", true, "10", "2010"}, {"322", true, "10", "2010"},
                 {"353", false, "08", "2008"}, {"310", false, "06", "2006"}, {"310", true, "10", "2010"},
                 {"390", true, "09", "2009"},  {"391", true, "06", "2006"}};
    for (const auto& c : casos) {
        EXPECT_EQ(salidas::strEjercicioPreimpreso(c.modelo, 2, c.nuevo), c.dos) << c.modelo;
        EXPECT_EQ(salidas::strEjercicioPreimpreso(c.modelo, 4, c.nuevo), c.cuatro) << c.modelo;
    }
    // The recorder is created after the loop, so the count of one box belongs to the call with
    // model 304 alone. An unhandled model gives an empty year and a message, not an exception.
    kovel::testing::RecordingMessageBoxes cajas;
    EXPECT_EQ(salidas::strEjercicioPreimpreso("304", 2, false), "");
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Ejercicio preimpreso");
    EXPECT_EQ(cajas.boxes()[0].text, "Modelo no tratado: 304");
}

TEST(ValoresPDF, RunValuesOfAPaperReturnToRefund)
{
    Entorno e;
    e.poner("DECLARACION", "EJERCICIO", Value(std::int32_t(2010)));
    e.poner("DECLARACION", "PERIODO", Value("3"));
    e.poner("DECLARACION", "MARCA_FACT", Value("X"));
    e.poner("DECLARANTE", "ACT_EPI", Value("A1234"));
    // One digit other than zero in the bank data is enough here for the "S" expected in
    // PDF_DOMICILIACION: CODENT is all zeros, but NUMCTA ends in 1.
    e.poner("DECLARANTE", "CODENT", Value("0000"));
    e.poner("DECLARANTE", "NUMCTA", Value("0000000001"));
    // The province is compared without outer blanks and without regard to case, so this text still
    // gives the postal code "01000".
    e.poner("DECLARANTE", "PROVINCIA", Value("  norvela "));
    // The result comes from the service and not from stored amounts. Its -15.30 turns into the
    // digits "-1530", and the negative sign makes this run a refund.
    e.ctx.servicios.curResultado = [](const kovel::CollectionPtr&, const std::string&) { return importe("-15.30"); };
    e.ctx.booNuevosPorcentajes = true;
    ASSERT_TRUE(salidas::booObtenerValoresPDF(e.ctx, e.colValores, false, false, "303"));
    // Pairs of a property in OTROS and its expected text. The two PDF_FEC_INGRESO values are the
    // same day with a four-digit and a two-digit year, and PDF_EJERCICIO_GB shortens the stored
    // 2010 to "10".
    const std::pair<const char*, const char*> otros[] = {
        {"PDF_TIPO_ENTRADA", "D"},   {"PDF_TIPO_OPERACION", "1"}, {"PDF_FEC_INGRESO_8", "20100720"},
        {"PDF_FEC_INGRESO_6", "100720"}, {"PDF_RESULTADO", "-1530"}, {"PDF_CAJA", ""},
        {"PDF_EJERCICIO_GB", "10"},  {"PDF_PERIODO", "3"},         {"PDF_ORIGEN_PDF", "2"},
        {"PDF_ORIGEN_GRAB", "1"},    {"PDF_ETIQ", "O"},            {"PDF_FACTURAS", "X"},
        {"PDF_DOMICILIACION", "S"},  {"PDF_EJ_PREIMP", "10"},      {"PDF_VERSION", "1"},
        {"PDF_SUBVERSION", "6"}};
    for (const auto& [p, v] : otros)
        EXPECT_EQ(e.texto("OTROS", p), v) << p;
    EXPECT_EQ(e.texto("DECLARANTE", "ACT_CL"), "A");
    EXPECT_EQ(e.texto("DECLARANTE", "AP_EPIG"), "1234");
    EXPECT_EQ(e.texto("DECLARANTE", "COD_POS"), "01000");
    EXPECT_EQ(e.texto("DECLARACION", "IDIOMA"), "C");   // was empty
    // A run in which every rule succeeds must not show a message, so the box list is checked as
    // well as the return value.
    EXPECT_TRUE(e.cajas.boxes().empty());
}

TEST(ValoresPDF, AmountToPayInAnInternetRunWithZev)
{
    Entorno e;
    e.zev(true);
    // With this service answering true the operation type becomes "3", where the refund of the
    // previous test gave "1".
    e.ctx.servicios.booAIngresar = [](const std::string&, const kovel::CollectionPtr&) { return true; };
    e.poner("DECLARACION", "IDIOMA", Value("e"));
    e.poner("DECLARANTE", "PROVINCIA", Value("NORVELIA"));
    // No ACT_EPI is stored in this test. ACT_CL then reads as empty, but AP_EPIG must keep what it
    // already held, so a missing heading may not overwrite it.
    e.poner("DECLARANTE", "AP_EPIG", Value("keep"));
    ASSERT_TRUE(salidas::booObtenerValoresPDF(e.ctx, e.colValores, true, true, "303"));
    EXPECT_EQ(e.texto("OTROS", "PDF_TIPO_ENTRADA"), "R");
    EXPECT_EQ(e.texto("OTROS", "PDF_TIPO_OPERACION"), "3");
    EXPECT_EQ(e.texto("OTROS", "PDF_CAJA"), "INTERNET");
    EXPECT_EQ(e.texto("OTROS", "PDF_ORIGEN_PDF"), "1");
    EXPECT_EQ(e.texto("OTROS", "PDF_ORIGEN_GRAB"), "2");
    EXPECT_EQ(e.texto("OTROS", "PDF_ETIQ"), "Z");
    EXPECT_EQ(e.texto("OTROS", "PDF_RESULTADO"), "");
    EXPECT_EQ(e.texto("OTROS", "PDF_DOMICILIACION"), "");
    EXPECT_EQ(e.texto("OTROS", "PDF_EJ_PREIMP"), "08");
    EXPECT_EQ(e.texto("DECLARACION", "IDIOMA"), "e");
    EXPECT_EQ(e.texto("DECLARANTE", "ACT_CL"), "");
    EXPECT_EQ(e.texto("DECLARANTE", "AP_EPIG"), "keep");
    EXPECT_EQ(e.texto("DECLARANTE", "COD_POS"), "01000");
}

TEST(ValoresPDF, LanguageAndProvinceEdges)
{
    // Case and outer blanks are ignored only while the language is checked. An accepted value
    // stays exactly as stored, so "c " keeps its blank, and an unknown one such as " X " is
    // replaced by "C".
    const struct {
        const char* idioma;
        const char* queda;
    } idiomas[] = {{"e", "e"}, {" X ", "C"}, {"E", "E"}, {"c ", "c "}};
    for (const auto& c : idiomas) {
        Entorno e;
        e.poner("DECLARACION", "IDIOMA", Value(c.idioma));
        salidas::booObtenerValoresPDF(e.ctx, e.colValores, false, false, "303");
        EXPECT_EQ(e.texto("DECLARACION", "IDIOMA"), c.queda) << c.idioma;
    }
    // The province must match as a whole: "NORVELA X" begins with an accepted name and still gets
    // "00000", as do an empty and a different province.
    for (const char* provincia : {"", "ARABA", "NORVELA X"}) {
        Entorno e;
        e.poner("DECLARANTE", "PROVINCIA", Value(provincia));
        salidas::booObtenerValoresPDF(e.ctx, e.colValores, false, false, "303");
        EXPECT_EQ(e.texto("DECLARANTE", "COD_POS"), "00000") << provincia;
    }
}

TEST(ValoresPDF, AFailingRuleFailsTheStepButTheLaterRulesRun)
{
    Entorno e;
    // Without this service the rule that needs the result cannot finish. COD_POS and PDF_EJ_PREIMP
    // are checked afterwards because they come from other rules, which must still write their
    // values.
    e.ctx.servicios.curResultado = nullptr;
    e.poner("DECLARANTE", "PROVINCIA", Value("NORVELA"));
    EXPECT_FALSE(salidas::booObtenerValoresPDF(e.ctx, e.colValores, false, false, "303"));
    // The whole list of titles is compared, so the failure has to show exactly one box, titled
    // with the name of the function.
    EXPECT_EQ(e.cajas.titles(), std::vector<std::string>{"booObtenerValoresPDF"});
    EXPECT_EQ(e.texto("DECLARANTE", "COD_POS"), "01000");
    EXPECT_EQ(e.texto("OTROS", "PDF_EJ_PREIMP"), "08");
}

TEST(ValoresPDF, InvoiceTablesOfTheAnnualSummary)
{
    // A row takes 30 characters: the trimmed series filled with blanks to 10, then the first and
    // last number with zeros to 10 digits each. The table is 390 long, so it has 13 rows, and row
    // 12 starts at 11 * 30 = 330.
    Entorno e;
    e.poner("FACTURAS", "EMI_SERIE_01", Value(" A "));
    e.poner("FACTURAS", "EMI_INICIO_01", Value(std::int32_t(1)));
    e.poner("FACTURAS", "EMI_FIN_01", Value(std::int32_t(250)));
    e.poner("FACTURAS", "EMI_INICIO_12", Value(std::int32_t(1234567890)));
    const std::string tabla = salidas::strTablaFacturasPDF(e.ctx, e.colValores, "EMI");
    ASSERT_EQ(tabla.size(), 390u);
    EXPECT_EQ(tabla.substr(0, 30), "A         00000000010000000250");
    EXPECT_EQ(tabla.substr(30, 30), std::string(30, ' '));   // an empty row: blanks only
    // In a row that is only partly filled, the missing series and the missing last number are
    // blanks, not zeros.
    EXPECT_EQ(tabla.substr(330, 30), std::string(10, ' ') + "1234567890" + std::string(10, ' '));
    EXPECT_EQ(tabla.substr(360), std::string(30, ' '));
    EXPECT_EQ(salidas::strTablaFacturasPDF(e.ctx, e.colValores, "REC"), std::string(390, ' '));

    // A series that is too long for its column voids the whole table instead of being cut, because
    // a longer row would shift the rows after it. The box list also proves that the earlier calls
    // on this environment showed no message.
    e.poner("FACTURAS", "REC_SERIE_03", Value("ABCDEFGHIJK"));   // 11 characters in 10
    EXPECT_EQ(salidas::strTablaFacturasPDF(e.ctx, e.colValores, "REC"), "");
    EXPECT_EQ(e.cajas.titles(), std::vector<std::string>{"strTablaFacturasPDF"});
}

TEST(ValoresPDF, ProrrataRowsOfModel390)
{
    // Amounts are written in hundredths, filled with zeros to 14 characters. The sign takes one of
    // them, so -0.07 becomes "-" and 13 digits. The percentage 85 becomes the six digits "085000".
    Entorno e;
    e.poner("PRORRATA", "PR_IM_OP_01", Value(importe("1234.56")));
    e.poner("PRORRATA", "PR_IM_DED_01", Value(importe("-0.07")));
    e.poner("PRORRATA", "PR_POR_01", Value(std::int32_t(85)));
    ASSERT_TRUE(salidas::booObtenerValoresPDF(e.ctx, e.colValores, false, false, "390"));
    EXPECT_EQ(e.texto("PRORRATA", "PDF_OP_01"), "00000000123456");
    EXPECT_EQ(e.texto("PRORRATA", "PDF_DED_01"), "-0000000000007");
    EXPECT_EQ(e.texto("PRORRATA", "PDF_POR_01"), "085000");
    // Rows without data are filled with zeros here, unlike the empty rows of the invoice tables,
    // which are blanks.
    EXPECT_EQ(e.texto("PRORRATA", "PDF_OP_09"), "00000000000000");
    EXPECT_EQ(e.texto("PRORRATA", "PDF_POR_09"), "000000");
    EXPECT_EQ(e.texto("OTROS", "PDF_FACTURAS_EMI"), std::string(390, ' '));
    EXPECT_EQ(e.texto("OTROS", "PDF_EJ_PREIMP"), "09");
}

TEST(ValoresPDF, HeadingNumbers)
{
    // Blank codes give 0, and outer blanks and leading zeros disappear, so " 0123 " becomes 123.
    const struct {
        const char* codigo;
        std::int32_t numero;
    } casos[] = {{"", 0}, {"   ", 0}, {"6910", 6910}, {" 0123 ", 123}};
    for (const auto& c : casos) {
        Entorno e;
        e.poner("DEC_391", "EPI_ACT_1", Value(c.codigo));
        salidas::AsignarEpigrafePDF(e.ctx, "DEC_391", "EPI_ACT_1", "EPI_ACT_PDF_1", e.colValores);
        EXPECT_EQ(e.valor("DEC_391", "EPI_ACT_PDF_1").toLong(), c.numero) << c.codigo;
    }
}

} // namespace

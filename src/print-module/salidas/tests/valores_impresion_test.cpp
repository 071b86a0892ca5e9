// The print values of a declaration and the simplified-regime headings.
#include "entorno_salidas.h"
#include "print-module/salidas/epigrafes_salida.h"
#include "print-module/salidas/valores_impresion.h"

#include <gtest/gtest.h>

using kovel::Currency;
using kovel::Value;
using salidas_prueba::Entorno;
using salidas_prueba::importe;

namespace {

TEST(ValoresImpresion, SignatureLine)
{
    // Each row gives the four stored parts and the expected line. The parts go in unchanged, so
    // "05" keeps its zero, and an empty place still leaves its separating space in front: " 05
    // julio 2010". A day of "0", a blank month or a year of "x" makes the whole line empty, not
    // just that part.
    const struct {
        const char *dia, *mes, *anio, *lugar, *firma;
    } casos[] = {{"5", "julio", "2010", "Gasteiz", "Gasteiz 5 julio 2010"},
                 {"05", "julio", "2010", "", " 05 julio 2010"},
                 {"0", "julio", "2010", "Gasteiz", ""},
                 {"5", "  ", "2010", "Gasteiz", ""},
                 {"5", "julio", "x", "Gasteiz", ""}};
    for (const auto& c : casos) {
        // A fresh environment for each row keeps the FIRMA_FEC written by one case from being read
        // by the next.
        Entorno e;
        e.poner("DECLARACION", "FIRMA_DIA", Value(c.dia));
        e.poner("DECLARACION", "FIRMA_MES", Value(c.mes));
        e.poner("DECLARACION", "FIRMA_ANO", Value(c.anio));
        e.poner("DECLARACION", "FIRMA_LOC", Value(c.lugar));
        EXPECT_TRUE(salidas::booObtenerValoresImpresion(e.ctx, e.colValores, false, "303"));
        EXPECT_EQ(e.texto("DECLARACION", "FIRMA_FEC"), c.firma) << c.dia << "/" << c.mes << "/" << c.anio;
    }
}

TEST(ValoresImpresion, AddressPeriodTypeMarkPhoneVersionAndStamp)
{
    Entorno e;
    e.poner("DECLARANTE", "SIGLAS", Value("CL"));
    e.poner("DECLARANTE", "VIA", Value("Mayor 3"));
    // A phone made only of zeros counts as no phone, so IMP_TELEFONO is expected empty further
    // down.
    e.poner("DECLARANTE", "TFNO", Value("000000000"));
    // Both flags are set at once to pin the precedence: the recognition text must replace the
    // deferment text. The second environment sets only SOL_APLAZ and gets the deferment text.
    e.poner("DECLARACION", "SOL_APLAZ", Value(true));
    e.poner("DECLARACION", "REC_DEUDA", Value(true));
    e.poner("DEC_303", "AUT_COMP", Value(true));
    // The version line starts with this label, so "O" and "V1.6 1-2010" join to "OV1.6 1-2010".
    // The year is 2010 because booNuevosPorcentajes is set below; without the flag, model 303
    // gives 2008.
    e.poner("OTROS", "PDF_ETIQ", Value("O"));
    e.ctx.booNuevosPorcentajes = true;
    ASSERT_TRUE(salidas::booObtenerValoresImpresion(e.ctx, e.colValores, false, "303"));
    EXPECT_EQ(e.texto("DECLARANTE", "DOMICILIO"), "CL/Mayor 3");
    EXPECT_EQ(e.texto("DECLARACION", "PER_DES"), "Sin periodo");   // no period controller: message 292
    EXPECT_EQ(e.texto("OTROS", "TIPO_DECL"), "Reconocimiento de deuda");
    EXPECT_EQ(e.texto("OTROS", "AUT_COMPL"), "X");
    EXPECT_EQ(e.texto("OTROS", "IMP_TELEFONO"), "");
    EXPECT_EQ(e.texto("OTROS", "VERSION_ORIGEN"), "OV1.6 1-2010");
    EXPECT_EQ(e.texto("OTROS", "SELLODIGITAL"), "ZEV 100720ABC");
    // The stamp has to land in two places, the value collection and the context, and both must
    // hold the same text.
    EXPECT_EQ(e.ctx.strSelloDigital, "ZEV 100720ABC");

    // The second environment takes the opposite branches: blank SIGLAS drop the slash from the
    // address, a real phone is printed, and with no PDF_ETIQ stored the version line has nothing
    // in front. The language "E" changes the message texts.
    Entorno b;
    b.ctx.strIdioma = "E";
    b.poner("DECLARANTE", "SIGLAS", Value("   "));
    b.poner("DECLARANTE", "VIA", Value("Nagusia 3"));
    b.poner("DECLARANTE", "TFNO", Value("945000000"));
    b.poner("DECLARACION", "SOL_APLAZ", Value(true));
    ASSERT_TRUE(salidas::booObtenerValoresImpresion(b.ctx, b.colValores, false, "303"));
    EXPECT_EQ(b.texto("DECLARANTE", "DOMICILIO"), "Nagusia 3");
    EXPECT_EQ(b.texto("OTROS", "TIPO_DECL"), "Gerorapena");
    EXPECT_EQ(b.texto("OTROS", "IMP_TELEFONO"), "945000000");
    EXPECT_EQ(b.texto("OTROS", "AUT_COMPL"), "");
    EXPECT_EQ(b.texto("OTROS", "VERSION_ORIGEN"), "V1.6 1-2008");
}

TEST(ValoresImpresion, BankDataOfPaperAnnualSummariesWithoutRefund)
{
    // The account is emptied only when three things meet: a paper run, model 390 or 391, and a
    // refund of exactly zero. A refund of 0.01 is enough to keep it, and model 303 keeps it even
    // with zero.
    const struct {
        const char* modelo;
        bool internet;
        const char* devolver;
        bool vaciada;
    } casos[] = {{"391", false, "0", true},   {"391", true, "0", false}, {"391", false, "10", false},
                 {"390", false, "0", true},   {"390", false, "0.01", false}, {"303", false, "0", false}};
    for (const auto& c : casos) {
        Entorno e;
        e.poner("DECLARANTE", "NUMCTA", Value("1234567890"));
        // Both refund fields get the same amount, since model 391 reads A_DEVOLVER and model 390
        // reads A_DEV. The row's model decides which one counts.
        e.poner("DEC_391", "A_DEVOLVER", Value(importe(c.devolver)));
        e.poner("DEC_390", "A_DEV", Value(importe(c.devolver)));
        EXPECT_TRUE(salidas::booObtenerValoresImpresion(e.ctx, e.colValores, c.internet, c.modelo));
        EXPECT_EQ(e.texto("DECLARANTE", "NUMCTA").empty(), c.vaciada) << c.modelo << " " << c.devolver;
    }
    Entorno f;
    // The replaced service reports failure by returning false, without throwing. No refund is
    // stored here, so the amount counts as zero and the rule does call the service.
    f.ctx.servicios.booVaciarDatosDomiciliacion = [](const kovel::CollectionPtr&) { return false; };
    EXPECT_FALSE(salidas::booObtenerValoresImpresion(f.ctx, f.colValores, false, "391"));
    EXPECT_EQ(f.texto("OTROS", "SELLODIGITAL"), "ZEV 100720ABC");   // the later rules still ran
}

TEST(Epigrafes391, FirstHeadingAndActivityBlankedWithoutAmount)
{
    // No module amount is stored for the first activity, so its heading, correction index,
    // description and quota must all be cleared together. Heading 2 has no amount either and still
    // survives, which shows that the clearing is tied to the first position.
    Entorno e;
    e.poner("DEC_391", "EPIGRAFE_1", Value(" A6910 "));
    e.poner("DEC_391", "IND_CORR_1", Value(importe("1.25")));
    e.poner("DECLARACION", "ACTIVIDAD_1", Value("Cultivo"));
    e.poner("DEC_391", "IND_CUOTA_1", Value(importe("2")));
    // The blanks around the heading are cut before it is split: " 1722 " becomes "1722", then
    // section "1" and code "722", and the number for the PDF is 722.
    e.poner("DEC_391", "EPIGRAFE_2", Value(" 1722 "));
    e.poner("DEC_391", "EPIGRAFE_3", Value("9"));
    e.poner("DEC_391", "EPI_ACT_2", Value("045"));
    ASSERT_TRUE(salidas::booObtenerEpigrafes391(e.ctx, e.colValores));
    EXPECT_EQ(e.texto("DEC_391", "EPIGRAFE_1"), "");
    EXPECT_EQ(e.valor("DEC_391", "IND_CORR_1").toCurrency(), Currency());
    EXPECT_EQ(e.texto("DECLARACION", "ACTIVIDAD_1"), "");
    EXPECT_EQ(e.valor("DEC_391", "IND_CUOTA_1").toCurrency(), Currency());
    EXPECT_EQ(e.texto("DEC_391", "EPIGRAFE_2"), "1722");
    EXPECT_EQ(e.texto("DEC_391", "EPI_SEC_2"), "1");
    EXPECT_EQ(e.texto("DEC_391", "EPI_COD_2"), "722");
    EXPECT_EQ(e.valor("DEC_391", "EPIGRAFE_PDF_2").toLong(), 722);
    EXPECT_EQ(e.texto("DEC_391", "EPI_SEC_3"), "9");   // one character: section only
    EXPECT_EQ(e.texto("DEC_391", "EPI_COD_3"), "");
    EXPECT_EQ(e.valor("DEC_391", "EPIGRAFE_PDF_3").toLong(), 0);
    // Heading 4 was never stored; its section must read as empty rather than make the call fail.
    EXPECT_EQ(e.texto("DEC_391", "EPI_SEC_4"), "");
    // The activity code "045" is handed on as a number, so its leading zero is lost.
    EXPECT_EQ(e.valor("DEC_391", "EPI_ACT_PDF_2").toLong(), 45);

    // The counterpart of the first case: a single module amount of 100 is enough to keep the first
    // heading and its index, and "A6910" then splits into "A" and 6910.
    Entorno m;
    m.poner("DEC_391", "MODULO_1_1", Value(importe("100")));
    m.poner("DEC_391", "EPIGRAFE_1", Value("A6910"));
    m.poner("DEC_391", "IND_CORR_1", Value(importe("1.25")));
    ASSERT_TRUE(salidas::booObtenerEpigrafes391(m.ctx, m.colValores));
    EXPECT_EQ(m.texto("DEC_391", "EPI_SEC_1"), "A");
    EXPECT_EQ(m.valor("DEC_391", "EPIGRAFE_PDF_1").toLong(), 6910);
    EXPECT_EQ(m.valor("DEC_391", "IND_CORR_1").toCurrency(), importe("1.25"));
}

TEST(Epigrafes310, ActivitiesWithoutQuarterlyIncome)
{
    // Both inputs change together between the rows. With " varias " and SIN_ACT set, the income of
    // activity 3 stays at 300 while the description of activity 1 goes; with "Otra" and SIN_ACT
    // off it is the other way round.
    const struct {
        const char* actividad3;
        bool sinActividad;
        bool ingresoQueda;
        bool descripcion1Queda;
    } casos[] = {{" varias ", true, true, false}, {"Otra", false, false, true}};
    for (const auto& c : casos) {
        Entorno e;
        e.poner("DEC_310", "SIN_ACT", Value(c.sinActividad));
        // Activities 1 and 3 start with identical amounts, so a difference after the call comes
        // from the activity's position and not from its data. The quota and percentage of activity
        // 3 drop to zero in both rows.
        for (const char* k : {"1", "3"}) {
            e.poner("DEC_310", std::string("IND_CUOTA_") + k, Value(importe("1.5")));
            e.poner("DEC_310", std::string("PORCEN_ACT_") + k, Value(importe("20")));
            e.poner("DEC_310", std::string("INGR_ACT_") + k, Value(importe("300")));
        }
        e.poner("DECLARACION", "ACTIVIDAD_1", Value("Bar"));
        e.poner("DECLARACION", "ACTIVIDAD_3", Value(c.actividad3));
        e.poner("DEC_310", "EPIGRAFE_6", Value("A9999"));
        e.poner("DEC_310", "IMP_TRIM_COM", Value(importe("7")));
        ASSERT_TRUE(salidas::booObtenerEpigrafes310(e.ctx, e.colValores));
        EXPECT_EQ(e.valor("DEC_310", "IND_CUOTA_3").toCurrency(), Currency());
        EXPECT_EQ(e.valor("DEC_310", "PORCEN_ACT_3").toCurrency(), Currency());
        EXPECT_EQ(e.valor("DEC_310", "INGR_ACT_3").toCurrency() == importe("300"), c.ingresoQueda);
        EXPECT_EQ(e.valor("DEC_310", "INGR_ACT_1").toCurrency(), importe("300"));   // never blanked
        EXPECT_EQ(e.texto("DECLARACION", "ACTIVIDAD_1") == "Bar", c.descripcion1Queda);
        // The sixth heading is handed on as entered.
        EXPECT_EQ(e.valor("DEC_310", "IMP_TRIM_COM").toCurrency(), importe("7"));
        EXPECT_EQ(e.texto("DEC_310", "EPI_SEC_6"), "A");
        EXPECT_EQ(e.valor("DEC_310", "EPIGRAFE_PDF_6").toLong(), 9999);
    }
}

} // namespace

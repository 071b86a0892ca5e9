// The built print-module program, headless, on data files this filing wrote
// from returns built and recalculated by the main program: a clean return
// of each model (303, 310, 390, 391 on paper, 322 and 353 by internet) ends
// the run with the closing "715" and no serious entry, prints a form that
// names the taxpayer and its amount (and, on a 303, a barcode that holds
// them) or files a zip that passes unzip -t; a 390 with every section
// filled carries each of its boxes to the form, the barcode and the
// internet file;
// and the error-file check answers "no serious error"; a return the print
// module refuses leaves a real error file the check answers True for.
#include "presentacion_prueba.h"

#include "external/tests/dcl_decoder.h"

#include "main-program/startup/kovel_main.h"
#include "objects/gestor_objetos.h"
#include "platform/process.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"
#include "vat/gestor_iva.h"

#include <QImage>
#include <ZXing/ReadBarcode.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

using kovel::CollectionPtr;
using kovel::Value;
using namespace pruebas_presentacion;
namespace t = kovel::testing;

namespace {

class Programa : public ConPresentacion {
protected:
    Programa()
    {
        for (const char* sub : {"instalacion", "datos", "tmp", "pdf"})
            std::filesystem::create_directories(m_carpeta / sub);
        std::filesystem::copy_file(t::builtDatabase("KOVELR09.MDB"), m_carpeta / "instalacion/KOVELR09.MDB");
        m_errores = m_carpeta / "ZEVERR.TXT";
    }

    void recalcular(const CollectionPtr& datos)
    {
        KOVEL_MAIN::objGestorIVA->ActualizarCalculos_MEM(datos, nullptr, "P", KOVEL_MAIN::colCargarProrrata(datos),
                                                         false);
    }

    // Runs the built program on the data file, printing or, with an
    // internet file, filing by internet; its exit code.
    int ejecutar(const std::string& internet = {})
    {
        std::filesystem::remove(m_errores);
        const std::string ini = "[Parametros]\r\nFICHERODATOS=" + m_fichero + "\r\nFICHEROERRORES=" + m_errores +
                                "\r\nFICHEROINTERNET=" + internet +
                                "\r\nCOPIASINTERESADO=1\r\nCOPIASADMINISTRACION=1\r\n"
                                "IMPRESORA=PDF\r\nZEV=S\r\nIDIOMA=C\r\nTIPO_ORIGEN=I\r\nPREVISUALIZAR=\r\n";
        const std::string parametros = m_carpeta / "ZEVPAR.TXT";
        t::writeFile(parametros, ini);
        t::ScopedEnv instalacion("KOVEL_INSTALL_DIR", m_carpeta / "instalacion");
        t::ScopedEnv datos("KOVEL_DATA_DIR", m_carpeta / "datos");
        t::ScopedEnv temporal("TMPDIR", m_carpeta / "tmp");
        t::ScopedEnv pdf("KOVEL_PDF_DIR", m_carpeta / "pdf");
        t::ScopedEnv plataforma("QT_QPA_PLATFORM", std::string("offscreen"));
        // The seal's key of the tests (an installation sets its own).
        t::ScopedEnv clave("KOVEL_ZEV_KEY", std::string("CLAVEDEPRUEBAKOVEL0048"));
        return kovel::process::run({TORMIK09_RUTA, parametros}).value_or(-1);
    }

    std::string leer(const std::string& ruta)
    {
        std::ifstream f(ruta, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    // The text of every PDF the run printed.
    std::string textoImpreso()
    {
        std::string texto;
        for (const auto& f : std::filesystem::directory_iterator(m_carpeta / "pdf")) {
            const std::string salida = m_carpeta / "pdf.txt";
            kovel::process::run({"pdftotext", "-layout", f.path().string(), salida});
            texto += leer(salida);
        }
        return texto;
    }

    // The data of the administration's barcode on the first page of a PDF
    // the run printed, expanded; "" when none decodes.
    std::string codigoBarras()
    {
        for (const auto& f : std::filesystem::directory_iterator(m_carpeta / "pdf")) {
            if (f.path().extension() != ".pdf" && f.path().extension() != ".PDF")
                continue;
            const std::string base = m_carpeta / "pagina";
            kovel::process::run({"pdftoppm", "-r", "200", "-singlefile", "-png", "-f", "1", "-l", "1",
                                 f.path().string(), base});
            const QImage gris = QImage(QString::fromStdString(base + ".png")).convertToFormat(QImage::Format_Grayscale8);
            if (gris.isNull())
                continue;
            ZXing::DecodeHints opciones;
            opciones.setFormats(ZXing::BarcodeFormat::PDF417);
            opciones.setTryHarder(true);
            const auto r = ZXing::ReadBarcode(
                {gris.constBits(), gris.width(), gris.height(), ZXing::ImageFormat::Lum, int(gris.bytesPerLine())},
                opciones);
            if (r.isValid())
                return dcl::expand(std::string(r.bytes().begin(), r.bytes().end())).value_or("");
        }
        return {};
    }

    std::string m_errores;
};

TEST_F(Programa, CleanReturnsOfTheMainProgramPrintAndCloseTheRun)
{
    const struct {
        const char* modelo;
        std::int32_t ejercicio;
        const char* periodo;
        const char* desde;
        const char* hasta;
        std::vector<std::pair<const char*, const char*>> importes;
        const char* cantidad;
        const char* epigrafe = "";
    } casos[] = {
        {"303", 2010, "1", "01-01-2010", "31-03-2010",
         {{"DECLARACION.RG_BI16", "1000"}, {"DECLARACION.RG_CT16", "160"}, {"DECLARACION.POR_NRV", "100"}},
         "160,00"},
        {"390", 2009, "0", "01-01-2009", "31-12-2009",
         {{"DEC_390.RG_BI16", "10000"}, {"DEC_390.RG_CT16", "1600"}, {"DEC_390.POR_NORV", "100"},
          {"DEC_390.POR_TOT", "100"}},
         "1.600,00"},
        // The simplified regime: a heading of its own, no activity declared.
        {"310", 2010, "1", "01-01-2010", "31-03-2010", {}, "GARCIA LOPEZ ANA", "45300"},
        {"391", 2009, "0", "01-01-2009", "31-12-2009", {}, "GARCIA LOPEZ ANA", "45300"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo);
        std::remove(m_fichero.c_str());
        for (const auto& f : std::filesystem::directory_iterator(m_carpeta / "pdf"))
            std::filesystem::remove(f.path());
        auto datos = limpia(c.modelo, c.ejercicio, c.periodo, c.desde, c.hasta);
        for (const auto& [donde, importe] : c.importes) {
            const std::string d = donde;
            poner(datos, d.substr(0, d.find('.')), d.substr(d.find('.') + 1), dinero(importe));
        }
        if (*c.epigrafe)
            poner(datos, "DECLARANTE", "ACT_EPI", Value(c.epigrafe));
        if (std::string(c.modelo) == "390")
            pruebas_declaraciones::SeriesFacturas(datos);
        recalcular(datos);
        ASSERT_TRUE(escribir(datos)) << ::testing::PrintToString(cajas());
        const int salida = ejecutar();
        const std::string errores = leer(m_errores);
        EXPECT_EQ(salida, 0) << errores;
        bool cierre = false;
        EXPECT_FALSE(m_presentacion.booHayErrorGrave(m_errores, cierre)) << errores;
        EXPECT_TRUE(cierre) << errores;
        const std::string impreso = textoImpreso();
        EXPECT_THAT(impreso, ::testing::HasSubstr("12345678Z"));
        EXPECT_THAT(impreso, ::testing::HasSubstr(c.cantidad));
        if (std::string(c.modelo) == "303") {
            const std::string barras = codigoBarras();
            EXPECT_THAT(barras, ::testing::HasSubstr("12345678Z"));
            EXPECT_THAT(barras, ::testing::HasSubstr("GARCIA LOPEZ ANA"));
            // Box 07, the base, and box 08, its quota, in cents.
            EXPECT_THAT(barras, ::testing::HasSubstr("007100000 "));
            EXPECT_THAT(barras, ::testing::HasSubstr("00816000 "));
        }
    }
}

// The simplified regime with its activities: each heading reaches the data
// file in a heading record under its box (the whole key, cut to six
// characters), the print module accepts the return, and the heading is in
// its box in the internet file, its code in its box on the printed form (as
// the screen shows it, the section in a box of its own, never the whole
// key) and its code in the barcode, on the 310's two forms of 2010 and on the 391 with an
// agricultural heading (the 310's agricultural headings have no box: their
// activity travels by its name). The taxpayer's main activity is another heading, so
// that nothing else can show these. The 68320 of the sample catalogue has no
// module values: it travels and is accepted, and the outputs leave out a
// first heading without module units.
TEST_F(Programa, SimplifiedReturnsCarryTheirHeadingsToFormBarcodeAndInternetFile)
{
    struct Epigrafe {
        const char* casilla;
        const char* clave;    // in the heading record and in the internet file
        const char* cifras;   // on the form and in the barcode
    };
    using Valores = std::vector<std::pair<const char*, Value>>;
    const struct {
        const char* nombre;
        const char* modelo;
        std::int32_t ejercicio;
        const char* periodo;
        const char* desde;
        const char* hasta;
        bool segunda;
        Valores valores;   // the return's own object
        std::vector<Epigrafe> epigrafes;
        bool impresos;
    } casos[] = {
        {"310 Q2 2009, 68320", "310", 2009, "2", "01-04-2009", "30-06-2009", false,
         {{"EPIGRAFE_1", Value("1683200")}}, {{"2", "168320", "68320"}}, false},
        {"310 Q2 2009, 45300 and commission", "310", 2009, "2", "01-04-2009", "30-06-2009", false,
         {{"EPIGRAFE_1", Value("145300")}, {"MODULO_1_1", dinero("2")}, {"MODULO_2_1", dinero("3")},
          {"IND_CORR_1", dinero("1")}, {"EPIGRAFE_6", Value("169190")}, {"IMP_TRIM_COM", dinero("1000")}},
         {{"2", "145300", "45300"}, {"52", "169190", "69190"}}, true},
        {"310 Q1 2010, older form, agricultural activity", "310", 2010, "1", "01-01-2010", "31-03-2010", false,
         {{"EPIGRAFE_1", Value("145300")}, {"MODULO_1_1", dinero("2")}, {"IND_CORR_1", dinero("1")},
          {"EPI_ACT_1", Value("06910")}, {"INGR_TRIM_1", dinero("10000")}},
         {{"2", "145300", "45300"}}, true},
        {"310 Q3 2010, newer form", "310", 2010, "3", "01-07-2010", "30-09-2010", true,
         {{"EPIGRAFE_1", Value("145300")}, {"MODULO_1_1", dinero("2")}, {"IND_CORR_1", dinero("1")},
          {"EPIGRAFE_6", Value("172200")}, {"IMP_TRIM_COM", dinero("500")}},
         {{"2", "145300", "45300"}, {"52", "172200", "72200"}}, true},
        {"391 2009, agricultural heading", "391", 2009, "0", "01-01-2009", "31-12-2009", false,
         {{"EPIGRAFE_1", Value("145300")}, {"MODULO_1_1", dinero("2")}, {"MODULO_2_1", dinero("3")},
          {"IND_CORR_1", dinero("1")}, {"EPI_ACT_1", Value("06950")}, {"VOL_INGR_ACT_1", dinero("10000")}},
         {{"1", "145300", "45300"}, {"81", "06950", "06950"}}, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto datos = limpia(c.modelo, c.ejercicio, c.periodo, c.desde, c.hasta);
        poner(datos, "DECLARANTE", "ACT_EPI", Value("68320"));
        const std::string objeto = std::string("DEC_") + c.modelo;
        for (const auto& [propiedad, valor] : c.valores)
            poner(datos, objeto, propiedad, valor);
        KOVEL_MAIN::boo2Semestre2010 = c.segunda;
        KOVEL_MAIN::objGestorIVA->ActualizarCalculos_MEM(datos, nullptr, "P", KOVEL_MAIN::colCargarProrrata(datos),
                                                         c.segunda);
        std::vector<std::string> esperados;
        for (const auto& e : c.epigrafes)
            esperados.push_back(std::string(e.casilla) + " " + e.clave);

        for (const char* tipo : {"P", "I"}) {
            SCOPED_TRACE(tipo);
            const bool internet = std::string(tipo) == "I";
            std::remove(m_fichero.c_str());
            for (const auto& f : std::filesystem::directory_iterator(m_carpeta / "pdf"))
                std::filesystem::remove(f.path());
            ASSERT_TRUE(escribir(datos, tipo)) << ::testing::PrintToString(cajas());
            std::vector<std::string> registros;
            for (const auto& r : deTipo("P00EP"))
                registros.push_back(std::to_string(std::atoi(campo(r, "PARTIDA").c_str())) + " " +
                                    campo(r, "EPIGRAFE"));
            EXPECT_EQ(registros, esperados);

            const std::string fichero = m_carpeta / (std::string("ENVIO DE PRUEBA.") + c.modelo);
            std::filesystem::remove(fichero);
            const int salida = ejecutar(internet ? fichero : std::string());
            const std::string errores = leer(m_errores);
            EXPECT_EQ(salida, 0) << errores;
            bool cierre = false;
            EXPECT_FALSE(m_presentacion.booHayErrorGrave(m_errores, cierre)) << errores;
            EXPECT_TRUE(cierre) << errores;
            if (!c.impresos)
                continue;

            if (internet) {
                ASSERT_EQ(kovel::process::run({"unzip", "-tq", fichero}).value_or(-1), 0);
                const std::string extraido = m_carpeta / "extraido";
                std::filesystem::remove_all(extraido);
                EXPECT_EQ(kovel::process::run({"unzip", "-qo", fichero, "-d", extraido}).value_or(-1), 0);
                std::string contenido;
                for (const auto& f : std::filesystem::directory_iterator(extraido))
                    contenido += leer(f.path().string());
                for (const auto& e : c.epigrafes)
                    EXPECT_THAT(contenido, ::testing::HasSubstr(std::string("<CMP ID='P") + e.casilla +
                                                                "' IMP='S' PRC='N'>" + e.clave + "</CMP>"));
            } else {
                const std::string impreso = textoImpreso();
                const std::string barras = codigoBarras();
                EXPECT_THAT(barras, ::testing::HasSubstr("12345678Z"));
                for (const auto& e : c.epigrafes) {
                    EXPECT_THAT(impreso, ::testing::HasSubstr(e.cifras));
                    if (std::string(e.clave) != e.cifras) {
                        EXPECT_THAT(impreso, ::testing::Not(::testing::HasSubstr(e.clave)));
                    }
                    EXPECT_THAT(barras, ::testing::HasSubstr(e.cifras));
                }
            }
        }
    }
    KOVEL_MAIN::boo2Semestre2010 = false;
}

// An amount in cents as the form and the internet file write it: "1.234,56".
std::string importeEscrito(long long p_centimos)
{
    const bool negativo = p_centimos < 0;
    const long long n = negativo ? -p_centimos : p_centimos;
    std::string enteros = std::to_string(n / 100);
    for (auto i = static_cast<std::ptrdiff_t>(enteros.size()) - 3; i > 0; i -= 3)
        enteros.insert(static_cast<std::size_t>(i), ".");
    const std::string centimos = std::to_string(100 + n % 100).substr(1);
    return (negativo ? "-" : "") + enteros + "," + centimos;
}

TEST_F(Programa, AFull390CarriesEveryBoxToItsFormBarcodeAndInternetFile)
{
    // A 390 of 2009 with accrued VAT at every rate, deductible VAT, the
    // additional information of every row, the territory shares and every
    // special operation: more than 98 boxes hold a value.
    auto datos = limpia("390", 2009, "0", "01-01-2009", "31-12-2009");
    const std::pair<const char*, const char*> importes[] = {
        {"RG_BI4", "1000"},       {"RG_BI7", "2000"},       {"RG_BI16", "10000"},     {"RE_BI05", "600"},
        {"RE_BI1", "500"},        {"RE_BI4", "400"},        {"RE_BI175", "200"},      {"AI_BI", "300"},
        {"AI_CT", "48"},          {"ISP_BI", "250"},        {"ISP_CT", "40"},         {"MBC_BI", "100"},
        {"MBC_CT", "16"},         {"ID_IM", "100"},         {"ID_AI", "48"},          {"ID_RE", "20"},
        {"ID_RI", "10"},          {"VOL_OPER_NV", "500000"}, {"VOL_OPER_TT", "500000"}, {"POR_NORV", "100"},
        {"POR_TOT", "100"},       {"IA_EXIS_INI", "5000"},  {"IA_EXIS_FIN", "6000"},  {"IA_BC_BI4", "100"},
        {"IA_BC_BI7", "200"},     {"IA_BC_BI16", "300"},    {"IA_BC_BI45", "400"},    {"IA_BC_CS45", "18"},
        {"IA_BC_BI", "500"},      {"IA_BC_CS", "25"},       {"IA_GS_BI4", "110"},     {"IA_GS_BI7", "210"},
        {"IA_GS_BI16", "310"},    {"IA_GS_BI", "510"},      {"IA_GS_CS", "30"},       {"IA_BI_BI4", "120"},
        {"IA_BI_BI7", "220"},     {"IA_BI_BI16", "320"},    {"IA_BI_BI", "520"},      {"IA_BI_CS", "35"},
        {"OE_EN_INT", "100"},     {"OE_RG_VI", "200"},      {"OE_EX_DEF", "300"},     {"OE_EN_DEF", "400"},
        {"OE_AR_EX", "500"},      {"OE_DER_DED", "600"},    {"OE_SIN_DER_DED", "700"}, {"OE_INV_SP", "800"},
        {"OE_RE_AGR", "900"},     {"OE_RE_EQ", "1000"},     {"OE_SB_EX", "1100"},     {"OE_SB_PER", "1200"},
    };
    for (const auto& [propiedad, importe] : importes)
        poner(datos, "DEC_390", propiedad, dinero(importe));
    pruebas_declaraciones::SeriesFacturas(datos);
    recalcular(datos);
    // The deductible VAT of the interior operations makes the additional
    // information's deductible total, as the two must agree.
    auto cur = [&](const char* p) {
        kovel::Currency c;
        KOVEL_MAIN::objGestorObjetos->RecuperarValor("DEC_390", p, c, datos->collection("DEC_390"));
        return c;
    };
    const auto interiores = cur("IA_TOT_CD").minus(cur("ID_IM")).value().minus(cur("ID_AI")).value().minus(
        cur("ID_RE"));
    ASSERT_TRUE(interiores);
    poner(datos, "DEC_390", "ID_OI", Value(*interiores));
    recalcular(datos);

    // Every box of the data file, by number: its record kind and value.
    struct Casilla {
        std::string partida;   // as the box table writes it ("03", "130")
        std::string tipo;
        long long centimos = 0;
    };
    auto casillas = [&] {
        std::vector<Casilla> r;
        for (const auto& l : lineas()) {
            if (l.rfind("P00", 0) != 0)
                continue;
            Casilla c;
            c.tipo = l.substr(0, 5);
            const int numero = std::stoi(campo(l, "PARTIDA"));
            c.partida = numero < 10 ? "0" + std::to_string(numero) : std::to_string(numero);
            if (c.tipo == "P00IM")
                c.centimos = (campo(l, "SIGNO") == "-" ? -1 : 1) * std::stoll(campo(l, "IMPORTE"));
            r.push_back(c);
        }
        return r;
    };

    // On paper: accepted, the form and the barcode carry every amount.
    ASSERT_TRUE(escribir(datos)) << ::testing::PrintToString(cajas());
    const auto escritas = casillas();
    EXPECT_GT(escritas.size(), 98u);
    std::set<std::string> numeros;
    for (const auto& c : escritas) numeros.insert(c.partida);
    for (const char* n : {"03", "08", "23", "24", "29", "57", "75", "94", "127", "139", "143"})
        EXPECT_TRUE(numeros.count(n)) << "box " << n << " written";
    EXPECT_EQ(ejecutar(), 0) << leer(m_errores);
    const std::string errores = leer(m_errores);
    bool cierre = false;
    EXPECT_FALSE(m_presentacion.booHayErrorGrave(m_errores, cierre)) << errores;
    EXPECT_TRUE(cierre) << errores;
    EXPECT_THAT(errores, ::testing::Not(::testing::HasSubstr("GRV"))) << errores;
    EXPECT_THAT(errores, ::testing::Not(::testing::HasSubstr("076"))) << errores;
    const std::string impreso = textoImpreso();
    const std::string barras = codigoBarras();
    ASSERT_FALSE(barras.empty());
    // The mark of more than 98 boxes, then the first 98 boxes in box order
    // (the form and the internet file carry them all).
    EXPECT_THAT(barras, ::testing::HasSubstr("X003" + std::to_string(escritas.front().centimos) + " "));
    std::size_t enBarras = 0;
    for (const auto& c : escritas) {
        SCOPED_TRACE("box " + c.partida);
        const std::string tres = std::string(3 - std::min<std::size_t>(3, c.partida.size()), '0') + c.partida;
        if (c.tipo == "P00IM") {
            EXPECT_THAT(impreso, ::testing::HasSubstr(importeEscrito(c.centimos)));
            if (enBarras < 98)
                EXPECT_THAT(barras, ::testing::HasSubstr(tres + std::to_string(c.centimos) + " "));
        }
        ++enBarras;
    }

    // By internet: accepted, the file carries every box under its number.
    std::remove(m_fichero.c_str());
    ASSERT_TRUE(escribir(datos, "I")) << ::testing::PrintToString(cajas());
    const std::string internet = m_carpeta / "ENVIO DE PRUEBA.390";
    EXPECT_EQ(ejecutar(internet), 0) << leer(m_errores);
    bool cierreInternet = false;
    EXPECT_FALSE(m_presentacion.booHayErrorGrave(m_errores, cierreInternet)) << leer(m_errores);
    EXPECT_TRUE(cierreInternet) << leer(m_errores);
    const std::string extraido = m_carpeta / "extraido390";
    ASSERT_EQ(kovel::process::run({"unzip", "-qo", internet, "-d", extraido}).value_or(-1), 0);
    std::string contenido;
    for (const auto& f : std::filesystem::directory_iterator(extraido))
        contenido += leer(f.path().string());
    for (const auto& c : casillas()) {
        SCOPED_TRACE("box " + c.partida);
        const auto donde = contenido.find("<CMP ID='P" + c.partida + "'");
        ASSERT_NE(donde, std::string::npos);
        if (c.tipo != "P00IM")
            continue;
        const auto valor = contenido.find('>', donde) + 1;
        EXPECT_EQ(contenido.substr(valor, contenido.find("</CMP>", valor) - valor), importeEscrito(c.centimos));
    }
}

TEST_F(Programa, GroupReturnsFiledByInternet)
{
    for (const char* modelo : {"322", "353"}) {
        SCOPED_TRACE(modelo);
        std::remove(m_fichero.c_str());
        auto datos = limpia(modelo, 2010, "E", "01-01-2010", "31-01-2010");
        enGrupo(datos, modelo);
        recalcular(datos);
        ASSERT_TRUE(escribir(datos, "I")) << ::testing::PrintToString(cajas());
        const std::string internet = m_carpeta / (std::string("ENVIO DE PRUEBA.") + modelo);
        const int salida = ejecutar(internet);
        const std::string errores = leer(m_errores);
        EXPECT_EQ(salida, 0) << errores;
        bool cierre = false;
        EXPECT_FALSE(m_presentacion.booHayErrorGrave(m_errores, cierre)) << errores;
        EXPECT_TRUE(cierre) << errores;
        ASSERT_EQ(kovel::process::run({"unzip", "-tq", internet}).value_or(-1), 0);
        const std::string extraido = m_carpeta / (std::string("extraido") + modelo);
        EXPECT_EQ(kovel::process::run({"unzip", "-qo", internet, "-d", extraido}).value_or(-1), 0);
        std::string contenido;
        for (const auto& f : std::filesystem::directory_iterator(extraido))
            contenido += leer(f.path().string());
        EXPECT_THAT(contenido, ::testing::HasSubstr("12345678Z"));
        if (std::string(modelo) == "353")
            EXPECT_THAT(contenido, ::testing::HasSubstr("87654321X"));
    }
}

TEST_F(Programa, AReturnThePrintModuleRefusesLeavesASeriousErrorFile)
{
    // A group member's 322 is filed by internet only.
    auto datos = limpia("322", 2010, "E", "01-01-2010", "31-01-2010");
    poner(datos, "DECLARACION", "RG_BI16", dinero("1000"));
    poner(datos, "DECLARACION", "RG_CT16", dinero("160"));
    recalcular(datos);
    ASSERT_TRUE(escribir(datos)) << ::testing::PrintToString(cajas());
    const int salida = ejecutar();
    EXPECT_NE(salida, 0);
    bool cierre = true;
    EXPECT_TRUE(m_presentacion.booHayErrorGrave(m_errores, cierre)) << leer(m_errores);
    EXPECT_FALSE(cierre);
}

} // namespace

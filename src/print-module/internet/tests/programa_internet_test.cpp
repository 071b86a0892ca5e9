// Whole internet runs of the built program, headless: data files of two 303
// returns and of three 322 returns go into one sealed, zipped filing file
// with the returns' values and barcode records, and a filing sheet printed
// to PDF; a 322 data file named for a 303 file stops at its first record;
// the program run from the build's own install folder seals with the
// shipped key.
#include "digest/cls_zev_md5.h"
#include "platform/codepage.h"
#include "platform/collection.h"
#include "platform/process.h"
#include "platform/testing/databases.h"
#include "platform/testing/printed_words.h"
#include "platform/testing/scratch_folder.h"
#include "platform/text.h"
#include "platform/value.h"
#include "records/procesador_ficheros.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <regex>

namespace {

namespace t = kovel::testing;
using kovel::Collection;
using kovel::Value;

const char* kClave = "CLAVEDEPRUEBAKOVEL0048";

std::size_t veces(const std::string& texto, const std::string& trozo)
{
    std::size_t n = 0;
    for (auto p = texto.find(trozo); p != std::string::npos; p = texto.find(trozo, p + 1))
        ++n;
    return n;
}

class ProgramaInternet : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* sub : {"instalacion", "datos", "tmp", "pdf", "windows"})
            std::filesystem::create_directories(carpeta / sub);
        std::filesystem::copy_file(t::builtDatabase("KOVELR09.MDB"), carpeta / "instalacion/KOVELR09.MDB");
        auto db = t::openBuilt("KOVELR09.MDB");
        ASSERT_TRUE(entrada.booFormatos_Cargar(db, "MI_FORMATO_ENTRADA"));
        ASSERT_TRUE(log.booFormatos_Cargar(db, "MI_FORMATO_LOG"));
    }

    std::string registro(const std::string& tipo, std::initializer_list<std::string> valores)
    {
        auto lista = Collection::create();
        lista->add(Value(tipo));
        for (const auto& v : valores)
            lista->add(Value(v));
        auto avisos = Collection::create();
        const std::string r = entrada.strCOL_FTO(tipo, lista, avisos);
        EXPECT_EQ(avisos->count(), 0) << tipo;
        return r;
    }
    std::string importe(const char* partida, long long centimos)
    {
        char cifras[32];
        std::snprintf(cifras, sizeof cifras, "%015lld", centimos);
        return registro("P00IM", {partida, " ", cifras});
    }
    std::string porcentaje(const char* partida) { return registro("P00P3", {partida, "100", ".", "000"}); }

    void cabecera(const char* modelo, const char* periodo, const std::string& nif, const std::string& nombre,
                  const std::string& referencia, const char* desde, const char* hasta, bool grupo)
    {
        lineas.push_back(registro("R01", {modelo, "2010", periodo, "1"}));
        lineas.push_back(registro("R02", {nif, nombre, "KALE NAGUSIA", "3", "", "2", "A", "001", "GASTEIZ", "01001",
                                          "NORVELA", "", "945000000", ""}));
        if (!cuenta.empty())
            lineas.push_back(registro("R03", {cuenta.substr(0, 4), cuenta.substr(4, 4), cuenta.substr(8, 2),
                                              cuenta.substr(10)}));
        lineas.push_back(registro("R04", {referencia, ""}));
        lineas.push_back(registro("R05", {"", "", "", grupo ? "" : "X", grupo ? "X" : "", "", desde, hasta, "", "", ""}));
        lineas.push_back(registro("R06", {"1165910", "COMERCIO", grupo ? "X" : "", "", "", grupo ? "0123/2010" : "", "",
                                          grupo ? "ANA GARCIA" : "", grupo ? "945000000" : ""}));
    }
    // A 303 of the first quarter of 2010 to pay 160,00 (a base of 1.000,00).
    void declaracion303(const std::string& nif, const std::string& nombre, const std::string& referencia)
    {
        cabecera("303", "1T", nif, nombre, referencia, "01-01-2010", "31-03-2010", false);
        for (const auto& r : {importe("00007", 100000), importe("00008", 16000), importe("00023", 16000),
                              importe("00030", 16000), porcentaje("00031"), importe("00032", 16000),
                              importe("00034", 16000), importe("00038", 16000), importe("00041", 16000),
                              importe("00044", 16000)})
            lineas.push_back(r);
    }
    void declaracion322(const std::string& nif, const std::string& nombre, const std::string& referencia)
    {
        cabecera("322", "1M", nif, nombre, referencia, "01-01-2010", "31-01-2010", true);
    }
    // A 322 to pay k times 160,00 (a base of k times 1.000,00 at 16 %), in
    // the boxes of its form: 17 and 18, the total accrued 33, the difference
    // 41, the Norvela share 42 and quota 43, the initial result 49 and the
    // result 52.
    void declaracion322(const std::string& nif, const std::string& nombre, const std::string& referencia, int k)
    {
        declaracion322(nif, nombre, referencia);
        for (const auto& r : {importe("00017", k * 100000), importe("00018", k * 16000), importe("00033", k * 16000),
                              importe("00041", k * 16000), porcentaje("00042"), importe("00043", k * 16000),
                              importe("00049", k * 16000), importe("00052", k * 16000)})
            lineas.push_back(r);
    }
    // A group's entity: kind ("X" dominant, "D" dependent), tax number,
    // participation "ddd" + "ddd", result in cents and settlement number.
    void entidad(const char* tipo, const std::string& nif, const char* participacion, long long centimos,
                 const std::string& liquidacion)
    {
        char cifras[32];
        std::snprintf(cifras, sizeof cifras, "%015lld", centimos < 0 ? -centimos : centimos);
        lineas.push_back(registro("E01", {tipo, nif, participacion, centimos < 0 ? "-" : " ", cifras, liquidacion}));
    }

    int ejecutar(const std::string& extension)
    {
        // A name given alone is taken from the run's current folder, the
        // test's folder, as a user's relative name is.
        const std::string dado = nombreInternet.empty() ? carpeta / ("ENVIO DE PRUEBA." + extension) : nombreInternet;
        internet = nombreInternet.empty() ? dado : carpeta / nombreInternet;
        std::string texto;
        for (const auto& l : lineas)
            texto += l + "\r\n";
        t::writeFile(carpeta / "ZEVDATOS.TXT", kovel::codepage::fromUtf8Lossy(texto, kovel::codepage::CodePage::Windows1252));
        // In the code page the main program writes it in.
        t::writeFile(carpeta / "ZEV0001.TMP", kovel::codepage::fromUtf8Lossy(
                     "[Parametros]\r\nFICHERODATOS=" + (carpeta / "ZEVDATOS.TXT") + "\r\nFICHEROERRORES="
                         + (carpeta / "ZEVERRORES.TXT") + "\r\nFICHEROINTERNET=" + dado
                         + "\r\nCOPIASINTERESADO=1\r\nCOPIASADMINISTRACION=1\r\nIMPRESORA=PDF\r\nZEV=S\r\nIDIOMA="
                         + idioma + "\r\nTIPO_ORIGEN=I\r\nPREVISUALIZAR=\r\n",
                     kovel::codepage::CodePage::Windows1252));
        // From the build's own install folder: the one the program finds itself in.
        t::ScopedEnv instalacion("KOVEL_INSTALL_DIR", desdeInstalacion ? std::optional<std::string>()
                                                                        : std::optional<std::string>(carpeta / "instalacion"));
        t::ScopedEnv windows("KOVEL_WINDOWS_DIR", carpeta / "windows");
        t::ScopedEnv datos("KOVEL_DATA_DIR", carpeta / "datos");
        t::ScopedEnv temporal("TMPDIR", carpeta / "tmp");
        t::ScopedEnv pdf("KOVEL_PDF_DIR", carpetaPdf.empty() ? carpeta / "pdf" : carpetaPdf);
        // Without the test key, the installation has none (its folder holds
        // no configuration).
        t::ScopedEnv clave("KOVEL_ZEV_KEY", sinClave || desdeInstalacion ? std::optional<std::string>()
                                                                         : std::string(kClave));
        t::ScopedEnv plataforma("QT_QPA_PLATFORM", std::string("offscreen"));
        const auto codigo = kovel::process::run({"sh", "-c", "cd \"$3\" && \"$0\" \"$1\" 2>\"$2\"", TORMIK09_RUTA,
                                                 carpeta / "ZEV0001.TMP", carpeta / "salida.txt", carpeta.path()});
        EXPECT_TRUE(codigo.has_value());
        return codigo.value_or(-1);
    }

    // "code type" of the error file's entries (continuation lines skipped).
    std::vector<std::string> codigos() const
    {
        std::vector<std::string> v;
        const std::string texto = t::readFile(carpeta / "ZEVERRORES.TXT");
        std::size_t inicio = 0;
        while (inicio < texto.size()) {
            std::size_t fin = texto.find("\r\n", inicio);
            if (fin == std::string::npos)
                fin = texto.size();
            const std::string linea = texto.substr(inicio, fin - inicio);
            inicio = fin + 2;
            const std::string codigo = kovel::text::trim(log.strFTO_ExtraerCampo(linea, "CODIGO", "", 0));
            if (codigo != "000")
                v.push_back(codigo + " " + kovel::text::trim(log.strFTO_ExtraerCampo(linea, "TIPO_ERROR", "", 0)));
        }
        return v;
    }
    // The filing file's text, after unzip -t passed.
    std::string contenido()
    {
        EXPECT_EQ(kovel::process::run({"unzip", "-tq", internet}).value_or(-1), 0);
        const std::string salida = carpeta / "extraido";
        std::filesystem::create_directories(salida);
        EXPECT_EQ(kovel::process::run({"unzip", "-qo", internet, "-d", salida}).value_or(-1), 0);
        std::vector<std::filesystem::path> dentro;
        for (const auto& f : std::filesystem::directory_iterator(salida))
            dentro.push_back(f.path());
        EXPECT_EQ(dentro.size(), 1u);
        return dentro.empty() ? "" : kovel::codepage::toUtf8Lossy(t::readFile(dentro[0]), kovel::codepage::CodePage::Windows1252);
    }
    // The mark of the body under the test key equals the file's HASH.
    void comprobarMarca(const std::string& texto, const std::string& claveMarca = kClave)
    {
        const auto inicio = texto.find("</RC>\r\n");
        const auto fin = texto.rfind("\r\n</ENVIO>");
        ASSERT_NE(inicio, std::string::npos);
        ASSERT_NE(fin, std::string::npos);
        const std::string cuerpo = carpeta / "cuerpo.txt";
        t::writeFile(cuerpo, kovel::codepage::fromUtf8Lossy(texto.substr(inicio + 7, fin - inicio - 7),
                                                              kovel::codepage::CodePage::Windows1252));
        std::smatch m;
        ASSERT_TRUE(std::regex_search(texto, m, std::regex("<HASH>([0-9A-F]{32})</HASH>")));
        t::ScopedEnv temporal("TMPDIR", carpeta / "tmp");
        clsZevMD5 zev;
        zev.strClave(claveMarca);
        ASSERT_TRUE(zev.booCodificarFichero(cuerpo));
        EXPECT_EQ(zev.strMD5(), m[1].str());
        zev.DestruirFicheroTemporal();
    }
    // The PDF files printed, as text; each kept among the test artifacts.
    std::vector<std::string> pdfs() const
    {
        std::vector<std::string> textos;
        const char* artefactos = std::getenv("KOVEL_TEST_ARTIFACTS");
        const std::string destino = std::string(artefactos ? artefactos : "test-artifacts") + "/tormik09-internet";
        std::filesystem::create_directories(destino);
        for (const auto& f : std::filesystem::directory_iterator(carpetaPdf.empty() ? carpeta / "pdf" : carpetaPdf)) {
            std::filesystem::copy_file(f.path(),
                                       destino + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name()
                                           + ".pdf",
                                       std::filesystem::copy_options::overwrite_existing);
            const std::string txt = carpeta / "pdf.txt";
            kovel::process::run({"pdftotext", "-layout", f.path().string(), txt});
            textos.push_back(t::readFile(txt));
            std::filesystem::remove(txt);
        }
        return textos;
    }
    // No file of the run (page-record files "ZEI", their copies, the
    // file's body) is left in the temporary folder.
    void sinTemporales() const
    {
        for (const auto& f : std::filesystem::recursive_directory_iterator(carpeta / "tmp"))
            EXPECT_FALSE(f.is_regular_file()) << f.path();
    }

    t::ScratchFolder carpeta;
    kovel::registros::clsProcesadorFicheros entrada, log;
    std::vector<std::string> lineas;
    std::string internet;
    bool sinClave = false;
    bool desdeInstalacion = false;
    std::string carpetaPdf;
    // The internet file's name as the parameter file gives it, relative to
    // the test's folder; empty: "ENVIO DE PRUEBA.<model>" there, absolute.
    std::string nombreInternet;
    std::string idioma = "C";
    // The direct-debit account of the next returns written (20 digits), or none.
    std::string cuenta;
};

TEST_F(ProgramaInternet, Dos303EnUnFicheroSelladoYSuHoja)
{
    declaracion303("12345678Z", "GARCIA LOPEZ ANA", "REF303UNO");
    declaracion303("87654321X", "ETXEBERRIA GOIKOETXEA MIREN", "REF303DOS");
    ASSERT_EQ(ejecutar("303"), 0) << ::testing::PrintToString(codigos()) << t::readFile(carpeta / "salida.txt");
    EXPECT_EQ(codigos(), (std::vector<std::string>{"094 MEN", "098 MEN", "098 MEN", "715 MEN"}));

    const std::string texto = contenido();
    EXPECT_EQ(veces(texto, "<DECLAR NAME="), 2u);
    EXPECT_NE(texto.find("<R0>\r\n<MODELO>303</MODELO>\r\n<EJERCICIO>2010</EJERCICIO>\r\n<PERIODO>1</PERIODO>\r\n"
                         "<ORIGEN>TMK30310</ORIGEN>\r\n</R0>"),
              std::string::npos);
    for (const char* nif : {"<NIF>12345678Z</NIF>", "<NIF>87654321X</NIF>"})
        EXPECT_EQ(veces(texto, nif), 1u) << nif;
    EXPECT_EQ(veces(texto, "<PERIODO>1</PERIODO>"), 3u);
    // The base of box 07 and the amount to pay of each return.
    EXPECT_EQ(veces(texto, "<CMP ID='P07' IMP='S' PRC='N'>1.000,00</CMP>"), 2u);
    EXPECT_EQ(veces(texto, "<IMPORTE_RESULTADO>160,00</IMPORTE_RESULTADO>"), 2u);
    // The barcode records of the last return are the data file's copy.
    const std::string pdf = kovel::codepage::toUtf8Lossy(t::readFile(carpeta / "datos/ZEVPDF.TXT"),
                                                         kovel::codepage::CodePage::Windows1252);
    ASSERT_GE(pdf.size(), 6u);
    const auto registroPDF = pdf.substr(0, pdf.find_first_of("\r\n"));
    EXPECT_EQ(registroPDF.rfind("PDFIVA", 0), 0u) << registroPDF;
    const auto datos = texto.find("<REG NAME='2'>", texto.find("<DATOS>"));
    ASSERT_NE(datos, std::string::npos);
    EXPECT_EQ(texto.compare(datos + 16, 18 + registroPDF.size(), "<SUBREG ORDEN='1'>" + registroPDF), 0)
        << texto.substr(datos, 200);
    EXPECT_EQ(veces(texto, "<IMPRESOS>"), 1u);
    comprobarMarca(texto);
    EXPECT_EQ(t::readFile(carpeta / "datos/ZEVNET.TXT"),
              kovel::codepage::fromUtf8Lossy(texto, kovel::codepage::CodePage::Windows1252));
    EXPECT_EQ(std::filesystem::status(carpeta / "datos/ZEVNET.TXT").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // The sheet alone: the collective page and the listing.
    const auto hojas = pdfs();
    ASSERT_EQ(hojas.size(), 1u);
    const std::string& hoja = hojas[0];
    EXPECT_NE(hoja.find("ENVIO DE PRUEBA.303"), std::string::npos) << hoja;
    const auto tamano = std::filesystem::file_size(internet);
    std::string tamanoTexto = std::to_string(tamano);
    for (auto i = static_cast<std::ptrdiff_t>(tamanoTexto.size()) - 3; i > 0; i -= 3)
        tamanoTexto.insert(static_cast<std::size_t>(i), ".");
    EXPECT_NE(hoja.find(tamanoTexto), std::string::npos) << tamanoTexto << "\n" << hoja;
    // Date, size and the number of declarations on one line.
    const std::string tamanoPatron = std::regex_replace(tamanoTexto, std::regex("\\."), "\\.");
    EXPECT_TRUE(std::regex_search(hoja, std::regex("\\d\\d/\\d\\d/\\d{4} +" + tamanoPatron + " +2\\s*\\n"))) << hoja;
    for (const char* fila : {"12345678Z", "87654321X", "GARCIA LOPEZ ANA", "ETXEBERRIA GOIKOETXEA MIREN"})
        EXPECT_NE(hoja.find(fila), std::string::npos) << fila;
    sinTemporales();
}

TEST_F(ProgramaInternet, Tres322ConSuListadoYSusFormularios)
{
    const char* nifs[] = {"12345678Z", "87654321X", "11111111H"};
    declaracion322(nifs[0], "GARCIA LOPEZ ANA", "REF322UNO", 1);
    declaracion322(nifs[1], "ETXEBERRIA GOIKOETXEA MIREN", "REF322DOS", 2);
    declaracion322(nifs[2], "ZUBIRI ARANA JON", "REF322TRES", 3);
    ASSERT_EQ(ejecutar("322"), 0) << ::testing::PrintToString(codigos()) << t::readFile(carpeta / "salida.txt");
    const auto c = codigos();
    ASSERT_FALSE(c.empty());
    EXPECT_EQ(c.back(), "715 MEN");
    EXPECT_EQ(std::count(c.begin(), c.end(), "098 MEN"), 3);

    const std::string texto = contenido();
    EXPECT_EQ(veces(texto, "<DECLAR NAME="), 3u);
    EXPECT_EQ(veces(texto, "<CMP ID='PRES_DEC' IMP='S' PRC='N'>X</CMP>"), 3u);
    EXPECT_EQ(veces(texto, "<CMP ID='NUM_GRUPO' IMP='S' PRC='N'>0123/2010</CMP>"), 3u);
    EXPECT_EQ(veces(texto, "<REG NAME="), 6u);   // three barcode records, three printed copies
    // Each return's element holds its own tax number, period and amounts.
    const char* importes[] = {"160,00", "320,00", "480,00"};
    std::size_t desde = 0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(nifs[i]);
        const auto inicio = texto.find("<DECLAR NAME=", desde);
        ASSERT_NE(inicio, std::string::npos);
        const auto fin = texto.find("</DECLAR>", inicio);
        ASSERT_NE(fin, std::string::npos);
        desde = fin;
        const std::string declaracion = texto.substr(inicio, fin - inicio);
        const std::string importe = importes[i];
        for (const std::string& elemento :
             {"<NIF>" + std::string(nifs[i]) + "</NIF>", std::string("<PERIODO>E</PERIODO>"),
              "<IMPORTE_RESULTADO>" + importe + "</IMPORTE_RESULTADO>",
              "<CMP ID='RDO_INICIAL' IMP='S' PRC='N'>" + importe + "</CMP>",
              "<CMP ID='RDO_AUTOLIQ' IMP='S' PRC='N'>" + importe + "</CMP>"})
            EXPECT_EQ(veces(declaracion, elemento), 1u) << elemento << "\n" << declaracion.substr(0, 3000);
        for (const char* otro : nifs)
            if (otro != nifs[i])
                EXPECT_EQ(declaracion.find(otro), std::string::npos) << otro;
    }
    comprobarMarca(texto);

    const auto hojas = pdfs();
    ASSERT_EQ(hojas.size(), 1u);
    const std::string& hoja = hojas[0];
    for (const char* fila : {"12345678Z", "87654321X", "11111111H", "ZUBIRI ARANA JON"})
        EXPECT_GE(veces(hoja, fila), 2u) << fila;   // the listing, then the return's own form
    EXPECT_NE(hoja.find("0123/2010"), std::string::npos);
    sinTemporales();
}

// The listing of a collective filing as the taxpayer reads it, in both
// languages, for the 303's listing and the group's (two more columns): each
// name whole (the longest a taxpayer's name is stored, 60 characters, and one
// of 40) and each payment method whole (the longest, the payment at a
// collaborating entity, and a direct-debit account), on one line of the
// page with the return's tax number; every word inside the page and none
// over another.
TEST_F(ProgramaInternet, ElListadoMuestraEnterosCadaNombreYCadaFormaDePago)
{
    const std::string largo = "ETXEBERRIA GOIKOETXEA ARANA ARRIZABALAGA MARIA JOSEFA ITZIAR";
    const std::string medio = "ETXEBERRIA GOIKOETXEA ARANA MIREN ITZIAR";
    ASSERT_EQ(largo.size(), 60u);
    ASSERT_EQ(medio.size(), 40u);
    struct Caso {
        const char* modelo;
        const char* idioma;
        // tax number, name, account and the payment method its row shows
        std::vector<std::array<std::string, 4>> filas;
    };
    const Caso casos[] = {
        {"303", "C", {{"12345678Z", largo, "", "Ingreso en entidad colaboradora"},
                      {"87654321X", medio, "21000418450200051332", "2100-0418-45-0200051332"}}},
        {"303", "E", {{"12345678Z", largo, "", "Diru-sarrera erakunde laguntzailean"},
                      {"87654321X", medio, "21000418450200051332", "2100-0418-45-0200051332"}}},
        {"322", "C", {{"12345678Z", largo, "", ""}, {"87654321X", medio, "", ""}}},
        {"322", "E", {{"12345678Z", largo, "", ""}, {"87654321X", medio, "", ""}}},
    };
    for (const auto& caso : casos) {
        const std::string modelo = caso.modelo;
        SCOPED_TRACE(modelo + " " + caso.idioma);
        lineas.clear();
        idioma = caso.idioma;
        int n = 0;
        for (const auto& [nif, nombre, numero, forma] : caso.filas) {
            cuenta = numero;
            const std::string referencia = "REFLISTADO" + std::to_string(++n);
            if (modelo == "303")
                declaracion303(nif, nombre, referencia);
            else
                declaracion322(nif, nombre, referencia, n);
        }
        cuenta.clear();
        std::filesystem::remove_all(carpeta / "pdf");
        std::filesystem::create_directories(carpeta / "pdf");
        ASSERT_EQ(ejecutar(modelo), 0) << ::testing::PrintToString(codigos()) << t::readFile(carpeta / "salida.txt");
        std::vector<std::filesystem::path> hojas;
        for (const auto& f : std::filesystem::directory_iterator(carpeta / "pdf"))
            hojas.push_back(f.path());
        ASSERT_EQ(hojas.size(), 1u);
        // The listing: the page with the payment method's column heading.
        const std::string cabeceraPago = idioma == "E" ? "Ordainketa" : "Forma";
        int listados = 0;
        int numeroPagina = 0;
        for (const auto& pagina : t::printedWords(hojas[0].string(), carpeta / "hoja.html")) {
            ++numeroPagina;
            const auto& palabras = pagina.words;
            if (std::none_of(palabras.begin(), palabras.end(), [&](const auto& w) { return w.text == cabeceraPago; }))
                continue;
            ++listados;
            // The page's lines, each word in its place from left to right.
            std::map<long, std::vector<const t::PrintedWord*>> renglones;
            for (const auto& w : palabras) {
                EXPECT_TRUE(w.x0 >= 0 && w.x1 <= pagina.width && w.y0 >= 0 && w.y1 <= pagina.height)
                    << "\"" << w.text << "\" outside the page";
                renglones[std::lround(w.y0)].push_back(&w);
            }
            std::vector<std::string> textos;
            for (auto& [y, renglon] : renglones) {
                std::sort(renglon.begin(), renglon.end(), [](auto* a, auto* b) { return a->x0 < b->x0; });
                std::string texto;
                for (std::size_t i = 0; i < renglon.size(); ++i) {
                    if (i > 0) {
                        EXPECT_LE(renglon[i - 1]->x1, renglon[i]->x0 + 0.5)
                            << "\"" << renglon[i - 1]->text << "\" over \"" << renglon[i]->text << "\"";
                    }
                    texto += (i > 0 ? " " : "") + renglon[i]->text;
                }
                textos.push_back(texto);
            }
            for (const auto& [nif, nombre, numero, forma] : caso.filas) {
                const std::string fila = nif + " " + nombre + (forma.empty() ? "" : " " + forma);
                EXPECT_TRUE(std::any_of(textos.begin(), textos.end(),
                                        [&](const std::string& l) { return l.find(fila) != std::string::npos; }))
                    << fila << "\n" << ::testing::PrintToString(textos);
            }
            // The listing page, to look at.
            const char* artefactos = std::getenv("KOVEL_TEST_ARTIFACTS");
            const std::string destino = std::string(artefactos ? artefactos : "test-artifacts") + "/tormik09-internet";
            std::filesystem::create_directories(destino);
            const std::string n = std::to_string(numeroPagina);
            kovel::process::run({"pdftoppm", "-r", "80", "-singlefile", "-png", "-f", n, "-l", n, hojas[0].string(),
                                 destino + "/listado-" + modelo + "-" + idioma});
        }
        EXPECT_EQ(listados, 1);
    }
    sinTemporales();
}

TEST_F(ProgramaInternet, Una303LaHojaIndividual)
{
    declaracion303("12345678Z", "GARCIA LOPEZ ANA", "REF303SOLA");
    ASSERT_EQ(ejecutar("303"), 0) << ::testing::PrintToString(codigos()) << t::readFile(carpeta / "salida.txt");
    EXPECT_EQ(veces(contenido(), "<DECLAR NAME="), 1u);
    const auto hojas = pdfs();
    ASSERT_EQ(hojas.size(), 1u);
    EXPECT_NE(hojas[0].find("Hoja de presentación por Internet"), std::string::npos) << hojas[0];
    EXPECT_EQ(hojas[0].find("Relación de declaraciones"), std::string::npos);
    for (const char* texto : {"12345678Z", "GARCIA LOPEZ ANA", "160,00", "ENVIO DE PRUEBA.303"})
        EXPECT_NE(hojas[0].find(texto), std::string::npos) << texto;
    sinTemporales();
}

TEST_F(ProgramaInternet, Un353DelGrupoConSusEntidadesEnElFicheroYEnSuHoja)
{
    cabecera("353", "1M", "12345678Z", "GARCIA LOPEZ ANA", "REF353", "01-01-2010", "31-01-2010", true);
    entidad("X", "12345678Z", "100000", 0, "W12345678");
    entidad("D", "87654321X", "075000", 0, "W10000001");
    entidad("D", "11111111H", "060000", -12345, "W10000002");
    ASSERT_EQ(ejecutar("353"), 0) << ::testing::PrintToString(codigos()) << t::readFile(carpeta / "salida.txt");
    EXPECT_EQ(codigos(), (std::vector<std::string>{"094 MEN", "098 MEN", "715 MEN"}));

    const std::string texto = contenido();
    EXPECT_EQ(veces(texto, "<DECLAR NAME="), 1u);
    EXPECT_NE(texto.find("<ORIGEN>TMK35310</ORIGEN>"), std::string::npos);
    const auto inicio = texto.find("<DECLAR NAME=");
    const auto fin = texto.find("</DECLAR>", inicio);
    ASSERT_NE(fin, std::string::npos);
    const std::string declaracion = texto.substr(inicio, fin - inicio);
    // The dominant entity is the declarant; the dependents fill the entity
    // rows from the second, in record order, and the rest stay empty.
    for (const char* elemento :
         {"<NIF>12345678Z</NIF>", "<CMP ID='PARTICIP_DOM' IMP='S' PRC='N'>100,000</CMP>",
          "<CMP ID='NUM_GRUPO' IMP='S' PRC='N'>0123/2010</CMP>", "<CMP ID='NUM_ENTIDADES' IMP='S' PRC='N'>3</CMP>",
          "<CMP ID='NIF_ENT02' IMP='S' PRC='N'>87654321X</CMP>", "<CMP ID='PART_ENT02' IMP='S' PRC='N'>75,000</CMP>",
          "<CMP ID='LIQ_ENT02' IMP='S' PRC='N'>W10000001</CMP>", "<CMP ID='NIF_ENT03' IMP='S' PRC='N'>11111111H</CMP>",
          "<CMP ID='RDO_ENT03' IMP='S' PRC='N'>-123,45</CMP>", "<CMP ID='PART_ENT03' IMP='S' PRC='N'>60,000</CMP>",
          "<CMP ID='LIQ_ENT03' IMP='S' PRC='N'>W10000002</CMP>", "<CMP ID='NIF_ENT04' IMP='S' PRC='N' />",
          "<CMP ID='NIF_ENT54' IMP='S' PRC='N' />"})
        EXPECT_EQ(veces(declaracion, elemento), 1u) << elemento;
    // One barcode record per entity of the group, the dominant one first.
    for (const char* registro : {"PDF353001X12345678Z+", "PDF353002D87654321X+", "PDF353003D11111111H-12345 "})
        EXPECT_EQ(veces(texto, registro), 1u) << registro;
    comprobarMarca(texto);

    // The sheet of one declaration, then the interested party's form and
    // its list of dependent entities.
    const auto hojas = pdfs();
    ASSERT_EQ(hojas.size(), 1u);
    const std::string& hoja = hojas[0];
    EXPECT_NE(hoja.find("Hoja de presentación por Internet"), std::string::npos) << hoja;
    EXPECT_EQ(hoja.find("Relación de declaraciones"), std::string::npos);
    EXPECT_NE(hoja.find("ENVIO DE PRUEBA.353"), std::string::npos);
    EXPECT_NE(hoja.find("Modelo 353: entidades del grupo"), std::string::npos);
    EXPECT_TRUE(std::regex_search(hoja, std::regex("87654321X +75,000 +W10000001"))) << hoja;
    EXPECT_TRUE(std::regex_search(hoja, std::regex("11111111H +-123,45 +60,000 +W10000002"))) << hoja;
    sinTemporales();
}

TEST_F(ProgramaInternet, SinClaveDeMarcaNoHayFicheroYElCodigoEsDeGeneracionNoDeTamano)
{
    // An installation without its mark key: the file cannot be sealed. The
    // run says the file could not be made ("107"), never that it was too
    // large ("106"), and leaves nothing at the filing path.
    cabecera("353", "1M", "12345678Z", "GARCIA LOPEZ ANA", "REF353", "01-01-2010", "31-01-2010", true);
    entidad("X", "12345678Z", "100000", 0, "W12345678");
    entidad("D", "87654321X", "075000", 0, "W10000001");
    entidad("D", "11111111H", "060000", -12345, "W10000002");
    sinClave = true;
    EXPECT_EQ(ejecutar("353"), 1);
    EXPECT_EQ(codigos(), (std::vector<std::string>{"094 MEN", "098 MEN", "107 GRV", "716 GRV"}));
    EXPECT_NE(t::readFile(carpeta / "salida.txt").find("Error al generar el MD5"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(internet));
    EXPECT_TRUE(pdfs().empty());
    sinTemporales();
}

TEST_F(ProgramaInternet, Un322EnUnFichero303Da184YNoImprime)
{
    declaracion322("12345678Z", "GARCIA LOPEZ ANA", "REF322");
    EXPECT_EQ(ejecutar("303"), 1);
    const auto c = codigos();
    EXPECT_NE(std::find(c.begin(), c.end(), "184 GRV"), c.end());
    EXPECT_EQ(c.back(), "716 GRV");
    EXPECT_TRUE(pdfs().empty());
    EXPECT_FALSE(std::filesystem::exists(internet));
    sinTemporales();
}

// A new user's internet run of the program as the build lays it out: no
// settings of the user's, no test key, the install folder the program
// finds itself in. The file is sealed with the shipped key.
TEST_F(ProgramaInternet, DesdeLaCarpetaDeInstalacionDeLaCompilacion)
{
    declaracion303("12345678Z", "GARCIA LOPEZ ANA", "REF303INST");
    desdeInstalacion = true;
    ASSERT_EQ(ejecutar("303"), 0) << ::testing::PrintToString(codigos()) << t::readFile(carpeta / "salida.txt");
    EXPECT_EQ(codigos(), (std::vector<std::string>{"094 MEN", "098 MEN", "715 MEN"}));
    const std::string texto = contenido();   // unzip -t passes
    EXPECT_EQ(veces(texto, "<DECLAR NAME="), 1u);
    const std::string ajustes = std::filesystem::path(TORMIK09_RUTA).parent_path().parent_path() / "data/ZEV.INI";
    std::smatch m;
    const std::string contenidoAjustes = t::readFile(ajustes);
    ASSERT_TRUE(std::regex_search(contenidoAjustes, m, std::regex("ClaveMarca=([0-9A-Z]{22})"))) << ajustes;
    comprobarMarca(texto, m[1].str());
}

// The filing sheet whose PDF cannot be written (its folder would lie under
// a regular file): the run fails with a serious entry naming the folder,
// instead of closing as if the sheet had been printed.
TEST_F(ProgramaInternet, LaHojaSinPdfHaceFallarLaEjecucion)
{
    declaracion303("12345678Z", "GARCIA LOPEZ ANA", "REF303HOJA");
    t::writeFile(carpeta / "fichero", "no es una carpeta");
    carpetaPdf = carpeta / "fichero/pdf";
    EXPECT_EQ(ejecutar("303"), 1);
    EXPECT_EQ(codigos(), (std::vector<std::string>{"094 MEN", "098 MEN", "120 GRV", "716 GRV"}));
    const std::string errores = kovel::codepage::toUtf8Lossy(t::readFile(carpeta / "ZEVERRORES.TXT"),
                                                             kovel::codepage::CodePage::Windows1252);
    EXPECT_NE(errores.find("'" + carpetaPdf + "'"), std::string::npos) << errores;
    EXPECT_NE(errores.find("----------"), std::string::npos);
    sinTemporales();
}

// A name of exactly `bytes` bytes ending in ".303": plain letters, or with
// accented letters (two bytes each) so that its bytes pass its characters.
std::string nombreDeBytes(std::size_t bytes, bool acentos, const std::string& inicio = "ENVIO ")
{
    std::string nombre = acentos ? inicio + "Í" : inicio;
    while (acentos && nombre.size() + 2 + 4 <= bytes)
        nombre += "ñ";
    nombre += std::string(bytes - 4 - nombre.size(), 'N');
    return nombre + ".303";
}

// The names in `carpeta` that begin as `nombre` does (its first 40 bytes):
// the whole name, a name cut from it, or the working copy of either.
std::vector<std::string> comoElNombre(const std::string& carpeta, const std::string& nombre)
{
    std::vector<std::string> v;
    for (const auto& f : std::filesystem::directory_iterator(carpeta)) {
        const std::string n = f.path().filename().string();
        if (n.compare(0, 40, nombre, 0, 40) == 0)
            v.push_back(n);
    }
    return v;
}

// Every internet file's name the system takes is written whole, its sheet
// printed into a PDF folder of such a name too, in both languages: the
// finished text's working copy ("<stem>_<ext>.tmp", the archive's one entry)
// adds four bytes, and is shortened to fit. A name the parameter file's
// reader cannot give whole (over 254 characters) and one the system does not
// take (over 255 bytes) are refused with their box before any file is made
// under it or under a cut name.
TEST_F(ProgramaInternet, CadaNombreQueElSistemaAdmiteSeEscribeEnteroYElQueNoSeRechaza)
{
    enum class Fin { Entero, LectorParametros, Sistema };
    struct Caso {
        std::size_t bytes;
        bool acentos;
        Fin fin;
    };
    const std::vector<Caso> casos = {
        {250, false, Fin::Entero},        {251, false, Fin::Entero},           {252, false, Fin::Entero},
        {253, false, Fin::Entero},        {254, false, Fin::Entero},           {255, true, Fin::Entero},
        {254, true, Fin::Entero},         {255, false, Fin::LectorParametros}, {256, false, Fin::LectorParametros},
        {256, true, Fin::Sistema},        {257, true, Fin::Sistema},
    };
    declaracion303("12345678Z", "GARCIA LOPEZ ANA", "REF303LARGO");
    const auto datos = lineas;
    for (const char* lengua : {"C", "E"})
        for (const auto& caso : casos) {
            const std::string nombre = nombreDeBytes(caso.bytes, caso.acentos);
            SCOPED_TRACE(std::string(lengua) + " " + std::to_string(caso.bytes) + (caso.acentos ? " acentos" : ""));
            ASSERT_EQ(nombre.size(), caso.bytes);
            for (const auto& f : std::filesystem::directory_iterator(carpeta.path()))
                if (f.path().filename() != "instalacion" && f.path().filename() != "tmp")
                    std::filesystem::remove_all(f.path());
            for (const char* sub : {"datos", "tmp", "pdf", "windows"})
                std::filesystem::create_directories(carpeta / sub);
            // The sheet goes to a PDF folder whose own name has 255 bytes.
            carpetaPdf = carpeta / nombreDeBytes(255, caso.bytes % 2 == 1, "HOJAS ");
            std::filesystem::create_directories(carpetaPdf);
            lineas = datos;
            idioma = lengua;
            nombreInternet = nombre;
            const int codigo = ejecutar("303");
            const std::string salida = t::readFile(carpeta / "salida.txt");
            if (caso.fin == Fin::Entero) {
                ASSERT_EQ(codigo, 0) << ::testing::PrintToString(codigos()) << salida;
                EXPECT_EQ(codigos(), (std::vector<std::string>{"094 MEN", "098 MEN", "715 MEN"}));
                EXPECT_EQ(comoElNombre(carpeta.path(), nombre), std::vector<std::string>{nombre});
                const std::string texto = contenido();
                EXPECT_EQ(veces(texto, "<DECLAR NAME="), 1u);
                comprobarMarca(texto);
                EXPECT_EQ(pdfs().size(), 1u);
            } else {
                EXPECT_NE(codigo, 0) << salida;
                EXPECT_EQ(comoElNombre(carpeta.path(), nombre), std::vector<std::string>{});
                EXPECT_TRUE(pdfs().empty());
                const bool e = std::string(lengua) == "E";
                const std::string largo = std::to_string(kovel::text::len(nombre));
                const std::string esperado =
                    caso.fin == Fin::LectorParametros
                        ? (e ? "'Parametros' ataleko 'FICHEROINTERNET' sarrerako fitxategi-izenak " + largo +
                                   " karaktere ditu, eta ezin ditu 254 baino gehiago izan."
                             : "El nombre de fichero de la entrada 'FICHEROINTERNET' de la sección 'Parametros' tiene " +
                                   largo + " caracteres, y no puede pasar de 254.")
                        : (e ? "Ezin izan da '" + internet + "' Interneteko fitxategia sortu"
                             : "No se pudo crear el fichero Internet '" + internet + "'");
                EXPECT_NE(salida.find(esperado), std::string::npos) << salida;
                EXPECT_EQ(salida.find("comprimir"), std::string::npos) << salida;
            }
            sinTemporales();
        }
}

} // namespace

// The print module run from end to end as the main program runs it: a data
// file of three clean 303 returns (second half of 2010 to pay, first half to
// pay, a negative result carried forward), headless, to the "PDF" printer.
// The real model classes check each return first. The PDF holds each copy's
// texts; every administration copy carries a barcode that decodes, once
// expanded, to the control record and the declaration's barcode record; the
// interested party's copies carry none; the error file closes each
// declaration and the run as processed, and the program ends with 0. Where
// the PDF cannot be written, the return is not printed and the run says so.
#include "external/cls_pdf.h"
#include "external/tests/dcl_decoder.h"
#include "platform/codepage.h"
#include "platform/process.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"
#include "platform/text.h"
#include "records/procesador_ficheros.h"

#include <QImage>
#include <ZXing/ReadBarcode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace t = kovel::testing;
using kovel::Value;

const std::string kNif = "B48123459";

std::string leerProgramaSalidas(const std::string& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

struct Codigo {
    bool valido = false;
    std::string bytes;
};

Codigo leerCodigo(const std::string& png)
{
    Codigo c;
    const QImage imagen(QString::fromStdString(png));
    if (imagen.isNull())
        return c;
    const QImage gris = imagen.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints opciones;
    opciones.setFormats(ZXing::BarcodeFormat::PDF417);
    opciones.setTryHarder(true);
    const auto r = ZXing::ReadBarcode(
        {gris.constBits(), gris.width(), gris.height(), ZXing::ImageFormat::Lum, int(gris.bytesPerLine())}, opciones);
    c.valido = r.isValid();
    c.bytes.assign(r.bytes().begin(), r.bytes().end());
    return c;
}

class Programa : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* c : {"instalacion", "datos", "pdf", "tmp"})
            std::filesystem::create_directories(carpeta / c);
        std::filesystem::copy_file(t::builtDatabase("KOVELR09.MDB"), carpeta / "instalacion/KOVELR09.MDB");
        ASSERT_TRUE(formatos.booFormatos_Cargar(t::openBuilt("KOVELR09.MDB"), "MI_FORMATO_ENTRADA"));
    }

    std::string registro(const std::string& tipo, std::initializer_list<std::string> valores)
    {
        auto lista = kovel::Collection::create();
        lista->add(Value(tipo));
        for (const auto& v : valores)
            lista->add(Value(v));
        auto avisos = kovel::Collection::create();
        const std::string r = formatos.strCOL_FTO(tipo, lista, avisos);
        EXPECT_TRUE(avisos->empty()) << tipo << ": " << (avisos->empty() ? "" : avisos->item(1).toText());
        return r;
    }

    // One 303 return of 2010 the checks accept: the period, its dates, the
    // sequence, the box of the served territory's share (all of it), then
    // (box, sign, amount in cents) of its boxes.
    void declaracion(const std::string& periodo, const std::string& desde, const std::string& hasta,
                     const std::string& referencia, const char* casillaPorcentaje,
                     std::initializer_list<std::tuple<int, char, long long>> casillas)
    {
        lineas.push_back(registro("R01", {"303", "2010", periodo, "1"}));
        lineas.push_back(registro("R02", {kNif, "CONSTRUCCIONES ARRATIA SL", "KALE NAGUSIA", "3", "", "2", "A", "001",
                                          "GASTEIZ", "01001", "NORVELA", "", "945123456", ""}));
        lineas.push_back(registro("R04", {referencia, ""}));
        lineas.push_back(registro("R05", {"", "", "", "X", "", "", desde, hasta, "", "Régimen general",
                                          "Araubide orokorra"}));
        lineas.push_back(registro("R06", {"1165910", "COMERCIO", "", "", "", "", "", "", ""}));
        lineas.push_back(registro("P00P3", {casillaPorcentaje, "100", ".", "000"}));
        for (const auto& [casilla, signo, centimos] : casillas) {
            char p[8], i[24];
            std::snprintf(p, sizeof p, "%05d", casilla);
            std::snprintf(i, sizeof i, "%015lld", centimos);
            lineas.push_back(std::string("P00IM") + p + signo + i);
        }
    }

    int ejecutar()
    {
        std::string texto;
        for (const auto& l : lineas)
            texto += l + "\r\n";
        t::writeFile(carpeta / "ZEVDATOS.TXT", texto);
        t::writeFile(carpeta / "ZEV0001.TMP",
                     "[Parametros]\r\nFICHERODATOS=" + (carpeta / "ZEVDATOS.TXT") + "\r\nFICHEROERRORES=" +
                         (carpeta / "ZEVERRORES.TXT") +
                         "\r\nFICHEROINTERNET=\r\nCOPIASINTERESADO=1\r\nCOPIASADMINISTRACION=1\r\nIMPRESORA=PDF\r\n"
                         "ZEV=N\r\nIDIOMA=C\r\nTIPO_ORIGEN=I\r\nPREVISUALIZAR=\r\n");
        t::ScopedEnv instalacion("KOVEL_INSTALL_DIR", carpeta / "instalacion");
        t::ScopedEnv datos("KOVEL_DATA_DIR", carpeta / "datos");
        t::ScopedEnv pdf("KOVEL_PDF_DIR", carpetaPdf);
        t::ScopedEnv tmp("TMPDIR", carpeta / "tmp");
        t::ScopedEnv plataforma("QT_QPA_PLATFORM", "offscreen");
        // The boxes of a headless run go to the standard error.
        return kovel::process::run({"sh", "-c", "\"$0\" \"$1\" 2>\"$2\"", TORMIK09_RUTA, carpeta / "ZEV0001.TMP",
                                    carpeta / "cajas.txt"})
            .value_or(-1);
    }

    // Codes of the error file's entries, in order.
    std::vector<std::string> codigos() const
    {
        std::vector<std::string> r;
        std::istringstream f(leerProgramaSalidas(carpeta / "ZEVERRORES.TXT"));
        std::string linea;
        while (std::getline(f, linea))
            if (linea.size() >= 40 && kovel::text::trim(linea.substr(33, 7)) != "-----")
                r.push_back(linea.substr(29, 3));
        return r;
    }

    t::ScratchFolder carpeta;
    std::string carpetaPdf = carpeta / "pdf";
    kovel::registros::clsProcesadorFicheros formatos;
    std::vector<std::string> lineas;
};

TEST_F(Programa, ThreeReturnsPrintedToPdfWithTheirBarcodes)
{
    // Second half (the newer form's boxes): 1.000,00 at 18 % to pay; first
    // half: 2.500,50 at 16 % to pay; then deductible VAT only (current goods
    // bought for 7.716,00 at 16 %, in the additional information too), the
    // result carried forward to compensate.
    declaracion("3T", "01-07-2010", "30-09-2010", "REF-TERCERO", "00032",
                {{7, '+', 100000}, {8, '+', 18000}, {23, '+', 18000}, {31, '+', 18000}, {33, '+', 18000},
                 {36, '+', 18000}, {40, '+', 18000}, {43, '+', 18000}});
    declaracion("2T", "01-04-2010", "30-06-2010", "REF-SEGUNDO", "00031",
                {{7, '+', 250050}, {8, '+', 40008}, {23, '+', 40008}, {30, '+', 40008}, {32, '+', 40008},
                 {34, '+', 40008}, {38, '+', 40008}, {41, '+', 40008}, {44, '+', 40008}});
    declaracion("1T", "01-01-2010", "31-03-2010", "REF-PRIMERO", "00031",
                {{24, '+', 123456}, {29, '+', 123456}, {30, '-', 123456}, {32, '-', 123456}, {34, '-', 123456},
                 {36, '+', 123456}, {56, '+', 771600}, {57, '+', 123456}, {58, '+', 123456}, {65, '+', 771600},
                 {66, '+', 123456}, {67, '+', 123456}, {98, '+', 771600}, {99, '+', 123456}, {100, '+', 123456}});
    EXPECT_EQ(ejecutar(), 0) << leerProgramaSalidas(carpeta / "ZEVERRORES.TXT");
    EXPECT_EQ(codigos(), (std::vector<std::string>{"094", "098", "098", "098", "715"}));

    // One PDF job per return, named after the return (tax number, model,
    // year, period): two copies each, a first page and two box pages a copy.
    std::vector<std::string> hechos;
    for (const auto& e : std::filesystem::directory_iterator(carpeta / "pdf"))
        hechos.push_back(e.path().filename().string());
    std::sort(hechos.begin(), hechos.end());
    const std::string nif = kNif;
    EXPECT_EQ(hechos, (std::vector<std::string>{nif + "-303-2010-1.pdf", nif + "-303-2010-2.pdf",
                                                nif + "-303-2010-3.pdf"}));
    // In the order printed.
    std::vector<std::string> pdfs;
    for (const char* periodo : {"3", "2", "1"})
        pdfs.push_back(carpeta / ("pdf/" + nif + "-303-2010-" + periodo + ".pdf"));
    for (const auto& pdf : pdfs)
        ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf;
    const char* artefactos = std::getenv("KOVEL_TEST_ARTIFACTS");
    const std::string salida = std::string(artefactos ? artefactos : "test-artifacts") + "/tormik09";
    std::filesystem::create_directories(salida);

    // Page n of the run: page (n - 1) % 6 + 1 of the return's own PDF.
    const auto pagina = [&](int n) {
        const std::string txt = carpeta / ("pagina" + std::to_string(n) + ".txt");
        const std::string local = std::to_string((n - 1) % 6 + 1);
        EXPECT_EQ(kovel::process::run({"pdftotext", "-layout", "-f", local, "-l", local, pdfs[(n - 1) / 6], txt})
                      .value_or(-1), 0);
        return leerProgramaSalidas(txt);
    };
    // Each page is rendered and read back in the test's own folder: the
    // artifacts folder, shared by runs of the suite at the same time, only
    // gets a copy to look at.
    const auto imagen = [&](int n) {
        const std::string nombre = "pagina-" + std::to_string(n);
        const std::string base = carpeta / nombre;
        const std::string local = std::to_string((n - 1) % 6 + 1);
        EXPECT_EQ(kovel::process::run({"pdftoppm", "-r", "200", "-singlefile", "-png", "-f", local, "-l", local,
                                       pdfs[(n - 1) / 6], base}).value_or(-1), 0);
        std::error_code ec;
        std::filesystem::copy_file(base + ".png", salida + "/" + nombre + ".png",
                                   std::filesystem::copy_options::overwrite_existing, ec);
        return base + ".png";
    };

    const struct {
        const char* periodo;
        const char* importe;
        const char* codigoPeriodo;
    } esperadas[] = {{"Tercer trimestre", "1.000,00", "3"},
                     {"Segundo trimestre", "2.500,50", "2"},
                     {"Primer trimestre", "-1.234,56", "1"}};
    int n = 1;
    for (const auto& d : esperadas) {
        for (const bool administracion : {true, false}) {
            SCOPED_TRACE(std::string(d.periodo) + (administracion ? " administración" : " interesado"));
            const std::string primera = pagina(n);
            EXPECT_NE(primera.find(administracion ? "Ejemplar para la Administración" : "Ejemplar para el interesado"),
                      std::string::npos);
            EXPECT_NE(primera.find(kNif), std::string::npos);
            EXPECT_NE(primera.find("CONSTRUCCIONES ARRATIA SL"), std::string::npos);
            EXPECT_NE(primera.find(d.periodo), std::string::npos);
            EXPECT_NE(primera.find("V1.6 2-20"), std::string::npos);
            EXPECT_NE((pagina(n + 1) + pagina(n + 2)).find(d.importe), std::string::npos);

            const Codigo codigo = leerCodigo(imagen(n));
            EXPECT_EQ(codigo.valido, administracion);
            if (administracion && codigo.valido) {
                const std::string datos = dcl::expand(codigo.bytes).value_or("");
                ASSERT_GT(datos.size(), 100u);
                const std::string registro = datos.substr(100);
                EXPECT_EQ(registro.rfind(std::string("PDFIVA30310") + d.codigoPeriodo, 0), 0u) << registro;
                EXPECT_NE(registro.find(kNif + "CONSTRUCCIONES ARRATIA SL"), std::string::npos);
                EXPECT_EQ(registro.find("\r\n"), std::string::npos);
                if (std::string(d.codigoPeriodo) == "1") {
                    // The last declaration's data file stays as ZEVPDF.TXT: the
                    // barcode holds its control record and then exactly it.
                    const std::string zevpdf = carpeta / "datos/ZEVPDF.TXT";
                    EXPECT_EQ(datos, clsPDF().strRegistroControl("A1", zevpdf) + leerProgramaSalidas(zevpdf));
                }
            }
            n += 3;
        }
    }
    // Nothing after a return's last copy: pdftotext ends every page with a
    // form feed.
    for (const auto& pdf : pdfs) {
        const std::string todo = carpeta / "todo.txt";
        ASSERT_EQ(kovel::process::run({"pdftotext", pdf, todo}).value_or(-1), 0);
        const std::string texto = leerProgramaSalidas(todo);
        EXPECT_EQ(std::count(texto.begin(), texto.end(), '\f'), 6) << pdf;
    }
}

// A folder that refuses the PDF file: its path lies under a regular file (it
// cannot be created), or it is read-only (for root, who writes anyway, also
// made immutable). The return is not printed: no "098", a serious entry
// that names the folder and the reason, "716", exit 1, one box for the run,
// and no PDF anywhere.
TEST_F(Programa, NoPdfNoSuccess)
{
    const struct {
        const char* caso;
        const char* razon;
    } casos[] = {{"bajo un fichero", "la carpeta no existe y no se puede crear"},
                 {"de solo lectura", "no se puede escribir ahí"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        lineas.clear();
        std::filesystem::remove(carpeta / "ZEVERRORES.TXT");
        bool inmutable = false;
        if (std::string(c.caso) == "bajo un fichero") {
            t::writeFile(carpeta / "fichero", "no es una carpeta");
            carpetaPdf = carpeta / "fichero/pdf";
        } else {
            carpetaPdf = carpeta / "solo-lectura";
            std::filesystem::create_directories(carpetaPdf);
            ::chmod(carpetaPdf.c_str(), 0555);
            if (::geteuid() == 0)
                inmutable = kovel::process::run({"chattr", "+i", carpetaPdf}).value_or(-1) == 0;
            if (::access(carpetaPdf.c_str(), W_OK) == 0 && !inmutable)
                GTEST_SKIP() << "no folder here refuses a file to this user";
        }
        declaracion("2T", "01-04-2010", "30-06-2010", "REF-SIN-PDF", "00031",
                    {{7, '+', 250050}, {8, '+', 40008}, {23, '+', 40008}, {30, '+', 40008}, {32, '+', 40008},
                     {34, '+', 40008}, {38, '+', 40008}, {41, '+', 40008}, {44, '+', 40008}});
        const int codigo = ejecutar();
        if (inmutable)
            kovel::process::run({"chattr", "-i", carpetaPdf});
        EXPECT_EQ(codigo, 1);
        EXPECT_EQ(codigos(), (std::vector<std::string>{"094", "120", "099", "716"}));
        // The serious entry: the folder and the reason, whatever the record cut.
        std::string tipo, descripcion;
        std::istringstream f(leerProgramaSalidas(carpeta / "ZEVERRORES.TXT"));
        bool dentro = false;
        for (std::string l; std::getline(f, l);) {
            if (l.size() < 41)
                continue;
            const std::string codigoEntrada = l.substr(29, 3);
            if (codigoEntrada != "000")
                dentro = codigoEntrada == "120";
            if (codigoEntrada == "120")
                tipo = kovel::text::trim(l.substr(33, 7));
            if (dentro)
                descripcion += kovel::text::trim(kovel::codepage::toUtf8Lossy(
                                   l.substr(41), kovel::codepage::CodePage::Windows1252)) + " ";
        }
        // The lines (each ended by CR LF) break the text between words:
        // where it breaks depends on how long the folder's path is.
        std::string unida;
        for (char ch : descripcion) {
            if (ch == '\r') ch = ' ';
            if (ch != ' ' || (!unida.empty() && unida.back() != ' ')) unida += ch;
        }
        descripcion = unida;
        EXPECT_EQ(tipo, "GRV");
        EXPECT_NE(descripcion.find("'" + carpetaPdf + "'"), std::string::npos) << descripcion;
        EXPECT_NE(descripcion.find(c.razon), std::string::npos) << descripcion;
        const std::string cajas = leerProgramaSalidas(carpeta / "cajas.txt");
        std::size_t veces = 0;
        for (auto p = cajas.find("Printer error"); p != std::string::npos; p = cajas.find("Printer error", p + 1))
            ++veces;
        EXPECT_EQ(veces, 1u) << cajas;
        if (std::filesystem::is_directory(carpetaPdf))
            EXPECT_TRUE(std::filesystem::is_empty(carpetaPdf));
        EXPECT_FALSE(std::filesystem::exists(carpeta / "pdf") && !std::filesystem::is_empty(carpeta / "pdf"));
    }
}

// What a run reads once and keeps (the parameters, the backgrounds found,
// the fonts, the code-page converters) changes nothing printed: a return
// printed third in a run gives the same pages, text and barcode as the
// same return printed alone, and the error file the same entries.
TEST_F(Programa, AReturnPrintedAfterOthersPrintsAsItPrintsAlone)
{
    const auto segundo = [&] {
        declaracion("2T", "01-04-2010", "30-06-2010", "REF-SEGUNDO", "00031",
                    {{7, '+', 250050}, {8, '+', 40008}, {23, '+', 40008}, {30, '+', 40008}, {32, '+', 40008},
                     {34, '+', 40008}, {38, '+', 40008}, {41, '+', 40008}, {44, '+', 40008}});
    };
    // Each page of a run's last PDF (the last written: the files are named
    // after their returns, not in the order of the run): its text and its
    // picture in grey.
    const auto paginas = [&](const std::string& nombre) {
        std::vector<std::string> pdfs;
        for (const auto& e : std::filesystem::directory_iterator(carpetaPdf))
            pdfs.push_back(e.path().string());
        std::sort(pdfs.begin(), pdfs.end(), [](const std::string& a, const std::string& b) {
            return std::filesystem::last_write_time(a) < std::filesystem::last_write_time(b);
        });
        std::vector<std::string> r;
        if (pdfs.empty())
            return r;
        for (int p = 1; p <= 6; ++p) {
            const std::string base = carpeta / (nombre + std::to_string(p));
            const std::string n = std::to_string(p);
            EXPECT_EQ(kovel::process::run({"pdftotext", "-layout", "-f", n, "-l", n, pdfs.back(), base + ".txt"})
                          .value_or(-1), 0);
            EXPECT_EQ(kovel::process::run({"pdftoppm", "-r", "100", "-gray", "-singlefile", "-f", n, "-l", n,
                                           pdfs.back(), base}).value_or(-1), 0);
            r.push_back(leerProgramaSalidas(base + ".txt"));
            r.push_back(leerProgramaSalidas(base + ".pgm"));
        }
        EXPECT_EQ(kovel::process::run({"pdftoppm", "-r", "200", "-singlefile", "-png", "-f", "1", "-l", "1",
                                       pdfs.back(), carpeta / (nombre + "-codigo")}).value_or(-1), 0);
        for (const auto& pdf : pdfs)
            std::filesystem::remove(pdf);
        return r;
    };
    // The error file's entries after the return's number in the run.
    const auto entradas = [&] {
        std::vector<std::string> r;
        std::istringstream f(leerProgramaSalidas(carpeta / "ZEVERRORES.TXT"));
        for (std::string l; std::getline(f, l);)
            r.push_back(l.size() > 8 ? l.substr(8) : l);
        return r;
    };

    segundo();
    ASSERT_EQ(ejecutar(), 0);
    const std::vector<std::string> sola = paginas("sola");
    const std::vector<std::string> entradasSola = entradas();
    ASSERT_EQ(sola.size(), 12u);
    const std::string zevpdfSola = leerProgramaSalidas(carpeta / "datos/ZEVPDF.TXT");

    lineas.clear();
    declaracion("3T", "01-07-2010", "30-09-2010", "REF-TERCERO", "00032",
                {{7, '+', 100000}, {8, '+', 18000}, {23, '+', 18000}, {31, '+', 18000}, {33, '+', 18000},
                 {36, '+', 18000}, {40, '+', 18000}, {43, '+', 18000}});
    segundo();
    segundo();
    ASSERT_EQ(ejecutar(), 0);
    const std::vector<std::string> tercera = paginas("tercera");
    ASSERT_EQ(tercera.size(), sola.size());
    // The administration copy's first page carries the barcode, which holds
    // the return's own identifier (new for every return printed): its
    // declaration record is compared without it instead of its picture.
    for (std::size_t i = 0; i < sola.size(); ++i)
        if (i != 1)
            EXPECT_TRUE(tercera[i] == sola[i]) << "page " << i / 2 + 1 << (i % 2 ? " picture" : " text");
    const auto registroCodigo = [&](const std::string& nombre) {
        const Codigo codigo = leerCodigo(carpeta / (nombre + "-codigo.png"));
        EXPECT_TRUE(codigo.valido) << nombre;
        const std::string datos = dcl::expand(codigo.bytes).value_or("");
        std::string registro = datos.size() > 100 ? datos.substr(100) : std::string();
        if (const auto zev = registro.find("ZEV "); zev != std::string::npos && zev + 13 <= registro.size())
            registro.replace(zev + 4, 9, 9, '*');
        return registro;
    };
    const std::string registroSola = registroCodigo("sola");
    EXPECT_FALSE(registroSola.empty());
    EXPECT_EQ(registroCodigo("tercera"), registroSola);
    // The same return's entries close the run the same way.
    const std::vector<std::string> entradasTercera = entradas();
    ASSERT_GE(entradasTercera.size(), entradasSola.size());
    EXPECT_EQ(std::vector<std::string>(entradasTercera.end() - 2, entradasTercera.end()),
              std::vector<std::string>(entradasSola.end() - 2, entradasSola.end()));
    const std::string zevpdf = leerProgramaSalidas(carpeta / "datos/ZEVPDF.TXT");
    EXPECT_EQ(zevpdf.size(), zevpdfSola.size());
}

} // namespace

// The draft listing: its values by data type, its pages and header, its
// two destinations, the second-half tables, and the rows it reads.
#include "declaraciones_prueba.h"

#include "build_paths.h"

#include "main-program/draft/listado_borrador.h"

#include "common/widgets/line_printer.h"
#include "database/interfaz_almac_dao36.h"
#include "messages/gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "platform/testing/scratch_folder.h"
#include "platform/text.h"

#include <QProcess>
#include <QStringList>

#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
using pruebas_declaraciones::Importe;

// Most tests build a return in memory with devolucion, change single boxes with poner and take the
// listing as one string from listar, which lineasDe and paginasDe then split for checking. Printer
// tests call GenerarBorrador themselves, with either a recording printer or the "PDF" printer. The
// clock is fixed in listar, so equal data gives equal text, which the comparison with this golden
// file relies on. The last test leaves the listing aside and queries the tables and messages it
// depends on.
const std::string kBorradorOro = std::string(KOVEL_SOURCE_DIR) + "/src/main-program/draft/tests/borrador_353.txt";

// The listing as text lines (FICHERO), with a fixed clock.
class ConBorrador : public pruebas_declaraciones::ConDeclaraciones {
protected:
    // Gives a new return whose taxpayer name is set to a fixed text, so that the header's taxpayer
    // line can be compared whole.
    CollectionPtr devolucion(const std::string& modelo, std::int32_t ejercicio, const std::string& periodo)
    {
        clsDeclaracion decl;
        auto datos = nueva(decl, modelo, ejercicio, periodo);
        KOVEL_MAIN::objGestorObjetos->AsignarValor("DECLARANTE", "NOMBRE", Value("KOVEL, S.A."),
                                                   datos->collection("DECLARANTE"));
        return datos;
    }
    // The object name serves twice, as the type AsignarValor works with and as the key of that
    // object's collection in datos, so the return must already hold the object.
    void poner(const CollectionPtr& datos, const std::string& objeto, const std::string& propiedad, const Value& v)
    {
        KOVEL_MAIN::objGestorObjetos->AsignarValor(objeto, propiedad, v, datos->collection(objeto));
    }
    // Each call uses a new clsListadoBorrador, because one object makes one listing; a test may
    // therefore list the same return several times.
    std::string listar(const CollectionPtr& datos, const std::string& idioma = "C")
    {
        clsListadoBorrador listado;
        // Single digits carry their leading zero here, as the header shows the date and time in
        // the form DD/MM/YYYY HH:MM:SS.
        listado.fnReloj = [](std::string& f, std::string& h) {
            f = "05/03/2010";
            h = "09:07:05";
        };
        std::ostringstream salida;
        listado.GenerarBorrador(datos, idioma, "FICHERO", &salida);
        return salida.str();
    }
    // Splits at CR LF and keeps empty lines: "a", CR LF, CR LF, "b", CR LF gives "a", "" and "b".
    // A last piece without its CR LF fails the test and is left out; an empty text gives no lines.
    static std::vector<std::string> lineasDe(const std::string& texto)
    {
        std::vector<std::string> lineas;
        std::size_t inicio = 0;
        while (inicio < texto.size()) {
            const std::size_t fin = texto.find("\r\n", inicio);
            EXPECT_NE(fin, std::string::npos) << "every line ends in CR LF";
            if (fin == std::string::npos)
                break;
            lineas.push_back(texto.substr(inicio, fin - inicio));
            inicio = fin + 2;
        }
        return lineas;
    }
    // Pages: each begins with the separator line and the title.
    static std::vector<std::vector<std::string>> paginasDe(const std::vector<std::string>& lineas)
    {
        std::vector<std::vector<std::string>> paginas;
        // The stream has no page feeds, so a page is recognised by its first two lines. The title
        // looked for is the Spanish one: a Basque listing would give no pages here, and its test
        // works on the plain lines instead.
        for (std::size_t i = 0; i < lineas.size(); ++i) {
            if (i + 1 < lineas.size() && lineas[i] == std::string(130, '-') &&
                lineas[i + 1].find("BORRADOR DECLARACI") != std::string::npos)
                paginas.emplace_back();
            // Lines ahead of the first header belong to no page and are dropped; the check also
            // keeps back() off an empty vector.
            if (!paginas.empty())
                paginas.back().push_back(lineas[i]);
        }
        return paginas;
    }
};

TEST_F(ConBorrador, ValuesAreWrittenByDataTypeRightAlignedInTwenty)
{
    auto datos = devolucion("310", 2009, "1T");
    const CollectionPtr m = datos->collection("DEC_310");
    struct CasoValorBorrador {
        const char* objeto;
        const char* propiedad;
        Value valor;
        const char* idioma;
        std::string esperado;
    };
    const std::string veinte(20, ' ');
    // Zero amounts, zero counts and "N" in a flag all come out blank, while "S" becomes "X". "NO"
    // in a name stays as it is, because the data type decides and not the text. -3.456 is rounded
    // to "-3,46", and the code "12" is filled with zeros to five digits. The 25-letter name loses
    // its first five letters, since a value that is too long keeps its last 20 characters.
    const CasoValorBorrador casos[] = {
        {"DEC_310", "TOTAL_DEUDA", Value(Importe("0")), "C", veinte},
        {"DEC_310", "TOTAL_DEUDA", Value(Importe("1200000.5")), "C", "        1.200.000,50"},
        {"DEC_310", "TOTAL_DEUDA", Value(Importe("-3.456")), "E", "               -3,46"},
        {"DEC_310", "IND_CORR_1", Value(Importe("1.25")), "C", "                1,25"},
        {"DEC_310", "PORCEN_EPI_1", Value(Importe("0")), "C", veinte},
        {"DEC_310", "SIN_ACT", Value("S"), "C", std::string(19, ' ') + "X"},
        {"DEC_310", "SIN_ACT", Value("N"), "C", veinte},
        {"DECLARANTE", "NOMBRE", Value("NO"), "C", std::string(18, ' ') + "NO"},
        {"DECLARANTE", "NOMBRE", Value("ABCDEFGHIJKLMNOPQRSTUVWXY"), "C", "FGHIJKLMNOPQRSTUVWXY"},
        {"DEC_310", "EPI_COD_1", Value("12"), "C", std::string(15, ' ') + "00012"},
        {"DEC_310", "TEMP_EP1", Value(std::int32_t(0)), "C", veinte},
        {"DEC_310", "TEMP_EP1", Value(std::int32_t(7)), "C", std::string(19, ' ') + "7"},
    };
    clsListadoBorrador listado;
    for (const auto& c : casos) {
        // The instance follows the object of the row, so the DECLARANTE rows write to the
        // taxpayer's collection and the others to the 310's. Rows on the same property overwrite
        // each other, which is why each value is checked straight after it is set.
        const CollectionPtr instancia = datos->collection(c.objeto);
        KOVEL_MAIN::objGestorObjetos->AsignarValor(c.objeto, c.propiedad, c.valor, instancia);
        EXPECT_EQ(listado.strValorIMP(c.objeto, c.propiedad, instancia, c.idioma), c.esperado)
            << c.objeto << "." << c.propiedad << " " << c.valor.toText();
    }
    // A property the object lacks: its box, and 20 blanks.
    m_cajas.clear();
    EXPECT_EQ(listado.strValorIMP("DEC_310", "NO_EXISTE", m, "C"), veinte);
    ASSERT_EQ(cajas().size(), 1u);
    // Just the first ten characters are compared, which leaves the rest of the box's text free to
    // change.
    EXPECT_EQ(cajas()[0].substr(0, 10), "Valor IMP|");
}

TEST_F(ConBorrador, TextsAreCutOrFilledToTheirWidth)
{
    // The width counts characters, not bytes: "Página " is seven characters but eight bytes in
    // UTF-8, so three dots are needed to reach 10 where a byte count would add two.
    EXPECT_EQ(clsListadoBorrador::strAjustarTexto("Página ", ".", 10), "Página ...");
    // The cut keeps the start of the text, the opposite of strValorIMP, which keeps the end of a
    // long value.
    EXPECT_EQ(clsListadoBorrador::strAjustarTexto("ABCDEFGHIJK", ".", 5), "ABCDE");
    EXPECT_EQ(clsListadoBorrador::strAjustarTexto("", " ", 3), "   ");
    clsListadoBorrador listado;
    EXPECT_EQ(listado.strLineaSeparacion(), std::string(130, '-'));
    // 11 header lines and 89 body lines make the 100.
    EXPECT_EQ(listado.lngNumLineasPagina(), 100);
    EXPECT_EQ(listado.lngMargenIzquierdo(), 3);
}

TEST_F(ConBorrador, EveryPageStartsWithItsHeaderAndHoldsAtMostEightyNineBodyLines)
{
    auto datos = devolucion("303", 2009, "1T");
    poner(datos, "DEC_303", "TOTAL", Value(Importe("1234.56")));
    poner(datos, "DECLARACION", "RG_BI16", Value(Importe("7716")));
    const auto lineas = lineasDe(listar(datos));
    const auto paginas = paginasDe(lineas);
    // 96 boxes in 4 sections: 108 body lines, two pages.
    ASSERT_EQ(paginas.size(), 2u);
    std::size_t cuerpo = 0;
    for (std::size_t p = 0; p < paginas.size(); ++p) {
        const auto& pagina = paginas[p];
        // At least one body line after the 11 of the header. This must hold before the fixed
        // indexes below are used and before 11 is taken from the unsigned size.
        ASSERT_GE(pagina.size(), 12u);
        EXPECT_LE(pagina.size() - 11, 89u);
        // Summed over the pages, the body lines must come to the full count, so a line lost or
        // repeated at a page change shows up.
        cuerpo += pagina.size() - 11;
        EXPECT_EQ(pagina[3], "        Modelo .................. : 303");
        EXPECT_EQ(pagina[5], "        Declarante .............. : 12345678Z KOVEL, S.A.");
        EXPECT_EQ(pagina[6], "        Fecha y hora ............ : 05/03/2010 09:07:05");
        EXPECT_EQ(pagina[7], "        Página .................. : " + std::to_string(p + 1) + " / 2");
        EXPECT_EQ(pagina[9].substr(0, 13), "   Casilla   ");
        // mid counts characters from 1, so position 14 follows directly on the 13 characters
        // compared above, and the accented letter counts as one.
        EXPECT_EQ(kovel::text::mid(pagina[9], 14, 12), "Descripción ");
        EXPECT_EQ(kovel::text::mid(pagina[9], 109, 6), "Valor ");
        // A heading never ends a page: a box follows it on the same page.
        for (std::size_t i = 11; i < pagina.size(); ++i) {
            // A line of 130 blanks is the first of a heading's three, so its first box is at i +
            // 3. On a full page of 100 lines a heading at index 97 would fill 97 to 99; i + 3 is
            // then 100, no longer below the size, and the check fails.
            if (pagina[i] == std::string(130, ' ')) {
                EXPECT_LT(i + 3, pagina.size()) << "heading at the foot of page " << p + 1;
            }
        }
    }
    EXPECT_EQ(cuerpo, 108u);
    EXPECT_EQ(paginas[0][4].substr(0, 44), "        Ejercicio y periodo ..... : 2009 - ");

    // Box lines: number in 4-13, description from 14, value in 109-128.
    const std::string* total = nullptr;
    const std::string* base = nullptr;
    for (const auto& l : lineas) {
        // rfind with position 0 tests only the start of the line. The three blanks are the left
        // margin, and the blank after the number keeps a longer number from matching.
        if (l.rfind("   44 ", 0) == 0)
            total = &l;
        if (l.rfind("   07 ", 0) == 0)
            base = &l;
    }
    // Both pointers refer to strings inside lineas, which is not changed after the search.
    ASSERT_NE(total, nullptr);
    ASSERT_NE(base, nullptr);
    // The value fills columns 109 to 128, so a box line ends with its value and has nothing after
    // it.
    EXPECT_EQ(kovel::text::len(*total), 128);
    EXPECT_EQ(kovel::text::mid(*total, 14, 17), "Total a ingresar ");
    EXPECT_EQ(kovel::text::mid(*total, 109, 20), "            1.234,56");
    EXPECT_EQ(kovel::text::mid(*base, 109, 20), "            7.716,00");
    // Sections in ascending order: the accrued block first.
    EXPECT_EQ(paginas[0][12], "             IVA devengado" + std::string(95 - 13, ' '));
}

TEST_F(ConBorrador, BasqueListingTakesBasqueTexts)
{
    auto datos = devolucion("353", 2009, "1T");
    const auto lineas = lineasDe(listar(datos, "E"));
    // Fourteen lines are the header and one whole heading, enough for index 12 below to exist.
    ASSERT_GE(lineas.size(), 14u);
    EXPECT_EQ(lineas[1], "        BEZ AITORPEN ZIRRIBORROA ");
    EXPECT_EQ(lineas[3], "        Eredua .................. : 353");
    EXPECT_NE(lineas[12].find("Erakunde-taldearen likidazioa"), std::string::npos);
    // One section in all: 11 header lines, 3 of heading and 13 boxes, on a single page.
    EXPECT_EQ(lineas.size(), 11u + 3u + 13u);
}

// The period and the column headings come in the listing's language, also
// for a return whose period description was written in the other one.
TEST_F(ConBorrador, TheHeaderSpeaksTheListingsLanguageWhateverTheReturnCarries)
{
    struct Caso {
        const char* modelo;
        const char* periodo;
        const char* idioma;
        const char* periodoEscrito;
        const char* casilla;
    };
    // The period code alone has to give the text: "0" the annual one and "2" the second quarter,
    // each in the language asked for.
    const Caso casos[] = {
        {"390", "0", "E", "Urtekoa", "Laukia"},
        {"390", "0", "C", "Anual", "Casilla"},
        {"303", "2", "E", "Bigarren hiruhilekoa", "Laukia"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modelo) + " " + c.idioma);
        auto datos = devolucion(c.modelo, 2009, c.periodo);
        // As a return last calculated in the other language carries it.
        poner(datos, "DECLARACION", "PER_DES", Value(std::string(c.idioma) == "E" ? "Otro texto" : "Beste testua"));
        const auto lineas = lineasDe(listar(datos, c.idioma));
        ASSERT_GE(lineas.size(), 11u);
        // The description planted in PER_DES is in the other language, so this fails if the header
        // copies it from the return instead of working it out from the period.
        EXPECT_NE(lineas[4].find(std::string("2009 - ") + c.periodoEscrito), std::string::npos) << lineas[4];
        // The column title must be the first word of the line. If it is missing, find gives npos,
        // which cannot equal the position of the first non-blank.
        EXPECT_EQ(lineas[9].find(c.casilla), std::string(lineas[9]).find_first_not_of(' ')) << lineas[9];
        EXPECT_EQ(lineas[9].find("Kasilla"), std::string::npos) << lineas[9];
    }
}

TEST_F(ConBorrador, SmallListingEqualsItsGoldenText)
{
    auto datos = devolucion("353", 2009, "1T");
    // The values that appear in the golden text are set here one by one, so that the file depends
    // on no calculation of the return.
    poner(datos, "DECLARACION", "PER_DES", Value("Primer trimestre"));
    poner(datos, "DEC_353", "TOTAL_ENTIDADES", Value(Importe("15000")));
    poner(datos, "DEC_353", "RESULTADO", Value(Importe("15000")));
    poner(datos, "DEC_353", "INGRESAR", Value(Importe("15000")));
    poner(datos, "DEC_353", "TOTAL_DEUDA", Value(Importe("15000")));
    poner(datos, "DEC_353", "SIN_ACT", Value("N"));
    // KOVEL_BORRADOR_ESCRIBIR_ORO rewrites the golden text (after a
    // deliberate change of the listing, to be read before it is kept).
    if (std::getenv("KOVEL_BORRADOR_ESCRIBIR_ORO"))
        std::ofstream(kBorradorOro, std::ios::binary) << listar(datos);
    // Binary mode keeps the CR LF of the file as they are. When the golden text has just been
    // rewritten, its temporary stream is already closed at this point, so the comparison reads the
    // new text and passes.
    std::ifstream f(kBorradorOro, std::ios::binary);
    std::stringstream oro;
    oro << f.rdbuf();
    // A missing file reads as empty text; stopping here tells that case apart from a listing that
    // differs.
    ASSERT_FALSE(oro.str().empty());
    EXPECT_EQ(listar(datos), oro.str());
}

TEST_F(ConBorrador, SecondHalfOf2010ListsTheNewerForm)
{
    auto datos = devolucion("303", 2010, "3T");
    poner(datos, "DECLARACION", "RG_BI18", Value(Importe("100")));
    // The flag is global and is what selects the "_AUX" tables. It is put back right after the
    // listing, before any check, so that the last listing of this test and the tests that follow
    // read the ordinary tables.
    KOVEL_MAIN::boo2Semestre2010 = true;
    const std::string aux = listar(datos);
    KOVEL_MAIN::boo2Semestre2010 = false;
    EXPECT_NE(aux.find("Régimen general: base imponible al 18 %"), std::string::npos);
    EXPECT_EQ(aux.find("al 16 %"), std::string::npos);
    // The same return, still 2010 and "3T", lists the older boxes once the flag is off: the
    // exercise and period do not choose the tables.
    EXPECT_NE(listar(datos).find("al 16 %"), std::string::npos);
}

TEST_F(ConBorrador, PrinterGetsPortraitCourierSevenOnePageAfterAnother)
{
    auto datos = devolucion("391", 2009, "0");
    clsListadoBorrador listado;
    int pedidas = 0;
    // The recorder goes with the job: what it saw is copied when it ends.
    std::vector<kovel::RecordingLinePrinter::Line> impresas;
    int orientacion = 0, puntos = 0;
    std::string fuente;
    bool terminado = false;
    listado.fnImpresora = [&]() -> std::unique_ptr<kovel::LinePrinter> {
        ++pedidas;
        // A recorder that hands its results over when the job ends, since the listing owns the
        // printer and the test keeps no pointer to it. The pointers lead to the test's local
        // variables, which outlive the call to GenerarBorrador.
        struct Testigo : kovel::RecordingLinePrinter {
            std::vector<Line>* destino; int* o; int* p; std::string* f; bool* fin;
            void end() override
            {
                // The base class ends the job first, so the copy takes the state it leaves, the
                // ended mark included.
                RecordingLinePrinter::end();
                *destino = lines; *o = orientation; *p = fontSize; *f = fontName; *fin = ended;
            }
        };
        auto t = std::make_unique<Testigo>();
        t->destino = &impresas; t->o = &orientacion; t->p = &puntos; t->f = &fuente; t->fin = &terminado;
        return t;
    };
    listado.GenerarBorrador(datos, "C", "IMPRESORA");
    // One printer serves the whole listing; a second request would mean a second job.
    EXPECT_EQ(pedidas, 1);
    EXPECT_TRUE(terminado);
    EXPECT_EQ(orientacion, kovel::kOrientacionVertical);
    EXPECT_EQ(fuente, "Courier New");
    EXPECT_EQ(puntos, 7);
    // 132 boxes in 5 sections: 147 body lines, two pages of 100 and 69.
    std::map<int, int> porPagina;
    for (const auto& l : impresas) ++porPagina[l.page];
    // The number of pages is checked before the lookups below, because operator[] on the map would
    // itself add a missing page.
    ASSERT_EQ(porPagina.size(), 2u);
    EXPECT_EQ(porPagina[1], 100);
    // Page 1 takes 89 of the 147 body lines; the other 58 and a new header make 69.
    EXPECT_EQ(porPagina[2], 11 + 147 - 89);
    EXPECT_TRUE(cajas().empty());
}

TEST_F(ConBorrador, ModelWithoutSectionsPrintsNothing)
{
    auto datos = devolucion("303", 2009, "1T");
    // The model is changed after the return has been built as a 303, so only the listing meets a
    // model that has no sections.
    poner(datos, "DECLARACION", "MODELO", Value("999"));
    // Without sections not even the header is written.
    EXPECT_EQ(listar(datos), "");
    clsListadoBorrador listado;
    int pedidas = 0;
    listado.fnImpresora = [&]() -> std::unique_ptr<kovel::LinePrinter> {
        ++pedidas;
        return std::make_unique<kovel::RecordingLinePrinter>();
    };
    listado.GenerarBorrador(datos, "C", "IMPRESORA");
    // The printer is not even asked for, so no empty job is started.
    EXPECT_EQ(pedidas, 0);
    EXPECT_TRUE(cajas().empty());
}

TEST_F(ConBorrador, PdfPrinterMakesOneSheetPerListingPageAndNamesItsFile)
{
    kovel::testing::ScopedEnv pdf("KOVEL_PDF_DIR", m_carpeta.path());
    auto datos = devolucion("303", 2009, "1T");
    poner(datos, "DEC_303", "TOTAL", Value(Importe("1234.56")));
    clsListadoBorrador listado;
    // With fnImpresora left empty, this name decides the printer.
    listado.strImpresora = "PDF";
    listado.GenerarBorrador(datos, "C", "IMPRESORA");
    const std::string fichero = listado.strFicheroPdf();
    ASSERT_FALSE(fichero.empty());
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_NE(cajas()[0].find(fichero), std::string::npos);
    // The listing holds tax data, so the file must be readable and writable by its owner and by
    // nobody else. The mask leaves just the nine permission bits to compare.
    EXPECT_EQ(std::filesystem::status(fichero).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    QProcess texto;
    // The final "-" sends the text to standard output, where it is read back without a second
    // file.
    texto.start("pdftotext", {"-layout", QString::fromStdString(fichero), "-"});
    ASSERT_TRUE(texto.waitForFinished(30000));
    const std::string t = texto.readAllStandardOutput().toStdString();
    EXPECT_NE(t.find("1 / 2"), std::string::npos);
    EXPECT_NE(t.find("2 / 2"), std::string::npos);
    EXPECT_NE(t.find("1.234,56"), std::string::npos);
    // Two listing pages, two sheets: pdftotext ends each with a form feed.
    EXPECT_EQ(std::count(t.begin(), t.end(), '\f'), 2);
    // An aid for looking at the pages: when the variable names a folder, each sheet is also saved
    // there as a 60 dpi PNG. Nothing is checked on the images.
    if (const char* carpeta = std::getenv("KOVEL_BORRADOR_IMAGENES")) {
        QProcess imagenes;
        imagenes.start("pdftoppm", {"-png", "-r", "60", QString::fromStdString(fichero),
                                    QString::fromStdString(std::string(carpeta) + "/borrador_303")});
        imagenes.waitForFinished(30000);
    }
}

// A "PDF" printer whose folder takes no file: one box for the whole
// listing, naming the folder and why, and no file anywhere.
TEST_F(ConBorrador, AnUnwritablePdfFolderGivesOneBoxWithThePathAndTheReason)
{
    // Folder permissions do not stop the superuser, so the failure this test needs would not
    // happen.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes anywhere";
    const std::string carpeta = m_carpeta / "solo lectura";
    std::filesystem::create_directories(carpeta);
    // Read and execute without write: the folder can be entered and listed, but no file can be
    // created in it.
    std::filesystem::permissions(carpeta, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    kovel::testing::ScopedEnv pdf("KOVEL_PDF_DIR", carpeta);
    auto datos = devolucion("303", 2009, "1T");
    poner(datos, "DEC_303", "TOTAL", Value(Importe("1234.56")));
    clsListadoBorrador listado;
    listado.strImpresora = "PDF";
    listado.GenerarBorrador(datos, "C", "IMPRESORA");
    // Write permission returns before the checks, so the folder can be removed even when an assert
    // ends the test early.
    std::filesystem::permissions(carpeta, std::filesystem::perms::owner_all);
    EXPECT_EQ(listado.strFicheroPdf(), "");
    // This return takes two pages, so a single box shows that the second page was not tried after
    // the first failure.
    ASSERT_EQ(cajas().size(), 1u) << ::testing::PrintToString(cajas());
    EXPECT_NE(cajas()[0].find("Printer error: '" + carpeta + "': Permission denied"), std::string::npos) << cajas()[0];
    EXPECT_TRUE(std::filesystem::is_empty(carpeta));
}

// The rows the listing reads: every box in one section of its model, every
// section with boxes, one place per box in its section, texts in both
// languages, and the listing's messages.
TEST_F(ConBorrador, SectionAndBoxRowsHoldTogether)
{
    auto& bd = *KOVEL_MAIN::objBDLectura;
    // The ordinary tables and their "_AUX" twins must keep the same rules, as either set can feed
    // the listing.
    for (const std::string sufijo : {"", "_AUX"}) {
        auto sinApartado = Collection::create();
        // Each query selects the rows that break a rule, so a count of 0 is the good result.
        // Comparing the section count with <> 1 catches a box whose section is missing as well as
        // one whose section is stored twice.
        ASSERT_TRUE(bd.booRecuperarDatosSQL(
            "SELECT P.MODELO, P.PARTIDA FROM MODELO_PARTIDAS" + sufijo + " P WHERE P.DES_CAS IS NULL OR "
            "trim(P.DES_CAS) = '' OR P.DES_EUS IS NULL OR trim(P.DES_EUS) = '' OR P.ORDEN_BORRADOR IS NULL OR "
            "(SELECT count(*) FROM APARTADOS_MODELOS" + sufijo + " A WHERE A.MODELO = P.MODELO AND "
            "A.APARTADO = P.APARTADO) <> 1", sinApartado));
        EXPECT_EQ(sinApartado->count(), 0) << sufijo << ": a box without its one section or its texts";
        auto vacios = Collection::create();
        ASSERT_TRUE(bd.booRecuperarDatosSQL(
            "SELECT A.MODELO, A.APARTADO FROM APARTADOS_MODELOS" + sufijo + " A WHERE trim(A.DES_CAS) = '' OR "
            "trim(A.DES_EUS) = '' OR A.DES_EUS IS NULL OR A.DES_CAS IS NULL OR NOT EXISTS (SELECT 1 FROM "
            "MODELO_PARTIDAS" + sufijo + " P WHERE P.MODELO = A.MODELO AND P.APARTADO = A.APARTADO)", vacios));
        EXPECT_EQ(vacios->count(), 0) << sufijo << ": a section without boxes or texts";
        auto repetidos = Collection::create();
        // The place is only unique within a section, so the same ORDEN_BORRADOR may appear again
        // in another section or model.
        ASSERT_TRUE(bd.booRecuperarDatosSQL(
            "SELECT MODELO, APARTADO, ORDEN_BORRADOR FROM MODELO_PARTIDAS" + sufijo +
            " GROUP BY MODELO, APARTADO, ORDEN_BORRADOR HAVING count(*) > 1", repetidos));
        EXPECT_EQ(repetidos->count(), 0) << sufijo << ": two boxes in one place of a section";
    }
    // Every model of the listing has its sections.
    for (const char* modelo : {"303", "310", "322", "353", "390", "391"}) {
        auto filas = Collection::create();
        ASSERT_TRUE(bd.booRecuperarDatosSQL(
            std::string("SELECT APARTADO FROM APARTADOS_MODELOS WHERE MODELO = '") + modelo + "'", filas));
        EXPECT_GT(filas->count(), 0) << modelo;
    }
    // Codes 0 to 9 of the "BOR" group need a text in both languages; the failure message names the
    // code and the language that lack it.
    for (int codigo = 0; codigo <= 9; ++codigo)
        for (const char* idioma : {"C", "E"})
            EXPECT_FALSE(KOVEL_MAIN::objGestorMensajes->strMensaje("BOR", codigo, idioma).empty())
                << "BOR " << codigo << " " << idioma;
}

} // namespace

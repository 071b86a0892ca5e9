// The grid's listing compared line by line with the expected texts on the
// recording line printer: titles empty, blank or given, the hidden column
// left out, a column widened by its values, headings cut, totals (one that
// would not fit its column, one named twice, totals of 0), no rows; the
// print job's name, the orientation and the point size. One listing goes to
// a PDF file that pdftotext reads back.
#include "screens/cls_controlador_grid.h"
#include "screens/tests/entorno_grid.h"

#include "common/widgets/line_printer.h"
#include "common/widgets/qt_line_printer.h"
#include "platform/process.h"
#include "platform/runtime_error.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPrinter>

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

using kovel::Value;
using kovel::testing::RecordingMessageBoxes;
using namespace grid_prueba;

// Hands every call on to a recording printer that the test keeps, since the
// controller drops its printer when the listing ends.
class Reenvio : public kovel::LinePrinter {
public:
    // Both references must outlive this object, since the controller destroys it at the end of the
    // listing while the test goes on reading what was recorded. The fixture below owns the two
    // targets as members.
    explicit Reenvio(kovel::RecordingLinePrinter& r, std::vector<bool>& ocupado) : m_r(r), m_ocupado(ocupado) {}
    void setOrientation(int code) override { m_r.setOrientation(code); }
    void setFont(const std::string& name, int points) override { m_r.setFont(name, points); }
    void setJobName(const std::string& name) override { m_r.setJobName(name); }
    void begin() override { m_r.begin(); }
    bool begun() const override { return m_r.begun(); }
    void setBold(bool on) override { m_r.setBold(on); }
    void printLine(std::string_view line) override
    {
        // Whether the busy pointer shows while the line prints.
        const QCursor* cursor = QApplication::overrideCursor();
        // One flag is added per printed line, blank lines included, so the list ends up as long as
        // the listing. overrideCursor() gives null when no override is set, hence the null test
        // before shape().
        m_ocupado.push_back(cursor && cursor->shape() == Qt::WaitCursor);
        m_r.printLine(line);
    }
    void newPage() override { m_r.newPage(); }
    void end() override { m_r.end(); }

private:
    kovel::RecordingLinePrinter& m_r;
    std::vector<bool>& m_ocupado;
};

// The count must be 0 or more: a negative one would become a huge size in the cast and the string
// constructor would throw.
std::string blancos(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string guiones(int n) { return std::string(static_cast<std::size_t>(n), '-'); }

// The three rows NUMERO 1 to 3, with the CUOTA column 8 wide (its values
// widen it from the property's 6).
const std::string kCabecera = "     " " NIF      " " Ejer" " Núm" " Nombre      " "    Importe" "    Cuota";
// Each literal is one column. The row number takes five characters, then a column brings one
// leading blank plus its width: NIF is 1 + 9 = 10, CUOTA is 1 + 8 = 9. Texts stand at the left of
// their column, numbers at the right.
const std::vector<std::string> kFilas3 = {
    "   1." " NIF01    " " 2006" "   1" " PERSONA 01  " "   1.000,50" " 2.100,10",
    "   2." " NIF02    " " 2007" "   2" " PERSONA 02  " "   2.001,00" " 4.200,20",
    "   3." " NIF03    " " 2008" "   3" " PERSONA 03  " "   3.001,50" " 6.300,30",
};
// The sum of the column pieces, without the five characters of the row number. A row is thus 5 +
// 52 = 57 characters long, while the rules and title lines are expected at 52 + 10 = 62.
constexpr int kAncho3 = 52;   // L: 10 + 5 + 4 + 13 + 11 + 9

// Prepares a loaded controller whose printer records instead of printing. A test calls imprimir()
// and then reads the lines, fonts and job name left in impresora.
class ImprimirGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(entornoGrid().cargado);
        EntornoGrid& e = entornoGrid();
        columnas(c);
        // Added before Inicializar because no field name is given here: the field of such a
        // condition is settled during the set-up. It cuts the work table down to the rows NUMERO
        // 1, 2 and 3.
        c.AddCondicionConsulta("NUMERO", "<=", Value(std::int32_t{3}));
        c.Inicializar(e.pantallas, e.conexiones, e.bdw, e.objetos, &v, kConexion, kObjeto, "C", v.grdLista);
        c.CargarGrid(porNif());
        // A fatal failure in SetUp keeps the test body from running, so no listing is compared
        // against a wrong set of rows.
        ASSERT_EQ(c.lngFilas(), 3);
        // The controller gets a new forwarder from each call and owns it; the recording stays in
        // the fixture and can be read after the listing.
        c.fnImpresora = [this] { return std::make_unique<Reenvio>(impresora, ocupado); };
    }

    // Names are kept in the order given, repeated ones too, since a test relies on a column being
    // summed once per mention.
    kovel::CollectionPtr totales(std::vector<std::string> nombres)
    {
        auto t = kovel::Collection::create();
        for (const std::string& n : nombres)
            t->add(Value(n));
        return t;
    }

    // Null arguments stand for the usual case: no totals, and the rows the controller has loaded.
    // The final false asks for the vertical orientation, and no point size is passed, so the
    // default applies.
    void imprimir(const std::string& titulo, const std::string& titulo2, kovel::CollectionPtr suma = nullptr,
                  kovel::CollectionPtr datos = nullptr)
    {
        c.ImprimirFlexGrid(titulo, titulo2, v.grdLista, datos ? datos : c.Datos(), entornoGrid().objetos, kObjeto, "C",
                           suma ? suma : kovel::Collection::create(), false);
    }

    // The bold flag of each recorded line in printing order, to be compared with a list that has
    // one entry per line.
    std::vector<bool> negritas() const
    {
        std::vector<bool> b;
        for (const auto& l : impresora.lines)
            b.push_back(l.bold);
        return b;
    }

    VentanaLista v;
    clsControladorGrid c;
    kovel::RecordingLinePrinter impresora;
    std::vector<bool> ocupado;
};

TEST_F(ImprimirGrid, WithoutTitlesTheRuleIsFollowedByTheHeadings)
{
    RecordingMessageBoxes cajas;
    imprimir("", "");
    EXPECT_TRUE(cajas.boxes().empty());
    // The smallest heading block: rule, headings, rule and a blank line, four lines in all before
    // the first row. Both rules are 62 dashes.
    std::vector<std::string> esperadas = {guiones(kAncho3 + 10), kCabecera, guiones(kAncho3 + 10), ""};
    esperadas.insert(esperadas.end(), kFilas3.begin(), kFilas3.end());
    EXPECT_EQ(impresora.texts(), esperadas);
    // The four lines of the heading block are bold, its blank line included, and the three rows
    // are not.
    EXPECT_EQ(negritas(), (std::vector<bool>{true, true, true, true, false, false, false}));
    EXPECT_EQ(impresora.fontName, "Courier new");
    EXPECT_EQ(impresora.fontSize, 7);
    EXPECT_EQ(impresora.orientation, kovel::kOrientacionVertical);
    // With both titles empty the job falls back to the application's display name.
    EXPECT_EQ(impresora.jobName, QGuiApplication::applicationDisplayName().toStdString());
    EXPECT_TRUE(impresora.ended);
    // The busy pointer while printing, the normal one afterwards.
    EXPECT_EQ(ocupado, std::vector<bool>(esperadas.size(), true));
    // A null override cursor shows that the controller took back the one it had set; a leftover
    // would keep the whole application looking busy.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ImprimirGrid, ABlankTitlePrintsAsALineOfBlanksAndDoesNotNameTheJob)
{
    imprimir("   ", "");
    // Three blanks are not an empty title, so the title block still prints: a blank line, the
    // title centred over 62 characters, and another blank line. Trimmed for centring, the title
    // leaves nothing but the 62 blanks.
    std::vector<std::string> esperadas = {guiones(kAncho3 + 10), "", blancos(kAncho3 + 10), "", kCabecera,
                                          guiones(kAncho3 + 10), ""};
    esperadas.insert(esperadas.end(), kFilas3.begin(), kFilas3.end());
    EXPECT_EQ(impresora.texts(), esperadas);
    EXPECT_EQ(impresora.jobName, QGuiApplication::applicationDisplayName().toStdString());
}

TEST_F(ImprimirGrid, ASecondTitleAloneNamesTheJobAndPrintsNoTitleLines)
{
    imprimir("", "Solo el segundo");
    // The second title prints only together with a first one. Alone it leaves the heading block at
    // its four lines, yet it still reaches the job name.
    std::vector<std::string> esperadas = {guiones(kAncho3 + 10), kCabecera, guiones(kAncho3 + 10), ""};
    esperadas.insert(esperadas.end(), kFilas3.begin(), kFilas3.end());
    EXPECT_EQ(impresora.texts(), esperadas);
    EXPECT_EQ(impresora.jobName, "Solo el segundo");
}

TEST_F(ImprimirGrid, TitlesCentredInCapitalsAndTotalsThatWidenTheirColumn)
{
    RecordingMessageBoxes cajas;
    std::int32_t puntos = 9;
    // IMPORTE is named twice, so it is summed twice: 2 x 6.003,00. CUOTA
    // adds up to 12.600,60, wider than any of its values: the column takes
    // the total's width (9) for every line.
    c.ImprimirFlexGrid("  Listado de prueba ", "Ejercicio 2009", v.grdLista, c.Datos(), entornoGrid().objetos, kObjeto,
                       "C", totales({"IMPORTE", "cuota ", " importe"}), true, puntos);
    EXPECT_TRUE(cajas.boxes().empty());
    // CUOTA grows from 8 to 9 characters, so the columns take 53 and the rule 63. LISTADO DE
    // PRUEBA has 17 characters, leaving 46 blanks, 23 on each side. EJERCICIO 2009 has 14, leaving
    // 49: 24 before and 25 after, so the odd blank goes to the right.
    const int l = kAncho3 + 1;
    const std::string regla = guiones(l + 10);
    const std::vector<std::string> esperadas = {
        regla,
        "",
        blancos(23) + "LISTADO DE PRUEBA" + blancos(23),
        "",
        blancos(24) + "EJERCICIO 2009" + blancos(25),
        "",
        "     " " NIF      " " Ejer" " Núm" " Nombre      " "    Importe" "     Cuota",
        regla,
        "",
        "   1." " NIF01    " " 2006" "   1" " PERSONA 01  " "   1.000,50" "  2.100,10",
        "   2." " NIF02    " " 2007" "   2" " PERSONA 02  " "   2.001,00" "  4.200,20",
        "   3." " NIF03    " " 2008" "   3" " PERSONA 03  " "   3.001,50" "  6.300,30",
        "",
        regla,
        "     " + blancos(10) + blancos(5) + blancos(4) + blancos(13) + "  12.006,00" " 12.600,60",
        regla,
    };
    EXPECT_EQ(impresora.texts(), esperadas);
    // Nine heading lines in bold, three plain rows, then the four lines of the totals block in
    // bold again: blank line, rule, totals, rule.
    EXPECT_EQ(negritas(), (std::vector<bool>{true, true, true, true, true, true, true, true, true, false, false,
                                             false, true, true, true, true}));
    EXPECT_EQ(impresora.fontSize, 9);
    EXPECT_EQ(impresora.orientation, kovel::kOrientacionHorizontal);
    // The second title wins over the first as job name, and it is used as written, not in the
    // capitals of the printed line.
    EXPECT_EQ(impresora.jobName, "Ejercicio 2009");
}

TEST_F(ImprimirGrid, TotalsOfZeroPrintBlanks)
{
    // Two rows of defaults: every text empty, every total 0.
    auto datos = kovel::Collection::create();
    for (int i = 0; i < 2; ++i) {
        auto instancia = kovel::Collection::create();
        ASSERT_TRUE(entornoGrid().objetos.booCrearObjeto(kObjeto, instancia));
        datos->add(instancia);
    }
    // Both totals come to 0, and the totals block is still expected with its rules; just the
    // figures are left blank, as they are in the rows themselves.
    imprimir("", "", totales({"IMPORTE", "CUOTA"}), datos);
    // Nothing printed is wider than the property's 6 characters, so CUOTA takes 1 + 6 = 7 and the
    // columns add up to 50, with a rule of 60.
    const int l = 10 + 5 + 4 + 13 + 11 + 7;   // CUOTA keeps its 6
    const std::string regla = guiones(l + 10);
    const std::vector<std::string> esperadas = {
        regla,
        "     " " NIF      " " Ejer" " Núm" " Nombre      " "    Importe" "  Cuota",
        regla,
        "",
        "   1." + blancos(l),
        "   2." + blancos(l),
        "",
        regla,
        "     " + blancos(l),
        regla,
    };
    EXPECT_EQ(impresora.texts(), esperadas);
}

TEST_F(ImprimirGrid, WithoutRowsOnlyTheHeadingBlockPrintsAndTheDocumentEnds)
{
    // A total is asked for on purpose: without rows the totals block must not appear either.
    imprimir("Vacío", "", totales({"IMPORTE"}), kovel::Collection::create());
    const int l = 10 + 5 + 4 + 13 + 11 + 7;
    const std::string regla = guiones(l + 10);
    // VACÍO counts as 5 characters although it takes 6 bytes in UTF-8: 60 - 5 = 55 blanks, split
    // 27 and 28. Counting bytes would give 27 and 27.
    const std::vector<std::string> esperadas = {
        regla, "", blancos(27) + "VACÍO" + blancos(28), "",
        "     " " NIF      " " Ejer" " Núm" " Nombre      " "    Importe" "  Cuota", regla, "",
    };
    EXPECT_EQ(impresora.texts(), esperadas);
    EXPECT_TRUE(impresora.ended);
}

TEST_F(ImprimirGrid, RowNumbersTakeFourCharacters)
{
    auto datos = kovel::Collection::create();
    auto instancia = kovel::Collection::create();
    ASSERT_TRUE(entornoGrid().objetos.booCrearObjeto(kObjeto, instancia));
    // The same instance is added 10001 times, which is enough because just the row numbers are
    // looked at.
    for (int i = 0; i < 10001; ++i)
        datos->add(instancia);
    imprimir("", "", nullptr, datos);
    const auto lineas = impresora.texts();
    // Four heading lines come first, so row n stands at index 3 + n. The size is asserted before
    // the indexing below, which would otherwise read past the end.
    ASSERT_EQ(lineas.size(), 4u + 10001u);
    EXPECT_EQ(lineas[4].substr(0, 5), "   1.");
    EXPECT_EQ(lineas[4 + 9998].substr(0, 5), "9999.");
    // Of a longer number the first four characters are kept, followed by the point, so 10000 and
    // 10001 both print as 1000.
    EXPECT_EQ(lineas[4 + 9999].substr(0, 5), "1000.");   // row 10000
    EXPECT_EQ(lineas[4 + 10000].substr(0, 5), "1000.");  // row 10001
}

TEST_F(ImprimirGrid, HeadingsComeInTheLanguageAsked)
{
    // The controller was set up with "C"; the "E" passed here decides the language of the printed
    // headings.
    c.ImprimirFlexGrid("", "", v.grdLista, c.Datos(), entornoGrid().objetos, kObjeto, "E", kovel::Collection::create(),
                       false);
    // Guards the access to the second line, where the headings stand when there are no titles.
    ASSERT_GE(impresora.lines.size(), 2u);
    EXPECT_EQ(impresora.texts()[1],
              "     " " IFZ      " " Ekit" " Zen" " Izena       " " Zenbatekoa" "    Kuota");
}

TEST_F(ImprimirGrid, APrinterThatCannotBeHadIsShownAndNothingElseHappens)
{
    c.fnImpresora = [] { return std::unique_ptr<kovel::LinePrinter>(); };
    RecordingMessageBoxes cajas;
    imprimir("Título", "");
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Cargar Grid"});
    EXPECT_TRUE(impresora.lines.empty());
}

TEST_F(ImprimirGrid, APrinterThatCannotBeginTheDocumentIsShownOnce)
{
    struct Rechazo : kovel::RecordingLinePrinter {
        // The failure comes from begin() and again from printLine(), so it shows up whether the
        // document is begun explicitly or by its first line.
        void begin() override { throw kovel::RuntimeError(482, "Printer error"); }
        void printLine(std::string_view line) override
        {
            begin();
            RecordingLinePrinter::printLine(line);
        }
    };
    auto* rechazo = new Rechazo;
    // The lambda hands over ownership of the one object made above, so it must run just once; a
    // second call would give the printer two owners.
    c.fnImpresora = [&] { return std::unique_ptr<kovel::LinePrinter>(rechazo); };
    RecordingMessageBoxes cajas;
    imprimir("Título", "");
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Cargar Grid");
    EXPECT_EQ(cajas.boxes()[0].text, "Printer error");
    // The busy pointer has to be taken back on the error path as well.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The text of a PDF file as pdftotext reads it, runs of blanks made one.
std::string textoDelPdf(const std::string& pdf, const std::string& txt)
{
    // -layout keeps the columns of a row on one text line, which lets the test search for a whole
    // row. A failed run gives an empty text, which the caller asserts against.
    const auto salida = kovel::process::run({"pdftotext", "-layout", "-enc", "UTF-8", pdf, txt});
    if (!salida || *salida != 0)
        return "";
    // The pattern matches blanks but not line ends, so a text that is found lies within one line
    // of the listing.
    return std::regex_replace(kovel::testing::readFile(txt), std::regex(" +"), " ");
}

std::string tituloDelPdf(const std::string& pdf, const std::string& txt)
{
    // The shell is there for the redirection. The paths go in as $0 and $1 and are quoted in the
    // command, so blanks in them do not split them.
    const auto salida = kovel::process::run({"sh", "-c", "pdfinfo \"$0\" > \"$1\"", pdf, txt});
    if (!salida || *salida != 0)
        return "";
    std::smatch m;
    // Kept in a named string because the match holds iterators into it, which a temporary would
    // leave dangling.
    const std::string info = kovel::testing::readFile(txt);
    return std::regex_search(info, m, std::regex("Title: +([^\n]*)")) ? m[1].str() : "";
}

TEST_F(ImprimirGrid, AListingPrintedToPdfReadsBack)
{
    kovel::testing::ScratchFolder carpeta;
    const std::string pdf = carpeta / "listado.pdf";
    // Captures pdf by reference, so this factory may be called just while the test body runs.
    c.fnImpresora = [&] {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(QString::fromStdString(pdf));
        return std::make_unique<kovel::QtLinePrinter>(std::move(p));
    };
    RecordingMessageBoxes cajas;
    imprimir("Listado de prueba", "Declarantes 2009", totales({"CUOTA"}));
    EXPECT_TRUE(cajas.boxes().empty());
    const std::string texto = textoDelPdf(pdf, carpeta / "listado.txt");
    ASSERT_FALSE(texto.empty());
    EXPECT_NE(texto.find("LISTADO DE PRUEBA"), std::string::npos) << texto;
    EXPECT_NE(texto.find("NIF Ejer Núm Nombre Importe Cuota"), std::string::npos) << texto;
    EXPECT_NE(texto.find("2. NIF02 2007 2 PERSONA 02 2.001,00 4.200,20"), std::string::npos) << texto;
    EXPECT_NE(texto.find("12.600,60"), std::string::npos) << texto;
    // The heading of the hidden column must not reach the paper.
    EXPECT_EQ(texto.find("Oculto"), std::string::npos) << texto;
    // The job name travels through the Qt printer into the document title, here the second title
    // as written.
    EXPECT_EQ(tituloDelPdf(pdf, carpeta / "info.txt"), "Declarantes 2009");
    if (const char* artefactos = std::getenv("KOVEL_TEST_ARTIFACTS")) {
        // Errors of the copy go into ec and are not looked at, so keeping the PDF cannot change
        // the outcome of the test.
        std::error_code ec;
        std::filesystem::create_directories(artefactos, ec);
        std::filesystem::copy_file(pdf, std::string(artefactos) + "/listado_grid.pdf",
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
}

} // namespace

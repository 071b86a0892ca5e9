// Tests of the list view listing: the exact lines on a recording line
// printer, the same lines in a text file, failures that print nothing, and a
// real listing printed through Qt to a PDF file whose text (read back with
// pdftotext) holds the rows. The run also leaves a picture of a sample list
// window for review.
#include "common/widgets/cls_list_view.h"
#include "common/widgets/cls_list_view_anterior.h"
#include "common/widgets/line_printer.h"
#include "common/widgets/qt_line_printer.h"
#include "platform/process.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/values.h"
#include "platform/testing/window_picture.h"
#include "ventanas_test_support.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sys/stat.h>

namespace {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::RecordingLinePrinter;
using kovel::Value;
using kovel::testing::listOf;
using kovel::testing::RecordingMessageBoxes;
using ::testing::MatchesRegex;

// n must not be negative here or in blancos: the cast would turn it into an enormous length.
std::string guiones(int n) { return std::string(static_cast<std::size_t>(n), '-'); }
std::string blancos(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// A sorted list of taxpayers: name (left, 10), amount (right, 8), date
// (centre, 12), the widths in the column tags.
struct ListaImpresa {
    ventanas_test::CarpetaTemporal carpeta;
    // Declared before lv, which is connected to it, so the tree is destroyed after the list view
    // that uses it.
    QTreeWidget arbol;
    clsListView lv;
    int impresorasCreadas = 0;

    // With false only the columns are set up, for the tests of an empty list or of rows of their
    // own.
    explicit ListaImpresa(bool conFilas = true)
    {
        arbol.setObjectName("lvwDeclarantes");
        lv.Conectar(&arbol, true, true, false);
        // The last argument is the column tag, which holds the width on paper in characters, here
        // 10. It is separate from the 150 given as the width on screen. The third argument is the
        // alignment: 0 left, 1 right, 2 centre.
        lv.booAgregarColumna("Nombre", 150, 0, true, 0, "10");
        lv.booAgregarColumna("Importe", 90, 1, true, 0, "8");
        lv.booAgregarColumna("Fecha", 90, 2, true, 0, "12");
        // Column 1 is the first one here, and its caption gets the " +" seen in the printed
        // header. The rows are added afterwards in another order and must still come out sorted.
        lv.OrdenarPorColumna(1, false);
        if (conFilas) {
            lv.booAgregarFila(listOf({"Zubia", "9", "03/02/2010"}), "K1", "", false, "", false, -1);
            lv.booAgregarFila(listOf({"Bilbao Bizkaia", "1.234,50", "15/01/2010"}), "K2", "", false, "", false, -1);
            lv.booAgregarFila(listOf({"Álava"}), "K3", "", false, "", false, -1);
        }
        // Counts how often a printer is asked for, so that tests writing to a file can check that
        // none was. The lambda holds this, so the struct must stay where it was built.
        lv.fnImpresora = [this] {
            ++impresorasCreadas;
            return std::make_unique<RecordingLinePrinter>();
        };
    }
};

// The header text: 5 blanks, each caption fitted to its width and a blank, 5 blanks.
const std::string kCabecera = std::string(5, ' ') + "Nombre +   " + "Importe  " + "Fecha" + std::string(8 + 5, ' ');

TEST(ListViewImprimir, LasLineasDelListadoEnLaImpresora)
{
    ListaImpresa l;
    std::vector<RecordingLinePrinter::Line> lineas;
    int orientacion = 0, puntos = 0;
    std::string fuente;
    bool terminado = false;
    // The factory hands the printer over to the listing, so its record cannot be read afterwards
    // through a pointer kept here. Espia copies what the test needs when the listing calls end().
    l.lv.fnImpresora = [&]() -> std::unique_ptr<kovel::LinePrinter> {
        // Records into this test's variables when the listing ends.
        struct Espia : RecordingLinePrinter {
            std::function<void(Espia&)> alTerminar;
            void end() override
            {
                // Runs first so that the copied state is the one after the end of the job, with
                // ended already set.
                RecordingLinePrinter::end();
                alTerminar(*this);
            }
        };
        auto p = std::make_unique<Espia>();
        p->alTerminar = [&](Espia& e) {
            lineas = e.lines;
            orientacion = e.orientation;
            fuente = e.fontName;
            puntos = e.fontSize;
            terminado = e.ended;
        };
        return p;
    };
    auto titulos = listOf({"Ejercicio 2010"});
    // An empty file name sends the listing to the printer.
    std::string fichero;
    RecordingMessageBoxes cajas;
    l.lv.Imprimir("Declarantes", nullptr, kovel::kOrientacionHorizontal, "Courier New", 9, titulos, fichero);
    EXPECT_TRUE(cajas.boxes().empty());
    EXPECT_TRUE(terminado);
    EXPECT_EQ(orientacion, 2);
    EXPECT_EQ(fuente, "Courier New");
    EXPECT_EQ(puntos, 9);

    // The header text is 43 characters: 5 blanks, columns of 11, 9 and 13 with their separating
    // blank, and 5 blanks. The rule has as many dashes after a margin of 5.
    const std::string regla = blancos(5) + guiones(static_cast<int>(kCabecera.size()));
    std::vector<std::string> textos;
    std::vector<bool> negritas;
    for (const auto& linea : lineas) {
        textos.push_back(linea.text);
        negritas.push_back(linea.bold);
    }
    // Rule, blank, title, three labelled lines, blank, rule, header, rule, blank, three rows,
    // blank and rule make 16. A different count stops the test before the indexes below are used.
    ASSERT_EQ(textos.size(), 16u);
    EXPECT_EQ(textos[0], regla);
    EXPECT_EQ(textos[1], "");
    EXPECT_EQ(textos[2], "          Ejercicio 2010");
    EXPECT_EQ(textos[3], "          Listado     : Declarantes");
    EXPECT_THAT(textos[4], MatchesRegex("          Fecha       : [0-3][0-9]/[01][0-9]/20[0-9][0-9]"));
    EXPECT_THAT(textos[5], MatchesRegex("          Hora        : [0-2][0-9]:[0-5][0-9]:[0-5][0-9]"));
    EXPECT_EQ(textos[6], "");
    EXPECT_EQ(textos[7], regla);
    EXPECT_EQ(textos[8], "     " + kCabecera);
    EXPECT_EQ(textos[9], regla);
    EXPECT_EQ(textos[10], "");
    // Rows in the list's order; each cell is its width and one blank.
    EXPECT_EQ(textos[11], blancos(10) + "Álava" + blancos(6));
    // "Bilbao Bizkaia" is cut to 10 characters, "1.234,50" fills its 8 exactly, and the 10
    // characters of the date are centred in 12 with one blank on each side. Each cell then adds
    // its separating blank.
    EXPECT_EQ(textos[12], blancos(10) + "Bilbao Biz " + "1.234,50 " + " 15/01/2010  ");
    // Aligned right in 8, the "9" has 7 blanks before it.
    EXPECT_EQ(textos[13], blancos(10) + "Zubia" + blancos(6) + blancos(7) + "9 " + " 03/02/2010  ");
    EXPECT_EQ(textos[14], "");
    EXPECT_EQ(textos[15], regla);
    // Only the title and the three labelled lines, 2 to 5, are bold.
    for (std::size_t i = 0; i < negritas.size(); ++i)
        EXPECT_EQ(negritas[i], i >= 2 && i <= 5) << "line " << i;
}

TEST(ListViewImprimir, SinAnchosNiTagsCadaFilaSonDiezBlancos)
{
    ventanas_test::CarpetaTemporal carpeta;
    QTreeWidget arbol;
    arbol.setObjectName("lvw");
    clsListView lv;
    lv.Conectar(&arbol, true, false, false);
    // Neither the empty tag nor "x" is a number, and no widths are passed to Imprimir, so both
    // columns are left out of the listing.
    lv.booAgregarColumna("Uno", -1, -1, true, 0, "");
    lv.booAgregarColumna("Dos", -1, -1, true, 0, "x");
    lv.booAgregarFila(listOf({"a", "b"}), "", "", false, "", false, -1);
    const std::string fichero = carpeta / "listado.txt";
    // Imprimir gets this copy, and the file is read back through the constant name.
    std::string ruta = fichero;
    lv.Imprimir("Vacio", nullptr, 1, "", 10, nullptr, ruta);
    const std::string texto = kovel::testing::readFile(fichero);
    // With no columns only the two groups of 5 blanks are left of the header text, so the rule has
    // 10 dashes. The header line is those 10 blanks after the margin of 5, which gives the 15
    // looked for below.
    const std::string regla = "     " + guiones(10);
    EXPECT_EQ(texto.substr(0, regla.size() + 2), regla + "\r\n");
    EXPECT_NE(texto.find("\r\n" + blancos(15) + "\r\n"), std::string::npos);
    // The only row, 10 blanks, between the empty lines that come before and after the rows.
    EXPECT_NE(texto.find("\r\n\r\n" + blancos(10) + "\r\n\r\n"), std::string::npos);
}

TEST(ListViewImprimir, AnchosDadosCeroOmiteYCortaLosTextos)
{
    ListaImpresa l;
    // Widths passed here take the place of those in the tags. The 0 in the middle drops the amount
    // column completely, without even its separating blank.
    auto anchos = listOf({Value(std::int32_t{4}), Value(std::int32_t{0}), Value(std::int32_t{4})});
    std::string fichero = l.carpeta / "anchos.txt";
    l.lv.Imprimir("Anchos", anchos, 1, "", 10, nullptr, fichero);
    const std::string texto = kovel::testing::readFile(fichero);
    // Captions are cut like cells: "Nombre +" becomes "Nomb", which also loses the sort mark, and
    // "Fecha" becomes "Fech".
    EXPECT_NE(texto.find("\r\n" + blancos(10) + "Nomb Fech " + blancos(5) + "\r\n"), std::string::npos);
    EXPECT_NE(texto.find("\r\n" + blancos(10) + "Bilb 15/0 \r\n"), std::string::npos);
    // Widths count characters and not bytes: "Álav" is four letters but five bytes in UTF-8. The
    // row has no date cell, so nothing follows the name's blank.
    EXPECT_NE(texto.find("\r\n" + blancos(10) + "Álav \r\n"), std::string::npos);
    EXPECT_EQ(l.impresorasCreadas, 0);
}

TEST(ListViewImprimir, UnFicheroTieneLasMismasLineasSinNegritaYEsPrivado)
{
    ListaImpresa l;
    std::string enPapel;
    l.lv.fnImpresora = [&] {
        // Joins the recorded lines with the line ends used in the file, so that the two outputs
        // can be compared as whole strings.
        struct Texto : RecordingLinePrinter {
            std::string* destino;
            void end() override
            {
                for (const auto& linea : lines)
                    *destino += linea.text + "\r\n";
            }
        };
        auto p = std::make_unique<Texto>();
        p->destino = &enPapel;
        return p;
    };
    std::string nada;
    l.lv.Imprimir("Declarantes", nullptr, 1, "Courier New", 10, nullptr, nada);
    const std::string ruta = l.carpeta / "declarantes.txt";
    std::string fichero = ruta;
    l.lv.Imprimir("Declarantes", nullptr, 1, "Courier New", 10, nullptr, fichero);
    const std::string enFichero = kovel::testing::readFile(ruta);
    // The date and time lines may differ by a second.
    const std::regex hora("Hora        : [0-9:]{8}");
    const std::regex fecha("Fecha       : [0-9/]{10}");
    // Takes out the label together with its value, so "Hora        : 10:20:30" becomes just "Hora"
    // on both sides.
    auto sinReloj = [&](const std::string& s) {
        return std::regex_replace(std::regex_replace(s, hora, "Hora"), fecha, "Fecha");
    };
    EXPECT_EQ(sinReloj(enFichero), sinReloj(enPapel));
    // Two empty texts would also be equal, so this makes sure that there was a listing to compare.
    EXPECT_NE(enFichero.find("Bilbao Biz 1.234,50"), std::string::npos);
    struct stat st {};
    ASSERT_EQ(::stat(ruta.c_str(), &st), 0);
    // The mask keeps only the permission bits: the owner may read and write, and nobody else has
    // access.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(ListViewImprimir, UnaListaVaciaJuntaLasDosLineasVacias)
{
    ListaImpresa l(false);
    std::string fichero = l.carpeta / "vacia.txt";
    l.lv.Imprimir("Nada", nullptr, 1, "", 10, nullptr, fichero);
    const std::string texto = kovel::testing::readFile(fichero);
    const std::string regla = blancos(5) + guiones(static_cast<int>(kCabecera.size()));
    // One empty line belongs before the rows and one after them. With no rows they meet between
    // the header's lower rule and the closing one.
    EXPECT_NE(texto.find(regla + "\r\n\r\n\r\n" + regla + "\r\n"), std::string::npos);
    // The 2 is the final line end: the file finishes with the rule and nothing after it.
    EXPECT_EQ(texto.substr(texto.size() - regla.size() - 2), regla + "\r\n");
}

TEST(ListViewImprimir, UnFicheroQueNoSePuedeCrearNoImprimeNada)
{
    ListaImpresa l;
    RecordingMessageBoxes cajas;
    // The folder "no-existe" has not been created, so the file cannot be opened.
    std::string fichero = l.carpeta / "no-existe/listado.txt";
    l.lv.Imprimir("Declarantes", nullptr, 1, "", 10, nullptr, fichero);
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Imprimir");
    EXPECT_EQ(cajas.boxes()[0].text, "Path not found");
    // A failed file must not fall back to the printer.
    EXPECT_EQ(l.impresorasCreadas, 0);
    // The error path must also leave no override cursor behind, or the application would go on
    // showing it.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(ListViewImprimir, UnaImpresoraQueRechazaElTrabajoSeAvisa)
{
    ListaImpresa l;
    RecordingMessageBoxes cajas;
    // A real QPrinter is used because the refusal has to come from Qt when the job starts. The
    // QtLinePrinter takes over the printer.
    l.lv.fnImpresora = [] {
        auto p = std::make_unique<QPrinter>();
        p->setOutputFormat(QPrinter::PdfFormat);   // a PDF printer without a file refuses to start
        p->setOutputFileName("");
        return std::make_unique<kovel::QtLinePrinter>(std::move(p));
    };
    std::string nada;
    l.lv.Imprimir("Declarantes", nullptr, 1, "", 10, nullptr, nada);
    // Only the first box is examined, so the number of boxes is left open.
    ASSERT_FALSE(cajas.boxes().empty());
    EXPECT_EQ(cajas.boxes()[0].title, "Imprimir");
    EXPECT_EQ(cajas.boxes()[0].text, "Printer error");
}

TEST(ListViewImprimir, LaEdicionAnteriorUsaEtiquetasCortas)
{
    ventanas_test::CarpetaTemporal carpeta;
    QTreeWidget arbol;
    arbol.setObjectName("lvwCopias");
    // This edition has the same class name in another namespace. Its columns take no tag, and its
    // Imprimir has neither titles nor a file name, so the width on paper is passed in the list.
    QELDA09_GCS::clsListView lv;
    lv.Conectar(&arbol, true, false);
    lv.booAgregarColumna("Fichero", -1, -1, true, 0);
    lv.booAgregarFila(listOf({"copia.zip"}), "", -1, false, "", false);
    std::vector<std::string> lineas;
    lv.fnImpresora = [&] {
        struct Texto : RecordingLinePrinter {
            std::vector<std::string>* destino;
            void end() override { *destino = texts(); }
        };
        auto p = std::make_unique<Texto>();
        p->destino = &lineas;
        return p;
    };
    lv.Imprimir("Copias", listOf({Value(std::int32_t{12})}), 1, "Courier New", 10);
    // With no titles and one row the listing is 13 lines long, and the row is at index 10.
    ASSERT_EQ(lineas.size(), 13u);
    EXPECT_EQ(lineas[2], "          Listado: Copias");
    // The dots stand for any character, but the expression must match the whole line, so the
    // length and the separators are still checked.
    EXPECT_THAT(lineas[3], MatchesRegex("          Fecha  : ../../...."));
    EXPECT_THAT(lineas[4], MatchesRegex("          Hora   : ..:..:.."));
    // "copia.zip" has 9 characters: 3 blanks fill the width of 12 and one more separates.
    EXPECT_EQ(lineas[10], "          copia.zip    ");
}

// ------------------------------------------------------------- real printing

// The text of a PDF file as pdftotext reads it, with every run of blanks
// made one blank (the tool places words by their position, so it may not
// give back the exact number of blanks between them).
std::string textoDelPdf(const std::string& pdf, const std::string& txt)
{
    std::string porque;
    // The layout option keeps the cells of a row on one line, so the tests can look for a whole
    // row as one string. No exit status and a status other than 0 both end as an empty text, which
    // the callers check before anything else.
    const auto salida = kovel::process::run({"pdftotext", "-layout", "-enc", "UTF-8", pdf, txt}, &porque);
    if (!salida || *salida != 0)
        return "";
    return std::regex_replace(kovel::testing::readFile(txt), std::regex(" +"), " ");
}

TEST(ListViewImprimir, UnListadoEnPdfContieneLasFilas)
{
    ListaImpresa l;
    const std::string pdf = l.carpeta / "declarantes.pdf";
    // Prints through the real QtLinePrinter, with a PDF file in place of paper.
    l.lv.fnImpresora = [&] {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(QString::fromStdString(pdf));
        return std::make_unique<kovel::QtLinePrinter>(std::move(p));
    };
    RecordingMessageBoxes cajas;
    std::string nada;
    l.lv.Imprimir("Declarantes de prueba", nullptr, kovel::kOrientacionVertical, "Courier New", 10, nullptr, nada);
    EXPECT_TRUE(cajas.boxes().empty());
    const std::string texto = textoDelPdf(pdf, l.carpeta / "declarantes.txt");
    ASSERT_FALSE(texto.empty());
    // The blanks that line up the labels were reduced to one, so "Listado     :" is looked for as
    // "Listado :".
    EXPECT_NE(texto.find("Listado : Declarantes de prueba"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Nombre + Importe Fecha"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Bilbao Biz 1.234,50 15/01/2010"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Zubia 9 03/02/2010"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Álava"), std::string::npos) << texto;
    // Left beside the window pictures, for people to review.
    if (const char* artefactos = std::getenv("KOVEL_TEST_ARTIFACTS")) {
        // The calls that take an error code do not throw, so a copy that cannot be made does not
        // fail the test.
        std::error_code ec;
        std::filesystem::create_directories(artefactos, ec);
        std::filesystem::copy_file(pdf, std::string(artefactos) + "/listado_declarantes.pdf",
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
}

TEST(ListViewImprimir, UnListadoLargoSigueEnLaPaginaSiguiente)
{
    ListaImpresa l(false);
    // The list is sorted by name as text. Starting at 1001 gives every number four digits, so
    // alphabetical and numeric order agree and no name is the beginning of another.
    for (int i = 1; i <= 150; ++i)
        l.lv.booAgregarFila(listOf({Value("Fila " + std::to_string(1000 + i)), Value(std::int32_t{i}), Value("")}),
                            "", "", false, "", false, -1);
    const std::string pdf = l.carpeta / "largo.pdf";
    l.lv.fnImpresora = [&] {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(QString::fromStdString(pdf));
        return std::make_unique<kovel::QtLinePrinter>(std::move(p));
    };
    std::string nada;
    l.lv.Imprimir("Largo", nullptr, kovel::kOrientacionHorizontal, "Courier New", 10, nullptr, nada);
    const std::string texto = textoDelPdf(pdf, l.carpeta / "largo.txt");
    ASSERT_FALSE(texto.empty());
    // pdftotext puts a form feed at the end of each page, so three of them mean at least three
    // pages.
    EXPECT_GE(std::count(texto.begin(), texto.end(), '\f'), 3);   // several pages
    EXPECT_NE(texto.find("Fila 1001"), std::string::npos);
    EXPECT_NE(texto.find("Fila 1150"), std::string::npos);
    // The search starts at the first page break, past the header of the first page.
    EXPECT_EQ(texto.find("Listado", texto.find('\f')), std::string::npos);   // the header is not repeated
}

TEST(ListViewImprimir, ImagenDeUnaVentanaDeLista)
{
    ventanas_test::CarpetaTemporal carpeta;
    QWidget ventana;
    ventana.setObjectName("frmDeclarantes");
    ventana.setWindowTitle("Declarantes");
    // The layout and the widgets belong to the window, which deletes them. lv is declared after
    // the window and is therefore destroyed before the tree it is connected to.
    auto* capa = new QVBoxLayout(&ventana);
    auto* titulo = new QLabel("Declarantes", &ventana);
    titulo->setObjectName("lblTitulo");
    auto* arbol = new QTreeWidget(&ventana);
    arbol->setObjectName("lvwDeclarantes");
    capa->addWidget(titulo);
    capa->addWidget(arbol);
    clsListView lv;
    lv.Conectar(arbol, true, true, true);
    lv.booAgregarColumna("NIF", 100, 0, true, 0, "9");
    lv.booAgregarColumna("Nombre", 200, 0, true, 0, "30");
    lv.booAgregarColumna("Clave", 0, 0, false, 0, "");
    lv.booAgregarColumna("Importe", 100, 1, true, 0, "12");
    lv.booAgregarColumna("Alta", 90, 2, true, 0, "10");
    // Passes the section number on unchanged, so the columns count from 0 here, and 1 is "Nombre".
    QObject::connect(arbol->header(), &QHeaderView::sectionClicked, [&](int c) { lv.ColumnClick(c); });
    const char* filas[][5] = {{"12345678Z", "Aranburu Etxeberria, Miren", "1", "1234,5", "15/01/2010"},
                              {"B48123456", "Construcciones Zubia, S.L.", "2", "98765,4", "03/02/2009"},
                              {"87654321X", "Álvarez Ibarra, Jon", "3", "0", "28/06/2010"},
                              {"A01234567", "Bodegas Arabako, S.A.", "4", "-250", "01/07/2010"}};
    // The third field is both the hidden "Clave" cell and the key of the row. Key 2 sets the flag
    // after the empty text, and an amount that starts with a minus gets the colour 0x0000C0, while
    // the others pass -1.
    for (auto& f : filas)
        lv.booAgregarFila(listOf({f[0], f[1], f[2], f[3], f[4]}), f[2], "", f[2][0] == '2', "", true,
                          f[3][0] == '-' ? 0x0000C0 : -1);
    arbol->header()->sectionClicked(1);   // as a click on "Nombre"
    // The row is found by its key and not by its position, so the sort just made does not matter.
    // Key 3 is "Álvarez Ibarra, Jon".
    lv.SeleccionarFilaPorKey("3", true);
    ventana.resize(640, 220);
    ventana.show();
    // Lets the window lay itself out and paint before the picture is taken.
    QApplication::processEvents();
    EXPECT_EQ(arbol->headerItem()->text(1), "Nombre +");
    std::string ruta;
    EXPECT_TRUE(kovel::testing::saveWindowPicture(&ventana, "lista_declarantes", &ruta));
    EXPECT_FALSE(ruta.empty());
}

} // namespace

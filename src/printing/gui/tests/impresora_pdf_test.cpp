// The printer output on the "PDF" pseudo-printer: the test document printed
// to a page-record file, read back and printed into one PDF, checked with
// poppler's tools; single marked pages; value placement; a document left
// open at exit.
#include "apoyo_pdf.h"
#include "impresion_prueba.h"

#include "platform/gui/printer_list.h"
#include "platform/run_time_texts.h"
#include "platform/testing/full_disk.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/window_picture.h"
#include "printing/b_impresion.h"
#include "printing/fun_imagen.h"
#include "printing/gui/impresora_qt.h"
#include "printing/procesador_doc.h"

#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>

using namespace impresion_prueba;
using namespace impresion_pdf;
using kovel::Collection;
using ::testing::HasSubstr;
namespace fi = B_FUN_IMAGEN;

namespace {

// Counts the places where buscado starts in texto. The search goes on one character after each
// match, so overlapping matches count too: "aa" is found twice in "aaa". Several tests below use
// this to tell how many copies of a value reached the PDF.
int veces(const std::string& texto, const std::string& buscado)
{
    int n = 0;
    for (std::size_t p = texto.find(buscado); p != std::string::npos; p = texto.find(buscado, p + 1))
        ++n;
    return n;
}

// Adds nothing to its base; TEST_F takes the suite's name from the class, so this one gives these
// tests their own.
class ImpresoraPdf : public impresion_pdf::ImpresionPdf {
};

TEST_F(ImpresoraPdf, PdfIsAlwaysAPrinterAndTheCurrentOneWithoutOthers)
{
    const auto nombres = kovel::printers::names();
    ASSERT_FALSE(nombres.empty());
    // Only the last place is checked, since the machine that runs the test may have printers of
    // its own.
    EXPECT_EQ(nombres.back(), "PDF");
    // Spaces around the name and its case do not matter.
    EXPECT_TRUE(salida->booSeleccionarImpresora(" pdf "));
    EXPECT_TRUE(salida->booSeleccionarImpresora("NINGUNA IMPRESORA"));   // keeps the current one
    EXPECT_EQ(salida->strImpresoraActual(), "PDF");
    EXPECT_TRUE(salida->booSeleccionarImpresora(""));
    EXPECT_TRUE(cajas.boxes().empty());
    salida->EstablecerOrientacion(2);
    // 3 is not taken as an orientation, so the landscape set just before must remain.
    salida->EstablecerOrientacion(3);
    EXPECT_EQ(salida->lngOrientacion(), 2);
}

TEST_F(ImpresoraPdf, TheTestDocumentReadBackPrintsTwiceIntoOnePdf)
{
    auto copia = copiaFichero();
    copia->ImprimirPagina(valoresDe({{"K_1001", "1.234,56"}, {"K_1002", "Ñandú"}, {"K_1003", ""}}), "PRU1", "T");
    auto listas = Collection::create();
    auto la = listaSimple(3001, {"fila1", "fila2", "fila3", "fila4"}, valoresDe({{"K_3003", "77"}}));
    // The rows are numbered from 1. Each one gets a second column, K_3002, beside the value that
    // listaSimple was given.
    for (int i = 1; i <= 4; ++i)
        la->collection("DATOS")->collection(i)->add(kovel::Value("c" + std::to_string(i)), "K_3002");
    listas->add(la, "LA");
    copia->booImprimirPagina_y_Anexos("PRU3", valoresDe({{"K_3004", "anexo"}}), listas, false);
    auto filas = Collection::create();
    filas->add(valoresDe({{"K_6001", "apaisada"}}));
    // One row with room for 5 makes a single sheet: 1 / 5 is 0, and the remainder adds one.
    copia->MAC_ImprimirListado(valoresDe({{"K_6002", "listado"}}), filas, "PRU6", 5, "Listado", 300);
    copia->ImprimirPagina(valoresDe({{"K_1001", "9,99"}, {"K_1002", "O#Ne"}, {"K_1003", ""}}), "PRU1", "T");
    copia->FinalizarDocumento();
    // The text after << is evaluated only when the check fails, that is, when there is a box;
    // front() is therefore not called on an empty list.
    ASSERT_TRUE(cajas.boxes().empty()) << cajas.boxes().front().title << ": " << cajas.boxes().front().text;

    const std::string fichero = copia->strFicheroDOC();
    fi::ListaPropiedadesPtr doc;
    const auto indice = fi::colCargarIndicePaginas(fichero, doc);
    ASSERT_TRUE(indice.has_value());
    // PRU1, two sheets for PRU3 and its four rows, the PRU6 listing and PRU1 again: 1 + 2 + 1 + 1
    // = 5.
    ASSERT_EQ(indice->size(), 5u);

    copia->strImpresora("PDF");
    // Both prints go into the same job. A PDF is listed once the job is ended, so the list stays
    // empty until FinImpresionDocFichero.
    EXPECT_TRUE(copia->booImprimir_DocFichero(fichero, "PDF", false));
    EXPECT_TRUE(copia->booImprimir_DocFichero(fichero, "PDF", false));
    EXPECT_TRUE(salida->colFicherosPdf().empty());   // still one open job
    copia->FinImpresionDocFichero();
    ASSERT_EQ(salida->colFicherosPdf().size(), 1u);
    const std::string pdf = salida->colFicherosPdf().front();
    // Readable and writable by its owner alone, as the printed pages carry the document's data.
    EXPECT_EQ(kovel::testing::fileMode(pdf), 0600u);
    EXPECT_EQ(std::filesystem::path(pdf).parent_path(), std::filesystem::path(carpeta / "PDF"));

    EXPECT_TRUE(cajas.boxes().empty()) << cajas.boxes().front().title << ": " << cajas.boxes().front().text;
    // The five recorded pages, printed twice.
    EXPECT_EQ(paginasPdf(pdf), 10);
    const std::string texto = textoPdf(pdf);
    // The backgrounds' own texts print as text.
    EXPECT_EQ(veces(texto, "Hoja 1"), 4);
    EXPECT_EQ(veces(texto, "Listado / Zerrenda"), 2);
    // Each value stands once in the document, so two copies give two matches. "O#Ne" was recorded
    // with "#", which prints as an apostrophe, hence "O'Ne" here.
    for (const char* valor : {"1.234,56", "Ñandú", "fila1", "fila2", "fila3", "fila4", "77", "apaisada", "listado",
                              "9,99", "O'Ne"})
        EXPECT_EQ(veces(texto, valor), 2) << valor;
    const std::vector<std::string> esperadas = {"portrait", "portrait", "portrait", "landscape", "portrait"};
    // The second copy repeats the order of the first, so page i is compared with entry i % 5:
    // pages 4 and 9 are the landscape listing.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(orientacionPagina(pdf, i + 1), esperadas[i % 5]) << i + 1;
    EXPECT_EQ(guardarPng(pdf, "impresion-fichero-pdf", 1, 5).size(), 5u);
}

TEST_F(ImpresoraPdf, AMarkedSinglePageShowsBothNotValidTexts)
{
    auto copia = copiaFichero();
    copia->ImprimirPagina(valoresDe({{"K_1001", "5,00"}, {"K_1002", "MARCA"}, {"K_1003", ""}}), "PRU1", "T");
    copia->FinalizarDocumento();
    fi::ListaPropiedadesPtr doc;
    const auto indice = fi::colCargarIndicePaginas(copia->strFicheroDOC(), doc);
    // The optional is tested before its size is read, and the assertion ends the test, so the
    // front() below has an element to give.
    ASSERT_TRUE(indice && indice->size() == 1u);
    const auto pagina = fi::colCargarPagina_PorIndice(copia->strFicheroDOC(), *indice->front());
    ASSERT_NE(pagina, nullptr);
    // This call ends its own document: the PDF is listed right after it, without a separate call
    // to finish.
    B_Impresion::ImprimirPaginaMemorizadaSuelta(*copia, doc.get(), *pagina, "PDF", true, "");
    ASSERT_EQ(salida->colFicherosPdf().size(), 1u);
    const std::string pdf = salida->colFicherosPdf().front();
    EXPECT_EQ(paginasPdf(pdf), 1);
    const std::string texto = textoPdf(pdf);
    // The text without the full stop is also part of the one with it. One match with the stop and
    // two without it therefore mean that each of the two forms stands once on the page.
    EXPECT_EQ(veces(texto, "Ejemplar no válido para su presentación."), 1);
    EXPECT_EQ(veces(texto, "Ejemplar no válido para su presentación"), 2);
    EXPECT_THAT(texto, HasSubstr("MARCA"));
    EXPECT_EQ(guardarPng(pdf, "pagina-marcada-pdf", 1, 1).size(), 1u);
    EXPECT_TRUE(cajas.boxes().empty()) << cajas.boxes().front().title << ": " << cajas.boxes().front().text;
}

TEST_F(ImpresoraPdf, ValuesSitWithTheirCellBottom171TwipsBelowTheirY)
{
    ASSERT_TRUE(iniciar(padre));
    // The distance from a value's Y to the bottom of its cell must not change with the letter
    // size, so that values of different sizes in one row share the same bottom.
    for (const char* tamano : {"8", "10", "12"}) {
        padre.TamañoLetra(tamano);
        EXPECT_NEAR(impresion::SalidaImpresoraQt::dblFondoCelda(padre), 171, 0.5) << tamano;
    }
    padre.TamañoLetra("8");
    ASSERT_TRUE(salida->booInicializarImpresora("PDF", 1));
    // H has a flat top and foot and no descender, which makes the limits of its ink easy to
    // compare with the cell.
    salida->Impresora_ImprimirValor(padre, 1440, 1440, "TXT", "HHHH");
    salida->Impresora_ImprimirValor(padre, 1440, 2880, "mbo", "GRIS");
    // A picture whose name is only spaces counts as no picture: no box may come from it, as
    // checked below.
    salida->Impresora_ImprimirValor(padre, 1440, 4320, "BMP", "   ");
    // Two page breaks in a row with nothing drawn after them; the count of sheets below shows that
    // they add none.
    salida->Impresora_NuevaPagina();
    salida->Impresora_NuevaPagina();
    salida->Impresora_FinDocumento();
    ASSERT_EQ(salida->colFicherosPdf().size(), 1u);
    const std::string pdf = salida->colFicherosPdf().front();
    EXPECT_EQ(paginasPdf(pdf), 1);   // new pages left empty give no sheet
    EXPECT_TRUE(cajas.boxes().empty());
    // At 144 dpi a pixel is 10 twips: the H's ink lies inside their cell.
    const auto png = guardarPng(pdf, "posicion-valores", 1, 1);
    ASSERT_EQ(png.size(), 1u);
    // A second rendering at a known scale: 1440 twips to the inch at 144 dots makes 10 twips a
    // pixel. With -singlefile the tool writes posicion144.png, with no page number in the name.
    ejecutar("pdftoppm", {"-png", "-r", "144", "-singlefile", pdf, carpetaRevision() + "/posicion144"});
    QImage img(QString::fromStdString(carpetaRevision() + "/posicion144.png"));
    ASSERT_FALSE(img.isNull());
    // The limits start beyond the searched area, so the first dark pixel found replaces them all.
    int arriba = 100000;
    int abajo = -1;
    int izquierda = 100000;
    // The text's Y is at row 144 and the grey mark's at row 288, so these rows hold the H's
    // without the mark.
    for (int y = 100; y < 200; ++y)
        for (int x = 100; x < 300; ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                arriba = std::min(arriba, y);
                abajo = std::max(abajo, y);
                izquierda = std::min(izquierda, x);
            }
    // The cell runs from 40 twips above Y to 171 below it: rows 140 to 161. Its left edge, 1440
    // twips, is column 144.
    EXPECT_GE(arriba, (1440 - 40) / 10);
    EXPECT_LE(abajo, (1440 + 171) / 10);
    EXPECT_GE(izquierda, 144);
    // The mark is grey, not black.
    bool gris = false;
    for (int y = 270; y < 330 && !gris; ++y)
        for (int x = 144; x < 300; ++x) {
            const QRgb p = img.pixel(x, y);
            // The band from 90 to 170 leaves out both black ink and white paper, and equal red and
            // green rule out a tinted pixel.
            if (qGray(p) > 90 && qGray(p) < 170 && qRed(p) == qGreen(p))
                gris = true;
        }
    EXPECT_TRUE(gris);
}

TEST_F(ImpresoraPdf, MissingPicturesAreToldAndTheValuesStillPrint)
{
    ASSERT_TRUE(iniciar(padre));
    ASSERT_TRUE(salida->booInicializarImpresora("PDF", 1));
    // A folder and a device both exist, yet neither is a picture file; each must be told as not
    // found. Reading /dev/zero would have no end, so it has to be turned down before its content
    // is read.
    std::filesystem::create_directories(carpeta / "dispositivo");
    salida->Impresora_ImprimirPreimpreso(carpeta / "dispositivo");
    salida->Impresora_ImprimirPreimpreso("/dev/zero");
    salida->Impresora_ImprimirValor(padre, 100, 100, "BMP", carpeta / "no-esta.png");
    // Printed after three failures, to show that they do not stop the document.
    salida->Impresora_ImprimirValor(padre, 100, 500, "TXT", "sigue");
    salida->Impresora_FinDocumento();
    // One box for each failed call, in the order of the calls.
    EXPECT_EQ(textosCajas(), (std::vector<std::string>{
                                 "Imprimir Preimpreso: No se encuentra: '" + carpeta / "dispositivo" + "'.",
                                 "Imprimir Preimpreso: No se encuentra: '/dev/zero'.",
                                 "Imprimir Imagen: '" + carpeta / "no-esta.png" + "'."}));
    ASSERT_EQ(salida->colFicherosPdf().size(), 1u);
    EXPECT_THAT(textoPdf(salida->colFicherosPdf().front()), HasSubstr("sigue"));
}

TEST_F(ImpresoraPdf, ADocumentLeftOpenIsEndedAtExit)
{
    ASSERT_TRUE(iniciar(padre));
    // Orientation 2 is landscape, which the last check reads back from the PDF.
    ASSERT_TRUE(salida->booInicializarImpresora("PDF", 2));
    salida->Impresora_ImprimirValor(padre, 100, 100, "TXT", "abierto");
    EXPECT_TRUE(salida->booDocumentoAbierto());
    // Nothing has ended the document at this point. The call at exit has to close it and leave a
    // whole PDF, with the value already drawn on its page.
    impresion::finalizarImpresoraAlSalir();
    EXPECT_FALSE(salida->booDocumentoAbierto());
    ASSERT_EQ(salida->colFicherosPdf().size(), 1u);
    EXPECT_EQ(paginasPdf(salida->colFicherosPdf().front()), 1);
    EXPECT_EQ(orientacionPagina(salida->colFicherosPdf().front(), 1), "landscape");
}

// A PDF that cannot be made (its folder would lie under a regular file):
// the whole document fails with one box, its failure names the folder and
// the system's reason until the next document starts, and nothing is left
// to be taken for a printed copy. The next document, with a folder that
// takes it, prints.
TEST_F(ImpresoraPdf, ADocumentWhosePdfCannotBeMadeFailsWholeWithOneBox)
{
    auto copia = copiaFichero();
    copia->ImprimirPagina(valoresDe({{"K_1001", "1,00"}, {"K_1002", "X"}, {"K_1003", ""}}), "PRU1", "T");
    copia->ImprimirPagina(valoresDe({{"K_1001", "2,00"}, {"K_1002", "Y"}, {"K_1003", ""}}), "PRU1", "T");
    copia->FinalizarDocumento();
    const std::string fichero = copia->strFicheroDOC();
    // A regular file where the path needs a folder: creating anything below it fails with ENOTDIR.
    kovel::testing::writeFile(carpeta / "fichero", "no es una carpeta");
    {
        // The variable holds for this block alone, so the print after it goes to the usual folder
        // again.
        kovel::testing::ScopedEnv mala("KOVEL_PDF_DIR", carpeta / "fichero/PDF");
        // Here the print itself already reports the failure, and ending the document must report
        // it as well.
        EXPECT_FALSE(copia->booImprimir_DocFichero(fichero, "PDF", false));
        EXPECT_FALSE(copia->booFinImpresionDocFichero());
        const auto fallo = B_PRINTER::FalloDocumento();
        ASSERT_TRUE(fallo.has_value());
        EXPECT_EQ(fallo->strDestino, carpeta / "fichero/PDF");
        EXPECT_EQ(fallo->lngErrno, ENOTDIR);
        // Two pages and the end of the document have gone through the failing printer, but the
        // user is told once.
        ASSERT_EQ(cajas.boxes().size(), 1u);
        EXPECT_THAT(cajas.boxes().front().text, HasSubstr(carpeta / "fichero/PDF"));
        EXPECT_TRUE(salida->colFicherosPdf().empty());
    }
    EXPECT_TRUE(copia->booImprimir_DocFichero(fichero, "PDF", false));
    EXPECT_TRUE(copia->booFinImpresionDocFichero());
    // The failure of the last document must not outlive the start of this one.
    EXPECT_FALSE(B_PRINTER::FalloDocumento().has_value());
    ASSERT_EQ(salida->colFicherosPdf().size(), 1u);
    EXPECT_EQ(paginasPdf(salida->colFicherosPdf().front()), 2);
    // The one box is still that of the failed print; the good one adds none.
    EXPECT_EQ(cajas.boxes().size(), 1u);
}

// A PDF folder so deep that the PDF's path is longer than the system takes:
// the document fails with one box that names the PDF the user asked for
// (never the hidden temporary it is written under) and why, in either
// language, and leaves no file in the folder.
TEST_F(ImpresoraPdf, APdfFolderTooDeepNamesThePdfAskedForAndWhy)
{
    auto copia = copiaFichero();
    copia->ImprimirPagina(valoresDe({{"K_1001", "1,00"}, {"K_1002", "X"}, {"K_1003", ""}}), "PRU1", "T");
    copia->FinalizarDocumento();
    const std::string fichero = copia->strFicheroDOC();
    // The folder itself within the bound; a name in it beyond.
    std::string honda = carpeta.path();
    while (honda.size() < PATH_MAX - 12) honda += "/" + std::string(std::min<std::size_t>(200, PATH_MAX - 13 - honda.size()), 'p');
    // The loop above ends with honda at exactly PATH_MAX - 12 characters, for example 4084 where
    // PATH_MAX is 4096. Its parts have at most 200 characters, within the usual limit of 255 for
    // one name. The folder can thus be made, while a slash and the PDF's name take the path beyond
    // the bound.
    std::error_code ec;
    std::filesystem::create_directories(honda, ec);
    ASSERT_FALSE(ec) << ec.message();
    kovel::testing::ScopedEnv profunda("KOVEL_PDF_DIR", honda);
    // From here on the boxes counted are those of this print alone.
    cajas.clear();
    // The result is not checked, because the test asks for the failure at the end of the document.
    copia->booImprimir_DocFichero(fichero, "PDF", false);
    EXPECT_FALSE(copia->booFinImpresionDocFichero());
    const auto fallo = B_PRINTER::FalloDocumento();
    ASSERT_TRUE(fallo.has_value());
    EXPECT_EQ(fallo->lngErrno, ENAMETOOLONG);
    const std::string pedido = fallo->strDestino;
    // rfind with position 0 looks at the start alone, so this checks that the path begins with the
    // folder.
    EXPECT_EQ(pedido.rfind(honda + "/", 0), 0u) << pedido;
    // The length is tested first because size() - 4 would wrap round on a shorter text and make
    // substr throw.
    EXPECT_EQ(pedido.size() > 4 ? pedido.substr(pedido.size() - 4) : pedido, ".pdf") << pedido;
    // Position honda.size() is the slash, so the next one is the first letter of the file's name;
    // a dot there would make it a hidden file.
    EXPECT_NE(pedido[honda.size() + 1], '.') << "the hidden temporary: " << pedido;
    ASSERT_EQ(cajas.boxes().size(), 1u);
    const std::string& caja = cajas.boxes().front().text;
    // The box holds the text in English. Its translation is made when it is shown: false gives
    // Spanish, true gives Basque, and the path stays as it is in both.
    EXPECT_EQ(caja, "Printer error: '" + pedido + "': File name too long");
    EXPECT_EQ(kovel::runTimeTextForUser(caja, false),
              "Error de impresora: '" + pedido + "': Nombre de archivo demasiado largo");
    EXPECT_EQ(kovel::runTimeTextForUser(caja, true),
              "Inprimagailuaren errorea: '" + pedido + "': Fitxategi-izena luzeegia da");
    EXPECT_TRUE(salida->colFicherosPdf().empty());
    // The folder must be wholly empty, so a temporary left behind would fail the test as well as a
    // PDF.
    EXPECT_TRUE(std::filesystem::is_empty(honda));
}

// The PDF folder on a full disk: the document fails with one box that tells
// the lack of room (not a device's failure) in either language, and leaves
// no cut PDF; with room again it prints.
TEST_F(ImpresoraPdf, APdfFolderWithoutRoomIsToldAsSuch)
{
    auto copia = copiaFichero();
    copia->ImprimirPagina(valoresDe({{"K_1001", "1,00"}, {"K_1002", "X"}, {"K_1003", ""}}), "PRU1", "T");
    copia->ImprimirPagina(valoresDe({{"K_1001", "2,00"}, {"K_1002", "Y"}, {"K_1003", ""}}), "PRU1", "T");
    copia->FinalizarDocumento();
    const std::string fichero = copia->strFicheroDOC();
    const std::string pdfs = carpeta / "PDFLLENO";
    // A small disk of 4 MiB that the test can fill at will. Where the system does not allow one,
    // the test is skipped instead of failing.
    kovel::testing::FullDisk disco(pdfs, 4 << 20);
    if (!disco.usable())
        GTEST_SKIP() << kovel::testing::kFullDiskSkipped;
    kovel::testing::ScopedEnv lleno("KOVEL_PDF_DIR", pdfs);
    // Once with no room at all and once with 4096 bytes, too few for this PDF. Both must end in
    // the same error, ENOSPC, and the same single box.
    for (const std::int64_t queda : {std::int64_t{0}, std::int64_t{4096}}) {
        SCOPED_TRACE(queda);
        disco.fill(queda);
        // Without this the box of the first pass would be counted in the second.
        cajas.clear();
        // The pages are drawn; the document fails as it is ended.
        copia->booImprimir_DocFichero(fichero, "PDF", false);
        EXPECT_FALSE(copia->booFinImpresionDocFichero());
        const auto fallo = B_PRINTER::FalloDocumento();
        ASSERT_TRUE(fallo.has_value());
        EXPECT_EQ(fallo->lngErrno, ENOSPC);
        ASSERT_EQ(cajas.boxes().size(), 1u);
        EXPECT_THAT(kovel::runTimeTextForUser(cajas.boxes().front().text, false),
                    HasSubstr("No queda espacio en el dispositivo"));
        EXPECT_THAT(kovel::runTimeTextForUser(cajas.boxes().front().text, true), HasSubstr("Ez dago lekurik gailuan"));
        EXPECT_TRUE(salida->colFicherosPdf().empty());
        // A cut file under the final extension could be taken for a printed copy, so no .pdf may
        // be in the folder.
        for (const auto& e : std::filesystem::directory_iterator(pdfs))
            EXPECT_NE(e.path().extension(), ".pdf") << e.path();
    }
    // Room comes back while KOVEL_PDF_DIR still names the same folder: the good print below shows
    // that the earlier failures left nothing there that stands in its way.
    disco.release();
    cajas.clear();
    EXPECT_TRUE(copia->booImprimir_DocFichero(fichero, "PDF", false));
    EXPECT_TRUE(copia->booFinImpresionDocFichero());
    EXPECT_TRUE(cajas.boxes().empty());
    // The failed passes added nothing to the list, so its single entry is the print just made.
    ASSERT_EQ(salida->colFicherosPdf().size(), 1u);
    EXPECT_EQ(paginasPdf(salida->colFicherosPdf().front()), 2);
}

// A document of many pages, each with a picture that does not compress,
// into a PDF folder with less room than the whole PDF takes, whichever the
// write that meets the full disk (as the document starts, at a later page,
// at its end): always one box that tells the lack of room, in either
// language, and no PDF left.
TEST_F(ImpresoraPdf, APdfThatRunsOutOfRoomAtAnyPageIsToldAsLackOfRoom)
{
    QImage ruido(400, 400, QImage::Format_RGB32);
    // A fixed start makes the same picture in each run, and so a PDF of a steady size.
    std::uint32_t semilla = 7;
    for (int y = 0; y < ruido.height(); ++y)
        for (int x = 0; x < ruido.width(); ++x) {
            // The unsigned product wraps at 32 bits, which is well defined. The shift drops the
            // low 8 bits, which repeat soonest in a generator of this kind, and leaves 24 bits for
            // the colour. 400 by 400 pixels of 3 bytes make about 480000 bytes before compression.
            semilla = semilla * 1664525u + 1013904223u;
            ruido.setPixel(x, y, semilla >> 8);
        }
    const std::string imagen = carpeta / "ruido.png";
    ASSERT_TRUE(ruido.save(QString::fromStdString(imagen)));
    // One whole document of six pages, used first to measure and then on the full disk. It returns
    // nothing, because the checks look at the boxes and at FalloDocumento.
    const auto imprimir = [&] {
        // On a full disk the document may already fail to start; there is then nothing to draw or
        // to end.
        if (!iniciar(padre) || !salida->booInicializarImpresora("PDF", 1))
            return;
        for (int pagina = 0; pagina < 6; ++pagina) {
            salida->Impresora_ImprimirValor(padre, 100, 100, "BMP", imagen);
            salida->Impresora_ImprimirValor(padre, 100, 9000, "TXT", "pagina " + std::to_string(pagina));
            // The break after the last page leaves an empty one, which gives no sheet.
            salida->Impresora_NuevaPagina();
        }
        salida->Impresora_FinDocumento();
    };
    // The first print goes to the usual folder, to learn the size of the whole PDF before the disk
    // is limited.
    imprimir();
    ASSERT_TRUE(cajas.boxes().empty()) << cajas.boxes().front().text;
    ASSERT_EQ(salida->colFicherosPdf().size(), 1u);
    const auto entero = static_cast<std::int64_t>(std::filesystem::file_size(salida->colFicherosPdf().front()));
    const std::string pdfs = carpeta / "PDFLLENO";
    kovel::testing::FullDisk disco(pdfs, 8 << 20);
    if (!disco.usable())
        GTEST_SKIP() << kovel::testing::kFullDiskSkipped;
    // The whole PDF must fit well within the 8 MiB, so that a pass runs short of room because of
    // the filling and not because the disk is too small.
    ASSERT_LT(entero, 6 << 20);
    kovel::testing::ScopedEnv lleno("KOVEL_PDF_DIR", pdfs);
    // The room left moves the failing write along the document. For a PDF of 2400000 bytes the
    // passes leave 0, 300000, 800000, 1200000 and 2000000, so the disk fills at the start, at a
    // middle page or near the end.
    for (const std::int64_t queda : {std::int64_t{0}, entero / 8, entero / 3, entero / 2, entero * 5 / 6}) {
        SCOPED_TRACE(std::to_string(queda) + " de " + std::to_string(entero) + " bytes");
        disco.fill(queda);
        cajas.clear();
        imprimir();
        const auto fallo = B_PRINTER::FalloDocumento();
        // The document's failure is asked for after imprimir has returned, so it must still be
        // kept once the document is over.
        ASSERT_TRUE(fallo.has_value());
        EXPECT_EQ(fallo->lngErrno, ENOSPC);
        ASSERT_EQ(cajas.boxes().size(), 1u);
        EXPECT_THAT(kovel::runTimeTextForUser(cajas.boxes().front().text, false),
                    HasSubstr("No queda espacio en el dispositivo"));
        EXPECT_THAT(kovel::runTimeTextForUser(cajas.boxes().front().text, true), HasSubstr("Ez dago lekurik gailuan"));
        // The picture of the box is saved for one pass only, in both languages.
        if (queda == entero / 2) {
            EXPECT_TRUE(kovel::testing::saveMessageBoxPicture(cajas.boxes().front(), "C", "pdf_sin_sitio_C"));
            EXPECT_TRUE(kovel::testing::saveMessageBoxPicture(cajas.boxes().front(), "E", "pdf_sin_sitio_E"));
        }
        for (const auto& e : std::filesystem::directory_iterator(pdfs))
            EXPECT_NE(e.path().extension(), ".pdf") << e.path();
        // The room is given back before the next pass leaves a different amount.
        disco.release();
    }
}

} // namespace

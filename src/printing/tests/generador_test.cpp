// The page generator of file mode on a real page-record file, and printing
// recorded pages and whole files on the recording printer.
#include "impresion_prueba.h"

#include "common/zeg_fic.h"
#include "platform/paths.h"
#include "printing/b_impresion.h"
#include "printing/fun_imagen.h"
#include "printing/procesador_doc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

using namespace impresion_prueba;
using kovel::Collection;
using kovel::CollectionPtr;
using ::testing::ElementsAre;
namespace fi = B_FUN_IMAGEN;

namespace {

// Runs the engine against real page-record files and reads them back, either as raw lines or in
// the wording of the recording generator, so that the two outputs can be compared as text.
class Generador : public ImpresionConFichero {
protected:
    void TearDown() override
    {
        // The limit is static, so a test stopped by a failed ASSERT would leave it on for the next
        // one. Lifting it here covers that path too.
        impresion::FicheroTexto::simularDiscoLleno(-1);
        ImpresionConFichero::TearDown();
    }

    // The lines of a page-record file, without their ends.
    static std::vector<std::string> lineas(const std::string& ruta)
    {
        // Cuts the file at each CRLF and leaves the ends out. An empty file gives no lines.
        std::vector<std::string> r;
        const std::string s = kovel::testing::readFile(kovel::paths::nativePath(ruta));
        std::size_t a = 0;
        for (std::size_t b; (b = s.find("\r\n", a)) != std::string::npos; a = b + 2)
            r.push_back(s.substr(a, b - a));
        // Text after the last CRLF would be lost without notice: for "A\r\nB" the cut ends at 3
        // while the size is 4, and this check fails.
        EXPECT_EQ(a, s.size());
        return r;
    }

    // What the recording generator would have written for the same pages.
    static std::vector<std::string> comoGrabador(const std::string& ruta)
    {
        // Reads the file with the program's own loader and rewrites each page and field as the
        // "Preimpreso|" and "Valor|" lines GeneradorGrabador logs. The order of the properties
        // below has to match that log exactly, because whole strings are compared.
        std::vector<std::string> r;
        fi::ListaPropiedadesPtr doc;
        // The index is loaded only to check that the file is accepted; the pages themselves are
        // read below.
        auto indice = fi::colCargarIndicePaginas(ruta, doc);
        EXPECT_TRUE(indice.has_value());
        // The index leaves out unprintable pages; read them all here.
        impresion::FicheroTexto f;
        f.abrir(ruta, impresion::FicheroTexto::Modo::Lectura);
        std::string linea;
        f.leerLinea(linea);   // DOC
        while (!f.eof()) {
            // Each call takes one page record together with its fields and leaves the file at the
            // next page. A page that fails to load ends the loop, and the shorter result then
            // fails the comparison.
            auto p = fi::colCargarPagina(f);
            if (!p)
                break;
            auto v = [&](const fi::ListaPropiedades* l, const char* n) { return fi::strPropiedadObjeto(l, n); };
            const auto* pp = p->PROPIEDADES.get();
            r.push_back("Preimpreso|" + v(pp, "PREIMPRESO_WMF") + "|" + v(pp, "NUM_HOJA") + "|" + v(pp, "DESCRIPCION") +
                        "|" + v(pp, "ORIENTACION") + "|" + v(pp, "ESPECIAL") + "|" + v(pp, "IDENTIFICATIVO") + "|" +
                        v(pp, "ID_PAG_FTO_COMUN"));
            for (const auto& c : p->CAMPOS) {
                const auto* cc = c.get();
                r.push_back("Valor|" + v(cc, "PX") + "|" + v(cc, "PY") + "|" + v(cc, "VALOR") + "|" + v(cc, "TIPO") +
                            "|" + v(cc, "PARTIDA_CONTADOR") + "|" + v(cc, "PARTIDA_SECUENCIA") + "|" +
                            v(cc, "PARTIDA_NUMERO") + "|" + v(cc, "PARTIDA_TIPO") + "|" + v(cc, "LISTA_MARCA") + "|" +
                            v(cc, "LISTA_ID") + "|" + v(cc, "LISTA_TIPO") + "|" + v(cc, "LISTA_FTO_COMUN"));
            }
        }
        return r;
    }

    // The scenarios of the engine's own tests: page fields, a simple list on
    // its annex page, a detailed list on its annex page, a landscape
    // listing, and a page that is recorded but never printed.
    void imprimirEscenarios(ClsProcesadorImpresion& pi)
    {
        // The value with ñ and an apostrophe is there for the text checks on the file: one
        // character tests the code page, the other the blanking. The empty K_1003 covers a field
        // without text.
        pi.ImprimirPagina(valoresDe({{"K_1001", "5,00"}, {"K_1002", "ñ'xyz"}, {"K_1003", ""}}), "PRU1", "T");
        auto listas = Collection::create();
        auto la = listaSimple(3001, {"a1", "a2", "a3", "a4", "a5"}, valoresDe({{"K_3003", "12"}}));
        // The rows already hold "a1" to "a5"; this adds a second column to each. Collections count
        // from 1, hence the loop bounds.
        for (int i = 1; i <= 5; ++i)
            la->collection("DATOS")->collection(i)->add(kovel::Value("b" + std::to_string(i)), "K_3002");
        listas->add(la, "LA");
        pi.booImprimirPagina_y_Anexos("PRU3", valoresDe({{"K_3004", "anexo"}}), listas, false);
        auto elementos = Collection::create();
        // Two elements of different length, three details and one, each with a total of its own.
        elementos->add(elemento(4001, {"d1", "d2", "d3"}, valoresDe({{"K_4002", "100,00"}})));
        elementos->add(elemento(4001, {"e1"}, valoresDe({{"K_4002", "200,00"}})));
        auto ld = Collection::create();
        ld->add(elementos, "LD");
        pi.booImprimirPagina_y_Anexos("PRU4", valoresDe({{"K_4005", "CAB"}, {"K_4002", ""}}), ld, false);
        auto filas = Collection::create();
        for (int i = 0; i < 3; ++i)
            filas->add(valoresDe({{"K_6001", "fila"}}));
        pi.MAC_ImprimirListado(valoresDe({{"K_6002", "cabecera"}}), filas, "PRU6", 2, "Listado", 300);
        auto ls = Collection::create();
        // The second list is empty, so the page is also recorded with a list that has no rows.
        ls->add(listaSimple(2001, {"s1"}, valoresDe({{"K_2002", "5"}})), "LS");
        ls->add(listaSimple(2003, {}), "LT");
        pi.booImprimirPagina_y_Anexos("PRU2", valoresDe({{"K_2004", "noimp"}}), ls, false);
        // Closes the document; the tests read the record file only after this call.
        pi.FinalizarDocumento();
    }
};

TEST_F(Generador, RecordsEveryPageTheEngineHandsOverAsTheRecordingDoubleSawIt)
{
    // The same scenarios once on the recording generator...
    impresion::installFabricaGeneradorPaginas([this] { return std::make_unique<GeneradorGrabador>(registro, false); });
    // The copy is made after the factory is installed, here and again in the second pass, so that
    // each copy works with the intended generator.
    auto grabada = copiaFichero();
    // Drops whatever the log gathered before the scenarios, which would otherwise count as
    // expected output.
    registro->lineas.clear();
    imprimirEscenarios(*grabada);
    std::vector<std::string> esperadas;
    // Only these two kinds of line can be rebuilt from the file, so the other calls in the log are
    // left out of the comparison.
    for (const auto& l : registro->lineas)
        if (l.rfind("Preimpreso|", 0) == 0 || l.rfind("Valor|", 0) == 0)
            esperadas.push_back(l);
    // Guards against an empty success: two lists with next to nothing in them would also be equal.
    ASSERT_GT(esperadas.size(), 20u);
    const auto titulos = cajas.titles();

    // ...and once on the page-record file.
    impresion::instalarImpresionFichero();
    auto copia = copiaFichero();
    imprimirEscenarios(*copia);
    // The message reads front() of both lists, which is possible because it is only built when the
    // check fails, that is, when there is at least one title.
    EXPECT_TRUE(titulos.empty()) << titulos.front() << ": " << cajas.boxes().front().text;
    // The box log is not cleared between the passes, so equality means the second pass added no
    // box of its own.
    EXPECT_EQ(cajas.titles(), titulos);
    const std::string fichero = copia->strFicheroDOC();
    EXPECT_EQ(ZEG_FIC::strExtraerNombreFichero(fichero), "TORMIK09.TXT");
    std::vector<std::string> leidas = comoGrabador(fichero);
    // Texts reach the file in Windows-1252 with apostrophes blanked.
    for (auto& e : esperadas)
        for (char& c : e)
            if (c == '\'')
                c = ' ';
    EXPECT_EQ(leidas, esperadas);

    const auto todas = lineas(fichero);
    ASSERT_FALSE(todas.empty());
    // Application code, version, copy type and reference are fixed. The library version, date and
    // time vary from run to run, so only their form is checked.
    EXPECT_TRUE(std::regex_match(
        todas.front(), std::regex("DOC: CODIGO_APLICACION='TORMIK09' VERSION_APLICACION='V0103' "
                                  "VERSION_LIBRERIA='\\d+\\.\\d+\\.\\d+' TIPO_EJEMPLAR='A' REFERENCIA='REF' "
                                  "FECHA='\\d\\d/\\d\\d/\\d{4}' HORA='\\d\\d:\\d\\d:\\d\\d'")))
        << todas.front();
    // Looks at the raw bytes: ñ as the single byte F1, then a space where the apostrophe was, then
    // the x of "ñ'xyz".
    EXPECT_NE(kovel::testing::readFile(kovel::paths::nativePath(fichero)).find("\xF1 x"), std::string::npos);
}

// Drives the generator directly. Calls to NuevaPagina in a row, at the start, between pages or
// before the end, must not leave blank pages in the file.
TEST_F(Generador, OpensNoEmptyPagesAndNumbersPictureCopiesThroughTheDocument)
{
    auto copia = copiaFichero();
    auto* g = copia->frmProcesadorDOC();
    ASSERT_NE(g, nullptr);
    // The content need not be a picture, because the file is copied and not decoded. The mixed
    // case of the extension must survive in the name of the copy.
    const std::string imagen = carpeta.write("firma.Png", "no es una imagen, pero se copia");
    g->NuevaPagina();
    g->NuevaPagina();
    g->booCargarPreimpreso("C:\\WMF\\PAG1.SVG", "1", "Uno", "", "", "P1", "");
    EXPECT_TRUE(g->booImprimirValor(10, 20, imagen, "BMP", "1", 0, false, 1, "TX", "", "", "", "", true));
    EXPECT_TRUE(g->booImprimirValor(10, 40, "texto", "", "2", 0, false, 2, "TX", "", "", "", "", true));
    g->NuevaPagina();
    g->NuevaPagina();
    EXPECT_TRUE(g->booImprimirValor(10, 20, imagen, "BMP", "1", 0, false, 1, "TX", "", "", "", "", true));
    // A picture that is missing returns false and leaves no field behind: the second page still
    // declares one field.
    EXPECT_FALSE(g->booImprimirValor(10, 20, carpeta / "no-esta.bmp", "BMP", "1", 0, false, 1, "TX", "", "", "", "",
                                     true));
    g->NuevaPagina();
    g->NuevaPagina();
    g->FinDocumento();

    const std::string carpetaDoc = ZEG_FIC::strExtraerRuta(copia->strFicheroDOC(), true);
    const auto todas = lineas(copia->strFicheroDOC());
    // One DOC line, the first page with its two fields and the second with its one: 1 + 1 + 2 + 1
    // + 1 = 6. An extra blank page would make it more.
    ASSERT_EQ(todas.size(), 6u);
    // COD_PAGINA is taken from the name of the background picture: PAG1.SVG gives PAG1. The count
    // stands ahead of the fields, so it has to be known when the page is written.
    EXPECT_THAT(todas[1], ::testing::StartsWith("PAG: COD_PAGINA='PAG1' PREIMPRESO_WMF='C:\\WMF\\PAG1.SVG' NUM_CAMPOS='2'"));
    EXPECT_THAT(todas[2], ::testing::HasSubstr("VALOR='" + ZEG_FIC::strComponerRuta(carpetaDoc, "T0000001.Png") +
                                               "' TIPO='BMP'"));
    // A value passed without a type is recorded as TXT.
    EXPECT_THAT(todas[3], ::testing::HasSubstr("VALOR='texto' TIPO='TXT'"));
    // A page without a background is still recorded once it has a field, with empty code and
    // picture.
    EXPECT_THAT(todas[4], ::testing::StartsWith("PAG: COD_PAGINA='' PREIMPRESO_WMF='' NUM_CAMPOS='1'"));
    // The number runs on through the document and does not restart on each page, so two uses of
    // the same picture get two separate copies.
    EXPECT_THAT(todas[5], ::testing::HasSubstr("T0000002.Png"));
    EXPECT_EQ(kovel::testing::readFile(kovel::paths::nativePath(ZEG_FIC::strComponerRuta(carpetaDoc, "T0000002.Png"))),
              "no es una imagen, pero se copia");
    // Seven digits are a minimum, not a limit: 1 becomes T0000001, while nine digits are kept
    // whole. With no extension the dot remains.
    EXPECT_EQ(impresion::F_PROCESADOR_DOC::strNombreImagenTemporal(123456789, ""), "T123456789.");

    // Closing removes the document's folder with its record file and picture copies, so they have
    // to be checked before this call.
    copia->Cerrar_DOC();
    EXPECT_FALSE(std::filesystem::exists(kovel::paths::nativePath(carpetaDoc)));
}

TEST_F(Generador, APageThatCannotBeWrittenLeavesNoFileAndNoPrint)
{
    auto copia = copiaFichero();
    // The limit is reached while the two pages are being recorded, so the failure comes in the
    // middle of a document and not on opening it.
    impresion::FicheroTexto::simularDiscoLleno(700);
    for (const char* importe : {"5,00", "6,00"})
        copia->ImprimirPagina(valoresDe({{"K_1001", importe}, {"K_1002", "ABC"}, {"K_1003", ""}, {"K_1009", "x"}}),
                              "PRU1", "T");
    copia->FinalizarDocumento();
    // Lifted before the printing attempts, which then fail because there is no file, not because
    // of the limit.
    impresion::FicheroTexto::simularDiscoLleno(-1);
    EXPECT_THAT(cajas.titles(), ::testing::Contains("booGenerarRegistro"));
    EXPECT_FALSE(std::filesystem::exists(kovel::paths::nativePath(copia->strFicheroDOC())));
    registro->lineas.clear();
    EXPECT_FALSE(copia->booImprimir_DocFichero(copia->strFicheroDOC(), "PDF", true));
    EXPECT_TRUE(registro->con("Impresora_Valor").empty());
    // Starts as true so that the false afterwards is known to be set by the preview call.
    bool solicitada = true;
    cajas.clear();
    copia->Preview_ModoDeclaracion("REF", "C", "PDF", solicitada);
    EXPECT_FALSE(solicitada);
    EXPECT_THAT(textosCajas(), ElementsAre("Antes de previsualizar debe realizar la impresión a fichero."));
}

// Feeds hand-written record files to the printing side, without the page generator, so that broken
// files can be tried as well. The recording printer's log shows what reached the paper.
class FicheroImpreso : public Generador {
protected:
    void SetUp() override
    {
        Generador::SetUp();
        ASSERT_TRUE(iniciar(padre));
        // Printing checks that the background exists on disk, so both need a real file, whatever
        // its content.
        carpeta.write("WMF/F1.SVG", "<svg/>");
        carpeta.write("WMF/F2.SVG", "<svg/>");
        cajas.clear();
    }
    // campos is the number the record declares and is not checked against the CAM lines that
    // follow; one test makes the two disagree on purpose.
    std::string pag(const std::string& fondo, int campos, const std::string& especial = "",
                    const std::string& orientacion = "")
    {
        return "PAG: COD_PAGINA='X' PREIMPRESO_WMF='" + fondo + "' NUM_CAMPOS='" + std::to_string(campos) +
               "' ORIENTACION='" + orientacion + "' ESPECIAL='" + especial + "'";
    }
    // PY has a decimal part in the file, and the printer log shows it as the whole number 200.
    std::string cam(int x, const std::string& valor, const std::string& tipo = "TXT")
    {
        return "CAM: PX='" + std::to_string(x) + "' PY='200.5' VALOR='" + valor + "' TIPO='" + tipo + "'";
    }
    // Every call uses the name IMP.TXT, so a second call in the same test takes the place of the
    // first file.
    std::string fichero(const std::vector<std::string>& ls)
    {
        std::string s;
        for (const auto& l : ls)
            s += l + "\r\n";
        return carpeta.write("IMP.TXT", s);
    }
    std::vector<std::string> impreso() const
    {
        // Leaves out the printer selection lines, which the tests of whole files do not compare.
        std::vector<std::string> r;
        for (const auto& l : registro->lineas)
            if (l.rfind("Seleccionar", 0) != 0)
                r.push_back(l);
        return r;
    }
    static std::string doc() { return "DOC: CODIGO_APLICACION='T' VERSION_APLICACION='V1'"; }
    std::string f1() const { return carpeta / "WMF/F1.SVG"; }
    std::string f2() const { return carpeta / "WMF/F2.SVG"; }
};

TEST_F(FicheroImpreso, PrintsPagesInOrderEachWithItsOrientation)
{
    // The marker that keeps a page from printing is matched with its case: the page with
    // NOIMPRIMIBLE is left out, the one with it in small letters prints.
    const std::string ruta = fichero({doc(), pag(f1(), 1, "", "H"), cam(100, "a#b"),
                                      pag(f1(), 0, "NOIMPRIMIBLE"), pag(f2(), 1, "noimprimible"), cam(7, "c", "MBO")});
    EXPECT_TRUE(B_Impresion::booImprimirDocumentoFichero(padre, ruta, "pdf", false));
    // The job opens upright as 1, turns to 2 for the page marked H and back to 1 for the page
    // without orientation. The last argument was false, so it closes with a new page and not with
    // the end of the document.
    EXPECT_THAT(impreso(), ElementsAre("Inicializar|pdf|1", "Inicializar||2", "Impresora_Preimpreso|" + f1(),
                                       "Impresora_Valor|100|200|TXT|a#b", "Impresora_NuevaPagina", "Inicializar||1",
                                       "Impresora_Preimpreso|" + f2(), "Impresora_Valor|7|200|MBO|c",
                                       "Impresora_NuevaPagina"));
    EXPECT_TRUE(cajas.boxes().empty());
    registro->lineas.clear();
    EXPECT_TRUE(B_Impresion::booImprimirDocumentoFichero(
        padre, fichero({doc(), pag(f1(), 0, "NOIMPRIMIBLE")}), "", true));
    // A file with only unprintable pages is a success: the job is opened and ended with no page in
    // between.
    EXPECT_THAT(impreso(), ElementsAre("Inicializar||1", "Impresora_FinDocumento"));
}

// The records are read as printing goes on, so the page before the second DOC is already out when
// it is found. The job is still ended properly, but the call returns false.
TEST_F(FicheroImpreso, ASecondDocStopsAfterThePagesBeforeIt)
{
    const std::string ruta = fichero({doc(), pag(f1(), 0), doc(), pag(f2(), 0)});
    EXPECT_FALSE(B_Impresion::booImprimirDocumentoFichero(padre, ruta, "", true));
    EXPECT_EQ(registro->con("Impresora_Preimpreso"), std::vector<std::string>{"Impresora_Preimpreso|" + f1()});
    EXPECT_EQ(registro->lineas.back(), "Impresora_FinDocumento");
    EXPECT_THAT(textosCajas(), ElementsAre("El archivo contiene 2 registros de tipo 'DOC '."));
}

TEST_F(FicheroImpreso, PagesThatCannotPrintAreToldAndTheRestStillPrint)
{
    // Three pages: one declares two fields and has one, one names a background that does not
    // exist, and one is sound. Only the last reaches the printer, and the result is still false.
    const std::string ruta = fichero({doc(), pag(f1(), 2), cam(1, "solo uno"), pag(carpeta / "WMF/NO.SVG", 0),
                                      pag(f2(), 1), cam(3, "tercera")});
    EXPECT_FALSE(B_Impresion::booImprimirDocumentoFichero(padre, ruta, "", true));
    EXPECT_EQ(registro->con("Impresora_Valor"), std::vector<std::string>{"Impresora_Valor|3|200|TXT|tercera"});
    // The page with the wrong count gives two boxes, one with the numbers and one with its PAG
    // line; the missing background gives one.
    EXPECT_THAT(textosCajas(),
                ElementsAre("Error al cargar la página, se esperaba cargar 2, pero se cargaron 1.",
                            "Error al cargar la página '" + pag(f1(), 2) + "'.",
                            "No se pudo localizar el preimpreso de la página: X'."));
    // A file that is gone prints nothing and starts no job.
    registro->lineas.clear();
    EXPECT_FALSE(B_Impresion::booImprimirDocumentoFichero(padre, carpeta / "NO.TXT", "", true));
    EXPECT_TRUE(registro->con("Impresora_Fin").empty());
    // No printer: the file is not even opened.
    impresora->booHayImpresora = false;
    cajas.clear();
    EXPECT_FALSE(B_Impresion::booImprimirDocumentoFichero(padre, ruta, "", true));
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(FicheroImpreso, AMarkedSinglePageIsAJobOfItsOwnInMarkOrder)
{
    fi::ListaPropiedadesPtr cabecera;
    const std::string ruta = fichero({doc(), pag(f1(), 1, "", "H"), cam(100, "v")});
    auto indice = fi::colCargarIndicePaginas(ruta, cabecera);
    // The index entry is enough to load one page by itself, without reading through the file
    // again.
    auto pagina = fi::colCargarPagina_PorIndice(ruta, *indice->at(0));
    ASSERT_NE(pagina, nullptr);
    B_Impresion::ImprimirPaginaMemorizadaSuelta(padre, cabecera.get(), *pagina, "PDF", true, "");
    // The order is the order of drawing: background, the three draft pictures, a legend, the
    // page's own field and a second legend over it. The two legends differ only in the final full
    // stop. The H orientation of the page opens the job as 2.
    EXPECT_THAT(registro->lineas,
                ElementsAre("Seleccionar|PDF", "Inicializar|PDF|2", "Impresora_Preimpreso|" + f1(),
                            "Picture|picBorrador|0|0", "Picture|picBorrador|4000|2000", "Picture|picBorrador|4000|7000",
                            "Impresora_Valor|0|0|TXT|Ejemplar no válido para su presentación.",
                            "Impresora_Valor|100|200|TXT|v",
                            "Impresora_Valor|0|0|TXT|Ejemplar no válido para su presentación",
                            "Impresora_FinDocumento"));

    // A development build marks every page of a file with its own picture.
    ClsProcesadorImpresion desarrollo;
    // Started with 7 as its last argument, this processor gets the picDesarrollo picture although
    // the page and its heading are the same as before.
    ASSERT_TRUE(iniciar(desarrollo, "PRU", "C", {}, 7));
    registro->lineas.clear();
    B_Impresion::ImprimirPaginaMemorizadaDocumento(desarrollo, cabecera.get(), *pagina);
    EXPECT_EQ(registro->con("Picture").front(), "Picture|picDesarrollo|0|0");
    // One is the field of the page, the other comes from the marking.
    EXPECT_EQ(registro->con("Impresora_Valor").size(), 2u);

    // Its background gone, nothing of the page prints.
    std::filesystem::remove(f1());
    registro->lineas.clear();
    cajas.clear();
    // The page is already in memory, yet its background is looked for again on disk. The check
    // comes before the printer is selected, so the log stays completely empty.
    B_Impresion::ImprimirPaginaMemorizadaSuelta(padre, cabecera.get(), *pagina, "PDF", true, "");
    EXPECT_TRUE(registro->lineas.empty());
    EXPECT_THAT(textosCajas(), ElementsAre("No se pudo localizar el preimpreso de la página: X'."));
}

} // namespace

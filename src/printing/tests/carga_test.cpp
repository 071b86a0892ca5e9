// Starting the print processor: loading documents, pages, marks and lists
// from the definition tables, the fields of a page on first use, the start
// messages, copies and their temporary folders.
#include "impresion_prueba.h"

#include "platform/testing/databases.h"
#include "platform/testing/values.h"
#include "printing/campo_impresion.h"
#include "printing/documento_impresion.h"
#include "printing/lista_impresion.h"
#include "printing/pagina_impresion.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QVariant>

#include <filesystem>

using namespace impresion_prueba;
using kovel::CollectionPtr;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

std::vector<std::string> codigos(const CollectionPtr& paginas)
{
    std::vector<std::string> r;
    for (const auto& e : *paginas)
        r.push_back(e.key);
    return r;
}

using Carga = Impresion;

TEST_F(Carga, LoadsTheDocumentsPagesInOrderSkippingNullRows)
{
    ASSERT_TRUE(iniciar(padre, " pru "));
    EXPECT_THAT(codigos(padre.colPaginas()), ElementsAre("PRU1", "PRU2", "PRU3", "PRU3A", "PRU4", "PRU4A", "PRU5",
                                                         "PRU5A", "PRU6", "PRU7"));
    EXPECT_THAT(codigos(padre.colPaginasAnexo()), ElementsAre("PRU3A", "PRU4A", "PRU5A"));
    EXPECT_EQ(padre.colPaginasNormales()->count(), 7);
    EXPECT_EQ(padre.lngNumPaginas(), 10);
    EXPECT_EQ(padre.strCodigoPagina(1), "PRU1");
    // Page numbers start at 1, and a number outside the range gives an empty code without opening
    // a box, which the check of cajas below confirms.
    EXPECT_EQ(padre.strCodigoPagina(0), "");
    EXPECT_EQ(padre.strCodigoPagina(11), "");
    EXPECT_TRUE(padre.booEsPaginaAnexo("pru4a "));
    EXPECT_FALSE(padre.booEsPaginaAnexo("PRU4"));
    EXPECT_FALSE(padre.booEsPaginaAnexo(""));
    EXPECT_EQ(padre.strCodigoAplicacion(), "TORMIK09");
    EXPECT_EQ(padre.lngModoImpresion(), 0);
    // The streamed text is evaluated only if the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(cajas.boxes().empty()) << textosCajas().front();

    auto p1 = padre.objPagina("pru1");
    ASSERT_TRUE(p1);
    EXPECT_EQ(p1->strDescripcion, "Hoja 1");
    EXPECT_EQ(p1->strFichero, "PRU1_C.SVG");
    EXPECT_EQ(p1->strIdPagFtoComun, "1");   // empty: the sheet number
    EXPECT_EQ(padre.objPagina("PRU2")->strIdPagFtoComun, "FC2");
    EXPECT_TRUE(padre.objPagina("PRU2")->booVital);   // "x"
    EXPECT_EQ(padre.objPagina("PRU6")->strOrientacion, "H");
    EXPECT_EQ(padre.objPagina("PRU6")->lngOrientacion(), 2);
    EXPECT_EQ(p1->lngOrientacion(), 1);
    // Read by name, as the print module does.
    EXPECT_EQ(p1->property("strTag").toString().toStdString(), "NUEVO");
    // Code, description, picture, vital flag as S or N, and tag, joined by tabs. A misspelt
    // property name would give an invalid variant and so an empty text, not a compile error.
    EXPECT_EQ(p1->property("strPropiedadesGrid").toString().toStdString(), "PRU1\tHoja 1\tPRU1_C.SVG\tN\tNUEVO");
    auto documento = padre.colDocumentos()->item("PRU").objectAs<clsDocumentoImpresion>();
    ASSERT_TRUE(documento);
    EXPECT_EQ(documento->strDescripcion, "Documento de prueba");
}

TEST_F(Carga, APageRowWithoutCommonIdentifierTakesItsSheetNumberRowIncluded)
{
    using kovel::testing::record;
    clsDocumentoImpresion documento;
    // The document has to register the mark NET first: the page row below carries it, and a page
    // with an unregistered mark does not load.
    ASSERT_TRUE(documento.booAsignarPopiedades(record({{"ID_DOCUMENTO", " pru "}, {"DESCRIPCION", " D "},
                                                       {"MARCAS", "net"}})));
    EXPECT_EQ(documento.strCodigo, "PRU");
    auto fila = record({{"ID_PAGINA", " prux "}, {"DESCRIPCION", " Hoja X "}, {"FICHERO", "x.svg"}, {"TAG", ""},
                        {"NUM_HOJA", "7b"}, {"ANEXO", " a "}, {"ESPECIAL", ""}, {"ID_PAG_FTO_COMUN", ""},
                        {"VITAL", "1"}, {"ORIENTACION", " h "}, {"MARCAS", "NET"}});
    clsPaginaImpresion pagina;
    EXPECT_EQ(pagina.lngOrientacion(), 1);   // never loaded
    ASSERT_TRUE(pagina.booAsignarPropiedades(base, documento, fila, "MI_DEFIMP_LISTAS", "MI_DEFIMP_CAMPOS"));
    EXPECT_EQ(pagina.strIdPagFtoComun, "7B");
    // The sheet number is also written into the row itself, which the caller shares, so code that
    // reads the row later finds 7B and not the empty cell.
    EXPECT_EQ(fila->item("ID_PAG_FTO_COMUN").toText(), "7B");
    EXPECT_EQ(pagina.strCodigo, "PRUX");
    EXPECT_EQ(pagina.strDescripcion, "Hoja X");
    // The flag does not take "1" as true, though "x" counts as true for PRU2 above.
    EXPECT_FALSE(pagina.booVital);
    EXPECT_EQ(pagina.strOrientacion, "H");
    EXPECT_TRUE(pagina.booEsAnexo());
    EXPECT_EQ(pagina.colListas()->count(), 0);

    // A missing column is told; the page does not load.
    fila->remove("TAG");
    // A new page object, so the orientation H found below can only come from this failed load.
    clsPaginaImpresion incompleta;
    EXPECT_FALSE(incompleta.booAsignarPropiedades(base, documento, fila, "MI_DEFIMP_LISTAS", "MI_DEFIMP_CAMPOS"));
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Asignar Propiedades"});
    EXPECT_EQ(incompleta.strOrientacion, "H");   // the other columns were still read
}

TEST_F(Carga, BasqueTakesTheBasqueDescriptionsAndPictures)
{
    // Either code selects Basque, with blanks trimmed and case of no matter to the caller here.
    // The unknown code X further down does not fail the start and falls back to PRU1_C.SVG.
    for (const char* idioma : {"E", " eus "}) {
        ClsProcesadorImpresion pi;
        ASSERT_TRUE(iniciar(pi, "PRU", idioma));
        EXPECT_EQ(pi.objPagina("PRU1")->strDescripcion, "1. orria");
        EXPECT_EQ(pi.objPagina("PRU1")->strFichero, "PRU1_E.SVG");
    }
    ClsProcesadorImpresion pi;
    ASSERT_TRUE(iniciar(pi, "PRU", "X"));
    EXPECT_EQ(pi.objPagina("PRU1")->strFichero, "PRU1_C.SVG");
}

TEST_F(Carga, EmptyCodeLoadsEveryDocumentAndUnknownCodeNone)
{
    ASSERT_TRUE(iniciar(padre, ""));
    // The test document's eleven pages and those of the read database's own
    // documents.
    const auto paginas = kovel::testing::scalar(
        *base, "SELECT COUNT(*) FROM MI_DEFIMP_PAGINAS WHERE UPPER(ID_PAGINA) NOT LIKE '%NULL:%'");
    // The expected count is read from the table at run time, without the rows whose code contains
    // NULL:, because loading skips those.
    EXPECT_EQ(padre.lngNumPaginas(), kovel::leadingNumber(paginas.toText()));
    EXPECT_TRUE(padre.objPagina("OTR1"));
    EXPECT_TRUE(padre.objPagina("PRU1"));
    ClsProcesadorImpresion ninguno;
    ASSERT_TRUE(iniciar(ninguno, "NADA"));
    EXPECT_EQ(ninguno.lngNumPaginas(), 0);
}

TEST_F(Carga, StartFailuresAreToldInTheirOwnWords)
{
    {
        ClsProcesadorImpresion pi;
        EXPECT_FALSE(pi.booIniciar(base, "C", "PRU", carpeta / "NO_HAY", "A", 1, 0, 0));
        EXPECT_THAT(textosCajas(), ElementsAre("No se encuentra la carpeta '" + (carpeta / "NO_HAY") + "'."));
    }
    cajas.clear();
    {
        ClsProcesadorImpresion pi;
        // The table names go in the order documents, pages, fields, lists, messages, so the fifth
        // one breaks only the message manager. Other boxes may come first, so just the last one is
        // compared.
        EXPECT_FALSE(iniciar(pi, "PRU", "C", {"", "", "", "", "NO_EXISTE"}));
        ASSERT_FALSE(cajas.boxes().empty());
        EXPECT_EQ(cajas.boxes().back().text, "No se pudo cargar el gestor de mensajes");
    }
    cajas.clear();
    {
        // A table name that would change the messages query is not run.
        ClsProcesadorImpresion pi;
        EXPECT_FALSE(iniciar(pi, "PRU", "C", {"", "", "", "", "MI_MENSAJES_PROIMP; DROP"}));
        EXPECT_THAT(textosCajas(), ElementsAre("No se pudo cargar el gestor de mensajes"));
    }
    cajas.clear();
    {
        ClsProcesadorImpresion pi;
        EXPECT_FALSE(iniciar(pi, "", "C", {"", "PAGINAS_REPETIDAS"}));
        // The loading step tells the detail first and the start adds its own message last; with
        // fewer than two boxes, front and back would be the same one.
        ASSERT_GE(cajas.boxes().size(), 2u);
        EXPECT_EQ(cajas.boxes().front().title, "booCargarDefinicionImpresos");
        EXPECT_EQ(cajas.boxes().back().text,
                  "Error en la carga de la definición de los impresos de '" + baseDocumentoPrueba() + "'.");
    }
}

TEST_F(Carga, ADocumentCodeFromADataFileIsOnlyEverAValue)
{
    // Pasted into the query text, the quote would close the literal and the condition would hold
    // for every row. Taken as a value it matches no document, so the start succeeds with no pages
    // and no box.
    ASSERT_TRUE(iniciar(padre, "PRU' OR '1'='1"));
    EXPECT_EQ(padre.lngNumPaginas(), 0);
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(Carga, VersionAndDevelopmentFlag)
{
    ASSERT_TRUE(iniciar(padre));
    EXPECT_EQ(padre.strVersionAplicacion(), "V0103");
    EXPECT_FALSE(padre.booDesarrollo());
    ClsProcesadorImpresion pruebas;
    // The two numbers form the version, each with at least two digits: 123 stays whole and 4
    // becomes 04. The final 1 turns the development flag on.
    ASSERT_TRUE(pruebas.booIniciar(base, "C", "PRU", carpeta / "WMF", "ZE09", 123, 4, 1));
    EXPECT_EQ(pruebas.strVersionAplicacion(), "V12304");
    EXPECT_TRUE(pruebas.booDesarrollo());
}

TEST_F(Carga, FieldsAreReadOnFirstUseAndKept)
{
    kovel::testing::ScratchFolder otra;
    // The test deletes rows further down, so it works on a copy of the database in its own folder.
    base = copiaDocumentoPrueba(otra);
    ASSERT_TRUE(iniciar(padre));
    // The field without a box-master row and the list fields are not the page's.
    EXPECT_EQ(padre.lngNumCampos("PRU1"), 3);
    EXPECT_EQ(padre.lngNumCampos("PRU2"), 1);
    kovel::testing::run(*base, "DELETE FROM MI_DEFIMP_CAMPOS");
    // The fields read before the deletion are kept, so the count stays 3. PRU3 was not asked for
    // until now and finds the table empty, which shows that starting the processor does not keep
    // its fields ready.
    EXPECT_EQ(padre.lngNumCampos("PRU1"), 3);
    EXPECT_EQ(padre.lngNumCampos("PRU3"), 0);   // first read after the change
    EXPECT_EQ(padre.strCamposGrid(padre, "PRU1", 1), "\t1000\t500\t1003\tN");
    EXPECT_EQ(padre.strCamposGrid(padre, "PRU1", 9), "");
    EXPECT_EQ(padre.strPaginaGrid(2), "PRU2\tHoja 2\tPRU2.SVG\tS\t");
    EXPECT_TRUE(cajas.boxes().empty());

    // An unknown page code, or a page number out of range in strPaginaGrid, does open a box,
    // unlike the field position above and strCodigoPagina.
    EXPECT_EQ(padre.lngNumCampos("NADA"), 0);
    EXPECT_THAT(textosCajas(), ElementsAre("No se pudo recuperar la página 'NADA'."));
    EXPECT_EQ(cajas.boxes()[0].icon, kovel::MsgIcon::None);
    cajas.clear();
    EXPECT_EQ(padre.strPaginaGrid(40), "");
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Grid Página"});
}

TEST_F(Carga, MarksOfPagesAgainstTheDocument)
{
    ASSERT_TRUE(iniciar(padre));
    auto p1 = padre.objPagina("PRU1");
    // With one argument strMarca reads a value, with two it sets it. GRP is known but has no value
    // on this page, so it reads as empty without a box.
    EXPECT_EQ(p1->strMarca(" net "), "S");
    EXPECT_EQ(p1->strMarca("GRP"), "");
    EXPECT_EQ(padre.objPagina("PRU2")->strMarca("NET"), "");
    p1->strMarca("grp", "s");
    // A value set in code keeps its case, while values from the table are put in upper case, as
    // the next test shows with "Grp = n".
    EXPECT_EQ(p1->strMarca("GRP"), "s");
    EXPECT_TRUE(cajas.boxes().empty());
    EXPECT_EQ(p1->strMarca("XYZ"), "");
    p1->strMarca("XYZ", "1");
    EXPECT_THAT(textosCajas(), ElementsAre("No se encuentra la marca 'XYZ' en la página 'PRU1'.",
                                           "No se encuentra la marca 'XYZ' en la página 'PRU1'."));
    auto documento = padre.colDocumentos()->item("PRU").objectAs<clsDocumentoImpresion>();
    EXPECT_TRUE(documento->booMarcaRegistrada(" net "));
    // The empty name counts as registered for the document even though the page has no such mark.
    // This fits the doubled comma in the next test, which opens a box but does not fail the load.
    EXPECT_TRUE(documento->booMarcaRegistrada(""));
    EXPECT_FALSE(documento->booMarcaRegistrada("XYZ"));
}

// When carga is false, net and grp are null and are not read: their comparison runs only for the
// cases that load.
struct CasoMarcas {
    const char* marcas;
    bool carga;
    const char* net;
    const char* grp;
    std::vector<std::string> cajas;
};

TEST_F(Carga, PageMarksSyntax)
{
    kovel::testing::ScratchFolder otra;
    base = copiaDocumentoPrueba(otra);
    const std::string contexto = "Documento: 'PRU'.\r\nPágina: 'PRU1'.\r\n";
    // A comma at the end adds nothing, while two in a row make an empty mark that is told and
    // passed over. A mark without "=" loads with an empty value. A second "=" or an unregistered
    // name fails the load, and the box names the document and page.
    const CasoMarcas casos[] = {
        {"NET", true, "", "", {}},
        {"NET=S,", true, "S", "", {}},
        {"net=s , Grp = n", true, "S", "N", {}},
        {"NET=S,,GRP=N", true, "S", "N", {"No se encuentra la marca '' en la página 'PRU1'."}},
        {"NET=S=X", false, nullptr, nullptr, {contexto + "Error de sintaxis en la marca: 'NET=S=X'."}},
        {"XYZ=1", false, nullptr, nullptr, {contexto + "Marca no registrada: XYZ=1'."}},
    };
    for (const auto& c : casos) {
        kovel::testing::run(*base, std::string("UPDATE PAGINAS_MARCAS SET MARCAS = '") + c.marcas + "'");
        cajas.clear();
        ClsProcesadorImpresion pi;
        const bool cargada = iniciar(pi, "PRU", "C", {"", "PAGINAS_MARCAS"});
        EXPECT_EQ(cargada, c.carga) << c.marcas;
        std::vector<std::string> textos = textosCajas();
        // A failed start closes with its own message, which is left out of the comparison.
        // pop_back on an empty vector is undefined, hence the second condition.
        if (!c.carga && !textos.empty())
            textos.pop_back();   // the start's own message
        EXPECT_EQ(textos, c.cajas) << c.marcas;
        if (c.carga) {
            EXPECT_EQ(pi.objPagina("PRU1")->strMarca("NET"), c.net);
            EXPECT_EQ(pi.objPagina("PRU1")->strMarca("GRP"), c.grp);
        }
    }
}

TEST_F(Carga, ListsInTheirThreeForms)
{
    ASSERT_TRUE(iniciar(padre));
    auto ls = padre.objPagina("PRU2")->objListaImpresion(" ls ");
    ASSERT_TRUE(ls);
    EXPECT_TRUE(ls->booNuevaVersion());
    EXPECT_FALSE(ls->booExterna());
    EXPECT_EQ(ls->strID_PaginaAnexo, "");
    EXPECT_EQ(ls->lngCapacidad(), 2);
    EXPECT_EQ(ls->colCampos()->count(), 2);
    EXPECT_EQ(padre.objPagina("PRU2")->objListaImpresion("LT")->strID_PaginaAnexo, "");   // NULL:
    EXPECT_EQ(padre.objPagina("PRU7")->objListaImpresion("LC")->strID_PaginaAnexo, "");   // its own page
    EXPECT_EQ(padre.objPagina("PRU7")->objListaImpresion("LC")->strOrientacion, "C");

    // Loaded for its annex page: detail fields only, moved to the annex
    // position, the annex lines, printed as a simple list.
    auto la = padre.objPagina("PRU3A")->objListaImpresion("LA");
    ASSERT_TRUE(la);
    EXPECT_TRUE(la->booExterna());
    EXPECT_EQ(la->lngLineas, 3);
    const auto campos = la->colCampos();
    ASSERT_EQ(campos->count(), 2);
    std::vector<std::pair<int, int>> posiciones;
    for (const auto& e : *campos) {
        auto c = e.value.objectAs<clsCampoImpresion>();
        posiciones.emplace_back(c->lngPx, c->lngPy);
    }
    EXPECT_THAT(posiciones, ElementsAre(std::pair{700, 1200}, std::pair{2700, 1200}));
    auto ld = padre.objPagina("PRU4A")->objListaImpresion("LD");
    // The list LD gives a different object for each page: the one loaded for the annex page is
    // SIMPLE, while the one on PRU4 still holds DETALLE.
    EXPECT_EQ(ld->strSublista_Tipo, "SIMPLE");
    EXPECT_EQ(padre.objPagina("PRU4")->objListaImpresion("LD")->strSublista_Tipo, "DETALLE");
    EXPECT_TRUE(cajas.boxes().empty());

    EXPECT_EQ(padre.objPagina("PRU2")->objListaImpresion("NO"), nullptr);
    // One failed lookup opens two boxes: the first has a title, the second has none and carries
    // the text that names the list and the page.
    EXPECT_THAT(cajas.titles(), ElementsAre("objListaImpresion", ""));
    EXPECT_EQ(cajas.boxes()[1].text, "No se encuentra la lista de impresión 'NO' en la página 'PRU2'.");
}

// An old-style list has a guide counter, and the line of that guide field decides which table
// fields belong to it. The guide must match exactly one table field; the failing cases below
// include one with two matches and one with none.
TEST_F(Carga, OldStyleListsTakeTheTableFieldsOnTheGuideLine)
{
    ASSERT_TRUE(iniciar(padre, "VIE", "C", {"DOCUMENTOS_ANTIGUOS", "PAGINAS_ANTIGUAS", "CAMPOS_ANTIGUOS",
                                            "LISTAS_ANTIGUAS"}));
    auto lv = padre.objPagina("VIE1")->objListaImpresion("LV");
    ASSERT_TRUE(lv);
    EXPECT_FALSE(lv->booNuevaVersion());
    std::vector<int> contadores;
    for (const auto& e : *lv->colCampos())
        contadores.push_back(e.value.objectAs<clsCampoImpresion>()->lngContador);
    EXPECT_THAT(contadores, ElementsAre(8001, 8002));   // by PX

    ClsProcesadorImpresion doble;
    EXPECT_FALSE(iniciar(doble, "VIE", "C", {"DOCUMENTOS_ANTIGUOS", "PAGINAS_ANTIGUAS", "CAMPOS_ANTIGUOS",
                                             "LISTAS_GUIA_DOBLE"}));
    EXPECT_THAT(textosCajas(), ::testing::Contains("La tabla 'LG' de la página 'VIE2': Hay varios campos tipo tabla "
                                                   "con el mismo contador: 8101"));

    // In a fields table without the box columns the old-style list finds no
    // usable field, and the page with it fails.
    cajas.clear();
    ClsProcesadorImpresion sinColumnas;
    EXPECT_FALSE(iniciar(sinColumnas, "VIE", "C", {"DOCUMENTOS_ANTIGUOS", "PAGINAS_ANTIGUAS", "CAMPOS_ANTIGUOS_SIN",
                                                   "LISTAS_ANTIGUAS"}));
    EXPECT_THAT(textosCajas(), ::testing::Contains("La tabla 'LV' de la página 'VIE1' no tiene campos asociados."));
    EXPECT_THAT(cajas.titles(), ::testing::Contains("Asignar Propiedades"));

    // A guide counter that matches no table field.
    cajas.clear();
    ClsProcesadorImpresion sinGuia;
    EXPECT_FALSE(iniciar(sinGuia, "VIE", "C", {"DOCUMENTOS_ANTIGUOS", "PAGINAS_ANTIGUAS", "MI_DEFIMP_CAMPOS",
                                               "LISTAS_ANTIGUAS"}));
    // No match and several matches are told in the same words, so this text alone does not say
    // which of the two happened.
    EXPECT_THAT(textosCajas(), ::testing::Contains("La tabla 'LV' de la página 'VIE1': Hay varios campos tipo tabla "
                                                   "con el mismo contador: 8001"));
}

TEST_F(Carga, SettingsOfAProcessor)
{
    padre.lngOrientacion(2);
    padre.lngOrientacion(3);
    EXPECT_EQ(padre.lngOrientacion(), 2);
    EXPECT_THAT(textosCajas(), ElementsAre("Código de orientación de página incorrecto: 3"));
    // A comma is taken as the decimal sign. Text that is not a number leaves the size as it was,
    // but an empty text sets it to 0.
    padre.TamañoLetra("9,5");
    EXPECT_EQ(padre.dblTamañoLetra(), 9.5);
    padre.TamañoLetra("grande");
    EXPECT_EQ(padre.dblTamañoLetra(), 9.5);
    padre.TamañoLetra("");
    EXPECT_EQ(padre.dblTamañoLetra(), 0);
    padre.TipoLetra("   ");
    EXPECT_EQ(padre.strTipoLetra(), "COURIER");
    padre.strImpresora("  PDF  ");
    EXPECT_EQ(padre.strImpresora(), "PDF");

    ASSERT_TRUE(iniciar(padre));
    // The copy does not show the orientation 2, size 0 and font COURIER set on padre above; it has
    // 1, 8 and COURIER NEW.
    auto copia = padre.objProcesadorImpresion_ModoImpresion("PDF");
    ASSERT_TRUE(copia);
    EXPECT_EQ(copia->lngOrientacion(), 1);
    EXPECT_EQ(copia->strTipoLetra(), "COURIER NEW");
    EXPECT_EQ(copia->dblTamañoLetra(), 8);
    EXPECT_EQ(copia->lngModoImpresion(), 2);
    // These compare pointers: the copy shares the loaded pages and the messages with padre, so a
    // change to a page through one shows in the other.
    EXPECT_EQ(copia->colPaginas(), padre.colPaginas());
    EXPECT_EQ(copia->objGesMensajes(), padre.objGesMensajes());
    // The printer has to be selected before it is initialised, and nothing else may be logged.
    EXPECT_THAT(registro->lineas, ElementsAre("Seleccionar|PDF", "Inicializar|PDF|1"));

    impresora->booHayImpresora = false;
    // Without a printer the call gives null, so a caller has to test the result before using it.
    EXPECT_EQ(padre.objProcesadorImpresion_ModoImpresion("PDF"), nullptr);
}

} // namespace

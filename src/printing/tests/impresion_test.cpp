// Printing pages through a processor copy: the decision whether a page has
// something to show, what reaches the page generator and the printer,
// list positions and totals, listings, free annex pages, test pages and the
// application title during a print.
#include "impresion_prueba.h"

#include "platform/message_box.h"
#include "platform/text.h"
#include "printing/lista_impresion.h"
#include "printing/pagina_impresion.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace impresion_prueba;
using kovel::Collection;
using kovel::CollectionPtr;
using ::testing::ElementsAre;

namespace {

using Paginas = Impresion;

// Only the amount varies. The text and the picture are always filled, yet a blank amount keeps
// PRU1 from printing, so the amount alone decides in these tests.
CollectionPtr valoresPRU1(const char* importe)
{
    return valoresDe({{"K_1001", importe}, {"K_1002", "ABCDEFG"}, {"K_1003", "c:\\firma.bmp"}});
}

TEST_F(Paginas, APageWithNothingToShowIsNotPrinted)
{
    auto copia = copiaFichero();
    bool impresa = true;
    // The return value is true even when nothing is printed; the outcome comes back through the
    // last argument. It starts as true here so that the false must have been written by the call.
    EXPECT_TRUE(copia->booImprimirPagina("PRU1", valoresPRU1("  "), nullptr, false, &impresa));
    EXPECT_FALSE(impresa);
    EXPECT_TRUE(registro->lineas.empty());

    // The page code is found in lower case and with a trailing blank. The true in fourth place
    // makes the page print although its amount is empty.
    EXPECT_TRUE(copia->booImprimirPagina("pru1 ", valoresPRU1(""), nullptr, true, &impresa));
    EXPECT_TRUE(impresa);
    EXPECT_EQ(fondos().size(), 1u);

    registro->lineas.clear();
    EXPECT_TRUE(copia->booImprimirPagina("PRU1", valoresPRU1("5,00"), nullptr, false, &impresa));
    EXPECT_TRUE(impresa);
    // The amount is filled on the left to eight characters ("5,00" becomes "    5,00") and the
    // text is cut to five ("ABCDEFG" becomes "ABCDE"). The lines come at y 500, 1000 and 2000, not
    // in the order the values were given, and the sequence is 0 because these fields belong to no
    // list.
    EXPECT_THAT(registro->lineas,
                ElementsAre("Preimpreso|" + carpeta / "WMF" + "\\PRU1_C.SVG|1|Hoja 1|V||PRU1|1",
                            "Valor|1000|500|c:\\firma.bmp|BMP|1003|0|3|TX||||",
                            "Valor|1000|1000|    5,00|IMP|1001|0|1|IM||||",
                            "Valor|1000|2000|ABCDE|TXT|1002|0|2|TX||||", "NuevaPagina"));
    EXPECT_TRUE(cajas.boxes().empty());

    // A vital page prints even when empty.
    registro->lineas.clear();
    // Both lists are handed over, though empty, because a list missing from the collection would
    // stop the page. Neither the empty lists nor the empty K_2004 leaves a value line.
    EXPECT_TRUE(copia->booImprimirPagina("PRU2", valoresDe({{"K_2004", ""}}),
                                         [] {
                                             auto l = Collection::create();
                                             l->add(listaSimple(2001, {}), "LS");
                                             l->add(listaSimple(2003, {}), "LT");
                                             return l;
                                         }(),
                                         false, &impresa));
    EXPECT_TRUE(impresa);
    EXPECT_THAT(registro->lineas, ElementsAre(::testing::StartsWith("Preimpreso|"), "NuevaPagina"));
}

TEST_F(Paginas, AnAmountWiderThanItsBoxPrintsWholeAfterABox)
{
    auto copia = copiaFichero();
    // ImprimirPagina takes the values before the page code, the reverse of booImprimirPagina. The
    // amount has 12 characters for a box of eight: it is not cut, as a text would be, but printed
    // whole after the user is told.
    copia->ImprimirPagina(valoresPRU1("1.234.567,89"), "PRU1", "Impresión");
    EXPECT_THAT(valores(), ::testing::Contains("Valor|1000|1000|1.234.567,89|IMP|1001|0|1|IM||||"));
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"strAjustarValorImpresion"});
}

TEST_F(Paginas, InXmlModeALongerValueIsRecordedWhole)
{
    auto copia = copiaFichero(true);
    EXPECT_TRUE(copia->booModoGeneracionFicXML());
    // The mode belongs to the copy's generator; the parent stays as it was.
    EXPECT_FALSE(padre.booModoGeneracionFicXML());
    copia->ImprimirPagina(valoresPRU1("1.234.567,89"), "PRU1", "T");
    copia->ImprimirPagina(valoresPRU1("5"), "PRU1", "T");
    // Against the normal mode, the text keeps its seven characters and the long amount raises no
    // box. Short values are still filled out: "5" is recorded with seven blanks before it.
    EXPECT_THAT(valores(), ElementsAre("Valor|1000|500|c:\\firma.bmp|BMP|1003|0|3|TX||||",
                                       "Valor|1000|1000|1.234.567,89|IMP|1001|0|1|IM||||",
                                       "Valor|1000|2000|ABCDEFG|TXT|1002|0|2|TX||||",
                                       "Valor|1000|500|c:\\firma.bmp|BMP|1003|0|3|TX||||",
                                       "Valor|1000|1000|       5|IMP|1001|0|1|IM||||",
                                       "Valor|1000|2000|ABCDEFG|TXT|1002|0|2|TX||||"));
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(Paginas, ListDataWithoutItsCollectionsIsToldAndTheListLeftOut)
{
    auto copia = copiaFichero();
    auto ls = listaSimple(2001, {"A"});
    // The row "A" is still in DATOS, but without TOTALES the whole list LS is dropped. The page's
    // own field and the list LT print as usual.
    ls->remove("TOTALES");
    auto listas = Collection::create();
    listas->add(ls, "LS");
    listas->add(listaSimple(2003, {"Z"}), "LT");
    copia->ImprimirPagina(valoresDe({{"K_2004", "X"}}), "PRU2", "T", false, listas);
    EXPECT_THAT(textosCajas(), ElementsAre("No se pasó la colección 'TOTALES' para imprimir la Lista 'LS' de la "
                                           "página 'PRU2'."));
    EXPECT_THAT(valores(), ElementsAre(::testing::HasSubstr("|2004|"), ::testing::HasSubstr("|2003|")));

    cajas.clear();
    auto elementos = Collection::create();
    elementos->add(elemento(4001, {"a"}, valoresDe({{"K_4002", "1"}})));
    // An element with neither collection is told twice, once for each. It is named as sublist 2,
    // since the elements count from 1.
    elementos->add(Collection::create());
    auto detalle = Collection::create();
    detalle->add(elementos, "LD");
    copia->ImprimirPagina(valoresDe({{"K_4005", "X"}}), "PRU4", "T", false, detalle);
    EXPECT_THAT(textosCajas(),
                ElementsAre("No se pasó la colección 'DATOS' en la sublista '2'para imprimir la Lista 'LD' de la "
                            "página 'PRU4'.",
                            "No se pasó la colección 'TOTALES' en la sublista '2'para imprimir la Lista 'LD' de la "
                            "página 'PRU4'."));

    cajas.clear();
    // A list object made by hand has no fields loaded. Asking for them shows a box and returns
    // null, so callers must be ready for a null collection.
    clsListaImpresion nueva;
    nueva.strID_Lista = "LN";
    nueva.strID_Pagina = "P";
    EXPECT_EQ(nueva.colCampos(), nullptr);
    EXPECT_THAT(textosCajas(), ElementsAre("No se ha cargado la colección de campos de la lista 'LN' de la página 'P'."));
}

TEST_F(Paginas, MissingListDataStopsThePage)
{
    auto copia = copiaFichero();
    auto listas = Collection::create();
    // LT is not in the collection at all. That is graver than a list lacking its TOTALES: nothing
    // of the page is drawn, not even the background, and the true passed below does not force it.
    // The call still returns true, so only `impresa` and the boxes tell of it.
    listas->add(listaSimple(2001, {"A"}), "LS");
    bool impresa = true;
    EXPECT_TRUE(copia->booImprimirPagina("PRU2", valoresDe({{"K_2004", ""}}), listas, true, &impresa));
    EXPECT_FALSE(impresa);
    EXPECT_TRUE(registro->lineas.empty());
    ASSERT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(cajas.boxes()[0].title, "Imprimir Pagina");
    EXPECT_EQ(cajas.boxes()[1].text, "Página: PRU2\r\nLista: LT\r\nError: No se encuentran los datos de impresión.");
}

TEST_F(Paginas, ASimpleListWarnsOfRowsBeyondItsCapacityAndPrintsTheFirst)
{
    auto copia = copiaFichero();
    auto listas = Collection::create();
    // LS holds two rows, so "C" is announced in the box and left out.
    listas->add(listaSimple(2001, {"A", "B", "C"}, valoresDe({{"K_2002", "9"}})), "LS");
    listas->add(listaSimple(2003, {"Z"}), "LT");
    copia->ImprimirPagina(valoresDe({{"K_2004", "X"}}), "PRU2", "T", false, listas);
    EXPECT_THAT(textosCajas(), ElementsAre("Página: PRU2\r\nLista: LS\r\nTamaño (núm.elementos): 2\r\n"
                                           "Elementos solicitados para imprimir: 3\r\nAviso: Solo se imprimirán los 2 "
                                           "primeros elementos."));
    // The rows of LS stand 300 apart (3000, 3300) and carry sequences 1 and 2, while its total has
    // sequence 0 and the type TOTAL. Texts are filled on the right and numbers on the left, both
    // to ten characters.
    EXPECT_THAT(valores(), ElementsAre("Valor|1000|1000|X         |TXT|2004|0|24|TX||||",
                                       "Valor|500|3000|A         |TXT|2001|1|21|TX||LS|DETALLE|FCLS",
                                       "Valor|500|3300|B         |TXT|2001|2|21|TX||LS|DETALLE|FCLS",
                                       "Valor|500|6000|         9|NUM|2002|0|22|N0||LS|TOTAL|FCLS",
                                       "Valor|5000|3000|Z         |TXT|2003|1|23|TX||LT|DETALLE|"));
}

TEST_F(Paginas, ColumnListsAdvanceAcrossAndSubListsDown)
{
    auto copia = copiaFichero();
    auto listas = Collection::create();
    listas->add(listaSimple(7001, {"1", "2", "3", "4", "5"}, valoresDe({{"K_7002", "T"}})), "LC");
    // Three columns fit across, at x 1000, 2500 and 4000. Row 4 therefore starts again at x 1000,
    // 3000 further down, and the total is repeated under each block: at y 9000 after rows 1 to 3
    // and at y 12000 after rows 4 and 5.
    EXPECT_TRUE(copia->booImprimirPagina_y_Anexos("PRU7", Collection::create(), listas, false));
    std::vector<std::string> posiciones;
    for (const auto& v : valores()) {
        const auto partes = kovel::text::split(v, "|");
        // Field 1 is x, field 2 is y and field 3 the text, of which the first character is enough
        // because the values are one character long and filled with blanks.
        posiciones.push_back(partes[3].substr(0, 1) + "@" + partes[1] + "," + partes[2]);
    }
    EXPECT_THAT(posiciones, ElementsAre("1@1000,2000", "2@2500,2000", "3@4000,2000", "T@1000,9000", "4@1000,5000",
                                        "5@2500,5000", "T@1000,12000"));
}

TEST_F(Paginas, ListingsPrintAsManyPagesAsTheirRowsNeed)
{
    auto copia = copiaFichero();
    auto filas = [](int n) {
        auto c = Collection::create();
        for (int i = 1; i <= n; ++i)
            c->add(valoresDe({{"K_6001", std::to_string(i).c_str()}}));
        return c;
    };
    auto datos = valoresDe({{"K_6002", "CABECERA"}});
    auto cinco = filas(5);
    // Five rows at two a page make pages of 2, 2 and 1. The rows are taken out of the collection
    // as they are printed, so a caller that needs them again must keep its own copy.
    copia->MAC_ImprimirListado(datos, cinco, "PRU6", 2, "Listado");
    EXPECT_TRUE(cinco->empty());
    EXPECT_EQ(fondos().size(), 3u);
    EXPECT_EQ(registro->con("NuevaPagina").size(), 3u);
    // The prefix catches the rows at y 2000 and 2200 and passes over the heading, which stands at
    // y 1000. The blank after each number shows that it is the whole text.
    EXPECT_THAT(registro->con("Valor|500|2"), ElementsAre(::testing::StartsWith("Valor|500|2000|1 "),
                                                          ::testing::StartsWith("Valor|500|2200|2 "),
                                                          ::testing::StartsWith("Valor|500|2000|3 "),
                                                          ::testing::StartsWith("Valor|500|2200|4 "),
                                                          ::testing::StartsWith("Valor|500|2000|5 ")));

    registro->lineas.clear();
    auto ninguna = filas(0);
    // Without rows there is no page at all, even though the heading has text.
    copia->MAC_ImprimirListado(datos, ninguna, "PRU6", 2, "Listado");
    EXPECT_TRUE(registro->lineas.empty());

    // Nothing to show: the end of page still follows each round, the rows stay.
    auto tres = filas(3);
    copia->MAC_ImprimirListado(valoresDe({{"K_6002", ""}}), tres, "PRU6", 2, "Listado");
    // Three rows at two a page are two rounds, hence two ends of page without any background.
    EXPECT_THAT(registro->lineas, ElementsAre("NuevaPagina", "NuevaPagina"));
    EXPECT_EQ(tres->count(), 3);

    kovel::setDefaultMessageTitle("Kovel");
    // Zero rows a page cannot be divided into pages: the call ends with a box, and the title must
    // come back on this way out too.
    copia->MAC_ImprimirListado(datos, tres, "PRU6", 0, "Listado");
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Imprimir Documento"});
    EXPECT_EQ(kovel::defaultMessageTitle(), "Kovel");
}

TEST_F(Paginas, TheApplicationTitleIsTheTitleOfThePrintAndComesBack)
{
    auto copia = copiaFichero();
    kovel::setDefaultMessageTitle("Kovel");
    copia->ImprimirPagina(valoresPRU1("1"), "PRU1", "Modelo 303");
    // One background was drawn, so one title was recorded, and it was that of the print and not
    // "Kovel".
    EXPECT_THAT(registro->titulos, ElementsAre("Modelo 303"));
    EXPECT_EQ(kovel::defaultMessageTitle(), "Kovel");

    // An unknown page fails inside the print, after the title may have changed, so this checks
    // that a failure restores it as well.
    copia->ImprimirPagina(valoresPRU1("1"), "NADA", "Modelo 303");
    EXPECT_EQ(kovel::defaultMessageTitle(), "Kovel");
    ASSERT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(cajas.boxes()[0].title, "Imprimir Documento");
    EXPECT_EQ(cajas.boxes()[1].text, "No se encuentra la página cuyo código es 'NADA'");
}

TEST_F(Paginas, FreeAnnexItemsAreDrawnAndTakenAway)
{
    auto copia = copiaFichero();
    auto items = Collection::create();
    // Free items bring their own position, alignment, length and type instead of taking them from
    // a page definition. Alignment D fills on the left: "abc" with length 6 becomes "   abc".
    items->add(valoresDe({{"K_PX", "100"}, {"K_PY", "200"}, {"K_ALIN", "D"}, {"K_LON", "6"}, {"K_TIP", "T"},
                          {"K_VALOR", "abc"}}));
    items->add(valoresDe({{"K_PX", "100"}, {"K_PY", "400"}, {"K_ALIN", "D"}, {"K_LON", "4"}, {"K_TIP", "I"},
                          {"K_VALOR", "12.345,00"}}));
    // Printed items are removed from the collection, which ends up empty. The second item has nine
    // characters for a length of 4, so it prints whole after a box, and having no definition both
    // carry 0 as counter, sequence and item number.
    copia->COL_ImprimirAnexo(items, "PRU3A");
    EXPECT_TRUE(items->empty());
    EXPECT_THAT(registro->lineas, ElementsAre(::testing::StartsWith("Preimpreso|"),
                                              "Valor|100|200|   abc|TXT|0|0|0|||||",
                                              "Valor|100|400|12.345,00|IMP|0|0|0|||||", "NuevaPagina"));
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Imprimir Anexo"});
}

TEST_F(Paginas, ATestPageIsADocumentOfItsOwn)
{
    auto copia = copiaFichero();
    // Each field is filled with its own counter and then X up to its length, which shows on paper
    // which field stands where and how wide it is: 1001 has eight places and 1002 five. The record
    // ends in FinDocumento with no NuevaPagina before it.
    copia->ImprimirDePrueba("PRU1");
    EXPECT_THAT(registro->lineas, ElementsAre(::testing::StartsWith("Preimpreso|"),
                                              "Valor|1000|500|1003XXXXXXXXXXXXXXXX|BMP|1003|0|3|TX||||",
                                              "Valor|1000|1000|1001XXXX|IMP|1001|0|1|IM||||",
                                              "Valor|1000|2000|1002X|TXT|1002|0|2|TX||||", "FinDocumento"));
}

TEST_F(Paginas, PrinterModeSetsTheOrientationAndMarksDevelopmentBuilds)
{
    // Started here and not through copiaImpresora, which offers no way to pass the revision, 1 in
    // this test.
    ASSERT_TRUE(iniciar(padre, "PRU", "C", {}, 1));
    auto copia = padre.objProcesadorImpresion_ModoImpresion("PDF");
    ASSERT_TRUE(copia);
    registro->lineas.clear();
    copia->ImprimirPagina(valoresDe({{"K_6002", "X"}, {"K_6001", "Y"}}), "PRU6", "Listado");
    copia->FinalizarDocumento();
    // The order counts: orientation before anything is drawn, then the background, then the marks
    // and the notice, and the page's values last. The generator's record lines are absent, since
    // in this mode all output goes to the printer. K_6001, given as a page value and not as a row,
    // prints at the first row's place.
    EXPECT_THAT(registro->lineas,
                ElementsAre("Orientacion|2", "Impresora_Preimpreso|" + carpeta / "WMF" + "\\PRU6.SVG",
                            "Picture|picDesarrollo|0|0", "Picture|picDesarrollo|4000|2000",
                            "Picture|picDesarrollo|4000|7000",
                            "Impresora_Valor|0|0|TXT|Ejemplar no válido para su presentación.",
                            "Impresora_Valor|500|1000|TXT|X         ", "Impresora_Valor|500|2000|TXT|Y         ",
                            "Impresora_NuevaPagina", "Impresora_FinDocumento"));
}

} // namespace

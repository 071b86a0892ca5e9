// The lists of the XML box file: bookmarks replaced by their boxes, ordinary
// lists with their sequences compacted, the TFI list regrouped into
// entities and their administrators, and the failures that leave the box
// file as it was.
#include "fichero_cajas_prueba.h"

#include "printing/info_listas_xml.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace cajas_prueba;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using impresion::BloquePartidaXML;
using impresion::InfoListasXML;

namespace {

// The CODIGO, VALOR and SECUENCIA of each box of a written file, as
// "codigo/valor/secuencia".
std::vector<std::string> resumenPartidas(const std::vector<std::string>& lineas)
{
    std::vector<std::string> r;
    // Takes what lies between the first '>' and the last '<', so it works only for an element
    // written on one line.
    auto contenido = [](const std::string& l) {
        const auto a = l.find('>'), b = l.rfind('<');
        return l.substr(a + 1, b - a - 1);
    };
    // A box takes eight lines: the opening tag, then CODIGO, SECUENCIA and VALOR at offsets 1 to
    // 3, and four more. The limit keeps the reads inside the file, and the sequence is moved to
    // the end of the summary.
    for (std::size_t i = 0; i + 7 < lineas.size(); ++i)
        if (lineas[i] == "   <PARTIDA>")
            r.push_back(contenido(lineas[i + 1]) + "/" + contenido(lineas[i + 3]) + "/" + contenido(lineas[i + 2]));
    return r;
}

class ListasXML : public FicheroCajasPrueba {
protected:
    // A box file with a page holding the bookmarks given.
    std::string ficheroConMarcas(const std::vector<std::string>& marcas)
    {
        std::vector<std::string> l = {"   <PAGINA NUM='1'>"};
        agregar(l, lineasPartida("1", "0", "antes"));
        agregar(l, marcas);
        l.push_back("   </PAGINA>");
        return escribir("CAJAS.XML", l);
    }
    void agregarLista(const std::string& id, const std::vector<std::pair<std::string, std::string>>& codigoValor,
                      const std::vector<std::string>& secuencias = {})
    {
        // A box without a sequence of its own gets "1". A failed ASSERT leaves only this method,
        // and the test that called it carries on.
        for (std::size_t i = 0; i < codigoValor.size(); ++i)
            ASSERT_TRUE(listas.booAgregarDatosLista(
                id, bloquePartida(codigoValor[i].first, i < secuencias.size() ? secuencias[i] : "1",
                                  codigoValor[i].second)));
    }
    std::vector<std::string> partidasTras(const std::string& ruta)
    {
        auto r = resumenPartidas(leer(ruta));
        // The box ahead of the bookmarks must come through untouched; it is checked here for every
        // test and then removed, so that they compare only the list's boxes.
        EXPECT_EQ(r.front(), "1/antes/0");
        r.erase(r.begin());
        return r;
    }

    InfoListasXML listas;
};

TEST_F(ListasXML, AnOrdinaryListHasItsSequencesCompacted)
{
    // Compaction numbers the runs of equal sequences from 1 and closes the gaps: 3, 3, 7, 7, 7, 12
    // become 1, 1, 2, 2, 2, 3. The order of the boxes does not change.
    agregarLista("la", {{"31", "a"}, {"32", "b"}, {"31", "c"}, {"32", "d"}, {"33", "e"}, {"31", "f"}},
                 {"3", "3", "7", "7", "7", "12"});
    const std::string ruta = ficheroConMarcas({">>>LIST-BOOKMARK<<<LA"});
    EXPECT_TRUE(listas.booGenerarDatosListas(ruta));
    EXPECT_THAT(partidasTras(ruta), ElementsAre("31/a/1", "32/b/1", "31/c/2", "32/d/2", "33/e/2", "31/f/3"));
    // A list is used up when it is written, so one registration serves one bookmark.
    EXPECT_FALSE(listas.booListaRegistrada("LA"));
    const auto l = leer(ruta);
    // The page tag, the eight lines of "antes", six boxes of eight lines and the closing tag; the
    // bookmark line itself is gone.
    ASSERT_EQ(l.size(), 1u + 8 + 6 * 8 + 1);
    EXPECT_EQ(l[9], "   <PARTIDA>");
    EXPECT_EQ(l[11], "      <SECUENCIA>1</SECUENCIA>");
    EXPECT_EQ(l[12], "      <VALOR>a</VALOR>");
    EXPECT_EQ(l.back(), "   </PAGINA>");
    EXPECT_TRUE(cajas.boxes().empty());
    EXPECT_TRUE(temporales().empty());
}

TEST_F(ListasXML, IdsAreTrimmedAndUpperCasedAndABookmarkCountsOnlyAtTheFirstCharacter)
{
    // Both calls feed the same list, LB. Its sequences 1 and 5 are compacted to 1 and 2.
    agregarLista(" lb ", {{"40", "x"}});
    agregarLista("LB", {{"41", "y"}}, {"5"});
    EXPECT_TRUE(listas.booListaRegistrada("lb  "));
    EXPECT_FALSE(listas.booListaRegistrada("L"));
    // The first line begins with a blank, so it is ordinary text and is copied as it is. The
    // second counts, and the blanks and lower case of its id do not matter.
    const std::string ruta = ficheroConMarcas({" >>>LIST-BOOKMARK<<<LB", ">>>LIST-BOOKMARK<<< lb "});
    EXPECT_TRUE(listas.booGenerarDatosListas(ruta));
    const auto l = leer(ruta);
    EXPECT_EQ(l[9], " >>>LIST-BOOKMARK<<<LB");
    EXPECT_THAT(partidasTras(ruta), ElementsAre("40/x/1", "41/y/2"));
}

TEST_F(ListasXML, NoListLeavesTheFileAloneEvenAMissingOne)
{
    // With no list registered the call succeeds before it needs the file. The same missing file is
    // an error as soon as there is a list to write.
    EXPECT_TRUE(listas.booGenerarDatosListas(carpeta / "NO_EXISTE.XML"));
    // For the same reason a bookmark may stay in the file here, whereas with some other list
    // registered it would be an unknown one and fail.
    const std::string ruta = ficheroConMarcas({">>>LIST-BOOKMARK<<<LA"});
    const std::string antes = kovel::testing::readFile(ruta);
    EXPECT_TRUE(listas.booGenerarDatosListas(ruta));
    EXPECT_EQ(kovel::testing::readFile(ruta), antes);
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(ListasXML, AnUnknownOrSecondBookmarkFailsAndLeavesTheFileAsItWas)
{
    const std::string mensaje = "Proceso de generación del formato de transmisión común.\r\n\r\n"
                                "No se encontró la información asociada a la lista '";
    agregarLista("LA", {{"31", "a"}});
    // In the first case LZ was never registered. In the second the first bookmark uses LA up, so
    // the next one finds nothing, and the failure comes when part of the output has already been
    // produced.
    for (const auto& marcas : std::vector<std::vector<std::string>>{
             {">>>LIST-BOOKMARK<<<LZ", ">>>LIST-BOOKMARK<<<LA"},
             {">>>LIST-BOOKMARK<<<LA", ">>>LIST-BOOKMARK<<<la"}}) {
        cajas.clear();
        const std::string ruta = ficheroConMarcas(marcas);
        const std::string antes = kovel::testing::readFile(ruta);
        EXPECT_FALSE(listas.booGenerarDatosListas(ruta));
        EXPECT_EQ(kovel::testing::readFile(ruta), antes);
        ASSERT_EQ(cajas.boxes().size(), 1u);
        EXPECT_EQ(cajas.boxes()[0].title, "booGenerarDatosListas");
        EXPECT_EQ(cajas.boxes()[0].icon, kovel::MsgIcon::Information);
        EXPECT_THAT(cajas.boxes()[0].text, ::testing::StartsWith(mensaje));
        EXPECT_TRUE(temporales().empty());
        // Registers LA for the next round, since a round may have used it up. If it is still there
        // it only gains a box, which changes nothing that is checked.
        agregarLista("LA", {{"31", "a"}});
    }
    // The boxes are those of the last round. The bookmark was written "la", but the message gives
    // the id in upper case.
    EXPECT_EQ(cajas.boxes()[0].text, mensaje + "LA'.");
}

TEST_F(ListasXML, AMissingBoxFileFailsWithItsMessageAndNoTemporaryLeft)
{
    agregarLista("LA", {{"31", "a"}});
    EXPECT_FALSE(listas.booGenerarDatosListas(carpeta / "NO_EXISTE.XML"));
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"booGenerarDatosListas"});
    EXPECT_TRUE(temporales().empty());
}

TEST_F(ListasXML, AnUnreadableSequenceFailsTheCompaction)
{
    // 1e999 is beyond the range of a double, so the sequence cannot be read as a number. An
    // ordinary list then fails as a whole and the file keeps its bookmark.
    agregarLista("LA", {{"31", "a"}}, {"1e999"});
    const std::string ruta = ficheroConMarcas({">>>LIST-BOOKMARK<<<LA"});
    const std::string antes = kovel::testing::readFile(ruta);
    EXPECT_FALSE(listas.booGenerarDatosListas(ruta));
    EXPECT_EQ(kovel::testing::readFile(ruta), antes);
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"booRecalcularNumerosSecuencia"});
}

struct CasoTFI {
    const char* nombre;
    std::vector<std::pair<std::string, std::string>> partidas;   // codigo, valor
    std::vector<std::string> escritas;                           // codigo/valor/secuencia
};

TEST_F(ListasXML, TheTFIListIsRegroupedIntoEntitiesAndTheirAdministrators)
{
    // In these cases 4174 marks an administrator and the other codes describe an entity. In the
    // first, d1 and d2 form entity 1 with a1 and a2 as 1.1 and 1.2; d3 opens entity 2, with a3 as
    // 2.1. In the second, " x " and "Y" equal "x" and "y" once trimmed and compared without case,
    // so a3 and a4 join entity 1 as 1.2 and 1.3.
    const CasoTFI casos[] = {
        {"D1 D2 A A D3 A",
         {{"100", "d1"}, {"101", "d2"}, {"4174", "a1"}, {"4174", "a2"}, {"100", "d3"}, {"4174", "a3"}},
         {"100/d1/1", "101/d2/1", "4174/a1/1.1", "4174/a2/1.2", "100/d3/2", "4174/a3/2.1"}},
        {"the same entity twice",
         {{"100", "x"}, {"101", "y"}, {"4174", "a1"}, {"100", "z"}, {"4174", "a2"}, {"100", " x "}, {"101", "Y"},
          {"4174", "a3"}, {"4174", "a4"}},
         {"100/x/1", "101/y/1", "4174/a1/1.1", "4174/a3/1.2", "4174/a4/1.3", "100/z/2", "4174/a2/2.1"}},
        {"administrators first and last",
         {{"4174", "a1"}, {"100", "d1"}, {"4174", "a2"}, {"100", "d2"}, {"4174", "a3"}},
         {"100/d1/1", "4174/a1/1.1", "100/d2/2", "4174/a2/2.1"}},
        {"no administrator", {{"100", "d1"}, {"101", "d2"}, {"102", "d3"}}, {"100/d1/1", "101/d2/1", "102/d3/1"}},
        {"only administrators", {{"4174", "a1"}}, {}},
    };
    // In the third case the list opens with an administrator, and each one goes with the entity
    // after it: a1 with d1, a2 with d2. No entity follows a3, so it is not written. Administrators
    // alone write nothing, yet the call succeeds.
    for (const auto& c : casos) {
        InfoListasXML tfi;
        // Every box comes in with sequence 7, which shows that the regrouping numbers the boxes
        // itself and takes nothing from the numbers given.
        for (const auto& [codigo, valor] : c.partidas)
            ASSERT_TRUE(tfi.booAgregarDatosLista("tfi", bloquePartida(codigo, "7", valor)));
        const std::string ruta = ficheroConMarcas({">>>LIST-BOOKMARK<<<TFI"});
        EXPECT_TRUE(tfi.booGenerarDatosListas(ruta)) << c.nombre;
        EXPECT_THAT(partidasTras(ruta), ElementsAreArray(c.escritas)) << c.nombre;
    }
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(ListasXML, ATFIRegroupingThatFailsIsShownAndWritesTheListAsItCame)
{
    // The unreadable value is now a code, which the regrouping needs as a number. Unlike a failed
    // compaction this does not stop the writing: the boxes keep their order and their own
    // sequences 4, 5 and 6, which are not compacted to 1, 2 and 3.
    agregarLista("TFI", {{"100", "d1"}, {"1e999", "x"}, {"4174", "a1"}}, {"4", "5", "6"});
    const std::string ruta = ficheroConMarcas({">>>LIST-BOOKMARK<<<TFI"});
    EXPECT_TRUE(listas.booGenerarDatosListas(ruta));
    EXPECT_THAT(partidasTras(ruta), ElementsAre("100/d1/4", "1e999/x/5", "4174/a1/6"));
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"GenerarDatosListaTFI"});
}

TEST_F(ListasXML, ListsAreWrittenWhereTheirBookmarksStandAndTheRestIsCopiedAsGiven)
{
    // The value is registered already escaped and must be written just so; escaping it again would
    // turn "&amp;" into "&amp;amp;".
    agregarLista("LA", {{"31", "a &amp; &lt;b&gt;"}});
    agregarLista("LB", {{"41", "ñ"}});
    // LB stands before LA although it was registered second: the place of the bookmarks decides.
    // The unclosed tag shows that other lines are copied without being parsed as XML.
    std::vector<std::string> l = {"   <PAGINA NUM='1'>", ">>>LIST-BOOKMARK<<<LB", "   </PAGINA>",
                                  "   <PAGINA NUM='2'>", "  raro & <sin cerrar", ">>>LIST-BOOKMARK<<<LA", "   </PAGINA>"};
    const std::string ruta = escribir("CAJAS.XML", l);
    EXPECT_TRUE(listas.booGenerarDatosListas(ruta));
    const auto bytes = kovel::testing::readFile(ruta);
    const auto escritas = lineasCRLF(bytes);
    ASSERT_EQ(escritas.size(), 7u + 2 * 7);
    EXPECT_EQ(escritas[4], "      <VALOR>\xF1</VALOR>");   // Windows-1252
    EXPECT_EQ(escritas[11], "  raro & <sin cerrar");
    EXPECT_EQ(escritas[15], "      <VALOR>a &amp; &lt;b&gt;</VALOR>");
}

} // namespace

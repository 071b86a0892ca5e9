// Pages whose lists hold more rows than fit: repeats of the page, annex
// pages of simple lists, the overflow of a detailed list's elements on its
// annex page with each element's totals, and the refusals.
#include "impresion_prueba.h"

#include "platform/testing/values.h"
#include "platform/text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace impresion_prueba;
using kovel::Collection;
using kovel::CollectionPtr;
using ::testing::ElementsAre;

namespace {

using Anexos = Impresion;

// Prints the fixture's pages through booImprimirPagina_y_Anexos and compares what the recording
// page generator received. The tests build their lists from numbered rows, so the expected strings
// show which row landed on which page. The record in registro and the message boxes in cajas
// accumulate within a test, so they are cleared wherever a later step must be compared alone.
std::vector<std::string> filas(const std::string& prefijo, int n)
{
    std::vector<std::string> r;
    // Numbering starts at 1: filas("A", 2) gives A1 and A2, and a count of 0 gives the empty list.
    for (int i = 1; i <= n; ++i)
        r.push_back(prefijo + std::to_string(i));
    return r;
}

// What the page generator received, one line per page: the page code, then
// the values printed on it ("value@x,y", trimmed).
std::vector<std::string> paginas(const Registro& r)
{
    std::vector<std::string> out;
    for (const auto& l : r.lineas) {
        // Field 0 names the call. A "Preimpreso" line has the page code in field 6; a "Valor" line
        // has x, y and the value in fields 1 to 3.
        const auto p = kovel::text::split(l, "|");
        if (p[0] == "Preimpreso")
            out.push_back(p[6]);
        else if (p[0] == "Valor")
            out.back() += " " + kovel::text::trim(p[3]) + "@" + p[1] + "," + p[2];
    }
    return out;
}

TEST_F(Anexos, APageWithoutListsPrintsOnce)
{
    auto copia = copiaFichero();
    bool impresa = false;
    EXPECT_TRUE(copia->booImprimirPagina_y_Anexos("PRU1", valoresDe({{"K_1001", "1"}, {"K_1002", ""}, {"K_1003", ""}}),
                                                  Collection::create(), false, &impresa));
    EXPECT_TRUE(impresa);
    // The two empty values leave no trace in the record.
    EXPECT_THAT(paginas(*registro), ElementsAre("PRU1 1@1000,1000"));
}

TEST_F(Anexos, SamePageListsRepeatThePageWithTheirTotalsEachTime)
{
    auto copia = copiaFichero();
    struct Caso {
        int ls, lt;
        std::vector<std::string> esperado;
    };
    // Two LS rows fit on a page, so five rows take 2 + 2 + 1 on three pages, with the total T on
    // each. The single LT row appears on the first page only. With no rows at all the page still
    // prints once, without T.
    const Caso casos[] = {
        {0, 0, {"PRU2"}},
        {2, 1, {"PRU2 A1@500,3000 A2@500,3300 T@500,6000 B1@5000,3000"}},
        {3, 1, {"PRU2 A1@500,3000 A2@500,3300 T@500,6000 B1@5000,3000", "PRU2 A3@500,3000 T@500,6000"}},
        {5, 1,
         {"PRU2 A1@500,3000 A2@500,3300 T@500,6000 B1@5000,3000", "PRU2 A3@500,3000 A4@500,3300 T@500,6000",
          "PRU2 A5@500,3000 T@500,6000"}},
    };
    for (const auto& c : casos) {
        registro->lineas.clear();
        auto listas = Collection::create();
        listas->add(listaSimple(2001, filas("A", c.ls), valoresDe({{"K_2002", "T"}})), "LS");
        listas->add(listaSimple(2003, filas("B", c.lt)), "LT");
        EXPECT_TRUE(copia->booImprimirPagina_y_Anexos("PRU2", valoresDe({{"K_2004", ""}}), listas, false));
        // The row count is streamed to tell which case failed.
        EXPECT_EQ(paginas(*registro), c.esperado) << c.ls;
    }
    // Totals print under a sub-list that received rows: a list without
    // rows shows nothing of itself.
    EXPECT_TRUE(cajas.boxes().empty()) << textosCajas().front();
}

TEST_F(Anexos, AnnexPagesOfASimpleListCarryItsFurtherRowsWithEmptyTotals)
{
    auto copia = copiaFichero();
    auto listas = Collection::create();
    // Nine rows: two fit on PRU3, two annex pages take three each, and the last is left alone on a
    // third annex page.
    auto la = listaSimple(3001, filas("R", 2 + 2 * 3 + 1), valoresDe({{"K_3003", "9"}}));
    for (const auto& fila : *la->collection("DATOS"))
        fila.value.objectAs<Collection>()->add(kovel::Value(""), "K_3002");
    listas->add(la, "LA");
    bool impresa = false;
    EXPECT_TRUE(copia->booImprimirPagina_y_Anexos("PRU3", valoresDe({{"K_3004", ""}}), listas, false, &impresa));
    EXPECT_TRUE(impresa);
    // The total 9 appears on the main page only; the annex pages show rows alone.
    EXPECT_THAT(paginas(*registro), ElementsAre("PRU3 R1@500,6000 R2@500,6300 9@500,9000",
                                                "PRU3A R3@700,1200 R4@700,1500 R5@700,1800",
                                                "PRU3A R6@700,1200 R7@700,1500 R8@700,1800", "PRU3A R9@700,1200"));
    // The streamed operands are evaluated only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(cajas.boxes().empty()) << cajas.titles().front() << ": " << textosCajas().front();
}

TEST_F(Anexos, DetailedListElementsContinueOnTheirAnnexPageRightAfterTheirPass)
{
    auto copia = copiaFichero();
    auto elementos = Collection::create();
    // A PRU4 page takes two elements of two rows each. Elements a and b share the first pass,
    // leaving a3 over; c fills the second and leaves three rows, which need two annex pages of two
    // and one.
    elementos->add(elemento(4001, filas("a", 3), valoresDe({{"K_4002", "100,00"}})));
    elementos->add(elemento(4001, filas("b", 1), valoresDe({{"K_4002", "200,00"}})));
    elementos->add(elemento(4001, filas("c", 5), valoresDe({{"K_4002", "300,00"}})));
    auto listas = Collection::create();
    listas->add(elementos, "LD");
    // K_4002 is also the key of the element totals: they must print instead of "ANTES", which has
    // to be back afterwards.
    auto valores = valoresDe({{"K_4005", "CAB"}, {"K_4002", "ANTES"}});
    bool impresa = false;
    EXPECT_TRUE(copia->booImprimirPagina_y_Anexos("PRU4", valores, listas, false, &impresa));
    EXPECT_TRUE(impresa);
    // The annex page with a3 comes before the pass that prints c, and each annex page repeats the
    // total of its element.
    EXPECT_THAT(paginas(*registro),
                ElementsAre("PRU4 CAB@500,500 a1@500,3000 a2@500,3300 100,00@4000,2500 b1@500,6000 200,00@4000,5500",
                            "PRU4A 100,00@4000,500 a3@600,1500",
                            "PRU4 CAB@500,500 c1@500,3000 c2@500,3300 300,00@4000,2500",
                            "PRU4A 300,00@4000,500 c3@600,1500 c4@600,1800", "PRU4A 300,00@4000,500 c5@600,1500"));
    // The page values are as they were, the element totals gone.
    EXPECT_EQ(kovel::testing::texts(valores), (std::vector<std::string>{"CAB", "ANTES"}));
    EXPECT_TRUE(cajas.boxes().empty()) << textosCajas().front();

    // The same elements a second time: they already hold their annex rows.
    registro->lineas.clear();
    EXPECT_FALSE(copia->booImprimirPagina_y_Anexos("PRU4", valores, listas, false, &impresa));
    // The refusal comes before any page reaches the generator.
    EXPECT_TRUE(registro->lineas.empty());
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"booImprimirPagina_ConAnexos"});
}

TEST_F(Anexos, AnElementTotalMissingFromItsTotalsKeepsThePageValue)
{
    auto copia = copiaFichero();
    auto elementos = Collection::create();
    elementos->add(elemento(4001, filas("a", 3), valoresDe({{"K_4002", "1"}})));
    // Three rows again, so this element also gets an annex page, but its totals lack K_4002.
    elementos->add(elemento(4001, filas("b", 3), Collection::create()));
    auto listas = Collection::create();
    listas->add(elementos, "LD");
    auto valores = valoresDe({{"K_4005", "CAB"}});
    EXPECT_TRUE(copia->booImprimirPagina_y_Anexos("PRU4", valores, listas, false));
    const auto p = paginas(*registro);
    // Must stop the test on failure, as the next checks index the pages.
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[1], "PRU4A 1@4000,500 a3@600,1500");
    // The page has no K_4002 of its own, so nothing prints there; the 1 of the first element must
    // not carry over.
    EXPECT_EQ(p[2], "PRU4A b3@600,1500");
    // The key added for the first element's total is gone from the page values again.
    EXPECT_EQ(kovel::testing::keys(valores), std::vector<std::string>{"K_4005"});
    // The missing total is reported in a box, yet the call above still returned true.
    EXPECT_THAT(cajas.titles(), ::testing::Contains("CombinarMaestros"));
}

TEST_F(Anexos, RefusalsPrintNothingAndLeaveTheFlag)
{
    auto copia = copiaFichero();
    // Starts as true so that a refusal that reset the flag would show.
    bool impresa = true;
    auto listas = Collection::create();
    // These two lists together break the rule quoted in the expected message, so the page is
    // refused whole.
    listas->add(listaSimple(5001, {"x"}), "MX1");
    listas->add(listaSimple(5002, {"y"}), "MX2");
    EXPECT_FALSE(copia->booImprimirPagina_y_Anexos("PRU5", Collection::create(), listas, true, &impresa));
    EXPECT_TRUE(impresa);
    EXPECT_TRUE(registro->lineas.empty());
    EXPECT_THAT(textosCajas(), ElementsAre("Los anexos de las listas de la página deben ser, TODOS IGUALES ó TODOS "
                                           "DIFERENTES a la primera página."));

    // ElementsAre compares the complete list of texts, so earlier boxes must go first.
    cajas.clear();
    EXPECT_FALSE(copia->booImprimirPagina_y_Anexos("NADA", Collection::create(), listas, true, &impresa));
    EXPECT_TRUE(impresa);
    EXPECT_THAT(textosCajas(), ElementsAre("No se pudo recuperar la página 'NADA'."));

    cajas.clear();
    // PRU2 also needs the list LS; leaving it out must fail before printing, even though LT has a
    // row.
    auto sinLS = Collection::create();
    sinLS->add(listaSimple(2003, {"z"}), "LT");
    EXPECT_FALSE(copia->booImprimirPagina_y_Anexos("PRU2", Collection::create(), sinLS, true, &impresa));
    EXPECT_TRUE(registro->lineas.empty());
    // Two boxes are expected, and their order matters: the first is checked by title, the second
    // by the text naming the absent list.
    ASSERT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(cajas.boxes()[0].title, "booImprimirPagina_ConAnexos");
    EXPECT_EQ(cajas.boxes()[1].text,
              "No se encontró la colección de datos de la lista 'LS' en la colección p_colDatosImpresionListas");
}

} // namespace

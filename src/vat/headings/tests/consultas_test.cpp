// Questions asked of a loaded heading catalogue: definitions by model, year
// and period with and without the fall-back to the period "-", the main
// activity, the print module's check of a non-agricultural heading, and the
// three lists.
#include "catalogo_fixture.h"

#include "platform/testing/recording_message_boxes.h"

#include <gtest/gtest.h>

namespace kovel::epigrafes {
namespace {

using prueba::BaseCatalogo;
using prueba::kNulo;

// Writes each entry as key=first field, so one comparison checks order, key and record together.
// It reads the first field by position (item numbers start at 1), so it relies on the code leading
// each record.
std::vector<std::string> codigos(const CollectionPtr& lista)
{
    std::vector<std::string> c;
    for (const Collection::Entry& e : *lista) c.push_back(e.key + "=" + e.value.objectAs<Collection>()->item(1).toText());
    return c;
}

// The members are destroyed in reverse order: the catalogue goes before the database it was loaded
// from, and the box recorder, set up first, goes last.
class Consultas : public ::testing::Test {
protected:
    void SetUp() override
    {
        // No marks at all, yet MainActivity expects this code to be accepted with both kinds
        // false.
        base.epigrafe("000000");
        base.epigrafe("006910", kNulo, "X", kNulo, "X", kNulo);   // agricultural only, seasonal in 310
        // The seasonal mark of 310 is " x" on purpose: marks count after trimming and in capitals,
        // so the heading must still appear in the 310 list.
        base.epigrafe("145300", "X", kNulo, kNulo, " x", "X");     // seasonal in both
        base.epigrafe("168320", "X", "X", "X", kNulo, "x");        // both kinds, special, seasonal in 391
        // Carries both seasonal marks but neither simplified mark, so the seasonal lists must
        // leave it out.
        base.epigrafe("199999", kNulo, kNulo, kNulo, "X", "X");    // not simplified
        // The fixture cuts the code into heading and extension: 1683200 gives EPIGRAFE 68320 and
        // EXTENSION 0.
        base.especial("168320", "1683200");
        base.especial("168320", "1683201");
        // 145300: its own group for the second quarter of 2010 and the year's
        // "-" group; 391 only for "-".
        base.def310("2010", "2", "145300", "2.5");
        // The value differs from the second quarter's 2.5, so MOD1 tells which of the two groups
        // answered.
        base.def310("2010", "-", "145300", "1");
        base.def391("2010", "-", "145300");
        // 006910 is defined for 2010's first quarter only; the first quarter
        // has a group collection that lacks 68320.
        base.def310("2010", "1", "006910");
        base.def391("2010", "1", "006910");
        base.def310("2010", "-", "1683200");
        base.def310("2010", "-", "1683201");
        // 391 gets one of the two subheadings while 310 gets both, which lets the tests tell the
        // models apart: 68320 has two definitions in 310 and one in 391.
        base.def391("2010", "-", "1683201");
        base.def310("2009", "-", "006910");
        base.def391("2009", "-", "006910");
        ASSERT_TRUE(catalogo.booCargar(base.Dtb(), 2010));
        // Drops whatever the load reported, so the later checks for no boxes cover the questions
        // alone. If the load fails, the fatal assertion in SetUp keeps the test body from running.
        cajas.clear();
    }

    testing::RecordingMessageBoxes cajas;
    BaseCatalogo base;
    clsControlEpigrafes catalogo;
};

TEST_F(Consultas, GroupOfThePeriodElseOfTheWholeYear)
{
    struct Caso { const char* ep5; std::int32_t anyo; const char* periodo; const char* mod1; };
    // The period's own group wins; a period without groups, or whose groups
    // lack the code, falls back to "-".
    for (const Caso c : {Caso{"45300", 2010, "2", "2.5"}, Caso{"45300", 2010, "3", "1"},
                         Caso{"45300", 2010, "1", "1"}, Caso{" 45300 ", 2010, "-", "1"}}) {
        // Period "3" has no rows at all, while "1" has a group collection, made by 006910, without
        // 45300; both must end at the "-" group with MOD1 1. The code is also accepted with blanks
        // around it.
        const CollectionPtr grupo = catalogo.colDefinicionEP5_310(c.ep5, c.anyo, c.periodo);
        ASSERT_NE(grupo, nullptr) << c.periodo;
        EXPECT_EQ(grupo->item("EPI6").toText(), "145300");
        EXPECT_EQ(grupo->item("EPI5").toText(), "45300");
        // Groups are asked for by five characters, but their definitions are keyed by "EPI" and
        // the full code, here EPI145300, or EPI1683200 for a subheading.
        EXPECT_EQ(grupo->collection("DEFINICIONES")->collection("EPI145300")->item("MOD1").toText(), c.mod1)
            << c.periodo;
    }
    EXPECT_EQ(catalogo.colDefinicionEP5_310("45300", 2009, "2"), nullptr);
    // 06910 has rows in 2010 for period "1" but none for "-", so the second quarter has nothing to
    // fall back to.
    EXPECT_EQ(catalogo.colDefinicionEP5_310("06910", 2010, "2"), nullptr);
    EXPECT_NE(catalogo.colDefinicionEP5_391("06910", 2010, "1"), nullptr);
    EXPECT_NE(catalogo.colDefinicionEP5_391("45300", 2010, "0"), nullptr);
    EXPECT_EQ(catalogo.colDefinicionEP5_391("99999", 2010, "-"), nullptr);

    // A group holds the heading's subheadings, with its master record.
    const CollectionPtr grupo = catalogo.colDefinicionEP5_310("68320", 2010, "1");
    ASSERT_NE(grupo, nullptr);
    EXPECT_EQ(grupo->collection("DEFINICIONES")->count(), 2);
    EXPECT_EQ(grupo->collection("MAESTRO")->collection("SUBEPIGRAFES")->count(), 2);
    // The master record lists both subheadings, but DEFINICIONES holds just the rows of the model
    // asked for.
    EXPECT_EQ(catalogo.colDefinicionEP5_391("68320", 2010, "4")->collection("DEFINICIONES")->count(), 1);
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(Consultas, DefinitionRowOnlyForExactlyThatPeriod)
{
    // Takes the full code of six or seven characters, not the five-character group code.
    EXPECT_EQ(catalogo.colDefEpigrafe310("145300", 2010, "2")->item("MOD1").toText(), "2.5");
    EXPECT_EQ(catalogo.colDefEpigrafe310("145300", 2010, "-")->item("MOD1").toText(), "1");
    EXPECT_EQ(catalogo.colDefEpigrafe310("145300", 2010, "3"), nullptr);   // no fall-back
    EXPECT_EQ(catalogo.colDefEpigrafe391("145300", 2010, "1"), nullptr);
    EXPECT_NE(catalogo.colDefEpigrafe391(" 1683201", 2010, "-"), nullptr);
    EXPECT_EQ(catalogo.colDefEpigrafe391("1683200", 2010, "-"), nullptr);
    EXPECT_EQ(catalogo.colDefEpigrafe310("145300", 2011, "-"), nullptr);
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(Consultas, MainActivity)
{
    struct Caso { const char* codigo; bool resultado, agricola, noAgricola; };
    for (const Caso c : {Caso{"000000", true, false, false}, Caso{"006910", true, true, false},
                         Caso{"145300", true, false, true}, Caso{"168320", true, true, true},
                         Caso{"199999", false, false, false}, Caso{"", false, false, false},
                         Caso{"00000", false, false, false}}) {
        // Both start as true so that a call which leaves them untouched fails the cases expecting
        // false, including those where the result itself is false.
        bool agricola = true, noAgricola = true;   // cleared on every call
        EXPECT_EQ(catalogo.booEpigrafePrincipalSimplificado(c.codigo, agricola, noAgricola), c.resultado) << c.codigo;
        EXPECT_EQ(agricola, c.agricola) << c.codigo;
        EXPECT_EQ(noAgricola, c.noAgricola) << c.codigo;
    }
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(Consultas, NonAgriculturalHeadingDefinedForTheModel)
{
    struct Caso { const char* modelo; std::int32_t anyo; const char* epigrafe; const char* periodo; bool resultado; };
    for (const Caso c : {Caso{"310", 2010, "145300", "3", true}, Caso{"391", 2010, "145300", "0", true},
                         Caso{"310", 2009, "145300", "-", false}, Caso{"391", 2010, "168320", "-", true},
                         Caso{"310", 2010, "006910", "1", false},   // agricultural only: no lookup
                         Caso{"310", 2010, "199999", "-", false}}) {
        // Two conditions must hold: the heading is marked non-agricultural, and the model has a
        // definition for the period or for "-". 145300 in 2009 meets the first but not the second,
        // so the answer is false.
        EXPECT_EQ(catalogo.booValidacionMI_EpiSimNoAgricola(c.modelo, c.anyo, c.epigrafe, c.periodo), c.resultado)
            << c.modelo << " " << c.epigrafe;
    }
    EXPECT_TRUE(cajas.boxes().empty());

    // The same heading passes for 310 and 391, so the refusal comes from the model alone. It is
    // also the one case here that shows a box.
    EXPECT_FALSE(catalogo.booValidacionMI_EpiSimNoAgricola("322", 2010, "145300", "-"));
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].text, "Modelo no tratado:322");
    EXPECT_EQ(cajas.boxes()[0].icon, MsgIcon::None);
}

TEST_F(Consultas, ListsAreNewOnEveryCallInTheOrderOfTheSimplifiedHeadings)
{
    // One entry for the heading although it has two subheadings.
    EXPECT_EQ(codigos(catalogo.colListaEP_SimpEspecialesSubepigrafes()), std::vector<std::string>{"EPI68320=68320"});
    EXPECT_EQ(codigos(catalogo.colEpigrafesTemporada310()),
              (std::vector<std::string>{"EPI06910=06910", "EPI45300=45300"}));
    // 68320 enters through a lower-case "x", and 06910 stays out because it is seasonal in 310
    // alone.
    EXPECT_EQ(codigos(catalogo.colEpigrafesTemporada391()),
              (std::vector<std::string>{"EPI45300=45300", "EPI68320=68320"}));
    // The five-character code is in field EP5 in the seasonal lists but in EPI5 in the list of
    // special headings.
    EXPECT_EQ(catalogo.colEpigrafesTemporada391()->collection("EPI68320")->item("EP5").toText(), "68320");
    EXPECT_EQ(catalogo.colListaEP_SimpEspecialesSubepigrafes()->collection(1)->item("EPI5").toText(), "68320");

    const CollectionPtr una = catalogo.colEpigrafesTemporada310();
    una->clear();
    // Emptying a returned list must not reach the catalogue: the next call still gives both
    // headings.
    EXPECT_EQ(catalogo.colEpigrafesTemporada310()->count(), 2);
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(ConsultasSinSimplificados, ListsAreEmptyNeverNothing)
{
    testing::RecordingMessageBoxes cajas;
    BaseCatalogo base;
    // Special and seasonal in both models, but not simplified, so each list has a candidate it
    // must reject.
    base.epigrafe("199999", kNulo, kNulo, "X", "X", "X");
    clsControlEpigrafes catalogo;
    ASSERT_TRUE(catalogo.booCargar(base.Dtb(), 2010));
    for (const CollectionPtr& lista : {catalogo.colListaEP_SimpEspecialesSubepigrafes(),
                                       catalogo.colEpigrafesTemporada310(), catalogo.colEpigrafesTemporada391()}) {
        ASSERT_NE(lista, nullptr);
        EXPECT_TRUE(lista->empty());
    }
    // An empty catalogue answers every question with "no".
    clsControlEpigrafes vacio;
    // This catalogue was not loaded, so the questions must work without a database behind them.
    EXPECT_FALSE(vacio.booSimplificado("199999"));
    EXPECT_EQ(vacio.colDefinicionEP5_310("99999", 2010, "-"), nullptr);
    EXPECT_NE(vacio.colEpigrafesTemporada310(), nullptr);
    EXPECT_TRUE(cajas.boxes().empty());
}

} // namespace
} // namespace kovel::epigrafes

// Loading the heading catalogue from small reference databases: how the
// marks classify a heading, each fault of the reference data and what the
// user is told, the consistency listing, the summary listing and when the
// listings are written.
#include "catalogo_fixture.h"

#include "platform/testing/recording_message_boxes.h"

#include <gtest/gtest.h>

namespace kovel::epigrafes {
namespace {

using prueba::BaseCatalogo;
using prueba::CarpetaDatos;
using prueba::kNulo;

// ---- Classification ---------------------------------------------------

struct Marcas {
    // Becomes part of the test's name, so it must be unique in the table and made of characters
    // that GoogleTest accepts there, without blanks.
    const char* caso;
    Value simp, agr, esp;
    // Expected membership: simplified, agricultural, non-agricultural,
    // both, normal, special.
    bool simplificado, agricola, noAgricola, ambos, normal, especial;
};

// The fixture holds no state; each case builds its own database, folder and catalogue.
class Clasificacion : public ::testing::TestWithParam<Marcas> {};

// Runs a complete load with a single heading, then reads its classification twice: through the
// catalogue's questions and through the counts of the summary, which also covers the normal,
// special and combined categories.
TEST_P(Clasificacion, MarksPlaceTheHeadingInTheirCollections)
{
    const Marcas& m = GetParam();
    testing::RecordingMessageBoxes cajas;
    // The summary is read back below, so this case needs both the listing folder and a catalogue
    // whose revision is above 0.
    CarpetaDatos datos;
    BaseCatalogo base;
    base.epigrafe("145300", m.simp, m.agr, m.esp);
    // Without definitions the load would still succeed, as the consistency listing does not fail
    // it.
    base.definido("145300");

    clsControlEpigrafes catalogo(clsControlEpigrafes::kRevisionLibreriaIVA);
    ASSERT_TRUE(catalogo.booCargar(base.Dtb(), 2010));
    EXPECT_TRUE(cajas.boxes().empty());

    EXPECT_EQ(catalogo.booSimplificado("145300"), m.simplificado);
    EXPECT_EQ(catalogo.booSimplificadoAgricola("145300"), m.agricola);
    EXPECT_EQ(catalogo.booSimplificadoNoAgricola("145300"), m.noAgricola);
    const std::map<std::string, int> r = datos.resumen();
    EXPECT_EQ(r.at("Epigrafes cargados"), 1);
    // The heading counts as loaded even when its marks put it in no category, as in the Null and
    // Empty cases.
    EXPECT_EQ(r.at("Simplificados"), m.simplificado ? 1 : 0);
    EXPECT_EQ(r.at("Agricolas"), m.agricola ? 1 : 0);
    EXPECT_EQ(r.at("No agrícolas"), m.noAgricola ? 1 : 0);
    EXPECT_EQ(r.at("Agr y No Agr"), m.ambos ? 1 : 0);
    EXPECT_EQ(r.at("Normales"), m.normal ? 1 : 0);
    EXPECT_EQ(r.at("Especiales"), m.especial ? 1 : 0);
}

// The rows differ in the marks and show how they interact. A Y counts only in the special mark,
// and there it differs from an X: a non-agricultural heading with special Y is both normal and
// special, while with special X it is special and no longer normal. An agricultural mark alone
// makes a heading simplified but not normal.
INSTANTIATE_TEST_SUITE_P(
    Marcas, Clasificacion,
    ::testing::Values(
        Marcas{"Null", kNulo, kNulo, kNulo, false, false, false, false, false, false},
        Marcas{"Empty", "", "", "", false, false, false, false, false, false},
        Marcas{"LowerCaseWithBlanks", " x ", kNulo, kNulo, true, false, true, false, true, false},
        Marcas{"YOnlyCountsForSpecial", "Y", "Y", kNulo, false, false, false, false, false, false},
        Marcas{"NonAgriculturalSpecialY", "X", kNulo, "Y", true, false, true, false, true, true},
        Marcas{"NonAgriculturalSpecialX", "X", kNulo, "x", true, false, true, false, false, true},
        Marcas{"SpecialWithoutSimplified", kNulo, kNulo, "X", false, false, false, false, false, true},
        Marcas{"AgriculturalOnly", kNulo, "X", kNulo, true, true, false, false, false, false},
        Marcas{"AgriculturalSpecialY", kNulo, "X", "Y", true, true, false, false, false, true},
        Marcas{"Both", "X", "X", kNulo, true, true, true, true, true, false}),
    [](const ::testing::TestParamInfo<Marcas>& i) { return std::string(i.param.caso); });

// The code contains a letter so that the lookup can be tried in the other case; a code made of
// digits would only show the trimming.
TEST(Carga, CategoryTestsTrimAndIgnoreCase)
{
    testing::RecordingMessageBoxes cajas;
    BaseCatalogo base;
    base.epigrafe("1A5300", "X");
    base.definido("1A5300");
    clsControlEpigrafes catalogo;
    ASSERT_TRUE(catalogo.booCargar(base.Dtb(), 2010));
    EXPECT_TRUE(catalogo.booSimplificado(" 1a5300 "));
    EXPECT_TRUE(catalogo.booSimplificadoNoAgricola("1a5300"));
    EXPECT_FALSE(catalogo.booSimplificado(""));
    // A code cut short by one character is not taken as a prefix of the loaded one.
    EXPECT_FALSE(catalogo.booSimplificado("1A530"));
}

// ---- Faults of the reference data --------------------------------------

TEST(Carga, HeadingThatOccursTwiceFailsTheLoad)
{
    testing::RecordingMessageBoxes cajas;
    BaseCatalogo base;
    base.epigrafe("145300", "X");
    base.epigrafe(" 145300", "X");   // the same code once trimmed
    clsControlEpigrafes catalogo;
    EXPECT_FALSE(catalogo.booCargar(base.Dtb(), 2010));
    // The repeated heading fails in each category it is filed under, so there is more than one
    // box. Only the first is checked, and it must exist before it is indexed.
    ASSERT_FALSE(cajas.boxes().empty());
    EXPECT_EQ(cajas.boxes()[0].title, "booCargar");
    EXPECT_EQ(cajas.boxes()[0].icon, MsgIcon::Information);
    // The definitions are not read after a failure.
    EXPECT_EQ(catalogo.colDefEpigrafe310("145300", 2010, "-"), nullptr);
}

// The 391 row names a heading that is not in the catalogue, while the 310 table is in order. It
// fails when the new group looks for its master.
TEST(Carga, DefinitionWhoseHeadingIsMissingFailsTheLoad)
{
    testing::RecordingMessageBoxes cajas;
    BaseCatalogo base;
    base.epigrafe("145300", "X");
    base.definido("145300");
    base.def391("2010", "-", "172200");
    clsControlEpigrafes catalogo;
    EXPECT_FALSE(catalogo.booCargar(base.Dtb(), 2010));
    // Exactly one box: the failed master is caught by its own inner step, the group is still
    // filed, and a code of six characters does not go through the subheading check.
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"booCargarDetallesSimplificado"});
    // The 310 table was read whole before the 391 table failed.
    EXPECT_NE(catalogo.colDefEpigrafe310("145300", 2010, "-"), nullptr);
}

TEST(Carga, TwoDefinitionsForOneYearPeriodAndHeadingFailTheLoad)
{
    testing::RecordingMessageBoxes cajas;
    BaseCatalogo base;
    base.epigrafe("145300", "X");
    base.definido("145300");
    // Same year, period and heading as the row that definido has already added, so its key in
    // LISTA is taken.
    base.def310("2010", "-", "145300", "2");
    clsControlEpigrafes catalogo;
    EXPECT_FALSE(catalogo.booCargar(base.Dtb(), 2010));
    // The repeated row is refused twice, in LISTA and again in the DEFINICIONES of its group, so
    // the number of boxes is left open.
    ASSERT_FALSE(cajas.boxes().empty());
    EXPECT_EQ(cajas.boxes()[0].title, "booCargarDetallesSimplificado");
    // The 391 definitions are not read once the 310 ones failed.
    EXPECT_EQ(catalogo.colDefEpigrafe391("145300", 2010, "-"), nullptr);
}

TEST(Carga, SpecialSubheadingOfAnUnknownHeadingFailsButTheOthersAreAttached)
{
    testing::RecordingMessageBoxes cajas;
    CarpetaDatos datos;
    BaseCatalogo base;
    base.epigrafe("145300", "X");
    base.epigrafe("168320", "X");
    // The subheadings are read in order of EPI6, so the faulty one comes first. This shows that
    // the loop goes on after it and still attaches 1683201.
    base.especial("099999", "0999991");
    base.especial("168320", "1683201");
    base.definido("145300");
    clsControlEpigrafes catalogo(clsControlEpigrafes::kRevisionLibreriaIVA);
    EXPECT_FALSE(catalogo.booCargar(base.Dtb(), 2010));

    // The message is shown by the step itself, which marks the failure and returns without
    // throwing, so the trap adds no second box.
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].text, "El epígrafe especial '099999' no figura en la lista de epígrafes.");
    EXPECT_EQ(cajas.boxes()[0].icon, MsgIcon::Information);
    const CollectionPtr especiales = catalogo.colListaEP_SimpEspecialesSubepigrafes();
    ASSERT_NE(especiales, nullptr);
    // Heading 145300 is simplified too but has no subheadings, so it is left out.
    ASSERT_EQ(especiales->count(), 1);
    EXPECT_EQ(especiales->collection("EPI68320")->item("EPI5").toText(), "68320");
    // The heading does have a definition in the database; it is absent because the definition
    // tables are skipped after a failure.
    EXPECT_EQ(catalogo.colDefEpigrafe310("145300", 2010, "-"), nullptr);
    // No consistency listing, but the summary tells how far the load got.
    EXPECT_TRUE(datos.validacion().empty());
    // Both headings were filed before the subheading failed.
    EXPECT_EQ(datos.resumen().at("Epigrafes cargados"), 2);
}

// The subheadings are still processed after the heading query fails, against an empty catalogue,
// so their own fault is reported in the same run.
TEST(Carga, HeadingsThatCannotBeReadStopTheLoadAfterTheSpecialSubheadings)
{
    testing::RecordingMessageBoxes cajas;
    BaseCatalogo base;
    base.especial("168320", "1683201");
    base.ejecutar("DROP TABLE LISTA_EPIGRAFES");
    clsControlEpigrafes catalogo;
    EXPECT_FALSE(catalogo.booCargar(base.Dtb(), 2010));
    // In order: the box of the query helper, the loader's message about the headings, and the
    // subheading that finds no heading to belong to.
    ASSERT_EQ(cajas.boxes().size(), 3u);
    EXPECT_EQ(cajas.boxes()[0].title, "Consulta Base Datos");
    EXPECT_EQ(cajas.boxes()[1].text, "No se pudo cargar la tabla de epígrafes");
    EXPECT_EQ(cajas.boxes()[1].icon, MsgIcon::None);
    EXPECT_EQ(cajas.boxes()[1].buttons, MsgButtons::OK);
    EXPECT_EQ(cajas.boxes()[2].text, "El epígrafe especial '168320' no figura en la lista de epígrafes.");
}

TEST(Carga, EmptyHeadingTableFailsOnlyThroughItsSpecialSubheadings)
{
    testing::RecordingMessageBoxes cajas;
    BaseCatalogo base;
    clsControlEpigrafes catalogo;
    // A table without rows is not a failed query: the loops have nothing to do and the load
    // succeeds without a message.
    EXPECT_TRUE(catalogo.booCargar(base.Dtb(), 2010));
    EXPECT_TRUE(cajas.boxes().empty());

    base.especial("168320", "1683200");
    base.especial("168320", "1683201");
    EXPECT_FALSE(catalogo.booCargar(base.Dtb(), 2010));
    // The same catalogue is loaded again, and each subheading without its heading gets its own
    // box, even though both name the same one.
    EXPECT_EQ(cajas.boxes().size(), 2u);
}

TEST(Carga, SpecialSubheadingsThatCannotBeReadFailTheLoad)
{
    testing::RecordingMessageBoxes cajas;
    BaseCatalogo base;
    base.epigrafe("145300", "X");
    base.definido("145300");
    base.ejecutar("DROP TABLE LISTA_EPIGRAFES_ESPECIALES");
    clsControlEpigrafes catalogo;
    EXPECT_FALSE(catalogo.booCargar(base.Dtb(), 2010));
    // The query helper reports first and the loader adds its own message. The definitions are then
    // skipped although 145300 has them.
    ASSERT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(cajas.boxes()[0].title, "Consulta Base Datos");
    EXPECT_EQ(cajas.boxes()[1].text, "Error al cargar los epígrafes especiales.");
    EXPECT_EQ(cajas.boxes()[1].icon, MsgIcon::Information);
    EXPECT_EQ(catalogo.colDefEpigrafe310("145300", 2010, "-"), nullptr);
}

TEST(Carga, DefinitionTableThatCannotBeReadFailsTheLoad)
{
    testing::RecordingMessageBoxes cajas;
    BaseCatalogo base;
    base.epigrafe("145300", "X");
    // EPIG_310 stays readable and empty, which is no fault, so the load gets as far as the 391
    // table.
    base.ejecutar("DROP TABLE EPIG_391");
    clsControlEpigrafes catalogo;
    EXPECT_FALSE(catalogo.booCargar(base.Dtb(), 2010));
    // For a definition table the loader adds no message of its own, so the box of the query helper
    // is the only one.
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Consulta Base Datos"});
}

// Both definitions fall into group 68320, whose master 168320 exists. The only thing wrong is that
// the heading does not list 1683202.
TEST(Carga, SubheadingDefinitionMustBeListedUnderItsHeading)
{
    testing::RecordingMessageBoxes cajas;
    BaseCatalogo base;
    base.epigrafe("168320", "X");
    base.especial("168320", "1683201");
    base.def310("2010", "-", "1683201");   // listed
    base.def310("2010", "-", "1683202");   // not listed
    clsControlEpigrafes catalogo;
    EXPECT_FALSE(catalogo.booCargar(base.Dtb(), 2010));
    // The listed subheading 1683201 causes no box, so the single one belongs to the other row.
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].text, "SubEpigrafe no definido: 1683202");
    EXPECT_EQ(cajas.boxes()[0].icon, MsgIcon::Information);
}

// Without the section digit 045300 and 145300 both become 45300, so they share one group in each
// model. The second heading to arrive differs in EPI6 but not in EPI5.
TEST(Carga, HeadingsDifferingInTheirSectionShareAGroupWithoutFailing)
{
    testing::RecordingMessageBoxes cajas;
    BaseCatalogo base;
    base.epigrafe("045300", kNulo, "X");
    base.epigrafe("145300", "X");
    base.definido("045300");
    base.definido("145300");
    clsControlEpigrafes catalogo;
    EXPECT_TRUE(catalogo.booCargar(base.Dtb(), 2010));
    EXPECT_EQ(cajas.boxes().size(), 2u);   // one per model
    for (const MessageRequest& caja : cajas.boxes()) EXPECT_EQ(caja.text, "Error en epígrafes simplificados. (EPI6)");
    const CollectionPtr grupo = catalogo.colDefinicionEP5_310("45300", 2010, "-");
    ASSERT_NE(grupo, nullptr);
    // The definitions are read in order of heading, so 045300 creates the group and stays its EPI6
    // and its master; 145300 only joins it.
    EXPECT_EQ(grupo->item("EPI6").toText(), "045300");
    // The definitions inside the group are keyed by the whole code, so the two do not collide.
    EXPECT_EQ(grupo->collection("DEFINICIONES")->count(), 2);
    EXPECT_EQ(grupo->collection("MAESTRO")->item("CODIGO").toText(), "045300");
}

// The first database puts something in the collections that the second must not show: a simplified
// heading, a special subheading and definitions for two years. The second holds one agricultural
// heading only.
TEST(Carga, SecondLoadLeavesNoTraceOfTheFirst)
{
    testing::RecordingMessageBoxes cajas;
    BaseCatalogo primera, segunda;
    primera.epigrafe("145300", "X", kNulo, kNulo, "X");
    primera.epigrafe("168320", "X");
    primera.especial("168320", "1683201");
    primera.definido("145300");
    primera.definido("1683201", "2009");
    segunda.epigrafe("172200", kNulo, "X");
    segunda.definido("172200");

    clsControlEpigrafes catalogo;
    ASSERT_TRUE(catalogo.booCargar(primera.Dtb(), 2010));
    // Makes sure the first load really filed the heading; otherwise the checks after the second
    // load would prove nothing.
    ASSERT_TRUE(catalogo.booSimplificado("145300"));
    ASSERT_TRUE(catalogo.booCargar(segunda.Dtb(), 2010));
    EXPECT_FALSE(catalogo.booSimplificado("145300"));
    EXPECT_FALSE(catalogo.booSimplificadoNoAgricola("145300"));
    EXPECT_TRUE(catalogo.booSimplificadoAgricola("172200"));
    EXPECT_EQ(catalogo.colDefEpigrafe310("145300", 2010, "-"), nullptr);
    // Year 2009 occurs only in the first database, so a period left over from it would show here.
    EXPECT_EQ(catalogo.colDefinicionEP5_391("68320", 2009, "-"), nullptr);
    // The list must exist and be empty; nullptr would mean that making it had failed.
    EXPECT_EQ(catalogo.colEpigrafesTemporada310()->count(), 0);
    EXPECT_EQ(catalogo.colListaEP_SimpEspecialesSubepigrafes()->count(), 0);
    // The second load did read its own data, so the empty answers above are not the result of a
    // load that stopped early.
    EXPECT_NE(catalogo.colDefEpigrafe391("172200", 2010, "-"), nullptr);
    EXPECT_TRUE(cajas.boxes().empty());
}

// ---- Consistency listing ------------------------------------------------

struct Consistencia {
    const char* caso;
    // Fills the empty database of the case before the load.
    std::function<void(BaseCatalogo&)> datos;
    // The complete listing in order, so a line too many fails the case as much as a missing one.
    std::vector<std::string> lineas;
};

class ListadoValidacion : public ::testing::TestWithParam<Consistencia> {};

// The load must succeed in each case: the inconsistencies are only told in the listing, and the
// year checked is 2010.
TEST_P(ListadoValidacion, TellsEveryHeadingThatIsNotWellDefined)
{
    testing::RecordingMessageBoxes cajas;
    CarpetaDatos carpeta;
    BaseCatalogo base;
    GetParam().datos(base);
    // With a revision of 0 the listing would not be written and there would be nothing to compare.
    clsControlEpigrafes catalogo(clsControlEpigrafes::kRevisionLibreriaIVA);
    EXPECT_TRUE(catalogo.booCargar(base.Dtb(), 2010));
    EXPECT_EQ(carpeta.validacion(), GetParam().lineas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ListadoValidacion,
    ::testing::Values(
        Consistencia{"AllDefined",
                     [](BaseCatalogo& b) {
                         b.epigrafe("145300", "X");
                         b.epigrafe("199999");   // not simplified: not checked
                         b.definido("145300");
                     },
                     {"Todos los epífrafes están correctamente definidos"}},
        Consistencia{"NoSimplifiedHeading", [](BaseCatalogo& b) { b.epigrafe("199999"); },
                     {"Todos los epífrafes están correctamente definidos"}},
        Consistencia{"OtherYearsOnlyFor310AndNowhereFor391",
                     [](BaseCatalogo& b) {
                         // Model 310 has definitions, but for 2008 and 2009 only, so it gets the
                         // message about the year. Model 391 has none at all and gets the other
                         // one.
                         b.epigrafe("145300", "X");
                         b.def310("2008", "-", "145300");
                         b.def310("2009", "1", "145300");
                     },
                     {"El epígrafe '145300' no tiene detalles en el Ejercicio '2010' del 310",
                      "El epígrafe '145300' no tiene detalles para el 391"}},
        Consistencia{"DefinedBySubheadingsOnly",
                     [](BaseCatalogo& b) {
                         // For 310 the heading passes through 1683201, defined in 2010, although
                         // 1683200 has only 2009. For 391 the single definition is from 2009, so
                         // that model lacks the year. No duplicate is told, as the heading has no
                         // definition of its own.
                         b.epigrafe("168320", "X");
                         b.especial("168320", "1683200");
                         b.especial("168320", "1683201");
                         b.def310("2009", "-", "1683200");
                         b.def310("2010", "-", "1683201");
                         b.def391("2009", "-", "1683201");
                     },
                     {"El epígrafe '168320' no tiene detalles en el Ejercicio '2010' del 391"}},
        Consistencia{"HeadingAndSubheadingBothDefined",
                     [](BaseCatalogo& b) {
                         b.epigrafe("168320", "X");
                         b.especial("168320", "1683201");
                         b.definido("168320");
                         // The heading is already defined for 2010; a different period does not
                         // keep the subheading from counting as a duplicate. Model 391 has no
                         // subheading row and gives no line.
                         b.def310("2010", "1", "1683201");
                     },
                     {"Epígrafe mal definido: 168320",
                      " - Subepigrafe: 1683201. Duplicidad de definición en el modelo 310"}}),
    [](const ::testing::TestParamInfo<Consistencia>& i) { return std::string(i.param.caso); });

// ---- When the listings are written ---------------------------------------

TEST(Listados, WrittenOnlyWithARevisionAboveZeroIntoAnExistingFolder)
{
    testing::RecordingMessageBoxes cajas;
    BaseCatalogo base;
    base.epigrafe("145300", "X");
    base.definido("145300");
    struct Caso { int revision; bool carpeta; bool escrito; };
    // The first case meets both conditions and the other two lack one each, so either condition
    // alone is shown to be insufficient.
    for (const Caso c : {Caso{3, true, true}, Caso{0, true, false}, Caso{3, false, false}}) {
        // A new data folder for each round, so a listing from the first case cannot be taken for
        // one of a later case.
        CarpetaDatos datos(c.carpeta);
        clsControlEpigrafes catalogo(c.revision);
        EXPECT_TRUE(catalogo.booCargar(base.Dtb(), 2010));
        // The listings are missing without making the load fail. The values after the check tell
        // which case went wrong.
        EXPECT_EQ(!datos.validacion().empty(), c.escrito) << c.revision << c.carpeta;
        EXPECT_EQ(!datos.resumen().empty(), c.escrito) << c.revision << c.carpeta;
        // The folder is never made by the catalogue.
        EXPECT_EQ(files::isFolder(clsControlEpigrafes::strCarpetaListados()), c.carpeta);
    }
    EXPECT_TRUE(cajas.boxes().empty());
}

// Heading 006910 is agricultural only. Heading 145300 is agricultural and non-agricultural, and
// its special mark Y leaves it normal as well. Hence two simplified, two agricultural, and one in
// each remaining category.
TEST(Listados, SummaryHasItsFixedLinesAndIsPrivate)
{
    testing::RecordingMessageBoxes cajas;
    CarpetaDatos datos;
    BaseCatalogo base;
    base.epigrafe("006910", kNulo, "X");
    base.epigrafe("145300", "X", "X", "Y");
    base.definido("006910");
    base.definido("145300");
    // The lowest revision with which the listings are written.
    clsControlEpigrafes catalogo(1);
    ASSERT_TRUE(catalogo.booCargar(base.Dtb(), 2010));
    const std::vector<std::string> l = datos.lineas(clsControlEpigrafes::kListadoResumen);
    // Date line, blank line and seven counts. The size is asserted first because the lines are
    // then read by index.
    ASSERT_EQ(l.size(), 9u);
    // The date and time change with each run, so only the fixed start of the line is compared.
    EXPECT_EQ(l[0].rfind("Listado de control ", 0), 0u);
    EXPECT_EQ(l[1], "");
    EXPECT_EQ(std::vector<std::string>(l.begin() + 2, l.end()),
              (std::vector<std::string>{"Epigrafes cargados : 2", " - 1. Simplificados   : 2",
                                        " - 2. Agricolas       : 2", " - 3. No agrícolas    : 1",
                                        " - 4. Agr y No Agr    : 1", " - 5. Normales        : 1",
                                        " - 6. Especiales      : 1"}));
    // Only the owner may read or write the listing.
    EXPECT_EQ(testing::fileMode(clsControlEpigrafes::strCarpetaListados() + "/" + clsControlEpigrafes::kListadoResumen),
              0600u);
}

} // namespace
} // namespace kovel::epigrafes

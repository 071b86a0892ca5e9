// The keys the catalogue files its records under, and the reading of a mark.
#include "vat/headings/claves_epigrafes.h"

#include "platform/testing/recording_message_boxes.h"

#include <gtest/gtest.h>

namespace kovel::epigrafes {
namespace {

TEST(Claves, HeadingGroupAndPeriodKeys)
{
    EXPECT_EQ(strClaveEpigrafe(" 1a5300 "), "EPI1A5300");
    EXPECT_EQ(strClaveEP5("a5300 "), "EP5_A5300");
    struct Caso { const char* ejercicio; const char* periodo; const char* clave; };
    for (const Caso c : {Caso{"2010", "-", "EJER_2010_-"}, Caso{" 2009 ", "1", "EJER_2009_1"},
                         Caso{"7", "t", "EJER_0007_T"},           // four digits at least, period in capitals
                         Caso{"2010", " 2", "EJER_2010_ 2"},      // the period is not trimmed
                         Caso{"año", "-", "EJER_0000_-"}, Caso{"", "", "EJER_0000_"},
                         Caso{"1e999", "-", "EJER_0000_-"}})       // no number a year can be
        EXPECT_EQ(strClaveEjercicioPeriodo(c.ejercicio, c.periodo), c.clave) << c.ejercicio;
}

TEST(Claves, MarkIsReadTrimmedInCapitalsAndAMissingOneIsTold)
{
    testing::RecordingMessageBoxes cajas;
    auto epigrafe = Collection::create();
    epigrafe->add(Value(" x "), "MARCA_SIMP");
    epigrafe->add(Value(""), "MARCA_SIMP_AGR");
    EXPECT_EQ(strValorMarca(epigrafe, "MARCA_SIMP"), "X");
    EXPECT_TRUE(booEsNoAgricola(epigrafe));
    EXPECT_TRUE(cajas.boxes().empty());

    EXPECT_EQ(strValorMarca(epigrafe, "MARCA_SIMP_ESP"), "");
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].text, "No existe la marca 'MARCA_SIMP_ESP' en el epígrafe.");
    EXPECT_EQ(cajas.boxes()[0].icon, MsgIcon::Information);
    // A heading without the special mark reads it as empty: normal.
    EXPECT_TRUE(booEsNormal(epigrafe));
}

} // namespace
} // namespace kovel::epigrafes

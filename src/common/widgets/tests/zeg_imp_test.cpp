// One listing line on the recording printer: font, weight and size of each
// line, empty lines included.
#include "common/widgets/zeg_imp.h"

#include "platform/testing/recording_message_boxes.h"

#include <gtest/gtest.h>

TEST(ImprimirCadena, EachLineCarriesItsWeightInCourierAtTheSizeGiven)
{
    kovel::testing::RecordingMessageBoxes cajas;
    kovel::RecordingLinePrinter impresora;
    std::int32_t tamano = 9;
    ZEG_IMP::ImprimirCadena(impresora, true, "TITULO", tamano);
    EXPECT_EQ(impresora.fontName, "Courier new");
    EXPECT_EQ(impresora.fontSize, 9);
    ZEG_IMP::ImprimirCadena(impresora, false, "", tamano);
    ASSERT_EQ(impresora.lines.size(), 2u);
    EXPECT_TRUE(impresora.lines[0].bold);
    EXPECT_EQ(impresora.lines[1].text, "");
    EXPECT_FALSE(impresora.lines[1].bold);
    EXPECT_TRUE(cajas.boxes().empty());
}

// The special-operations screen of a model 390 return: box 139 totals boxes
// 131 to 138 on opening and after each box left, is disabled and out of the
// tab order, and the container's summary lines (volume of operations and
// the subsidies text) follow the boxes.
#include "entorno_390.h"

#include "common/widgets/controls.h"
#include "main-program/startup/kovel_main.h"
#include "messages/gestor_mensajes.h"

namespace pruebas390 {
namespace {

using kovel::Value;
using pruebas303::importeDe;

class Operaciones390 : public Entorno390 {};

TEST_F(Operaciones390, TheTotalAndTheSummaryLinesFollowTheBoxes)
{
    auto d = nueva("390", 2009, "0");
    // A stored return whose total was never computed.
    const char* sumandos[] = {"OE_EN_INT", "OE_RG_VI", "OE_EX_DEF", "OE_EN_DEF",
                              "OE_AR_EX", "OE_DER_DED", "OE_SIN_DER_DED", "OE_INV_SP"};
    for (int i = 0; i < 8; ++i) asignar(d, "DEC_390", sumandos[i], Value(importeDe(std::to_string(i + 1).c_str())));
    auto f = abrir("F390_OPER_ESP", d);
    ASSERT_TRUE(f);
    EXPECT_EQ(importe(d, "DEC_390", "OE_TOT"), importeDe("36"));
    EXPECT_EQ(texto(*f, "DEC_390", "OE_TOT"), "36,00");
    QWidget* total = control(*f, "DEC_390", "OE_TOT");
    EXPECT_FALSE(habilitada(*f, "DEC_390", "OE_TOT"));
    EXPECT_EQ(total->focusPolicy() & Qt::TabFocus, 0);

    teclear(*f, "DEC_390", "OE_AR_EX", "100.50");
    EXPECT_EQ(importe(d, "DEC_390", "OE_TOT"), importeDe("131.50"));
    teclear(*f, "DEC_390", "OE_RE_AGR", "10");
    teclear(*f, "DEC_390", "OE_RE_EQ", "1");
    EXPECT_EQ(importe(d, "DECLARACION", "VOL_OPER_PAN"), importeDe("142.50"));

    // Subsidies stay out of box 139 and fill the summary's text.
    EXPECT_EQ(valor(d, "DECLARACION", "EX_SUB_PAN"), "");
    teclear(*f, "DEC_390", "OE_SB_EX", "20");
    teclear(*f, "DEC_390", "OE_SB_PER", "5");
    EXPECT_EQ(importe(d, "DEC_390", "OE_TOT"), importeDe("131.50"));
    EXPECT_EQ(importe(d, "DEC_390", "OE_TOT_SUB"), importeDe("25"));
    EXPECT_EQ(valor(d, "DECLARACION", "EX_SUB_PAN"), KOVEL_MAIN::objGestorMensajes->strMensaje("PAN", 19, "C"));
    teclear(*f, "DEC_390", "OE_SB_EX", "");
    teclear(*f, "DEC_390", "OE_SB_PER", "");
    EXPECT_EQ(valor(d, "DECLARACION", "EX_SUB_PAN"), "");
    EXPECT_EQ(cajas(), std::vector<std::string>{});
}

} // namespace
} // namespace pruebas390

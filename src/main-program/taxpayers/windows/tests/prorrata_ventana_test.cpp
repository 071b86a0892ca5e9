// The prorrata entry window driven for real on a stand-in return: amounts
// normalised and shown with separators, the percentage computed as the
// amounts change, the exempt box emptying the deductible amount, the new
// row stored with the next order number, and an identical row warned of.
#include "ventanas_prueba.h"

#include "main-program/controls/ctl_text_box.h"
#include "main-program/declarations/declaracion.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/taxpayers/windows/f_prorrata.h"

#include "platform/testing/window_picture.h"

#include <QApplication>
#include <QCheckBox>

namespace {

using kovel::MsgAnswer;

// Each test gets a fresh fixture, so the declaration and the recorded boxes start new, while the
// two windows inside one test share both.
class VentanaProrrata : public pruebas_ventanas::ConPrograma {
protected:
    void SetUp() override
    {
        // A fatal failure here or in ejecutar keeps gtest from running the test body, so the
        // window is not driven without its data.
        ASSERT_TRUE(arrancar());
        ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'ARANA ZUBIA MIREN')");
        // One row with order 4 tells "highest order plus one" (5) from "number of rows plus one"
        // (2).
        ejecutar("INSERT INTO PRORRATA (DEC_NIF, EJERCICIO, SECUENCIA, ORDEN, CNAE) VALUES ('12345678Z', '2010', 1, 4, "
                 "'0111')");
        // NIF, year and sequence repeat the seeded row's key, so the window works on the
        // declaration that already has a prorrata.
        m_declaracion->strNif("12345678Z");
        m_declaracion->lngEjercicio(2010);
        m_declaracion->lngSecuencia(1);
    }
    void TearDown() override
    {
        // A box nobody expected often explains a failed check, so its title and text join the
        // report; a passing test adds nothing.
        if (HasFailure())
            for (const auto& b : m_cajas.boxes()) ADD_FAILURE() << b.title << " | " << b.text;
    }
    // setText does not move the focus, so the window's handler is called by hand, as leaving the
    // box would.
    static void escribir(F_PRORRATA* p, int campo, const char* texto)
    {
        p->txt(campo)->setText(QString::fromUtf8(texto));
        p->txt_LostFocus(campo);
    }
    static std::string texto(F_PRORRATA* p, int campo) { return p->txt(campo)->Text().toStdString(); }
    std::shared_ptr<clsDeclaracion> m_declaracion = std::make_shared<clsDeclaracion>();
};

TEST_F(VentanaProrrata, ANewRowIsComputedStoredAfterTheHighestOrderAndARepeatIsWarned)
{
    F_PRORRATA ventana;
    ventana.objDeclaracion = m_declaracion;
    ventana.show();
    QApplication::processEvents();
    escribir(&ventana, 0, "4520");
    escribir(&ventana, 5, "Reparación de vehículos");
    escribir(&ventana, 1, "300");
    escribir(&ventana, 2, "200");
    // 200 of 300 is 66.67 %, shown as 67.
    EXPECT_EQ(texto(&ventana, 4), "67");
    escribir(&ventana, 1, "1234,5");
    EXPECT_EQ(texto(&ventana, 1), "1.234,50");
    // 200 of 1234.50 is 16.2 %, so 17 shows that the percentage is rounded up, not to the nearest.
    EXPECT_EQ(texto(&ventana, 4), "17");
    escribir(&ventana, 1, "123456789012345,678");
    // Of the 15 whole digits the last 13 stay, and the decimals are cut to two, not rounded: ,678
    // gives ,67.
    EXPECT_EQ(texto(&ventana, 1), "3.456.789.012.345,67");
    escribir(&ventana, 1, "1000");
    escribir(&ventana, 2, "1000");
    EXPECT_EQ(texto(&ventana, 4), "100");
    // setChecked does not emit clicked, so chk_Click follows it by hand.
    ventana.chk()->setChecked(true);
    ventana.chk_Click();
    EXPECT_EQ(texto(&ventana, 2), "");
    EXPECT_EQ(texto(&ventana, 4), "");
    ventana.chk()->setChecked(false);
    ventana.chk_Click();
    escribir(&ventana, 2, "500");
    escribir(&ventana, 3, "G");
    EXPECT_EQ(texto(&ventana, 4), "50");
    kovel::testing::saveWindowPicture(&ventana, "F_PRORRATA");
    ventana.cmd_Click(0);
    EXPECT_EQ(ventana.result(), QDialog::Accepted);
    // The condition leaves out the seeded row; valor reads one field, so the columns are joined
    // into one text.
    EXPECT_EQ(valor("SELECT ORDEN || '|' || CNAE || '|' || PORC || '|' || TIPO || '|' || MARCA_EXENTA FROM PRORRATA "
                    "WHERE ORDEN <> 4"),
              "5|4520|50|G|N");
    EXPECT_TRUE(m_cajas.boxes().empty());

    // The same row again: a warning; No keeps the window open.
    F_PRORRATA otra;
    otra.objDeclaracion = m_declaracion;
    otra.show();
    QApplication::processEvents();
    escribir(&otra, 0, "4520");
    escribir(&otra, 5, "Reparación de vehículos");
    escribir(&otra, 1, "1000");
    escribir(&otra, 2, "500");
    escribir(&otra, 3, "G");
    // The answer is set before the click because the warning comes up inside cmd_Click.
    m_cajas.answer(MsgAnswer::No);
    otra.cmd_Click(0);
    // The boxes were empty after the first window, so this one is the repeat's; the assert also
    // guards the index below.
    ASSERT_EQ(m_cajas.boxes().size(), 1u);
    EXPECT_NE(m_cajas.boxes()[0].text.find("Ya existe una prorrata con los mismos datos"), std::string::npos);
    EXPECT_TRUE(otra.isVisible());
    // The seeded row and the first window's: the repeat was not stored.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM PRORRATA"), "2");
    otra.reject();
}

} // namespace

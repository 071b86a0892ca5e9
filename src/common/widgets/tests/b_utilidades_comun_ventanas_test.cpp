// Tests of the window-side helpers, for real under the offscreen platform:
// Enter turned into a focus move to the next control, and the version in a
// window's caption.
#include "common/widgets/b_utilidades_comun_ventanas.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Each test on this fixture starts with a shown, active window of four line edits whose first one
// has the focus, the middle two being unable to take it. The key tests then pass a key code by
// reference and look at both the code left in it and the widget that holds the focus. The caption
// test needs no fixture, only an application version and a title.
class Formulario : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&m_ventana);
        // Creation order is also the focus order, so the disabled and the hidden edit stand
        // between m_uno and m_dos and have to be skipped.
        for (QLineEdit** e : {&m_uno, &m_desactivado, &m_oculto, &m_dos}) {
            *e = new QLineEdit(&m_ventana);
            layout->addWidget(*e);
        }
        m_desactivado->setEnabled(false);
        m_oculto->hide();
        m_ventana.show();
        m_ventana.activateWindow();
        // A widget gets the application's focus only in an active window, so activation is
        // processed before setFocus.
        QApplication::setActiveWindow(&m_ventana);
        QCoreApplication::processEvents();
        m_uno->setFocus();
        QCoreApplication::processEvents();
    }
    QWidget m_ventana;
    QLineEdit* m_uno = nullptr;
    QLineEdit* m_desactivado = nullptr;
    QLineEdit* m_oculto = nullptr;
    QLineEdit* m_dos = nullptr;
};

TEST_F(Formulario, EnterMovesTheFocusToTheNextControlThatTakesIt)
{
    ASSERT_EQ(QApplication::focusWidget(), m_uno);
    std::int16_t tecla = 13;
    B_Utilidades_Comun::EnviarTecla_Tab(tecla);
    QCoreApplication::processEvents();
    // The key is used up: 13 goes in and 0 comes back.
    EXPECT_EQ(tecla, 0);
    EXPECT_EQ(QApplication::focusWidget(), m_dos);
    // From the last control the chain goes round to the first.
    tecla = 13;
    B_Utilidades_Comun::EnviarTecla_Tab(tecla);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), m_uno);
}

TEST(EnviarTeclaTab, WithoutAFocusedControlOnlyDiscardsTheKey)
{
    std::int16_t tecla = 13;
    B_Utilidades_Comun::EnviarTecla_Tab(tecla);
    EXPECT_EQ(tecla, 0);
}

TEST(PonerTituloConVersion, AppendsTheVersionEachTime)
{
    QWidget ventana;
    QCoreApplication::setApplicationVersion("2.3.0");
    ventana.setWindowTitle("X");
    B_Utilidades_Comun::PonerTituloConVersion(&ventana);
    EXPECT_EQ(ventana.windowTitle(), "X (v2.3)");
    B_Utilidades_Comun::PonerTituloConVersion(&ventana);
    // The suffix is added without looking for an earlier one, so callers set the plain title
    // first.
    EXPECT_EQ(ventana.windowTitle(), "X (v2.3) (v2.3)");

    // A last number other than 0 changes the form: 2.3.0 gives "v2.3", while 2.3.4 gives "Test
    // v2.3.4".
    QCoreApplication::setApplicationVersion("2.3.4");
    ventana.setWindowTitle("X");
    B_Utilidades_Comun::PonerTituloConVersion(&ventana);
    EXPECT_EQ(ventana.windowTitle(), "X (Test v2.3.4)");
    B_Utilidades_Comun::PonerTituloConVersion(nullptr);   // nothing happens
}

} // namespace

// The taxpayer window in Spanish and in Basque: a key pressed with Alt and
// a letter the window has no access key for types nothing into the box that
// has the focus ("ANA" then Alt+Z stays "ANA", Alt+N in the NIF box adds no
// N), while the same letters without Alt type as ever.
#include "ventanas_prueba.h"

#include "main-program/controls/ctl_text_box.h"
#include "main-program/shell/mdi.h"
#include "main-program/taxpayers/windows/f_declarante.h"

#include "common/widgets/controls.h"
#include "platform/testing/window_picture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr int kNif = 0;
constexpr int kNombre = 1;

void teclear(QWidget* w, const char* texto)
{
    for (const char* c = texto; *c; ++c) pruebas_ventanas::enviarTecla(w, 0, Qt::NoModifier, QString(QChar(*c)));
}

class TeclasAlt : public pruebas_ventanas::ConPrograma {
protected:
    void SetUp() override { ASSERT_TRUE(arrancar()); }
    void probar(const char* idioma);
};

void TeclasAlt::probar(const char* idioma)
{
    {
        SCOPED_TRACE(idioma);
        m_cajas.clear();
        m_mdi->strIdioma(idioma);
        bool visto = false;
        cuandoModal<F_DECLARANTE>([&](F_DECLARANTE* d) {
            visto = true;
            const struct {
                const char* caso;
                int campo;
                const char* antes;
                int letra;
                const char* texto;
                const char* despues;   // the same letter typed without Alt
            } casos[] = {
                {"Alt+Z in the name", kNombre, "ANA", Qt::Key_Z, "z", "ANAZ"},
                {"Alt+N in the NIF", kNif, "1234", Qt::Key_N, "n", "1234N"},
            };
            for (const auto& c : casos) {
                SCOPED_TRACE(c.caso);
                QLineEdit* cuadro = d->txt(c.campo)->cuadro();
                d->txt(c.campo)->setText(QString());
                cuadro->setFocus();
                teclear(cuadro, c.antes);
                ASSERT_EQ(d->txt(c.campo)->Text().toStdString(), c.antes);
                pruebas_ventanas::enviarTecla(cuadro, c.letra, Qt::AltModifier, c.texto);
                pruebas_ventanas::enviarTecla(cuadro, c.letra, Qt::AltModifier | Qt::ShiftModifier, QString(c.texto).toUpper());
                EXPECT_EQ(d->txt(c.campo)->Text().toStdString(), c.antes);
                EXPECT_TRUE(d->isVisible());
                teclear(cuadro, c.texto);
                EXPECT_EQ(d->txt(c.campo)->Text().toStdString(), c.despues);
            }
            kovel::testing::saveWindowPicture(d, std::string("F_DECLARANTE_alt_") + idioma);
            d->cmd_Click(1);
        });
        kovel::controls::findAction(m_mdi, "mnuDec", 0)->trigger();
        ASSERT_TRUE(esperar([&] { return visto && !QApplication::activeModalWidget(); }))
            << visto << " " << (QApplication::activeModalWidget() ? QApplication::activeModalWidget()->objectName().toStdString() : "");
        for (const auto& b : m_cajas.boxes()) ADD_FAILURE() << "box: " << b.title << " | " << b.text;
    }
}

TEST_F(TeclasAlt, AKeyPressedWithAltNeverTypesIntoTheTaxpayersBoxes) { probar("C"); }

TEST_F(TeclasAlt, AKeyPressedWithAltNeverTypesIntoTheTaxpayersBoxesInBasque) { probar("E"); }

} // namespace

// The additional-information screens of model 303: quotas computed from the
// bases unless typed, totals always computed, the whole-number prorrata
// percentage kept in step with the stored one, box 103 enabled by a
// prorrata mark, and acceptance that saves on a Yes to an accepted first
// warning and asks again after a Yes to any other.
#include "entorno_303.h"

#include "common/widgets/controls.h"
#include "errors/lista_errores.h"
#include "main-program/startup/kovel_main.h"
#include "vat/validaciones_pantalla.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

namespace pruebas303 {
namespace {

namespace ctl = kovel::controls;
using kovel::Value;

// Reaches the check boxes and buttons by name and index, since the base helpers find controls by
// bound property. Both lookups give null for an index the form lacks.
class InfoAdicional303 : public Entorno303 {
protected:
    QCheckBox* chk(FrmPantallaModelo& f, int i) { return qobject_cast<QCheckBox*>(ctl::tryFind(&f, "chk", i)); }
    void pulsar(FrmPantallaModelo& f, int i)
    {
        qobject_cast<QPushButton*>(ctl::tryFind(&f, "cmd", i))->click();
        // Handles the events the click has queued before the test looks at the outcome.
        QCoreApplication::processEvents();
    }
};

TEST_F(InfoAdicional303, QuotasFollowTheirBasesUntilTypedAndTotalsAlwaysAdd)
{
    // The expected quota is that of a base of 1000 at the rate in the names: 160 at 16 percent and
    // 180 at 18 percent.
    struct Caso {
        const char* formulario;
        bool flag;
        const char* base;
        const char* soportada;
        const char* deducible;
        const char* cuota;
    } casos[] = {
        {"F303_INFA", false, "IA_BC_BI16", "IA_BC_CS16", "IA_BC_CD16", "160"},
        {"F303_INF_ADIC", true, "IA_BC_BI18", "IA_BC_CS18", "IA_BC_CD18", "180"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.formulario);
        KOVEL_MAIN::boo2Semestre2010 = c.flag;
        auto datos = nueva("303", 2010, c.flag ? "4" : "2");
        auto f = abrir(c.formulario, datos);
        f->activateWindow();
        // Qt reports a focus widget only while a window of the program is active, and the cursor
        // check at the end of the loop depends on that.
        QApplication::setActiveWindow(f.get());
        EXPECT_FALSE(habilitada(*f, "DEC_303", c.soportada));
        EXPECT_FALSE(habilitada(*f, "DEC_303", "IA_TOT_CD"));
        EXPECT_FALSE(habilitada(*f, "DEC_303", "POR_PRORR_ENT"));
        EXPECT_TRUE(habilitada(*f, "DEC_303", "IA_BC_CS45")) << "rows without a rate are always typed";
        teclear(*f, "DEC_303", c.base, "1000");
        // Gives a quota that needs rounding: 4 percent of 12.35 is 0.494, kept as 0.49. The total
        // of the bases becomes 1000 + 12.35 = 1012.35.
        teclear(*f, "DEC_303", "IA_GS_BI4", "12.35");
        EXPECT_EQ(importe(datos, "DEC_303", c.soportada), importeDe(c.cuota));
        EXPECT_EQ(importe(datos, "DEC_303", c.deducible), importeDe(c.cuota));
        EXPECT_EQ(importe(datos, "DEC_303", "IA_GS_CS4"), importeDe("0.49"));
        EXPECT_EQ(importe(datos, "DEC_303", "IA_TOT_BI"), importeDe("1012.35"));

        // The first mark switches to typed quotas. It opens the quota boxes, while the totals stay
        // closed because they are still added up.
        chk(*f, 0)->setChecked(true);
        EXPECT_TRUE(habilitada(*f, "DEC_303", c.soportada));
        EXPECT_FALSE(habilitada(*f, "DEC_303", "IA_TOT_CS"));
        teclear(*f, "DEC_303", c.soportada, "150");
        EXPECT_EQ(valor(datos, "DEC_303", "INFA_MANUAL"), "S");
        EXPECT_EQ(importe(datos, "DEC_303", c.soportada), importeDe("150"));
        // The typed 150 replaces one quota and the other keeps its computed 0.49, so the total is
        // 150.49.
        EXPECT_EQ(importe(datos, "DEC_303", "IA_TOT_CS"), importeDe("150.49"));

        // Taking the mark away discards the typed 150 and computes the quota from its base again.
        chk(*f, 0)->setChecked(false);
        QCoreApplication::processEvents();
        EXPECT_EQ(valor(datos, "DEC_303", "INFA_MANUAL"), "N");
        EXPECT_EQ(importe(datos, "DEC_303", c.soportada), importeDe(c.cuota));
        // The focus lies in a widget inside the bound control, so its parent is compared; with no
        // focus at all the comparison fails as well.
        EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->parentWidget() : nullptr,
                  control(*f, "DEC_303", "IA_BC_BI4"))
            << "the cursor ends in box 50";
        EXPECT_EQ(cajas(), std::vector<std::string>{});
    }
}

TEST_F(InfoAdicional303, ProrrataPercentageIsAWholeNumberEnabledByAMark)
{
    // Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14, where ordinary rounding up
    // would give 13 and 14.
    struct Caso {
        const char* guardado;
        const char* muestra;
    } casos[] = {{"12.5", "12"}, {"13.5", "14"}, {"80", "80"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.guardado);
        auto datos = nueva("303", 2010, "2");
        // Written before the screen opens, because opening is what rounds the percentage and
        // stores it back.
        asignar(datos, "DEC_303", "POR_PRORR", Value(importeDe(c.guardado)));
        asignar(datos, "DEC_303", "PR_GNAL", Value("S"));
        auto f = abrir("F303_INFA", datos);
        EXPECT_TRUE(chk(*f, 2)->isChecked());
        EXPECT_TRUE(habilitada(*f, "DEC_303", "POR_PRORR_ENT"));
        EXPECT_EQ(texto(*f, "DEC_303", "POR_PRORR_ENT"), c.muestra);
        EXPECT_EQ(importe(datos, "DEC_303", "POR_PRORR"), importeDe(c.muestra)) << "stored as shown once opened";
    }
    auto datos = nueva("303", 2010, "2");
    auto f = abrir("F303_INFA", datos);
    // The other prorrata mark opens the percentage box on its own, without PR_GNAL.
    chk(*f, 3)->setChecked(true);
    EXPECT_TRUE(habilitada(*f, "DEC_303", "POR_PRORR_ENT"));
    teclear(*f, "DEC_303", "POR_PRORR_ENT", "75");
    EXPECT_EQ(importe(datos, "DEC_303", "POR_PRORR"), importeDe("75"));
    chk(*f, 3)->setChecked(false);
    EXPECT_FALSE(habilitada(*f, "DEC_303", "POR_PRORR_ENT"));
    EXPECT_EQ(texto(*f, "DEC_303", "POR_PRORR_ENT"), "");
    // The stored percentage is read only after another box has been left; the test says nothing
    // about its value between the unmarking and that moment.
    teclear(*f, "DEC_303", "IA_BC_BI4", "1");
    EXPECT_EQ(importe(datos, "DEC_303", "POR_PRORR"), importeDe("0")) << "the emptied box gives 0";
}

// A validation of the screen that reports one warning of the code given.
class ConAviso {
public:
    // The current validation is saved in the initialiser, before the body replaces it, and the
    // destructor puts it back. An object of this class must therefore be declared before the form,
    // so that it outlives it.
    ConAviso(std::int32_t codigo) : m_anterior(validacionIVA("booValidar_F_INFA"))
    {
        validacionIVA("booValidar_F_INFA") = [codigo](const ArgumentosValidacion& a) {
            std::string objeto = "DEC_303", campo = "$AVISO";
            a.objListaErrores->booAgregarError(codigo, objeto, 0, campo);
            // The validation itself succeeds; the warning in the list is what makes the screen
            // ask.
            return true;
        };
    }
    ~ConAviso() { validacionIVA("booValidar_F_INFA") = m_anterior; }

private:
    ValidacionIVA m_anterior;
};

TEST_F(InfoAdicional303, AYesToAnAcceptedWarningSavesAnyOtherAsksAgainUntilNo)
{
    {
        // Code 106 is a warning that a Yes accepts: one box, one answer, and the return is saved
        // once.
        ConAviso aviso(106);
        auto datos = nueva("303", 2010, "2");
        auto f = abrir("F303_INFA", datos);
        m_cajas.clear();
        m_cajas.answer(kovel::MsgAnswer::Yes);
        pulsar(*f, 3);
        EXPECT_EQ(m_cajas.boxes().size(), 1u) << ::testing::PrintToString(cajas());
        EXPECT_TRUE(f->booAceptar);
        EXPECT_TRUE(f->booSiguiente);
        EXPECT_EQ(consulta("SELECT COUNT(*) FROM DEC_303"), "1");
    }
    {
        // Code 22 is not accepted by a Yes: the two Yes answers each bring the question back and
        // the No ends it, which makes three boxes.
        ConAviso aviso(22);
        // Both blocks share one work database, so this return uses another period and the count
        // below cannot pick up the row saved for period 2.
        auto datos = nueva("303", 2010, "3");
        auto f = abrir("F303_INFA", datos);
        m_cajas.clear();
        m_cajas.answer(kovel::MsgAnswer::Yes);
        m_cajas.answer(kovel::MsgAnswer::Yes);
        m_cajas.answer(kovel::MsgAnswer::No);
        pulsar(*f, 0);
        EXPECT_EQ(m_cajas.boxes().size(), 3u) << ::testing::PrintToString(cajas());
        EXPECT_FALSE(f->booAceptar);
        // After the No the screen stays open with nothing saved.
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(consulta("SELECT COUNT(*) FROM DEC_303 WHERE PERIODO = '3'"), "0");
    }
}

} // namespace
} // namespace pruebas303

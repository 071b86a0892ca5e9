// The simplified-regime screens after the activities, offscreen on a
// generated database: the general-regime activity in both 310 layouts and
// on 391 (quota mode by the stored mark and the first activation, the
// worked examples of the rate rows, unticking recomputing at once, a later
// activation changing nothing), the other data (computed boxes and the
// informative note), the results (391 by result type and complementary
// box, 310 by state and layout), and every screen's rows held to its open
// window in both languages and its box numbers to the box tables, with a
// picture of each.
#include "entorno_simplificado.h"

#include "common/widgets/controls.h"
#include "main-program/controls/ctl_text_box.h"
#include "main-program/simplified/pantallas_simplificado.h"
#include "main-program/startup/kovel_main.h"
#include "platform/testing/captions_fit.h"
#include "platform/testing/window_picture.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QPushButton>

namespace pruebas_simplificado {
namespace {

namespace ctl = kovel::controls;
using kovel::Value;
using pruebas303::importeDe;

class RegimenGeneralResultados : public EntornoSimplificado {
protected:
    // Opens a screen on the given objects and returns it past its first activation. The returned
    // pointer owns the form, while datos stays with the test, which reads the computed values from
    // it.
    std::unique_ptr<FrmPantallaModelo> abrirRG(const std::string& clave, const kovel::CollectionPtr& datos,
                                               const std::string& idioma = "C")
    {
        // The half-year flag is global and decides the layout, so it is set before the screen is
        // built. It is written for every key, also as false, so that a newer layout opened in one
        // case does not carry over to the next.
        KOVEL_MAIN::boo2Semestre2010 = clave == "F310_ACT_RGENERAL" || clave == "F310_OTROS_DATOS_NUEVOS" ||
                                       clave == "F310_RESULTADO";
        auto f = abrir(clave, datos, true, idioma);
        // Lets the posted events run, so that the tests find the screen as its first activation
        // leaves it.
        QApplication::processEvents();
        return f;
    }
    // Finds the check box by control name and index 0. It is "chk" for the manual quota of the
    // general regime and "chkAuto" for the complementary return on the result screens.
    QCheckBox* marcaRG(FrmPantallaModelo& f, const char* nombre = "chk")
    {
        return qobject_cast<QCheckBox*>(ctl::tryFind(&f, nombre, 0));
    }
    void pulsarRG(FrmPantallaModelo& f, int i) { f.cmd_Click(static_cast<std::int16_t>(i)); }
    // Builds the new return that fits a screen key: characters 1 to 3 are the model, so
    // "F391_RESUL" gives a 391 of 2009 with period 0, "F310_RESUL" a 310 of 2010 quarter 2, and
    // "F310_RESULTADO" one of quarter 3.
    kovel::CollectionPtr nuevaDe(const std::string& clave)
    {
        const std::string modelo = clave.substr(1, 3);
        // These three keys must be the same as in abrirRG, or the quarter of the return and the
        // layout flag would disagree.
        const bool nuevas = clave == "F310_ACT_RGENERAL" || clave == "F310_OTROS_DATOS_NUEVOS" || clave == "F310_RESULTADO";
        return nueva(modelo, modelo == "391" ? 2009 : 2010, modelo == "391" ? "0" : nuevas ? "3" : "2");
    }
};

// ---- General-regime activity ----

struct ModoCuotaRG {
    const char* clave;
    const char* marca;        // stored ACT_RG_MANUAL
    bool marcada;             // the check box after the first activation
    const char* cuota;        // the quota property
    const char* esperada;     // the quota after the first activation
};

// Base 1000 and a stored quota of 55 tell the two modes apart: with the mark "S" the 55 is kept as
// typed by hand, and with "N" or an empty mark it is replaced by 1000 x 16 % = 160.
TEST_F(RegimenGeneralResultados, QuotaModeFollowsTheStoredMarkAtTheFirstActivationOnly)
{
    const ModoCuotaRG casos[] = {
        {"F391_ACT_RG", "", false, "CUOTA_IVA_DEVENGADO", "160"},
        {"F391_ACT_RG", "N", false, "CUOTA_IVA_DEVENGADO", "160"},
        {"F391_ACT_RG", "S", true, "CUOTA_IVA_DEVENGADO", "55"},
        {"F310_ACT_RG", "", false, "CUOTA_IVA_DEV", "160"},
        {"F310_ACT_RG", "S", true, "CUOTA_IVA_DEV", "55"},
        {"F310_ACT_RGENERAL", "N", false, "CUOTA_IVA_DEV_04", "160"},
        {"F310_ACT_RGENERAL", "S", true, "CUOTA_IVA_DEV_04", "55"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.clave) + " '" + c.marca + "'");
        auto datos = nuevaDe(c.clave);
        const bool d391 = std::string(c.clave) == "F391_ACT_RG";
        const std::string obj = d391 ? "DEC_391" : "DEC_310";
        const bool nuevo = std::string(c.clave) == "F310_ACT_RGENERAL";
        // The newer layout has five bases. Row 04 is the one at 16 %, so the expected 160 holds
        // for all the layouts.
        const char* base = d391 ? "BASE_IVA_DEVENGADO" : nuevo ? "BASE_IMP_04" : "BASE_IMP";
        asignar(datos, obj, "ACT_RG_MANUAL", Value(std::string(c.marca)));
        asignar(datos, obj, base, Value(importeDe("1000")));
        asignar(datos, obj, c.cuota, Value(importeDe("55")));
        auto f = abrirRG(c.clave, datos);
        ASSERT_TRUE(f);
        EXPECT_EQ(marcaRG(*f)->isChecked(), c.marcada);
        // The quota box takes typing just when the mark is ticked; otherwise the program owns its
        // value.
        EXPECT_EQ(habilitada(*f, obj, c.cuota), c.marcada);
        // An empty mark is written back as "N", so after the first activation the return holds one
        // of the two explicit values.
        EXPECT_EQ(valor(datos, obj, "ACT_RG_MANUAL"), c.marcada ? "S" : "N");
        EXPECT_EQ(importe(datos, obj, c.cuota), importeDe(c.esperada));
        // The rate comes with the object on the older layouts; the screens only show it.
        if (!nuevo) EXPECT_EQ(texto(*f, obj, d391 ? "TIPO_IVA_DEVENGADO" : "TIPO"), "16,00");
        // A later activation (after a message box, say) transfers nothing.
        asignar(datos, obj, base, Value(importeDe("2000")));
        // The activation is repeated both ways, as a window event and by a direct call to the
        // handler. The base in the object has been changed to 2000 behind the screen's back, so a
        // second transfer would show up at once in the box and in the quota.
        QEvent activar(QEvent::WindowActivate);
        QApplication::sendEvent(f.get(), &activar);
        auto& rg = static_cast<FrmActividadRG&>(*f);
        rg.Form_Activate();
        EXPECT_NE(texto(*f, obj, base), "2.000,00");
        EXPECT_EQ(importe(datos, obj, c.cuota), importeDe(c.esperada));
        // No message box may have appeared on the way.
        EXPECT_EQ(cajas(), std::vector<std::string>{});
        f->reject();
    }
}

// Follows one quota through the three states: computed 160, kept at 160 on ticking and then typed
// over as 150, and back to 160 on unticking, where the typed 150 is lost.
TEST_F(RegimenGeneralResultados, UntickingRecomputesAtOnceTickingKeepsTheQuota)
{
    for (const char* clave : {"F391_ACT_RG", "F310_ACT_RG", "F310_ACT_RGENERAL"}) {
        SCOPED_TRACE(clave);
        auto datos = nuevaDe(clave);
        const bool d391 = std::string(clave) == "F391_ACT_RG";
        const bool nuevo = std::string(clave) == "F310_ACT_RGENERAL";
        const std::string obj = d391 ? "DEC_391" : "DEC_310";
        const char* base = d391 ? "BASE_IVA_DEVENGADO" : nuevo ? "BASE_IMP_04" : "BASE_IMP";
        const char* cuota = d391 ? "CUOTA_IVA_DEVENGADO" : nuevo ? "CUOTA_IVA_DEV_04" : "CUOTA_IVA_DEV";
        auto f = abrirRG(clave, datos);
        // focusWidget() is null while no window of the application is active, and offscreen
        // nothing activates one by itself. Both calls prepare the check on the cursor further
        // down.
        f->activateWindow();
        QApplication::setActiveWindow(f.get());
        teclear(*f, obj, base, "1000");
        EXPECT_EQ(importe(datos, obj, cuota), importeDe("160"));
        marcaRG(*f)->setChecked(true);
        // Changing the mark may post further work, such as moving the focus, so the events run
        // before the boxes are looked at.
        QApplication::processEvents();
        EXPECT_TRUE(habilitada(*f, obj, cuota));
        EXPECT_EQ(texto(*f, obj, cuota), "160,00") << "the quota shown is kept";
        EXPECT_EQ(valor(datos, obj, "ACT_RG_MANUAL"), "S");
        teclear(*f, obj, cuota, "150");
        EXPECT_EQ(importe(datos, obj, cuota), importeDe("150"));
        marcaRG(*f)->setChecked(false);
        QApplication::processEvents();
        EXPECT_FALSE(habilitada(*f, obj, cuota));
        EXPECT_EQ(valor(datos, obj, "ACT_RG_MANUAL"), "N");
        EXPECT_EQ(importe(datos, obj, cuota), importeDe("160")) << "recomputed without leaving the check box";
        QWidget* foco = QApplication::focusWidget();
        // In the newer layout the cursor goes to the first rate row, although the quota under test
        // is that of row 04.
        QWidget* esperado = control(*f, obj, nuevo ? "BASE_IMP_01" : base);
        // The focus may be held by an inner editor of the box, so the parent of the focused widget
        // is accepted as well.
        EXPECT_TRUE(foco && (foco == esperado || foco->parentWidget() == esperado)) << "the cursor ends on the base";
        EXPECT_EQ(cajas(), std::vector<std::string>{});
        f->reject();
    }
}

// Follows the newer layout from its five rows to the totals, then to rounding, then to an empty
// screen.
TEST_F(RegimenGeneralResultados, TheRateRowsOfTheNewerLayout)
{
    auto datos = nuevaDe("F310_ACT_RGENERAL");
    auto f = abrirRG("F310_ACT_RGENERAL", datos);
    for (const char* b : {"BASE_IMP_01", "BASE_IMP_02", "BASE_IMP_03", "BASE_IMP_04", "BASE_IMP_05"})
        teclear(*f, "DEC_310", b, "1000");
    // The rows carry 4, 7, 8, 16 and 18 %, so a base of 1000 in each gives these quotas.
    const std::pair<const char*, const char*> cuotas[] = {{"CUOTA_IVA_DEV_01", "40"}, {"CUOTA_IVA_DEV_02", "70"},
                                                          {"CUOTA_IVA_DEV_03", "80"}, {"CUOTA_IVA_DEV_04", "160"},
                                                          {"CUOTA_IVA_DEV_05", "180"}};
    for (const auto& [p, v] : cuotas) EXPECT_EQ(importe(datos, "DEC_310", p), importeDe(v)) << p;
    EXPECT_EQ(texto(*f, "DEC_310", "BASE_IMP"), "5.000,00");
    EXPECT_EQ(texto(*f, "DEC_310", "CUOTA_IVA_DEV"), "530,00");
    // The rate is derived from the totals and not typed: 530 / 5000 = 10.6 %.
    EXPECT_EQ(importe(datos, "DEC_310", "TIPO"), importeDe("10.6"));
    teclear(*f, "DEC_310", "CUOTA_IVA_DEDU", "30");
    // 530 accrued less 30 deducted.
    EXPECT_EQ(texto(*f, "DEC_310", "CUOTA_RES_REG_GEN"), "500,00");
    // The totals are computed in either mode. CUOTA_IVA_DEV_01 is closed too because the manual
    // mark is off on a new return.
    for (const char* p : {"BASE_IMP", "CUOTA_IVA_DEV", "CUOTA_RES_REG_GEN", "CUOTA_IVA_DEV_01"})
        EXPECT_FALSE(habilitada(*f, "DEC_310", p)) << p;
    // The row is rounded to the cent (0.7385 to 0.74), and the sum is
    // that of the rounded rows.
    for (const char* b : {"BASE_IMP_01", "BASE_IMP_03", "BASE_IMP_04", "BASE_IMP_05"}) teclear(*f, "DEC_310", b, "0");
    // The other four rows have been set to zero, so the total must equal this row's quota: 10.55 x
    // 7 % = 0.7385, kept as 0.74.
    teclear(*f, "DEC_310", "BASE_IMP_02", "10.55");
    EXPECT_EQ(importe(datos, "DEC_310", "CUOTA_IVA_DEV_02"), importeDe("0.74"));
    EXPECT_EQ(importe(datos, "DEC_310", "CUOTA_IVA_DEV"), importeDe("0.74"));
    // With everything at zero the rate is zero.
    teclear(*f, "DEC_310", "BASE_IMP_02", "0");
    // The rate is quota over base, and a total base of zero leaves nothing to divide by; it has to
    // come out as 0.
    EXPECT_EQ(importe(datos, "DEC_310", "TIPO"), importeDe("0"));
    f->reject();
}

// Buttons 2 and 3 change places between the models: 2 is Next on the 391 and Previous on the 310,
// and 3 the reverse. A change to the button order of one model must not be copied to the other.
TEST_F(RegimenGeneralResultados, NextAndPreviousByLayout)
{
    struct Caso {
        const char* clave;
        int boton;
        bool siguiente;
    } casos[] = {{"F391_ACT_RG", 2, true}, {"F391_ACT_RG", 3, false}, {"F310_ACT_RG", 3, true},
                 {"F310_ACT_RG", 2, false}, {"F391_OTROS_DATOS", 2, true}, {"F310_OTROS_DATOS", 2, false},
                 {"F391_RESUL", 2, true}, {"F391_RESUL", 3, false}, {"F310_RESUL", 3, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.clave) + " " + std::to_string(c.boton));
        auto f = abrirRG(c.clave, nuevaDe(c.clave));
        pulsarRG(*f, c.boton);
        EXPECT_EQ(f->booSiguiente, c.siguiente);
        EXPECT_EQ(f->booAnterior, !c.siguiente);
        // Going back accepts the screen's data just as going on does, so the direction is told by
        // the two flags above and not by booAceptar. The boxes are printed on failure, since a
        // refused check would explain it.
        EXPECT_TRUE(f->booAceptar) << ::testing::PrintToString(cajas());
    }
}

// ---- Other data ----

TEST_F(RegimenGeneralResultados, OtherDataComputeTheirBoxesAndShowTheNoteWhereItBelongs)
{
    for (const char* clave : {"F310_OTROS_DATOS", "F310_OTROS_DATOS_NUEVOS"}) {
        SCOPED_TRACE(clave);
        auto datos = nuevaDe(clave);
        // One amount from a heading and one from an agricultural activity, in different rows: 50 +
        // 30 = 80 shows that the total gathers both groups.
        asignar(datos, "DEC_310", "INGR_EPI_1", Value(importeDe("50")));
        asignar(datos, "DEC_310", "INGR_ACT_2", Value(importeDe("30")));
        asignar(datos, "DEC_310", "CUOTA_RES_REG_GEN", Value(importeDe("12")));
        auto f = abrirRG(clave, datos);
        // Seen before anything is typed, so the total can only come from the calculation made on
        // opening.
        EXPECT_EQ(texto(*f, "DEC_310", "TOT_INGR_CTA"), "80,00") << "recalculated on opening";
        EXPECT_EQ(texto(*f, "DEC_310", "TOT_IVA_DEV_SIMP"), "80,00");
        EXPECT_EQ(texto(*f, "DEC_310", "CUOTA_RES_REG_GEN"), "12,00");
        teclear(*f, "DEC_310", "IVA_DEDUCIBLE", "100");
        // 80 - 100 = -20: a negative result is kept with its sign and not cut to zero.
        EXPECT_EQ(importe(datos, "DEC_310", "RES_REG_SIMPL"), importeDe("-20"));
        for (const char* p : {"TOT_INGR_CTA", "TOT_IVA_DEV_SIMP", "RES_REG_SIMPL", "CUOTA_RES_REG_GEN"})
            EXPECT_FALSE(habilitada(*f, "DEC_310", p)) << p;
        f->reject();
    }
    auto datos = nuevaDe("F391_OTROS_DATOS");
    asignar(datos, "DEC_391", "RESULTADO_REG_SIMPL", Value(importeDe("20")));
    asignar(datos, "DEC_391", "RESULTADO_REG_GEN", Value(importeDe("10")));
    auto f = abrirRG("F391_OTROS_DATOS", datos);
    // 20 of the simplified regime plus 10 of the general one; taking off the 50 typed below leaves
    // -20, again with its sign.
    EXPECT_EQ(texto(*f, "DEC_391", "TOTAL"), "30,00");
    teclear(*f, "DEC_391", "CUOTA_COMP_EJ_AN_ANT", "50");
    EXPECT_EQ(importe(datos, "DEC_391", "DIFERENCIA"), importeDe("-20"));
    auto& od = static_cast<FrmOtrosDatosSimplificado&>(*f);
    QLabel* nota = qobject_cast<QLabel*>(ctl::tryFind(f.get(), "LblInformativa", 0));
    ASSERT_TRUE(nota);
    // A box without the note follows one with it, so the second turn proves that the text is
    // cleared and the third that it comes back.
    const std::pair<const char*, bool> focos[] = {{"CUOTA_COMP_EJ_AN_ANT", true}, {"ENTREGAS_INTRACOM", false},
                                                  {"INGRESOS_EN_ZEV", true}, {"DEVOLUCIONES_DE_ZEV", true}};
    for (const auto& [p, conNota] : focos) {
        // The handler is called directly with the box's index in its control array, so the check
        // does not depend on the window having the focus.
        od.txt_GotFocus(static_cast<int>(ctl::indexOf(control(*f, "DEC_391", p))));
        EXPECT_EQ(nota->text().isEmpty(), !conNota) << p;
    }
}

// ---- Results ----

TEST_F(RegimenGeneralResultados, The391ResultOpensItsBoxesByTypeAndComplementaryBox)
{
    // One case for each way the boxes can open. The five flags at the end are, in order, the type
    // list button, the interest, the two boxes of the earlier return and the complementary check
    // box.
    struct Caso {
        const char* diferencia;  // DIFERENCIA; the result follows it
        bool marcar;             // tick the complementary box
        const char* tipo;
        bool lista, intereses, ingresado, devuelto, complementaria;
    } casos[] = {
        {"100", false, "I", false, true, false, false, true},
        {"100", true, "I", false, true, true, true, true},
        {"-100", true, "C", true, false, false, false, true},
        // A zero result: "S" without activity (no list) or empty with it (the list).
        {"0", false, "?", true, false, false, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.diferencia) + (c.marcar ? " ticked" : ""));
        auto datos = nuevaDe("F391_RESUL");
        asignar(datos, "DEC_391", "DIFERENCIA", Value(importeDe(c.diferencia)));
        auto f = abrirRG("F391_RESUL", datos);
        auto* chk = marcaRG(*f, "chkAuto");
        // Ticked after the screen is open, so that the change handler opens the boxes as it does
        // for a user.
        if (c.marcar) chk->setChecked(true);
        const std::string tipo = valor(datos, "DEC_391", "TIPO_RES");
        // For a zero result the type may be either of two values, so the button is compared with
        // the type found and not with c.lista.
        if (std::string(c.tipo) == "?") {
            EXPECT_TRUE(tipo == "S" || tipo.empty()) << tipo;
            EXPECT_EQ(ctl::find(f.get(), "cmd", 4)->isVisibleTo(f.get()), tipo.empty());
        } else {
            EXPECT_EQ(tipo, c.tipo);
            EXPECT_EQ(ctl::find(f.get(), "cmd", 4)->isVisibleTo(f.get()), c.lista);
        }
        // Interest is open for a positive result, ticked or not; a result to compensate or of zero
        // has none.
        EXPECT_EQ(habilitada(*f, "DEC_391", "INTERESES_DEMORA_1"), c.intereses);
        // The amounts of an earlier return need the tick and a positive result here: at -100 with
        // type "C" both stay closed even when ticked.
        EXPECT_EQ(habilitada(*f, "DEC_391", "AC_ING_ANT"), c.ingresado);
        EXPECT_EQ(habilitada(*f, "DEC_391", "AC_DEV_ANT"), c.devuelto);
        EXPECT_EQ(chk->isEnabled(), c.complementaria);
        // The type is never typed: it follows the sign of the result or is chosen from the list.
        EXPECT_FALSE(habilitada(*f, "DEC_391", "TIPO_RES"));
        f->reject();
    }
    // A negative result switched to "D" through the list keeps it while negative.
    auto datos = nuevaDe("F391_RESUL");
    asignar(datos, "DEC_391", "DIFERENCIA", Value(importeDe("-100")));
    auto f = abrirRG("F391_RESUL", datos);
    // The answer is prepared first, because the list opens inside the next call and is answered
    // there.
    responder({"D"});
    static_cast<FrmResultado391&>(*f).ElegirTipoResultado();
    EXPECT_EQ(valor(datos, "DEC_391", "TIPO_RES"), "D");
    // The result is -100, but the amount to be returned is stored without the sign.
    EXPECT_EQ(importe(datos, "DEC_391", "A_DEVOLVER"), importeDe("100"));
    marcaRG(*f, "chkAuto")->setChecked(true);
    // With "D" the tick opens the returned amount and leaves the paid one closed, unlike type "C",
    // where both stay closed.
    EXPECT_FALSE(habilitada(*f, "DEC_391", "AC_ING_ANT"));
    EXPECT_TRUE(habilitada(*f, "DEC_391", "AC_DEV_ANT"));
    // A later recalculation keeps the choice while the result is negative.
    teclear(*f, "DEC_391", "AC_DEV_ANT", "5");
    EXPECT_EQ(valor(datos, "DEC_391", "TIPO_RES"), "D");
    // Unticking empties the complementary boxes whatever the type.
    marcaRG(*f, "chkAuto")->setChecked(false);
    EXPECT_EQ(texto(*f, "DEC_391", "AC_DEV_ANT"), "");
    EXPECT_FALSE(habilitada(*f, "DEC_391", "AC_DEV_ANT"));
    auto& r = static_cast<FrmResultado391&>(*f);
    QLabel* nota = qobject_cast<QLabel*>(ctl::tryFind(f.get(), "LblInformativa", 0));
    // The box with a note comes first, so that the empty text after the second call shows it was
    // removed.
    r.txt_GotFocus(static_cast<int>(ctl::indexOf(control(*f, "DEC_391", "INTERESES_DEMORA_2"))));
    EXPECT_FALSE(nota->text().isEmpty());
    r.txt_GotFocus(static_cast<int>(ctl::indexOf(control(*f, "DEC_391", "AC_DEV_ANT"))));
    EXPECT_TRUE(nota->text().isEmpty());
}

// The older layout has interest and surcharge, the newer one has not, while the box for the amount
// paid before follows the same rule in both: a positive result and the tick.
TEST_F(RegimenGeneralResultados, The310ResultOpensItsBoxesByStateAndLayout)
{
    // In the F310_RESULTADO rows intereses and recargo are not compared, since that layout is
    // checked for having no interest box at all.
    struct Caso {
        const char* clave;
        const char* simplificado;   // RES_REG_SIMPL; the result follows it
        bool marcar;
        bool intereses, recargo, ingresado, complementaria;
    } casos[] = {
        {"F310_RESUL", "100", false, true, true, false, true},
        {"F310_RESUL", "100", true, true, true, true, true},
        {"F310_RESUL", "-100", true, false, false, false, true},
        {"F310_RESUL", "0", false, false, false, false, false},
        {"F310_RESULTADO", "100", true, false, false, true, true},
        {"F310_RESULTADO", "0", false, false, false, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.clave) + " " + c.simplificado + (c.marcar ? " ticked" : ""));
        auto datos = nuevaDe(c.clave);
        asignar(datos, "DEC_310", "RES_REG_SIMPL", Value(importeDe(c.simplificado)));
        auto f = abrirRG(c.clave, datos);
        auto* chk = marcaRG(*f, "chkAuto");
        if (c.marcar) chk->setChecked(true);
        const bool antiguo = std::string(c.clave) == "F310_RESUL";
        if (antiguo) {
            // These two depend on a positive result alone: the first two cases differ in the tick
            // and expect the same here.
            EXPECT_EQ(habilitada(*f, "DEC_310", "INT_DEMORA_1"), c.intereses);
            EXPECT_EQ(habilitada(*f, "DEC_310", "RECARGO"), c.recargo);
        } else {
            EXPECT_EQ(control(*f, "DEC_310", "INT_DEMORA_1"), nullptr) << "no interest in the newer layout";
        }
        EXPECT_EQ(habilitada(*f, "DEC_310", "AC_ING_ANT"), c.ingresado);
        // The complementary box is open for any result other than zero, also for -100, where
        // ticking it opens nothing else.
        EXPECT_EQ(chk->isEnabled(), c.complementaria);
        auto& r = static_cast<FrmResultado310&>(*f);
        QLabel* nota = qobject_cast<QLabel*>(ctl::tryFind(f.get(), "LblInformativa", 0));
        // The newer layout has no RECARGO to enter, so the focus goes to a box that it does have.
        // The label must exist in both layouts, since its text is read either way.
        r.txt_GotFocus(static_cast<int>(ctl::indexOf(control(*f, "DEC_310", antiguo ? "RECARGO" : "AC_ING_ANT"))));
        EXPECT_EQ(nota->text().isEmpty(), !antiguo) << "the note only in the older layout";
        f->reject();
    }
}

// ---- Rows and pictures ----

struct FilasPantalla {
    // The key of the screen, which also gives the model and the period through nuevaDe.
    const char* clave;
    std::map<std::string, std::string> numeros;   // OBJECT.PROPERTY -> number beside its box
};

// Numbers the properties one by one in the order given, so the list must follow the order of the
// printed boxes. For DEC_310 with BASE_IMP, TIPO, CUOTA_IVA_DEV and a start of 75 it gives 75, 76
// and 77.
std::map<std::string, std::string> numerosSeguidos(const std::string& obj, std::initializer_list<const char*> props,
                                                    int primero)
{
    std::map<std::string, std::string> m;
    // Repeating a property would overwrite its number and still use one up, shifting those after
    // it.
    for (const char* p : props) m[obj + "." + p] = std::to_string(primero++);
    return m;
}

TEST_F(RegimenGeneralResultados, EveryScreenRowFindsItsControlInBothLanguages)
{
    // Boxes 68 to 74 are common to both 310 layouts. The last three are passed in, because the
    // general-regime screen before them takes five numbers in the older layout, 75 to 79, and four
    // in the newer, 75 to 78.
    auto otros310 = [](int a, int b, int c) {
        auto m = numerosSeguidos("DEC_310", {"TOT_INGR_CTA", "ADQ_INTR_BIENES", "TRANS_ACT_FIJOS", "IVA_DEV_SUJ_PAS",
                                             "TOT_IVA_DEV_SIMP", "IVA_DEDUCIBLE", "RES_REG_SIMPL"},
                                 68);
        m["DEC_310.CUOTA_RES_REG_GEN"] = std::to_string(a);
        m["DEC_310.ENTREGAS_INTRA"] = std::to_string(b);
        m["DEC_310.CUOTA_COMPENSAR"] = std::to_string(c);
        return m;
    };
    // The numbers run on from screen to screen: the 391 goes from 108 to 115 and then from 116 to
    // 121, and the 310 results begin at 82 or 81, one past the last number of their other-data
    // screen. A box added to one screen moves those of the next.
    const FilasPantalla pantallas[] = {
        {"F391_ACT_RG", numerosSeguidos("DEC_391", {"BASE_IVA_DEVENGADO", "TIPO_IVA_DEVENGADO", "CUOTA_IVA_DEVENGADO",
                                                    "IVA_DED_OPER_INT", "IVA_DED_IMPORT", "IVA_DED_ADQ_INTR",
                                                    "REGUL_BIENES_INV", "RESULTADO_REG_GEN"},
                                        108)},
        {"F310_ACT_RG",
         numerosSeguidos("DEC_310", {"BASE_IMP", "TIPO", "CUOTA_IVA_DEV", "CUOTA_IVA_DEDU", "CUOTA_RES_REG_GEN"}, 75)},
        {"F310_ACT_RGENERAL",
         {{"DEC_310.BASE_IMP", "75"}, {"DEC_310.CUOTA_IVA_DEV", "76"}, {"DEC_310.CUOTA_IVA_DEDU", "77"},
          {"DEC_310.CUOTA_RES_REG_GEN", "78"}}},
        {"F310_OTROS_DATOS", otros310(79, 80, 81)},
        {"F310_OTROS_DATOS_NUEVOS", otros310(78, 79, 80)},
        {"F391_OTROS_DATOS", numerosSeguidos("DEC_391", {"ENTREGAS_INTRACOM", "TOTAL", "CUOTA_COMP_EJ_AN_ANT",
                                                         "DIFERENCIA", "INGRESOS_EN_ZEV", "DEVOLUCIONES_DE_ZEV"},
                                             116)},
        {"F391_RESUL", numerosSeguidos("DEC_391", {"RESULTADO", "SIN_ACT", "A_COMPENSAR", "A_DEVOLVER", "A_INGRESAR",
                                                   "AC_ING_ANT", "AC_DEV_ANT", "AC_RES_ING", "INTERESES_DEMORA_2",
                                                   "INTERESES_DEMORA_1", "TOTAL_DEUDA_TRIBUTARIA"},
                                       125)},
        {"F310_RESUL", numerosSeguidos("DEC_310", {"RESULTADO", "SIN_ACT", "RES_COMPENSAR", "RES_INGRESAR", "AC_ING_ANT",
                                                   "AC_RES_ING", "RECARGO", "INT_DEMORA_1", "TOTAL_DEUDA"},
                                       82)},
        {"F310_RESULTADO",
         numerosSeguidos("DEC_310", {"RESULTADO", "SIN_ACT", "RES_COMPENSAR", "RES_INGRESAR", "AC_ING_ANT", "TOTAL_DEUDA"},
                         81)},
    };
    for (const auto& p : pantallas) {
        for (const char* idioma : {"C", "E"}) {
            SCOPED_TRACE(std::string(p.clave) + " " + idioma);
            // Emptied for each screen and language, so that the check for no message boxes speaks
            // of this opening alone.
            m_cajas.clear();
            auto datos = nuevaDe(p.clave);
            auto f = abrirRG(p.clave, datos, idioma);
            ASSERT_TRUE(f);
            EXPECT_EQ(cajas(), std::vector<std::string>{});
            // The names are the control groups whose rows are compared with the open window in the
            // language given.
            pruebas303::comprobarFilasDeVentana(f.get(), p.clave, idioma, {"lbl", "lblCab", "cmd", "chk", "chkAuto"});
            auto mostrados = pruebas303::numerosMostrados(f.get(), p.clave, {"txt", "lbl"});
            // A property that the screen does not show is added by operator[] with an empty text,
            // so it fails here against its number.
            for (const auto& [prop, numero] : p.numeros) EXPECT_EQ(mostrados[prop], numero) << prop;
            // The other direction: a number shown for a property that the table above does not
            // list is also a failure.
            for (const auto& [prop, numero] : mostrados)
                EXPECT_EQ(p.numeros.count(prop), 1u) << prop << " shows " << numero;
            comprobarTablasPartidas(p.clave, p.numeros);
            // Run for each language because the same box has to hold captions of different
            // lengths.
            EXPECT_EQ(kovel::testing::captionsCut(f.get()), std::vector<std::string>{});
            // Key and language make the picture's name, so the two languages do not overwrite each
            // other.
            kovel::testing::saveWindowPicture(f.get(), std::string(p.clave) + "_" + idioma);
            f->reject();
        }
    }
}

} // namespace
} // namespace pruebas_simplificado

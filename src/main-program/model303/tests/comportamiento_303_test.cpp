// The model 303 screens driven as a user drives them: amounts typed and
// boxes left, the computed boxes seen after each leave, the check boxes
// ticked and unticked, and acceptance with a serious error, a warning
// answered No and then Yes, and a clean save that reads back unchanged.
#include "entorno_303.h"

#include "common/widgets/controls.h"
#include "main-program/controls/ctl_text_box.h"
#include "main-program/startup/kovel_main.h"
#include "platform/testing/accelerator_keys.h"
#include "platform/testing/window_picture.h"
#include "common/widgets/flex_grid.h"
#include "screens/f_lista.h"

#include <QTimer>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QKeySequence>
#include <QPushButton>

namespace pruebas303 {
namespace {

namespace ctl = kovel::controls;
using kovel::Currency;
using kovel::Value;

// Expected amounts are written as text and converted, so both sides of a comparison are Currency.
Currency C(const char* t) { return importeDe(t); }

// Adds the two gestures these tests need beyond the base fixture: reaching a check box and
// pressing a button of the "cmd" array by index.
class Comportamiento303 : public Entorno303 {
protected:
    // The cast gives null when the control found is not a QCheckBox, and the callers use the
    // result directly, so the name must be that of a check box on the form.
    QCheckBox* casilla(FrmPantallaModelo& f, const char* nombre)
    {
        return qobject_cast<QCheckBox*>(ctl::tryFind(&f, nombre, 0));
    }
    // Index 0 accepts and 3 accepts and asks for the next screen, as the acceptance test below
    // shows with booAceptar and booSiguiente.
    void clic(FrmPantallaModelo& f, int boton)
    {
        auto* b = qobject_cast<QPushButton*>(ctl::tryFind(&f, "cmd", boton));
        // ASSERT leaves this helper alone, not the test that called it; the failure is recorded
        // and the caller carries on.
        ASSERT_NE(b, nullptr);
        b->click();
        // Runs whatever the click queued, so the caller checks the settled state.
        QApplication::processEvents();
    }
};

// Each row types one base and expects the rounded quota. 12.35 at 4 % is 0.494 and gives 0.49, at
// 8 % it is 0.988 and gives 0.99, and 12.50 at 1 % is 0.125 and gives 0.13, which fixes that half
// a cent rounds up.
TEST_F(Comportamiento303, AccruedQuotasAreComputedFromTheirBasesAtTheRatesOfTheScreen)
{
    struct Caso {
        const char* formulario;
        bool flag;
        const char* base;
        const char* cuota;
        const char* importe;
        const char* esperada;
    } casos[] = {
        {"F_DEVEN", false, "RG_BI16", "RG_CT16", "500", "80"},
        {"F_DEVEN", false, "RG_BI4", "RG_CT4", "12.35", "0.49"},
        {"F_DEVEN", false, "RE_BI05", "RE_CT05", "600", "3"},
        {"F_DEVEN", false, "RE_BI1", "RE_CT1", "12.50", "0.13"},
        {"F303_DEVEN", true, "RG_BI18", "RG_CT18", "500", "90"},
        {"F303_DEVEN", true, "RG_BI8", "RG_CT8", "12.35", "0.99"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.formulario) + " " + c.base);
        // The flag is a global, so each row sets it before its return and form are made; the
        // period is chosen to agree with it, "3" for the second half of 2010 and "2" for the
        // first.
        KOVEL_MAIN::boo2Semestre2010 = c.flag;
        auto datos = nueva("303", 2010, c.flag ? "3" : "2");
        auto f = abrir(c.formulario, datos);
        EXPECT_FALSE(habilitada(*f, "DECLARACION", c.cuota));
        EXPECT_FALSE(habilitada(*f, "DECLARACION", "TOT_CT"));
        teclear(*f, "DECLARACION", c.base, c.importe);
        EXPECT_EQ(importe(datos, "DECLARACION", c.cuota), C(c.esperada));
        // A single base has been filled in, so the total must equal its quota.
        EXPECT_EQ(importe(datos, "DECLARACION", "TOT_CT"), C(c.esperada));
        EXPECT_NE(texto(*f, "DECLARACION", c.cuota), "") << "the quota is shown";
        EXPECT_EQ(cajas(), std::vector<std::string>{});
    }
}

// Follows one return through both modes. Computed, 16 % of 500 is 80 and the 10 in AI_CT makes 90.
// Manual, a typed 150 makes 160 and a new base of 1000 alters nothing. Computed again, 16 % of
// 1000 is 160 and the total is 170.
TEST_F(Comportamiento303, ManualQuotasKeepTheirValuesUntilUntickedThenAreComputedAgain)
{
    auto datos = nueva("303", 2010, "2");
    auto f = abrir("F_DEVEN", datos);
    // The focus check near the end needs an active window, because QApplication::focusWidget gives
    // null when the application has none.
    f->activateWindow();
    QApplication::setActiveWindow(f.get());
    teclear(*f, "DECLARACION", "RG_BI16", "500");
    teclear(*f, "DECLARACION", "AI_CT", "10");
    EXPECT_EQ(importe(datos, "DECLARACION", "TOT_CT"), C("90"));

    // setChecked emits toggled but not clicked, so the form's reaction to the box cannot depend on
    // the clicked signal.
    casilla(*f, "chk")->setChecked(true);
    EXPECT_TRUE(habilitada(*f, "DECLARACION", "RG_CT16"));
    EXPECT_TRUE(habilitada(*f, "DECLARACION", "RE_CT175"));
    // Manual mode opens the fixed-rate quotas but not the total, which stays a computed sum.
    EXPECT_FALSE(habilitada(*f, "DECLARACION", "TOT_CT"));
    EXPECT_EQ(importe(datos, "DECLARACION", "RG_CT16"), C("80")) << "ticking changes no quota";
    teclear(*f, "DECLARACION", "RG_CT16", "150");
    // "S" is a mark that reglas303::booCuotasManuales reads as manual; the "N" expected after
    // unticking is one it reads as computed.
    EXPECT_EQ(valor(datos, "DECLARACION", "DEVEN_MANUAL"), "S");
    EXPECT_EQ(importe(datos, "DECLARACION", "RG_CT16"), C("150"));
    EXPECT_EQ(importe(datos, "DECLARACION", "TOT_CT"), C("160"));
    teclear(*f, "DECLARACION", "RG_BI16", "1000");
    EXPECT_EQ(importe(datos, "DECLARACION", "RG_CT16"), C("150")) << "a base changes no typed quota";

    casilla(*f, "chk")->setChecked(false);
    // Lets anything queued by the untick run before the values and the focus are examined.
    QApplication::processEvents();
    EXPECT_FALSE(habilitada(*f, "DECLARACION", "RG_CT16"));
    EXPECT_EQ(valor(datos, "DECLARACION", "DEVEN_MANUAL"), "N");
    // The base of 1000 was typed while the quotas were manual, so this shows that unticking
    // recomputes from the current bases and drops the typed 150.
    EXPECT_EQ(importe(datos, "DECLARACION", "RG_CT16"), C("160"));
    EXPECT_EQ(importe(datos, "DECLARACION", "AI_CT"), C("10"));
    EXPECT_EQ(importe(datos, "DECLARACION", "TOT_CT"), C("170"));
    // The focus sits on an editor inside the control, so its parent is what gets compared; the
    // null test covers the case where nothing has the focus.
    EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->parentWidget() : nullptr,
              control(*f, "DECLARACION", "RG_BI4"))
        << "the focus ends in box 03";
    EXPECT_EQ(cajas(), std::vector<std::string>{});
}

TEST_F(Comportamiento303, AStoredManualReturnOpensWithItsQuotasTyped)
{
    auto datos = nueva("303", 2010, "2");
    // The mark goes into the data before the form opens, so the ticked box and open quotas come
    // from loading and not from a user's tick.
    asignar(datos, "DECLARACION", "DEVEN_MANUAL", Value("S"));
    auto f = abrir("F_DEVEN", datos);
    EXPECT_TRUE(casilla(*f, "chk")->isChecked());
    EXPECT_TRUE(habilitada(*f, "DECLARACION", "RG_CT4"));
    EXPECT_FALSE(habilitada(*f, "DECLARACION", "TOT_CT"));
}

// The same two registry keys serve the 390, but the form then reports a key ending in _390 and
// binds its boxes to DEC_390 instead of DECLARACION.
TEST_F(Comportamiento303, The390AccruedAndDeductibleScreensKeepTheirBoxesInDec390)
{
    auto datos = nueva("390", 2010, "0");
    auto f = abrir("F_DEVEN", datos);
    EXPECT_EQ(f->strPantalla(), "F_DEVEN_390");
    // isVisibleTo tells whether the control would show with the form, so the answer does not
    // depend on the form itself being on screen.
    EXPECT_FALSE(ctl::tryFind(f.get(), "lblDat", 7)->isVisibleTo(f.get()));
    EXPECT_FALSE(ctl::tryFind(f.get(), "lblCab", 7)->isVisibleTo(f.get()));
    teclear(*f, "DEC_390", "RG_BI16", "500");
    EXPECT_EQ(importe(datos, "DEC_390", "RG_CT16"), C("80"));
    EXPECT_EQ(importe(datos, "DEC_390", "TOT_CT"), C("80"));

    // The second screen works on the same data as the first, which is how the 80 accrued there
    // enters the difference here: 80 less 30 deductible is 50.
    auto d = abrir("F_DEDU", datos);
    EXPECT_EQ(d->strPantalla(), "F_DEDU_390");
    EXPECT_FALSE(ctl::tryFind(d.get(), "fra303Semestre2", -1)->isVisibleTo(d.get()));
    teclear(*d, "DEC_390", "ID_OI", "30");
    EXPECT_EQ(importe(datos, "DEC_390", "ID_TOT"), C("30"));
    EXPECT_EQ(importe(datos, "DEC_390", "ID_DIF"), C("50"));
    EXPECT_EQ(cajas(), std::vector<std::string>{});
}

// Walks the three outcomes of reglas303::Deducible for a 303: frame hidden, frame shown with the
// box disabled, and box open. Five boxes of 100 make 500, and the open box adds 50 to make 550.
// Nothing has accrued, so the difference is the same amount below zero.
TEST_F(Comportamiento303, DeductibleBox29ByPeriodAndFlag)
{
    struct Caso {
        bool flag;
        const char* periodo;
        bool visible, habilitada;
        const char* numero;
        const char* total;
        const char* diferencia;
    } casos[] = {
        {false, "2", false, false, "29", "500", "-500"},
        {true, "S", true, false, "30", "500", "-500"},
        {true, "D", true, true, "30", "550", "-550"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.periodo);
        KOVEL_MAIN::boo2Semestre2010 = c.flag;
        auto datos = nueva("303", 2010, c.periodo);
        auto f = abrir("F_DEDU", datos);
        EXPECT_EQ(ctl::tryFind(f.get(), "fra303Semestre2", -1)->isVisibleTo(f.get()), c.visible);
        // Whether the box is enabled matters only where its frame is shown.
        if (c.visible) EXPECT_EQ(habilitada(*f, "DECLARACION", "ID_REGUL_PRO"), c.habilitada);
        EXPECT_EQ(ctl::caption(ctl::tryFind(f.get(), "lblCte", 6)), c.numero);
        // The two captions exclude each other: label 15 shows with the flag and label 12 without
        // it.
        EXPECT_EQ(ctl::tryFind(f.get(), "lbl", 15)->isVisibleTo(f.get()), c.flag);
        EXPECT_EQ(ctl::tryFind(f.get(), "lbl", 12)->isVisibleTo(f.get()), !c.flag);
        for (const char* p : {"ID_OI", "ID_IM", "ID_AI", "ID_RE", "ID_RI"}) teclear(*f, "DECLARACION", p, "100");
        if (c.habilitada) teclear(*f, "DECLARACION", "ID_REGUL_PRO", "50");
        EXPECT_EQ(importe(datos, "DECLARACION", "ID_TOT"), C(c.total));
        EXPECT_EQ(importe(datos, "DECLARACION", "ID_DIF"), C(c.diferencia));
    }
}

// Runs the screen once per half year. The share is a percentage of ID_DIF: 33.33 % of 600 is
// 199.98. A typed 0 is replaced by 100, which gives the whole 600.
TEST_F(Comportamiento303, OtherDataShareOfNorvelaAndItsNumbersAndHelpLine)
{
    for (bool flag : {false, true}) {
        KOVEL_MAIN::boo2Semestre2010 = flag;
        auto datos = nueva("303", 2010, flag ? "3" : "2");
        // ID_DIF is disabled on this screen, so its amount has to be in the data before the form
        // opens.
        asignar(datos, "DECLARACION", "ID_DIF", Value(C("600")));
        auto f = abrir("F303_OTROS_DATOS", datos);
        EXPECT_FALSE(habilitada(*f, "DECLARACION", "ID_DIF"));
        EXPECT_FALSE(habilitada(*f, "DECLARACION", "CUOTA_NRV"));
        // Labels 1 and 4 are the ends of the four numbers from reglas303::OtrosDatos, 30 to 33
        // without the flag and 31 to 34 with it.
        EXPECT_EQ(ctl::caption(ctl::tryFind(f.get(), "lblCte", 1)), flag ? "31" : "30");
        EXPECT_EQ(ctl::caption(ctl::tryFind(f.get(), "lblCte", 4)), flag ? "34" : "33");
        EXPECT_EQ(ctl::tryFind(f.get(), "lbl", 12)->isVisibleTo(f.get()), flag);
        EXPECT_EQ(ctl::tryFind(f.get(), "lbl", 7)->isVisibleTo(f.get()), !flag);
        teclear(*f, "DECLARACION", "POR_NRV", "33.33");
        EXPECT_EQ(importe(datos, "DECLARACION", "CUOTA_NRV"), C("199.98"));
        teclear(*f, "DECLARACION", "POR_NRV", "0");
        // Comparing three characters leaves out whatever decimals the box shows after the 100.
        EXPECT_EQ(texto(*f, "DECLARACION", "POR_NRV").substr(0, 3), "100");
        EXPECT_EQ(importe(datos, "DECLARACION", "CUOTA_NRV"), C("600"));

        auto* linea = qobject_cast<QLabel*>(ctl::tryFind(f.get(), "LblInformativa", 0));
        // Invoking the handler by name through Qt's meta-object needs no real change of focus, so
        // this part works without an active window.
        QMetaObject::invokeMethod(control(*f, "DECLARACION", "CUOTA_COMP"), "GotFocus");
        EXPECT_FALSE(linea->text().isEmpty());
        QMetaObject::invokeMethod(control(*f, "DECLARACION", "CUOTA_COMP"), "LostFocus");
        EXPECT_TRUE(linea->text().isEmpty());
        // Entering the percentage box must leave the line empty, so the hint is tied to CUOTA_COMP
        // and does not appear for just any box.
        QMetaObject::invokeMethod(control(*f, "DECLARACION", "POR_NRV"), "GotFocus");
        EXPECT_TRUE(linea->text().isEmpty());
        EXPECT_EQ(cajas(), std::vector<std::string>{});
    }
}

// Takes a 500 result to pay through surcharge and complementary. A surcharge of 20 makes 520. With
// 300 paid and 50 refunded earlier, 250 net is taken off, leaving 250, or 270 with the surcharge.
TEST_F(Comportamiento303, OlderResultToPayWithSurchargeAndComplementary)
{
    auto datos = nueva("303", 2010, "2");
    asignar(datos, "DECLARACION", "CUOTA_NRV", Value(C("500")));
    asignar(datos, "DECLARACION", "TOT_CT", Value(C("500")));
    auto f = abrir("F303_RESUL", datos);
    EXPECT_EQ(valor(datos, "DEC_303", "TIPO_RES"), "I") << "recalculated on opening";
    EXPECT_EQ(importe(datos, "DEC_303", "INGRESAR"), C("500"));
    // Type "I" in the older layout is the case where reglas303::ActualizarResultado enables
    // surcharge and interest and hides the list button, button 5.
    EXPECT_TRUE(habilitada(*f, "DEC_303", "RECARGO"));
    EXPECT_TRUE(habilitada(*f, "DEC_303", "INT_DEM"));
    EXPECT_FALSE(ctl::tryFind(f.get(), "cmd", 5)->isVisibleTo(f.get()));
    teclear(*f, "DEC_303", "RECARGO", "20");
    EXPECT_EQ(importe(datos, "DEC_303", "TOTAL"), C("520"));

    auto* chk = casilla(*f, "chkAuto");
    EXPECT_FALSE(habilitada(*f, "DEC_303", "AC_ING_ANT"));
    // With type "I" the tick opens both earlier-amount boxes; a refund opens just one, as the next
    // test shows.
    chk->setChecked(true);
    EXPECT_TRUE(habilitada(*f, "DEC_303", "AC_ING_ANT"));
    EXPECT_TRUE(habilitada(*f, "DEC_303", "AC_DEV_ANT"));
    teclear(*f, "DEC_303", "AC_ING_ANT", "300");
    teclear(*f, "DEC_303", "AC_DEV_ANT", "50");
    EXPECT_EQ(importe(datos, "DEC_303", "AC_RES_ING"), C("250"));
    EXPECT_EQ(importe(datos, "DEC_303", "TOTAL"), C("270"));

    // Unticking empties the boxes at once; the data follow at the next leave.
    chk->setChecked(false);
    EXPECT_EQ(texto(*f, "DEC_303", "AC_ING_ANT"), "");
    EXPECT_FALSE(habilitada(*f, "DEC_303", "AC_DEV_ANT"));
    // The box is already empty while the data still hold 300, so code reading the data between the
    // untick and the next leave sees the old amount.
    EXPECT_EQ(importe(datos, "DEC_303", "AC_ING_ANT"), C("300"));
    // Leaving this box is what brings the data up to date: the earlier amount becomes 0 and the
    // result goes back to 500.
    teclear(*f, "DEC_303", "RECARGO", "0");
    EXPECT_EQ(importe(datos, "DEC_303", "AC_RES_ING"), C("500"));
    EXPECT_EQ(importe(datos, "DEC_303", "AC_ING_ANT"), C("0"));

    // The hint line belongs to the surcharge and interest boxes.
    auto* linea = qobject_cast<QLabel*>(ctl::tryFind(f.get(), "LblInformativa", 0));
    QMetaObject::invokeMethod(control(*f, "DEC_303", "INT_DEM"), "GotFocus");
    EXPECT_FALSE(linea->text().isEmpty());
    // The hint goes as soon as another box is entered, with no LostFocus sent to the interest box
    // first.
    QMetaObject::invokeMethod(control(*f, "DEC_303", "TIPO_RES"), "GotFocus");
    EXPECT_TRUE(linea->text().isEmpty());
    EXPECT_EQ(cajas(), std::vector<std::string>{});
}

// A share of 100 less 300 carried over is 200 below zero, so the screen opens as "C" with 200 to
// compensate. Typing "D" moves that 200 to the refund box and clears the other.
TEST_F(Comportamiento303, NewerResultRefundChosenByTypeAndComplementaryRefund)
{
    KOVEL_MAIN::boo2Semestre2010 = true;
    auto datos = nueva("303", 2010, "4", true);
    asignar(datos, "DECLARACION", "CUOTA_NRV", Value(C("100")));
    asignar(datos, "DECLARACION", "CUOTA_COMP", Value(C("300")));
    asignar(datos, "DECLARACION", "TOT_CT", Value(C("100")));
    auto f = abrir("F303_RESULTADO", datos);
    EXPECT_FALSE(habilitada(*f, "DEC_303", "RSDO_REGUL")) << "box 35 only in December";
    EXPECT_FALSE(ctl::tryFind(f.get(), "txt", 5)->isVisibleTo(f.get()));
    EXPECT_EQ(valor(datos, "DEC_303", "TIPO_RES"), "C");
    EXPECT_EQ(importe(datos, "DEC_303", "COMPENSAR"), C("200"));
    // For type "C" the list button depends on the monthly-refund mark, so its presence here shows
    // that the mark reached the rule.
    EXPECT_TRUE(ctl::tryFind(f.get(), "cmd", 5)->isVisibleTo(f.get())) << "monthly-refund register";

    teclear(*f, "DEC_303", "TIPO_RES", "D");
    EXPECT_EQ(valor(datos, "DEC_303", "TIPO_RES"), "D");
    EXPECT_EQ(importe(datos, "DEC_303", "DEVOLVER"), C("200"));
    EXPECT_EQ(importe(datos, "DEC_303", "COMPENSAR"), C("0"));

    casilla(*f, "chkAuto")->setChecked(true);
    // With "D" the complementary tick opens the earlier refunded box and keeps the earlier paid
    // one shut.
    EXPECT_FALSE(habilitada(*f, "DEC_303", "AC_ING_ANT"));
    EXPECT_TRUE(habilitada(*f, "DEC_303", "AC_DEV_ANT"));
    teclear(*f, "DEC_303", "AC_DEV_ANT", "300");
    EXPECT_EQ(importe(datos, "DEC_303", "AC_DEV_ANT"), C("300"));
    EXPECT_EQ(valor(datos, "DEC_303", "TIPO_RES"), "D") << "the choice survives while the result is negative";
    EXPECT_EQ(cajas(), std::vector<std::string>{});
}

// Covers the three ways an acceptance can end and checks the database after each, since an open
// form alone does not prove that nothing was written.
TEST_F(Comportamiento303, AcceptStopsOnASeriousErrorAsksOnAWarningAndSavesOnYes)
{
    // A serious error: the percentage above 100 is focused and nothing is saved.
    auto datos = nueva("303", 2010, "2");
    auto f = abrir("F303_OTROS_DATOS", datos);
    f->activateWindow();
    QApplication::setActiveWindow(f.get());
    teclear(*f, "DECLARACION", "POR_NRV", "150");
    // Drops the boxes recorded while typing, so the count that follows belongs to the button press
    // alone.
    m_cajas.clear();
    clic(*f, 0);
    EXPECT_EQ(m_cajas.boxes().size(), 1u) << ::testing::PrintToString(cajas());
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->booAceptar);
    EXPECT_EQ(consulta("SELECT COUNT(*) FROM DECLARACIONES"), "0");
    // The focus must land on the box at fault, again compared through the parent of the inner
    // editor.
    EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->parentWidget() : nullptr,
              control(*f, "DECLARACION", "POR_NRV"));
    // The same form is corrected and accepted again, so a refused save must leave it usable.
    teclear(*f, "DECLARACION", "POR_NRV", "100");
    m_cajas.clear();
    clic(*f, 0);
    EXPECT_TRUE(f->booAceptar) << ::testing::PrintToString(cajas());
    EXPECT_EQ(consulta("SELECT COUNT(*) FROM DECLARACIONES"), "1");

    // A warning: No keeps the screen open, Yes saves.
    auto d = abrir("F_DEDU", datos, false);
    teclear(*d, "DECLARACION", "ID_AI", "10");
    m_cajas.clear();
    // The answer is set before the click because the question is asked during it, and the click
    // does not return until it is answered.
    m_cajas.answer(kovel::MsgAnswer::No);
    clic(*d, 3);
    EXPECT_EQ(m_cajas.boxes().size(), 1u) << ::testing::PrintToString(cajas());
    EXPECT_FALSE(d->booAceptar);
    // Answering No must also leave the request for the next screen unset, or the user would move
    // on without having saved.
    EXPECT_FALSE(d->booSiguiente);
    EXPECT_NE(consulta("SELECT ID_AI FROM DECLARACIONES"), "10") << "nothing saved on No";
    m_cajas.clear();
    // The second attempt raises the warning again, so it needs an answer of its own.
    m_cajas.answer(kovel::MsgAnswer::Yes);
    clic(*d, 3);
    EXPECT_TRUE(d->booAceptar) << ::testing::PrintToString(cajas());
    EXPECT_TRUE(d->booSiguiente);

    // Read back: the same values.
    clsDeclaracion leida;
    // Reading into a new collection makes the values come from storage and not from the data the
    // forms have been editing.
    auto cargados = kovel::Collection::create();
    ASSERT_TRUE(leida.booBAS_MEM(cargados, datos->collection("DECLARANTE"), datos->collection("DECLARACION")));
    EXPECT_EQ(importe(cargados, "DECLARACION", "ID_AI"), C("10"));
    EXPECT_EQ(importe(cargados, "DECLARACION", "ID_TOT"), C("10"));
    // The percentage was saved from the other screen, so this also shows that the second save kept
    // what the first one stored.
    EXPECT_EQ(importe(cargados, "DECLARACION", "POR_NRV"), C("100"));
}

// Starts from the same 200 below zero as the refund test, but chooses the type through the list:
// first a cancel, which must leave "C" and its 200 alone, then "D".
TEST_F(Comportamiento303, TheResultTypeListOffersTheRefundAndACancelChangesNothing)
{
    KOVEL_MAIN::boo2Semestre2010 = true;
    auto datos = nueva("303", 2010, "4", true);
    asignar(datos, "DECLARACION", "CUOTA_NRV", Value(C("100")));
    asignar(datos, "DECLARACION", "CUOTA_COMP", Value(C("300")));
    asignar(datos, "DECLARACION", "TOT_CT", Value(C("100")));
    auto f = abrir("F303_RESULTADO", datos);
    ASSERT_EQ(valor(datos, "DEC_303", "TIPO_RES"), "C");
    // Opens the list, picks the row with the given code and returns the window title; an empty
    // code cancels instead.
    auto elegir = [&](const std::string& codigo) {
        std::string titulo;
        // The click further down blocks while the modal list is open, so the choice is queued
        // beforehand and runs inside the list's own event loop.
        QTimer::singleShot(0, [&] {
            // The cast gives null if there is no modal window or it is of another class, and the
            // test then fails with a message instead of using a wrong pointer.
            auto* l = qobject_cast<F_LISTA*>(QApplication::activeModalWidget());
            if (!l) {
                ADD_FAILURE() << "no pick list";
                return;
            }
            titulo = l->windowTitle().toStdString();
            for (int r = 0; r < l->grdLista->Rows(); ++r)
                if (l->grdLista->TextMatrix(r, 0) == codigo) l->grdLista->setCurrentCell(r, 1);
            l->cmd[codigo.empty() ? 1 : 0]->click();
        });
        qobject_cast<QPushButton*>(ctl::tryFind(f.get(), "cmd", 5))->click();
        // The queued lambda refers to this call's local variables, so it has to run before the
        // return even if the click opened no list.
        QCoreApplication::processEvents();
        return titulo;
    };
    // The title proves that the list really opened; without it the unchanged type would prove
    // nothing about the cancel.
    EXPECT_NE(elegir("").find("Selección del resultado de la declaración"), std::string::npos);
    EXPECT_EQ(valor(datos, "DEC_303", "TIPO_RES"), "C");
    EXPECT_EQ(importe(datos, "DEC_303", "COMPENSAR"), C("200"));
    elegir("D");
    EXPECT_EQ(valor(datos, "DEC_303", "TIPO_RES"), "D");
    EXPECT_EQ(texto(*f, "DEC_303", "TIPO_RES"), "D");
    EXPECT_EQ(importe(datos, "DEC_303", "DEVOLVER"), C("200"));
    EXPECT_EQ(importe(datos, "DEC_303", "COMPENSAR"), C("0"));
    // A "C" or "D" survives only while the result is negative.
    teclear(*f, "DEC_303", "TIPO_RES", "D");
    // With nothing carried over the result is 100 to pay, so the typed "C" is replaced by "I" at
    // the next leave.
    asignar(datos, "DECLARACION", "CUOTA_COMP", Value(C("0")));
    teclear(*f, "DEC_303", "TIPO_RES", "C");
    EXPECT_EQ(valor(datos, "DEC_303", "TIPO_RES"), "I");
    EXPECT_EQ(cajas(), std::vector<std::string>{});
}

// A value wider than its box is shown whole (the box's font narrows),
// never with its first digits out of sight, typed or computed.
TEST_F(Comportamiento303, AValueWiderThanItsBoxIsShownWhole)
{
    auto datos = nueva("303", 2010, "2");
    auto f = abrir("F_DEVEN", datos);
    struct Caso {
        const char* base;
        const char* cuota;
    };
    // 16 % of 99999999999999,99 is 15999999999999,9984, which rounds to the 16 billions of
    // millions expected. The 500 that follows checks that the same boxes still show a short value
    // properly after a very long one.
    const Caso casos[] = {{"99999999999999,99", "16.000.000.000.000,00"}, {"500", "80,00"}};
    for (const Caso& c : casos) {
        teclear(*f, "DECLARACION", "RG_BI16", c.base);
        EXPECT_EQ(texto(*f, "DECLARACION", "RG_CT16"), c.cuota);
        // The base is typed and the other two are computed, so both ways of filling a box are
        // measured.
        for (const char* propiedad : {"RG_BI16", "RG_CT16", "TOT_CT"}) {
            auto* caja = qobject_cast<ctlTextBox*>(control(*f, "DECLARACION", propiedad));
            ASSERT_NE(caja, nullptr) << propiedad;
            EXPECT_TRUE(caja->booTextoCabe()) << c.base << " " << propiedad << " '"
                                               << caja->Text().toStdString() << "'";
        }
        kovel::testing::saveWindowPicture(f.get(), std::string("F_DEVEN_importe_") + c.base);
    }
}

// On a model screen Alt and a letter press the one button that carries it,
// in both languages: on "IVA kengarria" Alt+U cancels and Alt+A goes back.
TEST_F(Comportamiento303, EachAcceleratorLetterOfAScreenPressesItsOwnButton)
{
    // Expected button index for each letter and language. Alt+A stands in both halves with
    // different buttons, 2 for "E" and 0 for "C", so a form opened in the wrong language fails.
    struct Caso {
        const char* idioma;
        Qt::Key tecla;
        int boton;
    };
    const Caso casos[] = {{"E", Qt::Key_O, 0}, {"E", Qt::Key_U, 1}, {"E", Qt::Key_A, 2}, {"E", Qt::Key_H, 3},
                          {"C", Qt::Key_A, 0}, {"C", Qt::Key_C, 1}, {"C", Qt::Key_N, 2}, {"C", Qt::Key_S, 3}};
    for (const char* pantalla : {"F_DEDU", "F_DEVEN"})
        for (const char* idioma : {"E", "C"}) {
            SCOPED_TRACE(std::string(pantalla) + " " + idioma);
            auto f = abrir(pantalla, nueva("303", 2010, "3T"), true, idioma);
            for (const Caso& c : casos) {
                if (std::string(c.idioma) != idioma) continue;
                SCOPED_TRACE(QKeySequence(c.tecla).toString().toStdString());
                QAbstractButton* pulsado = kovel::testing::buttonPressedByAlt(f.get(), c.tecla);
                // Compares the button itself and not its caption; when none answers the key, the
                // message says "none".
                EXPECT_EQ(pulsado, ctl::tryFind(f.get(), "cmd", c.boton))
                    << (pulsado ? pulsado->text().toStdString() : std::string("none"));
            }
        }
    EXPECT_EQ(cajas(), std::vector<std::string>{});
}

} // namespace
} // namespace pruebas303

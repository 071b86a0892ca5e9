// The screens of a group member's return driven as a user drives them:
// amounts typed and boxes left with the engine's boxes seen after each, the
// manual-quota set switched under and without the special regime, the
// disabled boxes by model, period and marks, the complementary mark, the
// special operations of a 322 and of a 303, and the header by model.
#include "entorno_322.h"

#include "common/widgets/controls.h"
#include "main-program/controls/ctl_text_box.h"
#include "main-program/startup/kovel_main.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace pruebas322 {
namespace {

namespace ctl = kovel::controls;
using kovel::Currency;
using kovel::Value;
using pruebas303::importeDe;

// Expected amounts are written as text but compared as Currency, so "90" or "17.50" checks the
// amount held in the data and not how a box formats it.
Currency C(const char* t) { return importeDe(t); }

// Lookups by control name and index on an open form. Each helper answers a missing control in its
// own way, and that decides what a failed or a passing check means in the tests below.
class Pantallas322 : public Entorno322 {
protected:
    // Null when no control has that name and index, and also when the control found is not a check
    // box. The tests use the result without testing it, so the name must be one the form carries.
    QCheckBox* marca(FrmPantallaModelo& f, const char* nombre, int indice = 0)
    {
        return qobject_cast<QCheckBox*>(ctl::tryFind(&f, nombre, indice));
    }
    // isVisibleTo asks whether the control would show if the form did, so the answer does not
    // depend on the window being on the screen. A missing control counts as not visible, so an
    // expectation of false passes for a hidden control and for one the form lacks.
    bool visible(FrmPantallaModelo& f, const char* nombre, int indice)
    {
        QWidget* w = ctl::tryFind(&f, nombre, indice);
        return w && w->isVisibleTo(&f);
    }
    std::string rotulo(FrmPantallaModelo& f, const char* nombre, int indice)
    {
        QWidget* w = ctl::tryFind(&f, nombre, indice);
        return w ? ctl::caption(w) : "<none>";
    }
};

TEST_F(Pantallas322, AccruedQuotasAreTheirBasesAtTheRatesOfTheScreen)
{
    // Each row types one base and names the quota it must give. The base 12.35 checks the rounding
    // to cents: at 8% it gives 0.988, held as 0.99. The base 1000 checks a rate with decimals: at
    // 1.75% it gives 17.50.
    struct Caso {
        const char* formulario;
        bool flag;
        const char* objeto;
        const char* base;
        const char* cuota;
        const char* importe;
        const char* esperada;
    } casos[] = {
        {"F322_DEVEN", false, "DEC_322", "OI_BI4", "OI_CT4", "1000", "40"},
        {"F322_DEVEN", false, "DECLARACION", "RG_BI4", "RG_CT4", "1000", "40"},
        {"F322_DEVEN", false, "DECLARACION", "RG_BI16", "RG_CT16", "500", "80"},
        {"F322_DEVEN", false, "DEC_322", "OI_BI16", "OI_CT16", "500", "80"},
        {"F322_DEVENGADO", true, "DECLARACION", "RG_BI18", "RG_CT18", "500", "90"},
        {"F322_DEVENGADO", true, "DEC_322", "OI_BI18", "OI_CT18", "500", "90"},
        {"F322_DEVENGADO", true, "DEC_322", "OI_BI8", "OI_CT8", "12.35", "0.99"},
        {"F322_DEVENGADO", true, "DECLARACION", "RE_BI175", "RE_CT175", "1000", "17.50"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.formulario) + " " + c.base);
        // The flag is static and outlives the round, so it is set both to true and to false,
        // before the return is made and the form opened. A round that skipped this would start
        // with the value the last one left.
        KOVEL_MAIN::boo2Semestre2010 = c.flag;
        auto datos = miembro("322", 2010, c.flag ? "D" : "M");
        auto f = abrir(c.formulario, datos);
        EXPECT_FALSE(habilitada(*f, c.objeto, c.cuota)) << "computed quotas are closed";
        EXPECT_FALSE(habilitada(*f, "DECLARACION", "TOT_CT"));
        teclear(*f, c.objeto, c.base, c.importe);
        EXPECT_EQ(importe(datos, c.objeto, c.cuota), C(c.esperada));
        // The return is new and a single base has been typed, so the total must equal that one
        // quota. A second amount typed before this line would break the equality.
        EXPECT_EQ(importe(datos, "DECLARACION", "TOT_CT"), C(c.esperada));
        EXPECT_NE(texto(*f, c.objeto, c.cuota), "");
        EXPECT_EQ(cajas(), std::vector<std::string>{});
    }
}

TEST_F(Pantallas322, TheManualQuotaSetFollowsTheSpecialRegime)
{
    // The counts follow from the regime: under "S" or "X" the set is three intragroup quotas plus
    // seven rated ones, 10 in all; under "N" or an empty mark only the seven remain.
    struct Caso {
        const char* regimen;
        std::size_t cuotas;
        bool intragrupoAbierto;
    } casos[] = {{"S", 10, true}, {"X", 10, true}, {"N", 7, false}, {"", 7, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("'") + c.regimen + "'");
        auto datos = miembro("322", 2010, "M", c.regimen);
        // Stored before the form opens, so that a box emptied by the form can be told from one
        // that never had an amount.
        asignar(datos, "DEC_322", "OI_BI4", Value(*Currency::parse("200")));
        auto f = abrir("F322_DEVEN", datos);
        // The cast is unchecked: it holds only while the form opened under this name is a
        // FrmDeven. It is needed to reach colCuotas().
        auto* d = static_cast<FrmDeven*>(f.get());
        EXPECT_EQ(d->colCuotas().size(), c.cuotas);
        EXPECT_EQ(habilitada(*f, "DEC_322", "OI_BI4"), c.intragrupoAbierto);
        EXPECT_EQ(texto(*f, "DEC_322", "OI_BI4").empty(), !c.intragrupoAbierto)
            << "without the regime the intragroup boxes show nothing";
        // The emptied boxes reach the data only at the next transfer.
        EXPECT_EQ(importe(datos, "DEC_322", "OI_BI4"), C("200"));
        marca(*f, "chk")->setChecked(true);
        EXPECT_EQ(habilitada(*f, "DEC_322", "OI_CT4"), c.intragrupoAbierto);
        EXPECT_TRUE(habilitada(*f, "DECLARACION", "RE_CT175"));
        EXPECT_FALSE(habilitada(*f, "DECLARACION", "TOT_CT"));
        // Typing in one box transfers the others to the data as well. Without the regime the
        // emptied intragroup box then replaces the stored 200 with 0, which is why the amount was
        // still 200 a few lines above.
        teclear(*f, "DECLARACION", "RG_BI7", "100");
        if (!c.intragrupoAbierto) EXPECT_EQ(importe(datos, "DEC_322", "OI_BI4"), C("0"));
        EXPECT_EQ(cajas(), std::vector<std::string>{});
    }
}

TEST_F(Pantallas322, UntickingManualQuotasComputesThemAgainAndLeavesTheCursorInBox13)
{
    for (const char* formulario : {"F322_DEVEN", "F322_DEVENGADO"}) {
        SCOPED_TRACE(formulario);
        const bool nuevos = std::string(formulario) == "F322_DEVENGADO";
        KOVEL_MAIN::boo2Semestre2010 = nuevos;
        auto datos = miembro("322", 2010, "M");
        auto f = abrir(formulario, datos);
        f->activateWindow();
        // Qt gives keyboard focus only inside the active window. Without this, focusWidget() could
        // be null at the end of the round and the check on box 13 would fail.
        QApplication::setActiveWindow(f.get());
        EXPECT_FALSE(ctl::tryFind(f.get(), "cmd", 2)->isEnabled()) << "first of the walk";
        const char* baseAlta = nuevos ? "RG_BI18" : "RG_BI16";
        const char* cuotaAlta = nuevos ? "RG_CT18" : "RG_CT16";
        const char* grupoAlta = nuevos ? "OI_CT18" : "OI_CT16";
        teclear(*f, "DECLARACION", baseAlta, "500");
        teclear(*f, "DEC_322", nuevos ? "OI_BI18" : "OI_BI16", "100");
        // An amount typed straight into a quota that has no rate. It is there to show that the
        // later recalculation leaves such quotas alone.
        teclear(*f, "DECLARACION", "AI_CT", "10");
        marca(*f, "chk")->setChecked(true);
        EXPECT_EQ(importe(datos, "DECLARACION", cuotaAlta), C(nuevos ? "90" : "80")) << "ticking changes no quota";
        // Both typed quotas differ from what their bases give (150 against 90 or 80, and 1 against
        // 18 or 16), so the recalculation after unticking is visible in each.
        teclear(*f, "DECLARACION", cuotaAlta, "150");
        teclear(*f, "DEC_322", grupoAlta, "1");
        EXPECT_EQ(valor(datos, "DECLARACION", "DEVEN_MANUAL"), "S");
        EXPECT_EQ(importe(datos, "DECLARACION", cuotaAlta), C("150"));
        marca(*f, "chk")->setChecked(false);
        // Lets events still queued by the untick run before the enabled state, the data and the
        // focus are read.
        QApplication::processEvents();
        EXPECT_FALSE(habilitada(*f, "DECLARACION", cuotaAlta));
        EXPECT_FALSE(habilitada(*f, "DEC_322", grupoAlta));
        EXPECT_EQ(valor(datos, "DECLARACION", "DEVEN_MANUAL"), "N");
        // The bases were never changed, so the typed 150 gives way to 500 at the high rate: 90 at
        // 18% or 80 at 16%.
        EXPECT_EQ(importe(datos, "DECLARACION", cuotaAlta), C(nuevos ? "90" : "80"));
        EXPECT_EQ(importe(datos, "DEC_322", grupoAlta), C(nuevos ? "18" : "16"));
        EXPECT_EQ(importe(datos, "DECLARACION", "AI_CT"), C("10")) << "unrated quotas stay typed";
        // The widget with the focus is a child inside the bound control, so its parent is what is
        // compared. The test for null keeps a lost focus a failed expectation instead of a crash.
        EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->parentWidget() : nullptr,
                  control(*f, "DECLARACION", "RG_BI4"))
            << "the focus ends in box 13";
        EXPECT_EQ(cajas(), std::vector<std::string>{});
    }
}

// Two forms are opened in turn on the same data, so the accrued total left by the first enters the
// difference worked out by the second.
TEST_F(Pantallas322, AGroupMembers390KeepsItsAccruedAndDeductibleBoxesInDec390)
{
    auto datos = miembro("390", 2009, "0");
    // Stored in DECLARACION although the boxes of this screen live in DEC_390: the manual mode is
    // the one value here that does not move with them.
    asignar(datos, "DECLARACION", "DEVEN_MANUAL", Value("S"));
    auto f = abrir("F322_DEVEN", datos);
    EXPECT_EQ(f->strPantalla(), "F390_DEVEN");
    EXPECT_EQ(f->strObjetoCasillas(), "DEC_390");
    EXPECT_TRUE(marca(*f, "chk")->isChecked()) << "the mode still comes from DECLARACION";
    EXPECT_TRUE(habilitada(*f, "DEC_390", "OI_CT4"));
    marca(*f, "chk")->setChecked(false);
    teclear(*f, "DEC_390", "OI_BI16", "500");
    teclear(*f, "DEC_390", "RG_BI4", "1000");
    EXPECT_EQ(importe(datos, "DEC_390", "OI_CT16"), C("80"));
    EXPECT_EQ(importe(datos, "DEC_390", "RG_CT4"), C("40"));
    // 500 at 16% is 80 and 1000 at 4% is 40. The two quotas, one intragroup and one general, add
    // up to 120.
    EXPECT_EQ(importe(datos, "DEC_390", "TOT_CT"), C("120"));
    EXPECT_TRUE(visible(*f, "lblDat", 11)) << "a member's 390 shows the group line";
    EXPECT_NE(rotulo(*f, "lblDat", 11), "#");

    auto d = abrir("F322_DEDU", datos);
    EXPECT_EQ(d->strPantalla(), "F390_DEDU");
    // The row's label has index 13, while its number and its box share index 7. The same box is
    // expected to show on a 322 in the test of the deductible boxes.
    for (const char* w : {"lbl", "lblCte", "txt"})
        EXPECT_FALSE(visible(*d, w, std::string(w) == "lbl" ? 13 : 7)) << w << ": no prorrata row on a 390";
    EXPECT_FALSE(habilitada(*d, "DEC_390", "ID_TOT"));
    teclear(*d, "DEC_390", "ID_OGRP", "30");
    teclear(*d, "DEC_390", "ID_OI", "20");
    EXPECT_EQ(importe(datos, "DEC_390", "ID_TOT"), C("50"));
    // The accrued 120 from the first form less the deductible 30 + 20 leaves 70.
    EXPECT_EQ(importe(datos, "DEC_390", "ID_DIF"), C("70"));
    EXPECT_EQ(cajas(), std::vector<std::string>{});
}

TEST_F(Pantallas322, DeductibleBoxesOpenByPeriodAndRegime)
{
    // The two marks act separately. Box 34 follows the regime, open under "S" and "X" and closed
    // under "N" and empty; box 55 follows the period, open only under "D". The four rows cover
    // each combination of open and closed.
    struct Caso {
        const char *periodo, *regimen;
        bool abierta34, abierta55;
    } casos[] = {{"D", "S", true, true}, {"N", "N", false, false}, {"D", "", false, true}, {"M", "X", true, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.periodo) + " '" + c.regimen + "'");
        auto f = abrir("F322_DEDU", miembro("322", 2010, c.periodo, c.regimen));
        EXPECT_EQ(f->strPantalla(), "F322_DEDU");
        EXPECT_EQ(habilitada(*f, "DEC_322", "ID_OGRP"), c.abierta34);
        EXPECT_EQ(habilitada(*f, "DEC_322", "ID_REG_PROR"), c.abierta55);
        EXPECT_TRUE(visible(*f, "txt", 7));
        EXPECT_FALSE(habilitada(*f, "DECLARACION", "ID_TOT"));
        EXPECT_TRUE(habilitada(*f, "DECLARACION", "ID_OI"));
    }
}

TEST_F(Pantallas322, OtherDataTakesTheNorvelaShareOfTheDifference)
{
    auto datos = miembro("322", 2010, "M");
    // Put in the data before opening, because the box itself is closed on this form and cannot be
    // typed in.
    asignar(datos, "DECLARACION", "ID_DIF", Value(*Currency::parse("600")));
    auto f = abrir("F322_OTROS_DATOS", datos);
    EXPECT_EQ(f->strPantalla(), "F322_OTROS_DATOS");
    EXPECT_EQ(rotulo(*f, "lblCte", 1), "41");
    EXPECT_EQ(rotulo(*f, "lblCte", 4), "44");
    EXPECT_FALSE(habilitada(*f, "DECLARACION", "ID_DIF"));
    EXPECT_FALSE(habilitada(*f, "DECLARACION", "CUOTA_NRV"));
    teclear(*f, "DECLARACION", "POR_NRV", "33.33");
    // 33.33% of 600 is 199.98; taking away the 50 typed next leaves the 149.98 expected in
    // RDO_INICIAL.
    EXPECT_EQ(importe(datos, "DECLARACION", "CUOTA_NRV"), C("199.98"));
    teclear(*f, "DECLARACION", "CUOTA_COMP", "50");
    EXPECT_EQ(importe(datos, "DEC_322", "RDO_INICIAL"), C("149.98"));
    // A typed zero is replaced by 100, both in the box and in the sum, so the quota returns to the
    // full 600 and does not drop to nothing.
    teclear(*f, "DECLARACION", "POR_NRV", "0");
    EXPECT_EQ(texto(*f, "DECLARACION", "POR_NRV"), "100,00") << "a zero share is the whole";
    EXPECT_EQ(importe(datos, "DECLARACION", "CUOTA_NRV"), C("600"));
    // The help line speaks only while box 44 has the focus.
    auto* linea = qobject_cast<QLabel*>(ctl::tryFind(f.get(), "LblInformativa", 0));
    ASSERT_NE(linea, nullptr);
    // The signal is emitted by hand, so what is tested is the form's answer to it; the real focus
    // does not move.
    emit qobject_cast<ctlTextBox*>(control(*f, "DECLARACION", "CUOTA_COMP"))->GotFocus();
    EXPECT_NE(linea->text().toStdString(), "");
    emit qobject_cast<ctlTextBox*>(control(*f, "DECLARACION", "CUOTA_COMP"))->LostFocus();
    EXPECT_EQ(linea->text().toStdString(), "");
    emit qobject_cast<ctlTextBox*>(control(*f, "DECLARACION", "POR_NRV"))->GotFocus();
    EXPECT_EQ(linea->text().toStdString(), "");
    EXPECT_EQ(cajas(), std::vector<std::string>{});
}

TEST_F(Pantallas322, BoxFortyNineIsTheNorvelaQuotaLessTheEarlierOnesPlusTheRegularisation)
{
    // Box 60 of the result page enters box 49 with the other-data page's
    // recalculation.
    auto datos = miembro("322", 2010, "D");
    asignar(datos, "DECLARACION", "ID_DIF", Value(*Currency::parse("500")));
    // The regularisation carries its own sign and is added, so a stored -80 lowers the result.
    asignar(datos, "DEC_322", "RES_REG_AN", Value(*Currency::parse("-80")));
    auto f = abrir("F322_OTROS_DATOS", datos);
    // The full share keeps the quota at 500, which leaves only the two adjustments to be seen in
    // the result. Typing also starts the recalculation that the stored amounts alone have not had.
    teclear(*f, "DECLARACION", "POR_NRV", "100");
    teclear(*f, "DECLARACION", "CUOTA_COMP", "120");
    EXPECT_EQ(importe(datos, "DEC_322", "RDO_INICIAL"), C("300")) << "500 - 120 - 80";
    EXPECT_EQ(cajas(), std::vector<std::string>{});
}

TEST_F(Pantallas322, TheResultScreenClosesItsComputedBoxesAndKeepsBox51Empty)
{
    KOVEL_MAIN::boo2Semestre2010 = true;
    auto datos = miembro("322", 2010, "D");
    asignar(datos, "DEC_322", "RDO_INICIAL", Value(*Currency::parse("380")));
    // A leftover amount that opening must discard: box 51 goes to 0 in the data, and the result
    // equals the initial 380.
    asignar(datos, "DEC_322", "RDOS_ANT", Value(*Currency::parse("33")));
    auto f = abrir("F322_RESUL", datos);
    EXPECT_EQ(importe(datos, "DEC_322", "RDO_AUTOLIQ"), C("380")) << "recalculated on opening, no earlier results";
    EXPECT_EQ(importe(datos, "DEC_322", "RDOS_ANT"), C("0"));
    EXPECT_TRUE(habilitada(*f, "DEC_322", "RES_REG_AN")) << "December";
    EXPECT_FALSE(habilitada(*f, "DEC_322", "RDO_INICIAL"));
    EXPECT_FALSE(habilitada(*f, "DEC_322", "RDO_AUTOLIQ"));
    EXPECT_FALSE(habilitada(*f, "DEC_322", "RDOS_ANT"));
    // The data hold 0 while the box shows nothing, so the text and the amount are checked apart.
    EXPECT_EQ(texto(*f, "DEC_322", "RDOS_ANT"), "");
    EXPECT_EQ(texto(*f, "DEC_322", "RDO_INICIAL"), "380,00");
    EXPECT_TRUE(marca(*f, "chkAuto")->isEnabled());
    marca(*f, "chkAuto")->setChecked(true);
    EXPECT_EQ(valor(datos, "DEC_322", "AUT_COMP"), "N") << "the mark alone takes and recalculates nothing";
    EXPECT_FALSE(habilitada(*f, "DEC_322", "RDOS_ANT"));
    EXPECT_EQ(texto(*f, "DEC_322", "RDOS_ANT"), "");
    // Any transfer would do here. Leaving this box carries the pending tick into the data, where
    // AUT_COMP was still "N".
    teclear(*f, "DEC_322", "RES_REG_AN", "10");
    EXPECT_EQ(valor(datos, "DEC_322", "AUT_COMP"), "S") << "taken with the next transfer";
    EXPECT_EQ(cajas(), std::vector<std::string>{});

    // Another period: box 60 closed.
    auto g = abrir("F322_RESUL", miembro("322", 2010, "N"));
    EXPECT_FALSE(habilitada(*g, "DEC_322", "RES_REG_AN"));
}

TEST_F(Pantallas322, WithoutActivityAndAZeroResultTheComplementaryMarkIsClosed)
{
    struct Caso {
        const char* inicial;
        bool abierta;
    } casos[] = {{"0", false}, {"250", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.inicial);
        auto datos = miembro("322", 2010, "M");
        // Stored as marked, so that the zero result is seen to untick the box as well as disable
        // it.
        asignar(datos, "DEC_322", "AUT_COMP", Value("S"));
        asignar(datos, "DEC_322", "RDO_INICIAL", Value(*Currency::parse(c.inicial)));
        auto f = abrir("F322_RESUL", datos);
        // The no-activity mark is "X" in both rounds, so the result alone decides: 0 closes the
        // mark and 250 leaves it open and ticked.
        EXPECT_EQ(valor(datos, "DEC_322", "SIN_ACT"), "X");
        EXPECT_EQ(marca(*f, "chkAuto")->isEnabled(), c.abierta);
        EXPECT_EQ(marca(*f, "chkAuto")->isChecked(), c.abierta);
    }
}

TEST_F(Pantallas322, SpecialOperationsByModelAndHalfOfTheYear)
{
    struct Caso {
        const char* modelo;
        const char* periodo;
        bool flag;
        const char* clave;
        const char* objeto;
        bool quinta;
        const char* numeroQuinta;
        const char* primerNumero;
        bool grupo;
    } casos[] = {
        {"322", "M", false, "F322_OPERESP", "DEC_322", false, "", "124", true},
        {"322", "D", true, "F322_OPERESP", "DEC_322", true, "128", "124", true},
        {"303", "4", true, "F303_OPERESP", "DEC_303", true, "108", "", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.clave + std::string(c.flag ? " 2nd half" : ""));
        KOVEL_MAIN::boo2Semestre2010 = c.flag;
        // The 303 round also uses a group member, so its hidden group line shows that the header
        // follows the model and not the taxpayer.
        auto datos = miembro(c.modelo, 2010, c.periodo);
        // Gives the monthly-refund line its "Si" in the 303 round; in the 322 rounds that line
        // stays hidden.
        asignar(datos, "DECLARACION", "RDM", Value("S"));
        auto f = abrir("F322_OPERESP", datos);
        EXPECT_EQ(f->strPantalla(), c.clave);
        EXPECT_EQ(ctl::tryFind(f.get(), "cmd", 3), nullptr) << "the last page";
        EXPECT_EQ(visible(*f, "txt", 0), c.quinta);
        if (c.quinta) EXPECT_EQ(rotulo(*f, "lblCte", 0), c.numeroQuinta);
        EXPECT_EQ(rotulo(*f, "lblCte", 1), c.primerNumero);
        EXPECT_EQ(visible(*f, "lblDat", 11), c.grupo);
        EXPECT_EQ(visible(*f, "lblCab", 10), c.grupo);
        EXPECT_EQ(visible(*f, "lblDat", 7), !c.grupo);
        if (!c.grupo) EXPECT_EQ(rotulo(*f, "lblDat", 7), "Si");
        teclear(*f, c.objeto, "EXPOR", "1500");
        teclear(*f, c.objeto, "ENT_INT", "250");
        EXPECT_EQ(importe(datos, c.objeto, "EXPOR"), C("1500"));
        EXPECT_EQ(texto(*f, c.objeto, "EXPOR"), "1.500,00");
        EXPECT_EQ(importe(datos, c.objeto, "ENT_INT"), C("250")) << "no box changes another";
        f->cmd_Click(0);
        EXPECT_TRUE(f->booAceptar) << ::testing::PrintToString(cajas());
        // Read from the database after accepting, not from the data in memory, so it shows that
        // the amount was stored. The query has no condition and relies on the table giving this
        // return's row.
        EXPECT_EQ(consulta(std::string("SELECT EXPOR FROM ") + c.objeto), "1500");
    }
}

TEST_F(Pantallas322, AdditionalInformationNumbersItsBoxesFrom70AndAcceptsWarning104)
{
    KOVEL_MAIN::boo2Semestre2010 = true;
    auto datos = miembro("322", 2010, "D");
    auto f = abrir("F322_INF_ADIC", datos);
    // The number shown is the label's index plus 70, as in 50 + 70 = 120. The first, a middle and
    // the last checks together catch a shift in the numbering.
    EXPECT_EQ(rotulo(*f, "lblCte", 0), "70");
    EXPECT_EQ(rotulo(*f, "lblCte", 50), "120");
    EXPECT_EQ(rotulo(*f, "lblCte", 53), "123");
    EXPECT_TRUE(visible(*f, "lblDat", 11)) << "the group line on a 322";
    EXPECT_FALSE(visible(*f, "lblDat", 7));
    // The whole set is compared, so a warning added to the accepted ones fails here just as one
    // removed does.
    EXPECT_EQ(model322::InfoAdicional322(true).avisosAceptados, (std::set<std::int32_t>{104, 75, 174, 175, 176, 77}));
    teclear(*f, "DEC_322", "IA_BC_BI18", "1000");
    // One base of 1000 at 18% fills both quotas of its row with 180, and as the only amount typed
    // it is also the total.
    EXPECT_EQ(importe(datos, "DEC_322", "IA_BC_CS18"), C("180"));
    EXPECT_EQ(importe(datos, "DEC_322", "IA_BC_CD18"), C("180"));
    EXPECT_EQ(importe(datos, "DEC_322", "IA_TOT_CD"), C("180"));
    EXPECT_EQ(cajas(), std::vector<std::string>{});
}

} // namespace
} // namespace pruebas322

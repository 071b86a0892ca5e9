// A user's road through simplified-regime returns in the real program
// offscreen: the taxpayer's returns, New, the period dialog and a 310 of
// 2010 quarter 2, one of quarter 3 and a 391 of 2009; in the container the
// chain of its screens to the last (activities by heading with a special
// heading's extension, the agricultural activities, for the 391 the
// simplified-regime result, the general-regime activity in the layout of
// the half-year, the other data, the result, and for the 391 the invoice
// books), amounts typed and the engine's boxes seen after each box left, a
// module window, a serious error and a warning answered; then each return
// closed, reopened from the list and seen with the same values and results.
#include "lista_prueba.h"

#include "main-program/declarations/list/f_declaracion_lista.h"
#include "main-program/declarations/list/f_periodo.h"
#include "main-program/model303/pantallas_303.h"
#include "main-program/model390/pantallas_390.h"
#include "main-program/simplified/f_dec_simp.h"
#include "main-program/shell/mdi.h"
#include "main-program/simplified/pantallas_simplificado.h"
#include "main-program/startup/kovel_main.h"

#include "common/widgets/controls.h"
#include "common/widgets/flex_grid.h"
#include "platform/testing/window_picture.h"
#include "screens/cls_gestor_pantallas.h"
#include "screens/f_lista.h"

#include "screens/cls_controlador_grid.h"

#include <QComboBox>
#include <QPushButton>

namespace pruebas_lista {
namespace {

namespace ctl = kovel::controls;
using kovel::MsgAnswer;
using kovel::testing::saveWindowPicture;

// Looks the control up through the screen manager, by the screen's own key plus object and
// property. c starts as null and stays so when the layout has no such property; the result step of
// quarter 3 relies on that for INT_DEMORA_1. The cast is unchecked, so f must really be a
// FrmPantallaModelo.
QWidget* caja(QWidget* f, const char* objeto, const char* propiedad)
{
    QObject* c = nullptr;
    auto* p = static_cast<FrmPantallaModelo*>(f);
    KOVEL_MAIN::objGestorPantallas->booObtenerReferenciaControl(p, p->strPantalla(), objeto, propiedad, c);
    return qobject_cast<QWidget*>(c);
}
// Setting the text does not leave the box, and the dependent boxes are computed on leaving it, so
// LostFocus is invoked by name afterwards. The call is direct on the same thread: when it opens a
// pick list, the list has been answered by the time teclear returns, and the next line can read
// its effect.
void teclear(QWidget* f, const char* objeto, const char* propiedad, const char* texto)
{
    QWidget* c = caja(f, objeto, propiedad);
    ASSERT_NE(c, nullptr) << propiedad;
    ctl::setText(c, texto);
    QMetaObject::invokeMethod(c, "LostFocus");
}
std::string ver(QWidget* f, const char* objeto, const char* propiedad)
{
    QWidget* c = caja(f, objeto, propiedad);
    return c ? ctl::text(c) : "<none>";
}
// The index belongs to the screen and the model: Next on the agricultural activities is 3 on the
// 310 but 2 on the 391, so each step passes its own.
void pulsar(QWidget* f, int boton) { static_cast<FrmPantallaModelo*>(f)->cmd_Click(static_cast<std::int16_t>(boton)); }
// A step that leaves its screen open has failed: it is closed so the road goes on.
void cerrada(QWidget* f)
{
    if (!f->isVisible()) return;
    ADD_FAILURE() << f->objectName().toStdString() << " stayed open";
    // Rejecting ends the dialog's modal loop, so the call that opened it returns and the test can
    // go on to report the failure instead of waiting for ever.
    static_cast<QDialog*>(f)->reject();
}

// The open simplified-regime container, once its load has run.
std::function<QWidget*()> simplificado()
{
    // A finder is returned and not a window, because the container does not exist yet when the
    // step is declared.
    return []() -> QWidget* {
        // allWidgets() also holds hidden windows, so the type is not enough: the container must
        // have finished its load, which booActivo tells, and be visible.
        for (QWidget* w : QApplication::allWidgets())
            if (auto* c = qobject_cast<F_DEC_SIMP*>(w); c && c->booActivo() && c->isVisible()) return c;
        return nullptr;
    };
}

// Picks the row of the code in the pick list now open.
void elegir(QWidget* w, const char* codigo)
{
    auto* l = static_cast<F_LISTA*>(w);
    // The code stands in column 0. A cell without an item gives null, hence the test on c before
    // its text is read; trimming lets a padded code match.
    for (int fila = 0; fila < l->grdLista->rowCount(); ++fila)
        if (auto* c = l->grdLista->item(fila, 0); c && c->text().trimmed() == codigo) {
            // The row is made both current and selected before the button is clicked, so the
            // choice is the same whichever of the two the list reads.
            l->grdLista->setCurrentCell(fila, 0);
            l->grdLista->selectRow(fila);
            l->cmd[0]->click();
            return;
        }
    // A missing code is recorded as a failure, and the other button is pressed so that the modal
    // list does not hold up the steps behind it.
    ADD_FAILURE() << "no row " << codigo;
    l->cmd[1]->click();
}

// Adds to the program fixture the one step that each new return begins with, the choice of year
// and period.
class RecorridoSimplificado : public ConPrograma {
protected:
    // Only queues the step; the dialog appears later, when the list's New button is pressed.
    // ejercicio is matched by its text and fila is a zero-based row: "2010" with 1 is the second
    // quarter, with 2 the third, and "2009" with 0 leads to the 391.
    void periodo(const char* nombre, const char* ejercicio, int fila)
    {
        // The lambda runs after periodo has returned, so it captures by value. The copied pointer
        // stays good because the callers pass string literals.
        paso(nombre, modal<F_PERIODO>(), [ejercicio, fila](QWidget* w) {
            auto* d = static_cast<F_PERIODO*>(w);
            d->cboEjercicio()->setCurrentIndex(d->cboEjercicio()->findText(ejercicio));
            d->cboPeriodo()->setCurrentIndex(fila);
            d->Cmd_Click(0);
        });
    }
};

// Each part first queues its steps in the order the windows will open, then presses a button of
// the list, which works through them, and at last checks the script's end and the database. The
// parts share one program and one database: the reopening needs the 391 saved before it, and the
// Basque part needs the invoice numbers typed in Spanish.
TEST_F(RecorridoSimplificado, ThreeSimplifiedReturnsTypedSavedAndReopened)
{
    ASSERT_TRUE(arrancar()) << ::testing::PrintToString(cajas());
    // The screens of the three modules are registered before the list is opened, so that their
    // keys are known when a return asks for them.
    model303::RegistrarPantallas();
    model390::RegistrarPantallas();
    simplificado::RegistrarPantallas();
    declarante(kNif, "Zubiaurre Torres, Ane", "SIMP");
    ejecutar("UPDATE PERSONAS SET ACT_CL = '1', ACT_EPI = '45300', ACT_DES = 'Epígrafe 45300'");
    F_DECLARACION_LISTA* lista = abrirLista();
    ASSERT_NE(lista, nullptr) << ::testing::PrintToString(cajas());
    ASSERT_TRUE(esperar([&] { return lista->isVisible(); }));
    m_cajas.answer(MsgAnswer::Yes);   // warnings answered Yes

    // ---- 310 of 2010, second quarter, in Spanish ----
    periodo("periodo 310 T2", "2010", 1);
    paso("contenedor 310 T2", simplificado(), [](QWidget* w) {
        auto* c = static_cast<F_DEC_SIMP*>(w);
        // Quarter 2 leaves the half-year flag off. The screens take their layout from it, so this
        // run meets the older ones, with a single base and rate.
        EXPECT_FALSE(KOVEL_MAIN::boo2Semestre2010);
        EXPECT_FALSE(ctl::find(c, "pnlAnual")->isVisibleTo(c));
        // The screens opened by this button are answered by the steps queued below, not by this
        // lambda.
        c->cmd_Click(13);   // the chain from the activities by heading
        saveWindowPicture(c, "F_DEC_SIMP_310_T2");
        c->cmd_Click(1);
    });
    // This step is queued before the two pick lists, although they are answered while it is still
    // running: they open from inside its own calls.
    paso("actividades 310", modal<FrmActividadesSimplificado>(), [this](QWidget* f) {
        teclear(f, "DEC_310", "EPI_COD_1", "45300");   // asks the extension
        // Already "1" here, because the list opened by typing the heading was answered within the
        // line above.
        EXPECT_EQ(ver(f, "DEC_310", "EPIG_EXT_1"), "1");
        EXPECT_TRUE(ctl::enabled(caja(f, "DEC_310", "MODULO_1_1")));
        teclear(f, "DEC_310", "MODULO_1_1", "2");
        teclear(f, "DEC_310", "MODULO_2_1", "1");
        teclear(f, "DEC_310", "IND_CORR_1", "1");
        EXPECT_NE(ver(f, "DEC_310", "INGR_CAL_1"), "");
        // A seasonal type without its amount: a serious error keeps the screen.
        static_cast<FrmActividadesSimplificado*>(f)->cmdL_Click(11);
        // The boxes are emptied just before the press, so that front() below is the message of
        // this press and not an earlier one.
        m_cajas.clear();
        pulsar(f, 2);
        EXPECT_TRUE(f->isVisible());
        // An ASSERT, since front() on an empty list would be undefined behaviour.
        ASSERT_FALSE(m_cajas.boxes().empty());
        EXPECT_NE(m_cajas.boxes().front().text.find("Una actividad de temporada necesita su importe."), std::string::npos);
        // With the amount given, the same button that was refused above now leaves the screen.
        teclear(f, "DEC_310", "IMP_TEMP_1", "100");
        saveWindowPicture(f, "F310_ACT_RS_recorrido");
        pulsar(f, 2);
        cerrada(f);
    });
    // The extension and the season are both asked through F_LISTA, so only the order of these two
    // steps tells them apart. It must follow the order in which the activities step opens them.
    paso("extension 45300", modal<F_LISTA>(), [](QWidget* w) { elegir(w, "1"); });
    paso("temporada", modal<F_LISTA>(), [](QWidget* w) { elegir(w, "1"); });
    paso("agricolas 310", modal<FrmActividadesAgricolas>(), [](QWidget* f) {
        teclear(f, "DEC_310", "EPI_ACT_1", "06920");
        teclear(f, "DEC_310", "INGR_TRIM_1", "10000");
        // The screen shows "9,00" while the column read after the run gives "9": checks on boxes
        // use the display format, checks on the database the plain number.
        EXPECT_EQ(ver(f, "DEC_310", "INGR_ACT_1"), "9,00");
        saveWindowPicture(f, "F310_ACT_AG_recorrido");
        pulsar(f, 3);   // Next
        cerrada(f);
    });
    paso("regimen general 310", modal<FrmActividadRG>(), [](QWidget* f) {
        // Read before anything is typed: the rate comes with the new return. It then gives 1000 x
        // 16 % = 160,00, and less the 60 deducted, 100,00.
        EXPECT_EQ(ver(f, "DEC_310", "TIPO"), "16,00");
        teclear(f, "DEC_310", "BASE_IMP", "1000");
        EXPECT_EQ(ver(f, "DEC_310", "CUOTA_IVA_DEV"), "160,00");
        teclear(f, "DEC_310", "CUOTA_IVA_DEDU", "60");
        EXPECT_EQ(ver(f, "DEC_310", "CUOTA_RES_REG_GEN"), "100,00");
        saveWindowPicture(f, "F310_ACT_RG_recorrido");
        pulsar(f, 3);   // Next on the 310
        cerrada(f);
    });
    paso("otros datos 310", modal<FrmOtrosDatosSimplificado>(), [](QWidget* f) {
        // The 100,00 worked out on the previous screen appears here without being typed, since the
        // screens of the chain work on the same return.
        EXPECT_EQ(ver(f, "DEC_310", "CUOTA_RES_REG_GEN"), "100,00");
        EXPECT_NE(ver(f, "DEC_310", "TOT_INGR_CTA"), "");
        teclear(f, "DEC_310", "CUOTA_COMPENSAR", "40");
        saveWindowPicture(f, "F310_OTROS_DATOS_recorrido");
        pulsar(f, 3);
        cerrada(f);
    });
    paso("resultado 310", modal<FrmResultado310>(), [](QWidget* f) {
        EXPECT_TRUE(static_cast<FrmResultado310*>(f)->booAntiguo());
        EXPECT_NE(ver(f, "DEC_310", "RESULTADO"), "");
        saveWindowPicture(f, "F310_RESUL_recorrido");
        pulsar(f, 0);   // the last screen of the chain
        cerrada(f);
    });
    // New starts the whole script; the call comes back once the return has been closed.
    lista->cmd_Click(0);
    // A step whose window never came leaves the script unfinished. The test stops here then,
    // because the next part would queue its steps behind the leftover ones.
    ASSERT_TRUE(guionTerminado()) << ::testing::PrintToString(pendientes()) << ::testing::PrintToString(cajas());
    // The column joins a leading 1, the heading 45300 and the extension 1. Quarter 3 picks
    // extension 2 and so stores 1453002.
    EXPECT_EQ(valor("SELECT EPIGRAFE_1 FROM DEC_310 WHERE PERIODO = '2'"), "1453001");
    EXPECT_EQ(valor("SELECT INGR_ACT_1 FROM DEC_310 WHERE PERIODO = '2'"), "9");
    EXPECT_EQ(valor("SELECT IMP_TEMP_1 FROM DEC_310 WHERE PERIODO = '2'"), "100");
    EXPECT_EQ(valor("SELECT CUOTA_RES_REG_GEN FROM DEC_310 WHERE PERIODO = '2'"), "100");
    EXPECT_EQ(valor("SELECT COMP_ANT FROM DEC_310 WHERE PERIODO = '2'"), "40");   // CUOTA_COMPENSAR's column

    // ---- 310 of 2010, third quarter: the second half's flag ----
    periodo("periodo 310 T3", "2010", 2);
    paso("contenedor 310 T3", simplificado(), [](QWidget* w) {
        auto* c = static_cast<F_DEC_SIMP*>(w);
        // From the third quarter of 2010 the flag is on, and the general-regime, other-data and
        // result steps below meet the newer layouts.
        EXPECT_TRUE(KOVEL_MAIN::boo2Semestre2010);
        c->cmd_Click(13);
        c->cmd_Click(1);
    });
    paso("actividades 310 T3", modal<FrmActividadesSimplificado>(), [](QWidget* f) {
        teclear(f, "DEC_310", "EPI_COD_1", "45300");
        EXPECT_EQ(ver(f, "DEC_310", "EPIG_EXT_1"), "2");
        teclear(f, "DEC_310", "MODULO_1_1", "2");
        teclear(f, "DEC_310", "IND_CORR_1", "1");
        EXPECT_NE(ver(f, "DEC_310", "INGR_CAL_1"), "");
        saveWindowPicture(f, "F310_ACT_RS_T3_recorrido");
        pulsar(f, 0);   // Accept moves on as Next does
        cerrada(f);
    });
    paso("extension 45300 T3", modal<F_LISTA>(), [](QWidget* w) { elegir(w, "2"); });
    paso("agricolas 310 T3", modal<FrmActividadesAgricolas>(), [](QWidget* f) {
        // Nothing is typed: an empty agricultural screen must not hold up the chain.
        pulsar(f, 3);
        cerrada(f);
    });
    paso("regimen general 310 T3", modal<FrmActividadRG>(), [](QWidget* f) {
        // One base for each rate row. The five quotas are 40, 70, 80, 160 and 180, which add up to
        // 530,00 on a total base of 5.000,00.
        for (const char* b : {"BASE_IMP_01", "BASE_IMP_02", "BASE_IMP_03", "BASE_IMP_04", "BASE_IMP_05"})
            teclear(f, "DEC_310", b, "1000");
        EXPECT_EQ(ver(f, "DEC_310", "BASE_IMP"), "5.000,00");
        EXPECT_EQ(ver(f, "DEC_310", "CUOTA_IVA_DEV"), "530,00");
        saveWindowPicture(f, "F310_ACT_RGENERAL_recorrido");
        pulsar(f, 3);
        cerrada(f);
    });
    paso("otros datos 310 T3", modal<FrmOtrosDatosSimplificado>(), [](QWidget* f) {
        // The box number printed beside the general-regime result is 78 in this layout and 79 in
        // the older one.
        EXPECT_EQ(ctl::caption(ctl::find(f, "lblCte", 7)), "78");
        EXPECT_EQ(ver(f, "DEC_310", "CUOTA_RES_REG_GEN"), "530,00");
        pulsar(f, 3);
        cerrada(f);
    });
    paso("resultado 310 T3", modal<FrmResultado310>(), [](QWidget* f) {
        EXPECT_FALSE(static_cast<FrmResultado310*>(f)->booAntiguo());
        EXPECT_EQ(caja(f, "DEC_310", "INT_DEMORA_1"), nullptr);
        saveWindowPicture(f, "F310_RESULTADO_recorrido");
        pulsar(f, 0);
        cerrada(f);
    });
    lista->cmd_Click(0);
    ASSERT_TRUE(guionTerminado()) << ::testing::PrintToString(pendientes()) << ::testing::PrintToString(cajas());
    EXPECT_EQ(valor("SELECT EPIGRAFE_1 FROM DEC_310 WHERE PERIODO = '3'"), "1453002");
    // TIPO holds the mean rate of the five rows: 530 / 5000 = 10.6 %.
    EXPECT_EQ(valor("SELECT TIPO FROM DEC_310 WHERE PERIODO = '3'"), "10.6");

    // ---- 391 of 2009 ----
    periodo("periodo 391", "2009", 0);
    paso("contenedor 391", simplificado(), [](QWidget* w) {
        auto* c = static_cast<F_DEC_SIMP*>(w);
        EXPECT_TRUE(ctl::find(c, "pnlAnual")->isVisibleTo(c));
        c->cmd_Click(13);   // the chain runs to the invoice books, its last screen
        saveWindowPicture(c, "F_DEC_SIMP_391");
        c->cmd_Click(1);
    });
    paso("actividades 391", modal<FrmActividadesSimplificado>(), [](QWidget* f) {
        teclear(f, "DEC_391", "EPI_COD_1", "45300");
        teclear(f, "DEC_391", "MODULO_1_1", "2");
        teclear(f, "DEC_391", "IND_CORR_1", "1");
        EXPECT_EQ(ver(f, "DEC_391", "CUOTA_DEVENG_RS_1"), "200,00");
        // On the 391 button 2 opens the module window, where on the 310 it moved on; Next is 7
        // here. The window is answered by its own step below before this call returns, so the next
        // line sees the activities screen again.
        pulsar(f, 2);   // "Detalle" of heading 1
        EXPECT_TRUE(f->isVisible());
        pulsar(f, 7);
        cerrada(f);
    });
    paso("extension 45300 391", modal<F_LISTA>(), [](QWidget* w) { elegir(w, "1"); });
    paso("modulos 391", modal<FrmModulos>(), [](QWidget* w) {
        auto* m = static_cast<FrmModulos*>(w);
        EXPECT_EQ(m->Controlador().lngFilas(), 2);
        saveWindowPicture(m, "F_MOD_391_recorrido");
        // click() does not move the focus in Qt. The button is given it first, so that the control
        // being edited is left as it would be by a user.
        ctl::find(m, "cmd", 0)->setFocus();
        static_cast<QPushButton*>(ctl::find(m, "cmd", 0))->click();
    });
    paso("agricolas 391", modal<FrmActividadesAgricolas>(), [](QWidget* f) {
        saveWindowPicture(f, "F391_ACT_AG_recorrido");
        pulsar(f, 2);   // Next on 391
        cerrada(f);
    });
    paso("resultado rs 391", modal<FrmResultadoRS391>(), [](QWidget* f) {
        // 200.00 accrued less the calculated 1 % supported: 198.00 derived.
        EXPECT_EQ(ver(f, "DEC_391", "SUM_REG_SIMPL_NO_AGR"), "198,00");
        // The 10 typed here lowers the result: 198 - 10 = 188, which the other data pick up.
        teclear(f, "DEC_391", "ADQ_IMP_ACT_FIJOS", "10");
        saveWindowPicture(f, "F391_RES_RS_recorrido");
        pulsar(f, 2);
        cerrada(f);
    });
    paso("regimen general 391", modal<FrmActividadRG>(), [](QWidget* f) {
        teclear(f, "DEC_391", "BASE_IVA_DEVENGADO", "100");
        EXPECT_EQ(ver(f, "DEC_391", "CUOTA_IVA_DEVENGADO"), "16,00");
        EXPECT_EQ(ver(f, "DEC_391", "RESULTADO_REG_GEN"), "16,00");
        pulsar(f, 2);   // Next on the 391
        cerrada(f);
    });
    paso("otros datos 391", modal<FrmOtrosDatosSimplificado>(), [](QWidget* f) {
        // 188 of the simplified regime plus 16 of the general regime make 204,00. The 4 carried
        // from the earlier year then leaves 200,00, the figure the result screen must show as
        // payable, type "I".
        EXPECT_EQ(ver(f, "DEC_391", "TOTAL"), "204,00");
        teclear(f, "DEC_391", "CUOTA_COMP_EJ_AN_ANT", "4");
        EXPECT_EQ(ver(f, "DEC_391", "DIFERENCIA"), "200,00");
        saveWindowPicture(f, "F391_OTROS_DATOS_recorrido");
        pulsar(f, 2);
        cerrada(f);
    });
    paso("resultado 391", modal<FrmResultado391>(), [](QWidget* f) {
        EXPECT_EQ(ver(f, "DEC_391", "RESULTADO"), "200,00");
        EXPECT_EQ(ver(f, "DEC_391", "TIPO_RES"), "I");
        EXPECT_EQ(ver(f, "DEC_391", "A_INGRESAR"), "200,00");
        saveWindowPicture(f, "F391_RESUL_recorrido");
        pulsar(f, 2);
        cerrada(f);
    });
    paso("libros 391", modal<FrmLibFac>(), [this](QWidget* f) {
        teclear(f, "FACTURAS", "EMI_SERIE_01", "A");
        teclear(f, "FACTURAS", "EMI_INICIO_01", "1");
        teclear(f, "FACTURAS", "EMI_FIN_01", "0");   // serious: a last number of zero
        m_cajas.clear();
        pulsar(f, 0);
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(m_cajas.boxes().empty());
        teclear(f, "FACTURAS", "EMI_FIN_01", "120");
        // Emptied again, so that the check after the press can only be met by the new warning and
        // not by the error before it.
        m_cajas.clear();
        pulsar(f, 0);   // a warning answered Yes
        EXPECT_FALSE(m_cajas.boxes().empty());
        cerrada(f);
    });
    lista->cmd_Click(0);
    ASSERT_TRUE(guionTerminado()) << ::testing::PrintToString(pendientes()) << ::testing::PrintToString(cajas());
    EXPECT_EQ(valor("SELECT ADQ_IMP_ACT_FIJOS FROM DEC_391"), "10");
    EXPECT_EQ(valor("SELECT EPIGRAFE_1 FROM DEC_391"), "1453001");
    EXPECT_EQ(valor("SELECT A_INGRESAR FROM DEC_391"), "200");

    // ---- Reopened from the list: the same values ----
    paso("reabierto 391", simplificado(), [](QWidget* w) {
        auto* c = static_cast<F_DEC_SIMP*>(w);
        c->cmd_Click(13);
        c->cmd_Click(1);
    });
    paso("actividades reabiertas", modal<FrmActividadesSimplificado>(), [](QWidget* f) {
        // The heading and the extension come back as two boxes from the single stored value
        // 1453001.
        EXPECT_EQ(ver(f, "DEC_391", "EPI_COD_1"), "45300");
        EXPECT_EQ(ver(f, "DEC_391", "EPIG_EXT_1"), "1");
        EXPECT_EQ(ver(f, "DEC_391", "CUOTA_DEVENG_RS_1"), "200,00");
        // Button 1 leaves without going on to the next screen; no further step is queued, so the
        // script would not finish if another one opened.
        pulsar(f, 1);
    });
    // Opens the list's current row. None is picked here, so the 391 saved last has to be the
    // current one.
    lista->cmd_Click(1);
    ASSERT_TRUE(guionTerminado()) << ::testing::PrintToString(pendientes()) << ::testing::PrintToString(cajas());

    // ---- In Basque: the 391 from the list in Basque, its invoice books'
    // serious error and warning shown in Basque, the warning answered Yes ----
    lista->close();
    // The user switches the program to Basque from the main window's menu.
    ASSERT_NE(Mdi::principal(), nullptr);
    ctl::findAction(Mdi::principal(), "mnuIdEus", 0)->trigger();
    F_DECLARACION_LISTA* eus = abrirLista(kNif, "E");
    ASSERT_NE(eus, nullptr) << ::testing::PrintToString(cajas());
    ASSERT_TRUE(esperar([&] { return eus->isVisible(); }));
    bool elegida = false;
    // Row 0 is the heading. All columns are searched, so the test does not depend on where the
    // model number stands; break leaves the inner loop and elegida ends the outer one.
    for (std::int32_t fila = 1; fila < eus->grid()->Rows() && !elegida; ++fila)
        for (std::int32_t col = 0; col < eus->grid()->Cols(); ++col)
            if (eus->grid()->TextMatrix(fila, col) == "391") {
                eus->controlador().SeleccionarFilaGrid(eus->grid(), fila);
                elegida = true;
                break;
            }
    ASSERT_TRUE(elegida);
    paso("contenedor 391 euskaraz", simplificado(), [](QWidget* w) {
        auto* c = static_cast<F_DEC_SIMP*>(w);
        EXPECT_EQ(c->property("strIdioma").toString().toStdString(), "E");
        saveWindowPicture(c, "F_DEC_SIMP_391_recorrido_eus");
        // Opens the invoice books directly, so no other screen of the chain needs a step.
        c->cmd_Click(9);   // the invoice books
        c->cmd_Click(1);
    });
    // Declared outside the step because the lambda fills it by reference while the list's button
    // runs further down, and it is compared after that.
    std::vector<std::string> cajasEus;
    paso("libros 391 euskaraz", modal<FrmLibFac>(), [this, &cajasEus](QWidget* f) {
        EXPECT_EQ(ver(f, "FACTURAS", "EMI_FIN_01"), "120");
        teclear(f, "FACTURAS", "EMI_FIN_01", "0");
        m_cajas.clear();
        pulsar(f, 0);
        EXPECT_TRUE(f->isVisible()) << "a serious error keeps the screen";
        // Copied before the boxes are emptied for the second press; the warning is appended
        // afterwards, which gives the order error, then warning, in the comparison below.
        cajasEus = cajas();
        teclear(f, "FACTURAS", "EMI_FIN_01", "120");
        m_cajas.clear();
        m_cajas.answer(MsgAnswer::Yes);
        pulsar(f, 0);
        for (const auto& c : cajas()) cajasEus.push_back(c);
        saveWindowPicture(f, "F_LIBFAC_391_recorrido_eus");
        cerrada(f);
    });
    eus->cmd_Click(1);
    ASSERT_TRUE(guionTerminado()) << ::testing::PrintToString(pendientes()) << ::testing::PrintToString(cajas());
    EXPECT_EQ(cajasEus, (std::vector<std::string>{
                            "Faktura-liburuak|Eremua: Jaulkitako fakturen lehen seriearen azken zenbakia\r"
                            "Faktura-zenbakia falta da: idatzi 1etik aurrerako zenbaki bat.",
                            "Faktura-liburuak|Oharra: Kenkariak daude, eta jasotako fakturen liburua hutsik dago."
                            "\r\n\r\nJarraitu nahi duzu?"}));
}

} // namespace
} // namespace pruebas_lista

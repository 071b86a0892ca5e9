// A user's road through a model 390 return in the real program offscreen:
// the taxpayer's returns, New, the period dialog and an annual 390 of 2009;
// in the container the walk of accrued and deductible VAT, other data and
// result with amounts typed and the computed boxes seen after each box
// left; the special operations and the invoice books (a RESTOFAC row, a
// serious error corrected) from their own buttons; then the return closed,
// reopened from the list and seen with the same values.
#include "lista_prueba.h"

#include "main-program/declarations/list/f_declaracion_lista.h"
#include "main-program/declarations/list/f_periodo.h"
#include "main-program/declarations/window/f_declaracion.h"
#include "main-program/model303/pantallas_303.h"
#include "main-program/model390/pantallas_390.h"
#include "main-program/startup/kovel_main.h"

#include "common/widgets/controls.h"
#include "platform/testing/window_picture.h"
#include "screens/cls_gestor_pantallas.h"

#include <QComboBox>

namespace pruebas_lista {
namespace {

namespace ctl = kovel::controls;
using kovel::MsgAnswer;
using kovel::testing::saveWindowPicture;

// f must be a FrmPantallaModelo, as the cast does not check it. c starts as null and qobject_cast
// passes null on, so a box that is not found gives null and the callers test for it.
QWidget* caja(QWidget* f, const char* objeto, const char* propiedad)
{
    QObject* c = nullptr;
    auto* p = static_cast<FrmPantallaModelo*>(f);
    KOVEL_MAIN::objGestorPantallas->booObtenerReferenciaControl(p, p->strPantalla(), objeto, propiedad, c);
    return qobject_cast<QWidget*>(c);
}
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
// Calls the button's handler directly, by index. In this walk 3 leads on to the next screen and 0
// accepts the current one.
void pulsar(QWidget* f, int boton) { static_cast<FrmPantallaModelo*>(f)->cmd_Click(static_cast<std::int16_t>(boton)); }

class Recorrido390 : public ConPrograma {};

TEST_F(Recorrido390, ANewAnnualSummaryTypedSavedAndReopened)
{
    ASSERT_TRUE(arrancar()) << ::testing::PrintToString(cajas());
    model303::RegistrarPantallas();
    model390::RegistrarPantallas();
    declarante(kNif, "Zubiaurre Torres, Ane");
    F_DECLARACION_LISTA* lista = abrirLista();
    ASSERT_NE(lista, nullptr) << ::testing::PrintToString(cajas());
    ASSERT_TRUE(esperar([&] { return lista->isVisible(); }));
    // A standing answer, so a warning does not hold up the walk. It does not get past the serious
    // error tried in the invoice books.
    m_cajas.answer(MsgAnswer::Yes);   // warnings answered Yes

    // Each step pairs a window with what to do in it. They are all set up before the list's New
    // button is pressed, because a modal window holds its caller until it closes and the script
    // must be ready by then.
    paso("periodo 390", modal<F_PERIODO>(), [](QWidget* w) {
        auto* d = static_cast<F_PERIODO*>(w);
        // The year is found by its text and the period by its position. findText gives -1 for a
        // year not in the list, which would leave the combo without a selection.
        d->cboEjercicio()->setCurrentIndex(d->cboEjercicio()->findText("2009"));
        d->cboPeriodo()->setCurrentIndex(0);
        d->Cmd_Click(0);
    });
    paso("contenedor", contenedor(), [](QWidget* w) {
        auto* c = static_cast<F_DECLARACION*>(w);
        // The four screens of the walk, from accrued VAT to the result, are handled inside this
        // one call. Only when it returns do the special operations and then the invoice books
        // open, and the steps below follow that order.
        c->cmd_Click(3);   // the walk from accrued VAT
        c->cmd_Click(8);   // special operations
        c->cmd_Click(9);   // invoice books
        saveWindowPicture(c, "F_DECLARACION_390");
        c->cmd_Click(1);
    });
    paso("devengado", modal<FrmDeven>(), [](QWidget* f) {
        EXPECT_EQ(static_cast<FrmPantallaModelo*>(f)->strPantalla(), "F_DEVEN_390");
        // The start of a chain of amounts: 1000 at 16 percent gives 160, less 60 deductible leaves
        // 100, and the 60 percent share of Norvela makes 60, which the result screen shows.
        teclear(f, "DEC_390", "RG_BI16", "1000");
        EXPECT_EQ(ver(f, "DEC_390", "RG_CT16"), "160,00");
        pulsar(f, 3);
    });
    paso("deducible", modal<FrmDedu>(), [](QWidget* f) {
        teclear(f, "DEC_390", "ID_OI", "60");
        EXPECT_EQ(ver(f, "DEC_390", "ID_TOT"), "60,00");
        pulsar(f, 3);
    });
    paso("otros datos", modal<FrmOtrosDatos390>(), [](QWidget* f) {
        // Nothing is typed for this box: 160 accrued less 60 deductible comes through from the two
        // screens before it.
        EXPECT_EQ(ver(f, "DEC_390", "ID_DIF"), "100,00");
        teclear(f, "DEC_390", "VOL_OPER_NV", "600");
        teclear(f, "DEC_390", "VOL_OPER_TC", "400");
        teclear(f, "DEC_390", "POR_NORV", "60");
        teclear(f, "DEC_390", "POR_RES", "40");
        EXPECT_EQ(ver(f, "DEC_390", "CTA_NORV"), "60,00");
        EXPECT_EQ(ver(f, "DEC_390", "VOL_OPER_TT"), "1.000,00");
        saveWindowPicture(f, "F390_OTROS_DATOS_recorrido");
        pulsar(f, 3);
    });
    paso("resultado", modal<FrmResultado390>(), [](QWidget* f) {
        EXPECT_EQ(ver(f, "DEC_390", "RES"), "60,00");
        EXPECT_EQ(ver(f, "DEC_390", "TIPO_RES"), "I");
        EXPECT_EQ(ver(f, "DEC_390", "TOT_DT"), "60,00");
        saveWindowPicture(f, "F390_RESUL_recorrido");
        pulsar(f, 0);
    });
    paso("operaciones", modal<FrmOperEsp390>(), [](QWidget* f) {
        teclear(f, "DEC_390", "OE_AR_EX", "100");
        teclear(f, "DEC_390", "OE_EN_INT", "50");
        EXPECT_EQ(ver(f, "DEC_390", "OE_TOT"), "150,00");
        pulsar(f, 0);
    });
    paso("libros", modal<FrmLibFac>(), [this](QWidget* f) {
        teclear(f, "FACTURAS", "EMI_SERIE_12", " restofac");
        EXPECT_EQ(ver(f, "FACTURAS", "EMI_INICIO_12"), "1");
        // The series is emptied first, since RESTOFAC holds the first number at 1. Changing the
        // series does not remove that 1, so the number needs its own emptying, or row 12 would
        // keep it.
        teclear(f, "FACTURAS", "EMI_SERIE_12", "");
        teclear(f, "FACTURAS", "EMI_INICIO_12", "");
        teclear(f, "FACTURAS", "EMI_SERIE_01", "A");
        teclear(f, "FACTURAS", "EMI_INICIO_01", "1");
        teclear(f, "FACTURAS", "EMI_FIN_01", "0");   // serious: a last number of zero
        m_cajas.clear();
        // Accept is refused: the window stays open and a message appears. With the last number put
        // right, the same button closes it.
        pulsar(f, 0);
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(m_cajas.boxes().empty());
        teclear(f, "FACTURAS", "EMI_FIN_01", "120");
        m_cajas.clear();
        pulsar(f, 0);
        EXPECT_FALSE(f->isVisible()) << ::testing::PrintToString(cajas());
    });
    // Sets the script going. guionTerminado then requires every step to have run, and pendientes
    // names those whose window never came.
    lista->cmd_Click(0);
    ASSERT_TRUE(guionTerminado()) << ::testing::PrintToString(pendientes());

    // Read from the database, so this proves the return was saved and not merely shown. The
    // queries have no WHERE and count on this return being the one in the tables. 120 is the
    // corrected last number, not the 0 that was refused.
    EXPECT_EQ(valor("SELECT RES FROM DEC_390"), "60");
    EXPECT_EQ(valor("SELECT OE_TOT FROM DEC_390"), "150");
    EXPECT_EQ(valor("SELECT EMI_FIN_01 FROM LIBROS_FACTURAS"), "120");

    // Reopened from the list: the same values and results.
    paso("reabierto", contenedor(), [](QWidget* w) {
        auto* c = static_cast<F_DECLARACION*>(w);
        // Opens the result straight from the container, without the walk, so no amount is typed
        // again and what is seen comes from the saved return.
        c->cmd_Click(6);
        c->cmd_Click(1);
    });
    paso("resultado reabierto", modal<FrmResultado390>(), [](QWidget* f) {
        EXPECT_EQ(ver(f, "DEC_390", "RES"), "60,00");
        EXPECT_EQ(ver(f, "DEC_390", "TIPO_RES"), "I");
        pulsar(f, 1);
    });
    lista->cmd_Click(1);
    ASSERT_TRUE(guionTerminado()) << ::testing::PrintToString(pendientes());
}

} // namespace
} // namespace pruebas_lista

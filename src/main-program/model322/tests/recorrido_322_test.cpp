// A group member's road through its returns in the real program offscreen:
// the taxpayer (group G0001, dependent, special regime "S") from the
// taxpayer list, its returns, New, the period dialog, a 322 of March 2010
// walked screen by screen with Next, amounts typed key by key and boxes
// left with Enter, the engine's boxes seen after each; a share of 150 in
// box 42 refused with its message in the user's language and the cursor in
// the box, then corrected; warning 77 answered No, then Yes; warning 104 of
// the additional information answered Yes; the return closed, reopened from
// the list with the same values. Then a 322 of December 2010 (the 4/8/18 %
// screens, boxes 55 and 60 open, the fifth special operation), the member's
// 390 of 2009 (both pages under the 390 keys) and another taxpayer's 303 of
// the fourth quarter of 2010 (its special operations with box 108). Once in
// Spanish and once in Basque.
#include "lista_prueba.h"

#include "main-program/declarations/list/f_declaracion_lista.h"
#include "main-program/declarations/list/f_periodo.h"
#include "main-program/declarations/list/frm_msg_informativo.h"
#include "main-program/declarations/window/f_declaracion.h"
#include "main-program/model303/pantallas_303.h"
#include "main-program/model322/pantallas_322.h"
#include "main-program/model390/pantallas_390.h"
#include "main-program/startup/kovel_main.h"

#include "common/widgets/controls.h"
#include "main-program/controls/ctl_text_box.h"
#include "database/interfaz_almac_dao36.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/testing/window_picture.h"
#include "screens/cls_gestor_pantallas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>

namespace pruebas_lista {
namespace {

namespace ctl = kovel::controls;
using kovel::MsgAnswer;
using kovel::testing::saveWindowPicture;

// The cast is unchecked, so every helper built on it needs a window that really derives from
// FrmPantallaModelo. The walk meets this by handing over the windows caught by its modal<> steps
// for the screen classes.
FrmPantallaModelo* pantalla(QWidget* f) { return static_cast<FrmPantallaModelo*>(f); }
std::string idiomaDe(QWidget* f) { return pantalla(f)->strIdioma; }

// The lookup goes by the key the screen carries at that moment, so the same form answers to
// different object and property pairs when it is shown for another model. The result is null when
// no control is found or when the control is not a widget.
QWidget* caja(QWidget* f, const char* objeto, const char* propiedad)
{
    QObject* c = nullptr;
    KOVEL_MAIN::objGestorPantallas->booObtenerReferenciaControl(f, pantalla(f)->strPantalla(), objeto, propiedad, c);
    return qobject_cast<QWidget*>(c);
}

// The keyboard focus sits on the editor inside a ctlTextBox, whereas caja() gives the outer
// control. Stepping up to the parent lets the two be compared; a focused widget of another kind is
// returned as it is, and null when nothing has the focus.
QWidget* enfocado()
{
    QWidget* w = QApplication::focusWidget();
    return w && w->parentWidget() && qobject_cast<ctlTextBox*>(w->parentWidget()) ? w->parentWidget() : w;
}

// Types the text into the box key by key, as a user does, and leaves it
// with Enter (which the screens take as Tab).
void teclear(QWidget* f, const char* objeto, const char* propiedad, const std::string& texto)
{
    QWidget* c = caja(f, objeto, propiedad);
    ASSERT_NE(c, nullptr) << propiedad;
    ASSERT_TRUE(ctl::enabled(c)) << propiedad;
    // Qt reports a focus widget only for the active window, and offscreen no window manager
    // activates one. Without these two calls enfocado() could not tell whether Enter moved the
    // cursor.
    f->activateWindow();
    QApplication::setActiveWindow(f);
    c->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // Events sent straight to a widget skip Qt's own routing to the focus proxy, so the inner
    // editor has to be addressed itself.
    QWidget* editor = c->focusProxy() ? c->focusProxy() : c;
    // The box is emptied first so that the typed characters replace the earlier amount instead of
    // joining it.
    ctl::setText(c, "");
    for (char ch : texto) {
        // The character travels in the event's text and the key code is 0. The conversion takes
        // one byte at a time, so the text must stay within Latin-1; digits and a minus sign, as in
        // "-5", are enough here.
        const QString s(QChar::fromLatin1(ch));
        QKeyEvent pulsa(QEvent::KeyPress, 0, Qt::NoModifier, s);
        QKeyEvent suelta(QEvent::KeyRelease, 0, Qt::NoModifier, s);
        QApplication::sendEvent(editor, &pulsa);
        QApplication::sendEvent(editor, &suelta);
    }
    // This is compared before Enter because leaving the box formats the amount: "2500" reads back
    // as typed here, but as "2.500,00" once the focus has gone.
    EXPECT_EQ(ctl::text(c), texto) << propiedad << ": the keys reach the box";
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    // The pending events run here, so what leaving the box sets off is done before the caller
    // reads the calculated boxes.
    QApplication::processEvents();
    EXPECT_NE(enfocado(), c) << propiedad << ": Enter leaves the box";
}

std::string ver(QWidget* f, const char* objeto, const char* propiedad)
{
    QWidget* c = caja(f, objeto, propiedad);
    return c ? ctl::text(c) : "<none>";
}
// A box that cannot be found counts as closed. An EXPECT_FALSE on this therefore shows that the
// user cannot type there, not that the box is present.
bool abierta(QWidget* f, const char* objeto, const char* propiedad)
{
    QWidget* c = caja(f, objeto, propiedad);
    return c && ctl::enabled(c);
}
// The handler is called directly, without a mouse event. In this walk 3 goes on to the next
// screen, 0 ends on the last one and 1 leaves a reopened screen.
void pulsar(QWidget* f, int boton) { pantalla(f)->cmd_Click(static_cast<std::int16_t>(boton)); }

// The period is a position in the combo, not a month number, and what it means depends on the
// model: 2 is March and 11 December for the 322, 3 the fourth quarter for the 303, and 0 serves
// the yearly 390. The year is searched by its text; findText gives -1 when it is not listed, which
// leaves the combo without a choice.
void elegirPeriodo(QWidget* w, const char* ejercicio, int periodo)
{
    auto* d = static_cast<F_PERIODO*>(w);
    d->cboEjercicio()->setCurrentIndex(d->cboEjercicio()->findText(ejercicio));
    d->cboPeriodo()->setCurrentIndex(periodo);
    d->Cmd_Click(0);
}

// Holds what both language runs share: two taxpayers, one in a group and one outside it, and the
// lookups that compare message boxes with the error table. The whole walk is in recorrer(), which
// takes the language, so a change to a step affects both tests.
class Recorrido322 : public ConPrograma {
protected:
    // A fatal failure here keeps the test body from running. The taxpayer must exist before the
    // UPDATE, which only changes the row with that NIF and would otherwise touch nothing. The "S"
    // in REG_ESPECIAL is what opens the intragroup boxes that the accrued screen checks later.
    void SetUp() override
    {
        ASSERT_TRUE(arrancar()) << ::testing::PrintToString(cajas());
        model303::RegistrarPantallas();
        model390::RegistrarPantallas();
        model322::RegistrarPantallas();
        declarante(kNif, "Zubiaurre Taldea, S.A.", "GRUPO");
        ejecutar(std::string("UPDATE PERSONAS SET NUM_GRP = 'G0001', MR_DEPENDIENTE = 'S', REG_ESPECIAL = 'S' "
                             "WHERE NIF = '") + kNif + "'");
        declarante(kOtro, "Arrieta Ugalde, Miren", "RES");
    }
    // The text of an error in the user's language, from the read database.
    std::string error(int codigo, const std::string& idioma)
    {
        // The code "E" reads the Basque column and any other code the Spanish one. The expected
        // message comes from the same table row in both runs, so no wording is fixed in the test.
        return valorLectura("SELECT " + std::string(idioma == "E" ? "TXT_EUS" : "TXT_CAS")
                            + " FROM LISTA_ERRORES WHERE CODIGO = " + std::to_string(codigo));
    }
    std::string valorLectura(const std::string& sql);
    // The texts of the boxes shown since the last clear.
    std::vector<std::string> textos() const
    {
        std::vector<std::string> v;
        for (const auto& b : m_cajas.boxes()) v.push_back(b.text);
        return v;
    }
    // A substring is enough, so a box may carry other words around the message. An empty search
    // text would match any box, which is why a lookup without a row must not return "".
    bool mostrado(const std::string& texto) const
    {
        for (const auto& t : textos())
            if (t.find(texto) != std::string::npos) return true;
        return false;
    }
    void recorrer(const std::string& idioma);

    static constexpr const char* kOtro = "87654321X";
};

std::string Recorrido322::valorLectura(const std::string& sql)
{
    kovel::db::DbError e;
    // Queries the read database through its own connection, apart from the checks on stored
    // returns, which go through valor(). Only the first field of the first row is used, so a
    // forward-only recordset is enough.
    auto rs = KOVEL_MAIN::objBDLectura->Dtb->openRecordset(sql, kovel::db::RecordsetType::ForwardOnly, e);
    if (!rs || rs->eof()) return "<none>";
    return rs->field(0).toText();
}

// Each part queues its steps with paso() and only then clicks the list. The click opens modal
// windows that hold up the calling code, so the steps must be waiting beforehand and are written
// in the order the windows appear. The amounts run on from screen to screen: changing one typed
// figure changes the expected boxes of the later screens and the database checks after them.
void Recorrido322::recorrer(const std::string& idioma)
{
    // Keeps the pictures of the two languages under separate names, so the second run does not
    // overwrite those of the first.
    const std::string sufijo = "_" + idioma;
    F_DECLARACION_LISTA* lista = abrirLista(kNif, idioma);
    ASSERT_NE(lista, nullptr) << ::testing::PrintToString(cajas());
    ASSERT_TRUE(esperar([&] { return lista->isVisible(); }));
    m_cajas.clear();

    // ---- A 322 of March 2010 ----
    paso("periodo marzo", modal<F_PERIODO>(), [](QWidget* w) { elegirPeriodo(w, "2010", 2); });
    paso("aviso marzo", modal<frmMsgInformativo>(), [](QWidget* w) { static_cast<frmMsgInformativo*>(w)->cmd_Click(); });
    paso("contenedor marzo", contenedor(), [sufijo](QWidget* w) {
        auto* c = static_cast<F_DECLARACION*>(w);
        // This click starts the chain of modal screens handled by the steps below, so the picture
        // after it is taken once that chain has closed and the container is in front again.
        c->cmd_Click(3);   // the walk from accrued VAT to the special operations
        saveWindowPicture(c, "F_DECLARACION_322" + sufijo);
        c->cmd_Click(1);
    });
    paso("devengado", modal<FrmDeven>(), [this, sufijo](QWidget* f) {
        EXPECT_EQ(pantalla(f)->strPantalla(), "F322_DEVEN");
        EXPECT_FALSE(ctl::find(f, "cmd", 2)->isEnabled());
        EXPECT_TRUE(abierta(f, "DEC_322", "OI_BI4")) << "special regime";
        // The quota follows from the rate: 1000 at 4 % gives 40,00. The 500 at 16 % typed next
        // adds 80,00, and the total becomes 120,00.
        teclear(f, "DEC_322", "OI_BI4", "1000");
        EXPECT_EQ(ver(f, "DEC_322", "OI_CT4"), "40,00");
        teclear(f, "DECLARACION", "RG_BI16", "500");
        EXPECT_EQ(ver(f, "DECLARACION", "RG_CT16"), "80,00");
        EXPECT_EQ(ver(f, "DECLARACION", "TOT_CT"), "120,00");
        // Manual entry: an intra-community quota outside the rates in force.
        qobject_cast<QCheckBox*>(ctl::find(f, "chk", 0))->setChecked(true);
        // Until the manual mark is ticked the engine fills the quotas; the tick opens them for
        // typing.
        EXPECT_TRUE(abierta(f, "DEC_322", "OI_CT4"));
        teclear(f, "DECLARACION", "AI_BI", "1000");
        // A quota of 300 on a base of 1000 is 30 %, which matches no rate and so brings up warning
        // 77. The total goes from 120,00 to 420,00.
        teclear(f, "DECLARACION", "AI_CT", "300");
        EXPECT_EQ(ver(f, "DECLARACION", "TOT_CT"), "420,00");
        saveWindowPicture(f, "F322_DEVEN_recorrido" + sufijo);
        // The list is cleared so that the check below sees only the boxes of this attempt. The
        // answer has to be set before the click, because the question is asked while the click is
        // still running.
        m_cajas.clear();
        m_cajas.answer(MsgAnswer::No);
        pulsar(f, 3);
        EXPECT_TRUE(f->isVisible()) << "No to warning 77 keeps the screen";
        EXPECT_TRUE(mostrado(error(77, idiomaDe(f)))) << ::testing::PrintToString(textos());
        // The amounts are the same as in the refused attempt, so only the changed answer can let
        // the screen close.
        m_cajas.answer(MsgAnswer::Yes);
        pulsar(f, 3);
        EXPECT_FALSE(f->isVisible()) << ::testing::PrintToString(textos());
    });
    paso("deducible", modal<FrmDedu322>(), [](QWidget* f) {
        EXPECT_EQ(pantalla(f)->strPantalla(), "F322_DEDU");
        EXPECT_TRUE(abierta(f, "DEC_322", "ID_OGRP"));
        // Box 55 belongs to the last period of the year, so it stays closed in March; the December
        // part checks the opposite.
        EXPECT_FALSE(abierta(f, "DEC_322", "ID_REG_PROR")) << "March";
        teclear(f, "DEC_322", "ID_OGRP", "30");
        teclear(f, "DECLARACION", "ID_OI", "20");
        EXPECT_EQ(ver(f, "DECLARACION", "ID_TOT"), "50,00");
        pulsar(f, 3);
    });
    paso("otros datos", modal<FrmOtrosDatos303>(), [this](QWidget* f) {
        EXPECT_EQ(pantalla(f)->strPantalla(), "F322_OTROS_DATOS");
        // The difference carries the two earlier screens forward: 420,00 accrued less 50,00
        // deductible leaves 370,00.
        EXPECT_EQ(ver(f, "DECLARACION", "ID_DIF"), "370,00");
        // The box keeps two whole digits when the focus leaves it (the
        // property's digits less the format's decimals), so a share over
        // 99.99 is put in as the program's own transfer would take it.
        QWidget* por = caja(f, "DECLARACION", "POR_NRV");
        ctl::setText(por, "150");
        // Setting the text moves no focus, so the slot is called by name to have the value
        // formatted as on leaving the box.
        QMetaObject::invokeMethod(por, "LostFocus");
        EXPECT_EQ(ver(f, "DECLARACION", "POR_NRV"), "150,00");
        m_cajas.clear();
        pulsar(f, 3);
        EXPECT_TRUE(f->isVisible()) << "a share over 100 is refused";
        EXPECT_TRUE(mostrado(error(25, idiomaDe(f)))) << ::testing::PrintToString(textos());
        EXPECT_EQ(enfocado(), caja(f, "DECLARACION", "POR_NRV")) << "the cursor in box 42";
        teclear(f, "DECLARACION", "POR_NRV", "100");
        // With a share of 100 % the whole difference is taken over, so the quota equals the 370,00
        // above it.
        EXPECT_EQ(ver(f, "DECLARACION", "CUOTA_NRV"), "370,00");
        pulsar(f, 3);
        EXPECT_FALSE(f->isVisible()) << ::testing::PrintToString(textos());
    });
    paso("resultado", modal<FrmResultado322>(), [sufijo](QWidget* f) {
        EXPECT_EQ(ver(f, "DEC_322", "RDO_INICIAL"), "370,00");
        EXPECT_EQ(ver(f, "DEC_322", "RDO_AUTOLIQ"), "370,00");
        EXPECT_FALSE(abierta(f, "DEC_322", "RES_REG_AN"));
        EXPECT_EQ(ver(f, "DEC_322", "RDOS_ANT"), "");
        saveWindowPicture(f, "F322_RESUL_recorrido" + sufijo);
        pulsar(f, 3);
    });
    paso("información adicional", modal<FrmInfoAdicional>(), [this](QWidget* f) {
        EXPECT_EQ(pantalla(f)->strPantalla(), "F322_INFA");
        // 100 at 16 % gives a quota of 16,00, while the deductible screen totalled 50,00. That gap
        // is what raises warning 104.
        teclear(f, "DEC_322", "IA_BC_BI16", "100");
        EXPECT_EQ(ver(f, "DEC_322", "IA_BC_CD16"), "16,00");
        m_cajas.clear();
        m_cajas.answer(MsgAnswer::Yes);   // warning 104: the breakdown differs from box 40
        pulsar(f, 3);
        EXPECT_FALSE(f->isVisible()) << ::testing::PrintToString(textos());
        EXPECT_TRUE(mostrado(error(104, idiomaDe(f)))) << ::testing::PrintToString(textos());
    });
    paso("operaciones", modal<FrmOperEsp>(), [](QWidget* f) {
        EXPECT_EQ(pantalla(f)->strPantalla(), "F322_OPERESP");
        EXPECT_FALSE(ctl::find(f, "txt", 0)->isVisibleTo(f)) << "first half";
        teclear(f, "DEC_322", "EXPOR", "2500");
        EXPECT_EQ(ver(f, "DEC_322", "EXPOR"), "2.500,00");
        pulsar(f, 0);
        EXPECT_FALSE(f->isVisible());
    });
    lista->cmd_Click(0);
    // This is an assertion and not an expectation because the following parts use the same script:
    // a step left waiting here could catch a window of a later return.
    ASSERT_TRUE(guionTerminado()) << ::testing::PrintToString(pendientes());

    // The database holds bare numbers, so 370 is compared here where the screen showed 370,00. The
    // period is stored as a letter, M for March and D for December.
    EXPECT_EQ(valor("SELECT RDO_AUTOLIQ FROM DEC_322 WHERE PERIODO = 'M'"), "370");
    EXPECT_EQ(valor("SELECT OI_CT4 FROM DEC_322 WHERE PERIODO = 'M'"), "40");
    EXPECT_EQ(valor("SELECT EXPOR FROM DEC_322 WHERE PERIODO = 'M'"), "2500");
    // The share is stored in the table common to all models, so the model has to be part of the
    // condition; the 322's own boxes are read from DEC_322.
    EXPECT_EQ(valor("SELECT POR_NRV FROM DECLARACIONES WHERE MODELO = '322' AND PERIODO = 'M'"), "100");

    // Reopened from the list: the same values.
    paso("reabierto", contenedor(), [](QWidget* w) {
        auto* c = static_cast<F_DECLARACION*>(w);
        // Buttons 3 and 6 open the accrued and the result screens, in the order of the two steps
        // below. Both steps leave with button 1, so the walk does not go on through the other
        // screens.
        c->cmd_Click(3);
        c->cmd_Click(6);
        c->cmd_Click(1);
    });
    paso("devengado reabierto", modal<FrmDeven>(), [](QWidget* f) {
        EXPECT_EQ(ver(f, "DEC_322", "OI_BI4"), "1.000,00");
        // The quota of 300 matches no rate, so seeing it again together with the tick shows that
        // the manual entry itself was stored and not worked out afresh.
        EXPECT_EQ(ver(f, "DECLARACION", "AI_CT"), "300,00");
        EXPECT_TRUE(qobject_cast<QCheckBox*>(ctl::find(f, "chk", 0))->isChecked());
        pulsar(f, 1);
    });
    paso("resultado reabierto", modal<FrmResultado322>(), [](QWidget* f) {
        EXPECT_EQ(ver(f, "DEC_322", "RDO_INICIAL"), "370,00");
        EXPECT_EQ(ver(f, "DEC_322", "RDO_AUTOLIQ"), "370,00");
        pulsar(f, 1);
    });
    lista->cmd_Click(1);
    ASSERT_TRUE(guionTerminado()) << ::testing::PrintToString(pendientes());

    // ---- A 322 of December 2010: the 4/8/18 % screens ----
    m_cajas.answer(MsgAnswer::Yes);
    paso("periodo diciembre", modal<F_PERIODO>(), [](QWidget* w) { elegirPeriodo(w, "2010", 11); });
    paso("aviso diciembre", modal<frmMsgInformativo>(), [](QWidget* w) { static_cast<frmMsgInformativo*>(w)->cmd_Click(); });
    paso("contenedor diciembre", contenedor(), [](QWidget* w) {
        auto* c = static_cast<F_DECLARACION*>(w);
        c->cmd_Click(3);
        c->cmd_Click(1);
    });
    paso("devengado diciembre", modal<FrmDeven>(), [](QWidget* f) {
        // The form class is the one used in March, but the period leads to another screen key,
        // with boxes for 8 and 18 % in place of 7 and 16 %.
        EXPECT_EQ(pantalla(f)->strPantalla(), "F322_DEVENGADO");
        teclear(f, "DECLARACION", "RG_BI18", "500");
        EXPECT_EQ(ver(f, "DECLARACION", "RG_CT18"), "90,00");
        teclear(f, "DEC_322", "OI_BI8", "100");
        EXPECT_EQ(ver(f, "DEC_322", "OI_CT8"), "8,00");
        pulsar(f, 3);
    });
    paso("deducible diciembre", modal<FrmDedu322>(), [](QWidget* f) {
        EXPECT_TRUE(abierta(f, "DEC_322", "ID_REG_PROR")) << "December";
        teclear(f, "DEC_322", "ID_REG_PROR", "8");
        EXPECT_EQ(ver(f, "DECLARACION", "ID_TOT"), "8,00");
        pulsar(f, 3);
    });
    paso("otros datos diciembre", modal<FrmOtrosDatos303>(), [](QWidget* f) {
        // The accrued quotas are 90,00 and 8,00, together 98,00; less the 8,00 just deducted they
        // leave 90,00. The 20 to offset typed below brings the result screen to 70,00.
        EXPECT_EQ(ver(f, "DECLARACION", "ID_DIF"), "90,00");
        teclear(f, "DECLARACION", "POR_NRV", "100");
        teclear(f, "DECLARACION", "CUOTA_COMP", "20");
        pulsar(f, 3);
    });
    paso("resultado diciembre", modal<FrmResultado322>(), [](QWidget* f) {
        EXPECT_TRUE(abierta(f, "DEC_322", "RES_REG_AN"));
        EXPECT_EQ(ver(f, "DEC_322", "RDO_INICIAL"), "70,00") << "box 49 = 43 - 44";
        // The box still shows 70,00 before this entry. Adding -5 on saving gives the 65 that the
        // database check after the walk looks for.
        teclear(f, "DEC_322", "RES_REG_AN", "-5");
        pulsar(f, 3);   // the save recalculates the whole return: box 49 = 43 - 44 + 60
    });
    paso("información adicional diciembre", modal<FrmInfoAdicional>(), [](QWidget* f) {
        EXPECT_EQ(pantalla(f)->strPantalla(), "F322_INF_ADIC");
        teclear(f, "DEC_322", "IA_BC_BI18", "50");   // 9.00 against 8.00 of box 40: warning 104, Yes
        pulsar(f, 3);
    });
    paso("operaciones diciembre", modal<FrmOperEsp>(), [sufijo](QWidget* f) {
        // The fifth special operation is visible from the second half of 2010, so the box hidden
        // in March appears here.
        EXPECT_TRUE(ctl::find(f, "txt", 0)->isVisibleTo(f));
        EXPECT_EQ(ctl::caption(ctl::find(f, "lblCte", 0)), "128");
        teclear(f, "DEC_322", "SERV_INTRA", "75");
        saveWindowPicture(f, "F322_OPERESP_recorrido" + sufijo);
        pulsar(f, 0);
    });
    lista->cmd_Click(0);
    ASSERT_TRUE(guionTerminado()) << ::testing::PrintToString(pendientes());
    EXPECT_EQ(valor("SELECT RDO_INICIAL FROM DEC_322 WHERE PERIODO = 'D'"), "65");
    EXPECT_EQ(valor("SELECT SERV_INTRA FROM DEC_322 WHERE PERIODO = 'D'"), "75");

    // ---- The member's 390 of 2009: the accrued and deductible pages ----
    m_cajas.answer(MsgAnswer::Yes);
    paso("periodo 390", modal<F_PERIODO>(), [](QWidget* w) { elegirPeriodo(w, "2009", 0); });
    paso("aviso 390", modal<frmMsgInformativo>(), [](QWidget* w) { static_cast<frmMsgInformativo*>(w)->cmd_Click(); });
    paso("contenedor 390", contenedor(), [](QWidget* w) {
        auto* c = static_cast<F_DECLARACION*>(w);
        c->cmd_Click(3);
        c->cmd_Click(1);
    });
    // The 390 reuses the 322's form classes under its own keys, and its boxes hang from DEC_390
    // instead of DECLARACION. 1000 at 16 % gives 160,00.
    paso("devengado 390", modal<FrmDeven>(), [sufijo](QWidget* f) {
        EXPECT_EQ(pantalla(f)->strPantalla(), "F390_DEVEN");
        teclear(f, "DEC_390", "OI_BI16", "1000");
        EXPECT_EQ(ver(f, "DEC_390", "OI_CT16"), "160,00");
        saveWindowPicture(f, "F390_DEVEN_recorrido" + sufijo);
        pulsar(f, 3);
    });
    paso("deducible 390", modal<FrmDedu322>(), [sufijo](QWidget* f) {
        EXPECT_EQ(pantalla(f)->strPantalla(), "F390_DEDU");
        EXPECT_FALSE(ctl::find(f, "txt", 7)->isVisibleTo(f));
        teclear(f, "DEC_390", "ID_OGRP", "60");
        EXPECT_EQ(ver(f, "DEC_390", "ID_TOT"), "60,00");
        saveWindowPicture(f, "F390_DEDU_recorrido" + sufijo);
        // The member's 390 ends after two pages, so the deductible screen is left with 0 here and
        // not with 3 as in the 322.
        pulsar(f, 0);
    });
    lista->cmd_Click(0);
    ASSERT_TRUE(guionTerminado()) << ::testing::PrintToString(pendientes());
    EXPECT_EQ(valor("SELECT OI_CT16 FROM DEC_390"), "160");
    EXPECT_EQ(valor("SELECT ID_OGRP FROM DEC_390"), "60");
    // The first taxpayer's list is closed and its events are handled before the second list opens,
    // so the 303 steps do not meet its windows.
    lista->close();
    QApplication::processEvents();

    // ---- Another taxpayer's 303 of the fourth quarter of 2010 ----
    F_DECLARACION_LISTA* otra = abrirLista(kOtro, idioma);
    ASSERT_NE(otra, nullptr);
    ASSERT_TRUE(esperar([&] { return otra->isVisible(); }));
    m_cajas.answer(MsgAnswer::Yes);
    paso("periodo 303", modal<F_PERIODO>(), [](QWidget* w) { elegirPeriodo(w, "2010", 3); });
    // There is no notice step before this one: in this part the period dialog leads straight to
    // the container.
    paso("contenedor 303", contenedor(), [](QWidget* w) {
        auto* c = static_cast<F_DECLARACION*>(w);
        // Button 8 goes directly to the special operations, so this return is saved without
        // passing through the accrued or deductible screens.
        c->cmd_Click(8);
        c->cmd_Click(1);
    });
    paso("operaciones 303", modal<FrmOperEsp>(), [sufijo](QWidget* f) {
        EXPECT_EQ(pantalla(f)->strPantalla(), "F303_OPERESP");
        EXPECT_EQ(ctl::caption(ctl::find(f, "lblCte", 0)), "108");
        EXPECT_FALSE(ctl::find(f, "lblDat", 11)->isVisibleTo(f));
        EXPECT_TRUE(ctl::find(f, "lblDat", 7)->isVisibleTo(f));
        teclear(f, "DEC_303", "SERV_INTRA", "40");
        teclear(f, "DEC_303", "OPER_INV", "10");
        saveWindowPicture(f, "F303_OPERESP_recorrido" + sufijo);
        pulsar(f, 0);
    });
    otra->cmd_Click(0);
    ASSERT_TRUE(guionTerminado()) << ::testing::PrintToString(pendientes());
    EXPECT_EQ(valor("SELECT SERV_INTRA FROM DEC_303"), "40");
    EXPECT_EQ(valor("SELECT OPER_INV FROM DEC_303"), "10");
}

TEST_F(Recorrido322, AGroupMembersReturnsInSpanish) { recorrer("C"); }

// The code "E" reaches the screens through the list, and error() then picks the Basque column from
// the language the screen itself reports. A screen that lost its language would look up the wrong
// text.
TEST_F(Recorrido322, AGroupMembersReturnsInBasque) { recorrer("E"); }

} // namespace
} // namespace pruebas_lista

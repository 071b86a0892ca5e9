// A group's road through its return in the real program offscreen: the
// dominant taxpayer (group G0001) and two dependents, each with a 322 of
// January 2010 (one with two sequences); New 353 from the declaration list;
// one dependent added by hand, its bad share and settlement number refused
// with their texts in the user's language, then corrected; the import
// listing the three members in their states and bringing 1,200.00, -300.00
// and 450.00; the newcomer's share set on its screen; 350.00 in box 04
// giving 1,000.00 to pay; the return closed and reopened with the same
// values. Then July 2010, whose result screen is the newer one even when a
// container of the first half set the program's flag meanwhile; the
// failures (nothing ticked, a member result that is no amount, a failed
// insert of a modified entity, deleting the dominant entity) leave the
// stored entities as they were.
#include "lista_prueba.h"

#include "main-program/declarations/list/f_declaracion_lista.h"
#include "main-program/declarations/list/f_periodo.h"
#include "main-program/declarations/list/frm_msg_informativo.h"
#include "main-program/model303/pantallas_303.h"
#include "main-program/model322/pantallas_322.h"
#include "main-program/model353/f_dec_353.h"
#include "main-program/model353/pantallas_353.h"
#include "main-program/startup/kovel_main.h"

#include "common/widgets/controls.h"
#include "database/interfaz_almac_dao36.h"
#include "main-program/controls/ctl_text_box.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/testing/captions_fit.h"
#include "platform/testing/window_picture.h"
#include "screens/cls_gestor_pantallas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>

namespace pruebas_lista {
namespace {

namespace ctl = kovel::controls;
using kovel::MsgAnswer;
using kovel::testing::saveWindowPicture;

// Drives the real declaration list and the windows it opens, comparing what they show with what
// the database holds. A step is queued with paso before the call that opens its window, and it
// runs while that window is up; steps for inner windows are queued from within the group window's
// step. The fixture writes three taxpayers and their 322 results by SQL for both halves of 2010.
// One road is walked whole in each language, and a second test provokes failures, some through
// triggers on the entity table, comparing the stored rows with a snapshot taken before.
constexpr const char* kDependiente = "B12345674";   // two 322 sequences
constexpr const char* kNuevo = "A87654323";          // reaches the group by the import

// Finds a box by the property it is bound to, through the screen manager, so the tests do not
// depend on control indexes. When nothing is bound the result is null, which teclear353 checks.
QWidget* caja353(QWidget* f, const std::string& pantalla, const char* objeto, const char* propiedad)
{
    QObject* c = nullptr;
    KOVEL_MAIN::objGestorPantallas->booObtenerReferenciaControl(f, pantalla, objeto, propiedad, c);
    return qobject_cast<QWidget*>(c);
}

// Types the text key by key and leaves the box with Enter.
void teclear353(QWidget* f, QWidget* c, const std::string& texto)
{
    // A failed ASSERT returns from this helper alone; the step that called it goes on, and its
    // later checks fail as well.
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(ctl::enabled(c));
    f->activateWindow();
    QApplication::setActiveWindow(f);
    c->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // A composite box hands its focus to an inner editor, and the keys must be sent there to pass
    // through its key handling.
    QWidget* editor = c->focusProxy() ? c->focusProxy() : c;
    // Emptied first, or the keys would join the text already in the box.
    ctl::setText(c, "");
    for (char ch : texto) {
        const QString s(QChar::fromLatin1(ch));
        // The key code is 0 and the character travels in the event's text. One byte makes one key,
        // so the texts typed must stay within single-byte characters.
        QKeyEvent pulsa(QEvent::KeyPress, 0, Qt::NoModifier, s);
        QApplication::sendEvent(editor, &pulsa);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    // Handles what leaving the box has queued, so the caller reads the formatted and recalculated
    // values.
    QApplication::processEvents();
}

QWidget* entidadCaja(QWidget* f, const char* propiedad) { return caja353(f, "F_ENTIDAD_GRUPO", "ENTIDAD_353", propiedad); }
QWidget* resultadoCaja(QWidget* f, const char* propiedad)
{
    // The key is asked of the window because the result screen has two, F353_RESUL and
    // F353_RESULTADO. The cast is unchecked, so f must be a FrmPantallaModelo.
    return caja353(f, static_cast<FrmPantallaModelo*>(f)->strPantalla(), "DEC_353", propiedad);
}
std::string etiqueta(QWidget* f, const char* nombre, long indice) { return ctl::caption(ctl::find(f, nombre, indice)); }

// The row must exist, since topLevelItem gives null past the end. In the entity list column 0 is
// the hidden sort key, which puts the tax number in column 1 and the share in column 3.
std::vector<std::string> filaLista(QTreeWidget* t, int i)
{
    std::vector<std::string> v;
    for (int c = 0; c < t->columnCount(); ++c) v.push_back(t->topLevelItem(i)->text(c).toStdString());
    return v;
}

class Recorrido353 : public ConPrograma {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(arrancar()) << ::testing::PrintToString(cajas());
        model303::RegistrarPantallas();
        model322::RegistrarPantallas();
        model353::RegistrarPantallas();
        declarante(kNif, "Zubiaurre Taldea, S.A.", "GRUPO DOM");
        declarante(kDependiente, "Arrieta Lanak, S.L.", "GRUPO");
        declarante(kNuevo, "Ugalde Zerbitzuak, S.A.", "GRUPO");
        // There is no WHERE, so this reaches all the taxpayers in the table and has to follow the
        // three inserts above.
        ejecutar("UPDATE PERSONAS SET NUM_GRP = 'G0001', REG_ESPECIAL = 'S'");
        ejecutar(std::string("UPDATE PERSONAS SET MR_DEPENDIENTE = 'S' WHERE NIF <> '") + kNif + "'");
        // The same results are stored for January and July, so both tests start from equal
        // members. The dependent's second sequence must win over its first, making the group's sum
        // 1200 - 300 + 450 = 1350.
        for (const std::string periodo : {"E", "U"}) {
            miembro322(kNif, periodo, 1, "1200");
            miembro322(kDependiente, periodo, 1, "-100");
            miembro322(kDependiente, periodo, 2, "-300");
            miembro322(kNuevo, periodo, 1, "450");
        }
    }
    // The two rows share one key, and the member query names columns of both tables. The result is
    // stored as text, which lets a test put "12x" there later.
    void miembro322(const std::string& nif, const std::string& periodo, int secuencia, const std::string& resultado)
    {
        const std::string clave = "'" + nif + "', '322', '2010', '" + periodo + "', " + std::to_string(secuencia);
        ejecutar("INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES (" + clave + ")");
        ejecutar("INSERT INTO DEC_322 (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, RDO_AUTOLIQ) VALUES (" + clave +
                 ", '" + resultado + "')");
    }
    std::string error(int codigo, const std::string& idioma)
    {
        kovel::db::DbError e;
        auto rs = KOVEL_MAIN::objBDLectura->Dtb->openRecordset(
            "SELECT " + std::string(idioma == "E" ? "TXT_EUS" : "TXT_CAS") + " FROM LISTA_ERRORES WHERE CODIGO = " +
                std::to_string(codigo),
            kovel::db::RecordsetType::ForwardOnly, e);
        return rs && !rs->eof() ? rs->field(0).toText() : "<none>";
    }
    // Looks for the text inside the boxes gathered since the last clear. For that reason the tests
    // clear m_cajas just before an action whose message, or lack of one, they check.
    bool mostrado(const std::string& texto) const
    {
        for (const auto& b : m_cajas.boxes())
            if (b.text.find(texto) != std::string::npos) return true;
        return false;
    }
    // Puts the stored entities of a period in one line, as "A87654323=450.00/75.000/W87654321",
    // ordered by tax number and parted by spaces. COALESCE is needed because a null part would
    // make the whole row null, and GROUP_CONCAT would then drop it without a trace.
    std::string entidades(const std::string& periodo)
    {
        return valor("SELECT GROUP_CONCAT(NIF || '=' || COALESCE(RDO_322, '') || '/' || COALESCE(PARTICIP, '') || '/' || "
                     "COALESCE(NUM_LIQ, ''), ' ') FROM (SELECT * FROM DEC_353_ENTIDADES WHERE PERIODO = '" + periodo +
                     "' ORDER BY NIF)");
    }
    // Only queues the two dialogs that come before the group window; they open when the caller
    // presses the list's button. The argument is the position in the period box: 0 leads to period
    // "E" and 6 to "U".
    void nueva353(int periodo)
    {
        paso("periodo", modal<F_PERIODO>(), [periodo](QWidget* w) {
            auto* d = static_cast<F_PERIODO*>(w);
            d->cboEjercicio()->setCurrentIndex(d->cboEjercicio()->findText("2010"));
            d->cboPeriodo()->setCurrentIndex(periodo);
            qobject_cast<QRadioButton*>(ctl::find(d, "optGrupo", 1))->setChecked(true);
            d->Cmd_Click(0);
        });
        paso("aviso", modal<frmMsgInformativo>(), [](QWidget* w) { static_cast<frmMsgInformativo*>(w)->cmd_Click(); });
    }
    void enero(const std::string& idioma);
};

// Walked once for each language. The language picks the texts expected and the picture names; the
// amounts and stored rows are the same in both.
void Recorrido353::enero(const std::string& idioma)
{
    const std::string sufijo = "_" + idioma;
    F_DECLARACION_LISTA* lista = abrirLista(kNif, idioma);
    ASSERT_NE(lista, nullptr) << ::testing::PrintToString(cajas());
    ASSERT_TRUE(esperar([&] { return lista->isVisible(); }));
    m_cajas.clear();
    nueva353(0);
    // The lambda keeps references to locals of enero. That holds because it runs inside
    // lista->cmd_Click further down, before enero returns.
    paso("grupo", contenedor(), [&](QWidget* w) {
        auto* g = qobject_cast<F_DEC_353*>(w);
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(g->isMaximized());
        QTreeWidget* t = g->lvEntidades();
        ASSERT_EQ(t->topLevelItemCount(), 1) << "a new 353 holds its dominant entity";
        EXPECT_EQ(filaLista(t, 0)[1], kNif);
        // The list shows the mark where the stored row has 100.000, as the line read from the
        // database below confirms.
        EXPECT_EQ(filaLista(t, 0)[3], "--------------");
        EXPECT_TRUE(t->topLevelItem(0)->font(1).bold());
        EXPECT_EQ(etiqueta(g, "lblDat", 32), " 1");
        saveWindowPicture(g, "F_DEC_353_nueva" + sufijo);
        EXPECT_TRUE(kovel::testing::captionsCut(g).empty()) << ::testing::PrintToString(kovel::testing::captionsCut(g));

        // ---- One dependent added by hand ----
        m_cajas.clear();
        // Queued ahead of cmd353_Click(0), which opens the modal window and does not return until
        // the step has closed it.
        paso("entidad a mano", modal<F353_ENTIDAD>(), [&](QWidget* f) {
            auto* e = static_cast<F353_ENTIDAD*>(f);
            EXPECT_TRUE(qobject_cast<QRadioButton*>(ctl::find(f, "Opt", 1))->isChecked()) << "a new entity is dependent";
            // Button 2 is the arrow to the next entity, hidden while one is being added.
            // isVisibleTo asks about the button relative to its window.
            EXPECT_FALSE(ctl::find(f, "cmd", 2)->isVisibleTo(f));
            teclear353(f, entidadCaja(f, "NIF"), "b12345674");
            EXPECT_EQ(ctl::text(entidadCaja(f, "NIF")), kDependiente) << "typed in capitals";
            // One thousandth under the limit of 50, the closest value that must still be refused.
            teclear353(f, entidadCaja(f, "PARTICIP"), "49,999");
            teclear353(f, entidadCaja(f, "NUM_LIQ"), "W12345678");
            teclear353(f, entidadCaja(f, "RDO_322"), "-250");
            saveWindowPicture(f, "F353_ENTIDAD" + sufijo);
            EXPECT_TRUE(kovel::testing::captionsCut(f).empty()) << ::testing::PrintToString(kovel::testing::captionsCut(f));
            e->cmd_Click(0);
            EXPECT_TRUE(f->isVisible()) << "a share under 50 is refused";
            EXPECT_TRUE(mostrado(error(152, idioma))) << ::testing::PrintToString(cajas());
            // The focus sits in the inner editor, so its parent is compared with the box.
            EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->parentWidget() : nullptr,
                      entidadCaja(f, "PARTICIP")) << "the cursor in the share";
            teclear353(f, entidadCaja(f, "PARTICIP"), "60");
            teclear353(f, entidadCaja(f, "NUM_LIQ"), "W1234567");
            // The share's error is still among the boxes; clearing them ties the next check to the
            // settlement number alone.
            m_cajas.clear();
            e->cmd_Click(0);
            EXPECT_TRUE(f->isVisible()) << "a settlement number of W and seven digits is refused";
            EXPECT_TRUE(mostrado(error(150, idioma))) << ::testing::PrintToString(cajas());
            teclear353(f, entidadCaja(f, "NUM_LIQ"), "W12345678");
            e->cmd_Click(0);
            EXPECT_FALSE(f->isVisible()) << ::testing::PrintToString(cajas());
        });
        g->cmd353_Click(0);
        // The dominant entity has neither result nor settlement number yet, and the space after
        // its last slash only parts the two rows. The -250 typed here is what the import will find
        // different.
        EXPECT_EQ(entidades("E"), std::string(kNif) + "=/100.000/ " + kDependiente + "=-250.00/60.000/W12345678");
        EXPECT_EQ(t->topLevelItemCount(), 2);
        EXPECT_EQ(filaLista(t, 1)[3], "60,000%");

        // ---- The import ----
        paso("importación", modal<F353_IMPORTAR>(), [&](QWidget* f) {
            auto* i = static_cast<F353_IMPORTAR*>(f);
            auto* l = ctl::find(f, "lvLista");
            auto* lv = qobject_cast<QTreeWidget*>(l);
            // The list may fill after the window is shown, so the step waits for its three rows
            // before reading them.
            ASSERT_TRUE(esperar([&] { return lv->topLevelItemCount() == 3; }));
            EXPECT_EQ(filaLista(lv, 0)[0], kNif) << "the declarant first";
            EXPECT_TRUE(lv->topLevelItem(0)->font(0).bold());
            // After the declarant the members go by tax number, which puts the newcomer, with its
            // A, ahead of the dependent, with its B.
            EXPECT_EQ(filaLista(lv, 1)[0], kNuevo);
            EXPECT_EQ(filaLista(lv, 2)[0], kDependiente);
            EXPECT_EQ(filaLista(lv, 2)[2], "-300,00") << "the highest sequence";
            // The newcomer is not in the group, hence 107. The dependent is, but with -250 against
            // the -300 of its 322, hence 108.
            EXPECT_EQ(filaLista(lv, 1)[3], KOVEL_MAIN::strObtenerMensaje("PAN", 107, idioma));
            EXPECT_EQ(filaLista(lv, 2)[3], KOVEL_MAIN::strObtenerMensaje("PAN", 108, idioma));
            // Members to be added and members whose result differs both come ticked, so accepting
            // at once imports all three.
            for (int r = 0; r < 3; ++r) EXPECT_EQ(lv->topLevelItem(r)->checkState(0), Qt::Checked) << r;
            saveWindowPicture(f, "F353_IMPORTAR" + sufijo);
            // Widened for its title, its bands and list widen with it.
            EXPECT_LE(kovel::testing::emptyStripOnTheRight(f), 2);
            EXPECT_GE(lv->geometry().right(), lv->parentWidget()->width() - 6);
            EXPECT_TRUE(kovel::testing::captionsCut(f).empty()) << ::testing::PrintToString(kovel::testing::captionsCut(f));
            m_cajas.clear();
            i->Cmd_Click(0);
            EXPECT_TRUE(mostrado(KOVEL_MAIN::strObtenerMensaje("PAN", 112, idioma)));
            EXPECT_FALSE(f->isVisible());
        });
        g->cmd353_Click(3);
        EXPECT_EQ(t->topLevelItemCount(), 3);
        EXPECT_EQ(etiqueta(g, "lblDat", 32), " 3");
        // The sum of the three results: 1200 - 300 + 450.
        EXPECT_EQ(etiqueta(g, "lblDat", 30), " 1.350,00");
        EXPECT_EQ(filaLista(t, 0)[3], "--------------");

        // ---- The newcomer's share on its screen ----
        g->SeleccionarEntidad(g->colEntidadPorKey(std::string("ENTIDAD_") + kNuevo));
        paso("recién llegada", modal<F353_ENTIDAD>(), [&](QWidget* f) {
            // The tax number identifies a stored entity and is locked on reopening. The import
            // brought only the result, so the share and the settlement number are filled in here.
            EXPECT_FALSE(ctl::enabled(entidadCaja(f, "NIF")));
            EXPECT_EQ(ctl::text(entidadCaja(f, "RDO_322")), "450,00");
            teclear353(f, entidadCaja(f, "PARTICIP"), "75");
            teclear353(f, entidadCaja(f, "NUM_LIQ"), "W87654321");
            static_cast<F353_ENTIDAD*>(f)->cmd_Click(0);
            EXPECT_FALSE(f->isVisible()) << ::testing::PrintToString(cajas());
        });
        g->lvEntidades_DblClick();
        EXPECT_EQ(valor(std::string("SELECT PARTICIP FROM DEC_353_ENTIDADES WHERE NIF = '") + kNuevo + "'"), "75");

        // ---- The result ----
        paso("resultado", modal<FrmResultado353>(), [&](QWidget* f) {
            EXPECT_EQ(f->objectName(), "F353_RESUL");
            EXPECT_EQ(ctl::text(resultadoCaja(f, "TOTAL_ENTIDADES")), "1.350,00");
            // Box 04 is taken from the entities' total: 1350 - 350 = 1000. A positive result also
            // makes the total debt 1000 and the type "I".
            teclear353(f, resultadoCaja(f, "COMP_ANTERIOR"), "350");
            EXPECT_EQ(ctl::text(resultadoCaja(f, "RESULTADO")), "1.000,00");
            EXPECT_EQ(ctl::text(resultadoCaja(f, "TOTAL_DEUDA")), "1.000,00");
            EXPECT_EQ(ctl::text(resultadoCaja(f, "TIPO_RES")), "I");
            saveWindowPicture(f, "F353_RESUL" + sufijo);
            EXPECT_TRUE(kovel::testing::captionsCut(f).empty()) << ::testing::PrintToString(kovel::testing::captionsCut(f));
            static_cast<FrmPantallaModelo*>(f)->cmd_Click(0);
            EXPECT_FALSE(f->isVisible()) << ::testing::PrintToString(cajas());
        });
        g->cmd_Click(17);
        // The group window has to pick up the saved result by itself. Type "I" with a positive
        // amount gives the message to pay, PAN 101.
        EXPECT_EQ(etiqueta(g, "lblDat", 31), " 1.000,00");
        EXPECT_EQ(g->findChild<QLabel*>("lblTipoResultado353")->text().toStdString(),
                  KOVEL_MAIN::strObtenerMensaje("PAN", 101, idioma));
        saveWindowPicture(g, "F_DEC_353" + sufijo);
        g->cmd_Click(1);
    });
    lista->cmd_Click(0);
    // A step whose window never opened would run none of its checks and fail nothing, so the
    // script must be seen to be finished.
    ASSERT_TRUE(guionTerminado()) << ::testing::PrintToString(pendientes());
    // The import changed the dependent's result from -250 to -300 and left the share and
    // settlement number typed by hand. The newcomer stands in the middle because the line is
    // ordered by tax number.
    EXPECT_EQ(entidades("E"), std::string(kNif) + "=1200.00/100.000/ " + kNuevo + "=450.00/75.000/W87654321 " +
                                  kDependiente + "=-300.00/60.000/W12345678");
    EXPECT_EQ(valor("SELECT COMPENSAR FROM DEC_353 WHERE PERIODO = 'E'"), "350");

    // Reopened: the same values.
    paso("reabierta", contenedor(), [&](QWidget* w) {
        auto* g = qobject_cast<F_DEC_353*>(w);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->lvEntidades()->topLevelItemCount(), 3);
        EXPECT_EQ(etiqueta(g, "lblDat", 30), " 1.350,00");
        EXPECT_EQ(etiqueta(g, "lblDat", 31), " 1.000,00");
        g->cmd_Click(1);
    });
    lista->cmd_Click(1);
    ASSERT_TRUE(guionTerminado()) << ::testing::PrintToString(pendientes());
}

TEST_F(Recorrido353, AGroupInJanuary2010InSpanish) { enero("C"); }
TEST_F(Recorrido353, AGroupInJanuary2010InBasque) { enero("E"); }

// Goes through one July return without leaving the group window. Refused or failed actions must
// leave the stored line equal to the snapshot taken before them: antes, with the dominant entity
// alone, and then conAlta, once the dependent is added.
TEST_F(Recorrido353, JulyFailuresAndTheNewerResultScreen)
{
    F_DECLARACION_LISTA* lista = abrirLista(kNif, "C");
    ASSERT_NE(lista, nullptr) << ::testing::PrintToString(cajas());
    ASSERT_TRUE(esperar([&] { return lista->isVisible(); }));
    m_cajas.clear();
    nueva353(6);
    paso("grupo julio", contenedor(), [&](QWidget* w) {
        auto* g = qobject_cast<F_DEC_353*>(w);
        ASSERT_NE(g, nullptr);
        const std::string antes = entidades("U");

        // Deleting the dominant entity is refused, no question asked.
        g->SeleccionarEntidad(g->colEntidadPorKey(std::string("ENTIDAD_") + kNif));
        m_cajas.clear();
        g->cmd353_Click(2);
        // A single box means the refusal came alone, as a question to confirm would have been a
        // second one. The ASSERT also guards the index on the next line.
        ASSERT_EQ(m_cajas.boxes().size(), 1u);
        EXPECT_EQ(m_cajas.boxes()[0].text, KOVEL_MAIN::strObtenerMensaje("PAN", 106, "C"));

        // Nothing ticked: PAN 111, nothing written.
        paso("nada marcado", modal<F353_IMPORTAR>(), [&](QWidget* f) {
            auto* lv = qobject_cast<QTreeWidget*>(ctl::find(f, "lvLista"));
            ASSERT_TRUE(esperar([&] { return lv->topLevelItemCount() == 3; }));
            for (int r = 0; r < 3; ++r) lv->topLevelItem(r)->setCheckState(0, Qt::Unchecked);
            m_cajas.clear();
            static_cast<F353_IMPORTAR*>(f)->Cmd_Click(0);
            EXPECT_TRUE(mostrado(KOVEL_MAIN::strObtenerMensaje("PAN", 111, "C")));
            // The window stays open after the refusal, so the step has to leave it with button 1,
            // or the outer call would not return.
            EXPECT_TRUE(f->isVisible());
            static_cast<F353_IMPORTAR*>(f)->Cmd_Click(1);
        });
        g->cmd353_Click(3);
        EXPECT_EQ(entidades("U"), antes);

        // A member result that is no amount stops the import, named.
        ejecutar(std::string("UPDATE DEC_322 SET RDO_AUTOLIQ = '12x' WHERE PERIODO = 'U' AND DEC_NIF = '") + kNuevo + "'");
        paso("resultado erróneo", modal<F353_IMPORTAR>(), [&](QWidget* f) {
            auto* lv = qobject_cast<QTreeWidget*>(ctl::find(f, "lvLista"));
            ASSERT_TRUE(esperar([&] { return lv->topLevelItemCount() == 3; }));
            m_cajas.clear();
            static_cast<F353_IMPORTAR*>(f)->Cmd_Click(0);
            // The message is followed by the tax number of the member at fault, so the user knows
            // which 322 to look at.
            EXPECT_TRUE(mostrado(KOVEL_MAIN::strObtenerMensaje("PAN", 110, "C") + ": " + kNuevo))
                << ::testing::PrintToString(cajas());
            EXPECT_FALSE(mostrado(KOVEL_MAIN::strObtenerMensaje("PAN", 112, "C")));
            // With no changes reported the group window has nothing new to take in; the comparison
            // after the call checks the table itself.
            EXPECT_FALSE(static_cast<F353_IMPORTAR*>(f)->booCambios());
            static_cast<F353_IMPORTAR*>(f)->Cmd_Click(1);
        });
        g->cmd353_Click(3);
        EXPECT_EQ(entidades("U"), antes);

        // A statement failing after others ran leaves none of them written.
        ejecutar(std::string("UPDATE DEC_322 SET RDO_AUTOLIQ = '450' WHERE PERIODO = 'U' AND DEC_NIF = '") + kNuevo + "'");
        // Only the newcomer's insert aborts, while the other two members could be written. The
        // stored line equals antes only if the dominant entity's 1200 and the dependent's new row
        // are both undone.
        ejecutar(std::string("CREATE TRIGGER prueba_importacion BEFORE INSERT ON DEC_353_ENTIDADES WHEN NEW.NIF = '") +
                 kNuevo + "' BEGIN SELECT RAISE(ABORT, 'no'); END");
        paso("importación fallida", modal<F353_IMPORTAR>(), [&](QWidget* f) {
            auto* lv = qobject_cast<QTreeWidget*>(ctl::find(f, "lvLista"));
            ASSERT_TRUE(esperar([&] { return lv->topLevelItemCount() == 3; }));
            m_cajas.clear();
            static_cast<F353_IMPORTAR*>(f)->Cmd_Click(0);
            EXPECT_FALSE(mostrado(KOVEL_MAIN::strObtenerMensaje("PAN", 112, "C"))) << ::testing::PrintToString(cajas());
            EXPECT_FALSE(static_cast<F353_IMPORTAR*>(f)->booCambios());
            static_cast<F353_IMPORTAR*>(f)->Cmd_Click(1);
        });
        g->cmd353_Click(3);
        EXPECT_EQ(entidades("U"), antes);
        // Dropped before the next cases, which must fail or succeed for their own reasons.
        ejecutar("DROP TRIGGER prueba_importacion");

        // A modified entity whose insert fails keeps its stored row, the
        // list and the screen with the user's values.
        ejecutar("CREATE TRIGGER prueba_falla BEFORE INSERT ON DEC_353_ENTIDADES WHEN CAST(NEW.PARTICIP AS REAL) = 77 "
                 "BEGIN SELECT RAISE(ABORT, 'no'); END");
        g->SeleccionarEntidad(g->colEntidadPorKey(std::string("ENTIDAD_") + kNif));
        // The dominant entity opens for viewing but its share and tax number stay closed; button 1
        // leaves without saving.
        paso("dominante", modal<F353_ENTIDAD>(), [&](QWidget* f) {
            EXPECT_FALSE(ctl::enabled(entidadCaja(f, "PARTICIP"))) << "the dominant's share is locked";
            EXPECT_FALSE(ctl::enabled(entidadCaja(f, "NIF")));
            static_cast<F353_ENTIDAD*>(f)->cmd_Click(1);
        });
        g->cmd353_Click(1);
        paso("alta manual", modal<F353_ENTIDAD>(), [&](QWidget* f) {
            teclear353(f, entidadCaja(f, "NIF"), kDependiente);
            teclear353(f, entidadCaja(f, "PARTICIP"), "80,125");
            // click() is used because setChecked would not emit the clicked signal. The choice
            // writes the administration's name as settlement number, and empties and closes the
            // result.
            qobject_cast<QRadioButton*>(ctl::find(f, "optAdmon", 2))->click();
            EXPECT_EQ(ctl::text(entidadCaja(f, "NUM_LIQ")), "KARDOBIA");
            EXPECT_FALSE(ctl::enabled(entidadCaja(f, "RDO_322")));
            static_cast<F353_ENTIDAD*>(f)->cmd_Click(0);
            EXPECT_FALSE(f->isVisible()) << ::testing::PrintToString(cajas());
        });
        g->cmd353_Click(0);
        // The new snapshot, with two entities. The cases that follow must end with this same line,
        // the one that saves the dominant entity unchanged included.
        const std::string conAlta = entidades("U");
        // The same tax number again, typed otherwise: refused after
        // validation, the screen stays open.
        paso("duplicada", modal<F353_ENTIDAD>(), [&](QWidget* f) {
            teclear353(f, entidadCaja(f, "NIF"), "b12345674");
            teclear353(f, entidadCaja(f, "PARTICIP"), "55");
            // The share of 55 and the W with eight digits are valid, so the repeated tax number is
            // the only reason left to refuse. It is typed in small letters to show that capitals
            // make no difference.
            teclear353(f, entidadCaja(f, "NUM_LIQ"), "W11111111");
            m_cajas.clear();
            static_cast<F353_ENTIDAD*>(f)->cmd_Click(0);
            EXPECT_TRUE(f->isVisible());
            EXPECT_TRUE(mostrado(KOVEL_MAIN::strObtenerMensaje("PAN", 115, "C"))) << ::testing::PrintToString(cajas());
            static_cast<F353_ENTIDAD*>(f)->cmd_Click(1);
        });
        g->cmd353_Click(0);
        EXPECT_EQ(entidades("U"), conAlta);
        // The arrows: the first row has no previous entity; next saves it
        // and shows the second.
        g->SeleccionarEntidad(g->colEntidadPorKey(std::string("ENTIDAD_") + kNif));
        // With two entities the ends are easy to see: on the first row only next is enabled, on
        // the second only previous.
        paso("flechas", modal<F353_ENTIDAD>(), [&](QWidget* f) {
            auto* e = static_cast<F353_ENTIDAD*>(f);
            EXPECT_FALSE(ctl::find(f, "cmd", 3)->isEnabled());
            EXPECT_TRUE(ctl::find(f, "cmd", 2)->isEnabled());
            e->cmd_Click(2);
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(ctl::text(entidadCaja(f, "NIF")), kDependiente);
            EXPECT_TRUE(ctl::find(f, "cmd", 3)->isEnabled());
            EXPECT_FALSE(ctl::find(f, "cmd", 2)->isEnabled());
            e->cmd_Click(1);
        });
        g->cmd353_Click(1);
        EXPECT_EQ(entidades("U"), conAlta);
        // Spells out the snapshot: the thousandths of 80,125 are kept, the result is empty, and
        // the administration's name stands where the settlement number would be.
        EXPECT_EQ(conAlta, std::string(kNif) + "=/100.000/ " + kDependiente + "=/80.125/KARDOBIA");
        g->SeleccionarEntidad(g->colEntidadPorKey(std::string("ENTIDAD_") + kDependiente));
        paso("modificación fallida", modal<F353_ENTIDAD>(), [&](QWidget* f) {
            // The option is not stored by itself; it is found again from the name in the
            // settlement number.
            EXPECT_TRUE(qobject_cast<QRadioButton*>(ctl::find(f, "optAdmon", 2))->isChecked());
            // 77 is the one share the trigger rejects. The earlier 80,125 was stored with the same
            // trigger in place.
            teclear353(f, entidadCaja(f, "PARTICIP"), "77");
            m_cajas.clear();
            static_cast<F353_ENTIDAD*>(f)->cmd_Click(0);
            EXPECT_TRUE(f->isVisible()) << "a failed write keeps the screen open";
            EXPECT_EQ(ctl::text(entidadCaja(f, "PARTICIP")), "77,000");
            static_cast<F353_ENTIDAD*>(f)->cmd_Click(1);
        });
        g->cmd353_Click(1);
        // The trigger fires on inserts alone, so a modification writes its row by inserting it.
        // The former row must survive when that insert fails, and the list must go on showing
        // 80,125.
        EXPECT_EQ(entidades("U"), conAlta) << "the stored row stays";
        EXPECT_EQ(filaLista(g->lvEntidades(), 1)[3], "80,125%");
        ejecutar("DROP TRIGGER prueba_falla");

        // Another container of the first half set the program's flag: the
        // result button still opens this half's screen.
        KOVEL_MAIN::boo2Semestre2010 = false;
        paso("resultado julio", modal<FrmResultado353>(), [&](QWidget* f) {
            EXPECT_EQ(f->objectName(), "F353_RESULTADO");
            EXPECT_EQ(ctl::tryFind(f, "txt", 7), nullptr) << "no box 13";
            saveWindowPicture(f, "F353_RESULTADO_C");
            EXPECT_TRUE(kovel::testing::captionsCut(f).empty()) << ::testing::PrintToString(kovel::testing::captionsCut(f));
            static_cast<FrmPantallaModelo*>(f)->cmd_Click(0);
        });
        g->cmd_Click(17);
        // Opening the result also put the flag back to this return's half, from the false set just
        // above.
        EXPECT_TRUE(KOVEL_MAIN::boo2Semestre2010);
        saveWindowPicture(g, "F_DEC_353_julio_C");
        g->cmd_Click(1);
    });
    lista->cmd_Click(0);
    ASSERT_TRUE(guionTerminado()) << ::testing::PrintToString(pendientes());
}

} // namespace
} // namespace pruebas_lista

// A user's road through the returns of a new taxpayer, in the real program
// offscreen: the empty list opened from the taxpayer list, an annual 390 of
// 2009 with an amount to compensate, a 303 of the first quarter of 2010
// that takes it over, filters, a copy, a deletion answered No and then Yes,
// a move to the second quarter, a refused move to the third and a cancel
// that leaves the first-half screens. Pictures go to test-artifacts.
#include "lista_prueba.h"

#include "main-program/declarations/declaracion.h"
#include "main-program/declarations/list/f_copia.h"
#include "main-program/declarations/list/f_declaracion_lista.h"
#include "main-program/declarations/list/f_periodo.h"
#include "main-program/declarations/window/f_declaracion.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/shell/mdi.h"
#include "main-program/taxpayers/windows/f_declarante_lista.h"
#include "main-program/controls/ctrl_lista.h"

#include "common/widgets/controls.h"
#include "common/widgets/flex_grid.h"
#include "platform/testing/captions_fit.h"
#include "platform/testing/window_picture.h"
#include "screens/cls_controlador_grid.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>

namespace pruebas_lista {
namespace {

using kovel::MsgAnswer;
using kovel::testing::saveWindowPicture;

// The rows of the grid as "year model period sequence".
std::vector<std::string> filas(F_DECLARACION_LISTA* l)
{
    std::vector<std::string> r;
    const auto datos = l->controlador().Datos();
    // The collection counts from 1, so row i lands at position i - 1 of the result; seleccionada()
    // and elegir() convert between the two.
    for (int i = 1; i <= datos->count(); ++i) {
        const auto f = datos->collection(i);
        r.push_back(f->item("EJERCICIO").toText() + " " + f->item("MODELO").toText() + " " +
                    f->item("PERIODO").toText() + " " + f->item("SECUENCIA").toText());
    }
    return r;
}

std::string seleccionada(F_DECLARACION_LISTA* l)
{
    const auto n = l->controlador().lngFilaSeleccionada();
    const auto v = filas(l);
    // The selected row counts from 1. Anything outside the rows, such as no selection in an empty
    // list, gives an empty text, which matches no row.
    return n >= 1 && n <= static_cast<int>(v.size()) ? v[static_cast<std::size_t>(n - 1)] : "";
}

void elegir(F_DECLARACION_LISTA* l, const std::string& fila)
{
    const auto v = filas(l);
    // The sequence is part of the text, so a copy can be told from its source. A row that is not
    // there leaves the selection as it was.
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i] == fila) l->controlador().SeleccionarFilaGrid(l->grid(), static_cast<std::int32_t>(i + 1));
}

void elegirTexto(QComboBox* c, const QString& texto) { c->setCurrentIndex(c->findText(texto)); }

class Recorrido : public ConPrograma {};

// One long test on purpose of state: each stage works on the rows and the selection left by the
// one before, so a stage cannot be moved or dropped without changing the expected rows after it.
TEST_F(Recorrido, NewCopyDeleteAndMoveOfATaxpayersReturns)
{
    ASSERT_TRUE(arrancar()) << ::testing::PrintToString(cajas());
    declarante(kNif, "Zubiaurre Torres, Ane");
    F_DECLARACION_LISTA* lista = abrirLista();
    ASSERT_NE(lista, nullptr) << ::testing::PrintToString(cajas());
    ASSERT_TRUE(esperar([&] { return lista->isVisible(); }));

    EXPECT_TRUE(m_cajas.boxes().empty()) << ::testing::PrintToString(cajas());
    // The empty list: only new, help and exit are usable.
    EXPECT_EQ(lista->controlador().lngFilas(), 0);
    for (int i : {1, 2, 5, 6}) EXPECT_FALSE(kovel::controls::find(lista, "cmd", i)->isEnabled()) << i;
    EXPECT_TRUE(kovel::controls::find(lista, "cmd", 0)->isEnabled());
    EXPECT_EQ(kovel::controls::caption(kovel::controls::find(lista, "lblDat", 1)), kNif);
    EXPECT_EQ(lista->combo(0)->itemText(0).toStdString(), "(Todos)");
    saveWindowPicture(lista, "F_DECLARACION_LISTA_vacia");

    // A 390 of 2009: the year's first row gives the annual model.
    paso("periodo 390", modal<F_PERIODO>(), [](QWidget* w) {
        auto* d = static_cast<F_PERIODO*>(w);
        elegirTexto(d->cboEjercicio(), "2009");
        d->cboPeriodo()->setCurrentIndex(0);
        // For 2009 the dialog offers the annual entry and four quarters, so index 0 is the whole
        // year, as the two dates below show. For 2010 it offers four entries and index 0 is the
        // first quarter.
        EXPECT_EQ(d->cboPeriodo()->count(), 5);
        EXPECT_TRUE(d->opcion("optRG", 2)->isChecked());
        EXPECT_EQ(d->strFechaInicio(), "1/1/2009");
        EXPECT_EQ(d->strFechaFin(), "31/12/2009");
        saveWindowPicture(d, "F_PERIODO_alta");
        d->Cmd_Click(0);
    });
    // Both steps are queued before the click below, because that click does not come back until
    // the dialog and the container have been answered. This is also why the script can be checked
    // right after it, with no wait.
    paso("cerrar 390", contenedor(), [](QWidget* w) { static_cast<F_DECLARACION*>(w)->cmd_Click(1); });
    lista->cmd_Click(0);
    ASSERT_TRUE(guionTerminado()) << ::testing::PrintToString(pendientes());
    EXPECT_EQ(filas(lista), (std::vector<std::string>{"2009 390 0 1"}));
    EXPECT_EQ(seleccionada(lista), "2009 390 0 1");
    // Its amount to compensate, as its result screen would leave it.
    ejecutar("UPDATE DEC_390 SET A_COMP = '1500.00', TIPO_RES = 'C' WHERE DEC_NIF = '12345678Z'");

    // A 303 of the first quarter of 2010 offered the 390's amount.
    paso("periodo 303", modal<F_PERIODO>(), [](QWidget* w) {
        auto* d = static_cast<F_PERIODO*>(w);
        elegirTexto(d->cboEjercicio(), "2010");
        EXPECT_EQ(d->cboPeriodo()->count(), 4);
        d->cboPeriodo()->setCurrentIndex(0);
        EXPECT_TRUE(d->opcion("optRG", 1)->isChecked());
        d->Cmd_Click(0);
    });
    paso("cerrar 303", contenedor(), [](QWidget* w) {
        // The flag is looked at while the container is open, since it belongs to the return being
        // edited; a first-quarter return must leave it false.
        EXPECT_FALSE(KOVEL_MAIN::boo2Semestre2010);
        static_cast<F_DECLARACION*>(w)->cmd_Click(1);
    });
    m_cajas.clear();
    // The answer is set before the click because the question comes up inside it. Clearing the
    // record first makes box 0 below the one about the amount.
    m_cajas.answer(MsgAnswer::Yes);
    lista->cmd_Click(0);
    ASSERT_TRUE(guionTerminado()) << ::testing::PrintToString(pendientes());
    ASSERT_FALSE(m_cajas.boxes().empty());
    EXPECT_NE(m_cajas.boxes()[0].text.find("1.500,00"), std::string::npos) << m_cajas.boxes()[0].text;
    EXPECT_EQ(m_cajas.boxes()[0].title, "Cantidad a compensar");
    EXPECT_EQ(valor("SELECT CUOTA_COM FROM DECLARACIONES WHERE MODELO = '303'"), "1500");
    EXPECT_EQ(filas(lista), (std::vector<std::string>{"2009 390 0 1", "2010 303 1 1"}));
    EXPECT_EQ(seleccionada(lista), "2010 303 1 1");

    // Filters: the model, then back to all.
    elegirTexto(lista->combo(1), "390");
    // The selected 303 is hidden by this filter. Going back to entry 0 must bring back both the
    // row and its selection, which the checks below look at.
    EXPECT_EQ(filas(lista), (std::vector<std::string>{"2009 390 0 1"}));
    lista->combo(1)->setCurrentIndex(0);
    EXPECT_EQ(filas(lista).size(), 2u);
    EXPECT_EQ(seleccionada(lista), "2010 303 1 1");
    saveWindowPicture(lista->window(), "F_DECLARACION_LISTA_programa");
    saveWindowPicture(lista, "F_DECLARACION_LISTA");
    // The visible columns: year, model, period text, amounts, sequence.
    EXPECT_EQ(lista->grid()->Rows(), 3);
    EXPECT_TRUE(lista->grid()->updatesEnabled());
    EXPECT_TRUE(lista->grid()->isVisible());
    EXPECT_GT(lista->grid()->horizontalHeader()->length(), 100);
    EXPECT_EQ(lista->grid()->TextMatrix(2, 6), "2010");
    EXPECT_EQ(lista->grid()->TextMatrix(2, 3), "Primer trimestre");
    EXPECT_EQ(lista->grid()->TextMatrix(0, 6), "Ejercicio");
    // Zero width is how the grid hides a column.
    EXPECT_EQ(lista->grid()->ColWidth(2), 0);
    EXPECT_NEAR(lista->grid()->ColWidth(6), 950, 15);   // whole pixels

    // A copy of the 303 to the same quarter: a second sequence.
    paso("copia", modal<F_COPIA>(), [](QWidget* w) {
        auto* c = static_cast<F_COPIA*>(w);
        // The taxpayer was stored with the "RES" marker alone, and the copy dialog reads that as
        // the general situation.
        EXPECT_EQ(c->strSituacion(), "GEN");
        saveWindowPicture(c, "F_COPIA");
        // Accepted as it comes up, the dialog copies to the source's own quarter. The key 2010 303
        // 1 with sequence 1 is taken, so the copy gets sequence 2 and becomes the selected row.
        c->cmd_Click(0);
    });
    lista->cmd_Click(5);
    ASSERT_TRUE(guionTerminado()) << ::testing::PrintToString(pendientes());
    EXPECT_EQ(filas(lista), (std::vector<std::string>{"2009 390 0 1", "2010 303 1 1", "2010 303 1 2"}));
    EXPECT_EQ(seleccionada(lista), "2010 303 1 2");

    // Deleting the copy: No keeps it, Yes removes it.
    m_cajas.clear();
    // One answer is set for each deletion, before its click. After No, the three rows and the
    // single box show that the question was asked and that nothing was removed.
    m_cajas.answer(MsgAnswer::No);
    lista->cmd_Click(2);
    EXPECT_EQ(filas(lista).size(), 3u);
    ASSERT_EQ(m_cajas.boxes().size(), 1u);
    // The title names the row by year, model and period text, so it also proves that the selected
    // copy is the one about to go.
    EXPECT_EQ(m_cajas.boxes()[0].title, "Borrar declaración: 2010-303-Primer trimestre");
    m_cajas.answer(MsgAnswer::Yes);
    lista->cmd_Click(2);
    // The copy was the selected row, so the sequence 1 source must be the one that stays.
    EXPECT_EQ(filas(lista), (std::vector<std::string>{"2009 390 0 1", "2010 303 1 1"}));

    // The 303 open: moved to the second quarter, then the third refused in
    // the dialog, which is cancelled; the first-half screens remain.
    elegir(lista, "2010 303 1 1");
    // This click opens the period dialog and blocks inside it. The step has already left the
    // script and runs outside the timer's handler, so the timer goes on firing and "periodo 2" can
    // answer the dialog.
    paso("cambio a 2", contenedor(), [](QWidget* w) { static_cast<F_DECLARACION*>(w)->cmd_Click(2); });
    paso("periodo 2", modal<F_PERIODO>(), [](QWidget* w) {
        auto* d = static_cast<F_PERIODO*>(w);
        // isVisibleTo(d) asks whether the option itself was hidden, whatever the state of the
        // dialog around it.
        EXPECT_FALSE(d->opcion("Opt", 2)->isVisibleTo(d));
        EXPECT_EQ(d->cboPeriodo()->count(), 4);
        saveWindowPicture(d, "F_PERIODO_cambio");
        // The 2010 list has no annual entry, so index 1 is the second quarter and, in the next
        // dialog, index 2 is the third.
        d->cboPeriodo()->setCurrentIndex(1);
        d->Cmd_Click(0);
    });
    paso("cambio a 3", contenedor(), [](QWidget* w) { static_cast<F_DECLARACION*>(w)->cmd_Click(2); });
    paso("periodo 3", modal<F_PERIODO>(), [this](QWidget* w) {
        auto* d = static_cast<F_PERIODO*>(w);
        // Cleared here so that the single box counted below is the refusal, not something left
        // from the earlier move.
        m_cajas.clear();
        d->cboPeriodo()->setCurrentIndex(2);
        d->Cmd_Click(0);
        // A refusal keeps the dialog open, so it still has to be cancelled with button 1;
        // otherwise the click that opened it would not return.
        EXPECT_TRUE(d->isVisible());
        ASSERT_EQ(m_cajas.boxes().size(), 1u);
        EXPECT_NE(m_cajas.boxes()[0].text.find("semestre"), std::string::npos);
        d->Cmd_Click(1);
    });
    paso("cerrar", contenedor(), [](QWidget* w) {
        EXPECT_FALSE(KOVEL_MAIN::boo2Semestre2010);
        auto* c = static_cast<F_DECLARACION*>(w);
        // The period is still that of the move that went through: the refused one changed neither
        // the open return nor the half-year flag.
        EXPECT_EQ(c->objDeclaracion()->strPeriodo(), "2");
        c->cmd_Click(1);
    });
    // All five steps run inside this one click, which opens the selected 303 and returns after the
    // last step closes its container.
    lista->cmd_Click(1);
    ASSERT_TRUE(guionTerminado()) << ::testing::PrintToString(pendientes());
    // A move replaces the key where a copy adds a row: quarter 1 is gone and quarter 2 holds the
    // return, still with sequence 1.
    EXPECT_EQ(filas(lista), (std::vector<std::string>{"2009 390 0 1", "2010 303 2 1"}));
    EXPECT_EQ(seleccionada(lista), "2010 303 2 1");
}

} // namespace
} // namespace pruebas_lista

namespace pruebas_lista {
namespace {

class Contenedores : public ConPrograma {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(arrancar()) << ::testing::PrintToString(cajas());
        declarante(kNif, "Zubiaurre Torres, Ane");
        m_lista = abrirLista();
        ASSERT_NE(m_lista, nullptr);
        // Two stored returns: a 390 of 2009 and a 303 of the first quarter.
        for (auto [ejercicio, periodo] : {std::pair{"2009", 0}, {"2010", 0}}) {
            paso("periodo", modal<F_PERIODO>(), [ejercicio, periodo](QWidget* w) {
                auto* d = static_cast<F_PERIODO*>(w);
                elegirTexto(d->cboEjercicio(), ejercicio);
                // The same index 0 stands for different periods: the annual entry in 2009, which
                // gives the 390, and the first quarter in 2010, which gives the 303.
                d->cboPeriodo()->setCurrentIndex(periodo);
                d->Cmd_Click(0);
            });
            paso("cerrar", contenedor(), [](QWidget* w) { static_cast<F_DECLARACION*>(w)->cmd_Click(1); });
            // Each round's two steps are used up by this click before the next round queues its
            // own, so the returns are created in the order of the table.
            m_lista->cmd_Click(0);
        }
        ASSERT_TRUE(guionTerminado()) << ::testing::PrintToString(pendientes());
        // The tests below pick rows by these exact texts, so the set-up stops here if they differ.
        ASSERT_EQ(filas(m_lista), (std::vector<std::string>{"2009 390 0 1", "2010 303 1 1"}));
    }
    F_DECLARACION_LISTA* m_lista = nullptr;
};

// A move whose save fails: the source stays stored; the container keeps the
// new key, so a later save there reports its failure instead of passing.
TEST_F(Contenedores, AFailedMoveLeavesTheSourceStored)
{
    elegir(m_lista, "2010 303 1 1");
    // The trigger stops inserts into DECLARACIONES and nothing else: a deletion of the source
    // would still work. The test therefore notices a move that removes the old key without having
    // stored the new one.
    ejecutar("CREATE TRIGGER NO_GUARDAR BEFORE INSERT ON DECLARACIONES BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
    paso("cambio", contenedor(), [](QWidget* w) { static_cast<F_DECLARACION*>(w)->cmd_Click(2); });
    paso("periodo 2", modal<F_PERIODO>(), [](QWidget* w) {
        auto* d = static_cast<F_PERIODO*>(w);
        d->cboPeriodo()->setCurrentIndex(1);
        d->Cmd_Click(0);
    });
    // Starts as true so that the check at the end also fails if the step that sets it does not
    // run. The step writes it by reference, which holds because the click returns while this local
    // is still alive.
    bool guardada = true;
    paso("guardar", contenedor(), [this, &guardada](QWidget* w) {
        auto* c = static_cast<F_DECLARACION*>(w);
        // The failed move has to tell the user. The record is then cleared so that the next check
        // sees the second failure and not this one.
        EXPECT_FALSE(m_cajas.boxes().empty());
        m_cajas.clear();
        bool copia = false;
        // Saves again under the key the container now holds. The trigger is still in place, so
        // this must return false and raise a box of its own.
        guardada = c->objDeclaracion()->booMEM_BAS(c->colDatos(), false, "C", copia);
        EXPECT_FALSE(m_cajas.boxes().empty());
        c->cmd_Click(1);
    });
    m_lista->cmd_Click(1);
    ASSERT_TRUE(guionTerminado()) << ::testing::PrintToString(pendientes());
    EXPECT_FALSE(guardada);
    ejecutar("DROP TRIGGER NO_GUARDAR");
    // The source is still there once, and the second quarter has no half-written row.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM DECLARACIONES WHERE MODELO = '303' AND PERIODO = '1'"), "1");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM DECLARACIONES WHERE MODELO = '303' AND PERIODO = '2'"), "0");
}

// While a container is open the list stays usable: a second container and
// the exit do not break anything.
TEST_F(Contenedores, ASecondContainerAndTheExitWhileOneIsOpen)
{
    // The list is destroyed while the script runs. The QPointer turns null at that moment, which
    // the last step and the final wait use as their signal; m_lista would be left dangling.
    QPointer<F_DECLARACION_LISTA> lista = m_lista;
    elegir(m_lista, "2010 303 1 1");
    // The 303 is the one container open at this point. The action opens the 390 from the list, so
    // the second container comes up while this step is still running.
    paso("segundo", contenedor(), [lista](QWidget*) {
        elegir(lista, "2009 390 0 1");
        lista->cmd_Click(1);
    });
    // Two containers are open now and contenedor() could return either, so this finder asks for
    // the model.
    paso("cerrar 390", [] () -> QWidget* {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* c = qobject_cast<F_DECLARACION*>(w);
                c && c->booActivo() && c->objDeclaracion()->strModelo() == "390")
                return c;
        return nullptr;
    }, [](QWidget* w) { static_cast<F_DECLARACION*>(w)->cmd_Click(1); });
    // The window of this step is the list itself. It must still show both returns when it is left
    // with the 303 open.
    paso("salir", [lista]() -> QWidget* { return lista && lista->controlador().lngFilas() == 2 ? lista.data() : nullptr; },
         [lista](QWidget*) { lista->cmd_Click(4); });
    // Waits for the list to be gone before it looks for the 303, so the container is closed after
    // the list it was opened from no longer exists.
    paso("cerrar 303", [lista]() -> QWidget* {
        if (lista) return nullptr;
        return contenedor()();
    }, [](QWidget* w) { static_cast<F_DECLARACION*>(w)->cmd_Click(1); });
    m_lista->cmd_Click(1);
    // A wait and not a plain check: the list may be destroyed, and the last step may run, only
    // after the click has returned.
    ASSERT_TRUE(esperar([&] { return guionTerminado() && !lista; })) << ::testing::PrintToString(pendientes());
    // The taxpayer list came back in its place.
    EXPECT_TRUE(esperar([] {
        for (QWidget* w : QApplication::allWidgets())
            if (std::string(w->metaObject()->className()) == "F_DECLARANTE_LISTA") return true;
        return false;
    }));
}

} // namespace
} // namespace pruebas_lista

namespace pruebas_lista {
namespace {

// Starts with a taxpayer and no returns. A test that needs stored returns inserts them before
// abrirLista(), so that the list finds them when it loads.
class Alta : public ConPrograma {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(arrancar()) << ::testing::PrintToString(cajas());
        declarante(kNif, "Zubiaurre Torres, Ane");
    }
};

// Cancelling the period dialog creates nothing.
TEST_F(Alta, CancelCreatesNothing)
{
    F_DECLARACION_LISTA* lista = abrirLista();
    ASSERT_NE(lista, nullptr);
    paso("cancelar", modal<F_PERIODO>(), [](QWidget* w) { static_cast<F_PERIODO*>(w)->Cmd_Click(1); });
    lista->cmd_Click(0);
    ASSERT_TRUE(guionTerminado()) << ::testing::PrintToString(pendientes());
    // The empty table shows that nothing was written, and the controller's count that no row was
    // left in the list for a return that was not created.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM DECLARACIONES"), "0");
    EXPECT_EQ(lista->controlador().lngFilas(), 0);
    EXPECT_EQ(lista->colDatos->count(), 1);
}

// A new 390 of a year whose 390 was already presented: the notice names
// the presented return's result type and amount, and the return is saved.
TEST_F(Alta, NoticeOnANewAnnualReturnWhenOneWasPresented)
{
    // Two annual returns are stored, and only the first has DESTINO 'P', the presented one. The
    // single notice expected below shows that sequence 2, with '-', does not raise another.
    for (auto [secuencia, destino] : {std::pair{1, "P"}, {2, "-"}}) {
        const std::string clave = "'" + std::string(kNif) + "', '390', '2009', '0', " + std::to_string(secuencia);
        ejecutar("INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, DESTINO) VALUES (" + clave +
                 ", '" + destino + "')");
        // These two values make up the bracket in the notice: type 'C' reads "A compensar" and
        // -250.5 is shown with two decimals as "-250,50".
        ejecutar("INSERT INTO DEC_390 (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, TIPO_RES, RES) VALUES (" + clave +
                 ", 'C', '-250.5')");
    }
    F_DECLARACION_LISTA* lista = abrirLista();
    ASSERT_NE(lista, nullptr);
    paso("390", modal<F_PERIODO>(), [](QWidget* w) {
        auto* d = static_cast<F_PERIODO*>(w);
        elegirTexto(d->cboEjercicio(), "2009");
        d->cboPeriodo()->setCurrentIndex(0);
        d->Cmd_Click(0);
    });
    paso("cerrar", contenedor(), [](QWidget* w) { static_cast<F_DECLARACION*>(w)->cmd_Click(1); });
    m_cajas.clear();
    lista->cmd_Click(0);
    ASSERT_TRUE(guionTerminado()) << ::testing::PrintToString(pendientes());
    std::vector<std::string> avisos;
    // Chosen by title, so that any other box raised while the return is created does not disturb
    // the count.
    for (const auto& c : m_cajas.boxes())
        if (c.title == "Autoliquidación complementaria") avisos.push_back(c.text);
    ASSERT_EQ(avisos.size(), 1u) << ::testing::PrintToString(cajas());
    EXPECT_EQ(avisos[0], "Ya ha presentado una declaración anual de este ejercicio(A compensar,(-250,50)). La nueva "
                         "declaración debe marcarse como complementaria y sólo se presentará si supone un mayor ingreso o "
                         "una devolución menor.");
    // Two stored above plus the new one: the notice informs and does not stop the creation.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM DECLARACIONES WHERE MODELO = '390'"), "3");
}

// The taxpayer list's "Declaraciones" button follows the selection: after
// the returns of a taxpayer are left with "Salir", the list comes back with
// that taxpayer selected and the button usable, in both languages.
TEST_F(Alta, TheReturnsButtonIsUsableOnComingBackFromTheReturns)
{
    for (const char* idioma : {"C", "E"}) {
        F_DECLARACION_LISTA* lista = abrirLista(kNif, idioma);
        ASSERT_NE(lista, nullptr) << idioma;
        saveWindowPicture(lista, std::string("F_DECLARACION_LISTA_") + idioma);
        EXPECT_EQ(kovel::testing::captionsCut(lista), std::vector<std::string>{}) << idioma;
        lista->cmd_Click(4);
        F_DECLARANTE_LISTA* declarantes = nullptr;
        ASSERT_TRUE(esperar([&] {
            // Cleared on every poll, so the pointer used after the wait comes from the last look
            // at the subwindows and not from a window that has gone since.
            declarantes = nullptr;
            for (auto* sub : Mdi::principal()->mdiArea()->subWindowList())
                if (auto* t = qobject_cast<F_DECLARANTE_LISTA*>(sub->widget()); t && t->isVisible()) declarantes = t;
            return declarantes && declarantes->lista()->lngNumRegistros() > 0;
        })) << idioma;
        // Lets events still pending after the rows arrived run before the selection and the button
        // are read.
        QApplication::processEvents();
        auto elegido = declarantes->lista()->colElementoSeleccionado();
        ASSERT_NE(elegido, nullptr) << idioma;
        EXPECT_EQ(elegido->item("NIF").toText(), kNif) << idioma;
        QWidget* boton = kovel::controls::find(declarantes, "cmd", 3);
        EXPECT_TRUE(boton->isEnabled()) << idioma << " " << kovel::controls::caption(boton);
        saveWindowPicture(declarantes->window(), std::string("F_DECLARANTE_LISTA_vuelta_") + idioma);
        EXPECT_EQ(kovel::testing::captionsCut(declarantes), std::vector<std::string>{}) << idioma;
        declarantes->cmd_Click(4);
        QApplication::processEvents();
    }
    EXPECT_TRUE(m_cajas.boxes().empty()) << ::testing::PrintToString(cajas());
}

// The period column shows the longest period names whole ("Hirugarren
// hiruhilekoa", "Laugarren hiruhilekoa", the months), in either language;
// the grid scrolls sideways for the room.
TEST_F(Alta, ThePeriodColumnShowsTheLongestNamesWhole)
{
    // Quarters are stored as digits and months as letters: by the names expected below, "S" is
    // September and "E" is January.
    for (const char* periodo : {"3", "4", "S", "E"}) {
        const std::string clave = "'" + std::string(kNif) + "', '303', '2010', '" + periodo + "', 1";
        ejecutar("INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, DESTINO) VALUES (" +
                 clave + ", '-')");
        ejecutar("INSERT INTO DEC_303 (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, TIPO_RES, RESULTADO) VALUES (" +
                 clave + ", 'C', '0')");
    }
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        const bool eus = std::string(idioma) == "E";
        F_DECLARACION_LISTA* lista = abrirLista(kNif, idioma);
        ASSERT_NE(lista, nullptr);
        FlexGrid* grid = lista->findChild<FlexGrid*>();
        ASSERT_NE(grid, nullptr);
        // Each language has its own period column, and the width check further down must look at
        // the one that is shown.
        const int columna = eus ? 4 : 3;   // PER_EUS, PER_CAS
        std::vector<std::string> periodos;
        // Starts at 1 because row 0 holds the headings.
        for (int fila = 1; fila < grid->Rows(); ++fila) periodos.push_back(grid->TextMatrix(fila, columna));
        const std::vector<std::string> esperados =
            eus ? std::vector<std::string>{"Iraila", "Hirugarren hiruhilekoa", "Laugarren hiruhilekoa", "Urtarrila"}
                : std::vector<std::string>{"Septiembre", "Tercer trimestre", "Cuarto trimestre", "Enero"};
        // Looks for each name anywhere in the column, so the order of the rows is not part of this
        // test.
        for (const std::string& p : esperados)
            EXPECT_NE(std::find(periodos.begin(), periodos.end(), p), periodos.end()) << p;
        // An empty result means that no cell of the period column is cut; the captions of the
        // window are checked apart.
        EXPECT_EQ(kovel::testing::cellsCut(grid, columna), std::vector<std::string>{});
        EXPECT_EQ(kovel::testing::captionsCut(lista), std::vector<std::string>{});
        saveWindowPicture(lista, std::string("F_DECLARACION_LISTA_periodos_") + idioma);
        lista->cmd_Click(4);
        QApplication::processEvents();
    }
}

} // namespace
} // namespace pruebas_lista

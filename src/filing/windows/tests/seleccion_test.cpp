// The selection window and the sort-order dialog driven for real
// (offscreen) over the small test configuration, with a recording
// presentation object.
#include "filing/tests/gestor_prueba.h"
#include "filing/tests/presentacion_grabadora.h"

#include "common/widgets/controls.h"
#include "common/zeg_fini.h"
#include "filing/windows/f_orden.h"
#include "filing/windows/f_seleccion.h"
#include "filing/windows/ventanas.h"
#include "platform/testing/window_picture.h"
#include "platform/value.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <set>

namespace {

using namespace prueba_gestor;
using kovel::Collection;
namespace ctl = kovel::controls;
using Strings = std::vector<std::string>;

// Each test gets a new fixture, so the recorder starts with no calls. Inside one test it is shared
// by every manager that preparado() makes, and its calls pile up until the test clears them.
class Seleccion : public GestorPrueba {
protected:
    // The recording object is attached here, before a window exists, so that a run started from
    // the window ends up in presentacion->llamadas. The caption given here is the title the tests
    // expect on the window and on its message boxes.
    std::unique_ptr<gpre::clsGesPresentacion> preparado(const std::string& p_strIdioma = "C")
    {
        auto g = gestor(lecturaNormal(), nullptr, p_strIdioma);
        g->strCaption("Presentación de declaraciones");
        g->objPresentacion(presentacion);
        return g;
    }
    // Rows count from 1, as the user sees them: {3, 1} selects the tree items 2 and 0. An empty
    // list only clears the selection. The row must exist, as topLevelItem() gives null past the
    // end and the result is used unchecked.
    static void seleccionar(gpre::F_SELECCION& w, std::initializer_list<int> filas)
    {
        w.lstPresentacion()->clearSelection();
        for (int f : filas) w.lstPresentacion()->topLevelItem(f - 1)->setSelected(true);
    }
    // Reads one column from top to bottom, so a comparison checks the values and the row order at
    // once. Blanks around a cell's text are dropped and play no part in it.
    static Strings celdas(const gpre::F_SELECCION& w, int columna)
    {
        Strings v;
        for (int i = 0; i < w.lstPresentacion()->topLevelItemCount(); ++i)
            v.push_back(w.lstPresentacion()->topLevelItem(i)->text(columna).trimmed().toStdString());
        return v;
    }
    // Reads the returns by table column name and keeps their order, which lets a test check the
    // order in which they were handed over.
    static Strings nifs(const std::vector<kovel::CollectionPtr>& filas)
    {
        Strings v;
        for (const auto& f : filas) v.push_back(f->item("NIF").toText());
        return v;
    }
    std::shared_ptr<PresentacionGrabadora> presentacion = std::make_shared<PresentacionGrabadora>();
};

TEST_F(Seleccion, ShowsTheRowsTheFiltersAndTheSortOrder)
{
    for (const char* idioma : {"C", "E"}) {
        auto g = preparado(idioma);
        gpre::F_SELECCION w(g.get());
        w.Mostrar();
        EXPECT_EQ(w.windowTitle().toStdString(), "Presentación de declaraciones");
        EXPECT_EQ(w.lstPresentacion()->topLevelItemCount(), 4);
        EXPECT_EQ(w.lstPresentacion()->columnCount(), 6) << "the hidden column gets no header";
        EXPECT_EQ(celdas(w, 0), (Strings{"B1", "A2", "C3", "x' OR '1'='1"})) << "ordered by model, then year";
        EXPECT_EQ(celdas(w, 5), (Strings{"1.234,50", "-20,00", "", ""}));
        // Stops the test here if the second filter is missing, since the next lines use it through
        // its pointer.
        ASSERT_TRUE(w.cboSeleccion(1));
        EXPECT_EQ(w.cboSeleccion(0)->width(), 80);
        // The filters stand in a row, each 80 wide with a gap of 7: the second starts 87 to the
        // right of the first, and its label starts at the same x.
        EXPECT_EQ(w.cboSeleccion(1)->x(), w.cboSeleccion(0)->x() + 80 + 7);
        EXPECT_EQ(w.lblCombo(1)->x(), w.cboSeleccion(1)->x());
        EXPECT_EQ(w.lblCombo(0)->text().toStdString(), std::string(idioma) == "C" ? "Modelo" : "Eredua");
        EXPECT_EQ(ctl::caption(ctl::find(&w, "cmd", 0)), std::string(idioma) + ":M_ORDENAR");
        EXPECT_FALSE(ctl::find(&w, "cmd", 3)->isVisible()) << "payment change not offered";
        EXPECT_TRUE(ctl::find(&w, "cmd", 2)->isVisible());
        EXPECT_EQ(ctl::caption(ctl::find(&w, "Lbl", 0)),
                  std::string(idioma) == "C" ? "Modelo, Ejercicio" : "Eredua, Ekitaldia");
        kovel::testing::saveWindowPicture(&w, std::string("F_SELECCION_prueba_") + idioma);
        // A filter choice reloads at once.
        w.cboSeleccion(0)->setCurrentIndex(2);
        // The handler is called directly once the new entry is current. The order matters, because
        // the reload goes by the entry chosen at that moment.
        w.cboSeleccion_Click(0);
        EXPECT_EQ(celdas(w, 0), (Strings{"C3", "x' OR '1'='1"}));
        // Entry 0 is the one that stands for all values, so the models start at entry 1 and the
        // index 2 used above is the second model.
        w.cboSeleccion(0)->setCurrentIndex(0);
        w.cboSeleccion_Click(0);
        EXPECT_EQ(w.lstPresentacion()->topLevelItemCount(), 4) << "the all entry removes the filter";
        w.close();
    }
}

TEST_F(Seleccion, PrintHandsTheSelectedReturnsByPosition)
{
    auto g = preparado();
    gpre::F_SELECCION w(g.get());
    w.Mostrar();
    // Selected as 3 and then 1, yet expected below as B1, C3: the returns go out in list order,
    // whatever the order of selection.
    seleccionar(w, {3, 1});
    w.cmd_Click(1);
    // One click gives two calls, first the validation and then the run, both expected with the
    // same returns. The assertion guards the indexing below.
    ASSERT_EQ(presentacion->llamadas.size(), 2u);
    EXPECT_EQ(presentacion->llamadas[0].operacion, "validar");
    EXPECT_EQ(presentacion->llamadas[0].tipo, "P");
    EXPECT_EQ(nifs(presentacion->llamadas[0].filas), (Strings{"B1", "C3"}));
    EXPECT_EQ(presentacion->llamadas[1].operacion, "presentar");
    EXPECT_TRUE(presentacion->llamadas[1].conGestor);
    // Every column, hidden ones too, under its table column.
    EXPECT_EQ(presentacion->llamadas[1].filas[0]->item("SECUENCIA").toText(), "1");
    EXPECT_EQ(presentacion->llamadas[1].filas[1]->item("PER_CAS").toText(), "Anual");

    presentacion->llamadas.clear();
    w.cmd_Click(2);
    EXPECT_EQ(presentacion->llamadas.at(0).tipo, "I");
}

TEST_F(Seleccion, ARefusedSelectionShowsItsFirstTextOnly)
{
    auto g = preparado();
    gpre::F_SELECCION w(g.get());
    w.Mostrar();
    seleccionar(w, {});
    // Two texts are supplied so that the single box expected below proves that the second one is
    // dropped.
    presentacion->erroresValidacion = {"Seleccione alguna declaración.", "Otro"};
    w.cmd_Click(1);
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].text, "Seleccione alguna declaración.");
    EXPECT_EQ(cajas.boxes()[0].title, "Presentación de declaraciones");
    // Only the boxes are cleared, not the recorded calls. The count of 2 at the end is therefore
    // this validation plus the next one, with no run after either.
    cajas.clear();
    EXPECT_EQ(presentacion->llamadas.size(), 1u) << "no run after a refusal";
    EXPECT_TRUE(presentacion->llamadas[0].filas.empty()) << "an empty selection is sent to the validation";

    presentacion->erroresValidacion.clear();
    // With the texts gone, the refusal rests on this answer alone. The run must stop on it even
    // though there is nothing to show.
    presentacion->validacionAcepta = false;
    w.cmd_Click(1);
    EXPECT_TRUE(cajas.boxes().empty()) << "a refusal without a text shows no box";
    EXPECT_EQ(presentacion->llamadas.size(), 2u);
}

TEST_F(Seleccion, ARunThatAsksForIt_ReloadsFiltersAndList_EvenWhenItFailed)
{
    auto g = preparado();
    gpre::F_SELECCION w(g.get());
    w.Mostrar();
    seleccionar(w, {1});
    presentacion->pedirRefresco = true;
    // The run asks for a refresh and also reports failure. The reload must follow the request and
    // not the result, since a failed run may still have changed the table, as the insert below
    // does.
    presentacion->presentacionHecha = false;
    // Called in the middle of the run, while cmd_Click(1) is still on the stack, so the locals
    // captured by reference are alive. It plays both a change in the data and a user who tries to
    // close the window too early.
    presentacion->alPresentar = [&] {
        // The new row brings a model that the table did not have. That shows two reloads apart:
        // the list grows from 4 rows to 5, and the model filter gains an entry.
        kovel::testing::run(*g->dtbW(), "INSERT INTO LISTA VALUES ('D4', 'Nueva', '2010', '322', '3T', '3H', '5', 1)");
        w.close();   // refused while the run goes on
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.booActivo());
    };
    w.cmd_Click(1);
    EXPECT_EQ(w.lstPresentacion()->topLevelItemCount(), 5);
    EXPECT_EQ(w.cboSeleccion(0)->count(), 4) << "322 among the model filter's values";
    EXPECT_TRUE(w.lstPresentacion()->selectedItems().empty()) << "a reload clears the selection";
    // The same call that was refused during the run must work now, which shows that the block ends
    // with the run.
    w.close();
    EXPECT_FALSE(w.booActivo());
    // Read after the close, because that is when the column widths are written. The empty default
    // makes a missing entry fail the check.
    EXPECT_NE(ZEG_FINI::strLeerINI(ini, "lstPresentacion - Columna1", "Ancho", ""), "") << "layout saved on close";
}

TEST_F(Seleccion, PaymentChangeTakesOneRow)
{
    for (const char* idioma : {"C", "E"}) {
        auto g = preparado(idioma);
        // Set before the window is built, as the button is expected to be visible from the first
        // showing.
        g->booHabilitarFormaPago(true);
        gpre::F_SELECCION w(g.get());
        w.Mostrar();
        EXPECT_TRUE(ctl::find(&w, "cmd", 3)->isVisible());
        seleccionar(w, {1, 2});
        w.cmd_Click(3);
        // On the second pass this count also covers the end of the first one: a box left by the
        // click without a selection, or by the successful change, would make it more than 1.
        ASSERT_EQ(cajas.boxes().size(), 1u);
        EXPECT_EQ(cajas.boxes()[0].text, std::string(idioma) + ":M_FP_SELUNA");
        EXPECT_EQ(cajas.boxes()[0].title, std::string(idioma) == "C" ? "Cambiar Forma de Pago" : "Aldatu Ordainera");
        cajas.clear();
        seleccionar(w, {});
        w.cmd_Click(3);
        // Covers both clicks so far: neither two rows nor none may reach the presentation object.
        EXPECT_TRUE(presentacion->llamadas.empty());
        seleccionar(w, {2});
        presentacion->formaPagoCambiada = true;
        w.cmd_Click(3);
        ASSERT_EQ(presentacion->llamadas.size(), 1u);
        EXPECT_EQ(presentacion->llamadas[0].filas[0]->item("NIF").toText(), "A2");
        EXPECT_EQ(w.lstPresentacion()->selectedItems().size(), 1);
        // The row that was changed is still the selected one. Row 2 for seleccionar() is index 1
        // here, because the tree counts from 0.
        EXPECT_EQ(w.lstPresentacion()->indexOfTopLevelItem(w.lstPresentacion()->selectedItems()[0]), 1);
        // The recorder outlives this pass. Without the clearing, the check for no calls would fail
        // on the second language.
        presentacion->llamadas.clear();
        w.close();
    }
}

TEST_F(Seleccion, WithoutAPresentationObjectTheRunSaysSo)
{
    auto g = preparado();
    // Takes away the object that preparado() attached. The click must then end in a message box
    // and not in a call through a null object.
    g->objPresentacion(nullptr);
    gpre::F_SELECCION w(g.get());
    w.Mostrar();
    w.cmd_Click(1);
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].text, "No se ha establecido el objeto presentacion");
    cajas.clear();
    w.close();
}

TEST_F(Seleccion, AnEmptyListOffersNoAction)
{
    auto g = preparado();
    // The rows go before the window is built, so it opens on an empty list and not on one emptied
    // later.
    kovel::testing::run(*g->dtbW(), "DELETE FROM LISTA");
    // Payment change is enabled so that button 3 can only be disabled by the empty list, not
    // because the option is off.
    g->booHabilitarFormaPago(true);
    gpre::F_SELECCION w(g.get());
    w.Mostrar();
    for (const char* n : {"cmd", "Lbl"})
        for (int i : {1, 2, 3}) EXPECT_FALSE(ctl::find(&w, n, i)->isEnabled()) << n << i;
    // Calling the handlers directly goes past the disabled buttons, so each handler must itself do
    // nothing when there are no rows.
    for (int i : {1, 2, 3}) w.cmd_Click(i);
    EXPECT_TRUE(presentacion->llamadas.empty());
    w.close();
}

TEST_F(Seleccion, TheManagerWaitsUntilTheWindowCloses)
{
    // The manager creates its window through the factory table, which has to be filled before
    // booMostrarPantallaSeleccion() is called.
    gpre::InstalarVentanas();
    auto g = preparado();
    bool visto = false;
    // Queued before the blocking call below and run by the event loop in which the manager waits.
    // Closing the window from here is what lets that call return; without it the test would hang.
    QTimer::singleShot(0, [&] {
        auto* w = g->frmSeleccion();
        ASSERT_TRUE(w);
        visto = w->isVisible();
        w->close();
    });
    EXPECT_TRUE(g->booMostrarPantallaSeleccion());
    EXPECT_TRUE(visto);
    // Once the wait is over the manager no longer holds the window, so the pointer used in the
    // callback must not be kept.
    EXPECT_FALSE(g->frmSeleccion());
    // Without a factory no window can be made, and the call must return false at once. The table
    // is shared, so the entry stays empty until InstalarVentanas() runs again.
    gpre::Ventanas().seleccion = nullptr;
    EXPECT_FALSE(g->booMostrarPantallaSeleccion()) << "no window: no wait";
    EXPECT_EQ(cajasVistas(), (Strings{"Mostrar Pantalla Seleccion"}));
}

// ---- Sort-order dialog ----

Strings textos(const QListWidget* l)
{
    Strings v;
    for (int i = 0; i < l->count(); ++i) v.push_back(l->item(i)->text().toStdString());
    return v;
}

TEST_F(Seleccion, SortDialogMovesColumnsStraightIntoTheOrder)
{
    auto g = preparado();
    // Buttons 0 to 3 are >, >>, < and <<. A column added to the order goes to its end, but one
    // taken out returns to its fixed place on the left: Modelo comes back between Nombre and
    // Secuencia, not after them.
    struct Caso {
        const char* nombre;
        int boton;
        int filaSeleccionada;   // -1: none
        Strings disponibles, orden;
        bool modificado;
    } casos[] = {
        {"> without a selection", 0, -1, {"NIF", "Nombre", "Secuencia"}, {"Modelo", "Ejercicio"}, false},
        {"< without a selection", 2, -1, {"NIF", "Nombre", "Secuencia"}, {"Modelo", "Ejercicio"}, false},
        {"> second available", 0, 1, {"NIF", "Secuencia"}, {"Modelo", "Ejercicio", "Nombre"}, true},
        {">> all", 1, -1, {}, {"Modelo", "Ejercicio", "NIF", "Nombre", "Secuencia"}, true},
        {"< first key", 2, 0, {"NIF", "Nombre", "Modelo", "Secuencia"}, {"Ejercicio"}, true},
        {"<< all", 3, -1, {"NIF", "Nombre", "Ejercicio", "Modelo", "Secuencia"}, {}, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The dialog writes straight into the manager's order, so each case must first restore
        // Modelo, Ejercicio. This comes before the dialog is built, because the dialog fills its
        // lists from that order.
        g->colOrden()->clear();
        for (const char* n : {"MODELO", "EJERCICIO"}) g->colOrden()->add(kovel::Value::object(g->campo(n)), n);
        gpre::F_ORDEN d(g.get());
        // Filling the two lists must not count as a change by the user.
        EXPECT_FALSE(d.booDatosModificados);
        // Buttons 0 and 1 take from the left list, 2 and 3 from the right one, so the row is
        // chosen in the list that the button reads.
        const int lista = c.boton < 2 ? 0 : 1;
        if (c.filaSeleccionada >= 0) d.lst(lista)->setCurrentRow(c.filaSeleccionada);
        d.cmd_Click(c.boton);
        EXPECT_EQ(textos(d.lst(0)), c.disponibles);
        EXPECT_EQ(textos(d.lst(1)), c.orden);
        EXPECT_EQ(d.booDatosModificados, c.modificado);
        // The manager's text is compared without accepting the dialog, since a move takes effect
        // at once. For the third case the expected text is "Modelo, Ejercicio, Nombre"; an empty
        // order gives an empty text.
        EXPECT_EQ(g->strListaOrdenacion(), [&] {
            std::string s;
            for (const auto& o : c.orden) s += (s.empty() ? "" : ", ") + o;
            return s;
        }());
    }
    // ">>" on an empty left list and "<<" on an empty right one change nothing.
    gpre::F_ORDEN d(g.get());
    // The last case left the order empty, so this dialog opens with every column on the left.
    d.cmd_Click(3);
    d.cmd_Click(3);
    d.cmd_Click(1);
    // The first >> really moved columns and set the flag. It is reset so that the next >>, with
    // nothing left to move, is judged alone.
    d.booDatosModificados = false;
    d.cmd_Click(1);
    EXPECT_FALSE(d.booDatosModificados);
    for (const char* idioma : {"C", "E"}) {
        auto h = preparado(idioma);
        gpre::F_ORDEN ventana(h.get());
        EXPECT_EQ(ventana.windowTitle().toStdString(), std::string(idioma) + ":M_FORM_ORDEN");
        ventana.show();
        kovel::testing::saveWindowPicture(&ventana, std::string("F_ORDEN_prueba_") + idioma);
    }
}

TEST_F(Seleccion, ASortChangeReloadsTheList)
{
    auto g = preparado();
    gpre::F_SELECCION w(g.get());
    w.Mostrar();
    // Queued first because the sort button blocks while its dialog is open; the callback then runs
    // inside the dialog's own event loop. The dialog is found as a child of the window.
    QTimer::singleShot(0, [&] {
        auto* d = w.findChild<gpre::F_ORDEN*>();
        ASSERT_TRUE(d);
        // Emptying the order first gives a known left list of NIF, Nombre, Ejercicio, Modelo,
        // Secuencia, so that row 1 is Nombre and becomes the only key.
        d->cmd_Click(3);
        d->lst(0)->setCurrentRow(1);   // Nombre
        d->cmd_Click(0);
        d->accept();
    });
    // Returns only after the dialog is accepted, so the list can be checked right away: the names
    // in column 1 must now be in alphabetical order.
    w.cmd_Click(0);
    EXPECT_EQ(celdas(w, 1), (Strings{"Arana", "O'Donnell", "Trampa", "Zubiri"}));
    EXPECT_EQ(ctl::caption(ctl::find(&w, "Lbl", 0)), "Nombre");
    w.close();
}

} // namespace

namespace {

TEST_F(Seleccion, EveryCaptionCodeOfBothWindowsIsOneTheLibraryNames)
{
    auto g = preparado();
    gpre::F_SELECCION seleccion(g.get());
    gpre::F_ORDEN orden(g.get());
    // Held as a set so that each tag found on a control can be looked up by its text.
    const std::set<std::string> nombrados(std::begin(gpre::kMensajesGestor), std::end(gpre::kMensajesGestor));
    int etiquetas = 0;
    for (QWidget* ventana : {static_cast<QWidget*>(&seleccion), static_cast<QWidget*>(&orden)})
        for (QWidget* control : ctl::controlsOf(ventana))
            if (const std::string tag = ctl::tagOf(control); !tag.empty()) {
                ++etiquetas;
                EXPECT_TRUE(nombrados.count(tag)) << tag;
            }
    // Guards the loop itself: if no tags were found, the checks inside it would pass without
    // testing anything. A control added with a caption code, or one removed, changes this number.
    EXPECT_EQ(etiquetas, 11);
}

TEST_F(Seleccion, PrintedLinesLayVisibleColumnsInTheirWidths)
{
    auto g = preparado();
    gpre::F_SELECCION w(g.get());
    w.Mostrar();
    // Titles are cut to the width, as values are.
    EXPECT_EQ(w.strLineaCabecera(), " NIF       Nombre               Ejer Mod Per.        Importe");
    // The collection counts from 1, so this is the first row of the list, B1.
    EXPECT_EQ(w.strLineaFila(g->colDeclaraciones()->collection(1)),
              " B1        Zubiri               2009 303 1T         1.234,50");
    // Holds the first printed column and none of the others, so the line fails after part of it
    // could already have been built.
    auto sinColumna = kovel::Collection::create();
    sinColumna->add(kovel::Value("x"), "NIF");
    EXPECT_EQ(w.strLineaFila(sinColumna), "") << "a failure gives an empty line, not a partial one";
    EXPECT_EQ(cajasVistas(), (Strings{""}));
    w.close();
}

} // namespace

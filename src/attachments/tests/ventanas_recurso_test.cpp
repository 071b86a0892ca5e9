// The appeal's own windows, offscreen against the built databases: the
// identification of the act (the office per model, exactly one act), the
// request for suspension (a marked guarantee needs an amount) and the main
// window written section by section, closed and reopened from the list, in
// both languages, with a picture of every window and no caption cut.
#include "entorno_adjuntos.h"

#include "attachments/gestor_periodos.h"
#include "attachments/varglobal.h"
#include "attachments/windows/f_aleg_docu.h"
#include "attachments/windows/f_identificacion.h"
#include "attachments/windows/f_lista_documentos.h"
#include "attachments/windows/f_personas.h"
#include "attachments/windows/f_recurso.h"
#include "attachments/windows/f_sol_suspension.h"

#include "common/widgets/controls.h"
#include "common/widgets/flex_grid.h"
#include "main-program/controls/ctl_text_box.h"
#include "platform/testing/modal_window.h"
#include "platform/testing/captions_fit.h"
#include "platform/testing/window_picture.h"
#include "platform/value.h"
#include "screens/cls_controlador_grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTimer>

#include <gmock/gmock.h>

#include <functional>
#include <set>

namespace adjuntos::pruebas {
namespace {

// Drives the windows of an appeal through their own controls and checks them against the rows they
// leave in RECURSO. Two fixtures share the work: one opens the identification and suspension
// windows directly on a shared document, the other runs the main window, whose sections open as
// modal windows. The finders here locate a control by name and index, and the tests then type,
// tick and call cmd_Click, where 0 accepts and 1 cancels in the section windows. A modal window's
// handler has to be registered before the click that opens it. Message boxes collect in cajas,
// which the tests read to tell a refusal from silence.
ctlTextBox* cajaRecu(QWidget* w, int i) { return qobject_cast<ctlTextBox*>(kovel::controls::find(w, "txt", i)); }
// The cast gives null when the control is absent or of another class, and callers use the result
// at once, so an index must match a real check box of that window.
QCheckBox* marcaRecu(QWidget* w, int i) { return qobject_cast<QCheckBox*>(kovel::controls::find(w, "chk", i)); }
QComboBox* listaRecu(QWidget* w, int i) { return qobject_cast<QComboBox*>(kovel::controls::find(w, "cbo", i)); }
// Takes the control's base name as well as its index, since the tests ask both about text boxes
// ("txt") and about section buttons ("cmd").
bool activoRecu(QWidget* w, const char* nombre, int i)
{
    return kovel::controls::enabled(kovel::controls::find(w, nombre, i));
}

// Both checks are EXPECTs, so a cut caption fails the test but lets the window go on to be closed
// by its handler.
void retratarRecu(QWidget* w, const std::string& nombre)
{
    EXPECT_TRUE(kovel::testing::saveWindowPicture(w, nombre));
    EXPECT_THAT(kovel::testing::captionsCut(w), ::testing::IsEmpty()) << nombre;
}

// A concept, year and period chosen: the identification's mandatory data.
void elegirPeriodoRecu(QWidget* w)
{
    listaRecu(w, 0)->setCurrentIndex(0);
    // A year the window has already selected is kept; the first one is taken only when nothing is
    // selected, which Qt reports as index -1.
    if (listaRecu(w, 1)->currentIndex() < 0) listaRecu(w, 1)->setCurrentIndex(0);
    // Takes the last period. With an empty list this asks for index -1, which leaves the combo
    // without a selection.
    listaRecu(w, 2)->setCurrentIndex(listaRecu(w, 2)->count() - 1);
}

// One document serves all the cases of a test. Its lngSecuencia names the row the windows work on,
// so a case that needs a fresh appeal raises the number first.
class RecursoVentanas : public EntornoAdjuntos {
protected:
    void SetUp() override
    {
        // The help database and the several-models flag are set before arrancar receives the
        // document, and the office is asked of objPeriodo only after it has succeeded.
        doc.strBDProgramaAyuda = rutaLectura;
        doc.booVariosModelos = true;
        ASSERT_TRUE(arrancar(doc));
        doc.CalcularSecuencia();
        organo = doc.objPeriodo->strDescripcionOrgano("C");
        // With an empty office, a box that was filled and one left blank would look the same and
        // the comparisons below would prove nothing.
        ASSERT_FALSE(organo.empty());
    }
    // Reads one column of the current appeal. It follows doc.lngSecuencia, so it must be called
    // before the number is raised for the next case.
    std::string columna(const std::string& col)
    {
        return kovel::testing::scalar(*bdUsuario(), "SELECT " + col + " FROM RECURSO WHERE SECUENCIA = " +
                                                        std::to_string(doc.lngSecuencia))
            .toText();
    }
    clsRecurso doc;
    std::string organo;
};

// Each case goes through load, tick and untick. For 303 and 390 the office box is locked from the
// start and ticking leaves it alone; for 200 and 220 it starts open, and the first act fills and
// locks it.
TEST_F(RecursoVentanas, TheOfficeOfTheIdentificationFollowsTheModel)
{
    struct CasoOrgano {
        const char* modelo;
        const char* guardado;  // office of a stored appeal; nullptr: a new appeal
        bool cargaOrgano;      // load shows the office text (else the box as it was)
        bool bloqueado;        // locked after load
        bool marcaEscribe;     // ticking the first act writes the office and locks
    };
    // The second 303 case shows that a stored office wins over the calculated one: the box keeps
    // "Oficina de Getxo" and is locked all the same.
    const std::vector<CasoOrgano> casos = {
        {"303", nullptr, true, true, false},
        {"303", "Oficina de Getxo", false, true, false},
        {"390", nullptr, true, true, false},
        {"200", nullptr, false, false, true},
        {"220", "Oficina de Getxo", false, false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.modelo) + " " + (c.guardado ? c.guardado : "(nuevo)"));
        // A number of its own keeps each case apart from the rows of earlier ones.
        ++doc.lngSecuencia;
        if (c.guardado)
            kovel::testing::run(*bdUsuario(), "INSERT INTO RECURSO (SECUENCIA, ORGANO) VALUES (" +
                                                  std::to_string(doc.lngSecuencia) + ", '" + c.guardado + "')");
        F_IDENTIFICACION v;
        // The last argument says whether the appeal is new; it is false just when a row was
        // inserted above, so the window loads the stored office.
        v.Inicializar(&doc, "C", c.modelo, c.guardado == nullptr);
        v.show();
        // What the box should hold when loading does not supply the office: the stored text, or
        // nothing for a new appeal.
        const std::string antes = c.guardado ? c.guardado : "";
        EXPECT_EQ(cajaRecu(&v, 0)->Text().toStdString(), c.cargaOrgano ? organo : antes);
        EXPECT_EQ(activoRecu(&v, "txt", 0), !c.bloqueado);

        // setText also works on a locked box, so this marker text shows in every case whether the
        // tick rewrites the office. For 303 it stays; for 200 it is replaced by organo.
        cajaRecu(&v, 0)->setText("Escrito a mano");
        marcaRecu(&v, 0)->click();
        const std::string marcado = cajaRecu(&v, 0)->Text().toStdString();
        EXPECT_EQ(marcado, c.marcaEscribe ? organo : "Escrito a mano");
        EXPECT_EQ(activoRecu(&v, "txt", 0), !(c.bloqueado || c.marcaEscribe));
        // The other acts never touch the office.
        marcaRecu(&v, 3)->click();
        EXPECT_EQ(cajaRecu(&v, 0)->Text().toStdString(), marcado);
        marcaRecu(&v, 3)->click();
        // Unticking the first act undoes the lock but not the text: with 200 the box opens again
        // and still shows the office that the tick wrote.
        marcaRecu(&v, 0)->click();
        EXPECT_EQ(cajaRecu(&v, 0)->Text().toStdString(), marcado);
        EXPECT_EQ(activoRecu(&v, "txt", 0), !c.bloqueado);
        v.close();
    }
    EXPECT_TRUE(cajas.boxes().empty());
}

// Runs the same entry with none, one, two and all seven acts marked. Only the one-act sets are
// accepted, and those are then read back both from the table and through a second window.
TEST_F(RecursoVentanas, TheIdentificationTakesExactlyOneActAndStoresTheMarksAsSN)
{
    // The numbers are check box indexes and also positions in columnas, so {3} must store S in
    // VALORACION and N in the other six.
    const std::vector<std::set<int>> casos = {{}, {0}, {3}, {6}, {1, 5}, {0, 1, 2, 3, 4, 5, 6}};
    const char* columnas[] = {"LIQ_ING_DEV", "PROV_APRE", "EMBARGOS", "VALORACION", "COMPENSA", "SANCION", "OTROS"};
    for (const auto& actos : casos) {
        SCOPED_TRACE(::testing::PrintToString(actos));
        ++doc.lngSecuencia;
        // Boxes left by an earlier refused case would spoil the count of exactly one below.
        cajas.clear();
        F_IDENTIFICACION v;
        v.Inicializar(&doc, "C", "303", true);
        v.show();
        for (int i : actos) marcaRecu(&v, i)->click();
        cajaRecu(&v, 1)->setText("L-2009/77");
        cajaRecu(&v, 4)->setText("1234,56");
        // The mandatory lists are filled in every case, so that the number of acts is the only
        // reason for a refusal.
        elegirPeriodoRecu(&v);
        v.cmd_Click(0);
        const bool valida = actos.size() == 1;
        EXPECT_EQ(v.booAceptar, valida);
        // A refused window stays open for correction; an accepted one closes itself.
        EXPECT_EQ(v.isVisible(), !valida);
        if (!valida) {
            ASSERT_EQ(cajas.boxes().size(), 1u);
            EXPECT_THAT(cajas.boxes()[0].text, ::testing::HasSubstr("uno, y sólo uno"));
            // countRows takes the text after FROM, so the condition travels with the table name.
            // Zero rows proves that the refusal came before anything was written.
            EXPECT_EQ(kovel::testing::countRows(*bdUsuario(), "RECURSO WHERE SECUENCIA = " +
                                                                  std::to_string(doc.lngSecuencia)),
                      0);
            continue;
        }
        EXPECT_TRUE(cajas.boxes().empty());
        for (int i = 0; i < 7; ++i) EXPECT_EQ(columna(columnas[i]), actos.count(i) ? "S" : "N") << columnas[i];
        EXPECT_EQ(columna("ORGANO"), organo);
        EXPECT_EQ(columna("NUM_LIQ"), "L-2009/77");
        // elegirPeriodoRecu chose the first concept, so the stored text has to be that of item 0.
        EXPECT_EQ(columna("CONC_IMP"), listaRecu(&v, 0)->itemText(0).toStdString());
        EXPECT_FALSE(columna("PER_DES").empty());
        // Reopened: the stored identification is shown again.
        F_IDENTIFICACION otra;
        otra.Inicializar(&doc, "C", "303", false);
        otra.show();
        for (int i = 0; i < 7; ++i) EXPECT_EQ(marcaRecu(&otra, i)->isChecked(), actos.count(i) == 1) << i;
        EXPECT_EQ(cajaRecu(&otra, 1)->Text(), "L-2009/77");
        // The amount typed as 1234,56 comes back with its thousands separator. Only the start is
        // compared, which leaves room for whatever the box shows after the figures.
        EXPECT_THAT(cajaRecu(&otra, 4)->Text().toStdString(), ::testing::StartsWith("1.234,56"));
        otra.cmd_Click(1);
    }
}

// A mark without an amount, or with an amount of zero, is refused; an amount without a mark is
// accepted, as the last case shows.
TEST_F(RecursoVentanas, AMarkedGuaranteeNeedsAnAmountAndTheFocusGoesToIt)
{
    struct CasoGarantia {
        std::set<int> marcas;
        const char* importe;
        bool aceptada;
    };
    const std::vector<CasoGarantia> casos = {
        {{}, "", true}, {{0}, "", false}, {{3}, "0", false}, {{1}, "1500,75", true},
        {{0, 1, 2, 3}, "10", true}, {{}, "25", true}};
    const char* columnas[] = {"DEPOSITO", "AVAL", "FIANZA", "SEGURO"};
    for (const auto& c : casos) {
        SCOPED_TRACE(::testing::PrintToString(c.marcas) + " " + c.importe);
        ++doc.lngSecuencia;
        cajas.clear();
        F_SOL_SUSPENSION v;
        v.Inicializar(&doc, "C", true);
        v.show();
        // Qt reports hasFocus only for a widget in the active window, so the focus check below
        // depends on this call.
        QApplication::setActiveWindow(&v);
        for (int i : c.marcas) marcaRecu(&v, i)->click();
        cajaRecu(&v, 0)->setText(c.importe);
        v.cmd_Click(0);
        EXPECT_EQ(v.booAceptar, c.aceptada);
        if (!c.aceptada) {
            ASSERT_EQ(cajas.boxes().size(), 1u);
            EXPECT_THAT(cajas.boxes()[0].text, ::testing::HasSubstr("indique su importe"));
            EXPECT_TRUE(cajaRecu(&v, 0)->hasFocus());
            EXPECT_TRUE(v.isVisible());
            // A refusal leaves the window open, so it is cancelled here before the next case.
            v.cmd_Click(1);
            continue;
        }
        EXPECT_TRUE(cajas.boxes().empty());
        for (int i = 0; i < 4; ++i) EXPECT_EQ(columna(columnas[i]), c.marcas.count(i) ? "S" : "N") << columnas[i];
        // Cancel after changes writes nothing; reopening shows what was stored.
        F_SOL_SUSPENSION otra;
        otra.Inicializar(&doc, "C", false);
        otra.show();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(marcaRecu(&otra, i)->isChecked(), c.marcas.count(i) == 1) << i;
        // Read before the changes below, so it is the amount as loaded.
        const std::string importe = cajaRecu(&otra, 0)->Text().toStdString();
        // The click flips the FIANZA mark whatever it was: it sets it for {1} and clears it for
        // {0, 1, 2, 3}. The column must keep its stored letter in both cases after the cancel.
        marcaRecu(&otra, 2)->click();
        otra.cmd_Click(1);
        EXPECT_FALSE(otra.booAceptar);
        EXPECT_EQ(columna("FIANZA"), c.marcas.count(2) ? "S" : "N");
        if (std::string(c.importe) == "1500,75") EXPECT_THAT(importe, ::testing::StartsWith("1.500,75"));
    }
}

// The parameter is the language passed to MostrarRecurso, "C" or "E"; it selects the expected
// titles and ends the name of each picture.
class RecursoPrincipal : public EntornoAdjuntos, public ::testing::WithParamInterface<const char*> {
protected:
    // Builds a new document each time. The second pass of the test therefore shares no memory with
    // the first, and what it displays has to come from the database.
    std::unique_ptr<clsRecurso> recurso()
    {
        auto d = std::make_unique<clsRecurso>();
        d->AsignarNIF("12345678Z");
        d->AsignarNombre("GARAI URRUTIA, ANE");
        d->booVariosModelos = true;
        d->strBDProgramaAyuda = rutaLectura;
        return d;
    }
    // For example, "personas" under "E" gives "personas_REP_E", so the two languages do not
    // overwrite each other's pictures.
    std::string nombre(const std::string& ventana) const { return ventana + "_REP_" + GetParam(); }
};

// The first pass fills the sections in the order the buttons allow, then the row is read directly,
// and the second pass opens it from the list and checks that the sections show it.
TEST_P(RecursoPrincipal, WrittenBySectionsClosedAndReopenedFromTheList)
{
    const bool eus = std::string(GetParam()) == "E";
    // Set at the end of the handler. Without it a main window that never opened would skip every
    // check inside and still pass.
    bool recorrido = false;
    kovel::testing::onModalWindow<F_RECURSO>([&](F_RECURSO* principal) {
        EXPECT_EQ(principal->windowTitle().toStdString(), eus ? "Berraztertzeko errekurtsoa" : "Recurso de reposición");
        retratarRecu(principal, nombre("principal_nuevo"));
        // A new appeal offers only buttons 0, 6 and 7. Accepting the persons enables 1, and
        // accepting the identification enables 2 to 5.
        for (int i = 1; i <= 5; ++i) EXPECT_FALSE(activoRecu(principal, "cmd", i)) << i;
        for (int i : {0, 6, 7}) EXPECT_TRUE(activoRecu(principal, "cmd", i)) << i;
        // Cancelling the persons window changes nothing.
        kovel::testing::onModalWindow<F_PERSONAS>([&](F_PERSONAS* per) { per->cmd_Click(1); });
        principal->cmd_Click(0);
        EXPECT_FALSE(activoRecu(principal, "cmd", 1));

        kovel::testing::onModalWindow<F_PERSONAS>([&](F_PERSONAS* per) {
            EXPECT_TRUE(cajaRecu(per, 0)->isVisible());
            EXPECT_EQ(cajaRecu(per, 4)->Text(), "12345678Z");
            // Pairs of text box index and text. Boxes 0 to 3 are the four parts of the bank
            // account, checked later as one joined string.
            const std::vector<std::pair<int, const char*>> tecleo = {
                {6, "Kale Nagusia"}, {7, "12"}, {9, "48001"}, {10, "Bilbao"}, {11, "Bizkaia"},
                {0, "2095"},         {1, "0001"}, {2, "16"},  {3, "1234567890"}};
            for (const auto& [i, t] : tecleo) cajaRecu(per, i)->setText(t);
            retratarRecu(per, nombre("personas"));
            per->cmd_Click(0);
            EXPECT_TRUE(per->booAceptar);
        });
        principal->cmd_Click(0);
        EXPECT_TRUE(activoRecu(principal, "cmd", 1));
        for (int i = 2; i <= 5; ++i) EXPECT_FALSE(activoRecu(principal, "cmd", i)) << i;
        EXPECT_FALSE(principal->booAlta());

        kovel::testing::onModalWindow<F_IDENTIFICACION>([&](F_IDENTIFICACION* id) {
            EXPECT_EQ(id->windowTitle().toStdString(),
                      eus ? "Errekurritutako egintzaren identifikazioa" : "Identificación del acto recurrido");
            EXPECT_FALSE(activoRecu(id, "txt", 0));
            // Enter moves on as Tab does.
            QApplication::setActiveWindow(id);
            marcaRecu(id, 0)->setFocus();
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(marcaRecu(id, 0), &enter);
            EXPECT_EQ(QApplication::focusWidget(), marcaRecu(id, 1));
            // The key must only move the focus; the act stays unmarked, which matters because
            // exactly one may be ticked and the next line ticks number 5.
            EXPECT_FALSE(marcaRecu(id, 0)->isChecked());
            marcaRecu(id, 5)->click();
            cajaRecu(id, 1)->setText("S-2009/4");
            cajaRecu(id, 4)->setText("300");
            elegirPeriodoRecu(id);
            retratarRecu(id, nombre("identificacion"));
            id->cmd_Click(0);
            EXPECT_TRUE(id->booAceptar);
        });
        principal->cmd_Click(1);
        for (int i = 2; i <= 5; ++i) EXPECT_TRUE(activoRecu(principal, "cmd", i)) << i;

        kovel::testing::onModalWindow<F_SOL_SUSPENSION>([&](F_SOL_SUSPENSION* s) {
            marcaRecu(s, 1)->click();
            cajaRecu(s, 0)->setText("2500");
            retratarRecu(s, nombre("suspension"));
            s->cmd_Click(0);
            EXPECT_TRUE(s->booAceptar);
        });
        principal->cmd_Click(4);
        // Buttons 2 and 3 open the same window class; booAlegacion tells which of the two texts is
        // being edited.
        for (int texto : {2, 3}) {
            kovel::testing::onModalWindow<F_ALEG_DOCU>([&, texto](F_ALEG_DOCU* v) {
                EXPECT_EQ(v->booAlegacion, texto == 2);
                qobject_cast<QPlainTextEdit*>(kovel::controls::find(v, "txtMemo", 0))
                    ->setPlainText(texto == 2 ? "La sanción 'S-4' no procede." : "Justificante del aval.");
                v->cmd_Click(0);
            });
            principal->cmd_Click(texto);
        }
        for (int i = 0; i <= 7; ++i) EXPECT_TRUE(activoRecu(principal, "cmd", i)) << i;
        principal->cmd_Click(6);
        recorrido = true;
    });
    auto doc = recurso();
    doc->MostrarRecurso(GetParam(), "303", false);
    // Fatal on purpose: the row read below exists only if the first pass went to its end.
    ASSERT_TRUE(recorrido);
    {
        auto bd = bdUsuario();
        // Needs no condition on the sequence because the table holds a single row, as the count at
        // the end of this block confirms.
        const auto fila = [&](const char* col) {
            return kovel::testing::scalar(*bd, std::string("SELECT ") + col + " FROM RECURSO").toText();
        };
        EXPECT_EQ(fila("CON_NIF"), "12345678Z");
        // The parts join as 2095, 0001, 16 and 1234567890, so a lost leading zero in the branch
        // would show here.
        EXPECT_EQ(fila("CODENT || CODSUC || DIGCON || NUMCTA"), "20950001161234567890");
        // Marked columns alternate with unmarked ones: S for SANCION and AVAL, N for LIQ_ING_DEV
        // and DEPOSITO.
        EXPECT_EQ(fila("SANCION || LIQ_ING_DEV || AVAL || DEPOSITO"), "SNSN");
        EXPECT_EQ(fila("NUM_LIQ"), "S-2009/4");
        // The single quotes typed around S-4 are stored as double quotes.
        EXPECT_EQ(fila("ALEGACION"), "La sanción \"S-4\" no procede.");
        EXPECT_EQ(fila("DOCUMENTACION"), "Justificante del aval.");
        EXPECT_EQ(kovel::testing::countRows(*bd, "RECURSO"), 1);
    }

    bool reabierto = false;
    kovel::testing::onModalWindow<F_RECURSO>([&](F_RECURSO* principal) {
        kovel::testing::onModalWindow<F_LISTA>([&](F_LISTA* lista) {
            EXPECT_EQ(lista->controlador().lngFilas(), 1);
            // Selects the only appeal in the list before button 2 opens it.
            lista->grid()->Row(1);
            lista->cmd_Click(2);
        });
        principal->cmd_Click(7);
        // The window now works on the stored appeal, whose number is 1, and so every section
        // button is enabled at once.
        EXPECT_EQ(principal->lngSecuencia(), 1);
        for (int i = 1; i <= 5; ++i) EXPECT_TRUE(activoRecu(principal, "cmd", i)) << i;
        retratarRecu(principal, nombre("principal_guardado"));
        kovel::testing::onModalWindow<F_IDENTIFICACION>([&](F_IDENTIFICACION* id) {
            EXPECT_TRUE(marcaRecu(id, 5)->isChecked());
            EXPECT_EQ(cajaRecu(id, 1)->Text(), "S-2009/4");
            // Both sections are only looked at and cancelled, so this pass does not rewrite the
            // row.
            id->cmd_Click(1);
        });
        principal->cmd_Click(1);
        kovel::testing::onModalWindow<F_SOL_SUSPENSION>([&](F_SOL_SUSPENSION* s) {
            EXPECT_TRUE(marcaRecu(s, 1)->isChecked());
            EXPECT_THAT(cajaRecu(s, 0)->Text().toStdString(), ::testing::StartsWith("2.500"));
            s->cmd_Click(1);
        });
        principal->cmd_Click(4);
        principal->close();
        reabierto = true;
    });
    auto otro = recurso();
    otro->MostrarRecurso(GetParam(), "303", false);
    EXPECT_TRUE(reabierto);
    // No step of either pass should raise a message; each one that did is reported with its title
    // and text.
    for (const auto& c : cajas.boxes()) ADD_FAILURE() << c.title << ": " << c.text;
}

// The letter becomes the suffix of the test name, so a failure shows its language.
INSTANTIATE_TEST_SUITE_P(RecursoIdiomas, RecursoPrincipal, ::testing::Values("C", "E"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace adjuntos::pruebas

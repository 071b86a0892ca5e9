// The code pick list driven for real offscreen through
// booDesplegarListaDescripciones: a row picked by Accept, Enter and a
// double click, also after sorting by description or by code (numbers by
// value); cancelled by the button, Esc and the close box; an empty list that
// leaves only Cancel; both languages, the title, hidden sort options, the
// description column widened to its text, and a window opened larger than
// designed with the grid growing and the buttons following. Pictures of the
// window are saved.
#include "screens/cls_gestor_pantallas.h"
#include "screens/f_lista.h"

#include "common/widgets/flex_grid.h"
#include "platform/testing/captions_fit.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/window_picture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using kovel::CollectionPtr;
using kovel::Value;
using kovel::testing::RecordingMessageBoxes;

// The pointers are borrowed, so the texts behind them must outlive the entry; string literals do,
// and a test that passes c_str() keeps its string alive until the window has closed.
struct Entrada {
    const char* codigo;
    const char* cas;
    const char* eus;
};

// The codes are out of order on purpose: sorted as text they would give 10, 100, 2, 33, by value
// 2, 10, 33, 100. The accented capital in the last entry shows whether sorting puts É beside E.
const std::vector<Entrada> kEntradas = {
    {"10", "Comercio al por menor", "Txikizkako merkataritza"},
    {"2", "Agricultura", "Nekazaritza"},
    {"100", "Zapatería", "Zapata-denda"},
    {"33", "Ébanos y maderas", "Ebanoak eta zurak"},
};

// Builds the collection the pick list takes: one inner collection for each entry, its texts under
// the keys CODIGO, DES_CAS and DES_EUS. Language "C" shows DES_CAS and "E" shows DES_EUS.
CollectionPtr lista(const std::vector<Entrada>& entradas = kEntradas)
{
    auto l = kovel::Collection::create();
    for (const Entrada& e : entradas) {
        auto fila = kovel::Collection::create();
        fila->add(Value(e.codigo), "CODIGO");
        fila->add(Value(e.cas), "DES_CAS");
        fila->add(Value(e.eus), "DES_EUS");
        // The key comes from the code, so entry 10 goes in as K_10 and codes must not repeat
        // within one list.
        l->add(fila, std::string("K_") + e.codigo);
    }
    return l;
}

// What the user does once the pick list is on the screen.
using Accion = std::function<void(F_LISTA&)>;

// The texts start as "sin tocar" so that a cancelled call has to clear them: a call that left them
// alone would not pass for one that returned empty texts.
struct Resultado {
    bool aceptado = false;
    std::string codigo = "sin tocar";
    std::string descripcion = "sin tocar";
};

// Opens the pick list and runs `accion` on it while it waits modally. A
// window left open by a failed action is cancelled, so no test hangs.
Resultado desplegar(const CollectionPtr& l, const std::string& idioma, const Accion& accion,
                    const std::string& titulo = "", std::int32_t ancho = 0, std::int32_t alto = 0,
                    bool ordenable = true, const std::string& opcion1 = "", const std::string& opcion2 = "")
{
    bool visto = false;
    // Queued before the call below, because that call does not return until the window closes. The
    // timer fires inside the modal wait, while the locals captured by reference are still on the
    // stack.
    QTimer::singleShot(0, [&] {
        // Gives null both when nothing is modal and when the modal window is of another class;
        // visto then stays false and the check after the call fails too.
        auto* f = qobject_cast<F_LISTA*>(QApplication::activeModalWidget());
        if (!f) {
            ADD_FAILURE() << "the pick list is not on the screen";
            return;
        }
        visto = true;
        accion(*f);
        // An ASSERT that fails inside the action only leaves the action, so the window may still
        // be open here. Rejecting it ends the modal wait and lets the test finish with a failure.
        if (f->isVisible()) {
            ADD_FAILURE() << "the action left the pick list open";
            f->reject();
        }
    });
    clsGestorPantallas gestor;
    Resultado r;
    r.aceptado = gestor.booDesplegarListaDescripciones(l, idioma, r.codigo, r.descripcion, titulo, ancho, alto,
                                                       ordenable, opcion1, opcion2);
    EXPECT_TRUE(visto);
    return r;
}

// The codes of the grid's rows, top to bottom.
std::vector<std::string> codigos(F_LISTA& f)
{
    // Rows count from 0 with no heading row, and column 0 is the code, column 1 the description.
    std::vector<std::string> c;
    for (int r = 0; r < f.grdLista->Rows(); ++r)
        c.push_back(f.grdLista->TextMatrix(r, 0));
    return c;
}

// A click on a row, as the user makes it: the current cell moves there.
void marcar(F_LISTA& f, int fila) { f.grdLista->setCurrentCell(fila, 1); }

// Sends the key straight to the widget, whatever has the focus. sendEvent handles it before
// returning and does not take ownership, so the event can live on the stack.
void tecla(QWidget* destino, int codigo)
{
    QKeyEvent pulsada(QEvent::KeyPress, codigo, Qt::NoModifier);
    QCoreApplication::sendEvent(destino, &pulsada);
}

// Plays the four events of a real double click on the viewport, which is where an item view
// receives the mouse and whose coordinates visualItemRect uses. The row is not marked first, so
// the press itself has to move the current cell there.
void dobleClic(F_LISTA& f, int fila)
{
    QWidget* vista = f.grdLista->viewport();
    const QPoint punto = f.grdLista->visualItemRect(f.grdLista->item(fila, 1)).center();
    for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        // The buttons argument is the state after the event, so a release reports none held while
        // a press reports the left one.
        QMouseEvent e(tipo, QPointF(punto), vista->mapToGlobal(QPointF(punto)), Qt::LeftButton,
                      tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(vista, &e);
    }
}

TEST(F_LISTA, ShowsTheEntriesInTheListOrderWithTheSpanishTexts)
{
    RecordingMessageBoxes cajas;
    desplegar(lista(), "C", [](F_LISTA& f) {
        EXPECT_EQ(f.windowTitle().toStdString(), "Actividades");
        EXPECT_EQ(codigos(f), (std::vector<std::string>{"10", "2", "100", "33"}));
        EXPECT_EQ(f.grdLista->TextMatrix(2, 1), "Zapatería");
        EXPECT_EQ(f.cmd[0]->text().toStdString(), "&Aceptar");
        EXPECT_EQ(f.cmd[1]->text().toStdString(), "&Cancelar");
        EXPECT_EQ(f.opt[0]->text().toStdString(), "Ordenar por código");
        EXPECT_EQ(f.opt[1]->text().toStdString(), "Ordenar por descripción");
        // The code option shows as checked although the rows still stand as 10, 2, 100, 33:
        // opening the window sorts nothing, only a click on an option does.
        EXPECT_TRUE(f.opt[0]->isChecked());
        EXPECT_TRUE(f.opt[0]->isVisible());
        EXPECT_TRUE(f.cmd[0]->isEnabled());
        // The code centred, the description left, both at the top; the
        // first row selected whole.
        EXPECT_EQ(f.grdLista->ColAlignment(0), 3);
        EXPECT_EQ(f.grdLista->ColAlignment(1), 0);
        EXPECT_EQ(f.grdLista->RowSel(), 0);
        EXPECT_EQ(f.grdLista->ColSel(), 1);
        // At 15 twips to the pixel, 3500 / 15 = 233.3, cut to 233.
        EXPECT_EQ(f.grdLista->columnWidth(1), 233);   // 3500 twips
        EXPECT_TRUE(kovel::testing::saveWindowPicture(&f, "f_lista_castellano"));
        f.cmd[1]->click();
    }, "Actividades");
    EXPECT_TRUE(cajas.boxes().empty());
}

// A title wider than the designed window widens it: the list, the options
// and the buttons stand centred in it, no empty strip on the right.
TEST(F_LISTA, WidenedForALongTitleTheListFillsIt)
{
    RecordingMessageBoxes cajas;
    desplegar(lista(), "C", [](F_LISTA& f) {
        // Lets pending layout and resize events run, so that the sizes measured below are the
        // final ones.
        QApplication::processEvents();
        // 364 pixels is the designed width, 5460 twips / 15.
        ASSERT_GT(f.width(), 364) << "the title widens the window";
        EXPECT_LE(kovel::testing::emptyStripOnTheRight(&f), 2);
        const QRect lista = f.grdLista->geometry();
        // QRect::right() is left + width - 1, hence the extra 1. At the designed size the list
        // starts at 7 and is 351 wide, so right() is 357 and the gap is 364 - 357 - 1 = 6 against
        // 7 on the left, within the tolerance of 2.
        EXPECT_LE(std::abs((f.width() - lista.right() - 1) - lista.left()), 2) << "the list stands centred";
        EXPECT_EQ(kovel::testing::captionsCut(&f), std::vector<std::string>{});
        EXPECT_TRUE(kovel::testing::saveWindowPicture(&f, "f_lista_titulo_largo"));
        f.cmd[1]->click();
    }, "Seleccionar la descripción de la actividad económica");
    EXPECT_TRUE(cajas.boxes().empty());
}

// The ways of taking the highlighted row.
struct CasoAceptar {
    // Becomes the end of the test's name, so it must be unique in the suite and hold only letters,
    // digits and underscores.
    const char* nombre;
    std::function<void(F_LISTA&)> ordenar;   // before choosing, may be empty
    // The row as displayed once ordenar has run, not the position in kEntradas.
    int fila;
    std::function<void(F_LISTA&, int)> aceptar;
    const char* codigo;
    const char* descripcion;
};

class Aceptar : public ::testing::TestWithParam<CasoAceptar> {};

TEST_P(Aceptar, ReturnsTheCodeAndDescriptionOfTheHighlightedRow)
{
    const CasoAceptar& caso = GetParam();
    RecordingMessageBoxes cajas;
    const Resultado r = desplegar(lista(), "C", [&](F_LISTA& f) {
        // A std::function made from nullptr is empty, and calling it would throw.
        if (caso.ordenar)
            caso.ordenar(f);
        caso.aceptar(f, caso.fila);
    });
    EXPECT_TRUE(r.aceptado);
    EXPECT_EQ(r.codigo, caso.codigo);
    EXPECT_EQ(r.descripcion, caso.descripcion);
    EXPECT_TRUE(cajas.boxes().empty());
}

const auto kBoton = [](F_LISTA& f, int fila) {
    marcar(f, fila);
    f.cmd[0]->click();
};
// Enter goes to the grid, where a user who has just picked a row would press it.
const auto kIntro = [](F_LISTA& f, int fila) {
    marcar(f, fila);
    tecla(f.grdLista, Qt::Key_Return);
};
const auto kDobleClic = [](F_LISTA& f, int fila) { dobleClic(f, fila); };
// Ébanos must fall between Comercio and Zapatería; comparing raw UTF-8 bytes would put it last,
// after Z. The row numbers of the sorted cases count in this order.
const auto kPorDescripcion = [](F_LISTA& f) {
    f.opt[1]->click();
    EXPECT_EQ(codigos(f), (std::vector<std::string>{"2", "10", "33", "100"}));
};
// The code option is already checked when the window opens, so the description option is taken
// first to make the second click a real change.
const auto kPorCodigo = [](F_LISTA& f) {
    f.opt[1]->click();
    f.opt[0]->click();
    // Numbers by value: 2 before 10 before 100.
    EXPECT_EQ(codigos(f), (std::vector<std::string>{"2", "10", "33", "100"}));
};

// Row 2 is code 100 in the list order but 33 once sorted, so the sorted cases prove that the
// result comes from the row on display. FirstRowRightAfterSorting marks no row: sorting itself
// must leave the first row highlighted, now code 2 where code 10 stood.
INSTANTIATE_TEST_SUITE_P(
    Casos, Aceptar,
    ::testing::Values(CasoAceptar{"Button", nullptr, 2, kBoton, "100", "Zapatería"},
                      CasoAceptar{"Enter", nullptr, 1, kIntro, "2", "Agricultura"},
                      CasoAceptar{"DoubleClick", nullptr, 3, kDobleClic, "33", "Ébanos y maderas"},
                      CasoAceptar{"ButtonAfterSortingByDescription", kPorDescripcion, 2, kBoton, "33",
                                  "Ébanos y maderas"},
                      CasoAceptar{"EnterAfterSortingByDescription", kPorDescripcion, 0, kIntro, "2", "Agricultura"},
                      CasoAceptar{"DoubleClickAfterSortingByDescription", kPorDescripcion, 3, kDobleClic, "100",
                                  "Zapatería"},
                      CasoAceptar{"FirstRowRightAfterSorting", kPorDescripcion, 0,
                                  [](F_LISTA& f, int) { f.cmd[0]->click(); }, "2", "Agricultura"},
                      CasoAceptar{"ButtonAfterSortingByCode", kPorCodigo, 3, kBoton, "100", "Zapatería"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The ways of giving up.
struct CasoCancelar {
    const char* nombre;
    std::function<void(F_LISTA&)> cancelar;
};

class Cancelar : public ::testing::TestWithParam<CasoCancelar> {};

// Row 2 is marked before giving up, so a cancel that still handed back the highlighted row would
// return "100" and fail.
TEST_P(Cancelar, ReturnsFalseWithBothTextsEmpty)
{
    const Resultado r = desplegar(lista(), "C", [&](F_LISTA& f) {
        marcar(f, 2);
        GetParam().cancelar(f);
    });
    EXPECT_FALSE(r.aceptado);
    EXPECT_EQ(r.codigo, "");
    EXPECT_EQ(r.descripcion, "");
}

// Escape is sent to the window and not to the grid, and close() takes the path of the title bar's
// box; each has to end the modal wait like the button does.
INSTANTIATE_TEST_SUITE_P(Casos, Cancelar,
                         ::testing::Values(CasoCancelar{"Button", [](F_LISTA& f) { f.cmd[1]->click(); }},
                                           CasoCancelar{"Escape", [](F_LISTA& f) { tecla(&f, Qt::Key_Escape); }},
                                           CasoCancelar{"CloseBox", [](F_LISTA& f) { f.close(); }}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(F_LISTA, AnEmptyListLeavesOnlyCancel)
{
    RecordingMessageBoxes cajas;
    const Resultado r = desplegar(kovel::Collection::create(), "C", [](F_LISTA& f) {
        EXPECT_FALSE(f.cmd[0]->isEnabled());
        EXPECT_FALSE(f.grdLista->isEnabled());
        EXPECT_TRUE(f.cmd[1]->isEnabled());
        // The grid keeps one blank row when there is nothing to list, so a row count of 1 does not
        // by itself mean an entry.
        EXPECT_EQ(f.grdLista->Rows(), 1);
        EXPECT_EQ(f.grdLista->TextMatrix(0, 0), "");
        // Enter and a double click do nothing.
        tecla(f.grdLista, Qt::Key_Return);
        // Enter is tried on the window as well, because a dialog can answer it through its default
        // button without the grid taking part.
        tecla(&f, Qt::Key_Return);
        dobleClic(f, 0);
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(kovel::testing::saveWindowPicture(&f, "f_lista_vacia"));
        f.close();
    });
    EXPECT_FALSE(r.aceptado);
    EXPECT_EQ(r.codigo, "");
    EXPECT_EQ(r.descripcion, "");
    // An empty list is a normal case and raises no message.
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(F_LISTA, BasqueTextsAndDescriptions)
{
    const Resultado r = desplegar(lista(), "E", [](F_LISTA& f) {
        // No title is passed here, so this is the window's own title for the language.
        EXPECT_EQ(f.windowTitle().toStdString(), "Norvelako Zudu Rudaveda");
        EXPECT_EQ(f.cmd[0]->text().toStdString(), "&Onartu");
        EXPECT_EQ(f.cmd[1]->text().toStdString(), "&Utzi");
        EXPECT_EQ(f.opt[0]->text().toStdString(), "Ordenatu kodearen arabera");
        EXPECT_EQ(f.opt[1]->text().toStdString(), "Ordenatu deskripzioaren arabera");
        EXPECT_EQ(kovel::testing::captionsCut(&f), std::vector<std::string>{});
        // Each option has the room its caption asks for, clear of its edge.
        for (const QRadioButton* o : f.opt) EXPECT_LE(o->sizeHint().width(), o->width()) << o->text().toStdString();
        EXPECT_EQ(f.grdLista->TextMatrix(1, 1), "Nekazaritza");
        EXPECT_TRUE(kovel::testing::saveWindowPicture(&f, "f_lista_euskera"));
        kBoton(f, 1);
    });
    EXPECT_TRUE(r.aceptado);
    EXPECT_EQ(r.codigo, "2");
    EXPECT_EQ(r.descripcion, "Nekazaritza");
}

// Each caption falls back by itself: the first is replaced, while the second, three spaces, counts
// as blank and keeps the language's text.
TEST(F_LISTA, CaptionsGivenForTheOptionsReplaceTheLanguageOnesUnlessBlank)
{
    desplegar(lista(), "C", [](F_LISTA& f) {
        EXPECT_EQ(f.opt[0]->text().toStdString(), "Por epígrafe");
        EXPECT_EQ(f.opt[1]->text().toStdString(), "Ordenar por descripción");
        f.cmd[1]->click();
    }, "", 0, 0, true, "Por epígrafe", "   ");
}

TEST(F_LISTA, WithoutSortingTheOptionsAreHiddenAndTheListKeepsItsOrder)
{
    desplegar(lista(), "C", [](F_LISTA& f) {
        EXPECT_FALSE(f.opt[0]->isVisible());
        EXPECT_FALSE(f.opt[1]->isVisible());
        EXPECT_EQ(codigos(f), (std::vector<std::string>{"10", "2", "100", "33"}));
        f.cmd[1]->click();
    }, "", 0, 0, false);
}

TEST(F_LISTA, ALongDescriptionWidensItsColumnMeasuredInCapitals)
{
    const std::string larga = "Comercio al por menor de aparatos de uso doméstico y de electrodomésticos";
    // The capitals of larga written out by hand, accents included; the two strings must be changed
    // together.
    const std::string mayusculas = "COMERCIO AL POR MENOR DE APARATOS DE USO DOMÉSTICO Y DE ELECTRODOMÉSTICOS";
    auto l = lista({{"1", larga.c_str(), "luzea"}, {"2", "Corto", "Laburra"}});
    desplegar(l, "C", [&](F_LISTA& f) {
        // Measured with the grid's own font, as the column must match it to the pixel, with no
        // margin added.
        const int medida = QFontMetrics(f.grdLista->font()).horizontalAdvance(QString::fromStdString(mayusculas));
        EXPECT_EQ(f.grdLista->columnWidth(1), medida);
        // ColWidth is in twips while columnWidth is in pixels; 3500 is the width the column has
        // with short texts.
        EXPECT_GT(f.grdLista->ColWidth(1), 3500);
        f.cmd[1]->click();
    });
}

TEST(F_LISTA, ASizeGivenGrowsTheGridAndMovesTheButtonsAndOptions)
{
    desplegar(lista(), "C", [](F_LISTA& f) {
        // Designed 5460 x 3540 twips; opened at 9000 x 6000.
        const int dx = 600 - 364;
        // At 15 twips to the pixel the window grows from 364 x 236 to 600 x 400, so dx is 236 and
        // dy 164. The grid takes up both, becoming 587 x 351.
        const int dy = 400 - 236;
        EXPECT_EQ(f.width(), 600);
        EXPECT_EQ(f.height(), 400);
        EXPECT_EQ(f.grdLista->geometry(), QRect(7, 6, 351 + dx, 187 + dy));
        // The options only move down, while the buttons also move right: the first goes from (198,
        // 200) to (434, 364).
        EXPECT_EQ(f.opt[1]->geometry().topLeft(), QPoint(8, 212 + dy));
        EXPECT_EQ(f.cmd[0]->geometry().topLeft(), QPoint(198 + dx, 200 + dy));
        EXPECT_EQ(f.cmd[1]->geometry().topLeft(), QPoint(279 + dx, 200 + dy));
        EXPECT_TRUE(kovel::testing::saveWindowPicture(&f, "f_lista_ampliada"));
        f.cmd[1]->click();
    }, "Actividades", 9000, 6000);
}

TEST(F_LISTA, AnEntryWithoutItsCodeIsShownAndTheOthersStillList)
{
    RecordingMessageBoxes cajas;
    auto l = lista({{"7", "Siete", "Zazpi"}});
    // This entry has both descriptions but no CODIGO key at all, which is not the same as an empty
    // code.
    auto sinCodigo = kovel::Collection::create();
    sinCodigo->add(Value("Sin código"), "DES_CAS");
    sinCodigo->add(Value("Koderik gabe"), "DES_EUS");
    l->add(sinCodigo);
    desplegar(l, "C", [](F_LISTA& f) {
        EXPECT_EQ(codigos(f), (std::vector<std::string>{"7", ""}));
        EXPECT_EQ(f.grdLista->TextMatrix(1, 1), "Sin código");
        f.cmd[1]->click();
    });
    // Comparing the whole list of titles also proves that the faulty entry raises exactly one
    // message.
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Load"});
}

} // namespace

// The returns list in the real program offscreen, in Spanish and in Basque,
// driven by keys only, the focused control checked after each key: Tab
// follows the screen (the filters from left to right, the grid, the
// buttons), the grid is one Tab stop whose arrows move between its rows, a
// filter chosen with the arrows keeps the focus while the grid reloads, and
// a return opened with the modify button's letter and closed with its exit
// button gives the focus back to the modify button.
#include "lista_prueba.h"

#include "main-program/declarations/list/f_copia.h"
#include "main-program/declarations/list/f_declaracion_lista.h"

#include "common/widgets/controls.h"
#include "common/widgets/flex_grid.h"
#include "platform/testing/tab_round.h"
#include "platform/testing/window_picture.h"
#include "screens/cls_controlador_grid.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>

namespace pruebas_lista {
namespace {

// The focused control as "name index" (its index when it has one).
std::string enfocado() { return kovel::testing::controlName(QApplication::focusWidget()); }

void teclear(const QKeySequence& tecla)
{
    QWidget* destino = QApplication::focusWidget();
    if (!destino) destino = QApplication::activeWindow();
    ASSERT_NE(destino, nullptr) << "no window takes the keys";
    const QKeyCombination c = tecla[0];
    QTest::keyClick(destino, c.key(), c.keyboardModifiers());
}

class Teclado : public ConPrograma {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(arrancar()) << ::testing::PrintToString(cajas());
        declarante(kNif, "Zubiaurre Torres, Ane");
        for (const char* periodo : {"1", "2", "3"}) {
            const std::string clave = std::string("'") + kNif + "', '303', '2010', '" + periodo + "', 1";
            ejecutar("INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES (" + clave + ")");
            ejecutar("INSERT INTO DEC_303 (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, TIPO_RES) VALUES (" +
                     clave + ", 'I')");
        }
    }
};

TEST_F(Teclado, TabFollowsTheScreenTheGridIsOneStopAndTheFocusComesBack)
{
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        const QPointer<F_DECLARACION_LISTA> l = abrirLista(kNif, idioma);
        ASSERT_NE(l, nullptr) << ::testing::PrintToString(cajas());
        ASSERT_TRUE(esperar([&] { return l->isVisible() && l->isActiveWindow(); }));
        ASSERT_EQ(l->controlador().lngFilas(), 3);
        kovel::controls::find(l, "cbo", 0)->setFocus();
        ASSERT_EQ(enfocado(), "cbo 0");

        const struct {
            const char* tecla;
            const char* foco;
            int fila;   // the grid's selected row after the key, 0 not looked at
        } pasos[] = {
            // The filters from left to right: year, model, period from,
            // period to, result type; then help, the grid, the buttons.
            {"Tab", "cbo 1", 0}, {"Tab", "cbo 2", 0}, {"Tab", "cbo 4", 0}, {"Tab", "cbo 3", 0},
            {"Tab", "cmd 3", 0}, {"Tab", "grdDeclaraciones", 1},
            // Arrows move between the rows; Tab and Shift+Tab leave.
            {"Down", "grdDeclaraciones", 2}, {"Down", "grdDeclaraciones", 3}, {"Up", "grdDeclaraciones", 2},
            {"Tab", "cmd 0", 2}, {"Tab", "cmd 1", 2}, {"Shift+Tab", "cmd 0", 2}, {"Shift+Tab", "grdDeclaraciones", 2},
            {"Shift+Tab", "cmd 3", 2}, {"Shift+Tab", "cbo 3", 2}, {"Shift+Tab", "cbo 4", 2},
            // A filter changed with the arrows reloads the grid (its frame
            // disabled meanwhile): the list keeps the focus.
            {"Down", "cbo 4", 0}, {"Up", "cbo 4", 0},
            {"Tab", "cbo 3", 0}, {"Tab", "cmd 3", 0}, {"Tab", "grdDeclaraciones", 0},
            {"Down", "grdDeclaraciones", 2},
        };
        int n = 0;
        for (const auto& p : pasos) {
            SCOPED_TRACE(std::to_string(++n) + " " + p.tecla);
            teclear(QKeySequence(QString::fromLatin1(p.tecla)));
            EXPECT_EQ(enfocado(), p.foco);
            if (p.fila) EXPECT_EQ(l->controlador().lngFilaSeleccionada(), p.fila);
        }
        kovel::testing::saveWindowPicture(l, std::string("F_DECLARACION_LISTA_teclado_") + idioma);

        // A return opened from the keyboard and closed with its window's
        // exit button: the focus is back on the control that opened it,
        // the modify button reached with Tab and pressed with Space, or the
        // grid when the button's letter was pressed there; the list's keys
        // work at once.
        auto* modificar = qobject_cast<QAbstractButton*>(kovel::controls::find(l, "cmd", 1));
        ASSERT_FALSE(modificar->shortcut().isEmpty()) << modificar->text().toStdString();
        const struct {
            std::vector<QKeySequence> teclas;
            const char* foco;   // where the keys leave the focus, and where it comes back
        } aperturas[] = {
            {{QKeySequence(QStringLiteral("Tab")), QKeySequence(QStringLiteral("Tab")), QKeySequence(Qt::Key_Space)},
             "cmd 1"},
            {{QKeySequence(QStringLiteral("Shift+Tab")), QKeySequence(QStringLiteral("Shift+Tab")),
              modificar->shortcut()},
             "grdDeclaraciones"},
        };
        for (const auto& a : aperturas) {
            SCOPED_TRACE(a.foco);
            bool abierto = false;
            paso("exit the return's window", contenedor(), [&abierto](QWidget* c) {
                abierto = true;
                auto* salir = qobject_cast<QAbstractButton*>(kovel::controls::find(c, "cmd", 1));
                ASSERT_NE(salir, nullptr);
                salir->setFocus();
                QTest::keyClick(salir, Qt::Key_Space);
            });
            for (const QKeySequence& t : a.teclas) teclear(t);
            ASSERT_TRUE(esperar([&] { return abierto && !contenedor()() && l->isEnabled(); }))
                << ::testing::PrintToString(pendientes()) << ::testing::PrintToString(cajas());
            QApplication::processEvents();
            EXPECT_EQ(enfocado(), a.foco) << "the control that opened the return";
            EXPECT_EQ(l->controlador().lngFilaSeleccionada(), 2) << "the return opened, selected again";
        }
        // The exit button's letter is taken at once (no Tab needed first).
        auto* salir = qobject_cast<QAbstractButton*>(kovel::controls::find(l, "cmd", 4));
        ASSERT_FALSE(salir->shortcut().isEmpty());
        teclear(salir->shortcut());
        EXPECT_TRUE(esperar([&] { return !l || !l->isVisible(); })) << "the exit button's letter closed the list";
        m_cajas.clear();
    }
}

// Copy and delete pressed with their letters from the grid: when the copy
// is made the grid has the focus on the copy, the row the reload selects;
// after a delete, on the first row; a copy given up with Escape, or a
// delete answered No, gives it back to the grid on the row it came from.
// Never the window's frame, where no control shows it.
TEST_F(Teclado, AfterCopyAndDeleteTheGridHasTheFocus)
{
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        const QPointer<F_DECLARACION_LISTA> l = abrirLista(kNif, idioma);
        ASSERT_NE(l, nullptr) << ::testing::PrintToString(cajas());
        ASSERT_TRUE(esperar([&] { return l->isVisible() && l->isActiveWindow(); }));
        ASSERT_EQ(l->controlador().lngFilas(), 3);
        auto* grid = l->grid();
        grid->setFocus();
        teclear(QKeySequence(Qt::Key_Down));
        ASSERT_EQ(l->controlador().lngFilaSeleccionada(), 2);
        const auto letra = [&](int boton) {
            auto* b = qobject_cast<QAbstractButton*>(kovel::controls::find(l, "cmd", boton));
            EXPECT_FALSE(b->shortcut().isEmpty()) << b->text().toStdString();
            return b->shortcut();
        };
        // The copy window answered by its own keys.
        const auto copia = [&](bool aceptar) {
            paso(aceptar ? "copy accepted" : "copy given up", modal<F_COPIA>(), [aceptar](QWidget* w) {
                if (!aceptar) {
                    QTest::keyClick(w, Qt::Key_Escape);
                    return;
                }
                // Its Accept letter, as the user presses it.
                auto* b = qobject_cast<QAbstractButton*>(kovel::controls::find(w, "cmd", 0));
                ASSERT_FALSE(b->shortcut().isEmpty()) << b->text().toStdString();
                w->activateWindow();
                QApplication::setActiveWindow(w);
                QTest::keySequence(w, b->shortcut());
            });
        };
        const auto clave = [&](int fila) {
            auto f = l->controlador().Datos()->collection(fila);
            return f->item("PERIODO").toText() + "/" + f->item("SECUENCIA").toText();
        };
        const struct {
            const char* que;
            std::function<void()> preparar;
            int boton;
            int filas;           // rows after
            const char* elegida; // the selected row's period/sequence after
        } pasos[] = {
            {"copy given up", [&] { copia(false); }, 5, 3, "2/1"},
            {"copy made", [&] { copia(true); }, 5, 4, "2/2"},
            {"delete answered No", [&] { m_cajas.answer(kovel::MsgAnswer::No); }, 2, 4, "2/2"},
            {"delete answered Yes", [&] { m_cajas.answer(kovel::MsgAnswer::Yes); }, 2, 3, "1/1"},
        };
        for (const auto& p : pasos) {
            SCOPED_TRACE(p.que);
            m_cajas.clear();
            p.preparar();
            teclear(letra(p.boton));
            // The letter presses its button a moment later, as a click shown.
            const bool borrar = p.boton == 2;
            ASSERT_TRUE(esperar([&] {
                return (borrar ? !m_cajas.boxes().empty() : guionTerminado()) && l->isEnabled() &&
                       QApplication::focusWidget();
            }))
                << ::testing::PrintToString(pendientes()) << ::testing::PrintToString(cajas());
            QApplication::processEvents();
            EXPECT_EQ(enfocado(), "grdDeclaraciones");
            EXPECT_EQ(l->controlador().lngFilas(), p.filas);
            const int fila = l->controlador().lngFilaSeleccionada();
            EXPECT_EQ(clave(fila), p.elegida);
            EXPECT_EQ(grid->currentRow() + 1, fila) << "the keys go on from the row selected";
        }
        kovel::testing::saveWindowPicture(l, std::string("F_DECLARACION_LISTA_tras_borrar_") + idioma);
        // The arrows work at once from there.
        teclear(QKeySequence(Qt::Key_Down));
        EXPECT_EQ(enfocado(), "grdDeclaraciones");
        EXPECT_EQ(l->controlador().lngFilaSeleccionada(), 2);
        auto* salir = qobject_cast<QAbstractButton*>(kovel::controls::find(l, "cmd", 4));
        teclear(salir->shortcut());
        EXPECT_TRUE(esperar([&] { return !l || !l->isVisible(); }));
        m_cajas.clear();
        // Back to the three returns for the other language.
        ejecutar("DELETE FROM DECLARACIONES WHERE SECUENCIA > 1");
    }
}

} // namespace
} // namespace pruebas_lista

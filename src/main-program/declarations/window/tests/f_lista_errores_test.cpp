// The error-list window on an empty list and on a list with a serious
// error, a warning and a notice: rows in order with their icons, the count
// in the status bar, the texts in the window's language, the complete
// message on double-click and nothing on an empty list; the container's
// message-list button opens it on its own last check.
#include "main-program/declarations/window/f_lista_errores.h"
#include "main-program/declarations/window/f_declaracion.h"
#include "main-program/declarations/window/tests/ventana_prueba.h"

#include "common/widgets/controls.h"
#include "errors/gestor_errores.h"
#include "errors/lista_errores.h"
#include "platform/testing/captions_fit.h"
#include "platform/testing/returns_reaching.h"
#include "platform/testing/tab_round.h"
#include "platform/testing/window_picture.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>

namespace {

using namespace pruebas_ventana;
namespace ctl = kovel::controls;

class ListaErrores : public ConVentanas {
protected:
    std::shared_ptr<clsListaErrores> lista(const std::vector<std::int32_t>& codigos)
    {
        auto l = KOVEL_MAIN::objGestorErrores->objCrearListaErrores();
        for (auto c : codigos) {
            std::string objeto = "DECLARACION", campo = "ID_OI";
            EXPECT_TRUE(l->booAgregarError(c, objeto, 0, campo));
        }
        return l;
    }
    QTreeWidget* filas(F_LISTA_ERRORES& v) { return v.findChild<QTreeWidget*>("lvLista"); }
    std::string estado(F_LISTA_ERRORES& v) { return v.findChild<QStatusBar*>("stb")->currentMessage().toStdString(); }
};

TEST_F(ListaErrores, SinEntradasLaListaQuedaVaciaConCuentaCero)
{
    F_LISTA_ERRORES v;
    v.objListaErrores = lista({});
    v.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(filas(v)->topLevelItemCount(), 0);
    EXPECT_EQ(estado(v), "     Número de mensajes: 0");
    EXPECT_EQ(v.windowTitle().toStdString(), "Lista de mensajes");
    v.lvLista_DblClick();
    EXPECT_TRUE(m_cajas.boxes().empty());
    kovel::testing::saveWindowPicture(&v, "f_lista_errores_vacia");
}

TEST_F(ListaErrores, CadaEntradaEnSuFilaConIconoYElMensajeCompletoAlPulsarDosVeces)
{
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        F_LISTA_ERRORES v;
        v.strIdioma = idioma;
        v.objListaErrores = lista({99902, 99901, 99903});
        v.show();
        QCoreApplication::processEvents();
        QTreeWidget* t = filas(v);
        ASSERT_EQ(t->topLevelItemCount(), 3);
        const bool eus = std::string(idioma) == "E";
        std::vector<std::string> textos;
        for (int i = 0; i < 3; ++i) {
            textos.push_back(t->topLevelItem(i)->text(0).toStdString());
            EXPECT_FALSE(t->topLevelItem(i)->icon(0).isNull()) << i;
        }
        // The list's own order.
        EXPECT_NE(textos[1].find(eus ? "Kuota kengarria ez da zuzena" : "La cuota deducible no es correcta"),
                  std::string::npos);
        EXPECT_FALSE(t->topLevelItem(1)->text(1).isEmpty()) << "the field's description";
        EXPECT_EQ(estado(v), std::string("     ") + (eus ? "Mezu kopurua" : "Número de mensajes") + ": 3");
        EXPECT_EQ(v.windowTitle().toStdString(), eus ? "Mezuen zerrenda" : "Lista de mensajes");
        // A second activation does not load the entries again.
        v.hide();
        v.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(t->topLevelItemCount(), 3);
        t->setCurrentItem(t->topLevelItem(1));
        t->topLevelItem(1)->setSelected(true);
        m_cajas.clear();
        v.lvLista_DblClick();
        ASSERT_EQ(m_cajas.boxes().size(), 1u);
        EXPECT_EQ(m_cajas.boxes()[0].icon, kovel::MsgIcon::Information);
        EXPECT_EQ(m_cajas.boxes()[0].title, v.windowTitle().toStdString());
        EXPECT_NE(m_cajas.boxes()[0].text.find(eus ? "Kuota kengarria" : "La cuota deducible"), std::string::npos);
        kovel::testing::saveWindowPicture(&v, std::string("f_lista_errores_varias_") + idioma);
        EXPECT_EQ(t->headerItem()->text(0).toStdString(), eus ? "Deskribapena" : "Descripción");
        EXPECT_EQ(t->headerItem()->text(1).toStdString(), eus ? "Eremua" : "Campo");
        EXPECT_EQ(kovel::testing::captionsCut(&v), std::vector<std::string>{});
    }
}

// A description longer than its column shows "…" in the cell; pointing at
// the cell shows it whole in the tip, in either language, and a short one too.
TEST_F(ListaErrores, LaDescripcionLargaSeLeeEnteraEnLaPuntaDeLaCelda)
{
    const struct {
        const char* idioma;
        std::int32_t codigo;
        const char* texto;
    } casos[] = {
        {"C", 90, "Hay operaciones del régimen general, con inversión del sujeto pasivo y modificaciones de bases y "
                  "cuotas: compruebe que hay al menos tres series de facturas emitidas."},
        {"E", 90, "Araubide orokorreko eragiketak, subjektu pasiboaren inbertsiokoak eta oinarrien eta kuoten "
                  "aldaketak daude: egiaztatu jaulkitako fakturen hiru serie gutxienez daudela."},
        {"C", 99903, "Se ha recalculado el total"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        F_LISTA_ERRORES v;
        v.strIdioma = c.idioma;
        v.objListaErrores = lista({c.codigo});
        v.show();
        QCoreApplication::processEvents();
        QTreeWidget* t = filas(v);
        ASSERT_EQ(t->topLevelItemCount(), 1);
        QTreeWidgetItem* fila = t->topLevelItem(0);
        EXPECT_EQ(fila->text(0).trimmed().toStdString(), c.texto);
        const QRect renglon = t->visualItemRect(fila);
        const QRect celda(t->header()->sectionViewportPosition(0), renglon.y(), t->columnWidth(0), renglon.height());
        ASSERT_FALSE(celda.isEmpty());
        const bool cortada = t->fontMetrics().horizontalAdvance(fila->text(0)) > celda.width();
        EXPECT_EQ(cortada, c.codigo == 90) << "the long description does not fit its column";
        // The tip the list shows where the user points.
        QHelpEvent punta(QEvent::ToolTip, celda.center(), t->viewport()->mapToGlobal(celda.center()));
        QApplication::sendEvent(t->viewport(), &punta);
        QCoreApplication::processEvents();
        QLabel* tip = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible()) tip = qobject_cast<QLabel*>(w);
        ASSERT_NE(tip, nullptr) << "no tip shown";
        EXPECT_EQ(tip->text().toStdString(), c.texto);
        if (cortada) {
            kovel::testing::saveWindowPicture(&v, std::string("f_lista_errores_larga_") + c.idioma);
            kovel::testing::saveWindowPicture(tip, std::string("f_lista_errores_larga_punta_") + c.idioma);
        }
        QToolTip::hideText();
    }
}

// The description column takes the room the field column leaves in the
// list, at the window's size and once it is made larger: no empty strip on
// the right while a long Basque message is cut.
TEST_F(ListaErrores, LaDescripcionOcupaElSitioQueDejaElCampo)
{
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        F_LISTA_ERRORES v;
        v.strIdioma = idioma;
        v.objListaErrores = lista({90, 99901, 99902});
        v.show();
        QCoreApplication::processEvents();
        QTreeWidget* t = filas(v);
        ASSERT_EQ(t->topLevelItemCount(), 3);
        for (const int ancho : {v.width(), v.width() + 400}) {
            v.resize(ancho, v.height());
            QCoreApplication::processEvents();
            EXPECT_EQ(t->header()->sectionViewportPosition(1) + t->columnWidth(1), t->viewport()->width()) << ancho;
            EXPECT_GT(t->columnWidth(0), t->columnWidth(1));
            EXPECT_EQ(kovel::testing::captionsCut(&v), std::vector<std::string>{});
            kovel::testing::saveWindowPicture(&v, std::string("f_lista_errores_ancho_") + std::to_string(ancho) + "_" +
                                                      idioma);
        }
    }
}


// By keys only: Tab reaches the list, the arrows move between the
// messages, and Return, Enter, the menu key and Shift+F10 on the current one
// show it whole, as the double click does; the list takes Return, the
// window never sees it, and the focus stays on the list.
TEST_F(ListaErrores, ReturnYLaTeclaDeMenuMuestranElMensajeActualEntero)
{
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        const bool eus = std::string(idioma) == "E";
        F_LISTA_ERRORES v;
        v.strIdioma = idioma;
        v.objListaErrores = lista({99902, 99901, 99903});
        v.show();
        v.activateWindow();
        QApplication::setActiveWindow(&v);
        QCoreApplication::processEvents();
        QTreeWidget* t = filas(v);
        ASSERT_EQ(t->topLevelItemCount(), 3);
        std::vector<std::string> completos;
        for (int i = 0; i < 3; ++i)
            completos.push_back(t->topLevelItem(i)->data(0, Qt::UserRole + 2).toString().toStdString());
        ASSERT_NE(completos[1].find(eus ? "Kuota kengarria" : "La cuota deducible"), std::string::npos);
        kovel::testing::ReturnsReaching ventana(&v);
        t->setFocus();
        ASSERT_EQ(kovel::testing::controlName(QApplication::focusWidget()), "lvLista");
        const struct {
            Qt::Key tecla;
            Qt::KeyboardModifiers mod;
            int fila;      // the current message after the key
            int caja;      // the message shown whole, -1 none
        } pasos[] = {
            {Qt::Key_Down, Qt::NoModifier, 1, -1},   // from the first, current on reaching the list
            {Qt::Key_Return, Qt::NoModifier, 1, 1},
            {Qt::Key_Down, Qt::NoModifier, 2, -1},
            {Qt::Key_Enter, Qt::KeypadModifier, 2, 2},
            {Qt::Key_Up, Qt::NoModifier, 1, -1},
            {Qt::Key_Menu, Qt::NoModifier, 1, 1},
            {Qt::Key_Up, Qt::NoModifier, 0, -1},
            {Qt::Key_F10, Qt::ShiftModifier, 0, 0},
        };
        int n = 0;
        for (const auto& p : pasos) {
            SCOPED_TRACE(++n);
            m_cajas.clear();
            QTest::keyClick(QApplication::focusWidget(), p.tecla, p.mod);
            QCoreApplication::processEvents();
            EXPECT_EQ(kovel::testing::controlName(QApplication::focusWidget()), "lvLista");
            EXPECT_EQ(t->indexOfTopLevelItem(t->currentItem()), p.fila);
            EXPECT_TRUE(v.isVisible());
            if (p.caja < 0) {
                EXPECT_TRUE(m_cajas.boxes().empty());
                continue;
            }
            ASSERT_EQ(m_cajas.boxes().size(), 1u);
            EXPECT_EQ(m_cajas.boxes()[0].title, v.windowTitle().toStdString());
            EXPECT_EQ(m_cajas.boxes()[0].text, completos[p.caja]);
        }
        EXPECT_EQ(ventana.count(), 0) << "Return reached the window";
        kovel::testing::saveWindowPicture(&v, std::string("f_lista_errores_teclas_") + idioma);
    }
}

TEST_F(ListaErrores, ElBotonDelContenedorLaAbreSobreSuUltimaComprobacion)
{
    F_DECLARACION c;
    c.colDatos(stored("303", 2009, "1"));
    c.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(c.objListaErrores());
    int vistas = -1;
    bool conImagen = false;
    QTimer::singleShot(20, [&] {
        if (auto* v = qobject_cast<F_LISTA_ERRORES*>(QApplication::activeModalWidget())) {
            vistas = v->findChild<QTreeWidget*>("lvLista")->topLevelItemCount();
            conImagen = !v->objListImage.isNull();
            v->accept();
        }
    });
    c.cmdLista_Click();
    EXPECT_EQ(vistas, c.objListaErrores()->lngNumElementosRegistrados());
    EXPECT_TRUE(conImagen) << "the state picture goes with the list";
}

} // namespace

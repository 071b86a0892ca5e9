// The prorrata list driven for real on a stand-in return: its rows in the
// grid, the ninth row refusing a tenth, a deletion asking first and
// selecting the row before (or the next one when the first goes), and a new
// row entered through the entry window; a click on a row, the selected one
// included, opens it, the keys only move the selection.
#include "ventanas_prueba.h"

#include "main-program/controls/ctl_text_box.h"
#include "main-program/declarations/declaracion.h"
#include "main-program/taxpayers/windows/f_prorrata.h"
#include "main-program/taxpayers/windows/f_prorrata_lista.h"

#include "common/widgets/controls.h"
#include "common/widgets/flex_grid.h"
#include "platform/testing/window_picture.h"
#include "screens/cls_controlador_grid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

using kovel::MsgAnswer;

class ListaProrratas : public pruebas_ventanas::ConPrograma {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(arrancar());
        ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'ARANA ZUBIA MIREN')");
        m_declaracion->strNif("12345678Z");
        m_declaracion->lngEjercicio(2010);
        m_declaracion->lngSecuencia(1);
    }
    void TearDown() override
    {
        if (HasFailure())
            for (const auto& b : m_cajas.boxes()) ADD_FAILURE() << b.title << " | " << b.text;
    }
    void filas(int n)
    {
        for (int i = 1; i <= n; ++i)
            ejecutar("INSERT INTO PRORRATA (DEC_NIF, EJERCICIO, SECUENCIA, ORDEN, CNAE, OBS, IMP_TOT, IMP_DED, TIPO, "
                     "PORC, MARCA_EXENTA) VALUES ('12345678Z', '2010', 1, " + std::to_string(i * 2) +
                     ", '4520', 'Taller " + std::to_string(i) + "', '1000', '500', 'G', 50, 'N')");
    }
    std::int32_t ordenSeleccionado(F_PRORRATA_LISTA& l)
    {
        const auto fila = l.controlador().lngFilaSeleccionada();
        return l.controlador().Datos()->collection(fila)->item("ORDEN").toLong().value_or(-9);
    }
    std::shared_ptr<clsDeclaracion> m_declaracion = std::make_shared<clsDeclaracion>();
};

TEST_F(ListaProrratas, NineRowsRefuseATenthAndADeletionSelectsItsNeighbour)
{
    filas(9);
    ejecutar("INSERT INTO PRORRATA (DEC_NIF, EJERCICIO, SECUENCIA, ORDEN) VALUES ('12345678Z', '2010', 2, 1)");
    F_PRORRATA_LISTA l;
    l.objDeclaracion = m_declaracion;
    l.show();
    QApplication::processEvents();
    EXPECT_EQ(l.controlador().lngFilas(), 9);
    EXPECT_EQ(kovel::controls::caption(kovel::controls::find(&l, "LblDat", 0)), "9");
    kovel::testing::saveWindowPicture(&l, "F_PRORRATA_LISTA");
    l.cmd_Click(0);
    ASSERT_EQ(m_cajas.boxes().size(), 1u);
    EXPECT_EQ(m_cajas.boxes()[0].title, "Prorratas");
    EXPECT_EQ(m_cajas.boxes()[0].text, "Máximo de 9 prorratas");

    // The first row (order 2) goes: the former second is selected.
    m_cajas.answer(MsgAnswer::Yes);
    l.cmd_Click(2);
    EXPECT_EQ(m_cajas.boxes()[1].title, "Borrar prorrata: 2");
    EXPECT_EQ(l.controlador().lngFilas(), 8);
    EXPECT_EQ(ordenSeleccionado(l), 4);
    // Another row: the one above it is selected.
    l.grid()->Row(3);
    l.grid()->RowSel(3);
    EXPECT_EQ(ordenSeleccionado(l), 8);
    m_cajas.answer(MsgAnswer::No);
    l.cmd_Click(2);
    EXPECT_EQ(l.controlador().lngFilas(), 8);
    m_cajas.answer(MsgAnswer::Yes);
    l.cmd_Click(2);
    EXPECT_EQ(l.controlador().lngFilas(), 7);
    EXPECT_EQ(ordenSeleccionado(l), 6);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM PRORRATA WHERE SECUENCIA = 2"), "1");
}

TEST_F(ListaProrratas, ANewRowIsAddedAfterTheHighestOrderAndSelected)
{
    filas(2);
    F_PRORRATA_LISTA l;
    l.objDeclaracion = m_declaracion;
    l.show();
    QApplication::processEvents();
    cuandoModal<F_PRORRATA>([](F_PRORRATA* p) {
        auto escribir = [&](int c, const char* t) {
            p->txt(c)->setText(QString::fromUtf8(t));
            p->txt_LostFocus(c);
        };
        escribir(0, "0111");
        escribir(5, "Cereales");
        escribir(1, "300");
        escribir(2, "200");
        escribir(3, "E");
        p->cmd_Click(0);
    });
    l.cmd_Click(0);
    EXPECT_EQ(l.controlador().lngFilas(), 3);
    EXPECT_EQ(ordenSeleccionado(l), 5);
    EXPECT_EQ(valor("SELECT PORC FROM PRORRATA WHERE ORDEN = 5"), "67");
    EXPECT_TRUE(m_cajas.boxes().empty());
}

// A press and release on a data row of the grid. (A double click opens the
// row once: its first click opens the entry window, which takes the second.)
void pulsar(FlexGrid* g, int filaDatos)
{
    const QPoint p = g->visualRect(g->model()->index(filaDatos, 3)).center();
    const QPoint global = g->viewport()->mapToGlobal(p);
    auto enviar = [&](QEvent::Type tipo, Qt::MouseButtons botones) {
        QMouseEvent e(tipo, p, global, Qt::LeftButton, botones, Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &e);
    };
    enviar(QEvent::MouseButtonPress, Qt::LeftButton);
    enviar(QEvent::MouseButtonRelease, Qt::NoButton);
}

TEST_F(ListaProrratas, AClickOnARowOpensItAndTheKeysOnlyMoveTheSelection)
{
    filas(3);
    F_PRORRATA_LISTA l;
    l.objDeclaracion = m_declaracion;
    l.show();
    QApplication::processEvents();
    ASSERT_EQ(l.controlador().lngFilas(), 3);
    std::vector<std::string> abiertas;
    auto anotar = [&] {
        cuandoModal<F_PRORRATA>([&](F_PRORRATA* p) {
            abiertas.push_back(p->txt(5)->Text().toStdString());
            kovel::testing::saveWindowPicture(p, "F_PRORRATA_desde_lista");
            p->reject();
        });
    };
    struct Paso {
        const char* que;
        std::function<void()> hacer;
        std::vector<std::string> abiertas; // descriptions opened so far
    };
    const int actual = l.grid()->Row() - 1;
    const std::vector<Paso> pasos = {
        {"click on the selected row", [&] { pulsar(l.grid(), actual); }, {"Taller 1"}},
        {"arrow down", [&] {
             QKeyEvent abajo(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
             QApplication::sendEvent(l.grid(), &abajo);
         }, {"Taller 1"}},
        {"click on the third row", [&] { pulsar(l.grid(), 2); }, {"Taller 1", "Taller 3"}},
        {"click on the second row", [&] { pulsar(l.grid(), 1); }, {"Taller 1", "Taller 3", "Taller 2"}},
    };
    ASSERT_EQ(actual, 0);
    for (const Paso& paso : pasos) {
        anotar();
        paso.hacer();
        QApplication::processEvents();
        m_pendiente = nullptr;
        EXPECT_EQ(abiertas, paso.abiertas) << paso.que;
    }
    EXPECT_TRUE(m_cajas.boxes().empty());
}

} // namespace

// The focus rules of every window, through keys pressed in real widgets:
// each kind of list the programs use is one Tab stop when the user does not
// type into it (a table the user types into keeps walking its cells), a
// control whose frame is disabled and enabled again gets the focus back (the
// frame's first control when the control stays disabled), and a window
// given the focus back after a run focuses the control that started it.
#include "platform/gui/focus_rules.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kovel {
namespace {

// A window laid out as the programs' lists are: a box, the list, two
// buttons.
struct VentanaLista {
    QWidget ventana;
    QLineEdit* caja = nullptr;
    QAbstractItemView* lista = nullptr;
    QPushButton* uno = nullptr;
    QPushButton* dos = nullptr;

    explicit VentanaLista(QAbstractItemView* p_lista)
    {
        auto* l = new QVBoxLayout(&ventana);
        caja = new QLineEdit(&ventana);
        caja->setObjectName("caja");
        l->addWidget(caja);
        lista = p_lista;
        lista->setParent(&ventana);
        lista->setObjectName("lista");
        l->addWidget(lista);
        uno = new QPushButton("uno", &ventana);
        uno->setObjectName("uno");
        dos = new QPushButton("dos", &ventana);
        dos->setObjectName("dos");
        l->addWidget(uno);
        l->addWidget(dos);
        ventana.show();
        ventana.activateWindow();
        QApplication::setActiveWindow(&ventana);
        caja->setFocus();
    }
};

std::string foco()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName().toStdString() : "-";
}

int filaActual(const QAbstractItemView* v) { return v->currentIndex().row(); }

// Three rows of three columns, nothing to type into.
QAbstractItemView* tablaSoloLectura()
{
    auto* t = new QTableWidget(3, 3);
    for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 3; ++c) t->setItem(f, c, new QTableWidgetItem(QString::number(f * 3 + c)));
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    return t;
}
QAbstractItemView* arbol()
{
    auto* t = new QTreeWidget;
    t->setColumnCount(2);
    for (int f = 0; f < 3; ++f) t->addTopLevelItem(new QTreeWidgetItem({QString::number(f), QString::number(f)}));
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return t;
}
QAbstractItemView* listaSimple()
{
    auto* t = new QListWidget;
    t->addItems({"a", "b", "c"});
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return t;
}
QAbstractItemView* vistaArbol()
{
    auto* t = new QTreeView;
    auto* m = new QStandardItemModel(3, 2, t);
    t->setModel(m);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return t;
}

TEST(FocusRules, AListTheUserDoesNotTypeIntoIsOneTabStop)
{
    const struct {
        const char* clase;
        std::function<QAbstractItemView*()> hacer;
    } listas[] = {
        {"table", tablaSoloLectura}, {"tree", arbol}, {"list", listaSimple}, {"tree view", vistaArbol}};
    // The keys and where the focus is after each: Tab into the list, the
    // arrows move between its rows, Tab and Shift+Tab leave it.
    const struct {
        Qt::Key tecla;
        Qt::KeyboardModifiers mods;
        const char* foco;
        int fila;   // the list's current row after the key, -2 not looked at
    } pasos[] = {
        {Qt::Key_Tab, Qt::NoModifier, "lista", -2},  {Qt::Key_Down, Qt::NoModifier, "lista", 1},
        {Qt::Key_Down, Qt::NoModifier, "lista", 2},  {Qt::Key_Up, Qt::NoModifier, "lista", 1},
        {Qt::Key_Tab, Qt::NoModifier, "uno", 1},     {Qt::Key_Tab, Qt::ShiftModifier, "lista", 1},
        {Qt::Key_Tab, Qt::ShiftModifier, "caja", 1}, {Qt::Key_Tab, Qt::NoModifier, "lista", 1},
        {Qt::Key_Tab, Qt::NoModifier, "uno", 1},     {Qt::Key_Tab, Qt::NoModifier, "dos", 1},
    };
    for (const auto& l : listas) {
        SCOPED_TRACE(l.clase);
        VentanaLista v(l.hacer());
        v.lista->setCurrentIndex(v.lista->model()->index(0, 0));
        ASSERT_EQ(foco(), "caja");
        int n = 0;
        for (const auto& p : pasos) {
            SCOPED_TRACE(++n);
            QTest::keyClick(QApplication::focusWidget(), p.tecla, p.mods);
            EXPECT_EQ(foco(), p.foco);
            if (p.fila != -2) EXPECT_EQ(filaActual(v.lista), p.fila);
        }
    }
}

TEST(FocusRules, ATableTheUserTypesIntoKeepsWalkingItsCellsWithTab)
{
    auto* t = new QTableWidget(2, 2);
    for (int f = 0; f < 2; ++f)
        for (int c = 0; c < 2; ++c) t->setItem(f, c, new QTableWidgetItem(QString()));
    VentanaLista v(t);
    t->setCurrentCell(0, 0);
    t->setFocus();
    QTest::keyClick(t, Qt::Key_Tab);
    EXPECT_EQ(foco(), "lista");
    EXPECT_EQ(t->currentColumn(), 1);
}

TEST(FocusRules, AControlWhoseFrameIsDisabledForAWhileGetsTheFocusBack)
{
    QWidget ventana;
    auto* l = new QVBoxLayout(&ventana);
    auto* marco = new QFrame(&ventana);
    l->addWidget(marco);
    auto* fila = new QHBoxLayout(marco);
    QPushButton* botones[3];
    for (int i = 0; i < 3; ++i) {
        botones[i] = new QPushButton(QString::number(i), marco);
        botones[i]->setObjectName(QString("b%1").arg(i));
        fila->addWidget(botones[i]);
    }
    auto* fuera = new QPushButton("fuera", &ventana);
    fuera->setObjectName("fuera");
    l->addWidget(fuera);
    ventana.show();
    QApplication::setActiveWindow(&ventana);

    // The frame disabled while it reloads, the control it held enabled
    // again with it.
    botones[1]->setFocus();
    marco->setEnabled(false);
    EXPECT_EQ(foco(), "-") << "nothing can hold it meanwhile";
    marco->setEnabled(true);
    EXPECT_EQ(foco(), "b1");
    QTest::keyClick(botones[1], Qt::Key_Tab);
    EXPECT_EQ(foco(), "b2");

    // The control itself stays disabled: the frame's first control.
    botones[2]->setFocus();
    marco->setEnabled(false);
    botones[2]->setEnabled(false);
    marco->setEnabled(true);
    EXPECT_EQ(foco(), "b0");
    botones[2]->setEnabled(true);

    // The focus taken elsewhere meanwhile stays where the user put it.
    botones[1]->setFocus();
    marco->setEnabled(false);
    fuera->setFocus();
    marco->setEnabled(true);
    EXPECT_EQ(foco(), "fuera");
}

TEST(FocusRules, AWindowGivenTheFocusBackFocusesTheControlThatStartedTheRun)
{
    VentanaLista v(tablaSoloLectura());
    // The control that started it, when it can still take it.
    v.uno->setFocus();
    v.caja->setFocus();
    giveFocusBack(&v.ventana, v.dos);
    EXPECT_EQ(foco(), "dos");
    // The window's own focused control when the control cannot.
    v.uno->setFocus();
    v.dos->setEnabled(false);
    giveFocusBack(&v.ventana, v.dos);
    EXPECT_EQ(foco(), "uno");
    // Never the window itself: its first control.
    v.ventana.setFocus();
    giveFocusBack(&v.ventana, nullptr);
    EXPECT_EQ(foco(), "caja");
    EXPECT_EQ(firstTabStop(&v.ventana), v.caja);
    v.caja->hide();
    EXPECT_EQ(firstTabStop(&v.ventana), v.lista) << "a hidden control is no Tab stop";
}

// What the rules keep about a window goes with the window: after many
// windows that had the focus, and one whose disabling took it, were
// destroyed, nothing of them is kept.
TEST(FocusRules, ADestroyedWindowLeavesNothingBehind)
{
    QApplication::processEvents();
    const qsizetype antes = focusRulesEntries();
    for (int vuelta = 0; vuelta < 20; ++vuelta) {
        SCOPED_TRACE(vuelta);
        auto ventana = std::make_unique<QWidget>();
        auto* l = new QVBoxLayout(ventana.get());
        auto* marco = new QFrame(ventana.get());
        l->addWidget(marco);
        auto* caja = new QLineEdit(marco);
        (new QHBoxLayout(marco))->addWidget(caja);
        ventana->show();
        QApplication::setActiveWindow(ventana.get());
        caja->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), caja);
        // A disabling that leaves the window without a focused control.
        if (vuelta % 2) marco->setEnabled(false);
        EXPECT_GT(focusRulesEntries(), antes) << "the window is kept while it lives";
        ventana.reset();
        EXPECT_EQ(focusRulesEntries(), antes);
    }
}

} // namespace
} // namespace kovel

// Tests of how controls of our own and menu entries are reached by name:
// a control declaring Text, Caption or Enabled is read and written through
// those properties, a declared property is set by name and an undeclared one
// refused, menu entries are found as controls are, and the Tab stop of any
// control.
#include "common/widgets/controls.h"
#include "control_propio.h"
#include "platform/runtime_error.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

namespace controls = kovel::controls;
using kovel::RuntimeError;

long numeroDeError(const std::function<void()>& f)
{
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

TEST(ControlesPropios, DeclaredPropertiesStandForTheStandardOnes)
{
    ControlPropio c;
    EXPECT_TRUE(controls::hasText(&c));
    EXPECT_TRUE(controls::hasCaption(&c));
    controls::setText(&c, "S");
    controls::setCaption(&c, "Sí / No");
    controls::setEnabled(&c, false);
    EXPECT_EQ(c.m_texto, QStringLiteral("S"));
    EXPECT_EQ(controls::text(&c), "S");
    EXPECT_EQ(controls::caption(&c), "Sí / No");
    EXPECT_FALSE(c.m_activo);
    EXPECT_FALSE(controls::enabled(&c));
    EXPECT_TRUE(c.isEnabled());   // the widget itself is left to the control
}

TEST(ControlesPropios, OnlyDeclaredPropertiesAreSetByName)
{
    ControlPropio c;
    EXPECT_TRUE(controls::declaresProperty(&c, "Text"));
    EXPECT_FALSE(controls::declaresProperty(&c, "text "));
    controls::setProperty(&c, "Text", QStringLiteral("N"));
    EXPECT_EQ(controls::property(&c, "Text").toString(), QStringLiteral("N"));
    EXPECT_EQ(numeroDeError([&] { controls::setProperty(&c, "lngBackColor", 1); }), 438);
    EXPECT_FALSE(c.property("lngBackColor").isValid());   // no dynamic property left behind
    EXPECT_EQ(numeroDeError([&] { controls::property(&c, "strFormato"); }), 438);
}

TEST(ControlesPropios, MenuEntriesAreFoundByNameAndIndex)
{
    QWidget ventana;
    auto* menu = new QMenu(&ventana);
    auto* archivo = menu->addAction("Archivo");
    archivo->setObjectName("mnuArchivo");
    for (int i = 0; i < 2; ++i) {
        auto* a = menu->addAction(QString::number(i));
        a->setObjectName("mnuReciente");
        a->setProperty("Index", i);
    }
    EXPECT_EQ(controls::findAction(&ventana, "MNUARCHIVO"), archivo);
    EXPECT_EQ(controls::findAction(&ventana, "mnuReciente", 1)->text(), QStringLiteral("1"));
    EXPECT_EQ(controls::tryFindAction(&ventana, "mnuReciente"), nullptr);
    EXPECT_EQ(numeroDeError([&] { controls::findAction(&ventana, "mnuNada"); }), 730);
    // Menu entries are no widgets of the window.
    EXPECT_EQ(controls::tryFind(&ventana, "mnuArchivo"), nullptr);
}

TEST(ControlesPropios, TabStopIsTheTabBitOfTheFocusPolicy)
{
    QLineEdit e;
    EXPECT_TRUE(controls::tabStop(&e));
    controls::setTabStop(&e, false);
    EXPECT_FALSE(controls::tabStop(&e));
    EXPECT_TRUE(e.focusPolicy() & Qt::ClickFocus);   // still reachable with the mouse
    controls::setTabStop(&e, true);
    EXPECT_EQ(e.focusPolicy(), Qt::StrongFocus);
}

} // namespace

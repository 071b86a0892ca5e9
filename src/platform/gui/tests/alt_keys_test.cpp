// Keys pressed with Alt never type: in each kind of box the programs use
// (a line, a text of several lines, a plain text, a number box, an
// editable list), Alt with a letter the window lacks leaves the box as it
// was, Alt with a letter the window has presses its button and types
// nothing, and the window around the box still gets the key it did not use;
// a letter without Alt types as ever.
#include "platform/gui/alt_keys.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace kovel {
namespace {

// A window that notes the keys with Alt that none of its controls used.
class Ventana : public QWidget {
public:
    std::vector<int> teclasConAlt;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->modifiers().testFlag(Qt::AltModifier)) teclasConAlt.push_back(e->key());
        QWidget::keyPressEvent(e);
    }
};

TEST(TeclasConAlt, AKeyPressedWithAltNeverTypesIntoABox)
{
    installAltKeyRule();
    const struct {
        const char* clase;
        std::function<QWidget*(QWidget*)> hacer;
        std::function<QString(QWidget*)> texto;
    } cajas[] = {
        {"line", [](QWidget* p) { return new QLineEdit(p); },
         [](QWidget* w) { return static_cast<QLineEdit*>(w)->text(); }},
        {"rich text", [](QWidget* p) { return new QTextEdit(p); },
         [](QWidget* w) { return static_cast<QTextEdit*>(w)->toPlainText(); }},
        {"plain text", [](QWidget* p) { return new QPlainTextEdit(p); },
         [](QWidget* w) { return static_cast<QPlainTextEdit*>(w)->toPlainText(); }},
        {"number box",
         [](QWidget* p) {
             auto* s = new QSpinBox(p);
             s->setRange(0, 99999);
             s->clear();
             return s;
         },
         [](QWidget* w) { return static_cast<QSpinBox*>(w)->text(); }},
        {"editable list",
         [](QWidget* p) {
             auto* c = new QComboBox(p);
             c->setEditable(true);
             return c;
         },
         [](QWidget* w) { return static_cast<QComboBox*>(w)->currentText(); }},
    };
    for (const auto& c : cajas) {
        SCOPED_TRACE(c.clase);
        const bool numeros = std::string(c.clase) == "number box";
        Ventana v;
        auto* capa = new QVBoxLayout(&v);
        QWidget* caja = c.hacer(&v);
        auto* aceptar = new QPushButton("&Aceptar", &v);
        capa->addWidget(caja);
        capa->addWidget(aceptar);
        int pulsado = 0;
        QObject::connect(aceptar, &QPushButton::clicked, [&] { ++pulsado; });
        v.show();
        QApplication::setActiveWindow(&v);
        caja->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), caja->focusProxy() ? caja->focusProxy() : caja);
        const auto pulsar = [&](Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), tecla, mod);
            QApplication::processEvents();
        };
        const QString primero = numeros ? "12" : "ANA";
        QTest::keyClicks(QApplication::focusWidget(), primero);
        ASSERT_EQ(c.texto(caja), primero);
        const struct {
            const char* que;
            Qt::Key tecla;
            Qt::KeyboardModifiers mod;
            int pulsaciones;   // the button's presses after it
        } pasos[] = {
            {"Alt+Z, a letter the window lacks", Qt::Key_Z, Qt::AltModifier, 0},
            {"Alt+N", Qt::Key_N, Qt::AltModifier, 0},
            {"Alt+Shift+Z", Qt::Key_Z, Qt::AltModifier | Qt::ShiftModifier, 0},
            {"Alt+7", Qt::Key_7, Qt::AltModifier, 0},
            {"Alt+A, the button's letter", Qt::Key_A, Qt::AltModifier, 1},
        };
        for (const auto& p : pasos) {
            SCOPED_TRACE(p.que);
            pulsar(p.tecla, p.mod);
            // The letter presses the button as a click shown for a moment.
            for (int i = 0; i < 100 && pulsado < p.pulsaciones; ++i) QTest::qWait(10);
            EXPECT_EQ(c.texto(caja), primero);
            EXPECT_EQ(pulsado, p.pulsaciones);
        }
        // The keys the box did not use reached its window, Alt and all.
        for (int tecla : {Qt::Key_Z, Qt::Key_N, Qt::Key_7})
            EXPECT_NE(std::find(v.teclasConAlt.begin(), v.teclasConAlt.end(), tecla), v.teclasConAlt.end()) << tecla;
        // Without Alt, a key types as ever.
        QTest::keyClicks(QApplication::focusWidget(), numeros ? "3" : "B");
        EXPECT_EQ(c.texto(caja), primero + (numeros ? "3" : "B"));
    }
}

} // namespace
} // namespace kovel

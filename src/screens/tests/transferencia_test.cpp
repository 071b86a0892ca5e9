// Tests of the transfer engine of a screen item: the working format each
// field gets from its named format and its property's definition, grid and
// list texts that keep every field's place, a missing control or a missing
// object that stops only its own field, and the control found for a field.
#include "screens/cls_interfaz_pantalla.h"

#include "screens/tests/entorno_prueba.h"
#include "screens/tests/pantallas_fixture.h"

#include "main-program/controls/ctl_text_box.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/values.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using kovel::CollectionPtr;
using kovel::Value;
using kovel::testing::money;
using kovel::testing::RecordingMessageBoxes;
using kovel::testing::texts;
using namespace pantallas_prueba;

// Each test starts with its own item for screen F_T, a window of the same name and a data
// collection holding one PRUEBA instance. A test binds controls with enlazar, writes values
// through m_prueba or a control, runs one transfer of the item and checks the other side, together
// with the titles of the boxes shown.
class Transferencia : public ::testing::Test {
protected:
    void SetUp() override
    {
        Entorno& e = entorno();
        m_item.strPantalla = "F_T";
        m_item.GestorPantallas = &e.pantallas;
        m_valores = kovel::Collection::create();
        m_prueba = kovel::Collection::create();
        // booCrearObjeto fills the collection it is handed, and that same collection goes into
        // m_valores under the key PRUEBA. What a test writes to m_prueba is therefore what the
        // engine reads, and what booPAN_MEM stores can be read back from m_prueba. If the creation
        // fails, the fatal assertion in SetUp keeps the test body from running.
        ASSERT_TRUE(e.objetos.booCrearObjeto("PRUEBA", m_prueba));
        m_valores->add(m_prueba, "PRUEBA");
        m_form.setObjectName("F_T");
    }

    // Binds the property to a new control of the window.
    template <class T>
    T* enlazar(const std::string& propiedad, const std::string& tipo, const std::string& formato,
               const std::string& objeto = "PRUEBA")
    {
        // The window is the control's parent and owns it, so a test never has to delete one.
        auto* c = new T(&m_form);
        const std::string nombre = "ctl" + objeto + propiedad;
        c->setObjectName(QString::fromStdString(nombre));
        const Fila f = enlace("F_T", objeto, propiedad, nombre, tipo, formato);
        // The key joins object and property, as in PRUEBA_NOMBRE, and the eight texts keep the
        // column order of enlace. Bindings are added in call order, which is the order of the
        // fields in the grid and list texts below.
        m_item.Controles->add(kovel::testing::listOf({f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]}),
                              objeto + "_" + propiedad);
        return c;
    }

    clsInterfazPantalla m_item;
    QWidget m_form;
    CollectionPtr m_valores;
    CollectionPtr m_prueba;
};

TEST_F(Transferencia, AScreenWithoutBindingsMovesNothing)
{
    // The recorder is created before the engine runs, so that the boxes of the transfer can be
    // checked; an empty list means that nothing was reported.
    RecordingMessageBoxes cajas;
    Entorno& e = entorno();
    EXPECT_TRUE(m_item.booPAN_INI(&m_form, e.objetos, "C"));
    EXPECT_TRUE(m_item.booMEM_PAN(&m_form, m_valores, e.objetos, "C"));
    EXPECT_TRUE(m_item.booPAN_MEM(&m_form, m_valores, e.objetos, "C"));
    EXPECT_EQ(m_item.strMEM_GRID(m_valores, e.objetos, &e.pantallas, "C"), "");
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(Transferencia, WorkingFormatsAreCompletedFromTheProperty)
{
    RecordingMessageBoxes cajas;
    Entorno& e = entorno();
    auto* cantidad = enlazar<ctlTextBox>("CANTIDAD", "CUSTOM_TEXTBOX", "NUMERO");
    auto* importe = enlazar<ctlTextBox>("IMPORTE", "CUSTOM_TEXTBOX", "IMPORTE");
    auto* nombre = enlazar<ctlTextBox>("NOMBRE", "CUSTOM_TEXTBOX", "");
    auto* entero = enlazar<ctlTextBox>("ENTERO", "CUSTOM_TEXTBOX", "CODIGO");
    ASSERT_TRUE(m_item.booPAN_INI(&m_form, e.objetos, "C"));
    // The stored NUMERO format has length 0, as the end of this test checks, so the 6 expected
    // here has to come from the definition of CANTIDAD.
    EXPECT_EQ(cantidad->property("lngMaxLength").toInt(), 6);
    EXPECT_EQ(cantidad->property("lngDecimales").toInt(), 2);
    EXPECT_EQ(cantidad->property("lngNumeroMaximoDigitos").toInt(), 5);
    EXPECT_EQ(importe->property("lngMaxLength").toInt(), 21);
    EXPECT_EQ(importe->property("lngDecimales").toInt(), 2);
    EXPECT_EQ(importe->property("lngNumeroMaximoDigitos").toInt(), 13);
    EXPECT_EQ(nombre->property("lngMaxLength").toInt(), 40);
    // A binding that names no format still gets one: TEXTO, which accepts any character, with the
    // length 40 taken from the property.
    EXPECT_EQ(nombre->property("strFormato").toString(), QStringLiteral("TEXTO"));
    EXPECT_TRUE(nombre->property("booCualquierCaracter").toBool());
    EXPECT_EQ(entero->property("lngMaxLength").toInt(), 6);
    EXPECT_EQ(entero->property("lngNumeroMaximoDigitos").toInt(), 0);
    EXPECT_EQ(nombre->property("strToolTipText").toString(), QStringLiteral("Nombre"));
    EXPECT_TRUE(cajas.boxes().empty());
    // The stored format is left as it was.
    clsFormato numero;
    // The copy is taken after booPAN_INI has completed the formats. A length other than 0 would
    // mean that the engine had written one field's limits into the format shared by every field
    // that names it.
    e.pantallas.CopiarFormato("NUMERO", numero);
    EXPECT_EQ(numero.lngLongitud, 0);
}

TEST_F(Transferencia, ValuesMoveBothWaysByMemoryType)
{
    RecordingMessageBoxes cajas;
    Entorno& e = entorno();
    auto* importe = enlazar<ctlTextBox>("IMPORTE", "CUSTOM_TEXTBOX", "IMPORTE");
    auto* marca = enlazar<QCheckBox>("MARCA", "CHECK", "");
    auto* entero = enlazar<QLineEdit>("ENTERO", "TEXTBOX", "NUMERO");
    // The three values cover an amount, a boolean and a 32-bit integer, each bound to a different
    // kind of control.
    m_prueba->item("IMPORTE") = Value(money("-1234.5"));
    m_prueba->item("MARCA") = Value(true);
    m_prueba->item("ENTERO") = Value(std::int32_t{0});
    // The old text is there to show that a zero empties the control; without it the check would
    // also pass if the field were skipped.
    entero->setText("viejo");
    ASSERT_TRUE(m_item.booMEM_PAN(&m_form, m_valores, e.objetos, "C"));
    EXPECT_EQ(importe->property("Text").toString(), QStringLiteral("-1.234,50"));
    EXPECT_TRUE(marca->isChecked());
    EXPECT_EQ(entero->text(), QString());   // zero not shown
    importe->setProperty("Text", QStringLiteral("12.5"));
    marca->setChecked(false);
    // The blanks around the number are ignored and its lone point counts as the decimal comma, so
    // the text means 1,234 and the integer property receives 1, not 1234.
    entero->setText(" 1.234 ");
    ASSERT_TRUE(m_item.booPAN_MEM(&m_form, m_valores, e.objetos, "C"));
    EXPECT_EQ(m_prueba->item("IMPORTE"), Value(money("12.5")));   // a lone point is the comma here
    EXPECT_EQ(m_prueba->item("MARCA"), Value(false));
    EXPECT_EQ(m_prueba->item("ENTERO"), Value(std::int32_t{1}));
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(Transferencia, AMissingControlStopsOnlyItsField)
{
    RecordingMessageBoxes cajas;
    Entorno& e = entorno();
    auto* nombre = enlazar<QLineEdit>("NOMBRE", "TEXTBOX", "");
    auto* entero = enlazar<QLineEdit>("ENTERO", "TEXTBOX", "");
    // Deleting the control also takes it out of the window, while its binding row stays in the
    // item: this is the missing control the test needs. NOMBRE is bound first, so ENTERO shows
    // that the fields after a failure are still moved.
    delete nombre;
    m_prueba->item("ENTERO") = Value(std::int32_t{42});
    EXPECT_FALSE(m_item.booMEM_PAN(&m_form, m_valores, e.objetos, "C"));
    EXPECT_EQ(entero->text(), QStringLiteral("42"));
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Asignar control"});
    entero->setText("7");
    // The boxes are cleared between the two directions, so the last check counts only the box of
    // booPAN_MEM.
    cajas.clear();
    EXPECT_FALSE(m_item.booPAN_MEM(&m_form, m_valores, e.objetos, "C"));
    EXPECT_EQ(m_prueba->item("ENTERO"), Value(std::int32_t{7}));
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Asignar control"});
}

TEST_F(Transferencia, GridAndListTextsKeepEveryFieldInItsPlace)
{
    RecordingMessageBoxes cajas;
    Entorno& e = entorno();
    enlazar<QLineEdit>("NOMBRE", "TEXTBOX", "");
    enlazar<QLineEdit>("ENTERO", "TEXTBOX", "");
    enlazar<QLineEdit>("IMPORTE", "TEXTBOX", "IMPORTE");
    m_prueba->item("NOMBRE") = Value("A");
    m_prueba->item("IMPORTE") = Value(money("1000"));
    // ENTERO has no value yet and gives an empty text, but its tab is still written: A, tab,
    // nothing, tab, 1.000,00.
    EXPECT_EQ(m_item.strMEM_GRID(m_valores, e.objetos, &e.pantallas, "C"), "A\t\t1.000,00");
    m_prueba->item("NOMBRE") = Value("");
    m_prueba->item("ENTERO") = Value(std::int32_t{5});
    // An empty first field leaves a leading tab, so the 5 stays in the second column.
    EXPECT_EQ(m_item.strMEM_GRID(m_valores, e.objetos, &e.pantallas, "C"), "\t5\t1.000,00");
    auto lista = kovel::Collection::create();
    m_item.MEM_LIST(m_valores, e.objetos, &e.pantallas, "C", lista);
    // The list holds one item per field, and the empty NOMBRE keeps its own.
    EXPECT_EQ(texts(lista), (std::vector<std::string>{"", "5", "1.000,00"}));
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(Transferencia, AFieldThatCannotBeReadGivesEmptyText)
{
    RecordingMessageBoxes cajas;
    Entorno& e = entorno();
    enlazar<QLineEdit>("NOMBRE", "TEXTBOX", "");
    enlazar<QLineEdit>("NIF", "TEXTBOX", "", "DECLARANTE");   // no DECLARANTE in the data
    enlazar<QLineEdit>("ENTERO", "TEXTBOX", "");
    m_prueba->item("NOMBRE") = Value("A");
    m_prueba->item("ENTERO") = Value(std::int32_t{5});
    // The field that fails lies between two good ones: its place stays empty, ENTERO remains third
    // and a single box is shown.
    EXPECT_EQ(m_item.strMEM_GRID(m_valores, e.objetos, &e.pantallas, "C"), "A\t\t5");
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Transferencia"});
}

TEST_F(Transferencia, TheControlOfAFieldIsFoundByObjectAndProperty)
{
    RecordingMessageBoxes cajas;
    auto* nombre = enlazar<QLineEdit>("NOMBRE", "TEXTBOX", "");
    QObject* control = nullptr;
    // Object and property are found whatever their letter case, and blanks around the object's
    // name do not matter.
    EXPECT_TRUE(m_item.booObtenerControl(&m_form, " prueba ", "nombre", control));
    EXPECT_EQ(control, nombre);
    // A binding of type FORM stands for the window itself. No control is called cualquiera, so the
    // lookup succeeds only if the name is not searched for.
    const Fila f = enlace("F_T", "PRUEBA", "MARCA", "cualquiera", "FORM", "");
    m_item.Controles->add(kovel::testing::listOf({f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]}),
                          "PRUEBA_MARCA");
    EXPECT_TRUE(m_item.booObtenerControl(&m_form, "PRUEBA", "MARCA", control));
    EXPECT_EQ(control, &m_form);
    EXPECT_TRUE(cajas.boxes().empty());
    // ENTERO has no binding at all, which gives false and one box.
    EXPECT_FALSE(m_item.booObtenerControl(&m_form, "PRUEBA", "ENTERO", control));
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Obtener Control"});
}

} // namespace

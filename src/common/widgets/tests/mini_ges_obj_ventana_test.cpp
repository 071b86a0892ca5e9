// Tests of the object store's transfer to and from a real Qt window
// (offscreen): controls chosen by their "Tag", screen texts written into
// line edits, text edits and combo boxes and read back, and the failures of
// controls that have no text or cannot take the one given.
#include "common/mini_ges_obj.h"
#include "common/widgets/controls.h"
#include "common/widgets/ventana_controles_qt.h"

#include "platform/currency.h"
#include "platform/testing/recording_message_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::Value;
namespace controls = kovel::controls;

// The parent must already have a layout, since the new control is appended to it without a check.
// The returned pointer is only borrowed: the Qt parent owns the control and deletes it.
template <class W>
W* nuevoMiniGesObjVentana(QWidget* padre, const char* nombre, const std::string& tag)
{
    auto* w = new W(padre);
    w->setObjectName(nombre);
    // An empty tag is never set, and such a control then reads back as "" through strTag, as the
    // frame does.
    if (!tag.empty())
        controls::setTag(w, tag);
    padre->layout()->addWidget(w);
    return w;
}

// The window is a member by value, so each test starts with fresh controls and its destruction
// deletes whatever children remain. The raw control pointers must not be used beyond that.
class VentanaQt : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(g.booAgregarObjeto("OPCIONES", "Opciones", ""));
        // The last argument is the default, which PAN_MEM delivers when it is given no window:
        // "/datos" here, "N" for ACTIVO.
        ASSERT_TRUE(g.booAgregarPropiedad("OPCIONES", "CARPETA", "Carpeta", "STR", false, "/datos"));
        ASSERT_TRUE(g.booAgregarPropiedad("OPCIONES", "IMPORTE", "Importe", "CUR", false, "0"));
        ASSERT_TRUE(g.booAgregarPropiedad("OPCIONES", "COPIAS", "Copias", "LNG", false, "1"));
        ASSERT_TRUE(g.booAgregarPropiedad("OPCIONES", "ACTIVO", "Activo", "BOO", false, "N"));
        ASSERT_TRUE(g.booAgregarPropiedad("OPCIONES", "NOTA", "Nota", "STR", false, ""));

        // Passing the window to the constructor installs the layout, which has to happen before
        // the first control is added.
        new QVBoxLayout(&ventana);
        carpeta = nuevoMiniGesObjVentana<QLineEdit>(&ventana, "txtCarpeta", "$OPCIONES:CARPETA");
        auto* marco = nuevoMiniGesObjVentana<QGroupBox>(&ventana, "fraDatos", "");
        // The frame needs a layout of its own before IMPORTE can be placed inside it.
        marco->setLayout(new QVBoxLayout);
        // Blanks and lower case in the tag do not stop it from matching OPCIONES and IMPORTE.
        importe = nuevoMiniGesObjVentana<QLineEdit>(marco, "txtImporte", " $opciones : importe ");   // inside a frame
        copias = nuevoMiniGesObjVentana<QComboBox>(&ventana, "cboCopias", "$OPCIONES:COPIAS");
        // Being editable, this combo box can show "3" or "12" although it has no items.
        copias->setEditable(true);
        activo = nuevoMiniGesObjVentana<QComboBox>(&ventana, "cboActivo", "$OPCIONES:ACTIVO");
        // Qt selects the first item added to an empty combo box, so "S" is current at first and a
        // later "N" proves that a value was written.
        activo->addItems({"S", "N"});
        nota = nuevoMiniGesObjVentana<QPlainTextEdit>(&ventana, "txtNota", "$OPCIONES:NOTA");
        etiqueta = nuevoMiniGesObjVentana<QLabel>(&ventana, "lblTitulo", "OPCIONES:CARPETA");   // no "$": not taking part
        etiqueta->setText("Título");
        nombres = Collection::create();
        nombres->add(Value("OPCIONES"));
    }

    kovel::testing::RecordingMessageBoxes boxes;
    clsMiniGesObj g;
    QWidget ventana;
    QLineEdit* carpeta = nullptr;
    QLineEdit* importe = nullptr;
    QComboBox* copias = nullptr;
    QComboBox* activo = nullptr;
    QPlainTextEdit* nota = nullptr;
    QLabel* etiqueta = nullptr;
    CollectionPtr nombres;
};

TEST_F(VentanaQt, ValuesGoToTheTaggedControlsAndComeBack)
{
    CollectionPtr valores = Collection::create();
    CollectionPtr opciones;
    ASSERT_TRUE(g.booCrearObjeto("OPCIONES", opciones));
    g.strValor(opciones, "OPCIONES", "CARPETA", "/home/ana/declaraciones");
    // Amounts appear with a point for thousands and a comma before two decimals: 1234.5 becomes
    // "1.234,50", and "-7,25" is read back as -7.25.
    g.curValor(opciones, "OPCIONES", "IMPORTE", *Currency::parse("1234.5"));
    g.lngValor(opciones, "OPCIONES", "COPIAS", 3);
    g.booValor(opciones, "OPCIONES", "ACTIVO", true);
    g.strValor(opciones, "OPCIONES", "NOTA", "línea uno");
    valores->add(opciones, "OPCIONES");

    VentanaControlesQt v(&ventana);
    g.MEM_PAN(valores, &v);
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(carpeta->text().toStdString(), "/home/ana/declaraciones");
    EXPECT_EQ(importe->text().toStdString(), "1.234,50");
    EXPECT_EQ(copias->currentText().toStdString(), "3");
    EXPECT_EQ(activo->currentText().toStdString(), "S");
    EXPECT_EQ(nota->toPlainText().toStdString(), "línea uno");
    EXPECT_EQ(etiqueta->text().toStdString(), "Título");

    // The user changes the window; the values are taken back.
    carpeta->setText("  /tmp/otra ");
    importe->setText("-7,25");
    copias->setEditText("12");
    activo->setCurrentIndex(1);
    nota->setPlainText("");
    CollectionPtr leidos;
    // The collection starts out null and is supplied by the call, holding the objects listed in
    // nombres.
    g.PAN_MEM(&v, leidos, nombres);
    EXPECT_TRUE(boxes.boxes().empty());
    const CollectionPtr o = leidos->collection("OPCIONES");
    // The blanks typed around the path are dropped on reading.
    EXPECT_EQ(g.strValor(o, "OPCIONES", "CARPETA"), "/tmp/otra");
    EXPECT_EQ(g.curValor(o, "OPCIONES", "IMPORTE"), *Currency::parse("-7.25"));
    EXPECT_EQ(g.lngValor(o, "OPCIONES", "COPIAS"), 12);
    EXPECT_FALSE(g.booValor(o, "OPCIONES", "ACTIVO"));
    EXPECT_EQ(g.strValor(o, "OPCIONES", "NOTA"), "");
}

TEST_F(VentanaQt, AControlWithoutTextIsAFailureAndTheOthersStillMove)
{
    // This shares its tag with the ACTIVO combo box, so one property has two controls: the check
    // box fails while the combo box still receives "N".
    auto* casilla = nuevoMiniGesObjVentana<QCheckBox>(&ventana, "chkActivo", "$OPCIONES:ACTIVO");
    casilla->setText("Activo");
    CollectionPtr valores;
    VentanaControlesQt v(&ventana);
    g.PAN_MEM(nullptr, valores, nombres);   // defaults only
    // Clearing here makes the count below cover MEM_PAN alone.
    boxes.clear();
    g.MEM_PAN(valores, &v);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "MEM_PAN");
    EXPECT_EQ(boxes.boxes()[0].text, "Object doesn't support this property or method");
    EXPECT_EQ(casilla->text().toStdString(), "Activo");   // its caption is no text
    EXPECT_EQ(carpeta->text().toStdString(), "/datos");
    EXPECT_EQ(activo->currentText().toStdString(), "N");

    boxes.clear();
    g.PAN_MEM(&v, valores, nombres);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "PAN_MEM");
}

TEST_F(VentanaQt, AListThatLacksTheValueRefusesIt)
{
    // A drop-down list takes only one of its own items.
    activo->clear();
    // The default "N" equals neither item; the match is on the whole text, so "No" does not serve.
    activo->addItems({"Sí", "No"});
    CollectionPtr valores;
    VentanaControlesQt v(&ventana);
    g.PAN_MEM(nullptr, valores, nombres);
    boxes.clear();
    g.MEM_PAN(valores, &v);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "MEM_PAN");
    EXPECT_EQ(boxes.boxes()[0].text, "'Text' property is read-only");
    EXPECT_EQ(nota->toPlainText().toStdString(), "");   // the control after it was still written
    EXPECT_EQ(carpeta->text().toStdString(), "/datos");
}

TEST_F(VentanaQt, ControlsAreListedInWindowOrder)
{
    VentanaControlesQt v(&ventana);
    // Positions start at 1, and a frame is followed at once by its contents, so IMPORTE is third.
    // The line edit that Qt keeps inside an editable combo box is not counted.
    ASSERT_EQ(v.lngNumeroControles(), 7);
    EXPECT_EQ(v.strTag(1), "$OPCIONES:CARPETA");
    EXPECT_EQ(v.strTag(2), "");   // the frame
    EXPECT_EQ(v.strTag(3), " $opciones : importe ");
    // Positions 0 and 8 lie just outside the seven controls and give an empty tag instead of
    // failing.
    EXPECT_EQ(v.strTag(0), "");
    EXPECT_EQ(v.strTag(8), "");
    std::string t;
    EXPECT_FALSE(v.booLeerTexto(7, t));   // a label has a caption, not a text
    EXPECT_FALSE(v.booEscribirTexto(2, "x"));
}

TEST_F(VentanaQt, ADeletedControlHasNoText)
{
    VentanaControlesQt v(&ventana);
    // The control goes after the list was built. Position 6 must stay empty rather than pass to
    // the label that follows, whose tag would otherwise be returned.
    delete nota;
    nota = nullptr;
    std::string t;
    EXPECT_FALSE(v.booLeerTexto(6, t));
    EXPECT_EQ(v.strTag(6), "");
}

} // namespace

// Tests of control access by type word on real Qt controls: look-up by name
// and index (windows, menu entries), captions, values read and written as
// text for every type word, and the set-up of standard and formatted text
// boxes, with the letter-case rule of each procedure.
#include "screens/b_controles.h"

#include "main-program/controls/ctl_text_box.h"
#include "common/widgets/controls.h"
#include "platform/testing/recording_message_boxes.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using kovel::testing::RecordingMessageBoxes;

// Builds a new window for each test with one control per type word, so no test sees values another
// has left. The tests reach the controls through B_Controles and check the result on the Qt
// objects themselves.
class Controles : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_ventana.setObjectName("F_PRUEBA");
        m_texto = hijo<QLineEdit>("txtTexto");
        m_caja = hijo<ctlTextBox>("txtCaja");
        m_etiqueta = hijo<QLabel>("lblEtiqueta");
        m_check = hijo<QCheckBox>("chkMarca");
        // The only radio button in the window, which matters where a test clears it: a sibling
        // would form an auto-exclusive group with it, and Qt refuses to uncheck the checked button
        // of such a group.
        m_opcion = hijo<QRadioButton>("optOpcion");
        m_boton = hijo<QPushButton>("cmdBoton");
        m_marco = hijo<QGroupBox>("fraMarco");
        m_combo = hijo<QComboBox>("cboLista");
        // Text and data differ on purpose (30, 70, 70 over 3, 7, 7), so a test can tell which of
        // them was used; the repeated 7 shows which entry wins when two match.
        for (int n : {3, 7, 7})
            m_combo->addItem(QString::number(n * 10), n);
        // Two labels under one name, each showing its own index, so the text of the label found
        // proves which one the look-up returned.
        for (int i = 0; i < 2; ++i) {
            auto* o = hijo<QLabel>("lblArray");
            kovel::controls::setIndex(o, i);
            o->setText(QString::number(i));
        }
        // A menu entry is a QAction, a QObject but not a QWidget, which is why the look-up hands
        // back a QObject.
        m_menu = new QAction(&m_ventana);
        m_menu->setObjectName("mnuArchivo");
    }

    template <class T>
    T* hijo(const char* nombre)
    {
        // The window is the parent and deletes the control with itself; the fixture's pointers own
        // nothing.
        auto* w = new T(&m_ventana);
        w->setObjectName(nombre);
        return w;
    }

    // For look-ups that must succeed: a failure is recorded against the name searched for, and the
    // result is then null unless the look-up set it.
    QObject* buscar(const std::string& nombre, int indice, const std::string& tipo)
    {
        QObject* c = nullptr;
        EXPECT_TRUE(B_Controles::objAsignarControl(&m_ventana, nombre, indice, tipo, c)) << nombre;
        return c;
    }

    QWidget m_ventana;
    QLineEdit* m_texto = nullptr;
    ctlTextBox* m_caja = nullptr;
    QLabel* m_etiqueta = nullptr;
    QCheckBox* m_check = nullptr;
    QRadioButton* m_opcion = nullptr;
    QPushButton* m_boton = nullptr;
    QGroupBox* m_marco = nullptr;
    QComboBox* m_combo = nullptr;
    QAction* m_menu = nullptr;
};

TEST_F(Controles, LookUpByNameIndexAndType)
{
    RecordingMessageBoxes cajas;
    // The name is found whatever its letter case: TXTCAJA reaches txtCaja. The index -1 goes with
    // controls that are not part of an array.
    EXPECT_EQ(buscar("TXTCAJA", -1, "CUSTOM_TEXTBOX"), m_caja);
    // For FORM the name does not count; the window passed in is itself the answer.
    EXPECT_EQ(buscar("cualquiera", -1, "FORM"), &m_ventana);
    EXPECT_EQ(buscar("mnuArchivo", -1, "MENU"), m_menu);
    EXPECT_EQ(qobject_cast<QLabel*>(buscar("lblArray", 1, "LABEL"))->text(), QStringLiteral("1"));
    EXPECT_EQ(qobject_cast<QLabel*>(buscar("lblArray", 0, "LABEL"))->text(), QStringLiteral("0"));
    EXPECT_TRUE(cajas.boxes().empty());
    // "Form" is not "FORM": it names an ordinary control, missing here.
    QObject* previo = m_texto;
    EXPECT_FALSE(B_Controles::objAsignarControl(&m_ventana, "F_PRUEBA", -1, "Form", previo));
    // A failed look-up leaves the caller's pointer as it was, so a non-null pointer does not prove
    // success; the returned bool does.
    EXPECT_EQ(previo, m_texto);
    // The name exists but only with indices 0 and 1, so the index has to match as well.
    EXPECT_FALSE(B_Controles::objAsignarControl(&m_ventana, "lblArray", 5, "LABEL", previo));
    EXPECT_EQ(cajas.titles(), (std::vector<std::string>{"Asignar control", "Asignar control"}));
}

TEST_F(Controles, CaptionsByTypeWord)
{
    RecordingMessageBoxes cajas;
    // Blanks around the type word and its letter case are ignored here, unlike in the look-up,
    // where "Form" is not FORM.
    B_Controles::AsignarDescripcion(m_etiqueta, " label ", "Etiqueta");
    B_Controles::AsignarDescripcion(m_check, "CHECK", "Marca");
    B_Controles::AsignarDescripcion(m_opcion, "OPTION", "Opción");
    B_Controles::AsignarDescripcion(m_boton, "BOTON", "&Aceptar");
    B_Controles::AsignarDescripcion(m_marco, "FRAME", "Marco");
    B_Controles::AsignarDescripcion(m_menu, "MENU", "&Archivo");
    B_Controles::AsignarDescripcion(&m_ventana, "FORM", "Título");
    m_texto->setText("sin tocar");
    // Text boxes and combos are known types without a caption: the call changes nothing and
    // reports nothing. Only an unknown word, as further down, brings up a message.
    B_Controles::AsignarDescripcion(m_texto, "TEXTBOX", "no");
    B_Controles::AsignarDescripcion(m_combo, "COMBO", "no");
    EXPECT_EQ(m_etiqueta->text(), QStringLiteral("Etiqueta"));
    EXPECT_EQ(m_check->text(), QStringLiteral("Marca"));
    EXPECT_EQ(m_opcion->text(), QStringLiteral("Opción"));
    EXPECT_EQ(m_boton->text(), QStringLiteral("&Aceptar"));
    EXPECT_EQ(m_marco->title(), QStringLiteral("Marco"));
    EXPECT_EQ(m_menu->text(), QStringLiteral("&Archivo"));
    EXPECT_EQ(m_ventana.windowTitle(), QStringLiteral("Título"));
    EXPECT_EQ(m_texto->text(), QStringLiteral("sin tocar"));
    EXPECT_TRUE(cajas.boxes().empty());
    B_Controles::AsignarDescripcion(m_etiqueta, "Etiqueta", "x");
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Asignar Descripcion");
    // The message quotes the type word as it was passed and the control's object name, and the
    // label keeps its earlier caption.
    EXPECT_EQ(cajas.boxes()[0].text, "No se encuentra el tipo de control 'Etiqueta' del control 'lblEtiqueta'");
    EXPECT_EQ(m_etiqueta->text(), QStringLiteral("Etiqueta"));
}

TEST_F(Controles, ValuesReadAsText)
{
    RecordingMessageBoxes cajas;
    m_texto->setText("  abc ");
    m_caja->setProperty("Text", QStringLiteral("12,50"));
    m_etiqueta->setText(" Etiqueta ");
    // Reading trims the text, here and for the label below; writing does not, as
    // ValuesWrittenFromText shows.
    EXPECT_EQ(B_Controles::varRecuperarValor(m_texto, "textbox"), "abc");
    EXPECT_EQ(B_Controles::varRecuperarValor(m_caja, "CUSTOM_TEXTBOX"), "12,50");
    EXPECT_EQ(B_Controles::varRecuperarValor(m_etiqueta, " Label "), "Etiqueta");
    // With no entry selected a combo reads as an empty text, not as an error.
    m_combo->setCurrentIndex(-1);
    EXPECT_EQ(B_Controles::varRecuperarValor(m_combo, "COMBO"), "");
    m_combo->setCurrentIndex(1);
    // Entry 1 shows 70 but carries 7: the value is the entry's data, not its visible text.
    EXPECT_EQ(B_Controles::varRecuperarValor(m_combo, "COMBO"), "7");
    m_check->setTristate(true);
    // Only a fully checked box reads "S"; the partial state counts as "N".
    for (auto [estado, texto] : {std::pair{Qt::Checked, "S"}, std::pair{Qt::Unchecked, "N"},
                                 std::pair{Qt::PartiallyChecked, "N"}}) {
        m_check->setCheckState(estado);
        EXPECT_EQ(B_Controles::varRecuperarValor(m_check, "CHECK"), texto);
    }
    m_opcion->setChecked(true);
    EXPECT_EQ(B_Controles::varRecuperarValor(m_opcion, "OPTION"), "S");
    EXPECT_TRUE(cajas.boxes().empty());
    // A box that cannot be read reads "N"; an unknown type word reads nothing.
    EXPECT_EQ(B_Controles::varRecuperarValor(m_texto, "CHECK"), "N");
    EXPECT_EQ(B_Controles::varRecuperarValor(m_boton, "BOTON"), "");
    // One message for each of the two failing reads, in call order: first the text box read as
    // CHECK, then the type word BOTON, whose text is checked through index 1.
    EXPECT_EQ(cajas.titles(), (std::vector<std::string>{"Control: Recuperar valor", "Recuperar Valor"}));
    EXPECT_EQ(cajas.boxes()[1].text, "Tipo de control no tratable: 'BOTON'");
}

TEST_F(Controles, ValuesWrittenFromText)
{
    RecordingMessageBoxes cajas;
    B_Controles::AsignarValor(m_texto, "TEXTBOX", " sin recortar ");
    EXPECT_EQ(m_texto->text(), QStringLiteral(" sin recortar "));
    B_Controles::AsignarValor(m_caja, "custom_textbox", "ABC");
    EXPECT_EQ(m_caja->property("Text").toString(), QStringLiteral("ABC"));
    B_Controles::AsignarValor(m_etiqueta, "LABEL", "Nueva");
    EXPECT_EQ(m_etiqueta->text(), QStringLiteral("Nueva"));

    // Only "S" in either case checks the box; anything else unchecks it. The values alternate so
    // that each call has to change the state, and a call that did nothing would show.
    for (auto [valor, marcado] : {std::pair{"s", true}, std::pair{"N", false}, std::pair{"S", true},
                                  std::pair{"X", false}, std::pair{"S", true}, std::pair{"", false}}) {
        B_Controles::AsignarValor(m_check, "CHECK", valor);
        EXPECT_EQ(m_check->isChecked(), marcado) << valor;
    }
    // The opposite default to the check box: only "N" in either case clears the option, while "X"
    // and an empty text select it.
    for (auto [valor, marcado] : {std::pair{"n", false}, std::pair{"S", true}, std::pair{"N", false},
                                  std::pair{"X", true}, std::pair{"N", false}, std::pair{"", true}}) {
        B_Controles::AsignarValor(m_opcion, "OPTION", valor);
        EXPECT_EQ(m_opcion->isChecked(), marcado) << valor;
    }

    m_combo->setCurrentIndex(0);
    // The match is on the data, and the first of the two entries carrying 7 is taken, hence index
    // 1 and not 2.
    B_Controles::AsignarValor(m_combo, "COMBO", "7");
    EXPECT_EQ(m_combo->currentIndex(), 1);
    // A number no entry carries, an empty text and a text that is no number all leave the
    // selection alone, without a message.
    for (const char* nada : {"5", "", "abc"}) {
        B_Controles::AsignarValor(m_combo, "COMBO", nada);
        EXPECT_EQ(m_combo->currentIndex(), 1) << nada;
    }
    EXPECT_TRUE(cajas.boxes().empty());
    // Beyond 16 bits: reported, and the selection stays.
    B_Controles::AsignarValor(m_combo, "COMBO", "70000");
    EXPECT_EQ(m_combo->currentIndex(), 1);
    B_Controles::AsignarValor(m_marco, "FRAME", "x");
    // The first title comes from the value 70000 and the second from FRAME, a type that has a
    // caption but no value; the wording of the two titles differs.
    EXPECT_EQ(cajas.titles(), (std::vector<std::string>{"Control: Asignar Valor", "Asignar Valor"}));
    EXPECT_EQ(cajas.boxes()[1].text, "Tipo de control no tratable: 'FRAME'");
}

TEST_F(Controles, ATextBoxGetsLengthToolTipAndAlignmentOnly)
{
    RecordingMessageBoxes cajas;
    // A plain text box ignores the format arguments, so their values do not matter here. The
    // alignment word is accepted in lower case and with blanks around it, although the type word
    // is not.
    B_Controles::InicializarControl(m_texto, "TEXTBOX", " der ", "IMPORTE", false, true, 12, "Ayuda", 2, 13, false,
                                    true, true, true, "-", ";");
    EXPECT_EQ(m_texto->maxLength(), 12);
    EXPECT_EQ(m_texto->toolTip(), QStringLiteral("Ayuda"));
    // The alignment also holds vertical flags, so the bit is tested instead of comparing the whole
    // value.
    EXPECT_TRUE(m_texto->alignment() & Qt::AlignRight);
    B_Controles::InicializarControl(m_texto, "TEXTBOX", "IZQ", "", true, false, 0, "", 0, 0, true, false, false,
                                    false, "", "");
    EXPECT_TRUE(m_texto->alignment() & Qt::AlignLeft);
    EXPECT_GT(m_texto->maxLength(), 1000);   // 0: no limit
    // Lower case is not TEXTBOX at set-up: only the tool tip.
    m_texto->setMaxLength(50);
    // The limit of 50 set just before serves as a marker: had the length of 9 been applied, the
    // next check would read 9.
    B_Controles::InicializarControl(m_texto, "textbox", "CEN", "", true, false, 9, "Otra", 0, 0, true, false, false,
                                    false, "", "");
    EXPECT_EQ(m_texto->maxLength(), 50);
    EXPECT_EQ(m_texto->toolTip(), QStringLiteral("Otra"));
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(Controles, AFormattedTextBoxGetsEveryFormatSetting)
{
    RecordingMessageBoxes cajas;
    // The four character switches alternate false, true, false, true, and the lengths 6, 2 and 5
    // all differ, so two neighbouring arguments swapped on the way to the properties would fail a
    // check below.
    B_Controles::InicializarControl(m_caja, "CUSTOM_TEXTBOX", "cen", "numero", false, true, 6, "Importe", 2, 5,
                                    false, true, false, true, "-/", ";");
    EXPECT_EQ(m_caja->property("lngMaxLength").toInt(), 6);
    // The format name is stored in upper case although it was passed as "numero".
    EXPECT_EQ(m_caja->property("strFormato").toString(), QStringLiteral("NUMERO"));
    EXPECT_FALSE(m_caja->property("booSigno").toBool());
    EXPECT_TRUE(m_caja->property("booMayusculas").toBool());
    EXPECT_EQ(m_caja->property("lngDecimales").toInt(), 2);
    EXPECT_EQ(m_caja->property("lngNumeroMaximoDigitos").toInt(), 5);
    EXPECT_EQ(m_caja->property("strToolTipText").toString(), QStringLiteral("Importe"));
    // The word "cen" arrives as the number 2, the control's own code for centred.
    EXPECT_EQ(m_caja->property("intAlineacion").toInt(), 2);
    EXPECT_FALSE(m_caja->property("booCualquierCaracter").toBool());
    EXPECT_TRUE(m_caja->property("booAlfabeticos").toBool());
    EXPECT_FALSE(m_caja->property("booDigitos").toBool());
    EXPECT_TRUE(m_caja->property("booEspacios").toBool());
    EXPECT_EQ(m_caja->property("strOtrosCaracteres").toString(), QStringLiteral("-/"));
    EXPECT_EQ(m_caja->property("strProhibidos").toString(), QStringLiteral(";"));
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(Controles, OtherControlsGetAToolTipAndWindowsAndMenusCannot)
{
    RecordingMessageBoxes cajas;
    for (QWidget* w : std::initializer_list<QWidget*>{m_combo, m_etiqueta, m_check, m_opcion, m_boton, m_marco}) {
        // Every control is passed with the word COMBO, so the tool tip must reach the control
        // whatever its real class is.
        B_Controles::InicializarControl(w, "COMBO", "", "", true, false, 5, "Consejo", 0, 0, true, false, false,
                                        false, "", "");
        EXPECT_EQ(w->toolTip(), QStringLiteral("Consejo")) << w->objectName().toStdString();
    }
    EXPECT_TRUE(cajas.boxes().empty());
    B_Controles::InicializarControl(&m_ventana, "FORM", "", "", true, false, 5, "x", 0, 0, true, false, false,
                                    false, "", "");
    B_Controles::InicializarControl(m_menu, "MENU", "", "", true, false, 5, "x", 0, 0, true, false, false, false,
                                    "", "");
    // One message each for the window and the menu entry: both type words are refused at set-up,
    // although captions can be assigned to them.
    EXPECT_EQ(cajas.titles(), (std::vector<std::string>{"Inicializar Control", "Inicializar Control"}));
}

} // namespace

// Message lookup and the display of message collections: titles by
// language, answers that stop the walk, focusing, composed error texts.
#include "startup_test_support.h"

#include "platform/message_box.h"
#include "screens/cls_gestor_pantallas.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

namespace {

using kovel::MsgAnswer;
using kovel::MsgButtons;
using kovel::MsgIcon;
using pruebas_arranque::ConGlobales;

// Hands small message collections to KOVEL_MAIN::MostrarMensajesError and checks the recorded
// boxes, the flag that says whether to go on, and the focus. Two builders make the entries, and
// the fixture's mostrar puts them in a collection and shows them against a real window. These rows
// supply the error texts and bind DECLARANTE.NOMBRE to a control, so the screen name F_PRUEBA and
// the control name txtNombre must be the same here and in the fixture. Answers are queued before
// the display runs. The last tests ask the message lookup and the control lookup directly.
const char* kErroresMensajes = "INSERT INTO LISTA_ERRORES (CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN) VALUES "
                       "(501, 'Falta el dato', 'Datua falta da', 'GRAVE', 1),"
                       "(502, 'Dato dudoso', 'Datu zalantzazkoa', 'AVISO', 2);"
                       // A screen that binds the taxpayer's name to a text box.
                       "INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO, "
                       "ALINEACION) VALUES ('F_PRUEBA', 'DECLARANTE', 'NOMBRE', 'txtNombre', -1, 'TEXTBOX', '', '');";

// A plain entry has two items without keys, so their order matters: the class first, then the
// text. MSG gives an information box and AVI a yes/no question.
kovel::CollectionPtr aviso(const char* clase, const char* texto)
{
    auto c = kovel::Collection::create();
    c->add(clase);
    c->add(texto);
    return c;
}

// An error entry is read by key. CMP1 names the field to focus, CMP2 the field whose description
// is added to the text, and CMP3 holds extra text; left empty, each adds nothing.
kovel::CollectionPtr error(const char* cod, const char* tip, const char* cmp1 = "", const char* cmp2 = "",
                           const char* cmp3 = "")
{
    auto c = kovel::Collection::create();
    c->add(cod, "COD");
    c->add(tip, "TIP");
    c->add("DECLARANTE", "OBJ");
    c->add(cmp1, "CMP1");
    c->add(cmp2, "CMP2");
    c->add(cmp3, "CMP3");
    return c;
}

class Mensajes : public ConGlobales {
protected:
    void SetUp() override
    {
        // The rows must be in place before the managers are made, since the screen manager loads
        // its bindings from objBDLectura.
        Preparar(kErroresMensajes);
        CargarGestores();
        KOVEL_MAIN::objGestorPantallas = std::make_shared<clsGestorPantallas>();
        ASSERT_TRUE(KOVEL_MAIN::objGestorPantallas->booCargarGestorPantallas(*KOVEL_MAIN::objBDLectura));
        // The layout belongs to the window and makes the text boxes its children. They are deleted
        // with m_ventana, so the two raw pointers must not be deleted.
        auto* capa = new QVBoxLayout(&m_ventana);
        capa->addWidget(m_otro = new QLineEdit);
        capa->addWidget(m_nombre = new QLineEdit);
        // Must match the CONTROL value in the inserted binding, or the field could not be found by
        // name.
        m_nombre->setObjectName("txtNombre");
        m_ventana.show();
        // The focus starts on the other box, so finding it on m_nombre later means that the
        // display moved it.
        m_otro->setFocus();
    }
    // Runs the display; gives booContinuar (true before the call).
    bool mostrar(std::initializer_list<kovel::CollectionPtr> entradas, std::string idioma, bool noEnfocar)
    {
        auto col = kovel::Collection::create();
        for (const auto& e : entradas) col->add(e);
        QWidget* frm = &m_ventana;
        std::string interfaz = "F_PRUEBA";
        // Starts true, so a false result can only have been set by the display.
        bool continuar = true;
        KOVEL_MAIN::MostrarMensajesError(col, idioma, frm, interfaz, noEnfocar, continuar);
        return continuar;
    }
    QWidget m_ventana;
    QLineEdit* m_otro = nullptr;
    QLineEdit* m_nombre = nullptr;
};

TEST_F(Mensajes, TitlesAndTextsFollowTheLanguage)
{
    struct Caso {
        const char* idioma;
        const char* error;
        const char* aviso;
        const char* texto;
    };
    for (const Caso& c : {Caso{"C", "ERROR", "AVISO", "Falta el dato"}, Caso{"E", "RAZOZO", "OHARRA", "Datua falta da"}}) {
        // Without this, the second language would start with the three boxes of the first.
        m_cajas.clear();
        // The type " grave " is in lower case with blanks around it, and must still be taken as
        // GRAVE and get the error title.
        EXPECT_TRUE(mostrar({aviso("MSG", "uno"), aviso("AVI", "dos"), error("501", " grave ")}, c.idioma, false));
        ASSERT_EQ(m_cajas.boxes().size(), 3u);
        EXPECT_EQ(m_cajas.boxes()[0].title, c.error);
        EXPECT_EQ(m_cajas.boxes()[0].icon, MsgIcon::Information);
        EXPECT_EQ(m_cajas.boxes()[1].title, c.aviso);
        EXPECT_EQ(m_cajas.boxes()[1].buttons, MsgButtons::YesNo);
        EXPECT_EQ(m_cajas.boxes()[1].icon, MsgIcon::Question);
        EXPECT_EQ(m_cajas.boxes()[2].title, c.error);
        EXPECT_EQ(m_cajas.boxes()[2].text, c.texto);
    }
}

TEST_F(Mensajes, NoToAWarningStopsTheWalk)
{
    // Answers are used in the order queued: OK for the first box, No for the warning. The third
    // entry is then not shown, hence two boxes.
    m_cajas.answer(MsgAnswer::OK);
    m_cajas.answer(MsgAnswer::No);
    EXPECT_FALSE(mostrar({aviso("MSG", "uno"), aviso("AVI", "dos"), aviso("MSG", "tres")}, "C", false));
    EXPECT_EQ(m_cajas.boxes().size(), 2u);

    m_cajas.clear();
    m_cajas.answer(MsgAnswer::No);
    // This entry also names a field to focus, which ends the walk too, but with true. The false
    // comes from the answer No.
    EXPECT_FALSE(mostrar({error("502", "AVISO", "NOMBRE"), aviso("MSG", "después")}, "C", false));
    ASSERT_EQ(m_cajas.boxes().size(), 1u);
    EXPECT_EQ(m_cajas.boxes()[0].title, "AVISO");
    EXPECT_EQ(m_cajas.boxes()[0].icon, MsgIcon::Information);
}

TEST_F(Mensajes, AFieldToFocusEndsTheWalkUnlessFocusingIsOff)
{
    // Ending the walk to focus a field is not a refusal: the flag stays true, although the second
    // message was not shown.
    EXPECT_TRUE(mostrar({error("501", "GRAVE", "NOMBRE"), aviso("MSG", "después")}, "C", false));
    EXPECT_EQ(m_cajas.boxes().size(), 1u);
    // The window's own focusWidget() is asked because it gives the child chosen inside that
    // window, even when the window is not the active one.
    EXPECT_EQ(m_ventana.focusWidget(), m_nombre);
    m_otro->setFocus();
    m_cajas.clear();
    EXPECT_TRUE(mostrar({error("501", "GRAVE", "NOMBRE"), aviso("MSG", "después")}, "C", true));
    EXPECT_EQ(m_cajas.boxes().size(), 2u);
    EXPECT_EQ(m_ventana.focusWidget(), m_otro);
}

TEST_F(Mensajes, AnErrorTextTakesTheFieldDescriptionAndTheExtraText)
{
    const std::string campo = KOVEL_MAIN::objGestorObjetos->strDescripcion("DECLARANTE", "NOMBRE", "E");
    // The description comes from the object manager instead of being written out here. If it were
    // empty, the comparison below could not show that it was added.
    ASSERT_FALSE(campo.empty());
    mostrar({error("502", "AVISO", "", "NOMBRE", "  (2010) ")}, "E", false);
    ASSERT_EQ(m_cajas.boxes().size(), 1u);
    // The pieces are the error's text, ": ", the description and, after one space, CMP3 without
    // its outer blanks: "  (2010) " becomes "(2010)".
    EXPECT_EQ(m_cajas.boxes()[0].text, "Datu zalantzazkoa: " + campo + " (2010)");
    EXPECT_EQ(m_cajas.boxes()[0].title, "OHARRA");
}

TEST_F(Mensajes, AnEmptyCollectionLeavesTheAnswerAsItWas)
{
    auto col = kovel::Collection::create();
    // With no entries, the window and the screen name are not needed, so null and empty will do.
    // The flag starts false to show that the call does not set it to true by itself.
    QWidget* frm = nullptr;
    std::string idioma = "C", interfaz;
    bool noEnfocar = false, continuar = false;
    KOVEL_MAIN::MostrarMensajesError(col, idioma, frm, interfaz, noEnfocar, continuar);
    EXPECT_FALSE(continuar);
    EXPECT_TRUE(m_cajas.boxes().empty());
}

TEST_F(Mensajes, AnUnknownErrorCodeIsToldAndTheEntryStillShown)
{
    // LISTA_ERRORES is given no row 999 here. The lookup reports that in a box of its own, and the
    // entry then gets its usual one.
    mostrar({error("999", "GRAVE")}, "C", false);
    ASSERT_EQ(m_cajas.boxes().size(), 2u);
    EXPECT_EQ(m_cajas.boxes()[0].title, "Mostrar mensaje de error");
    EXPECT_EQ(m_cajas.boxes()[1].title, "ERROR");
}

TEST(ObtenerMensaje, WithoutAMessageManagerGivesEmptyTextAfterABox)
{
    kovel::testing::RecordingMessageBoxes cajas;
    // This test does not use the fixture, and the manager is shared by the whole program, so it is
    // removed here in case an earlier test left one.
    KOVEL_MAIN::objGestorMensajes.reset();
    EXPECT_EQ(KOVEL_MAIN::strObtenerMensaje("PAN", 1, "C"), "");
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Obtener Mensaje");
}

} // namespace

namespace {

// Object, property and screen must all match the one inserted binding, apart from case and outer
// blanks. Another property or another screen gives false, and without a box.
TEST_F(Mensajes, ABoundFieldIsFoundWhateverItsCaseAndBlanks)
{
    struct Caso {
        std::string objeto, propiedad, interfaz;
        bool esperado;
    };
    for (Caso c : {Caso{"DECLARANTE", "NOMBRE", "F_PRUEBA", true}, Caso{" declarante", "Nombre ", "f_prueba", true},
                   Caso{"DECLARANTE", "NIF", "F_PRUEBA", false}, Caso{"DECLARANTE", "NOMBRE", "F_OTRA", false}})
        EXPECT_EQ(KOVEL_MAIN::booExisteControlInterfaz(c.objeto, c.propiedad, c.interfaz), c.esperado)
            << c.objeto << "." << c.propiedad << "@" << c.interfaz;
    EXPECT_TRUE(m_cajas.boxes().empty());
}

} // namespace

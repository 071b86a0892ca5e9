// The information window F_INFOR and the contacts window F_ATTCON driven
// offscreen after a real start-up, in both languages: the check box shown or
// not and the setting each click writes, the note never visible, the links
// opening their addresses through a recording desktop opener and their hand
// pointer; every caption row held to a control of its window. Each window
// is pictured.
#include "build_paths.h"
#include "main-program/shell/f_attcon.h"
#include "main-program/shell/f_infor.h"

#include "common/widgets/controls.h"
#include "common/zeg_fini.h"
#include "database/interfaz_almac_dao36.h"
#include "main-program/startup/kovel_main.h"
#include "platform/process.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/captions_fit.h"
#include "platform/testing/tab_round.h"
#include "platform/testing/window_picture.h"

#include <gtest/gtest.h>

#include <set>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

namespace {

using namespace kovel::testing;
namespace ctl = kovel::controls;

// A left click on the widget, as the user's mouse gives it.
void clic(QWidget* w)
{
    // The middle of the widget in its own coordinates; a label of 100 by 20 is clicked at (50,
    // 10). The events also carry the same point in screen coordinates.
    const QPointF punto(w->width() / 2.0, w->height() / 2.0);
    // The last two button arguments differ in meaning: the button that caused the event, then
    // those held down during it. On the press both are the left one; on the release below none is
    // held any more.
    QMouseEvent pulsa(QEvent::MouseButtonPress, punto, w->mapToGlobal(punto), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and its effects can be checked as soon as clic() returns.
    QApplication::sendEvent(w, &pulsa);
    QMouseEvent suelta(QEvent::MouseButtonRelease, punto, w->mapToGlobal(punto), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
    QApplication::sendEvent(w, &suelta);
}

// Starts the program for each test and catches what its windows would hand to the desktop. `datos`
// is declared first because the data folder's environment variable is built from it, and both
// variables are set before SetUp calls Main.
class VentanasInformacion : public ::testing::Test {
protected:
    ScratchFolder datos;
    ScopedEnv d{"KOVEL_DATA_DIR", datos.path()};
    ScopedEnv p{"KOVEL_INSTALL_DIR", std::string(KOVEL_INSTALL_FOLDER)};
    RecordingMessageBoxes cajas;
    // Addresses in the order they were opened. It keeps growing until a test clears it, so tests
    // do that before each part they compare.
    std::vector<std::string> abiertas;
    // The handler that was in place before SetUp, kept so that TearDown can put it back.
    kovel::process::ShellOpenHandler anterior;

    void SetUp() override
    {
        ASSERT_TRUE(KOVEL_MAIN::Main(""));
        // Start-up's own boxes are dropped; the tests then expect the list to stay empty.
        cajas.clear();
        // Records the address and reports success, so no browser or mail program starts. The
        // lambda holds `this`, so it must not stay installed after the fixture is gone.
        anterior = kovel::process::installShellOpenHandler([this](const std::string& destino) {
            abiertas.push_back(destino);
            return true;
        });
    }
    void TearDown() override
    {
        // Put back before the program finishes and before `abiertas`, which the recording handler
        // writes to, is destroyed.
        kovel::process::installShellOpenHandler(anterior);
        KOVEL_MAIN::FinalizarAplicacion();
    }
    // Reads the file again on each call. The default "?" differs from the N, S and X used by the
    // tests, so an absent entry cannot pass for a written value.
    std::string mostrar() { return ZEG_FINI::strLeerINI(datos / "KOVEL09.INI", "Instalacion", "Mostrar", "?"); }
    std::string texto(QWidget* v, const char* control, long indice)
    {
        return ctl::caption(ctl::find(v, control, indice));
    }
};

// Both languages, each with the check box (the first activation) and
// without it (the help menu): the texts of the language, the box shown only
// when asked for, each click written at once, the note never visible, every
// text fitting, a picture of each.
TEST_F(VentanasInformacion, InformationInBothLanguagesWithAndWithoutItsCheckBox)
{
    // One row for each language and check box state. The caption of the check box is given in the
    // rows without it too, because the hidden control still carries its text.
    struct Caso {
        const char* idioma;
        bool casilla;
        const char* titulo;
        const char* encabezado;
        const char* linea2;
        const char* grupos;
        const char* textoCasilla;
        const char* aceptar;
        const char* imagen;
    };
    const char* const tituloC = "Declaraciones válidas";
    const char* const encabezadoC = "Con esta versión se pueden realizar las siguientes declaraciones:";
    const char* const linea2C =
        "Mensuales y trimestrales de los ejercicios 2009 y 2010 (modelo 303)";
    const char* const tituloE = "Aitorpen baliodunak";
    const char* const encabezadoE = "Bertsio honekin honako aitorpen hauek egin daitezke:";
    const char* const linea2E =
        "2009 eta 2010eko ekitaldietako hilekoak eta hiruhilekoak (303 eredua)";
    const Caso casos[] = {
        {"C", true, tituloC, encabezadoC, linea2C, "Grupos de Entidades", "No volver a mostrar esta pantalla",
         "&Aceptar", "F_INFOR_castellano"},
        {"C", false, tituloC, encabezadoC, linea2C, "Grupos de Entidades", "No volver a mostrar esta pantalla",
         "&Aceptar", "F_INFOR_castellano_sin_casilla"},
        {"E", true, tituloE, encabezadoE, linea2E, "Erakunde Taldeak", "Ez erakutsi berriro pantaila hau", "&Onartu",
         "F_INFOR_euskera"},
        {"E", false, tituloE, encabezadoE, linea2E, "Erakunde Taldeak", "Ez erakutsi berriro pantaila hau", "&Onartu",
         "F_INFOR_euskera_sin_casilla"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.idioma) + (c.casilla ? " con casilla" : " sin casilla"));
        // A value of the tests' own, to see whether the window writes.
        ZEG_FINI::booEscribirINI(datos / "KOVEL09.INI", "Instalacion", "Mostrar", "X");
        // The window itself writes N or S, so an X still there at the end shows that it wrote
        // nothing.
        cajas.clear();
        F_INFOR v;
        // Language and check box are chosen before show(), and the texts and visibility are
        // checked only after it.
        v.strIdioma = c.idioma;
        v.booMostrarCheck = c.casilla;
        v.show();
        // Lets pending layout and show events run, so that the heights measured below are the
        // final ones.
        QApplication::processEvents();
        EXPECT_EQ(v.windowTitle().toStdString(), c.titulo);
        EXPECT_EQ(texto(&v, "lbl", 0), c.encabezado);
        EXPECT_EQ(texto(&v, "lbl", 2), c.linea2);
        EXPECT_EQ(texto(&v, "lbl", 23), c.grupos);
        EXPECT_EQ(texto(&v, "chk", 0), c.textoCasilla);
        EXPECT_EQ(texto(&v, "cmd", 0), c.aceptar);
        auto* casilla = qobject_cast<QCheckBox*>(ctl::find(&v, "chk", 0));
        ASSERT_NE(casilla, nullptr);
        // isVisible() also depends on the parent window being shown, so this check only means
        // something after show().
        EXPECT_EQ(casilla->isVisible(), c.casilla);
        EXPECT_FALSE(casilla->isChecked());
        EXPECT_FALSE(ctl::find(&v, "lbl", 8)->isVisible());
        // Every text fits: no label is cut below its wrapped height.
        for (QLabel* l : v.findChildren<QLabel*>()) {
            // Hidden labels are left out, as no one can see their text cut; label 8, the note, is
            // one of them.
            if (!l->isVisible()) continue;
            EXPECT_GE(l->height(), l->heightForWidth(l->width())) << l->text().toStdString();
        }
        saveWindowPicture(&v, c.imagen);
        EXPECT_EQ(kovel::testing::captionsCut(&v), std::vector<std::string>{});

        if (c.casilla) {
            // The box starts unchecked, so the first click checks it and writes N, not to be shown
            // again, and the second clears it and writes S. Each value is read before the window
            // is accepted, which shows that the click itself does the writing.
            casilla->click();
            EXPECT_EQ(mostrar(), "N");
            casilla->click();
            EXPECT_EQ(mostrar(), "S");
        }
        qobject_cast<QPushButton*>(ctl::find(&v, "cmd", 0))->click();
        EXPECT_FALSE(v.isVisible());
        // Without its box the window writes nothing.
        EXPECT_EQ(mostrar(), c.casilla ? "S" : "X");
        EXPECT_TRUE(cajas.boxes().empty());
    }
}

// For each language, clicks four links and two plain labels, then compares the whole list of
// opened addresses. One exact comparison thus covers the right address, the order, and the silence
// of the plain labels.
TEST_F(VentanasInformacion, ContactsLinksOpenTheirAddressesWithAHandPointer)
{
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        // The handler adds to the same list for both languages; without this the second round
        // would find eight addresses instead of four.
        abiertas.clear();
        F_ATTCON v;
        v.strIdioma = idioma;
        v.show();
        QApplication::processEvents();
        const bool eus = std::string(idioma) == "E";
        EXPECT_EQ(v.windowTitle().toStdString(), eus ? "Kontsultei arreta" : "Atención a consultas");
        EXPECT_EQ(texto(&v, "Lbl", 2), eus ? "Telefonoa:" : "Teléfono:");
        for (QLabel* l : v.findChildren<QLabel*>()) EXPECT_NE(l->text().toStdString(), "#") << l->objectName().toStdString();
        // The indexes of the links in lblDat, in the same order as the addresses expected below:
        // two e-mail links, then two web links.
        for (long i : {3, 7, 10, 12}) {
            auto* enlace = qobject_cast<QLabel*>(ctl::find(&v, "lblDat", i));
            EXPECT_EQ(enlace->cursor().shape(), Qt::PointingHandCursor) << i;
            EXPECT_TRUE(enlace->font().underline()) << i;
            clic(enlace);
        }
        // Labels that are not links open nothing.
        clic(ctl::find(&v, "lblDat", 2));
        clic(ctl::find(&v, "Lbl", 3));
        // A plain label keeps the arrow, so the hand pointer marks the links and is not set for
        // the whole window.
        EXPECT_EQ(ctl::find(&v, "lblDat", 2)->cursor().shape(), Qt::ArrowCursor);
        EXPECT_EQ(abiertas, (std::vector<std::string>{"mailto:zergak@norvela.example",
                                                      "mailto:programas@norvela.example",
                                                      "http://www.norvela.example",
                                                      "http://www.norvela.example/zerbinet"}));
        saveWindowPicture(&v, std::string("F_ATTCON_") + (eus ? "euskera" : "castellano"));
    }
    // A web label emptied opens the scheme alone; an e-mail label nothing.
    F_ATTCON v;
    v.show();
    abiertas.clear();
    // The address is built from the label's text at the moment of the click, so emptying the label
    // after show() is enough to reach this case.
    qobject_cast<QLabel*>(ctl::find(&v, "lblDat", 12))->clear();
    qobject_cast<QLabel*>(ctl::find(&v, "lblDat", 3))->clear();
    // Calls the click's handler directly with the label's index. The single entry expected comes
    // from label 12; label 3 must add nothing.
    v.Etiqueta_Click(12);
    v.Etiqueta_Click(3);
    EXPECT_EQ(abiertas, (std::vector<std::string>{"http://"}));
    EXPECT_TRUE(cajas.boxes().empty());
}

// By keys only: the window opens with the first link focused, Tab goes round
// the four links, and Return, Enter or Space on one opens its address, as
// its click does; the focus stays on the link.
TEST_F(VentanasInformacion, ContactsLinksAreReachedByTabAndOpenedByReturn)
{
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        abiertas.clear();
        F_ATTCON v;
        v.strIdioma = idioma;
        v.show();
        v.activateWindow();
        // Made active explicitly, because QApplication::focusWidget() gives null while none of the
        // program's windows is active, and the checks and key presses below all start from it.
        QApplication::setActiveWindow(&v);
        QApplication::processEvents();
        EXPECT_EQ(controlName(QApplication::focusWidget()), "lblDat 3");
        // The stops are listed from the one after the starting link and end on that link again: 7,
        // 10, 12, 3. The focus is therefore back on lblDat 3, where the steps below begin.
        const auto r = tabRound();
        EXPECT_FALSE(r.trapped);
        EXPECT_EQ(r.stops, (std::vector<std::string>{"lblDat 7", "lblDat 10", "lblDat 12", "lblDat 3"}));
        // Each row gives a key, the link that must have the focus after it, and the address it
        // must open. The rows form one walk, each starting where the one before left the focus.
        // Return and the keypad's Enter are different keys in Qt, so both are tried; the last row
        // goes backwards, from 12 to 10.
        const struct {
            Qt::Key tecla;
            Qt::KeyboardModifiers mod;
            const char* foco;
            const char* abierta;   // "" nothing opened
        } pasos[] = {
            {Qt::Key_Return, Qt::NoModifier, "lblDat 3", "mailto:zergak@norvela.example"},
            {Qt::Key_Tab, Qt::NoModifier, "lblDat 7", ""},
            {Qt::Key_Enter, Qt::KeypadModifier, "lblDat 7", "mailto:programas@norvela.example"},
            {Qt::Key_Tab, Qt::NoModifier, "lblDat 10", ""},
            {Qt::Key_Space, Qt::NoModifier, "lblDat 10", "http://www.norvela.example"},
            {Qt::Key_Tab, Qt::NoModifier, "lblDat 12", ""},
            {Qt::Key_Return, Qt::NoModifier, "lblDat 12", "http://www.norvela.example/zerbinet"},
            {Qt::Key_Tab, Qt::ShiftModifier, "lblDat 10", ""},
        };
        // Counts the steps from 1 for the failure trace: 5 is the Space on lblDat 10.
        int n = 0;
        for (const auto& p : pasos) {
            SCOPED_TRACE(++n);
            abiertas.clear();
            // Sent to whatever has the focus and not to a fixed label, so the walk follows the
            // window's real focus, as a user's keys would.
            QTest::keyClick(QApplication::focusWidget(), p.tecla, p.mod);
            QApplication::processEvents();
            EXPECT_EQ(controlName(QApplication::focusWidget()), p.foco);
            // The first character of the expected address decides: if there is one, exactly that
            // address must have been opened; otherwise nothing may have been, as on the Tab steps.
            EXPECT_EQ(abiertas, *p.abierta ? std::vector<std::string>{p.abierta} : std::vector<std::string>{});
            EXPECT_TRUE(v.isVisible());
        }
        saveWindowPicture(&v, std::string("F_ATTCON_teclas_") + idioma);
    }
    EXPECT_TRUE(cajas.boxes().empty());
}

// Checks in both directions: each caption row in the database must find its control, and each
// control with an index must have its row. Neither window is shown, so the controls have to exist
// as soon as it is constructed.
TEST_F(VentanasInformacion, EveryCaptionRowNamesAControlOfItsWindow)
{
    F_INFOR informacion;
    F_ATTCON contactos;
    const std::pair<const char*, QWidget*> ventanas[] = {{"F_INFOR", &informacion}, {"F_ATTCON", &contactos}};
    for (const auto& [pantalla, ventana] : ventanas) {
        SCOPED_TRACE(pantalla);
        auto filas = kovel::Collection::create();
        ASSERT_TRUE(KOVEL_MAIN::objBDLectura->booRecuperarDatosSQL(
            std::string("SELECT CONTROL, INDICE, TIPOCONTROL, DES_CAS, DES_EUS FROM DEFINICIONES_PAN WHERE PANTALLA = '") +
                pantalla + "'",
            filas));
        std::set<std::pair<std::string, long>> conFila;
        for (const auto& f : *filas) {
            auto fila = f.value.objectAs<kovel::Collection>();
            // Items count from 1 in the order of the SELECT: 1 is CONTROL, 2 INDICE, 3
            // TIPOCONTROL, 4 the Spanish text and 5 the Basque one. Changing the column list means
            // changing these numbers.
            const std::string control = fila->item(1).toText(), tipo = fila->item(3).toText();
            // std::stol throws on text that does not start with a number, so a row with an empty
            // index ends the test here.
            const long indice = std::stol(fila->item(2).toText());
            EXPECT_FALSE(fila->item(4).toText().empty() || fila->item(5).toText().empty()) << control << indice;
            // The row of type FORM describes the window itself and carries its name. There is no
            // child control to look for, so it is not added to the set.
            if (tipo == "FORM") {
                EXPECT_EQ(control, pantalla);
                continue;
            }
            EXPECT_NE(ctl::tryFind(ventana, control, indice), nullptr) << control << "(" << indice << ")";
            // Name and index together make the key, because controls such as lblDat share one name
            // and differ only in the index.
            conFila.insert({control, indice});
        }
        // And every control with an index has its row.
        for (QWidget* w : ventana->findChildren<QWidget*>()) {
            // property() gives an invalid value when the widget has no Index. Such widgets are not
            // looked up by index and need no row.
            if (!w->property("Index").isValid()) continue;
            EXPECT_TRUE(conFila.count({w->objectName().toStdString(), w->property("Index").toInt()}))
                << w->objectName().toStdString() << "(" << w->property("Index").toInt() << ")";
        }
    }
}

} // namespace

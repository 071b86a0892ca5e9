// Tests of the formatted text box under the offscreen platform: keystrokes
// typed into it per format (refused characters, capitals, the length limit),
// the number cut when it loses the focus, the focus colours and selection,
// the code behind the text, and the order in which the host hears of the
// lost focus.
#include "main-program/controls/ctl_text_box.h"

#include "common/widgets/controls.h"

#include <QApplication>
#include <QDialog>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Types the text into the box one character at a time, as keystrokes.
void teclear(ctlTextBox& caja, const QString& texto)
{
    for (QChar c : texto) {
        // Qt's key codes for letters equal the code of the capital, so 'a' is sent as Key_A.
        // Backspace and Return have codes of their own and are put right below.
        int tecla = c.toUpper().unicode();
        if (c == QLatin1Char('\b'))
            tecla = Qt::Key_Backspace;
        else if (c == QLatin1Char('\r'))
            tecla = Qt::Key_Return;
        // The event's text keeps the character as typed, so the tests on capitals see what the box
        // itself made of it.
        QKeyEvent pulsada(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
        // Events go straight to the inner line edit and are handled before sendEvent returns, so
        // no window, real focus or event loop is needed.
        QCoreApplication::sendEvent(caja.cuadro(), &pulsada);
        QKeyEvent soltada(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(caja.cuadro(), &soltada);
    }
}

// Delivers the focus event without moving the real focus: the box reacts, but hasFocus() stays as
// it was. Tests that need true focus show a window and call Enfocar.
void foco(ctlTextBox& caja, QEvent::Type tipo)
{
    QFocusEvent e(tipo, Qt::TabFocusReason);
    QCoreApplication::sendEvent(caja.cuadro(), &e);
}

// The defaults describe free text of up to 20 characters. The tables below fill the fields by
// position, so a new field belongs at the end; one put in the middle would shift the values of
// existing rows.
struct Formato {
    const char* formato = "TEXTO";
    int longitud = 20;
    bool signo = false;
    bool mayusculas = false;
    bool cualquiera = true;
    bool letras = false;
    bool digitos = false;
    bool espacios = false;
    const char* otros = "";
    const char* prohibidos = "";
};

// Properties are set by name, and Qt does not stop on a name the class lacks: it stores a dynamic
// property instead. A misspelling here would therefore show up as a wrong result, not as an error.
void preparar(ctlTextBox& caja, const Formato& f)
{
    caja.setProperty("lngMaxLength", f.longitud);
    caja.setProperty("strFormato", QString::fromUtf8(f.formato));
    caja.setProperty("booSigno", f.signo);
    caja.setProperty("booMayusculas", f.mayusculas);
    caja.setProperty("booCualquierCaracter", f.cualquiera);
    caja.setProperty("booAlfabeticos", f.letras);
    caja.setProperty("booDigitos", f.digitos);
    caja.setProperty("booEspacios", f.espacios);
    caja.setProperty("strOtrosCaracteres", QString::fromUtf8(f.otros));
    caja.setProperty("strProhibidos", QString::fromUtf8(f.prohibidos));
}

// The first field becomes part of the test's name, so it must be unique in the table and made of
// letters, digits or underscores.
struct CasoTecleo {
    const char* nombre;
    Formato formato;
    const char* tecleado;
    const char* queda;
};

class Tecleo : public ::testing::TestWithParam<CasoTecleo> {};

TEST_P(Tecleo, KeepsOnlyTheCharactersTheFormatAccepts)
{
    const auto& c = GetParam();
    ctlTextBox caja;
    preparar(caja, c.formato);
    teclear(caja, QString::fromUtf8(c.tecleado));
    // The inner box is read rather than the Text property, which trims blanks, so a stray space
    // would show. toStdString gives UTF-8, matching the literals with Ñ.
    EXPECT_EQ(caja.cuadro()->text().toStdString(), c.queda);
}

// In the capitals row "ab1 ñc" gives "AB1ÑC": letters and digits are on, while the blank is
// refused because its class is off. The same switch has no effect on a date. A number without sign
// drops '-', '+' and 'a' from "-12,5.3a+", leaving "12,5.3"; a code refuses the minus even with
// the sign allowed. Backspace works in a full box: "abc" in a field of 3 goes back to "ab", and
// 'd' then fits.
INSTANTIATE_TEST_SUITE_P(
    Formatos, Tecleo,
    ::testing::Values(
        CasoTecleo{"TextoLibreRechazaLosQueRompenFicheros", {}, "a<b>c[d]e'f\"g|h*i#j", "abcdefghij"},
        CasoTecleo{"AcentosFueraEnie", {}, "añÑéÁü", "añÑ"},
        CasoTecleo{"MayusculasEnTexto", {"TEXTO", 20, false, true, false, true, true, false}, "ab1 ñc", "AB1ÑC"},
        CasoTecleo{"MayusculasSoloEnTexto", {"FECHA", 20, false, true}, "ab", "ab"},
        CasoTecleo{"OtrosCaracteres", {"TEXTO", 20, false, false, false, true, false, false, "-/"}, "a-b/c.d1",
                   "a-b/cd"},
        CasoTecleo{"TodasLasClasesApagadasAceptanTodo", {"TEXTO", 20, false, false, false}, "a1 .", "a1 ."},
        CasoTecleo{"ProhibidosEnCualquierFormato", {"TEXTO", 20, false, false, true, false, false, false, "", ";x"},
                   "a;bxc", "abc"},
        CasoTecleo{"NumeroSinSigno", {"NUMERO", 20}, "-12,5.3a+", "12,5.3"},
        CasoTecleo{"ImporteConSigno", {"IMPORTE", 20, true}, "-1.234,5+", "-1.234,5"},
        CasoTecleo{"CodigoSoloDigitos", {"CODIGO", 20, true}, "-12a,3", "123"},
        CasoTecleo{"FechaAceptaLetras", {"FECHA", 20}, "31-dic/2009", "31-dic/2009"},
        CasoTecleo{"LongitudLlena", {"TEXTO", 3}, "abcdef", "abc"},
        CasoTecleo{"LongitudCeroRechazaTodo", {"TEXTO", 0}, "abc", ""},
        CasoTecleo{"RetrocesoPasaSiempre", {"TEXTO", 3}, "abc\bd", "abd"},
        CasoTecleo{"IntroNoPartelaLinea", {}, "ab\rc", "abc"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(CtlTextBox, TypingOverASelectionOfAFullBoxIsAccepted)
{
    ctlTextBox caja;
    preparar(caja, {"TEXTO", 3});
    caja.setProperty("Text", QStringLiteral("abc"));
    // Selected after the text is written, since setting the text drops a selection. The limit has
    // to count what remains once the selection is replaced: three characters go and one comes, so
    // 'z' fits.
    caja.cuadro()->selectAll();
    teclear(caja, QStringLiteral("z"));
    EXPECT_EQ(caja.cuadro()->text(), QStringLiteral("z"));
}

TEST(CtlTextBox, AWrittenTextLongerThanTheFieldIsKeptWhole)
{
    ctlTextBox caja;
    preparar(caja, {"IMPORTE", 15, true});
    // These are 20 characters in a field of 15. The limit governs typing and not writing, unlike a
    // line edit's own maxLength, which would cut the text.
    caja.setProperty("Text", QStringLiteral("1.234.567.890.123,45"));
    EXPECT_EQ(caja.property("Text").toString(), QStringLiteral("1.234.567.890.123,45"));
    teclear(caja, QStringLiteral("6"));   // but nothing more can be typed
    EXPECT_EQ(caja.property("Text").toString(), QStringLiteral("1.234.567.890.123,45"));
}

TEST(CtlTextBox, AcceptedCharactersFollowTheFormat)
{
    ctlTextBox caja;
    // Written in small letters with a trailing blank, the format reads back trimmed and in
    // capitals. With the sign allowed, '-' ends the list of accepted characters.
    preparar(caja, {"importe ", 10, true});
    EXPECT_EQ(caja.property("strFormato").toString(), QStringLiteral("IMPORTE"));
    EXPECT_EQ(caja.property("strCaracteresAceptados").toString(), QStringLiteral("0123456789,.-"));
    // An unknown format falls back to TEXTO. The list of accepted characters is empty there
    // because any character is allowed, not because none is.
    preparar(caja, {"OTRO", 10});
    EXPECT_EQ(caja.property("strFormato").toString(), QStringLiteral("TEXTO"));
    EXPECT_EQ(caja.property("strCaracteresAceptados").toString(), QString());
    // With the any-character switch off, the list is put together from the classes in a fixed
    // sequence: digits, capitals, small letters, blank, and last the extra characters.
    preparar(caja, {"TEXTO", 10, false, false, false, true, true, true, "-"});
    EXPECT_EQ(caja.property("strCaracteresAceptados").toString(),
              QStringLiteral("0123456789ABCDEFGHIJKLMNÑOPQRSTUVWXYZabcdefghijklmnñopqrstuvwxyz -"));
}

struct CasoCorte {
    const char* formato;
    int digitos;
    int decimales;
    const char* tecleado;
    const char* queda;
};

class Corte : public ::testing::TestWithParam<CasoCorte> {};

TEST_P(Corte, LeavingANumberFieldCutsItToItsDigits)
{
    const auto& c = GetParam();
    ctlTextBox caja;
    // A length of 30 and an allowed sign keep the typing rules out of the way, so the result shows
    // the cut alone.
    preparar(caja, {c.formato, 30, true});
    caja.setProperty("lngNumeroMaximoDigitos", c.digitos);
    caja.setProperty("lngDecimales", c.decimales);
    caja.setProperty("Text", QString::fromUtf8(c.tecleado));
    foco(caja, QEvent::FocusIn);
    // The cut belongs to leaving the field; the text written above stays as given until this
    // event.
    foco(caja, QEvent::FocusOut);
    EXPECT_EQ(caja.cuadro()->text().toStdString(), c.queda);
}

// The whole part has room for digits minus decimals and keeps its last figures: "+1234,5" with 5
// and 2 leaves 3, hence "+234,5". With 2 and 2 no room is left and the text is not cut. Extra
// decimals are dropped, not rounded: "1.234,567" becomes "1234,56", losing its points, while
// "1.234,5" fits and keeps them. A lone point counts as the decimal mark, so "1.234" without
// decimals is "1". A bare ",125" gains a zero, and a text format is left alone.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Corte,
    ::testing::Values(CasoCorte{"NUMERO", 4, 0, "123456", "3456"},
                      CasoCorte{"IMPORTE", 13, 2, "1.234,567", "1234,56"},
                      CasoCorte{"IMPORTE", 13, 2, "1.234,5", "1.234,5"},
                      CasoCorte{"IMPORTE", 13, 2, "1.234.567,891", "1234567,89"},
                      CasoCorte{"NUMERO", 5, 0, "1.234", "1"},
                      CasoCorte{"NUMERO", 5, 0, "12,9", "12"},
                      CasoCorte{"NUMERO", 5, 2, ",125", "0,12"},
                      CasoCorte{"NUMERO", 5, 2, "-,125", "-0,12"},
                      CasoCorte{"NUMERO", 5, 2, "-", "-"},
                      CasoCorte{"NUMERO", 2, 2, "123456", "123456"},
                      CasoCorte{"TEXTO", 2, 0, "123456", "123456"},
                      CasoCorte{"NUMERO", 5, 2, "+1234,5", "+234,5"}));

TEST(CtlTextBox, TheHostHearsOfTheLostFocusAfterTheCut)
{
    ctlTextBox caja;
    preparar(caja, {"NUMERO", 10});
    caja.setProperty("lngNumeroMaximoDigitos", 4);
    caja.setProperty("Text", QStringLiteral("123456"));
    QString visto;
    // The text is read inside the handler, at the moment a host would read it. Seeing "3456" and
    // not "123456" proves that the cut comes before the signal.
    QObject::connect(&caja, &ctlTextBox::LostFocus, [&] { visto = caja.property("Text").toString(); });
    foco(caja, QEvent::FocusIn);
    foco(caja, QEvent::FocusOut);
    EXPECT_EQ(visto, QStringLiteral("3456"));
}

TEST(CtlTextBox, FocusShowsTheFieldInBlueWithItsTextSelectedAndRemembersIt)
{
    ctlTextBox caja;
    caja.setProperty("Text", QStringLiteral("hola"));
    foco(caja, QEvent::FocusIn);
    // The value on entry is remembered, which gives a host something to compare with when the
    // field is left.
    EXPECT_EQ(caja.property("strValorGotFocus").toString(), QStringLiteral("hola"));
    EXPECT_EQ(caja.cuadro()->selectedText(), QStringLiteral("hola"));
    EXPECT_EQ(caja.cuadro()->palette().color(QPalette::Base), QColor(0, 0, 255));
    EXPECT_EQ(caja.cuadro()->palette().color(QPalette::Text), QColor(255, 255, 255));
    foco(caja, QEvent::FocusOut);
    // Leaving undoes the whole look: no selection, and black on white again.
    EXPECT_FALSE(caja.cuadro()->hasSelectedText());
    EXPECT_EQ(caja.cuadro()->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(caja.cuadro()->palette().color(QPalette::Text), QColor(0, 0, 0));
}

TEST(CtlTextBox, TextIsTrimmedBothWaysAndEveryChangeIsTold)
{
    ctlTextBox caja;
    int cambios = 0;
    QObject::connect(&caja, &ctlTextBox::Change, [&] { ++cambios; });
    // Written blanks are trimmed before they reach the inner box, and the write counts as one
    // change, not one for the raw text and another for the trimmed one.
    caja.setProperty("Text", QStringLiteral("  12 "));
    EXPECT_EQ(caja.cuadro()->text(), QStringLiteral("12"));
    EXPECT_EQ(cambios, 1);
    // Here the blanks are put into the inner box directly, so the trimming has to happen on
    // reading, both through the property and through the common text helper.
    caja.cuadro()->setText(QStringLiteral(" ab  "));
    EXPECT_EQ(caja.property("Text").toString(), QStringLiteral("ab"));
    EXPECT_EQ(kovel::controls::text(&caja), "ab");
    preparar(caja, {"NUMERO", 10});
    caja.setProperty("lngNumeroMaximoDigitos", 2);
    caja.setProperty("Text", QStringLiteral("123"));
    // Writing "123" also raised the signal, so the count starts again; the one expected afterwards
    // comes from cutting it to "23".
    cambios = 0;
    foco(caja, QEvent::FocusIn);
    foco(caja, QEvent::FocusOut);
    EXPECT_EQ(cambios, 1);   // the cut is a change too
}

TEST(CtlTextBox, TheCodeIsKeptInCapitalsAndReadAsANumber)
{
    ctlTextBox caja;
    caja.setProperty("strCodigo", QStringLiteral(" 12a "));
    EXPECT_EQ(caja.property("strCodigo").toString(), QStringLiteral("12A"));
    // The number is read from the leading digits, so "12A" gives 12.
    EXPECT_EQ(caja.property("lngCodigo").toInt(), 12);
    struct Caso { const char* codigo; int numero; };
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. No digits at all gives 0, and
    // so does a value too large for a 32-bit integer.
    for (const Caso& c : {Caso{"2.5", 2}, Caso{"3.5", 4}, Caso{"", 0}, Caso{"ABC", 0}, Caso{"99999999999", 0},
                          Caso{"-7", -7}}) {
        caja.setProperty("strCodigo", QString::fromUtf8(c.codigo));
        EXPECT_EQ(caja.property("lngCodigo").toInt(), c.numero) << c.codigo;
    }
}

TEST(CtlTextBox, EnablingTurnsItWhiteAndTheBackColourIsRedInTheLowByte)
{
    ctlTextBox caja;
    // The low byte is red, then green, then blue: 0xC0FFFF is red FF, green FF and blue C0, that
    // is 255, 255, 192. Read the other way round it would be 192, 255, 255.
    caja.setProperty("lngBackColor", 0xC0FFFF);
    EXPECT_EQ(caja.cuadro()->palette().color(QPalette::Base), QColor(255, 255, 192));
    caja.setProperty("Enabled", false);
    EXPECT_FALSE(caja.cuadro()->isEnabled());
    EXPECT_FALSE(kovel::controls::enabled(&caja));
    // Writing Enabled, here with false, puts the background back to white and discards the colour
    // set above.
    EXPECT_EQ(caja.property("lngBackColor").toInt(), 0xFFFFFF);
    // Goes through the common helper and reads the property back, so both ways of enabling have to
    // reach the same state.
    kovel::controls::setEnabled(&caja, true);
    EXPECT_TRUE(caja.property("Enabled").toBool());
}

TEST(CtlTextBox, TabStopAndAlignmentReachTheInnerBox)
{
    ctlTextBox caja;
    EXPECT_TRUE(kovel::controls::tabStop(&caja));
    kovel::controls::setTabStop(&caja, false);
    EXPECT_FALSE(caja.property("booTabStop").toBool());
    // The inner box is the widget that takes the focus, so the tab setting has to arrive there and
    // not just stay in the outer property.
    EXPECT_FALSE(caja.cuadro()->focusPolicy() & Qt::TabFocus);
    caja.setProperty("intAlineacion", 1);
    // The alignment flags are tested bit by bit because the value may also carry a vertical part.
    EXPECT_TRUE(caja.cuadro()->alignment() & Qt::AlignRight);
    caja.setProperty("intAlineacion", 2);
    EXPECT_TRUE(caja.cuadro()->alignment() & Qt::AlignHCenter);
    caja.setProperty("strToolTipText", QStringLiteral("NIF"));
    EXPECT_EQ(caja.cuadro()->toolTip(), QStringLiteral("NIF"));
}

TEST(CtlTextBox, EnfocarGivesTheFocusAndSelectsTheText)
{
    QWidget ventana;
    // The window holds a second box, so the focus has somewhere else to be before Enfocar is
    // called.
    auto* layout = new QVBoxLayout(&ventana);
    auto* otra = new QLineEdit(&ventana);
    auto* caja = new ctlTextBox(&ventana);
    layout->addWidget(otra);
    layout->addWidget(caja);
    ventana.show();
    ventana.activateWindow();
    QApplication::setActiveWindow(&ventana);
    // Showing and activating take effect through events; they must be handled before the focus can
    // be asked for.
    QCoreApplication::processEvents();
    caja->setProperty("Text", QStringLiteral("abc"));
    // Unlike foco, this moves the real focus, and the usual effects of entering must follow: the
    // text selected and the value remembered.
    caja->Enfocar();
    EXPECT_TRUE(caja->cuadro()->hasFocus());
    EXPECT_EQ(caja->cuadro()->selectedText(), QStringLiteral("abc"));
    EXPECT_EQ(caja->property("strValorGotFocus").toString(), QStringLiteral("abc"));
}

// A window whose handler reads its own screen, as the data-entry windows'
// handlers do: what the handler saw is noted outside the window.
class VentanaConCaja : public QDialog {
public:
    // The list is held by reference and has to outlive the window, because what was noted is read
    // after the window is gone.
    explicit VentanaConCaja(std::vector<std::string>& p_vistos) : m_vistos(p_vistos)
    {
        auto* layout = new QVBoxLayout(this);
        caja = new ctlTextBox(this);
        otra = new ctlTextBox(this);
        caja->setProperty("lngMaxLength", 20);
        layout->addWidget(caja);
        layout->addWidget(otra);
        // The handler reads a member of the window on purpose. Child widgets are destroyed in the
        // QWidget destructor, after m_pantalla is already gone, so a signal sent at that point
        // would read a dead string.
        connect(caja, &ctlTextBox::LostFocus, this, [this] { m_vistos.push_back((m_pantalla + caja->Text()).toStdString()); });
        connect(caja, &ctlTextBox::GotFocus, this, [this] { m_vistos.push_back(("entra " + m_pantalla).toStdString()); });
    }
    ctlTextBox* caja = nullptr;
    ctlTextBox* otra = nullptr;

private:
    std::vector<std::string>& m_vistos;
    QString m_pantalla = QStringLiteral("pantalla: ");
};

// The box that has the focus, its text typed, and the focus leaving it: to
// another box of its window or to a window it opens the host hears of it;
// with its window hidden, closed or destroyed the host hears nothing (a
// destroyed window's handler would read members already gone).
TEST(CtlTextBox, AWindowThatGoesTellsItsHostNothing)
{
    enum class Salida { OtraCaja, VentanaQueAbre, Oculta, Cerrada, Destruida };
    const struct {
        const char* caso;
        Salida salida;
        bool oida;
    } casos[] = {
        {"another box of the window", Salida::OtraCaja, true},
        {"a window it opens", Salida::VentanaQueAbre, true},
        {"the window hidden", Salida::Oculta, false},
        {"the window closed", Salida::Cerrada, false},
        {"the window destroyed", Salida::Destruida, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Declared before the window, so it is still there if the window is destroyed at the end
        // of the round.
        std::vector<std::string> vistos;
        // Held by pointer so that one of the cases can destroy it halfway through the round.
        auto ventana = std::make_unique<VentanaConCaja>(vistos);
        ventana->show();
        ventana->activateWindow();
        QApplication::setActiveWindow(ventana.get());
        QCoreApplication::processEvents();
        ventana->caja->Enfocar();
        // Without real focus nothing could be lost, and the silent cases would pass without
        // testing anything.
        ASSERT_TRUE(ventana->caja->cuadro()->hasFocus());
        ASSERT_FALSE(vistos.empty());
        ASSERT_EQ(vistos.back(), "entra pantalla: ");
        teclear(*ventana->caja, QStringLiteral("abc"));
        // Entering the box has left its own note; cleared here, the list holds just what the
        // departure brings.
        vistos.clear();
        switch (c.salida) {
        case Salida::OtraCaja: ventana->otra->Enfocar(); break;
        case Salida::VentanaQueAbre: {
            // The opened dialog is a child of the window and is deleted with it.
            auto* abierta = new QDialog(ventana.get());
            abierta->show();
            abierta->activateWindow();
            QApplication::setActiveWindow(abierta);
            break;
        }
        case Salida::Oculta: ventana->hide(); break;
        case Salida::Cerrada: ventana->close(); break;
        case Salida::Destruida: ventana.reset(); break;
        }
        // Focus changes caused by opening or hiding windows may still be waiting as events, so
        // they are handled before the notes are compared.
        QCoreApplication::processEvents();
        // The whole list is compared, so a host told twice fails as well as one told when it
        // should not be.
        EXPECT_EQ(vistos, c.oida ? std::vector<std::string>{"pantalla: abc"} : std::vector<std::string>{});
        // The pointer is empty in the destroyed case alone; the other four go on to check that the
        // silence was not permanent.
        if (ventana) {
            // Shown again, the box speaks again.
            ventana->show();
            QApplication::setActiveWindow(ventana.get());
            ventana->caja->Enfocar();
            // Entering one box and moving to the other makes a fresh loss of focus, whose note
            // must be the last. The typed text is still there after the window was hidden or
            // closed.
            ventana->otra->Enfocar();
            ASSERT_FALSE(vistos.empty());
            EXPECT_EQ(vistos.back(), "pantalla: abc");
        }
    }
}

} // namespace

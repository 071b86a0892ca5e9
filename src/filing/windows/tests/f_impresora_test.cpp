// The print and file options dialog driven offscreen: the parameter set and
// its refusals, the load from ZEV.INI (in a scratch Windows folder) and
// today's date, the printers, the layout of both modes, OK's conversions
// and validation order with their messages in both languages, the exclusive
// check boxes, upper-casing, digits-only copies, Enter as Tab while OK is
// disabled, and pictures of both modes in both languages.
#include "filing/windows/f_impresora.h"

#include "common/b_utilidades_comun.h"
#include "common/widgets/controls.h"
#include "filing/windows/ventana_comun.h"
#include "platform/ini_file.h"
#include "platform/testing/captions_fit.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/window_picture.h"
#include "platform/text.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>

#include <QStyle>
#include <QStyleOptionFrame>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

namespace t = kovel::testing;
using gpre::F_IMPRESORA;
using kovel::MsgAnswer;

// Both events go straight to `w` through sendEvent, so they are handled before this returns and
// reach `w` whether or not it has the focus. Key code and text are separate inputs: a line edit
// inserts the text, while the code drives editing keys and shortcuts, so Backspace needs no text.
void tecla(QWidget* w, int clave, const QString& texto = QString())
{
    QKeyEvent pulsada(QEvent::KeyPress, clave, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &pulsada);
    QKeyEvent soltada(QEvent::KeyRelease, clave, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &soltada);
}

// A paste key (Ctrl+V, Shift+Insert) pressed in `w`.
void pegar(QWidget* w, int clave, Qt::KeyboardModifiers modificadores)
{
    // On a keyboard Ctrl+V arrives carrying the control character 0x16 as its text, so the event
    // does too. Shift+Insert carries none.
    const QString texto = clave == Qt::Key_V ? QString(QChar(0x16)) : QString();
    QKeyEvent pulsada(QEvent::KeyPress, clave, modificadores, texto);
    QApplication::sendEvent(w, &pulsada);
    QKeyEvent soltada(QEvent::KeyRelease, clave, modificadores, texto);
    QApplication::sendEvent(w, &soltada);
}

// Types `texto` one UTF-16 unit at a time, so a character outside the basic plane, such as an
// emoji, arrives as two key presses, each with half of a surrogate pair.
void teclear(QWidget* w, const QString& texto)
{
    // A letter's key code is taken from its capital: 'v' becomes 'V', 21 past 'A', which gives
    // Key_A + 21 = Key_V. Other characters use their own code, as '3' (0x33) is Key_3. The text
    // sent keeps the case as given, so capitals found in a field come from the dialog.
    for (const QChar c : texto)
        tecla(w, c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode(), QString(c));
}

// Gives each test its own folder for the INI, a printer list it can change and a recorder in place
// of real message boxes. The tests either call Cargar and inspect the dialog without showing it,
// or run steps inside the modal loop through mostrar.
class OpcionesImpresion : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The source reads the member at the time it is called, so a test that assigns
        // `impresoras` changes what the next load sees.
        anterior = gpre::InstalarFuenteImpresoras([this] { return impresoras; });
    }
    // The installed source holds `this`. Putting the former one back keeps it from being called
    // after the fixture is destroyed.
    void TearDown() override { gpre::InstalarFuenteImpresoras(anterior); }

    std::string ini(const char* clave, const char* defecto = "?")
    {
        return B_Utilidades_Comun::strLeerINI("($WINDIR)", "ZEV.INI", "OPCIONES IMPRESION", clave, defecto);
    }
    void ponerIni(const char* clave, const char* valor)
    {
        // Uses the same folder token, file and section as ini(). The token resolves to the scratch
        // folder, where the load test later deletes ZEV.INI to get the case without a file.
        B_Utilidades_Comun::booEscribirINI("($WINDIR)", "ZEV.INI", "OPCIONES IMPRESION", clave, valor);
    }

    // Shows the dialog modally and runs `pasos` once it is on screen; the
    // dialog is closed by Cancel afterwards if the steps left it open.
    void mostrar(F_IMPRESORA& f, std::function<void(F_IMPRESORA&)> pasos)
    {
        // The hook must be set before Mostrar, which does not return until the dialog closes. For
        // the same reason the steps may capture the caller's locals by reference.
        f.alMostrar = [pasos](F_IMPRESORA& d) {
            d.activateWindow();
            // Keyboard focus belongs to the active window. Without this
            // QApplication::focusWidget() could be null, and the Tab test sends its keys to that
            // widget.
            QApplication::setActiveWindow(&d);
            pasos(d);
            // An accepted OK has already closed the dialog, while a refused one leaves it open.
            // Without the Cancel click the modal loop would not end and the test would hang.
            if (d.isVisible())
                d.cmd(1)->click();
        };
        f.Mostrar();
    }

    // Must stay declared before the two environment overrides, whose initialisers take its path.
    // Members are built in declaration order and destroyed in reverse, so the overrides also end
    // before the folder does.
    t::ScratchFolder carpeta;
    t::ScopedEnv windows{"KOVEL_WINDOWS_DIR", carpeta.path()};
    t::ScopedEnv datos{"KOVEL_DATA_DIR", carpeta.path()};
    // The default printer is the second entry on purpose of the checks: "Laser 2" selected means
    // the default was applied, not merely the first item, and index 0 gives a choice that differs
    // from it.
    gpre::ListaImpresoras impresoras{{"Oficina", "Laser 2", "PDF"}, "Laser 2"};
    gpre::FuenteImpresoras anterior;
    t::RecordingMessageBoxes cajas;
};

TEST_F(OpcionesImpresion, ParameterSetHasTwelveKeysAndRefusesOthers)
{
    F_IMPRESORA f;
    // SUS, COM, PREV and HJS start as a single space, not as an empty string, whereas APL and DEU
    // start as "N". Code comparing these values has to keep the two apart.
    const std::pair<const char*, const char*> creacion[] = {
        {"LOC", ""}, {"FEC", ""}, {"IMP", ""}, {"INT", "1"}, {"ADM", "1"}, {"FIN", ""},
        {"APL", "N"}, {"DEU", "N"}, {"SUS", " "}, {"COM", " "}, {"PREV", " "}, {"HJS", " "}};
    for (const auto& [clave, valor] : creacion)
        EXPECT_EQ(f.strValorParametro(clave), valor) << clave;
    EXPECT_TRUE(cajas.boxes().empty());

    // The set is refused with one box and stores nothing, so the read that follows also misses,
    // returns "" and raises its own box. That makes two boxes, in this order.
    f.strValorParametro("XYZ", "1");
    EXPECT_EQ(f.strValorParametro("XYZ"), "");
    ASSERT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(cajas.boxes()[0].title, "Let Parametro");
    EXPECT_EQ(cajas.boxes()[0].text, "Intentaba insertar una Clave XYZ incorrecta");
    EXPECT_EQ(cajas.boxes()[1].title, "Get Parametros");
    EXPECT_EQ(cajas.boxes()[1].text, "No existe la clave: XYZ");

    // Keys match without regard to case: a value set under "fin" is read back under "FIN".
    f.strValorParametro("fin", "/x/y.303");
    EXPECT_EQ(f.strValorParametro("FIN"), "/x/y.303");
    // Creation values of the members.
    EXPECT_FALSE(f.booAceptarPulsado());
    EXPECT_EQ(f.strIdioma(), "C");
    EXPECT_TRUE(f.booImpresion());
    EXPECT_TRUE(f.booAdministracion());
    EXPECT_TRUE(f.booHabilPrevisualizacion());
    EXPECT_FALSE(f.booHabilImpHojasInternas() || f.booHabilDeudaAplaza() || f.booHabilCompleSustit());
}

TEST_F(OpcionesImpresion, LoadTakesTheIniTodayAndTheRememberedPrinter)
{
    ponerIni("Localidad", "GASTEIZ");
    ponerIni("Interesado", "2");
    ponerIni("Administracion", "3");
    // Written in lower case while the list has "Oficina". The combo box finds it ignoring case,
    // but IMP keeps the spelling of the INI.
    ponerIni("Impresora", "oficina");
    F_IMPRESORA f;
    // Values the caller set beforehand for these five keys do not survive Cargar, which replaces
    // them from the INI and the clock.
    for (const char* clave : {"LOC", "INT", "ADM", "IMP", "FEC"})
        f.strValorParametro(clave, "del llamador");
    f.Cargar();
    EXPECT_EQ(f.strValorParametro("LOC"), "GASTEIZ");
    EXPECT_EQ(f.strValorParametro("INT"), "2");
    EXPECT_EQ(f.strValorParametro("ADM"), "3");
    EXPECT_EQ(f.strValorParametro("IMP"), "oficina");
    EXPECT_EQ(f.strValorParametro("FEC"), QDate::currentDate().toString("dd/MM/yyyy").toStdString());
    EXPECT_EQ(f.Txt(0)->text(), "GASTEIZ");
    EXPECT_EQ(f.Txt(1)->text(), "2");
    EXPECT_EQ(f.Txt(2)->text(), "3");
    EXPECT_EQ(f.cboImpresoras()->count(), 3);
    EXPECT_EQ(f.cboImpresoras()->currentText(), "Oficina");

    // Nothing remembered, or a printer gone: the default one stays selected.
    for (const char* recordada : {"", "Borrada"}) {
        // The same dialog had "Oficina" selected from the load before, so "Laser 2" here also
        // shows that a reload does not keep the former selection.
        ponerIni("Impresora", recordada);
        f.Cargar();
        EXPECT_EQ(f.cboImpresoras()->currentText(), "Laser 2") << recordada;
        EXPECT_TRUE(f.cmd(0)->isEnabled());
    }

    // No INI at all: the defaults.
    std::filesystem::remove(carpeta / "ZEV.INI");
    // The object still held GASTEIZ, 2 and 3. A load without a file has to put the defaults in
    // their place, not leave the old values standing.
    f.Cargar();
    EXPECT_EQ(f.strValorParametro("LOC"), "");
    EXPECT_EQ(f.strValorParametro("INT"), "1");
    EXPECT_EQ(f.strValorParametro("ADM"), "1");

    // No printer: OK cannot be pressed, in either mode.
    impresoras = {};
    // Internet mode prints nothing of its own accord in this check, yet it needs a printer as
    // well: the empty list disables OK for both values of `impresion`.
    for (const bool impresion : {true, false}) {
        f.booImpresion(impresion);
        f.Cargar();
        EXPECT_FALSE(f.cmd(0)->isEnabled());
    }
    // Missing INI, forgotten printer and empty printer list are all handled silently, without a
    // message box.
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(OpcionesImpresion, LayoutOfBothModesRowsAndPreviewShift)
{
    F_IMPRESORA f;
    f.Cargar();
    const int base = f.height();
    EXPECT_EQ(base, gpre::px(2445));
    EXPECT_EQ(f.windowTitle(), "Opciones de Impresión");
    // The dialog is loaded but not shown in this test, so isVisible() would be false for every
    // frame. isVisibleTo(&f) tells whether a frame would appear once the dialog does.
    EXPECT_TRUE(f.Fra(0)->isVisibleTo(&f));
    EXPECT_FALSE(f.Fra(1)->isVisibleTo(&f));
    EXPECT_TRUE(f.Fra(5)->isVisibleTo(&f));
    const int arribaCombo = f.cboImpresoras()->y();

    // Preview disabled: the printer row and the buttons move up 420 twips,
    // the window is 420 twips lower.
    f.booHabilPrevisualizacion(false);
    f.Cargar();
    EXPECT_FALSE(f.Fra(5)->isVisibleTo(&f));
    // Lengths are converted from twips one by one and then subtracted, here and for the button's
    // 2025 - 420. Converting the difference in one go could be a pixel out if px rounds.
    EXPECT_EQ(f.height(), base - gpre::px(420));
    EXPECT_EQ(f.cboImpresoras()->y(), arribaCombo - gpre::px(420));
    EXPECT_EQ(f.cmd(0)->y(), gpre::px(2025) - gpre::px(420));

    // Each enabled optional row grows the window by its height and 50 twips.
    f.booHabilPrevisualizacion(true);
    // The cases reload one dialog, so they hold only if Cargar lays out from the design positions
    // instead of adding to the last result. After a case with one row the next one-row case is
    // again base + 440 twips' worth, and three rows give three times that.
    const struct {
        bool deuda, hojas, compl_;
        int filas;
    } casos[] = {{true, false, false, 1}, {false, true, false, 1}, {false, false, true, 1}, {true, true, true, 3}};
    for (const auto& c : casos) {
        f.booHabilDeudaAplaza(c.deuda);
        f.booHabilImpHojasInternas(c.hojas);
        f.booHabilCompleSustit(c.compl_);
        f.Cargar();
        EXPECT_EQ(f.height(), base + c.filas * (gpre::px(390) + gpre::px(50)));
        EXPECT_EQ(f.Fra(2)->isVisibleTo(&f), c.deuda);
        EXPECT_EQ(f.Fra(6)->isVisibleTo(&f), c.hojas);
        EXPECT_EQ(f.Fra(3)->isVisibleTo(&f), c.compl_);
    }

    // Internet mode: the file frame in the print frame's place, no row, no growth.
    f.booImpresion(false);
    // The last case left all three optional rows enabled. Internet mode must hide them and keep
    // the base height without the caller switching the flags off.
    f.Cargar();
    EXPECT_EQ(f.windowTitle(), "Obtener fichero para presentar por Internet");
    EXPECT_FALSE(f.Fra(0)->isVisibleTo(&f));
    EXPECT_TRUE(f.Fra(1)->isVisibleTo(&f));
    EXPECT_EQ(f.Fra(1)->pos(), f.Fra(0)->pos());
    EXPECT_FALSE(f.Fra(2)->isVisibleTo(&f) || f.Fra(3)->isVisibleTo(&f));
    EXPECT_EQ(f.height(), base);
    EXPECT_EQ(f.ChkPreVi()->text(), "Previsualizar antes de imprimir");

    // Without the administration's copies their field goes and the caption changes.
    f.booImpresion(true);
    // Mode, copies and language change on a dialog already loaded several times, so Cargar has to
    // set captions and visibility anew on each call, not only on the first.
    f.booAdministracion(false);
    f.strIdioma("E");
    f.Cargar();
    EXPECT_FALSE(f.Txt(2)->isVisibleTo(&f));
    EXPECT_FALSE(f.Lbl(2)->isVisibleTo(&f));
    EXPECT_EQ(f.Lbl(1)->text(), "Aldakien Kopurua");
    EXPECT_EQ(f.windowTitle(), "Inprimatzeko aukerak");
}

TEST_F(OpcionesImpresion, PicturesOfBothModesInBothLanguages)
{
    ponerIni("Localidad", "VITORIA-GASTEIZ");
    for (const char* idioma : {"C", "E"}) {
        for (const bool impresion : {true, false}) {
            F_IMPRESORA f;
            f.strIdioma(idioma);
            f.booImpresion(impresion);
            // The deferment row is enabled in print mode so that the pair of boxes 0 and 1 is on
            // screen to be measured below.
            f.booHabilDeudaAplaza(impresion);
            f.strValorParametro("FIN", "/home/asesoria/Zerbinet/2009T01iB4812345.303");
            f.Cargar();
            // Geometry and pictures need a dialog that is really shown, and processEvents lets
            // pending layout and paint events run before anything is measured. A plain show() is
            // enough since no steps are run here.
            f.show();
            QApplication::processEvents();
            // The two check boxes of a row stand apart: the second starts
            // clear of the first's caption ("Solicitud de Aplazamiento").
            for (const auto& [a, b] : {std::pair{0, 1}, std::pair{3, 2}}) {
                // In each pair the first index is the box on the left; in the second row that is
                // box 3, with box 2 to its right.
                auto* primera = qobject_cast<QCheckBox*>(kovel::controls::find(&f, "chk", a));
                auto* segunda = qobject_cast<QCheckBox*>(kovel::controls::find(&f, "chk", b));
                ASSERT_TRUE(primera && segunda);
                // A row that is not enabled in this mode has no meaningful gap to check.
                if (!primera->isVisible())
                    continue;
                // The gap runs from where the first box's caption ends, not from the edge of its
                // widget: a box at x = 10 with a size hint of 150 needs the second at 168 or
                // beyond.
                EXPECT_GE(segunda->x() - primera->x() - primera->sizeHint().width(), 8)
                    << idioma << " " << primera->text().toStdString();
                EXPECT_GE(segunda->width(), segunda->sizeHint().width()) << idioma;
                EXPECT_LE(segunda->geometry().right(), segunda->parentWidget()->width()) << idioma;
            }
            // Its title too ("Obtener fichero para presentar por Internet").
            EXPECT_EQ(t::captionsCut(&f), std::vector<std::string>{}) << idioma;
            // Widened for its title, the contents stand centred in it.
            EXPECT_LE(t::emptyStripOnTheRight(&f), 2) << idioma << impresion;
            // The date shows whole: the box's text area takes it.
            if (impresion) {
                QLineEdit* fecha = f.Txt(3);
                // A fixed date keeps the measurement from depending on the day the test runs.
                fecha->setText(QStringLiteral("28/02/2010"));
                QStyleOptionFrame opcion;
                opcion.initFrom(fecha);
                opcion.rect = fecha->rect();
                // initFrom fills only the general part of the option and leaves lineWidth at 0.
                // Without the style's frame width the contents rectangle would come out too wide
                // and the check too lenient.
                opcion.lineWidth = fecha->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcion, fecha);
                const int area =
                    fecha->style()->subElementRect(QStyle::SE_LineEditContents, &opcion, fecha).width() - 2 * 2;
                EXPECT_GE(area, fecha->fontMetrics().horizontalAdvance(fecha->text())) << idioma;
                EXPECT_LE(fecha->geometry().right(), f.Txt(0)->geometry().left()) << "the date box overlaps the place";
            }
            EXPECT_TRUE(t::saveWindowPicture(&f, std::string("F_IMPRESORA_") + (impresion ? "impresion_" : "internet_") +
                                                     idioma));
            f.hide();
        }
    }
}

TEST_F(OpcionesImpresion, OkConvertsValidatesInOrderAndRemembers)
{
    // One run of the dialog: what is put in the fields, then the message and focus expected. `adm`
    // also goes to the INI, which is how a hidden administration field gets its value.
    struct Caso {
        const char* idioma;
        const char* loc;
        const char* fec;
        const char* inte;
        const char* adm;
        bool administracion;
        const char* mensaje;      // "" when accepted
        const char* foco;         // the field that gets the focus
    };
    // The copies are refused only when both counts come to 0, an empty field counting as 0: "0"
    // and "1" pass. 31/04/2009 is refused because April has 30 days. " 1-4-09 " is accepted and
    // comes back as "1-4-09", trimmed but not rewritten as dd/mm/yyyy.
    const Caso casos[] = {
        {"C", "  vitoria  ", "31/03/2009", "1", "1", true, "", ""},
        {"C", "   ", "31/03/2009", "1", "1", true, "Falta dato obligatorio", "Txt0"},
        {"E", "", "31/03/2009", "1", "1", true, "Nahitezko datuak falta dira", "Txt0"},
        {"C", "BILBAO", "  ", "1", "1", true, "Falta dato obligatorio", "Txt3"},
        {"C", "BILBAO", "31/04/2009", "1", "1", true, "Fecha incorrecta", "Txt3"},
        {"E", "BILBAO", "31/04/2009", "1", "1", true, "Data oker dago", "Txt3"},
        {"C", "BILBAO", "31/03/2009", "0", "0", true, "El número de copias no puede ser 0", "Txt1"},
        {"E", "BILBAO", "31/03/2009", "", "", true, "0 aldaki inprimatzeko eskatu duzu", "Txt1"},
        {"C", "BILBAO", "31/03/2009", "0", "1", true, "", ""},
        // The hidden administration field still counts.
        {"C", "BILBAO", "31/03/2009", "0", "1", false, "", ""},
        // A date in any form the validator takes is returned as typed.
        {"C", "BILBAO", " 1-4-09 ", "1", "1", true, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.idioma) + " [" + c.loc + "] [" + c.fec + "] " + c.mensaje);
        // No case types this place, so finding it in the INI afterwards proves that a refused and
        // cancelled dialog wrote nothing.
        ponerIni("Localidad", "ANTES");
        ponerIni("Administracion", c.adm);
        cajas.clear();
        F_IMPRESORA f;
        f.strIdioma(c.idioma);
        f.booAdministracion(c.administracion);
        std::string foco;
        // The rewrites of the options' file while the window is shown.
        static int reescrituras;
        // The counter is static so that the hook's lambda can reach it without a capture, and so
        // it must be zeroed for each case. This and the hook come after the ponerIni calls, whose
        // own saves must not be counted.
        reescrituras = 0;
        kovel::ini::onSaveForTesting = [](const std::filesystem::path&) { ++reescrituras; };
        // Removes the hook when the iteration ends in whichever way, including the early return of
        // a failed ASSERT, so that it does not count or outlast into other tests.
        struct Quitar {
            ~Quitar() { kovel::ini::onSaveForTesting = nullptr; }
        } quitar;
        mostrar(f, [&](F_IMPRESORA& d) {
            d.Txt(0)->setText(c.loc);
            d.Txt(3)->setText(c.fec);
            d.Txt(1)->setText(c.inte);
            // With the administration's copies switched off the field is left alone and keeps what
            // was loaded from the INI.
            if (c.administracion)
                d.Txt(2)->setText(c.adm);
            d.chk(3)->click();
            d.ChkPreVi()->click();
            d.cmd(0)->click();
            // Still visible means OK was refused. The focus has to be noted here, because mostrar
            // cancels the dialog as soon as the steps return.
            if (d.isVisible()) {
                QWidget* w = d.focusWidget();
                foco = w == d.Txt(0) ? "Txt0" : w == d.Txt(1) ? "Txt1" : w == d.Txt(3) ? "Txt3" : "otro";
            }
        });
        if (*c.mensaje) {
            EXPECT_FALSE(f.booAceptarPulsado());
            ASSERT_EQ(cajas.boxes().size(), 1u);
            EXPECT_EQ(cajas.boxes()[0].text, c.mensaje);
            // The box takes the window's own title, so it follows both the mode and the language.
            EXPECT_EQ(cajas.boxes()[0].title, f.windowTitle().toStdString());
            EXPECT_EQ(cajas.boxes()[0].icon, kovel::MsgIcon::Information);
            EXPECT_EQ(foco, c.foco);
            EXPECT_EQ(ini("Localidad"), "ANTES") << "Cancel writes nothing";
        } else {
            EXPECT_TRUE(f.booAceptarPulsado());
            EXPECT_TRUE(cajas.boxes().empty());
            // "  vitoria  " is expected back as "VITORIA", both as parameter and in the INI.
            // setText sends no key events, so this result does not rest on the capitals made while
            // typing.
            const std::string loc = kovel::text::ucase(kovel::text::trim(c.loc));
            EXPECT_EQ(f.strValorParametro("LOC"), loc);
            EXPECT_EQ(f.strValorParametro("FEC"), kovel::text::trim(c.fec));
            EXPECT_EQ(f.strValorParametro("INT"), c.inte);
            EXPECT_EQ(f.strValorParametro("COM"), "C");
            EXPECT_EQ(f.strValorParametro("SUS"), " ");
            EXPECT_EQ(f.strValorParametro("APL"), "N");
            EXPECT_EQ(f.strValorParametro("PREV"), "X");
            EXPECT_EQ(f.strValorParametro("IMP"), "Laser 2");
            EXPECT_EQ(ini("Localidad"), loc);
            EXPECT_EQ(ini("Interesado"), c.inte);
            EXPECT_EQ(ini("Administracion"), c.adm);
            EXPECT_EQ(ini("Impresora"), "Laser 2");
            // Saving the options one at a time would give 4 here.
            EXPECT_EQ(reescrituras, 1) << "the four options in one change of the file";
        }
    }
}

TEST_F(OpcionesImpresion, InternetModeAsksBeforeOverwritingAndWritesTheIniAsRead)
{
    ponerIni("Localidad", "DONOSTIA");
    ponerIni("Interesado", "2");
    // The file has to exist, or OK would have nothing to ask about.
    const std::string fichero = carpeta.write("2009T01iB4812345.303", "x");
    // No comes first and Yes last, so the INI checks after the loop see the state left by an
    // accepted run.
    for (const MsgAnswer respuesta : {MsgAnswer::No, MsgAnswer::Yes}) {
        cajas.clear();
        cajas.answer(respuesta);
        F_IMPRESORA f;
        f.booImpresion(false);
        // The blanks around the path are part of the test: the existing file is found only if they
        // are trimmed first.
        f.strValorParametro("FIN", "  " + fichero + "  ");
        QWidget* foco = nullptr;
        mostrar(f, [&](F_IMPRESORA& d) {
            foco = d.focusWidget();
            // Picks "Oficina" instead of the default "Laser 2". The INI then shows the chosen
            // printer remembered in internet mode too, while the place and copies, which this mode
            // does not show, go back as they were read.
            d.cboImpresoras()->setCurrentIndex(0);
            d.cmd(0)->click();
        });
        EXPECT_EQ(foco, f.txtFichero()) << "internet mode starts on the file";
        ASSERT_EQ(cajas.boxes().size(), 1u);
        EXPECT_EQ(cajas.boxes()[0].text, "El Fichero ya existe ¿Desea sobreescribirlo?");
        EXPECT_EQ(cajas.boxes()[0].buttons, kovel::MsgButtons::YesNo);
        EXPECT_EQ(f.booAceptarPulsado(), respuesta == MsgAnswer::Yes);
    }
    EXPECT_EQ(ini("Localidad"), "DONOSTIA");
    EXPECT_EQ(ini("Interesado"), "2");
    EXPECT_EQ(ini("Impresora"), "Oficina");

    // An empty file name is a missing value.
    cajas.clear();
    F_IMPRESORA f;
    f.booImpresion(false);
    f.strIdioma("E");
    // FIN was never set, so the file field is empty and OK is refused before any question about
    // overwriting.
    mostrar(f, [](F_IMPRESORA& d) { d.cmd(0)->click(); });
    EXPECT_FALSE(f.booAceptarPulsado());
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].text, "Nahitezko datuak falta dira");
}

// The clicks work on a dialog that was never shown and on rows not enabled, since click() is held
// back only by a disabled button. Exclusion covers all five boxes: ticking 3 clears 2, ticking 0
// clears 3, and ticking 4 clears 0.
TEST_F(OpcionesImpresion, CheckBoxesExcludeOneAnother)
{
    F_IMPRESORA f;
    f.booHabilDeudaAplaza(true);
    f.Cargar();
    f.chk(2)->click();
    f.chk(3)->click();
    EXPECT_TRUE(f.chk(3)->isChecked());
    EXPECT_FALSE(f.chk(2)->isChecked()) << "Complementaria clears Sustitutiva";
    f.chk(0)->click();
    EXPECT_TRUE(f.chk(0)->isChecked());
    EXPECT_FALSE(f.chk(3)->isChecked()) << "hidden rows take part";
    f.chk(4)->click();
    EXPECT_FALSE(f.chk(0)->isChecked() || f.chk(1)->isChecked());
    f.chk(4)->click();   // clearing a box does nothing further
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(f.chk(i)->isChecked());
    // Every showing starts with the boxes cleared.
    f.chk(1)->click();
    // A reload drops the ticks, so a dialog object used twice does not carry the earlier choice
    // along.
    f.Cargar();
    EXPECT_FALSE(f.chk(1)->isChecked());
}

TEST_F(OpcionesImpresion, TypingUpperCasesDigitsOnlyCopiesAndEnterAsTabWithoutOk)
{
    F_IMPRESORA f;
    mostrar(f, [&](F_IMPRESORA& d) {
        EXPECT_EQ(d.focusWidget(), d.Txt(3)) << "print mode starts on the date";
        d.Txt(0)->setFocus();
        d.Txt(0)->clear();
        // Goes through key events and not setText, because the conversion to capitals is being
        // checked as the keys are handled.
        teclear(d.Txt(0), "vitoria gasteiz");
        EXPECT_EQ(d.Txt(0)->text(), "VITORIA GASTEIZ");
        tecla(d.Txt(0), Qt::Key_Backspace);
        EXPECT_EQ(d.Txt(0)->text(), "VITORIA GASTEI");
        d.Txt(1)->setFocus();
        d.Txt(1)->clear();
        // '-' and '.' are dropped one by one as they arrive and the digits kept, so "-3.5" leaves
        // "35" and not an empty field.
        teclear(d.Txt(1), "-3.5");
        EXPECT_EQ(d.Txt(1)->text(), "35") << "copies take digits only, two at most";
        // Moving the focus away is what stores the copies in INT. It happens without OK, so
        // parameters can change in a dialog that is later cancelled; booAceptarPulsado is what
        // tells the caller.
        d.Txt(0)->setFocus();
        EXPECT_EQ(d.strValorParametro("INT"), "35") << "leaving a field takes its value";
        EXPECT_EQ(d.strValorParametro("LOC"), "VITORIA GASTEI");
    });
    EXPECT_FALSE(f.booAceptarPulsado());

    // Emptied before the second dialog is shown, since the list is read when the dialog loads.
    impresoras = {};
    F_IMPRESORA sinImpresoras;
    mostrar(sinImpresoras, [&](F_IMPRESORA& d) {
        // A failed ASSERT inside a lambda leaves only the lambda. mostrar still goes on to cancel
        // the dialog, so the test does not hang.
        ASSERT_FALSE(d.cmd(0)->isEnabled());
        d.Txt(3)->setFocus();
        tecla(d.Txt(3), Qt::Key_Return, "\r");
        EXPECT_EQ(d.focusWidget(), d.Txt(0)) << "Enter moved on as Tab";
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_FALSE(sinImpresoras.booAceptarPulsado());
}

// The place of signature goes into the data file, whose text is
// Windows-1252: a character it cannot hold is refused there as it is typed
// or pasted (through the clipboard, with Ctrl+V and Shift+Insert), and
// what it can hold is kept, in capitals, as typing keeps it.
TEST_F(OpcionesImpresion, ThePlaceRefusesTypedOrPastedWhatTheDataFileCannotHold)
{
    // An empty `tecleado` means the case is not typed at all. Refusal works per character and
    // keeps the rest: "Łódź" leaves "ÓD", and the Greek word leaves the blank after it. µ exists
    // in Windows-1252, but its capital is a Greek letter that does not, so it goes too. In pasted
    // text a tab or non-breaking space becomes a blank, and line breaks vanish.
    const struct {
        const char* caso;
        QString texto;
        QString pegado;     // the place after the paste
        QString tecleado;   // the place after the same keys typed
    } casos[] = {
        {"emoji", QString::fromUtf8("BILBO 😀"), "BILBO ", "BILBO "},
        {"Greek", QString::fromUtf8("Αθήνα BILBO"), " BILBO", " BILBO"},
        {"Polish", QString::fromUtf8("Łódź"), QString::fromUtf8("ÓD"), QString::fromUtf8("ÓD")},
        {"combining accent", QString::fromUtf8("LEO") + QChar(0x0301) + "N", QString::fromUtf8("LEON"),
         QString::fromUtf8("LEON")},
        {"right-to-left mark", QChar(0x200F) + QString("IRUN"), "IRUN", "IRUN"},
        {"Spanish letters", QString::fromUtf8("san sebastián-ñ"), QString::fromUtf8("SAN SEBASTIÁN-Ñ"),
         QString::fromUtf8("SAN SEBASTIÁN-Ñ")},
        {"a sign that becomes Greek in capitals", QString::fromUtf8("µ EIBAR"), " EIBAR", " EIBAR"},
        {"tab", "BILBO\tBIZKAIA", "BILBO BIZKAIA", ""},
        {"non-breaking space", QString("BILBO") + QChar(0x00A0) + "BIZKAIA", "BILBO BIZKAIA", ""},
        {"line break", "BILBO\r\nBIZKAIA", "BILBOBIZKAIA", ""},
        {"NUL", QString("BIL") + QChar(0) + "BO", "BILBO", ""},
    };
    for (const char* idioma : {"C", "E"}) {
        F_IMPRESORA f;
        f.strIdioma(idioma);
        mostrar(f, [&](F_IMPRESORA& d) {
            QLineEdit* lugar = d.Txt(0);
            for (const auto& c : casos) {
                SCOPED_TRACE(std::string(idioma) + ": " + c.caso);
                lugar->setFocus();
                lugar->clear();
                QApplication::clipboard()->setText(c.texto);
                pegar(lugar, Qt::Key_V, Qt::ControlModifier);
                EXPECT_EQ(lugar->text(), c.pegado) << "Ctrl+V";
                // Cleared between the two pastes, as the second would otherwise be added to the
                // first. The clipboard text serves both.
                lugar->clear();
                pegar(lugar, Qt::Key_Insert, Qt::ShiftModifier);
                EXPECT_EQ(lugar->text(), c.pegado) << "Shift+Insert";
                if (!c.tecleado.isEmpty()) {
                    lugar->clear();
                    teclear(lugar, c.texto);
                    EXPECT_EQ(lugar->text(), c.tecleado) << "typed";
                }
            }
            // What is left goes to the run as the place.
            lugar->clear();
            QApplication::clipboard()->setText(QString::fromUtf8("BILBO 😀"));
            pegar(lugar, Qt::Key_V, Qt::ControlModifier);
            // Leaving the field stores its value. The paste leaves "BILBO " with a trailing blank,
            // and LOC receives it trimmed.
            d.Txt(1)->setFocus();
            EXPECT_EQ(d.strValorParametro("LOC"), "BILBO");
            if (std::string(idioma) == "E") t::saveWindowPicture(&d, "F_IMPRESORA_lugar_pegado_E");
            else t::saveWindowPicture(&d, "F_IMPRESORA_lugar_pegado_C");
        });
    }
}

// Tab and Shift+Tab through the dialog in each mode and language, the
// focused control checked after each key: the focus order of the shown
// controls, and never a control the window does not show (a row left below
// the window's edge in internet mode took a Tab where nothing showed the
// focus, and a space there ticked what the user could not see).
TEST_F(OpcionesImpresion, TabReachesOnlyTheControlsTheWindowShows)
{
    // `orden` begins with the control that has the focus on opening: the date in print mode, the
    // file in internet mode. The last case asks for two optional rows and still expects the plain
    // internet order, since that mode shows neither.
    const struct {
        const char* caso;
        bool impresion, hojas, deuda;
        std::vector<std::string> orden;   // from the first control, once round
    } casos[] = {
        {"print", true, false, false, {"Txt3", "Txt0", "Txt1", "Txt2", "impresoras", "cmd0", "cmd1", "previa"}},
        {"print, internal sheets", true, true, false,
         {"Txt3", "Txt0", "Txt1", "Txt2", "impresoras", "cmd0", "cmd1", "chk4", "previa"}},
        {"print, deferment", true, false, true,
         {"Txt3", "Txt0", "Txt1", "Txt2", "impresoras", "cmd0", "cmd1", "chk0", "chk1", "previa"}},
        {"internet", false, false, false, {"fichero", "impresoras", "cmd0", "cmd1", "previa"}},
        {"internet, internal sheets asked", false, true, true, {"fichero", "impresoras", "cmd0", "cmd1", "previa"}},
    };
    for (const char* idioma : {"C", "E"})
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(idioma) + " " + c.caso);
            F_IMPRESORA f;
            f.strIdioma(idioma);
            f.booImpresion(c.impresion);
            f.booHabilImpHojasInternas(c.hojas);
            f.booHabilDeudaAplaza(c.deuda);
            std::vector<std::string> adelante, atras;
            std::vector<std::string> ocultos;
            mostrar(f, [&](F_IMPRESORA& d) {
                // Turns a widget into the name used in `orden`, so a mismatch prints readable
                // lists. "otro" marks a control the table does not foresee and "-" no focus at
                // all.
                const auto nombre = [&d](QWidget* w) -> std::string {
                    for (int i : {0, 1, 2, 3})
                        if (w == d.Txt(i)) return "Txt" + std::to_string(i);
                    for (int i : {0, 1, 2, 3, 4})
                        if (w == d.chk(i)) return "chk" + std::to_string(i);
                    for (int i : {0, 1})
                        if (w == d.cmd(i)) return "cmd" + std::to_string(i);
                    if (w == d.txtFichero()) return "fichero";
                    if (w == d.cboImpresoras()) return "impresoras";
                    if (w == d.ChkPreVi()) return "previa";
                    return w ? "otro" : "-";
                };
                // Sends one Tab, or Shift+Tab, which Qt delivers as Key_Backtab, and records where
                // the focus lands. visibleRegion() is empty for a control clipped away by the
                // window's edge, for which isVisible() would still be true.
                const auto paso = [&](bool p_booAdelante, std::vector<std::string>& p_colOrden) {
                    QWidget* w = QApplication::focusWidget();
                    QKeyEvent pulsada(QEvent::KeyPress, p_booAdelante ? Qt::Key_Tab : Qt::Key_Backtab,
                                      p_booAdelante ? Qt::NoModifier : Qt::ShiftModifier);
                    QApplication::sendEvent(w, &pulsada);
                    QWidget* ahora = QApplication::focusWidget();
                    p_colOrden.push_back(nombre(ahora));
                    // Shown means inside the window's area, not only not hidden.
                    if (!ahora || ahora->visibleRegion().isEmpty()) ocultos.push_back(nombre(ahora));
                };
                // The starting control is recorded before any key, so n Tabs give n + 1 names and
                // end where they began. Going back from there needs no such entry: in internet
                // mode five steps give previa, cmd1, cmd0, impresoras, fichero, which is `orden`
                // reversed.
                adelante.push_back(nombre(QApplication::focusWidget()));
                for (std::size_t i = 0; i < c.orden.size(); ++i) paso(true, adelante);
                for (std::size_t i = 0; i < c.orden.size(); ++i) paso(false, atras);
            });
            std::vector<std::string> esperado = c.orden;
            esperado.push_back(c.orden.front());
            EXPECT_EQ(adelante, esperado);
            std::vector<std::string> inverso(c.orden.rbegin(), c.orden.rend());
            EXPECT_EQ(atras, inverso);
            EXPECT_EQ(ocultos, std::vector<std::string>{});
        }
}

} // namespace

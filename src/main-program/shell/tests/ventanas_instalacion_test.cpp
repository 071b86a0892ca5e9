// The first-run installation windows driven offscreen: the local-or-network
// choice, the shared folder (empty, final separator, created, browsed) and
// the folder chooser in both languages, each window pictured.
#include "main-program/shell/ventanas_instalacion.h"

#include "common/widgets/controls.h"
#include "platform/run_time_texts.h"
#include "platform/testing/fuse_mount.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/returns_reaching.h"
#include "platform/testing/tab_round.h"
#include "platform/testing/window_picture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <filesystem>

namespace {

using namespace kovel::testing;
namespace ctl = kovel::controls;
namespace fs = std::filesystem;

// Button numbers used below: in F_RUTA_BD 0 browses, 1 accepts and 2 cancels; in F_SELECDIRECT 0
// takes the open folder, 1 cancels and 2 makes a new folder. A control that is not a QPushButton
// comes back null from the cast.
QPushButton* cmd(QWidget* w, long i)
{
    return qobject_cast<QPushButton*>(ctl::find(w, "Cmd", i));
}

// Runs `f` on the next modal window once it is up.
void enElModal(std::function<void(QWidget*)> f)
{
    // The zero timer fires only when an event loop runs, so this must be called before the click
    // that opens the window: that click does not return until the window closes, and it is the
    // window's own loop that runs `f`. `f` is captured by copy because the parameter is gone by
    // then. With no modal window up, `f` is not run at all.
    QTimer::singleShot(0, [f] {
        QWidget* m = QApplication::activeModalWidget();
        if (m) f(m);
    });
}

TEST(VentanaRed, LocalByDefaultNetworkWhenChosen)
{
    F_RED v;
    v.show();
    auto* local = qobject_cast<QRadioButton*>(ctl::find(&v, "optRed", 0));
    auto* red = qobject_cast<QRadioButton*>(ctl::find(&v, "optRed", 1));
    EXPECT_TRUE(local->isChecked());
    EXPECT_EQ(red->text().toStdString(), "Instalación en Red");
    EXPECT_TRUE(v.windowFlags() & Qt::FramelessWindowHint);
    saveWindowPicture(&v, "F_RED");
    qobject_cast<QPushButton*>(ctl::find(&v, "cmdContinuar"))->click();
    EXPECT_FALSE(v.booRed);

    // The network choice gets a window of its own, so the flag it reads cannot come from the first
    // run.
    F_RED w;
    w.show();
    qobject_cast<QRadioButton*>(ctl::find(&w, "optRed", 1))->setChecked(true);
    qobject_cast<QPushButton*>(ctl::find(&w, "cmdContinuar"))->click();
    EXPECT_TRUE(w.booRed);
    EXPECT_FALSE(w.isVisible());
}

TEST(VentanaRutaBD, EmptyRefusedFinalSeparatorDroppedFoldersCreated)
{
    ScratchFolder dir;
    RecordingMessageBoxes boxes;
    F_RUTA_BD v;
    v.show();
    saveWindowPicture(&v, "F_RUTA_BD");
    auto* txt = qobject_cast<QLineEdit*>(ctl::find(&v, "Txt", 0));
    // Blanks alone count as no folder: one box, nothing accepted, and the window stays up for
    // another try.
    txt->setText("   ");
    cmd(&v, 1)->click();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Debe especificar la ruta.");
    EXPECT_TRUE(v.isVisible());
    EXPECT_FALSE(v.booAceptado);

    const std::string ruta = dir / "Compartida/Kovel Datos";
    // One text tries three trims: the leading blank, the trailing blank and the separator before
    // it all go, while the blank inside "Kovel Datos" stays. The folder lies two levels down, so
    // its parent "Compartida" has to be made as well.
    txt->setText(QString::fromStdString(" " + ruta + "/ "));
    cmd(&v, 1)->click();
    EXPECT_TRUE(v.booAceptado);
    EXPECT_EQ(v.strRuta, ruta);
    EXPECT_TRUE(fs::is_directory(ruta));
    EXPECT_FALSE(v.isVisible());

    // A folder that cannot be made keeps the window open.
    F_RUTA_BD w;
    w.show();
    // The first window already left a box in the recorder; without this the count of 1 below would
    // not be this window's alone.
    boxes.clear();
    // "fichero" is a plain file, so no folder can be made beneath it whatever the user's
    // permissions; the failure does not depend on who runs the test.
    const std::string fichero = dir.write("fichero", "x");
    qobject_cast<QLineEdit*>(ctl::find(&w, "Txt", 0))->setText(QString::fromStdString(fichero + "/dentro"));
    cmd(&w, 1)->click();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Buscar Base de Datos");
    EXPECT_TRUE(w.isVisible());
    cmd(&w, 2)->click();
    EXPECT_FALSE(w.booAceptado);
}

// A folder longer than the 255 characters the INI reader gives whole is
// refused before anything is made, the window staying open, in either
// language; a relative one is accepted joined to the current folder as
// typed, its ".." kept for the system to take after a link.
TEST(VentanaRutaBD, AFolderTooLongIsRefusedBeforeItIsMadeAndARelativeOneMadeAbsolute)
{
    ScratchFolder dir;
    RecordingMessageBoxes boxes;
    // Grown from the scratch path to 256 characters, one past the limit. A "/" goes in at lengths
    // 100 and 200, so the piece between them has 99 letters; that keeps the added names short
    // enough for a file system, and the length of the whole path is what gets refused.
    std::string larga = dir.path();
    while (larga.size() < 256) larga += larga.size() % 100 == 0 ? "/" : "L";
    // The loop adds nothing to a scratch path that is already longer, and the messages below quote
    // exactly 256.
    ASSERT_EQ(larga.size(), 256u);
    F_RUTA_BD v;
    v.show();
    qobject_cast<QLineEdit*>(ctl::find(&v, "Txt", 0))->setText(QString::fromStdString(larga));
    cmd(&v, 1)->click();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    const std::string esperado = "La carpeta '" + larga + "' tiene 256 caracteres, y no puede pasar de 255.";
    EXPECT_EQ(boxes.boxes()[0].text, esperado);
    // The Basque text is made from the finished Spanish one, so the folder and both numbers must
    // come through the translation unchanged.
    EXPECT_EQ(kovel::runTimeTextForUser(esperado, true),
              "'" + larga + "' karpetak 256 karaktere ditu, eta ezin ditu 255 baino gehiago izan.");
    for (const char* idioma : {"C", "E"})
        EXPECT_TRUE(saveMessageBoxPicture(boxes.boxes()[0], idioma, std::string("F_RUTA_BD_larga_") + idioma));
    EXPECT_TRUE(v.isVisible());
    EXPECT_FALSE(v.booAceptado);
    EXPECT_FALSE(fs::exists(dir.path() + "/" + larga.substr(dir.path().size() + 1, 99)));

    // The link "lk" leads to a/b, so the system takes "lk/../compartida" as a/compartida, whereas
    // dropping "lk/.." as mere text would give compartida directly under the scratch folder. The
    // last two checks of the test tell the two apart.
    fs::create_directories(dir / "a/b");
    fs::create_directory_symlink(dir / "a/b", dir / "lk");
    // The current folder belongs to the whole process, so it is put back right after the click,
    // before any check, and later tests do not start inside this scratch folder.
    const fs::path antes = fs::current_path();
    fs::current_path(dir.path());
    // The same window is used again, which also shows that a refusal leaves it able to accept a
    // good folder.
    qobject_cast<QLineEdit*>(ctl::find(&v, "Txt", 0))->setText("lk/../compartida/");
    cmd(&v, 1)->click();
    fs::current_path(antes);
    EXPECT_TRUE(v.booAceptado);
    EXPECT_EQ(v.strRuta, dir / "lk/../compartida");
    EXPECT_TRUE(fs::is_directory(dir / "a/compartida"));
    EXPECT_FALSE(fs::exists(dir / "compartida"));
}

TEST(VentanaRutaBD, BrowsingFillsTheTextBox)
{
    ScratchFolder dir;
    fs::create_directories(dir / "elegida");
    F_RUTA_BD v;
    v.show();
    // Queued before the click on "browse", which blocks while the chooser is open. Entrar opens
    // the folder and the chooser's button 0 takes it, which lets that click return.
    enElModal([&](QWidget* m) {
        auto* sel = qobject_cast<F_SELECDIRECT*>(m);
        ASSERT_NE(sel, nullptr);
        sel->Entrar(dir / "elegida");
        cmd(sel, 0)->click();
    });
    cmd(&v, 0)->click();
    EXPECT_EQ(qobject_cast<QLineEdit*>(ctl::find(&v, "Txt", 0))->text().toStdString(), dir / "elegida");
}

TEST(VentanaSelecDirect, TextsFoldersRootsAndANewFolder)
{
    ScratchFolder dir;
    fs::create_directories(dir / "uno");
    fs::create_directories(dir / "dos");
    F_SELECDIRECT v;
    // The lower-case "e" must give Basque too; the other tests pass "E". Language and starting
    // folder are set before show(), and the checks after it expect both to have taken effect.
    v.strIdioma = "e";
    v.strArchivoDefecto = dir.path();
    v.show();
    EXPECT_EQ(v.windowTitle().toStdString(), "Aukeratu Direktorioa");
    EXPECT_EQ(cmd(&v, 2)->text().toStdString(), "Sortu Karpeta");
    auto* lista = qobject_cast<QListWidget*>(ctl::find(&v, "Dir"));
    // The parent entry and the two folders. "dos" comes before "uno" although it was made second,
    // so the list is ordered by name and row 2, clicked further down, is "uno".
    ASSERT_EQ(lista->count(), 3);
    EXPECT_EQ(lista->item(0)->text().toStdString(), "..");
    EXPECT_EQ(lista->item(1)->text().toStdString(), "dos");
    auto* unidades = qobject_cast<QComboBox*>(ctl::find(&v, "DriveListBox"));
    EXPECT_EQ(unidades->itemText(0).toStdString(), "/");
    saveWindowPicture(&v, "F_SELECDIRECT_E");

    // Sending the signal directly stands for a single click, which is enough to open the folder.
    emit lista->itemClicked(lista->item(2));
    EXPECT_EQ(v.strCarpeta(), dir / "uno");
    enElModal([](QWidget* m) {
        auto* d = qobject_cast<QInputDialog*>(m);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->labelText().toStdString(), "Idatzi karpeta berriaren izena");
        d->setTextValue("Nueva");
        d->accept();
    });
    // The new folder is made inside the one that is open, "uno", and becomes the open folder
    // itself, so taking it next needs no further click.
    cmd(&v, 2)->click();
    EXPECT_TRUE(fs::is_directory(dir / "uno/Nueva"));
    EXPECT_EQ(v.strCarpeta(), dir / "uno/Nueva");
    cmd(&v, 0)->click();
    EXPECT_TRUE(v.booAceptado);
    EXPECT_EQ(v.strPath, dir / "uno/Nueva");

    // With neither language nor starting folder given, the chooser comes up in Spanish at the
    // root.
    F_SELECDIRECT c;
    c.show();
    EXPECT_EQ(c.windowTitle().toStdString(), "Seleccionar directorio");
    EXPECT_EQ(c.strCarpeta(), "/");
    saveWindowPicture(&c, "F_SELECDIRECT_C");
    cmd(&c, 1)->click();
    EXPECT_FALSE(c.booAceptado);
}

// A mounted volume that does not answer (a FUSE daemon stopped): the folder
// chooser still opens at once on the folder that holds its mount point; the
// mount point clicked, or picked as a drive, is told as not answering (the
// drive's entry says so) within the bound, and the chooser stays where it
// was.
TEST(VentanaSelecDirect, AVolumeThatDoesNotAnswerNeverHoldsItUp)
{
    using Reloj = std::chrono::steady_clock;
    ScratchFolder dir;
    kovel::testing::RecordingMessageBoxes cajas;
    kovel::testing::FuseMount montaje(dir / "red");
    if (!montaje.usable()) GTEST_SKIP() << kovel::testing::kFuseMountSkipped;
    // Both paths are resolved while the volume still answers; doing it after stop() would make the
    // test itself query the mount and perhaps hang there.
    const std::string padre = fs::canonical(dir.path()).string();
    const std::string red = fs::canonical(montaje.folder()).string();
    montaje.stop();
    // The bound for each timed step. A call that waited on the stopped volume would run past these
    // 3000 ms.
    constexpr auto kPaso = std::chrono::milliseconds(3000);
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        const bool eus = std::string(idioma) == "E";
        // The clock starts before the constructor, so the time covers building, showing and the
        // first round of events.
        auto inicio = Reloj::now();
        F_SELECDIRECT v;
        v.strIdioma = idioma;
        v.strArchivoDefecto = padre;
        v.show();
        QApplication::processEvents();
        EXPECT_LT(Reloj::now() - inicio, kPaso) << "opening";
        EXPECT_EQ(v.strCarpeta(), padre);
        auto* lista = qobject_cast<QListWidget*>(ctl::find(&v, "Dir"));
        const auto encontradas = lista->findItems("red", Qt::MatchExactly);
        ASSERT_EQ(encontradas.size(), 1) << "the mount point is listed";
        cajas.clear();
        inicio = Reloj::now();
        emit lista->itemClicked(encontradas.front());
        EXPECT_LT(Reloj::now() - inicio, kPaso) << "the mount point clicked";
        EXPECT_EQ(v.strCarpeta(), padre);
        ASSERT_EQ(cajas.boxes().size(), 1u);
        EXPECT_EQ(cajas.boxes()[0].text, "Not answering: " + red);

        auto* unidades = qobject_cast<QComboBox*>(ctl::find(&v, "DriveListBox"));
        // The mount is added to the drives by hand, with its path as both text and data, so the
        // test does not depend on which volumes the machine offers.
        unidades->addItem(QString::fromStdString(red), QString::fromStdString(red));
        const int i = unidades->count() - 1;
        unidades->setCurrentIndex(i);
        inicio = Reloj::now();
        // setCurrentIndex does not send activated, which QComboBox keeps for a choice by the user,
        // so the signal is sent here and the clock covers only its handling.
        emit unidades->activated(i);
        EXPECT_LT(Reloj::now() - inicio, kPaso) << "the drive picked";
        EXPECT_EQ(v.strCarpeta(), padre);
        // The entry's suffix follows the window's language, while the recorded box text is the
        // same in both rounds.
        EXPECT_EQ(unidades->itemText(i).toStdString(), red + (eus ? " (Ez du erantzuten)" : " (No responde)"));
        ASSERT_EQ(cajas.boxes().size(), 2u);
        EXPECT_EQ(cajas.boxes()[1].text, "Not answering: " + red);
        saveWindowPicture(&v, std::string("F_SELECDIRECT_sin_respuesta_") + idioma);
        kovel::testing::saveMessageBoxPicture(cajas.boxes()[1], idioma,
                                              std::string("F_SELECDIRECT_sin_respuesta_caja_") + idioma);
        cmd(&v, 1)->click();
    }
}

// By keys: Return on a highlighted folder opens it and goes no further than
// the list; the window stays open and nothing is chosen until "Seleccionar"
// takes the folder that is open.
TEST(VentanaSelecDirect, ReturnOnAFolderOpensItAndChoosesNothing)
{
    ScratchFolder dir;
    fs::create_directories(dir / "uno/dentro");
    fs::create_directories(dir / "dos");
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        F_SELECDIRECT v;
        v.strIdioma = idioma;
        v.strArchivoDefecto = dir.path();
        v.show();
        v.activateWindow();
        // Focus exists only in the active window; without this focusWidget() could be null when
        // the keys are sent.
        QApplication::setActiveWindow(&v);
        auto* lista = qobject_cast<QListWidget*>(ctl::find(&v, "Dir"));
        lista->setFocus();
        QApplication::processEvents();
        // A Return that the list did not consume would pass on to the dialog, where Qt presses the
        // default button. Counting those that reach the window shows this even when nothing
        // visible happens.
        kovel::testing::ReturnsReaching ventana(&v);
        // Each row is a key with the state expected after it. Opening a folder leaves no row
        // highlighted, so the next Down lands on "..": from /uno the first Down gives "..", the
        // second "dentro". The last Return is on ".." and goes up from /uno/dentro to /uno.
        const struct {
            Qt::Key tecla;
            const char* carpeta;   // the open folder after the key, under dir
            const char* actual;    // the highlighted folder, "" none
        } pasos[] = {
            {Qt::Key_Down, "", "dos"},   // from "..", current on reaching the list
            {Qt::Key_Down, "", "uno"},
            {Qt::Key_Return, "/uno", ""},
            {Qt::Key_Down, "/uno", ".."},
            {Qt::Key_Down, "/uno", "dentro"},
            {Qt::Key_Enter, "/uno/dentro", ""},
            {Qt::Key_Down, "/uno/dentro", ".."},
            {Qt::Key_Return, "/uno", ""},
        };
        int n = 0;
        for (const auto& p : pasos) {
            SCOPED_TRACE(++n);
            // Key_Enter is the key of the numeric pad and carries KeypadModifier as a real press
            // would. The key goes to whichever widget has the focus, so a step that lost the
            // list's focus fails the check after it.
            QTest::keyClick(QApplication::focusWidget(), p.tecla,
                            p.tecla == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            QApplication::processEvents();
            EXPECT_EQ(controlName(QApplication::focusWidget()), "Dir");
            EXPECT_EQ(v.strCarpeta(), dir.path() + p.carpeta);
            EXPECT_EQ(lista->currentItem() ? lista->currentItem()->text().toStdString() : "", p.actual);
            EXPECT_TRUE(v.isVisible()) << "the window is still open";
            EXPECT_FALSE(v.booAceptado);
        }
        EXPECT_EQ(ventana.count(), 0) << "a Return went on past the list";
        saveWindowPicture(&v, std::string("F_SELECDIRECT_teclas_") + idioma);
        // "Seleccionar" takes the folder that is open.
        auto* seleccionar = cmd(&v, 0);
        while (QApplication::focusWidget() != seleccionar) {
            QWidget* antes = QApplication::focusWidget();
            QTest::keyClick(antes, Qt::Key_Tab);
            // Ends the loop when Tab leaves the focus where it was.
            ASSERT_NE(QApplication::focusWidget(), antes);
        }
        // Space presses the focused button itself, so the choice owes nothing to Return. The
        // folder taken is "uno", where the last row of the table left the chooser.
        QTest::keyClick(seleccionar, Qt::Key_Space);
        QApplication::processEvents();
        EXPECT_FALSE(v.isVisible());
        EXPECT_TRUE(v.booAceptado);
        EXPECT_EQ(v.strPath, dir / "uno");
    }
}

} // namespace

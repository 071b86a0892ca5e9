// The backup file windows driven by keys only, in Spanish and in Basque, the
// focused control and the window's state checked after each key: in the
// restore's window the file list reached by keys selects its current file,
// and the arrows, Space or a click select another, each enabling Accept for
// Return to take; Return on a highlighted folder opens it and never accepts,
// and a double click on a file accepts nothing;
// all files listed show a name with a leading point only where it is a
// backup, never the program's lock or its temporaries; Accept follows the
// list's choice, off in a folder without backups;
// in the backup's window Return on a highlighted folder opens it and the
// window stays, while Accept (Return in the name box) saves into the open
// folder, never into one only highlighted.
#include "backup/windows/f_elegir.h"
#include "backup/windows/f_guardar.h"
#include "backup/windows/unidades_carpetas.h"

#include "backup/indice_copia.h"
#include "platform/files.h"

#include "platform/testing/scratch_folder.h"
#include "platform/testing/tab_round.h"
#include "platform/testing/window_picture.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;
namespace t = kovel::testing;

std::string enfocado() { return t::controlName(QApplication::focusWidget()); }

// A key sent where the keyboard sends it: to the focused control.
void pulsar(QWidget* ventana, Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QWidget* destino = QApplication::focusWidget();
    QTest::keyClick(destino ? destino : ventana, tecla, mod);
    QApplication::processEvents();
}

void activar(QWidget* ventana)
{
    ventana->show();
    ventana->activateWindow();
    QApplication::setActiveWindow(ventana);
    QApplication::processEvents();
}

int fila(QListWidget* lista, const char* texto)
{
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->text().trimmed() == QString::fromUtf8(texto)) return i;
    return -1;
}

// The restore's window for backups ("*.ZEV"), in `idioma`, opened in
// `carpeta` and active.
void abrir(F_ELEGIR& f, const char* idioma, const std::string& carpeta)
{
    f.strIdioma = idioma;
    f.strPathDefecto = carpeta;
    f.AddExtension("*.ZEV", "Copia de seguridad", "Segurtasun kopia");
    activar(&f);
}

struct Carpetas {
    t::ScratchFolder dir;
    std::string raiz;
    Carpetas()
    {
        dir.write("copia1.ZEV", "x");
        dir.write("copia2.zev", "x");
        fs::create_directory(dir / "copias");
        dir.write("copias/otra.ZEV", "x");
        raiz = fs::canonical(dir.path()).string();
    }
};

struct Paso {
    const char* que;                   // what the step does, for the trace
    std::function<void(F_ELEGIR&)> hacer;
    const char* foco;                  // the focused control after it ("" window closed)
    bool aceptarHabilitado;
};

// One run per way of choosing a file by keys or a click: the list reached
// with Tab selects its current file, the first, as a click would, so Accept
// is enabled at once; the arrows, Space and a click choose another or the
// same; Return then accepts the file selected. The list reached again with
// Shift+Tab from below keeps the file chosen.
TEST(TeclasVentanaElegir, TheFileReachedByKeysIsSelectedAndReturnTakesIt)
{
    Carpetas c;
    for (const char* idioma : {"C", "E"}) {
        const struct {
            const char* gesto;
            std::function<void(F_ELEGIR&)> elegir;
            const char* elegido;
        } gestos[] = {
            {"nothing more", [](F_ELEGIR&) {}, "copia1.ZEV"},
            {"Down", [](F_ELEGIR& f) { pulsar(&f, Qt::Key_Down); }, "copia2.zev"},
            {"Down Up",
             [](F_ELEGIR& f) {
                 pulsar(&f, Qt::Key_Down);
                 pulsar(&f, Qt::Key_Up);
             },
             "copia1.ZEV"},
            {"End", [](F_ELEGIR& f) { pulsar(&f, Qt::Key_End); }, "copia2.zev"},
            {"Space", [](F_ELEGIR& f) { pulsar(&f, Qt::Key_Space); }, "copia1.ZEV"},
            {"click",
             [](F_ELEGIR& f) {
                 QTest::mouseClick(f.Archivo->viewport(), Qt::LeftButton, {},
                                   f.Archivo->visualItemRect(f.Archivo->item(1)).center());
                 QApplication::processEvents();
             },
             "copia2.zev"},
            {"Down, Tab away, Shift+Tab back",
             [](F_ELEGIR& f) {
                 pulsar(&f, Qt::Key_Down);
                 pulsar(&f, Qt::Key_Tab);
                 EXPECT_EQ(enfocado(), "cboExtension");
                 pulsar(&f, Qt::Key_Tab, Qt::ShiftModifier);
             },
             "copia2.zev"},
        };
        for (const auto& g : gestos) {
            SCOPED_TRACE(std::string(idioma) + " " + g.gesto);
            F_ELEGIR f;
            f.strIdioma = idioma;
            f.strPathDefecto = c.dir.path();
            f.AddExtension("*.ZEV", "Copia de seguridad", "Segurtasun kopia");
            activar(&f);
            ASSERT_EQ(enfocado(), "Unidad");
            EXPECT_FALSE(f.cmdAceptar->isEnabled());
            const Paso pasos[] = {
                {"Tab", [](F_ELEGIR& v) { pulsar(&v, Qt::Key_Tab); }, "Carpeta", false},
                {"Tab", [](F_ELEGIR& v) { pulsar(&v, Qt::Key_Tab); }, "Archivo", true},
                {g.gesto, g.elegir, "Archivo", true},
            };
            for (const Paso& p : pasos) {
                SCOPED_TRACE(p.que);
                p.hacer(f);
                EXPECT_EQ(enfocado(), p.foco);
                EXPECT_EQ(f.cmdAceptar->isEnabled(), p.aceptarHabilitado);
                EXPECT_TRUE(f.isVisible());
                EXPECT_FALSE(f.booAceptar);
            }
            ASSERT_EQ(f.Archivo->selectedItems().size(), 1);
            EXPECT_EQ(f.Archivo->selectedItems().front(), f.Archivo->currentItem());
            EXPECT_EQ(f.Archivo->currentItem()->text().toStdString(), g.elegido);
            if (std::string(g.gesto) == "nothing more")
                t::saveWindowPicture(&f, std::string("F_ELEGIR_teclas_") + idioma);
            pulsar(&f, Qt::Key_Return);
            EXPECT_FALSE(f.isVisible());
            EXPECT_TRUE(f.booAceptar);
            EXPECT_EQ(f.strArchivoEscogido(), c.raiz + "/" + g.elegido);
        }
    }
}

// Return on a highlighted folder opens it, even with Accept enabled, and
// the window stays; a double click on a file accepts nothing; Accept's
// letter then takes the file of the folder opened.
TEST(TeclasVentanaElegir, ReturnOnAFolderOpensItAndNeverAccepts)
{
    Carpetas c;
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        const bool eus = std::string(idioma) == "E";
        F_ELEGIR f;
        abrir(f, idioma, c.dir.path());
        const int copias = fila(f.Carpeta, "copias");
        ASSERT_GT(copias, 0);
        const struct {
            const char* que;
            std::function<void()> hacer;
            const char* foco;
            bool aceptar;           // Accept enabled
            std::string carpeta;    // the open folder
            int ficheros;           // files listed
        } pasos[] = {
            {"Tab Tab", [&] { pulsar(&f, Qt::Key_Tab); pulsar(&f, Qt::Key_Tab); }, "Archivo", true, c.raiz, 2},
            {"Space", [&] { pulsar(&f, Qt::Key_Space); }, "Archivo", true, c.raiz, 2},
            // A double click on a file: the click selects, nothing accepts.
            {"double click",
             [&] {
                 QTest::mouseDClick(f.Archivo->viewport(), Qt::LeftButton, {},
                                    f.Archivo->visualItemRect(f.Archivo->item(1)).center());
                 QApplication::processEvents();
             },
             "Archivo", true, c.raiz, 2},
            {"Shift+Tab", [&] { pulsar(&f, Qt::Key_Tab, Qt::ShiftModifier); }, "Carpeta", true, c.raiz, 2},
            {"Down to copias",
             [&] {
                 while (f.Carpeta->currentRow() < copias) pulsar(&f, Qt::Key_Down);
             },
             "Carpeta", true, c.raiz, 2},
            // The folder listed anew: no file chosen there yet.
            {"Return", [&] { pulsar(&f, Qt::Key_Return); }, "Carpeta", false, c.raiz + "/copias", 1},
            {"Tab", [&] { pulsar(&f, Qt::Key_Tab); }, "Archivo", true, c.raiz + "/copias", 1},
            {"Space", [&] { pulsar(&f, Qt::Key_Space); }, "Archivo", true, c.raiz + "/copias", 1},
        };
        for (const auto& p : pasos) {
            SCOPED_TRACE(p.que);
            p.hacer();
            EXPECT_EQ(enfocado(), p.foco);
            EXPECT_TRUE(f.isVisible());
            EXPECT_FALSE(f.booAceptar);
            EXPECT_EQ(f.cmdAceptar->isEnabled(), p.aceptar);
            EXPECT_EQ(f.Carpeta->strPath().toStdString(), p.carpeta);
            EXPECT_EQ(f.Archivo->count(), p.ficheros);
        }
        pulsar(&f, eus ? Qt::Key_O : Qt::Key_A, Qt::AltModifier);
        // The letter presses the button as a click shown for a moment.
        for (int i = 0; i < 100 && f.isVisible(); ++i) QTest::qWait(10);
        EXPECT_FALSE(f.isVisible());
        EXPECT_TRUE(f.booAceptar);
        EXPECT_EQ(f.strArchivoEscogido(), c.raiz + "/copias/otra.ZEV");
    }
}

// "Todos los archivos (*.*)" lists the hidden backup ".ZEV" the program saves
// for a name with nothing before its point, and no other hidden file: not
// the program's INI lock, not a temporary of its own, not another hidden
// file of the pattern. Reached by Tab the first file listed is the backup,
// which Return takes.
TEST(TeclasVentanaElegir, AllFilesListAHiddenNameOnlyWhereItIsABackup)
{
    t::ScratchFolder dir;
    const std::string copia = *kovel::backup::TextoIndice("K", "d", "h", {});
    dir.write(".ZEV", copia);
    ASSERT_TRUE(kovel::backup::booEsCopia(dir / ".ZEV"));
    dir.write("copia1.ZEV", "x");
    dir.write(".KOVEL09.INI.lock", "");
    dir.write(kovel::files::newFileTemporaryName("copia.ZEV"), copia.substr(0, 40));
    dir.write(".oculto.ZEV", "no es una copia");
    const std::string raiz = fs::canonical(dir.path()).string();
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        F_ELEGIR f;
        abrir(f, idioma, dir.path());
        ASSERT_EQ(enfocado(), "Unidad");
        // To the types' list, past the files, and down to all files.
        for (int i = 0; i < 3; ++i) pulsar(&f, Qt::Key_Tab);
        ASSERT_EQ(enfocado(), "cboExtension");
        pulsar(&f, Qt::Key_Down);
        ASSERT_EQ(f.cboExtension->currentIndex(), 1);
        std::vector<std::string> listados;
        for (int i = 0; i < f.Archivo->count(); ++i) listados.push_back(f.Archivo->item(i)->text().toStdString());
        EXPECT_EQ(listados, (std::vector<std::string>{".ZEV", "copia1.ZEV"}));
        EXPECT_FALSE(f.cmdAceptar->isEnabled());
        pulsar(&f, Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(enfocado(), "Archivo");
        EXPECT_TRUE(f.cmdAceptar->isEnabled());
        t::saveWindowPicture(&f, std::string("F_ELEGIR_ocultos_") + idioma);
        pulsar(&f, Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
        EXPECT_TRUE(f.booAceptar);
        EXPECT_EQ(f.strArchivoEscogido(), raiz + "/.ZEV");
    }
}

// Accept follows the file list's choice: a file chosen enables it, a folder
// opened without backups leaves nothing to accept and Accept's letter does
// nothing there; back in a folder with backups, a file chosen again by keys
// enables it once more.
TEST(TeclasVentanaElegir, AcceptFollowsTheListsChoice)
{
    Carpetas c;
    fs::create_directory(c.dir / "vacia");
    c.dir.write("vacia/notas.txt", "x");
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        const bool eus = std::string(idioma) == "E";
        F_ELEGIR f;
        abrir(f, idioma, c.dir.path());
        const int vacia = fila(f.Carpeta, "vacia");
        ASSERT_GT(vacia, 0);
        const struct {
            const char* que;
            std::function<void()> hacer;
            bool aceptar;
            int ficheros;
        } pasos[] = {
            {"Tab Tab, a file chosen", [&] { pulsar(&f, Qt::Key_Tab); pulsar(&f, Qt::Key_Tab); }, true, 2},
            {"Shift+Tab, down to the folder without backups",
             [&] {
                 pulsar(&f, Qt::Key_Tab, Qt::ShiftModifier);
                 while (f.Carpeta->currentRow() < vacia) pulsar(&f, Qt::Key_Down);
             },
             true, 2},
            {"Return opens it", [&] { pulsar(&f, Qt::Key_Return); }, false, 0},
            {"Accept's letter", [&] { pulsar(&f, eus ? Qt::Key_O : Qt::Key_A, Qt::AltModifier); }, false, 0},
            {"Tab to the empty list", [&] { pulsar(&f, Qt::Key_Tab); }, false, 0},
            {"back up", [&] {
                 pulsar(&f, Qt::Key_Tab, Qt::ShiftModifier);
                 pulsar(&f, Qt::Key_Home);
                 pulsar(&f, Qt::Key_Down);
                 pulsar(&f, Qt::Key_Return);
             }, false, 2},
            {"Tab, a file chosen again", [&] { pulsar(&f, Qt::Key_Tab); }, true, 2},
        };
        for (const auto& p : pasos) {
            SCOPED_TRACE(p.que);
            p.hacer();
            EXPECT_TRUE(f.isVisible());
            EXPECT_FALSE(f.booAceptar);
            EXPECT_EQ(f.cmdAceptar->isEnabled(), p.aceptar);
            EXPECT_EQ(f.Archivo->count(), p.ficheros);
            if (std::string(p.que) == "Return opens it")
                t::saveWindowPicture(&f, std::string("F_ELEGIR_sin_copias_") + idioma);
        }
        pulsar(&f, Qt::Key_Return);
        EXPECT_TRUE(f.booAceptar);
        EXPECT_EQ(f.strArchivoEscogido(), c.raiz + "/copia1.ZEV");
    }
}

// The backup's window: Return on a highlighted folder opens it and the
// window stays; a folder only highlighted is not where the copy goes.
TEST(TeclasVentanaGuardar, ReturnOnAFolderOpensItAndTheCopyGoesToTheOpenFolder)
{
    Carpetas c;
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        F_GUARDAR f;
        f.strIdioma = idioma;
        f.strPathDefecto = c.dir.path();
        f.strArchivoDefecto = "Copia Seguridad IVA 2010";
        activar(&f);
        ASSERT_EQ(enfocado(), "Unidad");
        const int copias = fila(f.Carpeta, "copias");
        ASSERT_GT(copias, 0);
        const struct {
            const char* que;
            std::function<void()> hacer;
            const char* foco;
            std::string carpeta;   // the open folder
        } pasos[] = {
            {"Tab", [&] { pulsar(&f, Qt::Key_Tab); }, "Carpeta", c.raiz},
            {"Down to copias",
             [&] {
                 while (f.Carpeta->currentRow() < copias) pulsar(&f, Qt::Key_Down);
             },
             "Carpeta", c.raiz},
            {"Return", [&] { pulsar(&f, Qt::Key_Return); }, "Carpeta", c.raiz + "/copias"},
            // The parent highlighted, not opened.
            {"Down to ..",
             [&] {
                 while (f.Carpeta->currentRow() < fila(f.Carpeta, "..")) pulsar(&f, Qt::Key_Down);
             },
             "Carpeta", c.raiz + "/copias"},
            {"Tab", [&] { pulsar(&f, Qt::Key_Tab); }, "txtArchivo", c.raiz + "/copias"},
        };
        for (const auto& p : pasos) {
            SCOPED_TRACE(p.que);
            p.hacer();
            EXPECT_EQ(enfocado(), p.foco);
            EXPECT_TRUE(f.isVisible()) << "the window is still open";
            EXPECT_FALSE(f.booAceptar);
            EXPECT_EQ(f.Carpeta->strPath().toStdString(), p.carpeta);
        }
        EXPECT_EQ(f.Carpeta->currentItem()->text().trimmed().toStdString(), "..");
        t::saveWindowPicture(&f, std::string("F_GUARDAR_teclas_") + idioma);
        pulsar(&f, Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
        EXPECT_TRUE(f.booAceptar);
        EXPECT_EQ(f.strArchivoEscogido(), c.raiz + "/copias/Copia Seguridad IVA 2010.ZEV");
    }
}

} // namespace

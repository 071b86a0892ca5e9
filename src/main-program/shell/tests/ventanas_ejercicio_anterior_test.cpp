// The windows of last year's data driven offscreen after a real start-up:
// F_BUSCAR_BD's checks of the path and F_IMPORTAR in both languages, its
// three buttons and its failure messages, each window pictured.
#include "build_paths.h"
#include "main-program/shell/ventanas_ejercicio_anterior.h"

#include "common/widgets/controls.h"
#include "main-program/startup/kovel_main.h"
#include "platform/run_time_texts.h"
#include "platform/testing/databases.h"
#include "platform/testing/full_disk.h"
#include "platform/testing/fuse_mount.h"
#include "platform/testing/modal_window.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/window_picture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <chrono>
#include <filesystem>

namespace {

using namespace kovel::testing;
namespace ctl = kovel::controls;
namespace fs = std::filesystem;

// One window takes every attempt in turn, so the recorded boxes add up: one after the path that
// does not exist, two after the wrong name, and still two after the accepted path. Moving a step
// changes the counts checked after it.
TEST(VentanaBuscarBD, PathMustExistAndCarryTheExpectedName)
{
    ScratchFolder dir;
    RecordingMessageBoxes boxes;
    F_BUSCAR_BD v;
    v.strAplicacion = "Vavide ZID";
    // Set before show(): the whole path is expected in txtRuta, and only its last part,
    // KOVELW08.MDB, in the instruction above it.
    v.strBDE = "/opt/kovel/2009/KOVELW08.MDB";
    v.show();
    EXPECT_EQ(v.windowTitle().toStdString(), "Vavide ZID - Recuperación de datos de la versión anterior.");
    EXPECT_EQ(v.findChild<QLabel*>("lblInstruccion")->text().toStdString(),
              "Indique la ubicación del archivo KOVELW08.MDB si desea importar los datos que tenía grabados en la "
              "versión anterior.");
    saveWindowPicture(&v, "F_BUSCAR_BD");
    auto* ruta = v.findChild<QLineEdit*>("txtRuta");
    auto* aceptar = v.findChild<QPushButton*>("cmdAceptar");
    EXPECT_EQ(ruta->text().toStdString(), "/opt/kovel/2009/KOVELW08.MDB");

    aceptar->click();
    // A fatal check, because the next line reads element 0 and there would be none if no box had
    // come up.
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "No existe el fichero.");
    EXPECT_TRUE(v.isVisible());

    // This file does exist, so only its name can be the reason for the refusal.
    ruta->setText(QString::fromStdString(dir.write("otra.mdb", "x")));
    aceptar->click();
    EXPECT_EQ(boxes.boxes().back().text, "Nombre de Fichero incorrecto. 'KOVELW08.MDB'");
    EXPECT_TRUE(v.isVisible());

    // The browse button's choice fills the path; a cancel changes nothing.
    const std::string buena = dir.write("kovelw08.mdb", "x");
    // Answers in place of the file window: true with the path left in `r` is a choice, false is a
    // cancel. The lambda refers to `buena`, which therefore has to outlive the click.
    v.fnElegirFichero = [&](std::string& r) {
        r = buena;
        return true;
    };
    v.findChild<QPushButton*>("cmdExaminar")->click();
    v.fnElegirFichero = [](std::string&) { return false; };
    v.findChild<QPushButton*>("cmdExaminar")->click();
    EXPECT_EQ(ruta->text().toStdString(), buena);
    // The chosen file is kovelw08.mdb in small letters while the expected name is in capitals; its
    // acceptance shows that case does not count. strBDE then holds the path as chosen, not in
    // capitals.
    aceptar->click();
    EXPECT_TRUE(v.booAceptado);
    EXPECT_EQ(v.strBDE, buena);
    EXPECT_EQ(boxes.boxes().size(), 2u);
}

// The browse button's file window beside a mounted volume that does not
// answer (a FUSE daemon stopped, its mount point in the folder shown):
// it opens, the file is chosen in it, and it goes within the bound.
TEST(VentanaBuscarBD, TheFileWindowBesideAVolumeThatDoesNotAnswerOpensAndGoes)
{
    ScratchFolder dir;
    RecordingMessageBoxes boxes;
    const std::string anterior = dir.write("KOVELW08.MDB", "x");
    // Declared after `dir` so that it is destroyed first, before the folder that holds its mount
    // point.
    FuseMount montaje(dir / "red");
    if (!montaje.usable()) GTEST_SKIP() << kFuseMountSkipped;
    montaje.stop();
    F_BUSCAR_BD v;
    v.strAplicacion = "Vavide ZID";
    v.strBDE = anterior;
    v.show();
    bool abierta = false;
    // Registered before the click, because the click does not return until the file window has
    // closed; nothing after it could answer the window.
    onModalWindow<QFileDialog>([&](QFileDialog* d) {
        abierta = true;
        saveWindowPicture(d, "F_BUSCAR_BD_fichero_sin_respuesta");
        // fileNameEdit is the object name Qt's own file dialog gives its name field. If there is
        // no such child, nothing is typed.
        if (auto* nombre = d->findChild<QLineEdit*>("fileNameEdit")) nombre->setText("KOVELW08.MDB");
        // Queued rather than called here, so that this callback returns before the dialog closes.
        // With `d` as context, the call is dropped if the dialog is destroyed first.
        QTimer::singleShot(0, d, &QDialog::accept);
    });
    // The time measured covers opening the window, choosing the file and closing it, since all of
    // that happens inside click(). The steady clock is not moved by changes to the system time.
    const auto inicio = std::chrono::steady_clock::now();
    v.findChild<QPushButton*>("cmdExaminar")->click();
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(4));
    // txtRuta was given this same file at the start, so its text alone would not tell that the
    // file window came up; the flag does.
    EXPECT_TRUE(abierta);
    EXPECT_EQ(v.findChild<QLineEdit*>("txtRuta")->text().toStdString(), fs::canonical(anterior).string());
}

// Starts the program on a scratch data folder for each test and offers a source database with
// known rows. The order of the members matters: `datos` comes first because the environment
// settings and both paths are built from it, and the environment is in place before SetUp calls
// Main.
class VentanaImportar : public ::testing::Test {
protected:
    ScratchFolder datos;
    ScopedEnv d{"KOVEL_DATA_DIR", datos.path()};
    ScopedEnv p{"KOVEL_INSTALL_DIR", std::string(KOVEL_INSTALL_FOLDER)};
    RecordingMessageBoxes boxes;
    std::string copia = datos / "RR0001.TMP";
    // SetUp creates `copia` but not this file; the tests open it once Main has run, and expect it
    // to hold no taxpayers until a copy succeeds.
    std::string destino = datos / "DEDIVE09.MDB";

    void SetUp() override
    {
        // If this fails, googletest skips the test's body but still runs TearDown.
        ASSERT_TRUE(KOVEL_MAIN::Main(""));
        fs::copy_file(builtDatabase("DEDIVE09VB.MDB"), copia);
        // One taxpayer with one 303 return, the latter entered under the same key values in
        // DECLARACIONES and DEC_303. A full copy is therefore expected to give a count of 1 in
        // each table checked.
        run(*openOrFail(copia), "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'Ana');"
                                "INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES "
                                "('11111111H', '303', '2008', '1T', 1);"
                                "INSERT INTO DEC_303 (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES "
                                "('11111111H', '303', '2008', '1T', 1);");
        // Drops whatever start-up recorded, so that each test counts only the boxes it causes.
        boxes.clear();
    }
    void TearDown() override { KOVEL_MAIN::FinalizarAplicacion(); }

    // Returns the window already shown, owned by the caller. The language is set before show(),
    // while the two paths can still be changed afterwards, as later tests do: the buttons work
    // with the values found at the click.
    std::unique_ptr<F_IMPORTAR> ventana(const std::string& idioma)
    {
        auto v = std::make_unique<F_IMPORTAR>();
        v->strIdioma = idioma;
        v->strBaseDestino = destino;
        v->strNFBDAnterior = copia;
        v->show();
        return v;
    }
    // Index 0 recovers taxpayers and returns, 1 taxpayers only, and 2 declines. The result is null
    // if the control is not a push button, and callers click it unchecked.
    QPushButton* boton(QWidget* v, long i) { return qobject_cast<QPushButton*>(ctl::find(v, "cmdOpcion", i)); }
    // Opens the destination anew for each count, so the figure comes from the database file and
    // not from anything the window holds.
    long filas(const char* t) { return countRows(*openOrFail(destino, false, true), t); }
};

TEST_F(VentanaImportar, CaptionsInBothLanguagesAndTheFullCopy)
{
    auto e = ventana("E");
    EXPECT_EQ(e->findChild<QLabel*>("lblCabecera")->text().toStdString(), "Vavide ZID - Ekitaldiak 2006-2010");
    EXPECT_EQ(ctl::caption(ctl::find(e.get(), "lblOpcion", 2)), "EZ ditut berreskuratu nahi.");
    saveWindowPicture(e.get(), "F_IMPORTAR_E");
    // The close box does nothing; only the buttons close it.
    e->close();
    EXPECT_TRUE(e->isVisible());
    EXPECT_TRUE(e->booActivo);
    boton(e.get(), 2)->click();
    EXPECT_FALSE(e->booActivo);
    // Declining copies nothing. This zero also gives meaning to the counts of 1 further down,
    // which can then only come from the second window's copy.
    EXPECT_EQ(filas("PERSONAS"), 0);

    auto c = ventana("C");
    EXPECT_EQ(c->findChild<QLabel*>("lblCabecera")->text().toStdString(), "Vavide ZID - Ejercicios 2006-2010");
    EXPECT_EQ(c->findChild<QLabel*>("lblNota")->text().toStdString(),
              "Del modelo 390 NO se recuperará ninguna declaración");
    saveWindowPicture(c.get(), "F_IMPORTAR_C");
    boton(c.get(), 0)->click();
    // A successful copy is silent: the window just ends and the rows are there.
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_FALSE(c->booActivo);
    EXPECT_EQ(filas("PERSONAS"), 1);
    EXPECT_EQ(filas("DEC_303"), 1);
}

// Codes 55 and 56 are the failure messages the full-disk test expects. Comparing the two languages
// catches a text that was entered twice instead of translated.
TEST_F(VentanaImportar, ItsMessagesExistInBothLanguages)
{
    for (int codigo : {8, 55, 56}) {
        const std::string cas = KOVEL_MAIN::strObtenerMensaje("PAN", codigo, "C");
        const std::string eus = KOVEL_MAIN::strObtenerMensaje("PAN", codigo, "E");
        EXPECT_FALSE(cas.empty()) << codigo;
        EXPECT_FALSE(eus.empty()) << codigo;
        EXPECT_NE(cas, eus) << codigo;
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(VentanaImportar, FailuresShowTheirMessagesUnderTheHeader)
{
    // The same NIF that SetUp put in the copy, so bringing the taxpayers over collides with this
    // row and fails.
    run(*openOrFail(destino), "INSERT INTO PERSONAS (NIF) VALUES ('11111111H')");
    auto v = ventana("C");
    boton(v.get(), 0)->click();
    ASSERT_EQ(boxes.boxes().size(), 2u);
    // Two boxes in order: first the one of the step that failed, under its own title, then the
    // window's, whose title is the text of its header label.
    EXPECT_EQ(boxes.boxes()[0].title, "Recuperar Declaraciones");
    EXPECT_EQ(boxes.boxes()[1].title, "Vavide ZID - Ejercicios 2006-2010");
    EXPECT_EQ(boxes.boxes()[1].text, "No se han podido recuperar los datos de los declarantes del ejercicio anterior.");
    EXPECT_FALSE(v->booActivo);
    // Once the taxpayers have failed, the returns are not copied either.
    EXPECT_EQ(filas("DEC_303"), 0);

    // Without a copy, both Yes buttons leave the window open.
    auto w = ventana("C");
    w->strNFBDAnterior.clear();
    boton(w.get(), 1)->click();
    boton(w.get(), 0)->click();
    EXPECT_TRUE(w->booActivo);
    boton(w.get(), 2)->click();
    EXPECT_FALSE(w->booActivo);
}

// The work database's folder without room for what is copied: the step's
// own box says so, then the window's failure message, and nothing between
// (no second, internal failure of the commit that follows); the message
// tells what stayed (taxpayers gone with the returns: 55; taxpayers kept:
// 56). Each box pictured in both languages.
TEST_F(VentanaImportar, AFullWorkFolderIsToldOnceAndThenTheWindowsMessage)
{
    // Returns enough to need more room than is left.
    run(*openOrFail(copia),
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60000) "
        "INSERT INTO DEC_303 (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) "
        "SELECT '11111111H', '303', '2009', 'P' || i, i FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60000) "
        "INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) "
        "SELECT '11111111H', '303', '2009', 'P' || i, i FROM n;");
    const std::string lleno = datos / "lleno";
    // 2 << 20 is 2,097,152 bytes. Only the destination lies on this small volume; the copy being
    // read stays in `datos`, so reading it is not affected by the lack of room.
    FullDisk disco(lleno, 2 << 20);
    if (!disco.usable())
        GTEST_SKIP() << kFullDiskSkipped;
    const std::string base = lleno + "/DEDIVE09.MDB";
    // With 0 bytes left not even the single taxpayer fits. 128 << 10 leaves 131,072 bytes, far too
    // little for the 60,001 rows of DEC_303: the one from SetUp and the 60,000 added above.
    struct Caso {
        const char* nombre;
        long boton;            // 0: taxpayers and returns, 1: taxpayers only
        std::int64_t queda;    // bytes left on the folder's file system
        const char* idioma;
    } casos[] = {
        {"declarantes sin sitio", 1, 0, "C"},
        {"declarantes y declaraciones sin sitio", 0, 0, "E"},
        {"declaraciones sin sitio", 0, 128 << 10, "C"},
        {"declaraciones sin sitio (E)", 0, 128 << 10, "E"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The order is needed: the last round left the volume full, so room is freed before a new
        // database is copied in; copy_file refuses an existing target, so the old one is removed;
        // the bytes are read for the later comparison; and only then is the space taken away
        // again.
        disco.release();
        fs::remove(base);
        fs::copy_file(builtDatabase("DEDIVE09VB.MDB"), base);
        const std::string antes = readFile(base);
        disco.fill(c.queda);
        boxes.clear();
        auto v = ventana(c.idioma);
        // Replaces the destination the helper set, before the click that uses it.
        v->strBaseDestino = base;
        boton(v.get(), c.boton)->click();
        ASSERT_EQ(boxes.boxes().size(), 2u) << boxes.boxes().back().title << ": " << boxes.boxes().back().text;
        const auto& sitio = boxes.boxes()[0];
        const auto& ventanaMsg = boxes.boxes()[1];
        EXPECT_EQ(sitio.title, "Recuperar Declaraciones");
        // rfind with position 0 finds the text only at the very start, so this is a prefix check.
        // The box is checked in Spanish and in Basque whatever the case's language, as the
        // recorded text can be turned into either.
        EXPECT_EQ(kovel::runTimeTextForUser(sitio.text, false).rfind("No hay espacio suficiente en el disco.", 0), 0u)
            << sitio.text;
        EXPECT_EQ(kovel::runTimeTextForUser(sitio.text, true).rfind("Ez dago leku nahikorik diskoan.", 0), 0u)
            << sitio.text;
        disco.release();
        // Read through the program's own layer, opened for writing: an
        // engine whose rollback met the full disk left its journal, which
        // that open plays back.
        auto leida = openOrFail(base);
        // The expected message follows from what really stayed in the file and not from the case:
        // 0 taxpayers calls for 55, 1 taxpayer for 56. The returns must be gone in both.
        const long declarantes = countRows(*leida, "PERSONAS");
        EXPECT_EQ(countRows(*leida, "DEC_303"), 0);
        // Closed before the file's bytes are read below, so that the comparison does not run
        // against an open database.
        leida->close();
        EXPECT_EQ(ventanaMsg.text, KOVEL_MAIN::strObtenerMensaje("PAN", declarantes == 0 ? 55 : 56, c.idioma));
        // If no taxpayer stayed, the file must be byte for byte what it was before the attempt. If
        // one stayed, the file has rightly changed and is not compared.
        if (declarantes == 0) EXPECT_EQ(readFile(base), antes);
        EXPECT_FALSE(v->booActivo);
        // The third case, button 0 with 131,072 bytes left in Spanish, gives
        // importar_sin_sitio_0_1_C, then _1 and _2 for its two boxes. The four cases give four
        // different names, so no picture overwrites another.
        const std::string nombre = std::string("importar_sin_sitio_") + std::to_string(c.boton) + "_" +
                                   std::to_string(c.queda > 0) + "_" + c.idioma;
        EXPECT_TRUE(saveMessageBoxPicture(sitio, c.idioma, nombre + "_1"));
        EXPECT_TRUE(saveMessageBoxPicture(ventanaMsg, c.idioma, nombre + "_2"));
    }
}

} // namespace

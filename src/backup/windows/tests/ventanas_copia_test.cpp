// The backup windows driven offscreen: F_GUARDAR and F_ELEGIR (captions by
// language, Accept enabling, the joined name, files matched without case,
// an unready drive) and the contents report F_INFORME_CS on a generated
// database (texts, hidden presenter row, column titles by language, amount
// mode, the sort by header clicks, the widths kept, Accept asking first).
// Each window leaves a picture in both languages. With a mounted volume that
// does not answer (a FUSE daemon stopped), both file windows still open at
// once, list the folder that holds its mount point, and show the volume as
// not answering when it is picked, within the bound.
#include "backup/windows/f_elegir.h"
#include "backup/windows/f_guardar.h"
#include "backup/windows/f_informe_cs.h"
#include "backup/windows/unidades_carpetas.h"

#include "common/zeg_fini.h"
#include "platform/testing/captions_fit.h"
#include "platform/testing/databases.h"
#include "platform/testing/fuse_mount.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/window_picture.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
namespace t = kovel::testing;

// The table pins how the path is built. The name is cut at its first point and ".ZEV" is added, so
// "copia.2010.bak" gives "copia.ZEV", not "copia.2010.ZEV". A folder that already ends in "/" gets
// no second separator, an empty folder gets none at all, and an empty name leaves "/d/" without an
// extension.
TEST(NombreFicheroGuardar, ForcesTheExtensionAndAddsOneSeparator)
{
    const struct {
        const char* carpeta;
        const char* nombre;
        const char* esperado;
    } casos[] = {
        {"/home/u/datos", "Copia Seguridad IVA 2010", "/home/u/datos/Copia Seguridad IVA 2010.ZEV"},
        {"/", "copia", "/copia.ZEV"},
        {"/d", "copia.2010.bak", "/d/copia.ZEV"},
        {"/d", "Mi.Copia", "/d/Mi.ZEV"},
        {"/d", "", "/d/"},
        {"", "x", "x.ZEV"},
    };
    for (const auto& c : casos) EXPECT_EQ(strNombreFicheroGuardar(c.carpeta, c.nombre), c.esperado) << c.nombre;
}

// The third language, lower-case "e", expects the Spanish captions: the file window compares with
// capital "E" exactly. Its picture is skipped because it would repeat the Spanish captions.
TEST(VentanaGuardar, CaptionsAcceptEnablingAndTheChosenFile)
{
    t::ScratchFolder dir;
    // Made before the window is shown, so that the folder list already has "Sub" when the double
    // click further down looks for it.
    fs::create_directories(dir / "Sub");
    for (const char* idioma : {"C", "E", "e"}) {
        F_GUARDAR f;
        f.strIdioma = idioma;
        f.strPathDefecto = dir.path();
        f.strArchivoDefecto = "Copia Seguridad IVA 2010";
        f.show();
        const bool eus = std::string(idioma) == "E";
        EXPECT_EQ(f.windowTitle().toStdString(), eus ? "Adierazi segurtasun kopia gordeko den fitxategiaren izena"
                                                     : "Indicar el nombre del fichero donde crear la copia de seguridad");
        EXPECT_EQ(f.cmdAceptar->text().toStdString(), eus ? "&Onartu" : "&Aceptar");
        EXPECT_EQ(f.cmdCancelar->text().toStdString(), eus ? "&Ezeztatu" : "&Cancelar");
        EXPECT_EQ(f.txtArchivo->text().toStdString(), "Copia Seguridad IVA 2010");
        EXPECT_TRUE(f.cmdAceptar->isEnabled());
        // Compared with the canonical path because the window resolves the folder it is given; a
        // temporary folder reached through a symbolic link would otherwise differ in text though
        // it is the same place.
        EXPECT_EQ(f.Carpeta->strPath().toStdString(), fs::canonical(dir.path()).string());
        EXPECT_GE(f.Unidad->count(), 1);
        EXPECT_EQ(f.Unidad->itemData(0).toString(), "/");
        EXPECT_EQ(t::captionsCut(&f), std::vector<std::string>{});
        if (std::string(idioma) != "e") t::saveWindowPicture(&f, std::string("F_GUARDAR_") + idioma);
        // Blanks alone count as no name, so Accept goes off; the next text, with a word between
        // its blanks, turns it on again.
        f.txtArchivo->setText("   ");
        EXPECT_FALSE(f.cmdAceptar->isEnabled());
        f.txtArchivo->setText(" copia.vieja ");
        EXPECT_TRUE(f.cmdAceptar->isEnabled());
        // A double click opens a folder; Accept takes the open folder.
        for (int i = 0; i < f.Carpeta->count(); ++i)
            if (f.Carpeta->item(i)->text().trimmed() == "Sub")
                emit f.Carpeta->itemDoubleClicked(f.Carpeta->item(i));
        f.cmdAceptar->click();
        EXPECT_TRUE(f.booAceptar);
        // The name box holds " copia.vieja ": the outer blanks are trimmed, the name is cut at its
        // point to "copia", ".ZEV" is added, and the open folder "Sub" goes in front.
        EXPECT_EQ(f.strArchivoEscogido(), fs::canonical(dir.path()).string() + "/Sub/copia.ZEV");
    }
    // Without a default name the box starts empty and Accept is still enabled, unlike the box
    // whose text was changed to blanks above. Cancel leaves booAceptar false and the chosen file
    // empty, which is what a caller sees when nothing was picked.
    F_GUARDAR sinNombre;
    sinNombre.strPathDefecto = dir.path();
    sinNombre.show();
    EXPECT_TRUE(sinNombre.txtArchivo->text().isEmpty());
    EXPECT_TRUE(sinNombre.cmdAceptar->isEnabled());
    sinNombre.cmdCancelar->click();
    EXPECT_FALSE(sinNombre.booAceptar);
    EXPECT_EQ(sinNombre.strArchivoEscogido(), "");
}

// The files of a pattern without regard to case. The restore expands into a
// folder of the work folder that it empties first ("_TMPCS", or
// "<ACCOUNT>_TMPCS" in a network installation): the window does not offer
// it, in any case of its name; other folders stay.
TEST(VentanaElegir, FiltersFilesWithoutCaseAndEnablesAcceptOnAClick)
{
    t::ScratchFolder dir;
    dir.write("copia1.ZEV", "x");
    dir.write("copia2.zev", "x");
    dir.write("notas.txt", "x");
    // "ANA_TMPCS" and "jon_tmpcs" are hidden because their names end in the reserved text,
    // whatever its case. "_TMPCS_viejo" has it at the start and not at the end, so it must stay: a
    // test for the text anywhere in the name would lose a user's folder.
    for (const char* carpeta : {"_TMPCS", "ANA_TMPCS", "jon_tmpcs", "_TMPCS_viejo", "copias"})
        fs::create_directory(dir.path() + "/" + carpeta);
    for (const char* idioma : {"C", "E"}) {
        F_ELEGIR f;
        f.strIdioma = idioma;
        f.strPathDefecto = dir.path();
        f.AddExtension("*.ZEV", "Copia de seguridad", "Segurtasun kopia");
        f.show();
        const bool eus = std::string(idioma) == "E";
        EXPECT_EQ(f.windowTitle().toStdString(), eus ? "Hautatu berreskuratu beharreko segurtasun kopia dagoen fitxategia"
                                                     : "Seleccionar el fichero de copia de seguridad para restaurar");
        // One type was added and two are listed: the window itself puts the all-files entry after
        // those given by AddExtension, with its own text in the window's language.
        ASSERT_EQ(f.cboExtension->count(), 2);
        EXPECT_EQ(f.cboExtension->itemText(0).toStdString(),
                  eus ? "Segurtasun kopia (*.ZEV)" : "Copia de seguridad (*.ZEV)");
        EXPECT_EQ(f.cboExtension->itemText(1).toStdString(), eus ? "Artxibo Guztiak (*.*)" : "Todos los archivos (*.*)");
        ASSERT_EQ(f.Archivo->count(), 2);
        EXPECT_EQ(f.Archivo->item(0)->text(), "copia1.ZEV");
        EXPECT_EQ(f.Archivo->item(1)->text(), "copia2.zev");
        EXPECT_FALSE(f.cmdAceptar->isEnabled());
        std::vector<std::string> ofrecidas;
        // Starts at 1, so row 0 is left out of the comparison; the entries compared begin with
        // "..".
        for (int i = 1; i < f.Carpeta->count(); ++i)
            ofrecidas.push_back(f.Carpeta->item(i)->text().trimmed().toStdString());
        EXPECT_EQ(ofrecidas, (std::vector<std::string>{"..", "_TMPCS_viejo", "copias"})) << idioma;
        EXPECT_EQ(t::captionsCut(&f), std::vector<std::string>{});
        t::saveWindowPicture(&f, std::string("F_ELEGIR_") + idioma);
        // All files adds "notas.txt" to the two backups, hence 3. Going back to the first type
        // lists the files anew, so row 1 below is "copia2.zev" again.
        f.cboExtension->setCurrentIndex(1);
        EXPECT_EQ(f.Archivo->count(), 3);
        f.cboExtension->setCurrentIndex(0);
        f.Archivo->setCurrentRow(1);
        // setCurrentRow moves the selection but sends no itemClicked, which Qt emits for a mouse
        // click; the signal is sent by hand to stand for that click.
        emit f.Archivo->itemClicked(f.Archivo->item(1));
        EXPECT_TRUE(f.cmdAceptar->isEnabled());
        f.cmdAceptar->click();
        EXPECT_EQ(f.strArchivoEscogido(), fs::canonical(dir.path()).string() + "/copia2.zev");
    }
}

// The retry loop of the drive list: Retry asks the same drive again and shows a second box when it
// still fails, and Cancel puts the list back on the drive it had before. The invented entry
// "/no/montada" is a path that is not there, so both tries fail.
TEST(VentanaElegir, AnUnreadyDriveOffersRetryAndCancelThenGoesBack)
{
    t::ScratchFolder dir;
    t::RecordingMessageBoxes cajas;
    F_ELEGIR f;
    f.strIdioma = "e";
    f.strPathDefecto = dir.path();
    f.show();
    const int antes = f.Unidad->currentIndex();
    f.Unidad->addItem("/no/montada", "/no/montada");
    f.Unidad->setCurrentIndex(f.Unidad->count() - 1);
    cajas.answer(kovel::MsgAnswer::Retry);
    cajas.answer(kovel::MsgAnswer::Cancel);
    // Called directly because setCurrentIndex does not emit the combo box's activated signal,
    // which Qt keeps for a choice made by the user.
    f.UnidadChange();
    ASSERT_EQ(cajas.boxes().size(), 2u);
    // Lower-case "e": Spanish captions, Basque drive messages.
    EXPECT_EQ(cajas.boxes()[0].text, "Unitatea ez dago prest.: /no/montada");
    EXPECT_EQ(cajas.boxes()[0].title, "Unidad Change");
    EXPECT_EQ(cajas.boxes()[0].buttons, kovel::MsgButtons::RetryCancel);
    EXPECT_EQ(cajas.boxes()[0].icon, kovel::MsgIcon::Critical);
    EXPECT_EQ(f.Unidad->currentIndex(), antes);
    EXPECT_EQ(f.cmdAceptar->text().toStdString(), "&Aceptar");
    // The language is changed with the window already open: the message takes it at the moment of
    // the failure, so this box is in Spanish although the earlier ones were in Basque.
    f.strIdioma = "C";
    f.Unidad->setCurrentIndex(f.Unidad->count() - 1);
    f.UnidadChange();
    EXPECT_EQ(cajas.boxes().back().text, "Unidad no preparada: /no/montada");
}

// Three waits are timed in the saving window (opening, picking the drive, clicking the mount
// point) and two in the restoring one. The clock is the steady one, so a change of the system time
// cannot spoil a measure.
TEST(VentanasCopia, AVolumeThatDoesNotAnswerNeverHoldsTheWindowsUp)
{
    using Reloj = std::chrono::steady_clock;
    t::ScratchFolder dir;
    t::RecordingMessageBoxes cajas;
    t::FuseMount montaje(dir / "red");
    // Where a FUSE volume cannot be mounted there is nothing to measure, and the test is skipped
    // instead of failing.
    if (!montaje.usable()) GTEST_SKIP() << t::kFuseMountSkipped;
    const std::string padre = fs::canonical(dir.path()).string();
    // Resolved before the daemon is stopped: canonical has to look at the mount point itself, and
    // afterwards that call would wait on the volume that no longer answers and hang the test.
    const QString red = QString::fromStdString(fs::canonical(montaje.folder()).string());
    montaje.stop();
    // Opening, the drive picked, the mount point clicked in the folder list:
    // each within the bound and a margin for a loaded machine.
    constexpr auto kPaso = std::chrono::milliseconds(3000);
    // Found by the entry's data, the plain path, and not by its text, which gains the "not
    // answering" mark once the drive has been picked.
    auto indiceDe = [&](QComboBox* cbo) { return cbo->findData(red); };
    auto entradaDe = [&](QListWidget* lista) -> QListWidgetItem* {
        for (int i = 0; i < lista->count(); ++i)
            if (lista->item(i)->data(Qt::UserRole).toString() == red) return lista->item(i);
        return nullptr;
    };
    const struct {
        const char* idioma;
        const char* marca;
        const char* caja;
    } casos[] = {
        {"C", " (No responde)", "Unidad no preparada: "},
        {"E", " (Ez du erantzuten)", "Unitatea ez dago prest.: "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idioma);
        {
            auto inicio = Reloj::now();
            F_GUARDAR f;
            f.strIdioma = c.idioma;
            f.strPathDefecto = padre;
            f.strArchivoDefecto = "copia";
            f.show();
            QApplication::processEvents();
            EXPECT_LT(Reloj::now() - inicio, kPaso) << "opening";
            EXPECT_EQ(f.Carpeta->strPath().toStdString(), padre);
            // This pointer is used again for the click after the drive has been picked. It stays
            // valid because a drive that does not answer leaves the folder list as it was; a list
            // filled anew would have deleted its items.
            QListWidgetItem* punto = entradaDe(f.Carpeta);
            ASSERT_NE(punto, nullptr) << "the mount point is listed";
            const int i = indiceDe(f.Unidad);
            ASSERT_GE(i, 0) << "the volume is in the drive list";
            // The text is still the bare path: opening the window must not query each volume, or
            // one that hangs would delay it. The mark appears after the pick, when the volume has
            // been asked and the bound has run out.
            EXPECT_EQ(f.Unidad->itemText(i), red) << "not asked before it is picked";
            inicio = Reloj::now();
            f.Unidad->setCurrentIndex(i);
            emit f.Unidad->activated(i);
            EXPECT_LT(Reloj::now() - inicio, kPaso) << "the drive picked";
            EXPECT_EQ(f.Unidad->itemText(i), red + c.marca);
            EXPECT_EQ(f.Carpeta->strPath().toStdString(), padre) << "the folder list stays";
            inicio = Reloj::now();
            emit f.Carpeta->itemClicked(punto);
            EXPECT_LT(Reloj::now() - inicio, kPaso) << "the mount point clicked";
            EXPECT_EQ(f.Carpeta->strPath().toStdString(), padre);
            t::saveWindowPicture(&f, std::string("F_GUARDAR_sin_respuesta_") + c.idioma);
            // After both failed attempts the open folder is still the parent, so the copy goes
            // there and not to the silent volume.
            f.cmdAceptar->click();
            EXPECT_EQ(f.strArchivoEscogido(), padre + "/copia.ZEV");
        }
        {
            auto inicio = Reloj::now();
            F_ELEGIR f;
            f.strIdioma = c.idioma;
            f.strPathDefecto = padre;
            f.AddExtension("*.ZEV", "Copia de seguridad", "Segurtasun  kopia");
            f.show();
            QApplication::processEvents();
            EXPECT_LT(Reloj::now() - inicio, kPaso) << "opening";
            EXPECT_NE(entradaDe(f.Carpeta), nullptr) << "the mount point is listed";
            const int antes = f.Unidad->currentIndex();
            const int i = indiceDe(f.Unidad);
            ASSERT_GE(i, 0);
            // Drops the boxes recorded in the earlier round of the loop, so that the count of 2
            // below is exact: one for the first try and one after Retry.
            cajas.clear();
            cajas.answer(kovel::MsgAnswer::Retry);
            cajas.answer(kovel::MsgAnswer::Cancel);
            inicio = Reloj::now();
            f.Unidad->setCurrentIndex(i);
            emit f.Unidad->activated(i);
            // The measure covers both tries, since the two queued answers are given without a
            // wait; the first query and the repeated one must fit together within the 3000 ms.
            EXPECT_LT(Reloj::now() - inicio, kPaso) << "the drive picked, then tried again";
            ASSERT_EQ(cajas.boxes().size(), 2u);
            // The box quotes the entry's text after it was marked, so in Spanish it reads "Unidad
            // no preparada: ", the path, then " (No responde)".
            EXPECT_EQ(cajas.boxes()[0].text, c.caja + (red + c.marca).toStdString());
            EXPECT_EQ(cajas.boxes()[0].buttons, kovel::MsgButtons::RetryCancel);
            EXPECT_EQ(f.Unidad->currentIndex(), antes) << "Cancel goes back to the folder's drive";
            EXPECT_EQ(f.Unidad->itemText(i), red + c.marca);
            t::saveMessageBoxPicture(cajas.boxes()[0], c.idioma, std::string("F_ELEGIR_sin_respuesta_caja_") + c.idioma);
            // Cancel had gone back to the earlier drive; the entry is chosen again, without the
            // activated signal, just so that the picture shows its mark.
            f.Unidad->setCurrentIndex(i);
            t::saveWindowPicture(&f, std::string("F_ELEGIR_sin_respuesta_") + c.idioma);
        }
    }
}

// Members are built in the order declared, and the last three take their paths from dir, so dir
// must stay first. The backup file holds just "x": the report shows its path and date, while the
// rows come from the database in bde.
struct InformeCopiaVentana : ::testing::Test {
    t::ScratchFolder dir;
    t::RecordingMessageBoxes cajas;
    std::string bde = t::copyOfWorkDatabase(dir);
    std::string ini = dir / "KOVEL09.INI";
    std::string copia = dir.write("Copia Seguridad IVA 2010.ZEV", "x");

    void SetUp() override
    {
        // Three people, and two declarations that both belong to 12345678Z, give the counts 0, 2
        // and 0 in order of NIF. The people are inserted out of that order, and one name starts in
        // lower case, so that both orders can be told apart. The base is closed before a window
        // opens it.
        auto base = t::openOrFail(bde);
        t::run(*base, "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'Zubiri Etxeberria, Miren'), "
                      "('00000001R', 'Abaroa Goñi, Josu'), ('B95000001', 'aldazabal sociedad limitada')");
        t::run(*base, "INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES "
                      "('12345678Z', '303', '2010', '1T', 1), ('12345678Z', '303', '2010', '2T', 1)");
        base->close();
    }

    // Must run before show(), because the window loads its texts, columns and rows once, when
    // first shown. A test that needs other summaries changes colConsultas after this call and
    // before show().
    void preparar(F_INFORME_CS& f, const std::string& idioma)
    {
        f.strBDE = bde;
        f.strBDL = t::builtDatabase("KOVELR09.MDB");
        f.strConfiguracion = ini;
        f.strRutaCs = copia;
        f.strIdioma(idioma);
        f.colConsultas = kovel::Collection::create();
        f.colConsultas->add(kovel::Value(std::string("RESUMEN_DECLARANTES")), "RESUMEN_DECLARANTES");
    }

    // Reads the cells from top to bottom as the list has them now, so one call checks both the
    // contents and the sort. It is static because a test outside this fixture uses it too.
    static std::vector<std::string> columna(QTreeWidget* lista, int c)
    {
        std::vector<std::string> r;
        for (int i = 0; i < lista->topLevelItemCount(); ++i) r.push_back(lista->topLevelItem(i)->text(c).toStdString());
        return r;
    }
};

TEST_F(InformeCopiaVentana, ShowsTheBackupItsDeclarantsAndHidesThePresenter)
{
    for (const char* idioma : {"C", "E"}) {
        F_INFORME_CS f;
        preparar(f, idioma);
        f.show();
        const bool eus = std::string(idioma) == "E";
        EXPECT_TRUE(cajas.boxes().empty()) << (cajas.boxes().empty() ? "" : cajas.boxes()[0].text);
        EXPECT_EQ(f.windowTitle().toStdString(), eus ? "Segurtasun-kopiaren txostena" : "Informe de la Copia de Seguridad");
        EXPECT_EQ(f.Lbl[0]->text().toStdString(), eus ? "Segurtasun kopia" : "Copia de Seguridad");
        EXPECT_EQ(f.Lbl[4]->text().toStdString(), eus ? "Aitortzaileen kop.: 3" : "Nº Declarantes: 3");
        EXPECT_EQ(f.LblDato[0]->text().toStdString(), copia);
        EXPECT_FALSE(f.LblDato[1]->text().isEmpty());
        // The presenter's summary is not registered here, so its label and value are hidden. The
        // check means something because the window itself is shown: a child of a hidden window is
        // never visible.
        EXPECT_FALSE(f.Lbl[3]->isVisible());
        EXPECT_FALSE(f.LblDato[2]->isVisible());
        ASSERT_EQ(f.LtCS->columnCount(), 3);
        EXPECT_EQ(f.LtCS->headerItem()->text(1).toStdString(), eus ? "Izena" : "Nombre");
        EXPECT_EQ(columna(f.LtCS, 0), (std::vector<std::string>{"00000001R", "12345678Z", "B95000001"}));
        // No amount column: numbers are shown as they are.
        EXPECT_EQ(columna(f.LtCS, 2), (std::vector<std::string>{"0", "2", "0"}));
        EXPECT_EQ(t::captionsCut(&f), std::vector<std::string>{});
        t::saveWindowPicture(&f, std::string("F_INFORME_CS_") + idioma);
        f.close();
        EXPECT_FALSE(f.BooActivo);
    }
}

// More declarants than the list shows at once: its scroll bar shows, and
// every heading, the last one too, is still whole.
TEST_F(InformeCopiaVentana, WithItsScrollBarShownNoHeadingIsCut)
{
    {
        auto base = t::openOrFail(bde);
        for (int i = 0; i < 40; ++i) {
            char nif[16];
            // Gives "00000100T" to "00000139T", none of them equal to a NIF of the fixture; these
            // 40 and the fixture's 3 make the 43 rows expected below.
            std::snprintf(nif, sizeof nif, "%08dT", 100 + i);
            t::run(*base, std::string("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('") + nif + "', 'Declarante " +
                              std::to_string(i) + "')");
        }
        base->close();
    }
    for (const char* idioma : {"C", "E"}) {
        F_INFORME_CS f;
        preparar(f, idioma);
        f.show();
        // Lets the pending layout run, so the scroll bar has taken its width from the list before
        // the headings are measured.
        QApplication::processEvents();
        ASSERT_EQ(f.LtCS->topLevelItemCount(), 43);
        EXPECT_TRUE(f.LtCS->verticalScrollBar()->isVisible());
        const int ultima = f.LtCS->columnCount() - 1;
        EXPECT_GE(f.LtCS->header()->sectionSize(ultima), f.LtCS->header()->sectionSizeHint(ultima)) << idioma;
        EXPECT_EQ(t::captionsCut(&f), std::vector<std::string>{}) << idioma;
        t::saveWindowPicture(&f, std::string("F_INFORME_CS_barra_") + idioma);
        f.close();
    }
}

TEST_F(InformeCopiaVentana, HeaderClicksSortUpDownUpAndWidthsAreKept)
{
    F_INFORME_CS f;
    preparar(f, "C");
    f.show();
    // The order is by character code, so capitals come before small letters: "Zubiri" stands
    // before "aldazabal". The column's first click sorts ascending, the second descending, the
    // third ascending again.
    f.ColumnClick(1);
    EXPECT_EQ(columna(f.LtCS, 1),
              (std::vector<std::string>{"Abaroa Goñi, Josu", "Zubiri Etxeberria, Miren", "aldazabal sociedad limitada"}));
    f.ColumnClick(1);
    EXPECT_EQ(columna(f.LtCS, 1),
              (std::vector<std::string>{"aldazabal sociedad limitada", "Zubiri Etxeberria, Miren", "Abaroa Goñi, Josu"}));
    f.ColumnClick(1);
    EXPECT_EQ(columna(f.LtCS, 1).front(), "Abaroa Goñi, Josu");
    // Another column starts again with ascending, whatever the last direction was: the counts 0, 0
    // and 2 put 12345678Z at the end.
    f.ColumnClick(2);
    EXPECT_EQ(columna(f.LtCS, 0).back(), "12345678Z");
    f.LtCS->setColumnWidth(1, 222);
    f.close();
    // Closing the window writes the widths to the INI. The sections count columns from 1, so list
    // column 1 is "Columna2". The second window, given the same INI, takes its width from there.
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "LtCS - Columna2", "Ancho", ""), "222");

    F_INFORME_CS otra;
    preparar(otra, "C");
    otra.show();
    EXPECT_EQ(otra.LtCS->columnWidth(1), 222);
}

TEST_F(InformeCopiaVentana, AcceptAsksFirstAndCancelRefuses)
{
    // Both answers close the window; booAceptar alone tells them apart, so a caller must read that
    // and not the closing itself.
    for (auto respuesta : {kovel::MsgAnswer::No, kovel::MsgAnswer::Yes}) {
        cajas.clear();
        F_INFORME_CS f;
        preparar(f, "C");
        f.show();
        cajas.answer(respuesta);
        f.Cmd[0]->click();
        ASSERT_EQ(cajas.boxes().size(), 1u);
        EXPECT_EQ(cajas.boxes()[0].title, "Informe de la Copia de Seguridad");
        EXPECT_EQ(cajas.boxes()[0].buttons, kovel::MsgButtons::YesNo);
        // Compares the first 40 bytes, enough to recognise the warning without fixing its whole
        // wording here.
        EXPECT_EQ(cajas.boxes()[0].text.substr(0, 40), "Al restaurar la copia de seguridad perde");
        EXPECT_EQ(f.booAceptar, respuesta == kovel::MsgAnswer::Yes);
        EXPECT_FALSE(f.isVisible());
    }
    F_INFORME_CS f;
    preparar(f, "C");
    f.show();
    f.Cmd[1]->click();
    EXPECT_FALSE(f.booAceptar);
    EXPECT_FALSE(f.BooActivo);
}

// An empty collection stands for a backup whose summary is not registered: one message is shown
// and the list stays empty, but the window still opens.
TEST_F(InformeCopiaVentana, WithoutTheSummaryQueryTheUserIsTold)
{
    F_INFORME_CS f;
    preparar(f, "C");
    f.colConsultas = kovel::Collection::create();
    f.strTituloListaElementos = "   ";
    f.strTituloNumElementos = "Personas:";
    f.show();
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].text, "Falta la Consulta RESUMEN_DECLARANTES en la base de Datos");
    // A title made of blanks is replaced by the window's own text, while a real one is kept as
    // given. No number follows "Personas:" because no rows were read.
    EXPECT_EQ(f.Lbl[2]->text().toStdString(), "Resumen de los Declarantes");
    EXPECT_EQ(f.Lbl[4]->text().toStdString(), "Personas:");
    EXPECT_EQ(f.LtCS->topLevelItemCount(), 0);
}

TEST(InformeCopiaImportes, AnAmountColumnFormatsEveryNumberAndSortsByValue)
{
    t::ScratchFolder dir;
    const std::string bdl = dir / "LECTURA.MDB";
    const std::string bde = dir / "COPIA.MDB";
    // The IMP type of the third column is what puts the whole list in amounts mode. That column is
    // also marked 'N' in VISIBLE, to show that the mark does not remove it.
    t::makeDatabase(bdl, "CREATE TABLE COPIASEGURIDAD_CAMPOS (ORDEN INTEGER, CAMPO TEXT, TIPO TEXT, LONGITUD INTEGER, "
                         "ALINEACION TEXT, DES_CAS TEXT, DES_EUS TEXT, VISIBLE TEXT, TIT_CAS TEXT, TIT_EUS TEXT);"
                         "INSERT INTO COPIASEGURIDAD_CAMPOS VALUES (1, 'NIF', 'STR', -1, 'I', '', '', 'S', 'NIF', 'IFZ'),"
                         "(2, 'NOMBRE', 'NUM', 900, 'C', '', '', 'S', 'Año', 'Urtea'),"
                         "(3, 'DECLARACIONES', 'IMP', 1500, 'D', '', '', 'N', 'Importe', 'Zenbatekoa');")
        ->close();
    // The numbers 1 to 999 go to A and 1000 to 1999 to B: 999 and 1000 declarations, with none for
    // C. As text "1.000,00" would sort before "999,00", so the order C, A, B below can come only
    // from comparing values.
    t::makeDatabase(bde, "CREATE TABLE PERSONAS (NIF TEXT, NOMBRE TEXT);"
                         "CREATE TABLE DECLARACIONES (DEC_NIF TEXT);"
                         "INSERT INTO PERSONAS VALUES ('A', '2010'), ('B', '2009'), ('C', '0');"
                         "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 1999) "
                         "INSERT INTO DECLARACIONES SELECT CASE WHEN I <= 999 THEN 'A' ELSE 'B' END FROM N;")
        ->close();
    t::RecordingMessageBoxes cajas;
    F_INFORME_CS f;
    f.strBDE = bde;
    f.strBDL = bdl;
    f.strConfiguracion = dir / "K.INI";
    f.strRutaCs = dir / "x.ZEV";
    f.strIdioma("E");
    f.colConsultas = kovel::Collection::create();
    f.colConsultas->add(kovel::Value(std::string("RESUMEN_DECLARANTES")), "RESUMEN_DECLARANTES");
    f.show();
    EXPECT_TRUE(cajas.boxes().empty());
    // "E" takes the Basque titles; every column is shown, hidden or not.
    ASSERT_EQ(f.LtCS->columnCount(), 3);
    EXPECT_EQ(f.LtCS->headerItem()->text(2).toStdString(), "Zenbatekoa");
    // Amounts mode: numbers of any column, not zero, in the amount form.
    const auto importes = InformeCopiaVentana::columna(f.LtCS, 2);
    EXPECT_EQ(importes[0], "999,00");
    EXPECT_EQ(importes[1], "1.000,00");
    // A zero is written "0,00" in the amount column but stays "0" in the others, as the name of C
    // shows; the year "2010" is a number too and becomes "2.010,00".
    EXPECT_EQ(importes[2], "0,00");
    EXPECT_EQ(InformeCopiaVentana::columna(f.LtCS, 1)[0], "2.010,00");
    EXPECT_EQ(InformeCopiaVentana::columna(f.LtCS, 1)[2], "0");
    f.ColumnClick(2);
    EXPECT_EQ(InformeCopiaVentana::columna(f.LtCS, 0), (std::vector<std::string>{"C", "A", "B"}));
    f.ColumnClick(2);
    EXPECT_EQ(InformeCopiaVentana::columna(f.LtCS, 0), (std::vector<std::string>{"B", "A", "C"}));
}

TEST_F(InformeCopiaVentana, TheBackupsOwnViewNeverRunsItsTablesAreReadInstead)
{
    // An endless recursive query under the summary's name: were it run, the
    // window would never open and its memory would grow without end.
    {
        auto base = t::openOrFail(bde);
        // The presenter's view reads from the endless one, so running either of them would never
        // finish. The ORDER BY makes the query collect its rows before giving the first, so
        // reading just a few would not end it either.
        t::run(*base, "DROP VIEW RESUMEN_DECLARANTES; CREATE VIEW RESUMEN_DECLARANTES AS WITH RECURSIVE R(N) AS "
                      "(SELECT 1 UNION ALL SELECT N + 1 FROM R) SELECT 'x' AS NIF, 'y' AS NOMBRE, N AS DECLARACIONES "
                      "FROM R ORDER BY N; CREATE VIEW RESUMEN_PRESENTADOR AS SELECT * FROM RESUMEN_DECLARANTES");
        base->close();
    }
    F_INFORME_CS f;
    preparar(f, "C");
    // Registers the presenter's summary as well, so the hidden row checked at the end is due to
    // the missing statement and not to a missing registration.
    f.colConsultas->add(kovel::Value(std::string("RESUMEN_PRESENTADOR")), "RESUMEN_PRESENTADOR");
    f.show();
    EXPECT_TRUE(cajas.boxes().empty()) << (cajas.boxes().empty() ? "" : cajas.boxes()[0].text);
    EXPECT_EQ(f.Lbl[4]->text().toStdString(), "Nº Declarantes: 3");
    EXPECT_EQ(columna(f.LtCS, 0), (std::vector<std::string>{"00000001R", "12345678Z", "B95000001"}));
    // The same rows and counts as with the untouched database: they come from PERSONAS and
    // DECLARACIONES, which the replaced views do not alter.
    EXPECT_EQ(columna(f.LtCS, 2), (std::vector<std::string>{"0", "2", "0"}));
    // No statement of ours for a presenter: its row stays hidden.
    EXPECT_FALSE(f.LblDato[2]->isVisible());
}

} // namespace

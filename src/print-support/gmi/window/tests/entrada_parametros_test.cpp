// The parameter entry window with ten definition rows, offscreen: layout,
// pre-filling, Accept writing "~FicPar.ini", Cancel writing nothing, and the
// parameter manager reading the window's file.
#include "print-support/gmi/gestor_parametros.h"
#include "print-support/gmi/window/frm_cargar_parametros.h"

#include "common/widgets/controls.h"
#include "platform/volumes.h"
#include "platform/gui/printer_list.h"
#include "platform/ini_file.h"
#include "platform/text.h"
#include "platform/testing/databases.h"
#include "platform/testing/fuse_mount.h"
#include "platform/testing/modal_window.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/window_picture.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

using namespace kovel;
using namespace kovel::testing;

namespace {

// SECUENCIA gives the row order, so the input of a row is entradas()[SECUENCIA - 1]: IDIOMA is at
// 3, IMPRESORA at 6, TIPO_CARACTERES at 9. The tests use these positions as plain numbers, so a
// row inserted in the middle shifts them. Three rows are of kind SFC, and XYZ is a kind the window
// does not know.
const char* kDefiniciones = R"(
CREATE TABLE MI_PARAMETROS (NOMBRE TEXT, SECCION_INI TEXT, ENTRADA_INI TEXT, VALOR_DEFECTO TEXT,
    OBLIGATORIO TEXT, TIPO_DATO TEXT, TIPO_CONTROL_PANTALLA TEXT, SECUENCIA INTEGER);
INSERT INTO MI_PARAMETROS VALUES
    ('F_DATOS', 'Parametros', 'FICHERODATOS', 'ZEVDAT.TXT', 'S', 'TXT', 'SFC', 1),
    ('F_ERRORES', 'Parametros', 'FICHEROERRORES', 'ZEVERR.TXT', 'S', 'TXT', 'SFC', 2),
    ('F_INTERNET', 'Parametros', 'FICHEROINTERNET', '', 'N', 'TXT', 'SFC', 3),
    ('IDIOMA', 'Parametros', 'IDIOMA', 'C', 'S', 'TXT', 'TXT', 4),
    ('COP_INT', 'Parametros', 'COPIASINTERESADO', '1', 'S', 'NUM', 'TXT', 5),
    ('COP_ADM', 'Parametros', 'COPIASADMINISTRACION', '1', 'S', 'NUM', 'TXT', 6),
    ('IMPRESORA', 'Parametros', 'IMPRESORA', '$(PRINTER)', 'N', 'TXT', 'PRI', 7),
    ('PREVISUALIZAR', 'Parametros', 'PREVISUALIZAR', '', 'N', 'TXT', 'TXT', 8),
    ('TIPO_ORIGEN', 'Parametros', 'TIPO_ORIGEN', 'C', 'N', 'TXT', 'XYZ', 9),
    ('TIPO_CARACTERES', 'Parametros', 'TIPO_CARACTERES', 'ASCII', 'N', 'TXT', 'TXT', 10);
)";

// googletest builds a new fixture for each test, so folder, data directory, recorded boxes and
// manager start afresh and no "~FicPar.ini" carries over from one test to the next.
class EntradaParametros : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests write ini() inside this folder, so it has to exist before their bodies run. If
        // the assertion below fails, googletest does not run the body.
        std::filesystem::create_directories(carpeta / "datos");
        base = makeDatabase(carpeta / "r.mdb", kDefiniciones);
        ASSERT_TRUE(gestor.booCargarConfiguracion(base, "MI_PARAMETROS"));
    }

    // This member shares its name with the namespace ini. A name followed by :: is looked up
    // without regard to functions, so ini::write(ini(), ...) finds both.
    std::string ini() const { return carpeta / "datos/~FicPar.ini"; }

    // Must stay declared before the environment variable, whose value is built from it. Members
    // are destroyed in reverse order, so the variable is restored before the folder object goes.
    ScratchFolder carpeta;
    ScopedEnv datos{"KOVEL_DATA_DIR", carpeta / "datos"};
    RecordingMessageBoxes cajas;
    std::shared_ptr<db::Database> base;
    gmi::clsGestorParametros gestor;
};

// Rounds non-negative twips to the nearest pixel in integers: 2500 gives 2507 / 15 = 167, and 3950
// gives 3957 / 15 = 263.
int px(int twips) { return (twips + 7) / 15; }

TEST_F(EntradaParametros, TenRowsLaidOutAndPreFilled)
{
    // Three cases of a stored value: a plain one, a printer name with other case and spaces around
    // it, and an entry that is present but empty. The file has to be there before the rows are
    // built.
    writeFile(ini(), "[Parametros]\nFICHERODATOS=/datos/ZEVDAT.TXT\nIMPRESORA= pdf \nIDIOMA=\n");
    gmi::frmCargarParametros frm;
    EXPECT_EQ(frm.strFicheroINI(), ini());
    frm.colPlantillaForm(gestor.colDefiniciones());
    ASSERT_TRUE(frm.booCrearControles());
    EXPECT_EQ(frm.altoTwips(), 3950);
    EXPECT_EQ(frm.height(), px(3950));
    EXPECT_EQ(frm.cmdAceptar()->y(), px(2500));
    EXPECT_EQ(frm.cmdCancelar()->y(), px(2950));
    ASSERT_EQ(frm.entradas().size(), 10u);
    // Ten rows from 200 to 3125 twips fit a step of 325: 200 + 9 × 325 = 3125.
    EXPECT_EQ(frm.entradas()[9]->y(), px(3125));
    EXPECT_EQ(frm.entradas()[0]->y(), px(200));
    EXPECT_EQ(controls::tagOf(frm.entradas()[6]), "IMPRESORA");
    auto* impresoras = qobject_cast<QComboBox*>(frm.entradas()[6]);
    ASSERT_TRUE(impresoras);
    // The stored " pdf " selects the list's own entry, so the match ignores case and surrounding
    // spaces and the text shown is the list's spelling.
    EXPECT_EQ(impresoras->currentText().toStdString(), "PDF");
    EXPECT_TRUE(qobject_cast<QLineEdit*>(frm.entradas()[8]));   // an unknown kind gets a text box
    EXPECT_EQ(qobject_cast<QLineEdit*>(frm.entradas()[0])->text().toStdString(), "/datos/ZEVDAT.TXT");
    EXPECT_EQ(qobject_cast<QLineEdit*>(frm.entradas()[3])->text().toStdString(), "");   // no default without booValdef
    // The search goes by object name, which the choosers share, and returns hidden ones too. The
    // window is not shown yet, so isVisible() would be false for each; isVisibleTo() tells which
    // would appear with it. The three expected are the SFC rows.
    auto botones = frm.findChildren<QPushButton*>("cmdEscogerFichero");
    int visibles = 0;
    for (auto* b : botones)
        visibles += b->isVisibleTo(&frm);
    EXPECT_EQ(visibles, 3);
    auto* etiqueta = frm.findChild<QLabel*>("lblEntradaTexto");
    EXPECT_TRUE(etiqueta->text().startsWith("FICHERODATOS . . ."));
    frm.show();
    saveWindowPicture(&frm, "frmCargarParametros_diez");
}

// A file row's own file window, opened in the current folder beside a
// mounted volume that does not answer (a FUSE daemon stopped, its mount
// point in that folder): it opens, the file is chosen, and it goes within
// the bound.
TEST_F(EntradaParametros, TheFileWindowBesideAVolumeThatDoesNotAnswerOpensAndGoes)
{
    ScratchFolder dir;
    const std::string datos = dir.write("ZEVDAT.TXT", "x");
    FuseMount montaje(dir / "red");
    if (!montaje.usable()) GTEST_SKIP() << kFuseMountSkipped;
    // The current folder belongs to the whole process, so it is kept here and put back at the end
    // for the tests that follow.
    const QString antes = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(dir.path())));
    montaje.stop();
    gmi::frmCargarParametros frm;
    frm.colPlantillaForm(gestor.colDefiniciones());
    ASSERT_TRUE(frm.booCrearControles());
    frm.show();
    bool abierta = false;
    // The handler has to be registered before the click: the click returns only when the file
    // window has closed, so nothing after it could drive that window.
    onModalWindow<QFileDialog>([&](QFileDialog* d) {
        abierta = true;
        saveWindowPicture(d, "frmCargarParametros_fichero_sin_respuesta");
        d->selectFile(QString::fromStdString(datos));
        // Posted instead of called, so the window accepts from its own event loop once this
        // handler has returned. With the window as context, the call is dropped if the window goes
        // first.
        QTimer::singleShot(0, d, &QDialog::accept);
    });
    // The click is synchronous, so this time covers opening the window, choosing the file and
    // closing it.
    const auto inicio = std::chrono::steady_clock::now();
    frm.findChildren<QPushButton*>("cmdEscogerFichero")[0]->click();
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(4));
    EXPECT_TRUE(abierta);
    // The row receives the resolved path, so the expected one is resolved too; a symbolic link in
    // the scratch folder's path would otherwise make them differ.
    EXPECT_EQ(qobject_cast<QLineEdit*>(frm.entradas()[0])->text().toStdString(), std::filesystem::canonical(datos).string());
    QDir::setCurrent(antes);
}

// The same window with the name of a file inside that mount typed letter
// by letter into its name box: the typing goes on, OK (enabled once the
// name is slow to answer) answers within the bound with the box that tells
// the name does not answer, and Escape closes the window, the row left as
// it was.
TEST_F(EntradaParametros, ANameTypedInsideAVolumeThatDoesNotAnswerIsToldAndEscapeCloses)
{
    ScratchFolder dir;
    FuseMount montaje(dir / "red");
    if (!montaje.usable()) GTEST_SKIP() << kFuseMountSkipped;
    const QString antes = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(dir.path())));
    montaje.stop(std::chrono::seconds(15));
    gmi::frmCargarParametros frm;
    frm.colPlantillaForm(gestor.colDefiniciones());
    ASSERT_TRUE(frm.booCrearControles());
    frm.show();
    // Without a "~FicPar.ini" the row holds whatever the window fills in by itself, so its text is
    // taken now and compared after Escape.
    const std::string previo = qobject_cast<QLineEdit*>(frm.entradas()[0])->text().toStdString();
    // Only the folder is resolved and the rest is appended as text. Resolving the whole path would
    // query the stopped mount and hold the test itself.
    const std::string muerto = (std::filesystem::canonical(dir.path()) / "red" / "ZEVDAT.TXT").string();
    // These two are filled in by the handler below and read after the click has returned, so they
    // live outside it.
    std::chrono::nanoseconds respuesta{};
    bool sigue = false;
    // The single box expected at the end must come from this file window alone.
    cajas.clear();
    onModalWindow<QFileDialog>([&](QFileDialog* d) {
        auto* nombre = d->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(nombre, nullptr);
        nombre->setFocus();
        for (const QChar letra : QString::fromStdString(muerto)) {
            // The key code is 0 and the line edit inserts the event's text, so any character can
            // be sent. Each letter changes the name separately, as in real typing, instead of
            // arriving as one setText().
            QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(letra));
            QApplication::sendEvent(nombre, &e);
        }
        QPushButton* ok = d->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Open);
        // Events are processed so that a late answer about the name can enable the button. The
        // wait is bounded: 150 rounds with a 10 ms sleep give at least 1.5 s before the test goes
        // on and fails.
        for (int i = 0; i < 150 && !ok->isEnabled(); ++i) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(ok->isEnabled());
        // Times the OK click alone; the timer outside covers the window's whole life, typing
        // included.
        const auto inicio = std::chrono::steady_clock::now();
        ok->click();
        respuesta = std::chrono::steady_clock::now() - inicio;
        // Read before Escape is sent, to show that the box left the file window open.
        sigue = d->isVisible();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(nombre, &escape);
    });
    // Started after the mount stopped, so a window held until the mount's return would go past the
    // 10 s limit.
    const auto inicio = std::chrono::steady_clock::now();
    frm.findChildren<QPushButton*>("cmdEscogerFichero")[0]->click();
    // Within the question's bound, never held until the mount answers
    // again, 15 s after it stopped.
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(10));
    EXPECT_LT(respuesta, kovel::volumes::kBound + std::chrono::seconds(5));
    EXPECT_TRUE(sigue);
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].text, "Not answering: " + muerto);
    EXPECT_EQ(qobject_cast<QLineEdit*>(frm.entradas()[0])->text().toStdString(), previo);
    QDir::setCurrent(antes);
}

TEST_F(EntradaParametros, AcceptWritesEveryInputAndCancelNothing)
{
    {
        // The inner block destroys the window before the file is read, so what is checked is what
        // stayed on disk.
        gmi::frmCargarParametros frm;
        frm.colPlantillaForm(gestor.colDefiniciones());
        // The setter only stores the flag, so it has to come before booCrearControles(), which
        // fills the rows. No file exists yet, and IDIOMA therefore shows its VALOR_DEFECTO, "C".
        frm.booValdef(true);
        ASSERT_TRUE(frm.booCrearControles());
        EXPECT_EQ(qobject_cast<QLineEdit*>(frm.entradas()[3])->text().toStdString(), "C");
        // Stands in for the file dialog, so the click below puts this path into the first row
        // without opening a modal window. The path need not exist.
        frm.seleccionarFichero([] { return std::string("/elegido/datos.txt"); });
        frm.findChildren<QPushButton*>("cmdEscogerFichero")[0]->click();
        frm.cmdAceptar()->click();
        EXPECT_TRUE(frm.booAceptar());
    }
    const std::string escrito = readFile(ini());
    EXPECT_NE(escrito.find("FICHERODATOS=/elegido/datos.txt"), std::string::npos) << escrito;
    EXPECT_NE(escrito.find("IDIOMA=C"), std::string::npos);
    EXPECT_NE(escrito.find("TIPO_CARACTERES=ASCII"), std::string::npos);
    // Read and write for the owner only; group and others get nothing.
    EXPECT_EQ(fileMode(ini()), 0600u);
    {
        gmi::frmCargarParametros frm;
        frm.colPlantillaForm(gestor.colDefiniciones());
        ASSERT_TRUE(frm.booCrearControles());
        // An edit is needed for the check to mean something: without it, a Cancel that wrote the
        // rows could leave the same text.
        qobject_cast<QLineEdit*>(frm.entradas()[3])->setText("E");
        frm.cmdCancelar()->click();
        EXPECT_FALSE(frm.booAceptar());
    }
    EXPECT_EQ(readFile(ini()), escrito);
    EXPECT_TRUE(cajas.boxes().empty());
}

// A file parameter's name in "~FicPar.ini" of 250 to 256 bytes, and
// accented ones past 254 bytes, through the window TORMIK09 shows when
// started without a file: one the file can give whole (254 characters at
// most) is shown whole and kept whole on Accept; a longer one is refused
// before the window shows, with the box the run gives, in the file's
// language, and nothing is written, neither the file nor anything under the
// name cut.
TEST_F(EntradaParametros, AFileNameIsShownWholeOrRefusedBeforeTheWindowShows)
{
    // The length counts characters, not bytes. The letter is a string because ñ, ü and é take two
    // bytes each in UTF-8, so the accented names of 200 and 254 characters pass 254 bytes and must
    // still be accepted.
    struct Caso {
        long largo;
        const char* letra;
        const char* idioma;
    } casos[] = {{250, "A", "C"}, {253, "B", "E"}, {254, "C", "C"}, {255, "D", "C"},
                 {256, "E", "E"}, {200, "ñ", "E"}, {254, "ü", "C"}, {255, "é", "E"}};
    gmi::instalarVentanasParametros();
    for (const Caso& c : casos) {
        std::string nombre = carpeta / "e";
        std::filesystem::create_directories(nombre);
        // The letters stop four characters short to leave room for ".TXT": for 250 the loop ends
        // at 246.
        nombre += "/";
        while (text::len(nombre) + 4 < c.largo) nombre += c.letra;
        nombre += ".TXT";
        SCOPED_TRACE(std::to_string(c.largo) + c.letra + c.idioma + " " + std::to_string(nombre.size()) + " bytes");
        // Catches a scratch path already too long for the case, where the loop adds nothing and
        // the name comes out longer than asked.
        ASSERT_EQ(text::len(nombre), c.largo);
        // Each case starts from a file with just these two entries; the previous one may have left
        // a file with all the rows.
        std::filesystem::remove(ini());
        ASSERT_TRUE(ini::write(ini(), "Parametros", "IDIOMA", c.idioma));
        ASSERT_TRUE(ini::write(ini(), "Parametros", "FICHEROERRORES", nombre));
        const std::string antes = readFile(ini());
        cajas.clear();
        // Shared with the timer's lambda, so the text stays alive whenever the timer fires. It
        // keeps its first value when no window appears, which is what the refused cases check.
        auto vista = std::make_shared<std::string>("<no mostrada>");
        QTimer::singleShot(0, [vista] {
            // dynamic_cast is needed because the class does not declare Q_OBJECT, which
            // qobject_cast requires of its target.
            auto* frm = dynamic_cast<gmi::frmCargarParametros*>(QApplication::activeModalWidget());
            if (!frm) return;
            *vista = qobject_cast<QLineEdit*>(frm->entradas()[1])->text().toStdString();
            saveWindowPicture(frm, "frmCargarParametros_nombre_entero");
            frm->cmdAceptar()->click();
        });
        bool aceptado = false;
        const bool cargado = gestor.booCargar_FicParametros("", aceptado);
        // When the name is refused no window runs an event loop for the timer. Running it here,
        // where it finds no window, keeps it from firing in the next case and pressing Accept
        // there.
        QApplication::processEvents();
        if (c.largo <= 254) {
            EXPECT_TRUE(cargado);
            EXPECT_TRUE(aceptado);
            EXPECT_EQ(*vista, nombre);
            EXPECT_EQ(ini::readString(ini(), "Parametros", "FICHEROERRORES", ""), nombre);
            EXPECT_EQ(gestor.strParametro("F_ERRORES"), nombre);
            EXPECT_TRUE(cajas.boxes().empty());
            continue;
        }
        EXPECT_FALSE(cargado);
        EXPECT_EQ(*vista, "<no mostrada>");
        EXPECT_EQ(readFile(ini()), antes);
        // The box's buttons speak the file's language.
        EXPECT_EQ(messageLanguageIsBasque(), std::string(c.idioma) == "E");
        ASSERT_EQ(cajas.boxes().size(), 1u);
        EXPECT_EQ(cajas.boxes()[0].title, "Fichero INI");
        const std::string largo = std::to_string(c.largo);
        EXPECT_EQ(cajas.boxes()[0].text,
                  std::string(c.idioma) == "E"
                      ? "Parametro-fitxategian errorea. 'Parametros' ataleko 'FICHEROERRORES' sarrerako fitxategi-izenak " +
                            largo + " karaktere ditu, eta ezin ditu 254 baino gehiago izan."
                      : "Error en Fichero de Parámetros. El nombre de fichero de la entrada 'FICHEROERRORES' de la "
                        "sección 'Parametros' tiene " + largo + " caracteres, y no puede pasar de 254.");
        if (c.largo == 255 || c.largo == 256)
            EXPECT_TRUE(saveMessageBoxPicture(cajas.boxes()[0], c.idioma,
                                              std::string("frmCargarParametros_nombre_largo_") + c.idioma));
        // The folder holds nothing under the full name or a shortened one.
        EXPECT_EQ(folderContents(carpeta / "e"), std::vector<std::string>{});
        // The message language is global and the refusal has set it from the file, so it goes back
        // to "C" before the next case.
        setMessageLanguage("C");
    }
    gmi::instalarServiciosVentanas(nullptr);
}

// Any other value the file holds longer than the window shows it (254
// characters) stays whole in the file when Accept finds it as shown, and is
// written when the user changed it.
TEST_F(EntradaParametros, AValueShownCutIsNeverWrittenBackCut)
{
    const std::string largo = std::string(300, 'x');
    ASSERT_TRUE(ini::write(ini(), "Parametros", "TIPO_CARACTERES", largo));
    ASSERT_TRUE(ini::write(ini(), "Parametros", "PREVISUALIZAR", largo));
    {
        gmi::frmCargarParametros frm;
        frm.colPlantillaForm(gestor.colDefiniciones());
        ASSERT_TRUE(frm.booCrearControles());
        // Row 9 is left as shown, 254 of its 300 characters, while row 7 is edited. Accept
        // compares the box with the text it first showed, so only the second counts as changed.
        EXPECT_EQ(qobject_cast<QLineEdit*>(frm.entradas()[9])->text().toStdString(), std::string(254, 'x'));
        qobject_cast<QLineEdit*>(frm.entradas()[7])->setText("S");
        frm.cmdAceptar()->click();
        EXPECT_TRUE(frm.booAceptar());
    }
    EXPECT_EQ(ini::readString(ini(), "Parametros", "TIPO_CARACTERES", ""), largo);
    EXPECT_EQ(ini::readString(ini(), "Parametros", "PREVISUALIZAR", ""), "S");
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(EntradaParametros, FewRowsKeepTheDesignedHeight)
{
    // Holds a single definition, taken from the manager by its NOMBRE.
    auto dos = Collection::create();
    dos->add(gestor.colDefiniciones()->collection("IDIOMA"), "IDIOMA");
    gmi::frmCargarParametros frm;
    frm.colPlantillaForm(dos);
    ASSERT_TRUE(frm.booCrearControles());
    // 2325 is the height the window starts with; one row does not change it, and the buttons must
    // still fall inside the window.
    EXPECT_EQ(frm.altoTwips(), 2325);
    EXPECT_GE(frm.cmdAceptar()->y(), 0);
    frm.show();
    saveWindowPicture(&frm, "frmCargarParametros_una");
}

TEST_F(EntradaParametros, TheManagerReadsTheWindowsFileAfterCancel)
{
    writeFile(ini(), "[Parametros]\nIDIOMA=E\n");
    gmi::instalarVentanasParametros();
    // Queued before the manager is called, because that call blocks in the modal window until
    // Cancel is pressed.
    QTimer::singleShot(0, [] {
        auto* frm = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (frm)
            frm->findChild<QPushButton*>("cmdCancelar")->click();
    });
    // Starts true so that the false expected below can only come from the call.
    bool aceptado = true;
    ASSERT_TRUE(gestor.booCargar_FicParametros("", aceptado));
    EXPECT_FALSE(aceptado);
    // Cancel still loads the parameters: IDIOMA comes from the file, and TIPO_CARACTERES, which
    // the file lacks, from its VALOR_DEFECTO.
    EXPECT_EQ(gestor.strParametro("IDIOMA"), "E");
    EXPECT_EQ(gestor.strParametro("TIPO_CARACTERES"), "ASCII");
    gmi::instalarServiciosVentanas(nullptr);
}

} // namespace

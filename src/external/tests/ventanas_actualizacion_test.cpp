// The update wizard, the notice and the settings dialog, driven offscreen
// as a user would, with a picture of each.
#include "external/cls_ges_actualiz.h"
#include "external/textos_externos.h"
#include "external/windows/f_app_param.h"
#include "external/windows/f_esc_carpeta.h"
#include "external/windows/f_zev_ftp.h"
#include "external/windows/frm_aviso.h"
#include "external/windows/ventanas_actualizacion.h"

#include "external_fixture.h"
#include "servidor_actualizaciones.h"

#include "common/widgets/controls.h"
#include "platform/end_request.h"
#include "platform/ini_file.h"
#include "platform/process.h"
#include "platform/text.h"
#include "platform/testing/captions_fit.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/tab_round.h"
#include "platform/testing/window_picture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <set>

#include <filesystem>

namespace fs = std::filesystem;
using kovel::controls::find;

namespace {

// Builds a fresh message table on each call, so no two windows share one. The tests use two
// languages, "C" with Spanish texts and "E" with Basque ones; parsapp picks the settings dialog's
// texts instead of those of the update windows.
std::shared_ptr<clsGesMsgDll> tabla(const char* idioma, bool parsapp = false)
{
    auto m = std::make_shared<clsGesMsgDll>();
    m->strIdioma = idioma;
    if (parsapp)
        kovel::externo::CargarMensajesPARSAPP(*m);
    else
        kovel::externo::CargarMensajesGESACTS(*m);
    return m;
}

// The index picks one of several controls that share a name, such as "cmd" 0, 1 and 2 in the
// wizard; -1 stands for a control named without an index.
QString caption(QWidget* w, const char* nombre, long indice = -1)
{
    return QString::fromStdString(kovel::controls::caption(find(w, nombre, indice)));
}

// The cast is unchecked, so the name must be that of a QPushButton. click() runs the connected
// handlers before it returns, so a step that downloads or checks a file is over when this comes
// back. On a disabled button click() does nothing.
void pulsar(QWidget* w, const char* nombre, long indice = -1)
{
    static_cast<QPushButton*>(find(w, nombre, indice))->click();
}

// Runs `accion` on the first modal window that shows (the window is shown
// by exec() after this returns). A window that never shows fails the test
// and nothing waits forever: the timer gives up after five seconds.
void alAbrirse(std::function<void(QWidget*)> accion)
{
    // On the heap because this function returns before the timer first fires; the callback
    // disposes of it on both of its ways out.
    auto* t = new QTimer;
    // The callback is not mutable, so the count sits behind a shared pointer, where it can change
    // and is shared by any copy of the callback.
    auto intentos = std::make_shared<int>(0);
    QObject::connect(t, &QTimer::timeout, [t, intentos, accion] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            // Stopped before the action runs: the action may process events of its own, and a
            // timer still running would then find the same window and act on it twice.
            // deleteLater() is needed because the timer is in the middle of emitting the signal
            // that got here.
            t->stop();
            t->deleteLater();
            accion(w);
        } else if (++*intentos > 500) {
            // Reached on the 501st tick without a modal window, about five seconds at 10 ms a
            // tick.
            t->stop();
            t->deleteLater();
            ADD_FAILURE() << "no modal window showed";
        }
    });
    // The ticks need a running event loop, which is the exec() of the window awaited. So call this
    // before the code that opens the window; whatever the action captures by reference must live
    // until that code returns.
    t->start(10);
}

} // namespace

// Fixture for the wizard: a loopback server offering version 1.3.0 and a process description for a
// program at version 1.2. Tests call publicar() first, then build the window on `proceso` or on a
// process of their own.
class VentanaActualizacion : public ExternalTest {
protected:
    // Members are destroyed in reverse order, so `proceso` goes before `ajustes`, to which it
    // holds a plain pointer, and the server goes last.
    ServidorActualizaciones servidor{scratch / "srv"};
    std::string ini = data + "/KOVEL09.INI";
    clsGesActualiz ajustes;
    ProcesoZevFtp proceso;

    void SetUp() override
    {
        // A fatal failure here makes googletest skip the test body, so no test goes on to build
        // addresses for a server that did not start.
        ASSERT_TRUE(servidor.enMarcha());
        // The mark goes in a different file from `ini`: the one zevIni() names, not the program's
        // own settings.
        kovel::ini::write(zevIni(), "ACTUALIZACIONES", "Marca", kMarcaPruebas);
        proceso.strArchivoINI = ini;
        proceso.strCarpetaTrabajo = work;
        proceso.strArchivoActualizaciones = servidor.url("ACT.IAV");
        proceso.booLogActivado = true;
        proceso.lngAppMajor = 1;
        proceso.lngAppMinor = 2;
        // A borrowed pointer: the fixture owns the object and keeps it alive for as long as
        // `proceso`.
        proceso.objGesActualiz = &ajustes;
    }
    // Publishes an installer and a descriptor that agrees with it, since size and digest are both
    // taken from the same string. To change the served bytes, call this again; replacing SETUP.BIN
    // alone would leave a descriptor with the old size and digest.
    void publicar(const std::string& contenido)
    {
        servidor.publicar("SETUP.BIN", contenido);
        servidor.publicar("ACT.IAV", descriptorDe(1, 3, 0, servidor.url("SETUP.BIN"),
                                                  static_cast<std::int64_t>(contenido.size()), digestDe(contenido)));
    }
};

// Walks the wizard from step 1 to its end once per language by pressing the same button, "cmd" 1,
// three times: to the version's news, to the details of the downloaded file, and to the update
// itself, which closes the window.
TEST_F(VentanaActualizacion, ThreeStepsInBothLanguages)
{
    for (const char* idioma : {"C", "E"}) {
        // Without this the second language would start with the installer downloaded by the first
        // still in the folder.
        fs::remove_all(work + "/Descargas");
        const std::string marcador = scratch / (std::string("instalado-") + idioma);
        // Padded to exactly 5000 bytes, a size the details list is expected to show below as
        // "5.000 Bytes".
        publicar(instaladorDePrueba(marcador, 5000));
        // A process of its own for each language, because the step reached and the wish to end the
        // program are kept in it; one reused from the first round would not start at step 1.
        ProcesoZevFtp p;
        p.strArchivoINI = ini;
        p.strCarpetaTrabajo = work;
        p.strArchivoActualizaciones = servidor.url("ACT.IAV");
        p.lngAppMajor = 1;
        p.lngAppMinor = 2;
        p.objGesMsg = tabla(idioma);
        F_ZEV_FTP w(p);
        w.show();
        QApplication::processEvents();
        const bool eu = std::string(idioma) == "E";
        EXPECT_EQ(w.windowTitle(), eu ? "Egunerapenen kudeaketa" : "Gestión de actualizaciones");
        EXPECT_EQ(caption(&w, "lbl"), eu ? "Aplikazioaren egunerazpen prozesua" : "Proceso de actualización de la aplicación");
        EXPECT_EQ(caption(&w, "lblPaso"), "1/3");
        // There is nothing before the first step, so button 0 is off here.
        EXPECT_FALSE(find(&w, "cmd", 0)->isEnabled());
        EXPECT_EQ(caption(&w, "cmd", 1), eu ? "&Hurrengoa" : "Si&guiente");
        EXPECT_EQ(caption(&w, "cmd", 2), eu ? "Segurtasun kopia egin . . ." : "Hacer copia de seguridad . . .");
        kovel::testing::saveWindowPicture(&w, std::string("F_ZEV_FTP_paso1_") + idioma);

        pulsar(&w, "cmd", 1);
        // Fatal, since the checks below make no sense on another step. On failure the message
        // shows the text of the last box, if there was one, which usually tells why the wizard
        // stayed.
        ASSERT_EQ(p.lngPaso(), 2) << (boxes.boxes().empty() ? "" : boxes.boxes().back().text);
        EXPECT_EQ(caption(&w, "lblPaso"), "2/3");
        EXPECT_TRUE(find(&w, "frmPaso", 2)->isVisible());
        EXPECT_FALSE(find(&w, "frmPaso", 1)->isVisible());
        // The news come in the user's language, and the Spanish text has several lines, so this
        // also checks that its line breaks reach the box.
        EXPECT_EQ(static_cast<QPlainTextEdit*>(find(&w, "txtVersion"))->toPlainText().toStdString(),
                  eu ? "Bertsioaren berrikuntzak" : "Novedades de la versión\n\n- Modelo 303 revisado");
        kovel::testing::saveWindowPicture(&w, std::string("F_ZEV_FTP_paso2_") + idioma);

        // This click fetches the installer and checks its digest, and returns when both are done;
        // hence step 3 can be tested on the next line without waiting.
        pulsar(&w, "cmd", 1);
        ASSERT_EQ(p.lngPaso(), 3) << (boxes.boxes().empty() ? "" : boxes.boxes().back().text);
        auto* lista = static_cast<QTreeWidget*>(find(&w, "lvDetalles"));
        // Fatal, because rows 2 and 4 are read by index below and topLevelItem() returns null past
        // the end.
        ASSERT_EQ(lista->topLevelItemCount(), 6);
        EXPECT_EQ(lista->topLevelItem(2)->text(2), "SETUP.BIN");
        // The thousands separator is a point in both languages.
        EXPECT_EQ(lista->topLevelItem(4)->text(2), "5.000 Bytes");
        // The button that moved the wizard forward now carries the caption of the update itself.
        EXPECT_EQ(caption(&w, "cmd", 1), eu ? "&Oraingotu" : "Actuali&zar");
        EXPECT_TRUE(find(&w, "lblStatus")->isHidden());
        kovel::testing::saveWindowPicture(&w, std::string("F_ZEV_FTP_paso3_") + idioma);

        // The last click only leaves a request in the process, to be read by the caller: the
        // program should end. The window closes by itself.
        pulsar(&w, "cmd", 1);
        EXPECT_TRUE(p.booTerminarAplicacion());
        EXPECT_FALSE(w.isVisible());
    }
}

// Acts on the window in the middle of a download: closing it must be refused, and its exit button,
// which then reads "Cancelar", must ask before stopping. After the cancel the wizard is still at
// step 2 and can be closed as usual.
TEST_F(VentanaActualizacion, CloseRefusedAndCancelThroughExitDuringDownload)
{
    // Large enough for the transfer to be seen in progress by the timer below; a file of a few
    // bytes could be over before its first tick.
    publicar(instaladorDePrueba(scratch / "nunca", 3000000));
    proceso.objGesMsg = tabla("C");
    F_ZEV_FTP w(proceso);
    w.show();
    pulsar(&w, "cmd", 1);
    ASSERT_EQ(proceso.lngPaso(), 2);
    // Emptied here so that the indices used below count from the second click: box 0 is text 61,
    // box 1 the cancel question and box 2 the final notice.
    boxes.clear();
    boxes.answer(kovel::MsgAnswer::OK);    // text 61
    boxes.answer(kovel::MsgAnswer::Yes);   // cancel the download
    bool intentado = false;
    std::string textoSalir;
    // A timer with interval 0 fires each time the event loop has nothing else to do. It is how the
    // test gets in while pulsar() below is still inside the download.
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, &w, [&] {
        const auto estado = caption(&w, "lblStatus").toStdString();
        // The status shows an amount in " Mb" once data is coming in, which is the sign that the
        // download is really under way. The flag makes the attempt happen once, as the timer goes
        // on firing.
        if (intentado || estado.find(" Mb") == std::string::npos)
            return;
        // Set before anything else: the calls below may process events, and the timer could then
        // enter this callback again.
        intentado = true;
        w.close();   // refused while the download runs
        // Read now because the caption goes back to "&Salir" when the download ends.
        textoSalir = caption(&w, "cmdSalir").toStdString();
        pulsar(&w, "cmdSalir");
    });
    vigia.start(0);
    // Does not return until the download has been cancelled from the timer's callback, so the
    // values it captured by reference are set by the next line.
    pulsar(&w, "cmd", 1);
    vigia.stop();
    // Without this check a download too quick to be caught would leave the attempt untested and
    // the cause of the later failures hidden.
    EXPECT_TRUE(intentado);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(textoSalir, "&Cancelar");
    EXPECT_EQ(proceso.lngPaso(), 2);
    // Fatal because boxes 1 and 2 are read next. More boxes than three are tolerated.
    ASSERT_GE(boxes.boxes().size(), 3u);
    EXPECT_EQ(boxes.boxes()[1].text, "¿Desea cancelar la descarga del archivo?");
    EXPECT_EQ(boxes.boxes()[2].text, "Descarga cancelada por el usuario");
    EXPECT_EQ(caption(&w, "cmdSalir"), "&Salir");
    // With no process running the same call that was refused before now closes the window.
    w.close();
    EXPECT_FALSE(w.isVisible());
}

// While the installer's digest is checked the window cannot be closed
// either; its exit button asks whether to cancel the check, and a No lets
// the check finish and the wizard reach its last step.
TEST_F(VentanaActualizacion, CloseRefusedDuringTheDigestCheckAndItsCancelQuestionAnsweredNo)
{
    // 2,097,153 bytes, one more than 2 MiB. The check has to last long enough for the timer to
    // find it running; if it did not, `intentado` would stay false and the test would fail.
    publicar(instaladorDePrueba(scratch / "nunca", 2 * 1024 * 1024 + 1));
    proceso.objGesMsg = tabla("C");
    F_ZEV_FTP w(proceso);
    w.show();
    pulsar(&w, "cmd", 1);
    ASSERT_EQ(proceso.lngPaso(), 2);
    boxes.clear();
    boxes.answer(kovel::MsgAnswer::OK);   // text 61
    boxes.answer(kovel::MsgAnswer::No);   // go on with the check
    bool intentado = false;
    bool visibleTrasCerrar = false;
    std::string textoSalir;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, &w, [&] {
        // Active process 2 is the digest check. Waiting for that value keeps the attempt from
        // falling in the download that comes before it.
        if (intentado || proceso.lngProcesoActivo() != 2)
            return;
        intentado = true;
        w.close();   // refused while the digest runs
        // Noted on the spot: the window is still open and the check still active right after
        // close(). Looking only at the end could not tell a refused close from one that stopped
        // the check.
        visibleTrasCerrar = w.isVisible() && proceso.lngProcesoActivo() == 2;
        textoSalir = caption(&w, "cmdSalir").toStdString();
        pulsar(&w, "cmdSalir");
    });
    vigia.start(0);
    // Covers download, check and question in one call; when it returns the check has finished and
    // the step has changed.
    pulsar(&w, "cmd", 1);
    vigia.stop();
    EXPECT_TRUE(intentado);
    EXPECT_TRUE(visibleTrasCerrar);
    EXPECT_EQ(textoSalir, "&Cancelar");
    // Exactly two: answering No brings no further box, unlike a cancel, which ends with a notice.
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[1].text, "¿Desea cancelar el proceso de comprobación de la integridad del archivo?");
    EXPECT_EQ(proceso.lngPaso(), 3);
    // The checked installer stays in the download folder for the last step.
    EXPECT_TRUE(fs::exists(work + "/Descargas/SETUP.BIN"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(caption(&w, "cmdSalir"), "&Salir");
    w.close();
    EXPECT_FALSE(w.isVisible());
}

// The notice answers through intOpcion(). Accepting with nothing marked gives 0, the second choice
// gives 1, and closing the window gives 0.
TEST_F(VentanaActualizacion, NoticeInBothLanguages)
{
    for (const char* idioma : {"C", "E"}) {
        frmAviso a;
        a.objGesMsg = tabla(idioma);
        a.show();
        QApplication::processEvents();
        const bool eu = std::string(idioma) == "E";
        EXPECT_EQ(a.windowTitle(), eu ? "Egunerapenen kudeaketa" : "Gestión de actualizaciones");
        EXPECT_EQ(caption(&a, "opt", 1), eu ? "Automatiko bilaketaren aukera desaktibatu"
                                           : "Desactivar la opción de búsqueda automática");
        EXPECT_EQ(caption(&a, "cmdAceptar"), eu ? "&Onartu" : "&Aceptar");
        // Neither choice is marked when the notice opens, so accepting right away must still yield
        // a definite value, the 0 expected below.
        EXPECT_FALSE(static_cast<QRadioButton*>(find(&a, "opt", 0))->isChecked());
        EXPECT_FALSE(static_cast<QRadioButton*>(find(&a, "opt", 1))->isChecked());
        kovel::testing::saveWindowPicture(&a, std::string("frmAviso_") + idioma);
        pulsar(&a, "cmdAceptar");
        EXPECT_EQ(a.intOpcion(), 0);
    }
    frmAviso a;
    a.objGesMsg = tabla("C");
    a.show();
    static_cast<QRadioButton*>(find(&a, "opt", 1))->setChecked(true);
    pulsar(&a, "cmdAceptar");
    EXPECT_EQ(a.intOpcion(), 1);
    // Accepting also lets go of the message table, so nothing should read it from the notice
    // afterwards.
    EXPECT_EQ(a.objGesMsg, nullptr);
    // This one is given no message table at all: the notice can be shown and closed without it.
    frmAviso cerrada;
    cerrada.show();
    static_cast<QRadioButton*>(find(&cerrada, "opt", 0))->setChecked(true);
    cerrada.close();
    EXPECT_EQ(cerrada.intOpcion(), 0);
}

// Fixture for the settings dialog. What a test writes to `ini` before abrir() is what the dialog
// shows; the file does not exist until a test or an accepted dialog writes it.
class DialogoParametros : public ExternalTest {
protected:
    std::string ini = data + "/KOVEL09.INI";
    std::unique_ptr<F_APP_PARAM> abrir(const char* idioma = "C", bool csa = true)
    {
        // The caller owns the dialog, and it is gone when the pointer goes out of scope. It is
        // shown with show(), not exec(), so the test keeps control and calls its methods directly.
        auto w = std::make_unique<F_APP_PARAM>();
        w->objGesMsg = tabla(idioma, true);
        w->strIni = ini;
        w->booHabilitarCSA = csa;
        w->strArchivoExe = put("KOVEL09", "programa");
        w->lngAppMajor = 1;
        w->lngAppMinor = 2;
        w->lngAppRevision = 3;
        // The file names of these two paths are what counts for a network installation: Accept
        // looks for them in the folder typed by the user. With folder R it needs R/KOVELN09.MDB
        // and R/DEDIVE09.MDB, whatever "/x" holds.
        w->strBaseDatosRed = "/x/KOVELN09.MDB";
        w->strBaseDatosEscritura = "/x/DEDIVE09.MDB";
        w->show();
        QApplication::processEvents();
        return w;
    }
    QRadioButton* opcion(QWidget* w, const char* nombre, int i) { return static_cast<QRadioButton*>(find(w, nombre, i)); }
    QLineEdit* caja(QWidget* w, const char* nombre) { return static_cast<QLineEdit*>(find(w, nombre)); }
    // The default tells a missing key from an empty one: "<ausente>" means never written, "" means
    // written without a value.
    std::string leer(const char* s, const char* k) { return kovel::ini::readString(ini, s, k, "<ausente>"); }
};

TEST_F(DialogoParametros, LoadsTheIniValues)
{
    // What the INI holds, then what the dialog must show. "S" with an empty or zero period is
    // option 0, "S" with 15 is option 1 with 15 in the box, and no Automatica key is option 2. The
    // installation type is network for "red" in small letters too, and local for "Local", an
    // unknown "X" or an empty value.
    struct Caso {
        std::string automatica, periodo, tipo;
        int comprobar;
        std::string intervalo;
        int instalacion;
    } casos[] = {
        {"S", "", "red", 0, "", 1}, {"S", "0", "Local", 0, "", 0}, {"S", "15", "X", 1, "15", 0},
        {"", "", "", 2, "", 0},
    };
    for (const auto& c : casos) {
        // Each case starts from no file; otherwise the last one, which needs Automatica to be
        // missing, would find the "S" of the case before.
        fs::remove(ini);
        if (!c.automatica.empty())
            kovel::ini::write(ini, "Actualizacion", "Automatica", c.automatica);
        kovel::ini::write(ini, "Actualizacion", "Periodo", c.periodo);
        kovel::ini::write(ini, "Instalacion", "TipoInstalacion", c.tipo);
        auto w = abrir();
        EXPECT_TRUE(opcion(w.get(), "optComprobar", c.comprobar)->isChecked()) << c.automatica << c.periodo;
        EXPECT_EQ(caja(w.get(), "txtIntervalo")->text().toStdString(), c.intervalo);
        // The box for the days can be edited only under the option that uses it, option 1.
        EXPECT_EQ(caja(w.get(), "txtIntervalo")->isEnabled(), c.comprobar == 1);
        EXPECT_TRUE(opcion(w.get(), "optTipoInstalacion", c.instalacion)->isChecked()) << c.tipo;
        EXPECT_EQ(find(w.get(), "cmdCarpetaRed")->isEnabled(), c.instalacion == 1);
    }
    auto w = abrir();
    // Eight characters: the seven of the program's name and the line break after it.
    EXPECT_EQ(caption(w.get(), "lblPrograma").toStdString().substr(0, 8), "KOVEL09\n");
    EXPECT_NE(caption(w.get(), "lblPrograma").toStdString().find("     v1.2.3"), std::string::npos);
}

// One dialog is taken through the refusals in the order Accept checks them, first the days, then
// the network folder, and then accepted. A second dialog opened on the resulting file switches
// everything the other way.
TEST_F(DialogoParametros, AcceptChecksThenWritesEverything)
{
    auto w = abrir();
    opcion(w.get(), "optComprobar", 1)->setChecked(true);
    // Empty, zero and not a number all get the same box.
    for (const char* malo : {"", "0", "ab"}) {
        caja(w.get(), "txtIntervalo")->setText(malo);
        boxes.clear();
        EXPECT_FALSE(w->booAceptar());
        // Fatal, as box 0 is read next; exactly one box also shows that Accept stops at the first
        // thing it refuses.
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, "Debe introducir un número de días superior a Cero");
        EXPECT_EQ(boxes.boxes()[0].title, "Configuración de la aplicación");
    }
    // Three refusals have not even created the file: nothing is written until all the checks pass.
    EXPECT_FALSE(fs::exists(ini));
    // Leaving the box rounds its number.
    caja(w.get(), "txtIntervalo")->setText("7.6");
    // setText() does not emit editingFinished(), so the test emits it to stand for the user
    // leaving the box. 7.6 becomes 8; 0.4 rounds to 0, which is shown as an empty box.
    emit caja(w.get(), "txtIntervalo")->editingFinished();
    EXPECT_EQ(caja(w.get(), "txtIntervalo")->text(), "8");
    caja(w.get(), "txtIntervalo")->setText("0.4");
    emit caja(w.get(), "txtIntervalo")->editingFinished();
    EXPECT_EQ(caja(w.get(), "txtIntervalo")->text(), "");

    // Network installation: empty, missing folder, one file only.
    caja(w.get(), "txtIntervalo")->setText("5");
    // click() emits clicked() as a user's click would; setChecked() would only change the state.
    opcion(w.get(), "optTipoInstalacion", 1)->click();
    const std::string red = mk("red");
    struct Caso {
        std::string carpeta, texto;
    } casos[] = {
        {"  ", "Debe indicar la carpeta de Red de Instalación de la aplicación"},
        {red + "/falta", "No se encuentra la carpeta de Red"},
        {red, "La carpeta de Red seleccionada no contiene una instalación en Red\r\n\r\nNo se han encontrado los "
              "archivos necesarios\r\n\r\n" + red + "/KOVELN09.MDB\r\n" + red + "/DEDIVE09.MDB"},
    };
    // One of the two required files is now there. The folder is still refused, and the box lists
    // both names, the present one included.
    put("red/KOVELN09.MDB", "x");
    for (const auto& c : casos) {
        caja(w.get(), "txtCarpetaRed")->setText(QString::fromStdString(c.carpeta));
        boxes.clear();
        // Moves the dialog away from the installation page, so that the check on page 1 below
        // proves that Accept itself brought the user to the page with the fault.
        w->SeleccionarOpcion(0);
        EXPECT_FALSE(w->booAceptar());
        EXPECT_EQ(w->intOpcionSeleccionada(), 1);
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, c.texto);
    }
    EXPECT_FALSE(fs::exists(ini));
    put("red/DEDIVE09.MDB", "x");
    // The leading space must not keep the folder from being found, and it is gone when the value
    // is read back.
    caja(w.get(), "txtCarpetaRed")->setText(QString::fromStdString(" " + red));
    boxes.clear();
    EXPECT_TRUE(w->booAceptar());
    EXPECT_EQ(boxes.boxes()[0].text, "Para que tengan efecto los cambios, debe reiniciar la aplicación");
    EXPECT_EQ(leer("Actualizacion", "Automatica"), "S");
    EXPECT_EQ(leer("Actualizacion", "Periodo"), "5");
    EXPECT_EQ(leer("Instalacion", "TipoInstalacion"), "RED");
    EXPECT_EQ(leer("Instalacion", "CarpetaRed"), red);   // as typed (the INI trims what it reads)
    // The backup key is written as well although the test never touched that page: Accept stores
    // all the settings, not just the changed ones.
    EXPECT_EQ(leer("CSA", "Activa"), "N");

    // Opened on the file just written. Turning the search off empties the period, and going back
    // to a local installation keeps the network folder for a later change of mind.
    auto otra = abrir();
    opcion(otra.get(), "optComprobar", 2)->setChecked(true);
    opcion(otra.get(), "optTipoInstalacion", 0)->click();
    EXPECT_TRUE(otra->booAceptar());
    EXPECT_EQ(leer("Actualizacion", "Automatica"), "N");
    EXPECT_EQ(leer("Actualizacion", "Periodo"), "");
    EXPECT_EQ(leer("Instalacion", "TipoInstalacion"), "LOCAL");
    EXPECT_EQ(leer("Instalacion", "CarpetaRed"), red);
}

// The network folder is shown whole, as long as it is: one the INI reader
// gives whole (250 to 255 characters, accented ones past 254 bytes too) is
// accepted and kept whole; a longer one is refused on Accept with a box
// naming the key and its length, in the user's language, and nothing is
// written; a local installation keeps it whole, never its first 255. What
// Accept keeps goes in one write.
TEST_F(DialogoParametros, TheNetworkFolderIsShownAndKeptWholeOrRefusedNeverCut)
{
    // Lengths are in characters, not bytes: 255 times "ñ" is within the limit though it takes more
    // than 255 bytes. The limit is inclusive, so 255 is accepted and 256 refused.
    struct Caso {
        long largo;
        const char* letra;
        const char* idioma;
    } casos[] = {{250, "a", "C"}, {254, "b", "E"}, {255, "c", "C"}, {256, "d", "C"}, {256, "d", "E"},
                 {255, "ñ", "E"}, {256, "é", "C"}};
    // A short name, to leave as much of the length as possible to the loop below.
    const std::string base = mk("r");
    for (const Caso& c : casos) {
        // Folders of at most 100 letters, the last of at least 2.
        std::string carpeta = base;
        // `resto` is how many characters are still missing; each pass adds a slash and n letters,
        // so it takes n + 1 of them.
        for (long resto; (resto = c.largo - kovel::text::len(carpeta)) > 0;) {
            // With 230 missing the passes add 100, 100 and 27 letters: 230 - 101 = 129, 129 - 101
            // = 28, and 28 is a slash and 27 letters. With 102 missing, 100 letters would leave
            // room for a slash alone, so 99 are taken. Names of 100 letters stay below the 255
            // bytes Linux file systems usually allow, even at two bytes a letter.
            const long n = resto <= 101 ? resto - 1 : (resto - 101 == 1 ? 99 : 100);
            carpeta += "/";
            for (long i = 0; i < n; ++i) carpeta += c.letra;
        }
        SCOPED_TRACE(std::to_string(c.largo) + c.letra + c.idioma + " " + std::to_string(carpeta.size()) + " bytes");
        // Checks the loop above: a scratch folder already longer than the length asked for would
        // leave the path too long without any other sign.
        ASSERT_EQ(kovel::text::len(carpeta), c.largo);
        fs::create_directories(carpeta);
        kovel::testing::writeFile(carpeta + "/KOVELN09.MDB", "x");
        kovel::testing::writeFile(carpeta + "/DEDIVE09.MDB", "x");
        fs::remove(ini);
        ASSERT_TRUE(kovel::ini::write(ini, "Instalacion", "TipoInstalacion", "RED"));
        ASSERT_TRUE(kovel::ini::write(ini, "Instalacion", "CarpetaRed", carpeta));
        auto w = abrir(c.idioma);
        // Given after the dialog is shown, in place of the "/x" paths from abrir(): Accept reads
        // them when it runs.
        w->strBaseDatosRed = carpeta + "/KOVELN09.MDB";
        w->strBaseDatosEscritura = carpeta + "/DEDIVE09.MDB";
        EXPECT_EQ(caja(w.get(), "txtCarpetaRed")->text().toStdString(), carpeta);
        // The whole file as it was, to compare byte by byte after a refusal.
        const std::string antes = kovel::testing::readFile(ini);
        boxes.clear();
        // How many times Accept made the INI appear in its folder, by creating it or by moving a
        // finished file onto its name. One write gives 1 and a refusal 0; a write for each key
        // would give more.
        int nombrado = 0;
        const bool aceptado = [&] {
            // The watch starts just before Accept, so the writes that prepared the file are not
            // counted. Non-blocking, because the loop below reads until the queue is empty and
            // would otherwise wait forever on its last read.
            const int fd = ::inotify_init1(IN_NONBLOCK);
            ::inotify_add_watch(fd, data.c_str(), IN_MOVED_TO | IN_CREATE);
            const bool r = w->booAceptar();
            // Aligned for inotify_event, as the records are read in place through a pointer of
            // that type.
            alignas(inotify_event) char buffer[16 * 1024];
            for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
                for (char* p = buffer; p < buffer + n;) {
                    const auto* e = reinterpret_cast<const inotify_event*>(p);
                    // `len` is 0 in an event without a name, and then there is no name to read.
                    // The folder holds other files, so the name has to match.
                    if (e->len > 0 && std::string(e->name) == "KOVEL09.INI") ++nombrado;
                    // Records vary in size: the fixed part plus `len` bytes, which include the
                    // padding after the name.
                    p += sizeof(inotify_event) + e->len;
                }
            ::close(fd);
            return r;
        }();
        // From 250 to 255 characters: accepted, stored whole and written in one go. The rest of
        // the loop is for the cases of 256.
        if (c.largo <= 255) {
            EXPECT_TRUE(aceptado);
            EXPECT_EQ(nombrado, 1);
            EXPECT_EQ(leer("Instalacion", "CarpetaRed"), carpeta);
            EXPECT_EQ(leer("Instalacion", "TipoInstalacion"), "RED");
            EXPECT_EQ(leer("CSA", "Activa"), "N");
            continue;
        }
        EXPECT_FALSE(aceptado);
        EXPECT_EQ(nombrado, 0);
        // The counter would miss a change made inside the existing file; this comparison would
        // not.
        EXPECT_EQ(kovel::testing::readFile(ini), antes);
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text,
                  std::string(c.idioma) == "E"
                      ? "Sare-karpetak (CarpetaRed) 256 karaktere ditu, eta ezin ditu 255 baino gehiago izan"
                      : "La carpeta de Red (CarpetaRed) tiene 256 caracteres, y no puede pasar de 255");
        // Three cases are refused, two of them in Spanish. Taking the picture for "d" alone gives
        // one for each language and keeps the accented case from replacing the first.
        if (std::string(c.letra) == "d")
            EXPECT_TRUE(kovel::testing::saveMessageBoxPicture(boxes.boxes()[0], c.idioma,
                                                              std::string("F_APP_PARAM_carpeta_larga_") + c.idioma));
        // Local: the folder the box shows is kept as it is, whole.
        opcion(w.get(), "optTipoInstalacion", 0)->click();
        // The same dialog, with the same folder of 256 characters in its box, is accepted once the
        // installation is local: the limit applies to a folder that is going to be used.
        EXPECT_TRUE(w->booAceptar());
        EXPECT_EQ(leer("Instalacion", "TipoInstalacion"), "LOCAL");
        EXPECT_EQ(leer("Instalacion", "CarpetaRed"), carpeta);
    }
}

// A network folder typed relative is taken against the current folder and
// stored so (".." kept, no link followed), in either language: a start from
// another folder finds the folder the user chose. Its length is checked on
// that form: a relative name that fits but whose absolute form does not is
// refused with its box. A local installation keeps the box's text as typed.
TEST_F(DialogoParametros, ARelativeNetworkFolderIsStoredAbsoluteAndItsLengthCheckedSo)
{
    // Changes the process's current folder and puts the former one back when it goes out of scope,
    // also when an ASSERT leaves the test early. `antes` is initialised before the constructor's
    // body runs, so it holds the folder from before the change.
    struct CarpetaActual {
        fs::path antes = fs::current_path();
        explicit CarpetaActual(const std::string& c) { fs::current_path(c); }
        ~CarpetaActual() { fs::current_path(antes); }
    };
    // The current folder for the cases: "shared" has the two required files, "x" is there to be
    // gone through with "..", and "enlace" is a link to "enlazada" beside it.
    const std::string actual = mk("actual");
    fs::create_directories(actual + "/enlazada");
    fs::create_symlink(actual + "/enlazada", actual + "/enlace");
    fs::create_directories(actual + "/shared");
    fs::create_directories(actual + "/x");
    kovel::testing::writeFile(actual + "/shared/KOVELN09.MDB", "x");
    kovel::testing::writeFile(actual + "/shared/DEDIVE09.MDB", "x");
    // What is typed and what the INI must hold. Outer spaces, a leading "./" and a final slash go
    // away, while ".." stays: "./x/../shared/" becomes the current folder followed by
    // "/x/../shared".
    struct Caso {
        std::string tecleada, guardada;
        const char* idioma;
    } casos[] = {
        {"shared", actual + "/shared", "C"},
        {"shared", actual + "/shared", "E"},
        {"  shared ", actual + "/shared", "E"},
        {"./x/../shared/", actual + "/x/../shared", "C"},
        // the link's ".." is the system's to take (to the parent of the
        // link's target), not the text's
        {"../actual/enlace/../shared", actual + "/../actual/enlace/../shared", "E"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tecleada + " " + c.idioma);
        // Declared before the dialog, so the dialog is destroyed first and spends its whole life
        // in this folder.
        CarpetaActual en(actual);
        fs::remove(ini);
        auto w = abrir(c.idioma);
        w->strBaseDatosRed = "/x/KOVELN09.MDB";
        w->strBaseDatosEscritura = "/x/DEDIVE09.MDB";
        opcion(w.get(), "optTipoInstalacion", 1)->click();
        caja(w.get(), "txtCarpetaRed")->setText(QString::fromStdString(c.tecleada));
        w->SeleccionarOpcion(1);
        // The padded spelling is left out, so there is one picture for each language.
        if (c.tecleada == "shared")
            EXPECT_TRUE(kovel::testing::saveWindowPicture(w.get(), std::string("F_APP_PARAM_carpeta_relativa_") +
                                                                       c.idioma));
        boxes.clear();
        EXPECT_TRUE(w->booAceptar()) << (boxes.boxes().empty() ? "" : boxes.boxes()[0].text);
        EXPECT_EQ(leer("Instalacion", "TipoInstalacion"), "RED");
        EXPECT_EQ(leer("Instalacion", "CarpetaRed"), c.guardada);
    }
    // 250 characters as typed, longer once absolute: refused, nothing written.
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        CarpetaActual en(actual);
        // 204 characters so far: "r/" is 2 and each name of 100 with its slash is 101. The next
        // line adds the 46 that are missing from 250.
        std::string relativa = "r/" + std::string(100, 'a') + "/" + std::string(100, 'b') + "/";
        relativa += std::string(250 - relativa.size(), 'c');
        ASSERT_EQ(relativa.size(), 250u);
        fs::create_directories(actual + "/" + relativa);
        // The current folder, a slash and 250 more, so it passes 255 as soon as the folder's own
        // path has five characters. The box must name this length, not the 250 typed.
        const long largo = static_cast<long>((actual + "/" + relativa).size());
        ASSERT_GT(largo, 255);
        fs::remove(ini);
        // The file starts as a local installation, so a refused change to network that wrote
        // something would show in the comparison below.
        ASSERT_TRUE(kovel::ini::write(ini, "Instalacion", "TipoInstalacion", "LOCAL"));
        const std::string antes = kovel::testing::readFile(ini);
        auto w = abrir(idioma);
        opcion(w.get(), "optTipoInstalacion", 1)->click();
        caja(w.get(), "txtCarpetaRed")->setText(QString::fromStdString(relativa));
        boxes.clear();
        EXPECT_FALSE(w->booAceptar());
        EXPECT_EQ(kovel::testing::readFile(ini), antes);
        ASSERT_EQ(boxes.boxes().size(), 1u);
        const std::string n = std::to_string(largo);
        EXPECT_EQ(boxes.boxes()[0].text,
                  std::string(idioma) == "E"
                      ? "Sare-karpetak (CarpetaRed) " + n + " karaktere ditu, eta ezin ditu 255 baino gehiago izan"
                      : "La carpeta de Red (CarpetaRed) tiene " + n + " caracteres, y no puede pasar de 255");
        // Local: the box's text kept as typed.
        opcion(w.get(), "optTipoInstalacion", 0)->click();
        EXPECT_TRUE(w->booAceptar());
        EXPECT_EQ(leer("Instalacion", "TipoInstalacion"), "LOCAL");
        // Still relative: a local installation does not use the folder, so it is neither made
        // absolute nor measured.
        EXPECT_EQ(leer("Instalacion", "CarpetaRed"), relativa);
    }
}

// With the backup option disabled, choosing page 2 leaves page 0 shown. The deletion is then
// tested by pressing its button directly, which works without its page being on view.
TEST_F(DialogoParametros, BackupFileDeletionAndDisabledOption)
{
    auto w = abrir("C", false);
    w->SeleccionarOpcion(2);
    EXPECT_EQ(w->intOpcionSeleccionada(), 0);   // cannot be chosen
    w->SeleccionarOpcion(3);
    EXPECT_EQ(caption(w.get(), "lblArchivoConfiguracion").toStdString(), ini);

    pulsar(w.get(), "cmdCSA");   // no ArchivoCSA: nothing
    EXPECT_TRUE(boxes.boxes().empty());
    const std::string csa = put("KOVEL09.CSA", "copia");
    // Written while the dialog is open: the button looks up the file when it is pressed, not when
    // the dialog loads.
    kovel::ini::write(ini, "CSA", "ArchivoCSA", csa);
    boxes.answer(kovel::MsgAnswer::Yes);
    pulsar(w.get(), "cmdCSA");
    EXPECT_FALSE(fs::exists(csa));
    // The question first, then the notice that the file is gone.
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[0].text, "¿Desea eliminar el archivo de copia de seguridad automática?");
    EXPECT_EQ(boxes.boxes()[1].text, "El archivo ya está eliminado");
}

// The button of the configuration-file option hands the INI file to the
// desktop opener as it is, whether the file exists or not; an opener that
// fails shows nothing, and the dialog stays open either way.
TEST_F(DialogoParametros, ConfigurationFileButtonOpensTheIniInTheDesktopOpener)
{
    std::vector<std::string> abiertos;
    bool abre = true;
    // Replaces the desktop opener with one that notes what it is given and answers with `abre`.
    // The call returns the former handler, which has to be put back.
    auto anterior = kovel::process::installShellOpenHandler([&](const std::string& destino) {
        abiertos.push_back(destino);
        return abre;
    });
    auto w = abrir();
    w->SeleccionarOpcion(3);
    EXPECT_TRUE(find(w.get(), "cmdArchivoConfiguracion")->isVisible());
    // Three presses in all: with no INI file yet, with one, and with an opener that reports
    // failure.
    pulsar(w.get(), "cmdArchivoConfiguracion");
    kovel::ini::write(ini, "Actualizacion", "Automatica", "S");
    pulsar(w.get(), "cmdArchivoConfiguracion");
    abre = false;
    pulsar(w.get(), "cmdArchivoConfiguracion");
    // Restored before the locals the handler refers to go out of scope; a later call to it would
    // use dead objects.
    kovel::process::installShellOpenHandler(anterior);
    EXPECT_EQ(abiertos, (std::vector<std::string>{ini, ini, ini}));
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_TRUE(w->isVisible());
    // Opening the file writes nothing into it.
    EXPECT_EQ(leer("Actualizacion", "Automatica"), "S");
    // Still missing, not empty: the dialog did not store its settings on the way.
    EXPECT_EQ(leer("Actualizacion", "Periodo"), "<ausente>");
}

// By keys only: each option is a Tab stop before the shown page's controls
// and Aceptar and Cancelar, Space, Return or Enter on it shows its page (as
// its click does) and leaves the dialog open; the backup option, when the
// dialog disables it, is out of the round and its keys show nothing.
TEST_F(DialogoParametros, EachPageIsReachedByTabAndOpenedBySpaceOrReturn)
{
    // Four rounds: both languages, each with and without the backup option, which is option 2.
    for (const char* idioma : {"C", "E"})
        for (const bool csa : {true, false}) {
            SCOPED_TRACE(std::string(idioma) + (csa ? " backup option" : " without it"));
            auto w = abrir(idioma, csa);
            w->activateWindow();
            // Key presses go to the focused control, and focusWidget() needs an active window, so
            // the window is made active and the events processed before the focus is looked at.
            QApplication::setActiveWindow(w.get());
            QApplication::processEvents();
            using kovel::testing::controlName;
            ASSERT_EQ(controlName(QApplication::focusWidget()), "lblOpcion 0");
            // The stops after the starting one, in order, ending where the round began. On page 0
            // that is the remaining options, the page's own control, and the two buttons.
            std::vector<std::string> vuelta{"lblOpcion 1", "lblOpcion 2", "lblOpcion 3", "optComprobar 0", "cmd 0",
                                            "cmd 1", "lblOpcion 0"};
            // Takes out "lblOpcion 2": the list starts at option 1, so option 2 is its second
            // element.
            if (!csa) vuelta.erase(vuelta.begin() + 1);
            const auto r = kovel::testing::tabRound();
            EXPECT_FALSE(r.trapped);
            EXPECT_EQ(r.stops, vuelta);
            // Each row is a key, then the control that must have the focus and the page that must
            // be shown after it. Tab moves the focus and leaves the page alone; Space, Return and
            // the keypad's Enter change the page and leave the focus. The rows follow on from each
            // other, so they cannot be reordered or removed singly.
            const struct {
                Qt::Key tecla;
                Qt::KeyboardModifiers mod;
                const char* foco;
                int pagina;   // the page shown after the key
            } conCopia[] = {
                {Qt::Key_Tab, Qt::NoModifier, "lblOpcion 1", 0},
                {Qt::Key_Space, Qt::NoModifier, "lblOpcion 1", 1},
                {Qt::Key_Tab, Qt::NoModifier, "lblOpcion 2", 1},
                {Qt::Key_Return, Qt::NoModifier, "lblOpcion 2", 2},
                {Qt::Key_Tab, Qt::NoModifier, "lblOpcion 3", 2},
                {Qt::Key_Enter, Qt::KeypadModifier, "lblOpcion 3", 3},
                {Qt::Key_Tab, Qt::NoModifier, "cmdArchivoConfiguracion", 3},
                {Qt::Key_Tab, Qt::ShiftModifier, "lblOpcion 3", 3},
                {Qt::Key_Tab, Qt::ShiftModifier, "lblOpcion 2", 3},
                {Qt::Key_Space, Qt::NoModifier, "lblOpcion 2", 2},
            },
              sinCopia[] = {
                  {Qt::Key_Tab, Qt::NoModifier, "lblOpcion 1", 0},
                  {Qt::Key_Return, Qt::NoModifier, "lblOpcion 1", 1},
                  {Qt::Key_Tab, Qt::NoModifier, "lblOpcion 3", 1},
                  {Qt::Key_Space, Qt::NoModifier, "lblOpcion 3", 3},
                  {Qt::Key_Tab, Qt::ShiftModifier, "lblOpcion 1", 3},
                  {Qt::Key_Tab, Qt::ShiftModifier, "lblOpcion 0", 3},
                  {Qt::Key_Return, Qt::NoModifier, "lblOpcion 0", 0},
              };
            int n = 0;
            // The two tables have different lengths, 10 and 7 rows, and so different array types;
            // as vectors both sides of the choice have the same type.
            for (const auto& p : csa ? std::vector(std::begin(conCopia), std::end(conCopia))
                                     : std::vector(std::begin(sinCopia), std::end(sinCopia))) {
                SCOPED_TRACE(++n);
                // Sent to whatever has the focus at that moment, so a wrong stop in one row
                // carries on into the next, as it would for a user.
                QTest::keyClick(QApplication::focusWidget(), p.tecla, p.mod);
                QApplication::processEvents();
                EXPECT_EQ(controlName(QApplication::focusWidget()), p.foco);
                EXPECT_EQ(w->intOpcionSeleccionada(), p.pagina);
                EXPECT_TRUE(find(w.get(), "fraOpcion", p.pagina)->isVisible());
                EXPECT_TRUE(w->isVisible()) << "Return is the option's, not the dialog's";
            }
            EXPECT_TRUE(boxes.boxes().empty());
            if (csa) kovel::testing::saveWindowPicture(w.get(), std::string("F_APP_PARAM_teclas_") + idioma);
        }
}

// Goes through the four pages of the settings dialog and then the folder chooser, checking
// captions and sizes and saving a picture of each.
TEST_F(DialogoParametros, PicturesInBothLanguages)
{
    for (const char* idioma : {"C", "E"}) {
        auto w = abrir(idioma);
        const bool eu = std::string(idioma) == "E";
        EXPECT_EQ(w->windowTitle(), eu ? "Aplikazioaren konfigurazioa" : "Configuración de la aplicación");
        EXPECT_EQ(caption(w.get(), "optComprobar", 1), eu ? "Noizbehinka egiaztatu" : "Comprobar cada cierto número de días");
        // The options' column keeps its width from page to page; every
        // page shows whole beside it.
        std::set<int> anchos;
        // The set keeps distinct widths, so one element after the four pages means the column
        // never changed.
        for (int i = 0; i < 4; ++i) {
            w->SeleccionarOpcion(i);
            QApplication::processEvents();
            anchos.insert(find(w.get(), "fraOpciones")->width());
            EXPECT_EQ(find(w.get(), "fraPrograma")->width(), find(w.get(), "fraOpciones")->width()) << i;
            EXPECT_EQ(kovel::testing::captionsCut(w.get()), std::vector<std::string>{}) << idioma << i;
            kovel::testing::saveWindowPicture(w.get(), "F_APP_PARAM_" + std::to_string(i) + "_" + idioma);
        }
        EXPECT_EQ(anchos.size(), 1u) << idioma << ::testing::PrintToString(anchos);
        F_ESC_CARPETA selector;
        selector.strIdioma = idioma;
        // Both input and result: the folder to start from, and after Aceptar() the one chosen.
        selector.strCarpeta = data;
        selector.show();
        QApplication::processEvents();
        EXPECT_EQ(selector.windowTitle(), eu ? "Karpeta aukeratu" : "Seleccionar Carpeta");
        EXPECT_EQ(caption(&selector, "cmd", 1), eu ? "&Ezeztatu" : "&Cancelar");
        kovel::testing::saveWindowPicture(&selector, std::string("F_ESC_CARPETA_") + idioma);
        selector.Seleccionar(work);
        selector.Aceptar();
        // Here booAceptar is a field that tells the caller the choice was accepted, while in
        // F_APP_PARAM it is the method that does the accepting.
        EXPECT_TRUE(selector.booAceptar);
        EXPECT_EQ(selector.strCarpeta, work);
    }
}

// The menu's update window and the start-up notice, through clsGesActualiz
// with the real windows installed.
class GestorConVentanas : public ExternalTest {
protected:
    std::string ini = data + "/KOVEL09.INI";
    void SetUp() override { kovel::externo::InstalarVentanasActualizacion(); }
    void TearDown() override { clsGesActualiz::InstalarVentanas({}); }
};

// GestionarActualizaciones() opens the wizard as a modal window and reports through its last two
// arguments: whether the program must end and whether the user asked for a backup.
TEST_F(GestorConVentanas, BackupButtonEndsTheMenuWindow)
{
    kovel::ini::write(ini, "GesAct", "Archivo", "https://actualizaciones.example.org/kovel/ACTUALIZACIONES.IAV");
    std::string titulo, log;
    // Prepared before the call below, which does not return until the window is closed. The locals
    // captured by reference are still alive then, as the action runs inside that call.
    alAbrirse([&](QWidget* w) {
        titulo = w->windowTitle().toStdString();
        kovel::testing::saveWindowPicture(w, "F_ZEV_FTP_menu_E");
        pulsar(w, "cmd", 2);
    });
    // `terminar` starts as true and `copia` as false, the opposite of what is expected, so both
    // have to be set by the call.
    bool terminar = true, copia = false;
    clsGesActualiz().GestionarActualizaciones(false, "E", ini, 1, 2, 0, work, terminar, copia);
    EXPECT_EQ(titulo, "Egunerapenen kudeaketa");
    EXPECT_FALSE(terminar);
    EXPECT_TRUE(copia);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    // rfind() from position 0 can match only at the start, so this tests how the text begins.
    EXPECT_EQ(boxes.boxes()[0].text.rfind("Gogoratu segurtasun kopia", 0), 0u);
    // The window's log: its header with the work folder and the address.
    log = kovel::testing::readFile(data + "/QELDA09_GDLL.LOG");
    EXPECT_NE(log.find("     Inicio Proceso \r\n"), std::string::npos);
    EXPECT_NE(log.find("     Carpeta Trabajo : " + work + "\r\n"), std::string::npos);
    EXPECT_NE(log.find("     Archivo acts.   : https://actualizaciones.example.org/kovel/ACTUALIZACIONES.IAV"),
              std::string::npos);
    // Zeroed, so if the log could not be examined its mode would be 0 and the check below would
    // fail.
    struct stat st{};
    ::stat((data + "/QELDA09_GDLL.LOG").c_str(), &st);
    // The mask leaves the permission bits out of the mode: only the file's owner can read and
    // write the log.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // Closed with its exit button: nothing asked of the caller.
    alAbrirse([&](QWidget* w) { pulsar(w, "cmdSalir"); });
    // `copia` comes in as true from the first call, so the false expected afterwards shows that
    // each call sets it anew.
    clsGesActualiz().GestionarActualizaciones(false, "C", ini, 1, 2, 0, work, terminar, copia);
    EXPECT_FALSE(terminar);
    EXPECT_FALSE(copia);
}

// The second choice of the notice is stored for good: Automatica becomes "N". The search does not
// run, and CheckAuto keeps its "N".
TEST_F(GestorConVentanas, NoticeAtStartUpSwitchesTheSearchOff)
{
    kovel::ini::write(ini, "Actualizacion", "Automatica", "S");
    kovel::ini::write(ini, "Actualizacion", "Periodo", "0");
    // This key is the guard of the search: "N" is what a search that did not finish leaves behind,
    // and it is what makes the notice show at the next start.
    kovel::ini::write(ini, "Actualizacion", "CheckAuto", "N");
    alAbrirse([&](QWidget* w) {
        static_cast<QRadioButton*>(find(w, "opt", 1))->setChecked(true);
        pulsar(w, "cmdAceptar");
    });
    // Both start with values the call must overwrite, so results left untouched would be noticed.
    bool hay = true;
    std::string mensaje = "x";
    clsGesActualiz().ComprobarActualizaciones(false, "C", ini, 1, 2, 0, work, hay, mensaje);
    EXPECT_EQ(kovel::ini::readString(ini, "Actualizacion", "Automatica", ""), "N");
    EXPECT_EQ(kovel::ini::readString(ini, "Actualizacion", "CheckAuto", ""), "N");
    EXPECT_FALSE(hay);
    EXPECT_EQ(mensaje, "");
}

// The start-up notice of a search that never came back, with a new version
// on offer: closed with its close box it is "try again" and the search runs;
// left by a request to end the program it starts nothing, and the guard,
// the settings and the server see nothing of it.
class AvisoConServidor : public GestorConVentanas {
public:
    // googletest declares TestBody() pure virtual; without this empty one the class could not be
    // instantiated.
    void TestBody() override {}
    // The notice shown by the start-up check and `alMostrarse` done to it;
    // what followed as one line ("CheckAuto N, Automatica S, 0 requests").
    std::string Comprobar(const std::function<void(QWidget*)>& alMostrarse)
    {
        ServidorActualizaciones servidor(scratch / "srv");
        // An ASSERT cannot be used in a function that returns a value, so the failure goes into
        // the text, which then matches neither test.
        if (!servidor.enMarcha()) return "no server";
        servidor.publicar("SETUP.BIN", "abcd");
        // Version 9.0.0 against the 1.2.0 passed below, so a search that does run is sure to find
        // something; the 4 is the size of "abcd".
        servidor.publicar("ACT.IAV", descriptorDe(9, 0, 0, servidor.url("SETUP.BIN"), 4, digestDe("abcd")));
        kovel::ini::write(zevIni(), "ACTUALIZACIONES", "Marca", kMarcaPruebas);
        kovel::ini::write(ini, "GesAct", "Archivo", servidor.url("ACT.IAV"));
        kovel::ini::write(ini, "Actualizacion", "Automatica", "S");
        kovel::ini::write(ini, "Actualizacion", "Periodo", "0");
        kovel::ini::write(ini, "Actualizacion", "CheckAuto", "N");
        std::string visto;
        alAbrirse([&](QWidget* w) {
            // Taken before the action, which may close the window; it shows in the result which
            // window opened.
            visto = w->objectName().toStdString();
            alMostrarse(w);
        });
        bool hay = false;
        std::string mensaje;
        clsGesActualiz().ComprobarActualizaciones(false, "C", ini, 1, 2, 0, work, hay, mensaje);
        // Built while the server object still exists, as it is asked for its requests here. A
        // missing key would appear as "-".
        return visto + ": CheckAuto " + kovel::ini::readString(ini, "Actualizacion", "CheckAuto", "-") +
               ", Automatica " + kovel::ini::readString(ini, "Actualizacion", "Automatica", "-") + ", " +
               std::to_string(servidor.peticiones().size()) + " requests, " + (hay ? "found" : "nothing found");
    }
    using GestorConVentanas::SetUp;
    using GestorConVentanas::TearDown;
};

TEST_F(GestorConVentanas, TheNoticeClosedWithItsCloseBoxSearchesAgain)
{
    AvisoConServidor aviso;
    aviso.SetUp();
    const std::string hecho = aviso.Comprobar([](QWidget* w) { w->close(); });
    aviso.TearDown();
    // One request: the search read the descriptor and did not fetch the installer. CheckAuto is
    // "S" again because the search came back.
    EXPECT_EQ(hecho, "frmAviso: CheckAuto S, Automatica S, 1 requests, found");
}

// Runs in the death test's child process and never returns. It writes what happened to stderr and
// gives the outcome in its exit code.
[[noreturn]] void avisoTrasPedirFin()
{
    // Declared outside the block so that the text outlives the fixture, which must be destroyed
    // inside it: _Exit() at the end runs no destructors.
    std::string hecho;
    {
        AvisoConServidor aviso;
        aviso.SetUp();
        // When the end of the program is requested, leaves the event loops, the notice's included,
        // without anybody having answered it.
        kovel::ending::installEndRequest([](int senal) { QCoreApplication::exit(kovel::ending::exitCodeFor(senal)); });
        hecho = aviso.Comprobar([](QWidget* w) {
            kovel::testing::saveWindowPicture(w, "frmAviso_fin_pedido");
            ::raise(SIGTERM);
        });
        aviso.TearDown();
    }
    // The parent process matches its pattern against stderr, so the result has to be written
    // there.
    std::cerr << hecho << std::endl;
    // 0 only if SIGTERM was recorded as the request, so a notice that went away for another reason
    // fails the test.
    std::_Exit(kovel::ending::endRequested() == SIGTERM ? 0 : 1);
}

TEST(GestorConVentanasDeathTest, TheNoticeLeftByAnEndRequestStartsNoSearch)
{
    // In a process of its own: the request is the process's for the rest of
    // its life.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In the "threadsafe" style googletest starts the test program anew and runs this test in it
    // up to the statement, so the signal reaches only that process. Zero requests and CheckAuto
    // still "N" show that the search never started.
    EXPECT_EXIT(avisoTrasPedirFin(), ::testing::ExitedWithCode(0),
                "frmAviso: CheckAuto N, Automatica S, 0 requests, nothing found");
}

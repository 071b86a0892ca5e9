// KOVEL09, the main program: runs the start-up and then the main window's
// event loop until the main window closes. A failed start ends the program
// with exit code 1.
//
// SIGTERM, SIGINT and SIGHUP end it as closing the main window does (the
// managers released, the network locks and presence file let go, the
// temporary folder removed), with exit code 128 + the signal. The request
// is acted on from the event loop: every open window's loop is left, every
// question (the one open, and any asked while the program unwinds) gets
// the answer that changes nothing, never its default, and a window left
// this way counts as cancelled, so the step that asked goes no further;
// what was running when it came (a database being replaced or copied back,
// a print module being waited for, which is asked to end too) finishes
// first. A request during the start-up ends the program at the step it
// came in: no further step is taken and nothing more is written, so a first
// run left this way is a first run again at the next start.
//
// KOVEL_SALIR_AL_MOSTRAR set to any value ends the program as soon as the
// main window has been shown (start-up measurements), and
// KOVEL_RESPUESTA_INSTALACION answers the first-run installation windows
// ("LOCAL", or "RED:" and the shared folder) and makes the run unattended:
// boxes take their default button, last year's import window presses the
// button KOVEL_RESPUESTA_IMPORTAR (2, nothing, by default).
#include "main-program/declarations/list/mostrar_periodo.h"
#include "main-program/draft/registro_borrador.h"
#include "main-program/exchange/window/f_proc_dec.h"
#include "main-program/model303/pantallas_303.h"
#include "main-program/model390/pantallas_390.h"
#include "main-program/model322/pantallas_322.h"
#include "main-program/model353/pantallas_353.h"
#include "main-program/simplified/pantallas_simplificado.h"
#include "main-program/servicios/servicios_copia_seguridad.h"
#include "main-program/servicios/servicios_documentos.h"
#include "main-program/servicios/servicios_externos.h"
#include "main-program/servicios/servicios_presentacion.h"
#include "main-program/shell/ventanas.h"
#include "main-program/shell/ventanas_ejercicio_anterior.h"
#include "main-program/shell/ventanas_instalacion.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/programa.h"
#include "main-program/taxpayers/reapertura_bd.h"
#include "main-program/taxpayers/windows/ventanas_declarantes.h"

#include "help/window/help_browser.h"
#include "platform/end_request.h"
#include "platform/gui/qt_platform.h"
#include "platform/gui/window_look.h"
#include "platform/memory.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/run_time_texts.h"

#include <QApplication>
#include <QTimer>

#include <cstdlib>
#include <future>
#include <optional>
#include <string>

namespace {

// About what the start-up's own thread takes from the heap up to the main
// window shown.
constexpr std::size_t kMemoriaArranque = 5 << 20;

// After a request to end the program: the end the main window's closing
// runs (nothing when it has run already), and the exit code.
std::optional<int> finPedido()
{
    const int senal = kovel::ending::endRequested();
    if (senal == 0) return std::nullopt;
    KOVEL_MAIN::FinalizarAplicacion();
    return kovel::ending::exitCodeFor(senal);
}

} // namespace

int main(int argc, char** argv)
{
    // Freed memory is kept for reuse, and the heap the start-up is about to
    // fill (the windows' images among it) is made ready on the side.
    kovel::memory::keepFreedMemory();
    const auto monton = kovel::memory::reserveHeap(kMemoriaArranque);
    auto preparada = std::async(std::launch::async, [monton] { kovel::memory::makeReady(monton); });
    QApplication app(argc, argv);
    // The system's error texts stay in English: boxes word them in the
    // program's language, not the system's.
    kovel::raiseSystemTextsInEnglish();
    kovel::ending::installEndRequest(
        [](int senal) { QCoreApplication::exit(kovel::ending::exitCodeFor(senal)); });
    // The splash window needs the font database a few steps into the
    // start-up, and the main window's menu bar an icon from the style, for
    // which Qt loads every image-format plugin: both are read on the side
    // meanwhile.
    auto fuentes = kovel::readFontsAndImageFormatsAhead();
    kovel::applyWindowLook();
    QApplication::setApplicationName(programa::kNombre);
    QApplication::setApplicationVersion(KOVEL_VERSION);
    // Unattended runs answer every box with its default button (on
    // standard error) instead of showing it.
    if (!std::getenv("KOVEL_RESPUESTA_INSTALACION")) kovel::installQtPlatform();
    kovel::setDefaultMessageTitle(programa::kTituloPrograma);
    // The data folder is made here once, never again while the program
    // runs: on a disk that went away it is not made anew on the bare mount
    // point, and a disk not connected at the start is said so.
    if (!kovel::paths::prepareDataFolder()) return 1;
    // The working folder next: every start clears what ended runs left.
    if (!kovel::paths::prepareTempFolder()) return 1;
    kovel::help::installHelpBrowser();
    shell::InstalarVentanas();
    shell::InstalarVentanasInstalacion();
    shell::InstalarVentanasEjercicioAnterior();
    ventanas_declarantes::Registrar();
    ventanas_declaraciones::Registrar();
    model303::RegistrarPantallas();
    model390::RegistrarPantallas();
    model322::RegistrarPantallas();
    model353::RegistrarPantallas();
    simplificado::RegistrarPantallas();
    servicios_externos::Registrar();
    servicios_presentacion::Registrar();
    servicios_documentos::Registrar();
    servicios_copia_seguridad::Registrar();
    intercambio::Registrar();
    borrador::Registrar();

    std::string linea;
    for (int i = 1; i < argc; ++i) linea += std::string(i > 1 ? " " : "") + argv[i];
    if (!KOVEL_MAIN::Main(linea)) return finPedido().value_or(1);
    if (const auto fin = finPedido()) return *fin;
    // A work database whose disk goes and comes back is opened again before
    // the next action of the user (its identity recorded now).
    reapertura_bd::Vigilar(app);
    if (std::getenv("KOVEL_SALIR_AL_MOSTRAR")) QTimer::singleShot(0, &app, [] { QApplication::exit(0); });
    const int codigo = QApplication::exec();
    return finPedido().value_or(codigo);
}

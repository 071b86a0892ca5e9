// TORMIK09: validates, prints and files the returns of a data file named by
// a parameter file, and reports in its error file and its exit code how the
// run ended (see tormik::CodigoSalida).
#include "print-module/core/principal.h"
#include "print-module/programa/ventanas_programa.h"

#include "platform/end_request.h"
#include "platform/gui/qt_platform.h"
#include "platform/gui/window_look.h"
#include "platform/memory.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/run_time_texts.h"

#include <QApplication>

#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // A run builds and drops the same structures for every return: freed
    // memory is kept for the next one instead of being given back to the
    // system and faulted in again.
    kovel::memory::keepFreedMemory();
    // Without a display (and no platform chosen) the program runs headless
    // instead of failing to open one.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    // The system's error texts stay in English: boxes word them in the
    // program's language, not the system's.
    kovel::raiseSystemTextsInEnglish();
    // SIGTERM, SIGINT or SIGHUP cancel the run at its next cancel point
    // (and leave a window waiting for the user, the print preview among
    // them, with nothing chosen in it); started by the main
    // program, that program's end is such a request too (the watch comes
    // after the request is installed for that). Either way the program
    // then ends as a cancelled run does, its temporary folder removed.
    kovel::ending::installEndRequest([](int) { QCoreApplication::exit(0); });
    kovel::ending::watchParent();
    // The first page printed needs the fonts and reads pictures: both are
    // made ready on the side while the run loads its definitions.
    auto fuentes = kovel::readFontsAndImageFormatsAhead();
    kovel::applyWindowLook();
    kovel::setDefaultMessageTitle("TORMIK09");
    const bool pantalla = tormik::programa::booHayPantalla();
    tormik::programa::InstalarVentanas(pantalla);
    // The data folder is made here once, never again while the program
    // runs: on a disk that went away it is not made anew on the bare mount
    // point, and a disk not connected at the start is said so.
    if (!kovel::paths::prepareDataFolder()) return tormik::SalidaSinArranque;
    // The working folder next: every start clears what ended runs left.
    if (!kovel::paths::prepareTempFolder()) return tormik::SalidaSinArranque;
    // A run is one step for the user: its folder lost is told once.
    kovel::tellLostWorkingFolderOnce();
    tormik::programa::RegistrarBibliotecas();

    std::vector<std::string> argumentos;
    for (int i = 1; i < argc; ++i) argumentos.emplace_back(argv[i]);
    // Without a display the parameter window cannot be asked for.
    if (argumentos.empty() && !pantalla) return tormik::SalidaNoInicializada;
    return tormik::Principal::Main(argumentos);
}

// clsGestorAyuda: builds the page path, then either hands the address to a
// help browser window shown modally or looks up and starts the program the
// desktop associates with the page. Every step traps its own failure, shows
// it under the title "Gestor Ayuda" and goes on, so nothing reaches the
// caller.
#include "help/gestor_ayuda.h"

#include "common/zeg_fic.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <QFileInfo>
#include <QString>
#include <QUrl>

#include <optional>
#include <utility>

namespace kovel::help {

namespace {

constexpr const char* kTitulo = "Gestor Ayuda";

// What the Windows lookup answered for success: any value above 32.
constexpr long kEncontrado = 42;

HelpWindowFactory& windowFactory()
{
    static HelpWindowFactory factory;
    return factory;
}

long findWithPlatform(const std::string& file, std::string& program)
{
    std::string error;
    std::optional<std::string> found = process::associatedProgram(file, &error);
    if (found) {
        program = *found;
        return kEncontrado;
    }
    if (error == "File not found") return 2;
    if (error == "No association for file extension") return 31;
    return 0;
}

ProgramFinder& programFinder()
{
    static ProgramFinder finder = findWithPlatform;
    return finder;
}

long openWithPlatform(const std::string& file, const std::string& parameters)
{
    // A program is started from an argument list, never through a shell, so
    // the page path arrives as one argument whatever it holds.
    if (parameters.empty()) return process::shellOpen(file) ? kEncontrado : 0;
    return process::start({file, parameters}) ? kEncontrado : 0;
}

DocumentOpener& documentOpener()
{
    static DocumentOpener opener = openWithPlatform;
    return opener;
}

// The address of a local file as a browser is given it: "file://" and the
// absolute path, encoded. Writing "file:///" before a path that already
// starts with "/" would give a fourth slash, and a blank in a folder name
// would cut the address.
std::string strURLFichero(const std::string& strRuta)
{
    const QString absolute = QFileInfo(QString::fromStdString(strRuta)).absoluteFilePath();
    return QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded).toStdString();
}

HelpWindow& requireWindow(const std::unique_ptr<HelpWindow>& window)
{
    if (!window) throw RuntimeError(91, "Object variable or With block variable not set");
    return *window;
}

} // namespace

HelpWindowFactory installHelpWindowFactory(HelpWindowFactory factory)
{
    return std::exchange(windowFactory(), std::move(factory));
}

ProgramFinder installProgramFinder(ProgramFinder finder)
{
    if (!finder) finder = findWithPlatform;
    return std::exchange(programFinder(), std::move(finder));
}

DocumentOpener installDocumentOpener(DocumentOpener opener)
{
    if (!opener) opener = openWithPlatform;
    return std::exchange(documentOpener(), std::move(opener));
}

std::string strTextoErrorBusqueda(long lngCodigo)
{
    switch (lngCodigo) {
    case 2: return "File not found";
    case 3: return "Path not found";
    case 5: return "Access denied";
    case 8: return "Out of memory";
    case 11: return "Invalid EXE file or error in EXE image";
    case 26: return "A sharing violation occurred";
    case 27: return "Incomplete or invalid file association";
    case 28: return "DDE Time out";
    case 29: return "DDE transaction failed";
    case 30: return "DDE busy";
    case 31: return "No association for file extension";
    case 32: return "DLL not found";
    default: return "Unknown error";
    }
}

} // namespace kovel::help

using namespace kovel;
using namespace kovel::help;

kovel::Value clsGestorAyuda::Ayuda(const std::string& p_strRuta, const std::string& p_strNombre,
                                   const std::string& p_strIdioma, const std::string& p_strMarcador,
                                   const std::string& p_strExtenFichero)
{
    ErrorTrap trap;
    std::string strPagina;
    trap.step(kTitulo, [&] {
        strPagina = paths::nativePath(ZEG_FIC::strComponerRuta(p_strRuta, p_strNombre) + "_" + p_strIdioma + "." +
                                      p_strExtenFichero);
    });

    // The extension test is exact: "html" in lower case is not a help page
    // for the window and goes to the associated program.
    if (p_strExtenFichero == "HTML" || p_strExtenFichero == "HTM") {
        std::unique_ptr<HelpWindow> ventana;
        trap.step(kTitulo, [&] {
            if (!windowFactory()) throw RuntimeError(err::ObjectRequired, "Object required");
            ventana = windowFactory()();
        });
        trap.step(kTitulo, [&] { requireWindow(ventana).setIdioma(p_strIdioma); });
        // "#" goes on even with an empty bookmark; the window drops a lone
        // trailing "#" where it matters.
        trap.step(kTitulo, [&] { requireWindow(ventana).setURL(strPagina + "#" + p_strMarcador); });
        trap.step(kTitulo, [&] { requireWindow(ventana).showModal(); });
        trap.step(kTitulo, [&] { ventana.reset(); });
        return {};
    }

    std::string strPrograma;
    long lngResultado = 0;
    trap.step(kTitulo, [&] { lngResultado = programFinder()(strPagina, strPrograma); });
    if (lngResultado <= 32) {
        showMessage(MsgIcon::None, MsgButtons::OK, "", strTextoErrorBusqueda(lngResultado));
        return {};
    }

    bool booNavegador = false;
    trap.step(kTitulo, [&] {
        booNavegador = text::instr(text::ucase(ZEG_FIC::strExtraerNombreFichero(strPrograma)), "IEXPLORE") > 0;
    });
    if (booNavegador) {
        // A browser that understands bookmarks is started on page#bookmark.
        if (!text::trim(p_strMarcador).empty())
            trap.step(kTitulo, [&] { lngAbrirDocumento(strPrograma, strPagina + "#" + p_strMarcador); });
        else
            trap.step(kTitulo, [&] { lngAbrirDocumento(strPagina, ""); });
    } else {
        trap.step(kTitulo, [&] { lngAbrirDocumento(strURLFichero(strPagina), ""); });
    }
    return {};
}

void clsGestorAyuda::MostrarAyuda(const std::string& p_strNombre, const std::string& p_strIdioma,
                                  const std::string& p_strMarcador, const std::string& p_strExtenFichero)
{
    try {
        (void)Ayuda(m_strRuta, p_strNombre, p_strIdioma, p_strMarcador, p_strExtenFichero);
    } catch (...) {
        // The caller always sees the call succeed; Ayuda has already told
        // the user what went wrong.
    }
}

long clsGestorAyuda::lngAbrirDocumento(const std::string& strFichero, const std::string& strParametros)
{
    return documentOpener()(strFichero, strParametros);
}

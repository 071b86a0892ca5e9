/*
 * Gives the filing windows their printers through three pieces of shared state: an optional
 * replacement for the system's printer list, the remembered current printer, and an optional maker
 * of line printers. Every print asks ImpresoraDeLineas for a printer, which uses the installed
 * maker if there is one and otherwise builds a Qt printer by name. After the job,
 * AvisarFicheroImpreso tells the user about a written file.
 */
#include "filing/impresoras.h"

#include "common/widgets/qt_line_printer.h"
#include "platform/gui/printer_list.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"

#include <QPrinter>
#include <optional>

namespace gpre {

namespace {
FuenteImpresoras& fuente()
{
    static FuenteImpresoras f;
    return f;
}
// No value means that no printer has been asked for or chosen yet; an empty name that was set
// counts as a choice.
std::optional<std::string>& impresoraActualGuardada()
{
    static std::optional<std::string> nombre;
    return nombre;
}
FabricaImpresoraLineas& fabricaLineas()
{
    static FabricaImpresoraLineas f;
    return f;
}
} // namespace

FuenteImpresoras InstalarFuenteImpresoras(FuenteImpresoras p_fuente)
{
    // The previous source goes back to the caller, who can install it again to undo the
    // replacement.
    FuenteImpresoras anterior = std::move(fuente());
    fuente() = std::move(p_fuente);
    return anterior;
}

ListaImpresoras ImpresorasInstaladas()
{
    if (fuente())
        return fuente()();
    return {kovel::printers::names(), kovel::printers::defaultName()};
}

std::string ImpresoraActual()
{
    // The default is looked up once and then kept, so a source installed after the first call no
    // longer changes the current printer.
    if (!impresoraActualGuardada())
        impresoraActualGuardada() = ImpresorasInstaladas().porDefecto;
    return *impresoraActualGuardada();
}

void ImpresoraActual(const std::string& p_strNombre)
{
    impresoraActualGuardada() = p_strNombre;
}

FabricaImpresoraLineas InstalarImpresoraLineas(FabricaImpresoraLineas p_fabrica)
{
    FabricaImpresoraLineas anterior = std::move(fabricaLineas());
    fabricaLineas() = std::move(p_fabrica);
    return anterior;
}

std::unique_ptr<kovel::LinePrinter> ImpresoraDeLineas(const std::string& p_strNombre)
{
    if (fabricaLineas())
        return fabricaLineas()(p_strNombre);
    std::string fallo;
    std::unique_ptr<QPrinter> impresora = kovel::printers::make(p_strNombre, nullptr, &fallo);
    if (!impresora)
        throw kovel::RuntimeError(482, fallo);
    return std::make_unique<kovel::QtLinePrinter>(std::move(impresora));
}

void AvisarFicheroImpreso(const kovel::LinePrinter& p_Impresora, const std::string& p_strIdioma,
                          const std::string& p_strTitulo)
{
    const std::string fichero = p_Impresora.fileWritten();
    // No file name means there is no file to report, and no box appears.
    if (fichero.empty())
        return;
    kovel::showInformation(p_strTitulo, (p_strIdioma == "E" ? "Zerrenda PDF fitxategi honetan gorde da: "
                                                             : "El listado se ha guardado en el fichero PDF: ") +
                                            fichero);
}

} // namespace gpre

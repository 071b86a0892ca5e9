// The printers the filing dialogs offer and print their list on: the
// system's printers and the default one, as kovel::printers gives them, and
// the library's current printer: the one name the error listing and the
// file viewer print on, at first the default printer, replaced by the
// printer chosen in either window's list for every later print.
// "PDF" is always there, so the branches for a machine without printers
// (OK disabled, the list not printed) are reached only through a list a
// test installs here.
#pragma once

#include "common/widgets/line_printer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gpre {

struct ListaImpresoras {
    std::vector<std::string> nombres;
    std::string porDefecto;
};
using FuenteImpresoras = std::function<ListaImpresoras()>;

// Installs the list to use in place of the system's (nothing: the system's
// again); returns the one installed before.
FuenteImpresoras InstalarFuenteImpresoras(FuenteImpresoras p_fuente);
ListaImpresoras ImpresorasInstaladas();

// The library's current printer.
std::string ImpresoraActual();
void ImpresoraActual(const std::string& p_strNombre);

// A line printer on the named printer (a "PDF" job writes a new file in the
// PDF folder); a test may install its own maker (nothing: the real one
// again), which returns the one installed before. Throws 482 "Printer
// error" when there is no such printer.
using FabricaImpresoraLineas = std::function<std::unique_ptr<kovel::LinePrinter>(const std::string& p_strNombre)>;
FabricaImpresoraLineas InstalarImpresoraLineas(FabricaImpresoraLineas p_fabrica);
std::unique_ptr<kovel::LinePrinter> ImpresoraDeLineas(const std::string& p_strNombre);

// After a listing was printed: when it went to a file (the "PDF" printer),
// an information box under the title tells the user which, as the draft
// listing does ("E" Basque, else Spanish).
void AvisarFicheroImpreso(const kovel::LinePrinter& p_Impresora, const std::string& p_strIdioma,
                          const std::string& p_strTitulo);

} // namespace gpre

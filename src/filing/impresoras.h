// The printers the filing dialogs offer and print their list on: the
// system's printers and the default one, as kovel::printers gives them.
// "PDF" is always there, so the branches for a machine without printers
// (OK disabled, the list not printed) are reached only through a list a
// test installs here.
#pragma once

#include <functional>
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

} // namespace gpre

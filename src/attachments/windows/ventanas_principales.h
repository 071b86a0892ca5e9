// The document's main window for a show call: created, initialised with the
// document and its two person collections, shown modally, dropped.
#pragma once

#include "platform/collection.h"

#include <string>

namespace adjuntos {

class clsDocumento;

void MostrarVentanaPrincipal(clsDocumento& p_objDocumento, const kovel::CollectionPtr& p_colContribuyente,
                             const kovel::CollectionPtr& p_colRepresentante, const std::string& p_strIdioma,
                             const std::string& p_strModelo);

} // namespace adjuntos

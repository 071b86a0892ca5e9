// The consistency rules of the print definition tables, as the print engine
// and the print module rely on them: unique page codes, codes from the
// engine's sets, page marks that their document registers, every printed
// box backed by the box master and by exactly one property of the object
// definitions (with its box number and a box type of the same kind),
// number and amount boxes wide enough for the largest value their property
// allows, positions inside the sheet, lists of the current kind only whose
// annex pages are annex pages of the same document (ANEXO "A"; "S" marks the
// continuation page of a group's entity list, printed as an ordinary page), never mixed on one page
// with lists that continue on the page itself.
#pragma once

#include "platform/database.h"

#include <memory>
#include <string>
#include <vector>

namespace impresion_prueba {

// One line per broken rule; empty when the definitions hold.
std::vector<std::string> comprobarDefiniciones(const std::shared_ptr<kovel::db::Database>& p_Dtb,
                                               const std::string& p_strTablaObjetos = "MI_OBJETOS");

} // namespace impresion_prueba

// The printed list of the filing selection: a title, the column headings
// between dashed rules, one line per stored return and a closing count, laid
// out in blanks for a fixed-pitch font, Courier New 8 in landscape. The
// selection window and the filing manager print the same listing, one from
// its loaded rows, the other from a recordset; both lay it out here.
//
//   -------------------------   rule: as long as the heading line
//        TITLE
//   -------------------------
//        <heading>              five blanks, " title" per visible column,
//   -------------------------   five blanks
//                               empty line
//        <row> ...              five blanks, " cell" per visible column
//                               empty line
//   -------------------------
//        COUNT LABEL: n
//   -------------------------
#pragma once

#include "common/widgets/line_printer.h"
#include "platform/collection.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gpre {

inline constexpr const char* kFuenteListado = "Courier New";
inline constexpr int kTamanoListado = 8;

class clsGesPresentacion;

// The columns' part of the heading line and of a row line: for each visible
// column of the manager one blank and the column's title (or the row's cell
// under its table column) laid out to the column's width. A failure (a row
// without the cell of a visible column) is shown in a box with an empty
// title and gives the empty text, so no partial line is printed.
std::string strLineaCabecera(clsGesPresentacion& p_objGesPresentacion);
std::string strLineaFila(clsGesPresentacion& p_objGesPresentacion, const kovel::CollectionPtr& p_colFila);

// The listing's lines, in order, from the columns' part of the heading line
// and of each row line.
std::vector<std::string> LineasListado(const std::string& p_strTitulo, const std::string& p_strEtiquetaNumero,
                                       const std::string& p_strLineaCabecera,
                                       const std::vector<std::string>& p_strFilas);

// Prints the lines in Courier New 8, landscape, on the default printer (or
// the one a test installs). Nothing happens when no printer is installed. A
// failure shows its description titled "Imprimir Lista" and skips the rest
// of the printing. A listing that went to a PDF file names it in a box in
// the language given.
void ImprimirListado(const std::vector<std::string>& p_strLineas, const std::string& p_strIdioma = "C");

// The printer of the listings; nothing installed: the system's default.
using FabricaImpresoraListado = std::function<std::unique_ptr<kovel::LinePrinter>()>;
FabricaImpresoraListado InstalarImpresoraListado(FabricaImpresoraListado p_fabrica);

} // namespace gpre

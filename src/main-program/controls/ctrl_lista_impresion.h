// The listing of a paged list: every record of its query as fixed-width
// text lines on a line printer, with a title block, the column header, one
// numbered line per record with its mark, and column totals. Everything is
// counted in characters; each line goes out through ZEG_IMP::ImprimirCadena.
//
//   rule / [title block / empty / rule] / header / rule / empty /
//   "   1.*" cells ... / [empty / rule / totals / rule]
//
// Columns of width 0 are not printed but keep their number. A column starts
// as wide as its maximum length and widens to its longest cell; amount and
// percentage columns also widen to their longest formatted figure and
// total, so that no printed figure is ever cut.
#pragma once

#include "common/widgets/line_printer.h"
#include "platform/collection.h"

#include <cstdint>
#include <functional>
#include <string>

namespace kovel::lista {

struct ParametrosImpresion {
    std::string strTitulo;
    std::string strSubTitulo;
    std::string strTituloModelo;
    CollectionPtr colFilas;        // rows of the record reader, in query order
    CollectionPtr colDefinicion;   // the list's column definitions
    bool booHorizontal = true;
    std::int32_t lngTamanoFuente = 0;
    CollectionPtr colTotales;      // field names of the columns to total, or none
    int intIdioma = 0;             // text offset: 0 Spanish, 100 Basque
    std::string strFecha;          // the date and time printed in the title block
    std::string strHora;
    // Lets the host rewrite each record's row and set its mark before the
    // record is measured; the mark carries over to the following records.
    std::function<void(CollectionPtr&, std::string&)> antesDeMostrar;
};

// Prints the whole document and ends it, even after failures; a failing step
// is shown in an information box titled "Imprimir ListView" and skipped.
void ImprimirListView(LinePrinter& p_Impresora, const ParametrosImpresion& p);

} // namespace kovel::lista

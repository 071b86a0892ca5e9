// The rules of the paged list that need no window: the record reader that
// turns recordset rows into row collections, the page rule, the text
// matches of the search, the fitting of listing cells, the number formats of
// amount and percentage columns, the moving of a row in the sort dialog's
// order list, and the column alignment code. The list control and its
// dialogs call these; the tests hold them to their tables of cases.
#pragma once

#include "platform/collection.h"
#include "platform/recordset.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovel::lista {

// One row collection per record, in record order and without keys: every
// field under its name (a null stays null), then the record number
// (absolute position + 1) under "K_CLAVE". Reads at most p_lngMaximo
// records (-1: all) from the first one. No recordset gives an empty
// collection; a recordset without records, or any failure (two fields of one
// name), gives nullptr, silently.
CollectionPtr colCargarFilas(db::Recordset* p_rs, std::int32_t p_lngMaximo);

// Rows per page: p_lngFilasPagina when it is not 0; otherwise the design
// list height over 225 twips a row, less 250 twips when the columns are
// wider than the list (its horizontal scroll bar takes a row). Never below 1.
std::int32_t lngFilasPorPagina(std::int32_t p_lngFilasPagina, std::int32_t p_lngAlturaDiseno,
                               std::int32_t p_lngAnchoColumnas, std::int32_t p_lngAnchoLista);

// The page rule for R records and P rows a page: up to P + 2 records make one
// page of P + 2 rows; more make ceil(R / P) pages of P rows.
std::int32_t lngTamanoPagina(std::int32_t p_lngRegistros, std::int32_t p_lngFilas);
std::int32_t lngNumeroPaginas(std::int32_t p_lngRegistros, std::int32_t p_lngFilas);
// The page (1-based) and the row on it (1-based) of record n for page size S.
struct PosicionRegistro {
    std::int32_t pagina = 0;
    std::int32_t fila = 0;
};
PosicionRegistro posicionRegistro(std::int32_t p_lngNumero, std::int32_t p_lngTamanoPagina);

// The page number typed into the page box: the number before the first "/"
// (or of the whole text), rounded to the nearest whole number, halves to
// even; 0 for none.
std::int32_t lngPaginaTecleada(const std::string& p_strTexto);
// Whether the page box takes a typed character: digits, backspace (8) and a
// first "/".
bool booTeclaPaginaAdmitida(int p_intTecla, const std::string& p_strTexto);

// The search match, as a number text greater than "0" when the value
// matches: mode 0 the position of the text inside the value, mode 1 "1" for
// equal texts, mode 2 "1" when the value begins with the text; both trimmed,
// without regard to case.
std::string intBuscarCadena(const std::string& p_strTexto, const std::string& p_strValor, int p_intModo);

// A listing cell: trimmed, cut to its first p_lngAncho characters, padded to
// exactly that width (0 left, 1 right, 2 centred).
std::string strAjustar(const std::string& p_strTexto, std::int32_t p_lngAlineacion, std::int32_t p_lngAncho);

// Column alignment of a definition's code: "I" 0 left, "D" 1 right, else 2.
std::int32_t lngAlinearColumna(const std::string& p_strCodigo);

// A number in the form "##,##0." with p_intDecimales decimals, separators
// from the regional setting ("##,##0.00" is 2).
std::string strFormatoNumero(double p_dblNumero, int p_intDecimales);
// A cell's text read as a number: the whole text, in the user's number
// format (as strTextoValor writes values).
bool booLeerNumero(const std::string& p_strTexto, double& p_dblNumero);

// The text of a value as the list shows and prints it: dates "DD/MM/YYYY",
// numbers with the regional decimal separator, nulls empty.
std::string strTextoValor(const Value& p_valor);

// The order clause of an order: "NOMBRE ASC,NIF DESC" (item 1, a blank and
// item 2 of each entry).
std::string strListaOrden(const CollectionPtr& p_colOrden);

// The order list's rows after the row at 1-based position o is dropped on
// the row at position t: the old positions, in their new order.
std::vector<int> ReordenarPosiciones(int p_intOrigen, int p_intDestino, int p_intFilas);

} // namespace kovel::lista

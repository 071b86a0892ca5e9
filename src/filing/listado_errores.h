// The printed listing of the error tree: one line per node of the tree
// window, indented two blanks a level, lines longer than 110 characters cut
// at a blank with continuation lines hanging under the text after the first
// colon, and pages of 78 listing lines under an 8-line header:
//
//   ____________________________ ... (125)
//                                                   (125 blanks)
//   <90 blanks> Fecha dd/mm/yyyy
//        <title, 70 wide>          <15 blanks>  Hora HH:MM:SS
//   <90 blanks>Página n/N
//   <90 blanks>Modelo 303
//   ____________________________ ... (125)
//                                                   (125 blanks)
//
// The layout is plain text for a fixed-pitch font (Courier New 8, portrait),
// built in full before the first page, so it is tested without a printer.
#pragma once

#include "common/widgets/line_printer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gpre {

inline constexpr int kAnchoLineaListado = 110;
inline constexpr int kLineasPorPagina = 78;
inline constexpr int kMaximoNodosListado = 5000;
inline constexpr const char* kLineaTruncado =
    "---------- Listado truncado por excesivo número de líneas -------------";
inline constexpr const char* kLetraListadoErrores = "Courier new";

// The text of an error line of the tree: "F: M 'V'" and its shorter forms
// (each part left out when empty; the texts are not trimmed before the
// test, the joined text is).
std::string strTextoError(const std::string& p_strMensaje, const std::string& p_strCampo,
                          const std::string& p_strValor);

// The last blank at or before position p_lngMaximo (1-based, looking back
// from it), else p_lngMaximo.
std::int32_t lngCalcularPosicionCorte(const std::string& p_strTexto, std::int32_t p_lngMaximo);

// Appends the pieces of the text, each cut at a blank within p_lngAncho
// characters (or exactly that wide), to p_colTrozos; a text of exactly the
// width is cut too, which may leave an empty last piece. A width below 1
// counts as 1, so that it always ends.
void SepararEnTrozos(const std::string& p_strTexto, std::int32_t p_lngAncho, std::vector<std::string>& p_colTrozos);

// A node of the tree as the listing sees it: its depth (a root is 0) and
// its text.
struct NodoListado {
    int intNivel = 0;
    std::string strTexto;
};

// The listing lines of the nodes in the window's order: a blank line before
// a node that climbs back up, the indentation, the cuts; after 5000 nodes
// the truncation line and the end.
std::vector<std::string> LineasListadoErrores(const std::vector<NodoListado>& p_Nodos);

// Pages needed for so many listing lines.
std::int32_t lngNumeroPaginas(std::size_t p_lngLineas);

// The 8 lines of a page header. The labels are Spanish when the language,
// trimmed and upper-cased, is "C", Basque otherwise.
std::vector<std::string> LineasCabecera(const std::string& p_strIdioma, const std::string& p_strFecha,
                                        const std::string& p_strHora, const std::string& p_strTitulo,
                                        std::int32_t p_lngPagina, std::int32_t p_lngPaginas,
                                        const std::string& p_strModelo);

// Today as dd/mm/yyyy and now as HH:MM:SS, with the regional separators.
std::string strFechaListado();
std::string strHoraListado();

// Prints the listing lines on the printer: portrait, a header on top of
// every 78 lines, each line through ZEG_IMP::ImprimirCadena at the given
// size, then the job ended. No lines: no page, the job ended at once.
void ImprimirListadoErrores(kovel::LinePrinter& p_Impresora, const std::vector<std::string>& p_strLineas,
                            const std::string& p_strIdioma, const std::string& p_strTitulo,
                            const std::string& p_strModelo, std::int32_t p_lngTamaLetra);

} // namespace gpre

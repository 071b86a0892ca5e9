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

#include <functional>
#include <string>
#include <vector>

namespace gpre {

inline constexpr const char* kFuenteListado = "Courier New";
inline constexpr int kTamanoListado = 8;

// The columns' part of a heading or row line: for each visible column one
// blank and the column's text, which p_textoColumna gives (laid out to the
// column's width) and may throw for. A column that throws shows its failure
// in a box with an empty title; the line is then the empty text, so no
// partial line is printed.
std::string strLineaColumnas(int p_intColumnas, const std::function<bool(int)>& p_booVisible,
                             const std::function<std::string(int)>& p_textoColumna);

// The listing's lines, in order, from the columns' part of the heading line
// and of each row line.
std::vector<std::string> LineasListado(const std::string& p_strTitulo, const std::string& p_strEtiquetaNumero,
                                       const std::string& p_strLineaCabecera,
                                       const std::vector<std::string>& p_strFilas);

} // namespace gpre

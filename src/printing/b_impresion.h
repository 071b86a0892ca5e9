// B_Impresion: what fields and pages need beside the outputs themselves:
// fitting a text into a fixed width, ending the current page in whichever
// output the processor has, and the mark of a copy that is not valid for
// filing. Widths are 16-bit counts of characters.
#pragma once

#include "printing/fun_imagen.h"
#include "printing/salidas_impresion.h"

#include <cstdint>
#include <string>

class ClsProcesadorImpresion;

namespace B_Impresion {

// Fitting. Shorter texts are padded with blanks (left: on the right; right:
// on the left; centre: of the d missing blanks, d/2 rounded halves to even
// go right and the rest left). Longer texts keep their first characters,
// or their last ones when right-aligned. Width 0 gives "", a negative width
// the text unchanged. Silent.
std::string strAlinearIzquierda(const std::string& p_strTexto, std::int16_t p_intLongitud);
std::string strAlinearDerecha(const std::string& p_strTexto, std::int16_t p_intLongitud);
std::string strAlinearCentro(const std::string& p_strTexto, std::int16_t p_intLongitud);
// By the code trimmed and in upper case: "D" right, "C" centre, "I" left;
// any other code gives "".
std::string Alinear(const std::string& p_strAlineacion, const std::string& p_strTexto, std::int16_t p_intLongitud);

// Closes the current page of the processor's output and opens the next:
// the page generator's NuevaPagina in file mode, the printer's new page in
// printer mode, nothing otherwise. Silent.
void SaltoPagina(ClsProcesadorImpresion& p_objPi);

// Draws the watermark picture three times and the not-valid text on the
// current printer page.
void ImprimirMarcarEjemplarNoValido(ClsProcesadorImpresion& p_objPi, const impresion::Imagen& p_pic);

// Prints a page read back from a page-record file: its background (found
// under p_strCarpetaWMF when the recorded one is gone; without it nothing of
// the page prints), its orientation, the mark or the development watermark,
// its fields and, with the mark, the not-valid text once more. With the
// own-job flag the page is a printer job of its own. The bool form answers
// whether the page was printed whole.
bool booImprimirPaginaMemorizada(ClsProcesadorImpresion& p_objPi, const B_FUN_IMAGEN::ListaPropiedades* p_colDOC,
                                 const B_FUN_IMAGEN::PaginaRegistro& p_colPagina, bool p_booTrabajoPropio,
                                 bool p_booMarcar, const std::string& p_strImpresora,
                                 const std::string& p_strCarpetaWMF);
void ImprimirPaginaMemorizada(ClsProcesadorImpresion& p_objPi, const B_FUN_IMAGEN::ListaPropiedades* p_colDOC,
                              const B_FUN_IMAGEN::PaginaRegistro& p_colPagina, bool p_booTrabajoPropio,
                              bool p_booMarcar, const std::string& p_strImpresora, const std::string& p_strCarpetaWMF);
void ImprimirPaginaMemorizadaSuelta(ClsProcesadorImpresion& p_objPi, const B_FUN_IMAGEN::ListaPropiedades* p_colDOC,
                                    const B_FUN_IMAGEN::PaginaRegistro& p_colPagina, const std::string& p_strImpresora,
                                    bool p_booMarcar, const std::string& p_strCarpetaWMF);
void ImprimirPaginaMemorizadaDocumento(ClsProcesadorImpresion& p_objPi,
                                       const B_FUN_IMAGEN::ListaPropiedades* p_colDOC,
                                       const B_FUN_IMAGEN::PaginaRegistro& p_colPagina);

// Prints every printable page of a page-record file in file order on the
// named printer (empty: the current one). A second DOC line stops the run.
// Without the end flag the printer document stays open for the next file.
// False when the printer could not start, the file could not be read, or a
// page that should print did not (it could not be loaded, or its background
// is missing); the other pages still print.
bool booImprimirDocumentoFichero(ClsProcesadorImpresion& p_objPi, const std::string& p_strFichero,
                                 const std::string& p_strImpresora, bool p_booEndDoc);

} // namespace B_Impresion

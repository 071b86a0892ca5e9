// B_Impresion: what fields and pages need beside the outputs themselves:
// fitting a text into a fixed width, ending the current page in whichever
// output the processor has, and the mark of a copy that is not valid for
// filing. Widths are 16-bit counts of characters.
#pragma once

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

} // namespace B_Impresion

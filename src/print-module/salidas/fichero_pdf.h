// The computed values of a declaration and its barcode data file: the
// values every output needs that the data file does not carry ready-made,
// then the barcode records built from the file map, written to a temporary
// data file (the last record without line end), kept for ZEVPDF.TXT and
// turned by the barcode generator into block images, whose paths go into
// PDF_BMP_01 and PDF_BMP_02 of OTROS for the administration's copy. The
// images live until the generator is released, after printing.
#pragma once

#include "print-module/salidas/contexto_salidas.h"

#include <cstdint>
#include <string>

class clsPDF;

namespace salidas {

// Barcode layout of one model.
struct FormatoPDF {
    const char* strTabla;
    std::int16_t intMaximoBloques;
    std::int16_t intFormato;   // rows of every symbol
};

// The model's layout; nullptr for a model not handled.
const FormatoPDF* formatoPDF(const std::string& p_strModelo);

bool booObtenerValoresCalculados(Contexto& p_ctx, const kovel::CollectionPtr& p_colValores, bool p_booInternet,
                                 bool p_booZev, const std::string& p_strModelo);

// p_colRegistros receives the records under "1" (PDFIVA) and, for model
// 353, "2", "3"... (PDF353 of each entity): in an internet run as texts, in
// any other run as the host-converted record's bytes (LineaBytes).
bool booObtenerFicheroPDF(Contexto& p_ctx, const kovel::CollectionPtr& p_colValores, bool p_booInternet,
                          clsPDF& p_objPDF, const kovel::CollectionPtr& p_colRegistros,
                          const std::string& p_strModelo);

// Where the copy of the last barcode data file goes.
std::string strRutaZEVPDF(const Contexto& p_ctx);
// The copy of the last barcode data file is not written at each
// declaration, whose next one would replace it, but kept: this writes it,
// once a run, whole under its name (its failure shows the copy's box, and
// false). True when nothing is waiting.
bool booGuardarCopiaZEVPDF();

} // namespace salidas

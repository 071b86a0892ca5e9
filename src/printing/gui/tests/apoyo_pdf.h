// Support of the printer tests: the test document's SVG backgrounds copied
// into a folder, the poppler tools run on a PDF, and the folder of review
// pictures.
#pragma once

#include <string>
#include <vector>

namespace impresion_pdf {

// Copies every background of the test document into `carpeta`.
void copiarFondos(const std::string& p_strCarpeta);
// The source folder of the test document's backgrounds.
std::string carpetaFondos();
// Standard output of a command run without a shell.
std::string ejecutar(const std::string& p_strPrograma, const std::vector<std::string>& p_colArgumentos);
std::string textoPdf(const std::string& p_strPdf);
int paginasPdf(const std::string& p_strPdf);
// "portrait" or "landscape" for one page (from its size).
std::string orientacionPagina(const std::string& p_strPdf, int p_intPagina);
// Renders the pages as PNG files named after `p_strNombre` in the review
// folder; the paths written.
std::vector<std::string> guardarPng(const std::string& p_strPdf, const std::string& p_strNombre, int p_intPrimera,
                                    int p_intUltima);
std::string carpetaRevision();

} // namespace impresion_pdf

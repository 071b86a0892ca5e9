// Support of the printer tests: the test document's SVG backgrounds copied
// into a folder, the poppler tools run on a PDF, the folder of review
// pictures, and a fixture that prints through the real page-record file and
// the Qt printer output (PDF files into the scratch folder's PDF).
#pragma once

#include "impresion_prueba.h"

#include "platform/testing/scratch_folder.h"
#include "printing/gui/impresora_qt.h"
#include "printing/salidas_impresion.h"

#include <memory>
#include <string>
#include <vector>

namespace impresion_pdf {

// The engine's test fixture with the real file mode and printer output
// installed, the test backgrounds copied into the scratch folder's WMF.
class ImpresionPdf : public impresion_prueba::Impresion {
protected:
    void SetUp() override;
    void TearDown() override;

    kovel::testing::ScopedEnv pdfs{"KOVEL_PDF_DIR", carpeta / "PDF"};
    std::shared_ptr<impresion::SalidaImpresoraQt> salida;

private:
    impresion::ServiciosFicheroImpresion m_servicios;
    impresion::FabricaGeneradorPaginas m_fabrica;
    std::shared_ptr<impresion::SalidaImpresora> m_salidaAnterior;
};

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
// The PDF files the "PDF" printer wrote into the folder (one per printer
// job, "kovel-<stamp>-<n>.pdf"), in the order they were written.
std::vector<std::string> trabajosPdf(const std::string& p_strCarpeta);

} // namespace impresion_pdf

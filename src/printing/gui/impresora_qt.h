// SalidaImpresoraQt: the printer output (B_PRINTER) on Qt PrintSupport. It
// keeps the process's current printer by name among kovel::printers::names()
// ("PDF" always among them) and builds one printer document at a time.
//
// Positions are twips from the top-left corner of the printable area (of
// the whole sheet on "PDF"): the painter's unit is set to one twip. A
// document starts at its first drawing; a new page is only taken when
// something is drawn on it, so a new page left empty never gives a blank
// sheet, and an orientation set between pages applies to the next sheet.
// Values print with the top of their cell 10 + 161 − height("[") twips below
// their y, so the cell's bottom lies 171 twips below it whatever the size.
// The watermark is drawn with its white made transparent, which is what
// the AND combination of the forms did on white paper.
// A document still open when the program ends is ended then, so its file
// is complete.
//
// A document that cannot be started, given a new sheet or ended (on "PDF":
// its file cannot be created, or is not whole once written) has failed: one
// box, nothing more drawn, its partial file removed, and falloDocumento()
// says why until the next document starts. The system's printer list is
// asked once, on first need, and never for "PDF".
#pragma once

#include "platform/gui/printer_list.h"
#include "printing/salidas_impresion.h"

#include <QPainter>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPagedPaintDevice;

namespace impresion {

class SalidaImpresoraQt : public SalidaImpresora {
public:
    SalidaImpresoraQt();
    ~SalidaImpresoraQt() override;

    bool booSeleccionarImpresora(const std::string& p_strImpresora) override;
    bool booInicializarImpresora(const std::string& p_strImpresora, std::int32_t p_lngOrientacion) override;
    void EstablecerOrientacion(std::int32_t p_lngOrientacion) override;
    void Impresora_ImprimirPreimpreso(const std::string& p_strRuta) override;
    void Impresora_ImprimirImagen(const std::string& p_strRuta, std::int32_t p_lngX, std::int32_t p_lngY);
    void Impresora_ImprimirPictureConTransparencia(const Imagen& p_pic, std::int32_t p_lngX,
                                                  std::int32_t p_lngY) override;
    void Impresora_ImprimirValor(ClsProcesadorImpresion& p_objPi, std::int32_t p_lngX, std::int32_t p_lngY,
                                 const std::string& p_strTipo, const std::string& p_strValor) override;
    void Impresora_NuevaPagina() override;
    void Impresora_FinDocumento() override;
    std::optional<FalloDocumento> falloDocumento() const override { return m_fallo; }
    void NombreDocumento(const std::string& p_strNombre) override { m_strNombreDocumento = p_strNombre; }

    const std::string& strImpresoraActual();
    std::int32_t lngOrientacion() const { return m_lngOrientacion; }
    bool booDocumentoAbierto() const { return m_painter.isActive(); }
    // The PDF files of the jobs ended so far ("PDF" printer).
    const std::vector<std::string>& colFicherosPdf() const { return m_colPdf; }

    // The bottom of a value's text cell below its y, in twips (171).
    static double dblFondoCelda(ClsProcesadorImpresion& p_objPi);

private:
    void asegurarPagina();   // throws when the printer cannot start
    // True while the current document has failed: nothing is drawn. The
    // first drawing after a failed document was ended starts a new one.
    bool booDocumentoFallido();
    [[noreturn]] void fallar(const std::string& p_strDestino, int p_lngErrno);

    kovel::printers::Snapshot m_sistema;
    std::string m_strActual;   // empty until first needed
    std::int32_t m_lngOrientacion = 1;
    std::unique_ptr<QPagedPaintDevice> m_dispositivo;
    int m_lngResolucion = 0;
    QPainter m_painter;
    std::optional<FalloDocumento> m_fallo;
    bool m_booFalloTerminado = false;
    bool m_booSaltoPendiente = false;
    std::string m_strPdf;
    std::string m_strPdfPedido;   // the PDF the user asked for, which a failure names
    std::vector<std::string> m_colPdf;
    std::string m_strNombreDocumento;
};

// Installs a SalidaImpresoraQt as the printer output of the process, ended
// at program exit; returns it.
std::shared_ptr<SalidaImpresoraQt> instalarImpresoraQt();
// What runs at program exit: ends the installed output's open document.
void finalizarImpresoraAlSalir();

} // namespace impresion

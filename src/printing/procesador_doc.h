// F_PROCESADOR_DOC: the page generator of file mode. It builds each printed
// page in memory (its PAG properties and one CAM record per printed value)
// and writes it to the page-record file, code + ".TXT" in the copy's
// temporary folder, when the next page opens or the document ends. Pictures
// printed as fields are copied beside the file as T0000001.<ext> and on,
// numbered through the whole document.
//
// States: started (file open, a first empty page open); a page is pending
// once it received a background or a value, and only a pending page is
// written, so repeated new pages and an empty last page write nothing.
// A page that fails to be written, or a file that fails to close, spoils the
// document: FinDocumento then deletes the page-record file, so that nothing
// downstream prints or files a return short of a page.
#pragma once

#include "printing/fichero_texto.h"
#include "printing/fun_imagen.h"
#include "printing/registro_xml.h"
#include "printing/salidas_impresion.h"

namespace impresion {

class F_PROCESADOR_DOC : public GeneradorPaginas {
public:
    bool booModoGeneracionFicXML() const override { return m_objXML != nullptr; }
    std::string strFicheroDOC() const override;
    bool booIniciarDOC(const std::string& p_strCarpeta, const std::string& p_strTipoEjemplar,
                       const std::string& p_strReferencia, std::int32_t p_lngModo, ClsProcesadorImpresion* p_objPi,
                       const std::string& p_strFicheroXML,
                       const kovel::CollectionPtr& p_colValoresObjetoPropiedad) override;
    void NuevaPagina() override;
    void FinDocumento() override;
    bool booCargarPreimpreso(const std::string& p_strRuta, const std::string& p_strNumHoja,
                             const std::string& p_strDescripcion, const std::string& p_strOrientacion,
                             const std::string& p_strEspecial, const std::string& p_strCodigo,
                             const std::string& p_strIdPagFtoComun) override;
    bool booImprimirValor(std::int32_t p_lngX, std::int32_t p_lngY, const std::string& p_strValor,
                          const std::string& p_strTipo, const std::string& p_strContador, std::int32_t p_lngSecuencia,
                          bool p_booPrueba, std::int32_t p_lngPartidaNumero, const std::string& p_strPartidaTipo,
                          const std::string& p_strListaMarca, const std::string& p_strListaId,
                          const std::string& p_strListaTipo, const std::string& p_strListaFtoComun,
                          bool p_booRegistrarXML) override;
    bool booGuardarPagina();
    void Cerrar() override;

    // The name of the n-th picture copy: "T" + seven digits + "." + extension.
    static std::string strNombreImagenTemporal(std::int32_t p_lngNumero, const std::string& p_strExtension);

private:
    std::string strCrearImagenTemporal(const std::string& p_strOrigen);

    std::string m_strCarpeta;
    ClsProcesadorImpresion* m_objPi = nullptr;
    B_FUN_IMAGEN::ListaPropiedadesPtr m_colDOC;
    bool m_booPaginaPendiente = false;
    B_FUN_IMAGEN::PaginaRegistroPtr m_colPagina;
    std::int32_t m_lngPaginas = 0;
    std::int32_t m_lngImagenes = 0;
    FicheroTexto m_fichero;
    bool m_booFalloEscritura = false;
    std::unique_ptr<clsFicFC_XML> m_objXML;   // XML mode only
};

// Installs F_PROCESADOR_DOC as the page generator of file mode, the writer
// of XML box files (EscritorFicFC_XML), and the printing and appending of
// page-record files (B_Impresion and B_FUN_IMAGEN).
void instalarImpresionFichero();

} // namespace impresion

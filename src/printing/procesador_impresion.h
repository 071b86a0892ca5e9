// ClsProcesadorImpresion: the print engine's entry class. Started with
// booIniciar on the caller's database, a parent processor holds one loaded
// document definition (pages with their fields and lists), the engine's
// message table, the settings and the list of temporary folders; it prints
// nothing itself (output mode 0). For each printed copy the parent makes a
// processor copy bound to one output: a page-record file in a temporary
// folder of its own (file mode, 1) or the printer (printer mode, 2). Copies
// share the parent's pages, messages and temporary-folder list; pages are
// printed on the copy, then the document is ended, and in file mode the
// page-record file can be previewed, printed or joined to another.
#pragma once

#include "platform/collection.h"
#include "platform/database.h"
#include "printing/salidas_impresion.h"

#include <cstdint>
#include <memory>
#include <string>

class clsGesMSG;
class clsListaImpresion;
class clsPaginaImpresion;

class ClsProcesadorImpresion {
public:
    ClsProcesadorImpresion();
    ~ClsProcesadorImpresion();
    ClsProcesadorImpresion(const ClsProcesadorImpresion&) = delete;
    ClsProcesadorImpresion& operator=(const ClsProcesadorImpresion&) = delete;

    std::string strSeparadorFicheroCarga = "@";
    std::string strGrupo;
    std::string strIDContenido;
    kovel::CollectionPtr colCarpetasTemporales = kovel::Collection::create();

    bool booModoGeneracionFicXML() const;
    kovel::CollectionPtr colPaginas() const { return m_colPaginas; }
    bool booDesarrollo() const { return m_lngRevision > 0; }
    std::string strVersionAplicacion() const;

    bool booIniciar(std::shared_ptr<kovel::db::Database>& p_Dtb, const std::string& p_strIdioma,
                    const std::string& p_strDocumento, const std::string& p_strCarpetaWMF,
                    const std::string& p_strCodigoAplicacion, std::int32_t p_lngAppMajor, std::int32_t p_lngAppMinor,
                    std::int32_t p_lngAppRevision,
                    const std::string& p_strTablaImpresosDocumentos = "MI_DEFIMP_DOCUMENTOS",
                    const std::string& p_strTablaImpresosPaginas = "MI_DEFIMP_PAGINAS",
                    const std::string& p_strTablaImpresosCampos = "MI_DEFIMP_CAMPOS",
                    const std::string& p_strTablaImpresosListas = "MI_DEFIMP_LISTAS",
                    const std::string& p_strTablaMensajes = "MI_MENSAJES_PROIMP");

    const std::string& strCarpetaWMF() const { return m_strCarpetaWMF; }
    const std::string& strCodigoAplicacion() const { return m_strCodigoAplicacion; }
    void strImpresora(const std::string& p_strImpresora);
    const std::string& strImpresora() const { return m_strImpresora; }
    std::int32_t lngOrientacion() const { return m_lngOrientacion; }
    void lngOrientacion(std::int32_t p_lngOrientacion);
    void TipoLetra(const std::string& p_strTipoLetra);
    std::string strTipoLetra() const;
    void TamañoLetra(const std::string& p_strTamano);
    double dblTamañoLetra() const { return m_dblTamanoLetra; }
    void Copias(const std::string& p_strCopias);
    std::int32_t lngNumPaginas() const { return m_colPaginas ? m_colPaginas->count() : 0; }
    std::int32_t lngNumCampos(const std::string& p_strCodigo);
    std::string strCodigoPagina(std::int16_t p_intPagina) const;
    std::shared_ptr<clsPaginaImpresion> objPagina(const std::string& p_strCodigo);
    kovel::CollectionPtr colCamposPagina(const std::string& p_strCodigo);
    void Cerrar_DOC();
    std::shared_ptr<ClsProcesadorImpresion> objProcesadorImpresion_ModoFichero(
        const std::string& p_strTipoEjemplar, const std::string& p_strReferenciaDocumento, bool p_booSoloDatos,
        const std::string& p_strFicheroImpresionXML, const kovel::CollectionPtr& p_colValoresObjetoPropiedad);
    std::shared_ptr<ClsProcesadorImpresion> objProcesadorImpresion_ModoImpresion(const std::string& p_strImpresora);
    void EstablecerOrientacion(std::int32_t p_lngOrientacion = -1);

    // Page printing: one page, a page with its lists continued on repeats
    // or annex pages, a listing, a free annex page, a test page.
    void ImprimirDePrueba(const std::string& p_strPagina);
    void COL_ImprimirAnexo(const kovel::CollectionPtr& p_Datos, const std::string& p_strPagina);
    void ImprimirPagina(const kovel::CollectionPtr& p_Datos, const std::string& p_strPagina,
                        const std::string& p_strTitulo, bool p_booImprimirSiempre = false,
                        const kovel::CollectionPtr& p_colDatosImpresionListas = nullptr);
    void MAC_ImprimirPagina(const kovel::CollectionPtr& p_Datos, const std::string& p_strPagina,
                            bool p_booImprimirSiempre = false,
                            const kovel::CollectionPtr& p_colDatosImpresionListas = nullptr);
    bool booImprimirPagina_y_Anexos(const std::string& p_strCodigoPagina, const kovel::CollectionPtr& p_colDatosMAC,
                                    const kovel::CollectionPtr& p_colDatosImpresionListas, bool p_booImprimirSiempre,
                                    bool* p_booPaginaImpresa = nullptr);
    bool booImprimirPagina(const std::string& p_strCodigoPagina, const kovel::CollectionPtr& p_colDatosMAC,
                           const kovel::CollectionPtr& p_colDatosImpresionListas, bool p_booImprimirSiempre,
                           bool* p_booPaginaImpresa = nullptr);
    void MAC_ImprimirListado(const kovel::CollectionPtr& p_Datos, const kovel::CollectionPtr& p_DatosLista,
                             const std::string& p_strPagina, std::int32_t p_lngMax, const std::string& p_strTitulo,
                             std::int32_t p_lngSalto = 200);

    void FinalizarDocumento();
    std::string strPaginaGrid(std::int16_t p_intPagina);
    std::string strCamposGrid(ClsProcesadorImpresion& p_objPi, const std::string& p_strPagina,
                              std::int32_t p_lngNumCampo);
    std::string strFicheroDOC() const;
    void Preview_ModoBorrador(const std::string& p_strReferenciaDocumento, const std::string& p_strIdioma,
                              const std::string& p_strImpresora);
    void Preview_ModoDeclaracion(const std::string& p_strReferenciaDocumento, const std::string& p_strIdioma,
                                 const std::string& p_strImpresora, bool& p_booImpresionSolicitada);
    void Preview_ModoLibre(const std::string& p_strIdioma, const std::string& p_strImpresora,
                           bool& p_booImpresionSolicitada);
    bool booImprimir_DocFichero(const std::string& p_strFichero, const std::string& p_strImpresora, bool p_booEndDoc);
    void FinImpresionDocFichero();
    // Ends the printer's document; False when the document (any page of it,
    // or its end) could not be made: B_PRINTER::FalloDocumento says why.
    bool booFinImpresionDocFichero();
    bool booAgregarFicheroImpresion(const std::string& p_strFichero);
    kovel::CollectionPtr colPaginasNormales() const { return m_colPaginasNormales; }
    kovel::CollectionPtr colPaginasAnexo() const { return m_colPaginasAnexo; }
    std::shared_ptr<clsGesMSG> objGesMensajes() const { return m_objGesMensajes; }
    void DestruirCarpetasTemporales();
    bool booEsPaginaAnexo(const std::string& p_strCodigoPagina) const;

    // For the engine's other classes.
    const std::shared_ptr<kovel::db::Database>& dtbDefiniciones() const { return m_dtbDefiniciones; }
    const std::string& strTablaImpresosCampos() const { return m_strTablaCampos; }
    impresion::GeneradorPaginas* frmProcesadorDOC() const { return m_frmProcesadorDOC.get(); }
    std::int32_t lngModoImpresion() const { return m_lngModoImpresion; }
    const impresion::Imagen& picEjemplarNoValido() const { return m_picEjemplarNoValido; }
    const impresion::Imagen& picEjemplarNoValidoDesarrollo() const { return m_picEjemplarNoValidoDesarrollo; }
    kovel::CollectionPtr colDocumentos() const { return m_colDocumentos; }

private:
    bool booIniciarObjeto(std::shared_ptr<kovel::db::Database>& p_Dtb, const std::string& p_strIdioma,
                          const std::string& p_strDocumento, const kovel::CollectionPtr& p_colPaginas,
                          const kovel::CollectionPtr& p_colPaginasNormales, const kovel::CollectionPtr& p_colPaginasAnexo,
                          const std::shared_ptr<clsGesMSG>& p_objGesMensajes, const std::string& p_strCarpetaWMF,
                          const std::string& p_strCodigoAplicacion, std::int32_t p_lngAppMajor,
                          std::int32_t p_lngAppMinor, std::int32_t p_lngAppRevision,
                          const std::string& p_strTablaDocumentos, const std::string& p_strTablaPaginas,
                          const std::string& p_strTablaCampos, const std::string& p_strTablaListas,
                          const std::string& p_strTablaMensajes);
    bool booIniciarCopia(ClsProcesadorImpresion& p_objOrigen);
    bool booCargarDefinicionImpresos(const std::shared_ptr<kovel::db::Database>& p_Dtb, const std::string& p_strIdioma,
                                     const std::string& p_strDocumento, const std::string& p_strTablaDocumentos,
                                     const std::string& p_strTablaPaginas, const std::string& p_strTablaCampos,
                                     const std::string& p_strTablaListas);
    std::shared_ptr<ClsProcesadorImpresion> objCopiaProcesadorImpresion();
    bool booIniciarDOC_ModoFichero(const std::string& p_strTipoEjemplar, const std::string& p_strReferenciaDocumento,
                                   bool p_booSoloDatos, const std::string& p_strFicheroImpresionXML,
                                   const kovel::CollectionPtr& p_colValoresObjetoPropiedad);
    bool booIniciarDOC_ModoImpresora(const std::string& p_strImpresora);
    static std::string strNombreCarpetaTemporal(const std::string& p_strBase, std::int32_t p_lngIntento);
    void Preview(bool p_booMarcar, const std::string& p_strReferencia, const std::string& p_strIdioma,
                 const std::string& p_strImpresora, std::int32_t p_lngTipoPreview, bool& p_booSolicitada);

    // Page printing with lists.
    std::shared_ptr<clsPaginaImpresion> paginaExacta(const std::string& p_strPagina, const char* p_strTitulo);
    void CombinarMaestros(clsListaImpresion& p_objLista, const kovel::CollectionPtr& p_colTotales,
                          const kovel::CollectionPtr& p_colDatosMAC, const kovel::CollectionPtr& p_colRestaurar);
    void DeshacerCombinacion(const kovel::CollectionPtr& p_colDatosMAC, const kovel::CollectionPtr& p_colRestaurar);

    impresion::Imagen m_picEjemplarNoValido{"picBorrador"};
    impresion::Imagen m_picEjemplarNoValidoDesarrollo{"picDesarrollo"};
    std::shared_ptr<clsGesMSG> m_objGesMensajes;
    std::shared_ptr<kovel::db::Database> m_dtbDefiniciones;
    std::string m_strTablaDocumentos;
    std::string m_strTablaPaginas;
    std::string m_strTablaCampos;
    std::string m_strTablaListas;
    std::string m_strTablaMensajes;
    std::string m_strIdioma;
    std::string m_strDocumento;
    kovel::CollectionPtr m_colDocumentos;
    kovel::CollectionPtr m_colPaginas = kovel::Collection::create();
    kovel::CollectionPtr m_colPaginasNormales;
    kovel::CollectionPtr m_colPaginasAnexo;
    std::string m_strCarpetaWMF;
    std::int32_t m_lngMajor = 0;
    std::int32_t m_lngMinor = 0;
    std::int32_t m_lngRevision = 0;
    std::string m_strCodigoAplicacion;
    std::int32_t m_lngModoImpresion = 0;
    std::unique_ptr<impresion::GeneradorPaginas> m_frmProcesadorDOC;
    std::string m_strImpresora;
    std::int32_t m_lngOrientacion = 1;
    std::int32_t m_lngCopias = 1;
    std::string m_strTipoLetra = "COURIER NEW";
    double m_dblTamanoLetra = 8;
};

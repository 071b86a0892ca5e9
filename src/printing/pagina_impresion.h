// clsPaginaImpresion: one page of a printable document, one row of the pages
// table: its properties, its registered marks, its repeating lists and its
// printable fields (read on first use and kept). It prints itself through
// the print processor in whatever output mode the processor has: as a
// normal page (only when it has something to show), as a listing page, as
// an annex page of free items, or as a test page.
//
// strTag and strPropiedadesGrid are also reachable by name (QObject
// properties), as the print module reads them late bound.
#pragma once

#include "platform/collection.h"
#include "platform/database.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>

class ClsProcesadorImpresion;
class clsDocumentoImpresion;
class clsListaImpresion;

class clsPaginaImpresion : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString strTag READ tagPorNombre WRITE asignarTagPorNombre)
    Q_PROPERTY(QString strPropiedadesGrid READ propiedadesGridPorNombre)

public:
    clsPaginaImpresion();
    ~clsPaginaImpresion() override;

    std::string strDocumento;
    std::string strCodigo;
    std::string strDescripcion;
    std::string strFichero;
    bool booVital = false;
    std::string strTag;
    std::string strOrientacion = "V";
    std::string strNumHoja;
    std::string strAnexo;
    std::string strEspecial;
    std::string strIdPagFtoComun;

    std::int32_t lngOrientacion() const;
    // The lists, each under "K_" + its identifier (the same collection).
    kovel::CollectionPtr colListasImpresion() const { return m_colListas; }
    kovel::CollectionPtr colListas() const { return m_colListas; }
    bool booEsAnexo() const;
    std::shared_ptr<clsListaImpresion> objListaImpresion(const std::string& p_strCodigo);

    // Marks: the value of a registered mark, and its change.
    std::string strMarca(const std::string& p_strNombre) const;
    void strMarca(const std::string& p_strNombre, const std::string& p_strValor);

    // Code, description, file, vital S/N and tag, separated by TAB.
    std::string strPropiedadesGrid() const;
    std::string strPropiedadesCampos(ClsProcesadorImpresion& p_objPi, std::int32_t p_lngNum);

    void ImprimirPaginaPrueba(ClsProcesadorImpresion& p_objPi);
    void ImprimirPag(ClsProcesadorImpresion& p_objPi, const kovel::CollectionPtr& p_Datos,
                     bool p_booImprimirSiempre = false, const kovel::CollectionPtr& p_colDatosListas = nullptr,
                     bool* p_booPaginaImpresa = nullptr);
    void ImprimirListado(ClsProcesadorImpresion& p_objPi, const kovel::CollectionPtr& p_Datos,
                         const kovel::CollectionPtr& p_DatosList, std::int32_t p_lngMax, std::int32_t p_lngSalto = 200);
    void ImprimirAnexo(ClsProcesadorImpresion& p_objPi, const kovel::CollectionPtr& p_Datos);
    void ImprimirPreImpreso(ClsProcesadorImpresion& p_objPi);

    // Engine-internal: builds the page from its definition row (properties,
    // marks, lists), and the fields, loaded on first use (null when the
    // load fails; the next call tries again).
    bool booAsignarPropiedades(const std::shared_ptr<kovel::db::Database>& p_Dtb,
                               const clsDocumentoImpresion& p_Documento, const kovel::CollectionPtr& p_colFila,
                               const std::string& p_strTablaListas, const std::string& p_strTablaCampos);
    kovel::CollectionPtr colCampos(ClsProcesadorImpresion& p_objPi);

private:
    QString tagPorNombre() const;
    void asignarTagPorNombre(const QString& p_strTag);
    QString propiedadesGridPorNombre() const;

    bool booAsignarMarcas(const std::string& p_strMarcas, const clsDocumentoImpresion& p_Documento);
    bool booAgregarMarca(const std::string& p_strNombre, const std::string& p_strValor);
    bool booCargarListas(const std::shared_ptr<kovel::db::Database>& p_Dtb, const clsDocumentoImpresion& p_Documento,
                         const std::string& p_strTablaListas, const std::string& p_strTablaCampos);
    // Whether a vital field of the page gives a non-blank value.
    bool booCampoVitalConValor(ClsProcesadorImpresion& p_objPi, const kovel::CollectionPtr& p_Datos);
    void ImprimirPaginaCompleta(ClsProcesadorImpresion& p_objPi, const kovel::CollectionPtr& p_Datos,
                                const kovel::CollectionPtr& p_colDatosListas);
    void ImprimirPaginaListado(ClsProcesadorImpresion& p_objPi, const kovel::CollectionPtr& p_Datos,
                               const kovel::CollectionPtr& p_DatosList, std::int32_t p_lngMax, std::int32_t p_lngSalto);
    std::string strRutaPreImpreso(ClsProcesadorImpresion& p_objPi) const;

    kovel::CollectionPtr m_colMarcas;
    kovel::CollectionPtr m_colListas;
    kovel::CollectionPtr m_colCampos = kovel::Collection::create();
    bool m_booCamposCargados = false;
};

// clsListaImpresion: a repeating block of a form page: its fields (the
// columns), printed once for every data row handed over, each row a fixed
// step across or down the page, in sub-lists one below the other, each
// followed by its total line. Three forms, told apart when loaded: the
// current kind (fields carry LST_ID), the old style (table fields on the
// line of a guide field), and the external list (a list of the current kind
// loaded for its annex page: detail fields only, moved to the annex
// position, printed as a simple list). Simple lists ("SIMPLE") spread one
// set of rows over every sub-list; detailed ones ("DETALLE") take one set of
// rows and totals per sub-list.
#pragma once

#include "platform/collection.h"
#include "platform/database.h"

#include <cstdint>
#include <memory>
#include <string>

class ClsProcesadorImpresion;
class clsPaginaImpresion;

class clsListaImpresion {
public:
    std::string strID_Documento;
    std::string strID_Pagina;
    std::string strID_Lista;
    std::string strID_PaginaDefinicion;
    std::int32_t lngContador = 0;
    std::int32_t lngLineas = 0;
    std::int32_t lngSalto = 0;
    std::string strOrientacion;
    std::string strID_PaginaAnexo;
    std::int32_t lngAdi_Px = 0;
    std::int32_t lngAdi_Py = 0;
    std::int32_t lngAdi_NumLineas = 0;
    std::int32_t lngSublista_Numero = 0;
    std::int32_t lngSublista_Salto = 0;
    std::string strSublista_Tipo;
    std::string strCampoLibre;

    bool booListaConAnexoPersonalizado() const;
    std::int32_t lngCapacidad() const { return (lngSublista_Numero + 1) * lngLineas; }
    // The fields in load order; null (after a box) when never loaded.
    kovel::CollectionPtr colCampos() const;
    std::int32_t lngIncrementoX() const;
    std::int32_t lngIncrementoY() const;
    bool booNuevaVersion() const { return lngContador == 0; }
    bool booExterna() const { return strID_PaginaDefinicion != strID_Pagina; }

    bool booCargar(const clsPaginaImpresion& p_Pagina, const kovel::CollectionPtr& p_colPropiedades,
                   const std::shared_ptr<kovel::db::Database>& p_Dtb, const std::string& p_strTablaCampos);
    bool booImprimir(ClsProcesadorImpresion& p_objPi, const kovel::CollectionPtr& p_colDatos,
                     bool p_booRecuperarDatosPorContador = true);
    bool booImprimirElementoLista(ClsProcesadorImpresion& p_objPi, const kovel::CollectionPtr& p_colDatos,
                                  std::int32_t p_lngSubLista, std::int32_t p_lngNumElemento,
                                  bool p_booRecuperarDatosPorContador = true,
                                  const std::string& p_strTipoElemento = "DETALLE");

private:
    bool booCargarCampos(const std::shared_ptr<kovel::db::Database>& p_Dtb, const std::string& p_strTablaCampos);
    bool booComprobarParametros(const kovel::CollectionPtr& p_colDatos);

    kovel::CollectionPtr m_colCampos;
};

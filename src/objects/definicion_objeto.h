// clsDefinicionObjeto: the definition of one object, an ordered set of typed
// properties, each one a row of the objects table. The rows are kept as they
// were read (a keyed collection of texts per row, keyed by upper-case column
// name) and every attribute query converts its cell again when asked, so a
// bad cell only fails the query that reads it.
//
// Property names are looked up without regard to letter case and are never
// trimmed: blanks around a name are part of it. Positions count from 1.
//
// Every operation traps its own failures: it shows the failure in an
// information box titled after the attribute, and returns its empty result
// (0, "", false). ObtenerListaPropiedades alone stays silent.
#pragma once

#include "platform/collection.h"
#include "platform/value.h"

#include <cstdint>
#include <string>

class clsDefinicionObjeto {
public:
    // The object's name; empty until the loader sets it.
    std::string strNombre;
    // The property rows in ascending ORDEN, each under its CAMPO as stored.
    kovel::CollectionPtr Propiedades = kovel::Collection::create();

    // Empties the instance and fills it with every property's default.
    bool booCrearObjeto(const kovel::CollectionPtr& p_Objeto);
    // Adds a row under its CAMPO; false (after a box) when the name is taken.
    bool booCargarPropiedad(const kovel::CollectionPtr& p_colFila);

    std::int32_t lngNumero(const std::string& p_strPropiedad);
    std::int32_t lngLongitudExterna(const std::string& p_strPropiedad);
    std::int32_t lngLongitudSalida(const std::string& p_strPropiedad);
    std::int32_t lngContador(const std::string& p_strPropiedad);
    std::int32_t lngContadorAlternativo(const std::string& p_strPropiedad);
    std::string strTipoMemoria(const std::string& p_strPropiedad);
    std::string strTipoDato(const std::string& p_strPropiedad);
    std::string strTipoExterno(const std::string& p_strPropiedad);
    std::string strTipoSalida(const std::string& p_strPropiedad);
    std::string strModalidad(const std::string& p_strPropiedad);
    std::string strTag(const std::string& p_strPropiedad);
    // CAMPO of the row at a 1-based position, upper case and trimmed.
    std::string strPropiedad(std::int16_t p_intNdx);
    bool booObligatorio(const std::string& p_strPropiedad);
    bool booAdmiteNegativo(const std::string& p_strPropiedad);
    // DES_EUS for the language "E" (any case, blanks around), else DES_CAS.
    std::string strDescripcion(const std::string& p_strPropiedad, const std::string& p_strIdioma);
    // The property's starting value, typed by its memory type.
    kovel::Value varValorDefecto(const std::string& p_strPropiedad);
    // Empties the list and adds every CAMPO, as stored, in definition order.
    void ObtenerListaPropiedades(const kovel::CollectionPtr& p_colLista);
    std::int32_t lngPartida(const std::string& p_strPropiedad);
    bool booSubPartida(const std::string& p_strPropiedad);

    // Output forms (print map, file map, box table).
    std::string strValorPAN(const std::string& p_strPropiedad, const kovel::CollectionPtr& p_ValoresObjeto,
                            const std::string& p_strIdioma);
    bool booObtenerMAC_IMP(const kovel::CollectionPtr& p_ValoresObjeto, const kovel::CollectionPtr& p_MAC_IMP,
                           bool p_booUtilizarContadorAlternativo, const std::string& p_strIdioma);
    std::string strValorFIC(const std::string& p_strPropiedad, const kovel::CollectionPtr& p_ValoresObjeto);
    std::string strValorTablaPartidas(const std::string& p_strPropiedad, const kovel::CollectionPtr& p_ValoresObjeto,
                                      bool p_booValorRenta);
    bool booObtenerMAC_FIC(const kovel::CollectionPtr& p_ValoresObjeto, const kovel::CollectionPtr& p_MAC_FIC,
                           bool p_booUtilizarContadorAlternativo);
    bool booObtenerTablaPartidas(const kovel::CollectionPtr& p_ValoresObjeto, const kovel::CollectionPtr& p_TablaPartidas,
                                 bool p_booTexto);
    bool booAgregarItemTablaPartidas(std::int32_t p_lngPartida, const std::string& p_strValor,
                                     const kovel::CollectionPtr& p_colTablaPartidas);

    std::int16_t intDecimales(const std::string& p_strPropiedad);

private:
    // The row of a property; throws 5 when the definition does not hold it.
    kovel::CollectionPtr fila(const std::string& p_strPropiedad) const;
    // A text column, upper case and trimmed, under the given failure title.
    std::string textoColumna(const std::string& p_strPropiedad, const char* p_strColumna, const char* p_strTitulo);
    // A column read as a long (no test for the empty text).
    std::int32_t longColumna(const std::string& p_strPropiedad, const char* p_strColumna, const char* p_strTitulo);
    // A Yes/No mark: true when the column, upper case and trimmed, is p_strMarca.
    bool marcaColumna(const std::string& p_strPropiedad, const char* p_strColumna, const char* p_strMarca,
                      const char* p_strTitulo);
    // The walk shared by both maps.
    bool booObtenerMapa(const kovel::CollectionPtr& p_ValoresObjeto, const kovel::CollectionPtr& p_colMapa,
                        bool p_booAlternativo, bool p_booImpresion, const std::string& p_strIdioma,
                        const char* p_strTitulo);
};

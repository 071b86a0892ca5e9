// clsCampoImpresion: one printable box of a form page: where it prints, its
// width, the kind of value it holds, its alignment, the box counter under
// which the caller hands its value over ("K_" + counter), and the list it
// belongs to, if any. A field takes its properties from one definition row,
// turns a raw value into the printed text (lookup, fitting, the marked-value
// rule) and hands that text with its position and identity to the
// processor's output. Amounts and numbers arrive formatted by the caller.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <string>

class ClsProcesadorImpresion;
class clsListaImpresion;

class clsCampoImpresion {
public:
    std::string strDescripcion;
    std::string strPagina;
    std::int32_t lngPx = 0;
    std::int32_t lngPy = 0;
    std::int32_t lngLongitud = 0;
    std::string strTipo;
    std::string strAlineacion;
    std::int32_t lngContador = 0;
    std::int32_t lngPartida_Numero = 0;
    std::string strPartida_Tipo;
    std::string strObjeto;
    std::string strPropiedad;
    std::string strVital;
    std::string strTag;
    bool booTabla = false;
    std::string strLST_ID;
    std::string strLST_Tipo;
    std::string strLST_FtoComun;
    std::int32_t lngSalto = 200;

    bool booListaConAnexoPersonalizado() const { return true; }
    void ImprimirCampoPrueba(ClsProcesadorImpresion& p_objPi);
    // The printed text of the field's value in p_Datos ("" after a box
    // titled "Valor Campo" when the value is missing). p_objPi may be null.
    // p_booAvisar false keeps the box of a number wider than its box for
    // the print itself (the page asks for values before it prints them).
    std::string strValor(const kovel::CollectionPtr& p_Datos, ClsProcesadorImpresion* p_objPi,
                         bool p_booAvisar = true);
    // Prints one free annex value described by "K_PX", "K_PY", "K_ALIN",
    // "K_LON", "K_TIP" and "K_VALOR".
    void ImprimirAnexo(ClsProcesadorImpresion& p_objPi, const kovel::CollectionPtr& p_Datos);
    void ImprimirCampo(ClsProcesadorImpresion& p_objPi, const kovel::CollectionPtr& p_Datos);
    void ImprimirCampoListaImpresion(ClsProcesadorImpresion& p_objPi, const clsListaImpresion& p_objLista,
                                     std::int32_t p_lngNumSubLista, std::int32_t p_lngNumElemento,
                                     const std::string& p_strValor, bool p_booRecuperarValorColeccion = false,
                                     const kovel::CollectionPtr& p_colDatos = nullptr);
    void ImprimirCampoListado(ClsProcesadorImpresion& p_objPi, const kovel::CollectionPtr& p_Datos,
                              std::int32_t p_lngFila, std::int32_t p_lngSalto = 200);
    std::string StrDatoPrueba() const;
    bool booListaNueva() const { return !strLST_ID.empty(); }
    std::string strPropiedadesGrid() const;
    bool booVital() const { return strVital != "N"; }

    // Library-internal.
    // Loads the properties from a definition row; with the silent flag the
    // failures of single columns are neither shown nor counted.
    bool AsignarPropiedades(const kovel::CollectionPtr& p_colFila, bool p_booSilencioso);
    // The value fitted for printing (BMP untouched, marked values whole,
    // others padded or cut to lngLongitud). A number or amount longer than
    // its width is never cut: it is printed whole after a box.
    std::string strAjustarValorImpresion(const std::string& p_strValor, ClsProcesadorImpresion* p_objPi,
                                         bool p_booAvisar = true);
    void ImprimirEnCoordenadas(ClsProcesadorImpresion& p_objPi, const std::string& p_strTexto, std::int32_t p_lngX,
                               std::int32_t p_lngY, std::int32_t p_lngNumElemento);
    void ImprimirEnPosicion(ClsProcesadorImpresion& p_objPi, const std::string& p_strTexto);
    void ImprimirEnFila(ClsProcesadorImpresion& p_objPi, const std::string& p_strTexto, std::int32_t p_lngFila);

    // The key of the field's value: "K_" + counter.
    std::string strClave() const;
};

namespace impresion_detalle {
// The TIPO of the definition tables normalised ("T" TXT; "N", "%", "Q" NUM;
// "I", "$" IMP; "B" BMP); empty when the text is none of them.
std::string tipoNormalizado(const std::string& p_strTipo);
// True for a text, not empty, of at least 7 characters, "($" + digits + "$"
// ... "$)", that prints whole and in upper case.
bool booValorMarcado(const std::string& p_strValor);
} // namespace impresion_detalle

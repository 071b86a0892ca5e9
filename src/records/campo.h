// ClsCampo: one field of a record format, built from one definitions row.
// It knows its width and, once the format's position step has run, its
// 1-based start position (in row 1 for a field of a table). It turns a value
// text into its field text by the field's type, takes its text out of a
// record and checks that text.
//
// Positions and widths count characters, never bytes: records are UTF-8 in
// memory, and a record of n characters is n bytes in the single-byte code
// page of the files. Every cut and fill clamps to the record: a position
// before the record's start is an invalid argument, never a read outside it.
#pragma once

#include "records/elemento_formato.h"
#include "records/tipos_campo.h"

#include "platform/collection.h"

#include <cstdint>
#include <string>

namespace kovel::registros {

class clsInformeErrores;

class ClsCampo : public ElementoFormato {
public:
    ClsCampo() : ElementoFormato(true) {}

    // --- the field as defined ---
    // Fills the column members from a definitions row; the format code and
    // the definitions table's name only serve the message of a missing
    // column. True when no run-time failure occurred.
    bool booAsignarPropiedades(const CollectionPtr& p_colFila, const std::string& p_strFormato,
                               const std::string& p_strTablaBD);

    std::string strTipoObjeto() const override { return "CAMPO"; }
    const std::string& strNombreCampo() const { return m_strNombreCampo; }
    const std::string& strTipoCampo() const { return m_strTipoCampo; }
    const std::string& strTipoVisor() const { return m_strTipoVisor; }
    std::int16_t intLongCampo() const { return m_intLongCampo; }
    const std::string& strCampoCiego() const { return m_strCampoCiego; }
    const std::string& strCampoDescripcion() const { return m_strCampoDescripcion; }
    const std::string& strObjeto() const { return m_strObjeto; }
    const std::string& strPropiedad() const { return m_strPropiedad; }
    std::int32_t lngContador() const { return m_lngContador; }
    bool booDefineTipo() const { return m_booDefineTipo; }
    bool booObligatorio() const { return m_booObligatorio; }
    bool booEnTabla() const { return m_booEnTabla; }

    // Width of the whole field text: LONGITUD plus prefix and suffix.
    std::int32_t lngLongRealCampo() const;

    // --- positions ---
    // The field's part of the position step: takes the current position as
    // its start and advances it by its width.
    bool booAgregar_LngIni_Campos(bool p_booEnTabla, std::int32_t& p_lngPosicion, std::int32_t p_lngLongFila);
    // First position of the field in a row, and the position just after it.
    // A plain field ignores the row; a field of a table needs a row of 1 or
    // more (0 and a box otherwise).
    std::int32_t lngPosicionInicial(std::int32_t p_lngFila) const;
    std::int32_t lngPosicionFinal(std::int32_t p_lngFila) const;

    // --- display attributes ---
    void ObtenerAtributosTipoVisor(const CollectionPtr& p_colAtributos) const;
    bool booImportable() const;

    // --- values ---
    std::string strFormatearValorFichero(const std::string& p_strValor, bool p_booMostrarMensaje,
                                         std::string& p_strMensaje) const;
    std::string strValorDefecto() const;
    // Puts the field text of a value into the record, in place. True unless
    // a run-time failure occurred; a bad value writes the zero text and
    // reports through p_strMensaje.
    bool BooAsignarValor(std::string& p_strRegistro, const std::string& p_strValor, std::int16_t p_intFila,
                         bool p_booMostrarMensaje, std::string& p_strMensaje) const;
    // The field text of a row as the record holds it (shorter or empty when
    // the record ends early).
    std::string strExtraerValor(const std::string& p_strRegistro, std::int32_t p_lngFila) const;
    std::string strTipoFormateo() const;
    std::string strPrefijoCampo() const;
    std::string strSufijoCampo() const;
    static void ObtenerListaTipos(const CollectionPtr& p_Col);

    bool booFormatearValorTexto(const std::string& p_strValor, std::string& p_strResultado) const;
    bool booFormatearValorNumerico(const std::string& p_strValor, bool p_booConSigno,
                                   std::string& p_strResultado) const;
    bool booFormatearValorN(const std::string& p_strValor, std::string& p_strResultado) const;
    bool booFormatearValorDecimal(const std::string& p_strValor, std::int16_t p_intDecimales,
                                  std::string& p_strResultado, bool p_booConSigno, bool p_booPuntoImplicito) const;

    static bool booDescomponerNumero(const std::string& p_strNumero, const std::string& p_strSeparador,
                                     std::string& p_strSigno, std::string& p_strEntero, std::string& p_strDecimal);
    static std::string strQuitarCerosIzquierda(const std::string& p_strDigitos);
    static std::string strQuitarCerosDerecha(const std::string& p_strDigitos);
    static bool booEsNumerico(const std::string& p_strTexto);
    static bool booTodoNumerico(const std::string& p_strTexto);
    static bool booNumeroConSigno(const std::string& p_strTexto);
    static bool booNumeroTipoN(const std::string& p_strTexto);
    static bool booDecimalConSigno(const std::string& p_strTexto, std::int16_t p_intDecimales);
    static bool booDecimalSinSigno(const std::string& p_strTexto, std::int16_t p_intDecimales);

    // --- checking ---
    // Checks the field's text in row p_lngFila (0 for a plain field): up to
    // four texts go to p_Errores (missing value, prefix, suffix, content),
    // and a note per problem to the report when there is one.
    bool booVerificarRegistro(const std::string& p_strRegistro, std::int32_t p_lngFila, const CollectionPtr& p_Errores,
                              clsInformeErrores* p_objInforme, bool p_booValidarNum) const;

    // True when the field is not mandatory or the value is not exactly empty.
    bool booCumpleObligatorio(const std::string& p_strValor) const;

    // --- building: the field text with its value taken from a source ---
    // By the item keyed "K_" + counter (nothing looked up for counter 0).
    std::string strValorFichero_PorContador(const CollectionPtr& p_Datos) const;
    // The same text appended to a record being built.
    void AnexarValorFichero_PorContador(std::string& p_strRegistro, const CollectionPtr& p_Datos) const;
    // By the item keyed by the property inside the item keyed by the object.
    std::string strValorFichero_PorObjetoyPropiedad(const CollectionPtr& p_Datos) const;
    // By the item at the field's place among the format's elements.
    std::string strValorFichero_Col(const CollectionPtr& p_Datos, std::int16_t p_intPosicion) const;
    void AnexarValorFichero_Col(std::string& p_strRegistro, const CollectionPtr& p_Datos,
                                std::int16_t p_intPosicion) const;
    // The default value's field text.
    std::string strValorFichero_ValDefect() const;
    // By the item of one table row keyed by the field's name.
    std::string strValorFichero_PorNombre(const CollectionPtr& p_colFila) const;
    // Appends the entry "CAMPO" = name (and row), "VALOR" = raw text.
    bool booFTO_CamposValoresCOL(const std::string& p_strRegistro, std::int32_t p_lngFila,
                                 const CollectionPtr& p_Datos) const;

    // --- reading ---
    // Adds the field's text of a row to a by-position collection, under the
    // mandatory rule.
    bool booLlenarColeccion(const std::string& p_strRegistro, std::int32_t p_lngFila,
                            const CollectionPtr& p_Datos) const;
    // Adds the field's text to a collection of shape "MAP", "MAC" or "MAO".
    bool booCargar_Maestro(const std::string& p_strRegistro, std::int32_t p_lngFila, const CollectionPtr& p_Datos,
                           const std::string& p_strForma) const;

private:
    std::string strLeerColumnaDefinicion(const CollectionPtr& p_colFila, const std::string& p_strColumna,
                                         const std::string& p_strFormato, const std::string& p_strTablaBD) const;
    static bool booTieneAtributo(const CollectionPtr& p_colAtributos, const std::string& p_strNombre);
    // The field text of a value, messages shown, the message itself dropped.
    std::string strTextoDeValor(const std::string& p_strValor) const;
    // strFormatearValorFichero's text appended to p_strDestino.
    void AnexarValorFormateado(std::string& p_strDestino, const std::string& p_strValor, bool p_booMostrarMensaje,
                               std::string& p_strMensaje) const;
    // The mandatory box of a building source; true when it was shown.
    bool booAvisarObligatorio(const std::string& p_strValor) const;
    // Remakes m_colTerna from the object and the property.
    void PrepararTerna();
    // The kind of the field's type; a type outside the table shows its box
    // every time and is written as text.
    Formateo formateo() const;

    std::string m_strNombreCampo;
    std::string m_strTipoCampo = " ";
    const TipoCampo* m_tipo = nullptr;       // the entry of m_strTipoCampo, set with it
    std::string m_strClaveContador;          // "K_" + m_lngContador, set with it
    std::string m_strTipoVisor;
    std::int16_t m_intLongCampo = 0;
    std::string m_strCampoCiego;
    std::string m_strCampoDescripcion;
    std::string m_strObjeto;
    std::string m_strPropiedad;
    // The triple a split into triples hands out for this field, its value
    // still empty: each split copies it and sets the value, instead of
    // adding three keyed items one by one (their keys are known not to
    // clash). Made again whenever the object or the property is set.
    Collection m_colTerna;
    std::int32_t m_lngContador = 0;
    bool m_booDefineTipo = false;
    bool m_booObligatorio = false;
    std::int32_t m_lngLongFila = 0;
    std::int32_t m_lngPosicionInicial = 0;
    bool m_booEnTabla = false;
};

// Reading of the number columns of a definitions row: true when the text is
// a plain number (blanks around, an optional sign, digits, an optional
// decimal part).
bool esNumeroDefinicion(const std::string& p_strTexto);
// The whole number nearest to `valor` (a half to the even neighbour);
// throws RuntimeError 6 when it falls outside [minimo, maximo].
std::int64_t enteroRedondeado(double p_dblValor, std::int64_t p_lngMinimo, std::int64_t p_lngMaximo);

} // namespace kovel::registros

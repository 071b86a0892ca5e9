// clsTabla: a repeated group of a record format, opened by a definitions row
// whose CONTADOR is "TAB". Its fields stand side by side in a row, and the
// row repeats lngFilas times inside the record.
#pragma once

#include "records/elemento_formato.h"

#include "platform/collection.h"

#include <cstdint>
#include <string>

namespace kovel::registros {

class clsInformeErrores;

class clsTabla : public ElementoFormato {
public:
    clsTabla() : ElementoFormato(false), m_colCampos(Collection::create()) {}

    // Number of field rows the table still expects.
    std::int32_t intCamposEsperados() const { return m_intCamposEsperados; }
    void intCamposEsperados(std::int32_t p_intValor) { m_intCamposEsperados = p_intValor; }
    const std::string& strNombre() const { return m_strNombre; }
    void strNombre(const std::string& p_strNombre);
    std::int32_t lngFilas() const { return m_lngFilas; }
    std::int32_t lngCampos() const { return m_colCampos->count(); }
    std::int16_t intCampos() const;
    std::string strTipoObjeto() const override { return "TABLA"; }
    const CollectionPtr& colCampos() const { return m_colCampos; }

    // Width of one row (its fields' widths added) and of the whole table;
    // 0 when it cannot be had.
    std::int32_t lngLongitudFila() const;
    std::int32_t lngLongRealTabla() const;
    // Declared length of a field of the table; 0 and a box when there is none.
    std::int32_t lngLongitudCampo(const std::string& p_strCampo) const;

    // From the "TAB" row: rows from TIPO_DATO, name from NOMBRE, fields
    // expected from LONGITUD.
    void AsignarPropiedades(const CollectionPtr& p_colFila);
    // Offers one field row to the table; every row counts against the
    // fields expected, even one that is left out.
    void AgregarCampo(const CollectionPtr& p_colFila, const std::string& p_strFormato, const std::string& p_strTablaBD);
    // The table's part of the position step.
    bool booAgregar_LngIni_Campos(std::int32_t& p_lngPosicion);

    // The text of all rows; in mode "VAC" every row from the fields'
    // defaults, in the others from the item keyed by the table's name.
    std::string strValorFichero(const CollectionPtr& p_Datos, const std::string& p_strModo) const;
    // One field list entry per field of every row.
    bool booFTO_CamposValoresCOL(const std::string& p_strRegistro, const CollectionPtr& p_Datos) const;
    // One collection of field texts per row that yields one (by position).
    bool booObtenerValorCampo(const std::string& p_strRegistro, const CollectionPtr& p_Datos) const;
    // One by-object collection per row that yields one.
    bool booCargar_Maestro(const std::string& p_strRegistro, const CollectionPtr& p_Datos,
                           const std::string& p_strForma) const;
    // The named field's text in the table's last row.
    std::string strExtraerCampo(const std::string& p_strRegistro, const std::string& p_strCampo) const;

    // Checks every field of every row; never stops early.
    bool booVerificarRegistro(const std::string& p_strRegistro, std::int32_t p_intFila, const CollectionPtr& p_Errores,
                              clsInformeErrores* p_objInforme, bool p_booValidarNum) const;

private:
    std::int32_t m_intCamposEsperados = 0;
    std::string m_strNombre;
    std::int32_t m_lngFilas = 0;
    CollectionPtr m_colCampos;
};

} // namespace kovel::registros

// ClsFormato: one record format, named by its TIPO_REG code: its fields and
// tables in definition order, their positions, the record length, and the
// recognition and check of a record by the format.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kovel::registros {

class clsTabla;
class clsInformeErrores;

class ClsFormato {
public:
    ClsFormato();

    const std::string& strNombre() const { return m_strNombre; }
    // Stored upper-cased and trimmed.
    void strNombre(const std::string& p_strNombre);
    // The element collection itself: fields under their names and tables
    // under theirs, in one key space.
    const CollectionPtr& colCampos() const { return m_colCampos; }

    // Creates a field from the row and adds it, before the element with key
    // p_strClave when one is given, else at the end.
    bool booAgregarCampo(const CollectionPtr& p_colFila, const std::string& p_strFormato,
                         const std::string& p_strTablaBD, const std::string& p_strClave = {});
    // Adds a table whose row has been assigned; a table without a name is
    // not added.
    void AgregarTabla(const std::shared_ptr<clsTabla>& p_objTabla);
    // Offers a row to the named table and hands back how many field rows it
    // still expects (left unchanged when the table cannot be reached).
    void AgregarCampoTabla(const std::string& p_strTabla, const CollectionPtr& p_colFila,
                           const std::string& p_strFormato, const std::string& p_strTablaBD,
                           std::int16_t& p_intRestantes);

    // Gives every field its start position; false when a field of a table
    // meets a row length of 0 or a position cannot be had.
    bool booAgregar_LngIni_Campos();
    // The record length, summed anew on every call.
    std::int32_t lnglongitud() const;
    bool booTieneTabla() const;
    bool booExiste_Si_No_Tabla(const CollectionPtr& p_colLista) const;

    // True when every identifying field of the format holds its VAL_DEF.
    bool booIdentificarRegistro(const std::string& p_strRegistro) const;
    // Checks every element; the texts of the whole record go to p_Errores.
    bool booVerificarRegistro(const std::string& p_strRegistro, const CollectionPtr& p_Errores,
                              clsInformeErrores* p_objInforme, bool p_booValidarNum) const;
    // --- building ---
    // The whole record from a value collection in mode "MAC", "MAO", "COL"
    // or "VAC"; empty after a run-time failure.
    std::string strConstruirRegistro(const CollectionPtr& p_Datos, const std::string& p_strModo) const;
    // Puts one value into the named field (of a table row) of the record.
    bool BooAsignarValor(std::string& p_strRegistro, const std::string& p_strValor, const std::string& p_strNombreCampo,
                         const std::string& p_strTabla, std::int16_t p_intNumFila, bool p_booMostrarMensajeError,
                         std::string& p_strMensajeError) const;
    bool booFTO_CamposValoresCOL(const std::string& p_strRegistro, const CollectionPtr& p_Datos) const;

    // --- reading ---
    std::string strExtraerCampo(const std::string& p_strRegistro, const std::string& p_strNombre,
                                const std::string& p_strTabla, std::int16_t p_intNumFila) const;
    bool booObtenerValorCampoTabla(const std::string& p_strRegistro, const CollectionPtr& p_Datos) const;
    bool booCargar_Maestro(const std::string& p_strRegistro, const CollectionPtr& p_Datos,
                           const std::string& p_strForma) const;
    std::int32_t lngLongitudCampo(const std::string& p_strTabla, const std::string& p_strCampo) const;
    std::int32_t lngContadorCampo(const std::string& p_strCampo) const;
    std::int32_t lngNumFilasTabla(const std::string& p_strTabla) const;

    // Kept for the interface; it changes nothing.
    // --- editing, in place: no position is computed again ---
    // Inserts the one empty placeholder field "CPO_KKK" before the element
    // p_strCampoPosterior; a box when it cannot. The counter of empty fields
    // rises either way.
    void AgregarCampoVacio(const std::string& p_strCampoPosterior);
    // Removes the element; an empty name means the empty field once one has
    // been inserted. False, with a box, when there is no such element.
    bool booBorrarCampo(const std::string& p_strNombre);

    void EliminarErroresTipo(const std::string& p_strRegistro, const CollectionPtr& p_colModificaciones) const;
    // A line of one blank, then one line per element: format, element name
    // and kind, joined by the separator.
    bool booFicheroFormato(const std::string& p_strSeparador, const CollectionPtr& p_Datos) const;

private:
    // True when the format has the field (in the table when one is named);
    // a box otherwise.
    bool booIdentificarCampo(const std::string& p_strCampo, const std::string& p_strTabla) const;

    std::string m_strNombre;
    CollectionPtr m_colCampos;
    std::int16_t m_intCamposVacios = 0;   // used when placeholder fields are inserted
};

} // namespace kovel::registros

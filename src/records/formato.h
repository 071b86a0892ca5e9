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
    // Kept for the interface; it changes nothing.
    void EliminarErroresTipo(const std::string& p_strRegistro, const CollectionPtr& p_colModificaciones) const;
    // A line of one blank, then one line per element: format, element name
    // and kind, joined by the separator.
    bool booFicheroFormato(const std::string& p_strSeparador, const CollectionPtr& p_Datos) const;

private:
    std::string m_strNombre;
    CollectionPtr m_colCampos;
    std::int16_t m_intCamposVacios = 0;   // used when placeholder fields are inserted
};

} // namespace kovel::registros

// clsFPFormato: one record type that a user defines: its fields in record
// order, its section in the definition file ("Formato" and its number in at
// least two digits), and the data derived from the fields: their numbers,
// the record length (the largest last position) and the key fields.
#pragma once

#include "records/fp_campo.h"

#include "platform/collection.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kovel::registros {

class clsFPFormato {
public:
    std::string strNombre;
    std::string strDescripcionCAS;
    std::string strDescripcionEUS;
    std::int32_t lngNumero = 0;
    // The fields (clsFPCampo) under their names, in record order.
    CollectionPtr colCampos = Collection::create();

    std::string strClaveFormatoINI() const;
    // Saves the record type under the number with all its fields; sections
    // of earlier saves beyond the counts stay in the file.
    bool booGuardar(const std::string& p_strFichero, std::int32_t p_lngNumero);
    // Saves one field under its own number, leaving NUM_CAMPOS as it is.
    bool booGuardarCampo(const std::string& p_strFichero, const std::shared_ptr<clsFPCampo>& p_objCampo);
    // Loads record type p_lngNumero; a field that fails or repeats a name is
    // left out, and the load answers False.
    bool booCargar(const std::string& p_strFichero, std::int32_t p_lngNumero);
    // Renumbers the fields, rebuilds the record length and the key fields.
    void GenerarDatosCalculados();
    std::int32_t lnglongitud() const { return m_lngLongitud; }
    const CollectionPtr& colCamposClave() const { return m_colCamposClave; }
    // --- records ---
    // The record's values, by counter ("K_" and the counter, fields with a
    // counter only) or by name; only importable fields are read unless asked.
    void ObtenerValores(const std::string& p_strRegistro, const CollectionPtr& p_colValores,
                        bool p_booRecuperarNoImportables = false, bool p_booRecuperarConNombre = false) const;
    // True when every key field holds its default, in key form; a record type
    // without key fields recognises nothing.
    bool booIdentificarRegistro(const std::string& p_strRegistro) const;
    // Validates values by name, appending an error text per fault.
    bool booValidar(const CollectionPtr& p_colDatos, const CollectionPtr& p_colErrores,
                    bool p_booValidarCamposNoImportables = false, bool p_booValidarCamposObligatorios = true) const;

    // One listing row of thirteen items per field, appended.
    void ObtenerDatosFormato(const CollectionPtr& p_colDatos) const;

    // The field stored under a name, or null.
    std::shared_ptr<clsFPCampo> campo(const std::string& p_strNombre) const;

private:
    CollectionPtr m_colCamposClave = Collection::create();
    std::int32_t m_lngLongitud = 0;
};

} // namespace kovel::registros

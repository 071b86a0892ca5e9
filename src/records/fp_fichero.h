// clsFPFichero: a whole set of user-defined record types, the content of one
// definition file: loaded and saved whole, one field saved into the file the
// set was loaded from, records recognised by their type's key fields and
// read into values, records built from values, and record types taken over
// from the formats of a record processor.
#pragma once

#include "records/fp_formato.h"

#include "platform/collection.h"

#include <memory>
#include <string>

namespace kovel::registros {

class clsProcesadorFicheros;

class clsFPFichero {
public:
    std::string strDescripcionCAS;
    std::string strDescripcionEUS;
    // The record types (clsFPFormato) under their names, in file order.
    CollectionPtr colFormatos = Collection::create();
    // The file of the last successful load; only booCargar sets it.
    const std::string& strFichero() const { return m_strFichero; }

    bool booCargar(const std::string& p_strFichero);
    // Saves one field into the loaded file, at its current place.
    bool booGuardarCampo(const std::string& p_strFormato, const std::string& p_strCampo);
    // Puts the field object in the place of the record type's field of the
    // same name; saves it when the set came from a file.
    bool booModificarCampo(const std::string& p_strFormato, const std::shared_ptr<clsFPCampo>& p_objCampo);
    // Saves the whole set; writes that fail show their boxes, and the save
    // still answers True.
    bool booGuardar(const std::string& p_strFichero);
    // booRecuperarValoresRegistro with the values keyed by counter.
    bool booFTO_MAC(const std::string& p_strRegistro, const CollectionPtr& p_colValores, std::string& p_strFormato,
                    bool p_booValidar, bool p_booRecuperarValoresNoImportables = false,
                    const CollectionPtr& p_colErrores = nullptr);
    // Recognises the record's type when p_strFormato is empty (its name comes
    // back there), collects its values and validates them when asked.
    bool booRecuperarValoresRegistro(const std::string& p_strRegistro, const CollectionPtr& p_colValores,
                                     std::string& p_strFormato, bool p_booValidar,
                                     bool p_booRecuperarValoresNoImportables = false,
                                     const CollectionPtr& p_colErrores = nullptr, bool p_booPorContador = false);
    // One record type per format of the processor (those of the list, by
    // name or position; else every one, last first). Formats with tables are
    // skipped with their box.
    bool booImportarFormato(const clsProcesadorFicheros& p_ProcesadorFicheros,
                            const CollectionPtr& p_colFormatos = nullptr);
    // The record of a record type from values by field name; empty after a
    // failure.
    std::string strGenerarRegistro(const std::string& p_strFormato, const CollectionPtr& p_colValores) const;
    void GenerarDatosCalculados();
    void ObtenerDatosFormato(const std::string& p_strFormato, const CollectionPtr& p_colDatos) const;

private:
    std::shared_ptr<clsFPFormato> formato(const std::string& p_strFormato) const;   // throws 5 when missing

    std::string m_strFichero;
};

} // namespace kovel::registros

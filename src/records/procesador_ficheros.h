// clsProcesadorFicheros: the one class through which the programs use
// fixed-format records. An object holds one format set, the record formats
// of one definitions table of a database the caller has open: loading turns
// the table's rows into formats, fields and tables and gives every field its
// position once; the other operations encode values, recognise and check
// records against the loaded set.
//
// The main program keeps one object loaded with MI_FORMATO_ENTRADA for its
// whole life and a short-lived one loaded with MI_FORMATO_LOG to read the
// error file; the print module keeps its own. Each caller owns its object;
// the object owns its formats; the database is only borrowed during a load.
#pragma once

#include "platform/collection.h"
#include "platform/currency.h"
#include "platform/database.h"
#include "platform/value.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kovel::registros {

class ClsFormato;

class clsProcesadorFicheros {
public:
    clsProcesadorFicheros();

    // A public text member that callers may read and set; nothing here reads it.
    const std::string& strSeparador() const { return m_strSeparador; }
    void strSeparador(const std::string& p_strSeparador) { m_strSeparador = p_strSeparador; }

    // The format set itself (not a copy), formats in load order under their
    // codes.
    const CollectionPtr& colFormatos() const { return m_colFormatos; }
    // The code of the format at a 1-based place of the set; Empty when there
    // is none.
    Value strNombreFormato(std::int16_t p_intFormato) const;

    // --- the format set ---
    // Replaces the set with the formats of the definitions table: codes in
    // ascending order, rows by ORDEN. True when the whole table loaded and
    // every format got its positions.
    bool booFormatos_Cargar(const std::shared_ptr<db::Database>& p_Dtb, const std::string& p_strTablaBD);
    // Adds a new empty format at the end of the set; false for an empty or
    // blank code and for a code already there.
    bool booAgregarFormato(const std::string& p_strFormato);

    // --- values in file form ---
    std::string strCUR_FIC(Currency p_curValor, std::int16_t p_intDecimal, const std::string& p_strSeparadorDecimales,
                           bool p_booConsigno) const;
    std::string strLNG_FIC(std::int32_t p_lngValor) const;
    std::string strBOO_FIC_SN(bool p_booValor) const;
    std::string strBOO_FIC_X(bool p_booValor) const;
    void ListaTiposDeCampo(const CollectionPtr& p_Col) const;

    // --- recognition and checking ---
    // The check of a data-file record: the texts of its problems go to
    // p_Errores; the numeric flag lets fields of type NUM through unchecked.
    bool booVerificarRegistro(const std::string& p_strRegistro, const CollectionPtr& p_Errores,
                              bool p_booValidarNum = true) const;
    bool booFTO_Validar(const std::string& p_strRegistro, const CollectionPtr& p_Errores,
                        bool p_booValidarNum = true) const;
    // As booFTO_Validar, handing back the code of the format found.
    bool booFTO_Validar_Extendida(const std::string& p_strRegistro, const CollectionPtr& p_Errores,
                                  std::string& p_strFormato, bool p_booValidarNum = true) const;
    // With an empty code, as booFTO_Validar_Extendida; with a code, the
    // check by that format.
    bool booVerificarRegistro_Extendida(const std::string& p_strRegistro, const CollectionPtr& p_Errores,
                                        std::string& p_strFormato) const;
    // The check by the named format; on any problem the text that the record
    // belongs to no format is added after the field texts.
    bool booFTO_VerificarRegistro(const std::string& p_strRegistro, const CollectionPtr& p_Errores,
                                  const std::string& p_strFormato) const;
    // The code of the format that recognises the record, or "".
    std::string strFormato(const std::string& p_strReg) const;

    // The first format of the set whose identifying fields hold their
    // values, or nullptr.
    std::shared_ptr<ClsFormato> objFormato(const std::string& p_strRegistro) const;
    // The format under a code; throws RuntimeError 5 when there is none.
    std::shared_ptr<ClsFormato> objFormatoCodigo(const std::string& p_strFormato) const;

private:
    // Reads the rows of one format into the last format of the set; false
    // when they could not be read or a table was left short.
    bool booCargarFormato(const std::shared_ptr<db::Database>& p_Dtb, const std::string& p_strTablaBD,
                          const std::string& p_strTabla, const std::string& p_strCodigo);

    std::string m_strSeparador;
    CollectionPtr m_colFormatos;
};

// The text of a record problem that no format describes.
inline constexpr const char* kRegistroSinFormato = "El registro no pertenece a ninguno de los formatos posibles.";

} // namespace kovel::registros

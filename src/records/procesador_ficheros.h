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

#include "common/widgets/line_printer.h"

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
    // Editing the set in place. A renamed format keeps its place in the set;
    // a blank new code or one already in use is refused with its box.
    bool booBorrarFormato(const std::string& p_strFormato);
    bool booModificarFormato(const std::string& p_strViejo, const std::string& p_strNuevo);
    void InsertarCampoVacio(const std::string& p_strFormato, const std::string& p_strCampo);

    // --- listings of the loaded set ---
    // One entry per format: its name, and "TAB" when it holds a table.
    bool booFormat_Con_Sin_Tabla(const CollectionPtr& p_Datos) const;
    // One row of 11 TAB-separated cells per plain field (tables refused).
    bool booGridCampos_Formato(const std::string& p_strFormato, const CollectionPtr& p_Lista) const;
    void ResumenFormatos(const CollectionPtr& p_Lista) const;
    void ColeccionFormato(const CollectionPtr& p_Datos) const;
    // The master's values under each field's object and property; each
    // listed field consumes the first value of its object.
    bool booLstbox_Maestro_For(const std::string& p_strFor, const CollectionPtr& p_Maestro,
                               const CollectionPtr& p_colList) const;
    // The report of the named format, or of every format: printed (one
    // document per format for the empty name) or written to a file.
    bool booFormato_A_Impresora(const std::string& p_strFormato);
    bool booFormato_A_Fichero(const std::string& p_strFormato, const std::string& p_strFichero) const;
    // Thirteen values per field and table row, appended.
    Value ObtenerDatosFormato(const std::string& p_strFormato, const CollectionPtr& p_Datos) const;
    // The summary of a format: heading, then one 99-character line per plain
    // field (the fields after a table included).
    static void ObtenerResumen(const ClsFormato& p_objFormato, const CollectionPtr& p_Lista);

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

    // --- building records (each result is empty or exactly as long as its
    // format). Every building operation takes an optional list to which the
    // text of every box it shows is appended in order: a refused value, a
    // missing mandatory value, a counter, property, field or table not
    // found. A caller that files the record treats a non-empty list as a
    // failure of what it files.
    std::string strGenerarRegistro(const std::string& p_strRegistro, const CollectionPtr& p_Datos,
                                   const CollectionPtr& p_colAvisos = nullptr) const;
    std::string strGenerarRegistroValDefecto(const std::string& p_strTipo,
                                             const CollectionPtr& p_colAvisos = nullptr) const;
    std::string strMAVAC_FTO(const std::string& p_strTipo, const CollectionPtr& p_colAvisos = nullptr) const;
    std::string strMAO_FTO(const std::string& p_strTipo, const CollectionPtr& p_Datos,
                           const CollectionPtr& p_colAvisos = nullptr) const;
    std::string strMAC_FTO(const std::string& p_strTipo, const CollectionPtr& p_Datos,
                           const CollectionPtr& p_colAvisos = nullptr) const;
    std::string strCOL_FTO(const std::string& p_strTipo, const CollectionPtr& p_Datos,
                           const CollectionPtr& p_colAvisos = nullptr) const;
    // Puts one value into a field of the record (a row of a table when a
    // table is named); the format is the named one, or the one that
    // recognises the record. A value the field refuses is placed as the
    // zero text and its message comes back in p_strMensajeError.
    bool booFTO_AsignarValor(std::string& p_strRegistro, const std::string& p_strValor,
                             const std::string& p_strNombreCampo, const std::string& p_strTabla,
                             std::int16_t p_intNumFila, const std::string& p_strFormato = {},
                             bool p_booMostrarMensajeError = true) const;
    bool booFTO_AsignarValor(std::string& p_strRegistro, const std::string& p_strValor,
                             const std::string& p_strNombreCampo, const std::string& p_strTabla,
                             std::int16_t p_intNumFila, const std::string& p_strFormato,
                             bool p_booMostrarMensajeError, std::string& p_strMensajeError,
                             const CollectionPtr& p_colAvisos = nullptr) const;
    // Appends one entry ("CAMPO", "VALOR") per field of the record.
    bool booFTO_CamposValoresCOL(const std::string& p_strRegistro, const CollectionPtr& p_Datos,
                                 const std::string& p_strFormato = {}) const;

    // --- reading records: every split empties the caller's collection first ---
    bool booDescomponerRegistroDatos(const std::string& p_strRegistro, const CollectionPtr& p_Datos) const;
    // By position: one text per field, one collection per table row.
    bool booFTO_COL(const std::string& p_strRegistro, const CollectionPtr& p_Datos) const;
    // By object: a collection of property texts per object; the format is
    // the named one when p_strFormato is not blank, else the recognised one,
    // whose name is written back.
    bool booFTO_MAO(const std::string& p_strRegistro, const CollectionPtr& p_Datos, std::string& p_strFormato) const;
    // By counter ("K_" + counter); a format is named by any non-empty text.
    bool booFTO_MAC(const std::string& p_strRegistro, const CollectionPtr& p_Datos, std::string& p_strFormato) const;
    // Triples "OBJETO", "PROPIEDAD", "VALOR".
    bool booFTO_MAP(const std::string& p_strRegistro, const CollectionPtr& p_Datos) const;
    // One field's text (of a row of a table when one is named).
    std::string strFTO_ExtraerCampo(const std::string& p_strRegistro, const std::string& p_strNombre,
                                    const std::string& p_strTabla, std::int16_t p_intNumFila,
                                    const std::string& p_strFormato = {}) const;
    std::int32_t lngFTO_ExtraerCampo(const std::string& p_strRegistro, const std::string& p_strNombre,
                                     const std::string& p_strTabla, std::int16_t p_intNumFila) const;
    bool booFTO_ExtraerCampo(const std::string& p_strRegistro, const std::string& p_strNombre,
                             const std::string& p_strTabla, std::int16_t p_intNumFila) const;
    Currency curFTO_ExtraerCampo(const std::string& p_strRegistro, const std::string& p_strNombre,
                                 const std::string& p_strTabla, std::int16_t p_intNumFila, Currency p_booImporte) const;
    Currency curFTO_ExtraerCampoDecimal(const std::string& p_strRegistro, const std::string& p_strNombre,
                                        const std::string& p_strTabla, std::int16_t p_intNumFila) const;
    std::int32_t lngLongitudCampo(const std::string& p_strFormato, const std::string& p_strTabla,
                                  const std::string& p_strCampo) const;
    std::int32_t lngContadorCampo(const std::string& p_strFormato, const std::string& p_strCampo) const;
    std::int32_t lngNumFilasTabla(const std::string& p_strFormato, const std::string& p_strTabla) const;
    // A delimited record split at a one-character separator, padded with
    // empty texts up to p_intCampos.
    bool booDescomponerRegistro(const std::string& p_strRegistro, const CollectionPtr& p_Datos,
                                const std::string& p_strSeparador, std::int16_t p_intCampos) const;
    bool booFSP_COL(const std::string& p_strRegistro, const CollectionPtr& p_Datos, const std::string& p_strSeparador,
                    std::int16_t p_intCampos) const;

    // --- correction ---
    // The record with every field of wrong prefix, suffix or content
    // replaced by its default text; one change item per corrected field
    // that has a counter is appended to p_colModificaciones.
    std::string strCorregirErroresFormato(const std::string& p_strRegistro, const std::string& p_strFormato,
                                          const CollectionPtr& p_colModificaciones) const;

    // --- files and printing ---
    // Reads a Windows-1252 file of records into a listing of the records
    // that keep the order opening, detail, closing.
    void TratarFicheroDatos(const std::string& p_strFichero, const CollectionPtr& p_Contenedor) const;
    // Writes the entries one a line, each ended by CR LF (the last one
    // without when p_booSinSaltoL). Texts are written in Windows-1252; a
    // LineaBytes entry (linea_bytes.h) is written as its bytes. The file is
    // private to the user.
    bool booCOL_FTX(const std::string& p_strFichero, const CollectionPtr& p_Datos, bool p_booSinSaltoL = false) const;
    bool booGenerarFichero(const std::string& p_strFichero, const CollectionPtr& p_Datos) const;
    // Prints the entries one a line in Courier New 8 on the printer the
    // program gave; the job stays open until a call that ends it.
    bool booCOL_IMP(const CollectionPtr& p_Datos, bool p_booFinalizarImpreso);
    bool booGenerarImpreso(const CollectionPtr& p_Datos, bool p_booFinalizarImpreso);
    // The printer of booCOL_IMP (the system's printer in the program, a
    // PDF file when headless, a recording one in tests).
    void Impresora(std::shared_ptr<LinePrinter> p_objImpresora) { m_objImpresora = std::move(p_objImpresora); }

    // The first format of the set whose identifying fields hold their
    // values, or nullptr.
    std::shared_ptr<ClsFormato> objFormato(const std::string& p_strRegistro) const;
    // The format under a code; throws RuntimeError 5 when there is none.
    std::shared_ptr<ClsFormato> objFormatoCodigo(const std::string& p_strFormato) const;
    bool booObtenerInformeFormatos(const std::string& p_strFormato, const CollectionPtr& p_Datos) const;

private:
    // Reads the rows of one format into the last format of the set; false
    // when they could not be read or a table was left short.
    bool booCargarFormato(const std::shared_ptr<db::Database>& p_Dtb, const std::string& p_strTablaBD,
                          const std::string& p_strTabla, const std::string& p_strCodigo);

    // The format under a code, or the one that recognises the record when
    // the code is empty; nullptr (after the lookup's box) when there is none.
    std::shared_ptr<ClsFormato> objFormatoElegido(const std::string& p_strRegistro, const std::string& p_strFormato,
                                                  bool p_booPorNombre) const;
    std::string strConstruir(const char* p_strTitulo, const std::string& p_strTipo, const CollectionPtr& p_Datos,
                             const std::string& p_strModo, bool p_booSinDatosPermitido) const;

    std::string m_strSeparador;
    CollectionPtr m_colFormatos;
    std::shared_ptr<LinePrinter> m_objImpresora;
};

// The text of a record problem that no format describes.
inline constexpr const char* kRegistroSinFormato = "El registro no pertenece a ninguno de los formatos posibles.";

// The order of the records of a data file: whether a record of type
// p_strTipo may follow in state p_strEstado (" ", "I" after an opening
// record, "D" after the detail), advancing the state when it may.
namespace ModFunction {
bool booValidarSecuencia(const std::string& p_strTipo, std::string& p_strEstado);
}

} // namespace kovel::registros

// clsPDF: the PDF417 barcode images of a return's data file.
//
// For one source file the class builds the 100-character control record
// (start tag, record type, size and, for type A1, the counts of vowels,
// digits and blanks), writes a copy of the file with the record in front,
// compresses that copy's bytes (clsCompresorPkware's format) and encodes the
// compressed bytes as PDF417 symbols of intFormato rows each, one 1-bit BMP
// file per symbol. The source is read once and the steps hand each other
// its bytes in memory; the compressed copy keeps its reserved temporary name
// but is never written to a file, as nothing reads it back.
// The compressed bytes are cut into the fewest blocks that each fit one symbol
// of that row count; two or more blocks form a macro PDF417 sequence
// (structured append: index, count and one file ID for the whole file), one
// block is a plain symbol. More blocks than intNum_Maximo_Bloques are
// refused.
//
// Life of an object:
//   new          booIniciado False, booGenerado False, no files.
//   started      strNF_Origen set (not blank): earlier files removed, a new
//                compressed-copy name reserved (an empty file), booIniciado
//                True.
//   generated    booGenerar True: every block image written and listed.
//   failed       booGenerar False: images already written stay on disk and
//                listed until Borrar; intError tells the cause.
// Borrar deletes the compressed copy and (with booBorrarBMPsCreados) the
// images, and forgets them; release runs Borrar only after a success.
//
// Settings come from section PDF of ZEV.INI: Debug=S appends a progress log
// "Zev.log" in the Windows folder; CopiaRC=S writes the debug copies
// ZEVPDF_SIN_RC.TXT and ZEVPDF_CON_RC.TXT into the data folder; TipoRC=A0
// selects record type A0 (anything else A1). The log and the copies are
// private to the user (0600).
#pragma once

#include "platform/value.h"

#include <cstdint>
#include <string>
#include <vector>

// The generation and its results are virtual so that a caller's tests can put
// a generator in its place (one that fails, or lists images of its own).
class clsPDF {
public:
    clsPDF();
    virtual ~clsPDF();
    clsPDF(const clsPDF&) = delete;
    clsPDF& operator=(const clsPDF&) = delete;

    bool booBorrarBMPsCreados() const { return m_booBorrarBMPsCreados; }
    void booBorrarBMPsCreados(bool p_boo) { m_booBorrarBMPsCreados = p_boo; }
    // The number of rows of every symbol (3 to 90).
    std::int16_t intFormato() const { return m_intFormato; }
    void intFormato(std::int16_t p_intFormato) { m_intFormato = p_intFormato; }
    std::int16_t intNum_Maximo_Bloques() const { return m_intNum_Maximo_Bloques; }
    virtual std::int16_t intNum_Bloques() const { return m_intNum_Bloques; }
    // 10 dimension refused, 20 rows outside 3-90 or an encoder failure, 30
    // more blocks than allowed, 40 no source set, 200 unexpected failure.
    // Never cleared.
    std::int16_t intError() const { return m_intError; }
    std::int16_t intContador() const { return m_intContador; }
    bool booGenerado() const { return m_booGenerado; }
    bool booIniciado() const { return m_booIniciado; }
    void intNum_Maximo_Bloques(std::int16_t p_int) { m_intNum_Maximo_Bloques = p_int; }
    void intContador(std::int16_t p_int) { m_intContador = p_int; }

    // Generates the block images of strNF_Origen; p_booGenerarRC is set to
    // True (the record is always built).
    virtual bool booGenerar(bool& p_booGenerarRC);
    // The control record of type p_strTipo for the file, or "".
    std::string strRegistroControl(const std::string& p_strTipo, const std::string& p_strFichero);
    void Borrar();
    // Image file of block p_intInd (from 1); Empty outside 1..intNum_Bloques.
    virtual kovel::Value strNF_Bloque(std::int16_t p_intInd) const;
    const std::string& strNF_Origen() const { return m_strNF_Origen; }
    void strNF_Origen(const std::string& p_strNF);
    // Splits off and checks the control record of a file. Codes: "" success,
    // "-" file not found, "C" splitting failed, "F" bad type or length
    // field, "L" length differs, "V" counts differ.
    bool booExtraerRC(const std::string& p_strFicheroConRC, std::string& p_strFicheroSinRC,
                      std::string& p_strCodigoError);

    // The resolution written into the images of a row count, in dots per
    // inch: the widest symbol of that many rows fits the forms' barcode box.
    static int intResolucion(int p_intFilas);
    // The error-correction level of a block of that many bytes: the smallest
    // whose 2^(L+1) codewords reach a tenth of its data codewords.
    static int intNivelCorreccion(std::size_t p_lngBytes);

private:
    bool booPrepararCodificador();
    bool booComprimir(const std::string& p_strDatos, std::string& p_strComprimido);
    bool booCodificar(const std::string& p_strComprimido);
    // Writes the copy of p_strOrigen with the record in front from the
    // source's bytes (null when the source could not be read) into
    // p_strDestino, just created and open as p_intDescriptor (-1: not
    // created), which it closes.
    bool booAgregarRC(const std::string& p_strOrigen, const std::string& p_strRegistro,
                      const std::string* p_strDatos, const std::string& p_strDestino, int p_intDescriptor);
    std::string strRegistroDeDatos(const std::string& p_strTipo, std::int64_t p_lngTamano,
                                   const std::string& p_strDatos);
    std::string strConstruirRegistro(std::vector<std::string>& p_piezas, std::size_t p_lngEsperada);
    void Reiniciar();
    void BorrarComprimido();
    void EscribirLog(const std::string& p_strLinea) const;

    bool m_booBorrarBMPsCreados = true;
    std::int16_t m_intFormato = 58;
    std::int16_t m_intNum_Maximo_Bloques = 1;
    std::int16_t m_intNum_Bloques = 0;
    std::int16_t m_intError = 0;
    std::int16_t m_intContador = 0;
    bool m_booGenerado = false;
    bool m_booIniciado = false;
    std::string m_strNF_Origen;
    // The compressed copy's reserved name, and whether its file is still on
    // disk.
    std::string m_strNF_Comprimido;
    bool m_booComprimidoEnDisco = false;
    std::vector<std::string> m_strNF_Bloques{std::string()};
    bool m_booDebug = false;
    bool m_booCopia = false;
};

namespace kovel::pdf417 {

// Counts of a file's bytes for the control record.
struct Recuento {
    std::int64_t vocales = 0, digitos = 0, blancos = 0;
};
void lngVocales(const std::string& p_strLinea, Recuento& p_rec);

} // namespace kovel::pdf417

// FicheroTexto: the sequential text file of the page-record procedures. A
// file is opened for output (emptied), append or reading; lines are written
// with CR LF in Windows-1252 (a character that code page cannot hold is
// written as "?") and read back as UTF-8, a line ending at CR LF, a lone CR
// or a lone LF. The read position is the byte position of the next line,
// counted from 1, and can be moved anywhere: a position past the end reads
// as the end of the file. Reading never holds more than one line in memory.
// Failures throw RuntimeError (53 file not found, 75 access, 52 bad number),
// for the procedures that trap them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace impresion {

class FicheroTexto {
public:
    enum class Modo { Salida, Anexar, Lectura };

    FicheroTexto() = default;
    ~FicheroTexto();
    FicheroTexto(const FicheroTexto&) = delete;
    FicheroTexto& operator=(const FicheroTexto&) = delete;

    void abrir(const std::string& p_strRuta, Modo p_modo);   // throws
    bool abierto() const { return m_f != nullptr; }
    void cerrar();                                           // throws when the last write fails
    // Writes one line and its CR LF; throws when the file refuses it.
    void escribirLinea(const std::string& p_strLinea);
    // Reads one line without its end; false at the end of the file.
    bool leerLinea(std::string& p_strLinea);
    bool eof();
    // 1-based byte position of the next read.
    std::int64_t posicion() const;
    void mover(std::int64_t p_lngPosicion);                  // throws for a position below 1

    // Tests of a full disk: from now on every file written together takes
    // only this many more bytes (a line that does not fit fails, as does the
    // close of a file whose data did not fit); a negative count lifts it.
    static void simularDiscoLleno(std::int64_t p_lngBytesLibres);

private:
    std::FILE* m_f = nullptr;
    std::string m_strRuta;
    std::string m_buffer;
};

} // namespace impresion

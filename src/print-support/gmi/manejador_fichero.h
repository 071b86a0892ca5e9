// One text file kept open for writing line after line: Windows-1252 (a
// character the code page lacks becomes "?", so no entry is lost over one
// character), CR LF line ends, created private to the user (0600).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace gmi {

class clsManejadorFichero {
public:
    clsManejadorFichero() = default;
    ~clsManejadorFichero() { Cerrar(); }
    clsManejadorFichero(const clsManejadorFichero&) = delete;
    clsManejadorFichero& operator=(const clsManejadorFichero&) = delete;

    // Writing empties an existing file; reading opens it as it stands.
    // False (box "booAbrir") when the file cannot be opened.
    bool booAbrir(const std::string& p_strFic, bool p_booEscritura);
    // Writes the text and a line end to the open file of that number.
    bool booEscribirFichero(std::int16_t p_intNumFile, const std::string& p_strTexto);
    std::int16_t intApuntador() const { return m_intApuntador; }
    void Cerrar();

    // Opens a file for appending (created 0600 when missing); nullptr and
    // the reason in p_strError when it cannot be opened.
    static std::FILE* abrirParaAnadir(const std::string& p_strFic, std::string& p_strError);
    // The text in Windows-1252 followed by CR LF; throws 75 when the write fails.
    static void escribirLinea(std::FILE* p_fic, const std::string& p_strTexto);
    // The bytes of such a line.
    static std::string strBytesLinea(const std::string& p_strTexto);

private:
    std::FILE* m_fic = nullptr;
    std::int16_t m_intApuntador = -1;
    bool m_booAbierto = false;
};

} // namespace gmi

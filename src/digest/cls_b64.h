// clsB64: base64 of texts and files with the standard alphabet, the
// library's own alphabet (the default) or a 64-character table of the
// caller. Encoded text breaks into 76-character lines with CR LF between
// them and none after the last; decoding drops "=" and CR LF pairs and reads
// any other character outside the alphabet as the value 0. Files are worked
// in 3000-byte (encoding) and 4000-byte (decoding) blocks, never whole.
// Failures add "procedure: message" entries to colErrores.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class clsB64 {
public:
    // The library's own alphabet: the 64 standard characters in an order of
    // our own, the same wherever container files and trace logs are read.
    static constexpr const char* kAlfabetoPropio = "IbPLGZjQUi5nCY3Mue4N1qEytrX0+mFh9W/A2gwxV6Rf8DalzpHdc7SKOvTJosBk";
    static constexpr const char* kAlfabetoEstandar = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

    clsB64();

    kovel::CollectionPtr colErrores;

    bool booInicializarModoKorvan();
    bool booInicializarModoStandard();
    bool booInicializarModoPersonalizado(const std::string& p_strTabla);
    bool booCodificarCadena(const std::string& p_strCadena, std::string& p_strCadenaB64, bool p_booGenerarRetornosCarro);
    bool booDecodificarCadena(const std::string& p_strCadenaB64, std::string& p_strCadena);
    bool booCodificarFichero(const std::string& p_strFichero, const std::string& p_strFicB64, bool p_booInsertarSaltosLinea);
    bool booDecodificarFichero(const std::string& p_strFicB64, const std::string& p_strFic);

    // Byte forms of the text operations (the texts above go through the
    // Windows-1252 code page; files keep their bytes as they are).
    bool booCodificarBytes(const std::string& bytes, std::string& salida, bool saltos, const char* procedimiento);
    bool booDecodificarBytes(const std::string& textoB64, std::string& bytes, const char* procedimiento);

private:
    bool booInicializar(const std::string& alfabeto);
    bool booCodificarByteArray(const std::string& bytes, std::string& salida, bool saltos);
    bool booDecodificarEnByteArray(const std::string& texto, std::string& bytes);
    bool booGrabarCadenaB64(std::string& pendiente, std::FILE* salida, bool& primeraLinea, bool saltos, bool ultima);
    void RegistrarError(const std::string& procedimiento, const std::string& mensaje);
    bool booBorrarFichero(const std::string& ruta);
    bool booQuitarAtributos(const std::string& ruta);
    bool booExisteFichero(const std::string& ruta);

    std::uint8_t m_alfabeto[64] = {};
    std::uint8_t m_inverso[256] = {};
};

// clsZevMD5: seals a file with a keyed mark and checks a file against it.
// The mark is one line appended to the file: "Z", the 32-digit file digest
// (clsMD5) of a 64-byte key block followed by the content, then CR LF. A
// file whose content changed, or that was marked with another key, fails
// the check with -2. Every mark of the system is made with the default key
// (clave_marca.h); an object whose default key is missing or malformed
// refuses to mark or check until a key is set.
#pragma once

#include "digest/cls_md5.h"

#include <cstdint>
#include <string>

class clsZevMD5 {
public:
    static constexpr std::int32_t kLongitudMarca = 35;
    static constexpr std::int16_t kErrorClave = -2;
    // A positive error number of ours: no usable default key configured.
    static constexpr std::int16_t kErrorSinClave = 1001;

    clsZevMD5();

    bool booUtilizarTemporal = true;

    const std::string& strMarcaFichero() const { return m_strMarcaFichero; }
    const std::string& strMD5() const { return m_strMD5; }
    // Sets the key: longer than 64 characters is refused with a box; ""
    // means no key block; otherwise padded with spaces to 64.
    void strClave(const std::string& clave);
    const std::string& strFicheroCodificado() const { return m_strFicheroCodificado; }
    std::int16_t intError() const { return m_intError; }
    bool booClaveIncorrecta() const { return m_intError == kErrorClave; }
    std::string strError() const;
    void MsgBoxError() const;

    bool booCodificarFichero(const std::string& p_strFichero);
    bool booDecodificarFichero(const std::string& p_strFichero);
    void DestruirFicheroTemporal();

private:
    bool booFicheroAccesible(const std::string& fichero);
    bool booAgregarMarca(const std::string& fichero);

    clsMD5 m_md5;
    std::string m_clave;
    bool m_booSinClave = false;
    std::string m_strFicheroCodificado;
    std::int16_t m_intError = 0;
    std::string m_strMD5;
    std::string m_strMarcaFichero;
};

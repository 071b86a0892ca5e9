// clsMD5: MD5 digests as 32 upper-case hexadecimal digits, of a text or of a
// file. The file digest can feed a 64-byte key block first, leave a mark of
// a fixed length at the end of the file out (and hand it back as text), and
// report its progress per 64-byte block to a receiver that may ask for it
// to be cancelled.
//
// The padding of the final step and the file digest's last block follow the
// system's own rules, not RFC 1321 everywhere: marks made earlier and the
// published check values of downloads depend on them, so they are kept
// exactly (see MD5Final and DigestFileToHexStr in the source).
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <optional>
#include <string>

// A progress receiver of the file digest. ControlProceso gets a collection
// whose only item (position 1, no key) is the progress text, e.g. "12.50%".
class ControlProcesoReceptor {
public:
    virtual ~ControlProcesoReceptor() = default;
    virtual void ControlProceso(kovel::CollectionPtr& colParametros) = 0;
};

class clsMD5 {
public:
    // Set by the caller to ask a running file digest to stop.
    bool booSolicitudCancelacion = false;
    // The question shown when a cancellation was asked for.
    std::string strMensajeSolicitudCancelacion;

    const std::string& strMarcaFichero() const { return m_strMarcaFichero; }
    std::int16_t intError() const { return m_intError; }
    std::string strError() const;
    bool booProcesoOK() const { return m_intError == 0; }

    std::string RegisterA() const { return std::to_string(m_estado[0]); }
    std::string RegisterB() const { return std::to_string(m_estado[1]); }
    std::string RegisterC() const { return std::to_string(m_estado[2]); }
    std::string RegisterD() const { return std::to_string(m_estado[3]); }

    // Digest of the file without its last p_lngLongitudMarca bytes, the key
    // block first when a key is given. Never raises: a failure leaves
    // intError set (the last failure wins) and the text is then not valid.
    // A cancellation returns "" with intError 0 and the cancel flag still set.
    std::string DigestFileToHexStr(const std::string& FileName, std::int32_t p_lngLongitudMarca,
                                   const std::optional<std::string>& p_strClave = std::nullopt,
                                   ControlProcesoReceptor* p_objControlProceso = nullptr);
    // Digest of a text (Windows-1252, one byte per character). Keeps no
    // error state: a character outside the code page raises error 6.
    std::string DigestStrToHexStr(const std::string& SourceString);
    std::string GetValues() const;

    void MD5Init();
    // Raises error 6 when the byte counter has reached 2^28.
    void MD5Final();
    // Feeds the first InputLen bytes; a zero or negative length copies
    // nothing but is still added to the byte counter.
    void MD5Update(std::int32_t InputLen, const std::uint8_t* InputBuffer);
    // value rotated left by bits mod 32 places, written back into value;
    // bits mod 32 written back into bits; a negative count rotates nothing.
    static std::int32_t LongLeftRotate(std::int32_t& value, std::int32_t& bits);

private:
    void bloque(const std::uint8_t* datos);
    void anotarError(long numero);

    std::int32_t m_estado[4] = {0, 0, 0, 0};
    std::int32_t m_contador = 0;
    std::uint8_t m_buffer[64] = {};
    std::int16_t m_intError = 0;
    std::string m_strMarcaFichero;
};

// Text of our own for a run-time error number of the digests ("" for 0).
std::string strTextoErrorDigest(long numero);

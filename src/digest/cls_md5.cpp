// MD5 digests with the system's own final padding and file rules.
#include "digest/cls_md5.h"

#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using kovel::RuntimeError;
namespace err = kovel::err;

namespace {

constexpr std::int32_t kLimiteContador = 268435456;  // 2^28: bits must fit 32 signed bits
constexpr long kErrorRegistroIncorrecto = 63;         // moving before the start of the file

constexpr std::uint32_t kSenos[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
constexpr int kGiros[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                            5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                            4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                            6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

inline std::uint32_t rotar(std::uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// The 64-byte key block: the low 8 bits of each character's UTF-16 code
// unit, blanks up to 64, cut at 64. Bytes that are not valid UTF-8 count as
// one character each.
void bloqueClave(const std::string& clave, std::uint8_t out[64])
{
    std::memset(out, ' ', 64);
    int j = 0;
    std::size_t i = 0;
    auto poner = [&](std::uint32_t unidad) {
        if (j < 64)
            out[j++] = static_cast<std::uint8_t>(unidad & 0xFF);
    };
    while (i < clave.size() && j < 64) {
        const auto c = static_cast<unsigned char>(clave[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        std::uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        bool valido = extra >= 0 && i + extra < clave.size();
        for (int k = 1; valido && k <= extra; ++k) {
            const auto s = static_cast<unsigned char>(clave[i + k]);
            valido = (s & 0xC0) == 0x80;
            cp = (cp << 6) | (s & 0x3F);
        }
        if (!valido) {
            poner(c);
            ++i;
            continue;
        }
        i += extra + 1;
        if (cp > 0xFFFF) {
            cp -= 0x10000;
            poner(0xD800 + (cp >> 10));
            poner(0xDC00 + (cp & 0x3FF));
        } else {
            poner(cp);
        }
    }
}

// The progress text: 100 / blocks * i as "##0.00" with the user's decimal
// separator, then "%".
std::string textoProgreso(long bloques, long i)
{
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.2f", 100.0 / static_cast<double>(bloques) * static_cast<double>(i));
    std::string s = texto;
    const char* coma = std::localeconv()->decimal_point;
    if (coma && *coma && std::strcmp(coma, ".") != 0) {
        const auto p = s.find('.');
        if (p != std::string::npos)
            s.replace(p, 1, coma);
    }
    return s + "%";
}

long numeroErrorAbrir(int e)
{
    switch (e) {
    case ENOENT: return err::FileNotFound;
    case ENOTDIR: return err::PathNotFound;
    default: return err::PathFileAccess;
    }
}

// Reads a file block by block through a larger buffer of its own, so a
// 64-byte step costs no system call.
class Lector {
public:
    explicit Lector(int fd) : m_fd(fd) {}
    // Up to n bytes from the current position; the number read, -1 on error.
    long leer(std::uint8_t* destino, long n)
    {
        long total = 0;
        while (total < n) {
            if (m_pos == m_fin) {
                const ssize_t k = ::read(m_fd, m_datos, sizeof m_datos);
                if (k < 0) {
                    if (errno == EINTR)
                        continue;
                    return -1;
                }
                if (k == 0)
                    break;
                m_pos = 0;
                m_fin = k;
            }
            const long tomar = std::min<long>(n - total, static_cast<long>(m_fin - m_pos));
            std::memcpy(destino + total, m_datos + m_pos, static_cast<std::size_t>(tomar));
            m_pos += tomar;
            total += tomar;
        }
        return total;
    }
    bool irA(std::int64_t posicion)
    {
        m_pos = m_fin = 0;
        return ::lseek(m_fd, static_cast<off_t>(posicion), SEEK_SET) >= 0;
    }

private:
    int m_fd;
    std::uint8_t m_datos[65536];
    ssize_t m_pos = 0;
    ssize_t m_fin = 0;
};

} // namespace

std::string strTextoErrorDigest(long numero)
{
    switch (numero) {
    case 0: return std::string();
    case err::Overflow: return "Desbordamiento: el fichero es demasiado grande para calcular su resumen.";
    case err::SubscriptOutOfRange: return "La longitud de la marca no puede superar 64 bytes.";
    case err::FileNotFound: return "No se encuentra el fichero.";
    case err::PathNotFound: return "No se encuentra la ruta del fichero.";
    case err::PathFileAccess: return "No se puede acceder al fichero.";
    case kErrorRegistroIncorrecto: return "El fichero es más corto que su marca.";
    default: return "Error " + std::to_string(numero) + " al calcular el resumen del fichero.";
    }
}

std::string clsMD5::strError() const { return strTextoErrorDigest(m_intError); }

void clsMD5::anotarError(long numero) { m_intError = static_cast<std::int16_t>(numero); }

std::int32_t clsMD5::LongLeftRotate(std::int32_t& value, std::int32_t& bits)
{
    if (bits < 0)
        return value;
    bits %= 32;
    value = static_cast<std::int32_t>(rotar(static_cast<std::uint32_t>(value), bits));
    return value;
}

void clsMD5::bloque(const std::uint8_t* datos)
{
    std::uint32_t x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = static_cast<std::uint32_t>(datos[4 * i]) | static_cast<std::uint32_t>(datos[4 * i + 1]) << 8 |
               static_cast<std::uint32_t>(datos[4 * i + 2]) << 16 | static_cast<std::uint32_t>(datos[4 * i + 3]) << 24;
    std::uint32_t a = static_cast<std::uint32_t>(m_estado[0]), b = static_cast<std::uint32_t>(m_estado[1]),
                  c = static_cast<std::uint32_t>(m_estado[2]), d = static_cast<std::uint32_t>(m_estado[3]);
    for (int i = 0; i < 64; ++i) {
        std::uint32_t f;
        int g;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (b & d) | (c & ~d);
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        const std::uint32_t t = d;
        d = c;
        c = b;
        b = b + rotar(a + f + kSenos[i] + x[g], kGiros[i]);
        a = t;
    }
    m_estado[0] = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_estado[0]) + a);
    m_estado[1] = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_estado[1]) + b);
    m_estado[2] = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_estado[2]) + c);
    m_estado[3] = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_estado[3]) + d);
}

void clsMD5::MD5Init()
{
    m_estado[0] = 0x67452301;
    m_estado[1] = static_cast<std::int32_t>(0xEFCDAB89u);
    m_estado[2] = static_cast<std::int32_t>(0x98BADCFEu);
    m_estado[3] = 0x10325476;
    m_contador = 0;
}

void clsMD5::MD5Update(std::int32_t InputLen, const std::uint8_t* InputBuffer)
{
    const std::int32_t m = m_contador % 64;
    const std::int64_t suma = static_cast<std::int64_t>(m_contador) + InputLen;
    if (suma > INT32_MAX || suma < INT32_MIN)
        throw RuntimeError(err::Overflow, strTextoErrorDigest(err::Overflow));
    if (InputLen > 0 && m < 0)
        throw RuntimeError(err::SubscriptOutOfRange, strTextoErrorDigest(err::SubscriptOutOfRange));
    m_contador = static_cast<std::int32_t>(suma);
    if (InputLen < 64 - m) {
        if (InputLen > 0)
            std::memcpy(m_buffer + m, InputBuffer, static_cast<std::size_t>(InputLen));
        return;
    }
    std::memcpy(m_buffer + m, InputBuffer, static_cast<std::size_t>(64 - m));
    bloque(m_buffer);
    std::int32_t i = 64 - m;
    for (; i + 64 <= InputLen; i += 64)
        bloque(InputBuffer + i);
    if (InputLen > i)
        std::memcpy(m_buffer, InputBuffer + i, static_cast<std::size_t>(InputLen - i));
}

void clsMD5::MD5Final()
{
    if (m_contador >= kLimiteContador || m_contador < -kLimiteContador)
        throw RuntimeError(err::Overflow, strTextoErrorDigest(err::Overflow));
    const std::int32_t bits = m_contador * 8;
    const std::int32_t m = m_contador % 64;
    std::uint8_t relleno[128] = {0x80};
    // No 0x80 byte when m is 56 (nothing is fed); past 56 the count comes
    // from the whole counter, so from 64 bytes on nothing is fed and the
    // length overwrites buffer bytes 56 to 63.
    if (m <= 56)
        MD5Update(56 - m, relleno);
    else
        MD5Update(120 - m_contador, relleno);
    const auto u = static_cast<std::uint32_t>(bits);
    const std::uint8_t longitud[8] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                                      static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24),
                                      0, 0, 0, 0};
    MD5Update(8, longitud);
}

std::string clsMD5::GetValues() const
{
    static const char* hex = "0123456789ABCDEF";
    std::string s;
    s.reserve(32);
    for (std::int32_t palabra : m_estado) {
        const auto u = static_cast<std::uint32_t>(palabra);
        for (int k = 0; k < 4; ++k) {
            const auto byte = (u >> (8 * k)) & 0xFF;
            s += hex[byte >> 4];
            s += hex[byte & 0xF];
        }
    }
    return s;
}

std::string clsMD5::DigestStrToHexStr(const std::string& SourceString)
{
    std::string bytes;
    if (!kovel::codepage::fromUtf8(SourceString, kovel::codepage::CodePage::Windows1252, bytes))
        throw RuntimeError(err::Overflow, strTextoErrorDigest(err::Overflow));
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX))
        throw RuntimeError(err::Overflow, strTextoErrorDigest(err::Overflow));
    MD5Init();
    MD5Update(static_cast<std::int32_t>(bytes.size()), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    MD5Final();
    return GetValues();
}

std::string clsMD5::DigestFileToHexStr(const std::string& FileName, std::int32_t p_lngLongitudMarca,
                                       const std::optional<std::string>& p_strClave,
                                       ControlProcesoReceptor* p_objControlProceso)
{
    m_intError = 0;
    m_strMarcaFichero.clear();
    booSolicitudCancelacion = false;

    const int fd = ::open(FileName.c_str(), O_RDONLY | O_CLOEXEC);
    const long errorApertura = fd < 0 ? numeroErrorAbrir(errno) : 0;
    if (fd < 0)
        anotarError(errorApertura);
    struct Cierre {
        int fd;
        ~Cierre() { if (fd >= 0) ::close(fd); }
    } cierre{fd};
    MD5Init();

    if (p_strClave) {
        std::uint8_t clave[64];
        bloqueClave(*p_strClave, clave);
        m_contador += 64;
        bloque(clave);
    }

    std::int64_t longitud = 0;
    if (fd >= 0) {
        const off_t fin = ::lseek(fd, 0, SEEK_END);
        if (fin < 0 || ::lseek(fd, 0, SEEK_SET) < 0)
            anotarError(err::PathFileAccess);
        else
            longitud = fin;
    }
    const std::int64_t n = longitud - p_lngLongitudMarca;
    const std::int64_t q = n / 64;
    const std::int64_t r = n % 64;
    const std::int64_t bloques = q + (r > 0 ? 1 : 0);

    Lector lector(fd);
    bool cancelado = false;
    for (std::int64_t i = 1; i <= bloques; ++i) {
        if (p_objControlProceso) {
            try {
                auto col = kovel::Collection::create();
                col->add(kovel::Value(textoProgreso(static_cast<long>(bloques), static_cast<long>(i))));
                p_objControlProceso->ControlProceso(col);
            } catch (...) {
                // A failing receiver is ignored.
            }
        }
        const bool ultimo = i == bloques;
        const std::int32_t l = (ultimo && r > 0) ? static_cast<std::int32_t>(r) : 64;
        try {
            if (lector.leer(m_buffer, 64) < 0)
                throw RuntimeError(err::PathFileAccess, strTextoErrorDigest(err::PathFileAccess));
        } catch (const RuntimeError& e) {
            anotarError(e.number());
        }
        try {
            const std::int64_t suma = static_cast<std::int64_t>(m_contador) + l;
            if (suma > INT32_MAX)
                throw RuntimeError(err::Overflow, strTextoErrorDigest(err::Overflow));
            m_contador = static_cast<std::int32_t>(suma);
            // The last block goes straight into the final step, without a
            // block step of its own.
            if (ultimo)
                MD5Final();
            else
                bloque(m_buffer);
        } catch (const RuntimeError& e) {
            anotarError(e.number());
        }
        if (booSolicitudCancelacion) {
            kovel::MessageRequest pregunta;
            pregunta.icon = kovel::MsgIcon::Question;
            pregunta.buttons = kovel::MsgButtons::YesNo;
            pregunta.text = strMensajeSolicitudCancelacion;
            pregunta.asksToStop = true;
            if (kovel::showMessage(pregunta) == kovel::MsgAnswer::Yes) {
                cancelado = true;
                break;
            }
            booSolicitudCancelacion = false;
        }
    }
    if (bloques <= 0 && !cancelado) {
        try {
            MD5Final();
        } catch (const RuntimeError& e) {
            anotarError(e.number());
        }
    }

    if (!cancelado && p_lngLongitudMarca > 0) {
        std::int32_t tomar = p_lngLongitudMarca;
        if (tomar > 64) {
            anotarError(err::SubscriptOutOfRange);
            tomar = 64;
        }
        if (fd < 0)
            anotarError(errorApertura);
        else if (n < 0 || !lector.irA(n))
            anotarError(kErrorRegistroIncorrecto);
        else if (lector.leer(m_buffer, 64) < 0)
            anotarError(err::PathFileAccess);
        // Without its leading letter and its line end.
        if (tomar > 3)
            m_strMarcaFichero = kovel::codepage::toUtf8Lossy(
                std::string(reinterpret_cast<const char*>(m_buffer) + 1, static_cast<std::size_t>(tomar - 3)),
                kovel::codepage::CodePage::Windows1252);
    }

    if (cancelado)
        return std::string();
    return GetValues();
}

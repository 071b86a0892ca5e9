// Base64 with the three alphabets, line breaks and block-wise files.
#include "digest/cls_b64.h"

#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/shared_folder.h"
#include "platform/text.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kLinea = 76;
constexpr long kBloqueCodificar = 3000;
constexpr long kBloqueDecodificar = 4000;

// Removes every CR LF pair and every "=".
std::string limpiar(const std::string& s)
{
    std::string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '=')
            continue;
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
            ++i;
            continue;
        }
        r += s[i];
    }
    return r;
}

struct Fichero {
    std::FILE* f = nullptr;
    ~Fichero() { if (f) std::fclose(f); }
    bool cerrar() { const bool ok = !f || std::fclose(f) == 0; f = nullptr; return ok; }
};

// The result file: private, not through a link.
std::FILE* abrirSalida(const std::string& ruta)
{
    const int fd = kovel::files::openFile(ruta, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return nullptr;
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f)
        ::close(fd);
    return f;
}

} // namespace

clsB64::clsB64() { booInicializarModoKorvan(); }

void clsB64::RegistrarError(const std::string& procedimiento, const std::string& mensaje)
{
    if (!colErrores)
        colErrores = kovel::Collection::create();
    colErrores->add(kovel::Value(procedimiento + ": " + mensaje));
}

bool clsB64::booInicializar(const std::string& alfabeto)
{
    colErrores = kovel::Collection::create();
    std::memset(m_inverso, 0, sizeof m_inverso);
    std::string bytes;
    if (!kovel::codepage::fromUtf8(alfabeto, kovel::codepage::CodePage::Windows1252, bytes) || bytes.size() != 64) {
        RegistrarError("booInicializar", "El alfabeto no se puede convertir a 64 bytes.");
        return false;
    }
    for (int p = 0; p < 64; ++p) {
        m_alfabeto[p] = static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(p)]);
        m_inverso[m_alfabeto[p]] = static_cast<std::uint8_t>(p);
    }
    return true;
}

bool clsB64::booInicializarModoKorvan() { return booInicializar(kAlfabetoPropio); }
bool clsB64::booInicializarModoStandard() { return booInicializar(kAlfabetoEstandar); }

bool clsB64::booInicializarModoPersonalizado(const std::string& p_strTabla)
{
    const std::string tabla = kovel::text::trim(p_strTabla);
    if (kovel::text::len(tabla) != 64) {
        RegistrarError("booInicializarModoPersonalizado", "La tabla debe tener 64 posiciones.");
        return false;
    }
    return booInicializar(tabla);
}

bool clsB64::booCodificarByteArray(const std::string& bytes, std::string& salida, bool saltos)
{
    salida.clear();
    const std::size_t n = bytes.size();
    std::size_t l = (n / 3) * 4 + (n % 3 > 0 ? 4 : 0);
    if (saltos) {
        l += (l / kLinea) * 2;
        if (l % (kLinea + 2) == 0 && l > 0)
            l -= 2;
    }
    std::string out(l, '\0');
    std::size_t w = 0;
    int enLinea = 0;
    auto poner = [&](std::uint8_t c) {
        out[w++] = static_cast<char>(c);
        if (++enLinea == kLinea && saltos && w < l) {
            out[w++] = '\r';
            out[w++] = '\n';
            enLinea = 0;
        }
    };
    const auto* b = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::size_t i = 0;
    for (; i + 3 <= n; i += 3) {
        poner(m_alfabeto[b[i] >> 2]);
        poner(m_alfabeto[((b[i] & 3) << 4) | (b[i + 1] >> 4)]);
        poner(m_alfabeto[((b[i + 1] & 15) << 2) | (b[i + 2] >> 6)]);
        poner(m_alfabeto[b[i + 2] & 63]);
    }
    if (n - i == 1) {
        poner(m_alfabeto[b[i] >> 2]);
        poner(m_alfabeto[(b[i] & 3) << 4]);
        out[w++] = '=';
        out[w++] = '=';
    } else if (n - i == 2) {
        poner(m_alfabeto[b[i] >> 2]);
        poner(m_alfabeto[((b[i] & 3) << 4) | (b[i + 1] >> 4)]);
        poner(m_alfabeto[(b[i + 1] & 15) << 2]);
        out[w++] = '=';
    }
    out.resize(w);
    salida = std::move(out);
    return true;
}

bool clsB64::booCodificarBytes(const std::string& bytes, std::string& salida, bool saltos, const char* procedimiento)
{
    salida.clear();
    if (bytes.empty()) {
        RegistrarError(procedimiento, "No hay nada que codificar.");
        return false;
    }
    return booCodificarByteArray(bytes, salida, saltos);
}

bool clsB64::booCodificarCadena(const std::string& p_strCadena, std::string& p_strCadenaB64, bool p_booGenerarRetornosCarro)
{
    p_strCadenaB64.clear();
    std::string bytes;
    if (!kovel::codepage::fromUtf8(p_strCadena, kovel::codepage::CodePage::Windows1252, bytes)) {
        RegistrarError("booCodificarCadena", "El texto tiene caracteres que no se pueden codificar.");
        return false;
    }
    return booCodificarBytes(bytes, p_strCadenaB64, p_booGenerarRetornosCarro, "booCodificarCadena");
}

bool clsB64::booDecodificarEnByteArray(const std::string& texto, std::string& bytes)
{
    const std::size_t t = texto.size();
    std::string out;
    out.reserve((t / 4) * 3 + 2);
    const auto* s = reinterpret_cast<const std::uint8_t*>(texto.data());
    std::size_t i = 0;
    for (; i + 4 <= t; i += 4) {
        const std::uint8_t c1 = m_inverso[s[i]], c2 = m_inverso[s[i + 1]], c3 = m_inverso[s[i + 2]],
                           c4 = m_inverso[s[i + 3]];
        out += static_cast<char>((c1 << 2) | (c2 >> 4));
        out += static_cast<char>(((c2 & 15) << 4) | (c3 >> 2));
        out += static_cast<char>(((c3 & 3) << 6) | c4);
    }
    if (t - i >= 2) {
        const std::uint8_t c1 = m_inverso[s[i]], c2 = m_inverso[s[i + 1]];
        out += static_cast<char>((c1 << 2) | (c2 >> 4));
        if (t - i == 3) {
            const std::uint8_t c3 = m_inverso[s[i + 2]];
            out += static_cast<char>(((c2 & 15) << 4) | (c3 >> 2));
        }
    }
    bytes = std::move(out);
    return true;
}

bool clsB64::booDecodificarBytes(const std::string& textoB64, std::string& bytes, const char* procedimiento)
{
    const std::string limpio = limpiar(textoB64);
    if (limpio.empty()) {
        RegistrarError(procedimiento, "No hay nada que decodificar.");
        return false;
    }
    return booDecodificarEnByteArray(limpio, bytes);
}

bool clsB64::booDecodificarCadena(const std::string& p_strCadenaB64, std::string& p_strCadena)
{
    std::string entrada, bytes;
    if (!kovel::codepage::fromUtf8(p_strCadenaB64, kovel::codepage::CodePage::Windows1252, entrada)) {
        RegistrarError("booDecodificarCadena", "El texto tiene caracteres que no se pueden decodificar.");
        return false;
    }
    if (!booDecodificarBytes(entrada, bytes, "booDecodificarCadena"))
        return false;
    p_strCadena = kovel::codepage::toUtf8Lossy(bytes, kovel::codepage::CodePage::Windows1252);
    return true;
}

bool clsB64::booExisteFichero(const std::string& ruta)
{
    return kovel::files::fileLength(kovel::text::trim(ruta)).has_value();
}

bool clsB64::booQuitarAtributos(const std::string& ruta)
{
    // Read-only, hidden and system cleared: on Linux the owner may write.
    struct stat st;
    if (::lstat(ruta.c_str(), &st) != 0)
        return false;
    return S_ISLNK(st.st_mode) || (st.st_mode & S_IWUSR) != 0 || kovel::files::shareFile(ruta, S_IWUSR, true);
}

bool clsB64::booBorrarFichero(const std::string& ruta)
{
    const std::string r = kovel::text::trim(ruta);
    if (r.empty() || !booExisteFichero(r))
        return true;
    kovel::files::removeFile(r);
    if (booExisteFichero(r)) {
        booQuitarAtributos(r);
        kovel::files::removeFile(r);
    }
    return !booExisteFichero(r);
}

bool clsB64::booGrabarCadenaB64(std::string& pendiente, std::FILE* salida, bool& primeraLinea, bool saltos, bool ultima)
{
    if (pendiente.empty())
        return true;
    auto escribir = [&](const char* d, std::size_t n) { return std::fwrite(d, 1, n, salida) == n; };
    if (!saltos) {
        const bool ok = escribir(pendiente.data(), pendiente.size());
        pendiente.clear();
        return ok;
    }
    std::size_t p = 0;
    bool ok = true;
    while (ok && (pendiente.size() - p >= static_cast<std::size_t>(kLinea) || (ultima && p < pendiente.size()))) {
        const std::size_t n = std::min<std::size_t>(kLinea, pendiente.size() - p);
        if (!primeraLinea)
            ok = escribir("\r\n", 2);
        ok = ok && escribir(pendiente.data() + p, n);
        primeraLinea = false;
        p += n;
    }
    pendiente.erase(0, p);
    return ok;
}

bool clsB64::booCodificarFichero(const std::string& p_strFichero, const std::string& p_strFicB64, bool p_booInsertarSaltosLinea)
{
    static const char* proc = "booCodificarFichero";
    bool ok = true;
    if (!booBorrarFichero(p_strFicB64)) {
        RegistrarError(proc, "No se pudo eliminar: " + p_strFicB64);
        ok = false;
    }
    if (!booExisteFichero(p_strFichero)) {
        RegistrarError(proc, "No se encuentra: " + p_strFichero);
        ok = false;
    }
    if (!ok)
        return false;
    Fichero entrada, salida;
    entrada.f = std::fopen(kovel::text::trim(p_strFichero).c_str(), "rb");
    if (!entrada.f) {
        RegistrarError(proc, std::strerror(errno));
        return false;
    }
    salida.f = abrirSalida(kovel::text::trim(p_strFicB64));
    if (!salida.f) {
        RegistrarError(proc, std::strerror(errno));
        return false;
    }
    const std::int64_t s = kovel::files::fileLength(kovel::text::trim(p_strFichero)).value_or(0);
    const std::int64_t bloques = s / kBloqueCodificar, resto = s % kBloqueCodificar;
    std::string pendiente, trozo, b64;
    bool primeraLinea = true;
    for (std::int64_t i = 1; i <= bloques + 1; ++i) {
        const std::int64_t tam = i == bloques + 1 ? resto : kBloqueCodificar;
        if (tam == 0)
            continue;
        trozo.resize(static_cast<std::size_t>(tam));
        if (std::fread(trozo.data(), 1, trozo.size(), entrada.f) != trozo.size()) {
            RegistrarError(proc, "No se pudo leer: " + p_strFichero);
            return false;
        }
        if (!booCodificarBytes(trozo, b64, false, "booCodificarCadena"))
            return false;
        pendiente += b64;
        if (!booGrabarCadenaB64(pendiente, salida.f, primeraLinea, p_booInsertarSaltosLinea, false)) {
            RegistrarError("booGrabarCadenaB64", "No se pudo escribir: " + p_strFicB64);
            return false;
        }
    }
    if (!booGrabarCadenaB64(pendiente, salida.f, primeraLinea, p_booInsertarSaltosLinea, true) || !salida.cerrar()) {
        RegistrarError("booGrabarCadenaB64", "No se pudo escribir: " + p_strFicB64);
        return false;
    }
    return true;
}

bool clsB64::booDecodificarFichero(const std::string& p_strFicB64, const std::string& p_strFic)
{
    static const char* proc = "booDecodificarFichero";
    bool ok = true;
    if (!booBorrarFichero(p_strFic)) {
        RegistrarError(proc, "No se pudo eliminar: " + p_strFic);
        ok = false;
    }
    if (!booExisteFichero(p_strFicB64)) {
        RegistrarError(proc, "No se encuentra: " + p_strFicB64);
        ok = false;
    }
    if (!ok)
        return false;
    Fichero entrada, salida;
    entrada.f = std::fopen(kovel::text::trim(p_strFicB64).c_str(), "rb");
    if (!entrada.f) {
        RegistrarError(proc, std::strerror(errno));
        return false;
    }
    salida.f = abrirSalida(kovel::text::trim(p_strFic));
    if (!salida.f) {
        RegistrarError(proc, std::strerror(errno));
        return false;
    }
    const std::int64_t s = kovel::files::fileLength(kovel::text::trim(p_strFicB64)).value_or(0);
    const std::int64_t bloques = s / kBloqueDecodificar, resto = s % kBloqueDecodificar;
    const std::int64_t ultimo = resto > 0 ? bloques + 1 : bloques;
    std::string trozo, acarreo, pieza, bytes;
    for (std::int64_t i = 1; i <= bloques + 1; ++i) {
        const std::int64_t tam = i == bloques + 1 ? resto : kBloqueDecodificar;
        if (tam == 0)
            continue;
        trozo.resize(static_cast<std::size_t>(tam));
        if (std::fread(trozo.data(), 1, trozo.size(), entrada.f) != trozo.size()) {
            RegistrarError(proc, "No se pudo leer: " + p_strFicB64);
            return false;
        }
        acarreo += limpiar(trozo);
        const std::size_t k = acarreo.size() % 4;
        pieza = acarreo.substr(0, acarreo.size() - k);
        acarreo.erase(0, acarreo.size() - k);
        if (i == ultimo) {
            pieza += acarreo;
            acarreo.clear();
        }
        if (pieza.empty())
            continue;
        if (!booDecodificarBytes(pieza, bytes, "booDecodificarCadena"))
            return false;
        if (std::fwrite(bytes.data(), 1, bytes.size(), salida.f) != bytes.size()) {
            RegistrarError(proc, "No se pudo escribir: " + p_strFic);
            return false;
        }
    }
    if (!salida.cerrar()) {
        RegistrarError(proc, "No se pudo escribir: " + p_strFic);
        return false;
    }
    return true;
}

// clsFicheroTemporal and clsFicheroUnico (see unique_files.h).
#include "validation/unique_files.h"

#include "platform/files.h"
#include "platform/text.h"
#include "validation/general.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// --- clsFicheroTemporal ------------------------------------------------------

clsFicheroTemporal::clsFicheroTemporal() { LimpiarEstado(); }

void clsFicheroTemporal::LimpiarEstado()
{
    m_strNF_Temporal.clear();
    m_booCreado = false;
}

std::string clsFicheroTemporal::strCrear(const std::string& p_strPath, const std::optional<std::string>& p_strPrefijo,
                                         const std::optional<std::int16_t>& p_intIndice)
{
    try {
        if (m_booCreado) LimpiarEstado();   // the older file stays on disk
        const std::string prefijo = kovel::text::left(p_strPrefijo.value_or("_$$"), 3);
        const std::int16_t indice = p_intIndice.value_or(0);
        if (FuncionesBasicas::booStrVacio(m_strPath))
            m_strPath = FuncionesBasicas::booStrVacio(p_strPath) ? FuncionesBasicas::strGetTempPath() : p_strPath;

        std::string carpeta = m_strPath;
        while (carpeta.size() > 1 && carpeta.back() == '/') carpeta.pop_back();
        std::string nombre;
        if (indice == 0) {
            const auto creado = kovel::files::uniqueTempName(carpeta, prefijo, ".TMP");
            if (!creado) return {};
            nombre = *creado;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(static_cast<std::uint16_t>(indice)));
            nombre = carpeta + "/" + prefijo + hex + ".TMP";
        }
        m_strNF_Temporal = nombre;
        m_booCreado = true;
        return nombre;
    } catch (...) {
        LimpiarEstado();
        return {};
    }
}

bool clsFicheroTemporal::booReCrear()
{
    if (!m_booCreado) return false;
    try {
        return kovel::files::createPrivateFile(m_strNF_Temporal);
    } catch (...) {
        return false;
    }
}

void clsFicheroTemporal::Borrar()
{
    if (!m_booCreado) return;
    try {
        kovel::files::removeFile(m_strNF_Temporal);
    } catch (...) {
    }
    LimpiarEstado();
}

// --- clsFicheroUnico ---------------------------------------------------------

namespace {

// Opens the file (created 0600 when missing) and takes its exclusive lock
// without waiting; only then is it emptied, so the content of a file that
// another holder keeps is never touched. Returns the descriptor, or -1 when
// the file cannot be opened or is held.
int abrirBloqueado(const std::string& path)
{
    for (int intento = 0; intento < 3; ++intento) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) return -1;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return -1;
        }
        // The holder before us may have deleted the name while we waited for
        // its lock: then our lock is on a file nobody can find. Try again.
        if (!kovel::files::stillNames(fd, path, true)) {
            ::close(fd);
            continue;
        }
        if (::ftruncate(fd, 0) != 0 || ::fchmod(fd, 0600) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }
    return -1;
}

} // namespace

clsFicheroUnico::~clsFicheroUnico() { booBorrar(); }

void clsFicheroUnico::strFileExt(const std::string& value)
{
    if (FuncionesBasicas::booStrVacio(value) || value == ".") return;
    if (value.front() != '.') {
        m_strFileExt = "." + value;
    } else if (value.find('.', 1) == std::string::npos) {
        m_strFileExt = value;
    }
}

void clsFicheroUnico::strPath(const std::string& value)
{
    if (FuncionesBasicas::booStrVacio(value)) return;
    m_strPath = FuncionesBasicas::strAddBS(value);
}

std::string clsFicheroUnico::strCrear(const std::optional<std::string>& p_strPath,
                                      const std::optional<std::string>& p_strPrefijo,
                                      const std::optional<std::int16_t>& p_intLongitud,
                                      const std::optional<std::string>& p_strFileExt,
                                      const std::optional<std::int32_t>& p_intCodigoInicio)
{
    try {
        if (m_booAbierto) return {};
        if (p_strPath) strPath(*p_strPath);
        if (p_strPrefijo) m_strPrefijo = *p_strPrefijo;
        if (p_intLongitud) m_intLongitud = *p_intLongitud;
        if (p_strFileExt) strFileExt(*p_strFileExt);
        std::int64_t contador = p_intCodigoInicio.value_or(0);

        if (FuncionesBasicas::booStrVacio(m_strPath) || !kovel::files::isFolder(m_strPath) || m_intLongitud == 0)
            return {};
        const long digitos = m_intLongitud - kovel::text::len(m_strPrefijo);
        if (digitos < 1) return {};
        std::int64_t mayor = 1;
        for (long i = 0; i < digitos && mayor <= INT32_MAX; ++i) mayor *= 10;
        mayor -= 1;   // beyond the 32-bit counter the counter's end comes first

        for (;;) {
            const std::string codigo =
                FuncionesBasicas::strAlinNumeroDer(std::to_string(contador), static_cast<std::int16_t>(digitos), "0");
            const std::string nombre = m_strPrefijo + codigo + m_strFileExt;
            const std::string ruta = m_strPath + nombre;
            const int fd = abrirBloqueado(ruta);
            if (fd >= 0) {
                m_intFichero = fd;
                m_strCodigo = codigo;
                m_strFileName = nombre;
                m_booAbierto = true;
                return ruta;
            }
            ++contador;
            if (contador > mayor || contador > INT32_MAX) return {};
        }
    } catch (...) {
        return {};
    }
}

bool clsFicheroUnico::booCerrar()
{
    if (m_booAbierto) {
        ::close(m_intFichero);
        m_intFichero = -1;
        m_booAbierto = false;
    }
    return true;
}

bool clsFicheroUnico::booBorrar()
{
    if (m_strFileName.empty()) return booCerrar();
    const std::string ruta = m_strPath + m_strFileName;
    bool borrado = false;
    if (m_booAbierto) {
        // Deleted while still locked, so no other holder can take the name
        // between our release and the deletion.
        borrado = ::unlink(ruta.c_str()) == 0;
    } else {
        // Closed earlier: another holder may have taken the name since.
        const int fd = ::open(ruta.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) borrado = ::unlink(ruta.c_str()) == 0;
            ::close(fd);
        }
    }
    booCerrar();
    return borrado;
}

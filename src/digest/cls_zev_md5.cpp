// The keyed file mark.
#include "digest/cls_zev_md5.h"

#include "digest/clave_marca.h"
#include "digest/cls_fic_temporal.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

long numeroError(int e)
{
    switch (e) {
    case ENOENT: return kovel::err::FileNotFound;
    case ENOTDIR: return kovel::err::PathNotFound;
    default: return kovel::err::PathFileAccess;
    }
}

} // namespace

clsZevMD5::clsZevMD5()
{
    std::string clave;
    if (kovel::digest::claveMarcaPredeterminada(clave))
        strClave(clave);
    else
        m_booSinClave = true;
}

void clsZevMD5::strClave(const std::string& clave)
{
    if (kovel::text::len(clave) > 64) {
        kovel::showInformation("ZEV", "La longitud de la clave no puede ser superior a 64 caracteres.");
        return;
    }
    m_booSinClave = false;
    m_clave = clave.empty() ? std::string() : clave + std::string(static_cast<std::size_t>(64 - kovel::text::len(clave)), ' ');
}

std::string clsZevMD5::strError() const
{
    if (m_intError == 0)
        return std::string();
    if (m_intError == kErrorClave)
        return "La clave del fichero no coincide con su contenido.";
    if (m_intError == kErrorSinClave)
        return "No hay una clave válida para la marca de los ficheros en la configuración ([ZEV] ClaveMarca).";
    if (m_intError > 0)
        return strTextoErrorDigest(m_intError);
    return std::string();
}

void clsZevMD5::MsgBoxError() const
{
    if (m_intError != 0)
        kovel::showInformation("MD5", strError());
}

bool clsZevMD5::booFicheroAccesible(const std::string& fichero)
{
    if (m_booSinClave) {
        m_intError = kErrorSinClave;
        return false;
    }
    const int fd = ::open(fichero.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        m_intError = static_cast<std::int16_t>(numeroError(errno));
        return false;
    }
    ::close(fd);
    return true;
}

bool clsZevMD5::booAgregarMarca(const std::string& fichero)
{
    const std::string linea = "Z" + m_strMD5 + "\r\n";
    const int fd = kovel::files::openFile(fichero, O_WRONLY | O_APPEND | O_NOFOLLOW);
    if (fd < 0) {
        m_intError = static_cast<std::int16_t>(numeroError(errno));
        return false;
    }
    const bool ok = ::write(fd, linea.data(), linea.size()) == static_cast<ssize_t>(linea.size());
    const bool cerrado = ::close(fd) == 0;
    if (!ok || !cerrado) {
        m_intError = kovel::err::PathFileAccess;
        return false;
    }
    return true;
}

bool clsZevMD5::booCodificarFichero(const std::string& p_strFichero)
{
    m_intError = 0;
    m_strFicheroCodificado.clear();
    if (!booFicheroAccesible(p_strFichero))
        return false;
    bool ok = true;
    m_strMD5 = m_clave.empty() ? m_md5.DigestFileToHexStr(p_strFichero, 0)
                               : m_md5.DigestFileToHexStr(p_strFichero, 0, m_clave);
    if (!m_md5.booProcesoOK()) {
        m_intError = m_md5.intError();
        return false;
    }
    std::string destino = p_strFichero;
    if (booUtilizarTemporal) {
        destino = clsFicTemporal().strCrear();
        if (destino.empty()) {
            m_intError = kovel::err::PathFileAccess;
            return false;
        }
        if (!kovel::files::copyFile(p_strFichero, destino, true)) {
            m_intError = kovel::err::PathFileAccess;
            ok = false;
        }
    }
    if (!booAgregarMarca(destino))
        return false;
    m_strFicheroCodificado = destino;
    return ok;
}

bool clsZevMD5::booDecodificarFichero(const std::string& p_strFichero)
{
    m_intError = 0;
    if (!booFicheroAccesible(p_strFichero))
        return false;
    m_strMD5 = m_clave.empty() ? m_md5.DigestFileToHexStr(p_strFichero, kLongitudMarca)
                               : m_md5.DigestFileToHexStr(p_strFichero, kLongitudMarca, m_clave);
    if (!m_md5.booProcesoOK()) {
        m_intError = m_md5.intError();
        return false;
    }
    m_strMarcaFichero = m_md5.strMarcaFichero();
    if (m_strMD5 != m_strMarcaFichero) {
        m_intError = kErrorClave;
        return false;
    }
    return true;
}

void clsZevMD5::DestruirFicheroTemporal()
{
    if (!booUtilizarTemporal)
        return;
    std::string error;
    if (m_strFicheroCodificado.empty() || !kovel::files::removeFile(m_strFicheroCodificado, &error))
        kovel::showInformation("", error.empty() ? std::string("No hay copia temporal que eliminar.") : error);
}

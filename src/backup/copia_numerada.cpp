// Numbered copies of the folder of copies written whole before they are
// named (see copia_numerada.h).
#include "backup/copia_numerada.h"

#include "backup/ficheros_copia.h"
#include "platform/files.h"
#include "platform/held_file.h"
#include "platform/shared_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kovel::backup {

namespace {

constexpr int kMaximoNumero = 32767;
constexpr const char* kExtensionTemporal = ".TMP";

std::string errorDe(const std::string& ruta, int e)
{
    return ruta + ": " + std::strerror(e);
}

bool mismoFichero(int fd, const std::string& ruta)
{
    struct stat abierto {}, nombrado {};
    return ::fstat(fd, &abierto) == 0 && ::lstat(ruta.c_str(), &nombrado) == 0 && abierto.st_dev == nombrado.st_dev &&
           abierto.st_ino == nombrado.st_ino;
}

void sincronizarCarpeta(const std::string& carpeta)
{
    const int fd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Gives `de` the name `a` unless something is there already (false with
// EEXIST in errno then): the kernel's rename that refuses to replace, or, on
// a file system without it, a second link taken and the first let go.
bool nombrarSinReemplazar(const std::string& de, const std::string& a)
{
    if (::renameat2(AT_FDCWD, de.c_str(), AT_FDCWD, a.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
    if (::link(de.c_str(), a.c_str()) != 0) return false;
    ::unlink(de.c_str());
    return true;
}

bool esTemporal(const std::string& nombre)
{
    const std::size_t n = std::strlen(kExtensionTemporal);
    return nombre.size() > n + 1 && nombre.front() == '~' &&
           nombre.compare(nombre.size() - n, n, kExtensionTemporal) == 0;
}

} // namespace

TemporalNumerada::~TemporalNumerada()
{
    if (!m_strRuta.empty() && m_fichero.isOpen() && mismoFichero(m_fichero.fd(), m_strRuta))
        ::unlink(m_strRuta.c_str());
}

bool TemporalNumerada::booCrear(const std::string& p_strCarpeta, const std::string& p_strBase, std::string& p_strError)
{
    m_strCarpeta = p_strCarpeta;
    m_strBase = p_strBase;
    // A sweeper may take the new file between its making and its lock: the
    // lock must hold the file that the name still names.
    for (int intento = 0; intento < 10; ++intento) {
        const std::string hecha =
            p_strCarpeta + "/~" + p_strBase + "." + files::randomCharacters(6) + kExtensionTemporal;
        const int fd = ::open(hecha.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) {
            p_strError = errorDe(p_strCarpeta, errno);
            return false;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && mismoFichero(fd, hecha)) {
            m_fichero.reset(fd, hecha);
            m_strRuta = hecha;
            return true;
        }
        ::close(fd);
    }
    p_strError = errorDe(p_strCarpeta, EAGAIN);
    return false;
}

bool TemporalNumerada::booCopiar(const std::string& p_strOrigen, unsigned p_lngModo, std::string& p_strError)
{
    const int in = ::open(p_strOrigen.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        p_strError = errorDe(p_strOrigen, errno);
        return false;
    }
    // The shared folder's access, when asked, is given through the
    // descriptor, never by the name.
    if (p_lngModo != 0) files::shareFile(m_fichero.fd(), static_cast<mode_t>(p_lngModo & 0777));
    std::vector<char> buffer(1 << 16);
    bool bien = true;
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            p_strError = errorDe(p_strOrigen, errno);
            bien = false;
            break;
        }
        if (n == 0) break;
        for (ssize_t hecho = 0; hecho < n;) {
            const ssize_t w = ::write(m_fichero.fd(), buffer.data() + hecho, static_cast<std::size_t>(n - hecho));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                p_strError = errorDe(m_strCarpeta, w < 0 ? errno : ENOSPC);
                bien = false;
                break;
            }
            hecho += w;
            m_lngBytes += w;
        }
        if (!bien) break;
    }
    ::close(in);
    // A failed write names the folder: the temporary name means nothing
    // to the user.
    if (bien && ::fsync(m_fichero.fd()) != 0) {
        p_strError = errorDe(m_strCarpeta, errno);
        bien = false;
    }
    return bien;
}

bool TemporalNumerada::booNumerar(std::string& p_strNumerada, std::string& p_strError)
{
    for (int n = 1; n <= kMaximoNumero; ++n) {
        const std::string nombre = m_strBase + std::to_string(n) + ".BAK";
        // A name taken in another case is taken too.
        struct stat st {};
        if (::lstat(strRutaSinMayusculas(m_strCarpeta, nombre).c_str(), &st) == 0) continue;
        const std::string candidata = m_strCarpeta + "/" + nombre;
        if (nombrarSinReemplazar(m_strRuta, candidata)) {
            m_strRuta.clear();
            sincronizarCarpeta(m_strCarpeta);
            p_strNumerada = candidata;
            return true;
        }
        if (errno != EEXIST) {
            p_strError = errorDe(candidata, errno);
            return false;
        }
    }
    p_strError = "No quedan nombres libres para las copias en '" + m_strCarpeta + "'.";
    return false;
}

void BarrerTemporalesNumeradas(const std::string& p_strCarpeta)
{
    const auto nombres = files::listFolder(p_strCarpeta, "~*" + std::string(kExtensionTemporal), files::AttrNormal);
    if (!nombres) return;
    for (const std::string& nombre : *nombres) {
        if (!esTemporal(nombre)) continue;
        const std::string ruta = p_strCarpeta + "/" + nombre;
        const int fd = ::open(ruta.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;   // another account's, closed to this one: passed over
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            mismoFichero(fd, ruta))
            ::unlink(ruta.c_str());
        ::close(fd);
    }
}

} // namespace kovel::backup

// Numbered copies of the folder of copies written whole before they are
// named (see copia_numerada.h).
#include "backup/copia_numerada.h"

#include "backup/ficheros_copia.h"
#include "platform/database.h"
#include "platform/files.h"
#include "platform/held_file.h"
#include "platform/shared_folder.h"
#include "platform/text.h"

#include <algorithm>
#include <cctype>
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

void pasoHecho(PasoNumeracion paso)
{
    if (prueba::alPasoNumeracion) prueba::alPasoNumeracion(paso);
}

// Each call as the file system answers it, or as a test makes it fail.
template <class Llamada>
int llamar(LlamadaNumeracion p_llamada, Llamada&& p_hacer)
{
    if (prueba::falloNumeracion)
        if (const int e = prueba::falloNumeracion(p_llamada); e != 0) {
            errno = e;
            return -1;
        }
    return p_hacer();
}

int renombrarSinReemplazar(const std::string& de, const std::string& a)
{
    return llamar(LlamadaNumeracion::RenombrarSinReemplazar, [&] {
        return ::renameat2(AT_FDCWD, de.c_str(), AT_FDCWD, a.c_str(), RENAME_NOREPLACE);
    });
}

int enlazar(const std::string& de, const std::string& a)
{
    return llamar(LlamadaNumeracion::Enlazar, [&] { return ::link(de.c_str(), a.c_str()); });
}

int reservar(const std::string& ruta, mode_t modo)
{
    return llamar(LlamadaNumeracion::Reservar, [&] {
        return ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modo);
    });
}

int renombrar(const std::string& de, const std::string& a)
{
    return llamar(LlamadaNumeracion::Renombrar, [&] { return ::rename(de.c_str(), a.c_str()); });
}

// The answers of a file system that lacks the call.
bool sinRenombrarSinReemplazar(int e)
{
    return e == EINVAL || e == ENOSYS || e == ENOTSUP || e == EOPNOTSUPP;
}

bool sinEnlaces(int e)
{
    return e == EPERM || e == ENOTSUP || e == EOPNOTSUPP || e == ENOSYS || e == EMLINK;
}

// The ways of numbering (see copia_numerada.h), the first the file system
// has being the one used.
enum class Via { RenombrarSinReemplazar, Enlace, Reserva };

// Gives `de` the name `a` unless something is there already (false with
// EEXIST in errno then), by the way `via`, which moves on to the next way
// when the file system lacks it.
bool nombrarSinReemplazar(const std::string& de, const std::string& a, mode_t modo, Via& via)
{
    if (via == Via::RenombrarSinReemplazar) {
        if (renombrarSinReemplazar(de, a) == 0) return true;
        if (!sinRenombrarSinReemplazar(errno)) return false;
        via = Via::Enlace;
    }
    if (via == Via::Enlace) {
        const bool enlazada = enlazar(de, a) == 0 || (errno == EEXIST && [&] {
            // A retransmitted NFS LINK answers EEXIST after it worked: the
            // temporary's link count and the name tell.
            struct stat st {}, nombrado {};
            return ::lstat(de.c_str(), &st) == 0 && st.st_nlink >= 2 && ::lstat(a.c_str(), &nombrado) == 0 &&
                   st.st_dev == nombrado.st_dev && st.st_ino == nombrado.st_ino;
        }());
        if (enlazada) {
            // A first name the system keeps stays marked, for the sweep.
            if (::unlink(de.c_str()) != 0 && errno != ENOENT) ::unlink(de.c_str());
            return true;
        }
        if (!sinEnlaces(errno)) return false;
        via = Via::Reserva;
    }
    // The number reserved: an empty file made where nothing was, then
    // locked; a sweep that took it between the two leaves the name to
    // another, and the next number is tried.
    const int reserva = reservar(a, modo);
    if (reserva < 0) return false;
    pasoHecho(PasoNumeracion::NumeroReservado);
    if (::flock(reserva, LOCK_EX | LOCK_NB) != 0 || !mismoFichero(reserva, a)) {
        ::close(reserva);
        errno = EEXIST;
        return false;
    }
    pasoHecho(PasoNumeracion::ReservaRetenida);
    // Held, the reservation is replaced by nothing but this rename.
    if (renombrar(de, a) != 0) {
        const int e = errno;
        if (mismoFichero(reserva, a)) ::unlink(a.c_str());
        ::close(reserva);
        errno = e;
        return false;
    }
    ::close(reserva);
    return true;
}

// A name a numbering may give: something, the number, ".BAK".
bool esNumerada(const std::string& nombre)
{
    constexpr std::size_t n = 4;
    if (nombre.size() <= n + 1 || !kovel::text::equalsNoCase(nombre.substr(nombre.size() - n), ".BAK")) return false;
    return std::isdigit(static_cast<unsigned char>(nombre[nombre.size() - n - 1])) != 0;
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
        // The program's mark (files::newFileTemporaryName): the one sweeper
        // knows it, and no copy a person makes has it.
        const std::string hecha = p_strCarpeta + "/" + files::newFileTemporaryName(p_strBase + ".BAK");
        const int fd = ::open(hecha.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) {
            p_strError = errorDe(p_strCarpeta, errno);
            return false;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && mismoFichero(fd, hecha)) {
            m_fichero.reset(fd, hecha);
            m_strRuta = hecha;
            pasoHecho(PasoNumeracion::TemporalCreada);
            return true;
        }
        ::close(fd);
    }
    p_strError = errorDe(p_strCarpeta, EAGAIN);
    return false;
}

bool TemporalNumerada::booCopiar(const std::string& p_strOrigen, unsigned p_lngModo, std::string& p_strError)
{
    // Read through the database engine's descriptor: the origin is the
    // work database, which a connection of this program may hold.
    kovel::db::EngineFileReader in;
    std::int64_t longitud = 0;
    if (!in.open(p_strOrigen) || !in.size(longitud)) {
        p_strError = errorDe(p_strOrigen, errno);
        return false;
    }
    // The shared folder's access, when asked, is given through the
    // descriptor, never by the name.
    if (p_lngModo != 0) files::shareFile(m_fichero.fd(), static_cast<mode_t>(p_lngModo & 0777));
    std::vector<char> buffer(1 << 16);
    bool bien = true;
    for (std::int64_t desde = 0; desde < longitud;) {
        const ssize_t n = static_cast<ssize_t>(
            std::min<std::int64_t>(static_cast<std::int64_t>(buffer.size()), longitud - desde));
        if (!in.read(buffer.data(), static_cast<int>(n), desde)) {
            p_strError = errorDe(p_strOrigen, errno);
            bien = false;
            break;
        }
        desde += n;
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
    // A failed write names the folder: the temporary name means nothing
    // to the user.
    if (bien && ::fsync(m_fichero.fd()) != 0) {
        p_strError = errorDe(m_strCarpeta, errno);
        bien = false;
    }
    if (bien) pasoHecho(PasoNumeracion::TemporalEscrita);
    return bien;
}

bool TemporalNumerada::booNumerar(std::string& p_strNumerada, std::string& p_strError)
{
    // A reservation takes the copy's own access, so that the office's other
    // accounts can sweep one a killed restore left.
    struct stat propia {};
    const mode_t modo = ::fstat(m_fichero.fd(), &propia) == 0 ? (propia.st_mode & 0777) : 0600;
    Via via = Via::RenombrarSinReemplazar;
    for (int n = 1; n <= kMaximoNumero; ++n) {
        const std::string nombre = m_strBase + std::to_string(n) + ".BAK";
        // A name taken in another case is taken too.
        struct stat st {};
        if (::lstat(strRutaSinMayusculas(m_strCarpeta, nombre).c_str(), &st) == 0) continue;
        const std::string candidata = m_strCarpeta + "/" + nombre;
        if (nombrarSinReemplazar(m_strRuta, candidata, modo, via)) {
            m_strRuta.clear();
            sincronizarCarpeta(m_strCarpeta);
            pasoHecho(PasoNumeracion::Numerada);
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
    // A file no restore holds: taken under its lock, and its name let go
    // only while it still names that file. Another account's, closed to
    // this one, is passed over. The exclusive lock is asked of a descriptor
    // open for writing, as network file systems (NFS) refuse it on one open
    // for reading alone: a file this account may read but not write is
    // passed over too.
    // An empty reservation of a killed numbering (only on a file system with
    // neither an exclusive rename nor links) in this folder of the
    // program's own copies.
    const auto barrer = [&](const std::string& nombre, bool soloVacio) {
        const std::string ruta = p_strCarpeta + "/" + nombre;
        const int fd = ::open(ruta.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (!soloVacio || st.st_size == 0) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && mismoFichero(fd, ruta))
            ::unlink(ruta.c_str());
        ::close(fd);
    };
    // The temporaries by the one sweeper: marked names only (an earlier
    // build's "~DEDIVE09.XXXXXX.TMP" stays, as any unmarked name).
    files::sweepNewFiles(p_strCarpeta);
    if (const auto numeradas = files::listFolder(p_strCarpeta, "*.BAK", files::AttrNormal))
        for (const std::string& nombre : *numeradas)
            if (esNumerada(nombre)) barrer(nombre, true);
}

} // namespace kovel::backup

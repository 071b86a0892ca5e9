// Private output files.
#include "external/fichero_privado.h"

#include "platform/files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kovel::externo {

// A failed open leaves the object closed with no exception, so callers must ask abierto() before
// they rely on it.
FicheroPrivado::FicheroPrivado(const std::string& rutaNativa)
    : m_fichero(kovel::files::openFile(rutaNativa, O_WRONLY | O_CREAT | O_NOFOLLOW, 0600), rutaNativa)
{
    if (!m_fichero.isOpen())
        return;
    struct stat st {};
    // The checks go through the descriptor, so they concern the very file opened, whatever happens
    // to its path meanwhile. fchmod is needed because the mode given to the open counts only for a
    // file it creates.
    if (::fstat(m_fichero.fd(), &st) != 0 || !S_ISREG(st.st_mode) || ::fchmod(m_fichero.fd(), 0600) != 0
        || (st.st_size > 0 && ::ftruncate(m_fichero.fd(), 0) != 0))
        m_fichero.reset();
}

FicheroPrivado::FicheroPrivado(Abierto abierto) : m_fichero(abierto.descriptor, {})
{
    if (m_fichero.isOpen() && ::fchmod(m_fichero.fd(), 0600) != 0)
        m_fichero.reset();
}

FicheroPrivado::~FicheroPrivado()
{
    cerrar();
}

bool FicheroPrivado::escribir(const void* datos, std::size_t n)
{
    if (!m_fichero.isOpen())
        return false;
    const char* p = static_cast<const char*>(datos);
    // write may take fewer bytes than asked: of 10, 4 may go out, and the next turn sends the
    // other 6.
    while (n > 0) {
        const ssize_t w = ::write(m_fichero.fd(), p, n);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            m_fallo = true;
            return false;
        }
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

bool FicheroPrivado::cerrar()
{
    if (!m_fichero.isOpen())
        return false;
    // The close comes first in the condition, so an earlier failed write never leaves the
    // descriptor open.
    const bool ok = ::close(m_fichero.release()) == 0 && !m_fallo;
    m_fallo = !ok;
    return ok;
}

} // namespace kovel::externo

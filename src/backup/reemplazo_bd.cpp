// Swap of a database file under its lock (see reemplazo_bd.h).
#include "backup/reemplazo_bd.h"

#include "platform/database.h"
#include "platform/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kovel::backup {

namespace {

namespace fs = std::filesystem;

// Copies `origen` to the new file `destino` with `modo`, flushed to disk.
bool copiarNuevo(const std::string& origen, const std::string& destino, mode_t modo, std::string& error)
{
    int in = files::openFile(origen, O_RDONLY);   // a working copy: through the held folder
    if (in < 0) {
        error = origen + ": " + std::strerror(errno);
        return false;
    }
    int out = ::open(destino.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modo);
    if (out < 0) {
        error = destino + ": " + std::strerror(errno);
        ::close(in);
        return false;
    }
    ::fchmod(out, modo);
    bool bien = true;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = origen + ": " + std::strerror(errno);
            bien = false;
        }
        if (n <= 0) break;
        const char* p = buffer;
        while (n > 0) {
            ssize_t w = ::write(out, p, static_cast<std::size_t>(n));
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) {
                error = destino + ": " + std::strerror(errno);
                bien = false;
                break;
            }
            p += w;
            n -= w;
        }
        if (!bien) break;
    }
    if (bien && ::fsync(out) != 0) {
        error = destino + ": " + std::strerror(errno);
        bien = false;
    }
    ::close(out);
    ::close(in);
    if (!bien) ::unlink(destino.c_str());
    return bien;
}

} // namespace

bool booReemplazarBD(const std::string& p_strOrigen, const std::string& p_strDestino, std::string& p_strError)
{
    p_strError.clear();
    std::shared_ptr<db::Database> retencion;
    mode_t modo = 0600;
    struct stat st {};
    if (::stat(p_strDestino.c_str(), &st) == 0) {
        modo = st.st_mode & 07777;
        db::DbError err;
        // The exclusive open is the lock: nobody else has the file open
        // while it is held, and nobody can open it until it is let go.
        // Opening it also undoes a change cut short in it (a crash in the
        // middle of a write), which would otherwise be played back onto the
        // new file from the journal beside it.
        retencion = db::Database::open(p_strDestino, true, true, err);
        if (!retencion) {
            p_strError = err.description;
            return false;
        }
    } else {
        // A journal left without its database undoes nothing of the new
        // file, and the engine would play it back onto it.
        ::unlink((p_strDestino + "-journal").c_str());
    }
    const std::string nuevo = p_strDestino + ".NUEVO";
    ::unlink(nuevo.c_str());
    if (!copiarNuevo(p_strOrigen, nuevo, modo, p_strError)) return false;
    if (::rename(nuevo.c_str(), p_strDestino.c_str()) != 0) {
        p_strError = p_strDestino + ": " + std::strerror(errno);
        ::unlink(nuevo.c_str());
        return false;
    }
    if (retencion) retencion->close();
    return true;
}

} // namespace kovel::backup

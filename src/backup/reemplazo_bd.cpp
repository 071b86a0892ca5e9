// Swap of a database file under its lock (see reemplazo_bd.h).
#include "backup/reemplazo_bd.h"

#include "platform/database.h"
#include "backup/ficheros_copia.h"
#include "platform/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kovel::backup {

namespace {

namespace fs = std::filesystem;

// Copies `origen` to the new file `destino` with `modo`, flushed to disk;
// the file is left open in `abierto`, held by its lock until its rename.
bool copiarNuevo(const std::string& origen, const std::string& destino, mode_t modo, int& abierto, std::string& error)
{
    int in = files::openFile(origen, O_RDONLY);   // a working copy: through the held folder
    if (in < 0) {
        error = origen + ": " + std::strerror(errno);
        return false;
    }
    // Held by its lock while it is written: a start that meets it then
    // leaves it be; one that meets it unheld (a kill cut the copy) removes it.
    int out = ::open(destino.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, modo);
    if (out < 0) {
        error = destino + ": " + std::strerror(errno);
        ::close(in);
        return false;
    }
    ::flock(out, LOCK_EX | LOCK_NB);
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
    ::close(in);
    if (!bien) {
        ::unlink(destino.c_str());
        ::close(out);
        return false;
    }
    abierto = out;
    return true;
}

} // namespace

std::string strTemporalReemplazo(const std::string& p_strDestino)
{
    return p_strDestino + ".NUEVO";
}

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
        // file, and the engine would play it back onto it: set aside.
        db::DbError err;
        if (!db::Database::setAsideJournalWithoutFile(p_strDestino, err)) {
            p_strError = err.description;
            return false;
        }
    }
    const std::string nuevo = strTemporalReemplazo(p_strDestino);
    // One a cut replacement left; another's being written now stays, and
    // then the exclusive create below refuses.
    files::sweepHeldTemporary(nuevo);
    int escrito = -1;
    if (!copiarNuevo(p_strOrigen, nuevo, modo, escrito, p_strError)) return false;
    // The folder flushed with the rename: the replacement lasts across a
    // power cut before anyone is told it is done.
    const bool renombrado = booRenombrarSeguro(nuevo, p_strDestino, p_strError);
    if (!renombrado) ::unlink(nuevo.c_str());
    ::close(escrito);
    if (!renombrado) return false;
    if (retencion) retencion->close();
    return true;
}

void BarrerTemporalesBD(const std::string& p_strCarpeta)
{
    files::sweepNewFiles(p_strCarpeta, "*.MDB");
    if (const auto nuevos = files::listFolder(p_strCarpeta, "*.MDB.NUEVO", files::AttrHidden))
        for (const std::string& nombre : *nuevos) files::sweepHeldTemporary(p_strCarpeta + "/" + nombre);
}

void BarrerCarpetasExpansion(const std::string& p_strCarpeta)
{
    const auto carpetas = files::listFolder(p_strCarpeta, "*_TMPCS", files::AttrDirectory | files::AttrHidden);
    if (!carpetas) return;
    for (const std::string& nombre : *carpetas) {
        const std::string ruta = p_strCarpeta + "/" + nombre;
        const int fd = ::open(ruta.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        // Ours, and no restore holds it; its name still names it.
        struct stat nombrada {};
        if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::lstat(ruta.c_str(), &nombrada) == 0 && nombrada.st_ino == st.st_ino && nombrada.st_dev == st.st_dev) {
            std::error_code ec;
            fs::remove_all(ruta, ec);
        }
        ::close(fd);
    }
}

} // namespace kovel::backup

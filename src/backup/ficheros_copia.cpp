// File steps of the backup manager (see ficheros_copia.h).
#include "backup/ficheros_copia.h"

#include "common/zeg_fic.h"
#include "platform/database.h"
#include "platform/files.h"
#include "platform/held_file.h"
#include "platform/paths.h"
#include "platform/shared_folder.h"
#include "platform/text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kovel::backup {

namespace {

namespace fs = std::filesystem;

std::string errorDe(const std::string& ruta)
{
    return ruta + ": " + std::strerror(errno);
}

bool escribirTodo(int fd, const char* p, std::size_t n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

} // namespace

std::string strRutaSinMayusculas(const std::string& p_strCarpeta, const std::string& p_strRelativa)
{
    const std::string unida = ZEG_FIC::strComponerRuta(p_strCarpeta, p_strRelativa);
    const std::string nativa = kovel::paths::nativePath(unida);
    std::error_code ec;
    if (nativa.empty() || fs::exists(fs::symlink_status(nativa, ec))) return nativa;
    fs::path resultado = fs::path(nativa).root_path();
    const fs::path relativa = fs::path(nativa).relative_path();
    bool perdido = false;
    for (const auto& parte : relativa) {
        fs::path siguiente = resultado / parte;
        if (!perdido && !fs::exists(fs::symlink_status(siguiente, ec)) && fs::is_directory(resultado, ec)) {
            perdido = true;
            for (const auto& e : fs::directory_iterator(resultado, ec)) {
                if (kovel::text::equalsNoCase(e.path().filename().string(), parte.string())) {
                    siguiente = e.path();
                    perdido = false;
                    break;
                }
            }
        }
        resultado = siguiente;
    }
    return resultado.string();
}

namespace {

// Copies `p_lngBytes` bytes of `in` from `p_lngDesde` (the rest of it when
// p_lngBytes < 0) to `out`, and flushes `out` with `p_booVolcar`; the
// paths name the files in the error. The origin is read through the
// database engine's descriptor (see kovel::db::EngineFileReader): it may be
// the open work database.
bool copiarTramo(kovel::db::EngineFileReader& in, const std::string& p_strOrigen, std::int64_t p_lngDesde,
                 std::int64_t p_lngBytes, int out, const std::string& p_strDestino, std::string& p_strError,
                 bool p_booVolcar)
{
    std::int64_t longitud = 0;
    bool bien = in.size(longitud);
    if (!bien) p_strError = errorDe(p_strOrigen);
    // A stretch that the origin does not hold is a failure.
    if (bien && p_lngBytes >= 0 && p_lngDesde + p_lngBytes > longitud) {
        p_strError = p_strOrigen + ": fin de fichero inesperado";
        bien = false;
    }
    std::vector<char> buffer(1 << 16);
    std::int64_t desde = p_lngDesde;
    const std::int64_t hasta = p_lngBytes >= 0 ? p_lngDesde + p_lngBytes : longitud;
    while (bien && desde < hasta) {
        const int n = static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(buffer.size()), hasta - desde));
        if (!in.read(buffer.data(), n, desde)) {
            p_strError = errorDe(p_strOrigen);
            bien = false;
            break;
        }
        if (!escribirTodo(out, buffer.data(), static_cast<std::size_t>(n))) {
            p_strError = errorDe(p_strDestino);
            bien = false;
        }
        desde += n;
    }
    if (bien && p_booVolcar && ::fsync(out) != 0) {
        p_strError = errorDe(p_strDestino);
        bien = false;
    }
    return bien;
}

} // namespace

bool booAnexarBytes(const std::string& p_strOrigen, std::int64_t p_lngDesde, std::int64_t p_lngBytes,
                    const std::string& p_strDestino, std::string& p_strError, unsigned p_lngModo)
{
    kovel::db::EngineFileReader in;
    if (!in.open(p_strOrigen)) {
        p_strError = errorDe(p_strOrigen);
        return false;
    }
    const int out = ::open(p_strDestino.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0) {
        p_strError = errorDe(p_strDestino);
        return false;
    }
    if (p_lngModo != 0) kovel::files::shareFile(out, static_cast<mode_t>(p_lngModo & 0777));
    // A file of the private temporary folder (the blocks a save or a
    // restore passes through) lives only while its maker runs: it need not
    // outlive a crash, and is not flushed.
    const std::string temporal = kovel::paths::tempFolder();
    const bool volcar = temporal.empty() || !kovel::paths::isInside(temporal, kovel::paths::absolutePath(p_strDestino));
    const bool bien = copiarTramo(in, p_strOrigen, p_lngDesde, p_lngBytes, out, p_strDestino, p_strError, volcar);
    ::close(out);
    return bien;
}

bool booEscribirPrivado(int p_fd, const std::string& p_strRuta, const std::string& p_strBytes,
                        std::string& p_strError, const std::string& p_strSeguido)
{
    kovel::db::EngineFileReader in;
    if (!p_strSeguido.empty() && !in.open(p_strSeguido)) {
        p_strError = errorDe(p_strSeguido);
        return false;
    }
    bool bien = escribirTodo(p_fd, p_strBytes.data(), p_strBytes.size());
    if (!bien) p_strError = errorDe(p_strRuta);
    // The rest through the same descriptor: a disk that cannot make a file
    // longer once it was closed (FAT through FUSE) still takes it whole.
    if (bien && !p_strSeguido.empty()) {
        // Not flushed here: whoever names the file flushes it first.
        bien = copiarTramo(in, p_strSeguido, 0, -1, p_fd, p_strRuta, p_strError, false);
        if (!bien) p_strError = "Concatenar Ficheros: " + p_strError;
    }
    return bien;
}

bool booCrearPrivado(const std::string& p_strRuta, const std::string& p_strBytes, std::string& p_strError,
                     const std::string& p_strSeguido)
{
    ::unlink(p_strRuta.c_str());
    const int fd = ::open(p_strRuta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        p_strError = errorDe(p_strRuta);
        return false;
    }
    ::fchmod(fd, 0600);
    bool bien = booEscribirPrivado(fd, p_strRuta, p_strBytes, p_strError, p_strSeguido);
    if (bien && ::fsync(fd) != 0) {
        p_strError = errorDe(p_strRuta);
        bien = false;
    }
    ::close(fd);
    return bien;
}

bool booRenombrarSeguro(const std::string& p_strDe, const std::string& p_strA, std::string& p_strError)
{
    if (::rename(p_strDe.c_str(), p_strA.c_str()) != 0) {
        p_strError = errorDe(p_strA);
        return false;
    }
    std::string carpeta = fs::path(p_strA).parent_path().string();
    if (carpeta.empty()) carpeta = ".";
    // Renamed already: a folder that cannot be flushed does not undo it.
    kovel::files::syncFolder(carpeta);
    return true;
}

bool booCarpetaReal(const std::string& p_strDentroDe, const std::string& p_strCarpeta)
{
    struct stat st {};
    if (::lstat(p_strCarpeta.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    return kovel::paths::writeStaysInside(p_strDentroDe, p_strCarpeta);
}

std::string strCarpetaIlegible(const std::string& p_strCarpeta)
{
    const int fd = ::open(p_strCarpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int e = fd < 0 ? errno : 0;
    if (fd >= 0) {
        if (::faccessat(fd, ".", R_OK | W_OK | X_OK, AT_EACCESS) != 0) e = errno;
        ::close(fd);
    }
    return e == 0 ? std::string()
                  : "No se puede leer la carpeta '" + kovel::files::shownPathOf(p_strCarpeta) + "': " + std::strerror(e);
}

} // namespace kovel::backup

// The working folders of running programs: made and held under a lock,
// removed at a normal end, swept after a process that ended otherwise. See
// process_folders.h for the states a folder goes through.
#include "platform/process_folders.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace kovel::paths {

namespace {

constexpr const char* kPrefijo = "run-";
constexpr const char* kCerrojo = ".lock";
constexpr int kIntentos = 20;

// A folder this process holds: its path, the descriptor that holds its
// lock, and the process that made it (a child forked without exec keeps
// the descriptor but must not remove its parent's folder at its own end).
struct Carpeta {
    std::string ruta;
    int fd = -1;
    pid_t dueño = 0;
};

struct Registro {
    std::mutex mutex;
    std::map<std::string, Carpeta> porBase;
    bool alSalir = false;
};

// On the heap and never destroyed: the removal at exit runs after static
// objects may be gone.
Registro& registro()
{
    static Registro* r = new Registro;
    return *r;
}

// True when `ruta` still names the file open as `fd`.
bool mismoFichero(int fd, const std::string& ruta)
{
    struct stat a {}, b {};
    return ::fstat(fd, &a) == 0 && ::lstat(ruta.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The lock of a folder taken without waiting: its descriptor, or -1 when
// it is held, missing (`falta`) or cannot be opened.
int tomarCerrojo(const std::string& carpeta, bool& falta)
{
    falta = false;
    const std::string ruta = carpeta + "/" + kCerrojo;
    const int fd = ::open(ruta.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        falta = errno == ENOENT;
        return -1;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !mismoFichero(fd, ruta)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool esCarpetaReal(const std::string& ruta)
{
    struct stat st {};
    return ::lstat(ruta.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// True when some working folder below `carpeta` is held by a live process.
bool hayCarpetaViva(const std::string& carpeta)
{
    std::error_code ec;
    fs::recursive_directory_iterator it(carpeta, fs::directory_options::skip_permission_denied, ec), fin;
    for (; !ec && it != fin; it.increment(ec)) {
        if (it->path().filename() != kCerrojo || it->path().parent_path() == fs::path(carpeta)) continue;
        bool falta = false;
        const int fd = tomarCerrojo(it->path().parent_path().string(), falta);
        if (fd < 0 && !falta) return true;
        if (fd >= 0) ::close(fd);
    }
    return false;
}

void quitarCarpetas()
{
    Registro& r = registro();
    std::lock_guard lock(r.mutex);
    for (auto& [base, c] : r.porBase) {
        if (c.dueño != ::getpid()) continue;
        std::error_code ec;
        fs::remove_all(c.ruta, ec);
        ::close(c.fd);
    }
    r.porBase.clear();
}

// Makes a folder in `base` and locks it; empty when it could not.
Carpeta crearCarpeta(const std::string& base)
{
    for (int intento = 0; intento < kIntentos; ++intento) {
        std::string plantilla = base + "/" + kPrefijo + std::to_string(::getpid()) + "-XXXXXX";
        if (!::mkdtemp(plantilla.data())) return {};   // 0700
        const std::string cerrojo = plantilla + "/" + kCerrojo;
        const int fd = ::open(cerrojo.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            // Swept before its lock was made: another name.
            ::rmdir(plantilla.c_str());
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && mismoFichero(fd, cerrojo)) return {plantilla, fd, ::getpid()};
        // A sweeper took it between our open and our lock and is removing
        // it, or has: another name.
        ::close(fd);
    }
    return {};
}

} // namespace

void removeEndedProcessFolders(const std::string& base)
{
    std::vector<std::string> candidatas;
    std::error_code ec;
    for (fs::directory_iterator it(base, ec), fin; !ec && it != fin; it.increment(ec)) {
        const std::string nombre = it->path().filename().string();
        if (nombre.rfind(kPrefijo, 0) == 0 && esCarpetaReal(it->path().string()))
            candidatas.push_back(it->path().string());
    }
    for (const std::string& carpeta : candidatas) {
        bool falta = false;
        const int fd = tomarCerrojo(carpeta, falta);
        if (fd < 0) {
            if (falta) ::rmdir(carpeta.c_str());   // only when empty
            continue;
        }
        if (!hayCarpetaViva(carpeta)) {
            std::error_code e;
            fs::remove_all(carpeta, e);
        }
        ::close(fd);
    }
}

bool processFolderHeld(const std::string& folder)
{
    bool falta = false;
    const int fd = tomarCerrojo(folder, falta);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    return !falta && esCarpetaReal(folder);
}

std::string processFolderIn(const std::string& base)
{
    Registro& r = registro();
    std::lock_guard lock(r.mutex);
    auto hecha = r.porBase.find(base);
    if (hecha != r.porBase.end() && hecha->second.dueño == ::getpid()) return hecha->second.ruta;
    removeEndedProcessFolders(base);
    Carpeta nueva = crearCarpeta(base);
    if (nueva.ruta.empty()) return {};
    if (!r.alSalir) {
        std::atexit(quitarCarpetas);
        r.alSalir = true;
    }
    r.porBase[base] = nueva;
    return nueva.ruta;
}

} // namespace kovel::paths

// The working folders of running programs: made and held under a lock,
// removed at a normal end, swept after a process that ended otherwise. See
// process_folders.h for the states a folder goes through.
#include "platform/process_folders.h"

#include "platform/files.h"
#include "platform/held_file.h"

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
    // This process has made its working folder: it makes no other (unless
    // a test lets it, allowAnotherProcessFolderForTests()).
    pid_t hechaPor = 0;
};

// On the heap and never destroyed: the removal at exit runs after static
// objects may be gone.
Registro& registro()
{
    static Registro* r = new Registro;
    return *r;
}

bool esCarpetaReal(const std::string& ruta)
{
    struct stat st {};
    return ::lstat(ruta.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// True when `ruta` still names the folder open as `fd`.
bool mismaCarpeta(int fd, const std::string& ruta)
{
    return files::stillNames(fd, ruta);
}

enum class Cerrojo { Tomado, Ajeno, Ninguno };

// The lock of a folder taken without waiting: Tomado with its descriptor in
// `fd`; Ajeno when a live process holds it; Ninguno when the folder is gone
// or cannot be opened.
Cerrojo tomarCerrojo(const std::string& carpeta, int& fd)
{
    fd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return Cerrojo::Ninguno;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool ajeno = errno == EWOULDBLOCK;
        ::close(fd);
        fd = -1;
        return ajeno ? Cerrojo::Ajeno : Cerrojo::Ninguno;
    }
    if (!mismaCarpeta(fd, carpeta)) {
        ::close(fd);
        fd = -1;
        return Cerrojo::Ninguno;
    }
    return Cerrojo::Tomado;
}

bool esCarpetaDeTrabajo(const fs::path& ruta)
{
    return ruta.filename().string().rfind(kPrefijo, 0) == 0 && esCarpetaReal(ruta.string());
}

// True when some working folder below `carpeta` is held by a live process.
bool hayCarpetaViva(const std::string& carpeta)
{
    std::error_code ec;
    fs::recursive_directory_iterator it(carpeta, fs::directory_options::skip_permission_denied, ec), fin;
    for (; !ec && it != fin; it.increment(ec)) {
        if (!esCarpetaDeTrabajo(it->path())) continue;
        int fd = -1;
        const Cerrojo c = tomarCerrojo(it->path().string(), fd);
        if (fd >= 0) ::close(fd);
        if (c == Cerrojo::Ajeno) return true;
    }
    return false;
}

void quitarCarpetas()
{
    Registro& r = registro();
    std::lock_guard lock(r.mutex);
    for (auto& [base, c] : r.porBase) {
        if (c.dueño != ::getpid()) continue;
        // Only the folder made: where the path now leads to another one
        // (swapped while the program ran), that one is not ours to remove.
        if (mismaCarpeta(c.fd, c.ruta)) {
            std::error_code ec;
            fs::remove_all(c.ruta, ec);
        }
        ::close(c.fd);
    }
    r.porBase.clear();
}

// Makes a folder in `base` and locks it; empty when it could not.
Carpeta crearCarpeta(const std::string& base)
{
    // Made inside the folder as it was when it was opened and found the
    // user's own: the path may be swapped for another account's folder
    // between any two steps, and nothing of this run is ever made there.
    const int enBase = ::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    if (enBase < 0) return {};
    struct stat deBase {};
    if (::fstat(enBase, &deBase) != 0 || deBase.st_uid != ::geteuid()) {
        ::close(enBase);
        return {};
    }
    Carpeta hecha;
    for (int intento = 0; intento < kIntentos && hecha.ruta.empty(); ++intento) {
        const std::string nombre = kPrefijo + std::to_string(::getpid()) + "-" + files::randomCharacters(6);
        const std::string plantilla = base + "/" + nombre;
        if (::mkdirat(enBase, nombre.c_str(), 0700) != 0) {
            if (errno == EEXIST) continue;
            break;
        }
        int fd = -1;
        const Cerrojo c = tomarCerrojo(plantilla, fd);
        const bool aqui = fd >= 0 && files::stillNames(fd, enBase, nombre);
        if (c == Cerrojo::Tomado && aqui) {
            hecha = {plantilla, fd, ::getpid()};
            break;
        }
        if (fd >= 0) ::close(fd);
        if (c == Cerrojo::Ajeno) continue;   // a sweeper holds it and removes it
        // Gone already, a file system that refuses the lock, or the path
        // no longer leads to the folder made: that one goes again.
        if (::unlinkat(enBase, nombre.c_str(), AT_REMOVEDIR) == 0 && c == Cerrojo::Ninguno && fd < 0) break;
    }
    ::close(enBase);
    return hecha;
}

} // namespace

void removeEndedProcessFolders(const std::string& base)
{
    std::vector<std::string> candidatas;
    std::error_code ec;
    for (fs::directory_iterator it(base, ec), fin; !ec && it != fin; it.increment(ec))
        if (esCarpetaDeTrabajo(it->path())) candidatas.push_back(it->path().string());
    for (const std::string& carpeta : candidatas) {
        int fd = -1;
        if (tomarCerrojo(carpeta, fd) != Cerrojo::Tomado) continue;
        if (!hayCarpetaViva(carpeta)) {
            std::error_code e;
            fs::remove_all(carpeta, e);
        }
        ::close(fd);
    }
}

bool processFolderHeld(const std::string& folder)
{
    int fd = -1;
    const Cerrojo c = tomarCerrojo(folder, fd);
    if (fd >= 0) ::close(fd);
    return c == Cerrojo::Ajeno;
}

std::string processFolderIn(const std::string& base)
{
    Registro& r = registro();
    std::lock_guard lock(r.mutex);
    auto hecha = r.porBase.find(base);
    if (hecha != r.porBase.end() && hecha->second.dueño == ::getpid()) return hecha->second.ruta;
    // One run, one working folder: a second one would leave what the first
    // was for (its files, its lock) behind a path nobody checks.
    if (r.hechaPor == ::getpid()) return {};
    removeEndedProcessFolders(base);
    Carpeta nueva = crearCarpeta(base);
    if (nueva.ruta.empty()) return {};
    if (!r.alSalir) {
        std::atexit(quitarCarpetas);
        r.alSalir = true;
    }
    r.porBase[base] = nueva;
    r.hechaPor = ::getpid();
    return nueva.ruta;
}

void allowAnotherProcessFolderForTests()
{
    Registro& r = registro();
    std::lock_guard lock(r.mutex);
    r.hechaPor = 0;
}

} // namespace kovel::paths

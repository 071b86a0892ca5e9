// This machine's own runs on a users folder (see registro_puestos.h).
#include "main-program/startup/registro_puestos.h"

#include "platform/files.h"
#include "platform/held_file.h"
#include "platform/machine.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace registro_puestos {

namespace {

namespace fs = std::filesystem;

// The users folder as one string for one folder however it was named
// (separators, a trailing slash, links on the way).
std::string carpetaCanonica(const std::string& usuarios)
{
    std::string p = kovel::paths::absolutePath(kovel::paths::nativePath(usuarios));
    std::error_code ec;
    const fs::path c = fs::weakly_canonical(p, ec);
    if (!ec && !c.empty()) p = c.string();
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

std::string hexadecimal(std::uint64_t v)
{
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// FNV-1a: the same key in every build and run.
std::uint64_t huella(const std::string& s)
{
    std::uint64_t h = 14695981039346656037ULL;
    for (const unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

// The entry's name and the text it must begin with, for one presence file
// of one users folder on this machine.
void nombreYClave(const std::string& usuarios, const std::string& nombre, std::string& fichero, std::string& clave)
{
    const std::string id = kovel::machine::id();
    const std::string host = kovel::machine::hostName();
    const std::string carpeta = carpetaCanonica(usuarios);
    const std::string presencia = kovel::text::ucase(nombre);
    clave = "KOVEL09 PUESTO\nequipo=" + id + "\nhost=" + host + "\nusuarios=" + carpeta + "\npresencia=" + presencia +
            "\n";
    fichero = hexadecimal(huella(kovel::machine::name() + '\n' + carpeta)) + "-" + presencia;
}

// The machine-local folder, open, once judged the user's own and private;
// -1 otherwise.
int abrirCarpeta(std::string* error)
{
    const std::string carpeta = strCarpeta(error);
    if (carpeta.empty()) return -1;
    const int fd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 || !kovel::files::isOwnPrivateFolder(fd)) {
        if (fd >= 0) ::close(fd);
        if (error) *error = carpeta;
        return -1;
    }
    return fd;
}

// An entry file may be used only when it is a plain file of the user's own
// with one name (never a link: openat() is told not to follow one).
bool esEntradaValida(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1;
}

std::string leerTodo(int fd)
{
    std::string texto;
    char buf[4096];
    off_t pos = 0;
    for (;;) {
        const ssize_t n = ::pread(fd, buf, sizeof buf, pos);
        if (n <= 0 || texto.size() > 65536) break;
        texto.append(buf, static_cast<std::size_t>(n));
        pos += n;
    }
    return texto;
}

// The identity an entry's text records, when it begins with `clave`.
bool leerIdentidad(const std::string& texto, const std::string& clave, Identidad& id)
{
    if (texto.compare(0, clave.size(), clave) != 0) return false;
    unsigned long long inodo = 0, dispositivo = 0;
    long long segundos = 0;
    long nanos = 0;
    const int leidos = std::sscanf(texto.c_str() + clave.size(), "identidad=%llu %lld %ld %llu\n", &inodo, &segundos,
                                   &nanos, &dispositivo);
    if (leidos < 3) return false;
    id.dispositivo = static_cast<dev_t>(dispositivo);
    id.inodo = static_cast<ino_t>(inodo);
    id.segundos = segundos;
    id.nanosegundos = nanos;
    return id.inodo != 0;
}

} // namespace

bool booIdentidadDe(const std::string& ruta, Identidad& id)
{
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return false;
    const bool bien = booIdentidad(fd, id);
    ::close(fd);
    return bien;
}

bool booMismaIdentidad(const Identidad& anotada, const Identidad& presente)
{
    if (anotada.segundos != presente.segundos || anotada.nanosegundos != presente.nanosegundos) return false;
    // An entry of an earlier build recorded no device: its inode must match.
    const bool otroMontaje = anotada.dispositivo != 0 && anotada.dispositivo != presente.dispositivo;
    if (otroMontaje || !presente.inodoEstable) return true;
    struct stat a {}, p {};
    a.st_dev = anotada.dispositivo != 0 ? anotada.dispositivo : presente.dispositivo;
    a.st_ino = anotada.inodo;
    p.st_dev = presente.dispositivo;
    p.st_ino = presente.inodo;
    return kovel::files::sameFile(a, p);
}

std::string strCarpeta(std::string* error, std::string* razon)
{
    std::string carpeta;
    if (const char* v = std::getenv("KOVEL_RUNS_DIR"); v && *v)
        carpeta = kovel::paths::absolutePath(v);
    else
        carpeta = "/var/tmp/kovel-" + std::to_string(::geteuid());
    if (::mkdir(carpeta.c_str(), 0700) != 0 && errno != EEXIST) {
        if (error) *error = carpeta;
        if (razon) *razon = std::strerror(errno);
        return {};
    }
    if (!kovel::files::isOwnPrivateFolder(carpeta)) {
        if (error) *error = carpeta;
        return {};
    }
    return carpeta;
}

bool booIdentidad(int fd, Identidad& id)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    id.dispositivo = st.st_dev;
    id.inodo = st.st_ino;
    id.segundos = st.st_mtim.tv_sec;
    id.nanosegundos = st.st_mtim.tv_nsec;
    // The file systems whose inode numbers are made up by the client at
    // each mount (SMB's are the server's only when it gives them, which the
    // type does not tell: taken as made up).
    constexpr long kCifs = 0xFF534D42, kSmb2 = 0xFE534D42;
    struct statfs sf {};
    id.inodoEstable = true;
    if (::fstatfs(fd, &sf) == 0) {
        const long tipo = static_cast<long>(sf.f_type) & 0xFFFFFFFFL;
        id.inodoEstable = tipo != static_cast<long>(FUSE_SUPER_MAGIC) && tipo != kCifs && tipo != kSmb2;
    }
    return true;
}

Entrada::~Entrada()
{
    if (m_fd >= 0) ::close(m_fd);
}

bool Entrada::booTomar(const std::string& usuarios, const std::string& nombre)
{
    m_ocupada = false;
    m_error.clear();
    std::string fichero;
    nombreYClave(usuarios, nombre, fichero, m_clave);
    const int carpeta = abrirCarpeta(nullptr);
    if (carpeta < 0) return false;
    // A few tries: another run of this machine may remove the entry it
    // found unused between our open and our lock.
    for (int intento = 0; intento < 3 && m_fd < 0; ++intento) {
        const int fd =
            ::openat(carpeta, fichero.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
        if (fd < 0) {
            if (errno == ENOSPC || errno == EROFS || errno == EDQUOT || errno == EIO || errno == EACCES)
                m_error = std::strerror(errno);
            break;
        }
        if (!esEntradaValida(fd)) {
            ::close(fd);
            break;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            m_ocupada = errno == EWOULDBLOCK;
            ::close(fd);
            break;
        }
        if (kovel::files::stillNames(fd, carpeta, fichero))
            m_fd = fd;
        else
            ::close(fd);
    }
    ::close(carpeta);
    if (m_fd < 0) return false;
    m_ruta = strCarpeta() + "/" + fichero;
    return true;
}

bool Entrada::booAnterior(Identidad& id) const
{
    return m_fd >= 0 && leerIdentidad(leerTodo(m_fd), m_clave, id);
}

bool Entrada::booAnotar(int fd)
{
    Identidad id;
    if (m_fd < 0 || !booIdentidad(fd, id)) return false;
    const std::string texto = m_clave + "identidad=" + std::to_string(static_cast<unsigned long long>(id.inodo)) +
                              " " + std::to_string(id.segundos) + " " + std::to_string(id.nanosegundos) + " " +
                              std::to_string(static_cast<unsigned long long>(id.dispositivo)) + "\n";
    // Written in place under the lock: a reader trusts only a text that
    // begins with the key and ends its identity line, so a cut write
    // reads as no record (the file then counts as nobody's we know).
    auto fallo = [this](int e) {
        m_error = std::strerror(e);
        return false;
    };
    if (::ftruncate(m_fd, 0) != 0) return fallo(errno);
    const ssize_t escrito = ::pwrite(m_fd, texto.data(), texto.size(), 0);
    if (escrito < 0) return fallo(errno);
    if (escrito != static_cast<ssize_t>(texto.size())) return fallo(ENOSPC);
    if (::fdatasync(m_fd) != 0) return fallo(errno);
    // Once, as the entry is made: the folder's own record of its name.
    const int carpeta = abrirCarpeta(nullptr);
    if (carpeta < 0) return fallo(ENOENT);
    const bool bien = kovel::files::syncFolder(carpeta, m_ruta.substr(0, m_ruta.rfind('/')));
    const int e = errno;
    ::close(carpeta);
    return bien || fallo(e);
}

void Entrada::Olvidar()
{
    if (m_fd < 0) return;
    if (::ftruncate(m_fd, 0) == 0) ::fdatasync(m_fd);
}

void Entrada::Quitar()
{
    if (m_fd < 0) return;
    // Still the file we hold (nobody else removes an entry held).
    if (kovel::files::stillNames(m_fd, m_ruta)) ::unlink(m_ruta.c_str());
    ::close(m_fd);
    m_fd = -1;
}

Dueno QuienLoTiene(const std::string& usuarios, const std::string& nombre)
{
    std::string fichero, clave;
    nombreYClave(usuarios, nombre, fichero, clave);
    const int carpeta = abrirCarpeta(nullptr);
    if (carpeta < 0) return Dueno::Ajeno;
    const int fd = ::openat(carpeta, fichero.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    ::close(carpeta);
    if (fd < 0) return Dueno::Ajeno;
    Dueno dueno = Dueno::Ajeno;
    Identidad anotada, presente;
    if (esEntradaValida(fd) && leerIdentidad(leerTodo(fd), clave, anotada) &&
        booIdentidadDe(kovel::paths::nativePath(usuarios) + "/" + nombre, presente) &&
        booMismaIdentidad(anotada, presente)) {
        if (::flock(fd, LOCK_SH | LOCK_NB) == 0)
            dueno = Dueno::Terminado;
        else if (errno == EWOULDBLOCK)
            dueno = Dueno::EnMarcha;
    }
    ::close(fd);
    return dueno;
}

} // namespace registro_puestos

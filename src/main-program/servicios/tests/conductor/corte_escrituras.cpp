// For tests of the built programs: a library loaded into them (LD_PRELOAD)
// that sees every write-like call on a file below KOVEL_CORTE_CARPETA (a
// file made, written, truncated, flushed; a name made, renamed, linked or
// removed; a folder flushed) and
//   - with KOVEL_CORTE_REGISTRO, appends one line for each to that file,
//     the program's name first:
//       C <inode> <path>            a new file made at the path
//       W <inode> <path>            its data changed (a write, a truncation)
//       S <inode> <path>            its data flushed to disk
//       R <inode> <from> <to>       a rename (the file it moved)
//       L <inode> <from> <to>       a second name
//       U <inode> <path>            a name removed
//       D - <folder>                a folder flushed (its names last)
//     (paths relative to KOVEL_CORTE_CARPETA), the lines of every process
//     of the run in the order the calls were made;
//   - with KOVEL_CORTE_EN=N, kills its process outright (SIGKILL) when it
//     is about to make its N-th such call, as a crash or a pulled plug
//     would stop it there; with KOVEL_CORTE_ESPERADA="<op> <name> <k>" too
//     (the call it should stop at: its letter above, its last path as
//     recorded, and the k-th such pair of the run, names compared as
//     nombre_comparable.h says), it first writes into
//     the file KOVEL_CORTE_INFORME what it met instead ("met C DEDIVE09.ldb",
//     "met R KOVEL09.INI for the 1st time"), or, when it ends before its
//     N-th call, after how many calls it ended: a start whose calls are not
//     the recorded ones is told, never taken for the kill it was meant to be.
// With KOVEL_CORTE_PROGRAMA, only the programs of that name (the last part
// of their path) count and are killed; the others only record.
// With KOVEL_CORTE_PAUSA=SUFFIX, the first removal below the folder of a
// name ending in SUFFIX (a journal's, at a commit) is made and its folder
// flushed, the file KOVEL_CORTE_PAUSA_AVISO made, and the call then waits
// until the file KOVEL_CORTE_PAUSA_SIGUE exists (the test has pulled the
// disk out meanwhile) and answers EIO: a removal the disk made whose answer
// was lost with it. With KOVEL_CORTE_PAUSA_DESDE=FILE, only once FILE exists.
#include "nombre_comparable.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

struct Ajustes {
    std::string carpeta;
    int registro = -1;
    long en = 0;
    char esperadaOp = 0;
    std::string esperadaNombre;
    long esperadaVez = 0;
    std::string informe;
    bool cuenta = true;
    bool listo = false;
    std::string programa;
};

std::atomic<long> g_llamadas{0};
std::atomic<long> g_vecesEsperada{0};
thread_local bool t_dentro = false;

template <class F>
F real(const char* nombre)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, nombre));
}

Ajustes& ajustes()
{
    // Never destroyed: the program's last calls, and the check at its end,
    // come after the destructors of statics.
    static Ajustes& a = *new Ajustes;
    if (a.listo) return a;
    a.listo = true;
    if (const char* c = std::getenv("KOVEL_CORTE_CARPETA")) a.carpeta = c;
    while (a.carpeta.size() > 1 && a.carpeta.back() == '/') a.carpeta.pop_back();
    if (const char* en = std::getenv("KOVEL_CORTE_EN")) a.en = std::atol(en);
    if (const char* e = std::getenv("KOVEL_CORTE_ESPERADA")) {
        const std::string esperada = e;
        const std::size_t primero = esperada.find(' '), ultimo = esperada.rfind(' ');
        if (primero == 1 && ultimo > primero) {
            a.esperadaOp = esperada[0];
            a.esperadaNombre = registro_cortes::nombreComparable(esperada.substr(primero + 1, ultimo - primero - 1));
            a.esperadaVez = std::atol(esperada.c_str() + ultimo + 1);
        }
    }
    if (const char* i = std::getenv("KOVEL_CORTE_INFORME")) a.informe = i;
    char exe[4096];
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    a.programa = n > 0 ? std::string(exe, static_cast<std::size_t>(n)) : std::string("-");
    a.programa = a.programa.substr(a.programa.find_last_of('/') + 1);
    if (const char* programa = std::getenv("KOVEL_CORTE_PROGRAMA")) a.cuenta = a.programa == programa;
    if (const char* r = std::getenv("KOVEL_CORTE_REGISTRO")) {
        using Open = int (*)(const char*, int, ...);
        a.registro = real<Open>("open")(r, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    }
    return a;
}

// The path below the folder, or empty when the file is not below it.
std::string dentro(std::string ruta)
{
    const Ajustes& a = ajustes();
    if (a.carpeta.empty() || ruta.empty()) return {};
    if (ruta[0] != '/') {
        char cwd[4096];
        if (!::getcwd(cwd, sizeof cwd)) return {};
        ruta = std::string(cwd) + "/" + ruta;
    }
    if (ruta.compare(0, a.carpeta.size(), a.carpeta) != 0) return {};
    if (ruta.size() == a.carpeta.size()) return ".";
    if (ruta[a.carpeta.size()] != '/') return {};
    return ruta.substr(a.carpeta.size() + 1);
}

std::string rutaDe(int fd)
{
    char enlace[64], ruta[4096];
    std::snprintf(enlace, sizeof enlace, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(enlace, ruta, sizeof ruta - 1);
    return n > 0 ? std::string(ruta, static_cast<std::size_t>(n)) : std::string();
}

std::string rutaEn(int dirfd, const char* nombre)
{
    if (!nombre) return {};
    if (nombre[0] == '/' || dirfd == AT_FDCWD) return nombre;
    return rutaDe(dirfd) + "/" + nombre;
}

std::string nodo(int fd)
{
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) return "-";
    return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
}

std::string nodoDe(const std::string& ruta)
{
    struct stat st {};
    if (::lstat(ruta.c_str(), &st) != 0) return "-";
    return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
}

// Writes the line into the file KOVEL_CORTE_INFORME, when one is given.
void informar(const std::string& linea)
{
    const Ajustes& a = ajustes();
    if (a.informe.empty()) return;
    using Open = int (*)(const char*, int, ...);
    using Write = ssize_t (*)(int, const void*, size_t);
    const int fd = real<Open>("open")(a.informe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return;
    const std::string l = linea + "\n";
    real<Write>("write")(fd, l.data(), l.size());
    ::close(fd);
}

// Before a counted call (its letter and its name as recorded): killed here
// at the N-th, once what it is has been checked against the call expected.
void antes(char op, const std::string& nombre)
{
    const Ajustes& a = ajustes();
    if (!a.cuenta) return;
    const bool laEsperada = a.esperadaOp != 0 && op == a.esperadaOp &&
                            registro_cortes::nombreComparable(nombre) == a.esperadaNombre;
    const long vez = laEsperada ? ++g_vecesEsperada : 0;
    const long n = ++g_llamadas;
    if (a.en <= 0 || n != a.en) return;
    if (a.esperadaOp != 0 && !(laEsperada && vez == a.esperadaVez))
        informar("met " + std::string(1, op) + " " + nombre +
                 (laEsperada ? " for time " + std::to_string(vez) : std::string()));
    ::kill(::getpid(), SIGKILL);
}

// A counted program that ends before its N-th call says so.
__attribute__((destructor)) void alTerminar()
{
    const Ajustes& a = ajustes();
    if (!a.cuenta || a.en <= 0 || a.esperadaOp == 0 || g_llamadas >= a.en) return;
    informar("ended after " + std::to_string(g_llamadas.load()) + " calls");
}

void anotar(const std::string& linea)
{
    const Ajustes& a = ajustes();
    if (a.registro < 0) return;
    using Write = ssize_t (*)(int, const void*, size_t);
    static Write escribir = real<Write>("write");
    const std::string l = a.programa + " " + linea + "\n";
    escribir(a.registro, l.data(), l.size());
}

// A guard against the calls this library makes itself.
struct Dentro {
    bool fuera;
    Dentro() : fuera(!t_dentro) { t_dentro = true; }
    ~Dentro()
    {
        if (fuera) t_dentro = false;
    }
};

bool escribe(int flags)
{
    return (flags & (O_CREAT | O_TRUNC)) != 0;
}

template <class Hacer>
int abrir(int dirfd, const char* nombre, int flags, mode_t modo, Hacer hacer)
{
    if (t_dentro || !escribe(flags)) return hacer(dirfd, nombre, flags, modo);
    Dentro d;
    const std::string ruta = rutaEn(dirfd, nombre);
    const std::string rel = dentro(ruta);
    if (rel.empty()) return hacer(dirfd, nombre, flags, modo);
    const bool habia = nodoDe(ruta) != "-";
    if (!habia || (flags & O_TRUNC)) antes(habia ? 'W' : 'C', rel);
    const int fd = hacer(dirfd, nombre, flags, modo);
    if (fd >= 0 && !habia) anotar("C " + nodo(fd) + " " + rel);
    else if (fd >= 0 && (flags & O_TRUNC)) anotar("W " + nodo(fd) + " " + rel);
    return fd;
}

void datos(int fd, char tipo)
{
    if (t_dentro) return;
    // Only fstat() before a file or folder is known to be one: a signal
    // handler writes to its pipe from anywhere, malloc's own lock held
    // included, and what follows allocates.
    struct stat st {};
    if (::fstat(fd, &st) != 0) return;
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) return;
    Dentro d;
    const std::string rel = dentro(rutaDe(fd));
    if (rel.empty()) return;
    if (tipo == 'S' && S_ISDIR(st.st_mode)) {
        antes('D', rel);
        anotar("D - " + rel);
        return;
    }
    if (!S_ISREG(st.st_mode)) return;
    antes(tipo, rel);
    anotar(std::string(1, tipo) + " " + nodo(fd) + " " + rel);
}

void nombres(char tipo, const std::string& de, const std::string& a)
{
    if (t_dentro) return;
    Dentro d;
    const std::string relDe = dentro(de), relA = dentro(a);
    if (relDe.empty() && relA.empty()) return;
    // Recorded by its last path, as the record names it.
    const std::string& nombre = a.empty() ? relDe : relA;
    antes(tipo, nombre.empty() ? "-" : nombre);
    anotar(std::string(1, tipo) + " " + nodoDe(de) + " " + (relDe.empty() ? "-" : relDe) +
           (a.empty() ? "" : " " + (relA.empty() ? "-" : relA)));
}

} // namespace

// See KOVEL_CORTE_PAUSA above: true when the removal of `ruta` was the one
// to pause at, once the test has said to go on.
bool pausaTrasBorrar(const char* ruta)
{
    static std::atomic<bool> hecha{false};
    const char* sufijo = std::getenv("KOVEL_CORTE_PAUSA");
    const char* aviso = std::getenv("KOVEL_CORTE_PAUSA_AVISO");
    const char* sigue = std::getenv("KOVEL_CORTE_PAUSA_SIGUE");
    if (!sufijo || !aviso || !sigue || hecha) return false;
    if (const char* desde = std::getenv("KOVEL_CORTE_PAUSA_DESDE"); desde && ::access(desde, F_OK) != 0) return false;
    Dentro d;
    const std::string r = ruta;
    const std::string s = sufijo;
    if (dentro(rutaEn(AT_FDCWD, ruta)).empty() || r.size() < s.size() || r.compare(r.size() - s.size(), s.size(), s) != 0)
        return false;
    hecha = true;
    const std::string carpeta = r.substr(0, r.find_last_of('/') + 1);
    using Open = int (*)(const char*, int, ...);
    using Fsync = int (*)(int);
    const int fd = real<Open>("open")(carpeta.empty() ? "." : carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        real<Fsync>("fsync")(fd);
        ::syncfs(fd);
        ::close(fd);
    }
    const int a = real<Open>("open")(aviso, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (a >= 0) ::close(a);
    for (int i = 0; i < 6000 && ::access(sigue, F_OK) != 0; ++i) ::usleep(20 * 1000);
    return true;
}

extern "C" {

int open(const char* p, int flags, ...)
{
    mode_t modo = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list ap;
        va_start(ap, flags);
        modo = static_cast<mode_t>(va_arg(ap, int));
        va_end(ap);
    }
    using F = int (*)(const char*, int, ...);
    static F f = real<F>("open");
    return abrir(AT_FDCWD, p, flags, modo, [](int, const char* n, int fl, mode_t m) { return f(n, fl, m); });
}

int open64(const char* p, int flags, ...)
{
    mode_t modo = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list ap;
        va_start(ap, flags);
        modo = static_cast<mode_t>(va_arg(ap, int));
        va_end(ap);
    }
    using F = int (*)(const char*, int, ...);
    static F f = real<F>("open64");
    return abrir(AT_FDCWD, p, flags, modo, [](int, const char* n, int fl, mode_t m) { return f(n, fl, m); });
}

int openat(int dirfd, const char* p, int flags, ...)
{
    mode_t modo = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list ap;
        va_start(ap, flags);
        modo = static_cast<mode_t>(va_arg(ap, int));
        va_end(ap);
    }
    using F = int (*)(int, const char*, int, ...);
    static F f = real<F>("openat");
    return abrir(dirfd, p, flags, modo, [](int d, const char* n, int fl, mode_t m) { return f(d, n, fl, m); });
}

int openat64(int dirfd, const char* p, int flags, ...)
{
    mode_t modo = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list ap;
        va_start(ap, flags);
        modo = static_cast<mode_t>(va_arg(ap, int));
        va_end(ap);
    }
    using F = int (*)(int, const char*, int, ...);
    static F f = real<F>("openat64");
    return abrir(dirfd, p, flags, modo, [](int d, const char* n, int fl, mode_t m) { return f(d, n, fl, m); });
}

ssize_t write(int fd, const void* b, size_t n)
{
    using F = ssize_t (*)(int, const void*, size_t);
    static F f = real<F>("write");
    datos(fd, 'W');
    return f(fd, b, n);
}

ssize_t pwrite(int fd, const void* b, size_t n, off_t o)
{
    using F = ssize_t (*)(int, const void*, size_t, off_t);
    static F f = real<F>("pwrite");
    datos(fd, 'W');
    return f(fd, b, n, o);
}

ssize_t pwrite64(int fd, const void* b, size_t n, off64_t o)
{
    using F = ssize_t (*)(int, const void*, size_t, off64_t);
    static F f = real<F>("pwrite64");
    datos(fd, 'W');
    return f(fd, b, n, o);
}

ssize_t writev(int fd, const struct iovec* v, int n)
{
    using F = ssize_t (*)(int, const struct iovec*, int);
    static F f = real<F>("writev");
    datos(fd, 'W');
    return f(fd, v, n);
}

int ftruncate(int fd, off_t l)
{
    using F = int (*)(int, off_t);
    static F f = real<F>("ftruncate");
    datos(fd, 'W');
    return f(fd, l);
}

int ftruncate64(int fd, off64_t l)
{
    using F = int (*)(int, off64_t);
    static F f = real<F>("ftruncate64");
    datos(fd, 'W');
    return f(fd, l);
}

int fsync(int fd)
{
    using F = int (*)(int);
    static F f = real<F>("fsync");
    datos(fd, 'S');
    return f(fd);
}

int fdatasync(int fd)
{
    using F = int (*)(int);
    static F f = real<F>("fdatasync");
    datos(fd, 'S');
    return f(fd);
}

int rename(const char* a, const char* b)
{
    using F = int (*)(const char*, const char*);
    static F f = real<F>("rename");
    nombres('R', a ? a : "", b ? b : "");
    return f(a, b);
}

int renameat(int da, const char* a, int db, const char* b)
{
    using F = int (*)(int, const char*, int, const char*);
    static F f = real<F>("renameat");
    nombres('R', rutaEn(da, a), rutaEn(db, b));
    return f(da, a, db, b);
}

int renameat2(int da, const char* a, int db, const char* b, unsigned int flags)
{
    using F = int (*)(int, const char*, int, const char*, unsigned int);
    static F f = real<F>("renameat2");
    // A rename that refuses a taken name changes nothing when it refuses.
    struct stat st {};
    if (!((flags & RENAME_NOREPLACE) && ::fstatat(db, b, &st, AT_SYMLINK_NOFOLLOW) == 0))
        nombres('R', rutaEn(da, a), rutaEn(db, b));
    return f(da, a, db, b, flags);
}

int link(const char* a, const char* b)
{
    using F = int (*)(const char*, const char*);
    static F f = real<F>("link");
    nombres('L', a ? a : "", b ? b : "");
    return f(a, b);
}

int unlink(const char* p)
{
    using F = int (*)(const char*);
    static F f = real<F>("unlink");
    nombres('U', p ? p : "", "");
    const int r = f(p);
    if (r == 0 && p && !t_dentro && pausaTrasBorrar(p)) {
        errno = EIO;
        return -1;
    }
    return r;
}

int unlinkat(int d, const char* p, int flags)
{
    using F = int (*)(int, const char*, int);
    static F f = real<F>("unlinkat");
    if (!(flags & AT_REMOVEDIR)) nombres('U', rutaEn(d, p), "");
    return f(d, p, flags);
}

} // extern "C"

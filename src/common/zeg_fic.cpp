// ZEG_FIC procedures (see zeg_fic.h). The file-system work goes through the
// platform layer (files, paths); each path is made native just before it is
// used. Failures are shown as each procedure's rules say and never reach the
// caller.
#include "common/zeg_fic.h"

#include "common/regional_settings.h"
#include "common/zeg_col.h"
#include "common/zeg_str.h"
#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/held_file.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/shared_folder.h"
#include "platform/text.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ZEG_FIC {

namespace text = kovel::text;
namespace files = kovel::files;
using kovel::RuntimeError;

namespace {

constexpr std::int32_t kBloque = 5000;

std::string titulo(const char* procedimiento)
{
    return std::string(kDescripcionModulo) + ":" + procedimiento;
}

std::string nativa(const std::string& ruta)
{
    return kovel::paths::nativePath(ruta);
}

// Position of the last folder separator ("\" or "/"), 0 when there is none.
std::int32_t ultimaBarra(const std::string& ruta)
{
    const auto a = ZEG_STR::strBurcarCaracterDesdeElFinal(ruta, "\\");
    const auto b = ZEG_STR::strBurcarCaracterDesdeElFinal(ruta, "/");
    return a > b ? a : b;
}

bool esBarra(char c)
{
    return c == '\\' || c == '/';
}

// A listed name can be used in the system's paths only when it holds no
// backslash: converted, it would name another place ("..\x").
bool nombreUtilizable(const std::string& nombre)
{
    return nombre.find('\\') == std::string::npos;
}

// The native path of a listed entry of a folder, the name taken as it is.
std::string entradaNativa(const std::string& carpeta, const std::string& nombre)
{
    std::string base = nativa(text::trim(carpeta));
    if (base.empty())
        base = ".";
    if (base.back() != '/')
        base += '/';
    return base + nombre;
}

// A whole number written with the regional thousands separator
// ("###,###,###,###,##0").
std::string conMiles(long long n)
{
    const bool negativo = n < 0;
    std::string digitos = std::to_string(negativo ? -n : n);
    std::string r;
    const std::string& sep = kovel::regionalSettings().thousandsSeparator;
    for (std::size_t i = 0; i < digitos.size(); ++i) {
        if (i > 0 && (digitos.size() - i) % 3 == 0)
            r += sep;
        r += digitos[i];
    }
    return negativo ? "-" + r : r;
}

// A failure of the file system, in the run time's words where there is one.
[[noreturn]] void fallo(int e)
{
    switch (e) {
    case ENOENT: throw RuntimeError(kovel::err::FileNotFound, "File not found");
    case EACCES:
    case EPERM: throw RuntimeError(70, "Permission denied");
    case ENOSPC: throw RuntimeError(61, "Disk full");
    case EIO: throw RuntimeError(57, "Device I/O error");
    default: throw RuntimeError(75, std::strerror(e));
    }
}

// An open file descriptor, closed whatever way the procedure leaves.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() { cerrar(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return m_fd; }
    void cerrar()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

int abrirLectura(const std::string& ruta)
{
    const int fd = ::open(nativa(ruta).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        fallo(errno);
    return fd;
}

// Reads exactly n bytes (less only at the end of the file).
std::size_t leer(int fd, char* buf, std::size_t n)
{
    std::size_t hecho = 0;
    while (hecho < n) {
        const ssize_t r = ::read(fd, buf + hecho, n - hecho);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            fallo(errno);
        }
        if (r == 0)
            break;
        hecho += static_cast<std::size_t>(r);
    }
    return hecho;
}

void escribir(int fd, const char* buf, std::size_t n)
{
    std::size_t hecho = 0;
    while (hecho < n) {
        const ssize_t r = ::write(fd, buf + hecho, n - hecho);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            fallo(errno);
        }
        hecho += static_cast<std::size_t>(r);
    }
}

// The sizes of the blocks a length is copied or compared in: whole blocks
// of 5,000 bytes, then the remainder when it is not 0.
std::vector<std::int32_t> bloques(std::int64_t largo)
{
    std::vector<std::int32_t> r;
    if (largo <= 0)
        return r;
    for (std::int64_t i = 0; i < largo / kBloque; ++i)
        r.push_back(kBloque);
    if (largo % kBloque != 0)
        r.push_back(static_cast<std::int32_t>(largo % kBloque));
    return r;
}

void agregar(const kovel::CollectionPtr& col, const std::string& texto)
{
    if (!col)
        throw RuntimeError(kovel::err::ObjectRequired, "Object required");
    col->add(kovel::Value(texto));
}

} // namespace

// ---------------------------------------------------------------------------
// Path composition and splitting

std::string strComponerRuta(const std::string& p_strCarpeta, const std::string& p_strNombre)
{
    kovel::ErrorTrap trap;
    const std::string t = titulo("strComponerRuta");
    std::string resultado;
    trap.step(t, [&] {
        std::string carpeta = text::trim(p_strCarpeta);
        std::string nombre = text::trim(p_strNombre);
        if (carpeta.empty()) {
            resultado = nombre;
            return;
        }
        if (!esBarra(carpeta.back()))
            carpeta += '\\';
        // A single separator at the start of the name goes, so that the name
        // stays under the folder.
        if (!nombre.empty() && esBarra(nombre.front()))
            nombre = text::trim(nombre.substr(1));
        resultado = carpeta + nombre;
    });
    return resultado;
}

std::string strExtraerRuta(const std::string& p_strRuta, bool p_booQuitarBarras)
{
    kovel::ErrorTrap trap;
    const std::string t = titulo("strExtraerRuta");
    std::string resultado;
    trap.step(t, [&] {
        const std::string ruta = text::trim(p_strRuta);
        const auto pos = ultimaBarra(ruta);
        if (pos > 0)
            resultado = text::left(ruta, pos);
    });
    if (p_booQuitarBarras)
        trap.step(t, [&] { resultado = strQuitarBarrasExtremos(resultado); });
    return resultado;
}

std::string strExtraerNombreFichero(const std::string& p_strRuta)
{
    kovel::ErrorTrap trap;
    const std::string t = titulo("strExtraerNombreFichero");
    std::string resultado;
    trap.step(t, [&] {
        const std::string ruta = text::trim(p_strRuta);
        const auto pos = ultimaBarra(ruta);
        resultado = pos == 0 ? ruta : text::trim(text::mid(ruta, pos + 1));
    });
    return resultado;
}

std::string strExtraerNombreSinExtension(const std::string& p_strRuta)
{
    kovel::ErrorTrap trap;
    const std::string t = titulo("strExtraerNombreSinExtension");
    std::string resultado;
    trap.step(t, [&] {
        const std::string nombre = strExtraerNombreFichero(p_strRuta);
        const auto punto = ZEG_STR::strBurcarCaracterDesdeElFinal(nombre, ".");
        if (punto == 0)
            resultado = nombre;
        else if (punto >= 2)
            resultado = text::trim(text::left(nombre, punto - 1));
        else
            resultado.clear();
    });
    return resultado;
}

std::string strCambiarExtension(const std::string& p_strRuta, const std::string& p_strExtension)
{
    kovel::ErrorTrap trap;
    const std::string t = titulo("strCambiarExtension");
    std::string resultado;
    trap.step(t, [&] {
        const std::string ruta = text::trim(p_strRuta);
        const std::string extension = text::trim(p_strExtension);
        resultado = strComponerRuta(strExtraerRuta(ruta, false), strExtraerNombreSinExtension(ruta) + "." + extension);
    });
    return resultado;
}

std::string strQuitarBarrasExtremos(const std::string& p_strTexto)
{
    std::string s = p_strTexto;
    if (s.empty())
        return s;
    // A leading backslash goes; a leading "/" is the root of a native path
    // and stays. At the end either separator goes.
    if (s.front() == '\\')
        s.front() = ' ';
    if (esBarra(s.back()))
        s.back() = ' ';
    return text::trim(s);
}

// ---------------------------------------------------------------------------
// Tests and attributes

bool booExisteFichero(const std::string& p_strRuta)
{
    const std::string ruta = text::trim(p_strRuta);
    return !ruta.empty() && files::fileLength(nativa(ruta)).has_value();
}

bool booEsCarpeta(const std::string& p_strRuta)
{
    return files::isFolder(nativa(p_strRuta));
}

bool booQuitarAtributos(const std::string& p_strRuta)
{
    // What Windows calls read-only is a file its owner may not write; the
    // archive attribute alone means the owner may write it again. Hidden
    // and system have no counterpart on Linux. Only the user's own file is
    // changed, never through a link: a link has no attributes to take off,
    // and its target is left as it is.
    const std::string ruta = nativa(p_strRuta);
    struct stat st {};
    if (p_strRuta.empty() || ::lstat(ruta.c_str(), &st) != 0)
        return false;
    return S_ISLNK(st.st_mode) || (st.st_mode & S_IWUSR) != 0 || kovel::files::shareFile(ruta, S_IWUSR, true);
}

// ---------------------------------------------------------------------------
// Files

bool booBorrarFichero(const std::string& p_strRuta)
{
    const std::string ruta = text::trim(p_strRuta);
    if (ruta.empty())
        return true;
    const bool atributos = booQuitarAtributos(ruta);
    const bool borrado = files::removeFile(nativa(ruta));
    return atributos && borrado;
}

bool booCopiarFichero(const std::string& p_strOrigen, const std::string& p_strDestino)
{
    std::string error;
    if (files::copyFile(nativa(p_strOrigen), nativa(p_strDestino), true, &error))
        return true;
    kovel::showInformation(titulo("booCopiarFichero"), "Origen: " + files::shownPathOf(p_strOrigen) + "\r\n" +
                                                           "Destino: " + files::shownPathOf(p_strDestino) + "\r\n" +
                                                           "Error: " + error);
    return false;
}

bool booExtraerFichero(const std::string& p_strOrigen, const std::string& p_strDestino, std::int32_t p_lngInicio,
                       std::int32_t p_lngTamano, const kovel::CollectionPtr& p_colMensajes)
{
    const bool propia = !p_colMensajes;
    const kovel::CollectionPtr mensajes = propia ? kovel::Collection::create() : p_colMensajes;
    const int antes = mensajes->count();

    // Failures are not shown where they happen: they join the messages.
    auto paso = [&](auto&& f) {
        try {
            f();
            return true;
        } catch (const std::exception& e) {
            mensajes->add(kovel::Value("Error de ejecuión: " + std::string(e.what())));
        }
        return false;
    };

    if (!booExisteFichero(p_strOrigen)) {
        mensajes->add(kovel::Value("No se encuentra '" + p_strOrigen + "'."));
    } else {
        std::int64_t largo = 0;
        paso([&] {
            std::string error;
            const auto l = files::fileLength(nativa(text::trim(p_strOrigen)), &error);
            if (!l)
                throw RuntimeError(kovel::err::FileNotFound, error);
            largo = *l;
        });
        const std::int64_t fin = static_cast<std::int64_t>(p_lngInicio) + p_lngTamano - 1;
        if (largo < fin) {
            mensajes->add(kovel::Value("El tamaño del fichero " + conMiles(largo) + " es inferior al esperado: "
                                       + conMiles(fin)));
        } else {
            paso([&] {
                Descriptor origen(abrirLectura(p_strOrigen));
                // An existing target is written over from its start, not
                // emptied; a new one is private to the user.
                Descriptor destino(files::openFile(nativa(p_strDestino), O_WRONLY | O_CREAT, 0600));
                if (destino.fd() < 0)
                    fallo(errno);
                if (p_lngInicio < 1)
                    throw RuntimeError(63, "Bad record number");
                if (::lseek(origen.fd(), static_cast<off_t>(p_lngInicio) - 1, SEEK_SET) < 0)
                    fallo(errno);
                std::vector<char> buf(kBloque);
                for (const std::int32_t n : bloques(p_lngTamano)) {
                    const std::size_t leidos = leer(origen.fd(), buf.data(), static_cast<std::size_t>(n));
                    escribir(destino.fd(), buf.data(), leidos);
                }
            });
            paso([&] {
                std::string error;
                const auto l = files::fileLength(nativa(p_strDestino), &error);
                if (!l)
                    throw RuntimeError(kovel::err::FileNotFound, error);
                if (*l != p_lngTamano) {
                    mensajes->add(kovel::Value("El tamaño del fichero obtenido: " + conMiles(*l)
                                               + " no es el esperado: " + conMiles(p_lngTamano)));
                    booBorrarFichero(p_strDestino);
                }
            });
        }
    }

    const bool resultado = mensajes->count() == antes;
    if (propia && !resultado) {
        const std::string* primero = mensajes->item(1).asString();
        kovel::showInformation("booExtraerFichero", primero ? *primero : std::string());
    }
    return resultado;
}

bool booCompararFicheros(const std::string& p_strFichero1, const std::string& p_strFichero2,
                         std::string& p_strResultado, std::string& p_strDetalle)
{
    p_strResultado = "Iguales";
    p_strDetalle.clear();
    if (!booExisteFichero(p_strFichero1)) {
        p_strResultado = "Error";
        p_strDetalle = "No se encuentra " + p_strFichero1;
        return false;
    }
    if (!booExisteFichero(p_strFichero2)) {
        p_strResultado = "Error";
        p_strDetalle = "No se encuentra " + p_strFichero2;
        return false;
    }
    try {
        const auto l1 = files::fileLength(nativa(text::trim(p_strFichero1)));
        const auto l2 = files::fileLength(nativa(text::trim(p_strFichero2)));
        if (!l1 || !l2)
            throw RuntimeError(kovel::err::FileNotFound, "File not found");
        if (*l1 != *l2) {
            p_strResultado = "Diferentes";
            p_strDetalle = "Tamaño diferente";
            return false;
        }
        Descriptor a(abrirLectura(text::trim(p_strFichero1)));
        Descriptor b(abrirLectura(text::trim(p_strFichero2)));
        std::vector<char> bufA(kBloque), bufB(kBloque);
        for (const std::int32_t n : bloques(*l1)) {
            const std::size_t ra = leer(a.fd(), bufA.data(), static_cast<std::size_t>(n));
            const std::size_t rb = leer(b.fd(), bufB.data(), static_cast<std::size_t>(n));
            if (ra != rb || std::memcmp(bufA.data(), bufB.data(), ra) != 0) {
                p_strResultado = "Diferentes";
                p_strDetalle = "Contenido diferente";
                return false;
            }
        }
        return true;
    } catch (const std::exception& e) {
        p_strDetalle = e.what();
        p_strResultado = "Error";
        kovel::showInformation("Comparar Ficheros", p_strDetalle);
        return false;
    }
}

// ---------------------------------------------------------------------------
// Platform folders and names

std::string strDirectorioWindows()
{
    return text::trim(kovel::paths::windowsFolder());
}

std::string strDirectorioSystem()
{
    return text::trim(kovel::paths::systemFolder());
}

std::string strDirectorioTemporal()
{
    // Never empty: a name joined to it would land in the current folder.
    std::string carpeta = kovel::paths::workingFolder();
    if (!esBarra(carpeta.back()))
        carpeta += '/';
    return carpeta;
}

std::string strRutaCorta(const std::string& p_strRuta)
{
    // Linux has no short (8.3) names: the short form of an existing path is
    // the path itself; a path that does not exist gives the empty text.
    const std::string ruta = text::trim(p_strRuta);
    if (ruta.empty() || !files::exists(nativa(ruta)))
        return std::string();
    return ruta;
}

std::string strNombreFicheroTemporal(const std::string& p_strPrefijo)
{
    std::string prefijo = text::trim(text::ucase(p_strPrefijo));
    if (prefijo.empty())
        prefijo = "_$$";
    std::string error;
    const auto nombre =
        files::uniqueTempName("", text::left(prefijo, 3), ".TMP", &error);   // the working folder
    if (!nombre) {
        kovel::showInformation("", error);
        return std::string();
    }
    return *nombre;
}

// ---------------------------------------------------------------------------
// Folders

void CrearCarpeta(const std::string& p_strRuta)
{
    files::createFolder(nativa(p_strRuta));
}

bool booCrearCarpeta(const std::string& p_strRuta)
{
    return files::createFolder(nativa(p_strRuta));
}

bool booBorrarCarpeta(const std::string& p_strRuta)
{
    return files::removeFolder(nativa(p_strRuta));
}

bool booCrearRuta(const std::string& p_strRuta)
{
    if (p_strRuta.empty())
        return true;
    std::string ruta = p_strRuta;
    if (!esBarra(ruta.back()))
        ruta += '\\';
    std::string prefijo;
    for (char c : ruta) {
        if (esBarra(c)) {
            // The root of an absolute path (an empty prefix), the start of a
            // network path and a drive prefix are left alone.
            const bool unidad = prefijo.size() == 2 && prefijo[1] == ':'
                              && ((prefijo[0] >= 'A' && prefijo[0] <= 'Z') || (prefijo[0] >= 'a' && prefijo[0] <= 'z'));
            const bool raiz = prefijo.empty() || prefijo == "\\" || prefijo == "\\\\" || prefijo == "/"
                            || prefijo == "//";
            // Another process may create the same folder between the look
            // and the creation: the path is made all the same.
            if (!unidad && !raiz && !booEsCarpeta(prefijo) && !booCrearCarpeta(prefijo) && !booEsCarpeta(prefijo))
                return false;
        }
        prefijo += c;
    }
    return true;
}

bool booCarpetaVacia(const std::string& p_strCarpeta)
{
    const auto ficheros = kovel::Collection::create();
    if (!booObtenerListaArchivos(p_strCarpeta, "*.*", ficheros, false, 1, true) || ficheros->count() > 0)
        return false;
    const auto carpetas = kovel::Collection::create();
    if (!booObtenerListaCarpetas(p_strCarpeta, carpetas, 1) || carpetas->count() > 0)
        return false;
    return true;
}

bool booVaciarCarpeta(const std::string& p_strCarpeta, bool p_booMostrarMensajes)
{
    auto informar = [&](const std::string& texto) {
        if (p_booMostrarMensajes)
            kovel::showInformation("Vaciar Carpeta", texto);
    };
    // Without a folder there is nothing to empty: the names would otherwise
    // be taken in the process's current folder.
    if (text::trim(p_strCarpeta).empty()) {
        informar("Path not found");
        return false;
    }
    const auto nombres = kovel::Collection::create();
    // A listing that fails has shown its own box; nothing is deleted and
    // the emptying has failed.
    if (!booObtenerListaArchivos(p_strCarpeta, "*.*", nombres, false, 0, true))
        return false;
    const std::string carpetaNativa = nativa(text::trim(p_strCarpeta));
    while (nombres->count() > 0) {
        const std::string* nombre = nombres->item(1).asString();
        const std::string n = nombre ? *nombre : std::string();
        nombres->remove(1);
        const std::string ruta = entradaNativa(p_strCarpeta, n);
        std::string error;
        if (!kovel::paths::isInside(carpetaNativa, ruta)) {
            informar("Path/File access error");
            return false;
        }
        // The emptying does not reset attributes: a read-only file (one its
        // owner may not write, see booQuitarAtributos) is refused as the
        // system's delete refuses it, and stays with every file after it.
        struct stat st {};
        if (::lstat(ruta.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0) {
            informar("Path/File access error");
            return false;
        }
        if (!files::removeFile(ruta, &error)) {
            informar(error);
            return false;
        }
    }
    return true;
}

void booVaciarCarpeta(const std::string& p_strCarpeta)
{
    (void)booVaciarCarpeta(p_strCarpeta, true);
}

// ---------------------------------------------------------------------------
// Listings

bool booObtenerListaCarpetas(const std::string& p_strCarpeta, const kovel::CollectionPtr& p_col,
                             std::int32_t p_lngMaximo)
{
    kovel::ErrorTrap trap;
    const std::string t = titulo("Obtener lista carpetas");
    ZEG_COL::VaciarColeccion(p_col);
    trap.step(t, [&] {
        if (!p_col)
            throw RuntimeError(kovel::err::ObjectRequired, "Object required");
        std::string error;
        const auto nombres =
            files::listFolder(nativa(text::trim(p_strCarpeta)), "*.*", files::AttrDirectory, &error);
        if (!nombres)
            throw RuntimeError(kovel::err::PathNotFound, error);
        for (const auto& nombre : *nombres) {
            if (!nombreUtilizable(nombre) || !files::isFolder(entradaNativa(p_strCarpeta, nombre)))
                continue;
            p_col->add(kovel::Value(nombre));
            if (p_lngMaximo > 0 && p_col->count() >= p_lngMaximo)
                break;
        }
    });
    return trap.ok();
}

bool booObtenerListaCarpetas(const std::string& p_strCarpeta, const kovel::CollectionPtr& p_col)
{
    return booObtenerListaCarpetas(p_strCarpeta, p_col, 0);
}

bool booObtenerListaArchivos(const std::string& p_strCarpeta, const std::string& p_strPatron,
                             const kovel::CollectionPtr& p_col, bool p_booSubcarpetas, std::int32_t p_lngMaximo,
                             bool p_booVaciarAntes)
{
    kovel::ErrorTrap trap;
    const std::string t = titulo("Obtener lista archivos");
    const std::string patron = p_strPatron.empty() ? std::string("*.*") : p_strPatron;
    if (!p_booSubcarpetas && p_booVaciarAntes)
        ZEG_COL::VaciarColeccion(p_col);

    if (p_booSubcarpetas) {
        const auto subcarpetas = kovel::Collection::create();
        if (booObtenerListaCarpetas(p_strCarpeta, subcarpetas, 0)) {
            for (const auto& entrada : *subcarpetas) {
                const std::string* sub = entrada.value.asString();
                if (!sub)
                    continue;
                // A sub-folder that is a link to elsewhere is not walked: its
                // files lie outside the folder, and a link to a parent would
                // never end.
                std::error_code ec;
                if (std::filesystem::is_symlink(entradaNativa(p_strCarpeta, *sub), ec))
                    continue;
                if (!booObtenerListaArchivos(strComponerRuta(p_strCarpeta, *sub), patron, p_col, true, p_lngMaximo,
                                             p_booVaciarAntes))
                    trap.markFailed();
            }
        }
    }

    trap.step(t, [&] {
        if (!p_col)
            throw RuntimeError(kovel::err::ObjectRequired, "Object required");
        std::string error;
        const auto nombres = files::listFolder(nativa(text::trim(p_strCarpeta)), patron, files::AttrNormal, &error);
        if (!nombres)
            throw RuntimeError(kovel::err::PathNotFound, error);
        for (const auto& nombre : *nombres) {
            if (!nombreUtilizable(nombre))
                continue;
            agregar(p_col, p_booSubcarpetas ? strComponerRuta(p_strCarpeta, nombre) : nombre);
            if (p_lngMaximo > 0 && p_col->count() == p_lngMaximo)
                break;
        }
    });
    return trap.ok();
}

} // namespace ZEG_FIC

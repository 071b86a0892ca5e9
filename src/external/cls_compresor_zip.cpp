// Zip archives over libzip, opened on first use (biblioteca_zip.h).
#include "external/cls_compresor_zip.h"

#include "common/zeg_fic.h"
#include "common/zeg_fini.h"
#include "external/biblioteca_zip.h"
#include "external/fichero_privado.h"
#include "external/zeg_fic_externo.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/working_folder.h"

#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using LibZip = kovel::externo::zip::Funciones;

namespace {

std::string nombreDe(const std::string& ruta)
{
    const auto p = ruta.find_last_of("/\\");
    return p == std::string::npos ? ruta : ruta.substr(p + 1);
}

std::int64_t limite(const char* clave, std::int64_t defecto)
{
    const std::string valor = ZEG_FINI::strLeerINI(ZEG_FIC::strFicheroINIAutoridad(), "ZIP", clave, "");
    char* fin = nullptr;
    const long long n = std::strtoll(valor.c_str(), &fin, 10);
    return (!valor.empty() && fin && *fin == '\0' && n > 0) ? n : defecto;
}

struct Entrada {
    zip_uint64_t indice;
    std::string nombre;
    zip_uint64_t tamano;
    bool carpeta;
};

// An entry name that is absolute, names a drive or climbs out of the folder.
bool nombreSeguro(const std::string& carpeta, const std::string& nombre)
{
    if (nombre.empty() || nombre.front() == '/' || nombre.front() == '\\')
        return false;
    if (nombre.size() >= 2 && nombre[1] == ':')
        return false;
    if (nombre.find('\0') != std::string::npos)
        return false;
    return kovel::paths::isInside(carpeta, nombre);
}

bool tipoSeguro(const LibZip& lz, zip_t* za, zip_uint64_t i)
{
    zip_uint8_t sistema = 0;
    zip_uint32_t atributos = 0;
    if (lz.file_get_external_attributes(za, i, 0, &sistema, &atributos) != 0)
        return false;
    if (sistema != ZIP_OPSYS_UNIX)
        return true;
    const mode_t modo = static_cast<mode_t>(atributos >> 16);
    const mode_t tipo = modo & S_IFMT;
    return tipo == 0 || tipo == S_IFREG || tipo == S_IFDIR;
}

// Why a step on `ruta` failed, as the file services word it, with the path.
std::string motivoFichero(int errnum, const std::string& ruta)
{
    return kovel::files::failureText(errnum, ruta) + ": '" + ruta + "'";
}

// A member for the archive, read by the library in pieces from the file
// opened once through the platform's one open: nothing of it is held whole
// in memory, and a member of the working folder is never reached by its
// path text. Null, with the reason in `motivo`, when it cannot be opened or
// is not a regular file.
zip_source_t* miembro(const LibZip& lz, zip_t* za, const std::string& ruta, std::string& motivo)
{
    const int fd = kovel::files::openFile(ruta, O_RDONLY);
    if (fd < 0) {
        motivo = motivoFichero(errno, ruta);
        return nullptr;
    }
    struct stat st {};
    const int e = ::fstat(fd, &st) != 0 ? errno : S_ISREG(st.st_mode) ? 0 : EISDIR;
    if (e != 0) {
        motivo = motivoFichero(e, ruta);
        ::close(fd);
        return nullptr;
    }
    std::FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        motivo = motivoFichero(errno, ruta);
        ::close(fd);
        return nullptr;
    }
    // The whole file from its start; the library closes it with the source.
    zip_source_t* src = lz.source_filep(za, f, 0, -1);
    if (!src) {
        motivo = lz.strerror(za);
        std::fclose(f);
    }
    return src;
}

// The archive of the files at `rutas` (each under its own file name), made
// whole in memory, compressed; null when the library refuses any step, with
// the reason in `motivo`. The caller frees it.
zip_source_t* archivoEnMemoria(const LibZip& lz, const std::vector<std::string>& rutas, const std::string& clave,
                               std::string& motivo)
{
    zip_source_t* memoria = lz.source_buffer_create(nullptr, 0, 0, nullptr);
    if (!memoria)
        return nullptr;
    zip_t* za = lz.open_from_source(memoria, ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!za) {
        lz.source_free(memoria);
        return nullptr;
    }
    // Kept past the archive's close, which writes into it.
    lz.source_keep(memoria);
    bool ok = true;
    for (std::size_t i = 0; ok && i < rutas.size(); ++i) {
        zip_source_t* src = miembro(lz, za, kovel::paths::nativePath(rutas[i]), motivo);
        const zip_int64_t n = src ? lz.file_add(za, nombreDe(rutas[i]).c_str(), src, ZIP_FL_ENC_UTF_8) : -1;
        if (src && n < 0) {
            motivo = lz.strerror(za);
            lz.source_free(src);
        }
        ok = n >= 0 && (clave.empty() ||
                        lz.file_set_encryption(za, static_cast<zip_uint64_t>(n), ZIP_EM_AES_256, clave.c_str()) == 0);
        if (n >= 0 && !ok) motivo = lz.strerror(za);
    }
    // The members are read, compressed and written into memory here.
    if (ok && lz.close(za) != 0) {
        motivo = lz.strerror(za);
        ok = false;
    }
    if (!ok) {
        lz.discard(za);
        lz.source_free(memoria);
        return nullptr;
    }
    return memoria;
}

// The place of the archive: its folder held once, and every step on the
// archive (the old one removed, the new one made, a cut one removed again)
// taken relative to it, whatever its path leads to meanwhile.
class Lugar {
public:
    Lugar(const std::string& archivo, bool comprobada) : m_archivo(archivo)
    {
        const fs::path p(archivo);
        m_nombre = p.filename().string();
        const std::string carpeta = p.has_parent_path() ? p.parent_path().string() : std::string(".");
        m_carpeta = m_nombre.empty() ? -1 : kovel::paths::openHeldFolder(carpeta, comprobada);
        if (m_carpeta < 0) m_motivo = motivoFichero(m_nombre.empty() ? EISDIR : errno, archivo);
    }
    ~Lugar()
    {
        if (m_carpeta >= 0) ::close(m_carpeta);
    }
    Lugar(const Lugar&) = delete;
    Lugar& operator=(const Lugar&) = delete;

    bool abierto() const { return m_carpeta >= 0; }
    const std::string& motivo() const { return m_motivo; }
    // The archive there before, when there is one.
    bool borrarAnterior()
    {
        if (::unlinkat(m_carpeta, m_nombre.c_str(), 0) == 0 || errno == ENOENT) return true;
        return fallo(errno);
    }
    // The new archive, begun under a temporary name beside its own (see
    // files::NewFile), open for writing; -1 on failure.
    int crear()
    {
        std::string motivo;
        if (!m_nuevo.begin(m_archivo, 0600, &motivo, m_carpeta)) {
            m_motivo = motivoFichero(errno != 0 ? errno : EIO, m_archivo);
            return -1;
        }
        return m_nuevo.fd();
    }
    // The new archive, whole on the disk, given its name.
    bool nombrar()
    {
        if (m_nuevo.finish(false)) return true;
        return fallo(errno != 0 ? errno : EIO);
    }
    // Records why the archive could not be written.
    bool fallo(int errnum)
    {
        m_motivo = motivoFichero(errnum, m_archivo);
        return false;
    }
    // Removes a cut archive.
    void quitar() { m_nuevo.discard(); }

private:
    std::string m_archivo, m_nombre, m_motivo;
    int m_carpeta = -1;
    kovel::files::NewFile m_nuevo;
};

// Writes the archive held in `memoria` into `fd` piece by piece; the errno
// of the failure, 0 when whole.
int escribirArchivo(const LibZip& lz, zip_source_t* memoria, int fd)
{
    if (lz.source_open(memoria) != 0)
        return EIO;
    std::vector<char> bloque(64 * 1024);
    int error = 0;
    for (;;) {
        const zip_int64_t n = lz.source_read(memoria, bloque.data(), bloque.size());
        if (n < 0) error = EIO;
        if (n <= 0) break;
        for (zip_int64_t hechos = 0; error == 0 && hechos < n;) {
            const ssize_t w = ::write(fd, bloque.data() + hechos, static_cast<std::size_t>(n - hechos));
            if (w < 0 && errno == EINTR) continue;
            // A write that takes nothing on a regular file means no room.
            if (w <= 0) error = w < 0 ? errno : ENOSPC;
            else hechos += w;
        }
        if (error != 0) break;
    }
    lz.source_close(memoria);
    return error;
}

} // namespace

clsCompresorZip::clsCompresorZip() : m_colFiles(kovel::Collection::create()) {}

void clsCompresorZip::AddFile(const std::string& p_strFile)
{
    try {
        m_colFiles->add(kovel::Value(p_strFile));
    } catch (...) {
    }
}

// The files added since the last archive, taken out of the list: false
// when there are none, or when two would go in under one name.
bool clsCompresorZip::booTomarFicheros(std::vector<std::string>& p_colRutas)
{
    while (m_colFiles->count() > 0) {
        const std::string ruta = kovel::text::trim(m_colFiles->item(1).toText());
        m_colFiles->remove(1);
        if (!ruta.empty())
            p_colRutas.push_back(ruta);
    }
    if (p_colRutas.empty())
        return false;
    std::set<std::string> nombres;
    for (const auto& r : p_colRutas)
        if (!nombres.insert(nombreDe(r)).second)
            return false;
    return true;
}

bool clsCompresorZip::booComprimir(const std::string& p_strFile)
{
    strError.clear();
    booFalloNombre = false;
    std::vector<std::string> rutas;
    if (!booTomarFicheros(rutas))
        return false;

    const std::string archivo = kovel::paths::nativePath(kovel::text::trim(p_strFile));
    Lugar lugar(archivo, booCarpetaComprobada);
    // The old archive is gone first, as any failure after this leaves no
    // archive at the path.
    if (!lugar.abierto() || !lugar.borrarAnterior()) {
        strError = lugar.motivo();
        booFalloNombre = !lugar.abierto();
        return false;
    }
    const LibZip* lz = kovel::externo::zip::funciones(strError);
    if (!lz)
        return false;
    zip_source_t* hecho = archivoEnMemoria(*lz, rutas, strPassword, strError);
    if (!hecho)
        return false;
    const int fd = lugar.crear();
    booFalloNombre = fd < 0;
    int error = fd < 0 ? -1 : escribirArchivo(*lz, hecho, fd);
    lz->source_free(hecho);
    // Whole on the disk before it has its name, and the name on the disk
    // before the run is told done.
    if (error == 0 && !lugar.nombrar()) error = -1;
    if (error != 0) {
        if (error > 0) {
            lugar.fallo(error);
            lugar.quitar();
        }
        strError = lugar.motivo();
        return false;
    }
    return true;
}

bool clsCompresorZip::booComprimirEn(int p_intFichero, const std::string& p_strFile)
{
    strError.clear();
    std::vector<std::string> rutas;
    if (p_intFichero < 0 || !booTomarFicheros(rutas))
        return false;
    const LibZip* lz = kovel::externo::zip::funciones(strError);
    if (!lz)
        return false;
    zip_source_t* hecho = archivoEnMemoria(*lz, rutas, strPassword, strError);
    if (!hecho)
        return false;
    int error = ::ftruncate(p_intFichero, 0) == 0 && ::lseek(p_intFichero, 0, SEEK_SET) == 0 ? 0 : errno;
    if (error == 0)
        error = escribirArchivo(*lz, hecho, p_intFichero);
    lz->source_free(hecho);
    if (error != 0) {
        strError = motivoFichero(error > 0 ? error : EIO, kovel::paths::nativePath(kovel::text::trim(p_strFile)));
        return false;
    }
    return true;
}

bool clsCompresorZip::booDescomprimir(const std::string& p_strFileZip, const std::string& p_strCarpetaDestino)
{
    m_colFiles = kovel::Collection::create();
    m_strCarpetaDestino.clear();
    strError.clear();
    enmRechazo = Rechazo::Ninguno;
    strEntradaRechazada.clear();
    const auto rechazar = [&](Rechazo p_motivo, const std::string& p_strEntrada) {
        enmRechazo = p_motivo;
        strEntradaRechazada = p_strEntrada;
        return false;
    };
    const std::string carpeta = kovel::paths::nativePath(kovel::text::trim(p_strCarpetaDestino));
    const std::string archivo = kovel::paths::nativePath(kovel::text::trim(p_strFileZip));
    if (!kovel::files::isFolder(carpeta))
        return false;
    const LibZip* lz = kovel::externo::zip::funciones(strError);
    if (!lz)
        return false;

    int error = 0;
    zip_t* za = lz->open(archivo.c_str(), ZIP_RDONLY, &error);
    if (!za)
        return false;
    struct Cierre {
        const LibZip* lz;
        zip_t* z;
        ~Cierre() { lz->discard(z); }
    } cierre{lz, za};
    if (!strPassword.empty())
        lz->set_default_password(za, strPassword.c_str());

    // The whole directory is checked before anything is written.
    const zip_int64_t n = lz->get_num_entries(za, 0);
    if (n < 0)
        return false;
    if (n > limite("LimiteEntradas", kLimiteEntradas))
        return rechazar(Rechazo::Limite, "");
    const std::int64_t maximo = limite("LimiteBytes", kLimiteBytes);
    std::vector<Entrada> entradas;
    std::uint64_t total = 0;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(n); ++i) {
        zip_stat_t st;
        lz->stat_init(&st);
        if (lz->stat_index(za, i, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE))
            return false;
        const std::string nombre = st.name;
        if (!nombreSeguro(carpeta, nombre))
            return rechazar(Rechazo::NombreFuera, nombre);
        if (!tipoSeguro(*lz, za, i))
            return rechazar(Rechazo::EnlaceODispositivo, nombre);
        total += st.size;
        if (st.size > static_cast<zip_uint64_t>(maximo) || total > static_cast<std::uint64_t>(maximo))
            return rechazar(Rechazo::Limite, nombre);
        const bool esCarpeta = nombre.back() == '/' || nombre.back() == '\\';
        entradas.push_back({i, nombre, st.size, esCarpeta});
    }

    for (const auto& e : entradas) {
        const fs::path destino = fs::path(carpeta) / kovel::paths::nativePath(e.nombre);
        std::error_code ec;
        // Made through the file services: in the working folder, through the
        // held folder (a link in the way is refused there).
        if (e.carpeta) {
            if (!kovel::files::createFolder(destino.string(), true))
                return false;
            continue;
        }
        if (!kovel::files::createFolder(destino.parent_path().string(), true))
            return false;
        zip_file_t* zf = lz->fopen_index(za, e.indice, 0);
        if (!zf)
            return false;
        struct CierreFichero {
            const LibZip* lz;
            zip_file_t* f;
            ~CierreFichero() { lz->fclose(f); }
        } cierreFichero{lz, zf};
        // An existing link at the target would send the bytes elsewhere.
        if (fs::is_symlink(fs::symlink_status(destino, ec)))
            return false;
        kovel::externo::FicheroPrivado out(destino.string());
        if (!out.abierto())
            return false;
        std::vector<char> buf(64 * 1024);
        std::uint64_t leidos = 0;
        for (;;) {
            const zip_int64_t r = lz->fread(zf, buf.data(), buf.size());
            if (r < 0)
                return false;
            if (r == 0)
                break;
            leidos += static_cast<std::uint64_t>(r);
            if (leidos > e.tamano)
                return false;
            if (!out.escribir(buf.data(), static_cast<std::size_t>(r)))
                return false;
        }
        if (!out.cerrar() || leidos != e.tamano)
            return false;
    }
    for (const auto& e : entradas)
        m_colFiles->add(kovel::Value(e.nombre));
    m_strCarpetaDestino = kovel::text::trim(p_strCarpetaDestino);
    return true;
}

std::string clsCompresorZip::strArchivo(std::int32_t p_lngNumArchivo) const
{
    if (p_lngNumArchivo < 1 || p_lngNumArchivo > m_colFiles->count() || m_strCarpetaDestino.empty())
        return std::string();
    return ZEG_FIC::strComponerRuta(m_strCarpetaDestino, m_colFiles->item(p_lngNumArchivo).toText());
}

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

#include <zip.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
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

// The bytes of the file at `ruta`, read through the platform's one open.
std::optional<std::string> contenido(const std::string& ruta)
{
    const int fd = kovel::files::openFile(ruta, O_RDONLY);
    if (fd < 0)
        return std::nullopt;
    std::string bytes;
    char bloque[65536];
    for (;;) {
        const ssize_t n = ::read(fd, bloque, sizeof bloque);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            return n == 0 ? std::optional<std::string>(std::move(bytes)) : std::nullopt;
        }
        bytes.append(bloque, static_cast<std::size_t>(n));
    }
}

// The archive of `contenidos` (each under the name of its path in `rutas`),
// made whole in memory; nullopt when the library refuses any step.
std::optional<std::string> archivoEnMemoria(const LibZip& lz, const std::vector<std::string>& rutas,
                                            const std::vector<std::string>& contenidos, const std::string& clave)
{
    zip_source_t* memoria = lz.source_buffer_create(nullptr, 0, 0, nullptr);
    if (!memoria)
        return std::nullopt;
    zip_t* za = lz.open_from_source(memoria, ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!za) {
        lz.source_free(memoria);
        return std::nullopt;
    }
    // Kept past the archive's close, which writes into it.
    lz.source_keep(memoria);
    bool ok = true;
    for (std::size_t i = 0; ok && i < rutas.size(); ++i) {
        zip_source_t* src = lz.source_buffer(za, contenidos[i].data(), contenidos[i].size(), 0);
        const zip_int64_t n = src ? lz.file_add(za, nombreDe(rutas[i]).c_str(), src, ZIP_FL_ENC_UTF_8) : -1;
        if (src && n < 0) lz.source_free(src);
        ok = n >= 0 && (clave.empty() ||
                        lz.file_set_encryption(za, static_cast<zip_uint64_t>(n), ZIP_EM_AES_256, clave.c_str()) == 0);
    }
    if (!ok || lz.close(za) != 0) {
        lz.discard(za);
        lz.source_free(memoria);
        return std::nullopt;
    }
    std::string bytes;
    if (lz.source_open(memoria) != 0) {
        lz.source_free(memoria);
        return std::nullopt;
    }
    char bloque[65536];
    zip_int64_t n = 0;
    while ((n = lz.source_read(memoria, bloque, sizeof bloque)) > 0) bytes.append(bloque, static_cast<std::size_t>(n));
    lz.source_close(memoria);
    lz.source_free(memoria);
    if (n < 0)
        return std::nullopt;
    return bytes;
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

bool clsCompresorZip::booComprimir(const std::string& p_strFile)
{
    strError.clear();
    std::vector<std::string> rutas;
    while (m_colFiles->count() > 0) {
        const std::string ruta = kovel::text::trim(m_colFiles->item(1).toText());
        m_colFiles->remove(1);
        if (!ruta.empty())
            rutas.push_back(ruta);
    }
    if (rutas.empty())
        return false;
    std::set<std::string> nombres;
    for (const auto& r : rutas)
        if (!nombres.insert(nombreDe(r)).second)
            return false;

    const std::string archivo = kovel::paths::nativePath(kovel::text::trim(p_strFile));
    ZEG_FIC::booBorrarFichero(archivo);
    // The old archive is gone first, as any failure after this leaves no
    // archive at the path.

    // Every member is read, and the archive made, in memory: the files are
    // read, and the archive written, through the one open of the platform,
    // so that a member or an archive of the working folder is never reached
    // by its path text, which another account could turn elsewhere.
    std::vector<std::string> contenidos;
    for (const auto& r : rutas) {
        const std::string origen = kovel::paths::nativePath(r);
        if (!kovel::files::exists(origen) || kovel::files::isFolder(origen))
            return false;
        auto bytes = contenido(origen);
        if (!bytes)
            return false;
        contenidos.push_back(std::move(*bytes));
    }
    const LibZip* lz = kovel::externo::zip::funciones(strError);
    if (!lz)
        return false;
    auto hecho = archivoEnMemoria(*lz, rutas, contenidos, strPassword);
    if (!hecho)
        return false;

    const int fd = kovel::files::openFile(archivo, O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0)
        return false;
    bool escrito = true;
    for (std::size_t hechos = 0; escrito && hechos < hecho->size();) {
        const ssize_t n = ::write(fd, hecho->data() + hechos, hecho->size() - hechos);
        if (n < 0 && errno == EINTR) continue;
        escrito = n > 0;
        if (escrito) hechos += static_cast<std::size_t>(n);
    }
    escrito = ::close(fd) == 0 && escrito;
    if (!escrito) {
        kovel::files::removeFile(archivo);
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

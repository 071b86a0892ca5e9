// Zip archives over libzip, opened on first use (biblioteca_zip.h).
#include "external/cls_compresor_zip.h"

#include "common/zeg_fic.h"
#include "common/zeg_fini.h"
#include "external/biblioteca_zip.h"
#include "external/fichero_privado.h"
#include "external/zeg_fic_externo.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/shared_folder.h"
#include "platform/text.h"

#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sys/stat.h>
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
    // Opened after the old archive is gone, as any other failure to write
    // leaves no archive at the path.
    const LibZip* lz = kovel::externo::zip::funciones(strError);
    if (!lz)
        return false;
    int error = 0;
    zip_t* za = lz->open(archivo.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!za)
        return false;
    bool ok = true;
    for (const auto& r : rutas) {
        const std::string origen = kovel::paths::nativePath(r);
        if (!kovel::files::exists(origen) || kovel::files::isFolder(origen)) {
            ok = false;
            break;
        }
        zip_source_t* src = lz->source_file(za, origen.c_str(), 0, -1);
        if (!src) {
            ok = false;
            break;
        }
        const zip_int64_t i = lz->file_add(za, nombreDe(r).c_str(), src, ZIP_FL_ENC_UTF_8);
        if (i < 0) {
            lz->source_free(src);
            ok = false;
            break;
        }
        if (!strPassword.empty()
            && lz->file_set_encryption(za, static_cast<zip_uint64_t>(i), ZIP_EM_AES_256, strPassword.c_str()) != 0) {
            ok = false;
            break;
        }
    }
    if (!ok) {
        lz->discard(za);
        return false;
    }
    if (lz->close(za) != 0) {
        lz->discard(za);
        return false;
    }
    kovel::files::shareFile(archivo, 0600);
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

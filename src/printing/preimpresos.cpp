// B_FUN_IMAGEN: finding a recorded page's background and the pictures named
// in a page-record file (see fun_imagen.h).
#include "printing/fun_imagen.h"

#include "common/zeg_fic.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <dirent.h>
#include <mutex>
#include <sys/stat.h>
#include <unordered_map>

namespace text = kovel::text;
using kovel::ErrorTrap;

namespace B_FUN_IMAGEN {

namespace {

bool esImagen(const std::string& p_strRuta)
{
    struct stat st {};
    return ::stat(p_strRuta.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size < kTamanoMaximoImagen;
}

// The entry of `carpeta` whose name equals `nombre` without regard to case.
std::optional<std::string> entradaSinMayusculas(const std::string& carpeta, const std::string& nombre)
{
    DIR* d = ::opendir(carpeta.empty() ? "." : carpeta.c_str());
    if (!d)
        return std::nullopt;
    std::optional<std::string> hallada;
    while (const dirent* e = ::readdir(d)) {
        if (text::equalsNoCase(e->d_name, nombre)) {
            hallada = e->d_name;
            break;
        }
    }
    ::closedir(d);
    return hallada;
}

// The names found on disk without regard to case, by the name asked for.
// Every page of every return asks for its background under the same
// upper-cased name, so the folders are listed once a run rather than on
// each page; a name kept is handed out only while it still names a picture
// file, else it is looked for again.
class NombresHallados {
public:
    std::optional<std::string> buscar(const std::string& p_strRuta)
    {
        std::lock_guard<std::mutex> cerrojo(m_cerrojo);
        const auto it = m_hallados.find(p_strRuta);
        if (it == m_hallados.end())
            return std::nullopt;
        return it->second;
    }
    void guardar(const std::string& p_strRuta, const std::string& p_strHallado)
    {
        std::lock_guard<std::mutex> cerrojo(m_cerrojo);
        // Backgrounds and pictures are few; a run naming many more starts over.
        if (m_hallados.size() >= 512)
            m_hallados.clear();
        m_hallados[p_strRuta] = p_strHallado;
    }

private:
    std::mutex m_cerrojo;
    std::unordered_map<std::string, std::string> m_hallados;
};

NombresHallados& hallados()
{
    static NombresHallados h;
    return h;
}

} // namespace

std::optional<std::string> strFicheroImagen(const std::string& p_strRuta)
{
    if (text::trim(p_strRuta).empty())
        return std::nullopt;
    const std::string ruta = kovel::paths::nativePath(p_strRuta);
    if (esImagen(ruta))
        return ruta;
    if (auto hallado = hallados().buscar(ruta); hallado && esImagen(*hallado))
        return hallado;
    // Names reach here upper-cased (the background lookup writes them so);
    // the files on disk keep their own case.
    std::string hecha = ruta.front() == '/' ? "/" : "";
    std::size_t inicio = ruta.front() == '/' ? 1 : 0;
    while (inicio <= ruta.size()) {
        const std::size_t fin = std::min(ruta.find('/', inicio), ruta.size());
        const std::string parte = ruta.substr(inicio, fin - inicio);
        if (!parte.empty()) {
            std::string candidata = hecha + parte;
            struct stat st {};
            if (::stat(candidata.c_str(), &st) != 0) {
                auto entrada = entradaSinMayusculas(hecha.empty() ? "." : hecha, parte);
                if (!entrada)
                    return std::nullopt;
                candidata = hecha + *entrada;
            }
            hecha = candidata + (fin < ruta.size() ? "/" : "");
        }
        inicio = fin + 1;
    }
    if (!hecha.empty() && hecha.back() == '/')
        hecha.pop_back();
    if (esImagen(hecha)) {
        hallados().guardar(ruta, hecha);
        return hecha;
    }
    return std::nullopt;
}

std::string strSubRutaFicheroImagen(const ListaPropiedades* p_colDOC, const PaginaRegistro* p_colPagina)
{
    std::string ruta;
    ErrorTrap trap;
    trap.step("strSubRutaFicheroImagen", [&] {
        if (!p_colDOC || !p_colPagina)
            throw kovel::RuntimeError(kovel::err::ObjectRequired, "Object required");
        const std::string codigo = text::ucase(text::trim(strPropiedadObjeto(p_colDOC, "CODIGO_APLICACION")));
        const std::string version = text::ucase(text::trim(strPropiedadObjeto(p_colDOC, "VERSION_APLICACION")));
        const std::string fichero = text::ucase(
            text::trim(ZEG_FIC::strExtraerNombreFichero(strPropiedadPagina(p_colPagina, "PREIMPRESO_WMF"))));
        ruta = ZEG_FIC::strComponerRuta(ZEG_FIC::strComponerRuta(codigo, version), fichero);
    });
    return trap.ok() ? ruta : std::string();
}

bool booObtenerPreimpreso(const ListaPropiedades* p_colDOC, const PaginaRegistro* p_colPagina,
                          const std::string& p_strCarpetaWMF, std::string& p_strRuta, bool p_booSoloCarpetaWMF)
{
    p_strRuta.clear();
    bool hallado = false;
    ErrorTrap trap;
    trap.step("booObtenerPreimpreso", [&] {
        if (!p_booSoloCarpetaWMF) {
            const std::string registrado = strPropiedadPagina(p_colPagina, "PREIMPRESO_WMF");
            if (auto r = strFicheroImagen(registrado)) {
                p_strRuta = *r;
                hallado = true;
                return;
            }
        }
        const std::string subruta = strSubRutaFicheroImagen(p_colDOC, p_colPagina);
        if (subruta.empty() || text::trim(p_strCarpetaWMF).empty())
            return;
        if (auto r = strFicheroImagen(ZEG_FIC::strComponerRuta(p_strCarpetaWMF, subruta))) {
            p_strRuta = *r;
            hallado = true;
        }
    });
    if (!trap.ok())
        p_strRuta.clear();
    return trap.ok() && hallado;
}

bool booEstablecerPreimpreso(const ListaPropiedades* p_colDOC, const PaginaRegistro* p_colPagina,
                             const std::string& p_strCarpetaWMF, const std::string& p_strImagenSustituta,
                             std::string& p_strRuta, bool& p_booSustituido, bool p_booSoloCarpetaWMF)
{
    p_strRuta.clear();
    p_booSustituido = false;
    bool elegido = false;
    ErrorTrap trap;
    trap.step("booEstablecerPreimpreso", [&] {
        if (booObtenerPreimpreso(p_colDOC, p_colPagina, p_strCarpetaWMF, p_strRuta, p_booSoloCarpetaWMF)) {
            elegido = true;
            return;
        }
        kovel::showInformation("", "No se pudo localizar el preimpreso '" +
                                       strSubRutaFicheroImagen(p_colDOC, p_colPagina) + "'.");
        if (auto r = strFicheroImagen(p_strImagenSustituta)) {
            p_strRuta = *r;
            p_booSustituido = true;
            elegido = true;
        }
    });
    return trap.ok() && elegido;
}

} // namespace B_FUN_IMAGEN

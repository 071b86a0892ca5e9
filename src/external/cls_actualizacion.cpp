// Reading and checking the update descriptor.
#include "external/cls_actualizacion.h"

#include "external/ajustes_actualizacion.h"
#include "external/cls_ges_msg_dll.h"
#include "common/zeg_fic.h"
#include "platform/codepage.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <fstream>
#include <sstream>

namespace kovel::externo {

// Reads an update descriptor into the object's fields and release notes, then accepts or refuses
// it. booCargarArchivoIAV brings the file into memory and passes it to booLeerTexto, which parses
// it line by line and ends in booComprobar, so a true result means that both parsing and checks
// passed. Fields are filled before they are checked and must not be relied on after false.
// Refusals leave their reason in strMensajeError, except a missing file, which is reported in a
// message box.
std::string strMarcaDescriptor()
{
    return strAjusteActualizacion("Marca");
}

} // namespace kovel::externo

using kovel::RuntimeError;

// Packs a version into one comparable number: 2.5.3 gives 20000 + 500 + 3 = 20503. The order holds
// only while minor and revision stay below 100, as 1.0.100 and 1.1.0 both give 10100.
std::int32_t clsActualizacion::lngVersion(std::int32_t major, std::int32_t minor, std::int32_t revision)
{
    std::int32_t r = 0;
    // The builtin reports a result that does not fit instead of overflowing, which is undefined
    // for signed integers: major 214748 still fits, 214749 returns 0.
    if (__builtin_mul_overflow(major, 10000, &r))
        return 0;
    std::int32_t m = 0;
    if (__builtin_mul_overflow(minor, 100, &m) || __builtin_add_overflow(r, m, &r) ||
        __builtin_add_overflow(r, revision, &r))
        return 0;
    return r;
}

std::int32_t clsActualizacion::lngVersionUnica() const
{
    return lngVersion(lngAppMajor, lngAppMinor, lngAppRevision);
}

std::string clsActualizacion::strDescripcionVersion_Numero() const
{
    std::string s = std::to_string(lngAppMajor) + "." + std::to_string(lngAppMinor);
    // A zero revision is left out, so 2.5.0 reads "2.5" and 2.5.3 reads "2.5.3".
    if (lngAppRevision != 0)
        s += "." + std::to_string(lngAppRevision);
    return s;
}

std::string clsActualizacion::strDescripcionVersion() const
{
    return "v" + strDescripcionVersion_Numero() + " " + strDate;
}

std::optional<std::vector<std::string>> clsActualizacion::colInforme(const std::string& p_strIdioma) const
{
    // booLeerTexto stores its keys trimmed and in upper case too, so "e" finds the report of
    // [INF/E].
    const std::string clave = kovel::text::ucase(kovel::text::trim(p_strIdioma));
    for (const auto& [idioma, lineas] : m_colInformes)
        if (idioma == clave)
            return lineas;
    // The test on the argument as passed ends the recursion: the call made with "C" goes on to the
    // first report instead of calling itself again.
    if (p_strIdioma != "C")
        return colInforme("C");
    if (m_colInformes.empty())
        return std::nullopt;
    return m_colInformes.front().second;
}

bool clsActualizacion::booCargarArchivoIAV(const std::string& p_strArchivo)
{
    m_colInformes.clear();
    if (!ZEG_FIC::booExisteFichero(p_strArchivo)) {
        kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, "",
                           "No se encuentra el archivo '" + p_strArchivo + "'.");
        return false;
    }
    std::string contenido;
    try {
        std::ifstream f(kovel::paths::nativePath(p_strArchivo), std::ios::binary);
        if (!f)
            throw RuntimeError(kovel::err::PathFileAccess, "Path/File access error");
        // The size is measured by seeking to the end before any content is read, so an oversized
        // file never reaches memory.
        f.seekg(0, std::ios::end);
        const std::streamoff tamano = f.tellg();
        if (tamano > kovel::externo::kTamanoMaximoDescriptor)
            throw RuntimeError(kovel::err::Overflow, "El archivo supera el tamaño máximo de un descriptor");
        f.seekg(0, std::ios::beg);
        std::ostringstream ss;
        ss << f.rdbuf();
        if (f.bad())
            throw RuntimeError(kovel::err::PathFileAccess, "Path/File access error");
        contenido = ss.str();
    } catch (const std::exception& e) {
        strMensajeError = std::string("Error de Ejecución: ") + e.what();
        return false;
    }
    return booLeerTexto(contenido);
}

bool clsActualizacion::booLeerTexto(const std::string& p_strContenido)
{
    // Cleared here as well as in the file loader because this method is public and can be called
    // directly; the size check below is repeated for the same reason.
    m_colInformes.clear();
    try {
        if (static_cast<std::int64_t>(p_strContenido.size()) > kovel::externo::kTamanoMaximoDescriptor)
            throw RuntimeError(kovel::err::Overflow, "El archivo supera el tamaño máximo de un descriptor");
        std::string seccion;
        // Points into the last element of m_colInformes, whose growth can move the elements. It is
        // therefore reset at each section header and taken again only after the new report is
        // added.
        std::vector<std::string>* informe = nullptr;
        std::size_t inicio = 0;
        while (inicio < p_strContenido.size()) {
            std::size_t fin = p_strContenido.find('\n', inicio);
            if (fin == std::string::npos)
                fin = p_strContenido.size();
            std::string crudo = p_strContenido.substr(inicio, fin - inicio);
            // For a last line without a line feed this goes past the end and stops the loop; a
            // final line feed adds no empty line.
            inicio = fin + 1;
            if (!crudo.empty() && crudo.back() == '\r')
                crudo.pop_back();
            const std::string linea =
                kovel::codepage::toUtf8Lossy(crudo, kovel::codepage::CodePage::Windows1252);
            if (!linea.empty() && linea.front() == '[' && linea.back() == ']') {
                seccion = kovel::text::ucase(kovel::text::trim(linea));
                informe = nullptr;
                if (seccion.rfind("[INF/", 0) == 0) {
                    // Only the character after the slash counts, so [INF/E] and [INF/ES] both give
                    // "E", and having both in one descriptor is refused as a duplicate.
                    const std::string idioma =
                        kovel::text::ucase(kovel::text::trim(linea.size() > 5 ? linea.substr(5, 1) : ""));
                    for (const auto& existente : m_colInformes)
                        if (existente.first == idioma)
                            throw RuntimeError(kovel::err::DuplicateKey,
                                               "This key is already associated with an element of this collection");
                    m_colInformes.emplace_back(idioma, std::vector<std::string>{});
                    informe = &m_colInformes.back().second;
                }
                continue;
            }
            // Inside a report each line is kept, blank ones included, and is never read as a key,
            // even if it looks like SIZE=10. Only the next bracketed line ends the report.
            if (informe) {
                informe->push_back(linea);
                continue;
            }
            if (seccion != "[CURRENT VERSION]")
                continue;
            const std::size_t igual = linea.find('=');
            if (igual == std::string::npos || igual == 0)
                continue;
            const std::string clave = kovel::text::ucase(kovel::text::trim(linea.substr(0, igual)));
            // The split is at the first equals sign, so a value may contain others. Blanks around
            // it stay, which means that "CHECK= X" holds " X" and does not match the mark "X".
            const std::string valor = linea.substr(igual + 1);
            if (clave == "CHECK")
                strCheck = valor;
            else if (clave == "APPMAJOR")
                lngAppMajor = kovel::externo::lngNumeroInicial(valor);
            else if (clave == "APPMINOR")
                lngAppMinor = kovel::externo::lngNumeroInicial(valor);
            else if (clave == "APPREVISION")
                lngAppRevision = kovel::externo::lngNumeroInicial(valor);
            else if (clave == "FILE")
                strFile = kovel::text::trim(valor);
            else if (clave == "SIZE")
                lngSize = kovel::externo::lngNumeroInicial(valor);
            else if (clave == "CONTROL")
                strControl = valor;
            else if (clave == "DATE")
                strDate = valor;
        }
    } catch (const std::exception& e) {
        strMensajeError = std::string("Error de Ejecución: ") + e.what();
        return false;
    }
    return booComprobar();
}

bool clsActualizacion::booComprobar()
{
    const std::string marca = strMarcaEsperada ? *strMarcaEsperada : kovel::externo::strMarcaDescriptor();
    // An empty mark is refused on its own, because a descriptor without a CHECK line would
    // otherwise equal it and pass.
    if (marca.empty() || strCheck != marca) {
        strMensajeError = "Check incorrecto : '" + strCheck + " '.";
        return false;
    }
    if (m_colInformes.size() < 2) {
        strMensajeError = "Número de informes incorrecto: '" + std::to_string(m_colInformes.size()) + "'.";
        return false;
    }
    // The revision alone does not make a version: 0.0.5 is refused, while 0.1.0 passes.
    if (lngAppMajor == 0 && lngAppMinor == 0) {
        strMensajeError = "Versión incorrecta: " + std::to_string(lngAppMajor) + "." + std::to_string(lngAppMinor) +
                          "." + std::to_string(lngAppRevision);
        return false;
    }
    if (strDate.empty()) {
        strMensajeError = "No se pudo recuperar el campo fecha.";
        return false;
    }
    return true;
}

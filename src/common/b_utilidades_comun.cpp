// B_Utilidades_Comun procedures of the core library (see
// b_utilidades_comun.h); the window-side ones are in common/widgets.
#include "common/b_utilidades_comun.h"
#include "common/zeg_fini.h"

#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

namespace B_Utilidades_Comun {

namespace text = kovel::text;

namespace {
// Builds paths from a folder and a file name, reads and writes INI values, and splits and launches
// command lines. The INI functions that take a folder and a file join them with strExpandirRuta,
// while booEscribirINIDirecto takes a whole path. Work that can fail runs as steps of an ErrorTrap
// local to each call, so no error state is shared between calls.
constexpr std::int32_t kLargoMaximo = 1023;   // a 1,024-character buffer and its terminator
}

// Joins with a backslash whatever the folder's style: "/srv/datos" and "a.ini" give
// "/srv/datos\a.ini", so a caller that opens the result has to make it native first. An exception
// gives an empty string.
std::string strExpandirRuta(const std::string& p_strCarpeta, const std::string& p_strFichero)
{
    try {
        std::string carpeta = p_strCarpeta;
        // Replaced only when it is the whole folder, in any case and with outer blanks ignored;
        // "($WINDIR)\x" stays as written. This comes before the empty check, so an empty Windows
        // folder falls back to the current one.
        if (text::ucase(text::trim(carpeta)) == "($WINDIR)")
            carpeta = strDirectorioWindows();
        if (carpeta.empty())
            carpeta = kovel::files::currentFolder().value_or(std::string());
        if (!carpeta.empty() && carpeta.back() != '\\' && carpeta.back() != '/')
            carpeta += '\\';
        return text::trim(text::trim(carpeta) + text::trim(p_strFichero));
    } catch (const std::exception&) {
        return std::string();
    }
}

std::string strDirectorioWindows()
{
    const std::string carpeta = kovel::paths::windowsFolder();
    return strCortarBuffer(carpeta, static_cast<std::int32_t>(text::len(carpeta)));
}

std::string strCortarBuffer(const std::string& p_strBuffer, const std::int32_t& p_lngLongitud)
{
    // Keeps zero and negative lengths away from text::left; they give an empty string.
    if (p_lngLongitud < 1)
        return std::string();
    return text::left(p_strBuffer, p_lngLongitud);
}

std::string strLeerINI(const std::string& p_strCarpeta, const std::string& p_strFichero, const std::string& p_strSeccion,
                       const std::string& p_strClave, const std::string& p_strDefecto)
{
    kovel::ErrorTrap trap;
    std::string resultado;
    trap.step("Leer INI", [&] {
        const std::string ruta = kovel::paths::nativePath(strExpandirRuta(p_strCarpeta, p_strFichero));
        const std::string valor = kovel::ini::readString(ruta, p_strSeccion, p_strClave, p_strDefecto);
        // Longer values are cut to their first 1023 characters. If the step fails before this
        // assignment, the caller gets an empty string, not p_strDefecto.
        resultado = strCortarBuffer(valor, kLargoMaximo);
    });
    return resultado;
}

void booEscribirINI(const std::string& p_strCarpeta, const std::string& p_strFichero, const std::string& p_strSeccion,
                    const std::string& p_strClave, const std::string& p_strValor)
{
    // The values written here (the print options, the language chosen) are
    // only remembered for the next time: a write the file system refuses
    // (a full disk) loses nothing a step relies on, so the platform's answer
    // is not examined, and a print run does not show a box for each value.
    kovel::ErrorTrap trap;
    trap.step("Leer INI", [&] {
        const std::string ruta = kovel::paths::nativePath(strExpandirRuta(p_strCarpeta, p_strFichero));
        kovel::ini::write(ruta, p_strSeccion, p_strClave, p_strValor, kovel::ini::NewFile::Normal);
    });
}

void booEscribirINI(const std::string& p_strCarpeta, const std::string& p_strFichero, const std::string& p_strSeccion,
                    const std::vector<std::pair<std::string, std::string>>& p_colValores)
{
    // Remembered for the next time only, as one value above.
    kovel::ErrorTrap trap;
    trap.step("Leer INI", [&] {
        std::vector<ZEG_FINI::ValorINI> valores;
        for (const auto& [clave, valor] : p_colValores) valores.push_back({p_strSeccion, clave, valor});
        // All pairs go in one call, in the caller's order and under the same section.
        ZEG_FINI::EscribirINIJuntos(strExpandirRuta(p_strCarpeta, p_strFichero), valores);
    });
}

bool booEscribirINIDirecto(const std::string& p_strRuta, const std::string& p_strSeccion, const std::string& p_strClave,
                           const std::string& p_strValor)
{
    kovel::ErrorTrap trap;
    return trap.step("Leer INI", [&] {
        std::string error;
        // Here the platform's answer does matter: a refused write is thrown inside the step, so
        // that the caller learns of it from the result.
        if (!kovel::ini::write(kovel::paths::nativePath(p_strRuta), p_strSeccion, p_strClave, p_strValor,
                               kovel::ini::NewFile::Private, &error))
            throw kovel::RuntimeError(kovel::err::PathFileAccess, error);
    });
}

std::vector<std::string> argumentosLineaComandos(const std::string& p_strLineaComandos)
{
    std::vector<std::string> argumentos;
    std::string actual;
    // Tells an empty quoted argument from plain blanks: a "" "b c" gives three arguments, the
    // second empty, while several blanks in a row add none. Quotes are dropped and may open
    // mid-word, so x"b c" is the single argument xb c.
    bool hay = false;
    bool entreComillas = false;
    for (char c : p_strLineaComandos) {
        if (c == '"') {
            entreComillas = !entreComillas;
            hay = true;
        } else if ((c == ' ' || c == '\t') && !entreComillas) {
            if (hay)
                argumentos.push_back(actual);
            actual.clear();
            hay = false;
        } else {
            actual += c;
            hay = true;
        }
    }
    // The last argument has no blank after it to close it; an unclosed quote also ends here.
    if (hay)
        argumentos.push_back(actual);
    // Only the program's path is made native; the other arguments keep their backslashes, as they
    // need not be paths.
    if (!argumentos.empty() && argumentos.front().find('\\') != std::string::npos)
        argumentos.front() = kovel::paths::nativePath(argumentos.front());
    return argumentos;
}

bool booLanzarProceso(const std::string& p_strLineaComandos, bool p_booEsperar, std::int32_t /*p_lngEstiloVentana*/,
                      const std::vector<std::string>& p_colEntorno)
{
    kovel::ErrorTrap trap;
    const std::string linea = text::trim(p_strLineaComandos);
    // A blank line counts as success and starts nothing.
    if (linea.empty())
        return true;
    trap.step("booLanzarProceso", [&] {
        const auto argumentos = argumentosLineaComandos(linea);
        std::string error;
        if (p_booEsperar) {
            // Blocks this thread until the program ends; its exit code is not
            // the caller's concern.
            if (!kovel::process::run(argumentos, &error, p_colEntorno))
                throw kovel::RuntimeError(kovel::err::FileNotFound, error);
        } else {
            if (!kovel::process::start(argumentos, &error))
                throw kovel::RuntimeError(kovel::err::FileNotFound, error);
        }
    });
    return trap.ok();
}

} // namespace B_Utilidades_Comun

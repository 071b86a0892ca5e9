// clsInstalacion (see instalacion.h).
#include "main-program/startup/instalacion.h"

#include "common/zeg_fic.h"
#include "common/zeg_fini.h"
#include "main-program/startup/programa.h"
#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <cctype>

namespace {

namespace text = kovel::text;

// Copies the files listed in the program INI to destinations where nothing exists yet. The
// constructor fills one list of three folder markers; the resolver matches a path's start against
// it and asks carpetaDe for the folder that replaces the marker. The copying pass reads the entry
// count, then resolves each section's source once and its destinations one by one. A single error
// trap spans that pass, and its state is the result returned.
std::string carpetaDe(const std::string& marca)
{
    if (marca == "($APPPATH)") return programa::strCarpetaPrograma();
    if (marca == "($SYSPATH)") return ZEG_FIC::strDirectorioSystem();
    // Only ($WINPATH) gets here, as the caller passes nothing but markers from m_marcas; a new
    // marker needs its own test above.
    return ZEG_FIC::strDirectorioWindows();
}

// A whole number as the count is written; anything else is a type mismatch.
long entero(const std::string& t)
{
    const std::string s = text::trim(t);
    // Nine digits at most, so 999999999 still fits a 32-bit long and stol cannot overflow. A sign
    // fails the digit test below.
    if (s.empty() || s.size() > 9) throw kovel::RuntimeError(13, "No coinciden los tipos");
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) throw kovel::RuntimeError(13, "No coinciden los tipos");
    return std::stol(s);
}

} // namespace

clsInstalacion::clsInstalacion(std::string p_strFicheroINI)
    : m_ini(std::move(p_strFicheroINI)), m_marcas(kovel::Collection::create())
{
    for (const char* m : {"($APPPATH)", "($SYSPATH)", "($WINPATH)"}) m_marcas->add(kovel::Value(m));
}

std::string clsInstalacion::strResolverFichero(std::string& p_strFichero)
{
    p_strFichero = text::trim(p_strFichero);
    // Stays the result when no marker matches: the trimmed text, with no folder put before it.
    std::string resultado = p_strFichero;
    kovel::ErrorTrap trap;
    trap.step("Resolver Fichero", [&] {
        const std::string mayus = text::ucase(p_strFichero);
        for (int i = 1; i <= m_marcas->count(); ++i) {
            const std::string marca = m_marcas->item(i).toText();
            if (mayus.rfind(marca, 0) != 0) continue;
            // Cut from the original text, not the upper-cased one: "($apppath) Datos.mdb" leaves
            // "Datos.mdb" in the caller's variable.
            p_strFichero = text::trim(p_strFichero.substr(marca.size()));
            resultado = kovel::paths::nativePath(ZEG_FIC::strComponerRuta(carpetaDe(marca), p_strFichero));
            break;
        }
    });
    return resultado;
}

bool clsInstalacion::booCompletarInstalacion()
{
    kovel::ErrorTrap trap;
    // Stays 0 if the count is rejected, so no section is read.
    long n = 0;
    trap.step("Completar Instalación", [&] {
        n = entero(ZEG_FINI::strLeerINI(m_ini, "Configuracion", "ArchivosInstalacion", "0"));
    });
    for (long i = 1; i <= n; ++i) {
        trap.step("Completar Instalación", [&] {
            const std::string seccion = "ArchivosInstalacion" + std::to_string(i);
            std::string origen = ZEG_FINI::strLeerINI(m_ini, seccion, "NombreOrigen", "");
            const std::string rutaOrigen = strResolverFichero(origen);
            for (int j = 1; j <= 99; ++j) {
                std::string destino = ZEG_FINI::strLeerINI(m_ini, seccion, "NombreDestino" + std::to_string(j), "");
                // The first blank ends the list: with 1 and 3 filled but 2 blank, 3 is never read.
                if (text::trim(destino).empty()) break;
                const std::string rutaDestino = strResolverFichero(destino);
                if (ZEG_FIC::booExisteFichero(rutaDestino)) continue;
                // Never over an existing file; a failed copy is passed over.
                kovel::files::copyFile(kovel::paths::nativePath(rutaOrigen), rutaDestino, false);
            }
        });
    }
    return trap.ok();
}

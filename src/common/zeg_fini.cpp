// ZEG_FINI procedures (see zeg_fini.h), over the platform's INI files, which
// give Windows' private-profile semantics (names without case, trimmed
// values, the default when anything is missing).
#include "common/zeg_fini.h"

#include "common/zeg_fic.h"
#include "platform/error_trap.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace ZEG_FINI {

namespace text = kovel::text;

namespace {
constexpr long kLargoMaximo = kLargoMaximoINI;   // a 256-character buffer and its terminator
}

std::string strValorDemasiadoLargo(const std::string& p_strFichero, const std::string& p_strClave, long p_lngLargo)
{
    return "El valor de '" + p_strClave + "' en '" + p_strFichero + "' tiene " + std::to_string(p_lngLargo) +
           " caracteres, y no puede pasar de " + std::to_string(kLargoMaximoINI) + ": no se usa.";
}

// Trims before measuring, so blanks at the ends do not count: 255 characters pass, 256 are
// refused. There is no trap here, so an error raised by the read goes on to the caller;
// strCarpetaRed calls this inside a step.
bool booLeerINIEntero(const std::string& p_strFichero, const std::string& p_strSeccion,
                      const std::string& p_strClave, const std::string& p_strDefecto, std::string& p_strValor,
                      std::string& p_strRechazo)
{
    // Emptied first, so that a text left by an earlier call is not taken for a refusal of this
    // one.
    p_strRechazo.clear();
    const std::string valor = text::trim(
        kovel::ini::readString(kovel::paths::nativePath(p_strFichero), p_strSeccion, p_strClave, p_strDefecto));
    const long largo = text::len(valor);
    if (largo > kLargoMaximoINI) {
        p_strValor.clear();
        p_strRechazo = strValorDemasiadoLargo(p_strFichero, p_strClave, largo);
        return false;
    }
    p_strValor = valor;
    return true;
}

// A failure stays inside: the trap tells an error raised in the step, and the result is then an
// empty text, not p_strDefecto.
std::string strLeerINI(const std::string& p_strFichero, const std::string& p_strSeccion,
                       const std::string& p_strClave, const std::string& p_strDefecto)
{
    // Plain boxes (no icon) under the program's own title.
    kovel::ErrorTrap trap(kovel::MsgIcon::None);
    std::string resultado;
    trap.step("", [&] {
        // A file that cannot be read gives the default, as Windows does.
        const std::string valor =
            kovel::ini::readString(kovel::paths::nativePath(p_strFichero), p_strSeccion, p_strClave, p_strDefecto);
        // Cut first and trimmed after, so a blank left at the end by the cut goes too: with a
        // blank as character 255, at most 254 characters come back.
        if (!valor.empty())
            resultado = text::trim(text::left(valor, kLargoMaximo));
    });
    return resultado;
}

// Four arguments reach this overload; a fifth, for the error text, reaches the one that answers.
void booEscribirINI(const std::string& p_strFichero, const std::string& p_strSeccion, const std::string& p_strClave,
                    const std::string& p_strValor)
{
    // The answer is not looked at: see zeg_fini.h.
    std::string error;
    booEscribirINI(p_strFichero, p_strSeccion, p_strClave, p_strValor, error);
}

bool booEscribirINI(const std::string& p_strFichero, const std::string& p_strSeccion, const std::string& p_strClave,
                    const std::string& p_strValor, std::string& p_strError)
{
    return kovel::ini::write(kovel::paths::nativePath(p_strFichero), p_strSeccion, p_strClave, p_strValor,
                             kovel::ini::NewFile::Normal, &p_strError);
}

void EscribirINIAvisando(const std::string& p_strFichero, const std::string& p_strSeccion,
                         const std::string& p_strClave, const std::string& p_strValor)
{
    kovel::ErrorTrap trap(kovel::MsgIcon::None);
    // EscribirINIExigido turns the failed write into an exception, which ends in this step; the
    // caller gets no sign of it.
    trap.step("", [&] { EscribirINIExigido(p_strFichero, p_strSeccion, p_strClave, p_strValor); });
}

void EscribirINIExigido(const std::string& p_strFichero, const std::string& p_strSeccion,
                        const std::string& p_strClave, const std::string& p_strValor)
{
    std::string error;
    if (!booEscribirINI(p_strFichero, p_strSeccion, p_strClave, p_strValor, error))
        throw kovel::RuntimeError(kovel::err::PathFileAccess, error);
}

// All the entries go in one writeEntries call: written one by one, an installation's kind could be
// kept without its folder. An empty list is passed on as it is, unlike in EscribirINIJuntos.
void EscribirINIExigido(const std::string& p_strFichero, const std::vector<ValorINI>& p_colValores)
{
    std::vector<kovel::ini::Entry> entradas;
    for (const ValorINI& v : p_colValores) entradas.push_back({v.strSeccion, v.strClave, v.strValor});
    std::string error;
    if (!kovel::ini::writeEntries(kovel::paths::nativePath(p_strFichero), entradas, kovel::ini::NewFile::Normal, &error))
        throw kovel::RuntimeError(kovel::err::PathFileAccess, error);
}

void EscribirINIJuntos(const std::string& p_strFichero, const std::vector<ValorINI>& p_colValores)
{
    std::vector<kovel::ini::Entry> entradas;
    for (const ValorINI& v : p_colValores) entradas.push_back({v.strSeccion, v.strClave, v.strValor});
    const auto fichero = kovel::paths::nativePath(p_strFichero);
    // The loop below runs when the joint write fails. With ten values of which the file cannot
    // hold one, it keeps the other nine. Its answers are ignored, so the caller learns nothing of
    // a loss.
    if (entradas.empty() || kovel::ini::writeEntries(fichero, entradas)) return;
    // A file that cannot be written at all fails each of these fast.
    for (const kovel::ini::Entry& e : entradas) kovel::ini::write(fichero, e.section, e.key, e.value);
}

// Finds the program in ZEV.INI, then reads that program's own INI file in the folder found there.
// A failure in the step is told in a box and leaves the result empty, which the caller cannot tell
// from a program that is not registered.
std::string strCarpetaRed(const std::string& p_strClavePrograma, const std::string& p_strFicheroINI)
{
    kovel::ErrorTrap trap;
    const char* t = "Carpeta Red";
    std::string resultado;
    trap.step(t, [&] {
        const std::string zev = ZEG_FIC::strComponerRuta(ZEG_FIC::strDirectorioWindows(), "ZEV.INI");
        // Both values name a folder: cut, they would name another, where
        // another program's data would be taken for the user's.
        std::string registro, rechazo;
        if (!booLeerINIEntero(zev, "PROGRAMAS DE AYUDA", p_strClavePrograma, "", registro, rechazo))
            throw kovel::RuntimeError(kovel::err::PathFileAccess, rechazo);
        if (registro.empty())
            return;   // the program is not registered
        const std::string carpeta = ZEG_FIC::strExtraerRuta(registro, false);
        const std::string ini = ZEG_FIC::strComponerRuta(carpeta, p_strFicheroINI);
        // strLeerINI has its own trap: if this read fails, tipo is empty and the installation does
        // not count as a network one.
        const std::string tipo = strLeerINI(ini, "Instalacion", "TipoInstalacion", "");
        if (text::ucase(text::trim(tipo)) == "RED") {
            std::string red;
            // Read into a local, so that a refusal leaves resultado empty. A network installation
            // without CarpetaRed gives an empty folder, not the one it is installed in.
            if (!booLeerINIEntero(ini, "Instalacion", "CarpetaRed", "", red, rechazo))
                throw kovel::RuntimeError(kovel::err::PathFileAccess, rechazo);
            resultado = red;
        } else {
            resultado = carpeta;
        }
    });
    return resultado;
}

} // namespace ZEG_FINI

// ZEG_FINI: one value of an INI file read or written at a time, and the
// lookup of the shared network folder of one of the tax authority's programs
// through the authority's shared "ZEV.INI" in the Windows folder. The
// program's own settings (start-up, main window, installation, development
// options, list-view columns, the object store) are kept with these.
#pragma once

#include <string>
#include <vector>

namespace ZEG_FINI {

// The value, or the default, trimmed; a value longer than 255 characters
// comes back cut to its first 255 (then trimmed), as the system always read
// it.
std::string strLeerINI(const std::string& p_strFichero, const std::string& p_strSeccion,
                       const std::string& p_strClave, const std::string& p_strDefecto);

// The longest value strLeerINI gives whole.
constexpr long kLargoMaximoINI = 255;

// For a caller that uses the value as a file or folder name, which cut would
// name another one: the value whole, trimmed, or the default when the key is
// missing. False when it is longer than strLeerINI gives (its cut is never
// used), with the value empty and the refusal for a box in p_strRechazo
// (strValorDemasiadoLargo).
bool booLeerINIEntero(const std::string& p_strFichero, const std::string& p_strSeccion,
                      const std::string& p_strClave, const std::string& p_strDefecto, std::string& p_strValor,
                      std::string& p_strRechazo);
// The refusal of such a value: the key, the file, its length and the most
// it may have, in Spanish; a box words it in the user's language.
std::string strValorDemasiadoLargo(const std::string& p_strFichero, const std::string& p_strClave, long p_lngLargo);

// Several keys of one file in one write: all or none of them kept (an
// installation's kind and its folder). A failure throws PathFileAccess with
// the reason, the file named, as EscribirINIExigido does.
struct ValorINI {
    std::string strSeccion;
    std::string strClave;
    std::string strValor;
};
void EscribirINIExigido(const std::string& p_strFichero, const std::vector<ValorINI>& p_colValores);

// Writes the value, creating the file and the section when they are missing.
// Nothing is returned and nothing is said: the system never looked at the
// answer, and for the settings whose loss harms nothing (list columns and
// their widths, sort orders, a notice's check box, the update settings) a
// full disk is no reason for a box at each of the dozens a command writes.
void booEscribirINI(const std::string& p_strFichero, const std::string& p_strSeccion, const std::string& p_strClave,
                    const std::string& p_strValor);

// Several values of one file, saved as booEscribirINI saves one (nothing
// said), in one change of the file: for a step that keeps many settings at
// once (the list's own at the close, the print options), one flush instead
// of one a value. A value the file could not hold refuses a change whole;
// then each is written by itself, so that only that one is lost.
void EscribirINIJuntos(const std::string& p_strFichero, const std::vector<ValorINI>& p_colValores);

// The same, answering whether the value was written (false with the
// reason, the file named, in `p_strError`).
bool booEscribirINI(const std::string& p_strFichero, const std::string& p_strSeccion, const std::string& p_strClave,
                    const std::string& p_strValor, std::string& p_strError);

// The same, a failure told in a box of its own (no icon, the program's
// title) and not handed to the caller: for the record-format definitions,
// whose save answers as it always did and whose user must see each value
// that was not kept.
void EscribirINIAvisando(const std::string& p_strFichero, const std::string& p_strSeccion,
                         const std::string& p_strClave, const std::string& p_strValor);

// The same for a setting that a step then relies on (the installation
// chosen, what the automatic backup reads): a failure throws PathFileAccess
// with the reason, the file named, for the step's trap to tell in one box.
void EscribirINIExigido(const std::string& p_strFichero, const std::string& p_strSeccion,
                        const std::string& p_strClave, const std::string& p_strValor);

// The shared network folder of the program registered under p_strClavePrograma
// in section "PROGRAMAS DE AYUDA" of ZEV.INI: its "CarpetaRed" when its own
// INI file marks a network installation ("TipoInstalacion" = RED), else the
// folder the program is installed in; "" when it is not registered.
std::string strCarpetaRed(const std::string& p_strClavePrograma, const std::string& p_strFicheroINI);

} // namespace ZEG_FINI

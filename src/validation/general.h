// General: the library's shared utility operations (a pause, the system
// folders and the computer name, blank-text and path tests, fixed-width
// alignment, rounding and truncation, range and key tests, INI files,
// splitting and replacing text, emptying collections, OEM/ANSI conversion and
// following a started program). Callers use them as free functions:
// General::strAddBS(...). Most of them are carried out by the procedures of
// FuncionesBasicas, which the library's other classes call directly; the
// lookup of a started program is in WinApiGetWinHandle.
//
// What the Windows calls became here:
// - the Windows and system folders are the platform's configured folders
//   (paths::windowsFolder, paths::systemFolder), the temporary folder is the
//   user's private temporary folder with a final "/";
// - a short path name is the path itself; the computer name is the host name;
// - INI files go through platform/ini_file.h with the Windows semantics; a
//   file name without any folder is looked for in the Windows folder, as the
//   Windows INI functions do;
// - OEM text is CP850 bytes; ANSI text is the program's own text (UTF-8),
//   limited to the characters of Windows-1252. A text that cannot be
//   converted (a "€" has no place in CP850) comes back unchanged;
// - the window of a started program becomes the started process itself: the
//   "window handle" is the process number while the process started through
//   platform/process.h runs, 0 once it has ended.
// - strAddBS ends a path with "/" and keeps its letter case: a Linux path that
//   is upper-cased, or ends with "\", does not open.
//
// Widths, counts and text positions are 16-bit (past 32767 is an overflow); the text
// functions count characters, not bytes.
#pragma once

#include "platform/collection.h"
#include "platform/currency.h"

#include <cstdint>
#include <string>
#include <vector>

namespace FuncionesBasicas {

void Parar(std::int32_t p_lngMilliseconds);
// The working folder with its closing '/'. Never empty nor "/": when the
// folder no longer holds, a RuntimeError (PathFileAccess) names it.
std::string strGetTempPath();
std::string strGetShortFileName(const std::string& p_strFileName);
bool booStrVacio(const std::string& p_strString);
std::string strAddBS(const std::string& p_strPath);

// Fixed-width alignment. A leading "+" or "-" of a number stays in front.
std::string strAlinNumeroDer(const std::string& p_strNumero, std::int16_t p_intLong,
                             const std::string& p_strCarRelleno = "0");
std::string strAlinNumeroIzq(const std::string& p_strNumero, std::int16_t p_intLong,
                             const std::string& p_strCarRelleno = "0");
std::string strAlinCadenaIzq(const std::string& p_strCadena, std::int16_t p_longitud,
                             const std::string& p_strCarRelleno = " ");
std::string strAlinCadenaCen(const std::string& p_strCadena, std::int16_t p_longitud,
                             const std::string& p_strCarRelleno = " ");
std::string strAlinCadenaDer(const std::string& p_strCadena, std::int16_t p_longitud,
                             const std::string& p_strCarRelleno = " ");

double dblMax(double p_dblNumero1, double p_dblNumero2);
double dblMin(double p_dblNumero1, double p_dblNumero2);
// Halves go toward positive infinity (2.5 -> 3, -2.5 -> -2); a failure gives 0.
double dblRound(double p_dblNumero, std::int16_t p_intDecimales = 0);
// Toward negative infinity (-2.1 -> -3); a failure gives the number unchanged.
double dblTruncar(double p_dblNumero, std::int16_t p_intDecimales = 0);
kovel::Currency curRound(kovel::Currency p_curNumero, std::int16_t p_intDecimales = 0);

bool booExisteFile(const std::string& p_strFile);

// Key names of a section (entries[0] is the first); 0 and one empty entry
// for a missing file or section.
std::int16_t INI_intLeerSeccion(const std::string& p_strFichero, const std::string& p_strSeccion,
                                std::vector<std::string>& p_strEntradas);
// The value (at most 254 characters), or the default.
std::string INI_strLeerString(const std::string& p_strFichero, const std::string& p_strSeccion,
                              const std::string& p_strEntrada, const std::string& p_strDefecto);
// The same value whole, never cut: for a caller that must tell a value too
// long for the reader above (over 254 characters) from one that fits.
std::string INI_strLeerStringEntero(const std::string& p_strFichero, const std::string& p_strSeccion,
                                    const std::string& p_strEntrada, const std::string& p_strDefecto);
// Non-zero on success, 0 on failure.
std::int16_t INI_intEscribirString(const std::string& p_strFichero, const std::string& p_strSeccion,
                                   const std::string& p_strEntrada, const std::string& p_strValor);

// Splits at every occurrence of the separator; p_strDestino[0] holds the
// first part. A separator at the very end adds no empty last part; an empty
// line gives 0 and one empty entry; an empty separator gives the whole line
// as the only part.
std::int16_t intTrocear(const std::string& p_strLinea, const std::string& p_strSeparador,
                        std::vector<std::string>& p_strDestino);

std::string strGetWindowsDirectory();
std::string strGetSystemDirectory();

// Empties the collection (and, for lngBorrarColeccion, drops the reference);
// returns the number of items removed; 0 for a collection that is not set.
std::int32_t lngBorrarColeccion(kovel::CollectionPtr& p_Col);
std::int32_t lngClearColeccion(kovel::CollectionPtr& p_Col);

std::string strOemToAnsi(const std::string& p_strOEM);
std::string strAnsiToOem(const std::string& p_strANSI);
std::string strGetComputerName();

// Replaces p_strOrigen by p_strDestino at most p_intVeces times (a negative
// count: until none is left), searching again from the start of each
// inserted text. This traps nothing: when the count passes
// -32768 or an occurrence lies beyond position 32767 it throws
// kovel::RuntimeError 6 (overflow). A negative count with a p_strDestino
// that holds p_strOrigen always ends so, and is reported at once instead of
// after 32768 passes.
std::string strSustituirString(const std::string& p_strDonde, const std::string& p_strOrigen,
                               const std::string& p_strDestino, bool p_booCaseSensitive = true,
                               std::int16_t p_intVeces = 1);

} // namespace FuncionesBasicas

namespace WinApiGetWinHandle {
// The "window" of a program started through platform/process.h: its process
// number while it runs, else 0.
std::int32_t lngGetWinHandle(std::int32_t p_hInstanceShell);
// The process that owns such a window: the number itself.
std::int32_t lngIdProcesoVentana(std::int32_t p_hWnd);
} // namespace WinApiGetWinHandle

class General {
public:
    General() = delete;

    static void Parar(std::int32_t p_lngMilliseconds);
    static std::string strGetTempPath();
    static std::string strGetShortFileName(const std::string& p_strFileName);
    static bool booStrVacio(const std::string& p_strString);
    static std::string strAddBS(const std::string& p_strPath);
    static std::string strAlinNumeroDer(const std::string& p_strNumero, std::int16_t p_intLong,
                                        const std::string& p_strCarRelleno = "0");
    static std::string strAlinNumeroIzq(const std::string& p_strNumero, std::int16_t p_intLong,
                                        const std::string& p_strCarRelleno = "0");
    static std::string strAlinCadenaIzq(const std::string& p_strCadena, std::int16_t p_longitud,
                                        const std::string& p_strCarRelleno = " ");
    static std::string strAlinCadenaCen(const std::string& p_strCadena, std::int16_t p_longitud,
                                        const std::string& p_strCarRelleno = " ");
    static std::string strAlinCadenaDer(const std::string& p_strCadena, std::int16_t p_longitud,
                                        const std::string& p_strCarRelleno = " ");
    static double dblMax(double p_dblNumero1, double p_dblNumero2);
    static double dblMin(double p_dblNumero1, double p_dblNumero2);
    static double dblRound(double p_dblNumero, std::int16_t p_intDecimales = 0);
    static double dblTruncar(double p_dblNumero, std::int16_t p_intDecimales = 0);
    static kovel::Currency curRound(kovel::Currency p_curNumero, std::int16_t p_intDecimales = 0);
    static bool booExisteFile(const std::string& p_strFile);
    static std::int16_t INI_intLeerSeccion(const std::string& p_strFichero, const std::string& p_strSeccion,
                                           std::vector<std::string>& p_strEntradas);
    static std::string INI_strLeerString(const std::string& p_strFichero, const std::string& p_strSeccion,
                                         const std::string& p_strEntrada, const std::string& p_strDefecto);
    static std::int16_t INI_intEscribirString(const std::string& p_strFichero, const std::string& p_strSeccion,
                                              const std::string& p_strEntrada, const std::string& p_strValor);
    static std::int16_t intTrocear(const std::string& p_strLinea, const std::string& p_strSeparador,
                                   std::vector<std::string>& p_strDestino);
    static std::string strGetWindowsDirectory();
    static std::string strGetSystemDirectory();
    static std::int32_t lngBorrarColeccion(kovel::CollectionPtr& p_Col);
    static std::int32_t lngClearColeccion(kovel::CollectionPtr& p_Col);
    static std::string strOemToAnsi(const std::string& p_strOEM);
    static std::string strAnsiToOem(const std::string& p_strANSI);
    static std::string strGetComputerName();
    static bool booIsAppRunning(std::int32_t p_hInstanceShell);
    static std::int32_t lngGetWinHandle(std::int32_t p_hInstanceShell);
    static std::string strSustituirString(const std::string& p_strDonde, const std::string& p_strOrigen,
                                          const std::string& p_strDestino, bool p_booCaseSensitive = true,
                                          std::int16_t p_intVeces = 1);
    // Both bounds count as inside.
    static bool booBetween(std::int16_t p_intValor, std::int16_t p_intInicio, std::int16_t p_intFinal);
    // True when the collection holds the key (letter case ignored), and when
    // the collection is not set; the collection is the same afterwards.
    static bool booExisteClave(kovel::CollectionPtr& p_Col, const std::string& p_strClave);
    // Empties p_Partes and fills it with the trimmed parts of p_strCadena
    // between the one-character separators (control characters count as
    // blanks). Empty parts are added only when asked and never when each part
    // is its own key. A part that cannot be added is reported ("Agregar
    // Parte") and kept, so the next characters join it; the result is then
    // False.
    static bool booDescomponerCadena(const std::string& p_strCadena, kovel::CollectionPtr& p_Partes,
                                     const std::string& p_strSeparador, bool p_booAgregarPartesVacias,
                                     bool p_booUtilizarValorComoClave);

private:
    static bool booAgregarParte(const std::string& p_strParte, bool p_booAgregarVacia, bool p_booComoClave,
                                kovel::CollectionPtr& p_Col);
};

// B_Utilidades_Comun: INI values in a file named by a folder and a file name
// (the folder may be the token "($WINDIR)" for the Windows folder, or empty
// for the current folder), values of up to 1,023 characters as the INI layer
// gives them; the start of another program, waiting for its end when asked;
// and, in the window-side library (common/widgets), the focus move that
// Enter makes on data-entry windows and the version in a window's caption.
//
// Programs are started from an argument list, never through a shell: the
// command line is split at blanks outside double quotes.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace B_Utilidades_Comun {

// Full path of a file in a folder; "($WINDIR)" (whole folder text, any case,
// blanks around) stands for the Windows folder, an empty folder for the
// current folder.
std::string strExpandirRuta(const std::string& p_strCarpeta, const std::string& p_strFichero);
// The Windows folder, letter case as the platform gives it.
std::string strDirectorioWindows();
// The first p_lngLongitud characters of the buffer ("" below 1).
std::string strCortarBuffer(const std::string& p_strBuffer, const std::int32_t& p_lngLongitud);

// The value (at most 1,023 characters, not trimmed here) or the default.
std::string strLeerINI(const std::string& p_strCarpeta, const std::string& p_strFichero, const std::string& p_strSeccion,
                       const std::string& p_strClave, const std::string& p_strDefecto);
void booEscribirINI(const std::string& p_strCarpeta, const std::string& p_strFichero, const std::string& p_strSeccion,
                    const std::string& p_strClave, const std::string& p_strValor);
// Several keys of one section, the same way, in one change of the file
// (ZEG_FINI::EscribirINIJuntos): the print options' one flush.
void booEscribirINI(const std::string& p_strCarpeta, const std::string& p_strFichero, const std::string& p_strSeccion,
                    const std::vector<std::pair<std::string, std::string>>& p_colValores);
// Writes to the path as given; a new file is private to the user (the
// presentation's parameter file is written with it). False, after its box,
// when the value could not be written (a character Windows-1252 lacks, a
// failed write).
bool booEscribirINIDirecto(const std::string& p_strRuta, const std::string& p_strSeccion, const std::string& p_strClave,
                           const std::string& p_strValor);

// Starts the command line; with p_booEsperar blocks, without a time limit,
// until the program ends. An empty command line starts nothing and gives
// true. The window style is not used: programs open their windows as they
// do. A program waited for gets the "NAME=value" entries of p_colEntorno
// set in its environment.
bool booLanzarProceso(const std::string& p_strLineaComandos, bool p_booEsperar, std::int32_t p_lngEstiloVentana,
                      const std::vector<std::string>& p_colEntorno = {});

// The arguments of a command line: split at blanks and tabs outside double
// quotes; the quotes group and are dropped. The program (first argument) is
// made native when written with backslashes.
std::vector<std::string> argumentosLineaComandos(const std::string& p_strLineaComandos);

} // namespace B_Utilidades_Comun

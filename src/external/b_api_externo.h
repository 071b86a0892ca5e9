// B_API procedures of the external-services library: starting a program and
// opening a folder in the desktop's file manager.
#pragma once

#include <cstdint>
#include <string>

namespace B_API {

// Starts the program named by the command and, with p_booEsperar, waits
// until it ends. The command is split into an argument list (double quotes
// keep blanks inside one argument; a command that names an existing file is
// that one program); no shell ever reads it. A blank command is True and
// starts nothing. A program that cannot be started gives False, its reason
// in p_strMensaje and a box titled "booLanzarProceso".
bool booLanzarProceso(const std::string& p_strComando, std::int16_t p_intEstiloVentana, bool p_booEsperar,
                      std::string& p_strMensaje);

// Opens the folder with the desktop's opener; the answer is not tested.
void ExplorarCarpeta(std::int32_t p_lngVentana, const std::string& p_strCarpeta);

} // namespace B_API

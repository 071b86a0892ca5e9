// B_API: opening a document or a web address in the program associated with
// it (the help menu opens the authority's web pages with it).
#pragma once

#include <cstdint>
#include <string>

namespace B_API {

// Asks the desktop to open the file or web address. A working folder that is
// not empty comes back enclosed in double quotes; a target holding a blank
// is quoted for the opener. The owner window, the parameters and the working
// folder do not reach the desktop's opener, which takes the target alone.
// False, after the "Abrir con programa asociado" box, when the opening could
// not be started.
// A web address the desktop cannot open is named in the box, in the
// language of the program's boxes, so that the user can copy it.
bool booAbrirConProgramaAsociado(std::int32_t p_lngVentana, const std::string& p_strFichero,
                                 std::string& p_strParametros, std::string& p_strCarpetaTrabajo);
// The text of that box: the address, and what the user can do.
std::string strDireccionNoAbierta(const std::string& p_strDireccion);

} // namespace B_API

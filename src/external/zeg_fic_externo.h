// The file procedures that only the external-services library carries, next
// to the general ones of ZEG_FIC: deleting a folder tree, the path of the
// authority's shared INI file, and splitting a head of fixed length off a
// file.
#pragma once

#include <cstdint>
#include <string>

namespace ZEG_FIC {

// Deletes the folder with everything in it: sub-folders first (always with
// their files), then, with p_booBorrarFicheros, the folder's own files, then
// the folder. A link inside is removed as a link, never followed; a
// read-only sub-folder is made writable before it is emptied. Each failure
// is shown ("No se pudo borrar el fichero '...'", "No se pudo borrar la
// carpeta '...'") and gives False.
bool booEliminarCarpeta(const std::string& p_strCarpeta, bool p_booBorrarFicheros);

// The authority's shared INI file "ZEV.INI" in the Windows folder; "" on a
// failure.
std::string strFicheroINIAutoridad();

// Splits the first p_lngLongitud bytes of the source into p_strCabecera and
// writes the rest to the destination (replaced). Length 0 copies the source
// whole; a source shorter than the length goes whole to the destination and
// the head stays empty.
bool booExtraerCadenaFichero(const std::string& p_strOrigen, const std::string& p_strDestino,
                             std::int32_t p_lngLongitud, std::string& p_strCabecera);

} // namespace ZEG_FIC

// ZEG_FIC: the main program's general procedures for paths, files and
// folders: composing and splitting paths, testing, copying and deleting
// files, temporary names, the platform's folders, listings, creating and
// emptying folders, comparing files and extracting a stretch of one file
// into another.
//
// Paths keep the system's backslash logic: the pure path procedures join and
// split at "\" (and, so that the native paths of the platform layer work the
// same way, at "/" too), and a path is turned into a native one by
// kovel::paths::nativePath() only where it reaches the file system. Paths are
// never upper-cased before they are opened; file-name patterns match without
// regard to case, as Windows matched them. A listed name that holds a
// backslash cannot be written as one of the system's paths (it would name
// another place once converted), so listings leave such names out.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <string>

namespace ZEG_FIC {

inline constexpr const char* kDescripcionModulo = "Funciones generales de ficheros";

// Path composition and splitting (no file-system access).
std::string strComponerRuta(const std::string& p_strCarpeta, const std::string& p_strNombre);
std::string strExtraerRuta(const std::string& p_strRuta, bool p_booQuitarBarras);
std::string strExtraerNombreFichero(const std::string& p_strRuta);
std::string strExtraerNombreSinExtension(const std::string& p_strRuta);
std::string strCambiarExtension(const std::string& p_strRuta, const std::string& p_strExtension);
std::string strQuitarBarrasExtremos(const std::string& p_strTexto);

// Tests and attributes.
bool booExisteFichero(const std::string& p_strRuta);
bool booEsCarpeta(const std::string& p_strRuta);
bool booQuitarAtributos(const std::string& p_strRuta);

// Files.
bool booBorrarFichero(const std::string& p_strRuta);
bool booCopiarFichero(const std::string& p_strOrigen, const std::string& p_strDestino);
bool booExtraerFichero(const std::string& p_strOrigen, const std::string& p_strDestino, std::int32_t p_lngInicio,
                       std::int32_t p_lngTamano, const kovel::CollectionPtr& p_colMensajes);
bool booCompararFicheros(const std::string& p_strFichero1, const std::string& p_strFichero2,
                         std::string& p_strResultado, std::string& p_strDetalle);

// Platform folders and names. The folders come back as the platform layer
// gives them, without upper-casing (an upper-cased path does not open on
// Linux); the temporary folder keeps a final separator, and is never
// empty: when the working folder no longer holds, strDirectorioTemporal()
// raises PathFileAccess naming it (paths::workingFolder()).
std::string strDirectorioWindows();
std::string strDirectorioSystem();
std::string strDirectorioTemporal();
std::string strRutaCorta(const std::string& p_strRuta);
std::string strNombreFicheroTemporal(const std::string& p_strPrefijo);

// Folders.
void CrearCarpeta(const std::string& p_strRuta);
bool booCrearCarpeta(const std::string& p_strRuta);
bool booBorrarCarpeta(const std::string& p_strRuta);
bool booCrearRuta(const std::string& p_strRuta);
bool booCarpetaVacia(const std::string& p_strCarpeta);
// Deletes the files directly in the folder (not its sub-folders); the first
// failure (a read-only file among them) ends the emptying. True when the
// folder could be listed and every file was deleted.
bool booVaciarCarpeta(const std::string& p_strCarpeta, bool p_booMostrarMensajes);
// The same, always showing a failure and returning nothing.
void booVaciarCarpeta(const std::string& p_strCarpeta);

// Listings.
bool booObtenerListaArchivos(const std::string& p_strCarpeta, const std::string& p_strPatron,
                             const kovel::CollectionPtr& p_col, bool p_booSubcarpetas, std::int32_t p_lngMaximo,
                             bool p_booVaciarAntes);
bool booObtenerListaCarpetas(const std::string& p_strCarpeta, const kovel::CollectionPtr& p_col,
                             std::int32_t p_lngMaximo);
// The same without a maximum: every sub-folder.
bool booObtenerListaCarpetas(const std::string& p_strCarpeta, const kovel::CollectionPtr& p_col);

// The folder above a path, a final separator ignored; empty when the path
// has no separator or only a leading one (utilidades_impresion.cpp).
std::string strCarpetaSuperior(const std::string& p_strRuta);

} // namespace ZEG_FIC

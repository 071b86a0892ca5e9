// The main program's fixed names and where its files are.
//
// The program's own files (read database, the empty work and network
// databases, the version templates "VersionesBD", the help pages "_HTML")
// come from the install folder, which may be read-only; the program's INI
// files and the local work folder (work and network databases) are in the
// user's data folder. kovel::paths answers where both folders are.
#pragma once

#include <string>

namespace programa {

inline constexpr int kEjercicioVigente = 2010;          // current fiscal year of this edition
inline constexpr const char* kNombre = "KOVEL09";       // base name of the INI files
inline constexpr const char* kTituloPrograma = "Norvelako Zudu Rudaveda";
inline constexpr const char* kBDLectura = "KOVELR09.MDB";
inline constexpr const char* kBDEscritura = "DEDIVE09.MDB";
inline constexpr const char* kBDVacia = "DEDIVE09VB.MDB";
inline constexpr const char* kBDRed = "KOVELN09.MDB";

// The install folder and the data folder.
std::string strCarpetaPrograma();
std::string strCarpetaDatos();

// Folder and name joined as the system joins them, made native.
std::string strRuta(const std::string& p_strCarpeta, const std::string& p_strNombre);

// KOVEL09.INI and KOVEL09_DESA.INI, in the data folder.
std::string strFicheroINI();
std::string strFicheroDesarrollo();

// The program's version "major.minor.revision" (the application's own);
// a revision above 0 marks a test build.
int lngMajor();
int lngMinor();
int lngRevision();

} // namespace programa
